// The salary transfers of a list set, opened from the set window's row as the
// clerk opens it: the series file, the refusal that writes nothing, the
// collective transfer, the bank listing and the summary on paper.
#include "FirmaZestawow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModKadryPrv.h"
#include "database/ModulPlace.h"
#include "database/ModulKadry.h"
#include "database/ModulSpisy.h"
#include "../database/PlikiProgramuTest.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "dialogs/Kontekst.h"
#include "reports/InstalatorRaportow.h"
#include "transfers/PrzelewPlansza.h"
#include "transfers/ZesPrzelejLicz.h"
#include "transfers/ZesPrzelejWyn.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Returns the file's bytes, or the text "(brak pliku)" when the file cannot be opened. That text
// matches none of the amounts checked and shows up in the failure output.
QByteArray BajtyPliku(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
}

// March 2026: Kowalski on the pay and the bonus list, Nowak and Lis in PKO
// (which has a collective account), Wiśniewska with nothing to transfer.
class PrzelewyWynagrodzen : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    QTemporaryDir katalog;
    // In-memory settings document and ordering-party list, which the hooks set in SetUp read and
    // write.
    QStringList dokument, zlecajacy;
    // Document date as it was before SetUp sets 31.03.2026; TearDown restores it.
    QString dzis = FirmaTestu().Instalacja().DataDokumentow();
    int kowalski = 0, nowakP = 0, lis = 0;
    // Counts the transfer forms answered, whether by Formularz or by a test's own handler.
    int formularzy = 0;
    std::function<void()> poOdczycie; // each reading of the transfer parameters
    // Restored in TearDown so that whatever SetUp or a test puts in HakSpisowKadr does not outlive
    // the test.
    decltype(HakSpisowKadr) zapisSpisow = HakSpisowKadr;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ASSERT_TRUE(katalog.isValid());
        FirmaTestu().Instalacja().UstawDateDokumentow(QStringLiteral("31.03.2026"));
        // When pisz is true the given list is stored; otherwise the stored list is loaded, and
        // poOdczycie, when set, runs before each load.
        HakDokumentuPrzelewow = [this](TModulBazy*, bool pisz, QStringList& l) {
            if (!pisz && poOdczycie)
                poOdczycie();
            pisz ? void(dokument = l) : void(l = dokument);
        };
        HakZleceniodawcowPrzelewu = [this](Tfirma&, bool pisz, QStringList& l) { pisz ? void(zlecajacy = l) : void(l = zlecajacy); };
        // Selects the ordinary Elixir transfer, points its export folder at the temporary
        // directory and sets AkceptNazwa=0. The refused-series test switches this to 1, after
        // which a file dialog asks for the name.
        dokument = QStringList{"[Ustawienia]", QStringLiteral("WybranyPrzelew=%1").arg(rp_ELIXIRzwykly),
                               u'[' + SekcjaRodzajuPrzelewu(rp_ELIXIRzwykly) + u']',
                               u"ExportFolder=" + katalog.path(), "AkceptNazwa=0"};
        const int rm = 2026 * 12 + 3;
        const QString place = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        const QString premia = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Premia"));
        const int lPlace = Lista(place, rm), lPremia = Lista(premia, rm);
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowakP = Osoba(QStringLiteral("Nowak"), QStringLiteral("Piotr"));
        lis = Osoba(QStringLiteral("Lis"), QStringLiteral("Ewa"));
        const int wisniewska = Osoba(QStringLiteral("Wiśniewska"), QStringLiteral("Anna"));
        // PKO is the only bank with a collective account, and that account number is expected in
        // the collective transfer file.
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_BANKI (SYMBOL, NAZWA, ZBIOROWE) VALUES ('PKO', 'PKO Bank Polski', "
                       "'34 1020 1026 0000 0000 0000 0001')"));
        Kadry(kowalski, "61 1090 1014 0000 0712 1981 2874", "");
        Kadry(nowakP, "29 1020 1026 0000 0102 0022 1234", "PKO");
        Kadry(lis, "46 1020 1026 0000 0302 0033 5678", "PKO");
        // Wiśniewska has no account and below gets 0 to transfer, so she is expected to be left
        // out of every listing.
        Kadry(wisniewska, "", "");
        // Kowalski gets 3 738,19 here and 802,45 from the bonus list, 4 540,64 in all; Nowak gets
        // 1 869,10 and Lis 1 000,00.
        Przelew(Placa(lPlace, place, kowalski, 5000), 3738.19);
        Przelew(Placa(lPlace, place, nowakP, 2500), 1869.10);
        Przelew(Placa(lPlace, place, lis, 1400), 1000.00);
        Przelew(Placa(lPlace, place, wisniewska, 1000), 0.0);
        Przelew(Placa(lPremia, premia, kowalski, 1000), 802.45);
        InstalujSpisyKadr();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
    }
    void TearDown() override
    {
        centrala.reset();
        HakDokumentuPrzelewow = nullptr;
        HakZleceniodawcowPrzelewu = nullptr;
        HakSpisowKadr = zapisSpisow;
        FirmaTestu().Instalacja().UstawDateDokumentow(dzis);
        FirmaZestawow::TearDown();
    }
    static void Baza(const TtekstSQL& sql) { FirmaTestu().Baza()->Wykonaj(sql); }
    // Sets the account and bank symbol plus a fixed address and identity card. An empty konto
    // leaves the person without an account number.
    static void Kadry(int id, const char* konto, const char* bank)
    {
        Baza(TtekstSQL("UPDATE TBL_KADRY SET Konto = ") + TtekstSQL::Wartosc(QString::fromUtf8(konto)) +
             ", BankSymbol = " + TtekstSQL::Wartosc(QString::fromUtf8(bank)) +
             ", Miasto = 'Kraków', Ulica = 'Polna', Dom = '12', Kod = '31-000', Dowod = 'ABC123456' WHERE IDOSOBY = " +
             TtekstSQL::Wartosc(id));
    }
    // Marks a payment as paid by transfer ('P') with the given amount, which the transfer window
    // sums per person.
    static void Przelew(qint64 wyplata, double kwota)
    {
        Baza(TtekstSQL("UPDATE TBL_WYPLATY SET WartoscGP = ") + TtekstSQL::Wartosc(kwota) +
             ", JakPlacic = 'P' WHERE IDWYPLATY = " + TtekstSQL::Wartosc(wyplata));
    }

    std::unique_ptr<TZESforma> OtworzZestaw()
    {
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Przelewy"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
    // The transfer form answered once: the title and the ordering party typed, OK.
    void Formularz()
    {
        WDialogu<TDlgBlankietP>([this](TDlgBlankietP* f) {
            ++formularzy;
            f->EdyTytul1->setText(QStringLiteral("Wynagrodzenie 03.2026"));
            f->EdyNazwa2->setText(QStringLiteral("Przykładowa Firma Sp. z o.o."));
            f->EdyRach2->setText(QStringLiteral("60102010260000042270201111"));
            f->DrukujBtn->click();
        });
    }
    // The set window's row, with the salary window driven by akcja.
    void Uruchom(TZESforma& p, const std::function<void(TzesPrzelejWynagr*)>& akcja)
    {
        // Runs akcja, checks that the window is enabled again after whatever akcja started, then
        // closes it.
        WDialogu<TzesPrzelejWynagr>([akcja](TzesPrzelejWynagr* o) {
            akcja(o);
            EXPECT_TRUE(o->isEnabled());
            o->ZamknijBtn->click();
        });
        p.UruchomAkcje(QStringLiteral("AkcjaPrzelewWynagr"));
    }
    QStringList Pliki() const { return QDir(katalog.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    static void Zrzut(QWidget* w, const char* nazwa)
    {
        // QPixmap::save does not create folders, so the images folder is made first.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa)));
    }
};

} // namespace

TEST_F(PrzelewyWynagrodzen, SeriaElixirJednymPlikiemFormularzRaz)
{
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    bool otwarte = false;
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        otwarte = true;
        // Three people, because Wiśniewska has nothing to transfer.
        EXPECT_EQ(o->Zbitki.Ile(), 3);
        EXPECT_EQ(o->ListaPP->topLevelItemCount(), 3);
        Zrzut(o, "TzesPrzelejWynagr_komu.png");
        o->Strony->setCurrentIndex(1);
        ASSERT_EQ(o->Tabela.size(), 3u);
        // Ordered by surname: Kowalski, Lis, Nowak.
        EXPECT_EQ(o->Tabela[1].NazIm, QStringLiteral("Lis Ewa"));
        Zrzut(o, "TzesPrzelejWynagr_pojedyncze.png");
        // Registered before the click. The form is answered once for the whole series, which
        // formularzy == 1 checks below.
        Formularz();
        o->WykonajPrzelewyBtn->click();
        EXPECT_FALSE(o->Fzajety);
    });
    ASSERT_TRUE(otwarte);
    EXPECT_EQ(formularzy, 1);
    ASSERT_EQ(Pliki().size(), 1);
    // Named after the set and the date, not after its first recipient.
    EXPECT_EQ(Pliki()[0], QStringLiteral("Zes2603_Przelewy_2026-03-31.txt"));
    const QString plik = katalog.filePath(Pliki()[0]);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linie = f.readAll().split('\n');
    // Counts only non-empty lines, so a trailing newline does not add one; the file should have
    // one line per person.
    int pelne = 0;
    for (const QByteArray& l : linie)
        pelne += l.trimmed().isEmpty() ? 0 : 1;
    EXPECT_EQ(pelne, 3);
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(QStringLiteral("Zapisano serię przelewów do pliku:|") + plik));
    // Each person's amount, Kowalski's from both lists.
    const QByteArray tresc = BajtyPliku(plik);
    // Amounts are written without separators: 4 540,64 appears as 454064 and sums both of
    // Kowalski's lists.
    for (const char* kwota : {"454064", "186910", "100000"})
        EXPECT_TRUE(tresc.contains(kwota)) << kwota;

    // One person: the form only edits, the window emits once.
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        o->Strony->setCurrentIndex(1);
        o->JednaOsobaRadio->setChecked(true);
        // The search "no" selects Nowak at row 2 of the surname order Kowalski, Lis, Nowak.
        o->SzukajEdit->setText(QStringLiteral("no"));
        EXPECT_EQ(o->Grid1->currentRow(), 2);
        Formularz();
        o->WykonajPrzelewyBtn->click();
    });
    EXPECT_EQ(formularzy, 2);
    ASSERT_EQ(Pliki().size(), 2);
    // The new file is whichever one is not the series file; its name is not checked.
    QString jeden;
    for (const QString& n : Pliki())
        if (katalog.filePath(n) != plik)
            jeden = katalog.filePath(n);
    const QByteArray nowak = BajtyPliku(jeden);
    // One line only, holding Nowak's 1 869,10.
    EXPECT_EQ(nowak.count('\n'), 1) << nowak.constData();
    EXPECT_TRUE(nowak.contains("186910")) << nowak.constData();
}

// A series whose file cannot be written leaves nothing on disk, and the clerk
// is told the series was not saved, with the path: the name chosen in the
// dialog is a dangling link, refused at the commit.
TEST_F(PrzelewyWynagrodzen, SeriaPrzerwanaNieZapisujePliku)
{
    // With AkceptNazwa=1 the series asks for a file name, which the file-dialog script answers
    // with seria.txt.
    dokument.replaceInStrings(QStringLiteral("AkceptNazwa=0"), QStringLiteral("AkceptNazwa=1"));
    const QString plik = katalog.filePath(QStringLiteral("seria.txt"));
    // seria.txt becomes a symlink to brak/brak.txt, whose folder does not exist.
    ASSERT_TRUE(QFile::link(katalog.filePath(QStringLiteral("brak/brak.txt")), plik));
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(plik);
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        o->Strony->setCurrentIndex(1);
        Formularz();
        o->WykonajPrzelewyBtn->click();
    });
    EXPECT_EQ(dialogi.pokazane.size(), 1u);
    // Hidden and system entries are listed too, so the check also shows that no brak folder or
    // leftover file was created.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"seria.txt"});
    EXPECT_TRUE(QFileInfo(plik).isSymLink());
    // Two messages are expected: the first names the path, and the last says the series was
    // interrupted.
    ASSERT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(plik)) << Skrypt().pokazane[0].tekst.toStdString();
    EXPECT_EQ(Skrypt().OstatniTekst(),
              ZamienKreskiNaEnter(QStringLiteral("Seria przelewów została przerwana.|Nie zapisano pliku serii:|") + plik));
}

// A person without an account stops the series before anything is written,
// and the message names her.
TEST_F(PrzelewyWynagrodzen, BrakRachunkuNieZapisujeNic)
{
    // Lis keeps the PKO symbol but loses her account number.
    Kadry(lis, "", "PKO");
    QString tekst;
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        o->Strony->setCurrentIndex(1);
        Formularz();
        o->WykonajPrzelewyBtn->click();
        // After the refusal the window is usable again.
        EXPECT_FALSE(o->Fzajety);
        EXPECT_TRUE(o->Strony->isEnabled());
        tekst = Skrypt().OstatniTekst();
        // No summary of one person; the identity card and the PESEL exclude each other.
        o->JednaOsobaRadio->setChecked(true);
        o->DrukujZest1Btn->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie można drukować zestawienia dla jednej osoby"));
        o->PeselChk->setChecked(true);
        o->DowodChk->setChecked(true);
        EXPECT_FALSE(o->PeselChk->isChecked());
    });
    // The form was answered before the missing account stopped the series.
    EXPECT_EQ(formularzy, 1);
    EXPECT_TRUE(Pliki().isEmpty()) << Pliki().join(u',').toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Lis Ewa"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("W kadrach nie wpisano numeru rachunku"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Kowalski"))) << tekst.toStdString();
}

// Nowak and Lis unticked go into the collective transfer to PKO; the bank
// listing and the summary print to PDF.
TEST_F(PrzelewyWynagrodzen, PrzelewZbiorowyWykazISuma)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    TskryptDialogowPlikow dialogi;
    const QString wykaz = katalog.filePath(QStringLiteral("wykaz.pdf"));
    const QString zestawienie = katalog.filePath(QStringLiteral("zestawienie.pdf"));
    // File dialogs are answered in the order they are asked: first the summary from
    // DrukujWszystkoBtn, then the bank listing.
    dialogi.odpowiedzi.push_back(zestawienie);
    dialogi.odpowiedzi.push_back(wykaz);
    TdanePrzelewu wyslany;
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        o->UdzialyChk0->setChecked(true);
        o->DrukujWszystkoBtn->click();
        for (int i = 0; i < o->ListaPP->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = o->ListaPP->topLevelItem(i);
            // Everyone except Kowalski is unticked, which leaves Nowak and Lis for the collective
            // page.
            if (!it->text(0).startsWith(QStringLiteral("Kowalski")))
                it->setCheckState(0, Qt::Unchecked);
        }
        o->Strony->setCurrentIndex(2);
        ASSERT_EQ(o->Tabela.size(), 2u);
        // The pick list offers only banks with a collective account: PKO.
        QTimer::singleShot(0, [] {
            auto* k = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->Kod(0).trimmed(), QStringLiteral("PKO"));
            // The empty second row shows that no other bank is offered.
            EXPECT_TRUE(k->Kod(1).trimmed().isEmpty());
            EXPECT_TRUE(k->Szukaj(QStringLiteral("PKO")));
            k->Wybierz();
        });
        o->Bank2Btn->click();
        EXPECT_TRUE(o->BankEdit->text().startsWith(QStringLiteral("PKO    PKO Bank Polski")));
        Zrzut(o, "TzesPrzelejWynagr_zbiorowe.png");
        o->DrukujWykazBtn->click();
        WDialogu<TDlgBlankietP>([&](TDlgBlankietP* f) {
            ++formularzy;
            f->EdyTytul1->setText(QStringLiteral("Wynagrodzenia 03.2026"));
            f->EdyNazwa2->setText(QStringLiteral("Przykładowa Firma Sp. z o.o."));
            f->EdyRach2->setText(QStringLiteral("60102010260000042270201111"));
            f->DrukujBtn->click();
        });
        o->WykonajPrzelewBtn->click();
    });
    EXPECT_EQ(formularzy, 1);
    ASSERT_EQ(Pliki().filter(QStringLiteral(".txt")).size(), 1);
    const QByteArray plik = BajtyPliku(katalog.filePath(Pliki().filter(QStringLiteral(".txt"))[0]));
    // Nowak's 1 869,10 plus Lis's 1 000,00 make 2 869,10, written as 286910 together with PKO's
    // collective account.
    EXPECT_TRUE(plik.contains("286910")) << plik.constData();
    EXPECT_TRUE(plik.contains("34102010260000000000000001")) << plik.constData();
    const QString sumy = TekstPdf(zestawienie);
    EXPECT_TRUE(sumy.contains(QStringLiteral("RAZEM"))) << sumy.toStdString();
    // 7 409,74 covers all three persons; 6 607,29 is the pay list alone (3 738,19 + 1 869,10 + 1
    // 000,00).
    EXPECT_TRUE(sumy.contains(QStringLiteral("7.409,74"))) << sumy.toStdString();
    EXPECT_TRUE(sumy.contains(QStringLiteral("6.607,29"))) << sumy.toStdString();
    const QString bank = TekstPdf(wykaz);
    // pdftotext joins the spaced letters of "R A Z E M   P R Z E L E W" into words.
    EXPECT_TRUE(bank.contains(QStringLiteral("RAZEM PRZELEW"))) << bank.toStdString();
    EXPECT_TRUE(bank.contains(QStringLiteral("2.869,10"))) << bank.toStdString();
    // Kowalski, still ticked, must not appear in the bank listing.
    EXPECT_FALSE(bank.contains(QStringLiteral("Kowalski"))) << bank.toStdString();
}

// The window reads of the set only the persons, lists and transfer parts:
// it shows the rows and amounts that a package of whole payments gives, in
// the set's order, Kowalski's two lists summed and Wiśniewska (nothing to
// transfer) left out.
TEST_F(PrzelewyWynagrodzen, OknoZKwotZestawuJakZPaczki)
{
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    TpaczkaPlacowa paczka;
    // The reference is built from a package of whole payments and the personnel package, using the
    // set's address options.
    p->MP->PaczkaKompletNaWynos(paczka);
    TPaczkaKadrowa kadry;
    p->MK->PaczkaKadrNaWynos(kadry, srk_Zrelacjami);
    TZbitkiZestawu zPaczki;
    zPaczki.Buduj(paczka, kadry, p->MP->ParametryObliczen().OpcjeAdresu);
    Skrypt().Wyczysc();
    std::vector<TzbitkaPana> pokazane;
    QStringList wiersze;
    Uruchom(*p, [&](TzesPrzelejWynagr* o) {
        // The window's rows are copied while it is open, before Uruchom closes it.
        pokazane = o->Zbitki.Komplet;
        for (int i = 0; i < o->ListaPP->topLevelItemCount(); ++i)
            wiersze << o->ListaPP->topLevelItem(i)->text(0);
    });
    ASSERT_EQ(pokazane.size(), 3u);
    ASSERT_EQ(pokazane.size(), zPaczki.Komplet.size());
    const struct {
        int id;
        double razem;
        std::vector<double> listy;
    } oczekiwane[] = {{kowalski, 4540.64, {3738.19, 802.45}}, {lis, 1000.00, {1000.00}}, {nowakP, 1869.10, {1869.10}}};
    QStringList wierszeZPaczki;
    for (size_t i = 0; i < pokazane.size(); ++i) {
        const TzbitkaPana &a = pokazane[i], &b = zPaczki.Komplet[i];
        // Names the person in any failure reported inside the loop.
        SCOPED_TRACE(a.Godno.Rozwin(false, QStringLiteral(" ")).toStdString());
        wierszeZPaczki << b.Godno.Rozwin(false, QStringLiteral(" "));
        EXPECT_EQ(a.Godno.IDosoby, oczekiwane[i].id);
        EXPECT_EQ(a.Godno.IDosoby, b.Godno.IDosoby);
        EXPECT_EQ(a.Godno.nazwisko, b.Godno.nazwisko);
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.Konto, b.Konto);
        EXPECT_EQ(a.Adres, b.Adres);
        EXPECT_EQ(a.Rbank.Symbol, b.Rbank.Symbol);
        EXPECT_EQ(a.Razem, oczekiwane[i].razem);
        EXPECT_EQ(a.Razem, b.Razem);
        ASSERT_EQ(a.aListy.size(), oczekiwane[i].listy.size());
        ASSERT_EQ(a.aListy.size(), b.aListy.size());
        for (size_t l = 0; l < a.aListy.size(); ++l) {
            EXPECT_EQ(a.aListy[l].Kwota, oczekiwane[i].listy[l]);
            EXPECT_EQ(a.aListy[l].Kwota, b.aListy[l].Kwota);
            EXPECT_EQ(a.aListy[l].Nazwa, b.aListy[l].Nazwa);
        }
    }
    EXPECT_EQ(wiersze, wierszeZPaczki);
}

// A set paid in cash opens no window.
TEST_F(PrzelewyWynagrodzen, ZestawWGotowce)
{
    // Every transfer amount is zeroed, so the set has nothing to transfer.
    Baza(TtekstSQL("UPDATE TBL_WYPLATY SET WartoscGP = 0"));
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    bool otwarte = false;
    WDialogu<TzesPrzelejWynagr>([&](TzesPrzelejWynagr* o) {
        otwarte = true;
        o->ZamknijBtn->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPrzelewWynagr"));
    // Lets any queued window appear, so the check that no window opened is meaningful.
    QApplication::processEvents();
    EXPECT_FALSE(otwarte);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono kwot do przelania !"));
}

// The set was opened while everything was paid in cash; a list then posts
// its transfers. The open set's transfer action finds them without the set
// being closed, and its grid shows them.
TEST_F(PrzelewyWynagrodzen, OtwartyZestawWidziPrzelewyZapisaneNaLiscie)
{
    // When the set opens, every payment is cash with 0 to transfer.
    Baza(TtekstSQL("UPDATE TBL_WYPLATY SET WartoscGP = 0, JakPlacic = 'G'"));
    auto p = OtworzZestaw();
    ASSERT_NE(p, nullptr);
    // Nowak's lowest payment id is his pay-list payment, his only one.
    const qint64 wyplata = FirmaTestu().Baza()->Wartosc(
        TtekstSQL("SELECT MIN(IDWYPLATY) FROM TBL_WYPLATY WHERE IDOSOBY = ") + TtekstSQL::Wartosc(nowakP)).toLongLong();
    Przelew(wyplata, 1869.10);
    Skrypt().Wyczysc();
    bool otwarte = false;
    Uruchom(*p, [&](TzesPrzelejWynagr*) { otwarte = true; });
    EXPECT_TRUE(otwarte) << Skrypt().OstatniTekst().toStdString();
    EXPECT_NE(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono kwot do przelania !"));
    // The set's own dataset is moved to that payment, and its field must show the amount written
    // after the set was opened.
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("IDWYPLATY"), QVariant(wyplata)));
    EXPECT_DOUBLE_EQ(p->MP->PoleP(QStringLiteral("WartoscGP"))->Liczba(), 1869.10);
}
