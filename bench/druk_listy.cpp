// Printing a 1 000-payment payroll list in the main layout: to a PDF file on
// the printer sheet (blocks measured and placed once each, the summary), and
// into the text editor's document. Beside each, in the same run and in
// alternating rounds, its floor: a plain QPainter on a QPdfWriter laying out
// and drawing the same pages, checked page by page against the print's text;
// a plain QTextCursor writing the same blocks, stops and runs, checked block
// by block against the editor's document. The payslip lines and the sums come
// from the list's own rules in both.
#include "WspolneBench.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/UkladyListy.h"
#include "tests/payroll_lists/PaskiTestowe.h"

#include "MedianaBiegu.h"
#include "StronyPdf.h"
#include "TabelaPodlogi.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kWyplat = 1'000;

std::vector<TrekordPlac> Lista()
{
    std::vector<TrekordPlac> w;
    for (int i = 0; i < kWyplat; ++i)
        w.push_back(WyplataWzorcowa(QStringLiteral("Kowalska-Wiśniewska%1").arg(i), QStringLiteral("Małgorzata")));
    return w;
}

// The date the list is dated with.
const QString DataListy = QStringLiteral("31.03.2025");

// The print options dialog's choices the list is printed with.
TwyborDrukuListy Wybor(bool naEkran)
{
    TwyborDrukuListy w;
    w.ZakresDruku = 1;
    w.NaglowekListy = QStringLiteral("Lista płac 03/2025");
    w.TytulPaska = QStringLiteral("wynagrodzenie za marzec");
    w.DrukNaEkran = naEkran;
    return w;
}

// The firm's calculation parameters the list is printed with.
TparametryPlac Przygotuj()
{
    UtworzULserwis();
    ULserwis().UstawAktualnyUL(tu_glowny);
    TparametryPlac parametry = DomyslneParametryPlac();
    parametry.OpcjeWydrukuList[0].LewyMarg = 25;
    parametry.OpcjeWydrukuList[0].PiszDate = true;
    return parametry;
}

// The walk of the list's payments with the list's own rules: each payment's
// record read from the source, its amounts added to the list's sums (as the
// print adds them) and its payslip lines built into reguly.Fwiersze, then
// naPasek(its number); at the end the summary lines.
template <class Fpasek>
void PrzejdzWyplaty(TLisDrukuj& reguly, TzrodloPaskow& zrodlo, Fpasek naPasek)
{
    reguly.FsumySk.Inicjuj(zrodlo.Katalog());
    ZbiorDanych* Z = zrodlo.ZbiorWyplat();
    int licznik = 0;
    for (Z->Pierwszy(); !Z->Eof(); Z->Nastepny()) {
        TrekordPlac& R = reguly.FrekPlac;
        zrodlo.RplacyKompletny(R);
        ++licznik;
        TLisDrukuj::TsumyUL& S = reguly.Fsumy;
        for (int i = 1; i <= R.IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& s = R.Skladniki[i];
            if (s.SKopis.Pusty())
                continue;
            reguly.FsumySk.Dopisz(s);
            if (s.SKopis.SKminus)
                S.Fpotracenia += s.SKzloty;
        }
        S.FubOsobyERC += R.UbOsobyERC;
        S.FubZaklaERW += R.UbZaklaERW;
        S.FubZdrowot += R.Ubezpiecze[ru_Zdrowo].WarRazem;
        S.FwartoscKCh += R.WartoscKCh;
        S.Ffundpracy += R.Ubezpiecze[ru_FunPra].WarFirmy;
        S.FfundugwSw += R.Ubezpiecze[ru_FunGwS].WarFirmy;
        S.FfunduEmPo += R.Ubezpiecze[ru_FunEmP].WarFirmy;
        S.FdoUrzedu += R.DoUrzedu;
        S.FdoPPKzak += R.PPKwliczaFir();
        S.FdoPPKoso += R.WarPPKSumPan;
        S.Fbrutto += R.Brutto;
        S.FdoWyplaty += R.DoWyplaty;
        S.FprzelewGP += R.PrzelewGP;
        S.FgotowkaGP += R.GotowkaGP;
        reguly.Flicznik = licznik;
        reguly.BudujPasek();
        naPasek(licznik);
    }
    reguly.BudujPodsumowanie();
}

// An amount of a report line: none when not given or zero.
QString KwotaListy(double v) { return v == TwierszL::NieDane || v == 0 ? QString() : ZloNaStr(v, 0, true, false); }

// The payslip's person: its number, then the name.
QString OsobaListy(int licznik, const Tgodnosc& G, const QString& separ)
{
    return QString::number(licznik) + separ + G.ExRozw(true, separ);
}

// --- the floor of the PDF print ---------------------------------------------
// a × b ÷ c rounded half away from zero (the sheet's unit conversions).
int MnozDziel(int a, int b, int c)
{
    const long long iloczyn = static_cast<long long>(a) * b;
    const long long dzielnik = std::llabs(static_cast<long long>(c));
    const long long wynik = (std::llabs(iloczyn) + dzielnik / 2) / dzielnik;
    return static_cast<int>((iloczyn < 0) != (c < 0) ? -wynik : wynik);
}

// A font of the sheet: its size in tenths of a millimetre, unhinted, measured
// on the device once; the ink height and the line step.
struct TkrojListy {
    QFont font;
    std::unique_ptr<QFontMetricsF> miara;
    qreal ascent = 0;
    int hinter = 0, hexter = 0;
    TkrojListy(int pkt, bool gruby, QPaintDevice* urz)
    {
        font.setFamily(CzcionkaZastepcza(QStringLiteral("Arial")));
        font.setPixelSize(std::max(1, MnozDziel(pkt, 254, 72)));
        font.setBold(gruby);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        miara = std::make_unique<QFontMetricsF>(font, urz);
        ascent = miara->ascent();
        hinter = qCeil(miara->ascent() - 1e-6) + qCeil(miara->descent() - 1e-6);
        hexter = hinter + std::max(0, qRound(miara->leading()));
    }
};

// The list printed by a plain painter on a QPdfWriter: A4 at 1200 dpi in
// tenths of a millimetre, the first page's header (number, title, a blank
// line) on the whole width, then the left margin; every payment's block of
// the main layout (double rule, the person in bold and the date, the column
// heads, the payslip lines in their columns, underlines and the signature
// rule), a block that does not fit the rest of the page starting the next one
// whose header is centred in the margin's width; then the summary on a page
// of its own. The payslip lines, their texts and the sums come from the
// list's own rules; the layout and the drawing are done here. The PDF is
// written whole into the named file; the pages.
int DrukujListePodloge(const QString& plik, TzrodloPaskow& zrodlo, const TparametryPlac& parametry,
                       const TwyborDrukuListy& wybor, const QString& dataListy)
{
    TLisDrukuj reguly;
    reguly.Ustaw(zrodlo.Parametry(), parametry, wybor, dataListy);
    const TopcjeWydrukuListy& o = reguly.Fopcje[tu_glowny];
    if (reguly.AUL != tu_glowny || o.NumFontu != 0 || o.StalyPas || wybor.ZakresDruku != 1 || wybor.PierwszaStrona != 1
        || !wybor.TekstStempla.trimmed().isEmpty())
        PrzerwijPodloge("wydruk listy poza układem podłogi", 0);
    const bool tnijPrawe = !TARKUSZ::CzytajUcinaPrawyZnak();
    QSaveFile wyjscie(plik);
    if (!wyjscie.open(QIODevice::WriteOnly))
        PrzerwijPodloge("nie można otworzyć pliku podłogi", 0);
    int strony = 1;
    {
        QPdfWriter pdf(&wyjscie);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Lista płac: ") + zrodlo.StatusWyplat().NazTabeli);
        QPainter p(&pdf);
        const QRect uzytkowa = pdf.pageLayout().paintRectPixels(1200);
        const int szerCala = MnozDziel(uzytkowa.width(), 254, 1200), wysCala = MnozDziel(uzytkowa.height(), 254, 1200);
        const int mL = MnozDziel(o.LewyMarg * 10, 1200, 254);
        const int szerRobo = MnozDziel(uzytkowa.width() - mL, 254, 1200);
        const int dol = wysCala;
        const TkrojListy F(10, false, &pdf), FB(10, true, &pdf);
        const QString naglowek = reguly.Fnaglowek;
        const std::vector<int> D{220, 50, 450, 130, 120, 120, 230, 30, 300};
        std::vector<int> X{10};
        for (int d : D)
            X.push_back(X.back() + d);
        const int h = F.hexter;
        int y = 0, yStrony = 0;

        const auto krawedz = [&p](int x0, int y0, int x1, int y1, int grub) {
            const int pol = grub / 2;
            if (y0 == y1)
                p.fillRect(QRectF(std::min(x0, x1) - pol, y0 - pol, std::abs(x1 - x0) + grub, grub), QColor(Qt::black));
            else
                p.fillRect(QRectF(x0 - pol, std::min(y0, y1) - pol, grub, std::abs(y1 - y0) + grub), QColor(Qt::black));
        };
        const auto pisz = [&](int x, const QString& s, const TkrojListy& k) {
            if (s.trimmed().isEmpty())
                return;
            p.setFont(k.font);
            p.drawText(QPointF(x, y + k.ascent), s);
        };
        // A text in the row's cell from column a to column b (b < 0: a's own),
        // 0 left, 1 right, 2 centred; from the top or centred in the row.
        const auto wpisz = [&](int a, int b, int poz, bool odGory, const QString& s, const TkrojListy& k) {
            if (s.trimmed().isEmpty())
                return;
            const int l = X[static_cast<size_t>(a)];
            const int r = b < 0 ? l + D[static_cast<size_t>(a)] : X[static_cast<size_t>(b)];
            const int g = y, dl = y + h + 10;
            const qreal w = k.miara->horizontalAdvance(s);
            const qreal gora = odGory ? g : g + (dl - g - k.hinter) / 2.0;
            const bool miesci = gora >= g && gora + k.hinter <= dl && w <= r - l + 1e-6;
            const bool tnij = !miesci || (poz == 1 && tnijPrawe);
            if (tnij) {
                p.save();
                p.setClipRect(QRectF(l, g, r - l, dl - g), Qt::IntersectClip);
            }
            p.setFont(k.font);
            p.drawText(QPointF(poz == 0 ? l : poz == 1 ? r - w : l + (r - l - w) / 2, gora + k.ascent), s);
            if (tnij)
                p.restore();
        };
        const auto wysrodkuj = [&](int szer, const QString& s) {
            if (!s.trimmed().isEmpty())
                p.drawText(QPointF(std::trunc((szer - F.miara->horizontalAdvance(s)) / 2), y + F.ascent), s);
            y += F.hexter;
        };
        const auto zacznijStrone = [&](bool pierwsza) {
            QTransform t;
            if (!pierwsza)
                t.translate(mL, 0);
            t.scale(1200.0 / 254, 1200.0 / 254);
            p.setWorldTransform(t);
            p.fillRect(QRect(0, 0, szerCala, wysCala), Qt::white);
            p.setPen(QPen(Qt::black));
            p.setFont(F.font);
            y = 0;
            const int szer = pierwsza ? szerCala : szerRobo;
            wysrodkuj(szer, QStringLiteral("- %1 -").arg(strony));
            if (!naglowek.isEmpty()) {
                wysrodkuj(szer, naglowek);
                if (!naglowek.trimmed().isEmpty())
                    wysrodkuj(szer, QString());
            }
            if (pierwsza) {
                QTransform m;
                m.translate(mL, 0);
                m.scale(1200.0 / 254, 1200.0 / 254);
                p.setWorldTransform(m);
            }
            yStrony = y;
        };
        const auto nowaStrona = [&] {
            pdf.newPage();
            ++strony;
            zacznijStrone(false);
        };
        const auto podwojna = [&](int koniec, int po) {
            krawedz(X[0], y, X[static_cast<size_t>(koniec)], y, 2);
            y += 5;
            krawedz(X[0], y, X[static_cast<size_t>(koniec)], y, 2);
            y += po;
        };
        const auto podkresl = [&](int a, int b) {
            y += 2;
            krawedz(X[static_cast<size_t>(a)], y, X[static_cast<size_t>(b)], y, 1);
            y += 3;
        };
        const auto kwota = KwotaListy;

        zacznijStrone(true);
        const bool podkreslNaglowek = ULserwis().OPC(ul_naglowek__);
        const QString data = o.PiszDate ? reguly.FdataDokumentu : QString();
        PrzejdzWyplaty(reguly, zrodlo, [&](int licznik) {
            const TrekordPlac& R = reguly.FrekPlac;
            std::vector<TwierszL>& W = reguly.Fwiersze.aWiersze;

            // The block's height decides its page once.
            int H = (reguly.FtytPaska.isEmpty() ? 0 : h) + h + 15 + h + 5 + 60;
            for (const TwierszL& w : W)
                H += h + (w.undl ? 5 : 0);
            if (y + std::min(H, dol - yStrony) > dol && y > yStrony)
                nowaStrona();
            int odcinek = y;
            podwojna(9, 10);
            pisz(X[0], OsobaListy(licznik, R.Godnosc, QStringLiteral("  ")), FB);
            pisz(X[8], QStringLiteral(" data: ") + data, F);
            y += h;
            if (!reguly.FtytPaska.isEmpty()) {
                wpisz(2, 7, 0, true, reguly.FtytPaska, F);
                y += h;
            }
            wpisz(2, -1, 2, false, QStringLiteral("składnik"), F);
            wpisz(3, -1, 2, false, QStringLiteral("czas"), F);
            wpisz(4, -1, 2, false, QStringLiteral("[%]"), F);
            wpisz(5, -1, 2, false, QStringLiteral("inne"), F);
            wpisz(6, -1, 1, false, QStringLiteral("kwota"), F);
            wpisz(8, -1, 0, false, QStringLiteral(" podpis:"), F);
            y += h;
            if (podkreslNaglowek)
                podkresl(2, 7);
            for (TwierszL& w : W) {
                if (y + h + (w.undl ? 5 : 0) > dol && y > yStrony) {
                    krawedz(X[8], odcinek, X[8], y, 1);
                    nowaStrona();
                    odcinek = y;
                }
                if (w.sekc) {
                    wpisz(2, 7, 2, false, w.nazw, F);
                } else if (w.alfa) {
                    wpisz(2, 7, 0, false, w.nazw, F);
                } else if (w.rapo) {
                    wpisz(2, 6, 0, false, w.nazw, F);
                    wpisz(6, -1, 1, false, kwota(w.kwota), F);
                } else {
                    w.WstawInfo(false);
                    const TkrojListy& k = w.bold ? FB : F;
                    wpisz(1, -1, 2, false, w.znak, k);
                    wpisz(2, -1, 0, false, w.nazw, k);
                    wpisz(3, -1, 2, false, w.sczas, k);
                    wpisz(4, -1, 2, false, w.sproc, k);
                    wpisz(5, -1, 2, false, w.sinne, k);
                    wpisz(6, -1, 1, false, w.skwota, k);
                }
                y += h;
                if (w.undl && !w.sekc)
                    podkresl(2, 7);
            }
            y += 10;
            krawedz(X[8], odcinek, X[8], std::min(y, dol), 1);
        });

        // The summary.
        if (y > yStrony && (wybor.PodsumowanieOsobno || dol - y < 150))
            nowaStrona();
        podwojna(9, 10);
        for (const TwierszL& w : reguly.Fwiersze.aWiersze) {
            if (y + h + 10 > dol)
                nowaStrona();
            const QString k = kwota(w.kwota);
            if (w.skla) {
                wpisz(1, -1, 2, false, w.znak, F);
                wpisz(2, -1, 0, false, w.nazw, F);
                wpisz(3, -1, 2, false, w.brut ? QStringLiteral("x") : QString(), F);
                wpisz(6, -1, 1, false, k, F);
            } else {
                pisz(X[2], w.nazw, F);
                wpisz(5, 7, 1, true, k, F);
            }
            y += h;
        }
    }
    wyjscie.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!wyjscie.commit())
        PrzerwijPodloge("nie można zapisać pliku podłogi", 0);
    return strony;
}

// --- the floor of the editor's list ------------------------------------------
// A character format of a report font: family, size, weight, lines, colour
// and paper (the control's own paper is none).
QTextCharFormat FormatListy(int punkty, bool gruby, bool podkr, const QColor& kolor, const QColor& tlo)
{
    QTextCharFormat z = FormatPodlogi(QStringLiteral("Arial"), punkty, podkr, kolor, tlo);
    z.setFontWeight(gruby ? QFont::Bold : QFont::Normal);
    return z;
}

// The list written by a plain QTextCursor into a plain editor's document in
// one edit block: the centred bold title, then per payment its rows of the
// main layout as blocks of runs apart by tab stops (a thick rule; the person
// and the date; the title; the column heads on grey paper; the payslip
// lines, underlined where the layout says), then the summary. Per row: each
// cell text fitted to its column by the builder's measure (1.5 mm either side,
// a left column without a rule beside it none on the left; left and centred
// columns lose their end, right ones their start), its stops worked out (the
// row's left edge, each text's start, each column's end), the block's format
// with those stops and the runs inserted, a thin grey bar for each column
// rule. The payslip lines come from the list's own rules.
class TpodlogaEdytora {
public:
    TpodlogaEdytora(QTextEdit& e, TMojRedit& miernik) : Fdok(e.document()), Fk(Fdok), Fmiernik(miernik)
    {
        const QColor tekst = KolorSystemowyTekstu(), okno = KolorSystemowyOkna();
        for (int i = 0; i < 8; ++i) {
            const bool gruby = i & 1, podkr = i & 2, szare = i & 4;
            Fkomorka[i] = FormatListy(10, gruby, podkr, tekst, szare ? QColor(0xC0, 0xC0, 0xC0) : okno);
            if (i < 4)
                Fmiara[i] = TMojRedit::ArialDefi(10, tekst,
                                                 (gruby ? static_cast<unsigned>(fsBold) : 0u)
                                                     | (podkr ? static_cast<unsigned>(fsUnderline) : 0u),
                                                 okno);
        }
        Fplain10 = FormatListy(10, false, false, tekst, okno);
        Fplain12 = FormatListy(12, false, false, tekst, okno);
        Fkreska = FormatListy(12, true, true, tekst, okno);
        Fregula = FormatListy(2, false, false, KolorSzary(), KolorSzary());
        Fakapit.setAlignment(Qt::AlignLeft);
        Fakapit.setLeftMargin(0);
        Fakapit.setTextIndent(0);
        Fakapit.setRightMargin(0);
        Fdok->setUndoRedoEnabled(false);
        Fk.beginEditBlock();
    }
    ~TpodlogaEdytora() { Fk.endEditBlock(); }

    // The centred title.
    void Tytul(const QString& s)
    {
        QTextBlockFormat b = Fakapit;
        b.setAlignment(Qt::AlignHCenter);
        Fk.setBlockFormat(b);
        Fk.insertText(s, FormatListy(10, true, false, KolorSystemowyTekstu(), KolorSystemowyOkna()));
        Fk.insertBlock(b, Fplain10);
    }

    // A row of columns from 1 mm: widths, justification and rule digits as
    // the builder's masks ("1" a rule at the column's left, the one past the
    // last closing the row), texts; styl: per column 1 bold, 2 underlined,
    // 4 grey paper.
    void Wiersz(const std::vector<int>& szer, const char* just, const char* boki, const QStringList& teksty,
                const std::vector<int>& styl = {})
    {
        const size_t n = szer.size();
        const auto cyfra = [](const char* m, size_t j) {
            return j < std::strlen(m) && m[j] >= '0' && m[j] <= '9' ? std::min(2, m[j] - '0') : 0;
        };
        Ftaby.clear();
        Fbiegi.clear();
        Fteksty.clear();
        int x = 10;
        for (size_t j = 0; j < n; ++j) {
            const int s = j < styl.size() ? styl[j] : 0;
            const int jj = cyfra(just, j);
            const bool boczek = cyfra(boki, j) == 1;
            QString t = static_cast<qsizetype>(j) < teksty.size() ? teksty[static_cast<qsizetype>(j)] : QString();
            if (t.contains(u';'))
                PrzerwijPodloge("średnik w tekście komórki", static_cast<long long>(j));
            const int g = jj == 0 && !boczek ? 0 : 15;
            int w = 0;
            while (!t.isEmpty()) {
                w = Fmiernik.Ltekstu(t, Fmiara[s & 3]);
                if (g + w + 15 < szer[j])
                    break;
                if (jj == 2)
                    t.remove(0, 1);
                else
                    t.chop(1);
            }
            const int xt = t.isEmpty() ? x : jj == 0 ? x + g : jj == 1 ? x + (szer[j] - w) / 2 : x + szer[j] - w - 15;
            if (j == 0)
                Ftaby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(x), QTextOption::LeftTab));
            if (xt > x)
                Ftaby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(xt), QTextOption::LeftTab));
            Ftaby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(x + szer[j]), QTextOption::LeftTab));
            if (j == 0)
                Bieg(-1, QStringLiteral("\t"));
            if (boczek)
                Bieg(-2, QStringLiteral(" "));
            Bieg(s, xt > x ? QString(u'\t' + t + u'\t') : QString(t + u'\t'));
            x += szer[j];
        }
        if (cyfra(boki, n) == 1)
            Bieg(-2, QStringLiteral(" "));
        if (Ftaby.size() > 32)
            PrzerwijPodloge("za dużo tabulatorów w wierszu", 0);
        Zapisz(Fplain10);
    }

    // The thick rule: one underlined bold 12 pt column of the given width.
    void Kreska(int szer)
    {
        Ftaby.clear();
        Fbiegi.clear();
        Fteksty.clear();
        Ftaby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(10), QTextOption::LeftTab));
        Ftaby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(10 + szer), QTextOption::LeftTab));
        Bieg(-3, QStringLiteral("\t"));
        Bieg(-4, QStringLiteral("\t"));
        Zapisz(Fplain12);
    }

    // An empty block under the previous row's stops.
    void Pusty() { Fk.insertBlock(Fakapit, Fplain10); }

private:
    // A run under format f (0..7 a cell's, -1 the plain, -2 the rule, -3 the
    // plain 12 pt, -4 the thick rule), joined with the one before under the same.
    void Bieg(int f, const QString& t)
    {
        if (!Fbiegi.empty() && Fbiegi.back() == f)
            Fteksty.back() += t;
        else {
            Fbiegi.push_back(f);
            Fteksty.push_back(t);
        }
    }
    const QTextCharFormat& Format(int f) const
    {
        return f >= 0 ? Fkomorka[f & 7] : f == -1 ? Fplain10 : f == -2 ? Fregula : f == -3 ? Fplain12 : Fkreska;
    }
    void Zapisz(const QTextCharFormat& koniec)
    {
        Fakapit.setTabPositions(Ftaby);
        Fk.setBlockFormat(Fakapit);
        for (size_t i = 0; i < Fbiegi.size(); ++i)
            Fk.insertText(Fteksty[i], Format(Fbiegi[i]));
        Fk.insertBlock(Fakapit, koniec);
    }

    QTextDocument* Fdok;
    QTextCursor Fk;
    TMojRedit& Fmiernik;
    QTextCharFormat Fkomorka[8], Fplain10, Fplain12, Fkreska, Fregula;
    Tfontek Fmiara[4];
    QTextBlockFormat Fakapit;
    QList<QTextOption::Tab> Ftaby;
    std::vector<int> Fbiegi;
    std::vector<QString> Fteksty;
};

void ZapiszListePodloge(QTextEdit& e, TMojRedit& miernik, TzrodloPaskow& zrodlo, const TparametryPlac& parametry,
                        const TwyborDrukuListy& wybor, const QString& dataListy)
{
    TLisDrukuj reguly;
    reguly.Ustaw(zrodlo.Parametry(), parametry, wybor, dataListy);
    const TopcjeWydrukuListy& o = reguly.Fopcje[tu_glowny];
    if (reguly.AUL != tu_glowny || o.NumFontu != 0 || wybor.ZakresDruku != 1 || !wybor.TekstStempla.trimmed().isEmpty()
        || !miernik.FTabelkiV2 || !miernik.FgrayPapV2 || miernik.Fwybor->TrybTabelRoboczych)
        PrzerwijPodloge("lista w edytorze poza układem podłogi", 0);
    const std::vector<int> D{140, 60, 450, 140, 140, 140, 240, 30, 330};
    const auto sum = [&D](int a, int b) {
        int s = 0;
        for (int k = a; k <= b; ++k)
            s += D[static_cast<size_t>(k - 1)];
        return s;
    };
    const bool szaryNaglowek = ULserwis().OPC(ul_naglowek__);
    const QString data = QStringLiteral("data: ") + (o.PiszDate ? reguly.FdataDokumentu : QString());
    const QString tytul = reguly.FtytPaska;
    TpodlogaEdytora p(e, miernik);
    p.Tytul(reguly.Fnaglowek);
    PrzejdzWyplaty(reguly, zrodlo, [&](int licznik) {
        p.Kreska(sum(1, 9));
        p.Wiersz({sum(1, 8), D[8]}, "", "01", {OsobaListy(licznik, reguly.FrekPlac.Godnosc, QStringLiteral(" ")), data},
                 {1});
        if (!tytul.isEmpty())
            p.Wiersz({sum(1, 2), sum(3, 8), D[8]}, "", "001", {QString(), tytul});
        const int g = szaryNaglowek ? 4 : 0;
        p.Wiersz(D, "0011111", "000000001",
                 {QString(), QString(), QStringLiteral("składnik"), QStringLiteral("czas"), QStringLiteral("[%]"),
                  QStringLiteral("inne"), QStringLiteral("kwota"), QString(), QStringLiteral("podpis")},
                 {0, 0, g, g, g, g, g});
        for (TwierszL& w : reguly.Fwiersze.aWiersze) {
            const int u = w.undl ? 2 : 0;
            if (w.sekc || w.alfa) {
                p.Wiersz({sum(1, 2), sum(3, 7), D[7], D[8]}, w.sekc ? "01" : "00", "0001", {QString(), w.nazw});
            } else if (w.rapo) {
                p.Wiersz({sum(1, 2), sum(3, 6), D[6], D[7], D[8]}, "002", "00001",
                         {QString(), w.nazw, KwotaListy(w.kwota)}, {0, u, u});
            } else {
                w.WstawInfo(false);
                p.Wiersz(D, "0002222", "000000001", {QString(), w.znak, w.nazw, w.sczas, w.sproc, w.sinne, w.skwota},
                         {0, 0, u, u, u, u, u});
            }
        }
    });
    p.Kreska(sum(1, 9));
    p.Pusty();
    p.Wiersz({sum(1, 2), sum(3, 7)}, "01", "", {QString(), QStringLiteral("PODSUMOWANIE LISTY")}, {0, 1});
    for (const TwierszL& w : reguly.Fwiersze.aWiersze) {
        if (w.skla)
            p.Wiersz({D[0], D[1], D[2], D[3], sum(5, 7)}, "00012", "",
                     {QString(), w.znak, w.nazw, w.brut ? QStringLiteral("x") : QString(), KwotaListy(w.kwota)});
        else
            p.Wiersz({sum(1, 2), sum(3, 5), sum(6, 7)}, "002", "", {QString(), w.nazw, KwotaListy(w.kwota)});
    }
}

void BM_ListaDoPdf(benchmark::State& stan)
{
    const TparametryPlac parametry = Przygotuj();
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("lista.pdf"));
    const QString pdfPodlogi = katalog.filePath(QStringLiteral("podloga.pdf"));
    TplikStaly plik(sciezka);
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    TzrodloPaskow zrodlo(Lista());
    const TwyborDrukuListy wybor = Wybor(false);
    TrundyBiegu rundy;
    int strony = 0;
    for (auto _ : stan) {
        bool naEkran = false;
        double t0 = CzasWatkuMs();
        DrukujListePlac(zrodlo.Parametry(), parametry, wybor, DataListy, naEkran);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        t0 = CzasWatkuMs();
        strony = DrukujListePodloge(pdfPodlogi, zrodlo, parametry, wybor, DataListy);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        SprawdzStronyPdf("listy płac", sciezka, pdfPodlogi, strony);
    }
    rundy.Raportuj(stan);
    const double kB = static_cast<double>(QFileInfo(sciezka).size()) / 1024;
    const double kBpodlogi = static_cast<double>(QFileInfo(pdfPodlogi).size()) / 1024;
    stan.counters["kB"] = kB;
    stan.counters["strony"] = strony;
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("lista płac do PDF: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wypłat, %d stron, %.0f kB PDF, "
                "podłoga %.0f kB, %zu rund)\n",
                s, p, p > 0 ? s / p : 0, kWyplat, strony, kB, kBpodlogi, rundy.praca.size());
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_ListaDoPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListaDoEdytora(benchmark::State& stan)
{
    const TparametryPlac parametry = Przygotuj();
    TzrodloPaskow zrodlo(Lista());
    TMojRedit ed, miernik;
    TparamPlace p = zrodlo.Parametry();
    p.FmaEdytor = &ed;
    const TwyborDrukuListy wyborEkran = Wybor(true);
    TrundyBiegu rundy;
    int bloki = 0;
    for (auto _ : stan) {
        bool naEkran = false;
        double t0 = CzasWatkuMs();
        DrukujListePlac(p, parametry, wyborEkran, DataListy, naEkran);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextEdit d;
        t0 = CzasWatkuMs();
        ZapiszListePodloge(d, miernik, zrodlo, parametry, wyborEkran, DataListy);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        const QString roznica = RoznicaBlokow(*ed.document(), *d.document());
        if (!roznica.isEmpty()) {
            std::fprintf(stderr, "Podłoga listy w edytorze: %s\n", qPrintable(roznica));
            std::abort();
        }
        bloki = ed.document()->blockCount();
    }
    rundy.Raportuj(stan);
    stan.counters["akapity"] = bloki;
    const double s = MedianaMs(rundy.praca), f = MedianaMs(rundy.podloga);
    std::printf("lista płac do edytora: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wypłat, %d akapitów, "
                "%lld znaków, %zu rund)\n",
                s, f, f > 0 ? s / f : 0, kWyplat, bloki, static_cast<long long>(ed.document()->characterCount()),
                rundy.praca.size());
}
BENCHMARK(BM_ListaDoEdytora)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    PodstawCzcionkiZastepcze();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
