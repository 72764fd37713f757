#pragma once
// The text filter of a dataset: an SQL expression over the field names,
// evaluated by the engine (with the same collation and functions as the
// database) over a private in-memory copy of the rows. The copy is prepared
// once per filter and holds only the fields the expression reads, so that one
// posted row is checked without rebuilding anything.
#include "database/dostep/TekstSQL.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Pole;

class SilnikFiltru {
public:
    // Raises EMojeBledy ("Błędny filtr zbioru danych ...") for a filter the engine refuses.
    SilnikFiltru(const QString& nazwaZbioru, const std::vector<Pole*>& pola, const TtekstSQL& filtr);
    ~SilnikFiltru();
    SilnikFiltru(const SilnikFiltru&) = delete;
    SilnikFiltru& operator=(const SilnikFiltru&) = delete;

    // Whether the engine still fits these fields and this filter.
    bool Pasuje(const std::vector<Pole*>& pola, const TtekstSQL& filtr) const;
    // The fields the expression reads.
    const std::vector<Pole*>& CzytanePola() const { return m_czytane; }

    // The positions (of the caller's rows) that pass, in the order given.
    // wartosc(position, field) gives a value as it goes to the database.
    using Wartosc = std::function<QVariant(int, const Pole*)>;
    std::vector<int> Filtruj(const std::vector<int>& pozycje, const Wartosc& wartosc);

private:
    QString m_nazwa;
    TtekstSQL m_filtr;
    std::vector<Pole*> m_pola;    // every field, to tell whether the dataset changed
    std::vector<Pole*> m_czytane; // the columns of the copy
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_wstaw = nullptr;
    sqlite3_stmt* m_wybierz = nullptr;
    sqlite3_stmt* m_usun = nullptr;
    sqlite3_stmt* m_jeden = nullptr; // one row, without the table

    [[noreturn]] void Blad(const QString& co) const;
    void Zwolnij();
    void Przygotuj(const std::vector<Pole*>& kolumny);
    void PrzygotujJeden();
};
