#pragma once
// "Bilans umów i innych wypłat": the set's payouts other than employment pay,
// summed per person and grouped by the person's tax office, and the
// flat-rate payouts under the payer's own office, composed in the board's
// editor. Doubtful payouts of the scale pass go to the payout error report.
#include "database/FunkcjePlacowe.h"
#include "declarations/SpisErrPit.h"
#include "domain/Godnosc.h"
#include "domain/RekordySpisow.h"
#include "domain/TypyPlacy.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <vector>

class QCheckBox;
class QPushButton;
class TDlgCzekaj;
class TModulKadry;
class TModulPlace;
class TMojRedit;

// The parts a person's payouts are summed into.
enum TczescBilansu { cb_Skala, cb_Ryczalt, cb_Drobne, cb_Zagraniczne, cb_Ile };

// One person of the set with the sums of every part.
struct TosobaBilansu {
    Tgodnosc godnosc;
    QString symbol; // the HR record's tax office symbol, may be empty
    TrekordSkarb urzad;
    std::array<TwierszPit, cb_Ile> sumy{};
};

// An office of the scale section with its persons in set order.
struct TgrupaBilansu {
    QString symbol; // "Brak symbolu urzędu !" for the persons without one
    TrekordSkarb urzad;
    std::vector<const TosobaBilansu*> osoby;
    TwierszPit razem;
};

extern const QString BrakSymboluUrzedu;

// The scale section's offices in order of their first person; persons with no
// scale payout are left out.
std::vector<TgrupaBilansu> GrupujUrzedy(const std::vector<TosobaBilansu>& osoby);

class TzesBilans : public QDialog {
    Q_OBJECT
public:
    explicit TzesBilans(QWidget* wlasciciel);
    ~TzesBilans() override;

    void Inicjuj(const TparamPlace& ParPla);
    // The dialog, the sums and the document; the silent abort on cancel.
    void Wydrukuj(bool& NaEkran);

    QCheckBox* cbUmowPit = nullptr;
    QCheckBox* cbRyczalt = nullptr;
    QCheckBox* cbRyczKwot = nullptr;
    QCheckBox* cbRyczZagr = nullptr;
    QCheckBox* cbSymboleUS = nullptr;
    QCheckBox* cbPiszPesel = nullptr;
    QPushButton* BtnWyswietl = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnZamknij = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TMojRedit* FED = nullptr;
    TspisErrPit FspisErr;
    bool FnaEkran = true;
    std::vector<TosobaBilansu> Fosoby;

    // Every person of the dataset summed once into Fosoby, from the first
    // payout; the error list records while it is active.
    void SumujOsoby();
    void OpracujWydruk();

private:
    QPointer<QWidget> Fwlasciciel;
    bool Fpisano = false;
    void Odstep();
    void Tytul(const QStringList& linie);
    void NaglowekUrzedu(const QString& symbol, const TrekordSkarb& urzad);
    void WierszKwot(const QString& nazwa, const TwierszPit& w, bool gruby);
    bool SekcjaRyczaltu(TczescBilansu czesc);
};
