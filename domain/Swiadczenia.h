#pragma once
// Benefit and absence entries of a payment: the 30 kinds with their ZUS benefit
// codes, one entry with its 20-character stored text, the eight entries of a
// payment and the sums per kind.
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct TnotaPas;

enum TabsencSwiadcz : std::uint8_t {
    as_ZasWyrUbChorob,   // 212
    as_ZasWyrUbWypadk,   // 214
    as_WyrWyrUbChorob,   // 215
    as_WyrWyrUbWypadk,   // 216
    as_MacierzynZchorob, // 311
    as_OpiekunczZchorob, // 312
    as_ChorobowyZchorob, // 313
    as_ChorobowyZwypadk, // 314
    as_WyrMacieZchorob,  // 315
    as_WyrOpiekZchorob,  // 316
    as_WyrChorobZchorob, // 317
    as_WyrChorobZwypadk, // 318
    as_MacierzZchorRodz, // 319
    as_WyrMacZchorRodz,  // 320
    as_RehabilitZchorob, // 321
    as_RehabilitZwypadk, // 322
    as_WyrRehabZchorob,  // 323
    as_WyrRehabZwypadk,  // 324
    as_MacierzZchorOjco, // 327
    as_WyrMacZchorOjco,  // 328
    as_MacierzPodwyDoSR, // 329
    as_ChorobowyZakladu, // 331
    as_ChorobowyZfunGwS, // 332
    as_WyrChorobZakladu, // 335
    as_WyrChorobZfunGwS, // 336
    as_MacChorRodzZZ,    // 337
    as_MacChorRodzD9,    // 338
    as_WyrMacChorRodzZZ, // 339
    as_WyrMacChorRodzD9, // 340
    as_InneSwiadczenia,  // 350
};
constexpr int LiczbaAbsencSwiadcz = 30;

// One row of the kind table; names are UTF-8.
struct TopisAbsencSwiadcz {
    TabsencSwiadcz rodzaj;
    int kod;             // ZUS benefit code
    const char* nazwa;   // short name, exactly 20 characters
    const char* tytul;
};
extern const TopisAbsencSwiadcz OpisAbsencSwiadcz[LiczbaAbsencSwiadcz];

QString NazwaAbsencSwiadcz(TabsencSwiadcz r);
QString TytulAbsencSwiadcz(TabsencSwiadcz r);
int KodAbsencSwiadcz(TabsencSwiadcz r);
// The kind of a known code; false (and as_InneSwiadczenia) for an unknown one.
bool RodzajAbsencSwiadcz(int kod, TabsencSwiadcz& r);
// All 30 codes as SQL text literals joined by ", ": '212', '214', ...
QString ss_KodyAbsencSwiadcz();

// Width of the stored text and of its columns.
constexpr int DlugoscTekstuSwiadcz = 20;
constexpr int NajwiecejDniSwiadcz = 99; // the day columns hold two digits

// One benefit or absence entry of a payment.
struct TdefiAbsSwiadcz {
    int NumerSw = 0;    // ZUS benefit code; 0 = empty entry
    QString Od_Dnia;    // first day as DDMM
    QString Do_Dnia;    // last day as DDMM
    int Dni_Wyp = 0;    // paid days (rehabilitation kinds: number of payments)
    int InneRob = 0;    // other (working) days of the period
    QString Wolne2z;    // in memory only
    double Zlotych = 0; // amount; in memory only, never in the stored text

    void Czysc() { *this = TdefiAbsSwiadcz{}; }
    bool Pusty() const { return NumerSw == 0; }
    bool InicKod(int n);
    bool Inicjuj(TabsencSwiadcz r) { return InicKod(KodAbsencSwiadcz(r)); }
    bool DefiOk() const;
    TabsencSwiadcz RodzSw() const;
    QString NazwaSw() const;
    QString TytulSw() const;
    QString sNumerSw() const { return QString::number(NumerSw); }

    int OdDay() const;
    int OdMsc() const;
    int DayDo() const;
    int MscDo() const;
    // The first and last day in the year; 0 when not a date.
    TDataSeryjna OdData(int rok) const;
    TDataSeryjna DataDo(int rok) const;
    bool DatyOk(int rok) const;
    void OdLaduj(TDataSeryjna dt);
    void LadujDo(TDataSeryjna dt);
    void LadujNotaPas(const TnotaPas& nota);

    // The 20-character stored text; an unknown code leaves the entry empty.
    void LadujString(const QString& s);
    // Empty text for an empty entry. A day count the two-digit column cannot
    // hold is refused with a message (silent abort), never stored cut.
    QString WydajString() const;
    // Equal code, dates and day counts. The amount is not compared: it is not
    // stored, so a reloaded entry must still equal its original.
    bool Identyczny(const TdefiAbsSwiadcz& sw) const;

    bool InChorobowe() const;
    bool InWypadkowe() const;
    bool InDozwDlaKadr() const;
    bool InZasMacierz() const;
    bool InZasOpiekun() const;
    bool InSwiadFirmy() const;
    bool InSwiadFgwSw() const;
    bool InSwiadcz200() const;
    bool InOpisDniami() const;
    bool InNaRaportZUS() const;
    bool InNieuzywane() const { return false; }
    bool InBezDatOdDo() const { return false; }
    bool InOdDoMiesiac() const { return false; }

    // Grid row: code, short name, from and to as DD.MM, paid and other days, empty.
    QStringList DajWierszGrid1() const;
};

// Kind sets, for callers that hold a kind rather than an entry.
bool JestChorobowe(TabsencSwiadcz r);
bool JestWypadkowe(TabsencSwiadcz r);
bool JestDozwDlaKadr(TabsencSwiadcz r);
bool JestZasMacierz(TabsencSwiadcz r);
bool JestZasOpiekun(TabsencSwiadcz r);
bool JestSwiadFirmy(TabsencSwiadcz r);
bool JestSwiadFgwSw(TabsencSwiadcz r);
bool JestSwiadcz200(TabsencSwiadcz r);
bool JestOpisDniami(TabsencSwiadcz r);

// The eight entries of one payment, numbered 1..8.
struct TswiadczeListy {
    static constexpr int Ile = 8;
    std::array<TdefiAbsSwiadcz, Ile> poz{};

    static bool NumerOk(int n) { return n >= 1 && n <= Ile; }
    void Czysc();
    void CzyscPozycje(int n);                          // bad n ignored
    TdefiAbsSwiadcz Daj(int n) const;                  // empty entry for a bad n
    bool Zapisz(int n, const TdefiAbsSwiadcz& d);      // false for a bad n
    bool Zamien(int x, int y);                         // false unless both are 1..8
    int Scal();                                        // non-empty ones to the front; their count
    int WybierzKod(int numSw, TswiadczeListy& wynik) const; // entries with the code, from 1 on
    int ZerujKod(int numSw);                           // empties them; how many
    bool PierwszaPusta(int& n) const;                  // n = 9 when none
    TdefiAbsSwiadcz& operator[](int n) { return poz.at(static_cast<std::size_t>(n - 1)); }
    const TdefiAbsSwiadcz& operator[](int n) const { return poz.at(static_cast<std::size_t>(n - 1)); }
};

// Sums of one kind.
struct TsumkaASW {
    int nIleWypl = 0;  // entries, or summed Dni_Wyp for kinds not described by days
    int nLiczDni = 0;  // paid days
    int nDniRobo = 0;  // other days
    double fWartosc = 0;
    QString stringOd;  // DDMM of each entry, 4 characters each
    QString stringDo;
};

struct TsumyASW {
    std::array<TsumkaASW, LiczbaAbsencSwiadcz> sumki{};

    void czysc();
    static TdefiAbsSwiadcz WydajDef(TabsencSwiadcz sw);
    // Adds the entry into the sums of its kind (unknown codes under
    // as_InneSwiadczenia) and its amount into sumaWar.
    void dopisz(const TdefiAbsSwiadcz& defi, bool datyTak, double& sumaWar);
    TsumkaASW& operator[](TabsencSwiadcz r) { return sumki[r]; }
    const TsumkaASW& operator[](TabsencSwiadcz r) const { return sumki[r]; }
};

// One empty entry per kind carrying its code, for the payroll-list tools.
const std::array<TdefiAbsSwiadcz, LiczbaAbsencSwiadcz>& WzorySwiadczen();
// Start-up check of the kind table (also checked when compiling): a message
// for every row whose kind differs from its position; true when none.
bool SprawdzTabliceSwiadczen();
