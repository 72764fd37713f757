// Three-way merges of what two workstations edit at once.
#include "framework/core/Scalanie.h"

#include "ZestawTestowy.h"

#include <gtest/gtest.h>

// Each case gives the base list (przed), this workstation's edit (tutaj) and the list stored
// meanwhile (teraz). The result keeps the stored order, drops what was removed here and appends
// what was added here and is missing there. For example, przed {A,J}, tutaj {A,J,E} and teraz {A}
// give {A,E}: J stays gone and E is appended.
TEST(Scalanie, AListKeepsWhatEachSideChanged)
{
    struct P {
        const char* opis;
        QStringList przed, tutaj, teraz, wynik;
        // When true, names are compared regardless of letter case, and a name on both sides keeps
        // the stored spelling, as the ŻURAW cases show. By default "żuraw" and "ŻURAW" are two
        // names.
        bool bezWielkosci = false;
    };
    const P przypadki[] = {
        {"untouched here: the stored list", {"A", "J"}, {"A", "J"}, {"A"}, {"A"}},
        {"added here, removed elsewhere", {"A", "J"}, {"A", "J", "E"}, {"A"}, {"A", "E"}},
        {"removed on both sides, each its own", {"A", "J", "K"}, {"A", "J"}, {"A", "K"}, {"A"}},
        {"added on both sides", {"A"}, {"A", "E"}, {"A", "K"}, {"A", "K", "E"}},
        {"the same added on both sides, once", {"A"}, {"A", "E"}, {"A", "E"}, {"A", "E"}},
        {"removed here, added back elsewhere meanwhile: gone", {"A", "J"}, {"A"}, {"A", "J"}, {"A"}},
        {"everything removed", {"A", "J"}, {"J"}, {"A"}, {}},
        {"nothing stored meanwhile: this one's list, its order too", {"A", "J"}, {"J", "A", "E"}, {"A", "J"},
         {"J", "A", "E"}},
        {"case-blind: a name stored in other case is the name removed here", {"kadry", "płace"}, {"płace"},
         {"Kadry", "płace"}, {"płace"}, true},
        {"case-blind: added on both sides, the stored spelling once", {"A"}, {"A", "żuraw"}, {"A", "ŻURAW"},
         {"A", "ŻURAW"}, true},
        {"case matters by default", {"A"}, {"A", "żuraw"}, {"A", "ŻURAW"}, {"A", "ŻURAW", "żuraw"}},
    };
    // opis is streamed into the failure message so a failing case names itself.
    for (const P& p : przypadki)
        EXPECT_EQ(ScalListe(p.przed, p.tutaj, p.teraz, p.bezWielkosci), p.wynik) << p.opis;
}

// Keys untouched here follow the stored text, even when it deleted or cleared them. A key changed
// here replaces the stored value. When both sides changed a key to different values, the stored
// value wins and one conflict is counted (a=3 with b=2 kept from here). A key deleted elsewhere
// but changed here stays deleted and also counts as a conflict.
TEST(Scalanie, AnIniTextTakesOnlyTheKeysChangedHere)
{
    struct P {
        const char* opis;
        const char *przed, *moje, *teraz, *wynik;
        int konflikty;
    };
    const P przypadki[] = {
        {"a key deleted elsewhere stays deleted", "[S]\r\na=1\r\nb=2\r\n", "[S]\r\na=1\r\nb=3\r\n", "[S]\r\nb=2\r\n",
         "[S]\r\nb=3\r\n", 0},
        {"a key cleared elsewhere stays clear", "[S]\r\na=1\r\n", "[S]\r\na=1\r\nc=5\r\n", "[S]\r\na=\r\n",
         "[S]\r\na=\r\nc=5\r\n", 0},
        {"a key deleted here goes", "[S]\r\na=1\r\nb=2\r\n", "[S]\r\nb=2\r\n", "[S]\r\n; uwaga\r\na=1\r\nb=9\r\n",
         "[S]\r\n; uwaga\r\nb=9\r\n", 0},
        {"the same change on both sides", "[S]\r\na=1\r\n", "[S]\r\na=2\r\n", "[S]\r\na=2\r\n", "[S]\r\na=2\r\n", 0},
        {"one key changed on both sides to different values", "[S]\r\na=1\r\nb=1\r\n", "[S]\r\na=2\r\nb=2\r\n",
         "[S]\r\na=3\r\nb=1\r\n", "[S]\r\na=3\r\nb=2\r\n", 1},
        {"deleted elsewhere, changed here", "[S]\r\na=1\r\n", "[S]\r\na=2\r\n", "[S]\r\n", "[S]\r\n", 1},
        {"a new section", "", "[T]\r\nx=1\r\n", "[S]\r\na=1\r\n", "[S]\r\na=1\r\n[T]\r\nx=1\r\n", 0},
    };
    for (const P& p : przypadki) {
        // A fresh vector for each case, so the size checked below is that case's own conflict
        // count.
        std::vector<TkonfliktIni> konflikty;
        const QString wynik = ScalIni(QString::fromUtf8(p.przed), QString::fromUtf8(p.moje), QString::fromUtf8(p.teraz), konflikty);
        // simplified() collapses CRLFs and runs of spaces into single spaces, so only keys,
        // values, comments and their order are compared, not the line endings.
        EXPECT_EQ(wynik.simplified(), QString::fromUtf8(p.wynik).simplified()) << p.opis;
        EXPECT_EQ(static_cast<int>(konflikty.size()), p.konflikty) << p.opis;
    }
}
