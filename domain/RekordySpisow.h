#pragma once
// The entries of the reference lists a person points at: a bank, a tax office
// and a health-fund branch. Plain records; the lists module fills them.
#include <QString>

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
    // Exactly 10 characters and no blank; err always receives the message.
    static bool Symbol10zn(const QString& smb, QString& err);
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
    // Exactly 4 digits; err always receives the message.
    static bool Symbol4cyfry(const QString& smb, QString& err);
};

struct TrekordOdNFZ {
    int IDonfz = 0;
    QString symbol;
    QString Nazwa;

    void Czysc() { *this = TrekordOdNFZ(); }
};
