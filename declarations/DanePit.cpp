/*
 * Fills the numbered boxes of PIT forms as text. TspisRubryk keeps the boxes in insertion order as
 * name/value pairs in Rlista, with two indexes that must stay in step with it: a hash from name to
 * position and a vector from box number to position. Boxes are written by number (Rubryka), by the
 * number after the last one written (Kolejna), by name (Pozycja), or as rows of single-letter
 * squares named number plus letter. TdanePit uses the same box calls to lay out firm, person,
 * address, date and amount boxes. Firm data comes through Ffirma, the person through OsobaNaPit
 * and the period through DatyDlaPit, so these must be set before the matching calls. Free
 * functions turn PIT-8AR rows and PIT-4R sections with a month into box numbers.
 */
#include "declarations/DanePit.h"

#include "domain/OpcjePit.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>

namespace {

// A box's name is its number in decimal, e.g. 7 gives "7"; NumerNazwy reads only this form back.
QString Nazwa(int NrRubr) { return QString::number(NrRubr); }

// A square's name is the box number plus a letter from A: Kwadracik(12, 1) gives "12B".
QString Kwadracik(int NrRubr, int i) { return Nazwa(NrRubr) + QChar(u'A' + i); }

const QChar Kreska(0x2014);

// Subtracts in Extended and rounds to two decimals, so float noise does not reach the printed
// result; e.g. 1000 - 250 gives 750.00.
double Roznica(double a, double b) { return static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) - b)); }

} // namespace

// ---------------------------------------------------------------- TspisRubryk

void TspisRubryk::Oproznij()
{
    Rlista.clear();
    Findeks.clear();
    Fnumery.clear();
    // Kolejna right after emptying writes box 2.
    NumerRubryki = 1;
}

namespace {

// The number a box name stands for as Nazwa writes it, or -1.
int NumerNazwy(const QString& n, int granica)
{
    // Rejects leading zeros, so "012" is not box 12, and also rejects any sign or letter suffix.
    // Names such as "-5" or "12A" stay in the hash only.
    if (n.isEmpty() || n.size() > 4 || (n.size() > 1 && n[0] == u'0'))
        return -1;
    int w = 0;
    for (const QChar c : n) {
        if (c < u'0' || c > u'9')
            return -1;
        w = w * 10 + (c.unicode() - u'0');
    }
    return w < granica ? w : -1;
}

} // namespace

void TspisRubryk::Zapamietaj(const QString& TytRubr, int miejsce)
{
    // The first position stored for a name wins; a later duplicate is never indexed.
    if (Findeks.contains(TytRubr))
        return;
    Findeks.insert(TytRubr, miejsce);
    if (const int nr = NumerNazwy(TytRubr, kNumerowane); nr >= 0) {
        // Fnumery grows on demand, and the gaps are filled with -1 to mean "no box with this
        // number".
        if (Fnumery.size() <= static_cast<std::size_t>(nr))
            Fnumery.resize(static_cast<std::size_t>(nr) + 1, -1);
        Fnumery[static_cast<std::size_t>(nr)] = miejsce;
    }
}

const QString* TspisRubryk::Znajdz(const QString& TytRubr) const
{
    const auto i = Findeks.constFind(TytRubr);
    // The returned pointer aims at the stored value in Rlista and is read at once by its callers.
    return i == Findeks.constEnd() ? nullptr : &Rlista[static_cast<std::size_t>(*i)].second;
}

void TspisRubryk::Indeksuj()
{
    // Both indexes are rebuilt from Rlista; this is needed whenever names change in place. If two
    // entries end up with equal names, the earlier one is kept.
    Findeks.clear();
    Fnumery.clear();
    Findeks.reserve(static_cast<qsizetype>(Rlista.size()));
    for (std::size_t i = 0; i < Rlista.size(); ++i)
        Zapamietaj(Rlista[i].first, static_cast<int>(i));
}

void TspisRubryk::Pozycja(const QString& TytRubr, const QString& Dana)
{
    const auto i = Findeks.constFind(TytRubr);
    if (i != Findeks.constEnd()) {
        Rlista[static_cast<std::size_t>(*i)].second = Dana;
        return;
    }
    // The index is taken before the append, so it equals the new entry's position.
    Zapamietaj(TytRubr, static_cast<int>(Rlista.size()));
    Rlista.emplace_back(TytRubr, Dana);
}

void TspisRubryk::Rubryka(int NrRubr, const QString& Dana)
{
    // The counter moves even on the slower path, so Kolejna continues from NrRubr. Pozycja alone
    // never moves it.
    NumerRubryki = NrRubr;
    // The fast path covers numbers that already have an entry; any other number, negative ones
    // included, goes through its name.
    if (NrRubr >= 0 && static_cast<std::size_t>(NrRubr) < Fnumery.size()) {
        if (const int i = Fnumery[static_cast<std::size_t>(NrRubr)]; i >= 0) {
            Rlista[static_cast<std::size_t>(i)].second = Dana;
            return;
        }
    }
    Pozycja(Nazwa(NrRubr), Dana);
}

// E.g. after Rubryka(20, ...), this writes box 21.
void TspisRubryk::Kolejna(const QString& Dana) { Rubryka(NumerRubryki + 1, Dana); }

void TspisRubryk::Kwadrat(int NrRubr, const QString& tekst)
{
    NumerRubryki = NrRubr;
    // One entry per character, capped at 26 so the letter stays within A to Z. E.g. Kwadrat(12,
    // "AB") sets "12A"="A" and "12B"="B".
    for (int i = 0; i < tekst.size() && i < 26; ++i)
        Pozycja(Kwadracik(NrRubr, i), QString(tekst[i]));
}

void TspisRubryk::Kwadrat(int NrRubr, int ilosc, int ktory)
{
    QString t;
    // ktory counts from 1. With ilosc 2 and ktory 2 the text is " X"; a ktory of 0 or above ilosc
    // leaves every square blank.
    for (int i = 1; i <= ilosc; ++i)
        t += i == ktory ? u'X' : u' ';
    Kwadrat(NrRubr, t);
}

int TspisRubryk::NrKwadr(int NrRubr, int ilosc) const
{
    // Returns the 1-based place of the first square holding exactly "X", or 0 when none does.
    for (int i = 0; i < ilosc; ++i)
        if (DajWart(Kwadracik(NrRubr, i)) == QLatin1String("X"))
            return i + 1;
    return 0;
}

void TspisRubryk::KwJeden(int NrRubr, bool zaznacz) { Rubryka(NrRubr, zaznacz ? QStringLiteral("X") : QStringLiteral(" ")); }

bool TspisRubryk::KjedenX(int NrRubr) const { return DajStrg(NrRubr) == QLatin1String("X"); }

void TspisRubryk::JakoInt(int NrRubr, int Liczba) { Rubryka(NrRubr, IntNaStr(Liczba, 0, DrukujZera)); }

void TspisRubryk::JakoFlo(int NrRubr, double Liczba, int Len) { Rubryka(NrRubr, FloNaStrG(Liczba, Len, DrukujZera)); }

void TspisRubryk::JakoPrc(int NrRubr, double Liczba, int poPrzec)
{
    Rubryka(NrRubr, FloNaStrD(Liczba, poPrzec, DrukujZera));
}

QString TspisRubryk::privKwo(double Kwota) const { return ZloNaStr(Kwota, 0, KwotySepar, DrukujZera); }

void TspisRubryk::JakoKwo(int NrRubr, double Kwota) { Rubryka(NrRubr, privKwo(Kwota)); }

void TspisRubryk::Wyczysc(int N1, int N2)
{
    // Entries are created for missing numbers too. Nothing is written when N1 > N2, and the
    // Kolejna counter is not touched.
    for (int n = N1; n <= N2; ++n)
        Pozycja(Nazwa(n), QString());
}

QString TspisRubryk::DajWart(const QString& TytRubr) const
{
    const QString* w = Znajdz(TytRubr);
    return w ? *w : QString();
}

QString TspisRubryk::DajStrg(int NrRubr) const
{
    // Numbers below kNumerowane are looked up only in Fnumery. Zapamietaj puts every such name
    // there, so the hash is not needed for them.
    if (NrRubr >= 0 && NrRubr < kNumerowane) {
        const std::size_t n = static_cast<std::size_t>(NrRubr);
        return n < Fnumery.size() && Fnumery[n] >= 0 ? Rlista[static_cast<std::size_t>(Fnumery[n])].second : QString();
    }
    return DajWart(Nazwa(NrRubr));
}

double TspisRubryk::DajFloa(int NrRubr) const { return StrNaFlo(DajStrg(NrRubr), 0); }

TDataSeryjna TspisRubryk::DajDate(int NrRubr) const
{
    QString t = DajStrg(NrRubr);
    // Spaces are removed because SpecData spreads digits apart: "0 1. 0 2. 2 0 2 4" becomes
    // "01.02.2024" before parsing.
    t.remove(u' ');
    return StrNaDat(t, 0);
}

QStringList TspisRubryk::DajSpis() const
{
    QStringList l;
    for (const auto& [n, w] : Rlista)
        l << n + u'=' + w;
    return l;
}

std::vector<QString> TspisRubryk::DajDaneProste() const
{
    std::vector<QString> a(Rlista.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = DajStrg(int(i)).trimmed();
    return a;
}

void TspisRubryk::RubrykiDuzymiLiterami()
{
    for (auto& [n, w] : Rlista) {
        n = UpperPL(n);
        w = UpperPL(w);
    }
    // The hash keys were the old names, so the indexes must be rebuilt after upper-casing.
    Indeksuj();
}

// Puts one space between characters, e.g. "2024" becomes "2 0 2 4"; empty text stays empty.
QString RozstrzelCyfry(const QString& tekst)
{
    QString w;
    for (QChar z : tekst) {
        if (!w.isEmpty())
            w += u' ';
        w += z;
    }
    return w;
}

// ---------------------------------------------------------------- TdanePit

void TdanePit::Wyzeruj()
{
    Oproznij();
    RkadrPit.Czysc();
    RskarbPit.Czysc();
    RgodnPit.Wyczysc();
    FdataPocz = FdataKonc = 0;
    FrokPitu = FmscPitu = 0;
    Fzatermin = FszanujJ0 = FzloteInt = false;
    ZloteInne.clear();
    FIftRoczny = true;
}

void TdanePit::OsobaNaPit(const Tgodnosc& G, const TrekordKadr& RK)
{
    RgodnPit = G;
    RkadrPit = RK;
    RskarbPit = RK.RRskarb;
}

void TdanePit::DatyDlaPit(TDataSeryjna dataPocz, TDataSeryjna dataKonc, int RokPitu, int MscPitu)
{
    FdataPocz = dataPocz;
    FdataKonc = dataKonc;
    FrokPitu = RokPitu;
    FmscPitu = MscPitu;
}

// Without an explicit year or month, the end date from DatyDlaPit supplies them; MscPitu works the
// same way.
int TdanePit::RokPitu() const { return FrokPitu > 0 ? FrokPitu : QDateZDaty(FdataKonc).year(); }

int TdanePit::MscPitu() const { return FmscPitu > 0 ? FmscPitu : QDateZDaty(FdataKonc).month(); }

QString TdanePit::SpecData(const QString& sData)
{
    QString cyfry;
    for (QChar z : sData)
        if (z.isDigit())
            cyfry += z;
    QString w = RozstrzelCyfry(cyfry);
    // "0 1" and "0 2" are three characters each.
    if (w.size() > 3)
        w.insert(3, u'.');
    if (w.size() > 8)
        w.insert(8, u'.');
    return w;
}

void TdanePit::SpecRokPit(int NrRubr) { Rubryka(NrRubr, RozstrzelCyfry(QString::number(RokPitu()))); }

// The month is padded to two digits first, so 3 is written as "0 3".
void TdanePit::SpecMscPit(int NrRubr) { Rubryka(NrRubr, RozstrzelCyfry(IntNaStrZera(MscPitu(), 2))); }

QString TdanePit::SpecNip(const QString& tekst)
{
    QString t = tekst;
    t.remove(u'-');
    t.remove(u' ');
    return RozstrzelCyfry(t);
}

// Lkreski copies of Kreska, the em dash U+2014.
void TdanePit::Skreslaj(const QString& SymbRubr, int Lkreski) { Pozycja(SymbRubr, QString(Lkreski, Kreska)); }

// Each Firma_ call dereferences Ffirma, so it must already point to the firm's values.
void TdanePit::Firma_NrNip(int NrRubr) { Rubryka(NrRubr, SpecNip((*Ffirma).F_NIP)); }

void TdanePit::Firma_Nazwa(int NrRubr) { Rubryka(NrRubr, (*Ffirma).F_NAZFIRMY); }

void TdanePit::Firma_Urzad(int NrRubr)
{
    const TwartosciFirmy& f = (*Ffirma);
    Rubryka(NrRubr, f.U_NAZWA + u' ' + f.U_ULICA + u' ' + f.U_DOM);
}

void TdanePit::Firma_DaneIdentyfik(int NrRubr)
{
    const TwartosciFirmy& f = (*Ffirma);
    // Square 1 is marked for a firm, square 2 for a natural person.
    Kwadrat(NrRubr, 2, f.F_OSOBAFIZ ? 2 : 1);
    if (f.F_OSOBAFIZ)
        Rubryka(NrRubr + 1, QString(f.O_NAZWISKO + u' ' + f.O_IMIE + QStringLiteral("   ") + f.O_URODZONY).trimmed());
    else
        Rubryka(NrRubr + 1, f.F_NAZFIRMY.trimmed());
}

void TdanePit::Firma_DaneIdent3rubr(int NrRubr)
{
    const TwartosciFirmy& f = (*Ffirma);
    Kwadrat(NrRubr, 2, f.F_OSOBAFIZ ? 2 : 1);
    // The firm's name and the person's data get separate boxes, and the unused one is written
    // empty.
    Rubryka(NrRubr + 1, f.F_OSOBAFIZ ? QString() : f.F_NAZFIRMY.trimmed());
    Rubryka(NrRubr + 2, f.F_OSOBAFIZ ? QString(f.O_NAZWISKO + u' ' + f.O_IMIE + QStringLiteral("   ") + f.O_URODZONY)
                                           .trimmed()
                                     : QString());
}

// Writes nine consecutive boxes in the array's order: country, voivodeship, county, commune,
// street, house, flat, town, postcode.
void TdanePit::Adres9(int NrRubr, const QString (&adres)[9])
{
    for (int i = 0; i < 9; ++i)
        Rubryka(NrRubr + i, adres[i]);
}

void TdanePit::Firma_AdresSiedziby(int NrRubr)
{
    const TwartosciFirmy& f = (*Ffirma);
    // A natural person is given the M_ address, any other firm the S_ address.
    if (f.F_OSOBAFIZ) {
        const QString a[9] = {f.M_KRAJ, f.M_WOJEWODZ, f.M_POWIAT, f.M_GMINA_DZ, f.M_ULICA,
                              f.M_DOM,  f.M_MIESZK,   f.M_MIASTO, f.M_KOD};
        Adres9(NrRubr, a);
    } else {
        const QString a[9] = {f.S_KRAJ, f.S_WOJEWODZ, f.S_POWIAT, f.S_GMINA_DZ, f.S_ULICA,
                              f.S_DOM,  f.S_MIESZK,   f.S_MIASTO, f.S_KOD};
        Adres9(NrRubr, a);
    }
}

void TdanePit::Firma_Oswiadczenie(int NrRubr, const QString& dataDokumentu)
{
    Rubryka(NrRubr, (*Ffirma).F_WYPIMIE);
    // Kolejna works here because Rubryka has just set the counter to NrRubr.
    Kolejna((*Ffirma).F_WYPNAZW);
    Kolejna(SpecData(dataDokumentu));
}

void TdanePit::Firma_ImieNazStano(int NrRubr)
{
    const TwartosciFirmy& f = (*Ffirma);
    Rubryka(NrRubr, f.F_WYPIMIE + u' ' + f.F_WYPNAZW + QStringLiteral("  ") + f.F_WYPSTAN);
}

void TdanePit::Osoba_Urzad(int NrRubr)
{
    Rubryka(NrRubr, QString(RskarbPit.Nazwa + u' ' + RskarbPit.Ulica + u' ' + RskarbPit.Dom).trimmed());
}

void TdanePit::Osoba_AdresMieszkan(int NrRubr)
{
    const TrekordKadr& k = RkadrPit;
    // The Z_ address is used only when it is flagged for PIT and its town is not blank; otherwise
    // the main address is used.
    if (k.Z_AdresNaPit && !k.Z_Miasto.trimmed().isEmpty()) {
        const QString a[9] = {k.Z_Kraj, k.Z_Wojewodz, k.Z_Powiat, k.Z_Gmina, k.Z_Ulica,
                              k.Z_Dom,  k.Z_Mieszk,   k.Z_Miasto, k.Z_Kod};
        Adres9(NrRubr, a);
    } else {
        const QString a[9] = {k.Kraj, k.Wojewodz, k.Powiat, k.Gmina, k.Ulica, k.Dom, k.Mieszk, k.Miasto, k.Kod};
        Adres9(NrRubr, a);
    }
}

void TdanePit::Osoba_ObcyAdresMini(int NrRubr)
{
    const TrekordKadr& k = RkadrPit;
    // The whole set of six comes from one address, never a mix of both.
    const bool z = k.Z_AdresNaPit && !k.Z_Miasto.trimmed().isEmpty();
    const QString a[6] = {z ? k.Z_Kraj : k.Kraj,   z ? k.Z_Miasto : k.Miasto, z ? k.Z_Kod : k.Kod,
                          z ? k.Z_Ulica : k.Ulica, z ? k.Z_Dom : k.Dom,       z ? k.Z_Mieszk : k.Mieszk};
    for (int i = 0; i < 6; ++i)
        Rubryka(NrRubr + i, a[i]);
}

const TopcjePit& TdanePit::Opcje() const
{
    static const TopcjePit domyslne;
    // Without Fopcje, a default-constructed options value is used.
    return Fopcje ? *Fopcje : domyslne;
}

bool TdanePit::Osoba_wpisz_Nip() const
{
    // With PeselPrzedNip, the NIP is written only when the PESEL is blank; otherwise it is written
    // whenever it is not blank.
    if (Opcje().PeselPrzedNip)
        return RkadrPit.Pesel.trimmed().isEmpty();
    return !RkadrPit.Nip.trimmed().isEmpty();
}

void TdanePit::Osoba_Nip_Pesel(int NrRubr, const QString& NrSkresl)
{
    if (Osoba_wpisz_Nip()) {
        Rubryka(NrRubr, SpecNip(RkadrPit.Nip));
        // On the NIP path, NrSkresl gets 14 spaces and 7 dashes; on the PESEL path it gets 13
        // dashes.
        Pozycja(NrSkresl, QString(14, u' ') + QString(7, Kreska));
    } else {
        Rubryka(NrRubr, RozstrzelCyfry(RkadrPit.Pesel.trimmed()));
        Skreslaj(NrSkresl, 13);
    }
}

void TdanePit::Skladajacy11(bool toPlatnik, int NrRubr)
{
    // The companion box is the number plus "S", e.g. 5 gives "5S".
    const QString blizniak = Nazwa(NrRubr) + u'S';
    if (toPlatnik) {
        Firma_NrNip(NrRubr);
        Pozycja(blizniak, QString(14, u' ') + QString(7, Kreska));
    } else
        Osoba_Nip_Pesel(NrRubr, blizniak);
}

void TdanePit::Osoba_NowePerson(int NrRubr, const QString& NrSkresl)
{
    const TrekordKadr& k = RkadrPit;
    Kwadrat(NrRubr, 2, k.Nierezydent ? 2 : 1);
    Osoba_Nip_Pesel(NrRubr + 1, NrSkresl);
    // Osoba_Nip_Pesel left the counter at NrRubr + 1 (its Pozycja calls do not move it), so these
    // go to NrRubr + 2 onwards.
    Kolejna(k.NumIdtZagr);
    Kolejna(k.NazwaIdtZagr());
    Kolejna(k.KrajIdtZagr);
    Kolejna(RgodnPit.nazwisko);
    Kolejna(RgodnPit.imie);
    Kolejna(SpecData(DatNaStr(k.Urodzony)));
}

void TdanePit::Osoba_DanePerson(int NrRubr, const QString& NrSkresl)
{
    Osoba_Nip_Pesel(NrRubr, NrSkresl);
    Kolejna(RgodnPit.nazwisko);
    Kolejna(RgodnPit.imie);
    Kolejna(SpecData(DatNaStr(RkadrPit.Urodzony)));
}

void TdanePit::Osoba_ObcyPerson(int NrRubr)
{
    const TrekordKadr& k = RkadrPit;
    Rubryka(NrRubr, RgodnPit.nazwisko);
    Kolejna(RgodnPit.imie);
    Kolejna(k.Ojciec);
    Kolejna(k.Matka);
    Kolejna(SpecData(DatNaStr(k.Urodzony)));
    Kolejna(k.MsceUrodz);
    Kolejna(k.NumIdtZagr);
    Kolejna(k.NazwaIdtZagr());
    Kolejna(k.KrajIdtZagr);
}

void TdanePit::Osoba_ImieNazStano(int NrRubr) { Rubryka(NrRubr, RgodnPit.imie + u' ' + RgodnPit.nazwisko); }

// E.g. 7 gives "(7)". The brackets keep a contains check for box 1 from matching inside "(12)".
QString TdanePit::ZnacznikRubryki(int N) { return u'(' + QString::number(N) + u')'; }

bool TdanePit::JestKwotaInna(int N) const { return ZloteInne.contains(ZnacznikRubryki(N)); }

void TdanePit::DodajKwoteInna(int N)
{
    if (!JestKwotaInna(N))
        ZloteInne += ZnacznikRubryki(N);
}

void TdanePit::KwotyInneSeria(int NrRubr, int ileRubr)
{
    if (NrRubr <= 0)
        return;
    for (int i = 0; i < ileRubr; ++i)
        DodajKwoteInna(NrRubr + i);
}

void TdanePit::KwotyInneTable(const std::vector<int>& aRubr)
{
    for (int n : aRubr)
        DodajKwoteInna(n);
}

// Whole zloty are used when FzloteInt and the box's listing differ. With FzloteInt set, listed
// boxes keep grosze; with it clear, only listed boxes lose them.
bool TdanePit::ToRubrKwotyInt(int NrRubr) const { return FzloteInt != JestKwotaInna(NrRubr); }

void TdanePit::Kwotowo(int NrRubr, double Kwota)
{
    QString t = privKwo(Kwota);
    if (ToRubrKwotyInt(NrRubr))
        t = BezZerPoPrzecinku(t);
    Rubryka(NrRubr, t);
}

void TdanePit::KwotaEx(int NrRubr, const QString& alter0, double Kwota)
{
    // A zero amount writes alter0 instead of a formatted zero.
    if (Kwota != 0)
        Kwotowo(NrRubr, Kwota);
    else
        Rubryka(NrRubr, alter0);
}

void TdanePit::ZLseria(double Kwota) { Kwotowo(NumerRubryki + 1, Kwota); }

void TdanePit::PiecKolumn(int NrRubr, bool Kuzysk, double przychod, double koszty, bool DochZwo, double podatek)
{
    // Writes three to five consecutive boxes. E.g. from box 20 with Kuzysk and income 1000, costs
    // 250: 20=1000, 21=250, 22=750, then the tax in 23 (or 24 when DochZwo adds a 0).
    Kwotowo(NrRubr, przychod);
    if (Kuzysk)
        ZLseria(koszty);
    ZLseria(Roznica(przychod, koszty));
    if (DochZwo)
        ZLseria(0);
    ZLseria(podatek);
}

void TdanePit::Kwoty_PiecKolumn(int NrRubr, bool Kuzysk, const TwierszPit& WP, bool DochZwo)
{
    PiecKolumn(NrRubr, Kuzysk, WP.PitPodsTeor(), WP.PitKosztUzy(), DochZwo, WP.PitDoUrzedu());
}

void TdanePit::Kwoty_5KolBezSpc(int NrRubr, bool Kuzysk, const TwierszPit& WP, bool DochZwo)
{
    // The special income and special costs are taken out before the columns are laid out.
    PiecKolumn(NrRubr, Kuzysk, Roznica(WP.PitPodsTeor(), WP.PitPrzySpec()), Roznica(WP.PitKosztUzy(), WP.PitKuzySpec()),
               DochZwo, WP.PitDoUrzedu());
}

void TdanePit::Kwoty_DwieKolSpc(int NrRubr, const TwierszPit& WP)
{
    if (!WP.SpecjalOk())
        return;
    Kwotowo(NrRubr, WP.PitPrzySpec());
    ZLseria(WP.PitKuzySpec());
}

bool TdanePit::Jest_KosztZwykly(const TwierszPit& WP)
{
    // True when the ordinary costs are at least one grosz after rounding to two decimals; a
    // difference of 0.004 counts as none.
    return ZaokraglijDoCalk(Roznica(WP.PitKosztUzy(), WP.PitKuzySpec()) * 100) > 0;
}

void TdanePit::Spec_KolumnyIFT(int NrRubr, double doch, double doUS, double proc)
{
    // All zeros leave the boxes untouched.
    if (doch == 0 && doUS == 0 && proc == 0)
        return;
    const bool zera = DrukujZera;
    // Zeros are forced to print so that the first box's 0 appears. The caller's setting is
    // restored after the four boxes.
    DrukujZera = true;
    Kwotowo(NrRubr, 0);
    Kwotowo(NrRubr + 1, doch);
    JakoPrc(NrRubr + 2, proc, 2);
    Kwotowo(NrRubr + 3, doUS);
    DrukujZera = zera;
}

void TdanePit::Spec_KolumnyIFT(int NrRubr, const TwierszPit& WP, double proc)
{
    Spec_KolumnyIFT(NrRubr, WP.PitDochodDP(), WP.PitDoUrzedu(), proc);
}

// ---------------------------------------------------------------- box maps

bool JestWtablicy(const std::vector<int>& lista, int klucz)
{
    return std::find(lista.begin(), lista.end(), klucz) != lista.end();
}

int RubrykaPit8ar(int wiersz, int miesiac)
{
    // Only these rows have boxes; any other row, or a month outside 1 to 12, gives 0.
    static const std::vector<int> wiersze = {1, 3, 6, 11, 17, 34, 35, 36, 37, 38, 39, 40};
    if (!JestWtablicy(wiersze, wiersz) || miesiac < 1 || miesiac > 12)
        return 0;
    // E.g. row 1, month 1 gives 10; row 3, month 5 gives 38. From row 39 on, one more is added, so
    // row 39, month 1 gives 467.
    return (wiersz - 1) * 12 + miesiac + 9 + (wiersz >= 39 ? 1 : 0);
}

// True only for rows 36, 38, 39 and 40.
bool Pit8arKwotaZgroszami(int wiersz) { return JestWtablicy({36, 38, 39, 40}, wiersz); }

// True only for rows 36, 38 and 40.
bool Pit8arZeroJawne(int wiersz) { return JestWtablicy({36, 38, 40}, wiersz); }

int RubrykaPit4r(int sekcja, int miesiac)
{
    static const int bazy[15] = {10, 16, 34, 46, 58, 70, 82, 94, 106, 110, 122, 134, 146, 159, 171};
    // Section 8 allows only months 1 to 4, i.e. boxes 106 to 109, and section 9 starts at 110;
    // anything out of range gives 0.
    if (sekcja < 0 || sekcja > 14 || miesiac < 1 || miesiac > (sekcja == 8 ? 4 : 12))
        return 0;
    // Sections 0 and 1 alternate by half-year: 10-15 is section 0 January to June, 16-21 section
    // 1, then 22-27 and 28-33 for July to December. E.g. section 0, month 7 gives 22.
    return bazy[sekcja] + miesiac - 1 + ((sekcja == 0 || sekcja == 1) && miesiac >= 7 ? 6 : 0);
}

// True only for sections 10, 12 and 14.
bool Pit4rZeroJawne(int sekcja) { return sekcja == 10 || sekcja == 12 || sekcja == 14; }

// True only for sections 13 and 14.
bool Pit4rKwotaZgroszami(int sekcja) { return sekcja == 13 || sekcja == 14; }
