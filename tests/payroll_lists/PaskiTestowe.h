/*
 * Gives the list-print tests a payments source whose table holds one integer ID row per prepared
 * record, and builds the fixture payment. Moving the table to a row makes RplacyKompletny return
 * the matching record, so code that walks the table sees the prepared records in order.
 * Parametry() bundles the source, its table and its status for the code under test.
 */
#pragma once
// What the list-print tests and benchmark share: payments source over an
// in-memory table (one row per prepared payment record) and the fixture
// payment whose payslip lines were worked out by hand.
#include "database/FunkcjePlacowe.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/RekordPlac.h"

#include <QString>
#include <vector>

class TzrodloPaskow : public IzrodloWyplat {
public:
    // Named "Place" and holding only the ID column; the payment data itself stays in rekordy.
    TabelaPamieci z;
    std::vector<TrekordPlac> rekordy;

    explicit TzrodloPaskow(std::vector<TrekordPlac> r) : rekordy(std::move(r))
    {
        z.UstawNazwe(QStringLiteral("Place"));
        z.DodajPole(QStringLiteral("ID"), TtypPola::Integer);
        // Row k gets ID k, counting from 1, so IDs follow the vector's order.
        for (size_t i = 0; i < rekordy.size(); ++i)
            z.DodajWierszDanych({QVariant(static_cast<int>(i + 1))});
        z.Otworz();
    }
    ZbiorDanych* ZbiorWyplat() override { return &z; }
    // Takes the record at the current row number minus one; std::vector::at throws if that falls
    // outside the vector.
    void RplacyKompletny(TrekordPlac& R) override { R = rekordy.at(static_cast<size_t>(z.NrRekordu() - 1)); }
    // Always false, so no payment is treated as the person's first.
    bool JestPierwszaWyplata(const Tgodnosc&) override { return false; }
    void OtworzZestawWarunkowo(const TeleSpisuZest&) override {}
    TMPstatus StatusWyplat() const override
    {
        TMPstatus s;
        s.NazTabeli = QStringLiteral("Płace 03/2025");
        return s;
    }
    const TparametryPlac& ParametryObliczen() const override { return parametry; }
    const TwartosciFirmy& Wartosci() const override { return wartosci; }
    const TkatalogSkladnikow& Katalog() const override { return katalog; }
    // Standard parameters; the firm's values and the component catalogue stay default-constructed.
    TparametryPlac parametry = DomyslneParametryPlac();
    TwartosciFirmy wartosci;
    TkatalogSkladnikow katalog;
    TparamPlace Parametry()
    {
        TparamPlace p;
        p.MP = this;
        p.Place = &z;
        p.Xstatus = StatusWyplat();
        return p;
    }
};

// A component; flagi are the logic cells it enters (0 income, 1 gross,
// 2 social, 3 health).
inline TskladnikPlacy SkladnikPaska(const char* symb, const char* nazwa, bool minus, double zl,
                                    std::initializer_list<int> flagi, const char* czytaj = "W",
                                    std::initializer_list<double> odczyt = {})
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromUtf8(symb);
    s.SKopis.SKnazwa = QString::fromUtf8(nazwa);
    s.SKopis.SKminus = minus;
    s.SKopis.SKmetoda = me_KwotaKlw;
    s.SKopis.SKczytaj = QString::fromUtf8(czytaj);
    for (int f : flagi)
        s.SKopis.SKlogika[static_cast<size_t>(f)] = true;
    // Readings fill SKodczyt from index 1, so {200, 4} puts 200 at 1 and 4 at 2.
    int k = 1;
    for (double v : odczyt)
        s.SKodczyt[k++] = v;
    s.SKzloty = zl;
    return s;
}

// Hourly pay 168 h x 30,00 = 5 040,00; overtime 10 h at 50 % = 450,00; a
// deduction of 200,00 (4 of something); a group-2 refund of 100,00; PPK; 3 000,00 by
// transfer. Razem 5 390,00; social 13,71 % of 5 290,00 = 725,26; health 9 %
// of 4 564,74 = 410,83; net 5 390,00 - 725,26 - 410,83 - 105,80 - 362,00
// = 3 786,11, of which 786,11 in cash.
inline TrekordPlac WyplataWzorcowa(const QString& nazwisko = QStringLiteral("Kowalski"),
                                   const QString& imie = QStringLiteral("Jan"))
{
    TrekordPlac R;
    R.Czysc();
    R.Godnosc.nazwisko = nazwisko;
    R.Godnosc.imie = imie;
    R.TypPlacy = tp_Godzinowa;
    R.StawkaGodzi = 30;
    R.GodzRobocze = 168;
    R.Wynagrodz = 5040;
    // 450,00 = 10 h x 30,00 x 150 %; the method is switched after the helper sets it to a fixed
    // amount.
    TskladnikPlacy nadg = SkladnikPaska("NADG", "Nadgodziny", false, 450, {0, 1, 2, 3}, "G", {10});
    nadg.SKopis.SKmetoda = me_GoStaPrc;
    nadg.SKopis.SKwparam = 50;
    // The refund enters no logic cell, so it counts in Razem but not in Brutto: 5 390,00 - 100,00
    // = 5 290,00.
    R.DopisanoSkladnik(SkladnikPaska("ZWROT", "Zwrot kosztów", false, 100, {}));
    R.DopisanoSkladnik(SkladnikPaska("POTR", "Potrącenie", true, 200, {0, 1, 2, 3}, "WI", {200, 4}));
    R.DopisanoSkladnik(nadg);
    // Totals are stored as worked out by hand, not calculated: 5 040,00 + 450,00 - 200,00 + 100,00
    // = 5 390,00.
    R.Razem = 5390;
    R.UbOsobyERC = 725.26;
    R.SumBezUsp = 4664.74;
    R.Brutto = 5290;
    R.Przychod = 5290;
    R.RodzPPK = 1;
    // PPK is 1,5 % of 5 290,00 = 79,35 for the firm and 2 % = 105,80 for the employee.
    R.WarPPKSumFir = 79.35;
    R.WarPPKSumPan = 105.80;
    R.WartoscKCh = 410.83;
    R.DoUrzedu = 362;
    // 5 390,00 - 725,26 - 410,83 - 105,80 - 362,00 = 3 786,11, split as 3 000,00 by transfer plus
    // 786,11 in cash.
    R.DoWyplaty = 3786.11;
    R.PrzelewGP = 3000;
    R.GotowkaGP = 786.11;
    R.Ubezpiecze[ru_Emeryt].podstawa = 5290;
    // 9,76 % of 5 290,00 = 516,30; the firm's 129,61 below is 2,45 % of the same base.
    R.Ubezpiecze[ru_Emeryt].WarOsoby = 516.30;
    R.Ubezpiecze[ru_Zdrowo].WarRazem = 410.83;
    R.Ubezpiecze[ru_FunPra].WarFirmy = 129.61;
    return R;
}
