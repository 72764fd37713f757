#pragma once
// The late-payment interest calculator: a non-modal tool of the main window
// and a modal form that hands amount, interest and total to its caller. The
// rates come from the installation's tables (Tinstalacja::Odsetki()), handed
// to the calculator, which reads them at each computation.
#include "domain/ParametryPlac.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TokienkoData;
class TokienkoZloty;

class TDlgOdsetki : public QDialog {
    Q_OBJECT
public:
    // stopy: the tables the computations read; they outlive the window.
    TDlgOdsetki(QWidget* wlasciciel, const TodsetkiPlac& stopy, bool modalna);

    // "Wylicz": false after a refusal's message (the interest emptied).
    bool Wylicz();

    TokienkoZloty* Kwota = nullptr;
    TokienkoData* Termin = nullptr;
    TokienkoData* Zaplata = nullptr;
    QRadioButton* Podatkowe = nullptr;
    QRadioButton* Ustawowe = nullptr;
    QLineEdit* Odsetki = nullptr;
    QLineEdit* Suma = nullptr;
    QPushButton* PrzyciskWylicz = nullptr;
    QPushButton* DoSchowkaOdsetki = nullptr;
    QPushButton* DoSchowkaSuma = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Zamknij = nullptr;
    TwynikOdsetek Wynik;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void WybierzDate(TokienkoData* pole);
    const TodsetkiPlac& Fstopy;
    bool Fmodalna = false;
};

// The single non-modal window: −2 the remembered place, −1 centred.
// stopy: the installation's tables; an open window keeps the ones it was made with.
void PokazKalkulatorOdsetek(const TodsetkiPlac& stopy, int lewa, int gora);
TDlgOdsetki* KalkulatorOdsetek(); // the open one, or none
// Modal, under the amount box (none: centred); true on "OK" with the amount,
// total and interest set. The two dates confirmed are offered again next time.
bool ObliczOdsetki(QWidget* wlasciciel, const TodsetkiPlac& stopy, QWidget* okienkoKwoty, double& kwota, double& razem,
                   double& odsetki);
