// The compact row store under a dataset: values of every kind survive column
// changes, row removal and the reuse of text space, NULL stays apart from empty.
#include "database/dostep/MagazynWierszy.h"

#include <gtest/gtest.h>

namespace {

using R = MagazynWierszy::Rodzaj;

QVariant Tekst(int w, int k) { return QVariant(QStringLiteral("ż%1-%2").arg(w).arg(k).repeated(1 + (w + k) % 3)); }

} // namespace

// More than 64 columns: the NULL bits take two words; 190 columns, as wide as
// a payment row: the blocks after the first are mapped on their own.
class MagazynWierszySzerokosci : public ::testing::TestWithParam<int> {};

TEST_P(MagazynWierszySzerokosci, WartosciPrzetrwajaZmianyKolumnIWierszy)
{
    const int kolumn = GetParam();
    MagazynWierszy m;
    const R rodzaje[] = {R::Calkowita, R::Liczba, R::Tekst, R::Bajty};
    for (int k = 0; k < kolumn; ++k)
        m.DodajKolumne(rodzaje[k % 4]);
    auto wartosc = [](int w, int k) -> QVariant {
        if ((w + k) % 7 == 0)
            return QVariant(); // NULL
        switch (k % 4) {
        case 0: return QVariant(qlonglong(w) * 1'000'000'007LL - k);
        case 1: return QVariant(w / 3.0 + k);
        case 2: return (w + k) % 5 == 0 ? QVariant(QString()) : Tekst(w, k); // an empty text is not NULL
        default: return QVariant(QByteArray("a\0b", 3) + QByteArray::number(w));
        }
    };
    for (int w = 0; w < 2500; ++w) { // past two blocks of rows
        const size_t r = m.DodajWiersz();
        for (int k = 0; k < kolumn; ++k)
            m.Ustaw(r, static_cast<size_t>(k), wartosc(w, k));
    }
    // Overwrite texts often enough to make the arena compact itself.
    for (int runda = 0; runda < 40; ++runda)
        for (int w = 0; w < 2500; w += 3)
            m.Ustaw(static_cast<size_t>(w), 2, QVariant(QString(200, QLatin1Char('x'))));
    for (int w = 0; w < 2500; w += 3)
        m.Ustaw(static_cast<size_t>(w), 2, wartosc(w, 2));

    m.DodajKolumne(R::Tekst);  // new column: NULL in every row
    m.UsunKolumne(5);          // the columns after it move down
    std::vector<char> zostaw(2500, 1);
    for (int w = 0; w < 2500; w += 2)
        zostaw[static_cast<size_t>(w)] = 0;
    m.ZostawWiersze(zostaw);
    ASSERT_EQ(m.LiczbaWierszy(), 1250u);
    ASSERT_EQ(m.LiczbaKolumn(), static_cast<size_t>(kolumn));
    for (size_t r = 0; r < m.LiczbaWierszy(); ++r) {
        const int w = static_cast<int>(2 * r + 1);
        for (int k = 0; k < kolumn - 1; ++k) {
            const int zrodlo = k < 5 ? k : k + 1;
            const QVariant oczekiwana = wartosc(w, zrodlo);
            const QVariant v = m.Wartosc(r, static_cast<size_t>(k));
            ASSERT_EQ(v.isValid(), oczekiwana.isValid()) << w << " " << k;
            ASSERT_EQ(v, oczekiwana) << w << " " << k;
        }
        ASSERT_TRUE(m.JestNull(r, static_cast<size_t>(kolumn - 1)));
    }
    EXPECT_EQ(m.Wartosc(0, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(m.Wartosc(0, 3).typeId(), QMetaType::QByteArray);

    // Rows added again where removed rows lay read NULL (and 0) in every column.
    for (int w = 0; w < 1300; ++w) {
        const size_t r = m.DodajWiersz();
        for (int k = 0; k < kolumn; ++k) {
            ASSERT_TRUE(m.JestNull(r, static_cast<size_t>(k))) << r << " " << k;
            ASSERT_EQ(m.Calkowita(r, static_cast<size_t>(k)), 0) << r << " " << k;
        }
    }
    m.Ustaw(2549, 1, QVariant(2.5));
    EXPECT_EQ(m.Wartosc(2549, 1), QVariant(2.5));
}
INSTANTIATE_TEST_SUITE_P(MagazynWierszy, MagazynWierszySzerokosci, ::testing::Values(70, 190));

// Texts around the lengths where the stored length takes one more byte read
// back whole, by value and as bytes.
TEST(MagazynWierszy, TekstyNaGranicachDlugosci)
{
    MagazynWierszy m;
    m.DodajKolumne(R::Tekst);
    const int dlugosci[] = {0, 1, 127, 128, 129, 16383, 16384, 70000};
    for (int n : dlugosci) {
        SCOPED_TRACE(n);
        const size_t r = m.DodajWiersz();
        QByteArray b(n, 'a');
        for (int i = 0; i < n; ++i)
            b[i] = static_cast<char>('a' + i % 26);
        m.Ustaw(r, 0, QVariant(QString::fromLatin1(b)));
        EXPECT_EQ(m.Bajty(r, 0), std::string_view(b.constData(), static_cast<size_t>(b.size())));
        EXPECT_EQ(m.Wartosc(r, 0).toString().toLatin1(), b);
    }
}
