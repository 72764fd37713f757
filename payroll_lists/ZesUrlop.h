#pragma once
// The holiday-pay result window: the hours worked and the variable pay of the
// months averaged give the hourly rate and the pay for the hours of leave,
// returned to the pay-component editor or printed into the document editor.
// Non-modal, at most one in the program. Its frame (name panel, errors page,
// return, print and close buttons) is shared with the equivalent and the
// overtime windows.
#include "database/FunkcjePlacowe.h"
#include "payroll_lists/DaneUrlop.h"

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TMojRedit;
class TjustGrid;

class TZesWynikBaza : public QWidget {
    Q_OBJECT
public:
    // otwarta: where the kind's one open window is kept; cleared on close.
    TZesWynikBaza(QWidget* wlasciciel, QPointer<TZesWynikBaza>& otwarta, const QString& nazwa, const QString& tytul,
                  int temat);

    TparamPlace FparPla;
    bool FzListy = false;

    QLabel* PanelNazwy = nullptr;
    QTabWidget* Strony = nullptr;
    QWidget* StronaBledy = nullptr;
    QPlainTextEdit* MemoBledy = nullptr;
    QPushButton* BtnPowrot = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnZamknij = nullptr;

    // A typed number under the strict check; anything else reads 0.
    static double Liczba(const QString& tekst);
    static double Liczba(const QLineEdit* e);
    static QString Kwota(double x);
    static QString Godziny(double x);
    // "MM - RRRR"
    static QString EtykietaMiesiaca(int RM);

protected:
    void closeEvent(QCloseEvent* e) override;
    // The name panel, the buttons by the mode and the errors page; the
    // window at left, top.
    void PokazRamke(const TparamPlace& param, const Tgodnosc& osoba, const QString& errSklad, bool zListy, int lewo,
                    int gora);
    // The editor emptied and headed with the name panel and the caption, or
    // null when it is not free.
    TMojRedit* ZacznijWydruk(int pustychLinii);
    void DrukujBledy(TMojRedit* e);
    // Label / value rows.
    static void DrukujPary(TMojRedit* e, const std::vector<std::pair<QString, QString>>& pary);
    // A grid as a table: its title row and every row with text.
    static void DrukujSiatke(TMojRedit* e, const TjustGrid* g);
    void ZakonczWydruk();
    // Read-only result boxes and editable amount boxes.
    QLineEdit* PoleWyniku(QWidget* rodzic);
    QLineEdit* PoleWpisu(QWidget* rodzic);
    static TjustGrid* Siatka(QWidget* rodzic, const QString& rodzaje, const QString& tytuly, const QString& szerokosci,
                             const QString& tylkoCzytaj);
    virtual void Przelicz() = 0;
    virtual void Powrot() = 0;
    virtual void Drukuj() = 0;
    bool Fblokada = true; // until the window is filled

private:
    QPointer<TZesWynikBaza>& Fotwarta;
};

class TZesUrlop : public TZesWynikBaza {
    Q_OBJECT
public:
    explicit TZesUrlop(QWidget* wlasciciel);
    ~TZesUrlop() override;

    TdaneUrlop Fdane;
    TwynikUrlop Wynik;

    QWidget* StronaObliczen = nullptr;
    QLabel* LabelStale = nullptr;
    TjustGrid* Grid = nullptr;
    QLineEdit* EdyRazemGodz = nullptr;
    QLineEdit* EdyRazemWart = nullptr;
    QLineEdit* EdyStawka = nullptr;
    QLineEdit* EdyGodziny = nullptr;
    QLineEdit* EdyWynik = nullptr;

    void Pokaz(const TparamPlace& param, const TdaneUrlop& dane, bool zListy);
    void Przelicz() override;
    void Powrot() override;
    void Drukuj() override;
};

// The open windows, or none.
TZesUrlop* PlanszaUrlop();
// True when no holiday-pay window is open; otherwise says so and answers false.
bool BrakOtwartegoUrlopu(QWidget* okno);
void PokazDaneUrlop(QWidget* wlasciciel, const TparamPlace& param, const TdaneUrlop& dane, bool zListy);
