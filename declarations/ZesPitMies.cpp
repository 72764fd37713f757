/*
 * Builds the monthly PIT-4 and PIT-8A report windows over the open payment set. TzesPitMies::START
 * checks the set and lets the clerk pick the month and options. It then collects the payments into
 * Fgrupy and fills one TdanePit for the chosen month. After that it loops: each accept of the
 * window runs either the edit dialog or the transfer, and any other close ends the run through
 * Przerwij. TZesPitMiesEdy works on a copy of that data: typing sets bits in Znaczniki, Przelicz
 * reads the controls back, recomputes and redisplays, and only the Zamknij path copies the result
 * back. Each report's options live in a function-static object kept for the program's run.
 */
#include "declarations/ZesPitMies.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/PolaFormyPit.h"
#include "declarations/SpisErrPit.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "transfers/PrzelewPlansza.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Help topic opened by F1 in both the report window and its edit dialog.
constexpr int TematOknaZesPitMies = 6513;

// One row of the edit dialog: the form box it edits, its label, whether it is painted green as a
// box the clerk fills by hand, and whether it is read-only. Both tables set tylkoOdczyt to false,
// so read-only comes only from the box 6 month rule.
struct TwierszEdycji {
    int rubryka;
    const char* etykieta;
    bool reczna;     // not produced: the clerk fills it ("green")
    bool tylkoOdczyt;
};

// PIT-4 rows in display order. Box 0 is the taxpayer count and gets a plain QLineEdit; every other
// row gets an amount field keyed by its box number.
const std::vector<TwierszEdycji>& WierszePit4()
{
    static const std::vector<TwierszEdycji> w = {
        {0, "( 1 )  Wynagrodzenia ze stosunku pracy - liczba podatników", false, false},
        {1, "( 1 )  Wynagrodzenia ze stosunku pracy - należne zaliczki", false, false},
        {2, "(  2  )  Zaliczki obliczone przez płatników, o których mowa w art.33-35", true, false},
        {3, "(  3  )  Zaliczki od świadczeń z tytułu różnych własnych działalności", false, false},
        {4, "(  4  )  Zaliczki od innych należności, w tym z umowy akwizycyjnej", true, false},
        {5, "(  5  )  Suma  zaliczek  z wierszy  ( 1 ) ... ( 4 )", false, false},
        {6, "(  6  )  Zaliczki, których pobór został ograniczony", true, false},
        {7, "(  7  )  Zaliczki, do pobrania w związku z ograniczeniem poboru w poprzednich miesiącach", true, false},
        {8, "(  8  )  Dodatkowo pobrany podatek wynikający z rozliczenia za rok ubiegły", true, false},
        {9, "(  9  )  Podatek przekazany na  PFRON oraz  ZFRON  albo  zakładowy fundusz aktywności", true, false},
        {10, "(  10  )  Razem podatek   (5) + (7) + (8) - (6) - (9)", false, false},
        {11, "(  11  )  Wynagrodzenie za terminową wpłatę podatku art. 28", false, false},
        {12, "(  12  )  Podatek podlegający przekazaniu  (10) - (11)", false, false},
        {13, "(  D  )  Zmniejszenie zaliczki art. 26eb (os. fizyczna) lub art. 18db (os. prawna)", false, false},
        {14, "(  E  )  Podatek do wpłaty do U.S.  ( 12 ) - ( D )", false, false},
    };
    return w;
}

// PIT-8A rows. The box numbers skip, so controls are looked up by box in Pola and never by row.
// Row 0 gets both a free-text name edit beside its label and an amount field.
const std::vector<TwierszEdycji>& WierszePit8a()
{
    static const std::vector<TwierszEdycji> w = {
        {0, "Wiersz specjalny:", true, false},
        {1, "(  1  )  Należności osób zagranicznych  art. 29", false, false},
        {3, "(  3  )  Świadczenia emerytów i rencistów - byłych pracow. płatnika", true, false},
        {6, "(  6  )  Należności z tytułu art.13 pkt 2 i 5-9 ustawy z umów z niebędącymi pracownikami", false, false},
        {11, "(  11  )  Odprawy z tyt. skrócenia wypowiedzenia o pracę lub umowy o zarządzanie", true, false},
        {17, "(  17  )  Dywidendy i inne przychody z udziału w zyskach osób prawnych", false, false},
        {34, "(  34  )  Dochód z tytułu otrzymania majątku w  związku z .....", true, false},
        {35, "(  35  )  Inne należności nie wymienione w poprzednich wierszach", false, false},
        {36, "(  36  )  Razem podatek - suma poprzednich wierszy", false, false},
        {37, "(  37  )  Wynagrodzenie za terminową wpłatę podatku art. 28", false, false},
        {38, "(  38  ) Podatek podlegający przekazaniu  ( 36 ) - ( 37 )", false, false},
        {39, "(  D  )  Zmniejszenie zaliczki art. 26eb (os. fizyczna) lub art. 18db (os. prawna)", false, false},
        {40, "(  E  )  Podatek do wpłaty do U.S.  ( 38 ) - ( D )", false, false},
    };
    return w;
}

// Formats a month index as a zero-padded two-digit month, two spaces, then the year; month 3
// becomes "03". The split into year and month is left to RozbijIndeksMiesiaca.
QString MiesiacRok(int rokMsc)
{
    int rok = 0, msc = 0;
    RozbijIndeksMiesiaca(rokMsc, rok, msc);
    return QStringLiteral("%1  %2").arg(msc, 2, 10, QLatin1Char('0')).arg(rok);
}

} // namespace

// Created on the first call and kept for the program's run. It starts from the struct defaults:
// report errors on, no wrong types dropped, no art. 28 deduction.
TopcjePitMies& OpcjePit4Mies()
{
    static TopcjePitMies o;
    return o;
}

// PIT-8A starts with UsunZlyTyp on. START also forces it on for this report whatever the check box
// shows.
TopcjePitMies& OpcjePit8aMies()
{
    static TopcjePitMies o{true, true, false};
    return o;
}

// ------------------------------------------------------------------ edit dialog

TZesPitMiesEdy::TZesPitMiesEdy(QWidget* wlasciciel, const TdanePit& dane, bool ryczalt, const TparametryPlac& P)
    : QDialog(wlasciciel), Dane(dane), Fryczalt(ryczalt), FP(P)
{
    setObjectName(ryczalt ? QStringLiteral("ZesPit8rapEdy") : QStringLiteral("ZesPit4rapEdy"));
    setWindowTitle(ryczalt ? QStringLiteral("Raport - podatek zryczałtowany")
                           : QStringLiteral("Raport - podatek dochodowy "));
    auto* uklad = new QVBoxLayout(this);
    const QString tytul =
        ryczalt ? QStringLiteral("Raport miesięczny  o  zryczałtowanym podatku dochodowym za miesiąc|( rubryki wierszy "
                                 "PIT-8AR dla jednego miesiąca )")
                : QStringLiteral("Raport miesięczny o pobranych zaliczkach na podatek dochodowy za miesiąc|( rubryki "
                                 "wierszy PIT-4R dla jednego miesiąca )");
    // The '|' in the title marks line breaks. The report's month (two digits) and year are taken
    // from the form data.
    LabTytul = new QLabel(QString(tytul).replace(u'|', u'\n') + QStringLiteral("  %1  %2")
                                                                   .arg(Dane.MscPitu(), 2, 10, QLatin1Char('0'))
                                                                   .arg(Dane.RokPitu()),
                          this);
    QFont f = LabTytul->font();
    f.setBold(true);
    LabTytul->setFont(f);
    uklad->addWidget(LabTytul);
    LabFirma = new QLabel(Dane.Wartosci().F_NAZFIRMY, this);
    LabFirma->setObjectName(QStringLiteral("LabFirma"));
    uklad->addWidget(LabFirma);

    auto* siatka = new QGridLayout;
    int w = 0;
    const QColor zielony(200, 240, 200);
    // One grid row per table entry. The counter w keeps running so that the PIT-4 wrong-type group
    // lands below the last box.
    for (const TwierszEdycji& r : ryczalt ? WierszePit8a() : WierszePit4()) {
        if (ryczalt && r.rubryka == 0) {
            auto* nazwa = new QLineEdit(this);
            nazwa->setObjectName(QStringLiteral("EditNazwa0"));
            auto* h = new QHBoxLayout;
            h->addWidget(new QLabel(QString::fromUtf8(r.etykieta), this));
            h->addWidget(nazwa, 1);
            siatka->addLayout(h, w, 0);
        } else {
            siatka->addWidget(new QLabel(QString::fromUtf8(r.etykieta), this), w, 0);
        }
        QWidget* pole = nullptr;
        // The PIT-4 taxpayer count is not an amount, so it gets a plain edit with no change-mark
        // connection.
        if (!ryczalt && r.rubryka == 0) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit0"));
            pole = e;
        } else {
            auto* z = new TokienkoZloty(this);
            z->setObjectName(QStringLiteral("okienkoZloty%1").arg(r.rubryka));
            const int nr = r.rubryka;
            // textEdited fires only on the clerk's typing and not on programmatic fills.
            // Refreshing the controls after a recompute therefore never sets a mark. The marks are
            // ORed, so several edited boxes accumulate until Przelicz clears them.
            connect(z, &QLineEdit::textEdited, this, [this, nr] {
                Znaczniki |= Fryczalt ? ZnacznikPit8aMies(nr) : ZnacznikPit4Mies(nr);
            });
            // Box 6 only for the first four months.
            z->setReadOnly(r.tylkoOdczyt || (!ryczalt && nr == 6 && Dane.MscPitu() > 4));
            pole = z;
        }
        pole->setMaximumWidth(120);
        if (r.reczna) {
            QPalette p = pole->palette();
            p.setColor(QPalette::Base, zielony);
            pole->setPalette(p);
        }
        siatka->addWidget(pole, w, 1);
        // Pola is keyed by box number, which lets later lookups ignore the row order and the
        // skipped PIT-8A numbers.
        Pola[r.rubryka] = pole;
        ++w;
    }
    // Boxes 21 to 23 are read-only, so edits there can never set a change mark.
    if (!ryczalt) {
        // The wrong-type payments added to the pay, for information only.
        auto* grupa = new QGroupBox(QStringLiteral("Wypłaty złego typu, nie  dla Pit-4R  -  dodano je do wynagrodzeń"),
                                    this);
        auto* g = new QHBoxLayout(grupa);
        const std::pair<int, const char*> pola[] = {{21, "Liczba podatników"}, {22, "Przychód"}, {23, "Zaliczki podatku"}};
        for (const auto& [nr, etykieta] : pola) {
            g->addWidget(new QLabel(QString::fromUtf8(etykieta), grupa));
            QLineEdit* e = nr == 21 ? new QLineEdit(grupa) : new TokienkoZloty(grupa);
            e->setObjectName(nr == 21 ? QStringLiteral("Edit21") : QStringLiteral("okienkoZloty%1").arg(nr));
            e->setReadOnly(true);
            g->addWidget(e);
            Pola[nr] = e;
        }
        siatka->addWidget(grupa, w++, 0, 1, 2);
    }
    uklad->addLayout(siatka);
    auto* uwaga = new QLabel(ryczalt ? QStringLiteral("Pola \"zielone\" nie figurują w programie  –  należy je uzupełnić,  "
                                                      "aby zostały dosumowane  ( jak na PIT-8AR ).")
                                     : QStringLiteral("Pola \"zielone\" nie figurują w programie  –  należy je uzupełnić,  "
                                                      "aby zostały dosumowane  ( jak na PIT-4R )."),
                             this);
    uklad->addWidget(uwaga);
    PanelPrzyciskow = new QWidget(this);
    auto* przyciski = new QHBoxLayout(PanelPrzyciskow);
    BtnDrukuj = new QPushButton(QStringLiteral("Drukuj"), PanelPrzyciskow);
    BtnPrzelicz = new QPushButton(QStringLiteral("Przelicz po zmianie kwoty"), PanelPrzyciskow);
    BtnKalkulator = new QPushButton(QStringLiteral("Kalkulator"), PanelPrzyciskow);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), PanelPrzyciskow);
    przyciski->addWidget(BtnDrukuj);
    przyciski->addWidget(BtnPrzelicz);
    przyciski->addWidget(BtnKalkulator);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    uklad->addWidget(PanelPrzyciskow);
    // Fills the controls from the copy. The same call with 0, in Przelicz and EdycjaPitMies, is
    // the one made where the controls go back into the data.
    PolaFormyPit(PolaPokaz, this, Dane);
    PolaczStrzezone(BtnPrzelicz, &QPushButton::clicked, this, [this] { Przelicz(); });
    PolaczStrzezone(BtnDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
    PolaczStrzezone(BtnKalkulator, &QPushButton::clicked, this, [] { PokazKalkulatorOdNowa(-1, -1); });
    // The only path that accepts this dialog. Closing the window any other way rejects it, and
    // EdycjaPitMies then discards the edits.
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] {
        PytajPrzelicz();
        accept();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { PokazPomoc(TematOknaZesPitMies); });
    UstawWygladFormy(this);
}

// The order is required. The typed amounts go into Dane first, then the derived boxes are
// recomputed from them with the marks of what changed, the marks are cleared, and the result is
// shown. Skipping the first step would recompute from the values held before the edits.
void TZesPitMiesEdy::Przelicz()
{
    PolaFormyPit(0, this, Dane);
    if (Fryczalt)
        PrzeliczPit8aMies(Dane, Znaczniki, FP);
    else
        PrzeliczPit4Mies(Dane, Znaczniki, FP);
    Znaczniki = 0;
    PolaFormyPit(PolaPokaz, this, Dane);
}

// Asks only while a mark is pending. Answering no leaves the marks set and the shown derived boxes
// unrecomputed, so the question comes again on the next print or close.
void TZesPitMiesEdy::PytajPrzelicz()
{
    if (Znaczniki != 0 &&
        PytanieTakNieOkna(this,
                          QStringLiteral("Po dokonanej zmianie kwoty nie przeliczono wartości|                  Czy "
                                         "przeliczyć ?"),
                          1))
        Przelicz();
}

// The dialog is printed as a picture of itself, so the button panel is hidden for the print. The
// scope guard shows it again and refocuses Drukuj even if printing throws.
void TZesPitMiesEdy::Drukuj()
{
    PytajPrzelicz();
    TWydrukiForm druk;
    druk.Inicjuj(this, true);
    PanelPrzyciskow->hide();
    auto pokaz = qScopeGuard([this] {
        PanelPrzyciskow->show();
        BtnDrukuj->setFocus();
    });
    druk.DrukujForme();
}

// The dialog holds its own copy of dane. Only on accept are the controls read once more and the
// copy assigned back, so a rejected dialog leaves dane untouched.
bool EdycjaPitMies(QWidget* wlasciciel, TdanePit& dane, bool ryczalt, const TparametryPlac& P)
{
    std::unique_ptr<TZesPitMiesEdy> d;
    if (ryczalt)
        d = std::make_unique<TZesPit8rapEdy>(wlasciciel, dane, P);
    else
        d = std::make_unique<TZesPit4rapEdy>(wlasciciel, dane, P);
    if (d->exec() != QDialog::Accepted)
        return false;
    // Reads the controls again so that amounts typed after the last recompute, for example when
    // the clerk declined to recompute, still reach the data.
    PolaFormyPit(0, d.get(), d->Dane);
    dane = d->Dane;
    return true;
}

// ------------------------------------------------------------------ the window

// No parent: the set window is disabled while its reports run.
TzesPitMies::TzesPitMies(QWidget*, bool ryczalt)
    : QDialog(nullptr), FnrRubrKwoty(ryczalt ? 40 : 14), Fryczalt(ryczalt),
      Fopcje(ryczalt ? OpcjePit8aMies() : OpcjePit4Mies()), FspisErr(std::make_unique<TspisErrPit>())
{
    setObjectName(ryczalt ? QStringLiteral("ZesPit8rap") : QStringLiteral("zesPit4rap"));
    setWindowTitle(ryczalt ? QStringLiteral("Urz. Skarb - zaliczka ryczałt.") : QStringLiteral("Urz. Skarb. - zaliczka podatku"));
    FspisErr->inicjuj(true);
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(ryczalt ? QStringLiteral("Raport miesięczny  o  zryczałtowanym podatku dochodowym  oraz "
                                                     "przelew podatku")
                                    : QStringLiteral("Raport miesięczny o pobranych zaliczkach na podatek dochodowy oraz "
                                                     "przelew podatku"),
                            this);
    QFont f = opis->font();
    f.setBold(true);
    opis->setFont(f);
    uklad->addWidget(opis);
    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    auto* uo = new QVBoxLayout(opcje);
    cbRaportWypl = new QCheckBox(QStringLiteral("Raportuj nieprawidłowe wypłaty"), opcje);
    cbUsunZlyTyp = new QCheckBox(ryczalt ? QStringLiteral("Odrzuć typy wypłat, nie wymienione na PIT-8AR")
                                         : QStringLiteral("Odrzuć typy wypłat, nie wymienione na PIT-4R (normalnie takie "
                                                          "typy są zastępowane innymi)"),
                                 opcje);
    cbTerminowe = new QCheckBox(QStringLiteral("Potrącić z podatku - wynagrodzenie płatnika za terminową wpłatę - art. 28 "
                                               "ustawy"),
                                opcje);
    uo->addWidget(cbRaportWypl);
    uo->addWidget(cbUsunZlyTyp);
    uo->addWidget(cbTerminowe);
    uklad->addWidget(opcje);
    auto* rm = new QGroupBox(QStringLiteral(" Rok miesiąc "), this);
    auto* ur = new QHBoxLayout(rm);
    ur->addWidget(new QLabel(QStringLiteral("Rok, mies.  odczytano z  nazwy ostatniej listy zestawu.\nGdy listy wchodzą "
                                            "do podatku z poślizgiem, zmień datę\nna późniejszą."),
                             rm));
    PanData = new QLabel(rm);
    PanData->setObjectName(QStringLiteral("PanData"));
    PanData->setFrameShape(QFrame::Panel);
    PanData->setFrameShadow(QFrame::Sunken);
    ur->addWidget(PanData);
    BtnData = new QPushButton(QStringLiteral("..."), rm);
    BtnData->setObjectName(QStringLiteral("BtnData"));
    ur->addWidget(BtnData);
    uklad->addWidget(rm);
    auto* przyciski = new QHBoxLayout;
    BtnEdycja = new QPushButton(ryczalt ? QStringLiteral("Edycja / druk") : QStringLiteral("Edycja / druk "), this);
    BtnPrzelew = new QPushButton(QStringLiteral("Przelew"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(BtnEdycja);
    przyciski->addWidget(BtnPrzelew);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    // The picker starts at the current month. UstawMiesiac refuses one earlier than the set's end
    // and keeps the old choice.
    PolaczStrzezone(BtnData, &QPushButton::clicked, this, [this] {
        int indeks = FrokMsc;
        if (WybierzMiesiacIndeks(this, PanData, indeks))
            UstawMiesiac(indeks);
    });
    // Both action buttons record their function before accepting. START treats an accept with
    // FnrFunkcji still 0 as a close.
    PolaczStrzezone(BtnEdycja, &QPushButton::clicked, this, [this] {
        FnrFunkcji = 1;
        accept();
    });
    PolaczStrzezone(BtnPrzelew, &QPushButton::clicked, this, [this] {
        FnrFunkcji = 2;
        accept();
    });
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { reject(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { PokazPomoc(TematOknaZesPitMies); });
    UstawWygladFormy(this);
}

TzesPitMies::~TzesPitMies() = default;

void TzesPitMies::PokazMiesiac() { PanData->setText(MiesiacRok(FrokMsc)); }

// An index below FrmMin leaves FrokMsc and the shown month unchanged. Equal or later months are
// taken and displayed at once.
bool TzesPitMies::UstawMiesiac(int indeks)
{
    if (indeks < FrmMin) {
        Komunikat(Fryczalt ? QStringLiteral("XData nie może być starsza od daty odczytanej|z ostatniej listy zestawu.    "
                                            "              |Jeśli to ograniczenie jest krytyczne, zbuduj|zestaw złożony z "
                                            "innych list")
                           : QStringLiteral("XData nie może być wcześniejsza niż  |data ostatniej listy zestawu.        "
                                            "|Jeśli to ograniczenie jest krytyczne,|zbuduj zestaw złożony z innych list"));
        return false;
    }
    FrokMsc = indeks;
    PokazMiesiac();
    return true;
}

// Each failed check or close leaves START through Przerwij, and the loop at the end has no other
// exit. The order matters: the month is shown before the several-months question, and the options
// are stored before Zbierz, which reads UsunZlyTyp.
void TzesPitMies::START(const TparamPlace& ParPla)
{
    ParPla.WymaganaFirma("Deklaracje PIT");
    FparPla = ParPla;
    auto* MP = dynamic_cast<TModulPlace*>(FparPla.MP);
    WymagajKomunikat(MP != nullptr && FparPla.MK != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
    const TMPstatus& st = FparPla.Xstatus;
    // The set's end month is both the earliest allowed month and the starting choice.
    FrmMin = st.RMkoncZes;
    FrokMsc = FrmMin;
    PokazMiesiac();
    WymagajKomunikatOkna(this, FparPla.Place && !FparPla.Place->Pusty(),
                         QStringLiteral("!Zestawienie nie zawiera wypłat"));
    if (!PytajKilkaMiesiecy(this, st.DataPoczZes, st.DataKoncZes))
        Przerwij();
    cbRaportWypl->setChecked(Fopcje.RaportWypl);
    cbUsunZlyTyp->setChecked(Fopcje.UsunZlyTyp);
    // Dropping wrong payment types is a choice only on PIT-4. For PIT-8A it is always on, as the
    // store below forces.
    cbUsunZlyTyp->setEnabled(!Fryczalt);
    cbTerminowe->setChecked(Fopcje.Terminowe);
    FnrFunkcji = 0;
    // The first showing only gathers options, month and function. Zamknij, closing the window, or
    // an accept without a function ends the run.
    if (exec() != QDialog::Accepted || FnrFunkcji == 0)
        Przerwij();
    Fopcje.RaportWypl = cbRaportWypl->isChecked();
    Fopcje.UsunZlyTyp = Fryczalt || cbUsunZlyTyp->isChecked();
    Fopcje.Terminowe = cbTerminowe->isChecked();
    // The month and options are frozen from here on. FdanePit is filled once for them, so later
    // showings of the window must not offer changes.
    BtnData->hide();
    cbRaportWypl->setEnabled(false);
    cbUsunZlyTyp->setEnabled(false);
    cbTerminowe->setEnabled(false);
    if (!Zbierz())
        Przerwij();
    // One form for the whole run, built from the firm values of the payment module and the
    // installation's PIT options.
    FdanePit = std::make_unique<TdanePit>(MP->Wartosci());
    FdanePit->UzyjOpcji(FparPla.WymaganaFirma("Deklaracje PIT").Instalacja().Wybory().OpcjePit);
    int rok = 0, msc = 0;
    RozbijIndeksMiesiaca(FrokMsc, rok, msc);
    const TparametryPlac& P = MP->ParametryObliczen();
    if (Fryczalt)
        WypelnijPit8aMies(*FdanePit, Fgrupy, P, Fopcje.Terminowe, rok, msc, st.DataPoczZes, st.DataKoncZes);
    else
        WypelnijPit4Mies(*FdanePit, Fgrupy, P, Fopcje.Terminowe, rok, msc, st.DataPoczZes, st.DataKoncZes);
    // Makes the first transfer of the run prepare the transfer data from the form.
    FstartPrzelew = true;
    // Each pass runs the function chosen by the last accept and then shows the window again. The
    // edit dialog updates FdanePit in place, so a later transfer takes the edited box E.
    for (;;) {
        if (FnrFunkcji == 2)
            Przelew();
        else
            EdycjaPitMies(this, *FdanePit, Fryczalt, P);
        FnrFunkcji = 0;
        if (exec() != QDialog::Accepted || FnrFunkcji == 0)
            Przerwij();
    }
}

// Reads the set into a collection, then collects its payments into Fgrupy with the wait window as
// progress bar and cancel button. Returns false when the collection step returns false or nothing
// qualifies. For PIT-8A, differing tax rates only raise a warning and still return true.
bool TzesPitMies::Zbierz()
{
    TzbiorPit zbior(Fryczalt ? TrodzajZbioruPit::Ryczalt : TrodzajZbioruPit::Zaliczki, Fopcje.UsunZlyTyp,
                    FparPla.MP->ParametryObliczen());
    WczytajZbiorZestawu(FparPla, zbior);
    FspisErr->inicjuj(true);
    auto* czekaj = qobject_cast<TDlgCzekaj*>(FparPla.FmaCzekaj);
    if (czekaj)
        czekaj->AutoStart(zbior.Liczba(), FparPla.Xstatus.NazTabeli + QStringLiteral("  -   zbieranie danych"), true);
    // The guard hides the wait window if collecting throws. On the normal path it is dismissed and
    // the window is hidden directly, so it is hidden once either way.
    auto ukryj = qScopeGuard([czekaj] {
        if (czekaj)
            czekaj->hide();
    });
    const bool zebrano = zbior.Zbierz({}, FspisErr.get(), true, Fgrupy, KrokCzekania(czekaj));
    ukryj.dismiss();
    if (czekaj)
        czekaj->hide();
    if (!zebrano)
        return false;
    if (Fopcje.RaportWypl)
        FspisErr->dialog(this, Fryczalt ? QStringLiteral(" Raport błędów PIT-8aR")
                                        : QStringLiteral(" Raport błędów wypłat dla PIT-4"));
    // PIT-4 needs at least one person with qualifying payments; the result of the message check is
    // returned.
    if (!Fryczalt)
        return KomunikatOknaGdyNie(this, Fgrupy.maOsoby(),
                                   QStringLiteral("Nie znaleziono wypłat kwalifikowanych na PIT-4"));
    if (!KomunikatOknaGdyNie(this, Fgrupy.niePusty(), QStringLiteral("Nie znaleziono wypłat ze zryczałtowanym podatkiem")))
        return false;
    const QString stopy = zbior.RozneStopy();
    if (!stopy.isEmpty())
        KomunikatOkna(this, QStringLiteral("!Napotkano różne stopy podatku dla przychodów:||") + stopy);
    return true;
}

// Loads the set's complete payment package and its standard HR package into the collection.
// Without a TModulPlace and an HR module it stops with the message.
void WczytajZbiorZestawu(const TparamPlace& blok, TzbiorPit& zbior)
{
    auto* MP = dynamic_cast<TModulPlace*>(blok.MP);
    WymagajKomunikat(MP != nullptr && blok.MK != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
    TpaczkaPlacowa place;
    MP->PaczkaKompletNaWynos(place);
    TPaczkaKadrowa kadry;
    blok.MK->PaczkaKadrNaWynos(kadry, srk_Standard);
    zbior.Wczytaj(place, kadry);
}

// With no wait window the step never reports a cancel. Otherwise it advances the bar and returns
// the window's cancel flag.
std::function<bool()> KrokCzekania(TDlgCzekaj* czekaj)
{
    return [czekaj] {
        if (!czekaj)
            return false;
        czekaj->AutoPosuw();
        // Lets the wait window repaint and register a Cancel click during the long collection.
        QCoreApplication::processEvents();
        return czekaj->Fanulowano;
    };
}

// Created once and returned by reference so it can be reassigned. The default passes a fixed set
// of flags to WykonajPrzelew together with the title.
std::function<bool(QWidget*, Tfirma&, TdanePrzelewu&, const QString&)>& FormularzPrzelewuPit()
{
    static std::function<bool(QWidget*, Tfirma&, TdanePrzelewu&, const QString&)> f =
        [](QWidget* w, Tfirma& firma, TdanePrzelewu& d, const QString& tytul) {
            return WykonajPrzelew(w, firma, d, true, true, true, false, false, true, tytul);
        };
    return f;
}

// The transfer data is built from the form only on the run's first transfer, so changes the clerk
// made in the transfer form survive later transfers.
void TzesPitMies::Przelew()
{
    const QString tytul = Fryczalt ? QStringLiteral("Miesięczna zaliczka podatku zryczałtowanego")
                                   : QStringLiteral("Miesięczna zaliczka podatku dochodowego");
    Tfirma& firma = FparPla.WymaganaFirma("Deklaracje PIT");
    if (FstartPrzelew) {
        int rok = 0, msc = 0;
        RozbijIndeksMiesiaca(FrokMsc, rok, msc);
        // The symbols of the annual forms the monthly payments are declared on.
        PrzelewDoUrzedu(FdanePit->Wartosci(), tytul, Fryczalt ? QStringLiteral("PIT8AR") : QStringLiteral("PIT4R"), rok,
                        msc, firma.Instalacja().DataDokumentow(), FdanePrzel);
        FstartPrzelew = false;
    }
    // The amount is refreshed on every transfer because box E may have changed in the edit dialog
    // since the last one.
    FdanePrzel.wlasne[3] = FdanePit->DajStrg(FnrRubrKwoty);
    FormularzPrzelewuPit()(this, firma, FdanePrzel, tytul);
}
