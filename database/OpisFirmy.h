#pragma once
// The firm description as INI text in the firm record: one serializer reads
// or writes the firm values section by section (the key table of the firm
// values gives sections, keys, field numbers and kinds, in handling order),
// the field table through which the employer-data window exchanges values
// with its controls, and the "#n" markers of documents filled with the
// firm's data.
//
// Nothing is half done: values are collected first and the firm values, the
// field table and the stored text change only when the whole call succeeded.
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/VirIni.h"

class Tfirma;

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>


// Section bits of the description; an empty set means every section.
using TsekcjeOpisu = unsigned;
constexpr TsekcjeOpisu SekcjaOpisu(int bit) { return 1u << bit; }
inline constexpr int SekcjaBanki = 7;
inline constexpr int SekcjaEksportu = 10;
inline constexpr int SekcjaWydzialy = 11;
inline constexpr int SekcjaNumeracji = 12;

// Kinds of civil-law contracts that are numbered.
enum class TrodzajUmowy { Zlecenie, Dzielo };

// firma: the firm whose description is read or written. Its record (text
// and contract counters) goes through the firm's own record module
// (Tfirma::ModulFirmy()) on the firm's connection, and its description
// values (Tfirma::Wartosci(), with their field table) are read again with
// every call that writes or rereads a section. A closed firm is refused.
// Every section into the firm values and the field table.
void CzytajOpisFirmy(Tfirma& firma);
// The chosen sections from the field table (as the employer-data window
// left it in the firm's field table) into the firm record. Every key
// of them must be in the field table, else nothing is written. The firm's
// logged-in user needs the parameter write right.
void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje);
// Section 10 from the firm values.
void ZapiszSekcjeEksportu(Tfirma& firma);
// Takes a contract number of a kind: numer, or the next one after the stored
// counter when another workstation has meanwhile taken numer or a later one.
// The counter is read and raised to it in one write transaction, then section
// 12 is read again; returns the number taken. A failed store raises and
// changes nothing.
int ZapiszNumeracjeUmow(Tfirma& firma, TrodzajUmowy rodzaj, int numer);
// Stores numer as the counter of a kind only when no workstation has taken it
// or a later one: read and written in one write transaction. False, with
// numer the next free number and nothing written, when it was taken.
bool ZarezerwujNumerUmowy(Tfirma& firma, TrodzajUmowy rodzaj, int& numer);
// I_EXPORT_PPK, or Z_EXPORT_KEDU when that is blank.
QString KatalogEksportuPPK(const TwartosciFirmy& wartosci);
