// The printer sheet under a long list: a 10 000-row table of five framed
// cells (about 200 pages) printed to a PDF file, headers and page numbers
// included. Beside it, in the same run and in alternating rounds, its floor:
// a plain QPainter on a QPdfWriter drawing the same pages.
#include "WspolneBench.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/ui/Drukarka.h"

#include "MedianaBiegu.h"
#include "StronyPdf.h"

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

namespace {

constexpr int kWierszy = 10'000;
const std::vector<int> kSzer{150, 650, 400, 300, 300};

QString TrescWiersza(int i)
{
    return QStringLiteral("%1;Kowalska-Wiśniewska Małgorzata %1;Specjalista ds. płac;12 345,67;9 876,54").arg(i + 1);
}

// --- the floor -------------------------------------------------------------
// A font of the sheet: its size in tenths of a millimetre, unhinted, measured
// on the device; the line's ink height and its step.
struct Tkroj {
    QFont font;
    qreal ascent = 0;
    int wys = 0, krok = 0;
    Tkroj(const QString& nazwa, int pkt, QPaintDevice* urz)
    {
        font.setFamily(CzcionkaZastepcza(nazwa));
        font.setPixelSize(static_cast<int>(std::lround(pkt * 254.0 / 72)));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        const QFontMetricsF fm(font, urz);
        ascent = fm.ascent();
        wys = qCeil(fm.ascent() - 1e-6) + qCeil(fm.descent() - 1e-6);
        krok = wys + std::max(0, qRound(fm.leading()));
    }
};

// A frame edge `grub` thick centred on the line, square ends, as a filled band.
void Krawedz(QPainter& p, int x0, int y0, int x1, int y1, int grub)
{
    const int pol = grub / 2;
    if (y0 == y1)
        p.fillRect(QRectF(std::min(x0, x1) - pol, y0 - pol, std::abs(x1 - x0) + grub, grub), QColor(Qt::black));
    else
        p.fillRect(QRectF(x0 - pol, std::min(y0, y1) - pol, grub, std::abs(y1 - y0) + grub), QColor(Qt::black));
}

// The same document by a plain painter, in tenths of a millimetre on an A4
// page at 1200 dpi: each page cleared, its number and the title centred, a
// blank line; then rows of five cells framed 0.1 mm inside and 0.3 mm outside,
// the text 1 mm from the frame, numbers right-aligned and cut at the cell's
// edge, the row height the font's plus 0.5 mm above and below (at least 4 mm),
// a row that does not fit starting the next page. The PDF is written whole
// into the named file; the pages.
int DrukujPodloge(const QString& plik)
{
    QSaveFile wyjscie(plik);
    if (!wyjscie.open(QIODevice::WriteOnly))
        PrzerwijPodloge("nie można otworzyć pliku podłogi", 0);
    int strony = 1;
    {
        QPdfWriter pdf(&wyjscie);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Lista płac"));
        QPainter p(&pdf);
        const QRect strona = pdf.pageLayout().paintRectPixels(1200);
        const int szer = static_cast<int>(std::lround(strona.width() * 254.0 / 1200));
        const int wys = static_cast<int>(std::lround(strona.height() * 254.0 / 1200));
        const Tkroj naglowek(QStringLiteral("Arial"), 10, &pdf), tresc(QStringLiteral("Arial"), 9, &pdf);
        const QFontMetricsF miaraNagl(naglowek.font, &pdf), miara(tresc.font, &pdf);
        const QString tytul = QStringLiteral("Lista płac nr 01/2026");
        const int H = std::max(40, tresc.wys + 10);
        int y = 0, poNaglowku = 0;
        const auto wyposrodkuj = [&](const QString& s) {
            p.drawText(QPointF(std::trunc((szer - miaraNagl.horizontalAdvance(s)) / 2), y + naglowek.ascent), s);
            y += naglowek.krok;
        };
        const auto zacznijStrone = [&] {
            p.setWorldTransform(QTransform::fromScale(1200.0 / 254, 1200.0 / 254));
            p.fillRect(QRect(0, 0, szer, wys), Qt::white);
            p.setPen(QPen(Qt::black));
            p.setFont(naglowek.font);
            y = 0;
            wyposrodkuj(QStringLiteral("- %1 -").arg(strony));
            wyposrodkuj(tytul);
            y += naglowek.krok;
            poNaglowku = y;
            p.setFont(tresc.font);
        };
        zacznijStrone();
        for (int i = 0; i < kWierszy; ++i) {
            if (wys < y + H && y > poNaglowku) {
                pdf.newPage();
                ++strony;
                zacznijStrone();
            }
            const QStringList komorki = TrescWiersza(i).split(QLatin1Char(';'));
            int x = 0;
            for (int k = 0; k < 5; ++k) {
                const int w = kSzer[static_cast<size_t>(k)], lewa = k == 0 ? 3 : 1, prawa = k == 4 ? 3 : 1;
                Krawedz(p, x, y, x + w, y, 1);
                Krawedz(p, x + w, y, x + w, y + H, prawa);
                Krawedz(p, x + w, y + H, x, y + H, 1);
                Krawedz(p, x, y + H, x, y, lewa);
                const bool doPrawej = k == 0 || k >= 3;
                const int tl = doPrawej ? x : x + 10, tr = doPrawej ? x + w - 10 : x + w;
                const qreal szerTekstu = miara.horizontalAdvance(komorki[k]);
                const qreal gora = y + (H - tresc.wys) / 2.0;
                if (doPrawej || szerTekstu > tr - tl + 1e-6) {
                    p.save();
                    p.setClipRect(QRectF(tl, y, tr - tl, H), Qt::IntersectClip);
                }
                p.drawText(QPointF(doPrawej ? tr - szerTekstu : tl, gora + tresc.ascent), komorki[k]);
                if (doPrawej || szerTekstu > tr - tl + 1e-6)
                    p.restore();
                x += w;
            }
            y += H;
        }
    }
    wyjscie.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!wyjscie.commit())
        PrzerwijPodloge("nie można zapisać pliku podłogi", 0);
    return strony;
}

void BM_Tabela10000(benchmark::State& stan)
{
    QTemporaryDir katalog;
    TplikStaly plik(katalog.filePath(QStringLiteral("lista.pdf")));
    const QString pdfPodlogi = katalog.filePath(QStringLiteral("podloga.pdf"));
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    int strony = 0, stronyPodlogi = 0;
    TrundyBiegu rundy;
    for (auto _ : stan) {
        double t0 = CzasWatkuMs();
        if (!OtworzDrukarke())
            stan.SkipWithError("OtworzDrukarke");
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(QStringLiteral("Lista płac"), 10, QStringLiteral("Lista płac nr 01/2026"), 1, nullptr, {},
                         false);
        std::vector<Tkolumna> k(5);
        d.InicjujKolumny(0, -40, kSzer, {10, 5}, {1, 1, 1, 1}, 3, {just_P, just_L, just_L, just_P, just_P}, d.Ar9, k);
        for (int i = 0; i < kWierszy; ++i)
            d.PiszKolumny(k, {TrescWiersza(i)}, true, false);
        strony = d.NumerStrony();
        ZamknijDrukarke();
        rundy.praca.push_back(CzasWatkuMs() - t0);
        t0 = CzasWatkuMs();
        stronyPodlogi = DrukujPodloge(pdfPodlogi);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (stronyPodlogi != strony)
            PrzerwijPodloge("inna liczba stron niż w wydruku", stronyPodlogi);
        SprawdzStronyPdf("tabeli", plik.Zapisz({}, nullptr), pdfPodlogi, strony);
    }
    rundy.Raportuj(stan);
    stan.counters["strony"] = strony;
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("tabela na arkuszu: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %d stron, "
                "%.0f kB PDF, podłoga %.0f kB, %zu rund)\n",
                s, p, p > 0 ? s / p : 0, kWierszy, kSzer.size(), strony,
                static_cast<double>(QFileInfo(plik.Zapisz({}, nullptr)).size()) / 1024,
                static_cast<double>(QFileInfo(pdfPodlogi).size()) / 1024, rundy.praca.size());
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_Tabela10000)->Unit(benchmark::kMillisecond)->Iterations(5);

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
