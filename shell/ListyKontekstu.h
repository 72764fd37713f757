#pragma once
// The "..." pick lists of the HR and payroll windows: a caller either gives a
// fixed list ("a|b|c") or names one of the five user-editable lists kept
// together in the technical document "Kontekst.ini" (shared by every firm).
// Four of the lists offer built-in entries first; the store read here is
// what every popup asks, and the editor lets a user with the parameter
// write right change the lists.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct Tuzytkownik;
class TModulBazy;

inline constexpr int LiczbaSekcjiKtx = 5;
using TTabKtxIni = std::array<QString, LiczbaSekcjiKtx>;

// The section names, in stored order: "Grupa", "Charakter_zatrudn",
// "Okres_zatrudnienia", "Tyb_badań_lekarskich", "Typ_szkolenia".
const TTabKtxIni& SekcjeKtxIni();
// The built-in entries of a section, each followed by CR LF.
QString WbudowanePozycjeKtx(int sekcja);

struct TrekordKtxIni {
    TTabKtxIni aKomenta; // comment lines of each section, each followed by CR LF
    TTabKtxIni aPozycje; // entries of each section, each followed by CR LF

    void Czysc();
    // The section of that name, letter case ignored (Polish letters too); -1 and false when none.
    bool JestSekcja(const QString& nazwa, int& indeks) const;
    // The entries of the named section; empty and false when the name is no section.
    bool WydanoPozycje(const QString& nazwa, QString& tekst) const;
    // Reads the document stored in the installation's technical database
    // (baza); a read error passes on with the advice appended.
    void PublicCzytajIni(TModulBazy* baza);
    // Stores the record (needs the right to write parameters, checked where written).
    void PublicZapiszIni(TModulBazy* baza) const;
    // Stores the lists this record holds differently than przed (what the
    // editor read) onto the document as stored now, read and written in one
    // transaction: a list left alone here keeps what is stored, a changed
    // one is merged entry by entry (those stored now, less those taken away
    // here, plus those added here; letter case ignored as the popups ignore
    // it, a stored entry keeping its stored spelling), comments stay as
    // stored. Returns what the document holds afterwards.
    TrekordKtxIni ZapiszZmianyIni(TModulBazy* baza, const TrekordKtxIni& przed) const;

    // The stored text and its reading, apart from the database.
    void CzytajTekst(const QString& tekst);
    QString TekstIni() const;

    bool operator==(const TrekordKtxIni&) const = default;
};

// The program-wide store every pick list reads.
TrekordKtxIni& ListyKontekstu();

// The lines of a pick list, each followed by CR LF.
QString WydajListeKontekstu(const QString& nazwa);
// As above; for a section the title line comes first.
QString WydajListeKontekstuTytul(const QString& nazwa, const QString& tytul);
// Reloads the store (the start and "Odśwież ustawienia w sieci").
void CzytajListyKontekstu(TModulBazy* baza);
// The editor of the five lists.
void EdytujListyKontekstu(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik);

class TopisKontekst : public QDialog {
public:
    // baza: where the lists are stored when the clerk confirms a change.
    TopisKontekst(QWidget* wlasciciel, TModulBazy* baza, const TrekordKtxIni& kopia, bool zapis);

    QListWidget* ListaTematow;
    QPlainTextEdit* MemoPozycje;
    QPlainTextEdit* MemoKomentarz;
    QPushButton* BtnEdycja;
    QPushButton* BtnZatwierdz;
    QPushButton* BtnAnulujZmiany;
    QPushButton* BtnOk;
    QPushButton* BtnAnuluj;

    // The working copy and whether it differs from the store.
    TrekordKtxIni Kopia;
    bool Zmieniono = false;
    // The lists as read when the editor opened: OK stores only what the copy
    // changed against them.
    TrekordKtxIni Przed;

    void PokazSekcje();
    void Edycja();
    void Zatwierdz();
    void AnulujZmiany();

private:
    void TrybPrzegladania();
    TModulBazy* Fbaza;
    bool Fzapis;
    bool FzmianaPanelu = false;
};
