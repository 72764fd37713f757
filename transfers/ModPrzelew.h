#pragma once
// The data of the firm's transfers: the rows of TBL_PRZELEWY in the open
// firm's database turned into transfers and back. New rows take the firm's
// ordering party; every insert needs its own permission (typing in the grid
// never appends a row); a write needs the parameter write right however the
// module was reached; the last transfer shown is the firm's bookmark.
// No Widgets here: questions go through the program's message service.
#include "dialogs/FiltrZbioru.h"
#include "transfers/PrzelewCons.h"

#include <QObject>
#include <QStringList>
#include <memory>

struct Tuzytkownik;

class Pole;
class Tfirma;
class ZbiorDanych;

class TModPrzelew : public QObject {
public:
    // firma: the open firm (its database, its ordering parties and bookmark).
    // uzytkownik: the firm's logged-in user (kept by address) a write is
    // checked against.
    TModPrzelew(QObject* wlasciciel, Tfirma& firma, bool tylkoOdczyt, const Tuzytkownik& uzytkownik);
    ~TModPrzelew() override;

    ZbiorDanych* DSPrzelewy = nullptr;
    const QString Ftabela;

    // Opens the rows ordered by date, on the bookmarked transfer (else the first).
    void OtworzBaze();
    void ZapiszZakladke();
    void Zamknij();
    void Odswiez();
    // Posts (raising), closes and reopens on the same transfer.
    void ZapiszZmiany();

    bool Aktywny() const;
    bool StanEdycji() const;
    bool Filtrowanie() const;
    bool MoznaZmienic() const;
    bool TylkoOdczyt() const { return FtylkoOdczyt; }
    Tfirma& Firma() const { return Ffirma; }
    // Locks a modifiable module and unlocks a locked one; a module opened
    // read-only stays read-only.
    void BlokujZapis();
    void EdytujDane();
    // Posts the row in edit; false when the clerk chose to fill the empty
    // recipient name (still in edit). A database error raises and keeps the edit.
    bool BezpiecznyPost();
    // A new row with the current one's columns from ODB_ADRES to US_DECYZ
    // (remarks included); the recipient's name and the key are not copied.
    void Powielanie();
    // Quick search by recipient name: asks once to order by it when the rows
    // are in another order; the first row starting with the key, case-blind.
    void SzukajKlucza(const QString& pytanie, const QString& klucz);
    // The rows passing the filter: their count and the sum of KWOTA.
    void Informuj(int& ile, double& suma);

    void WstawOdbiorce(const TstronaPrzelewu& s);
    void WstawOpisFirmy(const TstronaPrzelewu& s, bool zPodatkiem);
    // Appends the transfer as a new row and posts it (raising on a database error).
    void WstawBlankiet(const TdanePrzelewu& d);
    void WydajBlankiet(TdanePrzelewu& d) const;
    bool JestDataOdbiorca(const QString& nazwa, const QString& data);

    // Grants the one next insert (the insert action, the Insert key).
    void PozwolWstawic() { FinsertOk = true; }
    // Any other key in the grid withdraws it.
    void CofnijWstawianie() { FinsertOk = false; }
    const QStringList& KolumnyOpisu() const { return Fkolumny; }
    TfiltrZdarz* Filtr() const { return Ffiltr.get(); }
    TprzelewFirmy FuserINI;

private:
    void PrzedWstawieniem();
    void PrzedZapisem();
    void PrzedUsunieciem();
    Pole* P(const char* nazwa) const;

    Tfirma& Ffirma;

    QStringList Fkolumny;
    std::unique_ptr<TfiltrZdarz> Ffiltr;
    bool FtylkoOdczyt = false;
    bool FinsertOk = false;
    bool PytajPost = true;
    const Tuzytkownik& m_uzytkownik;
};
