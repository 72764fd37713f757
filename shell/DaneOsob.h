#pragma once
// "Drukuj / eksportuj  dane osób" of the record boards: the dialog in which
// the clerk ticks the fields and the output (screen, printer, CSV/TXT file),
// the named sets of ticked fields kept as documents of the technical
// database, and the board's side: collecting a person (its payments summed
// or averaged), writing the blocks into the board's local editor, and
// collecting and exporting a package of rows.
#include "domain/Godnosc.h"
#include "domain/OpisyPol.h"
#include "framework/core/EksportCsv.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QGroupBox;
class TplanszaOsob;
class TMojRedit;
class TModulBazy;

// Output of the dialog.
enum : int { celDaOsEkran = 1, celDaOsDrukarka = 2, celDaOsPlik = 3 };

class TklzDaneOsob : public QDialog {
public:
    // baza: the installation's technical database module, which keeps the field sets.
    TklzDaneOsob(QWidget* wlasciciel, TModulBazy* baza);

    QStringList FnazwyPol; // the field names behind the rows of the check list
    QStringList Robo;
    bool Fkadry = false;
    bool Fzestaw = false;
    int FdaneCel = 0;
    // The report title of the board, kept between runs.
    QString TytRaportuDaneOsob;
    // The decimals of summed values, kept between runs (2 when the board connects it).
    int Dziesietne = 2;

    QRadioButton* rbOsoba;
    QRadioButton* rbGrupa;
    QLineEdit* EdyTytul;
    QRadioButton* rbPion;
    QRadioButton* rbPoziom;
    QSpinBox* SpinCyfry;
    QCheckBox* cbSumuj;
    QCheckBox* cbSredn;
    QPushButton* BtnPomocSum;
    QGroupBox* GrupaSum;
    QGroupBox* GrupaCsv;
    QCheckBox* cbTytuly;
    QComboBox* ComboFormat;
    QLabel* LinkCsv;
    QCheckBox* cbWszystkie;
    QPushButton* BtnWczytaj;
    QPushButton* BtnZapisz;
    QListWidget* ListaPol;
    QPushButton* BtnWyswietl;
    QPushButton* BtnDrukuj;
    QPushButton* BtnEksport;
    QPushButton* BtnAnuluj;

    void Inicjuj(const TopisyPol& OpisyPol, bool ToKadry, bool ToZestaw);
    // Runs the dialog; anything but one of the three outputs ends the operation silently.
    void OpcjeDruku(QStringList& ListaTytPol, int& DaneCel, TeksportCsv& EkspCsv, bool& Kolum, QString& Tytul,
                    bool& Sredn, bool& Sumuj, bool& Grupa);

    // Rows that are headers or cannot be changed are left alone.
    bool WierszZmienny(int i) const;
    void ZaznaczWszystkie(bool tak);
    void ZapiszZestaw();
    void WczytajZestaw();
    // Ticks the rows a set names (by field name, else by title).
    void ZaznaczZestaw(const QStringList& lista);
    QStringList ZestawZaznaczonych() const;

private:
    TModulBazy* Fbaza;
    void Zakoncz(int cel);
};

// The export file name of a title: letters, digits, "-", "_" and blanks
// kept, anything else blanked, blanks collapsed; never a path.
QString NazwaPlikuDaOs(const QString& tytul);

// The set dialog: save mode stores the list as a new set, choose mode
// returns the chosen set's lines. True on OK.
class TklzDaOsUklady : public QDialog {
public:
    // baza: the installation's technical database module, which keeps the sets.
    TklzDaOsUklady(QWidget* wlasciciel, TModulBazy* baza, bool zapis, bool kadry, const QStringList& lista);

    bool Fzapis;
    bool Fkadry;
    QStringList Flista;
    bool Fjest = false;

    QLabel* Naglowek;
    QTableWidget* Siatka;
    QLineEdit* EdyTytul;
    QPushButton* BtnOk;
    QPushButton* BtnAnuluj;
    QPushButton* BtnUsun;

    void Odswiez();
    void Usun();
    void Zatwierdz();

private:
    TModulBazy* Fbaza;
    std::vector<int> Fid;
    std::vector<bool> Fuzytkownika;
};
bool UkladyPolDaOs(QWidget* wlasciciel, TModulBazy* baza, bool zapis, bool kadry, QStringList& lista);

// ---- the board's side ----

// The dialog of a board (made with the board).
TklzDaneOsob* DialogDaneOsob(TplanszaOsob& P);
// The board's local editor, which the person data are written into.
TMojRedit* EdytorDaneOsob(TplanszaOsob& P);
// Prepares the board: its dialog and the decimals of the rows.
void PodlaczDaneOsob(TplanszaOsob& P);

// The columns of one person from the current row on (all its rows when
// summing); the board stands on the next person. Its identity.
Tgodnosc ZbierzOsobe(TplanszaOsob& P, TpolaDaOs& D);
// Writes the persons (the current one or all) into the editor; false when cancelled.
bool DrukujDoEdytora(TplanszaOsob& P, TpolaDaOs& D, bool grupa, bool pion, const QString& tytul);
// Collects the persons into the package; false when cancelled.
bool ZbierzPakiet(TplanszaOsob& P, TpolaDaOs& D, TpakietDaOs& pakiet, bool grupa);
// The text of the CSV file of a package; empty when it holds no row.
QString TekstPakietu(const TpakietDaOs& pakiet, TeksportCsv& csv);
// The board action.
void DrukujDaneOsob(TplanszaOsob& P);
