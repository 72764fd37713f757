// The clerk's main road through the real windows, headless: the program's
// start, a new firm, a person on the HR board, a new December 2026 payroll
// list, the person pasted onto it from the HR board, the rate typed into the
// list grid, the payment's settings on its pages, the net, the list printed to
// PDF, a list set, its ZUS KEDU export checked against the schema and its
// PIT-11 written to the common PIT folder. Each
// step is a member of its own; a window that lands adds its step to the table.
#include "../declarations/KeduWspolne.h"
#include "../declarations/SpisUrzedowTestowy.h"
#include "../declarations/WalidacjaKedu.h"
#include "../framework_core/ArkuszTestowy.h"
#include "../shell/OkienkaTestowe.h"
#include "KlawiszeMenu.h"
#include "PolskieLitery.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/OknoRaportowZus.h"
#include "declarations/ZesPit11.h"
#include "domain/NazwyList.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoWyboru.h"
#include "framework/core/Czcionki.h"
#include "framework/core/Daty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OkienkaEdycji.h"
#include "hr/KADforma.h"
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
#include "shell/SchowekOsoby.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"
#include "transfers/ZesPrzelejWyn.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString kFirma = QStringLiteral("Piekarnia_Bąk"); // a file name: no blanks
const QString kNazwisko = QStringLiteral("Wójcik");
const QString kImie = QStringLiteral("Łukasz");
const QString kPesel = QStringLiteral("85031201233"); // a man born 12 March 1985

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
        ASSERT_TRUE(::StartProgramu());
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

    // The HR board from the main window; "Dodaj nazwisko" with the name
    // dialog, then the PESEL typed on the card and the row posted.
    void OsobaWKadrach()
    {
        Wybierz(centrala.get(), "ACotworzKadry");
        kadry = Plansza<TKADforma>();
        ASSERT_TRUE(kadry);
        WDialogu<TDefNazwisko>([](TDefNazwisko* d) {
            Wpisz(d->EdyNazw, kNazwisko);
            Wpisz(d->EdyImie, kImie);
            d->BtnOk->click();
        });
        Wybierz(kadry, "AkcjaBazaDodaj");
        idOsoby = Wartosc("SELECT IDOSOBY FROM TBL_KADRY WHERE NAZWISKO = ", kNazwisko).toInt();
        ASSERT_GT(idOsoby, 0) << Pokazane().toStdString();
        Wpisz(kadry, kadry->EdyPesel, kPesel);
        Wybierz(kadry, "AkcjaBazaPost");
        EXPECT_EQ(Wartosc("SELECT Pesel FROM TBL_KADRY WHERE IDOSOBY = ", idOsoby).toString(), kPesel);
        // A new person is insured as an employee.
        EXPECT_EQ(Wartosc("SELECT KodZglosz1 FROM TBL_KADRY WHERE IDOSOBY = ", idOsoby).toString(), QStringLiteral("0110"));
        EXPECT_TRUE(WierszSiatki(kadry).contains(kNazwisko)) << WierszSiatki(kadry).toStdString();
        Obraz(kadry, "kadry");
    }

    // "Nowa lista płac": December 2026 in the month picker, the title typed.
    void NowaLista()
    {
        WDialogu<TLisExplorer>([](TLisExplorer* o) {
            QTimer::singleShot(0, [] { WybierzMiesiacWPickerze(2026, 12); });
            o->BtnOkres->click();
            EXPECT_EQ(o->EdySymbol->text(), TnazwyList::UtworzSymbol(2026, 12));
            Wpisz(o->EdyTytul, QStringLiteral("Płace"));
            Obraz(o, "nowa_lista");
            Skrypt().odpowiedzi.push_back(mrTak);
            o->BtnFunkcja->click();
        });
        Wybierz(centrala.get(), "ACnowaLista");
        lista = Plansza<TLISforma>();
        ASSERT_TRUE(lista) << Pokazane().toStdString();
        EXPECT_EQ(lista->RokMscListy, 2026 * 12 + 12);
        EXPECT_EQ(lista->exDaneSet->LiczbaRekordow(), 0);
        idListy = lista->MetkaMatki().IDpozycji;
        EXPECT_EQ(Wartosc("SELECT NazwaListy FROM TBL_LISTY WHERE IDLISTY = ", idListy).toString(),
                  TnazwyList::UtworzNazwe(2026, 12, QStringLiteral("Płace")));
    }

    // "Kopiuj osobę do schowka" on the HR board, "Wklej osobę ze schowka" on the list.
    void WklejenieOsoby()
    {
        Wybierz(kadry, "AkcjaExportOsoby");
        EXPECT_TRUE(SchowekOsoby().NiePusty());
        Aktywuj(lista);
        Skrypt().odpowiedzi.push_back(mrOK);
        Wybierz(lista, "AkcjaImportOsoby");
        ASSERT_EQ(lista->exDaneSet->LiczbaRekordow(), 1) << Pokazane().toStdString();
        idWyplaty = lista->MP->PlaceIDWYPLATY->Calkowita();
        EXPECT_EQ(Wartosc("SELECT IDOSOBY FROM TBL_WYPLATY WHERE IDWYPLATY = ", idWyplaty).toInt(), idOsoby);
        // The clerk sees the pasted person on the list at once.
        const QString wiersz = WierszSiatki(lista);
        EXPECT_TRUE(wiersz.contains(kNazwisko) && wiersz.contains(kImie)) << wiersz.toStdString();
        Obraz(lista, "lista_wklejona");
    }

    // The rate typed into the grid's "Wynagr.-stawka" cell, then Enter.
    void StawkaWSiatce()
    {
        Aktywuj(lista);
        lista->exStronice->setCurrentIndex(0);
        const int kolumna = KolumnaSiatki(lista, QStringLiteral("Wynagr.-stawka"));
        ASSERT_GE(kolumna, 0);
        TmojeGrid* siatka = lista->exSiatka;
        const QModelIndex komorka = siatka->model()->index(0, kolumna);
        siatka->scrollTo(komorka);
        QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(komorka).center());
        ASSERT_EQ(siatka->currentIndex(), komorka);
        for (const QChar z : QStringLiteral("5000,00"))
            Klawisze(QApplication::focusWidget(), z);
        Obraz(lista, "stawka_wpisywana");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(Liczba("WarPlacyStaw"), 5000);
        EXPECT_EQ(siatka->model()->index(0, kolumna).data().toString().remove(u'.'), QStringLiteral("5000,00"));
        Obraz(lista, "stawka");
    }

    // What a new payment needs before it can be worked out, typed on its
    // pages as the clerk does while the typical-data action is not there:
    // the contributions of an employee on ZUS 1 and ZUS 2, the costs, the tax
    // rate and the monthly relief on "Wypłata".
    void UstawieniaWyplaty()
    {
        Aktywuj(lista);
        Strona(TstronyPlac::stZUS1);
        for (const char* p : {"JestEmeryt", "JestRentow", "JestChorob", "JestWypadk"})
            Zaznacz(p);
        WpiszPole("ProcEmerOs", "9,76");
        WpiszPole("ProcEmerZa", "9,76");
        WpiszPole("ProcRentOs", "1,5");
        WpiszPole("ProcRentZa", "6,5");
        WpiszPole("ProcChorOs", "2,45");
        WpiszPole("ProcWypaZa", "1,67");
        Obraz(lista, "zus1");
        Strona(TstronyPlac::stZUS2);
        for (const char* p : {"JestZdrowo", "JestFunPra", "JestFgwrSw"})
            Zaznacz(p);
        WpiszPole("ProcZdrwOs", "9");
        WpiszPole("ProcFpraZa", "2,45");
        WpiszPole("ProcFgwrSw", "0,1");
        Obraz(lista, "zus2");
        Strona(TstronyPlac::stWyplata);
        WpiszPole("WarUzysk", "250");
        WpiszPole("PrcPodatku", "12");
        WpiszPole("Odliczenia", "300");
        Obraz(lista, "wyplata");
    }

    // 5 000,00 gross in December 2026, hand-worked:
    //   social insurance of the employee 9,76 % + 1,5 % + 2,45 % of 5 000,00
    //     = 488,00 + 75,00 + 122,50 = 685,50
    //   health 9 % of (5 000,00 - 685,50 = 4 314,50) = 388,305 -> 388,31
    //   tax base 5 000,00 - 685,50 - 250,00 costs = 4 064,50 -> 4 065
    //   tax 12 % of 4 065 = 487,80 - 300,00 relief = 187,80 -> 188
    //   net 5 000,00 - 685,50 - 388,31 - 188,00 = 3 738,19
    void Netto()
    {
        Aktywuj(lista);
        EXPECT_DOUBLE_EQ(Liczba("UbOsobyERC"), 685.50);
        EXPECT_DOUBLE_EQ(Liczba("WartoscKCh"), 388.31);
        EXPECT_DOUBLE_EQ(Liczba("DochodRound"), 4065);
        EXPECT_DOUBLE_EQ(Liczba("DoUrzedu"), 188);
        EXPECT_DOUBLE_EQ(Liczba("DoWyplaty"), 3738.19);
        // As shown on "Wypłata", with or without the thousands' point.
        EXPECT_EQ(lista->Strony->Edycja(QStringLiteral("DoWyplaty"))->text().remove(u'.'), QStringLiteral("3738,19"));
        Wybierz(lista, "AkcjaBazaPost");
        EXPECT_FALSE(lista->exDaneSet->JestEdycja());
        EXPECT_DOUBLE_EQ(Wartosc("SELECT DoWyplaty FROM TBL_WYPLATY WHERE IDWYPLATY = ", idWyplaty).toDouble(), 3738.19);
        EXPECT_DOUBLE_EQ(Wartosc("SELECT WarPlacyStaw FROM TBL_WYPLATY WHERE IDWYPLATY = ", idWyplaty).toDouble(), 5000);
        Obraz(lista, "netto");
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
        Wybierz(lista, "AkcjaDrukujListe");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << Pokazane().toStdString();
        QFile::remove(FolderWydrukow() + QStringLiteral("/droga_lista.pdf"));
        QFile::copy(pdf, FolderWydrukow() + QStringLiteral("/droga_lista.pdf"));
        const QString tekst = TekstPdf(pdf);
        EXPECT_TRUE(tekst.contains(kNazwisko, Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(kImie, Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("3.738,19"))) << tekst.toStdString();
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
        Wybierz(centrala.get(), "ACnowyZestaw");
        zestaw = Plansza<TZESforma>();
        ASSERT_TRUE(zestaw) << Pokazane().toStdString();
        EXPECT_EQ(zestaw->MetkaMatki().NazTabeli, QStringLiteral("Zes2612_Grudzień"));
        ASSERT_EQ(zestaw->exDaneSet->LiczbaRekordow(), 1);
        // The set's grid has no name columns: its panel names the person.
        EXPECT_TRUE(zestaw->OpisOsoby->text().contains(kNazwisko)) << zestaw->OpisOsoby->text().toStdString();
        EXPECT_TRUE(WierszSiatki(zestaw).contains(QStringLiteral("5.000,00"))) << WierszSiatki(zestaw).toStdString();
        Obraz(zestaw, "zestaw");
    }

    // "Eksport do ZUS" on the set: RCA with DRA, the folder chosen, "EKSPORT".
    void EksportKedu()
    {
        Aktywuj(zestaw);
        const QString folder = wyniki.filePath(QStringLiteral("kedu"));
        ASSERT_TRUE(QDir().mkpath(folder));
        dialogi.odpowiedzi.push_back(folder);
        WDialogu<TOknoRaportowZus>([](TOknoRaportowZus* o) {
            EXPECT_EQ(o->SpinRok->value(), 2026);
            EXPECT_EQ(o->SpinMsc->value(), 12);
            o->ChkRCA->click();
            EXPECT_TRUE(o->ChkDRA->isChecked());
            o->BtnWszyscy->click();
            o->BtnKatalog->click();
            Wpisz(o->EdNazwaWlasna, QStringLiteral("PIEKARNIA"));
            Obraz(o, "kedu");
            o->BtnEksport->click();
            o->BtnZamknij->click();
        });
        Wybierz(zestaw, "AkcjaExportZus");
        const QStringList pliki = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(pliki, QStringList{QStringLiteral("20261201PIEKARNIA.xml")}) << Pokazane().toStdString();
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
        const QString xsd = SchematKeduAktualny();
        ASSERT_FALSE(xsd.isEmpty()) << "no KEDU schema in " ZV_SCHEMATY;
        EXPECT_EQ(Waliduj(xml, xsd), QString());
    }

    // "Urząd skarbowy - PIT-11" on the set: the file only, into the firm's
    // subfolder of the common PIT folder. The form requires the person's tax
    // office and address: without them no file would be written.
    void Pit11()
    {
        UrzadWSpisieTestu();
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("UPDATE TBL_KADRY SET Kraj = 'Polska', Wojewodz = 'mazowieckie', Powiat = 'M.Warszawa', "
                      "Gmina = 'M.Warszawa', Ulica = 'Wolska', Dom = '3', Miasto = 'Warszawa', Kod = '01-200', "
                      "SkarbSymbol = '1435' WHERE IDOSOBY = ")
            + TtekstSQL::Wartosc(idOsoby));
        const TustawieniaProgramu zapis = Ustawienia;
        const QString folder = wyniki.filePath(QStringLiteral("pit"));
        Ustawienia.DowolneKatPit = false;
        Ustawienia.WspolnyKatPit = folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_GT(UtworzKatalogiFirmPit(folder), 0);
        Aktywuj(zestaw);
        WDialogu<TzesPit11>([](TzesPit11* o) {
            EXPECT_TRUE(o->Osoba->text().contains(kNazwisko));
            o->RadioEksport[2]->click();
            o->cbEdycjaTak->setChecked(false);
            o->cbRaportWypl->setChecked(false);
            Obraz(o, "pit11");
            o->BtnOK->click();
        });
        Wybierz(zestaw, "AkcjaPit11");
        Ustawienia = zapis;
        QStringList pliki;
        for (QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pliki << it.next();
        ASSERT_EQ(pliki.size(), 1) << Pokazane().toStdString();
        EXPECT_TRUE(pliki.front().endsWith(QStringLiteral("/FIRMY/") + kFirma + QStringLiteral("/PIT-11_WÓJCIK ŁUKASZ.xml")))
            << pliki.front().toStdString();
        QFile f(pliki.front());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        // December's salary: 5 000,00 less 250,00 costs; tax 188; social
        // 685,50; health 388,31.
        for (const char* p : {"<P_29>5000.00</P_29>", "<P_30>250.00</P_30>", "<P_31>4750.00</P_31>", "<P_33>188</P_33>",
                              "<P_95>685.50</P_95>", "<P_122>388.31</P_122>", "<PESEL>85031201233</PESEL>",
                              "<KodUrzedu>1435</KodUrzedu>", "<etd:Miejscowosc>WARSZAWA</etd:Miejscowosc>"})
            EXPECT_TRUE(xml.contains(QString::fromUtf8(p))) << p;
        // Nothing the form requires is missing: no error in the set's editor.
        const QString log = zestaw->LokalnyEdytor().Redyt->toPlainText();
        EXPECT_FALSE(log.contains(QStringLiteral("BŁĄD"))) << log.toStdString();
    }

    // With the set still open, the list pays the whole net by transfer
    // ("Przelew [%]" 100, posted); the set's "Przelewy wynagrodzeń" finds it.
    void PrzelewWOtwartymZestawie()
    {
        Aktywuj(lista);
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
        EXPECT_DOUBLE_EQ(zestaw->MP->PoleP(QStringLiteral("WartoscGP"))->Liczba(), 3738.19);
    }

protected:
    std::unique_ptr<TCentrala> centrala;
    QPointer<TKADforma> kadry;
    QPointer<TLISforma> lista;
    QPointer<TZESforma> zestaw;
    int idOsoby = 0;
    int idListy = 0;
    qint64 idWyplaty = 0;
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
        ZainstalujHakiPowloki();
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        SchowekOsoby().Czysc();
        // With a printer installed the list would go to it.
        DrukujDoPdf = true;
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
        DrukujDoPdf = false;
        SchowekOsoby().Czysc();
        qunsetenv("ZORVANT_DIR");
        FolderPowloki::TearDown();
    }

    // ---- what the steps share ----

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
    void Zaznacz(const char* pole)
    {
        QCheckBox* c = lista->Strony->Znacznik(QString::fromLatin1(pole));
        ASSERT_NE(c, nullptr) << pole;
        if (!c->isChecked())
            c->click();
        EXPECT_TRUE(c->isChecked()) << pole;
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

TEST_F(GlownaDroga, OnePersonFromANewFirmToTheZusExport)
{
    const Krok kroki[] = {
        {"start programu", &GlownaDroga::StartProgramu},
        {"nowa firma", &GlownaDroga::NowaFirma},
        {"osoba w kadrach", &GlownaDroga::OsobaWKadrach},
        {"nowa lista grudzień 2026", &GlownaDroga::NowaLista},
        {"osoba wklejona ze schowka", &GlownaDroga::WklejenieOsoby},
        {"stawka wpisana w siatce", &GlownaDroga::StawkaWSiatce},
        {"ustawienia wypłaty na stronach", &GlownaDroga::UstawieniaWyplaty},
        {"netto 3 738,19", &GlownaDroga::Netto},
        {"lista wydrukowana do PDF", &GlownaDroga::DrukListy},
        {"raport błędów wypłat", &GlownaDroga::BledyWyplat},
        {"zestaw list", &GlownaDroga::ZestawList},
        {"eksport KEDU", &GlownaDroga::EksportKedu},
        {"PIT-11 do pliku", &GlownaDroga::Pit11},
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
