/*
 * An in-memory grid source for tests. It keeps rows of text behind the TzrodloSiatki interface,
 * with one current row, an edit state that saves a copy of the row for cancel, and listeners that
 * are called on every change. Tests add columns with Pole and fill wiersze directly. EdytujZrodlo
 * must come before UstawTekstPola, which throws otherwise. Moving to another row during an edit
 * posts the edit first. The counters zapisy and odczyty record posts and display reads, and
 * odmowZapisu makes every post throw.
 */
#pragma once
// A small dataset for the grid tests: text rows, a cursor, edit, post and
// cancel, and the notifications a real dataset sends.
#include "framework/core/Bledy.h"
#include "framework/core/ZrodloSiatki.h"

#include <QStringList>
#include <map>
#include <vector>

struct TzrodloTestowe : TzrodloSiatki {
    std::vector<TopisPolaSiatki> pola;
    std::vector<QStringList> wiersze;
    int biezacy = 0;
    TstanZrodla stan = TstanZrodla::Przegladanie;
    QStringList kopia; // the row before the edit
    bool odmowZapisu = false;
    int zapisy = 0;
    int odczyty = 0;
    // Listeners are keyed by ids taken from nastepny, which starts at 1 and only grows, so a
    // removed id is never handed out again.
    std::map<int, std::function<void(TzmianaZrodla)>> sluchacze;
    int nastepny = 1;

    void Pole(const QString& nazwa, const QString& etykieta, TrodzajPolaSiatki rodzaj)
    {
        TopisPolaSiatki o;
        o.nazwa = nazwa;
        o.etykieta = etykieta;
        o.rodzaj = rodzaj;
        o.wyrownanie = rodzaj == TrodzajPolaSiatki::Liczba ? TwyrownaniePola::Prawo : TwyrownaniePola::Lewo;
        pola.push_back(o);
    }
    void Powiadom(TzmianaZrodla z)
    {
        // The loop runs over a copy, so a listener that removes itself or another listener during
        // the call cannot invalidate the iteration.
        auto k = sluchacze;
        for (auto& s : k)
            s.second(z);
    }

    int IlePolSiatki() const override { return static_cast<int>(pola.size()); }
    TopisPolaSiatki OpisPolaSiatki(int p) const override { return pola.at(static_cast<size_t>(p)); }
    int IleWierszySiatki() const override { return static_cast<int>(wiersze.size()); }
    QString TekstWyswietlany(int w, int p) override
    {
        ++odczyty;
        // QStringList::value returns an empty string for a column past the end of the row, so
        // short rows read as blank; at() still checks the row index.
        return wiersze.at(static_cast<size_t>(w)).value(p);
    }
    QString TekstEdycji(int w, int p) override { return wiersze.at(static_cast<size_t>(w)).value(p); }
    int BiezacyWiersz() const override { return wiersze.empty() ? -1 : biezacy; }
    void UstawBiezacyWiersz(int w) override
    {
        if (w == biezacy)
            return;
        // If odmowZapisu makes the post throw, it throws here, before biezacy changes, so the
        // cursor stays on the edited row.
        if (stan == TstanZrodla::Edycja)
            ZatwierdzZrodlo();
        biezacy = w;
        Powiadom(TzmianaZrodla::Przewiniecie);
    }
    TstanZrodla StanZrodla() const override { return stan; }
    bool ZrodloTylkoDoOdczytu() const override { return false; }
    void EdytujZrodlo() override
    {
        kopia = wiersze.at(static_cast<size_t>(biezacy));
        stan = TstanZrodla::Edycja;
        Powiadom(TzmianaZrodla::Stan);
    }
    void ZatwierdzZrodlo() override
    {
        if (odmowZapisu)
            throw EMojeBledy(QStringLiteral("Zapis odrzucony"));
        ++zapisy;
        stan = TstanZrodla::Przegladanie;
        Powiadom(TzmianaZrodla::Stan);
    }
    void AnulujZrodlo() override
    {
        wiersze.at(static_cast<size_t>(biezacy)) = kopia;
        stan = TstanZrodla::Przegladanie;
        Powiadom(TzmianaZrodla::Stan);
    }
    void UstawTekstPola(int p, const QString& t) override
    {
        if (stan != TstanZrodla::Edycja)
            throw EMojeBledy(QStringLiteral("Brak edycji"));
        wiersze.at(static_cast<size_t>(biezacy))[p] = t;
        Powiadom(TzmianaZrodla::Rekord);
    }
    int DodajSluchaczaZrodla(std::function<void(TzmianaZrodla)> s) override
    {
        sluchacze[nastepny] = std::move(s);
        return nastepny++;
    }
    void UsunSluchaczaZrodla(int id) override { sluchacze.erase(id); }
};
