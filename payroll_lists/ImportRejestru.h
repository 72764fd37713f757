#pragma once
// Import of one period kind from a person's working-time and absence register
// for one month, as a working-time summary line: the component and benefit
// editors fill their time and period boxes from it. When the register holds
// exactly what the caller needs the result comes back without a dialog.
#include "domain/HarmonogramCP.h"
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TModulCzas;
class TjustGrid;

// Entry-mode bits: the groups of kinds offered.
enum : int {
    wePraceExtra = 1,  // extra work
    weUrlopy = 2,      // annual and special leave
    weBezSkladek = 4,  // non-contributory periods
    weZasilkowe = 8,   // benefit periods
};

// The sickness days (calendar days) of the year's months before msc, from
// the register sums of those months.
int DniChorobyPrzedMiesiacem(TsumyPas wczesniej, int rok, int msc, const TcpRoku& kalen);
// The month's sickness periods of sumy split at the yearly limit of the
// employer-paid days, those of the earlier months (dniWczesniej) counted in:
// the register import and the batch insertion split one register alike.
// Gives the index of the last period the employer pays (-1 none), and the
// employer-paid and benefit day counts.
int PodzielChorobowe(TsumyPas& sumy, const TrekordKadr& osoba, int rok, int msc, const TcpRoku& kalen,
                     int dniWczesniej, int& dniWyna, int& dniZasi);

// True when a result was produced; rodzaj is then the kind finally chosen.
bool ImportujZRejestru(QWidget* wlasciciel, const TrekordKadr& osoba, int wejscie, TrodzajPas& rodzaj,
                       bool okresTak, bool bezDialogu, bool grupuj, bool blokMies, int rok, int msc,
                       TModulCzas& MCP, TdanePcp& wynik);

class TCPimport : public QDialog {
    Q_OBJECT
public:
    explicit TCPimport(QWidget* rodzic = nullptr);

    TModulCzas* FMCP = nullptr;
    TrekordKadr FrekKadr;
    Tgodnosc Fgodnosc;
    int Fwejscie = 0;
    TzbiorPas FsetMaster;
    bool Fgrupuj = false;
    TrodzajPas Frodzaj = pa_GodzNadliczb50;
    TharmonCP Fharmon;
    TsumyPas Fsumy;
    TdanePcp Fwyniki;
    bool FOkresTak = false;
    bool FblokMies = false;
    int Frok = 0, FrokMin = 0, FrokMax = 0, FrokOld = 0;
    int Fmsc = 0, FmscOld = 0;
    bool FscalChor = true;

    // Whether the group led by lider counts as one kind now.
    bool GrupaAktywna(TrodzajPas lider) const;
    void BudujRodzaje();
    void WypelnijListeRodzajow();
    TrodzajPas RodzajZListy() const;
    // The kinds read for a chosen kind: itself and its active partner.
    TzbiorPas RodzajeWziete(TrodzajPas k) const;
    std::vector<TnotaPas> ListaWpisow() const;
    // Empty when the calendar was found, else the failure text.
    QString CzytajKalendarz();
    void CzytajRejestr();
    int IleWpisow() const;
    // The number of pairs of adjacent periods; merges them when scal.
    int ScalOkresy(bool scal);
    // Results for one entry of the list, or for all (-1).
    void Wyniki(int indeks);
    // Success, or the failure text and whether the register had been read.
    bool ImportAutomatyczny(QString& tekst, bool& poOdczycie);
    void Odswiez(bool poczatek, bool przebuduj);
    QString Podsumowanie() const;

    QLabel* Lblad = nullptr;
    QLabel* Linfo = nullptr;
    QLabel* Lmiesiac = nullptr;
    QToolButton* Bmiesiac = nullptr;
    QComboBox* CBrodzaj = nullptr;
    QCheckBox* CHgrupuj = nullptr;
    QCheckBox* CHwszystkie = nullptr;
    TjustGrid* Siatka = nullptr;
    QPushButton* Banuluj = nullptr;
    QPushButton* Bpozycja = nullptr;
    QPushButton* Bscal = nullptr;
    QPushButton* Bsuma = nullptr;

private:
    void PrzepiszListe(const std::vector<TnotaPas>& lista);
    void WypelnijSiatke();
    QString NazwaOsoby() const { return Fgodnosc.Rozwin(false, QStringLiteral(" ")); }
};
