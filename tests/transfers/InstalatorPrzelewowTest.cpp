// The installer connects the transfer records to the technical database and
// the firm record.
#include "PrzelewyTestowe.h"
#include "../database/FirmaTestowa.h"

#include "database/Firma.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/PrzelewCons.h"

class InstalatorPrzelewow : public FirmaTestowa {
protected:
    void TearDown() override
    {
        ZerujHakiPrzelewow();
        FirmaTestowa::TearDown();
    }
};

TEST_F(InstalatorPrzelewow, ZapisyTrafiajaDoBazITamZostaja)
{
    ZainstalujPrzelewow();
    {
        auto baza = BazaTechnZAdminem();
        TparGrupyPrzel p;
        p[rp_ELIXIRpodatki][pp_ExportFolder] = QStringLiteral("/tmp/banki");
        ZapiszParametryPrzelewow(baza.get(), rp_ELIXIRpodatki, p);
        TprzelewFirmy f;
        f.aFizle[3].ElemSp[6] = QStringLiteral("5261040828");
        f.Zapisz(FirmaTestu());
        ZapiszOstatniPrzelew(FirmaTestu(), 17);
    }
    auto baza = BazaTechnZAdminem();
    int wybrany = 0;
    TparGrupyPrzel p;
    CzytajParametryPrzelewow(baza.get(), wybrany, p);
    EXPECT_EQ(wybrany, rp_ELIXIRpodatki);
    EXPECT_EQ(p[rp_ELIXIRpodatki][pp_ExportFolder], "/tmp/banki");
    TprzelewFirmy f;
    f.Czytaj(FirmaTestu());
    EXPECT_EQ(f.aFizle[3].ElemSp[6], "5261040828");
    EXPECT_EQ(CzytajOstatniPrzelew(FirmaTestu()), 17);
    // No form pictures ship: asked for, not raised.
    EXPECT_FALSE(JestObrazekPrzelewu(baza.get(), roKolor21BMP));
    EXPECT_FALSE(JestObrazekPrzelewu(baza.get(), roKolor22BMP));
}

// Without the technical module its records give their message; a closed
// firm's record refuses the ordering parties and the bookmark alike.
TEST_F(InstalatorPrzelewow, BezModuluTechnIZamknietejFirmyKomunikaty)
{
    ZainstalujPrzelewow();
    int wybrany = 0;
    TparGrupyPrzel p;
    EXPECT_EQ(KomunikatBledu([&] { CzytajParametryPrzelewow(nullptr, wybrany, p); }),
              "XNie opisano dostępu do parametrów technicznych przelewów");
    const QString bezFirmy = QStringLiteral("Moduł danych \"Firma\" utworzono bez połączenia z bazą firmy.");
    Tfirma zamknieta;
    TprzelewFirmy f;
    EXPECT_EQ(KomunikatBledu([&] { f.Czytaj(zamknieta); }), bezFirmy);
    EXPECT_EQ(KomunikatBledu([&] { ZapiszOstatniPrzelew(zamknieta, 5); }), bezFirmy);
    EXPECT_FALSE(JestObrazekPrzelewu(nullptr, roKolor21BMP));
}
