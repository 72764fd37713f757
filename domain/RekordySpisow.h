#pragma once
// Records of the reference lists: a bank, a tax office and a regional branch
// of the national health fund (NFZ), with the checks of a typed symbol, and
// the sixteen NFZ branches, a fixed list of the program.
#include <QString>
#include <array>

struct TrekordBank {
    int IDbank = 0;
    QString Symbol;
    QString Nazwa;
    QString Kod;
    QString Miasto;
    QString Ulica;
    QString Dom;
    QString Zbiorowe;

    void Czysc() { *this = TrekordBank(); }
    // Exactly 10 characters, none of them a blank. Err always gets the message.
    static bool Symbol10zn(const QString& smb, QString& Err);
};

struct TrekordSkarb {
    int IDUrzad = 0;
    QString Symbol;
    QString Nazwa;
    QString Wojew;
    QString Kod;
    QString Miasto;
    QString Ulica;
    QString Dom;
    QString Telefon;
    QString Email;
    QString WWW;

    void Czysc() { *this = TrekordSkarb(); }
    // Exactly 4 characters, all of them digits 0..9. Err always gets the message.
    static bool Symbol4cyfry(const QString& smb, QString& err);
};

struct TrekordOdNFZ {
    int IDonfz = 0;
    QString symbol;
    QString Nazwa;

    void Czysc() { *this = TrekordOdNFZ(); }
};

inline constexpr int LiczbaOddzialowNFZ = 16;
// The branches in the order of their ids 1..16.
const std::array<TrekordOdNFZ, LiczbaOddzialowNFZ>& OddzialyNFZ();

// The first web address of a text holding several: cut before the first ",",
// else the first ";", else the first blank; trimmed.
QString PierwszyAdresWWW(const QString& tekst);
