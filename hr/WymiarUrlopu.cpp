/*
 * Updates the leave entitlement of the HR board's persons in one of two ways: recomputing the
 * current entitlement from seniority and working time as of a chosen day, or copying the current
 * entitlement onto the previous year. StartWymiarUrlopu checks the write right and shows the
 * dialog; each Wykonaj button stores its choice in Foperacja and accepts. Wykonaj then walks every
 * row of P.Kadry, lets PrzeliczOsobe or KopiujOsobe decide per person and writes accepted changes
 * through NotujUrlop. The names it sorts into Fwykonano and FnieWykon become the report that
 * Raport sends to the board's editor.
 */
#include "hr/WymiarUrlopu.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordKadr.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/RaportyCzasu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// The help topic opened by both links and set as the dialog's own topic.
constexpr int TematWymiaru = 4430;
const QString kLinkPomocy =
    QStringLiteral("<a href=\"#\">Więcej informacji na temat przeliczania wymiaru urlopu</a>");

// Uses up to six significant digits, so 26.0 shows as "26" and 20.5 as "20.5".
QString LiczbaWymiarUrlopu(double x) { return QString::number(x, 'g', 6); }

} // namespace

TKadUrlopWym::TKadUrlopWym(QWidget* wlasciciel, const TparamKadry& P) : QDialog(wlasciciel), FP(P)
{
    setObjectName(QStringLiteral("TKadUrlopWym"));
    setWindowTitle(QStringLiteral("Aktualizacja wymiaru urlopu"));
    auto* uklad = new QVBoxLayout(this);
    // If today's year is Y, the combo offers Y-1 and Y, with Y-1 preselected.
    const int rok = RokDaty(ProcesProgramu().DzisData);

    auto* przelicz = new QGroupBox(QStringLiteral(" Przelicz aktualny wymiar urlopu"), this);
    auto* up = new QVBoxLayout(przelicz);
    up->addWidget(new QLabel(QStringLiteral("Okresowe przeliczanie wymiar urlopu w funkcji stażu pracy i etatu."),
                             przelicz));
    auto* data = new QHBoxLayout;
    data->addWidget(new QLabel(QStringLiteral("Przelicz staże do dnia"), przelicz));
    EdyKoncOkresu = new QLineEdit(DatNaStr(ProcesProgramu().DzisData), przelicz);
    // Allows only digits in a dd.mm.yyyy shape, with '_' marking empty places.
    EdyKoncOkresu->setInputMask(QStringLiteral("99.99.9999;_"));
    data->addWidget(EdyKoncOkresu);
    data->addStretch();
    up->addLayout(data);
    cbWymiarWiekszy = new QCheckBox(
        QStringLiteral("Wpisuj wymiar wyliczony tylko gdy jest  większy od aktualnego"), przelicz);
    cbWymiarPytaj = new QCheckBox(QStringLiteral("Pytaj przed wykonaniem każdej zmiany"), przelicz);
    cbWymiarWiekszy->setChecked(true);
    cbWymiarPytaj->setChecked(true);
    up->addWidget(cbWymiarWiekszy);
    up->addWidget(cbWymiarPytaj);
    BtnPrzelicz = new QPushButton(QStringLiteral("Wykonaj"), przelicz);
    auto* pomoc1 = new QLabel(kLinkPomocy, przelicz);
    auto* dol1 = new QHBoxLayout;
    dol1->addWidget(pomoc1);
    dol1->addStretch();
    dol1->addWidget(BtnPrzelicz);
    up->addLayout(dol1);
    uklad->addWidget(przelicz);

    auto* kopiuj = new QGroupBox(QStringLiteral(" Kopiuj wymiar aktualny na poprzedni rok "), this);
    auto* uk = new QVBoxLayout(kopiuj);
    uk->addWidget(new QLabel(
        QStringLiteral("Jednokrotne kopiowanie na POCZĄTKU roku aktualnego wymiaru na poprzedni rok."), kopiuj));
    auto* lata = new QHBoxLayout;
    lata->addWidget(new QLabel(QStringLiteral("\"poprzedni\" rok to"), kopiuj));
    ComboRok = new QComboBox(kopiuj);
    ComboRok->addItems({QString::number(rok - 1), QString::number(rok)});
    ComboRok->setCurrentIndex(0);
    lata->addWidget(ComboRok);
    lata->addStretch();
    uk->addLayout(lata);
    // The rule is fixed: shown, not chosen.
    auto* wiekszy = new QCheckBox(
        QStringLiteral("Kopiuj tylko gdy wymiar aktualny jest większy od wymiaru za poprzedni rok"), kopiuj);
    wiekszy->setChecked(true);
    // Checked and disabled, because KopiujOsobe always refuses when the current entitlement is
    // below the previous one.
    wiekszy->setEnabled(false);
    uk->addWidget(wiekszy);
    cbKopiujTestDat = new QCheckBox(QStringLiteral(" Nie kopiuj gdy program odnotował już taką operację."), kopiuj);
    cbKopiujTestDat->setChecked(true);
    uk->addWidget(cbKopiujTestDat);
    BtnKopiuj = new QPushButton(QStringLiteral("Wykonaj"), kopiuj);
    auto* pomoc2 = new QLabel(kLinkPomocy, kopiuj);
    auto* dol2 = new QHBoxLayout;
    dol2->addWidget(pomoc2);
    dol2->addStretch();
    dol2->addWidget(BtnKopiuj);
    uk->addLayout(dol2);
    uklad->addWidget(kopiuj);

    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("Zakres działania:   wszyscy  lub  grupa wybrana filtrem."), this));
    dol->addStretch();
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    dol->addWidget(BtnZamknij);
    uklad->addLayout(dol);

    // The dialog only records the choice and closes; the work runs in Wykonaj after exec returns,
    // while the widgets still exist.
    PolaczStrzezone(BtnPrzelicz, &QPushButton::clicked, this, [this] {
        Foperacja = Przelicz;
        accept();
    });
    PolaczStrzezone(BtnKopiuj, &QPushButton::clicked, this, [this] {
        Foperacja = Kopiuj;
        accept();
    });
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { reject(); });
    for (QLabel* l : {pomoc1, pomoc2})
        PolaczStrzezone(l, &QLabel::linkActivated, this, [](const QString&) { PokazPomoc(TematWymiaru); });
    UstawTematPomocy(this, TematWymiaru);
}

// Returns true only when R holds a new current entitlement that should be written. R is changed by
// WyliczWymiarUrlopu even on a false return, but the caller writes only on true. For example, 20
// recomputed to 26 is asked about; 20 recomputed to 20 lands in neither list; 20 recomputed to 18,
// with the "only larger" box checked, is listed as not done.
bool TKadUrlopWym::PrzeliczOsobe(TrekordKadr& R, const QString& nazwa, bool& niewykon)
{
    const double stary = UrlopBiezacyDni(R);
    const int wynik = R.WyliczWymiarUrlopu(FdoKiedy);
    // Results 1 and 2 list the person as not done, while 3 skips them silently.
    if (wynik == 1 || wynik == 2) {
        niewykon = true;
        return false;
    }
    if (wynik == 3)
        return false;
    const double nowy = UrlopBiezacyDni(R);
    if (nowy == stary)
        return false;
    if (nowy < stary && cbWymiarWiekszy->isChecked()) {
        niewykon = true;
        return false;
    }
    if (cbWymiarPytaj->isChecked()) {
        const int odp = PytanieTakNieAnulujOkna(
            this,
            QStringLiteral("%1||  aktualny wymiar urlopu = %2|obliczony wymiar urlopu = %3||      Czy wpisać w pole ?")
                .arg(nazwa, LiczbaWymiarUrlopu(stary), LiczbaWymiarUrlopu(nowy)),
            1);
        // Answer 2 skips this person only; answer 3 stops the whole run through Fbreak.
        if (odp == 2)
            return false;
        if (odp == 3) {
            Fbreak = true;
            KomunikatOkna(this, QStringLiteral("Przerwano proces przeliczania"));
            return false;
        }
    }
    return true;
}

// Returns true when R should be written. Wykonano is set only if the value really changes, so 26
// copied over 26 is still written (stamping the year) but appears in neither list.
bool TKadUrlopWym::KopiujOsobe(TrekordKadr& R, bool& wykonano, bool& niewykon)
{
    const double poprzedni = UrlopZaleglyDni(R);
    const double biezacy = UrlopBiezacyDni(R);
    if (biezacy < poprzedni) {
        niewykon = true;
        return false;
    }
    // The stamp check skips persons already copied for this or a later year, and reports them as
    // not done only if their values differ.
    if (cbKopiujTestDat->isChecked() && R.UrlPoprzRok != 0 && RokDaty(R.UrlPoprzRok) >= FpoprzRok) {
        niewykon = poprzedni != biezacy;
        return false;
    }
    R.PrivUrlPoprz = biezacy;
    // Stamps January 1 of the chosen year as the marker for later runs.
    R.UrlPoprzRok = KodujDate(FpoprzRok, 1, 1);
    wykonano = poprzedni != biezacy;
    return true;
}

// Both lists are cleared and the date and year are read here, so each run stands alone.
void TKadUrlopWym::Wykonaj(int operacja)
{
    Foperacja = operacja;
    Fwykonano.clear();
    FnieWykon.clear();
    // The day typed in the mask is read with today's date as the second argument.
    FdoKiedy = StrNaDat(EdyKoncOkresu->text(), ProcesProgramu().DzisData);
    FpoprzRok = ComboRok->currentText().toInt();
    Fbreak = false;
    ZbiorDanych* kadry = FP.Kadry;
    auto* czekaj = qobject_cast<TDlgCzekaj*>(FP.FmaCzekaj);
    {
        // On any exit from this block, including break or an exception, this cancels a pending
        // edit, closes the data set and hides the wait window before the report is built.
        const auto koniec = qScopeGuard([&] {
            if (kadry->JestEdycja())
                kadry->Anuluj();
            kadry->Zamknij();
            if (czekaj)
                czekaj->hide();
        });
        if (czekaj)
            czekaj->StartAnimacji(QStringLiteral("Aktualizacja wymiaru urlopu"), false);
        for (kadry->Pierwszy(); !kadry->Eof(); kadry->Nastepny()) {
            TrekordKadr R;
            // Fills R from the data set's current row.
            FP.MK->RkadryStandard(R);
            const QString nazwa = R.Godnosc.ExRozw(false, QStringLiteral(" "));
            bool wykonano = false, niewykon = false, zmiana = false;
            if (Foperacja == Przelicz) {
                zmiana = PrzeliczOsobe(R, nazwa, niewykon);
                wykonano = zmiana;
            } else {
                zmiana = KopiujOsobe(R, wykonano, niewykon);
            }
            // A refused write leaves the row as it was and the person not done.
            if (zmiana && !FP.MK->NotujUrlop(R, true)) {
                if (kadry->JestEdycja())
                    kadry->Anuluj();
                // This moves the person from the done list to the not-done list.
                wykonano = false;
                niewykon = true;
            }
            if (wykonano)
                Fwykonano << nazwa;
            if (niewykon)
                FnieWykon << nazwa;
            if (czekaj)
                czekaj->Informacja(nazwa);
            // Keeps the window responsive, so the wait window can repaint and the question dialogs
            // can work during a long run.
            QApplication::processEvents();
            // The break comes after the person was listed, so the report still shows the person
            // whose question was cancelled.
            if (Fbreak)
                break;
        }
    }
    Raport();
}

void TKadUrlopWym::Raport()
{
    // The editor is cleared first, so only this run's results appear.
    TMojRedit& e = DokumentRaportu(FP);
    e.CzyscEdytor();
    const QString rownosc(40, QLatin1Char('=')), kreska(80, QLatin1Char('-'));
    // An empty list prints "(brak osób)", so neither section is left blank.
    const auto lista = [&e](const QStringList& nazwy) {
        if (nazwy.isEmpty())
            e.WierszLewo(QStringLiteral("(brak osób)"));
        for (const QString& n : nazwy)
            e.WierszLewo(n);
    };
    e.WierszLewo(Foperacja == Przelicz ? QStringLiteral("******  PRZELICZANIE WYMIARU URLOPÓW ******")
                                       : QStringLiteral("******  KOPIOWANIE WYMIARU NA POPRZEDNI ROK ******"));
    e.WierszLewo(QString());
    e.WierszLewo(QString());
    e.WierszLewo(rownosc);
    e.WierszLewo(QStringLiteral("LISTA OSÓB, KTÓRYM WYKONANO OPERACJĘ"));
    e.WierszLewo(kreska);
    lista(Fwykonano);
    e.WierszLewo(QString());
    e.WierszLewo(QString());
    e.WierszLewo(rownosc);
    e.WierszLewo(QStringLiteral("LISTA OSÓB, KTÓRYM NIE WYKONANO OPERACJI"));
    e.WierszLewo(QStringLiteral(" Z POWODU USTAWIEŃ LUB BŁĘDÓW W DANYCH  "));
    e.WierszLewo(kreska);
    lista(FnieWykon);
    PokazDokumentRaportu(e);
}

void StartWymiarUrlopu(const TparamKadry& P)
{
    // The spare module is read-only for a user without the right: nothing to update.
    if (!P.WymaganaFirma("Kadry").Uzytkownik().PrawoZapisuKadr(true) || P.Kadry->TylkoDoOdczytu)
        return;
    // The dialog's parent is the board's form. Closing with Zamknij rejects the dialog, so nothing
    // runs and no report is made.
    TKadUrlopWym okno(P.Forma, P);
    if (okno.exec() == QDialog::Accepted)
        okno.Wykonaj(okno.Foperacja);
}
