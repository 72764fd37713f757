#pragma once
// The order of a list chosen by the user: one text or one field out of
// radio buttons; on a dataset the chosen field becomes its local sort (texts
// in the program's Polish order, letter case ignored).
#include <QString>
#include <QStringList>
#include <vector>

class Pole;
class QWidget;
class ZbiorDanych;

// True when the user confirmed a choice other than the current one (the
// current text matched exactly, else ignoring case); indeks is then the choice.
bool DialogSortujTeksty(QWidget* wlasciciel, const QString& biezacy, const QStringList& teksty, int& indeks);
// The same over the fields' labels; the current choice is the field of that name.
bool DialogSortujPola(QWidget* wlasciciel, const QString& biezacaNazwa, const std::vector<Pole*>& pola, int& indeks);
// The chosen field's name (empty when nothing changed).
bool DialogSortujNazwePola(QWidget* wlasciciel, const QString& biezacaNazwa, const std::vector<Pole*>& pola,
                           QString& wybrana);
// The dataset's sort field chosen among the fields (none given: its data
// fields); true when it changed.
bool DialogSortujDS(QWidget* wlasciciel, ZbiorDanych* ds, const std::vector<Pole*>& pola = {});
