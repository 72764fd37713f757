#pragma once
// The monthly ZUS report builder: the payments of a list set become one KEDU
// package with DRA, RCA, RPA and RSA. It reads everything once through
// TzrodloRaportowZus, then each test and each writing pass walks memory only.
#include "declarations/PaczkaZus.h"
#include "domain/FunduszPracy.h"
#include "domain/NotyPas.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "framework/core/Zaokraglanie.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// What the builder needs of an open list set: the payments module's whole set,
// the HR module's records and the working-time module's register entries.
class TzrodloRaportowZus {
public:
    virtual ~TzrodloRaportowZus() = default;
    // Every HR record with its relations.
    virtual TPaczkaKadrowa PaczkaKadr() = 0;
    // Every payment of the set in the set's order: by person, then list.
    virtual TpaczkaPlacowa PaczkaPlac() = 0;
    // The register entries of these persons in that month, of the given kinds.
    virtual TpaczkaStosyNot PaczkaNot(const std::vector<Tgodnosc>& osoby, int rok, int msc, TzbiorPas rodzaje) = 0;
    // Lets pending window messages through between persons.
    virtual void PrzepuscKomunikaty() {}
    // The Labour Fund of the months of the set's payments: every payment of
    // those months with this payer, whatever lists the set holds, as the
    // set's summary and prints settle it. None from a source that knows no
    // payments beyond the set's: the set's own payments settle it then.
    virtual std::optional<TfunduszPracyMiesiecy> FunduszPracyMiesiaca() { return std::nullopt; }
    // The firm's own yearly values (the minimum wage of each year) the set's
    // own payments are then settled with; none: the law's rows.
    virtual TstaleRoczne StaleRoczne() { return {}; }
    // The lists of list period rm (year * 12 + month) with payments the
    // month counts that the set leaves out, by name.
    virtual QStringList ListyPominiete(int rm)
    {
        (void)rm;
        return {};
    }
};

enum TprocesZus { cc_RCA, pp_RPA, ss_RSA, dd_DRA };

class TzusRapXml {
public:
    // firma: the payer's description values (borrowed).
    explicit TzusRapXml(const TwartosciFirmy& firma, const TwersjaKedu& wersja = WersjaKeduAktualna())
        : Ffirma(firma), Fwersja(wersja)
    {
    }

    void Inicjuj(TzrodloRaportowZus& zrodlo, int NumerSesji, const QString& pathExport, const QString& terminZus,
                 int rok, int msc, int nrRaportu, bool OSOBNO, bool PUSTE, bool jestRSA, int InnyRokRPA,
                 const std::vector<Tgodnosc>& OsobyNaRPA);
    void TestujEksport(bool& RCA, bool& RSA, bool& RPA);
    // dataDokumentu: the document date, "DD.MM.YYYY".
    void EksportRaportow(bool RCA, bool RSA, bool RPA, bool DRA, const QString& dataDokumentu);
    void Koniec();

    // The writer while the builder lives (tests read its lines).
    const TpaczkaZus* Paczka() const { return FpakaZus.get(); }

private:
    const TwartosciFirmy& Ffirma;
    const TwersjaKedu& Fwersja;
    int FnrSesjiExp = 0;
    QString FpathExport;
    QString FterminZus;
    int Frok = 0;
    int Fmsc = 0;
    int FnrRaportu = 0;
    bool FCP_OSOBNO = true;
    bool FC_PUSTE = true;
    int FinnyRokRPA = 0;
    std::vector<Tgodnosc> FosobyNaRPA;
    TprocesZus FPROCES = cc_RCA;
    bool FSUMUJ = false;
    bool F1SZYREK = false;
    std::unique_ptr<TpaczkaZus> FpakaZus;
    TzrodloRaportowZus* Fzrodlo = nullptr;
    TPaczkaKadrowa FpaczkaKadr;
    TpaczkaPlacowa FpaczkaPlac;
    bool FC_PYTANO = false;
    bool FC_ZGODA = true;
    TpaczkaStosyNot FpaczkaNoty;
    // Person id -> position, so each pass finds records without a search.
    QHash<int, int> FindeksKadr;
    QHash<int, int> FindeksNot;
    // The persons' months the DRA charges the set's share of.
    TfunduszPracyMiesiecy FfunduszPracy;
    // The month a payment's Labour Fund is settled in: its list's, else the report's.
    int MiesiacFunduszu(const TrekordPlac& r) const;

    // The walk points into the packages and copies nothing but what it must
    // change: a sum record of merged titles, a payment whose health amount
    // the RCA takes from its line.
    const TrekordPlac* FrekordPlac = nullptr;
    const TrekordKadr* FrekordKadr = nullptr;
    const TstosNotPas* FRekStosNot = nullptr;
    size_t Fkursor = 0;       // the next payment of the current person
    size_t FkoniecOsoby = 0;  // past the current person's last payment
    std::vector<TrekordPlac> Fsumy; // the current person's sum records (merged titles)
    size_t FnrSumy = 0;
    bool FpoSumach = false;   // the current person is walked through Fsumy
    TrekordPlac Fpoprawiony;
    // The HR record the writer holds: loaded only for a person whose block is
    // written, and once while the person stays the same.
    const TrekordKadr* FkadryPaczki = nullptr;
    void KadryDoPaczki();

    void StartProcesu(TprocesZus P);
    bool NastepnyRekord();
    // The payment as the current pass sees it: in place, or a corrected copy.
    const TrekordPlac& Wez(const TrekordPlac& r);
    void Scal(size_t od, size_t doN);
    bool DoRCA();
    bool DoRPA() const;
    // The benefit events of the current record in writing order; with pisz
    // they are written, otherwise only counted.
    int ZdarzeniaRSA(bool pisz);
    bool PytajFundusze();
};
