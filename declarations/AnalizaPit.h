#pragma once
// How every PIT form and payout check looks at a payment: the payment turned
// into a PIT row, the row tested into error bits (declarations/SpisErrPit.h),
// the payment classed as taxed by the scale or flat-rate; the yearly limit of
// the young people's exemption; the PIT export folders; the period questions
// of a list set; the data of the tax transfer to the tax office. QtCore only
// but for the question windows' owners.
#include "domain/ParametryPlac.h"
#include "domain/TypyPlacy.h"

#include <QString>

class QObject;
struct TrekordPlac;
struct TdanePrzelewu;
struct TwartosciFirmy;
struct TustawieniaProgramu;

// At least one grosz: compared in hundredths of a grosz, so that float noise
// of a subtraction does not count and 0,009 stays below.
bool CoNajmniejGrosz(double kwota);

void WypelnijWierszPit(const TrekordPlac& plac, TwierszPit& wiersz, const TparametryPlac& P);
// False (with the empty-row bit) for an empty row.
bool BadajWierszPit(const TwierszPit& wiersz, int& bledy);
// rodzaj: 0 the scale forms, 1 PIT-8A and PIT-8AR, 2 IFT-1R.
bool JestRyczaltPit(int rodzaj, const TrekordPlac& plac, bool nierezydent, int& numer, int& bledy,
                    TpodgrupaPit& podgrupa, const TparametryPlac& P);
// The payment goes to PIT-11 and PIT-4R in sub-group podgrupa. A type without
// a PIT box is replaced by "other sources"; with odrzucajZlyTyp (the PIT
// windows' option) such a payment is refused.
bool JestSkalaPit(const TrekordPlac& plac, bool toObcy, bool nierezydent, int& bledy, TpodgrupaPit& podgrupa,
                  const TparametryPlac& P, bool odrzucajZlyTyp = false);
void BadajWyplateDlaPit(const TrekordPlac& plac, bool toObcy, bool nierezydent, int& bledy, const TparametryPlac& P);
// Exempt income of young people over the year's limit, compared in whole
// grosze; false for a year without a limit (no message shown).
bool PonadLimitUlgiXX(int rok, double& nadwyzka, double przychod);

// ---- The PIT export folders ----
// The folder of the firm whose database file is plikFirmy: its own export
// folder with "any folder per firm", else the common folder, with zFirma
// followed by FIRMY/<the firm file's name>; while no common folder is chosen
// (a new installation) the firm's own folder. u: the program's settings,
// which hold the choice and the common folder.
QString KatalogPit(const TustawieniaProgramu& u, const TwartosciFirmy& wartosci, bool zFirma, const QString& plikFirmy);
// Aborts with its message when the folder of the chosen organisation is missing.
void SprawdzKatalogPit(const TustawieniaProgramu& u, const TwartosciFirmy& wartosci, const QString& plikFirmy);
// A missing folder with its parents; counted in wszystkie, and in utworzone
// when made now. Aborts when it cannot be made.
void UtworzKatalogPit(const QString& katalog, int& wszystkie, int& utworzone, bool liczFirme);
// FIRMY and a subfolder for every firm database of the firms' folder
// folderBazFirm (TsciezkiProgramu::FolderBazFirm) under the common folder;
// shows the counts and returns the number made now. Nothing existing is changed.
int UtworzKatalogiFirmPit(const QString& folderBazFirm, const QString& katalog);

// ---- A list set's period ----
bool PytajKilkaMiesiecy(QObject* okno, double dataPierwszej, double dataOstatniej);
QString TekstRokPitInny(int rokPierwszej, int rokOstatniej);
QString TekstRokPitZamieniony(int rokDanych, int rokDozwolony);
bool ListaPrzedData(bool sprawdzaj, const TrekordPlac& plac, bool pomin, double data);

// ---- The tax transfer ----
// What the tax transfer of a monthly PIT report carries before the amount
// and the ordering party are added; copied into the transfer record of the
// transfers library when the monthly reports hand it on.
struct TprzelewPodatku {
    QString Tytul;
    QString Data;
    QString OkresPodatku; // "24M03"
    QString SymbolFormy;
    QString IdZobowiazania;
    QString NazwaOdbiorcy;
    QString AdresOdbiorcy;
    QString KontoOdbiorcy;
    QString BankOdbiorcy;
};
// data: the document date, "DD.MM.YYYY".
TprzelewPodatku PrzelewDoUrzedu(const TwartosciFirmy& wartosci, const QString& tytul, const QString& symbolFormy, int rok,
                                int miesiac, const QString& data);
// The same into a transfer record, emptied first: title line 1, date, tax
// period, form symbol and obligation identifier; the recipient's name,
// address, account and bank. The amount and the ordering party stay empty.
void PrzelewDoUrzedu(const TwartosciFirmy& wartosci, const QString& tytul, const QString& symbolFormy, int rok, int miesiac,
                     const QString& data, TdanePrzelewu& przelew);
