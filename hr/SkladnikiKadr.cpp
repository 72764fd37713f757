/*
 * Edits the pay components kept as text in an HR record and imports pay type, rate and components
 * from a payroll list. TImportPlac opens the chosen list into its own TModulPlace (Fplace), and
 * Przepisz reads the person's first payment from it. A single import opens and releases the list
 * inside ImportPlacOsobyOK. A group import must go IniImportGrupyOK, then ImportOsobyGrupyOK once
 * per record, then StopImportGrupy, which releases the list and the wait dialog and builds the
 * report of people not found. TKadryPlaca loads the text into FrekPlac's slots, redraws the grid
 * from those slots after every change and turns them back into text through Tekst.
 */
#include "hr/SkladnikiKadr.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/Skladniki.h"
#include "domain/TypyPlacy.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "hr/AkcjeKadr.h"
#include "hr/KADforma.h"
#include "shell/HakiDokumentow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// ------------------------------------------------------------------ import

TImportPlac::TImportPlac(QWidget* forma, Tfirma& firma) : FForma(forma), Ffirma(firma) {}
TImportPlac::~TImportPlac() = default;

// Cancelling the list choice returns false before Fplace is created. An EPrzerwanie while opening
// is dropped quietly and any other exception is shown. Every false result leaves Fplace empty, so
// Przepisz may run only after a true result.
bool TImportPlac::OtworzListe()
{
    const auto& haki = HakiListDlaKadr();
    WymagajProgramu(static_cast<bool>(haki.WybierzListe), QStringLiteral("wybór listy płac"));
    TpozSpisuList lista;
    if (!haki.WybierzListe(FForma, Ffirma, lista, QStringLiteral("Wybierz listę do importu")))
        return false;
    Fplace.reset(TModulPlace::Create(nullptr, Ffirma.Baza(), &Ffirma.Parametry(), &Ffirma.Wartosci(), &Ffirma.Skladniki()));
    try {
        Fplace->OtworzListePlac(lista.IDLISTY, false);
    } catch (const EPrzerwanie&) {
        Fplace.reset();
        return false;
    } catch (...) {
        Fplace.reset();
        PokazBiezacyWyjatek();
        return false;
    }
    return true;
}

// A person with no first payment on the open list gets false, and R is left unchanged. Otherwise
// the complete pay record replaces the components text, the type character and the rate. ile
// receives the count written by SkladnikiKadrDoTekstu and naLiscie the number of components used
// on the list; either pointer may be null.
bool TImportPlac::Przepisz(TrekordKadr& R, int* ile, int* naLiscie)
{
    if (!Fplace->JestPierwszaWyplata(R.Godnosc))
        return false;
    const TrekordPlac W = Fplace->RplacyKompletny();
    int n = 0;
    QString tekst;
    SkladnikiKadrDoTekstu(Ffirma.Skladniki(), W.Skladniki, n, tekst);
    R.SkladnikiPla = tekst;
    R.TypWynagrodz = QString(ZnakTypuPlacy(W.TypPlacy));
    R.WynagrStawka = W.WarPlacyStaw;
    if (ile)
        *ile = n;
    if (naLiscie)
        *naLiscie = W.IleSkladnUzytych();
    return true;
}

bool TImportPlac::ImportPlacOsobyOK(TrekordKadr& R, QString& raport)
{
    raport.clear();
    if (!OtworzListe())
        return false;
    // Releases the list on every exit once it has been opened, including the not-found return just
    // below.
    const auto zwolnij = qScopeGuard([this] { Fplace.reset(); });
    int ile = 0, naLiscie = 0;
    if (!Przepisz(R, &ile, &naLiscie)) {
        raport = QStringLiteral("NA LIŚCIE PŁAC BRAK OSOBY");
        return false;
    }
    raport = QStringLiteral("Składniki - import:  %1   (na liście:  %2)").arg(ile).arg(naLiscie);
    return true;
}

// The question comes before the list choice. Refusing either returns false before the wait dialog
// exists, so the caller stops without calling StopImportGrupy.
bool TImportPlac::IniImportGrupyOK()
{
    Fspis.clear();
    if (!PytanieOkAnulujOknaNagl(
            FForma, QString(),
            QStringLiteral("Funkcja importuje: typ płacy, wynagrodzenie i składniki|z wybranej listy płac do pól ramki "
                           "\"Płaca\" karty \"Praca2\".||Funkcja dotyczy wszystkich osób wybranych w kadrach. Jeśli|"
                           "chcesz importować te wielkości wybranej osobie, to wykonaj|tę operację z ramki \"płaca\"."
                           "||            Czy wykonać operację dla wszystkich osób ?"),
            1))
        return false;
    if (!OtworzListe())
        return false;
    // The wait dialog lives in the object until StopImportGrupy resets it.
    Fczekaj = std::make_unique<TDlgCzekaj>(FForma);
    Fczekaj->StartAnimacji(QStringLiteral("Czekaj na zakończenie operacji"), false);
    return true;
}

// A person missing from the list is recorded as "surname name" in Fspis and gets false, so the
// caller stores nothing for that record.
bool TImportPlac::ImportOsobyGrupyOK(TrekordKadr& R)
{
    if (Fczekaj)
        Fczekaj->Informacja(R.Godnosc.Urzedowo(false, QStringLiteral(" ")));
    if (Przepisz(R, nullptr, nullptr))
        return true;
    Fspis << R.Godnosc.nazwisko + QLatin1Char(' ') + R.Godnosc.imie;
    return false;
}

// The report is left empty when nobody was missed. Otherwise it is two heading lines followed by
// the names, joined with newlines so the caller can split it back. The closing message is shown in
// both cases.
void TImportPlac::StopImportGrupy(QString& raport)
{
    raport.clear();
    if (!Fspis.isEmpty())
        raport = (QStringList{QStringLiteral("SPIS OSÓB, KTÓRYM NIE WYKONANO IMPORTU"),
                              QStringLiteral("( NIE ZNALEZIONO ICH NA LIŚCIE PŁAC )")} +
                  Fspis)
                     .join(QLatin1Char('\n'));
    Fplace.reset();
    Fczekaj.reset();
    KomunikatOkna(FForma, QStringLiteral("Zakończono proces importu danych płacowych"));
}

// ------------------------------------------------------------------ the dialog

TKadryPlaca::TKadryPlaca(QWidget* wlasciciel, Tfirma& firma, const TrekordKadr& R, bool importTak)
    : QDialog(wlasciciel), FrekKadr(R), Ffirma(firma)
{
    setObjectName(QStringLiteral("KadryPlaca"));
    setWindowTitle(QStringLiteral("Kadrowe parametry płacy"));
    auto* uklad = new QVBoxLayout(this);
    auto* osoba = new QLabel(R.Godnosc.nazwisko + QStringLiteral("  ") + R.Godnosc.imie);
    QFont f = osoba->font();
    f.setBold(true);
    osoba->setFont(f);
    uklad->addWidget(osoba);
    auto* narzedzia = new QHBoxLayout;
    const auto przycisk = [&](const char* tekst, const char* podpowiedz) {
        auto* b = new QPushButton(QString::fromUtf8(tekst));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        narzedzia->addWidget(b);
        return b;
    };
    BtnGora = przycisk("▲", " Przesuń składnik do góry ");
    BtnDol = przycisk("▼", " Przesuń składnik do dołu ");
    BtnScal = przycisk("Scal", " Scal składniki - kolejno bez odstępów ");
    BtnDodaj = przycisk("+", " Dodaj składnik ");
    BtnUsun = przycisk("−", " Usuń składnik ");
    BtnInfo = przycisk("i", " Pełna informacja o składniku ");
    BtnPomoc = przycisk("?", " Informacje o edycji tabelki ");
    narzedzia->addStretch();
    uklad->addLayout(narzedzia);
    // Row 0 holds the read-only column titles. Each row r from 1 shows FrekPlac.Skladniki[r], so
    // every handler treats a row below 1 as no component.
    Grid = new QTableWidget(13, 5);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    const int szer[] = {56, 24, 156, 32, 86};
    const char* tytuly[] = {"symbol", "±", "Nazwa składnika", "Zus", "kwota"};
    for (int k = 0; k < 5; ++k) {
        Grid->setColumnWidth(k, szer[k]);
        auto* t = new QTableWidgetItem(QString::fromUtf8(tytuly[k]));
        t->setFlags(Qt::ItemIsEnabled);
        Grid->setItem(0, k, t);
    }
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Routes the grid's key presses to eventFilter, which turns Space and F1 into actions.
    Grid->installEventFilter(this);
    uklad->addWidget(Grid, 1);
    auto* przyciski = new QHBoxLayout;
    BtnImport = new QPushButton(QStringLiteral("Importuj z listy płac"));
    BtnImport->setEnabled(importTak);
    BtnOK = new QPushButton(QStringLiteral("OK"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"));
    przyciski->addWidget(BtnImport);
    przyciski->addStretch();
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnGora, &QPushButton::clicked, this, [this] { Przesun(-1); });
    PolaczStrzezone(BtnDol, &QPushButton::clicked, this, [this] { Przesun(1); });
    PolaczStrzezone(BtnScal, &QPushButton::clicked, this, [this] { Scal(); });
    PolaczStrzezone(BtnDodaj, &QPushButton::clicked, this, [this] { Dodaj(); });
    PolaczStrzezone(BtnUsun, &QPushButton::clicked, this, [this] { Usun(); });
    PolaczStrzezone(BtnInfo, &QPushButton::clicked, this, [this] { Informacja(); });
    PolaczStrzezone(BtnPomoc, &QPushButton::clicked, this, [this] {
        PokazPlakat(this, nullptr,
                    QStringLiteral("@HDodawanie, usuwanie pozycji przyciskami \"plus/minus\".|Dodać składnik można też "
                                   "podwójnym kliknięciem pustego wiersza lub spacją.||Nie są oferowane składniki, których "
                                   "przechowywanie w kadrach nie ma sensu (nadgodziny, potrącenia za czas).||Kwoty wpisuje "
                                   "się w prawej kolumnie.  Niektóre składniki nie mogą mieć kwoty, bo jest ona "
                                   "wyliczana na liście płac.||Pozostałe parametry składników należy uzupełnić po "
                                   "wstawieniu ich do listy płac."),
                    360, 0, 0);
    });
    PolaczStrzezone(BtnImport, &QPushButton::clicked, this, [this] { Importuj(); });
    // A double click adds a component only on an empty slot row; row 0 is excluded.
    PolaczStrzezone(Grid, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        if (r >= 1 && FrekPlac.Skladniki[r].SKopis.SKsymbol.trimmed().isEmpty())
            Dodaj();
    });
    // itemChanged also fires while Rysuj replaces items. Frysowanie filters those out, so only the
    // user's edits in the amount column reach KwotaWpisana.
    PolaczStrzezone(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!Frysowanie && i->column() == 4 && i->row() >= 1)
            KwotaWpisana(i->row());
    });
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    resize(420, 420);
    // Runs last, because Laduj needs Ffirma and the finished grid.
    Laduj(R.SkladnikiPla);
}

int TKadryPlaca::Wiersz() const { return Grid->currentRow(); }

// Each slot n gets whatever SkladnikiKadrZTekstu finds for it in the text, and slots it cannot
// fill stay empty. The merge the "Scal" button runs then follows before the grid is drawn.
void TKadryPlaca::Laduj(const QString& tekst)
{
    FrekPlac.Czysc();
    for (int n = 1; n <= LiczbaSlotowSK; ++n) {
        TskladnikPlacy SP;
        if (SkladnikiKadrZTekstu(Ffirma.Skladniki(), tekst, n, SP))
            FrekPlac.Skladniki[n] = SP;
    }
    FrekPlac.ScalSkladniki();
    Rysuj(1);
}

QString TKadryPlaca::Tekst()
{
    int ile = 0;
    QString tekst;
    SkladnikiKadrDoTekstu(Ffirma.Skladniki(), FrekPlac.Skladniki, ile, tekst);
    return tekst;
}

// Every slot row is rebuilt from FrekPlac with fresh items. An empty slot shows blank cells, and
// only the amount column of a filled slot is editable. The selection is clamped to the slot rows;
// for example, Wiersz() returning -1 when no cell is current makes Rysuj select row 1.
void TKadryPlaca::Rysuj(int wybrany)
{
    Frysowanie = true;
    for (int r = 1; r <= LiczbaSlotowSK; ++r) {
        const TskladnikPlacy& SP = FrekPlac.Skladniki[r];
        const bool pusty = SP.SKopis.SKsymbol.trimmed().isEmpty();
        const TdlaGrid1 g = SP.DajDlaGrid1();
        for (int k = 0; k < 5; ++k) {
            auto* i = new QTableWidgetItem(pusty ? QString() : g[static_cast<size_t>(k)]);
            Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (k == 4 && !pusty)
                fl |= Qt::ItemIsEditable;
            if (k == 4)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            i->setFlags(fl);
            Grid->setItem(r, k, i);
        }
    }
    Frysowanie = false;
    Grid->setCurrentCell(std::clamp(wybrany, 1, LiczbaSlotowSK), 0);
}

// o is -1 for up and 1 for down. A move leaving the slot range is ignored: moving row 1 up gives
// 0, which is below 1. The selection then follows the moved component.
void TKadryPlaca::Przesun(int o)
{
    const int r = Wiersz();
    if (r < 1 || r + o < 1 || r + o > LiczbaSlotowSK)
        return;
    ZamienSkladnikiListy(FrekPlac.Skladniki, r, r + o);
    Rysuj(r + o);
}

void TKadryPlaca::Scal()
{
    FrekPlac.ScalSkladniki();
    Rysuj(Wiersz());
}

// Adding needs the current row to be an empty slot; that condition and its message go to
// WymagajKomunikatOkna. The chosen component fills that same slot.
void TKadryPlaca::Dodaj()
{
    const int r = Wiersz();
    WymagajKomunikatOkna(this, r >= 1 && FrekPlac.Skladniki[r].SKopis.SKsymbol.trimmed().isEmpty(),
                         QStringLiteral("Brak miejsca na nową pozycję"));
    const auto& haki = HakiListDlaKadr();
    WymagajProgramu(static_cast<bool>(haki.WybierzSkladnik), QStringLiteral("wybór składnika płacowego"));
    TskladnikPlacy SP;
    if (!haki.WybierzSkladnik(this, SP, Ffirma.Skladniki(), Ffirma.Skladniki().OpisyKadr))
        return;
    FrekPlac.Skladniki[r] = SP;
    Rysuj(r);
}

// Clearing leaves an empty slot in place; the gaps are closed only by Scal.
void TKadryPlaca::Usun()
{
    const int r = Wiersz();
    if (r < 1)
        return;
    if (!PytanieOkAnulujOknaNagl(this, windowTitle(), QStringLiteral("Czy usunąć wskazaną pozycję ?"), 1))
        return;
    CzyscSkladnikListy(FrekPlac.Skladniki, r);
    Rysuj(r);
}

// With no current row or row 0, an empty component is checked, so the requirement fails. The
// poster appears only when SkladnikDlaKadr recognises the symbol.
void TKadryPlaca::Informacja()
{
    const int r = Wiersz();
    const TskladnikPlacy& SP = r >= 1 ? FrekPlac.Skladniki[r] : TskladnikPlacy();
    WymagajKomunikatOkna(this, !SP.SKopis.SKsymbol.trimmed().isEmpty(),
                         QStringLiteral("Wiersz siatki nie zawiera składnika"));
    int nr = 0;
    bool kwotowy = false;
    if (SkladnikDlaKadr(Ffirma.Skladniki(), SP.SKopis.SKsymbol.trimmed(), nr, kwotowy))
        PokazPlakatNaKontrolce(Grid, QStringLiteral("@T") + SP.SKopis.SKsymbol.trimmed() + QStringLiteral("|") +
                                         SP.SKopis.SKnazwa,
                               300);
}

// Only components that SkladnikDlaKadr reports as amount-based keep the typed number, stored as
// its absolute value, so "-150" becomes 150. Any other component has its amount reset to 0 and
// redrawn before the poster explains why.
void TKadryPlaca::KwotaWpisana(int wiersz)
{
    TskladnikPlacy& SP = FrekPlac.Skladniki[wiersz];
    const double kwota = StrNaFlo(Grid->item(wiersz, 4)->text());
    int nr = 0;
    bool kwotowy = false;
    if (SkladnikDlaKadr(Ffirma.Skladniki(), SP.SKopis.SKsymbol.trimmed(), nr, kwotowy) && kwotowy) {
        SP.SKzloty = std::abs(kwota);
        Rysuj(wiersz);
        return;
    }
    SP.SKzloty = 0;
    Rysuj(wiersz);
    PokazPlakatNaKontrolce(Grid,
                           QStringLiteral("składnik:  ") + SP.SKopis.SKnazwa.left(31) + QStringLiteral("|") +
                               QStringLiteral("@H@C@3Nie może mieć przypisanej kwoty !|") +
                               QStringLiteral("@HKwota zależy od innych wartości i musi być wyliczana na liście płac."),
                           300);
}

// Works on a copy of the record that carries the grid's current text. A person missing from the
// list therefore leaves the grid untouched and only shows the report.
void TKadryPlaca::Importuj()
{
    TImportPlac imp(this, Ffirma);
    TrekordKadr R = FrekKadr;
    R.SkladnikiPla = Tekst();
    QString raport;
    // Only the components come over into the grid here.
    if (imp.ImportPlacOsobyOK(R, raport))
        Laduj(R.SkladnikiPla);
    if (!raport.isEmpty())
        PokazPlakatZtytulem(this, raport, 250);
}

// Both keys are consumed. Space goes through Strzez, so an error raised while adding is handled
// there rather than escaping the filter.
bool TKadryPlaca::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space) {
            Strzez([this] { Dodaj(); });
            return true;
        }
        if (k == Qt::Key_F1) {
            BtnPomoc->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// R is changed only when the dialog is accepted.
bool PokazSkladnikiKadr(QWidget* wlasciciel, Tfirma& firma, TrekordKadr& R, bool importTak)
{
    TKadryPlaca d(wlasciciel, firma, R, importTak);
    if (d.exec() != QDialog::Accepted)
        return false;
    R.SkladnikiPla = d.Tekst();
    return true;
}

// ---------------------------------------------------------- the board's actions

void SkladnikiOsobyKadr(TKADforma& p)
{
    // Pending changes are saved, or the operation ends, before the current record is read. The
    // dialog's import button is enabled only when the board's import action exists, is visible and
    // is enabled.
    p.ZapiszZmianyLubPrzerwij();
    TrekordKadr R;
    p.MK->RkadryStandard(R);
    const QAction* imp = p.Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportPlac"));
    const QString przed = R.SkladnikiPla;
    if (!PokazSkladnikiKadr(&p, p.Firma(), R, imp && imp->isVisible() && imp->isEnabled()))
        return;
    // The record is written only when the components text actually changed.
    if (R.SkladnikiPla != przed)
        p.MK->NotujSkladnikiPlacy(R);
}

void ImportPlacGrupyKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    TImportPlac imp(&p, p.Firma());
    if (!imp.IniImportGrupyOK())
        return;
    QString raport;
    {
        // During the loop the dataset's controls are off and the position is bookmarked. The guard
        // restores both and ends the import even if a record throws, and it fills raport before
        // the block closes and the check below runs.
        ZbiorDanych* ds = p.MK->Kadry;
        ds->WylaczKontrolki();
        p.MK->PamietajZnacznik();
        const auto koniec = qScopeGuard([&] {
            p.MK->SkoczDoZnacznika();
            ds->WlaczKontrolki();
            imp.StopImportGrupy(raport);
        });
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny()) {
            TrekordKadr R;
            p.MK->RkadryStandard(R);
            // Only people found on the list have their pay stored.
            if (imp.ImportOsobyGrupyOK(R))
                p.MK->NotujWynagrodzenie(R, true);
        }
    }
    if (raport.isEmpty())
        return;
    // The report goes line by line into the board's work list and is shown there.
    p.ListaRob = raport.split(QLatin1Char('\n'));
    p.ListaDoEdytorka(false);
    p.PokazujDrukuj(true, false, QString(), 0, 0, false);
}
