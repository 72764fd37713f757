#pragma once
// The monthly ZUS report builder: the payments of a list set become one KEDU
// package with DRA, RCA, RPA and RSA. It reads everything once through
// TzrodloRaportowZus, then each test and each writing pass walks memory only.
#include "declarations/PaczkaZus.h"
#include "domain/NotyPas.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "framework/core/Zaokraglanie.h"

#include <QHash>
#include <memory>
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
};

// The Labour Fund of one person's payments of month rm (year * 12 + month)
// with this payer: due on every payment when their bases summed (a part
// month's employment, by the HR record's dates, converted to a full month;
// none when the HR record holds the insurance only voluntarily) reach the
// threshold; otherwise only what the payments carry.
class TfunduszPracyOsoby {
public:
    TfunduszPracyOsoby(const TrekordKadr& kadry, int rm);
    void Dodaj(const TrekordPlac& r);
    double Kwota() const;

private:
    double PodstawaPelnegoMiesiaca(const TrekordPlac& r) const;
    int Frm;
    bool Fdobrowolne;
    TDataSeryjna Fzatrudniony, Fzwolniony;
    Extended Fpodstawa = 0, Fniesione = 0, Fnalezne = 0;
};
double FunduszPracyOsoby(const std::vector<TrekordPlac>& wyplaty, const TrekordKadr& kadry, int rm);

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
    void EksportRaportow(bool RCA, bool RSA, bool RPA, bool DRA);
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
    TrekordKadr FrekordKadr;
    TrekordPlac FrekordPlac;
    TPaczkaKadrowa FpaczkaKadr;
    TpaczkaPlacowa FpaczkaPlac;
    std::vector<TrekordPlac> BUFOR; // the current person's records, in reverse
    bool FC_PYTANO = false;
    bool FC_ZGODA = true;
    TstosNotPas FRekStosNot;
    TpaczkaStosyNot FpaczkaNoty;
    // Person id -> position, so each pass finds records without a search.
    QHash<int, int> FindeksKadr;
    QHash<int, int> FindeksNot;
    size_t Fkursor = 0;

    void StartProcesu(TprocesZus P);
    bool NastepnyRekord();
    void Scal(std::vector<TrekordPlac>& A) const;
    bool DoRCA();
    bool DoRPA() const;
    // The benefit events of the current record in writing order; with pisz
    // they are written, otherwise only counted.
    int ZdarzeniaRSA(bool pisz);
    bool PytajFundusze();
};
