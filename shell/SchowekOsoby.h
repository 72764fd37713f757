#pragma once
// The person, group and drag clipboards of the record boards. An entry is a
// whole row of the source board with its person, kind and firm; it is the
// only way persons move between firms, so every value keeps its field name
// and is written back by name: firms whose databases came from different
// template versions still get each value in its own field. Nothing goes to
// disk: the clipboards live for the program run.
#include "domain/Godnosc.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class QDropEvent;
class QMimeData;
class QObject;
class TplanszaOsob;
class TopisyPol;
class ZbiorDanych;

enum TtypRekordu : int { trNieznany = 0, trArchiwum = 1, trKadrowy = 2, trPlacowy = 3, trZesKart = 4 };
// "NIEZNANE", "ARCHIWALNE", "KADROWE", "PLACOWE", "KARTOTEKOWE".
QString NazwaTypuRekordu(TtypRekordu typ);
// The kind of the rows a board shows.
TtypRekordu TypRekorduPlanszy(const TplanszaOsob& plansza);

struct TschowekOsoby {
    // Field name and value, in the source dataset's order.
    std::vector<std::pair<QString, QVariant>> FwartPol;
    QString Ffirma;
    TtypRekordu FtypReko = trNieznany;
    Tgodnosc Fnadawca;
    int IDsejfu = 0; // 999: the one permanent empty entry
    int Flaga = 0;   // 100: a drop moved the person between HR and the archive

    void Czysc();
    bool NieJestNIL() const { return IDsejfu != 999; }
    bool NiePusty() const { return Fnadawca.Istnieje(); }
    // firma: the name of the firm the board works in.
    bool InnaFirma(const QString& firma) const;
    void InicOdczyt(TtypRekordu typ, const Tgodnosc& G, const QString& firma);
    void CzytRekord(const ZbiorDanych& DS);
    // Every stored value whose field the target has (by name, letter case
    // ignored) and allows for group writing; key, identity, calculated and
    // read-only fields keep their values. The number of fields written.
    int PiszRekord(ZbiorDanych& DS, const TopisyPol& opisy) const;
    QString WydajOpis(const QString& firma) const;
    QString Zapytanie(bool komplet, const QString& firma) const;
    QString Zabronione(const QString& powod, const QString& firma) const;
};

struct TschowekGrupy {
    std::vector<TschowekOsoby> aSchowki;

    static constexpr int pojemnosc = 100;
    void Czysc() { aSchowki.clear(); }
    int ilePozycji() const { return static_cast<int>(aSchowki.size()); }
    bool moznaDodac() const { return ilePozycji() < pojemnosc; }
    void LadujOsobe(const TschowekOsoby& S);
    void WydajOsobe(int indeks, TschowekOsoby& S) const;
    QString WydajOpis(const QString& firma) const;
    QString Zapytanie(bool komplet, const QString& firma) const;
    QString Zabronione(const QString& powod, const QString& firma) const;
};

// The program-wide entries; the empty one (marked 999) is what a paste of
// the name only passes on.
const TschowekOsoby& SchowekNIL();
TschowekOsoby& SchowekOsoby();
TschowekOsoby& SchowekPrzeciagania();
TschowekGrupy& SchowekGrupy();

// ---- the board operations ----

// Copy the current person; copy from the current row to the end (at most 100).
void KopiujOsobeDoSchowka(TplanszaOsob& P);
void KopiujGrupeDoSchowka(TplanszaOsob& P);
// The paste test: whether the clipboard may go into this board and with all
// its data (komplet) or only the name. Ends the operation with its message
// when not.
void SprawdzWklejenie(TplanszaOsob& P, bool grupa, bool& komplet);
void WklejOsobeZeSchowka(TplanszaOsob& P);
void WklejGrupeZeSchowka(TplanszaOsob& P);
// The fields of the person clipboard into the current person (not its name).
void WklejPolaZeSchowka(TplanszaOsob& P);

// ---- drag and drop between the boards' grids ----

// The private type of a dragged person.
extern const QString MimeOsobyPlanszy;
// Installs the drag and drop handling on the board's grid.
void PodlaczPrzeciaganie(TplanszaOsob& P);
// The drop rule: may an entry of that kind be dropped on the board, and with all data.
bool RegulaUpuszczenia(const TplanszaOsob& P, TtypRekordu typ, bool* komplet = nullptr);
// A drag over the board's grid from the source object: accepted or not.
bool AkceptujPrzeciaganie(const TplanszaOsob& P, const QMimeData* dane, const QObject* zrodlo);
// The drop of the dragged person on the board.
void UpuscOsobe(TplanszaOsob& P, const QMimeData* dane);
// The end of a drag on the source board.
void KoniecPrzeciagania(TplanszaOsob& P);
// A drag starts; after its delay the source's current person fills the drag
// clipboard (and the record store, for documents); the payload names the drag.
void RozpocznijPrzeciaganie();
void WypelnijSchowekPrzeciagania(TplanszaOsob& P);
QMimeData* DanePrzeciagania();
