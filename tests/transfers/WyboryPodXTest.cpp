// The date picker and the field calculator of the modal transfer form at a
// real X server (PodX.h), without and with a window manager.
#include "FirmaZModulami.h"
#include "Podmiana.h"
#include "PodX.h"
#include "PrzelewyTestowe.h"

#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/MojKalendarz.h"
#include "framework/ui/OkienkaEdycji.h"
#include "shell/Centrala.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/PrzelewCons.h"
#include "transfers/PrzelewPlansza.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

template<class T>
T* Picker()
{
    return qobject_cast<T*>(TOknoWyboru::Otwarte());
}

bool ZamknijOtwarte()
{
    if (TOknoWyboru* o = TOknoWyboru::Otwarte()) {
        o->Anuluj();
        return true;
    }
    if (QWidget* w = QApplication::activeModalWidget()) {
        w->close();
        return true;
    }
    return false;
}

QPoint Dzien(TmojKalendarz* k, int dzien)
{
    int c = 0, r = 0;
    k->DzienNaCele(dzien, c, r);
    return k->ProstokatCeli(c, r).center();
}

// The firm with the transfer parameters the form reads.
class WyboryPodX : public FirmaZModulami {
protected:
    THakiCentrali zapisHakow = HakiCentrali();
    QTemporaryDir eksport;
    void SetUp() override
    {
        FirmaZModulami::SetUp();
        ZainstalujPrzelewow();
        ASSERT_TRUE(eksport.isValid());
        QStringList dokument{"[Ustawienia]", "WybranyPrzelew=4", "[ELIXIR_zwykly]", u"ExportFolder=" + eksport.path()};
        HakDokumentuPrzelewow(baza, true, dokument);
    }
    void TearDown() override
    {
        HakiCentrali() = zapisHakow;
        FirmaZModulami::TearDown();
    }
};

} // namespace

// The clerk at a transfer a caller runs modal: "..." beside the date opens the
// date picker over the form, a double click on the 20th puts the day into the
// date box; "=" opens the calculator, 1200 + 65,75 is typed into it and
// "Wstaw" takes the sum into the amount box. The picker is gone after its pick.
TEST_F(WyboryPodX, TheModalTransferFormTakesADateClickedInThePickerAndASumTypedIntoTheCalculator)
{
    if (!PodX()) {
        UruchomPodXvfb();
        UruchomPodXvfb({.menedzerOkien = true});
        return;
    }
    const Tpodmiana kalendarz(WybierzDateTekst, PokazWyborDatyTekst);
    const Tpodmiana kalkulator(KalkulatorDlaPola, PokazKalkulatorDlaPola);
    const QString rodzaj = ZMenedzeremOkien() ? QStringLiteral("_openbox") : QString();
    QPointer<TDlgBlankietP> forma;
    // The form holding the keyboard, its date 15.05.2024; the clerk clicks the button.
    const auto otworz = [&](QToolButton* TDlgBlankietP::*przycisk) {
        return TkrokX{"the form holding the keyboard",
                      [&] {
                          forma = dynamic_cast<TDlgBlankietP*>(QApplication::activeModalWidget());
                          if (WidoczneX(forma) && !MaKlawiatureX(forma))
                              forma->activateWindow();
                          return MaKlawiatureX(forma);
                      },
                      [&forma, przycisk] { return KlikX(forma->*przycisk); },
                      [&] { forma->EdyData->setText(QStringLiteral("15.05.2024")); }};
    };
    const auto zamknij = [&] { return KlikX(forma->ZamknijBtn); };
    struct {
        const char* opis;
        std::vector<TkrokX> kroki;
    } const przypadki[] = {
        {"date",
         {otworz(&TDlgBlankietP::DataBtn),
          {"the date picker on the screen", [] { return WidoczneX(Picker<TDlgKalenUstaw>()); },
           [] {
               TmojKalendarz* k = Picker<TDlgKalenUstaw>()->Kalendarz;
               return KlikX(k, Dzien(k, 20), 2);
           },
           [&] {
               EXPECT_TRUE(ObrazX({forma, Picker<TDlgKalenUstaw>()}, QStringLiteral("WyborDatyPrzelew%1.png").arg(rodzaj)));
           }},
          {"20.05.2024 in the date box",
           [&] { return !TOknoWyboru::Otwarte() && forma->EdyData->text() == QStringLiteral("20.05.2024"); }, zamknij}}},
        {"calculator",
         {otworz(&TDlgBlankietP::KalkulBtn),
          {"the calculator holding the keyboard", [] { return MaKlawiatureX(Picker<TDlgKalkulat>()); },
           [] {
               return QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                  QStringLiteral("1200+65,75=")};
           }},
          {"1265,75 on the calculator's display",
           [] {
               return Picker<TDlgKalkulat>()->findChild<QLabel*>(QStringLiteral("Wyswietlacz"))->text().trimmed() ==
                      QStringLiteral("1265,75");
           },
           [] { return KlikX(Picker<TDlgKalkulat>()->findChild<QPushButton*>(QStringLiteral("Klawisz_Sch"))); },
           [&] {
               EXPECT_TRUE(ObrazX({forma, Picker<TDlgKalkulat>()}, QStringLiteral("KalkulatorPrzelew%1.png").arg(rodzaj)));
           }},
          {"1.265,75 in the amount box",
           [&] { return !TOknoWyboru::Otwarte() && forma->EdyKwota->text() == QStringLiteral("1.265,75"); }, zamknij}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        StanKalkulatora() = TstanKalkulatora();
        TklerkX klerk(p.kroki);
        klerk.zamknijOtwarte = ZamknijOtwarte;
        TdanePrzelewu d = WzorPrzelewu();
        EXPECT_FALSE(BlankietPrzelewuModalny(nullptr, FirmaTestu(), d, true, false, true, false, false, true, QString(), QString()));
        EXPECT_TRUE(Doczekaj([&] { return klerk.Skonczyl() || !klerk.Utknal().isEmpty(); }));
        EXPECT_TRUE(klerk.Utknal().isEmpty()) << "stalled at: " << klerk.Utknal().toStdString();
    }
}
