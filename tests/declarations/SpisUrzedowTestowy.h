#pragma once
// The list of tax offices of the technical database holding the office a
// test's PIT documents name: the PIT export refuses a code it does not know.
#include "../database/PlikiProgramuTest.h"
#include "database/dostep/TekstSQL.h"

#include <QString>

inline void UrzadWSpisieTestu(const QString& symbol = QStringLiteral("1435"))
{
    if (!BazaTechnTestu()->Polaczone())
        return;
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY WHERE SYMBOL = ") + TtekstSQL::Wartosc(symbol));
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA, WOJEW, KOD, MIASTO, ULICA, DOM) "
                                        "VALUES (")
                              + TtekstSQL::Wartosc(symbol)
                              + ", 'Urząd Skarbowy Warszawa-Wola', 'mazowieckie', '01-200', 'Warszawa', 'Wolska', '1')");
}
