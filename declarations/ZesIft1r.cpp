/*
 * The IFT-1R / IFT-1 window. The constructor builds the option controls and restores them from one
 * process-wide options object, and START writes them back. START can run a checking pass that
 * collects payment errors in FspisErr and shows a summary, then it runs the production pass. Each
 * pass walks the payment data set one person at a time. BadajOsobe takes in one person's
 * consecutive payments and keeps those classed as flat-rate, summing them by group and into the
 * three D.10 rows and widening the form's period. Wypelnij writes the boxes, and WyprowadzForme
 * passes them to the shared output. Flista and FileMaPit build up over one pass, and Ustaw clears
 * them.
 */
#include "declarations/ZesIft1r.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/OpisDokumentu.h"
#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "declarations/ZesIft1rEdy.h"
#include "dialogs/ListaElementow.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int TematIft = 6610;
constexpr int RodzajIft = 4;
constexpr int PierwszaStrona = static_cast<int>(TstronaPit::sIft1r_1);
constexpr int OstatniaStrona = static_cast<int>(TstronaPit::sIft1r_2);

// These options live for the whole process in the single static returned by Opcje. The constructor
// reads them and START writes them, so the next window opens with the last choices.
struct TopcjeIft : TopcjeFormyPit {
    int okresTyp = 0;
    bool roczny = true, zbiorczo = true, raport = true, usunZlyTyp = true, podpisy = true;
    QString dataWniosku;
};
TopcjeIft& Opcje()
{
    static TopcjeIft o;
    return o;
}

// Rates are compared by their two-decimal text, so 19 and 19.001 both give "19.00" and count as
// one rate in D.10.
QString Stopa2(double s) { return QString::number(s, 'f', 2); }

} // namespace

bool Twiersz99::zgodny(double stopa) const { return pusty() || Stopa2(proc) == Stopa2(stopa); }

// The three D.10 rows are filled in order: A takes the first rate, B the second, and C is called
// with forsuj and takes the rest. For rates 19, 20, 10, 15 the rows end as A=19 and B=20, and C
// sums the last two at proc = max(10, 15) = 15.
bool Twiersz99::dopisano(const TwierszPit& WP, double stopa, bool forsuj)
{
    if (!forsuj && !zgodny(stopa))
        return false;
    // Each sum is rounded to two decimals after every addition, so rounding error does not build
    // up over many payments.
    doch = double(ZaokraglijDo2(Extended(doch) + WP.PitDochodDP()));
    doUS = double(ZaokraglijDo2(Extended(doUS) + WP.PitDoUrzedu()));
    proc = std::max(proc, stopa);
    return true;
}

void TstopyIft::dolacz(double s)
{
    // The text uses a decimal comma: 19 gives "19,00%".
    const QString t = Stopa2(s).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
    if (swart.isEmpty()) {
        stopa = s;
        swart = t;
        return;
    }
    // rozne compares the numbers exactly, while swart removes duplicates by text. So 19 and 19.001
    // set rozne, yet "19,00%" is listed only once.
    if (s != stopa && !rozne)
        rozne = true;
    if (!swart.split(QLatin1Char(' ')).contains(t))
        swart += QLatin1Char(' ') + t;
    stopa = std::max(stopa, s);
}

TzesIft1r::TzesIft1r(QWidget* wlasciciel)
    : TOknoFormyPit(wlasciciel, QStringLiteral("TzesIft1r"), QStringLiteral("Wydruk,  eksport  IFT-1/1R"))
{
    QVBoxLayout* uklad = Uklad;
    WierszOsoby(QStringLiteral("IFT za ROK"));
    GrupaZakresu();
    cbRoczny = Pole("cbRoczny", QStringLiteral("Dokument roczny IFT-1R  (odznacz dla IFT-1)"));
    auto* wniosek = new QHBoxLayout;
    wniosek->addWidget(new QLabel(
        ZamienKreskiNaEnter(QStringLiteral("Data złożenia wniosku przez|podatnika ( tylko dla IFT-1 )")), this));
    EdyDatWnios = new QLineEdit(this);
    EdyDatWnios->setObjectName(QStringLiteral("EdyDatWnios"));
    EdyDatWnios->setPlaceholderText(QStringLiteral("DD.MM.RRRR"));
    wniosek->addWidget(EdyDatWnios);
    uklad->addLayout(wniosek);
    uklad->addWidget(new QLabel(QStringLiteral("Sposób automatycznego określenia dat okresu:"), this));
    cboOkresTyp = new QComboBox(this);
    cboOkresTyp->addItems({QStringLiteral("Krańce miesięcy pierwszej i ostatniej wypłaty"),
                           QStringLiteral("Data początku i data końca zestawienia"),
                           QStringLiteral("Data zatrudnienia i data zwolnienia")});
    uklad->addWidget(cboOkresTyp);
    cbZbiorczo = Pole("cbZbiorczo", QStringLiteral("Zapisz dane w wierszu  D.10  (odznacz pole aby zapisać dane "
                                                   "osobno w wierszach  D.1 ... D.9"));
    cbRaportWypl = Pole("cbRaportWypl", QStringLiteral("Raportuj nieprawidłowe wypłaty"));
    cbUsunZlyTyp = Pole("cbUsunZlyTyp", QStringLiteral("Odrzuć wypłaty, nieodpowiednie dla IFT-1R "));
    // The control is shown but cannot be changed. It only shows the stored usunZlyTyp, which START
    // copies back unchanged and BadajOsobe reads from Opcje().
    cbUsunZlyTyp->setEnabled(false);
    cbPodpisyTak = Pole("cbPodpisyTak", QStringLiteral("Nadrukuj także dwa podpisy końcowe"));
    PoleEdycji(QStringLiteral("Edycja danych przed wydrukiem / eksportem"));
    PolePauzy();
    PolePustego();
    GrupaAkcji();

    Przyciski(TematIft);

    // The saved options are applied only after every control exists, since each setter needs its
    // pointer.
    const TopcjeIft& o = Opcje();
    UstawOpcje(o);
    cboOkresTyp->setCurrentIndex(o.okresTyp);
    cbRoczny->setChecked(o.roczny);
    EdyDatWnios->setText(o.dataWniosku);
    cbZbiorczo->setChecked(o.zbiorczo);
    cbRaportWypl->setChecked(o.raport);
    cbUsunZlyTyp->setChecked(o.usunZlyTyp);
    cbPodpisyTak->setChecked(o.podpisy);
}

TzesIft1r::~TzesIft1r() = default;

void TzesIft1r::START(const TparamPlace& ParPla)
{
    const Tgodnosc biezaca = Przygotuj(ParPla, QStringLiteral("IFT-1R"));
    const TMPstatus& st = Fparam.Xstatus;
    // On refusal Przerwij ends START before the options are saved or any pass runs.
    if (!Pokaz())
        Przerwij();
    // The options are saved before the passes, so the choices are kept even if a pass stops with a
    // message.
    TopcjeIft& o = Opcje();
    ZapamietajOpcje(o);
    o.okresTyp = cboOkresTyp->currentIndex();
    o.roczny = cbRoczny->isChecked();
    o.dataWniosku = EdyDatWnios->text().trimmed();
    o.zbiorczo = cbZbiorczo->isChecked();
    o.raport = cbRaportWypl->isChecked();
    o.usunZlyTyp = cbUsunZlyTyp->isChecked();
    o.podpisy = cbPodpisyTak->isChecked();
    if (o.eksport != 0)
        SprawdzKatalogPit(Fparam.WymaganaFirma("IFT-1R").Instalacja().Ustawienia(), FMP->Wartosci(), st.PathFirma);

    ZbiorDanych* ds = FMP->Place;
    ds->WylaczKontrolki();
    // The data set's controls are switched back on however START leaves, including a stop from
    // Przerwij or WymagajKomunikat.
    auto koniec = qScopeGuard([ds] { ds->WlaczKontrolki(); });
    // The checking pass runs over the same scope first. Ustaw is called again afterwards so that
    // production re-reads from the first payment. The summary then follows the check, not the
    // production pass.
    if (o.raport) {
        FspisErr.inicjuj(true);
        Ustaw(o.zakres != 1, biezaca);
        Przebieg(o.zakres, true);
        FspisErr.aktywny = false;
        FspisErr.dialog(Fwlasciciel, QStringLiteral(" Raport błędów wypłat dla IFT-1R"));
        Podsumowanie(o.zakres);
    }
    Ustaw(o.zakres != 1, biezaca);
    Przebieg(o.zakres, false);
    if (!o.raport)
        Podsumowanie(o.zakres);
}

// Moves to the first payment. When doOsoby is set, the current person's first payment must be
// found, or a message naming the person stops the run.
void TzesIft1r::Ustaw(bool doOsoby, const Tgodnosc& biezaca)
{
    FMP->Place->Pierwszy();
    if (doOsoby)
        WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca),
                         QStringLiteral("XNie znaleziono osoby  ") + biezaca.Rozwin(false, QStringLiteral(" ")));
    // Each pass counts persons and lists different rates from scratch.
    Flista.clear();
    FileMaPit = 0;
}

void TzesIft1r::Przebieg(int zakres, bool test)
{
    FstanTest = test;
    // Scope 0 handles one person with a single BadajOsobe. Only production treats a person with no
    // usable payments as an error.
    if (zakres == 0) {
        const bool ok = BadajOsobe();
        if (test)
            return;
        WymagajKomunikat(ok, Fgodnosc.Rozwin(false, QStringLiteral(" ")) +
                                 QStringLiteral("|Brak wypłat do sporządzenia dokumentu"));
        WyprowadzForme();
        return;
    }
    // The checking pass of many persons shows its progress, without a cancel
    // button; the bar counts the payments left, one step per person.
    auto* czekaj = test ? qobject_cast<TDlgCzekaj*>(Fparam.FmaCzekaj) : nullptr;
    // The step count is the payments left. With 500 records and the cursor on record 101, that is
    // 500 - 101 + 1 = 400.
    if (czekaj)
        czekaj->AutoStart(FMP->Place->LiczbaRekordow() - FMP->Place->NrRekordu() + 1,
                          QStringLiteral("Analiza danych  --  Czekaj ....."), false);
    auto ukryj = qScopeGuard([czekaj] {
        if (czekaj)
            czekaj->hide();
    });
    TspacerOdczytu spacer(FMP);
    // Each BadajOsobe consumes one person's run of payments and leaves the cursor on the next
    // person, so each iteration handles one person.
    while (!FMP->Place->Eof()) {
        if (BadajOsobe() && !test)
            WyprowadzForme();
        if (czekaj) {
            czekaj->AutoPosuw();
            QCoreApplication::processEvents();
        }
    }
}

// Type 1 accepts every list. Type 2 accepts only lists dated between hire and dismissal, and a
// zero bound leaves that side open. Type 0 accepts every list and widens the period to whole
// months. For lists of March and July the period becomes 1 March to the last day of July. A list
// with no year and month is accepted and leaves the period unchanged.
bool TzesIft1r::OkresPrzyjmuje(const QString& lista)
{
    switch (cboOkresTyp->currentIndex()) {
    case 1:
        return true;
    case 2:
        return (Fokres1 == 0 || TnazwyList::PorownDaty(lista, Fokres1) >= 0) &&
               (Fokres2 == 0 || TnazwyList::PorownDaty(lista, Fokres2) <= 0);
    default: {
        int rok = 0, msc = 0;
        if (!TnazwyList::WydajRokMsc(lista, rok, msc))
            return true;
        const double pocz = KodujDate(rok, msc, 1), konc = KodujDate(rok, msc, DniMiesiaca(rok, msc));
        if (!FokresUstalony || pocz < Fokres1)
            Fokres1 = pocz;
        if (!FokresUstalony || konc > Fokres2)
            Fokres2 = konc;
        FokresUstalony = true;
        return true;
    }
    }
}

bool TzesIft1r::BadajOsobe()
{
    // The per-person state is cleared, because only the last person examined is kept.
    for (TwierszPit& w : Fgrupy)
        w.zeruj();
    Fstopy.fill(TstopyIft{});
    FwierszA.czysc();
    FwierszB.czysc();
    FwierszC.czysc();
    ZbiorDanych* ds = FMP->Place;
    const TparametryPlac& P = FMP->ParametryObliczen();
    const TrekordPlac pierwsza = FMP->RplacyKompletny();
    Fgodnosc = pierwsza.Godnosc;
    FMK->RSkadryRelacyjne(Fgodnosc, FrekKadr);
    // The HR record counts only when it was found and belongs to the same person.
    const bool wKadrach = FrekKadr.ZNALEZIONO && FrekKadr.Godnosc.TaSama(Fgodnosc);
    const TMPstatus& st = Fparam.Xstatus;
    Fokres1 = st.DataPoczZes;
    Fokres2 = st.DataKoncZes;
    FokresUstalony = true;
    // Type 0 starts with no period, so the first accepted payment sets both ends. Type 2 replaces
    // each end by the hire or dismissal date only when that date is set.
    if (cboOkresTyp->currentIndex() == 0) {
        Fokres1 = Fokres2 = 0;
        FokresUstalony = false;
    } else if (cboOkresTyp->currentIndex() == 2) {
        if (FrekKadr.Zatrudniony != 0)
            Fokres1 = FrekKadr.Zatrudniony;
        if (FrekKadr.Zwolniony != 0)
            Fokres2 = FrekKadr.Zwolniony;
    }
    bool pierwszaWyplata = true;
    for (; !ds->Eof(); ds->Nastepny()) {
        // Stops at the first payment of another person, leaving the cursor there for the next
        // call.
        if (!FMP->PlaceWydajGodn().TaSama(Fgodnosc))
            break;
        // The first payment, already read, is reused rather than read again.
        const TrekordPlac R = pierwszaWyplata ? pierwsza : FMP->RplacyKompletny();
        int bledy = 0;
        if (!wKadrach) {
            // A person missing from HR gives nothing; the checking pass says why.
            if (FstanTest && pierwszaWyplata)
                FspisErr.dopisz(R, bp_BrakKadr, true);
            pierwszaWyplata = false;
            continue;
        }
        pierwszaWyplata = false;
        TwierszPit w;
        WypelnijWierszPit(R, w, P);
        int numer = 0;
        TpodgrupaPit grupa = pp_SumaGrup;
        // A payment is kept only when the classing succeeds and gives numer 3.
        bool ok = JestRyczaltPit(2, R, FrekKadr.Nierezydent, numer, bledy, grupa, P) && numer == 3;
        // A kind without a row of its own goes under "other sources"; the
        // option refuses such a payment instead, and the report says why.
        if (ok && grupa == pp_InneZrodl && R.ZrodloDlaPit() != pp_InneZrodl && Opcje().usunZlyTyp) {
            bledy |= bp_Typ;
            ok = false;
        }
        ok = ok && BadajWierszPit(w, bledy);
        // The checking pass records the bits of every examined payment, including those refused
        // later.
        if (FstanTest)
            FspisErr.dopisz(R, bledy, true);
        // Thanks to the short-circuit, refused payments never reach OkresPrzyjmuje, so they cannot
        // widen the period.
        if (!ok || !OkresPrzyjmuje(R.NazwaListy))
            continue;
        // Any group other than the three with rows of their own is summed under other sources.
        if (grupa != pp_Autorskie && grupa != pp_KontraMen && grupa != pp_Dywidenda)
            grupa = pp_InneZrodl;
        const double stopa = R.PrcPodatku;
        Fgrupy[pp_SumaGrup].dodaj(w, true);
        Fgrupy[grupa].dodaj(w, true);
        Fstopy[pp_SumaGrup].dolacz(stopa);
        Fstopy[grupa].dolacz(stopa);
        // In collective mode, A is tried first, then B, and C is forced to take the rest.
        if (cbZbiorczo->isChecked() && !FwierszA.dopisano(w, stopa, false) && !FwierszB.dopisano(w, stopa, false))
            FwierszC.dopisano(w, stopa, true);
    }
    // A person with nothing summed is skipped unless empty forms are asked for. FileMaPit counts
    // only the persons who get a form.
    if (!cbPustyTak->isChecked() && !Fgrupy[pp_SumaGrup].niePusty())
        return false;
    ++FileMaPit;
    if (Fstopy[pp_SumaGrup].rozne)
        Flista << Fgodnosc.Rozwin(false, QStringLiteral(" ")) + QStringLiteral(" : ") + Fstopy[pp_SumaGrup].swart;
    // The checking pass only counts and reports; the boxes are written in production only.
    if (!FstanTest)
        Wypelnij();
    return true;
}

void TzesIft1r::Wypelnij()
{
    TdanePit& D = *FdanePit;
    const bool roczny = cbRoczny->isChecked();
    const TMPstatus& st = Fparam.Xstatus;
    D.Wyzeruj();
    D.OsobaNaPit(Fgodnosc, FrekKadr);
    D.DatyDlaPit(st.DataPoczZes, st.DataKoncZes, Frok, 0);
    D.FszanujJ0 = true;
    D.FzloteInt = true;
    D.FIftRoczny = roczny;
    D.KwotyInneTable({42, 43, 45, 70, 71, 73, 90, 91, 93, 94, 95, 97});
    D.Rubryka(0, QString(roczny ? 0 : 7, QLatin1Char(' ')) + QString(6, QChar(0x2014)));
    D.Firma_NrNip(1);
    // No qualifying payment leaves the period empty.
    if (FokresUstalony && Fokres1 != 0)
        D.Rubryka(4, TdanePit::SpecData(DatNaStr(Fokres1)));
    if (FokresUstalony && Fokres2 != 0)
        D.Rubryka(5, TdanePit::SpecData(DatNaStr(Fokres2)));
    D.Osoba_Urzad(6);
    D.Kwadrat(7, 2, 1);
    D.Firma_DaneIdentyfik(8);
    D.Firma_AdresSiedziby(10);
    D.Osoba_ObcyPerson(19);
    D.Osoba_ObcyAdresMini(28);
    // Collective mode writes rows A, B and C at boxes 70, 90 and 94. Otherwise each group is
    // written at 38, 46, 54 or 66 with its highest rate.
    if (cbZbiorczo->isChecked()) {
        D.Spec_KolumnyIFT(70, FwierszA.doch, FwierszA.doUS, FwierszA.proc);
        D.Spec_KolumnyIFT(90, FwierszB.doch, FwierszB.doUS, FwierszB.proc);
        D.Spec_KolumnyIFT(94, FwierszC.doch, FwierszC.doUS, FwierszC.proc);
    } else {
        for (const auto& [grupa, rubryka] : {std::pair{pp_Dywidenda, 38}, std::pair{pp_Autorskie, 46},
                                             std::pair{pp_KontraMen, 54}, std::pair{pp_InneZrodl, 66}})
            D.Spec_KolumnyIFT(rubryka, Fgrupy[grupa], Fstopy[grupa].stopa);
    }
    // The request date is written only on the IFT-1 and only when given.
    if (!roczny && !EdyDatWnios->text().trimmed().isEmpty())
        D.Rubryka(74, TdanePit::SpecData(EdyDatWnios->text().trimmed()));
    const QString& dataDokumentu = Fparam.WymaganaFirma("IFT-1R").Instalacja().DataDokumentow();
    D.Rubryka(75, TdanePit::SpecData(dataDokumentu));
    D.Firma_Oswiadczenie(76, dataDokumentu);
    if (cbPodpisyTak->isChecked()) {
        D.Firma_ImieNazStano(79);
        D.Firma_ImieNazStano(80);
    }
    // The capitals are applied last, so they cover every box written above.
    D.RubrykiDuzymiLiterami();
}

void TzesIft1r::WyprowadzForme()
{
    WyprowadzFormePit(QStringLiteral("IFT-1R  ") + FdanePit->DajGodnosc().Rozwin(false, QStringLiteral(" ")),
                      EdytujIft1r, PierwszaStrona, OstatniaStrona, RodzajIft, Opcje().calosc);
}

void TzesIft1r::Podsumowanie(int zakres)
{
    // For one person, the rates note appears only when that person's rates differ. For many
    // persons, the list with the count is always shown.
    if (zakres == 0) {
        if (!Flista.isEmpty())
            KomunikatOkna(Fwlasciciel,
                          QStringLiteral("Wykryto różne stopy procentowe podatku ryczałtowego|Gdy zaznaczono pole:  "
                                         "\"Zapisz Dane w wierszu D.10\",|to dozwolone są 3 różne stopy.|Gdy nie "
                                         "zaznaczono, to dozwolona jest jedna stopa.|Dla większej liczby stóp "
                                         "wpisywana jest najwyższa:||") +
                              Flista.join(QLatin1Char('|')));
        return;
    }
    QString wybrany;
    int indeks = 0;
    PokazListeElementow(Fwlasciciel, 400,
                        Flista.isEmpty() ? QStringLiteral("BRAK TAKICH OSÓB") : Flista.join(QLatin1Char('\n')), -1,
                        -1, 1,
                        QStringLiteral("Osoby, którym  można wystawić IFT = %1|Poniżej list osób, które mają różne "
                                       "stopy procentowe zryczałtowanego podatku. Wpisywana jest zawsze najwyższa "
                                       "stopa.")
                            .arg(FileMaPit),
                        QStringLiteral("IFT-1R"), wybrany, indeks);
}
