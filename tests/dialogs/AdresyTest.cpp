#include "dialogs/Adresy.h"

#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void Zrzut(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

TAdresaci Trzy()
{
    TAdresaci a;
    a.dopisz(true, QStringLiteral("Kowalski Jan"), QStringLiteral("ul. Polna 5"), QStringLiteral("00-950 Warszawa"));
    a.dopisz(false, QStringLiteral("Nowak Anna"), QStringLiteral("ul. Długa 7/2"), QStringLiteral("31-100 Kraków"));
    a.dopisz(true, QStringLiteral("Firma \"Ala; i Ola\""), QStringLiteral("Rynek 1"), QStringLiteral("80-001 Gdańsk"));
    return a;
}

TEST(Adresaci, ElementsMarksAndRanges)
{
    TAdresaci a = Trzy();
    EXPECT_TRUE(a.idxOk(2));
    EXPECT_FALSE(a.idxOk(3));
    EXPECT_FALSE(a.idxOk(-1));
    const TAdresat poza = a.wydaj(7);
    EXPECT_FALSE(poza.Pzaznacz);
    EXPECT_TRUE(poza.Padresat.isEmpty() && poza.PulicaNr.isEmpty() && poza.PkodMias.isEmpty());
    a.oznacz(9);
    a.oznacz(-1);
    EXPECT_TRUE(a.prawda(0));
    EXPECT_FALSE(a.prawda(1));
    EXPECT_FALSE(a.prawda(5));
    a.oznacz(1);
    EXPECT_TRUE(a.prawda(1));
    a.calosc(false);
    EXPECT_FALSE(a.zaznaczono());
    a.calosc(true);
    EXPECT_TRUE(a.prawda(2));
}

TEST(Adresaci, SearchIsCaseBlindAndNeverSpansAddresseeAndStreet)
{
    const TAdresaci a = Trzy();
    struct Przypadek {
        const char* fraza;
        bool dalej;
        int poz;
        bool wynik;
        int cel;
    };
    const Przypadek przypadki[] = {
        {"nowak", false, 2, true, 1},          // from the start, whatever the current item
        {"ul.", true, 0, true, 1},             // the next after the current one
        {"ul.", true, 1, false, 2},            // none after: cel holds the last tried
        {"5" "00-950", false, 0, true, 0},     // street end + postal start
        {"7/231-100", false, 0, true, 1},
        {"janul.", false, 0, false, 2},        // addressee + street never join
        {"jan|ul", false, 0, true, 0},         // the separator itself may be typed
        {"KRAKÓW", true, 2, false, -1},        // start beyond the list
    };
    for (const Przypadek& p : przypadki) {
        int cel = -1;
        EXPECT_EQ(a.Znaleziono(QString::fromUtf8(p.fraza), p.dalej, p.poz, cel), p.wynik) << p.fraza;
        EXPECT_EQ(cel, p.cel) << p.fraza;
    }
}

class EksportAdresow : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
};

TEST_F(EksportAdresow, WritesMarkedRowsWithBomTitlesAndQuotes)
{
    const QString plik = katalog.filePath("adresy.csv");
    dialogi.odpowiedzi.push_back(plik);
    TAdresyExport d(nullptr, Trzy());
    d.show();
    Zrzut(&d, "eksport_adresow.png");
    d.Eksportuj->click();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    EXPECT_EQ(QString::fromUtf8(bajty.mid(3)),
              QStringLiteral("ADRESAT;ULICA_NR;KOD_MIASTO\r\n"
                             "Kowalski Jan;ul. Polna 5;00-950 Warszawa\r\n"
                             "\"Firma \"\"Ala; i Ola\"\"\";Rynek 1;80-001 Gdańsk\r\n"));
    EXPECT_EQ(BityPraw(plik), 0600);
    ASSERT_FALSE(Skrypt().pokazane.empty());
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Wyeksportowano  2  adresów do pliku:\r") + plik))
        << Skrypt().OstatniTekst().toStdString();
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, QStringLiteral("Adresy"));

    // Marks changed in the dialog stay there; nothing marked refuses the export.
    const TAdresaci wzor = Trzy();
    TAdresyExport pusty(nullptr, wzor);
    pusty.Lista->Wyczysc->click();
    EXPECT_TRUE(wzor.zaznaczono());
    Skrypt().Wyczysc();
    pusty.Eksportuj->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak pozycji do wyeksportowania !"));
    EXPECT_EQ(dialogi.pokazane.size(), 1u) << "no save dialog without rows";
    // A ticked item is marked in the dialog's own list.
    pusty.Lista->Model->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(pusty.Lista->Adresy.prawda(1));
    EXPECT_FALSE(pusty.Lista->Adresy.prawda(0));
}

TEST_F(EksportAdresow, SearchDialogFindsNextAndReportsTheUpperCasePhrase)
{
    TAdresyExport d(nullptr, Trzy());
    d.show();
    WDialogu<TAdresySzuka>([](TAdresySzuka* s) {
        Zrzut(s, "szukaj_adresata.png");
        s->Fraza->setEditText(QStringLiteral("ul."));
        EXPECT_EQ(s->Fraza->currentText(), QStringLiteral("UL."));
        EXPECT_TRUE(s->OdPoczatku->isDefault());
        s->OdPoczatku->click();
    });
    d.Lista->Szukaj->click();
    EXPECT_EQ(d.Lista->Lista->currentIndex().row(), 0);
    WDialogu<TAdresySzuka>([](TAdresySzuka* s) {
        EXPECT_TRUE(s->Nastepne->isDefault()) << "the remembered phrase searches on";
        s->Nastepne->click();
    });
    d.Lista->Szukaj->click();
    EXPECT_EQ(d.Lista->Lista->currentIndex().row(), 1);
    Skrypt().Wyczysc();
    d.Lista->SzukajDalej(QStringLiteral("ul."), true);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono frazy:  \"UL.\""));
    EXPECT_TRUE(HistoriaFraz().contains(QStringLiteral("UL.")));
    EXPECT_EQ(HistoriaFraz().count(QStringLiteral("UL.")), 1);
}

} // namespace
