#pragma once
// One transaction of a data module's operation: begun when none is running,
// committed by Zatwierdz, rolled back when left without it (an error). Inside
// a transaction already running it neither begins nor ends anything, so an
// insert can be part of a larger copy.
#include "database/dostep/Polaczenie.h"

class TtransakcjaModulu {
public:
    explicit TtransakcjaModulu(Polaczenie* baza) : m_baza(baza), m_wlasna(!baza->WTransakcji())
    {
        if (m_wlasna)
            m_baza->RozpocznijTransakcje();
    }
    ~TtransakcjaModulu()
    {
        if (m_wlasna && !m_zakonczona && m_baza->WTransakcji()) {
            try {
                m_baza->WycofajTransakcje();
            } catch (...) {
                // The error that brought us here is the one to report.
            }
        }
    }
    TtransakcjaModulu(const TtransakcjaModulu&) = delete;
    TtransakcjaModulu& operator=(const TtransakcjaModulu&) = delete;
    void Zatwierdz()
    {
        if (m_wlasna)
            m_baza->ZatwierdzTransakcje();
        m_zakonczona = true;
    }

private:
    Polaczenie* m_baza;
    bool m_wlasna;
    bool m_zakonczona = false;
};
