// The document windows: templates, user documents, their XML transfer, the
// settings texts and the PIT document replacement.
#include "../database/InneStanowisko.h"
#include "OkienkaTestowe.h"
#include "SkryptDialogowPlikow.h"
#include "OknaAkcji.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Zasiew.h"
#include "database/dostep/TabelaPamieci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/System.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "shell/Centrala.h"
#include "shell/DokumentyUzytkownika.h"
#include "shell/ImportDokumentow.h"
#include "shell/OpisSzablony.h"
#include "shell/OpisyIni.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <memory>

namespace {

class SzablonyTest : public FolderZBazaTechn {
protected:
    static QString Ostatni()
    {
        QString s = Skrypt().OstatniTekst();
        return s.replace(u'\r', u'|');
    }
    template <class D>
    bool Akcja(const char* akcja, const std::function<void(D*)>& f)
    {
        return OknoAkcji<D>(FirmaTestu(), akcja, f);
    }
    int IdTytulu(const QString& tytul)
    {
        modul->Dok_Wydaj_SpisRTF(3, 0);
        const int id = modul->Dok_UstawSpisNaTytul(tytul) ? modul->Dok_Pozycja_Spisu().IDdok : 0;
        modul->Dok_SpisDataSet()->Zamknij();
        return id;
    }
    int IleDokumentow()
    {
        modul->Dok_Wydaj_SpisRTF(3, 0);
        const int n = modul->Dok_SpisDataSet()->IleWierszySiatki();
        modul->Dok_SpisDataSet()->Zamknij();
        return n;
    }
    int NowyDokument(const QString& tytul, const QStringList& tresc, int numer = NrDokStempel, int typ = TypDokTxt)
    {
        TopisDokumentu o;
        o.Numer = numer;
        o.TypEx = typ;
        o.Tytul = tytul;
        modul->Dok_NowyUU_Zlisty(o, tresc);
        return o.IDdok;
    }
    QStringList Tresc(int id)
    {
        QStringList l;
        modul->Dok_WydajID_DoListy(id, l);
        return l;
    }
    // A folder outside the program folder, as exports need.
    QTemporaryDir zewnatrz;
    QString Folder(const QString& nazwa)
    {
        const QString f = zewnatrz.path() + u'/' + nazwa;
        QDir().mkpath(f);
        return QDir(f).canonicalPath() + QLatin1Char('/');
    }
};

const QString Stempel = QStringLiteral("Stempel pod listą płac");

} // namespace

TEST_F(SzablonyTest, TitlesAreTrimmedCutToEightyAndThenChecked)
{
    const QString d81 = QStringLiteral("Ż") + QString(80, u'a');
    struct Przypadek {
        QString wpisany;
        QString tytul;
        QString odmowa;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("   "), QString(), QStringLiteral("XBrak tytułu dokumentu !")},
        {QStringLiteral("  Umowa własna numer1  "), QStringLiteral("Umowa własna numer1"),
         QStringLiteral("XTytuł musi zawierać co najmniej 20 znaków")}, // 19
        {QStringLiteral("Umowa własna numer12 "), QStringLiteral("Umowa własna numer12"), QString()}, // 20
        {d81, d81.left(80), QString()},
        {QStringLiteral(" STEMPEL POD LISTĄ PŁAC"), QStringLiteral("STEMPEL POD LISTĄ PŁAC"),
         QStringLiteral("XIstnieje już dokument o podanym tytule")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisany.toStdString());
        const QString t = TytulDokumentu(p.wpisany);
        EXPECT_EQ(t, p.tytul);
        EXPECT_EQ(OdmowaTytulu(*modul, t), p.odmowa);
    }
    // The module refuses a title in other letter case too.
    EXPECT_TRUE(KomunikatBledu([&] { NowyDokument(QStringLiteral("stempel pod listą płac"), {}); })
                    .startsWith(QStringLiteral("Istnieje już dokument o tytule")));

    // Through the window: an 81-character title is stored cut to 80.
    const bool bylo = Akcja<TdokumUser>("ACuserDok", [&](TdokumUser* d) {
        d->cbRodzaj->setCurrentIndex(1);
        d->EdyTytul->setText(d81);
        d->BtnRejestruj->click();
        EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Zarejestrowano nowy dokument.")));
        EXPECT_TRUE(d->BtnUsun->isEnabled()); // on the new user document
        ZrzutOkna(d, "DokumUser.png");
    });
    ASSERT_TRUE(bylo);
    EXPECT_NE(IdTytulu(d81.left(80)), 0);
}

TEST_F(SzablonyTest, ASystemDocumentCannotBeDeletedEvenByAnAdministrator)
{
    const int id = IdTytulu(Stempel);
    ASSERT_NE(id, 0);
    EXPECT_EQ(KomunikatBledu([&] { modul->Dok_UsunID(id); }), QStringLiteral("Nie można usunąć dokumentu systemowego !"));
    EXPECT_NE(IdTytulu(Stempel), 0);
    const int wlasny = NowyDokument(QStringLiteral("Stempel własny firmy Żak"), {QStringLiteral("x")});
    modul->Dok_UsunID(wlasny);
    EXPECT_EQ(IdTytulu(QStringLiteral("Stempel własny firmy Żak")), 0);
}

TEST_F(SzablonyTest, AUserDocumentTravelsThroughTheXmlFileUnchanged)
{
    const QString tytul = QStringLiteral("Stempel zażółć gęślą jaźń");
    const QStringList tresc = {QStringLiteral("Zakład Pracy „Łąka” Sp. z o.o."), QString(),
                               QStringLiteral("ul. Źródlana 5, 00-950 Świętochłowice")};
    NowyDokument(tytul, tresc);
    const int przed = IleDokumentow();
    const QString folder = Folder(QStringLiteral("_eksport"));
    TskryptDialogowPlikow pliki;
    pliki.odpowiedzi = {folder};
    TCentrala c(nullptr, &FirmaTestu());
    c.WykonajAkcje(QStringLiteral("AcDokEksport"));
    const QString plik = folder + QStringLiteral("DokFormat.xml");
    EXPECT_EQ(Ostatni(), QStringLiteral("Utworzono plik dokumentów:  ") + plik);
    EXPECT_EQ(BityPraw(plik), 0600);
    const QByteArray zapisany = [&] {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(zapisany.isEmpty());

    // The document leaves the database and comes back from the file.
    modul->Dok_UsunID(IdTytulu(tytul));
    pliki.odpowiedzi = {folder};
    const bool bylo = Akcja<TImportLL>("AcDokImport", [&](TImportLL* d) {
        TabelaPamieci& t = *d->DSspisLokal;
        bool jest = false;
        for (t.Pierwszy(); !t.Eof(); t.Nastepny())
            if (t.PoleONazwie(QStringLiteral("TYTULDOK"))->Tekst() == tytul) {
                jest = true;
                break;
            }
        ASSERT_TRUE(jest);
        const int wierszy = t.IleWierszySiatki();
        EXPECT_EQ(d->LabRodzaj->text(), QStringLiteral("Dokument użytkownika"));
        ZrzutOkna(d, "ImportLL.png");
        d->BtnImportuj->click(); // the question's default is OK
        EXPECT_EQ(t.IleWierszySiatki(), wierszy - 1);
        EXPECT_EQ(Ostatni(), QStringLiteral("Zaimportowano dokument do bazy danych.||Dokument nie jest widoczny w "
                                            "górnej|tabelce, ale nie usunięto go z pliku"));
        // The system stamp's title is taken: the import asks for another and
        // stops when refused.
        for (t.Pierwszy(); !t.Eof(); t.Nastepny())
            if (t.PoleONazwie(QStringLiteral("TYTULDOK"))->Tekst() == Stempel)
                break;
        ASSERT_FALSE(t.Eof());
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {mrOK, mrAnuluj};
        d->BtnImportuj->click();
        ASSERT_EQ(Skrypt().pokazane.size(), 2u);
        EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Dokumenty muszą mieć zawsze unikalne tytuły.")));
        EXPECT_EQ(t.IleWierszySiatki(), wierszy - 1);
    });
    ASSERT_TRUE(bylo);
    const int id = IdTytulu(tytul);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Tresc(id), tresc);
    EXPECT_EQ(IleDokumentow(), przed);
    // The file itself is never changed.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), zapisany);
}

TEST_F(SzablonyTest, AnOversizedFileIsRefusedBeforeItIsRead)
{
    const QString folder = Folder(QStringLiteral("_duzy"));
    // The program's own export is far below the limit.
    modul->Dok_PiszDoPlikuXML(folder + QStringLiteral("DokFormat.xml"));
    EXPECT_LT(QFileInfo(folder + QStringLiteral("DokFormat.xml")).size(), NajwiekszyPlikDokFormat / 8);
    // Sparse: no disk used, and a read would take the whole of it.
    QFile f(folder + QStringLiteral("DokFormat.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(NajwiekszyPlikDokFormat + 1));
    f.close();
    const QString blad = KomunikatBledu([&] { WczytajDokFormat(folder + QStringLiteral("DokFormat.xml")); });
    EXPECT_TRUE(blad.contains(QStringLiteral("plik \"DokFormat.xml\" może mieć najwyżej 64 MB"))) << blad.toStdString();
}

// The import looks for this one name, so an earlier export in the folder is
// replaced only when the clerk agrees; refused, it stays as it was.
TEST_F(SzablonyTest, AnEarlierExportIsReplacedOnlyWhenAgreed)
{
    const QString folder = Folder(QStringLiteral("_wczesniej"));
    const QString plik = folder + QStringLiteral("DokFormat.xml");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("wcześniejszy eksport");
    }
    const auto tresc = [&] {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    TskryptDialogowPlikow pliki;
    TCentrala c(nullptr, &FirmaTestu());
    Skrypt().Wyczysc();
    pliki.odpowiedzi = {folder};
    Skrypt().odpowiedzi = {mrAnuluj};
    c.WykonajAkcje(QStringLiteral("AcDokEksport"));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Ostatni(), QStringLiteral("Istnieje już plik:|") + plik + QStringLiteral("||Czy nadpisać go ?"));
    EXPECT_EQ(tresc(), QByteArray("wcześniejszy eksport"));

    pliki.odpowiedzi = {folder};
    Skrypt().odpowiedzi = {mrOK};
    c.WykonajAkcje(QStringLiteral("AcDokEksport"));
    EXPECT_EQ(Ostatni(), QStringLiteral("Utworzono plik dokumentów:  ") + plik);
    EXPECT_TRUE(tresc().contains("<z:row")) << tresc().left(200).constData();
    EXPECT_EQ(BityPraw(plik), 0600);
}

TEST_F(SzablonyTest, ABrokenFileIsRefusedWithItsRowAndAddsNothing)
{
    const QString folder = Folder(QStringLiteral("_zly"));
    modul->Dok_PiszDoPlikuXML(folder + QStringLiteral("DokFormat.xml"));
    QFile f(folder + QStringLiteral("DokFormat.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray xml = f.readAll();
    f.close();
    // The second row's number is no number.
    const qsizetype pierwszy = xml.indexOf("<z:row");
    const qsizetype drugi = xml.indexOf("<z:row", pierwszy + 1);
    ASSERT_GT(drugi, 0);
    const qsizetype nr = xml.indexOf("NRDOKUM=\"", drugi);
    xml.insert(nr + 9, "x");
    Zapisz(folder + QStringLiteral("DokFormat.xml"), xml);

    const QString blad = KomunikatBledu([&] { WczytajDokFormat(folder + QStringLiteral("DokFormat.xml")); });
    EXPECT_TRUE(blad.contains(QStringLiteral("NRDOKUM"))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(QStringLiteral("w wierszu 2"))) << blad.toStdString();

    const int przed = IleDokumentow();
    TskryptDialogowPlikow pliki;
    pliki.odpowiedzi = {folder};
    TCentrala c(nullptr, &FirmaTestu());
    Strzez([&] { c.WykonajAkcje(QStringLiteral("AcDokImport")); }); // as the menu runs it
    EXPECT_TRUE(Skrypt().bledy.join(u' ').contains(QStringLiteral("w wierszu 2")) ||
                Ostatni().contains(QStringLiteral("w wierszu 2")))
        << Ostatni().toStdString();
    EXPECT_EQ(IleDokumentow(), przed);
}

TEST_F(SzablonyTest, AWorkFileNamedFromATitleStaysInTheWorkFolder)
{
    // The working folder handed over, not the program folder's.
    const QString folderRoboczy = katalog.path() + QStringLiteral("/inny roboczy/");
    for (const QString& tytul : {QStringLiteral("../../x"), QStringLiteral("/etc/passwd"), QStringLiteral("..")}) {
        SCOPED_TRACE(tytul.toStdString());
        const QString plik = PlikRoboczyDokumentu(folderRoboczy, tytul, QStringLiteral(".rtf"));
        EXPECT_TRUE(JestWfolderze(plik, folderRoboczy)) << plik.toStdString();
        EXPECT_EQ(QFileInfo(plik).absolutePath() + u'/', QFileInfo(folderRoboczy).absoluteFilePath());
        EXPECT_FALSE(QFileInfo(plik).fileName().contains(QStringLiteral("..")));
    }
}

TEST_F(SzablonyTest, ATemplateEditedInTheWindowIsWhatTheNextFillReads)
{
    const int id = IdTytulu(Stempel);
    const QStringList przed = Tresc(id);
    const bool bylo = Akcja<TOpisSzablony>("ACszablonyRtf", [&](TOpisSzablony* d) {
        ASSERT_TRUE(modul->Dok_UstawSpisNaID(id));
        EXPECT_EQ(d->LabRodzaj->text(), QStringLiteral("-  Systemowy, dostarczony z programem"));
        EXPECT_TRUE(d->BtnEdycja->isEnabled());
        ZrzutOkna(d, "OpisSzablony.png");
        bool edytor = false;
        PrzyModalnymGdy([](QWidget* w) { return qobject_cast<Tedytorek*>(w) != nullptr; },
                        [&](QWidget* w) {
                            edytor = true;
                            auto* e = static_cast<Tedytorek*>(w);
                            QTextCursor k(e->Redyt->document());
                            k.movePosition(QTextCursor::End);
                            k.insertText(QStringLiteral("\nPieczęć: Łódź"));
                            e->close();
                        });
        d->BtnEdycja->click(); // the store question's default is OK
        EXPECT_TRUE(edytor);
        EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Zmieniono treść dokumentu \"Stempel pod listą płac\"")));
    });
    ASSERT_TRUE(bylo);
    const QStringList po = Tresc(id);
    EXPECT_NE(po, przed);
    ASSERT_FALSE(po.isEmpty());
    EXPECT_TRUE(po.join(u'\n').contains(QStringLiteral("Pieczęć: Łódź")));
    EXPECT_TRUE(po.join(u'\n').contains(przed.join(u'\n').trimmed()));
}

// A template stored on another workstation while the editor was open is not
// wiped by this editor's save: refused, the edited text on the clipboard.
TEST_F(SzablonyTest, ATemplateStoredElsewhereMeanwhileIsNotWiped)
{
    const int id = IdTytulu(Stempel);
    QStringList inna = Tresc(id);
    inna << QStringLiteral("Zatwierdził: Anna");
    QGuiApplication::clipboard()->clear();
    const bool bylo = Akcja<TOpisSzablony>("ACszablonyRtf", [&](TOpisSzablony* d) {
        ASSERT_TRUE(modul->Dok_UstawSpisNaID(id));
        PrzyModalnymGdy([](QWidget* w) { return qobject_cast<Tedytorek*>(w) != nullptr; },
                        [&](QWidget* w) {
                            TinneStanowisko inne;
                            inne.modul->Dok_LadujID_Zlisty(id, inna, true);
                            auto* e = static_cast<Tedytorek*>(w);
                            QTextCursor k(e->Redyt->document());
                            k.movePosition(QTextCursor::End);
                            k.insertText(QStringLiteral("\nPieczęć: Łódź"));
                            e->close();
                        });
        d->BtnEdycja->click();
    });
    ASSERT_TRUE(bylo);
    EXPECT_EQ(Tresc(id), inna);
    EXPECT_TRUE(Ostatni().contains(QStringLiteral("Rekord zmieniony przez innego użytkownika - dokument \"Stempel pod "
                                                  "listą płac\"")))
        << Ostatni().toStdString();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Pieczęć: Łódź")));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Zatwierdził: Anna")));
}

TEST_F(SzablonyTest, TheSettingsTextsWindowOffersSevenTexts)
{
    const bool bylo = Akcja<TdokumIni>("ACdokumTxt", [&](TdokumIni* d) {
        ASSERT_EQ(d->rgDokument.grupa.size(), 7u);
        EXPECT_EQ(d->rgDokument.DajWybrany(), 0);
        EXPECT_EQ(d->rgDokument.rButton(1)->text(), QStringLiteral("Zapasowe parametry i opcje ogólne"));
        EXPECT_TRUE(d->BtnWymienPit->isEnabled());
        ZrzutOkna(d, "DokumIni.png");
    });
    EXPECT_TRUE(bylo);
    // Without the write right the editor and the replacement are off.
    Tuzytkownik czyta;
    czyta.IDuzy = 5;
    czyta.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czyta);
    EXPECT_TRUE(Akcja<TdokumIni>("ACdokumTxt", [&](TdokumIni* d) {
        EXPECT_FALSE(d->BtnEdytor->isEnabled());
        EXPECT_FALSE(d->BtnWymienPit->isEnabled());
    }));
}

TEST_F(SzablonyTest, PitDocumentsAreReplacedAllOrNothing)
{
    const TopisDokumentu rubryki = OpisParamIni(TparamIni::Pit_RubrykiIni);
    const QString przed = modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni);
    const QString folder = Folder(QStringLiteral("_pit"));
    Zapisz(folder + QStringLiteral("Pit_Rubryki.ini"), "[Pit11_1]\r\nR1=Nowa\r\n");
    TopisDokumentu strona;
    OpisStronyPit(TstronaPit::sPit11_1, 1, strona);

    // Only comments: nothing replaced.
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), "; spis\r\n\r\n  ;Pit_Rubryki.ini\r\n");
    EXPECT_EQ(WymienDokumentyPit(*modul, folder), 0);
    // A listed file missing: nothing replaced.
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), "Pit_Rubryki.ini\r\n" + strona.Plik.toUtf8() + "\r\n");
    EXPECT_EQ(KomunikatBledu([&] { WymienDokumentyPit(*modul, folder); }),
              QStringLiteral("XBrak pliku ze spisu dokumentów:|") + folder + strona.Plik);
    EXPECT_EQ(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni), przed);
    // A name of no PIT document.
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), "Pit_Rubryki.ini\r\nobcy.png\r\n");
    EXPECT_EQ(KomunikatBledu([&] { WymienDokumentyPit(*modul, folder); }), QStringLiteral("XBłąd w spisie dokumentów:  obcy.png"));
    // The second document fails on the way in: the first stays as it was.
    Zapisz(folder + strona.Plik, "\x89PNG\r\n");
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), "Pit_Rubryki.ini\r\n" + strona.Plik.toUtf8() + "\r\n");
    EXPECT_ANY_THROW(WymienDokumentyPit(*modul, folder));
    EXPECT_EQ(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni), przed);
    // The second file cannot be read (a folder in its place): the first stays.
    TopisDokumentu pierwszy = rubryki;
    pierwszy.DopiszSciezke(folder);
    TopisDokumentu drugi = OpisParamIni(TparamIni::PrzelewyIni);
    drugi.Sciezka = folder;
    EXPECT_ANY_THROW(modul->Dok_zmienTT_zdysku(std::vector{pierwszy, drugi}));
    EXPECT_EQ(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni), przed);
    // A good list replaces.
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), "Pit_Rubryki.ini\r\n");
    EXPECT_EQ(WymienDokumentyPit(*modul, folder), 1);
    EXPECT_TRUE(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni).contains(QStringLiteral("R1=Nowa")));
}

// A damaged "Pit_Rubryki.ini" (empty, cut short, binary) replaces nothing: the
// message names the file and its fault, the stored document keeps its bytes
// and its PIT-11 components, a good page listed with it is not stored
// either; the clerk sees the refusal in the window. A sound file is stored.
TEST_F(SzablonyTest, DamagedPitDocumentIsRefusedNamingTheFile)
{
    const QString stary = QStringLiteral("[Pit11_1]\r\nP_29=1210 1650 B\r\n[Pit11_sklad]\r\nsklad4=STYP\r\n");
    ASSERT_TRUE(modul->Dok_LadujTT_Param(TparamIni::Pit_RubrykiIni, stary));
    TopisDokumentu strona;
    OpisEkranuPit(TstronaPit::sPit11_1, strona);
    ZapiszDokument(*BazaTechnTestu(), QString::fromLatin1(TBL_DokTechn), strona, false, QByteArray("stary obraz"));
    auto zapisane = [](int numer) {
        return BazaTechnTestu()
            ->Wartosc(TtekstSQL("SELECT BAJTYDOK FROM TBL_DokTechn WHERE NRDOKUM = ") + TtekstSQL::Wartosc(numer))
            .toByteArray();
    };
    const int nrRubryk = OpisParamIni(TparamIni::Pit_RubrykiIni).Numer;
    const QByteArray rubrykiPrzed = zapisane(nrRubryk);
    ASSERT_FALSE(rubrykiPrzed.isEmpty());

    const QString folder = Folder(QStringLiteral("_pit_zle"));
    const QString plik = folder + QStringLiteral("Pit_Rubryki.ini");
    QImage obraz(8, 6, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    QByteArray png;
    {
        QBuffer b(&png);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        ASSERT_TRUE(obraz.save(&b, "PNG"));
    }
    Zapisz(folder + strona.Plik, png);
    Zapisz(folder + QStringLiteral("Pit_lista.txt"), strona.Plik.toUtf8() + "\r\nPit_Rubryki.ini\r\n");

    const struct {
        const char* nazwa;
        QByteArray tresc;
        QString wada;
    } zle[] = {
        {"empty", QByteArray(), QStringLiteral("plik jest pusty")},
        {"cut short", QByteArray("[PIT1"),
         QStringLiteral("wiersz 1: nagłówek sekcji bez nawiasu zamykającego \"]\" (plik urwany?):  [PIT1")},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08", 20),
         QStringLiteral("to nie jest plik tekstowy: wiersz 2 zawiera znaki binarne")},
    };
    const QString poczatek = QStringLiteral("XPlik  ") + plik
                             + QStringLiteral("  nie może zastąpić dokumentu \"Parametry dokumentów PIT\":|");
    const QString koniec = QStringLiteral(".||Nie wymieniono żadnego dokumentu PIT.");
    for (const auto& z : zle) {
        SCOPED_TRACE(z.nazwa);
        Zapisz(plik, z.tresc);
        EXPECT_EQ(KomunikatBledu([&] { WymienDokumentyPit(*modul, folder); }), poczatek + z.wada + koniec);
        EXPECT_TRUE(zapisane(nrRubryk) == rubrykiPrzed);
        EXPECT_EQ(zapisane(strona.Numer), QByteArray("stary obraz"));
    }
    EXPECT_EQ(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni), stary);

    // A page that is no picture is refused the same way.
    Zapisz(plik, "[Pit11_1]\r\nP_29=1200 1650 B\r\n");
    Zapisz(folder + strona.Plik, "\x89PNG\r\n");
    EXPECT_EQ(KomunikatBledu([&] { WymienDokumentyPit(*modul, folder); }),
              QStringLiteral("XPlik  ") + folder + strona.Plik + QStringLiteral("  nie może zastąpić dokumentu \"")
                  + strona.Tytul + QStringLiteral("\":|plik nie jest obrazem PNG") + koniec);
    EXPECT_TRUE(zapisane(nrRubryk) == rubrykiPrzed);

    // Through the window the clerk reads the refusal, and no count.
    Zapisz(folder + strona.Plik, png);
    Zapisz(plik, "[PIT1");
    TskryptDialogowPlikow dialogi;
    EXPECT_TRUE(Akcja<TdokumIni>("ACdokumTxt", [&](TdokumIni* d) {
        dialogi.odpowiedzi = {folder};
        Skrypt().Wyczysc();
        d->BtnWymienPit->click();
        const QString pokazany = Skrypt().OstatniTekst();
        EXPECT_TRUE(pokazany.startsWith(QStringLiteral("Plik  ") + plik)) << pokazany.toStdString();
        EXPECT_TRUE(pokazany.contains(QStringLiteral("bez nawiasu zamykającego"))) << pokazany.toStdString();
        EXPECT_FALSE(pokazany.contains(QStringLiteral("Liczba wymienionych")));
        ZrzutOkna(d, "DokumIniWymianaPit.png");
    }));
    EXPECT_TRUE(zapisane(nrRubryk) == rubrykiPrzed);

    // Sound files are stored, both.
    Zapisz(plik, "\xEF\xBB\xBF; nowe położenia\r\n[Pit11_1]\r\nP_29=1200 1650 B\r\n");
    EXPECT_EQ(WymienDokumentyPit(*modul, folder), 2);
    EXPECT_EQ(modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni),
              QStringLiteral("; nowe położenia\r\n[Pit11_1]\r\nP_29=1200 1650 B\r\n"));
    EXPECT_TRUE(zapisane(strona.Numer) == png);
}
