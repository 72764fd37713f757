// The closing ORDER BY a dataset does on the rows it read (PorzadekWPamieci):
// which statements it takes, and the statement run without it. The keys are
// read and the rows ordered by PobierzWiersze (OdczytZbioru.cpp) through
// KluczeWczytanych (ZbiorDanychWewn.h).
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/ZbiorDanychWewn.h"

#include "database/dostep/SkladniaZapytania.h"

#include <sqlite3.h>

using namespace zbior_danych;

void ZbiorDanych::PrzygotujSelect()
{
    const QString tekst = m_sql.Tekst();
    m_selectSql.clear();
    m_kluczePorzadku.clear();
    m_select.Przygotuj(m_baza, m_sql);
    const PorzadekZapytania porzadek = PorzadekWPamieci ? PorzadekNaKoncu(tekst) : PorzadekZapytania();
    if (!porzadek.terminy.empty()
        && porzadek.terminy.front().porownanie.compare(QLatin1String("ZNAKIPL"), Qt::CaseInsensitive) == 0) {
        // Each term a column of the result, of a table the statement names once.
        sqlite3_stmt* st = m_select.Uchwyt();
        std::vector<KluczPorzadku> klucze;
        for (const TerminPorzadku& t : porzadek.terminy) {
            const bool znakiPL = t.porownanie.compare(QLatin1String("ZNAKIPL"), Qt::CaseInsensitive) == 0;
            if (t.kwalifikator.isEmpty() || (!znakiPL && !t.porownanie.isEmpty()
                                             && t.porownanie.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0))
                break;
            const QString tabela = TabelaKwalifikatora(tekst, t.kwalifikator);
            if (tabela.isEmpty())
                break;
            int kolumna = -1;
            for (int k = 0, n = sqlite3_column_count(st); k < n && kolumna < 0; ++k) {
                const char* tk = sqlite3_column_table_name(st, k);
                const char* ck = sqlite3_column_origin_name(st, k);
                if (tk && ck && RowneNazwy(QString::fromUtf8(tk), tabela) && RowneNazwy(QString::fromUtf8(ck), t.kolumna))
                    kolumna = k;
            }
            if (kolumna < 0)
                break;
            klucze.push_back({kolumna, znakiPL, t.malejaco});
        }
        if (klucze.size() == porzadek.terminy.size()) {
            m_select.PrzygotujWewnetrzne(m_baza, tekst.left(porzadek.poczatek));
            m_kluczePorzadku = std::move(klucze);
        }
    }
    m_selectSql = tekst;
}
