#include "dialogs/Zegary.h"

#include <cmath>
#include <numbers>

namespace {

int Modulo(long n, int m) { return static_cast<int>(((n % m) + m) % m); }

} // namespace

double KatGodzinowej(int godziny, int minuty)
{
    const int h = Modulo(godziny - 1, 12) + 1;
    return (15 - h) * std::numbers::pi / 6 - Modulo(minuty, 60) * std::numbers::pi / 360;
}

double KatMinutowej(int minuty) { return (75 - Modulo(minuty, 60)) * std::numbers::pi / 30; }

QPoint KoniecWskazowki(int c, double kat, int dlugosc)
{
    return {c + static_cast<int>(std::lround(std::cos(kat) * dlugosc)),
            c - static_cast<int>(std::lround(std::sin(kat) * dlugosc))};
}

int GodzinaWskazana(double stopnie)
{
    const int h = Modulo(15 - std::lround(stopnie / 30), 12);
    return h == 0 ? 12 : h;
}

int MinutaWskazana(double stopnie) { return Modulo(75 - std::lround(stopnie / 6), 60); }

int GodzinaPoPrzeciagnieciu(int godzina, int staraMinuta, int nowaMinuta)
{
    if (staraMinuta >= 55 && nowaMinuta <= 5)
        ++godzina;
    else if (staraMinuta <= 5 && nowaMinuta >= 55)
        --godzina;
    return Modulo(godzina - 1, 12) + 1;
}

QString TekstCzasuZegara(int godzina, int minuty, bool poPoludniu)
{
    const int g = poPoludniu && godzina < 12 ? godzina + 12 : godzina;
    return QStringLiteral("%1:%2").arg(g, 2, 10, QLatin1Char('0')).arg(minuty, 2, 10, QLatin1Char('0'));
}
