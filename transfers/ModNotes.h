#pragma once
// The task notebook's data: TBL_NOTATKI in the technical database (shared by
// every firm), one row per topic, its note as RTF from our writer, and one
// row whose title is the order marker and whose text lists the tabs. Titles
// are compared case-blind, except that only the exact marker (case included)
// makes a row the order row when reading.
#include <QObject>
#include <QStringList>

class Pole;
class Polaczenie;
class ZbiorDanych;

inline const QString TytulSpisuTematow = QStringLiteral("<<<_spis_tematow_>>>");

class TModNotes : public QObject {
public:
    // techniczna: the installation's technical connection the notes are kept on (kept by address).
    explicit TModNotes(Polaczenie& techniczna, QObject* wlasciciel = nullptr);
    ~TModNotes() override;

    ZbiorDanych* Notesy = nullptr;
    Pole* NotesyIDNOTATKI = nullptr;
    Pole* NotesyN_TYTUL = nullptr;
    Pole* NotesyN_TRESC = nullptr;
    const QString Ftabela;

    void OtworzNotatki();
    void Koniec(bool zamknijBaze);
    // Stores the tab order in the order row (made when missing).
    void NotujZakladki(const QStringList& Lista);
    // The tabs in order: the stored order's known titles, then the rest in
    // table order; an empty table gets the topic "Temat 1" (Dodano).
    void WydajZakladki(QStringList& Wynik, bool& Dodano);
    // Moves to the topic (case-blind) and gives its stored text; false when absent.
    bool UstawTemat(const QString& tytul, QByteArray& tresc);
    void NowyTemat(const QString& tytul);
    void ZmienTemat(const QString& Tytul);
    void UsunTemat();
    // Stores the text into the current topic and posts.
    void Zapisz(const QByteArray& tresc);

private:
    bool ZnajdzTytul(const QString& tytul);
};
