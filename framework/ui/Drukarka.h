#pragma once
// The printer sheet: the drawing sheet bound to the system printer (a PDF
// file the clerk names when no printer is installed). It numbers the pages,
// prints a header on each, starts a new page when a line or row does not fit
// and turns a cancelled job into the silent abort at the next drawing call.
// One instance at a time, in AktualnaDrukarka, between OtworzDrukarke and
// ZamknijDrukarke. TDLgDrukStop is the small window with the Cancel button.
#include "framework/core/Arkusz.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;

class TDLgDrukStop : public QDialog {
public:
    explicit TDLgDrukStop(QWidget* wlasciciel = nullptr);

    // TypAbort 0: the window stops the printer job itself; 1: the caller watches the flag.
    void Inicjuj(int TypAbort);
    void LadujTytul(const QString& Dokument);
    void LadujOpisy(const QString& Drukarka, const QString& Port);
    void LadujNrStr(int NrStrony);

    QLabel* PanelDruk = nullptr;
    QLabel* PanelPort = nullptr;
    QLabel* PanelStrona = nullptr;
    QLabel* LabelDokum = nullptr;
    QPushButton* AnulujBtn = nullptr;
    int Rodzaj_Abortu = 0;
    bool PRZERWANO_DRUK = false;

protected:
    // The clerk cannot close the window, only cancel the job.
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override {}

private:
    void AnulujBtnClick();
};

// The description of the current printer.
struct TopisDrukarki {
    QString NazwaDrukarki;
    QString NazwaDrivera;
    QString NazwaPortu;
};

// The paper orientation of one job.
enum class Torientacja { pionowo, poziomo };

using TprocNaglowka = void (*)();
using TmetodaDruNag = std::function<void()>;

class Tdrukarka : public TARKUSZ {
public:
    explicit Tdrukarka(Torientacja orientacja = Torientacja::pionowo);
    ~Tdrukarka() override;

    void TestujAbort() override;
    void NowaStrona() override;
    QPainter* Canvas() const override;

    // Starts the job; NrStrony > 0 numbers the pages from it (0: no numbers).
    void STARTDOKUMENTU(const QString& TytulDok, int PktyNagl, const QString& Naglowek, int NrStrony,
                        TprocNaglowka AdrProcNagl = nullptr, TmetodaDruNag MetodaNagl = {},
                        bool PokazOknoAbort = true);
    // The name a print to a PDF file proposes for its file, set before
    // STARTDOKUMENTU (the job's title when none is set); it passes through
    // NazwaPlikuPdf, so a typed name never names another folder.
    void ProponujNazwePliku(const QString& nazwa) { FnazwaPliku = nazwa; }
    // Margins and scale of the pages that follow (from the next new page on).
    void FormatUzytkowy(const Tprostokat& Marginesy, int Skala);
    // Aborts the printout; the message ("-": none) is shown as an error.
    [[noreturn]] void PRZERWIJ(const QString& komunikat);
    bool ABORT_DRUK() const { return !DrukarkaDrukuje(); }
    void CzyscStrone();
    // Nothing has been printed below the page header yet.
    bool PozycjaTop() const { return Ydruk == FYpoNaglowku; }

    bool PapierPortret() const { return FukladPortret; }
    int NumerStrony() const { return FnumerStrony; }
    int RoznicaStron() const { return FroznicaStron; }
    int LiczbaKopii() const { return FliczbaKopii; }
    int YpoNaglowku() const { return FYpoNaglowku; }
    QString NazwaDrukarki() const { return FnazwaDrukarki; }
    QString NazwaPortu() const { return FnazwaPortu; }
    TDLgDrukStop* OknoDrukStop() const { return FoknoDrukStop.get(); }
    // The printer of the job: a document printed through the sheet takes its page layout from it.
    QPrinter* Qdrukarka() const { return Fdrukarka.get(); }

    // The printer has a job that is running and not aborted.
    bool DrukarkaDrukuje() const { return FzadanieTrwa && !FzadaniePrzerwane; }
    // Aborts the running job (the output is dropped).
    void PrzerwijZadanie();
    // Ends the job: the printer (or the PDF file) receives the document.
    void ZakonczZadanie();

protected:
    int YpoczatkuStrony() const override { return FYpoNaglowku; }

private:
    friend bool OtworzDrukarke(Torientacja orientacja);
    void MiaryStrony();
    void DrukujNaglowek();
    void ZwolnijZadanie();

    std::unique_ptr<TDLgDrukStop> FoknoDrukStop;
    QString FnazwaDrukarki;
    QString FnazwaPortu;
    TprocNaglowka FprocNaglowka = nullptr;
    TmetodaDruNag FmetodaDruNag;
    bool FnumeracStron = false;
    int FnumerStrony = 0;
    int FroznicaStron = 0;
    bool FukladPortret = true;
    int FliczbaKopii = 1;
    int FYpoNaglowku = 0;
    QString NaglowekStand;
    Tczcionka FontNaglowka;

    std::unique_ptr<QPrinter> Fdrukarka;
    mutable QPainter Fmalarz;
    bool FdoPdf = false;
    QString FplikPdf;       // the file the clerk named
    QString FplikRoboczy;   // the PDF while it is being written
    int FfdRoboczy = -1;    // its descriptor (an unnamed one is gone with it)
    bool FroboczyNazwany = false; // named: removed by its path
    QString FnazwaPliku;    // proposed for the PDF file
    void UsunPlikRoboczy();
    bool FzadanieTrwa = false;
    bool FzadaniePrzerwane = false;
    int FliczbaStron = 0;   // pages begun in this job
    QElapsedTimer FzegarOkna; // paces the progress window's messages
};

// The one printer sheet while a document prints, or nullptr.
extern Tdrukarka* AktualnaDrukarka;
// Printouts go to a PDF file even when a printer is installed: asked by the
// test aid ZORVANT_DRUK_PDF (set by the tests and benchmarks, read only when
// set), so that no test reaches a real printer.
bool DrukujDoPdf();
// The folder the last print to a PDF file was saved in, proposed to the next
// one (for the run of the program, as the file dialogs remember theirs).
QString& FolderWydrukowPdf();
// A file name for a PDF from a title or a name typed by a clerk: letters,
// digits, "-", "_" and blanks only (no separator, no "..", no control
// character), ".pdf" added; empty when nothing is left.
QString NazwaPlikuPdf(const QString& nazwa);

bool CzytajOpisDrukarki(TopisDrukarki& opis);
// Creates the printer sheet for a job on paper turned as asked (a document
// that takes the page layout of its own printer sets it over this); false
// (after its message) when a job is running, the printer cannot be described
// or a sheet exists already.
bool OtworzDrukarke(Torientacja orientacja = Torientacja::pionowo);
// Ends the job when one runs and frees the sheet; errors are shown, never thrown.
void ZamknijDrukarke() noexcept;
