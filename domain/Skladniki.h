#pragma once
// Pay components: the component type (TopisSkladnika, one row of the firm's
// type table), one component on a payment with its typed values and amount,
// the twelve slots of a payment, sums per type, the special components the
// program recognises by symbol, the stored 115-character text of a component,
// and the short text of components kept in the HR record.
#include "domain/MetodySkladnikow.h"
#include "domain/ParametryPlac.h"
#include "domain/Swiadczenia.h"

#include <QMargins>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Special components.
enum TskladSpec : std::uint8_t {
    ss_DodatFunkc,
    ss_Nadgodz100,
    ss_Nadgodz050,
    ss_GodziNocne,
    ss_EkwiwUrlop,
    ss_WynagUrlop,
    ss_DniChorobo,
    ss_DniAbsUspr,
    ss_GodAbsUspr,
    ss_DniNieuspr,
    ss_GodNieuspr,
    ss_DniUrlBezp,
};
constexpr int LiczbaSKspec = 12;

class TzbiorSKspec {
public:
    TzbiorSKspec() = default;
    TzbiorSKspec(std::initializer_list<TskladSpec> l)
    {
        for (TskladSpec s : l)
            bity |= static_cast<std::uint16_t>(1u << s);
    }
    bool Zawiera(TskladSpec s) const { return (bity >> s) & 1u; }

private:
    std::uint16_t bity = 0;
};

// The twenty logic flags of a type; the first fifteen have names.
using TSKlogika = std::array<bool, 20>;

struct TkatalogSkladnikow;

// A pay-component type.
struct TopisSkladnika {
    int SKident = 0;
    bool SKminus = false;
    QString SKsymbol; // at most 5 characters; the key by which types are found
    QString SKnazwa;  // at most 20
    int SKkodZus = 0; // ZUS benefit code or the firm's private code
    TmetodaSK SKmetoda = me_Nieznana;
    QString SKczytaj; // letters of the values read: W D G P O I, at most 4
    double SKwparam = 0;
    QString SKdialog; // box titles, each followed by ";"
    QString SKproces; // formula shown to the user
    TSKlogika SKlogika{};

    bool operator==(const TopisSkladnika&) const = default;

    // Named flags overlaying SKlogika[0..14]; cells 15..19 are spare.
    bool& SKdoPrzych() { return SKlogika[0]; }  // enters taxable income
    bool& SKdoBrutta() { return SKlogika[1]; }  // enters the gross
    bool& SKdoUbSpol() { return SKlogika[2]; }  // social-insurance base
    bool& SKdoUzdrow() { return SKlogika[3]; }  // health base
    bool& SKdoFpracy() { return SKlogika[4]; }  // Labour Fund base
    bool& SKdoFgwaSw() { return SKlogika[5]; }  // FGŚP base
    bool& SKtoNatura() { return SKlogika[6]; }  // in kind: deducted again from net
    bool& SKwypKwart() { return SKlogika[7]; }  // paid quarterly
    bool& SKwypRoczn() { return SKlogika[8]; }  // paid yearly
    bool& SKdoChSred() { return SKlogika[9]; }  // sickness base, as an average
    bool& SKdoUrSred() { return SKlogika[10]; } // holiday-pay base, as an average
    bool& SKdoUrCons() { return SKlogika[11]; } // holiday-pay base, constant monthly
    bool& SKdoChFakt() { return SKlogika[12]; } // sickness base, as paid
    bool& SKdoFemPom() { return SKlogika[13]; } // FEP base
    bool& SKdoUlgiXX() { return SKlogika[14]; } // under-26 exemption
    bool SKdoPrzych() const { return SKlogika[0]; }
    bool SKdoBrutta() const { return SKlogika[1]; }
    bool SKdoUbSpol() const { return SKlogika[2]; }
    bool SKdoUzdrow() const { return SKlogika[3]; }
    bool SKdoFpracy() const { return SKlogika[4]; }
    bool SKdoFgwaSw() const { return SKlogika[5]; }
    bool SKtoNatura() const { return SKlogika[6]; }
    bool SKwypKwart() const { return SKlogika[7]; }
    bool SKwypRoczn() const { return SKlogika[8]; }
    bool SKdoChSred() const { return SKlogika[9]; }
    bool SKdoUrSred() const { return SKlogika[10]; }
    bool SKdoUrCons() const { return SKlogika[11]; }
    bool SKdoChFakt() const { return SKlogika[12]; }
    bool SKdoFemPom() const { return SKlogika[13]; }
    bool SKdoUlgiXX() const { return SKlogika[14]; }

    // As a newly made type, field by field (see TskladnikPlacy::Czysc).
    void Zeruj();
    bool Pusty() const;
    bool SKplus() const { return !SKminus; }
    QString zPlusMinus() const;
    // Index in the catalogue's types, or -1 and false.
    static bool ExtIdentZnany(const TkatalogSkladnikow& katalog, int ID, int& nrOpisu);
    static bool ExtSymbZnany(const TkatalogSkladnikow& katalog, const QString& symb, int& nrOpisu);
    bool OpisZnany(const TkatalogSkladnikow& katalog, int& NrOpisu) const
    {
        return ExtSymbZnany(katalog, SKsymbol, NrOpisu);
    }

    void StrMetoda(const QString& s);
    QString MetodaStr() const;
    bool MetodaOK() const { return SKmetoda != me_Nieznana; }
    bool MetParPrc() const { return SKmetoda == me_DnStaPrc || SKmetoda == me_GoStaPrc; }
    bool MetBruNet() const { return SKmetoda == me_PrcBrutt || SKmetoda == me_PrcNetto; }
    const TopisMetodySK& OpisMet() const { return aMetody(SKmetoda); }

    QString KodZusTxt() const;
    int PozycjaDni() const { return SKczytaj.indexOf(QLatin1Char('D')) + 1; }
    int PozycjaGodz() const { return SKczytaj.indexOf(QLatin1Char('G')) + 1; }
    bool JestOpisDni() const { return PozycjaDni() > 0; }
    bool JestOpisGodz() const { return PozycjaGodz() > 0; }
    // The code is a ZUS benefit code.
    bool ToSwiadczn() const;
    bool ToSwiadczn(TdefiAbsSwiadcz& def) const;

    // czyj: 1 system symbol only, 2 user symbol only, other: both; the user
    // symbols are the catalogue's.
    bool ToSKspec(const TkatalogSkladnikow& katalog, TskladSpec ss, int czyj) const;
    bool ToSKspecjal(const TkatalogSkladnikow& katalog, TskladSpec& ss, int czyj) const;
    bool InSKspec(const TkatalogSkladnikow& katalog, const TzbiorSKspec& zbior, int czyj) const;
    bool ToNadgNocUrlop(const TkatalogSkladnikow& katalog) const;
    bool ToDodatkZaCzas() const { return SKplus() && (JestOpisDni() || JestOpisGodz()); }
    bool ToPotracZaCzas() const { return SKminus && (JestOpisDni() || JestOpisGodz()); }

    void OpisyEx(const TkatalogSkladnikow& katalog, QString& NazwaEx, QString& TytulEx, QString& Rodzaj) const;
    QString NazwaEx(const TkatalogSkladnikow& katalog) const;
    QString TytulEx(const TkatalogSkladnikow& katalog) const;
    QString RodzajEx() const;
    // The short description poster (information-poster markup).
    void TekstOpisu(const TkatalogSkladnikow& katalog, int& k1, int& k2, QMargins& odstepy, QString& TytGrid,
                    QString& komorki, int numCel) const;
};

using TopisySkladnikow = std::vector<TopisSkladnika>;

// Special components: kind, settings key, system symbol, user symbol (from
// the settings), title, and the type found for it (from the types).
struct TcechySKspec {
    TskladSpec SkSpec;
    QString KeyIni;
    QString SmbSys;
    QString SmbUsr;
    QString Koment;
    TopisSkladnika SsOpis;
};
using TtablicaSKspec = std::array<TcechySKspec, LiczbaSKspec>;
// The table as a new installation has it: no user symbols, no types found.
TtablicaSKspec DomyslneSKspec();

// The pay-component types of an installation (one table shared by all its
// firms) with what is derived from them: made empty, filled by the types'
// data module at start and whenever the types change, and handed to whatever
// finds a type by its symbol or id (the payment parse among them).
struct TkatalogSkladnikow {
    // All types in table order.
    TopisySkladnikow Opisy;
    // The types that may be kept in the HR record (rebuilt by PrzypiszSkladnikiSwiadczen).
    TopisySkladnikow OpisyKadr;
    // The type carrying each benefit kind (rebuilt by PrzypiszSkladnikiSwiadczen).
    std::array<TopisSkladnika, LiczbaAbsencSwiadcz> Swiadczenia{};
    // False until a load of the types succeeds: without the complete list
    // payroll lists must not be recalculated. A later load that fails keeps
    // the last list.
    bool Kompletne = false;
    // The special components: the user symbols are set from the settings
    // (UstawSymbolUzytkSKspec), the types found by PrzypiszOpisySKspec.
    TtablicaSKspec SKspec = DomyslneSKspec();
};

QString DajSymbolUzytkSKspec(const TkatalogSkladnikow& katalog, TskladSpec i);
QString DajSymbolSysSKspec(const TkatalogSkladnikow& katalog, TskladSpec i);
QString DajKluczIniSKspec(const TkatalogSkladnikow& katalog, TskladSpec i);
QString DajKomentSKspec(const TkatalogSkladnikow& katalog, TskladSpec i);
TopisSkladnika DajOpisSKspec(const TkatalogSkladnikow& katalog, TskladSpec i);
// A blank symbol keeps the old one; a new one forgets the type found.
void UstawSymbolUzytkSKspec(TkatalogSkladnikow& katalog, TskladSpec i, const QString& symb);
// The catalogue's special components with the type of each found among its
// types (czyj as for TopisSkladnika::ToSKspec; a match by system symbol
// overwrites one by user symbol); the catalogue stays as it was.
TtablicaSKspec OpisySKspec(const TkatalogSkladnikow& katalog, int czyj);
// The same, kept in the catalogue.
void PrzypiszOpisySKspec(TkatalogSkladnikow& katalog, int czyj);

using TdlaGrid1 = std::array<QString, 10>;

// Width of the stored text of a component.
constexpr int DlugoscTekstuSkladnika = 115;
// Decimals the stored text keeps of a type's parameter and of the values read.
constexpr int MiejscaWartosciSkladnika = 2;
// False, with the message to show, when a typed parameter or read value has
// more decimals than the stored text keeps (it would reload as another number
// and the payment would recalculate differently). czego, when given, follows
// the value in the message and names where it stands.
bool MiejscaWartosciSkladnikaOk(double wartosc, QString& msg, const QString& czego = QString());

// One pay component on a payment.
struct TskladnikPlacy {
    bool zz_DoUlgiXX = false; // SKdoUlgiXX as read from the stored text
    TopisSkladnika SKopis;
    TtablicaOd1<double, 4> SKodczyt; // value k belongs to letter k of SKczytaj
    double SKzloty = 0;              // always positive; the sign comes from SKminus
    QString SKpoczCh;                // benefit period from, DDMM
    QString SKstopCh;                // to, DDMM
    QString SKdniRobo;               // other working days of the benefit
    QString SKwolne2z;               // spare: emptied whenever written
    QString SKvacacik;               // free-form, 3 characters

    bool operator==(const TskladnikPlacy&) const = default;

    // As a newly made component, field by field: most slots of a payment
    // are empty at every calculation, and an empty string then costs one test
    // instead of a move and a release.
    void Czysc();
    void Buduj(const TopisSkladnika& T, double dni, double god, const QString& sOd, const QString& sDo);
    // The stored text; empties SKwolne2z first.
    QString ZapiszDoStringu();
    // Shows why and aborts when the stored text cannot hold the component as
    // it is: a value too wide or with more decimals than kept, a code too long.
    void WymagajZapisu() const;
    // The stored text without changing the component or checking it.
    QString TekstZapisu() const;
    // Reads the stored text; the type stays as the text describes it.
    void CzytajZeStringu(const QString& S);
    // The same, then the type of that symbol in the catalogue, when it has
    // one, replaces the described type.
    void CzytajZeStringu(const QString& S, const TkatalogSkladnikow& katalog);
    bool TakiSam(const TskladnikPlacy& SP) const;
    TdlaGrid1 DajDlaGrid1() const;
    // The benefit entry of a benefit component; false with code 0 otherwise.
    bool SwiadczZus(TdefiAbsSwiadcz& def) const;
    // Amount signed by SKminus.
    double ZeZnakiem() const { return SKopis.SKminus ? -SKzloty : SKzloty; }
};

// The twelve slots of a payment, numbered 1..12.
using TskladnikiListy = TtablicaOd1<TskladnikPlacy, 12>;
constexpr int LiczbaSlotowSK = 12;

// Slot operations; numbers outside 1..12 are ignored, answered with an empty
// component or with false.
void CzyscSkladnikiListy(TskladnikiListy& SL);
void CzyscSkladnikListy(TskladnikiListy& SL, int N);
TskladnikPlacy DajSkladnikListy(const TskladnikiListy& SL, int N);
void ZapiszSkladnikListy(TskladnikiListy& SL, int N, const TskladnikPlacy& SP);
bool ZamienSkladnikiListy(TskladnikiListy& SL, int X, int Y);
// Non-empty slots to the front in their order, the rest emptied; their count.
int ScalSkladnikiListy(TskladnikiListy& SL);
// The slots whose symbol equals symb without regard to case, copied from slot 1 on.
void SkladnikiTypuListy(const TskladnikiListy& SL, const QString& symb, TskladnikiListy& wynik, int& ile);
// Empties the slots whose symbol equals symb exactly; how many.
int ZerujTypSkladnikowListy(TskladnikiListy& SL, const QString& symb);
// The first slot with an empty type (13 when none).
bool PustySkladnikListy(const TskladnikiListy& SL, int& N);
// Every slot whose symbol the catalogue knows takes the catalogue's type in
// place of the one its stored text described (as CzytajZeStringu with the catalogue).
void WstawZnaneOpisy(const TkatalogSkladnikow& katalog, TskladnikiListy& SL);

// Sums of components per type of a catalogue, then other additions and other
// deductions. The catalogue is given by Inicjuj (and kept by address); sums
// never given one count every component with the others.
struct TsumySkladnikow {
    std::vector<double> aWarSklad;
    bool FstanInic = false;
    const TkatalogSkladnikow* Fkatalog = nullptr;

    void czysc();
    void Inicjuj(const TkatalogSkladnikow& katalog);
    int nMaxIdx();
    int nStopFizy() { return nMaxIdx() - 2; }
    int nInnePlus() { return nMaxIdx() - 1; }
    int nInneMinus() { return nMaxIdx(); }
    TopisSkladnika Opis(int n);
    double Wart(int n);
    void Dopisz(const TskladnikPlacy& sP);

private:
    void Rozmiar();
};


// Components kept in the HR record, as "SYMBL;amount    |" pieces.
bool SkladnikDlaKadr(const TkatalogSkladnikow& katalog, const QString& symb, int& nr, bool& kwotowy);
void SkladnikiKadrDoTekstu(const TkatalogSkladnikow& katalog, const TskladnikiListy& SL, int& ile, QString& text);
bool SkladnikiKadrZTekstu(const TkatalogSkladnikow& katalog, const QString& text, int nr, TskladnikPlacy& SP);

// Rebuilds the catalogue's benefit types and HR types from its types.
void PrzypiszSkladnikiSwiadczen(TkatalogSkladnikow& katalog);
void DublowaneSymboleSkladnikow(const TkatalogSkladnikow& katalog, QString& text);
