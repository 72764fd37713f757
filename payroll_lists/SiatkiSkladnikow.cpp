#include "payroll_lists/SiatkiSkladnikow.h"

#include "database/ModulPlace.h"
#include "framework/ui/JustGrid.h"

namespace {

// Set for one write-back, cleared even when the write fails.
struct Tblokada {
    bool& f;
    explicit Tblokada(bool& flaga) : f(flaga) { f = true; }
    ~Tblokada() { f = false; }
};

int PozycjaSiatki(const TjustGrid* g, int ile)
{
    if (!g)
        return 0;
    // Row 0 is the title row, so the positions are the data rows 1..ile.
    const int r = g->currentRow() + g->FixedRows();
    return r >= 1 && r <= ile ? r : 0;
}

void Wybierz(TjustGrid* g, int N)
{
    if (g && N >= 1 && N < g->RowCount())
        g->setCurrentCell(N - g->FixedRows(), std::max(g->currentColumn(), 0));
}

bool ZwyklyRekord(TModulPlace* MP) { return MP && MP->Place->Aktywny() && !MP->Place->Pusty(); }

// The slot operations of each kind, chosen by the list's type.
void CzytajSloty(TModulPlace& MP, TskladnikiListy& SL) { SL = MP.RplacyExSkladn().Skladniki; }
void CzytajSloty(TModulPlace& MP, TswiadczeListy& AL) { AL = MP.RplacyExSwiadcz().Absencje; }

void ZapiszSloty(TModulPlace& MP, const TskladnikiListy& SL)
{
    TrekordPlac R = MP.RplacyExSkladn();
    R.Skladniki = SL;
    MP.RnotujSkladn(R);
}

void ZapiszSloty(TModulPlace& MP, const TswiadczeListy& AL)
{
    TrekordPlac R = MP.RplacyExSwiadcz();
    R.Absencje = AL;
    MP.RnotujSwiadcz(R);
}

bool Pusty(const TskladnikPlacy& SP) { return SP.SKopis.Pusty(); }
bool Pusty(const TdefiAbsSwiadcz& D) { return D.Pusty(); }

QStringList Komorki(const TskladnikPlacy& SP)
{
    const TdlaGrid1 k = SP.DajDlaGrid1();
    return QStringList(k.begin(), k.end());
}
QStringList Komorki(const TdefiAbsSwiadcz& D) { return D.DajWierszGrid1(); }

bool Zamien(TskladnikiListy& SL, int X, int Y) { return ZamienSkladnikiListy(SL, X, Y); }
bool Zamien(TswiadczeListy& AL, int X, int Y) { return AL.Zamien(X, Y); }
void Scal(TskladnikiListy& SL) { ScalSkladnikiListy(SL); }
void Scal(TswiadczeListy& AL) { AL.Scal(); }
void Czysc(TskladnikiListy& SL, int N) { CzyscSkladnikListy(SL, N); }
void Czysc(TswiadczeListy& AL, int N) { AL.CzyscPozycje(N); }
bool PierwszyPusty(const TskladnikiListy& SL, int& N) { return PustySkladnikListy(SL, N); }
bool PierwszyPusty(const TswiadczeListy& AL, int& N) { return AL.PierwszaPusta(N); }
void Wstaw(TskladnikiListy& SL, int N, const TskladnikPlacy& SP) { ZapiszSkladnikListy(SL, N, SP); }
void Wstaw(TswiadczeListy& AL, int N, const TdefiAbsSwiadcz& D) { AL.Zapisz(N, D); }

} // namespace

template <class Sloty>
void TserwisSiatki<Sloty>::Inicjuj(QWidget*, TModulPlace* MP, TjustGrid* grid)
{
    FMP = MP;
    Fgrid = grid;
    Fgrid->UstawWymiary(Sloty::IleKolumn, IlePozycji + 1, 0, 1);
    Fgrid->setXkolTytuly(QString::fromUtf8(Sloty::Tytuly));
    Fgrid->setXkolJustuj(QString::fromLatin1(Sloty::Justowanie));
    Fgrid->setXkolSzerok(QString::fromLatin1(Sloty::Szerokosci));
    if constexpr (Sloty::WysokoscWiersza > 0)
        for (int y = 1; y <= IlePozycji; ++y)
            Fgrid->setRowHeight(y - 1, Sloty::WysokoscWiersza);
    if constexpr (Sloty::WysokoscNaglowka > 0)
        Fgrid->setXnagWysoko(Sloty::WysokoscNaglowka);
    Wybierz(Fgrid, 1);
    Fblokada = false;
}

template <class Sloty>
typename TserwisSiatki<Sloty>::Lista TserwisSiatki<Sloty>::Czytaj() const
{
    Lista L{};
    if (ZwyklyRekord(FMP))
        CzytajSloty(*FMP, L);
    return L;
}

template <class Sloty>
void TserwisSiatki<Sloty>::Przeladuj()
{
    if (Fblokada || !Fgrid)
        return;
    ++FilePrzeladowan;
    const Lista L = Czytaj();
    for (int N = 1; N <= IlePozycji; ++N) {
        const QStringList k = Pusty(L[N]) ? QStringList() : Komorki(L[N]);
        for (int x = 0; x < Sloty::IleKolumn; ++x) {
            const QString t = x < k.size() ? k[x] : QString();
            if (Fgrid->Cells(x, N) != t)
                Fgrid->setCells(x, N, t);
        }
    }
}

template <class Sloty>
void TserwisSiatki<Sloty>::Zapisz(const Lista& L)
{
    {
        Tblokada b(Fblokada);
        ZapiszSloty(*FMP, L);
    }
    Przeladuj();
}

template <class Sloty>
int TserwisSiatki<Sloty>::Pozycja() const
{
    return PozycjaSiatki(Fgrid, IlePozycji);
}

template <class Sloty>
void TserwisSiatki<Sloty>::WybierzPozycje(int N)
{
    Wybierz(Fgrid, N);
}

template <class Sloty>
void TserwisSiatki<Sloty>::RuchDogory()
{
    const int r = Pozycja();
    Lista L = Czytaj();
    if (r == 0 || !Zamien(L, r - 1, r))
        return;
    Zapisz(L);
    Wybierz(Fgrid, r - 1);
}

template <class Sloty>
void TserwisSiatki<Sloty>::RuchDoDolu()
{
    const int r = Pozycja();
    Lista L = Czytaj();
    if (r == 0 || !Zamien(L, r, r + 1))
        return;
    Zapisz(L);
    Wybierz(Fgrid, r + 1);
}

template <class Sloty>
void TserwisSiatki<Sloty>::UpakujGrid()
{
    if (!ZwyklyRekord(FMP))
        return;
    Lista L = Czytaj();
    Scal(L);
    Zapisz(L);
}

template <class Sloty>
void TserwisSiatki<Sloty>::UsunRekord()
{
    const int r = Pozycja();
    if (r == 0 || !ZwyklyRekord(FMP))
        return;
    Lista L = Czytaj();
    Czysc(L, r);
    Zapisz(L);
}

template <class Sloty>
bool TserwisSiatki<Sloty>::MoznaDodac(int& N) const
{
    const Lista L = Czytaj();
    const int r = Pozycja();
    if (r > 0 && Pusty(L[r])) {
        N = r;
        return true;
    }
    return PierwszyPusty(L, N) && N >= 1 && N <= IlePozycji;
}

template <class Sloty>
bool TserwisSiatki<Sloty>::MoznaPoprawic(int& N, Wpis& W) const
{
    const int r = Pozycja();
    if (r == 0)
        return false;
    const Lista L = Czytaj();
    if (Pusty(L[r]))
        return false;
    N = r;
    W = L[r];
    return true;
}

template <class Sloty>
void TserwisSiatki<Sloty>::ZapiszPoprawki(int N, const Wpis& W)
{
    if (N < 1 || N > IlePozycji || !ZwyklyRekord(FMP))
        return;
    Lista L = Czytaj();
    Wstaw(L, N, W);
    Zapisz(L);
    Wybierz(Fgrid, N);
}

template <class Sloty>
bool TserwisSiatki<Sloty>::WskazanoPusty() const
{
    const int r = Pozycja();
    return r > 0 && Pusty(Czytaj()[r]);
}

template class TserwisSiatki<TslotySkladnikow>;
template class TserwisSiatki<TslotySwiadczen>;

QString TekstPomocyTabelki()
{
    return QStringLiteral(
        "Do dodawania, usuwania i poprawiania pozycji tabeli użyj paska narzędzi pod tabelką lub menu podręcznego,"
        " otwieranego prawym przyciskiem myszy.||Klawisze:|  \"Spacja\" lub \"Ins\"  – dodaj pozycję|"
        "  \"Ctrl +Del\"  – usuń pozycję|  \"Enter\"  – popraw pozycję||Przycisk \"Rejestr czasu pracy i absencji\""
        " otwiera rejestr osoby.");
}
