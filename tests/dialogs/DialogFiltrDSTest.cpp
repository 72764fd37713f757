// The dataset filter dialog: conditions added before the selected row, "Anuluj"
// and the close box gone after a change, the closing button switching the
// filter, saving and reading a filter of the window's topic.
#include "../database/PlikiProgramuTest.h"
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "database/PlikiProgramu.h"
#include "database/dostep/TabelaPamieci.h"
#include "dialogs/DialogFiltrDS.h"
#include "dialogs/ModulFiltry.h"
#include "framework/ui/Obrazki.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

void ZrzutDialogFiltrDS(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

class DialogFiltrDSTest : public FolderProgramuTestowy {
protected:
    TabelaPamieci t;
    Pole* nazwisko = nullptr;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        nazwisko = t.DodajPole(QStringLiteral("NAZWISKO"), TtypPola::String);
        nazwisko->Rozmiar = 30;
        nazwisko->UstawEtykiete(QStringLiteral("Nazwisko"));
        t.DodajPole(QStringLiteral("ILE"), TtypPola::Integer)->UstawEtykiete(QStringLiteral("Ile"));
        t.DodajPole(QStringLiteral("NOTA"), TtypPola::Memo);
        for (const auto& [n, ile] : {std::pair{"Marek", 5}, std::pair{"Łukasz", 10}, std::pair{"Adam", 5}})
            t.DodajWierszDanych({QString::fromUtf8(n), ile, QString()});
        t.Otworz();
        Skrypt().Wyczysc();
    }
    QStringList Widoczne()
    {
        QStringList w;
        for (t.Pierwszy(); !t.Eof(); t.Nastepny())
            w << nazwisko->Tekst();
        return w;
    }
};

// The condition editor answered: field, comparison, value.
void Warunek(const char* pole, TfiltrOper op, const char* wartosc, bool lub = false)
{
    PrzyOknie(QStringLiteral("TDSFiltrWarun"), [=](QWidget* w) {
        auto* cbo = w->findChild<QComboBox*>(QStringLiteral("CboPole"));
        cbo->setCurrentIndex(cbo->findText(QString::fromUtf8(pole)));
        w->findChild<QComboBox*>(QStringLiteral("CboOperacja"))->setCurrentIndex(op);
        w->findChild<QComboBox*>(QStringLiteral("CboLacznik"))->setCurrentIndex(lub ? 1 : 0);
        w->findChild<QLineEdit*>(QStringLiteral("EdWartosc"))->insert(QString::fromUtf8(wartosc));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
    });
}

QString Komorka(TDSfiltrDlg* d, int w, int k)
{
    const QTableWidgetItem* i = d->Siatka()->item(w, k);
    return i ? i->text() : QString();
}

// A filter of a hundred conditions still opens within a 1366 x 768 screen,
// its buttons in sight.
TEST_F(DialogFiltrDSTest, ManyConditionsFitTheScreen)
{
    TfiltrZdarz f(&t, 100);
    QSize rozmiar;
    WDialogu<TDSfiltrDlg>([&](TDSfiltrDlg* d) {
        rozmiar = d->frameGeometry().size().expandedTo(d->size());
        d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
    });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 100);
    EXPECT_LE(rozmiar.width(), 1366);
    EXPECT_LE(rozmiar.height(), 768 - 40) << "room for the task bar";
}

TEST_F(DialogFiltrDSTest, WarunkiPrzedWybranymAnulujZnikaPoZmianie)
{
    TfiltrZdarz f(&t, 4);
    // "Anuluj" at once: nothing changes.
    WDialogu<TDSfiltrDlg>([](TDSfiltrDlg* d) { d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click(); });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 100);
    EXPECT_FALSE(f.JestAktywny());

    bool anulujPo = true, widocznePoZamknieciu = false;
    QStringList pierwszyWiersz;
    WDialogu<TDSfiltrDlg>([&](TDSfiltrDlg* d) {
        EXPECT_EQ(d->windowTitle(), " FILTR  - warunki filtrowania rekordów");
        // The window's icon: the filter picture of the 16-pixel list.
        EXPECT_FALSE(d->windowIcon().isNull());
        EXPECT_EQ(d->windowIcon().pixmap(16).toImage(), Obrazki::IkoApli16().Obrazek(39, QSize(16, 16)).toImage());
        // The memo is not offered.
        EXPECT_EQ(d->Fpola.size(), 2u);
        Warunek("Ile", fo_Rowne, "5");
        d->NowyWarunek();
        anulujPo = d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->isEnabled();
        // The close box and Esc count as "Anuluj": refused now.
        d->close();
        QTest::keyClick(d, Qt::Key_Escape);
        widocznePoZamknieciu = d->isVisible();
        // A new condition while the first row is selected goes before it.
        d->Siatka()->setCurrentCell(0, 0);
        Warunek("Nazwisko", fo_Rowne, "łukasz", true);
        d->NowyWarunek();
        for (int k = 0; k < 5; ++k)
            pierwszyWiersz << Komorka(d, 0, k);
        EXPECT_EQ(Komorka(d, 1, 0), "ORAZ");
        EXPECT_EQ(d->Siatka()->currentRow(), 2);
        ZrzutDialogFiltrDS(d, "FiltrDS.png");
        d->findChild<QPushButton*>(QStringLiteral("BtnZalacz"))->click();
    });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 100);
    EXPECT_FALSE(anulujPo);
    EXPECT_TRUE(widocznePoZamknieciu);
    EXPECT_EQ(pierwszyWiersz, (QStringList{"", "Nazwisko", " jest równe ", "ŁUKASZ", ""}));
    ASSERT_EQ(f.IleWarun(), 2);
    EXPECT_EQ(f.Warunki(0).NazPola, "NAZWISKO");
    EXPECT_TRUE(f.JestAktywny());
    // NAZWISKO = ŁUKASZ AND ILE = 5: nobody; the connector of the second stays AND.
    EXPECT_TRUE(Widoczne().isEmpty());

    // "Wyłącz filtr" keeps the conditions, filtering off.
    WDialogu<TDSfiltrDlg>([](TDSfiltrDlg* d) {
        d->Siatka()->setCurrentCell(0, 0);
        d->UsunWarunekWiersza();
        d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click();
    });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 100);
    EXPECT_FALSE(f.JestAktywny());
    EXPECT_EQ(f.IleWarun(), 1);
    EXPECT_EQ(Widoczne().size(), 3);

    // A dataset with nothing to filter on opens no dialog.
    TabelaPamieci pusta;
    pusta.DodajPole(QStringLiteral("NOTA"), TtypPola::Memo);
    pusta.Otworz();
    TfiltrZdarz fp(&pusta, 4);
    DialogFiltrDS(nullptr, *BazaTechnTestu(), fp, {}, 100);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Brak pól danych do filtrowania !");
}

TEST_F(DialogFiltrDSTest, PiszICzytajFiltrTematu)
{
    TfiltrZdarz f(&t, 4);
    TwarunekFiltra w;
    w.Laduj(false, QStringLiteral("ILE"), QStringLiteral("Ile"), fo_Rowne, QStringLiteral("5"), QStringLiteral("uwaga"));
    f.DodajWarunekNumer(w, 0);
    QString tytul;
    WDialogu<TDSfiltrDlg>([&](TDSfiltrDlg* d) {
        PrzyOknie(QStringLiteral("Edycja1param"), [](QWidget* e) {
            auto* ed = e->findChild<QLineEdit*>(QStringLiteral("edycja"));
            ed->selectAll();
            ed->insert(QStringLiteral("Piątki"));
            QTest::keyClick(ed, Qt::Key_Return);
        });
        d->PiszFiltr();
        tytul = d->findChild<QLabel*>(QStringLiteral("EtykietaTytulu"))->text();
        // Cleared, then read back from the saved filters.
        d->WyczyscWszystko();
        d->CzytajGotowe(1);
        ZrzutDialogFiltrDS(d, "FiltrDS_gotowe.png");
        d->OkGotowe();
        d->findChild<QPushButton*>(QStringLiteral("BtnZalacz"))->click();
    });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 100);
    EXPECT_EQ(tytul, "Piątki");
    EXPECT_EQ(f.NazFiltra(), "Piątki");
    ASSERT_EQ(f.IleWarun(), 1);
    EXPECT_EQ(f.Warunki(0).OpisUser, "uwaga");
    EXPECT_EQ(Widoczne(), (QStringList{"Marek", "Adam"}));
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT NRFILTRA FROM TBL_FILTRY")).toInt(), 100);

    // Another topic is not offered the filter.
    WDialogu<TDSfiltrDlg>([](TDSfiltrDlg* d) {
        d->CzytajGotowe(1);
        d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
    });
    DialogFiltrDS(nullptr, *BazaTechnTestu(), f, {}, 200);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Brak gotowych filtrów - możesz je utworzyć");
}

} // namespace
