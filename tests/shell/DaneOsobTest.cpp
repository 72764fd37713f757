// The person-data output of the boards: the dialog's rules, the blocks
// written into the board's editor, the CSV file and the named field sets.
#include "PlanszeTestowe.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulBazy.h"
#include "database/UslugiZbiorow.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Daty.h"
#include "shell/DaneOsob.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace plansze_testowe;

namespace {

class DaneOsobTest : public FirmaPlansz {
protected:
    TModulBazy* modul = nullptr; // held by the test firm's installation

    void SetUp() override
    {
        // The document module first: the databases open on its connections.
        modul = &NowyModulBazy();
        FirmaPlansz::SetUp();
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        FirmaPlansz::TearDown();
        ZwolnijModulBazy();
        modul = nullptr;
    }
    PlanszaKadr* Kadry() { return Kreuj(tpKadrowa, new PlanszaKadr, QStringLiteral("Kadry")); }
    PlanszaListy* Listy(int id, TtypPlanszy typ)
    {
        auto* p = new PlanszaListy;
        p->idListy = id;
        return Kreuj(typ, p, QStringLiteral("Zestaw"));
    }
    static int Wiersz(TklzDaneOsob* d, const QString& nazwa)
    {
        return static_cast<int>(d->FnazwyPol.indexOf(nazwa));
    }
    static void Zaznacz(TklzDaneOsob* d, const QString& nazwa)
    {
        const int i = Wiersz(d, nazwa);
        ASSERT_GE(i, 0) << nazwa.toStdString();
        d->ListaPol->item(i)->setCheckState(Qt::Checked);
    }
    static QString Tytul(T_matkaPlansz* p, const char* nazwa)
    {
        return p->exOpisyPol.OpisDlaNazwy(QString::fromLatin1(nazwa)).opTytul;
    }
    static QStringList Zaznaczone(TklzDaneOsob* d)
    {
        QStringList l;
        for (int i = 0; i < d->ListaPol->count(); ++i)
            if (d->ListaPol->item(i)->checkState() == Qt::Checked)
                l << d->ListaPol->item(i)->text();
        return l;
    }
};

} // namespace

TEST_F(DaneOsobTest, TheNameRowsStayTickedAndTheSumBoxesFollowTheBoard)
{
    auto* kadry = Kadry();
    TklzDaneOsob* d = DialogDaneOsob(*kadry);
    EXPECT_EQ(d->Dziesietne, 2);
    EXPECT_EQ(Zaznaczone(d), QStringList({QStringLiteral("Nazwisko"), QStringLiteral("Imię")}));
    d->cbWszystkie->setChecked(true);
    EXPECT_GT(Zaznaczone(d).size(), 10);
    for (int i = 0; i < d->ListaPol->count(); ++i)
        if (d->ListaPol->item(i)->text().startsWith(QLatin1Char('>'))) {
            EXPECT_NE(d->ListaPol->item(i)->checkState(), Qt::Checked);
        }
    d->cbWszystkie->setChecked(false);
    EXPECT_EQ(Zaznaczone(d), QStringList({QStringLiteral("Nazwisko"), QStringLiteral("Imię")}));
    EXPECT_FALSE(d->cbSumuj->isEnabled());
    EXPECT_FALSE(d->cbSredn->isEnabled());
    EXPECT_TRUE(d->BtnPomocSum->isHidden());

    const int idListy = ListaPlac();
    auto* lista = Listy(idListy, tpPlacowa);
    auto* zestaw = Listy(idListy, tpZestawu);
    TklzDaneOsob* dl = DialogDaneOsob(*lista);
    TklzDaneOsob* dz = DialogDaneOsob(*zestaw);
    EXPECT_TRUE(dl->cbSumuj->isEnabled());
    dl->cbSumuj->setChecked(true);
    EXPECT_FALSE(dl->cbSredn->isEnabled()); // averages on list sets only
    dz->cbSumuj->setChecked(true);
    EXPECT_TRUE(dz->cbSredn->isEnabled());
    dz->cbSredn->setChecked(true);
    dz->cbSumuj->setChecked(false);
    EXPECT_FALSE(dz->cbSredn->isEnabled());
    EXPECT_FALSE(dz->cbSredn->isChecked());
    d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/TklzDaneOsob.png"));
}

TEST_F(DaneOsobTest, ABlockInTheEditorHoldsTheTickedValuesOnce)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Ustaw(kowalski, "Miasto", QStringLiteral("Kraków; Nowa Huta"));
    Ustaw(nowak, "Miasto", QStringLiteral("Opole"));
    auto* kadry = Kadry();
    ASSERT_TRUE(LokalizujID(kadry->exDaneSet, nowak, false));
    const QString miasto = Tytul(kadry, "Miasto");
    const QString telefon = Tytul(kadry, "Telefon");
    ASSERT_FALSE(miasto.isEmpty());

    for (const bool grupa : {false, true}) {
        PrzyModalnym([&](QWidget* w) {
            auto* d = dynamic_cast<TklzDaneOsob*>(w);
            ASSERT_NE(d, nullptr);
            Zaznacz(d, QStringLiteral("Miasto"));
            Zaznacz(d, QStringLiteral("Telefon"));
            (grupa ? d->rbGrupa : d->rbOsoba)->setChecked(true);
            d->EdyTytul->setText(QStringLiteral("Adresy"));
            d->BtnWyswietl->click();
        });
        kadry->WykonajAkcje(QStringLiteral("AkcjaDaneOsob"));
        const QString tekst = EdytorDaneOsob(*kadry)->toPlainText();
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Adresy"))) << tekst.toStdString();
        EXPECT_EQ(tekst.count(QStringLiteral("Nazwisko")), 0) << tekst.toStdString();
        EXPECT_EQ(tekst.count(telefon + QLatin1Char(':')), 0) << tekst.toStdString(); // no value: no line
        if (grupa) {
            EXPECT_TRUE(tekst.contains(QStringLiteral("    1.  Kowalski Jan"))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QStringLiteral("    2.  Nowak Adam"))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QStringLiteral("Kraków, Nowa Huta"))) << tekst.toStdString();
            EXPECT_EQ(tekst.count(miasto + QLatin1Char(':')), 2) << tekst.toStdString();
        } else {
            EXPECT_TRUE(tekst.contains(QStringLiteral("\n    Nowak Adam\n"))) << tekst.toStdString();
            EXPECT_FALSE(tekst.contains(QStringLiteral("Kowalski"))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QStringLiteral("Opole"))) << tekst.toStdString();
        }
        EXPECT_EQ(kadry->exModulik->WydajGodnosc().IDosoby, nowak); // back on its row
        EXPECT_FALSE(kadry->TrwaDrukowanie);
        EXPECT_TRUE(kadry->isEnabled());
    }

    // The shown document is cleared only after asking (once: before the second run).
    EXPECT_TRUE(kadry->LokalnyEdytor().isVisible());
    ASSERT_EQ(Skrypt().pokazane.size(), 1u) << Pokazane().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy wyczyścić edytor ?")));

    // Cancel ends quietly.
    Skrypt().Wyczysc();
    PrzyModalnym([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EdytorDaneOsob(*kadry)->clear();
    kadry->WykonajAkcje(QStringLiteral("AkcjaDaneOsob"));
    EXPECT_TRUE(EdytorDaneOsob(*kadry)->toPlainText().isEmpty());
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(DaneOsobTest, TheCsvFileLeavesOutEmptyColumnsAndWritesDates)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Ustaw(kowalski, "Miasto", QStringLiteral("Kraków"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = '1980-04-15' WHERE IDOSOBY = ") +
                             TtekstSQL::Wartosc(nowak));
    auto* kadry = Kadry();
    QTemporaryDir cel; // not the program folder: exports never go there
    const QString plik = cel.path() + QStringLiteral("/dane.csv");
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi = {plik};
    PrzyModalnym([&](QWidget* w) {
        auto* d = dynamic_cast<TklzDaneOsob*>(w);
        ASSERT_NE(d, nullptr);
        for (const char* n : {"Miasto", "Telefon", "Urodzony"})
            Zaznacz(d, QString::fromLatin1(n));
        d->rbGrupa->setChecked(true);
        d->EdyTytul->setText(QStringLiteral("Dane: osób/../x"));
        d->BtnEksport->click();
    });
    kadry->WykonajAkcje(QStringLiteral("AkcjaDaneOsob"));
    ASSERT_EQ(dialogi.pokazane.size(), 1u) << Pokazane().toStdString();
    EXPECT_EQ(dialogi.pokazane.front().nazwaPliku, QStringLiteral("Dane osób x"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList linie = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!linie.isEmpty() && linie.front().startsWith(QChar(0xFEFF)))
        linie.front().remove(0, 1);
    const QString urodzony = DatNaStrSys(StrNaDat(QStringLiteral("15.04.1980"), 0));
    // Columns in the list's order; the phone, empty for both, is left out.
    EXPECT_EQ(linie, QStringList({QStringLiteral("Nazwisko;Imię;%1;%2").arg(Tytul(kadry, "Urodzony"), Tytul(kadry, "Miasto")),
                                  QStringLiteral("Kowalski;Jan;;Kraków"),
                                  QStringLiteral("Nowak;Adam;%1;").arg(urodzony)}));
    EXPECT_TRUE(kadry->isEnabled());
}

TEST_F(DaneOsobTest, AListSetAveragesThePaymentsOfAPersonInOneBlock)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    const int idListy = ListaPlac();
    for (double stawka : {3000.0, 4000.0, 5500.0})
        WyplataOsoby(idListy, kowalski, stawka);
    WyplataOsoby(idListy, nowak, 2000);
    auto* zestaw = Listy(idListy, tpZestawu);
    int miesiac = 0;
    zestaw->DodatekRaportu = [&](TpolaDaOs& D) { D.DodajRMlis(2025 * 12 + ++miesiac); };
    const QString stawka = Tytul(zestaw, "WarPlacyStaw");
    ASSERT_FALSE(stawka.isEmpty());
    TpolaDaOs D;
    D.Inwokacja(FirmaTestu().Skladniki(), {QStringLiteral("Nazwisko"), QStringLiteral("Imię"), stawka}, true, true);
    zestaw->exDaneSet->Pierwszy();
    ASSERT_EQ(zestaw->exModulik->WydajGodnosc().IDosoby, kowalski);
    zestaw->exDaneSet->Nastepny(); // the second payment: the block starts at the first
    ASSERT_TRUE(DrukujDoEdytora(*zestaw, D, false, true, QStringLiteral("Średnie")));
    const QString tekst = EdytorDaneOsob(*zestaw)->toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("    Kowalski Jan"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("4166.67")) || tekst.contains(QStringLiteral("4166,67")))
        << tekst.toStdString(); // (3000 + 4000 + 5500) / 3 months
    EXPECT_FALSE(tekst.contains(QStringLiteral("Nowak"))) << tekst.toStdString();
    EXPECT_EQ(miesiac, 3);

    TpakietDaOs pakiet;
    D.Inwokacja(FirmaTestu().Skladniki(), {QStringLiteral("Nazwisko"), QStringLiteral("Imię"), stawka}, true, false);
    ASSERT_TRUE(ZbierzPakiet(*zestaw, D, pakiet, true));
    ASSERT_EQ(pakiet.PAK.size(), 2u);
    QString t, w;
    int typ = 0;
    ASSERT_TRUE(pakiet.PAK[0].DobrePole(2, t, w, typ));
    TpoleDaOs suma;
    suma.DodajFlo(12500);
    EXPECT_EQ(w, suma.DajTresc(false, 1));
    ASSERT_TRUE(pakiet.PAK[1].DobrePole(0, t, w, typ));
    EXPECT_EQ(w, QStringLiteral("Nowak"));
}

TEST_F(DaneOsobTest, FieldSetsAreKeptPerBoardKindWithUniqueTitles)
{
    auto* kadry = Kadry();
    TklzDaneOsob* d = DialogDaneOsob(*kadry);
    Zaznacz(d, QStringLiteral("Miasto"));
    const QStringList zestaw = d->ZestawZaznaczonych();
    EXPECT_TRUE(zestaw.contains(QStringLiteral("Miasto=")));

    const auto zapisz = [&](const QString& tytul) {
        PrzyModalnym([&](QWidget* w) {
            auto* u = dynamic_cast<TklzDaOsUklady*>(w);
            ASSERT_NE(u, nullptr);
            u->EdyTytul->setText(tytul);
            u->BtnOk->click();
            if (u->isVisible())
                u->BtnAnuluj->click();
        });
        QStringList l = zestaw;
        return UkladyPolDaOs(d, modul, true, true, l);
    };
    EXPECT_FALSE(zapisz(QStringLiteral("Dziewiętnaście znak")));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Tytuł musi zawierać co najmniej 20 znaków (do 80 znaków)"));
    EXPECT_TRUE(zapisz(QStringLiteral("Adresy pracowników biura")));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zapisano zestaw pól"));
    EXPECT_FALSE(zapisz(QStringLiteral("ADRESY PRACOWNIKÓW BIURA")));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Istnieje już pozycja o takim tytule. Tytuł musi być unikalny"));

    // Offered on HR boards, not on payroll boards.
    TklzDaOsUklady wybor(nullptr, modul, false, true, {});
    EXPECT_EQ(wybor.Siatka->rowCount(), 1);
    EXPECT_FALSE(wybor.EdyTytul->isEnabled());
    wybor.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/TklzDaOsUklady.png"));
    EXPECT_EQ(TklzDaOsUklady(nullptr, modul, false, false, {}).Siatka->rowCount(), 0);

    // Loading: a field the board lacks ticks nothing, the others by name or title.
    d->ZaznaczZestaw({QStringLiteral("Nieznane="), QStringLiteral("Telefon="), Tytul(kadry, "Miasto") + "="});
    EXPECT_EQ(Zaznaczone(d), QStringList({QStringLiteral("Nazwisko"), QStringLiteral("Imię"), Tytul(kadry, "Miasto"),
                                          Tytul(kadry, "Telefon")}));
    QStringList wczytany;
    PrzyModalnym([](QWidget* w) { dynamic_cast<TklzDaOsUklady*>(w)->BtnOk->click(); });
    ASSERT_TRUE(UkladyPolDaOs(d, modul, false, true, wczytany));
    EXPECT_EQ(wczytany, zestaw);
}

TEST(NazwaPlikuDaOs, KeepsLettersDigitsHyphenUnderscoreAndBlanksOnly)
{
    EXPECT_EQ(NazwaPlikuDaOs(QStringLiteral("Kadry  -  dane osób ")), QStringLiteral("Kadry - dane osób"));
    EXPECT_EQ(NazwaPlikuDaOs(QStringLiteral("../../etc/passwd")), QStringLiteral("etc passwd"));
    EXPECT_EQ(NazwaPlikuDaOs(QStringLiteral("Lista_03\\2025: \"płace\"")), QStringLiteral("Lista_03 2025 płace"));
    EXPECT_EQ(NazwaPlikuDaOs(QStringLiteral("/")), QString());
}
