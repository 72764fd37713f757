#pragma once
// The text toolkit: character classes that know the Polish alphabet, cutting
// tokens off the front of a text (";"-lists and fixed-width fields), padding
// for fixed-width files and printouts, quoting, path joining, flag strings of
// "0"/"1", address lines, and texts made safe for file names and symbols.
// Positions are 1-based as callers count them; the helpers translate.
// "Trimmed" means every character of code 32 or below removed from the ends.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <bitset>
#include <span>

// Letters are any Unicode letter while true; the program entry sets it false,
// leaving the letters of the ANSI code page.
extern bool ZnakiUnicode;

// A set of ANSI bytes (the key filters of edit boxes and grids).
using TzbiorZnakow = std::bitset<256>;

QString Przytnij(const QString& tekst);
// The same trim as a view of the text (no copy): for readers that walk a long text.
QStringView PrzytnijWidok(QStringView tekst);
QString PrzytnijLewo(const QString& tekst);
QString PrzytnijPrawo(const QString& tekst);
// Only blanks (code 32) off the right end: the padding of fixed-width fields.
QString BezSpacjiNaKoncu(const QString& tekst);

// ---- Character classes ----
bool JestCyfra(QChar z);
bool JestLiteraLacinska(QChar z);
bool JestLiteraPolska(QChar z);
bool JestZnakSpecjalny(QChar z);
bool JestLitera(QChar z);
bool JestMalaLitera(QChar z);
bool ZnakWzbiorze(QChar z, const TzbiorZnakow& zbior);
// The system ANSI code page is Windows-1250; a character it lacks becomes its
// nearest letter without accents, or "?".
quint8 ZnakNaAnsi(QChar z);
QChar AnsiNaZnak(quint8 bajt);
QChar ZnakPrzezAnsi(QChar z);
bool ZnakWtekscie(QChar z, const QString& tekst);
bool JestCzcionka(const QString& nazwa);

// ---- Cutting and reading ----
QString WytnijPoczatek(QString& tekst, int n);
QByteArray WytnijPoczatekAnsi(QByteArray& tekst, int n);
int WytnijInt(QString& tekst, int n, int domyslna);
double WytnijFlo(QString& tekst, int n, double domyslna);
// Cuts n characters, trims them (both ends or the right one), and stores at
// most n ANSI bytes of them in the fixed-length field.
void WytnijNaShortString(QString& tekst, QByteArray& pole, int n, bool obaKonce);
QString WytnijDoZnaku(QString& tekst, QChar ogranicznik);
QString WytnijDoZnakuTrim(QString& tekst, QChar ogranicznik);
// False when the text was blank before the cut: ends a loop over a list.
bool WytnijNastepny(QString& tekst, QString& element, QChar ogranicznik);
QChar ZnakNaPozycji(const QString& tekst, int pozycja, bool duza, QChar domyslny);
// 0-based index of the first equal element, -1 when none.
int IndeksWtablicy(const QString& tekst, const QStringList& tablica, bool wielkoscLiter);
bool JestPusty(const QString& tekst);
bool NiePusty(const QString& tekst);
bool ZaczynaSieOd(const QString& tekst, const QString& poczatek);
QString TylkoCyfry(const QString& tekst);

// ---- Building and changing ----
QString Spacje(int n);
QString PowtorzZnak(QChar z, int n);
QString WyrownajLewo(const QString& tekst, int n);
QString DopelnijSpacjamiS(const QString& tekst, int n);
QString WyrownajPrawo(const QString& tekst, int n);
QString BezSpacji(const QString& tekst);
QString KreskiNaCR(const QString& tekst);
QString RozstrzelTekst(const QString& tekst);
QString UsunPodwojne(const QString& tekst, QChar z);
QString ZamienTekst(const QString& tekst, const QString& stary, const QString& nowy, bool wielkoscLiter);
// A new character of code 0 removes the old one.
QString ZamienZnak(const QString& tekst, QChar stary, QChar nowy);
QString DuzaPierwszaLitera(const QString& tekst);
QString ZnakPrzedTekstem(const QString& tekst, QChar z);
// An SQL literal for display and tests; values reach the database bound.
QString Apostrofy(const QString& tekst);
QString CudzyslowyPodw(const QString& tekst);
QString Cudzyslowy(const QString& tekst);
// Paths are joined with "/".
QString BezBackslasha(const QString& sciezka);
QString ZBackslashem(const QString& sciezka);
QString SklejSciezke(const QString& folder, const QString& nazwa, const QString& nazwa2 = QString());
QString NazwaPlikuZtekstu(const QString& tekst, bool zKropka, bool zeSpacjami);
QString SymbolZtekstu(const QString& tekst, int n, bool naAscii);

// ---- Flag strings ----
bool JedynkaNaPozycji(const QString& flagi, int pozycja);
QString BoolNaZnak(bool b);
void TekstNaBoole(const QString& flagi, std::span<bool> tablica);
QString BooleNaTekst(std::span<const bool> tablica);
bool WytnijBool(QString& tekst);

// ---- Address lines ----
// How an address without a street is completed (a calculation parameter of
// the firm, kept with its payroll parameters).
struct TopcjeAdresu {
    bool BezUliNapraw = false; // the town stands for the street: "Maławieś 15/2"
    bool BezUliPoczta = false; // with BezUliNapraw, the code line names the post office
};
QString SklejUliceDom(const TopcjeAdresu& opcje, const QString& miasto, const QString& ulica, const QString& dom,
                      const QString& separator, const QString& lokal);
QString SklejKodMiasto(const TopcjeAdresu& opcje, const QString& kod, const QString& miasto, const QString& poczta,
                       const QString& ulica);
QString SklejAdres(const TopcjeAdresu& opcje, const QString& miasto, const QString& ulica, const QString& dom,
                   const QString& separator, const QString& lokal, const QString& kod,
                   const QString& poczta, int ileSpacji);
