/*
 * Builds the statements that select payments, joined with their list's name and the person's
 * names, for one list, one list period or a saved set of lists. The two module subclasses read a
 * list's or a set's parameters and fill a TopisWyplat with its name, title and statement, keeping
 * the text and bound values apart. ZapytanieWyplat joins them again. OpisListyPlac and
 * OpisZestawuList run those reads with a read-only user and stop through the check-or-abort on
 * failure.
 */
#include "database/OpisyWyplat.h"

#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"

namespace {

// Gives "table.column".
QString Kol(const char* tabela, const char* kolumna)
{
    return QString::fromLatin1(tabela) + QLatin1Char('.') + QString::fromLatin1(kolumna);
}

// The inner joins drop any payment whose list or person row is missing. The text ends in " WHERE
// ", so each caller must append a condition before ORDER BY.
QString SelectIZlaczenia()
{
    return QStringLiteral(" SELECT ") + QLatin1String(TBL_WYPLATY) + QStringLiteral(".*, ") + Kol(TBL_LISTY, "NazwaListy")
           + QStringLiteral(", ") + Kol(TBL_KADRY, "NAZWISKO") + QStringLiteral(", ") + Kol(TBL_KADRY, "IMIE")
           + QStringLiteral(", ") + Kol(TBL_KADRY, "CECHA") + QStringLiteral(" FROM (") + QLatin1String(TBL_WYPLATY)
           + QStringLiteral(" INNER JOIN ") + QLatin1String(TBL_LISTY) + QStringLiteral(" ON ")
           + Kol(TBL_WYPLATY, "IDLISTY") + QStringLiteral(" = ") + Kol(TBL_LISTY, "IDLISTY")
           + QStringLiteral(") INNER JOIN ") + QLatin1String(TBL_KADRY) + QStringLiteral(" ON ")
           + Kol(TBL_WYPLATY, "IDOSOBY") + QStringLiteral(" = ") + Kol(TBL_KADRY, "IDOSOBY") + QStringLiteral(" WHERE ");
}

// Names in the program's Polish order, not the engine's byte order; the id
// after them keeps each of two namesakes together.
QString PorzadekOsob()
{
    return Kol(TBL_KADRY, "NAZWISKO") + QStringLiteral(" COLLATE ZNAKIPL, ") + Kol(TBL_KADRY, "IMIE")
           + QStringLiteral(" COLLATE ZNAKIPL, ") + Kol(TBL_KADRY, "CECHA") + QStringLiteral(" COLLATE ZNAKIPL, ")
           + Kol(TBL_WYPLATY, "IDOSOBY");
}

} // namespace

TtekstSQL ZapytanieWyplatListy(int idL)
{
    return TtekstSQL(SelectIZlaczenia()) + ss_Rowne(Kol(TBL_LISTY, "IDLISTY"), idL) + QStringLiteral(" ORDER BY ")
           + PorzadekOsob();
}

// A zero or negative idOsoby or bezListy adds no condition, which is how the defaults mean "all
// persons" and "no list excluded".
TtekstSQL ZapytanieWyplatMiesiaca(int rm, int idOsoby, int bezListy)
{
    TtekstSQL sql = TtekstSQL(SelectIZlaczenia()) + ss_Rowne(Kol(TBL_LISTY, "RMlisty"), rm);
    if (idOsoby > 0)
        sql += QStringLiteral(" AND ") + ss_Rowne(Kol(TBL_WYPLATY, "IDOSOBY"), idOsoby);
    if (bezListy > 0)
        sql += QStringLiteral(" AND ") + ss_Warunek(Kol(TBL_LISTY, "IDLISTY"), QStringLiteral("<>"), bezListy);
    return sql + QStringLiteral(" ORDER BY ") + PorzadekOsob();
}

TtekstSQL ZapytanieWyplatZestawu(const TeleSpisuZest& zestaw, const TwykazEleZes& elementy)
{
    TtekstSQL sql = SelectIZlaczenia();
    // A complete set takes every list whose period lies from RMpocz to RMkonc inclusive. Otherwise
    // it takes only the lists named by the set's elements.
    if (zestaw.KompletList) {
        sql += ss_WiekszeRowne(Kol(TBL_LISTY, "RMlisty"), zestaw.RMpocz) + QStringLiteral(" AND ")
               + ss_MniejszeRowne(Kol(TBL_LISTY, "RMlisty"), zestaw.RMkonc);
    } else {
        std::vector<int> id;
        for (const TeleZestawu& e : elementy)
            id.push_back(e.IDLISTY);
        sql += ss_WLiscie(Kol(TBL_LISTY, "IDLISTY"), ss_ListaLiczb(id, QLatin1Char(','), false));
    }
    // Unless the set takes all payments, payments flagged ZestawNIE are left out.
    if (!zestaw.KompletWypl)
        sql += QStringLiteral(" AND ") + WarunekFlagi(Kol(TBL_WYPLATY, "ZestawNIE"), false);
    // ZakresOsob 1 limits to one person and 2 to one department. Any other value adds no person
    // condition.
    if (zestaw.ZakresOsob == 1)
        sql += QStringLiteral(" AND ") + ss_Rowne(Kol(TBL_WYPLATY, "IDOSOBY"), zestaw.Godnosc.IDosoby);
    else if (zestaw.ZakresOsob == 2)
        sql += QStringLiteral(" AND ") + Kol(TBL_KADRY, "JednOrg") + QStringLiteral(" = ")
               + TtekstSQL::Wartosc(zestaw.Dzial) + QStringLiteral(" ");
    return sql + QStringLiteral(" ORDER BY ") + Kol(TBL_LISTY, "NazwaListy") + QStringLiteral(" COLLATE ZNAKIPL, ")
           + PorzadekOsob();
}

TtekstSQL ZapytanieWyplat(const TopisWyplat& opis)
{
    // Our statements hold "?" only where a value is bound.
    const QStringList czesci = opis.Zapytanie.split(QLatin1Char('?'));
    // For example, "A = ? AND B = ?" splits into three parts and needs exactly two values. Each
    // value is placed back where its "?" stood.
    if (czesci.size() != opis.WartosciZapytania.size() + 1)
        throw EMojeBledy(QStringLiteral("Opis wypłat nie zgadza się z wartościami zapytania"));
    TtekstSQL sql = czesci.front();
    for (qsizetype i = 1; i < czesci.size(); ++i)
        sql += TtekstSQL::Wartosc(opis.WartosciZapytania.at(i - 1)) + czesci.at(i);
    return sql;
}

bool TModulLisEx::OdczytanoParamListy(int idL, TopisWyplat& OpisWyplat)
{
    // ToLista is set before the read, so even a false return leaves a cleared description marked
    // as a list.
    OpisWyplat.czysc();
    OpisWyplat.ToLista = true;
    TpozSpisuList poz;
    if (!CzytajParamListy(idL, poz))
        return false;
    const TtekstSQL sql = ZapytanieWyplatListy(idL);
    OpisWyplat.IDpozycji = poz.IDLISTY;
    OpisWyplat.RMlisty = poz.RMlisty;
    OpisWyplat.RokListy = RokZIndeksu(poz.RMlisty);
    OpisWyplat.Nazwa = poz.Nazwa;
    OpisWyplat.Tytul = poz.Tytul;
    OpisWyplat.Zapytanie = sql.Tekst();
    OpisWyplat.WartosciZapytania = sql.Wartosci();
    return true;
}

bool TModulZesEx::OdczytanoParamZestawu(int idZ, TopisWyplat& OpisWyplat)
{
    // RMlisty and RokListy are not set for a set, so they keep what czysc left.
    OpisWyplat.czysc();
    TeleSpisuZest zestaw;
    TwykazEleZes elementy;
    if (!CzytajOpisZestawu(idZ, zestaw, elementy))
        return false;
    const TtekstSQL sql = ZapytanieWyplatZestawu(zestaw, elementy);
    OpisWyplat.IDpozycji = zestaw.IDZESTAWY;
    OpisWyplat.ToLista = false;
    OpisWyplat.ToKartoteka = zestaw.ToKartoteka;
    OpisWyplat.Nazwa = zestaw.Nazwa;
    OpisWyplat.Tytul = zestaw.Tytul;
    OpisWyplat.Zapytanie = sql.Tekst();
    OpisWyplat.WartosciZapytania = sql.Wartosci();
    return true;
}

void OpisListyPlac(int idL, TopisWyplat& OpisWyplat, Polaczenie* baza)
{
    // The module lives in an inner scope, so it is destroyed before the check that may abort. The
    // read result is carried out in ok.
    bool ok = false;
    {
        TModulLisEx modul(nullptr, baza, UzytkownikBezPraw()); // only reads
        ok = modul.OdczytanoParamListy(idL, OpisWyplat);
    }
    WymagajKomunikat(ok, QStringLiteral("XBłąd odczytu parametrów listy płac"));
}

void OpisZestawuList(int idZ, TopisWyplat& OpisWyplat, Polaczenie* baza)
{
    bool ok = false;
    {
        TModulZesEx modul(nullptr, baza, UzytkownikBezPraw()); // only reads
        ok = modul.OdczytanoParamZestawu(idZ, OpisWyplat);
    }
    WymagajKomunikat(ok, QStringLiteral("XBłąd odczytu parametrów zestawienia listy płac"));
}
