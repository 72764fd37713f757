#pragma once
// Countries for statutory documents (the two-letter code and the Polish
// name), the kinds of a foreigner's identification, and the check whether a
// telephone number is a Polish mobile number. Constant data of the program.
#include <QString>
#include <vector>

struct TopisKraju {
    QString kod; // ISO 3166-1 alpha-2
    QString naz; // Polish name in upper case

    bool operator==(const TopisKraju&) const = default;
};

// The table in the order of the names; its last row repeats POLSKA.
const std::vector<TopisKraju>& TablicaKrajow();

// By code (only with PoKodzie, and "PL" always) or by the beginning of the
// name; with no name found, kraj is a suggestion by the first five letters.
void SzukajKraju(const QString& tekst, bool& znaleziono, bool PoKodzie, TopisKraju& kraj);

// "1 NUMER IDENTYFIKACYJNY TIN|2 ...": code, blank, name; entries joined by "|".
QString RodzajeIdtZagr();
// The name of the kind whose code equals kod trimmed; empty when none.
QString NazwaRodzajuIdtZagr(const QString& kod);

// The prefixes of Polish mobile numbers, in table order.
const std::vector<QString>& PrefiksyKomorkowe();
// numer := the digits of tekst; true for a 9-digit number (or 11 digits
// beginning with 48, which are removed) that begins with a mobile prefix.
bool TelefonKomorkowy(const QString& tekst, QString& numer);
