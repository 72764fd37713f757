// A payment and its row of TBL_WYPLATY: every stored column is accounted for,
// a payment written to the firm database reads back field by field, the
// fields of the older formats follow the format, and a write that changes
// nothing assigns nothing.
#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include "database/Schematy.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/DataSeryjna.h"

#include <QDate>
#include <QSet>
#include <type_traits>

namespace {

// No type is known: the components stay as their stored texts describe them.
const TkatalogSkladnikow kBezTypow;


class WierszWyplaty : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Test"));
        FirmaTestu().Otworz("Test");
        F().Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', 'Jan')"));
        F().Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NazwaListy, RMlisty) VALUES ('L2026_01_Płace', 24313)"));
    }
    Polaczenie& F() { return *FirmaTestu().Baza(); }
    // The stored payment id as a one-row dataset of the whole table row.
    void OtworzWyplate(ZbiorDanych& q, qint64 id)
    {
        q.UstawBaze(&F());
        q.UstawSQL(" SELECT * FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
        q.Otworz();
    }
    // Payment id with the stored columns set by the SQL assignments ustaw,
    // opened in q and read both from q's row and the generic way.
    void ZmienICzytaj(ZbiorDanych& q, qint64 id, const QString& ustaw, TrekordPlac& zWiersza, TrekordPlac& ogolnie)
    {
        F().Wykonaj("UPDATE TBL_WYPLATY SET " + TtekstSQL(ustaw) + " WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
        OtworzWyplate(q, id);
        ASSERT_FALSE(q.Pusty());
        CzytajWierszWyplaty(TpolaWyplaty(q), zWiersza, cw_Piec, 0, kBezTypow);
        ASSERT_TRUE(CzytajWyplate(F(), id, ogolnie, kBezTypow));
    }
    // The names of q's fields as the assignments that follow change them.
    static void ZbierajZmiany(ZbiorDanych& q, QStringList& zmienione)
    {
        for (Pole* p : q.Pola())
            p->PoZmianie = [&zmienione](Pole& f) { zmienione << f.NazwaPola(); };
    }
};

TskladnikPlacy Sk(const char* symb, double zl, TmetodaSK met)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromUtf8(symb);
    s.SKopis.SKnazwa = QStringLiteral("Składnik ") + s.SKopis.SKsymbol;
    s.SKopis.SKmetoda = met;
    s.SKopis.SKczytaj = QStringLiteral("W");
    s.SKopis.SKdoPrzych() = true;
    s.SKodczyt[1] = zl;
    s.SKzloty = zl;
    return s;
}

// Every described field gets a value of its own, so a column read into the
// wrong field shows; then the rules that tie fields together are kept.
TrekordPlac Wypelniona(int format)
{
    TrekordPlac r;
    r.Czysc();
    int n = 0;
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        ++n;
        std::visit(
            [&](auto dostep) {
                auto& pole = dostep(r);
                using Typ = std::remove_reference_t<decltype(pole)>;
                if constexpr (std::is_same_v<Typ, double>)
                    pole = n * 10.25;
                else if constexpr (std::is_same_v<Typ, bool>)
                    pole = n % 2 == 0;
                else if constexpr (std::is_same_v<Typ, int>)
                    pole = n % 3;
            },
            o.dostep);
    }
    for (TopisUbezp& l : r.Ubezpiecze.linie)
        l.Objety = true;
    // Lines that one side pays keep one amount.
    r.Ubezpiecze[ru_Chorob].WarRazem = r.Ubezpiecze[ru_Chorob].WarOsoby;
    r.Ubezpiecze[ru_Zdrowo].WarRazem = r.Ubezpiecze[ru_Zdrowo].WarOsoby;
    for (TrodzajUbezp ru : {ru_Wypadk, ru_FunPra, ru_FunGwS, ru_FunEmP})
        r.Ubezpiecze[ru].WarRazem = r.Ubezpiecze[ru].WarFirmy;
    r.Godnosc.IDosoby = 1;
    r.NformatWyp = format;
    r.TypPlacy = tp_Godzinowa;
    r.JakPlacic = gp_podzial;
    r.RodzPPK = 1;
    r.RodzUlgiIn = 2;
    r.KodZglosz1 = QStringLiteral("0110");
    r.KodZglosz2 = QStringLiteral("0");
    r.KodZglosz3 = QStringLiteral("1");
    r.Kod30krotn = QStringLiteral("T");
    r.ZapiszSkladnik(1, Sk("PREMI", 812.45, me_KwotaKlw));
    r.ZapiszSkladnik(4, Sk("Dodat", 99.99, me_PrcWynag));
    TdefiAbsSwiadcz d;
    EXPECT_TRUE(d.InicKod(313));
    d.OdLaduj(DataZQDate(QDate(2026, 1, 5)));
    d.LadujDo(DataZQDate(QDate(2026, 1, 9)));
    r.ZapiszSwiadcz(2, d);
    r.GotowkaGP = r.DoWyplaty - r.PrzelewGP;
    r.RstarePP.LiczRPUKS();
    return r;
}

// The stored fields of a and b, compared one by one (benefits without their
// amount, which is not stored).
void PorownajPolami(const TrekordPlac& a, const TrekordPlac& b, bool zeStarymi)
{
    auto& ra = const_cast<TrekordPlac&>(a);
    auto& rb = const_cast<TrekordPlac&>(b);
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        if (o.zapis == TkolumnaPola::Brak)
            continue;
        if (!zeStarymi && (o.zapis == TkolumnaPola::StaryFormat || o.zapis == TkolumnaPola::StaryZNowym))
            continue;
        if (zeStarymi && o.zapis == TkolumnaPola::NowyFormat)
            continue;
        SCOPED_TRACE(o.pole.toStdString());
        std::visit(
            [&](auto dostep) {
                const auto& x = dostep(ra);
                const auto& y = dostep(rb);
                using Typ = std::remove_cvref_t<decltype(x)>;
                if constexpr (std::is_same_v<Typ, TdefiAbsSwiadcz>)
                    EXPECT_TRUE(x.Identyczny(y));
                else if constexpr (std::is_same_v<Typ, TskladnikPlacy>)
                    EXPECT_EQ(x.TekstZapisu(), y.TekstZapisu());
                else if constexpr (std::is_same_v<Typ, QString>)
                    EXPECT_EQ(x, y);
                else
                    EXPECT_TRUE(x == y) << static_cast<double>(x) << " != " << static_cast<double>(y);
            },
            o.dostep);
    }
}

TEST_F(WierszWyplaty, KazdaKolumnaMaPoleAlboJestCelowoWolna)
{
    const TdeklTabeli& t = DeklaracjaTabeli(QLatin1String(TBL_WYPLATY));
    QSet<QString> przechowywane;
    for (const TdeklKolumny* k : t.Przechowywane())
        przechowywane.insert(k->nazwa);

    QSet<QString> bezPola;
    for (const TopisKolumnyBezPola& k : KolumnyWyplatyBezPola()) {
        EXPECT_TRUE(przechowywane.contains(k.kolumna)) << k.kolumna.toStdString();
        EXPECT_FALSE(bezPola.contains(k.kolumna)) << k.kolumna.toStdString();
        bezPola.insert(k.kolumna);
    }
    // In each format every column is written by one field at most, and the
    // columns written, read or left free together are all the stored columns.
    for (int format : {0, 2}) {
        SCOPED_TRACE(format);
        const TrekordPlac r = Wypelniona(format);
        QSet<QString> zPolem{QStringLiteral("IDOSOBY")};
        for (const TopisPolaPlac& o : OpisyPolPlac()) {
            if (o.zapis == TkolumnaPola::Brak) {
                EXPECT_TRUE(o.kolumna.isEmpty());
                continue;
            }
            EXPECT_TRUE(przechowywane.contains(o.kolumna)) << o.kolumna.toStdString();
            EXPECT_FALSE(bezPola.contains(o.kolumna)) << o.kolumna.toStdString();
            if (!WartoscKolumnyWyplaty(r, o).isValid())
                continue;
            for (const QString& k : {o.kolumna, o.kopia}) {
                if (k.isEmpty())
                    continue;
                EXPECT_FALSE(zPolem.contains(k)) << k.toStdString() << " written twice";
                zPolem.insert(k);
            }
        }
        for (const TopisKolumnyBezPola& k : KolumnyWyplatyBezPola())
            if (k.rodzaj == TkolumnaBezPola::Zero)
                zPolem.insert(k.kolumna);
        for (const QString& k : przechowywane)
            EXPECT_TRUE(zPolem.contains(k) || bezPola.contains(k)) << k.toStdString() << " not mapped";
    }
}

TEST_F(WierszWyplaty, ZapisanaWyplataWracaPolePoPolu)
{
    for (int format : {2, 0}) {
        SCOPED_TRACE(format);
        const TrekordPlac r = Wypelniona(format);
        const qint64 id = DopiszWyplate(F(), 1, r);
        TrekordPlac z;
        ASSERT_TRUE(CzytajWyplate(F(), id, z, kBezTypow));
        EXPECT_TRUE(z.ZNALEZIONO);
        EXPECT_EQ(z.ileSkladn, 12);
        EXPECT_EQ(z.ileAbsenc, 8);
        EXPECT_DOUBLE_EQ(z.GotowkaGP, r.GotowkaGP);
        PorownajPolami(r, z, format < 2);
        if (format < 2) {
            EXPECT_DOUBLE_EQ(z.RstarePP.RealnyPrzUKS, r.RstarePP.RealnyPrzUKS);
        }
    }
    TrekordPlac brak;
    EXPECT_FALSE(CzytajWyplate(F(), 99, brak, kBezTypow));
    EXPECT_FALSE(brak.ZNALEZIONO);
}

TEST_F(WierszWyplaty, PolaStarychFormatowIdaZaFormatem)
{
    TrekordPlac r = Wypelniona(2);
    r.RstarePP.ToUlgDlaKS = true;
    r.RstarePP.UlgaDlaKS = 55;
    r.UlgaEkstra = 120;
    r.RstarePP.PrzychUKS = 300;
    const qint64 id = DopiszWyplate(F(), 1, r);
    // Format 2 keeps no old-rule value: zero and "0" are stored.
    EXPECT_EQ(F().Wartosc(TtekstSQL("SELECT Xeee || '/' || Fuuu || '/' || Fvvv FROM TBL_WYPLATY WHERE IDWYPLATY = ")
                          + TtekstSQL::Wartosc(id))
                  .toString(),
              QStringLiteral("0/0.0/120.0"));
    // The same row read as format 0: Fvvv is the old relief income, no UlgaEkstra.
    F().Wykonaj("UPDATE TBL_WYPLATY SET N111 = 0 WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
    TrekordPlac z;
    ASSERT_TRUE(CzytajWyplate(F(), id, z, kBezTypow));
    EXPECT_EQ(z.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(z.RstarePP.PrzychUKS, 120);
    EXPECT_DOUBLE_EQ(z.UlgaEkstra, 0);
    // An unknown format reads as the current one.
    F().Wykonaj("UPDATE TBL_WYPLATY SET N111 = 7 WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
    ASSERT_TRUE(CzytajWyplate(F(), id, z, kBezTypow));
    EXPECT_EQ(z.NformatWyp, DobryFormatWyp(7));
}

TEST_F(WierszWyplaty, ZapisDoZbioruZmieniaTylkoInneKolumny)
{
    const TrekordPlac r = Wypelniona(2);
    const qint64 id = DopiszWyplate(F(), 1, r);
    ZbiorDanych q;
    OtworzWyplate(q, id);
    ASSERT_FALSE(q.Pusty());

    int zmiany = 0;
    for (Pole* p : q.Pola())
        p->PoZmianie = [&](Pole&) { ++zmiany; };
    q.Edytuj();
    ZapiszWierszWyplaty(r, q);
    EXPECT_EQ(zmiany, 0);
    EXPECT_FALSE(q.Zmieniony());

    TrekordPlac nowa = r;
    nowa.DoWyplaty = 4321.09;
    nowa.Skladniki[4].SKzloty = 100.01;
    nowa.Skladniki[4].SKodczyt[1] = 100.01;
    ZapiszWierszWyplaty(nowa, q);
    EXPECT_EQ(zmiany, 2);
    q.Zatwierdz();

    TrekordPlac z;
    ASSERT_TRUE(CzytajWyplate(F(), id, z, kBezTypow));
    nowa.GotowkaGP = nowa.DoWyplaty - nowa.PrzelewGP;
    PorownajPolami(nowa, z, false);
    EXPECT_DOUBLE_EQ(z.GotowkaGP, 4321.09 - r.PrzelewGP);
}

// A component value with more decimals than its stored text keeps is refused,
// naming the field, by both writers: nothing is assigned and no row is added
// (it was stored as 33,33 without a word).
TEST_F(WierszWyplaty, ZaDuzoMiejscPoPrzecinkuOdrzucone)
{
    const TrekordPlac r = Wypelniona(2);
    const qint64 id = DopiszWyplate(F(), 1, r);
    ZbiorDanych q;
    OtworzWyplate(q, id);
    ASSERT_FALSE(q.Pusty());
    TrekordPlac nowa = r;
    nowa.DoWyplaty = 4321.09;
    nowa.Skladniki[4].SKopis.SKdialog = QStringLiteral("Godziny;");
    nowa.Skladniki[4].SKodczyt[1] = 33.333;
    const QString symbol = nowa.Skladniki[4].SKopis.SKsymbol.trimmed();
    const QString komunikat = QStringLiteral("Wartość 33,333 w polu \"Godziny\" składnika ") + symbol
                              + QStringLiteral(" ma za dużo miejsc po przecinku.\r"
                                               "Składnik płacy zapisuje liczby z dokładnością do 2 miejsc po przecinku.");
    q.Edytuj();
    EXPECT_THROW(ZapiszWierszWyplaty(nowa, q), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), komunikat);
    EXPECT_FALSE(q.Zmieniony());
    q.Anuluj();
    Skrypt().Wyczysc();
    EXPECT_THROW(DopiszWyplate(F(), 1, nowa), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), komunikat);
    EXPECT_EQ(F().Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY")).toInt(), 1);
}

// A row stored in forms other than those the record writes (a NULL amount
// and integer, a flag "T", a Polish text, a padded component) reads from the
// dataset's row as the generic read gives it, and written back assigns exactly
// the columns whose stored value differs.
TEST_F(WierszWyplaty, WierszZbioruCzytanyIPorownanyJakWartosci)
{
    const qint64 id = DopiszWyplate(F(), 1, Wypelniona(2));
    F().Wykonaj("UPDATE TBL_WYPLATY SET WarPodatku = NULL, N222 = NULL, KorektaTAK = 'T', KodZglosz1 = 'Żółw', "
                "Skladnik2 = ' ' || Skladnik2 WHERE IDWYPLATY = "
                + TtekstSQL::Wartosc(id));
    ZbiorDanych q;
    OtworzWyplate(q, id);
    ASSERT_FALSE(q.Pusty());
    const TpolaWyplaty pola(q);
    TrekordPlac zWiersza;
    CzytajWierszWyplaty(pola, zWiersza, cw_Piec, 0, kBezTypow);
    TrekordPlac ogolnie;
    ASSERT_TRUE(CzytajWyplate(F(), id, ogolnie, kBezTypow));
    PorownajPolami(ogolnie, zWiersza, false);
    EXPECT_EQ(zWiersza.WarPodatku, 0.0);
    EXPECT_EQ(zWiersza.RodzUlgiIn, 0);
    EXPECT_FALSE(zWiersza.KorektaTAK);
    EXPECT_EQ(zWiersza.KodZglosz1, QStringLiteral("Żółw"));

    QStringList zmienione;
    ZbierajZmiany(q, zmienione);
    q.Edytuj();
    EXPECT_TRUE(ZapiszWierszWyplaty(zWiersza, pola, cw_Piec, TrodzajZapisu::Calosc));
    zmienione.sort();
    EXPECT_EQ(zmienione, QStringList({QStringLiteral("KorektaTAK"), QStringLiteral("N222"), QStringLiteral("WarPodatku")}));
    q.Anuluj();
}

// Component texts with a blank symbol, and texts that only look blank, read
// from the dataset's row as the generic read gives them.
TEST_F(WierszWyplaty, SkladnikZPustymSymbolemCzytanyJakOgolnie)
{
    const qint64 id = DopiszWyplate(F(), 1, Wypelniona(2));
    const char* const teksty[] = {
        "NULL", "''", "' '", "'1'", "'1     Nazwa     100'", "'0' || char(9) || '    x'", "'0Dodat'",
        "'0    D'", "'Ż     '", "' Ż    '", "'0' || char(160) || '    '", "'0' || char(11) || char(13) || '   '",
    };
    for (const char* t : teksty) {
        SCOPED_TRACE(t);
        ZbiorDanych q;
        TrekordPlac zWiersza, ogolnie;
        ZmienICzytaj(q, id, QStringLiteral("Skladnik3 = ") + QString::fromUtf8(t), zWiersza, ogolnie);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(zWiersza.Skladniki[3] == ogolnie.Skladniki[3]);
        EXPECT_EQ(zWiersza.Skladniki[3].SKopis.SKsymbol, ogolnie.Skladniki[3].SKopis.SKsymbol);
    }
}

// The one-letter codes (the kind of pay, the way it is paid) in any stored
// form read from the dataset's row as the generic read gives them; the way
// of paying is written back only where its stored text differs.
TEST_F(WierszWyplaty, KodyJednoliteroweCzytaneJakOgolnie)
{
    const qint64 id = DopiszWyplate(F(), 1, Wypelniona(2));
    const std::pair<const char*, const char*> przypadki[] = {
        {"NULL", "NULL"}, {"''", "''"},  {"'p'", "'1'"}, {"'P'", "'2'"},      {"'ı'", "' '"},
        {"'ß'", "'7'"},   {"' '", "'ż'"}, {"'x'", "'2'"}, {"'ą'", "char(0)"}, {"'u'", "'1'"},
    };
    for (const auto& [typ, jak] : przypadki) {
        SCOPED_TRACE(std::string(typ) + " " + jak);
        ZbiorDanych q;
        TrekordPlac zWiersza, ogolnie;
        ZmienICzytaj(q, id, QStringLiteral("TypPlacy = %1, JakPlacic = %2").arg(QString::fromUtf8(typ), QString::fromUtf8(jak)),
                     zWiersza, ogolnie);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(zWiersza.TypPlacy, ogolnie.TypPlacy);
        EXPECT_EQ(zWiersza.JakPlacic, ogolnie.JakPlacic);
        // Written back, the way of paying replaces only a text other than its own.
        const TpolaWyplaty pola(q);
        QStringList zmienione;
        ZbierajZmiany(q, zmienione);
        q.Edytuj();
        ZapiszWierszWyplaty(zWiersza, pola, cw_Piec, TrodzajZapisu::Calosc);
        const bool wlasny = std::string_view(jak) == "'1'" || std::string_view(jak) == "'2'";
        EXPECT_EQ(zmienione.contains(QStringLiteral("JakPlacic")), !wlasny) << zmienione.join(QLatin1Char(' ')).toStdString();
        q.Anuluj();
    }
    // The reader's answers themselves, for the plain forms.
    F().Wykonaj("UPDATE TBL_WYPLATY SET TypPlacy = 'ı', JakPlacic = '2' WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
    ZbiorDanych q;
    OtworzWyplate(q, id);
    const TrekordPlac r = CzytajWierszWyplaty(TpolaWyplaty(q), cw_Piec, 0, kBezTypow);
    EXPECT_EQ(r.TypPlacy, tp_InneZrodla);
    EXPECT_EQ(r.JakPlacic, gp_podzial);
}

// An empty component slot is written only where its stored text is not
// blank as trimmed: a blank text stays, NULL or a leftover is replaced.
TEST_F(WierszWyplaty, PustySlotSkladnikaZapisanyTylkoGdyNiePusty)
{
    const TrekordPlac r = Wypelniona(2);
    ASSERT_TRUE(r.Skladniki[3].SKopis.Pusty());
    const qint64 id = DopiszWyplate(F(), 1, r);
    const std::pair<const char*, bool> przypadki[] = {
        {"NULL", true}, {"''", false}, {"'     '", false}, {"char(9) || ' ' || char(13)", false},
        {"char(160)", false}, {"'x'", true}, {"'  0'", true},
    };
    for (const auto& [tekst, pisany] : przypadki) {
        SCOPED_TRACE(tekst);
        F().Wykonaj("UPDATE TBL_WYPLATY SET Skladnik3 = " + TtekstSQL(QString::fromUtf8(tekst))
                    + " WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id));
        ZbiorDanych q;
        OtworzWyplate(q, id);
        ASSERT_FALSE(q.Pusty());
        const TpolaWyplaty pola(q);
        QStringList zmienione;
        ZbierajZmiany(q, zmienione);
        q.Edytuj();
        ZapiszWierszWyplaty(r, pola, cw_Piec, TrodzajZapisu::Kalkulacja);
        EXPECT_EQ(zmienione.contains(QStringLiteral("Skladnik3")), pisany) << zmienione.join(QLatin1Char(' ')).toStdString();
        q.Anuluj();
    }
}

// A calculation write compares with what the edit already holds: a value the
// user assigned is replaced even where the stored row holds the calculated one,
// and a browsed row reads as stored.
TEST_F(WierszWyplaty, ZapisPorownujeZWartosciaEdycji)
{
    const TrekordPlac r = Wypelniona(2);
    const qint64 id = DopiszWyplate(F(), 1, r);
    ZbiorDanych q;
    OtworzWyplate(q, id);
    ASSERT_FALSE(q.Pusty());
    const TpolaWyplaty pola(q);
    TrekordPlac zWiersza;
    CzytajWierszWyplaty(pola, zWiersza, cw_Piec, 0, kBezTypow);
    EXPECT_DOUBLE_EQ(zWiersza.DoWyplaty, r.DoWyplaty);
    q.Edytuj();
    EXPECT_FALSE(ZapiszWierszWyplaty(r, pola, cw_Piec, TrodzajZapisu::Kalkulacja));
    q.PoleONazwie(QStringLiteral("DoWyplaty"))->UstawWartosc(QVariant(1.0));
    CzytajWierszWyplaty(pola, zWiersza, cw_Piec, 0, kBezTypow);
    EXPECT_DOUBLE_EQ(zWiersza.DoWyplaty, 1.0);
    EXPECT_TRUE(ZapiszWierszWyplaty(r, pola, cw_Piec, TrodzajZapisu::Kalkulacja));
    EXPECT_DOUBLE_EQ(q.PoleONazwie(QStringLiteral("DoWyplaty"))->Wartosc().toDouble(), r.DoWyplaty);
    q.Anuluj();
}

TEST_F(WierszWyplaty, CzytanieScalaSlotyNaZyczenie)
{
    const qint64 id = DopiszWyplate(F(), 1, Wypelniona(2));
    TrekordPlac z;
    ASSERT_TRUE(CzytajWyplate(F(), id, z, kBezTypow, true));
    EXPECT_TRUE(z.Scal_SKSW);
    EXPECT_EQ(z.ileSkladn, 2);
    EXPECT_EQ(z.Skladniki[2].SKopis.SKsymbol, QStringLiteral("Dodat"));
    EXPECT_EQ(z.ileAbsenc, 1);
    EXPECT_EQ(z.Absencje[1].NumerSw, 313);
}

} // namespace
