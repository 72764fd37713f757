#pragma once
// A PIT document printed page by page. A page with its form picture in the
// technical database prints the picture with the box values written over it
// at the cells of the INI document "Pit_Rubryki"; a page without a picture
// (a fresh installation has none) is drawn: a frame, the form symbol and page
// number, a notice, and one ruled box per box of the page's description.
#include "database/OpisDokumentu.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class TdanePit;
class TModulBazy;
struct TcelkaPit;

// Positions of TstronaPit: PIT-11 0-3, PIT-8C 4-5, PIT-4R 6-8, PIT-8AR 9-14, IFT-1R 15-16.
QString SymbolFormyPit(TstronaPit s);
// The page number within its form, from 1.
int NumerStronyFormyPit(TstronaPit s);

// ---- Page descriptions (data: box, kind, label, grouped by sections) ----
enum class TrodzajRubryki { Tekst, Kwadrat, Kwota };
struct TrubrykaOpisu {
    QString symb;
    TrodzajRubryki rodzaj = TrodzajRubryki::Tekst;
    QString etykieta;
};
struct TsekcjaOpisu {
    QString tytul;
    std::vector<TrubrykaOpisu> rubryki;
};
using TopisStronyPit = std::vector<TsekcjaOpisu>;
// Lines "[section title]" and "box|kind|label" (kind T text, X square, K amount).
TopisStronyPit CzytajOpisStronyPit(const QString& tekst);
// The description of a page: the one a form's installer gave, else the
// program's resource ":/pit/strony/<page name>.txt"; empty when none.
TopisStronyPit OpisStronyPitu(TstronaPit s);
// An empty text gives the page its resource description back.
void DodajOpisStronyPit(TstronaPit s, const QString& tekst);

// ---- Cells over a picture ----
// The cell of one line of a page's section ("box=X Y options"); false when
// the line is no cell, its box is empty or a coordinate is negative.
bool KomorkaPit(const QString& linia, const TdanePit& dane, double skala, TcelkaPit& celka);
// The lines of one section of an INI text.
QStringList SekcjaIni(const QString& tekst, const QString& sekcja);

// Picture geometry in tenths of a millimetre: 1.27 per pixel, centred on
// 2100, top 50; when it does not fit the printable area, top 0, then left 100
// with the scale that fits.
struct TgeometriaObrazuPit {
    double skala = 1.27;
    int lewy = 0, gorny = 50, szer = 0, wys = 0;
};
TgeometriaObrazuPit GeometriaObrazuPit(QSize obraz, QPoint obszar);

// Pages pierwsza..ostatnia (positions of TstronaPit) as one job titled
// tytul; false when the printer could not be opened or printing failed (the
// error shown). baza: the installation's technical database module, which
// keeps the page pictures and their cells (none: the simplified print).
bool DrukujStronyPit(TModulBazy* baza, int pierwsza, int ostatnia, TdanePit& dane, const QString& tytul);
