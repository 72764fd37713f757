// The editor's spelling check: the marks, the words passed over, the switch
// and the plain-text mode, the menu of a misspelt word, the user's word list
// and an installation without the dictionary.
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/Pisownia.h"
#include "framework/core/Bledy.h"
#include "framework/core/Czcionki.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/StronyKodowe.h"

#include "FolderProgramuTestu.h"
#include "Podmiana.h"
#include "ZestawTestowy.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QImage>
#include <QLockFile>
#include <QPainter>
#include <QProcess>
#include <QToolTip>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The words the editor marks on the screen, drawn afresh (the words
// waiting for a verdict judged first).
QStringList Zaznaczone(TMojRedit& r)
{
    TpodkreslaczPisowni* p = r.Podkreslacz();
    r.viewport()->repaint();
    if (!Doczekaj([p] { return !p->Oczekuje(); }, 20000))
        return {QStringLiteral("(czeka)")};
    r.viewport()->repaint();
    return p->Zaznaczone();
}

// The mark's red pixels under the word's first occurrence, as the screen shows it.
int CzerwoneWSlowie(TMojRedit& r, const QString& slowo)
{
    const QImage obraz = r.viewport()->grab().toImage();
    const int p = int(r.toPlainText().indexOf(slowo));
    if (p < 0)
        return -1;
    QTextCursor a(r.document()), b(r.document());
    a.setPosition(p);
    b.setPosition(p + int(slowo.size()));
    const QRect ra = r.cursorRect(a), rb = r.cursorRect(b);
    int ile = 0;
    for (int y = ra.top(); y <= ra.bottom() + 3 && y < obraz.height(); ++y)
        for (int x = ra.left(); x < rb.left() && x < obraz.width(); ++x)
            if (obraz.pixelColor(x, y) == TpodkreslaczPisowni::KolorZnaku())
                ++ile;
    return ile;
}

class Pisownia : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        e = std::make_unique<Tedytorek>();
        Pokaz(*e);
        Skrypt().Wyczysc();
    }
    QAction* A(const char* n) const { return e->Rama->Akcja(QString::fromLatin1(n)); }
    TMojRedit& R() const { return *e->Redyt; }
    TpodkreslaczPisowni* P() const { return R().Podkreslacz(); }
    void Pokaz(Tedytorek& okno)
    {
        okno.resize(700, 500);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }
    void Tekst(const QStringList& linie)
    {
        R().CzyscEdytor();
        for (const QString& l : linie)
            R().WierszLewo(l);
        R().StartEdycji();
    }
    // The misspelt word's menu, opened as a right click on it opens it.
    QMenu* MenuSlowa(const QString& slowo)
    {
        QTextCursor k(R().document());
        k.setPosition(int(R().toPlainText().indexOf(slowo)) + 2);
        const QPoint p = R().cursorRect(k).center();
        QContextMenuEvent z(QContextMenuEvent::Mouse, p, R().viewport()->mapToGlobal(p));
        QApplication::sendEvent(R().viewport(), &z);
        return R().findChild<QMenu*>(QStringLiteral("MenuPisowni"));
    }
    // The item of the Format menu that runs the action.
    QAction* PozycjaMenu() const
    {
        for (QAction* a : e->MenuFormat->actions())
            if (a->text() == QStringLiteral("S&prawdzaj pisownię"))
                return a;
        return nullptr;
    }

    QTemporaryDir katalog;
    // Another installation's words must not count here.
    TfolderProgramuTestu program{katalog.path()};
    std::unique_ptr<Tedytorek> e;
};

TEST(SlowaPisowni, PomijaLiczbyKwotyDatyIdentyfikatoryIWersaliki)
{
    const QString t = QStringLiteral(
        "Wypłata 4 300,00 zł dla Kowalski-Nowak (PESEL 85010112345, NIP 123-456-32-18) z 31.01.2026 r. — ZUS, "
        "KOWALSKI, iPhone, x3, m.in. www.zorvant.pl jan@firma.pl C:/dane <<<_nowa_strona_>>> „Żółć”");
    QStringList slowa;
    for (const TslowoTekstu& s : SlowaDoSprawdzenia(t))
        slowa << t.mid(s.od, s.dlugosc);
    EXPECT_EQ(slowa, (QStringList{"Wypłata", "zł", "dla", "Kowalski", "Nowak", "Żółć"}));
}

// Only the misspelt word is marked, on the screen only; the words the check
// passes over are not, though the dictionary knows none of them.
TEST_F(Pisownia, ZaznaczaBledneSlowoNaEkranieTylko)
{
    ASSERT_TRUE(A("AkcjaPisownia")->isEnabled());
    EXPECT_TRUE(A("AkcjaPisownia")->isVisible());
    EXPECT_FALSE(A("AkcjaPisownia")->isChecked());
    Tekst({QStringLiteral("Wynagrodzenie zasadnicze: wynagrodzenie, wynagrodzenei i Żółć."),
           QStringLiteral("WYNAGRODZENEI wynagrodzenei2026 PESELu 85010112345 123-456-32-18 4 300,00 zł "
                          "12.03.2026r www.wynagrodzenei.pl wynagrodzenei@firma.pl")});
    const QByteArray rtf = ZapiszRtf(*R().document());
    A("AkcjaPisownia")->trigger();
    EXPECT_TRUE(A("AkcjaPisownia")->isChecked());
    ASSERT_NE(PozycjaMenu(), nullptr);
    EXPECT_TRUE(PozycjaMenu()->isChecked()) << "the menu item follows the action";
    EXPECT_EQ(Zaznaczone(R()), QStringList{"wynagrodzenei"});
    // A red wavy line under the word on the screen, none under the right ones.
    EXPECT_GT(CzerwoneWSlowie(R(), "wynagrodzenei"), 10);
    EXPECT_EQ(CzerwoneWSlowie(R(), "wynagrodzenie,"), 0);
    EXPECT_EQ(CzerwoneWSlowie(R(), "Żółć"), 0);
    EXPECT_EQ(CzerwoneWSlowie(R(), "WYNAGRODZENEI"), 0);
    // The document's own formats stay as they were.
    EXPECT_EQ(ZapiszRtf(*R().document()), rtf);
    EXPECT_FALSE(R().document()->isModified());

    // A word typed is marked as it comes.
    R().setFocus();
    R().moveCursor(QTextCursor::End);
    QTest::keyClicks(&R(), " bledny");
    EXPECT_EQ(Zaznaczone(R()), (QStringList{"wynagrodzenei", "bledny"}));
    EXPECT_GT(CzerwoneWSlowie(R(), "bledny"), 10);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    e->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/EdytorPisownia.png"));
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

// Off: the marks go at once, the action unchecked, the page width set again.
TEST_F(Pisownia, WylaczenieZdejmujeZnakiIUstalaSzerokosc)
{
    const Tpodmiana obszar(DrukarkaEdytora().obszar, [](int& w, int& h) {
        w = 1900;
        h = 2770;
        return true;
    });
    Tekst({QStringLiteral("Premja kwartalna i zasilek chorobowy.")});
    A("AkcjaPisownia")->trigger();
    EXPECT_EQ(Zaznaczone(R()), (QStringList{"Premja", "zasilek"}));
    R().setLineWrapMode(QTextEdit::WidgetWidth);
    A("AkcjaPisownia")->trigger();
    EXPECT_FALSE(A("AkcjaPisownia")->isChecked());
    EXPECT_FALSE(PozycjaMenu()->isChecked());
    EXPECT_FALSE(R().Pisownia());
    EXPECT_TRUE(Zaznaczone(R()).isEmpty());
    EXPECT_EQ(CzerwoneWSlowie(R(), "Premja"), 0);
    EXPECT_EQ(R().lineWrapMode(), QTextEdit::FixedPixelWidth) << "the page width recomputed";
    // Typing with the check off marks nothing.
    R().moveCursor(QTextCursor::End);
    R().insertPlainText(QStringLiteral(" stazowy"));
    EXPECT_TRUE(Zaznaczone(R()).isEmpty());
    EXPECT_EQ(CzerwoneWSlowie(R(), "stazowy"), 0);
    // On again through the menu item.
    PozycjaMenu()->trigger();
    EXPECT_TRUE(A("AkcjaPisownia")->isChecked());
    EXPECT_EQ(Zaznaczone(R()), (QStringList{"Premja", "zasilek", "stazowy"}));
}

// Plain-text mode hides and disables the action with the other formatting
// ones and marks nothing; formatted text brings both back.
TEST_F(Pisownia, TrybTekstowyChowaIWylacza)
{
    R().SprawdzajPisownie(true);
    R().FstylNotatnik = true;
    R().CzyscEdytor();
    R().insertPlainText(QStringLiteral("zasilek i premja"));
    EXPECT_FALSE(A("AkcjaPisownia")->isVisible());
    EXPECT_FALSE(A("AkcjaPisownia")->isEnabled());
    EXPECT_FALSE(PozycjaMenu()->isVisible());
    EXPECT_FALSE(P()->Wlaczony());
    EXPECT_TRUE(Zaznaczone(R()).isEmpty());
    EXPECT_EQ(CzerwoneWSlowie(R(), "zasilek"), 0);
    R().FstylNotatnik = false;
    R().CzyscEdytor();
    EXPECT_TRUE(A("AkcjaPisownia")->isVisible());
    EXPECT_TRUE(A("AkcjaPisownia")->isEnabled());
    EXPECT_TRUE(A("AkcjaPisownia")->isChecked()) << "the switch was kept";
    R().insertPlainText(QStringLiteral("zasilek"));
    EXPECT_EQ(Zaznaczone(R()), QStringList{"zasilek"});
}

// A proposal of the word's menu replaces it in one step of undo.
TEST_F(Pisownia, PodpowiedzZamieniaSlowo)
{
    Tekst({QStringLiteral("Naliczono wynagrodzenei za styczeń.")});
    R().SprawdzajPisownie(true);
    ASSERT_EQ(Zaznaczone(R()), QStringList{"wynagrodzenei"});
    EXPECT_EQ(MenuSlowa(QStringLiteral("Naliczono")), nullptr) << "a right word keeps the usual menu";
    QMenu* m = MenuSlowa(QStringLiteral("wynagrodzenei"));
    ASSERT_NE(m, nullptr);
    const QList<QAction*> pozycje = m->actions();
    ASSERT_FALSE(pozycje.isEmpty());
    EXPECT_EQ(pozycje[0]->text(), "wynagrodzenie");
    const auto dodaj = std::find_if(pozycje.begin(), pozycje.end(),
                                    [](QAction* a) { return a->text() == "Dodaj do słownika"; });
    EXPECT_NE(dodaj, pozycje.end());
    EXPECT_TRUE(std::any_of(pozycje.begin(), pozycje.end(), [this](QAction* a) { return a == A("AkcjaKopiuj"); }))
        << "the usual items follow";
    pozycje[0]->trigger();
    m->close();
    EXPECT_EQ(R().toPlainText(), "Naliczono wynagrodzenie za styczeń.\n");
    EXPECT_TRUE(Zaznaczone(R()).isEmpty());
    R().undo();
    EXPECT_EQ(R().toPlainText(), "Naliczono wynagrodzenei za styczeń.\n") << "one step of undo";
}

// "Dodaj do słownika": the word is right from now on, in every editor, and
// kept in the user's list in the program folder, readable by the user alone.
TEST_F(Pisownia, DodanieDoSlownikaZdejmujeZnakIZapisujeListe)
{
    Tedytorek drugi;
    Pokaz(drugi);
    drugi.Redyt->CzyscEdytor();
    drugi.Redyt->WierszLewo(QStringLiteral("Zorvantowy raport"));
    drugi.Redyt->SprawdzajPisownie(true);
    Tekst({QStringLiteral("Moduł zorvantowy i premja.")});
    R().SprawdzajPisownie(true);
    ASSERT_EQ(Zaznaczone(R()), (QStringList{"zorvantowy", "premja"}));
    ASSERT_EQ(Zaznaczone(*drugi.Redyt), QStringList{"Zorvantowy"});
    QMenu* m = MenuSlowa(QStringLiteral("zorvantowy"));
    ASSERT_NE(m, nullptr);
    QAction* dodaj = m->findChild<QAction*>(QStringLiteral("AkcjaDodajDoSlownika"));
    ASSERT_NE(dodaj, nullptr);
    dodaj->trigger();
    m->close();
    EXPECT_EQ(Zaznaczone(R()), QStringList{"premja"});
    EXPECT_TRUE(Zaznaczone(*drugi.Redyt).isEmpty()) << "the capitalised word too, in the other editor";
    const QString plik = katalog.filePath(QLatin1String(NazwaSlownikaUzytkownika));
    EXPECT_EQ(TslownikPisowni::PlikSlownikaUzytkownika(), plik);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "zorvantowy\n");
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // Another program folder has its own words; back here they are read from the file.
    {
        QTemporaryDir inny;
        TfolderProgramuTestu drugiProgram(inny.path());
        Tedytorek okno;
        Pokaz(okno);
        okno.Redyt->CzyscEdytor();
        okno.Redyt->WierszLewo(QStringLiteral("zorvantowy"));
        okno.Redyt->SprawdzajPisownie(true);
        EXPECT_EQ(Zaznaczone(*okno.Redyt), QStringList{"zorvantowy"});
    }
    Tedytorek trzeci;
    Pokaz(trzeci);
    trzeci.Redyt->CzyscEdytor();
    trzeci.Redyt->WierszLewo(QStringLiteral("zorvantowy i zasilek"));
    trzeci.Redyt->SprawdzajPisownie(true);
    EXPECT_EQ(Zaznaczone(*trzeci.Redyt), QStringList{"zasilek"});
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
}

// A list that cannot be written is reported; the word stays unknown.
TEST_F(Pisownia, NiezapisanaListaZostawiaSlowoZaznaczone)
{
    const QString brak = katalog.filePath("brak");
    TfolderProgramuTestu bezFolderu(brak);
    Tekst({QStringLiteral("Moduł zorvantowy.")});
    R().SprawdzajPisownie(true);
    ASSERT_EQ(Zaznaczone(R()), QStringList{"zorvantowy"});
    QMenu* m = MenuSlowa(QStringLiteral("zorvantowy"));
    ASSERT_NE(m, nullptr);
    m->findChild<QAction*>(QStringLiteral("AkcjaDodajDoSlownika"))->trigger();
    m->close();
    EXPECT_TRUE(OstatniBlad().contains(QLatin1String(NazwaSlownikaUzytkownika))) << OstatniBlad().toStdString();
    EXPECT_EQ(Zaznaczone(R()), QStringList{"zorvantowy"});
    EXPECT_FALSE(QFileInfo::exists(brak));
}

// The switch is the editors' own option: boards share it, as they share the
// page setup's switches, and a window handed it starts with it.
TEST_F(Pisownia, PrzelacznikWspolnyJakUstawieniaStrony)
{
    TwyborEdytora sesja;
    R().UzyjWyborow(sesja);
    R().SprawdzajPisownie(true);
    EXPECT_TRUE(sesja.SprawdzajPisownie);
    Tedytorek drugi;
    Pokaz(drugi);
    drugi.Redyt->UzyjWyborow(sesja);
    drugi.Redyt->CzyscEdytor();
    drugi.Redyt->WierszLewo(QStringLiteral("premja"));
    drugi.Redyt->StartEdycji();
    drugi.Rama->OdswiezAkcje();
    EXPECT_TRUE(drugi.Rama->Akcja(QStringLiteral("AkcjaPisownia"))->isChecked());
    EXPECT_EQ(Zaznaczone(*drugi.Redyt), QStringList{"premja"});
    drugi.Rama->Akcja(QStringLiteral("AkcjaPisownia"))->trigger();
    EXPECT_FALSE(sesja.SprawdzajPisownie);
    R().StartEdycji();
    EXPECT_FALSE(A("AkcjaPisownia")->isChecked());
    EXPECT_FALSE(P()->Wlaczony());
}

// Without the dictionary the action is disabled and names the package; no
// message, and switching the check on marks nothing.
TEST_F(Pisownia, BezSlownikaAkcjaWylaczonaZPodpowiedzia)
{
    QTemporaryDir pusty;
    const Tpodmiana foldery(FolderySlownikowPisowni(), QStringList{pusty.path()});
    EXPECT_FALSE(TslownikPisowni::Dostepny());
    Tedytorek okno;
    Pokaz(okno);
    QAction* a = okno.Rama->Akcja(QStringLiteral("AkcjaPisownia"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(a->toolTip().contains("hunspell-pl")) << a->toolTip().toStdString();
    okno.Redyt->CzyscEdytor();
    okno.Redyt->WierszLewo(QStringLiteral("premja"));
    okno.Redyt->SprawdzajPisownie(true);
    okno.Rama->OdswiezAkcje();
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(okno.Redyt->Podkreslacz()->Wlaczony());
    EXPECT_TRUE(Zaznaczone(*okno.Redyt).isEmpty());
    EXPECT_EQ(CzerwoneWSlowie(*okno.Redyt, "premja"), 0);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
}

// A dictionary found but unreadable (a damaged package) is known only once
// read: switching the check on says so and names the package, the action
// goes grey with the reason, and nothing is marked, rather than every word
// passing as right without a word.
TEST_F(Pisownia, NieczytelnySlownikMowiDlaczegoIWylaczaAkcje)
{
    QTemporaryDir uszkodzony;
    for (const auto& [plik, tresc] : {std::pair{"pl_PL.aff", "SET ISO8859-2\n"}, std::pair{"pl_PL.dic", "1\nabc\n"}}) {
        QFile f(uszkodzony.filePath(QString::fromLatin1(plik)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    const Tpodmiana foldery(FolderySlownikowPisowni(), QStringList{uszkodzony.path()});
    Tedytorek okno;
    Pokaz(okno);
    QAction* a = okno.Rama->Akcja(QStringLiteral("AkcjaPisownia"));
    EXPECT_TRUE(a->isEnabled()) << "not read yet";
    okno.Redyt->CzyscEdytor();
    okno.Redyt->WierszLewo(QStringLiteral("premja"));
    okno.Redyt->StartEdycji();
    Skrypt().Wyczysc();
    a->trigger();
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nieczytelny"))) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("hunspell-pl")));
    okno.Rama->OdswiezAkcje();
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("nieczytelny"))) << a->toolTip().toStdString();
    EXPECT_FALSE(okno.Redyt->Pisownia());
    EXPECT_FALSE(okno.Redyt->Podkreslacz()->Wlaczony());
    EXPECT_EQ(CzerwoneWSlowie(*okno.Redyt, "premja"), 0);
    EXPECT_FALSE(TslownikPisowni::Dostepny());
}

// The item of the Format menu that runs the spelling action.
QAction* PozycjaPisowni(Tedytorek& okno)
{
    for (QAction* a : okno.MenuFormat->actions())
        if (a->text() == QStringLiteral("S&prawdzaj pisownię"))
            return a;
    return nullptr;
}

// Without the dictionary the greyed item of the Format menu (the action is
// on no tool bar) tells why when the mouse rests on it: a greyed item shows
// no status tip, so its tooltip names the package.
TEST_F(Pisownia, BezSlownikaSzaraPozycjaMenuMowiDlaczego)
{
    QTemporaryDir pusty;
    const Tpodmiana foldery(FolderySlownikowPisowni(), QStringList{pusty.path()});
    Tedytorek okno;
    Pokaz(okno);
    QMenu* m = okno.MenuFormat;
    QAction* pozycja = PozycjaPisowni(okno);
    ASSERT_NE(pozycja, nullptr);
    EXPECT_FALSE(pozycja->isEnabled());
    m->popup(okno.mapToGlobal(okno.menuBar()->actionGeometry(m->menuAction()).bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    QTest::mouseMove(m, m->actionGeometry(pozycja).center());
    ASSERT_TRUE(Doczekaj([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Brak słownika polskiego: zainstaluj pakiet hunspell-pl"));

    // The editor with its open menu and the tooltip, as the clerk sees them.
    QImage obraz = okno.grab().toImage();
    {
        QPainter malarz(&obraz);
        const QPoint poczatek = okno.mapToGlobal(QPoint());
        malarz.drawPixmap(m->mapToGlobal(QPoint()) - poczatek, m->grab());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                malarz.drawPixmap(w->mapToGlobal(QPoint()) - poczatek, w->grab());
    }
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/EdytorPisowniaBezSlownika.png"));

    // An item that can serve (one with its own caption too) pops no tooltip up.
    QToolTip::hideText();
    const QList<QAction*> pozycje = m->actions();
    const auto kolor = std::find_if(pozycje.begin(), pozycje.end(),
                                    [](QAction* a) { return a->text() == QStringLiteral("&Kolor tekstu ..."); });
    ASSERT_NE(kolor, pozycje.end());
    QTest::mouseMove(m, m->actionGeometry(*kolor).center());
    QTest::qWait(1200);
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    m->close();
}

// ------------------------------------------------------- the user's word list
// Writes the bytes as the whole file.
void ZapiszPlikTestu(const QString& sciezka, const QByteArray& b)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

// The words of the list file, each once; "<...>" when it is no UTF-8.
QSet<QString> SlowaListy(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<brak pliku>")};
    QString tekst;
    if (!TekstZUtf8Scisle(f.readAll(), tekst))
        return {QStringLiteral("<nie UTF-8>")};
    QSet<QString> s;
    for (const QString& l : tekst.split(u'\n', Qt::SkipEmptyParts))
        s.insert(l);
    return s;
}

// Writer i's word number n: letters only, no dictionary knows it.
QString SlowoPisarza(QChar pisarz, int n)
{
    return QStringLiteral("zorvant") + pisarz + QChar(u'a' + n / 26) + QChar(u'a' + n % 26);
}

const char* const kZmiennaPisarza = "ZV_TEST_PISARZ_SLOWNIKA"; // "<program folder>|<writer's letter>"
constexpr int kSlowPisarza = 100;

// Another program instance sharing the program folder: it adds its words
// through the real add path, once the test says start.
TEST(SlownikUzytkownikaPotomek, DodajeSlowa)
{
    const QStringList zadanie = qEnvironmentVariable(kZmiennaPisarza).split(u'|');
    if (zadanie.size() != 2)
        GTEST_SKIP() << "started only by the test of two program instances";
    TfolderProgramuTestu program(zadanie[0]);
    const std::shared_ptr<TslownikPisowni> s = TslownikPisowni::Polski();
    ASSERT_TRUE(s && s->Czytelny());
    ZapiszPlikTestu(zadanie[0] + QStringLiteral("/gotowy-") + zadanie[1], QByteArray());
    ASSERT_TRUE(Doczekaj([&] { return QFileInfo::exists(zadanie[0] + QStringLiteral("/start")); }, 60000));
    for (int n = 0; n < kSlowPisarza; ++n)
        s->DodajDoSlownika(SlowoPisarza(zadanie[1].at(0), n));
}

// Two program instances sharing the program folder add words at the same
// time: every word stays in the list, and the words the other added reach
// this instance's checker at its next addition.
TEST(SlownikUzytkownika, DwaProgramyDodajaNaRazIZadneSlowoNieGinie)
{
    QTemporaryDir katalog;
    TfolderProgramuTestu program(katalog.path());
    const std::shared_ptr<TslownikPisowni> s = TslownikPisowni::Polski();
    ASSERT_TRUE(s && s->Czytelny());
    const QString inne = SlowoPisarza(u'a', 37);
    EXPECT_FALSE(s->Poprawne(inne));
    EXPECT_FALSE(s->Poprawne(QStringLiteral("Z") + inne.mid(1)));

    QProcess pisarze[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QString::fromLatin1(kZmiennaPisarza), katalog.path() + u'|' + QChar(u'a' + i));
        pisarze[i].setProcessEnvironment(srodowisko);
        pisarze[i].setProcessChannelMode(QProcess::MergedChannels);
        pisarze[i].start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=SlownikUzytkownikaPotomek.DodajeSlowa")});
    }
    // Both ready (the dictionary read) before either adds a word.
    EXPECT_TRUE(Doczekaj([&] {
        return QFileInfo::exists(katalog.filePath("gotowy-a")) && QFileInfo::exists(katalog.filePath("gotowy-b"));
    }, 60000));
    ZapiszPlikTestu(katalog.filePath("start"), QByteArray());
    for (QProcess& p : pisarze) {
        ASSERT_TRUE(p.waitForFinished(120000));
        const std::string wyjscie = QString::fromLocal8Bit(p.readAll()).toStdString();
        EXPECT_EQ(p.exitCode(), 0) << wyjscie;
        EXPECT_NE(wyjscie.find("[  PASSED  ] 1 test"), std::string::npos) << wyjscie;
    }
    QSet<QString> oczekiwane;
    for (int n = 0; n < kSlowPisarza; ++n)
        oczekiwane << SlowoPisarza(u'a', n) << SlowoPisarza(u'b', n);
    const QString plik = TslownikPisowni::PlikSlownikaUzytkownika();
    const QSet<QString> zapisane = SlowaListy(plik);
    EXPECT_EQ(zapisane.size(), 2 * kSlowPisarza);
    EXPECT_EQ(zapisane, oczekiwane);

    s->DodajDoSlownika(QStringLiteral("zorvantowy"));
    oczekiwane << QStringLiteral("zorvantowy");
    EXPECT_EQ(SlowaListy(plik), oczekiwane);
    EXPECT_TRUE(s->Poprawne(inne)) << "the other instance's word, judged wrong before";
    EXPECT_TRUE(s->Poprawne(QStringLiteral("Z") + inne.mid(1)));
    EXPECT_FALSE(QFileInfo::exists(plik + QStringLiteral(".lock")));
}

// A list another instance holds longer than the wait: the clerk hears the
// word was not added, and nothing is stored; a lock left by an instance that
// died is taken over at once.
TEST(SlownikUzytkownika, ZajetaListaNieZapisujeSlowaIMowiTo)
{
    QTemporaryDir katalog;
    TfolderProgramuTestu program(katalog.path());
    const std::shared_ptr<TslownikPisowni> s = TslownikPisowni::Polski();
    ASSERT_TRUE(s && s->Czytelny());
    const QString plik = TslownikPisowni::PlikSlownikaUzytkownika();
    {
        QLockFile inny(plik + QStringLiteral(".lock"));
        ASSERT_TRUE(inny.tryLock(0));
        const QString k = KomunikatBledu([&] { s->DodajDoSlownika(QStringLiteral("zorvantowy")); });
        EXPECT_TRUE(k.contains(QStringLiteral("jest zajęty"))) << k.toStdString();
        EXPECT_TRUE(k.contains(QStringLiteral("Słowa „zorvantowy” nie dodano"))) << k.toStdString();
        EXPECT_TRUE(k.contains(plik)) << k.toStdString();
        EXPECT_FALSE(QFileInfo::exists(plik));
        EXPECT_FALSE(s->Poprawne(QStringLiteral("zorvantowy")));
    }
    // An instance killed while it held the list.
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        QLockFile martwy(plik + QStringLiteral(".lock"));
        ::_exit(martwy.tryLock(0) ? 0 : 1);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    ASSERT_TRUE(QFileInfo::exists(plik + QStringLiteral(".lock")));
    QElapsedTimer czas;
    czas.start();
    s->DodajDoSlownika(QStringLiteral("zorvantowy"));
    EXPECT_LT(czas.elapsed(), 2000);
    EXPECT_EQ(SlowaListy(plik), QSet<QString>{QStringLiteral("zorvantowy")});
    EXPECT_TRUE(s->Poprawne(QStringLiteral("zorvantowy")));
}

// A list typed elsewhere in ISO 8859-2 or Windows-1250 is read as it was
// meant and, at the next addition, written back in UTF-8; a UTF-8 list keeps
// its words as they are.
TEST(SlownikUzytkownika, ListaWIso88592LubWindows1250CzytanaIZapisanaWUtf8)
{
    const QString slowa = QStringLiteral("gęś\nŁódź\nźdźbło\nŚWIT\nżółw\nćma\n");
    for (const int strona : {KodStrony_ISO88592, KodStrony_1250, KodStrony_UTF8}) {
        SCOPED_TRACE(strona);
        QTemporaryDir katalog;
        TfolderProgramuTestu program(katalog.path());
        const QString plik = TslownikPisowni::PlikSlownikaUzytkownika();
        ZapiszPlikTestu(plik, KodujNaStrone(slowa, strona));
        const std::shared_ptr<TslownikPisowni> s = TslownikPisowni::Polski();
        ASSERT_TRUE(s && s->Czytelny());
        s->DodajDoSlownika(QStringLiteral("zorvantowy"));
        QSet<QString> oczekiwane{QStringLiteral("zorvantowy")};
        for (const QString& w : slowa.split(u'\n', Qt::SkipEmptyParts))
            oczekiwane << w;
        EXPECT_EQ(SlowaListy(plik), oczekiwane);
    }
}

// A list that cannot be read is reported in Polish, naming the file and
// saying the word was not added; the list stays as it was.
TEST(SlownikUzytkownika, NieczytelnaListaPoPolsku)
{
    QTemporaryDir katalog;
    TfolderProgramuTestu program(katalog.path());
    const std::shared_ptr<TslownikPisowni> s = TslownikPisowni::Polski();
    ASSERT_TRUE(s && s->Czytelny());
    const QString plik = TslownikPisowni::PlikSlownikaUzytkownika();

    // A folder in the list's place.
    ASSERT_TRUE(QDir().mkpath(plik));
    QString k = KomunikatBledu([&] { s->DodajDoSlownika(QStringLiteral("zorvantowy")); });
    EXPECT_TRUE(k.contains(QStringLiteral("Nie można otworzyć pliku \"%1\" (to jest folder).").arg(plik)))
        << k.toStdString();
    EXPECT_TRUE(k.contains(QStringLiteral("Słowa „zorvantowy” nie dodano"))) << k.toStdString();
    EXPECT_TRUE(QFileInfo(plik).isDir());
    ASSERT_TRUE(QDir(plik).removeRecursively());

    // A list its reader may not read: the administrator reads any file, so
    // the reader is a process of another user then.
    ZapiszPlikTestu(plik, "premja\n");
    ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0), 0);
    const bool administrator = ::geteuid() == 0;
    if (administrator) {
        ASSERT_EQ(::chmod(QFile::encodeName(katalog.path()).constData(), 0777), 0);
    }
    int potok[2];
    ASSERT_EQ(::pipe(potok), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        ::close(potok[0]);
        if (administrator && (::setgid(4321) != 0 || ::setuid(4321) != 0))
            ::_exit(2);
        QByteArray wynik("(brak błędu)");
        try {
            s->DodajDoSlownika(QStringLiteral("zorvantowy"));
        } catch (const EMojeBledy& e) {
            wynik = e.Komunikat().toUtf8();
        }
        (void)!::write(potok[1], wynik.constData(), static_cast<size_t>(wynik.size()));
        ::_exit(0);
    }
    ::close(potok[1]);
    QByteArray odczyt;
    char bufor[4096];
    for (ssize_t n; (n = ::read(potok[0], bufor, sizeof bufor)) > 0;)
        odczyt.append(bufor, static_cast<qsizetype>(n));
    ::close(potok[0]);
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << stan;
    k = QString::fromUtf8(odczyt);
    EXPECT_TRUE(k.contains(QStringLiteral("Nie można otworzyć pliku \"%1\" (brak uprawnień).").arg(plik)))
        << k.toStdString();
    EXPECT_TRUE(k.contains(QStringLiteral("Słowa „zorvantowy” nie dodano"))) << k.toStdString();
    ::chmod(QFile::encodeName(plik).constData(), 0600);
    EXPECT_EQ(SlowaListy(plik), QSet<QString>{QStringLiteral("premja")});
}

} // namespace
