#include "transfers/InstalatorPrzelewow.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/Transakcja.h"
#include "framework/core/Bledy.h"
#include "shell/Centrala.h"
#include "shell/MenuCentrali.h"
#include "transfers/Kontakty.h"
#include "transfers/Notatki.h"
#include "transfers/PrzelewCons.h"
#include "transfers/PrzelewPlansza.h"
#include "transfers/Przelewy.h"

#include <QImage>

void ZainstalujPrzelewow()
{
    // The windows of this library fill their main-window hooks here.
    // Where the transfer records are stored: the technical ones in the
    // installation's technical database module the caller hands on (none is
    // refused), the firm's in the record of the firm the call is for.
    HakDokumentuPrzelewow = [](TModulBazy* baza, bool pisz, QStringList& lista) {
        if (!baza)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do parametrów technicznych przelewów"));
        baza->InOutPrzelewTechIni(pisz, lista);
    };
    HakZleceniodawcowPrzelewu = [](Tfirma& firma, bool pisz, QStringList& lista) {
        firma.ModulFirmy().FirmaPrzelejFirmyZlec(pisz, lista);
    };
    HakZakladkiPrzelewow = [](Tfirma& firma, bool pisz, int& id) { firma.ModulFirmy().FirmaPrzelejZakladka(pisz, id); };
    // A save reads what is stored now and writes under one write lock.
    HakTransakcjiDokumentuPrzelewow = [](TModulBazy* baza, const std::function<void()>& cialo) {
        Ttransakcja transakcja(baza ? &baza->BazoStrada : nullptr);
        cialo();
        transakcja.Zatwierdz();
    };
    HakTransakcjiZleceniodawcowPrzelewu = [](Tfirma& firma, const std::function<void()>& cialo) {
        Ttransakcja transakcja(firma.Otwarta() ? firma.Baza() : nullptr);
        cialo();
        transakcja.Zatwierdz();
    };
    HakObrazkowPrzelewu = [](TModulBazy* baza, TrodzajBMPprzelewu rodzaj, QImage& obraz) {
        if (!baza)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do obrazków przelewów"));
        return baza->WydajPrzelewDruk(rodzaj, obraz);
    };
    using P = TprawoAkcji;
    using S = QStyle;
    // The main window checked the rights; without the write right the transfers are read-only.
    RejestrujMenu({150, {"ACprzelewy", "&Przelewy - baza", "", "&Wykazy", "Baza przelewów  ", P::InneOdczytZapis, true}, 130,
                   S::SP_DriveNetIcon, {}, {}, [](TCentrala& c, bool zapis) {
                       StartPrzelewy(c.WolnaPozycjaOkna(), QString(), c.Firma(), !zapis, c.Firma().Uzytkownik());
                   }});
    // Books 0-9 and the archive (10); without the write right a book opens read-only. The start
    // renames books 4-9 after their stored titles.
    const TopisAkcji ksiegi[] = {
        {"ACkontakty0", "&Znajomi  (kontakty)", "", "&Wykazy", " Znajomi ", P::InneOdczytZapis, true},
        {"ACkontakty1", "&Kontrahenci  (kontakty)", "", "&Wykazy", " Kontrahenci ", P::InneOdczytZapis, false},
        {"ACkontakty2", "&Agenci  (kontakty)", "", "&Wykazy", " Agenci - współpracownicy ", P::InneOdczytZapis, false},
        {"ACkontakty3", "U&sługi  (kontakty)", "", "&Wykazy", " Usługi ", P::InneOdczytZapis, false},
        {"ACkontakty4", "&Kontakty 4", "", "&Wykazy/&Inne kontakty", " kontakty 4 ", P::InneOdczytZapis, false},
        {"ACkontakty5", "K&ontakty 5", "", "&Wykazy/&Inne kontakty", " kontakty 5 ", P::InneOdczytZapis, false},
        {"ACkontakty6", "Ko&ntakty 6", "", "&Wykazy/&Inne kontakty", " kontakty 6 ", P::InneOdczytZapis, false},
        {"ACkontakty7", "Kon&takty 7", "", "&Wykazy/&Inne kontakty", " kontakty 7 ", P::InneOdczytZapis, false},
        {"ACkontakty8", "Kont&akty 8", "", "&Wykazy/&Inne kontakty", " kontakty 8 ", P::InneOdczytZapis, false},
        {"ACkontakty9", "Kontakt&y 9", "", "&Wykazy/&Inne kontakty", " kontakty 9 ", P::InneOdczytZapis, false},
        {"ACarchFirm", "A&rchiwum kontaktów", "", "&Wykazy", " Archiwum firm ", P::InneOdczytZapis, false},
    };
    for (int n = 0; n <= 10; ++n)
        RejestrujMenu({160 + 10 * n, ksiegi[n], n == 1 ? 140 : 0, n < 10 ? S::SP_FileDialogListView : S::SP_FileIcon, {}, {},
                       [n](TCentrala& c, bool zapis) { StartKontakty(c.WolnaPozycjaOkna(), n, c.Firma(), !zapis); }});
    // The form checks its own rights.
    RejestrujMenu({430, {"ACblankietP", "&Blankiet przelewu", "", "&Narzędzia", "Blankiet przelewu  - dowolny odbiorca ", P::Brak, false}, 240,
                   S::SP_DriveNetIcon, {}, {}, [](TCentrala& c, bool) { StartBlankietPrzelewu(c.Firma(), -1, -1); }});
    RejestrujMenu({440, {"ACnotesZadan", "&Notes zadań", "", "&Narzędzia", " Notes spraw i zadań do wykonania ", P::InneOdczyt, false}, 210,
                   S::SP_FileDialogContentsView, {}, {},
                   [](TCentrala& c, bool) {
                       StartNotatki(c.WolnaPozycjaOkna(), *c.Firma().Instalacja().BazaTechniczna().Baza(),
                                    QStringLiteral("Notatnik zadań"), c.Firma().Instalacja().Serwis().internet);
                   }});
    HakJestObrazkaPrzelewu = [](TModulBazy* baza, TrodzajBMPprzelewu rodzaj) { return baza && baza->JestPrzelewDruk(rodzaj); };
}
