/*
 * Builds the dialog of date and period questions over the HR records, and writes each answer as a
 * report document. The constructor lays out four boxes (seniority, date plus period and period to
 * a date, elapsed terms, the 26th birthday). It also fills the two field lists with the date and
 * date-time fields of the filter descriptions, putting each card's title before its first date
 * field. Staz, JakaData, JakiOkres and Termin all go through Pytanie, which walks every record of
 * the HR dataset, hands each to a per-person callback that writes rows, and finally lists the
 * names gathered in FlisRob as left out. Wiek26 instead loads the records in one batch and lists
 * those whose 26th birthday falls in the chosen range.
 */
#include "hr/TerminyDat.h"

#include "database/ModulKadry.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordKadr.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/RaportyCzasu.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace {

// Help topic id handed to UstawTematPomocy at the end of the constructor.
constexpr int TematTerminow = 4510;

// Text opened by the link in the term box through PokazPlakatNaKontrolce.
const QString kPlakat = QStringLiteral(
    "@TJak można wykorzystać takie zapytanie ?|@HPrzykład 1 - kto powinien wykonać badania okresowe:| W polu "
    "\"Data ostatn. badania\" wybierz okres 1 roku, a otrzymasz spis osób, którym upłynął rok od ostatnich badań.| "
    "|@HPrzykład 2 - czyje badania straciły ważność:| W polu \"badania ważne do\" wybierz okres 0, a otrzymasz spis "
    "osób, których badania nie są już ważne.| ");

// A spin box limited to 0..max that starts at wartosc.
QSpinBox* PoleLiczby(QWidget* rodzic, int max, int wartosc = 0)
{
    auto* s = new QSpinBox(rodzic);
    s->setRange(0, max);
    s->setValue(wartosc);
    return s;
}

// The mask accepts digits only in a dd.mm.yyyy shape, with '_' for unfilled places; the text
// starts as DatNaStr of the given date.
QLineEdit* PoleDaty(QWidget* rodzic, TDataSeryjna data)
{
    auto* e = new QLineEdit(DatNaStr(data), rodzic);
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    return e;
}

// Years (0..99), months (0..11) and days (0..30) in a row: "lat", "mies", "dni".
QHBoxLayout* OkresTerminyDat(QWidget* rodzic, QSpinBox*& l, QSpinBox*& m, QSpinBox*& d, int lat = 0)
{
    // lat sets only the years field; the "smaller than" seniority row passes 99 so its default
    // bound covers nearly every seniority.
    l = PoleLiczby(rodzic, 99, lat);
    m = PoleLiczby(rodzic, 11);
    d = PoleLiczby(rodzic, 30);
    auto* u = new QHBoxLayout;
    const char* const nazwy[] = {"lat", "mies", "dni"};
    QSpinBox* pola[] = {l, m, d};
    for (int i = 0; i < 3; ++i) {
        u->addWidget(pola[i]);
        u->addWidget(new QLabel(QString::fromUtf8(nazwy[i]), rodzic));
    }
    u->addStretch();
    return u;
}

// Formats years, months and days the way every answer column shows a period.
QString OkresTekst(int l, int m, int d) { return QStringLiteral("%1 lat   %2 mies   %3 dni").arg(l).arg(m).arg(d); }

// Reads a masked date field through StrNaDat.
TDataSeryjna Data(const QLineEdit* e) { return StrNaDat(e->text(), 0); }

} // namespace

// FP is kept for the whole dialog: its datasets, report document and wait window are used by every
// query.
TKadTerminy::TKadTerminy(QWidget* wlasciciel, const TparamKadry& P) : QDialog(wlasciciel), FP(P)
{
    setObjectName(QStringLiteral("TKadTerminy"));
    setWindowTitle(QStringLiteral("Okresy i upływające terminy dla dat"));
    auto* uklad = new QGridLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Listy osób - w odpowiedzi na pytania o daty i okresy."), this), 0, 0,
                     1, 2);
    // Today's date is the default for the three single-date fields.
    const TDataSeryjna dzis = ProcesProgramu().DzisData;

    auto* staz = new QGroupBox(QStringLiteral(" Staż pracy"), this);
    auto* us = new QGridLayout(staz);
    CboStazRodzaj = new QComboBox(staz);
    CboStazRodzaj->addItems({QStringLiteral(" Tylko w tej firmie "), QStringLiteral(" Całkowity staż ")});
    EdyData1 = PoleDaty(staz, dzis);
    BtnStaz = new QPushButton(QStringLiteral("Wykonaj"), staz);
    us->addWidget(new QLabel(QStringLiteral("Rodzaj stażu"), staz), 0, 0);
    us->addWidget(CboStazRodzaj, 0, 1);
    us->addWidget(new QLabel(QStringLiteral("na dzień"), staz), 1, 0);
    us->addWidget(EdyData1, 1, 1);
    us->addWidget(new QLabel(QStringLiteral("jest  WIĘKSZY  niż"), staz), 2, 0);
    us->addLayout(OkresTerminyDat(staz, EdyLatW, EdyMscW, EdyDniW), 2, 1);
    us->addWidget(new QLabel(QStringLiteral("ORAZ  jest  MNIEJSZY  niż"), staz), 3, 0);
    us->addLayout(OkresTerminyDat(staz, EdyLatM, EdyMscM, EdyDniM, 99), 3, 1);
    us->addWidget(BtnStaz, 4, 1, Qt::AlignRight);
    uklad->addWidget(staz, 1, 0);

    auto* opis = new QGroupBox(QStringLiteral("Opis okresu "), this);
    auto* uo = new QGridLayout(opis);
    CboPolaOkres = new QComboBox(opis);
    BtnJakaData = new QPushButton(QStringLiteral("Wykonaj"), opis);
    EdyData2 = PoleDaty(opis, dzis);
    BtnJakiOkres = new QPushButton(QStringLiteral("Wykonaj"), opis);
    uo->addWidget(new QLabel(QStringLiteral("Pole daty"), opis), 0, 0);
    uo->addWidget(CboPolaOkres, 0, 1);
    uo->addWidget(new QLabel(QStringLiteral("Data w polu  +  okres"), opis), 1, 0);
    uo->addLayout(OkresTerminyDat(opis, EdyLat2, EdyMsc2, EdyDni2), 1, 1);
    uo->addWidget(new QLabel(QStringLiteral("jaka to data"), opis), 2, 0);
    uo->addWidget(BtnJakaData, 2, 1, Qt::AlignRight);
    uo->addWidget(new QLabel(QStringLiteral("Od daty w polu  do daty"), opis), 3, 0);
    uo->addWidget(EdyData2, 3, 1);
    uo->addWidget(new QLabel(QStringLiteral("jak długi okres"), opis), 4, 0);
    uo->addWidget(BtnJakiOkres, 4, 1, Qt::AlignRight);
    uklad->addWidget(opis, 1, 1);

    auto* termin = new QGroupBox(QStringLiteral("Czy okres upłynął  ?  (terminy) "), this);
    auto* ut = new QGridLayout(termin);
    cboPolaTermin = new QComboBox(termin);
    EdyData3 = PoleDaty(termin, dzis);
    RadioTak = new QRadioButton(QStringLiteral("Tak"), termin);
    RadioNie = new QRadioButton(QStringLiteral("Nie"), termin);
    RadioTak->setChecked(true);
    BtnTermin = new QPushButton(QStringLiteral("Wykonaj"), termin);
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">Jak można wykorzystać takie zapytanie ?</a>"), termin);
    ut->addWidget(new QLabel(QStringLiteral("Od daty w polu"), termin), 0, 0);
    ut->addWidget(cboPolaTermin, 0, 1);
    ut->addWidget(new QLabel(QStringLiteral("upłynęło"), termin), 1, 0);
    ut->addLayout(OkresTerminyDat(termin, EdyLat3, EdyMsc3, EdyDni3), 1, 1);
    ut->addWidget(new QLabel(QStringLiteral("do daty"), termin), 2, 0);
    ut->addWidget(EdyData3, 2, 1);
    auto* tn = new QHBoxLayout;
    tn->addWidget(RadioTak);
    tn->addWidget(RadioNie);
    tn->addStretch();
    ut->addLayout(tn, 3, 1);
    ut->addWidget(new QLabel(QStringLiteral("\"Upłynęło\" oznacza, że różnica dat daje okres dłuższy niż wpisany"),
                             termin),
                  4, 0, 1, 2);
    ut->addWidget(link, 5, 0);
    ut->addWidget(BtnTermin, 5, 1, Qt::AlignRight);
    uklad->addWidget(termin, 2, 0);

    auto* wiek = new QGroupBox(QStringLiteral(" Wiek 26 lat ?   (dotyczy zwolnienia z podatku) "), this);
    auto* uw = new QGridLayout(wiek);
    // The 26th-birthday range defaults to one month before today through one month after, via
    // DodajDoDaty with -1 and +1 months.
    EdyDataXXod = PoleDaty(wiek, DodajDoDaty(0, -1, 0, dzis));
    EdyDataDoXX = PoleDaty(wiek, DodajDoDaty(0, 1, 0, dzis));
    BtnWiek = new QPushButton(QStringLiteral("Wykonaj"), wiek);
    uw->addWidget(new QLabel(QStringLiteral("Kto osiągnął  lub  osiągnie  26 lat  –  w okresie:"), wiek), 0, 0, 1, 4);
    uw->addWidget(new QLabel(QStringLiteral("Od:"), wiek), 1, 0);
    uw->addWidget(EdyDataXXod, 1, 1);
    uw->addWidget(new QLabel(QStringLiteral("Do:"), wiek), 1, 2);
    uw->addWidget(EdyDataDoXX, 1, 3);
    uw->addWidget(new QLabel(QStringLiteral("Wpisz dzisiejszą datę w jedno z pól,\na otrzymasz spis tych którzy "
                                            "dopiero\nosiągną lub tych którzy już osiągnęli"),
                             wiek),
                  2, 0, 1, 3);
    uw->addWidget(BtnWiek, 2, 3, Qt::AlignRight);
    uklad->addWidget(wiek, 2, 1);

    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    uklad->addWidget(BtnZamknij, 3, 1, Qt::AlignRight);

    // The date fields: a card's title only when date fields follow it.
    QStringList pola, tytuly;
    // WydajPolaTytuly returns parallel lists of field names and titles, and the loop stops at the
    // shorter one. A title starting with '>' is a card heading: it is held back and emitted, with
    // an empty field name, only when a date field follows it. A card with no date fields therefore
    // leaves no line in the lists.
    FP.MK->OpisyPol.WydajPolaTytuly(copDoFiltra, &pola, &tytuly, true);
    QString karta;
    for (int i = 0; i < pola.size() && i < tytuly.size(); ++i) {
        if (tytuly.at(i).startsWith(QLatin1Char('>'))) {
            karta = tytuly.at(i);
            continue;
        }
        // Fields that the dataset does not know, or whose type is neither Date nor DateTime, are
        // skipped along with their titles.
        const Pole* p = FP.Kadry->ZnajdzPole(pola.at(i));
        if (!p || (p->Typ() != TtypPola::Date && p->Typ() != TtypPola::DateTime))
            continue;
        if (!karta.isEmpty()) {
            FpolaDat.push_back({karta, QString()});
            karta.clear();
        }
        FpolaDat.push_back({tytuly.at(i), pola.at(i)});
    }
    // Both lists get the same entries, including the heading lines, and start with no selection,
    // so WybranePole refuses until the user picks a line.
    for (QComboBox* c : {CboPolaOkres, cboPolaTermin}) {
        for (const TpoleDaty& p : FpolaDat)
            c->addItem(p.tytul);
        c->setCurrentIndex(-1);
    }

    // Each button runs its query through PolaczStrzezone; Zamknij closes the dialog with reject.
    PolaczStrzezone(BtnStaz, &QPushButton::clicked, this, [this] { Staz(); });
    PolaczStrzezone(BtnJakaData, &QPushButton::clicked, this, [this] { JakaData(); });
    PolaczStrzezone(BtnJakiOkres, &QPushButton::clicked, this, [this] { JakiOkres(); });
    PolaczStrzezone(BtnTermin, &QPushButton::clicked, this, [this] { Termin(); });
    PolaczStrzezone(BtnWiek, &QPushButton::clicked, this, [this] { Wiek26(); });
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { reject(); });
    PolaczStrzezone(link, &QLabel::linkActivated, this,
                    [this](const QString&) { PokazPlakatNaKontrolce(this, kPlakat, 420); });
    UstawTematPomocy(this, TematTerminow);
}

// Refuses an empty selection first. It then finds the entry by its title text, so when two entries
// share a title the first one wins. A heading line is refused because its field name is empty, and
// the field must still exist in FP.Kadry. The last two lines are reached only when no entry has
// the shown title.
TKadTerminy::TpoleDaty TKadTerminy::WybranePole(const QComboBox* lista) const
{
    WymagajKomunikatOkna(const_cast<TKadTerminy*>(this), lista->currentIndex() >= 0,
                         QStringLiteral("XNie wybrano pola daty"));
    const QString tytul = lista->currentText();
    for (const TpoleDaty& p : FpolaDat)
        if (p.tytul == tytul) {
            WymagajKomunikatOkna(const_cast<TKadTerminy*>(this), !p.pole.isEmpty(),
                                 QStringLiteral("XZamiast pola daty wybrano tytuł sekcji"));
            WymagajKomunikatOkna(const_cast<TKadTerminy*>(this), FP.Kadry->ZnajdzPole(p.pole) != nullptr,
                                 QStringLiteral("XNie rozpoznano wybranego pola"));
            return p;
        }
    KomunikatOkna(const_cast<TKadTerminy*>(this), QStringLiteral("XNie rozpoznano wybranego pola"));
    Przerwij();
}

// Reads the field from FP.Kadry's current record, so it must be called while the dataset cursor
// stands on R's record, as it does inside Pytanie's loop; R supplies only the name. A zero date
// adds the person to FlisRob and returns 0, which every caller treats as skip.
TDataSeryjna TKadTerminy::DataOsoby(const TpoleDaty& pole, const TrekordKadr& R)
{
    const TDataSeryjna data = FP.Kadry->ZnajdzPole(pole.pole)->Data();
    if (data == 0)
        FlisRob << NazwiskoRaportu(R.Godnosc);
    return data;
}

// One two-column row of the report, name then answer; the left-out list passes an empty answer.
void TKadTerminy::Wiersz(TMojRedit& e, const QString& nazwa, const QString& odpowiedz)
{
    e.ttTabela(150, {600, 1000}, QStringLiteral("00"), QString(),
               TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()), {nazwa, odpowiedz}, false,
               QString(), TMojRedit::OTAnor, QString());
}

// Only the Staz, JakaData and Termin buttons are disabled during the walk. The scope guard
// re-enables them and hides the wait window on every exit from this method. FlisRob is cleared
// here, so each query lists only its own left-out people. The report window is hidden while the
// rows are written and shown by PokazDokumentRaportu.
void TKadTerminy::Pytanie(const QStringList& naglowek, const QString& tytulPominietych,
                          const std::function<void(const TrekordKadr&, TMojRedit&)>& osoba)
{
    TMojRedit& e = DokumentRaportu(FP);
    const std::array<QPushButton*, 3> przyciski{BtnStaz, BtnJakaData, BtnTermin};
    for (QPushButton* b : przyciski)
        b->setEnabled(false);
    auto* czekaj = qobject_cast<TDlgCzekaj*>(FP.FmaCzekaj);
    const auto koniec = qScopeGuard([&] {
        for (QPushButton* b : przyciski)
            b->setEnabled(true);
        if (czekaj)
            czekaj->hide();
    });
    FlisRob.clear();
    e.window()->hide();
    e.CzyscEdytor();
    e.UstawFontek(TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    for (const QString& l : naglowek)
        e.WierszLewo(l);
    if (czekaj)
        czekaj->StartAnimacji(QStringLiteral("Analiza danych kolejnych osób"), false);
    ZbiorDanych* kadry = FP.Kadry;
    // For each record, RkadryStandard fills R from the dataset's current record before the
    // callback runs.
    for (kadry->Pierwszy(); !kadry->Eof(); kadry->Nastepny()) {
        TrekordKadr R;
        FP.MK->RkadryStandard(R);
        if (czekaj)
            czekaj->Informacja(R.Godnosc.nazwisko);
        // Lets the wait window repaint each surname while the loop holds the event thread.
        QApplication::processEvents();
        osoba(R, e);
    }
    if (czekaj)
        czekaj->hide();
    // The left-out section, headed by the query's own title, appears only when the callbacks
    // collected names.
    if (!FlisRob.isEmpty()) {
        e.WierszLewo(QString());
        e.WierszLewo(tytulPominietych);
        for (const QString& n : FlisRob)
            Wiersz(e, n, QString());
    }
    PokazDokumentRaportu(e);
}

// The bounds are read into locals before Pytanie, because the callback captures them by reference
// and runs only during that call. Option index 1 selects total seniority and index 0 seniority in
// this firm. With the defaults, 0 years and 99 years, the row test is decided by StazWiekszyOd and
// StazMniejszyOd alone.
void TKadTerminy::Staz()
{
    const bool calkowity = CboStazRodzaj->currentIndex() == 1;
    const TDataSeryjna data = Data(EdyData1);
    const int lw = EdyLatW->value(), mw = EdyMscW->value(), dw = EdyDniW->value();
    const int lm = EdyLatM->value(), mm = EdyMscM->value(), dm = EdyDniM->value();
    Pytanie({(calkowity ? QStringLiteral("SPIS OSÓB, KTÓRYCH CAŁKOWITY STAŻ PRACY NA DZIEŃ  %1  JEST:")
                        : QStringLiteral("SPIS OSÓB, KTÓRYCH STAŻ PRACY W TEJ FIRMIE NA DZIEŃ  %1  JEST:"))
                 .arg(DatNaStr(data)),
             QStringLiteral("         WIĘKSZY niż:   %1 lat, %2 mies, %3 dni  oraz").arg(lw).arg(mw).arg(dw),
             QStringLiteral("        MNIEJSZY niż:   %1 lat, %2 mies, %3 dni").arg(lm).arg(mm).arg(dm)},
            QStringLiteral("OSOBY NIE UWZGLĘNIONE Z POWODU BŁĘDNYCH PÓL W TABELCE OKRESÓW PRACY"),
            [&](const TrekordKadr& R, TMojRedit& e) {
                const QString nazwa = NazwiskoRaportu(R.Godnosc);
                int l = 0, m = 0, d = 0;
                // A result of 2 puts the person on the left-out list, titled as errors in the
                // work-period table; any other result goes on to the bound test.
                const int wynik = calkowity ? R.StazPracyOgolny(data, l, m, d) : R.StazPracyWfirmie(data, l, m, d);
                if (wynik == 2) {
                    FlisRob << nazwa;
                    return;
                }
                if (TrekordKadr::StazWiekszyOd(l, m, d, lw, mw, dw) && TrekordKadr::StazMniejszyOd(l, m, d, lm, mm, dm))
                    Wiersz(e, nazwa, OkresTekst(l, m, d));
            });
}

// For each person with the field filled, the report shows the field's date and that date with the
// period added by DodajDoDaty, e.g. 1 lat 2 mies 0 dni lands one year and two months later.
void TKadTerminy::JakaData()
{
    const TpoleDaty pole = WybranePole(CboPolaOkres);
    const int l = EdyLat2->value(), m = EdyMsc2->value(), d = EdyDni2->value();
    Pytanie({QStringLiteral("LISTA OSÓB Z DATAMI UTWORZONYMI Z POLA:  \"%1\"").arg(pole.tytul),
             QStringLiteral("PO DODANIU DO TEGO POLA OKRESU:  %1 lat,  %2 mies,  %3  dni").arg(l).arg(m).arg(d)},
            QStringLiteral("OSOBY NIE UWZGLĘNIONE Z POWODU NIE WYPEŁNIENIA TEGO POLA"),
            [&](const TrekordKadr& R, TMojRedit& e) {
                const TDataSeryjna data = DataOsoby(pole, R);
                if (data == 0)
                    return;
                Wiersz(e, NazwiskoRaportu(R.Godnosc),
                       QStringLiteral("pole = %1    okres = %2").arg(DatNaStr(data), DatNaStr(DodajDoDaty(l, m, d, data))));
            });
}

// LiczOkresStazu splits the span from the field's date to the chosen date into years, months and
// days, which are shown next to the field's date.
void TKadTerminy::JakiOkres()
{
    const TpoleDaty pole = WybranePole(CboPolaOkres);
    const TDataSeryjna doDaty = Data(EdyData2);
    Pytanie({QStringLiteral("LISTA OSÓB Z WYLICZONYM OKRESEM OD DATY Z POLA:  \"%1\"  DO DATY  %2")
                 .arg(pole.tytul, DatNaStr(doDaty))},
            QStringLiteral("OSOBY NIE UWZGLĘNIONE Z POWODU NIE WYPEŁNIENIA TEGO POLA"),
            [&](const TrekordKadr& R, TMojRedit& e) {
                const TDataSeryjna data = DataOsoby(pole, R);
                if (data == 0)
                    return;
                int l = 0, m = 0, d = 0;
                LiczOkresStazu(l, m, d, data, doDaty);
                Wiersz(e, NazwiskoRaportu(R.Godnosc),
                       QStringLiteral("pole = %1    okres = %2").arg(DatNaStr(data), OkresTekst(l, m, d)));
            });
}

// For example, with a period of 0 lat 0 mies 10 dni, termin is the field's date plus 10 days.
// Under Tak, a chosen date 12 days after the field's date is 2 days past termin, and
// LiczOkresStazu counts that overdue span. A date equal to termin is listed under Tak as overdue
// by zero, and under Nie it is not listed. Nie lists only dates before termin, together with the
// span still remaining.
void TKadTerminy::Termin()
{
    const TpoleDaty pole = WybranePole(cboPolaTermin);
    const TDataSeryjna doDaty = Data(EdyData3);
    const int l = EdyLat3->value(), m = EdyMsc3->value(), d = EdyDni3->value();
    const bool tak = RadioTak->isChecked();
    Pytanie({QStringLiteral("LISTA OSÓB, KTÓRYM OD  DATY W POLU:  \"%1\"  DO DATY  %2").arg(pole.tytul, DatNaStr(doDaty)),
             (tak ? QStringLiteral("UPŁYNĄŁ OKRES:  %1 lat  %2 mies  %3  dni.  (lub dłuższy)")
                  : QStringLiteral("NIE UPŁYNĄŁ OKRES:  %1 lat  %2 mies  %3  dni."))
                 .arg(l)
                 .arg(m)
                 .arg(d)},
            QStringLiteral("OSOBY NIE UWZGLĘNIONE Z POWODU NIE WYPEŁNIENIA TEGO POLA"),
            [&](const TrekordKadr& R, TMojRedit& e) {
                const TDataSeryjna data = DataOsoby(pole, R);
                if (data == 0)
                    return;
                // Compared by calendar day: the time of day never counts.
                const int termin = static_cast<int>(DodajDoDaty(l, m, d, data));
                const int dzien = static_cast<int>(doDaty);
                int ol = 0, om = 0, od = 0;
                if (tak && dzien == termin) {
                    Wiersz(e, NazwiskoRaportu(R.Godnosc), QStringLiteral("przekroczono o   0 lat   0 mies   0 dni"));
                } else if (tak && dzien > termin) {
                    LiczOkresStazu(ol, om, od, termin, dzien);
                    Wiersz(e, NazwiskoRaportu(R.Godnosc), QStringLiteral("przekroczono o   ") + OkresTekst(ol, om, od));
                } else if (!tak && dzien < termin) {
                    LiczOkresStazu(ol, om, od, dzien, termin);
                    Wiersz(e, NazwiskoRaportu(R.Godnosc), QStringLiteral("pozostało   ") + OkresTekst(ol, om, od));
                }
            });
}

// Does not use Pytanie, so no buttons are disabled and no left-out list is made: a person without
// a birth date is skipped silently. The records are loaded inside a block so that the guard hides
// the wait window before the rows are written. The range is inclusive on both ends, e.g. a 26th
// birthday falling exactly on the From date is listed. Rows follow the order in which
// RekordyKadrNaWynos returns the records.
void TKadTerminy::Wiek26()
{
    const TDataSeryjna od = Data(EdyDataXXod), doDaty = Data(EdyDataDoXX);
    TMojRedit& e = DokumentRaportu(FP);
    e.window()->hide();
    e.CzyscEdytor();
    const QColor tekst = KolorSystemowyTekstu(), tlo = KolorSystemowyOkna();
    const Tfontek f = TMojRedit::ArDef(10, tekst, tlo);
    e.UstawFontek(f);
    e.WierszLewo(QStringLiteral(" "));
    e.WierszLewo(QStringLiteral("           LISTA OSÓB, KTÓRE SKOŃCZYŁY LUB SKOŃCZĄ 26 LAT"));
    e.WierszLewo(QStringLiteral("                       w okresie:   %1  -  %2").arg(DatNaStr(od), DatNaStr(doDaty)));
    // The separator uses the same 700/300 column widths as the rows below it.
    e.ttKreska(100, {700, 300}, 5, tekst, QString());
    std::vector<TrekordKadr> osoby;
    {
        auto* czekaj = qobject_cast<TDlgCzekaj*>(FP.FmaCzekaj);
        const auto koniec = qScopeGuard([czekaj] {
            if (czekaj)
                czekaj->hide();
        });
        if (czekaj)
            czekaj->StartAnimacji(QStringLiteral("Analiza danych kolejnych osób"), false);
        FP.MK->RekordyKadrNaWynos(osoby, srk_Standard);
    }
    for (const TrekordKadr& R : osoby) {
        if (R.Urodzony == 0)
            continue;
        const int urodziny = static_cast<int>(DodajDoDaty(26, 0, 0, R.Urodzony));
        if (urodziny >= static_cast<int>(od) && urodziny <= static_cast<int>(doDaty))
            e.ttTabela(100, {700, 300}, QStringLiteral("00"), QString(), f,
                       {NazwiskoRaportu(R.Godnosc), DatNaStr(urodziny)}, false, QString(), TMojRedit::OTAnor,
                       QString());
    }
    e.WierszLewo(QString());
    PokazDokumentRaportu(e);
}

// The dialog is modal with P.Forma as its parent and is destroyed when exec returns.
void StartTerminy(const TparamKadry& P)
{
    TKadTerminy okno(P.Forma, P);
    okno.exec();
}
