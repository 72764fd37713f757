#pragma once
// What the whole payroll side shares: pay schemes, the calculation parameter
// block with the yearly tax brackets, calculation formats with their periods,
// the other PIT exemptions and the payer's remuneration for paying PIT on
// time.
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "domain/StaleRoczne.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/TablicaOd1.h"
#include "framework/core/Teksty.h"

// ---- Calculation formats of a payment ----
constexpr int FormatWypZero = 0;   // rules up to 2021
constexpr int FormatWypJeden = 1;  // January to June 2022
constexpr int FormatWypDrugi = 2;  // from July 2022
constexpr int RMkoncaFormatu0 = OstatniOkresFormatu(FormatWypZero); // 2021-12
constexpr int RMkoncaFormatu1 = OstatniOkresFormatu(FormatWypJeden); // 2022-06

int DobryFormatWyp(int format);
// The period lies after the format's last one; the current format has none.
bool FormatWypNieaktualny(int format, int rm);
bool RModLipca2022(int rm);

// ---- Other PIT exemptions ----
bool DobryKodZwolnienia(int kod);
int PoprawKodZwolnienia(int kod);
QString NazwaZwolnieniaPit(int kod, bool zNumerem, bool zeSlowem);
QString ListaZwolnienPit();

// Exempt income per other-exemption code 1..3.
using TFloTabelaUinne = TtablicaOd1<double, 3>;

// Range of a list operation (print and summing windows).
enum class Tzakres { za_taPozyc, za_Komplet, za_odPozyc, za_podsum };

// ---- Pay schemes ----
struct TschematPlacowy {
    double spSklaEmerOs = 0;
    double spSklaEmerZa = 0;
    double spSklaRentOs = 0;
    double spSklaRentZa = 0;
    double spSklaChorob = 0;
    bool spJestWypadk = false;
    double spSklaZdrowo = 0;
    double spFunduPracy = 0;
    double spFunduGwaSw = 0;
    double spFunduEmPom = 0;
    double spProcPPKzak = 0;
    double spProcPPKoso = 0;
    double spDodaPPKzak = 0;
    double spDodaPPKoso = 0;
    double spProcKuzysk = 0;
    double spKosztUzysk = 0;
    double spPrcPodatku = 0;
    double spOdliPodatk = 0;
};

using TschematyPlacowe = TtablicaOd1<TschematPlacowy, 5>;

// Parameter group and titles of the schemes.
extern const char* const GrupaSchematowPlac; // "SchematyPłac"
QString TytulSchematuPlac(int n);             // n = 1..5, else empty
// Parameter key of a scheme field: the field's key and the scheme number
// ("SklaEmeryt1", "PPKprocZak3"; schemes 4 and 5 say "SklaRentow").
QString KluczSchematu(const QString& kluczPola, int n);

// ---- Yearly tax brackets ----
struct TprogPodatku {
    double Granica = 0; // income above which the row applies, zł
    double Procent = 0; // tax percent on the income above Granica
    double Kwota = 0;   // row 1: yearly reduction (negative); later rows: tax at Granica
    bool operator==(const TprogPodatku&) const = default;
};
using TprogiRoku = std::vector<TprogPodatku>;

// Keys "<year>Granica_<n>", "<year>Podatek_<n>", "<year>KwotaZł_<n>".
QString KluczProguGranica(int rok, int n);
QString KluczProguPodatek(int rok, int n);
QString KluczProguKwota(int rok, int n);

// The titles the user gave the twenty user-defined HR fields (kept with the
// parameters, group 11).
struct TwlasnePolaKadr {
    static constexpr int ileWpk = 20;
    TtablicaOd1<QString, 20> aTytNowe;

    static QString KluczWzor(int n);
    static QString TytulWzor(int n);
    QString TytulNowy(int n) const;
    void TytulNowy(int n, const QString& tyt);
    QString TytAktual(int n) const;
};

// The options of one list print layout (groups 6-8 of the parameters).
struct TopcjeWydrukuListy {
    QString UkladLis;
    bool PiszDate = false;
    int NumFontu = 0;
    int LewyMarg = 0;
    bool StalyPas = false;
    int Wysokosc = 0;
    int Nstempla = 0;
};
using TopcjeWydrukuList = std::array<TopcjeWydrukuListy, 3>;

// ---- The calculation parameter block ----
// Parameter keys are the field names, except DublowanOsob ("DublowanOsób").
struct TparametryPlac {
    double KosztUzys1 = 0;   // "Koszty standardowe"
    double KosztUzys2 = 0;   // "Koszty podwyższone"
    double Odliczenia = 0;   // "Podstawowa kwota odliczeń miesięcznych"
    // The minimum wage, the forecast wage, its 30-fold and its 60 %: the
    // firm's own by year (StalaRoku, StalaOkresu read them with the law's).
    TstaleRoczne StaleRoczne;
    double ZasPomocSp = 0;   // health base of persons on parental leave
    double PrcTermPit = 0;   // payer's remuneration for PIT on time, per cent
    double ProcUmowy = 0;
    double ProcDywid = 0;
    double ProcNrezy = 0;
    double PrgRyczalt = 0;   // "Maksymalny przychód z osobistej działalności do opodatkowania ryczałtem"
    bool KCHdoPodatku = false;
    bool DublowanOsob = false;
    int RokMscListRO = 0;
    TschematyPlacowe SchematyPlacowe;
    // Bracket rows per year; a year after the last one uses the last year's rows.
    std::map<int, TprogiRoku> ProgiPodatku;
    TwlasnePolaKadr WlasnePola;
    // Group 4: one "0"/"1" per denomination 1 gr .. 500 zł.
    QString NominalyWyplat = QStringLiteral("111111111111111");
    // Groups 6-8: the three list print layouts, in the order of TtypUli.
    TopcjeWydrukuList OpcjeWydrukuList;
    // Group 12: how the address lines of persons and of the firm complete a
    // missing street.
    TopcjeAdresu OpcjeAdresu;
    // The stored set read and written is the spare one, not the main one:
    // false at every start, changed by the set buttons of the dialog.
    bool ZestawZapasowy = false;
};

// Start values (also used by the parameter dialogs as defaults).
TparametryPlac DomyslneParametryPlac();
// Normalisation after the parameters are loaded: PrcTermPit 0 becomes 0.6;
// schemes 1-3 get the person's pension percent equal to the payer's; schemes
// 4 and 5 keep only their own fields.
void PoZaladowaniuParametrowPlac(TparametryPlac& p);

// Percent (0.3 meaning 0.3 %) of the tax the payer keeps for paying on time;
// a raised share is the firm's own parameter.
double ProcentWynagrZaTermin(const TparametryPlac& p, int rok, int miesiac, bool wgOkresu);

// The law's values and the firm's own of list period rm, and of a year.
inline double StalaOkresu(const TparametryPlac& p, TstalaRoku s, int rm) { return StalaOkresu(p.StaleRoczne, s, rm); }
inline TstalaZrodlo StalaRoku(const TparametryPlac& p, TstalaRoku s, int rok) { return StalaRoku(p.StaleRoczne, s, rok); }

// What a year holds no value of its own for and takes from another year: the
// amounts of StalaRoku and the tax brackets (the rows the parameters hold:
// the law's scale with the firm's own over it). Empty for a year that holds
// them all.
struct TbrakRoku {
    QString nazwa;       // the caption of "Stałe płacowe", or "Progi podatku"
    int zRoku = 0;       // the year whose value it takes
    double wartosc = 0;  // the value taken (0 for the brackets)
    bool progi = false;
};
std::vector<TbrakRoku> BrakiRoku(const TparametryPlac& p, int rok);
// The year whose brackets a year without rows of its own is taxed by: the
// latest earlier year with rows (0: none), as the tax calculation takes them.
int RokProgowDla(const TparametryPlac& p, int rok);

// ---- Late-payment interest rate tables ----
// Twenty (date, rate) pairs: the annual rate in per cent in force from that
// day. User data kept with the parameters; nothing fills them by default.
struct TstopaOdsetek {
    TDataSeryjna Data = 0;
    double Proc = 0;
};
using TstopyOdsetek = std::array<TstopaOdsetek, 20>;
// The installation's two tables (Tinstalacja::Odsetki()): statutory interest
// and tax-arrears interest.
struct TodsetkiPlac {
    TstopyOdsetek Ustawowe{};
    TstopyOdsetek Podatkowe{};
};
// The valid pairs (date and rate above 0, date before 31.12.9999) first,
// ascending by date, equal dates in their order; the rest emptied. Gives the
// count of valid pairs.
int SortujStopy(TstopyOdsetek& t);

// Interest on a late payment: the amount, the day after the due date up to and
// including the payment date, every day at the rate in force that day, on a
// 365-day year. Tax interest is rounded to whole złoty, statutory to grosz.
struct TwynikOdsetek {
    QString Blad; // the refusal's message; empty when computed
    double StopoDni = 0;
    double Odsetki = 0;
    double Razem = 0;
};
// The cumulative rate-days up to day x over the first n pairs of a sorted table.
double StopoDni(const TstopyOdsetek& t, int n, TDataSeryjna x);
TwynikOdsetek WyliczOdsetki(TstopyOdsetek tabela, double kwota, TDataSeryjna termin, TDataSeryjna zaplata, bool podatkowe);
