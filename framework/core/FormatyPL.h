#pragma once
// Polish display forms of numbers and amounts: the program's own format record
// (fixed at start, never taken from the machine's locale), text <-> number with
// defined results for empty and invalid input, amounts in words.
#include <QChar>
#include <QString>
#include <array>

// The program's format settings. The record starts with the Polish values, so
// the conversions are defined even before UstawFormatyPL runs.
struct TformatyPL {
    QString walutaZnak;            // "zł"
    int walutaFormat = 3;          // the amount, a blank, the currency
    int walutaDziesietne = 2;
    int walutaFormatUjemny = 8;    // a minus, the amount, a blank, the currency
    QChar znakDaty;
    QChar znakCzasu;
    QString krotkiFormatDaty;      // "DD.MM.YYYY"
    QString dlugiFormatDaty;
    QString dlugiFormatCzasu;      // "hh:mm:ss"
    QChar znakTysiecy;
    QChar znakDziesietny;
};

// Fixes the Polish formats; called once at start.
void UstawFormatyPL();
const TformatyPL& FormatyPL();

QChar ZnakDaty();
QChar ZnakCzasu();
QChar ZnakTysiecy();
QChar ZnakDziesietny();

// Placement of a text in a box, for the drawing sheet.
enum Tjustuj {
    just_L, just_V, just_G, just_D, just_B,   // left
    just_P, just_PG, just_PD, just_PB,        // right
    just_C, just_CG, just_CD, just_CB         // centred
};

// Text -> number. Blanks and thousand separators are ignored, "," is the
// decimal separator ("." never is: "1.5" reads 15), an empty text gives 0 and
// an invalid one the default.
int StrNaInt(const QString& tekst, int domyslna = 0);
double StrNaFlo(const QString& tekst, double domyslna = 0);

// The strict reading of a number a clerk typed or pasted. "." passes only as a
// thousand separator: after a digit, followed by exactly three digits, before
// any ",". So a pasted "1234.56" or "1.5" is refused instead of reading as
// 123456 or 15, while "1.234,56" and "1234,56" read as StrNaFlo reads them.
bool LiczbaWpisanaPoprawna(const QString& tekst);
// The check above, then StrNaFlo / StrNaInt; false for anything that is not a
// number (an empty text is 0 and valid).
bool StrNaFloWpisana(const QString& tekst, double& wartosc);
bool StrNaIntWpisana(const QString& tekst, int& wartosc);

// 0 gives an empty text unless pokazZero; a text wider than a positive szerokosc
// becomes szerokosc question marks.
QString IntNaStr(int wartosc, int szerokosc = 0, bool pokazZero = false);
// 7 with n = 3 gives "007".
QString IntNaStrZera(int wartosc, int n);
// The overflow mark of fixed-width numbers.
QString ZnakiZapytania(int n);
// "12,00" -> "12"; "12,50" stays. An empty separator means the decimal one.
QString BezZerPoPrzecinku(const QString& tekst, const QString& separator = QString());

// Fixed notation, no grouping, 15 significant digits.
QString FloNaStrD(double wartosc, int miejsc, bool pokazZero = false);
// Shortest form with 2..15 significant digits, never an exponent.
QString FloNaStrG(double wartosc, int precyzja, bool pokazZero = false);
QString FloNaStr(double wartosc, bool pokazZero = false);
// Fitted to a column of |szerokosc| characters (0 = 15); only a negative width
// turns an overflow into question marks.
QString FloNaStrSzer(double wartosc, int szerokosc, bool pokazZero = false);
// An amount with exactly 2 decimals; grouping with the thousand separator.
// A positive width never gives question marks, a negative one does.
QString ZloNaStr(double wartosc, int szerokosc = 0, bool grupuj = true, bool pokazZero = false);
// Exactly n characters: blanks on the right, or cut.
QString ZloNaStrPole(double wartosc, int n);

// Names of a group of three digits in the forms many, few, one.
using TnazwyGrupy = std::array<const char*, 3>;
// Three characters as hundreds, tens and units in words (each word with a
// leading blank) followed by the group name in its grammatical form.
QString TrojkaSlownie(const QString& trojka, const TnazwyGrupy& nazwy);
// The amount in Polish words without the currency word for złoty, e.g.
// "jeden tysiąc dwieście trzydzieści cztery i pięćdziesiąt sześć groszy";
// "minus " before a negative amount; 0 gives an empty text. Throws EMojeBledy
// for an amount of a million million złoty or more (it has no words here).
QString KwotaSlownie(double kwota);
