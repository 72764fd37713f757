#pragma once
// A working-time schedule of one year (a person's calendar or a named
// template): its days, counts of planned work over months, and the twelve month
// texts it is stored under; and the standard templates.
#include "domain/Godnosc.h"
#include "domain/KalendarzCP.h"

#include <QString>
#include <array>

// The twelve stored month texts, month 1 first.
using TCProkuS12 = std::array<QString, 12>;

// Width of a day code in the stored text, and of a month text.
constexpr int DlugoscKoduDnia = 3;
constexpr int DlugoscKoduDniaStara = 5; // older layout: the code followed by "00"
constexpr int DlugoscTekstuMiesiaca = 31 * DlugoscKoduDnia;

// Day tests of PracaTak and the counts.
enum : int { PracaKazda = 1, PracaNiedzSwieto = 2, PracaDzienWolny = 3 };

struct TharmonCP {
    int IDkalend = 0;   // row it was read from; 0 for a new one
    int RokKalend = 0;
    QString TytKalend;  // templates
    Tgodnosc GodnKalen; // person calendars
    int IDwzorKal = 0;  // template it was made from
    int WersjaKal = 0;
    bool ZmianyKal = false;
    TcpRoku DaneKalen;
    bool Wykonano = false; // holds data
    int Tpracy = 0;        // last count: planned minutes
    int Dpracy = 0;        // last count: days

    void Czysc() { *this = TharmonCP{}; }
    TCProkuS12 KodujDaneKalen(bool stara = false) const;
    // A text too short leaves the missing days empty.
    void DekodDaneKalen(const TCProkuS12& s12, bool stara = false);

    // Whether the day passes test fun (PracaKazda, PracaNiedzSwieto, PracaDzienWolny); czas = its plan.
    bool PracaTak(int fun, int mies, int dzien, int& czas) const;
    // Counts over months mies..msc2 (msc2 below 1 means mies only).
    int DniPracy(int fun, int mies, int msc2);
    int TimPracy(int fun, int mies, int msc2);
    // Whole hours; 30 minutes or more round up.
    int GodPracy(int fun, int mies, int msc2);
    QString sTimPracy(int fun, int mies, int msc2, bool hhZeroTak, bool mmZeroTak);

    bool NaglTenSam(const TharmonCP& h) const;
    bool DaneTeSame(const TharmonCP& h) const;
    // Clears the days outside employment; zwoln 0 means no end.
    void ZerujBezrobocie(TDataSeryjna zatrud, TDataSeryjna zwoln);

private:
    void Licz(int fun, int mies, int msc2);
};

// One of the three standard templates 0..2 for the year (another number leaves h empty).
void UtworzHarmonWzorcowy(int rok, int nr, TharmonCP& h);
constexpr int LiczbaHarmonWzorcowych = 3;
QString TytulHarmonWzorcowego(int nr);
// The days of template 0 (5 days of 8 h).
void DaneKalenWzorcowe(int rok, TcpRoku& dni);
