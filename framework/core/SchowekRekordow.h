#pragma once
// The record store through which one window hands a value or a record to
// another by drag and drop inside the program. Only one value is held at a
// time: its kind says which slot is current.
#include "framework/core/DataSeryjna.h"

#include <QString>

class QMimeData;

enum : int {
    sejfBrak = 0,
    sejfTekst = 1,
    sejfData = 2,
    sejfCalkowita = 3,
    sejfLiczba = 4,
    sejfKwota = 5,
    sejfBank = 6,
    sejfUrzad = 7,
    sejfOsoba = 8,
    sejfFirma = 9,
    sejfPrzelew = 10,
    sejfTowar = 11,
    sejfFaktura = 12,
    sejfKsiega = 13,
    sejfZakupVat = 14,
    sejfSprzedazVat = 15,
};

struct TpublSejfBankowy {
    int BnkIDbank = 0;
    QString bnkSymbol, bnkNazwa, bnkKod, bnkMiasto, bnkUlica, bnkDom, bnkKonto;
    void Czysc() { *this = {}; }
};

struct TpublSejfSkarbowy {
    int UsIDurzad = 0;
    QString UsSymbol, UsNazwa, UsWojew, UsKod, UsMiasto, UsUlica, UsDom, UsTelefon, UsEmail, UsWWW;
    void Czysc() { *this = {}; }
};

struct TpublSejfOsobowy {
    QString sosNazwisko, sosImie, sosDowod, sosNIP, sosUlicaDom, sosKodMiast, sosBank, sosKonto;
    void Czysc() { *this = {}; }
};

struct TpublicznySejfFirm {
    QString FirmaNazwa, FirmaNIP, FirmaUlica, FirmaKod, FirmaMiasto, FirmaBank, FirmaKonto;
    void Czysc() { *this = {}; }
};

struct TpublSejfPrzelewow {
    QString prOdb_Nazwa1, prOdb_Nazwa2, prOdb_Rachunek, prOdb_Bank;
    QString prZlc_Nazwa1, prZlc_Nazwa2, prZlc_Rachunek, prZlc_Bank;
    QString prZlc_UStypId, prZlc_USident;
    QString prKwota, prData, prTytulem1, prTytulem2, prUSokres, prUSformul, prUSdecyz;
    void Czysc() { *this = {}; }
};

struct TpublSejfTowarowy {
    QString toNazwa, toKlasyf, toJedn, toCena, toProcVat;
    void Czysc() { *this = {}; }
};

struct TpublSejfFaktur {
    int psfRokPrzych = 0, psfMscPrzych = 0, psfDayPrzych = 0;
    QString psfOznaczenie, psfKorekta, psfKorygowana, psfDataWystaw, psfDataSprzed, psfDataZaplaty;
    QString psfKupFirma, psfKupAdres, psfKupNip, psfPrzedmioty;
    double psfNettoZwol = 0, psfNetto0 = 0;
    double psfNetto7 = 0, psfPrc7 = 0, psfVat7 = 0, psfBrutto7 = 0;
    double psfNetto22 = 0, psfPrc22 = 0, psfVat22 = 0, psfBrutto22 = 0;
    double psfNetto_A = 0, psfPrc_A = 0, psfVat_A = 0, psfBrutto_A = 0;
    double psfNettoSuma = 0, psfVatSuma = 0, psfBruttoSuma = 0;
    void Czysc() { *this = {}; }
};

struct TpublSejfKsiegi {
    int ksNUMER = 0, ksDZIEN = 0, ksMIESIAC = 0, ksROK = 0;
    QString ksDATA, ksSYMBOL, ksFIRMA, ksADRES, ksZDARZENIE;
    double ksSPRZEDAZ = 0, ksINNE = 0, ksPRZYCHOD = 0, ksZAKUPY = 0, ksUBOCZNE = 0, ksWYNAGRODZ = 0,
           ksPOZOSTALE = 0, ksWYDATKI = 0, ksREKLAMA = 0, ksKOSZTY = 0;
    QString ksUWAGI;
    void Czysc() { *this = {}; }
};

struct TPublSejfZakupyVat {
    int zvNUMER = 0, zvDZIEN = 0, zvMIESIAC = 0, zvROK = 0;
    QString zvDSPRZED, zvDWYSTAW, zvDWPLYWU, zvSYMBOL, zvFIRMA, zvADRES, zvNIPFIRMY, zvZDARZENIE;
    double zvNETTO_22 = 0, zvVAT_22 = 0, zvNETTO_7 = 0, zvVAT_7 = 0, zvNETTO_A = 0, zvVAT_A = 0, zvNETTO_0 = 0,
           zvZWOLN = 0, zvNETTOSUM = 0, zvVATSUMA = 0, zvBRUTTOSUM = 0, zvINNE_NET = 0, zvINNY_VAT = 0;
    int zvNUM_PSPEC = 0;
    void Czysc() { *this = {}; }
};

struct TPublSejfSprzedVat {
    int svNUMER = 0;
    QString svDWYSTAW, svDSPRZED, svSYMBOL, svFIRMA, svADRES, svNIPFIRMY, svZDARZENIE;
    double svNETTO_22 = 0, svVAT_22 = 0, svNETTO_7 = 0, svVAT_7 = 0, svNETTO_A = 0, svVAT_A = 0, svKRAJ_0 = 0,
           svZWOLN = 0, svNETTOSUM = 0, svVATSUMA = 0, svBRUTTOSUM = 0;
    int svNUM_PSPEC = 0;
    void Czysc() { *this = {}; }
};

// The store of this process: the current kind and one slot per kind. Putting
// a value sets the kind and its slot together and empties every other slot,
// so the kind and the data never disagree: a slot of another kind reads empty.
class TschowekRekordow {
public:
    // sejfBrak when nothing is held.
    int Rodzaj() const { return Frodzaj; }

    void WlozTekst(const QString& tekst);
    void WlozDate(TDataSeryjna data);
    void WlozCalkowita(int liczba);
    void WlozLiczbe(double liczba);
    void WlozKwote(double kwota);
    void WlozBank(const TpublSejfBankowy& bank);
    void WlozUrzad(const TpublSejfSkarbowy& urzad);
    void WlozOsobe(const TpublSejfOsobowy& osoba);
    void WlozFirme(const TpublicznySejfFirm& firma);
    void WlozPrzelew(const TpublSejfPrzelewow& przelew);
    void WlozTowar(const TpublSejfTowarowy& towar);
    void WlozFakture(const TpublSejfFaktur& faktura);
    void WlozKsiege(const TpublSejfKsiegi& zapis);
    void WlozZakupVat(const TPublSejfZakupyVat& zakup);
    void WlozSprzedazVat(const TPublSejfSprzedVat& sprzedaz);

    const QString& Tekst() const { return Fs.tekst; }
    TDataSeryjna Data() const { return Fs.data; }
    int Calkowita() const { return Fs.calkowita; }
    double Liczba() const { return Fs.liczba; }
    double Kwota() const { return Fs.kwota; }
    const TpublSejfBankowy& Bank() const { return Fs.bank; }
    const TpublSejfSkarbowy& Urzad() const { return Fs.urzad; }
    const TpublSejfOsobowy& Osoba() const { return Fs.osoba; }
    const TpublicznySejfFirm& Firma() const { return Fs.firma; }
    const TpublSejfPrzelewow& Przelew() const { return Fs.przelew; }
    const TpublSejfTowarowy& Towar() const { return Fs.towar; }
    const TpublSejfFaktur& Faktura() const { return Fs.faktura; }
    const TpublSejfKsiegi& Ksiega() const { return Fs.ksiega; }
    const TPublSejfZakupyVat& ZakupVat() const { return Fs.zakupVat; }
    const TPublSejfSprzedVat& SprzedazVat() const { return Fs.sprzedazVat; }

    // Ends the current value (a drag is over): no kind, every slot empty.
    // The firm kept for another base stays.
    void Oproznij();

    // The second firm record: a firm copied to be inserted in another firm's
    // base. It outlives the current value and the drags in between.
    void WlozFirmeDlaInnejBazy(const TpublicznySejfFirm& firma) { FfirmaDlaInnejBazy = firma; }
    const TpublicznySejfFirm& FirmaDlaInnejBazy() const { return FfirmaDlaInnejBazy; }

    // Back to the state of a fresh process: the current value and the firm for
    // another base both gone.
    void Zeruj();

private:
    struct Tsloty {
        QString tekst;
        TDataSeryjna data = 0;
        int calkowita = 0;
        double liczba = 0;
        double kwota = 0;
        TpublSejfBankowy bank;
        TpublSejfSkarbowy urzad;
        TpublSejfOsobowy osoba;
        TpublicznySejfFirm firma;
        TpublSejfPrzelewow przelew;
        TpublSejfTowarowy towar;
        TpublSejfFaktur faktura;
        TpublSejfKsiegi ksiega;
        TPublSejfZakupyVat zakupVat;
        TPublSejfSprzedVat sprzedazVat;
    };
    // Empties every slot and makes `rodzaj` current; the caller fills its slot.
    Tsloty& Nowy(int rodzaj);

    int Frodzaj = sejfBrak;
    Tsloty Fs;
    TpublicznySejfFirm FfirmaDlaInnejBazy;
};

// The one store of the process.
extern TschowekRekordow SchowekRekordow;

// The store's current value as text for dropping into a document; every record line
// ends with CR LF; the empty text for an unknown kind.
QString SejfNaTekst();

// The private MIME type of a drag that carries the store.
extern const char* const MimeSejfu;
// Drag data for the current value: the private type (kind and this process)
// and the plain text of SejfNaTekst for targets outside the store.
QMimeData* SejfNaMimeData();
// The kind carried by drag data that this process's store filled; 0 for any
// other data (a drag from another program or another running copy).
int RodzajSejfuZMimeData(const QMimeData* dane);
