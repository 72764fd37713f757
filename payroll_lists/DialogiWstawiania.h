#pragma once
// The dialogs that ask how the list's batch tools run: a typical pay scheme
// put into the payments, old data cleared, current data fetched from HR, the
// schedule and the register. Each remembers its choices for the run of the
// program.
#include "domain/RekordPlac.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// The typical-set choice. Sets 1 to 5 put schemes 1 to 5 into the payments;
// 6 and 7 only inform.
struct TwyborZestawu {
    bool Wszyscy = false;
    int Zestaw = 1;
    bool SpoTak = false;    // social insurance (sets 4 and 5)
    double SpoPrc = 100;    // percent of the base or of the maternity benefit
    bool ZdrTak = false;    // health insurance (set 4)
    bool ZerujZkadr = true; // contributions HR says are not due are left out (sets 1-3)
    double SpoWar = 0;      // the base amount (set 4)
};

// What the current-data fetch brings (in the dialog's order).
struct OpcjeWstawiania {
    bool Wszyscy = false;
    bool TypWartosc = true;       // pay type and rate from HR
    bool DniGodziny = true;       // days and hours from the schedule
    bool UlgiZkadr = true;        // tax exemption and relief states from HR
    bool SkladnikiWzorcowe = false; // the model components of HR
    bool Nadgodziny = true;       // overtime, night hours, holiday pay
    bool Chorobowe = true;        // sick pay and sickness benefits
    bool Potracenia = true;       // deductions for periods
    bool ZasilkiJakoSkladniki = true; // ZUS benefits paid as pay components
    int Schemat = 1;              // 0 none, 1..3 the typical set
    bool ZerujSkladki = true;     // the scheme's contributions checked against HR
};

// The choices remembered for the next run of each dialog.
bool& ZapamietaneZerujZestawu();
TopcjeLisCzyscStare& ZapamietaneCzyszczenie();
OpcjeWstawiania& ZapamietaneWstawianie();
// The clearing flags a new run starts from.
TopcjeLisCzyscStare DomyslneCzyszczenie();

// True on OK. The choice is written only then: the base always (0 unless
// set 4), the insurance values only for sets 4 and 5.
bool PytajZestawTypowy(QWidget* wlasciciel, const TparametryPlac& parametry, TwyborZestawu& wybor, int rm);
// True on OK, with the flags (the PPK percents 0: the clearing sets them).
bool PytajCzyszczenieStarych(QWidget* wlasciciel, TopcjeLisCzyscStare& opcje);
// True on OK when the components the options need are there; the options
// are written on OK either way.
bool PytajWstawianieAktualnych(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, OpcjeWstawiania& opcje);

// Whether the types the chosen options write exist and read their days or
// hours; what is wrong is shown, and the first report gives false.
bool SprawdzSkladnikiWstawiania(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, const OpcjeWstawiania& opcje);

// The contributions poster of the typical sets.
QString TekstPlakatuSkladek();

class TLisWstawStale : public QDialog {
    Q_OBJECT
public:
    // parametry: the firm's calculation parameters the parental-leave base is bounded by.
    // rm: the list period (IndeksMiesiaca) whose yearly amounts bound the base; 0: today's.
    TLisWstawStale(QWidget* rodzic, const TparametryPlac& parametry, int rm = 0);

    enum Tkarta { kaZestawy, kaWychowawczy, kaMacierzynski, kaKierowca, kaWlasciciel };

    int Zestaw = 1;
    // The set's button: closes, asks or shows its card as the set needs.
    void WybierzZestaw(int zestaw);
    // "OK" of the parental-leave card.
    void ZatwierdzWychowawczy();
    void WybierzPodstawe(int pozycja);
    void OdczytajWynik(TwyborZestawu& w) const;

    QStackedWidget* Karty = nullptr;
    QPushButton* Bzestaw[8] = {};
    QCheckBox* CHwszyscy = nullptr;
    QCheckBox* CHzeruj = nullptr;
    QPushButton* BplakatSkladek = nullptr;
    QPushButton* Banuluj = nullptr;
    // parental leave
    QCheckBox* CHspoleczne = nullptr;
    QComboBox* CBpodstawa = nullptr;
    QLineEdit* Ekwota = nullptr;
    QSpinBox* SBprocent = nullptr;
    QCheckBox* CHzdrowotne = nullptr;
    QPushButton* BplakatPodstawy = nullptr;
    QPushButton* BokWychowawczy = nullptr;
    // maternity
    QSpinBox* SBprocentMac = nullptr;
    QPushButton* BokMacierzynski = nullptr;

private:
    QWidget* KartaZestawow();
    QWidget* KartaWychowawczego();
    QWidget* KartaMacierzynskiego();
    QWidget* KartaInformacji(const QString& tytul, const QString& tekst, const QString& przycisk);
    void WlaczPodstawe();
    double Kwota() const;
    double PodstawaMinimalna() const;
    const TparametryPlac& Fparametry;
    int Frm; // the list's period: its year's minimum wage and 60 % of the forecast
};

class TLisUsunStare : public QDialog {
    Q_OBJECT
public:
    explicit TLisUsunStare(QWidget* rodzic);

    void Ok();
    TopcjeLisCzyscStare Opcje() const;

    QRadioButton* RBaktualna = nullptr;
    QRadioButton* RBwszystkie = nullptr;
    // Flags 2..11 of the options in their order.
    QCheckBox* CHflagi[10] = {};
    QPushButton* Bok = nullptr;
    QPushButton* Banuluj = nullptr;
};

class TLisWstawNowe : public QDialog {
    Q_OBJECT
public:
    explicit TLisWstawNowe(QWidget* rodzic);

    void Ok();
    OpcjeWstawiania Opcje() const;

    QRadioButton* RBaktualna = nullptr;
    QRadioButton* RBwszystkie = nullptr;
    // Flags 1..8 of the options in their order.
    QCheckBox* CHflagi[8] = {};
    QCheckBox* CHschemat = nullptr;
    QComboBox* CBschemat = nullptr;
    QCheckBox* CHzeruj = nullptr;
    QPushButton* BplakatWstawiania = nullptr;
    QPushButton* BplakatUrlopu = nullptr;
    QPushButton* BplakatSkladek = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Banuluj = nullptr;
};
