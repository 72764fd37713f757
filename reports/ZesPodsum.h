#pragma once
// "Podsumowanie zestawienia list": every field of the set's payments (or of
// the current person's) added up in two columns, employment and the rest,
// with payment and person counts, rate groups, component and benefit sums and
// the hirings and dismissals of the period, composed in the board's editor.
#include "database/FunkcjePlacowe.h"
#include "domain/Godnosc.h"
#include "domain/RekordPlac.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TModulKadry;
class TModulPlace;
class TMojRedit;

// One column of the summary.
struct TrekPodsum {
    TrekordPlac FrekordPlac;
    int FileWyplat = 0, FileNazwsk = 0, FliczbaPPK = 0;
    int FileNazwXX = 0, FileWyplXX = 0, FileNazwEE = 0, FileWyplEE = 0;
    int FileNazwRR = 0, FileWyplRR = 0, FileNazwPP = 0, FileWyplPP = 0;
    int Fpodatnicy = 0, FilePrzych = 0, FileUSiKch = 0, FileOsbUbe = 0, FileWypUbe = 0;
    // Per contribution line, the payments its block counts and the base they add (LiczonaWBloku).
    std::array<int, IleRodzajowUbezp> FileWypRub{};
    std::array<double, IleRodzajowUbezp> FpodstawaRub{};
    TsumyASW FaswGlobal;
    double FaswSumWar = 0;
    // Costs and relief the payments' tax actually took (the sum record holds the declared ones).
    double FkosztyUzyte = 0, FodliczUzyte = 0;
    int Fprzyjecia = 0, Fzwolniono = 0;

    void Czysc();
};

// A rate and how many payments of each column had it.
struct TgrupaStawki {
    double wartosc = 0;
    std::array<int, 2> ile{};
};
// Groups 9 down to 1 take nine distinct rates, group 0 every further one.
using TgrupyStawek = std::array<TgrupaStawki, 10>;
void DopiszDoGrupy(TgrupyStawek& G, int kolumna, double wartosc);

// The persons counted in one summary, once per column and once over both.
enum TosobyPodsum { op_Nazwiska, op_XX, op_EE, op_RR, op_PP, op_Podatnicy, op_Ubezp, op_Ile };

class TzesPodsum : public QDialog {
    Q_OBJECT
public:
    explicit TzesPodsum(QWidget* wlasciciel);
    ~TzesPodsum() override;

    void Inicjuj(const TparamPlace& ParPla, bool DlaOsoby);
    // The dialog, the sums and the document; the silent abort on cancel.
    void Wydrukuj(bool& NaEkran);

    QLineEdit* EdyNaglowek = nullptr;
    QCheckBox* CheckListy = nullptr;
    std::array<QRadioButton*, 3> Czcionka{};
    QPushButton* BtnWyswietl = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    bool FdlaOsoby = false;
    Tgodnosc Fgodnosc;
    QString FNazwImie;
    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TMojRedit* FED = nullptr;
    bool FnaEkran = true, FListyTak = false;
    double FdataPocz = 0, FdataKonc = 0;
    QStringList FwykazList;
    std::array<TrekPodsum, 2> FsumyZest;
    // Distinct persons over both columns, by TosobyPodsum.
    std::array<int, op_Ile> FosobyRazem{};
    TgrupyStawek FGzaliczki{};
    std::array<TgrupyStawek, IleRodzajowUbezp> FGzusOsoba{}, FGzusFirma{};
    std::array<TsumySkladnikow, 2> FwarSkladn;

    // The sums alone, over the module's dataset from where Wydrukuj puts it.
    void SumujWyplaty();
    void OpracujWydruk();

private:
    QPointer<QWidget> Fwlasciciel;
    int Frozmiar = 10;
    void Wiersz(const QString& tytul, const QString& znak, double w0, double w1, bool liczba,
                double suma = -1);
    void WierszLiczb(const QString& tytul, int w0, int w1) { Wiersz(tytul, QString(), w0, w1, true); }
    void WierszOsob(const QString& tytul, TosobyPodsum o, int w0, int w1);
    void WierszKwot(const QString& tytul, double w0, double w1) { Wiersz(tytul, QString(), w0, w1, false); }
    void Sekcja(const QString& tytul);
    void Podtytul(const QString& tytul, bool kreska);
    void Notka(int odstep, const QString& tekst, bool kreska);
    void WierszeGrup(const QString& tytul, const TgrupyStawek& G);
    // One field of the payment record in both columns.
    void WierszPola(double TrekordPlac::* p, const QString& tytul);
    // The document's parts in their order.
    void NaglowekWydruku();
    void CzescWyplat();
    void CzescPodatkow();
    void CzescSkladnikow();
    void CzescUbezpieczen();
    void CzescZasilkow();
};
