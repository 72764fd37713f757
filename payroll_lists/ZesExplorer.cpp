/*
 * Builds a modal chooser over the list sets and card files held by a TModulZestawy, used either to
 * open one entry or to delete several marked ones. The constructor lays out two exclusive kind
 * buttons, a grid bound to MZ->DSzestawy and the action and cancel buttons, then takes its
 * caption, hint and allowed kind from the operation. PokazRodzaj refills the grid with one kind.
 * Funkcja either deletes the marked rows and refreshes, or copies the current entry into Wynik and
 * the static "last" fields and accepts. WybierzZestaw runs the dialog and hands Wynik back; the
 * two wrappers fix the operation and the hint.
 */
#include "payroll_lists/ZesExplorer.h"

#include "database/Firma.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZesExplorer::TZesExplorer(QWidget* wlasciciel, Polaczenie* baza, ToperacjeZest operacja, const QString& podpowiedz,
                           const Tuzytkownik& uzytkownik)
    : QDialog(wlasciciel), Fop(operacja), Fuzytkownik(uzytkownik)
{
    UstawTematPomocy(this, 3113);
    MZ = new TModulZestawy(this, baza, uzytkownik);
    auto* uklad = new QVBoxLayout(this);
    LabInfo = new QLabel(this);
    uklad->addWidget(LabInfo);
    auto* rodzaje = new QHBoxLayout;
    BtnZestawy = new QPushButton(QStringLiteral("Zestawy"), this);
    BtnKartoteki = new QPushButton(QStringLiteral("Kartoteki"), this);
    for (QPushButton* b : {BtnZestawy, BtnKartoteki})
        b->setCheckable(true);
    // A QButtonGroup is exclusive by default, so checking one kind button unchecks the other.
    auto* grupa = new QButtonGroup(this);
    grupa->addButton(BtnZestawy);
    grupa->addButton(BtnKartoteki);
    rodzaje->addWidget(BtnZestawy);
    rodzaje->addWidget(BtnKartoteki);
    rodzaje->addStretch(1);
    uklad->addLayout(rodzaje);
    Siatka = new TmojeGrid(this);
    Siatka->UstawZrodlo(MZ->DSzestawy);
    Siatka->UstawKolumny({TkolumnaSiatki{QString(), QStringLiteral(" "), TwyrownaniePola::Lewo, 24},
                          TkolumnaSiatki{QStringLiteral("Nazwa"), QStringLiteral("Nazwa  zestawu / kartoteki"),
                                         TwyrownaniePola::Lewo, 300}});
    // Paired with InicjujGrid(nullptr) in the destructor, which detaches the module from the grid
    // before the dialog's widgets go.
    MZ->InicjujGrid(Siatka);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the delete operation lets Shift/Ctrl mark several rows; every open operation works on
    // the one current row.
    Siatka->setSelectionMode(Fop == opUsunZesKar ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(Siatka, 1);
    auto* przyciski = new QHBoxLayout;
    BtnFunkcja = new QPushButton(this);
    BtnFunkcja->setObjectName(QStringLiteral("BtnFunkcja"));
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnFunkcja);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);
    resize(460, 400);

    connect(BtnZestawy, &QPushButton::clicked, this, [this] { Strzez([this] { PokazRodzaj(false); }); });
    connect(BtnKartoteki, &QPushButton::clicked, this, [this] { Strzez([this] { PokazRodzaj(true); }); });
    connect(BtnFunkcja, &QPushButton::clicked, this, [this] { Strzez([this] { Funkcja(); }); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click acts like the action button, so in delete mode it deletes the marked rows
    // too, unlike Enter.
    connect(Siatka, &QAbstractItemView::doubleClicked, this, [this] { Strzez([this] { Funkcja(); }); });

    const QString tytulOtworz = FormatujTytul(QStringLiteral("Otwórz zestawienie list płac   F1 - pomoc"));
    QString info = podpowiedz;
    const TeleSpisuZest* ostatni = nullptr;
    bool kartoteki = false;
    BtnFunkcja->setText(QStringLiteral("Otwórz"));
    switch (Fop) {
    case opOtworzZestaw:
        setWindowTitle(tytulOtworz);
        if (info.isEmpty())
            info = QStringLiteral("Do tej operacji możesz wybrać tylko  \"Zestawy\" (miesięczne).|Wybierz pozycję ze "
                                  "spisu zestawów.");
        BtnKartoteki->setEnabled(false);
        // ostatni points at the static memory of this operation; the delete case leaves it null
        // and starts on the sets.
        ostatni = &FostatniZestaw;
        break;
    case opOtworzKartot:
        setWindowTitle(tytulOtworz);
        if (info.isEmpty())
            info = QStringLiteral("Do tej operacji możesz wybrać tylko  \"Kartoteki\"  (zestawy list z kilku "
                                  "miesięcy)|Wybierz pozycję ze spisu kartotek.");
        BtnZestawy->setEnabled(false);
        kartoteki = true;
        ostatni = &FostatniaKartoteka;
        break;
    case opOtworzZesKar:
        setWindowTitle(tytulOtworz);
        if (info.isEmpty())
            info = QStringLiteral("Wybierz rodzaj:  \"Zestawy\" lub \"Kartoteki\" oraz  pozycję ze spisu.");
        // Where both kinds are offered, the dialog opens on the kind chosen last, which is card
        // files before any choice.
        kartoteki = FzesKarToKartoteka;
        ostatni = kartoteki ? &FzesKarKartoteka : &FzesKarZestaw;
        break;
    case opUsunZesKar:
        setWindowTitle(FormatujTytul(QStringLiteral("Usuwanie zestawów i kartotek   F1 - pomoc")));
        if (info.isEmpty())
            info = QStringLiteral("Wybierz rodzaj:  \"Zestawy\" lub \"Kartoteki\" oraz  pozycję ze spisu.|Wybór kilku "
                                  "pozycji klawiszami: Shift + góra,dół  lub  Ctrl + lewy przycisk myszy");
        BtnFunkcja->setText(QStringLiteral("Usuń"));
        BtnAnuluj->setText(QStringLiteral("Zamknij"));
        break;
    }
    // Each '|' in a hint becomes a line break, so callers' hints may use it as well.
    LabInfo->setText(info.replace(QLatin1Char('|'), QLatin1Char('\n')));
    // The grid is filled with the right kind first, so Lokalizuj seeks the remembered entry among
    // the rows of that kind.
    PokazRodzaj(kartoteki);
    if (ostatni && !ostatni->Nazwa.isEmpty())
        MZ->Lokalizuj(*ostatni);
}

TZesExplorer::~TZesExplorer() { MZ->InicjujGrid(nullptr); }

void TZesExplorer::PokazRodzaj(bool kartoteki)
{
    // An operation for one kind never shows the other.
    if (Fop == opOtworzZestaw)
        kartoteki = false;
    else if (Fop == opOtworzKartot)
        kartoteki = true;
    // Kept so Funkcja refreshes the same kind and stores the result in the matching "last" field.
    FtoKartot = kartoteki;
    BtnKartoteki->setChecked(kartoteki);
    BtnZestawy->setChecked(!kartoteki);
    MZ->ElementyDoTabeli(kartoteki, 0);
}

void TZesExplorer::Funkcja()
{
    ZbiorDanych* ds = MZ->DSzestawy;
    if (Fop == opUsunZesKar) {
        // Przerwij ends the operation when the user has no right to write pay data.
        if (!Fuzytkownik.PrawoZapisuPlac(true))
            Przerwij();
        // The grid is refreshed whether the deletion succeeds or throws, so rows already removed
        // disappear before the exception goes on to the caller.
        try {
            MZ->UsunZaznaczone();
        } catch (...) {
            PokazRodzaj(FtoKartot);
            throw;
        }
        PokazRodzaj(FtoKartot);
        return;
    }
    // Opening needs an active, non-empty list with a current row; otherwise the message is shown.
    WymagajKomunikatOkna(this, ds->Aktywny() && !ds->Pusty() && Siatka->Row() >= 0,
                         QStringLiteral("Nie wybrano żadnej pozycji ze spisu"));
    Wynik = MZ->PozycjaSpisu();
    switch (Fop) {
    case opOtworzZestaw: FostatniZestaw = Wynik; break;
    case opOtworzKartot: FostatniaKartoteka = Wynik; break;
    // Only opOtworzZesKar reaches here, since deletion returned above; it remembers both the kind
    // and the entry.
    default:
        FzesKarToKartoteka = FtoKartot;
        (FtoKartot ? FzesKarKartoteka : FzesKarZestaw) = Wynik;
        break;
    }
    accept();
}

void TZesExplorer::keyPressEvent(QKeyEvent* e)
{
    // Enter opens the current entry; in delete mode it does nothing, and the return keeps
    // QDialog's own Enter handling from running.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (Fop != opUsunZesKar)
            Strzez([this] { Funkcja(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

bool WybierzZestaw(QWidget* wlasciciel, Polaczenie* baza, ToperacjeZest operacja, TeleSpisuZest& entry, int top, int left,
                   const QString& podpowiedz, const Tuzytkownik& uzytkownik)
{
    // Cleared first, so a cancelled dialog leaves entry empty.
    entry.czysc();
    TZesExplorer okno(wlasciciel, baza, operacja, podpowiedz, uzytkownik);
    // With top + left at 0 or below the dialog keeps its default placement.
    if (top + left > 0)
        okno.move(left, top);
    if (okno.exec() != QDialog::Accepted)
        return false;
    entry = okno.Wynik;
    return true;
}

bool WybierzKartoteke(QWidget* wlasciciel, Polaczenie* baza, TeleSpisuZest& entry, int left, int top)
{
    // An open operation never reads the user's rights; only deletion does.
    return WybierzZestaw(wlasciciel, baza, opOtworzKartot, entry, top, left,
                         QStringLiteral("Wybierz \"kartotekę\" (zestaw list z kilku miesięcy), potrzebną do "
                                        "obliczeń.|Wybierz pozycję ze spisu kartotek."),
                         UzytkownikBezPraw());
}

bool WybierzZestawMiesiaca(QWidget* wlasciciel, Polaczenie* baza, TeleSpisuZest& entry, int left, int top)
{
    return WybierzZestaw(wlasciciel, baza, opOtworzZestaw, entry, top, left,
                         QStringLiteral("Wybierz zestaw list z jednego miesiąca, potrzebny do obliczeń.|Wybierz "
                                        "pozycję ze spisu zestawów."),
                         UzytkownikBezPraw());
}
