#pragma once
// What a print benchmark checks its floor against: the text of every page of
// the two PDF files, as pdftotext reads it with the layout kept (so the lines
// and their order on the page count, not just the letters). A difference, or
// a file the reader cannot read, stops the benchmark with a message.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// The pages of a PDF file, each its text; the reader's form feeds divide them.
inline QStringList StronyPdf(const QString& plik)
{
    QProcess czytnik;
    czytnik.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), plik, QStringLiteral("-")});
    if (!czytnik.waitForFinished(120'000) || czytnik.exitStatus() != QProcess::NormalExit || czytnik.exitCode() != 0) {
        std::fprintf(stderr, "Podłoga wydruku: pdftotext nie przeczytał %s (%s)\n", qPrintable(plik),
                     qPrintable(czytnik.errorString()));
        std::abort();
    }
    QStringList strony = QString::fromUtf8(czytnik.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!strony.isEmpty() && strony.back().isEmpty())
        strony.removeLast();
    return strony;
}

// The two files hold `stron` pages each, each page with the same text and
// none blank; else the benchmark stops.
inline void SprawdzStronyPdf(const char* co, const QString& sciezka, const QString& podloga, int stron)
{
    const QStringList a = StronyPdf(sciezka), b = StronyPdf(podloga);
    if (a.size() != b.size() || a.size() != stron) {
        std::fprintf(stderr, "Podłoga %s: stron %lld w wydruku, %lld w podłodze, %d policzonych\n", co,
                     static_cast<long long>(a.size()), static_cast<long long>(b.size()), stron);
        std::abort();
    }
    for (qsizetype s = 0; s < a.size(); ++s)
        if (a[s] != b[s] || a[s].trimmed().isEmpty()) {
            const QStringList la = a[s].split(QLatin1Char('\n')), lb = b[s].split(QLatin1Char('\n'));
            qsizetype w = 0;
            while (w < la.size() && w < lb.size() && la[w] == lb[w])
                ++w;
            std::fprintf(stderr, "Podłoga %s: strona %lld, wiersz %lld: wydruk „%s”, podłoga „%s”\n", co,
                         static_cast<long long>(s + 1), static_cast<long long>(w + 1), qPrintable(la.value(w)),
                         qPrintable(lb.value(w)));
            std::abort();
        }
}
