#pragma once
// What every PPK file run shares: the options the wizard fills, the column
// titles of a CSV kind, the run state (one run at a time), the loading of the
// persons and payments, the checks of one person's citizenship, PESEL and
// identity document, the value forms and the remarks written beside the file.
#include "database/FunkcjePlacowe.h"
#include "database/ParamKadry.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "framework/core/EksportCsv.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TwartosciFirmy;

struct TparPPK {
    const TwartosciFirmy* Fwartosci = nullptr; // the open firm's description values
    // Set by both start routines; a run begun any other way is refused, not
    // left to read through an empty pointer.
    const TwartosciFirmy& Wartosci() const;
    TparamKadry FParKadry;
    TparamPlace FparPlace;
    QString Fkatalog; // ends with the separator
    QString FnazPlik;
    TDataSeryjna FdataPliku = 0;
    TDataSeryjna FczasPliku = 0;
    bool FtoOsoba = false;
    TrekordKadr FRKosoby;
    bool FnaglowkiCsv = false;
    bool FtylkoPesel = false;
    TDataSeryjna FdataObRej = 0;
    int FtypDekla = 0;
    double FprcSkDek = 0; // -1: the declaration carries no percentage
    TDataSeryjna FdataDekl = 0;
    TDataSeryjna FDataKont = 0;
    QString FTeleKont;
    QString FmailKont;
    TDataSeryjna FDataIden = 0;
    TrekordKadr FKstareId;
    TDataSeryjna FdataKorek = 0;
    double FFirPodKor = 0, FFirDodKor = 0, FUczPodKor = 0, FUczDodKor = 0;
    bool FObnizaKor = false;
    TDataSeryjna FdataSklad = 0;

    void czysc() { *this = TparPPK{}; }
};
// The working options of the runs.
TparPPK& ParPPK();

// The column titles of one CSV kind; a row holds one value per title.
struct Tcppk {
    QStringList aTytuly;

    void IniTytuly(const QStringList& tytuly) { aTytuly = tytuly; }
    static void Czysc(QStringList& wartosci);
    void DajTytuly(QStringList& wartosci) const;
    // The first column of that title; an unknown title raises EMojeBledy.
    int Indx(const QString& tytul) const;
};

struct TstanPPK {
    bool Csv = true;
    std::vector<TrekordKadr> Kadry;
    TpaczkaPlacowa Place;
    TeksportCsv EksCsv;
    TeksportXML EksXml;
    QString Uwagi;
    int IleOsob = 0;
    QString Tresc;
    Tgodnosc Osoba;   // names the person in the remarks
    QString KodKraju; // of the person checked last
    QString RodzajDok;
    QString NumerDok;
};
TstanPPK& StanPPK();

void InicjujProcesPPK(bool csv);
void WczytajKadryPPK();
void WczytajPlacePPK();
// The run's HR record of the payment's person; not found: ZNALEZIONO false.
TrekordKadr ZnajdzKadryPPK(const TrekordPlac& R);

void SprawdzOsobePPK(const TrekordKadr& R);
// Kind "D"/"P" and number of the identity document; the problem text or "".
QString UstalDokumentPPK(const TrekordKadr& R, QString& rodzaj, QString& numer);
// The HR document code of an institution's document kind: "D" -> "1", "P" -> "2".
QString KodDokumentuPPK(const QString& rodzaj);
QString KodKrajuPPK(const QString& tekst, const QString& etykieta);
QString TelefonPPK(const QString& telefon, bool jakoBlad);
bool ObywatelPL();

QString DataPPK(TDataSeryjna data);
QString OkresPPK(TDataSeryjna data);
// Two decimals: "." in XML, the program's decimal comma in CSV.
QString LiczbaPPK(double liczba);
inline QString FlagaPPK(bool b) { return b ? QStringLiteral("T") : QStringLiteral("N"); }
inline QString PlecPPK(const TrekordKadr& R) { return R.Kobieta ? QStringLiteral("K") : QStringLiteral("M"); }
QString NumerWierszaPPK();

// An empty "who" names the current person.
void UwagaPPK(const QString& tekst, const QString& kto = QString());
void BladPPK(const QString& tekst, const QString& kto = QString());
void CiagDalszyPPK(const QString& tekst, const QString& kto = QString());
// "X..." is an error without the "X", anything else a warning.
void UwagaWgKodu(const QString& tekst, const QString& kto = QString());
// The remarks beside the file (or the all-clear message).
void ZakonczPlikPPK(const QString& sciezka);
// True when nothing was written; the message is then shown.
bool BrakOsobyPPK();
bool BrakOsobPPK();
