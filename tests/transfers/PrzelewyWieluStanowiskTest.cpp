// The transfer parameters and the ordering parties on several workstations:
// while this clerk's dialog is open another workstation, on its own
// connection, changes or clears what is stored. OK stores only what this
// clerk changed onto what is stored then; a value changed on both sides
// differently is refused and nothing is stored.
#include "PrzelewyTestowe.h"
#include "../database/FirmaTestowa.h"
#include "../database/InneStanowisko.h"
#include "Modalne.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "framework/core/VirIni.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/PrzelewFirmy.h"
#include "transfers/PrzelewPar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class PrzelewyWieluStanowisk : public FirmaTestowa {
protected:
    TModulBazy* baza = nullptr; // held by the test firm's installation
    QTemporaryDir wyjscie, inneWyjscie; // export folders outside the program's folders

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ZainstalujPrzelewow();
        baza = TechnikaTestu().UstawModulBazy(BazaTechnZAdminem());
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        ZwolnijModulBazy();
        baza = nullptr;
        ZerujHakiPrzelewow();
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FirmaTestowa::TearDown();
    }
    QString Dokument() const { return baza->Dok_WydajTT_Param(TparamIni::PrzelewyIni); }
    static QString Nazwy(const TprzelewFirmy& f)
    {
        QStringList n;
        for (const TstronaPrzelewu& s : f.aFizle)
            n << s.ElemSp[1];
        return n.join(u',');
    }
    static QString Zapisane(Tfirma& firma)
    {
        TprzelewFirmy f;
        f.Czytaj(firma);
        return Nazwy(f);
    }
};

const QString kOdmowa = QStringLiteral("Rekord zmieniony przez innego użytkownika - ");

// The refusal shown since the script was emptied, "" when none.
QString Odmowa()
{
    for (const QString& t : Skrypt().bledy)
        if (t.startsWith(kOdmowa))
            return t;
    return QString();
}

// A dialog the last OK left open fails the case and is cancelled, so that the test goes on.
void Zamknij(QDialog* d)
{
    if (!d->isVisible())
        return;
    ADD_FAILURE() << "the dialog stayed open: " << Odmowa().toStdString();
    d->reject();
}

} // namespace

TEST_F(PrzelewyWieluStanowisk, ParametryScalaneZTymCoZapisanoNaInnymStanowisku)
{
    const QString poczatek = QStringLiteral("[Ustawienia]\r\nWybranyPrzelew=4\r\n"
                                            "[Nadruk_F_112]\r\nFontRachStyl=0\r\nDuzymiLiterami=1\r\nxy_Odcinek=140 100\r\n"
                                            "[ELIXIR_zwykly]\r\nExportFolder=%1\r\nParamSpec1=E\r\nParamSpec2=F\r\n"
                                            "[MultiCash_zwykly]\r\nExportFolder=%1\r\nParamSpec1=M\r\n")
                                 .arg(wyjscie.path());
    const QString elixir = QStringLiteral("ELIXIR_zwykly");
    struct Twartosc {
        QString sekcja, klucz, wartosc;
    };
    struct Tprzypadek {
        const char* opis;
        std::function<void(TvirIni&)> inne;         // the other workstation's save
        std::function<void(TPrzelewParDruk*)> tutaj; // this clerk's changes, before OK
        std::vector<Twartosc> wynik;                  // stored after the last OK
        std::function<void(TPrzelewParDruk*)> poOdmowie = {}; // none: no refusal expected
        QStringList wKomunikacie = {};
    };
    const auto spec2 = [](TPrzelewParDruk* d) { d->EdySpec2->setText(QStringLiteral("G")); };
    const QString folder = wyjscie.path(), innyFolder = inneWyjscie.path();
    const std::vector<Tprzypadek> przypadki{
        {"another clears a parameter (no key), this one changes another",
         [&](TvirIni& i) { i.DeleteKey(elixir, QStringLiteral("ParamSpec1")); }, spec2,
         {{elixir, "ParamSpec1", ""}, {elixir, "ParamSpec2", "G"}, {"Ustawienia", "WybranyPrzelew", "4"}}},
        {"another empties a parameter, this one changes nothing",
         [&](TvirIni& i) { i.WriteString(elixir, QStringLiteral("ParamSpec2"), QString()); }, [](TPrzelewParDruk*) {},
         {{elixir, "ParamSpec1", "E"}, {elixir, "ParamSpec2", ""}}},
        {"another changes the export folder, this one changes another parameter",
         [&](TvirIni& i) { i.WriteString(elixir, QStringLiteral("ExportFolder"), innyFolder); }, spec2,
         {{elixir, "ExportFolder", innyFolder}, {elixir, "ParamSpec2", "G"}}},
        {"another chooses MultiCash, this one changes ELIXIR's parameter",
         [&](TvirIni& i) { i.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("WybranyPrzelew"), QStringLiteral("6")); },
         spec2, {{"Ustawienia", "WybranyPrzelew", "6"}, {elixir, "ParamSpec2", "G"}}},
        {"another clears print in capitals of F-112, this one makes its account font bold",
         [&](TvirIni& i) { i.DeleteKey(QStringLiteral("Nadruk_F_112"), QStringLiteral("DuzymiLiterami")); },
         [](TPrzelewParDruk* d) {
             d->Strony->setCurrentIndex(1);
             d->aTRB[rp_Nadruk_F_112]->click();
             d->Grube[0]->setChecked(true);
         },
         {{"Nadruk_F_112", "DuzymiLiterami", ""}, {"Nadruk_F_112", "FontRachStyl", "1"},
          {"Nadruk_F_112", "xy_Odcinek", "140 100"}, {"Ustawienia", "WybranyPrzelew", "0"}}},
        {"both change one parameter differently: refused, then this clerk's other change stored",
         [&](TvirIni& i) { i.WriteString(elixir, QStringLiteral("ParamSpec1"), QStringLiteral("X")); },
         [](TPrzelewParDruk* d) {
             d->EdySpec1->setText(QStringLiteral("Y"));
             d->EdySpec2->setText(QStringLiteral("G"));
         },
         {{elixir, "ParamSpec1", "X"}, {elixir, "ParamSpec2", "G"}},
         [](TPrzelewParDruk* d) {
             EXPECT_EQ(d->EdySpec1->text(), "X") << "the value stored elsewhere";
             EXPECT_EQ(d->EdySpec2->text(), "G") << "this clerk's other change kept";
         },
         {"ELIXIR 0 – przelew zwykły: parametr specjalny 1   (zapisano: X,  tutaj: Y)", "Nie zapisano żadnej zmiany."}},
        {"both choose another kind: refused, the kind chosen elsewhere shown",
         [&](TvirIni& i) { i.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("WybranyPrzelew"), QStringLiteral("6")); },
         [folder](TPrzelewParDruk* d) {
             d->aTRB[rp_CitDIRzwykly]->click();
             d->EdyFolder->setText(folder);
         },
         {{"Ustawienia", "WybranyPrzelew", "6"}, {"rp_CitiDirect_zwykly", "ExportFolder", ""}},
         [](TPrzelewParDruk* d) {
             EXPECT_TRUE(d->aTRB[rp_MultiCzwykly]->isChecked());
             EXPECT_EQ(d->EdySpec1->text(), "M");
         },
         {"wybrany sposób przelewu   (zapisano: MultiCash – przelew zwykły,  tutaj: CitiDirect – przelew zwykły)"}},
    };
    for (const Tprzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_TRUE(baza->Dok_LadujTT_Param(TparamIni::PrzelewyIni, poczatek));
        Skrypt().Wyczysc();
        WDialogu<TPrzelewParDruk>([&](TPrzelewParDruk* d) {
            TinneStanowisko inne;
            const QString tam = inne.modul->Dok_ZmienTT_Param(TparamIni::PrzelewyIni, [&](const QString& teraz) {
                TvirIni ini(zTekstuIni, teraz);
                p.inne(ini);
                return ini.XtrescIni();
            });
            p.tutaj(d);
            d->BtnOk->click();
            if (p.poOdmowie) {
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(Dokument(), tam) << "nothing stored";
                const QString k = Odmowa();
                for (const QString& t : p.wKomunikacie)
                    EXPECT_TRUE(k.contains(t)) << k.toStdString() << "\n" << t.toStdString();
                p.poOdmowie(d);
                Skrypt().Wyczysc();
                d->BtnOk->click(); // the second OK stores the rest
            }
            Zamknij(d);
        });
        EXPECT_TRUE(PokazParametryPrzelewow(nullptr, baza, SciezkiTestu()));
        EXPECT_EQ(Odmowa(), QString());
        const TvirIni zapisany(zTekstuIni, Dokument());
        for (const Twartosc& w : p.wynik)
            EXPECT_EQ(zapisany.ReadString(w.sekcja, w.klucz, QString()), w.wartosc)
                << w.sekcja.toStdString() << " " << w.klucz.toStdString();
    }
}

TEST_F(PrzelewyWieluStanowisk, ZleceniodawcyScalaniZTymCoZapisanoNaInnymStanowisku)
{
    struct Tprzypadek {
        const char* opis;
        std::function<void(TprzelewFirmy&)> inne; // the other workstation's change
        bool wybor;                                // the chooser, else the editor
        std::function<void(TEdycjaFirmPrzelewu*)> tutaj; // this clerk's changes, then OK
        const char* wynik;                         // the names stored at the end
        std::function<void(TEdycjaFirmPrzelewu*)> poOdmowie = {}; // none: no refusal expected
    };
    const auto nazwa = [](TEdycjaFirmPrzelewu* d, int opis, const char* tekst) {
        d->BtnOpis[static_cast<std::size_t>(opis)]->click();
        d->EdyNazwa->setText(QString::fromUtf8(tekst));
    };
    const std::vector<Tprzypadek> przypadki{
        {"another renames party 1, this one renames party 2",
         [](TprzelewFirmy& f) { f.aFizle[1].ElemSp[1] = QStringLiteral("Inna 1"); }, false,
         [&](TEdycjaFirmPrzelewu* d) { nazwa(d, 2, "Tu 2"); }, "Firma 0,Inna 1,Tu 2,Firma 3,Firma 4"},
        {"another renames party 0, which this dialog shows first, this one renames party 2",
         [](TprzelewFirmy& f) { f.aFizle[0].ElemSp[1] = QStringLiteral("Inna 0"); }, false,
         [&](TEdycjaFirmPrzelewu* d) { nazwa(d, 2, "Tu 2"); }, "Inna 0,Firma 1,Tu 2,Firma 3,Firma 4"},
        {"another clears party 3, this one changes nothing",
         [](TprzelewFirmy& f) { f.aFizle[3].Czysc(); }, false, [](TEdycjaFirmPrzelewu*) {},
         "Firma 0,Firma 1,Firma 2,,Firma 4"},
        {"another renames party 4, this one makes party 3 the default",
         [](TprzelewFirmy& f) { f.aFizle[4].ElemSp[1] = QStringLiteral("Inna 4"); }, true,
         [](TEdycjaFirmPrzelewu* d) { d->BtnOpis[3]->click(); }, "Firma 3,Firma 1,Firma 2,Firma 0,Inna 4"},
        {"both rename party 1: refused, then this one's party 2 stored",
         [](TprzelewFirmy& f) { f.aFizle[1].ElemSp[1] = QStringLiteral("Inna 1"); }, false,
         [&](TEdycjaFirmPrzelewu* d) {
             nazwa(d, 1, "Tu 1");
             nazwa(d, 2, "Tu 2");
         },
         "Firma 0,Inna 1,Tu 2,Firma 3,Firma 4",
         [](TEdycjaFirmPrzelewu* d) {
             EXPECT_EQ(d->FprzFirmy.aFizle[1].ElemSp[1], "Inna 1") << "the party stored elsewhere";
             EXPECT_EQ(d->EdyNazwa->text(), "Tu 2") << "this clerk's other change kept";
         }},
    };
    Tuzytkownik admin;
    admin.Admin = true;
    for (const Tprzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TprzelewFirmy poczatek;
        for (int n = 0; n < 5; ++n)
            poczatek.aFizle[static_cast<std::size_t>(n)].ElemSp[1] = QStringLiteral("Firma %1").arg(n);
        poczatek.Zapisz(FirmaTestu());
        // The copy the transfers window reads when it opens.
        TprzelewFirmy kopia;
        kopia.Czytaj(FirmaTestu());
        Skrypt().Wyczysc();
        if (p.wybor)
            Skrypt().odpowiedzi.push_back(mrTak);
        QString tam;
        WDialogu<TEdycjaFirmPrzelewu>([&](TEdycjaFirmPrzelewu* d) {
            {
                Tfirma inna(&FirmaTestu().Instalacja());
                inna.Otworz(QStringLiteral("Test"));
                inna.UstawUzytkownika(admin);
                TprzelewFirmy f;
                f.Czytaj(inna);
                p.inne(f);
                f.Zapisz(inna);
                tam = Zapisane(inna);
            }
            p.tutaj(d);
            d->BtnOk->click();
            if (p.poOdmowie) {
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(Zapisane(FirmaTestu()), tam) << "nothing stored";
                const QString k = Odmowa();
                EXPECT_TRUE(k.contains(QStringLiteral("Opis 1   (zapisano: Inna 1,  tutaj: Tu 1, N)"))) << k.toStdString();
                p.poOdmowie(d);
                Skrypt().Wyczysc();
                d->BtnOk->click();
            }
            Zamknij(d);
        });
        int indeks = -1;
        EXPECT_TRUE(p.wybor ? WybierzOpisZlecajacego(nullptr, FirmaTestu(), kopia, indeks)
                            : EdytujOpisyZlecajacego(nullptr, FirmaTestu(), kopia));
        EXPECT_EQ(Odmowa(), QString());
        EXPECT_EQ(Zapisane(FirmaTestu()), QString::fromLatin1(p.wynik));
        EXPECT_EQ(Nazwy(kopia), QString::fromLatin1(p.wynik)) << "the window's copy holds what is stored";
    }
}
