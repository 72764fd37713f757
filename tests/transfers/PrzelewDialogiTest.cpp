// The ordering-party dialog and the print and export parameters dialog,
// driven headless over a test firm and its technical database.
#include "PrzelewyTestowe.h"
#include "../database/FirmaTestowa.h"
#include "Modalne.h"

#include "database/ModulFirma.h"
#include "domain/Uzytkownik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Centrala.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/PrzelewFirmy.h"
#include "transfers/PrzelewPar.h"
#include "transfers/PrzelewPlansza.h"
#include "transfers/Przelewy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class DialogiPrzelewow : public FirmaTestowa {
protected:
    // Set in SetUp and reset to null in TearDown right after the module is released, so no test
    // keeps a pointer to a module that is gone.
    TModulBazy* baza = nullptr; // held by the test firm's installation
    // Each fixture gets its own folder, and QTemporaryDir removes it when the fixture is
    // destroyed; the export tests need a folder that exists.
    QTemporaryDir wyjscie; // an export folder outside the program's folders

    // The base firm is set up first, then the transfer installation and the technical database
    // with an administrator, all on top of it.
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ZainstalujPrzelewow();
        baza = TechnikaTestu().UstawModulBazy(BazaTechnZAdminem());
        // The tests save dialog grabs and printouts into this folder, and QImage::save does not
        // create missing folders.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        // Emptied so that queued answers and the last message left by an earlier test cannot reach
        // this one.
        Skrypt().Wyczysc();
    }
    // Undoes SetUp in reverse order: it releases the module, clears the transfer hooks, and puts a
    // default user back before the base firm goes.
    void TearDown() override
    {
        ZwolnijModulBazy();
        baza = nullptr;
        ZerujHakiPrzelewow();
        // BezPrawaZapisu swaps in a restricted user, and later tests must not inherit it.
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FirmaTestowa::TearDown();
    }
    // Reads the stored parameters document as raw lines, calling the same hook with its write flag
    // false.
    static QStringList Dokument()
    {
        QStringList l;
        HakDokumentuPrzelewow(ModulBazyTestuLubNic(), false, l);
        return l;
    }
    // Writes the lines through the hook with its write flag true; the hook takes a non-const list,
    // so a copy is passed.
    static void Zapamietaj(const QStringList& l)
    {
        QStringList k = l;
        HakDokumentuPrzelewow(ModulBazyTestuLubNic(), true, k);
    }
    // Makes the current user a default user with uuPar at 1, so the dialogs still open but their
    // OK cannot store anything.
    static void BezPrawaZapisu()
    {
        Tuzytkownik u;
        u.uuPar = 1; // may read the parameters, not write them
        FirmaTestu().UstawUzytkownika(u);
    }
    // Five ordering-party variants named "Firma 0" to "Firma 4" in ElemSp[1]. Only variant 3 has
    // an account, the "N" shown by the NIP combo, and a NIP, so a swap or a switch shows whether
    // its fields moved with it.
    static TprzelewFirmy Warianty()
    {
        TprzelewFirmy f;
        for (int n = 0; n < 5; ++n)
            f.aFizle[static_cast<std::size_t>(n)].ElemSp[1] = QStringLiteral("Firma %1").arg(n);
        f.aFizle[3].ElemSp[3] = QStringLiteral("60102010260000042270201111");
        f.aFizle[3].ElemSp[5] = QStringLiteral("N");
        f.aFizle[3].ElemSp[6] = QStringLiteral("5261040828");
        return f;
    }
};

// The lines of one section, its header included (the blank lines the
// serializer puts between sections left out).
QStringList Sekcja(const QStringList& dokument, const QString& nazwa)
{
    QStringList w;
    bool w_sekcji = false;
    for (const QString& l : dokument) {
        // Every header line switches the state: a match turns it on and any other header turns it
        // off. For "Nadruk_F_131", kDokument gives the header plus FontInneWysok, xy_Odcinek and
        // xy_USident.
        if (l.startsWith(u'['))
            w_sekcji = l == u'[' + nazwa + u']';
        if (w_sekcji && !l.trimmed().isEmpty())
            w << l;
    }
    return w;
}

// Two paper kinds share xy_Odcinek, and two export kinds carry different ParamSpec1 values ("E"
// and "M"), so a test can tell which section a field value came from.
const QStringList kDokument{
    "[Ustawienia]",       "WybranyPrzelew=4",
    "[Nadruk_F_112]",     "FontRachNazwa=Arial",  "DuzymiLiterami=1",  "xy_Odcinek=140 100", "xy_OdbNazwa=10 10",
    "[Nadruk_F_131]",     "FontInneWysok=9",      "xy_Odcinek=140 100", "xy_USident=10 40",
    "[ELIXIR_zwykly]",    "ExportFolder=/elixir", "ParamSpec1=E",      "PolskieLitery=0",
    "[MultiCash_zwykly]", "ParamSpec1=M",         "MaxLenNazwy=20",
};

} // namespace

TEST_F(DialogiPrzelewow, ParametryPrzypadkiBrzegowe)
{
    // One table row: a label for SCOPED_TRACE, what to do inside the dialog, and a check that
    // compares the document before and after.
    struct Tprzypadek {
        const char* opis;
        std::function<void(TPrzelewParDruk*)> akcja; // ends with OK or Anuluj
        std::function<void(const QStringList& przed, const QStringList& po)> sprawdz;
    };
    const QString folder = wyjscie.path();
    const std::vector<Tprzypadek> przypadki{
        {"ELIXIR -> MultiCash -> ELIXIR shows the stored ELIXIR values; nothing stored on cancel",
         [](TPrzelewParDruk* d) {
             // Opened on the stored document, the dialog starts on page 0 with the ELIXIR section
             // loaded.
             EXPECT_EQ(d->Strony->currentIndex(), 0);
             EXPECT_EQ(TematPomocy(d), 2140);
             EXPECT_EQ(d->EdySpec1->text(), "E");
             // The extension takes up to three letters or digits.
             d->EdyExtend->clear();
             QTest::keyClicks(d->EdyExtend, QStringLiteral("a.b1c2"));
             // From "a.b1c2" the dot is rejected, and "c2" no longer fits once "ab1" fills the
             // three places.
             EXPECT_EQ(d->EdyExtend->text(), "ab1");
             EXPECT_TRUE(d->cbStaryFormat->isVisibleTo(d));
             // This typed value is never saved. The check after switching back shows that the
             // stored "E" is reloaded.
             d->EdySpec1->setText(QStringLiteral("wpisane"));
             d->aTRB[rp_MultiCzwykly]->click();
             EXPECT_EQ(d->EdySpec1->text(), "M");
             EXPECT_EQ(d->EdyLenNazwy->value(), 20);
             // The old-format checkbox is visible for ELIXIR and hidden for MultiCash.
             EXPECT_FALSE(d->cbStaryFormat->isVisibleTo(d));
             d->aTRB[rp_ELIXIRzwykly]->click();
             EXPECT_EQ(d->EdySpec1->text(), "E");
             EXPECT_EQ(d->EdyFolder->text(), "/elixir");
             d->BtnAnuluj->click();
         },
         [](const QStringList& przed, const QStringList& po) { EXPECT_EQ(po, przed); }},
        {"saving a paper kind touches that kind's own values only",
         [](TPrzelewParDruk* d) {
             // Page 1 holds the paper kinds, and it has its own help topic.
             d->Strony->setCurrentIndex(1);
             EXPECT_EQ(TematPomocy(d), 1065);
             d->aTRB[rp_Nadruk_F_131]->click();
             // The font size comes from FontInneWysok=9 in the F_131 section, not from F_112.
             EXPECT_EQ(d->Rozmiary[2]->currentText(), "9");
             EXPECT_FALSE(d->cbRedGray->isEnabled());
             d->CheckDuze->setChecked(true);
             // A comma decimal is kept as typed; the check below expects "2,5" with 0 as the
             // second value.
             d->EditLewy->setText(QStringLiteral("2,5"));
             d->BtnOk->click();
         },
         [](const QStringList& przed, const QStringList& po) {
             // Sections of the other kinds must come back line for line.
             for (const char* s : {"Nadruk_F_112", "ELIXIR_zwykly", "MultiCash_zwykly"})
                 EXPECT_EQ(Sekcja(po, QString::fromLatin1(s)), Sekcja(przed, QString::fromLatin1(s))) << s;
             const QStringList f131 = Sekcja(po, QStringLiteral("Nadruk_F_131"));
             // Positions already stored for F_131 survive a save, even though this case never
             // touches them.
             EXPECT_TRUE(f131.contains("xy_Odcinek=140 100"));
             EXPECT_TRUE(f131.contains("xy_USident=10 40"));
             EXPECT_TRUE(f131.contains("DuzymiLiterami=1"));
             EXPECT_TRUE(f131.contains("FontInneWysok=9"));
             EXPECT_TRUE(f131.contains("xy_Margines=2,5  0"));
             // Keys from pp_ExpDuzeLitery to pp_ParamSpec2 belong to the export kinds and must not
             // be written into a paper section.
             for (int n = pp_ExpDuzeLitery; n <= pp_ParamSpec2; ++n)
                 EXPECT_TRUE(f131.filter(KluczParametruPrzelewu(n) + u'=').isEmpty()) << n;
             // The kind that is current on OK becomes the stored choice.
             EXPECT_TRUE(po.contains("WybranyPrzelew=1"));
         }},
        {"Windows 1250 and a name length of 0 store empty values",
         [folder](TPrzelewParDruk* d) {
             d->aTRB[rp_MultiCzwykly]->click();
             // Index 0 is Windows 1250 according to the case title. This choice and a length of 0
             // are both stored as empty values, not as codes.
             d->ComboKoduj->setCurrentIndex(0);
             d->EdyLenNazwy->setValue(0);
             // An existing folder outside the program folders, so this OK is not refused (see the
             // next test).
             d->EdyFolder->setText(folder);
             d->BtnOk->click();
         },
         [folder](const QStringList&, const QStringList&) {
             int wybrany = -1;
             TparGrupyPrzel p;
             // Checked through the parsing reader rather than the raw lines, so the reader must
             // agree on what an empty value means.
             CzytajParametryPrzelewow(ModulBazyTestuLubNic(), wybrany, p);
             EXPECT_EQ(wybrany, rp_MultiCzwykly);
             EXPECT_EQ(p[rp_MultiCzwykly][pp_PolskieLitery], "");
             EXPECT_EQ(p[rp_MultiCzwykly][pp_MaxLenNazwy], "");
             EXPECT_EQ(p[rp_MultiCzwykly][pp_ExportFolder], folder);
             EXPECT_EQ(p[rp_ELIXIRzwykly][pp_ParamSpec1], "E");
         }},
    };
    for (const Tprzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from the same document, so a save in one case cannot affect the next.
        Zapamietaj(kDokument);
        const QStringList przed = Dokument();
        // The action is registered before the opening call, because that call returns only after
        // the modal dialog has closed.
        WDialogu<TPrzelewParDruk>([&](TPrzelewParDruk* d) { p.akcja(d); });
        PokazParametryPrzelewow(nullptr, baza, SciezkiTestu());
        p.sprawdz(przed, Dokument());
    }
}

TEST_F(DialogiPrzelewow, ParametryOdmowyOKWKolejnosci)
{
    Zapamietaj(kDokument);
    QStringList teksty;
    WDialogu<TPrzelewParDruk>([&](TPrzelewParDruk* d) {
        // The screenshot goes to the images folder made in SetUp.
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/parametry_przelewow.png"));
        // Each refused OK leaves a message, and its text is collected in click order.
        const auto ok = [&] {
            d->BtnOk->click();
            teksty << Skrypt().OstatniTekst();
        };
        d->ComboKoduj->setCurrentIndex(1); // CP 852 with ELIXIR, and an empty folder
        d->EdyFolder->clear();
        ok();
        // CitDIR refuses the tax transfer, and the folder is emptied again so that this refusal
        // comes first.
        d->aTRB[rp_CitDIRzwykly]->click();
        d->rbPodatkowy->click();
        d->EdyFolder->clear();
        ok();
        // Back to the ordinary transfer, so only the empty folder stays wrong.
        d->rbZwykly->click();
        d->EdyFolder->clear();
        ok();
        d->EdyFolder->setText(QStringLiteral("/nie/ma/takiego/katalogu"));
        ok();
        d->EdyFolder->setText(SciezkiTestu().FolderProgramu);
        ok();
        // Five refusals have been collected, and the dialog must still be open before the final
        // OK.
        EXPECT_TRUE(d->isVisible()) << "every refusal keeps the dialog open";
        // The temporary folder exists and lies outside the program folders, so this OK stores and
        // closes.
        d->EdyFolder->setText(wyjscie.path());
        d->BtnOk->click();
    });
    EXPECT_TRUE(PokazParametryPrzelewow(nullptr, baza, SciezkiTestu()));
    // One message per ok() call; the final OK is clicked directly and is not collected.
    ASSERT_EQ(teksty.size(), 5);
    EXPECT_TRUE(teksty[0].startsWith("Wybrany standard kodowania \"CP-852\""));
    EXPECT_EQ(teksty[1], "Przelew podatkowy jest niedostępny dla tego systemu");
    EXPECT_EQ(teksty[2], "Nie wpisano katalogu do eksportu pliku.");
    EXPECT_TRUE(teksty[3].startsWith("Wpisany katalog do eksportu pliku nie"));
    EXPECT_FALSE(teksty[4].isEmpty());
    EXPECT_NE(teksty[4], teksty[3]) << "the program folder is refused by its own check";
    int wybrany = -1;
    TparGrupyPrzel p;
    // Read back from the fixture's module: the last chosen kind and its folder are what was
    // stored.
    CzytajParametryPrzelewow(baza, wybrany, p);
    EXPECT_EQ(wybrany, rp_CitDIRzwykly);
    EXPECT_EQ(p[rp_CitDIRzwykly][pp_ExportFolder], wyjscie.path());
}

TEST_F(DialogiPrzelewow, WariantyEdycjaWyborIZamiana)
{
    TprzelewFirmy f = Warianty();
    // Stored in the firm first, so the editor opens on these values.
    f.Zapisz(FirmaTestu());
    // The editor: ";" is gone after OK, the variants are stored.
    WDialogu<TEdycjaFirmPrzelewu>([](TEdycjaFirmPrzelewu* d) {
        EXPECT_EQ(d->EdyNazwa->text(), "Firma 0");
        // The button for variant 2 loads that variant into the fields.
        d->BtnOpis[2]->click();
        // Every ";" is dropped, so "Nowa; firma;" is stored as "Nowa firma" and "123;456" as
        // "123456".
        d->EdyNazwa->setText(QStringLiteral("Nowa; firma;"));
        d->EdyNip->setText(QStringLiteral("123;456"));
        // Switching to variant 3 shows its stored "N" in the combo.
        d->BtnOpis[3]->click();
        EXPECT_EQ(d->ComboNip->currentText(), "N");
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/zleceniodawcy.png"));
        d->BtnOk->click();
    });
    // The edits are written to the firm and also copied back into f, as the check on f below
    // shows.
    ASSERT_TRUE(EdytujOpisyZlecajacego(nullptr, FirmaTestu(), f));
    TprzelewFirmy zapisane;
    zapisane.Czytaj(FirmaTestu());
    EXPECT_EQ(zapisane.aFizle[2].ElemSp[1], "Nowa firma");
    EXPECT_EQ(zapisane.aFizle[2].ElemSp[6], "123456");
    EXPECT_EQ(f.aFizle[2].ElemSp[1], "Nowa firma");

    // The chooser: nothing can be typed; variant 3 made the default changes places with 0.
    Skrypt().odpowiedzi.push_back(mrTak);
    // The yes queued before this answers the question asked when the chosen variant is made the
    // default.
    WDialogu<TEdycjaFirmPrzelewu>([](TEdycjaFirmPrzelewu* d) {
        for (QLineEdit* e : {d->EdyNazwa, d->EdyNazCd, d->EdyRach, d->EdyBank, d->EdyNip})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_FALSE(d->ComboNip->isEnabled());
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/zleceniodawcy_wybor.png"));
        d->BtnOpis[3]->click();
        d->BtnOk->click();
    });
    int indeks = -1;
    // The chosen variant is moved to slot 0, so the index returned is 0 and not 3.
    ASSERT_TRUE(WybierzOpisZlecajacego(nullptr, FirmaTestu(), f, indeks));
    EXPECT_EQ(indeks, 0);
    zapisane.Czytaj(FirmaTestu());
    EXPECT_EQ(zapisane.aFizle[0].ElemSp[1], "Firma 3");
    EXPECT_EQ(zapisane.aFizle[0].ElemSp[6], "5261040828");
    EXPECT_EQ(zapisane.aFizle[3].ElemSp[1], "Firma 0");
    // The caller's copy is updated to match what was stored.
    EXPECT_EQ(f.aFizle[0], zapisane.aFizle[0]);
}

TEST_F(DialogiPrzelewow, BezPrawaZapisuNicNieZapisano)
{
    TprzelewFirmy f0 = Warianty();
    f0.Zapisz(FirmaTestu());
    Zapamietaj(kDokument);
    const QStringList dokument = Dokument();
    // Called after the variants and the document are stored, so their originals are in place
    // before writing is forbidden.
    BezPrawaZapisu();

    TprzelewFirmy f = f0;
    WDialogu<TEdycjaFirmPrzelewu>([](TEdycjaFirmPrzelewu* d) {
        d->EdyNazwa->setText(QStringLiteral("Zmieniona"));
        d->BtnOk->click();
    });
    // Returns false, and f keeps its old name even though OK was clicked.
    EXPECT_FALSE(EdytujOpisyZlecajacego(nullptr, FirmaTestu(), f));
    EXPECT_EQ(f.aFizle[0].ElemSp[1], "Firma 0");
    Skrypt().odpowiedzi.push_back(mrTak);
    WDialogu<TEdycjaFirmPrzelewu>([](TEdycjaFirmPrzelewu* d) {
        d->BtnOpis[3]->click();
        d->BtnOk->click();
    });
    int indeks = -1;
    // Choosing still succeeds and returns the picked slot, but the swap is not written, so the
    // index stays 3.
    EXPECT_TRUE(WybierzOpisZlecajacego(nullptr, FirmaTestu(), f, indeks));
    EXPECT_EQ(indeks, 3) << "the swap was not stored";
    TprzelewFirmy zapisane;
    zapisane.Czytaj(FirmaTestu());
    // The stored variants must still equal the originals.
    EXPECT_EQ(zapisane.aFizle, f0.aFizle);

    WDialogu<TPrzelewParDruk>([](TPrzelewParDruk* d) {
        d->EdySpec1->setText(QStringLiteral("X"));
        d->EdyFolder->setText(QDir::tempPath());
        // Without the right to write, OK is refused and the dialog stays open, so Anuluj is what
        // closes it.
        d->BtnOk->click();
        EXPECT_TRUE(d->isVisible());
        d->BtnAnuluj->click();
    });
    // False on a refusal, and the document stays line for line as it was.
    EXPECT_FALSE(PokazParametryPrzelewow(nullptr, baza, SciezkiTestu()));
    EXPECT_EQ(Dokument(), dokument);
    // The bookmark stays writable for every user.
    ZapiszOstatniPrzelew(FirmaTestu(), 9);
    // Written and read under the restricted user.
    EXPECT_EQ(CzytajOstatniPrzelew(FirmaTestu()), 9);
}

// Both dialogs open from the transfers window and from the transfer form,
// which the main window reaches; its settings menu no longer lists them.
TEST_F(DialogiPrzelewow, OknaZOknaPrzelewowIBlankietu)
{
    Warianty().Zapisz(FirmaTestu());
    // The shell hooks are saved here and put back at the end, because opening the shell windows
    // may change them.
    const THakiCentrali haki = HakiCentrali();
    TCentrala c(nullptr, &FirmaTestu());
    // Only the "&Dostosuj" menu is searched; any item with either dialog's title fails the test.
    for (QAction* a : c.menuBar()->actions()) {
        if (a->text() != u"&Dostosuj")
            continue;
        for (QAction* p : a->menu()->actions())
            EXPECT_TRUE(p->text() != u"&Parametry druku przelewów" && p->text() != u"&Firmy zleceniodawcy")
                << p->text().toStdString();
    }
    // Opens the transfers window through its action; OknoPrzelewow then returns the open window.
    c.WykonajAkcje(QStringLiteral("ACprzelewy"));
    T_FormaPrzelewy* o = OknoPrzelewow();
    ASSERT_NE(o, nullptr);
    c.WykonajAkcje(QStringLiteral("ACblankietP"));
    TDlgBlankietP* f = BlankietNiemodalny();
    ASSERT_NE(f, nullptr);
    // The same dialog from both places: the window's action and the form's button.
    const std::function<void()> parametry[] = {
        [o] { o->Akcja(QStringLiteral("&Parametry druku przelewów"))->trigger(); },
        [f] { f->ParametryBtn->click(); }};
    // Each way must actually open the dialog, which otwarto records.
    for (const auto& otworz : parametry) {
        bool otwarto = false;
        WDialogu<TPrzelewParDruk>([&](TPrzelewParDruk* d) {
            otwarto = true;
            d->BtnAnuluj->click();
        });
        otworz();
        EXPECT_TRUE(otwarto);
    }
    const std::function<void()> firmy[] = {
        [o] { o->Akcja(QStringLiteral("&Firmy zleceniodawcy"))->trigger(); },
        [f] { f->MojeFirmyBtn->click(); }};
    for (const auto& otworz : firmy) {
        bool otwarto = false;
        WDialogu<TEdycjaFirmPrzelewu>([&](TEdycjaFirmPrzelewu* d) {
            otwarto = true;
            // Both openings show the variants stored at the start of the test.
            EXPECT_EQ(d->EdyNazwa->text(), "Firma 0") << "the stored variants";
            d->BtnAnuluj->click();
        });
        otworz();
        EXPECT_TRUE(otwarto);
    }
    delete f;
    o->ZamknijNiePytaj = true;
    delete o;
    // Restored after both windows are deleted.
    HakiCentrali() = haki;
}
