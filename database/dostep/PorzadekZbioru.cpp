// The closing ORDER BY a dataset does on the rows it read (PorzadekWPamieci):
// which statements it takes, and the statement run without it. The keys are
// read and the rows ordered by PobierzWiersze (OdczytZbioru.cpp) through
// KluczeWczytanych (ZbiorDanychWewn.h). Also the byte keys of the Polish
// order that it and the local sort (WidokZbioru.cpp) compare texts by.
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/ZbiorDanychWewn.h"

#include "database/dostep/SkladniaZapytania.h"

#include "framework/core/PorzadekPL.h"

#include <string>
#include <sqlite3.h>

using namespace zbior_danych;

namespace {

// Calls f with each UTF-16 unit of the UTF-8 text t, as QString::fromUtf8
// would give them; false, part of the units given, for anything it does not
// take (a byte order mark, a sequence that is not valid, a noncharacter),
// which the caller then hands to QString::fromUtf8 itself.
template <typename F>
bool ZnakiUtf8(std::string_view t, F&& f)
{
    if (t.size() >= 3 && t.substr(0, 3) == "\xEF\xBB\xBF")
        return false;
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            f(QChar(static_cast<char16_t>(c)));
            ++i;
            continue;
        }
        char32_t u = 0;
        size_t n = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            u = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F;
            n = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            u = c & 0x07;
            n = 4;
        } else {
            return false;
        }
        if (i + n > t.size())
            return false;
        for (size_t j = 1; j < n; ++j) {
            const auto d = static_cast<unsigned char>(t[i + j]);
            if ((d & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (d & 0x3F);
        }
        if ((n == 3 && u < 0x800) || (n == 4 && (u < 0x10000 || u > 0x10FFFF)) || (u >= 0xD800 && u <= 0xDFFF)
            || (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE)
            return false;
        if (u >= 0x10000) {
            f(QChar(static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10))));
            f(QChar(static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF))));
        } else {
            f(QChar(static_cast<char16_t>(u)));
        }
        i += n;
    }
    return true;
}

void DopiszWagePL(std::string& k, QChar c)
{
    const quint32 w = WagaZnakuPL(c); // below 0x20000
    k += static_cast<char>(1 + (w >> 16));
    k += static_cast<char>((w >> 8) & 0xFF);
    k += static_cast<char>(w & 0xFF);
}

} // namespace

void zbior_danych::DopiszKluczPL(std::string& k, std::string_view t, bool bezWielkosci)
{
    const size_t od = k.size();
    k.reserve(od + 4 * t.size() + 1);
    if (ZnakiUtf8(t, [&](QChar c) { DopiszWagePL(k, c); })) {
        k += '\0';
        if (bezWielkosci || ZnakiUtf8(t, [&](QChar c) { k += c.isLower() ? '\0' : '\1'; }))
            return;
    }
    k.resize(od);
    const QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    for (const QChar c : s)
        DopiszWagePL(k, c);
    k += '\0';
    if (!bezWielkosci)
        for (const QChar c : s)
            k += c.isLower() ? '\0' : '\1';
}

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
