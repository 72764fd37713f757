#pragma once
// "Specjalne rodzaje przychodów na  PIT-11": which pay components carry the
// special income of blocks F and G. Five items, each "symbol|description":
// 1-3 the rows of block F, 4 the scholarship, 5 the trade-union contribution.
// They live in section "Pit11_sklad" of the technical INI document
// "Pit_Rubryki", shared by every firm, so writing them needs the right to
// write parameters; without it the dialog opens read-only.
#include "framework/core/Bledy.h"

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
// The five items a text of the document holds (empty ones where none is).
QStringList SkladnikiPit11ZTekstu(const QString& tekst);
// The five items stored in the installation's technical database (baza;
// empty ones where none is stored, all empty without a database).
QStringList CzytajSkladnikiPit11(TModulBazy* baza);

// A write refused for an item another workstation changed meanwhile.
class EKonfliktSkladnikowPit11 : public EMojeBledy {
public:
    using EMojeBledy::EMojeBledy;
};
// Stores the items that sklad holds differently than the text przed (the
// document as read before they were edited) onto the document as stored now,
// read and written in one transaction: an item left alone here keeps what is
// stored, so a change made meanwhile on another workstation stays. Items
// compare as the dialog shows them (symbol and description). An item changed
// here and meanwhile to another value elsewhere refuses the whole write
// (EKonfliktSkladnikowPit11 naming it) and nothing is stored. The document is
// written only when its text changes; raises after the message when the user
// may not write parameters.
void ZapiszSkladnikiPit11(TModulBazy* baza, const QString& przed, const QStringList& sklad);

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
    // The boxes from the stored document's text, which OK then stores the
    // changes against.
    void Laduj(const QString& tekst);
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
    // After a refused OK: what is stored now, with the items changed here
    // that met no change made elsewhere.
    void PokazZapisane();

    TModulBazy* Fbaza;
    const TkatalogSkladnikow& Fkatalog;
    QString Fprzed; // the document as read, see Laduj
};

// Runs the assignment dialog for the firm's logged-in user; true when OK
// stored the assignment, false on Cancel (and for a user who may only read
// it). Without a user or a catalogue to choose from it is refused at once (EMojeBledy).
bool SkladnikiPit11(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik* uzytkownik,
                    const TkatalogSkladnikow* katalog);
