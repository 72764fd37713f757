/*
 * Edits one person's register of work-time and absence periods. It has two parts: a window listing
 * the register view of TModulCzas for a chosen year and month, and a dialog that edits one entry
 * against the person's work schedule. TCPrejEdyc reopens the view through Odswiez whenever the
 * person, year or month changes. Its add, edit and delete actions go through Edytuj and Usun,
 * which read the schedule once per person and year, collect the month's other entries and hand
 * them to EdytujPozycjeRejestru. TCPrejDial fills its controls from the entry, takes dates from
 * the schedule panel, and on Zatwierdz checks a copy in Sprawdz, storing it in Fnotka only at the
 * end. PokazRejestrCzasu normalises year and month and opens the window modally for a person found
 * in the board's package.
 */
#include "hr/RejestrCzasu.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/Kontekst.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/SumaPozycji.h"
#include "hr/SzybkaInfoCzasu.h"
#include "shell/HarmonogramOkno.h"
#include "shell/WyborOsoby.h"
#include "shell/ZegarAkcji.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The help topic that both windows of the register pass to UstawTematPomocy.
constexpr int TematRejestru = 4420;
const QString kOstrzezenie = QStringLiteral("Ostrzeżenie");

// Kinds whose period is at most five days besides the care leave.
constexpr TzbiorPas kOkres5dni{pa_GodzNadliczb50, pa_GodzNadliczb100, pa_DyzurBezPracy, pa_WolneZaNadgodz,
                               pa_WolneZaDyzury, pa_UrOpiekunczy173};

// A usable date is nonzero and, once turned into a QDate, valid with a year in 1900..9999. A
// serial date of 0 also stands for no date in UstawDaty.
bool DataDobra(TDataSeryjna d)
{
    const QDate q = QDateZDaty(d);
    return d != 0 && q.isValid() && q.year() >= 1900 && q.year() <= 9999;
}

// Year and month as one number, so months compare across years. March 2024 gives 2024*12+3 =
// 24291. December 2023 gives 24288, which is Frok*12+0, so Frok*12+1 is January of Frok.
int RokMsc(TDataSeryjna d)
{
    const QDate q = QDateZDaty(d);
    return q.year() * 12 + q.month();
}

// A read-only edit of limited width, for the fields that change only through BtnKod and the
// schedule panel's callbacks.
QLineEdit* PoleTylkoOdczyt(QWidget* rodzic, int szerokosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    e->setMaximumWidth(szerokosc);
    return e;
}

// One warning block for UwagiHarmonogramu, or empty when no day matched, so blocks can simply be
// added together. For ile 3 it gives the text followed by "|Liczba takich dni = 3||".
QString Uwaga(const char* tekst, int ile)
{
    return ile > 0 ? QString::fromUtf8(tekst) + QStringLiteral("|Liczba takich dni = ") + QString::number(ile)
                         + QStringLiteral("||")
                   : QString();
}

const char* const kUwagaWolne100 = "Okres zawiera dni wolne, w których  |obowiązują nadgodziny  100 procent. ";
const char* const kUwaga13 = "Okres zawiera dni, w których przekroczono|dopuszczalny limit godzin pracy = 13 godz.";
const char* const kUwaga24 = "Okres zawiera dni, w których suma |czasu pracy jest większa od 24 godzin !";
const char* const kUwagaPlan = "Okres zawiera dni, w których czas przypisany do|tej pozycji przekracza czas z "
                               "harmonogramu pracy";
const char* const kUwagaDyzur24 = "Okres zawiera dni, w których suma czasu|pracy i dyżuru jest większa od 24 godzin !";
const char* const kUwagaWolne = "Okres zawiera dni, które są wolne od pracy.|Ta pozycja powinna dotyczyć dni "
                                "pracujących.";

// The help text shown by the link under the marks field. The marks it allows for rest leave and
// maternity leave are the same sets Sprawdz enforces.
const char* const kTekstZnakow =
    "Własne oznaczenia (1 lub 2 znakowe) \"podtypy\" można przypisywać do następujących rodzajów absencji:|@H@*Urlop "
    "wypoczynkowy - dozwolone podtypy to:|@W@W\"N\" - urlop na żądanie pracownika|@W@W\"Z\" - urlop zaległy z "
    "zeszłego roku|@W@W\"NZ\", \"ZN\" - oba powyższe typy ||@H@*Urlop macierzyński - dozwolone podtypy to:|@W@W\"O\" "
    "- okres urlopu ojcowskiego||@W@W\"R\" - okres urlopu rodzicielskiego|@W@W\"Z\" - okres urlopu rodzicielskiego - "
    "wg ustawy \"Za życiem\"|@W@W\"D\" - okres urlopu rodzicielskiego - dodatkowe  9  tygodni|@H@*Urlop "
    "okolicznościowy - dowolne podtypy (odmiany) tego urlopu|@*Delegacje - dowolne podtypy (cele) delegacji|@*Dyżury "
    "- dowolne podtypy (rodzaje) dyżurów|@*Inne nieobecności usprawiedliwione - dowolne podtypy absencji|@H\"Podtypy\" "
    "należy stosować konsekwentnie, aby były użyteczne.| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";

} // namespace

// ======================================================================== entry dialog

TCPrejDial::TCPrejDial(QWidget* wlasciciel, const TharmonCP& harmon, const TnotaPas& nota,
                       const std::vector<TinnaPozycja>& inne)
    : QDialog(wlasciciel), FharmonCP(harmon), Fnotka(nota), Frok(nota.aRok), Fmsc(nota.aMies), Fspis(inne)
{
    setObjectName(QStringLiteral("TCPrejDial"));
    setWindowTitle(QStringLiteral(" Rejestr okresów czasu  pracy i absencji"));
    UstawTematPomocy(this, TematRejestru);
    // Sorted by start before the list below is filled, so row i of ListaPozycji is Fspis[i]; the
    // overlap check in Sprawdz relies on this when it highlights a row. stable_sort keeps entries
    // with the same start in their given order.
    std::stable_sort(Fspis.begin(), Fspis.end(),
                     [](const TinnaPozycja& a, const TinnaPozycja& b) { return a.OdData < b.OdData; });

    auto* uklad = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    auto* ramkaOkres = new QGroupBox(QStringLiteral(" Okres "), this);
    auto* okres = new QGridLayout(ramkaOkres);
    EdyKod = PoleTylkoOdczyt(ramkaOkres, 70);
    BtnKod = new QToolButton(ramkaOkres);
    BtnKod->setText(QStringLiteral("..."));
    EdyNazwa = PoleTylkoOdczyt(ramkaOkres, 220);
    EdyOd = PoleTylkoOdczyt(ramkaOkres, 100);
    EdyDo = PoleTylkoOdczyt(ramkaOkres, 100);
    EdyZnaki = new QLineEdit(ramkaOkres);
    EdyZnaki->setMaxLength(2);
    EdyZnaki->setMaximumWidth(40);
    LinkZnaki = new QLabel(QStringLiteral("<a href=\"#\">Przeczytaj o oznaczaniu urlopów i innych pozycji</a>"), ramkaOkres);
    okres->addWidget(new QLabel(QStringLiteral("Kod  pozycji"), ramkaOkres), 0, 0);
    okres->addWidget(EdyKod, 0, 1);
    okres->addWidget(BtnKod, 0, 2);
    okres->addWidget(new QLabel(QStringLiteral("Nazwa pozycji"), ramkaOkres), 1, 0);
    okres->addWidget(EdyNazwa, 1, 1, 1, 3);
    okres->addWidget(new QLabel(QStringLiteral("Daty   Od"), ramkaOkres), 2, 0);
    okres->addWidget(EdyOd, 2, 1);
    okres->addWidget(new QLabel(QStringLiteral("Do "), ramkaOkres), 2, 2);
    okres->addWidget(EdyDo, 2, 3);
    okres->addWidget(EdyZnaki, 3, 0);
    auto* opisZnakow = new QLabel(
        QStringLiteral("Dodatkowe oznaczenie max 2 znaki  do rozróżniania własnych podtypów absencji"), ramkaOkres);
    opisZnakow->setWordWrap(true);
    okres->addWidget(opisZnakow, 3, 1, 1, 3);
    okres->addWidget(LinkZnaki, 4, 0, 1, 4);
    lewa->addWidget(ramkaOkres);

    RamkaCzas = new QGroupBox(QStringLiteral(" Czas "), this);
    auto* czas = new QGridLayout(RamkaCzas);
    rbWpisany = new QRadioButton(QStringLiteral("Wpisano w okienka jako godziny : minuty"), RamkaCzas);
    rbHarmon = new QRadioButton(
        QStringLiteral("Czas należy pobierać  z  harmonogramu  oraz  aktualizować  go przy zmianie harmonogramu"),
        RamkaCzas);
    EdyGodz = new QLineEdit(RamkaCzas);
    EdyGodz->setMaxLength(2);
    EdyGodz->setMaximumWidth(36);
    // The validators keep hours in 0..24 and minutes in 0..59 while typing; the 24-hour total is
    // checked again in Sprawdz.
    EdyGodz->setValidator(new QIntValidator(0, 24, EdyGodz));
    EdyMin = new QLineEdit(RamkaCzas);
    EdyMin->setMaxLength(2);
    EdyMin->setMaximumWidth(36);
    EdyMin->setValidator(new QIntValidator(0, 59, EdyMin));
    cbOkres = new QCheckBox(QStringLiteral("Wpisany czas obowiązuje dla wszystkich dni  okresu"), RamkaCzas);
    czas->addWidget(rbWpisany, 0, 0, 1, 4);
    czas->addWidget(rbHarmon, 1, 0, 1, 4);
    czas->addWidget(EdyGodz, 2, 0);
    czas->addWidget(new QLabel(QStringLiteral(":"), RamkaCzas), 2, 1);
    czas->addWidget(EdyMin, 2, 2);
    czas->addWidget(cbOkres, 3, 0, 1, 4);
    lewa->addWidget(RamkaCzas);

    cbUwagi = new QCheckBox(QStringLiteral("Wyświetlaj ostrzeżenia  i uwagi"), this);
    cbUwagi->setChecked(true);
    lewa->addWidget(cbUwagi);
    lewa->addWidget(new QLabel(QStringLiteral("Pozycje rejestru   ( bez pozycji edytowanej )"), this));
    ListaPozycji = new QListWidget(this);
    // An empty register gets one blank row. The overlap loop in Sprawdz walks Fspis, not the rows,
    // so this row is never highlighted.
    if (Fspis.empty())
        ListaPozycji->addItem(QStringLiteral(" "));
    for (const TinnaPozycja& p : Fspis)
        ListaPozycji->addItem(p.linia);
    lewa->addWidget(ListaPozycji, 1);
    auto* przyciski = new QHBoxLayout;
    BtnZatwierdz = new QPushButton(QStringLiteral("Zatwierdź"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnZatwierdz->setAutoDefault(false);
    BtnAnuluj->setAutoDefault(false);
    przyciski->addStretch();
    przyciski->addWidget(BtnZatwierdz);
    przyciski->addWidget(BtnAnuluj);
    lewa->addLayout(przyciski);
    uklad->addLayout(lewa, 3);

    auto* ramkaHarm = new QGroupBox(QStringLiteral("Harmonogram"), this);
    auto* harm = new QVBoxLayout(ramkaHarm);
    // The schedule panel has to exist before UstawKod below, because KontrolkiWgRodzaju enables
    // the panel's BtnOd, BtnDo and BtnIle.
    Fkalen = UtworzHarmonogramPanel(this);
    Fkalen->setParent(ramkaHarm, Qt::Widget);
    harm->addWidget(Fkalen);
    uklad->addWidget(ramkaHarm, 2);
    Fkalen->Inicjuj(Fnotka.Ktoto, Frok, Fmsc, FharmonCP.DaneKalen, true);

    // Filling from the entry.
    UstawKod(Fnotka.Ident);
    // Dates go through UstawDaty so FodData and FdataDo agree with the fields; Sprawdz reads the
    // members, not the texts.
    UstawDaty(Fnotka.Dpas.OdData, Fnotka.Dpas.DataDo);
    EdyGodz->setText(QString::number(Fnotka.Dpas.Godzin));
    EdyMin->setText(QString::number(Fnotka.Dpas.Minut));
    EdyZnaki->setText(Fnotka.Dpas.Znaki);
    // The flags are read from a copy of the entry's data. The radio buttons and check box are set
    // before their signals are connected, and KontrolkiWgRodzaju then clears whatever the kind
    // does not allow.
    TdanePas d = Fnotka.Dpas;
    (d.FlagaCzasHarmon(-1) ? rbHarmon : rbWpisany)->setChecked(true);
    cbOkres->setChecked(d.FlagaCzasOkresu(-1));
    KontrolkiWgRodzaju();

    // Picking a start keeps the end unless the end would come before it. With the end on the 3rd
    // and a new start on the 10th, both become the 10th.
    Fkalen->NaOdDataKlik = [this] {
        const TDataSeryjna od = Fkalen->WybranaData();
        UstawDaty(od, FdataDo < od ? od : FdataDo);
    };
    // The end is taken as picked; an end before the start is refused only in Sprawdz.
    Fkalen->NaDataDoKlik = [this] { UstawDaty(FodData, Fkalen->WybranaData()); };
    // The panel's period window needs both dates, so they are handed to the panel before the
    // window opens.
    Fkalen->NaIleDniKlik = [this] {
        WymagajKomunikatOkna(this, FodData != 0 && FdataDo != 0, QStringLiteral("!Najpierw wprowadź obie daty okresu"));
        Fkalen->setOdData(FodData);
        Fkalen->setDataDo(FdataDo);
        Fkalen->OknoDaneOkresu();
    };
    // Marks are kept in capitals. The cursor is put back because setText moves it to the end.
    PolaczStrzezone(EdyZnaki, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = EdyZnaki->cursorPosition();
        EdyZnaki->setText(t.toUpper());
        EdyZnaki->setCursorPosition(p);
    });
    PolaczStrzezone(BtnKod, &QToolButton::clicked, this, [this] { WybierzKod(); });
    PolaczStrzezone(rbWpisany, &QRadioButton::toggled, this, [this](bool) { KontrolkiWgRodzaju(); });
    PolaczStrzezone(LinkZnaki, &QLabel::linkActivated, this,
                    [this](const QString&) { PokazPlakat(this, EdyZnaki, QString::fromUtf8(kTekstZnakow), 350, -200, 25); });
    PolaczStrzezone(BtnZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

// Takes only a code that RodzajPasZKodu knows. An unknown code is shown in EdyKod (empty for 0),
// but Fnotka.Ident keeps its old value. KontrolkiWgRodzaju then sees the field and the identifier
// differ and switches the kind's controls off: with Ident 12 and an unknown 99, EdyKod "99" does
// not match "12". Returns whether the code was taken.
bool TCPrejDial::UstawKod(int kod)
{
    TrodzajPas r;
    if (!RodzajPasZKodu(kod, r)) {
        EdyKod->setText(kod != 0 ? QString::number(kod) : QString());
        EdyNazwa->clear();
        KontrolkiWgRodzaju();
        return false;
    }
    Fnotka.Ident = kod;
    EdyKod->setText(QString::number(kod));
    EdyNazwa->setText(Fnotka.Nazwa());
    KontrolkiWgRodzaju();
    return true;
}

void TCPrejDial::UstawDaty(TDataSeryjna od, TDataSeryjna doD)
{
    FodData = od;
    FdataDo = doD;
    EdyOd->setText(od != 0 ? DatNaStr(od) : QString());
    EdyDo->setText(doD != 0 ? DatNaStr(doD) : QString());
}

// Sets each control from the kind. The date buttons need a known code that matches the field, the
// time frame a kind with entered time, the schedule choice a kind that allows it, and the marks a
// kind that takes them. Controls switched off are also emptied, so Sprawdz never reads a value the
// kind does not allow.
void TCPrejDial::KontrolkiWgRodzaju()
{
    const bool znany = Fnotka.KodOk() && EdyKod->text() == QString::number(Fnotka.Ident);
    for (QPushButton* b : {Fkalen->BtnOd, Fkalen->BtnDo, Fkalen->BtnIle})
        b->setEnabled(znany);
    const bool czas = znany && Fnotka.InWpisCzasu();
    RamkaCzas->setEnabled(czas);
    rbWpisany->setEnabled(czas);
    rbHarmon->setEnabled(czas && Fnotka.InCzasZharm());
    // The forced choice is made with rbWpisany's signals blocked, because its toggled handler
    // calls this method again.
    if (!czas || !Fnotka.InCzasZharm()) {
        const QSignalBlocker b(rbWpisany);
        rbWpisany->setChecked(true);
    }
    const bool wpis = czas && rbWpisany->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EdyGodz, EdyMin, cbOkres})
        w->setEnabled(wpis);
    if (!wpis) {
        EdyGodz->clear();
        EdyMin->clear();
        cbOkres->setChecked(false);
    }
    const bool znaki = znany && Fnotka.InWpisKodZn();
    EdyZnaki->setReadOnly(!znaki);
    if (!znaki)
        EdyZnaki->clear();
}

QString TCPrejDial::LinieKodow() const { return LinieKodowRejestru(nullptr); }

// Opens the picker on the current code, or on nothing while no valid code is set. Returns false
// when the picker is left without a choice. Otherwise it returns true, even when the returned text
// is not a number and the code stays as it was.
bool TCPrejDial::WybierzKod()
{
    QString opis;
    QString kod = Fnotka.KodOk() ? QString::number(Fnotka.Ident) : QString();
    if (!WybierzKontekst(this, LinieKodow(), 6, 420, 20, 0, EdyKod, opis, kod))
        return false;
    bool ok = false;
    const int n = kod.trimmed().toInt(&ok);
    if (ok)
        UstawKod(n);
    return true;
}

// A warning question under the common title. Its answer goes to Wymagaj, so what a refusal does to
// Sprawdz is decided there.
void TCPrejDial::Ostrzez(const QString& tekst, int domyslny)
{
    Wymagaj(PytanieOkAnulujOknaNagl(this, kOstrzezenie, tekst, domyslny));
}

// Counts over each day of the entry's period, from the schedule: days off, days planned over 780
// minutes, days planned below the entered time, and days where plan plus entered time exceed 780
// or 1440. With time from the schedule, the entered time is the plan itself. A working day planned
// 480 with 360 entered adds to suma780 (840 > 780) but not to suma1440. The kind then picks which
// counts become warning blocks; kinds not listed give none.
QString TCPrejDial::UwagiHarmonogramu(const TnotaPas& n, int minuty, bool zHarmonogramu) const
{
    int wolne = 0, plan780 = 0, planMniej = 0, suma780 = 0, suma1440 = 0;
    const QDate od = QDateZDaty(n.Dpas.OdData), doD = QDateZDaty(n.Dpas.DataDo);
    for (QDate d = od; d <= doD; d = d.addDays(1)) {
        // Days are looked up by month and day only. Sprawdz calls this only after both dates are
        // inside the report month.
        const TcpDnia& dz = FharmonCP.DaneKalen(d.month(), d.day());
        // A day off counts as 0 planned minutes.
        const int plan = dz.InToPraca() ? dz.PlanCzas() : 0;
        wolne += dz.InToPraca() ? 0 : 1;
        const int wpis = zHarmonogramu ? plan : minuty;
        plan780 += plan > 780 ? 1 : 0;
        planMniej += plan < wpis ? 1 : 0;
        suma780 += plan + wpis > 780 ? 1 : 0;
        suma1440 += plan + wpis > 1440 ? 1 : 0;
    }
    switch (n.Rodzaj()) {
    case pa_GodzNadliczb50:
        return Uwaga(kUwagaWolne100, wolne) + Uwaga(kUwaga13, suma780) + Uwaga(kUwaga24, suma1440);
    case pa_GodzNadliczb100:
        return Uwaga(kUwaga13, suma780) + Uwaga(kUwaga24, suma1440);
    case pa_PracaNocna:
    case pa_PracaZabrMlodoc:
        return Uwaga(kUwaga13, plan780) + Uwaga(kUwagaPlan, planMniej);
    case pa_DyzurBezPracy:
        return Uwaga(kUwaga13, plan780) + Uwaga(kUwagaDyzur24, suma1440);
    case pa_WolneZaNadgodz:
    case pa_WolneZaDyzury:
    case pa_UrWypoczGodzin:
        return Uwaga(kUwagaWolne, wolne) + Uwaga(kUwagaPlan, planMniej);
    case pa_PracaZdalnaOkaz:
    case pa_Delegacja:
    case pa_UrOpiekun188:
    case pa_ZwoSilaWyzsza:
    case pa_UrOkolicznosc:
    case pa_InneUsprawied:
    case pa_UrOpiekunczy173:
    case pa_Nieusprawiedliw:
        return Uwaga(kUwagaWolne, wolne);
    default:
        return {};
    }
}

bool TCPrejDial::Sprawdz()
{
    // Works on a copy; Fnotka is replaced only after every check and question has been passed, so
    // a stop midway leaves the entry as it was.
    TnotaPas n = Fnotka;
    n.Dpas.OdData = FodData;
    n.Dpas.DataDo = FdataDo;
    n.Dpas.Znaki = EdyZnaki->text().trimmed();
    // Flags are rebuilt from the controls: cleared here, then set below for time from the schedule
    // or for time over the whole period.
    n.Dpas.Flagi = 0;
    const bool czas = n.KodOk() && n.InWpisCzasu();
    // Kinds without entered time keep 0 hours and 0 minutes, whatever the fields hold.
    n.Dpas.Godzin = czas ? EdyGodz->text().toInt() : 0;
    n.Dpas.Minut = czas ? EdyMin->text().toInt() : 0;
    const bool uwagi = cbUwagi->isChecked();
    // X is shorthand for WymagajKomunikatOkna with this dialog as parent. Sprawdz has no false
    // return, so any stop on a failed check comes from that call.
    const auto X = [this](bool warunek, const QString& tekst) { WymagajKomunikatOkna(this, warunek, tekst); };

    X(n.KodOk() && EdyKod->text() == QString::number(n.Ident), QStringLiteral("XNie wprowadzono pozycji"));
    X(DataDobra(FodData) && DataDobra(FdataDo), QStringLiteral("XNie wprowadzono okresu"));
    X(FodData <= FdataDo, QStringLiteral("XNieprawidłowa kolejność dat okresu"));
    // The report month as one RokMsc number; the checks below keep both dates inside it. For March
    // 2024 raport is 24291: an end in April (24292) fails the late-end check, and a start in
    // February (24290) fails the start-in-month check.
    const int raport = Frok * 12 + Fmsc;
    X(RokMsc(FdataDo) <= raport, QStringLiteral("XZbyt późna data końca okresu"));
    X(RokMsc(FodData) >= Frok * 12 + 1, QStringLiteral("XZa wczesna data początku okresu"));
    X(RokMsc(FodData) == raport, QStringLiteral("XData początku okresu wykracza poza miesiąc raportu"));
    X(RokMsc(FdataDo) == raport, QStringLiteral("XData końca okresu wykracza poza miesiąc raportu"));

    // Overlap is asked whatever the warnings switch says.
    for (int i = 0; i < static_cast<int>(Fspis.size()); ++i) {
        const TinnaPozycja& p = Fspis[static_cast<std::size_t>(i)];
        // Closed periods overlap when each starts no later than the other ends, so 5–10 and 10–12
        // overlap on the 10th. Only the first overlapping entry is highlighted and asked about.
        if (p.OdData <= FdataDo && FodData <= p.DataDo) {
            ListaPozycji->setCurrentRow(i);
            Wymagaj(PytanieOkAnulujOknaNagl(
                this, kOstrzezenie,
                QStringLiteral("!Wpisany okres koliduje z innym wpisem rejestru|( podświetlonym w tabelce: \"Pozycje "
                               "rejestru\" )|Nałożenie okresów spowoduje  LICZNE  BŁĘDY !||               Czy mimo to "
                               "zatwierdzić ?"),
                2));
            break;
        }
    }

    // The length counts both ends: the 3rd to the 5th is 5-3+1 = 3 days. The limit comes from the
    // first kind test that holds (one day, two days, or five for kOkres5dni); other kinds get no
    // limit here.
    const int dni = static_cast<int>(FdataDo - FodData) + 1;
    if (n.InOkres1day())
        X(dni <= 1, QStringLiteral("XZa długi okres - dozwolony 1 dzień"));
    else if (n.InOkres2dni())
        X(dni <= 2, QStringLiteral("XZa długi okres - dozwolone 2 dni"));
    else if (kOkres5dni.Zawiera(n.Rodzaj()))
        X(dni <= 5, QStringLiteral("XZa długi okres - dozwolone %1 dni").arg(5));

    // A mark is refused for kinds that take none. Rest leave, also by hours, and maternity leave
    // accept only the listed marks, compared exactly after trimming.
    X(n.Dpas.Znaki.isEmpty() || n.InWpisKodZn(), QStringLiteral("XTa pozycja nie może posiadać oznaczenia"));
    const auto znakiZ = [&n](std::initializer_list<const char*> dozwolone) {
        if (n.Dpas.Znaki.isEmpty())
            return true;
        for (const char* z : dozwolone)
            if (n.Dpas.Znaki == QLatin1String(z))
                return true;
        return false;
    };
    if (n.InUrlWypocz() || n.Rodzaj() == pa_UrWypoczGodzin)
        X(znakiZ({"N", "Z", "NZ", "ZN"}), QStringLiteral("XNieprawidłowe oznaczenie rodzaju urlopu"));
    if (n.InUrMacierz())
        X(znakiZ({"O", "R", "Z", "D"}), QStringLiteral("XNieprawidłowe oznaczenie typu okresu urlopu macierzyńskiego"));

    bool zHarmonogramu = false;
    // The time rules apply only to kinds with entered time. The 24-hour limit is checked before
    // the choice between entered and schedule time.
    if (czas) {
        X(n.Dpas.miczas() <= 1440, QStringLiteral("XWpisano okres czasu dłuższy niż 24 godziny"));
        // These two questions are asked only with warnings on; the checks made through X are not
        // affected by the switch.
        if (uwagi && dni > 1)
            Ostrzez(QStringLiteral("!Podano okres  %1 dni|Czy wpisać ten okres ?").arg(dni));
        if (uwagi && n.Dpas.Minut != 0)
            Ostrzez(QStringLiteral("!W ramce \"Czas\" podano minuty|Czy potwierdzasz wpis minut ?"));
        // Time from the schedule drops the entered hours and minutes and sets the schedule flag;
        // the warnings below then compare against the plan itself.
        if (rbHarmon->isChecked()) {
            X(n.InCzasZharm(), QStringLiteral("XDla tej pozycji nie można pobierać czasu z harmonogramu"));
            n.Dpas.Godzin = 0;
            n.Dpas.Minut = 0;
            n.Dpas.FlagaCzasHarmon(1);
            zHarmonogramu = true;
        } else {
            X(n.Dpas.miczas() > 0, QStringLiteral("XTa pozycja wymaga określenia czasu"));
            // Entered time for more than one day is taken only with cbOkres ticked, and is then
            // stored with the period flag.
            if (dni > 1) {
                X(cbOkres->isChecked(), QStringLiteral("XOkres dłuższy niż 1 dzień - zaznacz pole:|") + cbOkres->text());
                n.Dpas.FlagaCzasOkresu(1);
            }
        }
    }

    // Schedule warnings need warnings on and both dates in one month; the earlier checks already
    // put both dates in the report month.
    if (uwagi && QDateZDaty(FodData).month() == QDateZDaty(FdataDo).month()) {
        const QString u = UwagiHarmonogramu(n, n.Dpas.miczas(), zHarmonogramu);
        if (!u.isEmpty())
            Ostrzez(QStringLiteral("!Z harmonogramu pracy wynika, że:||") + u
                    + QStringLiteral("Czy mimo to zatwierdzić zmiany ?||"));
    }
    Fnotka = n;
    return true;
}

void TCPrejDial::Zatwierdz()
{
    if (Sprawdz())
        accept();
}

// Runs the entry dialog modally. nota changes only when the dialog is accepted, which happens only
// after Sprawdz reached its end.
bool EdytujPozycjeRejestru(QWidget* wlasciciel, const TharmonCP& harmon, TnotaPas& nota,
                           const std::vector<TinnaPozycja>& inne)
{
    TCPrejDial d(wlasciciel, harmon, nota, inne);
    if (d.exec() != QDialog::Accepted)
        return false;
    nota = d.Fnotka;
    return true;
}

// ======================================================================== register window

namespace {

// Grid columns: a field of the register view and its header. Their order fixes the column indices
// below and the two date columns (5 and 6) widened in Odswiez.
const TopisKolumnySiatki kKolumnyRejestrCzasu[] = {
    {"IDREJESTR", "ID"}, {"Rok", "Rok"},       {"Miesiac", "Mies."}, {"Ident", "Kod"},
    {"Nazwa", "Nazwa"},  {"OdDaty", "Od Daty"}, {"DoDaty", "Do Daty"}, {"Godzin", "Godzin"},
    {"Minut", "Minut"},  {"Znaki", "Znaki"},   {"Flagi", "Flagi"},
};
// The ID and flag columns are hidden unless AcKolumny is checked.
constexpr int KolumnaID = 0;
constexpr int KolumnaFlagi = 10;

} // namespace

TCPrejEdyc::TCPrejEdyc(QWidget* wlasciciel, TModulCzas& MCP, const TPaczkaKadrowa& paczka, const Tgodnosc& godn,
                       int rok, int msc)
    : QDialog(wlasciciel), FMCP(MCP), Fpaczka(paczka), Fgodnosc(godn), Frok(rok), Fmsc(msc)
{
    setObjectName(QStringLiteral("TCPrejEdyc"));
    setWindowTitle(QStringLiteral(" Rejestr okresów czasu  pracy i absencji"));
    UstawTematPomocy(this, TematRejestru);
    resize(820, 480);
    auto* uklad = new QVBoxLayout(this);
    auto* pasek = new QToolBar(this);
    // Each action shows its text as both caption and tooltip, with a standard style icon.
    const auto akcja = [&](const char* podpowiedz, QStyle::StandardPixmap ikona) {
        QAction* a = pasek->addAction(style()->standardIcon(ikona), QString::fromUtf8(podpowiedz));
        a->setToolTip(QString::fromUtf8(podpowiedz));
        return a;
    };
    AcKadryFirst = akcja(" Pierwsze nazwisko ", QStyle::SP_MediaSkipBackward);
    AcKadryPrior = akcja(" Poprzednie nazwisko ", QStyle::SP_MediaSeekBackward);
    AcKadryNext = akcja(" Następne nazwisko ", QStyle::SP_MediaSeekForward);
    AcKadryLast = akcja(" Ostatnie nazwisko ", QStyle::SP_MediaSkipForward);
    AcWybierz = akcja(" Wybierz osobę z kadr ", QStyle::SP_FileDialogContentsView);
    pasek->addSeparator();
    AcDodaj = akcja(" Dodaj pozycję ", QStyle::SP_FileDialogNewFolder);
    AcUsun = akcja(" Usuń pozycję ", QStyle::SP_TrashIcon);
    AcPopraw = akcja(" Popraw pozycję ", QStyle::SP_FileDialogDetailedView);
    AcDrukuj = akcja(" Drukuj rejestr ", QStyle::SP_DialogSaveButton);
    AcKolumny = akcja(" Pokazuj wszystkie kolumny ", QStyle::SP_FileDialogListView);
    AcKolumny->setCheckable(true);
    pasek->addSeparator();
    AcSuma = akcja(" Suma wybranej pozycji rejestru czasu pracy ", QStyle::SP_FileDialogInfoView);
    AcUrlopy = akcja(" Informacja o urlopach  ", QStyle::SP_DirIcon);
    AcChoroby = akcja("Okresy absencji chorobowej i wypadkowej ", QStyle::SP_MessageBoxCritical);
    AcInfo = akcja("Rejestr zdarzeń czasowych", QStyle::SP_MessageBoxInformation);
    pasek->addSeparator();
    AcZamknij = akcja(" Zamknij ", QStyle::SP_DialogCloseButton);
    uklad->addWidget(pasek);

    auto* gora = new QHBoxLayout;
    LabOsoba = new QLabel(this);
    QFont f = LabOsoba->font();
    f.setBold(true);
    LabOsoba->setFont(f);
    BtnMiesiac = new QToolButton(this);
    BtnMiesiac->setPopupMode(QToolButton::InstantPopup);
    BtnRok = new QToolButton(this);
    BtnRok->setPopupMode(QToolButton::InstantPopup);
    gora->addWidget(LabOsoba, 1);
    gora->addWidget(BtnMiesiac);
    gora->addWidget(BtnRok);
    uklad->addLayout(gora);
    Siatka = new TmojeGrid(this);
    Siatka->UstawTylkoDoOdczytu(true);
    uklad->addWidget(Siatka, 1);
    LabStan = new QLabel(this);
    uklad->addWidget(LabStan);

    // "Cały ROK" sets month 0, which makes the view browse-only; each month item sets its own
    // number.
    auto* menuMsc = new QMenu(BtnMiesiac);
    menuMsc->addAction(QStringLiteral("Cały ROK"), this, [this] { Strzez([&] { UstawMiesiac(0); }); });
    for (int m = 1; m <= 12; ++m)
        menuMsc->addAction(NazwyMiesiecy.value(m - 1), this, [this, m] { Strzez([&] { UstawMiesiac(m); }); });
    BtnMiesiac->setMenu(menuMsc);
    auto* menuRok = new QMenu(BtnRok);
    int pierwszy = 0, ostatni = 0;
    ZakresLatKalendarza(pierwszy, ostatni);
    // Years run from the calendar's first year to its last, or to Frok when that is later, so the
    // opened year is always listed.
    for (int r = pierwszy; r <= std::max(ostatni, Frok); ++r)
        menuRok->addAction(QString::number(r), this, [this, r] { Strzez([&] { UstawRok(r); }); });
    BtnRok->setMenu(menuRok);

    // Each toolbar action runs guarded and then updates which actions are enabled, since it may
    // have moved the person or changed the rows.
    const auto polacz = [this](QAction* a, std::function<void()> f) {
        PolaczStrzezone(a, &QAction::triggered, this, [this, f](bool) {
            f();
            UstawAkcje();
        });
    };
    polacz(AcKadryFirst, [this] { IdzDoOsoby(0); });
    // Previous and next step one position; IdzDoOsoby drops a position that DobryNr refuses.
    polacz(AcKadryPrior, [this] { IdzDoOsoby(Fpaczka.Fpozycja - 1); });
    polacz(AcKadryNext, [this] { IdzDoOsoby(Fpaczka.Fpozycja + 1); });
    polacz(AcKadryLast, [this] { IdzDoOsoby(Fpaczka.Ostatni()); });
    // The window moves only when the package finds the picked person; otherwise the current person
    // stays.
    polacz(AcWybierz, [this] {
        Tgodnosc g = Fgodnosc;
        if (WybierzOsobeZpaczki(this, Fpaczka, g) && Fpaczka.JestPan(g))
            IdzDoOsoby(Fpaczka.Fpozycja);
    });
    polacz(AcDodaj, [this] { Dodaj(); });
    polacz(AcPopraw, [this] { Popraw(); });
    polacz(AcUsun, [this] { Usun(); });
    polacz(AcDrukuj, [this] {
        KomunikatOkna(this, QStringLiteral("Pozycje rejestru należy drukować z planszy kadrowej|menu:  \"Dokument\" – "
                                           "\"Wydruk rejestru czasu pracy\""));
    });
    polacz(AcKolumny, [this] {
        Siatka->setColumnHidden(KolumnaID, !AcKolumny->isChecked());
        Siatka->setColumnHidden(KolumnaFlagi, !AcKolumny->isChecked());
    });
    polacz(AcSuma, [this] { PokazSumePozycji(this, RekordOsoby(), FMCP, Frok); });
    polacz(AcUrlopy, [this] {
        if (WymagajHarmonogramu())
            PokazSzybkaInfoUrlop(this, 6, RekordOsoby(), FMCP, Frok);
    });
    polacz(AcChoroby, [this] {
        if (WymagajHarmonogramu())
            PokazSzybkaInfoChorob(this, 1, RekordOsoby(), FMCP, Frok);
    });
    polacz(AcInfo, [this] {
        KomunikatOknaNagl(
            this, QStringLiteral("Rejestr zdarzeń czasowych"),
            QStringLiteral("Główną funkcją planszy rejestru jest zapisywanie zdarzeń|i ich udostępnianie a nie "
                           "przetwarzanie i prezentacja.||Dlatego plansza rejestru nie zawiera wielu informacji,|które "
                           "uzyskuje się przez łączną analizę rejestru oraz |harmonogramu pracy osoby.  Takie "
                           "informacje uzyskasz  |z plansz: kadr, list płac i zestawów list.           ||Można jednak "
                           "szybko uzyskać informacje o absencjach   |chorobowych i urlopach osoby, przez przyciski "
                           "paska   |( z ikonami  \"kalendarza z krzyżykiem\"  i  \"drzewka\""));
    });
    polacz(AcZamknij, [this] { reject(); });

    // Previous and next repeat while held.
    const auto powtarzaj = [this, pasek](QAction* a) {
        auto* r = new Trepeter(this);
        r->UstawXbutt(qobject_cast<QToolButton*>(pasek->widgetForAction(a)));
        // A held button repeats only while no refresh is running, matching IdzDoOsoby, which drops
        // steps while busy.
        r->XnaWarunkiRep = [this](QObject*, bool& akcept) { akcept = !Fzajety; };
        return r;
    };
    FrepPrior = powtarzaj(AcKadryPrior);
    FrepNext = powtarzaj(AcKadryNext);

    // Called for the opening person, as RekordOsoby does before Wydany.
    Fpaczka.JestPan(Fgodnosc);
    Siatka->UstawZrodlo(FMCP.CPrejVirt);
    // Forced, so the view opens whatever the Old fields hold.
    Odswiez(true, 0);
}

TCPrejEdyc::~TCPrejEdyc()
{
    // The view opened by Odswiez is closed when the window goes.
    Strzez([this] { FMCP.ZamknijWidokRejestru(); });
}

void TCPrejEdyc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Reloads only if the person, year or month changed since the last load.
    Strzez([this] { Odswiez(false); });
}

TrekordKadr TCPrejEdyc::RekordOsoby()
{
    Fpaczka.JestPan(Fgodnosc);
    return Fpaczka.Wydany();
}

// Switches the window between busy and idle: the toolbar, grid and month and year buttons are
// disabled, the wait cursor is pushed and the status line is set. Calls must alternate true and
// false, because each true pushes one override cursor and each false pops one.
void TCPrejEdyc::Zajety(bool tak)
{
    Fzajety = tak;
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QToolBar*>(), Siatka, BtnMiesiac, BtnRok})
        w->setEnabled(!tak);
    if (tak) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        LabStan->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
        LabStan->setText(QStringLiteral("Operacje  systemowe  –  CZEKAJ . . . . ."));
    } else {
        QApplication::restoreOverrideCursor();
        LabStan->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
        LabStan->setText(Fmsc == 0 ? QStringLiteral("W widoku  \"Cały ROK\"  można tylko przeglądać pozycje (bez "
                                                    "edycji).")
                                   : QStringLiteral(" "));
    }
}

// Reopens the register view for the person, year and month. Without wymus it does nothing when
// none of these changed since the last load. A new person or year also drops the cached schedule,
// so WymagajHarmonogramu reads it again, and forces tryb 0.
void TCPrejEdyc::Odswiez(bool wymus, int tryb)
{
    const bool innaOsoba = !Fgodnosc.TaSama(FgodnOld) || Frok != FrokOld;
    if (!wymus && !innaOsoba && Fmsc == FmscOld)
        return;
    if (innaOsoba) {
        FharmonCP.Czysc();
        tryb = 0;
    }
    LabOsoba->setText(Fgodnosc.Rozwin(false, QStringLiteral(" ")));
    BtnMiesiac->setText(Fmsc == 0 ? QStringLiteral("Cały ROK") : NazwyMiesiecy.value(Fmsc - 1));
    BtnRok->setText(QString::number(Frok) + QStringLiteral(" r."));
    Zajety(true);
    // Koniec ends the busy state when the scope is left, also when opening the view throws.
    struct Koniec {
        TCPrejEdyc* o;
        ~Koniec() { o->Zajety(false); }
    } koniec{this};
    FgodnOld = Fgodnosc;
    FrokOld = Frok;
    FmscOld = Fmsc;
    FMCP.OtworzWidokRejestru(Frok, tryb, Fgodnosc, Fmsc);
    Siatka->UstawZrodlo(FMCP.CPrejVirt);
    // Columns, the hidden ID and flag columns and the two date widths are set again after each
    // reopen.
    Siatka->UstawKolumny(KolumnySiatki(kKolumnyRejestrCzasu));
    Siatka->setColumnHidden(KolumnaID, !AcKolumny->isChecked());
    Siatka->setColumnHidden(KolumnaFlagi, !AcKolumny->isChecked());
    for (int k : {5, 6})
        Siatka->setColumnWidth(k, 90);
    UstawAkcje();
}

// Adding needs a single month; editing and deleting also need rows in the view. Navigation needs
// an idle window and a valid position, with first and previous off at the start and next and last
// off at the end.
void TCPrejEdyc::UstawAkcje()
{
    const bool wiersze = FMCP.CPrejVirt->Aktywny() && !FMCP.CPrejVirt->Pusty();
    AcDodaj->setEnabled(Fmsc > 0);
    AcPopraw->setEnabled(Fmsc > 0 && wiersze);
    AcUsun->setEnabled(Fmsc > 0 && wiersze);
    const bool jest = !Fpaczka.Pusty() && Fpaczka.DobryNr(Fpaczka.Fpozycja);
    AcKadryFirst->setEnabled(!Fzajety && jest && !Fpaczka.ToPocz());
    AcKadryPrior->setEnabled(!Fzajety && jest && !Fpaczka.ToPocz());
    AcKadryNext->setEnabled(!Fzajety && jest && !Fpaczka.ToKonc());
    AcKadryLast->setEnabled(!Fzajety && jest && !Fpaczka.ToKonc());
}

void TCPrejEdyc::UstawMiesiac(int msc)
{
    // Month 0 is the whole year; values outside 0..12 are clamped.
    Fmsc = std::clamp(msc, 0, 12);
    Odswiez(false, 0);
}

void TCPrejEdyc::UstawRok(int rok)
{
    Frok = rok;
    Odswiez(false, 0);
}

void TCPrejEdyc::IdzDoOsoby(int pozycja)
{
    // A request while the previous one is processed is dropped.
    if (Fzajety || !Fpaczka.DobryNr(pozycja))
        return;
    // The package moves first and the shown person is taken from it, so Odswiez sees a new person
    // and reloads.
    Fpaczka.Ustaw(pozycja);
    Fgodnosc = Fpaczka.Wydany().Godnosc;
    Odswiez(false, 0);
}

// The schedule is read once per person and year, since Odswiez clears it on a change. Returns true
// when it is present; otherwise it shows a message and returns false, and callers then allow only
// browsing.
bool TCPrejEdyc::WymagajHarmonogramu()
{
    if (!FharmonCP.Wykonano)
        FMCP.CzytajKalendarzOsoby(Frok, Fgodnosc, FharmonCP);
    if (FharmonCP.Wykonano)
        return true;
    KomunikatOkna(this, QStringLiteral("XBrak harmonogramu osoby:  %1  na rok: %2|Edycja rejestru niemożliwa - "
                                       "dozwolone tylko przeglądanie")
                            .arg(Fgodnosc.Urzedowo(false, QStringLiteral(" ")))
                            .arg(Frok));
    return false;
}

// The person's other entries in the month, for the dialog's list and overlap check. They are read
// through a second TModulCzas made on first use with this window as parent and kept for later
// calls. The edited entry is left out by IDrej, and each line reads "from – to" followed by the
// kind's name.
std::vector<TinnaPozycja> TCPrejEdyc::InnePozycje(const TnotaPas& nota)
{
    if (!MCPprivate)
        MCPprivate = new TModulCzas(this, FMCP.Baza(), FMCP.Uzytkownik());
    std::vector<TinnaPozycja> w;
    const TstosNotPas stos = MCPprivate->WydajStosCPrejestr(nota.aRok, nota.aMies, nota.aMies, nota.Ktoto, true,
                                                           TzbiorPas(), QString());
    for (const TnotaPas& n : stos.aNoty)
        if (n.IDrej != nota.IDrej && n.aMies == nota.aMies)
            w.push_back({DatNaStr(n.Dpas.OdData) + QStringLiteral(" \u2013 ") + DatNaStr(n.Dpas.DataDo)
                             + QStringLiteral("    ") + n.Nazwa(),
                         n.Dpas.OdData, n.Dpas.DataDo});
    return w;
}

void TCPrejEdyc::Edytuj(bool nowa)
{
    // Editing needs the right to write HR data and a single month. Changing an existing entry also
    // needs a row, and both cases need the schedule.
    if (!FMCP.Uzytkownik().PrawoZapisuKadr(false) || Fmsc == 0)
        return;
    if (!nowa && (!FMCP.CPrejVirt->Aktywny() || FMCP.CPrejVirt->Pusty()))
        return;
    if (!WymagajHarmonogramu())
        return;
    // A new entry starts empty; in both cases year, month and person are taken from the window.
    TnotaPas nota = nowa ? TnotaPas{} : FMCP.WydajPozycjeWidoku();
    nota.aRok = Frok;
    nota.aMies = Fmsc;
    nota.Ktoto = Fgodnosc;
    if (!EdytujPozycjeRejestru(this, FharmonCP, nota, InnePozycje(nota)))
        return;
    // A failed save is shown and the view is still reloaded, with tryb 2 after adding and 1 after
    // editing.
    try {
        FMCP.NotujPozycjeRejestru(nowa, nota);
    } catch (...) {
        PokazBiezacyWyjatek();
    }
    Odswiez(true, nowa ? 2 : 1);
}

// Has the same preconditions as editing an existing entry, without the schedule. The clerk
// confirms first, and a failed delete is shown before the reload.
void TCPrejEdyc::Usun()
{
    if (!FMCP.Uzytkownik().PrawoZapisuKadr(false) || Fmsc == 0 || !FMCP.CPrejVirt->Aktywny() || FMCP.CPrejVirt->Pusty())
        return;
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("!Usunięcie wpisu, który był już użyty w obliczeniach,|spowoduje "
                                            "konieczność powtórzenia tych obliczeń.|(np. bilansów czasu, składników "
                                            "wypłat, raportów)||             Czy na pewno usunąć pozycję ?"),
                             2))
        return;
    try {
        FMCP.UsunPozycjeRejestru();
    } catch (...) {
        PokazBiezacyWyjatek();
    }
    Odswiez(true, 1);
}

// Year 0 means the current year and month 0 the current month. The year is clamped to the
// calendar's years and the month to 1..12, so a month of 15 becomes 12 and the window never opens
// on the whole year.
void PokazRejestrCzasu(QWidget* wlasciciel, TModulKadry& MK, TModulCzas& MCP, const Tgodnosc& godn, int rok, int msc)
{
    const QDate dzis = QDate::currentDate();
    int pierwszy = 0, ostatni = 0;
    ZakresLatKalendarza(pierwszy, ostatni);
    rok = std::clamp(rok == 0 ? dzis.year() : rok, pierwszy, ostatni);
    msc = std::clamp(msc == 0 ? dzis.month() : msc, 1, 12);
    TPaczkaKadrowa paczka;
    // The standard package of the HR board; the person has to be in it for navigation and for
    // RekordOsoby.
    MK.PaczkaKadrNaWynos(paczka, srk_Standard);
    if (!paczka.JestPan(godn)) {
        // A board on no person's row hands over an identity without a name.
        const QString kto = godn.Urzedowo(false, QStringLiteral(" ")).trimmed();
        // With no name and Istnieje false, the message asks to place the cursor on a person.
        // Otherwise the next check, given false, names the missing person, or gives their IDosoby
        // when the name is empty.
        WymagajKomunikat(!kto.isEmpty() || godn.Istnieje(),
                         QStringLiteral("XNie wskazano osoby:|ustaw kursor w wierszu osoby, której rejestr chcesz otworzyć."));
        WymagajKomunikat(false, QStringLiteral("XW kadrach brak osoby:|") +
                                    (kto.isEmpty() ? QStringLiteral("identyfikator osoby %1").arg(godn.IDosoby) : kto));
    }
    TCPrejEdyc okno(wlasciciel, MCP, paczka, godn, rok, msc);
    okno.exec();
}
