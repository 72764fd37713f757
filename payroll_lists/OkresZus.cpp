/*
 * Turns the benefit period boxes' "DD.MM" text into four stored digits and back, and checks a
 * period when the editor's OK is pressed. OkresZusPrzyjety rejects a missing or impossible day
 * with a message, and asks before accepting reversed dates or two different months.
 */
#include "payroll_lists/OkresZus.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

bool DzienMiesiac(const QString& cyfry, int rok, int& dzien, int& miesiac)
{
    if (cyfry.size() != 4)
        return false;
    bool ok1 = false, ok2 = false;
    dzien = cyfry.left(2).toInt(&ok1);
    miesiac = cyfry.mid(2).toInt(&ok2);
    // Each half must be a number and the pair a real date in rok: "2902" fails in 2023 and passes
    // in 2024, and "53" fails on its length.
    return ok1 && ok2 && QDate(rok, miesiac, dzien).isValid();
}

} // namespace

void UstawPoleOkresuZus(QLineEdit* e)
{
    e->setMaxLength(5);
    e->setFixedWidth(60);
    e->setPlaceholderText(QStringLiteral("__.__"));
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9_]{0,2}\\.?[0-9_]{0,2}")), e));
    PolaczStrzezone(e, &QLineEdit::editingFinished, e, [e] {
        if (!e->text().isEmpty())
            e->setText(QString(e->text()).replace(QLatin1Char('_'), QLatin1Char('0')));
    });
}

QString CyfryOkresuZus(const QString& tekst)
{
    QString t = tekst.trimmed();
    // For example, "3_.1_" becomes "3010".
    t.replace(QLatin1Char('_'), QLatin1Char('0'));
    t.remove(QLatin1Char('.'));
    return t;
}

QString PoleOkresuZus(const QString& ddmm)
{
    return ddmm.size() == 4 ? ddmm.left(2) + QLatin1Char('.') + ddmm.mid(2) : ddmm;
}

bool PytanieMimoTo(QWidget* okno, const QString& tekst)
{
    return PytanieOkAnulujOkna(okno, tekst + QStringLiteral("||   Czy mimo to zatwierdzić ?"), 2);
}

bool OkresZusPrzyjety(QWidget* okno, const QString& od, const QString& doD, int rok)
{
    if (od.isEmpty() && doD.isEmpty()) {
        KomunikatOkna(okno, QStringLiteral("XBrak definicji okresu   Od:   Do:"));
        return false;
    }
    if (rok <= 0)
        rok = QDate::currentDate().year();
    int d1 = 0, m1 = 0, d2 = 0, m2 = 0;
    if (!DzienMiesiac(od, rok, d1, m1) || !DzienMiesiac(doD, rok, d2, m2)) {
        KomunikatOkna(okno, QStringLiteral("XBłąd lub brak jednej z dat okresu"));
        return false;
    }
    // Compares dates as month * 100 + day: 10.12 to 05.01 gives 105 < 1210 and asks; if that is
    // accepted, the month check then asks again.
    if (m2 * 100 + d2 < m1 * 100 + d1
        && !PytanieMimoTo(okno, QStringLiteral("!Zła kolejność dat okresu  Od: Do:|lub podano okres na przełomie roku.")))
        return false;
    if (m1 != m2
        && !PytanieMimoTo(okno, QStringLiteral("!Podano inne miesiące okresu Od: Do:|(jednak kod ZUS dopuszcza taki zapis)")))
        return false;
    return true;
}
