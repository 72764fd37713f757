#include "framework/core/KodekUprawnien.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(KodekUprawnien, ParyLiterIBajty)
{
    for (int b = 0; b < 256; ++b) {
        QByteArray p = BajtNaLitery(static_cast<uint8_t>(b));
        ASSERT_EQ(p.size(), 2);
        EXPECT_TRUE(QChar(p.at(0)).isLetter() && QChar(p.at(1)).isLetter());
        p += "XY";
        EXPECT_EQ(WytnijBajtLiter(p), b);
        EXPECT_EQ(p, QByteArray("XY"));
    }
    const QByteArray dane("\x00\x01\xff Ala ma kota", 16);
    EXPECT_EQ(XorBajty(XorBajty(dane, 200), 200), dane);
    EXPECT_NE(XorBajty(dane, 200), dane);

    // The raw layer: the key pair, then one pair per byte.
    EXPECT_EQ(KodujBajty(QByteArray(), 7), BajtNaLitery(7));
    const QByteArray k1 = KodujBajty(dane, 1), k2 = KodujBajty(dane, 2);
    EXPECT_EQ(k1.size(), 2 * (dane.size() + 1));
    EXPECT_NE(k1, k2);
    int klucz = -1;
    EXPECT_EQ(DekodBajty(k1, klucz), dane);
    EXPECT_EQ(klucz, 1);
    EXPECT_EQ(DekodBajty(k2, klucz), dane);
    EXPECT_EQ(klucz, 2);
    EXPECT_EQ(KodujBajty(dane, 256 + 1), k1);  // the key is taken within 0..255
}

TEST(KodekUprawnien, TekstWObieStrony)
{
    const QString teksty[] = {QString(), QStringLiteral("1;2;15;307"), QStringLiteral("Zażółć gęślą jaźń"),
                              QStringLiteral("a|b=c\r\n{}")};
    static const QRegularExpression litery(QStringLiteral("^[A-Z]*$"));
    for (const QString& t : teksty) {
        const QString z = KodujTekst(t);
        EXPECT_TRUE(litery.match(z).hasMatch()) << qPrintable(z);
        EXPECT_EQ(z.size() % 2, 0);
        EXPECT_FALSE(z.contains(t) && !t.isEmpty());
        QString wynik;
        EXPECT_TRUE(DekodTekstSprawdzony(z, wynik));
        EXPECT_EQ(wynik, t);
        EXPECT_EQ(DekodTekst(z), t);
    }
    // Characters that Windows-1250 lacks come back as its substitute.
    EXPECT_EQ(DekodTekst(KodujTekst(QStringLiteral("x→y"))).size(), 3);
    EXPECT_FALSE(DekodTekst(KodujTekst(QStringLiteral("x→y"))).contains(QChar(0x2192)));
    // Nothing stored: valid and empty.
    QString wynik = QStringLiteral("stary");
    EXPECT_TRUE(DekodTekstSprawdzony(QString(), wynik));
    EXPECT_TRUE(wynik.isEmpty());
}

TEST(KodekUprawnien, UszkodzonyTekstNicNieDaje)
{
    const QString z = KodujTekst(QStringLiteral("ADMIN;1;2;3"));
    // Every single changed letter (key, text or check) is caught.
    for (int i = 0; i < z.size(); ++i) {
        QString zmieniony = z;
        zmieniony[i] = zmieniony.at(i) == u'K' ? u'D' : u'K';
        QString wynik = QStringLiteral("stary");
        EXPECT_FALSE(DekodTekstSprawdzony(zmieniony, wynik)) << i;
        EXPECT_TRUE(wynik.isEmpty());
        EXPECT_TRUE(DekodTekst(zmieniony).isEmpty()) << i;
    }
    QString wynik;
    EXPECT_FALSE(DekodTekstSprawdzony(z.left(z.size() - 2), wynik));    // cut short
    EXPECT_FALSE(DekodTekstSprawdzony(z.left(z.size() - 1), wynik));    // odd length
    EXPECT_FALSE(DekodTekstSprawdzony(z + QStringLiteral("KK"), wynik));
    EXPECT_FALSE(DekodTekstSprawdzony(z.toLower(), wynik));
    EXPECT_FALSE(DekodTekstSprawdzony(QStringLiteral("ADMIN"), wynik));  // a plain text pasted in
    EXPECT_FALSE(DekodTekstSprawdzony(QStringLiteral("KD"), wynik));     // a key alone
    EXPECT_EQ(KodujTekst(QString()).size(), 6);                          // an empty text: the key and the check
}
