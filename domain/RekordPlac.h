#pragma once
// One payment of one person on one payroll list, with its gross-to-net
// calculation. The same record serves as a sum of payments for list totals,
// cards and declarations.
#include "domain/Godnosc.h"
#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
#include "domain/StarePP.h"
#include "domain/Swiadczenia.h"
#include "domain/TypyPlacy.h"
#include "domain/Ubezpieczenia.h"
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

struct TharmonCP;

// What to clear when a list is copied from an earlier month.
struct TopcjeLisCzyscStare {
    bool Lcs_Wszyscy = false;
    bool Lcs_DniGodz = false;
    bool Lcs_TyUbezp = false;
    bool Lcs_Ogolne = false;
    bool Lcs_TabSkla = false;
    bool Lcs_Swiadcz = false;
    bool Lcs_Czasowe = false;
    bool Lcs_OpcZusu = false;
    bool Lcs_OpcjPPK = false;
    bool Lcs_Wyplata = false;
    bool Lcs_TabSwia = false;
    double Lcs_PPKpdsZak = 0;
    double Lcs_PPKpdsOso = 0;
    double Lcs_PPKdodZak = 0;
    double Lcs_PPKdodOso = 0;
};

// Message of the refused recalculation of a January-June 2022 payment.
extern const char* const KomunikatFormatu1;

struct TrekordPlac;

// ---- One description of the payment's fields ----
// Each field of a payment is described once: where it lives in the record,
// the column of TBL_WYPLATY that keeps it, how it adds up in a sum record and
// which partial clears empty it. Clearing, summing and the table row follow it.

// How a field adds up in a sum record.
enum class TsumaPola : std::uint8_t {
    Bez,      // left as it is
    Dodaj,    // added
    Lub,      // set once any payment sets it
    Zeruj,    // a rate: means nothing in a sum, so 0
    Przyjmij, // the payment's own value
    Dodatni,  // the payment's value when above 0
    Jeden,    // 1 once any payment has 1
    Niepusty, // the payment's text when not empty
    Tytul,    // the insurance title of the first payment with its own ZUS code
};

// Groups of settings the partial clears empty (bits).
enum TgrupaCzyszczenia : unsigned {
    cz_Brak = 0,
    cz_TytUbezp = 1u << 0,  // the insurance title code
    cz_InnyZus = 1u << 1,   // the own ZUS code switch
    cz_Normalne = 1u << 2,  // set and correction options
    cz_Reszta = 1u << 3,    // lump-sum tax and the typed rate
    cz_InneZus12 = 1u << 4, // typed bases and contributions
    cz_Wyplata = 1u << 5,   // payout options
    cz_DniGodz = 1u << 6,   // pay days and hours
};

// How the stored column follows the field.
enum class TkolumnaPola : std::uint8_t {
    Brak,        // not stored
    Zwykla,      // read and written
    Format,      // the calculation format: read first, clamped to the known formats
    Odczyt,      // read only: another field of the same column writes it
    StaryFormat, // formats 0 and 1; a later format stores zero and reads nothing
    NowyFormat,  // format 2 on; earlier formats leave the column to their own field
    StaryZNowym, // formats 0 and 1; from format 2 the column belongs to a NowyFormat field
};

// Where the field lives: a function giving the field of a record.
using TdostepPola =
    std::variant<double& (*)(TrekordPlac&), bool& (*)(TrekordPlac&), int& (*)(TrekordPlac&),
                 QString& (*)(TrekordPlac&), TtypPlacy& (*)(TrekordPlac&), TwyplataGP& (*)(TrekordPlac&),
                 TskladnikPlacy& (*)(TrekordPlac&), TdefiAbsSwiadcz& (*)(TrekordPlac&)>;

struct TopisPolaPlac {
    QString pole; // the member as code names it ("Ubezpiecze[ru_Emeryt].podstawa")
    TdostepPola dostep;
    QString kolumna; // column of TBL_WYPLATY; empty when not stored
    TkolumnaPola zapis = TkolumnaPola::Brak;
    QString kopia;   // a further column written with the same value, never read
    TsumaPola suma = TsumaPola::Bez;
    unsigned czysc = cz_Brak; // TgrupaCzyszczenia bits
};

// Every described field, stored ones in the column order of TBL_WYPLATY.
const std::vector<TopisPolaPlac>& OpisyPolPlac();

struct TrekordPlac {
    double nicFloa = 0;
    bool nicLogi = false;
    bool TOSUMAREK = false;
    bool ZNALEZIONO = false;
    bool Opisy_Tak = false;
    bool Sklad_Tak = false;
    bool Ubezp_Tak = false;
    bool Wypla_Tak = false;
    bool Absnc_Tak = false;
    bool Bez_Tresci = false;
    bool cel_Kalk = false;
    bool cel_Inne = false;
    bool Scal_SKSW = false;
    int LP = 0;
    int ixPocz = 0;
    int ixKonc = 0;
    Tgodnosc Godnosc;
    // The person's date of birth (the PESEL's where HR holds none; 0: not
    // known) and sex as HR holds them when the payment is read: the Labour
    // Fund and FGŚP go by age. Not stored with the payment.
    TDataSeryjna UrodzonyOsoby = 0;
    bool KobietaOsoby = false;
    int NformatWyp = FormatWypDrugi;
    TstarePP RstarePP;
    QString NazwaListy;
    TtypPlacy TypPlacy = tp_Nieznana;
    bool ToZlece8 = false;
    bool DoRyczaltu = false;
    bool ToAbsoStaz = false;
    bool ToUlgaXX = false;
    bool ToMlodyXX = false;
    int RodzUlgiIn = 0;
    bool ToPracEmer = false;
    double WarPlacyStaw = 0;
    double DniRobocze = 0;
    double GodzRobocze = 0;
    bool StawWpisTak = false;
    double StawkaDzien = 0;
    double StawkaGodzi = 0;
    double Wynagrodz = 0;
    bool ZestawNIE = false;
    bool KorektaTAK = false;
    bool InnyKodZus = false;
    QString KodZglosz1;
    QString KodZglosz2;
    QString KodZglosz3;
    int ileSkladn = 0; // a sum record adds the counts; loops use IleSkladnUzytych
    TskladnikiListy Skladniki;
    double SumaSKplus = 0;
    double SumaSKminus = 0;
    double SumaSkladn = 0;
    double Razem = 0;
    double PodsTeoret = 0;
    double PodSpolecz = 0;
    int RodzPPK = 0;
    double PrcPPKpdsFir = 0;
    double WarPPKpdsFir = 0;
    double PrcPPKpdsPan = 0;
    double WarPPKpdsPan = 0;
    double PrcPPKdodFir = 0;
    double WarPPKdodFir = 0;
    double PrcPPKdodPan = 0;
    double WarPPKdodPan = 0;
    double WarPPKSumFir = 0;
    double WarPPKSumPan = 0;
    double WartPPK = 0;
    bool ObnizSklaPPK = false;
    double PPKimportFir = 0;
    bool InnePolaUb = false;
    double prvPPKsumWliczFir = 0;
    QString Kod30krotn;
    bool InnePodsUb = false;
    bool InneSklaUb = false;
    TubezpOsoby Ubezpiecze;
    double UbOsobyERC = 0;
    double UbZaklaERW = 0;
    double UbSpoleczn = 0;
    double UbezpOsoby = 0;
    double UbezpFirmy = 0;
    double UbezpRazem = 0;
    double ROBO_POZDRO = 0;
    bool ROBO_BEZULG = false;
    TFloTabelaUinne Sumy_UlgInne;
    double PrzychUlgaXX = 0;
    double PrzychUInna = 0;
    double SumBezUsp = 0;
    double Brutto = 0;
    double Przychod = 0;
    bool UzyskProcent = false;
    double PrcUzysk = 0;
    double WarUzysk = 0;
    double UlgaEkstra = 0;
    double Dochod = 0;
    double DochodRound = 0;
    double PrcPodatku = 0;
    double WarPodatku = 0;
    double Odliczenia = 0;
    double USplusKCh = 0;
    bool WpisKChTAK = false;
    double WartoscKCh = 0;
    bool WpisZalTak = false;
    double ZalPodatku = 0;
    bool ZaniechAll = false;
    double ZalZaniech = 0;
    double DoUrzedu = 0;
    double DoWyplaty = 0;
    TwyplataGP JakPlacic = gp_gotowka;
    double ProcentGP = 0;
    double PrzelewGP = 0;
    double GotowkaGP = 0;
    bool BezOgranNFZ = false;
    int ileAbsenc = 0; // a sum record adds the counts; loops use IleAbsencUzytych
    TswiadczeListy Absencje;
    TsumySkladnikow SumySklaPla;
    TsumyASW SumyAbsSwia;
    double RazemAbsSwia = 0;
    std::vector<int> aUnikalneRM;

    // ---- queries ----
    bool ToFmatWypla0() const { return NformatWyp == 0; }
    bool ToFmatWypla1() const { return NformatWyp == 1; }
    bool ToFmatWypGe2() const { return NformatWyp > 1; }
    int RokMiesLis() const;
    TpodgrupaPit ZrodloDlaPit() const { return PodgrupaPitTypuPlacy(TypPlacy); }
    bool WyplataInna() const { return TypPlacyInnaWyplata(TypPlacy); }
    bool WyplPensjaP() const { return TypPlacyPensja(TypPlacy); }
    bool WyplStawkaGD() const { return TypPlacyStawkowy(TypPlacy); }
    int StawkaJaka() const { return RodzajStawkiTypu(TypPlacy); }
    bool UrlopPlatny() const { return TypPlacyZUrlopem(TypPlacy); }
    bool PotencRyczalt() const;
    int NumerRyczalt(bool NieRezyd, const TparametryPlac& P) const;
    bool NaPitRyczalt(bool NieRezyd, const TparametryPlac& P) const { return NumerRyczalt(NieRezyd, P) != 0; }
    QString TytulUbezp() const { return KodZglosz1 + KodZglosz2 + KodZglosz3; }
    bool DotyczyPPK() const { return RodzPPK == 1 || WartPPK > 0; }
    double PPKwliczaFir() const;
    bool UbDowolneOk() const { return UbezpDowolneObjete(Ubezpiecze); }
    bool UbSpoleczOk() const { return UbezpSpoleczneObjete(Ubezpiecze); }
    bool UbZdrowotOk() const { return UbezpZdrowotneObjete(Ubezpiecze); }
    bool KwotaZdroOk() const { return UbezpZdrowotneKwota(Ubezpiecze); }
    bool FunduszeOk() const { return FunduszeObjete(Ubezpiecze); }
    bool KwotaFundOk() const { return FunduszeKwota(Ubezpiecze); }
    bool KwZdroNFZOk() const { return KwotaZdroOk() || WartoscKCh != 0; }
    bool ToUzysk50proc() const;
    // The declared costs and relief the tax chain used: costs of a payment
    // without taxable income (a fully exempt one) and relief where there was
    // no tax to reduce reduced nothing and are not used. Costs beyond a
    // taxable income stay as declared: the payout check flags them.
    double KosztyUzyte() const;
    double OdliczeniaUzyte() const;
    QString TytUlgaEkstraDok() const;
    double WyplaconeZZus() const;
    double WyplaconyZmac(bool& zwoln) const;
    int LiczRozneRM() const;
    // Used slots, never more than the arrays hold (a sum record adds counts).
    int IleSkladnUzytych() const;
    int IleAbsencUzytych() const;

    // ---- component slots 1..12 ----
    void CzyscSkladnik(int N);
    TskladnikPlacy DajSkladnik(int N) const;
    void ZapiszSkladnik(int N, const TskladnikPlacy& SP);
    void ScalSkladniki();
    bool DopisanoSkladnik(const TskladnikPlacy& SP);
    void SkladnikiTypu(const QString& symb, TskladnikiListy& SL, int& ile) const;
    int SkladnZerujTyp(const QString& symb);
    bool JestPustySkladn(int& N) const;
    bool ZamienSkladniki(int X, int Y);

    // ---- benefit entries 1..8 ----
    void CzyscSwiadcz(int N);
    TdefiAbsSwiadcz DajSwiadcze(int N) const;
    void ZapiszSwiadcz(int N, const TdefiAbsSwiadcz& D);
    void ScalAbsSwiadcz();
    bool DopisanoSwiadcz(const TdefiAbsSwiadcz& D);
    void AbsSwiadczTypu(int NumSw, TswiadczeListy& AL, int& ile) const;
    int SwiadczZerujTyp(int NumSw);
    bool JestPusteSwiadcz(int& N) const;
    bool ZamienSwiadcze(int X, int Y);

    // ---- clearing ----
    void Czysc();
    void CzyscTytUbezp();
    void CzyscUstawneOgolne(bool Normalne, bool InnyZus, bool reszta);
    void CzyscInneZus12();
    void CzyscUstawneWyplata();
    // firmaPPK: the firm takes part in PPK.
    void CzyscStareDane(const TopcjeLisCzyscStare& opcje, bool firmaPPK);
    // Empties the fields of the given clearing groups (TgrupaCzyszczenia bits).
    void CzyscGrupy(unsigned grupy);

    // ---- summing ----
    void PrzypiszNaglowek(const TrekordPlac& R) { Godnosc = R.Godnosc; }
    void DosumujRekord(const TrekordPlac& R, bool wpiszGodn);
    TrekordPlac TraktujJakoSume(bool wpiszGodn) const;
    // The sums per type are counted by the catalogue's types (the first
    // catalogue given, when the sums had none).
    void DosumujEkstra(const TrekordPlac& R, bool DatySW, const TkatalogSkladnikow& katalog);
    void GenerujEkstra(const TkatalogSkladnikow& katalog);
    void WyszukajSumujASW(bool DajDaty, double& SumaWar, TsumyASW& SumyASW) const;

    // ---- filling from schemes and schedules ----
    void WstawSchematPlacy13(const TschematPlacowy& SP, double PrcWypadk);
    // ZdrPodstawa: the health base of persons on parental leave (the firm's parameter).
    void WstawSchematPlacy4(const TschematPlacowy& SP, bool SpoTak, double SpoWar, double SpoPrc, bool ZdrTak,
                            double ZdrPodstawa);
    void WstawSchematPlacy5(const TschematPlacowy& SP, double SpoPrc, bool& Err);
    void WstawDGplacoweHarmon(bool DniTak, bool GodzTak, int Msc, const TharmonCP& H);

    // ---- calculation ----
    // Chooses the variant by the format and computes in place. A January-June
    // 2022 payment edited with UstawFmwAktual is refused: the message is shown
    // and the silent abort raised, the record left as it was. P: the
    // calculation parameters of the payment's firm, handed by the caller;
    // firmaPPK: that firm takes part in PPK (its description's switch).
    void WYLICZ_REKORD(TustawFmtKalk UstawFmw, const TparametryPlac& P, bool firmaPPK);
    void WYLICZ_REK_ZERO(const TparametryPlac& P, bool firmaPPK);
    void WYLICZ_REK_DRUGI(const TparametryPlac& P, bool firmaPPK);
    void Licz_Ubezp_ZUS(double Pspole, double Pzdrow, double Pfprac, double PfgwSw, double PfemPo,
                        const TstaleRoczne& stale);
    void Licz_Skladki_PPK(double& ppk_FP, bool firmaPPK);
    void PODAT_PRZYCH_ZDR();
    void SugerujParamXXXstare();
    void UstawRodzKuzysk2021(const TparametryPlac& P);
    void SugerujRodzKuzysk2021();
    void UstawParPodatku2021();
    void SugerujParPodatku2021();
    bool OdpisNfzTak() const;
    double OdpisNfz775() const;
    double OdpisNfzWartosc(double odp775) const;

private:
    void WYLICZ_WSPOLNIE(bool zero, const TparametryPlac& P, bool firmaPPK);
};

// ---- Labour Fund and FGŚP ----
// The person's age frees the payer of both funds in the list's period
// (FunduszeZwolnioneWiekiem by the person's date of birth and sex).
bool FunduszeZwolnioneWiekiem(const TrekordPlac& r);
// The fund line's base or amount is the clerk's own (typed): the age does not
// take it away.
bool SkladkaWpisana(const TrekordPlac& r, TrodzajUbezp ru);
// The base the payment adds to the person's month for the Labour Fund
// threshold: its Labour Fund base (the pension base without the yearly cap)
// when the line is covered and a compulsory pension or disability line with
// it; otherwise 0.
double PodstawaFunduszuPracy(const TrekordPlac& r);
// The line's base or amount is the clerk's own: the clerk states the fund is
// due (another title of the person with this payer, a part month's
// employment).
bool FunduszPracyWpisany(const TrekordPlac& r);
// Whether the payment bears the Labour Fund on its own: the line covered and
// its base typed, or, the person not freed by age, the base reaching the
// threshold of the list's period (the minimum wage of that year: the firm's
// own, else the law's).
bool FunduszPracyWyplaty(const TrekordPlac& r, const TstaleRoczne& stale);
// The payment's Labour Fund when the person's month is found to bear it: the
// amount it carries, or, where it carries none by its own base, its rate on
// its base; none for a person freed by age (a typed one stays).
double FunduszPracyNaleznyOsoby(const TrekordPlac& r);
// The payment's Labour Fund and FGŚP (the payer's parts) made fp and fgsp,
// with the payer's and the overall contribution totals that hold them.
void UstawFunduszeFirmy(TrekordPlac& r, double fp, double fgsp);
// The payer's contribution total the payment has with Labour Fund fp and FGŚP fgsp.
double UbezpFirmyZFunduszami(const TrekordPlac& r, double fp, double fgsp);

// ---- contribution blocks of reports ----
// Whether a report's block of contribution line ru counts payment r: the line
// covered and, for the three funds (FP, FGŚP, FEP), the payer's amount not 0,
// read once the person's month has settled r (TfunduszPracyMiesiecy::Rozlicz).
// A fund the threshold or the person's age takes away is borne by none: its
// block neither counts the payment nor sums its base, whatever the line's flag
// (the clerk's) says. So a fund block's amount is its rate groups' rate times
// its base, to the grosz of each payment's rounding.
bool LiczonaWBloku(const TrekordPlac& r, TrodzajUbezp ru);
// The base r adds to the block of line ru: a fund's only where the block
// counts r, every other line's as it stands.
double PodstawaWBloku(const TrekordPlac& r, TrodzajUbezp ru);
