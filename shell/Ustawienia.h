#pragma once
// The program's own settings in "Program.ini": eight numbered groups, each
// read or written whole through one table of keys.
#include <QString>
#include <QStringList>

class QWidget;
class TvirIni;
struct Tuzytkownik;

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
extern TustawieniaProgramu Ustawienia;

inline constexpr int LiczbaGrupUstawien = 8;

// "Program.ini" as this session read it, once, at the first need: every group
// is read from this copy and every write goes through it, so it holds what
// the file holds (a failed write drops it; the next use reads the file).
// Raises when the file cannot be read.
const TvirIni& PlikUstawien();

// Reads (zapis false) or writes one group. A write of a file that could not be
// read at this start first keeps the old file as "Program.ini.bak".
void UstawieniaIO(int grupa, bool zapis);
// Reads every group; an unreadable file is reported once and the defaults stay.
void CzytajUstawienia();
void ZapiszSzateGraf();
void CzytajSzateGrafUstawien();
// Clears the "do not show again" flags and the web-check switch; writes group 2.
void PrzywrocKomunikaty();

int NastepnyNumerSesjiZus();
void ZapiszNumerSesjiZus(int numer);
int NastepnyNumerDokZswa();
void ZapiszNumerDokZswa(int numer);

// Dialogs of the settings (owner, group or page mask; 0 all).
void PokazUstawienia(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, int maska);
void PokazSzateGraf(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, int maska);
// The style choice of a restart; true when another style was chosen.
bool WybierzStyl(QWidget* wlasciciel);

// Resets what this unit remembers of the file, its session copy too (tests start afresh).
void ZapomnijStanUstawien();
