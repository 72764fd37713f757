/*
 * Builds record filters for a dataset out of a list of conditions. Each condition holds a field
 * name, a title, an and/or joiner, an operator and a value. It is checked against the dataset's
 * fields, which fills its working field and type. TfiltrNull keeps at most FmaxWarun checked
 * conditions, recomputes the joiner flags after each change and turns the whole list into text and
 * back. TfiltrZdarz installs a per-record callback on the dataset that evaluates the chain with
 * those flags and the inversion flag.
 */
#include "dialogs/FiltrZbioru.h"

#include "database/UslugiZbiorow.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"

#include <algorithm>

// ---- one condition ----

void TwarunekFiltra::Laduj(bool LUB, const QString& Pole, const QString& Tytul, TfiltrOper Oper, const QString& Wart,
                           const QString& Opis)
{
    // Loading starts from a cleared condition, so no working data from an earlier check survives.
    Czysc();
    NazPola = Przytnij(Pole);
    TytPola = Tytul;
    OpisUser = Przytnij(Opis);
    OperLUB = LUB;
    Operacja = Oper;
    Wartosc = UpperPL(Wart);
}

void TwarunekFiltra::LadujF(bool LUB, const Pole* pole, const QString& Tytul, TfiltrOper Oper, const QString& Wart,
                            const QString& Opis)
{
    // With no field the name is empty, so BladWarunku rejects the condition as an unknown field.
    Laduj(LUB, pole ? pole->NazwaPola() : QString(), Tytul, Oper, Wart, Opis);
}

// ---- the filter ----

TfiltrNull::TfiltrNull(ZbiorDanych* DS, int maxWarunkow) : FdataSet(DS), FmaxWarun(maxWarunkow)
{
    WymagajKomunikat(DS != nullptr, QStringLiteral("XBrak zbioru danych do filtrowania !"));
}

bool TfiltrNull::JestAktywny() const { return FdataSet && JestFiltrDS(FdataSet); }

TwarunekFiltra TfiltrNull::Warunki(int n) const
{
    // An index out of range gives an empty condition instead of failing.
    return n >= 0 && n < IleWarun() ? Fwarunki[static_cast<size_t>(n)] : TwarunekFiltra();
}

void TfiltrNull::WyczyscWarunki()
{
    Fwarunki.clear();
    Finwersja = FsameAND = FsameLUB = false;
}

void TfiltrNull::SprawdzMaxWarunkow() const
{
    WymagajKomunikat(IleWarun() < FmaxWarun, QStringLiteral("XNie można wprowadzić więcej warunków do filtra !"));
}

QString TfiltrNull::BladWarunku(TwarunekFiltra& W) const
{
    // The working data is cleared first, so a condition that fails keeps no field from an earlier
    // check.
    W.CzyscRobocze();
    Pole* p = FdataSet ? FdataSet->ZnajdzPole(W.NazPola) : nullptr;
    if (!p)
        return QStringLiteral("XFiltr  -  Nieznane pole  \"%1\" !").arg(W.NazPola);
    W.RobField = p;
    // With no title given, the condition takes the field's own label.
    if (W.TytPola.isEmpty())
        W.TytPola = p->Etykieta();
    const int rodzaj = RodzajPorownaniaPola(p->Typ());
    const QString blad = WypelnijRobocze(W, rodzaj, JestPolemZaznaczanym(p), W.Operacja, W.Wartosc,
                                         KomunikatyFiltraZbioru);
    W.RobField = p;
    return blad;
}

void TfiltrNull::SprawdzWarunek(TwarunekFiltra& W) const
{
    const QString blad = BladWarunku(W);
    WymagajKomunikat(blad.isEmpty(), blad);
}

void TfiltrNull::DodajWarunekNumer(TwarunekFiltra W, int N)
{
    // Both checks run before the insert, so a failing condition leaves the list unchanged. W is a
    // copy, and it is the checked copy with its working data that is stored.
    SprawdzMaxWarunkow();
    SprawdzWarunek(W);
    // An out-of-range position is clamped: -3 inserts first, and 99 appends.
    N = std::clamp(N, 0, IleWarun());
    Fwarunki.insert(Fwarunki.begin() + N, W);
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
}

void TfiltrNull::KasujWarunekNumer(int N)
{
    if (N < 0 || N >= IleWarun())
        return;
    Fwarunki.erase(Fwarunki.begin() + N);
    // The first one left never joins anything; the flags follow what is left.
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
}

QString TfiltrNull::WarunkiNaString() const
{
    std::vector<QStringList> pola;
    for (const TwarunekFiltra& w : Fwarunki)
        pola.push_back({w.NazPola, w.TytPola, w.OpisUser, w.OperLUB ? QStringLiteral("1") : QStringLiteral("0"),
                        QString::number(static_cast<int>(w.Operacja)), w.Wartosc});
    return PolaNaTekstFiltra(pola);
}

TwarunkiFiltra TfiltrNull::StringNaWarunki(const QString& tekst)
{
    TwarunkiFiltra wynik;
    for (const QStringList& p : TekstFiltraNaPola(tekst, 6)) {
        TwarunekFiltra w;
        bool ok = false;
        // An operator that is not a number is read as operator 0.
        const int op = p.at(4).trimmed().toInt(&ok);
        w.Laduj(p.at(3) == QLatin1String("1"), p.at(0), p.at(1), OperacjaZLiczby(ok ? op : 0), p.at(5), p.at(2));
        wynik.push_back(w);
    }
    return wynik;
}

TzapisFiltra TfiltrNull::WydajPelnyFiltr() const { return {FnazFiltra, Finwersja, WarunkiNaString()}; }

void TfiltrNull::LadujPelnyFiltr(const TzapisFiltra& Z)
{
    TwarunkiFiltra nowe;
    for (TwarunekFiltra w : StringNaWarunki(Z.Pole_Warunki)) {
        // Conditions beyond the limit are dropped. A condition that fails its check raises before
        // Fwarunki is replaced, so the old filter stays whole.
        if (static_cast<int>(nowe.size()) >= FmaxWarun)
            break;
        SprawdzWarunek(w);
        nowe.push_back(w);
    }
    Fwarunki = std::move(nowe);
    FnazFiltra = Z.Pole_NazFiltra;
    Finwersja = Z.Pole_Inwersja;
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
    if (Fwarunki.empty())
        FsameAND = FsameLUB = false;
}

// ---- the filter of the record-filter event ----

TfiltrZdarz::~TfiltrZdarz()
{
    try {
        WylaczFiltrowanie();
    } catch (...) {
        // The dataset keeps whatever the failure left; a destructor raises nothing.
    }
    Fwarunki.clear();
}

void TfiltrZdarz::ZalaczFiltrowanie()
{
    if (!FdataSet)
        return;
    // With no conditions, filtering is switched off rather than installing a callback.
    if (Fwarunki.empty()) {
        WylaczFiltrowanie();
        return;
    }
    UstawFiltrDS(FdataSet, true, [this](ZbiorDanych& ds) { return FiltrujRekord(ds); });
}

void TfiltrZdarz::WylaczFiltrowanie()
{
    if (FdataSet)
        WylaczFiltrDS(FdataSet, true);
}

bool TfiltrZdarz::TestujWarunek(const TwarunekFiltra& W) const
{
    // Reads the value through RobField and RobTyp, so only conditions that passed BladWarunku can
    // be tested.
    return PorownajWarunek(W, W.Operacja, CzytajWartoscPola(W.RobField, W.RobTyp));
}

bool TfiltrZdarz::TestujRekord() const
{
    return OcenLancuch(Fwarunki, FsameAND, FsameLUB, Finwersja,
                       [this](size_t i) { return TestujWarunek(Fwarunki[i]); });
}

bool TfiltrZdarz::FiltrujRekord(ZbiorDanych&) const { return TestujRekord(); }
