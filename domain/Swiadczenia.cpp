/*
 * Holds the table of the 30 benefit kinds and the lookups built on it, the kind sets as bit masks,
 * reading and writing of one entry's fixed-width stored text, the eight-slot list of a payment and
 * the sums per kind. The table is read by kind index, so its rows must follow the enum order; this
 * is checked when compiling and again by SprawdzTabliceSwiadczen. An entry stores only its code,
 * and every kind test derives the kind from that code through RodzajAbsencSwiadcz. LadujString and
 * WydajString are the reading and writing pair, and Identyczny compares only the fields that
 * survive writing and reading back.
 */
#include "domain/Swiadczenia.h"

#include "domain/NotyPas.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"

#include <initializer_list>


// Row i must describe kind i, because names, titles and codes are fetched as kOpisy[r] with no
// search.
constexpr TopisAbsencSwiadcz OpisAbsencSwiadcz[LiczbaAbsencSwiadcz] = {
    {as_ZasWyrUbChorob, 212, "Zas.wyrów.z u.chorob", "zasiłek wyrównawczy z ub. chorobowego"},
    {as_ZasWyrUbWypadk, 214, "Zas.wyrów.z u.wypadk", "zasiłek wyrównawczy z ub. wypadkowego"},
    {as_WyrWyrUbChorob, 215, "Wyr.Zas.wyr.z u.chor", "wyrównanie zas. wyrównaw. z ub. chorob."},
    {as_WyrWyrUbWypadk, 216, "Wyr.Zas.wyr.z u.wypa", "wyrównanie zas. wyrównaw. z ub. wypadk."},
    {as_MacierzynZchorob, 311, "Zasiłek macierzyński", "zasiłek macierzyń. z ub. chorobowego"},
    {as_OpiekunczZchorob, 312, "Zasiłek opiekuńczy  ", "zasiłek opiekuńczy z ub. chorobowego"},
    {as_ChorobowyZchorob, 313, "Zas.chor. z u.chorob", "zasiłek chorobowy  z ub. chorobowego"},
    {as_ChorobowyZwypadk, 314, "Zas.chor. z u.wypadk", "zasiłek chorobowy  z ub. wypadkowego"},
    {as_WyrMacieZchorob, 315, "Wyr.zas. macierzyńsk", "wyrównanie zas. macierz. z ub. chorob."},
    {as_WyrOpiekZchorob, 316, "Wyr.zas.opiekuńczego", "wyrównanie zas. opiekuń. z ub. chorob."},
    {as_WyrChorobZchorob, 317, "Wyr.zas.chor.z u.ch.", "wyrównanie zas. chorob.  z ub. chorob."},
    {as_WyrChorobZwypadk, 318, "Wyr.zas.chor.z u.wyp", "wyrównanie zas. chorob.  z ub. wypadk."},
    {as_MacierzZchorRodz, 319, "Zas.macierz.rodzicie", "zasiłek macierz. z ub.chor. urlop rodziciel."},
    {as_WyrMacZchorRodz, 320, "Wyr.Zas.mac.rodzicie", "wyrówn. zas. macierz. z ub.chor. urlop rodziciel."},
    {as_RehabilitZchorob, 321, "Zas.rehab.z u.chorob", "świadczenie rehabilitac. z ub. chorob."},
    {as_RehabilitZwypadk, 322, "Zas.rehab.z u.wypadk", "świadczenie rehabilitac. z ub. wypadk."},
    {as_WyrRehabZchorob, 323, "Wyr.św.reh.z u.chor.", "wyrówn.świadcz. rehabil. z ub. chorob."},
    {as_WyrRehabZwypadk, 324, "Wyr.św.reh.z u.wypad", "wyrówn.świadcz. rehabil. z ub. wypadk."},
    {as_MacierzZchorOjco, 327, "Zas.macierz.ojcowski", "zasiłek macierz. z ub.chor. urlop ojcowski"},
    {as_WyrMacZchorOjco, 328, "Wyr.zas.mac.ojcowski", "wyrówn. zas. macierz. z ub.chor. urlop ojcowski"},
    {as_MacierzPodwyDoSR, 329, "Podw.zas.mac.do Św.R", "podwyższ. zas. macierz do świadcz. rodzicielsk."},
    {as_ChorobowyZakladu, 331, "Chorob. z zakł.pracy", "wynagr.chorobowe ze śr. pracodawcy"},
    {as_ChorobowyZfunGwS, 332, "Chorob. z F.Gw.Św.Pr", "wynagr.chorobowe ze śr. FGŚP"},
    {as_WyrChorobZakladu, 335, "Wyr.chorob.z zakładu", "wyrów. wynagr.chorob. finans. ze śr.pracodawcy"},
    {as_WyrChorobZfunGwS, 336, "Wyr.chorob.z F.G.Ś.P", "wyrów. wynagr.chorob. finans. ze śr.FGŚP"},
    {as_MacChorRodzZZ, 337, "Zas.macie.rodzic.Zaż", "zas.macie. z u.chor. rodziciel.- ustawa \"Za życiem\""},
    {as_MacChorRodzD9, 338, "Zas.macie.rodzic.dod", "zas.macie. z u.chor. rodziciel.- dodatkowe 9 tygodni"},
    {as_WyrMacChorRodzZZ, 339, "Wyr.zas.mac.rodz.Zaż", "wyr.zas.macie. z u.chor. rodziciel.- ustawa \"Za życiem\")"},
    {as_WyrMacChorRodzD9, 340, "Wyr.zas.mac.rodz.dod", "wyr.zas.macie. z u.chor. rodziciel.- dodatkowe 9 tygodni"},
    {as_InneSwiadczenia, 350, "Zasiłki Inne        ", "inne świadczenia i przerwy"},
};

namespace {

constexpr const TopisAbsencSwiadcz (&kOpisy)[LiczbaAbsencSwiadcz] = OpisAbsencSwiadcz;

// Fails the build at the static_assert below as soon as any row's kind differs from its position.
constexpr bool TablicaZgodnaSwiadczenia()
{
    for (int i = 0; i < LiczbaAbsencSwiadcz; ++i)
        if (static_cast<int>(kOpisy[i].rodzaj) != i)
            return false;
    return true;
}
static_assert(TablicaZgodnaSwiadczenia(), "OpisAbsencSwiadcz out of order");

using Tbity = std::uint32_t;
// One bit per kind; kinds run 0..29, so all of them fit in the 32-bit mask.
constexpr Tbity Bit(TabsencSwiadcz r) { return Tbity(1) << static_cast<int>(r); }
constexpr Tbity Bity(std::initializer_list<TabsencSwiadcz> l)
{
    Tbity b = 0;
    for (TabsencSwiadcz r : l)
        b |= Bit(r);
    return b;
}

constexpr Tbity kChorobowe = Bity({as_ZasWyrUbChorob, as_WyrWyrUbChorob, as_ChorobowyZchorob, as_WyrChorobZchorob,
                                   as_RehabilitZchorob, as_WyrRehabZchorob, as_ChorobowyZakladu, as_ChorobowyZfunGwS,
                                   as_WyrChorobZakladu, as_WyrChorobZfunGwS});
constexpr Tbity kWypadkowe = Bity({as_ZasWyrUbWypadk, as_WyrWyrUbWypadk, as_ChorobowyZwypadk, as_WyrChorobZwypadk,
                                   as_RehabilitZwypadk, as_WyrRehabZwypadk});
constexpr Tbity kDozwDlaKadr = Bity({as_MacierzynZchorob, as_OpiekunczZchorob, as_MacierzZchorRodz, as_RehabilitZchorob,
                                     as_RehabilitZwypadk, as_MacierzZchorOjco, as_MacierzPodwyDoSR, as_MacChorRodzZZ,
                                     as_MacChorRodzD9, as_InneSwiadczenia});
constexpr Tbity kZasMacierz = Bity({as_MacierzynZchorob, as_WyrMacieZchorob, as_MacierzZchorRodz, as_WyrMacZchorRodz,
                                    as_MacierzZchorOjco, as_WyrMacZchorOjco, as_MacierzPodwyDoSR, as_MacChorRodzZZ,
                                    as_MacChorRodzD9, as_WyrMacChorRodzZZ, as_WyrMacChorRodzD9});
constexpr Tbity kZasOpiekun = Bity({as_OpiekunczZchorob, as_WyrOpiekZchorob});
constexpr Tbity kSwiadFirmy = Bity({as_ChorobowyZakladu, as_WyrChorobZakladu});
constexpr Tbity kSwiadFgwSw = Bity({as_ChorobowyZfunGwS, as_WyrChorobZfunGwS});
constexpr Tbity kSwiadcz200 = Bity({as_ZasWyrUbChorob, as_ZasWyrUbWypadk, as_WyrWyrUbChorob, as_WyrWyrUbWypadk});
constexpr Tbity kRehabilitacja = Bity({as_RehabilitZchorob, as_RehabilitZwypadk, as_WyrRehabZchorob, as_WyrRehabZwypadk});
// With 30 kinds this is (1 << 30) - 1, the low 30 bits set, one per kind.
constexpr Tbity kWszystkie = (Tbity(1) << LiczbaAbsencSwiadcz) - 1;
// Every kind except the four rehabilitation ones; dopisz counts those by summing Dni_Wyp instead
// of counting entries.
constexpr Tbity kOpisDniami = kWszystkie & ~kRehabilitacja;

// Column widths of the stored text: code, from, to, paid days, other days, two spare.
constexpr int kKolumny[] = {3, 4, 4, 2, 2, 2, 3};

// Day or month from a DDMM text; 0 when not a number.
int CzescDaty(const QString& ddmm, int pozycja)
{
    bool ok = false;
    // For "1503", position 0 reads 15 and position 2 reads "03", giving 3; an empty or non-numeric
    // part gives 0.
    const int v = ddmm.mid(pozycja, 2).toInt(&ok);
    return ok ? v : 0;
}

QString Kolumna(const QString& tekst, int szerokosc)
{
    // Cuts to the width and pads with spaces, so "5" at width 2 becomes "5 "; a number that is too
    // wide would be cut, which is why day counts are checked before writing.
    return tekst.left(szerokosc).leftJustified(szerokosc, QLatin1Char(' '));
}

QString Miesiac4(const QString& s)
{
    // An empty date still takes four spaces, so every entry takes exactly four characters in the
    // joined date strings.
    return s.trimmed().left(4).leftJustified(4, QLatin1Char(' '));
}

// A day count the two-digit column holds exactly.
void SprawdzDniWZapisie(int dni, const QString& opis, const TdefiAbsSwiadcz& d)
{
    // -9 is the lowest value two characters hold ("-9"), and 99 the highest; any other count
    // raises the message through WymagajKomunikat with a false condition.
    if (dni >= -9 && dni <= NajwiecejDniSwiadcz)
        return;
    WymagajKomunikat(false,
                     QStringLiteral("!Świadczenie %1 (%2): %3 = %4 nie mieści się w zapisie.|"
                                    "Liczba dni może wynosić najwyżej %5 - podziel okres na kilka pozycji.")
                         .arg(d.NumerSw)
                         .arg(d.NazwaSw().trimmed(), opis)
                         .arg(dni)
                         .arg(NajwiecejDniSwiadcz));
}

} // namespace


// r must be a kind below LiczbaAbsencSwiadcz, since it indexes the table directly.
QString NazwaAbsencSwiadcz(TabsencSwiadcz r) { return QString::fromUtf8(kOpisy[r].nazwa); }
QString TytulAbsencSwiadcz(TabsencSwiadcz r) { return QString::fromUtf8(kOpisy[r].tytul); }
int KodAbsencSwiadcz(TabsencSwiadcz r) { return kOpisy[r].kod; }

bool RodzajAbsencSwiadcz(int kod, TabsencSwiadcz& r)
{
    // Linear scan of the 30 rows; the first row with the code wins.
    for (const TopisAbsencSwiadcz& o : kOpisy)
        if (o.kod == kod) {
            r = o.rodzaj;
            return true;
        }
    // The fallback kind is also the real kind of code 350, so only the return value tells a known
    // code from an unknown one.
    r = as_InneSwiadczenia;
    return false;
}

QString ss_KodyAbsencSwiadcz()
{
    QStringList kody;
    for (const TopisAbsencSwiadcz& o : kOpisy)
        kody << QLatin1Char('\'') + QString::number(o.kod) + QLatin1Char('\''); // our own numbers: nothing to escape
    return kody.join(QLatin1String(", "));
}

// Each test ANDs the kind's bit with its set; any nonzero result converts to true.
bool JestChorobowe(TabsencSwiadcz r) { return kChorobowe & Bit(r); }
bool JestWypadkowe(TabsencSwiadcz r) { return kWypadkowe & Bit(r); }
bool JestDozwDlaKadr(TabsencSwiadcz r) { return kDozwDlaKadr & Bit(r); }
bool JestZasMacierz(TabsencSwiadcz r) { return kZasMacierz & Bit(r); }
bool JestZasOpiekun(TabsencSwiadcz r) { return kZasOpiekun & Bit(r); }
bool JestSwiadFirmy(TabsencSwiadcz r) { return kSwiadFirmy & Bit(r); }
bool JestSwiadFgwSw(TabsencSwiadcz r) { return kSwiadFgwSw & Bit(r); }
bool JestSwiadcz200(TabsencSwiadcz r) { return kSwiadcz200 & Bit(r); }
bool JestOpisDniami(TabsencSwiadcz r) { return kOpisDniami & Bit(r); }

// ---- TdefiAbsSwiadcz

bool TdefiAbsSwiadcz::InicKod(int n)
{
    // The code is kept even when it is unknown; only the return value reports that.
    Czysc();
    NumerSw = n;
    return DefiOk();
}

bool TdefiAbsSwiadcz::DefiOk() const
{
    TabsencSwiadcz r;
    return RodzajAbsencSwiadcz(NumerSw, r);
}

TabsencSwiadcz TdefiAbsSwiadcz::RodzSw() const
{
    TabsencSwiadcz r;
    // The result is ignored on purpose: an unknown code, or 0 in an empty entry, yields
    // as_InneSwiadczenia, so every In... test treats such entries as that kind.
    RodzajAbsencSwiadcz(NumerSw, r);
    return r;
}

QString TdefiAbsSwiadcz::NazwaSw() const
{
    // Scans the table twice, once for the check and once for the kind.
    return DefiOk() ? NazwaAbsencSwiadcz(RodzSw()) : QStringLiteral("Nieznany typ !");
}

QString TdefiAbsSwiadcz::TytulSw() const
{
    return DefiOk() ? TytulAbsencSwiadcz(RodzSw()) : QStringLiteral("Nieznany ( nierozpoznany ) typ !");
}

// Od_Dnia and Do_Dnia hold DDMM: the day starts at position 0 and the month at position 2.
int TdefiAbsSwiadcz::OdDay() const { return CzescDaty(Od_Dnia, 0); }
int TdefiAbsSwiadcz::OdMsc() const { return CzescDaty(Od_Dnia, 2); }
int TdefiAbsSwiadcz::DayDo() const { return CzescDaty(Do_Dnia, 0); }
int TdefiAbsSwiadcz::MscDo() const { return CzescDaty(Do_Dnia, 2); }
TDataSeryjna TdefiAbsSwiadcz::OdData(int rok) const { return KodujDate(rok, OdMsc(), OdDay()); }
TDataSeryjna TdefiAbsSwiadcz::DataDo(int rok) const { return KodujDate(rok, MscDo(), DayDo()); }

bool TdefiAbsSwiadcz::DatyOk(int rok) const
{
    const TDataSeryjna od = OdData(rok), doD = DataDo(rok);
    // Both dates fall in the same year, so a period written as 2012 to 0501 fails, because 20
    // December comes after 5 January.
    return od != 0 && doD != 0 && od <= doD;
}

void TdefiAbsSwiadcz::OdLaduj(TDataSeryjna dt) { Od_Dnia = DzienMiesiacNaStr(dt); }
void TdefiAbsSwiadcz::LadujDo(TDataSeryjna dt) { Do_Dnia = DzienMiesiacNaStr(dt); }

void TdefiAbsSwiadcz::LadujNotaPas(const TnotaPas& nota)
{
    // InneRob stays 0 after clearing; only the code, both dates and the period's days come from
    // the note.
    Czysc();
    NumerSw = nota.Ident;
    Od_Dnia = nota.Dpas.sOdRMzus();
    Do_Dnia = nota.Dpas.sRMdoZus();
    Dni_Wyp = nota.Dpas.DniOkr();
}

void TdefiAbsSwiadcz::LadujString(const QString& s)
{
    Czysc();
    // A blank slot, the commonest text on a list, holds nothing more.
    if (QStringView(s).left(kKolumny[0]).trimmed().isEmpty())
        return;
    // The padding keeps every mid() call full length, so a short or cut text reads its missing
    // columns as blanks.
    const QString t = s + QString(50, QLatin1Char(' '));
    QString kol[7];
    int p = 0;
    for (int i = 0; i < 7; ++i) {
        kol[i] = t.mid(p, kKolumny[i]).trimmed();
        p += kKolumny[i];
    }
    if (kol[0].isEmpty())
        return;
    bool ok = false;
    // A code that is not a number becomes 0, which the lookup below does not find, so the entry
    // stays empty.
    int kod = kol[0].toInt(&ok);
    if (!ok)
        kod = 0;
    TabsencSwiadcz r;
    // An unknown code leaves the whole entry cleared, dates and days included.
    if (!RodzajAbsencSwiadcz(kod, r))
        return;
    NumerSw = kod;
    Od_Dnia = kol[1];
    Do_Dnia = kol[2];
    // For "313" "0103" "1003" "10" "0 " this gives code 313, dates 0103 and 1003, 10 paid days and
    // 0 other days; a non-numeric day column reads as 0.
    Dni_Wyp = kol[3].toInt(&ok);
    if (!ok)
        Dni_Wyp = 0;
    InneRob = kol[4].toInt(&ok);
    if (!ok)
        InneRob = 0;
    // The last two columns are not read, and the amount is never part of the text.
    Zlotych = 0;
}

QString TdefiAbsSwiadcz::WydajString() const
{
    if (Pusty())
        return {};
    // Both counts are checked first, because a count of 100 would be written as "10" by the column
    // cut.
    SprawdzDniWZapisie(Dni_Wyp, QStringLiteral("dni wypłaty"), *this);
    SprawdzDniWZapisie(InneRob, QStringLiteral("inne dni"), *this);
    // 3+4+4+2+2 characters of data plus 5 spaces for the two spare columns give the 20 characters.
    return Kolumna(QString::number(NumerSw), kKolumny[0]) + Kolumna(Od_Dnia, kKolumny[1])
           + Kolumna(Do_Dnia, kKolumny[2]) + Kolumna(QString::number(Dni_Wyp), kKolumny[3])
           + Kolumna(QString::number(InneRob), kKolumny[4]) + QString(kKolumny[5] + kKolumny[6], QLatin1Char(' '));
}

bool TdefiAbsSwiadcz::Identyczny(const TdefiAbsSwiadcz& sw) const
{
    // Wolne2z and Zlotych are left out; neither is written to the stored text.
    return NumerSw == sw.NumerSw && Od_Dnia == sw.Od_Dnia && Do_Dnia == sw.Do_Dnia && Dni_Wyp == sw.Dni_Wyp
           && InneRob == sw.InneRob;
}

bool TdefiAbsSwiadcz::InChorobowe() const { return JestChorobowe(RodzSw()); }
bool TdefiAbsSwiadcz::InWypadkowe() const { return JestWypadkowe(RodzSw()); }
bool TdefiAbsSwiadcz::InDozwDlaKadr() const { return JestDozwDlaKadr(RodzSw()); }
bool TdefiAbsSwiadcz::InZasMacierz() const { return JestZasMacierz(RodzSw()); }
bool TdefiAbsSwiadcz::InZasOpiekun() const { return JestZasOpiekun(RodzSw()); }
bool TdefiAbsSwiadcz::InSwiadFirmy() const { return JestSwiadFirmy(RodzSw()); }
bool TdefiAbsSwiadcz::InSwiadFgwSw() const { return JestSwiadFgwSw(RodzSw()); }
bool TdefiAbsSwiadcz::InSwiadcz200() const { return JestSwiadcz200(RodzSw()); }
bool TdefiAbsSwiadcz::InOpisDniami() const { return JestOpisDniami(RodzSw()); }
// Holds for every entry, whatever its kind.
bool TdefiAbsSwiadcz::InNaRaportZUS() const { return true; }

QStringList TdefiAbsSwiadcz::DajWierszGrid1() const
{
    auto zKropka = [](const QString& ddmm) {
        // "1503" becomes "15", the separator from ZnakDaty(), then "03"; an empty date stays
        // empty.
        return ddmm.isEmpty() ? QString() : ddmm.left(2) + ZnakDaty() + ddmm.mid(2);
    };
    // Zero values show as empty cells rather than "0".
    auto liczba = [](int n) { return n == 0 ? QString() : QString::number(n); };
    return {liczba(NumerSw), NazwaSw(), zKropka(Od_Dnia), zKropka(Do_Dnia), liczba(Dni_Wyp), liczba(InneRob), QString()};
}

// ---- TswiadczeListy

void TswiadczeListy::Czysc()
{
    for (TdefiAbsSwiadcz& d : poz)
        d.Czysc();
}

void TswiadczeListy::CzyscPozycje(int n)
{
    if (NumerOk(n))
        (*this)[n].Czysc();
}

TdefiAbsSwiadcz TswiadczeListy::Daj(int n) const
{
    // Returns a copy; changes to it do not reach the list.
    return NumerOk(n) ? (*this)[n] : TdefiAbsSwiadcz{};
}

bool TswiadczeListy::Zapisz(int n, const TdefiAbsSwiadcz& d)
{
    if (!NumerOk(n))
        return false;
    (*this)[n] = d;
    return true;
}

bool TswiadczeListy::Zamien(int x, int y)
{
    if (!NumerOk(x) || !NumerOk(y))
        return false;
    std::swap((*this)[x], (*this)[y]);
    return true;
}

int TswiadczeListy::Scal()
{
    int ile = 0;
    // Keeps the order of the entries: with slots 1 and 3 empty and A in 2, B in 4, A moves to 1
    // and B to 2.
    for (int i = 1; i <= Ile; ++i)
        if (!(*this)[i].Pusty()) {
            ++ile;
            if (ile != i)
                (*this)[ile] = (*this)[i];
        }
    // Slots behind the last kept entry still hold old copies after the first loop, so they are
    // cleared here; in the example this clears 3 to 8 and returns 2.
    for (int i = ile + 1; i <= Ile; ++i)
        (*this)[i].Czysc();
    return ile;
}

int TswiadczeListy::WybierzKod(int numSw, TswiadczeListy& wynik) const
{
    // wynik is cleared first, so matches are packed from slot 1 in list order; there are at most
    // 8, so the index never passes 8.
    wynik.Czysc();
    int ile = 0;
    for (const TdefiAbsSwiadcz& d : poz)
        if (d.NumerSw == numSw)
            wynik[++ile] = d;
    return ile;
}

int TswiadczeListy::ZerujKod(int numSw)
{
    int ile = 0;
    for (TdefiAbsSwiadcz& d : poz)
        if (d.NumerSw == numSw) {
            d.Czysc();
            ++ile;
        }
    return ile;
}

bool TswiadczeListy::PierwszaPusta(int& n) const
{
    // Searches slots 1..8 in order; with no empty slot it leaves n at 9 and returns false.
    for (n = 1; n <= Ile; ++n)
        if ((*this)[n].Pusty())
            return true;
    n = Ile + 1;
    return false;
}

// ---- TsumyASW

void TsumyASW::czysc()
{
    sumki = {};
}

TdefiAbsSwiadcz TsumyASW::WydajDef(TabsencSwiadcz sw)
{
    // An empty entry carrying only the kind's code, with no dates or days.
    TdefiAbsSwiadcz d;
    d.Inicjuj(sw);
    return d;
}

void TsumyASW::dopisz(const TdefiAbsSwiadcz& defi, bool datyTak, double& sumaWar)
{
    // Unknown codes fall under as_InneSwiadczenia through RodzSw.
    const TabsencSwiadcz r = defi.RodzSw();
    TsumkaASW& s = sumki[r];
    // Two 313 entries with 10 and 5 paid days give nIleWypl 2 and nLiczDni 15; two 321 entries
    // with Dni_Wyp 1 and 2 give nIleWypl 3 and leave the day sums at 0.
    if (JestOpisDniami(r)) {
        s.nIleWypl += 1;
        s.nLiczDni += defi.Dni_Wyp;
        s.nDniRobo += defi.InneRob;
    } else {
        s.nIleWypl += defi.Dni_Wyp;
    }
    // Each entry adds exactly four characters, so entry k of a kind sits at offset 4(k-1) in
    // stringOd and stringDo.
    if (datyTak) {
        s.stringOd += Miesiac4(defi.Od_Dnia);
        s.stringDo += Miesiac4(defi.Do_Dnia);
    }
    s.fWartosc += defi.Zlotych;
    sumaWar += defi.Zlotych;
}

const std::array<TdefiAbsSwiadcz, LiczbaAbsencSwiadcz>& WzorySwiadczen()
{
    // Built once, on the first call (a function-local static), with element i holding kind i.
    static const std::array<TdefiAbsSwiadcz, LiczbaAbsencSwiadcz> wzory = [] {
        std::array<TdefiAbsSwiadcz, LiczbaAbsencSwiadcz> w{};
        for (int i = 0; i < LiczbaAbsencSwiadcz; ++i)
            w[i].Inicjuj(static_cast<TabsencSwiadcz>(i));
        return w;
    }();
    return wzory;
}

bool SprawdzTabliceSwiadczen()
{
    bool ok = true;
    // The same test as the compile-time check, repeated at start-up; it writes one message for
    // each row out of place.
    for (int i = 0; i < LiczbaAbsencSwiadcz; ++i)
        if (static_cast<int>(OpisAbsencSwiadcz[i].rodzaj) != i) {
            KomunikatProsty(QStringLiteral("Wewnętrzny błąd tablicy \"OpisAbsencSwiadcz\""), true);
            ok = false;
        }
    return ok;
}
