#pragma once
// "Specjalne rodzaje przychodów na  PIT-11": which pay components carry the
// special income of blocks F and G. Five items, each "symbol|description":
// 1-3 the rows of block F, 4 the scholarship, 5 the trade-union contribution.
// They live in section "Pit11_sklad" of the technical INI document
// "Pit_Rubryki", shared by every firm, so writing them needs the right to
// write parameters; without it the dialog opens read-only.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

struct Tuzytkownik;
struct TkatalogSkladnikow;
class TModulBazy;

class QLabel;
class QLineEdit;
class QPushButton;
class TInfoLabel;

inline constexpr int IleSkladnikowPit11 = 5;
inline constexpr int IleWierszyBlokuF = 3;
inline constexpr int MaksOpisuSkladnikaPit11 = 50;

struct TskladnikPit11 {
    QString symb;
    QString opis;
};
// The part before the first "|" (trimmed) and the trimmed rest; a text
// without "|" is all symbol.
TskladnikPit11 RozbierzSkladnikPit11(const QString& tekst);
// The five items stored in the installation's technical database (baza;
// empty ones where none is stored, all empty without a database).
QStringList CzytajSkladnikiPit11(TModulBazy* baza);
// Stores the five items; the document is written only when its text changes.
// Raises after the message when the user may not write parameters.
void ZapiszSkladnikiPit11(TModulBazy* baza, const QStringList& sklad);

class TZesPit11skla : public QDialog {
public:
    // uzytkownik: the firm's logged-in user; without the right to write
    // parameters the choice is only shown.
    // katalog: the pay-component types offered (kept by address).
    // baza: the installation's technical database module, where OK stores the items.
    TZesPit11skla(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik,
                  const TkatalogSkladnikow& katalog);

    // The boxes from the five items.
    void Wypelnij(const QStringList& sklad);
    // The five items from the boxes (no description for items 4 and 5).
    QStringList Sklad() const;
    // The pick list of pay components next to symbol box nr (0-4).
    void Wybierz(int nr);
    // OK: every chosen component of block F needs its description; then stored.
    void Zatwierdz();

    std::array<QLineEdit*, IleSkladnikowPit11> Esymb{};
    std::array<QLineEdit*, IleWierszyBlokuF> Eopis{};
    std::array<QPushButton*, IleSkladnikowPit11> BtnWybierz{};
    TInfoLabel* LabSekcjaF = nullptr;
    QLabel* LabTylkoOdczyt = nullptr;
    QPushButton *BtnOK = nullptr, *BtnAnuluj = nullptr;
    // Without the right to write parameters nothing can be changed.
    bool TylkoOdczyt = false;

private:
    TModulBazy* Fbaza;
    const TkatalogSkladnikow& Fkatalog;
};

// Runs the assignment dialog for the firm's logged-in user; true when OK
// stored the assignment, false on Cancel (and for a user who may only read
// it). Without a user or a catalogue to choose from it is refused at once (EMojeBledy).
bool SkladnikiPit11(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik* uzytkownik,
                    const TkatalogSkladnikow* katalog);
