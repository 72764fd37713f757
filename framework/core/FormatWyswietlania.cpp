/*
 * Picks a section of the format by the sign of the value, rounded to the first section's decimals.
 * That section is rendered by FormatujSekcje, which always works on the absolute value. Any sign
 * comes from the section's literal text or from the minus that FormatujLiczbe adds.
 */
#include "framework/core/FormatWyswietlania.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"

#include <QStringList>

#include <cmath>

namespace {

bool ZnakWzorca(QChar z) { return z == u'#' || z == u'0' || z == u',' || z == u'.'; }

// Worked example: "#,###,##0.00" with 1234.5 gives minCalk 1, minUlam 2 and maxUlam 2. The digits
// are "1234.50", grouped into "1.234", so the result is "1.234,50". The pattern "#" with zero
// clears the lone "0" and yields an empty text.
QString FormatujSekcje(double v, const QString& sekcja)
{
    // Literal text before and after the digit pattern stays as written.
    int pocz = 0;
    while (pocz < sekcja.size() && !ZnakWzorca(sekcja[pocz]))
        ++pocz;
    int kon = sekcja.size();
    while (kon > pocz && !ZnakWzorca(sekcja[kon - 1]))
        --kon;
    const QString przed = sekcja.left(pocz);
    const QString po = sekcja.mid(kon);
    const QString wzor = sekcja.mid(pocz, kon - pocz);
    if (wzor.isEmpty())
        return sekcja;
    const int kropka = wzor.indexOf(u'.');
    const QString calk = kropka < 0 ? wzor : wzor.left(kropka);
    const QString ulam = kropka < 0 ? QString() : wzor.mid(kropka + 1);
    const bool grupuj = calk.contains(u',');
    const int minCalk = static_cast<int>(calk.count(u'0'));
    const int minUlam = static_cast<int>(ulam.count(u'0'));
    const int maxUlam = static_cast<int>(ulam.count(u'0') + ulam.count(u'#'));

    const double r = static_cast<double>(Zaokraglij(maxUlam, std::fabs(v)));
    QString cyfry = QString::number(r, 'f', maxUlam);
    QString c = cyfry.section(u'.', 0, 0);
    QString u = maxUlam > 0 ? cyfry.section(u'.', 1, 1) : QString();
    while (u.size() > minUlam && u.endsWith(u'0'))
        u.chop(1);
    if (c == QLatin1String("0") && minCalk == 0)
        c.clear();
    while (c.size() < minCalk)
        c.prepend(u'0');
    if (grupuj)
        for (int i = static_cast<int>(c.size()) - 3; i > 0; i -= 3)
            c.insert(i, ZnakTysiecy());
    QString w = c;
    if (!u.isEmpty())
        w += ZnakDziesietny() + u;
    return przed + w + po;
}

} // namespace

QString FormatujLiczbe(double wartosc, const QString& format)
{
    const QStringList sekcje = format.split(u';');
    if (format.isEmpty())
        return FloNaStr(wartosc, true);
    const int maxUlam = [&] {
        const QString s = sekcje[0];
        const int k = s.indexOf(u'.');
        return k < 0 ? 0 : static_cast<int>(s.mid(k + 1).count(u'0') + s.mid(k + 1).count(u'#'));
    }();
    const double r = static_cast<double>(Zaokraglij(maxUlam, wartosc));
    // Rounding decides zero, so 0.004 with "0.00;-0.00;zero" takes the zero section. That section
    // has no pattern characters and is returned as written.
    if (r == 0 && sekcje.size() > 2)
        return FormatujSekcje(0, sekcje[2]);
    // An empty negative section, as in "0.00;;-", falls back to the positive one with a "-" in
    // front.
    if (r < 0 && sekcje.size() > 1 && !sekcje[1].isEmpty())
        return FormatujSekcje(wartosc, sekcje[1]);
    const QString w = FormatujSekcje(wartosc, sekcje[0]);
    return r < 0 ? u'-' + w : w;
}
