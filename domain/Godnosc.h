#pragma once
// A person's identity: found and told apart by the person id; the names serve
// display, search and sorting only.
#include <QString>

struct Tgodnosc {
    int NrOsoby = 0;   // number in the firm shown to users; 0 = not numbered
    QString nazwisko;  // at most 30 characters after Normalizuj
    QString imie;      // at most 15 characters after Normalizuj
    QString cecha;     // distinguishing letter of namesakes, one character or empty
    int IDosoby = 0;   // key of the HR row; 0 = no stored person

    static constexpr int DlugoscNazwiska = 30;
    static constexpr int DlugoscImienia = 15;

    void Wyczysc();
    bool Istnieje() const { return IDosoby > 0; }
    bool TaSama(const Tgodnosc& g) const { return IDosoby == g.IDosoby; }

    QString ExNazwis() const { return nazwisko; }
    QString ExImio() const { return imie; }

    // Surname, Separ, first name and, when there is one, Separ and the letter.
    QString Rozwin(bool duze, const QString& separ) const;
    QString ExRozw(bool duze, const QString& separ) const;
    // The official form: surname and first name, never the letter.
    QString Urzedowo(bool duze, const QString& separ) const;
    QString ExUrzedo(bool duze, const QString& separ) const;
    // Format text with one string argument (%s, %-20s, %.10s, %%), filled with Rozwin.
    QString Formatuj(const QString& format, bool duze, const QString& separ) const;
    QString ExFormat(const QString& format, bool duze, const QString& separ) const;

    void Normalizuj();
    void MalymiLiterami();
    // Surname, first name and letter cut from s, each up to the next separ.
    void LadujString(const QString& s, QChar separ);
};

// The 46-character sort key: surname in 30 characters, first name in 15, then
// the letter or ".". Fixed widths count characters.
QString KluczOsoby(const Tgodnosc& g);
// Order of persons: their keys in the program's fixed Polish order, upper and
// lower case told apart (lower case first) only when the letters are equal.
int PorownajKluczeOsob(const QString& a, const QString& b);
int PorownajOsoby(const Tgodnosc& a, const Tgodnosc& b);
// One-argument string format of the kind Formatuj uses.
QString FormatujTekst(const QString& format, const QString& argument);
