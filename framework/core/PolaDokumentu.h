#pragma once
// Field markers of document templates ("@data", "@p12", optionally followed by
// dots that reserve the field's width): filling them line by line, values
// turned into RTF, and the blocks of line commands cut out of a template.
#include <QList>
#include <QString>
#include <QStringList>

struct TpoleDokum {
    QString pd_Marker;   // e.g. "@p12"
    QString pd_Opcje;    // letters in any case: T/L/R trim, U upper case, D overwrite in place
    QString pd_Wartosc;
    int pd_Typ = 0;      // kept for the template languages; not read here
};
using TpolaNaDokum = QList<TpoleDokum>;

// 1-based position of the first whole-token occurrence of the marker, 0 when
// none: "@p1" is not found inside "@p12".
int ZnajdzMarker(const QString& marker, const QString& tekst);
// The text as RTF body text: "\", "{" and "}" escaped, Windows-1250 characters
// above 127 as \'xx, everything else beyond it as \uN (signed 16-bit N); line
// ends as \line, tabs as \tab.
QString TekstDoRtf(const QString& tekst);
// Writes the value over the text at the 1-based position. At most
// dlugoscPola characters are overwritten (the field's extent; -1: as many as
// the value has); the rest of a longer value is inserted, so nothing after the
// field is lost.
QString NadpiszPoleDokumentu(const QString& wartosc, const QString& tekst, int pozycja, bool rtf,
                             int dlugoscPola = -1);
QString WstawPoleDokumentu(const QString& wartosc, const QString& tekst, int pozycja, bool rtf);
// The text with the first whole-token occurrence of the marker filled.
QString WstawWartoscMarkera(const QString& marker, const QString& opcje, const QString& wartosc, bool rtf,
                            const QString& tekst);
// Every line containing the filter text gets every field applied in order.
void WypelnijPolaDokumentu(const QString& filtr, const TpolaNaDokum& pola, QStringList& linie, bool rtf);
void DodajPoleDokumentu(const TpoleDokum& pole, TpolaNaDokum& pola);
bool ZawieraTekst(const QString& czesc, const QString& tekst);
// Fills "@data" with the document date ("DD.MM.YYYY"), in RTF mode.
void WstawDateDokumentu(QStringList& linie, const QString& data);
// The trimmed, non-blank lines between the first start marker and the stop
// marker after it; empty when either is missing.
QStringList WytnijBlokTekstu(const QString& tekst, const QString& startMarker, const QString& stopMarker);
// Removes from the joined lines everything from the start marker to the end of
// the stop marker, with a "\par" CR LF that follows directly.
void UsunBlokRtf(QStringList& linie, const QString& startMarker, const QString& stopMarker);
