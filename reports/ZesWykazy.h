#pragma once
// Four listings of the persons of a list set, each person's passing payouts
// summed into one record: the insurance bases against a threshold (normally
// the 30-fold average pay), the incomes within a range or a tax bracket, the
// 50 % costs against the year's limit and the exempt income against the
// youth-relief limit. Each asks in a small modal dialog and composes its
// document in the board's editor.
#include "database/FunkcjePlacowe.h"
#include "domain/RekordPlac.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TModulPlace;
class TMojRedit;

// ---------------------------------------------------------------- the tests

// The insurance-base test: the pension or the disability base reaches the
// threshold; reversed, both lie below it.
bool PodstawyDoWykazu(const TrekordPlac& suma, double prog, bool mniejsze);
// Bracket k (from 1) of the year as an income range: from its threshold
// (+0,01 above bracket 1) to the next threshold, the last one up to
// 99 999 999,00. False, with the message, when the year's brackets are not good.
bool GraniceProgu(const TparametryPlac& p, int rok, int k, double& od, double& doKwoty, QString& msg);
// The 50 % costs left under the limit (negative above it).
double PozostaloKosztow50(const TrekordPlac& suma, double limit);
// The exempt income used, left under the limit (never negative) and above it.
struct TzwolnieniaOsoby {
    double wykorzystano = 0;
    double pozostalo = 0;
    double ponadLimit = 0;
};
TzwolnieniaOsoby ZwolnieniaOsoby(const TrekordPlac& suma, double limit);

// ---------------------------------------------------------------- the dialogs

// The common part: title, buttons, the payments and the editor.
class TzesWykazBaza : public QDialog {
    Q_OBJECT
public:
    QPushButton* BtnWyswietl = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnuluj = nullptr;

protected:
    TzesWykazBaza(QWidget* wlasciciel, const QString& nazwa, const QString& tytul, int temat);
    // The block's payments module and editor; refused without them.
    void Przyjmij(const TparamPlace& ParPla);
    // The dialog; the silent abort on cancel.
    void Zapytaj(bool& NaEkran);
    void Przyciski(QLayout* uklad);
    void keyPressEvent(QKeyEvent* e) override;
    // Every person of the dataset from its current payout, summed with the options.
    std::vector<TrekordPlac> Sumuj(const TparSumo& opcje, TDlgCzekaj* czekaj, bool tylkoZnalezione);
    // The first two listings: the set ordered by persons, every person summed
    // under the wait window, the current payout and the controls given back;
    // the silent abort after a cancel.
    std::vector<TrekordPlac> SumujWgOsob(TparSumo opcje, TDlgCzekaj* czekaj, const QString& tekst);
    // The document's start and its hand-over.
    void Zacznij(const QString& naglowek, bool poziomo);
    void Koniec();
    void Naglowek(const QString& linia, bool gruby);
    void Wiersz(int lewo, const std::vector<int>& kolumny, const QStringList& komorki, bool gruby);
    static QString Nazwisko(const TrekordPlac& R);
    static QString Kwota(double x);

    QPointer<QWidget> Fwlasciciel;
    TparamPlace FparPla;
    TModulPlace* FMP = nullptr;
    TMojRedit* FED = nullptr;
    bool FnaEkran = true;
    bool FprzechodzKlawiszami = false;
};

class TzesWykaz30 : public TzesWykazBaza {
    Q_OBJECT
public:
    explicit TzesWykaz30(QWidget* wlasciciel);
    ~TzesWykaz30() override;

    // Tytul: the proposed title (the edited one is not given back).
    void DRUKUJ_WYKAZ_30(const TparamPlace& Param, const QString& Tytul, bool& NaEkran);

    QLineEdit* EdyTytul = nullptr;
    QRadioButton* rbWynagr = nullptr;
    QRadioButton* rbInne = nullptr;
    QRadioButton* rbRazem = nullptr;
    QRadioButton* rb30krot = nullptr;
    QRadioButton* rbKwota = nullptr;
    QLabel* Lab30krot = nullptr;
    QLineEdit* EdyKwota = nullptr;
    QCheckBox* cbOdwroc = nullptr;
    QCheckBox* cbDataZatr = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    double Fkwota = 0;
    bool Fmniejsze = false;
};

class TzesWykazDoch : public TzesWykazBaza {
    Q_OBJECT
public:
    explicit TzesWykazDoch(QWidget* wlasciciel);
    ~TzesWykazDoch() override;

    // Tytul: proposed, and the edited one given back.
    void DRUKUJ_WYKAZ_DOCHODOW(const TparamPlace& Param, QString& Tytul, bool& NaEkran);

    QLineEdit* EdyTytul = nullptr;
    QComboBox* cbPrzedzial = nullptr;
    QLineEdit* EdyOd = nullptr;
    QLineEdit* EdyDo = nullptr;
    QRadioButton* rbWynagr = nullptr;
    QRadioButton* rbInne = nullptr;
    QRadioButton* rbRazem = nullptr;
    QCheckBox* cbRyczalty = nullptr;
    QCheckBox* cbDataZatr = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    int Frok = 0;
    double Fmin = 0;
    double Fmax = 0;

private:
    void WybranoPrzedzial(int k);
    bool ZakresDobry();
};

// The 50 % costs and the exempt income: both over the set read in person order.
class TzesWykazLimitu : public TzesWykazBaza {
    Q_OBJECT
public:
    enum Trodzaj { Koszty50, Zwolnienia };
    TzesWykazLimitu(QWidget* wlasciciel, Trodzaj rodzaj, double limit);

    void Wydrukuj(const TparamPlace& Param, int rok, bool& NaEkran);

    Trodzaj Frodzaj;
    double Flimit;
    std::vector<TrekordPlac> aRek;
};

// The entries of the set window: the limit of the set's last year first (its
// message ends the action), then the dialog and the document.
void StartWykaz50(QWidget* wlasciciel, const TparamPlace& Param, bool& NaEkran);
void StartWykazUlg(QWidget* wlasciciel, const TparamPlace& Param, bool& NaEkran);
