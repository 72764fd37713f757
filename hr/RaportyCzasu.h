#pragma once
// What the working-time reports of the HR board share: the period of months
// their options windows normalise, the walk over the board's persons, and the
// texts of times and names they print.
#include "database/ParamKadry.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;
class TMojRedit;
struct Tfontek;
struct Tgodnosc;

// The year and month range as the options windows keep it: a year of 0 is the
// current year, a first month of 0 is 1 and a last month of 0 the current
// month; the year is clamped to the calendar's years, the first month to
// 1..12 and the last month to first..12.
void NormujOkresRaportu(int& rok, int& msc1, int& msc2);
// One month: year 0 the current year, month 0 the current month, clamped.
void NormujMiesiacRaportu(int& rok, int& msc);
// "za okres od:   DD.MM.YYYY  do: DD.MM.YYYY" of the months msc1..msc2.
QString OkresRaportuTekst(int rok, int msc1, int msc2);
// The subtitle as stored: trimmed, its first letter a capital.
QString PodtytulRaportu(const QString& tekst);

// A time in minutes: whole hours, ":" and two-digit minutes when there are
// minutes; empty for none.
QString CzasRaportu(int minuty);
// A count, empty when 0.
QString LiczbaRaportu(int n);
// The person's name as the reports print it: no capitals, one blank between the parts.
QString NazwiskoRaportu(const Tgodnosc& g);

// The report's document: the board's editor (TparamKadry::FmaEdytor).
TMojRedit& DokumentRaportu(const TparamKadry& P);

// The walk over the board's persons: range 0 the current person only, 1 every
// person of the view from the first, 2 from the current one to the last. The
// view's controls are off while it runs; the wait window counts the persons
// and its Cancel raises the silent abort after the person being read. An
// exception ends the walk and is shown (the silent abort is not); the current
// person comes back only when nothing failed and the range is not 0. True when
// the walk ended with an exception (a cancel included).
bool SpacerOsobRaportu(const TparamKadry& P, int zakres, const QString& komunikat, const std::function<void()>& osoba);

// Called after each person of a walk, before its Cancel is looked at (tests press it here).
inline std::function<void()> HakPoOsobieRaportu;

// A check list with headers: a header row (eight blanks and the text) in the
// style colour, not checkable; a kind row (one blank and the text) checkable.
void DodajNaglowekListy(QListWidget* lista, const QString& tekst);
void DodajPozycjeListy(QListWidget* lista, const QString& tekst, bool zaznaczona, int dane);

// The months of a report: "Od:" and "Do:" with the month picker behind each
// button, and the year; the period is normalised on every change and the
// caller told.
class TokresMiesiecy : public QGroupBox {
public:
    TokresMiesiecy(const QString& tytul, QWidget* rodzic, std::function<void()> poZmianie);
    void Ustaw(int rok, int msc1, int msc2);

    int Rok = 0, Msc1 = 0, Msc2 = 0;
    QLabel* PanOdMsc = nullptr;
    QLabel* PanMscDo = nullptr;
    QLabel* PanelRok = nullptr;

private:
    void Zmien(bool pierwszy);
    std::function<void()> FpoZmianie;
};

// The title of a report: its fixed first line, the period line below it and
// the clerk's optional subtitle.
class TramkaTytulu : public QGroupBox {
public:
    TramkaTytulu(const QString& tytul1, const QString& podtytul, QWidget* rodzic);

    QLabel* LabTytul1 = nullptr;
    QLabel* LabTytul2 = nullptr;
    QLineEdit* EdyPodtytul = nullptr;
};

// The document handed to the clerk: editing started, its window shown on top.
void PokazDokumentRaportu(TMojRedit& e);

// A report's page: portrait, the document emptied, the extra margins (mm),
// page numbers and the page header text; plain Arial 10.
void StartDokumentuRaportu(TMojRedit& e, int lewy, int gorny, const QString& naglowek);

// A report's document while it is written: the page started as above, the
// editor's global updates held off until Zakoncz (or an exception), and the
// title lines centred in bold Arial 10.
class TdokumentRaportu {
public:
    TdokumentRaportu(const TparamKadry& P, int lewy, int gorny, const QString& naglowek, const QStringList& tytuly);
    ~TdokumentRaportu();
    TdokumentRaportu(const TdokumentRaportu&) = delete;
    TdokumentRaportu& operator=(const TdokumentRaportu&) = delete;

    // Hands the document to the clerk; a walk that stopped holds only some of
    // the persons, so it is shown on screen, never printed as if whole.
    void Zakoncz(bool blad, bool& naEkran);
    static Tfontek Zwykly();
    static Tfontek Gruby();

    TMojRedit& e;

private:
    bool Fzablokowany = true;
};
