#pragma once
// The firm description as a field table: every key of the description values
// with its field number and its value as text. The employer-data window
// exchanges values with its controls through it and documents fill their
// "#n" markers from it. The open firm keeps its table with its description
// values (TwartosciFirmy::Pola).
#include <QString>
#include <QStringList>
#include <vector>

struct TpoleFirmy {
    int IDpola = 0;  // field number of the key
    QString Kontrol; // the key, also the name of the control that edits it
    QString sWarPol; // the value as text
};

class TpolaOpisuFirmy {
public:
    std::vector<TpoleFirmy> aPola;

    void Czysc() { aPola.clear(); }
    // The value of the entry with that key (exact comparison); EMojeBledy when none.
    QString WydajPole(const QString& klucz) const;
    bool JestPole(const QString& klucz) const;
    // Replaces the entry with that number, or appends one.
    void LadujPole(int numer, const QString& klucz, const QString& wartosc);
    // Fills "#" + number markers (whole numbers) with the entries' values,
    // trimmed, in RTF mode.
    void WstawDaneFirmowe(QStringList& linie) const;
};

