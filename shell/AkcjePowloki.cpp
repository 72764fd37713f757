/*
 * Registers the shell's own menu rows: a constant table of TwierszMenu built inside
 * ZainstalujOknaPowloki and handed row by row to RejestrujMenu. Each row carries a key, an action
 * descriptor (name, caption with its & accelerator, shortcut, menu, hint and required
 * TprawoAkcji), a QStyle standard icon and a handler taking the main window TCentrala and a bool.
 * Most handlers reach their data through c.Firma() at the moment they run: the installation's
 * technical database, paths, settings, service and Odsetki, the firm's parameters and its user.
 * Rows whose handler is empty get their action from other hooks.
 */
#include "shell/AkcjePowloki.h"

#include "database/Firma.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "dialogs/Odsetki.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/Zegary.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Centrala.h"
#include "shell/DokumentyUzytkownika.h"
#include "shell/ImportDokumentow.h"
#include "shell/KontrolaEksportu.h"
#include "shell/ListyKontekstu.h"
#include "shell/OpisHasla.h"
#include "shell/OpisPlatnik.h"
#include "shell/OpisSzablony.h"
#include "shell/OpisyIni.h"
#include "shell/ParametryObliczen.h"
#include "shell/SerwisReanimacji.h"
#include "shell/SpisyBankow.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QMenuBar>

// Only the banks and tax-offices rows require InneOdczytZapis, and only they pass their bool on as
// zapis, together with {-1, -1} and an empty QString. Reanimacja requires InneZapis, the passwords
// row requires Administrator, and every other row requires nothing. The rows keyed 80 and 310 open
// the same parameters dialog and differ only in its final argument, 33 against 0. The ACopenOkna
// handler reads the checked state of its own action through c.Akcja, so that action must exist by
// the time the handler runs. ACmenuTak, with an empty menu, only flips the menu bar's visibility.
void ZainstalujOknaPowloki()
{
    using P = TprawoAkcji;
    using S = QStyle;
    // The shell's own rows; the rows of the other libraries' windows come from
    // their installers. Keys keep the menus' order with room between them.
    const TwierszMenu wiersze[] = {
        {80, {"ACzamknijMiesiac", "O&chrona list przed zapisem", "", "&Plik", " Ochrona list przed zapisem ", P::Brak, false}, 80, S::SP_BrowserStop, {}, {},
         [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Parametry(), c.Firma().Instalacja().Odsetki(), c.Firma().Instalacja().Skladniki(), c.Firma().Uzytkownik(), 33); }},
        {110, {"ACcloseFirma", "Zamknij &Firmę", "Ctrl+F", "&Plik", " Zamknij firmę ", P::Brak, true}, 290, S::SP_DialogCancelButton, {}, {},
         [](TCentrala& c, bool) {
             // Closing the firm needs the open boards closed first. When ZamknijPlansze returns
             // false, nothing else happens and the current firm stays open.
             if (c.ZamknijPlansze()) {
                 // Once the firm is closed, another is opened at once through OtworzFirme.
                 c.ZamknijFirme();
                 // If no firm gets opened, the main window closes, so this path does not leave the
                 // shell running with no firm.
                 if (!c.OtworzFirme())
                     c.close();
             }
         }},
        {120, {"ACkoniec", "KON&IEC", "Alt+X", "&Plik", " Koniec sesji ", P::Brak, false}, 300, S::SP_DialogCloseButton, {}, {},
         [](TCentrala& c, bool) { c.close(); }},
        // An open list window is only brought forward; its rights were checked when it opened.
        {130, {"ACbanki", "&Banki", "", "&Wykazy", " Banki - spis ", P::InneOdczytZapis, false}, 110, S::SP_FileDialogListView, SpisBankowOtwarty, {},
         [](TCentrala& c, bool zapis) { StartSpisuBankow({-1, -1}, zapis, QString(), *c.Firma().Instalacja().BazaTechniczna().Baza(), c.Firma().Uzytkownik()); }},
        {140, {"ACurzedy", "&Urzędy skarbowe", "", "&Wykazy", " Urzędy skarbowe ", P::InneOdczytZapis, false}, 120, S::SP_FileDialogListView, SpisSkarbowOtwarty, {},
         [](TCentrala& c, bool zapis) { StartSpisuSkarbow({-1, -1}, zapis, QString(), *c.Firma().Instalacja().BazaTechniczna().Baza(), c.Firma().Uzytkownik()); }},
        {270, {"ACustawienia", "&Ustawienia programu", "", "&Dostosuj", " Ustawienia programu ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { PokazUstawienia(&c, c.Firma().Uzytkownik(), c.Firma().Instalacja().Ustawienia(), 0); }},
        {280, {"ACszataGraf", "Ustawienia &ekranu", "", "&Dostosuj", " Ustawienia ekranu  ", P::Brak, false}, 180, S::SP_FileDialogDetailedView, {}, {},
         [](TCentrala& c, bool) { PokazSzateGraf(&c, c.Firma().Uzytkownik(), 0); }},
        {290, {"ACplatnik", "Dane i parametry &firmy", "", "&Dostosuj", " Dane i parametry firmy  ", P::Brak, true}, 150, S::SP_FileDialogDetailedView, {}, {},
         [](TCentrala& c, bool) { StartDaneFirmy(&c, c.Firma(), 0); }},
        {300, {"ACwydzialy", "&Wydziały firmy", "", "&Dostosuj", " Działy, wydziały i komórki firmy ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { StartWydzialy(&c, c.Firma()); }},
        {310, {"ACparametry", "&Opcje i parametry ogólne", "", "&Dostosuj", " Opcje i parametry ogólne ", P::Brak, false}, 170, S::SP_FileDialogDetailedView, {}, {},
         [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Parametry(), c.Firma().Instalacja().Odsetki(), c.Firma().Instalacja().Skladniki(), c.Firma().Uzytkownik(), 0); }},
        {330, {"ACrozwijeneListy", "&Rozwijane listy wyboru", "", "&Dostosuj", " Rozwijane listy wyboru ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { EdytujListyKontekstu(&c, c.Firma().Instalacja().BazaTechniczna().ModulBazy(), c.Firma().Uzytkownik()); }},
        {340, {"ACuserDok", "Re&jestruj dokumenty własne", "", "&Dostosuj", " Rejestruj dokumenty własne ", P::Brak, true}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { RejestrujDokumenty(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik()); }},
        {350, {"ACszablonyRtf", "&Dokumenty formatowane  RTF", "", "&Dostosuj", " Dokumenty formatowane  RTF ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { EdytujSzablony(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik(),
                                                c.Firma().Instalacja().Sciezki().FolderRoboczy, c.Firma().Instalacja().Serwis().internet); }},
        {360, {"AcDokEksport", "E&ksport dokumentów do pliku XML", "", "&Dostosuj", " Eksport dokumentów do pliku XML ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { EksportujDokumenty(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik(), c.Firma().Instalacja().Sciezki()); }},
        {370, {"AcDokImport", "&Import dokumentów z pliku XML", "", "&Dostosuj", " Import dokumentów z pliku XML ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { ImportujDokumenty(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik()); }},
        {380, {"ACdokumTxt", "O&pisy parametrów i ustawień", "", "&Dostosuj", " Opisy parametrów i ustawień ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { EdytujOpisyIni(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik(),
                                                c.Firma().Instalacja().Sciezki().FolderRoboczy, c.Firma().Instalacja().Serwis().internet); }},
        {390, {"AChaslaPrawa", "&Hasła i uprawnienia", "", "&Dostosuj", " Hasła i uprawnienia ", P::Administrator, true}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { PokazHasla(&c, c.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), c.Firma().Uzytkownik()); }},
        {400, {"ACkalendarz", "K&alendarz", "", "&Narzędzia", " Kalendarz ", P::Brak, false}, 190, S::SP_ComputerIcon, {}, {},
         [](TCentrala&, bool) { PokazKalendarzOgolny(-2, -2); }},
        {410, {"ACkalkulator", "&Kalkulator", "", "&Narzędzia", " Kalkulator ", P::Brak, false}, 200, S::SP_ComputerIcon, {}, {},
         [](TCentrala&, bool) { PokazKalkulator(-2, -2); }},
        {420, {"ACodsetki", "Kalkulator &Odsetek", "", "&Narzędzia", " Kalkulator odsetek ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { PokazKalkulatorOdsetek(c.Firma().Instalacja().Odsetki(), -2, -2); }},
        // The document editors' hooks come with the shell's other hooks.
        {450, {"ACtextEdytor", "&Edytor tekstu ", "", "&Narzędzia", " Edytor tekstu formatowanego ", P::Brak, false}, 220, S::SP_FileDialogContentsView, {}, {}, {}},
        {460, {"ACzegar", "&Zegarek", "", "&Narzędzia", " Zegarek ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala&, bool) { PokazZegarRodzaju(OstatniRodzajZegara()); }},
        {470, {"ACnotepad", "Notatnik &tekstowy", "", "&Narzędzia", " Notatnik: plik tekstowy w edytorze programu ", P::Brak, true}, 230, S::SP_FileDialogContentsView, {}, {}, {}},
        {480, {"ACwordpad", "&Dokument roboczy RTF", "", "&Narzędzia", " Dokument roboczy w edytorze tekstu programu ", P::Brak, false}, 0, S::SP_FileIcon, {}, {}, {}},
        {490, {"ACreanimacja", "&Reanimacja danych", "", "&Narzędzia", " Reanimacja baz danych ", P::InneZapis, true}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { StartReanimacja(&c, c.Firma()); }},
        {500, {"ACkontrolaEksp", "Kontro&la eksportu danych", "", "&Narzędzia", " Kontrola wyeksportowanych danych", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { StartKontrolaEksportu(&c, c.Firma().Wartosci(), c.Firma().Instalacja().Ustawienia().WspolnyKatPit,
                                                    c.Firma().Instalacja().Sciezki().FolderRoboczy); }},
        {510, {"ACustawOkna", "&Uporządkuj", "", "&Okna", " Uporządkuj okna ", P::Brak, false}, 260, S::SP_TitleBarNormalButton, {}, {},
         [](TCentrala& c, bool) { c.UstawOkna(); }},
        {520, {"ACminimalizuj", "&Minimalizuj", "", "&Okna", " Minimalizuj ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { c.Minimalizuj(); }},
        {530, {"ACopenOkna", "&Otwarte okna", "", "&Okna", "Otwarte okna - lista ", P::Brak, true}, 250, S::SP_TitleBarNormalButton, {}, {},
         [](TCentrala& c, bool) { c.OtwarteOkna(c.Akcja(QStringLiteral("ACopenOkna"))->isChecked()); }},
        {540, {"ACmenuTak", "AC", "", "", " Pokaż / ukryj  menu ", P::Brak, false}, 270, S::SP_ArrowUp, {}, {},
         [](TCentrala& c, bool) { c.menuBar()->setVisible(!c.menuBar()->isVisible()); }},
        {550, {"ACpomocTematy", "&Tematy pomocy", "", "Po&moc", " Tematy pomocy ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala&, bool) { PokazPomoc(0); }},
        {560, {"ACpomoc", "&Pomoc do tej planszy", "F1", "Po&moc", " Pomoc do tej planszy ", P::Brak, false}, 280, S::SP_DialogHelpButton, {}, {},
         [](TCentrala& c, bool) {
             // activeWindow is null when no window of the application is active; then neither
             // branch runs and F1 shows nothing.
             QWidget* aktywne = QApplication::activeWindow();
             // The main window itself gets topic 3000. Any other window gets its own topic, or
             // TematBezPomocy when TematPomocy returns a negative value. For example, a window
             // reporting -1 leads to TematBezPomocy. TematPomocy is asked twice for the same
             // window.
             if (aktywne == &c)
                 PokazPomoc(3000);
             else if (aktywne)
                 PokazPomoc(TematPomocy(aktywne) < 0 ? TematBezPomocy : TematPomocy(aktywne));
         }},
        // The mail and web hooks come with the shell's other hooks.
        {570, {"ACwyslijEmail", "W&yślij e-mail do producenta", "", "Po&moc", "", P::Brak, false}, 0, S::SP_FileIcon, {}, {}, {}},
        {580, {"ACwwwProgramu", "&Strona domowa programu", "", "Po&moc", "", P::Brak, false}, 0, S::SP_FileIcon, {}, {}, {}},
        {590, {"ACwwwUpgrade", "Spr&awdź czy są aktualizacje", "", "Po&moc", "", P::Brak, false}, 0, S::SP_FileIcon, {}, {}, {}},
        {600, {"ACpobierzInfo", "Po&bierz ważne informacje", "", "Po&moc", " Pobierz ważne informacje ", P::Brak, false}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) {
             // The working-document path and the service's internet settings are read from the
             // installation when the row is clicked, not when the table is built, so later changes
             // to them are seen.
             WybierzInformacje(&c, c.Firma().Instalacja().Sciezki().PlikDokumentRoboczy, c.Firma().Instalacja().Serwis().internet);
         }},
        {610, {"ACwizytowka", "&Wizytówka - O programie ...", "", "Po&moc", "", P::Brak, true}, 0, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) { PokazOprogramie(&c, c.Firma().Instalacja().Serwis().internet); }},
    };
    // The array is listed in ascending key order, from 80 to 610, and is registered in that same
    // order. A new row should take a free key between its neighbours and sit at the matching place
    // in the array, so the two orders stay in step.
    for (const TwierszMenu& w : wiersze)
        RejestrujMenu(w);
}
