// The boxes of a PIT document: the paper's texts, the amount rule, the
// identifier twins, the box maps, and the exchange with an edit window.
#include "declarations/DanePit.h"
#include "domain/OpcjePit.h"
#include "declarations/PolaFormyPit.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/ui/OkienkaEdycji.h"

#include "../database/PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Expected filler of the twin box "3S" when the PESEL is written: thirteen em dashes.
const QString Kreski13 = QString(13, QChar(0x2014));
// Expected filler of the twin box when a NIP is written: fourteen spaces, then seven em dashes.
const QString Nip7 = QString(14, u' ') + QString(7, QChar(0x2014));

} // namespace

TEST(DanePit, BoxesHoldThePapersTexts)
{
    TdanePit d(FirmaTestu().Wartosci());
    // Mark 3 out of only 2 boxes leaves both 5A and 5B blank; the next call marks 7B of three with
    // "X".
    d.Kwadrat(5, 2, 3);
    EXPECT_EQ(d.DajWart("5A"), QStringLiteral(" "));
    EXPECT_EQ(d.DajWart("5B"), QStringLiteral(" "));
    d.Kwadrat(7, 3, 2);
    EXPECT_EQ(d.DajSpis().mid(2), (QStringList{"7A= ", "7B=X", "7C= "}));
    // `NrKwadr` reads back the marked box's number, or 0 when none of the boxes is marked.
    EXPECT_EQ(d.NrKwadr(7, 3), 2);
    EXPECT_EQ(d.NrKwadr(5, 2), 0);

    // An amount of zero gives an empty box.
    d.JakoKwo(10, 0);
    EXPECT_EQ(d.DajStrg(10), QString());
    d.JakoKwo(11, 1234567.5);
    EXPECT_EQ(d.DajStrg(11), QStringLiteral("1.234.567,50"));
    EXPECT_DOUBLE_EQ(d.DajFloa(11), 1234567.50);
    d.KwotySepar = false;
    d.JakoKwo(11, 1234.5);
    EXPECT_EQ(d.DajStrg(11), QStringLiteral("1234,50"));
    d.KwotySepar = true;

    // Whole zloty by default; the listed boxes keep their grosze.
    d.FzloteInt = true;
    // After both calls only boxes 20 and 21 are listed as keeping grosze, each once.
    d.KwotyInneSeria(20, 2);
    d.KwotyInneSeria(21, 1);
    EXPECT_EQ(d.ZloteInne, QStringLiteral("(20)(21)"));
    // In whole-zloty mode 1234,00 shows as "1.234", but non-zero grosze stay, and box 20, listed
    // above, keeps ",00".
    d.Kwotowo(12, 1234.00);
    d.Kwotowo(13, 1234.50);
    d.Kwotowo(20, 1234.00);
    EXPECT_EQ(d.DajStrg(12), QStringLiteral("1.234"));
    EXPECT_EQ(d.DajStrg(13), QStringLiteral("1.234,50"));
    EXPECT_EQ(d.DajStrg(20), QStringLiteral("1.234,00"));
    d.KwotaEx(14, QStringLiteral("0"), 0);
    EXPECT_EQ(d.DajStrg(14), QStringLiteral("0"));

    const int przed = d.LiczbaRubryk();
    // Three zero amounts add no box at all.
    d.Spec_KolumnyIFT(30, 0, 0, 0);
    EXPECT_EQ(d.LiczbaRubryk(), przed) << "nothing at all for three zeros";
    // The special IFT columns of 1000, 200 and 20 fill boxes 30 to 33 as "0", "1.000", "20,00" and
    // "200".
    d.Spec_KolumnyIFT(30, 1000, 200, 20);
    EXPECT_EQ(d.DajSpis().mid(przed), (QStringList{"30=0", "31=1.000", "32=20,00", "33=200"}));
    EXPECT_FALSE(d.DrukujZera);

    // The five columns: income 1 000,01 less costs 250,00 gives 750,01.
    TwierszPit w;
    w.PitPodsTeor() = 1000.01;
    w.PitKosztUzy() = 250;
    w.PitDoUrzedu() = 57;
    d.FzloteInt = false;
    // Income 1000,01 less costs 250,00 gives 750,01 in box 42. Box 43 stays empty, and the tax of
    // 57 goes to box 44.
    d.Kwoty_PiecKolumn(40, true, w, true);
    EXPECT_EQ(d.DajSpis().mid(przed + 4),
              (QStringList{"40=1.000,01", "41=250,00", "42=750,01", "43=", "44=57,00"}));
    EXPECT_TRUE(TdanePit::Jest_KosztZwykly(w));
    // Once special costs are present the costs no longer count as the ordinary kind.
    w.PitKuzySpec() = 250;
    EXPECT_FALSE(TdanePit::Jest_KosztZwykly(w));

    d.Wyczysc(40, 44);
    EXPECT_EQ(d.DajStrg(41), QString());
    d.Rubryka(50, QStringLiteral("Łódź"));
    // Capitalising handles Polish letters as well: "Łódź" becomes "ŁÓDŹ".
    d.RubrykiDuzymiLiterami();
    EXPECT_EQ(d.DajStrg(50), QStringLiteral("ŁÓDŹ"));
    // `Wyzeruj` removes every box and also resets `FIftRoczny` to true and the listed-grosze boxes
    // to none.
    d.Wyzeruj();
    EXPECT_EQ(d.LiczbaRubryk(), 0);
    EXPECT_TRUE(d.FIftRoczny);
    EXPECT_TRUE(d.ZloteInne.isEmpty());
}

TEST(DanePit, DatesAndIdentifiersAreSpacedForCombFields)
{
    // Comb fields get one space between characters. The date keeps its dots, and the dashes of a
    // NIP are dropped.
    EXPECT_EQ(TdanePit::SpecData(QStringLiteral("01.02.2024")), QStringLiteral("0 1. 0 2. 2 0 2 4"));
    EXPECT_EQ(TdanePit::SpecNip(QStringLiteral("526-10-40-828")), QStringLiteral("5 2 6 1 0 4 0 8 2 8"));
    TdanePit d(FirmaTestu().Wartosci());
    // The date is given as month code 2024 * 12 + 3 with day 31, so year and month read back as "2
    // 0 2 4" and "0 3".
    d.DatyDlaPit(0, KodujDateMsc(2024 * 12 + 3, 31), 0, 0);
    d.SpecRokPit(4);
    d.SpecMscPit(5);
    EXPECT_EQ(d.DajStrg(4), QStringLiteral("2 0 2 4"));
    EXPECT_EQ(d.DajStrg(5), QStringLiteral("0 3"));

    // The document reads the options it is handed.
    TopcjePit opcje;
    // The document keeps reading this `opcje` object, so the later change of `PeselPrzedNip`
    // alters what `Osoba_Nip_Pesel` writes.
    d.UzyjOpcji(opcje);
    TrekordKadr k;
    k.Pesel = QStringLiteral("44051401458");
    k.Nip = QStringLiteral("123-456-32-18");
    d.OsobaNaPit(k.Godnosc, k);
    d.Osoba_Nip_Pesel(3, QStringLiteral("3S"));
    EXPECT_EQ(d.DajStrg(3), QStringLiteral("4 4 0 5 1 4 0 1 4 5 8"));
    EXPECT_EQ(d.DajWart("3S"), Kreski13);
    opcje.PeselPrzedNip = false;
    d.Osoba_Nip_Pesel(3, QStringLiteral("3S"));
    EXPECT_EQ(d.DajStrg(3), QStringLiteral("1 2 3 4 5 6 3 2 1 8"));
    EXPECT_EQ(d.DajWart("3S"), Nip7);
    // A copy keeps reading the same options: the NIP although there is a PESEL.
    const TdanePit kopia = d;
    EXPECT_TRUE(kopia.Osoba_wpisz_Nip());

    const TwartosciFirmy firma = FirmaTestu().Wartosci();
    // The firm's NIP is changed only for the submitter box check and then restored.
    FirmaTestu().Wartosci().F_NIP = QStringLiteral("526-10-40-828");
    d.Skladajacy11(true, 1);
    EXPECT_EQ(d.DajStrg(1), QStringLiteral("5 2 6 1 0 4 0 8 2 8"));
    EXPECT_EQ(d.DajWart("1S"), Nip7);
    FirmaTestu().Wartosci() = firma;
}

TEST(DanePit, BoxMaps)
{
    struct {
        int wiersz, miesiac, rubryka;
    } const ar[] = {{39, 1, 467}, {2, 1, 0}, {1, 1, 10}, {1, 12, 21}, {38, 12, 465}, {40, 12, 490}, {1, 13, 0}};
    for (const auto& p : ar)
        EXPECT_EQ(RubrykaPit8ar(p.wiersz, p.miesiac), p.rubryka) << p.wiersz << "/" << p.miesiac;
    struct {
        int sekcja, miesiac, rubryka;
    } const r4[] = {{8, 5, 0},  {1, 7, 28},   {0, 1, 10},   {0, 6, 15},  {0, 7, 22},
                    {1, 6, 21}, {8, 4, 109},  {14, 12, 182}, {15, 1, 0}, {2, 0, 0}};
    for (const auto& p : r4)
        EXPECT_EQ(RubrykaPit4r(p.sekcja, p.miesiac), p.rubryka) << p.sekcja << "/" << p.miesiac;
    EXPECT_TRUE(Pit8arKwotaZgroszami(39));
    EXPECT_FALSE(Pit8arZeroJawne(39));
    EXPECT_TRUE(Pit4rZeroJawne(12));
    EXPECT_TRUE(Pit4rKwotaZgroszami(13));
    EXPECT_FALSE(Pit4rKwotaZgroszami(12));
}

TEST(DanePit, EditWindowControlsAreBoundByName)
{
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* edit = new QLineEdit(&okno);
    // Controls are bound to boxes by name: "Edit12" to box 12, "CheckBox7A" to position 7A and
    // "okienkoZloty29" to amount box 29; "Opis" matches no box.
    edit->setObjectName(QStringLiteral("Edit12"));
    auto* check = new QCheckBox(&okno);
    check->setObjectName(QStringLiteral("CheckBox7A"));
    auto* zloty = new TokienkoZloty(&okno);
    zloty->setObjectName(QStringLiteral("okienkoZloty29"));
    auto* obcy = new QLineEdit(&okno);
    obcy->setObjectName(QStringLiteral("Opis"));
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(check), static_cast<QWidget*>(zloty),
                       static_cast<QWidget*>(obcy)})
        uklad->addWidget(w);

    TdanePit d(FirmaTestu().Wartosci());
    d.FzloteInt = true;
    d.Rubryka(12, QStringLiteral("Kraków"));
    d.Pozycja(QStringLiteral("7A"), QStringLiteral("X"));
    d.Kwotowo(29, 1500);
    // `PolaPokaz` copies boxes into the controls, and mode 0 reads the controls back into the
    // document.
    PolaFormyPit(PolaPokaz, &okno, d);
    EXPECT_EQ(edit->text(), QStringLiteral("Kraków"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(zloty->text(), QStringLiteral("1.500"));
    // The amount control is set for whole-zloty input because the document's `FzloteInt` is set.
    EXPECT_TRUE(zloty->Xinput0());

    edit->setText(QStringLiteral("Gdańsk"));
    check->setChecked(false);
    zloty->setText(QStringLiteral("2.000,00"));
    obcy->setText(QStringLiteral("nic"));
    const int ile = d.LiczbaRubryk();
    PolaFormyPit(0, &okno, d);
    EXPECT_EQ(d.DajStrg(12), QStringLiteral("Gdańsk"));
    // An unchecked box reads back as a single space.
    EXPECT_EQ(d.DajWart("7A"), QStringLiteral(" "));
    EXPECT_EQ(d.DajStrg(29), QStringLiteral("2.000")) << "a whole-zloty box drops its zero grosze";
    EXPECT_EQ(d.LiczbaRubryk(), ile) << "other controls are skipped";
}

// The lookup by name follows the list through every change: a replaced box
// keeps its first place, names capitalised become the names looked up (a
// twin found only after capitalising keeps the first one's value), a copy
// looks up its own boxes, an emptied set starts from nothing.
TEST(DanePit, BoxesAreFoundByNameThroughEveryChange)
{
    TdanePit d(FirmaTestu().Wartosci());
    // "9a" and "9A" are still distinct names, so the second call adds a twin while the later box 3
    // replaces its entry in place.
    d.Pozycja(QStringLiteral("9a"), QStringLiteral("pierwsza"));
    d.Rubryka(3, QStringLiteral("trzy"));
    d.Pozycja(QStringLiteral("9A"), QStringLiteral("bliźniak"));
    d.Rubryka(3, QStringLiteral("nowa"));
    EXPECT_EQ(d.DajSpis(), (QStringList{"9a=pierwsza", "3=nowa", "9A=bliźniak"}));
    EXPECT_EQ(d.DajWart("9a"), QStringLiteral("pierwsza"));
    EXPECT_TRUE(d.DajWart("9b").isNull());

    // After capitalising, "9a" is no longer found and "9A" finds the first entry; writing "9A"
    // changes only that first entry.
    d.RubrykiDuzymiLiterami();
    EXPECT_TRUE(d.DajWart("9a").isNull());
    EXPECT_EQ(d.DajWart("9A"), QStringLiteral("PIERWSZA"));
    d.Pozycja(QStringLiteral("9A"), QStringLiteral("zmiana"));
    EXPECT_EQ(d.DajSpis(), (QStringList{"9A=zmiana", "3=NOWA", "9A=BLIŹNIAK"}));

    // The copy has its own boxes: changing or adding boxes there leaves the original as it was.
    TdanePit kopia = d;
    kopia.Rubryka(3, QStringLiteral("w kopii"));
    kopia.Rubryka(4, QStringLiteral("cztery"));
    EXPECT_EQ(d.DajStrg(3), QStringLiteral("NOWA"));
    EXPECT_TRUE(d.DajStrg(4).isNull());
    EXPECT_EQ(kopia.DajStrg(3), QStringLiteral("w kopii"));
    EXPECT_EQ(kopia.DajSpis().last(), QStringLiteral("4=cztery"));

    // `Oproznij` removes every box, so the next box is the first in the list.
    d.Oproznij();
    EXPECT_TRUE(d.DajWart("9A").isNull());
    d.Rubryka(3, QStringLiteral("od nowa"));
    EXPECT_EQ(d.DajSpis(), QStringList{"3=od nowa"});

    // Only the name a number is written as stands for that box.
    d.Pozycja(QStringLiteral("07"), QStringLiteral("zero siedem"));
    EXPECT_TRUE(d.DajStrg(7).isNull());
    d.Pozycja(QStringLiteral("7"), QStringLiteral("siedem"));
    d.Rubryka(7, QStringLiteral("SIEDEM"));
    EXPECT_EQ(d.DajSpis(), (QStringList{"3=od nowa", "07=zero siedem", "7=SIEDEM"}));
    EXPECT_EQ(d.DajStrg(7), QStringLiteral("SIEDEM"));
}
