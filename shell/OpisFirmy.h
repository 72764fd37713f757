#pragma once
// The firms dialog: the firm to open, and for administrators new firms,
// renames, deletion into the trash and the users allowed into each firm.
#include "database/SciezkiProgramu.h"
#include "domain/Uzytkownik.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Tfirma;
class TModulBazy;
class Tinstalacja;

// The sample firm that can neither be renamed nor deleted.
inline constexpr const char* FirmaPrzykladowa = "RudOderu";

class TOpisFirmy : public QDialog {
public:
    // uzytkownik: the logged-in user (administrators manage the firms);
    // instalacja: the installation whose firms' folder is managed (and in which
    // a firm is opened for a moment);
    // otwarta: the firm open in the program, if any; it is neither renamed nor deleted;
    // baza: the installation's technical database module, which keeps the users
    // (only a user who is no administrator needs it).
    TOpisFirmy(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik, Tinstalacja& instalacja,
               const Tfirma* otwarta = nullptr);

    QTreeWidget* Widok;
    QPushButton* NowaFirma;
    QPushButton* ZmienNazwe;
    QPushButton* UsunFirme;
    QPushButton* Wskazowka;
    QPushButton* Otworz;
    QPushButton* Uzytkownicy;
    QPushButton* KoniecSesji;

    // Rebuilds the tree and selects the named firm (else the first).
    void Laduj(const QString& wybor);
    QString Wybrana() const; // empty when none

    // The operations of the buttons; the name routines check the names themselves.
    void DodajFirme(const QString& nazwa);
    void ZmienNazweFirmy(const QString& stara, const QString& nowa);
    void UsunFirmeDoKosza(const QString& nazwa);
    bool MozeOtworzyc(const QString& nazwa);

    // A name typed into the name box in place of the user (test aid).
    QString FnazwaTestowa;
    bool FjestNazwaTestowa = false;

    // Enables the buttons for the selection and the user's rights.
    void Przyciski();

private:
    QTreeWidgetItem* Fkorzen;
    Tinstalacja& Finstalacja;
    const Tfirma* Fotwarta;
    Tuzytkownik Fuzytkownik;
    TModulBazy* Fbaza;
    TModulBazy& Baza() const;
    bool PodajNazwe(const QString& pytanie, QString& nazwa);
};

// Refuses (message and silent abort) a rename or deletion of the open firm
// (otwarta, when given) or of one with a write in progress (its "-journal").
// The firm's file is looked for in the firms' folder of sciezki.
void WymagajFirmyWolnej(const TsciezkiProgramu& sciezki, const QString& nazwa, const Tfirma* otwarta);

// The users allowed into a firm, kept in that firm's database; the caller
// opens the firm value for it (not the firm open in the program); baza: the
// installation's technical database module, which keeps the users.
void UzytkownicyFirmy(QWidget* wlasciciel, TModulBazy& baza, Tfirma& firma);
