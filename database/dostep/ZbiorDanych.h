#pragma once
// Dataset over one SQL query (the stand-in for the access pack's query).
//
// Rows: all rows are fetched at Otworz() and held in memory, compactly by
// column kind (MagazynWierszy); a QVariant is made only when a value is read.
// The view (local sort by PolaIndeksu, local filter; WidokZbioru.cpp) is
// a list of row numbers over them; the cursor moves over the view.
//
// Fields: declared in code before opening (TgeneratorPol, DodajPole) and then
// matched to the result columns by name, or, when none are declared, made from
// the result columns at open and dropped at close. Calculated fields are filled
// by KalkulujPola for every record shown; lookup fields look their value up in
// another dataset. Neither is ever written to the database.
//
// Writes: Zatwierdz() writes the edit buffer to the table that receives
// writes — TabelaZapisu, or the first table of the FROM clause — by the key
// field (PolaKlucza, normally the first integer field), only the columns
// assigned since Edytuj/Wstaw, every value bound. Columns of other tables are
// read-only. After an insert the new key and the row's stored values are read
// back. A failed write raises and leaves the dataset in its edit state.
//
// Several workstations share a data folder: an UPDATE also requires the
// written columns to still hold what was read (compared in the form the
// dataset reads them, NULL-safe), the whole row when the dataset is checked
// whole (SprawdzajCalyWiersz), and a DELETE requires the whole row to be as
// read. A table whose rows carry a version (KolumnaWersji) is checked by the
// version read instead of the written columns (and the whole row is deleted by
// it), and each update raises it by one; a dataset checked whole compares the
// whole row on an update all the same. A refusal raises "Rekord zmieniony przez innego użytkownika…" and reads
// the row again. A refused update keeps the user's assigned values in the edit
// buffer; values assigned as derived (PrzypisaniaPochodne) follow the row as
// read again, and PrzeliczPochodne derives them anew from it.
//
// Moving the cursor while a row is being edited posts it first; a failing post
// stops the move (the exception passes on).
//
// States: Zamkniety, Przegladanie (browse), Edycja, Wstawianie, Kalkulacja
// (inside KalkulujPola).
//
// A rollback on the connection fetches again every dataset that wrote inside
// the transaction, so no dataset shows what the database no longer holds.
//
// Typical use (the data modules go through Zapytania.h and UslugiZbiorow.h):
//
//   ZbiorDanych* q = KreujZapytanie(this, "Kadry", firma.Baza(), " SELECT * FROM TBL_KADRY ", &spec);
//   TgeneratorPol g;  g.PrzypiszDS(q);
//   Pole* nazwisko = g.Wides(1, "NAZWISKO", "Nazwisko", 40, false, "", false);
//   ...
//   OtworzZapytanie(q, TtekstSQL(), "NAZWISKO CIS;IMIE CIS", false);
//   for (q->Pierwszy(); !q->Eof(); q->Nastepny()) { q->Edytuj(); nazwisko->UstawTekst(...); }
//   q->Zatwierdz();   // the last row; the others were posted by Nastepny()
#include "database/dostep/MagazynWierszy.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/TekstSQL.h"
#include "framework/core/ZrodloSiatki.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class SilnikFiltru;

enum class TstanZbioru { Zamkniety, Przegladanie, Edycja, Wstawianie, Kalkulacja };

// Locate options (loCaseInsensitive, loPartialKey).
enum TopcjaLokalizacji : unsigned { loBezWielkosci = 1, loCzescKlucza = 2 };
using TopcjeLokalizacji = unsigned;

// What a view of the dataset (a grid) is told.
enum class TzdarzenieZbioru {
    Otwarcie,      // opened, reopened, sorted or filtered: everything may differ
    Zamkniecie,
    Przewiniecie,  // the cursor moved
    ZmianaRekordu, // values of the current record changed
    ZmianaStanu,   // edit/insert/browse
    Wartosci,      // calculated values of the rows changed; the rows stay
};

class ZbiorDanych : public QObject, public TzrodloSiatki {
public:
    explicit ZbiorDanych(QObject* wlasciciel = nullptr);
    ~ZbiorDanych() override;

    QString Nazwa() const { return objectName(); } // component name
    void UstawNazwe(const QString& n) { setObjectName(n); }

    // --- connection and statement ----------------------------------------
    Polaczenie* Baza() const { return m_baza; }
    void UstawBaze(Polaczenie* baza);
    const TtekstSQL& SQL() const { return m_sql; }
    void UstawSQL(const TtekstSQL& sql);

    // Options, reset by the opener before every open.
    bool TylkoDoOdczytu = false;
    QString TabelaZapisu; // UpdatingTable; empty: the first table of the FROM clause
    // KeyFields. Left empty, a query takes its first field when that is an
    // integer data field. The key field is read-only and never required.
    QString PolaKlucza() const
    {
        return m_polaKlucza.isEmpty() && m_poleKlucza ? m_poleKlucza->NazwaPola() : m_polaKlucza;
    }
    void UstawPolaKlucza(const QString& p);

    // A row whose module derives fields from its other fields (a payment):
    // an UPDATE requires every column of the row, not only the written ones,
    // to still hold what was read. Kept across opens.
    bool SprawdzajCalyWiersz = false;
    // The write table's row version column (raised by every update of the
    // row, also by other writers): an UPDATE or DELETE compares the key and
    // the version read instead of the whole row (an UPDATE of a dataset
    // checked whole compares both). Unused when the query does not read it.
    // Kept across opens.
    QString KolumnaWersji;
    // The statement's closing ORDER BY, when its terms are columns of the
    // result and the first is in the Polish order (COLLATE ZNAKIPL), is done
    // on the rows read, as the engine does it (NULLs, numbers, texts, blobs;
    // ties in the order read): the engine then copies no whole rows into its
    // sorter. Any other ORDER BY is left to the engine. Kept across opens.
    bool PorzadekWPamieci = false;

    // --- open / close ------------------------------------------------------
    void Otworz();
    void Zamknij(); // an edit not yet posted is cancelled, as the class library does
    bool Aktywny() const { return m_stan != TstanZbioru::Zamkniety; }
    // Fetches the rows again and goes back to the current key when it is still there.
    void Odswiez();

    // --- fields -------------------------------------------------------------
    const std::vector<Pole*>& Pola() const { return m_polaWidok; }
    int LiczbaPol() const { return static_cast<int>(m_polaWidok.size()); }
    Pole* PoleNr(int i) const { return m_polaWidok.at(static_cast<size_t>(i)); }
    Pole* ZnajdzPole(const QString& nazwa) const; // nullptr when absent; names compare case-blind
    Pole* PoleONazwie(const QString& nazwa) const; // raises when absent
    // Declares a persistent field (only while closed).
    Pole* DodajPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj = TrodzajPola::Dane);
    void UsunPola(); // drops every field (only while closed)
    // Makes a declared field calculated or lookup (only while closed).
    void ZmienRodzajPola(Pole* pole, TrodzajPola rodzaj);
    Pole* PoleKlucza() const { return m_poleKlucza; }

    // --- cursor ---------------------------------------------------------------
    void Pierwszy();
    void Ostatni();
    void Nastepny();
    void Poprzedni();
    int Przesun(int ile);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool Pusty() const { return m_widok.empty() && m_stan != TstanZbioru::Wstawianie; }
    int LiczbaRekordow() const { return static_cast<int>(m_widok.size()); }
    int NrRekordu() const { return m_kursor + 1; } // 1-based position in the view, 0 when none
    void UstawNrRekordu(int nr);

    // --- editing --------------------------------------------------------------
    TstanZbioru Stan() const { return m_stan; }
    bool JestEdycja() const { return m_stan == TstanZbioru::Edycja || m_stan == TstanZbioru::Wstawianie; }
    void Edytuj();
    void Wstaw();   // a new row before the current one
    void Dopisz();  // a new row at the end
    void Zatwierdz(); // post; raises on failure, the dataset stays in its edit state
    void Anuluj();
    void Usun();
    bool Zmieniony() const; // a field was assigned since Edytuj/Wstaw

    // --- events -----------------------------------------------------------------
    std::function<void(ZbiorDanych&)> PrzedZapisem;   // BeforePost; may raise (EPrzerwanie cancels)
    std::function<void(ZbiorDanych&)> PoZapisie;      // AfterPost
    std::function<void(ZbiorDanych&)> PrzedWstawieniem; // BeforeInsert; may raise (EPrzerwanie cancels)
    std::function<void(ZbiorDanych&)> PoWstawieniu;   // AfterInsert: defaults of a new row
    std::function<void(ZbiorDanych&)> PrzedEdycja;    // BeforeEdit; may raise (EPrzerwanie cancels)
    std::function<void(ZbiorDanych&)> PrzedUsunieciem;
    std::function<void(ZbiorDanych&)> PoUsunieciu;
    std::function<void(ZbiorDanych&)> PoPrzewinieciu; // AfterScroll
    std::function<void(ZbiorDanych&)> PoOtwarciu;
    std::function<void(ZbiorDanych&)> KalkulujPola;   // OnCalcFields: assigns the calculated fields
    std::function<bool(ZbiorDanych&)> FiltrujRekord;  // OnFilterRecord: true keeps the record
    // Derives the derived fields anew from the edited row (still in edit):
    // called when a refused update has read the row again, and, when that
    // call failed, before the next post.
    std::function<void(ZbiorDanych&)> PrzeliczPochodne;

    // While one lives, field assignments are the module's derived values, not
    // the user's own inputs: after a refused update they are not kept.
    class PrzypisaniaPochodne {
    public:
        explicit PrzypisaniaPochodne(ZbiorDanych& z) : m_z(z) { ++m_z.m_pochodne; }
        ~PrzypisaniaPochodne() { --m_z.m_pochodne; }
        PrzypisaniaPochodne(const PrzypisaniaPochodne&) = delete;
        PrzypisaniaPochodne& operator=(const PrzypisaniaPochodne&) = delete;

    private:
        ZbiorDanych& m_z;
    };

    // Calculated fields are computed when first read; this forgets them all.
    void PrzeliczKalkulowane();
    // The same when only what they are computed from outside the rows
    // changed: the rows stay, the views read every row's values again.
    void OdswiezKalkulowane();

    // The stored cell of data field p in the current row (the edit buffer's
    // when assigned), read without a QVariant: its store, with the row in w and
    // the column p->Indeks(); nullptr where the value is not held there (a
    // calculated or lookup field, no current row), and Pole::Wartosc() serves.
    const MagazynWierszy* KomorkaBiezaca(const Pole* p, size_t& w) const { return SzybkiWiersz(p, w); }

    // --- locate, bookmarks ---------------------------------------------------
    // Field names separated by ";"; several values as a QVariantList. Moves to
    // the first matching record of the view and returns true, or stays and
    // returns false. Case-blind comparison uses the Polish order.
    bool Lokalizuj(const QString& pola, const QVariant& wartosci, TopcjeLokalizacji opcje = 0);
    QByteArray Zakladka() const;               // empty when there is no current record
    bool ZakladkaIstnieje(const QByteArray& z) const;
    void IdzDoZakladki(const QByteArray& z);   // raises when the record is gone
    bool IdzDoZakladkiJesliJest(const QByteArray& z); // false, not moving, when the record is gone
    static int PorownajZakladki(const QByteArray& a, const QByteArray& b);
    // The bookmarks of the records the view shows, in the order they were read
    // from the database whatever the view's own order: a walk that changes
    // every record hands the database its rows in the order it keeps them.
    std::vector<QByteArray> ZakladkiWKolejnosciOdczytu() const;

    // --- local sort and filter ------------------------------------------------
    // "NAZWISKO CIS;IMIE CIS;CECHA": CIS = case-blind Polish order, DESC = descending.
    QString PolaIndeksu() const { return m_polaIndeksu; }
    void UstawPolaIndeksu(const QString& p);
    // The filter text is an SQL expression over the field names (evaluated by the
    // engine on a private copy of the rows); FiltrujRekord is called as well.
    const TtekstSQL& Filtr() const { return m_filtr; }
    void UstawFiltr(const TtekstSQL& f);
    bool Filtrowany() const { return m_filtrowany; }
    void UstawFiltrowany(bool f);

    // --- views -------------------------------------------------------------------
    void WylaczKontrolki() { ++m_wylaczone; }
    void WlaczKontrolki();
    bool KontrolkiWylaczone() const { return m_wylaczone > 0; }
    int DodajSluchacza(std::function<void(TzdarzenieZbioru)> f);
    void UsunSluchacza(int id);
    // The value of a field in the record at position nr (0-based) of the view.
    QVariant WartoscWiersza(int nr, const Pole* pole);

    // The lookup value of a lookup field for the current record.
    QVariant WartoscLookup(const Pole* pole);
    // Increases whenever rows change; lookup caches compare it.
    quint64 Generacja() const { return m_generacja; }
    // Changes whenever the fields are numbered anew (added or dropped).
    quint64 UkladPol() const { return m_ukladPol; }

    // Called by the connection when it disconnects or is destroyed.
    void PrzyRozlaczeniu();
    void PrzyZniszczeniuBazy();
    // Applies the filter again (after what FiltrujRekord reads has changed).
    void OdswiezFiltr();

    // --- rows for in-memory tables and their file formats ---------------------------
    using Wiersz = std::vector<QVariant>;
    // Data values of the record at view position nr (field order).
    Wiersz DaneWiersza(int nr);

    // --- the grid's view of the dataset (ZrodloZbioru.cpp) ---------------------------
    int IlePolSiatki() const override;
    TopisPolaSiatki OpisPolaSiatki(int pole) const override;
    int IleWierszySiatki() const override;
    QString TekstWyswietlany(int wiersz, int pole) override;
    QString TekstEdycji(int wiersz, int pole) override;
    int BiezacyWiersz() const override;
    void UstawBiezacyWiersz(int wiersz) override;
    TstanZrodla StanZrodla() const override;
    bool ZrodloTylkoDoOdczytu() const override;
    void EdytujZrodlo() override;
    void ZatwierdzZrodlo() override;
    void AnulujZrodlo() override;
    void UstawTekstPola(int pole, const QString& tekst) override;
    int DodajSluchaczaZrodla(std::function<void(TzmianaZrodla)> sluchacz) override;
    void UsunSluchaczaZrodla(int id) override;

protected:
    // Storage hooks: a query reads and writes the database, an in-memory table does not.
    virtual void PobierzWiersze();
    virtual void ZapiszWiersz(bool nowy); // writes the edit buffer
    virtual void UsunWiersz(size_t r); // r: the stored row
    virtual void ZwolnijWiersze(); // at close; an in-memory table may keep its rows
    virtual bool KluczZPierwszegoPola() const { return true; }
    virtual void WyczyscDoOdswiezenia()
    {
        m_rekordy.clear();
        m_dane.Wyczysc();
        m_widok.clear();
        m_kolejnosc.clear();
        m_miejsca.clear();
    }

    struct Rekord {
        quint64 id = 0;
        bool usuniety = false;
        bool kalkOk = false;
    };
    std::vector<Rekord> m_rekordy; // storage, in the order of the query; row r of m_dane
    MagazynWierszy m_dane;         // the values: a column per field, in field order
    std::vector<int> m_widok;      // positions into m_rekordy, in view order
    // When the rows were ordered after reading (PorzadekWPamieci): the stored
    // rows in the query's order, and each stored row's place in it. Both empty
    // while the storage is in the query's order.
    std::vector<int> m_kolejnosc;
    std::vector<int> m_miejsca;
    size_t WierszWKolejnosci(size_t i) const { return m_kolejnosc.empty() ? i : static_cast<size_t>(m_kolejnosc[i]); }
    size_t MiejsceWiersza(size_t r) const { return m_miejsca.empty() ? r : static_cast<size_t>(m_miejsca[r]); }
    void DopiszRekord(); // a new stored row's record, last in the query's order
    std::vector<std::unique_ptr<Pole>> m_pola;
    std::vector<Pole*> m_polaWidok;
    quint64 m_nastepnyId = 1;

    void DodajRekord(const Wiersz& w);
    static MagazynWierszy::Rodzaj RodzajKolumny(const Pole* p);
    quint64 IdBiezacegoRekordu() const { return IdBiezacego(); }
    void PrzebudujWidok(quint64 idZachowaj);
    void PowiadomSluchaczy(TzdarzenieZbioru z);
    void UstawStan(TstanZbioru s);
    Pole* UtworzPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj, bool trwale);
    void PonumerujPola();
    QVariant OdczytajWartosc(const Pole* p);
    QVariant WartoscRekordu(size_t r, const Pole* p);
    void UsunPolaDynamiczne();
    void WymagajOtwarcia() const;
    void WymagajZapisu() const;

private:
    friend class Pole;

    Polaczenie* m_baza = nullptr;
    TtekstSQL m_sql;
    TstanZbioru m_stan = TstanZbioru::Zamkniety;
    int m_kursor = -1;
    bool m_eof = true;
    bool m_bof = true;
    int m_wylaczone = 0;
    bool m_zaleglePowiadomienie = false;
    quint64 m_generacja = 0;
    quint64 m_ukladPol = 0;
    std::vector<Pole*> m_wymagane;
    quint64 m_ukladWymaganych = ~quint64(0);

    // Edit buffer. While editing it holds only what was assigned or
    // calculated (m_wBuforze); the rest is read from the stored row.
    MagazynWierszy m_buforDane; // one row, the columns of m_dane
    enum : char { kNiezmienione = 0, kWlasne = 1, kPochodne = 2 };
    std::vector<char> m_zmienione; // by column: kNiezmienione, kWlasne or kPochodne
    int m_pochodne = 0;            // PrzypisaniaPochodne alive
    bool m_pochodneDoPrzeliczenia = false; // PrzeliczPochodne owed after a refused update
    std::vector<char> m_wBuforze;
    std::vector<size_t> m_obecne; // the indexes marked in m_wBuforze
    std::vector<Pole*> m_kolumnyZapisu;
    std::vector<size_t> m_kolejnoscZapisu;
    std::string m_kluczZapisu;
    size_t m_rekordEdycji = 0;
    bool m_buforKalkOk = false;
    int m_kursorPrzedWstawieniem = -1;
    // The grid's row of a new record, -1 when none is being inserted.
    int WierszWstawiany() const;
    QVariant WartoscSiatki(int wiersz, const Pole* p);
    bool m_dopisywanie = false;
    // The row read by KalkulujPola and FiltrujRekord: the edit buffer or a stored row.
    enum class Zastepstwo { Brak, Bufor, Rekord };
    Zastepstwo m_zastepstwo = Zastepstwo::Brak;
    size_t m_rekordZastepczy = 0;

    Pole* m_poleKlucza = nullptr;
    QString m_polaKlucza;
    void UstalKlucz();
    QString m_tabelaDocelowa;
    QString m_polaIndeksu;
    TtekstSQL m_filtr;
    bool m_filtrowany = false;
    int m_nastepnySluchacz = 1;
    std::vector<std::pair<int, std::function<void(TzdarzenieZbioru)>>> m_sluchacze;

    Wyrazenie m_select;
    QString m_selectSql;
    // The ORDER BY done on the rows read (PorzadekWPamieci) for m_select: each
    // term's result column, collation and direction; empty: the engine sorts.
    struct KluczPorzadku {
        int kolumna;
        bool znakiPL;
        bool malejaco;
    };
    std::vector<KluczPorzadku> m_kluczePorzadku;
    void PrzygotujSelect();
    std::unordered_map<std::string, Wyrazenie> m_zapisy; // UPDATE/INSERT/DELETE by column set

    struct BuforLookup {
        quint64 generacja = ~0ull;
        QHash<QString, QVariant> mapa;
    };
    std::unordered_map<const Pole*, BuforLookup> m_lookupy;

    // helpers
    QVariant WartoscBufora(size_t i) const;
    void OproznijBufor();
    void PrzygotujBufor();
    void ZaznaczWBuforze(size_t i);
    // Typed reads of a data field from the stored row; false sends the caller the QVariant way.
    const MagazynWierszy* SzybkiWiersz(const Pole* p, size_t& r) const;
    bool SzybkaLiczba(const Pole* p, double& d) const;
    bool SzybkaCalkowita(const Pole* p, qint64& c) const;
    bool SzybkiTekst(const Pole* p, QString& t) const;
    // The data fields of the write table, with their quoted columns listed for a SELECT.
    std::vector<Pole*> PolaTabeliZapisu(QString& lista) const;
    // The value of data or calculated field i of the current row (buffer, stored row or stand-in).
    QVariant WartoscAktywna(size_t i) const;
    bool JestAktywnyWiersz() const;
    void ZapewnijKalkulowaneRekordu(size_t r);
    void ZapomnijKalkulowane();
    void Kalkuluj(Zastepstwo gdzie, size_t r);
    int PozycjaId(quint64 id) const;
    // The view position of each record (-1: not in the view), made anew when
    // a lookup finds it out of date.
    mutable std::vector<int> m_pozycjeRekordow;
    quint64 IdBiezacego() const;
    void RozpocznijWstawianie(bool dopisz);
    Wyrazenie* ZnajdzZapis(const std::string& klucz);
    // After a refused write: stored row r read again by its key; false when it is gone.
    bool OdczytajPonownie(const QVariant& klucz, size_t r);
    // The data fields of the write table but the key: what a whole-row check compares.
    const std::vector<Pole*>& PolaWiersza();
    std::vector<Pole*> m_polaWiersza;
    // The field of KolumnaWersji in the write table, or nullptr (set with the key).
    Pole* m_poleWersji = nullptr;
    // " AND (col IS ?n ...)" for each field, numbered from nr: the column still
    // holds what was read (bound by WiazOdczytane from stored row r).
    static QString WarunekOdczytanych(const std::vector<Pole*>& pola, int nr);
    void WiazOdczytane(Wyrazenie& w, int nr, const std::vector<Pole*>& pola, size_t r) const;
    // After an insert: the new row's columns from other tables of the query, into the buffer.
    void OdczytajDolaczone();
    Wyrazenie& DodajZapis(const std::string& klucz, const QString& sql);
    void PrzedRuchem();
    void PoRuchu();
    // gotowa: v is already of the field's kind and checked (the typed setters).
    void UstawWartoscPola(Pole* p, const QVariant& v, bool gotowa = false);
    // Typed assignments of the edit; the range checks are the caller's (Pole).
    void UstawLiczbePola(Pole* p, double v);
    void UstawCalkowitaPola(Pole* p, qint64 v);
    bool PrzypisanieWprost(const Pole* p, MagazynWierszy::Rodzaj rodzaj) const;
    void PoPrzypisaniu(Pole* p, size_t i);
    QString TabelaZFrom() const;
    void OgraniczZapisDoPierwszejKopii(int kolumn);
    void SprawdzWymagane();
    Wyrazenie& WyrazenieZapisu(const std::string& klucz, const QString& sql);
    std::vector<int> FiltrujTekstem(const std::vector<int>& pozycje);
    // The record filter handler on row r (read through the stand-in row).
    bool PrzechodziFiltrRekordu(int r);
    bool PasujeWartosc(const QVariant& w, const QVariant& szukana, const Pole* p, TopcjeLokalizacji opcje) const;
    void ZapelnijWidok();
    void Sortuj();
    struct KluczIndeksu {
        Pole* pole;
        bool bezWielkosci;
        bool malejaco;
    };
    std::vector<KluczIndeksu> KluczeIndeksu() const;
    // KluczeIndeksu() for the check of every post, made once: the fields
    // change only while closed, so closing and a new order forget it.
    std::optional<std::vector<KluczIndeksu>> m_kluczeWidoku;
    bool DotyczyWidoku(const std::vector<char>& zmienione);
    std::unique_ptr<SilnikFiltru> m_silnikFiltru;
    SilnikFiltru& SilnikFiltruZbioru();
    void PrzestawWiersz(quint64 id);
    template <typename T>
    void ZmienWidok(T& ustawienie, const T& nowe, bool przebuduj);
    QVariant WartoscLookupDla(const Pole* pole, const QVariant& klucz);
    const Pole* PoleKluczaLookup(const Pole* pole) const;
};
