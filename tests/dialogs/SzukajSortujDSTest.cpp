// Finding a text in a dataset's fields (letters and digits only, whole field,
// all fields or one, find-next and its miss) and choosing the sort field.
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "database/dostep/TabelaPamieci.h"
#include "dialogs/SortujDS.h"
#include "dialogs/SzukajDS.h"
#include "framework/core/PorzadekPL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

void ZrzutSzukajSortujDS(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

class SzukajSortujDS : public ::testing::Test {
protected:
    TabelaPamieci t;
    Pole* nazwisko = nullptr;
    Pole* telefon = nullptr;
    Pole* miasto = nullptr;

    void SetUp() override
    {
        const auto pole = [&](const char* n, const char* etykieta) {
            Pole* p = t.DodajPole(QString::fromLatin1(n), TtypPola::String);
            p->Rozmiar = 20;
            p->UstawEtykiete(QString::fromUtf8(etykieta));
            return p;
        };
        t.DodajPole(QStringLiteral("ID"), TtypPola::Integer);
        nazwisko = pole("NAZWISKO", "Nazwisko");
        telefon = pole("TELEFON", "Telefon");
        miasto = pole("MIASTO", "Miasto");
        t.DodajPole(QStringLiteral("NOTA"), TtypPola::Memo);
        int id = 0;
        for (const auto& [n, tel, m] : {std::tuple{"Marek", "1234", "abcd"}, std::tuple{"Łukasz", "12 34", "abc"},
                                        std::tuple{"Lucyna", "55-66", "Kraków"}, std::tuple{"Adam", "", "-"}})
            t.DodajWierszDanych({++id, QString::fromUtf8(n), QString::fromUtf8(tel), QString::fromUtf8(m),
                                 QStringLiteral("1234 abc")});
        t.Otworz();
        Skrypt().Wyczysc();
    }
};

// One search through the dialog: the text, the field (empty: all), whole
// field, letters and digits only, from the start or onwards.
struct Szukanie {
    const char* haslo;
    const char* pole;
    bool cale;
    bool bezZn;
    bool odPoczatku;
};

bool Szukaj(TparamSzukajDS& P, ZbiorDanych* ds, const Szukanie& s, const std::vector<Pole*>& pola = {},
            const char* zrzut = nullptr)
{
    WDialogu<QDialog>([s, zrzut](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("CboHaslo"))->setEditText(QString::fromUtf8(s.haslo));
        auto* cbo = d->findChild<QComboBox*>(QStringLiteral("CboPole"));
        if (*s.pole) {
            d->findChild<QRadioButton*>(QStringLiteral("RbWybrane"))->setChecked(true);
            cbo->setCurrentIndex(cbo->findText(QString::fromUtf8(s.pole)));
        } else {
            d->findChild<QRadioButton*>(QStringLiteral("RbWszystkie"))->setChecked(true);
        }
        d->findChild<QRadioButton*>(s.cale ? QStringLiteral("RbCale") : QStringLiteral("RbCzesc"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("CbBezZnakow"))->setChecked(s.bezZn);
        if (zrzut)
            ZrzutSzukajSortujDS(d, zrzut);
        QTest::mouseClick(d->findChild<QPushButton*>(s.odPoczatku ? QStringLiteral("BtnOdPoczatku")
                                                                  : QStringLiteral("BtnNastepne")),
                          Qt::LeftButton);
    });
    return DialogSzukajDS(nullptr, P, ds, false, pola);
}

TEST_F(SzukajSortujDS, SzukanieWgHaslaPolaIZnakow)
{
    const struct {
        Szukanie s;
        const char* znaleziony; // empty: nothing found, the record stays
        const char* komunikat;
    } przypadki[] = {
        // Letters and digits only: 12-34 is 1234, also in "12 34".
        {{"12-34", "", false, true, true}, "Marek", " \"12-34\"| Znaleziono hasło w polu:   Telefon"},
        {{"12-34", "", false, false, true}, "", " \"12-34\"| Nie znaleziono hasła"},
        // The whole field: "abc", not "abcd".
        {{"ABC", "Miasto", true, false, true}, "Łukasz", ""},
        {{"abc", "Miasto", false, false, true}, "Marek", ""},
        // A text with no letter or digit finds nothing once reduced, though "-" is a field.
        {{"-", "", false, true, true}, "", " \"-\"| Nie znaleziono hasła"},
        {{"-", "", false, false, true}, "Lucyna", " \"-\"| Znaleziono hasło w polu:   Telefon"},
        {{"kraków", "", true, false, true}, "Lucyna", " \"KRAKÓW\"| Znaleziono hasło w polu:   Miasto"},
        // The memo holds every text: never searched.
        {{"1234 ABC", "", false, false, true}, "", " \"1234 ABC\"| Nie znaleziono hasła"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.s.haslo);
        Skrypt().Wyczysc();
        t.Ostatni();
        TparamSzukajDS P;
        EXPECT_EQ(Szukaj(P, &t, p.s), *p.znaleziony != 0);
        EXPECT_EQ(nazwisko->Tekst(), *p.znaleziony ? QString::fromUtf8(p.znaleziony) : QStringLiteral("Adam"));
        EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(QString::fromUtf8(p.komunikat)));
        EXPECT_EQ(P.Haslo, UpperPL(QString::fromUtf8(p.s.haslo)));
        EXPECT_EQ(P.CalePola, p.s.cale);
        EXPECT_EQ(P.NazPola, *p.s.pole ? QStringLiteral("MIASTO") : QString());
    }
    EXPECT_TRUE(SpisSzukania(0).contains("12-34"));
    EXPECT_FALSE(PoleZawieraHaslo(QStringLiteral("-"), QStringLiteral("-"), false, true));
}

TEST_F(SzukajSortujDS, ZnajdzNastepneIPowrotPoChybieniu)
{
    TparamSzukajDS P;
    t.Pierwszy();
    ASSERT_TRUE(Szukaj(P, &t, {"1234", "", false, true, true}, {}, "Szukaj.png"));
    EXPECT_EQ(nazwisko->Tekst(), "Marek");
    // Find-next starts after the hit, without the dialog.
    ASSERT_TRUE(DialogSzukajDS(nullptr, P, &t, true));
    EXPECT_EQ(nazwisko->Tekst(), "Łukasz");
    Skrypt().Wyczysc();
    EXPECT_FALSE(DialogSzukajDS(nullptr, P, &t, true));
    EXPECT_EQ(nazwisko->Tekst(), "Łukasz");
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(" \"1234\"| Nie znaleziono hasła"));

    // All fields: the label of the first field that matched, in the order offered.
    P.Czysc();
    t.Pierwszy();
    ASSERT_TRUE(Szukaj(P, &t, {"a", "", false, false, true}, {miasto, nazwisko}));
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(" \"A\"| Znaleziono hasło w polu:   Miasto"));
    ASSERT_TRUE(Szukaj(P, &t, {"a", "", false, false, true}, {nazwisko, miasto}));
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(" \"A\"| Znaleziono hasło w polu:   Nazwisko"));
    EXPECT_EQ(nazwisko->Tekst(), "Marek");

    // "Anuluj" finds nothing and keeps the parameters.
    WDialogu<QDialog>([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(DialogSzukajDS(nullptr, P, &t, false));
    EXPECT_EQ(P.Haslo, "A");
}

TEST_F(SzukajSortujDS, SortowanieWgWybranegoPola)
{
    // The Polish order: Lucyna, Łukasz, Marek.
    WDialogu<QDialog>([](QDialog* d) {
        ZrzutSzukajSortujDS(d, "Sortuj.png");
        d->findChild<QRadioButton*>(QStringLiteral("Wybor0"))->setChecked(true);
        d->accept();
    });
    ASSERT_TRUE(DialogSortujDS(nullptr, &t, {nazwisko, miasto}));
    EXPECT_EQ(t.PolaIndeksu(), "NAZWISKO CIS");
    QStringList kolejno;
    for (t.Pierwszy(); !t.Eof(); t.Nastepny())
        kolejno << nazwisko->Tekst();
    EXPECT_EQ(kolejno, (QStringList{"Adam", "Lucyna", "Łukasz", "Marek"}));

    // Confirming the current choice changes nothing.
    bool zaznaczony = false;
    WDialogu<QDialog>([&](QDialog* d) {
        zaznaczony = d->findChild<QRadioButton*>(QStringLiteral("Wybor0"))->isChecked();
        d->accept();
    });
    EXPECT_FALSE(DialogSortujDS(nullptr, &t, {nazwisko, miasto}));
    EXPECT_TRUE(zaznaczony);
    // The current text matched ignoring case; an empty list opens nothing.
    int indeks = -1;
    WDialogu<QDialog>([](QDialog* d) { d->accept(); });
    EXPECT_FALSE(DialogSortujTeksty(nullptr, QStringLiteral("łukasz"), {"Marek", "Łukasz"}, indeks));
    EXPECT_FALSE(DialogSortujTeksty(nullptr, QStringLiteral("x"), {}, indeks));
    EXPECT_EQ(indeks, -1);
}

} // namespace
