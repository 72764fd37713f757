/*
 * Document output for the boards and the main window. Each board lazily creates its own editor,
 * whose work file depends on the board kind. Lists and texts are poured into that editor, shown or
 * printed, and printing disables the board between StartDrukowania and KoniecDrukowania. Free
 * functions open the application's shared editor with a text or a file. ZainstalujDokumentyPowloki
 * registers these as the main window's editor actions and as the information hook.
 */
#include "shell/DokumentyPlanszy.h"

#include "database/Firma.h"
#include "database/PlikiProgramu.h"
#include "dialogs/DialogiEdytora.h"
#include "dialogs/Edytorek.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/Plakaty.h"
#include "shell/Centrala.h"
#include "shell/MatkaPlansz.h"
#include "shell/Start.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Non-modal showings of board documents in this run: every tenth, from the
// first, reminds of the page settings.
int GpokazaniaDokumentow = 0;

// The poster text keeps its own @ markup and '|' line breaks for PokazPlakat.
const QString kPlakatUstawien = QStringLiteral(
    "@TPamiętaj|@CKażdemu dokumentowi przed wydrukiem można nadać tytuł|@Cnagłówka,  ustawić marginesy  oraz  "
    "numerację stron.|@H@TMożna to zrobić z menu:|@C@B@2\"Plik - Ustawienia strony\"|@H@Calbo przyciskiem paska "
    "narzędziowego:|@C@B@2\"Ustawienia strony\"| ");

} // namespace

// ------------------------------------------------------------- the boards
QString T_matkaPlansz::PlikRoboczy() const
{
    const TsciezkiProgramu& sciezki = Firma().Instalacja().Sciezki();
    // The board kinds are tested in this order, so a board flagged as HR or archive uses the HR
    // work file even if another flag is also set.
    if (ToKadryLubArchiwum)
        return sciezki.PlikKadryRoboczy;
    if (ToPlanszaListy)
        return sciezki.PlikListaRoboczy;
    if (ToPlanszaZestawu)
        return sciezki.PlikZestawRoboczy;
    return sciezki.PlikDokumentRoboczy;
}

Tedytorek& T_matkaPlansz::LokalnyEdytor()
{
    // The editor is created on first use and kept, so later calls return the same instance with
    // its settings.
    if (!Edytorek) {
        Edytorek = new Tedytorek(this);
        // The page setup's switches are the session's, shared by the boards.
        if (Tfirma* firma = MetkaMatki().Firma) {
            Edytorek->Redyt->UzyjWyborow(firma->Instalacja().Wybory().Edytor);
            Edytorek->Rama->UzyjDanychInternet(firma->Instalacja().Serwis().internet);
        }
        Edytorek->Redyt->FjedenKatalog = false;
        Edytorek->Redyt->FsciezkaPliku = PlikRoboczy();
        Edytorek->UstawTytul();
    }
    return *Edytorek;
}

void T_matkaPlansz::ZwolnijEdytorek()
{
    // Nothing happens when the editor doesn't exist or is hidden. Otherwise the user is asked
    // whether to clear it: Cancel stops the calling function through SprawdzLubPrzerwij, and OK
    // hides the editor.
    if (!Edytorek || !Edytorek->isVisible())
        return;
    SprawdzLubPrzerwij(PotwierdzOK(QStringLiteral("Do wykonania funkcji wymagany edytor tekstu,|który aktualnie "
                                                  "wyświetla poprzedni dokument|                    Czy wyczyścić "
                                                  "edytor ?   |      \"Anuluj\" przerywa wykonanie funkcji")),
                       QString());
    Edytorek->hide();
}

void T_matkaPlansz::StartDrukowania()
{
    // StartDrukowania and KoniecDrukowania must be paired. The first records the focused control,
    // sets the flag, disables the board and refreshes the actions, and the second undoes all four.
    FfokusDruku = QApplication::focusWidget();
    TrwaDrukowanie = true;
    setEnabled(false);
    UstawAkcje();
}

void T_matkaPlansz::KoniecDrukowania()
{
    TrwaDrukowanie = false;
    setEnabled(true);
    UstawAkcje();
    if (auto* glowne = qobject_cast<QWidget*>(UchwytGlownegoOkna))
        glowne->show();
    show();
    raise();
    // Disabling the window took the focus; the control the user pointed at gets it back.
    if (FfokusDruku && FfokusDruku->window() == this)
        FfokusDruku->setFocus();
    FfokusDruku = nullptr;
}

void T_matkaPlansz::ListaDoEdytorka(bool dopisz)
{
    // With dopisz the list is appended to the editor, and otherwise inserted. ListaRob is emptied
    // either way, so the next list starts fresh.
    TMojRedit& r = *LokalnyEdytor().Redyt;
    if (dopisz)
        r.DopiszZlisty(ListaRob, false);
    else
        r.WstawZlisty(ListaRob);
    ListaRob.clear();
}

void T_matkaPlansz::ListaDoTekstu()
{
    TMojRedit& r = *LokalnyEdytor().Redyt;
    r.WstawZlisty(ListaRob);
    // Takes the editor's text with CRLF line ends and then clears the editor. ListaRob itself is
    // not emptied here.
    TekstRob = r.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    r.CzyscEdytor();
}

void T_matkaPlansz::PokazujDrukuj(bool NaEkran, bool MarginesyUzytkownika, const QString& Naglowek, int StronaMin,
                                  int StronaMax, bool Modalnie)
{
    Tedytorek& e = LokalnyEdytor();
    // A document without a left margin of its own gets 7 mm when the caller
    // asks for the user's margins and the page setup keeps the switch on.
    std::vector<int> marginesy{-1};
    // Example: with margins of 0, 10, 5 and 10 mm and the switch on, the list becomes {7, 10, 5,
    // 10}. A document with a left margin of its own keeps the single-element list.
    const QMargins m = e.Redyt->MargDodaMM();
    if (MarginesyUzytkownika && e.Redyt->Fwybor->DodawajLewyMargines && m.left() <= 0)
        marginesy = {7, m.top(), m.right(), m.bottom()};
    if (NaEkran) {
        e.PokazujDrukujEx(true, PlikRoboczy(), marginesy, Naglowek, Modalnie, StronaMin, StronaMax, true);
        // The counter is post-incremented, so the poster appears on the 1st, 11th, 21st and later
        // non-modal showings in a run.
        if (!Modalnie && GpokazaniaDokumentow++ % 10 == 0)
            PokazPlakat(&e, nullptr, kPlakatUstawien, 380, 0, 0);
        return;
    }
    // This guard sets TrwaDrukowanie for the duration of the print call and clears it when the
    // call returns or throws.
    struct Tdruk {
        bool& trwa;
        explicit Tdruk(bool& t) : trwa(t) { trwa = true; }
        ~Tdruk() { trwa = false; }
    } druk(TrwaDrukowanie);
    e.PokazujDrukujEx(false, PlikRoboczy(), marginesy, Naglowek, Modalnie, StronaMin, StronaMax, true);
}

// ------------------------------------------------------- the main window
void TekstDoEdytoraAplikacji(TCentrala& centrala, QPoint pozycja, bool czysc, const QStringList& linie,
                             const QString& tekst)
{
    // Without the right to save parameters, the shared editor is made read-only once it is shown.
    const bool zapis = centrala.Firma().Uzytkownik().PrawoZapisuParam(true);
    PokazEdytorTekstu(centrala.Firma().Instalacja().Sciezki().PlikDokumentRoboczy, false, pozycja.x(), pozycja.y(),
                      czysc, tekst, linie, &centrala.Firma().Instalacja().Serwis().internet);
    if (Tedytorek* e = EdytorPubliczny())
        e->Redyt->setReadOnly(!zapis);
}

void PlikDoEdytoraAplikacji(const QString& plikRoboczy, QPoint pozycja, const QString& plik, const TdaneInternet& internet)
{
    PokazEdytorTekstu(plikRoboczy, false, pozycja.x(), pozycja.y(), false, {}, {}, &internet);
    Tedytorek* e = EdytorPubliczny();
    // The file is opened only when it isn't already the editor's current file, so opening it again
    // keeps the editor's present content.
    if (e->Redyt->FsciezkaPliku != plik)
        e->Rama->OtworzPlik(plik);
}

void ZainstalujDokumentyPowloki(const QString& plikRoboczy)
{
    // The information hook is bound to the work file given at installation.
    HakWaznychInformacji = [plikRoboczy](QWidget* wlasciciel, const TdaneInternet& d) {
        WybierzInformacje(wlasciciel, plikRoboczy, d);
    };
    THakiCentrali& h = HakiCentrali();
    // No desktop editor is started: all three open the program's own editor.
    const TakcjaCentrali edytor = [](TCentrala& c, bool) { TekstDoEdytoraAplikacji(c, c.WolnaPozycjaOkna(), false, {}); };
    h.akcje[QStringLiteral("ACtextEdytor")] = edytor;
    h.akcje[QStringLiteral("ACwordpad")] = edytor;
    // The notepad's work text file, made empty the first time.
    h.akcje[QStringLiteral("ACnotepad")] = [](TCentrala& c, bool) {
        // The notepad file lives in the work folder and is created empty when missing, so the
        // editor always has an existing file to open.
        const QString plik = c.Firma().Instalacja().Sciezki().FolderRoboczy + QStringLiteral("Notatnik.txt");
        if (!QFile::exists(plik))
            ZapiszPlikPrywatny(plik, QByteArray());
        PlikDoEdytoraAplikacji(c.Firma().Instalacja().Sciezki().PlikDokumentRoboczy, c.WolnaPozycjaOkna(), plik,
                               c.Firma().Instalacja().Serwis().internet);
    };
}
