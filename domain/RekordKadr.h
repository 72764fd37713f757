#pragma once
// The HR record of one person (one row of TBL_KADRY): identity, documents,
// addresses, employment periods and seniority, working time, leave, pay,
// PPK, medical checks and training, insurance, the related bank, tax office
// and health-fund branch, and the user-defined fields. A value record; the
// HR data module reads and writes it. Also the titles of the user-defined
// fields and the package of HR records with a cursor.
#include "domain/Godnosc.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordySpisow.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/PolaDokumentu.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

struct TkatalogSkladnikow;

struct TrekordKadr {
    bool ZNALEZIONO = false;
    bool RELACJE = false;
    bool SELEKCJA = false;
    bool Bez_Tresci = false;
    Tgodnosc Godnosc;
    bool ToArchiwum = false;
    QString Imie2;
    bool Kobieta = false;
    QString Ojciec, Matka;
    TDataSeryjna Urodzony = 0;
    QString StanCywilny, MsceUrodz, NazwRodowe, Obywatel, Cudzoziemiec;
    QString KodDokum, Dowod, DowodWydal, Paszport, Pesel, Nip;
    bool Nierezydent = false;
    QString NumIdtZagr, TypIdtZagr, KrajIdtZagr;
    QString KodWykszt, KodZawodu, Zawod;
    QString Kraj, Wojewodz, Powiat, Kod, Miasto, Gmina, Ulica, Dom, Mieszk, Poczta, Skrytka, Telefon, Email;
    QString MiastoLubWies;
    QString Z_Kraj, Z_Wojewodz, Z_Powiat, Z_Kod, Z_Miasto, Z_Gmina, Z_Ulica, Z_Dom, Z_Mieszk, Z_Poczta, Z_Skrytka,
        Z_Telefon, Z_Email;
    bool Z_AdresNaPit = false;
    QString JednOrgan, GrupaOsob, CharZatrud, CzasPracy;
    TDataSeryjna DataUmowy = 0;
    QString Stanowisko;
    TDataSeryjna Zatrudniony = 0, Zwolniony = 0;
    TDataSeryjna ZatrPoprzed = 0, ZwolPoprzed = 0;
    TDataSeryjna ZatrStarszy = 0, ZwolStarszy = 0;
    int StazFirmaLat = 0, StazFirmaMies = 0, StazFirmaDni = 0;
    int StazPoprzLat = 0, StazPoprzMies = 0, StazPoprzDni = 0;
    QString KodPwsw;
    TDataSeryjna Pwsw_Od = 0, Pwsw_Do = 0;
    QString Etat; // "LLLMMM": numerator and denominator of the fraction
    int NormaCPgodz = 0, NormaCPminut = 0;
    double PrivUrlopDni = 0;
    double PrivUrlPoprz = 0;
    TDataSeryjna UrlPoprzRok = 0;
    QString TypWynagrodz;
    double WynagrStawka = 0;
    double WynPrzPrzeszer = 0;
    TDataSeryjna DataPrzeszereg = 0;
    QString SkladnikiPla;
    bool JestUlgaXXlat = false;
    int RodzajUlgInne = 0;
    double ProcentPPKzak = 0, ProcentPPKoso = 0, ProcPPKdodZak = 0, ProcPPKdodOso = 0;
    TDataSeryjna DataPrzystPPK = 0, DataRezygnPPK = 0;
    QString EwidencjaPPK;
    TDataSeryjna BadaniaData = 0, BadaniaNast = 0;
    QString BadaniaTyp, BadaniaOpis;
    TDataSeryjna SzkolenieData = 0, SzkolenieNast = 0;
    QString SzkolenieTyp, SzkolenieOpis;
    QString ZajecieWynagr;
    QString KodZglosz1, KodZglosz2, KodZglosz3;
    bool ObowUemeryt = false, ObowUrentow = false, ObowUchorob = false, ObowUwypadk = false;
    TDataSeryjna DataObowUspole = 0, DataObowUzdrow = 0;
    bool DobrUemeryt = false, DobrUrentow = false, DobrUchorob = false;
    TDataSeryjna DataDobrUemeryt = 0, DataDobrUrentow = 0, DataDobrUchorob = 0, DataDobrUzdrowo = 0;
    TDataSeryjna DataObowFPracy = 0, DataOdroFPracy = 0;
    TDataSeryjna DataObowFGwaSw = 0, DataOdroFGwaSw = 0;
    TDataSeryjna DataObowFEmPom = 0;
    QString KodWyrejUbezp;
    TDataSeryjna DataWyrejUbezp = 0;
    // Filled by the declaration windows, never stored.
    TDataSeryjna DataWygasnie = 0;
    QString KodWygasniec, KodPodsPrawn, StronaInicju;
    bool BlokWygasnOk = false;
    TrekordBank RRbank;
    TrekordSkarb RRskarb;
    TrekordOdNFZ RRodNFZ;
    QString Konto;
    TtablicaOd1<QString, 10> WlasneDane;
    TtablicaOd1<TDataSeryjna, 8> WlasneData;
    TtablicaOd1<double, 2> WlasneCyfry;

    void Czysc() { *this = TrekordKadr(); }
    QString DaneOsoby() const;
    QString NazwaIdtZagr() const;
    int MaxDniWynChor(int rok) const;
    // Address lines of the permanent (or with adrZ the correspondence) address.
    QString UlicaDomScal(const TopcjeAdresu& opcje, bool adrZ) const;
    QString KodMiastoScal(const TopcjeAdresu& opcje, bool adrZ) const;
    QString CalyAdresScal(const TopcjeAdresu& opcje, bool adrZ, int Odstep) const;
    bool CharZatrudObcy() const;
    bool FizyczLubUmysl() const;
    QString CharZatrNaDok() const;
    void EtatUlamekLM(int& L, int& M) const;
    QString EtatUlamekStr() const;
    double EtatUlamek() const;
    double UrlopDniNaRok(int rok) const;
    int NormaDobowaMM() const;
    bool NalezyDoPPK() const { return ProcentPPKzak > 0 && ProcentPPKoso > 0; }
    QString TytulUbezp() const { return KodZglosz1 + KodZglosz2 + KodZglosz3; }

    // Insurance and fund obligations in month rokMsc (year * 12 + month).
    bool UbezpEmerytOk(int rokMsc) const;
    bool UbezpRentowOk(int rokMsc) const;
    bool UbezpChorobOk(int rokMsc) const;
    bool UbezpWypadkOk(int rokMsc) const;
    bool UbezpZdrowoOk(int rokMsc) const;
    bool SkladFPracyOk(int rokMsc) const;
    // Pension or disability insurance held in the month only voluntarily:
    // no Labour Fund is due on it.
    bool UbezpEmRentTylkoDobrowolne(int rokMsc) const;
    bool SkladFGwaSWOk(int rokMsc) const;
    bool SkladFEmPomOK(int rokMsc) const;
    bool UbezpSpoleczOk(int rokMsc) const;
    // The date of birth, the PESEL's where the record holds none (0: neither).
    TDataSeryjna DataUrodzenia() const;
    // The person's age frees the payer of the Labour Fund and FGŚP in month
    // rokMsc, whatever the fund dates say.
    bool FunduszeZwolnioneWiekiem(int rokMsc) const;

    TrekordBank BankDlaKonta() const;
    static bool ToBankZkonta(const QString& nazBk);

    // --- seniority and leave (codes: 0 fine, 1 no current period or no
    // working-time fraction, 2 a period with one date, 3 under a year) ---
    int BadajOkresy() const;
    int MoveOkresyZatrud();
    // Counts an open current period up to DoKiedy without closing it in the
    // record: the record may be written back afterwards.
    int StazPracyWfirmie(TDataSeryjna DoKiedy, int& lata, int& mies, int& dni) const;
    int StazPracyOgolny(TDataSeryjna Dokiedy, int& lata, int& mies, int& dni) const;
    bool StazCoNajmniejLat(int L, TDataSeryjna Dokiedy, int& Err) const;
    static bool StazWiekszyOd(int lat, int msc, int dni, int L, int M, int D);
    static bool StazMniejszyOd(int lat, int msc, int dni, int L, int M, int D);
    int WyliczWymiarUrlopu(TDataSeryjna doKiedy);

    // --- documents ---
    QString StawkaNaDokum() const;
    QString SkladnNaDokum(const TkatalogSkladnikow& katalog, int N) const;
    static bool ZawieraPolaKadr(const QString& Plain);
    // The "@n" and "@kn" fields of the person, in the order they are filled.
    // The address fields follow the firm's address options; the seniority is
    // counted up to the document date ("DD.MM.YYYY"), which also fills field 299.
    TpolaNaDokum PolaKadr(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                          const QString& dataDokumentu) const;
    void WstawPolaKadr(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje, const QString& dataDokumentu,
                       QStringList& Tresc, const QString& Plain) const;
};

// The date of birth urodzony, or where it is 0 the one a PESEL codes (0 when
// it codes none).
TDataSeryjna DataUrodzeniaOsoby(TDataSeryjna urodzony, const QString& pesel);

double UrlopBiezacyDni(const TrekordKadr& R);
double UrlopZaleglyDni(const TrekordKadr& R);

class TPaczkaKadrowa;
TrekordKadr DajRekordPaczkiKadr(const TPaczkaKadrowa& P, int n);

class TPaczkaKadrowa {
public:
    TPaczkaKadrowa() : m_rek(std::make_shared<std::vector<TrekordKadr>>()) {}

    void Czysc();
    void Skopiuj(const TPaczkaKadrowa& P);
    // P as a whole: the array is shared with P (so is a plain copy).
    void Przypisz(const TPaczkaKadrowa& P) { *this = P; }
    void DajKomplet(std::vector<TrekordKadr>& A) const { A = *m_rek; }
    void DajGodnosci(std::vector<Tgodnosc>& A) const;
    bool DobryNr(int n) const { return n >= 0 && n <= Ostatni(); }
    int Zakres() const;
    int IleRek() const { return static_cast<int>(m_rek->size()); }
    bool Pusty() const { return m_rek->empty(); }
    int Ostatni() const { return IleRek() - 1; }
    void Dopisz(const TrekordKadr& R) { m_rek->push_back(R); }
    // Room for n records at once: a growing array would hold up to three
    // times their size while it moves them.
    void Rezerwuj(int n) { m_rek->reserve(static_cast<size_t>(std::max(n, 0))); }
    void Usun(int N);
    void Wstaw(int N, const TrekordKadr& R);
    void Ustaw(int N);
    void UstawPocz() { Ustaw(0); }
    void UstawKonc() { Ustaw(Ostatni()); }
    void Dalej(int d = 1) { Ustaw(Fpozycja + d); }
    void Cofnij(int d = 1) { Ustaw(Fpozycja - d); }
    bool ToPocz() const { return Fpozycja == 0; }
    bool ToKonc() const { return Fpozycja == Ostatni(); }
    TrekordKadr Wydany() const { return DajRekordPaczkiKadr(*this, Fpozycja); }
    bool JestID(int id);
    bool JestPan(const Tgodnosc& G);
    TrekordKadr RekPana(const Tgodnosc& G);

    const std::vector<TrekordKadr>& aRekordy() const { return *m_rek; }
    int Fpozycja = -1;
    bool FjestEof = true;
    bool FjestBof = true;

private:
    std::shared_ptr<std::vector<TrekordKadr>> m_rek;
};
