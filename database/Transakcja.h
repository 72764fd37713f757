#pragma once
// A transaction for the span of one operation: begun when none runs yet,
// committed by Zatwierdz, rolled back when the span ends without it (an
// exception). Inside a running transaction it does nothing: the outer one
// decides.
#include "database/dostep/Polaczenie.h"

class Ttransakcja {
public:
    explicit Ttransakcja(Polaczenie* p)
    {
        if (p && !p->WTransakcji()) {
            p->RozpocznijTransakcje();
            m_pol = p;
        }
    }
    void Zatwierdz()
    {
        if (m_pol)
            m_pol->ZatwierdzTransakcje();
        m_pol = nullptr;
    }
    ~Ttransakcja()
    {
        if (!m_pol)
            return;
        try {
            m_pol->WycofajTransakcje();
        } catch (...) {
            // the failure that ended the span is the one to report
        }
    }
    Ttransakcja(const Ttransakcja&) = delete;
    Ttransakcja& operator=(const Ttransakcja&) = delete;

private:
    Polaczenie* m_pol = nullptr;
};
