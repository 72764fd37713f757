// The transfer records, the parameter document, the ordering-party
// descriptions and the storage hooks.
#include "PrzelewyTestowe.h"
#include "ZestawTestowy.h"

#include "database/Firma.h"
#include "framework/core/Bledy.h"
#include "transfers/PrzelewCons.h"

#include <QImage>
#include <set>
#include <vector>

namespace {

// The storage hooks over texts in memory, noting the firm each call was for;
// emptied again at the end.
struct HakiWPamieci {
    QStringList dokument, zleceniodawcy;
    int zakladka = 0;
    std::vector<const Tfirma*> firmy;
    HakiWPamieci()
    {
        HakDokumentuPrzelewow = [this](TModulBazy*, bool pisz, QStringList& l) { pisz ? void(dokument = l) : void(l = dokument); };
        HakZleceniodawcowPrzelewu = [this](Tfirma& f, bool pisz, QStringList& l) {
            firmy.push_back(&f);
            pisz ? void(zleceniodawcy = l) : void(l = zleceniodawcy);
        };
        HakZakladkiPrzelewow = [this](Tfirma& f, bool pisz, int& id) {
            firmy.push_back(&f);
            pisz ? void(zakladka = id) : void(id = zakladka);
        };
    }
    ~HakiWPamieci()
    {
        ZerujHakiPrzelewow();
    }
};

} // namespace

TEST(PrzelewCons, ElementyOd1Do19)
{
    TdanePrzelewu d;
    for (int n = 1; n <= 19; ++n)
        PiszElementPrzelewu(d, n, QString::number(n));
    EXPECT_EQ(d.StrOdbior.ElemSp[1], "1");
    EXPECT_EQ(d.StrOdbior.ElemSp[6], "6");
    EXPECT_EQ(d.StrZlecaj.ElemSp[1], "7");
    EXPECT_EQ(d.StrZlecaj.ElemSp[6], "12");
    EXPECT_EQ(d.wlasne[1], "13");
    EXPECT_EQ(d.wlasne[7], "19");
    const TdanePrzelewu przed = d;
    PiszElementPrzelewu(d, 0, "x");
    PiszElementPrzelewu(d, 20, "x");
    EXPECT_EQ(d, przed);
    EXPECT_EQ(CzytajElementPrzelewu(d, 0), "");
    EXPECT_EQ(CzytajElementPrzelewu(d, 20), "");
    EXPECT_EQ(CzytajElementPrzelewu(d, 19), "19");
    d.czysc();
    EXPECT_EQ(CzytajElementPrzelewu(d, 13), "");
}

TEST(PrzelewCons, NazwySekcjiIKluczy)
{
    EXPECT_EQ(SekcjaRodzajuPrzelewu(rp_Skan_2Kolory), "Skan_2KolorBmp");
    EXPECT_EQ(SekcjaRodzajuPrzelewu(rp_ELIXIRpodatki), "ELIXIR_Podatki");
    EXPECT_EQ(SekcjaRodzajuPrzelewu(rp_MinB24zwykly), "rp_Minibank24_zwykly");
    EXPECT_EQ(SekcjaRodzajuPrzelewu(rp_CitDIRpodatki), "rp_CitiDirect_podatki");
    EXPECT_EQ(KluczParametruPrzelewu(pp_FontRachBold), "FontRachStyl");
    EXPECT_EQ(KluczParametruPrzelewu(pp_FontKwotyBold), "FontKwotyStyl");
    EXPECT_EQ(KluczParametruPrzelewu(pp_FontInneBold), "FontInneStyl");
    EXPECT_EQ(KluczParametruPrzelewu(pp_xy_USdecyz), "xy_USdecyz");
    EXPECT_TRUE(RodzajPodatkowyPliku(rp_MiniB4podatki));
    EXPECT_FALSE(RodzajPodatkowyPliku(rp_Nadruk_F_131));
}

TEST(PrzelewCons, DokumentBezSekcjiIWybranyPozaZakresem)
{
    HakiWPamieci haki;
    int wybrany = -1;
    TparGrupyPrzel p;
    p[3][5] = "śmieć";
    CzytajParametryPrzelewow(nullptr, wybrany, p);
    EXPECT_EQ(wybrany, 0);
    for (const auto& r : p)
        for (const auto& w : r)
            EXPECT_EQ(w, "");
    const struct {
        const char* wartosc;
        int oczekiwany;
    } przypadki[] = {{"20", 13}, {"-3", 0}, {"6", 6}};
    for (const auto& c : przypadki) {
        haki.dokument = QStringList{"[Ustawienia]", QStringLiteral("WybranyPrzelew=") + c.wartosc,
                                    "[ELIXIR_zwykly]", "ExportFolder=  /tmp/x  "};
        CzytajParametryPrzelewow(nullptr, wybrany, p);
        EXPECT_EQ(wybrany, c.oczekiwany) << c.wartosc;
        EXPECT_EQ(p[rp_ELIXIRzwykly][pp_ExportFolder], "/tmp/x");
    }
}

TEST(PrzelewCons, ZapisTylkoWybranegoRodzajuWMiejscu)
{
    HakiWPamieci haki;
    const QStringList poczatek{"[Nadruk_F_112]", "xy_OdbNazwa=12,5 30", "FontInneNazwa=Arial",
                               "[MultiCash_zwykly]", "ExportFolder=/stary", "xy_Odcinek=1 2"};
    haki.dokument = poczatek;
    TparGrupyPrzel p;
    for (int r = 0; r < IleRodzajowPrzelewu(); ++r)
        for (int k = 0; k < IleParametrowPrzelewu; ++k)
            p[r][k] = QStringLiteral("v%1_%2").arg(r).arg(k);
    ZapiszParametryPrzelewow(nullptr, rp_Nadruk_F_112, p);
    const QString tekst = haki.dokument.join(u'\n');
    // Positions and the other kinds stay byte for byte; no export key, no marker.
    EXPECT_TRUE(haki.dokument.contains("xy_OdbNazwa=12,5 30"));
    EXPECT_TRUE(haki.dokument.contains("ExportFolder=/stary"));
    EXPECT_TRUE(haki.dokument.contains("xy_Odcinek=1 2"));
    EXPECT_TRUE(haki.dokument.contains("FontInneNazwa=v0_7"));
    EXPECT_TRUE(haki.dokument.contains("xy_Margines=v0_12"));
    EXPECT_TRUE(haki.dokument.contains("WybranyPrzelew=0"));
    for (const char* zakazany : {"ExpDuzeLitery", "StartExport", "PlikExtend", "StartDruk", "StopDruk", "v0_25", "v1_", "v4_"})
        EXPECT_FALSE(tekst.contains(QString::fromLatin1(zakazany))) << zakazany;

    ZapiszParametryPrzelewow(nullptr, rp_MultiCzwykly, p);
    EXPECT_TRUE(haki.dokument.contains("ExportFolder=v6_17"));
    EXPECT_TRUE(haki.dokument.contains("ParamSpec2=v6_23"));
    EXPECT_TRUE(haki.dokument.contains("xy_Odcinek=1 2"));
    EXPECT_FALSE(haki.dokument.join(u'\n').contains("StopExport"));
    int wybrany = 0;
    TparGrupyPrzel w;
    CzytajParametryPrzelewow(nullptr, wybrany, w);
    EXPECT_EQ(wybrany, rp_MultiCzwykly);
    EXPECT_EQ(w[rp_Nadruk_F_112][pp_xy_OdbNazwa], "12,5 30");
    EXPECT_EQ(w[rp_MultiCzwykly][pp_StaryFormat], "v6_21");
}

TEST(PrzelewCons, WariantyZleceniodawcy)
{
    HakiWPamieci haki;
    haki.zleceniodawcy = QStringList{"[Zleceniodawcy]", "Zlec0=Firma;ul. Długa 5;60102010260000042270201111;;N;5261040828;",
                                     "Zlec2=Druga;Adres;123"};
    Tfirma firma;
    TprzelewFirmy f;
    f.aFizle[4].ElemSp[1] = "stare";
    f.Czytaj(firma);
    EXPECT_EQ(f.aFizle[0].ElemSp[1], "Firma");
    EXPECT_EQ(f.aFizle[0].ElemSp[4], "");
    EXPECT_EQ(f.aFizle[0].ElemSp[5], "N");
    EXPECT_EQ(f.aFizle[0].ElemSp[6], "5261040828");
    EXPECT_EQ(f.aFizle[2].ElemSp[3], "123");
    EXPECT_EQ(f.aFizle[2].ElemSp[4], "");
    EXPECT_EQ(f.aFizle[4].ElemSp[1], "");
    f.aFizle[1].ElemSp[2] = "Nowy adres";
    f.Zapisz(firma);
    EXPECT_TRUE(haki.zleceniodawcy.contains("Zlec1=;Nowy adres;;;;;"));
    TprzelewFirmy g;
    g.Czytaj(firma);
    for (std::size_t v = 0; v < 5; ++v)
        EXPECT_EQ(g.aFizle[v], f.aFizle[v]) << v;

    ZapiszOstatniPrzelew(firma, 42);
    EXPECT_EQ(CzytajOstatniPrzelew(firma), 42);
    // Every call went to the firm it was made for.
    EXPECT_EQ(std::set<const Tfirma*>(haki.firmy.begin(), haki.firmy.end()), std::set<const Tfirma*>{&firma});
}

TEST(PrzelewCons, PusteHakiDajaKomunikaty)
{
    int wybrany = 0;
    TparGrupyPrzel p;
    EXPECT_EQ(KomunikatBledu([&] { CzytajParametryPrzelewow(nullptr, wybrany, p); }),
              "XNie opisano dostępu do parametrów technicznych przelewów");
    EXPECT_EQ(KomunikatBledu([&] { ZapiszParametryPrzelewow(nullptr, 0, p); }),
              "XNie opisano dostępu do parametrów technicznych przelewów");
    Tfirma firma;
    TprzelewFirmy f;
    EXPECT_EQ(KomunikatBledu([&] { f.Czytaj(firma); }), "Brak opisu parametrów przelewów użytkownika");
    QImage obraz;
    EXPECT_EQ(KomunikatBledu([&] { ObrazekPrzelewu(nullptr, roKolor21BMP, obraz); }),
              "XNie opisano dostępu do obrazków przelewów");
    ZapiszOstatniPrzelew(firma, 7);
    EXPECT_EQ(CzytajOstatniPrzelew(firma), 0);
}
