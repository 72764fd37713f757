#pragma once
// The saved filters of the windows, kept in the technical database so that
// every firm sees them, grouped by a topic number (the window they belong
// to). A filter's text is stored in three pieces of at most 250 characters,
// each followed by the filler character "¤"; titles are unique within a topic,
// letter case ignored in the Polish order.
#include "dialogs/FiltrZbioru.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"

#include <QObject>

class TModFiltry : public QObject {
public:
    // CREATE_PRV: the module of one topic, on the installation's technical
    // connection (kept by address), where the ready filters are kept.
    TModFiltry(QObject* Aowner, Polaczenie& techniczna, int Temat);
    ~TModFiltry() override;

    ZbiorDanych* Filtry = nullptr; // "GotoweFiltry"
    Pole* FiltryIDFILTRY = nullptr;
    Pole* FiltryNRFILTRA = nullptr;
    Pole* FiltryNAZFILTRA = nullptr;
    Pole* FiltryINWERSJA = nullptr;
    Pole* FiltryWARUNKI[3] = {};

    int FnrTematu = 0;
    int FostatnID = 0; // the row last read
    QString sTabela;

    // Opens the topic's filters by title; none: its message and false.
    bool SpisFiltrow();
    // The current row; a row of another topic is refused (message, silent abort).
    TzapisFiltra WydajGoFiltr();
    // Stores a filter under its title: the row last read or another row of
    // that title (after a question) is replaced, else a row is added. Every
    // refusal shows its message and ends with the silent abort; a failed
    // write leaves the table as it was.
    void LadujGoFiltr(const TzapisFiltra& Z);
    // Deletes the current row.
    void KasujGoFiltr();

private:
    Polaczenie& m_baza;
    TSpecUdac Fspec;
    void OtworzSpis();
};

inline constexpr int MaksDlugoscFiltra = 750;
inline constexpr int DlugoscCzesciFiltra = 250;
inline constexpr QChar ZnakWypelnieniaFiltra = QChar(0x00A4);
