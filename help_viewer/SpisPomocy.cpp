#include "help_viewer/SpisPomocy.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/StronyKodowe.h"

#include <QFile>

QString TekstSpisu(const QByteArray& bajty)
{
    if (WykryjBOM(bajty) != TznacznikBOM::brak)
        return TekstZBajtowPliku(bajty, kot_AUTO);
    QString tekst;
    if (TekstZUtf8Scisle(bajty, tekst))
        return tekst;
    return DekodujZeStrony(bajty, KodStrony_1250);
}

int TopisyStrukt::PoziomTytulu(const QString& tytul)
{
    int n = 0;
    while (n < tytul.size() && (tytul[n] == u' ' || tytul[n] == u'\t'))
        ++n;
    return n;
}

bool TopisyStrukt::AdresBezpieczny(QString& adres)
{
    adres.replace(u'\\', u'/');
    const QString plik = adres.section(u'#', 0, 0);
    if (plik.startsWith(u'/') || plik.contains(u':'))
        return false;
    const QStringList czesci = plik.split(u'/');
    return !czesci.contains(QStringLiteral(".."));
}

void TopisyStrukt::WczytajBajty(const QString& PathSpisu, const QByteArray& bajty)
{
    czysc();
    QString folder = PathSpisu;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QString tekst = TekstSpisu(bajty);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linie = tekst.split(u'\n');
    // A final line end closes the last line; it starts none.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    aOpisy.reserve(linie.size());
    for (int i = 0; i < linie.size(); ++i) {
        const QString& linia = linie[i];
        TrekStru w;
        w.NrLinii = i + 1;
        const int p1 = linia.indexOf(u'|');
        if (p1 < 0) {
            w.TytStruk = linia;
            w.AdresURL = folder;
            aOpisy.append(w);
            continue;
        }
        w.TytStruk = linia.left(p1);
        const int p2 = linia.indexOf(u'|', p1 + 1);
        QString adres = p2 < 0 ? linia.mid(p1 + 1) : linia.mid(p1 + 1, p2 - p1 - 1);
        if (p2 >= 0) {
            const int p3 = linia.indexOf(u'|', p2 + 1);
            QString liczba = p3 < 0 ? linia.mid(p2 + 1) : linia.mid(p2 + 1, p3 - p2 - 1);
            liczba.remove(u' ').remove(u'.').remove(u'\t');
            bool ok = false;
            const int n = liczba.toInt(&ok);
            w.Kontekst = ok ? n : 0;
        }
        w.AdresURL = AdresBezpieczny(adres) ? folder + adres : QString();
        aOpisy.append(w);
    }
}

bool TopisyStrukt::WczytajSpis(const QString& PathSpisu, const QString& NazwaSpisu)
{
    czysc();
    QString folder = PathSpisu;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QFile f(folder + NazwaSpisu);
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw EMojeBledy(QStringLiteral("Nie można otworzyć pliku \"%1\" (%2).").arg(f.fileName(), f.errorString()));
        const QByteArray bajty = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw EMojeBledy(QStringLiteral("Błąd odczytu pliku \"%1\" (%2).").arg(f.fileName(), f.errorString()));
        WczytajBajty(folder, bajty);
        return true;
    } catch (const EMojeBledy& e) {
        czysc();
        PokazWyjatek(e);
        return false;
    }
}

void TopisyStrukt::WydajTytuly(QString& S) const
{
    QStringList tytuly;
    tytuly.reserve(aOpisy.size());
    for (const TrekStru& w : aOpisy)
        tytuly << w.TytStruk;
    S = tytuly.join(QStringLiteral("\r\n"));
}

int TopisyStrukt::PozycKontekstu(int ctx) const
{
    for (int i = 0; i < aOpisy.size(); ++i)
        if (aOpisy[i].Kontekst == ctx)
            return i;
    return -1;
}

const TopisyStrukt::TrekStru& TopisyStrukt::Pozycja(int pozycja) const
{
    return aOpisy[qBound(0, pozycja, static_cast<int>(aOpisy.size()) - 1)];
}

QString TopisyStrukt::aURLpozycji(int pozycja) const
{
    if (aOpisy.isEmpty())
        return QStringLiteral("about:Blank");
    return Pozycja(pozycja).AdresURL;
}
