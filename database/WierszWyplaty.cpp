#include "database/WierszWyplaty.h"

#include "database/Schematy.h"
#include "database/dostep/Polecenie.h"
#include "database/dostep/ZbiorDanych.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

template <typename Typ>
QVariant ZeroKolumny()
{
    if constexpr (std::is_same_v<Typ, bool>)
        return QStringLiteral("0");
    else
        return 0.0;
}

template <typename Typ>
QVariant Wartosc(const Typ& v)
{
    if constexpr (std::is_same_v<Typ, double>)
        return v;
    else if constexpr (std::is_same_v<Typ, bool>)
        return v ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::is_same_v<Typ, int>)
        return static_cast<qlonglong>(v);
    else if constexpr (std::is_same_v<Typ, QString>)
        return v;
    else if constexpr (std::is_same_v<Typ, TtypPlacy>)
        return v == tp_Nieznana ? QVariant() : QVariant(QString(ZnakTypuPlacy(v)));
    else if constexpr (std::is_same_v<Typ, TwyplataGP>)
        return TekstSposobuWyplaty(v);
    else if constexpr (std::is_same_v<Typ, TskladnikPlacy>) {
        v.WymagajZapisu(); // what the text cannot hold is refused, never cut
        return v.TekstZapisu();
    } else {
        return v.WydajString();
    }
}

// The fields read from their column's text.
template <typename Typ>
constexpr bool CzytanyZTekstu = !std::is_same_v<Typ, double> && !std::is_same_v<Typ, bool> && !std::is_same_v<Typ, int>;

template <typename Typ>
void UstawZTekstu(Typ& pole, const QString& t)
{
    if constexpr (std::is_same_v<Typ, QString>)
        pole = t;
    else if constexpr (std::is_same_v<Typ, TtypPlacy>)
        pole = TypPlacyZeZnaku(t);
    else if constexpr (std::is_same_v<Typ, TwyplataGP>)
        pole = SposobWyplatyZTekstu(t);
    else if constexpr (std::is_same_v<Typ, TskladnikPlacy>)
        pole.CzytajZeStringu(t);
    else
        pole.LadujString(t);
}

template <typename Typ>
void Ustaw(Typ& pole, const QVariant& v)
{
    if constexpr (std::is_same_v<Typ, double>)
        pole = v.toDouble();
    else if constexpr (std::is_same_v<Typ, bool>)
        pole = v.toString() == QLatin1String("1");
    else if constexpr (std::is_same_v<Typ, int>)
        pole = static_cast<int>(v.toLongLong());
    else
        UstawZTekstu(pole, v.toString());
}

// A column's value as read: the dataset's stored cell (m set; a QVariant is
// made only for the kinds read as one) or a value handed as a QVariant.
struct TodczytKolumny {
    const MagazynWierszy* m = nullptr;
    size_t w = 0;
    size_t k = 0;
    std::optional<QVariant> v;
    QVariant Wariant() const { return m ? m->Wartosc(w, k) : v.value_or(QVariant()); }
};

// Whether a stored component text has a blank symbol (the five characters
// after the sign), which the component's reader takes for an empty slot; only
// an ASCII start is judged, any other text is left to the reader.
bool PustySlotSkladnika(std::string_view b)
{
    const size_t n = std::min<size_t>(b.size(), 6);
    for (size_t j = 0; j < n; ++j) {
        const auto c = static_cast<unsigned char>(b[j]);
        if (c >= 0x80 || (j > 0 && c != ' ' && (c < '\t' || c > '\r')))
            return false;
    }
    return true;
}

// Ustaw from the read column into a field of a cleared record, the numbers
// and flags of a stored cell without a QVariant (the same value QVariant's
// conversion gives: NULL reads 0 or false).
template <typename Typ>
void Ustaw(Typ& pole, const TodczytKolumny& o)
{
    using R = MagazynWierszy::Rodzaj;
    if (o.m) {
        const R rodzaj = o.m->RodzajKolumny(o.k);
        const bool pusta = o.m->JestNull(o.w, o.k);
        if constexpr (std::is_same_v<Typ, double>) {
            if (rodzaj == R::Liczba) {
                pole = pusta ? 0.0 : o.m->Liczba(o.w, o.k);
                return;
            }
            if (rodzaj == R::Calkowita) {
                pole = pusta ? 0.0 : static_cast<double>(o.m->Calkowita(o.w, o.k));
                return;
            }
        } else if constexpr (std::is_same_v<Typ, bool>) {
            if (rodzaj == R::Tekst) {
                pole = o.m->Bajty(o.w, o.k) == "1"; // only "1" reads as the text "1"
                return;
            }
        } else if constexpr (std::is_same_v<Typ, int>) {
            if (rodzaj == R::Calkowita) {
                pole = pusta ? 0 : static_cast<int>(o.m->Calkowita(o.w, o.k));
                return;
            }
        } else if constexpr (std::is_same_v<Typ, TtypPlacy> || std::is_same_v<Typ, TwyplataGP>) {
            // A one-letter code (an ASCII byte) read without a text of its own.
            const std::string_view b = pusta || rodzaj != R::Tekst ? std::string_view() : o.m->Bajty(o.w, o.k);
            if (b.size() == 1 && static_cast<unsigned char>(b[0]) < 0x80) {
                const char16_t z = static_cast<unsigned char>(b[0]);
                if constexpr (std::is_same_v<Typ, TtypPlacy>)
                    pole = TypPlacyZeZnaku(QStringView(&z, 1));
                else
                    pole = SposobWyplatyZTekstu(QStringView(&z, 1));
                return;
            }
        } else if constexpr (std::is_same_v<Typ, TskladnikPlacy>) {
            // What the text reader makes of a blank symbol is an empty slot,
            // as the cleared record's slot is already.
            if (rodzaj == R::Tekst && PustySlotSkladnika(o.m->Bajty(o.w, o.k)))
                return;
        }
        if constexpr (CzytanyZTekstu<Typ>) {
            if (rodzaj == R::Tekst) {
                // The text the cell's QVariant would hold (a NULL cell: a null text).
                const std::string_view b = pusta ? std::string_view() : o.m->Bajty(o.w, o.k);
                UstawZTekstu(pole, pusta ? QString() : QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
                return;
            }
        }
    }
    Ustaw(pole, o.Wariant());
}

bool CzytanaWFormacie(TkolumnaPola zapis, int format)
{
    switch (zapis) {
    case TkolumnaPola::Brak:
    case TkolumnaPola::Format:
        return false;
    case TkolumnaPola::StaryFormat:
    case TkolumnaPola::StaryZNowym:
        return format < FormatWypDrugi;
    case TkolumnaPola::NowyFormat:
        return format >= FormatWypDrugi;
    default:
        return true;
    }
}

// What the reader and the writer look up of a field on every payment, packed
// small and together: its column's part and write rule, and a number, flag or
// integer field's fixed place in the record, where it is read from and
// compared with its stored cell without going through its access function.
struct TmiejscePola {
    enum class Typ : std::uint8_t { Inny, Liczba, Flaga, Calkowita };
    Typ typ = Typ::Inny;
    TkolumnaPola zapis = TkolumnaPola::Brak; // the descriptor's
    bool kolumna = false;                    // it names a column
    bool wpis = false;                       // its column has a board entry
    TzapisKolumny zapisKolumny = TzapisKolumny::Nigdy;
    std::uint16_t czesc = 0;
    bool skladnik = false; // a component slot (Inny) at its place przesuniecie
    std::uint32_t przesuniecie = 0;
};

// The same for OpisyPolPlac()'s fields, in its order; a field whose access
// function does not give a member of the record itself stays Inny.
const std::vector<TmiejscePola>& MiejscaPol()
{
    static const std::vector<TmiejscePola> miejsca = [] {
        std::vector<TmiejscePola> w;
        const auto a = std::make_unique<TrekordPlac>();
        const auto b = std::make_unique<TrekordPlac>();
        for (const TopisPolaPlac& o : OpisyPolPlac()) {
            TmiejscePola m;
            m.zapis = o.zapis;
            m.kolumna = !o.kolumna.isEmpty();
            if (const TkolumnaWyplaty* k = m.kolumna ? KolumnaWyplaty(o.kolumna) : nullptr) {
                m.wpis = true;
                m.zapisKolumny = k->zapis;
                m.czesc = static_cast<std::uint16_t>(k->czesc);
            }
            std::visit(
                [&](auto dostep) {
                    using Typ = std::remove_cvref_t<decltype(dostep(*a))>;
                    constexpr TmiejscePola::Typ typ = std::is_same_v<Typ, double> ? TmiejscePola::Typ::Liczba
                                                      : std::is_same_v<Typ, bool> ? TmiejscePola::Typ::Flaga
                                                      : std::is_same_v<Typ, int>  ? TmiejscePola::Typ::Calkowita
                                                                                  : TmiejscePola::Typ::Inny;
                    if constexpr (typ != TmiejscePola::Typ::Inny || std::is_same_v<Typ, TskladnikPlacy>) {
                        const auto miejsce = [](TrekordPlac& r, Typ& pole) {
                            return reinterpret_cast<std::uintptr_t>(&pole) - reinterpret_cast<std::uintptr_t>(&r);
                        };
                        const std::uintptr_t pa = miejsce(*a, dostep(*a));
                        if (pa == miejsce(*b, dostep(*b)) && pa + sizeof(Typ) <= sizeof(TrekordPlac)) {
                            m.typ = typ;
                            m.skladnik = std::is_same_v<Typ, TskladnikPlacy>;
                            m.przesuniecie = static_cast<std::uint32_t>(pa);
                        }
                    }
                },
                o.dostep);
            w.push_back(m);
        }
        return w;
    }();
    return miejsca;
}

template <typename Typ>
Typ& PoleWMiejscu(TrekordPlac& R, std::uint32_t przesuniecie)
{
    return *reinterpret_cast<Typ*>(reinterpret_cast<char*>(&R) + przesuniecie);
}

template <typename Typ>
Typ& PoleWMiejscu(TrekordPlac& R, const TmiejscePola& m)
{
    return PoleWMiejscu<Typ>(R, m.przesuniecie);
}

// The cells of one stored row, for readers that take many of them in turn.
struct TkomorkiWiersza {
    const std::uint64_t* slowa = nullptr;
    const MagazynWierszy::Rodzaj* rodzaje = nullptr;
    size_t kolumn = 0;
    TkomorkiWiersza() = default;
    TkomorkiWiersza(const MagazynWierszy& m, size_t w) : slowa(m.Slowa(w)), rodzaje(m.Rodzaje()), kolumn(m.LiczbaKolumn()) {}
    MagazynWierszy::Rodzaj Rodzaj(size_t k) const { return rodzaje[k]; }
    bool Null(size_t k) const { return (slowa[kolumn + (k >> 6)] >> (k & 63)) & 1u; }
    std::int64_t Calkowita(size_t k) const { return static_cast<std::int64_t>(slowa[k]); }
    double Liczba(size_t k) const
    {
        double d;
        std::memcpy(&d, &slowa[k], sizeof d);
        return d;
    }
    std::string_view Bajty(size_t k) const { return Null(k) ? std::string_view() : MagazynWierszy::BajtySlowa(slowa[k]); }
};

// Ustaw of a number, flag or integer field (of kind T, at its place in the
// record) from cell k of a row as the QVariant-free reader above takes it;
// false where that reader would go on to the cell's QVariant.
template <TmiejscePola::Typ T>
[[gnu::always_inline]] inline bool UstawRodzajuZKomorki(TrekordPlac& R, std::uint32_t przesuniecie,
                                                        const TkomorkiWiersza& c, size_t k)
{
    using Rd = MagazynWierszy::Rodzaj;
    const Rd rodzaj = c.Rodzaj(k);
    const std::uint64_t* s = c.slowa;
    if constexpr (T == TmiejscePola::Typ::Liczba) {
        if (rodzaj == Rd::Liczba) {
            double d = 0.0;
            if (!c.Null(k))
                std::memcpy(&d, &s[k], sizeof d);
            PoleWMiejscu<double>(R, przesuniecie) = d;
            return true;
        }
        if (rodzaj == Rd::Calkowita) {
            PoleWMiejscu<double>(R, przesuniecie) = c.Null(k) ? 0.0 : static_cast<double>(static_cast<std::int64_t>(s[k]));
            return true;
        }
    } else if constexpr (T == TmiejscePola::Typ::Flaga) {
        if (rodzaj == Rd::Tekst) {
            PoleWMiejscu<bool>(R, przesuniecie) = !c.Null(k) && MagazynWierszy::BajtySlowa(s[k]) == "1";
            return true;
        }
    } else if constexpr (T == TmiejscePola::Typ::Calkowita) {
        if (rodzaj == Rd::Calkowita) {
            PoleWMiejscu<int>(R, przesuniecie) = c.Null(k) ? 0 : static_cast<int>(static_cast<std::int64_t>(s[k]));
            return true;
        }
    }
    return false;
}

// The same for a field of any kind; false for the kinds it does not take.
bool UstawZKomorki(TrekordPlac& R, const TmiejscePola& miejsce, const TkomorkiWiersza& c, size_t k)
{
    switch (miejsce.typ) {
    case TmiejscePola::Typ::Liczba:
        return UstawRodzajuZKomorki<TmiejscePola::Typ::Liczba>(R, miejsce.przesuniecie, c, k);
    case TmiejscePola::Typ::Flaga:
        return UstawRodzajuZKomorki<TmiejscePola::Typ::Flaga>(R, miejsce.przesuniecie, c, k);
    case TmiejscePola::Typ::Calkowita:
        return UstawRodzajuZKomorki<TmiejscePola::Typ::Calkowita>(R, miejsce.przesuniecie, c, k);
    case TmiejscePola::Typ::Inny:
        break;
    }
    return false;
}

// Calls f(column, value) for every column the record writes.
template <typename F>
void KolumnyZapisu(const TrekordPlac& R, F&& f)
{
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        const QVariant v = WartoscKolumnyWyplaty(R, o);
        if (!v.isValid())
            continue;
        f(o.kolumna, v);
        if (!o.kopia.isEmpty())
            f(o.kopia, v);
    }
    for (const TopisKolumnyBezPola& k : KolumnyWyplatyBezPola())
        if (k.rodzaj == TkolumnaBezPola::Zero)
            f(k.kolumna, QVariant(0.0));
}



bool TekstSlotu(const TopisPolaPlac& o)
{
    return std::holds_alternative<TskladnikPlacy& (*)(TrekordPlac&)>(o.dostep)
           || std::holds_alternative<TdefiAbsSwiadcz& (*)(TrekordPlac&)>(o.dostep);
}

bool TakaSamaWartoscWierszWyplaty(const QVariant& zapisana, const QVariant& nowa, bool przyciete)
{
    if (!zapisana.isValid())
        return false;
    if (nowa.typeId() == QMetaType::QString)
        return przyciete ? zapisana.toString().trimmed() == nowa.toString().trimmed()
                         : zapisana.toString() == nowa.toString();
    if (nowa.typeId() == QMetaType::Double)
        return zapisana.toDouble() == nowa.toDouble();
    return zapisana.toLongLong() == nowa.toLongLong();
}

// Stored UTF-8 bytes against a text as their decoded text compares with it
// (both trimmed when asked): ASCII on both sides compares char for char.
bool TakiSamTekst(std::string_view b, const QString& t, bool przyciete)
{
    const bool ascii = std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })
                       && std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QString z = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
        return przyciete ? z.trimmed() == t.trimmed() : z == t;
    }
    QStringView v(t);
    if (przyciete) {
        // What QString::trimmed takes off an ASCII text.
        const auto bialy = [](char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!b.empty() && bialy(static_cast<char16_t>(b.front())))
            b.remove_prefix(1);
        while (!b.empty() && bialy(static_cast<char16_t>(b.back())))
            b.remove_suffix(1);
        v = v.trimmed();
    }
    return b.size() == static_cast<size_t>(v.size())
           && std::equal(b.begin(), b.end(), v.begin(), [](char c, QChar q) { return static_cast<char16_t>(c) == q.unicode(); });
}

// Whether field p of the current row holds nowa: compared on its stored cell
// where the kinds allow (as TakaSamaWartoscWierszWyplaty compares the QVariant read), else
// on the value read.
bool TakaSamaWartoscPola(const Pole* p, const QVariant& nowa, bool przyciete)
{
    using R = MagazynWierszy::Rodzaj;
    size_t w = 0;
    const MagazynWierszy* m = p->Zbior()->KomorkaBiezaca(p, w);
    const size_t k = static_cast<size_t>(p->Indeks());
    const R rodzaj = m ? m->RodzajKolumny(k) : R::Brak;
    if (rodzaj == R::Liczba || rodzaj == R::Calkowita || rodzaj == R::Tekst) {
        if (m->JestNull(w, k))
            return false;
        switch (nowa.typeId()) {
        case QMetaType::Double:
            if (rodzaj != R::Tekst)
                return (rodzaj == R::Liczba ? m->Liczba(w, k) : static_cast<double>(m->Calkowita(w, k)))
                       == nowa.toDouble();
            break;
        case QMetaType::LongLong:
            if (rodzaj == R::Calkowita)
                return m->Calkowita(w, k) == nowa.toLongLong();
            break;
        case QMetaType::QString:
            if (rodzaj == R::Tekst)
                return TakiSamTekst(m->Bajty(w, k), nowa.toString(), przyciete);
            break;
        default:
            break;
        }
    }
    return TakaSamaWartoscWierszWyplaty(p->Wartosc(), nowa, przyciete);
}

// How a column compares with the value the record writes into it, decided on
// the stored cell and the record's own field, without making the value.
enum class TporownanieKomorki : std::uint8_t {
    NiePisana, // the field writes no value into its column for this payment
    Taka,      // the cell holds the value as the writer would write it
    Inna,      // it does not
    Nieznane,  // only the value made by the writer tells (TakaSamaWartoscPola)
};

// The cell of p against a number, an integer or a text in the form the writer
// gives it, as TakaSamaWartoscPola compares that value: a NULL cell of these
// kinds never holds a value; a number against a number or an integer cell,
// an integer against an integer cell, a text against a text cell exactly.
TporownanieKomorki PorownajLiczbeInaczej(const TkomorkiWiersza& c, size_t k, double v)
{
    using R = MagazynWierszy::Rodzaj;
    const R rodzaj = c.Rodzaj(k);
    if (rodzaj != R::Liczba && rodzaj != R::Calkowita)
        return rodzaj == R::Tekst && c.Null(k) ? TporownanieKomorki::Inna : TporownanieKomorki::Nieznane;
    if (c.Null(k))
        return TporownanieKomorki::Inna;
    const double zapisana = rodzaj == R::Liczba ? c.Liczba(k) : static_cast<double>(c.Calkowita(k));
    return zapisana == v ? TporownanieKomorki::Taka : TporownanieKomorki::Inna;
}

// The common case, a number in a number cell, at once; the rest as above.
inline TporownanieKomorki PorownajLiczbe(const TkomorkiWiersza& c, size_t k, double v)
{
    if (c.Rodzaj(k) == MagazynWierszy::Rodzaj::Liczba && !c.Null(k))
        return c.Liczba(k) == v ? TporownanieKomorki::Taka : TporownanieKomorki::Inna;
    return PorownajLiczbeInaczej(c, k, v);
}

TporownanieKomorki PorownajCalkowita(const TkomorkiWiersza& c, size_t k, qint64 v)
{
    using R = MagazynWierszy::Rodzaj;
    const R rodzaj = c.Rodzaj(k);
    if (rodzaj != R::Calkowita)
        return (rodzaj == R::Liczba || rodzaj == R::Tekst) && c.Null(k) ? TporownanieKomorki::Inna
                                                                       : TporownanieKomorki::Nieznane;
    if (c.Null(k))
        return TporownanieKomorki::Inna;
    return c.Calkowita(k) == v ? TporownanieKomorki::Taka : TporownanieKomorki::Inna;
}

TporownanieKomorki PorownajTekst(const TkomorkiWiersza& c, size_t k, const QString& v)
{
    using R = MagazynWierszy::Rodzaj;
    const R rodzaj = c.Rodzaj(k);
    if (rodzaj != R::Tekst)
        return (rodzaj == R::Liczba || rodzaj == R::Calkowita) && c.Null(k) ? TporownanieKomorki::Inna
                                                                           : TporownanieKomorki::Nieznane;
    if (c.Null(k))
        return TporownanieKomorki::Inna;
    return TakiSamTekst(c.Bajty(k), v, false) ? TporownanieKomorki::Taka : TporownanieKomorki::Inna;
}

inline TporownanieKomorki PorownajFlage(const TkomorkiWiersza& c, size_t k, bool v)
{
    using R = MagazynWierszy::Rodzaj;
    if (c.Rodzaj(k) != R::Tekst)
        return PorownajTekst(c, k, QString());
    if (c.Null(k))
        return TporownanieKomorki::Inna;
    return c.Bajty(k) == (v ? "1" : "0") ? TporownanieKomorki::Taka : TporownanieKomorki::Inna;
}

// The stored cells of data field p (its column k): in wiersz when the caller
// knows every data field to be there, else as the dataset says; false when
// the field has no stored cell.
bool KomorkiPola(const Pole* p, int kolumna, const TkomorkiWiersza* wiersz, TkomorkiWiersza& c, size_t& k)
{
    if (wiersz && kolumna >= 0) {
        c = *wiersz;
        k = static_cast<size_t>(kolumna);
        return true;
    }
    size_t w = 0;
    const MagazynWierszy* m = p->Zbior()->KomorkaBiezaca(p, w);
    if (!m)
        return false;
    c = TkomorkiWiersza(*m, w);
    k = static_cast<size_t>(p->Indeks());
    return true;
}

// A number, flag or integer field of kind T of R, at its place (zero: the 0 a
// later format writes instead), against cell k.
template <TmiejscePola::Typ T>
TporownanieKomorki PorownajRodzajWMiejscu(std::uint32_t przesuniecie, const TrekordPlac& R, bool zero,
                                          const TkomorkiWiersza& c, size_t k)
{
    TrekordPlac& r = const_cast<TrekordPlac&>(R); // only read
    if constexpr (T == TmiejscePola::Typ::Liczba)
        return PorownajLiczbe(c, k, zero ? 0.0 : PoleWMiejscu<double>(r, przesuniecie));
    else if constexpr (T == TmiejscePola::Typ::Flaga)
        return PorownajFlage(c, k, zero ? false : PoleWMiejscu<bool>(r, przesuniecie));
    else if constexpr (T == TmiejscePola::Typ::Calkowita)
        return zero ? PorownajLiczbe(c, k, 0.0) : PorownajCalkowita(c, k, PoleWMiejscu<int>(r, przesuniecie));
    else
        return TporownanieKomorki::Nieznane;
}

// The same for field m of any kind; Nieznane for the kinds it does not take.
TporownanieKomorki PorownajPoleWMiejscu(const TmiejscePola& m, const TrekordPlac& R, bool zero,
                                        const TkomorkiWiersza& c, size_t k)
{
    switch (m.typ) {
    case TmiejscePola::Typ::Liczba:
        return PorownajRodzajWMiejscu<TmiejscePola::Typ::Liczba>(m.przesuniecie, R, zero, c, k);
    case TmiejscePola::Typ::Flaga:
        return PorownajRodzajWMiejscu<TmiejscePola::Typ::Flaga>(m.przesuniecie, R, zero, c, k);
    case TmiejscePola::Typ::Calkowita:
        return PorownajRodzajWMiejscu<TmiejscePola::Typ::Calkowita>(m.przesuniecie, R, zero, c, k);
    case TmiejscePola::Typ::Inny:
        break;
    }
    return TporownanieKomorki::Nieznane;
}

// Whether field m writes its column for a payment of the later format (nowy)
// or of an earlier one.
bool PiszeKolumne(const TmiejscePola& m, bool nowy)
{
    return m.kolumna && m.zapis != TkolumnaPola::Odczyt && !(m.zapis == TkolumnaPola::NowyFormat && !nowy)
           && !(m.zapis == TkolumnaPola::StaryZNowym && nowy);
}

// Field o of R against the current row's column p, as WartoscKolumnyWyplaty
// makes the value and TakaSamaWartoscPola compares it (texts untrimmed).
TporownanieKomorki PorownajKomorke(const Pole* p, int kolumna, const TopisPolaPlac& o, const TmiejscePola& miejsce,
                                   const TrekordPlac& R, const TkomorkiWiersza* wiersz)
{
    const bool nowy = R.NformatWyp >= FormatWypDrugi;
    if (!PiszeKolumne(miejsce, nowy))
        return TporownanieKomorki::NiePisana;
    TkomorkiWiersza m;
    size_t k = 0;
    if (!KomorkiPola(p, kolumna, wiersz, m, k))
        return TporownanieKomorki::Nieznane;
    const bool zero = miejsce.zapis == TkolumnaPola::StaryFormat && nowy;
    if (miejsce.typ != TmiejscePola::Typ::Inny)
        return PorownajPoleWMiejscu(miejsce, R, zero, m, k);
    TrekordPlac& r = const_cast<TrekordPlac&>(R); // only read through the field functions
    return std::visit(
        [&](auto dostep) {
            using Typ = std::remove_cvref_t<decltype(dostep(r))>;
            if constexpr (std::is_same_v<Typ, bool>)
                return PorownajFlage(m, k, zero ? false : dostep(r));
            else if constexpr (std::is_same_v<Typ, double>)
                return PorownajLiczbe(m, k, zero ? 0.0 : dostep(r));
            else if constexpr (std::is_same_v<Typ, int>)
                return zero ? PorownajLiczbe(m, k, 0.0) : PorownajCalkowita(m, k, dostep(r));
            else if constexpr (std::is_same_v<Typ, QString>)
                return zero ? TporownanieKomorki::Nieznane : PorownajTekst(m, k, dostep(r));
            else if constexpr (std::is_same_v<Typ, TwyplataGP>)
                return zero ? TporownanieKomorki::Nieznane : PorownajTekst(m, k, TekstSposobuWyplaty(dostep(r)));
            else
                return TporownanieKomorki::Nieznane;
        },
        o.dostep);
}

bool CzytanaCzesc(const TmiejscePola& k, unsigned P)
{
    if (!k.wpis)
        return false;
    if (k.czesc == cw_Zawsze)
        return true;
    if (P & cw_BezTresci)
        return false;
    return k.czesc == cw_Tresc || (k.czesc & P) != 0;
}

bool PisanaCzesc(const TmiejscePola& k, unsigned P, TrodzajZapisu rodzaj)
{
    if (!k.wpis || k.zapisKolumny == TzapisKolumny::Nigdy)
        return false;
    if (rodzaj == TrodzajZapisu::Calosc)
        return true;
    const bool kalk = rodzaj == TrodzajZapisu::Kalkulacja;
    switch (k.zapisKolumny) {
    case TzapisKolumny::Specjalny:
        return (P & cw_Specjal) && !kalk;
    case TzapisKolumny::ZUbezpLubWypl:
        return (P & (cw_Ubezp | cw_Wypla)) != 0;
    case TzapisKolumny::ZWyplata:
        return (P & cw_Wypla) != 0;
    default:
        break;
    }
    const bool czesc = k.czesc == cw_Zawsze || k.czesc == cw_Tresc || (k.czesc & P) != 0;
    if (!czesc)
        return false;
    if (k.zapisKolumny == TzapisKolumny::Uzytkownik)
        return !kalk;
    if (k.zapisKolumny == TzapisKolumny::Kalkulacja)
        return kalk;
    return true;
}

// The descriptors of the format's fields, read before all others.
const std::vector<std::uint32_t>& OpisyFormatu()
{
    static const std::vector<std::uint32_t> opisy = [] {
        std::vector<std::uint32_t> w;
        const auto& miejsca = MiejscaPol();
        for (size_t i = 0; i < miejsca.size(); ++i)
            if (miejsca[i].zapis == TkolumnaPola::Format)
                w.push_back(static_cast<std::uint32_t>(i));
        return w;
    }();
    return opisy;
}

// Reads the parts P into R, cleared or new, through ustaw(descriptor index),
// which sets that field of R from its column (UstawZKolumny: from a
// TodczytKolumny).
template <typename F>
void CzytajCzesci(F&& ustaw, TrekordPlac& R, unsigned P, unsigned tryb);

// The same, the fields after the format read by reszta(P, format) instead.
template <typename F, typename G>
void CzytajCzesci(F&& ustaw, G&& reszta, TrekordPlac& R, unsigned P, unsigned tryb)
{
    if ((P & (cw_Piec | cw_BezTresci)) == 0)
        P |= cw_Piec;
    R.Opisy_Tak = P & cw_Opisy;
    R.Sklad_Tak = P & cw_Sklad;
    R.Wypla_Tak = P & cw_Wypla;
    R.Ubezp_Tak = P & cw_Ubezp;
    R.Absnc_Tak = P & cw_Absnc;
    R.Bez_Tresci = P & cw_BezTresci;
    R.Scal_SKSW = tryb & tw_Scal;
    R.cel_Kalk = tryb & tw_Kalk;
    R.cel_Inne = !R.cel_Kalk;
    for (std::uint32_t i : OpisyFormatu())
        ustaw(i);
    R.NformatWyp = DobryFormatWyp(R.NformatWyp);
    reszta(P, R.NformatWyp);
    if (R.Ubezp_Tak)
        for (TopisUbezp& l : R.Ubezpiecze.linie)
            if (!l.Objety)
                l.Czysc();
    if (!R.Bez_Tresci && R.NformatWyp < FormatWypDrugi)
        R.RstarePP.LiczRPUKS();
    if (R.Wypla_Tak)
        R.GotowkaGP = R.DoWyplaty - R.PrzelewGP;
    if (R.Sklad_Tak)
        R.ileSkladn = TskladnikiListy::Rozmiar;
    if (R.Absnc_Tak)
        R.ileAbsenc = TswiadczeListy::Ile;
    if (R.Scal_SKSW) {
        if (R.Sklad_Tak)
            R.ScalSkladniki();
        if (R.Absnc_Tak)
            R.ScalAbsSwiadcz();
    }
    R.ZNALEZIONO = true;
}

// Whether descriptor i is read with parts P in format.
bool CzytanaPrzy(const TmiejscePola& m, unsigned P, int format)
{
    return m.zapis != TkolumnaPola::Format && CzytanaWFormacie(m.zapis, format) && CzytanaCzesc(m, P);
}

template <typename F>
void CzytajCzesci(F&& ustaw, TrekordPlac& R, unsigned P, unsigned tryb)
{
    CzytajCzesci(
        ustaw,
        [&ustaw](unsigned czesci, int format) {
            const auto& miejsca = MiejscaPol();
            for (size_t i = 0; i < miejsca.size(); ++i)
                if (CzytanaPrzy(miejsca[i], czesci, format))
                    ustaw(i);
        },
        R, P, tryb);
}

// The field of descriptor i of R from its column, read as kolumna(i) gives it.
template <typename F>
auto UstawZKolumny(TrekordPlac& R, F&& kolumna)
{
    return [&R, &opisy = OpisyPolPlac(), kolumna = std::forward<F>(kolumna)](size_t i) {
        std::visit([&](auto dostep) { Ustaw(dostep(R), kolumna(i)); }, opisy[i].dostep);
    };
}

} // namespace

// A plan's step for a number, flag or integer field, to the list of its kind.
template <typename Plan, typename Krok>
void DodajWgTypu(Plan& plan, TmiejscePola::Typ typ, const Krok& k)
{
    if (typ == TmiejscePola::Typ::Liczba)
        plan.liczby.push_back(k);
    else if (typ == TmiejscePola::Typ::Flaga)
        plan.flagi.push_back(k);
    else
        plan.calkowite.push_back(k);
}

// A read's fields by what takes them: numbers, flags and integers of the
// stored row at their place in the record, and the rest by descriptor.
struct TplanOdczytu {
    struct Krok {
        std::uint32_t kolumna;
        std::uint32_t opis;         // its descriptor, and place in MiejscaPol()
        std::uint32_t przesuniecie; // the field's place in the record
    };
    unsigned czesci = 0;
    int format = -1;
    quint64 uklad = 0;
    std::vector<Krok> liczby, flagi, calkowite;
    std::vector<std::uint32_t> reszta;
};

const TplanOdczytu& TpolaWyplaty::PlanOdczytu(unsigned czesci, int format) const
{
    const std::vector<int>& kolumny = KolumnyPol();
    if (m_plan && m_plan->czesci == czesci && m_plan->format == format && m_plan->uklad == m_uklad)
        return *m_plan;
    auto plan = std::make_shared<TplanOdczytu>();
    plan->czesci = czesci;
    plan->format = format;
    plan->uklad = m_uklad;
    const auto& miejsca = MiejscaPol();
    for (size_t i = 0; i < miejsca.size(); ++i) {
        const TmiejscePola& m = miejsca[i];
        if (!CzytanaPrzy(m, czesci, format))
            continue;
        if (kolumny[i] < 0 || m.typ == TmiejscePola::Typ::Inny)
            plan->reszta.push_back(static_cast<std::uint32_t>(i));
        else
            DodajWgTypu(*plan, m.typ,
                        TplanOdczytu::Krok{static_cast<std::uint32_t>(kolumny[i]), static_cast<std::uint32_t>(i),
                                           m.przesuniecie});
    }
    m_plan = std::move(plan);
    return *m_plan;
}

// A write's fields by how they are compared: numbers, flags and integers
// (with their second column, if any) on the stored row's cells, at once; the
// rest field by field.
struct TplanZapisu {
    struct Krok {
        std::uint32_t kolumna;
        std::int32_t kopia; // -1: no second column
        std::uint32_t opis; // its descriptor, and place in MiejscaPol()
        bool zero;          // the later format writes 0 instead
        std::uint32_t przesuniecie; // the field's place in the record
    };
    unsigned czesci = 0;
    TrodzajZapisu rodzaj = TrodzajZapisu::Calosc;
    bool nowy = false;
    quint64 uklad = 0;
    std::vector<Krok> liczby, flagi, calkowite, skladniki;
    std::vector<std::uint32_t> reszta;
};

const TplanZapisu& TpolaWyplaty::PlanZapisu(unsigned czesci, TrodzajZapisu rodzaj, bool nowy) const
{
    const std::vector<int>& kolumny = KolumnyPol();
    const std::vector<int>& kolumnyKopii = KolumnyKopii();
    if (m_planZapisu && m_planZapisu->czesci == czesci && m_planZapisu->rodzaj == rodzaj && m_planZapisu->nowy == nowy
        && m_planZapisu->uklad == m_uklad)
        return *m_planZapisu;
    auto plan = std::make_shared<TplanZapisu>();
    plan->czesci = czesci;
    plan->rodzaj = rodzaj;
    plan->nowy = nowy;
    plan->uklad = m_uklad;
    const auto& miejsca = MiejscaPol();
    for (size_t i = 0; i < miejsca.size(); ++i) {
        const TmiejscePola& m = miejsca[i];
        // What PorownajKomorke finds not written is left out.
        if (!pola[i] || !PisanaCzesc(m, czesci, rodzaj) || !PiszeKolumne(m, nowy))
            continue;
        if (m.skladnik && kolumny[i] >= 0 && !kopie[i] && m.zapis != TkolumnaPola::StaryFormat) {
            plan->skladniki.push_back(
                {static_cast<std::uint32_t>(kolumny[i]), -1, static_cast<std::uint32_t>(i), false, m.przesuniecie});
            continue;
        }
        if (m.typ == TmiejscePola::Typ::Inny || kolumny[i] < 0 || (kopie[i] && kolumnyKopii[i] < 0)) {
            plan->reszta.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        const TplanZapisu::Krok k{static_cast<std::uint32_t>(kolumny[i]), kopie[i] ? kolumnyKopii[i] : -1,
                                  static_cast<std::uint32_t>(i), m.zapis == TkolumnaPola::StaryFormat && nowy,
                                  m.przesuniecie};
        DodajWgTypu(*plan, m.typ, k);
    }
    m_planZapisu = std::move(plan);
    return *m_planZapisu;
}

const std::vector<TopisKolumnyBezPola>& KolumnyWyplatyBezPola()
{
    using R = TkolumnaBezPola;
    static const std::vector<TopisKolumnyBezPola> kolumny{
        {QStringLiteral("IDWYPLATY"), R::Klucz},  {QStringLiteral("IDLISTY"), R::Klucz},
        {QStringLiteral("ForsujEdit"), R::Ekran}, {QStringLiteral("Komentarz"), R::Ekran},
        {QStringLiteral("OpcjaTypu"), R::Zapas},  {QStringLiteral("PitOsoby"), R::Zapas},
        {QStringLiteral("PitZbior"), R::Zapas},   {QStringLiteral("Skladnik13"), R::Zapas},
        {QStringLiteral("Skladnik14"), R::Zapas}, {QStringLiteral("ProcChorZa"), R::Zero},
        {QStringLiteral("WartChorZa"), R::Zero},  {QStringLiteral("ProcWypaOs"), R::Zero},
        {QStringLiteral("WartWypaOs"), R::Zero},  {QStringLiteral("ProcZdrwZa"), R::Zero},
        {QStringLiteral("WartZdrwZa"), R::Zero},  {QStringLiteral("ProcFpraOs"), R::Zero},
        {QStringLiteral("WartFpraOs"), R::Zero},  {QStringLiteral("Xhhh"), R::Zapas},
        {QStringLiteral("N333"), R::Zapas},       {QStringLiteral("N444"), R::Zapas},
        {QStringLiteral("N555"), R::Zapas},       {QStringLiteral("T888"), R::Zapas},
        {QStringLiteral("T999"), R::Zapas},       {QStringLiteral("WersjaWiersza"), R::Klucz},
    };
    return kolumny;
}

const std::vector<TkolumnaWyplaty>& KolumnyWyplaty()
{
    using Tz = TzapisKolumny;
    static const std::vector<TkolumnaWyplaty> kolumny{
    {"IDWYPLATY", nullptr, cw_Brak, Tz::Oba, 0, "-----"},
    {"IDLISTY", nullptr, cw_Brak, Tz::Oba, 0, "-----"},
    {"IDOSOBY", nullptr, cw_Zawsze, Tz::Nigdy, 0, "-----"},
    {"NAZWISKO", nullptr, cw_Zawsze, Tz::Nigdy, 6, "RF---"},
    {"IMIE", nullptr, cw_Zawsze, Tz::Nigdy, 7, "RF---"},
    {"CECHA", nullptr, cw_Zawsze, Tz::Nigdy, 8, "RF---"},
    {"OpisOsoby", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"LPOSOBY", nullptr, cw_Brak, Tz::Oba, 3, "RF---", "LP"},
    {"NazwaListy", nullptr, cw_Tresc, Tz::Nigdy, 9, "RF---"},
    {"ForsujEdit", nullptr, cw_Brak, Tz::Oba, 0, "---QZ"},
    {"CalcFiltr", nullptr, cw_Brak, Tz::Oba, 1, "-F-Q-", "Filtr"},
    {"TypPlacy", nullptr, cw_Tresc, Tz::Specjalny, 11, "RFW-Z", "Typ wynagr."},
    {"DoRyczaltu", nullptr, cw_Tresc, Tz::Oba, 13, "RFWQZ"},
    {"OpcjaLogi", nullptr, cw_Tresc, Tz::Oba, 15, "RFWQZ"},
    {"OpcjaTypu", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"PitOsoby", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"PitZbior", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"WarPlacyStaw", nullptr, cw_Opisy, Tz::Oba, 20, "RFW-Z", "Wynagr.-stawka"},
    {"DniRobocze", nullptr, cw_Opisy, Tz::Oba, 21, "RFW-Z"},
    {"GodzRobocze", nullptr, cw_Opisy, Tz::Oba, 22, "RFW-Z"},
    {"StawkaWpisTAK", nullptr, cw_Opisy, Tz::Uzytkownik, 23, "--WQZ"},
    {"StawkaDzien", nullptr, cw_Opisy, Tz::Oba, 24, "RF--Z", "Stawka/dzień"},
    {"StawkaGodz", nullptr, cw_Opisy, Tz::Oba, 25, "RF--Z", "Stawka/godz."},
    {"Wynagrodz", nullptr, cw_Opisy, Tz::Oba, 26, "RF--Z", "Wynagr.zasadn."},
    {"Komentarz", nullptr, cw_Brak, Tz::Oba, 27, "-FW-Z"},
    {"ZestawNIE", nullptr, cw_Opisy, Tz::Uzytkownik, 28, "-FWQZ", "Zestaw NIE"},
    {"KorektaTAK", nullptr, cw_Opisy, Tz::Uzytkownik, 29, "-FWQZ", "Korekta TAK"},
    {"InnyKodZus", nullptr, cw_Opisy, Tz::Uzytkownik, 30, "-FWQZ", "Inny ZUS"},
    {"KodZglosz1", nullptr, cw_Opisy, Tz::Oba, 31, "-FW-Z"},
    {"KodZglosz2", nullptr, cw_Opisy, Tz::Oba, 32, "-FW-Z"},
    {"KodZglosz3", nullptr, cw_Opisy, Tz::Oba, 33, "-FW-Z"},
    {"", "Składniki", cw_Brak, Tz::Nigdy, 40, "R-W-Z"},
    {"Skladnik1", nullptr, cw_Sklad, Tz::Oba, 41, "--W-Z"},
    {"Skladnik2", nullptr, cw_Sklad, Tz::Oba, 42, "--W-Z"},
    {"Skladnik3", nullptr, cw_Sklad, Tz::Oba, 43, "--W-Z"},
    {"Skladnik4", nullptr, cw_Sklad, Tz::Oba, 44, "--W-Z"},
    {"Skladnik5", nullptr, cw_Sklad, Tz::Oba, 45, "--W-Z"},
    {"Skladnik6", nullptr, cw_Sklad, Tz::Oba, 46, "--W-Z"},
    {"Skladnik7", nullptr, cw_Sklad, Tz::Oba, 47, "--W-Z"},
    {"Skladnik8", nullptr, cw_Sklad, Tz::Oba, 48, "--W-Z"},
    {"Skladnik9", nullptr, cw_Sklad, Tz::Oba, 49, "--W-Z"},
    {"Skladnik10", nullptr, cw_Sklad, Tz::Oba, 50, "--W-Z"},
    {"Skladnik11", nullptr, cw_Sklad, Tz::Oba, 51, "--W-Z"},
    {"Skladnik12", nullptr, cw_Sklad, Tz::Oba, 52, "--W-Z"},
    {"Skladnik13", nullptr, cw_Sklad, Tz::Oba, 53, "--W-Z"},
    {"Skladnik14", nullptr, cw_Sklad, Tz::Oba, 54, "--W-Z"},
    {"SumaSKplus", nullptr, cw_Sklad, Tz::Kalkulacja, 55, "RF--Z"},
    {"SumaSKminus", nullptr, cw_Sklad, Tz::Kalkulacja, 56, "RF--Z"},
    {"SumaSkladn", nullptr, cw_Sklad, Tz::Kalkulacja, 57, "RF--Z", "Suma składn."},
    {"Razem", nullptr, cw_Sklad, Tz::Kalkulacja, 58, "RF--Z", "Wynagr.+składn."},
    {"PodsTeoret", nullptr, cw_Tresc, Tz::ZUbezpLubWypl, 160, "RF--Z"},
    {"RodzPPK", nullptr, cw_Ubezp, Tz::Oba, 230, "-FW-Z"},
    {"ProcPPKzak", nullptr, cw_Ubezp, Tz::Oba, 231, "RFW-Z"},
    {"WartPPKzak", nullptr, cw_Ubezp, Tz::Kalkulacja, 232, "RF--Z"},
    {"ProcPPKoso", nullptr, cw_Ubezp, Tz::Oba, 233, "RFW-Z"},
    {"WartPPKoso", nullptr, cw_Ubezp, Tz::Kalkulacja, 234, "RF--Z"},
    {"WartPPK", nullptr, cw_Ubezp, Tz::Kalkulacja, 241, "RF--Z"},
    {"Kod30krotn", nullptr, cw_Ubezp, Tz::Uzytkownik, 67, "RFW-Z"},
    {"InnePodsUb", nullptr, cw_Ubezp, Tz::Uzytkownik, 68, "RF-QZ", "Inna podst.ub."},
    {"InneSklaUb", nullptr, cw_Ubezp, Tz::Uzytkownik, 69, "RF-QZ", "Inna składka"},
    {"InnePolaUb", nullptr, cw_Ubezp, Tz::Oba, 60, "RF-QZ"},
    {"JestEmeryt", nullptr, cw_Ubezp, Tz::Oba, 71, "RFWQZ"},
    {"NpdsEmeryt", nullptr, cw_Ubezp, Tz::Oba, 72, "RFWQZ"},
    {"PodsEmeryt", nullptr, cw_Ubezp, Tz::Oba, 73, "RF--Z"},
    {"ProcEmerOs", nullptr, cw_Ubezp, Tz::Oba, 74, "RFW-Z"},
    {"WartEmerOs", nullptr, cw_Ubezp, Tz::Oba, 75, "RF--Z"},
    {"ProcEmerZa", nullptr, cw_Ubezp, Tz::Oba, 76, "RFW-Z"},
    {"WartEmerZa", nullptr, cw_Ubezp, Tz::Oba, 77, "RF--Z"},
    {"WartEmeryt", nullptr, cw_Ubezp, Tz::Oba, 78, "RF--Z", "Ub.emeryt."},
    {"JestRentow", nullptr, cw_Ubezp, Tz::Oba, 81, "RFWQZ"},
    {"NpdsRentow", nullptr, cw_Ubezp, Tz::Oba, 82, "RFWQZ"},
    {"PodsRentow", nullptr, cw_Ubezp, Tz::Oba, 83, "RF--Z"},
    {"ProcRentOs", nullptr, cw_Ubezp, Tz::Oba, 84, "RFW-Z"},
    {"WartRentOs", nullptr, cw_Ubezp, Tz::Oba, 85, "RF--Z"},
    {"ProcRentZa", nullptr, cw_Ubezp, Tz::Oba, 86, "RFW-Z"},
    {"WartRentZa", nullptr, cw_Ubezp, Tz::Oba, 87, "RF--Z"},
    {"WartRentow", nullptr, cw_Ubezp, Tz::Oba, 88, "RF--Z", "Ub.rentow."},
    {"JestChorob", nullptr, cw_Ubezp, Tz::Oba, 91, "RFWQZ"},
    {"NpdsChorob", nullptr, cw_Ubezp, Tz::Oba, 92, "RFWQZ"},
    {"PodsChorob", nullptr, cw_Ubezp, Tz::Oba, 93, "RF--Z"},
    {"ProcChorOs", nullptr, cw_Ubezp, Tz::Oba, 94, "RFW-Z"},
    {"WartChorOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"ProcChorZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartChorZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartChorob", nullptr, cw_Ubezp, Tz::Oba, 95, "RF--Z", "Ub.chorob."},
    {"JestWypadk", nullptr, cw_Ubezp, Tz::Oba, 101, "RFWQZ"},
    {"NpdsWypadk", nullptr, cw_Ubezp, Tz::Oba, 102, "RFWQZ"},
    {"PodsWypadk", nullptr, cw_Ubezp, Tz::Oba, 103, "RF--Z"},
    {"ProcWypaOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartWypaOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"ProcWypaZa", nullptr, cw_Ubezp, Tz::Oba, 104, "RFW-Z"},
    {"WartWypaZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartWypadk", nullptr, cw_Ubezp, Tz::Oba, 105, "RF--Z", "Ub.wypadk."},
    {"UbOsobyERC", nullptr, cw_Ubezp, Tz::Oba, 111, "RF--Z", "Ub.sp.osoba"},
    {"UbZaklaERW", nullptr, cw_Ubezp, Tz::Oba, 112, "RF--Z"},
    {"UbSpoleczn", nullptr, cw_Ubezp, Tz::Oba, 113, "RF--Z"},
    {"JestZdrowo", nullptr, cw_Ubezp, Tz::Oba, 121, "RFWQZ"},
    {"NpdsZdrowo", nullptr, cw_Ubezp, Tz::Oba, 122, "RFWQZ"},
    {"PodsZdrowo", nullptr, cw_Ubezp, Tz::Oba, 123, "RF--Z"},
    {"ProcZdrwOs", nullptr, cw_Ubezp, Tz::Oba, 124, "RFW-Z"},
    {"WartZdrwOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"ProcZdrwZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartZdrwZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartZdrowo", nullptr, cw_Ubezp, Tz::Oba, 125, "RF--Z", "Ub.zdrowot."},
    {"JestFunPra", nullptr, cw_Ubezp, Tz::Oba, 131, "RFWQZ"},
    {"NpdsFunPra", nullptr, cw_Ubezp, Tz::Oba, 132, "RFWQZ"},
    {"PodsFunPra", nullptr, cw_Ubezp, Tz::Oba, 133, "RF--Z"},
    {"ProcFpraOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartFpraOs", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"ProcFpraZa", nullptr, cw_Ubezp, Tz::Oba, 134, "RFW-Z"},
    {"WartFpraZa", nullptr, cw_Ubezp, Tz::Oba, 0, "----Z"},
    {"WartFunPra", nullptr, cw_Ubezp, Tz::Oba, 135, "RF--Z"},
    {"JestFgwrSw", nullptr, cw_Ubezp, Tz::Oba, 136, "RFWQZ"},
    {"NpdsFgwrSw", nullptr, cw_Ubezp, Tz::Oba, 137, "RFWQZ"},
    {"PdstFgwrSw", nullptr, cw_Ubezp, Tz::Oba, 138, "RF--Z"},
    {"ProcFgwrSw", nullptr, cw_Ubezp, Tz::Oba, 139, "RFW-Z"},
    {"WartFgwrSw", nullptr, cw_Ubezp, Tz::Oba, 140, "RF--Z", "Fund.gw.św."},
    {"JestFunEmP", nullptr, cw_Ubezp, Tz::Oba, 141, "RFWQZ"},
    {"NpdsFunEmP", nullptr, cw_Ubezp, Tz::Oba, 142, "RFWQZ"},
    {"PdstFunEmP", nullptr, cw_Ubezp, Tz::Oba, 143, "RF--Z"},
    {"ProcFunEmP", nullptr, cw_Ubezp, Tz::Oba, 144, "RFW-Z"},
    {"WartFunEmP", nullptr, cw_Ubezp, Tz::Oba, 145, "RF--Z"},
    {"UbezpOsoby", nullptr, cw_Ubezp, Tz::Oba, 151, "RF--Z"},
    {"UbezpFirmy", nullptr, cw_Ubezp, Tz::Oba, 152, "RF--Z"},
    {"UbezpRazem", nullptr, cw_Ubezp, Tz::Oba, 153, "RF--Z"},
    {"FunPraMsc", nullptr, cw_Brak, Tz::Nigdy, 155, "RF---", "F.Pracy miesiąca"},
    {"UbFirmMsc", nullptr, cw_Brak, Tz::Nigdy, 156, "RF---", "Ub.firmy z FP mies."},
    {"SumBezUsp", nullptr, cw_Wypla, Tz::Oba, 154, "RF--Z", "Razem -- ub.społ."},
    {"Brutto", nullptr, cw_Wypla, Tz::Oba, 161, "RF--Z", "Brutto - fund.płacy"},
    {"Przychod", nullptr, cw_Tresc, Tz::ZWyplata, 162, "RF--Z", "Przychód"},
    {"UzyskProcent", nullptr, cw_Wypla, Tz::Oba, 166, "RFWQZ"},
    {"PrcUzysk", nullptr, cw_Wypla, Tz::Oba, 167, "RFW-Z", "K.uzysk.[%]"},
    {"WarUzysk", nullptr, cw_Wypla, Tz::Oba, 168, "RFW-Z", "Koszt uzysk."},
    {"Dochod", nullptr, cw_Wypla, Tz::Oba, 171, "RF--Z", "Dochód"},
    {"DochodRound", nullptr, cw_Wypla, Tz::Oba, 172, "RF--Z", "Podst.podatku"},
    {"PrcPodatku", nullptr, cw_Wypla, Tz::Oba, 173, "RFW-Z", "Podatek[%]"},
    {"WarPodatku", nullptr, cw_Wypla, Tz::Oba, 174, "RF--Z", "Podatek"},
    {"WyplaWolne", nullptr, cw_Tresc, Tz::ZWyplata, 163, "RF--Z"},
    {"WyplaZapas", nullptr, cw_Tresc, Tz::ZWyplata, 164, "RF--Z"},
    {"Odliczenia", nullptr, cw_Wypla, Tz::Oba, 175, "RFW-Z"},
    {"USplusKCh", nullptr, cw_Wypla, Tz::Oba, 176, "RF--Z", "Zaliczka+Kasa"},
    {"NieogrNFZ", nullptr, cw_Wypla, Tz::Uzytkownik, 202, "RFWQZ"},
    {"WpisKChTAK", nullptr, cw_Wypla, Tz::Uzytkownik, 204, "RFWQZ", "Wpis kasy TAK"},
    {"WartoscKCh", nullptr, cw_Wypla, Tz::Oba, 177, "RF--Z", "Do kasy chor."},
    {"NFZzpodatku", nullptr, cw_Wypla, Tz::Kalkulacja, 178, "----Z"},
    {"BezRefundKch", nullptr, cw_Wypla, Tz::Oba, 203, "---QZ"},
    {"WpisZalTak", nullptr, cw_Wypla, Tz::Uzytkownik, 205, "RFWQZ"},
    {"ZalPodatku", nullptr, cw_Wypla, Tz::Oba, 179, "RF--Z"},
    {"ZaniechAll", nullptr, cw_Wypla, Tz::Uzytkownik, 206, "RFWQZ"},
    {"ZalZaniech", nullptr, cw_Wypla, Tz::Oba, 181, "RF--Z"},
    {"DoUrzedu", nullptr, cw_Wypla, Tz::Oba, 182, "RF--Z"},
    {"DoWyplaty", nullptr, cw_Wypla, Tz::Oba, 183, "RF--Z"},
    {"JakPlacic", nullptr, cw_Wypla, Tz::Oba, 184, "-FW-Z", "Jak wypłacić"},
    {"ProcentGP", nullptr, cw_Wypla, Tz::Oba, 185, "RFW-Z"},
    {"WartoscGP", nullptr, cw_Wypla, Tz::Oba, 186, "RFW-Z", "Gotów./przelew "},
    {"", "Świadczenia (dni / liczba)", cw_Brak, Tz::Nigdy, 220, "R-W-Z"},
    {"Absencja1", nullptr, cw_Absnc, Tz::Uzytkownik, 221, "--W-Z"},
    {"Absencja2", nullptr, cw_Absnc, Tz::Uzytkownik, 222, "--W-Z"},
    {"Absencja3", nullptr, cw_Absnc, Tz::Uzytkownik, 223, "--W-Z"},
    {"Absencja4", nullptr, cw_Absnc, Tz::Uzytkownik, 224, "--W-Z"},
    {"Absencja5", nullptr, cw_Absnc, Tz::Uzytkownik, 225, "--W-Z"},
    {"Absencja6", nullptr, cw_Absnc, Tz::Uzytkownik, 226, "--W-Z"},
    {"Absencja7", nullptr, cw_Absnc, Tz::Uzytkownik, 227, "--W-Z"},
    {"Absencja8", nullptr, cw_Absnc, Tz::Uzytkownik, 228, "--W-Z"},
    {"Xaaa", nullptr, cw_Tresc, Tz::Oba, 12, "RFWQZ"},
    {"Xbbb", nullptr, cw_Tresc, Tz::Oba, 16, "RFWQZ"},
    {"Xccc", nullptr, cw_Ubezp, Tz::Oba, 242, "RF-QZ"},
    {"Xddd", nullptr, cw_Tresc, Tz::Oba, 14, "RF-QZ"},
    {"Xeee", nullptr, cw_Tresc, Tz::Oba, 19, "---QZ"},
    {"Xfff", nullptr, cw_Wypla, Tz::Oba, 201, "---QZ"},
    {"Xggg", nullptr, cw_Tresc, Tz::Oba, 18, "RF-QZ"},
    {"Xhhh", nullptr, cw_Brak, Tz::Oba, 0, "---QZ"},
    {"N111", nullptr, cw_Zawsze, Tz::Oba, 10, "-F---"},
    {"N222", nullptr, cw_Tresc, Tz::Oba, 17, "RF--Z"},
    {"N333", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"N444", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"N555", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"NazwUlgIn", nullptr, cw_Brak, Tz::Oba, -1, ""},
    {"Fnnn", nullptr, cw_Ubezp, Tz::Oba, 235, "RFW-Z"},
    {"Fooo", nullptr, cw_Ubezp, Tz::Kalkulacja, 236, "RF--Z"},
    {"Fppp", nullptr, cw_Ubezp, Tz::Oba, 237, "RFW-Z"},
    {"Fqqq", nullptr, cw_Ubezp, Tz::Kalkulacja, 238, "RF--Z"},
    {"Frrr", nullptr, cw_Ubezp, Tz::Kalkulacja, 239, "RF--Z"},
    {"Fsss", nullptr, cw_Ubezp, Tz::Kalkulacja, 240, "RF--Z"},
    {"Fttt", nullptr, cw_Ubezp, Tz::Kalkulacja, 243, "RF--Z"},
    {"Fuuu", nullptr, cw_Tresc, Tz::ZWyplata, 169, "----Z"},
    {"Fvvv", nullptr, cw_Tresc, Tz::ZWyplata, 170, "RF--Z"},
    {"Fwww", nullptr, cw_Wypla, Tz::Oba, 180, "----Z"},
    {"T888", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"T999", nullptr, cw_Brak, Tz::Oba, 0, "----Z"},
    {"WersjaWiersza", nullptr, cw_Brak, Tz::Nigdy, 0, "-----"},
    };
    return kolumny;
}

const TkolumnaWyplaty* KolumnaWyplaty(const QString& kolumna)
{
    static const QHash<QString, const TkolumnaWyplaty*> mapa = [] {
        QHash<QString, const TkolumnaWyplaty*> m;
        for (const TkolumnaWyplaty& k : KolumnyWyplaty())
            if (*k.kolumna)
                m.insert(QString::fromLatin1(k.kolumna), &k);
        return m;
    }();
    return mapa.value(kolumna);
}

TpolaWyplaty::TpolaWyplaty(const ZbiorDanych& z)
    : m_zbior(&z)
{
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        pola.push_back(o.kolumna.isEmpty() ? nullptr : z.PoleONazwie(o.kolumna));
        kopie.push_back(o.kopia.isEmpty() ? nullptr : z.PoleONazwie(o.kopia));
    }
    for (const TopisKolumnyBezPola& k : KolumnyWyplatyBezPola())
        if (k.rodzaj == TkolumnaBezPola::Zero)
            zera.push_back(z.PoleONazwie(k.kolumna));
}

const std::pair<std::vector<int>, std::vector<int>>& TpolaWyplaty::Kolumny() const
{
    if (m_uklad != m_zbior->UkladPol()) {
        const auto kolumna = [](const Pole* f) { return f && f->JestDanych() ? f->Indeks() : -1; };
        m_kolumny.first.clear();
        m_kolumny.second.clear();
        std::transform(pola.begin(), pola.end(), std::back_inserter(m_kolumny.first), kolumna);
        std::transform(kopie.begin(), kopie.end(), std::back_inserter(m_kolumny.second), kolumna);
        m_uklad = m_zbior->UkladPol();
    }
    return m_kolumny;
}

namespace {

// A plan's fields of kind T read from the row's cells; one the cell does not
// decide goes to inaczej(descriptor).
template <TmiejscePola::Typ T, typename F>
void CzytajRodzaj(const std::vector<TplanOdczytu::Krok>& kroki, TrekordPlac& R, const TkomorkiWiersza& c, F&& inaczej)
{
    for (const TplanOdczytu::Krok& k : kroki)
        if (!UstawRodzajuZKomorki<T>(R, k.przesuniecie, c, k.kolumna))
            inaczej(k.opis);
}

// A plan's fields of kind T against the row's cells (and a second column's);
// one that is not told the same goes to inaczej(descriptor).
template <TmiejscePola::Typ T, typename F>
void PorownajRodzaj(const std::vector<TplanZapisu::Krok>& kroki, const TrekordPlac& R, const TkomorkiWiersza& c,
                    F&& inaczej)
{
    for (const TplanZapisu::Krok& k : kroki)
        if (PorownajRodzajWMiejscu<T>(k.przesuniecie, R, k.zero, c, k.kolumna) != TporownanieKomorki::Taka
            || (k.kopia >= 0
                && PorownajRodzajWMiejscu<T>(k.przesuniecie, R, k.zero, c, static_cast<size_t>(k.kopia))
                       != TporownanieKomorki::Taka))
            inaczej(k.opis);
}

// CzytajWierszWyplaty into R, cleared or new.
void CzytajDoCzystego(const TpolaWyplaty& p, TrekordPlac& R, unsigned czesci, unsigned tryb)
{
    // A browsed row holds every data field in the one stored row: found once.
    const MagazynWierszy* przegladany = nullptr;
    size_t nrPrzegladanego = 0;
    const auto pierwsze = std::find_if(p.pola.begin(), p.pola.end(), [](const Pole* f) { return f && f->JestDanych(); });
    if (pierwsze != p.pola.end() && (*pierwsze)->Zbior()->Stan() == TstanZbioru::Przegladanie)
        przegladany = (*pierwsze)->Zbior()->KomorkaBiezaca(*pierwsze, nrPrzegladanego);
    const TkomorkiWiersza komorki = przegladany ? TkomorkiWiersza(*przegladany, nrPrzegladanego) : TkomorkiWiersza();
    const TmiejscePola* const miejsca = MiejscaPol().data();
    const int* const kolumnyDanych = p.KolumnyPol().data();
    const auto zKolumny = UstawZKolumny(R,
        [&](size_t i) {
            TodczytKolumny o;
            if (const Pole* pole = p.pola[i]) {
                if (przegladany && pole->JestDanych()) {
                    o.m = przegladany;
                    o.w = nrPrzegladanego;
                } else {
                    o.m = pole->Zbior()->KomorkaBiezaca(pole, o.w);
                }
                o.k = static_cast<size_t>(pole->Indeks());
                if (!o.m)
                    o.v = pole->Wartosc();
            }
            return o;
        });
    const auto ustaw = [komorki, miejsca, kolumnyDanych, &R, &zKolumny](size_t i) {
        // A number, flag or integer of the browsed row straight from its cell.
        const int k = kolumnyDanych[i];
        if (!komorki.slowa || k < 0 || miejsca[i].typ == TmiejscePola::Typ::Inny
            || !UstawZKomorki(R, miejsca[i], komorki, static_cast<size_t>(k)))
            zKolumny(i);
    };
    if (!komorki.slowa) {
        CzytajCzesci(ustaw, R, czesci, tryb);
        return;
    }
    // A browsed row: each kind of field in a loop of its own, straight from the cells.
    CzytajCzesci(
        ustaw,
        [&](unsigned P, int format) {
            const TplanOdczytu& plan = p.PlanOdczytu(P, format);
            CzytajRodzaj<TmiejscePola::Typ::Liczba>(plan.liczby, R, komorki, zKolumny);
            CzytajRodzaj<TmiejscePola::Typ::Flaga>(plan.flagi, R, komorki, zKolumny);
            CzytajRodzaj<TmiejscePola::Typ::Calkowita>(plan.calkowite, R, komorki, zKolumny);
            for (std::uint32_t i : plan.reszta)
                zKolumny(i);
        },
        R, czesci, tryb);
}

} // namespace

double LiczbaWierszaWyplaty(const Pole& pole)
{
    TodczytKolumny o;
    o.m = pole.Zbior()->KomorkaBiezaca(&pole, o.w);
    o.k = static_cast<size_t>(pole.Indeks());
    if (!o.m)
        o.v = pole.Wartosc();
    double d = 0;
    Ustaw(d, o);
    return d;
}

void CzytajWierszWyplaty(const TpolaWyplaty& p, TrekordPlac& R, unsigned czesci, unsigned tryb,
                         const TkatalogSkladnikow& katalog)
{
    R.Czysc();
    CzytajDoCzystego(p, R, czesci, tryb);
    WstawZnaneOpisy(katalog, R.Skladniki);
}

TrekordPlac CzytajWierszWyplaty(const TpolaWyplaty& p, unsigned czesci, unsigned tryb,
                                const TkatalogSkladnikow& katalog)
{
    TrekordPlac R;
    CzytajDoCzystego(p, R, czesci, tryb);
    WstawZnaneOpisy(katalog, R.Skladniki);
    return R;
}

bool ZapiszWierszWyplaty(const TrekordPlac& R, const TpolaWyplaty& p, unsigned czesci, TrodzajZapisu rodzaj)
{
    if (czesci & cw_BezTresci)
        return false;
    if ((czesci & cw_Piec) == 0)
        czesci |= cw_Piec;
    const auto& opisy = OpisyPolPlac();
    const auto& miejsca = MiejscaPol();
    const std::vector<int>& kolumnyPol = p.KolumnyPol();
    const std::vector<int>& kolumnyKopii = p.KolumnyKopii();
    // Every value first: one that refuses stops the write before any column changes.
    std::vector<std::pair<Pole*, QVariant>> zmiany;
    zmiany.reserve(8);
    // An edit with no field assigned yet holds every data field in its stored row: found once.
    TkomorkiWiersza komorki;
    const TkomorkiWiersza* wiersz = nullptr;
    const auto pierwsze = std::find_if(p.pola.begin(), p.pola.end(), [](const Pole* f) { return f && f->JestDanych(); });
    if (pierwsze != p.pola.end()) {
        const ZbiorDanych& z = *(*pierwsze)->Zbior();
        size_t nr = 0;
        if (z.Stan() == TstanZbioru::Edycja && !z.Zmieniony())
            if (const MagazynWierszy* m = z.KomorkaBiezaca(*pierwsze, nr)) {
                komorki = TkomorkiWiersza(*m, nr);
                wiersz = &komorki;
            }
    }
    const auto pole = [&](size_t i) {
        // Numbers, flags and texts are compared on the cell; the value is
        // made only for a column that takes it or that the cell cannot decide
        // (a component or benefit slot, whose text is checked as it is made).
        const TporownanieKomorki glowna = PorownajKomorke(p.pola[i], kolumnyPol[i], opisy[i], miejsca[i], R, wiersz);
        if (glowna == TporownanieKomorki::NiePisana)
            return;
        const TporownanieKomorki kopia = p.kopie[i]
                                             ? PorownajKomorke(p.kopie[i], kolumnyKopii[i], opisy[i], miejsca[i], R, wiersz)
                                             : TporownanieKomorki::Taka;
        if (glowna == TporownanieKomorki::Taka && kopia == TporownanieKomorki::Taka)
            return;
        const QVariant v = WartoscKolumnyWyplaty(R, opisy[i]);
        if (!v.isValid())
            return;
        const bool przyciete = TekstSlotu(opisy[i]);
        if (glowna == TporownanieKomorki::Inna
            || (glowna == TporownanieKomorki::Nieznane && !TakaSamaWartoscPola(p.pola[i], v, przyciete)))
            zmiany.emplace_back(p.pola[i], v);
        if (kopia == TporownanieKomorki::Inna
            || (kopia == TporownanieKomorki::Nieznane && !TakaSamaWartoscPola(p.kopie[i], v, false)))
            zmiany.emplace_back(p.kopie[i], v);
    };
    if (!wiersz) {
        for (size_t i = 0; i < opisy.size(); ++i)
            if (p.pola[i] && PisanaCzesc(miejsca[i], czesci, rodzaj))
                pole(i);
    } else {
        // Most columns of a stored row hold their field as written: told at
        // once, kind by kind; any other goes the field's whole way.
        const TplanZapisu& plan = p.PlanZapisu(czesci, rodzaj, R.NformatWyp >= FormatWypDrugi);
        const TkomorkiWiersza& c = komorki;
        PorownajRodzaj<TmiejscePola::Typ::Liczba>(plan.liczby, R, c, pole);
        PorownajRodzaj<TmiejscePola::Typ::Flaga>(plan.flagi, R, c, pole);
        PorownajRodzaj<TmiejscePola::Typ::Calkowita>(plan.calkowite, R, c, pole);
        // An empty component slot writes an empty text: a stored text blank
        // as trimmed stays as it is, told without making the slot's text.
        for (const TplanZapisu::Krok& k : plan.skladniki) {
            const auto& s = PoleWMiejscu<TskladnikPlacy>(const_cast<TrekordPlac&>(R), k.przesuniecie);
            if (!s.SKopis.Pusty() || c.Null(k.kolumna) || c.Rodzaj(k.kolumna) != MagazynWierszy::Rodzaj::Tekst
                || !TakiSamTekst(c.Bajty(k.kolumna), QString(), true))
                pole(k.opis);
        }
        for (std::uint32_t i : plan.reszta)
            pole(i);
    }
    if (rodzaj == TrodzajZapisu::Calosc || (czesci & cw_Ubezp))
        for (Pole* z : p.zera) {
            TkomorkiWiersza m;
            size_t k = 0;
            const TporownanieKomorki c = KomorkiPola(z, z->JestDanych() ? z->Indeks() : -1, wiersz, m, k)
                                             ? PorownajLiczbe(m, k, 0.0)
                                             : TporownanieKomorki::Nieznane;
            if (c == TporownanieKomorki::Inna
                || (c == TporownanieKomorki::Nieznane && !TakaSamaWartoscPola(z, QVariant(0.0), false)))
                zmiany.emplace_back(z, QVariant(0.0));
        }
    for (auto& [pole, v] : zmiany)
        pole->UstawWartosc(v);
    return !zmiany.empty();
}

QVariant WartoscKolumnyWyplaty(const TrekordPlac& R, const TopisPolaPlac& o)
{
    if (o.kolumna.isEmpty() || o.zapis == TkolumnaPola::Odczyt)
        return {};
    if (o.zapis == TkolumnaPola::NowyFormat && R.NformatWyp < FormatWypDrugi)
        return {};
    if (o.zapis == TkolumnaPola::StaryZNowym && R.NformatWyp >= FormatWypDrugi)
        return {};
    TrekordPlac& r = const_cast<TrekordPlac&>(R); // only read through the field functions
    return std::visit(
        [&](auto dostep) -> QVariant {
            const auto& pole = dostep(r);
            using Typ = std::remove_cvref_t<decltype(pole)>;
            if (o.zapis == TkolumnaPola::StaryFormat && R.NformatWyp >= FormatWypDrugi)
                return ZeroKolumny<Typ>();
            return Wartosc(pole);
        },
        o.dostep);
}

void CzytajWyplate(const std::function<QVariant(const QString&)>& kolumna, TrekordPlac& R,
                   const TkatalogSkladnikow& katalog, bool scal)
{
    const auto& opisy = OpisyPolPlac();
    R.Czysc();
    CzytajCzesci(UstawZKolumny(R,
                               [&](size_t i) {
                                   TodczytKolumny o;
                                   if (!opisy[i].kolumna.isEmpty())
                                       o.v = kolumna(opisy[i].kolumna);
                                   return o;
                               }),
                 R, cw_Piec, scal ? tw_Scal : 0u);
    WstawZnaneOpisy(katalog, R.Skladniki);
}

void CzytajWierszWyplaty(const ZbiorDanych& z, TrekordPlac& R, const TkatalogSkladnikow& katalog, bool scal)
{
    CzytajWyplate([&](const QString& k) { return z.PoleONazwie(k)->Wartosc(); }, R, katalog, scal);
}

void ZapiszWierszWyplaty(const TrekordPlac& R, ZbiorDanych& z)
{
    ZapiszWierszWyplaty(R, TpolaWyplaty(z), cw_Piec, TrodzajZapisu::Calosc);
}

qint64 DopiszWyplate(Polaczenie& baza, qint64 idListy, const TrekordPlac& R)
{
    QString kolumny = QStringLiteral("IDLISTY, IDOSOBY");
    TtekstSQL wartosci = TtekstSQL::Wartosc(idListy) + ", " + TtekstSQL::Wartosc(R.Godnosc.IDosoby);
    KolumnyZapisu(R, [&](const QString& k, const QVariant& v) {
        kolumny += QStringLiteral(", ") + k;
        wartosci += ", " + TtekstSQL::Wartosc(v);
    });
    Polecenie(&baza, " INSERT INTO " + QLatin1String(TBL_WYPLATY) + " (" + kolumny + ") VALUES (" + wartosci + ")")
        .Wykonaj();
    return baza.OstatniKlucz();
}

bool CzytajWyplate(Polaczenie& baza, qint64 idWyplaty, TrekordPlac& R, const TkatalogSkladnikow& katalog, bool scal)
{
    ZbiorDanych q;
    q.UstawBaze(&baza);
    q.TylkoDoOdczytu = true;
    q.UstawSQL(" SELECT * FROM " + QLatin1String(TBL_WYPLATY) + " WHERE IDWYPLATY = " + TtekstSQL::Wartosc(idWyplaty));
    q.Otworz();
    if (q.Pusty()) {
        R.Czysc();
        return false;
    }
    CzytajWierszWyplaty(q, R, katalog, scal);
    return true;
}
