// The record filter of the boards over a temporary firm: three persons, one of
// them archived (missing from the HR view), and a payroll list with their
// payments; HR, payment, component and benefit conditions, chains with the
// early stop, marks through the calculation hook, copies onto a second
// payments module and saved filters taken all or nothing.
#include "../database/FirmaTestowa.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/StarePP.h"
#include "shell/FiltrPlanszy.h"

#include <memory>

namespace {

class FiltrPlanszy : public FirmaTestowa {
protected:
    TopisySkladnikow zapisOpisow = FirmaTestu().Skladniki().Opisy;
    int idNowak = 0, idLukas = 0, idZajac = 0, idListy = 0;
    int wNowak = 0, wLukas = 0, wZajac = 0;

    static TopisSkladnika Premia()
    {
        TopisSkladnika p;
        p.SKsymbol = QStringLiteral("PREM");
        p.SKnazwa = QStringLiteral("Premia");
        p.SKmetoda = me_KwotaKlw;
        return p;
    }
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        FirmaTestu().Skladniki().Opisy = {Premia()};
        idNowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
        idLukas = Osoba(QStringLiteral("Łukasiewicz"), QStringLiteral("Anna"));
        idZajac = Osoba(QStringLiteral("Zając"), QStringLiteral("Piotr"));
        Kadry(idNowak, "Stanowisko", QStringLiteral("Kierownik"));
        Kadry(idNowak, "ObowUchorob", QStringLiteral("1"));
        Kadry(idLukas, "Stanowisko", QStringLiteral("księgowa"));
        Kadry(idLukas, "ObowUchorob", QStringLiteral("0"));
        Kadry(idZajac, "ToArchiwum", QStringLiteral("1"));
        idListy = Lista(TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")), 2025 * 12 + 3);

        TrekordPlac r = Rekord(idNowak);
        r.ZapiszSkladnik(1, Skladnik(100.10));
        r.ZapiszSkladnik(2, Skladnik(200.20));
        r.ZapiszSwiadcz(1, Swiadczenie(313, 3));
        r.ZapiszSwiadcz(2, Swiadczenie(313, 4));
        r.ZapiszSwiadcz(3, Swiadczenie(331, 5));
        wNowak = static_cast<int>(DopiszWyplate(*FirmaTestu().Baza(), idListy, r));
        r = Rekord(idLukas);
        r.ZapiszSkladnik(1, Skladnik(50));
        r.ZapiszSwiadcz(1, Swiadczenie(331, 2));
        wLukas = static_cast<int>(DopiszWyplate(*FirmaTestu().Baza(), idListy, r));
        wZajac = static_cast<int>(DopiszWyplate(*FirmaTestu().Baza(), idListy, Rekord(idZajac)));
        // Fvvv exists from format 2 on; the payment of Zając is of format 0.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET Fvvv = 5"));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET N111 = 0 WHERE IDWYPLATY = ")
                                 + TtekstSQL::Wartosc(wZajac));
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Opisy = zapisOpisow;
        FirmaTestowa::TearDown();
    }
    static void Kadry(int id, const char* kolumna, const QString& w)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET %1 = ").arg(QLatin1String(kolumna)))
                                 + TtekstSQL::Wartosc(w) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    static TrekordPlac Rekord(int idOsoby)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.NformatWyp = FormatWypDrugi;
        r.Godnosc.IDosoby = idOsoby;
        return r;
    }
    static TskladnikPlacy Skladnik(double kwota)
    {
        TskladnikPlacy s;
        s.SKopis = Premia();
        s.SKzloty = kwota;
        return s;
    }
    static TdefiAbsSwiadcz Swiadczenie(int kod, int dni)
    {
        TdefiAbsSwiadcz d;
        d.InicKod(kod);
        d.Od_Dnia = QStringLiteral("0103");
        d.Do_Dnia = QStringLiteral("0503");
        d.Dni_Wyp = dni;
        return d;
    }
    std::unique_ptr<TModulKadry> OtworzKadry()
    {
        auto m = std::make_unique<TModulKadry>(nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(),
                                               BazaTechnTestu(), ZalogujAdministratora());
        m->F_DLA_PLANSZY = true;
        m->ParametryOtwarciaKadr(1); // the archived person is left out
        m->OtworzKadry(false);
        return m;
    }
    std::unique_ptr<TModulPlace> OtworzPlace()
    {
        auto m = std::unique_ptr<TModulPlace>(new TModulPlace(nullptr, TModPlacePrv::cel_Lista, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        m->OtworzListePlac(idListy, false);
        return m;
    }
    static QStringList Nazwiska(ZbiorDanych* z, Pole* p)
    {
        QStringList w;
        for (z->Pierwszy(); !z->Eof(); z->Nastepny())
            w << p->Tekst();
        w.sort();
        return w;
    }
    static TwarunekFPK W(bool lub, TrodzajWarFPK r, const char* pole, TfiltrOper op, const QString& wart)
    {
        TwarunekFPK w;
        w.OperLUB = lub;
        w.RodzWar = r;
        w.NazPola = QString::fromLatin1(pole);
        w.Operacja = op;
        w.Wartosc = wart;
        return w;
    }
};

TEST_F(FiltrPlanszy, LancuchyNaPlanszyKadrZeWczesnymKoncem)
{
    auto mk = OtworzKadry();
    // Nowak is marked on the board; the hook counts its calls.
    mk->KolekcjaCF.insert(idNowak, true);
    int wywolan = 0;
    struct Przypadek {
        std::vector<TwarunekFPK> warunki;
        bool inwersja;
        QStringList oczekiwane;
        int wywolanHaka; // -1: not counted
    };
    const Przypadek przypadki[] = {
        // (A AND B) OR C, left to right.
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Rowne, "nowak"), W(false, rwar_Kadry, "IMIE", fo_Rowne, "X"),
          W(true, rwar_Kadry, "Stanowisko", fo_ZaczynaSie, "KSI")},
         false,
         {"Łukasiewicz"},
         -1},
        // All AND: a row failing the first condition never asks the hook.
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Rowne, "NOWAK"), W(false, rwar_Kadry, "CalcFiltr", fo_Rowne, "T")},
         false,
         {"Nowak"},
         1},
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Rowne, "NOWAK"), W(false, rwar_Kadry, "CalcFiltr", fo_Rowne, "T")},
         true,
         {"Łukasiewicz"},
         1},
        // All OR: a row passing the first condition stops there.
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Rowne, "NOWAK"), W(true, rwar_Kadry, "CalcFiltr", fo_Rowne, "1")},
         false,
         {"Nowak"},
         1},
        // The Polish order: Łukasiewicz before M, case-blind.
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Mniejsze, "m")}, false, {"Łukasiewicz"}, -1},
        {{W(false, rwar_Kadry, "Stanowisko", fo_Rowne, "KSIĘGOWA")}, false, {"Łukasiewicz"}, -1},
    };
    for (const Przypadek& p : przypadki) {
        TfiltrPK f;
        f.InicjujFiltr(mk.get(), nullptr, 10);
        f.UstawNaKalkulacFiltra([&](const QString& a, const QString& b, int id, QString& t) {
            ++wywolan;
            return mk->WydajTekstKolumny(a, b, id, t);
        });
        for (const TwarunekFPK& w : p.warunki)
            f.DodajWarunekNumer(w, 99);
        f.UstawInwersjaFiltra(p.inwersja);
        wywolan = 0;
        f.ZalaczFiltrowanie();
        EXPECT_TRUE(f.FiltrAktywny());
        EXPECT_EQ(Nazwiska(mk->Kadry, mk->KadryNazwisko), p.oczekiwane) << p.warunki.front().Wartosc.toStdString();
        if (p.wywolanHaka >= 0) {
            EXPECT_EQ(wywolan, p.wywolanHaka);
        }
    }
    EXPECT_EQ(mk->IleRekordow(), 2); // switched off with the filter
}

TEST_F(FiltrPlanszy, SprawdzenieWarunkowIPolZaznaczanych)
{
    auto mk = OtworzKadry();
    auto mp = OtworzPlace();
    TfiltrPK f;
    f.InicjujFiltr(mk.get(), mp.get(), 30);
    struct Przypadek {
        TwarunekFPK w;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {W(false, rwar_Kadry, "PESELX", fo_Rowne, "1"), QStringLiteral("XFiltr  -  Nie znaleziono pola kadrowego:  PESELX")},
        {W(false, rwar_Kadry, "NAZWISKO", fo_Mniejsze, ""), KomunikatyFiltraPlanszy.pustaTresc},
        {W(false, rwar_Place, "DoWyplaty", fo_Zawiera, "1"),
         QStringLiteral("XFiltr  -  Ten typ warunku dozwolony tylko dla pól tekstowych")},
        {W(false, rwar_Place, "DoWyplaty", fo_Rowne, "1234.56"), QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą !")},
        {W(false, rwar_Skladn, "XYZ", fo_Rowne, "1"), QStringLiteral("XFiltr  -  Nieznany symbol składnika płacy:  XYZ")},
        {W(false, rwar_Absenc, "999", fo_Rowne, "1"), QStringLiteral("XFiltr  -  Nieznany numer absencji:  999")},
        {W(false, rwar_Kadry, "ObowUchorob", fo_Rowne, "2"), KomunikatPolaZaznaczanego},
        {W(false, static_cast<TrodzajWarFPK>(7), "NAZWISKO", fo_Rowne, "1"), QStringLiteral("XFiltr  -  Niepoprawny rodzaj warunku")},
    };
    for (Przypadek p : przypadki)
        EXPECT_EQ(f.BladWarunku(p.w), p.komunikat) << p.w.NazPola.toStdString();

    // A check field: TAK, T, Z and 1 mean ticked; NIE, N, 0 and nothing not ticked.
    for (const char* tak : {"TAK", "t", "Z", "1"}) {
        TwarunekFPK w = W(false, rwar_Kadry, "ObowUchorob", fo_Rowne, QString::fromLatin1(tak));
        EXPECT_TRUE(f.BladWarunku(w).isEmpty());
        EXPECT_EQ(w.RobTxt, "1") << tak;
    }
    for (const char* nie : {"NIE", "n", "0", ""}) {
        TwarunekFPK w = W(false, rwar_Kadry, "ObowUchorob", fo_Rowne, QString::fromLatin1(nie));
        EXPECT_TRUE(f.BladWarunku(w).isEmpty());
        EXPECT_EQ(w.Wartosc, "0") << nie;
    }
    TwarunekFPK w = W(false, rwar_Skladn, "prem", fo_Wieksze, "1.234,56");
    EXPECT_TRUE(f.BladWarunku(w).isEmpty());
    EXPECT_EQ(w.NazPola, "PREM");
    EXPECT_EQ(w.TytPola, "PREM    Premia");
    EXPECT_DOUBLE_EQ(w.RobFlo, 1234.56);

    // Without a payment module, payment-side conditions are refused.
    TfiltrPK k;
    k.InicjujFiltr(mk.get(), nullptr, 10);
    w = W(false, rwar_Absenc, "313", fo_Rowne, "1");
    EXPECT_EQ(k.BladWarunku(w), "XFiltr  -  Nie można zadać warunku dla absencji");
    for (int i = 0; i < 8; ++i)
        k.DopiszWarunek(true, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_Rowne, QString::number(i), QString());
    Skrypt().Wyczysc();
    EXPECT_THROW(k.DopiszWarunek(true, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_Rowne, "9", QString()),
                 EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Nie można wprowadzić więcej warunków do filtra !");
    EXPECT_EQ(k.LiczbaWarunkow(), 8);
}

TEST_F(FiltrPlanszy, WyplatyZDanymiKadrSkladnikamiIAbsencjami)
{
    auto mk = OtworzKadry();
    auto mp = OtworzPlace();
    ASSERT_EQ(mp->IleRekordow(), 3);
    struct Przypadek {
        std::vector<TwarunekFPK> warunki;
        bool inwersja;
        QStringList oczekiwane;
    };
    const Przypadek przypadki[] = {
        // Two components of one symbol summed to the grosz.
        {{W(false, rwar_Skladn, "PREM", fo_Rowne, "300,30")}, false, {"Nowak"}},
        {{W(false, rwar_Skladn, "prem", fo_Mniejsze, "100")}, false, {"Zając", "Łukasiewicz"}},
        // Benefit days of one code summed.
        {{W(false, rwar_Absenc, "313", fo_Rowne, "7")}, false, {"Nowak"}},
        {{W(false, rwar_Absenc, "331", fo_Wieksze, "1")}, false, {"Nowak", "Łukasiewicz"}},
        // The archived person is missing from HR: false, true once inverted.
        {{W(false, rwar_Kadry, "Stanowisko", fo_Rowne, "kierownik")}, false, {"Nowak"}},
        {{W(false, rwar_Kadry, "Stanowisko", fo_Rowne, "kierownik")}, true, {"Zając", "Łukasiewicz"}},
        {{W(false, rwar_Kadry, "ObowUchorob", fo_Nierowne, "T")}, false, {"Łukasiewicz"}},
        // A field of another calculation format compares as empty.
        {{W(false, rwar_Place, "Fvvv", fo_Nierowne, "")}, false, {"Nowak", "Łukasiewicz"}},
        // HR AND component, left to right with a payment condition.
        {{W(false, rwar_Kadry, "NAZWISKO", fo_Mniejsze, "M"), W(true, rwar_Absenc, "313", fo_Wieksze, "0"),
          W(false, rwar_Place, "Fvvv", fo_Rowne, "5")},
         false,
         {"Nowak", "Łukasiewicz"}},
    };
    for (const Przypadek& p : przypadki) {
        TfiltrPK f;
        f.InicjujFiltr(mk.get(), mp.get(), 30);
        for (const TwarunekFPK& w : p.warunki)
            f.DodajWarunekNumer(w, 99);
        f.UstawInwersjaFiltra(p.inwersja);
        f.ZalaczFiltrowanie();
        EXPECT_EQ(Nazwiska(mp->Place, mp->PlaceNazwisko), p.oczekiwane) << p.warunki.front().NazPola.toStdString();
    }
    EXPECT_EQ(mp->IleRekordow(), 3);
    EXPECT_EQ(mk->IleRekordow(), 2);
}

// A payroll list puts its HR module off: a filter with an HR condition reads
// the persons when it is switched on; one on payments alone leaves them unread.
TEST_F(FiltrPlanszy, WarunekKadrowyOtwieraOdlozoneKadryListy)
{
    TModulKadry mk(nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik());
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadryPrzyUzyciu(true);
    auto mp = OtworzPlace();
    TfiltrPK f;
    f.InicjujFiltr(&mk, mp.get(), 30);
    f.DopiszWarunek(false, rwar_Place, QStringLiteral("Fvvv"), QString(), fo_Rowne, QStringLiteral("5"), QString());
    f.ZalaczFiltrowanie();
    EXPECT_EQ(Nazwiska(mp->Place, mp->PlaceNazwisko), (QStringList{"Nowak", "Łukasiewicz"}));
    EXPECT_FALSE(mk.Kadry->Aktywny());

    f.WyczyscWarunki();
    f.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Stanowisko"), QString(), fo_Rowne, QStringLiteral("kierownik"),
                    QString());
    f.ZalaczFiltrowanie();
    EXPECT_EQ(Nazwiska(mp->Place, mp->PlaceNazwisko), QStringList{"Nowak"});
    ASSERT_TRUE(mk.Kadry->Aktywny());
    EXPECT_EQ(mk.IleRekordow(), 3); // everyone, the archive too
    EXPECT_FALSE(mk.Kadry->TylkoDoOdczytu);
}

TEST_F(FiltrPlanszy, KopiaFiltraWidziZaznaczeniaPlanszyLubJestOdrzucana)
{
    auto mk = OtworzKadry();
    auto plansza = OtworzPlace();
    plansza->KolekcjaCF.insert(wLukas, true);
    TfiltrPK f;
    f.InicjujFiltr(mk.get(), plansza.get(), 30);
    f.UstawNaKalkulacFiltra([&](const QString& a, const QString& b, int id, QString& t) {
        return plansza->WydajTekstKolumny(a, b, id, t);
    });
    f.UstawNazwaFiltra(QStringLiteral("Zaznaczeni"));
    f.DopiszWarunek(false, rwar_Place, QStringLiteral("CalcFiltr"), QString(), fo_Rowne, QStringLiteral("1"), QString());
    f.UstawInwersjaFiltra(true);
    f.ZalaczFiltrowanie();
    EXPECT_EQ(Nazwiska(plansza->Place, plansza->PlaceNazwisko), (QStringList{"Nowak", "Zając"}));

    // A tool's second copy of the data sees the board's marks through the copied hook.
    auto kopia = OtworzPlace();
    TfiltrPK g;
    g.ImportujFiltr(f, mk.get(), kopia.get());
    EXPECT_TRUE(g.FiltrAktywny());
    EXPECT_EQ(g.NazwaFiltra(), "Zaznaczeni");
    EXPECT_EQ(g.NrTematuFiltra(), 30);
    EXPECT_EQ(Nazwiska(kopia->Place, kopia->PlaceNazwisko), (QStringList{"Nowak", "Zając"}));

    // An HR condition cannot travel to a copy without HR: refused, the copy's filter stays.
    f.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Stanowisko"), QString(), fo_Rowne, QStringLiteral("kierownik"),
                    QString());
    auto bezKadr = OtworzPlace();
    TfiltrPK h;
    h.InicjujFiltr(nullptr, bezKadr.get(), 30);
    h.DopiszWarunek(false, rwar_Skladn, QStringLiteral("PREM"), QString(), fo_Wieksze, QStringLiteral("0"), QString());
    Skrypt().Wyczysc();
    EXPECT_THROW(h.ImportujFiltr(f, nullptr, bezKadr.get()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(),
              ZamienKreskiNaEnter("Filtr  -  Warunku  \"Stanowisko jest równe KIEROWNIK\"  nie można przenieść na te "
                                  "dane:|Nie można zadać warunku dla danych kadrowych"));
    EXPECT_EQ(h.LiczbaWarunkow(), 1);
    EXPECT_EQ(h.WarunkiFiltra()[0].NazPola, "PREM");
    EXPECT_FALSE(h.FiltrAktywny());
}

TEST_F(FiltrPlanszy, TekstowaPostacIZapisaneFiltry)
{
    auto mk = OtworzKadry();
    auto mp = OtworzPlace();
    TfiltrPK f;
    f.InicjujFiltr(mk.get(), mp.get(), 30);
    f.UstawNazwaFiltra(QStringLiteral("Premie"));
    f.DopiszWarunek(false, rwar_Skladn, QStringLiteral("prem"), QStringLiteral("stary tytuł"), fo_Wieksze,
                    QStringLiteral("100"), QStringLiteral(" uwaga "));
    f.DopiszWarunek(true, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_ZaczynaSie, QStringLiteral("zaj"),
                    QString());
    TzapisFiltra z;
    f.WydajPelnyFiltr(z);
    EXPECT_EQ(z.Pole_Warunki.count(QChar(13)), 13);
    EXPECT_EQ(z.Pole_Warunki,
              QStringLiteral("3\rPREM\rPREM    Premia\ruwaga\r0\r3\r100\r1\rNAZWISKO\rNazwisko\r\r1\r4\rZAJ"));

    TfiltrPK g;
    g.InicjujFiltr(mk.get(), mp.get(), 30);
    g.LadujPelnyFiltr(z);
    TzapisFiltra z2;
    g.WydajPelnyFiltr(z2);
    EXPECT_EQ(z2.Pole_Warunki, z.Pole_Warunki);
    EXPECT_EQ(g.NazwaFiltra(), "Premie");
    g.ZalaczFiltrowanie();
    EXPECT_EQ(Nazwiska(mp->Place, mp->PlaceNazwisko), (QStringList{"Nowak"}));

    QStringList dziesiec;
    for (int i = 0; i < 10; ++i)
        dziesiec << QStringLiteral("1\rNAZWISKO\r\r\r1\r0\rX%1").arg(i);
    g.LadujPelnyFiltr({QStringLiteral("10"), false, dziesiec.join(QChar(13))});
    EXPECT_EQ(g.LiczbaWarunkow(), 8);
    EXPECT_EQ(g.WarunkiFiltra()[7].Wartosc, "X7");

    // A saved filter with a bad third condition leaves the old filter in force.
    g.LadujPelnyFiltr(z);
    const QString zly = QStringLiteral("1\rNAZWISKO\r\r\r0\r0\rA\r4\r313\r\r\r1\r0\r2\r3\rBRAK\r\r\r0\r0\r1");
    Skrypt().Wyczysc();
    EXPECT_THROW(g.LadujPelnyFiltr({QStringLiteral("Zły"), true, zly}), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Filtr  -  Nieznany symbol składnika płacy:  BRAK");
    EXPECT_EQ(g.LiczbaWarunkow(), 2);
    EXPECT_EQ(g.NazwaFiltra(), "Premie");
    EXPECT_FALSE(g.InwersjaFiltra());
    g.ZalaczFiltrowanie();
    EXPECT_EQ(Nazwiska(mp->Place, mp->PlaceNazwisko), (QStringList{"Nowak"}));
}

} // namespace
