/*
 * Builds the PIT-8C window and walks the payments data set person by person. For each qualifying
 * person it fills the identification boxes of one form and hands that form to the shared output,
 * with EdytujPit8C as its edit step. The constructor restores the options kept by OpcjeZesPit8C,
 * and START saves them once the window is confirmed, so the next window opens with the last
 * choice.
 */
#include "declarations/ZesPit8C.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/OpisDokumentu.h"
#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "declarations/ZesPit8Cedy.h"
#include "domain/RekordPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"

#include <QLabel>
#include <QCheckBox>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int TematPit8C = 6610;
constexpr int PierwszaStronaZesPit8C = static_cast<int>(TstronaPit::sPit8c_1);
constexpr int OstatniaStronaZesPit8C = static_cast<int>(TstronaPit::sPit8c_2);
constexpr int RodzajPit8C = 1;

// The options, kept until the program ends.
struct TopcjePit8C : TopcjeFormyPit {
    // Starts true, so the first window offers only the payer's employees.
    bool samiSwoi = true;
};
// A function-local static: one set shared by every window, created on first use.
TopcjePit8C& OpcjeZesPit8C()
{
    static TopcjePit8C o;
    return o;
}

} // namespace

TZesPit8C::TZesPit8C(QWidget* wlasciciel)
    : TOknoFormyPit(wlasciciel, QStringLiteral("TZesPit8C"), QStringLiteral("Wydruk / eksport  PIT-8C"))
{
    auto* uwaga = new QLabel(
        ZamienKreskiNaEnter(QStringLiteral("PIT-8C  wkrótce  zostanie  usunięty.|Jeśli używasz  go, poinformuj  o tym.")),
        this);
    uwaga->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(KolorTextTytul().name()));
    Uklad->addWidget(uwaga);
    WierszOsoby(QStringLiteral("PIT za ROK"));
    PanelGodnosc->setStyleSheet(QStringLiteral("color: %1").arg(KolorTextInfo1().name()));
    GrupaZakresu();
    PolePauzy();
    cbsamiSwoi = Pole("cbsamiSwoi", QStringLiteral("Wybieraj tylko pracowników  płatnika"));
    PoleEdycji(QStringLiteral("Edycja danych PIT przed wydrukiem / eksportem"));
    PolePustego();
    GrupaAkcji();
    Przyciski(TematPit8C);

    const TopcjePit8C& o = OpcjeZesPit8C();
    UstawOpcje(o);
    cbsamiSwoi->setChecked(o.samiSwoi);
}

TZesPit8C::~TZesPit8C() = default;

void TZesPit8C::START(const TparamPlace& ParPla)
{
    const Tgodnosc biezaca = Przygotuj(ParPla, QStringLiteral("PIT-8C"));
    const TMPstatus& st = Fparam.Xstatus;

    if (!Pokaz())
        Przerwij();
    // Unless empty forms are allowed, the user must confirm going on; cancelling ends the run
    // silently.
    if (!cbPustyTak->isChecked() &&
        !PytanieOkAnulujOkna(Fwlasciciel,
                             QStringLiteral("!Brak wypłat kwalifikowanych na PIT-8c !||          Czy mimo to "
                                            "kontynuować ?|||Aby wyłączyć ten komunikat – zaznacz pole:|\"Dozwolony "
                                            "PIT bez kwot (będzie edytowany)\""),
                             2))
        Przerwij();
    TopcjePit8C& o = OpcjeZesPit8C();
    ZapamietajOpcje(o);
    o.samiSwoi = cbsamiSwoi->isChecked();
    // Only export needs the firm's PIT directory checked.
    if (o.eksport != 0)
        SprawdzKatalogPit(Fparam.WymaganaFirma("PIT-8C").Instalacja().Ustawienia(), FMP->Wartosci(), st.PathFirma);

    FileRazem = FilePracow = FileMaPit = 0;
    ZbiorDanych* ds = FMP->Place;
    ds->WylaczKontrolki();
    // The guard turns the controls back on even when a refusal leaves by exception.
    auto koniec = qScopeGuard([ds] { ds->WlaczKontrolki(); });
    ds->Pierwszy();
    // Unless the range is 1, JestPierwszaWyplata must succeed for the current person; otherwise
    // the run stops with a message naming that person.
    if (o.zakres != 1)
        WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca),
                         QStringLiteral("XNie znaleziono osoby  ") + biezaca.Rozwin(false, QStringLiteral(" ")));
    // Range 0 handles one person only, and a refused person stops the run with Ferror instead of
    // being skipped.
    if (o.zakres == 0) {
        WymagajKomunikat(BadajOsobe(), Ferror);
        WyprowadzForme();
        return;
    }
    // BadajOsobe itself moves past each person's payments, which is what advances this loop;
    // refused persons are counted but get no form.
    while (!ds->Eof()) {
        if (BadajOsobe())
            WyprowadzForme();
    }
    Komunikat(QStringLiteral("Liczba osób którym sprawdzono dane  = %1|Liczba osób będących pracownikami   = %2|"
                             "Liczba osób którym wystawiono Pit     = %3")
                  .arg(FileRazem)
                  .arg(FilePracow)
                  .arg(FileMaPit));
}

bool TZesPit8C::BadajOsobe()
{
    ZbiorDanych* ds = FMP->Place;
    const TrekordPlac R = FMP->RplacyKompletny();
    Fgodnosc = R.Godnosc;
    FMK->RSkadryRelacyjne(Fgodnosc, FrekKadr);
    FtoObcy = FrekKadr.CharZatrudObcy();
    // Moves to the first payment whose person differs, so the next call starts there.
    for (ds->Nastepny(); !ds->Eof(); ds->Nastepny())
        if (!FMP->PlaceWydajGodn().TaSama(Fgodnosc))
            break;
    // FileRazem counts every person read, FilePracow those employed by the firm, and FileMaPit
    // those who get a form.
    ++FileRazem;
    if (!FtoObcy)
        ++FilePracow;
    // A person not employed by the firm is refused only while the checkbox is ticked.
    if (FtoObcy && cbsamiSwoi->isChecked()) {
        Ferror = QStringLiteral("Ustawiono opcję  \"Wybieraj tylko pracowników,|") +
                 Fgodnosc.Rozwin(false, QStringLiteral(" ")) + QStringLiteral("  nie jest pracownikiem  firmy");
        return false;
    }
    ++FileMaPit;
    TdanePit& D = *FdanePit;
    // The form is cleared first; the numbers passed below are the boxes each call fills.
    D.Wyzeruj();
    D.OsobaNaPit(Fgodnosc, FrekKadr);
    D.DatyDlaPit(Fparam.Xstatus.DataPoczZes, Fparam.Xstatus.DataKoncZes, Frok, 0);
    D.Firma_NrNip(1);
    D.SpecRokPit(4);
    D.Osoba_Urzad(5);
    D.Kwadrat(6, 2, 1);
    D.Firma_DaneIdent3rubr(7);
    D.Osoba_DanePerson(10, QStringLiteral("10S"));
    D.Osoba_AdresMieszkan(14);
    D.Firma_ImieNazStano(38);
    D.RubrykiDuzymiLiterami();
    return true;
}

void TZesPit8C::WyprowadzForme()
{
    // The caption names the person; the page range, form kind 1 and the kept calosc option go to
    // the shared output, with EdytujPit8C as the edit step.
    WyprowadzFormePit(QStringLiteral("PIT-8C  ") + FdanePit->DajGodnosc().Rozwin(false, QStringLiteral(" ")),
                      EdytujPit8C, PierwszaStronaZesPit8C, OstatniaStronaZesPit8C, RodzajPit8C, OpcjeZesPit8C().calosc);
}
