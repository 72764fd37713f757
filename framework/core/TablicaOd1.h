#pragma once
#include <array>
#include <cstddef>

// Fixed-size array addressed 1..N. An index outside the range reads an empty
// element and writes into a spare one, so a bad slot number never touches
// memory outside the array.
template <typename T, int N>
struct TtablicaOd1 {
    std::array<T, N> el{};
    static constexpr int Rozmiar = N;
    static constexpr bool Dobry(int i) { return i >= 1 && i <= N; }
    T& operator[](int i)
    {
        if (Dobry(i))
            return el[static_cast<std::size_t>(i - 1)];
        zapas = T{};
        return zapas;
    }
    const T& operator[](int i) const
    {
        static const T pusty{};
        return Dobry(i) ? el[static_cast<std::size_t>(i - 1)] : pusty;
    }
    TtablicaOd1() = default;
    TtablicaOd1(const TtablicaOd1&) = default;
    TtablicaOd1(TtablicaOd1&&) = default;
    TtablicaOd1& operator=(TtablicaOd1&&) = default;
    // Assigning an array to itself copies nothing (a calculation that works
    // in place may hand its slots back to their owner).
    TtablicaOd1& operator=(const TtablicaOd1& b)
    {
        if (this != &b) {
            el = b.el;
            zapas = b.zapas;
        }
        return *this;
    }
    bool operator==(const TtablicaOd1& b) const { return el == b.el; }

private:
    T zapas{};
};
