#pragma once
// The payroll-list window's own actions: recalculating a payment or the whole
// list, pasting a set of fields, compacting the component tables, formatted
// documents, field sums, the settings dialogs, the XML export and two help
// posters; the window's menu bar and toolbar. Each action is a QAction owned
// by the window whose objectName is the action's name.
#include "database/FunkcjePlacowe.h"
#include "database/OpisDokumentu.h"
#include "domain/RekordPlac.h"
#include "shell/HakiDokumentow.h"

#include <QStringList>
#include <functional>
#include <map>

class QAction;
class QWidget;
class T_matkaPlansz;
class TLISforma;
class TModulKadry;
class TModulPlace;
class TMojRedit;

// Creates the list actions on the window, the override of the base's paste
// of a set of fields, the menu bar and the toolbar; a second call does nothing.
void UstawAkcjeListy(TLISforma& forma);
// A list action of the window by its name, or null.
QAction* AkcjaListy(const QWidget& forma, const QString& nazwa);
// The handlers of list actions whose windows other parts of the library build
// (list printing, denominations, the error report, the batch tools ...), by
// action name; an action without one is the program's fault (BladProgramu).
std::map<QString, std::function<void(TLISforma&)>>& HakiAkcjiListy();

// --- the handlers, for the list window and the list-set window --------------

// Every payment the view shows recalculated and posted in one transaction
// (a failure stores none of them and is reported), back on the payment that
// was current; the skipped payments of the January-June 2022 rules are
// reported. From DlugaListaPrzeliczenia payments on, the wait window counts them.
inline constexpr int DlugaListaPrzeliczenia = 500;
void PrzeliczCalaListe(T_matkaPlansz& P, TModulPlace& M);
// The component tables of every payment closed up, after an OK.
void ScalSkladnikiListy(T_matkaPlansz& P, TModulPlace& M);
// The automatic recalculation held while wklej runs, then one recalculation.
void WklejKompletPolListy(TModulPlace& M, const std::function<void()>& wklej);
// The open list as an XML rowset in a folder the user chooses.
void EksportujListeXML(T_matkaPlansz& P, TModulPlace& M);

// A formatted document chosen among the templates (systemowe: the system
// ones, else the user's own) and filled from the board's payments; rodzaj 2
// a payroll list, 3 a list set, which first releases the board's editor.
// A missing chooser is the program's fault, naming the action.
void DrukujDokumentPlac(T_matkaPlansz& P, TModulPlace& M, TModulKadry& MK, const TparamPlace& param, int rodzaj,
                       bool systemowe);

// --- the window's local editor ------------------------------------------------

// The text editor reports and documents of the window go to: the board's
// local editor, made on first use.
TMojRedit* EdytorPlanszy(T_matkaPlansz& P);

// --- formatted documents --------------------------------------------------------

// The document of opis, whose template lines stand in ListaRob, for the
// current payment, a person, a group or a summary of the board's payments.
// The result goes to the board's editor.
struct TdokumentListy {
    T_matkaPlansz& P;
    TModulPlace& M;
    TModulKadry& MK;
    TparamPlace Param;
    QStringList ListaRob;
    QString TekstRob;
    // The Labour Fund months of the payments, as the print began.
    TfunduszPracyMiesiecy FunduszPracy = {};

    void Drukuj(const TopisDokumentu& opis);

    // The current payment complete, with its HR record; stops with the
    // person's name when HR does not know them.
    TrekordPlac WyplataDoDokumentu();
    void WypelnijDokument(const TrekordPlac& R);

private:
    void ParametrySumowania(const TopisDokumentu& opis, TFunkcjePlacowe& F);
    void DokumentSumOsoby(const TopisDokumentu& opis);
    // True when the user cancelled.
    bool DokumentyGrupy(const TopisDokumentu& opis);
    void DokumentPodsumowania(const TopisDokumentu& opis);
    // czescUmowy: 0 the whole document, 1 only the contract, 2 only the bill.
    void PokazRaportListy(bool naEkran, const QString& naglowek, int czescUmowy);
};
