/*
 * Covers the person-name type: joining the parts with or without the trait, printf-style
 * formatting, identity by IDosoby, cutting the parts to fixed lengths, parsing a separated string,
 * the fixed 46-character key, and a locale-independent Polish sort order. Each test builds its
 * values through the Osoba helper, so names, trait and ID can be set in one call.
 */
#include "domain/Godnosc.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace {

// The ID defaults to 0, which Istnieje reports as not existing.
Tgodnosc Osoba(const QString& nazw, const QString& imie, const QString& cecha = {}, int id = 0)
{
    Tgodnosc g;
    g.nazwisko = nazw;
    g.imie = imie;
    g.cecha = cecha;
    g.IDosoby = id;
    return g;
}

} // namespace

TEST(GodnoscTest, RozwinIUrzedowo)
{
    const Tgodnosc bez = Osoba("Kowalski", "Jan");
    EXPECT_EQ(bez.Rozwin(false, " "), "Kowalski Jan");
    const Tgodnosc z = Osoba("Żółć", "Łucja", "b");
    EXPECT_EQ(z.Rozwin(false, " "), "Żółć Łucja b");
    // Rozwin with true uppercases every part including the trait, while Urzedowo leaves the trait
    // out.
    EXPECT_EQ(z.Rozwin(true, "|"), "ŻÓŁĆ|ŁUCJA|B");
    EXPECT_EQ(z.ExRozw(true, "|"), z.Rozwin(true, "|"));
    EXPECT_EQ(z.Urzedowo(false, " "), "Żółć Łucja");
    EXPECT_EQ(z.ExUrzedo(true, ", "), "ŻÓŁĆ, ŁUCJA");
    EXPECT_EQ(z.Formatuj("Pracownik: %s.", false, " "), "Pracownik: Żółć Łucja b.");
    // Widths count characters, not bytes. "Żółć Łucja b" has 12 characters, so %-14s pads it with
    // two blanks. %5.4s keeps "Żółć" and right-aligns it in five places. %% prints a single
    // percent sign.
    EXPECT_EQ(z.ExFormat("[%-14s][%5.4s] 100%%", false, " "), "[Żółć Łucja b  ][ Żółć] 100%");
}

TEST(GodnoscTest, TozsamoscPoIdentyfikatorze)
{
    // Identity depends only on IDosoby: the same names with different IDs differ, and different
    // names with the same ID match.
    EXPECT_FALSE(Osoba("Nowak", "Anna", {}, 1).TaSama(Osoba("Nowak", "Anna", {}, 2)));
    EXPECT_TRUE(Osoba("Nowak", "Anna", {}, 7).TaSama(Osoba("Inna", "Osoba", {}, 7)));
    EXPECT_TRUE(Tgodnosc{}.TaSama(Tgodnosc{}));
    EXPECT_FALSE(Osoba("Nowak", "Anna").Istnieje()); // a row not yet posted
    EXPECT_TRUE(Osoba("Nowak", "Anna", {}, 3).Istnieje());
}

TEST(GodnoscTest, NormalizujILadujString)
{
    Tgodnosc g = Osoba(QString(40, QChar(u'ż')), "Maksymilianowski-Jan", " ");
    g.Normalizuj();
    EXPECT_EQ(g.nazwisko, QString(30, QChar(u'ż')));
    // The surname is cut to 30 characters and the first name to 15, so "Maksymilianowski-Jan" (20
    // characters) loses 5. A blank trait becomes empty.
    EXPECT_EQ(g.imie.size(), 15);
    EXPECT_TRUE(g.cecha.isEmpty());

    g.NrOsoby = 5;
    // Parts are trimmed, NrOsoby is reset to 0, and a missing third part leaves the trait empty.
    g.LadujString(" Wiśniewska ; Ewa ", QChar(';'));
    EXPECT_EQ(g.nazwisko, "Wiśniewska");
    EXPECT_EQ(g.imie, "Ewa");
    EXPECT_TRUE(g.cecha.isEmpty());
    EXPECT_EQ(g.NrOsoby, 0);

    // Parts after the third are ignored. MalymiLiterami lowercases every part, including the
    // Polish capital Ą.
    g.LadujString("Ąbc;Def;x;reszta", QChar(';'));
    EXPECT_EQ(g.cecha, "x");
    g.MalymiLiterami();
    EXPECT_EQ(g.Rozwin(false, "/"), "ąbc/def/x");
}

TEST(GodnoscTest, KluczMaZawsze46Znakow)
{
    const Tgodnosc przypadki[] = {
        Osoba({}, {}),
        Osoba("Ząbkowska-Śliwińska-Żółkiewska", "Małgorzata", "ą"), // 30 characters, Polish letters
        Osoba(QString(45, QChar(u'ł')), QString(20, QChar(u'ę')), "xyz"),
        Osoba("  Nowak  ", " Jan ", " "),
    };
    for (const Tgodnosc& g : przypadki)
        EXPECT_EQ(KluczOsoby(g).size(), 46) << KluczOsoby(g).toStdString();
    EXPECT_EQ(KluczOsoby(Osoba("  Nowak  ", " Jan ", " ")),
              QStringLiteral("Nowak") + QString(25, ' ') + "Jan" + QString(12, ' ') + ".");
    EXPECT_TRUE(KluczOsoby(przypadki[1]).endsWith(QStringLiteral("Małgorzata     ą")));
}

TEST(GodnoscTest, KolejnoscPolskichLiter)
{
    // Each accented letter right after its base letter, whatever the machine's locale;
    // a shorter surname before a longer one with the same beginning.
    std::vector<Tgodnosc> osoby = {
        Osoba("Żak", "Adam"),   Osoba("Zając", "Ewa"),  Osoba("Łukasik", "Jan"), Osoba("Lis", "Ola"),
        Osoba("Ćwik", "Piotr"), Osoba("Czarny", "Jan"), Osoba("Cichy", "Jan"),   Osoba("Nowak", "Łucja"),
        Osoba("Nowak", "Lucyna"), Osoba("Nowakowski", "Adam"), Osoba("Nowak", "Anna", "b"),
        Osoba("Nowak", "Anna"), Osoba("Źrebiec", "Jan"), Osoba("Ślusarz", "Jan"), Osoba("Sowa", "Jan"),
    };
    // stable_sort keeps input order among equal keys, so the order checked here comes from
    // PorownajOsoby alone. An empty trait sorts before "b", and "Nowak" before "Nowakowski".
    std::stable_sort(osoby.begin(), osoby.end(),
                     [](const Tgodnosc& a, const Tgodnosc& b) { return PorownajOsoby(a, b) < 0; });
    QStringList wynik;
    for (const Tgodnosc& g : osoby)
        wynik << g.Rozwin(false, " ");
    EXPECT_EQ(wynik.join(", "), "Cichy Jan, Czarny Jan, Ćwik Piotr, Lis Ola, Łukasik Jan, Nowak Anna, "
                                "Nowak Anna b, Nowak Lucyna, Nowak Łucja, Nowakowski Adam, Sowa Jan, "
                                "Ślusarz Jan, Zając Ewa, Źrebiec Jan, Żak Adam");
    // Case decides only between otherwise equal keys, lower case first.
    EXPECT_LT(PorownajOsoby(Osoba("nowak", "jan"), Osoba("Nowak", "Jan")), 0);
    EXPECT_LT(PorownajOsoby(Osoba("Nowak", "Jan"), Osoba("nowak", "Karol")), 0);
    // Surrounding blanks and the ID both play no part in the comparison, so these two compare
    // equal.
    EXPECT_EQ(PorownajOsoby(Osoba("Nowak", "Jan", {}, 1), Osoba(" Nowak", "Jan ", {}, 2)), 0);
}
