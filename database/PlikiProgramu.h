#pragma once
// Names of the files and folders the program keeps next to itself and in its
// data folder, and the opening of the installation's technical database.
// The open firm, and any other firm a tool opens for a moment, is a value of
// its own (database/Firma.h).
//
// Folder values always end with "/". Firm names become file names only after
// SprawdzNazweFirmy: a name typed by a user must never reach outside FIRMY.
#include "database/OpisPolaczenia.h"
#include "database/SciezkiProgramu.h"
#include "database/Technika.h"
#include "database/dostep/Polaczenie.h"
#include "framework/core/PlikiPrywatne.h"

#include <QString>

// The paths themselves are the installation's (TsciezkiProgramu,
// database/SciezkiProgramu.h): the functions below are handed them.

// The settings' file of this run ("Program.ini", shell/Ustawienia.h): the
// installation's TsciezkiProgramu::PlikProgramIni, set by the start through
// UzyjPlikuUstawien.
extern QString PlikProgramIni;
// Makes the settings' file of the paths the one this run reads and writes
// (empty paths: none until paths are made).
void UzyjPlikuUstawien(const TsciezkiProgramu& sciezki);

// Folder and file names.
inline constexpr const char* NazwaFolderuBaz = "BAZY";
inline constexpr const char* NazwaFolderuWzorow = "WZORYBAZ";
inline constexpr const char* NazwaFolderuFirm = "FIRMY";
inline constexpr const char* NazwaFolderuRoboczego = "ROBOCZY";
inline constexpr const char* NazwaBazyTechn = "BazaTechn";
inline constexpr const char* NazwaWzoruFirmy = "WzorFirma";

// Longest firm name (characters).
inline constexpr int MaksDlugoscNazwyFirmy = 60;

QString RozszerzenieBazy(); // ".sqlite"
QString MaskaPlikowBazy();  // "*.sqlite"

// The installation's paths in the program folder given (made absolute, a
// relative one against the current folder): the program side filled, the data
// folder the program folder, the rest of the data side empty (UstalFolderDanych).
TsciezkiProgramu UstalSciezkiProgramu(const QString& folderProgramu);

// Fills the data-side paths of sciezki (absolute; its program side made by
// UstalSciezkiProgramu), opens the technical database on the installation's
// connection (technika: its connection and description) and then makes the
// program folder the current folder (nothing relies on it). Data in the
// program folder: the folders and the technical and template databases are
// built when missing (first start). A network folder must exist and hold its
// technical database already: an unmounted share must not silently become a
// new empty installation.
void UstalFolderDanych(TsciezkiProgramu& sciezki, Ttechnika& technika, bool wInnymFolderze, const QString& folder);
void OtworzBazeTechnWProgramie(TsciezkiProgramu& sciezki, Ttechnika& technika);
void OtworzBazeTechnWKatalogu(TsciezkiProgramu& sciezki, Ttechnika& technika, const QString& folder);

// True when the name may become a firm's file name; otherwise false and the
// reason in Polish in *blad.
bool NazwaFirmyPoprawna(const QString& nazwa, QString* blad = nullptr);
// Raises EMojeBledy with the reason when the name may not be used.
void SprawdzNazweFirmy(const QString& nazwa);

// The firms' folder (TsciezkiProgramu::FolderBazFirm) + name + ".sqlite"; the
// name is checked first, and paths without a firms' folder are refused.
QString SciezkaBazyFirmy(const TsciezkiProgramu& sciezki, const QString& nazwa);
// A new firm's database in the firms' folder of sciezki: a copy of its template
// under the checked name, readable by its owner only, made whole or not at all
// (ZbudujPlikPrzezRoboczy). An existing firm is never overwritten, and a firm
// of that name that another workstation is making now is refused.
void KopiujWzorDoFirmy(const TsciezkiProgramu& sciezki, const QString& nazwa);
// Fills the description and prepares the connection. On failure the
// connection is left closed and without a file, the description empty, and
// the error passes on.
void OtworzBaze(const QString& sciezka, Polaczenie* polaczenie, TopisPolaczenia& opis, TtypBazy rodzaj);

// The path made absolute, a relative one against the program folder (never
// the current folder), with links, "." and ".." resolved as far as it exists.
QString PelnaSciezka(const QString& sciezka);
// Refuses (EMojeBledy) a folder inside the installation's program folder or its
// data folder (sciezki.FolderProgramu and .KatalogDanych; while they are empty
// the process's program folder stands for both), judged by the path made
// absolute against that program folder as PelnaSciezka does; returns that
// path (with "/"), which is the one to write to.
QString SprawdzKatalogPozaProgramem(const TsciezkiProgramu& sciezki, const QString& folder);
