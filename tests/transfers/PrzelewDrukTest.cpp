// Transfers printed on paper: the overprint forms at the positions of the
// parameters, the drawn form when no pictures are stored, and the refusal of
// a form with no positions. Printed to PDF and read back with pdftotext.
#include "ZestawTestowy.h"
#include "PrzelewyTestowe.h"
#include "SkryptDialogowPlikow.h"

#include "framework/core/Czcionki.h"
#include "framework/core/Teksty.h"
#include "dialogs/DrukDokumentu.h"
#include "framework/ui/Drukarka.h"
#include "tests/framework_core/ArkuszTestowy.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewDruk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// 72 points per inch over 25.4 mm per inch is about 2.835 points per millimetre, and every PDF
// position is divided by this.
constexpr double kPkt = 72.0 / 25.4; // points in a millimetre
// The grouped form that an all-digit recipient account is printed in, however it was typed.
const QString kKonto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");

// Only the listed parameter slots are set; every other slot keeps its default value.
TparamPrzelewu Polozenia(std::initializer_list<std::pair<int, const char*>> wartosci)
{
    TparamPrzelewu p;
    for (const auto& [n, w] : wartosci)
        p[static_cast<std::size_t>(n)] = QString::fromUtf8(w);
    return p;
}

// The F-112 layout of these tests, in millimetres; parts 140 mm apart across and 100 mm down.
TparamPrzelewu ParamF112()
{
    // The US positions are included as well, so the same set also prints F-131.
    return Polozenia({{pp_xy_Odcinek, "140 100"}, {pp_xy_KratkaZn, "5"}, {pp_xy_OdbNazwa, "10 10"},
                      {pp_xy_OdbNazCd, "10 16"}, {pp_xy_OdbKonto, "10 24"}, {pp_xy_WysKwoty, "70 36"},
                      {pp_xy_ZlcNazwa, "10 50"}, {pp_xy_ZlcNazCd, "10 56"}, {pp_xy_ZlcKonto, "10 64"},
                      {pp_xy_Tytulem1, "10 72"}, {pp_xy_Tytulem2, "10 78"}, {pp_xy_DataZlec, "100 88"},
                      {pp_xy_USident, "10 40"}, {pp_xy_UStypId, "64 40"}, {pp_xy_USokres, "10 44"},
                      {pp_xy_USformu, "50 44"}, {pp_xy_USdecyz, "10 80"}});
}

class DrukPrzelewu : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    // Set once for the whole suite, before any test prints.
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        ASSERT_TRUE(JestPdftotext()) << "pdftotext is needed to read the printouts back";
        Skrypt().Wyczysc();
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    }
    void TearDown() override
    {
        // BezPolozenOdmowaBezPliku sets this hook to a lambda that captures a local list, so it
        // must not outlive the test.
        HakDokumentuPrzelewow = nullptr;
    }
    QString Pdf(const QString& nazwa) const { return katalog.filePath(nazwa); }
    // Prints into the named PDF; false when printing refused.
    bool Drukuj(int rodzaj, const TdanePrzelewu& d, const TparamPrzelewu& p, const QString& nazwa)
    {
        // The queued path answers the file dialog that asks where the PDF goes.
        TskryptDialogowPlikow dialogi;
        dialogi.odpowiedzi.push_back(Pdf(nazwa));
        return DrukujPrzelew(nullptr, nullptr, rodzaj, d, p, QStringLiteral("Przelew"), false);
    }
};

// The words of one line starting at (x, y) millimetres, no further right than
// szer millimetres, joined by blanks.
QString Wiersz(const std::vector<TslowoPdf>& slowa, double x, double y, double szer = 120)
{
    // Words within 2.5 pt of the line's height, starting no more than 1.5 pt left of x. For (10,
    // 24) that means y near 68.0 pt and x from 26.9 to 368.5 pt. They are joined in the order
    // SlowaPdf gives them, not sorted by x.
    QStringList w;
    for (const TslowoPdf& s : slowa)
        if (std::abs(s.y - y * kPkt) < 2.5 && s.x > x * kPkt - 1.5 && s.x < (x + szer) * kPkt)
            w << s.tekst;
    return w.join(u' ');
}

// Only exact matches of a whole word.
std::vector<TslowoPdf> Slowa(const std::vector<TslowoPdf>& slowa, const QString& tekst)
{
    std::vector<TslowoPdf> w;
    for (const TslowoPdf& s : slowa)
        if (s.tekst == tekst)
            w.push_back(s);
    return w;
}

// Counts lines that start with the text, anchored on each word equal to its first word. For kKonto
// the anchor is "61", and the rest of that line must follow.
int Linie(const std::vector<TslowoPdf>& slowa, const QString& tekst)
{
    int n = 0;
    for (const TslowoPdf& s : slowa)
        if (s.tekst == tekst.section(u' ', 0, 0) && Wiersz(slowa, s.x / kPkt, s.y / kPkt).startsWith(tekst))
            ++n;
    return n;
}

// Page 1 rendered at 40 dpi.
QImage Obraz(const QString& pdf)
{
    const QString rdzen = pdf + QStringLiteral("-obraz");
    QProcess p;
    // -singlefile makes pdftoppm write rdzen.png with no page-number suffix.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, rdzen});
    // If pdftoppm fails or is missing, no file is written, the image is null, and the callers
    // assert on that.
    p.waitForFinished(30000);
    return QImage(rdzen + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int Piksele(const QImage& obraz, QRgb kolor)
{
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            n += (obraz.pixel(x, y) | 0xFF000000u) == (kolor | 0xFF000000u);
    return n;
}

} // namespace

TEST_F(DrukPrzelewu, F112CzteryCzesciDataRazKwotaWKratkach)
{
    TdanePrzelewu d = WzorPrzelewu();
    // The typed grouping is ignored, and the print is expected in kKonto's grouping.
    d.StrOdbior.ElemSp[3] = QStringLiteral("6110901014 000007121981 2874"); // any grouping typed
    TparamPrzelewu p = ParamF112();
    // Capitals are switched on, so the names below are expected in upper case.
    p[pp_DuzymiLiterami] = QStringLiteral("1");
    const TdanePrzelewu przed = d;
    ASSERT_TRUE(Drukuj(rp_Nadruk_F_112, d, p, QStringLiteral("f112.pdf")));
    // Printing works on its own copy; the caller's transfer must be unchanged.
    EXPECT_EQ(d, przed) << "the caller's transfer stays as it was";
    const auto s = SlowaPdf(Pdf(QStringLiteral("f112.pdf")), 1);
    // The four parts sit at the offsets of xy_Odcinek "140 100": across, down, and both.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {140, 0}, {0, 100}, {140, 100}}) {
        SCOPED_TRACE(testing::Message() << "part " << dx << "," << dy);
        EXPECT_EQ(Wiersz(s, 10 + dx, 24 + dy), kKonto);
        EXPECT_EQ(Wiersz(s, 10 + dx, 10 + dy), QStringLiteral("JAN KOWALSKI"));
        EXPECT_EQ(Wiersz(s, 10 + dx, 72 + dy), QStringLiteral("WYNAGRODZENIE 03.2026"));
        EXPECT_EQ(Wiersz(s, 10 + dx, 50 + dy), QStringLiteral("PRZYKŁADOWA FIRMA SP. Z O.O."));
        // The ordering party's account is all digits: it is grouped too.
        EXPECT_EQ(Wiersz(s, 10 + dx, 64 + dy), QStringLiteral("60 1020 1026 0000 0422 7020 1111"));
        // "1.234,50": seven characters, one box pitch (5 mm) apart.
        std::vector<double> xs;
        QString kwota;
        for (const TslowoPdf& w : s)
            if (std::abs(w.y - (36 + dy) * kPkt) < 2.5 && w.x > (69 + dx) * kPkt && w.x < (120 + dx) * kPkt) {
                kwota += w.tekst;
                xs.push_back(w.x / kPkt);
            }
        // The thousands dot is not printed, which leaves the seven characters of "1234,50".
        EXPECT_EQ(kwota, QStringLiteral("1234,50"));
        ASSERT_EQ(xs.size(), 7u);
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], 70 + dx + 5.0 * static_cast<double>(i), 0.8) << i;
    }
    const auto data = Slowa(s, QStringLiteral("31.03.2026"));
    // The date appears in one part only, the lower right one: x 100 + 140 = 240 mm and y 88 + 100
    // = 188 mm.
    ASSERT_EQ(data.size(), 1u) << "the date once";
    EXPECT_NEAR(data[0].x / kPkt, 240, 0.8);
    EXPECT_NEAR(data[0].y / kPkt, 188, 1);
}

TEST_F(DrukPrzelewu, F131GwiazdkiIdentyfikatorBezKresekBezTytulu)
{
    TdanePrzelewu d = WzorPodatku();
    d.wlasne[3] = QStringLiteral("1.234,50");
    d.StrZlecaj.ElemSp[6] = QStringLiteral("123-456-32-18");
    d.StrZlecaj.ElemSp[3] = QStringLiteral("60-1020-1026"); // not all digits: printed as typed
    ASSERT_TRUE(Drukuj(rp_Nadruk_F_131, d, ParamF112(), QStringLiteral("f131.pdf")));
    const auto s = SlowaPdf(Pdf(QStringLiteral("f131.pdf")), 1);
    // The amount is printed with leading asterisks, in all four parts.
    EXPECT_EQ(Slowa(s, QStringLiteral("**1234,50")).size(), 4u);
    EXPECT_EQ(Wiersz(s, 10, 64), QStringLiteral("60-1020-1026"));
    // Spaces are removed before comparing, so only the digits count; the dashes typed in the NIP
    // are not printed.
    EXPECT_EQ(Wiersz(s, 10, 40, 50).remove(u' '), QStringLiteral("1234563218"));
    EXPECT_EQ(Wiersz(s, 64, 40, 10), QStringLiteral("P"));
    EXPECT_EQ(Wiersz(s, 10, 44, 30).remove(u' '), QStringLiteral("26M03"));
    // The recipient account is grouped in all four parts.
    EXPECT_EQ(Linie(s, kKonto), 4);
    // F-131 prints no title, although the tax sample has one.
    EXPECT_TRUE(Slowa(s, QStringLiteral("PIT-4R")).empty()) << "no title on F-131";
    EXPECT_EQ(Slowa(s, QStringLiteral("31.03.2026")).size(), 1u);
}

TEST_F(DrukPrzelewu, F111DataNaGorzeKontoWDwochWierszach)
{
    TparamPrzelewu p = ParamF112();
    // Three numbers in this layout's xy_Odcinek; the checks below expect the second part 60 mm
    // across and 140 mm down.
    p[pp_xy_Odcinek] = QStringLiteral("60 140 45");
    p[pp_xy_OdbKonto] = QStringLiteral("10 24 30 36");
    p[pp_xy_WysKwoty] = QStringLiteral("70 36 48");
    p[pp_xy_OdbNazwa] = QStringLiteral("10 10 60 10");
    p[pp_xy_ZlcNazwa] = QStringLiteral("10 50 75 15");
    ASSERT_TRUE(Drukuj(rp_Nadruk_F_111, WzorPrzelewu(), p, QStringLiteral("f111.pdf")));
    const auto s = SlowaPdf(Pdf(QStringLiteral("f111.pdf")), 1);
    const auto data = Slowa(s, QStringLiteral("31.03.2026"));
    ASSERT_EQ(data.size(), 1u);
    // The date is printed once, at 100 + 60 = 160 mm across and 88 mm down, in the upper part.
    EXPECT_NEAR(data[0].x / kPkt, 160, 0.8);
    EXPECT_NEAR(data[0].y / kPkt, 88, 1);
    EXPECT_EQ(Wiersz(s, 70, 24), kKonto);
    EXPECT_EQ(Wiersz(s, 70, 164), kKonto);
    // The same left-column checks are made for the upper part and the part 140 mm lower.
    for (const double dy : {0.0, 140.0}) {
        const QString pierwszy = Wiersz(s, 0, 30 + dy, 50);
        const QString drugi = Wiersz(s, 0, 36 + dy, 50);
        EXPECT_FALSE(drugi.isEmpty()) << "an account wider than the column goes on";
        // The two lines joined together, with spaces removed, must give the whole account.
        EXPECT_EQ(QString(pierwszy + drugi).remove(u' '), BezSpacji(kKonto));
        EXPECT_EQ(Wiersz(s, 0, 48 + dy, 50), QStringLiteral("1234,50"));
        EXPECT_TRUE(Wiersz(s, 0, 60 + dy, 50).startsWith(QStringLiteral("Jan Kowalski ul. Polna")));
    }
}

TEST_F(DrukPrzelewu, FormularzRysowanyBezObrazkow)
{
    // An empty set of parameters: no positions and no pictures.
    TparamPrzelewu p; // no positions: the program draws its own form
    ASSERT_TRUE(Drukuj(rp_Skan_2Kolory, WzorPrzelewu(), p, QStringLiteral("czerwony.pdf")));
    const auto s1 = SlowaPdf(Pdf(QStringLiteral("czerwony.pdf")), 1);
    const auto s2 = SlowaPdf(Pdf(QStringLiteral("czerwony.pdf")), 2);
    ASSERT_FALSE(s2.empty()) << "two pages";
    // The account appears twice on each of the two pages.
    EXPECT_EQ(Linie(s1, kKonto), 2);
    EXPECT_EQ(Linie(s2, kKonto), 2);
    const auto data = Slowa(s1, QStringLiteral("31.03.2026"));
    ASSERT_EQ(data.size(), 1u);
    // The date is printed on page 1 only, in its part below 120 mm.
    EXPECT_GT(data[0].y / kPkt, 120) << "on the lower part";
    EXPECT_TRUE(Slowa(s2, QStringLiteral("31.03.2026")).empty());
    EXPECT_EQ(Slowa(s1, QStringLiteral("1234,50")).size(), 2u);

    const QImage czerwony = Obraz(Pdf(QStringLiteral("czerwony.pdf")));
    ASSERT_FALSE(czerwony.isNull());
    czerwony.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/przelew_rysowany.png"));
    // The line colour and the field colour of the drawn form both appear in colour.
    EXPECT_GT(Piksele(czerwony, qRgb(255, 64, 64)), 0);
    EXPECT_GT(Piksele(czerwony, qRgb(255, 192, 192)), 0);

    // Printed again with gray switched on; neither red may remain, and the gray must appear.
    p[pp_KolorNaSzare] = QStringLiteral("1");
    ASSERT_TRUE(Drukuj(rp_Skan_2Kolory, WzorPrzelewu(), p, QStringLiteral("szary.pdf")));
    const QImage szary = Obraz(Pdf(QStringLiteral("szary.pdf")));
    ASSERT_FALSE(szary.isNull());
    EXPECT_EQ(Piksele(szary, qRgb(255, 64, 64)), 0);
    EXPECT_EQ(Piksele(szary, qRgb(255, 192, 192)), 0);
    EXPECT_GT(Piksele(szary, qRgb(208, 208, 208)), 0);
}

TEST_F(DrukPrzelewu, BezPolozenOdmowaBezPliku)
{
    TparamPrzelewu p = ParamF112();
    // Every position slot, from pp_xy_Odcinek to the end, is cleared.
    for (int n = pp_xy_Odcinek; n < IleParametrowPrzelewu; ++n)
        p[static_cast<std::size_t>(n)].clear();
    EXPECT_FALSE(Drukuj(rp_Nadruk_F_112, WzorPrzelewu(), p, QStringLiteral("brak.pdf")));
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Brak opisu położenia pól formularza F-112 w parametrach przelewów."));
    // The refusal comes before the file dialog, so no PDF is written.
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("brak.pdf"))));
    // A position reading 0 is a position.
    p[pp_xy_OdbNazwa] = QStringLiteral("0 0");
    // With only that one position, F-111 prints.
    EXPECT_TRUE(Drukuj(rp_Nadruk_F_111, WzorPrzelewu(), p, QStringLiteral("zero.pdf")));
    EXPECT_TRUE(QFile::exists(Pdf(QStringLiteral("zero.pdf"))));

    // The print dialog cancelled: nothing printed.
    HakUstawieniaDrukarki = [](QWidget*, QPrinter& drukarka, bool opcje) {
        EXPECT_TRUE(opcje);
        EXPECT_EQ(drukarka.pageLayout().orientation(), QPageLayout::Landscape) << "F-112 prints across";
        return false;
    };
    // The hook is reset when the test leaves this scope, whichever way it leaves.
    const auto bezHaka = qScopeGuard([] { HakUstawieniaDrukarki = nullptr; });
    {
        TskryptDialogowPlikow dialogi;
        dialogi.odpowiedzi.push_back(Pdf(QStringLiteral("anulowany.pdf")));
        EXPECT_FALSE(DrukujPrzelew(nullptr, nullptr, rp_Nadruk_F_112, WzorPrzelewu(), ParamF112(), QStringLiteral("Przelew"),
                                   true));
        // The cancel comes before the file dialog, so that dialog is never shown and its queued
        // path is never used.
        EXPECT_TRUE(dialogi.pokazane.empty());
    }
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("anulowany.pdf"))));

    // Through the emission: the same refusal, and false.
    QStringList dokument{"[Ustawienia]", "WybranyPrzelew=1"};
    // The parameters document lives in this list: reading copies it out and writing replaces it.
    HakDokumentuPrzelewow = [&](TModulBazy*, bool pisz, QStringList& l) { pisz ? void(dokument = l) : void(l = dokument); };
    Skrypt().Wyczysc();
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(Pdf(QStringLiteral("emisja.pdf")));
    QString plik;
    // The stored choice is 1 and no positions exist, so the emission is refused with the F-131
    // message.
    EXPECT_FALSE(EmisjaPrzelewu(nullptr, nullptr, TsciezkiProgramu{}, WzorPrzelewu(), QStringLiteral("Przelew"), false, 0, plik));
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Brak opisu położenia pól formularza F-131 w parametrach przelewów."));
    EXPECT_TRUE(dialogi.pokazane.empty());
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("emisja.pdf"))));
}

TEST_F(DrukPrzelewu, FormularzZObrazkow)
{
    // A 300 x 400 picture: field colour with a band of the line colour.
    QImage obraz(300, 400, QImage::Format_RGB32);
    // The field colour fills the picture, and the top 20 rows get the line colour.
    obraz.fill(QColor(255, 192, 192));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x)
            obraz.setPixel(x, y, qRgb(255, 64, 64));
    // Every kind reports a picture, and each one loads the same image.
    HakJestObrazkaPrzelewu = [](TModulBazy*, TrodzajBMPprzelewu) { return true; };
    HakObrazkowPrzelewu = [&](TModulBazy*, TrodzajBMPprzelewu, QImage& o) { o = obraz; return true; };
    const auto hakow = qScopeGuard([] {
        HakJestObrazkaPrzelewu = nullptr;
        HakObrazkowPrzelewu = nullptr;
    });
    // Positions in picture units: 1500 / 300 = 5 tenths of a millimetre each.
    TparamPrzelewu p = Polozenia({{pp_xy_Odcinek, "300 400"}, {pp_xy_OdbKonto, "20 50"},
                                  {pp_xy_DataZlec, "200 100"}, {pp_KolorNaSzare, "1"}});
    ASSERT_TRUE(Drukuj(rp_Skan_2Kolory, WzorPrzelewu(), p, QStringLiteral("obrazek.pdf")));
    const auto s1 = SlowaPdf(Pdf(QStringLiteral("obrazek.pdf")), 1);
    // 20 and 50 picture units are 10 and 25 mm.
    EXPECT_EQ(Wiersz(s1, 10, 25), kKonto);
    // The picture height is 400 × 0.5 = 200 mm; half of that puts the lower part 100 mm down, so
    // 25 mm becomes 125 mm.
    EXPECT_EQ(Wiersz(s1, 10, 125), kKonto) << "the lower part, half the picture down";
    const auto data = Slowa(s1, QStringLiteral("31.03.2026"));
    ASSERT_EQ(data.size(), 1u);
    // 100 units is 50 mm, plus the 100 mm offset of the lower part.
    EXPECT_NEAR(data[0].y / kPkt, 150, 1);
    EXPECT_TRUE(Slowa(SlowaPdf(Pdf(QStringLiteral("obrazek.pdf")), 2), QStringLiteral("31.03.2026")).empty());
    const QImage szary = Obraz(Pdf(QStringLiteral("obrazek.pdf")));
    // With gray on, neither picture colour reaches the PDF.
    EXPECT_EQ(Piksele(szary, qRgb(255, 64, 64)), 0);
    EXPECT_EQ(Piksele(szary, qRgb(255, 192, 192)), 0);
    EXPECT_GT(Piksele(szary, qRgb(208, 208, 208)), 0);

    // No picture width: an error, and no document.
    p[pp_xy_Odcinek] = QStringLiteral("0 400");
    Skrypt().Wyczysc();
    // A width of 0 cannot scale the positions, so printing is refused before the file dialog and
    // the message names the key.
    EXPECT_FALSE(Drukuj(rp_Skan_2Kolory, WzorPrzelewu(), p, QStringLiteral("bez.pdf")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("xy_Odcinek")));
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("bez.pdf"))));
}
