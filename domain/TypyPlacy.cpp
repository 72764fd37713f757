/*
 * Maps each pay type to its letter, PIT sub-group and help description through a table indexed by
 * the enum value, which is checked against reordering both at compile time and at run time. The
 * classification predicates and the flat-rate number follow from the type's position in the enum.
 * The file also splits net pay between transfer and cash, builds pick-lists of cost and deduction
 * amounts from the parameter block, and keeps an in-memory list of old-format list names. The
 * functions share only the static tables, a date fixed on first use, and that list.
 */
#include "domain/TypyPlacy.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Zaokraglanie.h"

#include <QStringList>

namespace {

// One row per pay type: the letter that TypPlacyZeZnaku and ZnakTypuPlacy convert from and to, the
// PIT sub-group the type reports under, and its help line.
struct TopisTypuPlacy {
    TtypPlacy typ;
    char16_t litera;
    TpodgrupaPit podgrupa;
    const char* opis;
};

// The descriptions' trailing blanks align the bracketed marks in a fixed-width font.
constexpr TopisTypuPlacy OpisyTypowPlacy[LiczbaTypowPlacy] = {
    {tp_Dniowkowa, u'D', pp_Wynagrodz, "stawka wynagrodzenia na Dzień        (1)  "},
    {tp_Godzinowa, u'G', pp_Wynagrodz, "stawka wynagrodzenia na Godzinę      (1)  "},
    {tp_Pensja, u'P', pp_Wynagrodz, "Pensja, wynagrodzenie kwotowo        (1)  "},
    {tp_Umowna, u'U', pp_UmowyRozn, "Umowy zlecenie o dzieło i inne       (3xn)"},
    {tp_Autorska, u'A', pp_Autorskie, "prawa Autorskie i inne prawa         (3xn)"},
    {tp_KontraMen, u'K', pp_KontraMen, "Kontrakt menedżerski, um.zarządzania (3n)"},
    {tp_Organy, u'O', pp_OrgPrawne, "praca w Organach osób prawnych       (3xn)"},
    {tp_Zdywidenda, u'Z', pp_Dywidenda, "udział w Zysku osób prawn.,dywidendy (2)  "},
    {tp_RozneDzial, u'R', pp_Rdzialaln, "Różne działalności wykon. osobiście  (3xn)"},
    {tp_NaleznZagr, u'N', pp_NaleznZagr, "Należności osób zagranicznych        (2)  "},
    {tp_InneZrodla, u'I', pp_InneZrodl, "Inne - trafi na PIT do  \"Inne ...\"   (3)  "},
    {tp_Nieznana, u' ', pp_SumaGrup, "Nierozpoznany typ lub brak typu           "},
};

struct TopisPodgrupyPit {
    TpodgrupaPit podgrupa;
    const char* nazwa;
};

constexpr TopisPodgrupyPit OpisyPodgrupPit[LiczbaPodgrupPit] = {
    {pp_Wynagrodz, "Wynagrodzenie i zasiłki z zakładu"},
    {pp_UmowyRozn, "Umowy zlecenie o dzieło i inne"},
    {pp_Autorskie, "Prawa autorskie i inne prawa"},
    {pp_KontraMen, "Kontrakt menedżerski, umowa o zarządz."},
    {pp_OrgPrawne, "Praca w organach osób prawnych"},
    {pp_Dywidenda, "Udział w zysku osób prawn.,dywidendy"},
    {pp_Rdzialaln, "Różne działalności wykonyw.osobiście"},
    {pp_NaleznZagr, "Należności osób zagranicznych"},
    {pp_InneZrodl, "Inne źródła, należności"},
    {pp_SumaGrup, "Nierozpoznany typ lub brak typu"},
};

// Opis and NazwaPodgrupyPit index the arrays directly by enum value, so each row must sit at the
// index equal to its own enum value; a moved row would silently give another type's letter or
// sub-group.
constexpr bool TabliceWPorzadku()
{
    for (int i = 0; i < LiczbaTypowPlacy; ++i)
        if (OpisyTypowPlacy[i].typ != i)
            return false;
    for (int i = 0; i < LiczbaPodgrupPit; ++i)
        if (OpisyPodgrupPit[i].podgrupa != i)
            return false;
    return true;
}
// A reordered row fails the build here; SprawdzTabliceTypowPlac repeats the check at run time.
static_assert(TabliceWPorzadku(), "tables of pay types and PIT sub-groups out of order");

// OpisTypowPlac appends these lines to the help text; with bezRyczaltu only the first seven are
// used, dropping the two about marking a flat-rate payment.
const char* const LinieKomentarza[9] = {
    "    ----------------Komentarz-----------------",
    "    (1) – tylko dla pracowników płatnika      ",
    "    (2) – trzeba opodatkować ryczałtowo       ",
    "    (3) – można opodatkować ryczałtem gdy     ",
    "    .     spełnia warunki, na przykład:       ",
    "    .     \"x\" – tylko małe wypłaty rezydentów ",
    "    .     \"n\" – tylko wypłaty NIE rezydentów  ",
    "    Dla ryczałtu zaznacz pole:                ",
    "    \"Wypłata opodatkowana ryczałtowo ...\"     ",
};

// An out-of-range value, such as a bad byte read into the enum, falls back to the tp_Nieznana row:
// a blank letter and pp_SumaGrup.
const TopisTypuPlacy& Opis(TtypPlacy t)
{
    return OpisyTypowPlacy[t < LiczbaTypowPlacy ? t : tp_Nieznana];
}

// The list lives only as long as the program runs.
QStringList& ListyStaregoFormatu()
{
    // Function-local static: built on first call and kept until the program ends.
    static QStringList lista;
    return lista;
}

QDate DataStartu()
{
    // Fixed on the first call, so every later call returns that same date even after midnight
    // passes.
    static const QDate d = QDate::currentDate();
    return d;
}

// Values of zero or below are skipped. Values equal after rounding to the grosz give the same
// text, so only the first of them is kept and the list stays in first-seen order.
void DodajRozne(QStringList& lista, double wartosc)
{
    if (wartosc <= 0)
        return;
    const QString s = FloNaStr(static_cast<double>(ZaokraglijDo2(wartosc)));
    if (!lista.contains(s))
        lista << s;
}

} // namespace

// Example: "g" takes the fast path to 'G' and tp_Godzinowa; "" and "GD" both raise to something
// other than one character and give tp_Nieznana.
TtypPlacy TypPlacyZeZnaku(QStringView tekst)
{
    // One ASCII letter, the stored form, is raised without a text of its own;
    // any other goes through the full raising (some letters raise to ASCII).
    char16_t z = 0;
    if (tekst.size() == 1 && tekst.at(0).unicode() < 0x80) {
        z = tekst.at(0).unicode();
        if (z >= u'a' && z <= u'z')
            z = static_cast<char16_t>(z - u'a' + u'A');
    } else {
        const QString s = UpperPL(tekst.toString());
        if (s.size() != 1)
            return tp_Nieznana;
        z = s.at(0).unicode();
    }
    // The loop also reaches the tp_Nieznana row, so a single space maps to tp_Nieznana like any
    // unmatched letter.
    for (const TopisTypuPlacy& o : OpisyTypowPlacy)
        if (z == o.litera)
            return o.typ;
    return tp_Nieznana;
}

QChar ZnakTypuPlacy(TtypPlacy t) { return QChar(Opis(t).litera); }
TpodgrupaPit PodgrupaPitTypuPlacy(TtypPlacy t) { return Opis(t).podgrupa; }
QString OpisTypuPlacy(TtypPlacy t) { return QString::fromUtf8(Opis(t).opis); }

// Lists tp_Dniowkowa through tp_InneZrodla, leaving out the unknown row, each line prefixed by its
// letter. The chop at the end removes the CRLF after the last line.
QString OpisTypowPlac(bool bezRyczaltu)
{
    QString s;
    for (int i = tp_Dniowkowa; i <= tp_InneZrodla; ++i)
        s += QChar(OpisyTypowPlacy[i].litera) + QString::fromUtf8(OpisyTypowPlacy[i].opis) + QStringLiteral("\r\n");
    const int ileLinii = bezRyczaltu ? 7 : 9;
    for (int i = 0; i < ileLinii; ++i)
        s += QString::fromUtf8(LinieKomentarza[i]) + QStringLiteral("\r\n");
    s.chop(2);
    return s;
}

// This relies on the enum order: only D, G and P come before tp_Umowna. Inserting a type earlier
// in the enum changes this result.
bool TypPlacyPracowniczy(TtypPlacy t) { return t < tp_Umowna; }
bool TypPlacyPensja(TtypPlacy t) { return t == tp_Pensja; }
// This range excludes tp_Nieznana, so an unknown type is neither an employee type nor another
// payment.
bool TypPlacyInnaWyplata(TtypPlacy t) { return t >= tp_Umowna && t <= tp_InneZrodla; }
bool TypPlacyStawkowy(TtypPlacy t) { return t == tp_Dniowkowa || t == tp_Godzinowa; }
bool TypPlacyZUrlopem(TtypPlacy t) { return t == tp_Dniowkowa || t == tp_Godzinowa; }

// Example: tp_Godzinowa gives 1, tp_Pensja gives 2, and tp_Umowna or tp_Nieznana give 0.
int RodzajStawkiTypu(TtypPlacy t)
{
    if (TypPlacyStawkowy(t))
        return 1;
    return t == tp_Pensja ? 2 : 0;
}

int RodzajStawkiZeZnaku(const QString& tekst) { return RodzajStawkiTypu(TypPlacyZeZnaku(tekst)); }

// nierezydent is true for every non-employee type. Example: tp_Umowna sets male and nierezydent;
// tp_Pensja sets all three to false, and the function returns false.
bool KlasaRyczaltuTypu(TtypPlacy t, bool& musi, bool& male, bool& nierezydent)
{
    musi = t == tp_Zdywidenda || t == tp_InneZrodla;
    male = t == tp_Umowna || t == tp_Autorska || t == tp_Organy || t == tp_RozneDzial;
    nierezydent = TypPlacyInnaWyplata(t);
    return musi || male || nierezydent;
}

// The checks run in order of precedence, and the first match wins. tp_NaleznZagr always gives 3,
// even for a resident; without that line it would give 0, since it is neither "male" nor "musi".
// Next, any other-payment type with the non-resident flag gives 3. A "male" type with kwota up to
// and including PrgRyczalt gives 2. tp_Zdywidenda or tp_InneZrodla gives 1. Example: a resident
// tp_Umowna above the threshold gives 0.
int NumerRyczaltuTypu(TtypPlacy t, bool nierezydent, double kwota, const TparametryPlac& p)
{
    bool musi = false, male = false, nierez = false;
    if (!KlasaRyczaltuTypu(t, musi, male, nierez))
        return 0;
    if (t == tp_NaleznZagr)
        return 3;
    if (nierez && nierezydent)
        return 3;
    if (male && kwota <= p.PrgRyczalt)
        return 2;
    if (musi)
        return 1;
    return 0;
}

// Out-of-range sub-groups fall back to the pp_SumaGrup name.
QString NazwaPodgrupyPit(TpodgrupaPit p)
{
    return QString::fromUtf8(OpisyPodgrupPit[p < LiczbaPodgrupPit ? p : pp_SumaGrup].nazwa);
}

// Unlike the static_assert, this does not stop at the first misplaced row: it shows one message
// for each one.
bool SprawdzTabliceTypowPlac()
{
    bool ok = true;
    for (int i = 0; i < LiczbaTypowPlacy; ++i)
        if (OpisyTypowPlacy[i].typ != i) {
            Komunikat(QStringLiteral("Wewnętrzny błąd tablicy opisów typów płac"));
            ok = false;
        }
    for (int i = 0; i < LiczbaPodgrupPit; ++i)
        if (OpisyPodgrupPit[i].podgrupa != i) {
            Komunikat(QStringLiteral("Wewnętrzny błąd tablicy opisów podgrup PIT"));
            ok = false;
        }
    return ok;
}

// ---------------------------------------------------------------- TwierszPit

void TwierszPit::dodaj(const TwierszPit& wp, bool dokladnie)
{
    // Merging rules: the scalar fields take wp's values, so the last row added wins. The flags are
    // ORed. The amounts are summed, and with dokladnie each sum is rounded to the grosz after
    // every addition so that rounding error cannot build up.
    PitPPodczyt = wp.PitPPodczyt;
    PitRMlisty = wp.PitRMlisty;
    PitNfmtWypl = wp.PitNfmtWypl;
    PitRodzUlIn = wp.PitRodzUlIn;
    PitToZlece8 = PitToZlece8 || wp.PitToZlece8;
    PitToStazAb = PitToStazAb || wp.PitToStazAb;
    PitToUlgaXX = PitToUlgaXX || wp.PitToUlgaXX;
    PitToMlodXX = PitToMlodXX || wp.PitToMlodXX;
    PitToUlgaIn = PitToUlgaIn || wp.PitToUlgaIn;
    PitToPraEme = PitToPraEme || wp.PitToPraEme;
    for (std::size_t i = 0; i < PitWar.size(); ++i) {
        PitWar[i] += wp.PitWar[i];
        if (dokladnie)
            PitWar[i] = static_cast<double>(ZaokraglijDo2(PitWar[i]));
    }
}

// Checks all twenty amounts, the cost boxes included.
bool TwierszPit::niePusty() const
{
    for (double w : PitWar)
        if (w != 0)
            return true;
    return false;
}

bool TwierszPit::podatkiOk() const
{
    // Looks only at the taxable base, the exempt amount, the costs and the tax paid to the office.
    return PitPodsTeor() != 0 || PitZwolniony() != 0 || PitKosztUzy() != 0 || PitDoUrzedu() != 0;
}

bool TwierszPit::KoUzyskOK() const
{
    // A wholly exempt payment deducts no costs: what it carries is not a loss.
    if ((PitToUlgaXX || PitToUlgaIn) && PitPrzychDP() < 0.005)
        return true;
    return PitKosztUzy() < PitPrzychDP() + 0.005;
}

bool TwierszPit::SpecjalOk() const { return PitPrzySpec() != 0 || PitKuzySpec() != 0; }

// Acts only when costs are given as a positive amount with no percentage. The four comparisons run
// in order, so if two of the candidate values coincide, the earlier cell wins. The amount is
// stored in that cell, PitWar[12+kom]; an amount that matches none of them marks nothing.
void TwierszPit::KwadratKu(int RMlisty, double PrcUzysk, double WarUzysk, const TparametryPlac& p)
{
    Q_UNUSED(RMlisty);
    if (PrcUzysk > 0 || WarUzysk <= 0)
        return;
    const double k1 = p.KosztUzys1;
    const double k2 = p.KosztUzys2;
    int kom = 0;
    if (RowneDo01(WarUzysk, k1))
        kom = 1;
    else if (RowneDo01(WarUzysk, k2))
        kom = 3;
    else if (RowneDo01(WarUzysk, 2 * k1))
        kom = 2;
    else if (RowneDo01(WarUzysk, 2 * k2))
        kom = 4;
    if (kom > 0)
        PitNumerKu(kom) = WarUzysk;
}

// Returns the first positive cell in the order 4, 2, 3, 1; cells 5 to 7 are never returned.
int TwierszPit::DajKwadrKu() const
{
    for (int k : {4, 2, 3, 1})
        if (PitNumerKu(k) > 0)
            return k;
    return 0;
}

// ---------------------------------------------------------------- payout

TwyplataGP PodzialWyplaty(double& procent, double& przelew, double netto)
{
    // Example: with netto 1000 and procent 30, the transfer is the rounded 30% share, which lies
    // strictly between 0 and netto, giving gp_podzial. With procent 0 and a typed 1500, the amount
    // is clamped to 1000 and gives gp_przelew.
    procent = OgraniczDouble(ZaokraglijDo2D(procent), 0, 100);
    // Nothing to pay: no amount, but the chosen share stays for the net to come.
    if (netto <= 0) {
        przelew = 0;
        return gp_gotowka;
    }
    // A typed transfer amount is used only when procent is 0; any positive procent replaces it.
    przelew = ZaokraglijDo2DNieujemne(przelew);
    if (procent == 100)
        przelew = netto;
    else if (procent > 0)
        przelew = ZaokraglijProcentDo2D(procent, netto);
    przelew = OgraniczDouble(przelew, 0, netto);
    if (przelew == 0)
        return gp_gotowka;
    return przelew == netto ? gp_przelew : gp_podzial;
}

// Writes the enum value as one digit, so gp_podzial becomes "2", which SposobWyplatyZTekstu reads
// back.
QString TekstSposobuWyplaty(TwyplataGP g) { return QString(QChar(u'0' + static_cast<int>(g))); }

// Any other text, empty included, reads as cash.
TwyplataGP SposobWyplatyZTekstu(QStringView tekst)
{
    if (tekst == u"2")
        return gp_podzial;
    if (tekst == u"1")
        return gp_przelew;
    return gp_gotowka;
}

// ---------------------------------------------------------------- pick-lists

bool PodpowiedziKwotAktualne(int rok, int miesiac) { return PodpowiedziKwotAktualne(rok, miesiac, DataStartu()); }

// The month is ignored. Example: in January of year Y, both Y and Y-1 qualify; from February on,
// only Y does.
bool PodpowiedziKwotAktualne(int rok, int /*miesiac*/, const QDate& dzis)
{
    return rok == dzis.year() || (rok + 1 == dzis.year() && dzis.month() == 1);
}

// Both cost parameters come first, then schemes 1 to 5; SchematyPlacowe[0] is not read.
QString WykazKosztowUzyskania(const TparametryPlac& p)
{
    QStringList l;
    DodajRozne(l, p.KosztUzys1);
    DodajRozne(l, p.KosztUzys2);
    for (int i = 1; i <= 5; ++i)
        DodajRozne(l, p.SchematyPlacowe[i].spKosztUzysk);
    return l.join(QStringLiteral("\r\n"));
}

// Example: with Odliczenia 300 the list begins 300, 600, 150, 100, followed by any new scheme
// values.
QString WykazOdliczenPodatku(const TparametryPlac& p)
{
    QStringList l;
    const double r = p.Odliczenia;
    DodajRozne(l, r);
    DodajRozne(l, 2 * r);
    DodajRozne(l, r / 2);
    DodajRozne(l, r / 3);
    for (int i = 1; i <= 5; ++i)
        DodajRozne(l, p.SchematyPlacowe[i].spOdliPodatk);
    return l.join(QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------- old-format lists

void WyczyscListyStaregoFormatu() { ListyStaregoFormatu().clear(); }

// Appends without checking, so a name can appear more than once.
void DodajListeStaregoFormatu(const QString& nazwa) { ListyStaregoFormatu() << nazwa; }

// A linear search using PorownajPL; the first match returns true.
bool ListaStaregoFormatu(const QString& nazwa)
{
    for (const QString& n : ListyStaregoFormatu())
        if (PorownajPL(n, nazwa, true) == 0)
            return true;
    return false;
}
