#pragma once
// The list-set board: the payments of a set or card file, read-only, one row
// per payment ordered by person and list, with the payroll-list pages; its
// menus start every report, export and declaration over the set. Each action
// is a row of one table (how it runs, which parameter block it takes, whether
// the work text is shown); the reports fill their rows when they exist.
#include "database/FunkcjePlacowe.h"
#include "domain/NazwyList.h"
#include "domain/OpisyPol.h"
#include "payroll_lists/SiatkiSkladnikow.h"
#include "shell/MatkaPlansz.h"

#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QMenuBar;
class QToolBar;
class TModulCzas;
class TModulKadry;
class TModulPlace;
class TstronyPlac;
class TZESforma;

// How an action of the set runs.
enum class TwzorzecZestawu {
    R,              // a report over the set: printing state, block, then the work text
    P,              // a PIT form: printing state and the PIT export log around it
    Blok,           // the block only, no printing state (the ZUS export, PPK, cards)
    StanDruku,      // printing state only, the block without the editor step
};
enum class TblokZestawu { Place, Klon };

// What a report asks of its work text: nothing, the screen or the printer. A
// start that answers true or false asks for the screen or for nothing.
struct TpokazRaportu {
    enum Tgdzie { Nic, Ekran, Drukarka } gdzie = Nic;
    TpokazRaportu(bool pokaz = false) : gdzie(pokaz ? Ekran : Nic) {}
    static TpokazRaportu NaDrukarke()
    {
        TpokazRaportu p;
        p.gdzie = Drukarka;
        return p;
    }
};

struct TwpisAkcjiZestawu {
    TwzorzecZestawu wzorzec = TwzorzecZestawu::R;
    TblokZestawu blok = TblokZestawu::Place;
    bool zwolnijEdytor = true; // the board's editor is released first
    bool pokaz = true;         // the work text is shown or printed afterwards (when the report asks)
    // The report's window, owned by the set window and released after the run; may be empty.
    std::function<QObject*(TZESforma& okno)> okno;
    // The report itself, and where it asks for its work text to go.
    std::function<TpokazRaportu(TZESforma& okno, QObject* oknoRaportu, const TparamPlace& blok)> start;
};
// The rows by action name, each with how it runs; a report sets its row's
// start (and window). A row without a start is the program's fault.
std::map<QString, TwpisAkcjiZestawu>& AkcjeZestawu();

// What the PIT log gives the board once it exists.
struct ThakiZestawu {
    std::function<void()> StartLoguPit;
    std::function<void(T_matkaPlansz& okno)> KoniecEksportuPit;
};
ThakiZestawu& HakiZestawu();

class TZESforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TZESforma(QWidget* rodzic = nullptr);
    ~TZESforma() override;

    QString FtytulSkladOsob, FtytulWykazDoch, FtytulWykaz30;
    TModulPlace* MP = nullptr;
    TModulKadry* MK = nullptr;
    TModulPlace* MPzapas = nullptr;
    TModulCzas* MCP = nullptr;
    QStringList WykazList;
    TListyOkresu ListyOkresu;
    // The field the field sum adds up, set before its report runs.
    TXpole PoleSumy;

    TparamPlace ParamPlace();
    TparamPlace ParamZapas();
    TparamPlace ParamKlonu();
    void WypelnijParamPlace(bool zapas, TparamPlace& blok);

    // Runs an action of the table, as its menu item does.
    void UruchomAkcje(const QString& nazwa);

    // The payroll-list pages, read-only, and their grid services.
    TstronyPlac* Strony = nullptr;
    TSKserwis SKserwis;
    TABserwis ABserwis;
    // The control bound to a field, or a button or link of the pages by name; null when none.
    QWidget* Kontrolka(const QString& nazwa) const;
    QMenuBar* Amenu = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QCheckBox* PoleDlaFiltra = nullptr;
    QLabel* OpisOsoby = nullptr;

    void UstawMenu() override;
    void PodlaczDane() override;
    void OtworzDane() override;
    void PoPokazaniu() override;
    bool WskazPoleSiatki(TXpole& X) override;
    void DaneOsobyDoRaportu(TpolaDaOs& P) override;
    void UstawAkcje() override;
    void WygladDoWydruku(bool przed) override;

    // The format-dependent controls of the current payment.
    void UstawPolaFormatu();
    // Amounts typed by hand on the list (their boxes ticked) in the warning colour.
    void ZnaczRecznePola();
    // The social-insurance base recalculated without writing, in its box.
    void PokazPodstaweUbezpieczen();
    // The old values of the current payment of formats 0 and 1.
    void PokazStarePolaWyplaty();

protected:
    // Coming back to the window: what other windows stored meanwhile shows.
    void changeEvent(QEvent* e) override;

private:
    void BudujAkcjeZestawu();
    void BudujStrony();
    void BudujPasek();
    void PoZmianieWiersza();
    void Raport(const QString& nazwa, const TwpisAkcjiZestawu& w);
    void Pit(const QString& nazwa, const TwpisAkcjiZestawu& w);
    void SumaPola(const TwpisAkcjiZestawu& w);
    QString StanBazy();
    void CzytajPonownieGdyZmiany();
    QString FstanBazy; // as the payments and HR were read
    int FsluchaczWiersza = -1;
    // The page panels' own colours while the board is printed.
    std::vector<std::pair<QPointer<QWidget>, QPalette>> FpaletyDruku;
};
