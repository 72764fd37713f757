// The month picker of "Nowa lista płac" (a modal form) at a real X server
// (PodX.h), without and with a window manager.
#include "PlanszaTestowa.h"
#include "PodX.h"

#include "dialogs/Kalendarze.h"
#include "payroll_lists/LisExplorer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

class WyborMiesiacaPodX : public PlanszaTestowa {
protected:
    void TearDown() override
    {
        TLisExplorer::FrokPam = TLisExplorer::FmscPam = 0;
        PlanszaTestowa::TearDown();
    }
};

TDlgKalenMsc* Picker() { return qobject_cast<TDlgKalenMsc*>(TOknoWyboru::Otwarte()); }

// The centre of a month's cell in the picker (column × 6 + row + 1).
QPoint Miesiac(TDlgKalenMsc* p, int m)
{
    return p->Siatka->visualItemRect(p->Siatka->item((m - 1) % 6, (m - 1) / 6)).center();
}

// Closes a picker left open before the form, so a stalled clerk ends the call.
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

} // namespace

// "Plik" → "NowaLista ..." opens on December 2026; "..." beside the month
// opens the picker over the form. The clerk picks November by clicks and the
// next year by the arrow, or by the arrow and Up + Enter; Esc or a click on the
// form beside the picker picks nothing; or the form goes away under the open
// picker. The form shows the month chosen and no picker window stays on the
// screen.
TEST_F(WyborMiesiacaPodX, TheNewListFormTakesAMonthPickedByClicksAndByKeysAndTakesThePickerAlongWhenItCloses)
{
    if (!PodX()) {
        // Each stalled case waits 10 s before it is closed.
        UruchomPodXvfb({.czasMs = 120000});
        UruchomPodXvfb({.czasMs = 120000, .menedzerOkien = true});
        return;
    }
    const QString rodzaj = ZMenedzeremOkien() ? QStringLiteral("_openbox") : QString();
    QPointer<TLisExplorer> forma;
    const auto formaGotowa = [&] {
        forma = qobject_cast<TLisExplorer*>(QApplication::activeModalWidget());
        if (WidoczneX(forma) && !MaKlawiatureX(forma))
            forma->activateWindow();
        return MaKlawiatureX(forma);
    };
    const TkrokX otworz{"the form holding the keyboard", formaGotowa, [&] { return KlikX(forma->BtnOkres); }};
    const TkrokX picker{"the picker on the screen", [] { return WidoczneX(Picker()); }};
    const auto pokazuje = [&](const char* okres) {
        return [&forma, okres] { return !Picker() && forma && forma->LabOkres->text() == QString::fromUtf8(okres); };
    };
    const auto zamknij = [&] { return KlikX(forma->BtnZamknij); };
    struct {
        const char* opis;
        std::vector<TkrokX> kroki;
    } const przypadki[] = {
        {"clicks",
         {otworz,
          {picker.opis, picker.gotowe, [] { return KlikX(Picker()->Siatka->viewport(), Miesiac(Picker(), 11)); }},
          {"November marked by the click", [] { return Picker()->Miesiac() == 11; },
           [] { return KlikX(Picker()->findChild<QToolButton*>(QStringLiteral("BtnRokWiecej"))); }},
          {"2027 set by the arrow", [] { return Picker()->Rok() == 2027; },
           [] { return KlikX(Picker()->Siatka->viewport(), Miesiac(Picker(), 11), 2); },
           [&] { EXPECT_TRUE(ObrazX({forma, Picker()}, QStringLiteral("WyborMiesiacaNowaLista%1.png").arg(rodzaj))); }},
          {"November 2027 shown by the form", pokazuje("Listopad 2027"), zamknij}}},
        {"keys",
         {otworz,
          {"the picker holding the keyboard", [] { return MaKlawiatureX(Picker()); },
           [] { return KlikX(Picker()->findChild<QToolButton*>(QStringLiteral("BtnRokMniej"))); }},
          {"2025 set by the arrow", [] { return Picker()->Rok() == 2025; },
           [] { return QStringList{QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}; }},
          {"November 2025 shown by the form", pokazuje("Listopad 2025"), zamknij}}},
        {"Esc",
         {otworz,
          {"the picker holding the keyboard", [] { return MaKlawiatureX(Picker()); },
           [] { return QStringList{QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Escape")}; }},
          {"the picker closed, December 2026 kept", pokazuje("Grudzień 2026"), zamknij}}},
        {"a click on the form beside the picker",
         {otworz,
          {"the picker holding the keyboard", [] { return MaKlawiatureX(Picker()); },
           [&] { return KlikX(forma->EdyTytul); }},
          {"the picker closed, December 2026 kept", pokazuje("Grudzień 2026"), zamknij}}},
        {"the form closing under the picker",
         {otworz,
          {picker.opis, picker.gotowe, {}, [&] { forma->reject(); }},
          {"the picker gone with the form", [&] { return !Picker() && (!forma || !forma->isVisible()); }}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TLisExplorer::FrokPam = 2026;
        TLisExplorer::FmscPam = 12;
        TklerkX klerk(p.kroki);
        klerk.zamknijOtwarte = ZamknijOtwarte;
        TpozSpisuList lista;
        EXPECT_FALSE(PrzegladajListyPlac(nullptr, FirmaTestu(), opNowaLista, lista, QString()));
        EXPECT_TRUE(Doczekaj([&] { return klerk.Skonczyl() || !klerk.Utknal().isEmpty(); }));
        EXPECT_TRUE(klerk.Utknal().isEmpty()) << "stalled at: " << klerk.Utknal().toStdString();
        EXPECT_TRUE(Doczekaj([] { return OknaX(QStringLiteral(" Rok, miesi")).isEmpty(); }, 2000))
            << "a picker window left on the screen";
    }
}
