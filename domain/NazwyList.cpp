/*
 * Builds and parses the names that carry a period: payroll lists "LRRRR_MM_title", sets
 * "ZesRRMM_title" and card files "ZkaRRMM_RRMM_title". Years are bounded and months kept to 1..12
 * before a name is built. Parsing reads fixed character positions after an extension is dropped.
 * TnazwyList::WydajRM caches recent parses because it is called once per payment. TListyOkresu
 * holds the lists of a reporting period and assigns each to a month index. Call Inicjuj or
 * IniOkres before Przypisz, because assignments are accepted only inside Frm_Start..Frm_Stop and
 * never before the list's own month.
 */
#include "domain/NazwyList.h"

#include "framework/core/DataSeryjna.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <QDate>
#include <array>
#include <cstring>

namespace {

// The first n characters; a surrogate pair is never split.
QString PierwszeZnaki(const QString& s, int n)
{
    // Short texts are returned whole. Otherwise the cut may fall inside a surrogate pair.
    if (s.size() <= n)
        return s;
    QString w = s.left(n);
    // A trailing high surrogate is half a character, so it is dropped and the result can be one
    // shorter than n.
    if (!w.isEmpty() && w.back().isHighSurrogate())
        w.chop(1);
    return w;
}

// A file extension is the part from the last "." with no folder or drive
// separator after it.
QString BezRozszerzenia(const QString& s)
{
    // Scans back from the end. "L2024_03_A.dat" gives "L2024_03_A", but "C:\a.b\L2024_03_A" hits
    // the backslash first and is returned whole.
    for (int i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('.'))
            return s.left(i);
        if (c == QLatin1Char(':') || c == QLatin1Char('\\') || c == QLatin1Char('/'))
            break;
    }
    return s;
}

// An integer in a fixed field; 0 when the field is not a number.
int LiczbaPola(const QString& s)
{
    // Fields such as "2x" or empty text fail to convert and read as 0, which the callers then
    // reject as a year or month.
    bool ok = false;
    const int v = s.toInt(&ok, 10);
    return ok ? v : 0;
}

// Zero-padded to two digits: 3 gives "03". Values of 100 or more stay longer.
QString Cyfry2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString Tytul(const QString& tyt, int n) { return PierwszeZnaki(BezSpacji(tyt), n); }

// Two year digits of a set or card-file name.
QString RokZes(int rok) { return Cyfry2(TnazwyList::DobryRok(rok) % 100); }

// Set and card-file forms: a blank of the template stands for a digit.
const QString WzorZes = QStringLiteral("Zes    _");
// A blank in a template matches only a digit, and every other character must match exactly.
// WzorZes is "Zes" plus 4 digits and "_" (8 characters). WzorKar adds a second 4 digits and "_"
// (13 characters), so the title starts after the template.
const QString WzorKar = QStringLiteral("Zka    _    _");

bool PasujeDoWzoru(const QString& naz, const QString& wzor)
{
    // Padding with blanks keeps s.at(i) in range for names shorter than the template. A blank
    // padding character then fails the digit test, so a short name never matches.
    const QString s = naz + QString(50, QLatin1Char(' '));
    for (int i = 0; i < wzor.size(); ++i) {
        const QChar w = wzor.at(i);
        const QChar c = s.at(i);
        if (w == QLatin1Char(' ')) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        } else if (c != w) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- TnazwyList

int TnazwyList::MaxymRok()
{
    // A fixed last year made every later list fall back into it; lists of the
    // coming year must be nameable before it starts.
    return MaksInt(QDate::currentDate().year() + 1, 2026);
}

// The year is bounded by MinimRok and MaxymRok through OgraniczInt before any name is built, so a
// name never carries a year outside that range.
int TnazwyList::DobryRok(int rok) { return OgraniczInt(rok, MinimRok(), MaxymRok()); }
int TnazwyList::DobryMsc(int msc) { return OgraniczInt(msc, 1, 12); }
int TnazwyList::UtworzIRM(int rok, int msc) { return IndeksMiesiaca(DobryRok(rok), DobryMsc(msc)); }

QString TnazwyList::UtworzSymbol(int Rok, int Msc)
{
    // Four-digit year and two-digit month, both passed through the bounds first: (2024, 3) gives
    // "L2024_03_".
    return QStringLiteral("L%1_%2_").arg(DobryRok(Rok), 4, 10, QLatin1Char('0')).arg(Cyfry2(DobryMsc(Msc)));
}

QString TnazwyList::UtworzNazwe(int Rok, int Msc, const QString& tyt)
{
    return UtworzSymbol(Rok, Msc) + Tytul(tyt, 15);
}

QString TnazwyList::UtworzSzablon(int RM)
{
    int r = 0, m = 0;
    RozbijIndeksMiesiaca(RM, r, m);
    // The title "*" gives, for example, "L2024_03_*": the symbol of month RM followed by a star.
    return UtworzNazwe(r, m, QStringLiteral("*"));
}

bool TnazwyList::Rozbij(const QString& Naz, int& Rok, int& Msc, QString& Tyt)
{
    // Pattern "LRRRR_MM_": year at 2..5, month at 7..8, title from 10.
    const QString s = BezRozszerzenia(BezSpacji(Naz));
    // Only positions are read; the "L" and the underscores are not checked here. "L2024_03_Premia"
    // gives Rok 2024, Msc 3, Tyt "Premia". The result is true only for a positive year and a month
    // 1..12.
    Rok = LiczbaPola(s.mid(1, 4));
    Msc = LiczbaPola(s.mid(6, 2));
    Tyt = s.mid(9);
    return Rok > 0 && Msc >= 1 && Msc <= 12;
}

bool TnazwyList::WydajRokMsc(const QString& Naz, int& Rok, int& Msc)
{
    QString t;
    return Rozbij(Naz, Rok, Msc, t);
}

int TnazwyList::WydajRM(const QString& Naz)
{
    // Every payment asks for its list's month: the names of the last lists
    // are parsed once (a set or a card mixes a few lists).
    struct Tpamiec {
        QString nazwa;
        int rm = 0;
    };
    constexpr int Ile = 16;
    // A thread_local ring of 16 entries per thread avoids sharing between threads. nastepna is the
    // slot to overwrite next, and ostatnia is the slot of the last hit, tried first.
    thread_local std::array<Tpamiec, Ile> pamiec;
    thread_local int nastepna = 0;
    thread_local size_t ostatnia = 0;
    // Compared in place (the general comparison of texts costs more than
    // these short names), the name last found first: a list has one.
    auto ta = [&Naz](const Tpamiec& p) {
        // Slots never filled hold a null QString and so never match. A null argument is stored as
        // "", so repeated lookups of a null name still find their slot.
        return p.nazwa.size() == Naz.size() && !p.nazwa.isNull()
               && std::memcmp(p.nazwa.constData(), Naz.constData(), sizeof(QChar) * static_cast<size_t>(Naz.size()))
                      == 0;
    };
    if (ta(pamiec[ostatnia]))
        return pamiec[ostatnia].rm;
    for (size_t i = 0; i < pamiec.size(); ++i)
        if (ta(pamiec[i])) {
            ostatnia = i;
            return pamiec[i].rm;
        }
    int r = 0, m = 0;
    // Names that do not parse are cached too, with index 0, so a bad name is not parsed again
    // while it stays in the ring.
    const int rm = WydajRokMsc(Naz, r, m) ? IndeksMiesiaca(r, m) : 0;
    ostatnia = static_cast<size_t>(nastepna);
    pamiec[ostatnia] = {Naz.isNull() ? QStringLiteral("") : Naz, rm};
    nastepna = (nastepna + 1) % Ile;
    return rm;
}

int TnazwyList::WydajRok(const QString& Naz)
{
    int r = 0, m = 0;
    WydajRokMsc(Naz, r, m);
    return r;
}

int TnazwyList::WydajMsc(const QString& Naz)
{
    int r = 0, m = 0;
    WydajRokMsc(Naz, r, m);
    return m;
}

QString TnazwyList::WydajTyt(const QString& Naz)
{
    int r = 0, m = 0;
    QString t;
    Rozbij(Naz, r, m, t);
    return t;
}

int TnazwyList::PorownRokMsc(const QString& Naz, int Rok, int Msc)
{
    int r = 0, m = 0;
    WydajRokMsc(Naz, r, m);
    return PorownajMiesiace(r, m, Rok, Msc);
}

int TnazwyList::PorownIrm(const QString& Naz, int Irm)
{
    int r = 0, m = 0;
    RozbijIndeksMiesiaca(Irm, r, m);
    return PorownRokMsc(Naz, r, m);
}

int TnazwyList::PorownDaty(const QString& Naz, double DT)
{
    const QDate d = QDateZDaty(DT);
    // An invalid date is compared as year 0, month 0 instead of reading fields of an invalid
    // QDate.
    return d.isValid() ? PorownRokMsc(Naz, d.year(), d.month()) : PorownRokMsc(Naz, 0, 0);
}

bool TnazwyList::ToNazwaListy(const QString& naz)
{
    const QString s = naz.trimmed();
    // Unlike the other readers, this one also requires a leading "L" (upper-cased with UpperPL)
    // before the year and month positions are checked.
    if (s.isEmpty() || UpperPL(s.left(1)) != QStringLiteral("L"))
        return false;
    int r = 0, m = 0;
    return WydajRokMsc(s, r, m);
}

// ---------------------------------------------------------------- TnazZesKar

QString TnazZesKar::UtworzNazZes(int Rok, int Msc, const QString& tyt) const
{
    // (2024, 3, "Marzec") gives "Zes2403_Marzec". The title has its blanks handled by BezSpacji
    // and is cut to 20 characters.
    return QStringLiteral("Zes") + RokZes(Rok) + Cyfry2(TnazwyList::DobryMsc(Msc)) + QLatin1Char('_') + Tytul(tyt, 20);
}

QString TnazZesKar::UtworzSmbZes(int Rok, int Msc) const { return UtworzNazZes(Rok, Msc, QString()); }

QString TnazZesKar::UtworzNazKar(int Rok, int Msc, int r, int m, const QString& tyt) const
{
    return QStringLiteral("Zka") + RokZes(Rok) + Cyfry2(TnazwyList::DobryMsc(Msc)) + QLatin1Char('_') + RokZes(r) +
           Cyfry2(TnazwyList::DobryMsc(m)) + QLatin1Char('_') + Tytul(tyt, 20);
}

QString TnazZesKar::UtworzSmbKar(int Rok, int Msc, int r, int m) const { return UtworzNazKar(Rok, Msc, r, m, QString()); }

QString TnazZesKar::SzablonZesKar(bool Kartotek, int Rok) const
{
    const QString rr = Rok == 0 ? QStringLiteral("??") : RokZes(Rok);
    if (Kartotek)
        return QStringLiteral("Zka") + rr + QStringLiteral("??_????_*");
    return QStringLiteral("Zes") + rr + QStringLiteral("??_*");
}

bool TnazZesKar::ToKartoteka(const QString& Naz) const { return PasujeDoWzoru(Naz, WzorKar); }

bool TnazZesKar::RozbijZesKar(bool Kartot, const QString& Naz, int& RokMsc, int& RM, QString& Tyt)
{
    *this = TnazZesKar();
    Fnaz = BezRozszerzenia(BezSpacji(Naz));
    bool ok = false;
    const QString& wzor = Kartot ? WzorKar : WzorZes;
    if (PasujeDoWzoru(Fnaz, wzor)) {
        Ftyt = Fnaz.mid(wzor.size());
        // Two-digit years are read as 2000 + YY. "Zka2401_2412_Tytul" gives Frok 2024, Fmsc 1, Fr
        // 2024, Fm 12, and Ftyt "Tytul". A set name copies its own month into Fr and Fm.
        Frok = 2000 + LiczbaPola(Fnaz.mid(3, 2));
        Fmsc = LiczbaPola(Fnaz.mid(5, 2));
        if (Kartot) {
            Fr = 2000 + LiczbaPola(Fnaz.mid(8, 2));
            Fm = LiczbaPola(Fnaz.mid(10, 2));
        } else {
            Fr = Frok;
            Fm = Fmsc;
        }
        FrokMsc = IndeksMiesiaca(Frok, Fmsc);
        Frxm = IndeksMiesiaca(Fr, Fm);
        // The template guarantees digits but not their range, so months are checked here; a card
        // file needs both months valid.
        ok = Fmsc >= 1 && Fmsc <= 12 && (!Kartot || (Fm >= 1 && Fm <= 12));
    }
    RokMsc = FrokMsc;
    RM = Frxm;
    Tyt = Ftyt;
    return ok;
}

// ---------------------------------------------------------------- TListyOkresu

void TListyOkresu::Czysc() { *this = TListyOkresu(); }

void TListyOkresu::Inicjuj(const QStringList& wykazList)
{
    // Only the first call fills the list; later calls return at once. Czysc must run before a new
    // list of names can be loaded.
    if (!Fspis.empty())
        return;
    Czysc();
    for (const QString& n : wykazList)
        Fspis.push_back({n, 0});
    if (Fspis.empty())
        return;
    // The period runs from the month of the first name to the month of the last.
    IniOkres(TnazwyList::WydajRM(Fspis.front().lista), TnazwyList::WydajRM(Fspis.back().lista));
}

void TListyOkresu::IniOkres(int RMstart, int RMstop)
{
    // Returns at once when nothing changes, so a repeated call with the same bounds keeps
    // assignments made by hand or by PrzypiszPoslizg. New bounds reset every list to its own
    // month.
    if (Fspis.empty() || (RMstart == Frm_Start && RMstop == Frm_Stop))
        return;
    Frm_Start = RMstart;
    Frm_Stop = RMstop;
    RozbijIndeksMiesiaca(RMstart, FrokStart, FmscStart);
    RozbijIndeksMiesiaca(RMstop, FrokStop, FmscStop);
    PrzypiszNormal();
}

void TListyOkresu::IniOkres(int Rstart, int Mstart, int Rstop, int Mstop)
{
    IniOkres(IndeksMiesiaca(Rstart, Mstart), IndeksMiesiaca(Rstop, Mstop));
}

bool TListyOkresu::Dozwolony(int nr, int rm) const
{
    // A month is allowed only inside the period and not before the list's own month. nr is not
    // range-checked here, so callers check it first.
    return rm >= Frm_Start && rm <= Frm_Stop && rm >= TnazwyList::WydajRM(Fspis[nr].lista);
}

void TListyOkresu::PrzypiszRM(int nr, int rm)
{
    if (nr < 0 || nr >= LiczbaList())
        return;
    // A month that is not allowed is stored as 0, meaning the list is not assigned.
    Fspis[nr].RokMsc = Dozwolony(nr, rm) ? rm : 0;
}

void TListyOkresu::Przypisz(int Nr, int Rok, int Msc) { PrzypiszRM(Nr, IndeksMiesiaca(Rok, Msc)); }

void TListyOkresu::PrzypiszNormal()
{
    for (int i = 0; i < LiczbaList(); ++i)
        PrzypiszRM(i, TnazwyList::WydajRM(Fspis[i].lista));
}

void TListyOkresu::PrzypiszPoslizg()
{
    // Each list gets its own index plus one, which the header describes as a month later. With a
    // period of January to March, the March list asks for April, is refused and keeps 0.
    for (int i = 0; i < LiczbaList(); ++i)
        PrzypiszRM(i, TnazwyList::WydajRM(Fspis[i].lista) + 1);
}

void TListyOkresu::WydajOkres(int& Rstart, int& Mstart, int& Rstop, int& Mstop) const
{
    Rstart = FrokStart;
    Mstart = FmscStart;
    Rstop = FrokStop;
    Mstop = FmscStop;
}

bool TListyOkresu::Normalnie() const
{
    for (int i = 0; i < LiczbaList(); ++i) {
        const int wlasny = TnazwyList::WydajRM(Fspis[i].lista);
        const int rm = Fspis[i].RokMsc;
        // A list counts when its own month or its stored month falls within the rules. Any counted
        // list not held at its own month means the assignment is not the normal one.
        if ((Dozwolony(i, wlasny) || Dozwolony(i, rm)) && rm != wlasny)
            return false;
    }
    return true;
}

bool TListyOkresu::Poslizg() const
{
    for (int i = 0; i < LiczbaList(); ++i) {
        const int wlasny = TnazwyList::WydajRM(Fspis[i].lista);
        const int rm = Fspis[i].RokMsc;
        // Lists with neither month allowed are ignored. The others must sit one month after their
        // own, except the list of the last month, which may stay at 0.
        if (!(Dozwolony(i, wlasny) || Dozwolony(i, rm)))
            continue;
        // A list of the last month is paid after the period.
        if (rm != wlasny + 1 && !(wlasny == Frm_Stop && rm == 0))
            return false;
    }
    return true;
}

bool TListyOkresu::PozycjaOk(int Nr, QString& Nazwa, int& Rok, int& Msc) const
{
    Nazwa.clear();
    Rok = 0;
    Msc = 0;
    if (Nr < 0 || Nr >= LiczbaList())
        return false;
    // The name is returned even when the assignment is refused, so callers can report which list
    // was rejected.
    Nazwa = Fspis[Nr].lista;
    const int rm = Fspis[Nr].RokMsc;
    if (!Dozwolony(Nr, rm))
        return false;
    RozbijIndeksMiesiaca(rm, Rok, Msc);
    return true;
}

bool TListyOkresu::ListaOk(const QString& Nazwa, int& Rok, int& Msc) const
{
    Rok = 0;
    Msc = 0;
    for (int i = 0; i < LiczbaList(); ++i) {
        if (PorownajPL(Fspis[i].lista, Nazwa, true) == 0) {
            QString n;
            return PozycjaOk(i, n, Rok, Msc);
        }
    }
    return false;
}

bool TListyOkresu::Przypisana(const QString& Nazwa, int Rok, int Msc) const
{
    int r = 0, m = 0;
    return ListaOk(Nazwa, r, m) && r == Rok && m == Msc;
}

int TListyOkresu::Odrzucone() const
{
    int n = 0;
    for (int i = 0; i < LiczbaList(); ++i) {
        QString naz;
        int r = 0, m = 0;
        if (!PozycjaOk(i, naz, r, m))
            ++n;
    }
    return n;
}
