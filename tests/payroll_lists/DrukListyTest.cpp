// Printing a payroll list: the payslip lines of each layout against a
// hand-worked payment, the walk's ranges and sums, and the printout read back
// from the PDF (pdftotext -bbox) or from a 254-dpi image.
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/OpcjeDrukuListy.h"

#include "PaskiTestowe.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "framework/core/Czcionki.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "shell/Ustawienia.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include <QApplication>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <map>

namespace {

// Fixture for the printing tests. Substitute fonts and the layout service are set up once per
// suite. Each test starts on layout 0 with left margin 25, a printed date and the header "Lista
// płac 03/2025", and the layout active at construction is restored afterwards.
class DrukListy : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PodstawCzcionkiZastepcze();
        UtworzULserwis();
    }
    void SetUp() override
    {
        ULserwis().UstawAktualnyUL(0);
        parametry.OpcjeWydrukuList[0].LewyMarg = 25;
        parametry.OpcjeWydrukuList[0].PiszDate = true;
        wybor.PodsumowanieOsobno = false;
        wybor.NaglowekListy = QStringLiteral("Lista płac 03/2025");
    }
    void TearDown() override
    {
        // Closes any printer job a test left open, so the next test starts with no
        // AktualnaDrukarka.
        ZamknijDrukarke();
        ULserwis().UstawAktualnyUL(zapisUkladu);
    }
    // The print options dialog's choices the runs are handed.
    TwyborDrukuListy wybor;

    // Builds one payslip's lines without printing: it selects the layout, hands the run the
    // options and returns the rows BudujPasek laid out for R.
    std::vector<TwierszL> Pasek(TtypUli t, const TrekordPlac& R)
    {
        ULserwis().UstawAktualnyUL(t);
        TLisDrukuj run;
        run.Ustaw(TparamPlace{}, parametry, wybor, data);
        run.FrekPlac = R;
        run.BudujPasek();
        return run.Fwiersze.aWiersze;
    }
    // "sign|name|time|percent|other|amount", then " u" for an underline, " b" for bold.
    static QStringList Opisy(std::vector<TwierszL> W, bool scal = false)
    {
        QStringList o;
        for (TwierszL& w : W) {
            w.WstawInfo(scal);
            QString s = QStringList{w.znak, w.nazw, scal ? w.sparam : w.sczas, scal ? QString() : w.sproc,
                                    scal ? QString() : w.sinne, w.skwota}
                            .join(u'|');
            if (w.undl)
                s += QStringLiteral(" u");
            if (w.bold)
                s += QStringLiteral(" b");
            o << s;
        }
        return o;
    }

    // Prints the list on the PDF printer; the file's path.
    QString DrukujPdf(TzrodloPaskow& zrodlo, const QString& nazwa)
    {
        const QString plik = katalog.filePath(nazwa);
        // The scripted file dialog answers with this path, so the print goes to a PDF. naEkran
        // must come back false, because a printer run does not write to the screen.
        dialogi.odpowiedzi.push_back(plik);
        bool naEkran = true;
        DrukujListePlac(zrodlo.Parametry(), parametry, wybor, data, naEkran);
        EXPECT_FALSE(naEkran);
        EXPECT_TRUE(QFileInfo::exists(plik));
        // Kept in the build folder for review.
        QFile::remove(FolderWydrukow() + u'/' + nazwa);
        QFile::copy(plik, FolderWydrukow() + u'/' + nazwa);
        return plik;
    }
    static int LiczbaStron(const QString& pdf)
    {
        // pdftotext's bbox output has one "<page " element per page.
        return static_cast<int>(TekstPdf(pdf, 0, true).count(QStringLiteral("<page ")));
    }
    static QSizeF RozmiarStrony(const QString& pdf) { return RozmiarStronyPdf(pdf); }
    // One sample payment per surname, all with the same amounts, so list totals are multiples of
    // one payslip.
    static std::vector<TrekordPlac> Wyplaty(const QStringList& nazwiska)
    {
        std::vector<TrekordPlac> w;
        for (const QString& n : nazwiska)
            w.push_back(WyplataWzorcowa(n));
        return w;
    }

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    // The date the list is dated with.
    const QString data = QStringLiteral("31.03.2025");
    // Captured when the fixture is built, before SetUp switches layouts, and restored in TearDown.
    int zapisUkladu = ULserwis().nrAktualnyUL();
    // The calculation parameters of the list's firm, with the layouts' options.
    TparametryPlac parametry = DomyslneParametryPlac();
};

const double Mm = 72 / 25.4; // PDF points in a millimetre

} // namespace

// ---------------------------------------------------------------- payslip lines
TEST_F(DrukListy, PayslipLinesOfEachLayoutFollowTheHandWorkedPayment)
{
    const TrekordPlac R = WyplataWzorcowa();
    // The refund of group 2 is held back: printed after the tax lines and
    // taken off both sums (5 390,00 - 100,00; 4 664,74 - 100,00).
    const QStringList glowny = {
        "|Stawka na godzinę||||30,00",
        "|Kwota wynagrodzenia|168g|||5.040,00",
        "+|Nadgodziny|10g|50||450,00",
        "-|Potrącenie|||4|200,00 u",
        "|Suma składników||||5.290,00",
        "-|Ubezpiecz.społeczne||||725,26",
        "|Suma minus ub.społ.||||4.564,74",
        "|Przychód z PPK firmy||||79,35",
        "-|Składka zdrowotna||||410,83",
        "|Składka osoby na PPK||||105,80",
        "-|Zaliczka na podatek||||362,00",
        "+|Zwrot kosztów||||100,00 u",
        "|Przelewem||||3.000,00",
        "|Do wypłaty||||786,11 b",
    };
    // The held-back refund appears after the tax lines, and its 100,00 is missing from both sums
    // above it.
    EXPECT_EQ(Opisy(Pasek(tu_glowny, R)), glowny);

    // The economical layout: the same lines, one description each.
    const QStringList oszczedny = {
        "|Stawka na godzinę||||30,00",      "|Kwota wynagrodzenia|168g|||5.040,00",
        "+|Nadgodziny|10g|||450,00",        "-|Potrącenie|4|||200,00 u",
        "|Suma składników||||5.290,00",     "-|Ubezpiecz.społeczne||||725,26",
        "|Suma minus ub.społ.||||4.564,74", "|Przychód z PPK firmy||||79,35",
        "-|Składka zdrowotna||||410,83",    "|Składka osoby na PPK||||105,80",
        "-|Zaliczka na podatek||||362,00",  "+|Zwrot kosztów||||100,00 u",
        "|Przelewem||||3.000,00",           "|Do wypłaty||||786,11 b",
    };
    EXPECT_EQ(Opisy(Pasek(tu_oszcze, R), true), oszczedny);

    // The strip layout: no rate line, no sums, no underlines.
    const QStringList pasek = {
        "|Wynagrodzenie|168g|||5.040,00",  "+|Nadgodziny|10g|50||450,00",     "-|Potrącenie|||4|200,00",
        "-|Ubezpiecz.społeczne||||725,26", "|Przychód z PPK firmy||||79,35",  "-|Składka zdrowotna||||410,83",
        "|Składka osoby na PPK||||105,80", "-|Zaliczka na podatek||||362,00", "+|Zwrot kosztów||||100,00",
        "|Przelewem||||3.000,00",          "|Do wypłaty||||786,11 b",
    };
    EXPECT_EQ(Opisy(Pasek(tu_ubogi, R)), pasek);

    // Without holding group 2 back the refund stays among the additions
    // and the sums keep it.
    QString s = TULserwis::DomyslneOpcje(tu_glowny);
    // Only this one character of the default option string changes, turning the holding-back off.
    s[28] = u'0';
    parametry.OpcjeWydrukuList[0].UkladLis = s;
    const QStringList bez = Opisy(Pasek(tu_glowny, R));
    // The refund now comes third, right after the rate and base lines, and the components' sum
    // grows to 5 390,00.
    EXPECT_EQ(bez.mid(2, 4), (QStringList{"+|Zwrot kosztów||||100,00", "+|Nadgodziny|10g|50||450,00",
                                          "-|Potrącenie|||4|200,00 u", "|Suma składników||||5.390,00"}));

    // The tax after deductions, where the layout prints it, under its own short label.
    s = TULserwis::DomyslneOpcje(tu_glowny);
    // Switches on each option position whose table entry is ul_USplusKCH, wherever it sits in the
    // string.
    for (int i = 0; i < LiczbaOpcjiUL; ++i)
        if (TULserwis::Tabela(tu_glowny)[i].ul == ul_USplusKCH)
            s[i] = u'1';
    parametry.OpcjeWydrukuList[0].UkladLis = s;
    TrekordPlac zPodatkiem = R;
    // The amount given here is the one the short label must show: 772,83.
    zPodatkiem.USplusKCh = 772.83;
    const QStringList linie = Opisy(Pasek(tu_glowny, zPodatkiem));
    EXPECT_TRUE(linie.contains(QStringLiteral("|Podatek po odliczen.||||772,83"))) << linie.join(u'\n').toStdString();
}

TEST_F(DrukListy, TheContributionReportWritesZeroLinesWithAnEmptyAmount)
{
    QString s = TULserwis::DomyslneOpcje(tu_glowny);
    // This option adds the contribution report below the payslip.
    s[37] = u'1';
    parametry.OpcjeWydrukuList[0].UkladLis = s;
    TrekordPlac R = WyplataWzorcowa();
    // The code given here reappears in the report line about the thirty-fold limit.
    R.Kod30krotn = QStringLiteral("1");
    const std::vector<TwierszL> W = Pasek(tu_glowny, R);
    QStringList raport;
    bool po = false;
    for (const TwierszL& w : W) {
        // po latches at the first section row, so every row from the report's title on is
        // collected.
        po = po || w.sekc;
        if (po)
            raport << w.nazw.trimmed() + u'=' + (w.rapo ? (w.kwota == 0 ? QString() : ZloNaStr(w.kwota)) : QString());
    }
    EXPECT_EQ(raport.mid(0, 8), (QStringList{"RAPORT O SKŁADKACH  ZUS=", "Numer  NIP  osoby  :=",
                                               "Numer PESEL osoby  :=", "Kod ubezpieczenia  :=",
                                               "Symbol Oddziału NFZ:=", "info o przekr.30 krot.śred.wynagr:  1=",
                                               "Podstawa składek emeryt.rentowej=5.290,00",
                                               "Podstawa składki ubezp.chorobow.="}));
    // Six heading rows plus seventeen amount rows.
    EXPECT_EQ(raport.size(), 6 + 17);
    EXPECT_TRUE(raport.contains(QStringLiteral("Składka chorobowa osoby=")));
    EXPECT_TRUE(raport.contains(QStringLiteral("Kwota przekazana do kasy NFZ=410,83")));
}

// ------------------------------------------------------------ walk and summary
TEST_F(DrukListy, TheSummarySumsEveryPaymentAndItsComponentsPerType)
{
    // NADG and POTR come out marked "x" in the summary and ZWROT, with its empty list, does not;
    // POTR is the one printed with a minus sign.
    TopisSkladnika nadg = SkladnikPaska("NADG", "Nadgodziny", false, 0, {0, 1, 2, 3}).SKopis;
    TopisSkladnika potr = SkladnikPaska("POTR", "Potrącenie", true, 0, {0, 1, 2, 3}).SKopis;
    TopisSkladnika zwrot = SkladnikPaska("ZWROT", "Zwrot kosztów", false, 0, {}).SKopis;
    std::vector<TrekordPlac> w = Wyplaty({"Alfa", "Beta"});
    // Beta's 12,50 component has a type missing from the catalogue and is summed under "Suma
    // innych dodatków".
    w[1].DopisanoSkladnik(SkladnikPaska("OBCY", "Obcy", false, 12.5, {0}));
    for (TrekordPlac& r : w) {
        r.RodzPPK = 0;
        r.WarPPKSumPan = 0;
    }
    TzrodloPaskow zrodlo(w);
    zrodlo.katalog.Opisy = {nadg, zwrot, potr};
    TMojRedit ed;
    TLisDrukuj run;
    run.Ustaw(zrodlo.Parametry(), parametry, wybor, data);
    // DoEdytora runs the whole list into the editor, blocks first and the summary last, and leaves
    // the summary rows in Fwiersze.
    run.DoEdytora(ed);

    QStringList linie;
    for (const TwierszL& l : run.Fwiersze.aWiersze)
        linie << l.znak + u'|' + l.nazw + u'|' + (l.brut ? QStringLiteral("x") : QString()) + u'|'
                     + (l.kwota == TwierszL::NieDane ? QStringLiteral("-") : ZloNaStr(l.kwota, 0, true, true));
    const QStringList oczekiwane = {
        "|Razem suma przeznaczona na wypłaty||7.572,22",
        "|  -  wypłaty realizowane przelewem||6.000,00",
        "|  -  wypłaty realizowane w gotówce||1.572,22",
        "|Suma kosztów płac do zaksięgowania||10.580,00",
        "|Suma składek ub. społecz. cz. pracown||1.450,52",
        "|Suma składek ub. społecz. cz. zakładu||0,00",
        "|Pierwotna suma składek ub. zdrowotnego||821,66",
        "|Suma składek odprowadzonych na NFZ||821,66",
        "|Suma składek zakładu na Fund.Pracy||259,22",
        "|Suma składek zakładu na F.Gw.Św||0,00",
        "|Suma składek zakładu na F.E.P.||0,00",
        "|Suma zaliczek na podatek dochodowy||724,00",
        "|Suma potrąceń bez zalicz. i składek||400,00",
        "|||-",
        "|Zestawienie sum dodatków, potrąceń||-",
        "|Literą \"x\" oznaczono te składniki,||-",
        "|które kształtują koszt wynagrodzeń||-",
        "|||-",
        "+|Nadgodziny|x|900,00",
        "+|Zwrot kosztów||200,00",
        "-|Potrącenie|x|400,00",
        "+|Suma innych dodatków||12,50",
    };
    EXPECT_EQ(linie, oczekiwane);
    const QString tekst = ed.toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("PODSUMOWANIE LISTY")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("1 ALFA JAN")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("2 BETA JAN")));

    // With the firm's PPK flag the PPK lines come, the note without an amount.
    zrodlo.wartosci.I_JEST_PPK = true;
    TMojRedit ed2;
    TLisDrukuj run2;
    run2.Ustaw(zrodlo.Parametry(), parametry, wybor, data);
    run2.DoEdytora(ed2);
    QStringList ppk;
    for (const TwierszL& l : run2.Fwiersze.aWiersze)
        if (l.nazw.contains(QStringLiteral("PPK")) || l.nazw.contains(QStringLiteral("zwykle")))
            ppk << l.nazw + u'=' + (l.kwota == TwierszL::NieDane ? QStringLiteral("-") : ZloNaStr(l.kwota, 0, true, true));
    EXPECT_EQ(ppk, (QStringList{"Suma składek osób na PPK=0,00", "Suma przychodu ze składek PPK zakładu=0,00",
                                "( zwykle składek z poprzedniego miesiąca )=-"}));
    // The note row must show no amount in the editor text either, so no "digit,digit" pattern may
    // appear in it.
    for (const QString& wiersz : ed2.toPlainText().split(u'\n')) {
        if (wiersz.contains(QStringLiteral("zwykle"))) {
            EXPECT_FALSE(wiersz.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << wiersz.toStdString();
        }
    }
}

// ZakresDruku picks what is printed: 0 the current payment without summary, 2 the current payment
// with the whole list's summary, 3 the summary alone, 1 every payment. The current record is never
// moved by a print.
TEST_F(DrukListy, RangesPrintTheirBlocksWhileTheSumsCoverTheWholeList)
{
    const QStringList nazwiska = {"Alfa", "Beta", "Gamma", "Delta", "Epsilon"};
    TzrodloPaskow zrodlo(Wyplaty(nazwiska));
    // The block number stands before the surname; the summary's total.
    const auto bloki = [&](const QString& pdf) {
        QStringList b;
        for (int s = 1; s <= LiczbaStron(pdf); ++s) {
            const auto slowa = SlowaPdf(pdf, s);
            for (size_t i = 1; i < slowa.size(); ++i)
                if (nazwiska.contains(slowa[i].tekst, Qt::CaseInsensitive))
                    b << slowa[i - 1].tekst + u' ' + slowa[i].tekst;
        }
        return b;
    };
    // Returns the last word on the line holding "przeznaczona", the list's total, or "(brak)" when
    // no summary was printed.
    const auto suma = [&](const QString& pdf) {
        for (int s = 1; s <= LiczbaStron(pdf); ++s) {
            const auto slowa = SlowaPdf(pdf, s);
            for (size_t i = 0; i < slowa.size(); ++i) {
                if (slowa[i].tekst != QStringLiteral("przeznaczona"))
                    continue;
                size_t k = i;
                // Words within one point of the same height belong to one line.
                while (k + 1 < slowa.size() && std::abs(slowa[k + 1].y - slowa[i].y) < 1)
                    ++k;
                return slowa[k].tekst;
            }
        }
        return QStringLiteral("(brak)");
    };

    zrodlo.z.UstawNrRekordu(3);
    wybor.ZakresDruku = 0;
    const QString p0 = DrukujPdf(zrodlo, "zakres0.pdf");
    EXPECT_EQ(bloki(p0), QStringList{"1 GAMMA"});
    EXPECT_EQ(suma(p0), QStringLiteral("(brak)"));
    EXPECT_EQ(zrodlo.z.NrRekordu(), 3);

    zrodlo.z.UstawNrRekordu(5);
    wybor.ZakresDruku = 2;
    const QString p2 = DrukujPdf(zrodlo, "zakres2.pdf");
    EXPECT_EQ(bloki(p2), QStringList{"5 EPSILON"});
    EXPECT_EQ(suma(p2), QStringLiteral("18.930,55")); // 5 x 3 786,11
    EXPECT_EQ(zrodlo.z.NrRekordu(), 5) << "the payment that was current stays current";

    wybor.TekstStempla = QStringLiteral("Sporządził:\r\nZatwierdził:");
    wybor.ZakresDruku = 3;
    const QString p3 = DrukujPdf(zrodlo, "zakres3.pdf");
    EXPECT_TRUE(bloki(p3).isEmpty());
    EXPECT_EQ(suma(p3), QStringLiteral("18.930,55"));
    // The stamp text is printed with the summary, so its second line must appear.
    EXPECT_TRUE(TekstPdf(p3).contains(QStringLiteral("Zatwierdził:")));

    wybor.ZakresDruku = 1;
    const QString p1 = DrukujPdf(zrodlo, "zakres1.pdf");
    EXPECT_EQ(bloki(p1), (QStringList{"1 ALFA", "2 BETA", "3 GAMMA", "4 DELTA", "5 EPSILON"}));
}

// ------------------------------------------------------------------- printer
TEST_F(DrukListy, PrinterBlocksAreNeverSplitAndPageNumbersFollowTheFirstPage)
{
    // Twelve people, enough for at least three pages.
    QStringList nazwiska;
    for (int i = 0; i < 12; ++i)
        nazwiska << QStringLiteral("Osoba%1").arg(i, 2, 10, QChar(u'0'));
    TzrodloPaskow zrodlo(Wyplaty(nazwiska));
    // The title is padded with spaces; only the word "premia" is looked for in each block.
    wybor.TytulPaska = QStringLiteral("  premia marcowa  ");
    // Page numbers start at 3, so page s of the file is numbered s + 2.
    wybor.PierwszaStrona = 3;
    const QString pdf = DrukujPdf(zrodlo, "bloki.pdf");
    const int strony = LiczbaStron(pdf);
    ASSERT_GE(strony, 3);
    int razem = 0;
    for (int s = 1; s <= strony; ++s) {
        const auto slowa = SlowaPdf(pdf, s);
        ASSERT_FALSE(slowa.empty());
        EXPECT_EQ(slowa[0].tekst, QStringLiteral("-"));
        EXPECT_EQ(slowa[1].tekst, QString::number(s + 2)) << "the page numbers start at 3";
        int poczatki = 0, konce = 0, tytuly = 0;
        for (size_t i = 0; i + 1 < slowa.size(); ++i) {
            poczatki += slowa[i].tekst.startsWith(QStringLiteral("OSOBA"));
            konce += slowa[i].tekst == QLatin1String("Do") && slowa[i + 1].tekst == QStringLiteral("wypłaty");
            tytuly += slowa[i].tekst == QLatin1String("premia");
        }
        // Each block's surname and its closing "Do wypłaty" fall on the same page, so a page break
        // never splits a block.
        EXPECT_EQ(poczatki, konce) << "page " << s;
        EXPECT_EQ(tytuly, poczatki) << "the title in every block";
        razem += poczatki;
    }
    EXPECT_EQ(razem, 12);

    wybor.PierwszaStrona = 0;
    wybor.ZakresDruku = 0;
    const QString bez = DrukujPdf(zrodlo, "bez_numerow.pdf");
    const auto slowa = SlowaPdf(bez, 1);
    ASSERT_FALSE(slowa.empty());
    // With PierwszaStrona 0 the page opens on the header itself.
    EXPECT_EQ(slowa[0].tekst, QStringLiteral("Lista")) << "the header alone, no page number";
}

// The page header the options dialog proposes, at its longest, prints whole
// inside the page on the upright and on the landscape layouts: the list's name
// to its closing quote; no window is left on the screen after it.
TEST_F(DrukListy, TheLongestProposedHeaderPrintsWholeInsideThePage)
{
    TzrodloPaskow zrodlo({WyplataWzorcowa()});
    wybor.ZakresDruku = 0;
    wybor.PierwszaStrona = 0;
    const QString lista = TnazwyList::UtworzNazwe(2026, 10, QStringLiteral("Wynagrodzenia12"));
    wybor.NaglowekListy =
        ProponowanyNaglowekListy(QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE PIEKARNIA ŁĄCKA"), lista);
    // This firm name gives a proposal of DlugoscNaglowkaListy characters, the longest header the
    // dialog makes.
    ASSERT_EQ(wybor.NaglowekListy.size(), DlugoscNaglowkaListy);
    const QStringList oczekiwane = wybor.NaglowekListy.split(u' ', Qt::SkipEmptyParts);
    for (const TtypUli uklad : {tu_glowny, tu_oszcze, tu_ubogi}) {
        ULserwis().UstawAktualnyUL(uklad);
        const QString pdf = DrukujPdf(zrodlo, QStringLiteral("naglowek%1.pdf").arg(int(uklad)));
        const auto slowa = SlowaPdf(pdf, 1);
        ASSERT_GE(slowa.size(), size_t(oczekiwane.size()));
        const QSizeF strona = RozmiarStrony(pdf);
        QStringList wydrukowane;
        for (qsizetype i = 0; i < oczekiwane.size(); ++i) {
            const TslowoPdf& w = slowa[size_t(i)];
            wydrukowane << w.tekst;
            // Every header word lies on the first word's line and between x 0 and the page width,
            // on each of the three layouts.
            EXPECT_NEAR(w.y, slowa[0].y, 1) << "one line";
            EXPECT_GE(w.x, 0);
            EXPECT_LE(w.x2, strona.width()) << w.tekst.toStdString();
        }
        EXPECT_EQ(wydrukowane, oczekiwane) << "layout " << int(uklad);
        // Printing must leave no top-level window visible, such as a wait window.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left on the screen: " << w->metaObject()->className();
    }
}

TEST_F(DrukListy, AFixedBlockHeightKeepsBlocksApartAndPutsTheSummaryOnANewPage)
{
    // Fixed block height of 120, which the check below compares as 120 mm.
    parametry.OpcjeWydrukuList[0].StalyPas = true;
    parametry.OpcjeWydrukuList[0].Wysokosc = 120;
    TzrodloPaskow zrodlo(Wyplaty({"Alfa", "Beta", "Gamma", "Delta", "Epsilon"}));
    const QString pdf = DrukujPdf(zrodlo, "staly.pdf");
    const int strony = LiczbaStron(pdf);
    int bloki = 0;
    bool podsumowanie = false;
    for (int s = 1; s <= strony; ++s) {
        std::vector<double> gory;
        bool suma = false;
        for (const TslowoPdf& w : SlowaPdf(pdf, s)) {
            if (w.tekst == QLatin1String("JAN"))
                gory.push_back(w.y);
            suma = suma || w.tekst == QLatin1String("Razem");
        }
        for (size_t i = 1; i < gory.size(); ++i)
            EXPECT_GE(gory[i] - gory[i - 1], 120 * Mm - 0.5) << "page " << s;
        bloki += static_cast<int>(gory.size());
        if (suma) {
            podsumowanie = true;
            EXPECT_TRUE(gory.empty()) << "the summary starts a page of its own";
        }
    }
    EXPECT_EQ(bloki, 5);
    EXPECT_TRUE(podsumowanie);

    // A fixed height beyond the page: a block a page, none past its end and
    // no empty page.
    parametry.OpcjeWydrukuList[0].Wysokosc = 297;
    TzrodloPaskow trzy(Wyplaty({"Alfa", "Beta", "Gamma"}));
    const QString wysoki = DrukujPdf(trzy, "staly297.pdf");
    // A height of 297 mm is a whole page or more: one block per page, then the summary on a
    // fourth.
    ASSERT_EQ(LiczbaStron(wysoki), 4);
    for (int s = 1; s <= 4; ++s) {
        const auto slowa = SlowaPdf(wysoki, s);
        EXPECT_GT(slowa.size(), 3u) << "page " << s;
        int jan = 0;
        for (const TslowoPdf& w : slowa) {
            jan += w.tekst == QLatin1String("JAN");
            // No word reaches below the page's 297 mm.
            EXPECT_LE(w.y2, 297 * Mm + 0.5);
        }
        EXPECT_EQ(jan, s < 4 ? 1 : 0) << "page " << s;
    }
}

// Positions at 254 dpi: one pixel is one tenth of a millimetre.
TEST_F(DrukListy, AFixedHeightMeasuredOnAnImage)
{
    parametry.OpcjeWydrukuList[0].StalyPas = true;
    parametry.OpcjeWydrukuList[0].Wysokosc = 120;
    wybor.ZakresDruku = 1;
    TzrodloPaskow zrodlo(Wyplaty({"Alfa", "Beta", "Gamma"}));
    // Drawn onto an image at 254 dpi, not into a PDF, so the rules can be measured in pixels.
    TarkuszTestowy ar(254);
    TLisDrukuj run;
    run.Ustaw(zrodlo.Parametry(), parametry, wybor, data);
    run.NaArkusz(ar);
    ar.Koniec();
    ar.Strona(0).save(FolderWydrukow() + QStringLiteral("/staly_pasek.png"));
    // Rows dark across the whole block width: the double rules of the blocks.
    const QImage& img = ar.Strona(0);
    std::vector<int> reguly;
    for (int y = 0; y < img.height(); ++y) {
        int ciemne = 0;
        for (int x = 0; x < img.width(); ++x)
            ciemne += qGray(img.pixel(x, y)) < 128;
        // A row with more than 1500 dark pixels is a rule, and rows within 3 of the last rule
        // found belong to that same rule.
        if (ciemne > 1500 && (reguly.empty() || y > reguly.back() + 3))
            reguly.push_back(y);
    }
    ASSERT_GE(reguly.size(), 4u);
    // A 2-unit pen on y covers the rows y - 1 and y.
    EXPECT_LE(reguly[0], 0);
    EXPECT_NEAR(reguly[1], 5, 1);
    // 5 + 1 195 = 1 200 px, which at 0,1 mm a pixel is the 120 mm fixed height.
    EXPECT_EQ(reguly[2] - reguly[1], 1195) << "the second block starts 120 mm below the first";
    EXPECT_EQ(reguly[3] - reguly[2], 5);
    EXPECT_EQ(ar.LiczbaStron(), 3) << "two blocks, the third, the summary";
}

TEST_F(DrukListy, TheEconomicalLayoutPutsTheOddLineLeftAndTheStripLayoutPrintsLandscape)
{
    ULserwis().UstawAktualnyUL(tu_oszcze);
    parametry.OpcjeWydrukuList[1].LewyMarg = 20;
    TrekordPlac R = WyplataWzorcowa();
    R.PrzelewGP = 0; // thirteen lines: seven on the left
    R.GotowkaGP = R.DoWyplaty;
    TzrodloPaskow zrodlo({R});
    wybor.ZakresDruku = 0;
    const QString pdf = DrukujPdf(zrodlo, "oszczedny.pdf");
    std::map<QString, TslowoPdf> slowa;
    for (const TslowoPdf& w : SlowaPdf(pdf, 1))
        slowa.emplace(w.tekst, w);
    ASSERT_TRUE(slowa.count("Stawka") && slowa.count("minus") && slowa.count("Przychód") && slowa.count("wypłaty"));
    // srodek is the x in points that splits the two halves, measured from the 20 mm left margin
    // set for this layout.
    const double srodek = (20 + (10 + 5 + 51 + 13 + 23 + 3) * 0.75) * Mm;
    EXPECT_LT(slowa["minus"].x, srodek) << "the seventh line stays left";
    EXPECT_GT(slowa["Przychód"].x, srodek) << "the eighth line opens the right half";
    // The eighth line shares the first line's row, so the right half starts at the top.
    EXPECT_NEAR(slowa["Przychód"].y, slowa["Stawka"].y, 0.5);
    EXPECT_GT(slowa["minus"].y, slowa["wypłaty"].y);
    // The economical layout prints upright, the strip layout below prints landscape.
    EXPECT_LT(RozmiarStrony(pdf).width(), RozmiarStrony(pdf).height());

    ULserwis().UstawAktualnyUL(tu_ubogi);
    const QString pasek = DrukujPdf(zrodlo, "pasek.pdf");
    EXPECT_GT(RozmiarStrony(pasek).width(), RozmiarStrony(pasek).height());
    const QString t = TekstPdf(pasek);
    // The strip joins its pieces with " | "; one or two spaces before the amount are accepted.
    EXPECT_TRUE(t.contains(QStringLiteral("| –Potrącenie  200,00")) || t.contains(QStringLiteral("| –Potrącenie 200,00")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Do wypłaty")));
}

TEST_F(DrukListy, ABlockTallerThanAPageContinuesOnTheNextWithoutAnEmptyPage)
{
    // Every option on plus nine extra components, to make the first block taller than an A5 page.
    parametry.OpcjeWydrukuList[0].UkladLis = QString(66, u'1');
    TrekordPlac R = WyplataWzorcowa();
    for (int i = 1; i <= 9; ++i)
        R.DopisanoSkladnik(SkladnikPaska("DOD", qPrintable(QStringLiteral("Dodatek %1").arg(i)), false, i, {0, 1}));
    TzrodloPaskow zrodlo({R, WyplataWzorcowa(QStringLiteral("Nowak"))});
    const QString plik = katalog.filePath(QStringLiteral("a5.pdf"));
    {
        // A real A5 writer without margins; the scope closes it so the file is complete before it
        // is read.
        QPdfWriter pdf(plik);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        TarkuszTestowy ar(pdf);
        TLisDrukuj run;
        wybor.ZakresDruku = 1;
        wybor.PodsumowanieOsobno = true;
        run.Ustaw(zrodlo.Parametry(), parametry, wybor, data);
        run.NaArkusz(ar);
        ar.Koniec();
    }
    QFile::remove(FolderWydrukow() + QStringLiteral("/a5.pdf"));
    QFile::copy(plik, FolderWydrukow() + QStringLiteral("/a5.pdf"));
    // The first block runs over into page 2; the second fits below its end.
    const int strony = LiczbaStron(plik);
    ASSERT_EQ(strony, 3);
    QStringList wszystkie;
    std::vector<QStringList> naStronie(static_cast<size_t>(strony));
    for (int s = 1; s <= strony; ++s) {
        const auto slowa = SlowaPdf(plik, s);
        ASSERT_FALSE(slowa.empty()) << "page " << s << " is empty";
        for (const TslowoPdf& w : slowa) {
            // 210 mm is the height of A5, and no word may pass it.
            EXPECT_LE(w.y2, 210 * Mm + 0.5) << w.tekst.toStdString() << " past the page end";
            wszystkie << w.tekst;
            naStronie[static_cast<size_t>(s - 1)] << w.tekst;
        }
    }
    EXPECT_TRUE(naStronie[0].contains(QStringLiteral("KOWALSKI")));
    EXPECT_FALSE(naStronie[0].contains(QStringLiteral("przekazana")));
    EXPECT_TRUE(naStronie[1].contains(QStringLiteral("przekazana")));
    EXPECT_TRUE(naStronie[1].contains(QStringLiteral("NOWAK")));
    EXPECT_TRUE(naStronie[2].contains(QStringLiteral("PODSUMOWANIE")) || naStronie[2].contains(QStringLiteral("Razem")));
    EXPECT_EQ(SlowaPdf(plik, 1)[0].tekst, QStringLiteral("1"));
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(wszystkie.count(QString::number(i) + QStringLiteral(",00")), 1) << i;
    EXPECT_EQ(wszystkie.count(QStringLiteral("Teoretyczna")), 2) << "both blocks reach their last lines";
    EXPECT_EQ(wszystkie.count(QStringLiteral("przekazana")), 2);
    EXPECT_EQ(wszystkie.count(QStringLiteral("NOWAK")), 1);
}

// A print to a PDF file proposes its file's name as the exports do: the
// list's name and month, for the current payment alone (a payslip) the
// person and month; a typed name never names another folder. The folder the
// last print went to is proposed the next time.
TEST_F(DrukListy, APrintToPdfProposesTheListsOrThePersonsNameAndMonthInTheFolderLastUsed)
{
    TzrodloPaskow zrodlo(Wyplaty({"Kowalski", "Nowak"}));
    TparamPlace p = zrodlo.Parametry();
    p.Xstatus.RokListy = 2025;
    p.Xstatus.MscListy = 3;
    // Cleared so that the first print finds no remembered folder and proposes none.
    FolderWydrukowPdf().clear();
    QTemporaryDir inny;
    const auto drukuj = [&](int zakres, const QString& plik) {
        wybor.ZakresDruku = zakres;
        dialogi.odpowiedzi.push_back(plik);
        bool naEkran = true;
        DrukujListePlac(p, parametry, wybor, data, naEkran);
        EXPECT_TRUE(QFileInfo::exists(plik));
    };
    drukuj(1, inny.filePath("wybrany.pdf"));
    // Moves the current record to Nowak, whose payslip the range-0 print then names.
    zrodlo.z.Nastepny();
    drukuj(0, katalog.filePath("pasek.pdf"));
    // A table name with path parts, a tab, a backslash, a colon and quotes: the proposed file name
    // keeps only its words and never points into a folder.
    p.Xstatus.NazTabeli = QStringLiteral("../../etc/Płace\t03\\2025: \"premie\"");
    drukuj(2, katalog.filePath("premie.pdf"));
    ASSERT_EQ(dialogi.pokazane.size(), 3u);
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, QStringLiteral("Płace 03 2025 2025-03.pdf"));
    EXPECT_EQ(dialogi.pokazane[0].katalog, QString());
    EXPECT_EQ(dialogi.pokazane[1].nazwaPliku, QStringLiteral("Nowak Jan 2025-03.pdf"));
    // Each proposal uses the folder of the previous print: none at first, then the one the first
    // file went to.
    EXPECT_EQ(dialogi.pokazane[1].katalog, QFileInfo(inny.path()).absoluteFilePath());
    EXPECT_EQ(dialogi.pokazane[2].nazwaPliku, QStringLiteral("etc Płace 03 2025 premie 2025-03.pdf"));
    EXPECT_EQ(dialogi.pokazane[2].katalog, QFileInfo(katalog.path()).absoluteFilePath());
    FolderWydrukowPdf().clear();
}

// ---------------------------------------------------------------- editor
TEST_F(DrukListy, EachLayoutWritesItsBlocksIntoTheEditorAndACancelKeepsWhatWasWritten)
{
    TzrodloPaskow zrodlo(Wyplaty({"Alfa", "Beta", "Gamma"}));
    TMojRedit ed;
    TparamPlace p = zrodlo.Parametry();
    // With the editor attached and DrukNaEkran set, the run writes into the editor instead of
    // starting a printer job.
    p.FmaEdytor = &ed;
    wybor.DrukNaEkran = true;
    wybor.TytulPaska = QStringLiteral("premia");
    for (int t = 0; t < 3; ++t) {
        ULserwis().UstawAktualnyUL(t);
        // Every option on for the layout being tested, so the report and all optional lines are
        // written.
        parametry.OpcjeWydrukuList[static_cast<size_t>(t)].UkladLis = QString(66, u'1');
        bool naEkran = false;
        DrukujListePlac(p, parametry, wybor, data, naEkran);
        EXPECT_TRUE(naEkran);
        EXPECT_EQ(AktualnaDrukarka, nullptr) << "the screen starts no printer job";
        EXPECT_FALSE(ed.FblokujGlobal);
        EXPECT_EQ(ed.FdrkTrescNag, wybor.NaglowekListy);
        const QStringList akapity = ed.toPlainText().split(u'\n');
        ASSERT_GT(akapity.size(), 10) << t;
        EXPECT_EQ(akapity[0], wybor.NaglowekListy);
        const QString tekst = ed.toPlainText();
        for (const char* s : {"1 ALFA JAN", "3 GAMMA JAN", "PODSUMOWANIE LISTY", "premia", "786,11"})
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << t << " " << s;
        if (t == tu_glowny) {
            EXPECT_TRUE(tekst.contains(QStringLiteral("RAPORT O SKŁADKACH  ZUS")));
        }
        // The document for review, in the build folder.
        QPdfWriter podglad(FolderWydrukow() + QStringLiteral("/edytor%1.pdf").arg(t));
        ed.document()->print(&podglad);
        if (t == tu_oszcze) {
            // A row holds a line of each half.
            const auto dwie = std::count_if(akapity.begin(), akapity.end(), [](const QString& a) {
                return a.count(QStringLiteral("składnik")) == 2;
            });
            // Three rows carry "składnik" twice, a line from each half side by side.
            EXPECT_EQ(dwie, 3);
        }
        if (t == tu_ubogi) {
            EXPECT_TRUE(tekst.contains(QStringLiteral(" | –Potrącenie  200,00")));
            EXPECT_FALSE(tekst.contains(QStringLiteral("RAPORT")));
        }
    }

    // A cancel in the wait window after the first payment: the silent
    // abort, the editor finished with the first block in it.
    ULserwis().UstawAktualnyUL(tu_glowny);
    TDlgCzekaj czekaj(nullptr);
    p.FmaCzekaj = &czekaj;
    // singleShot(0) fires at the first event processing inside the run, setting the cancel flag
    // that the run then notices.
    QTimer::singleShot(0, [&czekaj] { czekaj.Fanulowano = true; });
    bool naEkran = false;
    // The cancel ends the run with EPrzerwanie, yet the editor is unblocked, the wait window
    // hidden and the grid controls re-enabled.
    EXPECT_THROW(DrukujListePlac(p, parametry, wybor, data, naEkran), EPrzerwanie);
    EXPECT_FALSE(ed.FblokujGlobal);
    EXPECT_FALSE(czekaj.isVisible());
    EXPECT_FALSE(zrodlo.z.KontrolkiWylaczone());
    const QString tekst = ed.toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("1 ALFA JAN")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("2 BETA JAN")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("PODSUMOWANIE")));
}

// A strip piece wider than a row is split at the row width; nothing is lost.
TEST(KawalkiPaska, APieceWiderThanARowIsSplitAndRowsKeepWholePieces)
{
    // Width is counted in characters, so the limit of 10 means ten characters.
    const auto znaki = [](const QString& s) { return static_cast<int>(s.size()); };
    const QStringList kawalki = {" | abc", " | 0123456789ABCDEFGHIJ", " | xy", " | klmnopq"};
    const QStringList rzedy = RzedyKawalkow(kawalki, 10, znaki);
    // The 23-character piece is cut into 10, 10 and 3, and those last 3 share a row with " | xy"
    // because 3 + 5 ≤ 10; " | klmnopq" would make 18, so it starts a new row.
    EXPECT_EQ(rzedy, (QStringList{" | abc", " | 0123456", "789ABCDEFG", "HIJ | xy", " | klmnopq"}));
    EXPECT_EQ(rzedy.join(QString()), kawalki.join(QString()));
    for (const QString& r : rzedy)
        EXPECT_LE(r.size(), 10);
    EXPECT_TRUE(RzedyKawalkow({}, 10, znaki).isEmpty());
}

// A payment that cannot be read ends the job: the error reaches the caller,
// no half document is left and the grid follows the list again.
TEST_F(DrukListy, AFailedRunLeavesNoHalfDocument)
{
    struct TzrodloZBledem : TzrodloPaskow {
        using TzrodloPaskow::TzrodloPaskow;
        void RplacyKompletny(TrekordPlac& R) override
        {
            // The second record fails to read, after the first block has already been laid out.
            if (z.NrRekordu() == 2)
                throw EMojeBledy(QStringLiteral("XUszkodzona wypłata"));
            TzrodloPaskow::RplacyKompletny(R);
        }
    } zrodlo(Wyplaty({"Alfa", "Beta", "Gamma"}));
    const QString plik = katalog.filePath(QStringLiteral("blad.pdf"));
    dialogi.odpowiedzi.push_back(plik);
    bool naEkran = true;
    // KomunikatBledu runs the print and returns the text of the error that reached it.
    EXPECT_EQ(KomunikatBledu([&] { DrukujListePlac(zrodlo.Parametry(), parametry, wybor, data, naEkran); }),
              QStringLiteral("XUszkodzona wypłata"));
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_EQ(AktualnaDrukarka, nullptr);
    EXPECT_FALSE(zrodlo.z.KontrolkiWylaczone());
    // The temporary folder holds no file, hidden ones included, so nothing of the failed job
    // remains.
    EXPECT_TRUE(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no work file left";
}
