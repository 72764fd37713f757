// HR templates: the "@n" fields of a person, the FUN_KADR command block and
// the seniority fields of an open period.
#include "domain/MetodySkladnikow.h"
#include "domain/RekordKadr.h"
#include "domain/Skladniki.h"
#include "framework/core/Daty.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/core/System.h"

#include <gtest/gtest.h>

namespace {

// Fixture for HR templates. The document date is fixed, and the catalog holds a single component
// whose symbol is "Premi". That symbol is how the component text on a person is resolved into a
// name in @28.
struct DokumentyKadr : ::testing::Test {
    // The document date: the seniority is counted up to it.
    const QString dataDokumentu = QStringLiteral("30.06.2025");
    TkatalogSkladnikow katalog;
    void SetUp() override
    {
        TopisSkladnika premia;
        premia.SKsymbol = QStringLiteral("Premi");
        premia.SKnazwa = QStringLiteral("Premia stała");
        premia.SKmetoda = me_KwotaKlw;
        katalog.Opisy = {premia};
    }

    // Etat "001002" comes out as "1/2" in @25 and "0,5" in @117. Mieszk "4" comes out as "/4" in
    // @14. The hire date 15.03.2015 against the document date 30.06.2025 gives 10 years and 3
    // months for @132 and @133.
    static TrekordKadr Osoba()
    {
        TrekordKadr r;
        r.Godnosc.nazwisko = QStringLiteral("Kowalska");
        r.Godnosc.imie = QStringLiteral("Anna");
        r.Imie2 = QStringLiteral("Maria");
        r.Matka = QStringLiteral("Zofia");
        r.Kobieta = true;
        r.Pesel = QStringLiteral("85010112345");
        r.Etat = QStringLiteral("001002");
        r.NormaCPgodz = 8;
        r.NormaCPminut = 15;
        r.Zatrudniony = KodujDate(2015, 3, 15);
        r.Mieszk = QStringLiteral("4");
        return r;
    }

    // The value of marker nr after the commands.
    QString Pole(const TrekordKadr& r, const QStringList& komendy, const QString& marker) const
    {
        QString plain;
        QStringList tresc;
        // The block is built twice in parallel. The plain text joins the commands with \r, and the
        // RTF list has one "\par" paragraph per line. WstawPolaKadr gets both. With no commands,
        // only the marker is sent.
        if (!komendy.isEmpty()) {
            plain = QStringLiteral("FUN_KADR_START\r") + komendy.join(QLatin1Char('\r')) + QStringLiteral("\rFUN_KADR_STOP");
            tresc.append(QStringLiteral("FUN_KADR_START\\par"));
            for (const QString& k : komendy)
                tresc.append(k + QStringLiteral("\\par"));
            tresc.append(QStringLiteral("FUN_KADR_STOP\\par"));
        }
        // The angle brackets keep the padding of the filled value inside a known frame, which Pole
        // strips and trims afterwards.
        tresc.append(QLatin1Char('<') + marker + QLatin1Char('>'));
        plain += marker;
        r.WstawPolaKadr(katalog, {}, dataDokumentu, tresc, plain);
        // After filling, the block paragraphs must be gone and only the marker paragraph left.
        // value(0) still returns an empty string if that fails.
        EXPECT_EQ(tresc.size(), 1);
        const QString w = tresc.value(0);
        return w.mid(1, w.size() - 2).trimmed();
    }
};

TEST_F(DokumentyKadr, PolaOsoby)
{
    TrekordKadr r = Osoba();
    EXPECT_FALSE(TrekordKadr::ZawieraPolaKadr(QStringLiteral("Umowa bez pól")));
    EXPECT_TRUE(TrekordKadr::ZawieraPolaKadr(QStringLiteral("Pani @1")));
    struct {
        const char* marker;
        QString wartosc;
    } tab[] = {{"@5", QStringLiteral("Zofia")},
               {"@25", QStringLiteral("1/2")},
               {"@117", QStringLiteral("0,5")},
               {"@14", QStringLiteral("/4")},
               {"@60", QStringLiteral("K")},
               {"@k1", QStringLiteral("Kowalska Anna")},
               {"@k2", QStringLiteral("Kowalska Anna Maria")},
               {"@22", QStringLiteral("15.03.2015")},
               {"@23", QString()},                  // the open period stays open
               {"@132", QStringLiteral("10")},      // counted to the document date
               {"@133", QStringLiteral("3")},
               {"@122", QString()},                 // no rate
               {"@27", QString()},
               {"@65", QString()},                  // fewer than three components
               {"@148", QStringLiteral("BRAK  ZWOLNIENIA")},
               {"@299", QStringLiteral("30.06.2025")}};
    // Each field is filled from a fresh copy of the same person, so a result cannot come from
    // earlier commands.
    for (const auto& t : tab)
        EXPECT_EQ(Pole(r, {}, QString::fromLatin1(t.marker)), t.wartosc) << t.marker;

    // Pay type "G" makes @27 an hourly rate. The component text starts with the symbol Premi and
    // its amount, so @28 shows the catalog name. Values with Polish letters come back RTF-escaped,
    // which is why they are compared through TekstDoRtf.
    r.WynagrStawka = 1234.5;
    r.TypWynagrodz = QStringLiteral("G");
    r.SkladnikiPla = QStringLiteral("Premi;250,00    |");
    r.RodzajUlgInne = 1;
    EXPECT_EQ(Pole(r, {}, QStringLiteral("@27")), TekstDoRtf(QStringLiteral("stawka na godzinę:  1.234,50 zł")));
    EXPECT_EQ(Pole(r, {}, QStringLiteral("@28")), TekstDoRtf(QStringLiteral("Premia stała:  250,00 zł")));
    EXPECT_EQ(Pole(r, {}, QStringLiteral("@64")), QString());
    EXPECT_EQ(Pole(r, {}, QStringLiteral("@148")), TekstDoRtf(QStringLiteral("Zwolnienie dla emerytów pracujących")));
}

TEST_F(DokumentyKadr, KomendyBlokuKadrowego)
{
    const TrekordKadr r = Osoba();
    // Numbers are written in their shortest form.
    EXPECT_EQ(Pole(r, {QStringLiteral("501 SUMA 118 131")}, QStringLiteral("@501")), QStringLiteral("23"));
    // "1" does not resolve to a catalog component, so the field gets the error mark.
    EXPECT_EQ(Pole(r, {QStringLiteral("502 SKLA 1")}, QStringLiteral("@502")), QStringLiteral("????????"));
    const QStringList zaok{QStringLiteral("503 ZAOK 4"), QStringLiteral("504 SUMA 118 117")};
    // The rounding command defines its own field only as the error mark. It still takes effect for
    // the later sum, which prints 8,5 with no trailing zeros.
    EXPECT_EQ(Pole(r, zaok, QStringLiteral("@503")), QStringLiteral("????????"));
    EXPECT_EQ(Pole(r, zaok, QStringLiteral("@504")), QStringLiteral("8,5"));
    // ROWN a b c d gives field c when fields a and b are equal, and field d otherwise. Field 60
    // always equals itself, so the result is field 18, the PESEL.
    EXPECT_EQ(Pole(r, {QStringLiteral("505 ROWN 60 60 18 19")}, QStringLiteral("@505")),
              QStringLiteral("85010112345"));
}

} // namespace
