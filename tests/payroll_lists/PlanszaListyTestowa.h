/*
 * Sets up a test firm for the payroll-list board. SetUp saves the main window's payroll board
 * factory and replaces the firm's component types with a five-type test set. The firm's original
 * types are saved when the fixture is constructed. TearDown destroys the main window first,
 * flushes events, then restores the factory and the types. The helpers create lists and payments,
 * open the board through the factory, read stored payments back by SQL, type into bound edits and
 * count the messages shown.
 */
#pragma once
// The payroll-list board over a real firm file: an administrator logged in,
// the standard parameters, a few component types, and a board opened through
// the main window's factory on a list the test fills.
#include "PlanszaTestowa.h"

#include "payroll_lists/StronyPlac.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

class PlanszaListy : public PlanszaTestowa {
protected:
    TopisySkladnikow zapisTypow = FirmaTestu().Skladniki().Opisy;
    TfabrykaPlanszy zapisFabryki;
    // Created by the first Otworz and reused by later calls.
    std::unique_ptr<TCentrala> centrala;

    void SetUp() override
    {
        PlanszaTestowa::SetUp();
        zapisFabryki = HakiCentrali().plansze[tpPlacowa];
        // Cleared before filling, so the firm knows exactly the five test types.
        FirmaTestu().Skladniki().Opisy.clear();
        for (const TskladnikPlacy& s : TypyTestowe())
            FirmaTestu().Skladniki().Opisy.push_back(s.SKopis);
    }
    void TearDown() override
    {
        centrala.reset();
        // Lets deferred deletions of the main window's boards run before the factory and types
        // they used are put back.
        QApplication::processEvents();
        HakiCentrali().plansze[tpPlacowa] = zapisFabryki;
        FirmaTestu().Skladniki().Opisy = zapisTypow;
        PlanszaTestowa::TearDown();
    }

    // Additions, a deduction and two benefits (sickness pay 313, 331).
    static std::vector<TskladnikPlacy> TypyTestowe()
    {
        // Callers refer to these types by index (Typ, the ZUS codes below), so their order must
        // stay.
        std::vector<TskladnikPlacy> t = {
            Skladnik("PREM", false, me_KwotaKlw, 100, {0, 1, 2, 3, 4, 5}),
            Skladnik("DODAT", false, me_KwotaKlw, 50, {0, 1, 2, 3, 4, 5}),
            Skladnik("ZCH", false, me_KwotaKlw, 10, {0, 1}),
            Skladnik("Zcwyn", false, me_KwotaKlw, 20, {0, 1}),
            Skladnik("KOMOR", true, me_KwotaKlw, 30, {}),
        };
        t[2].SKopis.SKkodZus = 313;
        t[3].SKopis.SKkodZus = 331;
        return t;
    }
    static TskladnikPlacy Typ(int i, double kwota = 0)
    {
        TskladnikPlacy s = TypyTestowe()[static_cast<size_t>(i)];
        // A zero amount leaves the type's own reading, so Typ cannot set a reading of zero.
        if (kwota != 0)
            s.SKodczyt[1] = kwota;
        return s;
    }
    // A sickness-benefit entry of a few days in March.
    static TdefiAbsSwiadcz Zasilek(int dni)
    {
        TdefiAbsSwiadcz d;
        d.InicKod(313);
        d.Od_Dnia = QStringLiteral("0103");
        // Day then month: 5 days gives "0103" to "0503".
        d.Do_Dnia = QStringLiteral("%1").arg(dni, 2, 10, QLatin1Char('0')) + QStringLiteral("03");
        d.Dni_Wyp = dni;
        return d;
    }

    // A 2025-03 list unless told otherwise.
    int NowaLista(QString& nazwa, int rok = 2025, int msc = 3)
    {
        nazwa = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        // The period key is rok * 12 + msc, so 2025-03 gives 24303.
        return Lista(nazwa, rok * 12 + msc);
    }
    // A payment of an employee on the standard scheme with the given components.
    static qint64 Pensja(int idListy, const QString& nazwisko, double placa,
                         const std::vector<TskladnikPlacy>& skladniki = {}, int format = FormatWypDrugi,
                         const std::vector<TdefiAbsSwiadcz>& swiadczenia = {})
    {
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = placa;
        R.NformatWyp = format;
        // Components go to slots 1, 2, ... in the given order; benefits restart at slot 1.
        int n = 1;
        for (const TskladnikPlacy& s : skladniki)
            R.ZapiszSkladnik(n++, s);
        n = 1;
        for (const TdefiAbsSwiadcz& d : swiadczenia)
            R.ZapiszSwiadcz(n++, d);
        R.Godnosc.IDosoby = Osoba(nazwisko, QStringLiteral("Jan"));
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    TLISforma* Otworz(int idListy, const QString& nazwa, bool chroniona = false)
    {
        // The list actions must be installed before the board is built so they join it.
        ZainstalujList();
        TmetkaMatki m;
        m.TypPlanszy = tpPlacowa;
        m.IDpozycji = idListy;
        m.Firma = &FirmaTestu();
        m.PathFirma = FirmaTestu().Plik();
        m.NazPlanszy = nazwa;
        m.ToListaReOn = chroniona;
        if (!centrala)
            centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        // Uses whatever factory is registered now; qobject_cast gives nullptr if it returns no
        // TLISforma.
        auto* p = qobject_cast<TLISforma*>(HakiCentrali().plansze[tpPlacowa](*centrala, m));
        QApplication::processEvents();
        if (p) {
            // Made active so that keyboard input in the tests reaches the board.
            p->activateWindow();
            QApplication::setActiveWindow(p);
        }
        return p;
    }
    static void Zamknij(TLISforma* p)
    {
        // A pending edit is cancelled first, so closing does not stop on unsaved changes.
        if (p->exDaneSet->JestEdycja())
            p->exDaneSet->Anuluj();
        p->close();
        QApplication::processEvents();
    }
    static double Kolumna(qint64 id, const char* kolumna)
    {
        // The column name is pasted into the SQL as given; COALESCE reads a NULL as 0.
        return Wartosc(TtekstSQL("SELECT COALESCE(") + QString::fromLatin1(kolumna) +
                       TtekstSQL(", 0) FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id))
            .toDouble();
    }
    static QString Tekst(qint64 id, const char* kolumna)
    {
        return Wartosc(TtekstSQL("SELECT COALESCE(") + QString::fromLatin1(kolumna) +
                       TtekstSQL(", '') FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id))
            .toString()
            .trimmed();
    }
    // The symbol of a stored component: after its sign digit.
    static QString Symbol(qint64 id, int n)
    {
        // The first character is skipped and the next five trimmed, so the stored text with PREM
        // after its sign digit gives "PREM".
        return Tekst(id, QStringLiteral("Skladnik%1").arg(n).toLatin1().constData()).mid(1, 5).trimmed();
    }
    static double Pole(TLISforma* p, const char* pole) { return p->MP->PoleP(QString::fromLatin1(pole))->Liczba(); }
    // Types into a bound edit as the clerk would.
    static void Wpisz(TLISforma* p, const char* pole, const QString& tekst)
    {
        auto* e = p->Strony->Edycja(QString::fromLatin1(pole));
        // ASSERT_NE returns from this void helper on failure, so nothing is typed.
        ASSERT_NE(e, nullptr) << pole;
        e->setFocus();
        QApplication::processEvents();
        // Selecting all makes the typed text replace the edit's content rather than append to it.
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }
    static int Pokazano(const QString& poczatek)
    {
        // Counts every message shown by the script whose text starts with the prefix, across the
        // whole test unless the script was cleared.
        int n = 0;
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.startsWith(poczatek))
                ++n;
        return n;
    }
};
