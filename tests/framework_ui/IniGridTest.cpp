/*
 * Tests TiniGrid, a two-column grid of parameter captions and values built from a TgrupaIni that
 * TdefineIni produces. Definiuj works both ways: called with 1 and an empty group, it writes the
 * Parametry values into a new group. Called with 0 and a group, it copies that group's values back
 * into the Parametry. Okno hosts the grid beside a spare line edit, so tests can try to move focus
 * out of a cell. Refused values are observed through Skrypt(), which records the errors shown.
 */
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include "ZestawTestowy.h"
#include "WygladTestowy.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The defaults give one row of each kind the grid displays: Polish-letter text, an integer, a
// rate, an amount, a date, two booleans, a list choice and a zero amount.
struct Parametry {
    QString nazwa = QString::fromUtf8("Zażółć gęślą jaźń");
    int ile = 12;
    double stopa = 0.25;
    double kwota = 1234.5;
    TDataSeryjna data = KodujDate(2026, 12, 13);
    bool tak = true;
    bool wybor = false;
    QString lista = QString::fromUtf8("źrebię");
    double zero = 0;
};

// The rows this produces are: 0 caption, 1 name, 2 integer (-100..100), 3 rate (0..100), 4 amount,
// 5 date, 6 yes/no, 7 two-choice boolean, 8 list, 9 zero amount. Keys are numbered from "1" in the
// same order, so key "7" is row 6.
TgrupaIni Definiuj(int wej, const TgrupaIni& g, Parametry& p)
{
    TdefineIni d(wej, g);
    d.Nagl(QString(), QString::fromUtf8("Ustawienia wydruku"));
    d.Okno(p.nazwa, QString(), QStringLiteral("Nazwa"), 30, QString());
    d.Okno(p.ile, QString(), QStringLiteral("Liczba kopii"), 0, -100, 100);
    // The section applies to the items defined after it; the rate row reports "Liczby".
    d.setXsekcja(QStringLiteral("Liczby"));
    d.Okno(p.stopa, QString(), QStringLiteral("Stopa"), false, 0, 0, 100);
    d.Okno(p.kwota, QString(), QStringLiteral("Kwota"), true, 0, 0, 0);
    d.OknoDat(p.data, QString(), QStringLiteral("Data"), 0, 0);
    d.Pick(p.tak, QString(), QStringLiteral("Drukować"), QString());
    d.Pick(p.wybor, QString(), QStringLiteral("Wariant"), QStringLiteral("pierwszy;drugi"));
    d.Pick(p.lista, QString(), QStringLiteral("Lista"), QString::fromUtf8("źrebię;koń"), false);
    d.Okno(p.zero, QString(), QStringLiteral("Zero"), true, 0, 0, 0);
    TgrupaIni w;
    d.WydajGrupe(w);
    return w;
}

struct Okno {
    QWidget okno;
    // The window owns both widgets as their parent, so they are deleted with it.
    TiniGrid* siatka = new TiniGrid(&okno);
    QLineEdit* obok = new QLineEdit(&okno);
    Okno()
    {
        auto* u = new QVBoxLayout(&okno);
        u->addWidget(siatka);
        u->addWidget(obok);
        okno.resize(420, 320);
        // A fixed caption column width gives the right-aligned caption test a known cell geometry.
        siatka->setColumnWidth(0, 180);
    }
    void Pokaz()
    {
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    // Makes the row's value cell current; the grid opens its editor.
    QWidget* Edytuj(int wiersz)
    {
        // The grid needs focus for the change of current cell to open its editor. The short wait
        // lets the editor take focus before the focused widget is returned.
        siatka->setFocus();
        siatka->setCurrentIndex(siatka->model()->index(wiersz, 1));
        QTest::qWait(20);
        return QApplication::focusWidget();
    }
    QString Tekst(int wiersz) const { return siatka->model()->index(wiersz, 1).data().toString(); }
};

} // namespace

TEST(IniGrid, BuildingShowsEveryKindAndDescribesItsRows)
{
    Parametry p;
    Okno o;
    TgrupaIni g = Definiuj(1, {}, p);
    // An item bound to a control (obCheckBox) is left out by BudujGrid, so these 11 items give 10
    // rows.
    TopisIni zKontrolka;
    zKontrolka.Klucz = QStringLiteral("K");
    zKontrolka.Obiekt = obCheckBox;
    g.push_back(zKontrolka);
    o.siatka->BudujGrid(g);
    ASSERT_EQ(o.siatka->model()->rowCount(), 10) << "the control-bound item is left out";
    EXPECT_EQ(o.siatka->model()->headerData(0, Qt::Horizontal).toString(), " Parametr");
    EXPECT_EQ(o.siatka->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8(" Wartość"));
    EXPECT_EQ(o.Tekst(1), p.nazwa);
    // Values show with a decimal comma, dot grouping and dd.mm.yyyy dates. True shows as "TAK" and
    // false on a two-choice row as its first choice. The zero amount shows "0,00" while XjawneZero
    // has its default.
    EXPECT_EQ(o.Tekst(3), "0,25");
    EXPECT_EQ(o.Tekst(4), "1.234,50");
    EXPECT_EQ(o.Tekst(5), "13.12.2026");
    EXPECT_EQ(o.Tekst(6), "TAK");
    EXPECT_EQ(o.Tekst(7), "pierwszy");
    EXPECT_EQ(o.Tekst(9), "0,00");
    EXPECT_EQ(o.siatka->WydajNrPar(), 1) << "the row after the caption row is current";
    o.siatka->setCurrentIndex(o.siatka->model()->index(0, 1));
    EXPECT_EQ(o.siatka->WydajNrPar(), 0) << "the header is not a row";

    // Each export list holds "key=value" strings indexed by row, so index 6 belongs to key 7, the
    // yes/no row.
    const QStringList kody = o.siatka->X_JakiePole();
    EXPECT_EQ(kody[0], "1=K0R");
    EXPECT_EQ(kody[1], "2=");
    EXPECT_EQ(kody[2], "3=I");
    EXPECT_EQ(kody[6], "7=L1R");
    EXPECT_EQ(kody[8], "9=C1");
    // The integer row carries width, minimum and maximum; the rate row carries the same with width
    // 15; the amount row carries its width alone.
    EXPECT_EQ(o.siatka->X_LenMinMax()[2], "3=10  -100  100") << "an integer gets 10 characters";
    EXPECT_EQ(o.siatka->X_LenMinMax()[3], "4=15  0  100");
    EXPECT_EQ(o.siatka->X_LenMinMax()[4], "5=15") << "an amount gets 15";
    EXPECT_EQ(o.siatka->X_PickLista()[6], "7=NIE;TAK");
    EXPECT_EQ(o.siatka->X_MaskaEdyc()[5], "6=!99/99/9999;1; ");
    EXPECT_EQ(o.siatka->X_SekcjaIni()[3], "4=Liczby");

    // A code read back: letters without regard to case, unknown ones as the first value.
    TopisIni w;
    // Surrounding quotes are stripped and letters are read without regard to case: "z2r" gives
    // rWI_Zlo, eWI_Dialog and read-only.
    TiniGrid::CzytajKodPola(QStringLiteral("\"z2r\""), w);
    EXPECT_EQ(w.jakiePole, rWI_Zlo);
    EXPECT_EQ(w.metodaEdy, eWI_Dialog);
    EXPECT_TRUE(w.tylkoCzyt);
    TiniGrid::CzytajKodPola(QStringLiteral("Q9"), w);
    EXPECT_EQ(w.jakiePole, rWI_Txt);
    EXPECT_EQ(w.metodaEdy, eWI_Simple);
    // Spaces and quotes around the text are trimmed, and key "2" is row 1.
    o.siatka->setX_NaEkranie({QStringLiteral("2= \"Inna nazwa\" ")});
    EXPECT_EQ(o.siatka->WydajOpis(1).naEkranie, "Inna nazwa");

    // A copy of row 1's item repeats key "2", and rebuilding throws a message that names the class
    // and the key.
    g.push_back(g[1]);
    EXPECT_EQ(KomunikatBledu([&] { o.siatka->BudujGrid(g); }),
              "Błąd obiektu \"TiniGrid\" - zdublowany klucz:  \"2\"");
}

TEST(IniGrid, ValuesGoBackIntoTheGroupAndTheVariables)
{
    Parametry p;
    Okno o;
    TgrupaIni g = Definiuj(1, {}, p);
    o.siatka->BudujGrid(g);
    // WydajOpis returns a description that the test changes on its own. Only NotujWart writes it
    // back, after which the cell shows "NIE".
    TopisIni opis = o.siatka->WydajOpis(QStringLiteral("7"));
    EXPECT_TRUE(opis.LogParam);
    opis.LogParam = false;
    o.siatka->NotujWart(opis);
    EXPECT_EQ(o.Tekst(6), "NIE");
    // Text set through the model is compared exactly, so "tak" is false and only "TAK" is true.
    o.siatka->model()->setData(o.siatka->model()->index(6, 1), QStringLiteral("tak"));
    EXPECT_FALSE(o.siatka->WydajOpis(6).LogParam) << "only the true text itself is true";
    o.siatka->model()->setData(o.siatka->model()->index(6, 1), QStringLiteral("TAK"));
    EXPECT_TRUE(o.siatka->WydajOpis(6).LogParam);
    o.siatka->model()->setData(o.siatka->model()->index(2, 1), QStringLiteral("77"));

    // WydajDane leaves alone an item whose key the grid does not have, so its IntParam stays 5.
    TopisIni obcy;
    obcy.Klucz = QStringLiteral("obcy");
    obcy.IntParam = 5;
    g.push_back(obcy);
    o.siatka->WydajDane(g);
    EXPECT_EQ(g.back().IntParam, 5);
    Parametry w;
    // Reading into fresh variables shows the edited integer (77) and the untouched defaults.
    Definiuj(0, g, w);
    EXPECT_EQ(w.ile, 77);
    EXPECT_EQ(w.nazwa, p.nazwa);
    EXPECT_DOUBLE_EQ(w.kwota, 1234.5);
    EXPECT_DOUBLE_EQ(w.data, p.data);
    EXPECT_TRUE(w.tak);
    EXPECT_EQ(w.lista, p.lista);
    // A row number past the end gives an empty description.
    EXPECT_EQ(o.siatka->WydajOpis(99).Klucz, "");
}

// Saves a grid built on changed values, loads the file into a grid built on blank values, and
// compares. The negative amount and the true two-choice boolean cover the sign and the second
// choice.
TEST(IniGrid, TheIniFileRoundTripsEveryKind)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("opcje.ini"));
    Parametry p;
    p.kwota = -98765.43;
    p.wybor = true;
    Okno zapis;
    zapis.siatka->BudujGrid(Definiuj(1, {}, p));
    zapis.siatka->ZapiszIni(plik);
    // Aggregate initialisation in field order blanks every field.
    Parametry puste{QString(), 0, 0, 0, 0, false, false, QString(), 0};
    Okno odczyt;
    TgrupaIni g = Definiuj(1, {}, puste);
    odczyt.siatka->BudujGrid(g);
    odczyt.siatka->CzytajIni(plik);
    odczyt.siatka->WydajDane(g);
    Parametry w;
    Definiuj(0, g, w);
    EXPECT_EQ(w.nazwa, p.nazwa);
    EXPECT_EQ(w.ile, p.ile);
    EXPECT_DOUBLE_EQ(w.stopa, p.stopa);
    EXPECT_DOUBLE_EQ(w.kwota, p.kwota);
    EXPECT_DOUBLE_EQ(w.data, p.data);
    EXPECT_EQ(w.tak, p.tak);
    EXPECT_EQ(w.wybor, p.wybor);
    EXPECT_EQ(w.lista, p.lista);
}

TEST(IniGrid, TypingFollowsTheKindAndTheLimits)
{
    Parametry p;
    Okno o;
    o.siatka->BudujGrid(Definiuj(1, {}, p));
    // Row 3: a number with minimum 0; row 2: an integer with minimum -100.
    EXPECT_FALSE(o.siatka->PrzepuscKlawisz(3, QString(), 0, 0, QLatin1Char('-')));
    EXPECT_TRUE(o.siatka->PrzepuscKlawisz(2, QString(), 0, 0, QLatin1Char('-')));
    EXPECT_FALSE(o.siatka->PrzepuscKlawisz(2, QStringLiteral("5"), 1, 0, QLatin1Char('-')));
    EXPECT_FALSE(o.siatka->PrzepuscKlawisz(2, QStringLiteral("5"), 1, 0, QLatin1Char(',')));
    EXPECT_TRUE(o.siatka->PrzepuscKlawisz(3, QStringLiteral("5"), 1, 0, QLatin1Char(',')));
    EXPECT_FALSE(o.siatka->PrzepuscKlawisz(3, QStringLiteral("5,"), 2, 0, QLatin1Char(',')));
    EXPECT_FALSE(o.siatka->PrzepuscKlawisz(2, QStringLiteral("1234567890"), 10, 0, QLatin1Char('1')));
    EXPECT_TRUE(o.siatka->PrzepuscKlawisz(1, QString(), 0, 0, QLatin1Char('x')));

    o.Pokaz();
    auto* e = qobject_cast<QLineEdit*>(o.Edytuj(3));
    ASSERT_TRUE(e);
    e->selectAll();
    // Keys go through the filter. The '-' at position 0 is dropped because the rate's minimum is
    // 0, and so is the second ',', leaving "12,5".
    QTest::keyClicks(e, "-12,5,");
    EXPECT_EQ(e->text(), "12,5");
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(o.Tekst(3), "12,5");
}

TEST(IniGrid, AWrongValueKeepsTheEditorOpen)
{
    // XerrorMsg chooses between showing the error and aborting silently; either way the value must
    // be refused.
    for (const bool zKomunikatem : {true, false}) {
        SCOPED_TRACE(zKomunikatem);
        Skrypt().Wyczysc();
        Parametry p;
        Okno o;
        o.siatka->setProperty("XerrorMsg", zKomunikatem);
        o.siatka->BudujGrid(Definiuj(1, {}, p));
        o.Pokaz();
        auto* e = qobject_cast<QLineEdit*>(o.Edytuj(3));
        ASSERT_TRUE(e);
        e->selectAll();
        // 150 is above the rate row's maximum of 100.
        QTest::keyClicks(e, "150");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(30);
        EXPECT_EQ(o.Tekst(3), "0,25") << "the value is not taken";
        EXPECT_EQ(QApplication::focusWidget(), e);
        // The refusal goes through the guard: the error display or the silent abort.
        EXPECT_EQ(Skrypt().bledy.size(), zKomunikatem ? 1 : 0);
        if (zKomunikatem) {
            EXPECT_EQ(Skrypt().bledy.last(), "Niepoprawna wartość");
        }
        // Leaving by the mouse or the focus is refused the same way, once.
        o.obok->setFocus(Qt::MouseFocusReason);
        QTest::qWait(30);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(o.siatka->WydajNrPar(), 3);
        EXPECT_EQ(Skrypt().bledy.size(), zKomunikatem ? 2 : 0);
        // A valid value then commits normally on Return.
        e->setText(QStringLiteral("99,5"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(30);
        EXPECT_EQ(o.Tekst(3), "99,5");
    }
}

// A character no number has is kept as typed, never dropped: "48o6" is not
// 486. Leaving the cell refuses it as the edit boxes do, and the editor keeps it.
TEST(IniGrid, AForeignCharacterInANumberIsKeptAndRefusedOnLeaving)
{
    // Each case is the row, the text typed, a corrected text, and how the corrected value is
    // displayed.
    struct {
        int wiersz;
        const char* wpisane;
        const char* poprawione;
        const char* wynik;
    } const przypadki[] = {
        {4, "48o6", "4806", "4.806,00"}, // money
        {2, "4x", "4", "4"},              // an integer
        {4, "1234.5", "1234,5", "1.234,50"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wpisane);
        Skrypt().Wyczysc();
        Parametry p;
        Okno o;
        o.siatka->BudujGrid(Definiuj(1, {}, p));
        const QString przed = o.Tekst(c.wiersz);
        o.Pokaz();
        auto* e = qobject_cast<QLineEdit*>(o.Edytuj(c.wiersz));
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, c.wpisane);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.wpisane));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(30);
        // Return refuses the text with exactly one error, and the cell keeps its earlier value.
        ASSERT_EQ(Skrypt().bledy.size(), 1);
        EXPECT_EQ(Skrypt().bledy.last(), "Niepoprawna wartość");
        EXPECT_EQ(o.Tekst(c.wiersz), przed) << "the value is not taken";
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.wpisane));
        e->setText(QString::fromUtf8(c.poprawione));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(30);
        EXPECT_EQ(o.Tekst(c.wiersz), QString::fromUtf8(c.wynik));
        // The corrected value commits without a further error.
        EXPECT_EQ(Skrypt().bledy.size(), 1);
    }
}

// With XjawneZero off, a zero amount shows empty. Pressing Return without typing keeps it empty
// instead of writing "0,00".
TEST(IniGrid, AnEmptyZeroLeftUnchangedStaysEmpty)
{
    Parametry p;
    Okno o;
    o.siatka->setProperty("XjawneZero", false);
    o.siatka->BudujGrid(Definiuj(1, {}, p));
    EXPECT_EQ(o.Tekst(9), "");
    o.Pokaz();
    auto* e = qobject_cast<QLineEdit*>(o.Edytuj(9));
    ASSERT_TRUE(e);
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(o.Tekst(9), "");
    e = qobject_cast<QLineEdit*>(o.Edytuj(4));
    ASSERT_TRUE(e);
    // setText bypasses the key filter as a paste would. "1.234.5" has no decimal comma and is
    // refused.
    e->setText(QStringLiteral("1.234.5"));
    // Clearing the record just before Return makes this the only error counted.
    Skrypt().Wyczysc();
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(20);
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(Skrypt().bledy.last(), "Niepoprawna wartość") << "a pasted dot is no decimal point";
}

// Out-of-range settings are replaced: font 5 gives 0, font 12 gives 10, colour mode 7 gives 2,
// header height 3 gives 8.
TEST(IniGrid, DescriptionFontSizeIsClamped)
{
    TiniGrid s;
    s.setXfontOpisu(5);
    EXPECT_EQ(s.XfontOpisu(), 0);
    s.setXfontOpisu(12);
    EXPECT_EQ(s.XfontOpisu(), 10);
    s.setXautoFixKolor(7);
    EXPECT_EQ(s.XautoFixKolor(), 2);
    s.setXnagWysoko(3);
    EXPECT_EQ(s.XnagWysoko(), 8);
}

// Samples pixels 3 px inside cell corners. A caption cell must match style colour 35 and the
// caption row style colour 33, and the caption's rightmost ink must fall within a set distance of
// the cell's right edge.
TEST(IniGrid, AutomaticColoursAndRightAlignedCaptionsOnTheImage)
{
    Parametry p;
    Okno o;
    o.siatka->BudujGrid(Definiuj(1, {}, p));
    o.Pokaz();
    o.siatka->setCurrentIndex(o.siatka->model()->index(1, 1));
    QTest::qWait(20);
    const QImage obraz = o.siatka->viewport()->grab().toImage();
    obraz.save(QCoreApplication::applicationDirPath() + QStringLiteral("/siatka_parametrow.png"));
    o.okno.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/siatka_parametrow_okno.png"));
    // The device pixel ratio turns logical cell coordinates into image pixels.
    const double skala = obraz.devicePixelRatio();
    const QRect komorka = o.siatka->visualRect(o.siatka->model()->index(2, 0));
    const QColor tlo = KolorStylu(35);
    EXPECT_EQ(obraz.pixelColor(int((komorka.left() + 3) * skala), int((komorka.top() + 3) * skala)).rgb(), tlo.rgb());
    EXPECT_EQ(obraz.pixelColor(int((komorka.left() + 3) * skala), int((o.siatka->visualRect(o.siatka->model()->index(0, 0)).top() + 3) * skala)).rgb(),
              KolorStylu(33).rgb())
        << "a caption row gets the automatic caption colour";
    // The rightmost ink of the caption ends 8 pixels before the cell's right edge.
    int prawy = -1;
    // Scans the caption cell, skipping its top and bottom lines, for the rightmost pixel that
    // differs from the background. The exclusive right edge is brzeg, and the ink must end 9 to 11
    // pixels before it.
    for (int x = komorka.left(); x <= komorka.right(); ++x)
        for (int y = komorka.top() + 1; y < komorka.bottom(); ++y)
            if (obraz.pixelColor(int(x * skala), int(y * skala)).rgb() != tlo.rgb())
                prawy = qMax(prawy, x);
    const int brzeg = komorka.right() + 1;
    EXPECT_LE(prawy, brzeg - 8 - 1);
    EXPECT_GE(prawy, brzeg - 8 - 3);
}

TEST(IniGrid, TitleCellsTakeTheGradientUnderTheProgramsStyle)
{
    // Sets the sa_SzarNieb look for this test; the gradient strength 30 below then applies to
    // title cells.
    const TwygladTestowy wyglad(sa_SzarNieb, true);
    Parametry p;
    Okno o;
    o.siatka->BudujGrid(Definiuj(1, {}, p));
    o.siatka->setXautoGradient(30);
    o.Pokaz();
    // A column of the first title past its text, from the top down to the line.
    const auto kolumna = [&] {
        const QImage obraz = o.siatka->horizontalHeader()->grab().toImage();
        const double skala = obraz.devicePixelRatio();
        // A column of pixels 12 px left of the first column's right edge, past the title's text.
        const int x = int((o.siatka->columnWidth(0) - 12) * skala);
        QList<QRgb> piksele;
        for (int y = 0; y < obraz.height(); ++y)
            piksele << (obraz.pixel(x, y) & 0xFFFFFF);
        return piksele;
    };
    // The header's last pixel row is the line in style colour 23.
    const QRgb linia = KolorStylu(23).rgb() & 0xFFFFFF;
    const QList<QRgb> gradient = kolumna();
    ASSERT_GE(gradient.size(), 8);
    EXPECT_EQ(gradient.last(), linia);
    EXPECT_EQ(gradient.first(), o.siatka->GradientPoczatek().rgb() & 0xFFFFFF);
    EXPECT_NE(gradient.first(), gradient[gradient.size() - 4]) << "the title's background runs from top to bottom";
    EXPECT_NE(o.siatka->GradientPoczatek(), o.siatka->GradientKoniec());

    // Strength 0 paints every row above the line in the flat style colour 31.
    o.siatka->setXautoGradient(0);
    const QList<QRgb> plaski = kolumna();
    for (int y = 0; y < plaski.size() - 1; ++y)
        EXPECT_EQ(plaski[y], KolorStylu(31).rgb() & 0xFFFFFF) << "row " << y;
    EXPECT_EQ(plaski.last(), linia);

    // The plain look keeps the flat fixed colour whatever the strength.
    UstawStylKolorow(sa_Win10nor, false);
    o.siatka->setXautoGradient(30);
    const QList<QRgb> bez = kolumna();
    EXPECT_EQ(bez.first(), bez[bez.size() - 4]);
}

// SprawdzWartosc runs on a grid that is never shown. It returns the normalised text, or raises the
// error display when it refuses, and with XerrorMsg off it throws EPrzerwanie.
TEST(IniGrid, LeavingACellChecksAndRewritesItsValue)
{
    Parametry p;
    TiniGrid s;
    s.BudujGrid(Definiuj(1, {}, p));
    struct P {
        int wiersz;
        const char* tekst;
        const char* wynik; // nullptr: refused
    };
    // Worked cases: "1.2.2026" pads to "01.02.2026", "31.02.2026" is refused, ".." clears the
    // date, an empty boolean becomes "NIE", and text keeps its spaces.
    const P przypadki[] = {
        {2, "-100", "-100"},   {2, "150", nullptr},           {2, "1,5", nullptr},
        {3, "100", "100"},     {3, "100,01", nullptr},        {4, "1234,5", "1.234,50"},
        {4, "1.234,5", "1.234,50"}, {4, "1234.5", nullptr},   {5, "1.2.2026", "01.02.2026"},
        {5, "31.02.2026", nullptr}, {5, "..", ""},           {6, "", "NIE"},
        {6, "TAK", "TAK"},     {6, "tak", nullptr},           {1, " dowolny ", " dowolny "},
    };
    for (const P& c : przypadki) {
        SCOPED_TRACE(c.tekst);
        const QString t = QString::fromUtf8(c.tekst);
        if (c.wynik)
            EXPECT_EQ(s.SprawdzWartosc(c.wiersz, t), QString::fromUtf8(c.wynik));
        else
            EXPECT_EQ(KomunikatBledu([&] { s.SprawdzWartosc(c.wiersz, t); }), "Niepoprawna wartość");
    }
    s.setProperty("XerrorMsg", false);
    EXPECT_THROW(s.SprawdzWartosc(2, QStringLiteral("150")), EPrzerwanie);
}

TEST(IniGrid, CellEditorsGetTheSharedContextMenuAndDialogRowsSignalTheOwner)
{
    QList<QWidget*> podlaczone;
    // The hook receives every widget that gets the shared context menu. It is reset at the end so
    // it does not reach later tests.
    HakMenuKontekstowego = [&](QWidget* w) { podlaczone << w; };
    Okno o;
    QString s;
    // With no caption row, row 0 is the 5-character text and row 1 the dialog row.
    TdefineIni d(ci_DefPisz, {}, true);
    d.Okno(s, QString(), QStringLiteral("Tekst"), 5, QString());
    d.Dial(s, QString(), QStringLiteral("Wybierz"), false);
    TgrupaIni g;
    d.WydajGrupe(g);
    o.siatka->BudujGrid(g);
    o.Pokaz();
    auto* e = qobject_cast<QLineEdit*>(o.Edytuj(0));
    ASSERT_TRUE(e);
    EXPECT_TRUE(podlaczone.contains(e));
    EXPECT_EQ(e->maxLength(), 5);
    int nr = -1;
    // PrzyciskEdycji carries the row whose dialog button was pressed.
    QObject::connect(o.siatka, &TiniGrid::PrzyciskEdycji, [&](int n) { nr = n; });
    QWidget* w = o.Edytuj(1);
    ASSERT_TRUE(w);
    // The dialog button is found under the parent of the focused editor widget.
    auto* przycisk = w->parentWidget()->findChild<QToolButton*>();
    ASSERT_TRUE(przycisk);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    EXPECT_EQ(nr, 1);
    HakMenuKontekstowego = nullptr;
}

// The parameters dialog opened with its grids scrolling: a window sized to its
// content shows every row, the grid's size hint growing with its rows and
// with its captions' column.
TEST(IniGrid, AWindowSizedToItsContentShowsEveryRowWithoutScrolling)
{
    // Fourteen items with long captions and no caption row.
    TgrupaIni g;
    for (int i = 1; i <= 14; ++i) {
        TopisIni o;
        o.Klucz = QStringLiteral("Klucz%1").arg(i);
        o.naEkranie = QStringLiteral("Parametr o dość długim opisie numer %1").arg(i);
        g.push_back(o);
    }
    QDialog okno;
    auto* u = new QVBoxLayout(&okno);
    auto* siatka = new TiniGrid(&okno);
    u->addWidget(siatka);
    siatka->BudujGrid(g);
    // The caption column is as wide as the longest caption plus 24, so the width hint must take in
    // that column.
    siatka->setColumnWidth(0, siatka->fontMetrics().horizontalAdvance(g.back().naEkranie) + 24);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_FALSE(siatka->verticalScrollBar()->isVisible())
        << "the grid is " << siatka->height() << " high for rows of " << siatka->verticalHeader()->length();
    EXPECT_FALSE(siatka->horizontalScrollBar()->isVisible())
        << "the grid is " << siatka->width() << " wide for columns of " << siatka->columnWidth(0) << " + "
        << siatka->columnWidth(1) << ", hint " << siatka->sizeHint().width() << " x " << siatka->sizeHint().height()
        << ", viewport " << siatka->viewport()->width() << ", header " << siatka->horizontalHeader()->length();
    // The viewport must be at least as tall as all rows together.
    EXPECT_GE(siatka->viewport()->height(), siatka->verticalHeader()->length());
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/IniGrid_wszystkie_wiersze.png"));
}
