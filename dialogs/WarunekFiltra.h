#pragma once
// What every record filter of the program shares: the comparisons with their
// texts, the value a condition holds once checked (one of five kinds), reading
// a field's value of the row under test, the comparison itself, the left-to-
// right chain of AND/OR joins and the text form in which conditions are saved.
// The filters run in memory, record by record: no condition reaches SQL.
//
// Texts compare in the program's fixed Polish order, case-blind, for equality
// and order alike (so "Łukasz" lies between "L" and "M" on every machine);
// begins-with and contains compare the upper-cased texts.
#include "database/dostep/Pole.h"
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <QStringList>
#include <vector>

class ZbiorDanych;

enum TfiltrOper {
    fo_Rowne = 0,
    fo_Nierowne = 1,
    fo_Mniejsze = 2,
    fo_Wieksze = 3,
    fo_ZaczynaSie = 4,
    fo_NieZaczyna = 5,
    fo_Zawiera = 6,
    fo_NieZawiera = 7,
};
constexpr int LiczbaOperacjiFiltra = 8;

// " jest równe " ...; an unknown comparison gives an empty text.
QString TekstOperacji(TfiltrOper op);
// The whole-number form of the text form; out-of-range numbers are kept (they pass every test).
TfiltrOper OperacjaZLiczby(int n);
bool OperacjaTekstowa(TfiltrOper op); // the four begins-with / contains comparisons

// Kinds of comparison (RobTyp).
enum : int { rt_Brak = 0, rt_Tekst = 1, rt_Calkowita = 2, rt_Zmienna = 3, rt_Data = 4, rt_Logiczna = 5 };

// The working fields of a checked condition.
struct TroboczeWarunku {
    Pole* RobField = nullptr;
    int RobTyp = rt_Brak;
    QString RobTxt;
    qint64 RobInt = 0;
    double RobFlo = 0;
    TDataSeryjna RobDat = 0;
    bool RobLog = false;

    void CzyscRobocze() { *this = TroboczeWarunku(); }
};

// The comparison kind of a field type; rt_Brak for a type no condition may be set on.
int RodzajPorownaniaPola(TtypPola typ);
// A check field: a text field of one character whose tag has its lowest bit set.
bool JestPolemZaznaczanym(const Pole* p);

// The messages of one filter family (the two families word them slightly differently).
struct TkomunikatyFiltra {
    QString pustaTresc;
    QString niecalkowita;
    QString nieliczba;
    QString niedata;
    QString zlyTypPola;
    QString tylkoTekstowe;
};
extern const TkomunikatyFiltra KomunikatyFiltraZbioru; // the dataset filter
extern const TkomunikatyFiltra KomunikatyFiltraPlanszy; // the record filter of the boards
extern const QString KomunikatPolaZaznaczanego;

// Fills the working fields from the value for a comparison kind, after the
// field has been found: the empty-value check, the reading of the value by
// kind (numbers through the strict check of a typed number, so a pasted
// "1234.56" is refused instead of reading as 123 456) and the check of the
// comparison. A text that holds a check mark is normalised first ("N" or
// nothing "0", "T" or "Z" "1"; then only "1" or "0"), and wartosc receives the
// normalised text. An empty result means the condition is good; otherwise it
// is the message to show.
QString WypelnijRobocze(TroboczeWarunku& w, int rodzaj, bool zaznaczane, TfiltrOper op, QString& wartosc,
                        const TkomunikatyFiltra& kom);

// The value of a field in the row under test, read once per condition.
struct TwartoscTestu {
    QString txt;
    qint64 cal = 0;
    double flo = 0;
    TDataSeryjna dat = 0;
    bool log = false;
};
// The field of the dataset's current row (inside a record-filter handler: the
// row under test) or, with nr >= 0, of the row at that position of the view.
TwartoscTestu CzytajWartoscPola(const Pole* p, int rodzaj, int nr = -1);
// The value from a text (a calculation hook's answer).
TwartoscTestu WartoscZTekstu(const QString& tekst, int rodzaj);

// One comparison of a value with a checked condition. A kind or comparison
// outside the lists passes.
bool PorownajWarunek(const TroboczeWarunku& w, TfiltrOper op, const TwartoscTestu& v);
// The comparison of a sum (components, benefit days) to half a grosz: only
// the first four comparisons; any other one fails.
bool PorownajSume(double suma, double wzor, TfiltrOper op);

// Connector flags of a chain: sameAND / sameLUB after the first condition.
template <typename Warunki>
void LiczFlagiLacznikow(Warunki& w, bool& sameAND, bool& sameLUB)
{
    sameAND = sameLUB = true;
    if (!w.empty())
        w[0].OperLUB = false;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i].OperLUB)
            sameAND = false;
        else
            sameLUB = false;
    }
}

// The chain read from left to right without precedence; the early stop only
// in chains of one connector; the inversion last. test(i) is asked lazily.
template <typename Warunki, typename Test>
bool OcenLancuch(const Warunki& w, bool sameAND, bool sameLUB, bool inwersja, Test&& test)
{
    if (w.empty())
        return true;
    bool wynik = test(std::size_t{0});
    for (std::size_t i = 1; i < w.size(); ++i) {
        if ((!wynik && sameAND) || (wynik && sameLUB))
            break;
        const bool r = test(i);
        wynik = w[i].OperLUB ? (wynik || r) : (wynik && r);
    }
    return inwersja ? !wynik : wynik;
}

// Text form: the fields of every condition, each ended by a carriage return
// (character 13, no line feed) except the very last one.
QString PolaNaTekstFiltra(const std::vector<QStringList>& warunki);
// Cut back: n fields at a time while text remains (a missing field is empty).
std::vector<QStringList> TekstFiltraNaPola(const QString& tekst, int n);
