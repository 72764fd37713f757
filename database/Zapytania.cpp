/*
 * Opens datasets from an SQL text and an option string, runs plain SQL commands, guards
 * transaction calls by the connection's state, copies a dataset into an in-memory table, and turns
 * any failure into the program's own error naming the dataset and the operation. Options are
 * ";Code" markers in one string, each value running from after its code to the next ';'.
 * OtworzDataSet is the shared open path: post a pending edit, close, reset the filter and index,
 * apply the SQL and the key and update-table options, then open on the first row unless ";NoAc" is
 * given.
 */
#include "database/Zapytania.h"

#include "database/OpisPolaczenia.h"
#include "database/TekstySQL.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Polecenie.h"
#include "framework/core/Bledy.h"

void TSpecUdac::Pelny_Post(ZbiorDanych* Q) { Q->Zatwierdz(); }

bool ZawieraOpcje(const QString& kod, const QString& opcje) { return opcje.contains(kod); }

// The first occurrence of kod wins. Example: opcje ";KeyFIDX;UpTaTBL" with ";KeyF" gives i=0,
// od=5, the next ';' at 8, so "IDX". With ";UpTa" it gives i=8, od=13, no further ';', so "TBL". A
// missing code gives an empty string.
QString WartoscOpcji(const QString& kod, const QString& opcje)
{
    const int i = opcje.indexOf(kod);
    if (i < 0)
        return QString();
    const int od = i + static_cast<int>(kod.size());
    const int k = opcje.indexOf(QLatin1Char(';'), od);
    return k < 0 ? opcje.mid(od) : opcje.mid(od, k - od);
}

// The dataset gets its owner, name, connection and SQL but is left closed.
ZbiorDanych* KreujZapytanie(QObject* wlasciciel, const QString& nazwa, Polaczenie* polaczenie, const TtekstSQL& sql,
                            TSpecUdac* /*spec*/)
{
    auto* q = new ZbiorDanych(wlasciciel);
    q->UstawNazwe(nazwa);
    q->UstawBaze(polaczenie);
    q->UstawSQL(sql);
    return q;
}

void OtworzDataSet(ZbiorDanych* ds, const TtekstSQL& sql, const QString& polaIndeksu, bool tylkoDoOdczytu,
                   const QString& opcje)
{
    // A DBF connection is refused before anything is changed, so the dataset stays as it was.
    if (ds->Baza() && TypBazyPolaczenia(ds->Baza()->NazwaProvidera, ds->Baza()->BazaDanych) == BazyDBFsql)
        throw EMojeBledy(QStringLiteral("Bazy DBF nie są obsługiwane przez \"BIB_SQLspc\""));
    // A pending edit is posted first, as a move of the cursor does; a failed
    // post raises and leaves the edit in place.
    if (ds->Zmieniony())
        ds->Zatwierdz();
    ds->Zamknij();
    ds->TylkoDoOdczytu = tylkoDoOdczytu;
    CzyscFiltrDS(ds);
    ds->UstawPolaIndeksu(polaIndeksu);
    // An empty SQL keeps the dataset's present text, so a reopen can change only the options.
    if (!sql.JestPusty())
        ds->UstawSQL(sql);
    // Without ";KeyF" the key fields are reset to an empty list, and without ";UpTa" the update
    // table becomes empty.
    ds->UstawPolaKlucza(ZawieraOpcje(QStringLiteral(";KeyF"), opcje) ? WartoscOpcji(QStringLiteral(";KeyF"), opcje)
                                                                     : QString());
    ds->TabelaZapisu = WartoscOpcji(QStringLiteral(";UpTa"), opcje);
    // ";NoAc" leaves the dataset configured but closed.
    if (ZawieraOpcje(QStringLiteral(";NoAc"), opcje))
        return;
    ds->Otworz();
    // Without ";KeyF" the opener took the first integer data field as the key
    // (made read-only and not required there).
    ds->Pierwszy();
}

void OtworzZapytanie(ZbiorDanych* q, const TtekstSQL& sql, const QString& polaIndeksu, bool tylkoDoOdczytu,
                     const QString& opcje)
{
    OtworzDataSet(q, sql, polaIndeksu, tylkoDoOdczytu, opcje);
}

void OtworzZbior(ZbiorDanych* ds, const TtekstSQL& sql, const std::vector<Pole*>& polaIndeksu, bool tylkoDoOdczytu,
                 const QString& opcje)
{
    OtworzDataSet(ds, sql, ss_ListaNazwPol(polaIndeksu), tylkoDoOdczytu, opcje);
}

void WykonajSQL(QObject*, const TtekstSQL& sql, Polaczenie* polaczenie)
{
    // An empty SQL runs nothing; otherwise the trimmed text is executed once.
    if (sql.JestPusty())
        return;
    Polecenie p(polaczenie, sql.Przyciety());
    p.Wykonaj();
}

void RozpocznijTransakcje(Polaczenie* polaczenie)
{
    // Each transaction helper checks the connection's state first, so a second begin, or a commit
    // or rollback with no transaction open, does nothing.
    if (!polaczenie->WTransakcji())
        polaczenie->RozpocznijTransakcje();
}

void ZatwierdzTransakcje(Polaczenie* polaczenie)
{
    if (polaczenie->WTransakcji())
        polaczenie->ZatwierdzTransakcje();
}

void WycofajTransakcje(Polaczenie* polaczenie)
{
    if (polaczenie->WTransakcji())
        polaczenie->WycofajTransakcje();
}

namespace {
// Used by the ...Q variants, so a null dataset or one with no connection raises instead of being
// dereferenced.
Polaczenie* BazaZapytania(ZbiorDanych* q)
{
    if (!q || !q->Baza())
        throw EMojeBledy(QStringLiteral("Zbiór danych nie ma połączenia z bazą danych"));
    return q->Baza();
}
} // namespace

void RozpocznijTransakcjeQ(ZbiorDanych* q) { RozpocznijTransakcje(BazaZapytania(q)); }
void ZatwierdzTransakcjeQ(ZbiorDanych* q) { ZatwierdzTransakcje(BazaZapytania(q)); }
void WycofajTransakcjeQ(ZbiorDanych* q) { WycofajTransakcje(BazaZapytania(q)); }

// The table is emptied first; with a null q it stays closed and empty.
void KopiujDoTabeliVT(TabelaPamieci* tabela, ZbiorDanych* q, bool czyscFiltr)
{
    tabela->Zamknij();
    tabela->Wyczysc();
    if (czyscFiltr)
        tabela->UstawFiltrowany(false);
    if (!q)
        return;
    tabela->TrwaleDane = true;
    // A dataset closed on entry is opened for the copy and closed again, leaving it as the caller
    // had it.
    const bool bylZamkniety = !q->Aktywny();
    q->WylaczKontrolki();
    tabela->WylaczKontrolki();
    try {
        tabela->TylkoDoOdczytu = false;
        if (bylZamkniety)
            q->Otworz();
        // Every row is fetched before the copy, so the table gets the whole result and not just
        // the rows fetched so far.
        PobierzWszystkieDS(q, false);
        tabela->KopiujZ(*q);
        tabela->Otworz();
        if (bylZamkniety)
            q->Zamknij();
    } catch (...) {
        // Controls are re-enabled here because ZglosBladOperacji throws in every branch, so the
        // lines after the catch run only on success.
        q->WlaczKontrolki();
        tabela->WlaczKontrolki();
        ZglosBladOperacji(q, QStringLiteral("Przypisanie do obiektu: \"TvitrualTable\""), std::current_exception());
    }
    q->WlaczKontrolki();
    tabela->WlaczKontrolki();
}

void IndeksujTabeleVT(TabelaPamieci* tabela, const QString& polaIndeksu, bool tylkoDoOdczytu, const QString& opcje)
{
    tabela->Zamknij();
    CzyscFiltrDS(tabela);
    tabela->UstawPolaIndeksu(polaIndeksu);
    tabela->TylkoDoOdczytu = tylkoDoOdczytu;
    if (ZawieraOpcje(QStringLiteral(";NoAc"), opcje))
        return;
    tabela->Otworz();
    tabela->Pierwszy();
}

// Unlike IndeksujTabeleVT, this also discards the rows and makes the table writable and not
// persistent.
void PrzygotujTabeleVT(TabelaPamieci* tabela, const QString& polaIndeksu, const QString& opcje)
{
    tabela->Zamknij();
    tabela->Wyczysc();
    CzyscFiltrDS(tabela);
    tabela->TrwaleDane = false;
    tabela->TylkoDoOdczytu = false;
    tabela->UstawPolaIndeksu(polaIndeksu);
    if (!ZawieraOpcje(QStringLiteral(";NoAc"), opcje))
        tabela->Otworz();
}

void ZglosBladOperacji(const ZbiorDanych* q, const QString& operacja, std::exception_ptr e)
{
    try {
        // The exception is rethrown only to sort it by type. Interruptions and the program's own
        // errors pass unchanged, database errors keep their type with the name and operation
        // prefixed, and anything else becomes EMojeBledy. A null q leaves the name empty.
        std::rethrow_exception(e);
    } catch (const EPrzerwanie&) {
        throw;
    } catch (const EBladBazy& x) {
        // The engine's text is Polish already (the raw one went to the log);
        // the clerk still needs to know which operation failed.
        throw EBladBazy(QStringLiteral("Błąd bazy danych:  ") + (q ? q->Nazwa() : QString()) + QStringLiteral("\r")
                        + QStringLiteral("podczas operacji:  ") + operacja + QStringLiteral("\r\r") + x.Komunikat());
    } catch (const EMojeBledy&) {
        throw;
    } catch (const std::exception& x) {
        throw EMojeBledy(QStringLiteral("Błąd bazy danych:  ") + (q ? q->Nazwa() : QString()) + QStringLiteral("\r")
                         + QStringLiteral("podczas operacji:  ") + operacja + QStringLiteral("\r\r")
                         + QString::fromUtf8(x.what()));
    } catch (...) {
        throw EMojeBledy(QStringLiteral("Błąd bazy danych:  ") + (q ? q->Nazwa() : QString()) + QStringLiteral("\r")
                         + QStringLiteral("podczas operacji:  ") + operacja + QStringLiteral("\r\r")
                         + QStringLiteral("Nieznany błąd."));
    }
}
