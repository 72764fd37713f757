/*
 * Runs a command's SQL on its connection, throwing when it has none.
 */
#include "database/dostep/Polecenie.h"

#include "framework/core/Bledy.h"

int Polecenie::Wykonaj()
{
    if (!m_baza)
        throw EMojeBledy(QStringLiteral("Polecenie SQL bez połączenia z bazą danych."));
    return m_baza->Wykonaj(m_sql);
}
