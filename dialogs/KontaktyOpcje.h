#pragma once
// The contact books' settings: each of the eleven books (0 to 10) has a title
// and a kind (persons or firms), kept in the technical database's contacts
// INI document, and the tab last shown in it, kept in the record of the firm
// given; and the dialog in which the clerk edits titles and kinds.
#include <QDialog>
#include <QString>

class Tfirma;
class TModulBazy;
class QTableWidget;
class QPushButton;

struct TopisKontaktow {
    int Rodzaj = 0;       // book number 0 to 10
    QString TytulKont;
    bool TypOsoba = false; // true: a book of persons, false: of firms
    int Zakladka = 0;      // the tab last shown
};

inline constexpr int LiczbaKsiazekKontaktow = 11;

struct Trw_kontaktyIni {
    // baza: the installation's technical database module, which keeps the
    // contacts INI document; none refuses the titles and kinds ("Baza
    // techniczna nie jest otwarta !").
    explicit Trw_kontaktyIni(TModulBazy* baza) : Fbaza(baza) {}
    void CzytKontakty(TopisKontaktow& O) const;
    // The book's title and kind onto the document as stored now, read and
    // written in one transaction (written only when they change it).
    void PiszKontakty(const TopisKontaktow& O) const;
    // A closed firm is refused ("Nie otwarto firmy !").
    void CzytZakladke(Tfirma& firma, TopisKontaktow& O) const;
    void PiszZakladke(Tfirma& firma, const TopisKontaktow& O) const;

private:
    TModulBazy* Fbaza;
};

// The firm's tab text with the tab of book `rodzaj` set to `zakladka`
// (eleven numbers joined by ";", missing or unreadable ones as 0).
QString TekstZakladek(const QString& tekst, int rodzaj, int zakladka);
// The tab of book `rodzaj` in the firm's text (0 when missing or unreadable).
int ZakladkaZTekstu(const QString& tekst, int rodzaj);

// The stored title of the book, or the default when none is stored or it cannot be read.
QString DajTytulKontaktow(TModulBazy* baza, int rodzaj, const QString& domyslny);

class T_FirmyOpcje : public QDialog {
public:
    T_FirmyOpcje(QWidget* wlasciciel, TModulBazy* baza);
    QTableWidget* Siatka = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;

    // Stores the titles and kinds changed in the grid since the document was
    // read onto the document as stored now, in one transaction: the others
    // keep what is stored, so another workstation's change made meanwhile
    // stays. One changed here and meanwhile to another value elsewhere
    // refuses the whole write (the changed-row message naming it); the grid
    // then shows what is stored with the other changes made here.
    void Zapisz();

private:
    // The grid from the document's text, which Zapisz then stores the
    // changes against. zmianyTutaj: a title or kind changed in the grid
    // stays as changed where the text holds what the grid was filled from.
    void Pokaz(const QString& tekst, bool zmianyTutaj = false);

    TModulBazy* Fbaza;
    QString Fprzed; // the document as the grid was filled from it
};

bool PokazOpcjeKontaktow(QWidget* wlasciciel, TModulBazy* baza);
