/*
 * Tests the transfers data module against the test firm's database, after the transfers are
 * installed. Rows of TBL_PRZELEWY are seeded with raw SQL or through the module's form calls, and
 * read back with Kolumna. Otworz builds the module for the current user and opens its data, so a
 * test that changes the user opens a new module afterwards. The tests cover the round trip of a
 * transfer form, the one-shot insert permission and copying, and writes refused by right, lock or
 * database trigger. They also cover the bookmark, the summary and the lookups.
 */
#include "transfers/ModPrzelew.h"

#include "FirmaZModulami.h"
#include "PrzelewyTestowe.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "transfers/InstalatorPrzelewow.h"

#include <gtest/gtest.h>

static_assert(WymagaUzytkownika<TModPrzelew, Tfirma&, bool>);

namespace {

class ModPrzelew : public FirmaZModulami {
protected:
    void SetUp() override
    {
        FirmaZModulami::SetUp();
        ZainstalujPrzelewow(); // the bookmark and the ordering parties live in the firm module
    }

    // Inserts a transfer with a fixed remark and returns its key.
    int Przelew(const QString& nazwa, const QString& data, double kwota)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_PRZELEWY (ODB_NAZWA, DATA, KWOTA, UWAGI1) VALUES (")
                    + TtekstSQL::Wartosc(nazwa) + ", " + TtekstSQL::Wartosc(data) + ", " + TtekstSQL::Wartosc(kwota)
                    + ", 'uwaga')");
        return int(FirmaTestu().Baza()->OstatniKlucz());
    }
    // Reads one column of a transfer as text; the column name is put into the SQL as given.
    QString Kolumna(const char* kolumna, int id)
    {
        return FirmaTestu().Baza()
            ->Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_PRZELEWY WHERE IDPRZELEWY = ").arg(kolumna))
                     + TtekstSQL::Wartosc(id))
            .toString();
    }
    std::unique_ptr<TModPrzelew> Otworz(bool tylkoOdczyt = false)
    {
        auto m = std::make_unique<TModPrzelew>(nullptr, FirmaTestu(), tylkoOdczyt, FirmaTestu().Uzytkownik());
        m->OtworzBaze();
        return m;
    }
    static Pole* P(TModPrzelew& m, const char* n) { return m.DSPrzelewy->PoleONazwie(QString::fromLatin1(n)); }
};

// A transfer written and read back is the same transfer: the amount to the
// grosz with a full stop between thousands, the date as typed, no remarks.
TEST_F(ModPrzelew, TransferWrittenAndReadBackIsTheSame)
{
    auto m = Otworz();
    const TdanePrzelewu d = WzorPrzelewu();
    // WstawBlankiet writes and posts the form, leaving no edit, and stores no remark.
    m->WstawBlankiet(d);
    EXPECT_FALSE(m->StanEdycji());
    const int id = IDRekordu(m->DSPrzelewy);
    EXPECT_DOUBLE_EQ(FirmaTestu().Baza()->Wartosc(TtekstSQL("SELECT KWOTA FROM TBL_PRZELEWY WHERE IDPRZELEWY = ")
                                 + TtekstSQL::Wartosc(id))
                         .toDouble(),
                     1234.50);
    EXPECT_EQ(Kolumna("UWAGI1", id), QString());
    TdanePrzelewu z;
    m->WydajBlankiet(z);
    // Reading the form back gives equal data.
    EXPECT_EQ(z, d);

    // An empty amount and date read back empty; 1234,5 gets its two decimals.
    m->EdytujDane();
    ASSERT_TRUE(m->StanEdycji());
    P(*m, "KWOTA")->UstawTekst(QString());
    P(*m, "DATA")->UstawTekst(QString());
    m->WydajBlankiet(z);
    // Index 3 holds the amount text and index 4 the date.
    EXPECT_EQ(z.wlasne[3], QString());
    EXPECT_EQ(z.wlasne[4], QString());
    P(*m, "KWOTA")->UstawLiczbe(1234.5);
    m->WydajBlankiet(z);
    // 1234.5 becomes "1.234,50": a full stop between thousands, then a comma and two decimals.
    EXPECT_EQ(z.wlasne[3], QStringLiteral("1.234,50"));
    m->DSPrzelewy->Anuluj();
}

// Every insert needs its own permission; a new row takes ordering party 0;
// a copy leaves the recipient's name empty and keeps every other column.
TEST_F(ModPrzelew, InsertNeedsPermissionAndCopyKeepsColumns)
{
    const int id = Przelew(QStringLiteral("Jan Kowalski"), QStringLiteral("2026-03-31"), 100);
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_PRZELEWY SET ODB_RACHUN = '61109010140000071219812874', "
                          "ZLC_NAZWA = 'Stara firma', US_DECYZ = 'D1' WHERE IDPRZELEWY = ")
                + TtekstSQL::Wartosc(id));
    auto m = Otworz();
    // Fields 1 and 5 of ordering party 0 fill ZLC_NAZWA and US_TYPID of a new row.
    m->FuserINI.aFizle[0].ElemSp[1] = QStringLiteral("Przykładowa Firma");
    m->FuserINI.aFizle[0].ElemSp[5] = QStringLiteral("N");
    // Without PozwolWstawic the insert is refused; each permission covers one insert, even one
    // that is later cancelled.
    EXPECT_THROW(m->DSPrzelewy->Dopisz(), EPrzerwanie);
    m->PozwolWstawic();
    m->DSPrzelewy->Dopisz();
    EXPECT_EQ(P(*m, "ZLC_NAZWA")->Tekst(), QStringLiteral("Przykładowa Firma"));
    EXPECT_EQ(P(*m, "US_TYPID")->Tekst(), QStringLiteral("N"));
    m->DSPrzelewy->Anuluj();
    EXPECT_THROW(m->DSPrzelewy->Dopisz(), EPrzerwanie) << "the permission is spent";

    ASSERT_TRUE(LokalizujID(m->DSPrzelewy, id, false));
    // Powielanie starts a copy of the current row in edit with an empty recipient name; once a
    // name is given, the post yields a new key with the other checked columns equal.
    m->Powielanie();
    ASSERT_TRUE(m->StanEdycji());
    EXPECT_EQ(P(*m, "ODB_NAZWA")->Tekst(), QString());
    P(*m, "ODB_NAZWA")->UstawTekst(QStringLiteral("Anna Nowak"));
    ASSERT_TRUE(m->BezpiecznyPost());
    const int kopia = IDRekordu(m->DSPrzelewy);
    EXPECT_NE(kopia, id);
    for (const char* k : {"ODB_RACHUN", "ZLC_NAZWA", "US_DECYZ", "UWAGI1", "KWOTA", "DATA"})
        EXPECT_EQ(Kolumna(k, kopia), Kolumna(k, id)) << k;
}

// A module opened read-only stays so; a clerk without the write right cannot
// post or delete; a refused insert raises and keeps the new row in edit.
TEST_F(ModPrzelew, WritesRefusedWithoutTheRightOrByTheDatabase)
{
    const int id = Przelew(QStringLiteral("Jan Kowalski"), QStringLiteral("2026-03-31"), 100);
    {
        auto m = Otworz(true);
        EXPECT_FALSE(m->MoznaZmienic());
        // When opened read-only, BlokujZapis cannot unlock; otherwise it toggles, as the two calls
        // below show.
        m->BlokujZapis();
        EXPECT_FALSE(m->MoznaZmienic()) << "never unlocked when opened read-only";
        EXPECT_ANY_THROW(m->DSPrzelewy->Edytuj());
    }
    {
        auto m = Otworz();
        m->BlokujZapis();
        EXPECT_FALSE(m->MoznaZmienic());
        m->BlokujZapis();
        EXPECT_TRUE(m->MoznaZmienic());
    }
    Tuzytkownik bezZapisu;
    // uuPar = 1 gives a user without the write right.
    bezZapisu.uuPar = 1;
    FirmaTestu().UstawUzytkownika(bezZapisu);
    {
        auto m = Otworz();
        m->EdytujDane();
        P(*m, "ODB_NAZWA")->UstawTekst(QStringLiteral("Zmieniona"));
        // The post returns false and the edit stays; deleting throws, and the stored name is
        // unchanged.
        EXPECT_FALSE(m->BezpiecznyPost());
        EXPECT_TRUE(m->StanEdycji());
        m->DSPrzelewy->Anuluj();
        EXPECT_THROW(m->DSPrzelewy->Usun(), EPrzerwanie);
        EXPECT_EQ(Kolumna("ODB_NAZWA", id), QStringLiteral("Jan Kowalski"));
    }
    Tuzytkownik admin;
    admin.Admin = true;
    FirmaTestu().UstawUzytkownika(admin);
    // With the right restored, an insert trigger that aborts makes WstawBlankiet throw EMojeBledy
    // while the row stays in edit.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER odmowa BEFORE INSERT ON TBL_PRZELEWY BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    auto m = Otworz();
    EXPECT_THROW(m->WstawBlankiet(WzorPrzelewu()), EMojeBledy);
    EXPECT_TRUE(m->StanEdycji()) << "the row stays for the clerk to see";
    m->DSPrzelewy->Anuluj();
}

// The bookmark, the summary to the grosz and the case-blind lookups.
TEST_F(ModPrzelew, BookmarkSummaryAndLookups)
{
    Przelew(QStringLiteral("Łukasz Zięba"), QStringLiteral("2026-03-01"), 1234.50);
    const int b = Przelew(QStringLiteral("anna nowak"), QStringLiteral("2026-03-02"), 0.10);
    Przelew(QStringLiteral("Beata Lis"), QStringLiteral("2026-03-03"), 0.20);
    {
        auto m = Otworz();
        ASSERT_TRUE(LokalizujID(m->DSPrzelewy, b, false));
        // Saves the current row as the bookmark the next module starts on.
        m->ZapiszZakladke();
    }
    {
        auto m = Otworz();
        EXPECT_EQ(IDRekordu(m->DSPrzelewy), b);
        int ile = 0;
        double suma = 0;
        // Counts all rows and sums the amounts, 1234.50 + 0.10 + 0.20 = 1234.80, then returns to
        // the current row.
        m->Informuj(ile, suma);
        EXPECT_EQ(ile, 3);
        EXPECT_DOUBLE_EQ(suma, 1234.80);
        EXPECT_EQ(IDRekordu(m->DSPrzelewy), b) << "the current row comes back";
        // The name matches case-blind, with the date given day first and separated by dots; the
        // right name with the wrong day is not found.
        EXPECT_TRUE(m->JestDataOdbiorca(QStringLiteral("ŁUKASZ ZIĘBA"), QStringLiteral("01.03.2026")));
        EXPECT_FALSE(m->JestDataOdbiorca(QStringLiteral("Łukasz Zięba"), QStringLiteral("02.03.2026")));

        // Cancel keeps the date order; OK orders by name first.
        Skrypt().odpowiedzi = {mrAnuluj};
        // Cancel keeps the DATA index and finds by name prefix case-blind, so "BEA" gives the
        // third row.
        m->SzukajKlucza(QStringLiteral("Sortować według nazwy?"), QStringLiteral("BEA"));
        EXPECT_EQ(P(*m, "ODB_NAZWA")->Tekst(), QStringLiteral("Beata Lis"));
        EXPECT_EQ(m->DSPrzelewy->PolaIndeksu(), QStringLiteral("DATA"));
        Skrypt().odpowiedzi = {mrOK};
        // OK switches to name order; "A" then finds the lower-case name, which is also first in
        // that order.
        m->SzukajKlucza(QStringLiteral("Sortować według nazwy?"), QStringLiteral("A"));
        EXPECT_EQ(P(*m, "ODB_NAZWA")->Tekst(), QStringLiteral("anna nowak"));
        m->DSPrzelewy->Pierwszy();
        EXPECT_EQ(P(*m, "ODB_NAZWA")->Tekst(), QStringLiteral("anna nowak"));
    }
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_PRZELEWY WHERE IDPRZELEWY = ") + TtekstSQL::Wartosc(b));
    auto m = Otworz();
    // With the bookmark gone, the module starts on the first row in date order.
    EXPECT_EQ(P(*m, "ODB_NAZWA")->Tekst(), QStringLiteral("Łukasz Zięba")) << "a deleted bookmark leaves the first row";
}

} // namespace
