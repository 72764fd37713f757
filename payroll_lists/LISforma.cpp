/*
 * Runs the window of one payroll list: a tabbed view of the payments in the dataset of the payroll
 * module MP, with component and absence grids, pick lists, imports from HR and from time records,
 * and group operations. PodlaczDane creates the modules, the binder and the pages. OtworzDane
 * opens the list and stores its period, which the pick lists and the refresh need afterwards.
 * Every dataset change except a state change runs OdswiezBiezacy. It reloads the grids and calls
 * UstawKontrolkiFormatu, which ends in RegulyWpisu, where flag fields of the payment decide which
 * controls are typed into. User actions run through Strzez or WykonajWStrazy.
 */
#include "payroll_lists/LISforma.h"

#include "database/Firma.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/ZbiorPol.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "dialogs/Kontekst.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/ListyKodow.h"
#include "domain/ParametryPlac.h"
#include "domain/StarePP.h"
#include "domain/TypyPlacy.h"
#include "domain/Ubezpieczenia.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/NowySkladnik.h"
#include "payroll_lists/SiatkaWyplat.h"
#include "payroll_lists/StronyPlac.h"
#include "shell/OpisAkcji.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

namespace {

// The settings group where the "do not show again" choice for protected lists is saved.
const int kGrupaKomunikatow = 2; // the "Komunikaty" group of the program's settings

// The payments grid, in the order the list page shows it; the titles come
// from the payment-column table.
const char* const kKolumny[] = {
    "LPOSOBY", "CalcFiltr", "NAZWISKO", "IMIE", "CECHA", "TypPlacy", "WarPlacyStaw", "DniRobocze",
    "GodzRobocze", "StawkaDzien", "StawkaGodz", "Wynagrodz", "Komentarz", "ZestawNIE", "KorektaTAK",
    "InnyKodZus", "SumaSkladn", "Razem", "InnePodsUb", "InneSklaUb", "WartEmeryt", "WartRentow", "WartChorob",
    "WartWypadk", "UbOsobyERC", "WartZdrowo", "FunPraMsc", "WartFgwrSw", "SumBezUsp", "Brutto", "Przychod",
    "PrcUzysk", "WarUzysk", "Dochod", "DochodRound", "PrcPodatku", "WarPodatku", "Odliczenia", "USplusKCh",
    "WpisKChTAK", "WartoscKCh", "ZalPodatku", "DoWyplaty", "JakPlacic", "WartoscGP",
};

// The only columns typed into in the grid.
const char* const kKolumnyEdycji[] = {"WarPlacyStaw", "DniRobocze", "GodzRobocze",
                                      "Komentarz",    "PrcPodatku", "Odliczenia"};

// These result fields are opened for typing only when the payment's KorektaTAK flag is set.
const char* const kRecznaKorekta[] = {"Brutto",     "Przychod",  "WyplaWolne", "Dochod",     "DochodRound", "WarPodatku",
                                      "USplusKCh",  "WartoscKCh", "ZalPodatku", "DoUrzedu", "DoWyplaty"};
// Paired by index with kPodstawy: each own-base mark opens the base at the same position.
const char* const kZnacznikiPodstaw[] = {"NpdsEmeryt", "NpdsRentow", "NpdsChorob", "NpdsWypadk",
                                         "NpdsZdrowo", "NpdsFunPra", "NpdsFgwrSw", "NpdsFunEmP"};
const char* const kPodstawy[] = {"PodsEmeryt", "PodsRentow", "PodsChorob", "PodsWypadk",
                                 "PodsZdrowo", "PodsFunPra", "PdstFgwrSw", "PdstFunEmP"};
// Contribution amounts opened for typing when InneSklaUb is set.
const char* const kSkladkiKwotowo[] = {"WartEmerOs", "WartRentOs", "WartChorob", "WartEmerZa", "WartRentZa",
                                       "WartWypadk", "WartZdrowo", "WartFunPra", "WartFgwrSw", "WartFunEmP"};
// PPK amounts opened for typing when InnePolaUb is set.
const char* const kPPKkwotowo[] = {"WartPPKoso", "WartPPKzak", "Fqqq", "Fooo"};


// The field and action names here are plain ASCII literals.
QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

// The default base prompt asks for an amount between 0 and 1e9. PPKkwotowo calls it and does
// nothing when it returns false.
TLISforma::TLISforma(QWidget* rodzic) : T_matkaPlansz(rodzic)
{
    setWindowTitle(QStringLiteral(" Lista "));
    PodajPodstawePPK = [this](double& kwota) {
        return EdytujKwote(this, QStringLiteral("Wpisz kwotę podstawy dla składek PPK"), QString(), 120, 12, kwota, 0,
                           1e9);
    };
}

// The listener holds this, so it is removed before the window goes. A value of -1 means none is
// registered.
TLISforma::~TLISforma()
{
    // No refresh may run on a half-destroyed window.
    if (MP && MP->Place && FsluchaczOdswiez >= 0)
        MP->Place->UsunSluchacza(FsluchaczOdswiez);
    FsluchaczOdswiez = -1;
}

// Returns null until BudujStrony has created the pages.
QWidget* TLISforma::Kontrolka(const QString& pole) const { return Strony ? Strony->Kontrolka(pole) : nullptr; }

void TLISforma::PrzedAkcja()
{
    // A tool reads the persons as HR holds them when it runs, not as they
    // were at its first use.
    if (MK)
        MK->OdswiezPrzyUzyciu();
}

// HR data is opened lazily, on first use by a tool.
TModulKadry& TLISforma::KadryListy()
{
    MK->OtworzOdlozone();
    return *MK;
}

// ------------------------------------------------------------------ building

void TLISforma::BudujStrony()
{
    // The payment grid reads MP's dataset. Every column is read-only except those in
    // kKolumnyEdycji.
    exSiatka = new TmojeGrid;
    exSiatka->UstawZrodlo(MP->Place);
    std::vector<TkolumnaSiatki> kolumny = KolumnySiatkiWyplat(kKolumny);
    for (TkolumnaSiatki& k : kolumny) {
        k.tylkoOdczyt = true;
        for (const char* e : kKolumnyEdycji)
            if (k.pole == L(e))
                k.tylkoOdczyt = false;
    }
    exSiatka->UstawKolumny(kolumny);
    Strony = new TstronyPlac(exStronice, Wiazania, exSiatka, TstronyPlac::plLista, this);
    // Only the button and the edit of each pick slot are stored here. Their lines, codes and sizes
    // are filled later by UstawKonteksty, once the list's period is known.
    for (int i = 0; i < TstronyPlac::IleKontekstow; ++i) {
        TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(i)];
        d.przycisk = Strony->PrzyciskKontekstu(i);
        d.edycja = Strony->EdycjaKontekstu(i);
        connect(d.przycisk, &QToolButton::clicked, this, [this, i] {
            // The action states are refreshed as a guarded step of their own after the pick.
            Strzez([this, i] { RozwinKontekst(i); });
            Strzez([this] { UstawAkcje(); });
        });
    }
    SKserwis.Inicjuj(this, MP, Strony->SKgrid);
    ABserwis.Inicjuj(this, MP, Strony->ABgrid);
    for (TjustGrid* g : {Strony->SKgrid, Strony->ABgrid}) {
        g->installEventFilter(this);
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int, int) {
            WykonajWStrazy([this, g] {
                // A double click on an empty row adds a position, and on a filled row edits it. It
                // does nothing while the list is not being written.
                const bool pusty = g == Strony->SKgrid ? SKserwis.WskazanoPusty() : ABserwis.WskazanoPusty();
                if (!AktualnieZapis)
                    return;
                if (pusty)
                    SiatkaDodaj();
                else
                    SiatkaPopraw();
            });
        });
    }
    BudujAkcjeSiatek();
    PolaczPrzyciski();
    // Switching tabs changes the help topic. The title panel has no frame on the first page only.
    connect(exStronice, &QTabWidget::currentChanged, this, [this](int i) {
        UstawTematPomocy(this, Strony->TematPomocy(i));
        if (auto* r = qobject_cast<QFrame*>(exPanTytuly))
            r->setFrameShape(i == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    });
}

void TLISforma::BudujAkcjeSiatek()
{
    // Each action is paired with the grid method it runs.
    const std::pair<TopisAkcji, void (TLISforma::*)()> opisy[] = {
        {{"AkcjaGridGora", "Przesuń pozycję do góry", "", "StrGrid"}, &TLISforma::SiatkaGora},
        {{"AkcjaGridDol", "Przesuń pozycję do dołu", "", "StrGrid"}, &TLISforma::SiatkaDol},
        {{"AkcjaGridPakuj", "Pozycje kolejno bez odstępów", "", "StrGrid"}, &TLISforma::SiatkaPakuj},
        {{"AkcjaGridPopraw", "Popraw pozycję    ", "", "StrGrid"}, &TLISforma::SiatkaPopraw},
        {{"AkcjaGridDodaj", "Dodaj pozycję  (spacja)", "", "StrGrid"}, &TLISforma::SiatkaDodaj},
        {{"AkcjaGridUsun", "Usuń pozycję", "", "StrGrid"}, &TLISforma::SiatkaUsun},
        {{"AkcjaGridHelp", "Edycja tabelki - pomoc", "", "StrGrid"}, &TLISforma::SiatkaPomoc},
        {{"AkcjaGridInfo", "Informacje o składniku", "", "StrGrid"}, &TLISforma::SiatkaInfo},
    };
    FpopSiatki = new QMenu(this);
    for (const auto& [o, funkcja] : opisy) {
        QAction* a = AkcjaZopisu(o, this);
        // The member pointer is copied to a plain variable so the lambda can capture it.
        const auto f = funkcja;
        connect(a, &QAction::triggered, this, [this, f] { WykonajWStrazy([this, f] { (this->*f)(); }); });
        Strony->PasekSK->addAction(a);
        // The info action concerns components only: SiatkaInfo returns unless the component grid
        // has focus. So the absence toolbar does not get it.
        if (QByteArray(o.nazwa) != "AkcjaGridInfo")
            Strony->PasekAB->addAction(a);
    }
    // The context menu is shared by both grids. It finds the actions just created through
    // AkcjaListy.
    for (const char* n : {"AkcjaGridDodaj", "AkcjaGridUsun", "AkcjaGridPopraw", "AkcjaGridInfo"})
        FpopSiatki->addAction(AkcjaListy(L(n)));
    for (TjustGrid* g : {Strony->SKgrid, Strony->ABgrid}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { FpopSiatki->popup(g->viewport()->mapToGlobal(p)); });
    }
}

void TLISforma::PolaczPrzyciski()
{
    // A button missing from the pages is skipped without an error.
    const auto przycisk = [this](const char* nazwa, std::function<void()> f) {
        if (QAbstractButton* b = Strony->Przycisk(L(nazwa)))
            connect(b, &QAbstractButton::clicked, this, [this, f] { WykonajWStrazy(f); });
    };
    przycisk("BtnImportStawki", [this] { ImportStawki(); });
    przycisk("BtnImportDni", [this] { ImportCzasu(true); });
    przycisk("BtnImportGodz", [this] { ImportCzasu(false); });
    przycisk("BtnImportUlgi26", [this] { ImportUlgi26(); });
    przycisk("BtnImportUlgiInnej", [this] { ImportUlgiInnej(); });
    przycisk("BtnImportPPK", [this] { ImportPPK(); });
    przycisk("LinkPPKkwotowo", [this] { PPKkwotowo(); });
    przycisk("BtnFormat", [this] { PrzyciskFormatu(); });
    przycisk("BtnFttt", [this] {
        // WymagajProgramu is told whether the hook is installed before the hook is called.
        WymagajProgramu(static_cast<bool>(HakPrzyciskuPPKplatnika), QStringLiteral("PPK płatnika"));
        HakPrzyciskuPPKplatnika(*this);
    });
    przycisk("BtnAkcjePola", [this] {
        // The field-actions menu opens just below the button.
        QAbstractButton* b = Strony->Przycisk(QStringLiteral("BtnAkcjePola"));
        exPopPDF->popup(b->mapToGlobal(QPoint(0, b->height())));
    });
    // Links that run a list action once it is there.
    for (const auto& [link, akcja] : {std::pair{"LinkKoryguj", "AkcjaStopyPodatku"},
                                      std::pair{"LinkPodstawyZUS", "AkcjaOgranicz30"},
                                      std::pair{"LinkTestuj", "AkcjaTestujZdrowotna"},
                                      std::pair{"LinkStarePola", "AkcjaStarePola"},
                                      std::pair{"BtnZnaczenieDni", "AkcjaDniHelp"}}) {
        const QString a = L(akcja);
        const QString l = L(link);
        przycisk(link, [this, a, l] {
            // Old payment fields mean nothing from format 2 on.
            if (l == QLatin1String("LinkStarePola") && ToFormatNowy())
                return;
            QAction* x = AkcjaListy(a);
            // The action is looked up when clicked, not when connected, so an action registered
            // after this point is still found.
            WymagajProgramu(x != nullptr, a);
            x->trigger();
        });
    }
    connect(Strony->ZnacznikFiltra, &QCheckBox::clicked, this, [this] {
        // The tick flips the current row's filter mark through the module, and the row is then
        // re-read.
        Strzez([this] {
            exModulik->OdwrocZaznaczenie();
            OdswiezBiezacy();
        });
    });
    // After the binder has written (or the module refused) an edit.
    for (int i = 0; i < Wiazania->Ile(); ++i) {
        QWidget* k = Wiazania->Kontrolka(i);
        if (auto* e = qobject_cast<QLineEdit*>(k))
            connect(e, &QLineEdit::textEdited, this, [this] { Strzez([this] { PoEdycjiKontrolki(); }); });
        else if (auto* c = qobject_cast<QCheckBox*>(k))
            connect(c, &QCheckBox::toggled, this, [this] {
                Strzez([this] { PoEdycjiKontrolki(); });
                Strzez([this] { UstawAkcje(); });
            });
    }
}

// The window's registered actions are searched first. If none matches, a child QAction with that
// object name is looked for, which can find the grid actions made in BudujAkcjeSiatek.
QAction* TLISforma::AkcjaListy(const QString& nazwa) const
{
    if (QAction* a = Akcja(nazwa))
        return a;
    return findChild<QAction*>(nazwa);
}

void TLISforma::UstawMenu()
{
    // Both grid toolbars are tagged 1 before the menu hook runs. The hook is optional.
    Strony->PasekSK->setProperty("tag", 1);
    Strony->PasekAB->setProperty("tag", 1);
    if (HakMenuListy)
        HakMenuListy(*this);
}

void TLISforma::PodlaczDane()
{
    // MP works on the list itself. MPzapas is a second module over the same data, handed out by
    // ParamZapas and ParamKlonu. MK is the HR module and MCP the time module.
    MP = TModulPlace::CREATE_LIS(this, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
    MPzapas = TModulPlace::Create(this, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
    MK = new TModulKadry(this, TModKadryPrv::tkCreate, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
    MK->UstawTytulyWlasnychPol(Firma().WlasnePolaKadr());
    MCP = new TModulCzas(this, BazaFirmy(), Firma().Uzytkownik());
    exModulik = std::make_unique<TmodulPlanszyPlace>(*MP, MP->OpisyPol);
    exDaneSet = MP->Place;

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    auto* ramka = new QFrame(srodek);
    exPanTytuly = ramka;
    auto* panel = new QHBoxLayout(exPanTytuly);
    OpisOsoby = new QLabel(exPanTytuly);
    exCboSzukaj = new QComboBox(exPanTytuly);
    exCboSzukaj->setEditable(true);
    exButtPrior = new QToolButton(exPanTytuly);
    exButtPrior->setArrowType(Qt::LeftArrow);
    exButtNext = new QToolButton(exPanTytuly);
    exButtNext->setArrowType(Qt::RightArrow);
    connect(exButtPrior, &QToolButton::clicked, this, [this] { WykonajAkcje(QStringLiteral("AkcjaBazaPrior")); });
    connect(exButtNext, &QToolButton::clicked, this, [this] { WykonajAkcje(QStringLiteral("AkcjaBazaNext")); });
    panel->addWidget(OpisOsoby, 1);
    panel->addWidget(exCboSzukaj);
    panel->addWidget(exButtPrior);
    panel->addWidget(exButtNext);
    exStronice = new QTabWidget(srodek);
    exPopPDF = new QMenu(this);
    uklad->addWidget(exPanTytuly);
    uklad->addWidget(exStronice, 1);
    setCentralWidget(srodek);

    // The binder fills the controls from MP's dataset. OpisOsoby is bound before the pages add
    // their own controls.
    Wiazania = new TwiazaniaPol(MP->Place, this);
    Wiazania->Dodaj(OpisOsoby, QStringLiteral("OpisOsoby"));
    BudujStrony();
    // After the binder, so the controls are filled when the rules run.
    FsluchaczOdswiez = MP->Place->DodajSluchacza([this](TzdarzenieZbioru z) {
        if (z != TzdarzenieZbioru::ZmianaStanu)
            Strzez([this] { OdswiezBiezacy(); });
    });
}

void TLISforma::OtworzDane()
{
    // The "protected list" message is shown until the user chooses not to see it again. That
    // choice is then saved to the settings.
    const bool chroniona = MetkaMatki().ToListaReOn;
    TustawieniaProgramu& ustawienia = Firma().Instalacja().Ustawienia();
    if (chroniona && !ustawienia.nie_ListaRonly) {
        KomunikatNiePokazuj(ustawienia.nie_ListaRonly,
                            QStringLiteral("Lista została zabezpieczona przed zapisem przez użytkownika"), true);
        if (ustawienia.nie_ListaRonly)
            UstawieniaIO(ustawienia, kGrupaKomunikatow, true);
    }
    // The right is tested, and its refusal shown, even for a protected list.
    const bool prawo = Firma().Uzytkownik().PrawoZapisuPlac(true);
    // Writing needs both the user's right and an unprotected list.
    ZapisDozwolony = prawo && !chroniona;
    MK->ParametryOtwarciaKadr(3);
    MK->OtworzKadryPrzyUzyciu(true);
    MP->OtworzListePlac(MetkaMatki().IDpozycji, ZapisDozwolony);
    const TMPstatus s = MP->StatusWyplat();
    // The period is stored before UstawKonteksty and OdswiezBiezacy, which read it.
    RokListy = s.RokListy;
    MscListy = s.MscListy;
    RokMscListy = s.RokMscListy;
    UstawKonteksty();
    // The rows were shown before the list's period was known.
    MP->CzytajFunduszPracyListy();
    OdswiezBiezacy();
}

// ------------------------------------------------------------------ parameters

void TLISforma::ParamPlace(TparamPlace& P)
{
    P.Czysc();
    P.idPozycji = MetkaMatki().IDpozycji;
    P.ToZapas = false;
    P.TypZest = false;
    P.Forma = this;
    P.FmaEdytor = LokalnyEdytor().Redyt;
    P.PlikEdycji = PlikRoboczy();
    P.FmaCzekaj = DlgCzekaj;
    P.MP = MP;
    P.Xstatus = MP->StatusWyplat();
    P.Place = MP->Place;
    P.MK = &KadryListy();
    P.Kadry = MK->Kadry;
    P.MCP = MCP;
    P.Firma = &Firma();
}

// The same parameters redirected to the spare module MPzapas and its status.
void TLISforma::ParamZapas(TparamPlace& P)
{
    ParamPlace(P);
    P.ToZapas = true;
    P.MP = MPzapas;
    P.Xstatus = MPzapas->StatusWyplat();
    P.Place = MPzapas->Place;
}

// The spare module opens the list with the given write mode. Its status is read again afterwards,
// because it changes on opening.
void TLISforma::ParamKlonu(bool zapisTak, TparamPlace& P)
{
    ParamZapas(P);
    MPzapas->OtworzListePlac(MetkaMatki().IDpozycji, zapisTak);
    P.Xstatus = MPzapas->StatusWyplat();
}

void TLISforma::ZapiszSkladnikPoEdycji(int NrSkladn, const TskladnikPlacy& SP) { SKserwis.ZapiszPoprawki(NrSkladn, SP); }

// With no payment row, the newest format is assumed.
int TLISforma::FormatWyplaty() const
{
    if (!MP || !MP->Place->Aktywny() || MP->Place->Pusty())
        return FormatWypDrugi;
    return MP->PlaceDajFormat();
}

// ------------------------------------------------------------------ pick lists

void TLISforma::UstawKonteksty()
{
    // The blank first line lets the user clear the code.
    const QString pusta = QStringLiteral("        ");
    // Width 0 is written for every slot.
    const auto ustaw = [&](int i, const QString& linie, int Lkod, int Hfont, int wys) {
        TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(i)];
        d.linie = linie;
        d.Lkod = Lkod;
        d.Hfont = Hfont;
        d.wys = wys;
        d.szer = 0;
    };
    // Slot 0 lists the pay types. Slot 1 lists the insurance titles one per line, selected by a
    // 4-character code.
    ustaw(0, OpisTypowPlac(false), 1, 125, 20);
    ustaw(1, pusta + QLatin1Char('\n') + LinieTytulowUbezpieczen().join(QLatin1Char('\n')), 4, 10, 10);
    ustaw(2,
          pusta + QStringLiteral("|0   nie ma prawa do emerytury lub renty|1   ma ustalone prawo do emerytury|"
                                 "2   ma ustalone prawo do renty"),
          1, 10, 4);
    ustaw(3,
          pusta + QStringLiteral("|0   brak orzeczenia o niepełnosprawności|1   lekki stopień niepełnosprawności|"
                                 "2   umiarkowany stop. niepełnosprawności|3   znaczny stopień niepełnosprawności|"
                                 "4   orzeczenie dla osób do 16 roku życia"),
          1, 10, 6);
    ustaw(4, pusta + QStringLiteral("|1   przekazał ubezpieczony|2   przekazał płatnik|3   przekazał ZUS"), 1, 10, 4);
    // Slot 6 is the PIT exemption list. Slots 5, 7 and 8 hold amounts and use code length 0.
    ustaw(6, ListaZwolnienPit(), 1, 10, 4);
    // Typical amounts only for a period they still hold for; else just "0".
    const bool kwoty = PodpowiedziKwotAktualne(RokListy, MscListy);
    // Each amount list starts with a blank line. It gets the real list only when the hints still
    // apply to the list's period and the list is not blank; otherwise it gets just "0".
    const auto kwotyLubZero = [&](const QString& wykaz) -> QString {
        QString w = pusta;
        w += QStringLiteral("\r\n");
        w += kwoty && !wykaz.trimmed().isEmpty() ? wykaz : QStringLiteral("0");
        return w;
    };
    QString stopy;
    WykazProgowRoku(Firma().Parametry(), RokListy, stopy);
    ustaw(5, kwotyLubZero(WykazKosztowUzyskania(Firma().Parametry())), 0, 10, 4);
    ustaw(7, kwotyLubZero(stopy), 0, 10, 10);
    ustaw(8, kwotyLubZero(WykazOdliczenPodatku(Firma().Parametry())), 0, 10, 10);
    // Slots 2 to 4 are written with '|' separators, which become line breaks here, so each starts
    // with its blank line.
    for (int i : {2, 3, 4}) {
        QString& l = DefinicjeKontekstu[static_cast<size_t>(i)].linie;
        l.replace(QLatin1Char('|'), QLatin1Char('\n'));
    }
}

void TLISforma::RozwinKontekst(int indeks)
{
    // Nothing opens for an index outside the table, for a slot without a button or edit, or for a
    // slot with no lines.
    if (indeks < 0 || indeks >= static_cast<int>(DefinicjeKontekstu.size()))
        return;
    const TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    if (!d.przycisk || !d.edycja || d.linie.isEmpty())
        return;
    QString opis, kod = d.edycja->text();
    if (!WybierzKontekst(this, d.linie, d.Lkod, d.szer, d.wys, d.Hfont, d.przycisk, opis, kod))
        return;
    // The pick is dropped when editing cannot be switched on.
    if (!WlaczEdycje())
        return;
    // Writing the field recalculates the payment.
    if (Pole* p = Wiazania->PoleKontrolki(d.edycja))
        p->UstawTekst(kod.trimmed());
    // Run directly, because writing through the field raises no textEdited signal for the
    // connections made in PolaczPrzyciski.
    PoEdycjiKontrolki();
}

void TLISforma::PoDodaniuRekordu(const Tgodnosc& G)
{
    T_matkaPlansz::PoDodaniuRekordu(G);
    // Defaults are set after the base class has handled the new record.
    MP->UstawDomyslnePola();
}

// Returns false for both adding and changing, so a name never changes in the list itself.
bool TLISforma::EdycjaNazwiska(bool nowa, Tgodnosc&)
{
    if (nowa)
        Komunikat(QStringLiteral("!Nie można dodać nazwiska do listy płac poprzez|bezpośredni wpis. Mogłoby to "
                                 "spowodować różnice|zapisów w kadrach i na liście, a w konsekwencji|utworzenie "
                                 "podatnika nie zapisanego w kadrach.||WSTAWIAJ nazwiska z kadr wg. opisu "
                                 "uzyskanego  |przez menu: \"Wstaw osobę lub grupę osób z kadr\""));
    else
        Komunikat(QStringLiteral("!Nie można zmienić zapisu nazwiska na liście płac.|Mogłoby to spowodować różnice "
                                 "zapisów w kadrach i |na liście, a w konsekwencji utworzenie podatnika  |nie "
                                 "zapisanego w kadrach.||Nazwiska można poprawiać na planszy kadrowej"));
    return false;
}

void TLISforma::DaneOsobyDoRaportu(TpolaDaOs& P)
{
    // Components, benefits and the standard fields of the current payment all go into the report
    // data.
    const TrekordPlac R = MP->RplacySklaSwiad();
    P.DodajSklad(R);
    P.DodajSwiad(R);
    TzbiorPolDS pola(*exDaneSet);
    P.DodajStand(&pola);
}

// ------------------------------------------------------------------ the current row

void TLISforma::OdswiezBiezacy()
{
    // The refresh is skipped while the mother window is writing.
    if (!Strony || !MP || MP->FtrwaZapisMatki)
        return;
    const bool wiersz = MP->Place->Aktywny() && !MP->Place->Pusty();
    const qint64 id = wiersz ? MP->PlaceIDWYPLATY->Calkowita() : -1;
    // Moving to another payment cancels a refused-format lock, which belongs to one payment only.
    if (id != FbiezacyId) {
        FbiezacyId = id;
        FodmowaFormatu = 0;
    }
    SKserwis.Przeladuj();
    ABserwis.Przeladuj();
    {
        // Signals are blocked while the tick is set from the row's filter mark.
        const QSignalBlocker cisza(Strony->ZnacznikFiltra);
        Strony->ZnacznikFiltra->setChecked(wiersz && MP->PlaceCalcFiltr->Tekst() == QLatin1String("1"));
    }
    // A format-1 payment, or any of a list of January-June 2022, cannot be
    // calculated: its base stays empty and nothing is said.
    QString podstawa;
    // True when RokMscListy is after RMkoncaFormatu0 and no later than RMkoncaFormatu1.
    const bool lista2022 = RokMscListy > RMkoncaFormatu0 && RokMscListy <= RMkoncaFormatu1;
    if (wiersz && FormatWyplaty() != FormatWypJeden && !lista2022 && !MP->FblokadaAK) {
        TrekordPlac R;
        // The base shown is taken from a recalculated copy of the payment, rounded to 2 decimals.
        // The same value goes to the PPK field and the ZUS field.
        MP->WydajPrzeliczony(UstawFmwAktual, R);
        if (R.ZNALEZIONO)
            podstawa = ZloNaStr(static_cast<double>(Zaokraglij(2, R.PodSpolecz)));
    }
    Strony->PodstawaPPK->setText(podstawa);
    Strony->PodstawaZUS->setText(podstawa);
    UstawKontrolkiFormatu();
}

void TLISforma::KolorWyplaty()
{
    QLineEdit* e = Strony->Edycja(QStringLiteral("DoWyplaty"));
    // A "-" at the start of the amount to pay marks it negative.
    const bool ujemna = e && e->text().trimmed().startsWith(QLatin1Char('-'));
    QWidget* panel = Strony->PanelWyplaty;
    // The property caches the last state, so the palette is changed only when the sign flips. A
    // non-negative amount gets the parent's palette back.
    if (panel->property("ujemna").toBool() == ujemna)
        return;
    panel->setProperty("ujemna", ujemna);
    QPalette p = panel->parentWidget() ? panel->parentWidget()->palette() : panel->palette();
    if (ujemna)
        p.setColor(QPalette::Window, KolorTextUwaga());
    panel->setPalette(p);
}

void TLISforma::UstawEdycjePola(bool wlacz, QLineEdit* edycja, bool zwyklyTekst)
{
    // Nothing is done when the field already has the wanted state or there is no field.
    if (!edycja || edycja->isReadOnly() == !wlacz)
        return;
    edycja->setReadOnly(!wlacz);
    edycja->setFocusPolicy(wlacz ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette p = edycja->palette();
    p.setColor(QPalette::Base, wlacz ? QColor(Qt::white) : KolorPastelInfoBis1());
    // An open field shows its text in the warning colour unless zwyklyTekst is set. A closed one
    // shows black on pastel.
    p.setColor(QPalette::Text, wlacz && !zwyklyTekst ? KolorTextUwaga() : QColor(Qt::black));
    edycja->setPalette(p);
}

void TLISforma::UstawKontrolkiFormatu()
{
    if (!Strony)
        return;
    const int fmt = FormatWyplaty();
    // Format 0 payments cannot take another exemption, so its import, its pick list and its field
    // are disabled.
    const bool f0 = fmt == FormatWypZero;
    // Rules up to 2021 know no other exemption and no working-pensioner option.
    Strony->Przycisk(QStringLiteral("BtnImportUlgiInnej"))->setEnabled(!f0 && AktualnieZapis);
    Strony->PrzyciskKontekstu(6)->setEnabled(!f0 && AktualnieZapis);
    Strony->Kontrolka(QStringLiteral("NazwUlgIn"))->setEnabled(!f0);
    if (Strony->EtykietaWyplaZapas)
        Strony->EtykietaWyplaZapas->setEnabled(!f0);
    if (f0)
        Strony->Kontrolka(QStringLiteral("Xggg"))->setEnabled(false);
    if (QAbstractButton* l = Strony->Przycisk(QStringLiteral("LinkStarePola")))
        l->setCursor(fmt >= FormatWypDrugi ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    // A field of later formats shows nothing on an older payment.
    for (const char* n : {"WyplaZapas", "Fvvv"}) {
        QLineEdit* e = Strony->Edycja(L(n));
        // A field the payment's format does not have is cleared if it shows text. Signals are
        // blocked during the clear.
        if (e && !NazwaPolaDlaFormatu(L(n), fmt) && !e->text().isEmpty()) {
            const QSignalBlocker cisza(e);
            e->clear();
        }
    }
    RegulyWpisu();
    KolorWyplaty();
}

void TLISforma::RegulyWpisu()
{
    // The lock applies only while the refused payment is still the current one.
    const bool odmowa = FodmowaFormatu != 0 && FodmowaFormatu == FbiezacyId;
    if (odmowa && !Wiazania->Zablokowane())
        Wiazania->Zablokuj(true);
    Strony->ZablokujWyniki();
    // Writing also needs an unrefused payment and a current row. zap gates every field below.
    const bool zap = AktualnieZapis && !odmowa && MP->Place->Aktywny() && !MP->Place->Pusty();
    const int fmt = FormatWyplaty();
    // A flag counts as set only when its field's text is exactly "1".
    const auto tak = [this](const char* pole) {
        return MP->Place->Aktywny() && !MP->Place->Pusty() && MP->PoleP(L(pole))->Tekst() == QLatin1String("1");
    };
    const auto edycja = [this](const char* pole) { return Strony->Edycja(L(pole)); };

    const bool korekta = tak("KorektaTAK");
    for (const char* n : kRecznaKorekta)
        UstawEdycjePola(zap && korekta, edycja(n));
    // The spare-payment field also needs a format other than 0 that has this field.
    UstawEdycjePola(zap && korekta && fmt != FormatWypZero && NazwaPolaDlaFormatu(QStringLiteral("WyplaZapas"), fmt),
                    edycja("WyplaZapas"));
    const bool stawki = tak("StawkaWpisTAK");
    UstawEdycjePola(zap && stawki, edycja("StawkaGodz"));
    UstawEdycjePola(zap && stawki, edycja("StawkaDzien"));
    const bool podstawy = tak("InnePodsUb");
    for (size_t i = 0; i < std::size(kZnacznikiPodstaw); ++i) {
        if (QWidget* c = Strony->Kontrolka(L(kZnacznikiPodstaw[i])))
            c->setEnabled(zap && podstawy);
        // An own base opens only with both the general flag and its own mark.
        UstawEdycjePola(zap && podstawy && tak(kZnacznikiPodstaw[i]), edycja(kPodstawy[i]));
    }
    const bool skladki = tak("InneSklaUb");
    for (const char* n : kSkladkiKwotowo)
        UstawEdycjePola(zap && skladki, edycja(n));
    const bool ppk = tak("InnePolaUb");
    for (const char* n : kPPKkwotowo)
        UstawEdycjePola(zap && ppk, edycja(n));
    UstawEdycjePola(zap && tak("WpisKChTAK"), edycja("WartoscKCh"));
    UstawEdycjePola(zap && tak("WpisZalTak"), edycja("ZalPodatku"));
    // Fvvv is open for any format 2 or later payment and keeps black text.
    UstawEdycjePola(zap && fmt >= FormatWypDrugi, edycja("Fvvv"), true);
}

void TLISforma::PoEdycjiKontrolki()
{
    // The module refused the edit of a payment it cannot calculate and
    // cancelled it: the stored values come back and the payment is closed
    // to further typing until the user moves on.
    if (!MP->Place->Aktywny() || MP->Place->Pusty() || MP->Place->JestEdycja() || !AktualnieZapis)
        return;
    // Only a format 1 payment gets the refusal lock.
    if (MP->PlaceDajFormat() != FormatWypJeden)
        return;
    // The lock is keyed by the payment's ID, so OdswiezBiezacy releases it when another payment
    // becomes current.
    FodmowaFormatu = FbiezacyId;
    Wiazania->Zablokuj(true);
    // The binder refills the controls with the stored values.
    Wiazania->Wypelnij();
    UstawKontrolkiFormatu();
}

// ------------------------------------------------------------------ actions

int TLISforma::SiatkaZfokusem() const
{
    // Returns 1 when the component grid has focus, 2 for the absence grid, and 0 otherwise. Grid
    // actions read this to choose their target.
    if (!Strony)
        return 0;
    const QWidget* f = QApplication::focusWidget();
    if (f && f == Strony->SKgrid)
        return 1;
    if (f && f == Strony->ABgrid)
        return 2;
    return 0;
}

void TLISforma::UstawAkcje()
{
    T_matkaPlansz::UstawAkcje();
    if (!Strony || !MP)
        return;
    // A visibility of -1 keeps the action's visibility and changes only whether it is enabled.
    const auto stan = [this](const char* nazwa, int widoczna, bool wlaczona) {
        if (QAction* a = AkcjaListy(L(nazwa))) {
            if (widoczna >= 0)
                a->setVisible(widoczna > 0);
            a->setEnabled(wlaczona);
        }
    };
    stan("AkcjaEksportXML", 1, true);
    stan("AkcjaImportXML", 0, false);
    for (const char* n : {"AkcjaLiczOsobe", "AkcjaLiczListe", "AkcjaScalSkladn", "AkcjaCzyscStare", "AkcjaWstawTypowe",
                          "AkcjaWstawAktual", "AkcjaStopyPodatku", "AkcjaOgranicz30"})
        stan(n, ZapisDozwolony ? 1 : 0, AktualnieZapis);
    stan("AkcjaPorownajFmt0", -1, AktualnieZapis);
    for (const char* n : {"LinkPPKkwotowo", "LinkKoryguj", "LinkTestuj"})
        if (QAbstractButton* b = Strony->Przycisk(L(n)))
            b->setEnabled(AktualnieZapis);
    const int siatka = SiatkaZfokusem();
    stan("AkcjaGridInfo", -1, siatka == 1);
    stan("AkcjaGridHelp", -1, siatka != 0);
    for (const char* n : {"AkcjaGridGora", "AkcjaGridDol", "AkcjaGridPakuj", "AkcjaGridDodaj", "AkcjaGridUsun",
                          "AkcjaGridPopraw"})
        stan(n, ZapisDozwolony ? 1 : 0, siatka != 0 && AktualnieZapis);
    for (const char* n :
         {"AkcjaDrukujListe", "AkcjaDrukujNomin", "AkcjaDrukujSystem", "AkcjaDrukujWlasne", "AkcjaBledyWyplat"})
        stan(n, -1, !TrwaDrukowanie);

    const bool wiersz = MP->Place->Aktywny() && !MP->Place->Pusty();
    const bool innyZus = wiersz && MP->PoleP(QStringLiteral("InnyKodZus"))->Tekst() == QLatin1String("1");
    // Pick slots 1 to 3 open only for a payment with InnyKodZus set. The others need only writing.
    for (int i = 0; i < TstronyPlac::IleKontekstow; ++i)
        Strony->PrzyciskKontekstu(i)->setEnabled(AktualnieZapis && (i < 1 || i > 3 || innyZus));
    for (const char* n : {"BtnImportStawki", "BtnImportDni", "BtnImportGodz", "BtnImportUlgi26", "BtnImportUlgiInnej",
                          "BtnImportPPK", "BtnFormat"})
        if (QAbstractButton* b = Strony->Przycisk(L(n)))
            b->setEnabled(AktualnieZapis);
    if (QAbstractButton* b = Strony->Przycisk(QStringLiteral("BtnFttt")))
        b->setEnabled(AktualnieZapis && wiersz && MP->PoleP(QStringLiteral("RodzPPK"))->Tekst() == QLatin1String("1"));
    if (QAbstractButton* b = Strony->Przycisk(QStringLiteral("BtnAkcjePola")))
        if (QAction* a = Akcja(QStringLiteral("AkcjaPoleWyczysc")))
            b->setEnabled(a->isEnabled());
    Strony->ZnacznikFiltra->setEnabled(wiersz);
    // The base unlocks every bound control when writing is on: the rules
    // of the fields, and of a refused payment, hold again.
    UstawKontrolkiFormatu();
}

// ------------------------------------------------------------------ group operations

bool TLISforma::WskazPoleSiatki(TXpole& X)
{
    // With a grid focused, the field is the component or benefit at the selected row. Otherwise
    // the base class chooses the field.
    switch (SiatkaZfokusem()) {
    case 1: {
        X.Czysc();
        const int r = SKserwis.Pozycja();
        X.IniSkladnik(MP->RplacyExSkladn().Skladniki[r], r);
        return true;
    }
    case 2: {
        X.Czysc();
        const int r = ABserwis.Pozycja();
        X.IniSwiadcze(MP->RplacyExSwiadcz().Absencje[r], r);
        return true;
    }
    default: return T_matkaPlansz::WskazPoleSiatki(X);
    }
}

bool TLISforma::UstawPoleRekordu(TXpole& X)
{
    // A payment that cannot be calculated is left as it is and counted.
    if (MP->PlaceDajFormat() == FormatWypJeden) {
        ++PominieteFormat1;
        return false;
    }
    if (X.Standard()) {
        const QString nazwa = X.Pole.Nazwa();
        const bool koszty = nazwa.compare(QLatin1String("WarUzysk"), Qt::CaseInsensitive) == 0;
        const bool przelew = nazwa.compare(QLatin1String("WartoscGP"), Qt::CaseInsensitive) == 0;
        // For costs, or for the transfer amount, the percent behind it is zeroed and saved before
        // the base class writes the sent value.
        if (koszty || przelew) {
            TrekordPlac R = MP->RplacyExKomplet();
            if (koszty)
                R.PrcUzysk = 0;
            else
                R.ProcentGP = 0;
            MP->RnotujWyplata(R);
            ZapiszZmiany();
        }
        return T_matkaPlansz::UstawPoleRekordu(X);
    }
    bool wynik = false;
    if (X.Skladnik()) {
        TrekordPlac R = MP->RplacyExSkladn();
        // An empty row clears that row number in every payment.
        if (X.LinPusta()) {
            R.CzyscSkladnik(X.iNumer);
            wynik = true;
        } else {
            // Components with the sent symbol are zeroed first. The result is true when any were
            // there.
            wynik = R.SkladnZerujTyp(X.SP.SKopis.SKsymbol) > 0;
            int N = 0;
            // Sending also places the component in the first empty row. A full table puts the
            // person's name on the skipped list and returns false.
            if (!X.Wymien) {
                // A full table is left untouched: no other component is overwritten.
                if (!R.JestPustySkladn(N) || N < 1 || N > TSKserwis::IlePozycji) {
                    PominieteBrakMiejsca << MP->PlaceWydajGodn().Rozwin(false, QStringLiteral(" "));
                    return false;
                }
                R.ZapiszSkladnik(N, X.SP);
            }
        }
        // An unchanged table is not written.
        if (R.Skladniki == MP->RplacyExSkladn().Skladniki)
            return wynik;
        MP->RnotujSkladn(R);
    } else if (X.Swiadcze()) {
        TrekordPlac R = MP->RplacyExSwiadcz();
        if (X.LinPusta()) {
            R.CzyscSwiadcz(X.iNumer);
            wynik = true;
        } else {
            // Benefits follow the same steps, matched by their number.
            wynik = R.SwiadczZerujTyp(X.Def.NumerSw) > 0;
            int N = 0;
            if (!X.Wymien) {
                if (!R.JestPusteSwiadcz(N) || N < 1 || N > TABserwis::IlePozycji) {
                    PominieteBrakMiejsca << MP->PlaceWydajGodn().Rozwin(false, QStringLiteral(" "));
                    return false;
                }
                R.ZapiszSwiadcz(N, X.Def);
            }
        }
        MP->RnotujSwiadcz(R);
    }
    ZapiszZmiany();
    return wynik;
}

void TLISforma::Broadcast(TXpole& X, bool zamien, bool czysc)
{
    // The skip list and the count are reset for each operation.
    PominieteBrakMiejsca.clear();
    PominieteFormat1 = 0;
    if (X.Standard()) {
        if (czysc)
            T_matkaPlansz::WyczyscPole(X);
        else
            T_matkaPlansz::PrzeslijPole(X, zamien);
    } else {
        // When clearing, Wymien is set, so UstawPoleRekordu only zeroes the matches. When sending,
        // it zeroes them and then appends the sent one.
        X.Wymien = czysc;
        const int ile = UstawPoleWszystkim(X);
        // The count comes from UstawPoleWszystkim. No count is shown when an empty row was
        // cleared.
        if (!X.LinPusta())
            Komunikat(czysc ? QStringLiteral("Liczba usuniętych pozycji = %1").arg(ile)
                            : QStringLiteral("Przesłano pozycję wszystkim osobom.|Liczba dokonanych wymian pozycji = %1")
                                  .arg(ile));
    }
    if (!PominieteBrakMiejsca.isEmpty())
        Komunikat(QStringLiteral("!Pominięto osoby, którym brak miejsca w tabelce:||") +
                  PominieteBrakMiejsca.join(QLatin1Char('|')));
    if (PominieteFormat1 > 0)
        Komunikat(QStringLiteral("!Pominięto wypłaty w formacie \"1\" (01-06.2022), których nie można przeliczyć.|"
                                 "Liczba pominiętych wypłat = %1")
                      .arg(PominieteFormat1));
}

void TLISforma::PrzeslijPole(TXpole& X, bool zamien)
{
    // Replace is refused for table rows. Sending rows asks for confirmation first.
    if (!X.Standard()) {
        if (zamien) {
            Komunikat(QStringLiteral("Operacja wymiany jest przeznaczona dla prostych pól|i nie można jej "
                                     "przeprowadzić na wierszach tabelki"));
            return;
        }
        SprawdzLubPrzerwij(
            PotwierdzAnuluj(QStringLiteral(
                "!Operacja \"Prześlij\" dla tabelek składników lub świadczeń|działa następująco:                     "
                "                ||  – Jeśli wskazano pusty wiersz, to wiersze o tym numerze|     zostaną wyczyszczone "
                "w tabelkach wszystkich osób.   |     ( identyczne jak dla funkcji \"Wyczyść pole ...\")   ||  – Jeśli "
                "wskazano składnik (świadczenie) to składniki   |     o takim symbolu (świadczenia o numerze) zostaną  "
                "   |     DOPISANE jako ostatnia pozycja u wszystkich osób.   |     Gdy osoba wcześniej posiadała "
                "pozycję tego typu,    |     to zostanie ona ZAMIENIONA na przesyłaną.          ||             Czy na "
                "pewno chcesz wykonać operację ?")),
            QString());
    }
    Broadcast(X, zamien, false);
}

void TLISforma::WyczyscPole(TXpole& X)
{
    // Clearing table rows asks for confirmation first. Standard fields go straight to Broadcast.
    if (!X.Standard())
        SprawdzLubPrzerwij(
            PotwierdzAnuluj(QStringLiteral(
                "!Operacja \"Wyczyść\"  dla tabelek składników lub świadczeń|działa następująco:                     "
                "                ||  – Jeśli wskazano pusty wiersz, to wiersze o tym numerze|     zostaną wyczyszczone "
                "w tabelkach wszystkich osób.  ||  – Jeśli wskazano składnik (świadczenie) to składniki   |     o takim "
                "symbolu (świadczenia o numerze) zostaną     |     usunięte z tabelek wszystkich osób.                "
                "||             Czy na pewno chcesz wykonać operację ?")),
            QString());
    Broadcast(X, false, true);
}

// ------------------------------------------------------------------ imports

void TLISforma::ImportPrzygotuj(TrekordPlac& R, TrekordKadr& K)
{
    // Every import needs writing, a current payment and the person in HR. The payment is read in
    // full.
    SprawdzLubPrzerwij(AktualnieZapis && MP->Place->Aktywny() && !MP->Place->Pusty(), QString());
    R = MP->RplacyExKomplet();
    K = TrekordKadr();
    MK->RSkadryStandard(R.Godnosc, K);
    SprawdzLubPrzerwij(K.ZNALEZIONO, QStringLiteral("XNie znaleziono osoby w kadrach"));
}

void TLISforma::ImportStawki()
{
    TrekordPlac R;
    TrekordKadr K;
    ImportPrzygotuj(R, K);
    // The rate is always copied. The pay type is copied only when HR's code maps to a known type.
    R.WarPlacyStaw = K.WynagrStawka;
    // The pay type is stored only by a write that may change it.
    const TtypPlacy typ = TypPlacyZeZnaku(K.TypWynagrodz);
    if (typ != tp_Nieznana)
        R.TypPlacy = typ;
    MP->RnotujSpecjal(R);
}

void TLISforma::ImportCzasu(bool dni)
{
    TrekordPlac R;
    TrekordKadr K;
    ImportPrzygotuj(R, K);
    // Without time records for the list's year, nothing is imported.
    if (!MCP->DaneCPosobyOk(RokListy, R.Godnosc))
        return;
    TharmonCP H = MCP->WydajDaneCPosoby(RokListy, R.Godnosc, false);
    // The days before employment and after leaving are zeroed with the HR dates. Then the list's
    // month fills either days or hours.
    H.ZerujBezrobocie(K.Zatrudniony, K.Zwolniony);
    R.WstawDGplacoweHarmon(dni, !dni, MscListy, H);
    MP->RnotujOpisowe(R);
}

void TLISforma::ImportUlgi26()
{
    TrekordPlac R;
    TrekordKadr K;
    ImportPrzygotuj(R, K);
    R.ToUlgaXX = K.JestUlgaXXlat;
    MP->RnotujOpisowe(R);
}

void TLISforma::ImportUlgiInnej()
{
    TrekordPlac R;
    TrekordKadr K;
    ImportPrzygotuj(R, K);
    // HR codes outside 1 to 3 become 0.
    R.RodzUlgiIn = K.RodzajUlgInne >= 1 && K.RodzajUlgInne <= 3 ? K.RodzajUlgInne : 0;
    MP->RnotujOpisowe(R);
}

void TLISforma::ImportPPK()
{
    SprawdzLubPrzerwij(AktualnieZapis && MP->Place->Aktywny() && !MP->Place->Pusty(), QString());
    TrekordKadr K;
    // Unlike the other imports, this one writes the fields directly after switching editing on.
    MK->RSkadryStandard(MP->PlaceWydajGodn(), K);
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    const auto pisz = [this](const char* pole, const QString& t) { MP->PoleP(L(pole))->UstawTekst(t); };
    // A person not in HR, or not in PPK, gets only RodzPPK set to "0".
    if (!K.ZNALEZIONO || !K.NalezyDoPPK()) {
        pisz("RodzPPK", QStringLiteral("0"));
        return;
    }
    pisz("RodzPPK", QStringLiteral("1"));
    pisz("Xccc", QStringLiteral("0"));
    // The payment goes back to percent-based PPK, and HR's four percents are written.
    pisz("InnePolaUb", QStringLiteral("0"));
    MP->PoleP(QStringLiteral("ProcPPKzak"))->UstawLiczbe(K.ProcentPPKzak);
    MP->PoleP(QStringLiteral("ProcPPKoso"))->UstawLiczbe(K.ProcentPPKoso);
    MP->PoleP(QStringLiteral("Fnnn"))->UstawLiczbe(K.ProcPPKdodZak);
    MP->PoleP(QStringLiteral("Fppp"))->UstawLiczbe(K.ProcPPKdodOso);
}

void TLISforma::PPKkwotowo()
{
    // The payment must be writable, the firm must take part in PPK, and the payment must be marked
    // as taking part.
    SprawdzLubPrzerwij(AktualnieZapis && MP->Place->Aktywny() && !MP->Place->Pusty(), QString());
    SprawdzLubPrzerwij(Firma().Wartosci().JestPPK, QStringLiteral("XFirma nie bierze udziału w PPK"));
    SprawdzLubPrzerwij(MP->PoleP(QStringLiteral("RodzPPK"))->Tekst() == QLatin1String("1"),
                       QStringLiteral("!Zaznacz pole:  \"Uczestniczy w PPK\"|i przenieś kursor myszy w inne pole"));
    double podstawa = 0;
    // Nothing happens when the prompt is cancelled or returns a base of 0 or less.
    if (!PodajPodstawePPK || !PodajPodstawePPK(podstawa) || podstawa <= 0)
        return;
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    MP->PoleP(QStringLiteral("InnePolaUb"))->UstawTekst(QStringLiteral("1"));
    // Each amount field gets its percent of the entered base. InnePolaUb set to "1" makes these
    // amounts the ones used.
    for (const auto& [kwota, procent] : {std::pair{"WartPPKzak", "ProcPPKzak"}, std::pair{"WartPPKoso", "ProcPPKoso"},
                                         std::pair{"Fooo", "Fnnn"}, std::pair{"Fqqq", "Fppp"}}) {
        const double p = MP->PoleP(L(procent))->Liczba();
        // Through the framework's rounding: 1 003,00 at 1,5 % is 15,05.
        MP->PoleP(L(kwota))->UstawLiczbe(static_cast<double>(ZaokraglijProcent(2, p, podstawa)));
    }
}

// ------------------------------------------------------------------ format of the payment

void TLISforma::PrzyciskFormatu()
{
    if (!AktualnieZapis)
        return;
    const QString linie = QStringLiteral("T  Testuj formaty wypłat całej listy\n"
                                         "2  Wpisz format  \"2\"  (format od 07.2022)\n"
                                         "1  Wpisz format  \"1\"  (format od 01.2022)\n"
                                         "0  Wpisz format  \"0\"  (format do 12.2021)");
    // The pick list starts at "T", the test.
    QString opis, kod = QStringLiteral("T");
    if (!WybierzKontekst(this, linie, 1, 0, 4, 10, Strony->Przycisk(QStringLiteral("BtnFormat")), opis, kod))
        return;
    kod = kod.trimmed();
    if (kod.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) {
        TestujFormaty();
        return;
    }
    // The code is clamped to 0..2. Lower formats are refused.
    const int n = std::clamp(StrNaInt(kod, 0), 0, 2);
    if (n < FormatWypDrugi) {
        Komunikat(QStringLiteral("XNie można już ustawić przestarzałego formatu  \"%1\"|").arg(n));
        return;
    }
    // Yes writes every payment, No writes only this one, and Cancel ends.
    const int odp =
        PytanieTakNieAnuluj(QStringLiteral("Czy wpisać format \"%1\" do wszystkich wypłat listy ?||Wybierz  \"NIE\"  "
                                           "aby wpisać tylko do tej wypłaty.")
                                .arg(n),
                            1);
    // 1 every payment, 2 only this one, 3 cancel
    if (odp != 1 && odp != 2)
        return;
    SprawdzLubPrzerwij(n == FormatWypDrugi,
                       QStringLiteral("XAby ustawić format  \"%1\"  należy:  na planszy|\"Opcje i parametry ogólne - "
                                      "Edycja listy\",    |wybrać ten format do opracowania list płac.   ")
                           .arg(n));
    if (odp == 2) {
        UstawFormatWyplaty();
        return;
    }
    // Pending edits are saved, or the step ends, before the pass over the list.
    ZapiszZmianyLubPrzerwij();
    int ile = 0;
    ZbiorDanych* ds = MP->Place;
    const QByteArray byl = ds->Zakladka();
    ds->WylaczKontrolki();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor and the controls even when a payment throws during the pass.
    struct Koniec {
        ZbiorDanych* z;
        ~Koniec()
        {
            QApplication::restoreOverrideCursor();
            z->WlaczKontrolki();
        }
    };
    {
        Koniec koniec{ds};
        // Each payment is saved right after its format is set. The count includes only the
        // payments that were changed.
        for (ds->Pierwszy(); !ds->Eof() && !ds->Pusty(); ds->Nastepny()) {
            if (UstawFormatWyplaty())
                ++ile;
            ZapiszZmiany();
        }
        // Returns to the payment that was current, if it still exists.
        if (!byl.isEmpty() && ds->ZakladkaIstnieje(byl))
            ds->IdzDoZakladki(byl);
    }
    OdswiezWidok();
    Komunikat(QStringLiteral("Liczba wypłat, którym wpisano format = %1").arg(ile));
}

bool TLISforma::UstawFormatWyplaty()
{
    TrekordPlac R = MP->RplacyExKomplet();
    // A payment already in format 2 is not changed and gives false.
    if (!R.ZNALEZIONO || R.NformatWyp == FormatWypDrugi)
        return false;
    // The record is recalculated by format 2 rules before anything is written.
    R.WYLICZ_REKORD(UstawFmwDRUGI, Firma().Parametry(), Firma().Wartosci().JestPPK);
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    // The format first, so the recalculation after the write sees the new one.
    MP->BlokujAutoLicz();
    try {
        MP->PlacePiszFormat(FormatWypDrugi);
    } catch (...) {
        MP->OdblokujAutoLicz();
        throw;
    }
    MP->OdblokujAutoLicz();
    // The recalculated record is written last, over the new format.
    MP->RnotujKomplet(R);
    return true;
}

void TLISforma::TestujFormaty()
{
    ZbiorDanych* ds = MP->Place;
    std::set<int> formaty;
    const QByteArray byl = ds->Zakladka();
    // The whole window is disabled during the pass. Koniec re-enables it even on an exception.
    setEnabled(false);
    ds->WylaczKontrolki();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        struct Koniec {
            TLISforma* f;
            ZbiorDanych* z;
            ~Koniec()
            {
                QApplication::restoreOverrideCursor();
                z->WlaczKontrolki();
                f->setEnabled(true);
            }
        } koniec{this, ds};
        // Collects the distinct formats of all payments, then returns to the bookmark.
        for (ds->Pierwszy(); !ds->Eof() && !ds->Pusty(); ds->Nastepny())
            formaty.insert(MP->PlaceDajFormat());
        if (!byl.isEmpty() && ds->ZakladkaIstnieje(byl))
            ds->IdzDoZakladki(byl);
    }
    OdswiezWidok();
    QString kody;
    for (int f : formaty)
        kody += QStringLiteral("\"%1\"  ").arg(f);
    // Several formats, or one format that is outdated for the list's period, give a warning. An
    // empty list gives no message.
    if (formaty.size() > 1) {
        Komunikat(QStringLiteral("!LISTA ZAWIERA MIESZANE FORMATY:|KONIECZNIE ZLIKWIDUJ TĘ USTERKĘ !||Znalezione "
                                 "formaty:  ") +
                  kody +
                  QStringLiteral("||Użycie filtra na polu: \"Format wypłaty\"|zlokalizuje wypłaty z tymi  formatami."));
    } else if (formaty.size() == 1) {
        if (FormatWypNieaktualny(*formaty.begin(), RokMscListy))
            Komunikat(QStringLiteral("!Wszystkie wypłaty listy mają format|taki sam jak format tej wypłaty.   ||TEN "
                                     "STARY FORMAT NIE POWINIEN BYĆ   |STOSOWANY DO LISTY ZA TEN MIESIĄC. ||KONIECZNIE "
                                     "ZLIKWIDUJ TĘ USTERKĘ !"));
        else
            Komunikat(QStringLiteral("Wszystkie wypłaty listy mają format|taki sam jak format tej wypłaty."));
    }
}

// ------------------------------------------------------------------ the grids

void TLISforma::SiatkaGora()
{
    const int s = SiatkaZfokusem();
    if (s == 1)
        SKserwis.RuchDogory();
    else if (s == 2)
        ABserwis.RuchDogory();
}

void TLISforma::SiatkaDol()
{
    const int s = SiatkaZfokusem();
    if (s == 1)
        SKserwis.RuchDoDolu();
    else if (s == 2)
        ABserwis.RuchDoDolu();
}

void TLISforma::SiatkaPakuj()
{
    const int s = SiatkaZfokusem();
    if (s == 1)
        SKserwis.UpakujGrid();
    else if (s == 2)
        ABserwis.UpakujGrid();
}

void TLISforma::SiatkaUsun()
{
    const int s = SiatkaZfokusem();
    // Removing asks for confirmation. It does nothing without a focused grid.
    if (s == 0 || !PotwierdzOK(QStringLiteral("Czy usunąć wskazaną pozycję ?")))
        return;
    if (s == 1)
        SKserwis.UsunRekord();
    else
        ABserwis.UsunRekord();
}

void TLISforma::SiatkaDodaj()
{
    const int s = SiatkaZfokusem();
    if (s == 0)
        return;
    int N = 0;
    // N receives the free row. A full grid stops here with a message.
    const bool miejsce = s == 1 ? SKserwis.MoznaDodac(N) : ABserwis.MoznaDodac(N);
    SprawdzLubPrzerwij(miejsce, QStringLiteral("Brak miejsca na nową pozycję !"));
    if (s == 1) {
        TskladnikPlacy SP;
        // A component is picked from the firm's list first. The hooked editor then gets it
        // together with the free row.
        if (!WybierzSkladnikListy(this, SP, Firma().Skladniki()))
            return;
        WymagajProgramu(static_cast<bool>(HakEdytoraSkladnika), QStringLiteral("edytor składnika"));
        HakEdytoraSkladnika(*this, N, SP);
    } else {
        TdefiAbsSwiadcz D;
        WymagajProgramu(static_cast<bool>(HakEdytoraSwiadczenia), QStringLiteral("edytor świadczenia"));
        // A benefit is saved at row N only when the editor confirms it.
        if (HakEdytoraSwiadczenia(*this, D))
            ABserwis.ZapiszPoprawki(N, D);
    }
}

void TLISforma::SiatkaPopraw()
{
    const int s = SiatkaZfokusem();
    int N = 0;
    if (s == 1) {
        TskladnikPlacy SP;
        // Nothing is edited when the selected row cannot be edited. N and the item then come from
        // the grid service.
        if (!SKserwis.MoznaPoprawic(N, SP))
            return;
        WymagajProgramu(static_cast<bool>(HakEdytoraSkladnika), QStringLiteral("edytor składnika"));
        HakEdytoraSkladnika(*this, N, SP);
    } else if (s == 2) {
        TdefiAbsSwiadcz D;
        if (!ABserwis.MoznaPoprawic(N, D))
            return;
        WymagajProgramu(static_cast<bool>(HakEdytoraSwiadczenia), QStringLiteral("edytor świadczenia"));
        if (HakEdytoraSwiadczenia(*this, D))
            ABserwis.ZapiszPoprawki(N, D);
    }
}

void TLISforma::SiatkaInfo()
{
    if (SiatkaZfokusem() != 1)
        return;
    TjustGrid* g = Strony->SKgrid;
    const int r = SKserwis.Pozycja();
    // Row 0 has no component symbol. The symbol is read from the first column of the selected row.
    const QString symbol = r > 0 ? g->Cells(0, r).trimmed() : QString();
    SprawdzLubPrzerwij(!symbol.isEmpty(), QStringLiteral("Wiersz siatki nie zawiera składnika"));
    int nr = -1;
    // A symbol not among the firm's components ends the step without a message.
    if (!TopisSkladnika::ExtSymbZnany(Firma().Skladniki(), symbol, nr))
        return;
    int k1 = 0, k2 = 0;
    QMargins odstepy;
    QString tytul, komorki;
    Firma().Skladniki().Opisy[static_cast<size_t>(nr)].TekstOpisu(Firma().Skladniki(), k1, k2, odstepy, tytul, komorki, 1);
    const QRect rc = g->visualRect(g->model()->index(g->currentRow(), std::max(g->currentColumn(), 0)));
    const QPoint p = g->viewport()->mapTo(this, rc.topLeft());
    // The description appears just under the current cell, 20 scaled pixels below its top.
    PokazPlakatTabela(this, p.x(), p.y() + SkalujWartosc(20, this), KolorTextTytul(), KolorTextInfo0(), tytul, komorki,
                      QString(), odstepy, {k1, k2});
}

void TLISforma::SiatkaPomoc()
{
    if (SiatkaZfokusem() == 0)
        return;
    const QPoint p = exStronice->mapTo(this, QPoint(0, 0));
    PokazPlakatWpunkcie(this, p.x() + SkalujWartosc(150, this), p.y() + SkalujWartosc(150, this),
                        TekstPomocyTabelki(), SkalujWartosc(360, this));
}

void TLISforma::changeEvent(QEvent* e)
{
    T_matkaPlansz::changeEvent(e);
    // Every time the window becomes active, the labour fund is checked again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && MP)
        Strzez([this] { MP->SprawdzFunduszPracy(); });
}

bool TLISforma::eventFilter(QObject* o, QEvent* e)
{
    if (Strony && (o == Strony->SKgrid || o == Strony->ABgrid) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        std::function<void()> f;
        // Space or Insert adds, Ctrl+Delete removes, and Enter edits.
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert)
            f = [this] { SiatkaDodaj(); };
        else if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            f = [this] { SiatkaUsun(); };
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            f = [this] { SiatkaPopraw(); };
        if (f) {
            WykonajWStrazy([this, f] {
                if (AktualnieZapis)
                    f();
            });
            // These keys are consumed even when writing is off. Then they do nothing.
            return true;
        }
    }
    return T_matkaPlansz::eventFilter(o, e);
}
