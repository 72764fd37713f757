// The HR board's address tools: the envelope export of the persons the
// board's filter shows and the label printing, opened as the clerk opens them.
#include "KadryTestowe.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulKadry.h"
#include "database/PlikiProgramu.h"
#include "database/dostep/Polaczenie.h"
#include "dialogs/Etykiety.h"
#include "hr/AdresyKadr.h"
#include "shell/HakiPlanszy.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// The result of save is ignored, so a failed screenshot never fails a test. mkpath runs first
// because save does not create missing folders.
void Zrzut(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

class AdresyKadr : public KadryTestowe {
protected:
    // Captured when the fixture is constructed, before SetUp installs the board hooks, so TearDown
    // can put back the value the hook had before this test.
    decltype(HakFiltraPlanszy) zapisFiltra = HakFiltraPlanszy;

    void SetUp() override
    {
        KadryTestowe::SetUp();
        // The hooks must be in place before any test opens the board.
        InstalujHakiPlanszy();
    }
    void TearDown() override
    {
        // The board closes before the hook is restored and before the base fixture tears down the
        // firm beneath it.
        ZamknijPlansze();
        HakFiltraPlanszy = zapisFiltra;
        KadryTestowe::TearDown();
    }
    // The column name is spliced in as plain text, so only literal column names belong here. The
    // value and the id both go through TtekstSQL::Wartosc.
    static void Ustaw(int id, const char* kolumna, const QString& wartosc)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET %1 = ").arg(QLatin1String(kolumna)))
                                     + TtekstSQL::Wartosc(wartosc) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    // Every person made here gets house number 5 and postal code 00-950, so only the street and
    // the city tell the rows apart.
    static int ZAdresem(const QString& nazwisko, const QString& imie, const QString& ulica, const QString& miasto)
    {
        const int id = Osoba(nazwisko, imie);
        Ustaw(id, "Ulica", ulica);
        Ustaw(id, "Dom", QStringLiteral("5"));
        Ustaw(id, "Kod", QStringLiteral("00-950"));
        Ustaw(id, "Miasto", miasto);
        return id;
    }
};

TEST_F(AdresyKadr, EnvelopeExportTakesThePersonsTheFilterShows)
{
    const int a = ZAdresem(QStringLiteral("Adamski"), QStringLiteral("Jan"), QStringLiteral("Polna"), QStringLiteral("Warszawa"));
    ZAdresem(QStringLiteral("Borowski"), QStringLiteral("Piotr"), QStringLiteral("Leśna"), QStringLiteral("Radom"));
    const int c = ZAdresem(QStringLiteral("Cichy"), QStringLiteral("Ewa"), QStringLiteral("Długa"), QStringLiteral("Kraków"));
    // Only Cichy gets a correspondence address, so the export line for Cichy shows which address
    // the Yes answer chose.
    Ustaw(c, "Z_Miasto", QStringLiteral("Gdynia"));
    Ustaw(c, "Z_Ulica", QStringLiteral("Morska"));
    Ustaw(c, "Z_Kod", QStringLiteral("81-001"));
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    // For each id, the loop walks from the first row to the row with that IDOSOBY and marks it. An
    // id that is missing leaves the cursor at Eof.
    for (int id : {a, c}) {
        p->exDaneSet->Pierwszy();
        while (!p->exDaneSet->Eof() && p->exDaneSet->PoleONazwie(QStringLiteral("IDOSOBY"))->Calkowita() != id)
            p->exDaneSet->Nastepny();
        p->MK->ZaznaczBiezaca(true, true);
    }
    ASSERT_TRUE(p->FiltrPK);
    // Filtering by the marker leaves Adamski and Cichy shown and Borowski hidden.
    p->FiltrPK->FiltrujWgZnacznika(true, QStringLiteral("Pole Kadr dla FILTRA"));

    QTemporaryDir folder;
    const QString plik = folder.filePath("koperty.csv");
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(plik);
    Skrypt().odpowiedzi = {mrTak}; // the correspondence address where there is one
    // The handler is registered before the trigger and runs once the modal dialog opens. Without
    // it, exec would block the test.
    WDialogu<TAdresyExport>([](TAdresyExport* d) {
        // Two rows: the export lists only the persons the filter shows.
        EXPECT_EQ(d->Lista->Model->rowCount(), 2);
        Zrzut(d, "kadry_koperty.png");
        d->Eksportuj->click();
        d->Zamknij->click();
    });
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryKoperty"))->trigger();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines end with CRLF, and SkipEmptyParts stops a trailing CRLF from adding a row. The
    // expected three lines are one first line plus the two marked persons.
    const QStringList wiersze = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(wiersze.size(), 3) << wiersze.join(u'/').toStdString();
    EXPECT_TRUE(wiersze[1].startsWith(QStringLiteral("Adamski Jan;")));
    EXPECT_TRUE(wiersze[1].contains(QStringLiteral("Warszawa")));
    EXPECT_TRUE(wiersze[2].startsWith(QStringLiteral("Cichy Ewa;")));
    // Gdynia comes from Z_Miasto. Without the Yes answer, the home city Kraków would stand there.
    EXPECT_TRUE(wiersze[2].contains(QStringLiteral("Gdynia"))) << wiersze[2].toStdString();
    EXPECT_FALSE(wiersze.join(u'/').contains(QStringLiteral("Borowski")));
}

TEST_F(AdresyKadr, LabelActionOpensTheLayoutThenThePrintingDialog)
{
    ZAdresem(QStringLiteral("Adamski"), QStringLiteral("Jan"), QStringLiteral("Polna"), QStringLiteral("Warszawa"));
    // Gives the layout dialog one layout to offer: 3 columns, 8 rows, label size 70 by 37, no
    // margins or gaps.
    BazaTechnTestu()->Wykonaj(
        TtekstSQL("INSERT INTO TBL_ETYKIETY (NAZWAUE, WIERSZE, KOLUMNY, WYMIARX, WYMIARY, MARGINL, MARGING, ODSTEPX, "
                  "ODSTEPY, OPISADR, ULICANR, KODMIAS) VALUES ('A4 3x8', 8, 3, 70, 37, 0, 0, 0, 0, 12, 12, 12)"));
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    bool uklad = false, druk = false;
    // The two handlers match by dialog type. The flags prove that one action opened both dialogs.
    WDialogu<TEtykietyUklad>([&](TEtykietyUklad* d) {
        uklad = true;
        Zrzut(d, "kadry_uklad_etykiet.png");
        d->OK->click();
    });
    WDialogu<TEtykietyDruk>([&](TEtykietyDruk* d) {
        druk = true;
        // The printing dialog carries the 3 columns of the inserted layout.
        EXPECT_EQ(d->Uklad.Kolumny, 3);
        EXPECT_EQ(d->Lista->Model->rowCount(), 1);
        Zrzut(d, "kadry_druk_etykiet.png");
        d->Anuluj->click();
    });
    // The scripted answer for a message box that the action may raise.
    Skrypt().odpowiedzi = {mrNie};
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryNalepki"))->trigger();
    EXPECT_TRUE(uklad);
    EXPECT_TRUE(druk);
}

} // namespace
