/*
 * Builds the payroll list's three list-wide dialogs: inserting a typical parameter set, clearing
 * last month's data and fetching current data. It also holds the check that the components a fetch
 * writes exist and can hold days or hours. Each dialog is created and run by its Pytaj… function,
 * which reads the result only after the dialog is accepted; the clearing and fetching dialogs
 * share one frame of two explanation labels, a scope group and an OK/Cancel row. Choices outlive
 * the dialogs in function-local statics (the zeroing box, the clearing options, the fetching
 * options), written back on acceptance and read by the next dialog when it opens.
 * PytajWstawianieAktualnych runs SprawdzSkladnikiWstawiania after its dialog, so an accepted fetch
 * still returns false when a needed component is missing or lacks its field.
 */
#include "payroll_lists/DialogiWstawiania.h"

#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Appended to every placard text in this file, so each one ends with the pointer to F1 help.
const QString kDalszaPomoc = QStringLiteral("| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|");

// Labels wrap, so the long explanations follow the dialog's width instead of widening it.
QLabel* Etykieta(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

// autoDefault is off, so in a QDialog a button never becomes the default when it takes focus, and
// Enter does not press whichever button was last focused.
QPushButton* Przycisk(const QString& tekst, QWidget* rodzic)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setAutoDefault(false);
    return b;
}

// A flat button styled as an underlined link; used for the help and placard openers on the
// dialog's pages.
QPushButton* Odnosnik(const QString& tekst, QWidget* rodzic)
{
    QPushButton* b = Przycisk(tekst, rodzic);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline; text-align: left;"));
    return b;
}

// The scope group of the clearing and fetching dialogs.
QGroupBox* GrupaZakresu(QWidget* rodzic, QRadioButton*& aktualna, QRadioButton*& wszystkie, bool wszyscy)
{
    // Both radio buttons have the group box as parent, so Qt makes them mutually exclusive without
    // a QButtonGroup.
    auto* g = new QGroupBox(QStringLiteral(" Zakres "), rodzic);
    auto* u = new QVBoxLayout(g);
    aktualna = new QRadioButton(QStringLiteral("Wykonaj funkcję dla  AKTUALNEJ  wypłaty"), g);
    wszystkie = new QRadioButton(QStringLiteral("Wykonaj funkcję dla  WSZYSTKICH  wypłat na liście płac"), g);
    // The remembered scope decides which button starts checked, so exactly one of the two is on
    // when the dialog opens.
    u->addWidget(aktualna);
    u->addWidget(wszystkie);
    (wszyscy ? wszystkie : aktualna)->setChecked(true);
    return g;
}

// The frame the clearing and fetching dialogs share: caption, help topic,
// two explanation labels and the scope group; the OK and Cancel row follows
// with DodajOkAnuluj.
QVBoxLayout* RamaDialogu(QDialog* d, const char* nazwa, const QString& tytul, int temat, const QString& opis1,
                         const QString& opis2, QRadioButton*& aktualna, QRadioButton*& wszystkie, bool wszyscy)
{
    // The object name comes from a Latin-1 literal; the help topic is attached before any child
    // widget exists.
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setWindowTitle(tytul);
    UstawTematPomocy(d, temat);
    auto* u = new QVBoxLayout(d);
    u->addWidget(Etykieta(opis1, d));
    u->addWidget(Etykieta(opis2, d));
    u->addWidget(GrupaZakresu(d, aktualna, wszystkie, wszyscy));
    return u;
}

// Only Cancel is connected here, to reject(); each caller connects OK to its own Ok handler.
// UstawWygladFormy runs last, after every widget of the dialog has been added.
void DodajOkAnuluj(QDialog* d, QVBoxLayout* u, QPushButton*& ok, QPushButton*& anuluj)
{
    auto* p = new QHBoxLayout;
    ok = Przycisk(QStringLiteral("OK"), d);
    anuluj = Przycisk(QStringLiteral("Anuluj"), d);
    p->addStretch();
    p->addWidget(ok);
    p->addWidget(anuluj);
    u->addLayout(p);
    UstawWygladFormy(d);
    PolaczStrzezone(anuluj, &QPushButton::clicked, d, [d] { d->reject(); });
}

// One component the fetch writes: its title and what it must read.
enum class Tczyta { dni, godziny, jedno };
struct TbadanySkladnik {
    QString tytul;
    TopisSkladnika opis;
    // dni requires a day field, godziny an hour field, jedno either of the two; badaj applies
    // exactly these tests.
    Tczyta czyta;
};

// One report line: "-" for a deduction (SKminus), "+" otherwise, then symbol and name. The
// trailing '|' separates it from the next line in the message text.
QString WierszSkladnika(const TopisSkladnika& o)
{
    return (o.SKminus ? QStringLiteral("  - ") : QStringLiteral("  + ")) + o.SKsymbol + QStringLiteral("   ") +
           o.SKnazwa + QLatin1Char('|');
}

} // namespace

// Shared by the typical-set dialog and the current-data dialog; both anchor it at their zeroing
// box.
QString TekstPlakatuSkladek()
{
    return QStringLiteral("Zestaw zawiera zwykle kilka składek na ZUS, fundusze oraz PPK. Dlatego osobom, które nie są "
                          "objęte daną składką na stałe lub czasowo (szczególnie na fundusze), trzeba po wstawieniu "
                          "zestawu ręcznie usuwać składki z listy.|@H@3Po zaznaczeniu pola nie musimy dokonywać ręcznych "
                          "korekt, bo|przed wstawieniem zestawu bada się składki w kadrach i gdy zestaw zawiera "
                          "składkę, której tam nie zaznaczono lub została zawieszona czasowo (na fundusze), to taka "
                          "składka nie jest wstawiana osobie.|@HUwaga ! - reguła nie działa odwrotnie. Jeśli zestaw nie "
                          "zawiera, składki, która figuruje w kadrach, to składka nie będzie dopisana.") +
           kDalszaPomoc;
}

// Lives for the whole run; true until PytajZestawTypowy writes back the box of an accepted dialog.
bool& ZapamietaneZerujZestawu()
{
    static bool zeruj = true;
    return zeruj;
}

// Sets every flag listed here. Lcs_TabSkla (the whole component table) and Lcs_Wszyscy are not
// touched, so they keep whatever the type initialises them to.
TopcjeLisCzyscStare DomyslneCzyszczenie()
{
    TopcjeLisCzyscStare o;
    o.Lcs_DniGodz = o.Lcs_TyUbezp = o.Lcs_Ogolne = true;
    o.Lcs_Swiadcz = o.Lcs_Czasowe = true;
    o.Lcs_OpcZusu = o.Lcs_OpcjPPK = o.Lcs_Wyplata = o.Lcs_TabSwia = true;
    return o;
}

TopcjeLisCzyscStare& ZapamietaneCzyszczenie()
{
    // Initialised from DomyslneCzyszczenie on the first call only; later calls return the copy
    // last stored by TLisUsunStare::Ok.
    static TopcjeLisCzyscStare opcje = DomyslneCzyszczenie();
    return opcje;
}

OpcjeWstawiania& ZapamietaneWstawianie()
{
    // Default-constructed on first use; TLisWstawNowe::Ok overwrites it on each acceptance.
    static OpcjeWstawiania opcje;
    return opcje;
}

// ------------------------------------------------------------ typical sets

TLisWstawStale::TLisWstawStale(QWidget* rodzic, const TparametryPlac& parametry, int rm)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), Fparametry(parametry), Frm(rm)
{
    setObjectName(QStringLiteral("LisWstawStale"));
    setWindowTitle(QStringLiteral("Wstaw zestaw typowych parametrów"));
    UstawTematPomocy(this, 5410);
    auto* uklad = new QVBoxLayout(this);
    // Pages are stacked in this order: sets, child-care leave, maternity, driver info, owner info.
    // WybierzZestaw uses Tkarta values directly as page indexes, so this order must match them.
    Karty = new QStackedWidget(this);
    uklad->addWidget(Karty);
    Karty->addWidget(KartaZestawow());
    Karty->addWidget(KartaWychowawczego());
    Karty->addWidget(KartaMacierzynskiego());
    // The two information pages each have one button that accepts the dialog, so choosing set 6 or
    // 7 also ends with Accepted and Zestaw 6 or 7.
    Karty->addWidget(KartaInformacji(
        QStringLiteral("Wypłata kierowcy wg pakietu mobilności"),
        QStringLiteral("Wynagrodzenie kierowcy w transporcie międzynarodowym wylicza się składnikami płacy: "
                       "diety i ryczałty za noclegi nie wchodzą do podstaw składek do wysokości limitu, a "
                       "wynagrodzenie minimalne kraju pracy uzupełnia się osobnym składnikiem.  Przykład takiej "
                       "wypłaty opisuje pomoc otwierana po zamknięciu tego okienka."),
        QStringLiteral("OK")));
    Karty->addWidget(KartaInformacji(
        QStringLiteral("Ubezpieczenie właściciela i osoby współpracującej"),
        QStringLiteral("Właściciel firmy i osoba z nim współpracująca opłacają składki sami, na deklaracji "
                       "rozliczeniowej firmy, bez listy płac.  Ich składki wpisuje się w module deklaracji ZUS, "
                       "na podstawie zadeklarowanej kwoty."),
        QStringLiteral("Zamknij")));
    // Applied after all five pages exist.
    UstawWygladFormy(this);
}

QWidget* TLisWstawStale::KartaZestawow()
{
    auto* k = new QWidget(Karty);
    auto* u = new QVBoxLayout(k);
    const char* const tytuly[] = {"1 - Zatrudnieni na umowę o pracę",
                                  "2 - Wykonujący umowę zlecenie",
                                  "3 - Zestaw do dowolnego wykorzystania",
                                  "4 - Ubezpiecz. osób na urlopach  wychowawczych ",
                                  "5 - Ubezpiecz. osób pobierających zasiłek macierzyński",
                                  "6 - Wypłata kierowcy wg pakietu mobilności - INFO",
                                  "7 - Ubezpiecz. właściciela i osoby współpracującej - INFO"};
    // Bzestaw is filled from index 1, so each button's index equals its set number. n is captured
    // by value, so each button passes its own number.
    for (int n = 1; n <= 7; ++n) {
        Bzestaw[n] = Przycisk(QString::fromUtf8(tytuly[n - 1]), k);
        Bzestaw[n]->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
        u->addWidget(Bzestaw[n]);
        PolaczStrzezone(Bzestaw[n], &QPushButton::clicked, this, [this, n] { WybierzZestaw(n); });
    }
    u->addWidget(Etykieta(QStringLiteral("Parametry zestawów można zmieniać poprzez menu listy:\n"
                                         "Ustawienia  -  Parametry płacowe  -  Schematy wypłat"),
                          k));
    CHwszyscy = new QCheckBox(QStringLiteral("Wstaw zestaw  WSZYSTKIM  osobom  z  listy płac"), k);
    u->addWidget(CHwszyscy);
    auto* w = new QHBoxLayout;
    CHzeruj = new QCheckBox(QStringLiteral("Dla zestawów \"1-3\"  zeruj składki na:  ZUS, Fundusze, PPK  jeśli tak "
                                           "zapisano w kadrach."),
                            k);
    // Opens with the zeroing choice remembered from the last accepted dialog.
    CHzeruj->setChecked(ZapamietaneZerujZestawu());
    BplakatSkladek = Przycisk(QStringLiteral("?"), k);
    BplakatSkladek->setFixedWidth(28);
    w->addWidget(CHzeruj, 1);
    w->addWidget(BplakatSkladek);
    u->addLayout(w);
    Banuluj = Przycisk(QStringLiteral("Anuluj"), k);
    u->addWidget(Banuluj, 0, Qt::AlignRight);
    PolaczStrzezone(BplakatSkladek, &QPushButton::clicked, this,
                    [this] { PokazPlakat(this, CHzeruj, TekstPlakatuSkladek(), 330, 0, 0); });
    // Cancel on the first page rejects; the other pages close only through their own accepting
    // buttons.
    PolaczStrzezone(Banuluj, &QPushButton::clicked, this, [this] { reject(); });
    return k;
}

QWidget* TLisWstawStale::KartaWychowawczego()
{
    auto* k = new QWidget(Karty);
    auto* u = new QVBoxLayout(k);
    auto* t = Etykieta(QStringLiteral("Ubezpieczenie osób na urlopach  wychowawczych "), k);
    t->setStyleSheet(QStringLiteral("font-weight: bold;"));
    u->addWidget(t);
    CHspoleczne = new QCheckBox(QStringLiteral("Jest ubezpiecz. społeczne - wybierz lub wpisz podstawę:"), k);
    // Social insurance starts on, which matters for the WlaczPodstawe call at the end.
    CHspoleczne->setChecked(true);
    u->addWidget(CHspoleczne);
    CBpodstawa = new QComboBox(k);
    CBpodstawa->addItems({QStringLiteral("  Maksymalna – 60% średniego wynagrodzenia"),
                          QStringLiteral("  Minimalna – 75% minimalnego wynagrodzenia"),
                          QStringLiteral("  Obliczona – i zamyka się w dozwolonych granicach")});
    u->addWidget(CBpodstawa);
    auto* s = new QGridLayout;
    Ekwota = new QLineEdit(k);
    Ekwota->setObjectName(QStringLiteral("Ekwota"));
    SBprocent = new QSpinBox(k);
    // The per cent of the base is limited to 1..100 and starts at 100.
    SBprocent->setRange(1, 100);
    SBprocent->setValue(100);
    s->addWidget(new QLabel(QStringLiteral("Podstawa [ zł ]"), k), 0, 0);
    s->addWidget(Ekwota, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Procent z kwoty podstawy [ % ]"), k), 1, 0);
    s->addWidget(SBprocent, 1, 1);
    u->addLayout(s);
    CHzdrowotne = new QCheckBox(QStringLiteral("Jest ubezpieczenie zdrowotne.  Jego podstawa to stała wpisana do karty  "
                                               "\"Stałe płacowe\"  planszy  \"Opcje i parametry ogólne\"."),
                                k);
    CHzdrowotne->setChecked(true);
    u->addWidget(CHzdrowotne);
    u->addWidget(Etykieta(QStringLiteral("Podstawa ubezpieczenia zdrowotnego wynosi 100 % bez względu na liczbę dni, a "
                                         "składka zdrowotna osoby jest finansowana z budżetu państwa (pozycja raportu "
                                         "\"budżet\").  Wypłacie nadaj inny tytuł ubezpieczenia \"1211xx\".  "
                                         "Wynagrodzenie za część miesiąca opisz w osobnej wypłacie."),
                          k));
    BplakatPodstawy = Odnosnik(QStringLiteral("Czytaj więcej o podstawie ubezpieczeń społecznych"), k);
    auto* Bpomoc = Odnosnik(QStringLiteral("Czytaj więcej o przygotowaniu takiej wypłaty"), k);
    BokWychowawczy = Przycisk(QStringLiteral("OK"), k);
    u->addWidget(BplakatPodstawy);
    u->addWidget(Bpomoc);
    u->addWidget(BokWychowawczy, 0, Qt::AlignRight);
    PolaczStrzezone(CHspoleczne, &QCheckBox::toggled, this, [this] { WlaczPodstawe(); });
    // activated fires only on a user choice, never on setCurrentIndex, so the initial amount is
    // set by the explicit call below.
    PolaczStrzezone(CBpodstawa, &QComboBox::activated, this, [this](int i) { WybierzPodstawe(i); });
    PolaczStrzezone(BplakatPodstawy, &QPushButton::clicked, this, [this] {
        PokazPlakat(this, BplakatPodstawy,
                    QStringLiteral("@H@*Podstawą jest średnie miesięczne wynagr. osoby z 12 miesięcy. Przy czym "
                                   "podstawa nie może być wyższa niż 60% ogłaszanego prognozowanego średniego "
                                   "miesięcz. wynagr. i nie może być niższa niż 75% wynagrodzenia minimalnego.|@H@WWartości:"
                                   "  60% średn. miesięczn. wynagrodz. i wynagrodzenie minimalne powinny być wpisane "
                                   "jako stałe na karcie \"Stałe płacowe\" planszy \"Opcje i parametry ogólne\" "
                                   "(sprawdź to)|@H@*Jeśli wyliczone wynagrodz. średnie osoby mieści się w powyższych "
                                   "granicach należy wybrać z listy pozycję:  \"Obliczona ..... \"  i wpisać w okienko "
                                   "wartość podstawy.  Jeśli wynagrodz. średnie osoby NIE mieści się w powyższych "
                                   "granicach należy wybrać z listy rozwijanej jedną z wartości granicznych.|") +
                        kDalszaPomoc,
                    350, 0, 0);
    });
    // Both help links open fixed topics; the maternity page reuses topic 2112.
    PolaczStrzezone(Bpomoc, &QPushButton::clicked, this, [] { PokazPomoc(2112); });
    PolaczStrzezone(BokWychowawczy, &QPushButton::clicked, this, [this] { ZatwierdzWychowawczy(); });
    // Starts on the maximum base and fills its amount, because setCurrentIndex alone does not emit
    // activated.
    CBpodstawa->setCurrentIndex(0);
    WybierzPodstawe(0);
    // Brings the enabled state of the base widgets in line with the checkbox before the page is
    // first shown.
    WlaczPodstawe();
    return k;
}

QWidget* TLisWstawStale::KartaMacierzynskiego()
{
    auto* k = new QWidget(Karty);
    auto* u = new QVBoxLayout(k);
    auto* t = Etykieta(QStringLiteral("Ubezpieczenie społeczne osób, które\npobierają zasiłek macierzyński "), k);
    t->setStyleSheet(QStringLiteral("font-weight: bold;"));
    u->addWidget(t);
    u->addWidget(Etykieta(QStringLiteral("1.  Wypłacie nadaj inny tytuł ubezpieczenia \"1240xx\".\n"
                                         "2.  Do karty \"Świadczenia\" wpisz zasiłek macierzyński (kod 311, 315, 319, "
                                         "320, 327, 328 lub 329).\n"
                                         "3.  Podstawą składek emerytalnej i rentowej jest podany procent zasiłku."),
                          k));
    auto* w = new QHBoxLayout;
    SBprocentMac = new QSpinBox(k);
    // Same 1..100 range and default of 100 as the child-care per cent.
    SBprocentMac->setRange(1, 100);
    SBprocentMac->setValue(100);
    w->addWidget(new QLabel(QStringLiteral("podstawa ="), k));
    w->addWidget(SBprocentMac);
    w->addWidget(new QLabel(QStringLiteral("[ % ]  zasiłku macierzyńskiego"), k));
    w->addStretch();
    u->addLayout(w);
    auto* Bpomoc = Odnosnik(QStringLiteral("Czytaj więcej o przygotowaniu takiej wypłaty"), k);
    auto* Btemat = Odnosnik(QStringLiteral("Pomoc do wstawiania typowych schematów płacy"), k);
    BokMacierzynski = Przycisk(QStringLiteral("OK"), k);
    u->addWidget(Bpomoc);
    u->addWidget(Btemat);
    u->addWidget(BokMacierzynski, 0, Qt::AlignRight);
    PolaczStrzezone(Bpomoc, &QPushButton::clicked, this, [] { PokazPomoc(2112); });
    PolaczStrzezone(Btemat, &QPushButton::clicked, this, [] { PokazPomoc(5410); });
    // No validation here; OdczytajWynik reads the per cent after the dialog closes.
    PolaczStrzezone(BokMacierzynski, &QPushButton::clicked, this, [this] { accept(); });
    return k;
}

QWidget* TLisWstawStale::KartaInformacji(const QString& tytul, const QString& tekst, const QString& przycisk)
{
    auto* k = new QWidget(Karty);
    auto* u = new QVBoxLayout(k);
    auto* t = Etykieta(tytul, k);
    t->setStyleSheet(QStringLiteral("font-weight: bold;"));
    u->addWidget(t);
    u->addWidget(Etykieta(tekst, k));
    u->addStretch();
    QPushButton* b = Przycisk(przycisk, k);
    u->addWidget(b, 0, Qt::AlignRight);
    // A text-only page whose single button accepts, whatever its caption.
    PolaczStrzezone(b, &QPushButton::clicked, this, [this] { accept(); });
    return k;
}

void TLisWstawStale::WlaczPodstawe()
{
    // With social insurance off, the list, amount and per cent are disabled and greyed; turning it
    // back on restores them with an empty style sheet.
    const bool tak = CHspoleczne->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{CBpodstawa, Ekwota, SBprocent}) {
        w->setEnabled(tak);
        w->setStyleSheet(tak ? QString() : QStringLiteral("background: #e0e0e0;"));
    }
}

void TLisWstawStale::WybierzPodstawe(int pozycja)
{
    // Position 0 takes the maximum-base constant (PodUspWych) of month Frm, position 1 the minimum
    // base. Position 2, "computed", leaves 0 for the user to overwrite.
    double kwota = 0;
    if (pozycja == 0)
        kwota = StalaOkresu(Fparametry, TstalaRoku::PodUspWych, Frm);
    else if (pozycja == 1)
        kwota = PodstawaMinimalna();
    // Shown with two decimals; the value is read back through Kwota, so anything typed over it
    // wins.
    Ekwota->setText(FloNaStrD(kwota, 2, true));
}

// The amount both OdczytajWynik and the range check in ZatwierdzWychowawczy use, parsed from the
// edit as it stands.
double TLisWstawStale::Kwota() const { return StrNaFlo(Ekwota->text(), 0); }

double TLisWstawStale::PodstawaMinimalna() const
{
    // 75 % of the minimum-wage constant of month Frm, computed in long double and rounded to two
    // places, never below 0. Example: 4300.00 gives 3225.00.
    return static_cast<double>(ZaokraglijDo2Nieujemne(0.75L * StalaOkresu(Fparametry, TstalaRoku::MiniWynagr, Frm)));
}

void TLisWstawStale::WybierzZestaw(int zestaw)
{
    // Kept for OdczytajWynik, including for sets 4-7 that continue on another page.
    Zestaw = zestaw;
    const bool wszyscy = CHwszyscy->isChecked();
    // Sets 1-3 need no extra page: the dialog closes at once. For the whole list, a confirmation
    // question comes first, and Wymagaj stands between it and accept().
    if (zestaw <= 3) {
        if (wszyscy)
            Wymagaj(PytanieOkAnulujOkna(this,
                                        QStringLiteral("!Czy na pewno wstawić zestaw parametrów|do plansz  WSZYSTKICH  "
                                                       "osób na liście ?"),
                                        2));
        accept();
        return;
    }
    // Sets 4 and 5 are for single persons. The message is bound to the condition !wszyscy, so with
    // the whole-list box ticked the page is never switched.
    if (zestaw <= 5)
        WymagajKomunikatOkna(this, !wszyscy,
                             QStringLiteral("XTego zestawu parametrów nie można wstawiać|do plansz  WSZYSTKICH  osób "
                                            "na liście.|Jest przeznaczony dla pojedynczych osób"));
    // Set 4 goes to child-care, 5 to maternity, 6 to driver, and anything else, here only 7, to
    // the owner page.
    const Tkarta karta = zestaw == 4 ? kaWychowawczy : zestaw == 5 ? kaMacierzynski : zestaw == 6 ? kaKierowca
                                                                                                 : kaWlasciciel;
    Karty->setCurrentIndex(karta);
}

void TLisWstawStale::ZatwierdzWychowawczy()
{
    // Only a typed ("computed") base with social insurance on is range-checked; the two fixed
    // positions come from the constants themselves. Example: with minimum 3225.00 and maximum
    // 5000.00, 3000.00 asks for confirmation and 4000.00 passes silently.
    if (CHspoleczne->isChecked() && CBpodstawa->currentIndex() == 2) {
        const double kwota = Kwota();
        if (kwota < PodstawaMinimalna() || kwota > StalaOkresu(Fparametry, TstalaRoku::PodUspWych, Frm))
            Wymagaj(PytanieOkAnulujOkna(this,
                                        QStringLiteral("!Niedozwolona wartość podstawy ubezp. społecznych.|          "
                                                       "     Czy mimo to zatwierdzić ?"),
                                        2));
    }
    accept();
}

void TLisWstawStale::OdczytajWynik(TwyborZestawu& w) const
{
    w.Wszyscy = CHwszyscy->isChecked();
    w.Zestaw = Zestaw;
    w.ZerujZkadr = CHzeruj->isChecked();
    // SpoWar is reset for every set. SpoTak, SpoPrc and ZdrTak are written only for sets 4 and 5;
    // other sets leave the caller's values in w.
    w.SpoWar = 0;
    if (Zestaw == 4) {
        w.SpoWar = Kwota();
        w.SpoTak = CHspoleczne->isChecked();
        w.SpoPrc = SBprocent->value();
        w.ZdrTak = CHzdrowotne->isChecked();
    } else if (Zestaw == 5) {
        // Maternity always has social insurance at the chosen per cent of the benefit, and never
        // health insurance.
        w.SpoTak = true;
        w.SpoPrc = SBprocentMac->value();
        w.ZdrTak = false;
    }
}

bool PytajZestawTypowy(QWidget* wlasciciel, const TparametryPlac& parametry, TwyborZestawu& wybor, int rm)
{
    TLisWstawStale okno(wlasciciel, parametry, rm);
    // A cancelled dialog returns false and leaves wybor and the remembered zeroing box untouched.
    if (okno.exec() != QDialog::Accepted)
        return false;
    okno.OdczytajWynik(wybor);
    // Remembered only after acceptance, so the next typical-set dialog opens with this choice.
    ZapamietaneZerujZestawu() = wybor.ZerujZkadr;
    if (wybor.Zestaw == 6)
        PokazPomoc(5825);
    return true;
}

// ------------------------------------------------------------------ clearing

TLisUsunStare::TLisUsunStare(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Scope and checkboxes open in the state last stored by Ok, or DomyslneCzyszczenie on first
    // use.
    const TopcjeLisCzyscStare& z = ZapamietaneCzyszczenie();
    QVBoxLayout* u = RamaDialogu(this, "LisUsunStare",
                                 QStringLiteral("Usuwanie ( czyszczenie ) starych nieaktualnych danych"), 5411,
                                 QStringLiteral("Funkcja usuwa z wypłat dane, które dotyczyły poprzedniego miesiąca "
                                                "(np. po skopiowaniu listy z poprzedniego miesiąca)."),
                                 QStringLiteral("Zaznacz elementy, które mają być wyczyszczone."), RBaktualna,
                                 RBwszystkie, z.Lcs_Wszyscy);
    auto* g = new QGroupBox(QStringLiteral(" Czyszczone elementy "), this);
    auto* ug = new QVBoxLayout(g);
    const char* const opisy[] = {
        "Dni i godziny płacowe",
        "Inny tytuł ubezpieczenia",
        "Pola \"opcji\"  ( pola zaznaczane )",
        "Wszystkie składniki – cała zawartość tabeli",
        "Wynagrodzenia chorobowe  i  inne zasiłki",
        "Elementy związane z czasem np. nadgodz., godziny nocne, urlopowe, potrąc. za  dni / godziny",
        "Karty \"ZUS 1  ZUS 2\"  –  nietypowe podstawy i składki",
        "Karta \"PPK\"  –  całość jeśli brak zapisu udziału w kadrach",
        "Karta \"Wypłata\"  –  pola \"opcji\"  i  nietypowe",
        "Karta  \"Świadczenia\"  –  całość"};
    // Same order as opisy here and as flagi in Opcje; a checkbox index means the same flag in all
    // three arrays.
    const bool stan[] = {z.Lcs_DniGodz, z.Lcs_TyUbezp, z.Lcs_Ogolne,  z.Lcs_TabSkla, z.Lcs_Swiadcz,
                         z.Lcs_Czasowe, z.Lcs_OpcZusu, z.Lcs_OpcjPPK, z.Lcs_Wyplata, z.Lcs_TabSwia};
    const char* const naglowki[] = {"Karta \"Ogólne\"", "Karta \"Składniki\"", "  Karty pozostałe"};
    for (int i = 0; i < 10; ++i) {
        // A bold header precedes items 0, 3 and 6. i / 3 maps these to headers 0, 1 and 2; other
        // indexes never reach the division.
        if (i == 0 || i == 3 || i == 6) {
            auto* n = new QLabel(QString::fromUtf8(naglowki[i / 3]), g);
            n->setStyleSheet(QStringLiteral("font-weight: bold;"));
            ug->addWidget(n);
        }
        CHflagi[i] = new QCheckBox(QString::fromUtf8(opisy[i]), g);
        CHflagi[i]->setChecked(stan[i]);
        ug->addWidget(CHflagi[i]);
    }
    u->addWidget(g);
    DodajOkAnuluj(this, u, Bok, Banuluj);
    PolaczStrzezone(Bok, &QPushButton::clicked, this, [this] { Ok(); });
}

TopcjeLisCzyscStare TLisUsunStare::Opcje() const
{
    TopcjeLisCzyscStare o;
    // Lcs_Wszyscy follows the "all payments" radio button; the ten flags follow the checkboxes by
    // index.
    o.Lcs_Wszyscy = RBwszystkie->isChecked();
    bool* const flagi[] = {&o.Lcs_DniGodz, &o.Lcs_TyUbezp, &o.Lcs_Ogolne,  &o.Lcs_TabSkla, &o.Lcs_Swiadcz,
                           &o.Lcs_Czasowe, &o.Lcs_OpcZusu, &o.Lcs_OpcjPPK, &o.Lcs_Wyplata, &o.Lcs_TabSwia};
    for (int i = 0; i < 10; ++i)
        *flagi[i] = CHflagi[i]->isChecked();
    return o;
}

void TLisUsunStare::Ok()
{
    // Only the whole-list scope asks for confirmation; a single payment is cleared without a
    // question.
    if (RBwszystkie->isChecked())
        Wymagaj(PytanieOkAnulujOkna(
            this, QStringLiteral("!Czy wyczyścić wybrane elementy|na wszystkich wypłatach listy ?"), 1));
    // Stored before accept(), so PytajCzyszczenieStarych reads exactly what the user confirmed.
    ZapamietaneCzyszczenie() = Opcje();
    accept();
}

bool PytajCzyszczenieStarych(QWidget* wlasciciel, TopcjeLisCzyscStare& opcje)
{
    TLisUsunStare okno(wlasciciel);
    // On cancel, opcje is left as the caller passed it.
    if (okno.exec() != QDialog::Accepted)
        return false;
    opcje = ZapamietaneCzyszczenie();
    return true;
}

// ------------------------------------------------------------- current data

TLisWstawNowe::TLisWstawNowe(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Opens with the options of the last accepted fetch, or a default-constructed set on first
    // use.
    const OpcjeWstawiania& z = ZapamietaneWstawianie();
    QVBoxLayout* u = RamaDialogu(this, "LisWstawNowe", QStringLiteral("Pobierz i wstaw aktualne dane"), 5412,
                                 QStringLiteral("Funkcja pobiera aktualne dane z kadr, harmonogramów (kalendarzy) "
                                                "pracy i rejestru czasu pracy i wstawia je do wypłat."),
                                 QStringLiteral("Osoby, którym nie wstawiono wszystkich danych, zostaną wymienione w "
                                                "raporcie."),
                                 RBaktualna, RBwszystkie, z.Wszyscy);
    const char* const opisy[] = {
        "Do karty \"Ogólne\" – Typ i wartość wynagrodzenia  z kadr",
        "Do karty \"Ogólne\" – Dni i godziny płacowe  z harmonogramu",
        "do karty \"Ogólne\" z kadr:  stany zwolnień z podatku i ulg",
        "Do karty \"Składniki\" – Składniki wzorcowe  z kadr",
        "Nadgodziny, godziny nocne, wynagrodzenie za urlop ",
        "Wynagrodzenie chorobowe,  zasiłki: chorobowy i wypadkowy",
        "Potrącenia za okresy:  chorobowe, zasiłkowe, urlopowe,  oraz  absencji ",
        "Zakład może wypłacać zasiłki ZUS jako składniki płacy - karta \"Składniki\""};
    // Same order as opisy and as flagi in Opcje: indexes 0-3 are imports, 4-7 concern components
    // or benefits.
    const bool stan[] = {z.TypWartosc, z.DniGodziny, z.UlgiZkadr,  z.SkladnikiWzorcowe,
                         z.Nadgodziny, z.Chorobowe,  z.Potracenia, z.ZasilkiJakoSkladniki};
    QGroupBox* grupy[2] = {new QGroupBox(QStringLiteral(" Import "), this),
                           new QGroupBox(QStringLiteral(" Opracuj składniki lub świadczenia"), this)};
    // i / 4 puts checkboxes 0-3 in the Import group and 4-7 in the second. Each group's layout is
    // created by its first checkbox and found through layout() afterwards.
    for (int i = 0; i < 8; ++i) {
        QGroupBox* g = grupy[i / 4];
        if (!g->layout())
            new QVBoxLayout(g);
        CHflagi[i] = new QCheckBox(QString::fromUtf8(opisy[i]), g);
        CHflagi[i]->setChecked(stan[i]);
        g->layout()->addWidget(CHflagi[i]);
    }
    BplakatWstawiania = Przycisk(QStringLiteral("Więcej o wstawianiu"), grupy[0]);
    grupy[0]->layout()->addWidget(BplakatWstawiania);
    BplakatUrlopu = Przycisk(QStringLiteral("O wynagrodzeniu"), grupy[1]);
    grupy[1]->layout()->addWidget(BplakatUrlopu);
    u->addWidget(grupy[0]);
    u->addWidget(grupy[1]);

    auto* gs = new QGroupBox(QStringLiteral(" Wstaw schemat płac"), this);
    auto* us = new QGridLayout(gs);
    CHschemat = new QCheckBox(QStringLiteral("Typowy schemat płacowy znany z funkcji:  \"Wstaw do listy typowe stałe\""),
                              gs);
    // Schemat 0 means no scheme; otherwise 1-3 name the set.
    CHschemat->setChecked(z.Schemat > 0);
    CBschemat = new QComboBox(gs);
    CBschemat->addItems({QStringLiteral("1. Zatrudnieni na umowę o pracę"),
                         QStringLiteral("2. Wykonujący umowę zlecenie"),
                         QStringLiteral("3. Zestaw do dowolnego wykorzystania")});
    // The combo shows Schemat - 1 clamped to 0..2. Example: Schemat 0 shows item 0 with the box
    // unticked, Schemat 3 shows item 2.
    CBschemat->setCurrentIndex(std::clamp(z.Schemat - 1, 0, 2));
    CHzeruj = new QCheckBox(QStringLiteral("Zeruj składki zestawu na:  ZUS, Fundusze, PPK   ( gdy tak zapisano w "
                                           "kadrach )"),
                            gs);
    CHzeruj->setChecked(z.ZerujSkladki);
    BplakatSkladek = Przycisk(QStringLiteral("Więcej o zerowaniu składek"), gs);
    us->addWidget(CHschemat, 0, 0, 1, 2);
    us->addWidget(new QLabel(QStringLiteral("Schemat (zestaw)"), gs), 1, 0);
    us->addWidget(CBschemat, 1, 1);
    us->addWidget(CHzeruj, 2, 0, 1, 2);
    us->addWidget(BplakatSkladek, 3, 1, Qt::AlignRight);
    u->addWidget(gs);
    DodajOkAnuluj(this, u, Bok, Banuluj);

    PolaczStrzezone(BplakatWstawiania, &QPushButton::clicked, this, [this] {
        PokazPlakat(this, BplakatWstawiania,
                    QStringLiteral("Jeśli  \"typ\"  nie jest wpisany w kadrach, to pozostaje typ z listy płac|Typ inny niż "
                                   "na liście jest wstawiany z kadr razem z wartością. Wartość tego samego typu "
                                   "jest wstawiana z kadr tylko gdy jest większa niż na liście; osoby z niższą "
                                   "wartością w kadrach są wymienione po wstawieniu.  |@H@C@3Uwaga ! - Import "
                                   "składników wzorcowych usuwa istniejące składniki. |@HImport składników wzorców jest "
                                   "wygodny dla list tworzonych od podstaw lub nowych osób na listach. Dla list "
                                   "kopiowanych z poprzednich miesięcy z kompletem składników (typowa praktyka) jest "
                                   "mniej przydatny.|@HWstawianie danych będzie efektywne tylko jeśli importowane dane: "
                                   "kadry, harmonogramy, rejestr są systematycznie zapisywane.") +
                        kDalszaPomoc,
                    360, 0, 0);
    });
    PolaczStrzezone(BplakatUrlopu, &QPushButton::clicked, this, [this] {
        PokazPlakat(this, BplakatUrlopu,
                    QStringLiteral("Wynagrodzenie za urlop jest wstawiane tylko do wypłat  typu stawka:  \"G\"  lub "
                                   "\"D\"") +
                        kDalszaPomoc,
                    220, 0, 0);
    });
    PolaczStrzezone(BplakatSkladek, &QPushButton::clicked, this,
                    [this] { PokazPlakat(this, CHzeruj, TekstPlakatuSkladek(), 330, 0, 0); });
    PolaczStrzezone(Bok, &QPushButton::clicked, this, [this] { Ok(); });
}

OpcjeWstawiania TLisWstawNowe::Opcje() const
{
    OpcjeWstawiania o;
    o.Wszyscy = RBwszystkie->isChecked();
    bool* const flagi[] = {&o.TypWartosc, &o.DniGodziny, &o.UlgiZkadr,  &o.SkladnikiWzorcowe,
                           &o.Nadgodziny, &o.Chorobowe,  &o.Potracenia, &o.ZasilkiJakoSkladniki};
    for (int i = 0; i < 8; ++i)
        *flagi[i] = CHflagi[i]->isChecked();
    // The inverse of the mapping used when opening: an unticked box stores 0, a ticked one the
    // combo index + 1.
    o.Schemat = CHschemat->isChecked() ? CBschemat->currentIndex() + 1 : 0;
    o.ZerujSkladki = CHzeruj->isChecked();
    return o;
}

void TLisWstawNowe::Ok()
{
    // As in clearing, only the whole-list scope asks for confirmation first.
    if (RBwszystkie->isChecked())
        Wymagaj(PytanieOkAnulujOkna(this, QStringLiteral("!Czy wstawić wybrane elementy|do wszystkich wypłat listy ?"),
                                    1));
    ZapamietaneWstawianie() = Opcje();
    accept();
}

bool PytajWstawianieAktualnych(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, OpcjeWstawiania& opcje)
{
    TLisWstawNowe okno(wlasciciel);
    if (okno.exec() != QDialog::Accepted)
        return false;
    opcje = ZapamietaneWstawianie();
    // The options are already remembered at this point, so a failed component check returns false
    // but the choices still open the next dialog.
    return SprawdzSkladnikiWstawiania(wlasciciel, katalog, opcje);
}

// ---------------------------------------------------------- component check

bool SprawdzSkladnikiWstawiania(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, const OpcjeWstawiania& opcje)
{
    // Only overtime, sickness and deductions write components; without any of them there is
    // nothing to check.
    if (!opcje.Nadgodziny && !opcje.Chorobowe && !opcje.Potracenia)
        return true;
    // The four lists gather across both badaj calls, so sickness components lacking a day field
    // are reported together with the special ones.
    QString brak, bezDni, bezGodzin, bezObu;
    const auto badaj = [&](const std::vector<TbadanySkladnik>& lista) {
        for (const TbadanySkladnik& s : lista) {
            // A missing component is listed by title only; its fields are not examined.
            if (s.opis.Pusty()) {
                brak += s.tytul + QLatin1Char('|');
                continue;
            }
            if (s.czyta == Tczyta::dni && !s.opis.JestOpisDni())
                bezDni += WierszSkladnika(s.opis);
            else if (s.czyta == Tczyta::godziny && !s.opis.JestOpisGodz())
                bezGodzin += WierszSkladnika(s.opis);
            else if (s.czyta == Tczyta::jedno && !s.opis.JestOpisDni() && !s.opis.JestOpisGodz())
                bezObu += WierszSkladnika(s.opis);
        }
    };
    // An empty list passes silently. A non-empty one shows its message, and the catch below turns
    // the resulting abort into false, so checking stops at the first non-empty list in order.
    const auto zglos = [wlasciciel](const QString& lista, const QString& tekst) {
        WymagajKomunikatOkna(wlasciciel, lista.isEmpty(), tekst);
    };
    try {
        if (opcje.Chorobowe) {
            std::vector<TbadanySkladnik> lista;
            // The three sickness benefits come from katalog.Swiadczenia by absence kind, titled
            // via TdefiAbsSwiadcz; each must carry days.
            for (TabsencSwiadcz r : {as_ChorobowyZakladu, as_ChorobowyZchorob, as_ChorobowyZwypadk}) {
                TdefiAbsSwiadcz d;
                d.Inicjuj(r);
                lista.push_back({d.TytulSw(), katalog.Swiadczenia[r], Tczyta::dni});
            }
            badaj(lista);
            // Missing sickness components are reported before any special component is looked at.
            zglos(brak, QStringLiteral("XNie znaleziono składników wymienionych poniżej.||") + brak +
                            QStringLiteral("|Bez powyższych składników nie można wykonać funkcji.|Utwórz te składniki "
                                           "(zgodne z wzorami systemowymi)"));
        }
        const TtablicaSKspec specjalne = OpisySKspec(katalog, 0);
        std::vector<TbadanySkladnik> lista;
        const auto specjalny = [&lista, &specjalne](TskladSpec s, Tczyta c) {
            lista.push_back({specjalne.at(s).Koment, specjalne.at(s).SsOpis, c});
        };
        // Overtime and night hours must carry hours; holiday pay needs days or hours.
        if (opcje.Nadgodziny) {
            specjalny(ss_Nadgodz100, Tczyta::godziny);
            specjalny(ss_Nadgodz050, Tczyta::godziny);
            specjalny(ss_GodziNocne, Tczyta::godziny);
            specjalny(ss_WynagUrlop, Tczyta::jedno);
        }
        // Deductions for sickness, excused and unexcused absence need days; unpaid leave needs
        // days or hours.
        if (opcje.Potracenia) {
            specjalny(ss_DniChorobo, Tczyta::dni);
            specjalny(ss_DniAbsUspr, Tczyta::dni);
            specjalny(ss_DniNieuspr, Tczyta::dni);
            specjalny(ss_DniUrlBezp, Tczyta::jedno);
        }
        badaj(lista);
        // brak holds only special components here, because the earlier report stopped the check
        // whenever brak was non-empty.
        zglos(brak, QStringLiteral("XNie znaleziono składników wymienionych poniżej.||") + brak +
                        QStringLiteral("|Bez powyższych składników nie można wykonać funkcji.|Jeśli nie posiadasz "
                                       "takich składników, to utwórz je|(zgodne z wzorami systemowymi)|        Jeśli "
                                       "masz tego typu składniki o symbolach  |innych niż wzorcowe  ( szukano symboli "
                                       "wzorcowych ),|to zarejestruj je na planszy opracowania składników |przycisk  "
                                       "\"Własne symbole składników specjalnych\""));
        // After presence, field reports follow in a fixed order: days, then hours, then
        // days-or-hours; only the first non-empty one is shown.
        zglos(bezDni, QStringLiteral("XPoniższe składniki nie zawierają pola na wpisanie |liczby dni. Jeśli nie "
                                     "dostarczą tej informacji, to |cała procedura traci sens. Popraw opis składnika. ||") +
                          bezDni);
        zglos(bezGodzin, QStringLiteral("XPoniższe składniki nie zawierają pola na wpisanie |godzin.  Jeśli nie "
                                        "dostarczą tej informacji, to    |cała procedura traci sens. Popraw opis "
                                        "składnika. ||") +
                             bezGodzin);
        zglos(bezObu, QStringLiteral("XPoniższe składniki nie zawierają pola na wpisanie|dni lub godzin. Jeśli nie "
                                     "dostarczą tej informacji|cała procedura traci sens. Popraw opis składnika. ||") +
                          bezObu);
    } catch (const EPrzerwanie&) {
        // Any abort raised by the reports ends the check with false; the caller must not run the
        // fetch.
        return false;
    }
    return true;
}
