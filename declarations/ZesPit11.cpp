/*
 * Runs a PIT-11 production over the persons of a payroll list set. TzesPit11 is the options
 * dialog. Its START gathers the set firm's settings, payouts and personnel records, then shows the
 * dialog modally with the remembered options. After Wykonaj it stores the options back and walks
 * the chosen persons. An optional test pass only reports payout errors through FspisErr; the
 * document pass fills one TdanePit per person through Fprod and hands it to Akcja, which edits,
 * prints and exports it as chosen. The setting pointers stay null until START fills them, so the
 * buttons that need them check first.
 */
#include "declarations/ZesPit11.h"

#include "database/Firma.h"
#include "database/FunkcjePlacowe.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/DrukPit.h"
#include "declarations/OknoFormyPit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/SpisErrPit.h"
#include "declarations/ZesPit11edy.h"
#include "declarations/ZesPit11skla.h"
#include "declarations/ZesPitJakosc.h"
#include "declarations/ZesPitOpcExp.h"
#include "declarations/ZesPitPanadru.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/ListaElementow.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/PaczkaPlacowa.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int TematPit11 = 6610;
constexpr int PierwszaStronaZesPit11 = 0; // PIT-11 pages among the PIT pages
constexpr int OstatniaStronaZesPit11 = 3;

const char* const kPlakatZwolnien =
    "Wypłaty zwolnione z podatku (ulga dla młodych, dla rodzin 4+, na powrót, dla pracujących seniorów) "
    "trafiają do rubryk przychodów zwolnionych.\n\n"
    "\"Przesuń przychód niezwolniony\" przenosi część wypłaty ponad kwotę zwolnioną (od 1 grosza) do "
    "zwykłego wiersza wynagrodzeń lub umów, wraz z jej kosztami i podatkiem.\n\n"
    "\"Ucinaj groszowe przekroczenia limitu\" zrównuje z limitem roku sumę przychodów zwolnionych, która "
    "przekracza go najwyżej o 1 zł.";

// Creates a radio button and adds it to the given layout. Buttons sharing a parent box are
// mutually exclusive through Qt's auto-exclusivity, so the Zakres set and the Eksport set work
// independently.
QRadioButton* Radio(QVBoxLayout* uklad, QWidget* rodzic, const QString& tekst)
{
    auto* r = new QRadioButton(tekst, rodzic);
    uklad->addWidget(r);
    return r;
}

} // namespace

// The dialog has no Qt parent; the owner is only kept in Fwlasciciel. The error list is prepared
// here because both of START's passes report into it.
TzesPit11::TzesPit11(QWidget* wlasciciel)
    : QDialog(nullptr), FspisErr(std::make_unique<TspisErrPit>()), Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("zesPit11"));
    setWindowTitle(QStringLiteral("Wydruk / eksport  PIT-11"));
    FspisErr->inicjuj(true);
    auto* uklad = new QVBoxLayout(this);
    auto* naglowek = new QHBoxLayout;
    Osoba = new QLabel(this);
    Osoba->setObjectName(QStringLiteral("Osoba"));
    Rok = new QLabel(this);
    naglowek->addWidget(Osoba, 1);
    naglowek->addWidget(Rok);
    uklad->addLayout(naglowek);

    auto* grupy = new QHBoxLayout;
    auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    auto* uz = new QVBoxLayout(zakres);
    // The index of each button here is the Zakres value: 0 means only the current person, 1 the
    // whole set, 2 the current person to the end. START uses the value in that sense.
    RadioZakres[0] = Radio(uz, zakres, QStringLiteral("Aktualnie wskazywana osoba"));
    RadioZakres[1] = Radio(uz, zakres, QStringLiteral("Komplet osób figurujących w zestawieniu list"));
    RadioZakres[2] = Radio(uz, zakres, QStringLiteral("Od wskazywanej osoby do końca zestawienia"));
    auto* eksport = new QGroupBox(QStringLiteral(" Rodzaj akcji \"Wykonaj\" "), this);
    auto* ue = new QVBoxLayout(eksport);
    // The index is the Eksport value. Akcja prints unless it is 2 and exports unless it is 0, so 1
    // does both.
    RadioEksport[0] = Radio(ue, eksport, QStringLiteral("Tylko drukuj"));
    RadioEksport[1] = Radio(ue, eksport, QStringLiteral("Drukuj  +  eksportuj dane po wydrukowaniu"));
    RadioEksport[2] = Radio(ue, eksport, QStringLiteral("Tylko eksportuj dane"));
    grupy->addWidget(zakres);
    grupy->addWidget(eksport);
    uklad->addLayout(grupy);

    auto* pola = new QGridLayout;
    // The combo indexes are stored as Sklada and Uzysk. PokazOpcje clamps them to 0..2 and 0..5,
    // which match the item counts added here.
    cboSklada11 = new QComboBox(this);
    cboSklada11->addItems({QStringLiteral("Płatnik P.D.  –  bez bloku \"F\""),
                           QStringLiteral("Płatnik P.D.  –  z blokiem \"F\""),
                           QStringLiteral("Nie płatnik  –  tylko blok \"F\"")});
    EdyNrInfor = new QLineEdit(this);
    // Holds at most three characters; CzytajOpcje trims the spaces from it.
    EdyNrInfor->setMaxLength(3);
    cboUzysk = new QComboBox(this);
    cboUzysk->addItems({QStringLiteral("Rozpoznaj i zakreślaj"), QStringLiteral("Zakreślaj pole nr 1"),
                        QStringLiteral("Zakreślaj pole nr 2"), QStringLiteral("Zakreślaj pole nr 3"),
                        QStringLiteral("Zakreślaj pole nr 4"), QStringLiteral("Nie zakreślaj pola")});
    pola->addWidget(new QLabel(QStringLiteral("Dokument składa:"), this), 0, 0);
    pola->addWidget(cboSklada11, 0, 1);
    pola->addWidget(new QLabel(QStringLiteral("Nr inform:"), this), 0, 2);
    pola->addWidget(EdyNrInfor, 0, 3);
    pola->addWidget(new QLabel(QStringLiteral("Pole kosztów uzyskania"), this), 1, 0);
    pola->addWidget(cboUzysk, 1, 1);
    uklad->addLayout(pola);

    // Each option check box is appended to the main layout under the previous one, so their order
    // here is their order on screen, with the Wiecej link placed among them.
    auto opcja = [this, uklad](const QString& tekst) {
        auto* c = new QCheckBox(tekst, this);
        uklad->addWidget(c);
        return c;
    };
    cbPracown = opcja(QStringLiteral("Wybieraj tylko pracowników płatnika"));
    cbRaportWypl = opcja(QStringLiteral("Raportuj nieprawidłowe wypłaty"));
    cbDatyList = opcja(QStringLiteral("Odrzuć wypłaty wcześniejsze od daty zatrudnienia"));
    cbUsunZlyTyp = opcja(QStringLiteral(
        "Odrzuć typy wypłat, nie wymienione na PIT (normalnie takie typy są zastępowane innymi)"));
    cbZalZasInne = opcja(QStringLiteral(
        "Podatki od zasiłków ZUS przesuwaj do \"Inne\"      (nie dotyczy zasiłków macierzyńskich)"));
    cbMovePraca = opcja(QStringLiteral("Przesuń przychód niezwolniony z wynagrodzeń"));
    cbMoveUmowy = opcja(QStringLiteral("Przesuń przychód niezwolniony z umów"));
    cbUtnijLimit = opcja(QStringLiteral("Ucinaj groszowe przekroczenia limitu  ( do 1 zł )"));
    cbTnijZwiazki = opcja(QStringLiteral(
        "Ucinaj wykazane składki na związki zawodowe    do  wysokości limitu  ( akt. 500 zł )"));
    Wiecej = new QLabel(QStringLiteral("<a href=\"#\">Więcej o opcjach dla wypłat zwolnionych</a>"), this);
    uklad->addWidget(Wiecej);
    cbEdycjaTak = opcja(QStringLiteral("Edycja danych PIT przed wydrukiem/eksportem"));
    cbPauzy = opcja(QStringLiteral(
        "Ręczny druk dwustronny – po wydrukowaniu każdej strony \"pauza\" na odwrócenie arkusza"));
    cbPustyTak = opcja(QStringLiteral("Dozwolony PIT bez kwot  ( będzie edytowany )"));

    auto* przyciski = new QGridLayout;
    BtnDrukarka = new QPushButton(QStringLiteral("Drukarka"), this);
    BtnKopie = new QPushButton(QStringLiteral("Liczba kopii"), this);
    BtnJakosc = new QPushButton(QStringLiteral("Jakość druku"), this);
    BtnOpcjeExp = new QPushButton(QStringLiteral("Opcje eksportu"), this);
    BtnSklad = new QPushButton(QStringLiteral("Przypisz  składniki  z bloku \"G\"   ( lub\"F\" )"), this);
    BtnOK = new QPushButton(QStringLiteral("Wykonaj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnOK->setDefault(true);
    przyciski->addWidget(BtnDrukarka, 0, 0);
    przyciski->addWidget(BtnKopie, 0, 1);
    przyciski->addWidget(BtnJakosc, 0, 2);
    przyciski->addWidget(BtnOpcjeExp, 0, 3);
    przyciski->addWidget(BtnSklad, 1, 0, 1, 2);
    przyciski->addWidget(BtnOK, 1, 2);
    przyciski->addWidget(BtnAnuluj, 1, 3);
    uklad->addLayout(przyciski);

    PolaczStrzezone(BtnDrukarka, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, false); });
    PolaczStrzezone(BtnKopie, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, true); });
    // The check comes before the dereference because FopcjePit is set only by START.
    PolaczStrzezone(BtnJakosc, &QPushButton::clicked, this, [this] {
        WymagajKomunikat(FopcjePit != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
        JakoscDrukuPit(this, *FopcjePit);
    });
    PolaczStrzezone(BtnOpcjeExp, &QPushButton::clicked, this, [this] {
        // Fustawienia, FopcjePit and Finstalacja are all filled by START, so each is checked
        // before the export options dialog receives them.
        WymagajKomunikat(Fustawienia != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
        WymagajKomunikat(FopcjePit != nullptr && Finstalacja != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
        OpcjeEksportuPit(this, *Finstalacja, *FopcjePit);
    });
    PolaczStrzezone(BtnSklad, &QPushButton::clicked, this, [this] {
        // When the component dialog returns true, the assignment is reread from the technical
        // database so the run uses the new one.
        if (SkladnikiPit11(this, Fbaza, Fuzytkownik, Fkatalog))
            Fprod.Przypisanie = CzytajSkladnikiPit11(Fbaza);
    });
    // Wykonaj only accepts; START, which called exec, then reads the options.
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    // The link target is ignored; activating the link shows the poster about exempt payouts next
    // to the label.
    PolaczStrzezone(Wiecej, &QLabel::linkActivated, this, [this](const QString&) {
        PokazPlakat(this, Wiecej, QString::fromUtf8(kPlakatZwolnien), 360, 0, 20);
    });
    UstawTematPomocy(this, TematPit11);
    PokazOpcje(TopcjePit11{}); // the remembered ones come with the set's firm (START)
    UstawWygladFormy(this);
}

TzesPit11::~TzesPit11() = default;

void TzesPit11::PokazOpcje(const TopcjePit11& o)
{
    // Every index is clamped into its control's range: a stored Zakres of 5 selects the third
    // button and -1 the first, so out-of-range saved options still show a valid choice.
    RadioZakres[std::clamp(o.Zakres, 0, 2)]->setChecked(true);
    RadioEksport[std::clamp(o.Eksport, 0, 2)]->setChecked(true);
    cboSklada11->setCurrentIndex(std::clamp(o.Sklada, 0, 2));
    EdyNrInfor->setText(o.NrInfor);
    cboUzysk->setCurrentIndex(std::clamp(o.Uzysk, 0, 5));
    cbPracown->setChecked(o.Pracown);
    cbRaportWypl->setChecked(o.RaportWypl);
    cbDatyList->setChecked(o.DatyList);
    cbUsunZlyTyp->setChecked(o.UsunZlyTyp);
    cbZalZasInne->setChecked(o.ZalZasInne);
    cbMovePraca->setChecked(o.MovePraca);
    cbMoveUmowy->setChecked(o.MoveUmowy);
    cbUtnijLimit->setChecked(o.UtnijLimit);
    cbTnijZwiazki->setChecked(o.TnijZwiazki);
    cbEdycjaTak->setChecked(o.EdycjaTak);
    cbPauzy->setChecked(o.Pauzy);
    cbPustyTak->setChecked(o.PustyTak);
}

TopcjePit11 TzesPit11::CzytajOpcje() const
{
    // Starts from a default TopcjePit11, so a set with no checked button keeps that default;
    // otherwise the checked button's index is taken.
    TopcjePit11 o;
    for (int i = 0; i < 3; ++i) {
        if (RadioZakres[i]->isChecked())
            o.Zakres = i;
        if (RadioEksport[i]->isChecked())
            o.Eksport = i;
    }
    o.Sklada = cboSklada11->currentIndex();
    o.NrInfor = EdyNrInfor->text().trimmed();
    o.Uzysk = cboUzysk->currentIndex();
    o.Pracown = cbPracown->isChecked();
    o.RaportWypl = cbRaportWypl->isChecked();
    o.DatyList = cbDatyList->isChecked();
    o.UsunZlyTyp = cbUsunZlyTyp->isChecked();
    o.ZalZasInne = cbZalZasInne->isChecked();
    o.MovePraca = cbMovePraca->isChecked();
    o.MoveUmowy = cbMoveUmowy->isChecked();
    o.UtnijLimit = cbUtnijLimit->isChecked();
    o.TnijZwiazki = cbTnijZwiazki->isChecked();
    o.EdycjaTak = cbEdycjaTak->isChecked();
    o.Pauzy = cbPauzy->isChecked();
    o.PustyTak = cbPustyTak->isChecked();
    return o;
}

void TzesPit11::START(const TparamPlace& blok)
{
    // WymaganaFirma is asked again for each pointer. All the pointers point into the set firm and
    // its installation, and the buttons and Akcja use them later.
    Fuzytkownik = &blok.WymaganaFirma("PIT-11").Uzytkownik();
    Fkatalog = &blok.WymaganaFirma("PIT-11").Skladniki();
    Fustawienia = &blok.WymaganaFirma("PIT-11").Instalacja().Ustawienia();
    Fbaza = blok.WymaganaFirma("PIT-11").Instalacja().BazaTechniczna().ModulBazy();
    Finstalacja = &blok.WymaganaFirma("PIT-11").Instalacja();
    Ftechniczna = blok.WymaganaFirma("PIT-11").Instalacja().BazaTechniczna().Baza();
    FopcjePit = &blok.WymaganaFirma("PIT-11").Instalacja().Wybory().OpcjePit;
    auto* MP = dynamic_cast<TModulPlace*>(blok.MP);
    // The payroll module must be a TModulPlace and the personnel module must be present; otherwise
    // the run stops with the message.
    WymagajKomunikat(MP != nullptr && blok.MK != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
    // Windows of the run hang on this one: the set window is disabled meanwhile.
    QWidget* wlasciciel = this;
    const TMPstatus& st = blok.Xstatus;
    // The document year is the set's final year. The start and end dates and the calculation
    // parameters also go into Fprod.
    Fprod.Frok = st.RokKoncZes;
    Fprod.FdataPocz = st.DataPoczZes;
    Fprod.FdataKonc = st.DataKoncZes;
    Fprod.Parametry = MP->ParametryObliczen();
    FplikFirmy = st.PathFirma;
    Rok->setText(QStringLiteral("Rok:  %1").arg(Fprod.Frok));
    // A set spanning two years, or a final year before 2022, needs the clerk's confirmation.
    // Declining either stops the run before the dialog appears.
    if (st.RokPoczZes != st.RokKoncZes
        && !PytanieOkAnulujOknaNagl(wlasciciel, QStringLiteral("PIT-11"), TekstRokPitInny(st.RokPoczZes, st.RokKoncZes), 1))
        Przerwij();
    if (Fprod.Frok < 2022
        && !PytanieOkAnulujOknaNagl(wlasciciel, QStringLiteral("PIT-11"), TekstRokPitZamieniony(Fprod.Frok, 2022), 1))
        Przerwij();

    // The person selected in the set window is taken before any copy is made; it is the starting
    // point for Zakres 0 and 2.
    const Tgodnosc biezacy = MP->PlaceWydajGodn();
    TpaczkaPlacowa PLA;
    MP->PaczkaKompletNaWynos(PLA);
    // A set without payouts stops the run here.
    WymagajKomunikat(!PLA.Pusty(), QStringLiteral("!Zestawienie nie zawiera wypłat"));
    TPaczkaKadrowa KAD;
    blok.MK->PaczkaKadrNaWynos(KAD, srk_Zrelacjami);
    // The assignment is read on every START, so changes made since the last run are seen.
    Fprod.Przypisanie = CzytajSkladnikiPit11(Fbaza);
    Osoba->setText(biezacy.Rozwin(false, QStringLiteral(" ")));
    // This is a reference into the installation's choices. The dialog starts with these options,
    // and after Wykonaj they are overwritten with the values read back, so the next run shows
    // them. Anuluj leaves them unchanged.
    TopcjePit11& opcje = blok.WymaganaFirma("PIT-11").Instalacja().Wybory().OpcjePit11;
    PokazOpcje(opcje);
    if (exec() != QDialog::Accepted)
        Przerwij();
    opcje = CzytajOpcje();
    Fprod.Opcje = opcje;
    // When any export is chosen, the PIT folder is checked before any document is made.
    if (Fprod.Opcje.Eksport != 0)
        SprawdzKatalogPit(*Fustawienia, MP->Wartosci(), FplikFirmy);

    // The set's persons in its order; the walk works on copies, so the set
    // window's cursor and grid stay as they are.
    PLA.Sortuj_NIC(false);
    PLA.InicjujUniOsoby();
    std::vector<Tgodnosc> osoby;
    PLA.DajGodnosci(osoby);
    // Example with five persons and the current one at index 2: Zakres 1 gives the range [0,5),
    // Zakres 2 gives [2,5) and Zakres 0 gives [2,3). kilka is false only for Zakres 0.
    const bool kilka = Fprod.Opcje.Zakres != 0;
    std::size_t pocz = 0, kon = osoby.size();
    if (Fprod.Opcje.Zakres != 1) {
        pocz = osoby.size();
        for (std::size_t i = 0; i < osoby.size(); ++i)
            if (osoby[i].TaSama(biezacy)) {
                pocz = i;
                break;
            }
        // pocz equal to the size means the current person was not found among the sorted persons,
        // and the run stops naming that person.
        WymagajKomunikat(pocz < osoby.size(),
                         FormatujTekst(QStringLiteral("XNie znaleziono osoby  %S"), biezacy.Rozwin(true, QStringLiteral(" "))));
        if (!kilka)
            kon = pocz + 1;
    }
    // The person's payments are read in place, never copied.
    std::vector<const TrekordPlac*> wyplaty;
    // The same wyplaty vector is refilled for each person. The test pass calls this lambda with
    // test true and no dane; the document pass calls it with false and dane. Its bool result
    // decides whether Akcja runs.
    auto osoba = [&](std::size_t i, bool test, TdanePit* dane) {
        PLA.DajPakeOsoby(osoby[i], wyplaty);
        const TrekordKadr K = KAD.RekPana(osoby[i]);
        return Fprod.OsobaWMiejscu(osoby[i], K, wyplaty, test, FspisErr.get(), dane);
    };
    auto podsumowanie = [&] {
        QString wybrany;
        int indeks = -1;
        // The chosen element and its index are not used afterwards; the list only shows Fprod's
        // summary.
        PokazListeElementow(wlasciciel, 420, Fprod.Podsumowanie(), -1, -1, 1,
                            QStringLiteral("Osoby, dla których nie znaleziono danych dla sporządzenia dokumentu.\r\n"),
                            QStringLiteral("PIT-11"), wybrany, indeks);
    };

    // The test pass: payout errors only, no documents.
    if (Fprod.Opcje.RaportWypl) {
        // Reinitialised before the pass, as in the constructor, so this report covers only this
        // run.
        FspisErr->inicjuj(true);
        auto* czekaj = qobject_cast<TDlgCzekaj*>(blok.FmaCzekaj);
        // The wait window appears only when there are several persons and the block provides one.
        if (kilka && czekaj)
            czekaj->AutoStart(int(kon - pocz), QStringLiteral("Analiza danych  --  Czekaj ....."), true);
        {
            // The guard hides the wait window however the block ends, including when Przerwij
            // leaves the loop.
            auto ukryj = qScopeGuard([czekaj] {
                if (czekaj)
                    czekaj->hide();
            });
            Fprod.CzyscLiczniki();
            for (std::size_t i = pocz; i < kon; ++i) {
                osoba(i, true, nullptr);
                if (kilka && czekaj) {
                    czekaj->AutoPosuw();
                    // Processing events between persons lets a cancel click reach the wait window.
                    // A cancel stops the whole run before any document is made.
                    QCoreApplication::processEvents();
                    if (czekaj->Fanulowano)
                        Przerwij();
                }
            }
        }
        // The error report is shown even for a single person; the summary is shown only when there
        // are several.
        FspisErr->dialog(wlasciciel, QStringLiteral(" Raport błędów wypłat dla PIT-11"));
        if (kilka)
            podsumowanie();
    }

    // The document pass. Its files reach the disk together when it ends and
    // only then take their names: a file that cannot be written leaves none
    // of the run; a run the clerk stops keeps the documents done.
    TdanePit dane(MP->Wartosci());
    // One TdanePit is reused for every person, and the installation's PIT options are applied to
    // it once, when present.
    if (FopcjePit)
        dane.UzyjOpcji(*FopcjePit);
    // The batch spans the whole document pass, and ZatwierdzEksport commits it on both exits.
    TpartiaPlikowPrywatnych partia;
    try {
        if (kilka) {
            Fprod.CzyscLiczniki();
            for (std::size_t i = pocz; i < kon; ++i)
                if (osoba(i, false, &dane))
                    Akcja(dane);
        } else {
            WymagajKomunikat(osoba(pocz, false, &dane), Fprod.BladOsoby());
            Akcja(dane);
        }
    } catch (const EPrzerwanie&) {
        // A broken batch is not committed. Either way, the stop is passed on to START's caller.
        if (!partia.Zepsuta())
            ZatwierdzEksport(partia);
        throw;
    }
    ZatwierdzEksport(partia);
    // The summary is shown once per run: after the test pass when there was one, otherwise here.
    if (kilka && !Fprod.Opcje.RaportWypl)
        podsumowanie();
}

// Commits the batch. An EMojeBledy raised by the commit starts the PIT log anew, is shown, and
// then stops the run.
void TzesPit11::ZatwierdzEksport(TpartiaPlikowPrywatnych& partia)
{
    try {
        partia.Zatwierdz();
    } catch (const EMojeBledy& e) {
        // No file of the run was kept: the run's log must not claim one.
        StartLoguPit();
        PokazWyjatek(e);
        Przerwij();
    }
}

void TzesPit11::Akcja(TdanePit& dane)
{
    const QString tytul = QStringLiteral("PIT-11  ") + dane.DajGodnosc().Rozwin(false, QStringLiteral(" "));
    // Editing is optional, but cancelling the editor stops the whole run. "Nie zapisuj" continues
    // with the data unchanged.
    if (Fprod.Opcje.EdycjaTak && !EdytujPit11(this, dane, tytul))
        Przerwij();
    if (Fprod.Opcje.Eksport != 2)
        Drukuj(dane, tytul);
    if (Fprod.Opcje.Eksport != 0)
        EksportujPitXml(*Fustawienia, *Ftechniczna, 0, dane, FplikFirmy);
}

void TzesPit11::Drukuj(TdanePit& dane, const QString& tytul)
{
    bool calosc = false;
    // Prints PIT pages 0 to 3, pausing between pages when Pauzy is set. The callback lets printing
    // reopen the editor on the same data, and a false result stops the run.
    if (!DrukujFormePit(this, Fbaza, dane, tytul, PierwszaStronaZesPit11, OstatniaStronaZesPit11, Fprod.Opcje.Pauzy, calosc,
                        [&] { return EdytujPit11(this, dane, tytul); }))
        Przerwij();
}
