#pragma once
// The help index "Lumidoc.idx": one entry per line, "title|address|topic".
// Leading blanks and tabs of the title give its level in the contents tree.
// The index is data: an address that would leave the help folder is kept
// out and its entry shows the missing-page page instead.
#include <QString>
#include <QStringList>
#include <QVector>

class TopisyStrukt {
public:
    struct TrekStru {
        QString TytStruk;  // as in the file, leading blanks and tabs included
        int Kontekst = 0;  // the topic number
        QString AdresURL;  // folder + relative address (anchor kept); empty when refused
        int NrLinii = 0;   // line of the file, from 1
    };

    void czysc() { aOpisy.clear(); }
    // Reads folder + name; a missing or unreadable file shows its error and
    // leaves the index empty. False then.
    bool WczytajSpis(const QString& PathSpisu, const QString& NazwaSpisu);
    // The same from the file's bytes (a byte-order mark decides the encoding,
    // else valid UTF-8, else Windows-1250).
    void WczytajBajty(const QString& PathSpisu, const QByteArray& bajty);
    // Titles in order joined by CR LF.
    void WydajTytuly(QString& S) const;
    // First entry carrying the topic; -1 none.
    int PozycKontekstu(int ctx) const;
    // Address of the entry at the clamped position; "about:Blank" when empty.
    QString aURLpozycji(int pozycja) const;
    // The clamped entry (only when the index is not empty).
    const TrekStru& Pozycja(int pozycja) const;
    int Liczba() const { return aOpisy.size(); }

    // Level of a title: its leading blanks and tabs.
    static int PoziomTytulu(const QString& tytul);
    // The relative address is one the viewer may follow: no scheme, no
    // absolute path, no "..". "\" reads as "/".
    static bool AdresBezpieczny(QString& adres);

    QVector<TrekStru> aOpisy;
};

// Text of an index file's bytes: the byte-order mark decides; else valid
// UTF-8 reads as UTF-8, else Windows-1250.
QString TekstSpisu(const QByteArray& bajty);
