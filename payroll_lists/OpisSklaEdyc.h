#pragma once
// The editor of one pay-component type in three cards (identification, flags,
// calculation method); it checks each card before the next and saves through
// the installation's types module it is handed.
#include "domain/Skladniki.h"

#include <QDialog>
#include <array>

struct Tuzytkownik;
class TModulSkladn;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The help topic and the icon of the types board and of its editor.
inline constexpr int TematPomocyOpisowSkladnikow = 5820;
inline constexpr int IkonaOpisowSkladnikow = 69;

// One row of the flag list: a heading (flaga -1) or a flag of SKlogika, with
// the editor's wording and the board's shorter one.
struct TpozycjaCechy {
    int flaga;
    const char* tekst;
    const char* tekstPlanszy;
};
inline constexpr int LiczbaPozycjiCech = 20;
const std::array<TpozycjaCechy, LiczbaPozycjiCech>& PozycjeCechSkladnika();
// Fills a list with the flag rows (headings on the style colour, not
// tickable), ticked from the description; the board's wording when naPlanszy.
void WypelnijListeCech(QListWidget& lista, const TopisSkladnika& opis, bool naPlanszy);

// The extra-data letters in their order and their box names.
inline constexpr int LiczbaDanychDodatkowych = 5;
const QString& LiteryDanychDodatkowych(); // "DGPOI"
QString NazwaDanejDodatkowej(int i);

// Symbols and names are stored in the 8-bit Windows page: a character outside
// it would turn into "?" there. False after a message naming the characters.
bool ZnakiStronySystemu(const QString& tekst, const QString& czego);

// The lines of the ZUS-code pick list: the program's private codes, then the
// ZUS benefit and break codes.
QString SpisKodowSkladnika();

class TOpisSklaEdyc : public QDialog {
    Q_OBJECT
public:
    enum Ttryb { tNowy = 0, tZmiana = 1 };
    // modul: the installation's types module the type is saved through (none:
    // saving is refused with a message).
    TOpisSklaEdyc(QWidget* wlasciciel, TModulSkladn* modul, int tryb, const TopisSkladnika& opis,
                  const TopisSkladnika& wzor);

    QStackedWidget* Karty = nullptr;
    QLabel* TytulKarty = nullptr;
    // card 0
    QLineEdit* ESymbol = nullptr;
    QLineEdit* ENazwa = nullptr;
    QLineEdit* EKodZus = nullptr;
    QPushButton* BtnKodZus = nullptr;
    QRadioButton* RbPlus = nullptr;
    QRadioButton* RbMinus = nullptr;
    QPushButton* BtnWzor = nullptr;
    // card 1
    QListWidget* ListaLogika = nullptr;
    // card 2
    QLineEdit* EMetoda = nullptr;
    QPushButton* BtnMetoda = nullptr;
    QLineEdit* EParametr = nullptr;
    std::array<QCheckBox*, LiczbaDanychDodatkowych> CbDane{};
    QPushButton* BtnMetodySchowek = nullptr;
    // buttons
    QPushButton* BtnCofnij = nullptr;
    QPushButton* BtnDalej = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    int Karta() const;
    const TopisSkladnika& Opis() const { return Fopis; }
    // "Dalej": the card checked and taken, the next card or (on card 2) the save.
    void Dalej();
    void Cofnij();
    void KopiujWzor();
    void WybierzKodZus();
    void WybierzMetode();
    // The method chosen by its number (the pick list's answer).
    void UstawMetode(int metoda);
    // Card 2's controls into the description, then the card filled again.
    void PrzejmijKarte2();

private:
    void Pokaz(int karta);
    void WypelnijKarty();
    void WypelnijKarte2();
    bool PrzejmijKarte0();
    bool PrzejmijKarte1();
    bool Zapisz();

    TopisSkladnika Fstary;
    TopisSkladnika Fopis;
    TopisSkladnika Fschowek;
    int Fuslugi;
    TModulSkladn* Fmodul;
    bool Fwypelnianie = false;
};

// The editor shown modally (mode 0 new, 1 change) on a type and the board's
// template; true when it ended with OK. The program-wide types are read
// again afterwards whatever the result (through modul, the installation's types module).
bool EdytujOpisSkladnika(QWidget* wlasciciel, TModulSkladn* modul, const Tuzytkownik& uzytkownik, int tryb,
                         const TopisSkladnika& opis, const TopisSkladnika& wzor);
