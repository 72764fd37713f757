/*
 * Builds one transfer per person from the transfer parts of a list set's payments, fills each from
 * the person's HR record, and splits the persons into a single-transfer theme and a
 * collective-transfer theme. Buduj gathers persons in first-appearance order, keyed by person id.
 * It drops those with no positive amount and stores the rest in Komplet, each with an ID equal to
 * its index. BUDUJ_TEMAT picks the theme and clears the bank filter, then copies the matching
 * persons into Zbitki and their distinct banks into Ubanki; Filtruj later narrows Zbitki alone.
 * Marks change Komplet only, so Zbitki shows them after the next BUDUJ_TEMAT.
 */
#include "transfers/ZesPrzelejLicz.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Zaokraglanie.h"

#include <QHash>
#include <algorithm>

namespace {

bool Puste(const QString& s) { return s.trimmed().isEmpty(); }
bool TenSamTekst(const QString& a, const QString& b) { return PorownajPL(a, b, true) == 0; }
// The sum is passed through ZaokraglijDo2 in Extended, so a running total is rounded after every
// addition rather than once at the end.
double Dodaj2(double a, double b) { return static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b)); }

// Totals per list name (case-blind, the name as first met), ascending in
// ordinal order.
std::vector<TlistaPana> SumyList(const std::vector<TzbitkaPana>& osoby)
{
    std::vector<TlistaPana> w;
    for (const TzbitkaPana& o : osoby)
        for (const TlistaPana& l : o.aListy) {
            // List names match case-blind; the first spelling met is kept, and later amounts of
            // the same list are added to it.
            auto it = std::find_if(w.begin(), w.end(), [&](const TlistaPana& s) { return TenSamTekst(s.Nazwa, l.Nazwa); });
            if (it == w.end())
                w.push_back(l);
            else
                it->Kwota = Dodaj2(it->Kwota, l.Kwota);
        }
    // Orders by QString's code-point comparison of the kept spellings, which is not case-blind.
    std::stable_sort(w.begin(), w.end(), [](const TlistaPana& a, const TlistaPana& b) { return a.Nazwa < b.Nazwa; });
    return w;
}

} // namespace

bool TzbitkaPana::FiltrOk(const TrekordBank& B) const { return TenSamTekst(Rbank.Symbol, B.Symbol); }

bool TzbitkaPana::DaneOK(bool Adr, bool Dow, bool Pes, QString& kom) const
{
    kom.clear();
    const QString nl = QStringLiteral("\r\n");
    // A person without an HR record reports only that, since documents, account and address all
    // came from an empty record.
    if (ERR) {
        kom = QStringLiteral("W kadrach nie znaleziono tej osoby.") + nl;
        return false;
    }
    if (Puste(Konto))
        kom += QStringLiteral("W kadrach nie wpisano numeru rachunku") + nl;
    if (Adr && Puste(Adres))
        kom += QStringLiteral("W kadrach nie wpisano adresu osoby") + nl;
    if (Dow && Puste(Dowod))
        kom += QStringLiteral("W kadrach nie wpisano numeru dowodu") + nl;
    if (Pes && Puste(Pesel))
        kom += QStringLiteral("W kadrach nie wpisano numeru PESEL") + nl;
    // True only when no line was added above.
    return Puste(kom);
}

void TzbitkaPana::PrzelewPana(bool Adr, TdanePrzelewu& daneP) const
{
    QString kom;
    // Only the account, and the address when Adr asks for it, is required here; identity card and
    // PESEL are not.
    const bool ok = DaneOK(Adr, false, false, kom);
    // The message is the person's name followed by the reason lines.
    WymagajKomunikat(ok, QStringLiteral("X") + Godno.Rozwin(false, QStringLiteral(" ")) +
                             QStringLiteral("||Operacja przerwana na skutek błędu:||") + kom);
    // Recipient slots: 1 the official form of the name, 2 the address or empty, 3 the account, 4
    // the bank name; wlasne[3] gets the amount as text.
    daneP.StrOdbior.ElemSp[1] = Godno.Urzedowo(false, QStringLiteral(" "));
    daneP.StrOdbior.ElemSp[2] = Adr ? Adres : QString();
    daneP.StrOdbior.ElemSp[3] = Konto;
    daneP.StrOdbior.ElemSp[4] = Rbank.Nazwa;
    daneP.wlasne[3] = ZloNaStr(Razem);
}

void TZbitkiZestawu::UTWORZ(TModulPlace& MP, TModulKadry& MK)
{
    // Only what the window shows is read of the payments: their persons,
    // lists and transfer parts.
    std::vector<TprzelewWyplaty> wyplaty;
    TPaczkaKadrowa kadry;
    // Both packages are read in full first, and Buduj then works from memory.
    MP.WydajPrzelewyWyplat(wyplaty);
    MK.PaczkaKadrNaWynos(kadry, srk_Zrelacjami);
    Buduj(wyplaty, kadry, MP.ParametryObliczen().OpcjeAdresu);
}

void TZbitkiZestawu::Buduj(const TpaczkaPlacowa& place, const TPaczkaKadrowa& kadry, const TopcjeAdresu& opcje)
{
    std::vector<TprzelewWyplaty> wyplaty;
    // Whole payments are cut down to the same person, list and transfer-part triple, so one
    // builder serves both sources.
    wyplaty.reserve(place.aWyplaty().size());
    for (const TrekordPlac& r : place.aWyplaty())
        wyplaty.push_back({r.Godnosc, r.NazwaListy, r.PrzelewGP});
    Buduj(wyplaty, kadry, opcje);
}

void TZbitkiZestawu::Buduj(const std::vector<TprzelewWyplaty>& wyplaty, const TPaczkaKadrowa& kadry,
                           const TopcjeAdresu& opcje)
{
    // The persons by first appearance with their payments in the set's order;
    // persons and HR records are found by key, so a large set is walked once.
    std::vector<TzbitkaPana> osoby;
    // Maps a person id to its index in osoby, so each payment finds its person without scanning
    // the list.
    QHash<int, int> nrOsoby;
    for (const TprzelewWyplaty& r : wyplaty) {
        const auto it = nrOsoby.constFind(r.Godnosc.IDosoby);
        int nr = 0;
        if (it == nrOsoby.constEnd()) {
            nr = static_cast<int>(osoby.size());
            nrOsoby.insert(r.Godnosc.IDosoby, nr);
            osoby.emplace_back();
            osoby.back().Godno = r.Godnosc;
        } else {
            nr = *it;
        }
        TzbitkaPana& o = osoby[static_cast<size_t>(nr)];
        // Amounts are rounded first. A zero or negative part is skipped, yet the person keeps an
        // entry, so later payments still land on the same index.
        const double kwota = static_cast<double>(ZaokraglijDo2(r.PrzelewGP));
        if (kwota <= 0)
            continue;
        o.aListy.push_back({r.NazwaListy, kwota});
        o.Razem = Dodaj2(o.Razem, kwota);
    }
    QHash<int, int> nrKadr;
    const std::vector<TrekordKadr>& rek = kadry.aRekordy();
    nrKadr.reserve(static_cast<qsizetype>(rek.size()));
    // Only the first HR record of each existing person is indexed; later records with the same id
    // are ignored.
    for (size_t i = 0; i < rek.size(); ++i)
        if (rek[i].Godnosc.Istnieje() && !nrKadr.contains(rek[i].Godnosc.IDosoby))
            nrKadr.insert(rek[i].Godnosc.IDosoby, static_cast<int>(i));

    // Komplet is rebuilt whole, so earlier PP marks are lost.
    Komplet.clear();
    int n = 0;
    for (TzbitkaPana& o : osoby) {
        // A person whose every part was zero or negative is dropped here, which keeps the IDs
        // gapless.
        if (o.aListy.empty())
            continue;
        // An empty record stands in when no HR record is found, leaving documents, account and
        // bank blank.
        static const TrekordKadr brak;
        const auto k = o.Godno.Istnieje() ? nrKadr.constFind(o.Godno.IDosoby) : nrKadr.constEnd();
        const TrekordKadr& K = k == nrKadr.constEnd() ? brak : rek[static_cast<size_t>(*k)];
        o.ID = n;
        // Every person starts in the single-transfer theme.
        o.PPOJE = true;
        o.ERR = k == nrKadr.constEnd();
        o.Dowod = K.Dowod;
        o.Pesel = K.Pesel;
        o.Konto = K.Konto;
        o.Rbank = K.RRbank;
        // ErrBk records the gap in the HR bank before the substitute fills it. Example: with a
        // blank symbol the whole bank comes from BankDlaKonta; with a symbol but a blank name,
        // only the name does.
        o.ErrBk = Puste(o.Rbank.Symbol) || Puste(o.Rbank.Nazwa);
        if (Puste(o.Rbank.Symbol))
            o.Rbank = K.BankDlaKonta();
        else if (Puste(o.Rbank.Nazwa))
            o.Rbank.Nazwa = K.BankDlaKonta().Nazwa;
        o.Adres = K.CalyAdresScal(opcje, false, 2);
        // o is moved from; osoby is not read after this loop.
        Komplet.push_back(std::move(o));
        ++n;
    }
    // Starts in the single theme with no filter, so Zbitki then holds every person.
    BUDUJ_TEMAT(true);
}

TzbitkaPana TZbitkiZestawu::element(int n) const
{
    // Returns a copy; an index out of range gives an empty person instead of failing.
    return n >= 0 && n < Ile() ? Komplet[static_cast<size_t>(n)] : TzbitkaPana();
}

void TZbitkiZestawu::zaznacz(int n, bool Tak)
{
    // Out-of-range indices are ignored. Only Komplet changes; Zbitki keeps its old copies until
    // BUDUJ_TEMAT.
    if (n >= 0 && n < Ile())
        Komplet[static_cast<size_t>(n)].PPOJE = Tak;
}

void TZbitkiZestawu::notZazn(int n)
{
    if (n >= 0 && n < Ile())
        Komplet[static_cast<size_t>(n)].PPOJE = !Komplet[static_cast<size_t>(n)].PPOJE;
}

std::vector<TlistaPana> TZbitkiZestawu::ListyKomplet() const { return SumyList(Komplet); }

std::vector<TlistaPana> TZbitkiZestawu::ListyTematu() const { return SumyList(Zbitki); }

void TZbitkiZestawu::BUDUJ_TEMAT(bool PP)
{
    // The filter is cleared before Zbitki is built, so Ubanki then lists the banks of the whole
    // theme.
    Ffiltr.Czysc();
    FtoPP = PP;
    BudujZbitki();
    BudujUbanki();
}

void TZbitkiZestawu::Filtruj(const TrekordBank& B)
{
    // A bank whose symbol matches the current one, case-blind, leaves Zbitki untouched; a blank
    // symbol clears the filter. Ubanki is not rebuilt, so the bank choice still offers every bank
    // of the theme.
    if (TenSamTekst(B.Symbol, Ffiltr.Symbol))
        return;
    Ffiltr = B;
    BudujZbitki();
}

TrekordBank TZbitkiZestawu::WydajBank(const QString& symb) const
{
    // Case-blind lookup; an unknown symbol gives an empty record, whose blank symbol the callers
    // test.
    for (const TrekordBank& b : Ubanki)
        if (TenSamTekst(b.Symbol, symb))
            return b;
    return TrekordBank();
}

double TZbitkiZestawu::SumaList(const std::vector<TlistaPana>& listy)
{
    double s = 0;
    for (const TlistaPana& l : listy)
        s = Dodaj2(s, l.Kwota);
    return s;
}

void TZbitkiZestawu::BudujZbitki()
{
    Zbitki.clear();
    // A blank filter symbol lets every person of the theme through.
    const bool bezFiltra = Puste(Ffiltr.Symbol);
    for (const TzbitkaPana& o : Komplet)
        if (o.PPOJE == FtoPP && (bezFiltra || o.FiltrOk(Ffiltr)))
            Zbitki.push_back(o);
}

void TZbitkiZestawu::BudujUbanki()
{
    Ubanki.clear();
    // One entry per symbol, compared case-blind, taken from the first person who has it.
    for (const TzbitkaPana& o : Zbitki)
        if (std::none_of(Ubanki.begin(), Ubanki.end(),
                         [&](const TrekordBank& b) { return TenSamTekst(b.Symbol, o.Rbank.Symbol); }))
            Ubanki.push_back(o.Rbank);
    // Code-point order of the symbols.
    std::stable_sort(Ubanki.begin(), Ubanki.end(),
                     [](const TrekordBank& a, const TrekordBank& b) { return a.Symbol < b.Symbol; });
}
