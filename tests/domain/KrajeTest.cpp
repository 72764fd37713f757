// Countries, kinds of foreign identification and Polish mobile numbers.
#include "domain/Kraje.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include "ZestawTestowy.h"

namespace {
// Takes the code as Latin-1 and the name as UTF-8, so names with Polish letters such as "FIDŻI
// REPUBLIKA" compare equal to the QString values held in the table.
TopisKraju Kraj(const char* kod, const char* naz) { return {QString::fromLatin1(kod), QString::fromUtf8(naz)}; }
} // namespace

TEST(Kraje, TablicaWKolejnosciKodowZNazwamiFormularzy)
{
    // Every code in table order as one space-separated string, so a single comparison catches any
    // insertion, removal or reordering. PL appears twice: after PF and again at the very end.
    const QString kolejnosc = QStringLiteral(
        "AF AX AL DZ AD AO AI AQ AG AN SA AR AM AW AU AT AZ BS BH BD BB BE BZ BJ BM BT BY BO BQ BA BW BR BN IO BG BF BI "
        "XC CL CN HR CW CY TD ME DK DM DO DJ EG EC ER EE ET FK FJ PH FI FR TF GA GM GH GI GR GD GL GE GU GG GY GF GP GT "
        "GN GQ GW HT ES HN HK IN ID IQ IR IE IS IL JM JP YE JE JO KY KH CM CA QA KZ KE KG KI CO KM CG CD KP XK CR CU KW "
        "LA LS LB LR LY LI LT LV LU MK MG YT MO MW MV MY ML MT MP MA MQ MR MU MX XL FM UM MD MC MN MS MZ MM NA NR NP NL "
        "DE NE NG NI NU NF NO NC NZ PS OM PK PW PA PG PY PE PN PF PL GS PT PR CF CZ KR ZA RE RU RO RW EH BL KN LC MF VC "
        "SV WS AS SM SN RS SC SL SG SK SI SO LK PM US SZ SD SS SR SJ SH SY CH SE TJ TH TW TZ TG TK TO TT TN TR TM TV UG "
        "UA UY UZ VU WF VA HU VE GB VN IT TL CI BV CX IM SX CK VI VG HM CC MH FO SB ST TC ZM CV ZW AE PL");
    const std::vector<TopisKraju>& t = TablicaKrajow();
    // ASSERT rather than EXPECT, because the loop and back() below rely on the table having its
    // full size.
    ASSERT_EQ(t.size(), 254u);
    QStringList kody;
    QSet<QString> rozne;
    for (const TopisKraju& k : t) {
        kody << k.kod;
        rozne.insert(k.kod);
        // Names must already be upper case: toUpper leaves a name unchanged only if every letter,
        // including Polish ones like Ż or Ś, is already a capital.
        EXPECT_EQ(k.naz, k.naz.toUpper()) << k.kod.toStdString();
    }
    EXPECT_EQ(kody.join(QLatin1Char(' ')), kolejnosc);
    EXPECT_EQ(rozne.size(), 253); // 249 of the standard, AN XC XK XL; PL twice
    // The last entry must be PL with the name POLSKA.
    EXPECT_EQ(t.back(), Kraj("PL", "POLSKA"));

    // Names that are shortened, reordered or parenthesised. Each code and name pair must appear in
    // the table exactly as written, matched through TopisKraju's operator==.
    const std::vector<TopisKraju> szczegolne = {
        Kraj("AX", "ALAND ISLANDS"), Kraj("FJ", "FIDŻI REPUBLIKA"), Kraj("KR", "REPUBLIKA KOREI"),
        Kraj("UM", "MINOR"), Kraj("MM", "MYANMAR (BURMA)"), Kraj("NL", "NIDERLANDY (HOLANDIA)"),
        Kraj("PS", "OKUPOWANE TERYTORIUM PALESTYNY"), Kraj("GS", "POŁUDNIOWA GEORGIA I POŁUD.WYSPY SANDWICH"),
        Kraj("CF", "REP.ŚRODKOWOAFRYKAŃSKA"), Kraj("CZ", "REPUBLIKA CZESKA"),
        Kraj("US", "STANY ZJEDNOCZONE AMERYKI"), Kraj("GB", "WIELKA BRYTANIA"),
        Kraj("SX", "WYSPA SINT MAARTEN (CZĘŚĆ HOLENDERSKA WYSPY)"), Kraj("VI", "WYSPY DZIEWICZE-USA"),
        Kraj("VG", "WYSPY DZIEWICZE-W.B."), Kraj("BQ", "BONAIRE, SINT EUSTATIUS I SABA"),
        Kraj("AN", "ANTYLE HOLENDERSKIE"), Kraj("XC", "CEUTA"), Kraj("XK", "KOSOWO"), Kraj("XL", "MELILLA")};
    for (const TopisKraju& k : szczegolne)
        EXPECT_NE(std::find(t.begin(), t.end(), k), t.end()) << k.kod.toStdString();
}

TEST(Kraje, SzukajKrajuPoKodzieINazwie)
{
    struct Przypadek {
        const char* tekst;
        bool poKodzie;
        bool znaleziono;
        const char* kod;
    };
    // Each case gives the text, whether to search by code, the expected found flag and the code
    // expected in kraj. Code search ignores case and surrounding blanks ("pl", " polsKA "), but
    // by-name search does not accept the code "de". Misses can still overwrite kraj: "NIEMCYX" is
    // not found yet leaves DE, and "REPUBLIKA KOREI LUD" leaves CZ. "POL" by name gives PF, which
    // comes before PL in the table.
    const Przypadek przypadki[] = {
        {"pl", true, true, "PL"},        {"Polska", false, true, "PL"},   {"Polskie", false, true, "PL"},
        {" polsKA ", true, true, "PL"},  {"DE", true, true, "DE"},        {"de", false, false, ""},
        {"QQ", true, false, ""},         {"NIEMCYX", false, false, "DE"}, {"niem", false, true, "DE"},
        {"Wielka", false, true, "GB"},   {"wyspy dz", false, true, "VI"}, {"śwież", false, false, ""},
        {"   ", true, false, ""},        {"POL", false, true, "PF"},      {"CZE", true, false, ""},
        {"czech", false, false, ""},     {"ŁOTWA", false, true, "LV"},    {"REPUBLIKA KOREI LUD", false, false, "CZ"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // Both outputs are seeded with values the call must replace (the opposite flag and code
        // XX), so every case proves SzukajKraju writes them.
        bool znaleziono = !p.znaleziono;
        TopisKraju kraj = Kraj("XX", "X");
        SzukajKraju(QString::fromUtf8(p.tekst), znaleziono, p.poKodzie, kraj);
        EXPECT_EQ(znaleziono, p.znaleziono);
        EXPECT_EQ(kraj.kod, QString::fromLatin1(p.kod));
    }
    bool z = false;
    TopisKraju kraj;
    // On a hit by code, kraj gets the full entry, name included, not only the code.
    SzukajKraju(QStringLiteral("DE"), z, true, kraj);
    EXPECT_EQ(kraj, Kraj("DE", "NIEMCY"));
}

TEST(Kraje, RodzajeIdentyfikacjiZagranicznej)
{
    // The code is trimmed before lookup. "5", a blank string and "31" all give an empty name.
    EXPECT_EQ(NazwaRodzajuIdtZagr(QStringLiteral(" 3 ")), QStringLiteral("PASZPORT"));
    EXPECT_EQ(NazwaRodzajuIdtZagr(QStringLiteral("9")), QStringLiteral("INNY DOKUMENT POTWIERDZ. TOŻSAMOŚĆ"));
    EXPECT_TRUE(NazwaRodzajuIdtZagr(QStringLiteral("5")).isEmpty());
    EXPECT_TRUE(NazwaRodzajuIdtZagr(QStringLiteral("  ")).isEmpty());
    EXPECT_TRUE(NazwaRodzajuIdtZagr(QStringLiteral("31")).isEmpty());
    // All kinds come back as one string, split on '|' into six entries, each a code followed by
    // its name.
    const QStringList l = RodzajeIdtZagr().split(QLatin1Char('|'));
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0], QStringLiteral("1 NUMER IDENTYFIKACYJNY TIN"));
    EXPECT_EQ(l[3], QStringLiteral("4 URZĘDOWY DOKUMENT STWIERDZ. TOŻSAMOŚĆ"));
}

TEST(Kraje, TelefonKomorkowy)
{
    // The prefix list has a fixed order running from 450 to 889. Prefixes can have three digits or
    // five, as 57941 shows, and 57941 must occur exactly once.
    const std::vector<QString>& p = PrefiksyKomorkowe();
    EXPECT_EQ(p.size(), 411u);
    EXPECT_EQ(p.front(), QStringLiteral("450"));
    EXPECT_EQ(p.back(), QStringLiteral("889"));
    EXPECT_EQ(std::count(p.begin(), p.end(), QStringLiteral("57941")), 1);

    struct Przypadek {
        const char* tekst;
        bool komorkowy;
        const char* numer;
    };
    // Each case gives the raw text, whether it counts as mobile, and the digits written to numer.
    // All non-digits are stripped, "(0)" included. A leading 48 is dropped ("+48 501…" and "48
    // 880…"), but 49 is kept and the result is not mobile. Ten digits are not mobile. "579 411"
    // matches the five-digit prefix 57941, while "579 431" matches nothing.
    const Przypadek przypadki[] = {
        {"+48 501 234 567", true, "501234567"}, {"501-234-567", true, "501234567"},
        {"22 123 45 67", false, "221234567"},   {"49 501 234 567", false, "49501234567"},
        {"5012345678", false, "5012345678"},    {"(0) 57941 1234", false, "0579411234"},
        {"579 411 234", true, "579411234"},     {"579 431 234", false, "579431234"},
        {"799 900 000", true, "799900000"},     {"799 600 000", false, "799600000"},
        {"", false, ""},                        {"48 880 000 000", true, "880000000"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.tekst);
        // Seeded so that even the empty input proves numer is overwritten.
        QString numer = QStringLiteral("stary");
        EXPECT_EQ(TelefonKomorkowy(QString::fromUtf8(c.tekst), numer), c.komorkowy);
        EXPECT_EQ(numer, QString::fromLatin1(c.numer));
    }
}
