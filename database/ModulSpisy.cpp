/*
 * Serves the bank, tax-office and NFZ-branch lists of the technical database. It opens the bank
 * and tax-office lists for a definitions window, with checks on every typed row, and looks a
 * single row up by symbol for other code. The constructor builds a query for each of those two
 * tables and an in-memory table for the NFZ branches. The open functions fill these, and the
 * lookups open a list when it is closed, locate a trimmed symbol and copy the current row into a
 * record. TspisyKadr wraps one such module behind IspisyKadr, and InstalujSpisyKadr sets the hook
 * that builds it.
 */
#include "database/ModulSpisy.h"
#include "database/Zasiew.h"
#include "database/Firma.h"
#include "database/ModKadryPrv.h"

#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/UslugiZbiorow.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"


// What tells the bank list from the tax-office list.
struct TopisListySpisow {
    // Table name, used both in the list's SELECT and in the duplicate-symbol count.
    const char* tabela;
    // Format check of a typed symbol: returns whether it passes and otherwise fills the second
    // argument with the message shown.
    bool (*symbolOk)(const QString&, QString&);
    QString tytulUsuwania;
    QString pytanieUsuwania;
};

namespace {

// Index choices by position: 0 the id, then symbol, name and city; a window's choice N is mapped
// through Indeks.
const QStringList IndeksyBankow{QStringLiteral("IDBANKI"), QStringLiteral("SYMBOL CIS"), QStringLiteral("NAZWA CIS"),
                                QStringLiteral("MIASTO CIS")};
const QStringList IndeksyUrzedow{QStringLiteral("IDURZEDY"), QStringLiteral("SYMBOL CIS"),
                                 QStringLiteral("NAZWA CIS"), QStringLiteral("WOJEW CIS"),
                                 QStringLiteral("MIASTO CIS")};

// Clamps N into the list, so an out-of-range choice still opens: with the four bank indexes N=7
// gives "MIASTO CIS" and N=-1 gives "IDBANKI".
QString Indeks(const QStringList& indeksy, int N) { return indeksy.at(qBound(0, N, int(indeksy.size()) - 1)); }

void OtworzListe(ZbiorDanych* ds, const char* tabela, const QString& indeks, bool tylkoDoOdczytu)
{
    OtworzDataSet(ds, QStringLiteral(" SELECT * FROM ") + QString::fromLatin1(tabela), indeks, tylkoDoOdczytu);
}

void Zamknij(ZbiorDanych* ds)
{
    // Exceptions are dropped so that ZamknijCalosc still closes the remaining lists and the
    // destructor never throws.
    try {
        ds->Zamknij();
    } catch (...) {
        // closing only cancels an edit and frees rows
    }
}

// The typed symbol is checked against every row of the table, not only the
// ones this list shows.
bool SymbolIstnieje(Polaczenie* baza, const char* tabela, const QString& smb)
{
    // Both sides go through the same UPPERPL and TRIM, so the stored symbol and the typed one are
    // compared in the same form.
    const TtekstSQL sql = QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)
                          + QStringLiteral(" WHERE UPPERPL(TRIM(SYMBOL)) = UPPERPL(") + TtekstSQL::Wartosc(smb.trimmed())
                          + QStringLiteral(")");
    return baza->Wartosc(sql).toInt() > 0;
}

const TopisListySpisow& OpisBankow()
{
    // Static because ZainstalujKontrole's hooks capture this description by reference; it must
    // outlive every dataset they are set on.
    static const TopisListySpisow o{
        TBL_BANKI, &TrekordBank::Symbol10zn, QStringLiteral("Usuwanie banku"),
        QStringLiteral("!UWAGA ! - Jeśli nr banku figuruje w danych |kadrowych, to usunięcie spowoduje błędy.   ||"
                       "!UWAGA ! - Po usunięciu banku należy usunąć |z plansz kadrowych  ( we wszystkich firmach )|"
                       "pozostawiony symbol nieistniejącego banku. ||         Czy na pewno usunąć bank ?")};
    return o;
}

const TopisListySpisow& OpisUrzedow()
{
    static const TopisListySpisow o{
        TBL_URZEDY, &TrekordSkarb::Symbol4cyfry, QStringLiteral("Usuwanie urzędu"),
        QStringLiteral("!UWAGA ! - Jeśli nr urzędu figuruje w danych |kadrowych, to usunięcie spowoduje błędy.    ||"
                       "!UWAGA ! - Po usunięciu urzędu należy usunąć |z plansz kadrowych  ( we wszystkich firmach )|"
                       "pozostawiony symbol nieistniejącego U.Skarb.||          Czy na pewno usunąć U.S. ?")};
    return o;
}

} // namespace

TmodSpisy::TmodSpisy(QObject* Aowner, Polaczenie& techniczna, const Tuzytkownik& uzytkownik)
    : QObject(Aowner), m_uzytkownik(uzytkownik), m_baza(techniczna)
{
    // The bank fields are taken by position from the table's declaration, so the order of the b.at
    // indexes must follow it.
    Banki = KreujZapytanie(this, QStringLiteral("QBanki"), &m_baza, TtekstSQL(), &Banki_SpecUdac);
    TgeneratorPol g;
    g.PrzypiszDS(Banki);
    auto b = DeklarujPola(g, DeklaracjaTabeli(QString::fromLatin1(TBL_BANKI)));
    g.PrzypiszWymagane(1);
    BankiIDBANKI = b.at(0);
    BankiSYMBOL = b.at(1);
    BankiNAZWA = b.at(2);
    BankiZBIOROWE = b.at(3);
    BankiKOD = b.at(4);
    BankiMIASTO = b.at(5);
    BankiULICA = b.at(6);
    BankiDOM = b.at(7);

    Skarb = KreujZapytanie(this, QStringLiteral("QSkarb"), &m_baza, TtekstSQL(), &Skarb_SpecUdac);
    g.PrzypiszDS(Skarb);
    auto s = DeklarujPola(g, DeklaracjaTabeli(QString::fromLatin1(TBL_URZEDY)));
    g.PrzypiszWymagane(1);
    SkarbIDURZEDY = s.at(0);
    SkarbSYMBOL = s.at(1);
    SkarbNAZWA = s.at(2);
    SkarbWOJEW = s.at(3);
    SkarbKOD = s.at(4);
    SkarbMIASTO = s.at(5);
    SkarbULICA = s.at(6);
    SkarbDOM = s.at(7);
    SkarbTELEFON = s.at(8);
    SkarbEMAIL = s.at(9);
    SkarbWWW = s.at(10);

    // NFZ branches are not read from a table here: OtworzRelacjeOdNFZ fills this in-memory table
    // from OddzialyNFZ().
    OddzNFZ = new TabelaPamieci(this);
    OddzNFZ->UstawNazwe(QStringLiteral("OddzNFZ"));
    g.PrzypiszDS(OddzNFZ);
    OddzNFZIDONFZ = g.Integ(0, QStringLiteral("IDONFZ"), QString(), false);
    OddzNFZSYMBOL = g.Spole(0, QStringLiteral("SYMBOL"), QString(), 3, false, QString(), false);
    OddzNFZNAZWA = g.Spole(0, QStringLiteral("NAZWA"), QString(), 50, false, QString(), false);
}

TmodSpisy::~TmodSpisy()
{
    ZamknijCalosc();
    // The lists go before anything they are attached to.
    const auto zbiory = findChildren<ZbiorDanych*>(QString(), Qt::FindDirectChildrenOnly);
    // Done by hand because the QObject base would delete its children only after this class's own
    // members, such as the Banki_SpecUdac handed to the query, are destroyed.
    qDeleteAll(zbiory);
}

void TmodSpisy::ZamknijCalosc()
{
    Zamknij(Banki);
    Zamknij(Skarb);
    Zamknij(OddzNFZ);
}

void TmodSpisy::ZainstalujKontrole(ZbiorDanych* ds, Pole* symbol, const TopisListySpisow& opis)
{
    // A symbol is typed only for a new row: HR data refer to it. Outside an
    // insert the grid shows it as a column that takes no typing.
    symbol->TylkoDoOdczytu = true;
    // The hooks are assigned, not added, so opening a window again replaces the previous window's
    // hooks.
    ds->PrzedWstawieniem = [this, symbol](ZbiorDanych&) {
        Finsert = true;
        symbol->TylkoDoOdczytu = false;
    };
    ds->PrzedEdycja = [this, symbol](ZbiorDanych&) {
        Finsert = false;
        symbol->TylkoDoOdczytu = true;
    };
    // Any dataset other than Banki uses the tax-office slot; the old listener is removed first so
    // repeated openings do not stack listeners.
    int& sluchacz = ds == Banki ? m_sluchaczBanki : m_sluchaczSkarb;
    if (sluchacz)
        ds->UsunSluchacza(sluchacz);
    // Whenever the state leaves insert (a post or a cancel), the symbol is locked again.
    sluchacz = ds->DodajSluchacza([ds, symbol](TzdarzenieZbioru z) {
        if (z == TzdarzenieZbioru::ZmianaStanu && ds->Stan() != TstanZbioru::Wstawianie)
            symbol->TylkoDoOdczytu = true;
    });
    ds->PrzedZapisem = [this, symbol, &opis](ZbiorDanych& z) {
        // The write right is required on edits too; only a new row has its symbol checked further.
        Wymagaj(m_uzytkownik.PrawoZapisuParam(true));
        if (z.Stan() != TstanZbioru::Wstawianie)
            return;
        QString blad;
        const QString smb = symbol->Tekst();
        bool dobry = opis.symbolOk(smb, blad);
        // The database count runs only after the format check passes, so a badly formed symbol
        // shows the format message, not the duplicate one.
        if (dobry && SymbolIstnieje(z.Baza(), opis.tabela, smb)) {
            dobry = false;
            blad = QStringLiteral("XWpisano \"Symbol\", który już istnieje w tablicy");
        }
        if (dobry)
            return;
        // On a refused symbol the window's column callback gets the symbol field before the
        // message is shown, and the write ends with Przerwij().
        if (Fgrid)
            Fgrid(symbol);
        KomunikatOkna(m_okno, blad);
        Przerwij();
    };
    ds->PrzedUsunieciem = [this, &opis](ZbiorDanych&) {
        Wymagaj(m_uzytkownik.PrawoZapisuParam(true));
        // A row is deleted only when the user answers yes to the list's warning, after the write
        // right has been required.
        if (!PytanieTakNieOknaNagl(m_okno, opis.tytulUsuwania, opis.pytanieUsuwania, 2))
            Przerwij();
    };
}

// ---------------------------------------------------------------- banks

void TmodSpisy::OtworzRelacjeBanki() { OtworzListe(Banki, TBL_BANKI, Indeks(IndeksyBankow, 1), true); }

void TmodSpisy::OtworzBankiZformy(TuchwytOkna okno, TwyborKolumny grid, bool ZapisTak)
{
    m_okno = okno;
    Fgrid = std::move(grid);
    Finsert = false;
    ZainstalujKontrole(Banki, BankiSYMBOL, OpisBankow());
    // A window gets the bank list ordered by name and writable only when ZapisTak; the read-only
    // lookup list is ordered by symbol.
    OtworzListe(Banki, TBL_BANKI, Indeks(IndeksyBankow, 2), !ZapisTak);
}

void TmodSpisy::BankiUstawIdx(int N) { Banki->UstawPolaIndeksu(Indeks(IndeksyBankow, N)); }

void TmodSpisy::OdswiezBanki()
{
    if (Banki->Aktywny())
        OdswiezDS(Banki);
}

TrekordBank TmodSpisy::LadujRekordBanku()
{
    TrekordBank r;
    // A closed or empty list yields a default record, which callers treat as not found.
    if (!Banki->Aktywny() || Banki->Pusty())
        return r;
    r.IDbank = static_cast<int>(BankiIDBANKI->Calkowita());
    r.Symbol = BankiSYMBOL->Tekst();
    r.Nazwa = BankiNAZWA->Tekst();
    r.Kod = BankiKOD->Tekst();
    r.Miasto = BankiMIASTO->Tekst();
    r.Ulica = BankiULICA->Tekst();
    r.Dom = BankiDOM->Tekst();
    r.Zbiorowe = BankiZBIOROWE->Tekst();
    return r;
}

bool TmodSpisy::Znajdz(ZbiorDanych* ds, Pole* symbol, const QString& smb)
{
    const QString s = smb.trimmed();
    // A blank symbol never matches; otherwise the located row becomes the dataset's current row.
    return !s.isEmpty() && LokalizujPole(ds, symbol, s, false, true);
}

TrekordBank TmodSpisy::WydajRelacjeBanki(const QString& symbol)
{
    if (symbol.trimmed().isEmpty())
        return {};
    if (!Banki->Aktywny())
        OtworzRelacjeBanki();
    // When the list is already open from a window, the lookup moves that window's current row.
    return Znajdz(Banki, BankiSYMBOL, symbol) ? LadujRekordBanku() : TrekordBank();
}

// ---------------------------------------------------------------- tax offices

void TmodSpisy::OtworzRelacjeSkarb() { OtworzListe(Skarb, TBL_URZEDY, Indeks(IndeksyUrzedow, 1), true); }

void TmodSpisy::OtworzSkarbZformy(TuchwytOkna okno, TwyborKolumny grid, bool ZapisTak)
{
    m_okno = okno;
    Fgrid = std::move(grid);
    Finsert = false;
    ZainstalujKontrole(Skarb, SkarbSYMBOL, OpisUrzedow());
    OtworzListe(Skarb, TBL_URZEDY, Indeks(IndeksyUrzedow, 1), !ZapisTak);
}

void TmodSpisy::SkarbUstawIdx(int N) { Skarb->UstawPolaIndeksu(Indeks(IndeksyUrzedow, N)); }

void TmodSpisy::OdswiezSkarb()
{
    if (Skarb->Aktywny())
        OdswiezDS(Skarb);
}

TrekordSkarb TmodSpisy::LadujRekordSkarb()
{
    TrekordSkarb r;
    if (!Skarb->Aktywny() || Skarb->Pusty())
        return r;
    r.IDUrzad = static_cast<int>(SkarbIDURZEDY->Calkowita());
    r.Symbol = SkarbSYMBOL->Tekst();
    r.Nazwa = SkarbNAZWA->Tekst();
    r.Wojew = SkarbWOJEW->Tekst();
    r.Kod = SkarbKOD->Tekst();
    r.Miasto = SkarbMIASTO->Tekst();
    r.Ulica = SkarbULICA->Tekst();
    r.Dom = SkarbDOM->Tekst();
    r.Telefon = SkarbTELEFON->Tekst();
    r.Email = SkarbEMAIL->Tekst();
    r.WWW = SkarbWWW->Tekst();
    return r;
}

TrekordSkarb TmodSpisy::WydajRelacjeSkarb(const QString& symbol)
{
    if (symbol.trimmed().isEmpty())
        return {};
    if (!Skarb->Aktywny())
        OtworzRelacjeSkarb();
    return Znajdz(Skarb, SkarbSYMBOL, symbol) ? LadujRekordSkarb() : TrekordSkarb();
}

// Reads the current tax-office row, or a default record when there is none, and keeps only the
// first web address.
QString TmodSpisy::SkarbWydajWWW() { return PierwszyAdresWWW(LadujRekordSkarb().WWW); }

QString TmodSpisy::SkarbWydajOpis()
{
    QString w;
    if (!Skarb->Aktywny() || Skarb->Pusty())
        return w;
    // Ten fields, each followed by CRLF, so an empty field still gives its own empty line and the
    // lines stay in a fixed order.
    for (Pole* p : {SkarbSYMBOL, SkarbNAZWA, SkarbWOJEW, SkarbKOD, SkarbMIASTO, SkarbULICA, SkarbDOM, SkarbTELEFON,
                    SkarbEMAIL, SkarbWWW})
        w += p->Tekst() + QStringLiteral("\r\n");
    return w;
}

int TmodSpisy::SkarbDodajBrakujace(const std::vector<TrekordSkarb>& wykaz)
{
    Wymagaj(m_uzytkownik.PrawoZapisuParam(true));
    Polaczenie& baza = m_baza;
    // All additions share one transaction: any exception rolls back every row added so far and is
    // rethrown.
    baza.RozpocznijTransakcje();
    int dodane = 0;
    try {
        dodane = DodajBrakujaceUrzedy(baza, wykaz);
        baza.ZatwierdzTransakcje();
    } catch (...) {
        baza.WycofajTransakcje();
        throw;
    }
    // The list is refreshed only after a commit, so a window shows the added offices.
    OdswiezSkarb();
    return dodane;
}

// ---------------------------------------------------------------- NFZ branches

void TmodSpisy::OtworzRelacjeOdNFZ()
{
    // Rebuilt from scratch on every call, so rows from an earlier fill never remain.
    OddzNFZ->Zamknij();
    OddzNFZ->Wyczysc();
    for (const TrekordOdNFZ& o : OddzialyNFZ())
        OddzNFZ->DodajWierszDanych({o.IDonfz, o.symbol, o.Nazwa});
    IndeksujTabeleVT(OddzNFZ, QStringLiteral("SYMBOL"), true);
}

TrekordOdNFZ TmodSpisy::WydajRelacjeOdNFZ(const QString& symbol)
{
    TrekordOdNFZ r;
    if (symbol.trimmed().isEmpty())
        return r;
    if (!OddzNFZ->Aktywny())
        OtworzRelacjeOdNFZ();
    if (!Znajdz(OddzNFZ, OddzNFZSYMBOL, symbol))
        return r;
    r.IDonfz = static_cast<int>(OddzNFZIDONFZ->Calkowita());
    r.symbol = OddzNFZSYMBOL->Tekst();
    r.Nazwa = OddzNFZNAZWA->Tekst();
    return r;
}

// ------------------------------------------------------------ for the HR module
namespace {

class TspisyKadr final : public IspisyKadr {
public:
    TspisyKadr(Polaczenie& techniczna, const Tuzytkownik& uzytkownik)
        : m_spisy(std::make_unique<TmodSpisy>(nullptr, techniczna, uzytkownik))
    {
    }
    void Otworz() override
    {
        m_spisy->OtworzRelacjeBanki();
        m_spisy->OtworzRelacjeSkarb();
        m_spisy->OtworzRelacjeOdNFZ();
    }
    void Zamknij() override { m_spisy->ZamknijCalosc(); }
    void OdswiezBankiUrzedy() override
    {
        m_spisy->OdswiezBanki();
        m_spisy->OdswiezSkarb();
    }
    // The NFZ table is not checked: it is filled in memory and opened on its first lookup.
    bool Otwarte() const override { return m_spisy->Banki->Aktywny() && m_spisy->Skarb->Aktywny(); }
    ZbiorDanych* Banki() override { return m_spisy->Banki; }
    ZbiorDanych* Urzedy() override { return m_spisy->Skarb; }
    ZbiorDanych* OddzialyNFZ() override { return m_spisy->OddzNFZ; }
    bool Bank(const QString& symbol, TrekordBank& R) override
    {
        R = m_spisy->WydajRelacjeBanki(symbol);
        // Found means a nonzero id, so a row whose id is 0 is reported as missing.
        return R.IDbank != 0;
    }
    bool Urzad(const QString& symbol, TrekordSkarb& R) override
    {
        R = m_spisy->WydajRelacjeSkarb(symbol);
        return R.IDUrzad != 0;
    }
    bool OddzialNFZ(const QString& symbol, TrekordOdNFZ& R) override
    {
        R = m_spisy->WydajRelacjeOdNFZ(symbol);
        return R.IDonfz != 0;
    }

private:
    std::unique_ptr<TmodSpisy> m_spisy;
};

} // namespace

void InstalujSpisyKadr()
{
    // Each call of the hook builds a separate module with its own lists on the given connection.
    HakSpisowKadr = [](QObject*, Polaczenie& techniczna, const Tuzytkownik& uzytkownik) -> std::unique_ptr<IspisyKadr> {
        return std::make_unique<TspisyKadr>(techniczna, uzytkownik);
    };
}
