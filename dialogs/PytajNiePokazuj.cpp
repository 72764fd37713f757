/*
 * Shows a message, or an OK/Anuluj question, with a "Nie pokazuj więcej" checkbox, and skips the
 * whole dialog once that flag is set. A leading marker character of the text picks the icon and is
 * cut off. The text goes into a marker-aware label sized from the caller's width and height. When
 * a queued test answer is waiting, it ticks the box and clicks a button once the dialog's loop
 * runs. Both public entry points go through one shared builder.
 */
#include "dialogs/PytajNiePokazuj.h"

#include "dialogs/PytajZtabela.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// The marker is removed only when it is one of '!', 'X', '?' or 'Y'; any other first character
// leaves the text whole. A '?' in an info box still gives Info. For example, "!Brak" gives Uwaga
// and the text "Brak".
TikonaPola WytnijRodzajTekstu(QString& tekst, bool pytanie)
{
    TikonaPola ikona = pytanie ? TikonaPola::Pytanie : TikonaPola::Info;
    if (tekst.isEmpty())
        return ikona;
    switch (tekst.at(0).unicode()) {
    case '!': ikona = TikonaPola::Uwaga; break;
    case 'X': ikona = TikonaPola::Blad; break;
    case '?': ikona = pytanie ? TikonaPola::Pytanie : TikonaPola::Info; break;
    case 'Y': ikona = TikonaPola::Brak; break;
    default: return ikona;
    }
    tekst.remove(0, 1);
    return ikona;
}

namespace {

bool PokazNiePokazuj(bool pytanie, bool& niePokazuj, const QString& naglowek, const QString& tekst,
                     int rodzajCzcionki, int wysokosc, int szerokosc, QWidget* wlasciciel, int domyslny)
{
    // A suppressed question returns false, as if it had been cancelled, and nothing is shown.
    if (niePokazuj)
        return false;
    QString t = tekst;
    // Line feeds are dropped and each \r becomes '|' before the marker is read, so a "\r\n" pair
    // ends up as a single '|'.
    t.remove(QLatin1Char('\n'));
    t.replace(QLatin1Char('\r'), QLatin1Char('|'));
    const TikonaPola ikona = WytnijRodzajTekstu(t, pytanie);

    QDialog okno(wlasciciel);
    okno.setWindowTitle(naglowek.trimmed().isEmpty() ? TytulAplikacji() : naglowek);
    auto* uklad = new QVBoxLayout(&okno);
    auto* gora = new QHBoxLayout;
    if (ikona != TikonaPola::Brak) {
        QStyle::StandardPixmap sp = QStyle::SP_MessageBoxInformation;
        if (ikona == TikonaPola::Uwaga) sp = QStyle::SP_MessageBoxWarning;
        if (ikona == TikonaPola::Blad) sp = QStyle::SP_MessageBoxCritical;
        if (ikona == TikonaPola::Pytanie) sp = QStyle::SP_MessageBoxQuestion;
        auto* obraz = new QLabel(&okno);
        obraz->setObjectName(QStringLiteral("ikona"));
        obraz->setPixmap(okno.style()->standardIcon(sp).pixmap(32, 32));
        obraz->setAlignment(Qt::AlignTop);
        gora->addWidget(obraz);
    }
    auto* etykieta = new TpoleZnacznikow(t, &okno);
    etykieta->setObjectName(QStringLiteral("tekst"));
    // Size 9 gives 12 px Arial, 10 gives 13 px, and anything above 10 gives 11 px; 8 or less keeps
    // the label's own font.
    if (rodzajCzcionki > 8) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(SkalujWartosc(rodzajCzcionki == 9 ? 12 : rodzajCzcionki == 10 ? 13 : 11));
        etykieta->setFont(f);
    }
    gora->addWidget(etykieta, 1);
    uklad->addLayout(gora);
    auto* pole = new QCheckBox(QStringLiteral("Nie pokazuj więcej tego komunikatu"), &okno);
    pole->setObjectName(QStringLiteral("niePokazuj"));
    uklad->addWidget(pole);
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* anuluj = nullptr;
    if (pytanie)
        anuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    (anuluj && domyslny == 2 ? anuluj : ok)->setDefault(true);
    // The text area: the text's height + 16, at least 80; the box grows by at most 200.
    const int szer = SkalujWartosc(qMax(200, szerokosc));
    // Unscaled example: with wysokosc 100 and a text 400 high, tekstu = max(80, 416) = 416, and
    // the minimum height is capped at max(80, 100) + 200 = 300.
    const int tekstu = qMax(SkalujWartosc(80), etykieta->WysokoscTekstu(szer - SkalujWartosc(50)) + 16);
    etykieta->setMinimumSize(szer - SkalujWartosc(50), qMin(tekstu, SkalujWartosc(qMax(80, wysokosc)) + SkalujWartosc(200)));

    QString odp;
    // The answer's key uses the first 40 characters left after the marker is cut. singleShot(0)
    // fires only once exec() has started its loop, so the clicks reach a shown dialog. The
    // lambda's references stay valid because exec() blocks until the dialog closes.
    if (NastepnaOdpowiedz(QStringLiteral("niePokazuj ") + t.left(40), odp)) {
        QTimer::singleShot(0, &okno, [&] {
            if (odp.contains(QLatin1String("nie_pokazuj")))
                pole->setChecked(true);
            (KodOdpowiedzi(odp) == mrAnuluj && anuluj ? anuluj : ok)->click();
        });
    }
    const bool wynik = okno.exec() == QDialog::Accepted;
    // The checkbox's state is stored whether the user accepted or cancelled.
    niePokazuj = pole->isChecked();
    return wynik;
}

} // namespace

void InfoNiePokazuj(bool& niePokazuj, const QString& naglowek, const QString& tekst, int rodzajCzcionki,
                    int wysokosc, int szerokosc, QWidget* wlasciciel)
{
    // An info box has no Anuluj button, so OK is always the default.
    PokazNiePokazuj(false, niePokazuj, naglowek, tekst, rodzajCzcionki, wysokosc, szerokosc, wlasciciel, 1);
}

bool PytajNiePokazuj(bool& niePokazuj, const QString& naglowek, const QString& tekst, int rodzajCzcionki,
                     int wysokosc, int szerokosc, QWidget* wlasciciel, int domyslny)
{
    return PokazNiePokazuj(true, niePokazuj, naglowek, tekst, rodzajCzcionki, wysokosc, szerokosc, wlasciciel,
                           domyslny);
}
