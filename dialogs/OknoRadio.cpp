/*
 * Shows a one-of-several choice. WybierzRadio builds the dialog on the stack, fills it through
 * UstawPozycje, sizes and centres it, then runs exec. OK goes through Zatwierdz, which refuses to
 * close with nothing checked. Each radio button's id is its position in the list, so Wybrana gives
 * an index into pozycje.
 */
#include "dialogs/OknoRadio.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TformaRadio::TformaRadio(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TformaRadio"));
    setWindowTitle(QStringLiteral("Wybierz"));
    auto* uklad = new QVBoxLayout(this);
    InfoKomentarz = new QLabel(this);
    InfoKomentarz->setWordWrap(true);
    uklad->addWidget(InfoKomentarz);
    Radio = new QGroupBox(QStringLiteral("Tytuł: "), this);
    // The layout belongs to the group box; UstawPozycje reaches it through Radio->layout().
    new QVBoxLayout(Radio);
    Przyciski = new QButtonGroup(this);
    uklad->addWidget(Radio, 1);
    const TprzyciskiOkAnuluj przyciski = DodajPrzyciskiOkAnuluj(uklad, this);
    BtnOK = przyciski.ok;
    BtnAnuluj = przyciski.anuluj;
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TformaRadio::UstawPozycje(const QStringList& pozycje, int index)
{
    // Removes and deletes the previous buttons, so a repeated call replaces the list instead of
    // adding to it.
    for (QAbstractButton* b : Przyciski->buttons()) {
        Przyciski->removeButton(b);
        delete b;
    }
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* b = new QRadioButton(pozycje.at(i), Radio);
        // The id equals the position, so checkedId maps straight back to the list index.
        Przyciski->addButton(b, i);
        Radio->layout()->addWidget(b);
    }
    // With 3 items, index 7 becomes 2, and -5 becomes -1, which leaves nothing checked.
    index = qBound(-1, index, int(pozycje.size()) - 1);
    if (index >= 0)
        Przyciski->button(index)->setChecked(true);
}

int TformaRadio::Wybrana() const { return Przyciski->checkedId(); }

void TformaRadio::Zatwierdz()
{
    if (Wybrana() < 0) {
        KomunikatOkna(this, QStringLiteral("!Nie dokonano wyboru"));
        return;
    }
    accept();
}

bool WybierzRadio(QWidget* wlasciciel, const QString& komentarz, const QString& tytul, const QStringList& pozycje,
                  int& index, int szerokosc, int wysokosc, bool naSrodkuEkranu)
{
    // Returns with index untouched and no dialog shown.
    if (pozycje.isEmpty())
        return false;
    TformaRadio f(wlasciciel);
    UstawWygladFormy(&f);
    f.Radio->setTitle(tytul);
    f.UstawPozycje(pozycje, index);
    f.InfoKomentarz->setText(komentarz);
    f.InfoKomentarz->setVisible(!komentarz.isEmpty());
    f.resize(SkalujWartosc(szerokosc, &f), SkalujWartosc(wysokosc, &f));
    // Uses the primary screen when asked to or when there is no owner, and otherwise the owner's
    // frame.
    const QRect obszar = naSrodkuEkranu || !wlasciciel
                             ? (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect())
                             : wlasciciel->frameGeometry();
    f.move(obszar.center() - QPoint(f.width() / 2, f.height() / 2));
    // Cancel or closing the window leaves index unchanged.
    if (f.exec() != QDialog::Accepted)
        return false;
    index = f.Wybrana();
    return true;
}
