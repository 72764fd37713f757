#pragma once
// "Składniki osoby lub grupy osób": the sums (or monthly averages) of the pay
// component types the clerk ticks, per person of the set or for the current
// person, written into the board's document or exported as CSV / TXT.
#include "database/FunkcjePlacowe.h"
#include "domain/Godnosc.h"
#include "domain/OpisyPol.h"
#include "domain/RekordPlac.h"
#include "framework/core/EksportCsv.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TModulPlace;
class TMojRedit;
struct TkatalogSkladnikow;

// One output row of a person: the sums of one chosen type.
struct Twierszyk {
    bool drukuj = false;
    int numer = 0;
    QString znak, nazw, Proc;
    double osob = 0, inne = 0, dni = 0, godz = 0, kwota = 0;
    void Czysc() { *this = Twierszyk{}; }
};

class TZesWykazSk : public QDialog {
    Q_OBJECT
public:
    // katalog: the pay-component types listed and counted (kept by address).
    TZesWykazSk(QWidget* wlasciciel, const TkatalogSkladnikow& katalog);
    ~TZesWykazSk() override;

    // The dialog with Tytul as heading, then the listing; Eksport when it went
    // to a file, else NaEkran for the screen or the printer. Silent abort on cancel.
    void DRUK_EXPORT_SKLADN_OSOB(const TparamPlace& ParPla, QString& Tytul, bool& NaEkran, bool& Eksport);

    QLineEdit* EdyTytul = nullptr;
    QRadioButton* ZakresOsoba = nullptr;
    QRadioButton* ZakresGrupa = nullptr;
    QListWidget* Spis = nullptr;
    QCheckBox* CheckWszystkie = nullptr;
    QCheckBox* CheckSrednie = nullptr;
    std::array<QRadioButton*, 3> Czcionka{};
    std::array<QRadioButton*, 3> CelCsv{};
    QCheckBox* CheckTytuly = nullptr;
    QPushButton* BtnWyswietl = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnEksport = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    // A person's rows from the current payment on (the dataset moves past them).
    void LiczOsobe();
    std::vector<Twierszyk> Fwiersze;
    std::vector<int> Fwybrane;
    QStringList FcsvLista;
    TeksportCsv FeksportCsv;
    bool Fsredn = false;

private:
    QPointer<QWidget> Fwlasciciel;
    const TkatalogSkladnikow& Fkatalog;
    TModulPlace* FMP = nullptr;
    TMojRedit* FED = nullptr;
    bool Fnaekran = true, Feksport = false, FjednaOsoba = true;
    int Fczcionka = 0;
    QString Ftytul;
    int Flicznik = 0;
    Tgodnosc Fgodnosc;
    TrekordPlac FrekPlac;
    TliczRM FliczRM;
    void Zamknij(bool naEkran, bool eksport);
    void DodajSkladnik(const TskladnikPlacy& S, Twierszyk& W);
    void PrzegladajOsoby();
    void StartDokumentu();
    void DrukujOsobe();
    void WierszCsv();
    std::vector<int> Szerokosci() const;
};
