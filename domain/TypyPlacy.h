#pragma once
// The payroll vocabulary shared by the calculation, the payments module, the
// list windows and the PIT declarations: pay types with their letters and PIT
// sub-groups, the PIT row, the payout mode with the net-pay split, and the
// pick-lists of typical monthly amounts.
#include "domain/ParametryPlac.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// Pay type of a payment; stored in the database as its letter.
enum TtypPlacy : std::uint8_t {
    tp_Dniowkowa,
    tp_Godzinowa,
    tp_Pensja,
    tp_Umowna,
    tp_Autorska,
    tp_KontraMen,
    tp_Organy,
    tp_Zdywidenda,
    tp_RozneDzial,
    tp_NaleznZagr,
    tp_InneZrodla,
    tp_Nieznana,
};
constexpr int LiczbaTypowPlacy = 12;

// Source of income on the PIT forms.
enum TpodgrupaPit : std::uint8_t {
    pp_Wynagrodz,
    pp_UmowyRozn,
    pp_Autorskie,
    pp_KontraMen,
    pp_OrgPrawne,
    pp_Dywidenda,
    pp_Rdzialaln,
    pp_NaleznZagr,
    pp_InneZrodl,
    pp_SumaGrup,
};
constexpr int LiczbaPodgrupPit = 10;

TtypPlacy TypPlacyZeZnaku(QStringView tekst);
QChar ZnakTypuPlacy(TtypPlacy t);
TpodgrupaPit PodgrupaPitTypuPlacy(TtypPlacy t);
// Description with its aligning trailing blanks.
QString OpisTypuPlacy(TtypPlacy t);
// Help text of the pay-type field: one line per type, then the comment.
QString OpisTypowPlac(bool bezRyczaltu);
bool TypPlacyPracowniczy(TtypPlacy t);
bool TypPlacyPensja(TtypPlacy t);
bool TypPlacyInnaWyplata(TtypPlacy t);
bool TypPlacyStawkowy(TtypPlacy t);
bool TypPlacyZUrlopem(TtypPlacy t);
// 1 day or hour rate, 2 monthly pay, 0 other.
int RodzajStawkiTypu(TtypPlacy t);
int RodzajStawkiZeZnaku(const QString& tekst);
// musi: must be taxed flat-rate; male: small payments of residents may be;
// nierezydent: payments of non-residents may be.
bool KlasaRyczaltuTypu(TtypPlacy t, bool& musi, bool& male, bool& nierezydent);
// 0 none, 1 must (dividend, other), 2 small payment up to PrgRyczalt, 3 non-resident.
int NumerRyczaltuTypu(TtypPlacy t, bool nierezydent, double kwota, const TparametryPlac& p);

QString NazwaPodgrupyPit(TpodgrupaPit p);

// Shows a message for every table row out of place; true when none is.
bool SprawdzTabliceTypowPlac();

// One PIT row: a person's income, costs and tax of one sub-group. The twenty
// amounts live in PitWar in field order; the named accessors overlay it.
struct TwierszPit {
    TpodgrupaPit PitPPodczyt = pp_SumaGrup;
    int PitRMlisty = 0;
    int PitNfmtWypl = 0;
    bool PitToZlece8 = false;
    bool PitToStazAb = false;
    bool PitToUlgaXX = false;
    bool PitToMlodXX = false;
    int PitRodzUlIn = 0;
    bool PitToUlgaIn = false;
    bool PitToPraEme = false;
    std::array<double, 20> PitWar{};

    double& PitPodsTeor() { return PitWar[0]; }
    double& PitZwolniony() { return PitWar[1]; }
    double& PitZasilZZus() { return PitWar[2]; }
    double& PitZaMacierz() { return PitWar[3]; }
    double& PitZmacZwoln() { return PitWar[4]; }
    double& PitUbSpOsoby() { return PitWar[5]; }
    double& PitPrzychDP() { return PitWar[6]; }
    double& PitKosztUzy() { return PitWar[7]; }
    double& PitDochodDP() { return PitWar[8]; }
    double& PitDoUrzedu() { return PitWar[9]; }
    double& PitPobranKCH() { return PitWar[10]; }
    double& PitPrzySpec() { return PitWar[11]; }
    double& PitKuzySpec() { return PitWar[12]; }
    // Cost boxes of the PIT-11 cost field, cells 1..7.
    double& PitNumerKu(int k) { return PitWar.at(static_cast<std::size_t>(12 + k)); }

    double PitPodsTeor() const { return PitWar[0]; }
    double PitZwolniony() const { return PitWar[1]; }
    double PitZasilZZus() const { return PitWar[2]; }
    double PitZaMacierz() const { return PitWar[3]; }
    double PitZmacZwoln() const { return PitWar[4]; }
    double PitUbSpOsoby() const { return PitWar[5]; }
    double PitPrzychDP() const { return PitWar[6]; }
    double PitKosztUzy() const { return PitWar[7]; }
    double PitDochodDP() const { return PitWar[8]; }
    double PitDoUrzedu() const { return PitWar[9]; }
    double PitPobranKCH() const { return PitWar[10]; }
    double PitPrzySpec() const { return PitWar[11]; }
    double PitKuzySpec() const { return PitWar[12]; }
    double PitNumerKu(int k) const { return PitWar.at(static_cast<std::size_t>(12 + k)); }

    void zeruj() { *this = TwierszPit(); }
    void dodaj(const TwierszPit& wp, bool dokladnie);
    bool niePusty() const;
    bool podatkiOk() const;
    bool KoUzyskOK() const;
    bool SpecjalOk() const;
    // Marks the cost box of costs given as an amount; RMlisty is not used.
    void KwadratKu(int RMlisty, double PrcUzysk, double WarUzysk, const TparametryPlac& p);
    int DajKwadrKu() const;
};

using TgrupyPit = std::array<TwierszPit, LiczbaPodgrupPit>;

// Payout mode of the net pay; the database holds "0", "1" or "2".
enum TwyplataGP : std::uint8_t { gp_gotowka, gp_przelew, gp_podzial };

// Splits the net pay between transfer and cash; a percentage above 0 wins
// over a typed transfer amount. A net of 0 or below pays nothing (cash, no
// amount) and keeps the percentage for when the net is positive.
TwyplataGP PodzialWyplaty(double& procent, double& przelew, double netto);
QString TekstSposobuWyplaty(TwyplataGP g);
TwyplataGP SposobWyplatyZTekstu(QStringView tekst);

// Sections of payroll printouts.
enum TnrSekcPlac : std::uint8_t { se_Wynagrodzen, se_InneWyplaty, se_RazemWyplat };
// How the calculation chooses the calculation format of a payment.
enum TustawFmtKalk : std::uint8_t { UstawFmwREF0, UstawFmwDRUGI, UstawFmwAktual, UstawFmwOstatn };

// The pick-lists of typical amounts (from the current parameters) are offered
// only for periods of the current year, and of the year before in January;
// "today" is the date taken at program start.
bool PodpowiedziKwotAktualne(int rok, int miesiac);
bool PodpowiedziKwotAktualne(int rok, int miesiac, const QDate& dzis);
QString WykazKosztowUzyskania(const TparametryPlac& p);
QString WykazOdliczenPodatku(const TparametryPlac& p);

// Names of lists into which a reference payment was imported in this run.
// Held in memory only; nothing may rely on it across runs.
void WyczyscListyStaregoFormatu();
void DodajListeStaregoFormatu(const QString& nazwa);
bool ListaStaregoFormatu(const QString& nazwa);
