/*
 * Tests the INI store TvirIni and its wrapper TservisIni, with data coming from text, from files
 * and from a callback. A table of cases checks the parsing and writing rules on text held in
 * memory. For each case it compares what the reads return, the text rebuilt by XtrescIni and the
 * Xzmieniono flag. Further tests time lookups against the number of keys and check that a file
 * keeps its encoding and mark. They also check that a reading TservisIni writes nothing, that the
 * IO event sees and changes values, and how save errors and the callback source behave.
 */
#include "PlikTestowy.h"

#include "framework/core/VirIni.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "ZestawTestowy.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One table case: the source text, an action whose reads are compared with wynik, the expected
// rebuilt text and the expected change flag.
struct PrzypadekIni {
    const char* opis;
    QString tekst;
    std::function<QString(TvirIni&)> dzialanie; // what it reads, joined by "|"
    QString wynik;
    QString tresc;   // XtrescIni afterwards; empty: not checked
    // Expected Xzmieniono after the action: rebuilding the text on load leaves it false, as in the
    // first case where "b = 2" becomes "b=2"; the writes, erasures and replacements below set it.
    bool zmieniono;
};

} // namespace

TEST(VirIni, PrzypadkiTekstu)
{
    // Keys before any header form the unnamed section, which is read with "" and written first;
    // the rebuilt text trims spaces around =, ends lines with CRLF and closes each section with an
    // empty line.
    const std::vector<PrzypadekIni> przypadki = {
        {"klucz przed sekcją i spacje wokół =", "a=1\r\n[S]\r\nb = 2",
         [](TvirIni& i) -> QString { return i.ReadString("", "a", "?") + "|" + i.ReadString("s", "B", "?"); }, "1|2",
         "a=1\r\n\r\n[S]\r\nb=2\r\n\r\n", false},
        {"powtórzony klucz: pierwsza pisownia i miejsce, ostatnia wartość", "[S]\nk=1\nx=5\nK=2",
         [](TvirIni& i) -> QString { return i.ReadString("S", "k", "?"); }, "2", "[S]\r\nk=2\r\nx=5\r\n\r\n", false},
        {"wielkość liter bez znaczenia, akcenty tak", "[Sekcja]\nklucz=1\n[SEKCJA]\nKLUCZ=2\n\u00e9=3\n\u00e8=4",
         [](TvirIni& i) -> QString {
             // Both headers merge into one section, and the later KLUCZ=2 wins; case folding
             // covers accented letters, so É finds é=3, while È stays a key distinct from É and
             // finds è=4.
             return i.ReadString("sekcja", "Klucz", "?") + "|" + i.ReadString("SEKCJA", "\u00c9", "?") + "|" +
                    i.ReadString("sekcja", "\u00c8", "?");
         },
         "2|3|4", "", false},
        {"nagłówek bez ] i pusty nagłówek", "[Bez nawiasu\nx=1\n[ ]\ny=2\n[bez NAWIASU]\nz=3",
         [](TvirIni& i) -> QString {
             // A header missing its ] still names a section, and the later "[bez NAWIASU]" joins
             // it; the blank header "[ ]" is the unnamed section, so y moves to the top and
             // ReadSections lists only the named section.
             QStringList s;
             i.ReadSections(s);
             return i.ReadString("Bez nawiasu", "x", "?") + "|" + i.ReadString("", "y", "?") + "|" +
                    i.ReadString("bez nawiasu", "z", "?") + "|" + s.join(",");
         },
         "1|2|3|Bez nawiasu", "y=2\r\n\r\n[Bez nawiasu]\r\nx=1\r\nz=3\r\n\r\n", false},
        {"pusta wartość daje domyślną", "[S]\nk=\n",
         [](TvirIni& i) -> QString {
             // An empty value counts as absent for every type: each read returns its own default.
             return i.ReadString("S", "k", "d") + "|" + (i.ReadBool("S", "k", true) ? "T" : "N") + "|" +
                    QString::number(i.ReadInteger("S", "k", 7));
         },
         "d|T|7", "", false},
        {"data 0 zapisana czyta się jako domyślna", "",
         [](TvirIni& i) -> QString {
             // Writing date 0 stores an empty value, which then reads as the default for both
             // string and date, yet the write still sets the change flag.
             i.WriteDate("S", "d", 0);
             return i.ReadString("S", "d", "pusta") + "|" + DatNaStr(i.ReadDate("S", "d", KodujDate(2024, 5, 1)));
         },
         "pusta|01.05.2024", "[S]\r\nd=\r\n\r\n", true},
        {"liczby: zero i przecinek", "",
         [](TvirIni& i) -> QString {
             // Floats are written with a comma as the decimal mark and read back from that form; a
             // missing key gives the default 2.5.
             i.WriteFloat("S", "z", 0);
             i.WriteFloat("S", "f", 1234.5);
             i.WriteInteger("S", "i", -12);
             return QString::number(i.ReadFloat("S", "f", 0)) + "|" + QString::number(i.ReadFloat("S", "x", 2.5));
         },
         "1234.5|2.5", "[S]\r\nz=0\r\nf=1234,5\r\ni=-12\r\n\r\n", true},
        {"logiczne: tylko 1 i 0", "[S]\na=TAK\nb=true\nc=1\nd=0",
         [](TvirIni& i) -> QString {
             QString w;
             // Each key gives two letters, from the read with default true and then with default
             // false: TAK and true are not recognised, so a and b give TN like the missing key, c
             // gives TT and d gives NN.
             for (const char* k : {"a", "b", "c", "d", "brak"})
                 w += QString(i.ReadBool("S", k, true) ? "T" : "N") + (i.ReadBool("S", k, false) ? "T" : "N");
             return w;
         },
         "TNTNTTNNTN", "", false},
        {"EraseSection z pustą nazwą zostawia sekcję bez nazwy", "a=1\n[S]\nb=2",
         [](TvirIni& i) -> QString {
             // A blank name does not erase the unnamed section, while " s " is trimmed and matched
             // without case, which removes [S].
             i.EraseSection("  ");
             i.EraseSection(" s ");
             return i.ReadString("", "a", "?");
         },
         "1", "a=1\r\n\r\n", true},
        {"NowaSekcja istniejącej nic nie zmienia", "[S]\nb=2",
         [](TvirIni& i) -> QString {
             // Matched without case, the existing [S] is left alone: c=3 is not added and the flag
             // stays false.
             i.NowaSekcja("s", {"c=3"});
             return i.ReadString("S", "c", "brak");
         },
         "brak", "[S]\r\nb=2\r\n\r\n", false},
        {"NowaSekcja nowej i komentarze", ";opis\n[S]\nb=2",
         [](TvirIni& i) -> QString {
             // Lines given to NowaSekcja are trimmed, a line without = is dropped and a ; line is
             // kept as a comment; writing under KluczKomentarza appends its value as a comment
             // line. ReadSection lists keys only and ReadSectionValues lists key=value pairs, so
             // comments appear in neither.
             i.NowaSekcja("T", {" c = 3 ", "śmieć", "; uwaga"});
             i.WriteString("S", TvirIni::KluczKomentarza, "; dopisek");
             QStringList klucze, wartosci;
             i.ReadSection("T", klucze);
             i.ReadSectionValues("T", wartosci);
             return klucze.join(",") + "|" + wartosci.join(",");
         },
         "c|c=3", ";opis\r\n\r\n[S]\r\nb=2\r\n; dopisek\r\n\r\n[T]\r\nc=3\r\n; uwaga\r\n\r\n", true},
        {"DeleteKey, Czysc i MowaTrescIni", "[S]\nb=2\nc=3",
         [](TvirIni& i) -> QString {
             // DeleteKey matches the key without case; Czysc leaves XtrescIni empty, and
             // MowaTrescIni then loads new text, which alone forms the final content.
             i.DeleteKey("S", "B");
             const QString po = i.ReadString("S", "c", "?") + (i.ValueExists("S", "b") ? "T" : "N");
             i.Czysc();
             const QString pusto = i.XtrescIni().isEmpty() ? "pusto" : "coś";
             i.MowaTrescIni("[X]\r\ny=1");
             return po + "|" + pusto;
         },
         "3N|pusto", "[X]\r\ny=1\r\n\r\n", true},
        {"po DeleteKey i EraseSection dalsze klucze i sekcje znajdują się na swoich miejscach",
         "[A]\na=1\nb=2\nc=3\n[B]\nx=1\n[C]\ny=2",
         [](TvirIni& i) -> QString {
             // Removing a line and a whole section shifts everything after it, and later lookups
             // must still land on the right lines. Writing "C" to an existing key keeps its stored
             // spelling c, so section A ends with b=2, c=9 and the reads give 2, 9, 8.
             i.DeleteKey("A", "a");
             i.WriteString("a", "C", "9");
             i.EraseSection("b");
             i.WriteString("c", "y", "8");
             return i.ReadString("A", "b", "?") + i.ReadString("A", "c", "?") + i.ReadString("C", "y", "?") + "|" +
                    (i.SectionExists("B") ? "T" : "N");
         },
         "298|N", "[A]\r\nb=2\r\nc=9\r\n\r\n[C]\r\ny=8\r\n\r\n", true},
    };
    // Each case gets a new object built from its own text; the description is streamed with every
    // failed expectation so the failing case can be found.
    for (const PrzypadekIni& p : przypadki) {
        TvirIni ini(zTekstuIni, p.tekst);
        EXPECT_EQ(p.dzialanie(ini), p.wynik) << p.opis;
        if (!p.tresc.isEmpty()) {
            EXPECT_EQ(ini.XtrescIni(), p.tresc) << p.opis;
        }
        EXPECT_EQ(ini.Xzmieniono(), p.zmieniono) << p.opis;
    }
}

// Reading, looking up and rewriting n keys costs about n times one key: a
// firm's stored parameters may hold tens of thousands. Half the keys share one
// section, the other half have a section each.
TEST(VirIni, CzasRosnieLiniowoZLiczbaKluczy)
{
    // Builds a text of n keys: the first half in [Wspolna], the rest one per section, so both one
    // long section and many sections are measured.
    const auto tekst = [](int n) {
        QString t = QStringLiteral("[Wspolna]\r\n");
        for (int i = 0; i < n / 2; ++i)
            t += QStringLiteral("Klucz%1=%1\r\n").arg(i);
        for (int i = n / 2; i < n; ++i)
            t += QStringLiteral("[Sekcja%1]\r\nKlucz=%1\r\n").arg(i);
        return t;
    };
    // Returns a job that parses the text, reads and rewrites each shared key using names in other
    // letter case, then reads every single-key section; t is captured by reference and must
    // outlive the timing.
    const auto praca = [](const QString& t, int n) {
        return [&t, n] {
            TvirIni ini(zTekstuIni, t);
            for (int i = 0; i < n / 2; ++i) {
                const QString klucz = QStringLiteral("KLUCZ%1").arg(i);
                if (ini.ReadInteger(QStringLiteral("wspolna"), klucz, -1) != i)
                    ADD_FAILURE() << i;
                ini.WriteInteger(QStringLiteral("Wspolna"), klucz, i + 1);
            }
            for (int i = n / 2; i < n; ++i)
                if (ini.ReadInteger(QStringLiteral("Sekcja%1").arg(i), QStringLiteral("klucz"), -1) != i)
                    ADD_FAILURE() << i;
        };
    };
    // With 2000 and 16000 keys the inputs differ eightfold; the bound 32 lies between linear and
    // quadratic growth.
    constexpr int maly = 2000, duzy = 8 * maly;
    const QString tMaly = tekst(maly), tDuzy = tekst(duzy);
    // Linear work gives about 8 (more when the large input leaves the caches);
    // scanning every key for every key about 64.
    EXPECT_LT(StosunekCzasow(praca(tMaly, maly), praca(tDuzy, duzy)), 32.0);
}

// Each file is written raw, read and extended through TvirIni, then compared byte for byte with
// its original bytes plus the appended line.
TEST(VirIni, PlikZachowujeKodowanie)
{
    QTemporaryDir katalog;
    struct {
        const char* nazwa;
        QByteArray poczatek; // byte-order mark
        QByteArray tresc;    // "[Ł]\r\nk=ż\r\n" in the file's encoding
        QByteArray dopisek;  // "n=ą\r\n" in the same encoding
    } pliki[] = {
        {"ansi.ini", "", "[\xA3]\r\nk=\xBF\r\n", "n=\xB9\r\n"},
        {"utf8.ini", "\xEF\xBB\xBF", "[\xC5\x81]\r\nk=\xC5\xBC\r\n", "n=\xC4\x85\r\n"},
        {"utf16.ini", QByteArray("\xFF\xFE", 2),
         QByteArray("[\0\x41\x01]\0\r\0\n\0k\0=\0\x7C\x01\r\0\n\0", 20), QByteArray("n\0=\0\x05\x01\r\0\n\0", 10)},
    };
    for (const auto& p : pliki) {
        const QString sciezka = katalog.filePath(p.nazwa);
        Zapisz(sciezka, p.poczatek + p.tresc);
        {
            // The inner scope ends the object before the file is read back, so the change is saved
            // on destruction; the lowercase section name and uppercase key still find [Ł] and k.
            TvirIni ini(sciezka);
            EXPECT_EQ(ini.ReadString(QStringLiteral("ł"), "K", "?"), QStringLiteral("ż")) << p.nazwa;
            ini.WriteString(QStringLiteral("Ł"), "n", QStringLiteral("ą"));
        }
        // The encoding stays, with its mark; the empty line closes the section.
        const QByteArray pusta = p.poczatek.size() == 2 ? QByteArray("\r\0\n\0", 4) : QByteArray("\r\n");
        EXPECT_EQ(Plik(sciezka), QByteArray(p.poczatek + p.tresc + p.dopisek + pusta)) << p.nazwa;
    }
}

// A new file is written in the single-byte encoding while every character fits; one character
// outside it rewrites the whole file as UTF-8 with a mark, re-encoding the earlier value, and
// XkodPliku reports the encoding found on reopening.
TEST(VirIni, ZnakSpozaAnsiPrzechodziNaUtf8)
{
    QTemporaryDir katalog;
    const QString nowy = katalog.filePath("nowy.ini");
    {
        TvirIni ini(nowy);
        ini.WriteString("S", "a", QStringLiteral("łódź"));
    }
    EXPECT_EQ(Plik(nowy), QByteArray("[S]\r\na=\xB3\xF3" "d\x9F\r\n\r\n")); // ANSI while all fits
    {
        TvirIni ini(nowy);
        EXPECT_EQ(ini.XkodPliku(), kot_ANSI);
        ini.WriteString("S", "b", QStringLiteral("Жук"));
    }
    EXPECT_TRUE(Plik(nowy).startsWith("\xEF\xBB\xBF[S]\r\na=\xC5\x82"));
    TvirIni ini(nowy);
    EXPECT_EQ(ini.XkodPliku(), Kot_UTF8);
    EXPECT_EQ(ini.ReadString("S", "a", "?"), QStringLiteral("łódź"));
    EXPECT_EQ(ini.ReadString("S", "b", "?"), QStringLiteral("Жук"));
}

// With false, IOk fills each variable from its default because the file is missing, marks nothing
// as changed and creates no file; with true the same calls write the variables.
TEST(VirIni, CzytajacyNicNieZapisuje)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("Program.ini");
    QString s = "x";
    int i = 1;
    double f = 1;
    TDataSeryjna d = 1;
    bool l = false;
    {
        TservisIni ini(sciezka, false);
        ini.setXdefSekc("Grupa");
        ini.IOk("S", s, "tekst");
        ini.IOk("I", i, 42);
        ini.IOk("F", f, 2.75);
        ini.IOkDat("D", d, KodujDate(2025, 1, 31));
        ini.IOk("L", l, true);
        EXPECT_FALSE(ini.Xzmieniono());
    }
    EXPECT_FALSE(QFile::exists(sciezka));
    EXPECT_EQ(s, "tekst");
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f, 2.75);
    EXPECT_EQ(DatNaStr(d), "31.01.2025");
    EXPECT_TRUE(l);

    // The same routine in the other direction writes every key.
    s = "  a b  ";
    {
        // Written values are trimmed, so "  a b  " is stored as "a b"; d already holds a date,
        // stored as dd.mm.yyyy, the float is stored with a comma and the bool as 1, and no error
        // is recorded in Skrypt.
        TservisIni ini(sciezka, true);
        ini.setXdefSekc("Grupa");
        ini.IOk("S", s, "tekst");
        ini.IOk("I", i, 42);
        ini.IOk("F", f, 2.75);
        ini.IOkDat("D", d, 0);
        ini.IOk("L", l, true);
    }
    EXPECT_EQ(Plik(sciezka), QByteArray("[Grupa]\r\nS=a b\r\nI=42\r\nF=2,75\r\nD=31.01.2025\r\nL=1\r\n\r\n"));
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
}

// The handler runs for every IOsk call, whether or not the key is present; it can read the
// section, key, tag and type and replace the value before it reaches the variable. I=5 with tag 7
// is doubled to 10, the appended "y " arrives trimmed as "xy", and L and F take their defaults.
TEST(VirIni, ZdarzenieWidziIZmieniaWartosc)
{
    TservisIni ini(zTekstuIni, "[G]\nI=5\nS=x", false);
    QStringList widziane;
    ini.setXonIOkey([&] {
        widziane << QStringLiteral("%1:%2:%3:%4").arg(ini.XTypWar()).arg(ini.Xsekc(), ini.Xkey()).arg(ini.Xtag());
        if (ini.Xtag() == 7)
            ini.setXwarInt(ini.XwarInt() * 2);
        if (ini.XTypWar() == typIniTekst)
            ini.setXwarStr(ini.XwarStr() + "y ");
    });
    int i = 0;
    QString s;
    bool l = false;
    double f = 0;
    ini.IOsk("G", "I", i, 0, 7);
    ini.IOsk("G", "S", s, "");
    ini.IOsk("G", "L", l, true, 3);
    ini.IOsk("G", "F", f, 1.5);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(s, "xy");
    EXPECT_EQ(widziane, QStringList({"3:G:I:7", "256:G:S:0", "11:G:L:3", "5:G:F:0"}));
}

// Saving under a path whose parent is a regular file fails: UpdateFile throws EPrzerwanie and
// records one error, and destruction records the failure again without throwing, leaving the
// regular file untouched. A directory path exists but cannot be read as a file, so the constructor
// throws EMojeBledy.
TEST(VirIni, BladZapisuPrzyZwalnianiuJestPokazany)
{
    QTemporaryDir katalog;
    const QString zwykly = katalog.filePath("plik");
    Zapisz(zwykly, "x");
    const QString sciezka = zwykly + "/Program.ini"; // under a regular file: no one can create it
    {
        TvirIni ini(sciezka);
        ini.WriteString("S", "a", "1");
        EXPECT_THROW(ini.UpdateFile(), EPrzerwanie);
        EXPECT_EQ(Skrypt().bledy.size(), 1);
        Skrypt().Wyczysc();
    }
    EXPECT_EQ(Skrypt().bledy.size(), 1); // shown at destruction, not thrown
    EXPECT_EQ(Plik(zwykly), "x");

    // An existing file that cannot be read is refused rather than overwritten later.
    EXPECT_THROW(TvirIni{katalog.path()}, EMojeBledy);
}

TEST(VirIni, ZrodloFunkcji)
{
    QStringList magazyn = {"[Kontakty]", "Nazwa = Biuro", "; stała uwaga"};
    int zapisy = 0;
    // Called with false to load the lines and with true to store them; zapisy counts the stores.
    auto fun = [&](bool pisz, QStringList& lista) {
        if (pisz) {
            magazyn = lista;
            ++zapisy;
        } else {
            lista = magazyn;
        }
    };
    {
        TvirIni ini(fun);
        EXPECT_EQ(ini.ReadString("kontakty", "nazwa", "?"), "Biuro");
        ini.WriteString("Kontakty", "Telefon", QStringLiteral("22 111 22 33"));
        // From here each write stores at once, carrying the earlier Telefon too, and Xzapisano
        // then keeps destruction from storing again; the stored lines come back normalised, with
        // the comment kept and an empty last line.
        ini.setXautoZapis(true);
        ini.WriteInteger("Kontakty", "Nr", 3);
        EXPECT_EQ(zapisy, 1);
        EXPECT_TRUE(ini.Xzapisano());
    }
    EXPECT_EQ(zapisy, 1); // written already: freeing writes nothing more
    EXPECT_EQ(magazyn, QStringList({"[Kontakty]", "Nazwa=Biuro", "; stała uwaga", "Telefon=22 111 22 33", "Nr=3", ""}));
    {
        TvirIni ini(fun);
        // Writes stay readable in memory but are never stored, so a new object still reads Nr=3.
        ini.setXbezZapisu(true);
        ini.WriteString("Kontakty", "Nr", "4");
        EXPECT_EQ(ini.ReadInteger("Kontakty", "Nr", 0), 4);
    }
    EXPECT_EQ(zapisy, 1);
    TvirIni ini(fun);
    EXPECT_EQ(ini.ReadInteger("Kontakty", "Nr", 0), 3);
}
