/*
 * Builds a two-column summary of the payments in a payroll table, or of one person's payments, and
 * writes it as a printable document into a rich-text editor. A dialog built once collects the
 * header text, whether to list the payroll lists, and a font size. Inicjuj must come first to bind
 * the payroll module, the HR module and the editor; Wydrukuj then runs the dialog, sums the
 * records and lays out the document. SumujWyplaty splits each payment into a salary column or an
 * other-payments column, and counts each person once per column and once over both. The Czesc…
 * methods then print those totals through the row helpers, which all draw tables at one left
 * offset, while the header, font choice and last subject persist in a shared memory for the whole
 * program run.
 */
#include "reports/ZesPodsum.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kLewoZesPodsum = 50;     // every table starts 5 mm from the margin
// Full width of the rule lines and the notes, in the same units as the left offset and the column
// widths handed to ttTabela.
constexpr int kSzerokosc = 1630;
// Navy for subtitles and notes, so they stand apart from the data rows drawn in the system text
// colour.
const QColor kGranat(0, 0, 128);

// Remembered for the program run, shared by every summary.
struct TpamiecPodsum {
    // temat is the subject the header was last built for; naglowek is the header text the user
    // last confirmed in the dialog.
    QString temat, naglowek;
    // Index of the chosen font radio button; every reader clamps it to 0..2 before use.
    int czcionka = 0;
};
// Function-local static: created on first use and kept until the program ends, so every dialog
// instance reads and writes the same memory.
TpamiecPodsum& Pamiec()
{
    static TpamiecPodsum p;
    return p;
}

// Rounds to two decimal places; applied after each addition of money so running totals carry
// nothing beyond two decimals.
double KwotaZesPodsum(Extended x) { return static_cast<double>(Zaokraglij(2, x)); }

} // namespace

// Assigns a default-built object to reset every counter and sum, then also clears the embedded
// payment record through its own Czysc.
void TrekPodsum::Czysc()
{
    *this = TrekPodsum{};
    FrekordPlac.Czysc();
}

// Counts one payment under its rate. Slots 1..9 each hold a distinct nonzero rate with per-column
// counts, and slot 0 collects every rate that found no slot. For example, rates 12, 32, 12 in
// column 0 put 12 in slot 9 with count 2 and 32 in slot 8 with count 1.
void DopiszDoGrupy(TgrupyStawek& G, int kolumna, double wartosc)
{
    // A zero rate is not counted anywhere, not even in the overflow slot.
    if (wartosc == 0)
        return;
    int n = 0;
    // Slots fill from 9 downward with no gaps, so an existing equal rate is always met before the
    // first empty slot.
    for (int i = 9; i >= 1; --i) {
        const TgrupaStawki& g = G[static_cast<size_t>(i)];
        if (g.wartosc == 0 || g.wartosc == wartosc) {
            n = i;
            break;
        }
    }
    // With all nine slots taken by other rates, n stays 0. The payment is then counted in slot 0,
    // whose wartosc just holds the latest such rate and is never printed.
    TgrupaStawki& g = G[static_cast<size_t>(n)];
    g.wartosc = wartosc;
    ++g.ile[static_cast<size_t>(kolumna)];
}

// No Qt parent: the board is disabled while the dialog asks.
TzesPodsum::TzesPodsum(QWidget* wlasciciel) : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("TzesPodsum"));
    setWindowTitle(QStringLiteral("Podsumowanie zestawienia list"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Nagłówek zestawienia  ( na wydruku )"), this));
    EdyNaglowek = new QLineEdit(this);
    EdyNaglowek->setObjectName(QStringLiteral("EdyNaglowek"));
    uklad->addWidget(EdyNaglowek);
    CheckListy = new QCheckBox(QStringLiteral("Drukuj wykaz list płac tworzących zestawienie"), this);
    CheckListy->setObjectName(QStringLiteral("CheckListy"));
    uklad->addWidget(CheckListy);
    auto* ramka = new QGroupBox(QStringLiteral(" Czcionka druku "), this);
    auto* uc = new QHBoxLayout(ramka);
    // Button ids 0 to 2 match the radio order and the index kept in Pamiec().czcionka.
    auto* grupa = new QButtonGroup(this);
    const char* const nazwy[3] = {"Większa", "Średnia", "Mniejsza"};
    for (int i = 0; i < 3; ++i) {
        Czcionka[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(nazwy[i]), ramka);
        Czcionka[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Czcionka%1").arg(i));
        grupa->addButton(Czcionka[static_cast<size_t>(i)], i);
        uc->addWidget(Czcionka[static_cast<size_t>(i)]);
    }
    uklad->addWidget(ramka);
    // FnaEkran is handed to the button helper; Wydrukuj later reports its value to the caller as
    // the screen-or-print choice.
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(uklad, this, FnaEkran, "WD|Z");
    BtnWyswietl = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;
    UstawTematPomocy(this, 6412);
    // The remembered header and font prefill the dialog; Inicjuj replaces the header only when the
    // subject changed.
    EdyNaglowek->setText(Pamiec().naglowek);
    Czcionka[static_cast<size_t>(std::clamp(Pamiec().czcionka, 0, 2))]->setChecked(true);
    // The wait dialog gets the owner as its parent, not this dialog, and the destructor deletes it
    // explicitly.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

// Deletes the wait dialog made in the constructor.
TzesPodsum::~TzesPodsum() { delete Fczekaj; }

// Must run before Wydrukuj. It copies the parameters, binds the three collaborators and picks the
// subject the default header is built from.
void TzesPodsum::Inicjuj(const TparamPlace& ParPla, bool DlaOsoby)
{
    Fparam = ParPla;
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FMK = ParPla.MK;
    FED = qobject_cast<TMojRedit*>(ParPla.FmaEdytor);
    // Summing and printing need all three pointers; a failed cast leaves a null, which this check
    // reports with the message.
    WymagajKomunikat(FMP && FMK && FED, QStringLiteral("XBrak danych wypłat dla podsumowania"));
    FdlaOsoby = DlaOsoby;
    FdataPocz = ParPla.Xstatus.DataPoczZes;
    FdataKonc = ParPla.Xstatus.DataKoncZes;
    QString temat;
    if (FdlaOsoby) {
        // For one person, the identity is taken from the payroll module's current record.
        // SumujWyplaty later uses it to find and bound that person's payments.
        Fgodnosc = FMP->PlaceWydajGodn();
        FNazwImie = Fgodnosc.Urzedowo(true, QStringLiteral(" "));
        setWindowTitle(QStringLiteral(" Podsumowanie list osoby"));
        temat = FNazwImie;
    } else {
        temat = ParPla.Xstatus.NazTabeli;
    }
    // The header is rebuilt only for a new subject, so a header the user edited survives reopening
    // the dialog for the same table or person.
    if (temat != Pamiec().temat) {
        EdyNaglowek->setText(FdlaOsoby ? QString(QStringLiteral("Suma list dla:  ") + temat)
                                       : QString(QStringLiteral("Podsumowanie: \"") + temat + QLatin1Char('"')));
        Pamiec().temat = temat;
    }
}

// Runs the dialog modally, then sums and builds the document; NaEkran tells the caller whether the
// user chose the screen over the printer.
void TzesPodsum::Wydrukuj(bool& NaEkran)
{
    if (Fwlasciciel) {
        adjustSize();
        // With no Qt parent, the dialog is centred by hand on the owner's top-level window.
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    // A rejected dialog goes to Przerwij before anything is remembered or summed.
    if (exec() != QDialog::Accepted)
        Przerwij();
    // Choices are remembered before the empty-table check, so they are kept even when no payments
    // are found.
    Pamiec().naglowek = EdyNaglowek->text();
    for (int i = 0; i < 3; ++i)
        if (Czcionka[static_cast<size_t>(i)]->isChecked())
            Pamiec().czcionka = i;
    NaEkran = FnaEkran;
    FListyTak = CheckListy->isChecked();
    WymagajKomunikat(!FMP->PustaTabelaPlac(), QStringLiteral("!Nie znaleziono wypłat !"));

    const QString tabela = Fparam.Xstatus.NazTabeli;
    {
        Fczekaj->AutoStart(FMP->SzacujRek(), tabela + QStringLiteral("  -  Sumowanie pól kolejnych wypłat"), true);
        // Sorting by person is required. SumujWyplaty detects a new person only by comparing
        // consecutive records, so an unsorted table would count one person several times.
        FMP->SortujPoOsobach();
        FMP->Place->WylaczKontrolki();
        // The current record is remembered so the guard below can return to it. The guard also
        // hides the wait dialog and re-enables controls, even if summing throws.
        FMP->PamietajZnacznik();
        auto koniec = qScopeGuard([this] {
            FMP->SkoczDoZnacznika();
            Fczekaj->hide();
            FMP->Place->WlaczKontrolki();
        });
        SumujWyplaty();
    }
    // A cancel in the wait dialog ends the summing loop early and then goes to Przerwij.
    if (Fczekaj->Fanulowano)
        Przerwij();

    Fczekaj->AutoStart(150, tabela + QStringLiteral("  -  Opracowanie wydruku"), false);
    // The guard unblocks the editor and starts editing on every exit from this method, including a
    // failure while building the document.
    auto koniec = qScopeGuard([this] {
        FED->BlokujGlobal(false);
        FED->StartEdycji();
        Fczekaj->hide();
    });
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    FED->CzyscEdytor();
    FED->MargDodaMM(15, 10, 0, 0);
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = Pamiec().naglowek;
    // The editor stays blocked while OpracujWydruk appends to it; the guard above releases it.
    FED->BlokujGlobal(true);
    OpracujWydruk();
}

// Clears every total, then walks the payments: the whole table, or the current person's block.
// Each payment adds to the record sums, counts and rate groups of its column, and a change of
// person resets the per-person flags.
void TzesPodsum::SumujWyplaty()
{
    ZbiorDanych* ds = FMP->Place;
    // Each payment with the Labour Fund its person's month bears, as the DRA charges it.
    const TfunduszPracyMiesiecy funduszPracy = FMP->FunduszPracyMiesiaca();
    // Both columns get the same component catalogue, so an index names the same component in
    // column 0 and column 1, which CzescSkladnikow relies on.
    for (TsumySkladnikow& s : FwarSkladn)
        s.Inicjuj(FMP->Katalog());
    for (TrekPodsum& k : FsumyZest)
        k.Czysc();
    FosobyRazem.fill(0);
    FGzaliczki = TgrupyStawek{};
    FGzusOsoba.fill(TgrupyStawek{});
    FGzusFirma.fill(TgrupyStawek{});
    FwykazList.clear();

    // For one person, the walk starts at that person's first payment; without one, every total
    // stays zero.
    if (FdlaOsoby) {
        if (!FMP->JestPierwszaWyplata(Fgodnosc))
            return;
    } else {
        ds->Pierwszy();
    }
    // One person's few payments read their person each.
    TspacerOdczytu spacer(FdlaOsoby ? nullptr : FMP);
    // First-in-column flags of the current person, and over both columns.
    std::array<std::array<bool, op_Ile>, 2> pierwszy{};
    std::array<bool, op_Ile> pierwszyRazem{};
    Tgodnosc poprzednia;
    bool jest = false;
    QString poprzedniaLista;
    // Counts the current person at most once per column and category, and at most once per
    // category over both columns. A person with one salary payment and one contract payment adds 1
    // to each column's FileNazwsk, but only 1 to FosobyRazem[op_Nazwiska].
    const auto osoba = [&](int kol, TosobyPodsum o, int& licznik) {
        bool& p = pierwszy[static_cast<size_t>(kol)][o];
        if (p) {
            ++licznik;
            p = false;
        }
        if (pierwszyRazem[o]) {
            ++FosobyRazem[o];
            pierwszyRazem[o] = false;
        }
    };
    for (; !ds->Pusty() && !ds->Eof(); ds->Nastepny()) {
        if (Fczekaj->Fanulowano)
            break;
        // R is a local copy; the Labour Fund settlement adjusts it before any of its amounts are
        // summed.
        TrekordPlac R = FMP->RplacyKompletny();
        funduszPracy.Rozlicz(R);
        // Relies on the sort: the first payment of another person ends this person's block.
        if (FdlaOsoby && !R.Godnosc.TaSama(Fgodnosc))
            break;
        // Comparing with the previous list skips the search for runs of the same list. FwykazList
        // keeps first-seen order and is sorted only when printed.
        if (FListyTak && R.NazwaListy != poprzedniaLista && !FwykazList.contains(R.NazwaListy))
            FwykazList << R.NazwaListy;
        poprzedniaLista = R.NazwaListy;
        // Runs once per person block. It resets all first-in flags and reads the HR record to
        // count hires and departures dated within the summarised period.
        if (!jest || !R.Godnosc.TaSama(poprzednia)) {
            jest = true;
            poprzednia = R.Godnosc;
            for (auto& k : pierwszy)
                k.fill(true);
            pierwszyRazem.fill(true);
            TrekordKadr K;
            FMK->RSkadryStandard(R.Godnosc, K);
            if (K.ZNALEZIONO) {
                // Hires and departures go to the column chosen by the HR record's kind of
                // employment, not by the kind of this payment.
                TrekPodsum& k = FsumyZest[K.CharZatrudObcy() ? 1 : 0];
                if (MiedzyDouble(K.Zatrudniony, FdataPocz, FdataKonc))
                    ++k.Fprzyjecia;
                if (MiedzyDouble(K.Zwolniony, FdataPocz, FdataKonc))
                    ++k.Fzwolniono;
            }
        }
        // Column 0 is salary payments and column 1 other payments, matching the "Wynagrodz." and
        // "Umowy i inne" headings.
        const int kol = R.WyplataInna() ? 1 : 0;
        TrekPodsum& k = FsumyZest[static_cast<size_t>(kol)];
        k.FrekordPlac.DosumujRekord(R, false);
        // Used costs and deductions are kept outside the summed record and rounded after each
        // addition.
        k.FkosztyUzyte = KwotaZesPodsum(static_cast<Extended>(k.FkosztyUzyte) + R.KosztyUzyte());
        k.FodliczUzyte = KwotaZesPodsum(static_cast<Extended>(k.FodliczUzyte) + R.OdliczeniaUzyte());
        for (int i = 1; i <= R.IleSkladnUzytych(); ++i)
            FwarSkladn[static_cast<size_t>(kol)].Dopisz(R.Skladniki[i]);
        if (R.DotyczyPPK())
            ++k.FliczbaPPK;
        ++k.FileWyplat;
        osoba(kol, op_Nazwiska, k.FileNazwsk);
        if (R.PrzychUlgaXX != 0) {
            ++k.FileWyplXX;
            osoba(kol, op_XX, k.FileNazwXX);
        }
        if (R.PrzychUInna != 0) {
            // Only relief kinds 1 to 3 are counted. They line up with Sumy_UlgInne[1..3], which
            // CzescPodatkow prints as E, R and P.
            if (R.RodzUlgiIn == 1) {
                ++k.FileWyplEE;
                osoba(kol, op_EE, k.FileNazwEE);
            } else if (R.RodzUlgiIn == 2) {
                ++k.FileWyplRR;
                osoba(kol, op_RR, k.FileNazwRR);
            } else if (R.RodzUlgiIn == 3) {
                ++k.FileWyplPP;
                osoba(kol, op_PP, k.FileNazwPP);
            }
        }
        if (R.Przychod != 0) {
            ++k.FilePrzych;
            osoba(kol, op_Podatnicy, k.Fpodatnicy);
        }
        // Tax-rate groups count only payments whose tax plus health amount is nonzero.
        if (R.USplusKCh != 0) {
            ++k.FileUSiKch;
            DopiszDoGrupy(FGzaliczki, kol, R.PrcPodatku);
        }
        // The assessment base is added for every payment and every insurance kind, so printed base
        // rows can cover payments that the count rows below leave out.
        for (int i = 0; i < IleRodzajowUbezp; ++i) {
            const auto ru = static_cast<TrodzajUbezp>(i);
            k.FpodstawaRub[ru] += PodstawaWBloku(R, ru);
        }
        if (R.UbDowolneOk()) {
            ++k.FileWypUbe;
            osoba(kol, op_Ubezp, k.FileOsbUbe);
            for (int i = 0; i < IleRodzajowUbezp; ++i) {
                const auto ru = static_cast<TrodzajUbezp>(i);
                // A fund the threshold or the age took from the payment is not its block's.
                if (!LiczonaWBloku(R, ru))
                    continue;
                const TopisUbezp& u = R.Ubezpiecze[ru];
                // FileWypRub counts only payments whose kind was counted in its block, unlike
                // FpodstawaRub above.
                ++k.FileWypRub[ru];
                DopiszDoGrupy(FGzusOsoba[static_cast<size_t>(ru)], kol, u.PrcOsoby);
                DopiszDoGrupy(FGzusFirma[static_cast<size_t>(ru)], kol, u.PrcFirmy);
            }
        }
        double suma = 0;
        // Benefits per kind go into FaswGlobal; the returned total feeds the rounded overall
        // benefits sum.
        R.WyszukajSumujASW(false, suma, k.FaswGlobal);
        k.FaswSumWar = KwotaZesPodsum(static_cast<Extended>(k.FaswSumWar) + suma);
        Fczekaj->AutoPosuw();
        // Processing events keeps the wait dialog painted and lets its cancel set Fanulowano,
        // which is checked at the top of the next pass.
        QApplication::processEvents();
    }
}

// ------------------------------------------------------------------ document

void TzesPodsum::Wiersz(const QString& tytul, const QString& znak, double w0, double w1, bool liczba, double suma)
{
    // A negative suma asks for the column sum: an integer sum for counts (3 and 2 give 5), or an
    // amount sum rounded to two decimals.
    const double s = suma >= 0 ? suma : liczba ? w0 + w1 : KwotaZesPodsum(static_cast<Extended>(w0) + w1);
    // Counts are shown truncated to int; amounts use the money format.
    const auto tekst = [liczba](double w) {
        return liczba ? IntNaStr(static_cast<int>(w)) : ZloNaStr(w);
    };
    // Five cells at the common left offset: title, a short mark such as "x" or "(1)", both columns
    // and the total.
    FED->ttTabela(kLewoZesPodsum, {500, 80, 350, 350, 350}, QStringLiteral("00222"), QString(),
                  TMojRedit::ArDef(Frozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  {tytul, znak, tekst(w0), tekst(w1), tekst(s)}, false, QString(), TMojRedit::OTAnor, QString());
}

// The total comes from FosobyRazem, not w0 + w1. With 3 persons in salaries and 2 in contracts,
// one of them in both, the row prints 3, 2 and 4.
void TzesPodsum::WierszOsob(const QString& tytul, TosobyPodsum o, int w0, int w1)
{
    // A person paid in both columns counts once in each, but once in the sum.
    Wiersz(tytul, QString(), w0, w1, true, FosobyRazem[o]);
}

void TzesPodsum::Sekcja(const QString& tytul)
{
    // A thick rule opens each section. The first cell spans the title and mark widths of data rows
    // (500 + 80), so the three headings sit over the value columns.
    FED->ttKreska(kLewoZesPodsum, {kSzerokosc}, 5, KolorCzarny(), QString());
    FED->ttTabela(kLewoZesPodsum, {580, 350, 350, 350}, QStringLiteral("1222"), QString(),
                  TMojRedit::ArDefB(Frozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  {tytul, QStringLiteral("Wynagrodz."), QStringLiteral("Umowy i inne"), QStringLiteral("Suma kolumn")},
                  false, QString(), TMojRedit::OTAnor, QString());
}

// A navy, single-cell subtitle, optionally preceded by a thinner rule than a section's.
void TzesPodsum::Podtytul(const QString& tytul, bool kreska)
{
    if (kreska)
        FED->ttKreska(kLewoZesPodsum, {kSzerokosc}, 3, KolorCzarny(), QString());
    FED->ttTabela(kLewoZesPodsum, {500}, QStringLiteral("0"), QString(),
                  TMojRedit::ArDef(Frozmiar, kGranat, KolorSystemowyOkna()), {tytul}, false, QString(), TMojRedit::OTAnor,
                  QString());
}

void TzesPodsum::Notka(int odstep, const QString& tekst, bool kreska)
{
    if (kreska)
        FED->ttKreska(kLewoZesPodsum, {kSzerokosc}, 3, KolorCzarny(), QString());
    // The width shrinks by the indent, so every note ends at the same right edge whatever odstep
    // is.
    FED->ttTabela(kLewoZesPodsum + odstep, {kSzerokosc - odstep + 50}, QStringLiteral("0"), QString(),
                  TMojRedit::ArDef(Frozmiar, kGranat, KolorSystemowyOkna()), {tekst}, false, QString(), TMojRedit::OTAnor,
                  QString());
}

void TzesPodsum::WierszeGrup(const QString& tytul, const TgrupyStawek& G)
{
    // Slots print from 1 to 9, so rates appear in reverse order of first occurrence, because
    // DopiszDoGrupy fills from slot 9 down; unused slots are skipped.
    for (int i = 1; i <= 9; ++i) {
        const TgrupaStawki& g = G[static_cast<size_t>(i)];
        if (g.wartosc != 0)
            WierszLiczb(tytul + QStringLiteral(" w grupie ... ") + FloNaStrG(g.wartosc, 15) + QStringLiteral(" %"),
                        g.ile[0], g.ile[1]);
    }
    // The overflow slot prints only its counts, since it holds no single rate.
    if (G[0].ile[0] != 0 || G[0].ile[1] != 0)
        WierszLiczb(tytul + QStringLiteral(" w innych grupach"), G[0].ile[0], G[0].ile[1]);
}

// The pointer to member picks the same field from both columns' summed records;
// &TrekordPlac::Brutto prints the two gross sums and their total.
void TzesPodsum::WierszPola(double TrekordPlac::* p, const QString& tytul)
{
    WierszKwot(tytul, FsumyZest[0].FrekordPlac.*p, FsumyZest[1].FrekordPlac.*p);
}

void TzesPodsum::OpracujWydruk()
{
    // Font choices 0, 1 and 2 give sizes 10, 9 and 8. Every later row uses Frozmiar, so it must be
    // set before the sections below are appended in document order.
    Frozmiar = 10 - std::clamp(Pamiec().czcionka, 0, 2);
    NaglowekWydruku();
    CzescWyplat();
    CzescPodatkow();
    CzescSkladnikow();
    CzescUbezpieczen();
    CzescZasilkow();
    Sekcja(QStringLiteral("ZMIANY KADROWE"));
    WierszLiczb(QStringLiteral("Przyjęci  lub pocz. umowy"), FsumyZest[0].Fprzyjecia, FsumyZest[1].Fprzyjecia);
    WierszLiczb(QStringLiteral("Zwolnieni,   koniec umowy"), FsumyZest[0].Fzwolniono, FsumyZest[1].Fzwolniono);
}

void TzesPodsum::NaglowekWydruku()
{
    // The title block is always bold at size 10, whatever font was chosen.
    FED->UstawFontek(TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->WierszCentr(Pamiec().naglowek);
    FED->WierszCentr(QStringLiteral("Podsumowano miesiące:"));
    FED->WierszCentr(QStringLiteral("od:  %1   do:  %2").arg(DatNaStr(FdataPocz), DatNaStr(FdataKonc)));
    FED->UstawFontek(TMojRedit::ArDef(Frozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    if (FListyTak) {
        FED->WierszCentr(QStringLiteral("Listy tworzące  zestawienie:"));
        // A sorted copy is printed three names per row; mid leaves the last row shorter when the
        // count is not a multiple of three.
        QStringList listy = FwykazList;
        std::sort(listy.begin(), listy.end());
        for (qsizetype i = 0; i < listy.size(); i += 3)
            FED->ttTabela(kLewoZesPodsum, {550, 550, 550}, QStringLiteral("000"), QString(),
                          TMojRedit::ArDef(Frozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                          listy.mid(i, 3), false, QString(), TMojRedit::OTAnor, QString());
    }
    FED->ttKreska(kLewoZesPodsum, {kSzerokosc}, 5, KolorCzarny(), QString());
    // Two bold heading rows use the same five widths as Wiersz, so the headings line up over the
    // data cells.
    const auto naglowek = [this](const QStringList& t) {
        FED->ttTabela(kLewoZesPodsum, {500, 80, 350, 350, 350}, QStringLiteral("11111"), QString(),
                      TMojRedit::ArDefB(Frozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna()), t, false, QString(),
                      TMojRedit::OTAnor, QString());
    };
    naglowek({QStringLiteral("TYTUŁ ELEMENTU"), QString(), QStringLiteral("WYPŁATY"), QStringLiteral("WYPŁATY"),
              QStringLiteral("RAZEM SUMA")});
    naglowek({QStringLiteral("PODSUMOWANIA"), QString(), QStringLiteral("WYNAGRODZEŃ"), QStringLiteral("UMÓW i INNE"),
              QStringLiteral("OBU KOLUMN")});
    FED->ttKreska(kLewoZesPodsum, {kSzerokosc}, 5, KolorCzarny(), QString());
}

void TzesPodsum::CzescWyplat()
{
    const TrekordPlac& A = FsumyZest[0].FrekordPlac;
    const TrekordPlac& B = FsumyZest[1].FrekordPlac;
    const TrekPodsum& S0 = FsumyZest[0];
    const TrekPodsum& S1 = FsumyZest[1];
    WierszLiczb(QStringLiteral("Liczba  dokonanych wypłat"), S0.FileWyplat, S1.FileWyplat);
    WierszOsob(QStringLiteral("Liczba nazwisk na listach"), op_Nazwiska, S0.FileNazwsk, S1.FileNazwsk);
    WierszPola(&TrekordPlac::Wynagrodz, QStringLiteral("Wynagrodzenia  zasadnicze"));
    WierszPola(&TrekordPlac::Brutto, QStringLiteral("Księgowane wynagrodzenia "));
    WierszPola(&TrekordPlac::DoWyplaty, QStringLiteral("Wypłaty: gotówka+przelewy"));
    WierszPola(&TrekordPlac::PrzelewGP, QStringLiteral("            - wypłaty przelew"));
    WierszPola(&TrekordPlac::GotowkaGP, QStringLiteral("w tym   - wypłaty gotówka"));

    // The PPK block is printed only when the company values enable PPK.
    if (FMP->Wartosci().I_JEST_PPK) {
        Sekcja(QStringLiteral("Pracown. Plany Kapitał. (PPK)"));
        WierszLiczb(QStringLiteral("Liczba wpłat na PPK"), S0.FliczbaPPK, S1.FliczbaPPK);
        WierszPola(&TrekordPlac::WarPPKpdsFir, QStringLiteral("Składka podstawowa - płatnik"));
        WierszPola(&TrekordPlac::WarPPKdodFir, QStringLiteral("Składka dodatkowa - płatnik"));
        WierszPola(&TrekordPlac::WarPPKSumFir, QStringLiteral("SUMA składek płatnik "));
        WierszPola(&TrekordPlac::WarPPKpdsPan, QStringLiteral("Składka podstawowa - osoby"));
        WierszPola(&TrekordPlac::WarPPKdodPan, QStringLiteral("Składka dodatkowa - osoby"));
        WierszPola(&TrekordPlac::WarPPKSumPan, QStringLiteral("SUMA składek - osoby"));
        WierszPola(&TrekordPlac::WartPPK, QStringLiteral("RAZEM płatnik + osoby"));
        Notka(200, QStringLiteral("Składki PPK płatnika (zwykle poprzednie) zaliczone do przychodu"), true);
        Notka(200, QStringLiteral("( wartość ma sens tylko dla zestawień list z jednego miesiąca )"), false);
        WierszKwot(QStringLiteral("Wartość do przychodu osób"), A.PPKwliczaFir(), B.PPKwliczaFir());
    }
}

void TzesPodsum::CzescPodatkow()
{
    const TrekordPlac& A = FsumyZest[0].FrekordPlac;
    const TrekordPlac& B = FsumyZest[1].FrekordPlac;
    const TrekPodsum& S0 = FsumyZest[0];
    const TrekPodsum& S1 = FsumyZest[1];
    Sekcja(QStringLiteral("PRZYCHODY – PODATKI"));
    Notka(200, QStringLiteral("Przychód przed ubezpieczeniem"), false);
    WierszPola(&TrekordPlac::PodsTeoret, QStringLiteral("Przychód przed ubezpiecz."));
    // One entry per relief: its title, payment counts, person counts with the category for the
    // overall person total, and the exempt amounts of both columns.
    struct Tulga {
        const char* tytul;
        int w0, w1, o0, o1;
        TosobyPodsum o;
        double k0, k1;
    };
    const Tulga ulgi[] = {
        {"Przychody zwolnione  \"M\"  -  dla \"młodych (do 26 lat)\"", S0.FileWyplXX, S1.FileWyplXX, S0.FileNazwXX,
         S1.FileNazwXX, op_XX, A.PrzychUlgaXX, B.PrzychUlgaXX},
        {"Przychody zwolnione  \"E\"  -  dla \"emerytów pracujących\"", S0.FileWyplEE, S1.FileWyplEE, S0.FileNazwEE,
         S1.FileNazwEE, op_EE, A.Sumy_UlgInne[1], B.Sumy_UlgInne[1]},
        {"Przychody zwolnione  \"R\"  -  dla \"rodzin (czworo dzieci)\"", S0.FileWyplRR, S1.FileWyplRR, S0.FileNazwRR,
         S1.FileNazwRR, op_RR, A.Sumy_UlgInne[2], B.Sumy_UlgInne[2]},
        {"Przychody zwolnione  \"P\"  -  dla \"powracających do kraju\"", S0.FileWyplPP, S1.FileWyplPP,
         S0.FileNazwPP, S1.FileNazwPP, op_PP, A.Sumy_UlgInne[3], B.Sumy_UlgInne[3]},
    };
    // Each relief gets a ruled note, then its payments, persons and exempt amount.
    for (const Tulga& u : ulgi) {
        Notka(200, QString::fromUtf8(u.tytul), true);
        WierszLiczb(QStringLiteral("Wypłaty z przych.zwol. > 0"), u.w0, u.w1);
        WierszOsob(QStringLiteral("Osoby z przych. zwoln. > 0"), u.o, u.o0, u.o1);
        WierszKwot(QStringLiteral("Przychód zwolniony"), u.k0, u.k1);
    }
    Notka(200, QStringLiteral("Przychód, dochód do opodatkowania"), true);
    WierszLiczb(QStringLiteral("Wypłaty z przychodem > 0"), S0.FilePrzych, S1.FilePrzych);
    WierszOsob(QStringLiteral("Osoby z przychodem > 0"), op_Podatnicy, S0.Fpodatnicy, S1.Fpodatnicy);
    WierszPola(&TrekordPlac::Przychod, QStringLiteral("Przychód do opodatkowania"));
    WierszKwot(QStringLiteral("Koszt uzyskania przychodu"), S0.FkosztyUzyte, S1.FkosztyUzyte);
    WierszPola(&TrekordPlac::UlgaEkstra, QStringLiteral("Ulga lub korekta dochodu"));
    WierszPola(&TrekordPlac::Dochod, QStringLiteral("Dochody  do opodatkowania"));
    WierszPola(&TrekordPlac::WarPodatku, QStringLiteral("Podat. przed odliczeniami"));
    WierszKwot(QStringLiteral("Kwota odliczeń od podatku"), S0.FodliczUzyte, S1.FodliczUzyte);
    WierszPola(&TrekordPlac::USplusKCh, QStringLiteral("Podatek po odliczeniach"));
    WierszPola(&TrekordPlac::WartoscKCh, QStringLiteral("Składka zdrowotna do NFZ"));
    Notka(200, QStringLiteral("Zaliczki podatku, bilans, zaliczki w grupach"), true);
    WierszLiczb(QStringLiteral("Liczba  zaliczek  podatku"), S0.FileUSiKch, S1.FileUSiKch);
    WierszPola(&TrekordPlac::ZalPodatku, QStringLiteral("Zaliczki podatku dochodowego"));
    WierszPola(&TrekordPlac::ZalZaniech, QStringLiteral("Zaniechano poboru zalicz."));
    WierszPola(&TrekordPlac::DoUrzedu, QStringLiteral("Odprowadzono do Urz.Skarb"));
    WierszeGrup(QStringLiteral("Zaliczki"), FGzaliczki);
}

void TzesPodsum::CzescSkladnikow()
{
    Sekcja(QStringLiteral("SKŁADNIKI PŁAC"));
    // Two passes: additions first, then deductions, each ending with its catch-all bucket.
    for (const bool minus : {false, true}) {
        // Column 0's catalogue sets the range for both columns, since both were initialised from
        // the same catalogue.
        const int stop = FwarSkladn[0].nStopFizy();
        for (int n = 0; n <= stop; ++n) {
            const TopisSkladnika o = FwarSkladn[0].Opis(n);
            if (o.SKminus != minus)
                continue;
            const double w0 = FwarSkladn[0].Wart(n), w1 = FwarSkladn[1].Wart(n);
            // Components with nothing in either column are left out.
            if (w0 == 0 && w1 == 0)
                continue;
            Wiersz(o.zPlusMinus() + QLatin1Char(' ') + o.SKnazwa, o.SKdoBrutta() ? QStringLiteral("x") : QString(),
                   w0, w1, false);
        }
        // The catch-all indices for remaining additions or deductions are read from column 0, and
        // printed only when either column is nonzero.
        const int inne = minus ? FwarSkladn[0].nInneMinus() : FwarSkladn[0].nInnePlus();
        const double w0 = FwarSkladn[0].Wart(inne), w1 = FwarSkladn[1].Wart(inne);
        if (w0 != 0 || w1 != 0)
            WierszKwot(minus ? QStringLiteral("– pozostałe potrącenia") : QStringLiteral("+ pozostałe dodatki"), w0,
                       w1);
    }
    Notka(550, QStringLiteral("\"x\"  oznacza księgowany koszt wynagrodzeń"), false);
}

void TzesPodsum::CzescUbezpieczen()
{
    const TrekordPlac& A = FsumyZest[0].FrekordPlac;
    const TrekordPlac& B = FsumyZest[1].FrekordPlac;
    const TrekPodsum& S0 = FsumyZest[0];
    const TrekPodsum& S1 = FsumyZest[1];
    Sekcja(QStringLiteral("UBEZPIECZENIA"));
    // The difference between the health contribution sent and the one computed. Rows marked (1)
    // add it, so they differ from their (2) rows by exactly that amount; with 1000 from persons,
    // 280 sent and 300 computed, (1) shows 980 and (2) shows 1000.
    const double d0 = KwotaZesPodsum(static_cast<Extended>(A.WartoscKCh) - A.Ubezpiecze[ru_Zdrowo].WarOsoby);
    const double d1 = KwotaZesPodsum(static_cast<Extended>(B.WartoscKCh) - B.Ubezpiecze[ru_Zdrowo].WarOsoby);
    const auto plus = [](double a, double b) { return KwotaZesPodsum(static_cast<Extended>(a) + b); };
    WierszLiczb(QStringLiteral("Wypłaty ze składk. ubezp."), S0.FileWypUbe, S1.FileWypUbe);
    WierszOsob(QStringLiteral("Osoby ze składkami ubezp."), op_Ubezp, S0.FileOsbUbe, S1.FileOsbUbe);
    WierszPola(&TrekordPlac::UbezpFirmy, QStringLiteral("Wszystkie skład. płatnika"));
    Wiersz(QStringLiteral("Suma składek od osób"), QStringLiteral("(1)"), plus(A.UbezpOsoby, d0),
           plus(B.UbezpOsoby, d1), false);
    // An empty title continues the row above; only the mark and the health amount differ.
    Wiersz(QString(), QStringLiteral("(2)"), A.UbezpOsoby, B.UbezpOsoby, false);
    Wiersz(QStringLiteral("Składki osoba+płatnik"), QStringLiteral("(1)"), plus(A.UbezpRazem, d0),
           plus(B.UbezpRazem, d1), false);
    Wiersz(QString(), QStringLiteral("(2)"), A.UbezpRazem, B.UbezpRazem, false);
    Wiersz(QStringLiteral("Społeczne + zdrowotne"), QStringLiteral("(1)"), plus(A.UbSpoleczn, A.WartoscKCh),
           plus(B.UbSpoleczn, B.WartoscKCh), false);
    Wiersz(QString(), QStringLiteral("(2)"), plus(A.UbSpoleczn, A.Ubezpiecze[ru_Zdrowo].WarOsoby),
           plus(B.UbSpoleczn, B.Ubezpiecze[ru_Zdrowo].WarOsoby), false);
    Notka(300, QStringLiteral("(1) - sumowane składki zdrowotne odprowadzone do NFZ"), false);
    Notka(300, QStringLiteral("(2) - sumowane składki zdrowotne wyliczone ( karta ZUS 2 )"), false);
    Podtytul(QStringLiteral("SPOŁECZNE RAZEM"), true);
    WierszPola(&TrekordPlac::UbOsobyERC, QStringLiteral("Wszystkie składki od osób"));
    WierszPola(&TrekordPlac::UbZaklaERW, QStringLiteral("Wszystkie skład. płatnika"));
    WierszPola(&TrekordPlac::UbSpoleczn, QStringLiteral("Suma skład. osoba+płatnik"));

    // uEmeryt shows the total, the person part and the payer part. uChorob shows the person part,
    // uWypadk and uFundusz the payer part, and uZdrow both the computed and the sent health
    // amounts.
    enum Tuklad { uEmeryt, uChorob, uWypadk, uZdrow, uFundusz };
    struct Tlinia {
        TrodzajUbezp ru;
        const char* tytul;
        Tuklad uklad;
    };
    const Tlinia linie[] = {
        {ru_Emeryt, "EMERYTALNE", uEmeryt},         {ru_Rentow, "RENTOWE", uEmeryt},
        {ru_Chorob, "CHOROBOWE", uChorob},          {ru_Wypadk, "WYPADKOWE", uWypadk},
        {ru_Zdrowo, "ZDROWOTNE", uZdrow},           {ru_FunPra, "FUNDUSZ PRACY", uFundusz},
        {ru_FunGwS, "FUND.GWAR.ŚWIADCZ.", uFundusz}, {ru_FunEmP, "FUND.EMERYT.POMOST.", uFundusz},
    };
    for (const Tlinia& l : linie) {
        const TopisUbezp& a = A.Ubezpiecze[l.ru];
        const TopisUbezp& b = B.Ubezpiecze[l.ru];
        // The counts come from FileWypRub, which skips payments where this kind was not counted in
        // its block. The base row uses FpodstawaRub, summed over every payment.
        const int w0 = S0.FileWypRub[l.ru], w1 = S1.FileWypRub[l.ru];
        const QString objete = QStringLiteral("Wypłaty objęte ubezpiecz.");
        Podtytul(QString::fromUtf8(l.tytul), true);
        WierszKwot(QStringLiteral("Podstawa  wymiaru składek"), S0.FpodstawaRub[l.ru], S1.FpodstawaRub[l.ru]);
        switch (l.uklad) {
        case uEmeryt:
            WierszKwot(QStringLiteral("Sumaryczna  kwota składek"), a.WarRazem, b.WarRazem);
            WierszLiczb(objete, w0, w1);
            Podtytul(QStringLiteral("Część osoby"), false);
            WierszKwot(QStringLiteral("Razem  kwoty składek osób"), a.WarOsoby, b.WarOsoby);
            WierszeGrup(QStringLiteral("Składki "), FGzusOsoba[l.ru]);
            Podtytul(QStringLiteral("Cz. płatnika"), false);
            WierszKwot(QStringLiteral("Razem kwoty składek płatn"), a.WarFirmy, b.WarFirmy);
            WierszeGrup(QStringLiteral("Składki "), FGzusFirma[l.ru]);
            break;
        case uChorob:
            WierszKwot(QStringLiteral("Sumaryczna  kwota składek"), a.WarOsoby, b.WarOsoby);
            WierszLiczb(objete, w0, w1);
            WierszeGrup(QStringLiteral("Składki "), FGzusOsoba[l.ru]);
            break;
        case uWypadk:
            WierszKwot(QStringLiteral("Sumaryczna  kwota składek"), a.WarFirmy, b.WarFirmy);
            WierszLiczb(objete, w0, w1);
            WierszeGrup(QStringLiteral("Składki "), FGzusFirma[l.ru]);
            break;
        case uZdrow:
            WierszKwot(QStringLiteral("Wyliczona kwota składek"), a.WarOsoby, b.WarOsoby);
            WierszKwot(QStringLiteral("Odprowadzona kwota składek"), A.WartoscKCh, B.WartoscKCh);
            WierszLiczb(objete, w0, w1);
            WierszeGrup(QStringLiteral("Składki "), FGzusOsoba[l.ru]);
            break;
        case uFundusz:
            WierszKwot(QStringLiteral("Sumaryczna  kwota składek"), a.WarFirmy, b.WarFirmy);
            WierszLiczb(QStringLiteral("Wypłaty  objęte  składką "), w0, w1);
            WierszeGrup(QStringLiteral("Składki "), FGzusFirma[l.ru]);
            break;
        }
    }
}

void TzesPodsum::CzescZasilkow()
{
    const TrekPodsum& S0 = FsumyZest[0];
    const TrekPodsum& S1 = FsumyZest[1];
    Sekcja(QStringLiteral("ZASIŁKI ŚWIADCZENIA"));
    // Who paid the benefit: the employer, ZUS or the guaranteed-benefits fund.
    Notka(100, QStringLiteral("Płatnik: pracodawca, ZUS lub Fund.Gw.Św."), false);
    bool bylo = false;
    // Kinds with no payments, no days and no amount in either column are skipped entirely.
    for (int r = 0; r < LiczbaAbsencSwiadcz; ++r) {
        const auto rodz = static_cast<TabsencSwiadcz>(r);
        const TsumkaASW& a = S0.FaswGlobal[rodz];
        const TsumkaASW& b = S1.FaswGlobal[rodz];
        if (a.nIleWypl == 0 && b.nIleWypl == 0 && a.nLiczDni == 0 && b.nLiczDni == 0 && a.fWartosc == 0 &&
            b.fWartosc == 0)
            continue;
        bylo = true;
        const TdefiAbsSwiadcz def = TsumyASW::WydajDef(rodz);
        Notka(100, def.sNumerSw() + QStringLiteral("  ") + def.TytulSw(), false);
        WierszLiczb(QStringLiteral("Liczba wypłaconych zasiłków"), a.nIleWypl, b.nIleWypl);
        // The days row appears only when either column has days.
        if (a.nLiczDni + b.nLiczDni != 0)
            WierszLiczb(QStringLiteral("Liczba dni dotycząca zasiłku"), a.nLiczDni, b.nLiczDni);
        WierszKwot(QStringLiteral("Kwota wypłaconego zasiłku"), a.fWartosc, b.fWartosc);
    }
    // The total is printed only if some kind was shown; otherwise a single "Nie znaleziono"
    // subtitle marks the empty section.
    if (bylo) {
        Podtytul(QStringLiteral("R A Z E M"), true);
        WierszKwot(QStringLiteral("Razem świadczenia zasiłki"), S0.FaswSumWar, S1.FaswSumWar);
    } else {
        Podtytul(QStringLiteral("Nie znaleziono"), false);
    }
}
