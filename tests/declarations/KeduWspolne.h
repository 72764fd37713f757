#pragma once
// Shared pieces of the KEDU tests: a firm, persons, the 5 000,00 payment and
// reading fields back from the written lines.
#include "../database/PlikiProgramuTest.h"
#include "declarations/PaczkaZus.h"
#include "domain/WartosciFirmy.h"
#include "database/Firma.h"
#include "framework/core/System.h"

#include <QMap>
#include <QStringList>

inline void UstawFirmeKedu()
{
    FirmaTestu().Wartosci() = TwartosciFirmy{};
    FirmaTestu().Wartosci().F_NIP = QStringLiteral("526-025-09-95");
    FirmaTestu().Wartosci().F_REGON = QStringLiteral("012345678");
    FirmaTestu().Wartosci().F_SKROTNAZ = QStringLiteral("Firma Próbna & s-ka");
    FirmaTestu().Wartosci().Z_WYPADKOW = 1.67;
    FirmaTestu().Instalacja().UstawDateDokumentow(QStringLiteral("10.02.2024"));
}

// The KEDU firm and document date for the life of a test fixture; the firm
// and the date found before are put back afterwards, so that the tests run
// after it in the same process see the firm they set up themselves.
class FirmaKeduNaCzas {
public:
    FirmaKeduNaCzas() { UstawFirmeKedu(); }
    ~FirmaKeduNaCzas()
    {
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestu().Instalacja().UstawDateDokumentow(zapisDzis);
    }
    FirmaKeduNaCzas(const FirmaKeduNaCzas&) = delete;
    FirmaKeduNaCzas& operator=(const FirmaKeduNaCzas&) = delete;

private:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QString zapisDzis = FirmaTestu().Instalacja().DataDokumentow();
};

inline TrekordKadr KadryOsoby(const QString& nazwisko, const QString& imie, const QString& pesel, int id)
{
    TrekordKadr k;
    k.Godnosc.nazwisko = nazwisko;
    k.Godnosc.imie = imie;
    k.Godnosc.IDosoby = id;
    k.Pesel = pesel;
    k.KodZglosz1 = QStringLiteral("0110");
    k.KodZglosz2 = QStringLiteral("0");
    k.KodZglosz3 = QStringLiteral("0");
    return k;
}

// A full-time employee's 5 000,00 (title 0110): 9.76 / 1.5 / 2.45 insured,
// 9.76 / 6.5 / 1.67 payer, health 9% of 4 314,50, FP 2.45, FGŚP 0.10.
inline TrekordPlac Placa5000(const TrekordKadr& k)
{
    TrekordPlac p;
    p.Godnosc = k.Godnosc;
    p.KodZglosz1 = QStringLiteral("0110");
    p.KodZglosz2 = QStringLiteral("0");
    p.KodZglosz3 = QStringLiteral("0");
    auto linia = [&](TrodzajUbezp ru, double pods, double os, double fi) {
        TopisUbezp& u = p.Ubezpiecze[ru];
        u.Objety = true;
        u.podstawa = pods;
        u.WarOsoby = os;
        u.WarFirmy = fi;
        u.WarRazem = os + fi;
    };
    linia(ru_Emeryt, 5000, 488, 488);
    linia(ru_Rentow, 5000, 75, 325);
    linia(ru_Chorob, 5000, 122.5, 0);
    linia(ru_Wypadk, 5000, 0, 83.5);
    linia(ru_Zdrowo, 4314.5, 388.31, 0);
    linia(ru_FunPra, 5000, 0, 122.5);
    linia(ru_FunGwS, 5000, 0, 5);
    p.UbSpoleczn = 1582;
    p.WartoscKCh = 388.31;
    return p;
}

// The leaf fields of the first sub-block (or block) `blok` found after
// `od`: "p4" -> "5000.00"; composite fields give "p1.p2" style keys.
inline QMap<QString, QString> PolaBloku(const QStringList& linie, const QString& blok, int od = 0)
{
    QMap<QString, QString> w;
    int i = od;
    while (i < linie.size() && !linie[i].startsWith(u'<' + blok + u'>') && !linie[i].startsWith(u'<' + blok + u' '))
        ++i;
    QStringList droga;
    for (++i; i < linie.size(); ++i) {
        const QString& l = linie[i];
        if (l == QStringLiteral("</") + blok + u'>')
            break;
        if (l.startsWith(QStringLiteral("</"))) {
            if (!droga.isEmpty())
                droga.removeLast();
            continue;
        }
        const qsizetype k = l.indexOf(u'>');
        const QString nazwa = l.mid(1, k - 1);
        if (k == l.size() - 1) {
            droga.append(nazwa);
            continue;
        }
        const qsizetype z = l.indexOf(QStringLiteral("</"));
        w[(droga + QStringList{nazwa}).join(u'.')] = l.mid(k + 1, z - k - 1);
    }
    return w;
}
