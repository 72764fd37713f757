#pragma once
// The payments data module base: the dataset of TBL_WYPLATY joined with the
// list name and the person's names, opened for one payroll list or a set of
// lists; ordinal numbers and marks kept in memory, the calculated columns,
// the state of what is open and the operations a record board calls.
// TModulPlace adds the records and the recalculation.
#include "database/UslugiZbiorow.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Godnosc.h"
#include "domain/NazwyList.h"
#include "domain/Skladniki.h"
#include "domain/Swiadczenia.h"

#include <QHash>
#include <QObject>
#include <array>

// What is open in a payments module.
struct TMPstatus {
    int IDpozycji = 0;
    QString PathFirma;
    QString NazTabeli;
    bool ToLista = false;
    int RokMscListy = 0;
    int RokListy = 0;
    int MscListy = 0;
    bool ToKartoteka = false;
    QString WykazList; // the distinct list names of a set, one a line, sorted
    double DataPoczZes = 0;
    double DataKoncZes = 0;
    int RMpoczZes = 0;
    int RMkoncZes = 0;
    int RokPoczZes = 0;
    int RokKoncZes = 0;
    int MscPoczZes = 0;
    int MscKoncZes = 0;
    void Czysc() { *this = TMPstatus(); }
};

// Person order of a list and of a set. The person's key keeps namesakes apart,
// so a walk meets each person in one run.
extern const QString IndeksPlacListy;
extern const QString IndeksPlacZestawu;

class TModPlacePrv : public QObject {
public:
    // Purpose of creation: free use, a payroll-list board, a list-set board.
    enum Tcel { cel_Wolny = 0, cel_Lista = 1, cel_Zestaw = 2 };
    // baza: the firm's connection, required: a module made without one is refused at once.
    TModPlacePrv(QObject* Aowner, Tcel cel, Polaczenie* baza);
    ~TModPlacePrv() override;

    const int F_CEL_KREACJI;
    // The pay-component catalogue the components are read by (given by the
    // payments module, kept by address).
    const TkatalogSkladnikow* Fkatalog = nullptr;
    bool TrybListy() const { return F_CEL_KREACJI == cel_Lista; }
    bool TrybZestawu() const { return F_CEL_KREACJI == cel_Zestaw; }

    ZbiorDanych* Place = nullptr;
    Pole* PlaceIDWYPLATY = nullptr;
    Pole* PlaceIDLISTY = nullptr;
    Pole* PlaceIDOSOBY = nullptr;
    Pole* PlaceNazwisko = nullptr;
    Pole* PlaceImie = nullptr;
    Pole* PlaceCecha = nullptr;
    Pole* PlaceOpisOsoby = nullptr;
    Pole* PlaceLPOSOBY = nullptr;
    Pole* PlaceNazwaListy = nullptr;
    Pole* PlaceForsujEdit = nullptr;
    Pole* PlaceCalcFiltr = nullptr;
    Pole* PlaceKomentarz = nullptr;
    Pole* PlaceN111 = nullptr;
    Pole* PlaceN222 = nullptr;
    Pole* PlaceNazwUlgIn = nullptr;
    std::array<Pole*, 14> PlaceSkladnik{};
    std::array<Pole*, 8> PlaceAbsencja{};
    // The field of a column (raises EMojeBledy when there is none).
    Pole* PoleP(const QString& kolumna) const;

    TopisWyplat FopisWyplat;
    TMPstatus FMPstatus;
    QHash<int, int> KolekcjaLP;
    QHash<int, bool> KolekcjaCF;
    bool FdefektLP = false;
    TDSmarker FprivMarker;
    bool FtrwaZapisMatki = false;
    bool FCICHY_POST = false;

    // --- opening ---
    void OtworzListePlac(int idPozycji, bool ZapisTak);
    void OtworzZestawList(int idPozycji);
    void OtworzZestawWarunkowo(int idPozycji);
    // Every payment of list period rm (year * 12 + month), read only; only
    // person idOsoby's when given; without list bezListy's when given.
    void OtworzWyplatyMiesiaca(int rm, int idOsoby = 0, int bezListy = 0);
    // An open set's payments read again as its lists hold them now, with
    // the order, the filter and the current payment kept; nothing otherwise.
    void CzytajZestawPonownie();
    void ZamknijCalosc();
    // The open payments as an ADO XML rowset, owner-only.
    void ZapiszListePlacDoXML(const QString& plikXML);

    // --- queries ---
    bool PustaTabelaPlac() const;
    int IleRekordow() const { return Place->LiczbaRekordow(); }
    int SzacujRek() const { return IleRekordow(); }
    bool JestPierwszaWyplata(const Tgodnosc& godn);
    void FindKeyDaneNiepelne(const Tgodnosc& godn);
    void SortujPoOsobach();
    void SortujPoKolejno();
    void PamietajZnacznik();
    void SkoczDoZnacznika();
    // Posts without the board's question. A failure is shown and the row
    // stays in edit; true when posted or nothing was to post.
    bool PlacePost_NiePytaj();

    // --- component and benefit blocks of the current row ---
    TskladnikiListy WydajSkladnikiKomplet() const;
    void NotujSkladnikiKomplet(const TskladnikiListy& SL);
    TswiadczeListy WydajSwiadczeKomplet() const;
    // Every text is made before the first is written: an entry that refuses
    // (over 99 days) leaves the row as it was.
    void NotujSwiadczeKomplet(const TswiadczeListy& AL);

    // --- operations the record board calls ---
    Tgodnosc WydajGodnosc() const;
    void PiszGodnosc(const Tgodnosc& godn);
    bool SzukajGodnosci(const Tgodnosc& godn) { return JestPierwszaWyplata(godn); }
    void NumerujPoDodaniu();
    void NumerujPoUsunieciu();
    void OdswiezDane();
    void OdswiezZachowajPozycje();
    void UstawTylkoOdczyt(bool b) { Place->TylkoDoOdczytu = b; }
    void PoZapisie() {}
    void TrybWstawianiaOsoby(bool b);
    void ZaznaczWszystkie(bool b);
    void OdwrocZaznaczenie();
    bool WydajTekstKolumny(const QString& kolumna, const QString& poleKlucza, int id, QString& tekst);
    bool Zaznaczona(int id);

    // A change of a data field (list mode); the descendant recalculates.
    virtual void PoZmianiePola(Pole& pole) = 0;
    // The descendant's calculated fields of the row being calculated.
    virtual void KalkulujPochodne() {}

    Polaczenie* Baza() const { return m_baza; }

protected:
    Polaczenie* m_baza;

private:
    QHash<QString, Pole*> m_polaP;
    bool m_defaultyNowego = false;
    // Renumbering: 0 after opening, 1 after adding, 2 after a delete, 3 after a refresh.
    void Numeruj(int tryb);
    void LiczStatus();
    void Kalkuluj();
    void OdswiezWidok();
};
