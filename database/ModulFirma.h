#pragma once
// The data module of the open firm's own record, the one row of TBL_FIRMA:
// the firm description text, the transfer parameters, the last transfer and
// contacts tabs, the two contract counters and the allowed users.
//
// Every operation opens the record, works on its row and closes it again,
// also on failure. Every write posts so that a failure reaches the caller:
// an unstored counter would give two contracts one number, and an unsaved
// description must never look saved. An opening failure carries the advice
// text that tells the user the firm description was not read.
#include "database/Zapytania.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Uzytkownik.h"

#include <QObject>
#include <QStringList>

// Each open firm has its own (Tfirma::ModulFirmy()); a test may make one on
// its firm's connection.
class TModulFirma : public QObject {
public:
    // baza: the firm's connection (nullptr: none, every operation is
    // refused). uzytkownik: the user a write is checked
    // against (the firm's own); without one every write is refused.
    explicit TModulFirma(QObject* Aowner = nullptr, Polaczenie* baza = nullptr,
                         const Tuzytkownik* uzytkownik = nullptr);
    ~TModulFirma() override;

    ZbiorDanych* Firmy = nullptr;
    Pole* FirmyIDFIRMY = nullptr;
    Pole* FirmyUPRAWNIENI = nullptr;
    Pole* FirmyParametry = nullptr;
    Pole* FirmyPrzelParam = nullptr;
    Pole* FirmyPrzelOstat = nullptr;
    Pole* FirmyNumZlecen = nullptr;
    Pole* FirmyNumDzielo = nullptr;
    Pole* FirmyKtaktOstat = nullptr;

    // The firm the operations work on (nullptr: none; an operation is then refused).
    Polaczenie* Baza() const { return m_baza; }
    const Tuzytkownik* UzytkownikModulu() const { return m_uzytkownik; }

    // Opens and closes the record: the firm's database is readable.
    void OdczytKontrolnyFirmy();
    // The firm description text (Pisz: stored from the list).
    void PiszCzytParametry(bool Pisz, QStringList& lista);
    // The last number of a commission (zlecenie) or specific-task contract.
    // A write never lowers the stored counter (numer comes back as stored).
    void FirmaNumerUmowy(bool zlecenie, bool pisz, int& numer);
    void FirmaPrzelejFirmyZlec(bool Pisz, QStringList& lista);
    void FirmaPrzelejZakladka(bool pisz, int& id);
    void FirmaKontaktyZakladki(bool pisz, QString& tekst);
    // A firm just copied from the template: every user may open it, the
    // given texts, counters and tabs from nothing.
    void UstawParamStartowe(const QString& ParamFirmy, const QString& ParamPrzel);

private:
    TSpecUdac SpecUdac;
    Polaczenie* m_baza = nullptr;
    const Tuzytkownik* m_uzytkownik = nullptr;
    void Otworz();
    template <typename F>
    void Zapisz(F&& przypisz);
};

// The text added to an opening failure of the firm record.
QString RadaNieczytelnejFirmy();
