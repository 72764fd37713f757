// The registration export window as the HR board's hook opens it over a test
// firm: the persons of HR, the ZWUA termination grid, the written file.
#include "FirmaKedu.h"
#include "KeduWspolne.h"
#include "Modalne.h"
#include "WalidacjaKedu.h"

#include "database/ModulKadry.h"
#include "declarations/InstalatorDeklaracji.h"
#include "declarations/OknoZgloszenZus.h"
#include "declarations/ZusRaporty.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/Ustawienia.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class OknoZgloszenZus : public FirmaKedu {
protected:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QString zapisDzis = FirmaTestu().Instalacja().DataDokumentow();
    TustawieniaProgramu zapisUstawien = FirmaTestu().Instalacja().Ustawienia();
    QTemporaryDir kat;
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};

    void SetUp() override
    {
        FirmaKedu::SetUp();
        UstawFirmeKedu();
        FirmaTestu().Wartosci().Z_EXPORT_KEDU = kat.path();
        ZapomnijStanUstawien();
        FirmaTestu().Instalacja().Ustawienia().NumerSesjiDoZus = 4;
        FirmaTestu().Instalacja().Ustawienia().NumerDokZUSZSWA = 0;
        Ubezpieczony(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"));
        Ubezpieczony(QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("85031201233"));
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(false);
        ZainstalujDeklaracji();
    }
    void TearDown() override
    {
        HakZgloszeniaZus = nullptr;
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestu().Instalacja().UstawDateDokumentow(zapisDzis);
        FirmaTestu().Instalacja().Ustawienia() = zapisUstawien;
        ZapomnijStanUstawien();
        FirmaKedu::TearDown();
    }
    static void Obraz(QWidget* w, const QString& nazwa)
    {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa);
    }
    static QPushButton* Przycisk(QWidget* w, const QString& tekst)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == tekst)
                return b;
        return nullptr;
    }
};

} // namespace

TEST_F(OknoZgloszenZus, TheHookOpensTheWindowAndZwuaAsksTheTerminationDataPerPerson)
{
    ASSERT_TRUE(HakZgloszeniaZus);
    bool bylo = false;
    int siatki = 0;
    QString tytulSiatki;
    WDialogu<TzusZglosz>([&](TzusZglosz* o) {
        bylo = true;
        EXPECT_EQ(o->windowTitle(), QStringLiteral(" Dokumenty zgłoszeniowe ZUS  -  eksport"));
        EXPECT_EQ(o->Efolder->text(), kat.path());
        EXPECT_EQ(o->EnumSesji->value(), 5);
        EXPECT_EQ(o->EnrZswa->value(), 1);
        ASSERT_EQ(o->clOsoby->count(), 2);
        EXPECT_EQ(o->clOsoby->item(0)->text(), QStringLiteral("Kowalski Jan"));
        EXPECT_EQ(o->Rodzaje->count(), 6);
        EXPECT_EQ(o->CmbFormat->count(), 2);
        // An own name is proposed: the file can be written without typing one.
        EXPECT_FALSE(o->Enazwa->text().trimmed().isEmpty());
        EXPECT_TRUE(TzusRaporty::NazwaWlasnaOk(o->Enazwa->text())) << o->Enazwa->text().toStdString();
        EXPECT_TRUE(o->EdyPlik->text().endsWith(o->Enazwa->text() + QStringLiteral(".xml")));
        o->Enazwa->setText(QStringLiteral("FIRMA"));
        o->Erok->setValue(2024);
        o->Emsc->setValue(3);
        EXPECT_EQ(o->EdyPlik->text(), QStringLiteral("20240301FIRMA.xml"));
        o->Rodzaje->setCurrentIndex(zg_ZWUA);
        o->show();
        Obraz(o, QStringLiteral("zgloszenia_zus_parametry.png"));
        o->Karty->setCurrentIndex(1);
        o->BtnWszyscy->click();
        Obraz(o, QStringLiteral("zgloszenia_zus_osoby.png"));

        // Kowalski confirms a code, Nowak cancels.
        PrzyModalnymGdy([o](QWidget* w) { return w != o && w->findChild<QAbstractItemView*>(QStringLiteral("Grid")); },
                        [&](QWidget* w) {
                            ++siatki;
                            tytulSiatki = w->windowTitle();
                            auto* s = w->findChild<QAbstractItemView*>(QStringLiteral("Grid"));
                            s->model()->setData(s->model()->index(1, 1), QStringLiteral("22R  na mocy porozumienia stron"));
                            s->model()->setData(s->model()->index(3, 1), QStringLiteral("2"));
                            Obraz(w, QStringLiteral("zgloszenia_zus_zwua.png"));
                            Przycisk(w, QStringLiteral("OK"))->click();
                            PrzyModalnymGdy(
                                [o](QWidget* v) { return v != o && v->findChild<QAbstractItemView*>(QStringLiteral("Grid")); },
                                [&](QWidget* v) {
                                    ++siatki;
                                    Przycisk(v, QStringLiteral("Anuluj"))->click();
                                });
                        });
        Skrypt().odpowiedzi = {mrNie};
        o->BtnEksport->click();
        o->BtnZamknij->click();
    });
    HakZgloszeniaZus(nullptr, mk, FirmaTestu());
    ASSERT_TRUE(bylo);
    EXPECT_EQ(siatki, 2);
    EXPECT_EQ(tytulSiatki, QStringLiteral("ZWUA - Kowalski Jan"));
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().NumerSesjiDoZus, 5);
    QFile f(kat.filePath(QStringLiteral("20240301FIRMA.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_EQ(xml.count("<ZUSZWUA "), 2);
    EXPECT_EQ(xml.count("<V>"), 1);
    EXPECT_TRUE(xml.contains("<p2>22R</p2>"));
    const QString xsd = SchematKeduAktualny();
    if (!xsd.isEmpty()) {
        EXPECT_EQ(Waliduj(xml, xsd), QString());
    }
}
