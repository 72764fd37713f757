// Every bank-file layout writes its file for one fixed set of transfers (an
// ordinary and a tax one, clean and awkward, two parameter variants, single
// and as a series of three): the bytes and every report must stay exactly as
// stored in tests/transfers/dane/uklady.
#include "PrzelewyTestowe.h"

#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewTeksty.h"
#include "transfers/UkladPliku.h"
#include "framework/core/StronyKodowe.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// A recipient whose name and address break lines and hold the characters each
// layout replaces, with a second title line and an amount in thousands.
TdanePrzelewu NiewygodnyPrzelew()
{
    TdanePrzelewu d = WzorPrzelewu();
    d.StrOdbior.ElemSp[1] = QStringLiteral("Zofia \"Żółć\" Grzegorzewska-Wąsowicz | Spółka/Cywilna; zakład?");
    d.StrOdbior.ElemSp[2] = QStringLiteral("al. Jana Pawła II 145/12 lok. 3  60-102 Poznań Wilda");
    d.StrOdbior.ElemSp[4] = QStringLiteral("PKO BP");
    d.StrZlecaj.ElemSp[4] = QStringLiteral("Bank Handlowy");
    d.wlasne[1] = QStringLiteral("Wynagrodzenie za marzec 2026 wraz z premią kwartalną `uznaniową` = 10%");
    d.wlasne[2] = QStringLiteral("Lista L2026_03 \\ poz. 17, !dopłata_");
    d.wlasne[3] = QStringLiteral("123.456,07");
    d.wlasne[4] = QStringLiteral("01.04.2026");
    return d;
}

TdanePrzelewu NiewygodnyPodatek()
{
    TdanePrzelewu d = WzorPodatku();
    d.StrOdbior.ElemSp[1] = QStringLiteral("Drugi Urząd Skarbowy Warszawa-Śródmieście w Warszawie");
    d.StrZlecaj.ElemSp[5] = QStringLiteral("N");
    d.StrZlecaj.ElemSp[6] = QStringLiteral("5260250274");
    d.wlasne[3] = QStringLiteral("7,01");
    d.wlasne[5] = QStringLiteral("26K01");
    d.wlasne[6] = QStringLiteral("CIT8");
    d.wlasne[7] = QStringLiteral("TW/2026/\"17\"");
    return d;
}

// key=value;... into the parameters of one layout.
TparamPrzelewu Parametry(const QString& opcje)
{
    TparamPrzelewu p;
    for (const QString& o : opcje.split(u';', Qt::SkipEmptyParts)) {
        const QString klucz = o.section(u'=', 0, 0), wartosc = o.section(u'=', 1);
        for (int k = 0; k < IleParametrowPrzelewu; ++k)
            if (KluczParametruPrzelewu(k) == klucz)
                p[static_cast<std::size_t>(k)] = wartosc;
    }
    return p;
}

// The whole output of one layout: per case a heading, the bytes of the
// records and the reports, in UTF-8 where they are text.
QByteArray WyjscieUkladu(int rodzaj)
{
    const QString warianty[] = {
        QString(),
        QStringLiteral("ExpDuzeLitery=1;PolskieLitery=2;ParamSpec1=REF-1 ab;ParamSpec2=DATA|x;StaryFormat=1"),
        QStringLiteral("PolskieLitery=1;ParamSpec1=4;ParamSpec2=data"),
    };
    const TdanePrzelewu przelewy[] = {WzorPrzelewu(), NiewygodnyPrzelew(), WzorPodatku(), NiewygodnyPodatek()};
    QByteArray w;
    for (int v = 0; v < 3; ++v) {
        const TparamPrzelewu p = Parametry(warianty[v]);
        for (int d = 0; d < 4; ++d) {
            w += QStringLiteral("== wariant %1, przelew %2, pojedynczy\n").arg(v).arg(d).toUtf8();
            const TrekordPrzelewu r = BudujRekordPrzelewu(rodzaj, p, przelewy[d], 0, true);
            w += BajtyLiniiPrzelewu(r.linie, r.strona);
            w += "-- raport: " + r.raport.toUtf8() + "\n";
            w += "-- sprawdzenie: " + SprawdzPrzelew(rodzaj, p, przelewy[d]).toUtf8() + "\n";
        }
        w += QStringLiteral("== wariant %1, seria\n").arg(v).toUtf8();
        for (int n = 1; n <= 3; ++n) {
            const TrekordPrzelewu r = BudujRekordPrzelewu(rodzaj, p, przelewy[(n % 2) * 2 + (n == 2 ? 1 : 0)], n, n == 1);
            w += BajtyLiniiPrzelewu(r.linie, r.strona);
            w += "-- raport: " + r.raport.toUtf8() + "\n";
        }
    }
    return w;
}

} // namespace

TEST(UkladyPlikow, KazdyUkladPiszeTeSameBajty)
{
    for (int rodzaj = rp_ELIXIRzwykly; rodzaj <= rp_CitDIRpodatki; ++rodzaj) {
        const QString plik = QStringLiteral("uklady/%1.txt").arg(SekcjaRodzajuPrzelewu(rodzaj));
        EXPECT_EQ(WyjscieUkladu(rodzaj), WzorzecPliku(plik.toLatin1().constData())) << plik.toStdString();
    }
}

// Each stored ordinal keeps its layout: the section, the tax flag, the dialog
// button it shares with its system's other layout and the code page its
// Polish-letters option gives.
TEST(UkladyPlikow, OrdynalyIWlasnosciUkladow)
{
    const struct {
        int rodzaj;
        const char* sekcja;
        bool podatek;
        const char* kontrolka;
        bool elixir;
    } uklady[] = {
        {rp_ELIXIRzwykly, "ELIXIR_zwykly", false, "rbElixir", true},
        {rp_ELIXIRpodatki, "ELIXIR_Podatki", true, "rbElixir", true},
        {rp_MultiCzwykly, "MultiCash_zwykly", false, "rbMultiC", false},
        {rp_MultiCpodatki, "MultiCash_podatki", true, "rbMultiC", false},
        {rp_VideoTzwykly, "VideoTel_zwykly", false, "rbVideoT", false},
        {rp_VideoTpodatki, "VideoTel_podatki", true, "rbVideoT", false},
        {rp_MinB24zwykly, "rp_Minibank24_zwykly", false, "rbMini24", false},
        {rp_MiniB4podatki, "rp_Minibank24_podatki", true, "rbMini24", false},
        {rp_CitDIRzwykly, "rp_CitiDirect_zwykly", false, "rbCitiDi", false},
        {rp_CitDIRpodatki, "rp_CitiDirect_podatki", true, "rbCitiDi", false},
    };
    ASSERT_EQ(UkladyPlikow().size(), std::size(uklady));
    EXPECT_EQ(IleRodzajowPrzelewu(), 14);
    TparamPrzelewu p852;
    p852[pp_PolskieLitery] = QStringLiteral("1");
    for (const auto& u : uklady) {
        SCOPED_TRACE(u.sekcja);
        const TukladPliku* uklad = UkladPliku(u.rodzaj);
        ASSERT_NE(uklad, nullptr);
        EXPECT_EQ(uklad->Rodzaj(), u.rodzaj);
        EXPECT_EQ(SekcjaRodzajuPrzelewu(u.rodzaj), QString::fromLatin1(u.sekcja));
        EXPECT_EQ(RodzajPodatkowyPliku(u.rodzaj), u.podatek);
        EXPECT_EQ(uklad->NazwaKontrolki(), QString::fromLatin1(u.kontrolka));
        EXPECT_EQ(RodzajElixir(u.rodzaj), u.elixir);
        EXPECT_EQ(uklad->SztywnyFormat(), u.elixir);
        EXPECT_EQ(StronaPlikuPrzelewu(u.rodzaj, p852), u.elixir ? KodStrony_1250 : KodStrony_852);
    }
    for (int papier = rp_Nadruk_F_112; papier <= rp_Skan_2Kolory; ++papier)
        EXPECT_EQ(UkladPliku(papier), nullptr);
    EXPECT_EQ(UkladPliku(IleRodzajowPrzelewu()), nullptr);
    EXPECT_EQ(SekcjaRodzajuPrzelewu(IleRodzajowPrzelewu()), "");
}
