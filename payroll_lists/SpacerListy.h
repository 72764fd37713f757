#pragma once
// The walk over the payments a list or list-set board shows, on which every
// batch change of a list runs its step: controls off, the current payment
// remembered, each payment stepped and posted, back on the remembered one.
// Posts are committed in batches, so a long list does not wait for the disk
// at every payment and no question is asked while a batch holds the lock.
#include <QString>
#include <functional>

class T_matkaPlansz;
class TModulPlace;

struct TwynikSpaceru {
    int Przetworzone = 0;     // payments the step ran on
    int PominieteFormat1 = 0; // payments of the January-June 2022 rules, left as stored
    bool Przerwano = false;   // the clerk cancelled in the wait window
};

class TspacerListy {
public:
    TspacerListy(T_matkaPlansz& plansza, TModulPlace& modul) : P(plansza), M(modul) {}

    // The wait window of the board (the whole-list recalculation runs without one).
    bool ZOknemCzekaj = true;
    // Posts per commit.
    int Partia = 500;
    // The whole walk is one transaction: a step or a post that fails rolls
    // every payment of the walk back, and the view is read again. Its steps
    // ask nothing.
    bool JednaTransakcja = false;
    // The wait window counts the payments (without Cancel unless ZAnulowaniem).
    bool ZLicznikiem = false;
    // The view is read again after the walk. A walk whose posts leave the rows
    // in memory as they were stored does without.
    bool OdswiezNaKoniec = true;
    // The wait window counts the payments and offers Cancel, which ends the
    // walk after the payment in hand.
    bool ZAnulowaniem = false;
    // The payments are taken in the order they were read, which is the order
    // the database keeps them, not the view's: a long walk whose every post
    // writes a row goes much faster. Each payment the view shows is stepped
    // once.
    bool WKolejnosciOdczytu = false;

    // Runs krok on every payment the view shows, the current one being the
    // payment to change; the board's post follows each step. A step that
    // aborts ends the walk: what was processed stays committed, the view is
    // restored and the abort goes on.
    TwynikSpaceru Wykonaj(const std::function<void()>& krok);

    // Commits what the walk has posted so far; a step calls it before it asks
    // the user anything.
    void ZatwierdzPartie();

    // The line that reports the skipped payments, empty when none were.
    static QString RaportPominietych(int ile);
    // Appends that line (after a blank line) to a report text.
    static void DopiszRaportPominietych(QString& raport, int ile);

private:
    T_matkaPlansz& P;
    TModulPlace& M;
    bool Fpartia = false; // a batch transaction of ours is open
    int Fposty = 0;

    void OtworzPartie();
    void WycofajPartie();
};
