/*
 * Builds the export control dialog as two tabs: a column of radio buttons naming eight export
 * locations, and a folder tree beside a file list for the chosen location. Checking a location
 * (UstawCelNaKlik) resolves its folder through FolderCelu from the firm's values, the shared PIT
 * folder or the working folder, and roots both file system models there. From then on, the tree's
 * current folder decides what the file list shows. Delete keys and the file list's context menu
 * pass through eventFilter to UsunPliki, which uses the trash unless asked not to, asks once
 * before any permanent removal and lists the paths it could not remove.
 */
#include "shell/KontrolaEksportu.h"

#include "database/PlikiProgramu.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The help topic of the dialog, opened by F1 and also by the link above the file list.
constexpr int TematKontroli = 3440;
// The index of the network working folder's button; FolderCelu has no case for it, and the
// constructor disables the button.
constexpr int CelSiecRoboczy = 6;

// Captions of the eight locations, indexed by location number; kNazwy holds their buttons' object
// names in the same order, so both tables must stay LiczbaCelow long.
const char* const kOpisy[] = {
    "Archiwum dokumentów  ( pliki RTF )  –  dokumenty edytora - funkcje \"Zapisz do archiwum ...,  Otwórz z ...\"",
    "Eksport danych ZUS  ( pliki XML )  –  raporty i zgłoszenia ZUS, które importuje  program płatnika Zus.",
    "Eksport danych PPK  ( pliki XML, CSV )  –  dokumenty PPK, które importuje system obsługi PPK",
    "Eksport danych PIT  ( pliki XML, PDF )  –   dane XML PIT wczytywane do aktywnych formularzy PDF e-Deklaracje.",
    "Eksport danych PIT  ( pliki XML, PDF )  –  katalog wskazany na planszy PIT  w \"Opcje eksportu\"  –  czyść "
    "podkatalogi firm !",
    "Katalog roboczy lokalny  –   pliki robocze  ( głównie RTF  )  zapisywane w tym katalogu",
    "Katalog roboczy sieciowy  –  pliki robocze  ( głównie RTF )  zapisywane w tym katalogu ",
    "Pliki danych  TXT, RTF, CSV, XML, PDF  –  eksportowane z różnych miejsc programu ( np. przelewy bankowe, "
    "\"FK\" itp. )",
};
const char* const kNazwy[] = {"rbArch",     "rbKEDU",     "rbPPK",      "rbPITY",
                              "rbPITYexpo", "rbROBOmoje", "rbROBOsiec", "rbINNEdowo"};
// The count that both tables, the button loop and OpisCelu's bounds check rely on.
constexpr int LiczbaCelow = 8;

// A word-wrapped label, bold when gruba, used for the dialog's explanatory texts and group
// headings.
QLabel* Etykieta(const QString& tekst, QWidget* rodzic, bool gruba = false)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    if (gruba) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

QString TCtrlEksport::OpisCelu(int nr)
{
    // An out-of-range number gives an empty caption instead of reading past kOpisy.
    return nr >= 0 && nr < LiczbaCelow ? QString::fromUtf8(kOpisy[nr]) : QString();
}

QString TCtrlEksport::FolderCelu(int nr) const
{
    QString f;
    switch (nr) {
    case 0: f = Fwartosci.I_ARCHIW_DOK; break;
    case 1: f = Fwartosci.Z_EXPORT_KEDU; break;
    case 2: f = Fwartosci.I_EXPORT_PPK; break;
    case 3: f = Fwartosci.U_EXPORT_PIT; break;
    // The shared PIT folder serves many firms, so its FIRMY subfolder is shown: a setting of
    // "/dane/pit" gives "/dane/pit/FIRMY". A blank setting leaves f empty.
    case 4:
        if (!FwspolnyKatPit.trimmed().isEmpty())
            f = QDir(FwspolnyKatPit.trimmed()).filePath(QStringLiteral("FIRMY"));
        break;
    case 5: f = FfolderRoboczy; break;
    // Locations 6 and 7, and any other number, have no known folder, so the clerk picks one in the
    // tree.
    default: break;
    }
    // Trimming here makes a value made only of blanks count as unset in UstawCelNaKlik.
    return f.trimmed();
}

TCtrlEksport::TCtrlEksport(const TwartosciFirmy& wartosci, const QString& wspolnyKatPit, const QString& folderRoboczy,
                           QWidget* wlasciciel)
    : QDialog(wlasciciel), Fwartosci(wartosci), FwspolnyKatPit(wspolnyKatPit), FfolderRoboczy(folderRoboczy)
{
    setObjectName(QStringLiteral("TCtrlEksport"));
    setWindowTitle(QStringLiteral(" Kontrola eksportu danych - usuwanie zbędnych plików z danymi osób."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    UstawTematPomocy(this, TematKontroli);
    resize(900, 620);
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    uklad->addWidget(Strony);

    // The choice of the location.
    auto* wybor = new QWidget(Strony);
    auto* uw = new QVBoxLayout(wybor);
    for (const char* t :
         {"Funkcja pomaga spełnić wymogi RODO usuwając dane wyeksportowane w różne miejsca dysku.",
          "Eksport danych dla:  programu płatnika ZUS,  aktywnych formularzy PIT,  systemów \"FK\", \"PPK\", "
          "Bankowych, do  programu \"Excel\", wydruków PDF  zapisuje \"wrażliwe\" dane potrzebne chwilowo, które po "
          "użyciu należy usuwać.",
          "Wybieraj lokalizacje z ramki,  a na karcie  \"Usuwanie plików\"  usuń z tych lokalizacji zbędne pliki.   "
          "Jeśli jakaś z lokalizacji nie została przypisana ( nie jest znana ),  to na karcie  \"Usuwanie plików\",  "
          "wybierz lokalizację, do której eksportowano pliki.",
          "Dalsza pomoc klawiszem F1 ..."})
        uw->addWidget(Etykieta(QString::fromUtf8(t), wybor));
    auto* ramka = new QGroupBox(QStringLiteral(" Wybierz lokalizację "), wybor);
    auto* ur = new QVBoxLayout(ramka);
    std::vector<QRadioButton*> przyciski;
    // Headings go in before buttons 0, 4 and 7, splitting the firm's own locations, the multi-firm
    // ones and the arbitrary one.
    for (int i = 0; i < LiczbaCelow; ++i) {
        if (i == 0)
            ur->addWidget(Etykieta(QStringLiteral("Lokalizacje przypisane do aktualnej firmy na planszy \"Parametry "
                                                  "związane z firmą,   Eksport - Import\""),
                                   ramka, true));
        else if (i == 4)
            ur->addWidget(Etykieta(QStringLiteral("Lokalizacje przypisane do wielu firm"), ramka, true));
        else if (i == 7)
            ur->addWidget(Etykieta(QStringLiteral("Lokalizacje dowolne  ( nieznane )"), ramka, true));
        auto* b = new QRadioButton(OpisCelu(i), ramka);
        b->setObjectName(QString::fromLatin1(kNazwy[i]));
        ur->addWidget(b);
        przyciski.push_back(b);
    }
    uw->addWidget(ramka);
    uw->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), wybor);
    dol->addWidget(BtnZamknij);
    uw->addLayout(dol);
    Strony->addTab(wybor, QStringLiteral("  Wybór lokalizacji  "));

    // The inspection and deletion.
    auto* usuwanie = new QWidget(Strony);
    auto* uu = new QVBoxLayout(usuwanie);
    uu->addWidget(Etykieta(QStringLiteral("Dokonaj inspekcji i usuń zbędne pliki z katalogu:"), usuwanie));
    InfoUsunFolder = Etykieta(QString(), usuwanie, true);
    InfoUsunFolder->setObjectName(QStringLiteral("InfoUsunFolder"));
    InfoUsunOpis = Etykieta(QString(), usuwanie);
    InfoUsunOpis->setObjectName(QStringLiteral("InfoUsunOpis"));
    uu->addWidget(InfoUsunFolder);
    uu->addWidget(InfoUsunOpis);
    auto* naglowki = new QHBoxLayout;
    naglowki->addWidget(Etykieta(QStringLiteral("Okienko katalogów"), usuwanie, true), 2);
    naglowki->addWidget(Etykieta(QStringLiteral("Okienko plików"), usuwanie, true), 3);
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">Czytaj na temat obsługi okienek</a>"), usuwanie);
    naglowki->addWidget(link);
    uu->addLayout(naglowki);
    auto* okienka = new QHBoxLayout;
    FmodelFolderow = new QFileSystemModel(this);
    // The folder model lists directories only (hidden ones included), so the tree never shows
    // files.
    FmodelFolderow->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    FmodelPlikow = new QFileSystemModel(this);
    // Files only: folders are not deleted here.
    FmodelPlikow->setFilter(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    RzFoldery = new QTreeView(usuwanie);
    RzFoldery->setObjectName(QStringLiteral("RzFoldery"));
    RzFoldery->setModel(FmodelFolderow);
    // Only the name column stays in the tree; the model's size, type and date columns are hidden.
    for (int k = 1; k < FmodelFolderow->columnCount(); ++k)
        RzFoldery->hideColumn(k);
    RzFoldery->header()->hide();
    RzPliki = new QTreeView(usuwanie);
    RzPliki->setObjectName(QStringLiteral("RzPliki"));
    RzPliki->setModel(FmodelPlikow);
    RzPliki->setRootIsDecorated(false);
    RzPliki->setItemsExpandable(false);
    // Extended row selection lets several files be deleted at once; WybranePliki reads these
    // selected rows.
    RzPliki->setSelectionMode(QAbstractItemView::ExtendedSelection);
    RzPliki->setSelectionBehavior(QAbstractItemView::SelectRows);
    RzPliki->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The filter on the view catches Delete key presses and the one on its viewport catches
    // context menu events; eventFilter tells them apart by the object.
    RzPliki->installEventFilter(this);
    RzPliki->viewport()->installEventFilter(this);
    okienka->addWidget(RzFoldery, 2);
    okienka->addWidget(RzPliki, 3);
    uu->addLayout(okienka, 1);
    Strony->addTab(usuwanie, QStringLiteral("  Usuwanie plików  "));

    // Moving through the tree re-roots the file list at the new current folder.
    connect(RzFoldery->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { PokazFolder(FmodelFolderow->filePath(i)); });
    PolaczStrzezone(link, &QLabel::linkActivated, this, [](const QString&) { PokazPomoc(TematKontroli); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::accept);

    // The group is seeded and location 0 checked before the click handler is set; UstawCelNaKlik
    // is then called directly so the labels and views show location 0 from the start.
    RadioCel.Inicjuj(przyciski);
    RadioCel.UstawWybrany(0);
    RadioCel.UstawNaKlik([this](QRadioButton*) { UstawCelNaKlik(); });
    UstawCelNaKlik();
    // Disabled after the first display, so this location can never be checked.
    RadioCel.rButton(CelSiecRoboczy)->setEnabled(false);
    Strony->setCurrentIndex(0);
}

// The destructor body runs before QDialog deletes its child widgets, so Zniszcz is called while
// the buttons still exist.
TCtrlEksport::~TCtrlEksport() { RadioCel.Zniszcz(); }

void TCtrlEksport::UstawCelNaKlik()
{
    const int nr = RadioCel.DajWybrany();
    const QString folder = FolderCelu(nr);
    InfoUsunFolder->setText(folder.isEmpty() ? QStringLiteral("( wybierz katalog )") : folder);
    InfoUsunOpis->setText(OpisCelu(nr));
    // Without a folder (or with one that is gone) the tree starts at the top
    // of the file system.
    const QString korzen = QFileInfo(folder).isDir() ? folder : QStringLiteral("/");
    // The root index is taken after setRootPath, which starts the model loading that folder.
    FmodelFolderow->setRootPath(korzen);
    RzFoldery->setRootIndex(FmodelFolderow->index(korzen));
    PokazFolder(korzen);
}

// The file model's root is the folder last passed to PokazFolder.
QString TCtrlEksport::FolderPlikow() const { return FmodelPlikow->rootPath(); }

void TCtrlEksport::PokazFolder(const QString& folder)
{
    FmodelPlikow->setRootPath(folder);
    RzPliki->setRootIndex(FmodelPlikow->index(folder));
}

QStringList TCtrlEksport::WybranePliki() const
{
    QStringList pliki;
    // With row selection, selectedRows yields one index per selected row, so each file appears
    // once.
    for (const QModelIndex& i : RzPliki->selectionModel()->selectedRows())
        pliki << FmodelPlikow->filePath(i);
    return pliki;
}

void TCtrlEksport::UsunWybrane(bool naZawsze) { UsunPliki(WybranePliki(), naZawsze); }

void TCtrlEksport::UsunPliki(const QStringList& pliki, bool naZawsze)
{
    QStringList doUsuniecia; // for good, after the question
    QStringList bledy;
    for (const QString& p : pliki) {
        const QFileInfo f(p);
        // The link test comes first because isDir and exists follow the link: a link to a folder,
        // or one whose target is gone, is still removed, and only the link itself.
        if (f.isSymLink()) {
            // The link goes, its target stays.
            if (!QFile::remove(p))
                bledy << p;
            continue;
        }
        // Folders and paths already gone (deleted since the list was drawn, for example) are
        // skipped without a message.
        if (f.isDir() || !f.exists())
            continue;
        // With naZawsze the trash is never tried; otherwise only the files the trash refuses are
        // queued, so one question covers all of them.
        if (naZawsze || !QFile::moveToTrash(p))
            doUsuniecia << p;
    }
    if (!doUsuniecia.isEmpty()) {
        // The question names the count, e.g. "( 3 )" when three files are queued.
        const QString pytanie =
            (naZawsze ? QStringLiteral("?Czy trwale usunąć wybrane pliki ( %1 ) ?")
                      : QStringLiteral("?Nie można przenieść do kosza wybranych plików ( %1 ).||Czy usunąć je trwale ?"))
                .arg(doUsuniecia.size());
        // Only a yes answer removes the queued files; a no leaves them in place and reports
        // nothing for them.
        if (PytanieTakNieOkna(this, pytanie, 2)) {
            for (const QString& p : doUsuniecia)
                if (!QFile::remove(p))
                    bledy << p;
        }
    }
    // Failures of link removals and of permanent removals are listed together, one path per
    // segment after the first '|'.
    if (!bledy.isEmpty())
        KomunikatOkna(this, QStringLiteral("XNie usunięto plików:|") + bledy.join(QLatin1Char('|')));
}

bool TCtrlEksport::eventFilter(QObject* o, QEvent* e)
{
    // Delete alone goes to the trash and Shift+Delete removes for good; returning true keeps the
    // view from also handling the key.
    if (o == RzPliki && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            const bool naZawsze = k->modifiers() & Qt::ShiftModifier;
            Strzez([&] { UsunWybrane(naZawsze); });
            return true;
        }
    }
    if (o == RzPliki->viewport() && e->type() == QEvent::ContextMenu) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        QMenu menu(this);
        QAction* kosz = menu.addAction(QStringLiteral("Przenieś do kosza\tDelete"));
        QAction* trwale = menu.addAction(QStringLiteral("Usuń trwale\tShift+Delete"));
        // With nothing selected both actions are disabled, so the menu can only be dismissed.
        const bool wybrane = !WybranePliki().isEmpty();
        kosz->setEnabled(wybrane);
        trwale->setEnabled(wybrane);
        QAction* a = menu.exec(c->globalPos());
        // A dismissed menu gives null and deletes nothing; the chosen action decides between trash
        // and permanent removal.
        if (a)
            Strzez([&] { UsunWybrane(a == trwale); });
        return true;
    }
    // All other events take their normal course.
    return QDialog::eventFilter(o, e);
}

void StartKontrolaEksportu(QWidget* wlasciciel, const TwartosciFirmy& wartosci, const QString& wspolnyKatPit,
                           const QString& folderRoboczy)
{
    // A local object: the dialog lives only for the modal exec and is destroyed on return.
    TCtrlEksport okno(wartosci, wspolnyKatPit, folderRoboczy, wlasciciel);
    okno.exec();
}
