#pragma once
// The line-command language of document templates: a block of command lines
// computes result fields 501..999 from the document's numbered fields, from
// pay-component sums and from constants. Payroll documents ("@p", the
// FUN_LIST block, with SKLA and SNAZ) and HR documents ("@", the FUN_KADR
// block, without them) run the same interpreter.
#include "framework/core/PolaDokumentu.h"

#include <QString>
#include <QStringList>

struct TsumySkladnikow;

// Kinds of a field (pd_Typ): text, number with decimals, amount.
enum TrodzajPolaDok : int { rpd_Tekst = 0, rpd_Liczba = 1, rpd_Kwota = 2 };

// What sets one template language apart from another.
struct TjezykDokumentu {
    QString prefiks;      // marker prefix: "@p" or "@"
    QString startBloku;   // "FUN_LIST_START"
    QString stopBloku;    // "FUN_LIST_STOP"
    bool skladniki = false; // SKLA and SNAZ exist
};

const TjezykDokumentu& JezykPlacowy();
const TjezykDokumentu& JezykKadrowy();

// The text of a value as a field shows it.
QString TekstLogiczny(bool wartosc);            // "TAK" / "NIE"
QString TekstKwoty(double wartosc);             // two decimals, no grouping, 0 empty
QString TekstLiczby(double wartosc, int miejsc); // rounded to miejsc; 0 empty

// A field of the language: marker = prefix + number, trimmed at both ends.
TpoleDokum PoleDokumentu(const TjezykDokumentu& j, int numer, const QString& wartosc, int rodzaj);

// Adds fields of each kind to a list (appended, in call order).
class TbudowaPol {
public:
    TbudowaPol(const TjezykDokumentu& j, TpolaNaDokum& pola) : m_j(j), m_pola(pola) {}
    void Tekst(int nr, const QString& w) { Dodaj(nr, w, rpd_Tekst); }
    void Logiczne(int nr, bool w) { Dodaj(nr, TekstLogiczny(w), rpd_Tekst); }
    void Kwota(int nr, double w) { Dodaj(nr, TekstKwoty(w), rpd_Kwota); }
    void Liczba(int nr, double w, int miejsc = 4) { Dodaj(nr, TekstLiczby(w, miejsc), rpd_Liczba); }

private:
    void Dodaj(int nr, const QString& w, int rodzaj) { m_pola.append(PoleDokumentu(m_j, nr, w, rodzaj)); }
    const TjezykDokumentu& m_j;
    TpolaNaDokum& m_pola;
};

// Runs command lines over a field list. No command raises: a line whose
// first word is not a number in 501..999 is skipped; any other failure
// stores "????????" under the line's number. A result whose marker is
// already in the list replaces it in place.
class TinterpreterPol {
public:
    // sumy: the component sums SKLA reads (may be null when the language has none).
    TinterpreterPol(const TjezykDokumentu& j, TpolaNaDokum& pola, const TsumySkladnikow* sumy = nullptr);
    void WykonajLinie(const QString& linia);
    void Wykonaj(const QStringList& linie);
    int Miejsca() const { return m_miejsca; }

private:
    struct Operand {
        bool ok = false;
        bool liczba = false;
        double wartosc = 0;
        QString tekst;
    };
    Operand Rozwiaz(const QString& slowo) const;
    bool Licz(const QString& komenda, QString& reszta, const QString& pierwsze, int& rodzaj, QString& wynik);
    void Zapisz(int nr, const QString& wartosc, int rodzaj);

    const TjezykDokumentu& m_j;
    TpolaNaDokum& m_pola;
    const TsumySkladnikow* m_sumy;
    int m_miejsca = 2;
};

// Cuts the command block out of the template, runs it over the fields and
// fills every line that holds the prefix (RTF mode).
void WypelnijSzablon(const TjezykDokumentu& j, TpolaNaDokum pola, const TsumySkladnikow* sumy, QStringList& Tresc,
                     const QString& Plain);
