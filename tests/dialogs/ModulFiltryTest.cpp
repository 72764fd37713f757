// Saved filters in the technical database: the text in three pieces with
// their filler, the limits and forbidden character, titles unique within a
// topic in the Polish case-blind order, topics kept apart.
#include "../database/PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include "database/PlikiProgramu.h"
#include "dialogs/ModulFiltry.h"

namespace {

class ModulFiltry : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Skrypt().Wyczysc();
    }
    static int Wierszy()
    {
        return BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_FILTRY")).toInt();
    }
    static TzapisFiltra Z(const QString& tytul, const QString& tekst, bool inwersja = false)
    {
        return TzapisFiltra{tytul, inwersja, tekst};
    }
};

TEST_F(ModulFiltry, TekstWTrzechCzesciachIGraniceDlugosci)
{
    TModFiltry m(nullptr, *BazaTechnTestu(), 100);
    QString tekst;
    for (int i = 0; i < 750; ++i)
        tekst += QChar(u'a' + i % 26);
    tekst[0] = u'Ż';
    m.LadujGoFiltr(Z(QStringLiteral("Długi"), tekst, true));
    ASSERT_TRUE(m.SpisFiltrow());
    for (int i = 0; i < 3; ++i) {
        const QString czesc = m.FiltryWARUNKI[i]->Tekst();
        EXPECT_EQ(czesc.size(), 251);
        EXPECT_EQ(czesc, tekst.mid(i * 250, 250) + QChar(0xA4));
    }
    const TzapisFiltra w = m.WydajGoFiltr();
    EXPECT_EQ(w.Pole_Warunki, tekst);
    EXPECT_EQ(w.Pole_NazFiltra, "Długi");
    EXPECT_TRUE(w.Pole_Inwersja);
    EXPECT_EQ(m.FostatnID, m.FiltryIDFILTRY->Calkowita());

    // A short text: the other pieces hold only their filler, reading drops it.
    m.LadujGoFiltr(Z(QStringLiteral("Krótki"), QStringLiteral("A\rB")));
    m.SpisFiltrow();
    ASSERT_TRUE(m.Filtry->Lokalizuj(QStringLiteral("NAZFILTRA"), QStringLiteral("Krótki")));
    EXPECT_EQ(m.FiltryWARUNKI[2]->Tekst(), QString(QChar(0xA4)));
    EXPECT_EQ(m.WydajGoFiltr().Pole_Warunki, "A\rB");
    EXPECT_FALSE(m.WydajGoFiltr().Pole_Inwersja);

    const struct {
        QString tekst;
        const char* komunikat;
    } zle[] = {
        {tekst + QLatin1Char('x'), "Nie można zapisać tak długiego filtra.|Dopuszczalna długość to 750 znaków.||"
                                  "Skróć komentarze lub wyrażenia filtra"},
        // The length is checked first: a 751-character text with the filler.
        {tekst + QChar(0xA4), "Nie można zapisać tak długiego filtra."},
        {QStringLiteral("A¤B"), "Nie można zapisać filtra. Filtr zawiera|zabroniony znak  \"¤\"  Usuń go z filtra !"},
        {QStringLiteral("   "), "Nie można zapisać pustego filtra"},
    };
    for (const auto& z : zle) {
        Skrypt().Wyczysc();
        EXPECT_THROW(m.LadujGoFiltr(Z(QStringLiteral("Inny"), z.tekst)), EPrzerwanie);
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(ZamienKreskiNaEnter(QString::fromUtf8(z.komunikat)))) << Skrypt().OstatniTekst().toStdString();
        EXPECT_EQ(Wierszy(), 2);
    }
}

TEST_F(ModulFiltry, TytulyWTemacieBezWielkosciLiterITematyOsobno)
{
    TModFiltry m(nullptr, *BazaTechnTestu(), 100);
    m.LadujGoFiltr(Z(QStringLiteral("Łódź"), QStringLiteral("A")));
    m.LadujGoFiltr(Z(QStringLiteral("Inny"), QStringLiteral("B")));
    ASSERT_EQ(Wierszy(), 2);
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Another row of the topic with that title, Polish letters in other case:
    // asked first; Cancel ends silently with the table as it was.
    Skrypt().odpowiedzi = {mrAnuluj};
    EXPECT_THROW(m.LadujGoFiltr(Z(QStringLiteral("ŁÓDŹ"), QStringLiteral("C"))), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter("Istnieje już filtr o nazwie:|ŁÓDŹ||Czy zastąpić istniejący filtr ?"));
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT WARUNKI1 FROM TBL_FILTRY WHERE NAZFILTRA = 'Łódź'")),
              QStringLiteral("A¤"));
    // OK replaces that row.
    Skrypt().Wyczysc();
    m.LadujGoFiltr(Z(QStringLiteral("ŁÓDŹ"), QStringLiteral("C")));
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Wierszy(), 2);
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT WARUNKI1 FROM TBL_FILTRY WHERE NAZFILTRA = 'ŁÓDŹ'")),
              QStringLiteral("C¤"));

    // The row just read is replaced without a question under its own title.
    m.SpisFiltrow();
    ASSERT_TRUE(m.Filtry->Lokalizuj(QStringLiteral("NAZFILTRA"), QStringLiteral("inny"), loBezWielkosci));
    m.WydajGoFiltr();
    Skrypt().Wyczysc();
    m.LadujGoFiltr(Z(QStringLiteral("INNY"), QStringLiteral("D")));
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(Wierszy(), 2);

    // Another topic sees none of them and stores its own under the same title.
    TModFiltry kontakty(nullptr, *BazaTechnTestu(), 200);
    EXPECT_FALSE(kontakty.SpisFiltrow());
    EXPECT_EQ(Skrypt().OstatniTekst(), "Brak gotowych filtrów - możesz je utworzyć");
    Skrypt().Wyczysc();
    kontakty.LadujGoFiltr(Z(QStringLiteral("Łódź"), QStringLiteral("E")));
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(Wierszy(), 3);
    ASSERT_TRUE(m.SpisFiltrow());
    EXPECT_EQ(m.Filtry->LiczbaRekordow(), 2);
    // A row of another topic is refused.
    kontakty.SpisFiltrow();
    kontakty.FnrTematu = 100;
    EXPECT_THROW(kontakty.WydajGoFiltr(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Nie można zastosować tego filtra.");

    m.KasujGoFiltr();
    EXPECT_EQ(Wierszy(), 2);
}

} // namespace
