#include "framework/core/PorzadekPL.h"

namespace {

// Accented letters ordered right after their base letter: weight = base*4+k.
struct Akcent {
    char16_t litera;
    char16_t baza;
    int krok;
};
const Akcent kAkcenty[] = {
    {u'ą', u'a', 1}, {u'ć', u'c', 1}, {u'ę', u'e', 1}, {u'ł', u'l', 1}, {u'ń', u'n', 1},
    {u'ó', u'o', 1}, {u'ś', u's', 1}, {u'ź', u'z', 1}, {u'ż', u'z', 2},
};

} // namespace

quint32 WagaZnakuPL(QChar c)
{
    const char16_t z = c.unicode();
    if (z < 0x80) { // ASCII without the Unicode tables
        const char16_t l = (z >= u'A' && z <= u'Z') ? static_cast<char16_t>(z + 32) : z;
        if (l >= u'a' && l <= u'z')
            return static_cast<quint32>(l) * 4u;
        return l < u'a' ? l : 0x10000u + l;
    }
    const QChar m = c.toLower();
    const char16_t u = m.unicode();
    if (u >= u'a' && u <= u'z')
        return static_cast<quint32>(u) * 4u;
    for (const Akcent& a : kAkcenty)
        if (a.litera == u)
            return static_cast<quint32>(a.baza) * 4u + static_cast<quint32>(a.krok);
    // Other letters with marks sort after their base letter, after the Polish ones.
    const QString rozklad = m.decomposition();
    if (!rozklad.isEmpty()) {
        const char16_t b = rozklad.at(0).toLower().unicode();
        if (b >= u'a' && b <= u'z')
            return static_cast<quint32>(b) * 4u + 3u;
    }
    if (u < u'a')
        return u; // digits, blanks and punctuation before letters
    return 0x10000u + u;
}

int PorownajPL(const QString& a, const QString& b, bool bezWielkosci)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        if (a.at(i) == b.at(i))
            continue; // same character, same weight: the common prefix costs nothing
        const quint32 wa = WagaZnakuPL(a.at(i));
        const quint32 wb = WagaZnakuPL(b.at(i));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    if (bezWielkosci)
        return 0;
    for (int i = 0; i < n; ++i) {
        const bool ma = a.at(i).isLower(), mb = b.at(i).isLower();
        if (ma != mb)
            return ma ? -1 : 1;
    }
    return 0;
}

QByteArray KluczRownosciPL(const QString& s, bool bezWielkosci)
{
    // Each character as its weight (below 2^17) and, when case counts, whether it is lower case.
    QByteArray k;
    k.reserve(s.size() * 3);
    for (const QChar c : s) {
        const quint32 w = (WagaZnakuPL(c) << 1) | (!bezWielkosci && c.isLower() ? 1u : 0u);
        k.append(static_cast<char>(w & 0xFF));
        k.append(static_cast<char>((w >> 8) & 0xFF));
        k.append(static_cast<char>((w >> 16) & 0xFF));
    }
    return k;
}

QString UpperPL(const QString& s) { return s.toUpper(); }
QString LowerPL(const QString& s) { return s.toLower(); }
