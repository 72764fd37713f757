// Reading the assigned PPK register numbers into HR: a defective file or a
// user without the HR write right changes nothing; every number not written
// is listed with its reason beside the file.
#include "FirmaKedu.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulKadry.h"
#include "declarations/NumeryPPK.h"
#include "declarations/ProcesPPK.h"
#include "framework/core/Bledy.h"
#include "framework/core/StronyKodowe.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Three persons in HR and an HR module opened writable, set as the PPK process's HR board. Output
// goes to a temporary folder that is removed with the fixture.
class NumeryPPK : public FirmaKedu {
protected:
    QTemporaryDir wyj;
    TskryptDialogowPlikow dialogi;
    // Built as part of the fixture, before SetUp runs, with the firm's user as it stands at that
    // moment.
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};
    int kowalski = 0, nowak = 0, lis = 0;

    void SetUp() override
    {
        FirmaKedu::SetUp();
        ZalogujAdministratora();
        ASSERT_TRUE(wyj.isValid());
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
        lis = Osoba(QStringLiteral("Lis"), QStringLiteral("Olga"));
        // Kowalski can be found by PESEL alone. Nowak has a PESEL but already holds the number
        // STARY1. Lis has no PESEL, only a document kind and number.
        Ustaw(kowalski, "Pesel = '44051401458'");
        Ustaw(nowak, "Pesel = '85031201233', RodzajKosztow = 'STARY1'");
        Ustaw(lis, "KodDokum = '1', Dowod = 'ABC123456'");
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(true); // as the HR window opens it: writable
        // ParPPK is shared by the whole process, so it is cleared before use and again in
        // TearDown. Otherwise it would keep pointers to mk after the fixture that owns mk is gone.
        ParPPK().czysc();
        // Both the input file and the remarks file nadane_UWAGI.txt lie in this folder.
        ParPPK().Fkatalog = wyj.path() + u'/';
        ParPPK().FParKadry.MK = &mk;
        ParPPK().FParKadry.Kadry = mk.Kadry;
    }
    void TearDown() override
    {
        ParPPK().czysc();
        FirmaKedu::TearDown();
    }
    static void Ustaw(int id, const char* co)
    {
        // The fragment is pasted into the SQL as given, so callers pass complete assignments with
        // their own quotes.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + TtekstSQL(co)
                                     + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    static QString Numer(int id)
    {
        // Numbers are kept in RodzajKosztow. NULL reads as an empty string, and surrounding spaces
        // are trimmed.
        return Wartosc(TtekstSQL("SELECT COALESCE(RodzajKosztow, '') FROM TBL_KADRY WHERE IDOSOBY = ")
                       + TtekstSQL::Wartosc(id))
            .toString()
            .trimmed();
    }
    // Reads the lines as the institution's file; the remarks question is answered No.
    void Importuj(const QStringList& linie)
    {
        QFile f(wyj.path() + QStringLiteral("/nadane.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The lines are joined with CRLF, and a UTF-8 byte-order mark is put in front.
        f.write(linie.join(QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF"));
        f.close();
        dialogi.odpowiedzi.push_back(f.fileName());
        // The answers are used in order: the file dialog gets the path, the first question gets
        // OK, and the second, about remarks, gets No.
        Skrypt().odpowiedzi.push_back(mrOK);
        Skrypt().odpowiedzi.push_back(mrNie);
        OdbiorNumerowPPK();
    }
    QString Uwagi() const
    {
        QFile f(wyj.path() + QStringLiteral("/nadane_UWAGI.txt"));
        // The remarks file is read as code page 1250; a missing file gives an empty string.
        return f.open(QIODevice::ReadOnly) ? DekodujZeStrony(f.readAll(), KodStrony_1250) : QString();
    }
    static QString Tytuly() { return TytulyNumerowPPK().join(u';'); }
};

TEST_F(NumeryPPK, EachLineIsWrittenOrRefusedWithItsReason)
{
    // The board's current row is noted first, so the test can show that reading the file returns
    // to it.
    mk.Kadry->Pierwszy();
    const QByteArray wiersz = mk.Kadry->Zakladka();
    Importuj({Tytuly(),
              QStringLiteral("\"1\";\"44051401458\";\"\";\"\";\"\";\"KOWALSKI\";\"JAN\";\"PPK-1\";\"\""),
              QStringLiteral("2;85031201233;;;;Nowak;Anna;PPK-2;x"),
              QStringLiteral("3;;D;abc123456;;Lis;Olga;PPK-3;x"),
              QStringLiteral("4;;;;;Lis;Olga;;x"),
              QStringLiteral("5;;;;;Lis;Olga;123456789012345678901;x"),
              QStringLiteral("6;;D;ABC123456;;Lis;Olga;PPK\x01" "6;x"),
              QStringLiteral("7;;P;ABC123456;;Lis;Olga;PPK-7;x"),
              QStringLiteral("8;99999999999;;;;Obcy;Ktoś;PPK-8;x")});
    EXPECT_EQ(Numer(kowalski), QStringLiteral("PPK-1"));
    // Nowak's earlier number is kept.
    EXPECT_EQ(Numer(nowak), QStringLiteral("STARY1"));
    EXPECT_EQ(Numer(lis), QStringLiteral("PPK-3"));
    EXPECT_EQ(mk.Kadry->Zakladka(), wiersz) << "the board's row comes back";
    const QString odmowa = QStringLiteral("  NIE WPISANO NUMERU DO KADR  ");
    // Each line of the file gets one remarks line, in file order, whether written or refused, each
    // ending in CRLF. The control character shows as '?'.
    EXPECT_EQ(Uwagi(),
              QStringLiteral("          Kowalski Jan - nr ewidencji:  PPK-1  wpisano do kadr\r\n"
                             "BŁĄD!  -  Nowak Anna - nr ewidencji:  PPK-2")
                  + odmowa
                  + QStringLiteral("( OSOBA JUŻ MA NUMER )\r\n"
                                   "          Lis Olga - nr ewidencji:  PPK-3  wpisano do kadr\r\n"
                                   "BŁĄD!  -  Lis Olga - NIE NADANO NUMERU EWIDENCJI\r\n"
                                   "BŁĄD!  -  Lis Olga - nr ewidencji:  123456789012345678901")
                  + odmowa
                  + QStringLiteral("( NUMER DŁUŻSZY NIŻ 20 ZNAKÓW )\r\n"
                                   "BŁĄD!  -  Lis Olga - nr ewidencji:  PPK?6")
                  + odmowa
                  + QStringLiteral("( NIEDOZWOLONE ZNAKI W NUMERZE )\r\n"
                                   "BŁĄD!  -  Lis Olga - nr ewidencji:  PPK-7")
                  + odmowa
                  + QStringLiteral("( BRAK OSOBY )\r\n"
                                   "BŁĄD!  -  Obcy Ktoś - nr ewidencji:  PPK-8")
                  + odmowa + QStringLiteral("( BRAK OSOBY )\r\n"));
}

TEST_F(NumeryPPK, ADefectiveFileWritesNothing)
{
    // Three defects, each stopping the whole file: a heading with no data, a data line whose first
    // field is refused, and a line with 8 fields where the others have 9.
    struct {
        QStringList linie;
        const char* blad;
    } const przypadki[] = {
        {{Tytuly()}, "nie zawiera danych"},
        {{Tytuly(), QStringLiteral("1;44051401458;;;;Kowalski;Jan;PPK-1;x"),
          QStringLiteral("3;85031201233;;;;Lis;Olga;PPK-2;x")},
         "wiersz: 3 - błąd  \"3\" (kolumna 1)"},
        {{Tytuly(), QStringLiteral("1;44051401458;;;;Kowalski;Jan;PPK-1")}, "wiersz: 2 - niepoprawna liczba pól"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.blad);
        Skrypt().Wyczysc();
        QFile::remove(wyj.path() + QStringLiteral("/nadane_UWAGI.txt")); // a new run never replaces it
        Importuj(p.linie);
        // Even the valid first line of the second case is not written, so a defect anywhere keeps
        // every number out.
        EXPECT_EQ(Numer(kowalski), QString());
        EXPECT_EQ(Uwagi(), QStringLiteral("BŁĄD!  -  plik CSV - ") + QString::fromUtf8(p.blad) + QStringLiteral("\r\n"));
        ASSERT_FALSE(Skrypt().pokazane.empty());
        // The same reason is shown to the user, followed by the notice that nothing was written.
        EXPECT_EQ(Skrypt().pokazane.front().tekst,
                  ZamienKreskiNaEnter(QString::fromUtf8(p.blad) + QStringLiteral("||Nie zapisano numerów do kadr")));
    }
}

TEST_F(NumeryPPK, AListIsReadAsUtf8OrWindows1250AndAnotherOrAnOversizedOneChangesNothing)
{
    const int luczak = Osoba(QStringLiteral("Łuczak"), QStringLiteral("Żaneta"));
    Ustaw(luczak, "Pesel = '02070803628'");
    // The board is closed and reopened so that it holds the person added after SetUp opened it.
    mk.Kadry->Zamknij();
    mk.OtworzKadry(true); // the board sees her
    const QString plik = wyj.path() + QStringLiteral("/nadane.csv");
    const QString tekst = Tytuly() + QStringLiteral("\r\n1;02070803628;;;;ŁUCZAK;ŻANETA;PPK-9;x\r\n");
    // Writes the given bytes and, when rozmiar is above 0, resizes the file to that size. The
    // inner block closes the file before it is read. EPrzerwanie is caught because a refused file
    // ends the reading that way.
    const auto importuj = [&](const QByteArray& bajty, qint64 rozmiar) {
        {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bajty);
            if (rozmiar > 0) {
                ASSERT_TRUE(f.resize(rozmiar)); // sparse: no disk used
            }
        }
        Skrypt().Wyczysc();
        dialogi.odpowiedzi.push_back(plik);
        Skrypt().odpowiedzi.push_back(mrOK);
        Skrypt().odpowiedzi.push_back(mrNie);
        try {
            OdbiorNumerowPPK();
        } catch (const EPrzerwanie&) {
            // the refusal was shown
        }
    };

    // The list is encoded in code page 852. The refusal names that code page and file row 2, the
    // first line with Polish letters, and no number is written.
    importuj(TekstNaBajtyStrony(tekst, KodStrony_852), 0);
    EXPECT_TRUE(Skrypt().bledy.join(QLatin1Char('|')).contains(QStringLiteral("DOS Latin-2 (852) - wiersz 2")))
        << Skrypt().bledy.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Numer(luczak), QString());

    // An empty file grown to one byte over NajwiekszyPlikNumerowPPK is refused on its size alone.
    importuj(QByteArray(), NajwiekszyPlikNumerowPPK + 1);
    EXPECT_TRUE(Skrypt().bledy.join(QLatin1Char('|')).contains(
        QStringLiteral("plik CSV z numerami ewidencji PPK może mieć najwyżej 32 MB")))
        << Skrypt().bledy.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Numer(luczak), QString());

    // UTF-8 without a byte-order mark: the name matches, the number is written.
    importuj(tekst.toUtf8(), 0);
    EXPECT_EQ(Numer(luczak), QStringLiteral("PPK-9"));
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('|')).toStdString();
}

TEST_F(NumeryPPK, WithoutTheWriteRightOrWithAFilterNothingHappens)
{
    // With these uuKad and uuPla values the reading throws EPrzerwanie after a single refusal.
    Tuzytkownik czyta;
    czyta.uuKad = 1;
    czyta.uuPla = 2;
    FirmaTestu().UstawUzytkownika(czyta);
    Skrypt().Wyczysc();
    EXPECT_THROW(Importuj({Tytuly(), QStringLiteral("1;44051401458;;;;Kowalski;Jan;PPK-1;x")}), EPrzerwanie);
    const auto odmowy = std::count_if(Skrypt().pokazane.begin(), Skrypt().pokazane.end(), [](const auto& k) {
        return k.tekst.contains(QStringLiteral("nie ma uprawnień do zapisywania danych"));
    });
    EXPECT_EQ(odmowy, 1) << "asked once, before anything is written";
    EXPECT_EQ(Numer(kowalski), QString());
    // The refusal comes before the remarks file is made.
    EXPECT_FALSE(QFile::exists(wyj.path() + QStringLiteral("/nadane_UWAGI.txt")));

    ZalogujAdministratora();
    mk.Kadry->UstawFiltr(TtekstSQL("IDOSOBY > 0"));
    mk.Kadry->UstawFiltrowany(true);
    Skrypt().Wyczysc();
    // Leftovers from the first half are dropped, so an empty pokazane shows that no file dialog
    // opened here.
    dialogi.odpowiedzi.clear();
    dialogi.pokazane.clear();
    OdbiorNumerowPPK();
    EXPECT_TRUE(dialogi.pokazane.empty());
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Ta funkcja wymaga wyłączenia filtrowania.")));
}

} // namespace
