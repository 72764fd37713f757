/*
 * Builds the payout balance report. The dialog picks the sections. SumujOsoby then walks the
 * payroll dataset once, sorted by person, and sums each person's payouts into four parts: scale,
 * all flat-rate, small flat-rate and foreign flat-rate. OpracujWydruk writes the scale part
 * grouped by tax office, followed by the chosen flat-rate parts, into the board's editor. Wydrukuj
 * fixes the order of work: store the options, walk the dataset with the wait window and error list
 * active, restore the dataset's marker and controls through a scope guard, then compose the
 * document under the editor's global lock. The choices live in a function-local static, so the
 * next dialog starts from the last accepted ones.
 */
#include "reports/ZesBilans.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

// Serves both as the group key for persons whose HR symbol is blank and as the marker
// NaglowekUrzedu compares against to print the unknown-office lines instead of a name and address.
const QString BrakSymboluUrzedu = QStringLiteral("Brak symbolu urzędu !");

namespace {

constexpr int kLewo = 150;                     // tables start 15 mm from the left
// Seven widths: the name column, then six amount columns, matching the seven entries Kwoty returns
// and the seven titles of the header row.
const std::vector<int> kKolumnyZesBilans = {950, 270, 270, 270, 270, 270, 270};
// One justification character for each of the seven columns in kKolumnyZesBilans; the name
// column's character differs from the six amount columns'.
const QString kJustuj = QStringLiteral("0222222");

// The options, kept for the program run.
struct TopcjeBilansu {
    // All on by default, so the first dialog of a run has every section checked.
    bool umowPit = true, ryczalt = true, ryczKwot = true, ryczZagr = true, symboleUS = true;
};
TopcjeBilansu& Opcje()
{
    // Created on the first call and kept until the program ends; Wydrukuj overwrites it as a whole
    // once the dialog is accepted.
    static TopcjeBilansu o;
    return o;
}

// One table row: the name, then six amounts formatted by ZloNaStr with the same arguments, in the
// order of the header titles (income, costs, taxable income, to the office, to NFZ, social
// insurance).
QStringList Kwoty(const QString& nazwa, const TwierszPit& w)
{
    const auto k = [](double x) { return ZloNaStr(x, 0, true, true); };
    return {nazwa, k(w.PitPrzychDP()), k(w.PitKosztUzy()), k(w.PitDochodDP()), k(w.PitDoUrzedu()),
            k(w.PitPobranKCH()), k(w.PitUbSpOsoby())};
}

} // namespace

// A person joins only when its scale sum is non-empty. The map gives each symbol's index in grupy,
// so groups keep the order of their first person. Example: persons with symbols A, B, blank, A
// give group A with two persons, then group B, then the no-symbol group. g.osoby points into the
// caller's vector, so that vector must not be resized or destroyed while grupy is used.
std::vector<TgrupaBilansu> GrupujUrzedy(const std::vector<TosobaBilansu>& osoby)
{
    // One pass over the persons: each lands in its office's group at once.
    std::vector<TgrupaBilansu> grupy;
    std::map<QString, std::size_t> indeks;
    for (const TosobaBilansu& o : osoby) {
        if (!o.sumy[cb_Skala].niePusty())
            continue;
        // Blank or whitespace-only symbols share one group; non-blank symbols are used untrimmed
        // as keys.
        const QString symbol = o.symbol.trimmed().isEmpty() ? BrakSymboluUrzedu : o.symbol;
        auto it = indeks.find(symbol);
        if (it == indeks.end()) {
            it = indeks.emplace(symbol, grupy.size()).first;
            TgrupaBilansu g;
            g.symbol = symbol;
            g.urzad = o.urzad;
            // The group's office record takes the key as its symbol, so the no-symbol group
            // carries the marker string into NaglowekUrzedu.
            g.urzad.Symbol = symbol;
            grupy.push_back(g);
        }
        TgrupaBilansu& g = grupy[it->second];
        g.osoby.push_back(&o);
        // The group total accumulates its members' scale sums; OpracujWydruk later adds the group
        // totals into the grand total.
        g.razem.dodaj(o.sumy[cb_Skala], true);
    }
    return grupy;
}

// No Qt parent: the board is disabled while the dialog asks.
TzesBilans::TzesBilans(QWidget* wlasciciel) : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("TzesBilans"));
    setWindowTitle(QStringLiteral("Bilans umów i innych wypłat"));
    auto* uklad = new QVBoxLayout(this);
    const auto etykieta = [&](const QString& t) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        uklad->addWidget(l);
    };
    etykieta(QStringLiteral("        Bilans za miesiąc lub inny okres, (zależy od zestawu list). Wypłaty grupowane wg. "
                            "Urz.Skarbowych.  Pozycje, dla których w kadrach nie wpisano urzędu są grupowane do "
                            "jednego urzędu bez nazwy."));
    const auto pole = [](QGroupBox* ramka, const char* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, ramka);
        c->setObjectName(QString::fromLatin1(nazwa));
        ramka->layout()->addWidget(c);
        return c;
    };
    auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    zakres->setLayout(new QVBoxLayout);
    cbUmowPit = pole(zakres, "cbUmowPit",
                     QStringLiteral("Umowy oraz inne wypłaty, wykazywane na  PIT-4 R, PIT-11"));
    cbRyczalt = pole(zakres, "cbRyczalt",
                     QStringLiteral("Wszystkie wypłaty opodatkow. ryczałtem, wykazywane na  PIT-8aR, IFT-1R"));
    cbRyczKwot = pole(zakres, "cbRyczKwot",
                      QStringLiteral("Oddzielnie drobne wypłaty z umów zleceń ( i innych działalności ) "
                                     "opodatkowane ryczałtem i wykazywane na  PIT-8aR"));
    cbRyczZagr = pole(zakres, "cbRyczZagr",
                      QStringLiteral("Oddzielnie należności osób zagranicznych  opodatkowane ryczałtem, "
                                     "wykazywane na  PIT-8aR, IFT-1R"));
    uklad->addWidget(zakres);
    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    opcje->setLayout(new QVBoxLayout);
    cbSymboleUS = pole(opcje, "cbSymboleUS",
                       QStringLiteral("Wypisuj symbole urzędów skarbowych zanotowane w kadrach"));
    cbPiszPesel = pole(opcje, "cbPiszPesel", QStringLiteral("Przy nazwiskach dopisuj numery  PESEL"));
    // Shown but disabled; this file neither loads it from the stored options nor saves it to them.
    cbPiszPesel->setEnabled(false);
    uklad->addWidget(opcje);
    etykieta(QStringLiteral("Wypłaty oznaczone na planszy list jako ryczałtowe są badane i, gdy nie spełniają "
                            "warunków ryczałtu, są wykazywane do opodatkowania według skali."));
    etykieta(QStringLiteral("Zaliczki podatku wykazuje się rocznie na urzędowych formularzach, a miesięcznie "
                            "tylko jako raporty."));
    // Wydrukuj later copies FnaEkran to the caller's NaEkran.
    const TprzyciskiEkranDruk przyciski =
        DodajPrzyciskiEkranDruk(uklad, this, FnaEkran, "DW|Z", {}, QStringLiteral("Zamknij"));
    BtnDrukuj = przyciski.drukuj;
    BtnWyswietl = przyciski.wyswietl;
    BtnZamknij = przyciski.zamknij;
    UstawTematPomocy(this, 6413);
    // The checkboxes start from the stored options, so a second dialog shows the previously
    // accepted choices.
    const TopcjeBilansu& o = Opcje();
    cbUmowPit->setChecked(o.umowPit);
    cbRyczalt->setChecked(o.ryczalt);
    cbRyczKwot->setChecked(o.ryczKwot);
    cbRyczZagr->setChecked(o.ryczZagr);
    cbSymboleUS->setChecked(o.symboleUS);
    // Wydrukuj initialises the list again, with the scale option, right before the walk.
    FspisErr.inicjuj(false);
    // The wait window is created with the owner widget, not this dialog, and is deleted in the
    // destructor.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TzesBilans::~TzesBilans() { delete Fczekaj; }

void TzesBilans::Inicjuj(const TparamPlace& ParPla)
{
    Fparam = ParPla;
    // A module of another type yields null here and fails the check below, as does a missing HR
    // module or editor.
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FMK = ParPla.MK;
    FED = qobject_cast<TMojRedit*>(ParPla.FmaEdytor);
    WymagajKomunikat(FMP && FMK && FED, QStringLiteral("XBrak danych wypłat dla bilansu"));
}

void TzesBilans::Wydrukuj(bool& NaEkran)
{
    // The dialog is centred on the owner's top-level window; QPointer skips this when the owner is
    // gone.
    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    if (exec() != QDialog::Accepted)
        Przerwij();
    // At least one of the two main sections must be chosen; the two "separately" options alone are
    // rejected.
    WymagajKomunikat(cbUmowPit->isChecked() || cbRyczalt->isChecked(),
                     QStringLiteral("!Nie wybrano żadnego bilansu !"));
    NaEkran = FnaEkran;
    // Stored before the walk, because the error list setup and OpracujWydruk read Opcje() rather
    // than the checkboxes.
    Opcje() = {cbUmowPit->isChecked(), cbRyczalt->isChecked(), cbRyczKwot->isChecked(), cbRyczZagr->isChecked(),
               cbSymboleUS->isChecked()};

    const QString tytul = Fparam.Xstatus.NazTabeli + QStringLiteral("  -   Bilans umów i innych wypłat");
    {
        // The progress is scaled by the module's estimated record count; AutoPosuw in SumujOsoby
        // advances it once per payout.
        Fczekaj->AutoStart(FMP->SzacujRek(), tytul, true);
        FMP->Place->WylaczKontrolki();
        // SumujOsoby starts a new person each time the name changes, so the rows must be grouped
        // by person; unsorted rows would give one person several entries.
        FMP->SortujPoOsobach();
        FMP->PamietajZnacznik();
        // Runs on any exit from the block, normal or by exception: it returns the cursor to the
        // marker, hides the wait window and re-enables the controls switched off above.
        auto koniec = qScopeGuard([this] {
            FMP->SkoczDoZnacznika();
            Fczekaj->hide();
            FMP->Place->WlaczKontrolki();
        });
        // The list records only when the scale section was chosen, and it is switched off right
        // after the walk.
        FspisErr.inicjuj(Opcje().umowPit);
        SumujOsoby();
        FspisErr.aktywny = false;
    }
    // A cancel during the walk leaves Fosoby partly summed; the report stops here instead of
    // printing incomplete sums.
    if (Fczekaj->Fanulowano)
        Przerwij();

    {
        // Unlocks the editor and restarts editing even if composing the document fails.
        auto koniec = qScopeGuard([this] {
            FED->BlokujGlobal(false);
            FED->StartEdycji();
        });
        DrukarkaDokumentow().setPageOrientation(QPageLayout::Landscape);
        FED->CzyscEdytor();
        FED->MargDodaMM(0, 10, 0, 0);
        FED->FdrkNumeryStr = true;
        FED->FdrkTrescNag = Fparam.Xstatus.NazTabeli + QStringLiteral("  -  Bilans umów zleceń i innych.");
        FED->UstawLinieGray(false);
        FED->BlokujGlobal(true);
        OpracujWydruk();
    }
    // Shown after the document, with whatever payouts the walk recorded.
    FspisErr.dialog(Fwlasciciel, QStringLiteral(" Raport błędów wypłat"));
}

void TzesBilans::SumujOsoby()
{
    Fosoby.clear();
    const TparametryPlac& P = FMP->ParametryObliczen();
    ZbiorDanych* ds = FMP->Place;
    ds->Pierwszy();
    // Lives for the whole walk, since its scope covers the loop.
    TspacerOdczytu spacer(FMP);
    TosobaBilansu* osoba = nullptr;
    // Per-person flags, set on a person's first payout and reused for all that person's following
    // payouts.
    bool nierezydent = false, obcy = false;
    int bledy = 0;
    for (; !ds->Pusty() && !ds->Eof(); ds->Nastepny()) {
        if (Fczekaj->Fanulowano)
            return;
        const TrekordPlac R = FMP->RplacyKompletny();
        // A new person begins at the first row or when the name differs from the previous row's.
        // Only the pointer to the newest element is kept, taken after emplace_back, so a
        // reallocation leaves it valid.
        if (!osoba || !R.Godnosc.TaSama(osoba->godnosc)) {
            Fosoby.emplace_back();
            osoba = &Fosoby.back();
            osoba->godnosc = R.Godnosc;
            TrekordKadr K;
            FMK->RSkadryRelacyjne(R.Godnosc, K);
            // The lookup counts only when HR found a record with the same name. Otherwise
            // bp_BrakKadr is noted, the person counts as neither non-resident nor foreign, and its
            // symbol stays empty, so it lands in the no-symbol group.
            const bool znaleziona = K.ZNALEZIONO && K.Godnosc.TaSama(R.Godnosc);
            // Set only on a person's first payout and cleared after each payout further down, so
            // the missing-HR bit is recorded once per person.
            bledy = znaleziona ? 0 : bp_BrakKadr;
            nierezydent = znaleziona && K.Nierezydent;
            obcy = znaleziona && K.CharZatrudObcy();
            if (znaleziona) {
                // The symbol as HR keeps it: an office missing from the offices
                // table still has its own group.
                osoba->symbol = FMK->PoleK(QStringLiteral("SkarbSymbol"))->Tekst().trimmed();
                osoba->urzad = K.RRskarb;
            }
        }
        TwierszPit w;
        WypelnijWierszPit(R, w, P);
        // The scale analysis: its bits go to the error list.
        TpodgrupaPit podgrupa = pp_SumaGrup;
        // Payouts in the employment-pay subgroup stay out of the scale sum even when the scale
        // test passes.
        const bool skala = JestSkalaPit(R, obcy, nierezydent, bledy, podgrupa, P) && podgrupa != pp_Wynagrodz;
        BadajWierszPit(w, bledy);
        // Every payout is offered to the error list, whatever its section; the list records only
        // while active.
        FspisErr.dopisz(R, bledy, true);
        bledy = 0;
        if (skala)
            osoba->sumy[cb_Skala].dodaj(w, true);
        int numer = 0, bledyRyczaltu = 0;
        TpodgrupaPit podgrupaRyczaltu = pp_SumaGrup;
        // Numbers 2 and 3 also feed the separate small-payout and foreign sums; those payouts stay
        // in the full flat-rate sum as well.
        if (JestRyczaltPit(0, R, nierezydent, numer, bledyRyczaltu, podgrupaRyczaltu, P)) {
            osoba->sumy[cb_Ryczalt].dodaj(w, true);
            if (numer == 2)
                osoba->sumy[cb_Drobne].dodaj(w, true);
            else if (numer == 3)
                osoba->sumy[cb_Zagraniczne].dodaj(w, true);
        }
        Fczekaj->AutoPosuw();
        // Pumps events so the wait window stays responsive and its cancel flag can be set between
        // rows.
        QApplication::processEvents();
    }
}

// ------------------------------------------------------------------ document

void TzesBilans::Odstep()
{
    FED->UstawFontek(TMojRedit::ArDef(9, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->WierszPusty(4);
}

void TzesBilans::Tytul(const QStringList& linie)
{
    FED->UstawFontek(TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    for (const QString& l : linie)
        FED->WierszCentr(l);
}

// Office lines are written as two-column tables, then the column title row is framed by ttDaszek
// and ttStopka.
void TzesBilans::NaglowekUrzedu(const QString& symbol, const TrekordSkarb& urzad)
{
    FED->UstawFontek(TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->WierszPusty(1);
    const auto linia = [this](const QString& etykieta, const QString& wartosc) {
        FED->ttTabela(kLewo, {300, 2000}, QStringLiteral("00"), QString(),
                      TMojRedit::ArDef(9, KolorSystemowyTekstu(), KolorSystemowyOkna()), {etykieta, wartosc}, false,
                      QString(), TMojRedit::OTAnor, QString());
    };
    if (symbol == BrakSymboluUrzedu) {
        FED->WierszLewo(BrakSymboluUrzedu);
        FED->WierszLewo(QStringLiteral("Nieznany urząd skarbowy !"));
    } else {
        // The symbol line depends on the option; the name and address lines are always written for
        // a known symbol.
        if (Opcje().symboleUS)
            linia(QStringLiteral("Symbol urzędu :"), symbol);
        linia(QStringLiteral("Urząd skarbowy:"), urzad.Nazwa);
        linia(QStringLiteral("Adres urzędu  :"), urzad.Ulica + QLatin1Char(' ') + urzad.Dom + QStringLiteral("  ") +
                                                      urzad.Kod + QLatin1Char(' ') + urzad.Miasto);
    }
    FED->ttDaszek(kLewo, kKolumnyZesBilans, false, false, QString(), 1);
    FED->ttTabela(kLewo, kKolumnyZesBilans, QStringLiteral("0111111"), QString(),
                  TMojRedit::ArDef(9, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  QStringLiteral("Nazwisko, Imię, ( PESEL );Przychód;Koszt uzysk.;Dochód;Do Urzędu S.;Do NFZ;"
                                 "Ubezp.Społ.")
                      .split(QLatin1Char(';')),
                  false, QString(), TMojRedit::OTAnor, QString());
    FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
}

void TzesBilans::WierszKwot(const QString& nazwa, const TwierszPit& w, bool gruby)
{
    FED->ttTabela(kLewo, kKolumnyZesBilans, kJustuj, QString(),
                  gruby ? TMojRedit::ArDefB(9, KolorSystemowyTekstu(), KolorSystemowyOkna())
                        : TMojRedit::ArDef(9, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  Kwoty(nazwa, w), false, QString(), TMojRedit::OTAnor, QString());
    // Lets a later section know that something was written, so it starts with a gap.
    Fpisano = true;
}

// Lists every person whose sums in part czesc are non-empty, under the payer's own office built
// from the firm's values. The title and header are written only before the first such person, so
// an empty part writes nothing and returns false, which lets OpracujWydruk show a message instead.
bool TzesBilans::SekcjaRyczaltu(TczescBilansu czesc)
{
    TrekordSkarb platnik;
    const TwartosciFirmy& f = FMP->Wartosci();
    // Example: a firm symbol "1234" gives "1234 - URZĄD SKARBOWY PŁATNIKA". The suffix keeps the
    // value from ever equalling BrakSymboluUrzedu, so the name and address lines are printed.
    platnik.Symbol = f.U_SYMBOL.trimmed().isEmpty()
                         ? QStringLiteral("URZĄD SKARBOWY PŁATNIKA")
                         : f.U_SYMBOL + QStringLiteral(" - URZĄD SKARBOWY PŁATNIKA");
    platnik.Nazwa = f.U_NAZWA;
    platnik.Kod = f.U_KOD;
    platnik.Miasto = f.U_MIASTO;
    platnik.Ulica = f.U_ULICA;
    platnik.Dom = f.U_DOM;
    TwierszPit razem;
    bool pierwsza = true;
    for (const TosobaBilansu& o : Fosoby) {
        const TwierszPit& s = o.sumy[czesc];
        if (!s.niePusty())
            continue;
        if (pierwsza) {
            pierwsza = false;
            // A gap only when an earlier section already wrote rows.
            if (Fpisano)
                Odstep();
            if (czesc == cb_Ryczalt)
                Tytul({QStringLiteral("BILANS WSZYSTKICH WYPŁAT OPODATKOWANYCH RYCZAŁTEM I WYKAZYWANYCH NA  "
                                      "PIT-8aR, IFT-1R")});
            else if (czesc == cb_Drobne)
                Tytul({QStringLiteral("OSOBNO DROBNE WYPŁATY Z OSOBISTYCH DZIAŁALNOŚCI OPODATKOWANE RYCZAŁTEM I "
                                      "WYKAZYWANE NA  PIT-8aR")});
            else
                Tytul({QStringLiteral("OSOBNO NALEŻNOŚCI OSÓB ZAGRANICZNYCH OPODATKOWANE RYCZAŁTEM I WYKAZYWANE "
                                      "NA  PIT-8aR, IFT-1R")});
            NaglowekUrzedu(platnik.Symbol, platnik);
        }
        WierszKwot(o.godnosc.ExRozw(false, QStringLiteral(" ")), s, false);
        razem.dodaj(s, true);
    }
    if (pierwsza)
        return false;
    FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
    FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
    WierszKwot(QStringLiteral("RAZEM WSZYSTKIE NAZWISKA"), razem, true);
    return true;
}

// Writes the scale part first, then the chosen flat-rate parts in the fixed order: all, small,
// foreign.
void TzesBilans::OpracujWydruk()
{
    const TopcjeBilansu& o = Opcje();
    Fpisano = false;
    if (o.umowPit) {
        // The groups point into Fosoby, which this method does not change.
        const std::vector<TgrupaBilansu> grupy = GrupujUrzedy(Fosoby);
        if (grupy.empty()) {
            Komunikat(QStringLiteral("Nie znaleziono wypłat do sporządzenia bilansu|umów i innych wypłat, "
                                          "rejestrowanych na PIT"));
        } else {
            Tytul({QStringLiteral("BILANS UMÓW ZLECEŃ, O DZIEŁO I INNYCH WYPŁAT, WYKAZYWANYCH NA  PIT: 4R/11"),
                   QStringLiteral("( Bilans nie zawiera wypłat objętych podatkiem zryczałtowanym )"),
                   QStringLiteral("\"Przychód\" – oznacza przychód do opodatkowania przed odjęciem kosztów")});
            TwierszPit razem;
            for (const TgrupaBilansu& g : grupy) {
                NaglowekUrzedu(g.symbol, g.urzad);
                for (const TosobaBilansu* osoba : g.osoby)
                    WierszKwot(osoba->godnosc.ExRozw(false, QStringLiteral(" ")), osoba->sumy[cb_Skala], false);
                // An office subtotal only when the office has more than one person; a single
                // person's row is already the total.
                if (g.osoby.size() > 1) {
                    FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
                    WierszKwot(QStringLiteral("RAZEM URZĄD"), g.razem, true);
                }
                razem.dodaj(g.razem, true);
            }
            FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
            FED->ttStopka(kLewo, kKolumnyZesBilans, QString(), false);
            WierszKwot(QStringLiteral("RAZEM WSZYSTKIE NAZWISKA"), razem, true);
        }
    }
    const std::array<std::pair<bool, TczescBilansu>, 3> ryczalty = {
        std::pair{o.ryczalt, cb_Ryczalt}, std::pair{o.ryczKwot, cb_Drobne}, std::pair{o.ryczZagr, cb_Zagraniczne}};
    for (const auto& [wybrana, czesc] : ryczalty) {
        // Parts that were not chosen are skipped; a chosen part that writes nothing gets its own
        // message.
        if (!wybrana || SekcjaRyczaltu(czesc))
            continue;
        Komunikat(czesc == cb_Ryczalt ? QStringLiteral("Nie znaleziono wypłat opodatkowanych ryczałtowo")
                       : czesc == cb_Drobne
                           ? QStringLiteral("Nie znaleziono drobnych wypłat z osobistych należności do "
                                            "opodatkowania ryczałtem")
                           : QStringLiteral("Nie znaleziono wypłat osób zagranicznych do opodatkowania ryczałtem"));
    }
}
