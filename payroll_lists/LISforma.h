#pragma once
// The payroll-list board: the payments of one list in a grid and on the card
// pages, each edit recalculated by the payments module before the post.
#include "database/FunkcjePlacowe.h"
#include "domain/FunduszPracy.h"
#include "payroll_lists/SiatkiSkladnikow.h"
#include "shell/MatkaPlansz.h"

#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TModulCzas;
class TModulKadry;
class TModulPlace;
class TstronyPlac;
class TLISforma;

// A "..." pick list: the button that opens it, the edit that takes the
// chosen code, the lines and the numbers the pick-list window is given.
struct TdefKontekst {
    QToolButton* przycisk = nullptr;
    QLineEdit* edycja = nullptr;
    QString linie;
    int Lkod = 0, Hfont = 10, szer = 0, wys = 4;
};

// Where the list's own actions join the board's menus and tool bars; called
// once the base has built its menus.
inline std::function<void(TLISforma&)> HakMenuListy;
// The component editor: not modal, it stores through ZapiszSkladnikPoEdycji.
inline std::function<void(TLISforma& plansza, int N, const TskladnikPlacy& SP)> HakEdytoraSkladnika;
// The benefit entry editor: modal, true when the entry was accepted.
inline std::function<bool(TLISforma& plansza, TdefiAbsSwiadcz& D)> HakEdytoraSwiadczenia;

class TLISforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TLISforma(QWidget* rodzic = nullptr);
    ~TLISforma() override;

    TModulPlace* MP = nullptr;
    TModulPlace* MPzapas = nullptr;
    TModulKadry* MK = nullptr;
    TModulCzas* MCP = nullptr;
    TSKserwis SKserwis;
    TABserwis ABserwis;
    int RokListy = 0, MscListy = 0, RokMscListy = 0;
    QLabel* OpisOsoby = nullptr;
    // The payment's pages.
    TstronyPlac* Strony = nullptr;
    // Indexed as RozwinKontekst counts them; an entry without lines is not offered.
    std::vector<TdefKontekst> DefinicjeKontekstu = std::vector<TdefKontekst>(9);

    // The control bound to a field, or null.
    QWidget* Kontrolka(const QString& pole) const;
    // The HR module on every person. The list opens without it: it is read
    // at its first use (a tool, a report, an import from HR, a filter).
    TModulKadry& KadryListy();

    void ParamPlace(TparamPlace& P);
    void ParamZapas(TparamPlace& P);
    void ParamKlonu(bool zapisTak, TparamPlace& P);
    // The component editor's save callback.
    void ZapiszSkladnikPoEdycji(int NrSkladn, const TskladnikPlacy& SP);

    int FormatWyplaty() const;
    bool ToFormat0() const { return FormatWyplaty() == 0; }
    bool ToFormat1() const { return FormatWyplaty() == 1; }
    bool ToFormatNowy() const { return !ToFormat0() && !ToFormat1(); }

    void UstawMenu() override;
    void PodlaczDane() override;
    void OtworzDane() override;
    void UstawKonteksty() override;
    void RozwinKontekst(int indeks) override;
    void PoDodaniuRekordu(const Tgodnosc& G) override;
    bool WskazPoleSiatki(TXpole& X) override;
    bool UstawPoleRekordu(TXpole& X) override;
    // Persons enter a list only from HR: the name is never typed here.
    bool EdycjaNazwiska(bool nowa, Tgodnosc& G) override;
    void DaneOsobyDoRaportu(TpolaDaOs& P) override;
    void UstawAkcje() override;
    void PrzeslijPole(TXpole& X, bool zamien) override;
    void WyczyscPole(TXpole& X) override;
    void PrzedAkcja() override;

    // The current-row refresh (also run at every change of the row's data).
    void OdswiezBiezacy();
    void UstawKontrolkiFormatu();
    // Switches an edit between entry and read-only.
    void UstawEdycjePola(bool wlacz, QLineEdit* edycja, bool zwyklyTekst = false);

    // --- imports and the page buttons ---
    void ImportStawki();
    void ImportCzasu(bool dni);
    void ImportUlgi26();
    void ImportUlgiInnej();
    void ImportPPK();
    void PPKkwotowo();
    void PrzyciskFormatu();
    // Writes format 2 into the current payment; true when it changed.
    bool UstawFormatWyplaty();

    // --- the grid actions, on whichever grid has the focus ---
    void SiatkaGora();
    void SiatkaDol();
    void SiatkaPakuj();
    void SiatkaDodaj();
    void SiatkaUsun();
    void SiatkaPopraw();
    void SiatkaInfo();
    void SiatkaPomoc();
    // The grid that has the focus: 1 components, 2 benefits, 0 neither.
    int SiatkaZfokusem() const;

    // What a broadcast left out: persons whose table was full, format-1 payments.
    QStringList PominieteBrakMiejsca;
    int PominieteFormat1 = 0;

    // Asks the PPK other base; the amount editor unless replaced.
    std::function<bool(double& kwota)> PodajPodstawePPK;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Coming back to the window: what other windows stored meanwhile shows.
    void changeEvent(QEvent* e) override;

private:
    void BudujStrony();
    void BudujAkcjeSiatek();
    void PolaczPrzyciski();
    QAction* AkcjaListy(const QString& nazwa) const;
    void RegulyWpisu();
    void PoEdycjiKontrolki();
    bool Format1Bez(bool liczyc);
    void Broadcast(TXpole& X, bool zamien, bool czysc);
    void ImportPrzygotuj(TrekordPlac& R, TrekordKadr& K);
    void TestujFormaty();
    void KolorWyplaty();

    int FsluchaczOdswiez = -1;
    qint64 FodmowaFormatu = 0; // the payment whose edit was refused (format 1)
    qint64 FbiezacyId = -1;
    bool FwPrzesylaniu = false;
    QMenu* FpopSiatki = nullptr;
};

// The "..." button of the employer's earlier PPK (Fttt), filled by the yearly
// corrections' installer.
inline std::function<void(TLISforma&)> HakPrzyciskuPPKplatnika;
