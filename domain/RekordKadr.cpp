/*
 * Implements the HR record's derived values: address lines, employment character, working-time
 * fraction, daily norm, leave days and the monthly insurance and fund tests, which compare rokMsc
 * with MscIndeksDaty of the record's dates. Also implements the package, a shared vector of
 * records with a cursor. Every cursor move goes through Ustaw, which keeps Fpozycja inside the
 * array (-1 when empty) and sets the Eof/Bof flags. JestID leaves the cursor on the record it
 * finds, so Wydany and RekPana read that record.
 */
#include "domain/RekordKadr.h"

#include "domain/Kraje.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Identyfikatory.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

// ---- the record ----

QString TrekordKadr::DaneOsoby() const { return Godnosc.Rozwin(false, QStringLiteral(" ")); }

QString TrekordKadr::NazwaIdtZagr() const { return NazwaRodzajuIdtZagr(TypIdtZagr); }

int TrekordKadr::MaxDniWynChor(int rok) const
{
    // The age is the difference of years only, ignoring the birthday. For example, born 1960 and
    // year 2011 gives wiek 51 and so 14; an unknown birth date or a year before 2009 gives 33.
    if (rok >= 2009 && Urodzony != 0) {
        const int rokUr = RokDaty(Urodzony);
        const int wiek = rok - rokUr;
        if (rokUr > 0 && wiek > 50 && wiek < 110)
            return 14;
    }
    return 33;
}

QString TrekordKadr::UlicaDomScal(const TopcjeAdresu& opcje, bool adrZ) const
{
    const QString sep = QStringLiteral("/");
    return adrZ ? SklejUliceDom(opcje, Z_Miasto, Z_Ulica, Z_Dom, sep, Z_Mieszk)
                : SklejUliceDom(opcje, Miasto, Ulica, Dom, sep, Mieszk);
}

QString TrekordKadr::KodMiastoScal(const TopcjeAdresu& opcje, bool adrZ) const
{
    return adrZ ? SklejKodMiasto(opcje, Z_Kod, Z_Miasto, Z_Poczta, Z_Ulica)
                : SklejKodMiasto(opcje, Kod, Miasto, Poczta, Ulica);
}

QString TrekordKadr::CalyAdresScal(const TopcjeAdresu& opcje, bool adrZ, int Odstep) const
{
    const QString sep = QStringLiteral("/");
    return adrZ ? SklejAdres(opcje, Z_Miasto, Z_Ulica, Z_Dom, sep, Z_Mieszk, Z_Kod, Z_Poczta, Odstep)
                : SklejAdres(opcje, Miasto, Ulica, Dom, sep, Mieszk, Kod, Poczta, Odstep);
}

bool TrekordKadr::CharZatrudObcy() const
{
    // An 'x' or 'X' as the first character marks this case; CharZatrNaDok then prints the text
    // after that letter.
    return !CharZatrud.isEmpty() && (CharZatrud[0] == QLatin1Char('x') || CharZatrud[0] == QLatin1Char('X'));
}

bool TrekordKadr::FizyczLubUmysl() const
{
    return CharZatrud == QStringLiteral("Pracow. fizyczny") || CharZatrud == QStringLiteral("Pracow. umysłowy");
}

QString TrekordKadr::CharZatrNaDok() const
{
    // Both fixed texts print as "Pracownik"; an x-text loses its first letter and is trimmed to at
    // most 50 characters.
    if (FizyczLubUmysl())
        return QStringLiteral("Pracownik");
    if (CharZatrudObcy())
        return CharZatrud.mid(1, 50).trimmed();
    return CharZatrud;
}

void TrekordKadr::EtatUlamekLM(int& L, int& M) const
{
    // Etat is copied so the two WytnijInt calls work on t, not on the field: the first call gives
    // L and the second M.
    QString t = Etat;
    L = WytnijInt(t, 3, 0);
    M = WytnijInt(t, 3, 0);
}

QString TrekordKadr::EtatUlamekStr() const
{
    int L = 0, M = 0;
    EtatUlamekLM(L, M);
    return IntNaStr(L) + QLatin1Char('/') + IntNaStr(M);
}

double TrekordKadr::EtatUlamek() const
{
    int L = 0, M = 0;
    EtatUlamekLM(L, M);
    // Equal parts give exactly 1. Otherwise the quotient is rounded to four places, e.g. L=1, M=3
    // gives 0.3333; a zero or negative part gives 0.
    if (M > 0 && L == M)
        return 1;
    if (L > 0 && M > 0)
        return static_cast<double>(Zaokraglij(4, static_cast<Extended>(L) / M));
    return 0;
}

double TrekordKadr::UrlopDniNaRok(int rok) const
{
    // A year before today's year reads the outstanding days PrivUrlPoprz. Year 0, the current year
    // or a later one reads PrivUrlopDni; both are rounded to two places and kept non-negative.
    if (rok != 0 && rok < RokDaty(ProcesProgramu().DzisData))
        return UrlopZaleglyDni(*this);
    return UrlopBiezacyDni(*this);
}

int TrekordKadr::NormaDobowaMM() const
{
    const int g = NormaCPgodz, m = NormaCPminut;
    // Accepts 1..23 h with 1..59 min, or 1..24 h with 0 min, and returns minutes, e.g. 7 h 30
    // gives 450. Any other pair, including 0 h, gives 480.
    if ((m != 0 && g >= 1 && g <= 23 && m >= 0 && m <= 59) || (m == 0 && g >= 1 && g <= 24))
        return g * 60 + m;
    return 480;
}

namespace {
// A flag with no date holds in every month.
bool Od(bool flaga, TDataSeryjna data, int rokMsc) { return flaga && rokMsc >= MscIndeksDaty(data); }
// A date is needed: the month index of an empty date is 0.
bool ZDaty(int indeks, int rokMsc) { return indeks >= 1 && indeks <= rokMsc; }
} // namespace

bool TrekordKadr::UbezpEmerytOk(int rm) const
{
    // The obligatory and the voluntary flag are tested each from its own date; all obligatory
    // social insurances share DataObowUspole.
    return Od(ObowUemeryt, DataObowUspole, rm) || Od(DobrUemeryt, DataDobrUemeryt, rm);
}
bool TrekordKadr::UbezpRentowOk(int rm) const
{
    return Od(ObowUrentow, DataObowUspole, rm) || Od(DobrUrentow, DataDobrUrentow, rm);
}
bool TrekordKadr::UbezpChorobOk(int rm) const
{
    return Od(ObowUchorob, DataObowUspole, rm) || Od(DobrUchorob, DataDobrUchorob, rm);
}
bool TrekordKadr::UbezpWypadkOk(int rm) const { return Od(ObowUwypadk, DataObowUspole, rm); }
bool TrekordKadr::UbezpZdrowoOk(int rm) const
{
    // Health insurance has no flag: either date, once set and reached, is enough.
    return ZDaty(MscIndeksDaty(DataObowUzdrow), rm) || ZDaty(MscIndeksDaty(DataDobrUzdrowo), rm);
}
bool TrekordKadr::UbezpEmRentTylkoDobrowolne(int rm) const
{
    const bool obow = Od(ObowUemeryt, DataObowUspole, rm) || Od(ObowUrentow, DataObowUspole, rm);
    const bool dobr = Od(DobrUemeryt, DataDobrUemeryt, rm) || Od(DobrUrentow, DataDobrUrentow, rm);
    return dobr && !obow;
}
bool TrekordKadr::SkladFPracyOk(int rm) const
{
    // The later of the obligation and deferral months decides, e.g. obligation 2020-03 and
    // deferral 2021-01 gives the fund from 2021-01. An unset date does not count.
    return ZDaty(std::max(MscIndeksDaty(DataObowFPracy), MscIndeksDaty(DataOdroFPracy)), rm);
}
bool TrekordKadr::SkladFGwaSWOk(int rm) const
{
    return ZDaty(std::max(MscIndeksDaty(DataObowFGwaSw), MscIndeksDaty(DataOdroFGwaSw)), rm);
}
bool TrekordKadr::SkladFEmPomOK(int rm) const { return ZDaty(MscIndeksDaty(DataObowFEmPom), rm); }
bool TrekordKadr::UbezpSpoleczOk(int rm) const
{
    return UbezpEmerytOk(rm) || UbezpRentowOk(rm) || UbezpChorobOk(rm) || UbezpWypadkOk(rm);
}

TDataSeryjna DataUrodzeniaOsoby(TDataSeryjna urodzony, const QString& pesel)
{
    if (urodzony != 0)
        return urodzony;
    const QString numer = pesel.trimmed();
    // A PESEL is decoded only with exactly 11 characters after trimming; a number that yields no
    // valid date gives 0.
    const QDate zPesel = numer.size() == 11 ? DataZPesel(numer) : QDate();
    return zPesel.isValid() ? DataZQDate(zPesel) : 0;
}

TDataSeryjna TrekordKadr::DataUrodzenia() const { return DataUrodzeniaOsoby(Urodzony, Pesel); }

bool TrekordKadr::FunduszeZwolnioneWiekiem(int rm) const
{
    // Passes the derived date, so a record holding only a PESEL is still judged by age.
    return ::FunduszeZwolnioneWiekiem(DataUrodzenia(), Kobieta, rm);
}

TrekordBank TrekordKadr::BankDlaKonta() const
{
    const QString nr = QString(TylkoCyfry(Konto) + QString(10, QLatin1Char('?'))).mid(2, 8);
    TrekordBank b;
    b.Symbol = QStringLiteral("BK") + nr;
    b.Nazwa = QStringLiteral("Robocza nazwa banku nr: ") + nr;
    return b;
}

// Recognises the working name BankDlaKonta builds, by its fixed prefix.
bool TrekordKadr::ToBankZkonta(const QString& nazBk) { return nazBk.startsWith(QStringLiteral("Robocza nazwa banku")); }

double UrlopBiezacyDni(const TrekordKadr& R) { return static_cast<double>(ZaokraglijNieujemne(2, R.PrivUrlopDni)); }
double UrlopZaleglyDni(const TrekordKadr& R) { return static_cast<double>(ZaokraglijNieujemne(2, R.PrivUrlPoprz)); }

TrekordKadr DajRekordPaczkiKadr(const TPaczkaKadrowa& P, int n)
{
    // A number outside the package gives an empty record, which is also what Wydany gives at
    // cursor -1.
    return P.DobryNr(n) ? P.aRekordy()[static_cast<size_t>(n)] : TrekordKadr();
}

// ---- the package ----

void TPaczkaKadrowa::Czysc()
{
    // A new array rather than clearing the shared one, so packages that share it through Przypisz
    // keep their records.
    m_rek = std::make_shared<std::vector<TrekordKadr>>();
    Fpozycja = -1;
    FjestEof = FjestBof = true;
}

void TPaczkaKadrowa::Skopiuj(const TPaczkaKadrowa& P)
{
    // The array is duplicated, unlike Przypisz, so later changes to either package do not reach
    // the other.
    m_rek = std::make_shared<std::vector<TrekordKadr>>(*P.m_rek);
    Fpozycja = P.Fpozycja;
    FjestEof = P.FjestEof;
    FjestBof = P.FjestBof;
}

void TPaczkaKadrowa::DajGodnosci(std::vector<Tgodnosc>& A) const
{
    A.clear();
    for (const TrekordKadr& r : *m_rek)
        A.push_back(r.Godnosc);
}

int TPaczkaKadrowa::Zakres() const
{
    bool archiwum = false, biezacy = false;
    for (const TrekordKadr& r : *m_rek)
        (r.ToArchiwum ? archiwum : biezacy) = true;
    // Gives 1 for current records only (also when the package is empty), 2 for archive only and 3
    // for both.
    if (archiwum && biezacy)
        return 3;
    return archiwum ? 2 : 1;
}

void TPaczkaKadrowa::Usun(int N)
{
    // An out-of-range N is ignored, and the cursor is not adjusted after the erase.
    if (DobryNr(N))
        m_rek->erase(m_rek->begin() + N);
}

void TPaczkaKadrowa::Wstaw(int N, const TrekordKadr& R)
{
    // Only an existing position is accepted, so N equal to IleRek is refused; appending goes
    // through Dopisz.
    if (DobryNr(N))
        m_rek->insert(m_rek->begin() + N, R);
}

void TPaczkaKadrowa::Ustaw(int N)
{
    // The flags record the overshoot before clamping. With 5 records, Ustaw(7) gives Fpozycja 4
    // and FjestEof true; an empty package gets -1 with both flags set.
    FjestEof = Pusty() || N > Ostatni();
    FjestBof = Pusty() || N < 0;
    Fpozycja = std::clamp(N, 0, std::max(Ostatni(), 0));
    if (Pusty())
        Fpozycja = -1;
}

bool TPaczkaKadrowa::JestID(int id)
{
    // The first record with the id becomes current; a miss leaves the cursor where it was.
    for (int i = 0; i <= Ostatni(); ++i)
        if ((*m_rek)[static_cast<size_t>(i)].Godnosc.IDosoby == id) {
            Ustaw(i);
            return true;
        }
    return false;
}

bool TPaczkaKadrowa::JestPan(const Tgodnosc& G)
{
    // A Godnosc that does not exist is not searched for.
    return G.Istnieje() && JestID(G.IDosoby);
}

// Gives an empty record when the person is not found; on success the cursor stays on the found
// record.
TrekordKadr TPaczkaKadrowa::RekPana(const Tgodnosc& G) { return JestPan(G) ? Wydany() : TrekordKadr(); }
