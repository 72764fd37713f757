#pragma once
// A firm with payroll lists and a payroll-list board opened on one of them,
// for the tests of the list's actions, choosers and sums.
#include "../database/FirmaTestowa.h"
#include "../domain/PlaceTestowe.h"
#include "../shell/OkienkaTestowe.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "payroll_lists/InstalatorList.h"
#include "payroll_lists/LISforma.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QPointer>

class PlanszaTestowa : public FirmaZParametrami {
protected:
    QPointer<TLISforma> plansza;

    void SetUp() override
    {
        FirmaZParametrami::SetUp();
    }
    void TearDown() override
    {
        if (plansza) {
            plansza->ERR_KREOWANIA = true; // closes without asking
            delete plansza.data();
        }
        QApplication::processEvents();
        FirmaZParametrami::TearDown();
    }

    // A salary payment of the person with the rate, stored as typed (not
    // calculated); format 1 stands for the January-June 2022 rules.
    static qint64 Pensja(int idListy, const QString& nazwa, int idOsoby, double stawka, int format = FormatWypDrugi,
                         const std::vector<std::pair<int, TskladnikPlacy>>& skladniki = {})
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = stawka;
        R.Godnosc.IDosoby = idOsoby;
        R.NformatWyp = format;
        for (const auto& [slot, sk] : skladniki)
            R.ZapiszSkladnik(slot, sk);
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }

    static double Kolumna(qint64 idWyplaty, const char* kolumna)
    {
        return Wartosc(TtekstSQL("SELECT COALESCE(") + QString::fromLatin1(kolumna) +
                       ", 0) FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(idWyplaty))
            .toDouble();
    }

    // A component of a fixed amount, as calculated.
    static TskladnikPlacy Kwota(const char* symbol, double kwota)
    {
        TskladnikPlacy s = Skladnik(symbol, false, me_KwotaKlw, kwota, {0, 1});
        s.SKzloty = kwota;
        return s;
    }

    TLISforma* Otworz(int idListy, const QString& nazwa)
    {
        // The list actions join the board as in the program.
        ZainstalujList();
        TmetkaMatki m;
        m.TypPlanszy = tpPlacowa;
        m.IDpozycji = idListy;
        m.Firma = &FirmaTestu();
        m.PathFirma = FirmaTestu().Plik();
        m.NazTabeli = nazwa;
        m.NazPlanszy = nazwa;
        auto* p = new TLISforma;
        plansza = p;
        if (!p->Kreuj(m))
            return nullptr;
        p->START(QPoint(0, 0));
        QApplication::processEvents();
        return p;
    }
};
