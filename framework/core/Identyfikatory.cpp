/*
 * Validates PESEL, NIP and Polish bank account numbers, and converts between a date of birth and
 * its six-digit PESEL code. Each Sprawdz function runs a fixed sequence of tests. It sets
 * komunikat to a test's message before running that test, so a failure returns with the message
 * already in place, and success clears it. The checksum helpers return -1 for input they cannot
 * evaluate; that never equals a digit 0..9, so the comparison in the Sprawdz function then fails.
 */
#include "framework/core/Identyfikatory.h"

#include <QDate>

namespace {

// Only the ASCII digits 0..9 pass; an empty text passes, so callers test the length separately.
bool SameCyfry(const QString& t)
{
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The caller must have checked that position i holds a digit; the result is its value 0..9.
int Cyfra(const QString& t, int i)
{
    return t.at(i).unicode() - u'0';
}

// 5 gives "05"; a wider number is not cut.
QString DwieCyfry(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// Appended to the invalid-character messages of PESEL and NIP.
const QString ZnakNp = QStringLiteral(", np:\r\nspacja na początku, końcu lub w środku|");

} // namespace

QDate DataZPesel(const QString& numer)
{
    if (numer.size() < 6 || !SameCyfry(numer.left(6)))
        return QDate();
    const int rr = Cyfra(numer, 0) * 10 + Cyfra(numer, 1);
    const int mm = Cyfra(numer, 2) * 10 + Cyfra(numer, 3);
    const int dd = Cyfra(numer, 4) * 10 + Cyfra(numer, 5);
    static constexpr int stulecia[5] = {1900, 2000, 2100, 2200, 1800};
    // The month code carries the century: 32 gives group (32-1)/20 = 1, so 2000, and month 32 % 20
    // = 12; 85 gives group 4, so 1800, and month 5.
    const int grupa = (mm - 1) / 20;
    if (mm < 1 || mm % 20 < 1 || mm % 20 > 12)
        return QDate();
    // QDate marks a non-existent day invalid, so "990231" (31 February 1999) gives an invalid
    // date.
    return QDate(stulecia[grupa] + rr, mm % 20, dd);
}

int CyfraKontrolnaPesel(const QString& numer)
{
    static constexpr int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    const QString dziesiec = numer.left(10);
    if (dziesiec.size() != 10 || !SameCyfry(dziesiec))
        return -1;
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += Cyfra(dziesiec, i) * wagi[i];
    // Example: for "1234567890" the weighted sum is 217, the remainder 7, and the check digit 10-7
    // = 3.
    const int reszta = suma % 10;
    return reszta == 0 ? 0 : 10 - reszta;
}

QString DataDlaPesel(const QDate& data)
{
    if (!data.isValid())
        return {};
    const int rok = data.year();
    int miesiac = data.month();
    // PESEL codes the century in the month: 18xx +80, 20xx +20, 21xx +40, 22xx +60.
    if (rok >= 2200)
        miesiac += 60;
    else if (rok >= 2100)
        miesiac += 40;
    else if (rok >= 2000)
        miesiac += 20;
    else if (rok < 1900)
        miesiac += 80;
    // Example: 7 March 1899 gives "998307" and 1 December 2005 gives "053201"; the +100 keeps a
    // negative year in 0..99.
    return DwieCyfry(((rok % 100) + 100) % 100) + DwieCyfry(miesiac) + DwieCyfry(data.day());
}

QString DataDlaPesel(TDataSeryjna data)
{
    return DataDlaPesel(QDateZDaty(data));
}

bool SprawdzPesel(const QString& numer, int plec, QString& komunikat, TDataSeryjna dataUrodzenia)
{
    komunikat = QStringLiteral("Niedozwolona długość numeru PESEL");
    if (numer.size() != 11)
        return false;
    komunikat = QStringLiteral("Niedozwolony znak w numerze PESEL") + ZnakNp;
    if (!SameCyfry(numer))
        return false;
    komunikat = QStringLiteral("Numer PESEL zawiera nieistniejącą datę urodzenia");
    if (!DataZPesel(numer).isValid())
        return false;
    // Compares the first six digits with the code built from the given date, so both the century
    // code and the day must match.
    if (dataUrodzenia != 0) {
        komunikat = QStringLiteral("Numer PESEL niezgodny z datą urodzenia");
        if (numer.left(6) != DataDlaPesel(dataUrodzenia))
            return false;
    }
    if (plec == 0 || plec == 1) {
        komunikat = QStringLiteral("Numer PESEL niezgodny z płcią osoby");
        // The tenth digit is even for a woman (0) and odd for a man (1).
        if (Cyfra(numer, 9) % 2 != plec)
            return false;
    }
    komunikat = QStringLiteral("Niepoprawna suma kontrolna numeru PESEL.");
    if (Cyfra(numer, 10) != CyfraKontrolnaPesel(numer))
        return false;
    komunikat.clear();
    return true;
}

int CyfraKontrolnaNip(const QString& numer, bool scisle)
{
    static constexpr int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    const QString dziewiec = numer.left(9);
    if (dziewiec.size() != 9 || !SameCyfry(dziewiec))
        return -1;
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += Cyfra(dziewiec, i) * wagi[i];
    // Example: "123456789" gives a weighted sum of 230 and a remainder of 10, so -1 when strict
    // and 0 otherwise.
    const int reszta = suma % 11;
    if (reszta == 10)
        return scisle ? -1 : 0;
    return reszta;
}

bool SprawdzNip(const QString& numer, QString& komunikat)
{
    QString nip = numer;
    // Dashes are removed before the length test, so "123-456-78-90" counts as 10 characters.
    nip.remove(u'-');
    komunikat = QStringLiteral("Niedozwolona długość numeru NIP");
    if (nip.size() != 10)
        return false;
    komunikat = QStringLiteral("Niedozwolony znak w numerze NIP") + ZnakNp;
    if (!SameCyfry(nip))
        return false;
    // A remainder of 10 is never issued as a NIP, so it is no check digit 0.
    komunikat = QStringLiteral("Niepoprawna suma kontrolna numeru NIP.");
    if (Cyfra(nip, 9) != CyfraKontrolnaNip(nip, true))
        return false;
    komunikat.clear();
    return true;
}

bool SprawdzRachunek(const QString& rachunek, QString& komunikat)
{
    QString nr = rachunek;
    nr.remove(u' ');
    if (nr.startsWith(QStringLiteral("PL"), Qt::CaseInsensitive))
        nr.remove(0, 2);
    komunikat = QStringLiteral("Niedozwolony znak w numerze rachunku");
    // The character test comes first; an empty text passes it and then fails on the length.
    if (!SameCyfry(nr))
        return false;
    komunikat = QStringLiteral("Niedozwolona długość numeru rachunku");
    if (nr.size() != 26)
        return false;
    // ISO 13616: the check digits go behind the country code "PL" = 25 21.
    const QString iban = nr.mid(2) + QStringLiteral("2521") + nr.left(2);
    int reszta = 0;
    // The 30-digit number is reduced digit by digit, so the running remainder stays below 97 and
    // fits an int; a valid account leaves 1.
    for (int i = 0; i < iban.size(); ++i)
        reszta = (reszta * 10 + Cyfra(iban, i)) % 97;
    komunikat = QStringLiteral("Niepoprawna suma kontrolna rachunku\r\nlub to nie jest rachunek krajowy");
    if (reszta != 1)
        return false;
    komunikat.clear();
    return true;
}
