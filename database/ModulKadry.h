#pragma once
// The HR data module: rows of TBL_KADRY as HR records at three levels, the
// open view as a package, HR templates filled for a person, the values HR
// tools compute written back, a CSV import stored all or nothing, and the
// descriptions of the HR columns and cards.
#include "database/ModKadryPrv.h"
#include "database/dostep/Polaczenie.h"
#include "domain/OpisyPol.h"
#include "domain/RekordKadr.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

enum TsekcRekKadr { srk_Standard = 0, srk_BezTresci = 1, srk_Zrelacjami = 2 };

class TModulKadry : public TModKadryPrv {
public:
    TModulKadry(QObject* Aowner, Ttryb tryb, Polaczenie* baza, Polaczenie* techniczna, const Tuzytkownik& uzytkownik);

    TopisyPol OpisyPol;
    void InicjujOpisyPol(bool full) override;

    // --- reading (an empty record with ZNALEZIONO false when there is no row) ---
    void RkadryStandard(TrekordKadr& R) { CzytajRekord(R, srk_Standard); }
    void RkadryBezTresci(TrekordKadr& R) { CzytajRekord(R, srk_BezTresci); }
    void RkadryRelacyjne(TrekordKadr& R) { CzytajRekord(R, srk_Zrelacjami); }
    void RSkadryStandard(const Tgodnosc& G, TrekordKadr& R) { CzytajOsobe(G, R, srk_Standard); }
    void RSkadryBezTresci(const Tgodnosc& G, TrekordKadr& R) { CzytajOsobe(G, R, srk_BezTresci); }
    void RSkadryRelacyjne(const Tgodnosc& G, TrekordKadr& R) { CzytajOsobe(G, R, srk_Zrelacjami); }
    void PaczkaKadrNaWynos(TPaczkaKadrowa& Paczka, TsekcRekKadr sekcja);
    void RekordyKadrNaWynos(std::vector<TrekordKadr>& Rekordy, TsekcRekKadr sekcja);
    // techniczna: the installation's technical connection, required by the
    // relations (srk_Zrelacjami) only.
    static void WydajPaczkeKadrowa(TsekcRekKadr sekcja, int Zakres, TPaczkaKadrowa& Paczka, Polaczenie* baza,
                                   Polaczenie* techniczna = nullptr);
    // Every person's dates of employment and of compulsory and voluntary
    // pension and disability insurance, date of birth, PESEL and sex, by
    // person id: what a person's Labour Fund and FGŚP month is settled by,
    // read in one pass; nothing else of the record.
    // Only person idOsoby's when given.
    static QHash<int, TrekordKadr> KadryFunduszuPracy(Polaczenie* baza, int idOsoby = 0);

    // --- templates (the address fields by the firm's address options) ---
    // katalog: the types the HR record's components are described by.
    // dataDokumentu: the document date, "DD.MM.YYYY".
    void WstawDaneKadrowe(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje, const QString& dataDokumentu,
                          QStringList& Tresc, const QString& Plain);
    void WstawDaneKadroweOsoby(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                               const QString& dataDokumentu, const Tgodnosc& G, QStringList& Tresc,
                               const QString& Plain);

    // --- writing into the current row; a failed post is shown and the row
    // stays in edit (the result says whether it was stored) ---
    void NotujSkladnikiPlacy(const TrekordKadr& R);
    bool NotujWynagrodzenie(const TrekordKadr& R, bool zapisz);
    bool NotujStaz(const TrekordKadr& R, bool zapisz);
    bool NotujUrlop(const TrekordKadr& R, bool zapisz);
    bool ZapiszNrEwidencPPK(const QString& NrEwiPPK);
    void PoDodaniuRekorduZplanszy(const Tgodnosc& Godn, const QString& CzasPracy);
    Pole* PoleSkladnikiPla() const { return KadrySkladnikiPla; }
    Pole* PoleSkladnListBox() const { return KadrySkladnListBox; }

    // Stores the persons of a CSV import in one transaction; any refusal
    // rolls the whole import back and raises EMojeBledy naming the person.
    void ZapisImportCsv(const TPaczkaKadrowa& A);

private:
    void CzytajRekord(TrekordKadr& R, TsekcRekKadr sekcja);
    void CzytajOsobe(const Tgodnosc& G, TrekordKadr& R, TsekcRekKadr sekcja);
    void PiszRekordImportu(const TrekordKadr& R);
    bool Edycja();
    static QString TytulKarty(const QString& nazwa);
};

// The date of birth (the PESEL's where the record holds none) and the sex HR
// holds for a person: a payment is calculated by its person's age. A read
// takes the one person as HR holds it at that moment, other workstations'
// commits included, so every calculation goes by HR as committed when it
// runs. A walk that only reads many payments opens itself for its length
// (ZacznijSpacer / ZakonczSpacer, which nest): its first read takes every
// person at once and its later reads are answered from that, so the whole
// walk goes by HR as it stood at its start; what it read is dropped when the
// last walk open ends.
class TwiekOsobyKadr {
public:
    explicit TwiekOsobyKadr(Polaczenie* baza) : Fbaza(baza) {}
    // false (urodzony 0) when HR holds no such person. Inside a walk the
    // walk's read answers, unless zeSpaceru is false (a calculation).
    bool Czytaj(int idOsoby, TDataSeryjna& urodzony, bool& kobieta, bool zeSpaceru = true);
    void ZacznijSpacer() { ++Fspacery; }
    void ZakonczSpacer();

private:
    struct Twiek {
        TDataSeryjna urodzony = 0;
        bool kobieta = false;
    };
    Polaczenie* Fbaza;
    Wyrazenie Fzapytanie;
    int Fspacery = 0;
    std::optional<QHash<int, Twiek>> Fosoby; // every person, read by the walks open
};
