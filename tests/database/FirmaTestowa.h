#pragma once
// A firm database made from the template in a fresh program folder, with
// helpers that store persons, lists and payments directly, and a grid stand-in
// whose selected rows are given by their keys.
#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordPlac.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/SiatkaWyboru.h"

#include <array>
#include <set>

class FirmaTestowa : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Test"));
        FirmaTestu().Otworz(QStringLiteral("Test"));
    }

    static QVariant Wartosc(const TtekstSQL& sql) { return FirmaTestu().Baza()->Wartosc(sql); }
    static int Licz(const QString& tabela, const TtekstSQL& warunek = TtekstSQL())
    {
        TtekstSQL sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
        if (!warunek.JestPusty())
            sql += QStringLiteral(" WHERE ") + warunek;
        return Wartosc(sql).toInt();
    }
    static int Osoba(const QString& nazwisko, const QString& imie, const QString& dzial = QString())
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE, JednOrg) VALUES (")
                                 + TtekstSQL::Wartosc(nazwisko) + "," + TtekstSQL::Wartosc(imie) + ","
                                 + TtekstSQL::Wartosc(dzial) + ")");
        return static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    }
    // The user a rights test makes its modules with: logged in, may only
    // read HR data (kadry) or payroll data (the other written).
    static const Tuzytkownik& BezPrawaZapisu(bool kadry)
    {
        Tuzytkownik czyta;
        czyta.uuKad = kadry ? 1 : 2;
        czyta.uuPla = kadry ? 2 : 1;
        FirmaTestu().UstawUzytkownika(czyta);
        return FirmaTestu().Uzytkownik();
    }
    // A write the module must refuse to a user who lacks the right: the
    // rights message and then the silent abort.
    static void OdmowaZapisu(const std::function<void()>& zapis)
    {
        Skrypt().Wyczysc();
        EXPECT_THROW(zapis(), EPrzerwanie);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania danych")))
            << Skrypt().OstatniTekst().toStdString();
    }
    static int Lista(const QString& nazwa, int rm)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) "
                                           "VALUES (7, ")
                                 + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + ","
                                 + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(nazwa) + ", 'Tyt')");
        return static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    }
    // A payment of base pay kwota, of type typ under scheme s (accident rate
    // 1,67 %), calculated by the firm's parameters and stored.
    static qint64 WyplataWyliczona(int idListy, const QString& nazwaListy, int idOsoby, double kwota, TtypPlacy typ,
                                   const TschematPlacowy& s)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwaListy;
        R.TypPlacy = typ;
        R.WstawSchematPlacy13(s, 1.67);
        R.WarPlacyStaw = R.Wynagrodz = kwota;
        R.Godnosc.IDosoby = idOsoby;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    static int Wyplata(int idListy, int idOsoby, double placa, bool zestawNie = false)
    {
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, Wynagrodz, DoWyplaty, ZestawNIE, "
                      "Komentarz, Skladnik3) VALUES (")
            + TtekstSQL::Wartosc(idListy) + "," + TtekstSQL::Wartosc(idOsoby) + ", 'P', " + TtekstSQL::Wartosc(placa)
            + "," + TtekstSQL::Wartosc(placa * 0.7) + "," + TtekstSQL::Wartosc(zestawNie ? "1" : "0")
            + ", 'Uwaga ąę', 'PREM;100,50')");
        return static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    }
    // The ids a query selects, in its order.
    static std::vector<int> Identyfikatory(const TtekstSQL& sql, const char* kolumna)
    {
        ZbiorDanych z;
        z.UstawNazwe(QStringLiteral("Wynik"));
        z.UstawBaze(FirmaTestu().Baza());
        z.UstawSQL(sql);
        z.Otworz();
        std::vector<int> w;
        for (z.Pierwszy(); !z.Eof(); z.Nastepny())
            w.push_back(static_cast<int>(z.PoleONazwie(QString::fromLatin1(kolumna))->Calkowita()));
        return w;
    }
};

// The firm as the boards expect it: an administrator logged in, the start
// parameters and empty description values (the program folder's fixture puts
// both back after each test) and the component types taken as read, restored
// afterwards.
class FirmaZParametrami : public FirmaTestowa {
protected:
    bool zapisOpisow = FirmaTestu().Skladniki().Kompletne;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ZalogujAdministratora();
        FirmaTestu().Wartosci() = TwartosciFirmy{};
        FirmaTestu().Skladniki().Kompletne = true;
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Kompletne = zapisOpisow;
        FirmaTestowa::TearDown();
    }
};

// The grid stand-in: rows are selected by the value of the dataset's key field.
class SiatkaTestowa : public TsiatkaWyboru {
public:
    explicit SiatkaTestowa(ZbiorDanych* z) : zbior(z) {}
    ZbiorDanych* zbior;
    std::set<qint64> wybrane;
    bool tylkoOdczyt = false;
    QString poleKolumny1;
    TrysowanieKomorki rysowanie;

    int IleWybranych() const override { return static_cast<int>(wybrane.size()); }
    bool BiezacyWybrany() const override { return wybrane.count(zbior->PoleNr(0)->Calkowita()) > 0; }
    void UstawTylkoDoOdczytu(bool t) override { tylkoOdczyt = t; }
    void UstawPoleKolumny(int kolumna, const QString& pole) override
    {
        if (kolumna == 1)
            poleKolumny1 = pole;
    }
    void UstawRysowanie(TrysowanieKomorki f) override { rysowanie = std::move(f); }
};

// A parameter block that holds its firm reads and changes that firm's report
// options: p on firm a, and its copy moved to firm b (given back), each see
// their own firm's.
template <typename Blok>
Blok OpcjeRaportowSwojejFirmy(Blok& p, Tfirma& a, Tfirma& b)
{
    b.OpcjeRaportow().UwzgledniajDatyZatr = false;
    p.Firma = &a;
    Blok q = p;
    q.Firma = &b;
    EXPECT_TRUE(p.OpcjeRaportow().UwzgledniajDatyZatr);
    EXPECT_FALSE(q.OpcjeRaportow().UwzgledniajDatyZatr);
    q.OpcjeRaportow().TylkoPracownicyPlatnika = false;
    EXPECT_FALSE(b.OpcjeRaportow().TylkoPracownicyPlatnika);
    EXPECT_TRUE(a.OpcjeRaportow().TylkoPracownicyPlatnika);
    return q;
}
