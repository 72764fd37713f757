/*
 * Builds the options window for the register printout and writes the printout into the HR board's
 * editor. The TKadCPrejDruk constructor fills a checkable list with one heading per kind group and
 * one row per usable kind, and records each kind's row in FwierszRodzaju. Wybrane, WierszRodzaju
 * and Zamknij all read that map, so the list must not be rebuilt or reordered after construction.
 * WydrukRejestruCzasu runs the window modally and copies the choices into a process-wide memory,
 * which the next window starts from. It then walks the persons through SpacerOsobRaportu and
 * writes either a table of entries or a "no entries" line for each person.
 */
#include "hr/WydrukRejestru.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "domain/OpcjeRaportow.h"
#include "domain/RekordKadr.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Plakaty.h"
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

// The help topic number of the window, passed to UstawTematPomocy.
constexpr int TematWydruku = 4655;

// The choices for the run of the program.
struct TpamiecWydrukRejestru {
    // These are the defaults until the first accepted window. After that, WydrukRejestruCzasu
    // overwrites every field of this struct on each run.
    int msc1 = 1, msc2 = 0, rok = 0;
    QString podtytul;
    int zakres = 0;
    bool osobyPuste = false;
    // Every kind starts ticked, so on the first run Wybrane returns the empty set, which the
    // printout treats as "all kinds".
    std::array<bool, LiczbaRodzajowPas> zaznaczone = [] {
        std::array<bool, LiczbaRodzajowPas> a{};
        a.fill(true);
        return a;
    }();
};
// A function-local static: it is created on the first call and lives until the program ends. The
// constructor only reads it, and WydrukRejestruCzasu writes it after an accepted window.
TpamiecWydrukRejestru& PamiecWydrukRejestru()
{
    static TpamiecWydrukRejestru p;
    return p;
}

// The text behind the window's info link, shown through PokazPlakatNaKontrolce.
const QString kPlakatWydrukRejestru = QStringLiteral(
    "@TCo zawiera wydruk rejestru.|@HRejestr służy tylko do zapisywania i pobierania zdarzeń, które na wydruku są "
    "pokazane tak jak je wpisano.| |Wydruk nie zawiera informacji, które wymagają łącznej analizy rejestru i "
    "harmonogramu pracy. Takie informacje uzyskasz z innych dokumentów kadrowych i funkcji programu. | |@TDalsza "
    "pomoc klawiszem  F1 (po zamknięciu tego okna)| ");

} // namespace

TKadCPrejDruk::TKadCPrejDruk(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TKadCPrejDruk"));
    setWindowTitle(QStringLiteral("Wydruk rejestru czasu pracy i absencji"));
    // The left column, the list and its two buttons, spans both grid rows. The right column holds
    // the options in row 0 and the screen and print buttons in row 1.
    auto* uklad = new QGridLayout(this);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(QStringLiteral("Drukuj następujące  pozycje rejestru: "), this));
    CheckLista = new QListWidget(this);
    CheckLista->setObjectName(QStringLiteral("CheckLista"));
    CheckLista->setFont(QFont(QStringLiteral("Arial"), 10));
    CheckLista->setMinimumWidth(330);
    const TpamiecWydrukRejestru& pam = PamiecWydrukRejestru();
    // Groups are numbered from 1 to ileGrup inclusive. A group that GrupaOk refuses gets neither a
    // heading nor rows. Each group covers the kinds pocz to konc inclusive.
    for (int g = 1; g <= TnotaPas::ileGrup(); ++g) {
        TrodzajPas pocz{}, konc{};
        QString tytul;
        if (!TnotaPas::GrupaOk(g, pocz, konc, tytul))
            continue;
        DodajNaglowekListy(CheckLista, tytul);
        for (int r = pocz; r <= konc; ++r) {
            TnotaPas n;
            n.Inicjuj(static_cast<TrodzajPas>(r));
            // A kind marked as not used gets no row in the list.
            if (n.InNieuzywaj())
                continue;
            // count() is read before the row is added, so it equals the new row's index. For
            // example, with one heading at row 0, the group's first kind lands on row 1.
            FwierszRodzaju[r] = CheckLista->count();
            // The tick state comes from the remembered state, indexed by the kind itself rather
            // than by its row.
            DodajPozycjeListy(CheckLista, n.Tytul(), pam.zaznaczone[r], r);
        }
    }
    // Row 1 is the first row after the first heading, provided the first accepted group has a
    // usable kind.
    CheckLista->setCurrentRow(1);
    lewa->addWidget(CheckLista, 1);
    auto* przyciskiListy = new QHBoxLayout;
    auto* zazn = new QPushButton(QStringLiteral("Zaznacz całość"), this);
    auto* czysc = new QPushButton(QStringLiteral("Wyczyść całość"), this);
    zazn->setObjectName(QStringLiteral("BtnZaznListe"));
    czysc->setObjectName(QStringLiteral("BtnCzyscListe"));
    przyciskiListy->addWidget(zazn);
    przyciskiListy->addWidget(czysc);
    lewa->addLayout(przyciskiListy);
    uklad->addLayout(lewa, 0, 0, 2, 1);

    auto* prawa = new QVBoxLayout;
    // The callback keeps the second title line in step with the period, in the form
    // OkresRaportuTekst gives it.
    Okres = new TokresMiesiecy(QStringLiteral(" Wydruk za okres "), this, [this] {
        LabTytul2->setText(OkresRaportuTekst(Okres->Rok, Okres->Msc1, Okres->Msc2));
    });
    prawa->addWidget(Okres);

    auto* tytul = new TramkaTytulu(QStringLiteral("Pozycje rejestru czasu pracy i absencji"), pam.podtytul, this);
    LabTytul1 = tytul->LabTytul1;
    LabTytul2 = tytul->LabTytul2;
    EdyPodtytul = tytul->EdyPodtytul;
    prawa->addWidget(tytul);

    auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    zakres->setToolTip(QStringLiteral("Wybór osoby lub grupy osób, dla których chcemy wydrukować dokument."));
    auto* uz = new QVBoxLayout(zakres);
    const char* zakresy[] = {"Aktualnie wskazywana osoba", "Wszystkie wyświetlane osoby",
                             "Od wskazywanej osoby do ostatniej osoby"};
    for (int i = 0; i < 3; ++i) {
        RadioZakres[i] = new QRadioButton(QString::fromUtf8(zakresy[i]), zakres);
        uz->addWidget(RadioZakres[i]);
    }
    // The clamp keeps the remembered index inside the three radio buttons.
    RadioZakres[std::clamp(pam.zakres, 0, 2)]->setChecked(true);
    prawa->addWidget(zakres);

    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    auto* uop = new QVBoxLayout(opcje);
    cbZatrudnieni = new QCheckBox(QStringLiteral("Uwzględniaj tylko pracowników płatnika"), opcje);
    cbOsobyPuste = new QCheckBox(QStringLiteral("Drukuj osoby, które nie mają wpisów w rejestrze"), opcje);
    cbOsobyPuste->setChecked(pam.osobyPuste);
    uop->addWidget(cbZatrudnieni);
    uop->addWidget(cbOsobyPuste);
    prawa->addWidget(opcje);
    auto* info = new QLabel(QStringLiteral("<a href=\"#\">Dowiedz się więcej o wydruku pozycji rejestru</a>"), this);
    prawa->addWidget(info);
    prawa->addStretch();
    uklad->addLayout(prawa, 0, 1);

    auto* drukarka = PrzyciskDrukarki(this);
    // Both the screen button and the print button end in Zamknij, with naEkran telling which one
    // was pressed.
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(
        nullptr, this, [this](bool naEkran) { Zamknij(naEkran); }, "+WDZ", {drukarka});
    BtnEkran = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnul = przyciski.zamknij;
    uklad->addLayout(przyciski.wiersz, 1, 1);

    PolaczStrzezone(zazn, &QPushButton::clicked, this, [this] { ZaznaczWszystko(true); });
    PolaczStrzezone(czysc, &QPushButton::clicked, this, [this] { ZaznaczWszystko(false); });
    PolaczStrzezone(info, &QLabel::linkActivated, this,
                    [this](const QString&) { PokazPlakatNaKontrolce(this, kPlakatWydrukRejestru, 420); });
    UstawTematPomocy(this, TematWydruku);

    // This restores the remembered period. On the first run it passes rok 0 and msc2 0 to
    // Okres->Ustaw.
    UstawOkres(pam.rok, pam.msc1, pam.msc2);
}

void TKadCPrejDruk::UstawOkres(int rok, int msc1, int msc2)
{
    Okres->Ustaw(rok, msc1, msc2);
}

void TKadCPrejDruk::ZaznaczWszystko(bool tak)
{
    // Rows without the user-checkable flag keep their state, so only those rows change.
    for (int i = 0; i < CheckLista->count(); ++i)
        if (CheckLista->item(i)->flags() & Qt::ItemIsUserCheckable)
            CheckLista->item(i)->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
}

TzbiorPas TKadCPrejDruk::Wybrane() const
{
    // Each kind is read through its own row. For example, with three kinds all ticked the result
    // is the empty set; with kinds 0 and 2 ticked it is {0, 2}.
    TzbiorPas z;
    bool wszystkie = true;
    for (int r = 0; r < LiczbaRodzajowPas; ++r) {
        if (CheckLista->item(FwierszRodzaju[r])->checkState() == Qt::Checked)
            z.Dodaj(static_cast<TrodzajPas>(r));
        else
            wszystkie = false;
    }
    // The empty set stands for "every kind": the printout writes the "all kinds" line for it and
    // passes it on unchanged to WydajStosCPrejestr.
    return wszystkie ? TzbiorPas{} : z;
}

int TKadCPrejDruk::Zakres() const
{
    for (int i = 0; i < 3; ++i)
        if (RadioZakres[i]->isChecked())
            return i;
    // Returns 0 if no radio is checked, although the constructor always checks one.
    return 0;
}

void TKadCPrejDruk::Zamknij(bool naEkran)
{
    bool jest = false;
    for (int r = 0; r < LiczbaRodzajowPas; ++r)
        jest = jest || CheckLista->item(FwierszRodzaju[r])->checkState() == Qt::Checked;
    // With nothing ticked, the window shows a message and stays open, so the caller never sees an
    // empty choice.
    if (!jest) {
        KomunikatOkna(this, QStringLiteral("XNie zaznaczono żadnej pozycji na liście"));
        return;
    }
    // FnaEkran is set before accept() because the caller reads it after exec returns.
    FnaEkran = naEkran;
    accept();
}

// ---------------------------------------------------------------- the document

namespace {

// The header has seven cells, printed from left offset 160. Each row starts at offset 10 with an
// extra empty cell of width 150, so its remaining seven cells begin at 10 + 150 = 160 and line up
// under the header.
const std::vector<int> kSzerNaglowka{120, 450, 230, 230, 150, 150, 150};
const std::vector<int> kSzerWiersza{150, 120, 450, 230, 230, 150, 150, 150};

} // namespace

void WydrukRejestruCzasu(const TparamKadry& P, bool& naEkran)
{
    // No owner: the board is disabled while its report runs, and so would be its children.
    TopcjeRaportow& opcje = P.OpcjeRaportow();
    TKadCPrejDruk okno(nullptr);
    okno.cbZatrudnieni->setChecked(opcje.TylkoPracownicyPlatnika);
    // Przerwij is called before anything is stored, so a cancelled window changes neither the
    // memory nor the report options.
    if (okno.exec() != QDialog::Accepted)
        Przerwij();
    TpamiecWydrukRejestru& pam = PamiecWydrukRejestru();
    // The tick of every kind is remembered, including kinds whose list row is reached through
    // WierszRodzaju.
    for (int r = 0; r < LiczbaRodzajowPas; ++r)
        pam.zaznaczone[r] = okno.CheckLista->item(okno.WierszRodzaju(static_cast<TrodzajPas>(r)))->checkState()
                            == Qt::Checked;
    const TzbiorPas zbior = okno.Wybrane();
    pam.msc1 = okno.Okres->Msc1;
    pam.msc2 = okno.Okres->Msc2;
    pam.rok = okno.Okres->Rok;
    pam.zakres = okno.Zakres();
    pam.osobyPuste = okno.cbOsobyPuste->isChecked();
    pam.podtytul = PodtytulRaportu(okno.EdyPodtytul->text());
    // The payer-only option is shared through TopcjeRaportow with other reports, not only kept in
    // this printout's memory.
    opcje.TylkoPracownicyPlatnika = okno.cbZatrudnieni->isChecked();
    naEkran = okno.FnaEkran;

    TdokumentRaportu dok(P, 15, 10, okno.LabTytul1->text(),
                         {okno.LabTytul1->text(), okno.LabTytul2->text(), pam.podtytul});
    TMojRedit& e = dok.e;
    const QColor tekst = KolorSystemowyTekstu(), tlo = KolorSystemowyOkna();
    const Tfontek zwykly = TdokumentRaportu::Zwykly();
    const Tfontek gruby = TdokumentRaportu::Gruby();

    bool blad = false;
    {
        // A non-empty set lists the chosen kinds in kind order. The paragraph setting is reset
        // after the list so that later lines are not indented.
        if (!zbior.Pusty()) {
            e.WierszCentr(QStringLiteral("Do drukowania wybrano następujące rodzaje wpisów do rejestru:"));
            e.UstawFontek(zwykly);
            e.UstawAkapit(1, true, 500, 500, 0);
            for (int r = 0; r < LiczbaRodzajowPas; ++r)
                if (zbior.Zawiera(static_cast<TrodzajPas>(r)))
                    e.WierszLewo(QStringLiteral("  ") + TytulRodzajuPas(static_cast<TrodzajPas>(r)));
            e.UstawAkapit(1, false, 0, 0, 0);
        } else {
            e.WierszCentr(QStringLiteral("Drukowane wszystkie rodzaje wpisów do rejestru"));
        }
        e.UstawFontek(zwykly);
        e.WierszLewo(QStringLiteral(" "));
        e.WierszCentr(QStringLiteral("Tabelka danych jest taka sama jak przy przeglądaniu rejestru na ekranie."));
        e.WierszCentr(QStringLiteral("( patrz pomoc ekranowa, temat:  Kadry - \"Rejestr czasu pracy i absencji\" )"));

        const Tfontek naglowek = TMojRedit::ArDefU(9, tekst, tlo);
        const Tfontek wiersz = TMojRedit::ArDef(9, tekst, tlo);
        int wydrukowane = 0;
        // A blank line comes before a run of empty persons only when that run follows a table or
        // opens the document. Consecutive empty persons are printed without blank lines between
        // them.
        bool poTabeli = true; // nothing yet counts as a table before the first empty person
        // The walk covers the persons selected by the remembered range. For each person,
        // RkadryStandard reads the board's current record. The returned flag goes to dok.Zakoncz.
        blad = SpacerOsobRaportu(P, pam.zakres, QStringLiteral("Analiza danych kolejnych osób"), [&] {
            TrekordKadr R;
            P.MK->RkadryStandard(R);
            // This applies the payer-only option stored just above.
            if (opcje.PomijanyObcy(R))
                return;
            // The stack holds the person's entries for the period, limited to zbior; an empty
            // zbior means every kind.
            const TstosNotPas stos = P.MCP->WydajStosCPrejestr(pam.rok, pam.msc1, pam.msc2, R.Godnosc, true, zbior,
                                                               QString());
            const QString nazwisko = NazwiskoRaportu(R.Godnosc);
            if (!stos.pusty()) {
                e.UstawFontek(zwykly);
                e.WierszLewo(QStringLiteral(" "));
                e.WierszLewo(nazwisko);
                e.ttDaszek(160, {1480}, true, true, QString(), 0);
                e.ttTabela(160, kSzerNaglowka, QStringLiteral("1111111"), QStringLiteral("1111111"), naglowek,
                           {QStringLiteral("Kod;Nazwa;Od;Do;Czas;Oznacz.;Flagi")}, true, QStringLiteral("+"),
                           TMojRedit::OTAnor, QString());
                // Each entry gets one row: an empty lead cell, then the identifier, name, from,
                // to, time, marks and flags, matching the seven header cells.
                for (const TnotaPas& n : stos.aNoty)
                    e.ttTabela(10, kSzerWiersza, QStringLiteral("01011111"), QStringLiteral("01111111"), wiersz,
                               {QString(), QString::number(n.Ident), n.Nazwa(), n.Dpas.sOdData(false),
                                n.Dpas.sDataDo(false), n.Dpas.smiczas(false, false), n.Dpas.Znaki, n.Dpas.sFlagi()},
                               false, QString(), TMojRedit::OTAnor, QString());
                poTabeli = true;
                ++wydrukowane;
            } else if (pam.osobyPuste) {
                if (poTabeli) {
                    e.UstawFontek(zwykly);
                    e.WierszLewo(QStringLiteral(" "));
                }
                e.ttTabela(10, {700, 700}, QStringLiteral("00"), QString(), zwykly,
                           {nazwisko, QStringLiteral("  --  brak pozycji w rejestrze")}, false, QString(),
                           TMojRedit::OTAnor, QString());
                poTabeli = false;
                ++wydrukowane;
            }
        });
        // The count includes both tables and "no entries" lines. So the closing message appears
        // only when every person was skipped, or had no entries while empty persons were not
        // printed.
        if (wydrukowane == 0) {
            e.UstawFontek(gruby);
            e.WierszCentr(QStringLiteral("Żadna osoba nie spełnia warunków lub nie posiada danych w rejestrze"));
        }
    }
    dok.Zakoncz(blad, naEkran);
}
