/*
 * Keeps one query over the notes table on the technical connection and the three field pointers
 * the rest of the class works through. Each lookup walks the rows from the first and stops on the
 * match, so the found row becomes the current one. ZmienTemat, UsunTemat and Zapisz act on
 * whatever row is current, so the window positions the query with UstawTemat before it calls them.
 * NowyTemat, ZmienTemat, NotujZakladki and Zapisz post through ZatwierdzDSlubBlad.
 */
#include "transfers/ModNotes.h"

#include "database/Schematy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/StronyKodowe.h"

TModNotes::TModNotes(Polaczenie& techniczna, QObject* wlasciciel)
    : QObject(wlasciciel), Ftabela(QLatin1String(TBL_NOTATKI))
{
    Notesy = KreujZapytanie(this, QStringLiteral("DSNotesy"), &techniczna,
                            TtekstSQL(QStringLiteral(" SELECT * FROM ") + Ftabela), nullptr);
    DeklarujPola(*Notesy, Ftabela);
    // The field pointers are looked up once here, and every later read and write goes through
    // them.
    NotesyIDNOTATKI = Notesy->PoleONazwie(QStringLiteral("IDNOTATKI"));
    NotesyN_TYTUL = Notesy->PoleONazwie(QStringLiteral("TYTUL"));
    NotesyN_TRESC = Notesy->PoleONazwie(QStringLiteral("TRESC"));
}

TModNotes::~TModNotes()
{
    try {
        Notesy->Zamknij();
    } catch (...) {
        // Closing only cancels an edit the window did not post.
    }
}

void TModNotes::OtworzNotatki() { OtworzDataSet(Notesy, TtekstSQL(), QString(), false); }

void TModNotes::Koniec(bool zamknijBaze)
{
    if (zamknijBaze && Notesy->Aktywny())
        Notesy->Zamknij();
}

bool TModNotes::ZnajdzTytul(const QString& tytul)
{
    // A linear, case-blind scan. A match leaves the cursor on that row; without one the cursor
    // ends at Eof.
    for (Notesy->Pierwszy(); !Notesy->Eof(); Notesy->Nastepny())
        if (NotesyN_TYTUL->Tekst().compare(tytul, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TModNotes::NotujZakladki(const QStringList& Lista)
{
    // ZnajdzTytul compares case-blind, so here a row titled with the marker in another case is
    // taken as the order row and overwritten.
    if (ZnajdzTytul(TytulSpisuTematow)) {
        Notesy->Edytuj();
    } else {
        Notesy->Dopisz();
        NotesyN_TYTUL->UstawTekst(TytulSpisuTematow);
    }
    NotesyN_TRESC->UstawTekst(ListaNaTekst(Lista, true));
    ZatwierdzDSlubBlad(Notesy);
}

void TModNotes::WydajZakladki(QStringList& Wynik, bool& Dodano)
{
    Wynik.clear();
    Dodano = false;
    QStringList tematy, spis;
    bool jestSpis = false;
    for (Notesy->Pierwszy(); !Notesy->Eof(); Notesy->Nastepny()) {
        const QString t = NotesyN_TYTUL->Tekst();
        // The marker is matched exactly here. Only the first order row with non-blank text is
        // read. Later order rows are neither read nor listed as topics.
        if (t == TytulSpisuTematow) {
            if (!jestSpis && !NotesyN_TRESC->Tekst().trimmed().isEmpty()) {
                TekstNaListe(NotesyN_TRESC->Tekst(), spis, true);
                jestSpis = true;
            }
        } else {
            tematy << t;
        }
    }
    // Stored titles come first, in stored order, with duplicates dropped and titles that have no
    // topic row skipped. For example, spis [B, X, A] with tematy [A, B, C] gives Wynik [B, A, C].
    for (const QString& s : std::as_const(spis))
        if (tematy.contains(s, Qt::CaseInsensitive) && !Wynik.contains(s, Qt::CaseInsensitive))
            Wynik << s;
    for (const QString& t : std::as_const(tematy))
        if (!Wynik.contains(t, Qt::CaseInsensitive))
            Wynik << t;
    // With no topic rows, a first topic is appended and posted at once, and Dodano tells the
    // caller.
    if (Wynik.isEmpty()) {
        Wynik << QStringLiteral("Temat 1");
        NowyTemat(Wynik.front());
        Dodano = true;
    }
}

bool TModNotes::UstawTemat(const QString& tytul, QByteArray& tresc)
{
    tresc.clear();
    for (Notesy->Pierwszy(); !Notesy->Eof(); Notesy->Nastepny()) {
        const QString t = NotesyN_TYTUL->Tekst();
        // The order row is skipped even when the asked title matches it case-blind.
        if (t != TytulSpisuTematow && t.compare(tytul, Qt::CaseInsensitive) == 0) {
            tresc = NotesyN_TRESC->Tekst().toUtf8();
            return true;
        }
    }
    return false;
}

void TModNotes::NowyTemat(const QString& tytul)
{
    // The new row gets the title and an empty text, and is posted at once.
    Notesy->Dopisz();
    NotesyN_TYTUL->UstawTekst(tytul);
    NotesyN_TRESC->UstawTekst(QString());
    ZatwierdzDSlubBlad(Notesy);
}

void TModNotes::ZmienTemat(const QString& Tytul)
{
    // Renames the current row, so the caller must have positioned on the old title first.
    Notesy->Edytuj();
    NotesyN_TYTUL->UstawTekst(Tytul);
    ZatwierdzDSlubBlad(Notesy);
}

// Deletes the current row.
void TModNotes::UsunTemat() { Notesy->Usun(); }

void TModNotes::Zapisz(const QByteArray& tresc)
{
    Notesy->Edytuj();
    // Our RTF writer emits ASCII only (\'xx and \uN beyond it).
    NotesyN_TRESC->UstawTekst(QString::fromLatin1(tresc));
    ZatwierdzDSlubBlad(Notesy);
    // Re-reads the rows after the post.
    Notesy->Odswiez();
}
