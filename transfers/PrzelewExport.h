#pragma once
// One transfer as the record of a MultiCash, VideoTEL, Minibank24 or
// CitiDirect import file. The builder writes nothing; the report says what is
// wrong.
#include "transfers/PrzelewCons.h"
#include "transfers/UkladPliku.h"

#include <QString>
#include <QStringList>

class TexportPrzelew {
public:
    // The system whose file the record is for.
    enum Tsystem { sMultiCash, sVideoTel, sMinibank, sCiti };
    // emisja: 0 a single transfer, 1 the first of a series, 2 a further one
    // (appended: no header lines). podatek: a transfer to a tax office.
    TexportPrzelew(Tsystem system, bool podatek, const TparamPrzelewu& param, const TdanePrzelewu& dane, int emisja,
                   int nrKolejny);

    // The lines of the record; the checks fill Ferror.
    QStringList Buduj();

    TdanePrzelewu Fdane;
    Tsystem Fsystem;
    TparamPrzelewu Fparam;
    int Femisja = 0;
    int FnrKolejny = 0;
    QString Ferror;
    int FtypPrzel = 100;
    QString Fspecj1, Fspecj2;
    QString Frobo1;

private:
    void Blad(const QString& tekst);
    // "brak" for an empty text, "zaDlugi" for one longer than najwiecej.
    void Dlugosc(const QString& tekst, int najwiecej, const QString& brak, const QString& zaDlugi);
    QString Filtr(const QString& tekst, int rodzajPola) const;
    void Rachunek(QString& nr, const QString& slowo);
    void PodzielAdres(const QString& adres, const QString& slowo, QString& a1, QString& a2);
    void SprawdzWspolne();
    void PrzygotujMultiCash(QString& data, qint64& grosze, bool& dobraKwota);
    void StronaMultiCash(TstronaPrzelewu& s, const QString& slowo);
    void TytulyCztery(QString& t1, QString& t2, QString& t3, QString& t4) const;
    QStringList MultiCash();
    QStringList Minibank();
    QStringList VideoTel();
    QStringList Citi();
    QString Fodbiorca;
    QString FdataWej; // the date as checked, "DD.MM.YYYY"
    QString FspecjSurowy2;
};

// The layout of one of those systems' files, ordinary or tax.
class TukladEksportu final : public TukladPliku {
public:
    struct Topis {
        int rodzaj;
        QString nazwa, kontrolka, sekcja;
        TexportPrzelew::Tsystem system;
        bool podatek;
        bool dostepny; // false: the system takes no such transfer, every record is refused
    };
    explicit TukladEksportu(Topis opis) : F(std::move(opis)) {}
    int Rodzaj() const override { return F.rodzaj; }
    QString Nazwa() const override { return F.nazwa; }
    QString NazwaKontrolki() const override { return F.kontrolka; }
    bool Podatkowy() const override { return F.podatek; }
    QString SekcjaIni() const override { return F.sekcja; }
    QStringList Buduj(const TparamPrzelewu& param, const TdanePrzelewu& dane, int nrKolejny, bool poczatekPliku,
                      QString& raport) const override;
    QString SprawdzParametry(int kodowanie) const override;

private:
    Topis F;
};
