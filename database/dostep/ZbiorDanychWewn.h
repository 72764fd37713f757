#pragma once
// What the units of the dataset (ZbiorDanych*.cpp, named by concern) share:
// the reading of a result column into a stored row, and the keys of an ORDER
// BY done on the rows read. Not for use outside the dataset.
#include "database/dostep/MagazynWierszy.h"
#include "framework/core/PorzadekPL.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

// Declared in Pole.h, which the units have through ZbiorDanych.h (Pole.h
// itself includes the dataset).
enum class TtypPola;

namespace zbior_danych {

inline bool RowneNazwy(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One value of the result row, by the field's type. Strings lose trailing blanks.
QVariant CzytajKolumne(sqlite3_stmt* st, int k, TtypPola typ);

// One value of the result row straight into the stored row w, column k.
void CzytajKolumneDo(sqlite3_stmt* st, int k, TtypPola typ, MagazynWierszy& dane, size_t w, size_t pole);

// Appends to k the byte key of the text t (UTF-8) in the Polish order: two
// texts' keys compare byte by byte (unsigned, a shorter key first when it is
// the other's beginning) exactly as PorownajPL(a, b, bezWielkosci) compares
// the texts. Each character's weight in three bytes (the first never 0), a 0
// byte closing them, then, when letter case counts, a byte per character, 0
// for a lower-case letter.
void DopiszKluczPL(std::string& k, std::string_view t, bool bezWielkosci);

// The keys of an ORDER BY done on the rows read, as the engine compares them:
// by storage class (NULL, number, text, blob), numbers by value, texts in the
// Polish order (ZNAKIPL) or byte by byte, blobs byte by byte.
class KluczeWczytanych {
public:
    void Dodaj(sqlite3_stmt* st, int k, bool znakiPL)
    {
        if (m_klucze.empty()) {
            // Room for a list's keys at once: pages not written are never touched.
            m_klucze.reserve(size_t(1) << 16);
            m_bajty.reserve(size_t(1) << 21);
        }
        Klucz w{};
        w.typ = static_cast<std::uint8_t>(sqlite3_column_type(st, k));
        switch (w.typ) {
        case SQLITE_INTEGER:
            w.calkowita = sqlite3_column_int64(st, k);
            break;
        case SQLITE_FLOAT:
            w.liczba = sqlite3_column_double(st, k);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(w.typ == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, k))
                                                                          : sqlite3_column_blob(st, k));
            const int n = sqlite3_column_bytes(st, k);
            w.polski = w.typ == SQLITE_TEXT && znakiPL;
            if (w.polski) {
                const size_t od = m_bajty.size();
                DopiszKluczPL(m_bajty, std::string_view(p, static_cast<size_t>(n)), true);
                w.tekst = {static_cast<std::uint32_t>(od), static_cast<std::uint32_t>(m_bajty.size() - od)};
            } else {
                w.tekst = {static_cast<std::uint32_t>(m_bajty.size()), static_cast<std::uint32_t>(n)};
                m_bajty.append(p, n);
            }
            break;
        }
        default:
            break;
        }
        m_klucze.push_back(w);
    }

    int Porownaj(size_t a, size_t b) const
    {
        const Klucz& x = m_klucze[a];
        const Klucz& y = m_klucze[b];
        const int kx = Klasa(x.typ), ky = Klasa(y.typ);
        if (kx != ky)
            return kx < ky ? -1 : 1;
        switch (kx) {
        case 1: {
            if (x.typ == SQLITE_INTEGER && y.typ == SQLITE_INTEGER)
                return x.calkowita < y.calkowita ? -1 : (x.calkowita > y.calkowita ? 1 : 0);
            const long double dx = x.typ == SQLITE_INTEGER ? static_cast<long double>(x.calkowita) : x.liczba;
            const long double dy = y.typ == SQLITE_INTEGER ? static_cast<long double>(y.calkowita) : y.liczba;
            return dx < dy ? -1 : (dx > dy ? 1 : 0);
        }
        case 2:
            // A text in the Polish order is held as its byte key (DopiszKluczPL).
            [[fallthrough]];
        case 3: {
            const int c = std::memcmp(m_bajty.data() + x.tekst.od, m_bajty.data() + y.tekst.od,
                                      std::min(x.tekst.dlugosc, y.tekst.dlugosc));
            if (c != 0)
                return c < 0 ? -1 : 1;
            return x.tekst.dlugosc < y.tekst.dlugosc ? -1 : (x.tekst.dlugosc > y.tekst.dlugosc ? 1 : 0);
        }
        default:
            return 0;
        }
    }

private:
    struct Klucz {
        std::uint8_t typ;
        bool polski; // a text in the Polish order, held as its byte key; in m_bajty as other texts and blobs
        union {
            qint64 calkowita;
            double liczba;
            struct {
                std::uint32_t od, dlugosc;
            } tekst;
        };
    };
    static int Klasa(int typ)
    {
        switch (typ) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return 1;
        case SQLITE_TEXT:
            return 2;
        case SQLITE_BLOB:
            return 3;
        default:
            return 0;
        }
    }
    std::vector<Klucz> m_klucze;
    std::string m_bajty;
};

} // namespace zbior_danych
