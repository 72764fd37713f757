/*
 * Tests the contacts data module without any window. Each test seeds TBL_KONTAKTY with raw SQL and
 * opens a TModKontakty for one book number. The checks cover filtering, sorting and posting rules,
 * the saved position, drag moves through the shared record clipboard, address export and the
 * e-mail list. Otworz must choose the book with CzytajKontakt before OtworzBaze opens the data.
 * Results are read from the module's data set, from Skrypt() messages and from RODZAJ read back
 * out of the database; the last test checks the byte encoding of the e-mail list on its own.
 */
#include "transfers/ModKontakty.h"

#include "CzystySchowekRekordow.h"
#include "FirmaZModulami.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"
#include "framework/core/SchowekRekordow.h"

#include <gtest/gtest.h>

namespace {

class ModKontakty : public FirmaZModulami {
protected:
    TczystySchowekRekordow czystySchowek;
    // Adds a contact to book ksiazka with the firm and person e-mail fields, and returns its key.
    static int Kontakt(int ksiazka, const QString& firma, const QString& fEmail = {}, const QString& oEmail = {})
    {
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_KONTAKTY (RODZAJ, F_FIRMA, F_EMAIL, O_EMAIL) VALUES (")
                                  + TtekstSQL::Wartosc(QString::number(ksiazka)) + ", "
                                  + TtekstSQL::Wartosc(firma) + ", " + TtekstSQL::Wartosc(fEmail) + ", "
                                  + TtekstSQL::Wartosc(oEmail) + ")");
        return int(BazaTechnTestu()->OstatniKlucz());
    }
    // Reads a contact's book number back as text, for example "3".
    static QString Ksiazka(int id)
    {
        return BazaTechnTestu()
            ->Wartosc(TtekstSQL("SELECT RODZAJ FROM TBL_KONTAKTY WHERE IDKONTAKTY = ") + TtekstSQL::Wartosc(id))
            .toString();
    }
    static std::unique_ptr<TModKontakty> Otworz(int ksiazka, bool tylkoOdczyt = false)
    {
        auto m = std::make_unique<TModKontakty>(nullptr, FirmaTestu(), tylkoOdczyt);
        // The book must be chosen before the data set opens, since opening selects that book's
        // rows.
        m->CzytajKontakt(ksiazka);
        m->OtworzBaze();
        return m;
    }
};

TEST_F(ModKontakty, BookHoldsItsOwnRowsAndNewOnesCarryItsNumber)
{
    Kontakt(3, QStringLiteral("Beta"));
    Kontakt(3, QStringLiteral("alfa"));
    Kontakt(4, QStringLiteral("Obca"));
    auto m = Otworz(3);
    // Book 4's row is left out, so there are two rows, not three.
    ASSERT_EQ(m->LiczbaRekordow(), 2);
    EXPECT_EQ(m->Kontakty->PoleONazwie(QStringLiteral("F_FIRMA"))->Tekst(), QStringLiteral("alfa"))
        << "sorted case-blind by the main field";
    m->Kontakty->Dopisz();
    m->Kontakty->PoleONazwie(QStringLiteral("F_FIRMA"))->UstawTekst(QStringLiteral("Nowa"));
    // The new row is stored with RODZAJ "3", though the test never set it.
    EXPECT_TRUE(m->BezpiecznyPost());
    EXPECT_EQ(Ksiazka(int(BazaTechnTestu()->OstatniKlucz())), QStringLiteral("3"));

    // An empty main field stops the post with its warning; the record stays in edit.
    m->Kontakty->Dopisz();
    Skrypt().Wyczysc();
    EXPECT_FALSE(m->BezpiecznyPost());
    EXPECT_TRUE(m->WstanieEdycji());
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie wypełniono pola \"Firma nazwa\" - należy wypełnić to pole"));
    // Zamknij returns false rather than drop the unposted row.
    EXPECT_FALSE(m->Zamknij()) << "closing keeps an edit it cannot post";
    m->Kontakty->Anuluj();

    // The grid's Down arrow clears the insert permission; the next insert is refused once.
    m->FlegalnyInsert = false;
    // The refusal is one-shot: the throw leaves no edit and sets FlegalnyInsert back to true.
    EXPECT_THROW(m->Kontakty->Dopisz(), EPrzerwanie);
    EXPECT_FALSE(m->WstanieEdycji());
    EXPECT_TRUE(m->FlegalnyInsert);
}

TEST_F(ModKontakty, ClosingKeepsTheBookmark)
{
    Kontakt(1, QStringLiteral("A"));
    const int b = Kontakt(1, QStringLiteral("B"));
    Kontakt(1, QStringLiteral("C"));
    {
        auto m = Otworz(1);
        ASSERT_TRUE(LokalizujID(m->Kontakty, b, false));
        // Closing stores the current record as the book's bookmark.
        EXPECT_TRUE(m->Zamknij());
    }
    {
        auto m = Otworz(1);
        EXPECT_EQ(IDRekordu(m->Kontakty), b);
    }
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_KONTAKTY WHERE IDKONTAKTY = ") + TtekstSQL::Wartosc(b));
    auto m = Otworz(1);
    // Record numbers count from 1.
    EXPECT_EQ(m->Kontakty->NrRekordu(), 1) << "a bookmark that is gone leaves the first record";
}

TEST_F(ModKontakty, RefusedUpdateRaisesAndKeepsTheEdit)
{
    Kontakt(2, QStringLiteral("Firma"));
    auto m = Otworz(2);
    BazaTechnTestu()->Wykonaj(TtekstSQL(
        "CREATE TRIGGER odmowa BEFORE UPDATE ON TBL_KONTAKTY BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    ASSERT_TRUE(m->UstawEdycje());
    m->Kontakty->PoleONazwie(QStringLiteral("F_NIP"))->UstawTekst(QStringLiteral("123"));
    // Unlike a missing right, a database refusal is thrown as EMojeBledy rather than returned as
    // false; the edit stays, and so does the module, since Zamknij throws too.
    EXPECT_THROW(m->BezpiecznyPost(), EMojeBledy);
    EXPECT_TRUE(m->WstanieEdycji());
    EXPECT_THROW(m->Zamknij(), EMojeBledy);
    EXPECT_TRUE(m->Aktywny());
    m->Kontakty->Anuluj();
}

TEST_F(ModKontakty, ReadOnlyBookAndMissingRightRefuseWrites)
{
    const int id = Kontakt(5, QStringLiteral("Firma"));
    {
        auto m = Otworz(5, true);
        EXPECT_FALSE(m->MoznaZmienic());
        EXPECT_ANY_THROW(m->Kontakty->Edytuj());
        // ZmienBlokujZapis toggles the write lock, but with tylkoOdczyt set it cannot unlock.
        m->ZmienBlokujZapis();
        EXPECT_FALSE(m->MoznaZmienic()) << "a read-only book never becomes writable";
    }
    Tuzytkownik bezZapisu;
    bezZapisu.uuPar = 1; // reads other data, writes none
    FirmaTestu().UstawUzytkownika(bezZapisu);
    auto m = Otworz(5);
    // The edit may start; only the post is refused, returning false, and the stored name is
    // unchanged.
    ASSERT_TRUE(m->UstawEdycje());
    m->Kontakty->PoleONazwie(QStringLiteral("F_FIRMA"))->UstawTekst(QStringLiteral("Zmieniona"));
    EXPECT_FALSE(m->BezpiecznyPost());
    m->Kontakty->Anuluj();
    EXPECT_EQ(BazaTechnTestu()
                  ->Wartosc(TtekstSQL("SELECT F_FIRMA FROM TBL_KONTAKTY WHERE IDKONTAKTY = ") + TtekstSQL::Wartosc(id))
                  .toString(),
              QStringLiteral("Firma"));
}

TEST_F(ModKontakty, DragMovesTheContactAndFillsTheFirmStore)
{
    const int id = Kontakt(1, QStringLiteral("Przenoszona"));
    // Only the row to be moved exists at this point, so the update sets F_NIP and RACHUNEK on it
    // alone.
    BazaTechnTestu()->Wykonaj(TtekstSQL("UPDATE TBL_KONTAKTY SET F_NIP = '1234563218', RACHUNEK = '61109010140000071219812874'"));
    Kontakt(2, QStringLiteral("Zostaje"));
    auto zrodlo = Otworz(1);
    auto cel = Otworz(2);
    // Starting the drag marks a drag in progress and copies the record into the clipboard as a
    // firm, with FirmaNazwa and FirmaKonto filled.
    zrodlo->NadawcaZaczynaDrag();
    EXPECT_TRUE(TModKontakty::TrwaProcesDrag());
    EXPECT_EQ(SchowekRekordow.Rodzaj(), int(sejfFirma));
    EXPECT_EQ(SchowekRekordow.Firma().FirmaNazwa, QStringLiteral("Przenoszona"));
    EXPECT_EQ(SchowekRekordow.Firma().FirmaKonto, QStringLiteral("61109010140000071219812874"));

    // A target in edit refuses; nothing moves.
    ASSERT_TRUE(cel->UstawEdycje());
    Skrypt().Wyczysc();
    // A target already in edit shows its message, throws EPrzerwanie and leaves the contact in
    // book 1.
    EXPECT_THROW(cel->OdbiorcaWstawiaDrag(), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie można przeciągnąć pozycji.")));
    EXPECT_EQ(Ksiazka(id), QStringLiteral("1"));
    cel->Kontakty->Anuluj();

    // The insert moves the row itself: the same key now carries book 2.
    cel->OdbiorcaWstawiaDrag();
    EXPECT_EQ(Ksiazka(id), QStringLiteral("2"));
    EXPECT_EQ(IDRekordu(cel->Kontakty), id) << "the moved contact is current in the target";
    EXPECT_EQ(cel->Kontakty->LiczbaRekordow(), 2);
    // Ending the drag clears the clipboard kind to sejfBrak, and the source's data set no longer
    // holds the moved row.
    zrodlo->NadawcaKonczyDrag();
    EXPECT_FALSE(TModKontakty::TrwaProcesDrag());
    EXPECT_EQ(SchowekRekordow.Rodzaj(), int(sejfBrak));
    EXPECT_EQ(zrodlo->Kontakty->LiczbaRekordow(), 0);
}

TEST_F(ModKontakty, AddressesOfPersonsAndFirmsWithCorrespondence)
{
    BazaTechnTestu()->Wykonaj(TtekstSQL(
        "INSERT INTO TBL_KONTAKTY (RODZAJ, F_FIRMA, F_ULICADOM, F_KOD, F_MIASTO, K_ULICADOM, K_KOD, K_MIASTO) VALUES "
        "('1', 'A', 'Polna 1', '00-001', 'Warszawa', 'Skrytka 5', '30-001', 'Kraków'), "
        "('1', 'B', 'Leśna 2', '80-001', 'Gdańsk', 'Skrytka 9', '', '')"));
    auto m = Otworz(1);
    TAdresaci a;
    // With correspondence on, row A takes its K_ street, code and town; row B has no K_ town, so
    // it keeps its own address and is marked.
    m->AdresaciWpiszAdresy(a, true);
    ASSERT_EQ(a.Adr.size(), 2u);
    EXPECT_EQ(a.Adr[0].PulicaNr, QStringLiteral("Skrytka 5"));
    EXPECT_EQ(a.Adr[0].PkodMias, QStringLiteral("30-001  Kraków"));
    EXPECT_EQ(a.Adr[1].PulicaNr, QStringLiteral("Leśna 2")) << "no correspondence town: the firm's own address";
    EXPECT_TRUE(a.Adr[1].Pzaznacz);
    TAdresaci b;
    m->AdresaciWpiszAdresy(b, false);
    // With correspondence off, the own address is used.
    EXPECT_EQ(b.Adr[0].PkodMias, QStringLiteral("00-001  Warszawa"));
}

TEST_F(ModKontakty, EmailListLines)
{
    // A short address is padded: 13 characters plus 27 spaces make 40, so the firm starts at
    // column 41.
    EXPECT_EQ(LinieEmail(QStringLiteral("jan@firma.pl"), {}, QStringLiteral("Firma A")),
              QStringList{QStringLiteral("jan@firma.pl;") + QString(27, QLatin1Char(' ')) + QStringLiteral("Firma A")});
    EXPECT_EQ(QString(QStringLiteral("jan@firma.pl;") + QString(27, QLatin1Char(' '))).size(), 40) << "the firm at column 41";
    // A first word without @ yields no line.
    EXPECT_TRUE(LinieEmail(QStringLiteral("brak a@b.pl"), {}, QStringLiteral("F")).isEmpty());
    // Two spaces make an empty word, which ends the scan after the first address.
    EXPECT_EQ(LinieEmail(QStringLiteral("a@b.pl  c@d.pl"), {}, QStringLiteral("F")).size(), 1) << "stops at an empty word";
    const QString dlugi = QString(45, QLatin1Char('x')) + QStringLiteral("@b.pl");
    // A 50-character address already passes column 40, so the firm follows the semicolon with no
    // padding.
    EXPECT_EQ(LinieEmail(dlugi, {}, QStringLiteral("F")), QStringList{dlugi + QStringLiteral(";F")});

    // Firma A has two addresses in each of the firm and person fields, and the person pair differs
    // from the firm pair only by case.
    Kontakt(6, QStringLiteral("Firma A"), QStringLiteral("a@x.pl b@x.pl"), QStringLiteral("A@X.PL B@X.PL"));
    Kontakt(6, QStringLiteral("Firma B"), QStringLiteral("a@x.pl"));
    Kontakt(6, QStringLiteral("FIRMA A"), QStringLiteral("A@x.pl"));
    Kontakt(6, QStringLiteral("Firma C"), QStringLiteral("bez-malpy c@x.pl"));
    auto m = Otworz(6);
    // The list starts with a stale line, which the procedure drops.
    QStringList spis{QStringLiteral("stare")};
    m->ProcesEmaileSpis(spis);
    QStringList adresy;
    for (const QString& l : spis)
        adresy << l.left(l.indexOf(QLatin1Char(';'))) + QLatin1Char('/') + l.mid(40);
    // Two addresses, not four; the same address under another firm is kept; a case-only twin is not.
    EXPECT_EQ(adresy, (QStringList{QStringLiteral("a@x.pl/Firma A"), QStringLiteral("b@x.pl/Firma A"),
                                   QStringLiteral("a@x.pl/Firma B")}));
}

TEST(SpisEmail, AnsiWhileItFitsElseUtf8WithMark)
{
    // Every line ends with CR LF; while all characters fit the single-byte encoding, that encoding
    // is used as is.
    const QByteArray ansi = BajtySpisuEmail({QStringLiteral("jan@firma.pl;Łódź"), QStringLiteral("b@c.pl;X")});
    EXPECT_EQ(ansi, QByteArray("jan@firma.pl;\xA3\xF3\x64\x9F\r\nb@c.pl;X\r\n"));
    // One character outside it switches the whole text to UTF-8 behind a three-byte prefix.
    const QByteArray utf = BajtySpisuEmail({QStringLiteral("a@b.pl;Ж")});
    EXPECT_EQ(utf, QByteArray("\xEF\xBB\xBF") + QStringLiteral("a@b.pl;Ж\r\n").toUtf8());
}

} // namespace
