/*
 * Runs the yearly tools of a payroll list form: a tax-rate correction measured against
 * year-to-date income, a cap of social insurance bases at the 30-fold average wage, two reports
 * (50% costs and exempt income) checked against a limit of the list's year, and an import of the
 * payer's PPK contribution from a month's summary. Each tool opens a dialog (TDlgKorektaRoczna or
 * TDlgImportPPK) that picks the options and a card file or summary. TkartotekaOsob then gives each
 * person's sums from that file, and the tool adds the person's earlier payments of the same list.
 * For a whole list these are accumulated while SpacerWgLP walks the list in LP order; for one
 * payment SumaWczesniejszychWLiscie rescans the list. ZainstalujKorektyRoczne registers the tools
 * as list-action hooks, and each hook posts edits, frees the editor and runs in the printing
 * state, ending that state on failure too.
 */
#include "payroll_lists/NarzedziaRoczne.h"

#include "database/FunkcjePlacowe.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/Edytorek.h"
#include "domain/RekordKadr.h"
#include "domain/Ubezpieczenia.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/SpacerListy.h"
#include "payroll_lists/ZesExplorer.h"

#include <QButtonGroup>
#include <QHash>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <unordered_map>

// Options of the tax-rate correction, kept for the whole run; the function-local static is built
// on first use, so it exists before any hook reads it.
TwyborKorekt& WyborStopPodatku()
{
    static TwyborKorekt w;
    return w;
}

// Options of the 30-fold cap, kept for the run in the same way.
TwyborKorekt& WyborOgraniczenia30()
{
    static TwyborKorekt w;
    return w;
}

namespace {

// Separates report entries; PokazRaport splits the finished report on it to get the editor's
// lines.
const QString KLNarzedziaRoczne = QStringLiteral("\r\n");
// Shown by Zatwierdz when a card file is required but none was chosen.
const QString kBrakKartoteki = QStringLiteral("XNie wybrano kartoteki, stanowiącej podstawę obliczeń.");
// Name of the summary last picked in the PPK import; offered as the starting name the next time.
QString GostatniZestawPPK;

struct TopisNarzedzia {
    const char* tytul;
    int temat;
};

// Window title and help topic of a tool; a value not listed falls through to the exemption-sums
// entry.
TopisNarzedzia OpisNarzedzia(TnarzedzieRoczne r)
{
    switch (r) {
    case nr_StopyPodatku: return {"Koryguj stopy podatku od wynagrodzeń wg kartoteki", 5413};
    case nr_Ograniczenie30: return {"Ogranicz podstawę ubezp. społecz. do 30 krotn. średn. wynagrodz.", 5414};
    case nr_Koszty50: return {"Informacja o poziomie kosztów uzyskania 50%", 5415};
    case nr_Zwolnienia: break;
    }
    return {"Sumy zwolnień z podatku i ulg", 5416};
}

QLabel* EtykietaNarzedziaRoczne(QWidget* w, const QString& tekst)
{
    // In every text of these dialogs a '|' stands for a line break.
    auto* l = new QLabel(QString(tekst).replace(QLatin1Char('|'), QLatin1Char('\n')), w);
    l->setWordWrap(true);
    return l;
}

// The person as printed in reports and questions, built by Rozwin with a space separator.
QString OsobaNarzedziaRoczne(const Tgodnosc& G) { return G.Rozwin(false, QStringLiteral(" ")); }

} // namespace

// ------------------------------------------------------------------ the dialogs

TDlgKorektaRoczna::TDlgKorektaRoczna(QWidget* wlasciciel, TnarzedzieRoczne rodzaj, Polaczenie* baza,
                                     const TwyborKorekt& wybor, double limit)
    : QDialog(wlasciciel), Rodzaj(rodzaj), Fbaza(baza)
{
    // Each tool gets its own explanation labels; scope and options exist only for the two
    // correcting tools, while the card file group and the buttons are always built.
    const TopisNarzedzia opis = OpisNarzedzia(rodzaj);
    setObjectName(QStringLiteral("DlgKorektaRoczna%1").arg(int(rodzaj)));
    setWindowTitle(QString::fromUtf8(opis.tytul));
    auto* u = new QVBoxLayout(this);
    // Formatted once for the labels; the tax tool is passed 0 and does not show it.
    const QString limitTekst = ZloNaStr(limit, 0, true, true);
    switch (rodzaj) {
    case nr_StopyPodatku:
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Korekta stóp podatku aktualnej wypłaty lub kompletu wypłat.")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("dalsza pomoc klawiszem  F1")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Sumy dochodów od stycznia do listy poprzedzającej tę listę "
                                                   "pochodzą z kartoteki; dla pierwszej listy w roku zaznacz brak "
                                                   "kartoteki.")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Wypłat opodatkowanych ryczałtem i zwolnionych z podatku "
                                                   "się nie koryguje.")));
        break;
    case nr_Ograniczenie30:
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Funkcja ogranicza podstawę ubezpieczeń społecznych do 30 "
                                                   "krotnego średniego wynagrodzenia  dla aktualnej wypłaty lub dla "
                                                   "wszystkich wypłat listy płac.")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Aktualna wartość 30 krot. średn. wynagr. wpisana|jako parametr "
                                                   "programu wynosi: \"%1\" zł")
                                        .arg(limitTekst)));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("        W tym celu sumowane są podstawy uzyskane z kartoteki z "
                                                   "list:  od stycznia do  listy  poprzedzającej tę listę.  ")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Włączane do sumy podstawy z aktualnej listy muszą być ostateczne "
                                                   "- użyj funkcji dopiero po wpisaniu wszystkich danych - na koniec "
                                                   "opracowania listy.")));
        break;
    case nr_Koszty50:
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Informacja o sumie kosztów 50 %  ( razem z aktualną wypłatą ) dla "
                                                   "osoby.| Funkcja informuje, ale nie dokonuje korekt.")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Limit dla roku listy wynosi:   %1  zł.").arg(limitTekst)));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Wypłatę, która przekracza limit, podziel na dwie wypłaty. Plansza "
                                                   "kartoteki ma własną wersję tej funkcji.")));
        break;
    case nr_Zwolnienia:
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Informacja o sumie przychodów zwolnionych|( pola oznaczono na "
                                                   "karcie \"Ogólne\" )")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Plansza kartoteki ma własną wersję tej funkcji.")));
        u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Limit dla roku listy wynosi:   %1  zł.").arg(limitTekst)));
        break;
    }
    // For the report tools these controls are never created, so their pointers stay null and Wybor
    // falls back to fixed values.
    if (rodzaj == nr_StopyPodatku || rodzaj == nr_Ograniczenie30) {
        auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
        auto* z = new QVBoxLayout(zakres);
        Aktualna = new QRadioButton(QStringLiteral("Wykonaj funkcję dla  AKTUALNEJ  wypłaty"), zakres);
        Wszystkie = new QRadioButton(QStringLiteral("Wykonaj funkcję dla  WSZYSTKICH  wypłat na liście płac"), zakres);
        z->addWidget(Aktualna);
        z->addWidget(Wszystkie);
        (wybor.CalaLista ? Wszystkie : Aktualna)->setChecked(true);
        u->addWidget(zakres);
        auto* opcje = new QGroupBox(QStringLiteral(" Opcje"), this);
        auto* o = new QVBoxLayout(opcje);
        TestZatrudnienia = new QCheckBox(
            QStringLiteral("Nie sumuj  list płac, których data jest mniejsza  od  daty zatrudnienia"), opcje);
        // The tax tool adds three checkboxes, and the cap tool adds a pair of radio buttons
        // instead; TestZatrudnienia is shared by both.
        if (rodzaj == nr_StopyPodatku) {
            TylkoPracownicy = new QCheckBox(
                QStringLiteral("Wykonaj korekty tylko osobom opisanym w kadrach jako pracownicy"), opcje);
            TylkoWynagrodzenia = new QCheckBox(QStringLiteral("Koryguj tylko wypłaty wynagrodzeń  ( inaczej – każdą "
                                                              "wypłatę nie ryczałtową )."),
                                               opcje);
            SumujWynagrodzenia = new QCheckBox(QStringLiteral("Sumuj dochód tylko z wynagrodzeń  ( inaczej – każdy "
                                                              "nie opodatk. ryczałtem)."),
                                               opcje);
            TylkoPracownicy->setChecked(wybor.TylkoPracownicy);
            TylkoWynagrodzenia->setChecked(wybor.TylkoWynagrodzenia);
            SumujWynagrodzenia->setChecked(wybor.SumujWynagrodzenia);
            for (QCheckBox* c : {TylkoPracownicy, TylkoWynagrodzenia, SumujWynagrodzenia, TestZatrudnienia})
                o->addWidget(c);
        } else {
            o->addWidget(new QLabel(QStringLiteral("   (opcja dla osób kilkakrotnie zatrudnianych w ciągu roku)"), opcje));
            o->addWidget(TestZatrudnienia);
            KazdaWyplata = new QRadioButton(QStringLiteral("Dostosuj  każdą wypłatę z ubezpieczeniem społecznym"), opcje);
            BezZmienionych = new QRadioButton(
                QStringLiteral("Jak wyżej, ale nie modyfikuj wypłat, które już mają zmienione podstawy"), opcje);
            (wybor.KazdaWyplata ? KazdaWyplata : BezZmienionych)->setChecked(true);
            o->addWidget(KazdaWyplata);
            o->addWidget(BezZmienionych);
        }
        TestZatrudnienia->setChecked(wybor.TestZatrudnienia);
        u->addWidget(opcje);
    }
    auto* kartoteka = new QGroupBox(QStringLiteral(" Kartoteka "), this);
    auto* k = new QVBoxLayout(kartoteka);
    k->addWidget(EtykietaNarzedziaRoczne(kartoteka, QStringLiteral("Wybierz kartotekę, obejmującą  TYLKO  listy:|od stycznia  do  "
                                                    "listy poprzedzającej  tę listę")));
    auto* rzad = new QHBoxLayout;
    NazwaKartoteki = new QLineEdit(kartoteka);
    WybierzKartoteke = new QPushButton(QStringLiteral("Wybierz"), kartoteka);
    rzad->addWidget(NazwaKartoteki);
    rzad->addWidget(WybierzKartoteke);
    k->addLayout(rzad);
    BrakKartoteki = new QCheckBox(QStringLiteral("BRAK  kartoteki  –  to jest pierwsza lista w roku"), kartoteka);
    k->addWidget(BrakKartoteki);
    u->addWidget(kartoteka);
    auto* dol = new QHBoxLayout;
    // Every tool except the tax correction labels the button "Wykonaj".
    const bool wykonaj = rodzaj != nr_StopyPodatku;
    OK = new QPushButton(wykonaj ? QStringLiteral("Wykonaj") : QStringLiteral("OK"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    dol->addStretch();
    dol->addWidget(OK);
    dol->addWidget(Anuluj);
    u->addLayout(dol);
    OK->setDefault(true);
    // Picking starts from a cleared record with the typed name as a hint; the edit is updated only
    // when a file was actually chosen.
    connect(WybierzKartoteke, &QPushButton::clicked, this, [this] {
        Strzez([this] {
            Kartoteka.czysc();
            Kartoteka.Nazwa = NazwaKartoteki->text();
            if (::WybierzKartoteke(this, Fbaza, Kartoteka, -1, -1))
                NazwaKartoteki->setText(Kartoteka.Nazwa);
        });
    });
    // OK goes through Zatwierdz, which can refuse and keep the dialog open.
    connect(OK, &QPushButton::clicked, this, [this] { Strzez([this] { Zatwierdz(); }); });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
}

// A card file is used unless the "no card file" box is checked.
bool TDlgKorektaRoczna::ZKartoteka() const { return !BrakKartoteki->isChecked(); }

void TDlgKorektaRoczna::Zatwierdz()
{
    // A typed name alone is not enough: when a card file is used, the chosen set must also have a
    // nonzero IDZESTAWY, which WybierzKartoteke fills.
    if (ZKartoteka() && (NazwaKartoteki->text().trimmed().isEmpty() || Kartoteka.IDZESTAWY == 0)) {
        KomunikatOkna(this, kBrakKartoteki);
        return;
    }
    accept();
}

// Reads the choices. A control that was never created gives false, but a missing KazdaWyplata
// gives true; for nr_Koszty50 every pointer is null, so the result has CalaLista false and
// KazdaWyplata true.
TwyborKorekt TDlgKorektaRoczna::Wybor() const
{
    TwyborKorekt w;
    w.CalaLista = Wszystkie && Wszystkie->isChecked();
    w.TylkoPracownicy = TylkoPracownicy && TylkoPracownicy->isChecked();
    w.TylkoWynagrodzenia = TylkoWynagrodzenia && TylkoWynagrodzenia->isChecked();
    w.SumujWynagrodzenia = SumujWynagrodzenia && SumujWynagrodzenia->isChecked();
    w.TestZatrudnienia = TestZatrudnienia ? TestZatrudnienia->isChecked() : false;
    w.KazdaWyplata = !KazdaWyplata || KazdaWyplata->isChecked();
    return w;
}

void TDlgKorektaRoczna::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the help topic of the tool this dialog was built for.
    if (e->key() == Qt::Key_F1) {
        PokazPomoc(OpisNarzedzia(Rodzaj).temat);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Asks for a month's summary of lists; the chosen set is left in Zestaw, which the caller opens
// once the dialog is accepted.
TDlgImportPPK::TDlgImportPPK(QWidget* wlasciciel, Polaczenie* baza, const QString& osoba) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("DlgImportPPK"));
    setWindowTitle(QStringLiteral("Import historycznej składki PPK płatnika"));
    auto* u = new QVBoxLayout(this);
    u->addWidget(EtykietaNarzedziaRoczne(this, QStringLiteral("Import sumy składek PPK płatnika za wcześniejszy miesiąc (zwykle "
                                               "poprzedni),|dodawanej do przychodu za aktualny miesiąc.| |Wybierz "
                                               "zestawienie list z miesiąca,|z którego chcesz importować  i  "
                                               "importuj:")));
    Osoba = new QLabel(osoba, this);
    Osoba->setFrameShape(QFrame::Panel);
    Osoba->setFrameShadow(QFrame::Sunken);
    u->addWidget(Osoba);
    auto* dol = new QHBoxLayout;
    Importuj = new QPushButton(QStringLiteral("Wybierz zestawienie  i  importuj"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    dol->addWidget(Importuj);
    dol->addWidget(Anuluj);
    u->addLayout(dol);
    connect(Importuj, &QPushButton::clicked, this, [this, baza] {
        Strzez([this, baza] {
            Zestaw.czysc();
            // Offers the summary picked last time as the starting name.
            Zestaw.Nazwa = GostatniZestawPPK;
            // Cancelling the choice keeps the dialog open.
            if (!WybierzZestawMiesiaca(this, baza, Zestaw, -1, -1))
                return;
            // Remembered only after a successful choice, and the dialog then closes as accepted.
            GostatniZestawPPK = Zestaw.Nazwa;
            accept();
        });
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
}

void TDlgImportPPK::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        // This dialog has no help topic, so F1 only shows a message.
        KomunikatOkna(this, QStringLiteral("Do tej planszy brak pomocy szczegółowej"));
        return;
    }
    QDialog::keyPressEvent(e);
}

// ------------------------------------------------------------------ the runs

namespace {

// The card file's sums per person, when one is used. The first payment of
// every person is found once, so a whole-list run never scans the set per person.
struct TkartotekaOsob {
    // False until Otworz runs; Sumy then gives zero sums and reports success.
    bool Uzyta = false;
    TFunkcjePlacowe F;
    // Person id mapped to the bookmark of that person's first row in the set's order.
    QHash<qint64, QByteArray> Pierwsze;

    // Uses the list form's spare parameters with the dialog as owning form; the options are stored
    // after the set is opened and before any SumyOsoby call.
    void Otworz(TLISforma& L, QWidget* forma, const TeleSpisuZest& e, const TparSumo& opcje)
    {
        TparamPlace zapas;
        L.ParamZapas(zapas);
        zapas.Forma = forma;
        F.PrzypiszZapasOpenZestaw(e, zapas);
        F.FPS = opcje;
        Uzyta = true;
        ZbiorDanych* ds = F.Fparam.Place;
        const Pole* osoba = ds->PoleONazwie(QStringLiteral("IDOSOBY"));
        // A single pass over the set; only a person's first row is kept. Example: rows for persons
        // 5, 7, 5 leave keys 5 (its first row) and 7.
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
            if (!Pierwsze.contains(osoba->Calkowita()))
                Pierwsze.insert(osoba->Calkowita(), ds->Zakladka());
    }
    // False when the person has no payments in it; the sums are 0 without one.
    bool Sumy(const Tgodnosc& G, TrekordPlac& suma)
    {
        // The record is reset both by value and by Czysc, so every return path leaves clean sums.
        suma = TrekordPlac{};
        suma.Czysc();
        if (!Uzyta)
            return true;
        const auto z = Pierwsze.constFind(G.IDosoby);
        // A person missing from the file returns false, with the sums left at zero.
        if (z == Pierwsze.cend())
            return false;
        // Positions on the person's first row, so SumyOsoby sums from there.
        F.Fparam.Place->IdzDoZakladki(*z);
        suma = F.SumyOsoby();
        return true;
    }
};

// Runs the dialog; the silent abort on cancel. The card file, when used, is
// opened with the tool's options.
TwyborKorekt Dialog(TLISforma& L, TnarzedzieRoczne rodzaj, const TwyborKorekt& wybor, double limit,
                    TkartotekaOsob& kartoteka, const TparSumo& opcje)
{
    TDlgKorektaRoczna d(&L, rodzaj, L.BazaFirmy(), wybor, limit);
    // Cancel ends the whole tool here, before anything is opened or changed.
    if (d.exec() != QDialog::Accepted)
        Przerwij();
    const TwyborKorekt w = d.Wybor();
    // Works on a copy: the caller's opcje is not updated, which is why KorygujStopyPodatku sets
    // psNrSekcPlac again on its own.
    TparSumo o = opcje;
    if (rodzaj == nr_StopyPodatku) {
        o.psNrSekcPlac = w.SumujWynagrodzenia ? se_Wynagrodzen : se_RazemWyplat;
        o.psTstDatList = w.TestZatrudnienia;
    } else if (rodzaj == nr_Ograniczenie30) {
        o.psTstDatList = w.TestZatrudnienia;
    }
    if (d.ZKartoteka())
        kartoteka.Otworz(L, &d, d.Kartoteka, o);
    return w;
}

// Whether a payment of this list enters the sums the later payments of the
// person are measured with, as the card file's options would count it.
bool DoSumyListy(const TrekordPlac& R, const TparSumo& o, bool nierezydent, const TparametryPlac& p)
{
    // The tool's own test comes first; the wages-only section then drops other payments, and
    // lump-sum-taxed payments count only when psRyczaltTak is set.
    if (o.psFunTstUser && !o.psFunTstUser(R))
        return false;
    if (o.psNrSekcPlac == se_Wynagrodzen && R.WyplataInna())
        return false;
    return o.psRyczaltTak || !R.NaPitRyczalt(nierezydent, p);
}

// The person's payments of this list that come before the current one by
// LP, summed with fun; the current payment stays current.
double SumaWczesniejszychWLiscie(TLISforma& L, const std::function<double(const TrekordPlac&)>& fun)
{
    // Used when one payment is corrected, so nothing has been accumulated and the list must be
    // scanned.
    TModulPlace& M = *L.MP;
    ZbiorDanych* ds = M.Place;
    const qint64 osoba = M.PlaceIDOSOBY->Calkowita();
    const qint64 lp = M.PlaceLPOSOBY->Calkowita();
    const qint64 klucz = M.PlaceIDWYPLATY->Calkowita();
    // Summed in Extended and converted to double only at the end.
    Extended suma = 0;
    // The position and the controls are restored on both paths, so the form still shows the
    // current payment afterwards.
    M.PamietajZnacznik();
    ds->WylaczKontrolki();
    try {
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny()) {
            // Skips other persons and the current payment itself.
            if (M.PlaceIDOSOBY->Calkowita() != osoba || M.PlaceIDWYPLATY->Calkowita() == klucz)
                continue;
            const qint64 l = M.PlaceLPOSOBY->Calkowita();
            // "Earlier" means a lower LP, or the same LP and a lower IDWYPLATY, matching
            // SpacerWgLP's order. Example: current LP 3, id 40: LP 2 id 90 and LP 3 id 35 are
            // counted, LP 3 id 41 is not.
            if (l < lp || (l == lp && M.PlaceIDWYPLATY->Calkowita() < klucz))
                suma += fun(M.RplacyKompletny());
        }
    } catch (...) {
        M.SkoczDoZnacznika();
        ds->WlaczKontrolki();
        throw;
    }
    M.SkoczDoZnacznika();
    ds->WlaczKontrolki();
    return static_cast<double>(suma);
}

// Walks the list in LP order (each person's earlier payments are met first)
// and gives the clerk's order back, also after a failure.
TwynikSpaceru SpacerWgLP(TLISforma& L, bool anulowanie, const std::function<void(TspacerListy&)>& krok)
{
    ZbiorDanych* ds = L.MP->Place;
    // The clerk's index fields, restored on both paths.
    const QString porzadek = ds->PolaIndeksu();
    // LP, then payment id, so a person's running sum already holds every earlier payment when a
    // later one is met.
    ds->UstawPolaIndeksu(QStringLiteral("LPOSOBY;IDWYPLATY"));
    TspacerListy spacer(L, *L.MP);
    // Whether the clerk can cancel the walk.
    spacer.ZAnulowaniem = anulowanie;
    TwynikSpaceru w;
    try {
        w = spacer.Wykonaj([&] { krok(spacer); });
    } catch (...) {
        ds->UstawPolaIndeksu(porzadek);
        throw;
    }
    ds->UstawPolaIndeksu(porzadek);
    return w;
}

} // namespace

TwynikNarzedzia KorygujStopyPodatku(TLISforma& L)
{
    // The list year's tax thresholds are checked before any dialog, and a failure stops the tool
    // with its message.
    const TparametryPlac& param = L.MP->ParametryObliczen();
    const int rok = L.RokListy;
    QString msg;
    if (!ProgiPodatkuOk(param, rok, msg))
        throw EMojeBledy(msg);
    TkartotekaOsob kartoteka;
    TparSumo opcje;
    // The remembered choice is given as defaults and stored back right away, even if the run stops
    // later.
    const TwyborKorekt w = Dialog(L, nr_StopyPodatku, WyborStopPodatku(), 0, kartoteka, opcje);
    WyborStopPodatku() = w;
    // Dialog adjusted only its own copy, so the section is set here for DoSumyListy.
    opcje.psNrSekcPlac = w.SumujWynagrodzenia ? se_Wynagrodzen : se_RazemWyplat;

    TwynikNarzedzia wynik;
    wynik.CalaLista = w.CalaLista;
    TModulPlace& M = *L.MP;
    bool przerwano = false;
    // Incomes of the payments met so far in a whole-list run, by person.
    std::unordered_map<int, double> wczesniej;
    // Set only during a whole-list walk; for one payment it stays null and no batch is committed.
    TspacerListy* spacer = nullptr;
    const auto krok = [&](bool calaLista) {
        // After a cancel, the remaining steps of the walk do nothing.
        if (przerwano)
            return;
        TrekordPlac P = M.RplacyKompletny();
        TrekordKadr K;
        L.MK->RSkadryBezTresci(P.Godnosc, K);
        // Adds the payment's income to the person's running sum only in a whole-list run and only
        // when DoSumyListy counts it.
        const auto zapamietaj = [&] {
            if (calaLista && DoSumyListy(P, opcje, K.Nierezydent, param))
                wczesniej[P.Godnosc.IDosoby] += P.Dochod;
        };
        // Lump-sum, exempt and relief payments (and non-wage payments when only wages are
        // corrected) are left unchanged but still counted.
        if (P.DoRyczaltu || P.ToUlgaXX || DobryKodZwolnienia(P.RodzUlgiIn) || (w.TylkoWynagrodzenia && P.WyplataInna()))
            return zapamietaj();
        const QString nazwisko = OsobaNarzedziaRoczne(P.Godnosc);
        // A person missing from personnel records is reported and is not added to the running sum.
        if (!K.ZNALEZIONO) {
            wynik.Raport += nazwisko + QStringLiteral(" - nie znaleziono osoby w kadrach") + KLNarzedziaRoczne;
            return;
        }
        // With the option on, persons with CharZatrudObcy are skipped but still counted.
        if (w.TylkoPracownicy && K.CharZatrudObcy())
            return zapamietaj();
        TrekordPlac suma;
        // Without a card file Sumy succeeds with zeros, so the income is the list's earlier
        // payments alone.
        if (!kartoteka.Sumy(P.Godnosc, suma)) {
            wynik.Raport += nazwisko + QStringLiteral(" - nie znaleziono wypłat w kartotece") + KLNarzedziaRoczne;
            return zapamietaj();
        }
        // Example: card file income 40000 and earlier list payments 5000 give d0 = 45000, the
        // income the threshold is looked up for.
        const double lista = calaLista ? wczesniej[P.Godnosc.IDosoby]
                                       : SumaWczesniejszychWLiscie(L, [&](const TrekordPlac& R) {
                                             return DoSumyListy(R, opcje, K.Nierezydent, param) ? R.Dochod : 0.0;
                                         });
        const double d0 = static_cast<double>(static_cast<Extended>(suma.Dochod) + lista);
        const TkorektaStopy k = KorektaStopy(param, L.MP->Wartosci().JestPPK, rok, P, d0);
        if (!k.Znaleziono) {
            wynik.Raport += nazwisko + QStringLiteral(" - nie znaleziono progu podatku dla dochodu") + KLNarzedziaRoczne;
            return zapamietaj();
        }
        if (k.Zmiana) {
            // Commits the walk's work so far before the question is shown.
            if (spacer)
                spacer->ZatwierdzPartie();
            const int odp =
                L.PytanieTakNieAnuluj(nazwisko + k.Opis + KLNarzedziaRoczne + KLNarzedziaRoczne + QStringLiteral("Czy wpisać powyższe zmiany ?"), 1);
            // 1 yes, 2 no, 3 cancel.
            if (odp == 3) {
                // Stops the walk: every later step returns at once, and the end message is shown.
                przerwano = true;
                return;
            }
            if (odp == 1) {
                ZastosujKorekteStopy(param, L.MP->Wartosci().JestPPK, P, k);
                M.RnotujWyplata(P);
                wynik.Raport += nazwisko + QString(k.Opis).replace(QLatin1Char('|'), QStringLiteral(" - ")) + KLNarzedziaRoczne;
                // Reread after writing, so the running sum gets the corrected record.
                P = M.RplacyKompletny();
            }
        }
        zapamietaj();
    };
    // One payment: a single step, with no walk and no report of skipped payments.
    if (!w.CalaLista) {
        krok(false);
        return wynik;
    }
    const TwynikSpaceru ws = SpacerWgLP(L, true, [&](TspacerListy& s) {
        spacer = &s;
        krok(true);
    });
    // Payments the walk skipped are appended to the report.
    TspacerListy::DopiszRaportPominietych(wynik.Raport, ws.PominieteFormat1);
    if (przerwano || ws.Przerwano)
        Komunikat(QStringLiteral("Operacja przerwana przez użytkownika"));
    return wynik;
}

TwynikNarzedzia OgraniczPodstawyZus30(TLISforma& L)
{
    const TparametryPlac& param = L.MP->ParametryObliczen();
    // The limit of the list's year: the firm's own for that year, else the law's.
    const double limit = StalaRoku(param, TstalaRoku::SredWyn30k, L.RokListy).wartosc;
    // Zero or a negative limit stops the tool before the dialog.
    if (limit <= 0)
        throw EMojeBledy(QStringLiteral("XAktualna wartość 30 krot. średn. wynagrodz.|wpisana jako parametr programu "
                                        "wynosi ZERO.|Wykonanie funkcji niemożliwe. Wpisz wartość|tego parametru i "
                                        "wywołaj funkcję ponownie"));
    TkartotekaOsob kartoteka;
    TparSumo opcje;
    // The cap counts lump-sum-taxed payments in the card file sums.
    opcje.psRyczaltTak = true;
    const TwyborKorekt w = Dialog(L, nr_Ograniczenie30, WyborOgraniczenia30(), limit, kartoteka, opcje);
    WyborOgraniczenia30() = w;

    TwynikNarzedzia wynik;
    wynik.CalaLista = w.CalaLista;
    TModulPlace& M = *L.MP;
    // Bases of the payments met so far in a whole-list run, by person.
    std::unordered_map<int, double> wczesniej;
    const auto krok = [&](bool calaLista) {
        TrekordPlac P = M.RplacyKompletny();
        const auto zapamietaj = [&](const TrekordPlac& R) {
            if (calaLista)
                wczesniej[R.Godnosc.IDosoby] += PodstawaDoSumy30(R);
        };
        // A payment that needs no cap, as WyplataDoOgraniczenia30 decides with the KazdaWyplata
        // choice, is only counted.
        if (!WyplataDoOgraniczenia30(P, w.KazdaWyplata))
            return zapamietaj(P);
        const QString nazwisko = OsobaNarzedziaRoczne(P.Godnosc);
        TrekordKadr K;
        L.MK->RSkadryBezTresci(P.Godnosc, K);
        if (!K.ZNALEZIONO) {
            wynik.Raport += nazwisko + QStringLiteral("  -  nie znaleziono osoby w kadrach") + KLNarzedziaRoczne;
            return zapamietaj(P);
        }
        TrekordPlac suma;
        if (!kartoteka.Sumy(P.Godnosc, suma)) {
            wynik.Raport += nazwisko + QStringLiteral("  -  nie znaleziono wypłat w kartotece") + KLNarzedziaRoczne;
            return zapamietaj(P);
        }
        const TopisUbezp& e = suma.Ubezpiecze[ru_Emeryt];
        const TopisUbezp& r = suma.Ubezpiecze[ru_Rentow];
        // With both pension and disability insurance and a card file in use, the two yearly bases
        // must agree within 0.001; otherwise the person is reported and the payment is only
        // counted.
        if (P.Ubezpiecze[ru_Emeryt].Objety && P.Ubezpiecze[ru_Rentow].Objety && kartoteka.Uzyta
            && std::abs(e.podstawa - r.podstawa) > 0.001) {
            wynik.Raport += nazwisko + QStringLiteral("  -  sumy podstaw ubezpieczenia emerytalnego i rentowego są różne") + KLNarzedziaRoczne;
            return zapamietaj(P);
        }
        const double lista = calaLista ? wczesniej[P.Godnosc.IDosoby]
                                       : SumaWczesniejszychWLiscie(L, [](const TrekordPlac& R) { return PodstawaDoSumy30(R); });
        // The larger card file base plus the list's earlier bases; example: 100000 and 100000 with
        // 20000 from the list give 120000, which is compared with the limit.
        const double s = static_cast<double>(static_cast<Extended>(std::max(e.podstawa, r.podstawa)) + lista);
        OgraniczPodstawy30(param, L.MP->Wartosci().JestPPK, P, s, limit);
        // Written, then reread, so the capped base goes into the running sum.
        M.RnotujUbezpie(P);
        zapamietaj(M.RplacyKompletny());
    };
    if (!w.CalaLista) {
        krok(false);
        return wynik;
    }
    // The cap is not cancelled half-way.
    const TwynikSpaceru ws = SpacerWgLP(L, false, [&](TspacerListy&) { krok(true); });
    TspacerListy::DopiszRaportPominietych(wynik.Raport, ws.PominieteFormat1);
    return wynik;
}

namespace {

// The report tools: the limit's check, the dialog, the card file's sums of
// the current payment's person.
QString RaportOsoby(TLISforma& L, TnarzedzieRoczne rodzaj, double limit, TtestRekorduPlac test,
                    QString (*raport)(const QString&, bool, const TrekordPlac&, const TrekordPlac&, double))
{
    TkartotekaOsob kartoteka;
    TparSumo opcje;
    opcje.psRyczaltTak = true;
    opcje.psFunTstUser = test;
    // The choices are thrown away; only the card file opened here matters.
    Dialog(L, rodzaj, TwyborKorekt{}, limit, kartoteka, opcje);
    const TrekordPlac P = L.MP->RplacyKompletny();
    TrekordPlac suma;
    // The result is ignored: a person without payments reports zero sums, and Uzyta tells the
    // report whether a card file was used.
    kartoteka.Sumy(P.Godnosc, suma);
    return raport(OsobaNarzedziaRoczne(P.Godnosc), kartoteka.Uzyta, suma, P, limit);
}

} // namespace

QString InformujKoszty50(TLISforma& L)
{
    QString msg;
    // The limit comes from the tax threshold of the list's year; a missing message is replaced by
    // a generic one naming the year.
    const double limit = LimitProguRoku(L.MP->ParametryObliczen(), L.RokListy, msg);
    if (limit <= 0)
        throw EMojeBledy(msg.isEmpty() ? QStringLiteral("Nie można określić limitu dla roku ") + QString::number(L.RokListy) : msg);
    // Card file sums include only payments passing UserTest_Uzysk50proc.
    return RaportOsoby(L, nr_Koszty50, limit, &TFunkcjePlacowe::UserTest_Uzysk50proc, &RaportKosztow50);
}

QString SumyZwolnienUlg(TLISforma& L)
{
    QString msg;
    const double limit = LimitUlgiMlodych(L.RokListy, msg);
    if (limit <= 0)
        throw EMojeBledy(msg.isEmpty() ? QStringLiteral("Nie można określić limitu dla roku ") + QString::number(L.RokListy) : msg);
    // Card file sums include only payments passing UserTest_WypZwolnUlg.
    return RaportOsoby(L, nr_Zwolnienia, limit, &TFunkcjePlacowe::UserTest_WypZwolnUlg, &RaportZwolnien);
}

int ImportujPPKplatnika(TLISforma& L, double& kwota)
{
    const TrekordPlac P = L.MP->RplacyKompletny();
    TDlgImportPPK d(&L, L.BazaFirmy(), OsobaNarzedziaRoczne(P.Godnosc));
    // Cancel ends the import without touching the field.
    if (d.exec() != QDialog::Accepted)
        Przerwij();
    TkartotekaOsob zestaw;
    TparSumo opcje;
    opcje.psRyczaltTak = true;
    // The summary is opened while the dialog still exists, which serves as its form.
    zestaw.Otworz(L, &d, d.Zestaw, opcje);
    TrekordPlac suma;
    const bool jest = zestaw.Sumy(P.Godnosc, suma);
    // KodImportuPPK sets kwota and gives a code from whether the person was found and from the
    // sums; the caller handles codes 1 and 2.
    return KodImportuPPK(jest, suma, kwota);
}

void PrzyciskPPKplatnika(TLISforma& L)
{
    // Edits are posted and the editor freed first; the printing state is then ended on both paths.
    L.ZapiszZmianyLubPrzerwij();
    L.ZwolnijEdytorek();
    double kwota = 0;
    int kod = 0;
    L.StartDrukowania();
    try {
        kod = ImportujPPKplatnika(L, kwota);
    } catch (...) {
        L.KoniecDrukowania();
        throw;
    }
    L.KoniecDrukowania();
    if (kod == 1)
        throw EMojeBledy(QStringLiteral("!Nie znaleziono osoby na listach płac z zestawienia"));
    // No contribution found: after confirmation, -1 is written to mark that there is no income
    // from payer PPK contributions.
    if (kod == 2) {
        if (!L.PotwierdzOK(QStringLiteral("!W zestawieniu nie znaleziono składek PPK płatnika.|            Czy wpisać w "
                                          "pole wartość:  -1  ?|| -1  oznacza  brak przychodu ze składek PPK płatnika")))
            Przerwij();
        kwota = -1;
    }
    // Editing must be switched on before the field can take the amount.
    L.SprawdzLubPrzerwij(L.WlaczEdycje(), QString());
    L.MP->PoleP(QStringLiteral("Fttt"))->UstawLiczbe(kwota);
    if (QWidget* pole = L.Kontrolka(QStringLiteral("Fttt")); pole && kwota > 0)
        PokazPlakatNaKontrolce(pole,
                               QStringLiteral("| |Znaleziono i wstawiono:  ") + ZloNaStr(kwota, 0, true, true)
                                   + QStringLiteral("| |"),
                               200);
}

namespace {

// Posts, frees the editor and runs the tool in the printing state.
template <class F>
auto WStanieDrukowania(TLISforma& L, F f)
{
    // Returns whatever the tool returns; the printing state is ended even when the tool throws.
    L.ZapiszZmianyLubPrzerwij();
    L.ZwolnijEdytorek();
    L.StartDrukowania();
    try {
        auto w = f(L);
        L.KoniecDrukowania();
        return w;
    } catch (...) {
        L.KoniecDrukowania();
        throw;
    }
}

void PokazRaport(TLISforma& L, const QString& tekst)
{
    // The report is split back into lines on the same separator for the editor list.
    L.ListaRob = tekst.split(KLNarzedziaRoczne);
    L.ListaDoEdytorka(false);
    L.PokazujDrukuj(true, true, QString(), 0, 0, false);
}

} // namespace

void ZainstalujKorektyRoczne()
{
    // The payer PPK button is hooked directly; the other tools are registered by their action
    // names.
    HakPrzyciskuPPKplatnika = PrzyciskPPKplatnika;
    auto& haki = HakiAkcjiListy();
    haki[QStringLiteral("AkcjaStopyPodatku")] = [](TLISforma& L) {
        TwynikNarzedzia w = WStanieDrukowania(L, KorygujStopyPodatku);
        // An empty tax report becomes the "no corrections" text.
        if (w.Raport.trimmed().isEmpty())
            w.Raport = QStringLiteral("Nie dokonano żadnych korekt");
        const QString tekst = QStringLiteral("RAPORT O DOKONANYCH KOREKTACH") + KLNarzedziaRoczne + KLNarzedziaRoczne + w.Raport;
        // A whole-list report goes to the viewer and the view is refreshed; for one payment it is
        // only a message.
        if (w.CalaLista) {
            PokazRaport(L, tekst);
            L.OdswiezWidok();
        } else {
            L.Komunikat(tekst);
        }
    };
    haki[QStringLiteral("AkcjaOgranicz30")] = [](TLISforma& L) {
        const TwynikNarzedzia w = WStanieDrukowania(L, OgraniczPodstawyZus30);
        // Cap results: a whole list with an empty report gives a success message, one payment with
        // entries gives a '!' message, and one payment with none shows nothing; a whole list is
        // always refreshed.
        if (w.Raport.trimmed().isEmpty()) {
            if (w.CalaLista)
                L.Komunikat(QStringLiteral("Pomyślnie skorygowano podstawy ubezp. społecznych"));
        } else if (!w.CalaLista) {
            L.Komunikat(QStringLiteral("!") + w.Raport);
        } else {
            PokazRaport(L, QStringLiteral("Spis osób, którym z różnych powodów, nie skorygowano podstaw ubezpieczeń "
                                          "społecznych")
                               + KLNarzedziaRoczne + KLNarzedziaRoczne + w.Raport);
        }
        if (w.CalaLista)
            L.OdswiezWidok();
    };
    // Both report tools always show their text in the viewer.
    haki[QStringLiteral("AkcjaKoszty50p")] = [](TLISforma& L) { PokazRaport(L, WStanieDrukowania(L, InformujKoszty50)); };
    haki[QStringLiteral("AkcjaUlgaXX")] = [](TLISforma& L) { PokazRaport(L, WStanieDrukowania(L, SumyZwolnienUlg)); };
}
