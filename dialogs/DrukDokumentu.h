#pragma once
// Printing of a composed document on the current printer (a PDF file the
// clerk names when no printer is installed): sections split at the page-break
// marker, a page range, shifted page numbers and a header line; and the
// printer metrics the builder fits its lines to.
#include <QMargins>
#include <QPoint>
#include <QString>
#include <functional>

class QPrinter;
class QPushButton;
class QWidget;
class TMojRedit;

// The current printer of the editors: its page layout (orientation, paper)
// is what the page setup changes and what every document print uses.
QPrinter& DrukarkaDokumentow();

// The page set-up (opcjeDruku false) or the print dialog on that printer; what
// the clerk chooses stays for the run. False when cancelled. Tests answer
// through the hook instead of the dialogs.
bool UstawDrukarkeDokumentow(QWidget* wlasciciel, bool opcjeDruku);
inline std::function<bool(QWidget* wlasciciel, QPrinter& drukarka, bool opcjeDruku)> HakUstawieniaDrukarki;
// The "Drukarka" button of the print windows: the page set-up of that printer.
QPushButton* PrzyciskDrukarki(QWidget* okno);

// Name and port of the current printer (the port stays empty here); false
// when there is none to describe.
bool OpisDrukarkiOK(QString& Nazwa, QString& Port);
// Pixels per inch, printable and physical page size and the physical margins,
// all but the first in 0.1 mm.
bool InfoDrukarkiOK(QPoint& PixNaCal, QPoint& StrUzyt, QPoint& StrFiz, QMargins& MargFiz);

// Prints the document of the editor. StronaMin <= 1 prints from the first
// page, StronaMax <= 0 to the end; DeltaNumerac is added to the page numbers
// of the header. The document's print progress event is called at the start,
// before every page and at the end (also after a cancel or an error).
void DrukujDokum(TMojRedit& R, int StronaMin, int StronaMax, int DeltaNumerac);

// The header line for a page P pixels wide: the text shortened with " ..."
// while too wide, then blanks until the page number ends at the right edge.
// szerokosc measures a text in the same pixels.
template<class Fszer>
QString LiniaNaglowka(const QString& tresc, int numer, int P, Fszer szerokosc)
{
    const QString T = tresc.trimmed();
    const int a = P / 100;
    const int b = P - 2 * a;
    qsizetype n = T.size();
    int k = 0;
    const auto linia = [&]() -> QString {
        return T.left(n) + (n < T.size() ? QStringLiteral(" ...") : QString()) + QString(k, u' ') +
               QStringLiteral("   strona  ") + QString::number(numer);
    };
    while (szerokosc(linia()) > b && n > 1)
        --n;
    while (szerokosc(linia()) < b)
        ++k;
    return linia();
}
