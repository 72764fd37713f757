// A card's pages built from a page table: each control named after its field
// and captioned with the field's description unless the row gives a caption,
// pick lists and buttons reachable by name, the table of lines across a page
// in columns, and the binder binding the pages by name.
#include "../database/BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/core/Bledy.h"
#include "shell/StronyPlanszy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using R = TrodzajKontrolki;

class StronyPlanszy : public ::testing::Test {
protected:
    BazaTymczasowa b;
    QObject wl;
    ZbiorDanych* q = nullptr;
    QTabWidget strony;

    void SetUp() override
    {
        b.Utworz({QStringLiteral("CREATE TABLE TBL_P (ID INTEGER PRIMARY KEY, NAZWISKO VARCHAR(10), KWOTA REAL, "
                                 "ZNAK VARCHAR(1))"),
                  QStringLiteral("INSERT INTO TBL_P (NAZWISKO, KWOTA, ZNAK) VALUES ('Nowak', 5000, '1')")});
        q = new ZbiorDanych(&wl);
        q->UstawNazwe(QStringLiteral("P"));
        q->UstawBaze(b.pol.get());
        TgeneratorPol g;
        g.PrzypiszDS(q);
        g.Autoi(0, QStringLiteral("ID"), QStringLiteral("Numer"), false);
        g.Strng(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 10, false, QString(), false);
        g.FZlot(0, QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 10, 0, 0, false);
        g.Strng(0, QStringLiteral("ZNAK"), QStringLiteral("Znak"), 1, false, QString(), false);
        OtworzZapytanie(q, QStringLiteral("SELECT * FROM TBL_P"), QString(), false);
    }

    template<class T>
    T* Kontrolka(const char* nazwa) const
    {
        return strony.findChild<T*>(QString::fromLatin1(nazwa));
    }
};

} // namespace

TEST_F(StronyPlanszy, FramedPagesNameEachControlAfterItsFieldAndCaptionItWithTheFieldsDescription)
{
    static const TpoleStrony tabela[] = {
        {"Osoba", "Ramka", "NAZWISKO"},
        {"Osoba", "Ramka", "KWOTA", R::Wybor, 0, "BtnKwota", "Moja kwota"},
        {"Osoba", "Ramka", "ZNAK", R::Znacznik},
        {"Osoba", "Ramka", nullptr, R::Przycisk, -1, "BtnNr", "Nr", nullptr, " Numer "},
        {"Osoba", "", nullptr, R::Informacja, -1, nullptr, "Więcej", nullptr, "@TPlakat"},
        {"Inne", "Druga", "ID", R::Wynik},
    };
    const TstronyZbudowane z = BudujStronyPlanszy(&strony, tabela, TukladStron::Ramki, *q);
    ASSERT_EQ(strony.count(), 2);
    EXPECT_EQ(strony.tabText(1), QStringLiteral("Inne"));
    auto* nazwisko = Kontrolka<QLineEdit>("NAZWISKO");
    ASSERT_NE(nazwisko, nullptr);
    ASSERT_NE(EtykietaKontrolki(nazwisko), nullptr);
    EXPECT_EQ(EtykietaKontrolki(nazwisko)->text(), QStringLiteral("Nazwisko"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(nazwisko->parentWidget())->title(), QStringLiteral("Ramka"));
    // The pick list: its edit and "..." button, the row's own caption.
    ASSERT_EQ(z.PrzyciskiList.size(), 1u);
    EXPECT_EQ(z.PrzyciskiList[0]->objectName(), QStringLiteral("BtnKwota"));
    EXPECT_EQ(z.PrzyciskiList[0]->text(), QStringLiteral("..."));
    EXPECT_EQ(z.EdycjeList[0], Kontrolka<QLineEdit>("KWOTA"));
    EXPECT_EQ(EtykietaKontrolki(z.PrzyciskiList[0]->parentWidget())->text(), QStringLiteral("Moja kwota"));
    EXPECT_EQ(Kontrolka<QCheckBox>("ZNAK")->text(), QStringLiteral("Znak"));
    ASSERT_TRUE(z.Przyciski.contains(QStringLiteral("BtnNr")));
    EXPECT_EQ(z.Przyciski.value(QStringLiteral("BtnNr"))->toolTip(), QStringLiteral(" Numer "));
    ASSERT_EQ(z.Informacje.size(), 1);
    EXPECT_EQ(z.Informacje[0].first->objectName(), QStringLiteral("LabInfo1"));
    EXPECT_EQ(z.Informacje[0].second, &tabela[4]);
    EXPECT_EQ(z.Wyniki, (QList<QLineEdit*>{Kontrolka<QLineEdit>("ID")}));

    // The binder binds the pages by the names alone.
    TwiazaniaPol w(q);
    w.PrzywiazPoNazwach(&strony);
    EXPECT_EQ(w.Ile(), 4);
    EXPECT_EQ(nazwisko->text(), QStringLiteral("Nowak"));
    EXPECT_TRUE(Kontrolka<QCheckBox>("ZNAK")->isChecked());
}

TEST_F(StronyPlanszy, PagesInColumnsCarryATableOfLinesAcrossTheTop)
{
    static const TpoleStrony tabela[] = {
        {"Ubezp.", "Pierwsza", "ZNAK", R::Znacznik, -1, nullptr, "Objęty", nullptr, nullptr, 5140},
        {"Ubezp.", "Pierwsza", "KWOTA", R::Edycja, -1, nullptr, "Podstawa"},
        {"Ubezp.", "Druga", "ID", R::Znacznik},
        {"Ubezp.", "Druga", "NAZWISKO", R::Wynik},
        {"Ubezp.", kKolumnaLewa, "KWOTA", R::Edycja, -1, "BtnImport", "Na lewo", "Import"},
        {"Ubezp.", kKolumnaPrawa, nullptr, R::Link, -1, "LinkX", "Zobacz"},
    };
    const TstronyZbudowane z = BudujStronyPlanszy(&strony, tabela, TukladStron::Kolumny, *q);
    ASSERT_EQ(strony.count(), 1);
    EXPECT_EQ(z.Tematy.value(0), 5140);
    auto* t = strony.widget(0)->findChild<QGridLayout*>();
    ASSERT_NE(t, nullptr);
    const auto tekst = [t](int w, int k) {
        auto* l = qobject_cast<QLabel*>(t->itemAtPosition(w, k)->widget());
        return l ? l->text() : QString();
    };
    EXPECT_EQ(tekst(0, 1), QStringLiteral("Objęty"));
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Podstawa"));
    EXPECT_EQ(tekst(1, 0), QStringLiteral("Pierwsza"));
    EXPECT_EQ(tekst(2, 0), QStringLiteral("Druga"));
    QWidget* wynik = t->itemAtPosition(2, 2)->widget();
    EXPECT_EQ(wynik->objectName(), QStringLiteral("NAZWISKO"));
    EXPECT_EQ(wynik->toolTip(), QStringLiteral("Nazwisko")) << "a cell says what it holds";
    EXPECT_TRUE(z.Wyniki.contains(qobject_cast<QLineEdit*>(wynik)));
    // A field may stand twice: both controls are bound.
    EXPECT_EQ(z.Przyciski.value(QStringLiteral("BtnImport"))->text(), QStringLiteral("Import"));
    EXPECT_TRUE(z.Przyciski.contains(QStringLiteral("LinkX")));
    TwiazaniaPol w(q);
    w.PrzywiazPoNazwach(&strony);
    EXPECT_EQ(w.Kontrolki(QStringLiteral("KWOTA")).size(), 2);
}

TEST_F(StronyPlanszy, AFieldTheDatasetDoesNotHaveIsRefused)
{
    static const TpoleStrony tabela[] = {{"Osoba", "Ramka", "NIEMA"}};
    EXPECT_THROW(BudujStronyPlanszy(&strony, tabela, TukladStron::Ramki, *q), EMojeBledy);
}
