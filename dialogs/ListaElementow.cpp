#include "dialogs/ListaElementow.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QFont CzcionkaListy(int rodzaj, const QFont& formy)
{
    switch (rodzaj) {
    case 8: return formy;
    case 10: return QFont(QStringLiteral("Arial"), 10);
    case 20: return QFont(QStringLiteral("System"), 10);
    case 30:
    case 31: {
        // The drawing sheet's stand-in for the Windows monospace fonts.
        QFont f(QStringLiteral("Liberation Mono"), rodzaj == 30 ? 10 : 11);
        f.setStyleHint(QFont::Monospace);
        return f;
    }
    default: return QFont(QStringLiteral("Arial"), 9);
    }
}

} // namespace

bool PokazListeElementow(QWidget* wlasciciel, int szerokosc, const QString& linie, int gora, int lewo,
                         int rodzajCzcionki, const QString& komentarz, const QString& naglowek,
                         QString& wybrany, int& indeks)
{
    indeks = -1;
    QStringList lista = linie.split(QLatin1Char('\n'));
    for (QString& l : lista)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lista.isEmpty() && lista.last().isEmpty())
        lista.removeLast();

    QDialog okno(wlasciciel);
    okno.setWindowTitle(naglowek.trimmed().isEmpty() ? TytulAplikacji() : naglowek);
    auto* uklad = new QVBoxLayout(&okno);
    if (!komentarz.isEmpty()) {
        auto* k = new QLabel(ZamienKreskiNaEnter(komentarz), &okno);
        k->setObjectName(QStringLiteral("komentarz"));
        uklad->addWidget(k);
    }
    auto* widok = new QListWidget(&okno);
    widok->setObjectName(QStringLiteral("lista"));
    widok->setFont(CzcionkaListy(rodzajCzcionki, okno.font()));
    widok->addItems(lista);
    const int znaleziony = lista.indexOf(wybrany);
    widok->setCurrentRow(znaleziony >= 0 ? znaleziony : 0);
    uklad->addWidget(widok);
    auto* dol = new QHBoxLayout;
    auto* schowek = new QPushButton(QStringLiteral("Do schowka"), &okno);
    schowek->setObjectName(QStringLiteral("doSchowka"));
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), &okno);
    dol->addWidget(schowek);
    dol->addStretch();
    dol->addWidget(zamknij);
    uklad->addLayout(dol);
    QObject::connect(zamknij, &QPushButton::clicked, &okno, &QDialog::reject);
    QObject::connect(schowek, &QPushButton::clicked, &okno, [&] {
        QApplication::clipboard()->setText(lista.join(QLatin1Char('\n')));
        Komunikat(QStringLiteral("Zawartość listy skopiowano do schowka"));
    });
    QObject::connect(widok, &QListWidget::itemActivated, &okno, [&] { okno.accept(); });
    if (szerokosc > 0)
        okno.resize(SkalujWartosc(szerokosc), okno.sizeHint().height());
    if (gora >= 0 || lewo >= 0)
        okno.move(lewo, gora);

    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("lista ") + okno.windowTitle(), odp)) {
        QTimer::singleShot(0, &okno, [&] {
            bool ok = false;
            const int n = odp.toInt(&ok);
            if (ok && n >= 0 && n < widok->count()) {
                widok->setCurrentRow(n);
                okno.accept();
            } else {
                zamknij->click();
            }
        });
    }
    if (okno.exec() != QDialog::Accepted || widok->currentRow() < 0)
        return false;
    indeks = widok->currentRow();
    wybrany = widok->currentItem()->text();
    return true;
}
