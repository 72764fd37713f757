// The installer connects the transfer records to the technical database and
// the firm record.
#include "../database/FirmaTestowa.h"

#include "database/ModulFirma.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/PrzelewCons.h"

class InstalatorPrzelewow : public FirmaTestowa {
protected:
    void TearDown() override
    {
        HakDokumentuPrzelewow = nullptr;
        HakZleceniodawcowPrzelewu = nullptr;
        HakZakladkiPrzelewow = nullptr;
        HakObrazkowPrzelewu = nullptr;
        HakJestObrazkaPrzelewu = nullptr;
        FirmaTestowa::TearDown();
    }
};

TEST_F(InstalatorPrzelewow, ZapisyTrafiajaDoBazITamZostaja)
{
    ZainstalujPrzelewow();
    {
        auto baza = BazaTechnZAdminem();
        TModulFirma firma(nullptr, FirmaTestu().Baza(), &FirmaTestu().Uzytkownik());
        TparGrupyPrzel p;
        p[rp_ELIXIRpodatki][pp_ExportFolder] = QStringLiteral("/tmp/banki");
        ZapiszParametryPrzelewow(rp_ELIXIRpodatki, p);
        TprzelewFirmy f;
        f.aFizle[3].ElemSp[6] = QStringLiteral("5261040828");
        f.Zapisz();
        ZapiszOstatniPrzelew(17);
    }
    auto baza = BazaTechnZAdminem();
    TModulFirma firma(nullptr, FirmaTestu().Baza(), &FirmaTestu().Uzytkownik());
    int wybrany = 0;
    TparGrupyPrzel p;
    CzytajParametryPrzelewow(wybrany, p);
    EXPECT_EQ(wybrany, rp_ELIXIRpodatki);
    EXPECT_EQ(p[rp_ELIXIRpodatki][pp_ExportFolder], "/tmp/banki");
    TprzelewFirmy f;
    f.Czytaj();
    EXPECT_EQ(f.aFizle[3].ElemSp[6], "5261040828");
    EXPECT_EQ(CzytajOstatniPrzelew(), 17);
    // No form pictures ship: asked for, not raised.
    EXPECT_FALSE(JestObrazekPrzelewu(roKolor21BMP));
    EXPECT_FALSE(JestObrazekPrzelewu(roKolor22BMP));
}

TEST_F(InstalatorPrzelewow, BezModulowKomunikatyIZakladkaZero)
{
    ZainstalujPrzelewow();
    ASSERT_EQ(ModulBazy, nullptr);
    ASSERT_EQ(ModulFirma, nullptr);
    int wybrany = 0;
    TparGrupyPrzel p;
    EXPECT_EQ(KomunikatBledu([&] { CzytajParametryPrzelewow(wybrany, p); }),
              "XNie opisano dostępu do parametrów technicznych przelewów");
    TprzelewFirmy f;
    EXPECT_EQ(KomunikatBledu([&] { f.Czytaj(); }), "Brak opisu parametrów przelewów użytkownika");
    ZapiszOstatniPrzelew(5);
    EXPECT_EQ(CzytajOstatniPrzelew(), 0);
    EXPECT_FALSE(JestObrazekPrzelewu(roKolor21BMP));
}
