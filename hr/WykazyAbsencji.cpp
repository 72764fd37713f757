/*
 * Builds two lists over the board's persons: the annual leave used in a period and the days of
 * incapacity in a period. Both share the TwykazAbsencji window, which holds the period, the day
 * range and two employment options; the subclasses add a title and a radio group choosing the
 * leave pool or the kind of incapacity. Each list remembers its choices in its own function-local
 * static. Zapamietaj copies the shared fields back into that memory and into the report options,
 * and PrzywrocWykazyAbsencji resets both memories. The Start functions run the window, write title
 * lines, then walk the persons: a per-person function decides whether the person is listed and
 * builds the row, and the column header is written only before the first listed row.
 */
#include "hr/WykazyAbsencji.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/MojRichEdit.h"
#include "domain/OpcjeRaportow.h"
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/RaportyCzasu.h"
#include "hr/SzybkaInfoCzasu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The help topic numbers of the two windows, passed to UstawTematPomocy through the base
// constructor.
constexpr int TematWykazuUrlopow = 4660;
constexpr int TematWykazuChorob = 4665;

const QString kTytulUrlopow = QStringLiteral("Wykaz wykorzystanych urlopów wypoczynkowych");
const QString kAnaliza = QStringLiteral("Analiza danych kolejnych osób");
// The marks of annual leave each pool counts ("" is leave without a mark).
const QString kPulaNaZadanieWykazyAbsencji = QStringLiteral("N;NZ;ZN");
const QString kPulaZaleglyWykazyAbsencji = QStringLiteral("Z;NZ;ZN");
// Given the mark lists, a leave marked N counts in both the on-demand pool and the current pool,
// while NZ and ZN count in both the on-demand pool and the overdue pool.
const QString kPulaBiezacyWykazyAbsencji = QStringLiteral(";N");
const QString kPulaKazda; // no filter: every mark
const QString kNieznanyWykazyAbsencji = QStringLiteral("???");
// Indexed by pam.rodzaj in the same order as the leave window's radio buttons; the chosen name
// goes into the title line.
const char* const kRodzajePul[] = {"na żądanie", "zaległy", "bieżący", "bieżący + zaległy"};
// What the used-leave list shows, for the link of its range group.
const char* const kPlakatWykazuUrlopow =
    "@H@*Wykaz pokazuje osoby, które w wybranych miesiącach roku wykorzystały urlop wypoczynkowy z wybranej "
    "puli w liczbie dni z podanego zakresu.|@H@*Dla każdej osoby opisano urlop zaległy za poprzedni rok, "
    "wykorzystany w tym roku (cała pula i ile udzielono), urlop bieżący należny za ten rok (wymiar z pola "
    "kadrowego \"Wymiar urlopu w dniach\", ile udzielono i ile pozostało) oraz urlop na żądanie.|@H@*Urlop "
    "udzielony pochodzi z rejestru okresów czasu pracy i absencji. Dni + godz. to czas udzielonego urlopu "
    "podzielony przez dobową normę czasu pracy osoby; liczone są co do minuty, a pokazywane po zaokrągleniu "
    "do godzin.|@H@*Kolumna \"Cała Pula\" (urlop pozostały z poprzedniego roku) jest wypełniana dla urlopu "
    "zaległego oraz bieżącego + zaległego, a przy zaznaczonej opcji \"Zawsze pokazuj całą pulę urlopu "
    "zaległego\" – zawsze.| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";

// Kept for the run of the program.
struct TpamiecWykazu {
    // On the first run, persons with 1 to 99 days are listed.
    int msc1 = 1, msc2 = 0, rok = 0;
    int dniMin = 1, dniMax = 99;
    int rodzaj = 0;
};
struct TpamiecUrlopow : TpamiecWykazu {
    // The leave list preselects the current pool (index 2). The sickness list keeps 0, sickness
    // only.
    TpamiecUrlopow() { rodzaj = 2; }
    QString podtytul;
    bool calaPula = false;
};
// Created on first use and kept until the program ends or PrzywrocWykazyAbsencji resets it.
TpamiecUrlopow& PamiecUrlopow()
{
    static TpamiecUrlopow p;
    return p;
}
TpamiecWykazu& PamiecChorob()
{
    static TpamiecWykazu p;
    return p;
}

// Copies only the fields shared by both windows; the callers store the kind and any fields of
// their own list. The two options go into TopcjeRaportow, which other reports read as well.
void Zapamietaj(const TwykazAbsencji& o, TpamiecWykazu& p, TopcjeRaportow& opcje)
{
    p.msc1 = o.Okres->Msc1;
    p.msc2 = o.Okres->Msc2;
    p.rok = o.Okres->Rok;
    p.dniMin = o.EdyDniMin->value();
    p.dniMax = o.EdyDniMax->value();
    opcje.TylkoPracownicyPlatnika = o.cbZatrudnieni->isChecked();
    opcje.UwzgledniajDatyZatr = o.cbDatyZatrZwol->isChecked();
}

QSpinBox* PoleDni(QWidget* rodzic, int wartosc)
{
    auto* s = new QSpinBox(rodzic);
    // Each field is created with 0, and each subclass then sets it to its remembered value.
    s->setRange(0, 999);
    s->setValue(wartosc);
    return s;
}

// The person's schedule of the year, cleared outside the employment when the option says so.
TharmonCP Harmonogram(TModulCzas& MCP, const TopcjeRaportow& opcje, const TrekordKadr& R, int rok, bool stop)
{
    TharmonCP h = MCP.WydajDaneCPosoby(rok, R.Godnosc, stop);
    if (opcje.UwzgledniajDatyZatr)
        h.ZerujBezrobocie(R.Zatrudniony, R.Zwolniony);
    return h;
}

// The period runs from day 1 of msc1 to the last day of msc2 in the same year; DniMiesiaca gives
// that last day, for example 29 for February in a leap year.
TDataSeryjna PoczatekOkresu(int rok, int msc) { return KodujDate(rok, msc, 1); }
TDataSeryjna KoniecOkresu(int rok, int msc) { return KodujDate(rok, msc, DniMiesiaca(rok, msc)); }

} // namespace

// ---------------------------------------------------------------- the dialogs

TwykazAbsencji::TwykazAbsencji(QWidget* wlasciciel, const QString& tytul, int temat) : QDialog(wlasciciel)
{
    setWindowTitle(tytul);
    // FukladOkna, FukladTytulu, FukladRodzaju, FukladZakresu and FukladOpcji stay open for the
    // subclasses. FukladTytulu starts empty, and FukladRodzaju is placed above the day-range row.
    auto* uklad = FukladOkna = new QVBoxLayout(this);
    FukladTytulu = new QVBoxLayout;
    uklad->addLayout(FukladTytulu);

    auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    auto* uz = new QVBoxLayout(zakres);
    Okres = new TokresMiesiecy(QStringLiteral("Wykaz za okres"), zakres, nullptr);
    uz->addWidget(Okres);
    auto* dni = new QHBoxLayout;
    FukladRodzaju = new QVBoxLayout;
    EdyDniMin = PoleDni(zakres, 0);
    EdyDniMax = PoleDni(zakres, 0);
    dni->addWidget(new QLabel(QStringLiteral("Od:"), zakres));
    dni->addWidget(EdyDniMin);
    dni->addWidget(new QLabel(QStringLiteral("Do:"), zakres));
    dni->addWidget(EdyDniMax);
    dni->addWidget(new QLabel(QStringLiteral("dni"), zakres));
    dni->addStretch();
    uz->addLayout(FukladRodzaju);
    uz->addLayout(dni);
    FukladZakresu = uz;
    uklad->addWidget(zakres);

    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    FukladOpcji = new QVBoxLayout(opcje);
    cbDatyZatrZwol = new QCheckBox(QStringLiteral("Uwzględniaj daty zatrudnienia i zwolnienia"), opcje);
    cbZatrudnieni = new QCheckBox(QStringLiteral("Uwzględniaj tylko pracowników płatnika"), opcje);
    FukladOpcji->addWidget(cbDatyZatrZwol);
    FukladOpcji->addWidget(cbZatrudnieni);
    uklad->addWidget(opcje);

    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(uklad, this, FnaEkran, "|ZDW");
    BtnAnul = przyciski.zamknij;
    BtnDrukuj = przyciski.drukuj;
    BtnEkran = przyciski.wyswietl;
    // Print is the default button, so Enter prints.
    BtnDrukuj->setDefault(true);
    UstawTematPomocy(this, temat);
}

// The Start functions call this before exec; Zapamietaj writes the two boxes back afterwards.
void TwykazAbsencji::UstawOpcje(const TopcjeRaportow& opcje)
{
    cbDatyZatrZwol->setChecked(opcje.UwzgledniajDatyZatr);
    cbZatrudnieni->setChecked(opcje.TylkoPracownicyPlatnika);
}

void TwykazAbsencji::UstawOkres(int rok, int msc1, int msc2)
{
    Okres->Ustaw(rok, msc1, msc2);
}

TkadWykazUrlop::TkadWykazUrlop(QWidget* wlasciciel)
    : TwykazAbsencji(wlasciciel, QStringLiteral(" Wykaz wykorzystanych urlopów wypoczynkowych"), TematWykazuUrlopow)
{
    setObjectName(QStringLiteral("TkadWykazUrlop"));
    const TpamiecUrlopow& pam = PamiecUrlopow();
    // The leave list's title is fixed and shown in a sunken label; only the subtitle can be
    // edited.
    FukladTytulu->addWidget(new QLabel(QStringLiteral("Tytuł "), this));
    Pantytul = new QLabel(kTytulUrlopow, this);
    Pantytul->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FukladTytulu->addWidget(Pantytul);
    FukladTytulu->addWidget(new QLabel(QStringLiteral("Podtytuł  ( nie musisz wypełniać )"), this));
    EdyPodtytul = new QLineEdit(pam.podtytul, this);
    EdyPodtytul->setMaxLength(100);
    FukladTytulu->addWidget(EdyPodtytul);

    FukladRodzaju->addWidget(
        new QLabel(QStringLiteral("Pokaż osoby, których  udzielone urlopy spełniają warunek:"), this));
    FukladRodzaju->addWidget(new QLabel(QStringLiteral("– suma dotyczy urlopu:"), this));
    const char* const pule[] = {"Na żądanie", "Zaległy za zeszły rok", "Bieżący", "Bieżący + zaległy"};
    for (int i = 0; i < 4; ++i) {
        RadioPula[i] = new QRadioButton(QString::fromUtf8(pule[i]), this);
        FukladRodzaju->addWidget(RadioPula[i]);
    }
    FukladRodzaju->addWidget(new QLabel(QStringLiteral("– suma  dni urlopu"), this));
    // The clamp keeps a remembered index within the four pools.
    RadioPula[std::clamp(pam.rodzaj, 0, 3)]->setChecked(true);
    InfoUrlZalegly = new QLabel(QStringLiteral("<a href=\"#\">Czytaj więcej o wykazie</a>"), this);
    InfoUrlZalegly->setObjectName(QStringLiteral("InfoUrlZalegly"));
    // The link goes at the end of the range group, below the day range, aligned right.
    FukladZakresu->addWidget(InfoUrlZalegly, 0, Qt::AlignRight);
    PolaczStrzezone(InfoUrlZalegly, &QLabel::linkActivated, this, [this](const QString&) {
        PokazPlakat(this, InfoUrlZalegly, QString::fromUtf8(kPlakatWykazuUrlopow), 360, 20, 20);
    });
    cbCalaPulaZal = new QCheckBox(QStringLiteral("Zawsze pokazuj całą pulę urlopu zaległego"), this);
    cbCalaPulaZal->setChecked(pam.calaPula);
    FukladOpcji->addWidget(cbCalaPulaZal);
    // These replace the zeros the base constructor set.
    EdyDniMin->setValue(pam.dniMin);
    EdyDniMax->setValue(pam.dniMax);
    UstawOkres(pam.rok, pam.msc1, pam.msc2);
}

int TkadWykazUrlop::Pula() const
{
    for (int i = 0; i < 4; ++i)
        if (RadioPula[i]->isChecked())
            return i;
    // Falls back to the current pool, the same as the memory's default.
    return 2;
}

// tytul from the caller fills an editable field; StartWykazNiezdoln writes the edited text back to
// the caller.
TKadWykazChor::TKadWykazChor(QWidget* wlasciciel, const QString& tytul)
    : TwykazAbsencji(wlasciciel, QStringLiteral("Wykaz dni niezdolności do pracy"), TematWykazuChorob)
{
    setObjectName(QStringLiteral("TKadWykazChor"));
    const TpamiecWykazu& pam = PamiecChorob();
    FukladTytulu->addWidget(new QLabel(QStringLiteral("Tytuł "), this));
    EdyTytul = new QLineEdit(tytul, this);
    EdyTytul->setMaxLength(100);
    FukladTytulu->addWidget(EdyTytul);

    FukladRodzaju->addWidget(new QLabel(QStringLiteral("Zakres sum okresów"), this));
    auto* rodzaj = new QGroupBox(QStringLiteral(" Rodzaj  niezdolności "), this);
    auto* ur = new QVBoxLayout(rodzaj);
    const char* const rodzaje[] = {"Tylko niezdolność chorobowa", "Tylko niezdolność po wypadku",
                                   "Razem niezdolność chorobowa i po wypadku "};
    for (int i = 0; i < 3; ++i) {
        RadioRodzaj[i] = new QRadioButton(QString::fromUtf8(rodzaje[i]), rodzaj);
        ur->addWidget(RadioRodzaj[i]);
    }
    RadioRodzaj[std::clamp(pam.rodzaj, 0, 2)]->setChecked(true);
    // FukladOkna holds the title layout at index 0, the range at 1 and the options at 2, so
    // inserting at 2 puts the kind group between the range and the options.
    FukladOkna->insertWidget(2, rodzaj);
    EdyDniMin->setValue(pam.dniMin);
    EdyDniMax->setValue(pam.dniMax);
    UstawOkres(pam.rok, pam.msc1, pam.msc2);
}

int TKadWykazChor::Rodzaj() const
{
    for (int i = 0; i < 3; ++i)
        if (RadioRodzaj[i]->isChecked())
            return i;
    // Falls back to sickness only, the same as the memory's default.
    return 0;
}

void PrzywrocWykazyAbsencji()
{
    // Assigning fresh structs brings back every default, including the leave list's current pool
    // and empty subtitle.
    PamiecUrlopow() = TpamiecUrlopow{};
    PamiecChorob() = TpamiecWykazu{};
}

// ---------------------------------------------------------------- used leave

namespace {

// The group widths add up the columns beneath them: 550 for the name, 400 = 2 × 200 for overdue
// leave, 600 = 3 × 200 for current leave and 200 for on-demand leave, a total of 1750, the width
// of the ttDaszek.
const std::vector<int> kGrupyUrlopow{550, 400, 600, 200};
const std::vector<int> kKolumnyUrlopow{550, 200, 200, 200, 200, 200, 200};
constexpr int kLewoWykazu = 10;

void NaglowekUrlopow(TMojRedit& e)
{
    const QColor tekst = KolorSystemowyTekstu(), tlo = KolorSystemowyOkna();
    const Tfontek f = TMojRedit::ArDef(10, tekst, tlo);
    const Tfontek fu = TMojRedit::ArDefU(10, tekst, tlo);
    const auto wiersz = [&](const std::vector<int>& s, const QString& just, const Tfontek& k, const QString& t,
                            const QString& podkr) {
        e.ttTabela(kLewoWykazu, s, just, QStringLiteral("0111111"), k, {t}, false, podkr, TMojRedit::OTAnor,
                   QString());
    };
    e.ttDaszek(kLewoWykazu, {1750}, false, false, QString(), 0);
    // The header has six rows: the group names, split over two rows because "NA ŻĄDANIE" breaks
    // across them, then two rows of column titles and an empty closing row.
    wiersz(kGrupyUrlopow, QStringLiteral("1111"), f, QStringLiteral(";;;"), QString());
    wiersz(kGrupyUrlopow, QStringLiteral("1111"), f, QStringLiteral(";ZALEGŁY URLOP;BIEŻĄCY URLOP;NA"), QString());
    wiersz(kGrupyUrlopow, QStringLiteral("1111"), fu, QStringLiteral(";;;ŻĄDANIE"), QStringLiteral("0110"));
    wiersz(kKolumnyUrlopow, QStringLiteral("1111111"), f,
           QStringLiteral(";Cała Pula;Udzielono;Wymiar;Udzielono;Pozostało;Udzielono;"), QString());
    wiersz(kKolumnyUrlopow, QStringLiteral("1111111"), f,
           QStringLiteral("Nazwisko  i  imię;dni + godz;dni + godz;dni;dni + godz;dni + godz;dni + godz;"), QString());
    wiersz(kKolumnyUrlopow, QStringLiteral("0000000"), fu, QStringLiteral(";;;;;;"), QString());
}

// Whether the current person of the board is listed and, when so, the six values of the row.
bool OsobaWykazuUrlopow(const TparamKadry& P, const TpamiecUrlopow& pam, TDataSeryjna pocz, TDataSeryjna konc,
                        QStringList& kolumny)
{
    TrekordKadr R;
    P.MK->RkadryStandard(R);
    const TopcjeRaportow& opcje = P.OpcjeRaportow();
    // A person is skipped by the payer-only option or, through PomijanyPozaZatrudnieniem, by
    // employment outside pocz..konc.
    if (opcje.PomijanyObcy(R) || opcje.PomijanyPozaZatrudnieniem(R, pocz, konc))
        return false;
    const TharmonCP harm = Harmonogram(*P.MCP, opcje, R, pam.rok, true);
    // The sums cover the whole year and every kind; UrlopEx narrows them to msc1..msc2 and to the
    // marks of each pool.
    const TsumyPas sumy = P.MCP->WydajSumyCPrejestr(pam.rok, 1, 12, R.Godnosc, true, TzbiorPas{}, QString());
    const int norma = R.NormaDobowaMM();
    double wymiar = 0;
    const bool znany = WymiarUrlopuZnany(R, pam.rok, wymiar);

    const auto urlop = [&](const QString& pula, int wymiarDni, QString& uzyty, QString& wolny) {
        // Each pool works on its own copy of sumy, so whatever one UrlopEx call does to s cannot
        // reach the next pool.
        TsumyPas s = sumy;
        return s.UrlopEx(pam.rok, pam.msc1, pam.msc2, harm.DaneKalen, pula, wymiarDni, norma, uzyty, wolny);
    };
    // dni is indexed like the pools and kRodzajePul. Index 3 uses every mark and fills only the
    // filter, not a column.
    std::array<int, 4> dni{};
    QString zadanie, zalegly, biezacy, pozostalo, nic;
    dni[0] = urlop(kPulaNaZadanieWykazyAbsencji, 4, zadanie, nic);
    dni[1] = urlop(kPulaZaleglyWykazyAbsencji, 100, zalegly, nic);
    dni[2] = urlop(kPulaBiezacyWykazyAbsencji, static_cast<int>(wymiar), biezacy, pozostalo);
    dni[3] = urlop(kPulaKazda, 100, nic, nic);
    // For example, with the current pool chosen and the range 1..99, a person with 0 current days
    // is dropped and one with 5 is listed.
    const int d = dni[std::clamp(pam.rodzaj, 0, 3)];
    if (d < pam.dniMin || d > pam.dniMax)
        return false;

    QString calaPula;
    // The full-pool column is filled when the option is ticked or the pool is overdue (1) or
    // current plus overdue (3); otherwise it stays empty.
    if (pam.calaPula || pam.rodzaj == 1 || pam.rodzaj == 3) {
        calaPula = kNieznanyWykazyAbsencji;
        const int rokPoprz = pam.rok - 1;
        const TharmonCP poprz = Harmonogram(*P.MCP, opcje, R, rokPoprz, false);
        double wymiarPoprz = 0;
        if (poprz.Wykonano && WymiarUrlopuZnany(R, rokPoprz, wymiarPoprz)) {
            TsumyPas s = P.MCP->WydajSumyCPrejestr(rokPoprz, 1, 12, R.Godnosc, true, TzbiorPas{}, QString());
            s.UrlopEx(rokPoprz, 1, 12, poprz.DaneKalen, kPulaBiezacyWykazyAbsencji, static_cast<int>(wymiarPoprz), norma, nic,
                      calaPula);
        }
    }
    // The order matches the header columns. The measure prints with up to 15 significant digits,
    // so 26 shows as "26" and 20.5 as "20.5"; a known measure of 0 leaves the cell empty.
    kolumny = {NazwiskoRaportu(R.Godnosc),
               calaPula,
               zalegly,
               !znany ? kNieznanyWykazyAbsencji : wymiar == 0 ? QString() : QString::number(wymiar, 'g', 15),
               biezacy,
               znany ? pozostalo : kNieznanyWykazyAbsencji,
               zadanie};
    return true;
}

} // namespace

void StartWykazUrlopow(const TparamKadry& P, bool& naEkran)
{
    // No owner: the board is disabled while its report runs, and so would be its children.
    TopcjeRaportow& opcje = P.OpcjeRaportow();
    TkadWykazUrlop okno(nullptr);
    okno.UstawOpcje(opcje);
    if (okno.exec() != QDialog::Accepted)
        Przerwij();
    naEkran = okno.FnaEkran;
    TpamiecUrlopow& pam = PamiecUrlopow();
    Zapamietaj(okno, pam, opcje);
    pam.podtytul = PodtytulRaportu(okno.EdyPodtytul->text());
    pam.rodzaj = okno.Pula();
    pam.calaPula = okno.cbCalaPulaZal->isChecked();
    const TDataSeryjna pocz = PoczatekOkresu(pam.rok, pam.msc1);
    const TDataSeryjna konc = KoniecOkresu(pam.rok, pam.msc2);

    // The title lines are the fixed title, the subtitle when given, the period, and the pool with
    // its day range.
    QStringList tytuly{okno.Pantytul->text()};
    if (!pam.podtytul.isEmpty())
        tytuly << pam.podtytul;
    tytuly << QStringLiteral("Wykaz obejmuje okres:  od: %1    do: %2").arg(DatNaStr(pocz), DatNaStr(konc))
           << QStringLiteral("i osoby, które wykorzystały urlop %1 w zakresie:  %2 - %3 dni")
                  .arg(QString::fromUtf8(kRodzajePul[std::clamp(pam.rodzaj, 0, 3)]))
                  .arg(pam.dniMin)
                  .arg(pam.dniMax);
    TdokumentRaportu dok(P, 10, 10, okno.Pantytul->text(), tytuly);
    TMojRedit& e = dok.e;
    e.UstawFontek(TdokumentRaportu::Zwykly());
    for (const char* linia :
         {" ", "Opisano urlop zaległy za poprzedni rok, wykorzystany w tym roku,  oraz urlop bieżący należny za ten rok.",
          "Kolumna  \"Wymiar\"  zawiera wymiar urlopu w dniach pobrany z pola kadrowego \"Wymiar urlopu w dniach\".",
          "\"Udzielono dni + godz\"  to wynik dzielenia:  czasu  udzielonego urlopu  przez  dobową normę czasu pracy.",
          "Wartość tej normy jest zapisana w polu kadrowym  \"dobowa norma czasu pracy\".",
          "        Wartości  \"Dni + godz.\" są liczone dokładnie ( do minut ), a pokazywane po zaokrągleniu do godzin,",
          "co czasami powoduje, że suma:  urlop udzielony  +  pozostały   może się różnić   od  wymiaru urlopu."})
        e.WierszLewo(QString::fromUtf8(linia));

    int wypisane = 0;
    // Unlike the register printout, the range of persons is fixed at 1 rather than chosen in the
    // window.
    const bool blad = SpacerOsobRaportu(P, 1, kAnaliza, [&] {
        QStringList kolumny;
        if (!OsobaWykazuUrlopow(P, pam, pocz, konc, kolumny))
            return;
        // The header is written just before the first listed person, so a list with nobody listed
        // has no header.
        if (wypisane++ == 0)
            NaglowekUrlopow(e);
        e.ttTabela(kLewoWykazu, kKolumnyUrlopow, QStringLiteral("0111111"), QStringLiteral("0111111"),
                   TdokumentRaportu::Zwykly(), kolumny, false, QString(), TMojRedit::OTAnor, QString());
    });
    if (wypisane == 0)
        e.WierszCentr(QStringLiteral("Brak takich osób !"));
    dok.Zakoncz(blad, naEkran);
}

// ---------------------------------------------------------------- sickness days

namespace {

// 600 + 6 × 190 = 1740, the width of the ttDaszek in the header.
const std::vector<int> kKolumnyChorob{600, 190, 190, 190, 190, 190, 190};

void NaglowekChorob(TMojRedit& e)
{
    const QColor tekst = KolorSystemowyTekstu(), tlo = KolorSystemowyOkna();
    const auto wiersz = [&](const QString& just, const Tfontek& k, const QString& t) {
        e.ttTabela(kLewoWykazu, kKolumnyChorob, just, QStringLiteral("0111111"), k, {t}, false, QString(),
                   TMojRedit::OTAnor, QString());
    };
    e.ttDaszek(kLewoWykazu, {1740}, false, false, QString(), 0);
    wiersz(QStringLiteral("0222122"), TMojRedit::ArDef(10, tekst, tlo), QStringLiteral(";;;;;;"));
    wiersz(QStringLiteral("1111111"), TMojRedit::ArDef(10, tekst, tlo),
           QStringLiteral(";Godziny;Dni;Dni;Limit;Zostało;Ponad"));
    wiersz(QStringLiteral("1111111"), TMojRedit::ArDef(10, tekst, tlo),
           QStringLiteral("Nazwisko  i  imię;pracy;pracy;kalend.;dni Wch;z limitu;Limit"));
    wiersz(QStringLiteral("0222122"), TMojRedit::ArDefU(10, tekst, tlo), QStringLiteral(";;;;;;"));
}

// rodzaj 0 gives choroba true and wypadek false; 1 gives only wypadek; 2 gives both.
bool OsobaWykazuChorob(const TparamKadry& P, const TpamiecWykazu& pam, TDataSeryjna pocz, TDataSeryjna konc,
                       QStringList& kolumny)
{
    TrekordKadr R;
    P.MK->RkadryStandard(R);
    const TopcjeRaportow& opcje = P.OpcjeRaportow();
    if (opcje.PomijanyObcy(R) || opcje.PomijanyPozaZatrudnieniem(R, pocz, konc))
        return false;
    const bool wypadek = pam.rodzaj != 0;
    const bool choroba = pam.rodzaj != 1;
    // The sickness-pay day limit comes from the person's record for the chosen year.
    const int limit = R.MaxDniWynChor(pam.rok);
    const TharmonCP harm = Harmonogram(*P.MCP, opcje, R, pam.rok, true);
    TsumyPas sumy = P.MCP->WydajSumyCPrejestr(pam.rok, 1, 12, R.Godnosc, true, TzbiorPas{}, QString());
    int czas = 0, dni = 0, kal = 0, doLimitu = 0, ponad = 0;
    QString sCzas;
    // OpiszNiezdolnosci fills the working time with its text, the working days, the calendar days,
    // the days left within the limit and the days over it.
    sumy.OpiszNiezdolnosci(pam.rok, pam.msc1, pam.msc2, limit, choroba, wypadek, harm.DaneKalen, czas, sCzas, dni,
                           kal, doLimitu, ponad);
    // The day range filters on calendar days, which the title line also states.
    if (kal < pam.dniMin || kal > pam.dniMax)
        return false;
    // Limit and remaining stay empty for accident-only lists, since they concern sickness only;
    // the over-limit column is printed in every case.
    kolumny = {NazwiskoRaportu(R.Godnosc),
               sCzas,
               LiczbaRaportu(dni),
               LiczbaRaportu(kal),
               choroba ? QString::number(limit) : QString(),
               choroba ? QString::number(doLimitu) : QString(),
               LiczbaRaportu(ponad)};
    return true;
}

} // namespace

// tytul goes both ways: it seeds the window and receives the edited title even before the document
// is written.
void StartWykazNiezdoln(const TparamKadry& P, QString& tytul, bool& naEkran)
{
    TopcjeRaportow& opcje = P.OpcjeRaportow();
    TKadWykazChor okno(nullptr, tytul);
    okno.UstawOpcje(opcje);
    if (okno.exec() != QDialog::Accepted)
        Przerwij();
    naEkran = okno.FnaEkran;
    tytul = okno.EdyTytul->text();
    TpamiecWykazu& pam = PamiecChorob();
    Zapamietaj(okno, pam, opcje);
    pam.rodzaj = okno.Rodzaj();
    const TDataSeryjna pocz = PoczatekOkresu(pam.rok, pam.msc1);
    const TDataSeryjna konc = KoniecOkresu(pam.rok, pam.msc2);
    const char* const rodzaje[] = {"Wykazano TYLKO  dni niezdolności CHOROBOWEJ  i osoby",
                                   "Wykazano TYLKO  dni niezdolności po WYPADKU  i osoby",
                                   "Wykazano dni niezdolności chorobowej + wypadkowej i osoby"};

    // The title lines are the edited title, the period, the kind of incapacity and the
    // calendar-day range.
    TdokumentRaportu dok(
        P, 15, 10, tytul,
        {tytul, QStringLiteral("Wykaz za okres:  od: %1  do: %2").arg(DatNaStr(pocz), DatNaStr(konc)),
         QString::fromUtf8(rodzaje[std::clamp(pam.rodzaj, 0, 2)]),
         QStringLiteral("z liczbą takich dni w zakresie:  od %1 - do %2 kalendarzowych").arg(pam.dniMin).arg(pam.dniMax)});
    TMojRedit& e = dok.e;
    const Tfontek zwykly = TdokumentRaportu::Zwykly();
    e.UstawFontek(zwykly);
    e.WierszCentr(QStringLiteral(" "));
    // The notes are one-column rows indented 150, printed before any person.
    for (const char* linia :
         {"Trzy ostatnie kolumny dotyczą tylko niezdolności chorobowej i są wyliczane zawsze od stycznia.",
          "\"Limit dni Wch\" -  limit dni opłacanych wynagrodz. chorobowym. ( po wyczerpaniu limitu zasiłek )",
          "Uwaga ! - jeśli w kadrach nie wpisano ( prawidłowej ) daty urodzenia,  to wpisywany jest zawsze",
          "limit standardowy  -  bo nie można stwierdzić czy z racji wieku osobie przysługuje limit skrócony."})
        e.ttTabela(150, {1800}, QStringLiteral("0"), QString(), zwykly, {QString::fromUtf8(linia)}, false, QString(),
                   TMojRedit::OTAnor, QString());

    int wypisane = 0;
    // The walk calls the lambda once per person; counting starts at zero so that the header and
    // the closing message depend on whether anyone was listed.
    const bool blad = SpacerOsobRaportu(P, 1, kAnaliza, [&] {
        QStringList kolumny;
        if (!OsobaWykazuChorob(P, pam, pocz, konc, kolumny))
            return;
        if (wypisane++ == 0)
            NaglowekChorob(e);
        e.ttTabela(kLewoWykazu, kKolumnyChorob, QStringLiteral("0222122"), QStringLiteral("0111111"), zwykly,
                   kolumny, false, QString(), TMojRedit::OTAnor, QString());
    });
    // The closing message is bold, unlike the leave list's message.
    if (wypisane == 0) {
        e.UstawFontek(TdokumentRaportu::Gruby());
        e.WierszCentr(QStringLiteral("( Brak takich osób ! )"));
    }
    dok.Zakoncz(blad, naEkran);
}
