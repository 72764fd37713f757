#pragma once
// What a new installation holds from its first start: the technical
// database's INI documents, field layouts and the stamp template, and the one
// firm record of the template firm database. Built by the program itself
// (never shipped as binary files).
#include "database/OpisDokumentu.h"

#include <QString>
#include <QStringList>

class Polaczenie;

// Builds the file with its tables and seed contents (all or nothing).
void ZbudujBazeTechniczna(const QString& sciezka);
void ZbudujWzorFirmy(const QString& sciezka);

// The pay-component types a new technical database starts with.
inline constexpr const char* PlikTypowSkladnikow = ":/zasiew/Skladnik.XML";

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
