/*
 * Builds the display, official and sort texts of a person's name, and tidies or parses the name
 * parts of Tgodnosc. Rozwin and Urzedowo and their Ex forms all go through Zbuduj and differ only
 * in whether the letter is added and which name accessors feed it. Formatuj passes the expanded
 * name to FormatujTekst, a small printf-like formatter with a single string argument. Sorting goes
 * through KluczOsoby, a fixed-width key, compared by PorownajKluczeOsob.
 */
#include "domain/Godnosc.h"

#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"

namespace {

// Joins surname, separator and first name, then the separator and letter only when zCecha is set
// and the letter is not empty; duze uppercases the whole result. Example: "Nowak", "Jan", "b", " "
// gives "Nowak Jan b", while the official form gives "Nowak Jan".
QString Zbuduj(const QString& nazw, const QString& imie, const QString& cecha, bool zCecha, bool duze,
               const QString& separ)
{
    QString w = nazw + separ + imie;
    if (zCecha && !cecha.isEmpty())
        w += separ + cecha;
    return duze ? UpperPL(w) : w;
}

} // namespace

// Resets every field, so IDosoby becomes 0 and Istnieje turns false.
void Tgodnosc::Wyczysc()
{
    *this = Tgodnosc{};
}

QString Tgodnosc::Rozwin(bool duze, const QString& separ) const
{
    return Zbuduj(nazwisko, imie, cecha, true, duze, separ);
}

QString Tgodnosc::ExRozw(bool duze, const QString& separ) const
{
    // The letter is read directly; only the surname and first name go through the Ex accessors.
    return Zbuduj(ExNazwis(), ExImio(), cecha, true, duze, separ);
}

QString Tgodnosc::Urzedowo(bool duze, const QString& separ) const
{
    return Zbuduj(nazwisko, imie, cecha, false, duze, separ);
}

QString Tgodnosc::ExUrzedo(bool duze, const QString& separ) const
{
    return Zbuduj(ExNazwis(), ExImio(), cecha, false, duze, separ);
}

QString Tgodnosc::Formatuj(const QString& format, bool duze, const QString& separ) const
{
    // Width and precision in the format apply to the whole joined name, separators included.
    return FormatujTekst(format, Rozwin(duze, separ));
}

QString Tgodnosc::ExFormat(const QString& format, bool duze, const QString& separ) const
{
    return FormatujTekst(format, ExRozw(duze, separ));
}

void Tgodnosc::Normalizuj()
{
    // Cuts the parts to the same widths KluczOsoby pads to. For the letter, the first character is
    // kept and then trimmed, so a blank letter becomes empty.
    nazwisko = nazwisko.left(DlugoscNazwiska);
    imie = imie.left(DlugoscImienia);
    cecha = cecha.left(1).trimmed();
}

void Tgodnosc::MalymiLiterami()
{
    nazwisko = LowerPL(nazwisko);
    imie = LowerPL(imie);
    cecha = LowerPL(cecha);
}

void Tgodnosc::LadujString(const QString& s, QChar separ)
{
    // Clears first, so parts missing from s stay empty and both person numbers are 0. Each call
    // takes the next piece from reszta: "Nowak;Jan;b" with ';' fills all three parts.
    Wyczysc();
    QString reszta = s;
    nazwisko = WytnijDoZnakuTrim(reszta, separ);
    imie = WytnijDoZnakuTrim(reszta, separ);
    cecha = WytnijDoZnakuTrim(reszta, separ);
}

QString KluczOsoby(const Tgodnosc& g)
{
    // A blank letter becomes "." so every key ends in exactly one character; a longer letter is
    // cut to its first character.
    const QString litera = g.cecha.trimmed();
    return WyrownajLewo(g.nazwisko, Tgodnosc::DlugoscNazwiska) + WyrownajLewo(g.imie, Tgodnosc::DlugoscImienia)
           + (litera.isEmpty() ? QStringLiteral(".") : litera.left(1));
}

int PorownajKluczeOsob(const QString& a, const QString& b)
{
    return PorownajPL(a, b, false);
}

int PorownajOsoby(const Tgodnosc& a, const Tgodnosc& b)
{
    return PorownajKluczeOsob(KluczOsoby(a), KluczOsoby(b));
}

// Walks the format one character at a time and copies plain text as it stands. "%%" gives "%".
// Otherwise it reads an optional index and ':', an optional '-', a width, an optional '.' with a
// precision, and then 's' or 'S'. With argument "Jan": "%-6s|" gives "Jan   |", "%5s" gives "
// Jan", and "%.2s" gives "Ja".
QString FormatujTekst(const QString& format, const QString& argument)
{
    QString w;
    const int n = format.size();
    int i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            w += c;
            ++i;
            continue;
        }
        // %[index:][-][width][.precision]s
        int j = i + 1;
        if (j < n && format.at(j) == QLatin1Char('%')) {
            w += QLatin1Char('%');
            i = j + 1;
            continue;
        }
        // Returns -1 when there is no digit at k; caps the value at 100000 so a long run of digits
        // cannot overflow int.
        auto liczba = [&](int& k) {
            int v = -1;
            while (k < n && format.at(k).isDigit()) {
                v = (v < 0 ? 0 : v * 10) + format.at(k).digitValue();
                if (v > 100000)
                    v = 100000;
                ++k;
            }
            return v;
        };
        int k = j;
        // The digits are read first only to see whether ':' follows. If it does not, k goes back
        // to j, so the same digits are read again as the width.
        liczba(k);
        if (k < n && format.at(k) == QLatin1Char(':'))
            j = k + 1; // an argument index: there is only one argument
        k = j;
        bool lewo = false;
        if (k < n && format.at(k) == QLatin1Char('-')) {
            lewo = true;
            ++k;
        }
        const int szer = liczba(k);
        int prec = -1;
        if (k < n && format.at(k) == QLatin1Char('.')) {
            ++k;
            // A bare "%.s" gives precision 0 and so inserts nothing.
            prec = qMax(0, liczba(k));
        }
        if (k < n && (format.at(k) == QLatin1Char('s') || format.at(k) == QLatin1Char('S'))) {
            QString a = prec >= 0 ? argument.left(prec) : argument;
            // Padding only adds spaces; a text longer than the width is shortened only by the
            // precision.
            if (szer > a.size())
                a = lewo ? a.leftJustified(szer, QLatin1Char(' ')) : a.rightJustified(szer, QLatin1Char(' '));
            w += a;
            i = k + 1;
        } else {
            // Not a string specifier: keep the text as written.
            const int koniec = qMin(k + 1, n);
            w += format.mid(i, koniec - i);
            i = koniec;
        }
    }
    return w;
}
