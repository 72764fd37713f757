/*
 * Runs one print job on the system printer, or into a PDF file when no printer is found or
 * ZORVANT_DRUK_PDF is set. OtworzDrukarke creates the single Tdrukarka in AktualnaDrukarka.
 * STARTDOKUMENTU opens the painter, shows the Cancel window and prints the first header; drawing
 * then goes through NowaStrona and TestujAbort; ZamknijDrukarke ends the job and deletes the
 * sheet. Cancel calls PrzerwijZadanie, after which DrukarkaDrukuje is false and the next
 * TestujAbort calls Przerwij. For a PDF, ZakonczZadanie copies the finished working file into the
 * named target.
 */
#include "framework/ui/Drukarka.h"

#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Straznik.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <unistd.h>

// Set only by OtworzDrukarke; cleared by ZamknijDrukarke and by the destructor of the sheet it
// points to.
Tdrukarka* AktualnaDrukarka = nullptr;

// Any non-empty value selects PDF output; a variable set to an empty value counts as unset.
bool DrukujDoPdf() { return !qEnvironmentVariableIsEmpty("ZORVANT_DRUK_PDF"); }

QString& FolderWydrukowPdf()
{
    // A function-local static kept for the whole run; it is empty until the first PDF is saved.
    static QString folder;
    return folder;
}

QString NazwaPlikuPdf(const QString& nazwa)
{
    // simplified trims the ends and collapses inner runs of whitespace, so a name made only of
    // blanks becomes empty and no file name is proposed.
    const QString n = NazwaPlikuZtekstu(nazwa, false, true).simplified();
    return n.isEmpty() ? QString() : n + QStringLiteral(".pdf");
}

namespace {
// Lets pending window messages through (the progress window's Cancel).
void Przepusc() { QCoreApplication::processEvents(); }

// A null result is what the rest of the file reads as "print to PDF".
QPrinterInfo DrukarkaSystemu()
{
    // The test switch wins even when a real printer is installed.
    if (DrukujDoPdf())
        return QPrinterInfo();
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer the first available one is used; with none at all the info stays
    // null.
    if (info.isNull()) {
        const QList<QPrinterInfo> wszystkie = QPrinterInfo::availablePrinters();
        if (!wszystkie.isEmpty())
            info = wszystkie.front();
    }
    return info;
}

// The printer name reported by CzytajOpisDrukarki when output goes to a PDF file.
const QString kNazwaPdf = QStringLiteral("Plik PDF");
} // namespace

// ------------------------------------------------------------ TDLgDrukStop
TDLgDrukStop::TDLgDrukStop(QWidget* wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The window flags leave out the close button; together with closeEvent and reject, only
    // Anuluj dismisses the window.
    setWindowTitle(TytulAplikacji());
    // Non-modal, so drawing continues while the window is shown.
    setModal(false);
    LabelDokum = new QLabel(this);
    PanelDruk = new QLabel(this);
    PanelPort = new QLabel(this);
    PanelStrona = new QLabel(this);
    AnulujBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    // Plain text, so a document title containing markup is shown literally.
    for (QLabel* l : {LabelDokum, PanelDruk, PanelPort, PanelStrona})
        l->setTextFormat(Qt::PlainText);
    PanelDruk->setFrameShape(QFrame::StyledPanel);
    PanelPort->setFrameShape(QFrame::StyledPanel);
    PanelStrona->setFrameShape(QFrame::StyledPanel);

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Drukowany(a)"), this), 0, 0);
    siatka->addWidget(LabelDokum, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("na :"), this), 1, 0);
    siatka->addWidget(PanelDruk, 1, 1);
    siatka->addWidget(PanelPort, 2, 1);
    siatka->addWidget(PanelStrona, 3, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addWidget(AnulujBtn, 0, Qt::AlignHCenter);
    PolaczStrzezone(AnulujBtn, &QPushButton::clicked, this, [this] { AnulujBtnClick(); });
    // By default the window aborts the printer job itself.
    Inicjuj(0);
}

void TDLgDrukStop::Inicjuj(int TypAbort)
{
    AnulujBtn->setEnabled(true);
    // Reset so the window can be reused for another job.
    PRZERWANO_DRUK = false;
    Rodzaj_Abortu = TypAbort;
    LabelDokum->setText(QStringLiteral("Dokument"));
    PanelDruk->setText(QStringLiteral("Drukarka standardowa"));
    PanelPort->clear();
    PanelStrona->clear();
}

void TDLgDrukStop::LadujTytul(const QString& Dokument) { LabelDokum->setText(Dokument); }

void TDLgDrukStop::LadujOpisy(const QString& Drukarka, const QString& Port)
{
    PanelDruk->setText(Drukarka);
    PanelPort->setText(QStringLiteral("na:  ") + Port);
}

void TDLgDrukStop::LadujNrStr(int NrStrony) { PanelStrona->setText(QStringLiteral("Strona:  ") + QString::number(NrStrony)); }

void TDLgDrukStop::closeEvent(QCloseEvent* zdarzenie) { zdarzenie->ignore(); }

void TDLgDrukStop::AnulujBtnClick()
{
    // Disabled at once so a second click does not repeat the abort.
    AnulujBtn->setEnabled(false);
    PRZERWANO_DRUK = true;
    // With Rodzaj_Abortu 1 only PRZERWANO_DRUK is set and the caller must check it; otherwise the
    // running job is aborted, and the next TestujAbort stops the drawing.
    if (Rodzaj_Abortu != 1 && AktualnaDrukarka && AktualnaDrukarka->DrukarkaDrukuje())
        AktualnaDrukarka->PrzerwijZadanie();
    hide();
    // Events are processed so the hide takes effect before control returns to the drawing loop.
    Przepusc();
}

// -------------------------------------------------------------- Tdrukarka
Tdrukarka::Tdrukarka(Torientacja orientacja)
{
    const QPrinterInfo info = DrukarkaSystemu();
    // A null printer description means PDF output.
    FdoPdf = info.isNull();
    if (FdoPdf) {
        // PDF output uses A4 with zero margins.
        Fdrukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Fdrukarka->setOutputFormat(QPrinter::PdfFormat);
        Fdrukarka->setPageSize(QPageSize(QPageSize::A4));
        Fdrukarka->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        Fdrukarka = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    Fdrukarka->setPageOrientation(orientacja == Torientacja::poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    // 254 units per inch: one inch is 25.4 mm, so one unit is a tenth of a millimetre.
    Fjednostka = jm_mm10;
    FjednosNaCal = 254;
    AktSkala = 100;
    AktMarginesy = Tprostokat{};
}

Tdrukarka::~Tdrukarka()
{
    // An unfinished job is dropped, so destroying the sheet mid-job leaves no partial printout or
    // PDF.
    ZwolnijZadanie();
    FoknoDrukStop.reset();
    if (AktualnaDrukarka == this)
        AktualnaDrukarka = nullptr;
}

// Fmalarz is mutable, so this const method can return a painter the caller draws with.
QPainter* Tdrukarka::Canvas() const { return &Fmalarz; }

void Tdrukarka::ZwolnijZadanie()
{
    // A job that was not ended properly leaves no output behind.
    if (Fmalarz.isActive()) {
        // An aborted job has already had abort called by PrzerwijZadanie, so it is not called a
        // second time.
        if (!FzadaniePrzerwane)
            Fdrukarka->abort();
        Fmalarz.end();
    }
    FzadanieTrwa = false;
    // Every path that releases the job removes the working file, so a PDF that ZakonczZadanie did
    // not finish never reaches the target.
    UsunPlikRoboczy();
}

void Tdrukarka::UsunPlikRoboczy()
{
    // Closing the descriptor is enough to discard an unnamed file; a named one must also be
    // removed by path.
    if (FfdRoboczy >= 0)
        ::close(FfdRoboczy);
    if (FroboczyNazwany && !FplikRoboczy.isEmpty())
        QFile::remove(FplikRoboczy);
    // Fields are reset so a second call does nothing.
    FfdRoboczy = -1;
    FplikRoboczy.clear();
    FroboczyNazwany = false;
}

void Tdrukarka::MiaryStrony()
{
    const int dpi = Fdrukarka->resolution();
    FpixeliNaCal = QPoint(Fdrukarka->logicalDpiX(), Fdrukarka->logicalDpiY());
    const QPageLayout uklad = Fdrukarka->pageLayout();
    // Both rectangles are in device pixels at the printer's resolution: the printable area and the
    // whole sheet.
    const QRect uzytkowa = uklad.paintRectPixels(dpi);
    const QRect fizyczna = uklad.fullRectPixels(dpi);
    FuzytkowaPix = QPoint(uzytkowa.width(), uzytkowa.height());
    FfizycznaPix = QPoint(fizyczna.width(), fizyczna.height());
    // Unprintable margins are stored as left, top, right and bottom. For example, a full width of
    // 4960, usable left 100 and usable width 4700 give a right margin of 160.
    FofsetPix = Tprostokat{uzytkowa.left(), uzytkowa.top(), fizyczna.width() - uzytkowa.left() - uzytkowa.width(),
                           fizyczna.height() - uzytkowa.top() - uzytkowa.height()};
}

void Tdrukarka::STARTDOKUMENTU(const QString& TytulDok, int PktyNagl, const QString& Naglowek, int NrStrony,
                               TprocNaglowka AdrProcNagl, TmetodaDruNag MetodaNagl, bool PokazOknoAbort)
{
    FprocNaglowka = AdrProcNagl;
    FmetodaDruNag = std::move(MetodaNagl);
    NaglowekStand = Naglowek;
    // NrStrony 0 or less turns numbering off and starts at 1. NrStrony 5 gives FroznicaStron 4, so
    // the first page begun is shown as 5.
    FnumeracStron = NrStrony > 0;
    const int pierwsza = std::max(1, NrStrony);
    FroznicaStron = pierwsza - 1;
    SpecJustPrawo = CzytajUcinaPrawyZnak();
    FliczbaKopii = 1;

    Fdrukarka->setDocName(TytulDok);
    if (FdoPdf) {
        TparDlgPliku dialog;
        dialog.tytul = QStringLiteral("Zapis wydruku do pliku PDF");
        dialog.filtr = QStringLiteral("Pliki typu PDF|*.pdf");
        dialog.rozszerzenie = QStringLiteral("pdf");
        dialog.pytajNadpisanie = true;
        // Uses the name from ProponujNazwePliku, or the job's title when none was set.
        dialog.nazwaPliku = NazwaPlikuPdf(FnazwaPliku.isEmpty() ? TytulDok : FnazwaPliku);
        dialog.katalog = FolderWydrukowPdf();
        FplikPdf = DialogZapisu(dialog);
        // An empty result, as when the dialog is dismissed, calls Przerwij.
        if (FplikPdf.isEmpty())
            Przerwij();
        FplikPdf = QFileInfo(FplikPdf).absoluteFilePath();
        const QString folder = QFileInfo(FplikPdf).absolutePath();
        // Remembered here, before the job starts, so the next PDF dialog proposes this folder.
        FolderWydrukowPdf() = folder;
        // Written beside the target, readable by the owner alone, and put in
        // place whole when the job ends: unnamed where the file system allows,
        // so a job killed on the way leaves nothing; else under the program's
        // temporary naming, and such a leftover goes at a later write into
        // the folder.
        UsunPozostalosciZapisow(folder);
        // Any working file left on this sheet by an earlier job is dropped before a new one is
        // opened.
        UsunPlikRoboczy();
        const TplikRoboczy roboczy = OtworzPlikRoboczy(FplikPdf);
        FfdRoboczy = roboczy.fd;
        FplikRoboczy = roboczy.sciezka;
        FroboczyNazwany = roboczy.nazwany;
        // The printer writes to the working file, never directly to the chosen target.
        Fdrukarka->setOutputFileName(FplikRoboczy);
    }
    // On failure the job state is released before the error naming the printer is thrown.
    if (!Fmalarz.begin(Fdrukarka.get())) {
        ZwolnijZadanie();
        throw EMojeBledy(QStringLiteral("XNie można rozpocząć wydruku na drukarce:|") + FnazwaDrukarki);
    }
    FzadanieTrwa = true;
    FzadaniePrzerwane = false;
    FliczbaStron = 1;
    FnumerStrony = pierwsza;

    if (PokazOknoAbort) {
        FoknoDrukStop = std::make_unique<TDLgDrukStop>();
        FoknoDrukStop->LadujOpisy(FnazwaDrukarki, FnazwaPortu);
        FoknoDrukStop->LadujTytul(TytulDok);
        FoknoDrukStop->LadujNrStr(FnumerStrony);
        FoknoDrukStop->show();
        // Started so TestujAbort can pace event processing from the first page on.
        FzegarOkna.start();
        FoknoDrukStop->repaint();
        // Painted and given events so the window is visible before drawing starts.
        Przepusc();
    }

    // Read after begin, once the printer holds its settings for the job.
    FliczbaKopii = Fdrukarka->copyCount();
    FukladPortret = Fdrukarka->pageLayout().orientation() == QPageLayout::Portrait;
    // Order matters: page measures come before mapping, mapping before fonts, and the first header
    // needs all of them.
    MiaryStrony();
    UstawMapowanie();
    BudujStandardoweCzcionki();
    FontNaglowka = BudujCzcionke(QStringLiteral("Arial"), PktyNagl, 0, Qt::black);
    DOMYSLNE_PARAPETRY();
    CzyscStrone();
    Ydruk = 0;
    DrukujNaglowek();
}

void Tdrukarka::FormatUzytkowy(const Tprostokat& Marginesy, int Skala) { UstawMarginesy(Marginesy, Skala); }

void Tdrukarka::DrukujNaglowek()
{
    TestujAbort();
    Tczcionka stara = WydajCzcionke();
    UstawCzcionke(FontNaglowka);
    FYpoNaglowku = 0; // a table in the header never breaks the page
    // A plain function pointer takes precedence over the std::function, and either replaces the
    // standard header.
    if (FprocNaglowka) {
        FprocNaglowka();
    } else if (FmetodaDruNag) {
        FmetodaDruNag();
    } else {
        // With numbering on this prints, for example, "- 5 -".
        if (FnumeracStron)
            WierszC(QStringLiteral("- %1 -").arg(FnumerStrony));
        if (!NaglowekStand.isEmpty()) {
            WierszC(NaglowekStand);
            // A blank line follows only a header with visible text; a header of spaces prints one
            // line and no gap.
            if (!NaglowekStand.trimmed().isEmpty())
                WierszC(QString());
        }
    }
    UstawCzcionke(stara);
    // Marks where the page body begins; PozycjaTop and YpoczatkuStrony compare against it.
    FYpoNaglowku = Ydruk;
}

void Tdrukarka::NowaStrona()
{
    TestujAbort();
    Tczcionka stara = WydajCzcionke();
    if (!Fdrukarka->newPage())
        throw EMojeBledy(QStringLiteral("XDrukarka nie przyjęła nowej strony !"));
    ++FliczbaStron;
    // The page shown is the count plus the offset, e.g. the third page with offset 4 shows 7.
    FnumerStrony = FliczbaStron + FroznicaStron;
    if (FoknoDrukStop) {
        FoknoDrukStop->LadujNrStr(FnumerStrony);
        Przepusc();
    }
    UstawMapowanie();
    OdnowPedzle();
    CzyscStrone();
    // The caller's font carries over the page break; the header then prints with its own font and
    // restores this one.
    UstawCzcionke(stara);
    Ydruk = 0;
    DrukujNaglowek();
}

void Tdrukarka::TestujAbort()
{
    // While the Cancel window is visible, events are processed at most about every 100 ms, so a
    // click is delivered without slowing each drawing call.
    if (DrukarkaDrukuje() && FoknoDrukStop && FoknoDrukStop->isVisible() && FzegarOkna.elapsed() > 100) {
        FzegarOkna.restart();
        Przepusc();
    }
    // Any state other than a running, un-aborted job shows the message and calls Przerwij,
    // including a job never started.
    if (DrukarkaDrukuje())
        return;
    Komunikat(QStringLiteral("Przerwano proces druku !"));
    Przepusc();
    Przerwij();
}

void Tdrukarka::PRZERWIJ(const QString& komunikat)
{
    if (FoknoDrukStop)
        FoknoDrukStop->hide();
    Przepusc();
    if (DrukarkaDrukuje())
        PrzerwijZadanie();
    Przepusc();
    // The text "-" suppresses the message; any other text is shown before Przerwij.
    if (komunikat != QLatin1String("-"))
        Komunikat(QStringLiteral("X") + komunikat + QStringLiteral("|Przerwano proces druku !"));
    Przepusc();
    Przerwij();
}

void Tdrukarka::CzyscStrone()
{
    TestujAbort();
    // Fills the usable area, converted to sheet units, with the painter's current brush.
    Fmalarz.fillRect(QRect(0, 0, JednX(FuzytkowaPix.x()), JednY(FuzytkowaPix.y())), Fmalarz.brush());
}

void Tdrukarka::PrzerwijZadanie()
{
    // Does nothing without a running job, and abort is never called twice.
    if (!FzadanieTrwa || FzadaniePrzerwane)
        return;
    Fdrukarka->abort();
    FzadaniePrzerwane = true;
}

void Tdrukarka::ZakonczZadanie()
{
    if (!FzadanieTrwa)
        return;
    const bool zakonczone = Fmalarz.end();
    // Marked ended before any error, so DrukarkaDrukuje is false even when the printer refuses the
    // document.
    FzadanieTrwa = false;
    if (!zakonczone) {
        ZwolnijZadanie();
        throw EMojeBledy(QStringLiteral("XDrukarka nie przyjęła dokumentu !"));
    }
    // Real printers are done here; only PDF output still has to be copied to the target.
    if (!FdoPdf || FplikRoboczy.isEmpty())
        return;
    QFile roboczy(FplikRoboczy);
    QByteArray pdf;
    bool zapisany = roboczy.open(QIODevice::ReadOnly);
    if (zapisany) {
        pdf = roboczy.readAll();
        // A read error counts as a failed write, just like a failure to open.
        zapisany = roboczy.error() == QFileDevice::NoError;
    }
    roboczy.close();
    // The working file is removed before the target is written, so none is left even if
    // ZapiszPlikPrywatny fails.
    UsunPlikRoboczy();
    if (!zapisany)
        throw EMojeBledy(QStringLiteral("XNie można zapisać pliku:|") + QDir::toNativeSeparators(FplikPdf));
    ZapiszPlikPrywatny(FplikPdf, pdf); // owner-only, whole or not at all; says why it failed
}

// --------------------------------------------------------------- services
bool CzytajOpisDrukarki(TopisDrukarki& opis)
{
    // Reset first so no field from an earlier call remains.
    opis = TopisDrukarki{};
    const QPrinterInfo info = DrukarkaSystemu();
    if (info.isNull()) {
        opis.NazwaDrukarki = kNazwaPdf;
        opis.NazwaDrivera = QStringLiteral("PDF");
        opis.NazwaPortu = QStringLiteral("PDF");
        // Without a printer a fixed PDF description is returned and always counts as success.
        return true;
    }
    opis.NazwaDrukarki = info.printerName();
    opis.NazwaDrivera = info.makeAndModel();
    opis.NazwaPortu = info.location();
    // A printer with an empty name counts as undescribed.
    return !opis.NazwaDrukarki.isEmpty();
}

bool OtworzDrukarke(Torientacja orientacja)
{
    if (AktualnaDrukarka && AktualnaDrukarka->DrukarkaDrukuje()) {
        Komunikat(QStringLiteral("!Drukarka drukuje inny dokument !"));
        return false;
    }
    TopisDrukarki opis;
    // The description is read a second time before the call gives up.
    if (!CzytajOpisDrukarki(opis) && !CzytajOpisDrukarki(opis)) {
        Komunikat(QStringLiteral("XBrak dostępu do opisu drukarki !"));
        return false;
    }
    // A sheet left without a running job still blocks a new one until ZamknijDrukarke frees it.
    if (AktualnaDrukarka) {
        Komunikat(QStringLiteral("XBrak dostępu do obiektu drukarki !"));
        return false;
    }
    AktualnaDrukarka = new Tdrukarka(orientacja);
    // These names appear in the Cancel window and in the error when the job cannot start.
    AktualnaDrukarka->FnazwaDrukarki = opis.NazwaDrukarki;
    AktualnaDrukarka->FnazwaPortu = opis.NazwaPortu;
    return true;
}

void ZamknijDrukarke() noexcept
{
    if (!AktualnaDrukarka)
        return;
    try {
        // An aborted job is not ended here; the destructor discards it.
        if (AktualnaDrukarka->DrukarkaDrukuje())
            AktualnaDrukarka->ZakonczZadanie();
    } catch (...) {
        // Errors go to ObsluzWyjatekWejscia instead of leaving the noexcept function.
        ObsluzWyjatekWejscia();
    }
    // Lets pending events, such as the hidden Cancel window, be handled before the sheet is
    // deleted.
    Przepusc();
    try {
        delete AktualnaDrukarka;
    } catch (...) {
        ObsluzWyjatekWejscia();
    }
    AktualnaDrukarka = nullptr;
}
