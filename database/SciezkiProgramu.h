#pragma once
// The paths the installation keeps in its program folder and its data folder,
// made once at start (UstalSciezkiProgramu from the program folder, then
// UstalFolderDanych for the data side) and held by the installation
// (Tinstalacja::Sciezki()). Code with the firm reads firma.Instalacja().Sciezki();
// code without one is handed the paths (or the one path) it needs.
#include <QString>

struct TsciezkiProgramu {
    // "Restart.ini": letters asking the next start to show the messages again
    // ("K") or to choose the look ("S"); read and removed by the main window's start.
    QString PlikRestartIni;
    // The working folder ("ROBOCZY/" in the program folder, ending with "/"):
    // documents edited for a moment, the notepad, the contacts' downloads.
    QString FolderRoboczy;
    // The working files of the boards' editors: personnel and archive boards,
    // list boards, statement boards.
    QString PlikKadryRoboczy;
    QString PlikListaRoboczy;
    QString PlikZestawRoboczy;

    // ---- The program folder, "Program.ini" and the public editor's file ----
    // The program folder these paths were made from (absolute, ending with "/").
    QString FolderProgramu;
    // The program's settings ("Program.ini", shell/Ustawienia.h).
    QString PlikProgramIni;
    // The public text editor's working file ("ROBOCZY/Dokument_Roboczy.RTF").
    QString PlikDokumentRoboczy;

    // ---- The data side (UstalFolderDanych) ----
    // The data folder (absolute, ending with "/"): the program folder, or the
    // network folder chosen at start. The program folder until one is chosen.
    QString KatalogDanych;
    // The technical database, the new firm's template and the firms' folder
    // (ending with "/") in the data folder; empty until UstalFolderDanych.
    QString SciezkaBazyTechn;
    QString SciezkaWzoruFirmy;
    QString FolderBazFirm;
    // ---- end of the data side ----
};

// The working paths in the program folder given (absolute, ending with "/").
TsciezkiProgramu SciezkiProgramu(const QString& folderProgramu);
