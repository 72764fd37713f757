// The person picker over a package and over a firm's HR table: the search by
// the starts of the names, the start view and the range buttons, and what OK
// gives back.
#include "../database/FirmaTestowa.h"
#include "OkienkaTestowe.h"

#include "shell/WyborOsoby.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TrekordKadr Rekord(int id, const char* nazwisko, const char* imie, bool kobieta = false, bool archiwum = false)
{
    TrekordKadr r;
    r.Godnosc.IDosoby = id;
    r.Godnosc.nazwisko = QString::fromUtf8(nazwisko);
    r.Godnosc.imie = QString::fromUtf8(imie);
    r.Kobieta = kobieta;
    r.ToArchiwum = archiwum;
    return r;
}

TPaczkaKadrowa Paczka()
{
    TPaczkaKadrowa p;
    p.Dopisz(Rekord(1, "Kowalski", "Adam"));
    p.Dopisz(Rekord(2, "Nowacki", "Adam"));
    p.Dopisz(Rekord(3, "Nowak", "Józef"));
    p.Dopisz(Rekord(4, "Nowak", "Jan"));
    p.Dopisz(Rekord(5, "Łoś", "Ewa", true));
    p.Dopisz(Rekord(6, "Nowak", "Julia", true, true));
    return p;
}

// Key by key; letters beyond ASCII go as key events carrying their text.
void WpiszWyborOsoby(QWidget* w, const QString& tekst)
{
    for (QChar z : tekst) {
        if (z.unicode() < 128) {
            QTest::keyClick(w, char(z.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
        }
    }
}

QString Zaznaczona(const TDefOsobaKadr& d)
{
    return d.cLista->currentItem() ? d.cLista->currentItem()->text() : QString();
}

} // namespace

TEST(WyborOsoby, SzukanieWedlugPoczatkowNazwiskaImieniaICechy)
{
    TDefOsobaKadr d(nullptr, Paczka(), 3, Tgodnosc());
    EXPECT_EQ(d.Widok(), TDefOsobaKadr::wKadry);
    ASSERT_EQ(d.cLista->count(), 5);
    EXPECT_EQ(Zaznaczona(d), "Kowalski Adam");

    const struct {
        const char* wpis;
        const char* wybrana;
    } przypadki[] = {
        {"Now", "Nowacki Adam"},
        {"Now;J", "Nowak Józef"},
        {"now;ja", "Nowak Jan"},
        {"NOWAK;JAN;", "Nowak Jan"},
        {"łO", "Łoś Ewa"},       // Polish letters without regard to case
        {"Zyg", "Łoś Ewa"},      // nobody: the selection stays
        {"Nowak Ja", "Nowak Jan"}, // the whole text typed with a blank
        {"  Kow  ", "Kowalski Adam"},
        // Each part is cut to its field's length before the search.
        {"Nowacki;Adam;xyz", "Nowacki Adam"},
    };
    for (const auto& p : przypadki) {
        d.EdySzukaj->clear();
        WpiszWyborOsoby(d.EdySzukaj, QString::fromUtf8(p.wpis));
        EXPECT_EQ(Zaznaczona(d), QString::fromUtf8(p.wybrana)) << p.wpis;
    }
    EXPECT_EQ(d.cLista->item(4)->icon().isNull(), false);

    d.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/WyborOsoby.png")));
}

TEST(WyborOsoby, WidokStartowyIPrzyciskiZakresu)
{
    Tgodnosc julia;
    julia.IDosoby = 6;
    julia.nazwisko = QStringLiteral("Nowak");
    julia.imie = QStringLiteral("Julia");
    {
        // Both ranges with an archived person: the archive, every button enabled.
        TDefOsobaKadr d(nullptr, Paczka(), 3, julia);
        EXPECT_EQ(d.Widok(), TDefOsobaKadr::wArchiwum);
        EXPECT_TRUE(d.rbArchiw->isChecked());
        EXPECT_TRUE(d.rbKadry->isEnabled() && d.rbArchiw->isEnabled() && d.rbCalosc->isEnabled());
        EXPECT_EQ(Zaznaczona(d), "Nowak Julia");
        d.rbCalosc->click();
        EXPECT_EQ(d.cLista->count(), 6);
        d.rbKadry->click();
        EXPECT_EQ(d.cLista->count(), 5);
    }
    {
        TDefOsobaKadr d(nullptr, Paczka(), 1, julia);
        EXPECT_EQ(d.Widok(), TDefOsobaKadr::wKadry);
        EXPECT_TRUE(d.rbKadry->isEnabled());
        EXPECT_FALSE(d.rbArchiw->isEnabled());
        EXPECT_FALSE(d.rbCalosc->isEnabled());
        // Julia is not listed: the selection stays on the first person.
        EXPECT_EQ(Zaznaczona(d), "Kowalski Adam");
    }
    {
        TDefOsobaKadr d(nullptr, Paczka(), 2, Tgodnosc());
        EXPECT_FALSE(d.rbKadry->isEnabled());
        EXPECT_TRUE(d.rbArchiw->isChecked());
        EXPECT_FALSE(d.rbCalosc->isEnabled());
    }
}

TEST(WyborOsoby, PaczkaZwracaWybranaOsobeTylkoPoOK)
{
    Tgodnosc g;
    g.nazwisko = QStringLiteral("Nowak");
    g.imie = QStringLiteral("Jan");
    g.IDosoby = 4;

    // Cancel leaves the identity as it was.
    PrzyModalnym([](QWidget* w) {
        auto* d = dynamic_cast<TDefOsobaKadr*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), " Wybierz nazwisko i imię z kadr");
        WpiszWyborOsoby(d->EdySzukaj, QStringLiteral("Kow"));
        d->BtnAnuluj->click();
    });
    EXPECT_FALSE(WybierzOsobeZpaczki(nullptr, Paczka(), g));
    EXPECT_EQ(g.IDosoby, 4);

    PrzyModalnym([](QWidget* w) {
        auto* d = dynamic_cast<TDefOsobaKadr*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Zaznaczona(*d), "Nowak Jan"); // preselected
        WpiszWyborOsoby(d->EdySzukaj, QStringLiteral("Łoś"));
        d->BtnOk->click();
    });
    EXPECT_TRUE(WybierzOsobeZpaczki(nullptr, Paczka(), g));
    EXPECT_EQ(g.IDosoby, 5);
    EXPECT_EQ(g.nazwisko, "Łoś");

    // An empty view: OK gives false and the identity stays.
    PrzyModalnym([](QWidget* w) {
        auto* d = dynamic_cast<TDefOsobaKadr*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cLista->count(), 0);
        d->BtnOk->click();
    });
    EXPECT_FALSE(WybierzOsobeZpaczki(nullptr, TPaczkaKadrowa(), g));
    EXPECT_EQ(g.IDosoby, 5);
}

class WyborOsobyZkadr : public FirmaTestowa {};

TEST_F(WyborOsobyZkadr, ZakresSpozaPrzedzialuJestPrzycinany)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") + TtekstSQL::Wartosc(nowak));

    struct {
        int zakres;
        int widoczni;
        bool archiwum, calosc;
    } przypadki[] = {{7, 1, true, true}, {3, 1, true, true}, {0, 1, false, false}, {1, 1, false, false}, {2, 1, true, false}};
    for (const auto& p : przypadki) {
        Tgodnosc g;
        int widoczni = -1;
        bool archiwum = false, calosc = false;
        PrzyModalnym([&](QWidget* w) {
            auto* d = dynamic_cast<TDefOsobaKadr*>(w);
            ASSERT_NE(d, nullptr);
            widoczni = d->cLista->count();
            archiwum = d->rbArchiw->isEnabled();
            calosc = d->rbCalosc->isEnabled();
            d->BtnOk->click();
        });
        EXPECT_TRUE(WybierzOsobeZkadr(nullptr, FirmaTestu().Baza(), p.zakres, g)) << p.zakres;
        EXPECT_EQ(widoczni, p.widoczni) << p.zakres;
        EXPECT_EQ(archiwum, p.archiwum) << p.zakres;
        EXPECT_EQ(calosc, p.calosc) << p.zakres;
        EXPECT_EQ(g.IDosoby, p.zakres == 2 ? nowak : kowalski) << p.zakres;
    }
}
