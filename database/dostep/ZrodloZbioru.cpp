// The dataset as the grid's source: texts per cell, the cursor, edit and post.
#include "database/dostep/ZbiorDanych.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatWyswietlania.h"
#include "framework/core/FormatyPL.h"

#include <algorithm>

namespace {

// The checks run text, integer, Float, date in that order, so a type that is none of these becomes
// Inne, which TekstWartosciZrodloZbioru shows as an empty text and UstawTekstPola stores as plain
// text.
TrodzajPolaSiatki RodzajPola(TtypPola t)
{
    if (JestTypemTekstu(t))
        return TrodzajPolaSiatki::Tekst;
    if (JestTypemCalkowitym(t))
        return TrodzajPolaSiatki::Calkowita;
    if (t == TtypPola::Float)
        return TrodzajPolaSiatki::Liczba;
    if (JestTypemDaty(t))
        return TrodzajPolaSiatki::Data;
    return TrodzajPolaSiatki::Inne;
}

// A null or invalid value gives an empty text. Integers use the display format only when shown,
// not when edited; numbers use the edit format when edited and the display format when shown,
// falling back to FloNaStr; a DateTime shown (not edited) goes through TekstZDaty, every other
// date through DatNaStr.
QString TekstWartosciZrodloZbioru(const Pole* p, const QVariant& v, bool doEdycji)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (RodzajPola(p->Typ())) {
    case TrodzajPolaSiatki::Tekst: return v.toString();
    case TrodzajPolaSiatki::Calkowita:
        if (!doEdycji && !p->FormatWyswietlania.isEmpty())
            return FormatujLiczbe(static_cast<double>(v.toLongLong()), p->FormatWyswietlania);
        return QString::number(v.toLongLong());
    case TrodzajPolaSiatki::Liczba: {
        const QString f = doEdycji ? p->FormatEdycji : p->FormatWyswietlania;
        return f.isEmpty() ? FloNaStr(v.toDouble(), true) : FormatujLiczbe(v.toDouble(), f);
    }
    case TrodzajPolaSiatki::Data:
        return p->Typ() == TtypPola::DateTime && !doEdycji ? TekstZDaty(v.toDouble(), true) : DatNaStr(v.toDouble());
    case TrodzajPolaSiatki::Inne: break;
    }
    return {};
}

} // namespace

int ZbiorDanych::IlePolSiatki() const { return LiczbaPol(); }

TopisPolaSiatki ZbiorDanych::OpisPolaSiatki(int pole) const
{
    const Pole* p = PoleNr(pole);
    TopisPolaSiatki o;
    o.nazwa = p->NazwaPola();
    o.etykieta = p->Etykieta();
    o.rodzaj = RodzajPola(p->Typ());
    o.wyrownanie = o.rodzaj == TrodzajPolaSiatki::Calkowita || o.rodzaj == TrodzajPolaSiatki::Liczba
                       ? TwyrownaniePola::Prawo
                       : TwyrownaniePola::Lewo;
    // A cell cannot be edited when the field is read-only, is not a data field, or is the key
    // field.
    o.tylkoDoOdczytu = p->TylkoDoOdczytu || !p->JestDanych() || p == PoleKlucza();
    o.widoczne = p->Widoczne;
    // A width of 0 or less falls back to the field's size: SzerokoscWyswietlania 0 and Rozmiar 30
    // give 30.
    o.szerokosc = p->SzerokoscWyswietlania > 0 ? p->SzerokoscWyswietlania : p->Rozmiar;
    o.maskaEdycji = p->MaskaEdycji;
    return o;
}

// A new row is shown where the post will put it (before the current row, or
// after the last when appending), so even an empty list offers a row to type
// into; the rows below it move one down until the post or the cancel.
int ZbiorDanych::WierszWstawiany() const
{
    // -1 outside the insert state tells every caller below that the grid rows and the view rows
    // are the same.
    if (m_stan != TstanZbioru::Wstawianie)
        return -1;
    const int n = static_cast<int>(m_widok.size());
    // With 5 rows in view and the cursor at 2 before the insert, the new row is grid row 2;
    // appending gives 5. The clamp keeps a cursor beyond the list within 0..n.
    return m_dopisywanie ? n : std::clamp(m_kursorPrzedWstawieniem, 0, n);
}

QVariant ZbiorDanych::WartoscSiatki(int wiersz, const Pole* p)
{
    const int nowy = WierszWstawiany();
    if (nowy < 0)
        return WartoscWiersza(wiersz, p);
    // The new row is not in the view yet, so its values come from the fields' buffer.
    if (wiersz == nowy)
        return OdczytajWartosc(p);
    // Rows above the new one map straight, rows below it one up: with the new row at 2, grid row 3
    // reads view row 2.
    const int nr = wiersz < nowy ? wiersz : wiersz - 1;
    if (nr < 0 || nr >= static_cast<int>(m_widok.size()))
        return QVariant();
    return WartoscRekordu(static_cast<size_t>(m_widok[static_cast<size_t>(nr)]), p);
}

int ZbiorDanych::IleWierszySiatki() const
{
    // While inserting there is one grid row more than records; a closed dataset shows none.
    return Aktywny() ? LiczbaRekordow() + (WierszWstawiany() >= 0 ? 1 : 0) : 0;
}

QString ZbiorDanych::TekstWyswietlany(int wiersz, int pole)
{
    const Pole* p = PoleNr(pole);
    return TekstWartosciZrodloZbioru(p, WartoscSiatki(wiersz, p), false);
}

QString ZbiorDanych::TekstEdycji(int wiersz, int pole)
{
    const Pole* p = PoleNr(pole);
    return TekstWartosciZrodloZbioru(p, WartoscSiatki(wiersz, p), true);
}

int ZbiorDanych::BiezacyWiersz() const
{
    if (const int nowy = WierszWstawiany(); nowy >= 0)
        return nowy;
    // Record numbers count from 1, grid rows from 0.
    return Aktywny() ? NrRekordu() - 1 : -1;
}

void ZbiorDanych::UstawBiezacyWiersz(int wiersz)
{
    const int nowy = WierszWstawiany();
    if (nowy < 0) {
        // Only a different row moves the cursor; the record number is the grid row plus one.
        if (wiersz != BiezacyWiersz())
            UstawNrRekordu(wiersz + 1);
        return;
    }
    if (wiersz == nowy)
        return;
    // Leaving the new row posts it (it stays where it is shown) or, untouched,
    // gives it up (the rows below it move back up).
    const bool zapis = Zmieniony();
    PrzedRuchem();
    // A given-up new row takes its rows back up: new row at 2, a click on grid row 4 becomes view
    // row 3, record 4. A posted row stays, so the target is taken as it is.
    if (!zapis && wiersz > nowy)
        --wiersz;
    UstawNrRekordu(wiersz + 1);
}

TstanZrodla ZbiorDanych::StanZrodla() const
{
    // Browsing and calculation both show to the grid as browsing.
    switch (Stan()) {
    case TstanZbioru::Zamkniety: return TstanZrodla::Zamkniety;
    case TstanZbioru::Edycja: return TstanZrodla::Edycja;
    case TstanZbioru::Wstawianie: return TstanZrodla::Wstawianie;
    case TstanZbioru::Przegladanie:
    case TstanZbioru::Kalkulacja: break;
    }
    return TstanZrodla::Przegladanie;
}

bool ZbiorDanych::ZrodloTylkoDoOdczytu() const { return TylkoDoOdczytu; }
void ZbiorDanych::EdytujZrodlo() { Edytuj(); }
void ZbiorDanych::ZatwierdzZrodlo() { Zatwierdz(); }
void ZbiorDanych::AnulujZrodlo() { Anuluj(); }

void ZbiorDanych::UstawTekstPola(int pole, const QString& tekst)
{
    Pole* p = PoleNr(pole);
    const auto zla = [] { return EMojeBledy(QString::fromUtf8("Niepoprawna wartość")); };
    switch (RodzajPola(p->Typ())) {
    case TrodzajPolaSiatki::Liczba: {
        double v = 0;
        // A text the parse rejects throws "Niepoprawna wartość"; a blank text that the parse
        // accepts clears the field instead of storing the parsed value.
        if (!StrNaFloWpisana(tekst, v))
            throw zla();
        if (tekst.trimmed().isEmpty())
            p->Czysc();
        else
            p->UstawLiczbe(v);
        return;
    }
    case TrodzajPolaSiatki::Calkowita: {
        int v = 0;
        if (!StrNaIntWpisana(tekst, v))
            throw zla();
        if (tekst.trimmed().isEmpty())
            p->Czysc();
        else
            p->UstawCalkowita(v);
        return;
    }
    case TrodzajPolaSiatki::Data: {
        constexpr TDataSeryjna zla_data = -1;
        const TDataSeryjna d = StrNaDat(tekst, zla_data);
        // StrNaDat is given -1 as the value for a text it cannot read, so getting -1 back throws.
        if (d == zla_data)
            throw zla();
        p->UstawDate(d);
        return;
    }
    case TrodzajPolaSiatki::Tekst:
    case TrodzajPolaSiatki::Inne: break;
    }
    // Text fields and the other kinds store the typed text unchanged.
    p->UstawTekst(tekst);
}

int ZbiorDanych::DodajSluchaczaZrodla(std::function<void(TzmianaZrodla)> sluchacz)
{
    // Each dataset event becomes one source change; opening maps to Wiersze, so the grid takes all
    // rows afresh. The returned id is what UsunSluchaczaZrodla takes.
    return DodajSluchacza([s = std::move(sluchacz)](TzdarzenieZbioru z) {
        switch (z) {
        case TzdarzenieZbioru::Otwarcie: s(TzmianaZrodla::Wiersze); break;
        case TzdarzenieZbioru::Zamkniecie: s(TzmianaZrodla::Zamkniecie); break;
        case TzdarzenieZbioru::Przewiniecie: s(TzmianaZrodla::Przewiniecie); break;
        case TzdarzenieZbioru::ZmianaRekordu: s(TzmianaZrodla::Rekord); break;
        case TzdarzenieZbioru::ZmianaStanu: s(TzmianaZrodla::Stan); break;
        case TzdarzenieZbioru::Wartosci: s(TzmianaZrodla::Wartosci); break;
        }
    });
}

void ZbiorDanych::UsunSluchaczaZrodla(int id) { UsunSluchacza(id); }
