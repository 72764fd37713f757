/*
 * Builds and drives the wait window. The constructor lays out the message, the percent scale, a
 * stepped bar, a busy bar and the Cancel button. AutoStart or StartAnimacji goes through
 * Przygotuj, which resets the state and shows one bar or the other. Between its own steps the
 * operation calls AutoPosuw, Informacja or Pokaz; each one brings back a window hidden for a
 * message and processes pending events, so the window repaints and Cancel clicks get through.
 * Fanulowano is set by Cancel, cleared by each start, and keeps a cancelled window hidden.
 */
#include "dialogs/OknoCzekaj.h"

#include "framework/core/Kolory.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

TDlgCzekaj::TDlgCzekaj(QWidget* wlasciciel)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("DlgCzekaj"));
    setWindowTitle(QStringLiteral("Czekaj na zakończenie operacji"));
    setCursor(Qt::WaitCursor);
    setFixedSize(SkalujWartosc(280), SkalujWartosc(180));
    // With no Qt parent, the window is not deleted along with its owner, so the owner's
    // destruction schedules it.
    if (wlasciciel)
        connect(wlasciciel, &QObject::destroyed, this, &QObject::deleteLater);
    auto* uklad = new QVBoxLayout(this);
    LabKomunik = new QLabel(this);
    LabKomunik->setObjectName(QStringLiteral("LabKomunik"));
    LabKomunik->setAlignment(Qt::AlignCenter);
    LabKomunik->setWordWrap(true);
    LabKomunik->setMinimumHeight(SkalujWartosc(60));
    QFont f = LabKomunik->font();
    f.setBold(true);
    LabKomunik->setFont(f);
    uklad->addWidget(LabKomunik);
    // The scale over the bar: 0, 50 and 100 % at its ends and middle.
    LabProcent = new QWidget(this);
    auto* skala = new QHBoxLayout(LabProcent);
    skala->setContentsMargins(0, 0, 0, 0);
    skala->addWidget(new QLabel(QStringLiteral("0 %"), LabProcent), 1, Qt::AlignLeft);
    skala->addWidget(new QLabel(QStringLiteral("50 %"), LabProcent), 1, Qt::AlignHCenter);
    skala->addWidget(new QLabel(QStringLiteral("100 %"), LabProcent), 1, Qt::AlignRight);
    uklad->addWidget(LabProcent);
    Suwak = new QProgressBar(this);
    Suwak->setObjectName(QStringLiteral("Suwak"));
    Suwak->setTextVisible(false);
    uklad->addWidget(Suwak);
    Animacja = new QProgressBar(this);
    Animacja->setObjectName(QStringLiteral("Animacja"));
    // A range of 0..0 makes Qt draw a moving busy indicator in place of a fill.
    Animacja->setRange(0, 0);
    Animacja->setTextVisible(false);
    Animacja->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: %1; }")
                                .arg(KolorTextInfo2().name()));
    uklad->addWidget(Animacja);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    BtnAnuluj->setCursor(Qt::ArrowCursor);
    uklad->addWidget(BtnAnuluj, 0, Qt::AlignHCenter);
    // The operation polls Fanulowano to stop. Calling hide() goes through setVisible and clears
    // FukrytyDlaKomunikatu, so later steps do not show the window again.
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] {
        Fanulowano = true;
        hide();
        QCoreApplication::processEvents();
    });
    UstawWygladFormy(this);
}

QString TDlgCzekaj::KomunikatDomyslny()
{
    return QStringLiteral("Operacje systemowe  –  Czekaj .....");
}

void TDlgCzekaj::Wysrodkuj()
{
    // Centres over the owner's frame when the owner is visible, otherwise on this window's screen,
    // and leaves the position alone when neither gives an area.
    const QRect obszar = Fwlasciciel && Fwlasciciel->isVisible() ? Fwlasciciel->frameGeometry()
                         : screen()                              ? screen()->availableGeometry()
                                                                 : QRect();
    if (obszar.isValid())
        move(obszar.center() - rect().center());
}

void TDlgCzekaj::Przygotuj(const QString& Komunikat, bool AnulujTak, bool animacja)
{
    Fanulowano = false;
    FautoStan = 0;
    // A blank or whitespace-only message falls back to the default text; FkomCzekaj is kept as the
    // prefix that Informacja adds to.
    FkomCzekaj = Komunikat.trimmed().isEmpty() ? KomunikatDomyslny() : Komunikat;
    LabKomunik->setText(FkomCzekaj);
    Suwak->setRange(0, 100);
    Suwak->setValue(0);
    // Only one bar is visible. TrybAnimacji and AutoPosuw tell the mode by whether Suwak is
    // hidden.
    Suwak->setVisible(!animacja);
    LabProcent->setVisible(!animacja);
    Animacja->setVisible(animacja);
    BtnAnuluj->setVisible(AnulujTak);
    Wysrodkuj();
    // Without a parent (see the constructor), the window manager is still told
    // whose window this is: it stands over its owner, and when it goes the
    // owner takes the keyboard back.
    if (Fwlasciciel && Fwlasciciel->window()->windowHandle()) {
        // create() makes the native window now, so windowHandle() is not null when it is used on
        // the next line.
        create();
        windowHandle()->setTransientParent(Fwlasciciel->window()->windowHandle());
    }
    show();
    raise();
    // Paints the window before the operation's first step blocks the event loop.
    QCoreApplication::processEvents();
}

void TDlgCzekaj::AutoStart(int zakres, const QString& Komunikat, bool AnulujTak)
{
    Przygotuj(Komunikat, AnulujTak, false);
    // A range of 0 would leave nothing to divide by: it counts as one step.
    Suwak->setMaximum(qMax(1, zakres));
}

void TDlgCzekaj::StartAnimacji(const QString& Komunikat, bool AnulujTak)
{
    Przygotuj(Komunikat, AnulujTak, true);
}

void TDlgCzekaj::UkryjOtwarte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* okno = qobject_cast<TDlgCzekaj*>(w); okno && okno->isVisible()) {
            okno->hide();
            // This is set after hide(), because hide() goes through the overridden setVisible,
            // which clears the flag.
            okno->FukrytyDlaKomunikatu = true;
        }
}

void TDlgCzekaj::setVisible(bool widoczny)
{
    // Shown or hidden by the operation itself: no message's hiding to undo.
    FukrytyDlaKomunikatu = false;
    QWidget::setVisible(widoczny);
}

void TDlgCzekaj::PrzywrocPoKomunikacie()
{
    // A window that was not hidden for a message, or that was cancelled, is left as it is.
    if (!FukrytyDlaKomunikatu || Fanulowano)
        return;
    show();
    raise();
}

void TDlgCzekaj::AutoPosuw()
{
    PrzywrocPoKomunikacie();
    // The busy bar has nothing to count, so this only lets events through.
    if (Suwak->isHidden()) {
        QCoreApplication::processEvents();
        return;
    }
    const int maks = Suwak->maximum();
    // Clamped to the maximum, so extra calls beyond the range leave the bar full.
    FautoStan = qMin(FautoStan + 1, maks);
    // Redraws only when the fill would grow by at least 1 % in integer terms. With maks 1000 and
    // value 0, count 9 gives 900/1000 = 0 and no update, while count 10 gives 1 and an update.
    // That keeps redraws to about a hundred per run.
    if ((FautoStan - Suwak->value()) * 100 / maks >= 1) {
        Suwak->setValue(FautoStan);
        QCoreApplication::processEvents();
    }
}

void TDlgCzekaj::Informacja(const QString& Info)
{
    PrzywrocPoKomunikacie();
    // The info goes after a blank line below the start message instead of replacing it.
    LabKomunik->setText(FkomCzekaj + QStringLiteral("\r\n\r\n") + Info);
    QCoreApplication::processEvents();
}

void TDlgCzekaj::Pokaz()
{
    PrzywrocPoKomunikacie();
    QCoreApplication::processEvents();
}

// The shown value can lag AutoStan by less than one percent of the maximum.
int TDlgCzekaj::Pozycja() const { return Suwak->value(); }
int TDlgCzekaj::Maksimum() const { return Suwak->maximum(); }
bool TDlgCzekaj::TrybAnimacji() const { return Suwak->isHidden(); }
QString TDlgCzekaj::TekstKomunikatu() const { return LabKomunik->text(); }
