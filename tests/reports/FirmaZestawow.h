/*
 * Base fixture for the list-set tests. It saves the set actions, set periods and set-window
 * factory when built and restores them in TearDown, and it gives each test an admin user and
 * default firm values. Helpers store payouts, build the three March 2026 lists, store a set and
 * open its window. A test fills the base first, then calls Zestaw and OknoZestawu in that order,
 * since the window is made over a stored set.
 */
#pragma once
// A firm with three payroll lists of March 2026 for the list-set tests: a
// flat-rate payment, a payment excluded from sets, persons in HR and two
// namesakes, each with payments on two lists.
#include "../database/FirmaTestowa.h"
#include "../domain/PlaceTestowe.h"

#include "database/ModulZestawy.h"
#include "database/WierszWyplaty.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "reports/ZESforma.h"
#include "reports/ZESwizard.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QDir>
#include <memory>

class FirmaZestawow : public FirmaTestowa {
protected:
    // Copied at construction, before SetUp, so whatever a test installs (with ZainstalujRaportow,
    // for example) is undone in TearDown.
    std::map<QString, TwpisAkcjiZestawu> zapisAkcji = AkcjeZestawu();
    TokresyZestawow zapisOkresow = OkresyZestawow();
    TfabrykaPlanszy zapisFabryki = HakiCentrali().plansze[tpZestawu];

    int lisPlace = 0, lisPremie = 0, lisUmowy = 0;
    int kowalski1 = 0, kowalski2 = 0, nowak = 0, zielinska = 0;
    // Ids filled by ListyMarca; wyplata5000 is the first Kowalski's payout of 5 000,00.
    qint64 wyplata5000 = 0;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
        // Reset to defaults so a value one test sets, such as the payer's office, does not carry
        // into the next.
        FirmaTestu().Wartosci() = TwartosciFirmy{};
    }
    void TearDown() override
    {
        HakiCentrali().plansze[tpZestawu] = zapisFabryki;
        AkcjeZestawu() = zapisAkcji;
        OkresyZestawow() = zapisOkresow;
        FirmaTestowa::TearDown();
    }

    // Stores the record uncalculated, with only rate and pay set, unlike Placa5000, which runs
    // WYLICZ_REKORD first.
    static qint64 Placa(int idListy, const QString& nazwaListy, int idOsoby, double stawka)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwaListy;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = stawka;
        R.Wynagrodz = stawka;
        R.Godnosc.IDosoby = idOsoby;
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }

    void ListyMarca()
    {
        const QString place = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        const QString premie = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Premie"));
        const QString umowy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
        const int rm = 2026 * 12 + 3;
        lisPlace = Lista(place, rm);
        lisPremie = Lista(premie, rm);
        lisUmowy = Lista(umowy, rm);
        // Two persons with the same name get separate ids, which the namesake tests tell apart.
        kowalski1 = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        kowalski2 = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"), QStringLiteral("Kadry"));
        zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
        // The namesakes' payments are stored interleaved, list by list.
        wyplata5000 = Placa(lisPlace, place, kowalski1, 5000);
        Placa(lisPlace, place, kowalski2, 4000);
        Placa(lisPremie, premie, kowalski2, 300);
        Placa(lisUmowy, umowy, kowalski1, 200);
        // The exclusion and flat-rate flags are set by SQL after storing, on Nowak's payout of 1
        // 000,00 and Zielińska's payout of 150,00.
        const qint64 wylaczona = Placa(lisPremie, premie, nowak, 1000);
        const qint64 ryczalt = Placa(lisUmowy, umowy, zielinska, 150);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET ZestawNIE = '1' WHERE IDWYPLATY = ") +
                                 TtekstSQL::Wartosc(wylaczona));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoRyczaltu = '1' WHERE IDWYPLATY = ") +
                                 TtekstSQL::Wartosc(ryczalt));
    }

    // A calculated payment of 5 000,00 taxed 12 %: 188 zł of tax (none under
    // the young people's exemption).
    static qint64 Placa5000(int idListy, const QString& nazwaListy, int idOsoby, bool ulgaXX = false)
    {
        TrekordPlac R;
        R.Czysc();
        R.ToUlgaXX = ulgaXX;
        R.NazwaListy = nazwaListy;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.PrcPodatku = 12;
        R.WarPlacyStaw = 5000;
        R.Wynagrodz = 5000;
        R.Godnosc.IDosoby = idOsoby;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    static void Obraz(QWidget* w, const QString& nazwa)
    {
        // The folder is made first because QPixmap::save does not create it.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa + QStringLiteral(".png"));
    }

    // A stored set over every list of its months.
    static TeleSpisuZest Zestaw(const QString& nazwa, int rmPocz, int rmKonc)
    {
        TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TeleSpisuZest opis;
        opis.Nazwa = nazwa;
        opis.ToKartoteka = TnazZesKar().ToKartoteka(nazwa);
        int rokMsc = 0, rm = 0;
        TnazZesKar n;
        // The split fills Tytul from the name. Its year-month outputs are dropped, and the period
        // comes from rmPocz and rmKonc.
        n.RozbijZesKar(opis.ToKartoteka, nazwa, rokMsc, rm, opis.Tytul);
        opis.RMpocz = rmPocz;
        opis.RMkonc = rmKonc;
        opis.KompletList = true;
        opis.KompletWypl = true;
        TwykazEleZes brak;
        m.ZapiszOpisZestawu(opis, brak);
        return opis;
    }

    // The set window over a stored set, made by the installed factory as the main window makes it.
    static std::unique_ptr<TZESforma> OknoZestawu(TCentrala& centrala, const TeleSpisuZest& z)
    {
        TmetkaMatki m;
        m.TypPlanszy = tpZestawu;
        m.NazTabeli = z.Nazwa;
        m.IDpozycji = z.IDZESTAWY;
        m.Firma = &FirmaTestu();
        m.PathFirma = FirmaTestu().Plik();
        m.NazPlanszy = z.Nazwa;
        // The factory result goes through qobject_cast, so anything but a TZESforma gives null.
        // The caller owns the window.
        std::unique_ptr<TZESforma> p(qobject_cast<TZESforma*>(HakiCentrali().plansze[tpZestawu](centrala, m)));
        // Lets the new window's queued events run before the test drives it.
        QApplication::processEvents();
        return p;
    }
};
