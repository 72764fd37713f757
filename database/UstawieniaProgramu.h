#pragma once
// The program's own settings, the groups of "Program.ini" as plain data. The
// installation holds the one value of the running program
// (Tinstalacja::Ustawienia()); the shell reads and writes it (shell/Ustawienia.h).
#include <QString>
#include <QStringList>

struct TustawieniaProgramu {
    // 0 "Sieć"
    QStringList Foldery = QStringList(10); // "Folder0" .. "Folder9"
    bool DialogSieci = true;
    // 1 "AutoZapis"
    bool AutoPost = true;
    bool NiePytaj = false;
    // 2 "Komunikaty"
    bool nie_instalacja = false;
    bool nie_fontSkalow = false;
    bool nie_res800x600 = false;
    bool nie_ListaRonly = false;
    bool nie_UzyjPomocy = false;
    bool nie_sprawdzWWW = false;
    // 3 "NaprawDefekty"
    bool UcinaPrawyZnak = false;
    bool NaprawBMPcanva = false;
    bool WymiarRTFwers1 = false;
    bool TabeleRTFwers1 = false;
    // 4 "Eksport_FK"
    QString SymboleSkl;
    QString KatalogCel;
    QString PlikBezExt;
    bool SumujOsoby = false;
    bool NapisyDuze = false;
    bool WydajTekst = false;
    bool W1Tytulowy = false;
    bool SumListTak = true;
    // 5 "InneParametry"
    int FormaDrukuListy = 0;
    int NumerSesjiDoZus = 0;
    int NumerDokZUSZSWA = 0;
    // 6 "SzataGraf": NrStyluVCL, KolorPytaj, WinZapytaj of the style unit
    // 7 "ParDokPit": the shared folder of PIT documents
    QString WspolnyKatPit;
    bool DowolneKatPit = false;
};
