#pragma once
// The working-time tables of the open firm: a calendar per person and year
// (TBL_CPosoby), named calendar templates per year (TBL_CPwzorce) and the
// register of periods (TBL_CPrejestr). TModulCzasPrv owns the datasets and
// their fields; TModulCzas turns rows into schedules and register entries and
// back, keeps the date-ordered register view of one person for the register
// window and hands a person's entries out as stacks, sums and packages.
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/HarmonogramCP.h"
#include "domain/NotyPas.h"
#include "domain/SumyPas.h"
#include "domain/Uzytkownik.h"

#include <QHash>
#include <QObject>
#include <array>
#include <vector>

class TModulCzasPrv : public QObject {
public:
    // baza: the firm's connection, required: a module made without one is refused at once.
    // uzytkownik: the firm's logged-in user (kept by address): each write
    // checks its HR write right, and the windows on this module check theirs
    // against it.
    TModulCzasPrv(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik);
    ~TModulCzasPrv() override;

    const Tuzytkownik& Uzytkownik() const { return m_uzytkownik; }

    ZbiorDanych* CPosoby = nullptr;
    Pole* CPosobyIDKALEND = nullptr;
    Pole* CPosobyRok = nullptr;
    Pole* CPosobyIDOSOBY = nullptr;
    Pole* CPosobyIDWZORU = nullptr;
    Pole* CPosobyWersja = nullptr;
    Pole* CPosobyZmiany = nullptr;
    std::array<Pole*, 12> CPosobyDane{};

    ZbiorDanych* CPwzorce = nullptr;
    Pole* CPwzorceIDWZORU = nullptr;
    Pole* CPwzorceRok = nullptr;
    Pole* CPwzorceTytul = nullptr;
    Pole* CPwzorceWersja = nullptr;
    std::array<Pole*, 12> CPwzorceDane{};

    ZbiorDanych* CPrejestr = nullptr;
    TabelaPamieci* CPrejVirt = nullptr; // the register view
    Pole* CPrejestrIDREJESTR = nullptr;
    Pole* CPrejestrRok = nullptr;
    Pole* CPrejestrMiesiac = nullptr;
    Pole* CPrejestrIDOSOBY = nullptr;
    Pole* CPrejestrIdent = nullptr;
    Pole* CPrejestrFlagi = nullptr;
    Pole* CPrejestrOdDaty = nullptr;
    Pole* CPrejestrDoDaty = nullptr;
    Pole* CPrejestrGodzin = nullptr;
    Pole* CPrejestrMinut = nullptr;
    Pole* CPrejestrZnaki = nullptr;
    Pole* CPrejestrNazwa = nullptr;

    QString FtabelaCPosoby;
    QString FtabelaCPwzorce;
    QString FtabelaCPrejestr;
    bool PrivKalkulujCPrejestr = false;

    void ZamknijCalosc();
    Polaczenie* Baza() const { return m_baza; }

protected:
    Polaczenie* m_baza;
    const Tuzytkownik& m_uzytkownik;

    // Before a write: the user may write HR data (else the message, then the silent abort).
    void SprawdzPrawoZapisu() const;
    // The short kind name of a register row's code, while the view is in use.
    void KalkulujNazwe(ZbiorDanych& ds);
};

class TModulCzas : public TModulCzasPrv {
public:
    TModulCzas(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik);

    // --- calendars ---
    // With StopErr a missing calendar stops the caller with the program's message.
    TharmonCP WydajDaneCPosoby(int Rok, const Tgodnosc& godn, bool StopErr);
    bool DaneCPosobyOk(int Rok, const Tgodnosc& godn);
    // Every person's calendar of the year by person id, in one read: a
    // whole-list tool does not query per payment.
    QHash<int, TharmonCP> KalendarzeRoku(int Rok);
    void CzytajKalendarzOsoby(int Rok, const Tgodnosc& godn, TharmonCP& H);
    // False when there is no calendar and inserting is not allowed, or when the
    // post failed (the failure is shown and nothing is stored).
    bool ZapiszKalendarzOsoby(const TharmonCP& H, bool wolnoDodac);
    void UsunKalendarzOsoby();

    // --- templates ---
    ZbiorDanych* OtworzWzorceRoku(int rok, bool& jest);
    void CzytajWzorzec(TharmonCP& H);
    TharmonCP WydajBiezacyWzorzec();
    TharmonCP WydajWzorzecID(int id);
    bool LokalizujWzorzecTytul(const QString& tytul);
    TharmonCP ZnajdzWzorzecZgodny(const TharmonCP& H);
    bool ZapiszWzorzec(const TharmonCP& H);
    // Deletes the template of the list's current row. The schedules that name
    // it are counted in the same immediate transaction, so none can take it
    // meanwhile; any refuses the deletion (EMojeBledy).
    void UsunBiezacyWzorzec();
    // Adds the standard templates missing (by title, case-blind) in the years of calendars.
    void UzupelnijWzorceStandardowe();
    void UzupelnijWzorceStandardowe(TDataSeryjna dzisiaj);

    // --- register ---
    void NotujPozycjeRejestru(bool nowa, const TnotaPas& nota);
    void UsunPozycjeRejestru();
    TnotaPas WydajPozycjeWidoku();
    // tryb 0: no position kept; 1, 3: the view's current row; 2: the register's current row.
    void OtworzWidokRejestru(int rok, int tryb, const Tgodnosc& godn, int msc);
    // Every other entry of nota's month: "DD.MM.YYYY – DD.MM.YYYY    name" lines.
    QString OpisInnychPozycji(const TnotaPas& nota);
    void ZamknijWidokRejestru();

    TstosNotPas WydajStosCPrejestr(int R, int OdMsc, int MscDo, const Tgodnosc& G, bool sortWgDat, TzbiorPas Z,
                                   const QString& podrodzaj);
    TstosNotPas WydajStosCPrejestrEX(int RokPocz, int MscPocz, int RokKonc, int MscKonc, const Tgodnosc& G,
                                     bool sortuj, TzbiorPas Z, const QString& podrodzaj);
    TsumyPas WydajSumyCPrejestr(int R, int OdMsc, int MscDo, const Tgodnosc& G, bool sortWgDat, TzbiorPas Z,
                                const QString& podrodzaj);
    // The year's register of every person by person id, in one read.
    QHash<int, std::vector<TnotaPas>> RejestrRoku(int rok) { return CzytajRejestrRoku(rok, 0); }
    // One stack per person of godnosci, in order; each year is read once.
    void PaczkaStosyNaWynos(TpaczkaStosyNot& Paczka, int R, int OdMsc, int MscDo,
                            const std::vector<Tgodnosc>& godnosci, bool sortWgDat, TzbiorPas Z,
                            const QString& podrodzaj);

private:
    void OtworzKalendarzOsoby(int Rok, int idOsoby);
    void OtworzRejestr(int rok, int idOsoby);
    void CzytajDni(const std::array<Pole*, 12>& pola, TharmonCP& H) const;
    // The calendar of the current row of CPosoby.
    void CzytajBiezacyKalendarz(TharmonCP& H) const;
    void PiszDni(const std::array<Pole*, 12>& pola, const TharmonCP& H) const;
    TnotaPas CzytajNote() const;
    // The register rows of a year (of one person when idOsoby > 0), by person.
    QHash<int, std::vector<TnotaPas>> CzytajRejestrRoku(int rok, int idOsoby);
    void PrzejdzDoPozycji(int id);
};
