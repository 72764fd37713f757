/*
 * Finds dataset fields by name or by label, builds a board's cards from column order numbers, and
 * runs the person-data report. TpolaDaOs turns a list of titles into columns, and the two special
 * titles each expand into one column per component type or benefit kind. For each person,
 * StartOsoby clears the values, then DodajSklad, DodajSwiad and DodajStand add one payment or
 * dataset record at a time. DobrePole then gives each column's title and text, averaged over the
 * counted months when asked. TXpole records which field, component or benefit a group edit
 * targets.
 */
#include "domain/OpisyPol.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>

const char* const TytulSkladnikowDaOs = "Składniki";
const char* const TytulSwiadczenDaOs = "Świadczenia (dni / liczba)";

namespace {
double ZaokraglijDaOs(int dziesietne, double v) { return static_cast<double>(Zaokraglij(dziesietne, v)); }
} // namespace

// ---- fields of a dataset ----

TpoleZbioru PoleONazwie(const IZbiorPol* DS, const QString& nazwa)
{
    TpoleZbioru p;
    // No dataset, or a blank name, leaves p empty; the name is trimmed before the lookup.
    if (DS && !nazwa.trimmed().isEmpty()) {
        p.zbior = DS;
        p.indeks = DS->IndeksPola(nazwa.trimmed());
    }
    // IndeksPola gives -1 for an unknown name, so Jest fails and a wholly empty field is returned
    // rather than one still holding the dataset pointer.
    return p.Jest() ? p : TpoleZbioru();
}

TpoleZbioru PoleOEtykiecie(const IZbiorPol* DS, const QString& etykieta)
{
    if (DS)
        for (int i = 0; i < DS->LiczbaPol(); ++i)
            if (DS->EtykietaPola(i) == etykieta)
                return TpoleZbioru{DS, i};
    return {};
}

// ---- TopisyPol ----

void TopisyPol::Inicjuj()
{
    aPola.clear();
    aKarty.clear();
}

void TopisyPol::DodajPole(const TopisPola& opis) { aPola.push_back(opis); }

void TopisyPol::DodajKarte(const QString& Karta, int LpStart, int LpStop)
{
    // The ">" prefix marks a card title, and WydajKarte hands it out unchanged.
    aKarty.push_back(TpolaKarty{QLatin1Char('>') + Karta, {}});
    Pola_Karty(LpStart, LpStop);
}

void TopisyPol::Pola_Karty(int LpStart, int LpStop)
{
    if (aKarty.empty())
        return;
    TpolaKarty& karta = aKarty.back();
    // Example: LpStart 3 and LpStop 5, with columns at indices 0 (lp 4), 1 (lp 3) and 2 (lp 4),
    // appends 1 then 2 and nothing for 5.
    for (int k = LpStart; k <= LpStop; ++k) {
        int ostatni = -1;
        for (std::size_t i = 0; i < aPola.size(); ++i)
            if (aPola[i].opLporz == k)
                ostatni = static_cast<int>(i);
        if (ostatni >= 0)
            karta.pkIndex.push_back(ostatni);
    }
}

void TopisyPol::WydajKarte(TcelOpisuPol cel, int nr, QString& karta, QStringList* Pola, QStringList* Tytuly,
                           bool DopiszOpisKarty, bool czysc) const
{
    // karta is cleared first, so it is empty whenever nothing is given.
    karta.clear();
    if (!Pola && !Tytuly)
        return;
    // With czysc false, WydajPolaTytuly can collect every card into one pair of lists.
    if (czysc) {
        if (Pola)
            Pola->clear();
        if (Tytuly)
            Tytuly->clear();
    }
    // A card number out of range gives nothing, though the lists were already cleared if czysc was
    // set.
    if (nr < 0 || nr >= static_cast<int>(aKarty.size()))
        return;
    const TpolaKarty& k = aKarty[static_cast<std::size_t>(nr)];
    karta = k.pkKarta;
    // The name list gets a bare ">" while the title list gets the full card title, so both lists
    // stay aligned entry for entry.
    if (DopiszOpisKarty) {
        if (Pola)
            Pola->append(QStringLiteral(">"));
        if (Tytuly)
            Tytuly->append(karta);
    }
    for (int i : k.pkIndex) {
        if (i < 0 || i >= static_cast<int>(aPola.size()))
            continue;
        const TopisPola& o = aPola[static_cast<std::size_t>(i)];
        // A report lists only opRaport columns and a filter only opFiltr columns; the card title
        // is still given even when all its columns are left out.
        if (cel == copNaRaport ? !o.opRaport : !o.opFiltr)
            continue;
        if (Pola)
            Pola->append(o.opNazwa);
        if (Tytuly)
            Tytuly->append(o.opTytul);
    }
}

void TopisyPol::WydajPolaTytuly(TcelOpisuPol cel, QStringList* Pola, QStringList* Tytuly, bool DopiszOpisKart) const
{
    // Both lists are cleared once here, then every card appends to them in turn.
    if (Pola)
        Pola->clear();
    if (Tytuly)
        Tytuly->clear();
    QString karta;
    for (int i = 0; i < static_cast<int>(aKarty.size()); ++i)
        WydajKarte(cel, i, karta, Pola, Tytuly, DopiszOpisKart, false);
}

TopisPola TopisyPol::OpisDlaPola(const TpoleZbioru& pole) const
{
    // An absent field, like an unknown name, yields a default description with opDobre false.
    return pole.Jest() ? OpisDlaNazwy(pole.Nazwa()) : TopisPola();
}

TopisPola TopisyPol::OpisDlaNazwy(const QString& nazwa) const
{
    // The first column of that name wins; the comparison is case-sensitive, unlike the dataset's
    // own IndeksPola.
    for (const TopisPola& o : aPola)
        if (o.opNazwa == nazwa) {
            TopisPola w = o;
            w.opDobre = true;
            return w;
        }
    return {};
}

bool TopisyPol::IstniejePole(const TopisPola& Opis, const IZbiorPol* DS, TpoleZbioru& pole)
{
    // pole is overwritten even when the field does not exist, leaving it empty.
    pole = PoleONazwie(DS, Opis.opNazwa);
    return pole.Jest();
}

QString TopisyPol::JakoStr(const TopisPola& Opis, const IZbiorPol* DS)
{
    TpoleZbioru pole;
    return IstniejePole(Opis, DS, pole) ? pole.Tekst() : QString();
}

// ---- TliczRM ----

void TliczRM::Dopisz(int rm)
{
    // Each year-month is kept once, so Licznik counts distinct months, which is the divisor for
    // averages.
    if (std::find(aRoMi.begin(), aRoMi.end(), rm) == aRoMi.end())
        aRoMi.push_back(rm);
}

// ---- TpoleDaOs ----

void TpoleDaOs::Inicjuj(int rodzaj, const QString& Tytul)
{
    *this = TpoleDaOs();
    iParam = rodzaj == 1 || rodzaj == 2 ? rodzaj : 0;
    tytul = Tytul;
}

void TpoleDaOs::CzyscWartosc()
{
    // TypWP goes back to text, so a column with no values reads as empty text rather than a zero
    // sum.
    TypWP = 0;
    tresc.clear();
    waInt = 0;
    waFlo = 0;
}

void TpoleDaOs::DodajTekst(const QString& t)
{
    // Text resets the type, so DajTresc shows only tresc even if sums were added earlier.
    TypWP = 0;
    if (t.isEmpty())
        return;
    // Example: adding "A", "B", then "A" gives "A / B".
    if (tresc.isEmpty())
        tresc = t;
    else if (!tresc.split(QStringLiteral(" / ")).contains(t))
        tresc += QStringLiteral(" / ") + t;
}

void TpoleDaOs::DodajInt(int v)
{
    TypWP = 1;
    waInt += v;
}

void TpoleDaOs::DodajFlo(double v)
{
    TypWP = 2;
    // Each addend is rounded before adding and the total rounded again; with 2 decimals, 1.234
    // plus 2.341 adds 1.23 and 2.34 to give 3.57.
    waFlo = ZaokraglijDaOs(Dziesietne, waFlo + ZaokraglijDaOs(Dziesietne, v));
}

QString TpoleDaOs::DajTresc(bool Sred, int Licz) const
{
    // Licz below 1 is treated as 1, so an average over no counted months equals the sum.
    const int dzielnik = std::max(Licz, 1);
    switch (TypWP) {
    case 2:
        return FloNaStr(ZaokraglijDaOs(Dziesietne, Sred ? waFlo / dzielnik : waFlo));
    case 1:
        // An integer sum averaged becomes a rounded number, e.g. 7 over 2 months gives 3.5;
        // without averaging it stays integer text.
        if (Sred)
            return FloNaStr(ZaokraglijDaOs(Dziesietne, static_cast<double>(waInt) / dzielnik));
        return IntNaStr(waInt);
    default:
        return tresc;
    }
}

// ---- TpolaDaOs ----

void TpolaDaOs::Czysc()
{
    aPola.clear();
    FliczRM.Czysc();
}

void TpolaDaOs::Inwokacja(const TkatalogSkladnikow& katalog, const QStringList& Lis, bool Sumuj, bool Sredn,
                          int dziesietne)
{
    // The columns are rebuilt from Lis, so calling this again replaces them.
    Czysc();
    // The catalogue must outlive this object, since DodajSklad builds its sums from it.
    Fkatalog = &katalog;
    Fsumuj = Sumuj;
    Fsredn = Sredn;
    FidxSklad = -1;
    FidxSwiad = -1;
    TpoleDaOs p;
    for (const QString& t : Lis) {
        // Each special title expands into consecutive columns starting at FidxSklad or FidxSwiad;
        // if a title appears twice, the index points at the later block.
        if (t == QString::fromUtf8(TytulSkladnikowDaOs)) {
            FidxSklad = static_cast<int>(aPola.size());
            TsumySkladnikow sumy;
            sumy.Inicjuj(katalog);
            for (int i = 0; i <= sumy.nMaxIdx(); ++i) {
                p.Inicjuj(1, sumy.Opis(i).SKnazwa);
                aPola.push_back(p);
            }
        } else if (t == QString::fromUtf8(TytulSwiadczenDaOs)) {
            FidxSwiad = static_cast<int>(aPola.size());
            for (int i = 0; i < LiczbaAbsencSwiadcz; ++i) {
                p.Inicjuj(2, NazwaAbsencSwiadcz(static_cast<TabsencSwiadcz>(i)));
                aPola.push_back(p);
            }
        } else if (!t.trimmed().isEmpty()) {
            p.Inicjuj(0, t);
            aPola.push_back(p);
        }
    }
    // Decimals are set after building because Inicjuj resets each column to its defaults.
    for (TpoleDaOs& pole : aPola)
        pole.Dziesietne = dziesietne;
}

void TpolaDaOs::StartOsoby()
{
    // Titles and kinds stay; only the values and the month count restart for the next person.
    for (TpoleDaOs& p : aPola)
        p.CzyscWartosc();
    FliczRM.Czysc();
}

void TpolaDaOs::DodajSklad(const TskladnikiListy& SL, int ile)
{
    if (FidxSklad < 0)
        return;
    // Slots are read from 1 to n, so slot 0 of SL is never summed.
    const int n = std::clamp(ile, 0, TskladnikiListy::Rozmiar);
    if (!Fkatalog)
        return;
    TsumySkladnikow sumy;
    sumy.Inicjuj(*Fkatalog);
    for (int i = 1; i <= n; ++i)
        sumy.Dopisz(SL[i]);
    for (int i = 0; i <= sumy.nMaxIdx(); ++i) {
        const int k = FidxSklad + i;
        // The types may have been reloaded since the columns were built.
        if (k > maxIndeks() || !aPola[static_cast<std::size_t>(k)].Skladnik())
            break;
        aPola[static_cast<std::size_t>(k)].DodajFlo(sumy.Wart(i));
    }
}

void TpolaDaOs::DodajSwiad(const TswiadczeListy& AL, int ile)
{
    if (FidxSwiad < 0)
        return;
    const int n = std::clamp(ile, 0, TswiadczeListy::Ile);
    TsumyASW sumy;
    double suma = 0;
    for (int i = 1; i <= n; ++i)
        if (!AL[i].Pusty())
            sumy.dopisz(AL[i], false, suma);
    for (int r = 0; r < LiczbaAbsencSwiadcz; ++r) {
        const int k = FidxSwiad + r;
        if (k > maxIndeks())
            break;
        const TsumkaASW& s = sumy[static_cast<TabsencSwiadcz>(r)];
        // A kind adds its days when it has any, otherwise its number of payments; e.g. 0 days and
        // 2 payments adds 2.
        aPola[static_cast<std::size_t>(k)].DodajInt(s.nLiczDni != 0 ? s.nLiczDni : s.nIleWypl);
    }
}

void TpolaDaOs::DodajStand(const IZbiorPol* DS)
{
    for (TpoleDaOs& p : aPola) {
        // Only dataset columns read the record, because the component and benefit columns are
        // filled by DodajSklad and DodajSwiad.
        if (!p.Standard())
            continue;
        const TpoleZbioru f = PoleOEtykiecie(DS, p.DajTytul());
        if (!f.Jest())
            continue;
        // Integer and floating fields are summed; any other kind is collected as distinct text.
        switch (f.Rodzaj()) {
        case TrodzajPolaZbioru::Calkowite:
            p.DodajInt(f.Wartosc().toInt());
            break;
        case TrodzajPolaZbioru::Zmienne:
            p.DodajFlo(f.Wartosc().toDouble());
            break;
        default:
            p.DodajTekst(f.Tekst());
        }
    }
}

TpoleDaOs TpolaDaOs::WydajPole(int N) const
{
    // Out of range gives an empty column, whose empty title makes DobrePole false.
    if (N < 0 || N > maxIndeks())
        return TpoleDaOs();
    return aPola[static_cast<std::size_t>(N)];
}

bool TpolaDaOs::DobrePole(int N, QString& tytul, QString& tresc, int& iTyp) const
{
    const TpoleDaOs p = WydajPole(N);
    tytul = p.DajTytul();
    tresc = p.DajTresc(Fsredn, std::max(FliczRM.Licznik(), 1));
    iTyp = p.iParam;
    // A dataset column counts even with empty text; other columns need some text.
    return !tytul.isEmpty() && (!tresc.isEmpty() || p.Standard());
}

void TpolaDaOs::UstawPolu(const QString& Tyt, const QString& wart)
{
    for (TpoleDaOs& p : aPola)
        if (p.DajTytul() == Tyt) {
            // Only the first column with that title is set, as plain text replacing any sum.
            p.TypWP = 0;
            p.tresc = wart;
            return;
        }
}

// ---- TpakietDaOs ----

void TpakietDaOs::czysc()
{
    for (TpolaDaOs& r : PAK)
        r.Czysc();
    PAK.clear();
}

bool TpakietDaOs::DobraKolumna(int N) const
{
    QString tytul;
    QString tresc;
    int typ = 0;
    // A column is kept when any person's row makes it good; N must mean the same column in every
    // row, as it does when all rows come from the same title list.
    return std::any_of(PAK.begin(), PAK.end(), [&](const TpolaDaOs& r) { return r.DobrePole(N, tytul, tresc, typ); });
}

// ---- TXpole ----

void TXpole::IniStandard(const TpoleZbioru& F)
{
    // Czysc comes first, so fields from a previous kind do not linger.
    Czysc();
    iParam = 0;
    Pole = F;
    Tytul = F.Etykieta();
    NumPol = F.Jest() ? F.indeks : -1;
    WarPol = F.Wartosc();
}

void TXpole::IniSkladnik(const TskladnikPlacy& Skla, int NrRow)
{
    Czysc();
    iParam = 1;
    SP = Skla;
    iNumer = NrRow;
    Tytul = Skla.SKopis.SKnazwa;
}

void TXpole::IniSwiadcze(const TdefiAbsSwiadcz& Swia, int NrRow)
{
    Czysc();
    iParam = 2;
    Def = Swia;
    iNumer = NrRow;
    Tytul = Swia.NazwaSw();
}

// A dataset field, like any unknown kind, counts as an empty line; only component and benefit
// entries look at their content.
bool TXpole::LinPusta() const
{
    switch (iParam) {
    case 1:
        return SP.SKopis.Pusty();
    case 2:
        return Def.Pusty();
    default:
        return true;
    }
}
