/*
 * Checks how a group of ini items is carried to and from a form's controls, which are matched to
 * items by object name. DefiniujKontrolkiIni builds the group from an Opcje when called with 1,
 * and with 0 writes the group's values back into an Opcje. GrupaDoKontrolek puts each item's value
 * into its control, and GrupaZkontrolek reads the edited controls back into the same group. The
 * first test runs the whole round trip in that order, and the others feed single hand-built items
 * to show clamping, skipping and error messages.
 */
#include "framework/core/Daty.h"
#include "framework/ui/KontrolkiIni.h"
#include "framework/ui/OkienkaEdycji.h"

#include "ZestawTestowy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The form must already have a layout, since the control is added to forma->layout(). The object
// name is what the group's items are matched against.
template <class T>
T* Dodaj(QWidget* forma, const char* nazwa)
{
    auto* k = new T(forma);
    k->setObjectName(QString::fromLatin1(nazwa));
    forma->layout()->addWidget(k);
    return k;
}

struct FormaOpcji {
    QWidget forma;
    QLineEdit* edit;
    TokienkoLong* ile;
    TokienkoFloat* stopa;
    TokienkoZloty* kwota;
    TokienkoData* data;
    QCheckBox* znacznik;
    QRadioButton *r1, *r2, *r3;
    QButtonGroup* grupa;
    QComboBox *combo, *comboTekst;

    FormaOpcji()
    {
        // The layout is created first because every Dodaj call below adds to it. The form owns it
        // and all the controls through parenting.
        new QVBoxLayout(&forma);
        edit = Dodaj<QLineEdit>(&forma, "Edit1");
        ile = Dodaj<TokienkoLong>(&forma, "Ile");
        stopa = Dodaj<TokienkoFloat>(&forma, "Stopa");
        kwota = Dodaj<TokienkoZloty>(&forma, "Kwota");
        data = Dodaj<TokienkoData>(&forma, "Data");
        znacznik = Dodaj<QCheckBox>(&forma, "Znacznik");
        r1 = Dodaj<QRadioButton>(&forma, "R1");
        r2 = Dodaj<QRadioButton>(&forma, "R2");
        r3 = Dodaj<QRadioButton>(&forma, "R3");
        // The ids 0 to 2 are the item numbers the radio items map onto. In the first test, wariant
        // 3 with offset 1 selects id 2, which is r3.
        grupa = new QButtonGroup(&forma);
        grupa->setObjectName(QStringLiteral("Grupa"));
        grupa->addButton(r1, 0);
        grupa->addButton(r2, 1);
        grupa->addButton(r3, 2);
        combo = Dodaj<QComboBox>(&forma, "Combo");
        combo->addItems({QStringLiteral("zero"), QStringLiteral("jeden"), QStringLiteral("dwa")});
        comboTekst = Dodaj<QComboBox>(&forma, "ComboTekst");
        comboTekst->addItems({QStringLiteral("Styczeń"), QStringLiteral("Luty")});
    }
};

struct Opcje {
    QString tekst;
    int ile = 0;
    double stopa = 0, kwota = 0;
    TDataSeryjna data = 0;
    bool znacznik = false;
    int wariant = 0;
    int pozycja = 0;
    QString miesiac;
};

// Each call adds one item, in call order, so g[0] is the edit and g[6] is the radio group. The
// padded name " Edit1 " comes out stored as "Edit1".
TgrupaIni DefiniujKontrolkiIni(int wej, const TgrupaIni& g, Opcje& o)
{
    TdefineIni d(wej, g);
    d.Edit(o.tekst, QString(), QStringLiteral(" Edit1 "));
    d.Eint(o.ile, QString(), QStringLiteral("Ile"));
    d.Eflo(o.stopa, QString(), QStringLiteral("Stopa"));
    d.Ezlo(o.kwota, QString(), QStringLiteral("Kwota"));
    d.Edat(o.data, QString(), QStringLiteral("Data"));
    d.cBox(o.znacznik, QString(), QStringLiteral("Znacznik"));
    d.rGrp(o.wariant, QString(), QStringLiteral("Grupa"), 1);
    d.Cmbb(o.pozycja, QString(), QStringLiteral("Combo"), 0);
    d.Cmbb(o.miesiac, QString(), QStringLiteral("ComboTekst"));
    TgrupaIni w;
    d.WydajGrupe(w);
    return w;
}

} // namespace

TEST(KontrolkiIni, AGroupGoesToTheControlsByNameAndComesBackEdited)
{
    FormaOpcji f;
    // The values are, in order: text, ile, stopa, kwota, date, checkbox, wariant 3, combo index 1,
    // and "luty" in lower case to test case-insensitive matching.
    Opcje o{QString::fromUtf8("Gęś"), 12345, 2.5, 1234.5, KodujDate(2026, 1, 31), true, 3, 1, QStringLiteral("luty")};
    TgrupaIni g = DefiniujKontrolkiIni(1, {}, o);
    EXPECT_EQ(g[0].prywatne[0], "Edit1");
    EXPECT_EQ(g[6].Obiekt, obRadioGrupaInt);
    GrupaDoKontrolek(&f.forma, g);
    EXPECT_EQ(f.edit->text(), QString::fromUtf8("Gęś"));
    EXPECT_EQ(f.ile->text(), "12345");
    EXPECT_EQ(f.kwota->text(), "1.234,50");
    EXPECT_EQ(f.data->text(), "31.01.2026");
    EXPECT_TRUE(f.znacznik->isChecked());
    EXPECT_TRUE(f.r3->isChecked()) << "3 less dI 1 is item 2";
    EXPECT_EQ(f.combo->currentIndex(), 1);
    EXPECT_EQ(f.comboTekst->currentText(), "Luty") << "found without regard to case";

    // Only ile, the radio group and the checkbox are changed. The read back must return these
    // edits while tekst, stopa, kwota and the date come back unchanged.
    f.ile->setXWartosc(7);
    f.r1->setChecked(true);
    f.znacznik->setChecked(false);
    GrupaZkontrolek(&f.forma, g);
    Opcje w;
    DefiniujKontrolkiIni(0, g, w);
    EXPECT_EQ(w.tekst, QString::fromUtf8("Gęś"));
    EXPECT_EQ(w.ile, 7);
    EXPECT_DOUBLE_EQ(w.stopa, 2.5);
    EXPECT_DOUBLE_EQ(w.kwota, 1234.5);
    EXPECT_DOUBLE_EQ(w.data, KodujDate(2026, 1, 31));
    EXPECT_FALSE(w.znacznik);
    // r1 has id 0, and adding the offset 1 gives 1.
    EXPECT_EQ(w.wariant, 1);
    EXPECT_EQ(w.pozycja, 1);
    EXPECT_EQ(w.miesiac, "Luty");
}

TEST(KontrolkiIni, RadioGroupsAndCombosFollowTheirNumbers)
{
    FormaOpcji f;
    // Each call applies a group made of this one item.
    auto wymien = [&](TopisIni o) {
        TgrupaIni g{o};
        GrupaDoKontrolek(&f.forma, g);
    };
    TopisIni o;
    o.prywatne[0] = QStringLiteral("Grupa");
    o.Obiekt = obRadioGrupaNr;
    // With LogParam true, item 2 (r3) is selected.
    o.PrivInt = 2;
    f.r2->setChecked(true);
    o.LogParam = false;
    wymien(o);
    EXPECT_TRUE(f.r2->isChecked()) << "false leaves the group as it was";
    o.LogParam = true;
    wymien(o);
    EXPECT_TRUE(f.r3->isChecked());

    // With PrivInt 1 as the offset, IntParam 3 maps to id 2. Values past either end are clamped to
    // the first or last item.
    o.Obiekt = obRadioGrupaInt;
    o.PrivInt = 1;
    o.IntParam = 3;
    wymien(o);
    EXPECT_EQ(f.grupa->checkedId(), 2);
    o.IntParam = 0;
    wymien(o);
    EXPECT_EQ(f.grupa->checkedId(), 0) << "below dI: the first item";
    o.IntParam = 99;
    wymien(o);
    EXPECT_EQ(f.grupa->checkedId(), 2) << "above the items: the last";

    // With LogParam false and PrivInt still 1, the group ends up at id 1.
    o.Obiekt = obRadioGrupaLog;
    o.LogParam = false;
    wymien(o);
    EXPECT_EQ(f.grupa->checkedId(), 1);

    o.prywatne[0] = QStringLiteral("Combo");
    // The combo has only three items, so IntParam 10 is clamped to index 2.
    o.Obiekt = obComboInt;
    o.IntParam = 10;
    o.PrivInt = 0;
    wymien(o);
    EXPECT_EQ(f.combo->currentIndex(), 2);
    o.Obiekt = obComboLog;
    o.LogParam = true;
    wymien(o);
    EXPECT_EQ(f.combo->currentIndex(), 0);
}

TEST(KontrolkiIni, AComboTextNotAmongTheItemsIsKept)
{
    FormaOpcji f;
    TopisIni o;
    o.prywatne[0] = QStringLiteral("ComboTekst");
    o.Obiekt = obComboTekst;
    o.jakiePole = rWI_Txt;
    o.StrParam = QStringLiteral("Marzec");
    TgrupaIni g{o};
    GrupaDoKontrolek(&f.forma, g);
    // The combo is not editable, so nothing is selected. Reading it back still keeps the stored
    // text instead of clearing it.
    EXPECT_EQ(f.comboTekst->currentIndex(), -1) << "no item is selected in its place";
    g[0].StrParam.clear();
    GrupaZkontrolek(&f.forma, g);
    EXPECT_EQ(g[0].StrParam, "Marzec");

    // Once the combo is editable, the text is shown in it. After a real item is selected, reading
    // returns that item's text.
    f.comboTekst->setEditable(true);
    GrupaDoKontrolek(&f.forma, g);
    EXPECT_EQ(f.comboTekst->currentText(), "Marzec");
    g[0].StrParam.clear();
    GrupaZkontrolek(&f.forma, g);
    EXPECT_EQ(g[0].StrParam, "Marzec");

    f.comboTekst->setCurrentIndex(0);
    GrupaZkontrolek(&f.forma, g);
    EXPECT_EQ(g[0].StrParam, QString::fromUtf8("Styczeń"));
}

TEST(KontrolkiIni, AMissingControlIsNamedInTheMessage)
{
    FormaOpcji f;
    TopisIni o;
    o.Obiekt = obCheckBox;
    o.prywatne[0] = QStringLiteral("Brak");
    TgrupaIni g{o};
    // No child of the form is named "Brak", so the checkbox item raises an error that names it.
    EXPECT_EQ(KomunikatBledu([&] { GrupaDoKontrolek(&f.forma, g); }),
              "Funkcja \"PrivKontrolki\" - nie znaleziono komponentu: \"Brak\"");
    g[0].Obiekt = obBrak;
    GrupaDoKontrolek(&f.forma, g); // items bound to nothing are skipped
}
