/*
 * Interest calculator dialog that runs in two ways: as one modeless tool window
 * (PokazKalkulatorOdsetek), held in GOdsetki and deleted when closed, and as a modal form
 * (ObliczOdsetki) that is seeded with an amount and returns the amount, interest and total on OK.
 * Wylicz passes the amount, the dates and the checked rate kind to WyliczOdsetki. When the result
 * carries an error, Wylicz shows it and returns false; otherwise it fills the read-only result
 * fields. The tool window stores its position in GMiejsce when it closes. The modal form stores
 * its confirmed due and payment dates in GTermin and GZaplata, and the next modal run starts from
 * them.
 */
#include "dialogs/Odsetki.h"

#include "framework/core/DataSeryjna.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int TematPomocyOdsetek = 1040;
// QPointer goes null once the closed tool window is deleted, so KalkulatorOdsetek then returns
// nullptr and PokazKalkulatorOdsetek builds a new window.
QPointer<TDlgOdsetki> GOdsetki;
// A negative coordinate on either axis means no stored place, so a new tool window is centred.
QPoint GMiejsce(-1, -1);
TDataSeryjna GTermin = 0, GZaplata = 0; // confirmed in the modal form, for the run

QPoint SrodekEkranu(const QWidget* w)
{
    QScreen* e = QGuiApplication::primaryScreen();
    // Returns the top-left point that centres w in the primary screen's available area, or the
    // origin when there is no screen.
    return e ? e->availableGeometry().center() - w->rect().center() : QPoint();
}

} // namespace

TDlgOdsetki::TDlgOdsetki(QWidget* wlasciciel, const TodsetkiPlac& stopy, bool modalna)
    : QDialog(wlasciciel), Fstopy(stopy), Fmodalna(modalna)
{
    setObjectName(QStringLiteral("DlgOdsetki"));
    setWindowTitle(QStringLiteral(" Kalkulator odsetek"));
    setWindowIcon(IkonaFormy(nrIkonyOdsetki));
    // The modal form cannot be minimised; the tool can.
    Qt::WindowFlags flagi = (windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint;
    flagi = modalna ? flagi & ~Qt::WindowMinimizeButtonHint : flagi | Qt::WindowMinimizeButtonHint;
    setWindowFlags(flagi);
    auto* s = new QGridLayout(this);
    Kwota = new TokienkoZloty(this);
    Termin = new TokienkoData(this);
    Zaplata = new TokienkoData(this);
    const auto wiersz = [&](int r, const QString& etykieta, QWidget* pole, QWidget* przycisk) {
        s->addWidget(new QLabel(etykieta, this), r, 0);
        s->addWidget(pole, r, 1);
        if (przycisk)
            s->addWidget(przycisk, r, 2);
    };
    const auto przyciskDaty = [this](TokienkoData* pole) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setFixedWidth(24);
        b->setToolTip(QStringLiteral(" Wybierz datę "));
        connect(b, &QPushButton::clicked, this, [this, pole] { WybierzDate(pole); });
        return b;
    };
    wiersz(0, QStringLiteral("Kwota zobowiązania"), Kwota, nullptr);
    wiersz(1, QStringLiteral("Termin zapłaty"), Termin, przyciskDaty(Termin));
    wiersz(2, QStringLiteral("Data zapłaty"), Zaplata, przyciskDaty(Zaplata));
    Podatkowe = new QRadioButton(QStringLiteral("Podatkowe"), this);
    Ustawowe = new QRadioButton(QStringLiteral("Ustawowe"), this);
    Podatkowe->setChecked(true);
    auto* rodzaj = new QHBoxLayout;
    rodzaj->addWidget(Podatkowe);
    rodzaj->addWidget(Ustawowe);
    s->addLayout(rodzaj, 3, 0, 1, 3);
    PrzyciskWylicz = new QPushButton(QStringLiteral("Wylicz"), this);
    s->addWidget(PrzyciskWylicz, 4, 0, 1, 3);
    const auto wynik = [this]() {
        auto* p = new QLineEdit(this);
        p->setReadOnly(true);
        p->setAlignment(Qt::AlignRight);
        return p;
    };
    Odsetki = wynik();
    Suma = wynik();
    DoSchowkaOdsetki = new QPushButton(QStringLiteral("S"), this);
    DoSchowkaOdsetki->setToolTip(QStringLiteral(" Wpisz wartość odsetek do schowka "));
    DoSchowkaSuma = new QPushButton(QStringLiteral("S"), this);
    DoSchowkaSuma->setToolTip(QStringLiteral(" Wpisz wartość sumy do schowka "));
    for (QPushButton* b : {DoSchowkaOdsetki, DoSchowkaSuma})
        b->setFixedWidth(24);
    wiersz(5, QStringLiteral("Same odsetki"), Odsetki, DoSchowkaOdsetki);
    wiersz(6, QStringLiteral("Kwota + odsetki"), Suma, DoSchowkaSuma);
    OK = new QPushButton(QStringLiteral("OK"), this);
    Zamknij = new QPushButton(modalna ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"), this);
    auto* dol = new QHBoxLayout;
    dol->addWidget(OK);
    dol->addWidget(Zamknij);
    s->addLayout(dol, 7, 0, 1, 3);
    // OK works only in the modal form, and the clipboard buttons appear only in the tool window,
    // which has no caller to hand results to.
    OK->setEnabled(modalna);
    DoSchowkaOdsetki->setVisible(!modalna);
    DoSchowkaSuma->setVisible(!modalna);
    // Enter in the fields computes; only the modal form's OK closes with it.
    PrzyciskWylicz->setDefault(true);
    // 230 × 230 at 96 pixels per inch, more when the fonts need it; single border.
    const QSize rozmiar = sizeHint().expandedTo(QSize(SkalujWartosc(230, this), SkalujWartosc(230, this)));
    setFixedSize(rozmiar);

    connect(PrzyciskWylicz, &QPushButton::clicked, this, [this] { Wylicz(); });
    connect(DoSchowkaOdsetki, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ZloNaStr(Wynik.Odsetki, 0, true, true)); });
    connect(DoSchowkaSuma, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ZloNaStr(Wynik.Razem, 0, true, true)); });
    connect(OK, &QPushButton::clicked, this, [this] {
        if (Wylicz())
            accept();
    });
    // Cancel in the modal form rejects, so exec in ObliczOdsetki sees no acceptance. The tool
    // window closes instead, and closeEvent then stores its place and deletes it.
    connect(Zamknij, &QPushButton::clicked, this, [this] { Fmodalna ? reject() : void(close()); });
}

bool TDlgOdsetki::Wylicz()
{
    Odsetki->clear();
    Suma->clear();
    // The same radio button picks the rate table and sets the last argument, so the table and that
    // flag always agree.
    Wynik = WyliczOdsetki(Podatkowe->isChecked() ? Fstopy.Podatkowe : Fstopy.Ustawowe, Kwota->XWartosc(),
                          Termin->XWartosc(), Zaplata->XWartosc(), Podatkowe->isChecked());
    if (!Wynik.Blad.isEmpty()) {
        KomunikatOkna(this, Wynik.Blad);
        return false;
    }
    Odsetki->setText(ZloNaStr(Wynik.Odsetki, 0, true, true));
    Suma->setText(ZloNaStr(Wynik.Razem, 0, true, true));
    return true;
}

void TDlgOdsetki::WybierzDate(TokienkoData* pole)
{
    if (!WybierzDateTekst)
        return;
    // A stored value of 0 or less gives the picker empty text. Confirmed text is read back as
    // dd.MM.yyyy.
    QString tekst = pole->XWartosc() > 0 ? QDateZDaty(pole->XWartosc()).toString(QStringLiteral("dd.MM.yyyy")) : QString();
    if (WybierzDateTekst(this, pole, tekst))
        pole->setXWartosc(DataZQDate(QDate::fromString(tekst, QStringLiteral("dd.MM.yyyy"))));
}

void TDlgOdsetki::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        PokazPomoc(TematPomocyOdsetek);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgOdsetki::changeEvent(QEvent* e)
{
    // When the window comes back from minimised, it is raised above other windows.
    if (e->type() == QEvent::WindowStateChange && !isMinimized()
        && (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized))
        raise();
    QDialog::changeEvent(e);
}

void TDlgOdsetki::closeEvent(QCloseEvent* e)
{
    // Only the tool window stores its place and deletes itself. The modal form lives on the stack
    // in ObliczOdsetki and must outlive exec.
    if (!Fmodalna) {
        GMiejsce = pos();
        deleteLater();
    }
    QDialog::closeEvent(e);
}

TDlgOdsetki* KalkulatorOdsetek() { return GOdsetki; }

void PokazKalkulatorOdsetek(const TodsetkiPlac& stopy, int lewa, int gora)
{
    // A value of -1 clears the stored coordinate so the window centres; a value below -1 keeps the
    // stored one. For example, lewa -2 and gora 50 keep the old x and set y to 50.
    if (lewa >= -1)
        GMiejsce.setX(lewa);
    if (gora >= -1)
        GMiejsce.setY(gora);
    if (!GOdsetki) {
        GOdsetki = new TDlgOdsetki(nullptr, stopy, false);
        // The position is applied only when the window is created; a window that already exists
        // stays where it is.
        GOdsetki->move(GMiejsce.x() < 0 || GMiejsce.y() < 0 ? SrodekEkranu(GOdsetki) : GMiejsce);
    }
    GOdsetki->setWindowState(GOdsetki->windowState() & ~Qt::WindowMinimized);
    GOdsetki->show();
    GOdsetki->raise();
    GOdsetki->activateWindow();
}

bool ObliczOdsetki(QWidget* wlasciciel, const TodsetkiPlac& stopy, QWidget* okienkoKwoty, double& kwota, double& razem,
                   double& odsetki)
{
    TDlgOdsetki okno(wlasciciel, stopy, true);
    // The form opens under the amount control when one is given, and centred otherwise.
    okno.move(okienkoKwoty ? PunktPodKontrolka(okienkoKwoty, okno.width(), okno.height()) : SrodekEkranu(&okno));
    okno.Kwota->setXWartosc(kwota);
    okno.Termin->setXWartosc(GTermin);
    okno.Zaplata->setXWartosc(GZaplata);
    // On cancel, kwota, razem, odsetki and the stored dates are left unchanged.
    if (okno.exec() != QDialog::Accepted)
        return false;
    kwota = okno.Kwota->XWartosc();
    odsetki = okno.Wynik.Odsetki;
    razem = okno.Wynik.Razem;
    GTermin = okno.Termin->XWartosc();
    GZaplata = okno.Zaplata->XWartosc();
    return true;
}
