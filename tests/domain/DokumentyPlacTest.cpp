// Payroll templates: the numbered fields of a payment, the line commands of
// the FUN_LIST block and the filled RTF lines.
#include "domain/DokumentyPlac.h"
#include "domain/JezykDokumentow.h"
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "framework/core/FormatyPL.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>

namespace {

// Fixture for payroll templates. The catalog holds "Premia" and "Dodat". Rekord fixes the values
// behind the fields: @p14 3000, @p50 250,50, @p9 21 days, @p168 12, @p11 from ToUlgaXX, @p5 the
// list name, and field 8 the rate 2800 used by the comparison rows.
struct DokumentyPlac : UstawieniaPlacTest {
    TkatalogSkladnikow katalog;
    void SetUp() override
    {
        UstawieniaPlacTest::SetUp();
        TopisSkladnika premia;
        premia.SKsymbol = QStringLiteral("Premia");
        premia.SKnazwa = QStringLiteral("Premia uznaniowa");
        TopisSkladnika dodatek;
        dodatek.SKsymbol = QStringLiteral("Dodat");
        dodatek.SKnazwa = QStringLiteral("Dodatek");
        katalog.Opisy = {premia, dodatek};
    }
    void TearDown() override
    {
        UstawieniaPlacTest::TearDown();
    }

    static TrekordPlac Rekord()
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = QStringLiteral("L2024_03_Płace");
        r.Wynagrodz = 3000;
        r.SumaSKplus = 250.5;
        r.WarPlacyStaw = 2800;
        r.DniRobocze = 21;
        r.PrcPodatku = 12;
        r.ToUlgaXX = false;
        return r;
    }

    const QString dataDokumentu = QStringLiteral("29.03.2024");

    // The template "@pN" filled after the command lines.
    QString Wynik(const TrekordPlac& r, const QStringList& komendy, int nr) const
    {
        // The plain text and the RTF list carry the same block. One uses \r separators, the other
        // "\par" paragraphs, and the marker paragraph comes after the block.
        const QString plain = QStringLiteral("FUN_LIST_START\r") + komendy.join(QLatin1Char('\r'))
                              + QStringLiteral("\rFUN_LIST_STOP");
        QStringList tresc{QStringLiteral("FUN_LIST_START\\par")};
        for (const QString& k : komendy)
            tresc.append(k + QStringLiteral("\\par"));
        tresc << QStringLiteral("FUN_LIST_STOP\\par") << QStringLiteral("<@p%1>").arg(nr);
        WstawPolaPlac(katalog, r, dataDokumentu, tresc, plain);
        EXPECT_EQ(tresc.size(), 1);
        // The brackets around the marker frame the filled value. Taking the inner text and
        // trimming it drops the blank padding, so an empty result means a field filled with
        // blanks.
        return tresc.value(0).mid(1, tresc.value(0).size() - 2).trimmed();
    }
};

TEST_F(DokumentyPlac, PolaPlatnosci)
{
    // Markers are matched case-sensitively: "@P14" is not a field, and neither is "@data".
    EXPECT_FALSE(ZawieraPolaPlac(QStringLiteral("Lista @P14 i @data")));
    EXPECT_TRUE(ZawieraPolaPlac(QStringLiteral("Lista @p14")));

    TrekordPlac r = Rekord();
    QStringList tresc{QStringLiteral("A @p14 B @p11 C @p9 D @p168 E @p50 F @p1 I @p5"), QStringLiteral("<@p12>"),
                      QStringLiteral("dnia @p299")};
    // The plain text passed here is the paragraphs joined together. It has no FUN_LIST block, so
    // only the numbered fields are filled.
    WstawPolaPlac(katalog, r, dataDokumentu, tresc, tresc.join(QString()));
    // Field 1 is not a payment field and stays; an amount of 0 leaves blanks.
    EXPECT_EQ(tresc.value(0), QStringLiteral("A 3000,00 B NIE C 21 D 12 E 250,50 F @p1 I L2024_03_P\\'b3ace"));
    // Field 12 holds 0 in this record, so its place is filled with four blanks.
    EXPECT_EQ(tresc.value(1), QStringLiteral("<    >"));
    EXPECT_EQ(tresc.value(2), QStringLiteral("dnia 29.03.2024")) << "the document date it was handed";
}

TEST_F(DokumentyPlac, KomendyLinii)
{
    const TrekordPlac r = Rekord();
    struct Przypadek {
        QStringList linie;
        int nr;
        QString oczekiwane;
    };
    // The rows show these rules. Commands and spacing ignore case. Rounding with 0 gives whole
    // units, while 99 or "x" leave two decimals. DZIE divides: 3000 / 21 = 142,86. MNIE gives the
    // third field when the first is less than the second, and the fourth otherwise. A text field
    // in SUMA is an error, and so are "07", a missing argument or an unknown command. A line given
    // twice keeps the last one. "1.5" is read as 15. Fields defined earlier can be reused, as 514
    // is. Numbers 400 and 1000 are outside the block range and stay as markers.
    const Przypadek tabela[] = {
        {{"501 SUMA 14 50"}, 501, "3250,50"},
        {{"501   suma   14   50"}, 501, "3250,50"},
        {{"502 zaok 0", "503 mnoz 50 9"}, 502, "????????"},
        {{"502 zaok 0", "503 mnoz 50 9"}, 503, "5261"}, // 250,50 x 21 = 5260,50 to whole units
        {{"502 ZAOK 99", "503 MNOZ 50 9"}, 503, "5260,50"},
        {{"502 ZAOK x", "503 MNOZ 50 9"}, 503, "5260,50"},
        {{"504 DZIE 14 172"}, 504, "????????"}, // field 172 is 0
        {{"504 DZIE 14 9"}, 504, "142,86"},
        {{"505 ALFA Umowa_zlecenia nr 5"}, 505, "Umowa zlecenia nr 5"},
        {{"506 ROWN 7 7 14 8"}, 506, "3000"},
        {{"507 MNIE 5 5 14 8"}, 507, "2800"},
        {{"507 MNIE 8 14 14 8"}, 507, "3000"},
        {{"507 ROWN 11 nie 14 8"}, 507, "????????"}, // "nie" is no field
        {{"508 SKLA Brak"}, 508, "????????"},
        {{"508 SKLA dodat"}, 508, ""},
        {{"508 SNAZ premia"}, 508, "Premia uznaniowa"},
        {{"509 SUMA 14 5"}, 509, "????????"},
        {{"509 SUMA 14 07"}, 509, "????????"}, // "07" is not field 7
        {{"509 SUMA 14"}, 509, "????????"},
        {{"509 XXXX 14 14"}, 509, "????????"},
        {{"510 WART 1,5", "510 WART 7,25"}, 510, "7,25"},
        {{"511 WART 1.5"}, 511, "15"},
        {{"511 WART abc"}, 511, "????????"},
        {{"512 SUMT 5 14"}, 512, "L2024_03_Płace3000,00"},
        {{"513 KWSL 14"}, 513, KwotaSlownie(3000)},
        {{"514 WART 2,5", "515 SUMA 514 514"}, 515, "5"},
        {{"400 SUMA 14 14"}, 400, "@p400"},
        {{"1000 SUMA 14 14"}, 1000, "@p1000"},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.linie.join(" / ").toStdString());
        QString wynik = Wynik(r, p.linie, p.nr);
        // The RTF escapes for ł and ą are turned back into letters, so the table can hold readable
        // text.
        wynik.replace(QStringLiteral("\\'b3"), QStringLiteral("ł")).replace(QStringLiteral("\\'b9"), QStringLiteral("ą"));
        EXPECT_EQ(wynik, p.oczekiwane);
    }
}

TEST_F(DokumentyPlac, SklaNaRekordzieSumy)
{
    TrekordPlac r = Rekord();
    TskladnikPlacy s;
    s.SKopis = katalog.Opisy[0];
    s.SKzloty = 250.5;
    // The component is added to a plain record, and that record is then summed into an empty one.
    // So SKLA has to find the component on a sum record too, even with the symbol in upper case.
    ASSERT_TRUE(r.DopisanoSkladnik(s));
    TrekordPlac suma;
    suma.Czysc();
    suma.DosumujRekord(r, true);
    suma.DosumujEkstra(r, false, katalog);
    EXPECT_EQ(Wynik(suma, {"520 SKLA PREMIA", "521 SUMA 520 14"}, 520), "250,50");
    // Field 521 adds 250,50 to 3000, so the sum record also carries the pay total of field 14.
    EXPECT_EQ(Wynik(suma, {"520 SKLA PREMIA", "521 SUMA 520 14"}, 521), "3250,50");
}

TEST_F(DokumentyPlac, ZnacznikiIRtf)
{
    TrekordPlac r = Rekord();
    r.NazwaListy = QStringLiteral("L2024_03_A}{\\");
    const QString plain = QStringLiteral("FUN_LIST_START\r\n501 WART 7\r\nFUN_LIST_STOP");
    QStringList tresc{QStringLiteral("{\\rtf1 @p12 @p1 @p5 @p501}")};
    tresc.prepend(QStringLiteral("FUN_LIST_START\\par"));
    tresc.insert(1, QStringLiteral("501 WART 7\\par"));
    tresc.insert(2, QStringLiteral("FUN_LIST_STOP\\par"));
    // This plain text uses \r\n line ends, and the block must still be recognised and removed.
    WstawPolaPlac(katalog, r, dataDokumentu, tresc, plain);
    ASSERT_EQ(tresc.size(), 1);
    // "@p1" is left in place and not taken for the start of "@p12"; the value
    // with braces is escaped; the block is gone.
    EXPECT_EQ(tresc.value(0), QStringLiteral("{\\rtf1      @p1 L2024_03_A\\}\\{\\\\ 7}"));
}

TEST_F(DokumentyPlac, JezykKadrowyBezSkladnikow)
{
    TpolaNaDokum pola;
    // TbudowaPol adds fields 14 and 5 to pola. The interpreter then appends one field per command
    // line, which makes five in total. The markers have no "p" in this language.
    TbudowaPol b(JezykKadrowy(), pola);
    b.Kwota(14, 3000);
    b.Tekst(5, QStringLiteral("Kowalski"));
    TinterpreterPol i(JezykKadrowy(), pola, nullptr);
    i.Wykonaj({QStringLiteral("501 SUMA 14 14"), QStringLiteral("502 SNAZ Premia"), QStringLiteral("503 SUMT 5 501")});
    ASSERT_EQ(pola.size(), 5);
    EXPECT_EQ(pola[2].pd_Marker, "@501");
    EXPECT_EQ(pola[2].pd_Wartosc, "6000");
    // There is no catalog, so SNAZ cannot resolve a name and gives the error mark. SUMT joins the
    // text of field 5 with 6000.
    EXPECT_EQ(pola[3].pd_Wartosc, "????????");
    EXPECT_EQ(pola[4].pd_Wartosc, "Kowalski6000");
}

} // namespace
