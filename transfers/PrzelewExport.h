#pragma once
// One transfer as the record of a MultiCash, VideoTEL, Minibank24 or
// CitiDirect import file. The builder writes nothing; the report says what is
// wrong.
#include "transfers/PrzelewCons.h"

#include <QString>
#include <QStringList>

class TexportPrzelew {
public:
    // emisja: 0 a single transfer, 1 the first of a series, 2 a further one
    // (appended: no header lines).
    TexportPrzelew(TrodzajPrzelewu rodzaj, const TparamPrzelewu& param, const TdanePrzelewu& dane, int emisja,
                   int nrKolejny);

    // The lines of the record; the checks fill Ferror.
    QStringList Buduj();

    TdanePrzelewu Fdane;
    TrodzajPrzelewu Frodzaj;
    TparamPrzelewu Fparam;
    int Femisja = 0;
    int FnrKolejny = 0;
    QString Ferror;
    int FtypPrzel = 100;
    QString Fspecj1, Fspecj2;
    QString Frobo1;

private:
    enum Tsystem { sMultiCash, sVideoTel, sMinibank, sCiti };
    Tsystem System() const;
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
