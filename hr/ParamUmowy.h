#pragma once
// The parameters of a civil-law contract (a commission contract or a
// contract for specific work) printed from a template: number and symbol,
// dates, scope of work, and the amounts computed as a payment; the template's
// "@ur" fields filled from them. From HR the amounts are typed and computed
// here; from a payroll list the chosen payment's values are only shown.
#include "database/OpisDokumentu.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"

class Tfirma;

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct Tuzytkownik;

class TklzParamUmowy : public QDialog {
    Q_OBJECT
public:
    // parametry: the firm's calculation parameters the contract is calculated
    // by; firma: the firm whose description counters number the contract.
    TklzParamUmowy(QWidget* wlasciciel, const TopisDokumentu& opis, bool zLisy, bool prawoZapisu,
                   const TparametryPlac& parametry, Tfirma& firma);

    // --- page "Opis ogólny"
    QTabWidget* Strony = nullptr;
    QLineEdit *EdyNumer = nullptr, *EdySymbol = nullptr, *EdyDataUm = nullptr, *EdyTermin = nullptr;
    QPlainTextEdit* MemoZakres = nullptr;
    QGroupBox* RadioDruk = nullptr;
    QRadioButton* rbDruk[3] = {};
    QCheckBox *cbNieZapisuj = nullptr, *cbPamietaj = nullptr;
    QPushButton *BtnWyswietl = nullptr, *BtnDrukuj = nullptr, *BtnAnuluj = nullptr;
    // --- page "Wynagrodzenie"
    QLineEdit *EdyWynagrodz = nullptr;
    QLineEdit *EdyEmerytPrc = nullptr, *EdyEmerytWar = nullptr, *EdyRentowPrc = nullptr, *EdyRentowWar = nullptr;
    QLineEdit *EdyChorobPrc = nullptr, *EdyChorobWar = nullptr, *EdyZdrowoPrc = nullptr, *EdyZdrowoWar = nullptr;
    QLineEdit *EdyKuzyskPrc = nullptr, *EdyKuzyskWar = nullptr, *EdyDochRound = nullptr;
    QLineEdit *EdyPodatePrc = nullptr, *EdyPodateWar = nullptr, *EdyOdliczen = nullptr, *EdyDoKasyCh = nullptr;
    QLineEdit *EdyDoUrzedu = nullptr, *EdyDoWyplaty = nullptr;
    QLineEdit *EdyProcPPKzak = nullptr, *EdyWartPPKzak = nullptr, *EdyProcPPKoso = nullptr, *EdyWartPPKoso = nullptr;
    QCheckBox *cbChorobWpis = nullptr, *CBzdrowWpis = nullptr, *CBkosztWpis = nullptr, *cbDoKasyCh = nullptr;
    QCheckBox *cbWpisZalTak = nullptr, *cbPPKwpis = nullptr;
    QCheckBox *cbRodzPPK = nullptr, *cbRyczalt = nullptr, *cbZwolnPod = nullptr, *cbBezOgranKch = nullptr;
    QPushButton *BtnOblicz = nullptr, *BtnOdliczenia = nullptr, *BtnTestuj = nullptr;
    // --- information links, each showing its poster
    QLabel *LinkUproszczenie[2] = {}, *LinkRyczalt = nullptr, *LinkZwolnienie = nullptr, *LinkPPK = nullptr;

    bool ToLista = false;
    bool ToZlecenie = false;
    bool BlokujLicz = false;
    TrekordPlac RekPlac;
    QString sNumUmowy;
    bool wyswietl = false;

    // Prepares the page from the firm and the remembered values.
    void Przygotuj();
    void Przelicz();
    void Pokaz();
    // The template's "@ur" fields from the dialog (after OK); false when the
    // user declined the PPK question.
    bool WypelnijSzablon(QStringList& szablon);
    int WyborDruku() const;
    void BudujSymbol();
    void TestujZdrowotna();

protected:
    // Up, Down and Enter move between the fields; in the scope memo only Enter.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The two pages; dwieStrony: the template prints the contract and the bill.
    QWidget* StronaOgolna(bool dwieStrony);
    QWidget* StronaPlacy(QPushButton*& kalkulator);
    // Typing and the pay page's buttons recalculate (HR only).
    void PolaczLiczenie(QPushButton* kalkulator);
    void Zatwierdz(bool naEkran);
    void PrzelaczWpis(QCheckBox* cb, QLineEdit* prc, QLineEdit* war);
    void WybierzOdliczenia();
    bool FprawoZapisu = false;
    TopisDokumentu Fopis;
    const TparametryPlac& Fparametry;
    Tfirma& Ffirma;
};

// The HR entry. Aborts silently when the user cancels or declines.
void PokazParametryUmowyKadr(QWidget* wlasciciel, bool ulgaXX, bool innaUlga, bool& naEkran, int& wybor,
                             QStringList& szablon, const TopisDokumentu& opis, bool osobaPPK,
                             const TparametryPlac& parametry, Tfirma& firma, const Tuzytkownik& uzytkownik);
// The payroll-list entry: the payment's values shown, not changed.
bool PokazParametryUmowyListy(QWidget* wlasciciel, const TopisDokumentu& opis, QStringList& szablon, bool& naEkran,
                              int& wybor, const TrekordPlac& R, const TparametryPlac& parametry,
                              Tfirma& firma, const Tuzytkownik& uzytkownik);
// The remembered parameters back to the start of the run (tests).
void ZapomnijParametryUmowy();
