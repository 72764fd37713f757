#pragma once
// The payments data module: rows of TBL_WYPLATY read into payment records and
// written back column by column, and every edit of a list-mode row
// recalculated at once, storing only the columns whose values change.
#include "database/FunkcjePlacowe.h"
#include "database/ModPlacePrv.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/Polaczenie.h"
#include "domain/FunduszPracy.h"
#include "domain/OpisyPol.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordPlac.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class TwiekOsobyKadr;

class TModulPlace : public TModPlacePrv, public IzrodloWyplat {
public:
    // parametry, wartosci, katalog: the firm's calculation parameters and
    // description values and its installation's pay-component catalogue
    // (borrowed); a module made without them is refused at once (EMojeBledy),
    // as one without a connection.
    TModulPlace(QObject* Aowner, Tcel cel, Polaczenie* baza, const TparametryPlac* parametry,
                const TwartosciFirmy* wartosci, const TkatalogSkladnikow* katalog);
    ~TModulPlace() override;
    static TModulPlace* Create(QObject* o, Polaczenie* baza, const TparametryPlac* p, const TwartosciFirmy* w,
                               const TkatalogSkladnikow* k)
    {
        return new TModulPlace(o, cel_Wolny, baza, p, w, k);
    }
    static TModulPlace* CREATE_LIS(QObject* o, Polaczenie* baza, const TparametryPlac* p, const TwartosciFirmy* w,
                                   const TkatalogSkladnikow* k)
    {
        return new TModulPlace(o, cel_Lista, baza, p, w, k);
    }
    static TModulPlace* CREATE_ZES(QObject* o, Polaczenie* baza, const TparametryPlac* p, const TwartosciFirmy* w,
                                   const TkatalogSkladnikow* k)
    {
        return new TModulPlace(o, cel_Zestaw, baza, p, w, k);
    }
    // The catalogue the module reads components by.
    const TkatalogSkladnikow& Katalog() const override { return *Fkatalog; }
    // The parameters the module calculates by.
    const TparametryPlac& ParametryObliczen() const override { return *Fparametry; }
    const TwartosciFirmy& Wartosci() const override { return *Fwartosci; }

    bool FblokadaAK = false;
    TopisyPol OpisyPol;

    // --- reading the current row ---
    TrekordPlac RplacyBezTresci() { return Czytaj(cw_BezTresci, tw_Scal); }
    TrekordPlac RplacySklaSwiad() { return Czytaj(cw_Sklad | cw_Absnc, tw_Scal); }
    TrekordPlac RplacyKompletny() { return Czytaj(cw_Piec, tw_Scal); }
    TrekordPlac RplacyExSkladn() { return Czytaj(cw_Sklad, 0); }
    TrekordPlac RplacyExSwiadcz() { return Czytaj(cw_Absnc, 0); }
    TrekordPlac RplacyExKomplet() { return Czytaj(cw_Piec, 0); }
    // What a payment's Labour Fund month is settled by: the descriptive and
    // the insurance parts (no components, tax chain or benefits; the month
    // takes the person's age from HR itself).
    TrekordPlac RplacyFunduszuPracy() { return Czytaj(cw_Opisy | cw_Ubezp, 0, false); }

    // --- what the payment walks read ---
    ZbiorDanych* ZbiorWyplat() override { return Place; }
    void RplacyKompletny(TrekordPlac& R) override { R = RplacyKompletny(); }
    bool JestPierwszaWyplata(const Tgodnosc& G) override { return TModPlacePrv::JestPierwszaWyplata(G); }
    using TModPlacePrv::OtworzZestawWarunkowo;
    void OtworzZestawWarunkowo(const TeleSpisuZest& OpisTablicy) override
    {
        TModPlacePrv::OtworzZestawWarunkowo(OpisTablicy.IDZESTAWY);
    }
    TMPstatus StatusWyplat() const override { return FMPstatus; }
    void ZacznijSpacerOdczytu() override;
    void ZakonczSpacerOdczytu() override;

    // --- user writes, each followed by a recalculation ---
    void RnotujOpisowe(TrekordPlac& R) { Notuj(R, cw_Opisy); }
    void RnotujSkladn(TrekordPlac& R) { Notuj(R, cw_Sklad); }
    void RnotujWyplata(TrekordPlac& R) { Notuj(R, cw_Wypla); }
    void RnotujUbezpie(TrekordPlac& R) { Notuj(R, cw_Ubezp); }
    void RnotujSwiadcz(TrekordPlac& R) { Notuj(R, cw_Absnc); }
    void RnotujKomplet(TrekordPlac& R) { Notuj(R, cw_Piec); }
    void RnotujSpecjal(TrekordPlac& R) { Notuj(R, cw_Piec | cw_Specjal); }

    // --- calculation ---
    // Recalculates the current row and writes back what changed. A payment
    // whose rules are gone (January-June 2022) is refused with its message:
    // its edit is cancelled, so it keeps its stored values, and the silent
    // abort passes on.
    void PrzeliczWiersz();
    // The same without the message for that payment and without the abort:
    // true when the row was recalculated (a list-wide recalculation counts the
    // rows it skipped).
    bool PrzeliczWierszCicho();
    void WydajPrzeliczony(TustawFmtKalk tryb, TrekordPlac& R);
    void BlokujAutoLicz() { FblokadaAK = true; }
    void OdblokujAutoLicz() { FblokadaAK = false; }
    void PoZmianiePola(Pole& pole) override;

    // --- other operations ---
    Tgodnosc PlaceWydajGodn();
    int PlaceDajFormat() const { return static_cast<int>(PlaceN111->Calkowita()); }
    bool PlacePiszFormat(int NF);
    void UstawDomyslnePola();
    int IndeksWarUzysk() const;
    int IndeksWartoscGP() const;
    void WstawDanePlacoweSpec(QStringList& Tresc, const QString& Plain, const TrekordPlac& R,
                              const QString& dataDokumentu);
    void PaczkaKompletNaWynos(TpaczkaPlacowa& Paczka);
    void WydajSpisGodnosci(std::vector<Tgodnosc>& T);
    // The keys the package orders by, of the payments in the current order,
    // numbered from 1 as PaczkaKompletNaWynos numbers them.
    void WydajKluczeWyplat(std::vector<TkluczWyplaty>& K);
    // The transfer part of every payment with its person and list, in the
    // current order; no other column is read. The amounts are those
    // PaczkaKompletNaWynos gives.
    void WydajPrzelewyWyplat(std::vector<TprzelewWyplaty>& W);
    // The payments at the view positions given (from 0), each read whole with
    // its number (position + 1) and handed to f in that order; the cursor is
    // put back afterwards. A walk that only reads: f recalculates nothing.
    void PrzejdzWyplaty(const std::vector<size_t>& pozycje, const std::function<void(TrekordPlac&)>& f);
    void InicjujOpisyPol();

    const TpolaWyplaty& PolaWyplaty() const { return *m_polaW; }

    // --- the Labour Fund of the payments' months ---
    // Every payment of the list periods of the payments open (its view: rows
    // a filter hides do not count), as FunduszPracyMiesiecy reads them; read
    // again when the firm's data or the periods changed since. Every reader
    // of the module's payments settles each one's Labour Fund by it.
    const TfunduszPracyMiesiecy& FunduszPracyMiesiaca();
    // On a board the rows' "FunPraMsc" and "UbFirmMsc" show each payment's
    // Labour Fund and payer's contributions as its month settles them. After
    // a change of the firm's data made elsewhere (another window, another
    // workstation) this reads them anew; true when it did.
    bool SprawdzFunduszPracy();
    // A list just opened: the months read with its own rows as read.
    void CzytajFunduszPracyListy();
    // The lists of list period rm with payments the month's Labour Fund
    // counts (as FunduszPracyMiesiecy reads them) of which the payments
    // open (its view) hold none, by name in the Polish order.
    QStringList ListyMiesiacaPozaWidokiem(int rm);
    Pole* PlaceFunPraMsc = nullptr;
    Pole* PlaceUbFirmMsc = nullptr;

private:
    std::unique_ptr<TpolaWyplaty> m_polaW;
    std::optional<TfunduszPracyMiesiecy> FfunduszPracy;
    Polaczenie::TwersjaDanych FwersjaFunduszu;
    std::set<int> FmiesiaceFunduszu;
    Pole* PlaceWartFunPra = nullptr;
    Pole* PlaceUbezpFirmy = nullptr;
    int FsluchaczFunduszu = -1;
    // A check asked for while a row was in edit waits for its post, which
    // then reads the months whole.
    bool FsprawdzenieZalegle = false;
    bool FczytanieListy = false; // the list's own rows are being read for the months
    bool FbladFunduszu = false;  // the months could not be read: said once, the rows show their own
    void KalkulujPochodne() override;
    // Drops the months read when the data or the months open changed.
    bool FunduszPracyNieaktualny();
    // After a post of the list: its person's month read again; false when
    // the months are to be checked whole.
    bool PoZapisieFunduszPracy();
    // The months as read, read once when not yet read.
    const TfunduszPracyMiesiecy& FunduszPracyOdczytany();
    const TparametryPlac* Fparametry;
    const TwartosciFirmy* Fwartosci;
    // A record read with its contribution lines carries its person's age
    // from HR (wiek), as the calculation needs it: as HR holds it when read,
    // inside a walk that only reads as HR held it at the walk's start (a
    // read for calculation, tw_Kalk, always as HR holds it when read).
    TrekordPlac Czytaj(unsigned czesci, unsigned tryb, bool wiek = true);
    std::unique_ptr<TwiekOsobyKadr> FwiekOsob;
    TwiekOsobyKadr& WiekOsob();
    QString NazwaListyWiersza() const;
    void Notuj(TrekordPlac& R, unsigned czesci);
    // False when the edit step failed (read-only, closed).
    bool Zapisz(const TrekordPlac& R, unsigned czesci, TrodzajZapisu rodzaj);
    bool Przelicz(bool cicho);
};

// The open payments of a list as complete records numbered in the query's own
// order, through a module of its own on the firm's connection, calculation
// parameters and description values; Status says what was opened.
void WydajPaczkeListy(int idListy, TpaczkaPlacowa& Paczka, TMPstatus& Status, Polaczenie* baza,
                      const TparametryPlac& parametry, const TwartosciFirmy& wartosci,
                      const TkatalogSkladnikow& katalog);

// The Labour Fund months of list periods miesiace (year * 12 + month): every
// payment of every list of those periods in the firm, each person's with the
// person's HR record. A reader of payments settles each payment's Labour Fund
// by it, so that a list, a set and the DRA agree whichever lists they hold.
TfunduszPracyMiesiecy FunduszPracyMiesiecy(const std::set<int>& miesiace, Polaczenie* baza,
                                           const TparametryPlac& parametry, const TwartosciFirmy& wartosci,
                                           const TkatalogSkladnikow& katalog);
// The list periods of the payments MP holds (its view), read without moving its cursor.
std::set<int> MiesiaceWyplat(TModulPlace& MP);
