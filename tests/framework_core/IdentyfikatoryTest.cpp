/*
 * Checks the Polish identifier validators: PESEL with its date of birth and sex, the NIP tax
 * number, and domestic bank account numbers. Each validator gets a message preset to a marker. It
 * must set the message to exactly one expected text on failure, or clear it on success. Its result
 * must be true only when the message is empty. Hand-worked check-digit sums in the comments back
 * each valid number in the tables. Further tests convert dates to and from the PESEL date digits,
 * where the century lives in the month.
 */
#include "framework/core/Identyfikatory.h"

#include <gtest/gtest.h>

namespace {
// Expected message texts are compared whole, including the line breaks and the trailing "|". A
// change to a validator's message must be made here as well.
const QString DlugoscPesel = QStringLiteral("Niedozwolona długość numeru PESEL");
const QString ZnakPesel =
    QStringLiteral("Niedozwolony znak w numerze PESEL, np:\r\nspacja na początku, końcu lub w środku|");
const QString DataPesel = QStringLiteral("Numer PESEL niezgodny z datą urodzenia");
const QString PlecPesel = QStringLiteral("Numer PESEL niezgodny z płcią osoby");
const QString SumaPesel = QStringLiteral("Niepoprawna suma kontrolna numeru PESEL.");
const QString BrakDatyPesel = QStringLiteral("Numer PESEL zawiera nieistniejącą datę urodzenia");
const QString DlugoscNip = QStringLiteral("Niedozwolona długość numeru NIP");
const QString ZnakNip =
    QStringLiteral("Niedozwolony znak w numerze NIP, np:\r\nspacja na początku, końcu lub w środku|");
const QString SumaNip = QStringLiteral("Niepoprawna suma kontrolna numeru NIP.");
const QString ZnakRach = QStringLiteral("Niedozwolony znak w numerze rachunku");
const QString DlugoscRach = QStringLiteral("Niedozwolona długość numeru rachunku");
const QString SumaRach = QStringLiteral("Niepoprawna suma kontrolna rachunku\r\nlub to nie jest rachunek krajowy");

// Turns a calendar date into the serial date the validator compares against. A row holding 0
// instead asks for no date comparison.
TDataSeryjna DIdentyfikatory(int r, int m, int d)
{
    return DataZQDate(QDate(r, m, d));
}
} // namespace

// Check digits worked by hand, weights 1 3 7 9 1 3 7 9 1 3:
//   4405140135: 4+12+0+45+1+12+0+9+3+15 = 101 -> 10-1 = 9   (man, 1944-05-14)
//   0123051234: 0+3+14+27+0+15+7+18+3+12 = 99 -> 10-9 = 1   (woman, 2001-03-05)
//   7503051235: 7+15+0+27+0+15+7+18+3+15 = 107 -> 10-7 = 3  (man, 1975-03-05)
//   9983051234: 9+27+56+27+0+15+7+18+3+12 = 174 -> 10-4 = 6 (woman, 1899-03-05)
// Dates that exist or not, each with its right check digit:
//   9002301234: 9+0+0+18+3+0+7+18+3+12 = 70 -> 0            (1990-02-30)
//   0022291234: 0+0+14+18+2+27+7+18+3+12 = 101 -> 9         (2000-02-29, leap)
//   0002291234: 0+0+0+18+2+27+7+18+3+12 = 87 -> 3           (1900-02-29, no leap year)
//   0042291234: 0+0+28+18+2+27+7+18+3+12 = 115 -> 5         (2100-02-29, no leap year)
//   2402291235: 2+12+0+18+2+27+7+18+3+15 = 104 -> 6         (1924-02-29, leap)
//   0032311234: 0+0+21+18+3+3+7+18+3+12 = 85 -> 5           (2000-12-31)
//   9913321234: 9+27+7+27+3+6+7+18+3+12 = 119 -> 1          (month code 13)
//   0093011234: 0+0+63+27+0+3+7+18+3+12 = 133 -> 7          (month code 93)
TEST(Identyfikatory, Pesel)
{
    // Columns: number, sex (1 man, 0 woman; 2 and -1 skip the check), expected birth date and
    // expected message. Length is checked before characters: a trailing space fails on length,
    // while a leading space in eleven characters fails on characters. The checksum is checked
    // whatever the sex. A nonexistent date is reported even when a date to compare is given.
    struct { const char* nr; int plec; TDataSeryjna ur; QString komunikat; } przypadki[] = {
        {"44051401359", 1, DIdentyfikatory(1944, 5, 14), {}},
        {"01230512341", 0, DIdentyfikatory(2001, 3, 5), {}},
        {"75030512353", 1, DIdentyfikatory(1975, 3, 5), {}},
        {"99830512346", 0, DIdentyfikatory(1899, 3, 5), {}},
        {"44051401359", 2, 0, {}},          // sex 2: not checked
        {"44051401359", -1, 0, {}},
        {"44051401359 ", 1, 0, DlugoscPesel},
        {"4405140135", 1, 0, DlugoscPesel},
        {"", 1, 0, DlugoscPesel},
        {"440514O1359", 1, 0, ZnakPesel},   // letter O
        {" 4405140135", 1, 0, ZnakPesel},
        {"44051401359", 1, DIdentyfikatory(1944, 5, 15), DataPesel},
        {"44051401359", 0, 0, PlecPesel},
        {"01230512341", 1, DIdentyfikatory(2001, 3, 5), PlecPesel},
        {"44051401358", 1, 0, SumaPesel},
        {"44051401350", 2, 0, SumaPesel},
        {"90023012340", 2, 0, BrakDatyPesel},
        {"90023012340", 1, DIdentyfikatory(1990, 3, 2), BrakDatyPesel},
        {"00222912349", 2, DIdentyfikatory(2000, 2, 29), {}},
        {"00022912343", 2, 0, BrakDatyPesel},
        {"00422912345", 2, 0, BrakDatyPesel},
        {"24022912356", 2, DIdentyfikatory(1924, 2, 29), {}},
        {"00323112345", 0, DIdentyfikatory(2000, 12, 31), {}},
        {"99133212341", 2, 0, BrakDatyPesel},
        {"00930112347", 2, 0, BrakDatyPesel},
    };
    for (const auto& p : przypadki) {
        // The marker catches a validator that returns success without clearing the message.
        QString komunikat = QStringLiteral("stary");
        const bool ok = SprawdzPesel(QString::fromLatin1(p.nr), p.plec, komunikat, p.ur);
        EXPECT_EQ(ok, p.komunikat.isEmpty()) << p.nr;
        EXPECT_EQ(komunikat, p.komunikat) << p.nr;
    }
    // Only the first ten digits are weighed. A shorter text or a non-digit gives -1.
    EXPECT_EQ(CyfraKontrolnaPesel(QStringLiteral("4405140135")), 9);
    EXPECT_EQ(CyfraKontrolnaPesel(QStringLiteral("440514013")), -1);
    EXPECT_EQ(CyfraKontrolnaPesel(QStringLiteral("44051401x5")), -1);
}

TEST(Identyfikatory, DataDlaPesel)
{
    // The date is written as YYMMDD with the century added to the month: +80 for the 1800s, +20
    // for the 2000s, +40 for the 2100s and +60 for the 2200s. So 2001-03-05 gives "012305" and
    // 2299-12-31 gives "997231". A zero serial date gives an empty string.
    EXPECT_EQ(DataDlaPesel(QDate(2001, 3, 5)), QStringLiteral("012305"));
    EXPECT_EQ(DataDlaPesel(QDate(1899, 3, 5)), QStringLiteral("998305"));
    EXPECT_EQ(DataDlaPesel(QDate(1975, 3, 5)), QStringLiteral("750305"));
    EXPECT_EQ(DataDlaPesel(DIdentyfikatory(1899, 3, 5)), QStringLiteral("998305"));
    EXPECT_EQ(DataDlaPesel(QDate(2000, 12, 31)), QStringLiteral("003231"));
    EXPECT_EQ(DataDlaPesel(QDate(2100, 1, 2)), QStringLiteral("004102"));
    EXPECT_EQ(DataDlaPesel(QDate(2299, 12, 31)), QStringLiteral("997231"));
    EXPECT_EQ(DataDlaPesel(TDataSeryjna(0)), QString());
}

// The date of birth read back from the number, each century's month code,
// and what gives no date.
TEST(Identyfikatory, DataZPesel)
{
    // A six-digit prefix is enough, as is a full number. A day that does not exist, a month code
    // outside the century ranges (13, 93, 00), too few digits or a blank gives a null QDate.
    const struct {
        const char* numer;
        QDate data;
    } przypadki[] = {
        {"44051401359", QDate(1944, 5, 14)}, {"998305", QDate(1899, 3, 5)},  {"003231", QDate(2000, 12, 31)},
        {"004102", QDate(2100, 1, 2)},       {"997231", QDate(2299, 12, 31)}, {"02270803631", QDate(2002, 7, 8)},
        {"440230", QDate()},                 {"441305", QDate()},             {"449305", QDate()},
        {"440005", QDate()},                 {"4405", QDate()},               {"44 5140", QDate()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DataZPesel(QString::fromLatin1(p.numer)), p.data) << p.numer;
}

// NIP weights 6 5 7 2 3 4 5 6 7, sum mod 11:
//   526025027: 30+10+42+0+6+20+0+12+49 = 169 = 15*11 + 4 -> 4
//   123456789: 6+10+21+8+15+24+35+48+63 = 230 = 20*11 + 10 -> remainder 10, no valid digit
TEST(Identyfikatory, Nip)
{
    // Dashes may stand anywhere and are dropped before the length check, while spaces are not.
    // "526 025 02 74" fails on length, but a space within ten characters fails on characters.
    struct { const char* nr; QString komunikat; } przypadki[] = {
        {"5260250274", {}},
        {"526-025-02-74", {}},
        {"526-02-50-274", {}},
        {"52-6025027-4", {}},
        {"5260250275", SumaNip},
        {"1234567890", SumaNip},        // remainder 10 is refused, not read as 0
        {"526025027", DlugoscNip},
        {"52602502740", DlugoscNip},
        {"526 025 02 74", DlugoscNip},
        {"52602502 4", ZnakNip},
        {"526O250274", ZnakNip},
    };
    for (const auto& p : przypadki) {
        QString komunikat = QStringLiteral("stary");
        EXPECT_EQ(SprawdzNip(QString::fromLatin1(p.nr), komunikat), p.komunikat.isEmpty()) << p.nr;
        EXPECT_EQ(komunikat, p.komunikat) << p.nr;
    }
    // The second argument decides what remainder 10 gives: -1 when true, 0 when false. An
    // eight-digit body gives -1.
    EXPECT_EQ(CyfraKontrolnaNip(QStringLiteral("526025027"), true), 4);
    EXPECT_EQ(CyfraKontrolnaNip(QStringLiteral("123456789"), true), -1);
    EXPECT_EQ(CyfraKontrolnaNip(QStringLiteral("123456789"), false), 0);
    EXPECT_EQ(CyfraKontrolnaNip(QStringLiteral("12345678"), false), -1);
}

// 61 1090 1014 0000 0712 1981 2874: 109010140000071219812874 2521 61 mod 97 = 1.
TEST(Identyfikatory, Rachunek)
{
    // An optional leading "PL" in either case and spaces are dropped before the mod-97 check. Any
    // other country prefix or a dash gives the character message. Swapping the two check digits
    // breaks the sum.
    struct { const char* nr; QString komunikat; } przypadki[] = {
        {"61109010140000071219812874", {}},
        {"PL61109010140000071219812874", {}},
        {"pl 61 1090 1014 0000 0712 1981 2874", {}},
        {"61 1090 1014 0000 0712 1981 2874", {}},
        {"61109010140000071219812875", SumaRach},
        {"16109010140000071219812874", SumaRach},   // swapped check digits
        {"DE61109010140000071219812874", ZnakRach},
        {"61-1090-1014-0000-0712-1981-2874", ZnakRach},
        {"6110901014000007121981287", DlugoscRach},
        {"", DlugoscRach},
    };
    for (const auto& p : przypadki) {
        QString komunikat = QStringLiteral("stary");
        EXPECT_EQ(SprawdzRachunek(QString::fromLatin1(p.nr), komunikat), p.komunikat.isEmpty()) << p.nr;
        EXPECT_EQ(komunikat, p.komunikat) << p.nr;
    }
}
