// The clerk's main road through the real windows, at a real X server: the
// README's "A first month" in its order and with its menu captions. The
// program's start, a new firm with its data and tax office, three persons
// typed on their HR cards, a new December 2026 payroll list, the persons
// pasted onto it as a group from the HR board, the typical set and the HR
// wage before any rate, the rates typed into the list grid by the clerk's
// keys, a bonus from the component types, the nets, the list printed to PDF,
// a list set, its ZUS KEDU export checked against the schema, the salary
// transfers to a bank file, the registrations, the PIT-11 files checked
// against their schema; then the monthly tax report with its transfer and the
// PPK documents. Each step is a member of its own; a window that lands adds
// its step to the table.
#include "../declarations/KeduWspolne.h"
#include "../declarations/SchematyPit.h"
#include "../declarations/WalidacjaKedu.h"
#include "../framework_core/ArkuszTestowy.h"
#include "../shell/OkienkaTestowe.h"
#include "FalszywaPomoc.h"
#include "KlawiszeMenu.h"
#include "PodX.h"
#include "PolskieLitery.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/OknoRaportowZus.h"
#include "declarations/OknoZgloszenZus.h"
#include "declarations/ZesPitMies.h"
#include "declarations/ZesPit11.h"
#include "domain/NazwyList.h"
#include "dialogs/Edytorek.h"
#include "domain/WartosciFirmy.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoWyboru.h"
#include "framework/core/Czcionki.h"
#include "framework/core/Daty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/OkienkaEdycji.h"
#include "hr/KADforma.h"
#include "payroll_lists/DialogiWstawiania.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "payroll_lists/NowySkladnik.h"
#include "framework/ui/JustGrid.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/LisExplorer.h"
#include "payroll_lists/OpcjeDrukuListy.h"
#include "payroll_lists/StronyPlac.h"
#include "program/Instalatory.h"
#include "reports/ZESforma.h"
#include "reports/ZESwizard.h"
#include "shell/Centrala.h"
#include "shell/DefNazwisko.h"
#include "shell/HakiPowloki.h"
#include "shell/OpisFirmy.h"
#include "shell/OpisPlatnik.h"
#include "shell/SchowekOsoby.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"
#include "transfers/PrzelewCons.h"
#include "transfers/PrzelewPar.h"
#include "transfers/PrzelewPlansza.h"
#include "transfers/ZesPrzelejWyn.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kFirma = QStringLiteral("Piekarnia_Bąk"); // a file name: no blanks
const QString kNazwisko = QStringLiteral("Wójcik");
const QString kImie = QStringLiteral("Łukasz");
const QString kPesel = QStringLiteral("85031201233"); // a man born 12 March 1985
// The two more persons: 40 years old in December 2026; Zieliński has an account.
const QString kZajac = QStringLiteral("Zając");
const QString kZielinski = QStringLiteral("Zieliński");
const QString kKonto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
// The office 1435 as a new installation's list of offices names it.
const QString kUrzad = QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");

class GlownaDroga : public FolderPowloki {
public:
    // ---- the steps, in the clerk's order ----

    // As the program starts: the splash and the resolution question take the
    // test aid's answers, everything else runs as it does for the clerk.
    void StartProgramu()
    {
        Zapisz(Folder() + QStringLiteral("odp.txt"), "OK\nOK\n");
        qputenv("ZORVANT_ODPOWIEDZI", (Folder() + QStringLiteral("odp.txt")).toUtf8());
        ZapomnijOdpowiedziTestowe();
        ASSERT_TRUE(::StartProgramu(SciezkiTestu()));
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        const bool start = centrala->NaCreate();
        qunsetenv("ZORVANT_ODPOWIEDZI");
        ZapomnijOdpowiedziTestowe();
        ASSERT_TRUE(start) << Pokazane().toStdString();
        EXPECT_TRUE(centrala->Zalogowany().Admin) << "no users: the administrator without a login";
        Obraz(centrala.get(), "start");
    }

    // The main window shown and activated asks for the firm: "Nowa firma",
    // its name typed, "Otwórz"; then the start's notice is closed.
    void NowaFirma()
    {
        bool firmy = false, wiesz = false;
        WDialogu<TOpisFirmy>([&](TOpisFirmy* o) {
            firmy = true;
            PrzyModalnymGdy([](QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("NazwaFirmy")) != nullptr; },
                            [](QWidget* w) {
                                Wpisz(w->findChild<QLineEdit*>(QStringLiteral("NazwaFirmy")), kFirma);
                                Obraz(w, "nowa_firma_nazwa");
                                w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                            });
            o->NowaFirma->click();
            EXPECT_EQ(o->Wybrana(), kFirma);
            Obraz(o, "nowa_firma");
            o->Otworz->click();
        });
        PrzyModalnymGdy([](QWidget* w) { return w->windowTitle() == QStringLiteral("WAŻNE  INFORMACJE"); },
                        [&](QWidget* w) {
                            wiesz = true;
                            w->findChild<QDialogButtonBox*>()->buttons().front()->click();
                        });
        centrala->show();
        // As the program does when the window manager does not activate it.
        centrala->PierwszaAktywacja();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wiesz && !QApplication::activeModalWidget(); }, 20000))
            << Pokazane().toStdString();
        EXPECT_TRUE(firmy);
        EXPECT_EQ(FirmaTestu().Nazwa(), kFirma);
        EXPECT_TRUE(FirmaTestu().Baza()->Polaczone());
        EXPECT_EQ(centrala->windowTitle(), QStringLiteral("  ZORVANT  w firmie:  \"%1\"").arg(kFirma));
        Obraz(centrala.get(), "firma_otwarta");
    }

    // 2. "Dane i parametry firmy": the identity, the seat, the ZUS and PIT
    // folders and the firm's tax office typed on their pages, OK. The
    // office's symbol fills its name from the list of offices a new
    // installation holds, symbols and names only: the clerk types the
    // office's address after it.
    void DaneFirmy()
    {
        const QString kedu = wyniki.filePath(QStringLiteral("kedu")), pit = wyniki.filePath(QStringLiteral("pit"));
        ASSERT_TRUE(QDir().mkpath(kedu));
        ASSERT_TRUE(QDir().mkpath(pit));
        bool bylo = false;
        WDialogu<TOpisPlatnik>([&](TOpisPlatnik* d) {
            bylo = true;
            const auto pole = [d](const char* k) { return d->findChild<QLineEdit*>(QString::fromLatin1(k)); };
            const auto wpisz = [&](int strona, std::initializer_list<std::pair<const char*, const char*>> pola) {
                d->Strony->setCurrentIndex(strona);
                for (const auto& [k, t] : pola) {
                    SCOPED_TRACE(k);
                    Wpisz(pole(k), QString::fromUtf8(t));
                }
            };
            wpisz(0, {{"F_NAZFIRMY", "Piekarnia Bąk Sp. z o.o."}, {"F_SKROTNAZ", "Piekarnia Bąk"},
                      {"F_NIP", "1234563218"}, {"F_REGON", "123456785"}});
            Obraz(d, "dane_firmy");
            wpisz(3, {{"S_WOJEWODZ", "mazowieckie"}, {"S_POWIAT", "M.Warszawa"}, {"S_GMINA_DZ", "M.Warszawa"},
                      {"S_MIASTO", "Warszawa"}, {"S_KOD", "01-200"}, {"S_ULICA", "Wolska"}, {"S_DOM", "10"}});
            Obraz(d, "dane_firmy_siedziba");
            for (int i = 0; i < d->Strony->count(); ++i)
                if (d->Strony->tabText(i).trimmed() == QLatin1String("Eksport - Import"))
                    d->Strony->setCurrentIndex(i);
            EXPECT_EQ(d->Strony->tabText(d->Strony->currentIndex()).trimmed(), QStringLiteral("Eksport - Import"));
            Wpisz(pole("Z_EXPORT_KEDU"), kedu);
            Wpisz(pole("U_EXPORT_PIT"), pit);
            Obraz(d, "dane_firmy_foldery");
            EXPECT_EQ(d->Strony->tabText(8).trimmed(), QStringLiteral("Urząd, biuro"));
            wpisz(8, {{"U_SYMBOL", "1435"}});
            const auto* wybor = d->findChild<QAbstractButton*>(QStringLiteral("BtnUrzad"));
            EXPECT_TRUE(wybor && wybor->text() == QLatin1String("...")) << "the office list's button";
            QTest::keyClick(pole("U_SYMBOL"), Qt::Key_Return);
            EXPECT_EQ(pole("U_NAZWA")->text(), kUrzad);
            EXPECT_EQ(QString(pole("U_MIASTO")->text() + pole("U_ULICA")->text()).trimmed(), QString())
                << "the list holds no address";
            wpisz(8, {{"U_KOD", "02-013"}, {"U_MIASTO", "Warszawa"}, {"U_ULICA", "Lindleya"}, {"U_DOM", "14"}});
            Obraz(d, "dane_firmy_urzad");
            d->BtnOK->click();
            EXPECT_FALSE(d->isVisible()) << Pokazane().toStdString();
        });
        Menu(centrala.get(), "&Dostosuj", "Dane i parametry &firmy");
        ASSERT_TRUE(bylo);
        const TwartosciFirmy& w = FirmaTestu().Wartosci();
        EXPECT_EQ(w.F_NAZFIRMY, QStringLiteral("Piekarnia Bąk Sp. z o.o."));
        EXPECT_EQ(QString(w.F_NIP).remove(u'-'), QStringLiteral("1234563218"));
        EXPECT_EQ(w.F_REGON, QStringLiteral("123456785"));
        EXPECT_EQ(w.S_MIASTO, QStringLiteral("Warszawa"));
        EXPECT_EQ(w.U_SYMBOL, QStringLiteral("1435"));
        EXPECT_EQ(w.U_NAZWA, kUrzad);
        EXPECT_EQ(w.U_KOD + u' ' + w.U_MIASTO + u' ' + w.U_ULICA + u' ' + w.U_DOM,
                  QStringLiteral("02-013 Warszawa Lindleya 14"));
        EXPECT_EQ(QDir::cleanPath(w.Z_EXPORT_KEDU.trimmed()), QDir::cleanPath(kedu));
        EXPECT_EQ(QDir::cleanPath(w.U_EXPORT_PIT.trimmed()), QDir::cleanPath(pit));
    }

    // 3. The HR board from the main window; "Osoba" → "Dodaj nazwisko" for
    // each of the three persons, their cards typed page by page: Wójcik
    // with his wage in HR, Zając without an account, Zieliński with one.
    void Kadry()
    {
        Menu(centrala.get(), "&Plik", "Otwórz &kadry");
        kadry = Plansza<TKADforma>();
        ASSERT_TRUE(kadry);
        NowaOsoba(kNazwisko, kImie, kPesel, QStringLiteral("12.03.1985"), QString(), QStringLiteral("5000,00"), idOsoby);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WierszSiatki(kadry).contains(kNazwisko)) << WierszSiatki(kadry).toStdString();
        Obraz(kadry, "kadry");
        NowaOsoba(kZajac, QStringLiteral("Anna"), QStringLiteral("86052007424"), QStringLiteral("20.05.1986"), QString(),
                  QString(), idZajac);
        NowaOsoba(kZielinski, QStringLiteral("Piotr"), QStringLiteral("86101503851"), QStringLiteral("15.10.1986"), kKonto,
                  QString(), idZielinski);
        EXPECT_EQ(Wartosc("SELECT Konto FROM TBL_KADRY WHERE IDOSOBY = ", idZielinski).toString().remove(u' '),
                  QString(kKonto).remove(u' '));
        EXPECT_EQ(Wartosc("SELECT Konto FROM TBL_KADRY WHERE IDOSOBY = ", idZajac).toString().trimmed(), QString());
        EXPECT_DOUBLE_EQ(Wartosc("SELECT WynagrStawka FROM TBL_KADRY WHERE IDOSOBY = ", idOsoby).toDouble(), 5000);
        EXPECT_EQ(kadry->exDaneSet->LiczbaRekordow(), 3);
        Obraz(kadry, "kadry_trzy_osoby");
    }

    // 4. "Nowa lista płac": December 2026 in the month picker, the title typed.
    void NowaLista()
    {
        WDialogu<TLisExplorer>([](TLisExplorer* o) {
            EXPECT_EQ(o->BtnOkres->text(), QStringLiteral("..."));
            QTimer::singleShot(0, [] { WybierzMiesiacWPickerze(2026, 12); });
            o->BtnOkres->click();
            EXPECT_EQ(o->EdySymbol->text(), TnazwyList::UtworzSymbol(2026, 12));
            Wpisz(o->EdyTytul, QStringLiteral("Płace"));
            Obraz(o, "nowa_lista");
            Skrypt().odpowiedzi.push_back(mrTak);
            o->BtnFunkcja->click();
        });
        Menu(centrala.get(), "&Plik", "&NowaLista ...");
        lista = Plansza<TLISforma>();
        ASSERT_TRUE(lista) << Pokazane().toStdString();
        EXPECT_EQ(lista->RokMscListy, 2026 * 12 + 12);
        EXPECT_EQ(lista->exDaneSet->LiczbaRekordow(), 0);
        idListy = lista->MetkaMatki().IDpozycji;
        EXPECT_EQ(Wartosc("SELECT NazwaListy FROM TBL_LISTY WHERE IDLISTY = ", idListy).toString(),
                  TnazwyList::UtworzNazwe(2026, 12, QStringLiteral("Płace")));
    }

    // 4. The three persons as a group: the copy starts at the current person,
    // as its question says, so the clerk goes to the first person first.
    void GrupaNaLiscie()
    {
        Aktywuj(kadry);
        ASSERT_TRUE(kadry->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kZielinski));
        QAction* pierwsze = nullptr;
        for (QToolBar* t : kadry->findChildren<QToolBar*>())
            for (QAction* a : t->actions())
                if (a->objectName() == QLatin1String("AkcjaBazaFirst") && a->isVisible())
                    pierwsze = a;
        ASSERT_NE(pierwsze, nullptr) << "the tool bar's first person";
        EXPECT_EQ(pierwsze->toolTip().trimmed(), QStringLiteral("Pierwsze nazwisko"));
        pierwsze->trigger();
        EXPECT_TRUE(WierszSiatki(kadry).contains(kNazwisko)) << WierszSiatki(kadry).toStdString();
        Skrypt().odpowiedzi.push_back(mrOK);
        Menu(kadry, "&Osoba", "Kopiuj grupę osób do schowka");
        ASSERT_GE(Skrypt().pokazane.size(), 1u) << Pokazane().toStdString();
        EXPECT_TRUE(Skrypt().pokazane.front().tekst.contains(QStringLiteral("Kopiowanie zacznie się od wskazywanej")))
            << Pokazane().toStdString();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Dane grupy wpisano do schowka")) << Pokazane().toStdString();
        Aktywuj(lista);
        Skrypt().odpowiedzi.push_back(mrOK);
        Menu(lista, "&Osoba", "Wklej grupę osób ze schowka");
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wklejono komplet osób")) << Pokazane().toStdString();
        ASSERT_EQ(lista->exDaneSet->LiczbaRekordow(), 3) << Pokazane().toStdString();
        const auto wyplata = [this](int idOs) {
            return FirmaTestu()
                .Baza()
                ->Wartosc(TtekstSQL("SELECT IDWYPLATY FROM TBL_WYPLATY WHERE IDLISTY = ") + TtekstSQL::Wartosc(idListy) +
                          " AND IDOSOBY = " + TtekstSQL::Wartosc(idOs))
                .toLongLong();
        };
        idWyplaty = wyplata(idOsoby);
        idWyplatyZajac = wyplata(idZajac);
        idWyplatyZielinski = wyplata(idZielinski);
        EXPECT_GT(idWyplaty, 0);
        EXPECT_GT(idWyplatyZajac, 0);
        EXPECT_GT(idWyplatyZielinski, 0);
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        const QString wiersz = WierszSiatki(lista);
        EXPECT_TRUE(wiersz.contains(kNazwisko) && wiersz.contains(kImie)) << wiersz.toStdString();
        Obraz(lista, "lista_wklejona");
    }

    // 5. "Wstaw do listy typowe stałe" for the whole list before any rate:
    // the employee's set of contributions, costs and relief; Zieliński, who
    // has an account, is paid 100 % by transfer, a share kept while there is
    // nothing to pay. Then "Pobierz i wstaw aktualne dane": the wage typed
    // in HR, Wójcik's 5 000,00.
    void TypoweIAktualne()
    {
        Aktywuj(lista);
        Skrypt().odpowiedzi.push_back(mrOK);
        bool bylo = false;
        WDialogu<TLisWstawStale>([&](TLisWstawStale* d) {
            bylo = true;
            d->CHwszyscy->setChecked(true);
            Obraz(d, "typowe_stale");
            d->Bzestaw[1]->click();
        });
        Menu(lista, "Edycja", "Wstaw do listy typowe stałe ...");
        ASSERT_TRUE(bylo);
        if (lista->exDaneSet->JestEdycja())
            lista->ZapiszZmiany();
        EXPECT_DOUBLE_EQ(Kolumna("DoWyplaty", idWyplatyZielinski), 0);
        EXPECT_DOUBLE_EQ(Kolumna("ProcentGP", idWyplatyZielinski), 100);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscGP", idWyplatyZielinski), 0);
        EXPECT_DOUBLE_EQ(Kolumna("ProcentGP", idWyplatyZajac), 0);

        bylo = false;
        WDialogu<TLisWstawNowe>([&](TLisWstawNowe* d) {
            bylo = true;
            EXPECT_TRUE(d->CHflagi[0]->text().simplified().contains(QStringLiteral("Typ i wartość wynagrodzenia z kadr")))
                << d->CHflagi[0]->text().toStdString();
            d->RBwszystkie->click();
            for (int i = 0; i < 8; ++i)
                d->CHflagi[i]->setChecked(i == 0);
            d->CHschemat->setChecked(false);
            Obraz(d, "aktualne_dane");
            d->Bok->click();
        });
        Skrypt().odpowiedzi.push_back(mrOK);
        Menu(lista, "Edycja", "Pobierz i wstaw aktualne dane ...");
        ASSERT_TRUE(bylo);
        if (lista->exDaneSet->JestEdycja())
            lista->ZapiszZmiany();
        EXPECT_DOUBLE_EQ(Kolumna("WarPlacyStaw", idWyplaty), 5000);
        EXPECT_DOUBLE_EQ(Kolumna("WarPlacyStaw", idWyplatyZajac), 0);
        // Wójcik's payment as the set made it, on its pages.
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        Strona(TstronyPlac::stZUS1);
        Obraz(lista, "zus1");
        Strona(TstronyPlac::stZUS2);
        Obraz(lista, "zus2");
        Strona(TstronyPlac::stWyplata);
        Obraz(lista, "wyplata");
    }

    // 6. The rates typed into the grid at the X server: Zając's 6 000,00 and
    // Enter, then a click on Zieliński's rate and 4 000,00 typed at once.
    // Leaving Zając's row asks "Czy zatwierdzić dokonane zmiany ?" in a real
    // message box; the digits still reach Zieliński's cell once the clerk has
    // answered the box ("OK" by Enter), and his next Enter gives the cell its
    // value. Then Zając's bonus and "Przelicz całą listę".
    void StawkiWSiatce()
    {
        ASSERT_TRUE(PodX());
        lista->exStronice->setCurrentIndex(0);
        TmojeGrid* s = lista->exSiatka;
        const int stawka = KolumnaSiatki(lista, QStringLiteral("Wynagr.-stawka"));
        ASSERT_GE(stawka, 0);
        const auto wiersz = [this](const QString& nazwisko) {
            return lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), nazwisko) ? lista->exSiatka->currentIndex().row()
                                                                                     : -1;
        };
        const int zajac = wiersz(kZajac), zielinski = wiersz(kZielinski);
        ASSERT_GE(zajac, 0);
        ASSERT_GE(zielinski, 0);
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        QWidget* okno = lista->window();
        okno->raise();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno, 5000));
        s->setFocus();
        const auto punkt = [&](int w) { return KlikKomorkiX(s, w, stawka); };
        ZainstalujOknaKomunikatow();
        const auto wroc = qScopeGuard([] { UstawUslugeKomunikatow(&Skrypt()); });
        QObject procesy;
        TodpowiedziX klerk;
        klerk.widziane = [](QMessageBox* pudlo) { Obraz(pudlo, "pytanie_zapisu"); };

        QProcess* x = Xdotool(punkt(zajac) + WpiszX(QStringLiteral("6000,00")), &procesy);
        ASSERT_TRUE(Doczekaj([&] { return x->state() == QProcess::NotRunning && Liczba("WarPlacyStaw") == 6000; }))
            << x->readAll().toStdString() << "row " << s->Row() << ", rate " << Liczba("WarPlacyStaw");
        ASSERT_EQ(s->Row(), zajac);
        Obraz(lista, "stawka_wpisywana");
        klerk.Zabezpiecz(10000);
        x = Xdotool(punkt(zielinski) << QStringLiteral("type") << QStringLiteral("--delay") << QStringLiteral("0")
                                     << QStringLiteral("4000,00"),
                    &procesy);
        klerk.czeka = [&] { return x->state() == QProcess::NotRunning; };
        const auto edytor = [&] {
            auto* e = qobject_cast<QLineEdit*>(okno->focusWidget());
            return e && s->isAncestorOf(e) ? e->text() : QString();
        };
        const bool cyfry = Doczekaj([&] {
            return x->state() == QProcess::NotRunning && !QApplication::activeModalWidget() && s->Row() == zielinski &&
                   edytor() == QLatin1String("4000,00");
        });
        klerk.Stop();
        EXPECT_TRUE(cyfry) << "row " << s->Row() << ", editor \"" << edytor().toStdString() << "\"";
        x = Xdotool({QStringLiteral("key"), QStringLiteral("Return")}, &procesy);
        const bool oba = Doczekaj([&] { return x->state() == QProcess::NotRunning && Liczba("WarPlacyStaw") == 4000; });
        EXPECT_TRUE(oba) << "row " << s->Row() << ", rate " << Liczba("WarPlacyStaw");
        EXPECT_EQ(klerk.pytania, 1) << "the question on leaving Zając's row, answered by the clerk";
        EXPECT_EQ(klerk.pytanie.simplified(), QStringLiteral("Czy zatwierdzić dokonane zmiany ?")) << klerk.pytanie.toStdString();
        EXPECT_DOUBLE_EQ(Kolumna("WarPlacyStaw", idWyplatyZajac), 6000);
        UstawUslugeKomunikatow(&Skrypt());
        if (lista->exDaneSet->JestEdycja())
            lista->ZapiszZmiany();
        EXPECT_DOUBLE_EQ(Kolumna("WarPlacyStaw", idWyplatyZielinski), 4000);
        EXPECT_EQ(s->model()->index(zielinski, stawka).data().toString().remove(u'.'), QStringLiteral("4000,00"));
        Obraz(lista, "stawka");
    }

    // Zając's 500,00 monthly bonus ("Premi", a component type of a new
    // installation) added on her "Składniki" page, then "Przelicz całą
    // listę", hand-worked:
    //   Wójcik, 5 000,00: social 9,76 % + 1,5 % + 2,45 % = 488,00 + 75,00 +
    //     122,50 = 685,50; health 9 % of 4 314,50 = 388,31; tax base
    //     5 000,00 - 685,50 - 250,00 = 4 064,50 -> 4 065; tax 12 % = 487,80
    //     - 300,00 -> 188; net 5 000,00 - 685,50 - 388,31 - 188,00 = 3 738,19.
    //   Zając, 6 500,00: social 634,40 + 97,50 + 159,25 = 891,15; health 9 %
    //     of 5 608,85 = 504,80; tax base 6 500,00 - 891,15 - 250,00 =
    //     5 358,85 -> 5 359; tax 643,08 - 300,00 -> 343; net 6 500,00 -
    //     891,15 - 504,80 - 343,00 = 4 761,05.
    //   Zieliński, 4 000,00: social 390,40 + 60,00 + 98,00 = 548,40; health
    //     9 % of 3 451,60 = 310,64; tax base 3 201,60 -> 3 202; tax 384,24 -
    //     300,00 -> 84; net 4 000,00 - 548,40 - 310,64 - 84,00 = 3 056,96,
    //     wholly by transfer to the account in HR.
    void PremiaIPrzeliczenie()
    {
        Aktywuj(lista);
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kZajac));
        ASSERT_EQ(lista->MP->PlaceIDWYPLATY->Calkowita(), idWyplatyZajac);
        Strona(TstronyPlac::stSkladniki);
        lista->Strony->SKgrid->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(lista->SiatkaZfokusem(), 1);
        bool wybrano = false;
        WDialogu<TLisNowySkladn>([&](TLisNowySkladn* o) {
            wybrano = true;
            QTest::keyClicks(o->Siatka, QStringLiteral("premi"));
            Obraz(o, "premia_typ");
            QTest::keyClick(o->Siatka, Qt::Key_Return);
        });
        Wybierz(lista, "AkcjaGridDodaj");
        ASSERT_TRUE(wybrano) << Pokazane().toStdString();
        TLisEdySkladn* e = TLisEdySkladn::Otwarty();
        ASSERT_NE(e, nullptr) << Pokazane().toStdString();
        Wpisz(e->Edy[0], QStringLiteral("500"));
        Obraz(e, "premia");
        e->Bok->click();
        QApplication::processEvents();
        ASSERT_EQ(TLisEdySkladn::Otwarty(), nullptr) << Pokazane().toStdString();
        Aktywuj(lista);
        if (lista->exDaneSet->JestEdycja())
            lista->ZapiszZmiany();
        Skrypt().odpowiedzi.push_back(mrOK);
        Menu(lista, "Edycja", "Przelicz całą listę");
        if (lista->exDaneSet->JestEdycja())
            lista->ZapiszZmiany();
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kZajac));
        EXPECT_DOUBLE_EQ(Liczba("Brutto"), 6500);
        EXPECT_DOUBLE_EQ(Liczba("UbOsobyERC"), 891.15);
        EXPECT_DOUBLE_EQ(Liczba("WartoscKCh"), 504.80);
        EXPECT_DOUBLE_EQ(Liczba("DoUrzedu"), 343);
        EXPECT_DOUBLE_EQ(Liczba("DoWyplaty"), 4761.05);
        Obraz(lista, "premia_netto");
        EXPECT_DOUBLE_EQ(Kolumna("DoWyplaty", idWyplatyZajac), 4761.05);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscGP", idWyplatyZajac), 0);
        // The payer's funds of Zając's 6 500,00: Labour Fund 2,45 % = 159,25, FGŚP 0,10 % = 6,50.
        const TrekordPlac zajac = lista->MP->RplacyExKomplet();
        EXPECT_DOUBLE_EQ(zajac.Ubezpiecze[ru_FunPra].WarFirmy, 159.25);
        EXPECT_DOUBLE_EQ(zajac.Ubezpiecze[ru_FunGwS].WarFirmy, 6.50);

        EXPECT_DOUBLE_EQ(Kolumna("UbOsobyERC", idWyplaty), 685.50);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscKCh", idWyplaty), 388.31);
        EXPECT_DOUBLE_EQ(Kolumna("DoUrzedu", idWyplaty), 188);
        EXPECT_DOUBLE_EQ(Kolumna("DoWyplaty", idWyplaty), 3738.19);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscGP", idWyplaty), 0);
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        EXPECT_DOUBLE_EQ(Liczba("DochodRound"), 4065);
        // As shown on "Wypłata", with or without the thousands' point.
        Strona(TstronyPlac::stWyplata);
        EXPECT_EQ(lista->Strony->Edycja(QStringLiteral("DoWyplaty"))->text().remove(u'.'), QStringLiteral("3738,19"));
        Obraz(lista, "netto");

        EXPECT_DOUBLE_EQ(Kolumna("UbOsobyERC", idWyplatyZielinski), 548.40);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscKCh", idWyplatyZielinski), 310.64);
        EXPECT_DOUBLE_EQ(Kolumna("DoUrzedu", idWyplatyZielinski), 84);
        EXPECT_DOUBLE_EQ(Kolumna("DoWyplaty", idWyplatyZielinski), 3056.96);
        EXPECT_DOUBLE_EQ(Kolumna("ProcentGP", idWyplatyZielinski), 100);
        EXPECT_DOUBLE_EQ(Kolumna("WartoscGP", idWyplatyZielinski), 3056.96);
        EXPECT_EQ(Wartosc("SELECT JakPlacic FROM TBL_WYPLATY WHERE IDWYPLATY = ", idWyplatyZielinski).toString(),
                  TekstSposobuWyplaty(gp_przelew));
        Obraz(lista, "typowe_stale_lista");
    }

    // "Drukuj listę": the options' "Drukuj", the PDF named in the file dialog.
    void DrukListy()
    {
        Aktywuj(lista);
        const QString pdf = wyniki.filePath(QStringLiteral("lista.pdf"));
        dialogi.odpowiedzi.push_back(pdf);
        WDialogu<TLisDruFor>([](TLisDruFor* o) {
            // The page header names the firm and the list's month.
            int rok = 0, msc = 0;
            EXPECT_TRUE(TnazwyList::WydajRokMsc(o->FnazLis, rok, msc)) << o->FnazLis.toStdString();
            const QString skrot = FirmaTestu().Wartosci().F_SKROTNAZ.trimmed();
            EXPECT_TRUE(o->EdyNaglowek->text().startsWith(skrot.isEmpty() ? kFirma : skrot))
                << o->EdyNaglowek->text().toStdString();
            EXPECT_TRUE(o->EdyNaglowek->text().contains(QStringLiteral("%1 %2").arg(NazwyMiesiecy.value(msc - 1)).arg(rok)))
                << o->EdyNaglowek->text().toStdString();
            Obraz(o, "druk_opcje");
            o->BtnDrukuj->click();
        });
        Menu(lista, "Dokument", "Drukuj listę");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << Pokazane().toStdString();
        QFile::remove(FolderWydrukow() + QStringLiteral("/droga_lista.pdf"));
        QFile::copy(pdf, FolderWydrukow() + QStringLiteral("/droga_lista.pdf"));
        const QString tekst = TekstPdf(pdf);
        EXPECT_TRUE(tekst.contains(kNazwisko, Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(kImie, Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("3.738,19"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("4.761,05"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("3.056,96"))) << tekst.toStdString();
        // The list's sums: of the nets 3 738,19 + 4 761,05 + 3 056,96 =
        // 11 556,20, Zieliński's goes by transfer, the rest, 8 499,24, in cash.
        EXPECT_TRUE(tekst.contains(QStringLiteral("- wypłaty realizowane przelewem"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("11\\.556,20\\s+3\\.056,96\\s+8\\.499,24\\s"))))
            << tekst.toStdString();
    }

    // "Raport błędów wypłat" runs the PIT checks of the declarations: the salary has none.
    void BledyWyplat()
    {
        Aktywuj(lista);
        Wybierz(lista, "AkcjaBledyWyplat");
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono błędów wypłat.")) << Pokazane().toStdString();
    }

    // "Nowy zestaw": a set of December 2026 over every list, then its window.
    void ZestawList()
    {
        WDialogu<TZESwizard>([](TZESwizard* w) {
            w->RadioZestaw->click();
            w->Dalej->click();
            QTimer::singleShot(0, [] { WybierzMiesiacWPickerze(2026, 12); });
            w->DataMsc0->click();
            Wpisz(w->TytulZes, QStringLiteral("Grudzień"));
            Obraz(w, "zestaw_nazwa");
            w->Dalej->click();
            EXPECT_EQ(w->ListaList->count(), 1);
            w->Dalej->click();
            w->Dalej->click();
            Obraz(w, "zestaw_buduj");
            w->Dalej->click();
        });
        Menu(centrala.get(), "&Plik", "N&owe zestawienie list ...");
        zestaw = Plansza<TZESforma>();
        ASSERT_TRUE(zestaw) << Pokazane().toStdString();
        EXPECT_EQ(zestaw->MetkaMatki().NazTabeli, QStringLiteral("Zes2612_Grudzień"));
        ASSERT_EQ(zestaw->exDaneSet->LiczbaRekordow(), 3);
        // The set's grid has no name columns: its panel names the person.
        EXPECT_TRUE(zestaw->OpisOsoby->text().contains(kNazwisko)) << zestaw->OpisOsoby->text().toStdString();
        EXPECT_TRUE(WierszSiatki(zestaw).contains(QStringLiteral("5.000,00"))) << WierszSiatki(zestaw).toStdString();
        Obraz(zestaw, "zestaw");
    }

    // "Eksport do ZUS" on the set: RCA with DRA, the folder chosen, "EKSPORT".
    void EksportKedu()
    {
        Aktywuj(zestaw);
        // The folder of the firm's data.
        const QString folder = wyniki.filePath(QStringLiteral("kedu"));
        WDialogu<TOknoRaportowZus>([folder](TOknoRaportowZus* o) {
            EXPECT_EQ(o->SpinRok->value(), 2026);
            EXPECT_EQ(o->SpinMsc->value(), 12);
            o->ChkRCA->click();
            EXPECT_TRUE(o->ChkDRA->isChecked());
            o->BtnWszyscy->click();
            EXPECT_EQ(QDir::cleanPath(o->EdKatalog->text().trimmed()), QDir::cleanPath(folder));
            Wpisz(o->EdNazwaWlasna, QStringLiteral("PIEKARNIA"));
            Obraz(o, "kedu");
            o->BtnEksport->click();
            o->BtnZamknij->click();
        });
        Menu(zestaw, "&Miesięczne", "Eksport raportów do programu ZUS");
        const QStringList pliki = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(pliki, QStringList{QStringLiteral("20261201PIEKARNIA_RAPORTY.xml")}) << Pokazane().toStdString();
        QFile f(folder + u'/' + pliki.front());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray xml = f.readAll();
        QFile::remove(FolderWydrukow() + QStringLiteral("/droga_kedu.xml"));
        QFile::copy(f.fileName(), FolderWydrukow() + QStringLiteral("/droga_kedu.xml"));
        // The person's RCA: 5 000,00 on every base; 9,76 % + 1,5 % + 2,45 % from
        // the employee, 9,76 % + 6,5 % + 1,67 % from the payer (488,00 + 75,00 +
        // 122,50 + 488,00 + 325,00 + 83,50 = 1 582,00); health 9 % of 4 314,50.
        const QStringList linie = QString::fromUtf8(xml).remove(u'\r').split(u'\n');
        const QMap<QString, QString> a = PolaBloku(linie, QStringLiteral("A"));
        EXPECT_EQ(a.value(QStringLiteral("p1")), kNazwisko.toUpper());
        EXPECT_EQ(a.value(QStringLiteral("p2")), kImie.toUpper());
        EXPECT_EQ(a.value(QStringLiteral("p4")), kPesel);
        const QMap<QString, QString> b = PolaBloku(linie, QStringLiteral("B"));
        EXPECT_EQ(b.value(QStringLiteral("p1.p1")), QStringLiteral("0110"));
        for (const auto& [pole, kwota] : {std::pair{"p4", "5000.00"}, {"p7", "488.00"}, {"p8", "75.00"},
                                          {"p9", "122.50"}, {"p11", "488.00"}, {"p12", "325.00"},
                                          {"p14", "83.50"}, {"p29", "1582.00"}})
            EXPECT_EQ(b.value(QString::fromLatin1(pole)), QString::fromLatin1(kwota)) << pole;
        const QMap<QString, QString> c = PolaBloku(linie, QStringLiteral("C"));
        EXPECT_EQ(c.value(QStringLiteral("p1")), QStringLiteral("4314.50"));
        EXPECT_EQ(c.value(QStringLiteral("p4")), QStringLiteral("388.31"));
        // One RCA block per person; on the DRA the Labour Fund of the two whose
        // month's base reaches the minimum wage 4 806,00, 5 000,00 + 6 500,00 =
        // 11 500,00 x 2,45 % = 281,75 (4 000,00 bears none), and FGŚP of the
        // whole pay, 15 500,00 x 0,1 % = 15,50.
        EXPECT_EQ(linie.filter(QStringLiteral("<III id_bloku=")).size(), 3);
        const QMap<QString, QString> fundusze = PolaBloku(linie, QStringLiteral("VII"));
        EXPECT_EQ(fundusze.value(QStringLiteral("p1")), QStringLiteral("281.75"));
        EXPECT_EQ(fundusze.value(QStringLiteral("p2")), QStringLiteral("15.50"));
        // The DRA holds the deadline and identifier (I), the payer (II), the
        // accident rate (III), the funds (VII) and the payer's statement
        // (XIII), and no other block: the contribution totals (social
        // 2 125,05 + 2 779,15, health 388,31 + 504,80 + 310,64 = 1 203,75)
        // stand in the persons' RCA blocks only; no bridging pension, no VIII.
        const QString dra = QString::fromUtf8(xml).section(QStringLiteral("<ZUSDRA"), 1, 1).section(QStringLiteral("</ZUSDRA>"), 0, 0);
        QStringList blokiDra;
        static const QRegularExpression blok(QStringLiteral("<([IVX]+)[ >]"));
        for (auto m = blok.globalMatch(dra); m.hasNext();)
            blokiDra << m.next().captured(1);
        EXPECT_EQ(blokiDra, QStringList({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                         QStringLiteral("VII"), QStringLiteral("XIII")}));
        const QString xsd = SchematKeduAktualny();
        ASSERT_FALSE(xsd.isEmpty()) << "no KEDU schema in " ZV_SCHEMATY;
        EXPECT_EQ(Waliduj(xml, xsd), QString());
    }

    // The month's registrations from the HR board into the folder that holds
    // the month's reports, under the same own name: the proposed name carries
    // the kind, so the reports' file is neither offered nor replaced.
    void ZgloszenieZua()
    {
        const QString folder = wyniki.filePath(QStringLiteral("kedu"));
        const QString raporty = folder + QStringLiteral("/20261201PIEKARNIA_RAPORTY.xml");
        QFile r(raporty);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        const QByteArray przed = r.readAll();
        r.close();
        Aktywuj(kadry);
        QString proponowana;
        WDialogu<TzusZglosz>([&](TzusZglosz* o) {
            o->Rodzaje->setCurrentIndex(zg_ZUA);
            EXPECT_EQ(QDir::cleanPath(o->Efolder->text().trimmed()), QDir::cleanPath(folder));
            o->Erok->setValue(2026);
            o->Emsc->setValue(12);
            Wpisz(o->Enazwa, QStringLiteral("PIEKARNIA"));
            proponowana = o->EdyPlik->text();
            o->Karty->setCurrentIndex(1);
            o->BtnWszyscy->click();
            Obraz(o, "zgloszenie_zua");
            o->BtnEksport->click();
            o->BtnZamknij->click();
        });
        Menu(kadry, "Dokument", "Dokumenty zgłoszeniowe ZUS");
        EXPECT_EQ(proponowana, QStringLiteral("20261201PIEKARNIA_ZUA.xml"));
        EXPECT_FALSE(Pokazane().contains(QStringLiteral("istnieje"))) << Pokazane().toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList({QStringLiteral("20261201PIEKARNIA_RAPORTY.xml"), QStringLiteral("20261201PIEKARNIA_ZUA.xml")}))
            << Pokazane().toStdString();
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        EXPECT_EQ(r.readAll(), przed) << "the reports' file was replaced";
        QFile z(folder + QStringLiteral("/20261201PIEKARNIA_ZUA.xml"));
        ASSERT_TRUE(z.open(QIODevice::ReadOnly));
        const QByteArray xml = z.readAll();
        EXPECT_EQ(QString::fromUtf8(xml).count(QStringLiteral("<ZUSZUA")), 3);
        const QString xsd = SchematKeduAktualny();
        ASSERT_FALSE(xsd.isEmpty()) << "no KEDU schema in " ZV_SCHEMATY;
        EXPECT_EQ(Waliduj(xml, xsd), QString());
    }

    // 10. "Urząd skarbowy - PIT-11" on the set: the file only, into the PIT
    // folder of the firm's data. The form requires the person's tax office
    // and address: without them no file would be written.
    void Pit11()
    {
        // No common PIT folder is chosen on a new installation: the firm's own serves.
        EXPECT_TRUE(FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.trimmed().isEmpty());
        const QString folder = wyniki.filePath(QStringLiteral("pit"));
        Aktywuj(zestaw);
        WDialogu<TzesPit11>([](TzesPit11* o) {
            EXPECT_TRUE(o->Osoba->text().contains(kNazwisko));
            o->RadioZakres[1]->click();
            o->RadioEksport[2]->click();
            o->cbEdycjaTak->setChecked(false);
            o->cbRaportWypl->setChecked(false);
            Obraz(o, "pit11");
            o->BtnOK->click();
        });
        // For the whole set the window ends with the list of persons it found no data for.
        QStringList bezDanych;
        bool podsumowanie = false;
        PrzyModalnymGdy([](QWidget* w) { return w->findChild<QListWidget*>(QStringLiteral("lista")) != nullptr; },
                        [&](QWidget* w) {
                            podsumowanie = true;
                            const auto* l = w->findChild<QListWidget*>(QStringLiteral("lista"));
                            for (int i = 0; i < l->count(); ++i)
                                if (!l->item(i)->text().trimmed().isEmpty())
                                    bezDanych << l->item(i)->text();
                            Obraz(w, "pit11_podsumowanie");
                            static_cast<QDialog*>(w)->reject();
                        });
        Menu(zestaw, "&Kartoteka", "Urząd skarbowy - PIT-11");
        EXPECT_TRUE(podsumowanie);
        EXPECT_TRUE(bezDanych.join(u'|').endsWith(QStringLiteral("dokumentu  = 0"))) << bezDanych.join(u'|').toStdString();
        QStringList pliki;
        for (QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pliki << it.next();
        pliki.sort();
        ASSERT_EQ(pliki.size(), 3) << Pokazane().toStdString();
        const QString katalog = QDir::cleanPath(folder) + QStringLiteral("/PIT-11_");
        EXPECT_TRUE(pliki[0].endsWith(katalog + QStringLiteral("WÓJCIK ŁUKASZ.xml"))) << pliki[0].toStdString();
        EXPECT_TRUE(pliki[1].endsWith(katalog + QStringLiteral("ZAJĄC ANNA.xml"))) << pliki[1].toStdString();
        EXPECT_TRUE(pliki[2].endsWith(katalog + QStringLiteral("ZIELIŃSKI PIOTR.xml"))) << pliki[2].toStdString();
        const QString xsd = SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"));
        QStringList xmle;
        for (const QString& p : pliki) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
            const QByteArray bajty = f.readAll();
            EXPECT_EQ(Waliduj(bajty, xsd), QString()) << p.toStdString();
            xmle << QString::fromUtf8(bajty);
        }
        QFile::remove(FolderWydrukow() + QStringLiteral("/droga_pit11.xml"));
        QFile::copy(pliki[0], FolderWydrukow() + QStringLiteral("/droga_pit11.xml"));
        const QString& xml = xmle[0];
        // December's salary: 5 000,00 less 250,00 costs; tax 188; social
        // 685,50; health 388,31.
        for (const char* p : {"<P_29>5000.00</P_29>", "<P_30>250.00</P_30>", "<P_31>4750.00</P_31>", "<P_33>188</P_33>",
                              "<P_95>685.50</P_95>", "<P_122>388.31</P_122>", "<PESEL>85031201233</PESEL>",
                              "<KodUrzedu>1435</KodUrzedu>", "<Miejscowosc poz=\"P_26\">WARSZAWA</Miejscowosc>",
                              "<DataUrodzenia>1985-03-12</DataUrodzenia>", "<NIP>1234563218</NIP>"})
            EXPECT_TRUE(xml.contains(QString::fromUtf8(p))) << p;
        // Zając: 6 500,00 less 250,00, tax 343; Zieliński: 4 000,00, tax 84.
        for (const char* p : {"<P_29>6500.00</P_29>", "<P_31>6250.00</P_31>", "<P_33>343</P_33>",
                              "<P_95>891.15</P_95>", "<P_122>504.80</P_122>", "<PESEL>86052007424</PESEL>"})
            EXPECT_TRUE(xmle[1].contains(QString::fromUtf8(p))) << p;
        for (const char* p : {"<P_29>4000.00</P_29>", "<P_31>3750.00</P_31>", "<P_33>84</P_33>",
                              "<P_95>548.40</P_95>", "<P_122>310.64</P_122>", "<PESEL>86101503851</PESEL>"})
            EXPECT_TRUE(xmle[2].contains(QString::fromUtf8(p))) << p;
        // Nothing the form requires is missing: no error in the set's editor.
        const QString log = zestaw->LokalnyEdytor().Redyt->toPlainText();
        EXPECT_FALSE(log.contains(QStringLiteral("BŁĄD"))) << log.toStdString();
    }

    // 10. F1 at the X server on each board the month went through: each asks
    // the help viewer for a topic of its own.
    void PomocF1()
    {
        TfalszywaPomoc pomoc;
        QObject procesy;
        QStringList tematy;
        for (QWidget* okno : {static_cast<QWidget*>(kadry.data()), static_cast<QWidget*>(lista.data()),
                              static_cast<QWidget*>(zestaw.data())}) {
            ASSERT_NE(okno, nullptr);
            SCOPED_TRACE(okno->metaObject()->className());
            okno->raise();
            okno->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(okno, 5000));
            const qsizetype przed = pomoc.Linie().size();
            // The program answers the press; xdotool lets the key go a moment
            // later. The next window's F1 waits for that, as a press of a key
            // still held down reaches no window.
            QProcess* f1 = Xdotool({QStringLiteral("key"), QStringLiteral("F1")}, &procesy);
            ASSERT_TRUE(Doczekaj([&] { return pomoc.Linie().size() > przed && f1->state() == QProcess::NotRunning; }))
                << Pokazane().toStdString();
            tematy << pomoc.Linie().back().trimmed();
            EXPECT_TRUE(tematy.back().startsWith(QStringLiteral("TOPIC "))) << tematy.back().toStdString();
        }
        EXPECT_EQ(QStringList(tematy).removeDuplicates(), 0) << tematy.join(QLatin1String(" / ")).toStdString();
    }

    // With the set still open, the list pays the whole net by transfer
    // ("Przelew [%]" 100, posted); the set's "Przelewy wynagrodzeń" finds it.
    void PrzelewWOtwartymZestawie()
    {
        Aktywuj(lista);
        ASSERT_TRUE(lista->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        Strona(TstronyPlac::stWyplata);
        WpiszPole("ProcentGP", "100");
        Wybierz(lista, "AkcjaBazaPost");
        ASSERT_FALSE(lista->exDaneSet->JestEdycja()) << Pokazane().toStdString();
        EXPECT_DOUBLE_EQ(Wartosc("SELECT WartoscGP FROM TBL_WYPLATY WHERE IDWYPLATY = ", idWyplaty).toDouble(), 3738.19);
        Aktywuj(zestaw);
        bool okno = false;
        WDialogu<TzesPrzelejWynagr>([&okno](TzesPrzelejWynagr* o) {
            okno = true;
            Obraz(o, "przelewy");
            o->ZamknijBtn->click();
        });
        Skrypt().Wyczysc();
        Wybierz(zestaw, "AkcjaPrzelewWynagr");
        EXPECT_TRUE(okno) << Pokazane().toStdString();
        EXPECT_NE(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono kwot do przelania !"));
        ASSERT_TRUE(zestaw->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), kNazwisko));
        EXPECT_DOUBLE_EQ(zestaw->MP->PoleP(QStringLiteral("WartoscGP"))->Liczba(), 3738.19);
    }

    // "U.Skarb. zaliczka podatku + przelew": the month's tax of the three
    // salaries, 188 + 343 + 84 = 615,00, on the report's edit dialog and on
    // the transfer form to the firm's office.
    void Pit4()
    {
        Aktywuj(zestaw);
        int okien = 0;
        QString pole14, kwota, odbiorca;
        std::function<void(int)> okno = [&](int krok) {
            WDialogu<TzesPitMies>([&, krok](TzesPitMies* o) {
                ++okien;
                if (krok == 0) {
                    EXPECT_EQ(o->PanData->text(), QStringLiteral("12  2026"));
                    Obraz(o, "pit4");
                    WDialogu<TZesPitMiesEdy>([&](TZesPitMiesEdy* e) {
                        pole14 = static_cast<QLineEdit*>(e->Pola.at(14))->text();
                        Obraz(e, "pit4_edycja");
                        e->BtnZamknij->click();
                    });
                    okno(1);
                    o->BtnEdycja->click();
                } else if (krok == 1) {
                    WDialogu<TDlgBlankietP>([&](TDlgBlankietP* f) {
                        kwota = f->EdyKwota->text();
                        odbiorca = f->EdyNazwa1->text();
                        Obraz(f, "pit4_przelew");
                        f->ZamknijBtn->click();
                    });
                    okno(2);
                    o->BtnPrzelew->click();
                } else {
                    o->BtnZamknij->click();
                }
            });
        };
        okno(0);
        Wybierz(zestaw, "AkcjaUSpodatek");
        EXPECT_EQ(okien, 3) << Pokazane().toStdString();
        EXPECT_EQ(pole14, QStringLiteral("615,00"));
        EXPECT_EQ(QString(kwota).remove(u'.').remove(u' '), QStringLiteral("615,00"));
        EXPECT_TRUE(odbiorca.contains(QStringLiteral("Urząd Skarbowy"), Qt::CaseInsensitive)) << odbiorca.toStdString();
    }

    // "Przelewy wynagrodzeń z list płac": Zieliński, the one with an account,
    // in an ELIXIR-O file; the export folder set once on the transfer form's
    // parameters, as on a new installation nothing is set.
    void PrzelewyWynagrodzen()
    {
        Aktywuj(zestaw);
        const QString folder = wyniki.filePath(QStringLiteral("przelewy"));
        ASSERT_TRUE(QDir().mkpath(folder));
        bool bylo = false;
        WDialogu<TzesPrzelejWynagr>([&](TzesPrzelejWynagr* o) {
            bylo = true;
            o->Strony->setCurrentIndex(1);
            EXPECT_EQ(o->Tabela.size(), 1u);
            if (!o->Tabela.empty()) {
                EXPECT_EQ(o->Tabela[0].NazIm, QStringLiteral("Zieliński Piotr"));
                EXPECT_DOUBLE_EQ(o->Tabela[0].Suma, 3056.96);
            }
            Obraz(o, "przelewy");
            WDialogu<TDlgBlankietP>([folder](TDlgBlankietP* f) {
                WDialogu<TPrzelewParDruk>([folder](TPrzelewParDruk* d) {
                    d->Strony->setCurrentIndex(0);
                    d->aTRB[rp_ELIXIRzwykly]->click();
                    d->EdyFolder->setText(folder);
                    d->cbAkceptNazwa->setChecked(false);
                    Obraz(d, "przelewy_parametry");
                    d->BtnOk->click();
                });
                f->ParametryBtn->click();
                f->EdyTytul1->setText(QStringLiteral("Wynagrodzenie 12.2026"));
                // The ordering party: the firm and its account.
                if (f->EdyNazwa2->text().isEmpty())
                    f->EdyNazwa2->setText(QStringLiteral("Piekarnia Bąk Sp. z o.o."));
                if (f->EdyRach2->text().isEmpty())
                    f->EdyRach2->setText(QStringLiteral("60102010260000042270201111"));
                Obraz(f, "przelewy_formularz");
                f->DrukujBtn->click();
            });
            o->WykonajPrzelewyBtn->click();
            o->ZamknijBtn->click();
        });
        Menu(zestaw, "&Miesięczne", "Przelewy wynagrodzeń z list płac");
        ASSERT_TRUE(bylo) << Pokazane().toStdString();
        const QStringList pliki = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(pliki.size(), 1) << Pokazane().toStdString();
        QFile f(folder + u'/' + pliki.front());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray tresc = f.readAll();
        // ELIXIR-O: one record, the amount in grosze, the account's 26 digits.
        EXPECT_EQ(tresc.trimmed().count('\n'), 0) << tresc.constData();
        EXPECT_TRUE(tresc.startsWith("110,")) << tresc.constData();
        EXPECT_TRUE(tresc.contains(",305696,")) << tresc.constData();
        EXPECT_TRUE(tresc.contains("61109010140000071219812874")) << tresc.constData();
    }

    // "Eksport dokumentów PPK": this firm takes no part in PPK (its data
    // leave the box unticked), so the clerk is told and no window opens.
    void DokumentyPpk()
    {
        Aktywuj(zestaw);
        EXPECT_FALSE(FirmaTestu().Wartosci().I_JEST_PPK);
        Wybierz(zestaw, "AkcjaEksportDokPPK");
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Firma nie bierze udziału w PPK")) << Pokazane().toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

protected:
    std::unique_ptr<TCentrala> centrala;
    QPointer<TKADforma> kadry;
    QPointer<TLISforma> lista;
    QPointer<TZESforma> zestaw;
    int idOsoby = 0;
    int idListy = 0;
    qint64 idWyplaty = 0;
    int idZajac = 0, idZielinski = 0;
    qint64 idWyplatyZajac = 0, idWyplatyZielinski = 0;
    QTemporaryDir wyniki;
    TskryptDialogowPlikow dialogi;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        ASSERT_TRUE(wyniki.isValid());
        // What main() and the shell's entry install before the main window.
        qputenv("ZORVANT_DIR", Folder().toUtf8());
        InicjujUslugiSystemu();
        PodstawCzcionkiZastepcze();
        ZainstalujBiblioteki();
        ZainstalujHakiPowloki(SciezkiTestu());
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        SchowekOsoby().Czysc();
        // With a printer installed the list would go to it.
        // This run's pictures only.
        QDir obrazy(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        obrazy.mkpath(QStringLiteral("."));
        for (const QString& p : obrazy.entryList({QStringLiteral("droga_*.png")}, QDir::Files))
            obrazy.remove(p);
    }
    void TearDown() override
    {
        for (QPointer<T_matkaPlansz> p : {QPointer<T_matkaPlansz>(zestaw), QPointer<T_matkaPlansz>(lista),
                                          QPointer<T_matkaPlansz>(kadry)}) {
            if (!p)
                continue;
            if (p->TrwaEdycja())
                p->exDaneSet->Anuluj();
            delete p.data();
        }
        centrala.reset();
        QApplication::processEvents();
        SchowekOsoby().Czysc();
        qunsetenv("ZORVANT_DIR");
        FolderPowloki::TearDown();
    }

    // ---- what the steps share ----

    // As the clerk fills a card: the name dialog; PESEL and date of birth on
    // "Osoba"; the address on "Adres", its voivodeship picked under "…"; the
    // start of employment on "Praca 1", the wage on "Praca 2"; the
    // insurances on "ZUS"; the account and the office's symbol on "Urzędy".
    void NowaOsoba(const QString& nazwisko, const QString& imie, const QString& pesel, const QString& urodzony,
                   const QString& konto, const QString& wynagrodzenie, int& id)
    {
        SCOPED_TRACE(nazwisko.toStdString());
        Aktywuj(kadry);
        WDialogu<TDefNazwisko>([nazwisko, imie](TDefNazwisko* d) {
            Wpisz(d->EdyNazw, nazwisko);
            Wpisz(d->EdyImie, imie);
            d->BtnOk->click();
        });
        Menu(kadry, "&Osoba", "&Dodaj nazwisko");
        id = Wartosc("SELECT IDOSOBY FROM TBL_KADRY WHERE NAZWISKO = ", nazwisko).toInt();
        ASSERT_GT(id, 0) << Pokazane().toStdString();
        Wpisz(kadry, kadry->EdyPesel, pesel);
        Wpisz(kadry, kadry->EdyUrodzony, urodzony);
        Wojewodztwo(QStringLiteral("Mazowieckie"));
        for (const auto& [p, t] : {std::pair{"Kraj", "Polska"}, {"Powiat", "M.Warszawa"}, {"Gmina", "M.Warszawa"},
                                   {"Kod", "01-200"}, {"Miasto", "Warszawa"}, {"Ulica", "Wolska"}, {"Dom", "3"}}) {
            SCOPED_TRACE(p);
            Wpisz(kadry, Edycja(p), QString::fromUtf8(t));
        }
        EXPECT_EQ(EtykietaKarty(Edycja("Zatrudniony")), QStringLiteral("AKTUALNY"));
        Wpisz(kadry, Edycja("Zatrudniony"), QStringLiteral("01.01.2020"));
        EXPECT_EQ(EtykietaKarty(Edycja("WynagrStawka")), QStringLiteral("Wynagrodz. albo stawka"));
        if (!wynagrodzenie.isEmpty())
            Wpisz(kadry, Edycja("WynagrStawka"), wynagrodzenie);
        ObowiazkiZus();
        const bool pierwsza = nazwisko == kNazwisko;
        if (pierwsza)
            Obraz(kadry, "kadry_zus");
        if (!konto.isEmpty())
            Wpisz(kadry, kadry->EdyRachunek, konto);
        Wpisz(kadry, Edycja("SkarbSymbol"), QStringLiteral("1435"));
        EXPECT_EQ(Edycja("SkarbNazwa")->text(), kUrzad);
        if (pierwsza || !konto.isEmpty())
            Obraz(kadry, "kadry_urzedy");
        Wybierz(kadry, "AkcjaBazaPost");
        ASSERT_FALSE(kadry->exDaneSet->JestEdycja()) << Pokazane().toStdString();
        EXPECT_EQ(Wartosc("SELECT Pesel FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), pesel);
        // A new person is insured as an employee.
        EXPECT_EQ(Wartosc("SELECT KodZglosz1 FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("0110"));
        EXPECT_EQ(Wartosc("SELECT DataObowFpracy FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("2020-01-01"));
        EXPECT_EQ(Wartosc("SELECT DataObowFGSP FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("2020-01-01"));
        EXPECT_EQ(Wartosc("SELECT Zatrudniony FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("2020-01-01"));
        EXPECT_EQ(Wartosc("SELECT Wojewodz FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("Mazowieckie"));
        EXPECT_EQ(Wartosc("SELECT Kod FROM TBL_KADRY WHERE IDOSOBY = ", id).toString() + u' ' +
                      Wartosc("SELECT Miasto FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(),
                  QStringLiteral("01-200 Warszawa"));
        EXPECT_EQ(Wartosc("SELECT SkarbSymbol FROM TBL_KADRY WHERE IDOSOBY = ", id).toString(), QStringLiteral("1435"));
    }
    QLineEdit* Edycja(const char* pole) const
    {
        return qobject_cast<QLineEdit*>(kadry->Kontrolka(QString::fromLatin1(pole)));
    }
    // The caption the card shows beside an edit.
    QString EtykietaKarty(QLineEdit* e) const
    {
        if (!e)
            return QString();
        for (QWidget* w = e->parentWidget(); w; w = w->parentWidget())
            if (auto* f = qobject_cast<QFormLayout*>(w->layout()))
                for (int i = 0; i < f->rowCount(); ++i) {
                    QLayoutItem* pole = f->itemAt(i, QFormLayout::FieldRole);
                    QLayoutItem* opis = f->itemAt(i, QFormLayout::LabelRole);
                    const bool tu = pole && pole->widget() && (pole->widget() == e || pole->widget()->isAncestorOf(e));
                    if (tu && opis && opis->widget())
                        if (auto* l = qobject_cast<QLabel*>(opis->widget()))
                            return l->text().remove(u'&').simplified();
                }
        return QString();
    }
    // "..." beside "Województwo": the list under it, the name's first letters typed, Enter.
    void Wojewodztwo(const QString& nazwa)
    {
        auto* b = kadry->findChild<QToolButton*>(QStringLiteral("BtnWoj"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("..."));
        for (int i = 0; i < kadry->exStronice->count(); ++i)
            if (kadry->exStronice->widget(i)->isAncestorOf(b))
                kadry->exStronice->setCurrentIndex(i);
        EXPECT_EQ(EtykietaKarty(Edycja("Wojewodz")), QStringLiteral("Województwo"));
        bool wybrano = false;
        auto* zegar = new QTimer(&OczekiwaniaTestu());
        zegar->setInterval(10);
        QObject::connect(zegar, &QTimer::timeout, [zegar, nazwa, &wybrano] {
            TOknoWyboru* o = TOknoWyboru::Otwarte();
            if (!o || !o->isVisible())
                return;
            zegar->stop();
            zegar->deleteLater();
            wybrano = true;
            auto* s = o->findChild<QTableWidget*>();
            if (!s) {
                ADD_FAILURE() << "no list under the button";
                return o->Anuluj();
            }
            QTest::keyClicks(s, nazwa.left(3));
            static bool pokazane = false;
            if (!std::exchange(pokazane, true))
                Obraz(o, "wojewodztwo");
            QTest::keyClick(s, Qt::Key_Return);
        });
        zegar->start();
        Aktywuj(kadry);
        b->click();
        QApplication::processEvents();
        EXPECT_TRUE(wybrano);
        EXPECT_EQ(Edycja("Wojewodz")->text(), nazwa);
    }
    double Kolumna(const char* pole, qint64 id) const
    {
        return FirmaTestu()
            .Baza()
            ->Wartosc(TtekstSQL("SELECT ") + TtekstSQL(pole) + " FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id))
            .toDouble();
    }
    // A menu item as the clerk finds it: the menu's title and the item's
    // caption on the window's menu bar, as the README quotes them (the Alt
    // letter's mark and the spacing aside); it must be there and enabled.
    static void Menu(QWidget* okno, const char* menu, const char* pozycja)
    {
        const auto czysty = [](QString t) { return t.remove(u'&').simplified(); };
        const QString m = czysty(QString::fromUtf8(menu)), p = czysty(QString::fromUtf8(pozycja));
        QAction* cel = nullptr;
        for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
            if (pasek->window() == okno)
                for (QAction* a : pasek->actions())
                    if (a->menu() && a->isVisible() && czysty(a->text()) == m)
                        for (QAction* b : a->menu()->actions())
                            if (b->isVisible() && czysty(b->text()) == p)
                                cel = b;
        ASSERT_NE(cel, nullptr) << menu << " → " << pozycja;
        ASSERT_TRUE(cel->isEnabled()) << menu << " → " << pozycja;
        cel->trigger();
        QApplication::processEvents();
    }

    // The card's "ZUS" page: an employee insured from 2020 on. The funds'
    // dates are left empty, as nothing asks for them: the post fills them.
    void ObowiazkiZus()
    {
        for (const char* p : {"ObowUemeryt", "ObowUrentow", "ObowUchorob", "ObowUwypadk"}) {
            auto* c = qobject_cast<QCheckBox*>(kadry->Kontrolka(QString::fromLatin1(p)));
            ASSERT_NE(c, nullptr) << p;
            for (int i = 0; i < kadry->exStronice->count(); ++i)
                if (kadry->exStronice->widget(i)->isAncestorOf(c))
                    kadry->exStronice->setCurrentIndex(i);
            if (!c->isChecked())
                c->click();
            EXPECT_TRUE(c->isChecked()) << p;
        }
        for (const char* p : {"DataObowUspole", "DataObowUzdrow"}) {
            SCOPED_TRACE(p);
            Wpisz(kadry, qobject_cast<QLineEdit*>(kadry->Kontrolka(QString::fromLatin1(p))), QStringLiteral("01.01.2020"));
        }
    }
    // Saved in the build folder as droga_NN_<name>.png, numbered in step order.
    static void Obraz(QWidget* w, const char* nazwa)
    {
        static int nr = 0;
        const QString plik = QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/droga_%1_%2.png")
                                 .arg(++nr, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(nazwa));
        EXPECT_TRUE(w->grab().save(plik)) << plik.toStdString();
    }
    static QString Pokazane()
    {
        QStringList t;
        for (const ZapisKomunikatu& z : Skrypt().pokazane)
            t << z.tekst;
        return (t + Skrypt().bledy).join(QLatin1String(" / "));
    }
    // Types into an edit as the user would (the whole text replaced).
    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        Klawisze(e, tekst);
    }
    // Key by key; a letter beyond ASCII comes with its capital's key code, as a keyboard sends it.
    static void Klawisze(QWidget* w, const QString& tekst)
    {
        for (const QChar z : tekst) {
            if (z.unicode() < 128)
                QTest::keyClick(w, z.toLatin1());
            else
                PiszKlawiszami(w, QString(z));
        }
    }
    // On a board's card: the edit's page shown first, Enter after the text.
    static void Wpisz(T_matkaPlansz* p, QLineEdit* e, const QString& tekst)
    {
        ASSERT_NE(e, nullptr);
        Aktywuj(p);
        for (int i = 0; i < p->exStronice->count(); ++i)
            if (p->exStronice->widget(i)->isAncestorOf(e))
                p->exStronice->setCurrentIndex(i);
        Wpisz(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
    void WpiszPole(const char* pole, const char* tekst)
    {
        SCOPED_TRACE(pole);
        Wpisz(lista, lista->Strony->Edycja(QString::fromLatin1(pole)), QString::fromLatin1(tekst));
    }
    // A window's menu item as the clerk clicks it: it must be there and enabled.
    static void Wybierz(QWidget* okno, const char* akcja)
    {
        QAction* a = okno->findChild<QAction*>(QString::fromLatin1(akcja));
        ASSERT_NE(a, nullptr) << akcja;
        ASSERT_TRUE(a->isEnabled()) << akcja;
        a->trigger();
        QApplication::processEvents();
    }
    void Strona(TstronyPlac::Tstrona s) { lista->exStronice->setCurrentIndex(lista->Strony->IndeksStrony(s)); }
    double Liczba(const char* pole) const { return lista->MP->PoleP(QString::fromLatin1(pole))->Liczba(); }
    static void Aktywuj(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // The board of that kind the main window opened last.
    template<class P>
    P* Plansza() const
    {
        P* wynik = nullptr;
        for (QWidget* w : centrala->WydajSpisFormEkranu())
            if (auto* p = qobject_cast<P*>(w))
                wynik = p;
        return wynik;
    }
    static int KolumnaSiatki(T_matkaPlansz* p, const QString& tytul)
    {
        const QAbstractItemModel* m = p->exSiatka->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal).toString() == tytul)
                return k;
        return -1;
    }
    // The texts of the grid's current row, as shown.
    static QString WierszSiatki(T_matkaPlansz* p)
    {
        const QAbstractItemModel* m = p->exSiatka->model();
        const int w = std::max(p->exSiatka->currentIndex().row(), 0);
        QStringList t;
        for (int k = 0; k < m->columnCount(); ++k)
            t << m->index(w, k).data().toString();
        return t.join(u'|');
    }
    // The month picker under a button: the year typed, the month double-clicked.
    static void WybierzMiesiacWPickerze(int rok, int msc)
    {
        TOknoWyboru* o = TOknoWyboru::Otwarte();
        ASSERT_NE(o, nullptr);
        Wpisz(o->findChild<QLineEdit*>(QStringLiteral("EdRok")), QString::number(rok));
        auto* s = o->findChild<QTableWidget*>(QStringLiteral("Siatka"));
        ASSERT_NE(s, nullptr);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {},
                           s->visualItemRect(s->item((msc - 1) % 6, (msc - 1) / 6)).center());
    }
    static QVariant Wartosc(const char* sql, const QVariant& klucz)
    {
        return FirmaTestu().Baza()->Wartosc(TtekstSQL(sql) + TtekstSQL::Wartosc(klucz));
    }
};

struct Krok {
    const char* nazwa;
    void (GlownaDroga::*wykonaj)();
};

// Every window shown on the way has its menu bar's Alt letters checked.
class StrazSkrotow : public QObject {
public:
    QStringList wspolne;
    QSet<QString> okna;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->findChild<QMenuBar*>()) {
                okna << QString::fromLatin1(w->metaObject()->className());
                for (const QString& t : WspolneSkrotyMenu(w))
                    if (!wspolne.contains(t))
                        wspolne << t;
            }
        return false;
    }
};

} // namespace

// The README's "A first month", step by step in its order with its menu
// captions, at a real X server (PodX.h): the clerk's clicks and keys where
// the grid takes the rates, the rest through the windows' own controls.
TEST_F(GlownaDroga, ThreePersonsFromANewFirmToTheClosedDecember)
{
    if (!PodX()) {
        TopcjePodX opcje;
        opcje.ekran = QStringLiteral("1366x768x24");
        opcje.czasMs = 180000;
        UruchomPodXvfb(opcje);
        return;
    }
    const Krok kroki[] = {
        {"1. start programu", &GlownaDroga::StartProgramu},
        {"1. nowa firma", &GlownaDroga::NowaFirma},
        {"2. dane firmy z urzędem skarbowym", &GlownaDroga::DaneFirmy},
        {"3. trzy osoby w kadrach", &GlownaDroga::Kadry},
        {"4. nowa lista grudzień 2026", &GlownaDroga::NowaLista},
        {"4. grupa osób wklejona ze schowka", &GlownaDroga::GrupaNaLiscie},
        {"5. typowe stałe i aktualne dane", &GlownaDroga::TypoweIAktualne},
        {"6. stawki wpisane w siatce", &GlownaDroga::StawkiWSiatce},
        {"6. premia 500,00 i przeliczenie listy", &GlownaDroga::PremiaIPrzeliczenie},
        {"7. lista wydrukowana do PDF", &GlownaDroga::DrukListy},
        {"7. raport błędów wypłat", &GlownaDroga::BledyWyplat},
        {"8. zestaw list", &GlownaDroga::ZestawList},
        {"9. eksport KEDU", &GlownaDroga::EksportKedu},
        {"9. przelewy wynagrodzeń ELIXIR-O", &GlownaDroga::PrzelewyWynagrodzen},
        {"9. zgłoszenia ZUA obok raportów", &GlownaDroga::ZgloszenieZua},
        {"10. PIT-11 do plików", &GlownaDroga::Pit11},
        {"10. F1 w oknach", &GlownaDroga::PomocF1},
        {"PIT-4 z przelewem", &GlownaDroga::Pit4},
        {"dokumenty PPK", &GlownaDroga::DokumentyPpk},
        {"przelew z listy w otwartym zestawie", &GlownaDroga::PrzelewWOtwartymZestawie},
    };
    StrazSkrotow straz;
    qApp->installEventFilter(&straz);
    auto odinstaluj = qScopeGuard([&straz] { qApp->removeEventFilter(&straz); });
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.nazwa);
        Skrypt().Wyczysc();
        (this->*k.wykonaj)();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1String(" / ")).toStdString();
    }
    EXPECT_TRUE(straz.wspolne.isEmpty()) << straz.wspolne.join(QLatin1String(" / ")).toStdString();
    for (const char* okno : {"TCentrala", "TKADforma", "TLISforma", "TZESforma"})
        EXPECT_TRUE(straz.okna.contains(QLatin1String(okno))) << okno;
}
