#pragma once
// What a new installation holds from its first start: the technical
// database's INI documents, field layouts and the stamp template, and the one
// firm record of the template firm database. Built by the program itself
// (never shipped as binary files).
#include "database/OpisDokumentu.h"
#include "domain/RekordySpisow.h"

#include <QString>
#include <QStringList>
#include <vector>

class Polaczenie;

// Builds the file with its tables and seed contents (all or nothing).
void ZbudujBazeTechniczna(const QString& sciezka);
void ZbudujWzorFirmy(const QString& sciezka);

// The pay-component types a new technical database starts with.
inline constexpr const char* PlikTypowSkladnikow = ":/zasiew/Skladnik.XML";

// The official tax offices a new installation starts with, as shipped with the
// program: one office a line, its 4-digit code, a tab and its name (UTF-8).
inline constexpr const char* PlikUrzedowSkarbowych = ":/zasiew/UrzedySkarbowe.txt";

// The shipped offices (symbol and name); a missing or damaged file raises.
std::vector<TrekordSkarb> UrzedyWykazuUrzedowego();

// Adds to the tax offices of baza every office of wykaz whose symbol is not
// there yet; an office already listed (whatever the clerk made of it) is left
// as it is. Each office passes the checks of a typed one (a 4-digit symbol, a
// name that fits); a refused one raises its message and adds nothing when the
// caller's transaction is rolled back. Answers the number added.
int DodajBrakujaceUrzedy(Polaczenie& baza, const std::vector<TrekordSkarb>& wykaz);

// The seed contents, written on an open connection inside the caller's transaction.
void ZasiejBazeTechniczna(Polaczenie& polaczenie);
void ZasiejWzorFirmy(Polaczenie& polaczenie);

// The texts of the seeded documents, as lines.
QStringList TekstWartosciIni(int rok);
QStringList TekstKontekstIni();
QStringList TekstKontaktyIni();
QStringList TekstPolaKadr();
QStringList TekstPolaPlac();
QStringList TekstStempla();
// An employment contract with the person's "@n" and the firm's "#n" markers, as RTF lines.
QStringList TekstUmowyOPrace();
QStringList TekstOpisuFirmyWzoru();

// A document's text as the bytes of its content column: plain texts (type 1)
// as UTF-8, the others in the ANSI page, or as UTF-8 with its mark when the
// page lacks a character (the form the dataset services read back).
QByteArray BajtyDokumentu(const QStringList& linie, int typEx);

// One row of a document table (TBL_DokTechn or TBL_DokFormat).
void ZapiszDokument(Polaczenie& polaczenie, const QString& tabela, const TopisDokumentu& opis, bool uzytkownika,
                    const QByteArray& tresc);
