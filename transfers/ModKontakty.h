#pragma once
// The data of one contact book: the rows of TBL_KONTAKTY in the technical
// database (shared by every firm) whose RODZAJ is the book's number. It
// opens and sorts the book, guards inserts, deletes and posts (a write needs
// the other-data write right, however the book was reached), moves a contact
// to another book by drag and drop, hands a contact's firm to windows that
// take a dropped firm, and collects the book's addresses and e-mail list.
// No Widgets here: the window asks the questions that need dialogs.
#include "dialogs/Adresy.h"
#include "dialogs/FiltrZbioru.h"
#include "dialogs/KontaktyOpcje.h"

#include <QObject>
#include <QStringList>
#include <memory>

struct Tuzytkownik;

class Pole;
class Tfirma;
class ZbiorDanych;

class TModKontakty : public QObject {
public:
    // firma: the open firm; its record keeps the books' bookmarks and its
    // logged-in user is the one a write is checked against.
    TModKontakty(QObject* wlasciciel, Tfirma& firma, bool tylkoOdczyt);
    ~TModKontakty() override;

    ZbiorDanych* Kontakty = nullptr;
    const QString Ftabela;

    // The book's number (brought into 0..10), title, kind and bookmark.
    void CzytajKontakt(int NrKontaktu);
    // Opens the book sorted by its main field, on the bookmarked record.
    void OtworzBaze();
    // Posts (raising on a database error), stores the bookmark, drops the
    // filter and closes. False, the book left open, when the main field is empty.
    bool Zamknij();

    bool Aktywny() const;
    bool MoznaZmienic() const;
    bool WstanieEdycji() const;
    bool JestFiltr() const;
    bool TylkoOdczyt() const { return FtylkoOdczyt; }
    // The firm the module was made for.
    Tfirma& Firma() const { return Ffirma; }
    bool UstawEdycje();
    // The warning and true while the record in edit has an empty main field.
    bool PustePoleStop();
    // The same without the warning.
    bool BrakPolaGlownego() const;
    // Posts the record in edit; false after the main-field warning (still in
    // edit); a database error raises and leaves the record in edit.
    bool BezpiecznyPost();
    void ZapiszZmiany();
    void ZmienBlokujZapis();
    // The first record whose main field begins with the text, case-blind.
    void SzukajKlucza(const QString& tekst);
    int LiczbaRekordow();

    const TopisKontaktow& Opis() const { return FopisKontakt; }
    Pole* PoleGlowne() const { return FpoleGlowne; }
    TfiltrZdarz* Filtr() const { return Ffiltr.get(); }
    QString FpoleSortuj;
    static const QStringList& PolaSortowania();

    // Cleared while the grid's Down arrow must not append a row.
    bool FlegalnyInsert = true;

    // Moving a contact between books.
    void NadawcaZaczynaDrag();
    int NadawcaDostosujDrag(int nowyRodzaj);
    void NadawcaKonczyDrag();
    // Raises with its message when this book is in edit; nothing without a source.
    void OdbiorcaWstawiaDrag();
    static bool TrwaProcesDrag();
    static TModKontakty* ZrodloDrag();

    // One marked address per record of the book, in the view's order.
    void AdresaciWpiszAdresy(TAdresaci& A, bool Zastepuj);
    // "address;" blanks to column 41 and the firm, once each (case-blind).
    void ProcesEmaileSpis(QStringList& spis);

private:
    void PrzedWstawieniem();
    void PrzedZapisem();
    void PrzedUsunieciem();

    TopisKontaktow FopisKontakt;
    Trw_kontaktyIni FkontaktyIni;
    Pole* FpoleGlowne = nullptr;
    Pole* FpoleRodzaj = nullptr;
    std::unique_ptr<TfiltrZdarz> Ffiltr;
    bool FtylkoOdczyt = false;
    bool FpytajPost = true;
    bool FzmienionoDrag = false;
    Tfirma& Ffirma;
    const Tuzytkownik* m_uzytkownik;
};

// The e-mail lines of one record's two address fields (rule of the list).
QStringList LinieEmail(const QString& fEmail, const QString& oEmail, const QString& firma);
// The list's bytes: Windows-1250 while every character fits, else UTF-8 with
// a byte-order mark; CR LF after every line.
QByteArray BajtySpisuEmail(const QStringList& spis);
