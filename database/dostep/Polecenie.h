#pragma once
// One SQL statement run on a connection (the stand-in for the access pack's
// command object). The text may hold exactly one statement; its values are
// bound. Nothing of the statement outlives Wykonaj().
#include "database/dostep/Polaczenie.h"

class Polecenie {
public:
    explicit Polecenie(Polaczenie* baza = nullptr, const TtekstSQL& sql = TtekstSQL()) : m_baza(baza), m_sql(sql) {}

    Polaczenie* Baza() const { return m_baza; }
    void UstawBaze(Polaczenie* b) { m_baza = b; }
    const TtekstSQL& SQL() const { return m_sql; }
    void UstawSQL(const TtekstSQL& s) { m_sql = s; }

    // Connects when needed and runs the statement; returns the rows changed.
    int Wykonaj();

private:
    Polaczenie* m_baza;
    TtekstSQL m_sql;
};
