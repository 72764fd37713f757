#pragma once
// "Wydruk, eksport IFT-1/1R": for each non-resident of a list set, the annual
// IFT-1R (or the IFT-1 on the taxpayer's request) filled from the person's
// flat-rate payments, grouped by kind or by rate, then edited, printed and
// exported like PIT-8C.
#include "declarations/OknoFormyPit.h"
#include "declarations/SpisErrPit.h"
#include "domain/TypyPlacy.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// One row of the collective block D.10: income, rate and tax. Rates match
// when written with two decimals they give the same text.
struct Twiersz99 {
    double doch = 0, proc = 0, doUS = 0;
    void czysc() { *this = Twiersz99(); }
    bool pusty() const { return doch == 0 && proc == 0 && doUS == 0; }
    bool zgodny(double stopa) const;
    // With forsuj, or when the rate matches: adds the row's income and tax,
    // keeps the higher rate and gives true; else changes nothing.
    bool dopisano(const TwierszPit& WP, double stopa, bool forsuj);
};

// The rates met in a group: the highest, whether they differ (as numbers)
// and their texts.
struct TstopyIft {
    double stopa = 0;
    bool rozne = false;
    QString swart;
    void dolacz(double s);
};

class TzesIft1r : public TOknoFormyPit {
public:
    explicit TzesIft1r(QWidget* wlasciciel);
    ~TzesIft1r() override;

    // The window, the checking pass and the production; the silent abort on refusal.
    void START(const TparamPlace& ParPla);

    QCheckBox *cbRoczny = nullptr, *cbZbiorczo = nullptr, *cbRaportWypl = nullptr, *cbUsunZlyTyp = nullptr;
    QCheckBox* cbPodpisyTak = nullptr;
    QLineEdit* EdyDatWnios = nullptr;
    QComboBox* cboOkresTyp = nullptr;

    QStringList Flista;
    int FileMaPit = 0;
    // The rows of the last person examined: by group, the last the sum.
    std::array<TwierszPit, LiczbaPodgrupPit> Fgrupy{};
    std::array<TstopyIft, LiczbaPodgrupPit> Fstopy{};
    Twiersz99 FwierszA, FwierszB, FwierszC;
    // The period of the form; not set until a payment sets it (option 0).
    double Fokres1 = 0, Fokres2 = 0;
    bool FokresUstalony = false;

private:
    TspisErrPit FspisErr;
    bool FstanTest = false;

    void Ustaw(bool doPoczatku, const Tgodnosc& biezaca);
    void Przebieg(int zakres, bool test);
    bool BadajOsobe();
    bool OkresPrzyjmuje(const QString& lista);
    void Wypelnij();
    void WyprowadzForme();
    void Podsumowanie(int zakres);
};
