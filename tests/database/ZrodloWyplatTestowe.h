#pragma once
// A payments source over a dataset opened with the payments module's
// statement (payments joined with the list name and the person's names): what
// the payment walks' own tests read, so a statement alone sets what they walk.
#include "database/FunkcjePlacowe.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/TekstSQL.h"

#include <QHash>

class TzrodloWyplatTestowe : public IzrodloWyplat {
public:
    ZbiorDanych z;
    int ileOtwarcZestawu = 0;

    TzrodloWyplatTestowe(Polaczenie* baza, const TtekstSQL& sql)
    {
        z.UstawNazwe(QStringLiteral("Place"));
        z.UstawBaze(baza);
        z.UstawSQL(sql);
        z.Otworz();
    }
    ZbiorDanych* ZbiorWyplat() override { return &z; }
    void RplacyKompletny(TrekordPlac& R) override
    {
        // The fields by name once: the dataset finds a name by a case-blind scan.
        if (m_pola.isEmpty())
            for (Pole* p : z.Pola())
                m_pola.insert(p->NazwaPola(), p);
        CzytajWyplate([this](const QString& k) { return Pole_(k)->Wartosc(); }, R, katalog, false);
        R.Godnosc.IDosoby = static_cast<int>(z.PoleONazwie(QStringLiteral("IDOSOBY"))->Calkowita());
        R.Godnosc.nazwisko = z.PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
        R.Godnosc.imie = z.PoleONazwie(QStringLiteral("IMIE"))->Tekst();
        R.Godnosc.cecha = z.PoleONazwie(QStringLiteral("CECHA"))->Tekst();
        R.NazwaListy = z.PoleONazwie(QStringLiteral("NazwaListy"))->Tekst();
    }
    bool JestPierwszaWyplata(const Tgodnosc& G) override
    {
        return z.Lokalizuj(QStringLiteral("IDOSOBY"), G.IDosoby);
    }
    void OtworzZestawWarunkowo(const TeleSpisuZest&) override { ++ileOtwarcZestawu; }
    TMPstatus StatusWyplat() const override
    {
        TMPstatus s;
        s.IDpozycji = ileOtwarcZestawu;
        return s;
    }
    const TparametryPlac& ParametryObliczen() const override { return parametry; }
    const TwartosciFirmy& Wartosci() const override { return wartosci; }
    const TkatalogSkladnikow& Katalog() const override { return katalog; }
    TparametryPlac parametry = DomyslneParametryPlac();
    TwartosciFirmy wartosci;
    TkatalogSkladnikow katalog;

private:
    QHash<QString, Pole*> m_pola;
    Pole* Pole_(const QString& k)
    {
        Pole* p = m_pola.value(k);
        return p ? p : z.PoleONazwie(k);
    }
};
