/*
 * Describes the kinds of period notes (overtime, leave, absence, incapacity), each with a numeric
 * code, a short name and a title, in a table kept in enum order. TdanePas holds a note's date
 * range, hours, minutes, code text and flags, and can clip the range to a window. TnotaPas
 * resolves its code to a kind by searching that table, and answers group and category questions
 * from fixed sets and from the enum order. TstosNotPas collects only the notes that pass its
 * period, kind-set and code-text filters. TpaczkaStosyNot holds such stacks and finds one by the
 * Ktoto of its first note.
 */
#include "domain/NotyPas.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Zaokraglanie.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

// Row i must describe the enum value i. The static_assert below checks this, so NazwaRodzajuPas
// and the other readers can index the table by the enum directly.
constexpr TopisRodzajuPas OpisRodzajuPas[LiczbaRodzajowPas] = {
    {pa_GodzNadliczb50, 500, "Godz. nadliczb. 50%", "Godziny nadliczbowe płatne z dodatkiem 50%"},
    {pa_GodzNadliczb100, 501, "Godz. nadliczb. 100%", "Godziny nadliczbowe płatne z dodatkiem 100%"},
    {pa_PracaNocna, 510, "Praca w porze nocnej", "Praca w porze nocnej"},
    {pa_PracaZabrMlodoc, 520, "Praca zabr.młodocian", "Praca zabroniona młodocianym, ale możliwa w nauce zawodu"},
    {pa_DyzurBezPracy, 550, "Dyżur ", "Dyżur - okres gotowości do wykonywania pracy"},
    {pa_PracaZdalnaOkaz, 560, "Praca zdalna okazjon", "Praca zdalna okazjonalna - do 24 dni w roku"},
    {pa_WolneZaNadgodz, 600, "Wolne za nadgodziny", "Wolne od pracy w zamian za godziny nadliczbowe"},
    {pa_WolneZaDyzury, 610, "Wolne za dyżury", "Wolne od pracy w zamian za dyżur"},
    {pa_Delegacja, 700, "Delegacja           ", "Delegacja"},
    {pa_UrWypoczynkowy, 750, "Urlop wypoczynkowy  ", "Urlop wypoczynkowy"},
    {pa_UrWypoczGodzin, 751, "U.wypocz.rozliczenie", "Godzinowe rozliczenie końcówki urlopu wypoczynkowego"},
    {pa_UrOpiekun188, 760, "Urlop opiekuń.art188", "Urlop opiekuńczy - 2 dni w roku art.188 KP"},
    {pa_ZwoSilaWyzsza, 780, "Zwoln. siła wyższa  ", "Zwolnienie z powodu siły wyższej - 2 dni w roku (płatne 50%)"},
    {pa_UrOkolicznosc, 790, "Url. okolicznościowy", "Różne urlopy okolicznościowe"},
    {pa_InneUsprawied, 799, "Inne nieobec.uspraw.", "Inne nieobecności usprawiedliwione"},
    {pa_UrBezplatny11, 111, "Urlop bezpłatny     ", "Urlop bezpłatny"},
    {pa_UrWychowawczy11, 121, "Urlop wychowawczy 1 ", "Urlop wychowaw. na podst. art.186 §2 Kodeksu pracy"},
    {pa_UrWychowawczy22, 122, "Urlop wychowawczy 2 ", "Urlop wychowaw. na podst. art.186 §3 Kodeksu pracy"},
    {pa_UrOpiekunczy173, 131, "Urlop opiekuń.art173", "Urlop opiekuńczy na podst. art 173(1) KP (5 dni/rok)"},
    {pa_UsprawiedliwBez, 151, "N.uspraw. bez wynagr", "Nieobecność usprawied. bez prawa do wynagr/zasiłku"},
    {pa_Nieusprawiedliw, 152, "Nieobec.nieusprawied", "Nieobecność nieusprawiedliwiona"},
    {pa_UrMacierzynski, 900, "Urlop macierzyński", "Okres urlopu macierzyńskiego"},
    {pa_UrOpiekunczyZus, 910, "Dni zas.opiekuńczego", "Okres opieki z zasiłkiem opiekuńczym ZUS"},
    {pa_DniNiezdChorobo, 950, "Dni niezdoln.choroba", "Dni niezdolności do pracy z powodu choroby"},
    {pa_DniNiezdWypadko, 960, "Dni niezdoln.wypadek", "Dni niezdolności do pracy po wypadku"},
    {pa_InnyOkresSwiad, 999, "Inne okresy świadcz.", "Okres nieobecności z innym świadczeniem"},
};

namespace {

constexpr bool TablicaZgodna()
{
    // Same rule as the static_assert, written as a loop so it can run at compile time.
    for (int i = 0; i < LiczbaRodzajowPas; ++i)
        if (static_cast<int>(OpisRodzajuPas[i].rodzaj) != i)
            return false;
    return true;
}
static_assert(TablicaZgodna(), "OpisRodzajuPas out of order");

struct TgrupaPas {
    TrodzajPas pocz;
    TrodzajPas konc;
    const char* tytul;
};
// Each group is a contiguous run of the enum from pocz to konc, so the groups follow the table's
// order. Moving a kind in the enum changes the group it falls into.
constexpr TgrupaPas kGrupy[5] = {
    {pa_GodzNadliczb50, pa_PracaZdalnaOkaz, "Praca - dyżury"},
    {pa_WolneZaNadgodz, pa_WolneZaDyzury, "Wolne od pracy"},
    {pa_Delegacja, pa_InneUsprawied, "Urlopy i nieobecności usprawiedliwione"},
    {pa_UrBezplatny11, pa_Nieusprawiedliw, "Okresy nieskładkowe raportowane do ZUS"},
    {pa_UrMacierzynski, pa_InnyOkresSwiad, "Okresy niezdolności do pracy i pozostałe"},
};

// Fixed sets of kinds that the In... queries test. Here, kinds whose notes are entered as time.
constexpr TzbiorPas kWpisCzasu{pa_GodzNadliczb50, pa_GodzNadliczb100, pa_PracaNocna, pa_PracaZabrMlodoc,
                               pa_DyzurBezPracy, pa_WolneZaNadgodz, pa_WolneZaDyzury, pa_UrWypoczGodzin,
                               pa_ZwoSilaWyzsza};
constexpr TzbiorPas kCzasZharm{pa_PracaNocna, pa_WolneZaNadgodz, pa_WolneZaDyzury, pa_UrWypoczGodzin};
constexpr TzbiorPas kCzasPonad{pa_GodzNadliczb50, pa_GodzNadliczb100, pa_DyzurBezPracy};
constexpr TzbiorPas kOkresNdni{pa_GodzNadliczb50, pa_GodzNadliczb100, pa_DyzurBezPracy, pa_WolneZaNadgodz,
                               pa_WolneZaDyzury};
constexpr TzbiorPas kWpisKodZn{pa_DyzurBezPracy, pa_Delegacja,     pa_UrWypoczynkowy, pa_UrWypoczGodzin,
                               pa_UrOkolicznosc, pa_InneUsprawied, pa_UrMacierzynski, pa_InnyOkresSwiad};
constexpr TzbiorPas kPraceExtr{pa_GodzNadliczb50, pa_GodzNadliczb100, pa_PracaNocna, pa_DyzurBezPracy};

// Far end used when an open window (d2 == 0) is widened with ekspand.
TDataSeryjna KoniecSwiata() { return KodujDate(9999, 12, 31); }

bool DataOK(TDataSeryjna data)
{
    // Only years 1900..9999 count as real dates, so an empty or zero date fails the OK checks.
    const int rok = RokDaty(data);
    return rok >= 1900 && rok <= 9999;
}

// "DD.MM.YYYY", or "DD.MM.YY" when krotka; the empty date gives an empty text.
QString DataTekstem(TDataSeryjna data, bool krotka)
{
    QString t = DatNaStr(data);
    // Only a full 10-character text is shortened: "05.03.2024" loses positions 6 and 7 and becomes
    // "05.03.24". Other texts, including the empty one, pass unchanged.
    if (krotka && t.size() == 10)
        t.remove(6, 2);
    return t;
}

// Three-way switch: war > 0 sets the bit, war == 0 clears it, and a negative war only reads it.
// The bit's state after the change is returned.
bool UstawFlage(int& flagi, int bit, int war)
{
    if (war > 0)
        flagi |= bit;
    else if (war == 0)
        flagi &= ~bit;
    return (flagi & bit) != 0;
}

} // namespace

// These index the table by enum value without a range check, so r must be a valid kind.
QString NazwaRodzajuPas(TrodzajPas r) { return QString::fromUtf8(OpisRodzajuPas[r].Nazwa); }
QString TytulRodzajuPas(TrodzajPas r) { return QString::fromUtf8(OpisRodzajuPas[r].Tytul); }
int KodRodzajuPas(TrodzajPas r) { return OpisRodzajuPas[r].Ident; }

// Linear search over the kinds by code. An unknown code still sets r to pa_InnyOkresSwiad, so
// callers must look at the result before trusting r.
bool RodzajPasZKodu(int kod, TrodzajPas& r)
{
    for (const TopisRodzajuPas& o : OpisRodzajuPas)
        if (o.Ident == kod) {
            r = o.rodzaj;
            return true;
        }
    r = pa_InnyOkresSwiad;
    return false;
}

// ---- TdanePas

bool TdanePas::TeSame(const TdanePas& d) const
{
    return Flagi == d.Flagi && OdData == d.OdData && DataDo == d.DataDo && Godzin == d.Godzin && Minut == d.Minut
           && Znaki == d.Znaki;
}

int TdanePas::OdRok() const { return RokDaty(OdData); }
int TdanePas::OdMsc() const { return MscDaty(OdData); }
int TdanePas::OdDay() const { return DzienDaty(OdData); }
int TdanePas::RokDo() const { return RokDaty(DataDo); }
int TdanePas::MscDo() const { return MscDaty(DataDo); }
int TdanePas::DayDo() const { return DzienDaty(DataDo); }
int TdanePas::OdRM() const { return IndeksMiesiaca(OdRok(), OdMsc()); }
int TdanePas::RMdo() const { return IndeksMiesiaca(RokDo(), MscDo()); }

int TdanePas::DniOkr() const
{
    // Inclusive count of days: dates 10 and 12 give floor(2) + 1 = 3, in either order. A
    // non-finite or very large difference gives 0, which OkresPoza treats as an empty range.
    const double roznica = std::fabs(DataDo - OdData);
    if (!std::isfinite(roznica) || roznica > 4.0e6)
        return 0;
    return static_cast<int>(std::floor(roznica)) + 1;
}

bool TdanePas::OdDataOK() const { return DataOK(OdData); }
bool TdanePas::DataDoOK() const { return DataOK(DataDo); }
bool TdanePas::OkresOK() const { return OdDataOK() && DataDoOK() && DataDo >= OdData; }

// Compares by month index: a range from March to May lies outside 6..8 and overlaps 5..8.
bool TdanePas::OkresRMpoza(int rm1, int rm2) const { return RMdo() < rm1 || rm2 < OdRM(); }

bool TdanePas::OkresPoza(TDataSeryjna d1, TDataSeryjna d2, bool ekspand) const
{
    // With ekspand, an open end d2 = 0 stands for the far date, so every range starting on or
    // after d1 overlaps.
    if (ekspand && d2 == 0)
        d2 = KoniecSwiata();
    return DniOkr() < 1 || d1 > DataDo || OdData > d2;
}

bool TdanePas::OkresUcieto(TDataSeryjna d1, TDataSeryjna d2, bool ekspand)
{
    if (OkresPoza(d1, d2, ekspand))
        return false;
    if (ekspand && d2 == 0)
        d2 = KoniecSwiata();
    // Clips to the window: a range from 1 to 20 against a window from 5 to 10 becomes 5 to 10.
    // Returns false and leaves the range unchanged when there is no overlap.
    OdData = std::max(OdData, d1);
    DataDo = std::min(DataDo, d2);
    return true;
}

QString TdanePas::sOdRMzus() const { return DzienMiesiacNaStr(OdData); }
QString TdanePas::sRMdoZus() const { return DzienMiesiacNaStr(DataDo); }
QString TdanePas::sOdData(bool krotka) const { return DataTekstem(OdData, krotka); }
QString TdanePas::sDataDo(bool krotka) const { return DataTekstem(DataDo, krotka); }
QString TdanePas::smiczas(bool hhZeroTak, bool mmZeroTak) const { return MinutyNaStr(miczas(), hhZeroTak, mmZeroTak, QStringLiteral(":")); }
bool TdanePas::FlagaCzasOkresu(int war) { return UstawFlage(Flagi, FlagaPasCzasOkresu, war); }
bool TdanePas::FlagaCzasHarmon(int war) { return UstawFlage(Flagi, FlagaPasCzasHarmon, war); }

bool TdanePas::ZnakiOk(const QString& dozwolone) const
{
    // An empty filter accepts everything. A filter of blanks accepts only notes without a code
    // text. Otherwise the filter is a ";" list, so "A; B" accepts a note whose trimmed code text
    // compares equal to "A" or "B" under PorownajPL.
    if (dozwolone.isEmpty())
        return true;
    const QString lista = dozwolone.trimmed();
    const QString znaki = Znaki.trimmed();
    // A list of blanks asks for the entries without a code text.
    if (lista.isEmpty())
        return znaki.isEmpty();
    const QStringList pozycje = lista.split(QLatin1Char(';'));
    for (const QString& p : pozycje)
        if (PorownajPL(p.trimmed(), znaki, true) == 0)
            return true;
    return false;
}

// ---- TnotaPas

bool TnotaPas::Inicjuj(TrodzajPas t)
{
    // Clears the note first, so no data from an earlier note survives. The code comes from the
    // table row of kind t.
    Czysc();
    Ident = KodRodzajuPas(t);
    return true;
}

bool TnotaPas::InicKod(int n)
{
    Czysc();
    Ident = n;
    // The code is stored even when it is unknown; the result tells whether it names a kind.
    return KodOk();
}

bool TnotaPas::KodOk() const
{
    TrodzajPas r;
    return RodzajPasZKodu(Ident, r);
}

TrodzajPas TnotaPas::Rodzaj() const
{
    TrodzajPas r;
    // An unknown code reads as pa_InnyOkresSwiad. This is why Nazwa and Tytul test KodOk before
    // using the kind.
    RodzajPasZKodu(Ident, r);
    return r;
}

QString TnotaPas::Nazwa() const { return KodOk() ? NazwaRodzajuPas(Rodzaj()) : QStringLiteral("Nieznany typ !"); }

QString TnotaPas::Tytul() const
{
    return KodOk() ? TytulRodzajuPas(Rodzaj()) : QStringLiteral("Nieznany ( nierozpoznany ) typ okresu !");
}

bool TnotaPas::TaSama(const TnotaPas& nota) const
{
    return aRok == nota.aRok && aMies == nota.aMies && Ident == nota.Ident && Dpas.TeSame(nota.Dpas);
}

bool TnotaPas::GrupaOk(int grupa, TrodzajPas& pocz, TrodzajPas& konc, QString& tytul)
{
    // The group is clamped only to pick a row, so an invalid number still fills pocz, konc and the
    // title with the nearest group while the result reports false.
    const bool ok = grupa >= 1 && grupa <= ileGrup();
    const TgrupaPas& g = kGrupy[std::clamp(grupa, 1, ileGrup()) - 1];
    pocz = g.pocz;
    konc = g.konc;
    tytul = QString::fromUtf8(g.tytul);
    return ok;
}

QString TnotaPas::TytulGrupy(int grupa)
{
    if (grupa < 1 || grupa > ileGrup())
        return {};
    return QString::fromUtf8(kGrupy[grupa - 1].tytul);
}

bool TnotaPas::PoczatekGrupy(int& grupa) const
{
    const TrodzajPas r = Rodzaj();
    // Succeeds only for the first kind of a group, for example pa_Delegacja for group 3. grupa is
    // set to 0 otherwise.
    for (int g = 1; g <= ileGrup(); ++g)
        if (kGrupy[g - 1].pocz == r) {
            grupa = g;
            return true;
        }
    grupa = 0;
    return false;
}

bool TnotaPas::InWpisCzasu() const { return kWpisCzasu.Zawiera(Rodzaj()); }
bool TnotaPas::InCzasZharm() const { return kCzasZharm.Zawiera(Rodzaj()); }
bool TnotaPas::InCzasPonad() const { return kCzasPonad.Zawiera(Rodzaj()); }
bool TnotaPas::InOkresNdni() const { return kOkresNdni.Zawiera(Rodzaj()); }
bool TnotaPas::InOkres1day() const { return Rodzaj() == pa_UrWypoczGodzin; }
bool TnotaPas::InOkres2dni() const { return Rodzaj() == pa_UrOpiekun188 || Rodzaj() == pa_ZwoSilaWyzsza; }
bool TnotaPas::InOkres5dni() const { return Rodzaj() == pa_UrOpiekunczy173; }
bool TnotaPas::InWpisKodZn() const { return kWpisKodZn.Zawiera(Rodzaj()); }
bool TnotaPas::InPraceExtr() const { return kPraceExtr.Zawiera(Rodzaj()); }
// These tests rely on the enum order checked against the table: the first two kinds are overtime,
// and everything from pa_Delegacja on is an absence.
bool TnotaPas::InNadliczbo() const { return Rodzaj() <= pa_GodzNadliczb100; }
bool TnotaPas::InNieobecn() const { return Rodzaj() >= pa_Delegacja; }
bool TnotaPas::InUsprawied() const { return Rodzaj() >= pa_Delegacja && Rodzaj() <= pa_InneUsprawied; }
bool TnotaPas::InUrlWypocz() const { return ZbiorUrlWyp().Zawiera(Rodzaj()); }
bool TnotaPas::InUrlSpecja() const { return ZbiorUrlSpc().Zawiera(Rodzaj()); }
bool TnotaPas::InBezSkladk() const { return ZbExportZUS().Zawiera(Rodzaj()); }
bool TnotaPas::InExportZUS() const { return ZbExportZUS().Zawiera(Rodzaj()); }
bool TnotaPas::InZasilkowe() const { return Rodzaj() >= pa_UrMacierzynski; }
bool TnotaPas::InUrMacierz() const { return Rodzaj() == pa_UrMacierzynski; }
TzbiorPas TnotaPas::ZbiorUrlWyp() { return TzbiorPas{pa_UrWypoczynkowy, pa_UrWypoczGodzin}; }
// Contiguous runs of the enum, built with Zakres from the first kind to the last.
TzbiorPas TnotaPas::ZbiorUrlSpc() { return TzbiorPas::Zakres(pa_UrOpiekun188, pa_InneUsprawied); }
TzbiorPas TnotaPas::ZbiorUpotrac() { return TzbiorPas{pa_ZwoSilaWyzsza}; }
TzbiorPas TnotaPas::ZbExportZUS() { return TzbiorPas::Zakres(pa_UrBezplatny11, pa_Nieusprawiedliw); }

const std::vector<TnotaPas>& WzoryNotPas()
{
    // One template note per kind, built on first use and indexed by the enum.
    static const std::vector<TnotaPas> wzory = [] {
        std::vector<TnotaPas> w(LiczbaRodzajowPas);
        for (int i = 0; i < LiczbaRodzajowPas; ++i)
            w[i].Inicjuj(static_cast<TrodzajPas>(i));
        return w;
    }();
    return wzory;
}

bool SprawdzTabliceRodzajowPas()
{
    bool ok = true;
    // Repeats the compile-time order check, showing one message per row out of place and returning
    // false if any was found.
    for (int i = 0; i < LiczbaRodzajowPas; ++i)
        if (static_cast<int>(OpisRodzajuPas[i].rodzaj) != i) {
            KomunikatProsty(QStringLiteral("Wewnętrzny błąd tablicy \"OpisRodzajuPas\""), true);
            ok = false;
        }
    return ok;
}

// ---- TstosNotPas

void TstosNotPas::Inicjuj(int rok, int msc1, int msc2, TzbiorPas z, const QString& podrodzaj)
{
    Czysc();
    FrokRap = rok;
    // A month of 0 means the whole year: 0, 0 gives January to December of rok.
    FrmPocz = IndeksMiesiaca(rok, msc1 == 0 ? 1 : msc1);
    FrmKonc = IndeksMiesiaca(rok, msc2 == 0 ? 12 : msc2);
    Fzbior = z;
    Fpodrodz = podrodzaj;
}

void TstosNotPas::IniLata(int rok1, int msc1, int rok2, int msc2, TzbiorPas z, const QString& podrodzaj)
{
    // Inicjuj sets the reporting year and the end month from rok2. The start is then replaced by
    // rok1/msc1, so the window can span several years.
    Inicjuj(rok2, 1, msc2, z, podrodzaj);
    FrmPocz = IndeksMiesiaca(rok1, msc1 == 0 ? 1 : msc1);
}

bool TstosNotPas::dopisz(const TnotaPas& nota)
{
    // A note is kept only if its code is known, its months overlap the window (checked only when a
    // reporting year is set), its kind is in the set (when the set is not empty) and its code text
    // passes the filter. Refused notes are dropped silently.
    if (!nota.KodOk())
        return false;
    if (FrokRap != 0 && nota.Dpas.OkresRMpoza(FrmPocz, FrmKonc))
        return false;
    if (!Fzbior.Pusty() && !Fzbior.Zawiera(nota.Rodzaj()))
        return false;
    if (!nota.Dpas.ZnakiOk(Fpodrodz))
        return false;
    aNoty.push_back(nota);
    return true;
}

void TstosNotPas::OdrzucPoza(TDataSeryjna d1, TDataSeryjna d2, bool ekspand)
{
    std::vector<TnotaPas> zostaja;
    zostaja.reserve(aNoty.size());
    // Each note is taken by copy so it can be clipped. Notes with no overlap are left out, and the
    // kept ones are stored already clipped to the window.
    for (TnotaPas n : aNoty)
        if (n.Dpas.OkresUcieto(d1, d2, ekspand))
            zostaja.push_back(std::move(n));
    aNoty = std::move(zostaja);
}

void TstosNotPas::SortDatyOd()
{
    // Stable sort: notes with the same start date keep their entry order.
    std::stable_sort(aNoty.begin(), aNoty.end(),
                     [](const TnotaPas& a, const TnotaPas& b) { return a.Dpas.OdData < b.Dpas.OdData; });
}

TstosNotPas TstosNotPas::DajStosMsc(int rok, int msc) const
{
    TstosNotPas s;
    // The new stack keeps this stack's kind set and code-text filter but narrows the months to one
    // month of rok. Dates inside the notes are not clipped.
    s.Inicjuj(rok, msc, msc, Fzbior, Fpodrodz);
    for (const TnotaPas& n : aNoty)
        s.dopisz(n);
    return s;
}

// ---- TpaczkaStosyNot

void TpaczkaStosyNot::dopisz(const TstosNotPas& stos)
{
    // Empty stacks are not stored, so each stack held here has a first note whose Ktoto identifies
    // it.
    if (!stos.pusty())
        aStosy.push_back(stos);
}

TstosNotPas TpaczkaStosyNot::Wydaj(const Tgodnosc& g) const
{
    // Returns a copy of the first stack whose first note's Ktoto matches g, or an empty stack when
    // none does.
    for (const TstosNotPas& s : aStosy)
        if (!s.pusty() && s.aNoty.front().Ktoto.TaSama(g))
            return s;
    return {};
}
