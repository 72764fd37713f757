#pragma once
// Documents kept in the technical database are known by their number
// (NRDOKUM): template kinds, INI parameter documents, pictures of transfer
// forms and PIT pages, field layouts. This unit fixes the numbering, the SQL
// filters over it and the print options of a template.
#include "framework/core/System.h"

#include <QString>
#include <vector>

struct TopisDokumentu {
    int Numer = 0;
    int TypEx = 0;
    QString Plik;
    QString Tytul;
    QString Sciezka;
    int IDdok = 0;
    bool DokUser = false;
    // print options
    bool brak = false;
    bool pozyc = false;
    bool grupa = false;
    bool podsum = false;
    int sekcja = 0;
    bool ryczalt = false;
    bool sumuj = false;
    bool DatyTak = false;

    void Czysc() { *this = TopisDokumentu(); }
    QString WydajExt() const;
    bool ToTekstowy() const { return TypEx >= 1 && TypEx <= 3; }
    bool ToTekstTxt() const { return TypEx == 1; }
    bool ToUmowZLDZ() const { return Numer >= 2203 && Numer <= 2206; }
    bool ToUmowZlec() const { return Numer == 2203 || Numer == 2205; }
    bool ToUmZD2str() const { return Numer == 2203 || Numer == 2204; }
    bool ToSpecPubl() const { return Numer >= 2201 && Numer <= 2206; }
    bool ToInformac() const { return Numer >= 4001 && Numer <= 4004; }
    bool ToInnyKadry() const { return Numer >= 2401 && Numer <= 2402; }
    bool ToInnyPlace() const { return Numer >= 2601 && Numer <= 2604; }
    // Sciezka := the folder joined with Plik.
    void DopiszSciezke(const QString& folder);
    void OpcjeDruku();
};

// Document types (TypEx).
enum : int {
    TypDokTxt = 1,
    TypDokRtf = 2,
    TypDokIni = 3,
    TypDokBmp = 4,
    TypDokBin = 5,
    TypDokPng = 6,
    TypDokZlz = 9,
};

// Document numbers.
enum : int {
    NrDokStempel = 2200,
    NrDokUmowaOPrace = 2201,
    NrDokSwiadectwo = 2202,
    NrDokInnyKadry = 2401,
    NrDokInnyPlace = 2601,
    NrDokPrzelewKolor21 = 8001,
    NrDokPrzelewKolor22 = 8002,
    NrDokPolaKadr = 8101,
    NrDokPolaPlac = 8102,
};

// Template kinds offered when the user makes a document, in order.
const std::vector<TopisDokumentu>& RodzajeDokumentow();

// INI documents of the technical database.
enum class TparamIni { WartosciIni, KontekstIni, Pit_RubrykiIni, PrzelewyIni, KontaktyIni, WarZapasIni, WarWzoryIni };
// In the order the INI-documents window offers them.
const std::vector<TparamIni>& KolejnoscParamIni();
TopisDokumentu OpisParamIni(TparamIni p);

// Pictures and layouts.
TopisDokumentu OpisPrzelewuKolor(TrodzajBMPprzelewu rodzaj);
TopisDokumentu OpisPolaKadr();
TopisDokumentu OpisPolaPlac();

// The section of "Pit_Rubryki" holding the PIT-11 component assignment; the
// other sections the program reads from it are named as the pages.
inline constexpr char SekcjaSkladuPit11[] = "Pit11_sklad";

// PIT documents and form pages.
enum class TrodzajPit { rDokPit11, rDokPit8c, rDokPit4r, rDokPit8ar, rDokIft1r };
QString NazwaRodzajuPit(TrodzajPit r);

enum class TstronaPit {
    sPit11_1, sPit11_2, sPit11_3, sPit11_4,
    sPit8c_1, sPit8c_2,
    sPit4r_1, sPit4r_2, sPit4r_3,
    sPit8ar_1, sPit8ar_2, sPit8ar_3, sPit8ar_4, sPit8ar_5, sPit8ar_6,
    sIft1r_1, sIft1r_2,
};
inline constexpr int LiczbaStronPit = 17;
const std::vector<TstronaPit>& StronyPit();
int KodStronyPit(TstronaPit s);
QString NazwaStronyPit(TstronaPit s);

// Variant 1 screen, 2 colour print, 3 black-and-white print.
void OpisStronyPit(TstronaPit s, int wariant, TopisDokumentu& opis);
void OpisEkranuPit(TstronaPit s, TopisDokumentu& opis);
void OpisKoloruPit(TstronaPit s, TopisDokumentu& opis);
void OpisMonoPit(TstronaPit s, TopisDokumentu& opis);
bool ZnajdzDokumentPoPliku(const QString& plik, TopisDokumentu& opis);

// SQL conditions over the document number. The text holds only the column
// name given by the caller's code and numbers of this unit.
struct TfiltrDokum {
    QString Fpole;
    QString WydajFiltrDok(const QString& pole, int nrFiltra);
};
