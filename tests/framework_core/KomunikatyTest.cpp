/*
 * Tests the message functions: a leading code character picks the icon, "|" becomes a line break,
 * questions turn button results into answers, the Wymagaj family throws EPrzerwanie, and
 * exceptions are shown under headings chosen by their kind. Most tests read the shared script
 * Skrypt(), which records each shown dialog and hands out queued answers. Tests that need the
 * owner or the error heading install a Podsluch with UstawUslugeKomunikatow. They put Skrypt()
 * back before ending, because later tests read from it.
 */
#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"
#include "framework/core/Komunikaty.h"

#include "Podmiana.h"
#include "ZestawTestowy.h"

#include <QObject>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Records what reaches the service, owner and error heading included (the
// shared script keeps neither).
struct Podsluch : TuslugaKomunikatow {
    // Only the last call is kept: each Pokaz overwrites par and wlasciciel, while pokazane counts
    // every call.
    TparDlg par;
    TuchwytOkna wlasciciel = nullptr;
    int pokazane = 0;
    QStringList naglowki, bledy;
    // Answers mrOK whatever the question, so an OK/Cancel question reads as accepted.
    int Pokaz(const TparDlg& p, TuchwytOkna w) override
    {
        par = p;
        wlasciciel = w;
        ++pokazane;
        return mrOK;
    }
    void Prosty(const QString&, bool) override {}
    // Heading and text are stored apart so a test can check which heading each kind of exception
    // gets.
    void Blad(const QString& n, const QString& t) override
    {
        naglowki << n;
        bledy << t;
    }
};

} // namespace

TEST(Komunikaty, KodyTekstuWybierajaIkone)
{
    // "X" picks the error icon and is the only character removed, so the leading space stays. "|"
    // becomes "\r", and the heading falls back to TytulAplikacji().
    Komunikat(QStringLiteral("X Brak danych|do wydruku"));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    auto k = Skrypt().pokazane.back();
    EXPECT_EQ(k.ikona, Tikony::icError);
    EXPECT_EQ(k.grupa, TGrupy::grpOK);
    EXPECT_EQ(k.tekst, QStringLiteral(" Brak danych\rdo wydruku")); // two lines, code gone
    EXPECT_EQ(k.naglowek, TytulAplikacji());

    // The first code decides; further leading codes are removed with it.
    Komunikat(QStringLiteral("?!Uwaga"));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icPytaj);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Uwaga"));

    // "y" means no icon; once it is cut, only the line break remains.
    Komunikat(QStringLiteral("y|"));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icBrak);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("\r"));

    Komunikat(QStringLiteral("Zwykły tekst"));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icInfo);

    // A caption of codes only becomes the title; its code yields to the text's.
    KomunikatNagl(QStringLiteral("X!"), QStringLiteral("?Czy dalej"));
    // "X!" is made only of codes, so the title is used; the text's "?" decides the icon over the
    // caption's "X".
    k = Skrypt().pokazane.back();
    EXPECT_EQ(k.naglowek, TytulAplikacji());
    EXPECT_EQ(k.ikona, Tikony::icPytaj);
    // When the text has no code, the caption's "!" gives the warning icon, and the caption still
    // becomes the title.
    KomunikatNagl(QStringLiteral("!!"), QStringLiteral("bez kodu"));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icUwaga);
    EXPECT_EQ(Skrypt().pokazane.back().naglowek, TytulAplikacji());
    KomunikatNagl(QStringLiteral("Lista płac"), QStringLiteral("tekst"));
    EXPECT_EQ(Skrypt().pokazane.back().naglowek, QStringLiteral("Lista płac"));

    // Only the first character counts, and lowercase "x" works like "X": "!a" gives 1, "xa" gives
    // 2, "a!" gives 0.
    struct { const char* tekst; int kod; } kody[] = {{"", 0}, {"!a", 1}, {"xa", 2}, {"?", 3}, {"y", 4}, {"a!", 0}};
    for (const auto& p : kody)
        EXPECT_EQ(KodKomunikatu(QString::fromUtf8(p.tekst)), p.kod) << p.tekst;
    // Every leading code is removed, but the first one sets the icon: "!!X Uwaga" gives " Uwaga"
    // with icUwaga.
    QString t = QStringLiteral("!!X Uwaga");
    Tikony ikona = Tikony::icInfo;
    WytnijKodKomunikatu(t, ikona);
    EXPECT_EQ(t, QStringLiteral(" Uwaga"));
    EXPECT_EQ(ikona, Tikony::icUwaga);
}

TEST(Komunikaty, PytaniaDomyslnyKlawiszIOdpowiedzi)
{
    // A default of 3 has no button on a yes/no dialog, so the first button becomes the default.
    EXPECT_TRUE(PytanieTakNie(QStringLiteral("Zapisać?"), 3)); // 3 is no choice here: first button
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 1);
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icPytaj);
    EXPECT_EQ(Skrypt().pokazane.back().grupa, TGrupy::grpYN);
    EXPECT_FALSE(PytanieTakNie(QStringLiteral("Zapisać?"), 2));
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 2);
    EXPECT_FALSE(PytanieTakNieNagl(QStringLiteral("Nagłówek"), QStringLiteral("!Usunąć?"), 2));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icUwaga); // the text's code wins

    EXPECT_FALSE(PytanieOkAnuluj(QStringLiteral("Dalej?"), 2));
    EXPECT_EQ(Skrypt().pokazane.back().grupa, TGrupy::grpKC);
    // odpowiedzi queues the answer the script returns for the next dialog.
    Skrypt().odpowiedzi = {mrOK};
    EXPECT_TRUE(PytanieOkAnulujOkna(nullptr, QStringLiteral("Dalej?"), 2));

    // mrOK is not yes or no, so a yes/no/cancel question reads it as cancel (3).
    struct { int odpowiedz, wynik; } tnA[] = {{mrTak, 1}, {mrNie, 2}, {mrAnuluj, 3}, {mrOK, 3}};
    for (const auto& p : tnA) {
        Skrypt().odpowiedzi = {p.odpowiedz};
        EXPECT_EQ(PytanieTakNieAnulujOkna(nullptr, QStringLiteral("Zapisać zmiany?"), 2), p.wynik);
    }
    PytanieTakNieAnulujOknaNagl(nullptr, QString(), QStringLiteral("x"), 3);
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 3);
    // A default outside 1..3 falls back to 1.
    PytanieTakNieAnulujOknaNagl(nullptr, QString(), QStringLiteral("x"), 7);
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 1);
}

TEST(Komunikaty, WymagajKonczyOperacje)
{
    // The throw happens even with an empty or blank text; only a visible text is shown.
    EXPECT_THROW(WymagajKomunikat(false, QString()), EPrzerwanie);
    EXPECT_THROW(WymagajKomunikat(false, QStringLiteral(" \t")), EPrzerwanie);
    EXPECT_TRUE(Skrypt().pokazane.empty()); // a blank text shows nothing
    EXPECT_NO_THROW(WymagajKomunikat(true, QStringLiteral("XNie pokazuj")));
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_THROW(WymagajKomunikatNagl(false, QStringLiteral("Płace"), QStringLiteral("XBrak listy")), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak listy"));
    EXPECT_EQ(Skrypt().pokazane.back().naglowek, QStringLiteral("Płace"));
    EXPECT_THROW(Wymagaj(false), EPrzerwanie);
    EXPECT_TRUE(Wymagaj(true));
    // The condition is returned unchanged, and the text is shown only when it is false.
    EXPECT_FALSE(KomunikatGdyNie(false, QStringLiteral("pokazany")));
    EXPECT_TRUE(KomunikatGdyNie(true, QStringLiteral("niepokazany")));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("pokazany"));
}

TEST(Komunikaty, WlascicielTylkoInnyNizGlowneOkno)
{
    Podsluch p;
    UstawUslugeKomunikatow(&p);
    QObject glowne, okno;
    // While glowneOkno is alive, UchwytGlownegoOkna points to glowne. An owner equal to the main
    // window reaches the service as nullptr, with position (-1, -1).
    Tpodmiana glowneOkno(UchwytGlownegoOkna, &glowne);
    KomunikatOkna(&okno, QStringLiteral("a"));
    EXPECT_EQ(p.wlasciciel, &okno);
    KomunikatOknaNagl(&glowne, QStringLiteral("N"), QStringLiteral("a"));
    EXPECT_EQ(p.wlasciciel, nullptr);
    EXPECT_EQ(p.par.pPozyc, QPoint(-1, -1));
    UstawUslugeKomunikatow(&Skrypt());

    // Czysc resets every field, including the position, to zero, unlike the (-1, -1) the message
    // functions set.
    TparDlg pusty;
    pusty.pInfo = QStringLiteral("x");
    pusty.Czysc();
    EXPECT_TRUE(pusty.pInfo.isEmpty());
    EXPECT_EQ(pusty.pPozyc, QPoint(0, 0));
    EXPECT_EQ(pusty.pNklaw, 0);
}

TEST(Komunikaty, KomunikatProstyWycinaJedenZnak)
{
    KomunikatProsty(QStringLiteral("XBłąd pola"), false);
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Błąd pola"));
    KomunikatProsty(QStringLiteral("!!a|b"), false);
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icInfo);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("!a|b")); // one character only, "|" kept
    KomunikatProsty(QStringLiteral("Zwykły"), true);
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
}

TEST(Komunikaty, WyjatkiINaglowkiBledow)
{
    Podsluch p;
    UstawUslugeKomunikatow(&p);
    // EPrzerwanie is silent and never reaches the service.
    PokazWyjatek(EPrzerwanie());
    EXPECT_TRUE(p.bledy.isEmpty());

    PokazWyjatek(EMojeBledy(QStringLiteral("XBrak pliku")));
    PokazWyjatek(std::runtime_error("disk full"));
    const auto bylHak = HakTlumaczBladBazy;
    // The hook rewrites a database error's text before it is shown. The old hook is restored
    // before the checks so later tests are unaffected.
    HakTlumaczBladBazy = [](QString& t) { t.prepend(QStringLiteral("Baza zajęta: ")); };
    PokazWyjatek(EBladBazy(QStringLiteral("database is locked")));
    HakTlumaczBladBazy = bylHak;
    ASSERT_EQ(p.bledy.size(), 3);
    EXPECT_EQ(p.naglowki[0], QString()); // the program's own errors stand alone
    EXPECT_EQ(p.bledy[0], QStringLiteral("XBrak pliku"));
    EXPECT_EQ(p.naglowki[1], QString::fromUtf8(NaglowekBledu));
    EXPECT_EQ(p.bledy[1], QStringLiteral("disk full"));
    EXPECT_EQ(p.naglowki[2], QString::fromUtf8(NaglowekBleduBazy));
    EXPECT_EQ(p.bledy[2], QStringLiteral("Baza zajęta: database is locked"));

    // The added text stays in the message for whoever catches it later.
    EMojeBledy e(QStringLiteral("Zapis nieudany"));
    // The added text is appended to e after a blank line, with "|" turned into "\r". e is changed,
    // so the next call builds on the longer text.
    PokazWyjatekPo(e, QStringLiteral("plik|a.txt"));
    EXPECT_EQ(e.Komunikat(), QStringLiteral("Zapis nieudany\r\n\r\nplik\ra.txt"));
    PokazWyjatekDialPrzed(QStringLiteral("Lista"), e);
    EXPECT_EQ(e.Komunikat(), QStringLiteral("Lista\r\n\r\nZapis nieudany\r\n\r\nplik\ra.txt"));
    std::runtime_error obcy("EOF");
    PokazWyjatekPrzed(QStringLiteral("Odczyt:"), obcy);
    EXPECT_EQ(p.bledy.back(), QStringLiteral("Odczyt:\r\n\r\nEOF"));
    EXPECT_EQ(p.naglowki.back(), QString::fromUtf8(NaglowekBledu));
    EPrzerwanie cicho;
    // Still 6: the three earlier errors plus Po, DialPrzed and Przed; EPrzerwanie shows nothing
    // even with added text.
    PokazWyjatekDialPo(cicho, QStringLiteral("nic"));
    EXPECT_EQ(p.bledy.size(), 6);

    try {
        throw 42;
    } catch (...) {
        // An exception that is not a known type is shown with a fixed text.
        PokazBiezacyWyjatek();
    }
    EXPECT_EQ(p.bledy.back(), QStringLiteral("Nieznany błąd."));
    UstawUslugeKomunikatow(&Skrypt());
}

TEST(Komunikaty, BezUslugiPytaniaDostajaDomyslnaOdpowiedz)
{
    // With no service, each question returns its default: default 1 gives true, 2 gives false, 3
    // gives 3.
    UstawUslugeKomunikatow(nullptr);
    EXPECT_TRUE(PytanieTakNie(QStringLiteral("a"), 1));
    EXPECT_FALSE(PytanieTakNie(QStringLiteral("a"), 2));
    EXPECT_EQ(PytanieTakNieAnulujOkna(nullptr, QStringLiteral("a"), 3), 3);
    UstawUslugeKomunikatow(&Skrypt());
}

// The shared check "this call must fail with this message": a call that
// raises nothing fails the test that asked.
TEST(Komunikaty, KomunikatBleduWymagaBledu)
{
    EXPECT_EQ(KomunikatBledu([] { throw EMojeBledy(QStringLiteral("XBrak pliku")); }), QStringLiteral("XBrak pliku"));
    EXPECT_EQ(KomunikatBledu<EBladBazy>([] { throw EBladBazy(QStringLiteral("zajęta")); }), QStringLiteral("zajęta"));
    // A call that throws nothing records a non-fatal failure containing "raised no error" and
    // returns "(brak błędu)".
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(KomunikatBledu([] {}), QStringLiteral("(brak błędu)")), "raised no error");
}
