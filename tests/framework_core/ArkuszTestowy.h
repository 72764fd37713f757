#pragma once
// A drawing sheet in tenths of a millimetre over images (one per page) or a
// PDF writer, with an optional page header, for reading printouts back.
#include "framework/core/Arkusz.h"
#include "framework/core/Bledy.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <vector>
#include <QStandardPaths>
#include <deque>
#include <functional>
#include <memory>

class TarkuszTestowy : public TARKUSZ {
public:
    // Pages of a4 at dpi pixels per inch (A4 is 210 x 297 mm).
    explicit TarkuszTestowy(int dpi, QSize rozmiarPix = QSize()) : Fdpi(dpi)
    {
        Frozmiar = rozmiarPix.isValid() ? rozmiarPix : QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
        Fobrazy.emplace_back(Frozmiar, QImage::Format_RGB32);
        Fobrazy.back().fill(Qt::white);
        Fobrazy.back().setDotsPerMeterX(qRound(dpi / 0.0254));
        Fobrazy.back().setDotsPerMeterY(qRound(dpi / 0.0254));
        Fmalarz.begin(&Fobrazy.back());
        Start();
    }
    // A PDF of A4 pages without margins at 1200 dpi.
    explicit TarkuszTestowy(QPdfWriter& pdf) : Fdpi(pdf.resolution()), Fpdf(&pdf)
    {
        Frozmiar = QSize(pdf.width(), pdf.height());
        Fmalarz.begin(&pdf);
        Start();
    }
    ~TarkuszTestowy() override
    {
        if (Fmalarz.isActive())
            Fmalarz.end();
    }

    void Start(const Tprostokat& marginesy = {}, int skala = 100, const Tprostokat& ofset = {})
    {
        const QPoint rozm(Frozmiar.width(), Frozmiar.height());
        const QPoint uzyt(rozm.x() - ofset.Left - ofset.Right, rozm.y() - ofset.Top - ofset.Bottom);
        UstawUrzadzenie(&Fmalarz, jm_mm10, 254, QPoint(Fdpi, Fdpi), rozm, ofset, uzyt);
        UstawMarginesy(marginesy, skala);
        UstawMapowanie();
        BudujStandardoweCzcionki();
        DOMYSLNE_PARAPETRY();
        Ydruk = 0;
        Naglowek();
    }

    void TestujAbort() override
    {
        ++testy;
        if (przerwij)
            Przerwij();
    }
    void NowaStrona() override
    {
        TestujAbort();
        const Tczcionka stara = WydajCzcionke();
        ++Fnowe;
        if (Fpdf) {
            Fpdf->newPage();
        } else {
            Fmalarz.end();
            Fobrazy.emplace_back(Frozmiar, QImage::Format_RGB32);
            Fobrazy.back().fill(Qt::white);
            Fmalarz.begin(&Fobrazy.back());
        }
        UstawMapowanie();
        OdnowPedzle();
        Tczcionka c = stara;
        UstawCzcionke(c);
        Ydruk = 0;
        Naglowek();
    }
    QPainter* Canvas() const override { return &Fmalarz; }

    void Koniec()
    {
        if (Fmalarz.isActive())
            Fmalarz.end();
    }
    QImage& Strona(int i) { return Fobrazy.at(i); }
    int LiczbaStron() const { return Fpdf ? 1 + Fnowe : int(Fobrazy.size()); }
    int Xmargines() const { return PixeX(Marginesy().Left); }
    using TARKUSZ::UstawMarginesy;

    std::function<void()> naglowek; // draws the page header at Ydruk 0
    int testy = 0;
    bool przerwij = false;
    int yNaglowka = 0;

protected:
    int YpoczatkuStrony() const override { return yNaglowka; }

private:
    void Naglowek()
    {
        yNaglowka = 0;
        if (naglowek)
            naglowek();
        yNaglowka = Ydruk;
    }

    int Fdpi;
    QSize Frozmiar;
    std::deque<QImage> Fobrazy;
    QPdfWriter* Fpdf = nullptr;
    int Fnowe = 0;
    mutable QPainter Fmalarz;
};

// The folder of printout images for review, in the build folder.
inline QString FolderWydrukow()
{
    const QString f = QCoreApplication::applicationDirPath() + QStringLiteral("/wydruki");
    QDir().mkpath(f);
    return f;
}

// pdftotext output of one page ("-bbox" gives words with their boxes); a
// missing pdftotext fails the calling test through an empty result.
inline QString TekstPdf(const QString& pdf, int strona = 0, bool bbox = false)
{
    QStringList arg;
    if (strona > 0)
        arg << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l") << QString::number(strona);
    if (bbox)
        arg << QStringLiteral("-bbox");
    arg << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arg);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The size of one page in points (empty when the file cannot be read).
inline QSizeF RozmiarStronyPdf(const QString& pdf, int strona = 1)
{
    static const QRegularExpression re(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const auto m = re.match(TekstPdf(pdf, strona, true));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}
// The page is wider than high (a readable page only).
inline bool StronaPozioma(const QString& pdf, int strona = 1)
{
    const QSizeF r = RozmiarStronyPdf(pdf, strona);
    return !r.isEmpty() && r.width() > r.height();
}
inline bool StronaPionowa(const QString& pdf, int strona = 1)
{
    const QSizeF r = RozmiarStronyPdf(pdf, strona);
    return !r.isEmpty() && r.width() < r.height();
}

inline bool JestPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The words of one page with their boxes (in points), top to bottom, left to right.
struct TslowoPdf {
    QString tekst;
    double x = 0, y = 0, x2 = 0, y2 = 0;
};
inline std::vector<TslowoPdf> SlowaPdf(const QString& pdf, int strona)
{
    std::vector<TslowoPdf> slowa;
    const QString html = TekstPdf(pdf, strona, true);
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        slowa.push_back({t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    std::stable_sort(slowa.begin(), slowa.end(), [](const TslowoPdf& a, const TslowoPdf& b) {
        return std::abs(a.y - b.y) > 1 ? a.y < b.y : a.x < b.x;
    });
    return slowa;
}
