#pragma once
// "Wyciąg z wynagrodzeń": every matching payout of the current person of a
// list set summed into one record and shown as four tickable lists
// (components, incomes and taxes, insurance, benefits), as sums or as monthly
// averages, or written as a document into the set window's editor, which
// then prints it. One extract window at a time for all set windows; it is
// owned by its set window and keeps that window disabled while it lives.
#include "database/FunkcjePlacowe.h"
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/TypyPlacy.h"
#include "reports/ZesKarta.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMojRedit;

// The extract's format choices, kept for the program run.
struct TopcjeWyciagu : TopcjeFormatu {
    bool srednie = false;
    int font = 0; // 0 "Większa" .. 2 "Mniejsza"
};
TopcjeWyciagu& OpcjeWyciagu();

class TzesWyciagPar : public TdialogFormatu {
    Q_OBJECT
public:
    explicit TzesWyciagPar(QWidget* wlasciciel);

    QCheckBox* cbSrednie = nullptr;
    std::array<QRadioButton*, 3> RadioFont{};
    QLabel* LinkWiecej = nullptr;

private:
    void Zamknij(bool naEkran);
};

// True when no extract window exists; otherwise says so and answers false.
bool BrakOtwartegoWyciagu(QWidget* okno);
// Runs the extract with the dialog's choices: the window, or the document in the set window's editor.
void StartWyciag(const TparamPlace& blok);

class TzesWyciag : public TzesOsoby {
    Q_OBJECT
public:
    explicit TzesWyciag(QWidget* zestaw);

    QLineEdit *EdyDni = nullptr, *EdyGodziny = nullptr;
    QTreeWidget *LisSklad = nullptr, *LisPrzych = nullptr, *LisUbezp = nullptr, *LisSwiad = nullptr;
    QLineEdit *SumaSklad = nullptr, *SumaPrzych = nullptr, *SumaUbezp = nullptr, *SumaSwiad = nullptr,
              *SumaSwiadDni = nullptr, *SumaSwiadRob = nullptr;

    TMojRedit* FED = nullptr;
    TopcjeWyciagu Fopcje;
    int Frozmiar = 10;

    // The current person's matching payouts summed into FsumyPlac.
    void Sumuj();
    void Wypelnij();
    // The document in the set window's editor.
    void Dokument();
    // A value as shown: the monthly average when asked for.
    double Wartosc(double x) const;
    // The texts "Zapisz do schowka" puts on the clipboard for the page shown.
    QString TekstSchowka() const;
    void DoSchowka() const;

private:
    void PoZmianie(QTreeWidget* lista);
    // Adds a row; the row's numbers stay with it for the ticked sums.
    QTreeWidgetItem* Wiersz(QTreeWidget* lista, const QStringList& teksty, const std::array<double, 3>& liczby,
                            int ileLiczb);
    void Grupa(QTreeWidget* lista, const QString& tytul);
};

// The one extract window, or nullptr.
TzesWyciag* OtwartyWyciag();
