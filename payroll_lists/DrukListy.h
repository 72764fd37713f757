#pragma once
// Printing a payroll list: one payslip block per payment in the current
// layout, then the list summary and the stamp, either on the printer (a PDF
// file when none is installed), every block kept on one page, or into the
// board's text editor for preview and copying.
#include "database/FunkcjePlacowe.h"
#include "domain/FunduszPracy.h"
#include "domain/RekordKadr.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "domain/WyborDrukuListy.h"
#include "payroll_lists/UkladyListy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TARKUSZ;
class TDlgCzekaj;
class TModulKadry;
class TMojRedit;

struct TLisDrukuj {
    struct TsumyUL {
        double FubOsobyERC = 0, FubZaklaERW = 0, FubZdrowot = 0, FwartoscKCh = 0, Ffundpracy = 0, FfundugwSw = 0,
               FfunduEmPo = 0, FdoUrzedu = 0, FdoPPKzak = 0, FdoPPKoso = 0, Fbrutto = 0, FdoWyplaty = 0,
               FprzelewGP = 0, FgotowkaGP = 0, Fpotracenia = 0;
    };

    TparamPlace Fparam;
    IzrodloWyplat* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    QString Fnaglowek;
    QString FdataDokumentu; // "DD.MM.YYYY", printed when the layout asks for the date
    QString FtytPaska;
    TDlgCzekaj* Fczekaj = nullptr;
    bool Foutput = false;
    int Flicznik = 0;
    QStringList Fstempel;
    QByteArray Fmarker;
    TrekordPlac FrekPlac;
    TrekordKadr FrekKadr;
    TwierszeLi Fwiersze;
    TsumySkladnikow FsumySk;
    TsumyUL Fsumy;
    // The Labour Fund months of the printed payments' persons, every list of the month.
    TfunduszPracyMiesiecy FfunduszPracy;
    TtypUli AUL = tu_glowny;
    // The layouts' options of the firm's parameters, as the run began.
    TopcjeWydrukuList Fopcje;
    // The print options dialog's choices, as the run began.
    TwyborDrukuListy Fwybor;

    // The outputs of the run: the editor's document or the drawing sheet.
    TMojRedit* FED = nullptr;
    TARKUSZ* FAR = nullptr;

    // parametry: the firm's calculation parameters, with the layouts' options;
    // wybor: the print options dialog's choices.
    void Ustaw(const TparamPlace& Param, const TparametryPlac& parametry, const TwyborDrukuListy& wybor,
               const QString& dataDokumentu);
    // The walk into the editor's document (prepared and finished here).
    void DoEdytora(TMojRedit& ed);
    // The walk onto a started sheet, in tenths of a millimetre.
    void NaArkusz(TARKUSZ& ar);

    // The payslip lines of FrekPlac, and the summary lines of the sums.
    void BudujPasek();
    void BudujPodsumowanie();

private:
    void Przebieg();
    void Platnosc();
    void Skladniki(bool grupa2, double* G2);
    void Stempel();
    // Editor output.
    void PasekEdytor();
    void PodsumowanieEdytor();
    // Printer output.
    void PasekDrukarka();
    void PasekGlownyDrukarka();
    void PasekOszczednyDrukarka();
    void PasekWstegaDrukarka();
    // A payslip block on the sheet: the page for a block H high (the fixed
    // height counted in, returned), then that height kept below its top.
    int StronaBloku(int H);
    void StalaWysokoscBloku(int top, int Hp, bool tenSamArkusz);
    void PodsumowanieDrukarka();
    void NowaStrona();
    int FyStrony = 0; // where the current page's print area begins
};

// The name a print of the list to a PDF file proposes: the person and the
// list's month for the current payment alone (zakresDruku 0, a payslip),
// else the list's name and month.
QString NazwaWydrukuListy(const TparamPlace& Param, int zakresDruku);
// Prints the list the board has open with the print options dialog's choices
// (wybor) and the layouts' options of the firm's calculation parameters; NaEkran returns
// whether the output went into the board's editor. dataDokumentu: the
// document date, "DD.MM.YYYY".
void DrukujListePlac(const TparamPlace& Param, const TparametryPlac& parametry, const TwyborDrukuListy& wybor,
                     const QString& dataDokumentu, bool& NaEkran);

// The strip layout's pieces laid out in rows no wider than szer; a piece
// wider than a row by itself is split at the row width, nothing is lost.
template <class Fmiara>
QStringList RzedyKawalkow(const QStringList& kawalki, int szer, Fmiara miara)
{
    QStringList rzedy;
    QString rzad;
    for (QString k : kawalki) {
        if (!rzad.isEmpty() && miara(rzad + k) > szer) {
            rzedy << rzad;
            rzad.clear();
        }
        while (rzad.isEmpty() && k.size() > 1 && miara(k) > szer) {
            int n = k.size() - 1;
            while (n > 1 && miara(k.left(n)) > szer)
                --n;
            rzedy << k.left(n);
            k.remove(0, n);
        }
        rzad += k;
    }
    if (!rzad.isEmpty())
        rzedy << rzad;
    return rzedy;
}
