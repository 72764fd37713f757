#pragma once
// SQL text builder: names, constants and condition fragments from which the
// data modules assemble their statements. Fragments begin and end with one
// blank where they always did, so they can be joined without thought about
// spacing.
//
// Values: integers, floating-point numbers and flags are rendered as their
// literals ("2201", "0.1", "'1'"); a text value is never pasted into the
// statement: it becomes the placeholder "?" and travels bound in the
// TtekstSQL (ss_Rowne("NAZWISKO", "O'Brien") is " NAZWISKO = ? " with the
// value "O'Brien"). Names must be plain identifiers (ss_Nazwa refuses others).
//
// The only dialect is SQLite's, the one engine the program opens: names in
// brackets, UPPERPL for the Polish upper case, and no date literals (dates
// are always bound).
#include "database/dostep/TekstSQL.h"
#include "framework/core/DataSeryjna.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class Pole;

TtekstSQL ss_VnaS(const QVariant& wartosc);
// 15 significant digits, no exponent; NaN and infinities are refused.
QString ss_FnaS(double wartosc);
// Refused: a date never enters SQL text as a literal.
QString ss_DTnaS(TDataSeryjna data);
QString ss_BnaS(bool wartosc);
QString ss_Nazwa(const QString& nazwa);
QString ss_Alias(const QString& alias);
QString ss_Spacje(const QString& tekst);
TtekstSQL ss_Nawias(const TtekstSQL& tekst, bool zeSpacjami);
QString ss_Prefiks(const QString& tabela);
QString ss_PelnaNazwa(const QString& tabela, const QString& kolumna);
QString ss_Wszystkie(const QString& tabela);

TtekstSQL ss_Warunek(const QString& nazwa, const QString& op, const QVariant& wartosc);
TtekstSQL ss_PoleWarunek(const Pole* pole, const QString& op, const QVariant& wartosc);
TtekstSQL ss_TabWarunek(const QString& tabela, const QString& nazwa, const QString& op, const QVariant& wartosc);
TtekstSQL ss_Rowne(const QString& nazwa, const QVariant& wartosc);
TtekstSQL ss_PoleRowne(const Pole* pole, const QVariant& wartosc);
TtekstSQL ss_TabRowne(const QString& tabela, const QString& nazwa, const QVariant& wartosc);
TtekstSQL ss_MniejszeRowne(const QString& nazwa, const QVariant& wartosc);
TtekstSQL ss_WiekszeRowne(const QString& nazwa, const QVariant& wartosc);
QString ss_Zlaczenie(const QString& tabela1, const QString& kolumna1, const QString& tabela2, const QString& kolumna2);
TtekstSQL ss_WLiscie(const QString& nazwa, const TtekstSQL& lista);
TtekstSQL ss_Miedzy(const QString& nazwa, const QVariant& w1, const QVariant& w2, bool nawias);
TtekstSQL ss_NieMiedzy(const QString& nazwa, const QVariant& w1, const QVariant& w2, bool nawias);
QString ss_JestNull(const QString& nazwa);

QString ss_Funkcja(const QString& funkcja, const QString& argument);
QString ss_Max(const QString& argument);
QString ss_Upper(const QString& argument);
QString ss_Lista(const QString& prefiks, const QStringList& teksty, QChar separator, bool zeSpacja);
QString ss_ListaTekstow(const QStringList& teksty, QChar separator, bool zeSpacja);
QString ss_ListaLiczb(const std::vector<int>& liczby, QChar separator, bool zeSpacja);
QString ss_ListaPol(const QString& prefiks, const std::vector<Pole*>& pola, QChar separator, bool zeSpacja);
QString ss_ListaNazw(const QStringList& teksty);
QString ss_ListaNazwPol(const std::vector<Pole*>& pola);

// Prefixes the Polish text of a known English engine message.
void TlumaczBladBazy(QString& komunikat);
// Installs TlumaczBladBazy in the framework's hook (HakTlumaczBladBazy).
void InstalujTlumaczBledowBazy();
