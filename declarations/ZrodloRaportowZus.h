#pragma once
// The monthly ZUS reports read from the modules a list-set board has open,
// and the program services the export uses.
#include "declarations/ZusRaporty.h"

#include <functional>

class TModulKadry;
class TModulPlace;
class TModulCzas;
struct Tuzytkownik;
struct TustawieniaProgramu;

// The board's HR, payments and working-time modules as the report builder's
// source. It borrows them.
class TzrodloRaportowZusModulow : public TzrodloRaportowZus {
public:
    TzrodloRaportowZusModulow(TModulKadry& MK, TModulPlace& MP, TModulCzas& MCP) : FMK(MK), FMP(MP), FMCP(MCP) {}

    TPaczkaKadrowa PaczkaKadr() override;
    // The payments by person, then list, whatever order the board shows;
    // the board's order and current row are kept.
    TpaczkaPlacowa PaczkaPlac() override;
    TpaczkaStosyNot PaczkaNot(const std::vector<Tgodnosc>& osoby, int rok, int msc, TzbiorPas rodzaje) override;
    // The builder runs inside one operation of the board: no message pump.
    void PrzepuscKomunikaty() override {}
    // The months as the payments module settles them for every reader of the set.
    std::optional<TfunduszPracyMiesiecy> FunduszPracyMiesiaca() override;
    TstaleRoczne StaleRoczne() override;
    QStringList ListyPominiete(int rm) override;

private:
    TModulKadry& FMK;
    TModulPlace& FMP;
    TModulCzas& FMCP;
};

// The session counter of the program settings and the right of the board
// firm's logged-in user to change the firm's data (the parameters and other
// data right); the board gives what holds its set while the export runs.
// Without a user the services are refused at once (EMojeBledy).
// ustawienia: the program's settings, which keep the session numbers (kept by address).
TuslugiRaportowZus UslugiRaportowZusProgramu(TustawieniaProgramu& ustawienia, const Tuzytkownik* uzytkownik,
                                             std::function<void(bool)> ZestawWstrzymany);
