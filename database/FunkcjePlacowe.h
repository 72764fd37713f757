#pragma once
// Selection and sums of the payments a payroll-list or list-set window has
// open: the window hands its modules over in TparamPlace; TFunkcjePlacowe
// walks the payments dataset, reads each payment with the person's HR record,
// keeps those that pass the tests of TparSumo and gives them one by one, per
// person or summed.
#include "database/ModPlacePrv.h"
#include "database/ModulZestawy.h"
#include "domain/FunduszPracy.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/TypyPlacy.h"
#include "domain/WartosciFirmy.h"

#include <QHash>
#include <QString>
#include <vector>

class QWidget;
class Tfirma;
class TModulKadry;
class TModulCzas;
class ZbiorDanych;
struct TopcjeRaportow;

// What the walk needs of the payments module: its payments dataset, the
// current row as a complete payment record (identity and list name
// included), moving to a person's first payment, and reopening a spare
// module on another set. The payments module provides it.
class IzrodloWyplat {
public:
    virtual ~IzrodloWyplat() = default;
    virtual ZbiorDanych* ZbiorWyplat() = 0;
    virtual void RplacyKompletny(TrekordPlac& R) = 0;
    virtual bool JestPierwszaWyplata(const Tgodnosc& G) = 0;
    virtual void OtworzZestawWarunkowo(const TeleSpisuZest& OpisTablicy) = 0;
    // What is open.
    virtual TMPstatus StatusWyplat() const = 0;
    // The calculation parameters of the payments' firm.
    virtual const TparametryPlac& ParametryObliczen() const = 0;
    // The description values of the payments' firm (its PPK switch, accident rate).
    virtual const TwartosciFirmy& Wartosci() const = 0;
    // The pay-component catalogue the payments are read and summed by.
    virtual const TkatalogSkladnikow& Katalog() const = 0;
    // A walk that only reads many payments, for its length (TspacerOdczytu):
    // the persons' HR data its payments carry are read once, at its start.
    // Outside one each payment's person is read as HR holds it then.
    virtual void ZacznijSpacerOdczytu() {}
    virtual void ZakonczSpacerOdczytu() {}
};

// Opens a walk that only reads on a source (none: nothing) for its scope.
// Never around a calculation: a payment recalculated inside it would go by
// HR as it stood at the walk's start.
class TspacerOdczytu {
public:
    explicit TspacerOdczytu(IzrodloWyplat* zrodlo) : Fzrodlo(zrodlo)
    {
        if (Fzrodlo)
            Fzrodlo->ZacznijSpacerOdczytu();
    }
    ~TspacerOdczytu()
    {
        if (Fzrodlo)
            Fzrodlo->ZakonczSpacerOdczytu();
    }
    TspacerOdczytu(const TspacerOdczytu&) = delete;
    TspacerOdczytu& operator=(const TspacerOdczytu&) = delete;

private:
    IzrodloWyplat* Fzrodlo;
};

// The parameters a payroll window hands to its tools and reports. It borrows
// everything it points to.
struct TparamPlace {
    int idPozycji = 0;
    bool ToZapas = false; // MP is the board's spare module, which tools may reopen on another set
    bool TypZest = false;
    QWidget* Forma = nullptr;
    QWidget* FmaEdytor = nullptr;
    QString PlikEdycji;
    QWidget* FmaCzekaj = nullptr;
    IzrodloWyplat* MP = nullptr;
    TMPstatus Xstatus; // a copy of MP's status
    ZbiorDanych* Place = nullptr; // the payments dataset of MP
    TModulKadry* MK = nullptr;
    ZbiorDanych* Kadry = nullptr;
    TModulCzas* MCP = nullptr;
    Tfirma* Firma = nullptr; // the window's open firm: its connection, description and logged-in user

    void Czysc() { *this = TparamPlace{}; }
    // The report options of the window's firm; a block without a firm has
    // none and is refused (EMojeBledy).
    TopcjeRaportow& OpcjeRaportow() const;
    // The window's firm; a block without one grants nothing and is refused
    // at once (EMojeBledy naming the tool).
    Tfirma& WymaganaFirma(const char* narzedzie) const;
    // Only for a spare module: reopens it on the set when needed.
    void InicjujTabeleZapasZestaw(const TeleSpisuZest& OpisTablicy);
};

// The tests and options of a walk.
struct TparSumo {
    // The catalogue the extra sums (per type, benefits) are counted by; none: without them.
    const TkatalogSkladnikow* psSumyEkstra = nullptr;
    TnrSekcPlac psNrSekcPlac = se_RazemWyplat;
    bool psRyczaltTak = false;
    bool psTstDatList = false;
    int psTstRoMpocz = 0; // month index (year * 12 + month); 0 = no bound
    int psTstRoMkonc = 0;
    TtestRekorduPlac psFunTstUser;
    // The months each payment's Labour Fund is settled by (borrowed); none:
    // each payment as it carries it.
    const TfunduszPracyMiesiecy* psFunduszPracy = nullptr;

    void Czysc() { *this = TparSumo{}; }
};

struct TFunkcjePlacowe {
    TparamPlace Fparam;
    TparSumo FPS;
    TrekordKadr Fkad;
    TrekordPlac Frek;

    void PrzypiszParametry(const TparamPlace& Param);
    void PrzypiszZapasOpenZestaw(const TeleSpisuZest& OpisTablicy, const TparamPlace& Param);
    TrekordPlac DajWyplate();
    TrekordKadr DajRekKadr();
    void DajRekordy();
    bool JestOsoba(const Tgodnosc& G);
    // The next passing payment in Frek and Fkad; the cursor stands after it.
    bool FindWyplata();
    TrekordPlac SumyGlobal();
    // The passing payments of the person at the cursor, summed; the cursor
    // ends on the next person's first payment.
    TrekordPlac SumyOsoby();
    // The same payments one by one; R is the person's first payment as read.
    void DajWyplaty(std::vector<TrekordPlac>& A, TrekordPlac& R);

    static bool UserTest_Uzysk50proc(const TrekordPlac& R);
    static bool UserTest_WypZwolnUlg(const TrekordPlac& R);

    // Whether Frek with Fkad passes the tests.
    bool TestWyplaty() const;

private:
    // Rows of the HR view by person id, so a walk never scans the view.
    QHash<int, int> m_wierszeKadr;
    const ZbiorDanych* m_kadryIndeksu = nullptr;
    quint64 m_generacjaKadr = 0;
    int m_ileKadr = -1;

    void Dosumuj(TrekordPlac& suma, const TrekordPlac& R) const;
    bool TaSamaOsoba(int idOsoby) const { return Frek.Godnosc.IDosoby == idOsoby; }
};
