/*
 * Lets the user open, create, delete or pick a payroll list in one browser dialog, and copy lists
 * between months in a second dialog that has a source grid and a target grid and supports dragging
 * from one to the other. Each grid is built by SiatkaListy over a TModulListy table, and
 * ListyRokuDoTabeli refills that table whenever the shown period changes. The dialogs start on the
 * period held in FrokPam/FmscPam or FrokZrodla…FmscCelu and write it back there only after a
 * successful action. Button and grid handlers go through Strzez. PrzegladajListyPlac and its
 * wrappers run the dialog modally and hand back Wynik.
 */
#include "payroll_lists/LisExplorer.h"

#include "dialogs/Kalendarze.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QDate>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both dialogs register this same F1 help topic.
constexpr int kTematPomocy = 3111;
// A drag carries the dragged list's name under this type, encoded as UTF-8; only the copy dialog
// starts or accepts such drags.
const QString kMimeListy = QStringLiteral("application/x-zorvant-lista");

// Builds a grid over the module's list table with rows that cannot be edited: a narrow untitled
// first column, then NazwaListy. wiele allows Shift/Ctrl multi-selection, and the browser asks for
// it only in delete mode.
TmojeGrid* SiatkaListy(QWidget* rodzic, TModulListy* ml, bool wiele)
{
    auto* s = new TmojeGrid(rodzic);
    s->UstawZrodlo(ml->DSspisLis);
    s->UstawKolumny({TkolumnaSiatki{QString(), QStringLiteral(" "), TwyrownaniePola::Lewo, 24},
                     TkolumnaSiatki{QStringLiteral("NazwaListy"), QStringLiteral("Nazwa listy"),
                                    TwyrownaniePola::Lewo, 260}});
    // InicjujGrid binds the module to this grid; the destructors pass nullptr to undo the binding.
    ml->InicjujGrid(s);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->setSelectionMode(wiele ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->horizontalHeader()->setStretchLastSection(true);
    return s;
}

// A month of 0 or less stands for the whole year; for example msc 3 gives the third entry of
// NazwyMiesiecy, a space and the year.
QString NazwaOkresu(int rok, int msc)
{
    if (msc <= 0)
        return QStringLiteral("CAŁY rok ") + QString::number(rok);
    return NazwyMiesiecy.value(msc - 1) + QLatin1Char(' ') + QString::number(rok);
}

// Clamps the year into the range TnazwyList accepts, so a remembered year or the system year can
// never open an unsupported period.
int DobryRok(int rok) { return qBound(TnazwyList::MinimRok(), rok, TnazwyList::MaxymRok()); }

// The browser's current list, or an empty entry when the grid shows none.
TpozSpisuList WybranaLista(TModulListy* ml, TmojeGrid* s)
{
    // An inactive table, an empty table or no current row yields an empty entry, and callers
    // detect that case through IDLISTY == 0.
    if (!ml->DSspisLis->Aktywny() || ml->DSspisLis->Pusty() || s->Row() < 0)
        return TpozSpisuList();
    return ml->PozycjaSpisu();
}

// The create, delete and copy paths call Przerwij when this returns false.
bool PrawoZapisu(const Tuzytkownik& uzytkownik) { return uzytkownik.PrawoZapisuPlac(true); }

} // namespace

// RokMscListRO 0 disables the protection; otherwise a list counts as protected when PorownDaty of
// its name against that value is zero or negative.
bool ListaChroniona(const TpozSpisuList& lista, const TparametryPlac& p)
{
    const int ro = p.RokMscListRO;
    return ro != 0 && TnazwyList::PorownDaty(lista.Nazwa, ro) <= 0;
}

// ------------------------------------------------------------------ browser

TLisExplorer::TLisExplorer(QWidget* wlasciciel, Tfirma& firma, ToperacjeList operacja, const QString& naglowek)
    : QDialog(wlasciciel), Fop(operacja), Fparametry(firma.Parametry()), Fuzytkownik(firma.Uzytkownik())
{
    UstawTematPomocy(this, kTematPomocy);
    ML = new TModulListy(this, firma.Baza(), firma.Uzytkownik());
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("   Symbol:           Tytuł listy:"), this));
    auto* wiersz = new QHBoxLayout;
    EdySymbol = new QLineEdit(this);
    EdySymbol->setReadOnly(true);
    EdySymbol->setMaximumWidth(110);
    EdyTytul = new QLineEdit(this);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    EdyTytul->setMaxLength(DlugoscTytuluListy);
    // Only a new list takes a typed title; in the other modes the field just shows text.
    EdyTytul->setReadOnly(Fop != opNowaLista);
    wiersz->addWidget(EdySymbol);
    wiersz->addWidget(EdyTytul, 1);
    uklad->addLayout(wiersz);
    LabInfo = new QLabel(this);
    uklad->addWidget(LabInfo);
    auto* okres = new QHBoxLayout;
    BtnOkres = new QPushButton(QStringLiteral("..."), this);
    BtnOkres->setMaximumWidth(32);
    LabOkres = new QLabel(this);
    BtnCalyRok = new QPushButton(QStringLiteral("Pokazuj cały rok"), this);
    BtnFunkcja = new QPushButton(this);
    BtnFunkcja->setObjectName(QStringLiteral("BtnFunkcja"));
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    okres->addWidget(BtnOkres);
    okres->addWidget(LabOkres, 1);
    okres->addWidget(BtnCalyRok);
    okres->addWidget(BtnFunkcja);
    okres->addWidget(BtnZamknij);
    uklad->addLayout(okres);
    // Multi-selection is on only for deletion, because the other modes act on a single current
    // row.
    Siatka = SiatkaListy(this, ML, Fop == opUsunListy);
    uklad->addWidget(Siatka, 1);
    resize(480, 420);

    // Zamknij is the one button wired without Strzez; it rejects directly.
    connect(BtnOkres, &QPushButton::clicked, this, [this] { Strzez([this] { WybierzOkres(); }); });
    connect(BtnCalyRok, &QPushButton::clicked, this, [this] { Strzez([this] { UstawOkres(Frok, 0); }); });
    connect(BtnFunkcja, &QPushButton::clicked, this, [this] { Strzez([this] { Funkcja(); }); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(Siatka, &QAbstractItemView::clicked, this, [this] { Strzez([this] { KliknietoWiersz(); }); });
    connect(Siatka, &QAbstractItemView::doubleClicked, this, [this] { Strzez([this] { Funkcja(); }); });

    // A whole year is not kept: the browser opens on a month.
    const QDate dzis = QDate::currentDate();
    // Example: with FrokPam set and FmscPam 0 the browser opens on January of that year; with
    // nothing remembered it opens on the current month. The 1..12 clamp keeps the whole-year view
    // (month 0) from being the starting state.
    Frok = DobryRok(FrokPam > 0 ? FrokPam : dzis.year());
    Fmsc = qBound(1, FmscPam > 0 ? FmscPam : (FrokPam > 0 ? 1 : dzis.month()), 12);
    // The whole-year view exists only for opening and deleting; creating needs a real month, and
    // picking is kept to one month.
    BtnCalyRok->setEnabled(Fop == opOtworzListe || Fop == opUsunListy);
    QString info = QStringLiteral("Ustaw rok i miesiąc listy płac.|Można ustawić  \"CAŁY rok\", czyli wszystkie miesiące");
    switch (Fop) {
    case opNowaLista:
        info = QStringLiteral("Ustaw rok, miesiąc i wpisz do okienka tytuł nowej listy.|Używaj głównie małych liter.  "
                              "NIE  wpisuj  roku  i  miesiąca.");
        setWindowTitle(QStringLiteral("Nowa lista płac    F1 - pomoc"));
        BtnFunkcja->setText(QStringLiteral("Nowa lista"));
        break;
    case opUsunListy:
        info = QStringLiteral("Ustaw miesiąc i wybierz jedną lub kilka list do usunięcia|Wybór kilku pozycji "
                              "klawiszami  Shift + góra,dół  lub  Ctrl + lewy przycisk myszy");
        setWindowTitle(QStringLiteral("UWAGA ! - USUWANIE LIST PŁAC    F1 - pomoc "));
        BtnFunkcja->setText(QStringLiteral("Usuń"));
        break;
    case opWyborListy:
        setWindowTitle(naglowek);
        BtnFunkcja->setText(QStringLiteral("Wybierz"));
        break;
    default:
        setWindowTitle(QStringLiteral("Otwórz listę płac    F1 - pomoc"));
        BtnFunkcja->setText(QStringLiteral("Otwórz"));
        break;
    }
    // The texts use '|' as their line separator, and the label shows each part on its own line.
    LabInfo->setText(info.replace(QLatin1Char('|'), QLatin1Char('\n')));
    PokazOkres();
    // In pick mode the grid reopens on the list picked last time, if there was one.
    if (Fop == opWyborListy && !FostatniWybor.Nazwa.isEmpty())
        ML->Lokalizuj(FostatniWybor);
}

// Unbinds the grid from the module before the child widgets are destroyed.
TLisExplorer::~TLisExplorer() { ML->InicjujGrid(nullptr); }

// The symbol field is filled only when creating, because the symbol comes from the year and month.
// The grid is then reloaded for the period, with month 0 meaning the whole year.
void TLisExplorer::PokazOkres()
{
    LabOkres->setText(NazwaOkresu(Frok, Fmsc));
    EdySymbol->setText(Fop == opNowaLista ? TnazwyList::UtworzSymbol(Frok, Fmsc) : QString());
    ML->ListyRokuDoTabeli(Frok, Fmsc);
}

// Accepts months 0..12, but a new list cannot belong to the whole year, so 0 becomes January
// there.
void TLisExplorer::UstawOkres(int rok, int msc)
{
    Frok = DobryRok(rok);
    Fmsc = qBound(0, msc, 12);
    if (Fop == opNowaLista && Fmsc == 0)
        Fmsc = 1;
    PokazOkres();
}

// When the whole year is shown, the month picker starts on January. After a pick the whole-year
// button is enabled only if the mode allows it and the month is above zero.
void TLisExplorer::WybierzOkres()
{
    int rok = Frok, msc = Fmsc > 0 ? Fmsc : 1;
    if (!WybierzMiesiac(this, BtnOkres, msc, TnazwyList::MaxymRok(), TnazwyList::MinimRok(), rok))
        return;
    BtnCalyRok->setEnabled((Fop == opOtworzListe || Fop == opUsunListy) && msc > 0);
    UstawOkres(rok, msc);
    Siatka->setFocus();
}

// In new-list mode the clicked list's title is offered as the starting text for the new title.
void TLisExplorer::KliknietoWiersz()
{
    EdyTytul->clear();
    if (Fop == opNowaLista)
        EdyTytul->setText(WybranaLista(ML, Siatka).Tytul);
}

// Called only just before accept(), so a cancelled dialog leaves the remembered period as it was.
void TLisExplorer::ZapamietajOkres()
{
    FrokPam = Frok;
    FmscPam = Fmsc;
}

// Runs the single action of the dialog's mode. The create, pick and open paths close the dialog
// with Wynik set; the delete path stays open so the user can go on deleting.
void TLisExplorer::Funkcja()
{
    switch (Fop) {
    case opNowaLista: {
        const QString tytul = EdyTytul->text().trimmed();
        WymagajKomunikatOkna(this, !tytul.isEmpty(), QStringLiteral("W okienku brak tytułu nowej listy"));
        if (!PrawoZapisu(Fuzytkownik))
            Przerwij();
        TpozSpisuList nowa;
        ML->NowaLista(tytul, nowa);
        // An IDLISTY of 0 after NowaLista means nothing was created, so the dialog stays open
        // without remembering the period.
        if (nowa.IDLISTY == 0)
            return;
        Wynik = nowa;
        ZapamietajOkres();
        accept();
        return;
    }
    case opUsunListy: {
        if (!PrawoZapisu(Fuzytkownik))
            Przerwij();
        ZbiorDanych* ds = ML->DSspisLis;
        // Walks every row of the table and collects the names of selected rows that ListaChroniona
        // reports as protected. The bookmark restores the current row afterwards, but only if that
        // row still exists.
        if (ds->Aktywny() && Siatka->IleWybranych() > 0) {
            const QByteArray byl = ds->Zakladka();
            QString chronione;
            for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
                if (Siatka->BiezacyWybrany() && ListaChroniona(ML->PozycjaSpisu(), Fparametry))
                    chronione += QStringLiteral("|    ") + ML->PozycjaSpisu().Nazwa;
            if (!byl.isEmpty() && ds->ZakladkaIstnieje(byl))
                ds->IdzDoZakladki(byl);
            // One protected list among the selection keeps the whole deletion from running.
            WymagajKomunikatOkna(this, chronione.isEmpty(),
                                 QStringLiteral("XListy zabezpieczone przed zapisem nie mogą być usunięte:") + chronione);
        }
        // The grid is refreshed even when UsunZaznaczone throws, so the rows shown match the
        // table; the exception is then rethrown to Strzez.
        try {
            ML->UsunZaznaczone();
        } catch (...) {
            PokazOkres();
            throw;
        }
        PokazOkres();
        return;
    }
    case opWyborListy: {
        // Unlike the open path, pick mode reports an empty choice with a message. It also
        // remembers the choice in FostatniWybor for the next opening.
        const TpozSpisuList p = WybranaLista(ML, Siatka);
        WymagajKomunikatOkna(this, p.IDLISTY != 0, QStringLiteral("Nie wybrano żadnej listy ze spisu list"));
        Wynik = p;
        FostatniWybor = p;
        ZapamietajOkres();
        accept();
        return;
    }
    default: {
        // Open mode with no row chosen stops silently through Przerwij.
        const TpozSpisuList p = WybranaLista(ML, Siatka);
        if (p.IDLISTY == 0)
            Przerwij();
        Wynik = p;
        ZapamietajOkres();
        accept();
        return;
    }
    }
}

// Enter runs the action only in open and pick modes. In create and delete modes it is swallowed,
// so QDialog's default-button handling cannot fire a creation or a deletion.
void TLisExplorer::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (Fop == opOtworzListe || Fop == opWyborListy)
            Strzez([this] { Funkcja(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

// --------------------------------------------------------------------- copy

TLisExpKopia::TLisExpKopia(QWidget* wlasciciel, Tfirma& firma) : QDialog(wlasciciel), Fuzytkownik(firma.Uzytkownik())
{
    // The source and target each get their own TModulListy on the same database, so the two grids
    // can show different months at once.
    Polaczenie* baza = firma.Baza();
    setWindowTitle(QStringLiteral("Kopiowanie list płac   F1 - pomoc"));
    UstawTematPomocy(this, kTematPomocy);
    MLzrodlo = new TModulListy(this, baza, firma.Uzytkownik());
    MLcel = new TModulListy(this, baza, firma.Uzytkownik());
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Okienko do zmiany  tytułu  kopiowanej listy:"), this));
    auto* tytul = new QHBoxLayout;
    EdySymbol = new QLineEdit(this);
    EdySymbol->setReadOnly(true);
    EdySymbol->setMaximumWidth(110);
    EdyTytul = new QLineEdit(this);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    EdyTytul->setMaxLength(DlugoscTytuluListy);
    tytul->addWidget(EdySymbol);
    tytul->addWidget(EdyTytul, 1);
    uklad->addLayout(tytul);
    uklad->addWidget(new QLabel(QStringLiteral("Kopiowanie list na inny miesiąc, ze zmianą nazwy lub z tą sama nazwą\n"
                                               "albo  kopiowanie list  na  ten sam miesiąc  -  konieczna zmiana nazwy."),
                                this));
    uklad->addWidget(new QLabel(QStringLiteral("Ustaw miesiąc źródłowy i docelowy,  wybierz listę źródłową,  zmień  ( lub "
                                               "nie )  jej tytuł  i  kopiuj.\nMożna przeciągać listy myszką z okna "
                                               "źródłowego do docelowego  -  bez potwierdzania operacji."),
                                this));
    auto* siatki = new QGridLayout;
    BtnZrodlo = new QPushButton(QStringLiteral("..."), this);
    BtnCel = new QPushButton(QStringLiteral("..."), this);
    for (QPushButton* b : {BtnZrodlo, BtnCel})
        b->setMaximumWidth(32);
    LabZrodlo = new QLabel(this);
    LabCel = new QLabel(this);
    siatki->addWidget(new QLabel(QStringLiteral("Miesiąc źródłowy, z którego kopiujemy"), this), 0, 0, 1, 2);
    siatki->addWidget(new QLabel(QStringLiteral("Miesiąc docelowy, na który kopiujemy"), this), 0, 2, 1, 2);
    siatki->addWidget(BtnZrodlo, 1, 0);
    siatki->addWidget(LabZrodlo, 1, 1, Qt::AlignLeft);
    siatki->addWidget(BtnCel, 1, 2);
    siatki->addWidget(LabCel, 1, 3);
    siatki->addWidget(new QLabel(QStringLiteral("Listy źródłowe"), this), 2, 0, 1, 2);
    siatki->addWidget(new QLabel(QStringLiteral("Listy docelowe"), this), 2, 2, 1, 2);
    SiatkaZrodla = SiatkaListy(this, MLzrodlo, false);
    SiatkaCelu = SiatkaListy(this, MLcel, false);
    siatki->addWidget(SiatkaZrodla, 3, 0, 1, 2);
    siatki->addWidget(SiatkaCelu, 3, 2, 1, 2);
    uklad->addLayout(siatki, 1);
    auto* przyciski = new QHBoxLayout;
    BtnKopiuj = new QPushButton(QStringLiteral("Kopiuj listę"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnKopiuj);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    resize(620, 460);

    // The source viewport filter starts drags and the target viewport filter accepts them; see
    // eventFilter.
    SiatkaZrodla->viewport()->installEventFilter(this);
    SiatkaCelu->viewport()->installEventFilter(this);
    SiatkaCelu->viewport()->setAcceptDrops(true);
    connect(BtnZrodlo, &QPushButton::clicked, this, [this] {
        Strzez([this] {
            int rok = RokZ, msc = MscZ;
            if (WybierzMiesiac(this, BtnZrodlo, msc, TnazwyList::MaxymRok(), TnazwyList::MinimRok(), rok))
                UstawZrodlo(rok, msc);
        });
    });
    connect(BtnCel, &QPushButton::clicked, this, [this] {
        Strzez([this] {
            int rok = RokC, msc = MscC;
            if (WybierzMiesiac(this, BtnCel, msc, TnazwyList::MaxymRok(), TnazwyList::MinimRok(), rok))
                UstawCel(rok, msc);
        });
    });
    connect(SiatkaZrodla, &QAbstractItemView::clicked, this, [this] { Strzez([this] { KliknietoZrodlo(); }); });
    connect(BtnKopiuj, &QPushButton::clicked, this, [this] { Strzez([this] { Kopiuj(true); }); });
    connect(BtnZamknij, &QPushButton::clicked, this, [this] { Zamknij(); });

    // By default the source is the previous month and the target the current month; a remembered
    // period from an earlier copy takes precedence.
    const QDate dzis = QDate::currentDate();
    const QDate poprzedni = dzis.addMonths(-1);
    RokZ = DobryRok(FrokZrodla > 0 ? FrokZrodla : poprzedni.year());
    MscZ = qBound(1, FmscZrodla > 0 ? FmscZrodla : poprzedni.month(), 12);
    RokC = DobryRok(FrokCelu > 0 ? FrokCelu : dzis.year());
    MscC = qBound(1, FmscCelu > 0 ? FmscCelu : dzis.month(), 12);
    UstawZrodlo(RokZ, MscZ);
    UstawCel(RokC, MscC);
}

TLisExpKopia::~TLisExpKopia()
{
    MLzrodlo->InicjujGrid(nullptr);
    MLcel->InicjujGrid(nullptr);
}

// The source has no whole-year view, so the month is clamped to 1..12. The title is cleared
// because it belonged to a list of the old period.
void TLisExpKopia::UstawZrodlo(int rok, int msc)
{
    RokZ = DobryRok(rok);
    MscZ = qBound(1, msc, 12);
    LabZrodlo->setText(NazwaOkresu(RokZ, MscZ));
    EdyTytul->clear();
    MLzrodlo->ListyRokuDoTabeli(RokZ, MscZ);
}

// The symbol shown beside the title is that of the target period, where the copy will be created.
void TLisExpKopia::UstawCel(int rok, int msc)
{
    RokC = DobryRok(rok);
    MscC = qBound(1, msc, 12);
    LabCel->setText(NazwaOkresu(RokC, MscC));
    EdySymbol->setText(TnazwyList::UtworzSymbol(RokC, MscC));
    MLcel->ListyRokuDoTabeli(RokC, MscC);
}

// The clicked source list's title becomes the proposed title of the copy, and the user can edit
// it.
void TLisExpKopia::KliknietoZrodlo() { EdyTytul->setText(WybranaLista(MLzrodlo, SiatkaZrodla).Tytul); }

// pytaj is false on the drop path, which copies without asking for confirmation.
void TLisExpKopia::Kopiuj(bool pytaj)
{
    const TpozSpisuList zrodlo = WybranaLista(MLzrodlo, SiatkaZrodla);
    WymagajKomunikatOkna(this, zrodlo.IDLISTY != 0,
                         QStringLiteral("Nie wybrano żadnej listy źródłowej do kopiowania"));
    const QString tytul = EdyTytul->text().trimmed();
    WymagajKomunikatOkna(this, !tytul.isEmpty(), QStringLiteral("W okienku brak tytułu kopiowanej listy"));
    if (!PrawoZapisu(Fuzytkownik))
        Przerwij();
    TpozSpisuList nowa;
    // The target table is reloaded for the target period immediately before KopiujListe works on
    // it.
    MLcel->ListyRokuDoTabeli(RokC, MscC);
    MLcel->KopiujListe(this, zrodlo, tytul, pytaj, nowa);
    // Fkopii counts copy attempts that get past the checks. The periods are remembered after each
    // one, and Wynik holds the result of the latest.
    ++Fkopii;
    FrokZrodla = RokZ;
    FmscZrodla = MscZ;
    FrokCelu = RokC;
    FmscCelu = MscC;
    Wynik = nowa;
    EdyTytul->clear();
    MLzrodlo->ListyRokuDoTabeli(RokZ, MscZ);
    MLcel->ListyRokuDoTabeli(RokC, MscC);
}

// Accepts only drags whose source is the source grid or its viewport, and only while a source list
// is selected; drags from elsewhere are refused.
bool TLisExpKopia::MoznaUpuscic(const QObject* zrodloPrzeciagania) const
{
    return (zrodloPrzeciagania == SiatkaZrodla || zrodloPrzeciagania == SiatkaZrodla->viewport()) &&
           WybranaLista(MLzrodlo, SiatkaZrodla).IDLISTY != 0;
}

// Runs the copy under StrzezWynik; the default result false is what an aborted copy yields.
bool TLisExpKopia::PrzyjmijUpuszczenie()
{
    return StrzezWynik(false, [this] {
        Kopiuj(false);
        return true;
    });
}

// Accepts only when exactly one copy was made. KopiujListyPlac then returns that list; with no
// copies or several it returns nothing.
void TLisExpKopia::Zamknij()
{
    if (Fkopii == 1)
        accept();
    else
        reject();
}

// A left press on a row arms the drag and records the point. Example: a press at (10,10) and a
// move to (14,13) is 7 in Manhattan length, so no drag; a move to (15,13) is 8 and starts one.
// Disarming before exec allows only one drag per press, and returning true keeps the grid from
// treating the move as a selection drag.
bool TLisExpKopia::eventFilter(QObject* o, QEvent* e)
{
    if (o == SiatkaZrodla->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex i = SiatkaZrodla->indexAt(m->position().toPoint());
            FnacisnietoWybrany = m->button() == Qt::LeftButton && i.isValid();
            FpunktNacisku = m->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && FnacisnietoWybrany) {
            auto* m = static_cast<QMouseEvent*>(e);
            if ((m->buttons() & Qt::LeftButton) &&
                (m->position().toPoint() - FpunktNacisku).manhattanLength() >= 8 &&
                WybranaLista(MLzrodlo, SiatkaZrodla).IDLISTY != 0) {
                FnacisnietoWybrany = false;
                auto* drag = new QDrag(SiatkaZrodla);
                auto* dane = new QMimeData;
                dane->setData(kMimeListy, WybranaLista(MLzrodlo, SiatkaZrodla).Nazwa.toUtf8());
                drag->setMimeData(dane);
                drag->exec(Qt::CopyAction);
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            FnacisnietoWybrany = false;
        }
    } else if (o == SiatkaCelu->viewport()) {
        // Enter and move events are answered here and consumed, so only drags that MoznaUpuscic
        // allows show as droppable.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (MoznaUpuscic(d->source()))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        // The drop is accepted and copied only when allowed. It is consumed either way, so the
        // target grid's own drop handling never runs.
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (MoznaUpuscic(d->source())) {
                d->acceptProposedAction();
                PrzyjmijUpuszczenie();
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ----------------------------------------------------------------- the calls

bool KopiujListyPlac(QWidget* wlasciciel, Tfirma& firma, TpozSpisuList& lista)
{
    // The entry is cleared first, so every false return leaves it empty.
    lista.czysc();
    TLisExpKopia okno(wlasciciel, firma);
    // Besides Accepted, exactly one copy is required, matching the rule in Zamknij.
    if (okno.exec() != QDialog::Accepted || okno.Fkopii != 1)
        return false;
    lista = okno.Wynik;
    return true;
}

bool PrzegladajListyPlac(QWidget* wlasciciel, Tfirma& firma, ToperacjeList operacja, TpozSpisuList& lista, const QString& naglowek)
{
    lista.czysc();
    // Copy mode goes to the copy dialog, and naglowek is not used there.
    if (operacja == opKopiujListy)
        return KopiujListyPlac(wlasciciel, firma, lista);
    TLisExplorer okno(wlasciciel, firma, operacja, naglowek);
    // The pick dialog is centred over its owner.
    if (operacja == opWyborListy && wlasciciel)
        okno.move(wlasciciel->geometry().center() - QPoint(okno.width() / 2, okno.height() / 2));
    if (okno.exec() != QDialog::Accepted)
        return false;
    lista = okno.Wynik;
    // Even an accepted dialog counts as a choice only when the list has an IDLISTY.
    return lista.IDLISTY != 0;
}

// A shorthand for the browser in pick mode.
bool WybierzListePlac(QWidget* wlasciciel, Tfirma& firma, TpozSpisuList& lista, const QString& naglowek)
{
    return PrzegladajListyPlac(wlasciciel, firma, opWyborListy, lista, naglowek);
}
