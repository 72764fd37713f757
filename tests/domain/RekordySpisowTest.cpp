// Records of the reference lists: symbol checks that count characters, the
// sixteen NFZ branches and the first of several web addresses.
#include "domain/RekordySpisow.h"

#include <QSet>
#include <gtest/gtest.h>

#include "ZestawTestowy.h"

TEST(RekordySpisow, SymboleLiczaZnaki)
{
    struct Przypadek {
        const char* symbol;
        bool bank10;
        bool urzad4;
    };
    const Przypadek przypadki[] = {
        {"1234567890", true, false}, {"1234 67890", false, false}, {"123456789", false, false},
        {"PKOBPŁÓDŹ1", true, false}, // ten characters, though more bytes
        {"1471", false, true},       {"14a2", false, false},      {"147", false, false},
        {"14710", false, false},     {"14 1", false, false},      {"١٢٣٤", false, false}, // digits of another script
    };
    for (const Przypadek& p : przypadki) {
        QString err;
        EXPECT_EQ(TrekordBank::Symbol10zn(QString::fromUtf8(p.symbol), err), p.bank10) << p.symbol;
        EXPECT_EQ(err, QStringLiteral("XPole \"Symbol\" musi mieć dokładnie 10 znaków bez spacji"));
        err.clear();
        EXPECT_EQ(TrekordSkarb::Symbol4cyfry(QString::fromUtf8(p.symbol), err), p.urzad4) << p.symbol;
        EXPECT_EQ(err, QStringLiteral("XPole \"Symbol\" musi zawierać 4 cyfrowy kod zgodny|z oficjalnym wykazem "
                                      "dostępnym na stronach M.F."));
    }
}

TEST(RekordySpisow, SzesnascieOddzialowNFZ)
{
    const auto& o = OddzialyNFZ();
    QSet<QString> symbole;
    for (int i = 0; i < LiczbaOddzialowNFZ; ++i) {
        EXPECT_EQ(o[i].IDonfz, i + 1);
        EXPECT_EQ(o[i].symbol, QStringLiteral("%1R").arg(i + 1, 2, 10, QLatin1Char('0')));
        symbole.insert(o[i].symbol);
    }
    EXPECT_EQ(symbole.size(), LiczbaOddzialowNFZ);
    EXPECT_EQ(o[6].Nazwa, QStringLiteral("Mazowiecki OWNFZ"));
    EXPECT_EQ(o[13].Nazwa, QStringLiteral("Warmiń.-Mazurski OWNFZ"));
    EXPECT_EQ(o[14].Nazwa, QStringLiteral("Wielkopolski OW NFZ"));
    TrekordOdNFZ r = o[4];
    r.Czysc();
    EXPECT_EQ(r.IDonfz, 0);
    EXPECT_TRUE(r.Nazwa.isEmpty());
}

TEST(RekordySpisow, PierwszyAdresWWW)
{
    EXPECT_EQ(PierwszyAdresWWW(QStringLiteral(" www.a.pl , www.b.pl")), QStringLiteral("www.a.pl"));
    EXPECT_EQ(PierwszyAdresWWW(QStringLiteral("www.a.pl www.c.pl;www.b.pl")), QStringLiteral("www.a.pl www.c.pl"));
    EXPECT_EQ(PierwszyAdresWWW(QStringLiteral("www.a.pl; www.b.pl, www.c.pl")), QStringLiteral("www.a.pl; www.b.pl"));
    EXPECT_EQ(PierwszyAdresWWW(QStringLiteral("www.a.pl www.b.pl")), QStringLiteral("www.a.pl"));
    EXPECT_EQ(PierwszyAdresWWW(QStringLiteral("  www.a.pl  ")), QStringLiteral("www.a.pl"));
    EXPECT_EQ(PierwszyAdresWWW(QString()), QString());
}
