/*
 * Tests the notes module over the technical database alone. Rows of TBL_NOTATKI are topics, except
 * the order row titled TytulSpisuTematow, whose text lists topic names one per CR LF line.
 * WydajZakladki yields the tab names after OtworzNotatki. The other calls add a topic, store the
 * order, select a topic and write its content.
 */
#include "transfers/ModNotes.h"

#include "../database/FirmaTestowa.h"

#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"

#include <gtest/gtest.h>

namespace {

class ModNotes : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    }
    static void Wiersz(const QString& tytul, const QString& tresc = {})
    {
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_NOTATKI (TYTUL, TRESC) VALUES (") +
                                  TtekstSQL::Wartosc(tytul) + ", " + TtekstSQL::Wartosc(tresc) + ")");
    }
    // Returns the tab names and, if asked, whether the call added a topic.
    static QStringList Zakladki(TModNotes& m, bool* dodano = nullptr)
    {
        QStringList w;
        bool d = false;
        m.WydajZakladki(w, d);
        if (dodano)
            *dodano = d;
        return w;
    }
};

TEST_F(ModNotes, TabsFollowTheStoredOrder)
{
    struct Przypadek {
        QStringList tematy;
        QString spis; // the order row's text; null: no order row
        QStringList oczekiwane;
    };
    // Listed topics come first in the stored order, then the rest in table order; with no order
    // row, table order alone is used.
    const Przypadek przypadki[] = {
        {{"A", "B", "C"}, "B\r\nA\r\n", {"B", "A", "C"}},
        {{"A", "C"}, "B\r\nC\r\n", {"C", "A"}},          // a deleted topic gets no tab
        {{"A", "b"}, "B\r\n", {"B", "A"}},               // the order matches case-blind
        {{"A", "B"}, QString(), {"A", "B"}},
    };
    for (const Przypadek& p : przypadki) {
        BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_NOTATKI"));
        for (const QString& t : p.tematy)
            Wiersz(t);
        if (!p.spis.isNull())
            Wiersz(TytulSpisuTematow, p.spis);
        // A fresh module is opened for each case, after the table is refilled.
        TModNotes m(*BazaTechnTestu());
        m.OtworzNotatki();
        EXPECT_EQ(Zakladki(m), p.oczekiwane) << p.tematy.join(',').toStdString();
    }
    // Only the exact marker is the order row; another spelling is a topic.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_NOTATKI"));
    Wiersz(QStringLiteral("<<<_SPIS_TEMATOW_>>>"), QStringLiteral("X\r\n"));
    TModNotes m(*BazaTechnTestu());
    m.OtworzNotatki();
    EXPECT_EQ(Zakladki(m), QStringList{QStringLiteral("<<<_SPIS_TEMATOW_>>>")});
}

TEST_F(ModNotes, EmptyTableGetsTemat1AndOrderRowIsFoundCaseBlind)
{
    TModNotes m(*BazaTechnTestu());
    m.OtworzNotatki();
    bool dodano = false;
    EXPECT_EQ(Zakladki(m, &dodano), QStringList{QStringLiteral("Temat 1")});
    // Taking the tabs of an empty table creates and stores a "Temat 1" topic.
    EXPECT_TRUE(dodano);
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_NOTATKI WHERE TYTUL = 'Temat 1'")).toInt(),
              1);
    // A marker row in other letters is written over rather than doubled.
    Wiersz(QStringLiteral("<<<_SPIS_TEMATOW_>>>"));
    m.OtworzNotatki();
    // Two rows remain after storing the order: the topic and the single marker row.
    m.NotujZakladki({QStringLiteral("Temat 1")});
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_NOTATKI")).toInt(), 2);
    m.NowyTemat(QStringLiteral("Nowy"));
    EXPECT_EQ(Zakladki(m).back(), QStringLiteral("Nowy")) << "a new topic stays last";

    QByteArray tresc;
    // Topics are selected case-blind; Zapisz writes to the selected topic, and an unknown title
    // returns false.
    ASSERT_TRUE(m.UstawTemat(QStringLiteral("nowy"), tresc));
    m.Zapisz(QByteArray("{\\rtf1 zadanie}"));
    ASSERT_TRUE(m.UstawTemat(QStringLiteral("Nowy"), tresc));
    EXPECT_EQ(tresc, QByteArray("{\\rtf1 zadanie}"));
    EXPECT_FALSE(m.UstawTemat(QStringLiteral("Brak"), tresc));
}

} // namespace
