#pragma once
// The main window: menus and tool bar from the menu rows the libraries
// register, the boards and single windows it opens through hooks, window
// positions, the window list and the close sequence.
#include "domain/Uzytkownik.h"
#include "shell/MenuCentrali.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QTimer;
class QToolBar;
class QToolButton;
class TCentrala;
class Tfirma;

enum TtypPlanszy : int { tpNieznana = 0, tpArchiwum = 1, tpKadrowa = 2, tpPlacowa = 3, tpZestawu = 4 };

// The description of a board; two descriptions are one board when TaSama holds.
struct TmetkaMatki {
    TtypPlanszy TypPlanszy = tpNieznana;
    QString NazTabeli;
    int IDpozycji = 0;
    // The firm the board works in, handed to it and to its data modules; its
    // file tells boards of two firms apart.
    Tfirma* Firma = nullptr;
    QString PathFirma;
    bool ToListaReOn = false;
    bool ToKartoteka = false;
    QString NazPlanszy;
    void Czysc() { *this = TmetkaMatki(); }
    bool TaSama(const TmetkaMatki& m) const
    {
        return TypPlanszy == m.TypPlanszy && NazTabeli == m.NazTabeli && IDpozycji == m.IDpozycji &&
               PathFirma == m.PathFirma;
    }
};
// True while the main window closes every other window.
extern bool ZamykanieProgramu;

// What the libraries fill: the menu rows (RejestrujMenu), the action of each
// row's window by the row's name (its right already checked), a board factory
// per board type, and the reading of the firm once its database is open.
using TfabrykaPlanszy = std::function<QWidget*(TCentrala& centrala, const TmetkaMatki& metka)>;
struct THakiCentrali {
    std::map<QString, TakcjaCentrali> akcje;
    std::map<QString, TwierszMenu> menu;
    std::array<TfabrykaPlanszy, 5> plansze;
    // Reads the open firm's description into its values.
    std::function<void(Tfirma& firma)> CzytajFirme;
    std::function<void()> ZamknijFirme;
};
THakiCentrali& HakiCentrali();

class TCentrala : public QMainWindow {
    Q_OBJECT
public:
    // firma: a firm value to work in instead of the window's own (a test's);
    // its user stands as the one logged in.
    explicit TCentrala(QWidget* rodzic = nullptr, Tfirma* firma = nullptr);
    ~TCentrala() override;

    // The start steps after creation; false when the start ended (shown). The
    // firm's installation already holds the paths the start fixed
    // (UstalSciezkiProgramu): the technical database is opened in them.
    bool NaCreate();

    QAction* Akcja(const QString& nazwa) const { return Fakcje.value(nazwa); }
    void WykonajAkcje(const QString& nazwa);
    // Enables each action whose row says when it may be chosen, as it says.
    void OdswiezDostepnosc();

    void StartPlanszy(TtypPlanszy typ, const QString& nazTabeli, int id);
    void OtworzPlansze(TtypPlanszy typ, const QString& nazTabeli, int id);
    bool JestPlansza(const QWidget* w) const;

    QList<QWidget*> WydajSpisFormEkranu() const;
    QPoint PozycjaOkna(int i) const;
    QPoint WolnaPozycjaOkna() const;
    void UstawOkna();
    void Minimalizuj();
    void PokazWszystkieOkna();
    static bool PrzywrocOkno(QWidget* forma);
    void OtwarteOkna(bool zPrzycisku);
    bool ZamknijPlansze();

    Q_INVOKABLE void UstawTapeteWidoczna(bool widoczna);
    bool TapetaWidoczna() const { return JEST_TAPETA; }

    // Asks for a firm and opens it; false when the choice was cancelled
    // (the program then ends).
    bool OtworzFirme();
    void ZamknijFirme();
    // The open firm, owned here and handed to every board and window made on it.
    Tfirma& Firma() { return *Ffirma; }
    // The user logged in at the start, without password data: written into
    // the firm each time one is opened; the firm choice and the technical
    // database's writes follow it while no firm is open.
    const Tuzytkownik& Zalogowany() const { return Fzalogowany; }

    // The start's look: black form colour, the action-bar style on the menu
    // and the toolbar (tag 3).
    void UstawWyglad();

    // Starts the 100 ms start timer, once.
    void PierwszaAktywacja();

    bool PIERWSZE_ACTIVATE = true;
    bool JEST_TAPETA = false;

protected:
    void changeEvent(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void BudujAkcje();
    void StartPoAktywacji();
    // Test aid: "akcja:<name>" answers run the main window's actions.
    void AkcjeTestowe();
    void BrakObslugiAkcji(const TopisAkcji& opis);
    bool SprawdzPrawo(TprawoAkcji prawo, bool& zapis) const;

    QHash<QString, QAction*> Fakcje;
    QHash<QString, TwierszMenu> Fwiersze; // the rows the menus were built from
    QToolBar* FpasekNarzedzi = nullptr;
    QWidget* Ftapeta = nullptr;
    QTimer* ZegarStartu = nullptr;
    std::vector<std::pair<QPointer<QWidget>, TmetkaMatki>> Fplansze;
    std::unique_ptr<Tfirma> FwlasnaFirma;
    Tfirma* Ffirma;
    Tuzytkownik Fzalogowany;
};

extern TCentrala* Centrala;

// The text of a caption without its accelerator marks.
QString TytulBezSkrotu(const QString& tytul);
