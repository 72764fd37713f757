#pragma once
// The document builder: the rich-text control through which reports, lists,
// cards and forms are composed, then shown, edited or printed. Geometry is in
// tenths of a millimetre from the left margin. A table row is one paragraph
// laid out with at most 32 tab stops; its rules are underlined tabs and thin
// grey blanks; a page break is a red marker line that printing splits on.
//
// Every writer works through a QTextCursor, so reports compose without a
// window on the screen.
#include "framework/ui/Style.h"
#include "domain/WyborEdytora.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QTextCursor>
#include <QTextEdit>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QIODevice;
class QPaintDevice;
class QStatusBar;
class TpodkreslaczPisowni;

// Font styles as a set of the framework's style flags (fsBold ...).
using TFontStyles = unsigned;

// One report font.
struct Tfontek {
    QString nazwa;
    int Rozmiar = 0; // points
    TFontStyles Cechy = 0;
    QColor Kolor;
    QColor Papier; // background behind the text
    int Hinter = 0, Hexter = 0; // carried, not interpreted

    void Czysc();
    bool TloIdent(const Tfontek& f) const;
    bool Ident(const Tfontek& f) const;
    bool JestGruby() const { return Cechy & fsBold; }
    bool JestPodkr() const { return Cechy & fsUnderline; }
    void Podgrub(bool tak);
    void Podkresl(bool tak);
};

// One column of the table row being written.
struct TcelkaTab {
    int PozycX = 0; // left edge, 0.1 mm from the left margin
    int Szerok = 0;
    int Justuj = 0; // 0 left, 1 centre, 2 right
    int OTlewy = 0, OTprawy = 0;
    bool Boczek = false; // a line at the column's left edge
    bool RamkaP = false; // a line closing the row at its right edge
    Tfontek Cfont;
    bool TabeleV2 = false;
    bool SzareTlo = false;
    int Xtresci = 0; // where the text starts
    QString Tresc;
};

// The current printer as the builder sees it, until the printing unit
// installs its own: the printable area in 0.1 mm (false: no printer), and the
// device text is measured on (nullptr: the screen).
struct TdrukarkaEdytora {
    std::function<bool(int& szerokosc, int& wysokosc)> obszar;
    std::function<QPaintDevice*()> urzadzenie;
};
TdrukarkaEdytora& DrukarkaEdytora();

// The largest file the editor opens (an RTF document with its pictures).
inline constexpr qint64 NajwiekszyPlikEdytora = qint64(64) * 1024 * 1024;

class TMojRedit : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(int XnrWersji MEMBER FwersjaRtf)
    Q_PROPERTY(bool XstylNotatnik MEMBER FstylNotatnik)
    Q_PROPERTY(QString XfontMonoName MEMBER FfontMonoName)
    Q_PROPERTY(int XfontMonoSize MEMBER FfontMonoSize)
    Q_PROPERTY(bool XbezMonitow MEMBER FbezMonitow)
    Q_PROPERTY(bool XjedenKatalog MEMBER FjedenKatalog)
    Q_PROPERTY(QString XdozwolonyKat MEMBER FdozwolonyKat)
    Q_PROPERTY(QString XfiltryDialog MEMBER FfiltryDialog)
    Q_PROPERTY(QString XsciezkaPliku MEMBER FsciezkaPliku)
    Q_PROPERTY(QString XnazwaDokRobo MEMBER FnazwaDokRobo)
    Q_PROPERTY(QString XopisyPlikow MEMBER FopisyPlikow)
    Q_PROPERTY(bool XdrkNumeryStr MEMBER FdrkNumeryStr)
    Q_PROPERTY(int XdrkFontNagl MEMBER FdrkFontNagl)
    Q_PROPERTY(QString XdrkTrescNag MEMBER FdrkTrescNag)
    Q_PROPERTY(int XstronaPocz MEMBER XstronaPocz)
    Q_PROPERTY(int XstronaKonc MEMBER XstronaKonc)

public:
    using TTabyStop = std::array<int, 32>;
    enum TodstepyTab { OTAnor, OTAmin };
    // Asks the user: typ 1 information (OK), 2 OK or Cancel, 3 yes, no or
    // cancel; nrPrzycisku 1 OK or yes, 2 Cancel or no, 3 cancel of the three.
    using TnaKomunikat = std::function<void(const QString& komunikat, int typKomunik, int& nrPrzycisku)>;
    using TnaDrukDokum = std::function<void(bool startDruku, bool stopDruku, const QString& dokum,
                                            const QString& drukarka, const QString& port)>;
    using TzdarzenieEdytora = std::function<void(TMojRedit*)>;

    explicit TMojRedit(QWidget* wlasciciel = nullptr);
    ~TMojRedit() override;

    // ------------------------------------------------------------ state
    int FwersjaRtf = 2;
    bool FTabelkiV2 = false, FgrayLinV2 = false, FgrayPapV2 = false;
    QString FznEOL = QStringLiteral("\r\n");
    Tfontek FontStos;
    bool FstylNotatnik = false;
    bool FedycjaGlobal = false;
    bool FzmianyGlobal = false;
    QString FfontMonoName = QStringLiteral("Courier New");
    int FfontMonoSize = 10;
    QMargins FmarginesyDod; // 0.1 mm
    bool FblokujPokazy = false, FblokujGlobal = false, FprocesPokazu = false;
    bool Fnadpisywanie = false;
    bool FbezMonitow = false;
    QString FinfoZmiany, FinfoPozycja, FinfoInsert, FinfoFont, FinfoRozmiar;
    bool FjedenKatalog = false;
    QString FdozwolonyKat;
    QString FfiltryDialog;
    QString FsciezkaPliku;
    QString FnazwaDokRobo;
    QString FopisyPlikow;
    bool FstartEdytora = true;
    // The page setup's switches this editor follows: its own until a board
    // hands it the session's (UzyjWyborow); never null.
    TwyborEdytora FwyborWlasny;
    TwyborEdytora* Fwybor = &FwyborWlasny;
    void UzyjWyborow(TwyborEdytora& wybor);
    // Print state, kept here for the printing of the document.
    bool FdrkNumeryStr = false;
    int FdrkFontNagl = 10;
    QString FdrkTrescNag;
    QString FdrkTytDok, FdrkDrukarka, FdrkPort;
    int FdrkStrona = 0, FdrkStronaMin = 0, FdrkStronaMax = 0, FdrkDeltaNume = 0;
    QRect FdrkRectRobo;
    bool FdrkPrzerwano = false;
    int FdrkMapMode = 0;
    int XstronaPocz = 0, XstronaKonc = 0;

    // ----------------------------------------------------------- events
    TzdarzenieEdytora XnaNowaEdycja, XnaStylEdycji, XnaPokazStanu, XnaPlikNieRTF, XnaNazwePliku;
    TnaKomunikat XmonitNaEkran;
    TnaDrukDokum XnaDrukDokum;

    // ---------------------------------------------------- document life
    void CzyscEdytor();
    void BlokujGlobal(bool tak);
    void StartEdycji();
    void NowyDokument();

    // ------------------------------------------------------------ fonts
    static Tfontek ArialDefi(int rozm, const QColor& barwa, TFontStyles styl, const QColor& tlo);
    static Tfontek ArDef(int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek ArDefB(int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek ArDefU(int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek ArDefBU(int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek ArDefS(TFontStyles styl, int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek AlterU(bool u, int rozm, const QColor& kolor, const QColor& tlo);
    static Tfontek AlterB(bool b, int rozm, const QColor& kolor, const QColor& tlo);
    Tfontek WydajFontek();
    Tfontek UstawFontek(const Tfontek& czcionka);
    QColor CzytKolorTla();
    void PiszKolorTla(const QColor& kolor);
    void UstawFontMono(int hCourier);

    // ------------------------------------------------------------ lines
    void WierszEOL();
    void WierszPusty(int n);
    void WierszLewo(const QString& s);
    void WierszCentr(const QString& s);
    void WierszPrawo(const QString& s);

    // ------------------------------------------------------- paragraphs
    void UstawAkapit(int justuj, bool punktor, int odLewej1, int odLewej2, int odPrawej);
    void WydajAkapit(int& justuj, bool& punktor, int& odLewej1, int& odLewej2, int& odPrawej);
    void UstawAkpExt(int odsGorny, int odsDolny, int interlin);
    void WydajAkpExt(int& odsGorny, int& odsDolny, int& interlin);

    // --------------------------------------------------------- tab stops
    void CzytTabulacje(int& ile, TTabyStop& xdmm, TTabyStop& just, TTabyStop& lead);
    void PiszTabulacje(int ile, const TTabyStop& xdmm, const TTabyStop& just, const TTabyStop& lead);
    void PiszTabulacje(int ile, const TTabyStop& xdmm);
    void PiszTabulacje(const std::vector<int>& x);

    // ------------------------------------------------------------ tables
    void ttTabela(int lewo, const std::vector<int>& tabSzer, const QString& tabJust, const QString& tabBoki,
                  const Tfontek& kroj, const QStringList& tabTresci, bool papierGray, const QString& tabPodkr,
                  TodstepyTab odstepyTab, const QString& celeBold);
    void ttWiersz(int lewo, const std::vector<int>& tabSzer, const QString& tabJust, int krojSize,
                  const QStringList& tabTresci, const QString& celeBold, bool papierGray);
    void ttDaszek(int lewo, const std::vector<int>& tabSzer, bool nadSzarym, bool dopasuj, const QString& tabPodkr,
                  int grubosc);
    void ttStopka(int lewo, const std::vector<int>& tabSzer, const QString& tabBoki, bool papierGray);
    void ttKreska(int lewo, const std::vector<int>& tabSzer, int krojSize, const QColor& kolor,
                  const QString& tabPodkr);
    void ttInicKolumny(int lewo, const std::vector<int>& tabSzer, const QString& tabJust, const QString& tabBoki,
                       const Tfontek& kroj, std::vector<TcelkaTab>& kolumny, bool papierGray,
                       const QString& tabPodkr, TodstepyTab odstepyTab, const QString& celeBold);
    void ttPiszKolumny(std::vector<TcelkaTab>& kolumny, const QStringList& tabTresci);
    void UstawTabeleV2(bool tak);
    void UstawLinieGray(bool tak);
    void UstawPapierGray(bool tak);

    // ------------------------------------------- page layout and measuring
    void PodzialStrony();
    void MargDodatk(const QMargins& marginesy);
    QMargins MargDodatk() const { return FmarginesyDod; }
    void MargDodaMM(int lewy, int gorny, int prawy, int dolny);
    void MargDodaMM(const QMargins& marginesy);
    QMargins MargDodaMM() const;
    void UstalWymiary();
    int Ltekstu(const QString& s, const Tfontek& f);
    int Htekstu(const QString& s, const Tfontek& f);
    int LtekstuDrk(const QString& s, const Tfontek& f);
    int HtekstuDrk(const QString& s, const Tfontek& f);
    int LtekstuEkr(const QString& s, const Tfontek& f);
    int HtekstuEkr(const QString& s, const Tfontek& f);

    // -------------------------------------------- content import, clipboard
    void WstawZlisty(const QStringList& lista);
    void DopiszZlisty(const QStringList& lista, bool pustaLinia);
    void DopiszZeStrumienia(QIODevice& st, bool pustaLinia);
    void CaloscDoSchowka();
    void DopiszZeSchowka();

    // ------------------------------------------------ search, zoom, proofing
    bool WyszukanoString(const QString& s, bool wielkoscLiter, bool caleSlowa);
    void ZmianaZoom(int procZoom);
    int Zoom() const { return FzoomProc; }
    void ZoomPlus();
    void ZoomMinus();
    void ZoomPetla();
    void SprawdzajPisownie(bool tak);
    // The spelling check's switch, kept with the page setup's (Fwybor).
    bool Pisownia() const { return Fwybor->SprawdzajPisownie; }
    // The marks of a window's document: its view's checker (none headless).
    void UzyjPodkreslacza(TpodkreslaczPisowni* p);
    TpodkreslaczPisowni* Podkreslacz() const;
    // The checker follows the switch: on only in formatted-text mode.
    void StosujPisownie();

    // --------------------------------------------- status, attached controls
    void PrzypiszElementy(QComboBox* cbFont, QComboBox* cbRozmiar, QStatusBar* sbStatus);
    void ZwolnijElementy();
    void PokazujStan();
    void ComboFontNazwa_Change();
    void ComboFontRozmiar_Change();

    // ------------------------------------------------- documents and files
    void DajOpisPliku(QString& sciezka, QString& plik, QString& ext, QString& opis, int& nrFiltra);
    void OdczytPliku(const QString& sciezka);
    bool ZapisanoPlik();
    void ZapiszPlikJako(const QString& sciezka);
    bool KoniecznyZapis();

    // Document lengths (format units) to and from 0.1 mm, through twips.
    static double Mm10NaDokument(int mm10);
    static int DokumentNaMm10(double dlugosc);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The text, then the spelling marks over it.
    void paintEvent(QPaintEvent* e) override;

private:
    QComboBox* FcbFontName = nullptr;
    QComboBox* FcbFontSize = nullptr;
    QStatusBar* FsbStatInfo = nullptr;
    QTextCursor Fkursor;
    int FzoomProc = 100;
    QImage FurzadzenieZoom;
    QPointer<TpodkreslaczPisowni> Fpodkreslacz;

    QTextCursor& K();
    void Oddaj();
    void WierszWyrownany(const QString& s, Qt::Alignment wyrownanie);
    void Monit(const QString& tekst, int typ, int& nr);
    void SprawdzKatalog(const QString& sciezka);
    void Zapisz(const QString& sciezka);
    // At most NajwiekszyPlikEdytora: a larger file is refused before it is read.
    void Wczytaj(const QString& sciezka);
    void PoZapisieOdczycie(const QString& sciezka);
    void WstawTekstListy(const QStringList& lista);
    Tfontek FontPlain(int rozm) const;
    QFontMetricsF& Miara(const Tfontek& f, QPaintDevice* urzadzenie);
    Tfontek FmiaraFont;
    QPaintDevice* FmiaraUrz = nullptr;
    std::unique_ptr<QFontMetricsF> Fmiara;
    QString ZnakLinii(const TcelkaTab& ta, const TcelkaTab* poprz, Tfontek& font) const;
    void ZmianaTekstu();
    void ZmianaZaznaczenia();
};
