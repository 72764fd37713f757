#include "framework/core/PolaDokumentu.h"

#include "framework/core/PorzadekPL.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"

#include <QRegularExpression>

namespace {

bool CyfraPolaDokumentu(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Number of dots from index i on.
qsizetype BiegKropek(const QString& t, qsizetype i)
{
    qsizetype n = 0;
    while (i + n < t.size() && t.at(i + n) == u'.')
        ++n;
    return n;
}

QString ZastosujOpcje(const QString& opcje, const QString& wartosc)
{
    const QString o = opcje.toUpper();
    QString w = wartosc;
    if (o.contains(u'T')) {
        w = w.trimmed();
    } else if (o.contains(u'L')) {
        qsizetype i = 0;
        while (i < w.size() && w.at(i).isSpace())
            ++i;
        w.remove(0, i);
    } else if (o.contains(u'R')) {
        qsizetype n = w.size();
        while (n > 0 && w.at(n - 1).isSpace())
            --n;
        w.truncate(n);
    }
    if (o.contains(u'U'))
        w = UpperPL(w);
    return w;
}

} // namespace

int ZnajdzMarker(const QString& marker, const QString& tekst)
{
    if (marker.isEmpty())
        return 0;
    const bool koniecCyfra = CyfraPolaDokumentu(marker.back());
    qsizetype od = 0;
    while (true) {
        const qsizetype i = tekst.indexOf(marker, od);
        if (i < 0)
            return 0;
        const qsizetype za = i + marker.size();
        if (!(koniecCyfra && za < tekst.size() && CyfraPolaDokumentu(tekst.at(za))))
            return static_cast<int>(i + 1);
        od = i + 1;
    }
}

QString TekstDoRtf(const QString& tekst)
{
    QString w;
    w.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n') {
            // RTF ignores line ends in its source: they become line breaks.
            if (u == u'\r' && i + 1 < tekst.size() && tekst.at(i + 1) == u'\n')
                ++i;
            w += QStringLiteral("\\line ");
        } else if (u == u'\t') {
            w += QStringLiteral("\\tab ");
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            w += u'\\';
            w += c;
        } else if (u < 128) {
            w += c;
        } else {
            int niedokladne = 0;
            const QByteArray b = TekstNaBajtyStrony(QString(c), KodStrony_1250, niedokladne);
            if (niedokladne == 0 && b.size() == 1 && static_cast<unsigned char>(b.at(0)) >= 128) {
                w += QStringLiteral("\\'") +
                     QString::number(static_cast<unsigned char>(b.at(0)), 16).rightJustified(2, u'0');
            } else {
                // \uN takes a signed 16-bit number; one fallback character follows.
                w += QStringLiteral("\\uc1\\u") + QString::number(static_cast<int>(static_cast<int16_t>(u))) +
                     u'*';
            }
        }
    }
    return w;
}

QString NadpiszPoleDokumentu(const QString& wartosc, const QString& tekst, int pozycja, bool rtf, int dlugoscPola)
{
    if (pozycja < 1 || pozycja > tekst.size() + 1)
        return tekst;
    const qsizetype od = pozycja - 1;
    qsizetype ile = wartosc.size();
    if (dlugoscPola >= 0)
        ile = qMin<qsizetype>(ile, dlugoscPola);
    ile = qMin(ile, tekst.size() - od);
    QString w = tekst;
    w.replace(od, ile, rtf ? TekstDoRtf(wartosc) : wartosc);
    return w;
}

QString WstawPoleDokumentu(const QString& wartosc, const QString& tekst, int pozycja, bool rtf)
{
    if (pozycja < 1 || pozycja > tekst.size() + 1)
        return tekst;
    QString w = tekst;
    w.insert(pozycja - 1, rtf ? TekstDoRtf(wartosc) : wartosc);
    return w;
}

QString WstawWartoscMarkera(const QString& marker, const QString& opcje, const QString& wartosc, bool rtf,
                            const QString& tekst)
{
    const int poz = ZnajdzMarker(marker, tekst);
    if (poz == 0)
        return tekst;
    const QString w = ZastosujOpcje(opcje, wartosc);
    const qsizetype od = poz - 1;
    const qsizetype dlMarkera = marker.size();
    QString t = tekst;
    const qsizetype za = od + dlMarkera;
    const bool kropki = za < t.size() && t.at(za) == u'.';
    t.replace(od, dlMarkera, QString(dlMarkera, kropki ? u'.' : u' '));
    if (w.isEmpty())
        return t;
    if (opcje.contains(u'D', Qt::CaseInsensitive)) {
        // The field is the marker and its dots; a longer value pushes the
        // rest of the line on instead of overwriting it.
        const qsizetype dlPola = dlMarkera + BiegKropek(t, za);
        const qsizetype biegOdPoczatku = BiegKropek(t, od);
        t.replace(od, biegOdPoczatku, QString(biegOdPoczatku, u' '));
        return NadpiszPoleDokumentu(w, t, poz, rtf, static_cast<int>(dlPola));
    }
    t.remove(od, dlMarkera + BiegKropek(t, za));
    return WstawPoleDokumentu(w, t, poz, rtf);
}

void WypelnijPolaDokumentu(const QString& filtr, const TpolaNaDokum& pola, QStringList& linie, bool rtf)
{
    for (QString& linia : linie) {
        if (!ZawieraTekst(filtr, linia))
            continue;
        for (const TpoleDokum& p : pola)
            linia = WstawWartoscMarkera(p.pd_Marker, p.pd_Opcje, p.pd_Wartosc, rtf, linia);
    }
}

void DodajPoleDokumentu(const TpoleDokum& pole, TpolaNaDokum& pola)
{
    pola.append(pole);
}

bool ZawieraTekst(const QString& czesc, const QString& tekst)
{
    return !czesc.isEmpty() && tekst.contains(czesc);
}

void WstawDateDokumentu(QStringList& linie, const QString& data)
{
    const QString marker = QStringLiteral("@data");
    for (QString& linia : linie)
        if (ZawieraTekst(marker, linia))
            linia = WstawWartoscMarkera(marker, QString(), data, true, linia);
}

QStringList WytnijBlokTekstu(const QString& tekst, const QString& startMarker, const QString& stopMarker)
{
    QStringList wynik;
    if (startMarker.isEmpty() || stopMarker.isEmpty())
        return wynik;
    const qsizetype p = tekst.indexOf(startMarker);
    if (p < 0)
        return wynik;
    const qsizetype od = p + startMarker.size();
    const qsizetype k = tekst.indexOf(stopMarker, od);
    if (k < 0)
        return wynik;
    QString blok = tekst.mid(od, k - od);
    blok.replace(u'\t', u' ');
    blok.remove(u'\n');
    for (const QString& l : blok.split(u'\r')) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            wynik.append(t);
    }
    return wynik;
}

void UsunBlokRtf(QStringList& linie, const QString& startMarker, const QString& stopMarker)
{
    if (startMarker.isEmpty() || stopMarker.isEmpty())
        return;
    QString tekst;
    for (const QString& l : linie)
        tekst += l + QStringLiteral("\r\n");
    const qsizetype p = tekst.indexOf(startMarker);
    if (p < 0)
        return;
    const qsizetype k = tekst.indexOf(stopMarker, p + startMarker.size());
    if (k < 0)
        return;
    qsizetype koniec = k + stopMarker.size();
    if (QStringView(tekst).mid(koniec, 6) == QLatin1String("\\par\r\n"))
        koniec += 6;
    tekst.remove(p, koniec - p);
    if (tekst.endsWith(QStringLiteral("\r\n")))
        tekst.chop(2);
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    linie = tekst.isEmpty() ? QStringList() : tekst.split(koniecLinii);
}
