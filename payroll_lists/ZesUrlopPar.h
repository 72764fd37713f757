#pragma once
// The holiday-pay and overtime parameters dialogs: the month of the leave (or
// of the pay), the months averaged, fixed base pay and the employment-dates
// option, then the special leaves paid like annual leave. OK keeps the
// parameters for the program run (ParUrlop, ParWnorm).
#include "database/FunkcjePlacowe.h"
#include "payroll_lists/DaneUrlop.h"

#include <QDialog>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The special leaves to be paid like annual leave.
class TZesUrlopSpc : public QDialog {
    Q_OBJECT
public:
    TZesUrlopSpc(QWidget* wlasciciel, const QString& osoba);

    QCheckBox* ChkUrlopWyp = nullptr;
    std::vector<std::pair<TrodzajPas, QCheckBox*>> ChkSpecjalne;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    // The ticked kinds, with the annual-leave kinds when that box is ticked.
    TzbiorPas Wybrane() const;
};

// The dialog; on OK the ticked special kinds are remembered for the next opening.
bool WybierzUrlopySpc(QWidget* wlasciciel, const QString& osoba, TzbiorPas& wynik);

// What both parameters dialogs share: the month, the months averaged and
// their period against the set's range.
class TZesSredniaPar : public QDialog {
    Q_OBJECT
public:
    TZesSredniaPar(QWidget* wlasciciel, const QString& tytul, const QString& etykietaMiesiaca,
                   const QString& etykietaStale);

    Tgodnosc Fosoba;
    int RMpoczZes = 0, RMkoncZes = 0;
    int Fmiesiac = 0;
    int PoczSred = 0, KoncSred = 0;

    QVBoxLayout* Uklad = nullptr;
    QLabel* LabelOsoba = nullptr;
    QLabel* LabelMiesiac = nullptr;
    QPushButton* BtnMiesiac = nullptr;
    QComboBox* CboMiesiecy = nullptr;
    QCheckBox* ChkStale = nullptr;
    QCheckBox* ChkDaty = nullptr;
    QLabel* LabelOkres = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    // Fills the person, the set's range and the remembered choices.
    void Inicjuj(const TrekordKadr& kadry, const TparamPlace& param, int miesiac, int dlugSred, bool stale);
    void UstawMiesiac(int RM);
    int Miesiecy() const;
    virtual void Przelicz();
    // OK: the period against the set's range, the special leaves, then Zapamietaj.
    void Zatwierdz();

protected:
    // The first month the result needs.
    virtual int PierwszyMiesiac() const { return PoczSred; }
    virtual void Zapamietaj(const TzbiorPas& urloOdejm) = 0;
    bool Fblokada = true; // until Inicjuj has filled the controls
    TopcjeRaportow* Fopcje = nullptr; // the firm's, from the parameters Inicjuj is given
};

class TZesUrlopPar : public TZesSredniaPar {
    Q_OBJECT
public:
    explicit TZesUrlopPar(QWidget* wlasciciel);

    QRadioButton* RbWynagrodzenie = nullptr;
    QRadioButton* RbEkwiwalent = nullptr;
    QCheckBox* ChkRoczne = nullptr;
    int PoczRocz = 0;

    void Przelicz() override;

protected:
    int PierwszyMiesiac() const override;
    void Zapamietaj(const TzbiorPas& urloOdejm) override;
};

class TZesWnormPar : public TZesSredniaPar {
    Q_OBJECT
public:
    explicit TZesWnormPar(QWidget* wlasciciel);

protected:
    void Zapamietaj(const TzbiorPas& urloOdejm) override;
};

// The holiday dialog for the person; false on Cancel. rodzajStawki 0 takes
// the kind of the person's HR pay type; ekwiwalent preselects the equivalent.
bool ParametryUrlop(QWidget* wlasciciel, const Tgodnosc& osoba, const TparamPlace& param, int rodzajStawki,
                    bool ekwiwalent);
// The overtime dialog for the person; false on Cancel.
bool ParametryWnorm(QWidget* wlasciciel, const Tgodnosc& osoba, const TparamPlace& param);
