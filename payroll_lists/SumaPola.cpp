/*
 * Sums one field, pay-component row or benefit row over every record of the payments dataset.
 * Wykonaj runs Licz, which walks the dataset from first to last. For each record it loads the full
 * payment into FR and adds WartoscWiersza for it, then derives the sum and the two averages.
 * Wykonaj then shows them in the modal dialog, where a "Kopiuj" button stores which result it
 * picked in Fexport. DoEdytora appends that result to the editor. The static Fcyfry is read once
 * at the start of Licz and written back from the spin box after the dialog closes.
 */
#include "payroll_lists/SumaPola.h"

#include "database/ModulPlace.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "domain/StarePP.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/MatkaPlansz.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Rounds through Zaokraglij to cyfry decimals, so with cyfry 2 a value of 12.3456 becomes 12.35.
double RSumaPola(double x, int cyfry) { return static_cast<double>(Zaokraglij(cyfry, x)); }

} // namespace

TlzSumaPola::TlzSumaPola(QWidget* wlasciciel, TModulPlace& modul) : QDialog(wlasciciel), M(modul)
{
    setWindowTitle(QStringLiteral("LISTA / ZESTAW - suma pola"));
    UstawTematPomocy(this, 5650);
    FliczRM.Czysc();
    auto* uklad = new QVBoxLayout(this);
    LabFiltr = new QLabel(QStringLiteral(" "), this);
    LabFiltr->setObjectName(QStringLiteral("LabFiltr"));
    LabInfo = new QLabel(this);
    LabInfo->setObjectName(QStringLiteral("LabInfo"));
    uklad->addWidget(LabFiltr);
    uklad->addWidget(LabInfo);
    auto* siatka = new QGridLayout;
    // Builds one result row: a read-only edit and a "Kopiuj" button named "Kopiuj" plus the edit's
    // name. The click stores eksport (1 sum, 2 monthly average, 3 per payment) in Fexport and
    // accepts, which is how Wykonaj learns which value to paste.
    const auto wiersz = [&](int nr, QLineEdit*& e, QPushButton*& b, const QString& nazwa, int eksport) {
        e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setObjectName(nazwa);
        b = new QPushButton(QStringLiteral("Kopiuj"), this);
        b->setObjectName(QStringLiteral("Kopiuj") + nazwa);
        siatka->addWidget(e, nr, 0);
        siatka->addWidget(b, nr, 1);
        connect(b, &QPushButton::clicked, this, [this, eksport] {
            Fexport = eksport;
            accept();
        });
    };
    wiersz(0, EdySuma, BtnKopiujSuma, QStringLiteral("EdySuma"), 1);
    wiersz(1, EdySredniaMsc, BtnKopiujMsc, QStringLiteral("EdySredniaMsc"), 2);
    wiersz(2, EdySredniaWyp, BtnKopiujWyp, QStringLiteral("EdySredniaWyp"), 3);
    uklad->addLayout(siatka);
    auto* cyfry = new QHBoxLayout;
    EdyDigit = new QSpinBox(this);
    EdyDigit->setObjectName(QStringLiteral("EdyDigit"));
    EdyDigit->setRange(0, 6);
    cyfry->addWidget(EdyDigit);
    cyfry->addWidget(new QLabel(QStringLiteral("Liczba cyfr po przecinku dla składników sumowania oraz dla wyników  "
                                               "( zmiana zadziała przy następnym użyciu funkcji )"),
                                this),
                     1);
    uklad->addLayout(cyfry);
    ChkCzysc = new QCheckBox(QStringLiteral("Przed skopiowaniem do edytora wyczyść edytor"), this);
    ChkCzysc->setObjectName(QStringLiteral("ChkCzysc"));
    uklad->addWidget(ChkCzysc);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnZamknij->setObjectName(QStringLiteral("BtnZamknij"));
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    uklad->addWidget(BtnZamknij, 0, Qt::AlignRight);
}

TlzSumaPola::~TlzSumaPola() { FliczRM.Czysc(); }

// A standard field counts 0 when it is outside the payment's calculation format, missing or null.
// Otherwise its value is taken, rounded only for the Zmienne kind. A component row adds the
// rounded SKzloty of every component with that symbol. A benefit row adds the unrounded Dni_Wyp of
// every benefit of that number.
double TlzSumaPola::WartoscWiersza(const TXpole& X, int cyfry) const
{
    if (X.Standard()) {
        const QString nazwa = X.Pole.Nazwa();
        // A field the payment's calculation format does not have counts 0.
        if (!PoleDlaFormatu(&nazwa, FR.NformatWyp))
            return 0;
        const Pole* p = M.Place->ZnajdzPole(nazwa);
        if (!p || p->JestNull())
            return 0;
        if (X.Pole.Rodzaj() == TrodzajPolaZbioru::Zmienne)
            return RSumaPola(p->Liczba(), cyfry);
        return p->Liczba();
    }
    double w = 0;
    if (X.Skladnik()) {
        TskladnikiListy SL;
        int ile = 0;
        FR.SkladnikiTypu(X.SP.SKopis.SKsymbol, SL, ile);
        // The component and benefit lists are read from index 1 to ile.
        for (int i = 1; i <= ile; ++i)
            w += RSumaPola(SL[i].SKzloty, cyfry);
    } else if (X.Swiadcze()) {
        TswiadczeListy AL;
        int ile = 0;
        FR.AbsSwiadczTypu(X.Def.NumerSw, AL, ile);
        for (int i = 1; i <= ile; ++i)
            w += AL[i].Dni_Wyp;
    }
    return w;
}

// Every value is rounded before it is added, and the total and both averages are rounded again.
// For example, with a sum of 1000 over 3 months and 4 payments at 2 decimals, the results are Suma
// 1000, SredniaMsc 333.33 and SredniaWyp 250.
void TlzSumaPola::Licz(const TparamPlace& Param, const TXpole& X)
{
    const int cyfry = Fcyfry;
    ZbiorDanych* ds = M.Place;
    Suma = SredniaMsc = SredniaWyp = 0;
    Miesiecy = Wyplat = 0;
    FliczRM.Czysc();
    double suma = 0;
    auto* czekaj = qobject_cast<TDlgCzekaj*>(Param.FmaCzekaj);
    // Controls are switched off for the walk. The Koniec guard below switches them back on and
    // hides the wait dialog on every exit from Licz, an exception included.
    ds->WylaczKontrolki();
    struct Koniec {
        ZbiorDanych* ds;
        TDlgCzekaj* czekaj;
        ~Koniec()
        {
            ds->WlaczKontrolki();
            if (czekaj)
                czekaj->hide();
        }
    } koniec{ds, czekaj};
    // The current position is bookmarked and restored after the walk, but only if the bookmark
    // still exists.
    const QByteArray znacznik = ds->Zakladka();
    if (czekaj)
        czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), false);
    // The Pusty test keeps an empty dataset from being read, which leaves every result at 0.
    for (ds->Pierwszy(); !ds->Eof() && !ds->Pusty(); ds->Nastepny()) {
        FR = M.RplacyExKomplet();
        suma += WartoscWiersza(X, cyfry);
        ++Wyplat;
        // Only on a set does each payment's list name feed the month counter; a list counts as one
        // month.
        if (Param.TypZest)
            FliczRM.Dopisz(TnazwyList::WydajRM(FR.NazwaListy));
        if (czekaj)
            czekaj->Pokaz();
    }
    if (!znacznik.isEmpty() && ds->ZakladkaIstnieje(znacznik))
        ds->IdzDoZakladki(znacznik);
    Miesiecy = Param.TypZest ? FliczRM.Licznik() : 1;
    Suma = RSumaPola(suma, cyfry);
    // std::max with 1 keeps zero months or zero payments from dividing by zero.
    SredniaMsc = RSumaPola(suma / std::max(Miesiecy, 1), cyfry);
    SredniaWyp = RSumaPola(suma / std::max(Wyplat, 1), cyfry);
}

void TlzSumaPola::Wykonaj(const TparamPlace& Param, const TXpole& X)
{
    // The title is kept for DoEdytora, which uses it as the row label and the editor header.
    Ftytul = X.Tytul;
    setWindowTitle(FormatujTytul(X.Tytul + QStringLiteral(" - suma pola")));
    LabFiltr->setText(M.Place->Filtrowany() ? QStringLiteral("Uwaga - FILTR włączony") : QStringLiteral(" "));
    Licz(Param, X);
    LabInfo->setText(QStringLiteral("Liczba miesięcy = %1    Liczba wypłat = %2  (razem z zerowymi)")
                         .arg(Miesiecy)
                         .arg(Wyplat));
    const QString prefiks = X.Tytul + QStringLiteral(" = ");
    EdySuma->setText(prefiks + FloNaStrG(Suma, 15, true));
    EdySredniaMsc->setText(prefiks + FloNaStrG(SredniaMsc, 15, true));
    EdySredniaWyp->setText(prefiks + FloNaStrG(SredniaWyp, 15, true));
    EdyDigit->setValue(Fcyfry);
    // Reset before exec, so that closing the dialog leaves 0 and goes to Przerwij instead of
    // pasting.
    Fexport = 0;
    const int wynik = exec();
    // The new number of decimals holds from the next sum on.
    Fcyfry = EdyDigit->value();
    if (wynik != QDialog::Accepted || Fexport == 0)
        Przerwij();
    DoEdytora(Param);
}

void TlzSumaPola::DoEdytora(const TparamPlace& Param)
{
    // Nothing is written unless Param's editor is a TMojRedit.
    auto* e = qobject_cast<TMojRedit*>(Param.FmaEdytor);
    if (!e)
        return;
    // Clearing the editor also restarts it with margins, page numbers and a header built from the
    // title.
    if (ChkCzysc->isChecked()) {
        e->CzyscEdytor();
        e->MargDodaMM(15, 10, 15, 10);
        e->FdrkNumeryStr = true;
        e->FdrkTrescNag = Ftytul + QStringLiteral(" - sumy wybranych pól");
        e->StartEdycji();
    }
    e->moveCursor(QTextCursor::End);
    QString wartosc;
    switch (Fexport) {
    case 1: wartosc = FloNaStrG(Suma, 15, true); break;
    case 2: wartosc = FloNaStrG(SredniaMsc, 15, true) + QStringLiteral(" (średnia miesięczna)"); break;
    // Export 3 and any other value paste the average per payment.
    default: wartosc = FloNaStrG(SredniaWyp, 15, true) + QStringLiteral(" (średnia wypłata)"); break;
    }
    // The row goes at the editor's end as three cells: the title, "=" and the chosen value.
    e->ttWiersz(10, {500, 60, 900}, QStringLiteral("000"), 10, {Ftytul, QStringLiteral("="), wartosc}, QString(), false);
}

TXpole PoleDoSumy(T_matkaPlansz& P)
{
    // No field pointed at goes to Przerwij. A standard field must be of the Zmienne kind, and a
    // component or benefit row must not be empty, or WymagajKomunikat stops with its message.
    TXpole X;
    if (!P.WskazPole(X))
        Przerwij();
    if (X.Standard())
        WymagajKomunikat(X.Pole.Rodzaj() == TrodzajPolaZbioru::Zmienne,
                         QStringLiteral("!Wartości z tego pola nie można sumować !"));
    else
        WymagajKomunikat(!X.LinPusta(), QStringLiteral("!Wskazano pusty wiersz tabelki !"));
    return X;
}
