// A new installation's pay-component types: the shipped "Skladnik.XML" is
// what the program's own export writes of the built table, the special and
// benefit components are found, and the types draw up a March 2026 payment
// to the grosz (figures worked by hand beside each).
#include "database/ModulSkladn.h"
#include "database/Zasiew.h"
#include "domain/UslugiPlanszy.h"

#include <QFile>

#include "../domain/PlaceTestowe.h"
#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

namespace {

QByteArray CzytajZasiewSkladnikow(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ZasiewSkladnikow : public FolderProgramuTestowy {
protected:
    std::unique_ptr<TModulBazy> baza;
    TkatalogSkladnikow katalog;
    std::unique_ptr<TModulSkladn> modul;
    ParametryPlacTestu parametry;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        parametry.Ustaw();
        baza = BazaTechnZAdminem(); // the program folder built from nothing
        modul = std::make_unique<TModulSkladn>(nullptr, *BazaTechnTestu(), katalog, FirmaTestu().Uzytkownik());
    }
    void TearDown() override
    {
        modul.reset();
        baza.reset();
        PrzypiszOpisySKspec(TkatalogSkladnikow{}, 0);
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        parametry.Przywroc();
        FolderProgramuTestowy::TearDown();
    }

    const TopisSkladnika& Typ(const char* symbol) const
    {
        int nr = -1;
        EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(katalog, QString::fromLatin1(symbol), nr)) << symbol;
        static const TopisSkladnika pusty;
        return nr >= 0 ? katalog.Opisy[static_cast<size_t>(nr)] : pusty;
    }
    // 5 000,00 of monthly pay in March 2026 on the standard contract, with one component.
    TrekordPlac Wyplata(const char* symbol, double kwota) const
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 5000;
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        if (symbol) {
            TskladnikPlacy s;
            s.SKopis = Typ(symbol);
            s.SKodczyt[1] = kwota;
            r.ZapiszSkladnik(1, s);
        }
        static const TparametryPlac parametryPlac = DomyslneParametryPlac();
        r.WYLICZ_REKORD(UstawFmwAktual, parametryPlac, false);
        return r;
    }
};

TEST_F(ZasiewSkladnikow, ANewInstallationHoldsTheShippedTypesSoundAndWhole)
{
    EXPECT_TRUE(modul->CzytajTypySkladnPlac().isEmpty()); // no duplicates
    ASSERT_TRUE(katalog.Kompletne);
    ASSERT_EQ(katalog.Opisy.size(), 20u);
    for (const TopisSkladnika& t : katalog.Opisy) {
        QString err;
        EXPECT_TRUE(TuslugiPlanszy::DobryOpisSkladnika(t, err)) << t.SKsymbol.toStdString() << err.toStdString();
        EXPECT_FALSE(t.SKlogika[15] || t.SKlogika[16] || t.SKlogika[17] || t.SKlogika[18] || t.SKlogika[19]);
    }
    // The shipped file is the program's own export of what it builds.
    const QString plik = Folder() + QStringLiteral("Skladnik.XML");
    modul->ZapiszSkladnikiDoXML(plik);
    EXPECT_EQ(CzytajZasiewSkladnikow(plik), CzytajZasiewSkladnikow(QString::fromLatin1(PlikTypowSkladnikow)));

    // The calculators find the ten special components by their system symbols.
    PrzypiszOpisySKspec(katalog, 0);
    int specjalnych = 0;
    for (const TcechySKspec& c : aSKspec)
        if (!c.SsOpis.Pusty()) {
            ++specjalnych;
            EXPECT_EQ(c.SsOpis.SKsymbol, c.SmbSys);
        }
    EXPECT_EQ(specjalnych, 10);
    EXPECT_TRUE(aSKspec[ss_GodAbsUspr].SsOpis.Pusty());
    QStringList swiadczenia;
    for (const TopisSkladnika& t : katalog.Swiadczenia)
        if (!t.Pusty())
            swiadczenia << t.SKsymbol + QLatin1Char(' ') + t.KodZusTxt();
    swiadczenia.sort();
    EXPECT_EQ(swiadczenia, (QStringList{"ChZak 331", "ZChor 313", "ZMaci 311", "ZOpie 312", "ZWypa 314"}));
    EXPECT_EQ(Typ("DniCh").SKmetoda, me_DniWyn30);
    EXPECT_TRUE(Typ("Zalic").SKminus);
}

TEST_F(ZasiewSkladnikow, TheSeededTypesDrawUpAMarch2026PaymentToTheGrosz)
{
    modul->CzytajTypySkladnPlac();
    struct Przypadek {
        const char* symbol;
        double kwota;
        double spoleczne, zdrowotne, podatek, netto;
    };
    const Przypadek tabela[] = {
        // 5 000,00: social 13,71 % = 685,50; health 9 % of 4 314,50 = 388,31;
        // tax 12 % of 4 065 - 300 = 187,80 -> 188; net 3 738,19.
        {nullptr, 0, 685.50, 388.31, 188, 3738.19},
        // + 500 bonus: 5 500 x 13,71 % = 754,05; 4 745,95 x 9 % = 427,14;
        // 12 % of 4 496 - 300 = 239,52 -> 240; 5 500 - 754,05 - 427,14 - 240.
        {"Premi", 500, 754.05, 427.14, 240, 4078.81},
        // An advance of 1 000 only lowers the payout.
        {"Zalic", 1000, 685.50, 388.31, 188, 2738.19},
        // 200 in kind: 5 200 x 13,71 % = 712,92; 4 487,08 x 9 % = 403,84;
        // 12 % of 4 237 - 300 = 208,44 -> 208; 5 200 - 712,92 - 403,84 - 208 - 200.
        {"Natur", 200, 712.92, 403.84, 208, 3675.24},
    };
    for (const Przypadek& p : tabela) {
        const TrekordPlac r = Wyplata(p.symbol, p.kwota);
        const char* n = p.symbol ? p.symbol : "P";
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, p.spoleczne) << n;
        EXPECT_DOUBLE_EQ(r.UbezpOsoby, p.spoleczne + p.zdrowotne) << n; // social and health
        EXPECT_DOUBLE_EQ(r.DoUrzedu, p.podatek) << n;
        EXPECT_DOUBLE_EQ(r.DoWyplaty, p.netto) << n;
    }
}
