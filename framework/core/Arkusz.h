#pragma once
// The drawing sheet: every printout the program draws itself is laid out in
// the sheet's own units (tenths of a millimetre on paper) on a QPainter over
// any paint device (printer, PDF, image), so a layout written once comes out
// the same everywhere. The painter carries the unit-to-device mapping; fonts
// are sized in sheet units and measured on the target device, so line steps
// and wrap points do not depend on the device's resolution.
#include "framework/core/FormatyPL.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

class QImage;
class QPainter;

enum TjMiary { jm_mm10, jm_pixel };

// Font style set (bit values as the style table of the widget layer).
enum TcechaCzcionki : unsigned { cz_Bold = 1, cz_Italic = 2, cz_Underline = 4, cz_StrikeOut = 8 };
using TcechyCzcionki = unsigned;

struct Tczcionka {
    QString nazwa;
    int Rozmiar = 0; // points
    TcechyCzcionki Cechy = 0;
    QColor Kolor = Qt::black;
    int Hinter = 0; // text height in sheet units (filled when selected)
    int Hexter = 0; // text height plus external leading: the line step
};

// Left, top, right, bottom (no implied width arithmetic).
struct Tprostokat {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const Tprostokat&, const Tprostokat&) = default;
};

// One table column of the sheet's table rows.
struct Tkolumna {
    int PozycX = 0;
    int WysNomin = 0;
    QPoint Wymiary;      // width and current height of the cell
    bool LiczWysok = false;
    QPoint OdRamki;      // horizontal and vertical distance of the text from the frame
    Tprostokat GrubLin;  // line widths of the left, top, right and bottom edge
    Tjustuj Justuj = just_L;
    Tczcionka Czcionka;
    QColor RGBkolor = Qt::white; // white: no fill
    Tprostokat RamaCeli;
    Tprostokat DimTekst;
};

class TARKUSZ {
public:
    TARKUSZ();
    virtual ~TARKUSZ();
    TARKUSZ(const TARKUSZ&) = delete;
    TARKUSZ& operator=(const TARKUSZ&) = delete;

    // Stops the drawing when the job was aborted (raises the silent abort).
    virtual void TestujAbort() = 0;
    // Ends the page and starts the next one.
    virtual void NowaStrona() = 0;
    virtual QPainter* Canvas() const = 0;
    // Binds the sheet to a caller's painter in pixel units.
    virtual void START_RYSUNKU(QPainter* Cnv, QPoint LHcnv, int Dpi);
    virtual void DOMYSLNE_PARAPETRY();

    void UstawFormat(const Tprostokat& Marginesy, int Skala);
    // The unit argument does not change the sheet's unit.
    void UstawFormat(TjMiary Jm, const Tprostokat& Marginesy, int Skala);

    QPoint PixNaCal() const { return FpixeliNaCal; }
    QPoint StronaFizyPix() const { return FfizycznaPix; }
    QPoint StronaCanvPix() const { return FuzytkowaPix; }
    Tprostokat MarginFizyPix() const { return FofsetPix; }
    QPoint WymiaryRobo() const { return AktRobocza; }
    TjMiary Jednostka() const { return Fjednostka; }
    int JednosNaCal() const { return FjednosNaCal; }
    int Skala() const { return AktSkala; }
    Tprostokat Marginesy() const { return AktMarginesy; }

    // ---- conversions
    int JednX(int pix) const;
    int JednY(int pix) const;
    int PixeX(int jedn) const;
    int PixeY(int jedn) const;
    int FontSizeNaHeight(int p) const;
    int FontHeightNaSize(int H) const;
    bool ToPixele() const { return Fjednostka == jm_pixel; }

    // ---- points and rectangles (in pixel units end points are inclusive)
    QPoint PktHor(QPoint P, int L) const;
    QPoint PktVer(QPoint P, int V) const;
    QPoint PktDim(QPoint P, int L, int V) const;
    static QPoint PktMin(QPoint P, int L, int V);
    static QPoint PktMax(QPoint P, int L, int V);
    Tprostokat Region(QPoint P, int L, int V) const;
    void Boczki(const Tprostokat& R, int& L, int& V) const;

    // ---- colours and fonts
    void UstawBackGroundKolor(const QColor& kolor);
    void UstawStylTransparent(bool tak);
    Tczcionka UstawCzcionke(Tczcionka& Cz);
    Tczcionka UstawCzcionke(const QString& Naz, int Pkt, TcechyCzcionki fs, const QColor& rgb);
    Tczcionka WydajCzcionke() const;
    static Tczcionka BudujCzcionke(const QString& Naz, int Pkt, TcechyCzcionki fs, const QColor& rgb);
    void UstawFontSize(int Pkt);
    void UstawFontBold(bool TAK);

    // ---- lines (the pen moves on from its current position)
    int UstawGrubosc(int Grubosc);
    void Przesun();
    void Wlewo(int d, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void Wprawo(int d, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void DoGory(int d, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void DoDolu(int d, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void DoPktu(QPoint P, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysujL(int d, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysujP(int d, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysujG(int d, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysujD(int d, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysPkt(QPoint P, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void Rama(QPoint P, int L, int V, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void Rama(const Tprostokat& R, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysRama(QPoint P, int L, int V, int Grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    void RysRama(const Tprostokat& R, int grub, const QColor& c = Qt::black, Qt::PenStyle s = Qt::SolidLine);
    // Right and bottom edges included.
    void ZamalujProstokat(const Tprostokat& R, const QColor& C, Qt::BrushStyle styl = Qt::SolidPattern);

    // ---- images
    void RysujSkalujWIC(const QImage& WIC, int X, int Y, int W, int H);
    bool RysujSkalujBMP(const QImage& Bitmapa, int X, int Y, int W, int H, int Napraw);

    // ---- text
    int Lnapisu(const QString& S) const;
    void Pisz(QPoint P, const QString& s);
    void Wiersz(Tjustuj just, const QString& s, int Odsun);
    void WierszL(const QString& s, int OdsunWprawo = 0) { Wiersz(just_L, s, OdsunWprawo); }
    void WierszP(const QString& s, int OdsunWlewo = 0) { Wiersz(just_P, s, OdsunWlewo); }
    void WierszC(const QString& s, int OdsunWprawo = 0) { Wiersz(just_C, s, OdsunWprawo); }
    void Wpisz(const Tprostokat& R, Tjustuj Just, const QString& S);
    void Wpisz(QPoint P, int L, int V, Tjustuj Just, const QString& S);
    int WysAfisza(int L, int V, Tjustuj Just, const QString& S);

    // ---- table rows
    void InicjujKolumny(int Lewo, int Wysok, const std::vector<int>& TabSzer, QPoint Odstepy,
                        const Tprostokat& LinieCelki, int LinieSkrajne, const std::vector<Tjustuj>& TabJust,
                        const Tczcionka& Kroj, std::vector<Tkolumna>& Kolumny, const QColor& RGBpap = Qt::white);
    static void IniMiaryKolumn(const std::vector<int>& Szerok, std::vector<Tkolumna>& Kolumny);
    static void IniJustyKolumn(const std::vector<Tjustuj>& Justy, std::vector<Tkolumna>& Kolumny);
    static void IniKolorKolumn(const std::vector<QColor>& Kolor, std::vector<Tkolumna>& Kolumny);
    static void IniFontSKolumn(const std::vector<int>& Fsize, std::vector<Tkolumna>& Kolumny);
    static void IniFontCKolumn(const std::vector<QColor>& Fcolor, std::vector<Tkolumna>& Kolumny);
    static void IniFontBKolumn(const std::vector<bool>& Fbold, std::vector<Tkolumna>& Kolumny);
    static void IniLinieKolumn(const std::vector<Tprostokat>& Linie, std::vector<Tkolumna>& Kolumny);
    // Lays out and draws one row at Ydruk; returns its height. ToSeria: the
    // first text holds every cell, separated by ";". ToProba: measure only.
    int PiszKolumny(std::vector<Tkolumna>& Kolumny, const QStringList& Tresci, bool ToSeria, bool ToProba);

    bool SpecJustPrawo = false;
    int Ydruk = 0;

    // The standard fonts.
    Tczcionka Cr8, Cr9, Cr10, Cr12, Cr8B, Cr9b, Cr10b, Cr12b;
    Tczcionka Ar7, Ar8, Ar9, Ar10, Ar11, Ar12, Ar14, Ar16, Ar18;
    Tczcionka Ar7b, Ar8b, Ar9b, Ar10b, Ar11b, Ar12b, Ar14b, Ar16b, Ar18b;
    Tczcionka Tm8, Tm9, Tm10, Tm11, Tm12, Tm14, Tm16, Tm18;
    Tczcionka Tm8b, Tm9b, Tm10b, Tm11b, Tm12b, Tm14b, Tm16b, Tm18b;

    // The right-edge correction and the image transfer choice of "Program.ini"
    // (group "NaprawDefekty").
    static bool CzytajUcinaPrawyZnak();
    static bool CzytajNaprawBMPcanva();

protected:
    // Binds the sheet to a device: unit, units per inch, pixels per inch,
    // physical size, unprintable margins and printable size in pixels.
    void UstawUrzadzenie(QPainter* Cnv, TjMiary Jm, int JednNaCal, QPoint PixNaCal, QPoint Fizyczna,
                         const Tprostokat& Ofset, QPoint Uzytkowa);
    void UstawMarginesy(const Tprostokat& Marginesy, int Skala);
    void UstawMapowanie();
    void BudujStandardoweCzcionki();
    // The print position right after the page header: a table row never
    // breaks the page while nothing has been printed below it.
    virtual int YpoczatkuStrony() const { return 0; }
    // Pen, brush, background and text mode of the defaults, set on the painter.
    void OdnowPedzle();

    QPainter* FprivCanvas = nullptr;
    TjMiary Fjednostka = jm_pixel;
    int FjednosNaCal = 96;
    QPoint FpixeliNaCal{96, 96};
    QPoint FfizycznaPix;
    Tprostokat FofsetPix;
    QPoint FuzytkowaPix;
    int AktSkala = 100;
    Tprostokat AktMarginesy;
    QPoint AktRobocza;
    int AktGrubosc = 1;
    QColor AktKolorTla = Qt::white;
    bool AktTransparent = true;
    bool AktPrzesuwanie = false;

private:
    struct Tmetryka {
        QFont font;
        qreal ascent = 0;
        int Hinter = 0;
        int Hexter = 0;
    };
    struct TukladTekstu {
        QStringList wiersze;
        std::vector<qreal> szerokosci;
        bool blok = false;
    };

    const Tmetryka& Metryka(const Tczcionka& Cz) const;
    void ZastosujCzcionke();
    void Krok(QPoint Cel, int grub, const QColor& c, Qt::PenStyle s);
    void Linia(QPoint Od, QPoint Do, int grub, const QColor& c, Qt::PenStyle s);
    TukladTekstu Uloz(const QString& S, Tjustuj Just, qreal szerokosc) const;
    // The tops of the text's lines inside R (relative to nothing: sheet units).
    std::vector<qreal> GoryWierszy(const Tprostokat& R, Tjustuj Just, const TukladTekstu& U) const;
    void RysujTekst(const Tprostokat& R, Tjustuj Just, const QString& S, const Tprostokat* Obciecie);
    // Wysokosc < 0: the column's own height (computed from the text when it computes).
    void UlozKomorke(Tkolumna& K, int Y, const QString& Tekst, int Wysokosc);
    void RysujKomorke(const Tkolumna& K, const QString& Tekst, const Tprostokat& Rama,
                      const Tprostokat* Obciecie);
    void RysujWysokiWiersz(std::vector<Tkolumna>& Kolumny, const QStringList& Teksty, int H);

    QPoint FpozPiora;
    Tczcionka FaktCzcionka;
    mutable QHash<QString, Tmetryka> Fmetryki;
};
