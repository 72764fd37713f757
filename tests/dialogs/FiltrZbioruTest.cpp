// The dataset filter over an in-memory table: chains of AND/OR read left to
// right, inversion, the Polish text order, the checks of a condition with
// their messages, the text form and loading a saved filter all or nothing.
#include "ZestawTestowy.h"

#include "database/dostep/TabelaPamieci.h"
#include "dialogs/FiltrZbioru.h"
#include "framework/core/Daty.h"

#include <memory>

namespace {

// Fixture for every filter test: a table named Osoby with seven fields and five rows, opened in
// SetUp, plus a pointer to the NAZWISKO field so the visible surnames can be read back after
// filtering.
class FiltrZbioru : public ::testing::Test {
protected:
    TabelaPamieci t;
    Pole* nazwisko = nullptr;

    void SetUp() override
    {
        t.UstawNazwe(QStringLiteral("Osoby"));
        // The field gets the label "Nazwisko". The saved text form later shows it as the
        // condition's second entry, while MIASTO, which has no label, repeats its name there.
        nazwisko = t.DodajPole(QStringLiteral("NAZWISKO"), TtypPola::String);
        nazwisko->Rozmiar = 30;
        nazwisko->UstawEtykiete(QStringLiteral("Nazwisko"));
        t.DodajPole(QStringLiteral("KWOTA"), TtypPola::Float);
        t.DodajPole(QStringLiteral("ILE"), TtypPola::Integer);
        t.DodajPole(QStringLiteral("DATA"), TtypPola::Date);
        // ZNAK is the one-character field with Tag 1. The checks below refuse "2" on it with
        // KomunikatPolaZaznaczanego and turn "tak" into "1".
        Pole* znak = t.DodajPole(QStringLiteral("ZNAK"), TtypPola::String);
        znak->Rozmiar = 1;
        znak->Tag = 1;
        t.DodajPole(QStringLiteral("MIASTO"), TtypPola::String)->Rozmiar = 20;
        t.DodajPole(QStringLiteral("NOTA"), TtypPola::Memo);
        // Each row passes seven values in the order the fields were added: NAZWISKO, KWOTA, ILE,
        // DATA, ZNAK, MIASTO, NOTA. An empty date string is given for lukas and Zenon, and an
        // empty city for Marek and Adam, so empty values can be tested.
        auto wiersz = [&](const char* n, double kwota, int ile, const char* data, const char* z, const char* miasto) {
            t.DodajWierszDanych({QString::fromUtf8(n), kwota, ile, StrNaDat(QString::fromLatin1(data)),
                                 QString::fromLatin1(z), QString::fromUtf8(miasto), QString()});
        };
        wiersz("Łukasz", 1234.56, 5, "01.02.2025", "1", "Łódź");
        wiersz("Marek", 100, 10, "15.03.2025", "0", "");
        wiersz("lukas", 50, 5, "", "1", "Kraków");
        wiersz("Adam", 0, 5, "10.01.2025", "0", "");
        wiersz("Zenon", 2000, 0, "", "0", "Gdańsk");
        // The table is opened only after all fields and rows are in place.
        t.Otworz();
    }

    // Walks the table from the first row to Eof and collects the surname of each row it reaches.
    // Once filtering is on, only rows that pass the filter are listed. This moves the table's
    // cursor.
    QStringList Widoczne()
    {
        QStringList w;
        for (t.Pierwszy(); !t.Eof(); t.Nastepny())
            w << nazwisko->Tekst();
        return w;
    }
    // Builds one condition from a link flag, field name, operator and value. The remaining
    // arguments of Laduj are left as empty strings.
    static TwarunekFiltra W(bool lub, const char* pole, TfiltrOper op, const QString& wart)
    {
        TwarunekFiltra w;
        w.Laduj(lub, QString::fromLatin1(pole), QString(), op, wart, QString());
        return w;
    }
};

TEST_F(FiltrZbioru, LancuchyCzytaneOdLewejZInwersjaNaKoncu)
{
    struct Przypadek {
        std::vector<TwarunekFiltra> warunki;
        bool inwersja;
        QStringList oczekiwane;
    };
    // Tracing the first case left to right: ILE=5 gives Łukasz, lukas and Adam; OR KWOTA>1000 adds
    // Zenon; AND ZNAK="T" keeps only the rows whose ZNAK is "1", which are Łukasz and lukas.
    const Przypadek przypadki[] = {
        // (A OR B) AND C, not A OR (B AND C): Adam has A without C.
        {{W(false, "ILE", fo_Rowne, "5"), W(true, "KWOTA", fo_Wieksze, "1000"), W(false, "ZNAK", fo_Rowne, "T")},
         false,
         {"Łukasz", "lukas"}},
        // Case-blind equality in the Polish order.
        {{W(false, "NAZWISKO", fo_Rowne, "łukasz")}, false, {"Łukasz"}},
        // "Łukasz" sorts between L and M, not after Z.
        {{W(false, "NAZWISKO", fo_Mniejsze, "M")}, false, {"Łukasz", "lukas", "Adam"}},
        {{W(false, "NAZWISKO", fo_Mniejsze, "M")}, true, {"Marek", "Zenon"}},
        {{W(false, "NAZWISKO", fo_Wieksze, "Lz")}, false, {"Łukasz", "Marek", "Zenon"}},
        // An empty value with "jest równe" selects the empty texts.
        {{W(false, "MIASTO", fo_Rowne, "")}, false, {"Marek", "Adam"}},
        {{W(false, "MIASTO", fo_ZaczynaSie, "ŁÓ")}, false, {"Łukasz"}},
        {{W(false, "MIASTO", fo_NieZawiera, "ń")}, false, {"Łukasz", "Marek", "lukas", "Adam"}},
        {{W(false, "DATA", fo_Mniejsze, "01.03.2025"), W(false, "DATA", fo_Nierowne, "")}, false, {"Łukasz", "Adam"}},
        {{W(false, "KWOTA", fo_Rowne, "1.234,56"), W(true, "NAZWISKO", fo_Rowne, "ZENON")}, false, {"Łukasz", "Zenon"}},
    };
    // Each case builds a fresh filter with room for 8 conditions. Position 99 lies past the end,
    // so each condition is appended in order.
    for (const Przypadek& p : przypadki) {
        TfiltrZdarz f(&t, 8);
        for (const TwarunekFiltra& w : p.warunki)
            f.DodajWarunekNumer(w, 99);
        f.UstawInwersje(p.inwersja);
        f.ZalaczFiltrowanie();
        EXPECT_TRUE(f.JestAktywny());
        // Streams the first condition's field name so a failing case can be identified.
        EXPECT_EQ(Widoczne(), p.oczekiwane) << p.warunki.front().NazPola.toStdString();
    }
    // Destroying the filter switches the dataset's filtering off.
    EXPECT_EQ(Widoczne().size(), 5);
}

TEST_F(FiltrZbioru, UsuniecieWarunkuIFlagiLacznikow)
{
    TfiltrZdarz f(&t, 8);
    // The condition goes in first with its OR flag set, yet the flag reads false afterwards. The
    // first condition's link is dropped.
    f.DodajWarunekNumer(W(true, "ILE", fo_Rowne, "10"), 0);
    EXPECT_FALSE(f.Warunki(0).OperLUB);
    // Position 5 lies past the single existing condition, so this one lands second. Its OR link
    // makes SameLUB true.
    f.DodajWarunekNumer(W(true, "NAZWISKO", fo_Rowne, "ADAM"), 5);
    EXPECT_TRUE(f.SameLUB());
    EXPECT_FALSE(f.SameAND());
    f.ZalaczFiltrowanie();
    EXPECT_EQ(Widoczne(), (QStringList{"Marek", "Adam"}));
    // A, OR B; without A the filter tests B alone.
    f.KasujWarunekNumer(0);
    // Index 7 does not exist, so this deletion leaves the count at 1.
    f.KasujWarunekNumer(7);
    // Filtering is applied again after the deletions, before the rows are read anew.
    f.ZalaczFiltrowanie();
    EXPECT_EQ(Widoczne(), QStringList{"Adam"});
    EXPECT_EQ(f.IleWarun(), 1);
    // Asking for an index past the count yields a condition with an empty field name rather than
    // failing.
    EXPECT_TRUE(f.Warunki(3).NazPola.isEmpty());
}

TEST_F(FiltrZbioru, SprawdzenieWarunkuZKomunikatami)
{
    TfiltrZdarz f(&t, 8);
    struct Przypadek {
        TwarunekFiltra w;
        QString komunikat;
    };
    // Every message returned by BladWarunku starts with "X". The text shown through the script,
    // checked further down, starts at "Filtr".
    const Przypadek przypadki[] = {
        {W(false, "PESEL", fo_Rowne, "1"), QStringLiteral("XFiltr  -  Nieznane pole  \"PESEL\" !")},
        {W(false, "NAZWISKO", fo_Mniejsze, ""), KomunikatyFiltraZbioru.pustaTresc},
        {W(false, "KWOTA", fo_Zawiera, "1"), QStringLiteral("XFiltr  -  Ten typ warunku dozwolony tylko dla pól tekstowych !")},
        {W(false, "ZNAK", fo_Rowne, "2"), KomunikatPolaZaznaczanego},
        // A pasted machine number must not read as 123 456.
        {W(false, "KWOTA", fo_Rowne, "1234.56"), QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą !")},
        {W(false, "ILE", fo_Rowne, "5,5"), QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą całkowitą !")},
        {W(false, "DATA", fo_Rowne, "31.02.2025"), QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną datą !")},
        {W(false, "NOTA", fo_Rowne, "x"), QStringLiteral("XFiltr  -  Nie można zadać warunku dla pola tego typu !")},
    };
    // The loop copies each case because the array is const while BladWarunku may rewrite the
    // condition it checks, as the checks below show.
    for (Przypadek p : przypadki)
        EXPECT_EQ(f.BladWarunku(p.w), p.komunikat) << p.w.NazPola.toStdString();

    // Good values, normalised: the check mark to "1"/"0", the float by the Polish form.
    TwarunekFiltra w = W(false, "ZNAK", fo_Rowne, "tak");
    // On success BladWarunku returns an empty string and normalises the condition in place: "tak"
    // on the check field becomes "1" in both Wartosc and RobTxt.
    EXPECT_TRUE(f.BladWarunku(w).isEmpty());
    EXPECT_EQ(w.Wartosc, "1");
    EXPECT_EQ(w.RobTxt, "1");
    // A blank value on the check field normalises to "0".
    w = W(false, "ZNAK", fo_Nierowne, "  ");
    EXPECT_TRUE(f.BladWarunku(w).isEmpty());
    EXPECT_EQ(w.Wartosc, "0");
    w = W(false, "KWOTA", fo_Rowne, "1.234,56");
    EXPECT_TRUE(f.BladWarunku(w).isEmpty());
    EXPECT_DOUBLE_EQ(w.RobFlo, 1234.56);
    // KWOTA has no label, so the condition's title is the field name itself.
    EXPECT_EQ(w.TytPola, "KWOTA");

    // Through the adding operation: the message is shown, nothing is added.
    Skrypt().Wyczysc();
    // When adding fails, DodajWarunekNumer throws EPrzerwanie after showing the message without
    // its leading "X", and the count stays 0.
    EXPECT_THROW(f.DodajWarunekNumer(W(false, "KWOTA", fo_Zawiera, "1"), 0), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Filtr  -  Ten typ warunku dozwolony tylko dla pól tekstowych !");
    EXPECT_EQ(f.IleWarun(), 0);
    // Eight appends fill the capacity given to the constructor. The ninth throws with its own
    // message and leaves the count at 8.
    for (int i = 0; i < 8; ++i)
        f.DodajWarunekNumer(W(true, "ILE", fo_Rowne, QString::number(i)), 99);
    EXPECT_THROW(f.DodajWarunekNumer(W(true, "ILE", fo_Rowne, "9"), 99), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Nie można wprowadzić więcej warunków do filtra !");
    EXPECT_EQ(f.IleWarun(), 8);

    // A filter built without a dataset throws from its constructor.
    EXPECT_THROW({ TfiltrZdarz bez(nullptr, 8); }, EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Brak zbioru danych do filtrowania !");
}

TEST_F(FiltrZbioru, TekstowaPostacIZapisaneFiltry)
{
    TfiltrZdarz f(&t, 8);
    f.UstawNazFiltra(QStringLiteral("Mój"));
    f.DodajWarunekNumer(W(false, "NAZWISKO", fo_ZaczynaSie, "łu"), 99);
    f.DodajWarunekNumer(W(true, "MIASTO", fo_Rowne, ""), 99);
    const TzapisFiltra z = f.WydajPelnyFiltr();
    // Two conditions of six fields each give twelve fields joined by CR, hence 11 CRs. The final
    // field is the empty MIASTO value. No LF appears anywhere.
    EXPECT_EQ(z.Pole_Warunki.count(QChar(13)), 11);
    EXPECT_FALSE(z.Pole_Warunki.contains(QChar(10)));
    // Per condition the fields are: field name, label or name, an empty entry, link flag (0 then
    // 1), operator code (4 for fo_ZaczynaSie, 0 for fo_Rowne) and value. "łu" is stored as "ŁU".
    EXPECT_EQ(z.Pole_Warunki, QStringLiteral("NAZWISKO\rNazwisko\r\r0\r4\rŁU\rMIASTO\rMIASTO\r\r1\r0\r"));

    TfiltrZdarz g(&t, 8);
    g.LadujPelnyFiltr(z);
    EXPECT_EQ(g.WydajPelnyFiltr().Pole_Warunki, z.Pole_Warunki);
    EXPECT_EQ(g.NazFiltra(), "Mój");
    g.ZalaczFiltrowanie();
    // Traced: Łukasz starts with "Łu". Marek and Adam have an empty city. lukas starts with a
    // plain "lu", which the Polish order keeps apart from "łu". Zenon matches neither condition.
    EXPECT_EQ(Widoczne(), (QStringList{"Łukasz", "Marek", "Adam"}));

    // Ten saved conditions load as eight.
    QStringList dziesiec;
    // Each saved condition is ILE fo_Rowne i with the OR flag set, for i from 0 to 9.
    for (int i = 0; i < 10; ++i)
        dziesiec << QStringLiteral("ILE\r\r\r1\r0\r%1").arg(i);
    g.LadujPelnyFiltr({QStringLiteral("10"), false, dziesiec.join(QChar(13))});
    EXPECT_EQ(g.IleWarun(), 8);
    // Only the first eight are kept, so the last one loaded holds the value 7.
    EXPECT_EQ(g.Warunki(7).RobInt, 7);

    // A saved filter whose third condition no longer fits leaves the old one in force.
    g.LadujPelnyFiltr(z);
    Skrypt().Wyczysc();
    // The first two conditions are valid. The third names the unknown field PESEL, so loading
    // stops there.
    const QString zly = QStringLiteral("ILE\r\r\r0\r0\r5\rKWOTA\r\r\r0\r3\r0\rPESEL\r\r\r0\r0\r1");
    EXPECT_THROW(g.LadujPelnyFiltr({QStringLiteral("Zły"), true, zly}), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Filtr  -  Nieznane pole  \"PESEL\" !");
    // The failed load changes nothing. The previous two conditions, name and inversion stay, and
    // the same three rows show as before.
    EXPECT_EQ(g.IleWarun(), 2);
    EXPECT_EQ(g.NazFiltra(), "Mój");
    EXPECT_FALSE(g.Inwersja());
    g.ZalaczFiltrowanie();
    EXPECT_EQ(Widoczne(), (QStringList{"Łukasz", "Marek", "Adam"}));
}

} // namespace
