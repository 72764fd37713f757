#pragma once
// "Karta wynagrodzeń": every matching payout of one person of a list set in
// seven read-only tables (lists, payout parameters, components, the person's
// and the payer's insurance, funds, benefits) with a totals row, shown on
// screen for the current person or printed on the printer sheet for a range
// of persons. One card window at a time for all set windows; it is owned by
// its set window and keeps that window disabled while it lives.
#include "database/FunkcjePlacowe.h"
#include "domain/FunduszPracy.h"
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/TypyPlacy.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDlgCzekaj;
class TjustGrid;
class TModulKadry;
class TModulPlace;
struct Tkolumna;

enum TrodzZatrud { rz_Pracownik, rz_OsobaObca, ra_KazdaOsoba };

// The choices the format dialogs of the card and the extract share.
struct TopcjeFormatu {
    bool wyplaty = true, skladnik = true, osobaZUS = true, firmaZUS = true, fundusze = true, swiadcz = true;
    TnrSekcPlac nrSekcji = se_Wynagrodzen;
    bool ryczalty = false, datyList = false;
    bool naEkran = true;
};

// The card's format choices, kept for the program run.
struct TopcjeKarty : TopcjeFormatu {
    QString tytul;
    bool daneOsob = false, spisList = true;
    TrodzZatrud nrZatrud = rz_Pracownik;
    Tzakres zakres = Tzakres::za_taPozyc;
    int gestosc = 1;
};
TopcjeKarty& OpcjeKarty();

// The payout conditions the card and the extract share: the payout kind, the
// flat-rate payouts only when asked for, and with the employment-date option
// (for a person who is not a non-employee) no list from before the month of
// employment.
bool WyplataZgodna(const TrekordPlac& R, TnrSekcPlac sekcja, bool ryczalty, bool datyList, bool obcy,
                   double zatrudniony, bool nierezydent, const TparametryPlac& P);

// The controls the format dialogs of the card and the extract share: a named
// check box added to a layout, a group of three radio buttons, the chosen one.
QCheckBox* PoleWyboru(QWidget* rodzic, QBoxLayout* uklad, const char* nazwa, const QString& tekst);
QGroupBox* GrupaWyboru(QWidget* rodzic, const QString& tytul, const std::array<const char*, 3>& teksty,
                       std::array<QRadioButton*, 3>& przyciski);
int Wybrany(const std::array<QRadioButton*, 3>& przyciski);

// A format dialog of the card or the extract: the controls both have, shown
// from and stored into the shared part of each one's choices. Up, Down and
// Enter move between the controls.
class TdialogFormatu : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Shows the dialog; true when closed with "Wyświetl" or "Drukuj", and naEkran tells which.
    bool Wybrano(bool& naEkran);

    QCheckBox *cbWyplaty = nullptr, *cbSkladnik = nullptr, *cbOsobaZUS = nullptr, *cbFirmaZUS = nullptr,
              *cbFundusze = nullptr, *cbSwiadcz = nullptr, *cbRyczalty = nullptr, *cbDatyList = nullptr;
    std::array<QRadioButton*, 3> RadioDochod{};
    QPushButton *BtnWyswietl = nullptr, *BtnDrukuj = nullptr, *BtnAnuluj = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The six pay elements, added to the " Elementy " group's layout.
    void DodajElementy(QWidget* elementy, QBoxLayout* uklad);
    // The " Rodzaj wypłat " group; the last choice's caption differs between the dialogs.
    QGroupBox* GrupaRodzaju(const char* kazdyRodzaj);
    // The screen-or-printer row at the end of uklad; the two choices go to wybor.
    void DodajPrzyciski(QBoxLayout* uklad, const std::function<void(bool naEkran)>& wybor, const char* szyk = "WDZ",
                        const QList<QWidget*>& dodatkowe = {});
    void PokazOpcje(const TopcjeFormatu& o);
    void ZapiszOpcje(TopcjeFormatu& o, bool naEkran);

private:
    bool FnaEkran = true;
};

// A report's format dialog over the set window; true when closed with
// "Wyświetl" or "Drukuj", and naEkran tells which.
template <class Tdialog>
bool ParametryFormatu(QWidget* wlasciciel, bool& naEkran)
{
    Tdialog d(wlasciciel);
    return d.Wybrano(naEkran);
}

// The report windows of one person of a set (the card, the extract): each
// one at a time for all set windows, owned by its set window, which it keeps
// disabled while it lives.
class TzesOsoby : public QWidget {
    Q_OBJECT
public:
    ~TzesOsoby() override;

    // The pages, the person, the lists summed and the close button, made by each window.
    QTabWidget* Strony = nullptr;
    QLabel* LabOsoba = nullptr;
    QListWidget* ListaList = nullptr;
    QPushButton* BtnZamknij = nullptr;

    QPointer<QWidget> FZES;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TparamPlace Fparam;
    TrekordKadr FrekKadr;
    TrekordPlac FrekPlac, FsumyPlac;
    Tgodnosc Fgodnosc;
    int Fzgodne = 0;
    // The Labour Fund months of the payments FMP holds, read once as the
    // report opens: each payment summed carries its settled share.
    TfunduszPracyMiesiecy FfunduszPracy;
    // FMP's current payment, its Labour Fund as its person's month settles it.
    TrekordPlac WyplataRozliczona() const;

protected:
    TzesOsoby(QWidget* zestaw, const char* nazwa, int tematPomocy);
};

// True when the report window otwarte does not exist; otherwise says komunikat over okno and answers false.
bool BrakOtwartegoOkna(const TzesOsoby* otwarte, QWidget* okno, const QString& komunikat);

// Runs a report window just created over blok's set window: the set's
// modules and parameters go to it and the set window is disabled while it
// lives. Without the modules, or without gotowy (what the report needs
// besides), brakDanych is said. The window is released when bieg fails or
// ends without showing it.
void UruchomRaportOsoby(TzesOsoby* okno, const TparamPlace& blok, bool gotowy, const QString& brakDanych,
                        const std::function<void()>& bieg);

class TzesKartaPar : public TdialogFormatu {
    Q_OBJECT
public:
    explicit TzesKartaPar(QWidget* wlasciciel);

    QLineEdit* EdyTytul = nullptr;
    QCheckBox *cbDaneOsob = nullptr, *cbSpisList = nullptr;
    std::array<QRadioButton*, 3> RadioOsoby{}, RadioZakres{}, RadioFont{};
    QPushButton* BtnDrukarka = nullptr;

private:
    void OsobyClick();
    void ZakresClick();
    void Zamknij(bool naEkran);
};

// True when no card window exists; otherwise says so and answers false.
bool BrakOtwartejKarty(QWidget* okno);
// Runs the card with the choices of the dialog over the set's payments.
void StartKarta(const TparamPlace& blok);

class TzesKarta : public TzesOsoby {
    Q_OBJECT
public:
    explicit TzesKarta(QWidget* zestaw);

    QLabel* LabTytul = nullptr;
    TjustGrid *gridDane = nullptr, *gridWypla = nullptr, *gridSklad = nullptr, *gridOsoba = nullptr,
              *gridFirma = nullptr, *GridFundusze = nullptr, *gridSwiad = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    bool FparametryOk = false, FskladnikiOk = false, FubezOsobaOk = false, FubezFirmaOk = false,
         FfundFirmaOk = false, FswiadczenOk = false;
    TopcjeKarty Fopcje;
    double FcalkaDoch = 0;
    struct TgrupaSwiadczen {
        int ile = 0, dni = 0;
        double kwota = 0;
    };
    std::array<TgrupaSwiadczen, 3> FzusPlaFun{};
    // The funds' bases of the payments that bear them (PodstawaWBloku), for the total row.
    std::array<double, IleRodzajowUbezp> FpodstawyFunduszy{};
    // Persons of a range left out: no matching payout, or none of the chosen data.
    int FbezWyplat = 0, FbezDanych = 0;

    // The card of the current person or of the chosen range (step by step as the clerk asked).
    void Uruchom();
    // Reads one person from the payout the dataset stands on; leaves it on the next person's first payout.
    void CzytajOsobe();
    bool Drukowalna() const;

private:
    void Wyczysc();
    void WierszWyplaty(const TrekordPlac& R);
    void Sumy();
    void WypelnijDaneOsoby();
    bool PasujeWyplata(const TrekordPlac& R, bool obcy, double zatrudniony, bool nierezydent) const;
    void WierszDoSiatki(TjustGrid* g, const QStringList& cele);
    void DopiszWiersz(TjustGrid* g);
    int KolumnaSkladnika(const QString& tytul);
    void ZapiszSkladniki(bool sumy);
    // Printing.
    void StartDokumentu();
    void DrukujKarte();
    void TytulSekcji(const QString& tytul, bool centr, bool brakDanych);
    void DrukujSiatke(const TjustGrid* g, const std::vector<int>& szer, const QString& justy);
    void DrukujPasma(const TjustGrid* g, bool puste);
    void WierszDruku(std::vector<Tkolumna>& k, const QStringList& cele, bool naglowek);
    // The numbers of the components table, by row and column.
    std::vector<std::vector<double>> FkwotySkl;
    QStringList FtytulySkl;
};

// The one card window, or nullptr.
TzesKarta* OtwartaKarta();
