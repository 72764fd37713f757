/*
 * Lets the clerk tick pay-component types in a list grouped as additions, deductions and benefits.
 * It then walks the payout dataset person by person, summing each chosen type into one Twierszyk
 * row. DRUK_EXPORT_SKLADN_OSOB runs the dialog and copies its choices into fields and the run-long
 * memory. It then calls PrzegladajOsoby, which runs LiczOsobe (and through it DodajSkladnik) once
 * per person and passes the rows to DrukujOsobe for the editor document or to WierszCsv for export
 * rows. The dataset cursor and the editor are shared state: a scope guard puts the cursor back on
 * its bookmark and re-enables controls however the walk ends, and collected CSV rows are saved
 * only after that.
 */
#include "reports/ZesWykazSk.h"

#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Remembered for the program run.
struct TpamiecWykazu {
    // Index of the font radio button (0 larger, 1 medium, 2 smaller); it is clamped to 0..2
    // wherever it is read back.
    int czcionka = 0;
    // True when the group scope was chosen last time, false for the current person only.
    bool grupa = false;
    // Holds an entry for every list item, headings included, so a catalog that changed between
    // runs shifts the restored ticks.
    QString zaznaczone; // "0" and "1" by list position
};
// Function-local static, created on the first call and kept until the program ends, so each new
// dialog starts from the previous one's choices.
TpamiecWykazu& PamiecZesWykazSk()
{
    static TpamiecWykazu p;
    return p;
}

// UserRole value of the three heading items. Catalog indices stored in the type items are never
// negative, so this value tells the two apart when the ticks are collected.
constexpr int kNaglowek = -1;

// A spreadsheet reads a cell starting with these as a formula.
QString BezFormuly(const QString& s)
{
    // Prefixes an apostrophe to text whose first character is '=', '+', '-' or '@', e.g. "-5 dni"
    // becomes "'-5 dni". Empty text is returned unchanged.
    if (!s.isEmpty() && (s[0] == u'=' || s[0] == u'+' || s[0] == u'-' || s[0] == u'@'))
        return QLatin1Char('\'') + s;
    return s;
}

} // namespace

// No Qt parent: the board is disabled while the dialog asks.
TZesWykazSk::TZesWykazSk(QWidget* wlasciciel, const TkatalogSkladnikow& katalog)
    : QDialog(nullptr), Fwlasciciel(wlasciciel), Fkatalog(katalog)
{
    setObjectName(QStringLiteral("TZesWykazSk"));
    setWindowTitle(QStringLiteral("Składniki osoby lub grupy osób"));
    auto* uklad = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    uklad->addLayout(lewa, 1);
    uklad->addLayout(prawa, 1);

    Spis = new QListWidget(this);
    Spis->setObjectName(QStringLiteral("Spis"));
    // Headings are checkable like the types, so the select-all box and the saved tick string treat
    // every item alike; a heading's tick never becomes a selection.
    const auto naglowek = [this](const QString& t) {
        auto* e = new QListWidgetItem(t, Spis);
        e->setData(Qt::UserRole, kNaglowek);
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
        e->setBackground(KolorStylu(32));
    };
    // Each type item stores its catalog index under UserRole, which LiczOsobe later uses to find
    // the type's description; the shown name is cut to 22 characters.
    const auto typ = [this](int i) {
        auto* e = new QListWidgetItem(QStringLiteral("  ") + Fkatalog.Opisy[static_cast<size_t>(i)].SKnazwa.left(22),
                                      Spis);
        e->setData(Qt::UserRole, i);
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
    };
    const int n = static_cast<int>(Fkatalog.Opisy.size());
    // The three loops put each catalog entry under exactly one heading: SKminus entries are
    // deductions whatever ToSwiadczn says, and the rest split by ToSwiadczn into additions and
    // benefits.
    naglowek(QStringLiteral("     DODATKI"));
    for (int i = 0; i < n; ++i)
        if (!Fkatalog.Opisy[static_cast<size_t>(i)].SKminus && !Fkatalog.Opisy[static_cast<size_t>(i)].ToSwiadczn())
            typ(i);
    naglowek(QStringLiteral("     POTRĄCENIA"));
    for (int i = 0; i < n; ++i)
        if (Fkatalog.Opisy[static_cast<size_t>(i)].SKminus)
            typ(i);
    naglowek(QStringLiteral("     ZASIŁKI"));
    for (int i = 0; i < n; ++i)
        if (!Fkatalog.Opisy[static_cast<size_t>(i)].SKminus && Fkatalog.Opisy[static_cast<size_t>(i)].ToSwiadczn())
            typ(i);
    // Ticks are restored by list position, up to the shorter of the list and the saved string;
    // before any earlier run the string is empty and nothing is ticked.
    for (int i = 0; i < Spis->count() && i < PamiecZesWykazSk().zaznaczone.size(); ++i)
        Spis->item(i)->setCheckState(PamiecZesWykazSk().zaznaczone[i] == u'1' ? Qt::Checked : Qt::Unchecked);
    lewa->addWidget(Spis, 1);

    prawa->addWidget(new QLabel(QStringLiteral("Nagłówek dokumentu:"), this));
    EdyTytul = new QLineEdit(this);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    prawa->addWidget(EdyTytul);
    auto* zakres = new QGroupBox(QStringLiteral(" Dane dla "), this);
    auto* uz = new QVBoxLayout(zakres);
    ZakresOsoba = new QRadioButton(QStringLiteral("Aktualnie wskazywana osoba"), zakres);
    ZakresOsoba->setObjectName(QStringLiteral("ZakresOsoba"));
    ZakresGrupa = new QRadioButton(QStringLiteral("Grupa  wybrana  FILTREM   lub wszyscy"), zakres);
    ZakresGrupa->setObjectName(QStringLiteral("ZakresGrupa"));
    uz->addWidget(ZakresOsoba);
    uz->addWidget(ZakresGrupa);
    (PamiecZesWykazSk().grupa ? ZakresGrupa : ZakresOsoba)->setChecked(true);
    prawa->addWidget(zakres);

    auto* wybor = new QGroupBox(QStringLiteral(" Wybór "), this);
    auto* uw = new QVBoxLayout(wybor);
    uw->addWidget(new QLabel(QStringLiteral("Wybierz pola składników z listy lub:"), wybor));
    CheckWszystkie = new QCheckBox(QStringLiteral("Zaznacz / wyczyść wszystkie pola"), wybor);
    CheckWszystkie->setObjectName(QStringLiteral("CheckWszystkie"));
    uw->addWidget(CheckWszystkie);
    prawa->addWidget(wybor);
    // Sets every item, headings included, so unticking clears the whole list in one step.
    connect(CheckWszystkie, &QCheckBox::toggled, this, [this](bool tak) {
        for (int i = 0; i < Spis->count(); ++i)
            Spis->item(i)->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
    });

    auto* sumy = new QGroupBox(QStringLiteral(" Sumy "), this);
    auto* us = new QVBoxLayout(sumy);
    CheckSrednie = new QCheckBox(QStringLiteral("Zamiast sum licz ŚREDNIE miesięczne"), sumy);
    CheckSrednie->setObjectName(QStringLiteral("CheckSrednie"));
    us->addWidget(CheckSrednie);
    auto* oSrednich = new QLabel(QStringLiteral("<a href=\"#\">Więcej informacji o średnich</a>"), sumy);
    us->addWidget(oSrednich);
    connect(oSrednich, &QLabel::linkActivated, this, [this] {
        PokazPlakat(this, CheckSrednie,
                    QStringLiteral("Dla zaznaczonego pola \"Zamiast sum licz ŚREDNIE miesięczne\", wyliczane są "
                                   "średnie miesięczne zamiast sum, jednak nie dotyczy to wartości procentów.|| "
                                   "|@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|"),
                    250, 20, 0);
    });
    prawa->addWidget(sumy);

    auto* druk = new QGroupBox(QStringLiteral(" Drukowanie - wyświetlanie "), this);
    auto* ud = new QHBoxLayout(druk);
    ud->addWidget(new QLabel(QStringLiteral(" Czcionka "), druk));
    auto* gc = new QButtonGroup(this);
    const char* const czcionki[3] = {"Większa", "Średnia", "Mniejsza"};
    for (int i = 0; i < 3; ++i) {
        auto*& r = Czcionka[static_cast<size_t>(i)];
        r = new QRadioButton(QString::fromUtf8(czcionki[i]), druk);
        r->setObjectName(QStringLiteral("Czcionka%1").arg(i));
        gc->addButton(r, i);
        ud->addWidget(r);
    }
    // The remembered font index is clamped before it is used as an index, so an out-of-range value
    // still selects one of the three buttons.
    Czcionka[static_cast<size_t>(std::clamp(PamiecZesWykazSk().czcionka, 0, 2))]->setChecked(true);
    prawa->addWidget(druk);

    auto* eksport = new QGroupBox(QStringLiteral(" Eksport danych w formacie CSV / TXT "), this);
    auto* ue = new QVBoxLayout(eksport);
    ue->addWidget(new QLabel(QStringLiteral("do programów  Excel, Access i innych"), eksport));
    ue->addWidget(new QLabel(QStringLiteral("Format pliku i cel eksportu – program"), eksport));
    auto* gcel = new QButtonGroup(this);
    const char* const cele[3] = {"plik *.CSV dla programu EXCEL", "plik *.CSV dla programu ACCESS",
                                 "plik *.TXT dla Excel, Access i innych"};
    for (int i = 0; i < 3; ++i) {
        auto*& r = CelCsv[static_cast<size_t>(i)];
        r = new QRadioButton(QString::fromUtf8(cele[i]), eksport);
        r->setObjectName(QStringLiteral("CelCsv%1").arg(i));
        gcel->addButton(r, i);
        ue->addWidget(r);
    }
    // The export target is not remembered: each dialog starts on the Excel CSV choice, the only
    // target whose text cells WierszCsv guards against formulas.
    CelCsv[0]->setChecked(true);
    CheckTytuly = new QCheckBox(QStringLiteral("Pierwszy wiersz zawiera tytuły pól"), eksport);
    CheckTytuly->setObjectName(QStringLiteral("CheckTytuly"));
    CheckTytuly->setChecked(true);
    ue->addWidget(CheckTytuly);
    auto* oEksporcie = new QLabel(QStringLiteral("<a href=\"#\">Więcej o parametrach eksportu CSV</a>"), eksport);
    ue->addWidget(oEksporcie);
    connect(oEksporcie, &QLabel::linkActivated, this, [this, eksport] {
        PokazPlakat(
            this, eksport,
            QStringLiteral(
                "@HPierwszy wiersz danych zawiera tytuły pól (kolumn danych). Można wyłączyć eksport tytułów usuwając "
                "zaznaczenie pola.|@HPlik *.CSV zawiera zwykły tekst, który  MS Excel  wczytuje automatycznie, a  MS "
                "Access  otwiera dialog dla uzgodnienia parametrów.|@HPlik tekstowy *.TXT jest wczytywany do  MS "
                "Excel, MS Access  po dialogu uzgadniającym parametry, przez co można go prawie zawsze wczytać.|@HW "
                "przypadku problemów,  przeczytaj w pierwszej części pomocy ekranowej punkt dotyczący eksportu danych "
                "do programów MS Excel, MS Access.| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|"),
            370, 30, -120);
    });
    prawa->addWidget(eksport);

    BtnEksport = new QPushButton(QStringLiteral("Eksportuj dane"), this);
    BtnEksport->setObjectName(QStringLiteral("BtnEksport"));
    // Display and print both end in Zamknij with export off and differ only in naEkran.
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(
        prawa, this, [this](bool naEkran) { Zamknij(naEkran, false); }, "WD+Z", {BtnEksport});
    BtnWyswietl = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;
    // This window's caption keeps its trailing spaces.
    BtnDrukuj->setText(QStringLiteral("Drukuj  "));
    // Export closes with naEkran false; DRUK_EXPORT_SKLADN_OSOB tests Feksport first, so the
    // screen flag plays no part in an export.
    connect(BtnEksport, &QPushButton::clicked, this, [this] { Zamknij(false, true); });
    UstawTematPomocy(this, 6411);
    // The wait window is deleted explicitly in the destructor.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TZesWykazSk::~TZesWykazSk() { delete Fczekaj; }

void TZesWykazSk::Zamknij(bool naEkran, bool eksport)
{
    // The flags are stored before accept(), so they are set by the time exec() returns in
    // DRUK_EXPORT_SKLADN_OSOB.
    Fnaekran = naEkran;
    Feksport = eksport;
    accept();
}

std::vector<int> TZesWykazSk::Szerokosci() const
{
    // Scales eight base column widths by 100, 90 or 75 percent for the chosen font. Integer
    // division truncates, e.g. with the smallest font 30 becomes 22 and 450 becomes 337.
    static const int skala[3] = {100, 90, 75};
    std::vector<int> w{140, 60, 450, 140, 140, 140, 240, 30};
    for (int& x : w)
        x = x * skala[std::clamp(Fczcionka, 0, 2)] / 100;
    return w;
}

void TZesWykazSk::DRUK_EXPORT_SKLADN_OSOB(const TparamPlace& ParPla, QString& Tytul, bool& NaEkran, bool& Eksport)
{
    // Every later step needs the dataset module and the editor, so both casts are checked together
    // before the dialog opens.
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FED = qobject_cast<TMojRedit*>(ParPla.FmaEdytor);
    WymagajKomunikat(FMP && FED, QStringLiteral("XBrak danych wypłat dla wykazu składników"));
    EdyTytul->setText(Tytul);
    if (Fwlasciciel) {
        adjustSize();
        // Centres the dialog over the owner's top-level window; with no owner, Qt's default
        // position stays.
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    // Closing without the display, print or export buttons ends the call through Przerwij before
    // any setting is read or remembered.
    if (exec() != QDialog::Accepted)
        Przerwij();
    Tytul = EdyTytul->text().trimmed();
    Ftytul = Tytul;
    // The constructor checks one of the buttons, so Fczcionka is set here on each run.
    for (int i = 0; i < 3; ++i)
        if (Czcionka[static_cast<size_t>(i)]->isChecked())
            Fczcionka = i;
    PamiecZesWykazSk().czcionka = Fczcionka;
    FjednaOsoba = ZakresOsoba->isChecked();
    PamiecZesWykazSk().grupa = !FjednaOsoba;
    PamiecZesWykazSk().zaznaczone.clear();
    Fwybrane.clear();
    // Every item goes into the tick string, but only ticked type items become catalog indices in
    // Fwybrane, in list order: additions, deductions, benefits.
    for (int i = 0; i < Spis->count(); ++i) {
        const bool tak = Spis->item(i)->checkState() == Qt::Checked;
        PamiecZesWykazSk().zaznaczone += tak ? QLatin1Char('1') : QLatin1Char('0');
        const int nr = Spis->item(i)->data(Qt::UserRole).toInt();
        if (tak && nr != kNaglowek)
            Fwybrane.push_back(nr);
    }
    Fsredn = CheckSrednie->isChecked();
    Eksport = Feksport;
    NaEkran = Fnaekran;

    ZbiorDanych* ds = FMP->Place;
    {
        // Controls are switched off and the cursor is bookmarked first, because PrzegladajOsoby
        // and LiczOsobe move the dataset.
        ds->WylaczKontrolki();
        FMP->PamietajZnacznik();
        Fczekaj->StartAnimacji(QStringLiteral("Opracowanie dokumentu"), true);
        // Runs on any exit from this block, including one caused by an exception, so the cursor,
        // controls and wait window are restored. The editor is released only when StartDokumentu
        // blocked it.
        auto koniec = qScopeGuard([&] {
            FMP->SkoczDoZnacznika();
            if (!Feksport) {
                FED->BlokujGlobal(false);
                FED->StartEdycji();
            }
            ds->WlaczKontrolki();
            Fczekaj->hide();
        });
        if (Feksport) {
            FcsvLista.clear();
            int cel = 0;
            for (int i = 0; i < 3; ++i)
                if (CelCsv[static_cast<size_t>(i)]->isChecked())
                    cel = i;
            // The target index 0..2 follows the CelCsv order, and the file name is derived from
            // the dialog heading.
            FeksportCsv.Inicjuj(CheckTytuly->isChecked(), cel, NazwaPlikuZtekstu(Ftytul, false, true).trimmed(),
                                QString());
        } else {
            StartDokumentu();
        }
        // Lets the wait window paint before the long walk starts.
        QApplication::processEvents();
        PrzegladajOsoby();
    }
    // The rows are joined with CRLF and saved only after the guard has restored the dataset and
    // hidden the wait window.
    if (Feksport) {
        QString tekst;
        for (const QString& w : FcsvLista)
            tekst += w + QStringLiteral("\r\n");
        FeksportCsv.ZapisCsvUTF(tekst, Fwlasciciel.data(), QString());
    }
}

void TZesWykazSk::PrzegladajOsoby()
{
    ZbiorDanych* ds = FMP->Place;
    // An empty payout table ends the listing at once.
    if (FMP->PustaTabelaPlac())
        Przerwij();
    // Single-person mode starts from the current cursor row, and JestPierwszaWyplata must hold for
    // that record's person; group mode starts from the first row of the set.
    if (FjednaOsoba) {
        FrekPlac = FMP->RplacyKompletny();
        if (!FMP->JestPierwszaWyplata(FrekPlac.Godnosc))
            Przerwij();
    } else {
        ds->Pierwszy();
    }
    // Every person's payments read their persons' HR data once, at the start.
    TspacerOdczytu spacer(FjednaOsoba ? nullptr : FMP);
    Flicznik = 0;
    // LiczOsobe leaves the cursor on the next person's first payout or at Eof, so each pass
    // handles one person. Flicznik numbers the persons from 1 for the printed heading.
    while (!ds->Pusty() && !ds->Eof()) {
        LiczOsobe();
        if (Feksport)
            WierszCsv();
        else
            DrukujOsobe();
        if (FjednaOsoba)
            break;
        QApplication::processEvents();
        // A cancel in the wait window is honoured only for screen output and export; a run bound
        // for the printer is not checked here.
        if ((Fnaekran || Feksport) && Fczekaj->Fanulowano)
            Przerwij();
    }
}

void TZesWykazSk::LiczOsobe()
{
    ZbiorDanych* ds = FMP->Place;
    // Rows are rebuilt per person, one per chosen type in Fwybrane order, so every person gets the
    // same columns. An absent type keeps amount 0 and drukuj false.
    Fwiersze.clear();
    for (int nr : Fwybrane) {
        const TopisSkladnika& o = Fkatalog.Opisy.at(static_cast<size_t>(nr));
        Twierszyk w;
        w.numer = nr;
        w.znak = o.zPlusMinus();
        w.nazw = o.SKnazwa;
        Fwiersze.push_back(w);
    }
    FliczRM.Czysc();
    FrekPlac = FMP->RplacyKompletny();
    Fgodnosc = FrekPlac.Godnosc;
    ++Flicznik;
    // Reads payouts while they belong to the same person as the first one. Each payout's list is
    // added to FliczRM, whose count is the divisor for averages below.
    while (!ds->Eof()) {
        FliczRM.Dopisz(TnazwyList::WydajRM(FrekPlac.NazwaListy));
        // Components are numbered from 1 up to IleSkladnUzytych; one whose description is not
        // found in the catalog is skipped.
        for (int i = 1; i <= FrekPlac.IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& S = FrekPlac.Skladniki[i];
            int nr = -1;
            if (!S.SKopis.OpisZnany(Fkatalog, nr))
                continue;
            for (Twierszyk& w : Fwiersze)
                if (w.numer == nr)
                    DodajSkladnik(S, w);
        }
        // Stops after stepping past the person's last payout, leaving the cursor where
        // PrzegladajOsoby expects the next person to start.
        ds->Nastepny();
        if (ds->Eof())
            break;
        FrekPlac = FMP->RplacyKompletny();
        if (!FrekPlac.Godnosc.TaSama(Fgodnosc))
            break;
    }
    // Averages divide the five sums by FliczRM.Licznik(), taken as at least 1, and round to 2
    // places: a kwota of 3000 with Licznik 3 becomes 1000.00. The rate text Proc is not averaged.
    if (Fsredn) {
        const int n = std::max(1, FliczRM.Licznik());
        const auto srednia = [n](double& x) { x = static_cast<double>(Zaokraglij(2, static_cast<Extended>(x) / n)); };
        for (Twierszyk& w : Fwiersze) {
            srednia(w.osob);
            srednia(w.inne);
            srednia(w.dni);
            srednia(w.godz);
            srednia(w.kwota);
        }
    }
}

void TZesWykazSk::DodajSkladnik(const TskladnikPlacy& S, Twierszyk& W)
{
    const TopisSkladnika& o = S.SKopis;
    double stawka = 0;
    // The rate is the parameter value for MetParPrc components, else the reading at the 1-based
    // position of 'P' in SKczytaj. For "DP", 'P' is at index 1, k is 2 and the rate is
    // SKodczyt[2]; with no 'P', k is 0 and the rate stays 0.
    if (o.MetParPrc()) {
        stawka = o.SKwparam;
    } else {
        const int k = o.SKczytaj.indexOf(QLatin1Char('P')) + 1;
        if (k > 0)
            stawka = S.SKodczyt[k];
    }
    QString proc = FloNaStrG(stawka, 5);
    if (!W.Proc.isEmpty() && W.Proc != proc)
        proc = QStringLiteral("???");
    for (int k = 1; k <= o.SKczytaj.size() && k <= 4; ++k) {
        const double x = S.SKodczyt[k];
        switch (o.SKczytaj[k - 1].unicode()) {
        case 'D':
            W.dni += x;
            break;
        case 'G':
            W.godz += x;
            break;
        case 'I':
            W.inne += x;
            break;
        case 'O':
            W.osob += x;
            break;
        default:
            break;
        }
    }
    W.Proc = proc;
    // The amount is rounded to 2 places after each addition, not once at the end.
    W.kwota = static_cast<double>(Zaokraglij(2, static_cast<Extended>(W.kwota) + S.SKzloty));
    // Marks the row as having at least one matching component; DrukujOsobe prints only marked
    // rows.
    W.drukuj = true;
}

void TZesWykazSk::StartDokumentu()
{
    // Resets the editor and writes the centred bold heading once, then sets the body font to 10, 9
    // or 8 points by font choice. BlokujGlobal(true) stays on until the guard in
    // DRUK_EXPORT_SKLADN_OSOB releases it.
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    FED->CzyscEdytor();
    FED->MargDodaMM(20, 10, 0, 0);
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = Ftytul;
    FED->StartEdycji();
    FED->UstawFontek(TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->WierszCentr(Ftytul);
    FED->UstawFontek(TMojRedit::ArDef(10 - Fczcionka, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->BlokujGlobal(true);
}

void TZesWykazSk::DrukujOsobe()
{
    // Point sizes 10, 9 and 8 match the 100, 90 and 75 percent width scale of Szerokosci.
    const int rozm = 10 - Fczcionka;
    const std::vector<int> w = Szerokosci();
    // Person heading: running number and name in official form, in one wide cell.
    FED->ttTabela(10, {1300}, QStringLiteral("0"), QString(),
                  TMojRedit::ArDefB(rozm, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  {QString::number(Flicznik) + QLatin1Char(' ') + Fgodnosc.Urzedowo(true, QStringLiteral(" "))}, false,
                  QString(), TMojRedit::OTAnor, QString());
    const bool cos = std::any_of(Fwiersze.begin(), Fwiersze.end(), [](const Twierszyk& r) { return r.drukuj; });
    if (cos) {
        // The header table is shifted right by w[0] and spans w[1]..w[7], so its six cells line up
        // with the row cells after the first, empty one.
        FED->ttTabela(w[0] + 10, std::vector<int>(w.begin() + 1, w.end()), QStringLiteral("1111111"), QString(),
                      TMojRedit::ArDefU(rozm, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                      {QString(), QStringLiteral("składnik    "), QStringLiteral("  czas"), QStringLiteral("  [%]"),
                       QStringLiteral("  inne"), QStringLiteral("    kwota")},
                      false, QString(), TMojRedit::OTAnor, QString());
        for (const Twierszyk& r : Fwiersze) {
            if (!r.drukuj)
                continue;
            // Days take precedence over hours and persons over other counts, so each row shows at
            // most one value of each pair; days carry a "d" suffix and hours a "g".
            const QString czas = r.dni != 0    ? FloNaStrG(r.dni, 6) + QLatin1Char('d')
                                 : r.godz != 0 ? FloNaStrG(r.godz, 6) + QLatin1Char('g')
                                               : QString();
            const QString inne = r.osob != 0 ? FloNaStrG(r.osob, 5) : r.inne != 0 ? FloNaStrG(r.inne, 5) : QString();
            FED->ttTabela(10, std::vector<int>(w.begin(), w.begin() + 7), QStringLiteral("0002222"), QString(),
                          TMojRedit::ArDef(rozm, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                          {QString(), r.znak, r.nazw, czas, r.Proc, inne, ZloNaStr(r.kwota, 12)}, false, QString(),
                          TMojRedit::OTAnor, QString());
        }
    } else {
        // With no matching components the person gets one line of text, indented past the first
        // two columns.
        FED->ttTabela(w[0] + w[1] + 10, {1300}, QStringLiteral("0"), QString(),
                      TMojRedit::ArDef(rozm, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                      {QStringLiteral("Brak zadanych składników")}, false, QString(), TMojRedit::OTAnor, QString());
    }
    // Blank line between persons.
    FED->WierszLewo(QString());
}

void TZesWykazSk::WierszCsv()
{
    // Text cells of a spreadsheet file must not start a formula.
    const auto tekst = [this](const QString& s) { return FeksportCsv.FcelCsv == 0 ? BezFormuly(s) : s; };
    QString wiersz;
    // The title row is written once, before the first person, and only when the titles box was
    // ticked; its type names pass through the same formula guard as the data text.
    if (FcsvLista.isEmpty() && FeksportCsv.Fw1Tytul) {
        FeksportCsv.IniWiersz(wiersz);
        for (const QString& t : {QStringLiteral("Nazwisko"), QStringLiteral("Imię"), QStringLiteral("Cecha")})
            FeksportCsv.DodajTytu(wiersz, t);
        for (const Twierszyk& r : Fwiersze)
            FeksportCsv.DodajTytu(wiersz, tekst(r.nazw));
        FcsvLista << wiersz;
    }
    FeksportCsv.IniWiersz(wiersz);
    FeksportCsv.DodajStrg(wiersz, tekst(Fgodnosc.ExNazwis()));
    FeksportCsv.DodajStrg(wiersz, tekst(Fgodnosc.ExImio()));
    FeksportCsv.DodajStrg(wiersz, tekst(Fgodnosc.cecha));
    // Only each row's amount is exported, one column per chosen type, in the title row's order;
    // days, hours and rates are not written.
    for (const Twierszyk& r : Fwiersze)
        FeksportCsv.DodajStrg(wiersz, ZloNaStr(r.kwota, 0, false));
    FcsvLista << wiersz;
}
