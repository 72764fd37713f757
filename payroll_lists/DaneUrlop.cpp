#include "payroll_lists/DaneUrlop.h"

#include "domain/KalendarzCP.h"
#include "framework/core/Zaokraglanie.h"

namespace {

double Do(int n, long double x) { return static_cast<double>(Zaokraglij(n, x)); }

// Σ / Σ hours rounded to 2, 0 without hours.
double NaGodzine(long double suma, long double godziny) { return godziny != 0 ? Do(2, suma / godziny) : 0; }

} // namespace

TwynikUrlop LiczWynikUrlop(const std::vector<TwierszUrlop>& wiersze, double godzinyUrlopu)
{
    TwynikUrlop w;
    for (const TwierszUrlop& r : wiersze) {
        if (r.godziny == 0)
            continue;
        w.sumaGodzin += r.godziny;
        w.sumaWartosci += r.wartosc;
    }
    w.sumaWartosci = Do(2, w.sumaWartosci);
    w.stawka = NaGodzine(w.sumaWartosci, w.sumaGodzin);
    w.wynik = Do(2, static_cast<long double>(w.stawka) * godzinyUrlopu);
    return w;
}

TsredniaEkwiwalent LiczSredniaEkwiwalent(const std::vector<TwierszEkwiwalent>& wiersze)
{
    TsredniaEkwiwalent s;
    for (const TwierszEkwiwalent& r : wiersze) {
        if (r.praca == 0 || r.norma == 0)
            continue;
        s.sumaPracy += r.praca;
        s.sumaNormy += r.norma;
        s.sumaWartosci += r.wartosc;
        ++s.miesiecy;
    }
    s.sumaWartosci = Do(2, s.sumaWartosci);
    if (s.sumaPracy != 0)
        s.uzupelniona = Do(2, static_cast<long double>(s.sumaNormy) * s.sumaWartosci / s.sumaPracy);
    if (s.miesiecy > 0)
        s.srednia = Do(2, static_cast<long double>(s.uzupelniona) / s.miesiecy);
    return s;
}

double LiczSredniaRocznaEkwiwalent(const std::vector<double>& wartosci)
{
    long double suma = 0;
    for (double x : wartosci)
        suma += x;
    return Do(2, Do(2, suma) / 12.0L);
}

double WspolczynnikDniEkwiwalent(int rok) { return Do(4, DniRoboczeOkresu(rok, 1, 12) / 12.0L); }

TwynikiEkwiwalent LiczEkwiwalent(double D, double etatProcent, double stale, double sredniaMiesieczna,
                                 double sredniaDluzsza, double godzinyUrlopu)
{
    TwynikiEkwiwalent w;
    w.D = D;
    w.G100 = Do(4, static_cast<long double>(D) * 8);
    w.GE = Do(4, static_cast<long double>(etatProcent) * w.G100 * 0.01L);
    w.podstawa = Do(2, static_cast<long double>(stale) + sredniaMiesieczna + sredniaDluzsza);
    w.stawka = w.GE > 0 ? Do(2, w.podstawa / static_cast<long double>(w.GE)) : 0;
    w.ekwiwalent = Do(2, static_cast<long double>(w.stawka) * godzinyUrlopu);
    return w;
}

TwynikiWnorm LiczWnorm(const std::vector<TwierszWnorm>& wiersze, double H, double staleZasadnicze,
                       double staleSkladniki, double godzinyNadliczbowe, bool pelne100p)
{
    TwynikiWnorm w;
    for (const TwierszWnorm& r : wiersze) {
        if (r.godziny == 0)
            continue;
        w.sumaGodzin += r.godziny;
        w.sumaZasad += r.zasadnicze;
        w.sumaSkladn += r.skladniki;
    }
    w.sumaZasad = Do(2, w.sumaZasad);
    w.sumaSkladn = Do(2, w.sumaSkladn);
    w.b = NaGodzine(w.sumaZasad, w.sumaGodzin);
    w.c = NaGodzine(w.sumaSkladn, w.sumaGodzin);
    if (H == 0)
        return w;
    w.f = Do(2, Do(2, staleZasadnicze / static_cast<long double>(H)) + static_cast<long double>(w.b));
    w.g = Do(2, staleSkladniki / static_cast<long double>(H));
    w.normalne = Do(2, static_cast<long double>(w.f) + w.g + w.c);
    w.dodatek = static_cast<double>(ZaokraglijProcentDo2(pelne100p ? 100 : 50, w.f));
    w.wynik = Do(2, static_cast<long double>(godzinyNadliczbowe) * (static_cast<long double>(w.normalne) + w.dodatek));
    return w;
}
