#pragma once
// The firm description as INI text in the firm record: one serializer reads
// the firm values section by section (the key table of the firm values
// gives sections, keys, field numbers and kinds, in handling order) and
// writes the keys a save changed onto the text as stored now (several
// workstations share the firm), the field table through which the
// employer-data window exchanges values with its controls, and the "#n"
// markers of documents filled with the firm's data.
//
// Nothing is half done: values are collected first and the firm values, the
// field table and the stored text change only when the whole call succeeded.
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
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

// A clerk-readable name of a key for the refusal message; none (or an empty
// name) names the key by its section and key.
using TnazwaKluczaOpisu = std::function<QString(const TopisWartFirmy&)>;

// A save refused for a key changed here and meanwhile elsewhere.
class EKonfliktOpisuFirmy : public EBladBazy {
public:
    EKonfliktOpisuFirmy(const QString& komunikat, TpolaOpisuFirmy teraz, TpolaOpisuFirmy widok)
        : EBladBazy(komunikat), Teraz(std::move(teraz)), Widok(std::move(widok))
    {
    }
    TpolaOpisuFirmy Teraz; // every key as stored now
    TpolaOpisuFirmy Widok; // the same with this clerk's changes that met none
};

// The clerk's changes to the chosen sections, as the employer-data window
// left them in the firm's field table, onto the description as stored now:
// read, merged and written in one write transaction. przed: the field table
// the window started from. A key changed here is one whose value, read as
// the serializer reads it, differs from przed's ("12.5" and "12,50" are one
// rate); only such keys are written, every other key keeps what is stored
// now (its place in the text too). The departments merge as a list of names
// (ScalListe); a contract counter changed here is raised as
// TModulFirma::FirmaNumerUmowy raises it. A key changed here that another
// workstation has meanwhile stored with a third value refuses the whole save
// (EKonfliktOpisuFirmy naming each such key), nothing written. Every key of
// the chosen sections must be in both tables, else nothing is written. The
// firm values (every section) then hold what is stored; after a failure
// they stay as they were. The firm's logged-in user needs the parameter
// write right.
void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje, const TpolaOpisuFirmy& przed,
                           const TnazwaKluczaOpisu& nazwa = {});
// The same with the firm values as they were last read for przed.
void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje);
// The ZUS export folder chosen for an export, onto the description as stored
// now: that key alone, read and written in one write transaction (the
// clerk's choice of this moment, stored whatever another workstation stored
// there before). The firm values then hold what is stored.
void ZapiszKatalogEksportuZus(Tfirma& firma, const QString& folder);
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
