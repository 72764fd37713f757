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

} // namespace

// ------------------------------------------------------------- components

void TSKserwis::Inicjuj(QWidget*, TModulPlace* MP, TjustGrid* grid)
{
    FMP = MP;
    Fgrid = grid;
    Fgrid->UstawWymiary(10, IlePozycji + 1, 0, 1);
    Fgrid->setXkolTytuly(QStringLiteral("symbol;±;Nazwa składnika;ZUS;kwota;dni;godz.;%;osoby;inne"));
    Fgrid->setXkolJustuj(QStringLiteral("LCLPPCCCCC"));
    Fgrid->setXkolSzerok(QStringLiteral("56;24;156;32;84;48;48;48;48;48"));
    for (int y = 1; y <= IlePozycji; ++y)
        Fgrid->setRowHeight(y - 1, 20);
    Wybierz(Fgrid, 1);
    Fblokada = false;
}

TskladnikiListy TSKserwis::Czytaj() const
{
    if (!ZwyklyRekord(FMP))
        return {};
    return FMP->RplacyExSkladn().Skladniki;
}

void TSKserwis::Przeladuj()
{
    if (Fblokada || !Fgrid)
        return;
    ++FilePrzeladowan;
    const TskladnikiListy SL = Czytaj();
    for (int N = 1; N <= IlePozycji; ++N) {
        const TdlaGrid1 k = SL[N].SKopis.Pusty() ? TdlaGrid1{} : SL[N].DajDlaGrid1();
        for (int x = 0; x < 10; ++x)
            if (Fgrid->Cells(x, N) != k[static_cast<size_t>(x)])
                Fgrid->setCells(x, N, k[static_cast<size_t>(x)]);
    }
}

void TSKserwis::Zapisz(const TskladnikiListy& SL)
{
    {
        Tblokada b(Fblokada);
        TrekordPlac R = FMP->RplacyExSkladn();
        R.Skladniki = SL;
        FMP->RnotujSkladn(R);
    }
    Przeladuj();
}

int TSKserwis::Pozycja() const { return PozycjaSiatki(Fgrid, IlePozycji); }

void TSKserwis::WybierzPozycje(int N) { Wybierz(Fgrid, N); }

void TSKserwis::RuchDogory()
{
    const int r = Pozycja();
    TskladnikiListy SL = Czytaj();
    if (r == 0 || !ZamienSkladnikiListy(SL, r - 1, r))
        return;
    Zapisz(SL);
    Wybierz(Fgrid, r - 1);
}

void TSKserwis::RuchDoDolu()
{
    const int r = Pozycja();
    TskladnikiListy SL = Czytaj();
    if (r == 0 || !ZamienSkladnikiListy(SL, r, r + 1))
        return;
    Zapisz(SL);
    Wybierz(Fgrid, r + 1);
}

void TSKserwis::UpakujGrid()
{
    if (!ZwyklyRekord(FMP))
        return;
    TskladnikiListy SL = Czytaj();
    ScalSkladnikiListy(SL);
    Zapisz(SL);
}

void TSKserwis::UsunRekord()
{
    const int r = Pozycja();
    if (r == 0 || !ZwyklyRekord(FMP))
        return;
    TskladnikiListy SL = Czytaj();
    CzyscSkladnikListy(SL, r);
    Zapisz(SL);
}

bool TSKserwis::MoznaDodac(int& N) const
{
    const TskladnikiListy SL = Czytaj();
    const int r = Pozycja();
    if (r > 0 && SL[r].SKopis.Pusty()) {
        N = r;
        return true;
    }
    return PustySkladnikListy(SL, N) && N >= 1 && N <= IlePozycji;
}

bool TSKserwis::MoznaPoprawic(int& N, TskladnikPlacy& SP) const
{
    const int r = Pozycja();
    if (r == 0)
        return false;
    const TskladnikiListy SL = Czytaj();
    if (SL[r].SKopis.Pusty())
        return false;
    N = r;
    SP = SL[r];
    return true;
}

void TSKserwis::ZapiszPoprawki(int N, const TskladnikPlacy& SP)
{
    if (N < 1 || N > IlePozycji || !ZwyklyRekord(FMP))
        return;
    TskladnikiListy SL = Czytaj();
    ZapiszSkladnikListy(SL, N, SP);
    Zapisz(SL);
    Wybierz(Fgrid, N);
}

bool TSKserwis::WskazanoPusty() const
{
    const int r = Pozycja();
    return r > 0 && Czytaj()[r].SKopis.Pusty();
}

// ------------------------------------------------------------- benefits

void TABserwis::Inicjuj(QWidget*, TModulPlace* MP, TjustGrid* grid)
{
    FMP = MP;
    Fgrid = grid;
    Fgrid->UstawWymiary(7, IlePozycji + 1, 0, 1);
    Fgrid->setXkolTytuly(QStringLiteral("Kod ZUS;Nazwa świadczenia;okres Od\ndzień mies.;okres Do\ndzień mies;"
                                        "liczba\ndni;rezerwa;rezerwa"));
    Fgrid->setXkolJustuj(QStringLiteral("CLCCCCC"));
    Fgrid->setXkolSzerok(QStringLiteral("61;159;73;73;53;53;53"));
    Fgrid->setXnagWysoko(31);
    Wybierz(Fgrid, 1);
    Fblokada = false;
}

TswiadczeListy TABserwis::Czytaj() const
{
    if (!ZwyklyRekord(FMP))
        return {};
    return FMP->RplacyExSwiadcz().Absencje;
}

void TABserwis::Przeladuj()
{
    if (Fblokada || !Fgrid)
        return;
    ++FilePrzeladowan;
    const TswiadczeListy AL = Czytaj();
    for (int N = 1; N <= IlePozycji; ++N) {
        const QStringList k = AL[N].Pusty() ? QStringList() : AL[N].DajWierszGrid1();
        for (int x = 0; x < 7; ++x) {
            const QString t = x < k.size() ? k[x] : QString();
            if (Fgrid->Cells(x, N) != t)
                Fgrid->setCells(x, N, t);
        }
    }
}

void TABserwis::Zapisz(const TswiadczeListy& AL)
{
    {
        Tblokada b(Fblokada);
        TrekordPlac R = FMP->RplacyExSwiadcz();
        R.Absencje = AL;
        FMP->RnotujSwiadcz(R);
    }
    Przeladuj();
}

int TABserwis::Pozycja() const { return PozycjaSiatki(Fgrid, IlePozycji); }

void TABserwis::WybierzPozycje(int N) { Wybierz(Fgrid, N); }

void TABserwis::RuchDogory()
{
    const int r = Pozycja();
    TswiadczeListy AL = Czytaj();
    if (r == 0 || !AL.Zamien(r - 1, r))
        return;
    Zapisz(AL);
    Wybierz(Fgrid, r - 1);
}

void TABserwis::RuchDoDolu()
{
    const int r = Pozycja();
    TswiadczeListy AL = Czytaj();
    if (r == 0 || !AL.Zamien(r, r + 1))
        return;
    Zapisz(AL);
    Wybierz(Fgrid, r + 1);
}

void TABserwis::UpakujGrid()
{
    if (!ZwyklyRekord(FMP))
        return;
    TswiadczeListy AL = Czytaj();
    AL.Scal();
    Zapisz(AL);
}

void TABserwis::UsunRekord()
{
    const int r = Pozycja();
    if (r == 0 || !ZwyklyRekord(FMP))
        return;
    TswiadczeListy AL = Czytaj();
    AL.CzyscPozycje(r);
    Zapisz(AL);
}

bool TABserwis::MoznaDodac(int& N) const
{
    const TswiadczeListy AL = Czytaj();
    const int r = Pozycja();
    if (r > 0 && AL[r].Pusty()) {
        N = r;
        return true;
    }
    return AL.PierwszaPusta(N) && N >= 1 && N <= IlePozycji;
}

bool TABserwis::MoznaPoprawic(int& N, TdefiAbsSwiadcz& D) const
{
    const int r = Pozycja();
    if (r == 0)
        return false;
    const TswiadczeListy AL = Czytaj();
    if (AL[r].Pusty())
        return false;
    N = r;
    D = AL[r];
    return true;
}

void TABserwis::ZapiszPoprawki(int N, const TdefiAbsSwiadcz& D)
{
    if (N < 1 || N > IlePozycji || !ZwyklyRekord(FMP))
        return;
    TswiadczeListy AL = Czytaj();
    AL.Zapisz(N, D);
    Zapisz(AL);
    Wybierz(Fgrid, N);
}

bool TABserwis::WskazanoPusty() const
{
    const int r = Pozycja();
    return r > 0 && Czytaj()[r].Pusty();
}

QString TekstPomocyTabelki()
{
    return QStringLiteral(
        "Do dodawania, usuwania i poprawiania pozycji tabeli użyj paska narzędzi pod tabelką lub menu podręcznego,"
        " otwieranego prawym przyciskiem myszy.||Klawisze:|  \"Spacja\" lub \"Ins\"  – dodaj pozycję|"
        "  \"Ctrl +Del\"  – usuń pozycję|  \"Enter\"  – popraw pozycję||Przycisk \"Rejestr czasu pracy i absencji\""
        " otwiera rejestr osoby.");
}
