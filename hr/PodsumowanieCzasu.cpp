/*
 * Builds the working-time summary report. A dialog collects a month range, the target (per person
 * or one group total), the person range and the kinds to add or subtract. PodsumowanieCzasuPracy
 * then walks the persons, totals each one's schedule against the register with TpodsumPas, and
 * writes tables into the report editor. ZbioryPodsumowania turns the ticked kinds into three sets,
 * and ZnakRodzaju reads those sets to decide whether each kind is printed and with which sign.
 * Choices persist between runs in one function-local static record, which is read when the dialog
 * is built and written only after it is accepted.
 */
#include "hr/PodsumowanieCzasu.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "domain/OpcjeRaportow.h"
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/RaportyCzasu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Help topic opened both from the link in the dialog and from the window's own help.
constexpr int TematPodsumowania = 4650;

// The kind list: -1 a header.
constexpr int kWierszePodsumowanieCzasu[] = {-1, pa_GodzNadliczb50, pa_GodzNadliczb100, pa_DyzurBezPracy, -1, pa_WolneZaNadgodz,
                            pa_WolneZaDyzury, pa_Delegacja, pa_UrWypoczynkowy, pa_UrOpiekun188, pa_ZwoSilaWyzsza,
                            pa_UrOkolicznosc, pa_InneUsprawied};
// Row count. Each entry becomes exactly one list row, so a list row index equals an index into the
// array.
constexpr int kIleWierszy = static_cast<int>(std::size(kWierszePodsumowanieCzasu));
// Entries before this index are added to the planned time, and those from it on are subtracted.
// Index 4 itself is the second header and is skipped as -1.
constexpr int kPoczatekOdejmowanych = 4;

// Dialog choices kept between runs. rok 0 and msc2 0 are replaced by the current year and month in
// NormujOkresRaportu when the dialog sets its period. Annual leave starts ticked.
struct TpamiecPodsumowanieCzasu {
    int msc1 = 1, msc2 = 0, rok = 0;
    QString podtytul;
    int zakres = 0, cel = 0;
    bool forsuj = true;
    TzbiorPas zaznaczone{pa_UrWypoczynkowy};
};
// One instance for the whole process, created on the first call.
TpamiecPodsumowanieCzasu& PamiecPodsumowanieCzasu()
{
    static TpamiecPodsumowanieCzasu p;
    return p;
}

} // namespace

// Starts with every kind unsummed and puts every kind whose note reports non-contributory or
// benefit into Minus, whatever the ticks. It then sorts each ticked row by its position, and
// anything that lands in Plus or Minus leaves BezSumy. For example, with only annual leave ticked,
// Plus stays empty and Minus gains annual leave and its hourly settlement beside the
// always-subtracted kinds. BezSumy then holds the rest, or nothing when drukujInne is false.
TzbioryPodsumowania ZbioryPodsumowania(TzbiorPas zaznaczone, bool drukujInne)
{
    TzbioryPodsumowania z;
    z.BezSumy = ZbiorWszystkichPas;
    for (int r = 0; r < LiczbaRodzajowPas; ++r) {
        // A fresh note per kind is initialised only to ask which class the kind falls in.
        TnotaPas n;
        n.Inicjuj(static_cast<TrodzajPas>(r));
        if (n.InBezSkladk() || n.InZasilkowe())
            z.Minus.Dodaj(static_cast<TrodzajPas>(r));
    }
    for (int w = 0; w < kIleWierszy; ++w) {
        // Headers and unticked rows add nothing.
        if (kWierszePodsumowanieCzasu[w] < 0 || !zaznaczone.Zawiera(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w])))
            continue;
        const auto r = static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w]);
        if (w < kPoczatekOdejmowanych) {
            z.Plus.Dodaj(r);
        } else {
            z.Minus.Dodaj(r);
            // The hourly settlement has no row of its own, so it follows annual leave into Minus.
            if (r == pa_UrWypoczynkowy)
                z.Minus.Dodaj(pa_UrWypoczGodzin);
        }
    }
    for (int r = 0; r < LiczbaRodzajowPas; ++r)
        if (z.Plus.Zawiera(static_cast<TrodzajPas>(r)) || z.Minus.Zawiera(static_cast<TrodzajPas>(r)))
            z.BezSumy.Usun(static_cast<TrodzajPas>(r));
    // An empty BezSumy makes ZnakRodzaju return a null text for those kinds, so the writers skip
    // them.
    if (!drukujInne)
        z.BezSumy = TzbiorPas{};
    return z;
}

// A kind present in several sets gets the sign of the first test that matches.
QString ZnakRodzaju(const TzbioryPodsumowania& z, TrodzajPas r)
{
    if (z.BezSumy.Zawiera(r))
        return QStringLiteral("    ");
    if (z.Plus.Zawiera(r))
        return QStringLiteral("+  ");
    if (z.Minus.Zawiera(r))
        return QStringLiteral("-- ");
    // The text is null, not merely empty, because callers test isNull to drop the kind from the
    // printout.
    return QString();
}

// Lays out a grid: the options column on the left, the kind list on the right, then a note row and
// the button row below. Initial states come from the persistent record.
TKadCPsumuj::TKadCPsumuj(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TKadCPsumuj"));
    setWindowTitle(QStringLiteral("Podsumowanie wybranych okresów czasu pracy i absencji"));
    const TpamiecPodsumowanieCzasu& pam = PamiecPodsumowanieCzasu();
    auto* uklad = new QGridLayout(this);

    auto* lewa = new QVBoxLayout;
    auto* tytul = new TramkaTytulu(QStringLiteral("Podsumowanie czasu pracy"), pam.podtytul, this);
    LabTytul1 = tytul->LabTytul1;
    LabTytul2 = tytul->LabTytul2;
    EdyPodtytul = tytul->EdyPodtytul;
    lewa->addWidget(tytul);

    // The callback rewrites the second title line each time the period is set, so LabTytul2 must
    // already be assigned before Okres can call it.
    Okres = new TokresMiesiecy(QStringLiteral(" Sumy za okres "), this, [this] {
        LabTytul2->setText(OkresRaportuTekst(Okres->Rok, Okres->Msc1, Okres->Msc2));
    });
    lewa->addWidget(Okres);

    auto* cel = new QGroupBox(QStringLiteral(" Cel "), this);
    auto* uc = new QVBoxLayout(cel);
    RadioCel[0] = new QRadioButton(QStringLiteral("Sumy dla osób"), cel);
    RadioCel[1] = new QRadioButton(QStringLiteral("Zbiorcza suma ze wszystkich osób"), cel);
    uc->addWidget(RadioCel[0]);
    uc->addWidget(RadioCel[1]);
    lewa->addWidget(cel);

    auto* zakres = new QGroupBox(QStringLiteral(" Zakres   ( dla osób ) "), this);
    zakres->setToolTip(QStringLiteral("Wybór osoby lub grupy osób, dla których chcemy wydrukować dokument."));
    auto* uz = new QVBoxLayout(zakres);
    const char* zakresy[] = {"Aktualnie wskazywana osoba", "Wszystkie wyświetlane osoby",
                             "Od wskazywanej osoby do ostatniej osoby"};
    for (int i = 0; i < 3; ++i) {
        RadioZakres[i] = new QRadioButton(QString::fromUtf8(zakresy[i]), zakres);
        uz->addWidget(RadioZakres[i]);
    }
    lewa->addWidget(zakres);

    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    auto* uop = new QVBoxLayout(opcje);
    cbDatyZatrZwol = new QCheckBox(QStringLiteral("Uwzględniaj daty zatrudnienia i zwolnienia"), opcje);
    cbZatrudnieni = new QCheckBox(QStringLiteral("Uwzględniaj tylko pracowników płatnika"), opcje);
    uop->addWidget(cbDatyZatrZwol);
    uop->addWidget(cbZatrudnieni);
    lewa->addWidget(opcje);
    lewa->addStretch();
    uklad->addLayout(lewa, 0, 0);

    auto* elementy = new QGroupBox(QStringLiteral(" Elementy "), this);
    auto* ue = new QVBoxLayout(elementy);
    auto* opis = new QLabel(QStringLiteral("W zależności od celu podsumowania  np :  czas  \"formalnie\"   lub  "
                                           "\"realnie\"  przepracowany  itp,  zaznacz okresy, które powinny wejść do "
                                           "podsumowania:"),
                            elementy);
    opis->setWordWrap(true);
    ue->addWidget(opis);
    CheckLista = new QListWidget(elementy);
    CheckLista->setObjectName(QStringLiteral("CheckLista"));
    CheckLista->setFont(QFont(QStringLiteral("Arial"), 10));
    // Rows are added in array order, with headers as non-checkable items carrying -1. Row 0 opens
    // the add section and the other header opens the subtract section.
    for (int w = 0; w < kIleWierszy; ++w) {
        if (kWierszePodsumowanieCzasu[w] < 0)
            DodajNaglowekListy(CheckLista, w == 0 ? QStringLiteral("DODAJ  do czasu z harmonogramu :")
                                                  : QStringLiteral("ODEJMIJ  od czasu z harmonogramu :"));
        else
            DodajPozycjeListy(CheckLista, TytulRodzajuPas(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w])),
                              pam.zaznaczone.Zawiera(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w])), kWierszePodsumowanieCzasu[w]);
    }
    // Row 0 is a header, so the cursor starts on the first real kind.
    CheckLista->setCurrentRow(1);
    CheckLista->setMinimumWidth(330);
    ue->addWidget(CheckLista, 1);
    auto* zawsze = new QLabel(QStringLiteral("Od czasu pracy zawsze odejmowane są okresy: nieskładkowe (raport do "
                                             "ZUS),  niezdolności do pracy  i  inne zasiłkowe."),
                              elementy);
    zawsze->setWordWrap(true);
    ue->addWidget(zawsze);
    ue->addWidget(new QLabel(QStringLiteral("Oprócz elementów wybranych do podsumowania"), elementy));
    cbForsuj = new QCheckBox(QStringLiteral("Drukuj też sumy innych  zarejestrowanych  okresów"), elementy);
    cbForsuj->setChecked(pam.forsuj);
    ue->addWidget(cbForsuj);
    auto* pomoc = new QLabel(QStringLiteral("<a href=\"#\">Uzyskaj informacje na temat sumowania</a>"), elementy);
    ue->addWidget(pomoc);
    uklad->addWidget(elementy, 0, 1);

    auto* uwaga = new QLabel(QStringLiteral("Uwaga ! - Niekiedy wyliczenia  dni  mimo, że są poprawne, mogą wyglądać "
                                            "na nieprawidłowe.\nKomentarz do wydruku z objaśnieniem sposobu sumowania "
                                            "kolumn zawiera pomoc ekranowa."),
                             this);
    uklad->addWidget(uwaga, 1, 0, 1, 2);
    auto* drukarka = PrzyciskDrukarki(this);
    // FnaEkran is handed to the button helper, and the caller reads it back after exec to choose
    // between screen and print.
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(nullptr, this, FnaEkran, "|+WDZ", {drukarka});
    BtnEkran = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnul = przyciski.zamknij;
    uklad->addLayout(przyciski.wiersz, 2, 0, 1, 2);

    // Stored values are clamped so that a stray value still selects an existing button.
    RadioCel[std::clamp(pam.cel, 0, 1)]->setChecked(true);
    RadioZakres[std::clamp(pam.zakres, 0, 2)]->setChecked(true);
    // The group total covers the persons shown, never only the current one.
    PolaczStrzezone(RadioCel[1], &QRadioButton::toggled, this, [this](bool tak) {
        if (tak)
            RadioZakres[1]->setChecked(true);
    });
    PolaczStrzezone(RadioZakres[0], &QRadioButton::toggled, this, [this](bool tak) {
        if (tak && RadioCel[1]->isChecked())
            RadioZakres[1]->setChecked(true);
    });
    // The stored state was applied before the handlers were connected, so the same rule is
    // enforced once by hand.
    if (RadioCel[1]->isChecked() && RadioZakres[0]->isChecked())
        RadioZakres[1]->setChecked(true);
    PolaczStrzezone(pomoc, &QLabel::linkActivated, this,
                    [](const QString&) { PokazPomoc(TematPodsumowania); });
    UstawTematPomocy(this, TematPodsumowania);
    // This runs last, so the period panels and the second title line are filled through the
    // callback.
    UstawOkres(pam.rok, pam.msc1, pam.msc2);
}

void TKadCPsumuj::UstawOkres(int rok, int msc1, int msc2)
{
    Okres->Ustaw(rok, msc1, msc2);
}

// Linear search over the array. For example, pa_GodzNadliczb50 gives row 1, and an absent kind
// gives -1.
int TKadCPsumuj::WierszRodzaju(TrodzajPas r) const
{
    for (int w = 0; w < kIleWierszy; ++w)
        if (kWierszePodsumowanieCzasu[w] == r)
            return w;
    return -1;
}

int TKadCPsumuj::Cel() const
{
    // Only the group button yields 1; every other state counts as per person.
    return RadioCel[1]->isChecked() ? 1 : 0;
}

int TKadCPsumuj::Zakres() const
{
    // Returns the index of the first checked range button, or 0 if none is checked.
    for (int i = 0; i < 3; ++i)
        if (RadioZakres[i]->isChecked())
            return i;
    return 0;
}

// ---------------------------------------------------------------- the document

namespace {

// Column widths of the nine-cell main rows (glowna) and the five-cell result rows (wynik).
struct Tszerokosci {
    std::vector<int> glowna, wynik;
};
const Tszerokosci kOsobaPodsumowanieCzasu{{120, 400, 190, 190, 140, 190, 180, 180, 180}, {1040, 190, 180, 180, 180}};
const Tszerokosci kGrupa{{120, 400, 130, 130, 140, 240, 230, 190, 190}, {920, 240, 230, 190, 190}};
constexpr int kLewo = 30;
const QString kBoki = QStringLiteral("111111111");

// Writes the tables into the editor with a fixed 9-point font. z is held by reference, so the sets
// must outlive the writer.
class Tpisarz {
public:
    Tpisarz(TMojRedit& e, const TzbioryPodsumowania& z)
        : e(e), z(z), f(TMojRedit::ArDef(9, KolorSystemowyTekstu(), KolorSystemowyOkna()))
    {
    }
    void Wiersz(const Tszerokosci& s, const QString& just, const QStringList& k, bool szary = false)
    {
        e.ttTabela(kLewo, s.glowna, just, kBoki, f, k, szary, QString(), TMojRedit::OTAnor, QString());
    }
    void Stopka(const Tszerokosci& s, bool szary = false) { e.ttStopka(kLewo, s.glowna, kBoki, szary); }
    // Writes a header band, two grey caption rows and a grey closing line.
    void Naglowek(const Tszerokosci& s)
    {
        e.ttDaszek(kLewo, {1770}, true, false, QString(), 0);
        Wiersz(s, QStringLiteral("101111111"),
               {QStringLiteral(";;Okres;Okres;Ozna-;Czas;Dni  nor-;Dni pracy;Dni ka-")}, true);
        Wiersz(s, QStringLiteral("101111111"),
               {QStringLiteral("Kod;+/--    Nazwa;Od;Do;czenie;gg:mm;matywne;i absenc.;lendarz")}, true);
        Stopka(s, true);
    }
    // The schedule row with its time and day totals; it always comes first after the header.
    void Plan(const Tszerokosci& s, const TdanePcp& d)
    {
        Wiersz(s, QStringLiteral("101111111"),
               {QString(), QStringLiteral("+  HARMONOGRAM"), QString(), QString(), QString(), d.Sczas, d.Snor, d.Sdni,
                QString()});
        Stopka(s);
    }
    void Wyniki(const Tszerokosci& s, const TpodsumPas& dane)
    {
        static const char* const etykiety[] = {
            "Czas pracy przed odjęciem absencji:", "Absencje pomniejszające czas pracy:",
            "Czas pracy  -- wynik podsumowania:", "w tym:      praca w niedziele i święta:",
            "praca w dodatkowe dni wolne:"};
        // Sized to five before the call, one entry for each label above.
        std::vector<TdanePcp> w(5);
        dane.Razem(w);
        for (int i = 0; i < 5; ++i)
            e.ttTabela(kLewo, s.wynik, QStringLiteral("21111"), QStringLiteral("01111"), f,
                       {QString::fromUtf8(etykiety[i]), w[i].Sczas, w[i].Snor, w[i].Sdni, w[i].Skal}, false,
                       QString(), TMojRedit::OTAnor, QString());
    }
    // Per-person block: the name, the header and the schedule row, then one group per printed
    // kind. Each register period gets its own row, and the kind's code, sign and name appear only
    // on the first row.
    void Osoba(const QString& nazwisko, TpodsumPas& dane)
    {
        e.UstawFontek(TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
        e.WierszLewo(QStringLiteral(" "));
        e.WierszLewo(nazwisko);
        Naglowek(kOsobaPodsumowanieCzasu);
        Plan(kOsobaPodsumowanieCzasu, dane.PracaWgHarm());
        for (int t = 0; t < LiczbaRodzajowPas; ++t) {
            const auto r = static_cast<TrodzajPas>(t);
            const QString znak = ZnakRodzaju(z, r);
            // The hourly settlement is printed only inside the annual leave group, never as a kind
            // of its own.
            if (r == pa_UrWypoczGodzin || znak.isNull())
                continue;
            std::vector<TdanePcp> okresy;
            for (int n = 0; n < dane.MaxNot(r); ++n)
                okresy.push_back(dane.Notka(r, n));
            // The hourly settlement of annual leave belongs under annual leave.
            if (r == pa_UrWypoczynkowy)
                for (int n = 0; n < dane.MaxNot(pa_UrWypoczGodzin); ++n)
                    okresy.push_back(dane.Notka(pa_UrWypoczGodzin, n));
            // Kinds with no periods for this person print nothing, not even a closing line.
            if (okresy.empty())
                continue;
            for (size_t i = 0; i < okresy.size(); ++i) {
                const TdanePcp& d = okresy[i];
                Wiersz(kOsobaPodsumowanieCzasu, QStringLiteral("101111111"),
                       {i == 0 ? QString::number(KodRodzajuPas(r)) : QString(),
                        i == 0 ? znak + NazwaRodzajuPas(r) : QString(), d.Sdat1, d.Sdat2, d.Sozna, d.Sczas, d.Snor,
                        d.Sdni, d.Skal});
            }
            // A RAZEM line is added only when there is more than one period, since a single period
            // is its own total.
            if (okresy.size() > 1) {
                const TdanePcp s = dane.SumRodz(r);
                Wiersz(kOsobaPodsumowanieCzasu, QStringLiteral("121111111"),
                       {QString(), QStringLiteral("RAZEM  "), QString(), QString(), QString(), s.Sczas, s.Snor, s.Sdni,
                        s.Skal});
            }
            Stopka(kOsobaPodsumowanieCzasu);
        }
        Wyniki(kOsobaPodsumowanieCzasu, dane);
    }
    // Group block: one aggregate row per kind from the global sums, skipped when the kind never
    // occurred.
    void Grupa(const TpodsumPas& dane)
    {
        Naglowek(kGrupa);
        Plan(kGrupa, dane.PracaWgHarm());
        for (int t = 0; t < LiczbaRodzajowPas; ++t) {
            const auto r = static_cast<TrodzajPas>(t);
            const QString znak = ZnakRodzaju(z, r);
            bool jest = false;
            const TdanePcp d = dane.NotkaGlob(r, jest);
            if (znak.isNull() || !jest)
                continue;
            Wiersz(kGrupa, QStringLiteral("101111111"),
                   {d.Skod, znak + d.Snaz, QString(), QString(), QString(), d.Sczas, d.Snor, d.Sdni, d.Skal});
            Stopka(kGrupa);
        }
        Wyniki(kGrupa, dane);
    }

private:
    TMojRedit& e;
    const TzbioryPodsumowania& z;
    Tfontek f;
};

} // namespace

// Runs the dialog and stores its choices, then derives the sets and the date range. It writes the
// rules text, followed by one table per person, or by a single group table after the walk.
void PodsumowanieCzasuPracy(const TparamKadry& P, bool& naEkran)
{
    // No owner: the board is disabled while its report runs, and so would be its children.
    TopcjeRaportow& opcje = P.OpcjeRaportow();
    TKadCPsumuj okno(nullptr);
    okno.cbDatyZatrZwol->setChecked(opcje.UwzgledniajDatyZatr);
    okno.cbZatrudnieni->setChecked(opcje.TylkoPracownicyPlatnika);
    // On cancel the stored choices are left untouched.
    if (okno.exec() != QDialog::Accepted)
        Przerwij();
    TpamiecPodsumowanieCzasu& pam = PamiecPodsumowanieCzasu();
    pam.msc1 = okno.Okres->Msc1;
    pam.msc2 = okno.Okres->Msc2;
    pam.rok = okno.Okres->Rok;
    pam.podtytul = PodtytulRaportu(okno.EdyPodtytul->text());
    pam.zakres = okno.Zakres();
    pam.cel = okno.Cel();
    pam.forsuj = okno.cbForsuj->isChecked();
    pam.zaznaczone = TzbiorPas{};
    // Reads the ticks by row index, relying on the list rows matching the array positions; header
    // rows are skipped.
    for (int w = 0; w < kIleWierszy; ++w)
        if (kWierszePodsumowanieCzasu[w] >= 0 && okno.CheckLista->item(w)->checkState() == Qt::Checked)
            pam.zaznaczone.Dodaj(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w]));
    opcje.TylkoPracownicyPlatnika = okno.cbZatrudnieni->isChecked();
    opcje.UwzgledniajDatyZatr = okno.cbDatyZatrZwol->isChecked();
    naEkran = okno.FnaEkran;
    const TzbioryPodsumowania zbiory = ZbioryPodsumowania(pam.zaznaczone, pam.forsuj);
    const bool grupa = pam.cel == 1;
    // Covers the first day of msc1 to the last day of msc2. For example, msc1 3 and msc2 5 give 1
    // March to 31 May of the chosen year.
    const TDataSeryjna pocz = KodujDate(pam.rok, pam.msc1, 1);
    const TDataSeryjna konc = KodujDate(pam.rok, pam.msc2, DniMiesiaca(pam.rok, pam.msc2));

    // The first title line doubles as the page header.
    TdokumentRaportu dok(P, 10, 10, okno.LabTytul1->text(),
                         {okno.LabTytul1->text(), okno.LabTytul2->text(), pam.podtytul});
    TMojRedit& e = dok.e;
    const Tfontek zwykly = TdokumentRaportu::Zwykly();
    const Tfontek gruby = TdokumentRaportu::Gruby();

    bool blad = false;
    {
        e.WierszCentr(grupa ? QStringLiteral("Wybrano podsumowanie dla grupy  --  wg następujących reguł:")
                            : QStringLiteral("Wybrano podsumowanie dla osób  --  wg następujących reguł:"));
        e.UstawFontek(zwykly);
        const auto lista = [&e](const std::vector<QString>& linie) {
            e.UstawAkapit(1, true, 550, 550, 0);
            for (const QString& l : linie)
                e.WierszLewo(QStringLiteral("  ") + l);
            e.UstawAkapit(1, false, 0, 0, 0);
        };
        std::vector<QString> dodane, odjete;
        for (int w = 0; w < kIleWierszy; ++w)
            if (kWierszePodsumowanieCzasu[w] >= 0 && pam.zaznaczone.Zawiera(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w])))
                (w < kPoczatekOdejmowanych ? dodane : odjete)
                    .push_back(TytulRodzajuPas(static_cast<TrodzajPas>(kWierszePodsumowanieCzasu[w])));
        // Plus is non-empty only when a row before kPoczatekOdejmowanych is ticked, so the add
        // section appears only when it has items.
        if (!zbiory.Plus.Pusty()) {
            e.WierszCentr(QStringLiteral("Do czasu z harmonogramu należy dodać następujące elementy:"));
            lista(dodane);
        }
        e.WierszCentr(QStringLiteral("Od czasu z harmonogramu należy odjąć następujące elementy;"));
        // The subtract list always ends with two group titles for the classes subtracted
        // regardless of the ticks, so this section is never empty.
        odjete.push_back(TnotaPas::TytulGrupy(4));
        odjete.push_back(TnotaPas::TytulGrupy(5));
        lista(odjete);
        e.WierszCentr(pam.forsuj ? QStringLiteral("Bez znaków  +/--  wydrukowano elementy, które nie podlegają sumowaniu.")
                                 : QStringLiteral("Nie zostały wydrukowane elementy, które nie podlegają sumowaniu."));

        Tpisarz pisarz(e, zbiory);
        TpodsumPas glob;
        // The group total is accumulated in every mode, but printed only for the group target.
        glob.StartGlob(true);
        int zsumowane = 0;
        blad = SpacerOsobRaportu(P, pam.zakres, QStringLiteral("Analiza danych kolejnych osób"), [&] {
            TrekordKadr R;
            P.MK->RkadryStandard(R);
            // Persons skipped here are still visited by the walk, but they do not count toward
            // zsumowane.
            if (opcje.PomijanyObcy(R) || opcje.PomijanyPozaZatrudnieniem(R, pocz, konc))
                return;
            TharmonCP harm = P.MCP->WydajDaneCPosoby(pam.rok, R.Godnosc, true);
            // Zeroes the schedule outside the employment dates so that planned time there is not
            // counted.
            if (opcje.UwzgledniajDatyZatr)
                harm.ZerujBezrobocie(R.Zatrudniony, R.Zwolniony);
            const TstosNotPas stos =
                P.MCP->WydajStosCPrejestr(pam.rok, pam.msc1, pam.msc2, R.Godnosc, true, TzbiorPas{}, QString());
            TpodsumPas pan;
            pan.Start(pam.rok, pam.msc1, pam.msc2, zbiory.Plus, zbiory.Minus, stos, harm, R.NormaDobowaMM());
            glob.Dosumuj(pan);
            ++zsumowane;
            if (!grupa)
                pisarz.Osoba(NazwiskoRaportu(R.Godnosc), pan);
        });
        // After a failed or cancelled walk, the partial group total is not printed.
        if (grupa && !blad && zsumowane > 0) {
            e.WierszLewo(QStringLiteral(" "));
            pisarz.Grupa(glob);
        }
        // This message also appears after a failed walk in which nobody was summed.
        if (zsumowane == 0) {
            e.UstawFontek(gruby);
            e.WierszCentr(QStringLiteral("Żadna osoba nie spełnia zadanych warunków"));
        }
    }
    // An error sends the document to the screen.
    dok.Zakoncz(blad, naEkran);
}
