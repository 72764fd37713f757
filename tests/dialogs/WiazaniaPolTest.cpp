// The binder over a real dataset: a bound edit box shows an amount as the
// grid does and takes it back in either form.
#include "../database/BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "dialogs/WiazaniaPol.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class WiazaniaPol : public ::testing::Test {
protected:
    BazaTymczasowa b;
    QObject wl;
    ZbiorDanych* q = nullptr;
    Pole* kwota = nullptr;

    void SetUp() override
    {
        b.Utworz({QStringLiteral("CREATE TABLE TBL_P (ID INTEGER PRIMARY KEY, NAZWISKO VARCHAR(10), KWOTA REAL)"),
                  QStringLiteral("INSERT INTO TBL_P (NAZWISKO, KWOTA) VALUES ('Nowak', 5000)")});
        q = new ZbiorDanych(&wl);
        q->UstawNazwe(QStringLiteral("P"));
        q->UstawBaze(b.pol.get());
        TgeneratorPol g;
        g.PrzypiszDS(q);
        g.Autoi(0, QStringLiteral("ID"), QString(), false);
        g.Strng(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 10, false, QString(), false);
        // A display width of 10 counts digits; the grouped form is longer.
        kwota = g.FZlot(0, QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 10, 0, 0, false);
        OtworzZapytanie(q, QStringLiteral("SELECT * FROM TBL_P"), QString(), false);
    }

    // Types the text into the box as a clerk would, then leaves it.
    static void Wpisz(QLineEdit& e, const QString& tekst)
    {
        e.selectAll();
        QTest::keyClicks(&e, tekst);
        QTest::keyClick(&e, Qt::Key_Return);
    }
};

} // namespace

TEST_F(WiazaniaPol, AnAmountIsShownInItsDisplayFormat)
{
    QLineEdit e;
    TwiazaniaPol w(q);
    w.Dodaj(&e, QStringLiteral("KWOTA"));
    const struct {
        double wartosc;
        const char* tekst;
    } przypadki[] = {{5000, "5.000,00"}, {685.5, "685,50"}, {4314.5, "4.314,50"}, {10000, "10.000,00"},
                     {1234567.89, "1.234.567,89"}, {-12.3, "-12,30"}, {0, ""}};
    for (const auto& p : przypadki) {
        q->Edytuj();
        kwota->UstawLiczbe(p.wartosc);
        EXPECT_EQ(e.text(), QString::fromUtf8(p.tekst)) << p.wartosc;
        q->Anuluj();
    }
    EXPECT_EQ(e.text(), "5.000,00") << "the stored row again";
}

TEST_F(WiazaniaPol, AnAmountTypedInEitherFormIsStoredAndShownFormatted)
{
    QLineEdit e;
    QLineEdit nazwisko;
    TwiazaniaPol w(q);
    w.Dodaj(&e, QStringLiteral("KWOTA"));
    w.Dodaj(&nazwisko, QStringLiteral("NAZWISKO"));
    EXPECT_EQ(nazwisko.maxLength(), 10) << "a text keeps its size";
    const struct {
        const char* wpisany;
        double zapisana;
        const char* pokazany;
    } przypadki[] = {{"5.000,00", 5000, "5.000,00"}, {"5000", 5000, "5.000,00"}, {"4314,5", 4314.5, "4.314,50"},
                     {"1.234.567,89", 1234567.89, "1.234.567,89"}, {"685,5", 685.5, "685,50"}};
    for (const auto& p : przypadki) {
        Wpisz(e, QString::fromUtf8(p.wpisany));
        EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty()) << p.wpisany << ": " << Skrypt().bledy.join(u' ').toStdString();
        EXPECT_DOUBLE_EQ(kwota->Liczba(), p.zapisana) << p.wpisany;
        EXPECT_EQ(e.text(), QString::fromUtf8(p.pokazany)) << p.wpisany;
        q->Zatwierdz();
        EXPECT_DOUBLE_EQ(b.Wartosc(QStringLiteral("SELECT KWOTA FROM TBL_P")).toDouble(), p.zapisana) << p.wpisany;
    }
    // A text that is no amount is refused; cancelled, the stored value is shown again.
    Wpisz(e, QStringLiteral("5.00,0"));
    EXPECT_EQ(Skrypt().bledy, QStringList{"Niepoprawna wartość"});
    q->Anuluj();
    EXPECT_DOUBLE_EQ(b.Wartosc(QStringLiteral("SELECT KWOTA FROM TBL_P")).toDouble(), 685.5);
    EXPECT_EQ(e.text(), "685,50");
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    e.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/WiazaniaPolKwota.png"));
}

TEST_F(WiazaniaPol, ControlsNamedAfterAFieldAreBoundByTheirNameAlone)
{
    QWidget okno;
    auto* kwota1 = new QLineEdit(&okno);
    kwota1->setObjectName(QStringLiteral("KWOTA"));
    auto* ramka = new QWidget(&okno);
    auto* kwota2 = new QLineEdit(ramka); // a field shown on a second page too
    kwota2->setObjectName(QStringLiteral("KWOTA"));
    auto* nazwisko = new QLabel(ramka);
    nazwisko->setObjectName(QStringLiteral("NAZWISKO"));
    auto* inna = new QLineEdit(&okno);
    inna->setObjectName(QStringLiteral("Kwota")); // not the field's own spelling
    auto* obca = new QLineEdit(&okno);
    obca->setObjectName(QStringLiteral("Szukaj")); // no such field
    auto* przycisk = new QPushButton(&okno);
    przycisk->setObjectName(QStringLiteral("NAZWISKO")); // a kind the binder does not show
    auto* wczesniej = new QLineEdit(&okno);
    wczesniej->setObjectName(QStringLiteral("ID"));

    TwiazaniaPol w(q);
    w.Dodaj(wczesniej, QStringLiteral("ID"));
    w.PrzywiazPoNazwach(&okno);
    w.PrzywiazPoNazwach(&okno); // a second pass binds nothing twice
    ASSERT_EQ(w.Ile(), 4);
    EXPECT_EQ(w.Kontrolki(QStringLiteral("KWOTA")), (QList<QWidget*>{kwota1, kwota2}));
    EXPECT_EQ(w.Kontrolka(QStringLiteral("KWOTA")), kwota1);
    EXPECT_EQ(w.Kontrolka(QStringLiteral("NAZWISKO")), nazwisko);
    EXPECT_EQ(w.PoleKontrolki(inna), nullptr);
    EXPECT_EQ(w.PoleKontrolki(obca), nullptr);
    EXPECT_EQ(w.PoleKontrolki(przycisk), nullptr);
    EXPECT_EQ(w.Kontrolka(QStringLiteral("BRAK")), nullptr);
    // Bound as Dodaj binds: filled from the row, and an edit writes its field.
    EXPECT_EQ(kwota2->text(), QStringLiteral("5.000,00"));
    EXPECT_EQ(nazwisko->text(), QStringLiteral("Nowak"));
    Wpisz(*kwota2, QStringLiteral("650"));
    EXPECT_EQ(kwota->Liczba(), 650);
    EXPECT_EQ(kwota1->text(), QStringLiteral("650,00"));
}
