// PIT pages on paper, read back from PDF: drawn pages where a fresh
// installation has no form picture, values over a stored picture at their
// cells; the print, quality and export-option dialogs.
#include "../database/PlikiProgramuTest.h"

#include "database/Zasiew.h"
#include "database/Schematy.h"
#include "declarations/DanePit.h"
#include "declarations/DrukPit.h"
#include "domain/OpcjePit.h"
#include "declarations/ZesPitJakosc.h"
#include "declarations/ZesPitOpcExp.h"
#include "declarations/ZesPitPanadru.h"
#include "declarations/ZesPitRoczny.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Czcionki.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/OkienkaEdycji.h"
#include "shell/Ustawienia.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Saves a picture of the widget as it renders now, under the build folder's obrazy subfolder.
// mkpath also succeeds when the folder already exists, so any test may call this first or again.
void Zrzut(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// The notice a drawn page carries when no form picture is stored. The first test expects it on
// drawn pages; the second expects it to be absent once a picture is stored.
const QString Uwaga = QStringLiteral("Wydruk uproszczony – brak obrazu formularza urzędowego");

// Each test in this fixture gets a fresh database module, the technical base opened in the program
// and an administrator as the firm's user. TearDown undoes all three.
class DrukPit : public FolderProgramuTestowy {
protected:
    TModulBazy* modul = nullptr; // held by the test firm's installation
    TskryptDialogowPlikow dialogi;
    // The installation's PIT options this test hands to the dialogs.
    TopcjePit opcje;

    // Runs once, before the first test of the suite, ahead of any page being drawn or any dialog
    // being grabbed.
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        modul = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
    }
    // Undoes SetUp in reverse order: the module is released and the default user put back before
    // the base fixture's own TearDown runs.
    void TearDown() override
    {
        ZwolnijModulBazy();
        modul = nullptr;
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }
    // Prints positions od to doo into a PDF in the test folder and returns its path. For example,
    // Drukuj(0, 3, d, "pit11.pdf") gives Folder() + "pit11.pdf" holding four pages. A failed print
    // is only recorded, and the path is still returned, so the checks that follow report what was
    // written.
    QString Drukuj(int od, int doo, TdanePit& d, const char* plik)
    {
        const QString sciezka = Folder() + QString::fromLatin1(plik);
        // The save dialog is scripted, so the path must be queued before the print asks for it.
        dialogi.odpowiedzi.push_back(sciezka);
        EXPECT_TRUE(DrukujStronyPit(ModulBazyTestuLubNic(), od, doo, d, QStringLiteral("PIT-11 Kowalski Jan")));
        return sciezka;
    }
    // pdftotext ends every page with a form feed, so the count of \f characters is the page count.
    static int Strony(const QString& pdf) { return int(TekstPdf(pdf).count(u'\f')); }
};

} // namespace

TEST_F(DrukPit, PagesWithoutPicturesAreDrawnFromTheirDescription)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    // Registers a text description for PIT-11 page 1: section headings in brackets, then one line
    // per box. The test empties it again at its end.
    DodajOpisStronyPit(TstronaPit::sPit11_1, QStringLiteral("[A. Miejsce i cel składania]\n"
                                                            "1|T|Identyfikator podatkowy płatnika\n"
                                                            "7A|X|Złożenie informacji\n"
                                                            "[E. Dochody]\n"
                                                            "29|K|Przychód\n"));
    TdanePit d(FirmaTestu().Wartosci());
    // Box 1 is given with spaces between its digits. The check below drops every space before
    // comparing, so it holds however the drawn page spaces them.
    d.Rubryka(1, QStringLiteral("5 2 6 1 0 4 0 8 2 8"));
    d.Kwadrat(7, 2, 1);
    // The amount prints in Polish form, with dots for thousands and a comma for decimals: 12345.67
    // shows as "12.345,67".
    d.JakoKwo(29, 12345.67);
    const QString wszystkie = Drukuj(0, 3, d, "pit11.pdf");
    QFile::copy(wszystkie, QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Pit11_uproszczony.pdf"));
    // Positions count from 0 while PDF pages count from 1, so positions 0 to 3 are pages 1 to 4 of
    // one file.
    EXPECT_EQ(Strony(wszystkie), 4) << "PIT-11 positions 0-3 are its four pages in one job";
    const QString s1 = TekstPdf(wszystkie, 1);
    EXPECT_TRUE(s1.contains(QStringLiteral("PIT-11 strona 1"))) << s1.toStdString();
    EXPECT_TRUE(s1.contains(Uwaga));
    EXPECT_TRUE(s1.contains(QStringLiteral("Przychód")));
    EXPECT_TRUE(s1.contains(QStringLiteral("12.345,67")));
    // QString::remove works in place, so it is applied to a copy of the const s1.
    EXPECT_TRUE(QString(s1).remove(u' ').contains(QStringLiteral("5261040828")));
    EXPECT_TRUE(TekstPdf(wszystkie, 4).contains(QStringLiteral("PIT-11 strona 4")));

    const QString jedna = Drukuj(2, 2, d, "strona3.pdf");
    EXPECT_EQ(Strony(jedna), 1);
    EXPECT_TRUE(TekstPdf(jedna, 1).contains(QStringLiteral("PIT-11 strona 3")));
    const QString osmaC = Drukuj(4, 4, d, "pit8c.pdf");
    EXPECT_TRUE(TekstPdf(osmaC, 1).contains(QStringLiteral("PIT-8C strona 1"))) << "position 4 is PIT-8C, page 1";
    // Position 17 is given for the end of the range, and the call is expected to return false; no
    // path is queued for it.
    EXPECT_FALSE(DrukujStronyPit(ModulBazyTestuLubNic(), 3, 17, d, QString())) << "no such position";
    // An empty description is put back for page 1 so that tests run later in the same process do
    // not see this one.
    DodajOpisStronyPit(TstronaPit::sPit11_1, QString());
}

TEST_F(DrukPit, ValuesPrintOverAStoredPictureAtTheirCells)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    // A blank white 800 x 1100 picture, saved as PNG bytes in memory, is stored as the form
    // picture for PIT-8C page 1. Because it holds no text, any text pdftotext finds on the page
    // comes from the printed values.
    QImage obraz(800, 1100, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    TopisDokumentu opis;
    OpisKoloruPit(TstronaPit::sPit8c_1, opis);
    ZapiszDokument(*BazaTechnTestu(), QString::fromLatin1(TBL_DokTechn), opis, false, png);
    // Cell lines read "box=x y", with an optional word after. Box 11 has a negative x, box 12 gets
    // no value in d, and box 14 sits in the section of page 2, so only boxes 10 and 13 should
    // print. ASSERT is used because no value can print without this layout.
    ASSERT_TRUE(modul->Dok_LadujTT_Param(TparamIni::Pit_RubrykiIni, QStringLiteral("[Pit8c_1]\r\n"
                                                                                  "10=100 100 B\r\n"
                                                                                  "11=-5 200\r\n"
                                                                                  "12=100 300\r\n"
                                                                                  "13=600 400 CK\r\n"
                                                                                  "[Pit8c_2]\r\n"
                                                                                  "14=100 100\r\n")));
    TdanePit d(FirmaTestu().Wartosci());
    d.Rubryka(10, QStringLiteral("ALFA"));
    d.Rubryka(11, QStringLiteral("BETA"));
    d.Rubryka(13, QStringLiteral("GAMMA"));
    d.Rubryka(14, QStringLiteral("DELTA"));
    // Position 4 is PIT-8C page 1, the page whose picture was stored above.
    const QString pdf = Drukuj(4, 4, d, "pit8c.pdf");
    const QString t = TekstPdf(pdf, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("ALFA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("GAMMA")));
    EXPECT_FALSE(t.contains(QStringLiteral("BETA"))) << "a negative coordinate prints nothing";
    EXPECT_FALSE(t.contains(QStringLiteral("DELTA"))) << "the cells of another page";
    // With a picture stored, the page is not drawn from a description, so the notice is absent.
    EXPECT_FALSE(t.contains(Uwaga));
    // The right-aligned cell ends at its X: 600 px of 800 on a page of 210 mm.
    for (const TslowoPdf& s : SlowaPdf(pdf, 1)) {
        if (s.tekst == QLatin1String("GAMMA")) {
            // The expected right edge is in points. 600 times 1.27 is 762; adding 542 gives 1304
            // units; 1304 / 254 * 72 is about 369.7, and the check allows 6 points either way.
            EXPECT_NEAR(s.x2, (542 + 600 * 1.27) / 254.0 * 72, 6.0);
        }
    }
}

// Checks the parsing of one cell line and the fitting of a picture on the page, without the
// database fixture.
TEST(KomorkiPit, CellLinesAndPictureGeometry)
{
    TdanePit d(FirmaTestu().Wartosci());
    d.Rubryka(5, QStringLiteral("X"));
    TcelkaPit c;
    // Coordinates are scaled by 1.27 and rounded: 10.5 gives 13.335, so 13, and 20 gives 25.4, so
    // 25. The text after them, "B2", becomes opis.
    ASSERT_TRUE(KomorkaPit(QStringLiteral("5=10.5 20 B2"), d, 1.27, c));
    EXPECT_EQ(c.Pdruk, QPoint(13, 25));
    EXPECT_EQ(c.opis, QStringLiteral("B2"));
    // A negative coordinate, a box with no value (only box 5 was set) and a line with a single
    // coordinate are each refused.
    EXPECT_FALSE(KomorkaPit(QStringLiteral("5=-1 20"), d, 1.27, c));
    EXPECT_FALSE(KomorkaPit(QStringLiteral("6=10 20"), d, 1.27, c)) << "an empty box";
    EXPECT_FALSE(KomorkaPit(QStringLiteral("5=10"), d, 1.27, c));

    // The picture is scaled by 1.27 when that fits: 1500 gives 1905 and 2200 gives 2794. 2794 plus
    // the top margin of 50 stays within 2900.
    const TgeometriaObrazuPit g = GeometriaObrazuPit(QSize(1500, 2200), QPoint(2000, 2900));
    EXPECT_EQ(g.szer, 1905);
    EXPECT_EQ(g.wys, 2794);
    EXPECT_EQ(g.lewy, 97);
    EXPECT_EQ(g.gorny, 50);
    // Here 2794 plus 50 is 2844, which is over 2800, so the top margin drops to 0 while the width
    // stays the same.
    const TgeometriaObrazuPit n = GeometriaObrazuPit(QSize(1500, 2200), QPoint(2000, 2800));
    EXPECT_EQ(n.gorny, 0) << "too tall with the top margin";
    EXPECT_EQ(n.lewy, 97);
    // 1905 is wider than 1800, so the width is capped at 1800 and the height follows the picture's
    // ratio: 2200 * 1800 / 1500 = 2640.
    const TgeometriaObrazuPit m = GeometriaObrazuPit(QSize(1500, 2200), QPoint(1800, 2700));
    EXPECT_EQ(m.lewy, 100);
    EXPECT_EQ(m.gorny, 0);
    EXPECT_EQ(m.wys, 2640);
    EXPECT_EQ(m.szer, 1800);
}

// calosc, powtorz and strona are passed by reference and written only when the user prints; a
// cancel leaves them as they were.
TEST_F(DrukPit, PrintDialogCompleteSetResetsThePage)
{
    bool calosc = false, powtorz = true;
    int strona = 1;
    // WDialogu queues this callback for the next modal TZesPitPanadru, so it must be set before
    // StartDrukPit opens the dialog.
    WDialogu<TZesPitPanadru>([&](TZesPitPanadru* o) {
        EXPECT_EQ(o->windowTitle(), QStringLiteral("Drukowanie PIT-11"));
        EXPECT_EQ(o->Osoba->text(), QStringLiteral("Kowalski Jan"));
        ASSERT_EQ(o->Strony->count(), 4);
        EXPECT_EQ(o->Strony->item(0)->text(), QStringLiteral(" Strona 1"));
        // The list opens on the row given in strona, which is 1 here.
        EXPECT_EQ(o->Strony->currentRow(), 1);
        o->Strony->setCurrentRow(2);
        EXPECT_EQ(o->Strona(), 2);
        Zrzut(o, "DrukowaniePit.png");
        // Choosing the complete set moves the list to row 0, clears the repeat box and disables
        // the list, which is why strona comes back as 0.
        o->RadCalosc->setChecked(true);
        EXPECT_EQ(o->Strony->currentRow(), 0);
        EXPECT_FALSE(o->ChkPowtorz->isChecked());
        EXPECT_FALSE(o->Strony->isEnabled());
        o->BtnDrukuj->click();
    });
    EXPECT_EQ(StartDrukPit(nullptr, QStringLiteral("PIT-11 Kowalski Jan"), 0, calosc, powtorz, strona, 3), 2);
    EXPECT_TRUE(calosc);
    EXPECT_FALSE(powtorz);
    EXPECT_EQ(strona, 0);

    WDialogu<TZesPitPanadru>([&](TZesPitPanadru* o) { o->BtnAnuluj->click(); });
    strona = 5;
    EXPECT_EQ(StartDrukPit(nullptr, QStringLiteral("PIT-8C Nowak"), 4, calosc, powtorz, strona, 5), 0);
    EXPECT_EQ(strona, 5) << "a cancelled dialog returns nothing";
}

// The two boxes show the inverse of the options: CzarnoBiale false shows ChkSzarosci ticked, and
// Uproszczony true shows ChkStandard unticked.
TEST_F(DrukPit, QualityDialogStoresTheInverseOfItsBoxes)
{
    opcje.CzarnoBiale = false;
    opcje.Uproszczony = true;
    WDialogu<TZesPitJakosc>([&](TZesPitJakosc* o) {
        EXPECT_TRUE(o->ChkSzarosci->isChecked());
        EXPECT_FALSE(o->ChkStandard->isChecked());
        Zrzut(o, "JakoscDrukuPit.png");
        o->ChkSzarosci->setChecked(false);
        // Cancel keeps the options as they were, even though a box was changed.
        o->BtnAnuluj->click();
    });
    JakoscDrukuPit(nullptr, opcje);
    EXPECT_FALSE(opcje.CzarnoBiale);
    WDialogu<TZesPitJakosc>([&](TZesPitJakosc* o) {
        o->ChkSzarosci->setChecked(false);
        o->ChkStandard->setChecked(true);
        // On OK each box is stored inverted: an unticked ChkSzarosci sets CzarnoBiale, and a
        // ticked ChkStandard clears Uproszczony.
        o->BtnOK->click();
    });
    JakoscDrukuPit(nullptr, opcje);
    EXPECT_TRUE(opcje.CzarnoBiale);
    EXPECT_FALSE(opcje.Uproszczony);
}

TEST_F(DrukPit, ExportOptionsWriteProgramIniOnlyOnChange)
{
    // The installation's settings are copied here and put back at the end, so later tests in the
    // process see them unchanged.
    const TustawieniaProgramu zapis = FirmaTestu().Instalacja().Ustawienia();
    ZapomnijStanUstawien();
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.clear();
    QTemporaryDir eksport;
    WDialogu<TZesPitOpcExp>([&](TZesPitOpcExp* o) {
        EXPECT_TRUE(o->RadWspolny->isChecked());
        EXPECT_TRUE(o->BtnFirmy->isEnabled());
        Zrzut(o, "OpcjeEksportuPit.png");
        o->RadDowolne->setChecked(true);
        // Choosing RadDowolne disables the folder button. Going back to RadWspolny leaves the
        // folder settings as they began.
        EXPECT_FALSE(o->BtnKatalog->isEnabled());
        o->RadWspolny->setChecked(true);
        o->ChkBom->setChecked(true);
        o->BtnOK->click();
    });
    EXPECT_TRUE(OpcjeEksportuPit(nullptr, FirmaTestu().Instalacja(), opcje));
    // Only the BOM choice changed, and it goes to opcje, so Program.ini is not written.
    EXPECT_FALSE(QFile::exists(PlikProgramIni)) << "nothing of the folders changed";
    EXPECT_TRUE(opcje.BomXml);

    WDialogu<TZesPitOpcExp>([&](TZesPitOpcExp* o) { o->BtnAnuluj->click(); });
    EXPECT_FALSE(OpcjeEksportuPit(nullptr, FirmaTestu().Instalacja(), opcje));

    // Two answers for the folder dialog, used in order by the two clicks below: first a folder
    // inside the test's program folder, then the temporary folder.
    dialogi.odpowiedzi.push_back(Folder() + QStringLiteral("BAZY"));
    dialogi.odpowiedzi.push_back(eksport.path());
    WDialogu<TZesPitOpcExp>([&](TZesPitOpcExp* o) {
        Skrypt().Wyczysc();
        o->BtnKatalog->click();
        EXPECT_EQ(o->EdKatalog->text(), QString()) << "a folder of the program is refused";
        // Passes if the refusal was either recorded as an error or shown as a message.
        EXPECT_FALSE(Skrypt().bledy.isEmpty() && Skrypt().pokazane.empty());
        o->BtnKatalog->click();
        EXPECT_EQ(o->EdKatalog->text(), eksport.path() + u'/');
        o->BtnOK->click();
    });
    EXPECT_TRUE(OpcjeEksportuPit(nullptr, FirmaTestu().Instalacja(), opcje));
    ASSERT_TRUE(QFile::exists(PlikProgramIni));
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit, eksport.path() + u'/');
    // The settings are emptied and then read again, so the common folder can only come from the
    // file just written.
    FirmaTestu().Instalacja().Ustawienia() = TustawieniaProgramu{};
    UstawieniaIO(FirmaTestu().Instalacja().Ustawienia(), 7, false);
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit, eksport.path() + u'/') << "read back from Program.ini";
    // Restores the copy made at the start and forgets the settings state again, so the next test
    // starts from those settings.
    FirmaTestu().Instalacja().Ustawienia() = zapis;
    ZapomnijStanUstawien();
}

TEST_F(DrukPit, AnnualFormsDrawTheirPagesAndEditThemOnTabs)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    // The annual forms' descriptions are registered first, so their pages can be drawn from them.
    ZarejestrujOpisyPitRocznych();
    TwartosciFirmy firma;
    firma.F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
    TdanePit d(firma);
    TopcjeRocznePit O;
    WypelnijPit8ar(d, {}, DomyslneParametryPlac(), O, 2026, 0, 0);
    const QString pdf = Folder() + QStringLiteral("pit8ar.pdf");
    dialogi.odpowiedzi.push_back(pdf);
    // Positions sPit8ar_1 to sPit8ar_6 give the six pages of one PDF.
    ASSERT_TRUE(DrukujStronyPit(ModulBazyTestuLubNic(), int(TstronaPit::sPit8ar_1), int(TstronaPit::sPit8ar_6), d, QStringLiteral("PIT-8aR")));
    EXPECT_EQ(Strony(pdf), 6);
    const QString szosta = TekstPdf(pdf, 6);
    EXPECT_TRUE(szosta.contains(QStringLiteral("PIT-8AR strona 6"))) << szosta.toStdString();
    EXPECT_TRUE(szosta.contains(QStringLiteral("( 40 ) Podatek do wpłaty do urzędu skarbowego"))) << szosta.toStdString();

    // The edit dialog: six tabs, the boxes named after their numbers, shown as filled.
    TZesPit8arEdy e(nullptr, d, QStringLiteral("PIT-8aR"), DomyslneParametryPlac());
    ASSERT_EQ(e.Karty->count(), 6);
    // The box is found by an object name built from the number RubrykaPit8ar gives box 40.
    auto* r40 = e.findChild<QLineEdit*>(QStringLiteral("okienkoZloty%1").arg(RubrykaPit8ar(40, 1)));
    ASSERT_NE(r40, nullptr);
    EXPECT_EQ(r40->text(), QStringLiteral("0"));
    EXPECT_NE(qobject_cast<TokienkoZloty*>(r40), nullptr) << "an amount box, whose edits set the marks";
    EXPECT_NE(e.findChild<QCheckBox*>(QStringLiteral("CheckBox466B")), nullptr);
    // The dialog is never shown; grab still renders each tab once it is made current.
    for (int i = 0; i < 6; ++i) {
        e.Karty->setCurrentIndex(i);
        Zrzut(&e, QStringLiteral("pit8ar_edycja_%1.png").arg(i + 1).toLatin1().constData());
    }
}
