/*
 * Draws help texts made of lines split by "|", where each line carries "@x" codes for alignment,
 * weight, colour, indent, bullet, spacing or a rule. It also lays such texts out as a framed
 * table. RysujZnaczniki is the single line renderer: it strips the codes from each line, applies
 * them over the painter's starting font and pen colour, draws the word-wrapped text and adds up
 * the heights. RysujTabelePlakatu derives the column edges from the widths. It then calls that
 * renderer for the title, for every cell row by row, and for the footer, and draws frame and grid
 * lines around each row.
 */
#include "framework/core/TekstPomocy.h"

#include "framework/core/Kolory.h"
#include "framework/core/Teksty.h"

#include <QPainter>
#include <algorithm>

namespace {

// Indent in pixels added by each "@W" or "@*", so "@W@W" indents by 48.
constexpr int wciecieW = 24;
// The bullet sits this far left of the indented text, so a plain "@*" puts it 8 pixels from the
// left edge (24 − 16).
constexpr int odstepPunktora = 16;
// Extra pixels added above a line for each "@H" in it.
constexpr int odstepH = 4;
// Used as width or height so the rectangle never clips the text; only the height of the bounding
// rectangle Qt returns is used.
constexpr int bezGranicy = 9999;

// Cuts the text before the first "|"; the rest follows it.
QString WytnijDoKreski(QString& reszta) { return WytnijDoZnaku(reszta, u'|'); }

// Draws between lewa and prawa (exclusive); returns the height used.
int RysujZnaczniki(QPainter& kanwa, QString tekst, int lewa, int gora, int prawa)
{
    const QFont czcionkaPola = kanwa.font();
    const QPen piorkoPola = kanwa.pen();
    const QColor kolorPola = piorkoPola.color();

    // A trailing "|" would otherwise vanish: "a|" cuts to "a" and leaves an empty rest, which ends
    // the loop. Doubled to "a||", the loop draws "a" and then one empty line.
    if (tekst.endsWith(QLatin1Char('|')))
        tekst += QLatin1Char('|');
    int y = 0;
    while (!tekst.isEmpty()) {
        QFont czcionka = czcionkaPola;
        QColor kolor = kolorPola;

        // Each pass takes the next line off tekst up to its "|" and drops trailing characters of
        // code 32 or below.
        QString linia = PrzytnijPrawo(WytnijDoKreski(tekst));
        QString kody;
        QString czysta;
        // Each "@" and the character after it leave the drawn text, and that character,
        // upper-cased, becomes a code, so "@b" equals "@B". A lone "@" at the very end is just
        // dropped. Codes anywhere in a line apply to the whole line.
        for (int i = 0; i < linia.size(); ++i) {
            if (linia.at(i) == QLatin1Char('@')) {
                if (i + 1 < linia.size())
                    kody += linia.at(i + 1).toUpper();
                ++i;
                continue;
            }
            czysta += linia.at(i);
        }
        // An empty line is drawn as a single blank so it still takes one line's height.
        if (czysta.isEmpty())
            czysta = QStringLiteral(" ");

        int wyrownanie = Qt::AlignLeft;
        int wciecie = 0;
        bool punktor = false;
        // Codes act in the order written and later ones win, so "@T@L" gives a bold,
        // title-coloured line aligned left.
        for (const QChar kod : kody) {
            switch (kod.unicode()) {
            case 'T':
                czcionka.setBold(true);
                kolor = KolorTextTytul();
                wyrownanie = Qt::AlignHCenter;
                break;
            case 'C': wyrownanie = Qt::AlignHCenter; break;
            case 'L': wyrownanie = Qt::AlignLeft; break;
            case 'P': wyrownanie = Qt::AlignRight; break;
            case 'B': czcionka.setBold(true); break;
            case 'I': czcionka.setItalic(true); break;
            case 'U': czcionka.setUnderline(true); break;
            case 'H': y += odstepH; break;
            case 'W': wciecie += wciecieW; break;
            case '*':
                wciecie += wciecieW;
                punktor = true;
                break;
            // The rule is drawn at the current y, which already includes any "@H" placed before
            // "@-". The returned height counts the rule's single pixel row.
            case '-': {
                // A rule closes the text: nothing after it is drawn.
                kanwa.setPen(QPen(kolor, 1, Qt::SolidLine));
                RysujLinieDo(kanwa, lewa + wciecie, gora + y, prawa, gora + y);
                kanwa.setFont(czcionkaPola);
                kanwa.setPen(piorkoPola);
                return y + 1;
            }
            case '0': kolor = KolorTextInfo0(); break;
            case '1': kolor = KolorTextInfo1(); break;
            case '2': kolor = KolorTextInfo2(); break;
            case '3': kolor = KolorTextUwaga(); break;
            case '4': kolor = KolorTextTytul(); break;
            case '5': kolor = KolorSzary(); break;
            case '6': kolor = KolorSrebrny(); break;
            case '7': kolor = KolorTextGreen(); break;
            default: break; // unknown codes are only removed
            }
        }

        kanwa.setFont(czcionka);
        kanwa.setPen(QPen(kolor));
        kanwa.setBackgroundMode(Qt::TransparentMode);
        // The bullet is drawn unclipped on the first line only, in the line's font and colour.
        if (punktor) {
            kanwa.drawText(QRect(lewa + wciecie - odstepPunktora, gora + y, bezGranicy, bezGranicy),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("•"));
        }
        // Clamped so a deep indent in a narrow box gives zero width instead of a negative one.
        const int szer = std::max(0, prawa - (lewa + wciecie));
        QRect uzyty;
        kanwa.drawText(QRect(lewa + wciecie, gora + y, szer, bezGranicy),
                       wyrownanie | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, czysta, &uzyty);
        y += uzyty.height();
    }
    // Restores the caller's font and pen, because each line changed them.
    kanwa.setFont(czcionkaPola);
    kanwa.setPen(piorkoPola);
    return y;
}

// Only the RGB bits are compared, so white with any alpha counts as white.
bool BialyTekstPomocy(const QColor& c) { return (c.rgb() & 0xFFFFFFu) == 0xFFFFFFu; }

} // namespace

int RysujTekstZnacznikami(QPainter& kanwa, const QString& tekst, const QRect& R)
{
    // Only the left, top and right of R are used; its height does not limit the text.
    return RysujZnaczniki(kanwa, tekst, R.x(), R.y(), R.x() + R.width());
}

void RysujTabelePlakatu(QPainter& kanwa, const QString& tytul, const QString& komorki,
                        const QString& stopka, const QVector<int>& szerokosci,
                        const QMargins& marginesy, int& szerokosc, int& wysokosc,
                        const QColor& kolorLinii, const QColor& kolorRamki)
{
    const int n = int(szerokosci.size());
    szerokosc = 0;
    QVector<int> prawe(n), lewe(n);
    // Widths {50, 30} give szerokosc 80, column 0 spanning 0–49 and column 1 spanning 50–79.
    // prawe[i] is also where the divider after column i is drawn.
    for (int i = 0; i < n; ++i) {
        szerokosc += szerokosci[i];
        prawe[i] = szerokosc - 1;
        lewe[i] = i == 0 ? 0 : prawe[i - 1] + 1;
    }
    wysokosc = 0;
    if (!tytul.isEmpty())
        wysokosc += RysujZnaczniki(kanwa, tytul, 0, 0, szerokosc) + 2;

    const QPen piorkoPola = kanwa.pen();
    QString reszta = komorki;
    bool pierwszy = true;
    if (n > 0) {
        bool ostatni = false;
        // Runs at least once, so an empty komorki still draws one row of empty cells. A row short
        // of cells gets empty ones, and the loop stops after the row that used up the text.
        do {
            const int gora = wysokosc;
            int najwyzsza = 0;
            for (int i = 0; i < n; ++i) {
                const QString komorka = WytnijDoKreski(reszta);
                // Each cell is drawn inside its column shrunk by the margins, and the row takes
                // the height of its tallest cell.
                const int h = RysujZnaczniki(kanwa, komorka, lewe[i] + marginesy.left(), gora + marginesy.top(),
                                             prawe[i] - marginesy.right());
                najwyzsza = std::max(najwyzsza, h);
            }
            ostatni = reszta.isEmpty();
            // Row height is the tallest cell plus the top and bottom margins, for example 30 + 2 +
            // 2 = 34.
            wysokosc = gora + najwyzsza + marginesy.top() + marginesy.bottom();
            const int dol = wysokosc - 1;

            // The frame's top edge is drawn only for the first row and its bottom edge only for
            // the last; both sides are drawn for every row.
            if (!BialyTekstPomocy(kolorRamki)) {
                kanwa.setPen(QPen(kolorRamki, 1, Qt::SolidLine));
                if (pierwszy)
                    RysujLinieDo(kanwa, 0, gora, szerokosc, gora);
                if (ostatni)
                    RysujLinieDo(kanwa, 0, dol, szerokosc, dol);
                RysujLinieDo(kanwa, 0, gora, 0, dol);
                RysujLinieDo(kanwa, szerokosc - 1, gora, szerokosc - 1, dol);
            }
            // Horizontal lines between rows, plus dividers after every column but the last, which
            // the frame's right side already closes.
            if (!BialyTekstPomocy(kolorLinii)) {
                kanwa.setPen(QPen(kolorLinii, 1, Qt::SolidLine));
                if (!ostatni)
                    RysujLinieDo(kanwa, 0, dol, szerokosc, dol);
                for (int i = 0; i + 1 < n; ++i)
                    RysujLinieDo(kanwa, prawe[i], gora, prawe[i], dol);
            }
            kanwa.setPen(piorkoPola);
            pierwszy = false;
        } while (!ostatni);
    }

    // The footer follows the last row after a 2-pixel gap.
    if (!stopka.isEmpty()) {
        wysokosc += 2;
        wysokosc += RysujZnaczniki(kanwa, stopka, 0, wysokosc, szerokosc);
    }
}
