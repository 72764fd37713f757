#pragma once
// The program's identity, fixed when the program is built. Every program and
// tool that links the framework reads the same version and names, with no
// start-up step it could miss.
#include "WersjaProgramu.h"

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <string_view>

// Letter of the database kind in the identity's text form (SQLite).
inline constexpr std::string_view SymbolBazySQLite = "L";

// Who made the program and its symbol, as statutory files name the program
// that wrote them (the KEDU header).
inline constexpr QLatin1StringView ProducentProgramu{"Zorvant"};
inline constexpr QLatin1StringView SymbolProgramu{"Zorvant PK"};

// Numeric form of a version: version × 10000 + sub-version × 100 + edition.
constexpr int NumerWersji(int wersja, int podwersja, int wydanie)
{
    return wersja * 10000 + podwersja * 100 + wydanie;
}

// Text form of a version number, after a symbol and a blank when a symbol is
// given: at least five digits, with a point before the last four and before
// the last two ("6.72.01"). A longer number keeps every digit ("12.03.04").
struct TnapisWersji {
    std::array<char, 32> znaki{};
    int dlugosc = 0;
    constexpr QLatin1StringView Widok() const { return QLatin1StringView(znaki.data(), dlugosc); }
};

constexpr TnapisWersji NapisWersji(int numer, std::string_view symbol = {})
{
    TnapisWersji w;
    if (!symbol.empty()) {
        for (const char c : symbol.substr(0, 8))
            w.znaki[static_cast<size_t>(w.dlugosc++)] = c;
        w.znaki[static_cast<size_t>(w.dlugosc++)] = ' ';
    }
    unsigned reszta = numer < 0 ? 0u - static_cast<unsigned>(numer) : static_cast<unsigned>(numer);
    std::array<char, 12> cyfry{};
    int ile = 0;
    do {
        cyfry[static_cast<size_t>(ile++)] = static_cast<char>('0' + reszta % 10);
        reszta /= 10;
    } while (reszta > 0);
    while (ile < 5)
        cyfry[static_cast<size_t>(ile++)] = '0';
    for (int i = ile - 1; i >= 0; --i) {
        w.znaki[static_cast<size_t>(w.dlugosc++)] = cyfry[static_cast<size_t>(i)];
        if (i == 4 || i == 2)
            w.znaki[static_cast<size_t>(w.dlugosc++)] = '.';
    }
    return w;
}

QString TekstWersji(int numer);

inline constexpr int NumerWersjiProgramu =
    NumerWersji(WersjaProgramuGlowna, WersjaProgramuPodwersja, WersjaProgramuWydanie);
inline constexpr TnapisWersji ZnakowoProgramu = NapisWersji(NumerWersjiProgramu, SymbolBazySQLite);

struct TdaneProgramu {
    QLatin1StringView prg_Symbol;
    int prg_Wersja = 0;
    int prg_Podwersja = 0;
    int prg_Wydanie = 0;
    int prg_kompilacja = 0;
    int prg_Liczbowo = 0;
    QLatin1StringView prg_Znakowo;
};

inline constexpr TdaneProgramu DaneProgramu{
    QLatin1StringView(SymbolBazySQLite.data(), static_cast<qsizetype>(SymbolBazySQLite.size())),
    WersjaProgramuGlowna,
    WersjaProgramuPodwersja,
    WersjaProgramuWydanie,
    WersjaProgramuKompilacja,
    NumerWersjiProgramu,
    ZnakowoProgramu.Widok(),
};
