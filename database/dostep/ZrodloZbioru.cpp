// The dataset as the grid's source: texts per cell, the cursor, edit and post.
#include "database/dostep/ZbiorDanych.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatWyswietlania.h"
#include "framework/core/FormatyPL.h"

namespace {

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
    o.tylkoDoOdczytu = p->TylkoDoOdczytu || !p->JestDanych() || p == PoleKlucza();
    o.widoczne = p->Widoczne;
    o.szerokosc = p->SzerokoscWyswietlania > 0 ? p->SzerokoscWyswietlania : p->Rozmiar;
    o.maskaEdycji = p->MaskaEdycji;
    return o;
}

int ZbiorDanych::IleWierszySiatki() const { return Aktywny() ? LiczbaRekordow() : 0; }

QString ZbiorDanych::TekstWyswietlany(int wiersz, int pole)
{
    const Pole* p = PoleNr(pole);
    return TekstWartosciZrodloZbioru(p, WartoscWiersza(wiersz, p), false);
}

QString ZbiorDanych::TekstEdycji(int wiersz, int pole)
{
    const Pole* p = PoleNr(pole);
    return TekstWartosciZrodloZbioru(p, WartoscWiersza(wiersz, p), true);
}

int ZbiorDanych::BiezacyWiersz() const { return Aktywny() ? NrRekordu() - 1 : -1; }

void ZbiorDanych::UstawBiezacyWiersz(int wiersz)
{
    if (wiersz != BiezacyWiersz())
        UstawNrRekordu(wiersz + 1);
}

TstanZrodla ZbiorDanych::StanZrodla() const
{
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
        if (d == zla_data)
            throw zla();
        p->UstawDate(d);
        return;
    }
    case TrodzajPolaSiatki::Tekst:
    case TrodzajPolaSiatki::Inne: break;
    }
    p->UstawTekst(tekst);
}

int ZbiorDanych::DodajSluchaczaZrodla(std::function<void(TzmianaZrodla)> sluchacz)
{
    return DodajSluchacza([s = std::move(sluchacz)](TzdarzenieZbioru z) {
        switch (z) {
        case TzdarzenieZbioru::Otwarcie: s(TzmianaZrodla::Wiersze); break;
        case TzdarzenieZbioru::Zamkniecie: s(TzmianaZrodla::Zamkniecie); break;
        case TzdarzenieZbioru::Przewiniecie: s(TzmianaZrodla::Przewiniecie); break;
        case TzdarzenieZbioru::ZmianaRekordu: s(TzmianaZrodla::Rekord); break;
        case TzdarzenieZbioru::ZmianaStanu: s(TzmianaZrodla::Stan); break;
        }
    });
}

void ZbiorDanych::UsunSluchaczaZrodla(int id) { UsunSluchacza(id); }
