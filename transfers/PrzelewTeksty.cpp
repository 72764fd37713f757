#include "transfers/PrzelewTeksty.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "transfers/UkladPliku.h"

#include <algorithm>

namespace {

const QString kCRLF = QStringLiteral("\r\n");

bool PolskaLub_ss(QChar z)
{
    static const QString znaki = QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻżß");
    return znaki.contains(z);
}

// " dd-ddd " at index i.
bool OknoKodu(const QString& t, qsizetype i)
{
    if (i < 0 || i + 8 > t.size())
        return false;
    const auto c = [&](qsizetype k) { return t[i + k].unicode() >= u'0' && t[i + k].unicode() <= u'9'; };
    return t[i] == u' ' && c(1) && c(2) && t[i + 3] == u'-' && c(4) && c(5) && c(6) && t[i + 7] == u' ';
}

} // namespace

void DodajBladPrzelewu(QString& raport, const QString& odbiorca, const QString& tekst)
{
    if (raport.isEmpty())
        raport = QStringLiteral("XBłędy transmisji przelewu:") + kCRLF + odbiorca.trimmed().left(50) + kCRLF;
    raport += kCRLF + tekst;
}

void PodzielNaDwaWiersze(const QString& tekst, QString& wiersz1, QString& wiersz2)
{
    const QString t = tekst.left(70).trimmed();
    const int dl = static_cast<int>(t.size());
    int przerwa = 35;
    if (dl > 35 && t[34] != u' ' && t[35] != u' ') {
        const int k = std::min(5, 70 - dl);
        for (int p = 34; p > 34 - k && p >= 1; --p)
            if (t[p - 1] == u' ') {
                przerwa = p;
                break;
            }
    }
    wiersz1 = t.left(przerwa).trimmed();
    wiersz2 = t.mid(przerwa, 35).trimmed();
}

bool PodzielAdresPrzyKodzie(const QString& tekst, int odPozycji, int min1, QString& wiersz1, QString& wiersz2)
{
    for (qsizetype i = tekst.size() - 8; i >= odPozycji - 1; --i) {
        if (!OknoKodu(tekst, i))
            continue;
        const QString a = tekst.left(i).trimmed();
        const QString b = tekst.mid(i).trimmed();
        if (a.size() < min1 || a.size() > 35 || b.size() < 10 || b.size() > 35)
            return false;
        wiersz1 = a;
        wiersz2 = b;
        return true;
    }
    return false;
}

QString PolaczWiersze(const QStringList& wiersze, bool wszystkie)
{
    QStringList w;
    for (const QString& s : wiersze)
        if (wszystkie || !s.isEmpty())
            w << s;
    return w.join(u'|');
}

void TytulPodatkowy(const QString& identyfikator, const QString& okres, const QString& formularz,
                    const QString& decyzja, QString& wiersz1, QString& wiersz2)
{
    const QString wzor = QStringLiteral("/TI/%1/OKR/%2/SFP/%3/TXT/%4");
    const QString tytul = wzor.arg(identyfikator, okres, formularz, decyzja);
    // The same text with every tag character a double quote, which no value holds.
    const QString znaczniki = QStringLiteral("\"\"\"\"%1\"\"\"\"\"%2\"\"\"\"\"%3\"\"\"\"\"%4")
                                  .arg(identyfikator, okres, formularz, decyzja);
    wiersz1 = tytul.left(35).trimmed();
    wiersz2 = tytul.mid(35, 35).trimmed();
    if (!wiersz2.isEmpty() && znaczniki.size() > 35 && znaczniki[35] != u'"')
        wiersz2.prepend(QStringLiteral("//"));
}

bool KwotaPrzelewu(const QString& tekst, double& kwota)
{
    double w = 0;
    if (!StrNaFloWpisana(tekst.trimmed(), w))
        return false;
    kwota = static_cast<double>(ZaokraglijDo2(w));
    return kwota > 0;
}

qint64 KwotaWGroszach(double kwota)
{
    // A plain cast would cut 28,999... (0,29 × 100) down to 28.
    return ZaokraglijDoCalk(static_cast<double>(ZaokraglijDo2(kwota) * 100));
}

bool DataPrzelewu(const QString& tekst, QString& rrrrmmdd)
{
    const QString t = tekst.trimmed();
    if (!FormatDatyOK(t) || StrNaDat(t, 0) == 0)
        return false;
    rrrrmmdd = t.mid(6, 4) + t.mid(3, 2) + t.left(2);
    return true;
}

QString LiteryTekstu(const QString& tekst, const TparamPrzelewu& param)
{
    QString t = tekst;
    if (param[pp_ExpDuzeLitery] == u"1")
        for (QChar& z : t)
            z = z.toUpper(); // "ß" stays one character
    if (param[pp_PolskieLitery].trimmed() == u"2")
        for (QChar& z : t)
            if (PolskaLub_ss(z))
                z = TekstNaASCII(QString(z)).at(0);
    return t;
}

void LiteryPrzelewu(TdanePrzelewu& dane, const TparamPrzelewu& param)
{
    for (int n = 1; n <= IleElementowPrzelewu; ++n)
        PiszElementPrzelewu(dane, n, LiteryTekstu(CzytajElementPrzelewu(dane, n), param));
}

int StronaPlikuPrzelewu(int rodzaj, const TparamPrzelewu& param)
{
    if (const TukladPliku* uklad = UkladPliku(rodzaj))
        return uklad->StronaKodowa(param);
    const QString opcja = param[pp_PolskieLitery].trimmed();
    if (opcja == u"2")
        return KodStrony_ASCII;
    return opcja == u"1" ? KodStrony_852 : KodStrony_1250;
}

QString ZnakiPozaStrona(const QStringList& linie, int strona)
{
    QString zle;
    for (const QString& l : linie) {
        int ile = 0;
        TekstNaBajtyStrony(l, strona, ile);
        if (ile == 0)
            continue;
        for (qsizetype i = 0; i < l.size(); ++i) {
            // A character beyond the basic plane is one pair of code units.
            const qsizetype dl = l[i].isHighSurrogate() && i + 1 < l.size() && l[i + 1].isLowSurrogate() ? 2 : 1;
            const QString znak = l.mid(i, dl);
            i += dl - 1;
            int n = 0;
            TekstNaBajtyStrony(znak, strona, n);
            if (n > 0 && !zle.contains(znak))
                zle += znak;
        }
    }
    return zle;
}

QByteArray BajtyLiniiPrzelewu(const QStringList& linie, int strona)
{
    // ASCII files are written through the ANSI page: they hold ASCII only.
    const int s = strona == KodStrony_ASCII ? KodStrony_1250 : strona;
    QByteArray b;
    for (const QString& l : linie)
        b += TekstNaBajtyStrony(l, s) + "\r\n";
    return b;
}
