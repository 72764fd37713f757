// Document printing under a long report: the builder's 10 000-row ruled table
// written into an editor window's document, then printed to a PDF file
// through the document's own layout, with the tables drawn and in working
// table mode (no vertical rules). Beside each, in the same run and in
// alternating rounds, its floor: the same table written by a plain
// QTextCursor into a plain text edit's document (one edit block, no undo),
// and the same document printed page by page by a plain QTextDocument layout
// on a QPdfWriter.
#include "WspolneBench.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"

#include "MedianaBiegu.h"
#include "StronyPdf.h"
#include "TabelaPodlogi.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void SprawdzKomorki(const QTextDocument& sciezka, const QTextDocument& podloga)
{
    const QString a = TekstKomorek(sciezka), b = TekstKomorek(podloga);
    if (a == b)
        return;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::fprintf(stderr, "Podłoga tabeli w oknie: komórki inne niż w dokumencie (od znaku %lld: \"%s\" / \"%s\")\n",
                 static_cast<long long>(i), qPrintable(a.mid(i, 40)), qPrintable(b.mid(i, 40)));
    std::abort();
}

// Writing the report into the window's document: the frame follows the
// document's signals, which must cost nothing while the builder writes. The
// windows are made before the clock starts; the writing is timed, up to the
// document laid out whole in its window (what either window left for later).
void BM_ZlozWOknie(benchmark::State& stan)
{
    TrundyBiegu rundy;
    TMojRedit miernik;
    for (auto _ : stan) {
        Tedytorek okno;
        double t0 = CzasWatkuMs();
        Zloz(*okno.Redyt);
        benchmark::DoNotOptimize(okno.Redyt->document()->pageCount());
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextEdit plain;
        t0 = CzasWatkuMs();
        ZlozPodloge(plain, miernik);
        benchmark::DoNotOptimize(plain.document()->pageCount());
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        SprawdzKomorki(*okno.Redyt->document(), *plain.document());
        const QString roznica = RoznicaBlokow(*okno.Redyt->document(), *plain.document());
        if (!roznica.isEmpty()) {
            std::fprintf(stderr, "Podłoga tabeli w oknie: %s\n", qPrintable(roznica));
            std::abort();
        }
    }
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("tabela w oknie: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %zu rund)\n", s, p,
                p > 0 ? s / p : 0, kWierszyTabeli, kSzer.size(), rundy.praca.size());
}
BENCHMARK(BM_ZlozWOknie)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of the document print: a copy of the document laid out by a plain
// QTextDocument on a QPdfWriter with the printer's page layout, its paragraph
// margins scaled from the screen to the printer as the layout needs, each
// page cleared and drawn through the print rectangle, the header line (title
// and page number, underlined Arial) at its top; the PDF written whole into
// the named file. The pages.
int DrukujPodloge(TMojRedit& e, const QString& plik)
{
    QSaveFile wyjscie(plik);
    if (!wyjscie.open(QIODevice::WriteOnly))
        PrzerwijPodloge("nie można otworzyć pliku podłogi", 0);
    int stron = 0;
    {
        QPdfWriter pdf(&wyjscie);
        pdf.setResolution(DrukarkaDokumentow().resolution());
        pdf.setPageLayout(DrukarkaDokumentow().pageLayout());
        const int dpi = pdf.logicalDpiX();
        QPoint pix, uzyt, fiz;
        QMargins marg;
        if (!InfoDrukarkiOK(pix, uzyt, fiz, marg))
            PrzerwijPodloge("brak opisu drukarki", 0);
        const QMargins m = e.MargDodatk();
        const auto px = [dpi](int mm10) { return MulDiv(mm10, dpi, 254); };
        const QRect prost(px(m.left()), px(m.top()), px(uzyt.x() - m.left() - m.right()),
                          px(uzyt.y() - m.top() - m.bottom()));
        std::unique_ptr<QTextDocument> kopia(e.document()->clone());
        kopia->setDocumentMargin(0);
        const qreal skala = qreal(dpi) / DpiDokumentu();
        if (!qFuzzyCompare(skala, 1.0)) {
            QTextCursor k(kopia.get());
            for (QTextBlock b = kopia->begin(); b.isValid(); b = b.next()) {
                const QTextBlockFormat f = b.blockFormat();
                if (f.leftMargin() == 0 && f.rightMargin() == 0 && f.textIndent() == 0 && f.topMargin() == 0 &&
                    f.bottomMargin() == 0)
                    continue;
                QTextBlockFormat z;
                z.setLeftMargin(f.leftMargin() * skala);
                z.setRightMargin(f.rightMargin() * skala);
                z.setTextIndent(f.textIndent() * skala);
                z.setTopMargin(f.topMargin() * skala);
                z.setBottomMargin(f.bottomMargin() * skala);
                k.setPosition(b.position());
                k.mergeBlockFormat(z);
            }
        }
        kopia->documentLayout()->setPaintDevice(&pdf);
        kopia->setPageSize(QSizeF(qMax(1, prost.width()), qMax(1, prost.height())));
        stron = kopia->pageCount();
        const qreal h = kopia->pageSize().height();
        QFont fontNagl(QStringLiteral("Arial"));
        fontNagl.setPointSize(qMax(1, e.FdrkFontNagl));
        fontNagl.setUnderline(true);
        const QFontMetricsF miara(fontNagl, &pdf);
        const int P = pdf.width(), a = P / 100;
        QPainter malarz(&pdf);
        for (int s = 1; s <= stron; ++s) {
            if (s > 1)
                pdf.newPage();
            malarz.fillRect(QRect(0, 0, pdf.width(), pdf.height()), Qt::white);
            malarz.save();
            malarz.translate(prost.left(), prost.top() - (s - 1) * h);
            QAbstractTextDocumentLayout::PaintContext kontekst;
            kontekst.clip = QRectF(0, (s - 1) * h, prost.width(), h);
            kontekst.palette.setColor(QPalette::Text, KolorSystemowyTekstu());
            malarz.setClipRect(kontekst.clip);
            kopia->documentLayout()->draw(&malarz, kontekst);
            malarz.restore();
            malarz.setFont(fontNagl);
            malarz.setPen(KolorSystemowyTekstu());
            malarz.drawText(QPointF(a, a + miara.ascent()),
                            LiniaNaglowka(e.FdrkTrescNag, s, P,
                                          [&miara](const QString& t) { return miara.horizontalAdvance(t); }));
        }
    }
    wyjscie.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!wyjscie.commit())
        PrzerwijPodloge("nie można zapisać pliku podłogi", 0);
    return stron;
}

void BM_DrukujTabele(benchmark::State& stan)
{
    const bool roboczy = stan.range(0) != 0;
    TwyborEdytora wybor;
    wybor.TrybTabelRoboczych = roboczy;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
    const QString pdfPodlogi = katalog.filePath(QStringLiteral("podloga.pdf"));
    TplikStaly plik(pdf);
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    Tedytorek okno;
    TMojRedit& e = *okno.Redyt;
    e.UzyjWyborow(wybor);
    Zloz(e);
    e.FdrkNumeryStr = true;
    e.FdrkTrescNag = QStringLiteral("Lista płac nr 01/2026");
    int strony = 0;
    e.XnaDrukDokum = [&strony](bool, bool, const QString& t, const QString&, const QString&) {
        if (t.contains(QStringLiteral("strona")))
            ++strony;
    };
    TrundyBiegu rundy;
    for (auto _ : stan) {
        strony = 0;
        double t0 = CzasWatkuMs();
        DrukujDokum(e, 0, 0, 0);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        t0 = CzasWatkuMs();
        const int stronyPodlogi = DrukujPodloge(e, pdfPodlogi);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (stronyPodlogi != strony)
            PrzerwijPodloge("inna liczba stron niż w wydruku dokumentu", stronyPodlogi);
        SprawdzStronyPdf("wydruku dokumentu", pdf, pdfPodlogi, strony);
    }
    rundy.Raportuj(stan);
    stan.counters["strony"] = strony;
    stan.counters["MB"] = QFileInfo(pdf).size() / 1e6;
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("wydruk dokumentu%s: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %d stron, "
                "%.2f MB PDF, podłoga %.2f MB, %zu rund)\n",
                roboczy ? " (tabele robocze)" : "", s, p, p > 0 ? s / p : 0, kWierszyTabeli, kSzer.size(), strony,
                QFileInfo(pdf).size() / 1e6, QFileInfo(pdfPodlogi).size() / 1e6, rundy.praca.size());
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_DrukujTabele)->Arg(0)->Arg(1)->ArgName("roboczy")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PodstawCzcionkiZastepcze();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
