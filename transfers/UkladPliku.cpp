/*
 * Holds the default behaviour shared by bank-file layouts and the registry that joins every
 * system's layouts into one list. Each system's file returns its own layouts, and UkladyPlikow
 * concatenates them once in the X-macro's order. It checks that kind numbers run consecutively
 * from rp_ELIXIRzwykly, so UkladPliku can find a layout by subtraction. The kind queries below
 * answer paper kinds from fixed tables and bank-file kinds by asking the layout.
 */
#include "transfers/UkladPliku.h"

#include "framework/core/StronyKodowe.h"

#include <stdexcept>

// Produces two "description|pattern" pairs. For example, "xml" gives "Dokument systemu bankowego
// (*.xml)|*.xml" followed by the plain-text entry.
QString TukladPliku::FiltrPliku(const QString& rozszerzenie) const
{
    return QStringLiteral("Dokument systemu bankowego (*.%1)|*.%1|Dokument tekstowy  (*.txt)|*.txt").arg(rozszerzenie);
}

// The option value "2" selects ASCII and "1" selects code page 852. Anything else, including an
// empty or unknown value, falls back to Windows-1250.
int TukladPliku::StronaKodowa(const TparamPrzelewu& param) const
{
    const QString opcja = param[pp_PolskieLitery].trimmed();
    if (opcja == u"2")
        return KodStrony_ASCII;
    if (opcja == u"1")
        return KodStrony_852;
    return KodStrony_1250;
}

QString TukladPliku::SprawdzParametry(int) const { return {}; }

// The list of every layout, one line each: a function of the layout's own
// file giving its objects (the ordinary and the tax one of a system).
#define ZV_UKLADY_PLIKOW(X)                                                                                            \
    X(UkladyElixir)                                                                                                    \
    X(UkladyMultiCash)                                                                                                 \
    X(UkladyVideoTel)                                                                                                  \
    X(UkladyMinibank24)                                                                                                \
    X(UkladyCitiDirect)

#define ZV_DEKLARUJ_UKLADY(f) std::vector<const TukladPliku*> f();
// Declares each listed function here, so the registry needs no header from the systems' files.
ZV_UKLADY_PLIKOW(ZV_DEKLARUJ_UKLADY)
#undef ZV_DEKLARUJ_UKLADY

const std::vector<const TukladPliku*>& UkladyPlikow()
{
    // The lambda runs on the first call only. If it throws, the static stays uninitialised and a
    // later call runs it again.
    static const std::vector<const TukladPliku*> uklady = [] {
        std::vector<const TukladPliku*> w;
        const auto dodaj = [&w](const std::vector<const TukladPliku*>& u) { w.insert(w.end(), u.begin(), u.end()); };
#define ZV_DODAJ_UKLADY(f) dodaj(f());
        ZV_UKLADY_PLIKOW(ZV_DODAJ_UKLADY)
#undef ZV_DODAJ_UKLADY
        // The ordinals are stored: a registration that breaks their run is a programming fault.
        for (std::size_t i = 0; i < w.size(); ++i)
            if (w[i]->Rodzaj() != rp_ELIXIRzwykly + static_cast<int>(i))
                throw std::logic_error("bank-file layouts registered out of their ordinal order");
        return w;
    }();
    return uklady;
}

const TukladPliku* UkladPliku(int rodzaj)
{
    const auto& u = UkladyPlikow();
    // For example, rp_ELIXIRzwykly + 1 gives index 1, the ELIXIR tax layout. Kinds below
    // rp_ELIXIRzwykly or past the list's end give null.
    const int i = rodzaj - rp_ELIXIRzwykly;
    return i >= 0 && i < static_cast<int>(u.size()) ? u[static_cast<std::size_t>(i)] : nullptr;
}

// ---- the kinds of PrzelewCons.h, answered by the layouts

namespace {

// The paper forms' sections; a bank-file layout names its own.
const char* const kSekcjePapieru[rp_Skan_2Kolory + 1] = {"Nadruk_F_112", "Nadruk_F_131", "Nadruk_F_111",
                                                          "Skan_2KolorBmp"};

} // namespace

bool RodzajPlikuBankowego(int rodzaj) { return UkladPliku(rodzaj) != nullptr; }

bool RodzajElixir(int rodzaj)
{
    const TukladPliku* u = UkladPliku(rodzaj);
    return u && u->StylElixir();
}

bool RodzajPodatkowyPliku(int rodzaj)
{
    const TukladPliku* u = UkladPliku(rodzaj);
    return u && u->Podatkowy();
}

// Equals rp_ELIXIRzwykly plus the number of registered layouts, which is one past the last
// bank-file kind.
int IleRodzajowPrzelewu() { return rp_ELIXIRzwykly + static_cast<int>(UkladyPlikow().size()); }

QString SekcjaRodzajuPrzelewu(int rodzaj)
{
    // kSekcjePapieru is indexed by the kind directly. This relies on RodzajPapierowy accepting
    // only 0 to rp_Skan_2Kolory.
    if (RodzajPapierowy(rodzaj))
        return QString::fromLatin1(kSekcjePapieru[rodzaj]);
    const TukladPliku* u = UkladPliku(rodzaj);
    return u ? u->SekcjaIni() : QString();
}

QString NazwaRodzajuPrzelewu(int r)
{
    static const char* const formy[rp_Skan_2Kolory + 1] = {"formularz F-112", "formularz F-131", "formularz F-111",
                                                            "formularz kolorowy"};
    if (RodzajPapierowy(r))
        return QString::fromUtf8(formy[r]);
    const TukladPliku* u = UkladPliku(r);
    if (!u)
        return QString::number(r);
    // Takes the text between the first pair of double quotes in Nazwa. For example, the ELIXIR
    // layout gives "ELIXIR 0 – przelew zwykły", and a name without quotes falls back to the
    // section name.
    const QString nazwa = u->Nazwa().section(u'"', 1, 1);
    return (nazwa.isEmpty() ? u->SekcjaIni() : nazwa)
           + (u->Podatkowy() ? QStringLiteral(" – przelew podatkowy") : QStringLiteral(" – przelew zwykły"));
}

// Creates one group per kind, covering both paper and bank-file kinds, so group indexes are kind
// numbers.
TparGrupyPrzel::TparGrupyPrzel() : Fgrupy(static_cast<std::size_t>(IleRodzajowPrzelewu())) {}
