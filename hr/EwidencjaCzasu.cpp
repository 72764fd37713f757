#include "hr/EwidencjaCzasu.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kalendarze.h"
#include "domain/KalendarzCP.h"
#include "domain/OpcjeRaportow.h"
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/RaportyCzasu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int TematEwidencji = 4640;
constexpr int TematKartoteki = 4645;
constexpr int kKolumn = 35;  // titles, 31 days, three totals
constexpr int kGodz = 32, kDni = 33, kKal = 34;

struct Tpamiec {
    int rok = 0, msc = 0, msc2 = 0;
    QString tytul;
    int zakres = 0;
    bool naEkran = true;
    bool komentuj = false;
};
Tpamiec& Pamiec(TrodzajKarty r)
{
    static Tpamiec miesieczna{0, 0, 0, QStringLiteral("Ewidencja czasu pracy za miesiąc: ")};
    static Tpamiec roczna{0, 0, 0, QStringLiteral("Kartoteka czasu pracy za miesiące: ")};
    return r == TrodzajKarty::Roczna ? roczna : miesieczna;
}

// The open card window of each kind.
QPointer<TKadCPewiden>& Otwarta(TrodzajKarty r)
{
    static QPointer<TKadCPewiden> okna[2];
    return okna[r == TrodzajKarty::Roczna ? 1 : 0];
}

const char* const kMiesiaceKarty[] = {"|Miesiące ", "1|Stycz", "2|Luty",   "3|Marz",    "4|Kwiec",
                                      "5|Maj",      "6|Czerw", "7|Lipiec", "8|Sierp",   "9|Wrzes",
                                      "10|Paźdz",   "11|Listop", "12|Grudz", "|SUMA"};
constexpr int kKolumnRoku = 14;
constexpr int kSuma = 13;

// A row of the card below the day types: its title, where its values come
// from (a schedule test, or the register kinds) and whether it counts calendar days.
struct TwierszKarty {
    const char* tytul;
    int harmonogram; // PracaKazda..PracaDzienWolny, 0 for the register
    TzbiorPas rodzaje;
    bool kal;
};
const TwierszKarty kWiersze[] = {
    {"Harmonogram pracy", PracaKazda, {}, false},
    {"Praca w niedz.i święta", PracaNiedzSwieto, {}, false},
    {"Praca w dod. dni wolne", PracaDzienWolny, {}, false},
    {"Praca w porze nocnej", 0, {pa_PracaNocna}, false},
    {"Praca zabr.młodocian", 0, {pa_PracaZabrMlodoc}, false},
    {"Godz. nadliczb. 50%", 0, {pa_GodzNadliczb50}, false},
    {"Godz. nadliczb. 100%", 0, {pa_GodzNadliczb100}, false},
    {"Wolne za nadgodziny", 0, {pa_WolneZaNadgodz}, false},
    {"Dyżury", 0, {pa_DyzurBezPracy}, false},
    {"Wolne za dyżury", 0, {pa_WolneZaDyzury}, false},
    {"Praca zdalna |okazjonalna", 0, {pa_PracaZdalnaOkaz}, false},
    {"Delegacja", 0, {pa_Delegacja}, true},
    {"Urlop wypoczynkowy", 0, {pa_UrWypoczynkowy, pa_UrWypoczGodzin}, false},
    {"Urlop opiekuńczy |art 188 KP", 0, {pa_UrOpiekun188}, true},
    {"Zwolnienie z powodu |siły wyższej", 0, {pa_ZwoSilaWyzsza}, true},
    {"Urlop okolicznościowy", 0, {pa_UrOkolicznosc}, true},
    {"Inne nieobec.uspraw.", 0, {pa_InneUsprawied}, true},
    {"Urlop bezpłatny", 0, {pa_UrBezplatny11}, true},
    {"Nieob.uspr.bez wynagr.", 0, {pa_UsprawiedliwBez}, true},
    {"Nieobec. nieuspraw.", 0, {pa_Nieusprawiedliw}, true},
    {"Urlop wychowawczy", 0, {pa_UrWychowawczy11, pa_UrWychowawczy22}, true},
    {"Urlop opiekuńczy |art 173 KP", 0, {pa_UrOpiekunczy173}, true},
    {"Zasiłek opiekuńczy |art 189 KP", 0, {pa_UrOpiekunczyZus}, true},
    {"Urlop macierzyński", 0, {pa_UrMacierzynski}, true},
    {"Niezdolność chorobowa", 0, {pa_DniNiezdChorobo}, true},
    {"Niezdolność po wypadku", 0, {pa_DniNiezdWypadko}, true},
    {"Razem dni niezdolności", 0, {pa_DniNiezdChorobo, pa_DniNiezdWypadko}, true},
};
constexpr int kPierwszyWiersz = 3;
constexpr int kWierszy = kPierwszyWiersz + static_cast<int>(std::size(kWiersze));

// The grid's colour codes of a day kind: font and background.
QChar KodPismaDnia(TpwDnia pw)
{
    switch (pw) {
    case pw_RoboWolny:
    case pw_RoboSwiet: return u'A';
    case pw_Wolny: return u'E';
    case pw_WolnPraca:
    case pw_WolnOdpra:
    case pw_NiedPraca:
    case pw_SwiePraca: return u'C';
    case pw_Niedziela:
    case pw_Swieto: return u'9';
    default: return u'0';
    }
}
QChar KodTlaDnia(TpwDnia pw)
{
    switch (pw) {
    case pw_Wolny:
    case pw_WolnPraca:
    case pw_WolnOdpra: return u'G';
    case pw_Niedziela:
    case pw_NiedPraca: return u'H';
    case pw_Swieto:
    case pw_SwiePraca: return u'I';
    default: return u'F';
    }
}

// The explanations: title and text of each row (an empty title and text: a separator).
std::vector<std::pair<QString, QString>> Objasnienia(TrodzajKarty rodzaj)
{
    std::vector<std::pair<QString, QString>> w;
    if (rodzaj == TrodzajKarty::Roczna)
        w = {{QStringLiteral("KOLUMNY  1..12"),
              QStringLiteral("trzy wartości jedna pod drugą: u góry czas, niżej dni (dla urlopu wypoczynkowego "
                             "przeliczone z godzin), na dole dni kalendarzowe; nie każda wartość występuje.")},
             {QStringLiteral("KOLUMNA  \"SUMA\""), QStringLiteral("te same wartości zsumowane za okres wiersza.")},
             {},
             {QStringLiteral("WIERSZ 1 - NAGŁÓWEK  z numerami i skrótami nazw miesięcy"), QString()},
             {},
             {QStringLiteral("KOLEJNE 3 WIERSZE"),
              QStringLiteral("opis harmonogramu ( planu ) pracy z uwzględnieniem pracy w niedziele i święta oraz "
                             "pracy w dodatkowe dni wolne; nic nie jest wpisywane za miesiące, w których osoba nie "
                             "była zatrudniona.")}};
    else
        w = {
        {QStringLiteral("KOLUMNY  1..31"),
         QStringLiteral("czas w poszczególnych dniach miesiąca: na ekranie godziny i minuty rozdzielone dwukropkiem, "
                        "na wydruku w dwóch liniach; same godziny, gdy nie ma minut. \"X\" oznacza dzień bez czasu "
                        "pracy (np. niedzielę) objęty zaznaczonym okresem.")},
        {QStringLiteral("KOLUMNA  \"godz\""),
         QStringLiteral("suma godzin i minut wykonywania pracy lub niewykonywania pracy w dni \"pracujące\" w danym "
                        "wierszu")},
        {QStringLiteral("KOLUMNA     \"dni\""),
         QStringLiteral("suma dni wykonywania pracy lub niewykonywania pracy w dni \"pracujące\" zaznaczone w danym "
                        "wierszu. W przypadku urlopu wypoczynkowego jest to wynik z przeliczenia godzin na dni - patrz "
                        "komentarz \"urlop wypoczynkowy\"")},
        {QStringLiteral("KOLUMNA    \"kal.\""),
         QStringLiteral("liczba dni kalendarzowych zaznaczonych w danym wierszu. Występuje w wierszach, w których jest "
                        "przydatna  np. dla absencji zasiłkowych")},
        {},
        {QStringLiteral("WIERSZE 1..3 - NAGŁÓWEK"),
         QStringLiteral("numery dni miesiąca, nazwy dni tygodnia, oraz \"typy dni\" z planu pracy osoby.")},
        {QStringLiteral("Oznaczenia typu dnia:"),
         QStringLiteral("( nie jest wypisywane jeśli osoba nie była zatrudniona w danym dniu )")},
    };
    if (rodzaj == TrodzajKarty::Miesieczna) {
        for (int pw = pw_Roboczy; pw < LiczbaRodzajowDnia; ++pw)
            w.emplace_back(SymbolDnia(static_cast<TpwDnia>(pw)), OpisDnia(static_cast<TpwDnia>(pw)));
        w.emplace_back();
        w.emplace_back(QStringLiteral("KOLEJNE 3 WIERSZE"),
                       QStringLiteral("opis harmonogramu ( planu ) pracy z uwzględnieniem pracy w niedziele i "
                                      "święta oraz pracy w dodatkowe dni wolne wynikające z 40 godzinnego tygodnia "
                                      "pracy"));
    }
    const bool roczna = rodzaj == TrodzajKarty::Roczna;
    const std::pair<QString, QString> reszta[] = {
        {},
        {QStringLiteral("NASTĘPNA GRUPA WIERSZY"), QStringLiteral("opisuje zdarzenia dotyczące czasu pracy")},
        {QStringLiteral("Praca zabr.młodocian"),
         QStringLiteral("prace zabronione młodocianym, wykonywane tylko w celu przyuczenia do zawodu")},
        {QStringLiteral("Godz. nadliczb. 50%|Godz. nadliczb. 100%"),
         QStringLiteral("godzin nadliczbowych nie planuje się w harmonogramie. Powstają po przekroczeniu dobowej "
                        "normy czasu pracy lub przeciętnej tygodniowej normy w okresie rozliczeniowym. Dodatek 100% "
                        "przysługuje za pracę w nocy, w niedziele i święta niebędące dla pracownika dniami pracy, w "
                        "dniu wolnym udzielonym za pracę w niedzielę lub święto oraz za przekroczenie normy "
                        "tygodniowej; w pozostałych przypadkach dodatek 50%.")},
        {QStringLiteral("Dyżury"),
         QStringLiteral("dyżur to pozostawanie w gotowości do pracy, a nie praca, dlatego nie planuje się go w "
                        "harmonogramie. Praca wykonana podczas dyżuru jest czasem pracy. Za czas dyżuru przysługuje "
                        "czas wolny w tym samym wymiarze albo wynagrodzenie.")},
        {QStringLiteral("Praca zdalna"),
         QStringLiteral("ale tylko ta definiowana w KP jako \"okazjonalna\" (do 24 dni w roku).")},
        {},
        {QStringLiteral("NASTĘPNA GRUPA WIERSZY"), QStringLiteral("opisuje delegacje, zwolnienia i urlopy.")},
        {QStringLiteral("Urlop opiekuńczy art. 188 KP"),
         QStringLiteral("2 dni w roku zwolnienia od pracy przeznaczone na opiekę nad dzieckiem do lat 14")},
        {QStringLiteral("Urlop opiekuńczy art. 173 KP"),
         QStringLiteral("5 dni w roku zwolnienia od pracy na udzielenie opieki lub wsparcia osobie (członek rodziny "
                        "lub mieszka w tym samym gospodarstwie), która tego wymaga z poważnych względów "
                        "medycznych.")},
        {QStringLiteral("Zwolnienie z powodu działania siły wyższej"),
         QStringLiteral("2 dni w roku (lub 16 godzin). W pilnych sprawach (rodzinnych), jeżeli jest niezbędna "
                        "natychmiastowa obecność pracownika")},
        {QStringLiteral("Urlop okolicznościowy"),
         QStringLiteral("2 dni lub 1 dzień zwolnienia od pracy z powodu zdarzeń rodzinnych wymienionych w "
                        "przepisach (ślub, narodziny dziecka, zgon w rodzinie) oraz zwolnienia z innych przyczyn, "
                        "np. wezwania przez organ władzy.")},
        {QStringLiteral("Inne nieobec.uspraw."),
         QStringLiteral("Inne nieobecności usprawiedliwione z zachowaniem prawa do wynagrodzenia")},
        {QStringLiteral("urlop wypoczynkowy"),
         (roczna ? QStringLiteral("udzielany w dniach, ale liczony w godzinach, tylko w dni pracy osoby. Dni w "
                                  "kolumnach miesięcy i sumy (druga wartość od góry) to czas podzielony przez dobową "
                                  "normę czasu pracy osoby (pole kadrowe; zwykle 8 godzin, 7 godzin 35 minut w "
                                  "ochronie zdrowia, 7 godzin dla osób o znacznym lub umiarkowanym stopniu "
                                  "niepełnosprawności; 8 godzin, gdy pole jest puste lub niepoprawne), pokazany jako "
                                  "dni, \"+\" i pozostałe godziny.")
                 : QStringLiteral("udzielany w dniach, ale liczony w godzinach, tylko w dni pracy osoby. Suma \"dni\" "
                                  "to suma \"godz\" podzielona przez dobową normę czasu pracy osoby (pole kadrowe; "
                                  "zwykle 8 godzin, 7 godzin 35 minut w ochronie zdrowia, 7 godzin dla osób o znacznym "
                                  "lub umiarkowanym stopniu niepełnosprawności; 8 godzin, gdy pole jest puste lub "
                                  "niepoprawne), pokazana jako dni i pozostałe godziny: na ekranie po dwukropku, na "
                                  "wydruku w drugiej linii."))},
        {},
        {QStringLiteral("POZOSTAŁE WIERSZE TABELI"),
         QStringLiteral("opisują przerwy w opłacaniu składek ZUS oraz okresy zasiłkowe raportowane do ZUS")},
        {QStringLiteral("Nieob.uspr.bez wynagr."),
         QStringLiteral("okres nieobecności usprawiedliwionej bez prawa do wynagrodzenia (kod ZUS 151).")},
        {QStringLiteral("Nieobec. nieuspraw."), QStringLiteral("okres nieobecności nieusprawiedliwionej (kod ZUS 152)")},
        {QStringLiteral("Zasiłek opiekuńczy"),
         QStringLiteral("przy sprawowaniu opieki nad zdrowym dzieckiem do lat 8 lub przy chorobie dziecka i członka "
                        "rodziny (patrz przepisy). Okres wypłaty wynosi do 60 lub 14 dni (patrz przepisy)")},
        {QStringLiteral("Niezdolność chorobowa"), QStringLiteral("Dni niezdolności do pracy na skutek choroby.")},
        {QStringLiteral("Niezdolność po wypadku"), QStringLiteral("Dni niezdolności do pracy na skutek wypadku.")},
        {QStringLiteral("Razem dni niezdolności"), QStringLiteral("Sumaryczna liczba dni niezdolności do pracy")},
        {QStringLiteral("UWAGA !"),
         roczna ? QStringLiteral("Kartoteka oferuje sumy w ramach poszczególnych typów zdarzeń czasowych. Sumy "
                                 "obejmujące kilka rodzajów zdarzeń daje konfigurowalny raport \"Podsumowanie czasu "
                                 "pracy\" z menu \"Dokument\" planszy kadrowej.")
                : QStringLiteral("Ewidencja zawiera sumy w ramach poszczególnych rodzajów zdarzeń i dokumentuje czas pracy. "
                        "Sumy obejmujące kilka rodzajów zdarzeń daje konfigurowalny raport \"Podsumowanie czasu "
                        "pracy\" z menu \"Dokument\" planszy kadrowej.")},
    };
    w.insert(w.end(), std::begin(reszta), std::end(reszta));
    return w;
}

} // namespace

// ------------------------------------------------------------ the options

TKadCPewidenPar::TKadCPewidenPar(QWidget* wlasciciel, TopcjeRaportow& opcjeFirmy, TrodzajKarty rodzaj)
    : QDialog(wlasciciel), Frodzaj(rodzaj), Fopcje(opcjeFirmy)
{
    const bool roczna = rodzaj == TrodzajKarty::Roczna;
    setObjectName(roczna ? QStringLiteral("TKadCPkartaPar") : QStringLiteral("TKadCPewidenPar"));
    setWindowTitle(roczna ? QStringLiteral("Kartoteka czasu pracy  - format")
                          : QStringLiteral("Miesięczna ewidencja czasu pracy - opcje"));
    const Tpamiec& pam = Pamiec(rodzaj);
    auto* u = new QVBoxLayout(this);
    u->addWidget(new QLabel(roczna ? QStringLiteral("Tytuł kartoteki czasu pracy  --  bez nazwiska  i  dat")
                                   : QStringLiteral("Tytuł karty ewidencji czasu pracy  --  bez nazwiska  i  daty"),
                            this));
    EdyTytul = new QLineEdit(pam.tytul, this);
    u->addWidget(EdyTytul);
    u->addWidget(new QLabel(roczna ? QStringLiteral("( nazwisko  i  daty   będą  dopisane automatycznie )")
                                   : QStringLiteral("(  nazwisko  oraz  data   będą  dopisane automatycznie  )"),
                            this));
    auto* okres = new QHBoxLayout;
    okres->addWidget(new QLabel(QStringLiteral("Ewidencja   za miesiąc"), this));
    PanOkres = new QLabel(this);
    PanOkres->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* btnOkres = new QToolButton(this);
    btnOkres->setText(QStringLiteral("..."));
    btnOkres->setToolTip(QStringLiteral(" Zmiana daty listy "));
    okres->addWidget(PanOkres, 1);
    okres->addWidget(btnOkres);
    if (roczna) {
        // The yearly card covers a range of months instead of one.
        for (int i = 0; i < okres->count(); ++i)
            if (QWidget* w = okres->itemAt(i)->widget())
                w->hide();
        Okres = new TokresMiesiecy(QStringLiteral(" Obejmuje miesiące "), this, {});
        u->addWidget(Okres);
    }
    u->addLayout(okres);
    auto* zakres = new QGroupBox(QStringLiteral("Zakres druku "), this);
    auto* uz = new QVBoxLayout(zakres);
    const char* zakresy[] = {"Aktualna osoba", "Komplet osób", "Od aktualnej osoby do końca"};
    for (int i = 0; i < 3; ++i) {
        RadioZakres[i] = new QRadioButton(QString::fromUtf8(zakresy[i]), zakres);
        uz->addWidget(RadioZakres[i]);
    }
    u->addWidget(zakres);
    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    auto* uo = new QVBoxLayout(opcje);
    cbKomentuj = new QCheckBox(QStringLiteral("Drukuj także objaśnienie do ewidencji"), opcje);
    cbZatrudnieni = new QCheckBox(QStringLiteral("Uwzględniaj tylko pracowników płatnika"), opcje);
    cbDatyZatrZwol = new QCheckBox(QStringLiteral("Uwzględniaj daty zatrudnienia i zwolnienia"), opcje);
    for (QCheckBox* c : {cbKomentuj, cbZatrudnieni, cbDatyZatrZwol})
        uo->addWidget(c);
    cbKomentuj->setChecked(pam.komentuj);
    cbZatrudnieni->setChecked(Fopcje.TylkoPracownicyPlatnika);
    cbDatyZatrZwol->setChecked(Fopcje.UwzgledniajDatyZatr);
    u->addWidget(opcje);
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(
        u, this, [this](bool naEkran) { Zamknij(naEkran); }, "WD+Z", {PrzyciskDrukarki(this)});
    BtnEkran = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnul = przyciski.zamknij;

    // The screen shows one card: "Wyświetl" only for the current person.
    PolaczStrzezone(RadioZakres[0], &QRadioButton::toggled, this, [this](bool tak) { BtnEkran->setEnabled(tak); });
    RadioZakres[std::clamp(pam.zakres, 0, 2)]->setChecked(true);
    BtnEkran->setEnabled(RadioZakres[0]->isChecked());
    PolaczStrzezone(btnOkres, &QToolButton::clicked, this, [this] {
        int rokMin = 0, rokMax = 0;
        ZakresLatKalendarza(rokMin, rokMax);
        int rok = Frok, msc = Fmsc;
        if (WybierzMiesiac(this, PanOkres, msc, rokMax, rokMin, rok))
            UstawMiesiac(rok, msc);
    });
    UstawTematPomocy(this, roczna ? TematKartoteki : TematEwidencji);
    if (roczna)
        UstawMiesiace(pam.rok, pam.msc, pam.msc2);
    else
        UstawMiesiac(pam.rok, pam.msc);
}

void TKadCPewidenPar::UstawMiesiace(int rok, int msc1, int msc2)
{
    if (Okres)
        Okres->Ustaw(rok, msc1, msc2);
}

void TKadCPewidenPar::UstawMiesiac(int rok, int msc)
{
    NormujMiesiacRaportu(rok, msc);
    Frok = rok;
    Fmsc = msc;
    PanOkres->setText(NazwyMiesiecy.value(msc - 1) + QStringLiteral("  ") + QString::number(rok));
}

void TKadCPewidenPar::Zamknij(bool naEkran)
{
    Tpamiec& pam = Pamiec(Frodzaj);
    pam.rok = Okres ? Okres->Rok : Frok;
    pam.msc = Okres ? Okres->Msc1 : Fmsc;
    pam.msc2 = Okres ? Okres->Msc2 : Fmsc;
    pam.tytul = EdyTytul->text();
    pam.naEkran = naEkran;
    pam.komentuj = cbKomentuj->isChecked();
    for (int i = 0; i < 3; ++i)
        if (RadioZakres[i]->isChecked())
            pam.zakres = i;
    Fopcje.TylkoPracownicyPlatnika = cbZatrudnieni->isChecked();
    Fopcje.UwzgledniajDatyZatr = cbDatyZatrZwol->isChecked();
    accept();
}

namespace {

bool SprawdzPlansze(QWidget* plansza, TrodzajKarty r)
{
    if (!Otwarta(r))
        return true;
    KomunikatOkna(plansza, r == TrodzajKarty::Roczna
                               ? QStringLiteral("Ekran zawiera już planszę kartoteki czasu pracy.|Musisz zamknąć "
                                                "planszę aby wyświetlić ją ponownie.")
                               : QStringLiteral("Ekran zawiera już planszę ewidencji czasu pracy.|Musisz zamknąć "
                                                "planszę aby wyświetlić ją ponownie."));
    return false;
}

bool Opcje(TrodzajKarty r, TopcjeRaportow& opcje)
{
    // No owner: the options belong to the card, whatever the board's state.
    TKadCPewidenPar okno(nullptr, opcje, r);
    return okno.exec() == QDialog::Accepted;
}

void Pokaz(const TparamKadry& P, TrodzajKarty r)
{
    // A failure while the card opens gives the board back (the window's end enables it).
    auto okno = std::make_unique<TKadCPewiden>(P, r);
    try {
        if (okno->Start()) {
            okno->show();
            okno.release();
        }
    } catch (...) {
        okno.reset();
        QApplication::processEvents();
        throw;
    }
}

} // namespace

bool SprawdzPlanszeEwidencji(QWidget* plansza)
{
    return SprawdzPlansze(plansza, TrodzajKarty::Miesieczna);
}

bool OpcjeEwidencjiMiesiecznej(QWidget*, TopcjeRaportow& opcje)
{
    return Opcje(TrodzajKarty::Miesieczna, opcje);
}

void PokazEwidencjeMiesieczna(const TparamKadry& P)
{
    Pokaz(P, TrodzajKarty::Miesieczna);
}

TKadCPewiden* OtwartaEwidencja()
{
    return Otwarta(TrodzajKarty::Miesieczna);
}

bool SprawdzPlanszeKartoteki(QWidget* plansza)
{
    return SprawdzPlansze(plansza, TrodzajKarty::Roczna);
}

bool OpcjeKartotekiCzasu(QWidget*, TopcjeRaportow& opcje)
{
    return Opcje(TrodzajKarty::Roczna, opcje);
}

void PokazKartotekeCzasu(const TparamKadry& P)
{
    Pokaz(P, TrodzajKarty::Roczna);
}

TKadCPewiden* OtwartaKartoteka()
{
    return Otwarta(TrodzajKarty::Roczna);
}

// ------------------------------------------------------------ the card window

TKadCPewiden::TKadCPewiden(const TparamKadry& P, TrodzajKarty rodzaj)
    : QWidget(nullptr), FP(P), FKADRY(P.Forma), Frodzaj(rodzaj)
{
    // No Qt owner: the board is disabled while the card lives, and so would be its children.
    setObjectName(Roczna() ? QStringLiteral("TKadCPkarta") : QStringLiteral("TKadCPewiden"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Roczna() ? QStringLiteral("Zbiorcza  kartoteka czasu pracy osoby")
                            : QStringLiteral(" Karta  miesięcznej  ewidencji czasu pracy "));
    Otwarta(rodzaj) = this;
    if (FKADRY)
        FKADRY->setEnabled(false);

    auto* u = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    auto* karta = new QWidget(Strony);
    auto* uk = new QVBoxLayout(karta);
    LabOsoba = new QLabel(karta);
    LabTytul = new QLabel(karta);
    LabDane1 = new QLabel(karta);
    QFont gruby = LabOsoba->font();
    gruby.setBold(true);
    LabOsoba->setFont(gruby);
    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(LabOsoba);
    naglowek->addSpacing(40);
    naglowek->addWidget(LabTytul, 1);
    uk->addLayout(naglowek);
    uk->addWidget(LabDane1);
    LabDane2 = new QLabel(karta);
    LabDane2->setVisible(Roczna());
    uk->addWidget(LabDane2);
    gridCzas = new TjustGrid(karta);
    gridCzas->setObjectName(QStringLiteral("gridCzas"));
    // The yearly card: the rows below the monthly card's day types, one column per month.
    const int kolumn = Roczna() ? kKolumnRoku : kKolumn;
    gridCzas->UstawWymiary(kolumn, Roczna() ? kWierszy - kPierwszyWiersz + 1 : kWierszy, 1, 1);
    gridCzas->setXkolRodzaj(QString(kolumn, u'C'));
    QStringList szer{QStringLiteral("150")};
    for (int d = 1; d < kolumn; ++d)
        szer << (Roczna() ? QStringLiteral("60") : d <= 31 ? QStringLiteral("30") : QStringLiteral("36"));
    gridCzas->setXkolSzerok(szer.join(u';'));
    gridCzas->setXkolJustuj(QStringLiteral("P") + QString(kolumn - 1, u'C'));
    gridCzas->setXkolReOnly(QString(kolumn, u'1'));
    uk->addWidget(gridCzas, 1);
    Strony->addTab(karta, Roczna() ? QStringLiteral("  Kartoteka ") : QStringLiteral("  Ewidencja "));
    GridKom = new TjustGrid(Strony);
    GridKom->setObjectName(QStringLiteral("GridKom"));
    GridKom->setXkolSzerok(QStringLiteral("230;20;480"));
    GridKom->setXkolJustuj(QStringLiteral("PCL"));
    GridKom->setXkolReOnly(QStringLiteral("111"));
    const auto objasnienia = Objasnienia(rodzaj);
    GridKom->UstawWymiary(3, static_cast<int>(objasnienia.size()) + 2, 0, 1);
    GridKom->setXkolTytuly(Roczna() ? QStringLiteral(";;OBJAŚNIENIA DO KARTOTEKI CZASU PRACY")
                                    : QStringLiteral(";;OBJAŚNIENIA DO EWIDENCJI CZASU PRACY"));
    for (int i = 0; i < static_cast<int>(objasnienia.size()); ++i) {
        const auto& [tytul, tekst] = objasnienia[static_cast<size_t>(i)];
        GridKom->LadujWiersz(i + 2, tekst.isEmpty() ? tytul : tytul + QStringLiteral(";--;") + tekst, false);
    }
    Strony->addTab(GridKom, QStringLiteral(" Objaśnienia"));
    u->addWidget(Strony, 1);

    auto* przyciski = new QHBoxLayout;
    BtnEdycja = new QPushButton(QStringLiteral("Edycja kolumn"), this);
    BtnEdycja->setCheckable(true);
    BtnDrukKarty = new QPushButton(Roczna() ? QStringLiteral("Drukuj kartotekę") : QStringLiteral("Drukuj ewidencję"), this);
    BtnDrukKoment = new QPushButton(QStringLiteral("Drukuj objaśnienia"), this);
    BtnClose = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(BtnEdycja);
    przyciski->addStretch();
    for (QPushButton* b : {BtnDrukKarty, BtnDrukKoment, BtnClose})
        przyciski->addWidget(b);
    u->addLayout(przyciski);
    PolaczStrzezone(BtnEdycja, &QPushButton::toggled, this, [this, kolumn](bool tak) {
        gridCzas->setXkolReOnly(tak ? QStringLiteral("1") + QString(kolumn - 1, u'0') : QString(kolumn, u'1'));
        gridCzas->setEditTriggers(tak ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    });
    gridCzas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PolaczStrzezone(BtnDrukKarty, &QPushButton::clicked, this, [this] { DrukujKarte(); });
    PolaczStrzezone(BtnDrukKoment, &QPushButton::clicked, this, [this] { DrukujObjasnienia(); });
    PolaczStrzezone(BtnClose, &QPushButton::clicked, this, [this] { close(); });
    UstawTematPomocy(this, Roczna() ? TematKartoteki : TematEwidencji);
    resize(1200, 700);
}

TKadCPewiden::~TKadCPewiden()
{
    if (Otwarta(Frodzaj) == this)
        Otwarta(Frodzaj) = nullptr;
    if (FKADRY) {
        FKADRY->setEnabled(true);
        FKADRY->show();
    }
}

bool TKadCPewiden::CzytajOsobe(TrekordKadr& R, TharmonCP& harm, TsumyPas& sumy)
{
    FP.MK->RkadryRelacyjne(R);
    const TDataSeryjna pocz = KodujDate(Frok, Fmies, 1);
    const TDataSeryjna konc = KodujDate(Frok, Fmies2, DniMiesiaca(Frok, Fmies2));
    const TopcjeRaportow& opcje = FP.OpcjeRaportow();
    if (opcje.PomijanyObcy(R) || opcje.PomijanyPozaZatrudnieniem(R, pocz, konc))
        return false;
    harm = FP.MCP->WydajDaneCPosoby(Frok, R.Godnosc, true);
    if (opcje.UwzgledniajDatyZatr)
        harm.ZerujBezrobocie(R.Zatrudniony, R.Zwolniony);
    // The yearly card sums the entries of the whole year.
    sumy = Roczna() ? FP.MCP->WydajSumyCPrejestr(Frok, 1, 12, R.Godnosc, false, TzbiorPas{}, QString())
                    : FP.MCP->WydajSumyCPrejestr(Frok, Fmies, Fmies, R.Godnosc, false, TzbiorPas{}, QString());
    return true;
}

bool TKadCPewiden::Start()
{
    const Tpamiec& pam = Pamiec(Frodzaj);
    Frok = pam.rok;
    Fmies = pam.msc;
    Fmies2 = pam.msc2;
    const auto dwie = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (Roczna()) {
        NormujOkresRaportu(Frok, Fmies, Fmies2);
        LabTytul->setText(pam.tytul + QStringLiteral(" %1 - %2  roku  %3").arg(dwie(Fmies), dwie(Fmies2)).arg(Frok));
        for (int x = 0; x < kKolumnRoku; ++x)
            gridCzas->setCells(x, 0, QString::fromUtf8(kMiesiaceKarty[x]));
    } else {
        NormujMiesiacRaportu(Frok, Fmies);
        Fmies2 = Fmies;
        FmaxDni = DniMiesiaca(Frok, Fmies);
        LabTytul->setText(pam.tytul + QStringLiteral("  %1-%2").arg(dwie(Fmies)).arg(Frok));
        const int pierwszy = QDate(Frok, Fmies, 1).dayOfWeek();
        for (int d = 1; d <= 31; ++d) {
            gridCzas->setCells(d, 0, d <= FmaxDni ? QString::number(d) : QString());
            gridCzas->setCells(d, 1, d <= FmaxDni ? SkrotDniaTygodnia((pierwszy + d - 2) % 7 + 1) : QString());
        }
        gridCzas->setCells(kGodz, 0, QStringLiteral("godz"));
        gridCzas->setCells(kDni, 0, QStringLiteral("dni"));
        gridCzas->setCells(kKal, 0, QStringLiteral("kal."));
        gridCzas->setCells(0, 1, QStringLiteral("Dzień tygodnia "));
    }

    TrekordKadr R;
    TharmonCP harm;
    TsumyPas sumy;
    if (pam.zakres == 0) {
        bool jest = false;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto koniec = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            jest = CzytajOsobe(R, harm, sumy);
        }
        if (!jest) {
            KomunikatOkna(FKADRY.data(), Roczna() ? QStringLiteral("Osoba nie spełnia zadanych warunków")
                                                  : QStringLiteral("Osoba nie spełnia zadanych warunków"));
            Przerwij();
        }
        Wypelnij(R, harm, sumy);
        if (pam.naEkran)
            return true;
        DrukujKarte();
        if (pam.komentuj)
            DrukujObjasnienia();
        return false;
    }
    // A series: each card a print job of its own; the board comes back to its person.
    int wydrukowane = 0;
    const QString czekaj =
        Roczna() ? QStringLiteral("Drukowanie kolejnych kartotek") : QStringLiteral("Drukowanie kolejnych ewidencji");
    const bool blad = SpacerOsobRaportu(FP, pam.zakres, czekaj, [&] {
        if (!CzytajOsobe(R, harm, sumy))
            return;
        Wypelnij(R, harm, sumy);
        if (DrukujKarte())
            ++wydrukowane;
    });
    FP.MK->SkoczDoZnacznika();
    if (blad)
        return false;
    if (pam.komentuj)
        DrukujObjasnienia();
    if (wydrukowane == 0)
        KomunikatOkna(FKADRY.data(), QStringLiteral("Żadna osoba nie spełnia zadanych warunków"));
    return false;
}

void TKadCPewiden::Wypelnij(const TrekordKadr& R, TharmonCP& harm, const TsumyPas& sumy)
{
    if (Roczna()) {
        WypelnijRok(R, harm, sumy);
        return;
    }
    LabOsoba->setText(NazwiskoRaportu(R.Godnosc));
    LabDane1->setText(QStringLiteral("Zatrudniony: ") + (R.Zatrudniony > 0 ? DatNaStr(R.Zatrudniony) : QString())
                      + QStringLiteral("    jako: ") + R.CharZatrud + QStringLiteral("  ") + R.CzasPracy
                      + QStringLiteral("    ułamek etatu: ") + R.Etat + QStringLiteral("    stanowisko: ")
                      + R.Stanowisko + QStringLiteral("    dział: ") + R.JednOrgan);
    for (int w = 2; w < kWierszy; ++w)
        for (int x = 0; x < kKolumn; ++x)
            gridCzas->setCells(x, w, QString());
    gridCzas->setCells(0, 2, QStringLiteral("Typ dnia"));
    QString pismo = QStringLiteral("0"), tlo = QStringLiteral("F");
    for (int d = 1; d <= 31; ++d) {
        const TpwDnia pw = d <= FmaxDni ? harm.DaneKalen(Fmies, d).PWdnia : pw_pusty;
        gridCzas->setCells(d, 2, SymbolDnia(pw));
        pismo += KodPismaDnia(pw);
        tlo += KodTlaDnia(pw);
    }
    gridCzas->setXkolKolory(pismo + QStringLiteral("000"));
    gridCzas->setXnagKolory(pismo + QStringLiteral("000"));
    gridCzas->setXkolPapier(tlo + QStringLiteral("FFF"));

    const int normaMM = R.NormaDobowaMM();
    for (int i = 0; i < static_cast<int>(std::size(kWiersze)); ++i) {
        const TwierszKarty& k = kWiersze[i];
        const int w = kPierwszyWiersz + i;
        gridCzas->setCells(0, w, QString::fromUtf8(k.tytul) + QStringLiteral(" "));
        if (k.harmonogram != 0) {
            for (int d = 1; d <= FmaxDni; ++d) {
                int czas = 0;
                if (harm.PracaTak(k.harmonogram, Fmies, d, czas))
                    gridCzas->setCells(d, w, CzasRaportu(czas));
            }
            gridCzas->setCells(kGodz, w, CzasRaportu(harm.TimPracy(k.harmonogram, Fmies, Fmies)));
            gridCzas->setCells(kDni, w, LiczbaRaportu(harm.DniPracy(k.harmonogram, Fmies, Fmies)));
            continue;
        }
        TsumyPas s = sumy;
        int bledy = 0;
        if (!s.SumaMiesOk(k.rodzaje, Frok, Fmies, harm.DaneKalen, bledy))
            continue;
        for (int d = 1; d <= FmaxDni; ++d)
            if (s.DayMark(d))
                gridCzas->setCells(d, w, s.DayCzas(d) > 0 ? CzasRaportu(s.DayCzas(d))
                                                          : (k.kal ? QStringLiteral("X") : QString()));
        gridCzas->setCells(kGodz, w, CzasRaportu(s.IleTim(-1)));
        if (k.rodzaje.Zawiera(pa_UrWypoczynkowy)) {
            // Leave is taken in hours: its days are the hours in days of the person's norm.
            int reszta = 0;
            const int dni = s.DniNorm(normaMM, reszta, -1);
            gridCzas->setCells(kDni, w, DniGodzNaStr(dni, reszta, false, QStringLiteral(":"), QStringLiteral("H")));
        } else {
            gridCzas->setCells(kDni, w, LiczbaRaportu(s.ileDni(-1)));
        }
        if (k.kal)
            gridCzas->setCells(kKal, w, LiczbaRaportu(s.ileKal(-1)));
    }
}

void TKadCPewiden::WypelnijRok(const TrekordKadr& R, TharmonCP& harm, const TsumyPas& sumy)
{
    LabOsoba->setText(NazwiskoRaportu(R.Godnosc));
    LabDane1->setText(QStringLiteral("Zatrudniony: ") + (R.Zatrudniony > 0 ? DatNaStr(R.Zatrudniony) : QString())
                      + QStringLiteral("    jako: ") + R.CharZatrud + QStringLiteral("  ") + R.CzasPracy
                      + QStringLiteral("    ułamek etatu: ") + R.Etat);
    LabDane2->setText(QStringLiteral("stanowisko: ") + R.Stanowisko + QStringLiteral("    dział: ") + R.JednOrgan);
    const int normaMM = R.NormaDobowaMM();
    // Time, days and calendar days one under the other; a value of 0 or one the row does not show is empty.
    const auto celka = [](int czas, const QString& dni, int kal) -> QString {
        return CzasRaportu(czas) + u'|' + dni + u'|' + LiczbaRaportu(kal);
    };
    for (int i = 0; i < static_cast<int>(std::size(kWiersze)); ++i) {
        const TwierszKarty& k = kWiersze[i];
        const int w = i + 1;
        const QString tytul = QString::fromUtf8(k.tytul);
        gridCzas->setCells(0, w, u'|' + tytul + u' ' + (tytul.contains(u'|') ? QString() : QStringLiteral("|")));
        for (int x = 1; x < kKolumnRoku; ++x)
            gridCzas->setCells(x, w, QString());
        if (k.harmonogram != 0) {
            for (int m = Fmies; m <= Fmies2; ++m)
                gridCzas->setCells(m, w, celka(harm.TimPracy(k.harmonogram, m, m),
                                               LiczbaRaportu(harm.DniPracy(k.harmonogram, m, m)), 0));
            gridCzas->setCells(kSuma, w, celka(harm.TimPracy(k.harmonogram, Fmies, Fmies2),
                                               LiczbaRaportu(harm.DniPracy(k.harmonogram, Fmies, Fmies2)), 0));
            continue;
        }
        TsumyPas s = sumy;
        int bledy = 0;
        if (!s.SumaRokuOk(k.rodzaje, Frok, Fmies, Fmies2, harm.DaneKalen, bledy))
            continue;
        const bool urlop = k.rodzaje.Zawiera(pa_UrWypoczynkowy);
        const auto dni = [&](int m) {
            if (!urlop)
                return LiczbaRaportu(s.ileDni(m));
            int reszta = 0;
            const int d = s.DniNorm(normaMM, reszta, m);
            return DniGodzNaStr(d, reszta, false, QStringLiteral("+"), QStringLiteral("H"));
        };
        for (int m = Fmies; m <= Fmies2; ++m)
            gridCzas->setCells(m, w, celka(s.IleTim(m), dni(m), k.kal ? s.ileKal(m) : 0));
        gridCzas->setCells(kSuma, w, celka(s.IleTim(-1), dni(-1), k.kal ? s.ileKal(-1) : 0));
    }
}

bool TKadCPewiden::DrukujKarte()
{
    if (Roczna())
        return DrukujKarteRoku();
    if (!OtworzDrukarke(Torientacja::poziomo))
        return false;
    BtnDrukKarty->setEnabled(false);
    const auto koniec = qScopeGuard([this] {
        ZamknijDrukarke();
        BtnDrukKarty->setEnabled(true);
    });
    Tdrukarka& d = *AktualnaDrukarka;
    d.STARTDOKUMENTU(QStringLiteral("Ewidencja - ") + LabOsoba->text(), 10, QString(), 0, nullptr, {}, false);
    d.UstawFormat(jm_mm10, {180, 100, 10, 10}, 100);
    const int y = d.Ydruk;
    d.UstawCzcionke(d.Ar11b);
    const int dl = d.Lnapisu(LabOsoba->text());
    d.WierszL(LabOsoba->text(), 10);
    d.UstawCzcionke(d.Ar10);
    d.Pisz(QPoint(10 + dl + 160, y), LabTytul->text());
    d.UstawCzcionke(d.Ar9);
    d.WierszL(LabDane1->text(), 10);
    d.Ydruk += 10;

    std::vector<int> szer{350};
    for (int i = 1; i <= 31; ++i)
        szer.push_back(65);
    szer.insert(szer.end(), {75, 75, 75});
    const QColor naglowek = gridCzas->KolorKodu(QStringLiteral("K"), 0, QColor(0xF0, 0xF0, 0xF0));
    for (int w = 0; w < kWierszy; ++w) {
        std::vector<Tkolumna> k(kKolumn);
        d.InicjujKolumny(10, w <= 2 ? -10 : -65, szer, {4, 4}, {1, 1, 1, 1}, 2, {}, d.Ar8, k);
        const bool gruba = w == 0 || w == 3 || w == 6 || w == 14 || w == 21;
        QStringList tresci;
        for (int x = 0; x < kKolumn; ++x) {
            Tkolumna& c = k[static_cast<size_t>(x)];
            if (x == 0)
                c.OdRamki.setX(10);
            c.GrubLin.Top = gruba ? 2 : 1;
            c.GrubLin.Bottom = w == kWierszy - 1 ? 2 : 1;
            if (x == 0 || x == 31)
                c.GrubLin.Right = 2;
            QString t = gridCzas->Cells(x, w);
            // Hours and minutes print on two lines of a day or total column.
            if (x > 0)
                t.replace(u':', u'|');
            const bool dwieLinie = t.contains(u'|');
            c.Justuj = x == 0 ? (dwieLinie ? just_PB : just_P) : (dwieLinie ? just_CB : just_C);
            c.Czcionka = dwieLinie ? d.Ar7 : (w <= 2 && x > 0 ? d.Ar8b : d.Ar8);
            c.Czcionka.Kolor = gridCzas->KolorKodu(gridCzas->XkolKolory(), x, Qt::black);
            c.RGBkolor = w == 0 ? naglowek : gridCzas->KolorKodu(gridCzas->XkolPapier(), x, Qt::white);
            tresci << t;
        }
        d.PiszKolumny(k, tresci, false, false);
    }
    d.Ydruk += 50;
    d.UstawCzcionke(d.Ar10);
    d.WierszL(QStringLiteral("Podpis pracownika:"), 700);
    return true;
}

bool TKadCPewiden::DrukujKarteRoku()
{
    if (!OtworzDrukarke())
        return false;
    BtnDrukKarty->setEnabled(false);
    const auto koniec = qScopeGuard([this] {
        ZamknijDrukarke();
        BtnDrukKarty->setEnabled(true);
    });
    Tdrukarka& d = *AktualnaDrukarka;
    d.STARTDOKUMENTU(QStringLiteral("Kartoteka - ") + LabOsoba->text(), 10, QString(), 0, nullptr, {}, false);
    d.UstawFormat(jm_mm10, {200, 50, 10, 10}, 100);
    const int y = d.Ydruk;
    d.UstawCzcionke(d.Ar11b);
    const int dl = d.Lnapisu(LabOsoba->text());
    d.WierszL(LabOsoba->text(), 10);
    d.UstawCzcionke(d.Ar10);
    d.Pisz(QPoint(10 + dl + 160, y), LabTytul->text());
    d.UstawCzcionke(d.Ar9);
    d.WierszL(LabDane1->text(), 10);
    d.WierszL(LabDane2->text(), 10);
    d.Ydruk += 10;

    std::vector<int> szer{350};
    for (int m = 1; m <= 12; ++m)
        szer.push_back(105);
    szer.push_back(130);
    const int wierszy = gridCzas->RowCount();
    for (int w = 0; w < wierszy; ++w) {
        std::vector<Tkolumna> k(kKolumnRoku);
        d.InicjujKolumny(10, w == 0 ? -85 : -10, szer, {4, 4}, {1, 1, 1, 1}, 2, {}, d.Ar8, k);
        const bool gruba = w == 0 || w == 1 || w == 4 || w == 12 || w == 19;
        QStringList tresci;
        for (int x = 0; x < kKolumnRoku; ++x) {
            Tkolumna& c = k[static_cast<size_t>(x)];
            c.GrubLin.Top = gruba ? 2 : 1;
            c.GrubLin.Bottom = w == wierszy - 1 ? 2 : 1;
            if (x == 0 || x == 12)
                c.GrubLin.Right = 2;
            c.Justuj = x == 0 ? just_PB : just_CB;
            c.Czcionka = w == 0 && x > 0 ? d.Ar8b : d.Ar8;
            c.RGBkolor = w == 0 ? QColor(0xF0, 0xF0, 0xF0) : gridCzas->KolorKodu(gridCzas->XkolPapier(), x, Qt::white);
            tresci << gridCzas->Cells(x, w);
        }
        d.PiszKolumny(k, tresci, false, false);
    }
    d.Ydruk += 50;
    d.UstawCzcionke(d.Ar10);
    d.WierszL(QStringLiteral("Podpis pracownika:"), 700);
    return true;
}

void TKadCPewiden::DrukujObjasnienia()
{
    if (!OtworzDrukarke())
        return;
    const auto koniec = qScopeGuard([] { ZamknijDrukarke(); });
    Tdrukarka& d = *AktualnaDrukarka;
    d.STARTDOKUMENTU(QStringLiteral("Objaśnienia"), 10, QString(), 0, nullptr, {}, false);
    d.UstawFormat(jm_mm10, {100, 50, 10, 10}, 100);
    for (int w = 0; w < GridKom->RowCount(); ++w) {
        std::vector<Tkolumna> k(3);
        d.InicjujKolumny(10, -10, {500, 50, 1340}, {5, 2}, {0, 0, 0, 0}, 0, {just_PB, just_C, just_B}, d.Ar9, k);
        d.PiszKolumny(k, {GridKom->Cells(0, w), GridKom->Cells(1, w), GridKom->Cells(2, w)}, false, false);
    }
}
