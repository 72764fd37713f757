// Editing on the list board: the recalculation while typing, payments that
// cannot be recalculated, rights, the manual-entry rules, the format button,
// the typical-amount pick lists and a post refused for another workstation's
// change.
#include "EtykietyZus2.h"
#include "PlanszaListyTestowa.h"

#include "database/OpisPolaczenia.h"
#include "database/UslugiZbiorow.h"
#include "database/ZbiorPol.h"
#include "dialogs/Kontekst.h"
#include "dialogs/OknoWyboru.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/ui/MojeGrid.h"
#include "payroll_lists/SumaPola.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Answers the next pick list with a code.
void WybierzZlisty(const QString& kod)
{
    // The pick list opens modally inside the button's click, so the answer is queued on a zero
    // timer beforehand and runs in that dialog's event loop. A failed ASSERT here leaves only this
    // lambda.
    QTimer::singleShot(0, [kod] {
        auto* o = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
        ASSERT_NE(o, nullptr);
        // The code must be found in the list before Wybierz takes the line.
        ASSERT_TRUE(o->Szukaj(kod)) << kod.toStdString();
        o->Wybierz();
    });
}

// Another workstation's connection to the test firm's file.
void PolaczJakInneStanowisko(Polaczenie& drugie)
{
    // A second SQLite connection to the test firm's file. What it writes reaches the file outside
    // the board's own connection, as another workstation's change would.
    TopisPolaczenia opis;
    opis.Rodzaj = BazySQLite;
    opis.PlikBD = FirmaTestu().Plik();
    TparamPolaczenia par;
    par.KonfigurujConn(opis, &drugie);
    drugie.Polacz();
}

} // namespace

// Typing into a field recalculates the board at once but stores nothing; only leaving the row
// posts.
TEST_F(PlanszaListy, TypingTheRateRecalculatesThePagesAndMovingOnPostsAfterTheQuestion)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 0);
    Pensja(idListy, QStringLiteral("Nowak"), 0);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    // The module must stand on Kowalski's payment before any of its fields are read.
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // 45 grid columns; only six are typed into there.
    const QStringList edytowalne = {"WarPlacyStaw", "DniRobocze", "GodzRobocze", "Komentarz", "PrcPodatku",
                                    "Odliczenia"};
    // The grid has exactly 45 columns, so the loop below reads every one.
    ASSERT_EQ(p->exSiatka->model()->columnCount(), 45);
    // Each column's editable flag, read on row 0, must match the six names both ways: no other
    // column editable and none of the six locked.
    for (int k = 0; k < 45; ++k) {
        const QString pole = p->exSiatka->Kolumny()[static_cast<size_t>(k)].pole;
        const bool edycja = p->exSiatka->model()->flags(p->exSiatka->model()->index(0, k)) & Qt::ItemIsEditable;
        EXPECT_EQ(edycja, edytowalne.contains(pole)) << pole.toStdString();
    }
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stOgolne));
    // The stored net before typing, compared after the typing to show nothing was posted.
    const double zapisane = Kolumna(a, "DoWyplaty");

    Wpisz(p, "WarPlacyStaw", QStringLiteral("5 000,00"));
    EXPECT_DOUBLE_EQ(Pole(p, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Pole(p, "DoUrzedu"), 188);
    // The page shows amounts with a dot between thousands and a comma before the grosz.
    EXPECT_EQ(p->Strony->Edycja(QStringLiteral("DoWyplaty"))->text(), QStringLiteral("3.738,19"));
    EXPECT_EQ(p->Strony->PodstawaPPK->text(), QStringLiteral("5.000,00"));
    EXPECT_EQ(p->Strony->PodstawaZUS->text(), QStringLiteral("5.000,00"));
    // The file still holds the old net while the row is only being edited.
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), zapisane);

    Wpisz(p, "WarPlacyStaw", QStringLiteral("1 000,00"));
    EXPECT_DOUBLE_EQ(Pole(p, "DoWyplaty"), 802.45);
    EXPECT_EQ(p->Strony->PodstawaZUS->text(), QStringLiteral("1.000,00"));

    // The note recalculates nothing: a value written past the module stays.
    p->MP->BlokujAutoLicz();
    // With the calculation blocked, the 1 written into the net is not overwritten at once. After
    // unblocking it is still 1, so unblocking does not recalculate either.
    p->MP->PoleP(QStringLiteral("DoWyplaty"))->UstawLiczbe(1);
    p->MP->OdblokujAutoLicz();
    Wpisz(p, "Komentarz", QStringLiteral("premia w kwietniu"));
    EXPECT_DOUBLE_EQ(Pole(p, "DoWyplaty"), 1);
    // Typing the rate again, even unchanged, recalculates and replaces the 1.
    Wpisz(p, "WarPlacyStaw", QStringLiteral("1000"));
    ASSERT_DOUBLE_EQ(Pole(p, "DoWyplaty"), 802.45);

    Skrypt().Wyczysc();
    // Moving to the next row asks once whether to post. With the script cleared, its answer posts,
    // and the module moves on to Nowak's payment.
    p->exButtNext->click();
    QApplication::processEvents();
    EXPECT_EQ(Pokazano(QStringLiteral("Czy zatwierdzić dokonane zmiany ?")), 1);
    EXPECT_NE(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // The rate, the net and the note are all in the file after the post.
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 1000);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 802.45);
    EXPECT_EQ(Tekst(a, "Komentarz"), QStringLiteral("premia w kwietniu"));
    Zamknij(p);
}

// The clerk switches the sickness insurance off while another workstation
// raises the pay from 5 000,00 to 6 000,00 and posts first. The clerk's post is
// refused; the board then shows the clerk's change on the row as read again,
// recalculated: without sickness insurance 6 000,00 gives contributions
// 675,60, health 9 % of 5 324,40 = 479,20, advance 12 % of 5 074 - 300 = 309
// and net 4 536,20 (on the old pay the board showed net 3 835,67).
TEST_F(PlanszaListy, APostRefusedForAnotherWorkstationsChangeShowsThePaymentRecalculatedFromBothChanges)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // The sickness box sits on the first ZUS page.
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stZUS1));
    QCheckBox* chorobowe = p->Strony->Znacznik(QStringLiteral("JestChorob"));
    ASSERT_TRUE(chorobowe->isChecked());
    // The click enters edit and recalculates. Without sickness, 5 000,00 bears 563,00 social,
    // 399,33 health and 202 tax, giving net 3 835,67.
    chorobowe->click();
    QApplication::processEvents();
    EXPECT_EQ(p->Strony->Edycja(QStringLiteral("DoWyplaty"))->text(), QStringLiteral("3.835,67"));
    // Reads a page field as a number, giving -1 when its text does not parse.
    const auto naPlanszy = [p](const char* pole) { return StrNaFlo(p->Strony->Edycja(QLatin1String(pole))->text(), -1); };

    {
        // The block closes the second connection, so its post is in the file before the clerk's.
        Polaczenie drugie;
        PolaczJakInneStanowisko(drugie);
        // A module of its own on the second connection, with the test firm's settings, opens the
        // same list and edits the same payment.
        TModulPlace inny(nullptr, TModPlacePrv::cel_Lista, &drugie, &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki());
        inny.OtworzListePlac(idListy, true);
        ASSERT_TRUE(LokalizujID(inny.Place, static_cast<int>(a), false));
        inny.Place->Edytuj();
        inny.PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(6000);
        inny.Place->Zatwierdz();
    }
    // With sickness, 6 000,00 bears 822,60 social, 465,97 health and 291 tax: net 4 420,43.
    const double nettoInnego = Kolumna(a, "DoWyplaty");
    EXPECT_DOUBLE_EQ(nettoInnego, 4420.43);

    Skrypt().Wyczysc();
    p->exButtNext->click();
    QApplication::processEvents();
    // Exactly one error is reported, the conflict. Nothing of the clerk's is stored, so the file
    // keeps the other workstation's net.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy[0].startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika")))
        << Skrypt().bledy[0].toStdString();
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), nettoInnego);
    // The payment stays in edit on the same row, so the clerk's unchecked box survives the reread.
    ASSERT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    EXPECT_FALSE(chorobowe->isChecked());
    EXPECT_DOUBLE_EQ(naPlanszy("WarPlacyStaw"), 6000);
    EXPECT_DOUBLE_EQ(naPlanszy("WartZdrowo"), 479.20);
    EXPECT_DOUBLE_EQ(naPlanszy("DoUrzedu"), 309);
    EXPECT_DOUBLE_EQ(naPlanszy("DoWyplaty"), 4536.20);

    // Posted again, the payment is stored as recalculated from both changes.
    p->exButtNext->click();
    QApplication::processEvents();
    // The second post meets no newer change and stores the row as recalculated.
    EXPECT_FALSE(p->exDaneSet->JestEdycja());
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 6000);
    EXPECT_EQ(Tekst(a, "JestChorob"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 4536.20);
    Zamknij(p);
}

// The list stands open on a man's 6 000,00 payment of March 2025, stored with
// the Labour Fund (147,00) and FGŚP (6,00), when another workstation enters
// his date of birth, 1960-01-01: past 60 he owes neither. "Przelicz aktualne
// nazwisko" recalculates the payment without them the first time, and the
// post stores it so; with them again the first time after the date is
// cleared.
TEST_F(PlanszaListy, RecalculatingThePersonGoesByTheDateOfBirthAnotherWorkstationHasJustStored)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const int osoba = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const qint64 a = WyplataWyliczona(idListy, nazwa, osoba, 6000, tp_Pensja, SchematEtatBezPPK());
    // 2,45 % and 0,10 % of 6 000,00, stored while the person has no date of birth.
    ASSERT_DOUBLE_EQ(Kolumna(a, "WartFunPra"), 147);
    ASSERT_DOUBLE_EQ(Kolumna(a, "WartFgwrSw"), 6);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stZUS2));
    QApplication::processEvents();
    // The recalculation action is found among the list's actions by its object name.
    QAction* przelicz = AkcjaListy(*p, QStringLiteral("AkcjaLiczOsobe"));
    ASSERT_NE(przelicz, nullptr);

    struct Tprzypadek {
        QVariant urodzony;
        double fp, fgsp;
    };
    // The cases run in order: the date is set first, then cleared with a null value. The second
    // case thus checks that the recalculation reads the person again rather than keeping the
    // earlier answer.
    for (const Tprzypadek& t : {Tprzypadek{QStringLiteral("1960-01-01"), 0, 0}, Tprzypadek{QVariant(), 147, 6}}) {
        SCOPED_TRACE(t.urodzony.toString().toStdString());
        {
            Polaczenie drugie;
            PolaczJakInneStanowisko(drugie);
            // Written on the second connection, so the board learns the date only by reading the
            // person again.
            drugie.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = ") + TtekstSQL::Wartosc(t.urodzony)
                           + TtekstSQL(" WHERE IDOSOBY = ") + TtekstSQL::Wartosc(osoba));
        }
        przelicz->trigger();
        QApplication::processEvents();
        // Recalculated, the payment waits in edit for the clerk's post.
        ASSERT_TRUE(p->exDaneSet->JestEdycja());
        // The clerk's post stores the recalculated payment.
        p->ZapiszZmiany();
        QApplication::processEvents();
        EXPECT_FALSE(p->exDaneSet->JestEdycja());
        EXPECT_DOUBLE_EQ(Kolumna(a, "WartFunPra"), t.fp);
        EXPECT_DOUBLE_EQ(Kolumna(a, "WartFgwrSw"), t.fgsp);
    }
    // The picture goes into the build folder, made first because saving an image does not create
    // folders.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ListaPrzeliczonaPoDacieUrodzenia.png")));
    Zamknij(p);
}

TEST_F(PlanszaListy, APaymentOfTheFirst2022FormatSaysOnceThatItCannotBeRecalculatedAndKeepsItsValues)
{
    QString nazwa;
    // A July 2022 list: its other payments calculate by today's rules.
    const int idListy = NowaLista(nazwa, 2022, 7);
    // The first payment is stored in the first format; Nowak's uses the default one.
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 4000, {}, FormatWypJeden);
    Pensja(idListy, QStringLiteral("Nowak"), 3000);
    const double netto = Kolumna(a, "DoWyplaty");
    Skrypt().Wyczysc();
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // Opening onto it calculates nothing and says nothing.
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    // The ZUS base box stays empty for a payment of this format.
    EXPECT_TRUE(p->Strony->PodstawaZUS->text().isEmpty());

    QLineEdit* stawka = p->Strony->Edycja(QStringLiteral("WarPlacyStaw"));
    const QString przed = stawka->text();
    Wpisz(p, "WarPlacyStaw", QStringLiteral("5 000,00"));
    // The refusal is shown once; no edit begins and the typed text is put back, so neither the
    // board nor the file changes.
    EXPECT_EQ(Pokazano(QStringLiteral("Tej wypłaty nie można przeliczyć.")), 1);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_FALSE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(stawka->text(), przed);
    EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 4000);
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 4000);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), netto);

    // Moving off and back onto it shows nothing; the next edit is refused once more.
    Skrypt().Wyczysc();
    p->exDaneSet->Nastepny();
    QApplication::processEvents();
    // The other payment fills the ZUS base box; coming back empties it again, without a message.
    EXPECT_FALSE(p->Strony->PodstawaZUS->text().isEmpty());
    p->exDaneSet->Pierwszy();
    QApplication::processEvents();
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(p->Strony->PodstawaZUS->text().isEmpty());
    // The field is not locked: the refusal comes only when an edit begins.
    EXPECT_FALSE(stawka->isReadOnly());
    Zamknij(p);
}

TEST_F(PlanszaListy, WithoutTheWriteRightNoWriteActionIsVisibleAndNothingCanBeEdited)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    Pensja(idListy, QStringLiteral("Kowalski"), 4000);
    // The list actions join the board by name.
    const auto zapisHaka = HakMenuListy;
    // The hook runs as a board opens and gives it four actions with these object names; the board
    // then shows or hides them by the user's rights.
    HakMenuListy = [](TLISforma& f) {
        for (const char* n : {"AkcjaLiczListe", "AkcjaLiczOsobe", "AkcjaEksportXML", "AkcjaImportXML"}) {
            auto* a = new QAction(QString::fromLatin1(n), &f);
            a->setObjectName(QString::fromLatin1(n));
        }
    };
    // Puts the previous hook back when the test ends, also when an ASSERT leaves early.
    struct Przywroc {
        std::function<void(TLISforma&)> h;
        ~Przywroc() { HakMenuListy = h; }
    } przywroc{zapisHaka};

    TLISforma* pelna = Otworz(idListy, nazwa);
    ASSERT_NE(pelna, nullptr);
    EXPECT_TRUE(pelna->findChild<QAction*>(QStringLiteral("AkcjaLiczListe"))->isVisible());
    EXPECT_TRUE(pelna->findChild<QAction*>(QStringLiteral("AkcjaLiczListe"))->isEnabled());
    // Even with full rights the XML import stays hidden on this board.
    EXPECT_FALSE(pelna->findChild<QAction*>(QStringLiteral("AkcjaImportXML"))->isVisible());
    Zamknij(pelna);

    Tuzytkownik czytelnik;
    // A user with only these two rights set to 1; the checks below expect writing to be refused
    // for it.
    czytelnik.uuKad = czytelnik.uuPla = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    // The protection setting is saved, cleared for each round and put back after the loop.
    const bool zapisFlagi = FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly;
    for (const bool chroniona : {false, true}) {
        FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly = false;
        Skrypt().Wyczysc();
        // A protected list shows its notice first; the right is tested after it.
        size_t przedNotka = 99;
        if (chroniona) {
            // For a protected list, the handler records how many messages were shown before the
            // notice and presses its OK. 99 stays only if the notice never opened.
            PrzyModalnym([&](QWidget* w) {
                przedNotka = Skrypt().pokazane.size();
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("OK")))
                        b->click();
            });
        }
        TLISforma* p = Otworz(idListy, nazwa, chroniona);
        ASSERT_NE(p, nullptr);
        if (chroniona) {
            // 0: the notice came before the rights message.
            EXPECT_EQ(przedNotka, 0u);
        }
        // The rights message comes exactly once, and the board's write flag is off.
        EXPECT_EQ(Pokazano(QStringLiteral("Użytkownik nie ma uprawnień do zapisywania danych.")), 1);
        EXPECT_FALSE(p->ZapisDozwolony);
        for (const char* n : {"AkcjaLiczListe", "AkcjaLiczOsobe", "AkcjaBazaDodaj", "AkcjaPolePrzeslij",
                              "AkcjaGridDodaj", "AkcjaGridUsun"})
            EXPECT_FALSE(p->findChild<QAction*>(QString::fromLatin1(n))->isVisible()) << n;
        // Export only reads the list, so it stays visible.
        EXPECT_TRUE(p->findChild<QAction*>(QStringLiteral("AkcjaEksportXML"))->isVisible());
        // Every edit box on every page is read-only.
        for (QLineEdit* e : p->Strony->Edycje())
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        for (const char* c : {"KorektaTAK", "StawkaWpisTAK", "InnePodsUb", "NpdsEmeryt", "RodzPPK"})
            EXPECT_FALSE(p->Strony->Znacznik(QString::fromLatin1(c))->isEnabled()) << c;
        for (int i = 0; i < TstronyPlac::IleKontekstow; ++i)
            EXPECT_FALSE(p->Strony->PrzyciskKontekstu(i)->isEnabled()) << i;
        for (const char* b : {"BtnImportStawki", "BtnFormat", "BtnImportPPK", "LinkPPKkwotowo"})
            EXPECT_FALSE(p->Strony->Przycisk(QString::fromLatin1(b))->isEnabled()) << b;
        // Switching to edit is refused too.
        EXPECT_FALSE(p->WlaczEdycje());
        Zamknij(p);
    }
    FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly = zapisFlagi;
}

TEST_F(PlanszaListy, TheManualEntryBoxesUnlockTheirFieldsAfterEveryRefresh)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    Pensja(idListy, QStringLiteral("Kowalski"), 4000);
    // PPK switched on, so the PPK boxes and fields take part in the cases.
    FirmaTestu().Wartosci().JestPPK = true;
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // All nine boxes are written in every case, so a box ticked in one case is cleared in the
    // next.
    const QStringList znaczniki = {"KorektaTAK", "StawkaWpisTAK", "InnePodsUb", "NpdsEmeryt", "InneSklaUb",
                                   "RodzPPK",    "InnePolaUb",    "WpisKChTAK", "WpisZalTak"};
    struct Tprzypadek {
        QStringList zaznaczone, edytowalne, tylkoOdczyt;
    };
    const Tprzypadek tabela[] = {
        {{}, {"WarPlacyStaw", "Komentarz", "ProcEmerOs"},
         {"Brutto", "Dochod", "ZalPodatku", "WartoscKCh", "StawkaGodz", "PodsEmeryt", "WartEmerOs", "WartPPKoso",
          "Wynagrodz", "SumaSkladn", "WartChorOs"}},
        // Manual correction leaves the advance and the health amount to their own boxes.
        {{"KorektaTAK"},
         {"Brutto", "Przychod", "WyplaWolne", "WyplaZapas", "Dochod", "DochodRound", "WarPodatku", "USplusKCh",
          "DoUrzedu", "DoWyplaty"},
         {"ZalPodatku", "WartoscKCh", "StawkaGodz", "Wynagrodz"}},
        {{"KorektaTAK", "WpisZalTak"}, {"ZalPodatku", "Dochod"}, {"WartoscKCh"}},
        {{"WpisZalTak"}, {"ZalPodatku"}, {"Dochod", "WartoscKCh"}},
        {{"WpisKChTAK"}, {"WartoscKCh"}, {"ZalPodatku"}},
        {{"StawkaWpisTAK"}, {"StawkaGodz", "StawkaDzien"}, {"Brutto"}},
        {{"InnePodsUb"}, {}, {"PodsEmeryt", "PodsZdrowo", "PdstFunEmP"}},
        {{"InnePodsUb", "NpdsEmeryt"}, {"PodsEmeryt"}, {"PodsRentow", "PodsZdrowo"}},
        {{"NpdsEmeryt"}, {}, {"PodsEmeryt"}},
        {{"InneSklaUb"}, {"WartEmerOs", "WartEmerZa", "WartChorob", "WartZdrowo", "WartFunEmP"}, {"WartChorOs"}},
        {{"RodzPPK", "InnePolaUb"}, {"WartPPKoso", "WartPPKzak", "Fqqq", "Fooo"}, {"WartEmerOs", "Fsss"}},
    };
    for (const Tprzypadek& t : tabela) {
        const std::string opis = t.zaznaczone.join(QLatin1Char('+')).toStdString();
        // Each case starts a fresh edit and ends with Anuluj, so each begins from the stored row.
        ASSERT_TRUE(p->WlaczEdycje());
        // The fields are set directly, not by clicks; the events run after them let the board
        // refresh its locks.
        for (const QString& z : znaczniki)
            p->MP->PoleP(z)->UstawTekst(t.zaznaczone.contains(z) ? QStringLiteral("1") : QStringLiteral("0"));
        QApplication::processEvents();
        for (const QString& e : t.edytowalne)
            EXPECT_FALSE(p->Strony->Edycja(e)->isReadOnly()) << opis << " " << e.toStdString();
        for (const QString& e : t.tylkoOdczyt)
            EXPECT_TRUE(p->Strony->Edycja(e)->isReadOnly()) << opis << " " << e.toStdString();
        const bool podstawy = t.zaznaczone.contains(QStringLiteral("InnePodsUb"));
        // The health base box can be ticked only while the bases are changed.
        EXPECT_EQ(p->Strony->Znacznik(QStringLiteral("NpdsZdrowo"))->isEnabled(), podstawy) << opis;
        // Both "change the bases" boxes show one field.
        EXPECT_EQ(p->Strony->Kontrolki(QStringLiteral("InnePodsUb")).size(), 2);
        for (QWidget* w : p->Strony->Kontrolki(QStringLiteral("InnePodsUb")))
            EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), podstawy) << opis;
        p->exDaneSet->Anuluj();
    }
    // A check box stores "1" and "0".
    QCheckBox* korekta = p->Strony->Znacznik(QStringLiteral("KorektaTAK"));
    // A click enters the edit and stores "1". Brutto unlocks at once and locks again on the second
    // click.
    korekta->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("KorektaTAK"))->Tekst(), QStringLiteral("1"));
    EXPECT_FALSE(p->Strony->Edycja(QStringLiteral("Brutto"))->isReadOnly());
    korekta->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("KorektaTAK"))->Tekst(), QStringLiteral("0"));
    EXPECT_TRUE(p->Strony->Edycja(QStringLiteral("Brutto"))->isReadOnly());
    p->exDaneSet->Anuluj();
    // The filter mark is the payment's own, kept beside the stored row.
    EXPECT_FALSE(p->Strony->ZnacznikFiltra->isChecked());
    // The filter mark is set without entering edit, and the module's filter field reads "1".
    p->Strony->ZnacznikFiltra->click();
    EXPECT_EQ(p->MP->PlaceCalcFiltr->Tekst(), QStringLiteral("1"));
    EXPECT_TRUE(p->Strony->ZnacznikFiltra->isChecked());
    EXPECT_FALSE(p->exDaneSet->JestEdycja());
    Zamknij(p);
}

TEST_F(PlanszaListy, TheFormatButtonTestsTheListAndWritesOnlyTheCurrentFormat)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    // Kowalski's payment in format 0, Nowak's in the default one.
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 4000, {}, FormatWypZero);
    const qint64 b = Pensja(idListy, QStringLiteral("Nowak"), 3000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // Format 0 knows no later fields and no other exemption.
    for (const char* n : {"WyplaZapas", "Fvvv"}) {
        EXPECT_TRUE(p->Strony->Edycja(QString::fromLatin1(n))->text().isEmpty()) << n;
        EXPECT_TRUE(p->Strony->Edycja(QString::fromLatin1(n))->isReadOnly()) << n;
    }
    // For format 0, context button 6 and the other-exemption import stay disabled.
    EXPECT_FALSE(p->Strony->PrzyciskKontekstu(6)->isEnabled());
    EXPECT_FALSE(p->Strony->Przycisk(QStringLiteral("BtnImportUlgiInnej"))->isEnabled());

    Skrypt().Wyczysc();
    // "T" only tests the list's formats, naming 0 and 2, and leaves the board on Kowalski.
    WybierzZlisty(QStringLiteral("T"));
    p->Strony->Przycisk(QStringLiteral("BtnFormat"))->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("LISTA ZAWIERA MIESZANE FORMATY:")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Znalezione formaty:  \"0\"  \"2\"  \r\r")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);

    // Formats 1 and 0 are refused as obsolete, and no edit begins.
    for (const char* stary : {"1", "0"}) {
        Skrypt().Wyczysc();
        WybierzZlisty(QString::fromLatin1(stary));
        p->Strony->Przycisk(QStringLiteral("BtnFormat"))->click();
        EXPECT_EQ(Skrypt().OstatniTekst().trimmed(),
                  QStringLiteral("Nie można już ustawić przestarzałego formatu  \"%1\"").arg(QString::fromLatin1(stary)));
        EXPECT_FALSE(p->exDaneSet->JestEdycja());
    }

    // "NIE": only this payment, left in its edit, nothing counted.
    Skrypt().Wyczysc();
    // The first answer, NIE, applies the chosen format to this payment alone.
    Skrypt().odpowiedzi = {mrNie};
    WybierzZlisty(QStringLiteral("2"));
    p->Strony->Przycisk(QStringLiteral("BtnFormat"))->click();
    EXPECT_EQ(Pokazano(QStringLiteral("Liczba wypłat")), 0);
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(p->MP->PlaceDajFormat(), 2);
    EXPECT_FALSE(p->Strony->Edycja(QStringLiteral("Fvvv"))->isReadOnly());
    // N111 in the file still holds 0 while the new format waits in the edit.
    EXPECT_DOUBLE_EQ(Kolumna(a, "N111"), 0);
    p->exDaneSet->Anuluj();

    // "TAK": every payment, counting only those that changed.
    Skrypt().Wyczysc();
    // TAK writes the format to every payment and posts. Only Kowalski's payment changed, so the
    // count is 1.
    Skrypt().odpowiedzi = {mrTak};
    WybierzZlisty(QStringLiteral("2"));
    p->Strony->Przycisk(QStringLiteral("BtnFormat"))->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Liczba wypłat, którym wpisano format = 1"));
    EXPECT_DOUBLE_EQ(Kolumna(a, "N111"), 2);
    EXPECT_DOUBLE_EQ(Kolumna(b, "N111"), 2);
    EXPECT_FALSE(p->exDaneSet->JestEdycja());

    Skrypt().Wyczysc();
    WybierzZlisty(QStringLiteral("T"));
    // Afterwards the test finds a single format and no old one.
    p->Strony->Przycisk(QStringLiteral("BtnFormat"))->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Wszystkie wypłaty listy mają format")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_FALSE(Skrypt().OstatniTekst().contains(QStringLiteral("STARY FORMAT")));
    Zamknij(p);
}

TEST_F(PlanszaListy, AListOfTheCurrentYearOffersTheTypicalCostsRatesAndReliefs)
{
    // March of the current year (March 2026 when written): no last year cuts them off.
    QString nazwa;
    // The year comes from today's date, so the list always lies in the current year.
    const int idListy = NowaLista(nazwa, QDate::currentDate().year(), 3);
    Pensja(idListy, QStringLiteral("Kowalski"), 4000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    const QString pusta = QStringLiteral("        \r\n");
    // Lists 5, 7 and 8 each start with a blank line and then hold real values, not a lone 0.
    for (size_t i : {5u, 7u, 8u}) {
        const QString& l = p->DefinicjeKontekstu[i].linie;
        EXPECT_TRUE(l.startsWith(pusta)) << i;
        EXPECT_NE(l, pusta + QStringLiteral("0")) << i;
        EXPECT_EQ(p->DefinicjeKontekstu[i].Lkod, 0) << i;
    }
    EXPECT_TRUE(p->DefinicjeKontekstu[5].linie.contains(QStringLiteral("250"))) << p->DefinicjeKontekstu[5].linie.toStdString();
    EXPECT_TRUE(p->DefinicjeKontekstu[7].linie.contains(QStringLiteral("12"))) << p->DefinicjeKontekstu[7].linie.toStdString();
    EXPECT_TRUE(p->DefinicjeKontekstu[8].linie.contains(QStringLiteral("300"))) << p->DefinicjeKontekstu[8].linie.toStdString();

    // The chosen rate recalculates the payment.
    WybierzZlisty(QStringLiteral("12"));
    // The queued answer "12" picks from the list this click opens; choosing enters the edit and
    // recalculates.
    p->DefinicjeKontekstu[7].przycisk->click();
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_DOUBLE_EQ(Pole(p, "PrcPodatku"), 12);
    Zamknij(p);
}

TEST_F(PlanszaListy, TheImportsTakeTheRateExemptionAndPPKFromHRAndThePPKAmountsRoundToTheGrosz)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 0);
    // HR data for the payment's person, read by the import buttons below.
    FirmaTestu().Baza()->Wykonaj(
        TtekstSQL("UPDATE TBL_KADRY SET WynagrStawka = 5000, TypWynagrodz = 'P', Xznk3 = '1', IDDZIALY = 2, "
                  "Zintflo2 = 1.5, Zintflo3 = 2, Zintflo4 = 0.5, Zintflo5 = 1 "
                  "WHERE IDOSOBY = (SELECT IDOSOBY FROM TBL_WYPLATY WHERE IDWYPLATY = ") +
        TtekstSQL::Wartosc(a) + TtekstSQL(")"));
    FirmaTestu().Wartosci().JestPPK = true;
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    // The rate import takes 5 000 from HR and enters the edit.
    p->Strony->Przycisk(QStringLiteral("BtnImportStawki"))->click();
    EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 5000);
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    p->Strony->Przycisk(QStringLiteral("BtnImportUlgiInnej"))->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("N222"))->Calkowita(), 2);
    // The under-26 exemption takes the place of the other one.
    p->Strony->Przycisk(QStringLiteral("BtnImportUlgi26"))->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("OpcjaLogi"))->Tekst(), QStringLiteral("1"));
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("N222"))->Calkowita(), 0);
    // The PPK import marks the person as in PPK and brings the employer's 1,5 % and Fppp 1 from
    // HR.
    p->Strony->Przycisk(QStringLiteral("BtnImportPPK"))->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("RodzPPK"))->Tekst(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Pole(p, "ProcPPKzak"), 1.5);
    EXPECT_DOUBLE_EQ(Pole(p, "Fppp"), 1);
    // None of the imports showed a message.
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();

    // Both contributions from another base: 1 003,00 at 1,5 % is 15,05.
    p->PodajPodstawePPK = [](double& kwota) {
        kwota = 1003;
        return true;
    };
    // PodajPodstawePPK answers the base question with 1 003,00, no dialog. Each PPK amount is
    // rounded to the grosz, a half going up: 1,5 % = 15,045 gives 15,05, 0,5 % = 5,015 gives 5,02,
    // while 2 % and 1 % give 20,06 and 10,03.
    p->Strony->Przycisk(QStringLiteral("LinkPPKkwotowo"))->click();
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("InnePolaUb"))->Tekst(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Pole(p, "WartPPKzak"), 15.05);
    EXPECT_DOUBLE_EQ(Pole(p, "WartPPKoso"), 20.06);
    EXPECT_DOUBLE_EQ(Pole(p, "Fooo"), 5.02);
    EXPECT_DOUBLE_EQ(Pole(p, "Fqqq"), 10.03);
    // Amounts entered this way stay editable.
    EXPECT_FALSE(p->Strony->Edycja(QStringLiteral("WartPPKzak"))->isReadOnly());
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 5000);
    EXPECT_DOUBLE_EQ(Kolumna(a, "WartPPKzak"), 15.05);

    // A negative net pay colours its panel.
    const QColor zwykly = p->Strony->PanelWyplaty->palette().color(QPalette::Window);
    ASSERT_TRUE(p->WlaczEdycje());
    // Manual correction unlocks the net field so a value can be typed into it.
    p->MP->PoleP(QStringLiteral("KorektaTAK"))->UstawTekst(QStringLiteral("1"));
    Wpisz(p, "DoWyplaty", QStringLiteral("-10"));
    // A negative net turns the panel to the warning colour; a positive one puts the usual colour
    // back.
    EXPECT_EQ(p->Strony->PanelWyplaty->palette().color(QPalette::Window), KolorTextUwaga());
    Wpisz(p, "DoWyplaty", QStringLiteral("10"));
    EXPECT_EQ(p->Strony->PanelWyplaty->palette().color(QPalette::Window), zwykly);
    Zamknij(p);
}

namespace {

// Qt messages collected while the handler below is installed.
QStringList g_ostrzezeniaQt;

void ZbierajOstrzezenia(QtMsgType, const QMessageLogContext&, const QString& tekst) { g_ostrzezeniaQt << tekst; }

// Types into the grid's own editor of a cell and leaves it by a key.
void WpiszWSiatce(TmojeGrid* s, int wiersz, int kolumna, const QString& tekst, Qt::Key klawisz)
{
    // The grid gets focus and the current cell before edit(), so the editor opens on that cell.
    // selectAll makes the typed text replace the old value. The ASSERT leaves this helper early if
    // no line editor opened.
    const QModelIndex i = s->model()->index(wiersz, kolumna);
    s->setFocus();
    s->setCurrentIndex(i);
    s->edit(i);
    auto* e = qobject_cast<QLineEdit*>(s->indexWidget(i));
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, klawisz);
    QApplication::processEvents();
}

} // namespace

TEST_F(PlanszaListy, ARateTypedIntoTheGridIsStoredOnceAndAListWalkKeepsThePay)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 0);
    const qint64 b = Pensja(idListy, QStringLiteral("Nowak"), 0);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(0);
    TmojeGrid* s = p->exSiatka;
    const auto kolumna = [s](const char* pole) {
        for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
            if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String(pole))
                return k;
        return -1;
    };
    const int stawka = kolumna("WarPlacyStaw"), wynagrodzenie = kolumna("Wynagrodz"), dni = kolumna("DniRobocze");
    ASSERT_GE(stawka, 0);
    ASSERT_GE(wynagrodzenie, 0);
    ASSERT_GE(dni, 0);
    g_ostrzezeniaQt.clear();
    // Qt's messages are gathered for the check at the end. The struct puts the previous handler
    // back on leaving, also after an early ASSERT.
    const QtMessageHandler poprzedni = qInstallMessageHandler(ZbierajOstrzezenia);
    struct Przywroc {
        QtMessageHandler h;
        ~Przywroc() { qInstallMessageHandler(h); }
    } przywroc{poprzedni};

    // 5 000,00 a month: social 685,50 (9,76 + 1,5 + 2,45 %), health 9 % of
    // 4 314,50 = 388,31, tax 12 % of 4 065 less 300 = 188: net 3 738,19.
    // Enter on the first payment, Tab on the second.
    for (const auto& [id, klawisz] : {std::pair{a, Qt::Key_Return}, std::pair{b, Qt::Key_Tab}}) {
        SCOPED_TRACE(klawisz == Qt::Key_Return ? "Enter" : "Tab");
        // Locating the payment by id moves the grid row with it.
        ASSERT_TRUE(LokalizujID(p->exDaneSet, static_cast<int>(id), false));
        QApplication::processEvents();
        // Row() gives the grid row of the payment now current.
        const int w = s->Row();
        Skrypt().Wyczysc();
        WpiszWSiatce(s, w, stawka, QStringLiteral("5000,00"), klawisz);
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), id);
        EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 5000);
        EXPECT_DOUBLE_EQ(Pole(p, "Wynagrodz"), 5000);
        EXPECT_DOUBLE_EQ(Pole(p, "DoWyplaty"), 3738.19);
        // Right after the key, the grid cells show the new rate and pay.
        EXPECT_EQ(s->model()->index(w, stawka).data().toString(), QStringLiteral("5.000,00"));
        EXPECT_EQ(s->model()->index(w, wynagrodzenie).data().toString(), QStringLiteral("5.000,00"));
        if (klawisz == Qt::Key_Return) {
            EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/plansza_LISforma_stawka_w_siatce.png")));
        }
        // Tab went on to the next cell's editor: Escape leaves it.
        if (QWidget* e = QApplication::focusWidget(); e && e->parentWidget() == s->viewport()) {
            QTest::keyClick(e, Qt::Key_Escape);
            QApplication::processEvents();
        }
        // The post runs with no editor left open in the grid.
        p->ZapiszZmiany();
        ASSERT_FALSE(p->exDaneSet->JestEdycja()) << Skrypt().OstatniTekst().toStdString();
        EXPECT_DOUBLE_EQ(Kolumna(id, "WarPlacyStaw"), 5000);
        EXPECT_DOUBLE_EQ(Kolumna(id, "Wynagrodz"), 5000);
        EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 3738.19);
    }

    // The days sent to everyone recalculate both payments from their stored rates.
    ASSERT_TRUE(LokalizujID(p->exDaneSet, static_cast<int>(a), false));
    QApplication::processEvents();
    // 21 days typed on Kowalski's row and posted, so the field to send holds a stored value.
    WpiszWSiatce(s, s->Row(), dni, QStringLiteral("21"), Qt::Key_Return);
    p->ZapiszZmiany();
    ASSERT_FALSE(p->exDaneSet->JestEdycja());
    s->setFocus();
    s->setCurrentIndex(s->model()->index(s->Row(), dni));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    // The current cell decides which field is sent; mrOK answers the question. Every payment then
    // gets 21 days and is recalculated.
    p->PrzeslijPoleAkcja(false);
    for (const qint64 id : {a, b}) {
        EXPECT_DOUBLE_EQ(Kolumna(id, "DniRobocze"), 21) << id;
        EXPECT_DOUBLE_EQ(Kolumna(id, "WarPlacyStaw"), 5000) << id;
        EXPECT_DOUBLE_EQ(Kolumna(id, "Brutto"), 5000) << id;
        EXPECT_DOUBLE_EQ(Kolumna(id, "Przychod"), 4314.50) << id; // less the social 685,50
        EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 3738.19) << id;
    }
    // No Qt message may mention closeEditor during all of this.
    EXPECT_TRUE(std::none_of(g_ostrzezeniaQt.begin(), g_ostrzezeniaQt.end(),
                             [](const QString& t) { return t.contains(QLatin1String("closeEditor")); }))
        << g_ostrzezeniaQt.join(QLatin1Char('\n')).toStdString();
    Zamknij(p);
}

// The clerk types a rate into the third row and Enter, then clicks the second
// row's rate and types at once: the third row is posted on the way, and every
// keystroke lands in the second row's new editor.
TEST_F(PlanszaListy, KeysTypedRightAfterClickingAnotherRowGoIntoThatRowsCell)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    std::vector<qint64> id;
    for (const char* n : {"Adamski", "Borowski", "Cieślak"})
        id.push_back(Pensja(idListy, QString::fromUtf8(n), 0));
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(0);
    TmojeGrid* s = p->exSiatka;
    int stawka = -1;
    for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
        if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String("WarPlacyStaw"))
            stawka = k;
    ASSERT_GE(stawka, 0);
    ASSERT_EQ(s->model()->rowCount(), 3);
    // Each event as the event loop delivers it: what it posted runs before the next.
    const auto kliknij = [s](int wiersz, int kolumna) {
        const QModelIndex i = s->model()->index(wiersz, kolumna);
        s->scrollTo(i);
        QTest::mousePress(s->viewport(), Qt::LeftButton, {}, s->visualRect(i).center());
        QApplication::processEvents();
        QTest::mouseRelease(s->viewport(), Qt::LeftButton, {}, s->visualRect(i).center());
        QApplication::processEvents();
    };
    const auto wpisz = [](const QString& tekst, Qt::Key klawisz) {
        for (const QChar z : tekst) {
            // Each character goes as a key click to whichever widget has focus at that moment, so
            // the keys follow the focus as it moves.
            QTest::keyClick(QApplication::focusWidget(), z.toLatin1());
            QApplication::processEvents();
        }
        QTest::keyClick(QApplication::focusWidget(), klawisz);
        QApplication::processEvents();
    };
    Skrypt().Wyczysc();
    kliknij(2, stawka);
    ASSERT_EQ(s->currentIndex().row(), 2);
    wpisz(QStringLiteral("6000,00"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 6000);
    // The click leaves row 2: the question is asked and row 2 is posted before row 1's editor
    // opens.
    kliknij(1, stawka);
    EXPECT_EQ(Pokazano(QStringLiteral("Czy zatwierdzić dokonane zmiany ?")), 1);
    wpisz(QStringLiteral("4806,00"), Qt::Key_Return);
    EXPECT_EQ(s->currentIndex().row(), 1);
    EXPECT_EQ(s->Row(), 1);
    // The module is on Borowski's payment, not Cieślak's.
    EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), id[1]);
    EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 4806);
    EXPECT_DOUBLE_EQ(Kolumna(id[2], "WarPlacyStaw"), 6000);
    EXPECT_EQ(s->model()->index(1, stawka).data().toString(), QStringLiteral("4.806,00"));
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('/')).toStdString();
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id[1], "WarPlacyStaw"), 4806);
    EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/plansza_LISforma_wiersz_po_wierszu.png")));
    Zamknij(p);
}

namespace {

// One key as the window system hands it to the window: press and release.
void WyslijKlawisz(QWindow* okno, int klawisz, const QString& tekst)
{
    // Posted rather than sent, the events wait in the queue like real input. They reach the window
    // only when the event loop runs.
    QCoreApplication::postEvent(okno, new QKeyEvent(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst));
    QCoreApplication::postEvent(okno, new QKeyEvent(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst));
}

void WyslijTekst(QWindow* okno, const QString& tekst)
{
    for (const QChar z : tekst) {
        // Comma and space get their own keys; any other character is taken as a digit, Qt::Key_0
        // plus its offset from '0'.
        const int klawisz = z == QLatin1Char(',') ? Qt::Key_Comma : z == QLatin1Char(' ') ? Qt::Key_Space
                                                                                           : Qt::Key_0 + (z.unicode() - '0');
        WyslijKlawisz(okno, klawisz, QString(z));
    }
}

void WyslijKlikniecie(QWindow* okno, const QPointF& punkt)
{
    // The press carries the left button as held, the release carries no button held, as real input
    // does.
    const QPointF globalny = okno->mapToGlobal(punkt.toPoint());
    QCoreApplication::postEvent(okno, new QMouseEvent(QEvent::MouseButtonPress, punkt, punkt, globalny, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(okno, new QMouseEvent(QEvent::MouseButtonRelease, punkt, punkt, globalny,
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

// The same clerk at a real window system: the click and the keys typed at once
// reach the window before anything the click set off has run.
TEST_F(PlanszaListy, KeysQueuedTogetherWithTheClickOnAnotherRowGoIntoThatRowsCell)
{
    // Round true queues the second click and its keys together. Round false lets the click run
    // before the keys are queued.
    for (const bool razem : {true, false}) {
        SCOPED_TRACE(razem ? "click and keys in one go" : "the click first, then the keys");
        QString nazwa;
        const int idListy = NowaLista(nazwa);
        std::vector<qint64> id;
        for (const char* n : {"Adamski", "Borowski", "Cieślak"})
            id.push_back(Pensja(idListy, QString::fromUtf8(n), 0));
        TLISforma* p = Otworz(idListy, nazwa);
        ASSERT_NE(p, nullptr);
        p->exStronice->setCurrentIndex(0);
        TmojeGrid* s = p->exSiatka;
        int stawka = -1;
        for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
            if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String("WarPlacyStaw"))
                stawka = k;
        ASSERT_GE(stawka, 0);
        ASSERT_EQ(s->model()->rowCount(), 3);
        // The top window's QWindow receives the posted events, as it would from the window system.
        QWindow* okno = p->window()->windowHandle();
        ASSERT_NE(okno, nullptr);
        // Scrolls the cell into view and gives its centre in the window's coordinates, where the
        // posted events land.
        const auto punkt = [&](int wiersz) {
            const QModelIndex i = s->model()->index(wiersz, stawka);
            s->scrollTo(i);
            return QPointF(s->viewport()->mapTo(p->window(), s->visualRect(i).center()));
        };
        Skrypt().Wyczysc();
        // Focus on the grid before the first click, as a clerk would have it.
        s->setFocus();
        WyslijKlikniecie(okno, punkt(2));
        WyslijTekst(okno, QStringLiteral("6000,00"));
        WyslijKlawisz(okno, Qt::Key_Return, QStringLiteral("\r"));
        // Doczekaj runs the event loop until the condition holds and tells whether it did.
        ASSERT_TRUE(Doczekaj([&] { return Pole(p, "WarPlacyStaw") == 6000; }));
        ASSERT_EQ(s->currentIndex().row(), 2);

        WyslijKlikniecie(okno, punkt(1));
        if (!razem)
            QApplication::processEvents();
        WyslijTekst(okno, QStringLiteral("4806,00"));
        WyslijKlawisz(okno, Qt::Key_Return, QStringLiteral("\r"));
        // Then whatever the keys set off runs (slower under the sanitizers).
        Doczekaj([&] { return s->Row() == 1 && Pole(p, "WarPlacyStaw") == 4806; });
        // The wait above is not asserted; these checks report what went wrong instead.
        EXPECT_EQ(Pokazano(QStringLiteral("Czy zatwierdzić dokonane zmiany ?")), 1);
        EXPECT_EQ(s->currentIndex().row(), 1);
        EXPECT_EQ(s->Row(), 1);
        EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), id[1]);
        EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 4806);
        EXPECT_DOUBLE_EQ(Kolumna(id[2], "WarPlacyStaw"), 6000);
        EXPECT_EQ(s->model()->index(1, stawka).data().toString(), QStringLiteral("4.806,00"));
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('/')).toStdString();
        p->ZapiszZmiany();
        EXPECT_DOUBLE_EQ(Kolumna(id[1], "WarPlacyStaw"), 4806);
        Zamknij(p);
    }
}

namespace {

// Questions shown as a real window system shows them: a modal window with its
// own event loop (closed by itself a moment later, with the default answer).
struct TmodalneKomunikaty : TskryptKomunikatow {
    // Pokaz runs a modal dialog's own event loop as a real question does, so events posted
    // meanwhile are delivered inside it. After 30 ms the dialog accepts itself, and the script's
    // own Pokaz records the question and gives its answer.
    int Pokaz(const TparDlg& par, TuchwytOkna w) override
    {
        QDialog d(QApplication::activeWindow());
        d.setModal(true);
        QTimer::singleShot(30, &d, &QDialog::accept);
        d.exec();
        return TskryptKomunikatow::Pokaz(par, w);
    }
};
} // namespace

// The question asked on leaving the third row opens inside the click, with
// its own event loop: the keys typed at once reach the window while it is
// blocked; they are held and land in the second row's cell once it is current.
TEST_F(PlanszaListy, KeysTypedWhileTheLeaveQuestionIsOpenReachTheCell)
{
    TmodalneKomunikaty m;
    // The modal service takes the script's place for this test; the guard puts the script back on
    // leaving.
    UstawUslugeKomunikatow(&m);
    const auto wroc = qScopeGuard([] { UstawUslugeKomunikatow(&Skrypt()); });
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    std::vector<qint64> id;
    for (const char* n : {"Adamski", "Borowski", "Cieślak"})
        id.push_back(Pensja(idListy, QString::fromUtf8(n), 0));
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(0);
    TmojeGrid* s = p->exSiatka;
    int stawka = -1;
    for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
        if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String("WarPlacyStaw"))
            stawka = k;
    QWindow* okno = p->window()->windowHandle();
    const auto punkt = [&](int wiersz) {
        const QModelIndex i = s->model()->index(wiersz, stawka);
        return QPointF(s->viewport()->mapTo(p->window(), s->visualRect(i).center()));
    };
    s->setFocus();
    WyslijKlikniecie(okno, punkt(2));
    WyslijTekst(okno, QStringLiteral("6000,00"));
    WyslijKlawisz(okno, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Doczekaj([&] { return Pole(p, "WarPlacyStaw") == 6000; }));
    WyslijKlikniecie(okno, punkt(1));
    WyslijTekst(okno, QStringLiteral("4806,00"));
    WyslijKlawisz(okno, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Doczekaj([&] { return s->Row() == 1 && Pole(p, "WarPlacyStaw") == 4806; }));
    // Exactly one question was recorded, the one asked on leaving row 2.
    ASSERT_EQ(m.pokazane.size(), 1u);
    EXPECT_EQ(m.pokazane[0].tekst, QStringLiteral("Czy zatwierdzić dokonane zmiany ?"));
    EXPECT_EQ(s->currentIndex().row(), 1);
    EXPECT_EQ(s->Row(), 1);
    EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 4806);
    EXPECT_DOUBLE_EQ(Kolumna(id[2], "WarPlacyStaw"), 6000);
    Zamknij(p);
}

// The list shows the Labour Fund its person's month bears (March 2026,
// minimum wage 4 806,00) beside what each payment's own base bears:
// Kowalski's 2 500,00 of salary on this list and 2 500,00 of mandate on
// another sum to 5 000,00, so the salary bears 2,45 % = 61,25 and the
// employer's total with it is 244,00 + 162,50 + 41,75 + 2,50 + 61,25 = 512,00;
// Nowak's 2 500,00 alone bears none (450,75). Stored, each payment keeps what
// its own base bears. The grid, the payment's page and the field sum agree;
// the clerk's own post (salary 2 400,00: 4 900,00 still due, 58,80, and
// 234,24 + 156,00 + 40,08 + 2,40 + 58,80 = 491,52) and another workstation's
// removal of the mandate (2 400,00 alone: none) show at once and when the
// window is come back to.
TEST_F(PlanszaListy, TheListShowsTheLabourFundOfThePersonsMonth)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2026, 3);
    // A second list of March 2026 holds Kowalski's mandate; 2026 * 12 + 3 is the month number it
    // is given.
    const QString umowy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
    const int idUmowy = Lista(umowy, 2026 * 12 + 3);
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    // Each payment is 2 500,00, calculated and stored.
    const auto wyplata = [](int lista, const QString& n, int osoba, TtypPlacy typ, const TschematPlacowy& s) {
        return WyplataWyliczona(lista, n, osoba, 2500, typ, s);
    };
    const qint64 a = wyplata(idListy, nazwa, kowalski, tp_Pensja, SchematEtatBezPPK());
    const qint64 umowa = wyplata(idUmowy, umowy, kowalski, tp_Umowna, SchematZlecenie());
    const qint64 b = wyplata(idListy, nazwa, nowak, tp_Pensja, SchematEtatBezPPK());
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stZUS2));
    // Text of a page field; "(brak)" when the field is missing or not a line editor.
    const auto strona = [p](const char* pole) {
        auto* e = qobject_cast<QLineEdit*>(p->Strony->Kontrolka(QLatin1String(pole)));
        return e ? e->text() : QStringLiteral("(brak)");
    };
    TmojeGrid* s = p->exSiatka;
    int kolumna = -1;
    for (size_t k = 0; k < s->Kolumny().size(); ++k)
        if (s->Kolumny()[k].pole == QLatin1String("FunPraMsc"))
            kolumna = static_cast<int>(k);
    ASSERT_GE(kolumna, 0);
    // Text of the grid's FunPraMsc cell in a given row.
    const auto siatka = [s, kolumna](int wiersz) { return s->model()->index(wiersz, kolumna).data().toString(); };

    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // 2,45 % of 2 500,00, because Kowalski's month sums to 5 000,00 with the mandate.
    EXPECT_EQ(strona("FunPraMsc"), QStringLiteral("61,25"));
    EXPECT_EQ(strona("UbFirmMsc"), QStringLiteral("512,00"));
    EXPECT_EQ(strona("WartFunPra"), QString()); // a nought shows as an empty box
    EXPECT_EQ(siatka(0), QStringLiteral("61,25"));
    EXPECT_EQ(siatka(1), QString());
    // The stored payment keeps 0, since its own 2 500,00 alone bears none.
    EXPECT_DOUBLE_EQ(Kolumna(a, "WartFunPra"), 0);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ListaFunduszPracyMiesiaca.png")));
    // SprawdzEtykietyZus2 checks the labels of the page now shown.
    SprawdzEtykietyZus2(*p->exStronice->currentWidget());
    p->exStronice->setCurrentIndex(0);
    s->scrollTo(s->model()->index(0, kolumna));
    EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ListaSiatkaFunduszPracyMiesiaca.png")));
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stZUS2));
    {
        // The field sum over the list adds Kowalski's 61,25 and Nowak's nothing, agreeing with the
        // grid.
        TzbiorPolDS pola(*p->exDaneSet);
        TXpole X;
        X.IniStandard(TpoleZbioru{&pola, p->exDaneSet->PoleONazwie(QStringLiteral("FunPraMsc"))->Indeks()});
        TparamPlace par;
        par.Forma = p;
        par.MP = p->MP;
        par.Place = p->exDaneSet;
        TlzSumaPola suma(p, *p->MP);
        suma.Licz(par, X);
        EXPECT_DOUBLE_EQ(suma.Suma, 61.25);
    }
    p->exDaneSet->Nastepny();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), b);
    EXPECT_EQ(strona("FunPraMsc"), QString());
    // Nowak's employer total: 9,76 %, 6,50 %, 1,67 % and 0,10 % of 2 500,00 = 244,00 + 162,50 +
    // 41,75 + 2,50.
    EXPECT_EQ(strona("UbFirmMsc"), QStringLiteral("450,75"));

    // The clerk's post.
    p->exDaneSet->Pierwszy();
    Wpisz(p, "WarPlacyStaw", QStringLiteral("2 400,00"));
    // After the post, the grid and the page show the new month at once, without leaving the
    // window.
    p->exDaneSet->Zatwierdz();
    ASSERT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 2400);
    EXPECT_EQ(siatka(0), QStringLiteral("58,80"));
    EXPECT_EQ(strona("FunPraMsc"), QStringLiteral("58,80"));
    EXPECT_EQ(strona("UbFirmMsc"), QStringLiteral("491,52"));

    // Another workstation removes the mandate while the clerk is in another window.
    QWidget inne;
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(Doczekaj([&] { return inne.isActiveWindow(); }));
    {
        Polaczenie drugie;
        PolaczJakInneStanowisko(drugie);
        drugie.Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(umowa));
    }
    EXPECT_EQ(siatka(0), QStringLiteral("58,80")); // not read while the window is left
    p->activateWindow();
    // Coming back makes the board read the month again. Kowalski's 2 400,00 alone bears none, so
    // the total falls by 58,80 to 432,72.
    EXPECT_TRUE(Doczekaj([&] { return siatka(0).isEmpty(); })) << siatka(0).toStdString();
    EXPECT_EQ(strona("FunPraMsc"), QString());
    EXPECT_EQ(strona("UbFirmMsc"), QStringLiteral("432,72"));

    // While Kowalski's row is in edit, another window of this workstation
    // gives Nowak a mandate: the row being typed into is not repainted when
    // the clerk comes back; its post shows Nowak's month too (61,25).
    Wpisz(p, "Komentarz", QStringLiteral("premia"));
    // Typing the note has put Kowalski's row into edit before the list window is left.
    ASSERT_TRUE(p->exDaneSet->JestEdycja());
    inne.activateWindow();
    ASSERT_TRUE(Doczekaj([&] { return inne.isActiveWindow(); }));
    // Nowak's mandate is written while the other window is active.
    wyplata(idUmowy, umowy, nowak, tp_Umowna, SchematZlecenie());
    p->activateWindow();
    ASSERT_TRUE(Doczekaj([&] { return p->isActiveWindow(); }));
    EXPECT_TRUE(siatka(1).isEmpty());
    p->exDaneSet->Zatwierdz();
    EXPECT_EQ(siatka(1), QStringLiteral("61,25"));
    Zamknij(p);
}

// A month that cannot be read (here the HR table lost a column the rule reads)
// is said once, after the painting; the rows keep showing what each payment
// carries, and the post itself stands.
TEST_F(PlanszaListy, AMonthThatCannotBeReadIsSaidOnceAndTheRowsShowTheirOwnFund)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2026, 3);
    const int osoba = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const qint64 a = WyplataWyliczona(idListy, nazwa, osoba, 6000, tp_Pensja, SchematEtatBezPPK());
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stZUS2));
    p->exDaneSet->Pierwszy();
    ASSERT_DOUBLE_EQ(p->MP->PlaceFunPraMsc->Liczba(), 147); // 6 000,00 x 2,45 %
    // Renaming a column that the month rule reads makes reading the month fail.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("ALTER TABLE TBL_KADRY RENAME COLUMN Zatrudniony TO ZatrudnionyX"));
    Skrypt().Wyczysc();
    Wpisz(p, "WarPlacyStaw", QStringLiteral("5 000,00"));
    p->exDaneSet->Zatwierdz();
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 5000);
    // Two rounds of events let the deferred message come after the painting.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(p->MP->PlaceFunPraMsc->Liczba(), 122.5); // what the payment carries
    // Counts how many of the shown messages are the month-reading failure.
    int razy = 0;
    for (const auto& k : Skrypt().pokazane)
        razy += k.tekst.contains(QStringLiteral("Nie udało się odczytać Funduszu Pracy miesiąca")) ? 1 : 0;
    EXPECT_EQ(razy, 1) << Skrypt().OstatniTekst().toStdString();
    // The column gets its name back, so the firm's file is whole again for what follows.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("ALTER TABLE TBL_KADRY RENAME COLUMN ZatrudnionyX TO Zatrudniony"));
    Zamknij(p);
}
