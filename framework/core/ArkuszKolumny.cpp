// Table rows of the drawing sheet.
#include "framework/core/Arkusz.h"

#include "framework/core/Teksty.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// A column beyond the end of the given values takes the last one.
template<class T>
const T& Wartosc(const std::vector<T>& v, size_t j)
{
    // Callers must never pass an empty v, or size() - 1 wraps around. With three values, columns
    // 0–2 take their own and column 5 takes v[2].
    return v[std::min(j, v.size() - 1)];
}

// These groups drive UlozKomorke: Blok kinds get margins on both sides and at top and bottom, Lewa
// and Prawa only on their own side, and Gora and Dol padding only at the top or the bottom.
bool Blok(Tjustuj j) { return j == just_B || j == just_PB || j == just_CB; }
bool Gora(Tjustuj j) { return j == just_G || j == just_PG || j == just_CG; }
bool Dol(Tjustuj j) { return j == just_D || j == just_PD || j == just_CD; }
bool Lewa(Tjustuj j) { return j == just_L || j == just_V || j == just_G || j == just_D || j == just_B; }
bool Prawa(Tjustuj j) { return j == just_P || j == just_PG || j == just_PD || j == just_PB; }
// Only the RGB bits are compared, so white with any alpha counts as white and RysujKomorke leaves
// its background unfilled.
bool Bialy(const QColor& k) { return (k.rgb() & 0xFFFFFFu) == 0xFFFFFFu; }
} // namespace

// Lays the columns out from Lewo, each one starting where the one before it ends. An empty TabSzer
// gives width 50 and an empty TabJust left alignment. A negative Wysok means the height is
// measured from the text, with |Wysok| as the least height. With Lewo 10 and widths {40, 60},
// three columns start at 10, 50 and 110.
void TARKUSZ::InicjujKolumny(int Lewo, int Wysok, const std::vector<int>& TabSzer, QPoint Odstepy,
                             const Tprostokat& LinieCelki, int LinieSkrajne, const std::vector<Tjustuj>& TabJust,
                             const Tczcionka& Kroj, std::vector<Tkolumna>& Kolumny, const QColor& RGBpap)
{
    int x = Lewo;
    for (size_t j = 0; j < Kolumny.size(); ++j) {
        Tkolumna& k = Kolumny[j];
        const int szer = TabSzer.empty() ? 50 : Wartosc(TabSzer, j);
        k.Justuj = TabJust.empty() ? just_L : Wartosc(TabJust, j);
        k.PozycX = x;
        x += szer;
        k.LiczWysok = Wysok < 0;
        k.WysNomin = std::abs(Wysok);
        k.Wymiary = QPoint(szer, k.WysNomin);
        k.OdRamki = Odstepy;
        k.GrubLin = LinieCelki;
        k.Czcionka = Kroj;
        k.RGBkolor = RGBpap;
    }
    // Only the row's outer edges take LinieSkrajne; with one column, both edges of that column get
    // it.
    if (!Kolumny.empty()) {
        Kolumny.front().GrubLin.Left = LinieSkrajne;
        Kolumny.back().GrubLin.Right = LinieSkrajne;
    }
}

// Widths are set again and every position is worked out anew from the first column's start, so a
// changed width moves all the columns to its right.
void TARKUSZ::IniMiaryKolumn(const std::vector<int>& Szerok, std::vector<Tkolumna>& Kolumny)
{
    if (Szerok.empty() || Kolumny.empty())
        return;
    int x = Kolumny.front().PozycX;
    for (size_t j = 0; j < Kolumny.size(); ++j) {
        Kolumny[j].PozycX = x;
        Kolumny[j].Wymiary.setX(Wartosc(Szerok, j));
        x += Kolumny[j].Wymiary.x();
    }
}

void TARKUSZ::IniJustyKolumn(const std::vector<Tjustuj>& Justy, std::vector<Tkolumna>& Kolumny)
{
    // As in the other Ini setters, an empty vector leaves the columns unchanged.
    if (!Justy.empty())
        for (size_t j = 0; j < Kolumny.size(); ++j)
            Kolumny[j].Justuj = Wartosc(Justy, j);
}

void TARKUSZ::IniKolorKolumn(const std::vector<QColor>& Kolor, std::vector<Tkolumna>& Kolumny)
{
    if (!Kolor.empty())
        for (size_t j = 0; j < Kolumny.size(); ++j)
            Kolumny[j].RGBkolor = Wartosc(Kolor, j);
}

void TARKUSZ::IniFontSKolumn(const std::vector<int>& Fsize, std::vector<Tkolumna>& Kolumny)
{
    if (!Fsize.empty())
        for (size_t j = 0; j < Kolumny.size(); ++j)
            Kolumny[j].Czcionka.Rozmiar = Wartosc(Fsize, j);
}

void TARKUSZ::IniFontCKolumn(const std::vector<QColor>& Fcolor, std::vector<Tkolumna>& Kolumny)
{
    if (!Fcolor.empty())
        for (size_t j = 0; j < Kolumny.size(); ++j)
            Kolumny[j].Czcionka.Kolor = Wartosc(Fcolor, j);
}

void TARKUSZ::IniFontBKolumn(const std::vector<bool>& Fbold, std::vector<Tkolumna>& Kolumny)
{
    if (Fbold.empty())
        return;
    for (size_t j = 0; j < Kolumny.size(); ++j) {
        TcechyCzcionki& c = Kolumny[j].Czcionka.Cechy;
        // Only the cz_Bold bit is set or cleared, so the other font features are kept.
        c = Fbold[std::min(j, Fbold.size() - 1)] ? (c | unsigned(cz_Bold)) : (c & ~unsigned(cz_Bold));
    }
}

void TARKUSZ::IniLinieKolumn(const std::vector<Tprostokat>& Linie, std::vector<Tkolumna>& Kolumny)
{
    if (Linie.empty() || Kolumny.empty())
        return;
    // The outer edges set by InicjujKolumny survive, since the new per-column lines would
    // overwrite them.
    const int lewa = Kolumny.front().GrubLin.Left;
    const int prawa = Kolumny.back().GrubLin.Right;
    for (size_t j = 0; j < Kolumny.size(); ++j)
        Kolumny[j].GrubLin = Wartosc(Linie, j);
    Kolumny.front().GrubLin.Left = lewa;
    Kolumny.back().GrubLin.Right = prawa;
}

// Sets the cell frame at row top Y and the text rectangle inside it. Wysokosc of 0 or more forces
// the height, while a negative value lets the column choose. With PozycX 100, width 80 and dx 4, a
// Blok kind gives text from 104 to 176, a Lewa kind from 104 to 180 and a Prawa kind from 100 to
// 176.
void TARKUSZ::UlozKomorke(Tkolumna& K, int Y, const QString& Tekst, int Wysokosc)
{
    const int szer = K.Wymiary.x();
    const int dx = K.OdRamki.x();
    const int dy = K.OdRamki.y();
    int tl = K.PozycX;
    int tr = K.PozycX + szer;
    if (Blok(K.Justuj)) {
        tl += dx;
        tr -= dx;
    } else if (Lewa(K.Justuj)) {
        tl += dx;
    } else if (Prawa(K.Justuj)) {
        tr -= dx;
    }
    int h = Wysokosc;
    if (h < 0) {
        h = K.WysNomin;
        if (K.LiczWysok) {
            UstawCzcionke(K.Czcionka);
            // An empty or blank text is measured as one letter, so the cell still gets one line's
            // height.
            const QString t = Przytnij(Tekst).isEmpty() ? QStringLiteral("Ś") : Tekst;
            // Only Blok kinds measure the text wrapped to the width tr - tl; other kinds take a
            // single line's height. With Hinter 14, dy 3 and WysNomin 18 the height is max(20, 18)
            // = 20.
            const int wys = Blok(K.Justuj) ? WysAfisza(tr - tl, 0, K.Justuj, t) : K.Czcionka.Hinter;
            h = std::max(wys + 2 * dy, K.WysNomin);
        }
    }
    K.Wymiary.setY(h);
    K.RamaCeli = Tprostokat{K.PozycX, Y, K.PozycX + szer, Y + h};
    // Vertical padding goes only on the side the text is aligned to, and on both sides for Blok
    // kinds.
    K.DimTekst = Tprostokat{tl, Y + (Gora(K.Justuj) || Blok(K.Justuj) ? dy : 0), tr,
                            Y + h - (Dol(K.Justuj) || Blok(K.Justuj) ? dy : 0)};
}

void TARKUSZ::RysujKomorke(const Tkolumna& K, const QString& Tekst, const Tprostokat& Rama,
                           const Tprostokat* Obciecie)
{
    // "@" marks a cell that is left out: no background, frame or text.
    if (Tekst == QLatin1String("@"))
        return;
    if (!Bialy(K.RGBkolor))
        if (QPainter* p = Canvas())
            p->fillRect(QRectF(Rama.Left, Rama.Top, Rama.Right - Rama.Left, Rama.Bottom - Rama.Top), K.RGBkolor);
    const int L = Rama.Right - Rama.Left;
    const int V = Rama.Bottom - Rama.Top;
    // The frame is drawn from the top-left corner around the cell, each edge with its own
    // thickness from GrubLin.
    Przesun();
    RysPkt(QPoint(Rama.Left, Rama.Top), 0);
    RysujP(L, K.GrubLin.Top);
    RysujD(V, K.GrubLin.Right);
    RysujL(L, K.GrubLin.Bottom);
    RysujG(V, K.GrubLin.Left);
    Tczcionka c = K.Czcionka;
    UstawCzcionke(c);
    // Obciecie, when given, limits the text to part of the cell; RysujWysokiWiersz uses it.
    RysujTekst(K.DimTekst, K.Justuj, Tekst, Obciecie);
}

int TARKUSZ::PiszKolumny(std::vector<Tkolumna>& Kolumny, const QStringList& Tresci, bool ToSeria, bool ToProba)
{
    TestujAbort();
    const int n = int(Kolumny.size());
    QStringList teksty;
    if (ToSeria) {
        // In series mode, one string holds all the cells split at ';'; "a;b" over three columns
        // gives "a", "b" and "".
        const QStringList czesci = Tresci.value(0).split(QLatin1Char(';'));
        for (int j = 0; j < n; ++j)
            teksty << czesci.value(j);
    } else {
        for (int j = 0; j < n; ++j)
            teksty << (j < Tresci.size() ? Tresci[j] : QStringLiteral("@"));
    }
    for (QString& t : teksty)
        t.replace(QLatin1Char('|'), QLatin1Char('\n'));

    Tczcionka stara = WydajCzcionke();
    // Kolumny must not be empty. Only the first column's WysNomin and LiczWysok decide whether the
    // row is measured; then H is the tallest cell, and every cell is drawn at that height.
    int H = Kolumny.front().WysNomin;
    if (Kolumny.front().LiczWysok) {
        for (int j = 0; j < n; ++j) {
            UlozKomorke(Kolumny[j], Ydruk, teksty[j], -1);
            H = std::max(H, Kolumny[j].Wymiary.y());
        }
        // Measuring sets each column's font, so the earlier font is put back.
        UstawCzcionke(stara);
    }
    // A trial returns the height only, with nothing drawn and Ydruk unchanged.
    if (ToProba)
        return H;

    // A row that does not fit goes to the next page, unless nothing has been
    // printed on this one yet: then a new page would stay empty.
    if (AktRobocza.y() < Ydruk + H && Ydruk > YpoczatkuStrony())
        NowaStrona();
    // The font is read again after a possible page break and put back at the end.
    stara = WydajCzcionke();
    // If the row still does not fit after the break and room is left, it is split over pages.
    if (AktRobocza.y() < Ydruk + H && AktRobocza.y() > Ydruk) {
        RysujWysokiWiersz(Kolumny, teksty, H);
    } else {
        for (int j = 0; j < n; ++j) {
            UlozKomorke(Kolumny[j], Ydruk, teksty[j], H);
            RysujKomorke(Kolumny[j], teksty[j], Kolumny[j].RamaCeli, nullptr);
        }
        // Ydruk moves down by the row's height, so the next row starts right below it.
        Ydruk += H;
    }
    UstawCzcionke(stara);
    return H;
}

// A row taller than the page: continued on the following pages, cut between
// the text lines of its cells, each part framed as a row of its own.
void TARKUSZ::RysujWysokiWiersz(std::vector<Tkolumna>& Kolumny, const QStringList& Teksty, int H)
{
    const int n = int(Kolumny.size());
    // The text lines of every cell, from the row's top.
    std::vector<std::pair<qreal, qreal>> linie;
    for (int j = 0; j < n; ++j) {
        // Cells that are left out or blank add no lines, so they never hold back a cut.
        if (Teksty[j] == QLatin1String("@") || Przytnij(Teksty[j]).isEmpty())
            continue;
        Tkolumna& k = Kolumny[j];
        Tczcionka c = k.Czcionka;
        UstawCzcionke(c);
        // The cell is laid out at Y 0, so line tops count from the row's top.
        UlozKomorke(k, 0, Teksty[j], H);
        const TukladTekstu u = Uloz(Teksty[j], k.Justuj, k.DimTekst.Right - k.DimTekst.Left);
        for (qreal g : GoryWierszy(k.DimTekst, k.Justuj, u))
            linie.emplace_back(g, g + c.Hinter);
    }
    // Each part keeps the cells' vertical distance from its cut edges.
    int odstep = 0;
    for (const Tkolumna& k : Kolumny)
        odstep = std::max(odstep, k.OdRamki.y());
    int zrobione = 0;
    for (;;) {
        // Every part after the first starts with a padding strip above its text.
        const int gora = zrobione > 0 ? odstep : 0;
        const int miejsce = AktRobocza.y() - Ydruk - gora;
        int ciecie = H;
        int dol = 0;
        // When the rest fits, or no room is left, the cut falls at H and this is the last part.
        if (miejsce > 0 && zrobione + miejsce < H) {
            dol = odstep;
            ciecie = zrobione + miejsce - dol;
            // The cut moves up to the top of any line it crosses, and the search repeats because
            // the new place can fall inside another cell's line. Lines [20, 34) and [30, 44) take
            // a cut at 40 to 30 and then to 20.
            for (bool zmiana = true; zmiana;) {
                zmiana = false;
                for (const auto& [od, do_] : linie)
                    if (od < ciecie && ciecie < do_) {
                        ciecie = int(std::floor(od));
                        zmiana = true;
                    }
            }
            // If no line edge leaves room, the cut still moves on by at least 1 so the loop always
            // ends.
            if (ciecie <= zrobione) // a line taller than the page is cut
                ciecie = zrobione + std::max(1, miejsce - dol);
        }
        const int tresc = ciecie - zrobione;
        for (int j = 0; j < n; ++j) {
            Tkolumna& k = Kolumny[j];
            // Laying the cell out shifted up by zrobione puts the text from zrobione onward at
            // Ydruk + gora; widoczna clips it to this part alone.
            UlozKomorke(k, Ydruk + gora - zrobione, Teksty[j], H);
            // The frame takes in the padding strips above and below the part's text.
            const Tprostokat czesc{k.PozycX, Ydruk, k.PozycX + k.Wymiary.x(), Ydruk + gora + tresc + dol};
            const Tprostokat widoczna{k.PozycX, Ydruk + gora, k.PozycX + k.Wymiary.x(), Ydruk + gora + tresc};
            RysujKomorke(k, Teksty[j], czesc, &widoczna);
        }
        Ydruk += gora + tresc + dol;
        zrobione = ciecie;
        if (zrobione >= H)
            break;
        // Each part after the first starts on a new page.
        NowaStrona();
    }
}
