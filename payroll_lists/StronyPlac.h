#pragma once
// The eight pages of one payment (the list grid, general data, components,
// PPK, the two insurance pages, the payout and the benefits), built from their
// page table, their controls bound to the payments dataset by name through a
// board's binder. The payroll-list board edits through them; the list-set
// board shows them read-only.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TjustGrid;
class TwiazaniaPol;
struct TpoleStrony;

class TstronyPlac : public QObject {
    Q_OBJECT
public:
    // Which board the pages are on: the list edits a payment, the set only
    // shows it. A few links differ between them (the set shows the
    // recalculated insurance base where the list caps the bases).
    enum Tplansza { plLista, plZestaw };

    // The pages, row by row: every row of either board, and the rows one board builds.
    static std::span<const TpoleStrony> TabelaStron();
    static std::span<const TpoleStrony> TabelaStron(Tplansza plansza);

    // Page indexes (the grid page is 0 when the board gives one).
    enum Tstrona { stSpis, stOgolne, stSkladniki, stPPK, stZUS1, stZUS2, stWyplata, stSwiadczenia };
    static constexpr int IleKontekstow = 9;

    // Builds the pages onto strony; spis, when given, becomes the first page
    // "    Spis    ". Every data control is added to wiazania.
    TstronyPlac(QTabWidget* strony, TwiazaniaPol* wiazania, QWidget* spis, Tplansza plansza,
                QObject* wlasciciel = nullptr);

    QTabWidget* Strony() const { return Fstrony; }
    // The tab index of a page, -1 when it is not there (the grid page).
    int IndeksStrony(Tstrona s) const;
    // The help topic of the page at a tab index.
    int TematPomocy(int indeks) const;

    // The first control bound to a field, or null; both ZUS pages show
    // "InnePodsUb" and "InneSklaUb", so a field may have more controls (the
    // binder knows them: each is named after its field).
    QWidget* Kontrolka(const QString& pole) const;
    QList<QWidget*> Kontrolki(const QString& pole) const;
    QLineEdit* Edycja(const QString& pole) const;
    QCheckBox* Znacznik(const QString& pole) const;
    // Every bound edit, in page order.
    const QList<QLineEdit*>& Edycje() const { return Fedycje; }

    // The "..." button of pick list i (0..8) and the edit that takes its code.
    QToolButton* PrzyciskKontekstu(int i) const { return FprzyciskiKontekstu.at(static_cast<size_t>(i)); }
    QLineEdit* EdycjaKontekstu(int i) const { return FedycjeKontekstu.at(static_cast<size_t>(i)); }

    // Buttons and links by name: "BtnImportStawki", "BtnImportDni", "BtnImportGodz",
    // "BtnImportUlgi26", "BtnImportUlgiInnej", "BtnImportPPK", "BtnFormat", "BtnFttt",
    // "BtnAkcjePola", "LinkPPKkwotowo", "LinkKoryguj", "LinkTestuj", "LinkStarePola",
    // "BtnZnaczenieDni"; on the list "LinkPodstawyZUS", on the set
    // "LinkWyliczPodstawePPK" and "LinkWyliczPodstawe".
    QAbstractButton* Przycisk(const QString& nazwa) const { return Fprzyciski.value(nazwa); }
    const QHash<QString, QAbstractButton*>& Przyciski() const { return Fprzyciski; }

    // The filter mark of the current payment (not bound: the board sets it).
    QCheckBox* ZnacznikFiltra = nullptr;
    // The computed social-insurance base, on the PPK and the first ZUS page.
    QLineEdit* PodstawaPPK = nullptr;
    QLineEdit* PodstawaZUS = nullptr;
    // The panel behind the net pay.
    QWidget* PanelWyplaty = nullptr;
    // The caption of "WyplaZapas" and the title of the other exemption.
    QLabel* EtykietaWyplaZapas = nullptr;
    // The component and benefit grids with their tool bars.
    TjustGrid* SKgrid = nullptr;
    TjustGrid* ABgrid = nullptr;
    QToolBar* PasekSK = nullptr;
    QToolBar* PasekAB = nullptr;

    // Amounts only ever calculated: read-only whatever the binder says
    // (it unlocks every control when writing is switched on).
    void ZablokujWyniki();

    // Read-only pages: the binder locks its controls, every button and link is
    // disabled and the grids take no edit.
    void UstawTylkoOdczyt(bool tylkoOdczyt);
    bool TylkoOdczyt() const { return FtylkoOdczyt; }

private:
    QWidget* Wlasna(const TpoleStrony& w);
    TjustGrid* Tabelka(QWidget* strona, QToolBar*& pasek);

    QTabWidget* Fstrony;
    TwiazaniaPol* Fwiazania;
    bool FmaSpis = false;
    bool FtylkoOdczyt = false;
    QHash<int, int> Ftematy; // tab index -> help topic
    QList<QLineEdit*> Fedycje;
    QList<QLineEdit*> Fwyniki;
    QHash<QString, QAbstractButton*> Fprzyciski;
    std::array<QToolButton*, IleKontekstow> FprzyciskiKontekstu{};
    std::array<QLineEdit*, IleKontekstow> FedycjeKontekstu{};
};
