/*
 * Asks for a user name and a password in a modal dialog and returns them only when the user
 * confirms. Either field can force upper case as it is typed. A visible user field switches to
 * hidden echo, and is cleared, when its text starts with "@". OK closes the dialog only when both
 * fields are filled. A queued test answer "user/password" fills both fields and presses OK.
 */
#include "dialogs/UzytkownikHaslo.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Upper case as typed; the "@" rule of an unmasked user field.
class TpoleLogowania : public QLineEdit {
public:
    // textEdited fires only for user edits, not for setText, so the upper-case rewrite does not
    // fire again. The cursor position is kept across the rewrite.
    TpoleLogowania(bool duze, QWidget* w) : QLineEdit(w), Fduze(duze)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (Fduze && t != t.toUpper()) {
                const int k = cursorPosition();
                setText(t.toUpper());
                setCursorPosition(k);
            }
        });
    }
    bool Fduze;
};

} // namespace

bool PodajUzytkownikaHaslo(QWidget* wlasciciel, QString& uzytkownik, QString& haslo, QChar maska,
                           bool pokazUzytkownika, bool uzytkownikDuze, bool hasloDuze)
{
    Q_UNUSED(maska); // the platform's password echo stands for the mask character
    QCoreApplication::processEvents();
    // Both outputs are emptied first, so a cancelled dialog returns them empty.
    uzytkownik.clear();
    haslo.clear();
    QDialog okno(wlasciciel);
    okno.setWindowTitle(TytulAplikacji());
    auto* uklad = new QFormLayout(&okno);
    auto* eUser = new TpoleLogowania(uzytkownikDuze, &okno);
    eUser->setObjectName(QStringLiteral("uzytkownik"));
    if (!pokazUzytkownika)
        eUser->setEchoMode(QLineEdit::Password);
    auto* eHaslo = new TpoleLogowania(hasloDuze, &okno);
    eHaslo->setObjectName(QStringLiteral("haslo"));
    eHaslo->setEchoMode(QLineEdit::Password);
    eHaslo->setMaxLength(32767);
    eUser->setMaxLength(32767);
    // Only a visible field reacts. Once it is hidden it stays hidden, and the "@" typed first is
    // dropped along with the rest of the text.
    QObject::connect(eUser, &QLineEdit::textEdited, eUser, [eUser](const QString& t) {
        if (eUser->echoMode() == QLineEdit::Normal && t.startsWith(QLatin1Char('@'))) {
            eUser->setEchoMode(QLineEdit::Password);
            eUser->clear();
        }
    });
    uklad->addRow(QStringLiteral("Użytkownik:"), eUser);
    uklad->addRow(QStringLiteral("Hasło:"), eHaslo);
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    uklad->addRow(przyciski);
    // Enter in the user field moves focus to the password field; Enter there presses the default
    // OK.
    QObject::connect(eUser, &QLineEdit::returnPressed, eHaslo, [eHaslo] { eHaslo->setFocus(); });
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    // OK with an empty field keeps the dialog open and moves focus to that field.
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, [&] {
        if (eUser->text().isEmpty())
            eUser->setFocus();
        else if (eHaslo->text().isEmpty())
            eHaslo->setFocus();
        else
            okno.accept();
    });
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("logowanie"), odp)) {
        QTimer::singleShot(0, &okno, [&] {
            if (KodOdpowiedzi(odp) == mrAnuluj) {
                okno.reject();
                return;
            }
            // The answer is split at its first "/": "ADAM/x1" gives user "ADAM" and password "x1".
            // Without "/", left(-1) gives the whole answer as the user and an empty password. OK
            // then leaves the dialog open, so it is rejected. setText does not raise textEdited,
            // so neither the upper-case rule nor the "@" rule applies to these texts.
            const int k = odp.indexOf(QLatin1Char('/'));
            eUser->setText(odp.left(k));
            eHaslo->setText(k < 0 ? QString() : odp.mid(k + 1));
            ok->click();
            if (okno.isVisible())
                okno.reject();
        });
    }
    const bool wynik = okno.exec() == QDialog::Accepted;
    if (wynik) {
        uzytkownik = eUser->text();
        haslo = eHaslo->text();
    }
    QCoreApplication::processEvents();
    return wynik;
}
