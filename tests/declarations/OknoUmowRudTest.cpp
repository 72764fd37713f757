// The RUD grid as the HR board's hook opens it over a test firm: refused
// without the board's filter or the firm's folder, else the filtered
// contractors completed in the grid and exported.
#include "../database/FirmaTestowa.h"
#include "Modalne.h"

#include "database/ModulKadry.h"
#include "declarations/InstalatorDeklaracji.h"
#include "declarations/OknoUmowRud.h"
#include "domain/WartosciFirmy.h"
#include "framework/ui/JustGrid.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/MatkaPlansz.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class TplanszaKadrTestowa : public T_matkaPlansz {
public:
    void PodlaczDane() override {}
};

class OknoUmowRud : public FirmaTestowa {
protected:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QTemporaryDir kat;
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};
    TplanszaKadrTestowa plansza;
    int nowak = 0;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        FirmaTestu().Wartosci().Z_EXPORT_KEDU = kat.path();
        Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(false);
        plansza.exDaneSet = mk.Kadry;
        ZainstalujDeklaracji();
    }
    void TearDown() override
    {
        HakUmowyRud = nullptr;
        HakZgloszeniaZus = nullptr;
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestowa::TearDown();
    }
    void Filtruj()
    {
        mk.Kadry->UstawFiltr(TtekstSQL("IDOSOBY = ") + TtekstSQL::Wartosc(nowak));
        mk.Kadry->UstawFiltrowany(true);
    }
};

} // namespace

TEST_F(OknoUmowRud, RefusedWithoutFilterOrFolder)
{
    ASSERT_TRUE(HakUmowyRud);
    HakUmowyRud(plansza, mk, FirmaTestu().Wartosci());
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie wybrano filtrem osób")))
        << Skrypt().OstatniTekst().toStdString();
    Filtruj();
    FirmaTestu().Wartosci().Z_EXPORT_KEDU = kat.filePath(QStringLiteral("brak"));
    HakUmowyRud(plansza, mk, FirmaTestu().Wartosci());
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Na planszy \"Dane i parametry firmy\"")))
        << Skrypt().OstatniTekst().toStdString();
}

TEST_F(OknoUmowRud, TheFilteredContractorIsCompletedAndExported)
{
    Filtruj();
    bool bylo = false;
    WDialogu<TUmowyRud>([&](TUmowyRud* o) {
        bylo = true;
        TjustGrid* s = o->Siatka;
        ASSERT_EQ(s->RowCount(), 2) << "the filtered person only";
        EXPECT_EQ(s->Cells(0, 1), QStringLiteral("Nowak Anna"));
        s->setCells(1, 1, QStringLiteral("15.03.2024"));
        s->setCells(2, 1, QStringLiteral("14.03.2024"));
        s->setCells(4, 1, QStringLiteral("Projekt"));
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/umowy_rud.png"));
        o->BtnEksport->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wiersz: 1 - błędna relacja dat"));
        EXPECT_TRUE(o->isVisible()) << "a refused row keeps the window open";
        s->setCells(2, 1, QStringLiteral("01.04.2024"));
        o->BtnEksport->click();
        if (o->isVisible())
            o->BtnZamknij->click();
    });
    HakUmowyRud(plansza, mk, FirmaTestu().Wartosci());
    ASSERT_TRUE(bylo);
    const QString plik = QDir(kat.path()).filePath(QStringLiteral("ZgłoszeniaRUD.csv"));
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Wyeksportowano wykonawców do pliku:")));
    EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList wiersze = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(wiersze.size(), 3);
    EXPECT_TRUE(wiersze[1].startsWith(QStringLiteral("1;;;;;Anna;Nowak;"))) << wiersze[1].toStdString();
    EXPECT_TRUE(wiersze[1].endsWith(QStringLiteral(";2024-03-15;2024-04-01;;Projekt"))) << wiersze[1].toStdString();
}
