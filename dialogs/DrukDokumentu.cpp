#include "dialogs/DrukDokumentu.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Straznik.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <climits>
#include <exception>
#include <memory>
#include <optional>

namespace {

struct TbiezacaDrukarka {
    std::unique_ptr<QPrinter> drukarka;
    bool doPdf = false;
    std::optional<QPrinterInfo> systemowa;
};

TbiezacaDrukarka& Biezaca()
{
    static TbiezacaDrukarka b;
    return b;
}

int Mm10NaPikseleDpi(int mm10, int dpi) { return MulDiv(mm10, dpi, 254); }

// Every marker stands alone in a hidden paragraph and the paragraph after it
// starts a new page: the sections lay out as one document, and page numbers
// run across them.
void PodzielNaSekcje(QTextDocument& d)
{
    QTextCursor k(&d);
    int od = 0;
    for (;;) {
        QTextCursor z = d.find(ZnacznikNowejStrony, od);
        if (z.isNull())
            break;
        const int p = z.selectionStart();
        const int q = z.selectionEnd();
        QTextCursor c(&d);
        c.setPosition(q);
        if (!c.atBlockEnd())
            c.insertBlock();
        c.setPosition(p);
        if (!c.atBlockStart())
            c.insertBlock();
        QTextBlock znacznik = d.findBlock(c.position());
        QTextBlock nastepny = znacznik.next();
        if (!nastepny.isValid()) {
            QTextCursor e(&d);
            e.movePosition(QTextCursor::End);
            e.insertBlock();
            znacznik = d.findBlock(c.position());
            nastepny = znacznik.next();
        }
        znacznik.setVisible(false);
        QTextCursor n(nastepny);
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        n.mergeBlockFormat(f);
        od = nastepny.position();
    }
    d.markContentsDirty(0, d.characterCount());
}

// The layout scales fonts and tab stops to the printer but takes paragraph
// margins and indents as device pixels: they are scaled here.
void SkalujAkapity(QTextDocument& d, qreal skala)
{
    if (qFuzzyCompare(skala, 1.0))
        return;
    QTextCursor k(&d);
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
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

// Ends the job and tells the document, whatever way printing stops.
class TkoniecDruku {
public:
    explicit TkoniecDruku(TMojRedit& r) : R(r) {}
    ~TkoniecDruku()
    {
        // A cancelled or failed job leaves nothing: no half document in the queue or the PDF.
        if (AktualnaDrukarka && (R.FdrkPrzerwano || std::uncaught_exceptions() > Fwyjatki))
            AktualnaDrukarka->PrzerwijZadanie();
        ZamknijDrukarke();
        if (Fstart && R.XnaDrukDokum) {
            try {
                R.XnaDrukDokum(false, true, R.FdrkTytDok, R.FdrkDrukarka, R.FdrkPort);
            } catch (...) {
            }
            QCoreApplication::processEvents();
        }
    }
    bool Fstart = false;

private:
    TMojRedit& R;
    const int Fwyjatki = std::uncaught_exceptions();
};

void Zdarzenie(TMojRedit& R, bool start, bool stop, const QString& tekst)
{
    if (R.XnaDrukDokum)
        R.XnaDrukDokum(start, stop, tekst, R.FdrkDrukarka, R.FdrkPort);
    QCoreApplication::processEvents();
}

void RysujNaglowek(TMojRedit& R, QPainter& malarz, int P)
{
    if (!R.FdrkNumeryStr && R.FdrkTrescNag.trimmed().isEmpty())
        return;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(qMax(1, R.FdrkFontNagl));
    f.setUnderline(true);
    const QFontMetricsF miara(f, malarz.device());
    const QString linia = LiniaNaglowka(R.FdrkTrescNag, R.FdrkStrona + R.FdrkDeltaNume, P,
                                        [&miara](const QString& s) { return miara.horizontalAdvance(s); });
    const int a = P / 100;
    malarz.save();
    malarz.resetTransform();
    malarz.setClipping(false);
    malarz.setFont(f);
    malarz.setPen(KolorSystemowyTekstu());
    malarz.drawText(QPointF(a, a + miara.ascent()), linia);
    malarz.restore();
}

} // namespace

QPrinter& DrukarkaDokumentow()
{
    // The print system is asked once: the page width is refitted often.
    TbiezacaDrukarka& b = Biezaca();
    if (!b.systemowa) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().front();
        b.systemowa = info;
    }
    const bool doPdf = DrukujDoPdf() || b.systemowa->isNull();
    if (!b.drukarka || b.doPdf != doPdf) {
        if (doPdf) {
            b.drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
            b.drukarka->setOutputFormat(QPrinter::PdfFormat);
            b.drukarka->setPageSize(QPageSize(QPageSize::A4));
            b.drukarka->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        } else {
            b.drukarka = std::make_unique<QPrinter>(*b.systemowa, QPrinter::HighResolution);
        }
        b.doPdf = doPdf;
    }
    return *b.drukarka;
}

bool UstawDrukarkeDokumentow(QWidget* wlasciciel, bool opcjeDruku)
{
    QPrinter& p = DrukarkaDokumentow();
    if (HakUstawieniaDrukarki)
        return HakUstawieniaDrukarki(wlasciciel, p, opcjeDruku);
    if (opcjeDruku) {
        QPrintDialog d(&p, wlasciciel);
        return d.exec() == QDialog::Accepted;
    }
    QPageSetupDialog d(&p, wlasciciel);
    return d.exec() == QDialog::Accepted;
}

QPushButton* PrzyciskDrukarki(QWidget* okno)
{
    auto* b = new QPushButton(QStringLiteral("Drukarka"), okno);
    b->setObjectName(QStringLiteral("Drukarka"));
    PolaczStrzezone(b, &QPushButton::clicked, okno, [okno] { UstawDrukarkeDokumentow(okno, false); });
    return b;
}

bool OpisDrukarkiOK(QString& Nazwa, QString& Port)
{
    Nazwa.clear();
    Port.clear();
    try {
        TopisDrukarki opis;
        if (!CzytajOpisDrukarki(opis))
            return false;
        Nazwa = opis.NazwaDrukarki;
        return !Nazwa.isEmpty();
    } catch (...) {
        ObsluzWyjatekWejscia();
        return false;
    }
}

bool InfoDrukarkiOK(QPoint& PixNaCal, QPoint& StrUzyt, QPoint& StrFiz, QMargins& MargFiz)
{
    QPrinter& d = DrukarkaDokumentow();
    const int dpi = d.resolution();
    if (dpi <= 0)
        return false;
    // Millimetres of the page layout, not rounded pixels.
    const QPageLayout uklad = d.pageLayout();
    const QRectF uzyt = uklad.paintRect(QPageLayout::Millimeter);
    const QRectF fiz = uklad.fullRect(QPageLayout::Millimeter);
    const auto mm10 = [](qreal mm) { return int(ZaokraglijDoCalk(double(mm * 10))); };
    PixNaCal = QPoint(dpi, dpi);
    StrUzyt = QPoint(mm10(uzyt.width()), mm10(uzyt.height()));
    StrFiz = QPoint(mm10(fiz.width()), mm10(fiz.height()));
    const int l = mm10(uzyt.left());
    const int t = mm10(uzyt.top());
    MargFiz = QMargins(l, t, StrFiz.x() - l - StrUzyt.x(), StrFiz.y() - t - StrUzyt.y());
    return StrUzyt.x() > 0 && StrUzyt.y() > 0;
}

void DrukujDokum(TMojRedit& R, int StronaMin, int StronaMax, int DeltaNumerac)
{
    R.ZmianaZoom(100);
    QPoint pix, uzyt, fiz;
    QMargins marg;
    if (!OpisDrukarkiOK(R.FdrkDrukarka, R.FdrkPort) || !InfoDrukarkiOK(pix, uzyt, fiz, marg))
        return;
    R.UstalWymiary();
    R.FdrkTytDok = QFileInfo(R.FsciezkaPliku).fileName();
    R.FdrkPrzerwano = false;
    R.FdrkStrona = 1;
    R.FdrkStronaMin = StronaMin;
    R.FdrkStronaMax = StronaMax <= 0 ? INT_MAX : StronaMax;
    R.FdrkDeltaNume = DeltaNumerac;
    const QMargins m = R.MargDodatk();
    R.FdrkRectRobo = QRect(QPoint(Mm10NaTwipy(m.left()), Mm10NaTwipy(m.top())),
                           QPoint(Mm10NaTwipy(uzyt.x() - m.right()), Mm10NaTwipy(uzyt.y() - m.bottom())));

    if (!OtworzDrukarke())
        return;
    TkoniecDruku koniec(R);
    Tdrukarka& arkusz = *AktualnaDrukarka;
    arkusz.Qdrukarka()->setPageLayout(DrukarkaDokumentow().pageLayout());
    // A PDF file is named after the document's title (a report's heading),
    // else after the document's own file.
    const QString tytul = R.FdrkTrescNag.simplified();
    arkusz.ProponujNazwePliku(!tytul.isEmpty() ? tytul : QFileInfo(R.FsciezkaPliku).completeBaseName());
    arkusz.STARTDOKUMENTU(R.FdrkTytDok, R.FdrkFontNagl, QString(), 0, nullptr, {}, false);
    koniec.Fstart = true;
    Zdarzenie(R, true, false, R.FdrkTytDok);

    // A copy of the document laid out on the printer, the print rectangle as its page.
    QPainter& malarz = *arkusz.Canvas();
    QPaintDevice* urz = malarz.device();
    const int dpi = urz->logicalDpiX();
    const int P = urz->width();
    const QRect prost(Mm10NaPikseleDpi(m.left(), dpi), Mm10NaPikseleDpi(m.top(), dpi),
                      Mm10NaPikseleDpi(uzyt.x() - m.left() - m.right(), dpi),
                      Mm10NaPikseleDpi(uzyt.y() - m.top() - m.bottom(), dpi));
    std::unique_ptr<QTextDocument> kopia(R.document()->clone());
    kopia->setDocumentMargin(0);
    PodzielNaSekcje(*kopia);
    SkalujAkapity(*kopia, qreal(urz->logicalDpiX()) / DpiDokumentu());
    kopia->documentLayout()->setPaintDevice(urz);
    kopia->setPageSize(QSizeF(qMax(1, prost.width()), qMax(1, prost.height())));
    const int stron = kopia->pageCount();
    const qreal h = kopia->pageSize().height();

    bool pierwsza = true;
    for (int s = 1; s <= stron; ++s) {
        R.FdrkStrona = s;
        Zdarzenie(R, false, false, R.FdrkTytDok + QStringLiteral("  strona ") + QString::number(s));
        if (R.FdrkPrzerwano)
            break;
        if (s >= R.FdrkStronaMin) {
            if (!pierwsza)
                arkusz.NowaStrona();
            pierwsza = false;
            malarz.save();
            malarz.resetTransform();
            malarz.translate(prost.left(), prost.top() - (s - 1) * h);
            QAbstractTextDocumentLayout::PaintContext kontekst;
            kontekst.clip = QRectF(0, (s - 1) * h, prost.width(), h);
            kontekst.palette.setColor(QPalette::Text, KolorSystemowyTekstu());
            malarz.setClipRect(kontekst.clip);
            kopia->documentLayout()->draw(&malarz, kontekst);
            malarz.restore();
            RysujNaglowek(R, malarz, P);
        }
        if (s >= R.FdrkStronaMax)
            break;
    }
}
