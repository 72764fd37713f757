#pragma once
// The data module of the pay-component types (TBL_TYPYSKLADN of the technical
// database, shared by all firms): loads them into the installation's
// pay-component catalogue it was made with, applies the
// additions, changes and deletions of the definitions window row by row, and
// exports and imports them as "Skladnik.XML" (the XML rowset format).
//
// A type is found by its symbol without regard to letter case (Polish letters
// too), both when adding and when importing, so one symbol never becomes two
// types. An import changes the calculation of every firm: the whole file is
// checked before the table is touched and merged in one transaction.
#include "database/Zapytania.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Skladniki.h"
#include "domain/Uzytkownik.h"

#include <QObject>

class TabelaPamieci;
#include <array>

class TModulSkladn : public QObject {
public:
    // baza: the technical database's connection the types are read from and
    // written to (the installation's, Ttechnika::Baza(); kept by address);
    // katalog: the catalogue the types are loaded into (kept by address);
    // uzytkownik: the logged-in user (kept by address) a write is checked against.
    TModulSkladn(QObject* Aowner, Polaczenie& baza, TkatalogSkladnikow& katalog, const Tuzytkownik& uzytkownik);
    ~TModulSkladn() override;

    ZbiorDanych* Stypy = nullptr;
    Pole* StypyIDTYPYSKLADN = nullptr;
    Pole* StypySYMBOL = nullptr;
    Pole* StypyZNAK = nullptr;
    Pole* StypyNAZWA = nullptr;
    Pole* StypyKODZUS = nullptr;
    Pole* StypyMETODA = nullptr;
    Pole* StypyWPARAM = nullptr;
    std::array<Pole*, 20> StypyLOGI{}; // LOGI1 .. LOGI20
    std::array<Pole*, 4> StypyCZYT{};  // CZYT1 .. CZYT4
    std::array<Pole*, 4> StypyDIAL{};  // DIAL1 .. DIAL4
    Pole* StypyPROCES = nullptr;
    QString Ftabela;
    TSpecUdac SpecUdac;

    // Opens the table ordered by symbol, writable, at its first row; on the
    // module's technical connection unless another connection is given.
    void OtworzTypySkladnPlac(Polaczenie* polaczenie = nullptr);
    void ZamknijTypySkladnPlac(); // errors swallowed
    // The current row as a type description.
    TopisSkladnika WydajCalosc();
    // Loads every type into the catalogue (and marks it complete); the symbols
    // that occur more than once. A failure is shown and leaves the catalogue's
    // types as they were.
    QString CzytajTypySkladnPlac();
    // False when a type of that symbol exists or the write failed (shown);
    // otherwise opis is read back from the new row.
    bool DodanoTypSkladnPlac(TopisSkladnika& opis);
    // The row of stary's id gets nowy's fields, never its symbol.
    bool ZmienionoTypSkladnPlac(const TopisSkladnika& stary, const TopisSkladnika& nowy);
    bool UsunietoTypSkladnPlac(const TopisSkladnika& opis);
    void ZapiszSkladnikiDoXML(const QString& plikXML);
    // Merges a file by symbol: new symbols are added, existing ones are
    // overwritten only with poEdyc (their stored symbol stays). The symbols
    // added and overwritten, each followed by four blanks. A file with a bad
    // row, larger than NajwiekszyPlikSkladnikow or that would make the table
    // pass NajwiecejTypowSkladnikow is refused whole.
    void WczytajSkladnikiXML(const QString& plikXML, bool poEdyc, QString& smbNowe, QString& smbEdyc);
    // The merge of a checked file (CzytajPlikSkladnikow) into the table on
    // that connection, in one transaction (or the caller's); no rights asked:
    // the callers ask them, or build a database no user works in yet.
    void ScalSkladniki(TabelaPamieci& plik, bool poEdyc, Polaczenie& polaczenie, QString& smbNowe,
                       QString& smbEdyc);
    // One line: sign, name, ZUS code, the twenty options, method, parameter
    // (Polish number form), read letters, dialog titles, formula; each item
    // followed by two blanks.
    static QString StringTypuSkladnika(const TopisSkladnika& opis);

    // The program's instance (the installation's, Tinstalacja::ModulSkladn())
    // may outlive the main window whose firm holds its user: the window lets
    // the user go when it closes, and from then on every write is refused.
    void OdlaczUzytkownika() { m_uzytkownik = nullptr; }
    const Tuzytkownik* UzytkownikModulu() const { return m_uzytkownik; }
    // The catalogue the types are loaded into. The program's instance follows
    // the main window's installation: the window hands its catalogue at start
    // and takes it back on closing; without one a load is refused.
    TkatalogSkladnikow* KatalogModulu() const { return m_katalog; }
    void UstawKatalog(TkatalogSkladnikow* katalog) { m_katalog = katalog; }

private:
    const Tuzytkownik* m_uzytkownik;
    TkatalogSkladnikow* m_katalog;
    Polaczenie* m_baza;
    void PiszOpis(const TopisSkladnika& opis, bool nowy);
    bool WolnoZapisac() const;
    // Runs zapis on the stored type of the given id; true when it was found and written.
    template <typename F>
    bool NaTypieSkladnika(int id, F&& zapis);
};

// A "Skladnik.XML" larger than this is refused before it is read (a file of
// every type the table may hold is far smaller).
inline constexpr qint64 NajwiekszyPlikSkladnikow = qint64(16) * 1024 * 1024;
// The most types the table holds: an import that would pass it is refused
// whole. Every payment looks its type up among them.
inline constexpr int NajwiecejTypowSkladnikow = 5000;

// Reads the bytes of a "Skladnik.XML" (named nazwa in messages) into plik and
// checks every row; a bad row refuses the whole file, naming the row.
void CzytajPlikSkladnikow(TabelaPamieci& plik, const QByteArray& dane, const QString& nazwa);

// The description held by a row of any dataset with the columns of the types table.
TopisSkladnika OpisSkladnikaZWiersza(const ZbiorDanych& zbior);
