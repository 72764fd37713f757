#include "domain/Ubezpieczenia.h"

#include "framework/core/Zaokraglanie.h"

#include <QStringList>
#include <bit>
#include <set>

double StawkaDo2(double procent)
{
    if (procent == 0)
        return procent;
    struct Twpis {
        std::uint64_t bity = 0; // of a zero: never looked up
        double wynik = 0;
    };
    // Sets of two, the newer first: a third rate in a set pushes out the older.
    thread_local std::array<std::array<Twpis, 2>, 64> pamiec{};
    const auto bity = std::bit_cast<std::uint64_t>(procent);
    auto& zbior = pamiec[static_cast<size_t>(((bity ^ (bity >> 29)) * 0x9E3779B97F4A7C15ULL) >> 58)];
    if (zbior[0].bity == bity)
        return zbior[0].wynik;
    if (zbior[1].bity == bity)
        return zbior[1].wynik;
    zbior[1] = zbior[0];
    zbior[0] = {bity, static_cast<double>(ZaokraglijDo2(procent))};
    return zbior[0].wynik;
}

double StawkaDo2Nieujemna(double procent)
{
    const double w = StawkaDo2(procent);
    return w < 0 ? 0.0 : w;
}

namespace {

// To the grosz, never below zero. A zero (the rates and amounts a line does
// not have) is its own rounding and takes no call.
double GroszeNieujemne(double x) { return ZaokraglijDo2DNieujemne(x); }

// Rates rounded, amounts from them; the base is rounded already.
void LiczKwoty(TopisUbezp& u, bool InneSkla)
{
    u.PrcOsoby = StawkaDo2Nieujemna(u.PrcOsoby);
    u.PrcFirmy = StawkaDo2Nieujemna(u.PrcFirmy);
    if (!(InneSkla && u.PrcOsoby == 0))
        u.WarOsoby = static_cast<double>(0.01L * static_cast<Extended>(u.PrcOsoby) * static_cast<Extended>(u.podstawa));
    if (!(InneSkla && u.PrcFirmy == 0))
        u.WarFirmy = static_cast<double>(0.01L * static_cast<Extended>(u.PrcFirmy) * static_cast<Extended>(u.podstawa));
    u.WarOsoby = GroszeNieujemne(u.WarOsoby);
    u.WarFirmy = GroszeNieujemne(u.WarFirmy);
    u.WarRazem = u.WarOsoby + u.WarFirmy;
}

} // namespace

void TopisUbezp::Wylicz(TrodzajUbezp /*ru*/, double Pinna, bool InneSkla)
{
    // Every kind of line, health included, is rounded to the grosz.
    if (!Objety) {
        Czysc();
        return;
    }
    if (InnaPods)
        podstawa = Pinna;
    podstawa = GroszeNieujemne(podstawa);
    LiczKwoty(*this, InneSkla);
}

void TopisUbezp::WyliczZaokraglona(double Pinna, bool InneSkla)
{
    if (!Objety) {
        Czysc();
        return;
    }
    if (InnaPods)
        podstawa = GroszeNieujemne(Pinna);
    LiczKwoty(*this, InneSkla);
}

void TopisUbezp::Dosumuj(const TopisUbezp& ou)
{
    Objety = Objety || ou.Objety;
    InnaPods = InnaPods || ou.InnaPods;
    podstawa += ou.podstawa;
    WarOsoby += ou.WarOsoby;
    WarFirmy += ou.WarFirmy;
    WarRazem += ou.WarRazem;
    PrcOsoby = 0;
    PrcFirmy = 0;
}

void CzyscUbezpOsoby(TubezpOsoby& u)
{
    for (auto& l : u.linie)
        l.Czysc();
}

void KopiujUbezpOsoby(const TubezpOsoby& z, TubezpOsoby& doU) { doU = z; }

void DosumujUbezpOsoby(TubezpOsoby& u, const TubezpOsoby& r)
{
    for (int i = 0; i < IleRodzajowUbezp; ++i)
        u.linie[static_cast<size_t>(i)].Dosumuj(r.linie[static_cast<size_t>(i)]);
}

bool UbezpDowolneObjete(const TubezpOsoby& u)
{
    for (const auto& l : u.linie)
        if (l.Objety)
            return true;
    return false;
}

bool UbezpSpoleczneObjete(const TubezpOsoby& u)
{
    return u[ru_Emeryt].Objety || u[ru_Rentow].Objety || u[ru_Chorob].Objety || u[ru_Wypadk].Objety;
}

bool UbezpZdrowotneObjete(const TubezpOsoby& u) { return u[ru_Zdrowo].Objety; }
bool UbezpZdrowotneKwota(const TubezpOsoby& u) { return u[ru_Zdrowo].WarRazem != 0; }

bool FunduszeObjete(const TubezpOsoby& u)
{
    return u[ru_FunPra].Objety || u[ru_FunGwS].Objety || u[ru_FunEmP].Objety;
}

bool FunduszeKwota(const TubezpOsoby& u)
{
    return u[ru_FunPra].WarRazem != 0 || u[ru_FunGwS].WarRazem != 0 || u[ru_FunEmP].WarRazem != 0;
}

// ---- brackets ----

namespace {

// The rows in force in a year: its own, or the last earlier year's. Years
// before the first year held have none.
const TprogiRoku* ProgiRoku(const TparametryPlac& p, int rok)
{
    if (p.ProgiPodatku.empty() || rok < p.ProgiPodatku.begin()->first)
        return nullptr;
    auto it = p.ProgiPodatku.upper_bound(rok);
    --it;
    return &it->second;
}

QString LiczbaTekst(double v)
{
    // Up to 15 significant digits with a decimal comma, never an exponent.
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(v, 'f', 6);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace

bool RokProgowOk(const TparametryPlac& p, int rok) { return ProgiRoku(p, rok) != nullptr; }

int IleProgowPodatku(const TparametryPlac& p, int rok)
{
    const TprogiRoku* w = ProgiRoku(p, rok);
    return w ? static_cast<int>(w->size()) : 0;
}

bool ProgiPodatkuOk(const TparametryPlac& p, int rok, QString& msg)
{
    msg = QStringLiteral("XNie można użyć progów podatku za rok  ") + QString::number(rok);
    const TprogiRoku* w = ProgiRoku(p, rok);
    if (!w)
        return false;
    msg = QStringLiteral("XNieprawidłowy opis progów podatku dla roku  ") + QString::number(rok);
    if (w->empty())
        return false;
    for (size_t i = 0; i < w->size(); ++i) {
        const TprogPodatku& r = (*w)[i];
        const bool dobry = (i == 0) ? (r.Granica == 0 && r.Kwota < 0) : (r.Granica > 0 && r.Kwota > 0);
        if (!dobry || !(r.Procent > 0))
            return false;
    }
    msg.clear();
    return true;
}

void DajProgPodatku(const TparametryPlac& p, int rok, int n, TprogPodatku& wiersz, QString& msg)
{
    wiersz = TprogPodatku{};
    if (!ProgiPodatkuOk(p, rok, msg))
        return;
    const TprogiRoku& w = *ProgiRoku(p, rok);
    n = OgraniczInt(n, 1, static_cast<int>(w.size()));
    wiersz = w[static_cast<size_t>(n - 1)];
}

bool ZnajdzProgPodatku(const TparametryPlac& p, int rok, double kwota, int& n, TprogPodatku& wiersz)
{
    n = 0;
    wiersz = TprogPodatku{};
    const TprogiRoku* w = ProgiRoku(p, rok);
    if (!w)
        return false;
    n = static_cast<int>(w->size());
    while (n > 0 && (*w)[static_cast<size_t>(n - 1)].Granica == 0)
        --n;
    while (n > 0 && (*w)[static_cast<size_t>(n - 1)].Granica > kwota)
        --n;
    // Row 1 has no threshold: when the loop above skipped it, it still applies.
    if (n == 0 && !w->empty() && (*w)[0].Granica == 0 && kwota >= 0)
        n = 1;
    if (n > 0)
        wiersz = (*w)[static_cast<size_t>(n - 1)];
    return n > 0;
}

void WykazProgowRoku(const TparametryPlac& p, int rok, QString& tekst)
{
    tekst.clear();
    QString msg;
    if (!ProgiPodatkuOk(p, rok, msg))
        return;
    std::set<QString> lista;
    auto dodaj = [&lista](double v) {
        if (v > 0)
            lista.insert(LiczbaTekst(v));
    };
    for (const TprogPodatku& r : *ProgiRoku(p, rok))
        dodaj(r.Procent);
    dodaj(p.ProcUmowy);
    dodaj(p.ProcDywid);
    dodaj(p.ProcNrezy);
    for (int s = 1; s <= 5; ++s)
        dodaj(p.SchematyPlacowe[s].spPrcPodatku);
    for (const QString& s : lista)
        tekst += s + QStringLiteral("\r\n");
}

double LimitProguRoku(const TparametryPlac& p, int rok, QString& msg)
{
    // The first bracket ends at the lowest threshold above zero.
    double limit = 0;
    if (ProgiPodatkuOk(p, rok, msg))
        for (const TprogPodatku& r : *ProgiRoku(p, rok))
            if (r.Granica > 0 && (limit == 0 || r.Granica < limit))
                limit = r.Granica;
    msg.clear();
    if (limit == 0)
        msg = QStringLiteral("Nie można określić limitu dla roku ") + QString::number(rok);
    return limit;
}

double LimitUlgiMlodych(int rok, QString& msg)
{
    msg.clear();
    // The limit of the year as it stands at its end (the exemption began in August 2019).
    if (const TwartoscUstawowa* w = LimitZwolnieniaMlodych.Wpis(TdzienUstawy{rok, 12, 31}))
        return w->wartosc;
    msg = QStringLiteral("Nie można określić limitu dla roku ") + QString::number(rok);
    return 0;
}
