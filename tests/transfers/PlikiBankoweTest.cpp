// Bank-file records: every system against a file typed by hand, the edge
// cases of the layouts, and the refusals that keep a bad record out of a file.
#include "ZestawTestowy.h"
#include "PrzelewyTestowe.h"

#include "framework/core/Identyfikatory.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewElixir.h"
#include "transfers/PrzelewTeksty.h"


namespace {

const QString kZlc = QStringLiteral("60102010260000042270201111");
const QString kOdb = WzorPrzelewu().StrOdbior.ElemSp[3];

QByteArray Bajty(const TrekordPrzelewu& r) { return BajtyLiniiPrzelewu(r.linie, r.strona); }

} // namespace

TEST(PlikiBankowe, RachunkiWzorcowMajaPoprawnaSume)
{
    QString k;
    EXPECT_TRUE(SprawdzRachunek(kZlc, k)) << k.toStdString();
    EXPECT_TRUE(SprawdzRachunek(kOdb, k)) << k.toStdString();
}

// Each system, one record (or a series) against its hand-typed file.
TEST(PlikiBankowe, RekordyZgodneZWzorcami)
{
    struct Przypadek {
        const char* plik;
        int rodzaj;
        bool podatek;
        int ile;
        QString opcje; // key=value;...
    };
    const Przypadek przypadki[] = {
        {"elixir_zwykly.txt", rp_ELIXIRzwykly, false, 1, {}},
        {"elixir_sztywny.txt", rp_ELIXIRzwykly, false, 1, QStringLiteral("StaryFormat=1")},
        {"elixir_podatek.txt", rp_ELIXIRpodatki, true, 1, {}},
        {"elixir_seria3.txt", rp_ELIXIRzwykly, false, 3, {}},
        {"multicash_852.txt", rp_MultiCzwykly, false, 1, QStringLiteral("PolskieLitery=1")},
        {"minibank24.txt", rp_MinB24zwykly, false, 1, QStringLiteral("ParamSpec1=REF1;ParamSpec2=DATA|x")},
        {"videotel_podatek_seria3.txt", rp_VideoTpodatki, true, 3, QStringLiteral("ParamSpec2=data")},
        {"citidirect.txt", rp_CitDIRzwykly, false, 1, QStringLiteral("ParamSpec1=AB-12cd*EFGH")},
    };
    for (const auto& c : przypadki) {
        TparamPrzelewu p;
        for (const QString& o : c.opcje.split(u';', Qt::SkipEmptyParts)) {
            const QString klucz = o.section(u'=', 0, 0), wartosc = o.section(u'=', 1);
            for (int k = 0; k < IleParametrowPrzelewu; ++k)
                if (KluczParametruPrzelewu(k) == klucz)
                    p[static_cast<std::size_t>(k)] = wartosc;
        }
        TdanePrzelewu d = c.podatek ? WzorPodatku() : WzorPrzelewu();
        if (c.rodzaj == rp_CitDIRzwykly)
            d.wlasne[1] = QStringLiteral("Premia *roczna*");
        QByteArray plik;
        for (int n = 1; n <= c.ile; ++n) {
            const TrekordPrzelewu r = BudujRekordPrzelewu(c.rodzaj, p, d, c.ile == 1 ? 0 : n, n == 1);
            EXPECT_EQ(r.raport, "") << c.plik;
            plik += Bajty(r);
        }
        EXPECT_EQ(plik, WzorzecPliku(c.plik)) << c.plik;
    }
}

TEST(PlikiBankowe, Kod852ZapisujeBajtyStrony)
{
    TparamPrzelewu p;
    p[pp_PolskieLitery] = QStringLiteral("1");
    const QByteArray b = Bajty(BudujRekordPrzelewu(rp_MultiCzwykly, p, WzorPrzelewu(), 0, true));
    EXPECT_TRUE(b.contains(QByteArray::fromHex("4B72616BA277"))) << b.toHex().toStdString();
    // ELIXIR is always Windows-1250.
    const QByteArray e = Bajty(BudujRekordPrzelewu(rp_ELIXIRzwykly, p, WzorPrzelewu(), 0, true));
    EXPECT_TRUE(e.contains(QByteArray::fromHex("4B72616BF377")));
}

// One row per case: what the builder reports (empty: nothing) and a piece the
// record must hold.
TEST(PlikiBankowe, PrzypadkiBrzegoweIOdmowy)
{
    struct Przypadek {
        const char* opis;
        int rodzaj;
        std::function<void(TdanePrzelewu&, TparamPrzelewu&)> zmien;
        QString blad;     // a line of the report; "" for none
        QString fragment; // in the joined lines when not empty
    };
    const QString sumaOdb = QStringLiteral("Błędna suma kontrolna rachunku: odbiorcy");
    const Przypadek przypadki[] = {
        {"ostatnia cyfra rachunku", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrOdbior.ElemSp[3].back() = u'5'; },
         QStringLiteral("Pusty lub błędny rachunek odbiorcy"), {}},
        {"ostatnia cyfra rachunku MC", rp_MultiCzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrOdbior.ElemSp[3].back() = u'5'; }, sumaOdb, {}},
        {"ostatnia cyfra zlecającego", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrZlecaj.ElemSp[3].back() = u'2'; },
         QStringLiteral("Pusty lub błędny rachunek zlecającego"), {}},
        {"kwota ujemna", rp_ELIXIRzwykly, [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[3] = "-12,50"; },
         QStringLiteral("Błędna lub zerowa kwota przelewu"), {}},
        {"kwota ujemna MC", rp_VideoTzwykly, [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[3] = "-12,50"; },
         QStringLiteral("Błędna lub zerowa kwota przelewu"), {}},
        {"kwota 0,004", rp_ELIXIRzwykly, [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[3] = "0,004"; },
         QStringLiteral("Błędna lub zerowa kwota przelewu"), {}},
        {"kwota 0,29", rp_ELIXIRzwykly, [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[3] = "0,29"; }, {},
         QStringLiteral(",20260331,29,")},
        {"cyrylica w tytule", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[1] = QStringLiteral("Zapłata ж"); },
         QStringLiteral("Znaki, których nie można zapisać w pliku: ж"), {}},
        {"znak spoza płaszczyzny podstawowej", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[1] = QStringLiteral("Premia 😀😀"); },
         QStringLiteral("Znaki, których nie można zapisać w pliku: 😀"), {}},
        {"ñ pod opcją 0", rp_MultiCzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrOdbior.ElemSp[1] = QStringLiteral("José Muñoz"); },
         QStringLiteral("Znaki, których nie można zapisać w pliku: ñ"), {}},
        {"opcja 2 zamienia polskie litery", rp_MultiCzwykly,
         [](TdanePrzelewu&, TparamPrzelewu& p) { p[pp_PolskieLitery] = "2"; }, {},
         QStringLiteral("Przykladowa Firma Sp. z o.o.||ul. Dluga 5|00-950 Warszawa")},
        {"opcja 2 odmawia é", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu& p) {
             p[pp_PolskieLitery] = "2";
             d.wlasne[1] = QStringLiteral("Café");
         },
         QStringLiteral("Znaki, których nie można zapisać w pliku: é"), {}},
        {"duże litery", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu& p) {
             p[pp_ExpDuzeLitery] = "1";
             d.wlasne[1] = QStringLiteral("Straße");
         },
         {}, QStringLiteral("\"STRAßE\"")},
        {"nazwa 40 znaków, spacja na 33", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) {
             d.StrOdbior.ElemSp[1] = QString(32, u'A') + u' ' + QString(7, u'B');
             d.StrOdbior.ElemSp[2].clear();
         },
         {}, u'"' + QString(32, u'A') + u'|' + QString(7, u'B') + u'"'},
        {"nazwa 72 znaki", rp_ELIXIRzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) {
             d.StrOdbior.ElemSp[1] = QString(70, u'C') + QStringLiteral("DD");
             d.StrOdbior.ElemSp[2].clear();
         },
         {}, u'"' + QString(35, u'C') + u'|' + QString(35, u'C') + u'"'},
        {"tytuł podatkowy do 35 znaków", rp_ELIXIRpodatki,
         [](TdanePrzelewu& d, TparamPrzelewu&) {
             d.StrZlecaj.ElemSp[6] = "123";
             d.wlasne[6] = "PIT4";
         },
         {}, QStringLiteral(",\"/TI/P123/OKR/26M03/SFP/PIT4/TXT/\",")},
        {"za długi tytuł wykonawczy", rp_ELIXIRpodatki,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[7] = QString(24, u'7'); },
         QStringLiteral("Podatki - tytuł wykonawczy zawiera więcej niż 23 znaki"), {}},
        {"za długi tytuł wykonawczy MC", rp_MultiCpodatki,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[7] = QString(24, u'7'); },
         QStringLiteral("Podatki - za długi tytuł wykonawczy"), {}},
        {"tylko drugi parametr specjalny", rp_ELIXIRzwykly,
         [](TdanePrzelewu&, TparamPrzelewu& p) { p[pp_ParamSpec2] = " X9 "; }, {},
         QStringLiteral("\"51\",\"\",\"X9\"")},
        {"cudzysłów w parametrze specjalnym", rp_ELIXIRzwykly,
         [](TdanePrzelewu&, TparamPrzelewu& p) { p[pp_ParamSpec1] = "A\"B"; }, {},
         QStringLiteral("\"51\",\"A'B\"")},
        {"MC kod pocztowy w środku", rp_MultiCzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrOdbior.ElemSp[2] = "Rynek 1 00-950 Warszawa"; }, {},
         QStringLiteral("Jan Kowalski||Rynek 1|00-950 Warszawa")},
        {"MC drugi wiersz od nawiasu", rp_MultiCzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) {
             d.StrOdbior.ElemSp[2] = QStringLiteral("Osiedle Słoneczne blok 12 klatka 3B (wejście od podwórza)");
         },
         {}, QStringLiteral("|Osiedle Słoneczne blok 12 klatka 3B| (wejście od podwórza)\"")},
        {"MC krótki adres bez kodu", rp_MultiCzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu&) { d.StrOdbior.ElemSp[2] = "Rynek 1 Kraków"; },
         QStringLiteral("Pusty drugi wiersz adresu odbiorcy"), {}},
        {"MC pusty tytuł", rp_MultiCzwykly, [](TdanePrzelewu& d, TparamPrzelewu&) { d.wlasne[1].clear(); },
         QStringLiteral("Brak tytułu przelewu"), {}},
        {"VideoTEL 7 wierszy daje 4", rp_VideoTzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu& p) {
             p[pp_ParamSpec1] = "7";
             d.wlasne[2] = "druga";
         },
         {}, QStringLiteral("\"Wynagrodzenie 03.2026??????druga???\"")},
        {"VideoTEL bez liczby 3 wiersze", rp_VideoTzwykly,
         [](TdanePrzelewu& d, TparamPrzelewu& p) {
             p[pp_ParamSpec1] = "x";
             d.wlasne[2] = "druga";
         },
         {}, QStringLiteral("\"Wynagrodzenie 03.2026??????druga\"")},
        {"Minibank24 bez DATA", rp_MinB24zwykly,
         [](TdanePrzelewu&, TparamPrzelewu& p) { p[pp_ParamSpec2] = "DATAX|x"; }, {},
         QStringLiteral(",,123450,10201026,")},
        {"CitiDirect podatkowy", rp_CitDIRpodatki, [](TdanePrzelewu&, TparamPrzelewu&) {},
         QStringLiteral("Ten przelew nie jest dostępny"), {}},
    };
    for (const auto& c : przypadki) {
        TdanePrzelewu d = WzorPrzelewu();
        if (RodzajPodatkowyPliku(c.rodzaj))
            d = WzorPodatku();
        TparamPrzelewu p;
        c.zmien(d, p);
        const TrekordPrzelewu r = BudujRekordPrzelewu(c.rodzaj, p, d, 0, true);
        if (c.blad.isEmpty()) {
            EXPECT_EQ(r.raport, "") << c.opis;
        } else {
            EXPECT_TRUE(r.raport.startsWith(QStringLiteral("XBłędy transmisji przelewu:\r\n") +
                                            d.StrOdbior.ElemSp[1].left(50) + QStringLiteral("\r\n")))
                << c.opis;
            EXPECT_TRUE(r.raport.split(QStringLiteral("\r\n")).contains(c.blad)) << c.opis << " " << r.raport.toStdString();
            EXPECT_EQ(SprawdzPrzelew(c.rodzaj, p, d), r.raport) << c.opis;
        }
        if (!c.fragment.isEmpty()) {
            EXPECT_TRUE(r.linie.join(u'\n').contains(c.fragment)) << c.opis << " " << r.linie.join(u'\n').toStdString();
        }
    }
}

TEST(PlikiBankowe, PodzialAdresuPrzyKodzie)
{
    QString a, b;
    // ELIXIR: the window must start at position 7 or later.
    EXPECT_FALSE(PodzielAdresPrzyKodzie(QStringLiteral("Rynek 00-950 Warszawa"), 7, 6, a, b));
    EXPECT_TRUE(PodzielAdresPrzyKodzie(QStringLiteral("Rynek 1 00-950 Warszawa"), 7, 6, a, b));
    EXPECT_EQ(a, "Rynek 1");
    EXPECT_EQ(b, "00-950 Warszawa");
    EXPECT_TRUE(PodzielAdresPrzyKodzie(QStringLiteral("Ryn 00-950 Warszawa"), 1, 3, a, b));
    EXPECT_EQ(a, "Ryn");
}
