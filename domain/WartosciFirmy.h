#pragma once
// A firm's description values: one value per key of the firm description
// text, and the PPK switch the calculations are given. The open firm holds
// its own (Tfirma::Wartosci()), filled when it is opened or its employer data
// are saved.
#include "domain/PolaOpisuFirmy.h"

#include <QString>
#include <variant>
#include <vector>

enum class TtypWartFirmy {
    wf_S, // text
    wf_B, // yes/no, written "1"/"0"
    wf_I, // integer
    wf_F, // floating number
    wf_C  // counter kept in the firm record, not in the text
};

struct TwartosciFirmy {
    bool F_OSOBAFIZ = false;
    QString F_NAZFIRMY;
    QString F_SKROTNAZ;
    QString F_REGON;
    QString F_NIP;
    QString F_NUMER_PKD;
    QString F_ODKIEDY;
    bool F_BUDZET = false;
    bool F_NOBUDZET = false;
    QString F_ZALOZYL;
    QString F_DYREKTOR;
    QString F_WYPNAZW;
    QString F_WYPIMIE;
    QString F_WYPSTAN;
    QString F_WYPTELEF;
    bool F_REJESTR = false;
    QString F_REJORGAN;
    QString F_REJNAZWA;
    QString F_REJDATA;
    QString F_REJNUMER;
    QString F_UPRAWKOD;
    QString F_UPRORGAN;
    QString F_UPRNAZWA;
    QString F_UPRDATA;
    QString F_UPRNUMER;
    QString O_OBYWATEL;
    QString O_KODDOKUM;
    QString O_NUMDOKUM;
    QString O_NAZWISKO;
    QString O_IMIE;
    QString O_IMIE2;
    QString O_OJCIEC;
    QString O_MATKA;
    QString O_PESEL;
    QString O_URODZONY;
    QString O_URODZ_W;
    bool ADRESYINNE = false;
    QString S_KRAJ;
    QString S_WOJEWODZ;
    QString S_POWIAT;
    QString S_KOD;
    QString S_MIASTO;
    QString S_GMINA_DZ;
    QString S_ULICA;
    QString S_DOM;
    QString S_MIESZK;
    QString S_POCZTA;
    QString S_SKRYTKA;
    QString S_TELEFON;
    QString S_FAX;
    QString S_EMAIL;
    QString D_KRAJ;
    QString D_WOJEWODZ;
    QString D_POWIAT;
    QString D_KOD;
    QString D_MIASTO;
    QString D_GMINA_DZ;
    QString D_ULICA;
    QString D_DOM;
    QString D_MIESZK;
    QString D_POCZTA;
    QString D_SKRYTKA;
    QString D_TELEFON;
    QString D_FAX;
    QString D_EMAIL;
    QString M_KRAJ;
    QString M_WOJEWODZ;
    QString M_POWIAT;
    QString M_KOD;
    QString M_MIASTO;
    QString M_GMINA_DZ;
    QString M_ULICA;
    QString M_DOM;
    QString M_MIESZK;
    QString M_POCZTA;
    QString M_SKRYTKA;
    QString M_TELEFON;
    QString M_FAX;
    QString M_EMAIL;
    QString K_KRAJ;
    QString K_WOJEWODZ;
    QString K_POWIAT;
    QString K_KOD;
    QString K_MIASTO;
    QString K_GMINA_DZ;
    QString K_ULICA;
    QString K_DOM;
    QString K_MIESZK;
    QString K_POCZTA;
    QString K_SKRYTKA;
    QString K_TELEFON;
    QString K_FAX;
    QString K_EMAIL;
    int B_NR_BANKU = 0;
    QString B_BANK1;
    QString B_KONTO1;
    QString B_BANK2;
    QString B_KONTO2;
    QString B_BANK3;
    QString B_KONTO3;
    QString U_SYMBOL;
    QString U_NAZWA;
    QString U_KOD;
    QString U_MIASTO;
    QString U_ULICA;
    QString U_DOM;
    QString U_BANK1;
    QString U_KONTO1;
    QString R_BIURO;
    QString R_BIURONIP;
    QString R_BIUREGON;
    QString Z_ODDZIAL;
    QString Z_KOD;
    QString Z_MIASTO;
    QString Z_ULICA;
    QString Z_DOM;
    QString Z_UBEZP_OD;
    double Z_WYPADKOW = 0;
    QString U_EXPORT_PIT;
    QString Z_EXPORT_KEDU;
    QString I_ARCHIW_DOK;
    bool I_JEST_PPK = false;
    QString I_UMOWA_PPK;
    QString I_OSOBA_PPK;
    QString I_EXPORT_PPK;
    QString W_WYDZIALY;
    QString N_FORMAT_UZ;
    QString N_FORMAT_UD;
    int N_NUMER_UZ = 0;
    int N_NUMER_UD = 0;
    // Derived from B_NR_BANKU (fields 321 and 322, no key of their own).
    QString BankWybrany;
    QString KontoWybrane;
    // The program's PPK switch; follows I_JEST_PPK.
    bool JestPPK = false;
    // The values as the field table, filled section by section as they are read.
    TpolaOpisuFirmy Pola;
};

using TpoleWartFirmy = std::variant<QString TwartosciFirmy::*, bool TwartosciFirmy::*, int TwartosciFirmy::*,
                                    double TwartosciFirmy::*>;

struct TopisWartFirmy {
    int numer;           // field number
    int bitSekcji;       // section bit 0..12
    const char* sekcja;  // INI section
    const char* klucz;   // INI key
    TtypWartFirmy typ;
    TpoleWartFirmy pole;
};

// Every key in the order the text is handled (sections 0, 1, 2, 3, 5, 4, 6 ... 12).
const std::vector<TopisWartFirmy>& OpisyWartosciFirmy();
// The description of a key or field number; nullptr when unknown.
const TopisWartFirmy* OpisWartosciFirmy(const QString& klucz);
const TopisWartFirmy* OpisWartosciFirmy(int numer);

// Chosen bank and account from B_NR_BANKU (1..3; anything else chooses none).
void UstawWybranyBank(TwartosciFirmy& w);
// The PPK switch follows I_JEST_PPK; called whenever section 10 is read or written.
void UstawPrzelacznikPPK(TwartosciFirmy& w);
