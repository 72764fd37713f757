/*
 * Keeps a table of typed cells in fixed-width rows of 64-bit words, 1024 rows to a block, with one
 * slot per column followed by the NULL bit words. Text and byte values live in a bump-allocated
 * arena, and each slot holds a pointer to that value's length-prefixed bytes. Column changes
 * rebuild every block through Przeuloz, and the slot values carry over unchanged. Replacing or
 * nulling a text cell only marks its old bytes as garbage through Porzuc. Kompaktuj later copies
 * the live values into a fresh arena once the garbage outgrows a limit or rows are dropped.
 */
#include "database/dostep/MagazynWierszy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {

// A block whose rows take at least this many bytes is mapped on its own rather than taken from
// malloc.
constexpr std::size_t kDuzyBlok = 1024 * 1024;
constexpr std::size_t kDuzaStrona = 2 * 1024 * 1024;

// The free runs of 2 MiB or more the kernel holds now, in 2 MiB pages (orders
// 9 and up in /proc/buddyinfo, 4 KiB pages); 0 where it cannot tell.
std::size_t WolneDuzeStrony()
{
    // A missing or unreadable file counts as no free large pages, so the caller falls back to
    // small pages.
    std::FILE* f = std::fopen("/proc/buddyinfo", "r");
    if (!f)
        return 0;
    std::size_t ile = 0;
    char linia[512];
    while (std::fgets(linia, sizeof linia, f)) {
        // "Node 0, zone   Normal   n0 n1 ... n10": after the zone's name, the counts by order.
        const char* p = std::strstr(linia, "zone");
        if (!p)
            continue;
        // This skips "zone", the blanks and the zone's name, leaving p at the first count.
        p += 4;
        while (*p == ' ')
            ++p;
        while (*p && *p != ' ')
            ++p;
        // With 4 KiB pages, order 9 is one 2 MiB page and order r is 2^(r-9) of them. For example,
        // 3 free runs at order 10 add 6. The loop ends at the first token strtoul cannot parse,
        // which is the line's end.
        for (std::size_t rzad = 0;; ++rzad) {
            char* dalej = nullptr;
            const unsigned long n = std::strtoul(p, &dalej, 10);
            if (dalej == p)
                break;
            if (rzad >= 9)
                ile += static_cast<std::size_t>(n) << (rzad - 9);
            p = dalej;
        }
    }
    std::fclose(f);
    return ile;
}

// Text bytes are prefixed by their length, 7 bits a byte.
std::size_t DlugoscPrzedrostka(std::size_t n)
{
    // One byte holds up to 127. For example, n=127 gives 1, and n=300 gives 2, because 300>>7 is
    // 2.
    std::size_t k = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++k;
    }
    return k;
}

// Reads the prefix that Dopisz writes, low 7 bits first, with the high bit marking that another
// byte follows. For example, 0xAC 0x02 gives 44 | 2<<7 = 300, and the view starts right after the
// prefix.
std::string_view Odczytaj(const char* p)
{
    std::size_t n = 0;
    int przesun = 0;
    for (;;) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(b & 0x7f) << przesun;
        if (!(b & 0x80))
            break;
        przesun += 7;
    }
    return std::string_view(p, n);
}

// A text slot stores the address of its arena bytes as an integer.
const char* Wskaznik(std::uint64_t slot) { return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slot)); }

bool JestTekstowy(MagazynWierszy::Rodzaj r)
{
    return r == MagazynWierszy::Rodzaj::Tekst || r == MagazynWierszy::Rodzaj::Bajty;
}

} // namespace

// --- columns -----------------------------------------------------------------------

void MagazynWierszy::DodajKolumne(Rodzaj r)
{
    // skad maps each new column to its old index. Here every old column keeps its place, and -1
    // makes the added column NULL in every row.
    std::vector<Rodzaj> nowe = m_rodzaje;
    std::vector<long> skad;
    for (std::size_t k = 0; k < m_rodzaje.size(); ++k)
        skad.push_back(static_cast<long>(k));
    nowe.push_back(r);
    skad.push_back(-1);
    Przeuloz(nowe, skad);
}

void MagazynWierszy::UsunKolumne(std::size_t k)
{
    // Each row's text bytes in the dropped column are counted as garbage before the column's slots
    // vanish. Otherwise m_zajete would keep bytes that no cell refers to any more.
    for (std::size_t w = 0; w < m_wierszy; ++w)
        Porzuc(w, k);
    std::vector<Rodzaj> nowe;
    std::vector<long> skad;
    for (std::size_t i = 0; i < m_rodzaje.size(); ++i)
        if (i != k) {
            nowe.push_back(m_rodzaje[i]);
            skad.push_back(static_cast<long>(i));
        }
    Przeuloz(nowe, skad);
}

void MagazynWierszy::ZmienRodzaj(std::size_t k, Rodzaj r)
{
    // UstawNull runs while the old kind is still set, so Porzuc treats old text bytes as garbage.
    // Every cell becomes NULL, so no slot is read under the new kind.
    for (std::size_t w = 0; w < m_wierszy; ++w)
        UstawNull(w, k);
    m_rodzaje[k] = r;
}

void MagazynWierszy::UsunKolumny()
{
    // Rebuilds the rows with no columns, so m_slowa drops to 0 and the row count stays.
    Przeuloz({}, {});
    m_arena.clear();
    m_rozmiaryAreny.clear();
    m_wolne = nullptr;
    m_wolnych = m_zajete = m_smieci = 0;
}

// --- blocks ----------------------------------------------------------------------

// The first block of rows comes from the heap: a dataset of a few rows (an
// edit buffer, a lookup) touches only the pages it writes. Further blocks of a
// wide table are mapped on their own: a 10 000-row list fills some 15 MB, and
// the first touch of each fresh 4 KiB page of it costs more than reading the
// rows. Such a block goes on 2 MiB pages while the kernel holds free runs
// of that size for it twice over (it then takes them without compacting
// memory in this thread, which made the open slower than small pages where
// memory was fragmented); otherwise on small pages made at once.
MagazynWierszy::Blok MagazynWierszy::NowyBlok(std::size_t slowa, bool pierwszy)
{
    // For example, 130 words per row give 1 064 960 bytes, which is at least kDuzyBlok. That
    // rounds up to one 2 MiB page, and this path then needs 2 free large pages.
    const std::size_t bajty = kWierszyBloku * slowa * sizeof(std::uint64_t);
    const std::size_t dlugosc = (bajty + kDuzaStrona - 1) & ~(kDuzaStrona - 1);
    if (!pierwszy && bajty >= kDuzyBlok && WolneDuzeStrony() >= 2 * dlugosc / kDuzaStrona) {
        // One extra large page is mapped so that an aligned start always falls inside the mapping.
        void* m = mmap(nullptr, dlugosc + kDuzaStrona, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            // Aligned to a large page; the slack before and after goes back.
            char* const poczatek = static_cast<char*>(m);
            // Bytes up to the next 2 MiB boundary, and 0 when m is already aligned. Unmapping the
            // head and the tail leaves exactly dlugosc bytes, which ZwolnijBlok unmaps by that
            // length.
            const std::size_t przed = (kDuzaStrona - reinterpret_cast<std::uintptr_t>(m) % kDuzaStrona) % kDuzaStrona;
            char* const blok = poczatek + przed;
            if (przed)
                munmap(poczatek, przed);
            munmap(blok + dlugosc, kDuzaStrona - przed);
            madvise(blok, dlugosc, MADV_HUGEPAGE);
            return Blok(reinterpret_cast<std::uint64_t*>(blok), ZwolnijBlok{dlugosc});
        }
    }
    if (!pierwszy && bajty >= kDuzyBlok) {
        // MAP_POPULATE makes the pages up front instead of faulting them in one at a time while
        // the rows are written.
        void* m = mmap(nullptr, bajty, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (m != MAP_FAILED)
            return Blok(static_cast<std::uint64_t*>(m), ZwolnijBlok{bajty});
    }
    // The first block, and any block below 1 MiB or with a failed mapping, comes from the heap. A
    // size of 0 marks it for free.
    auto* p = static_cast<std::uint64_t*>(std::malloc(bajty));
    // A zero-byte block, when a row has no words, may come back null, and that is not an error.
    if (!p && bajty)
        throw std::bad_alloc();
    return Blok(p, ZwolnijBlok{0});
}

void MagazynWierszy::ZwolnijBlok::operator()(std::uint64_t* p) const
{
    if (bajty)
        munmap(p, bajty);
    else
        std::free(p);
}

void MagazynWierszy::Przeuloz(const std::vector<Rodzaj>& nowe, const std::vector<long>& skad)
{
    // The new row width is one word per column plus one NULL word per 64 columns.
    const std::size_t slowa = nowe.size() + SlowNulli(nowe.size());
    std::vector<Blok> bloki;
    // Only the first block goes to the heap, matching the rule used by DodajWiersz.
    for (std::size_t b = 0; b < m_bloki.size(); ++b)
        bloki.push_back(NowyBlok(slowa, b == 0));
    for (std::size_t w = 0; w < m_wierszy; ++w) {
        // Rows keep their numbers and block positions; only the width changes.
        std::uint64_t* cel = bloki[w / kWierszyBloku].get() + (w % kWierszyBloku) * slowa;
        std::memset(cel, 0, slowa * sizeof(std::uint64_t));
        const std::uint64_t* zrodlo = Wiersz(w);
        for (std::size_t k = 0; k < nowe.size(); ++k) {
            bool null = true;
            if (skad[k] >= 0) {
                const auto s = static_cast<std::size_t>(skad[k]);
                // Text slots are copied as pointers into the same arena, so the arena stays as it
                // is.
                cel[k] = zrodlo[s];
                // The NULL bit is read from the old layout, because m_rodzaje still holds the old
                // columns until the end.
                null = (zrodlo[m_rodzaje.size() + (s >> 6)] >> (s & 63)) & 1u;
            }
            if (null)
                cel[nowe.size() + (k >> 6)] |= std::uint64_t(1) << (k & 63);
        }
    }
    // Replacing the old blocks frees them, and Wiersz() then uses the new m_slowa.
    m_bloki = std::move(bloki);
    m_rodzaje = nowe;
    m_slowa = slowa;
}

// --- rows --------------------------------------------------------------------------

std::size_t MagazynWierszy::DodajWiersz()
{
    // When every block is full, the next block is added. The first one comes from the heap.
    if (m_wierszy == m_bloki.size() * kWierszyBloku)
        m_bloki.push_back(NowyBlok(m_slowa, m_bloki.empty()));
    const std::size_t w = m_wierszy++;
    std::uint64_t* wiersz = Wiersz(w);
    const std::size_t kolumn = m_rodzaje.size();
    std::memset(wiersz, 0, kolumn * sizeof(std::uint64_t));
    // Every bit of a real column is set to 1, and the bits past the last column stay 0. For
    // example, 70 columns give word 0 all ones and word 1 = (1<<6)-1.
    for (std::size_t i = 0; i < SlowNulli(kolumn); ++i) {
        const std::size_t zostalo = kolumn - i * 64;
        wiersz[kolumn + i] = zostalo >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << zostalo) - 1;
    }
    return w;
}

void MagazynWierszy::Wyczysc()
{
    // The columns and m_slowa stay, so rows can be added again straight away.
    m_bloki.clear();
    m_wierszy = 0;
    m_arena.clear();
    m_rozmiaryAreny.clear();
    m_wolne = nullptr;
    m_wolnych = m_zajete = m_smieci = 0;
}

void MagazynWierszy::ZostawWiersze(const std::vector<char>& zostaw)
{
    std::size_t cel = 0;
    for (std::size_t w = 0; w < m_wierszy; ++w) {
        // Rows past the end of zostaw are kept.
        if (w < zostaw.size() && !zostaw[w]) {
            // The dropped row's text bytes become garbage before its slots are overwritten by
            // later rows.
            for (std::size_t k = 0; k < m_rodzaje.size(); ++k)
                Porzuc(w, k);
            continue;
        }
        if (cel != w)
            std::memcpy(Wiersz(cel), Wiersz(w), m_slowa * sizeof(std::uint64_t));
        ++cel;
    }
    m_wierszy = cel;
    // Blocks that no longer hold any row are freed.
    m_bloki.resize((m_wierszy + kWierszyBloku - 1) / kWierszyBloku);
    // Rebuilds the arena when dropped rows left garbage behind.
    Kompaktuj();
}

void MagazynWierszy::ZwolnijWiersz(std::size_t w)
{
    for (std::size_t k = 0; k < m_rodzaje.size(); ++k)
        UstawNull(w, k);
}

// --- values ------------------------------------------------------------------------

QVariant MagazynWierszy::Wartosc(std::size_t w, std::size_t k) const
{
    if (JestNull(w, k))
        return QVariant();
    const std::uint64_t slot = Wiersz(w)[k];
    switch (m_rodzaje[k]) {
    case Rodzaj::Calkowita:
        // The slot holds the integer's two's-complement bits.
        return QVariant(static_cast<qlonglong>(slot));
    case Rodzaj::Liczba: {
        double d;
        std::memcpy(&d, &slot, sizeof d);
        return QVariant(d);
    }
    case Rodzaj::Tekst: {
        const std::string_view t = Odczytaj(Wskaznik(slot));
        return QVariant(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    }
    case Rodzaj::Bajty: {
        const std::string_view t = Odczytaj(Wskaznik(slot));
        return QVariant(QByteArray(t.data(), static_cast<qsizetype>(t.size())));
    }
    case Rodzaj::Brak:
        break;
    }
    return QVariant();
}

std::string_view MagazynWierszy::Bajty(std::size_t w, std::size_t k) const
{
    if (JestNull(w, k))
        return std::string_view();
    return BajtySlowa(Wiersz(w)[k]);
}

std::string_view MagazynWierszy::BajtyDlugie(const char* p) { return Odczytaj(p); }

void MagazynWierszy::UstawBitNull(std::size_t w, std::size_t k, bool n)
{
    std::uint64_t& slowo = Wiersz(w)[m_rodzaje.size() + (k >> 6)];
    const std::uint64_t bit = std::uint64_t(1) << (k & 63);
    slowo = n ? (slowo | bit) : (slowo & ~bit);
}

void MagazynWierszy::Porzuc(std::size_t w, std::size_t k)
{
    if (!JestTekstowy(m_rodzaje[k]) || JestNull(w, k))
        return;
    // The size counted matches what Dopisz charged, which is the bytes plus the length prefix.
    const std::size_t n = Odczytaj(Wskaznik(Wiersz(w)[k])).size();
    const std::size_t razem = n + DlugoscPrzedrostka(n);
    m_smieci += razem;
    m_zajete -= razem;
}

void MagazynWierszy::UstawNull(std::size_t w, std::size_t k)
{
    Porzuc(w, k);
    // A zeroed slot makes a NULL integer or number read as 0 through Calkowita or Liczba.
    Wiersz(w)[k] = 0;
    UstawBitNull(w, k, true);
}

void MagazynWierszy::UstawBajty(std::size_t w, std::size_t k, const char* p, std::size_t n)
{
    // The old value is counted as garbage first. When cell (w, k) already holds text, razem
    // therefore does not stay in m_zajete.
    Porzuc(w, k);
    const char* kopia = Dopisz(p, n);
    Wiersz(w)[k] = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(kopia));
    UstawBitNull(w, k, false);
    // Compaction waits until garbage exceeds 4 MiB and also exceeds the live bytes. It runs after
    // the new pointer is stored, so the new value is moved with the rest.
    if (m_smieci > 4 * 1024 * 1024 && m_smieci > m_zajete)
        Kompaktuj();
}

void MagazynWierszy::Kopiuj(std::size_t w, std::size_t k, const MagazynWierszy& z, std::size_t zw)
{
    if (z.JestNull(zw, k)) {
        UstawNull(w, k);
        return;
    }
    // A text slot of z points into z's own arena, so the bytes are copied into this store's arena
    // rather than copying the pointer.
    if (JestTekstowy(m_rodzaje[k])) {
        const std::string_view t = z.Bajty(zw, k);
        UstawBajty(w, k, t.data(), t.size());
        return;
    }
    std::uint64_t* wiersz = Wiersz(w);
    wiersz[k] = z.Wiersz(zw)[k];
    UstawBitNull(w, k, false);
}

void MagazynWierszy::Ustaw(std::size_t w, std::size_t k, const QVariant& v)
{
    // An invalid or null variant makes the cell NULL whatever the column's kind.
    if (!v.isValid() || v.isNull()) {
        UstawNull(w, k);
        return;
    }
    switch (m_rodzaje[k]) {
    case Rodzaj::Calkowita:
        UstawCalkowita(w, k, v.toLongLong());
        return;
    case Rodzaj::Liczba:
        UstawLiczbe(w, k, v.toDouble());
        return;
    case Rodzaj::Tekst: {
        const QByteArray b = v.toString().toUtf8();
        UstawBajty(w, k, b.constData(), static_cast<std::size_t>(b.size()));
        return;
    }
    case Rodzaj::Bajty: {
        const QByteArray b = v.toByteArray();
        UstawBajty(w, k, b.constData(), static_cast<std::size_t>(b.size()));
        return;
    }
    case Rodzaj::Brak:
        UstawNull(w, k);
        return;
    }
}

const char* MagazynWierszy::Dopisz(const char* p, std::size_t n)
{
    const std::size_t razem = n + DlugoscPrzedrostka(n);
    char* cel = nullptr;
    // Anything over kBlokAreny/4, which is 64 KiB, gets its own exact-size block.
    if (razem > kBlokAreny / 4) {
        // A long value gets a block of its own, so that the shared block is not cut short.
        m_arena.push_back(std::make_unique_for_overwrite<char[]>(razem));
        m_rozmiaryAreny.push_back(razem);
        cel = m_arena.back().get();
    } else {
        // When the current block lacks room, its unused tail is abandoned and is not counted as
        // garbage. For example, with 50 bytes left and razem=100, a new 256 KiB block is started.
        if (razem > m_wolnych) {
            m_arena.push_back(std::make_unique_for_overwrite<char[]>(kBlokAreny));
            m_rozmiaryAreny.push_back(kBlokAreny);
            m_wolne = m_arena.back().get();
            m_wolnych = kBlokAreny;
        }
        cel = m_wolne;
        m_wolne += razem;
        m_wolnych -= razem;
    }
    char* q = cel;
    std::size_t d = n;
    while (d >= 0x80) {
        *q++ = static_cast<char>((d & 0x7f) | 0x80);
        d >>= 7;
    }
    *q++ = static_cast<char>(d);
    // An empty value is just its one-byte prefix holding 0.
    if (n)
        std::memcpy(q, p, n);
    m_zajete += razem;
    return cel;
}

void MagazynWierszy::Kompaktuj()
{
    if (m_smieci == 0)
        return;
    // The old blocks stay alive in stara while every live value is read from them and copied out,
    // and they are freed on return.
    std::vector<std::unique_ptr<char[]>> stara = std::move(m_arena);
    m_arena.clear();
    m_rozmiaryAreny.clear();
    m_wolne = nullptr;
    m_wolnych = m_zajete = m_smieci = 0;
    // Values are copied again in row and column order, so the new arena holds only bytes that a
    // cell refers to.
    for (std::size_t w = 0; w < m_wierszy; ++w)
        for (std::size_t k = 0; k < m_rodzaje.size(); ++k) {
            if (!JestTekstowy(m_rodzaje[k]) || JestNull(w, k))
                continue;
            const std::string_view t = Odczytaj(Wskaznik(Wiersz(w)[k]));
            Wiersz(w)[k] = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Dopisz(t.data(), t.size())));
        }
}

std::size_t MagazynWierszy::Pamiec() const
{
    // This counts whole blocks and whole arena blocks, including unused rows and free space, not
    // only the bytes in use.
    std::size_t n = m_bloki.size() * kWierszyBloku * m_slowa * sizeof(std::uint64_t);
    for (std::size_t r : m_rozmiaryAreny)
        n += r;
    return n;
}
