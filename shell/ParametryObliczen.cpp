/*
 * Keeps the payroll calculation parameters as stored INI-style text, one text per set, and lets
 * the clerk edit them in a tabbed dialog. OpiszGrupe describes each numbered group of items to a
 * TdefineIni, and that one description serves every pass: defining items, reading stored text into
 * the variables (CzytajGrupy), writing the variables onto text (TekstZmiennych), and filling or
 * reading the dialog's grids. A save merges key by key: the base taken at load (the stored text
 * plus the text its variables wrote) shows which keys the clerk changed, and those go onto what
 * the database holds at the moment of writing; a key changed on both sides raises
 * EKonfliktParametrow. TopisParametry needs Laduj before exec; OK runs Przyjmij, which moves
 * widgets into the variables, saves and renews the base, while PokazParametry reopens the dialog
 * after a set switch or a copy.
 */
#include "shell/ParametryObliczen.h"

#include "database/ModulBazy.h"
#include "domain/KalendarzCP.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordKadr.h"
#include "domain/Skladniki.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Scalanie.h"
#include "framework/core/Teksty.h"
#include "framework/core/VirIni.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

// Upper bound of every amount box made by Kwota; the first tax-scale row's deduction also uses its
// negative as the lower bound, so a minus sign can be typed there.
constexpr double MaksKwota = 999999;
// INI section of each group, indexed by the group number that OpiszGrupe's cases and the mask bits
// use; group 0, the page of sets, has an empty name. SekcjaGrupy turns an entry into a QString,
// and PolaczZestawy copies whole sections by these names.
const char* const Sekcje[LiczbaGrupParametrow] = {
    "",           "StałePłacowe", "SchematyPłac",     "ProgiPodatkowe", "NominałyWypłat",
    "EdycjaListy", "WydrukListy", "WydrukOszcz",     "WydrukUbogi",    "OdsetkiUstawowe",
    "OdsetkiPodatkowe", "PolaKadrowe", "InneParametry", "SkładnikiSpec"};

// Registers an amount bound to v under key k with caption e, limited to 0..MaksKwota; Procent
// registers a percentage limited to 0..100. Both go through TdefineIni::Okno, so the same call
// defines, reads or writes the value depending on the pass d is in.
void Kwota(TdefineIni& d, double& v, const QString& k, const QString& e) { d.Okno(v, k, e, true, 10, 0, MaksKwota); }
void Procent(TdefineIni& d, double& v, const QString& k, const QString& e) { d.Okno(v, k, e, false, 5, 0, 100); }

// Chooses the stored text the variables come from and go to by ZestawZapasowy: WarZapasIni when it
// is set, WartosciIni otherwise.
TparamIni ZestawWUzyciu(const TparametryPlac& p) { return p.ZestawZapasowy ? TparamIni::WarZapasIni : TparamIni::WartosciIni; }

// Mask 0 stands for WszystkieGrupyParametrow; otherwise bit g selects group g. Example: mask 8 (1
// << 3) selects only group 3, the tax thresholds, so WMasce(8, 1) is false.
bool WMasce(int maska, int g) { return (maska == 0 ? WszystkieGrupyParametrow : maska) & (1 << g); }

// The years "Stałe płacowe" shows, newest first: every year the firm typed a
// value for or the text holds, this year and the next.
QList<int> LataStalych(const TparametryPlac& p, const QString& tekst)
{
    // std::greater gives descending order, so the newest year comes first; the set also drops a
    // year named twice.
    std::set<int, std::greater<>> lata;
    for (const auto& [rok, w] : p.StaleRoczne)
        lata.insert(rok);
    // With DzisRok unknown (0 or less), only stored years appear; otherwise the current and the
    // next year are listed even with nothing typed, so next year's amounts can be entered in
    // advance.
    const int dzis = ProcesProgramu().DzisRok;
    if (dzis > 0) {
        lata.insert(dzis);
        lata.insert(dzis + 1);
    }
    // The stored text is scanned as well: a year named there may have no entry in StaleRoczne (for
    // instance when its values read as 0), yet its keys still need a block so the page and the
    // writing cover them.
    if (!tekst.isEmpty()) {
        TvirIni ini(zTekstuIni, tekst);
        QStringList klucze;
        ini.ReadSection(SekcjaGrupy(1), klucze);
        for (const QString& k : klucze) {
            bool ok = false;
            // A key counts only when it is longer than four characters, its first four parse as a
            // year above 1990, and its rest is a constant's key. "2027MiniWynagr" gives 2027 when
            // "MiniWynagr" is a KluczStalej; "PrgRyczalt" fails toInt and is skipped.
            const int rok = k.size() > 4 ? k.left(4).toInt(&ok) : 0;
            if (ok && rok > 1990)
                for (TstalaRoku s : WszystkieStaleRoku)
                    if (k.mid(4) == KluczStalej(s))
                        lata.insert(rok);
        }
    }
    // Copied from the set, keeping its descending order.
    return QList<int>(lata.begin(), lata.end());
}

// What a box of "Stałe płacowe" adds to its caption about where the value
// its year takes comes from.
QString ZrodloStalej(const TstalaZrodlo& z, TstalaRoku s, int rok)
{
    // Not known for the year: the caption names the year whose value is taken instead (z.rok).
    if (!z.znana)
        return QStringLiteral("   [ brak wartości na rok %1 – obowiązuje wartość z roku %2 ]").arg(rok).arg(z.rok);
    // A value derived from the year's typed forecast: SredWyn30k is 30 times it, and every other
    // constant 60 % of it, as the two captions say.
    if (z.zPrognozy)
        return (s == TstalaRoku::SredWyn30k ? QStringLiteral("   [ 30-krotność prognozy wpisanej na rok %1 ]")
                                            : QStringLiteral("   [ 60 % prognozy wpisanej na rok %1 ]"))
            .arg(rok);
    // The year's own value or the law's row for that year needs no note.
    return {};
}

// Whether a value typed for the year is its law's row, which the year takes
// with its box empty; a share of the forecast (the 30-fold limit, the 60 %)
// beside a forecast typed for the year is the firm's, as the box empty would
// take that share of the typed forecast.
bool WartoscUstawyRoku(const TstaleRoczne& stale, TstalaRoku s, int rok, double v)
{
    // A year outside the law's series has no row to match, so any value typed for it is the firm's
    // own.
    if (!UstawaMaRok(SzeregStalej(s), rok))
        return false;
    // Works on a copy with the firm's entry for that year cleared, so the lookup gives what the
    // year would take with its box empty, and the caller's table is not touched.
    TstaleRoczne bezWpisu = stale;
    UstawWlasnaStala(bezWpisu, s, rok, 0);
    const TstalaZrodlo z = StalaRoku(bezWpisu, s, rok);
    // The value counts as the law's only when that fallback is not itself a firm's value (an
    // earlier year's own entry carried forward) and it equals v within RowneDo0005. Example: the
    // law gives 4666.00 for the year and the clerk types 4666.00, so the year stores 0 and keeps
    // taking the law's row.
    return !z.wlasna && RowneDo0005(v, z.wartosc);
}

// The law's amounts that move by year, a block per year. In the stored text
// a year holds only what the firm typed (0: nothing, the law's row or an
// earlier year's value serves). On the screen each box shows what the year
// takes, and a box left at that value stores nothing; its caption names the
// year a value comes from when the year has none of its own.
void GrupaStalychRocznych(TdefineIni& d, TparametryPlac& p, const QString& tekst, bool naEkranie)
{
    // The years come from the variables and, for years only the stored text names, from tekst, so
    // every pass over the same text lists the same years and defines the same keys.
    const QList<int> lata = LataStalych(p, tekst);
    // Holds, per year, the values bound to the boxes, so after a reading pass the typed values can
    // be applied to StaleRoczne together once all years are read.
    std::map<int, TstaleRoku> wpisane;
    for (const int rok : lata) {
        const QString r = QString::number(rok);
        // The header is keyed by the year number, so each year is its own block in the grid.
        d.Nagl(r, QStringLiteral("RÓŻNE  WYNAGRODZENIA  na rok:  ") + r);
        TstaleRoku& w = wpisane[rok];
        for (TstalaRoku s : WszystkieStaleRoku) {
            double& v = w[static_cast<size_t>(s)];
            QString opis = NazwaStalej(s);
            // On the screen a box starts at what the year takes (its own value, the law's row, a
            // forecast share or an earlier year's value), and its caption tells the source. For
            // stored text the box holds only the firm's own value, 0 when there is none.
            if (naEkranie) {
                const TstalaZrodlo z = StalaRoku(p, s, rok);
                v = z.wartosc;
                opis += ZrodloStalej(z, s, rok);
            } else {
                v = WlasnaStala(p.StaleRoczne, s, rok);
            }
            // The key is the year followed by the constant's key, the form LataStalych looks for
            // when it scans the text.
            Kwota(d, v, KluczStalejRoku(s, rok), opis);
        }
    }
    // Only a reading pass (Xodczyt) brings values back; defining and writing passes end here.
    if (!d.Xodczyt())
        return;
    // Reading from stored text: the table is rebuilt from the keys alone, and a 0 leaves that year
    // with nothing of its own.
    if (!naEkranie) {
        p.StaleRoczne.clear();
        for (const auto& [rok, w] : wpisane)
            for (TstalaRoku s : WszystkieStaleRoku)
                UstawWlasnaStala(p.StaleRoczne, s, rok, w[static_cast<size_t>(s)]);
        return;
    }
    // A box left as it was shown keeps what the year had; a changed one is
    // the year's own, unless it is the law's row of that year (or cleared).
    const TstaleRoczne przed = p.StaleRoczne;
    for (const auto& [rok, w] : wpisane)
        for (TstalaRoku s : WszystkieStaleRoku) {
            const double v = w[static_cast<size_t>(s)];
            const TstalaZrodlo pokazana = StalaRoku(przed, s, rok);
            // A box left unchanged stores nothing, so carried or forecast values shown on the page
            // do not become the firm's own.
            if (RowneDo0005(v, pokazana.wartosc))
                continue;
            // Checked against the table as already edited for earlier years, so the law test sees
            // what the year would now inherit; a value equal to the law's row is stored as 0
            // rather than as the firm's.
            const bool ustawy = WartoscUstawyRoku(p.StaleRoczne, s, rok, v);
            UstawWlasnaStala(p.StaleRoczne, s, rok, ustawy ? 0.0 : v);
        }
}

void GrupaProgow(TdefineIni& d, TparametryPlac& p, const QString& tekst, bool naEkranie)
{
    // The flat-rate taxes share the section with the yearly scales, under header "1".
    d.Nagl(QStringLiteral("1"), QStringLiteral("Podatki zryczałtowane"));
    Procent(d, p.ProcUmowy, QStringLiteral("ProcUmowy"), QStringLiteral("Podatek od drobnych umów zleceń, o dzieło i innych [ % ]"));
    Procent(d, p.ProcDywid, QStringLiteral("ProcDywid"),
            QStringLiteral("( * )  Podatek od dywidend i udziałów w zyskach osób prawnych [ % ]"));
    Procent(d, p.ProcNrezy, QStringLiteral("ProcNrezy"), QStringLiteral("Podatek od należności nie rezydentów (wartość typowa) [ % ]"));
    // The years come from the table, the calendar's range and the stored text's keys, newest
    // first.
    const QList<int> lata = LataProgow(p, tekst);
    for (int i = 0; i < lata.size(); ++i) {
        const int rok = lata[i];
        const QString r = QString::number(rok);
        auto it = p.ProgiPodatku.find(rok);
        // A copy: the boxes edit it, and the table changes only on an accepted reading below.
        TprogiRoku wiersze = it != p.ProgiPodatku.end() ? it->second : TprogiRoku{};
        // On the screen a year without rows shows those it is taxed by, the
        // latest earlier year's, and keeps them only when they are changed.
        TprogiRoku przeniesione;
        // Only the first, newest year's header carries the asterisk.
        QString naglowek = (i == 0 ? QStringLiteral("( * )  ") : QString()) + QStringLiteral("Progi podatku od wynagrodzeń na rok:  ") + r;
        // On the screen only, a year with no rows borrows the rows of RokProgowDla's year, both to
        // show them and as the reference for spotting changes; a stored-text pass keeps the year
        // empty, so przeniesione stays empty there.
        if (const int z = naEkranie && wiersze.empty() ? RokProgowDla(p, rok) : 0; z > 0) {
            przeniesione = wiersze = p.ProgiPodatku.at(z);
            naglowek += QStringLiteral("   [ brak progów na rok %1 – obowiązują progi roku %2 ]").arg(rok).arg(z);
        }
        d.Nagl(r, naglowek);
        // A year without rows gets the two rows of today's scale to fill in.
        if (wiersze.size() != 1)
            wiersze.resize(2);
        // Example of the sizing above: an empty year gets two blank rows, and a year with one row
        // keeps its single row.
        for (size_t k = 0; k < wiersze.size(); ++k) {
            const int n = static_cast<int>(k) + 1;
            TprogPodatku& w = wiersze[k];
            // Row n writes keys built by KluczProguGranica, KluczProguPodatek and KluczProguKwota
            // for this year, numbered from 1.
            Kwota(d, w.Granica, KluczProguGranica(rok, n),
                  QStringLiteral("( %1 )  Przychód stanowiący wartość progową dla podatku [ zł ]").arg(n));
            Procent(d, w.Procent, KluczProguPodatek(rok, n), QStringLiteral("Podatek od przychodu powyżej progu [ % ]"));
            // The first row's amount ranges over -MaksKwota..MaksKwota so a negative deduction can
            // be typed; later rows' amounts stay within 0..MaksKwota.
            if (n == 1)
                d.Okno(w.Kwota, KluczProguKwota(rok, n), QStringLiteral("Kwota odejmowana od podatku (ze znakiem \"minus\") [ zł ]"),
                       true, 10, -MaksKwota, MaksKwota);
            else
                Kwota(d, w.Kwota, KluczProguKwota(rok, n), QStringLiteral("Plus dodatkowo kwota [ zł ]"));
        }
        // Defining and writing passes need nothing more for this year.
        if (!d.Xodczyt())
            continue;
        // A year left wholly empty keeps what the table held.
        const bool puste = std::all_of(wiersze.begin(), wiersze.end(), [](const TprogPodatku& w) { return w == TprogPodatku{}; });
        if (!puste) {
            // Trailing blank rows are dropped, but one row is always kept: {row A, blank} becomes
            // {row A}.
            while (wiersze.size() > 1 && wiersze.back() == TprogPodatku{})
                wiersze.pop_back();
            // A borrowed scale read back unchanged is not copied into the year, so the year keeps
            // following the earlier year's rows; any difference makes them the year's own. In a
            // stored-text pass przeniesione is empty, so every non-empty year is stored.
            if (wiersze != przeniesione)
                p.ProgiPodatku[rok] = wiersze;
        }
    }
}

void GrupaSchematow(TdefineIni& d, TparametryPlac& p)
{
    // Schemes are indexed from 1; schemes 1 to 3 share one list of items, while 4 and 5 have short
    // fixed lists.
    TschematyPlacowe& s = p.SchematyPlacowe;
    for (int n = 1; n <= 3; ++n) {
        TschematPlacowy& c = s[n];
        const QString nr = QString::number(n);
        d.Nagl(nr, TytulSchematuPlac(n));
        // Builds a scheme key from a fixed stem and the scheme number through KluczSchematu, e.g.
        // the stem "SklaRentZa" with n equal to 2.
        auto k = [&](const char* klucz) { return KluczSchematu(QString::fromLatin1(klucz), n); };
        Procent(d, c.spSklaEmerZa, k("SklaEmeryt"), QStringLiteral("Składka emerytalna  płatnika / osoby (połowa sumy  płatnik + osoba) [ % ]"));
        Procent(d, c.spSklaRentZa, k("SklaRentZa"), QStringLiteral("Składka rentowa płatnika [ % ]"));
        Procent(d, c.spSklaRentOs, k("SklaRentOs"), QStringLiteral("Składka rentowa osoby [ % ]"));
        Procent(d, c.spSklaChorob, k("SklaChorob"), QStringLiteral("Składka ubezpieczenia chorobowego osoby [ % ]"));
        // A yes/no item rather than a rate; its caption says the rate comes from the firm's
        // parameters.
        d.Pick(c.spJestWypadk, k("SklaWypadk"), QStringLiteral("Jest ubezpiecz. wypadkowe - pobierz stopę z parametrów firmy         \""));
        Procent(d, c.spSklaZdrowo, k("SklaZdrowo"), QStringLiteral("Składka ubezpieczenia zdrowotnego osoby  [ % ]"));
        Procent(d, c.spFunduPracy, k("FunduPracy"), QStringLiteral("Składka na Fundusz Pracy  [ % ]"));
        Procent(d, c.spFunduGwaSw, k("FunduGwaSw"), QStringLiteral("Składka na Fund.Gwar.Świadcz  [ % ]"));
        Procent(d, c.spFunduEmPom, k("FunduEmPom"), QStringLiteral("Składka na Fund.Emerytur Pomostowych  [ % ]"));
        Procent(d, c.spProcPPKzak, k("PPKprocZak"), QStringLiteral("PPK składka podstawowa firmy  [ % ]"));
        Procent(d, c.spProcPPKoso, k("PPKprocOso"), QStringLiteral("PPK składka podstawowa osoby  [ % ]"));
        Procent(d, c.spDodaPPKzak, k("PPKdodaZak"), QStringLiteral("PPK składka dodatkowa firmy  [ % ]"));
        Procent(d, c.spDodaPPKoso, k("PPKdodaOso"), QStringLiteral("PPK składka dodatkowa osoby  [ % ]"));
        Procent(d, c.spProcKuzysk, k("ProcKuzysk"), QStringLiteral("Procent kosztów uzyskania  [ % ]"));
        Kwota(d, c.spKosztUzysk, k("KosztUzysk"), QStringLiteral("Koszty uzyskania kwotowo  [  zł ]"));
        Procent(d, c.spPrcPodatku, k("PrcPodatku"), QStringLiteral("Zaliczka podatku  [ % ]"));
        Kwota(d, c.spOdliPodatk, k("OdliPodatk"), QStringLiteral("Odliczenia od podatku  [  zł ]"));
    }
    // Schemes 4 and 5 use literal keys ending in their number instead of KluczSchematu.
    d.Nagl(QStringLiteral("4"), QStringLiteral("4. Ubezpieczenie osób na urlopie wychowawczym  (podstawa patrz stałe płacowe)"));
    Procent(d, s[4].spSklaEmerZa, QStringLiteral("SklaEmeryt4"), QStringLiteral("Pełna składka emerytalna  (refundowana przez budżet)  [ % ]"));
    Procent(d, s[4].spSklaRentZa, QStringLiteral("SklaRentow4"), QStringLiteral("Pełna składka rentowa  (refundowana przez budżet)  [ % ]"));
    Procent(d, s[4].spSklaZdrowo, QStringLiteral("SklaZdrowo4"), QStringLiteral("Ubezpieczenie zdrowotne (refundowana przez budżet) [ % ]"));
    d.Nagl(QStringLiteral("5"), QStringLiteral("5. Ubezpieczenie osób na zasiłku macierzyńskim"));
    Procent(d, s[5].spSklaEmerZa, QStringLiteral("SklaEmeryt5"), QStringLiteral("Pełna składka emerytalna  (refundowana przez budżet)  [ % ]"));
    Procent(d, s[5].spSklaRentZa, QStringLiteral("SklaRentow5"), QStringLiteral("Pełna składka rentowa  (refundowana przez budżet)  [ % ]"));
    Procent(d, s[5].spPrcPodatku, QStringLiteral("PrcPodatku5"), QStringLiteral("Zaliczka podatku  [ % ]"));
    Kwota(d, s[5].spOdliPodatk, QStringLiteral("OdliPodatk5"), QStringLiteral("Odliczenia od podatku  [  zł ]"));
}

void GrupaOdsetek(TdefineIni& d, TstopyOdsetek& t)
{
    // Before a defining or writing pass, SortujStopy orders the rates so that keys Data1..Data20
    // follow that order; after a reading pass they are sorted again, since the stored or typed
    // order may differ.
    if (!d.Xodczyt())
        SortujStopy(t);
    // A fixed 20 rows, with row k bound to element k-1; rows not in use carry date 0, which
    // DopiszStope relies on.
    for (int k = 1; k <= 20; ++k) {
        TstopaOdsetek& s = t[static_cast<size_t>(k - 1)];
        d.OknoDat(s.Data, QStringLiteral("Data%1").arg(k), QStringLiteral("Ustawowa data zmiany stopy odsetkowej"), 0, 0);
        // The rate is limited to 0..1000 percent, the same upper bound that DopiszStope and the
        // dialog's rate box use.
        d.Okno(s.Proc, QStringLiteral("proc%1").arg(k), QStringLiteral("[ % ] odsetek"), false, 5, 0, 1000);
    }
    if (d.Xodczyt())
        SortujStopy(t);
}

// Options of one print layout; OpiszGrupe picks the layout by the group number 6, 7 or 8.
void GrupaWydruku(TdefineIni& d, TopcjeWydrukuListy& o)
{
    // UkladLis is the layout text that the dialog's print-option hooks load and return.
    d.Okno(o.UkladLis, QStringLiteral("UkladLis"), QStringLiteral("Układ opcji"), 0, QString());
    d.Pick(o.PiszDate, QStringLiteral("PiszDate"), QStringLiteral("Data wydruku"));
    d.Okno(o.NumFontu, QStringLiteral("NumFontu"), QStringLiteral("Czcionka"), 3, 0, 999);
    d.Okno(o.LewyMarg, QStringLiteral("LewyMarg"), QStringLiteral("Lewy margines"), 4, 0, 9999);
    d.Pick(o.StalyPas, QStringLiteral("StalyPas"), QStringLiteral("Stały pasek"));
    d.Okno(o.Wysokosc, QStringLiteral("Wysokosc"), QStringLiteral("Wysokość"), 4, 0, 9999);
    d.Okno(o.Nstempla, QStringLiteral("Nstempla"), QStringLiteral("Stempel"), 4, 0, 9999);
}

} // namespace

QString SekcjaGrupy(int grupa)
{
    // Any group outside 0..LiczbaGrupParametrow-1 gets an empty name.
    return grupa >= 0 && grupa < LiczbaGrupParametrow ? QString::fromUtf8(Sekcje[grupa]) : QString();
}

QList<int> LataProgow(const TparametryPlac& p, const QString& tekstZestawu)
{
    // Newest first; every year with stored rows is listed.
    std::set<int, std::greater<>> lata;
    for (const auto& [rok, w] : p.ProgiPodatku)
        lata.insert(rok);
    int pierwszy = 0, ostatni = 0;
    // The calendar's last year, raised to the current year when that is later, is the newest year
    // a block must reach.
    ZakresLatKalendarza(pierwszy, ostatni);
    ostatni = std::max(ostatni, ProcesProgramu().DzisRok);
    // Years after the newest stored one, up to that last year, are added so each has a block to
    // fill in. Example: rows for 2024, a calendar ending in 2025 and a current year of 2026 give
    // 2026, 2025 and 2024. An empty table adds no year this way.
    const int najnowszy = lata.empty() ? ostatni : *lata.begin();
    for (int r = najnowszy + 1; r <= ostatni; ++r)
        lata.insert(r);
    if (!tekstZestawu.isEmpty()) {
        TvirIni ini(zTekstuIni, tekstZestawu);
        QStringList klucze;
        ini.ReadSection(SekcjaGrupy(3), klucze);
        for (const QString& k : klucze) {
            // A threshold key has "Granica_" right after its four-digit year, so only a match at
            // position 4 counts; a year named only in the text still gets its block.
            const int i = k.indexOf(QLatin1String("Granica_"));
            bool ok = false;
            const int rok = i == 4 ? k.left(4).toInt(&ok) : 0;
            if (ok && rok > 1990)
                lata.insert(rok);
        }
    }
    return QList<int>(lata.begin(), lata.end());
}

bool DopiszStope(TstopyOdsetek& t, TDataSeryjna data, double proc)
{
    // A missing date, or a rate of 0 or less or above 1000, is rejected with a message and false,
    // leaving the table as it was.
    if (data <= 0 || proc <= 0 || proc > 1000) {
        Komunikat(QStringLiteral("XNiepoprawna wartość daty lub odsetek !"));
        return false;
    }
    // Sorted first; the count below assumes the dated rows come first, so n ends at the first row
    // with date 0.
    SortujStopy(t);
    size_t n = 0;
    while (n < t.size() && t[n].Data != 0)
        ++n;
    // Only appending is allowed: the new date must be later than the last dated row, which keeps
    // the table ascending.
    if (n > 0 && data <= t[n - 1].Data) {
        Komunikat(QStringLiteral("XData musi być \"większa\" od ostatniej daty w tabeli !"));
        return false;
    }
    // When the table is full, the oldest row is dropped by shifting rows 1..end one place down,
    // and the new rate takes the last slot. Example with 20 rows: row 0 is lost, rows 1..19 become
    // 0..18, and the new rate goes to 19.
    if (n == t.size()) {
        std::move(t.begin() + 1, t.end(), t.begin());
        n = t.size() - 1;
    }
    t[n] = {data, proc};
    return true;
}

void OpiszGrupe(int grupa, TdefineIni& d, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, const QString& tekstZestawu,
                bool naEkranie)
{
    // The section must be set before any item is described, so every item below lands in the
    // group's section.
    d.setXsekcja(SekcjaGrupy(grupa));
    // The cases follow the group numbers of Sekcje and the mask bits; group 0 and unknown numbers
    // describe nothing.
    switch (grupa) {
    case 1:
        d.Nagl(QStringLiteral("1"), QStringLiteral("UMOWY OPODATKOWANE RYCZAŁTEM"));
        Kwota(d, p.PrgRyczalt, QStringLiteral("PrgRyczalt"),
              QStringLiteral("Maksymalny przychód z osobistej działalności do opodatkowania ryczałtem"));
        d.Nagl(QStringLiteral("2"), QStringLiteral("MIESIĘCZNE KOSZTY UZYSKANIA"));
        Kwota(d, p.KosztUzys1, QStringLiteral("KosztUzys1"), QStringLiteral("Koszty standardowe"));
        Kwota(d, p.KosztUzys2, QStringLiteral("KosztUzys2"), QStringLiteral("Koszty podwyższone"));
        d.Nagl(QStringLiteral("3"), QStringLiteral("( * )  MIESIĘCZNE  ODLICZENIA  podstawowe  BEZ  WARIANTÓW"));
        Kwota(d, p.Odliczenia, QStringLiteral("Odliczenia"), QStringLiteral("Podstawowa kwota odliczeń miesięcznych"));
        d.Nagl(QStringLiteral("4"), QStringLiteral("RÓŻNE  WYNAGRODZENIA"));
        Procent(d, p.PrcTermPit, QStringLiteral("PrcTermPit"),
                QStringLiteral("( * )  Wynagrodz. płatnika za terminową wpłatę podatku PIT tylko do 12.2023 [ % ]"));
        d.Nagl(QStringLiteral("5"), QStringLiteral("RÓŻNE WARTOŚCI"));
        Kwota(d, p.ZasPomocSp, QStringLiteral("ZasPomocSp"),
              QStringLiteral("( * )  Podstawa ubezpiecz. zdrowotnego na urlopach wychowawczych"));
        // The yearly amounts follow the fixed items in the same section.
        GrupaStalychRocznych(d, p, tekstZestawu, naEkranie);
        break;
    case 2: GrupaSchematow(d, p); break;
    case 3: GrupaProgow(d, p, tekstZestawu, naEkranie); break;
    case 4:
        d.Okno(p.NominalyWyplat, QStringLiteral("nominały"), QStringLiteral("Nominały wypłat"), 15, QString());
        break;
    case 5: {
        // Edited through a TDataSeryjna copy because RokMscListRO is an int; the copy goes back
        // only in a reading pass.
        TDataSeryjna ro = p.RokMscListRO;
        // Written with the value "2" and read into a local that is then dropped, matching the
        // disabled combo that shows format 2.
        QString format = QStringLiteral("2");
        d.OknoDat(ro, QStringLiteral("RokMscListRO"), QStringLiteral("Ochrona list przed zapisem"), 0, 0);
        d.Okno(format, QStringLiteral("FormatWyplat"), QStringLiteral("Format wypłat"), 1, QString());
        // The third argument of cBox matches the objectName the edit-list page gives its checkbox.
        d.cBox(p.KCHdoPodatku, QStringLiteral("KCHdoPodatku"), QStringLiteral("CheckOgrKch"));
        d.cBox(p.DublowanOsob, QStringLiteral("DublowanOsób"), QStringLiteral("CheckDubluj"));
        if (d.Xodczyt())
            p.RokMscListRO = static_cast<int>(ro);
        break;
    }
    case 6:
    case 7:
    // Groups 6, 7 and 8 map to OpcjeWydrukuList entries 0, 1 and 2.
    case 8: GrupaWydruku(d, p.OpcjeWydrukuList[static_cast<size_t>(grupa - 6)]); break;
    case 9: GrupaOdsetek(d, odsetki.Ustawowe); break;
    case 10: GrupaOdsetek(d, odsetki.Podatkowe); break;
    case 11:
        // Each title is trimmed when read back, so surrounding spaces are not kept.
        for (int k = 1; k <= TwlasnePolaKadr::ileWpk; ++k) {
            QString t = p.WlasnePola.TytulNowy(k);
            d.Okno(t, TwlasnePolaKadr::KluczWzor(k), TwlasnePolaKadr::TytulWzor(k), 20, QString());
            if (d.Xodczyt())
                p.WlasnePola.TytulNowy(k, t.trimmed());
        }
        break;
    case 12:
        d.cBox(p.OpcjeAdresu.BezUliNapraw, QStringLiteral("BezUliNapraw"), QStringLiteral("cbBezUliNapraw"));
        d.cBox(p.OpcjeAdresu.BezUliPoczta, QStringLiteral("BezUliPoczta"), QStringLiteral("cbBezUliPoczta"));
        break;
    case 13:
        // Each special component's user symbol is keyed by DajKluczIniSKspec; its caption adds the
        // system symbol for reference, and the typed symbol is trimmed on reading.
        for (int i = 0; i < LiczbaSKspec; ++i) {
            const auto s = static_cast<TskladSpec>(i);
            QString symbol = DajSymbolUzytkSKspec(katalog, s);
            d.Okno(symbol, DajKluczIniSKspec(katalog, s),
                   DajKomentSKspec(katalog, s) + QStringLiteral("        symbol = ") + DajSymbolSysSKspec(katalog, s), 5, QString());
            if (d.Xodczyt())
                UstawSymbolUzytkSKspec(katalog, s, symbol.trimmed());
        }
        break;
    default: break;
    }
    // After a reading pass of group 1 or 2, PoZaladowaniuParametrowPlac runs on the variables;
    // reading other groups does not call it.
    if (d.Xodczyt() && (grupa == 1 || grupa == 2))
        PoZaladowaniuParametrowPlac(p);
}

namespace {

// The groups' names in a message.
const char* const NazwyGrup[LiczbaGrupParametrow] = {
    "Zestaw parametrów", "Stałe płacowe", "Schematy wypłat", "Progi podatku", "Nominały wypłat", "Edycja listy",
    "Wydruk listy (standardowy)", "Wydruk listy (oszczędny)", "Wydruk listy (pasek)", "Odsetki ustawowe",
    "Odsetki podatkowe", "Nazwy pól kadr", "Inne parametry", "Składniki specjalne"};

// A number outside its item's bounds is not used: it reads as a missing key would.
bool PozaZakresem(const TopisIni& o, double v)
{
    // Only numeric kinds with a real range can be out of bounds; text, dates, flags, and any range
    // whose max is not above its min never are.
    if ((o.jakiePole != rWI_Int && o.jakiePole != rWI_Flo && o.jakiePole != rWI_Zlo) || o.wartMaxim <= o.wartMinim)
        return false;
    // A 0.005 margin accepts values that display as the bound: 100.004 for a 0..100 percent is in
    // range, 100.01 is out. NaN and infinities are out.
    return !std::isfinite(v) || v < o.wartMinim - 0.005 || v > o.wartMaxim + 0.005;
}

// An amount that rounds to 0,00 is none, as its box shows it: it reads as a
// missing key would, and a year's amount then takes what the year would
// without it.
bool ZaokraglaDoZera(const TopisIni& o, double v)
{
    // Example: 0.004 as an amount rounds to 0.00 and counts; 0 itself, or a percentage of 0.004,
    // does not.
    return o.jakiePole == rWI_Zlo && v != 0 && std::isfinite(v) && ZaokraglijDo2(v) == 0;
}

// Integers keep their value in IntParam; other kinds keep it in FloParam.
double LiczbaOpisu(const TopisIni& o) { return o.jakiePole == rWI_Int ? o.IntParam : o.FloParam; }

// A year's own amount ("2027MiniWynagr"): 0 means none typed, so it is not stored.
bool ZeroToBrak(int grupa, const QString& klucz)
{
    bool rok = false;
    // Only group 1 keys longer than four characters whose first four parse as a number qualify;
    // the comma expression runs toInt first, then tests its ok flag.
    if (grupa != 1 || klucz.size() <= 4 || (klucz.left(4).toInt(&rok), !rok))
        return false;
    // The rest of the key must be one of the yearly constants' keys, as in "2027MiniWynagr"; a
    // numeric prefix with any other tail gives false.
    for (TstalaRoku s : WszystkieStaleRoku)
        if (klucz.mid(4) == KluczStalej(s))
            return true;
    return false;
}

void CzytajGrupy(const QString& tekst, int maska, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog)
{
    // Built with false on the stored text; TekstZmiennych builds its service with true, and the
    // same GrupaIO call then writes, whereas here it fills the items from the text.
    TservisIni serwis(zTekstuIni, tekst, false);
    for (int g = 1; g < LiczbaGrupParametrow; ++g) {
        if (!WMasce(maska, g))
            continue;
        // Each group takes two passes: a defining pass lists the items, GrupaIO fills them from
        // the text, and a loading pass copies them into the variables.
        TgrupaIni grupa;
        TdefineIni opis(ci_Definic, {}, false);
        // Given tekst so that yearly groups list every year the text holds; both passes see the
        // same variables and text, so they describe the same items.
        OpiszGrupe(g, opis, p, odsetki, katalog, tekst);
        opis.WydajGrupe(grupa);
        GrupaIO(serwis, grupa);
        // A stored non-number has read as 0 already.
        for (TopisIni& o : grupa)
            if (PozaZakresem(o, LiczbaOpisu(o)) || ZaokraglaDoZera(o, o.FloParam)) {
                // A value the reading does not use (out of range, or an amount rounding to 0,00)
                // becomes 0, the same as a missing key; on the screen NazwijNieuzywane notes such
                // values in their captions.
                o.IntParam = 0;
                o.FloParam = 0;
            }
        // The loading pass over the filled items writes into p, odsetki and katalog.
        TdefineIni wczytaj(ci_Wczytaj, grupa, false);
        OpiszGrupe(g, wczytaj, p, odsetki, katalog, tekst);
    }
}

// A key the groups write, and how a message names it.
struct TkluczParametru {
    // Section the key is written in.
    QString sekcja;
    QString klucz;
    // Kind of the item, which decides how TaSamaWartosc compares two stored forms.
    TrodzajWI rodzaj = rWI_Txt;
    // Readable name for a conflict line: the group's name, the nearest preceding header, then the
    // caption and the key.
    QString nazwa;
};

// The variables of the mask's groups written onto tekst; klucze: every key
// they write (or leave absent), in their order.
QString TekstZmiennych(const QString& tekst, int maska, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                       std::vector<TkluczParametru>* klucze = nullptr)
{
    // Written on top of tekst, so keys outside the described groups stay as they were.
    TservisIni serwis(zTekstuIni, tekst, true);
    for (int g = 1; g < LiczbaGrupParametrow; ++g) {
        if (!WMasce(maska, g))
            continue;
        TgrupaIni grupa;
        // Described over the same tekst as CzytajGrupy's passes, so the keys written match the
        // keys the reading takes.
        TdefineIni opis(ci_DefPisz, {}, false);
        OpiszGrupe(g, opis, p, odsetki, katalog, tekst);
        opis.WydajGrupe(grupa);
        GrupaIO(serwis, grupa);
        QString naglowek;
        for (const TopisIni& o : grupa) {
            // Header items are not stored keys; their text names the keys that follow.
            if (o.jakiePole == rWI_Kom) {
                naglowek = o.naEkranie.simplified();
                continue;
            }
            // A yearly amount left at none is removed rather than written as 0, so the year falls
            // back to the law's row or an earlier year.
            if (ZeroToBrak(g, o.Klucz) && !StalaWpisana(o.FloParam))
                serwis.DeleteKey(o.sekcjaIni, o.Klucz);
            if (!klucze)
                continue;
            QString nazwa = QString::fromUtf8(NazwyGrup[g]);
            if (!naglowek.isEmpty())
                nazwa += QStringLiteral(" – ") + naglowek;
            // Only items without a widget object (obBrak) have a caption worth showing; other
            // items are named by their key alone.
            const QString opisKlucza = o.Obiekt == obBrak ? o.naEkranie.simplified() : QString();
            nazwa += QStringLiteral(" – ") + (opisKlucza.isEmpty() ? o.Klucz : opisKlucza + QStringLiteral("  [") + o.Klucz + u']');
            // Every written key is listed, including one just deleted, since a deletion is also a
            // change ZapiszParametry must carry.
            klucze->push_back({o.sekcjaIni, o.Klucz, o.jakiePole, nazwa});
        }
    }
    return serwis.XtrescIni();
}

std::optional<QString> WartoscKlucza(const TvirIni& ini, const TkluczParametru& k)
{
    // An absent key gives nullopt, which TaSamaWartosc treats like an empty value.
    if (!ini.ValueExists(k.sekcja, k.klucz))
        return std::nullopt;
    return ini.ReadString(k.sekcja, k.klucz, QString());
}

// Whether two stored forms hold the same value as the reader takes them: a
// missing key reads as 0, "NIE" or empty, so does a non-number and an amount
// rounding to 0,00.
bool TaSamaWartosc(const std::optional<QString>& a, const std::optional<QString>& b, TrodzajWI rodzaj)
{
    const QString x = a.value_or(QString()), y = b.value_or(QString());
    switch (rodzaj) {
    // Example: an absent key and "0" match, as both read as 0.
    case rWI_Int: return StrNaInt(x, 0) == StrNaInt(y, 0);
    case rWI_Flo:
    case rWI_Zlo: {
        // For amounts, a value rounding to 0,00 counts as 0, so "0.004" matches an absent key.
        const auto liczba = [rodzaj](const QString& t) {
            const double v = StrNaFlo(t, 0);
            return rodzaj == rWI_Zlo && std::isfinite(v) && ZaokraglijDo2(v) == 0 ? 0.0 : v;
        };
        const double u = liczba(x), w = liczba(y);
        // Finite numbers match within 1e-9; otherwise the texts are compared as written.
        return std::isfinite(u) && std::isfinite(w) ? std::abs(u - w) < 1e-9 : x == y;
    }
    case rWI_Dat: return StrNaDat(x, 0) == StrNaDat(y, 0);
    // A flag is set only by "1", so "NIE", an empty value and an absent key all match.
    case rWI_Log: return (x == QLatin1String("1")) == (y == QLatin1String("1"));
    default: return x == y;
    }
}

QString WartoscWKomunikacie(const std::optional<QString>& v, TrodzajWI rodzaj)
{
    // An absent or empty value is shown as "brak".
    if (!v || v->isEmpty())
        return QStringLiteral("brak");
    const double d = StrNaFlo(*v, std::numeric_limits<double>::quiet_NaN());
    // A numeric amount is formatted with ZloNaStr; other kinds and non-numbers show the stored
    // text.
    return rodzaj == rWI_Zlo && std::isfinite(d) ? ZloNaStr(d, 0, true, true) : *v;
}

// The set the base was taken from, so a save goes to the set the clerk's page came from.
TparamIni ZestawPodstawy(const TpodstawaParametrow& p) { return p.zapasowy ? TparamIni::WarZapasIni : TparamIni::WartosciIni; }

QString CzytajZestaw(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska)
{
    // Returns the stored text it read, which callers keep as the base of a later save.
    const QString tekst = baza.Dok_WydajTT_Param(ZestawWUzyciu(p));
    CzytajGrupy(tekst, maska, p, odsetki, katalog);
    return tekst;
}

} // namespace

void ParametryIO(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska, bool zapis)
{
    // Reading only loads the mask's groups into the variables.
    if (!zapis) {
        CzytajZestaw(baza, p, odsetki, katalog, maska);
        return;
    }
    // Writing puts the variables straight onto what is stored at the moment of writing, without
    // the conflict check that ZapiszParametry makes.
    baza.Dok_ZmienTT_Param(ZestawWUzyciu(p), [&](const QString& teraz) {
        const QString nowy = TekstZmiennych(teraz, maska, p, odsetki, katalog);
        // When the result equals the stored text as TvirIni would rewrite it, the stored text
        // itself is returned, so a write that changes no value keeps the text's layout.
        return nowy == TvirIni(zTekstuIni, teraz).XtrescIni() ? teraz : nowy;
    });
}

QString CzytajParametry(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog)
{
    try {
        // Mask 0, so every group WMasce covers is read.
        return CzytajZestaw(baza, p, odsetki, katalog, 0);
    } catch (const EPrzerwanie&) {
        throw;
    } catch (const EMojeBledy& e) {
        // Any other EMojeBledy is rethrown with a note that the calculation parameters were not
        // loaded and the program must be restarted; exceptions of other types pass untouched.
        throw EMojeBledy(e.Komunikat() + QStringLiteral("\r\n\r\nNIE WCZYTANO WARTOŚCI I PARAMTRÓW OBLICZEŃ !\r\n"
                                                       "Nie można kontynuować pracy - zrestartuj program."));
    }
}

TpodstawaParametrow PodstawaParametrow(const QString& tekst, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                                       int maska)
{
    // p must hold the values read from tekst: wlasny is those variables written onto tekst, the
    // form against which a later save spots the clerk's changes.
    return {maska, p.ZestawZapasowy, tekst, TekstZmiennych(tekst, maska, p, odsetki, katalog)};
}

TpodstawaParametrow CzytajPodstaweParametrow(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                                             int maska)
{
    // Reads the set in use, then takes the base from that same text and from the variables just
    // loaded from it.
    return PodstawaParametrow(CzytajZestaw(baza, p, odsetki, katalog, maska), p, odsetki, katalog, maska);
}

QString ZapiszParametry(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                        const TpodstawaParametrow& podstawa)
{
    // Filled by TekstZmiennych with every key the groups write, in their order.
    std::vector<TkluczParametru> klucze;
    const QString wlasny = TekstZmiennych(podstawa.tekst, podstawa.maska, p, odsetki, katalog, &klucze);
    // Three forms: bazowy is the text at load, przed is the variables' writing of it at load, and
    // po is the variables' writing now. Comparing po with przed rather than with bazowy keeps
    // formatting and unused stored values from counting as changes.
    const TvirIni bazowy(zTekstuIni, podstawa.tekst), przed(zTekstuIni, podstawa.wlasny), po(zTekstuIni, wlasny);
    // The merge runs inside Dok_ZmienTT_Param on the text stored at the moment of writing, which
    // may differ from bazowy when another station has saved in the meantime.
    const QString zapisany = baza.Dok_ZmienTT_Param(ZestawPodstawy(podstawa), [&](const QString& teraz) {
        // The clerk's changes onto what is stored now, key by key in the
        // groups' order: a key stored already keeps its place.
        TvirIni wynik(zTekstuIni, teraz);
        QStringList konflikty;
        std::set<QString> byly;
        for (const TkluczParametru& k : klucze) {
            // Each key is handled once, with section and key compared case-folded.
            if (!byly.insert(QString(k.sekcja + u'\n' + k.klucz).toCaseFolded()).second)
                continue;
            const std::optional<QString> nowa = WartoscKlucza(po, k);
            if (TaSamaWartosc(WartoscKlucza(przed, k), nowa, k.rodzaj))
                continue; // not changed here
            const std::optional<QString> zapisana = WartoscKlucza(wynik, k);
            // A stored value that already equals the new one, for instance the same change saved
            // elsewhere, needs no write and is no conflict.
            if (TaSamaWartosc(zapisana, nowa, k.rodzaj))
                continue;
            // The stored value has also moved away from the base, so both sides changed the key;
            // it is reported and left as stored. Example: base 23, clerk 25, stored now 24 gives a
            // conflict; with 23 stored now, 25 is written.
            if (!TaSamaWartosc(zapisana, WartoscKlucza(bazowy, k), k.rodzaj)) {
                konflikty << LiniaKonfliktu(k.nazwa, WartoscWKomunikacie(zapisana, k.rodzaj),
                                            WartoscWKomunikacie(nowa, k.rodzaj));
                continue;
            }
            // An absent new value deletes the key, so a cleared yearly amount also leaves the
            // stored text.
            if (nowa)
                wynik.WriteString(k.sekcja, k.klucz, *nowa);
            else
                wynik.DeleteKey(k.sekcja, k.klucz);
        }
        const QString tekst = wynik.XtrescIni();
        const QString jakBylo = TvirIni(zTekstuIni, teraz).XtrescIni();
        // The conflict carries the stored text and the merged text (or the stored text when the
        // merge changed nothing), from which the dialog rebuilds its base and pages.
        if (!konflikty.isEmpty())
            throw EKonfliktParametrow(KomunikatKonfliktu(QStringLiteral("zapisano inne wartości parametrów"), konflikty),
                                      teraz, tekst == jakBylo ? teraz : tekst);
        // Returning the stored text itself when the merge adds nothing keeps its layout.
        return tekst == jakBylo ? teraz : tekst;
    });
    // The variables are reread from what was saved, so they hold what the stored text gives, with
    // unused values as 0.
    CzytajGrupy(zapisany, podstawa.maska, p, odsetki, katalog);
    return zapisany;
}

QString PolaczZestawy(const QString& zrodlo, const QString& cel, const QStringList& sekcje, const QList<bool>& zaznaczone)
{
    TvirIni z(zTekstuIni, zrodlo);
    TvirIni c(zTekstuIni, cel);
    TvirIni wynik(zTekstuIni, QString());
    for (int i = 0; i < sekcje.size(); ++i) {
        const QString& s = sekcje[i];
        // A listed section comes from the source when it is ticked or when the target lacks it;
        // otherwise the target's copy stays. A missing index in zaznaczone reads as false.
        // Example: sections A and B with only A ticked, and a target holding B and C: A comes from
        // the source, B and C from the target.
        const bool zeZrodla = zaznaczone.value(i) || !c.SectionExists(s);
        TvirIni& skad = zeZrodla ? z : c;
        // Nothing is written for a section that the chosen side does not have.
        if (!skad.SectionExists(s))
            continue;
        QStringList linie;
        skad.ReadSectionValues(s, linie);
        // The result is built anew, with the listed sections first, in list order.
        wynik.NowaSekcja(s, linie);
    }
    // Sections outside the list (the other parameters) stay as the target had them.
    QStringList wszystkie;
    c.ReadSections(wszystkie);
    for (const QString& s : wszystkie)
        if (!sekcje.contains(s) && s != TvirIni::SekcjaBezNazwy) {
            QStringList linie;
            c.ReadSectionValues(s, linie);
            wynik.NowaSekcja(s, linie);
        }
    return wynik.XtrescIni();
}

// ------------------------------------------------------------------ the dialog

namespace {

// Captions of the 15 denomination checkboxes; NominalyWyplat holds one '0' or '1' per
// denomination, in this order.
const char* const NazwyNominalow[15] = {" 1  gr", " 2  gr", " 5  gr", " 10  gr", " 20  gr", " 50  gr", " 1  zł", " 2  zł",
                                  " 5  zł", " 10  zł", " 20  zł", " 50  zł", " 100  zł", " 200  zł", " 500  zł"};

// A number stored that the reading does not use, as it stands in the text:
// outside its item's bounds, an amount rounding to 0,00, no number at all.
// Its caption says so.
void NazwijNieuzywane(TgrupaIni& grupa, const QString& tekst)
{
    // With no stored text there is nothing to note.
    if (tekst.isEmpty())
        return;
    const TvirIni ini(zTekstuIni, tekst);
    for (TopisIni& o : grupa) {
        // Header items, and keys the text does not hold, get no note.
        if (o.jakiePole == rWI_Kom || !ini.ValueExists(o.sekcjaIni, o.Klucz))
            continue;
        const QString zapisana = ini.ReadString(o.sekcjaIni, o.Klucz, QString());
        const bool liczbowe = o.jakiePole == rWI_Flo || o.jakiePole == rWI_Zlo;
        // Read without a default, a text that is no number stays NaN (an empty one is 0).
        const double v = o.jakiePole == rWI_Int ? StrNaInt(zapisana, 0)
                                                 : StrNaFlo(zapisana, std::numeric_limits<double>::quiet_NaN());
        // Integers read a non-number as 0, so only float and amount items can get the not-a-number
        // note; an amount out of range is shown in money format when it is numeric, and other
        // kinds show the stored text.
        if (liczbowe && std::isnan(v))
            o.naEkranie += QStringLiteral("   [ zapisana wartość %1 nie jest liczbą – nieużywana ]").arg(zapisana);
        else if (PozaZakresem(o, v))
            o.naEkranie += QStringLiteral("   [ zapisana wartość %1 poza zakresem – nieużywana ]")
                               .arg(o.jakiePole == rWI_Zlo && std::isfinite(v) ? ZloNaStr(v, 0, true, true) : zapisana);
        else if (ZaokraglaDoZera(o, v))
            o.naEkranie += QStringLiteral("   [ zapisana wartość %1 zaokrągla się do 0,00 – nieużywana ]").arg(zapisana);
    }
}

// tekst: the stored set the page shows, for the years it holds and the
// numbers not used.
TgrupaIni GrupaZwartosciami(int g, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, const QString& tekst)
{
    // Builds the page's items from the variables as they appear on the screen (naEkranie true),
    // then adds notes about unused values from tekst.
    TgrupaIni grupa;
    TdefineIni d(ci_DefPisz, {}, false);
    OpiszGrupe(g, d, p, odsetki, katalog, tekst, true);
    d.WydajGrupe(grupa);
    NazwijNieuzywane(grupa, tekst);
    return grupa;
}

void GrupaDoZmiennych(int g, const TgrupaIni& grupa, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                      const QString& tekst)
{
    // A loading pass over the grid's items, described with the same tekst and screen flag as
    // GrupaZwartosciami so that the two item lists match.
    TdefineIni d(ci_Wczytaj, grupa, false);
    OpiszGrupe(g, d, p, odsetki, katalog, tekst, true);
}

// The captions are long: their column takes what the longest needs.
void SzerokoscOpisow(TiniGrid* siatka, const TgrupaIni& grupa)
{
    int w = 0;
    for (const TopisIni& o : grupa)
        w = std::max(w, siatka->fontMetrics().horizontalAdvance(o.naEkranie));
    siatka->setColumnWidth(0, w + 24);
}

// Help text shown over the constants' grid through its help label.
const QString PlakatStalych = QStringLiteral("@H@*Podstawowe odliczenia miesięczne to odliczenia roczne podzielone przez 12");
// Help text for the tax-threshold page, shown the same way.
const QString PlakatProgow =
    QStringLiteral("@TPodatki zryczałtowane|Począwszy od 2024 niektóre warianty obsługi podatku oznaczonego gwiazdką "
                   "zamiast w gestii płatnika leżą teraz w gestii podatnika.||"
                   "@HWartości progów podatkowych nie są sprawdzane - wpisz je zgodnie z przepisami na dany rok.");

TInfoLabel* EtykietaPomocy(const QString& tekst, QWidget* rodzic, std::function<void(TInfoLabel*)> klik)
{
    // An info label in style H that runs klik when clicked; its parent owns it.
    auto* l = new TInfoLabel(tekst, rodzic);
    l->setXstylInfo(TrekordInfoFont::styl_H_normal);
    l->XnaKlik = std::move(klik);
    return l;
}

// A page of the dialog: it asks for the room of its whole content, but may be
// given less, and then scrolls, so the dialog fits a 1366 x 768 screen.
class TprzewijanaStrona : public QScrollArea {
public:
    // The content resizes with the page, and horizontal scrolling is off, so only the height can
    // be cut short.
    explicit TprzewijanaStrona(QWidget* rodzic) : QScrollArea(rodzic)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Asks for the content's full size plus the width of the vertical scroll bar.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        // Room for the scroll bar, so a page cut short does not also lose its right edge.
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        // The minimum keeps the full content width but at most 200 pixels of height, so a long
        // page can shrink and scroll.
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                std::min(widget()->minimumSizeHint().height(), 200)};
    }
};

// The dialog opens at the size of its filled pages, within the screen's free
// area less the title bar (Qt's own first size stops at two thirds of the
// screen, which leaves the longer pages scrolling), and never beyond the
// smallest screen the program is made for, 1366 x 768, on a larger one.
void RozmiarDoTresci(QDialog* okno)
{
    // Polishing and activating the layout first make sizeHint reflect the built pages.
    okno->ensurePolished();
    if (QLayout* l = okno->layout())
        l->activate();
    // Without a screen, a 1024 x 768 area is assumed.
    const QRect ekran = okno->screen() ? okno->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int belka = okno->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, okno);
    // Example: a free area of 1920 x 1040 and a 30-pixel title bar bound the size to 1366 x 738,
    // so a dialog asking for 1500 x 900 opens at 1366 x 738, while one asking for 900 x 600 opens
    // at its own size.
    okno->resize(okno->sizeHint().boundedTo(ekran.size().boundedTo(QSize(1366, 768)) - QSize(0, belka)));
}

void UstawEtykieteZestawu(QLabel* l, const TparametryPlac& p)
{
    // ZAPASOWY is shown in bold red, PODSTAWOWY in plain bold.
    l->setText(p.ZestawZapasowy ? QStringLiteral("ZAPASOWY") : QStringLiteral("PODSTAWOWY"));
    l->setStyleSheet(p.ZestawZapasowy ? QStringLiteral("color: #c00000; font-weight: bold") : QStringLiteral("font-weight: bold"));
}

} // namespace

QWidget* TopisParametry::Strona(const QString& tytul, int grupa)
{
    // Each tab is a scroll page holding a plain widget, and that inner widget is returned for the
    // caller's layout.
    auto* strona = new TprzewijanaStrona(Strony);
    auto* w = new QWidget(strona);
    strona->setWidget(w);
    Strony->addTab(strona, tytul);
    // The scroll page, not the inner widget, is recorded for the group, because PokazStronyMaski
    // compares entries with the tab widgets.
    if (grupa >= 0)
        StronaGrupy[static_cast<size_t>(grupa)] = strona;
    return w;
}

// The scroll page of the last tab added, used to give further groups the same page.
QWidget* TopisParametry::OstatniaStrona() const { return Strony->widget(Strony->count() - 1); }

TopisParametry::TopisParametry(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& parametry, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                               int maska, const QString& tytul, const Tuzytkownik& uzytkownik)
    : QDialog(wlasciciel), Fbaza(baza), Fmaska(maska), Fparametry(parametry), Fodsetki(odsetki), Fkatalog(katalog)
{
    setObjectName(QStringLiteral("OpisParametry"));
    setWindowTitle(tytul.isEmpty() ? QStringLiteral("Opcje i parametry ogólne") : tytul);
    // Help topic 3330 is tied to the dialog.
    UstawTematPomocy(this, 3330);
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    // Every tab in sight: the bar's whole width counts in the dialog's size.
    Strony->setUsesScrollButtons(false);
    uklad->addWidget(Strony);

    // Tabs are added in this order, and group pages are recorded as they are made, which
    // PokazStronyMaski relies on afterwards.
    StronaZestawow();
    // Only the constants and thresholds pages keep their help labels as members.
    InfoStale = StronaSiatki(QStringLiteral("Stałe płacowe"), 1, PlakatStalych);
    StronaSiatki(QStringLiteral("Schematy wypłat"), 2, QString());
    InfoProgi = StronaSiatki(QStringLiteral("Progi podatku"), 3, PlakatProgow);
    StronaNominalow();
    StronaEdycjiListy();
    StronaWydrukuListy();
    StronaOdsetek();
    StronaSiatki(QStringLiteral("Nazwy pól kadr"), 11, QString());
    StronaInnychParametrow();
    StronaSiatki(QStringLiteral("Składniki specjalne"), 13, QString());

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    OK = new QPushButton(QStringLiteral("OK"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    dol->addWidget(OK);
    dol->addWidget(Anuluj);
    uklad->addLayout(dol);

    // No values are loaded here; Laduj must run before exec.
    PokazStronyMaski();
    // Without the write right nothing can be changed.
    if (!uzytkownik.PrawoZapisuParam(true)) {
        OK->setEnabled(false);
        for (int i = 0; i < Strony->count(); ++i)
            Strony->widget(i)->setEnabled(false);
    }
    PolaczPrzyciski();
}

void TopisParametry::StronaZestawow()
{
    QWidget* s = Strona(QStringLiteral("Zestaw parametrów"), 0);
    auto* u = new QVBoxLayout(s);
    u->addWidget(new QLabel(QStringLiteral("Zestaw parametrów w użyciu:"), s));
    lZestaw = new QLabel(s);
    u->addWidget(lZestaw);
    bPodstawowy = new QPushButton(QStringLiteral("Ustaw zestaw PODSTAWOWY"), s);
    bZapasowy = new QPushButton(QStringLiteral("Ustaw zestaw ZAPASOWY"), s);
    bKopiuj = new QPushButton(QStringLiteral("Kopiuj  między zestawami ..."), s);
    for (QPushButton* b : {bPodstawowy, bZapasowy, bKopiuj}) {
        // Not auto-default, so Enter in the dialog does not press them.
        b->setAutoDefault(false);
        u->addWidget(b);
    }
    u->addStretch();
    // Opens help topic 3335 on click.
    InfoZestaw = EtykietaPomocy(QStringLiteral("Więcej o zestawach parametrów"), s, [](TInfoLabel*) { PokazPomoc(3335); });
    u->addWidget(InfoZestaw);
}

TInfoLabel* TopisParametry::StronaSiatki(const QString& tytul, int grupa, const QString& plakat)
{
    QWidget* s = Strona(tytul, grupa);
    auto* u = new QVBoxLayout(s);
    auto* grid = new TiniGrid(s);
    // Named Siatka followed by the group number, e.g. Siatka3 for the thresholds.
    grid->setObjectName(QStringLiteral("Siatka%1").arg(grupa));
    u->addWidget(grid);
    // Pokaz and Przyjmij find the grid by its group here.
    Siatki[static_cast<size_t>(grupa)] = grid;
    // Without a poster no help label is made, and nullptr is returned.
    if (plakat.isEmpty())
        return nullptr;
    TInfoLabel* l = EtykietaPomocy(QStringLiteral("Objaśnienia do tej tabeli"), s,
                                   [grid, plakat](TInfoLabel*) { PokazPlakatNaKontrolce(grid, plakat, 400); });
    u->addWidget(l);
    return l;
}

void TopisParametry::StronaNominalow()
{
    QWidget* s = Strona(QStringLiteral("Nominały wypłat"), 4);
    auto* u = new QGridLayout(s);
    // Three rows and five columns, filled column by column: i % 3 gives the row and i / 3 the
    // column, so " 2  zł" (i = 7) sits in row 1, column 2.
    for (int i = 0; i < 15; ++i) {
        Nominaly[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(NazwyNominalow[i]), s);
        u->addWidget(Nominaly[static_cast<size_t>(i)], i % 3, i / 3);
    }
}

void TopisParametry::StronaEdycjiListy()
{
    QWidget* s = Strona(QStringLiteral("Edycja listy"), 5);
    auto* u = new QVBoxLayout(s);
    auto* g1 = new QGroupBox(QStringLiteral("Opcje opracowania list "), s);
    auto* u1 = new QVBoxLayout(g1);
    CheckDubluj = new QCheckBox(
        QStringLiteral(" Dozwolone umieszczanie tego samego nazwiska kilka razy na liście   ( przedtem ostrzeżenie ) "), g1);
    CheckDubluj->setObjectName(QStringLiteral("CheckDubluj"));
    CheckOgrKch = new QCheckBox(QStringLiteral("Ograniczaj wartość kwoty składki zdrowotnej do wysokości podatku"), g1);
    CheckOgrKch->setObjectName(QStringLiteral("CheckOgrKch"));
    // Shows format 2 and is disabled, matching the "2" that OpiszGrupe writes.
    auto* format = new QComboBox(g1);
    format->setObjectName(QStringLiteral("cboFormatWypl"));
    format->addItems({QStringLiteral("Format  \"0\"  -  dla list do  12.2021"), QStringLiteral("Format  \"1\"  -  dla list od  01.2022 "),
                      QStringLiteral("Format  \"2\"  -  dla list od  07.2022 ")});
    format->setCurrentIndex(2);
    format->setEnabled(false);
    u1->addWidget(CheckDubluj);
    u1->addWidget(CheckOgrKch);
    u1->addWidget(format);
    auto* g2 = new QGroupBox(QStringLiteral(" Ochrona list przed zapisem "), s);
    auto* u2 = new QHBoxLayout(g2);
    check_RO = new QCheckBox(QStringLiteral("Zabezpiecz przed zapisem listy z miesiąca: "), g2);
    EdyRokRO = new QSpinBox(g2);
    // Year 0..9999 and month 1..12; Przyjmij builds the first day of that month from them.
    EdyRokRO->setRange(0, 9999);
    EdyMscRO = new QSpinBox(g2);
    EdyMscRO->setRange(1, 12);
    u2->addWidget(check_RO);
    u2->addWidget(EdyRokRO);
    u2->addWidget(EdyMscRO);
    u->addWidget(g1);
    u->addWidget(g2);
    u->addStretch();
}

void TopisParametry::StronaWydrukuListy()
{
    // One option list per print layout; the first layout of the mask is shown.
    QWidget* s = Strona(QStringLiteral("Wydruk listy"), 6);
    // Groups 7 and 8 share group 6's page, so the page shows when any print layout is in the mask.
    StronaGrupy[7] = StronaGrupy[8] = OstatniaStrona();
    auto* u = new QVBoxLayout(s);
    auto* rzad = new QHBoxLayout;
    auto* stos = new QStackedWidget(s);
    // Mask 0 becomes 8191, which sets bits 0..12.
    const int m = Fmaska == 0 ? 8191 : Fmaska;
    const char* nazwy[3] = {" Standardowy", "Oszczędny", "Pasek"};
    int pierwszy = -1;
    for (int t = 0; t < 3; ++t) {
        UkladyWydruku[t] = new QRadioButton(QString::fromUtf8(nazwy[t]), s);
        // A layout's button is enabled only when its group (6 + t) is in the mask.
        UkladyWydruku[t]->setEnabled(m & (1 << (6 + t)));
        ListyWydruku[t] = new QListWidget(stos);
        ListyWydruku[t]->setObjectName(QStringLiteral("ListaOpcjiWydruku%1").arg(t));
        stos->addWidget(ListyWydruku[t]);
        rzad->addWidget(UkladyWydruku[t]);
        connect(UkladyWydruku[t], &QRadioButton::toggled, stos, [stos, t](bool w) {
            if (w)
                stos->setCurrentIndex(t);
        });
        if (pierwszy < 0 && (m & (1 << (6 + t))))
            pierwszy = t;
    }
    // The first enabled layout is checked, which also brings up its list; with none enabled, the
    // first layout is checked.
    UkladyWydruku[std::max(pierwszy, 0)]->setChecked(true);
    auto* domyslne = new QPushButton(QStringLiteral("Ustaw domyślne"), s);
    domyslne->setAutoDefault(false);
    rzad->addStretch();
    rzad->addWidget(domyslne);
    u->addLayout(rzad);
    u->addWidget(stos);
    // After confirmation, restores the shown layout's defaults by passing an empty layout text to
    // the load hook; nothing happens when no hook is set.
    PolaczStrzezone(domyslne, &QPushButton::clicked, this, [this, stos] {
        const int t = stos->currentIndex();
        if (HakiOpcjiWydruku.laduj
            && PytanieOkAnulujOkna(this, QStringLiteral("Czy przywrócić domyślny układ opcji druku ?"), mrOK))
            HakiOpcjiWydruku.laduj(*ListyWydruku[t], t, QString());
    });
}

void TopisParametry::StronaOdsetek()
{
    QWidget* s = Strona(QStringLiteral("Odsetki – stopy"), 9);
    // Group 10 shares group 9's page.
    StronaGrupy[10] = OstatniaStrona();
    auto* u = new QVBoxLayout(s);
    auto* rPod = new QRadioButton(QStringLiteral("Odsetki podatkowe"), s);
    auto* rUst = new QRadioButton(QStringLiteral("Odsetki  ustawowe ( za nieterminowe uiszczanie należności )"), s);
    auto* stos = new QStackedWidget(s);
    // Stack index 0 is the tax-interest grid and 1 the statutory grid; the buttons pass
    // currentIndex != 0 as the statutory choice.
    SiatkaPodatkowe = new TiniGrid(stos);
    SiatkaUstawowe = new TiniGrid(stos);
    stos->addWidget(SiatkaPodatkowe);
    stos->addWidget(SiatkaUstawowe);
    connect(rPod, &QRadioButton::toggled, stos, [stos](bool w) {
        if (w)
            stos->setCurrentIndex(0);
    });
    connect(rUst, &QRadioButton::toggled, stos, [stos](bool w) {
        if (w)
            stos->setCurrentIndex(1);
    });
    // Checked after the slots are connected, so the stack is set through them.
    rPod->setChecked(true);
    u->addWidget(rPod);
    u->addWidget(rUst);
    u->addWidget(stos);
    auto* rzad = new QHBoxLayout;
    EdyOdsetkiData = new TokienkoData(s);
    EdyOdsetkiData->setObjectName(QStringLiteral("EdyOdsetkiData"));
    EdyOdsetkiProc = new TokienkoFloat(s);
    EdyOdsetkiProc->setObjectName(QStringLiteral("EdyOdsetkiProc"));
    // The rate box is capped at 1000, the highest rate DopiszStope accepts.
    EdyOdsetkiProc->setXWarMax(1000);
    auto* dopisz = new QPushButton(QStringLiteral("Dopisz nowe"), s);
    auto* usun = new QPushButton(QStringLiteral("Usuń ostatnie"), s);
    for (QPushButton* b : {dopisz, usun})
        b->setAutoDefault(false);
    rzad->addWidget(EdyOdsetkiData);
    rzad->addWidget(EdyOdsetkiProc);
    rzad->addWidget(dopisz);
    rzad->addWidget(usun);
    u->addLayout(rzad);
    // Appends the typed date and rate to the shown table; when DopiszStope rejects them, its
    // message explains why and the grid is left as it was.
    PolaczStrzezone(dopisz, &QPushButton::clicked, this, [this, stos] {
        ZmienStopyNaSiatce(stos->currentIndex() != 0, [this](TstopyOdsetek& t) {
            return DopiszStope(t, EdyOdsetkiData->XWartosc(), EdyOdsetkiProc->XWartosc());
        });
    });
    PolaczStrzezone(usun, &QPushButton::clicked, this, [this, stos] {
        if (!PytanieOkAnulujOkna(this, QStringLiteral("!Czy na pewno usunąć ostatnie dane o odsetkach ?"), mrAnuluj))
            return;
        // Clears the last dated row, searching from the end; a table with no dated row is left as
        // it is but is still put back on the grid.
        ZmienStopyNaSiatce(stos->currentIndex() != 0, [](TstopyOdsetek& t) {
            for (size_t k = t.size(); k-- > 0;)
                if (t[k].Data != 0) {
                    t[k] = {};
                    break;
                }
            return true;
        });
    });
}

// The rates go through the grid's own values, so OK takes them like any typed value.
void TopisParametry::ZmienStopyNaSiatce(bool ustawowe, const std::function<bool(TstopyOdsetek&)>& zmiana)
{
    // Group 9 is the statutory table and group 10 the tax table, as in OpiszGrupe.
    TiniGrid* siatka = ustawowe ? SiatkaUstawowe : SiatkaPodatkowe;
    const int g = ustawowe ? 9 : 10;
    // Items are rebuilt with the base text, so they match the grid's rows.
    TgrupaIni grupa = GrupaZwartosciami(g, Fparametry, Fodsetki, Fkatalog, Fpodstawa.tekst);
    // Takes the grid's current values, so edits not yet confirmed are kept.
    siatka->WydajDane(grupa);
    TstopyOdsetek& t = ustawowe ? Fodsetki.Ustawowe : Fodsetki.Podatkowe;
    // The variables are changed only for the duration of the operation and are restored at the
    // end, so Fodsetki changes only when OK reads the grid.
    const TstopyOdsetek stare = t;
    GrupaDoZmiennych(g, grupa, Fparametry, Fodsetki, Fkatalog, Fpodstawa.tekst);
    // A rejected change leaves the grid untouched.
    if (zmiana(t))
        siatka->NotujWart(GrupaZwartosciami(g, Fparametry, Fodsetki, Fkatalog, Fpodstawa.tekst));
    t = stare;
}

void TopisParametry::StronaInnychParametrow()
{
    QWidget* s = Strona(QStringLiteral("Inne parametry"), 12);
    auto* u = new QVBoxLayout(s);
    auto* g = new QGroupBox(QStringLiteral("Naprawa niepełnych adresów"), s);
    auto* ug = new QVBoxLayout(g);
    cbBezUliNapraw = new QCheckBox(
        QStringLiteral("Zamiast pustej ulicy wpisz miejscowość   np:    Maławieś 15/2    50-950  Maławieś"), g);
    cbBezUliNapraw->setObjectName(QStringLiteral("cbBezUliNapraw"));
    cbBezUliPoczta = new QCheckBox(QStringLiteral("Dodatkowo wpisz  po kodzie  POCZTĘ     np:    Maławieś 15/2    50-950  "
                                                  "Pocztowo  (reguła zadziała tylko gdy zaznaczono pierwszą)"),
                                   g);
    cbBezUliPoczta->setObjectName(QStringLiteral("cbBezUliPoczta"));
    ug->addWidget(cbBezUliNapraw);
    ug->addWidget(cbBezUliPoczta);
    u->addWidget(g);
    u->addStretch();
}

// Pages by the mask: 0 shows all but the special components.
void TopisParametry::PokazStronyMaski()
{
    // Mask 0 becomes 8191, bits 0..12, so the sets page (bit 0) shows while bit 13 stays off.
    const int m = Fmaska == 0 ? 8191 : Fmaska;
    int pierwsza = -1;
    for (int i = 0; i < Strony->count(); ++i) {
        QWidget* w = Strony->widget(i);
        bool widoczna = false;
        // A tab shows when any group mapped to it is in the mask.
        for (int g = 0; g < LiczbaGrupParametrow; ++g)
            if (StronaGrupy[static_cast<size_t>(g)] == w && (m & (1 << g)))
                widoczna = true;
        Strony->setTabVisible(i, widoczna);
        // The first visible tab is selected, skipping the sets page unless the mask is 0. Example:
        // mask 8 shows only the thresholds tab and selects it.
        if (widoczna && pierwsza < 0 && (Fmaska == 0 || w != StronaGrupy[0]))
            pierwsza = i;
    }
    if (pierwsza >= 0)
        Strony->setCurrentIndex(pierwsza);
}

void TopisParametry::PolaczPrzyciski()
{
    // Asks for confirmation, records the operation (1 PODSTAWOWY, 2 ZAPASOWY, 3 copy) and presses
    // OK, so the changes are saved first and the dialog closes with that code for PokazParametry.
    const auto zestaw = [this](const QString& pytanie, int op) {
        if (!PytanieOkAnulujOkna(this, pytanie, mrOK))
            return;
        Foperacja = op;
        OK->click();
    };
    PolaczStrzezone(bPodstawowy, &QPushButton::clicked, this, [zestaw] {
        zestaw(QStringLiteral("Przed ustawieniem zestawu PODSTAWOWEGO nastąpi|zamknięcie planszy,  zapisanie dokonanych "
                              "zmian|oraz ponowne otwarcie planszy.||                     Czy kontynuować ?"),
               1);
    });
    PolaczStrzezone(bZapasowy, &QPushButton::clicked, this, [zestaw] {
        zestaw(QStringLiteral("Przed ustawieniem zestawu ZAPASOWEGO nastąpi|zamknięcie planszy,  zapisanie dokonanych "
                              "zmian|oraz ponowne otwarcie planszy.||                     Czy kontynuować ?"),
               2);
    });
    PolaczStrzezone(bKopiuj, &QPushButton::clicked, this, [zestaw] {
        zestaw(QStringLiteral("Nastąpi zamknięcie planszy i zapisanie dokonanych zmian.|Po zapisaniu pojawi się plansza "
                              "kopiowania parametrów.||                         Czy kontynuować ?"),
               3);
    });
    // The dialog is accepted only after Przyjmij succeeds. On any failure Foperacja goes back to
    // 0, so a failed save started by a set button does not switch sets, and the dialog stays open.
    PolaczStrzezone(OK, &QPushButton::clicked, this, [this] {
        try {
            Przyjmij();
        } catch (EKonfliktParametrow& e) {
            Foperacja = 0;
            // The conflict message is extended to tell the clerk that the pages now show the other
            // station's values together with the clerk's other changes.
            e.UstawKomunikat(e.Komunikat()
                             + QStringLiteral(" Plansza pokazuje teraz wartości zapisane na innym stanowisku wraz z pozostałymi "
                                              "zmianami wprowadzonymi tutaj: wpisz wartości, które mają obowiązywać, "
                                              "i zatwierdź ponownie."));
            throw;
        } catch (...) {
            Foperacja = 0;
            throw;
        }
        accept();
    });
    // Cancel also clears any recorded operation.
    connect(Anuluj, &QPushButton::clicked, this, [this] {
        Foperacja = 0;
        reject();
    });
}

void TopisParametry::Laduj()
{
    // Reads the text of the set in use; the variables are expected to hold what that text gives.
    Laduj(Fbaza.Dok_WydajTT_Param(ZestawWUzyciu(Fparametry)));
}

void TopisParametry::Laduj(const QString& tekstZestawu)
{
    // For the base, mask 0 is taken as 8191, so the base and later saves cover the same groups as
    // the pages.
    Fpodstawa = PodstawaParametrow(tekstZestawu, Fparametry, Fodsetki, Fkatalog, Fmaska == 0 ? 8191 : Fmaska);
    Pokaz();
    // Sized after Pokaz, so the filled grids count toward the size.
    RozmiarDoTresci(this);
}

void TopisParametry::Pokaz()
{
    const int m = Fmaska == 0 ? 8191 : Fmaska;
    const QString& tekst = Fpodstawa.tekst;
    UstawEtykieteZestawu(lZestaw, Fparametry);
    // Only the button for the other set is enabled.
    bPodstawowy->setEnabled(Fparametry.ZestawZapasowy);
    bZapasowy->setEnabled(!Fparametry.ZestawZapasowy);
    // Grid groups are rebuilt from the variables, with notes taken from the base text.
    for (int g : {1, 2, 3, 11, 13})
        if (m & (1 << g)) {
            TiniGrid* siatka = Siatki[static_cast<size_t>(g)];
            const TgrupaIni grupa = GrupaZwartosciami(g, Fparametry, Fodsetki, Fkatalog, tekst);
            siatka->BudujGrid(grupa);
            SzerokoscOpisow(siatka, grupa);
        }
    // Denomination i is checked when character i of NominalyWyplat is '1'; a shorter string leaves
    // the remaining boxes unchecked.
    for (int i = 0; i < 15; ++i)
        Nominaly[static_cast<size_t>(i)]->setChecked(Fparametry.NominalyWyplat.mid(i, 1) == QLatin1String("1"));
    CheckDubluj->setChecked(Fparametry.DublowanOsob);
    CheckOgrKch->setChecked(Fparametry.KCHdoPodatku);
    const QDate ro = QDateZDaty(Fparametry.RokMscListRO);
    // Protection shows as on only for a nonzero, valid date; otherwise the spin boxes show today's
    // year and month.
    check_RO->setChecked(Fparametry.RokMscListRO != 0 && ro.isValid());
    const QDate d = check_RO->isChecked() ? ro : QDate::currentDate();
    EdyRokRO->setValue(d.year());
    EdyMscRO->setValue(d.month());
    for (auto [g, siatka] : {std::pair{9, SiatkaUstawowe}, std::pair{10, SiatkaPodatkowe}})
        if (m & (1 << g)) {
            const TgrupaIni grupa = GrupaZwartosciami(g, Fparametry, Fodsetki, Fkatalog, tekst);
            siatka->BudujGrid(grupa);
            SzerokoscOpisow(siatka, grupa);
        }
    cbBezUliNapraw->setChecked(Fparametry.OpcjeAdresu.BezUliNapraw);
    cbBezUliPoczta->setChecked(Fparametry.OpcjeAdresu.BezUliPoczta);
    // Each layout's option list is filled through the load hook with its stored layout text, when
    // a hook is set.
    for (int t = 0; t < 3; ++t)
        if ((m & (1 << (6 + t))) && HakiOpcjiWydruku.laduj)
            HakiOpcjiWydruku.laduj(*ListyWydruku[t], t, Fparametry.OpcjeWydrukuList[static_cast<size_t>(t)].UkladLis);
}

void TopisParametry::Przyjmij()
{
    const int m = Fmaska == 0 ? 8191 : Fmaska;
    // The item list is rebuilt from the variables with the base text so it matches the grid, then
    // the grid's values are read into the variables.
    const auto zSiatki = [this](TiniGrid* s, int g) {
        TgrupaIni grupa = GrupaZwartosciami(g, Fparametry, Fodsetki, Fkatalog, Fpodstawa.tekst);
        s->WydajDane(grupa);
        GrupaDoZmiennych(g, grupa, Fparametry, Fodsetki, Fkatalog, Fpodstawa.tekst);
    };
    for (int g : {1, 2, 3, 11, 13})
        if (m & (1 << g))
            zSiatki(Siatki[static_cast<size_t>(g)], g);
    if (m & (1 << 4)) {
        QString n;
        // One '1' or '0' per checkbox, in denomination order.
        for (QCheckBox* c : Nominaly)
            n += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        Fparametry.NominalyWyplat = n;
    }
    if (m & (1 << 5)) {
        Fparametry.DublowanOsob = CheckDubluj->isChecked();
        Fparametry.KCHdoPodatku = CheckOgrKch->isChecked();
        // With protection on, the first day of the chosen month is stored; with it off, 0 is
        // stored.
        Fparametry.RokMscListRO =
            check_RO->isChecked() ? static_cast<int>(DataZQDate(QDate(EdyRokRO->value(), EdyMscRO->value(), 1))) : 0;
    }
    if (m & (1 << 9))
        zSiatki(SiatkaUstawowe, 9);
    if (m & (1 << 10))
        zSiatki(SiatkaPodatkowe, 10);
    if (m & (1 << 12)) {
        Fparametry.OpcjeAdresu.BezUliNapraw = cbBezUliNapraw->isChecked();
        Fparametry.OpcjeAdresu.BezUliPoczta = cbBezUliPoczta->isChecked();
    }
    // Print layouts are taken back through the return hook, when one is set.
    for (int t = 0; t < 3; ++t)
        if ((m & (1 << (6 + t))) && HakiOpcjiWydruku.wydaj)
            Fparametry.OpcjeWydrukuList[static_cast<size_t>(t)].UkladLis = HakiOpcjiWydruku.wydaj(*ListyWydruku[t], t);
    try {
        // Saved against the base; on success the base becomes the saved text, with the variables
        // just reread from it.
        const QString zapisany = ZapiszParametry(Fbaza, Fparametry, Fodsetki, Fkatalog, Fpodstawa);
        Fpodstawa = PodstawaParametrow(zapisany, Fparametry, Fodsetki, Fkatalog, m);
    } catch (const EKonfliktParametrow& e) {
        // The base becomes what is stored now (as its own variables made
        // it); the pages show that with the clerk's changes that met none.
        TparametryPlac p = Fparametry;
        // Working on copies keeps the live variables from being overwritten before the view is
        // read into them.
        TodsetkiPlac o = Fodsetki;
        TkatalogSkladnikow k = Fkatalog;
        // The base is rebuilt from the stored text through these copies, so the next save compares
        // against what the other station saved.
        CzytajGrupy(e.Teraz, m, p, o, k);
        Fpodstawa = PodstawaParametrow(e.Teraz, p, o, k, m);
        // The live variables take the merged view, and the pages show it.
        CzytajGrupy(e.Widok, m, Fparametry, Fodsetki, Fkatalog);
        Pokaz();
        throw;
    }
}

int OknoParametrow(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska,
                   const QString& tytul, const Tuzytkownik& uzytkownik)
{
    TopisParametry okno(wlasciciel, baza, p, odsetki, katalog, maska, tytul, uzytkownik);
    // CzytajParametry loads the variables from the set in use and returns its text, which is the
    // base Laduj needs.
    okno.Laduj(CzytajParametry(baza, p, odsetki, katalog));
    QString odp;
    // A queued test answer for "parametry" presses OK or Anuluj once the dialog's event loop runs.
    if (NastepnaOdpowiedz(QStringLiteral("parametry"), odp))
        QTimer::singleShot(0, &okno, [&] { (KodOdpowiedzi(odp) == mrOK ? okno.OK : okno.Anuluj)->click(); });
    // A cancelled or closed dialog gives 0.
    if (okno.exec() != QDialog::Accepted)
        return 0;
    // 0 after a plain OK; otherwise the set operation that was chosen.
    return okno.Foperacja;
}

void PokazParametry(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                    const Tuzytkownik& uzytkownik, int maska, const QString& tytul)
{
    // The user's right to use parameters is required before any dialog opens.
    Wymagaj(uzytkownik.PrawoUzyciaParam(true));
    // The dialog reopens after each set operation and stops at a plain OK or a cancel.
    for (;;) {
        const int op = OknoParametrow(wlasciciel, baza, p, odsetki, katalog, maska, tytul, uzytkownik);
        if (op == 0)
            break;
        // Operations 1 and 2 change only the in-memory flag here, so the next dialog loads the
        // other set; operation 3 opens the copy dialog.
        if (op == 1)
            p.ZestawZapasowy = false;
        else if (op == 2)
            p.ZestawZapasowy = true;
        else if (op == 3)
            KopiujParametry(wlasciciel, baza, p);
    }
    // The calculations read the set now in use.
    CzytajParametry(baza, p, odsetki, katalog);
}

void KopiujParametry(QWidget* wlasciciel, TModulBazy& baza, const TparametryPlac& p)
{
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("OpisParAdd"));
    okno.setWindowTitle(QStringLiteral("  Kopiowanie parametrów pomiędzy zestawami"));
    UstawTematPomocy(&okno, 3335);
    auto* u = new QVBoxLayout(&okno);
    auto* l = new QLabel(&okno);
    UstawEtykieteZestawu(l, p);
    u->addWidget(l);
    auto* spis = new QListWidget(&okno);
    spis->setObjectName(QStringLiteral("SpisSekcji"));
    // Twelve rows, with row r copying group grupy[r]; group 12 has no row.
    const QStringList nazwy = {QStringLiteral("Stałe płacowe"), QStringLiteral("Schematy wypłat"), QStringLiteral("Progi podatku"),
                               QStringLiteral("Nominały wypłat"), QStringLiteral("Edycja listy"),
                               QStringLiteral("Wydruk Listy 1 (standardowy)"), QStringLiteral("Wydruk Listy 2 (oszczędny)"),
                               QStringLiteral("Wydruk Listy 3 (pasek)"), QStringLiteral("Odsetki ustawowe"),
                               QStringLiteral("Odsetki podatkowe"), QStringLiteral("Nazwy pól kadr"),
                               QStringLiteral("Symbole składników specjalnych")};
    const QList<int> grupy = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    for (const QString& n : nazwy) {
        auto* i = new QListWidgetItem(n, spis);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    u->addWidget(spis);
    auto* zPodst = new QRadioButton(QStringLiteral("Kopiuj z zestawu  PODSTAWOWEGO  do zestawu  ZAPASOWEGO"), &okno);
    auto* zWzoru = new QRadioButton(QStringLiteral("Kopiuj z zestawu  WZORCOWEGO  do aktualnie  używanego zestawu"), &okno);
    zWzoru->setObjectName(QStringLiteral("zWzoru"));
    zPodst->setChecked(true);
    u->addWidget(zPodst);
    u->addWidget(zWzoru);
    // Copying from WZORCOWY unticks and disables rows 10 and 11 (field names and special symbols);
    // switching back enables them again.
    QObject::connect(zWzoru, &QRadioButton::toggled, &okno, [spis](bool w) {
        for (int r : {10, 11}) {
            QListWidgetItem* i = spis->item(r);
            if (w)
                i->setCheckState(Qt::Unchecked);
            i->setFlags(w ? i->flags() & ~Qt::ItemIsEnabled : i->flags() | Qt::ItemIsEnabled);
        }
    });
    auto* wykonaj = new QPushButton(QStringLiteral("Wykonaj kopiowanie"), &okno);
    wykonaj->setObjectName(QStringLiteral("Wykonaj"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    u->addWidget(wykonaj);
    u->addWidget(anuluj);
    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    PolaczStrzezone(wykonaj, &QPushButton::clicked, &okno, [&] {
        QStringList sekcje;
        QList<bool> zaznaczone;
        bool jest = false;
        for (int r = 0; r < spis->count(); ++r) {
            sekcje << SekcjaGrupy(grupy[r]);
            // Rows 10 and 11 count as unticked when copying from WZORCOWY, even if they are
            // ticked.
            const bool z = spis->item(r)->checkState() == Qt::Checked && !(zWzoru->isChecked() && r >= 10);
            zaznaczone << z;
            jest = jest || z;
        }
        if (!jest) {
            Komunikat(QStringLiteral("XNie zaznaczono danych do skopiowania"));
            return;
        }
        if (!PytanieOkAnulujOkna(&okno, QStringLiteral("Czy wykonać zaznaczoną operację kopiowania ?"), mrOK))
            return;
        // Either PODSTAWOWY into ZAPASOWY, or WZORCOWY into the set in use.
        const TparamIni zrodlo = zWzoru->isChecked() ? TparamIni::WarWzoryIni : TparamIni::WartosciIni;
        const TparamIni cel = zWzoru->isChecked() ? ZestawWUzyciu(p) : TparamIni::WarZapasIni;
        // From the model set the HR field names and the special symbols never come.
        if (zWzoru->isChecked()) {
            // Dropping rows 10 and 11 puts their sections outside the list, so PolaczZestawy keeps
            // them from the target.
            sekcje = sekcje.mid(0, 10);
            zaznaczone = zaznaczone.mid(0, 10);
        }
        // The sections left unticked keep what the target holds at the write.
        const QString tekstZrodla = baza.Dok_WydajTT_Param(zrodlo);
        baza.Dok_ZmienTT_Param(cel, [&](const QString& teraz) { return PolaczZestawy(tekstZrodla, teraz, sekcje, zaznaczone); });
        Komunikat(QStringLiteral("Wykonano operację kopiowania."));
        okno.accept();
    });
    okno.exec();
}
