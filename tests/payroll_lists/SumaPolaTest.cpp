// Field sums over the payments a board shows and the payment parameters of
// formatted documents.
#include "PlanszaTestowa.h"

#include "database/ZbiorPol.h"
#include "dialogs/MojRichEdit.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/ParametryWyplat.h"
#include "payroll_lists/SumaPola.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// A March list with two payments, of 5000 and 1000, is created before each test.
class SumyPola : public PlanszaTestowa {
protected:
    QString marzec = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    int idMarca = 0;
    qint64 w5000 = 0, w1000 = 0;
    void SetUp() override
    {
        PlanszaTestowa::SetUp();
        // Fcyfry is static, and one test sets it to 0 through the dialog, so each SetUp resets it
        // to two digits.
        TlzSumaPola::Fcyfry = 2;
        // The month number is year * 12 + month: 2025 * 12 + 3 = 24303 for March, and 24305 for
        // May below.
        idMarca = Lista(marzec, 2025 * 12 + 3);
        w5000 = Pensja(idMarca, marzec, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
        w1000 = Pensja(idMarca, marzec, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 1000);
    }
    // Builds the payment parameters a sum needs: the board, its module, the payment set, whether
    // that set is a list set, and the board's editor that copied text goes to.
    TparamPlace Param(TLISforma& p, bool zestaw)
    {
        TparamPlace par;
        par.Forma = &p;
        par.MP = p.MP;
        par.Place = p.exDaneSet;
        par.TypZest = zestaw;
        par.FmaEdytor = EdytorPlanszy(p);
        return par;
    }
};

TEST_F(SumyPola, NetPayOfTheGoldensOnAListAndOnASetOfTwoMonths)
{
    TLISforma* p = Otworz(idMarca, marzec);
    ASSERT_NE(p, nullptr);
    // Recalculates the list, so DoWyplaty holds the net pay the sums read.
    PrzeliczCalaListe(*p, *p->MP);
    TzbiorPolDS pola(*p->exDaneSet);
    TXpole X;
    X.IniStandard(TpoleZbioru{&pola, p->exDaneSet->PoleONazwie(QStringLiteral("DoWyplaty"))->Indeks()});
    X.Tytul = QStringLiteral("Do wypłaty");
    TlzSumaPola s(p, *p->MP);
    s.Licz(Param(*p, false), X);
    // SredniaWyp is 4540.64 / 2 payments = 2270.32.
    EXPECT_DOUBLE_EQ(s.Suma, 4540.64);
    EXPECT_DOUBLE_EQ(s.SredniaWyp, 2270.32);
    EXPECT_DOUBLE_EQ(s.SredniaMsc, 4540.64); // a list is one month
    EXPECT_EQ(s.Wyplat, 2);
    EXPECT_EQ(s.Miesiecy, 1);

    // A card file of March and May: two months, three payments.
    const QString maj = TnazwyList::UtworzNazwe(2025, 5, QStringLiteral("Płace"));
    const int idMaja = Lista(maj, 2025 * 12 + 5);
    // Copies the 5000 payment into May with its DoWyplaty, so the set below has three payments
    // over two months.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, DoWyplaty) SELECT ") +
                             TtekstSQL::Wartosc(idMaja) + ", IDOSOBY, TypPlacy, DoWyplaty FROM TBL_WYPLATY WHERE "
                                                           "IDWYPLATY = " +
                             TtekstSQL::Wartosc(w5000));
    // The set spans months 24303 to 24305; its key is read back through OstatniKlucz.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, ToKartoteka, RMpocz, RMkonc, KompletList, "
                                       "KompletWypl) VALUES ('Zka2503_2505_Wiosna', '1', ") +
                             TtekstSQL::Wartosc(2025 * 12 + 3) + "," + TtekstSQL::Wartosc(2025 * 12 + 5) +
                             ", '1', '1')");
    const int idZ = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    TModulPlace* mz = TModulPlace::CREATE_ZES(p, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki());
    mz->OtworzZestawList(idZ);
    ASSERT_EQ(mz->Place->LiczbaRekordow(), 3);
    TzbiorPolDS polaZ(*mz->Place);
    X.IniStandard(TpoleZbioru{&polaZ, mz->Place->PoleONazwie(QStringLiteral("DoWyplaty"))->Indeks()});
    TparamPlace par = Param(*p, true);
    par.MP = mz;
    par.Place = mz->Place;
    TlzSumaPola z(p, *mz);
    z.Licz(par, X);
    EXPECT_EQ(z.Miesiecy, 2);
    EXPECT_EQ(z.Wyplat, 3);
    // 8278.83 - 4540.64 = 3738.19 is May's copy. The month average is 8278.83 / 2 = 4139.415,
    // shown as 4139.42, because only months with payments count; the payment average is 8278.83 /
    // 3 = 2759.61.
    EXPECT_DOUBLE_EQ(z.Suma, 8278.83);
    EXPECT_DOUBLE_EQ(z.SredniaMsc, 4139.42);
    EXPECT_DOUBLE_EQ(z.SredniaWyp, 2759.61);
}

TEST_F(SumyPola, AComponentSymbolTwiceInOnePaymentAddsBoth)
{
    // Cichy's PREM appears twice, 100.5 and 200.25, giving 300.75 with DOD's 7 left out.
    Pensja(idMarca, marzec, Osoba(QStringLiteral("Cichy"), QStringLiteral("Adam")), 3000, FormatWypDrugi,
           {{1, Kwota("PREM", 100.5)}, {2, Kwota("DOD", 7)}, {3, Kwota("PREM", 200.25)}});
    TLISforma* p = Otworz(idMarca, marzec);
    ASSERT_NE(p, nullptr);
    TXpole X;
    // The field is chosen by component symbol rather than through IniStandard.
    X.iParam = 1;
    X.SP.SKopis.SKsymbol = QStringLiteral("PREM");
    X.Tytul = QStringLiteral("PREM");
    TlzSumaPola s(p, *p->MP);
    s.Licz(Param(*p, false), X);
    EXPECT_DOUBLE_EQ(s.Suma, 300.75);
    EXPECT_EQ(s.Wyplat, 3); // the payments without the component count too
    // 300.75 / 3 = 100.25.
    EXPECT_DOUBLE_EQ(s.SredniaWyp, 100.25);
}

TEST_F(SumyPola, AFieldTheOldFormatLacksCountsZeroButThePaymentCounts)
{
    // Format 0 is the old format. Fvvv is then set to 100 on every payment and to 0.125 on the
    // 5000 one.
    const qint64 stara = Pensja(idMarca, marzec, Osoba(QStringLiteral("Cichy"), QStringLiteral("Adam")), 3000, 0);
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET Fvvv = 100"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET Fvvv = 0.125 WHERE IDWYPLATY = ") +
                             TtekstSQL::Wartosc(w5000));
    // N111 reads 0 for the old payment, which confirms its format before summing.
    ASSERT_EQ(Wartosc(TtekstSQL("SELECT N111 FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(stara)).toInt(),
              0);
    TLISforma* p = Otworz(idMarca, marzec);
    ASSERT_NE(p, nullptr);
    TzbiorPolDS pola(*p->exDaneSet);
    TXpole X;
    X.IniStandard(TpoleZbioru{&pola, p->exDaneSet->PoleONazwie(QStringLiteral("Fvvv"))->Indeks()});
    TlzSumaPola s(p, *p->MP);
    s.Licz(Param(*p, false), X);
    EXPECT_EQ(s.Wyplat, 3);
    // The old payment's 100 is ignored, leaving 100 from the 1000 payment plus 0.13.
    EXPECT_DOUBLE_EQ(s.Suma, 100.13); // 0,125 rounded to 0,13 before it is added
}

TEST_F(SumyPola, NewDecimalsHoldFromTheNextRunAndCloseIsTheSilentAbort)
{
    TLISforma* p = Otworz(idMarca, marzec);
    ASSERT_NE(p, nullptr);
    PrzeliczCalaListe(*p, *p->MP);
    TzbiorPolDS pola(*p->exDaneSet);
    TXpole X;
    X.IniStandard(TpoleZbioru{&pola, p->exDaneSet->PoleONazwie(QStringLiteral("DoWyplaty"))->Indeks()});
    X.Tytul = QStringLiteral("Do wypłaty");
    // The editor is emptied so that the copied sum can be found in it afterwards.
    TMojRedit* edytor = EdytorPlanszy(*p);
    edytor->CzyscEdytor();
    {
        TlzSumaPola s(p, *p->MP);
        // The dialog handler checks the figures shown, sets the digits to 0 and copies; the copy
        // still carries the figure computed with two digits.
        PrzyModalnym([&](QWidget* w) {
            auto* d = qobject_cast<TlzSumaPola*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->EdySuma->text(), QStringLiteral("Do wypłaty = 4540,64"));
            EXPECT_EQ(d->LabInfo->text(), QStringLiteral("Liczba miesięcy = 1    Liczba wypłat = 2  (razem z zerowymi)"));
            EXPECT_TRUE(d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/okno_lzSumaPola.png")));
            d->EdyDigit->setValue(0);
            d->BtnKopiujSuma->click();
        });
        s.Wykonaj(Param(*p, false), X);
        EXPECT_DOUBLE_EQ(s.Suma, 4540.64); // the figures shown do not change
    }
    // The digits chosen in the dialog are kept in the static field for the next run.
    EXPECT_EQ(TlzSumaPola::Fcyfry, 0);
    EXPECT_TRUE(edytor->toPlainText().contains(QStringLiteral("4540,64"))) << edytor->toPlainText().toStdString();
    {
        TlzSumaPola s(p, *p->MP);
        // Closing the dialog raises EPrzerwanie. With zero digits each net is rounded before
        // adding, and SredniaWyp is 4540 / 2 = 2270.
        PrzyModalnym([](QWidget* w) { qobject_cast<TlzSumaPola*>(w)->BtnZamknij->click(); });
        EXPECT_THROW(s.Wykonaj(Param(*p, false), X), EPrzerwanie);
        EXPECT_DOUBLE_EQ(s.Suma, 4540); // 3738 + 802
        EXPECT_DOUBLE_EQ(s.SredniaWyp, 2270);
    }
}

TEST_F(SumyPola, ATextFieldCannotBeSummed)
{
    TLISforma* p = Otworz(idMarca, marzec);
    ASSERT_NE(p, nullptr);
    // Komentarz is on page 1. The window is activated so that its focus holds when AkcjaPokazSumy
    // reads the focused control.
    p->exStronice->setCurrentIndex(1);
    p->activateWindow();
    QApplication::setActiveWindow(p);
    QWidget* komentarz = p->Kontrolka(QStringLiteral("Komentarz"));
    ASSERT_NE(komentarz, nullptr);
    komentarz->setFocus();
    QApplication::processEvents();
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaPokazSumy"))->trigger();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartości z tego pola nie można sumować !"));
    // The refusal leaves no print run active.
    EXPECT_FALSE(p->TrwaDrukowanie);
}

TEST(ParametryWyplat, ASummaryGreysThePersonBoxAndKeepsItsRememberedState)
{
    // The remembered choices are preset. podsum makes the dialog grey out and uncheck ChkSumuj and
    // ChkDaty, while Fsumuj stays true.
    TLZparDokum::Frodzaj = 1;
    TLZparDokum::Fsumuj = true;
    TLZparDokum::Fryczalt = true;
    TopisDokumentu opis;
    opis.podsum = true;
    {
        TLZparDokum d(nullptr, 2, opis);
        EXPECT_TRUE(d.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/okno_LZparDokum.png")));
        EXPECT_FALSE(d.ChkSumuj->isEnabled());
        EXPECT_FALSE(d.ChkSumuj->isChecked());
        EXPECT_FALSE(d.ChkDaty->isEnabled());
        EXPECT_TRUE(d.RadRodzaj[1]->isChecked());
        EXPECT_TRUE(d.ChkRyczalt->isChecked());
        EXPECT_TRUE(d.LabZakres->text().endsWith(QStringLiteral("Podsumowanie wszystkich  ( lub wybranych filtrem )  "
                                                                "wypłat")));
        // Przepisz copies the dialog into opis: section 0 from RadRodzaj[0] and no lump sum.
        // Fryczalt follows the box, but Fsumuj is kept because its box was disabled.
        d.RadRodzaj[0]->setChecked(true);
        d.ChkRyczalt->setChecked(false);
        d.Przepisz(opis);
    }
    EXPECT_EQ(opis.sekcja, 0);
    EXPECT_FALSE(opis.ryczalt);
    EXPECT_FALSE(opis.sumuj);
    EXPECT_FALSE(opis.DatyTak);
    EXPECT_TRUE(TLZparDokum::Fsumuj);
    EXPECT_FALSE(TLZparDokum::Fryczalt);

    // A group on a list set: both boxes offered with what was remembered.
    TopisDokumentu grupa;
    grupa.grupa = true;
    // For a group both boxes are enabled and checked from the remembered Fsumuj and FdatyTak.
    TLZparDokum::FdatyTak = true;
    TLZparDokum d(nullptr, 3, grupa);
    EXPECT_TRUE(d.ChkSumuj->isChecked());
    EXPECT_TRUE(d.ChkDaty->isChecked());
    d.Przepisz(grupa);
    EXPECT_TRUE(grupa.sumuj);
    EXPECT_TRUE(grupa.DatyTak);
    // Cancel changes nothing.
    TopisDokumentu nic;
    // Rejecting the dialog makes PytajParametryWyplat return false, and nic keeps section 0.
    PrzyModalnym([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(PytajParametryWyplat(nullptr, 2, nic));
    EXPECT_EQ(nic.sekcja, 0);
}

} // namespace
