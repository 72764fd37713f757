/*
 * Prints a range of PIT pages as one print job. For each page it asks the technical database for
 * the form picture. When a picture exists, it is scaled onto the page and each non-empty box value
 * is written at the coordinates listed in that page's section of the Pit_Rubryki INI document.
 * When there is no picture, the page's description is drawn instead as titled sections and ruled
 * boxes in two columns. Form symbols and page numbers come from the Formy table of position
 * ranges. Descriptions handed in by installers sit in a function-static map and take precedence
 * over the resource files.
 */
#include "declarations/DrukPit.h"

#include "database/ModulBazy.h"
#include "declarations/DanePit.h"
#include "domain/OpcjePit.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Straznik.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// One form covers the TstronaPit positions od..doo, both inclusive.
struct TformaPit {
    int od, doo;
    const char* symbol;
};
const TformaPit Formy[] = {{0, 3, "PIT-11"}, {4, 5, "PIT-8C"}, {6, 8, "PIT-4R"}, {9, 14, "PIT-8AR"}, {15, 16, "IFT-1R"}};

// Returns the first range that holds the position; a position outside every range falls back to
// the PIT-11 entry. For example, position 7 lies in 6-8, so it is PIT-4R, and NumerStronyFormyPit
// gives 7-6+1 = 2.
const TformaPit& Forma(TstronaPit s)
{
    const int p = static_cast<int>(s);
    for (const TformaPit& f : Formy)
        if (p >= f.od && p <= f.doo)
            return f;
    return Formy[0];
}

// Maps each page to the raw description text an installer gave; the static local is created on
// first use.
std::map<TstronaPit, QString>& OpisyZInstalatorow()
{
    static std::map<TstronaPit, QString> m;
    return m;
}

const QString Uproszczony = QStringLiteral("Wydruk uproszczony – brak obrazu formularza urzędowego");

// The page's print picture; a null picture when the technical database has none.
QImage ObrazStrony(TModulBazy* baza, TstronaPit s, const TopcjePit& opcje)
{
    QImage obraz;
    if (baza == nullptr)
        return obraz;
    // A database error is treated the same as a missing picture, so the page is drawn from its
    // description instead of stopping the print job.
    try {
        if (!baza->WydajObrazDrukuPita(s, !opcje.CzarnoBiale, obraz))
            obraz = QImage();
    } catch (const EMojeBledy&) {
        obraz = QImage();
    }
    // In black-and-white mode the picture is requested without colour and then reduced to one bit
    // per pixel.
    if (!obraz.isNull() && opcje.CzarnoBiale)
        obraz = obraz.convertToFormat(QImage::Format_Mono);
    return obraz;
}

// Reads option letters. 'C' selects Courier New 12 bold; 'B' makes Arial bold. The first digit
// found in the order 4, 2, 1, 0, 9 sets the size to 14, 12, 11, 10 or 9. So "12" gives 12, not 11,
// because '2' is tested before '1'.
void UstawCzcionkeCelki(Tdrukarka& d, const QString& opcje)
{
    const bool courier = opcje.contains(u'C');
    int rozmiar = courier ? 12 : 10;
    const std::pair<QChar, int> rozmiary[] = {{u'4', 14}, {u'2', 12}, {u'1', 11}, {u'0', 10}, {u'9', 9}};
    for (const auto& [z, r] : rozmiary)
        if (opcje.contains(z)) {
            rozmiar = r;
            break;
        }
    const TcechyCzcionki cechy = courier || opcje.contains(u'B') ? TcechyCzcionki(cz_Bold) : 0u;
    d.UstawCzcionke(courier ? QStringLiteral("Courier New") : QStringLiteral("Arial"), rozmiar, cechy, Qt::black);
}

void DrukujNaObrazie(TModulBazy& baza, Tdrukarka& d, TstronaPit s, const QImage& obraz, const TdanePit& dane)
{
    const TgeometriaObrazuPit g = GeometriaObrazuPit(obraz.size(), d.WymiaryRobo());
    // One attempt: a picture that cannot be drawn now will not be drawn later.
    if (!d.RysujSkalujBMP(obraz, g.lewy, g.gorny, g.szer, g.wys, dane.Opcje().Uproszczony ? 1 : 0))
        d.PRZERWIJ(QStringLiteral("Błąd wydruku strony PIT"));
    // Each cell line comes from the section named after the page; lines that KomorkaPit rejects,
    // including those whose box is empty, are skipped.
    const QString komorki = baza.Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni);
    for (const QString& linia : SekcjaIni(komorki, NazwaStronyPit(s))) {
        TcelkaPit c;
        if (!KomorkaPit(linia, dane, g.skala, c))
            continue;
        UstawCzcionkeCelki(d, c.opis);
        const QPoint p(g.lewy + c.Pdruk.x(), g.gorny + c.Pdruk.y());
        // Cell points are relative to the picture's top-left corner. With 'K', the text is shifted
        // left by its printed width, so it ends at the point.
        if (c.opis.contains(u'K'))
            d.Pisz(QPoint(p.x() - d.Lnapisu(c.tresc), p.y()), c.tresc);
        else
            d.Pisz(p, c.tresc);
    }
}

void RysujStrone(Tdrukarka& d, TstronaPit s, const TdanePit& dane)
{
    const QPoint obszar = d.WymiaryRobo();
    const int W = obszar.x(), H = obszar.y();
    d.Rama(QPoint(0, 0), W, H);
    d.UstawCzcionke(QStringLiteral("Arial"), 14, cz_Bold, Qt::black);
    d.Wpisz(QPoint(30, 20), W - 60, 70, just_L,
            SymbolFormyPit(s) + QStringLiteral("   strona ") + QString::number(NumerStronyFormyPit(s)));
    d.UstawCzcionke(QStringLiteral("Arial"), 9, 0, Qt::black);
    d.Wpisz(QPoint(30, 90), W - 60, 50, just_L, Uproszczony);

    struct Tpozycja {
        const TsekcjaOpisu* sekcja;
        const TrubrykaOpisu* rubryka;
    };
    std::vector<Tpozycja> pozycje;
    // Sections and boxes are flattened into one list, each taking a row, so both columns share the
    // same row height.
    const TopisStronyPit opis = OpisStronyPitu(s);
    for (const TsekcjaOpisu& sek : opis) {
        pozycje.push_back({&sek, nullptr});
        for (const TrubrykaOpisu& r : sek.rubryki)
            pozycje.push_back({nullptr, &r});
    }
    if (pozycje.empty())
        return;
    const int gora = 160, margines = 30;
    // Rows per column round up: 7 items give 4 rows in the left column and 3 in the right. The row
    // height is then clamped to 30..90.
    const int naKolumne = (int(pozycje.size()) + 1) / 2;
    const int h = std::clamp((H - gora - margines) / naKolumne, 30, 90);
    const int szer = (W - 3 * margines) / 2;
    for (int i = 0; i < int(pozycje.size()); ++i) {
        const int x = margines + (i / naKolumne) * (szer + margines);
        const int y = gora + (i % naKolumne) * h;
        const Tpozycja& p = pozycje[std::size_t(i)];
        if (p.sekcja) {
            d.UstawCzcionke(QStringLiteral("Arial"), 9, cz_Bold, Qt::black);
            d.Wpisz(QPoint(x, y), szer, h - 6, just_L, p.sekcja->tytul);
            continue;
        }
        const TrubrykaOpisu& r = *p.rubryka;
        const QString wartosc = dane.DajWart(r.symb);
        d.Rama(QPoint(x, y), szer, h - 6);
        d.UstawCzcionke(QStringLiteral("Arial"), 7, 0, Qt::black);
        // The label of a square box takes the width minus the row height, leaving room for the
        // square; other kinds split the width in half.
        const int etyk = r.rodzaj == TrodzajRubryki::Kwadrat ? szer - h : szer / 2;
        d.Wpisz(QPoint(x + 8, y + 2), etyk - 12, h - 10, just_G, r.symb + QStringLiteral(". ") + r.etykieta);
        d.UstawCzcionke(QStringLiteral("Arial"), 10, 0, Qt::black);
        switch (r.rodzaj) {
        case TrodzajRubryki::Kwadrat: {
            // The square is at least 20 on a side and is centred vertically in the h-6 frame.
            const int bok = std::max(20, h - 22);
            const QPoint k(x + szer - bok - 10, y + (h - 6 - bok) / 2);
            d.Rama(k, bok, bok);
            d.Wpisz(k, bok, bok, just_C, wartosc.trimmed());
            break;
        }
        case TrodzajRubryki::Kwota:
            d.Wpisz(QPoint(x + etyk, y), szer - etyk - 10, h - 6, just_P, wartosc);
            break;
        case TrodzajRubryki::Tekst:
            d.Wpisz(QPoint(x + etyk, y), szer - etyk - 10, h - 6, just_L, wartosc);
            break;
        }
    }
}

// Falls back to the drawn layout when there is no database or no picture.
void DrukujStrone(TModulBazy* baza, Tdrukarka& d, TstronaPit s, const TdanePit& dane)
{
    const QImage obraz = ObrazStrony(baza, s, dane.Opcje());
    if (obraz.isNull())
        RysujStrone(d, s, dane);
    else
        DrukujNaObrazie(*baza, d, s, obraz, dane);
}

} // namespace

QString SymbolFormyPit(TstronaPit s) { return QString::fromLatin1(Forma(s).symbol); }

int NumerStronyFormyPit(TstronaPit s) { return static_cast<int>(s) - Forma(s).od + 1; }

// Blank lines are ignored, and a bracketed line opens a new section. Other lines need at least
// three '|' fields and a non-empty box symbol. A box that appears before any header goes into an
// untitled section. The kind is matched case-insensitively, and anything other than X or K becomes
// text. Fields after the second are rejoined, so a label may contain '|'.
TopisStronyPit CzytajOpisStronyPit(const QString& tekst)
{
    TopisStronyPit opis;
    for (QString linia : tekst.split(u'\n')) {
        linia = linia.trimmed();
        if (linia.isEmpty())
            continue;
        if (linia.startsWith(u'[') && linia.endsWith(u']')) {
            opis.push_back({linia.mid(1, linia.size() - 2).trimmed(), {}});
            continue;
        }
        const QStringList p = linia.split(u'|');
        if (p.size() < 3 || p[0].trimmed().isEmpty())
            continue;
        if (opis.empty())
            opis.push_back({QString(), {}});
        TrubrykaOpisu r;
        r.symb = p[0].trimmed();
        const QString rodzaj = p[1].trimmed().toUpper();
        r.rodzaj = rodzaj == QLatin1String("X")   ? TrodzajRubryki::Kwadrat
                   : rodzaj == QLatin1String("K") ? TrodzajRubryki::Kwota
                                                  : TrodzajRubryki::Tekst;
        r.etykieta = p.mid(2).join(u'|').trimmed();
        opis.back().rubryki.push_back(r);
    }
    return opis;
}

void DodajOpisStronyPit(TstronaPit s, const QString& tekst)
{
    if (tekst.isEmpty())
        OpisyZInstalatorow().erase(s);
    else
        OpisyZInstalatorow()[s] = tekst;
}

// An installer's text wins. A missing resource gives an empty description, and RysujStrone then
// draws only the frame, title and notice.
TopisStronyPit OpisStronyPitu(TstronaPit s)
{
    const auto i = OpisyZInstalatorow().find(s);
    if (i != OpisyZInstalatorow().end())
        return CzytajOpisStronyPit(i->second);
    QFile f(QStringLiteral(":/pit/strony/") + NazwaStronyPit(s) + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return CzytajOpisStronyPit(QString::fromUtf8(f.readAll()));
}

// The header is compared without regard to case, and any later header ends the section. Lines
// before the first header and blank lines are never returned.
QStringList SekcjaIni(const QString& tekst, const QString& sekcja)
{
    QStringList w;
    bool wSekcji = false;
    for (QString linia : tekst.split(u'\n')) {
        linia = linia.trimmed();
        if (linia.startsWith(u'[')) {
            wSekcji = linia.compare(u'[' + sekcja + u']', Qt::CaseInsensitive) == 0;
            continue;
        }
        if (wSekcji && !linia.isEmpty())
            w << linia;
    }
    return w;
}

// A line with no '=' or with '=' first is not a cell. Coordinates are parsed in the C locale, so
// the decimal separator is a point. The remaining tokens are joined without spaces into option
// letters. For example, "12=100 200 B 2" at scale 1.27 gives the point (127, 254) and options
// "B2".
bool KomorkaPit(const QString& linia, const TdanePit& dane, double skala, TcelkaPit& c)
{
    c.Czysc();
    const int rowna = linia.indexOf(u'=');
    if (rowna <= 0)
        return false;
    c.symb = linia.left(rowna).trimmed();
    c.tresc = dane.DajWart(c.symb);
    if (c.tresc.isEmpty())
        return false;
    const QStringList czesci = linia.mid(rowna + 1).trimmed().split(u' ', Qt::SkipEmptyParts);
    if (czesci.size() < 2)
        return false;
    bool okX = false, okY = false;
    c.Xpix = QLocale::c().toDouble(czesci[0], &okX);
    c.Ypix = QLocale::c().toDouble(czesci[1], &okY);
    if (!okX || !okY || c.Xpix < 0 || c.Ypix < 0)
        return false;
    c.opis = czesci.mid(2).join(QString());
    c.Pdruk = QPoint(int(ZaokraglijDoCalk(c.Xpix * skala)), int(ZaokraglijDoCalk(c.Ypix * skala)));
    return true;
}

// Worked example: a 1600x2000 picture on a 2000x2800 area gives 2032x2540 at 1.27, which is too
// wide. The top is set to 0 and it still does not fit, so left becomes 100 and scale becomes
// min(1900/1600, 2800/2000) = 1.1875, giving 1900x2375. A zero-size picture keeps scale 1.27.
TgeometriaObrazuPit GeometriaObrazuPit(QSize obraz, QPoint obszar)
{
    TgeometriaObrazuPit g;
    auto wymiary = [&] {
        g.szer = int(ZaokraglijDoCalk(obraz.width() * g.skala));
        g.wys = int(ZaokraglijDoCalk(obraz.height() * g.skala));
    };
    wymiary();
    g.lewy = (2100 - g.szer) / 2;
    g.gorny = 50;
    auto miesci = [&] { return g.szer <= obszar.x() && g.gorny + g.wys <= obszar.y(); };
    if (!miesci()) {
        g.gorny = 0;
        if (!miesci() && obraz.width() > 0 && obraz.height() > 0) {
            g.lewy = 100;
            g.skala = std::min(double(std::min(1900, obszar.x())) / obraz.width(), double(obszar.y()) / obraz.height());
            wymiary();
        }
    }
    return g;
}

// Rejects an empty or out-of-range span before opening the printer. Page breaks go only between
// pages. Any exception is reported by ObsluzWyjatekWejscia and returns false, and the printer is
// closed on every path after opening.
bool DrukujStronyPit(TModulBazy* baza, int pierwsza, int ostatnia, TdanePit& dane, const QString& tytul)
{
    const int ile = static_cast<int>(StronyPit().size());
    if (pierwsza < 0 || ostatnia >= ile || pierwsza > ostatnia || !OtworzDrukarke())
        return false;
    bool wynik = false;
    try {
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(tytul, 12, QString(), 0);
        for (int p = pierwsza; p <= ostatnia; ++p) {
            DrukujStrone(baza, d, StronyPit()[std::size_t(p)], dane);
            if (p < ostatnia)
                d.NowaStrona();
        }
        d.ZakonczZadanie();
        wynik = true;
    } catch (...) {
        ObsluzWyjatekWejscia();
    }
    ZamknijDrukarke();
    return wynik;
}
