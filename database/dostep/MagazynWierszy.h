#pragma once
// The rows of a dataset, held compactly: one fixed slot of 8 bytes per column
// in rows of 1024 to a block (a 64-bit integer, a double, or a reference to
// text bytes), a NULL bit per column, and the bytes of texts and blobs in a
// shared arena (UTF-8 for texts, each prefixed by its length). A QVariant is
// made only when a value is read.
//
// Rows are numbered from 0 in the order they were added. Columns are typed by
// kind: Calkowita (qint64), Liczba (double: amounts, serial dates), Tekst
// (QString), Bajty (QByteArray); a Brak column stores nothing and reads NULL.
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

class MagazynWierszy {
public:
    enum class Rodzaj : std::uint8_t { Brak, Calkowita, Liczba, Tekst, Bajty };

    MagazynWierszy() = default;
    MagazynWierszy(const MagazynWierszy&) = delete;
    MagazynWierszy& operator=(const MagazynWierszy&) = delete;

    // --- columns (the rows keep their values; a new column is NULL) ---------
    std::size_t LiczbaKolumn() const { return m_rodzaje.size(); }
    Rodzaj RodzajKolumny(std::size_t k) const { return m_rodzaje[k]; }
    void DodajKolumne(Rodzaj r);
    void UsunKolumne(std::size_t k);
    void ZmienRodzaj(std::size_t k, Rodzaj r); // the column's values become NULL
    void UsunKolumny();

    // --- rows -------------------------------------------------------------------
    std::size_t LiczbaWierszy() const { return m_wierszy; }
    std::size_t DodajWiersz(); // every value NULL
    void Wyczysc();
    void ZostawWiersze(const std::vector<char>& zostaw); // drops the rows marked 0, keeping the order
    void ZwolnijWiersz(std::size_t w);                   // every value NULL; its text space is reused later

    // --- values -----------------------------------------------------------------
    bool JestNull(std::size_t w, std::size_t k) const
    {
        return (Wiersz(w)[LiczbaKolumn() + (k >> 6)] >> (k & 63)) & 1u;
    }
    QVariant Wartosc(std::size_t w, std::size_t k) const;
    // By the column's kind; raises nothing (the value is already of the field's kind).
    void Ustaw(std::size_t w, std::size_t k, const QVariant& v);
    void UstawNull(std::size_t w, std::size_t k);
    void UstawCalkowita(std::size_t w, std::size_t k, std::int64_t v)
    {
        std::uint64_t* wiersz = Wiersz(w);
        wiersz[k] = static_cast<std::uint64_t>(v);
        wiersz[LiczbaKolumn() + (k >> 6)] &= ~(std::uint64_t(1) << (k & 63));
    }
    void UstawLiczbe(std::size_t w, std::size_t k, double v)
    {
        std::uint64_t* wiersz = Wiersz(w);
        std::memcpy(&wiersz[k], &v, sizeof v);
        wiersz[LiczbaKolumn() + (k >> 6)] &= ~(std::uint64_t(1) << (k & 63));
    }
    void UstawBajty(std::size_t w, std::size_t k, const char* p, std::size_t n); // Tekst (UTF-8) and Bajty
    // Cell (w, k) takes cell (zw, k) of z, whose column k is of the same kind.
    void Kopiuj(std::size_t w, std::size_t k, const MagazynWierszy& z, std::size_t zw);

    std::int64_t Calkowita(std::size_t w, std::size_t k) const { return static_cast<std::int64_t>(Wiersz(w)[k]); }
    double Liczba(std::size_t w, std::size_t k) const
    {
        double d;
        std::memcpy(&d, &Wiersz(w)[k], sizeof d);
        return d;
    }
    std::string_view Bajty(std::size_t w, std::size_t k) const; // Tekst and Bajty; empty for NULL

    // A row's words for a reader that takes many of its cells at once: word k
    // is column k's value (Calkowita, Liczba) as above, then the NULL bits.
    const std::uint64_t* Slowa(std::size_t w) const { return Wiersz(w); }
    const Rodzaj* Rodzaje() const { return m_rodzaje.data(); }
    // The bytes of a Tekst or Bajty cell that is not NULL, from its word.
    static std::string_view BajtySlowa(std::uint64_t slowo)
    {
        // A text under 128 bytes, the common one, has its length in one byte.
        const char* p = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slowo));
        const auto n = static_cast<unsigned char>(*p);
        return n < 0x80 ? std::string_view(p + 1, n) : BajtyDlugie(p);
    }

    // Bytes held (blocks and arena), for the benchmarks.
    std::size_t Pamiec() const;

private:
    static std::string_view BajtyDlugie(const char* p);
    static constexpr std::size_t kWierszyBloku = 1024;
    static constexpr std::size_t kBlokAreny = 256 * 1024;

    // A block is not zero-filled: each row is set as it is added. bajty: the
    // length of a block mapped on its own (0: taken from the heap).
    struct ZwolnijBlok {
        std::size_t bajty = 0;
        void operator()(std::uint64_t* p) const;
    };
    using Blok = std::unique_ptr<std::uint64_t[], ZwolnijBlok>;
    static Blok NowyBlok(std::size_t slowa, bool pierwszy);

    std::vector<Rodzaj> m_rodzaje;
    std::size_t m_slowa = 0; // 64-bit words per row: one per column, then the NULL bits
    std::size_t m_wierszy = 0;
    std::vector<Blok> m_bloki;

    std::vector<std::unique_ptr<char[]>> m_arena;
    std::vector<std::size_t> m_rozmiaryAreny;
    char* m_wolne = nullptr;
    std::size_t m_wolnych = 0;
    std::size_t m_zajete = 0; // arena bytes referenced by some cell
    std::size_t m_smieci = 0; // arena bytes no cell refers to any more

    static std::size_t SlowNulli(std::size_t kolumn) { return (kolumn + 63) / 64; }
    std::uint64_t* Wiersz(std::size_t w) { return m_bloki[w / kWierszyBloku].get() + (w % kWierszyBloku) * m_slowa; }
    const std::uint64_t* Wiersz(std::size_t w) const
    {
        return m_bloki[w / kWierszyBloku].get() + (w % kWierszyBloku) * m_slowa;
    }
    void UstawBitNull(std::size_t w, std::size_t k, bool n);
    void Porzuc(std::size_t w, std::size_t k); // the cell's text bytes become garbage
    const char* Dopisz(const char* p, std::size_t n);
    void Przeuloz(const std::vector<Rodzaj>& nowe, const std::vector<long>& skad);
    void Kompaktuj();
};
