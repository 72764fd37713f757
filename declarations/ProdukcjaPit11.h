#pragma once
// How a person's payments of a list set become the boxes of a PIT-11: each
// payment analysed for PIT, spread over the 22 source rows that match the
// form's income rows, with the special components of blocks F and G; the
// counters of a run and the persons without data. QtCore only: the window
// (declarations/ZesPit11.h) walks the set and asks the clerk.
#include "declarations/DanePit.h"
#include "domain/OpcjePit11.h"
#include "domain/ParametryPlac.h"
#include "domain/TypyPlacy.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class IspisBledowPit;
struct TrekordPlac;

enum TypZrod : int {
    z_Wynagrodz,
    z_WynagMlod,
    z_WynagEmer,
    z_Rdzialaln,
    z_Zlecenia8,
    z_Zlec8mlod,
    z_Zlec8emer,
    z_Autorskie,
    z_StazeZwyk,
    z_StazeMlod,
    z_ZaMacierz,
    z_ZaMacMlod,
    z_ZaMacEmer,
    z_InneZrodl,
    z_OsobaSuma,
    z_WynZwMlod,
    z_ZleZwMlod,
    z_StaZwMlod,
    z_MacZwMlod,
    z_WynZwInne,
    z_ZleZwInne,
    z_MacZwInne,
};
inline constexpr int LiczbaZrodelPit11 = 22;
using Tezrodla = std::array<TwierszPit, LiczbaZrodelPit11>;

// The five assigned components: items 1-3 block F, 4 the scholarship and 5
// the trade-union contributions of block G.
struct TsekcSpec11 {
    struct Tsow {
        QString Symb;
        QString Opis;
        double Wart = 0;
    };
    std::array<Tsow, 5> aP;
    bool Fplatnik = false;
    bool FplusCzF = false;

    // przypisanie: the five texts "symbol|description" (missing ones empty),
    // as the assignment dialog keeps them.
    void Inicjuj(bool toPlatnik, bool PlusBlokF, const QStringList& przypisanie);
    void Dosumuj(const TrekordPlac& plac);
    bool Wykryto(const TrekordPlac& plac) const;
    bool NiePuste() const;

private:
    // Whether an item looked at is among the payment's positive components;
    // with suma their amounts are added to it.
    bool Badaj(const TrekordPlac& plac, std::array<Tsow, 5>* suma) const;
};


class TprodukcjaPit11 {
public:
    TopcjePit11 Opcje;
    TparametryPlac Parametry = DomyslneParametryPlac();
    QStringList Przypisanie;
    int Frok = 0;
    TDataSeryjna FdataPocz = 0, FdataKonc = 0;

    Tezrodla Fzrodla;
    TsekcSpec11 FsekcjeFG;
    double FzasilkiZus = 0, FpodatekZus = 0;
    bool FzinEmeryt = false, FzInDzieci = false, FzInPowrot = false;
    bool FtoObcy = false, Fnierez = false;
    Tgodnosc Fgodnosc;
    TrekordKadr FrekKadr;

    int FileRazem = 0, FilePracow = 0, FileDoPit = 0, FileMaPit = 0;
    QStringList Flista;
    QString Ferror;
    // The caption of the option that was off while an exempt payment of the
    // person had a taxed rest to move; empty when nothing was left behind.
    QString FresztaBezOpcji;
    // Whose exemption limit the person passed in the year: from the month it
    // was passed in the person's unmarked taxed pay belongs to the same own
    // rows. The month is the year's, found over all the payments before any
    // is routed, so the rows do not depend on the order of the set's lists.
    enum class TpoLimicie { Nie, Mlody, Emeryt };
    TpoLimicie FrodzajLimitu = TpoLimicie::Nie;
    int FmiesLimitu = 0; // with FrodzajLimitu other than Nie
    // The routing of the payment walked: FrodzajLimitu from FmiesLimitu on.
    TpoLimicie FpoLimicie = TpoLimicie::Nie;
    // The last list month of a person under 26 (the month of the 26th
    // birthday); 0 when the birth date is unknown.
    int FrmDo26 = 0;

    bool Platnik() const { return Opcje.Sklada < 2; }
    void CzyscLiczniki();
    // One person: true when a document results (filled into dane unless
    // this is the test pass, which collects payout errors into bledy).
    bool Osoba(const Tgodnosc& G, const TrekordKadr& K, const std::vector<TrekordPlac>& wyplaty, bool test,
               IspisBledowPit* bledy, TdanePit* dane);
    // The same over the payments in place (the set's package), none copied.
    bool OsobaWMiejscu(const Tgodnosc& G, const TrekordKadr& K, const std::vector<const TrekordPlac*>& wyplaty,
                       bool test, IspisBledowPit* bledy, TdanePit* dane);
    // The message for a person without a document, with the name.
    QString BladOsoby() const;
    // The summary text of a run.
    QString Podsumowanie() const;

    void Analizuj(const TrekordKadr& K, const std::vector<const TrekordPlac*>& wyplaty, bool test,
                  IspisBledowPit* bledy);
    // What a payment spread showed of the person's own exemption: its kind
    // (under 26 or working pensioner; Nie for other pay) and whether part of
    // it was taxed.
    struct TznakZwolnienia {
        TpoLimicie rodzaj = TpoLimicie::Nie;
        bool reszta = false;
    };
    TznakZwolnienia Rozdziel(const TrekordPlac& plac, TwierszPit& R, TpodgrupaPit S);
    void Wypelnij(TdanePit& dane) const;

private:
    // One walk of the payments in list-month order, the rows filled afresh;
    // with szukaj the month the limit was passed in is looked for.
    void Przejdz(const std::vector<const TrekordPlac*>& kolejne, bool test, IspisBledowPit* bledy, bool szukaj);
    // skladki: the person's social contributions that fall on the taxed rest.
    void PrzesunNiezwolniony(TwierszPit& R, TypZrod T, double skladki);
    // Where the rest goes or, with its option off, notes what was left behind.
    // Returns whether there was a taxed rest of one grosz or more.
    bool ResztaNiezwolniona(TwierszPit& R, bool przesun, TypZrod T, double skladki, const QString& opcja);
    // An unmarked payment after the person passed the limit takes the mark
    // of the person's own rows; returns whether it did.
    bool DoWierszaOsoby(TwierszPit& R, TpodgrupaPit S) const;
    // The exempt income of the year so far has reached the year's limit.
    bool LimitWyczerpany() const;
    void PrzesunMacierz(const TrekordPlac& plac, TwierszPit& R, bool zwolniony, TypZrod M1, TypZrod M2);
    void PrzesunZasilki(const TrekordPlac& plac, TwierszPit& R, bool zwolniony);
    double SumaZwolnien(int od, int doN) const;
};

// The tax of an amount moved out of a payment: to whole zloty, times the
// payment's rate to grosze, less its deductions, to whole zloty, at most the
// row's tax.
double PodatekKwotyPit11(const TrekordPlac& plac, double kwota, double podatekWiersza);
