/*
 * Edits the PIT export settings on two tabs: where export folders live (per-firm folders, or one
 * shared folder with firm subfolders) and the export format flags. Folder choices go into the
 * installation's settings and are saved through UstawieniaIO under group GrupaParDokPit. The
 * format flags go into the TopcjePit it is handed, which keeps them only in memory. OK runs
 * Zatwierdz before accepting; Cancel changes nothing except what "Utwórz folder" has already
 * created and saved.
 */
#include "declarations/ZesPitOpcExp.h"

#include "database/Instalacja.h"
#include "database/PlikiProgramu.h"
#include "declarations/AnalizaPit.h"
#include "domain/OpcjePit.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Ustawienia.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int TematEksportu = 2120;
// Settings group the folder choices are written to.
constexpr int GrupaParDokPit = 7;

} // namespace

TZesPitOpcExp::TZesPitOpcExp(QWidget* wlasciciel, Tinstalacja& instalacja, TopcjePit& opcjePit)
    : QDialog(wlasciciel), Fustawienia(instalacja.Ustawienia()), FfolderBazFirm(instalacja.Sciezki().FolderBazFirm), Fopcje(opcjePit)
{
    setObjectName(QStringLiteral("ZesPitOpcExp"));
    setWindowTitle(QStringLiteral("Opcje eksportu danych PIT"));
    auto* uklad = new QVBoxLayout(this);
    Karty = new QTabWidget(this);
    uklad->addWidget(Karty);

    auto* katalog = new QWidget;
    auto* uk = new QVBoxLayout(katalog);
    RadDowolne = new QRadioButton(
        QStringLiteral(" Dowolne katalogi dla firm  –  NIEzalecane.    Katalogi są wybierane dla \n każdej firmy na "
                       "planszy \"Dane i parametry firmy\"  –  \"Eksport - Import\""),
        katalog);
    RadWspolny =
        new QRadioButton(QStringLiteral(" Wspólny katalog  z  wydzielonymi  podkatalogami firm  –  ZALECANE"), katalog);
    uk->addWidget(RadDowolne);
    uk->addWidget(RadWspolny);
    auto* ulKat = new QHBoxLayout;
    EdKatalog = new QLineEdit(katalog);
    BtnKatalog = new QPushButton(QStringLiteral("..."), katalog);
    // Wide enough for four dots plus a margin, so the button stays a small "..." beside the edit.
    BtnKatalog->setFixedWidth(BtnKatalog->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    ulKat->addWidget(EdKatalog, 1);
    ulKat->addWidget(BtnKatalog);
    uk->addLayout(ulKat);
    BtnFirmy = new QPushButton(QStringLiteral("Utwórz folder  \"FIRMY\"  z  podkatalogami  wszystkich firm"), katalog);
    uk->addWidget(BtnFirmy, 0, Qt::AlignLeft);
    BtnWiecej = new QPushButton(QStringLiteral("Dowiedz się więcej o eksporcie danych PIT do systemu e-Deklaracje."),
                                katalog);
    BtnWiecej->setFlat(true);
    BtnWiecej->setCursor(Qt::PointingHandCursor);
    uk->addWidget(BtnWiecej, 0, Qt::AlignLeft);
    uk->addStretch();
    Karty->addTab(katalog, QStringLiteral("    Katalog eksportu    "));

    auto* opcje = new QWidget;
    auto* uo = new QVBoxLayout(opcje);
    ChkPesel = new QCheckBox(QStringLiteral("Identyfikatorem podatnika jest PESEL, gdy jest wpisany (inaczej NIP)"),
                             opcje);
    ChkPolska = new QCheckBox(QStringLiteral("Wpisuj \"POLSKA\" w niewypełniony kraj"), opcje);
    ChkSpacja = new QCheckBox(QStringLiteral("Zamieniaj \"M.Nazwa\" na \"M. Nazwa\" w powiecie i gminie"), opcje);
    ChkBom = new QCheckBox(QStringLiteral("Znacznik kolejności bajtów (BOM) na początku plików XML"), opcje);
    ChkZeraF = new QCheckBox(QStringLiteral("PIT-11:  \"0,00\" w sumie bloku F"), opcje);
    ChkStary = new QCheckBox(QStringLiteral("PIT-11:  poprzedni schemat \"1-1E\""), opcje);
    for (QCheckBox* c : {ChkPesel, ChkPolska, ChkSpacja, ChkBom, ChkZeraF, ChkStary})
        uo->addWidget(c);
    uo->addStretch();
    uo->addWidget(new QLabel(QStringLiteral("Zmiany opcji  będą pamiętane  tylko  do zamknięcia programu."), opcje));
    Karty->addTab(opcje, QStringLiteral("    Opcje eksportu    "));

    const TprzyciskiOkAnuluj przyciski = DodajPrzyciskiOkAnuluj(uklad, this);
    BtnOK = przyciski.ok;
    BtnAnuluj = przyciski.anuluj;

    EdKatalog->setText(Fustawienia.WspolnyKatPit);
    (Fustawienia.DowolneKatPit ? RadDowolne : RadWspolny)->setChecked(true);
    const TopcjePit& o = Fopcje;
    ChkPesel->setChecked(o.PeselPrzedNip);
    ChkPolska->setChecked(o.PolskaGdyBrak);
    ChkSpacja->setChecked(o.SpacjaPoKropce);
    ChkBom->setChecked(o.BomXml);
    ChkZeraF->setChecked(o.Pit11ZeraWF);
    ChkStary->setChecked(o.Pit11Stary);
    // Sets the buttons for the loaded mode. The toggled connection below keeps them in step
    // afterwards; RadWspolny's toggled fires on both switches because the two buttons exclude each
    // other.
    Dostepnosc();

    PolaczStrzezone(RadWspolny, &QRadioButton::toggled, this, [this] { Dostepnosc(); });
    PolaczStrzezone(BtnKatalog, &QPushButton::clicked, this, [this] { WybierzFolder(); });
    PolaczStrzezone(BtnFirmy, &QPushButton::clicked, this, [this] { UtworzFoldery(); });
    PolaczStrzezone(BtnWiecej, &QPushButton::clicked, this, [] { PokazPomoc(TematEksportu); });
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] {
        Zatwierdz();
        accept();
    });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematEksportu);
    Karty->setCurrentIndex(0);
}

// Only the folder picker and the folder-tree button follow the mode; the folder edit stays
// editable in both modes.
void TZesPitOpcExp::Dostepnosc()
{
    const bool wspolny = RadWspolny->isChecked();
    BtnKatalog->setEnabled(wspolny);
    BtnFirmy->setEnabled(wspolny);
}

// Starts from the typed folder. A cancelled choice ends the handler through Przerwij with the edit
// unchanged. A chosen folder passes through SprawdzKatalogPozaProgramem before it is shown.
void TZesPitOpcExp::WybierzFolder()
{
    QString k = EdKatalog->text().trimmed();
    if (!WybierzKatalog(QStringLiteral("Wybierz główny  katalog do eksportu danych dokumentów PIT"), k, this))
        Przerwij();
    EdKatalog->setText(SprawdzKatalogPozaProgramem(k));
}

// Creates the folder tree under the typed folder at once. It then switches the stored mode to
// shared with this folder and saves it, so the change holds even if the dialog is later cancelled.
void TZesPitOpcExp::UtworzFoldery()
{
    if (!PytanieOkAnulujOkna(this, QStringLiteral("Czy utworzyć podkatalog FIRMY z podkatalogami firm ?"), 1))
        return;
    UtworzKatalogiFirmPit(FfolderBazFirm, EdKatalog->text().trimmed());
    Fustawienia.DowolneKatPit = false;
    Fustawienia.WspolnyKatPit = EdKatalog->text().trimmed();
    UstawieniaIO(Fustawienia, GrupaParDokPit, true);
}

void TZesPitOpcExp::Zatwierdz()
{
    const bool dowolne = RadDowolne->isChecked();
    QString folder = EdKatalog->text().trimmed();
    // A typed folder is held to the same rule as a chosen one.
    if (!dowolne && !folder.isEmpty() && folder != Fustawienia.WspolnyKatPit)
        folder = SprawdzKatalogPozaProgramem(folder);
    // Settings are written only when the mode changes, or when the shared folder differs in shared
    // mode. In per-firm mode the typed folder is ignored and the stored shared folder kept, e.g.
    // switching to per-firm leaves WspolnyKatPit as it was.
    if (dowolne != Fustawienia.DowolneKatPit || (!dowolne && folder != Fustawienia.WspolnyKatPit)) {
        Fustawienia.DowolneKatPit = dowolne;
        if (!dowolne)
            Fustawienia.WspolnyKatPit = folder;
        UstawieniaIO(Fustawienia, GrupaParDokPit, true);
    }
    // The format flags are copied on every OK, changed or not.
    TopcjePit& o = Fopcje;
    o.PeselPrzedNip = ChkPesel->isChecked();
    o.PolskaGdyBrak = ChkPolska->isChecked();
    o.SpacjaPoKropce = ChkSpacja->isChecked();
    o.BomXml = ChkBom->isChecked();
    o.Pit11ZeraWF = ChkZeraF->isChecked();
    o.Pit11Stary = ChkStary->isChecked();
}

// Returns true on OK. The folder settings have then been saved if they changed, and the flags
// written into opcje.
bool OpcjeEksportuPit(QWidget* wlasciciel, Tinstalacja& instalacja, TopcjePit& opcje)
{
    TZesPitOpcExp d(wlasciciel, instalacja, opcje);
    return d.exec() == QDialog::Accepted;
}
