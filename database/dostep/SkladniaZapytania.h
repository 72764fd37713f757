#pragma once
// A light reading of a SELECT statement's outer level: the items of its
// select list and of its FROM clause. Enough to tell which result column
// comes from which FROM item when a table is named more than once (a
// self-join), so that a dataset writes only the copy it writes to.
#include <QString>
#include <vector>

struct PozycjaFrom {
    QString tabela;            // empty for a subquery or a table function
    QString alias;             // the name columns are qualified with
};

struct PozycjaSelect {
    enum Rodzaj { Gwiazdka, GwiazdkaPozycji, Kolumna, Wyrazenie };
    Rodzaj rodzaj = Wyrazenie;
    QString kwalifikator;      // alias before "." (empty when none)
    QString kolumna;
};

struct SkladniaZapytania {
    bool rozpoznana = false;   // false: the text could not be read
    std::vector<PozycjaSelect> select;
    std::vector<PozycjaFrom> from;
};

SkladniaZapytania RozbierzZapytanie(const QString& sql);

// The ORDER BY that closes a plain SELECT (no DISTINCT, GROUP BY, compound,
// LIMIT or bound value after it), each term a column: where it starts in the
// text and its terms. No terms when the statement has none or one of another
// form.
struct TerminPorzadku {
    QString kwalifikator;      // the name before "." (empty when none)
    QString kolumna;
    QString porownanie;        // the COLLATE name, empty when none
    bool malejaco = false;
};

struct PorzadekZapytania {
    qsizetype poczatek = -1;   // of the word ORDER
    std::vector<TerminPorzadku> terminy;
};

PorzadekZapytania PorzadekNaKoncu(const QString& sql);

// The table a column qualifier stands for (its name, or an alias given to it),
// when the statement names that table once; empty otherwise (a self-join, a
// copy in a subquery, a name it cannot tell).
QString TabelaKwalifikatora(const QString& sql, const QString& kwalifikator);

// Every table named in a FROM clause of the statement (or after UPDATE), at
// any depth (the outer query, subqueries anywhere, WITH clauses), once per
// naming, with the name its columns are qualified with. Subqueries themselves
// are not listed.
std::vector<PozycjaFrom> WszystkiePozycjeFrom(const QString& sql);

// The table a column the statement names belongs to ("K.NAZWISKO" or a bare
// name where the statement reads one table only); empty when it cannot tell.
QString TabelaKolumny(const QString& sql, const QString& kolumna);
