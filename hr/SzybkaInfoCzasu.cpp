/*
 * Builds and fills the read-only quick-information window over one person's register for one year.
 * The constructor lays out a topic tree beside a stack of seven pages and enables only the topics
 * of the group that the requested topic belongs to. Laduj reads the year's schedule into Fkalend
 * and all register sums into FsumyRoku, then fills every page of that group. PokazTemat keeps the
 * tree selection, the visible page and the "no entries" label in step. The employment-dates box
 * reruns Laduj, while the other check boxes and the leave combo refill only their own page. Fpuste
 * remembers, per topic, whether its page came out empty.
 */
#include "hr/SzybkaInfoCzasu.h"

#include "database/ModulCzas.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Help topic id handed to UstawTematPomocy at the end of the constructor.
constexpr int TematInfo = 4420;

// The pools of annual leave by the entry's mark.
const QString kPulaNaZadanie = QStringLiteral("N;NZ;ZN");
// Each pool string is passed as is to TdanePas::ZnakiOk in WypelnijUrlopy and to TsumyPas::UrlopEx
// in the balance; NZ and ZN appear in both this pool and the on-demand one.
const QString kPulaZalegly = QStringLiteral("Z;NZ;ZN");
const QString kPulaBiezacy = QStringLiteral(";N");
// Shown in the balance, and by the carry-over link, when WymiarUrlopuZnany returns false.
const QString kNieznany = QStringLiteral("???");

// One tree line: a leading space makes the line a child of the last line without one, grupa is
// compared with Fgrupa to enable it, and strona is its index in Strony.
struct TopisTematu {
    const char* linia;
    int grupa;
    int strona;
};
// Pages: 0 empty, 1 gaps, 2 sick pay or benefit, 3 sickness sums, 4 accident sums, 5 leave periods, 6 leave balance.
constexpr TopisTematu kTematy[8] = {
    {"Niezdolności do pracy", 0, 1},
    {" Odstępy okresów niezdolności", 0, 1},
    {" Wynagr. chorobowe czy zasiłek ?", 0, 2},
    {" Absencje chorobowe - sumy", 0, 3},
    {" Absencje po wypadku - sumy", 0, 4},
    {"Urlopy wypoczynkowy", 5, 5},
    {" Okresy udzielonego urlopu", 5, 5},
    {" Bilans wykorzystanego urlopu", 5, 6},
};

// A '|' in a column title becomes a line break, so "Początek|okresu" makes a two-line header; row
// headers are hidden and cells cannot be edited.
QTableWidget* Tabela(QWidget* w, const QStringList& kolumny)
{
    auto* t = new QTableWidget(w);
    t->setColumnCount(static_cast<int>(kolumny.size()));
    QStringList naglowki;
    for (const QString& k : kolumny)
        naglowki << QString(k).replace(QLatin1Char('|'), QLatin1Char('\n'));
    t->setHorizontalHeaderLabels(naglowki);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// A two-column table whose labels sit in column 0; column 1 stays empty until Wartosc writes it,
// so a row's index must match the label order given here.
QTableWidget* TabelaWierszy(QWidget* w, const QStringList& wiersze)
{
    auto* t = Tabela(w, {QString(), QString()});
    t->horizontalHeader()->hide();
    t->setRowCount(static_cast<int>(wiersze.size()));
    for (int r = 0; r < wiersze.size(); ++r)
        t->setItem(r, 0, new QTableWidgetItem(wiersze[r]));
    t->setColumnWidth(0, 220);
    return t;
}

// Rows of periods, the latest at the top, at least minWierszy of them.
void WierszeOkresow(QTableWidget* t, const std::vector<QStringList>& wiersze, int minWierszy)
{
    // clearContents empties the cells without shrinking the table; the row count is then set to
    // the larger of the two, e.g. 3 periods with minWierszy 9 give 9 rows, the last 6 blank, and
    // the last vector element lands in row 0.
    t->clearContents();
    t->setRowCount(std::max(static_cast<int>(wiersze.size()), minWierszy));
    int r = 0;
    for (auto it = wiersze.rbegin(); it != wiersze.rend(); ++it, ++r)
        for (int k = 0; k < it->size(); ++k)
            t->setItem(r, k, new QTableWidgetItem(it->at(k)));
}

// Replaces whatever item column 1 of that row held, prefixed with a space.
void Wartosc(QTableWidget* t, int wiersz, const QString& tekst)
{
    t->setItem(wiersz, 1, new QTableWidgetItem(QLatin1Char(' ') + tekst));
}

// Zero is shown as a blank cell rather than "0".
QString LiczbaLubPusto(int n) { return n == 0 ? QString() : QString::number(n); }

// The four columns of every period table: start, day count, end, and a caller-chosen last column
// (gap, pay kind or leave marks).
QStringList Okres(const TdanePas& d, const QString& ostatnia)
{
    return {d.sOdData(false), QString::number(d.DniOkr()), d.sDataDo(false), ostatnia};
}

} // namespace

// If today's year is Y, rok Y-2 or earlier yields false with wymiar 0, while Y-1, Y and any later
// year go to UrlopDniNaRok.
bool WymiarUrlopuZnany(const TrekordKadr& R, int rok, double& wymiar)
{
    // The record holds the entitlement of the current and of the previous year only.
    if (rok < RokDaty(ProcesProgramu().DzisData) - 1) {
        wymiar = 0;
        return false;
    }
    wymiar = R.UrlopDniNaRok(rok);
    return true;
}

// The topic is clamped to 0..7 before the group is read, so an out-of-range topic such as 9 opens
// topic 7 in the leave group 5, and -1 opens topic 0 in the incapacity group.
TCPsprint::TCPsprint(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok)
    : QDialog(wlasciciel)
    , Ftemat(std::clamp(temat, 0, 7))
    , Fgrupa(kTematy[std::clamp(temat, 0, 7)].grupa)
    , FrekKadr(R)
    , FMCP(MCP)
    , Frok(rok)
{
    setObjectName(QStringLiteral("TCPsprint"));
    setWindowTitle(QStringLiteral("Szybka informacja z rejestru czasu pracy i absencji"));
    resize(760, 420);
    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    LabelGodn = new QLabel(R.Godnosc.nazwisko + QLatin1Char(' ') + R.Godnosc.imie, this);
    QFont f = LabelGodn->font();
    f.setBold(true);
    LabelGodn->setFont(f);
    LabelRok = new QLabel(QStringLiteral("Dane z rejestru na rok:  ") + QString::number(rok), this);
    // Starts cleared at every opening; the lists' shared option is not touched.
    cbDatyZatr = new QCheckBox(QStringLiteral("Uwzględniaj daty zatrudnienia i zwolnienia"), this);
    gora->addWidget(LabelGodn, 1);
    gora->addWidget(LabelRok);
    gora->addWidget(cbDatyZatr);
    uklad->addLayout(gora);

    auto* srodek = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    Tytuly = new QTreeWidget(this);
    Tytuly->setHeaderLabel(QStringLiteral("Wybierz temat informacji"));
    QTreeWidgetItem* rodzic = nullptr;
    // An indented line hangs under the last top-level line; the topic index is kept in UserRole
    // for Temat and the selection signal, and Flinie keeps each item so PokazTemat can select it
    // by index.
    for (int t = 0; t < 8; ++t) {
        const QString linia = QString::fromUtf8(kTematy[t].linia);
        auto* it = linia.startsWith(QLatin1Char(' ')) && rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(Tytuly);
        if (!linia.startsWith(QLatin1Char(' ')))
            rodzic = it;
        it->setText(0, linia.trimmed());
        it->setData(0, Qt::UserRole, t);
        it->setDisabled(kTematy[t].grupa != Fgrupa);
        Flinie[t] = it;
    }
    Tytuly->expandAll();
    lewa->addWidget(Tytuly, 1);
    LabBrak = new QLabel(QStringLiteral("W rejestrze brak wpisów na wskazany okres"), this);
    LabBrak->setWordWrap(true);
    LabBrak->hide();
    lewa->addWidget(LabBrak);
    srodek->addLayout(lewa, 1);

    Strony = new QStackedWidget(this);
    // Added first so it gets index 0; the pages after it must be added in the order of the strona
    // values in kTematy.
    Strony->addWidget(new QLabel(QStringLiteral("temat niedostępny"), Strony));

    auto* stronaOdst = new QWidget(Strony);
    auto* uo = new QVBoxLayout(stronaOdst);
    cbChorobowe = new QCheckBox(QStringLiteral("Pokaż niezdolności chorobowe"), stronaOdst);
    cbWypadkowe = new QCheckBox(QStringLiteral("Pokaż niezdolności wypadkowe"), stronaOdst);
    cbPoprzedni = new QCheckBox(QStringLiteral("Pokaż także poprzedni rok "), stronaOdst);
    // Both incapacity kinds start shown; with all three boxes cleared, WypelnijOdstepy leaves the
    // gap table empty.
    cbChorobowe->setChecked(true);
    cbWypadkowe->setChecked(true);
    SiatkaOdstepy = Tabela(stronaOdst, {QStringLiteral("Początek|okresu"), QStringLiteral("Ile|dni"),
                                        QStringLiteral("Koniec|okresu"), QStringLiteral("Odstęp|dni")});
    for (QWidget* w : std::initializer_list<QWidget*>{cbChorobowe, cbWypadkowe, cbPoprzedni, SiatkaOdstepy})
        uo->addWidget(w);
    Strony->addWidget(stronaOdst);

    auto* stronaZas = new QWidget(Strony);
    auto* uz = new QVBoxLayout(stronaZas);
    auto* pola = new QFormLayout;
    EdyUrodzony = new QLineEdit(stronaZas);
    EdyLimit = new QLineEdit(stronaZas);
    EdyUrodzony->setReadOnly(true);
    EdyLimit->setReadOnly(true);
    pola->addRow(QStringLiteral("Data urodzenia"), EdyUrodzony);
    pola->addRow(QStringLiteral("Limit dni wynagr. chorobowego"), EdyLimit);
    uz->addLayout(pola);
    SiatkaZasilek = Tabela(stronaZas, {QStringLiteral("Początek|okresu"), QStringLiteral("Ile|dni"),
                                       QStringLiteral("Koniec|okresu"), QStringLiteral("Zasiłek|wynagr.")});
    uz->addWidget(SiatkaZasilek);
    Strony->addWidget(stronaZas);

    // WypelnijSumy writes these rows by position: the birth date first, then hours, days, calendar
    // days, and the three limit rows.
    SiatkaChoroby = TabelaWierszy(Strony, {QStringLiteral("Data urodzenia "), QStringLiteral("Godziny pracy "),
                                           QStringLiteral("Dni pracy "), QStringLiteral("Dni kalendarzowe "),
                                           QStringLiteral("Limit dni wynagr. chorobowego "),
                                           QStringLiteral("Pozostało dni z limitu "),
                                           QStringLiteral("Dni powyżej limitu ")});
    Strony->addWidget(SiatkaChoroby);
    // Three rows, which match the branch of WypelnijSumy that skips the birth date and the limit
    // rows.
    SiatkaWypadki = TabelaWierszy(Strony, {QStringLiteral("Godziny pracy "), QStringLiteral("Dni pracy "),
                                           QStringLiteral("Dni kalendarzowe ")});
    Strony->addWidget(SiatkaWypadki);

    auto* stronaUrl = new QWidget(Strony);
    auto* uu = new QVBoxLayout(stronaUrl);
    auto* wybor = new QHBoxLayout;
    wybor->addWidget(new QLabel(QStringLiteral("Wybierz\nrodzaj urlopu:"), stronaUrl));
    ComboUrlop = new QComboBox(stronaUrl);
    ComboUrlop->addItems({QStringLiteral("Na żądanie"), QStringLiteral("Zaległy za zeszły rok"),
                          QStringLiteral("Bieżący - bez zaległego"), QStringLiteral("Bieżący i zaległy razem")});
    // Index 3 selects the empty pool in WypelnijUrlopy, where an empty pool means no mark filter.
    ComboUrlop->setCurrentIndex(3);
    wybor->addWidget(ComboUrlop, 1);
    uu->addLayout(wybor);
    SiatkaUrlopy = Tabela(stronaUrl, {QStringLiteral("Początek|urlopu"), QStringLiteral("Dni|kalend."),
                                      QStringLiteral("Koniec|urlopu"), QStringLiteral("Rodzaj|N/Z")});
    uu->addWidget(SiatkaUrlopy);
    Strony->addWidget(stronaUrl);

    auto* stronaBil = new QWidget(Strony);
    auto* ub = new QVBoxLayout(stronaBil);
    // WypelnijBilans writes rows 1, 2, 3, 5, 6 and 8; rows 0, 4 and 7 are headings and stay
    // without a value.
    SiatkaBilans = TabelaWierszy(stronaBil, {QStringLiteral("BIEŻĄCY"), QStringLiteral("wymiar w dniach "),
                                             QStringLiteral("udzielono dni+godz "), QStringLiteral("pozostało dni+godz "),
                                             QStringLiteral("NA ŻĄDANIE"), QStringLiteral("udzielono dni+godz "),
                                             QStringLiteral("pozostało dni+godz "), QStringLiteral("Z ZALEGŁEGO"),
                                             QStringLiteral("udzielono dni+godz ")});
    ub->addWidget(SiatkaBilans);
    auto* zal = new QHBoxLayout;
    LinkZalegly = new QLabel(QStringLiteral("<a href=\"#\">Pokaż  niewykorzystany  w zeszłym roku (cały zaległy)</a>"),
                             stronaBil);
    LabZalegly = new QLabel(stronaBil);
    zal->addWidget(LinkZalegly);
    zal->addWidget(LabZalegly, 1);
    ub->addLayout(zal);
    Strony->addWidget(stronaBil);
    srodek->addWidget(Strony, 3);
    uklad->addLayout(srodek, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    dol->addWidget(ok);
    uklad->addLayout(dol);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The employment dates change the schedule and every page, so all of Laduj reruns (its result
    // is not used here), and the current topic is shown again so LabBrak follows the new Fpuste.
    PolaczStrzezone(cbDatyZatr, &QCheckBox::toggled, this, [this](bool) {
        Laduj();
        PokazTemat(Temat());
    });
    // Any of the three boxes refills only the gaps table, which queries the register again for its
    // own range.
    for (QCheckBox* c : {cbChorobowe, cbWypadkowe, cbPoprzedni})
        PolaczStrzezone(c, &QCheckBox::toggled, this, [this](bool) {
            WypelnijOdstepy();
            PokazTemat(Temat());
        });
    PolaczStrzezone(ComboUrlop, &QComboBox::currentIndexChanged, this, [this](int) {
        WypelnijUrlopy();
        PokazTemat(Temat());
    });
    PolaczStrzezone(LinkZalegly, &QLabel::linkActivated, this, [this](const QString&) { PokazZalegly(); });
    // Clearing the selection passes -1, which PokazTemat turns into the placeholder page.
    PolaczStrzezone(Tytuly, &QTreeWidget::currentItemChanged, this,
                    [this](QTreeWidgetItem* it, QTreeWidgetItem*) { PokazTemat(it ? it->data(0, Qt::UserRole).toInt() : -1); });
    UstawTematPomocy(this, TematInfo);
}

// -1 when nothing is selected in the tree.
int TCPsprint::Temat() const
{
    const QTreeWidgetItem* it = Tytuly->currentItem();
    return it ? it->data(0, Qt::UserRole).toInt() : -1;
}

// A topic outside 0..7 or outside the window's group shows page 0 and hides LabBrak. Otherwise the
// tree item is selected under a signal blocker so that currentItemChanged does not call PokazTemat
// again.
void TCPsprint::PokazTemat(int temat)
{
    if (temat < 0 || temat > 7 || kTematy[temat].grupa != Fgrupa) {
        Strony->setCurrentIndex(0);
        LabBrak->hide();
        return;
    }
    if (Tytuly->currentItem() != Flinie[temat]) {
        const QSignalBlocker b(Tytuly);
        Tytuly->setCurrentItem(Flinie[temat]);
    }
    Strony->setCurrentIndex(kTematy[temat].strona);
    LabBrak->setVisible(Fpuste[temat]);
}

// Flimit is set before the fill methods that read it. The sums use an empty kind set and an empty
// string, which WypelnijUrlopy then treats as covering all kinds. When ilePoz reports fewer than
// two sickness items, the previous-year box is ticked under a blocker so the gaps list also
// reaches into the previous year without the toggle handler firing; nothing here ever clears it
// again. The return value reflects only the current group's kinds.
bool TCPsprint::Laduj()
{
    const bool wgZatrudnienia = cbDatyZatr->isChecked();
    Flimit = FrekKadr.MaxDniWynChor(Frok);
    TharmonCP harm = FMCP.WydajDaneCPosoby(Frok, FrekKadr.Godnosc, true);
    if (wgZatrudnienia)
        harm.ZerujBezrobocie(FrekKadr.Zatrudniony, FrekKadr.Zwolniony);
    Fkalend = harm.DaneKalen;
    FsumyRoku = FMCP.WydajSumyCPrejestr(Frok, 1, 12, FrekKadr.Godnosc, true, TzbiorPas{}, QString());
    if (Fgrupa == GrupaNiezdolnosci) {
        if (FsumyRoku.ilePoz(pa_DniNiezdChorobo) < 2) {
            const QSignalBlocker b(cbPoprzedni);
            cbPoprzedni->setChecked(true);
        }
        WypelnijOdstepy();
        WypelnijZasilek();
        WypelnijSumy(SiatkaChoroby, true);
        WypelnijSumy(SiatkaWypadki, false);
        return !FsumyRoku.pusta(pa_DniNiezdChorobo) || !FsumyRoku.pusta(pa_DniNiezdWypadko);
    }
    WypelnijUrlopy();
    WypelnijBilans();
    LabZalegly->clear();
    return !FsumyRoku.pusta(pa_UrWypoczynkowy) || !FsumyRoku.pusta(pa_UrWypoczGodzin);
}

// Gap = start of this period minus the end of the one before it minus 1, e.g. an end at serial day
// 100 and the next start at 105 give 4. The first period read has no predecessor and gets "?",
// since koniec 0 marks that none has been seen. Sickness and accident periods are measured against
// each other when both are shown. The range runs from January of Frok-1 or Frok to December of
// Frok.
void TCPsprint::WypelnijOdstepy()
{
    TzbiorPas z;
    if (cbChorobowe->isChecked())
        z.Dodaj(pa_DniNiezdChorobo);
    if (cbWypadkowe->isChecked())
        z.Dodaj(pa_DniNiezdWypadko);
    std::vector<QStringList> wiersze;
    if (!z.Pusty()) {
        const int od = cbPoprzedni->isChecked() ? Frok - 1 : Frok;
        TstosNotPas stos = FMCP.WydajStosCPrejestrEX(od, 1, Frok, 12, FrekKadr.Godnosc, true, z, QString());
        if (cbDatyZatr->isChecked())
            stos.OdrzucPoza(FrekKadr.Zatrudniony, FrekKadr.Zwolniony, true);
        TDataSeryjna koniec = 0;
        for (const TnotaPas& n : stos.aNoty) {
            wiersze.push_back(Okres(n.Dpas, koniec == 0 ? QStringLiteral("?")
                                                        : QString::number(n.Dpas.OdData - koniec - 1)));
            koniec = n.Dpas.DataDo;
        }
    }
    WierszeOkresow(SiatkaOdstepy, wiersze, 9);
    Fpuste[0] = Fpuste[1] = wiersze.empty();
}

// DuzyBilansChorob works on a copy of the cached sums, and the periods are then read from that
// copy. Periods up to and including index stop are labelled sick pay and later ones benefit; stop
// -1 labels all of them sick pay. For example, stop 2 with five periods gives three "wynagr." and
// two "zasiłek".
void TCPsprint::WypelnijZasilek()
{
    EdyUrodzony->setText(DatNaStr(FrekKadr.Urodzony));
    EdyLimit->setText(QString::number(Flimit));
    TsumyPas s = FsumyRoku;
    int wyna = 0, zasi = 0, stop = -1;
    s.DuzyBilansChorob(Frok, 12, Flimit, Fkalend, wyna, zasi, stop);
    std::vector<QStringList> wiersze;
    const TsumkaPas& okresy = s.aDane[pa_DniNiezdChorobo];
    for (int i = 0; i < static_cast<int>(okresy.size()); ++i)
        wiersze.push_back(Okres(okresy[i], stop < 0 || i <= stop ? QStringLiteral("wynagr.") : QStringLiteral("zasiłek")));
    WierszeOkresow(SiatkaZasilek, wiersze, 6);
    Fpuste[2] = wiersze.empty();
}

// Works on a copy, and chorobowa picks either the sickness flag or the accident flag. Column 1 is
// emptied first with takeItem and delete, so a year without days leaves no stale values. The
// running index w puts the accident values in rows 0..2 and the sickness values in rows 0..6.
void TCPsprint::WypelnijSumy(QTableWidget* siatka, bool chorobowa)
{
    TsumyPas s = FsumyRoku;
    int czas = 0, dni = 0, kal = 0, doLimitu = 0, ponad = 0;
    QString sCzas;
    s.OpiszNiezdolnosci(Frok, 1, 12, Flimit, chorobowa, !chorobowa, Fkalend, czas, sCzas, dni, kal, doLimitu, ponad);
    for (int r = 0; r < siatka->rowCount(); ++r)
        delete siatka->takeItem(r, 1);
    // Topic 3 is the sickness sums page and topic 4 the accident sums page.
    const int temat = chorobowa ? 3 : 4;
    Fpuste[temat] = dni == 0;
    if (dni == 0)
        return;
    int w = 0;
    if (chorobowa)
        Wartosc(siatka, w++, DatNaStr(FrekKadr.Urodzony));
    Wartosc(siatka, w++, sCzas);
    Wartosc(siatka, w++, LiczbaLubPusto(dni));
    Wartosc(siatka, w++, LiczbaLubPusto(kal));
    if (chorobowa) {
        Wartosc(siatka, w++, LiczbaLubPusto(Flimit));
        Wartosc(siatka, w++, LiczbaLubPusto(doLimitu));
        Wartosc(siatka, w++, LiczbaLubPusto(ponad));
    }
}

// A combo index of -1 is clamped to 0, the on-demand pool. Day and hour leave are merged, then
// stable-sorted by start, so entries with the same start keep the day-before-hour order. The
// employment filter runs after sorting, and the marks go in the last column. Topics 5 and 6 share
// the resulting emptiness flag.
void TCPsprint::WypelnijUrlopy()
{
    static const QString pule[4] = {kPulaNaZadanie, kPulaZalegly, kPulaBiezacy, QString()};
    const QString& pula = pule[std::clamp(ComboUrlop->currentIndex(), 0, 3)];
    TsumkaPas t;
    for (TrodzajPas r : {pa_UrWypoczynkowy, pa_UrWypoczGodzin})
        for (const TdanePas& d : FsumyRoku.aDane[r])
            if (pula.isEmpty() || d.ZnakiOk(pula))
                t.push_back(d);
    std::stable_sort(t.begin(), t.end(), [](const TdanePas& a, const TdanePas& b) { return a.OdData < b.OdData; });
    if (cbDatyZatr->isChecked())
        TsumyPas::UsunOkresyPozaEx(t, FrekKadr.Zatrudniony, FrekKadr.Zwolniony, true);
    std::vector<QStringList> wiersze;
    for (const TdanePas& d : t)
        wiersze.push_back(Okres(d, d.Znaki));
    WierszeOkresow(SiatkaUrlopy, wiersze, 8);
    Fpuste[5] = Fpuste[6] = wiersze.empty();
}

void TCPsprint::WypelnijBilans()
{
    const int norma = FrekKadr.NormaDobowaMM();
    QString uzyty, wolny;
    double wymiar = 0;
    const bool znany = WymiarUrlopuZnany(FrekKadr, Frok, wymiar);
    TsumyPas s = FsumyRoku;
    s.UrlopEx(Frok, 1, 12, Fkalend, kPulaBiezacy, static_cast<int>(wymiar), norma, uzyty, wolny);
    Wartosc(SiatkaBilans, 1, znany ? QString::number(wymiar, 'g', 15) : kNieznany);
    Wartosc(SiatkaBilans, 2, uzyty);
    Wartosc(SiatkaBilans, 3, znany ? wolny : kNieznany);
    s = FsumyRoku;
    s.UrlopEx(Frok, 1, 12, Fkalend, kPulaNaZadanie, 4, norma, uzyty, wolny);
    Wartosc(SiatkaBilans, 5, uzyty);
    Wartosc(SiatkaBilans, 6, wolny);
    s = FsumyRoku;
    s.UrlopEx(Frok, 1, 12, Fkalend, kPulaZalegly, 100, norma, uzyty, wolny);
    Wartosc(SiatkaBilans, 8, uzyty);
    Fpuste[7] = false;
}

void TCPsprint::PokazZalegly()
{
    const int rok = Frok - 1;
    TharmonCP harm = FMCP.WydajDaneCPosoby(rok, FrekKadr.Godnosc, true);
    if (cbDatyZatr->isChecked())
        harm.ZerujBezrobocie(FrekKadr.Zatrudniony, FrekKadr.Zwolniony);
    TsumyPas s = FMCP.WydajSumyCPrejestr(rok, 1, 12, FrekKadr.Godnosc, true, TzbiorPas{}, QString());
    double wymiar = 0;
    if (!WymiarUrlopuZnany(FrekKadr, rok, wymiar)) {
        LabZalegly->setText(kNieznany);
        return;
    }
    QString uzyty, wolny;
    s.UrlopEx(rok, 1, 12, harm.DaneKalen, kPulaBiezacy, static_cast<int>(wymiar), FrekKadr.NormaDobowaMM(), uzyty,
              wolny);
    LabZalegly->setText(QLatin1Char(' ') + wolny);
}

namespace {

// The window is a local modal dialog. When Laduj finds no entries, only the refusal message
// appears and the window is never shown. Otherwise the clamped Ftemat, which always belongs to
// Fgrupa, selects its tree item and page before exec.
void PokazSzybkaInfo(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok,
                     const QString& odmowa)
{
    TCPsprint okno(wlasciciel, temat, R, MCP, rok);
    if (!okno.Laduj()) {
        KomunikatOkna(wlasciciel, odmowa);
        return;
    }
    okno.PokazTemat(okno.Ftemat);
    okno.exec();
}

} // namespace

// The group, and so which entries Laduj checks, comes from temat alone; this entry point chooses
// only the refusal text.
void PokazSzybkaInfoChorob(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok)
{
    PokazSzybkaInfo(wlasciciel, temat, R, MCP, rok,
                    QStringLiteral("W rejestrze brak absencji chorobowych i wypadkowych osoby na wskazany rok"));
}

// Same as the sickness entry point apart from the message; a leave topic such as 5..7 gives the
// leave group.
void PokazSzybkaInfoUrlop(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok)
{
    PokazSzybkaInfo(wlasciciel, temat, R, MCP, rok,
                    QStringLiteral("W rejestrze brak zanotowanych okresów urlopowych na wskazany rok"));
}
