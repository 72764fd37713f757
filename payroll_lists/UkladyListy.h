#pragma once
// The print layouts of a payroll list: three payslip layouts, each with 66
// option rows that decide which payslip lines appear, the one service that
// keeps their states for the run, and the line model a payslip is written
// into before it is laid out on the editor or the printer.
#include <QString>
#include <array>
#include <vector>

class QListWidget;
struct TparametryPlac;

enum TtypUli { tu_glowny, tu_oszcze, tu_ubogi };
inline constexpr int LiczbaUkladowUL = 3;
inline constexpr int LiczbaOpcjiUL = 66;

enum TukladListy {
    ul_ZAZNACZ, ul_NIGDY, ul_TYTUL, ul_naglowek__, ul_sortSk, ul_skladn__, ul_razem, ul_sumBezUsp,
    ul_sumBezUsp__, ul_tytPodatki, ul_ksiegowane, ul_przychod, ul_uzyskanie, ul_dochod, ul_podatek,
    ul_odliczenia, ul_USplusKCH, ul_danePodat__, ul_zaliczka__, ul_PPKzaklad, ul_PPKosoba, ul_grupaSk0,
    ul_grupaSk0__, ul_wyplataPG, ul_przelewem, ul_przelew__, ul_wyplata__, ul_RaportZUS, ul_tytulRMUA,
    ul_NumerNIP, ul_NumerPesel, ul_KodUbezp, ul_SymbKasy, ul_DaneZusu__, ul_infoPrzekr, ul_PodsEmeRen,
    ul_PodsChorob, ul_PodsWypadk, ul_PodsSpol__, ul_emerOs, ul_rentOs, ul_chorob, ul_osobaERC, ul_osobaERC__,
    ul_emerZa, ul_rentZa, ul_wypadk, ul_zaklaERW, ul_zaklaERW__, ul_emerSum, ul_rentSum, ul_spolSum,
    ul_spolSum__, ul_PodsZdrowo, ul_zdrowo, ul_kasaCh
};
inline constexpr int LiczbaKluczyUL = 56;

class TULserwis {
public:
    struct TwierszUL {
        TukladListy ul = ul_NIGDY;
        int dom = 0;
        QString naz;
    };
    using TtabelaUL = std::array<TwierszUL, LiczbaOpcjiUL>;

    TULserwis();

    // The rows of a layout (index 0 is row 1); texts padded to 56 characters.
    static const TtabelaUL& Tabela(TtypUli t);

    // The current layout, which OPC answers by: set from "FormaDrukuListy"
    // of the program settings before each print and by the print options
    // dialog (which stores it there); any value but 0, 1 and 2 counts as 0.
    int nrAktualnyUL() const { return Faktualny; }
    void UstawAktualnyUL(int n);
    TtypUli AktualnyUL() const { return static_cast<TtypUli>(Faktualny); }

    bool OPC(TukladListy ul) const;
    static QString DomyslneOpcje(TtypUli t);
    void LadujStanyOpcji(TtypUli t, const QString& stany);
    QString WydajStanyOpcji(TtypUli t) const;
    // The layouts' states as the calculation parameters p hold them ("UkladLis").
    void LadujZparametrow(const TparametryPlac& p);

    static void LadujCheckLisBox(QListWidget& CLB, TtypUli t, const QString& stany);
    static QString WydajCheckLisBox(const QListWidget& CLB, TtypUli t);

private:
    static QString Normalizuj(TtypUli t, const QString& stany);
    std::array<QString, LiczbaUkladowUL> FopcjeUli;
    int Faktualny = 0;
};

// The one service of the run: made by the library's installer.
void UtworzULserwis();
void ZwolnijULserwis();
TULserwis& ULserwis();

// One printed line of a payslip or of the list summary.
struct TwierszL {
    static constexpr double NieDane = 2147483647;

    bool bold = false, undl = false, skla = false, sekc = false, alfa = false, rapo = false, suma = false,
         brut = false;
    QString znak, nazw, sczas, sproc, sinne, sparam, skwota;
    double osob = NieDane, inne = NieDane, dni = NieDane, godz = NieDane, proc = NieDane, kwota = NieDane;

    void czysc() { *this = TwierszL{}; }
    void WstawInfo(bool scal);
};

struct TwierszeLi {
    TwierszL Froboczy;
    std::vector<TwierszL> aWiersze;

    void CzyscCalosc();
    void CzyscRoboczy() { Froboczy.czysc(); }
    void DodajRoboczy() { aWiersze.push_back(Froboczy); }
    int hiWiersze() const { return lenWiersze() - 1; }
    int lenWiersze() const { return static_cast<int>(aWiersze.size()); }
    void InfoWiersza(int n, bool scal) { aWiersze.at(static_cast<size_t>(n)).WstawInfo(scal); }

    void Podkreslenie(TukladListy ul, bool OK);
    void WstawTytSekc(TukladListy ul, const QString& tyt);
    void WstawAlfaNum(TukladListy ul, const QString& tyt);
    void WstawRapoZus(TukladListy ul, double wart, const QString& tyt);
    void WstawWartosc(TukladListy ul, double wart, const QString& tyt, const QString& sign = QString(),
                      bool bold = false);
    void WstawNieZero(TukladListy ul, double wart, const QString& tyt, const QString& sign = QString(),
                      bool bold = false);
    void WstawSumeEnd(double wart, const QString& tyt);
};
