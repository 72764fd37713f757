#pragma once
// The paths the installation keeps in its program folder, made once from that
// folder (SciezkiProgramu) and held by the installation (Tinstalacja::Sciezki()).
// Code with the firm reads firma.Instalacja().Sciezki(); code without one is
// handed the path it needs.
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
};

// The paths in the program folder given (absolute, ending with "/").
TsciezkiProgramu SciezkiProgramu(const QString& folderProgramu);
