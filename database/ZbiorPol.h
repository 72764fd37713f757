#pragma once
// A dataset as the domain's board descriptions read it (IZbiorPol): fields by
// name or display label, their kind, index and the current record's value.
#include "database/dostep/ZbiorDanych.h"
#include "domain/OpisyPol.h"

class TzbiorPolDS : public IZbiorPol {
public:
    explicit TzbiorPolDS(ZbiorDanych& zbior) : m_zbior(zbior) {}

    int LiczbaPol() const override { return m_zbior.LiczbaPol(); }
    int IndeksPola(const QString& nazwa) const override;
    QString NazwaPola(int i) const override { return m_zbior.PoleNr(i)->NazwaPola(); }
    QString EtykietaPola(int i) const override { return m_zbior.PoleNr(i)->Etykieta(); }
    TrodzajPolaZbioru RodzajPola(int i) const override;
    QVariant WartoscPola(int i) const override { return m_zbior.PoleNr(i)->Wartosc(); }
    QString TekstPola(int i) const override { return m_zbior.PoleNr(i)->Tekst(); }

    ZbiorDanych& Zbior() const { return m_zbior; }
    // The dataset's field behind a domain field of this dataset (nullptr when none).
    Pole* PoleZbioru(const TpoleZbioru& p) const;

private:
    ZbiorDanych& m_zbior;
};
