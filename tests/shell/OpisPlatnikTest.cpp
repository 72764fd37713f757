// The employer-data dialog: the exchange of every key with its control, the
// page mask, the rights, the departments against the HR records, and an OK
// while another workstation saves the same firm's data.
#include "../database/FirmaTestowa.h"
#include "Modalne.h"
#include "OknaAkcji.h"
#include "TabeleStron.h"
#include "ZestawTestowy.h"

#include "database/ModKadryPrv.h"
#include "database/ModulFirma.h"
#include "database/ModulSpisy.h"
#include "database/OpisFirmy.h"
#include "domain/WartosciFirmy.h"
#include "dialogs/Kontekst.h"
#include "framework/core/Bledy.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/WygladFormy.h"
#include "shell/Centrala.h"
#include "shell/OpisPlatnik.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// Fixture for the employer-data dialog over FirmaZParametrami. It holds a firm module over the
// test firm's database and user, through which the whole stored description is read as lines or
// replaced.
class OpisPlatnikTest : public FirmaZParametrami {
protected:
    // Owned here so that TearDown can drop it before the base fixture's own teardown runs.
    std::unique_ptr<TModulFirma> modul;

    void SetUp() override
    {
        FirmaZParametrami::SetUp();
        modul = std::make_unique<TModulFirma>(nullptr, FirmaTestu().Baza(), &FirmaTestu().Uzytkownik());
        // The field table is read from storage first, so every test starts from what is stored.
        // Messages scripted during setup are cleared, so a test's checks of the last message see
        // only its own.
        CzytajOpisFirmy(FirmaTestu());
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        // The module is reset before the base teardown runs.
        modul.reset();
        FirmaZParametrami::TearDown();
    }
    // With false, PiszCzytParametry fills the list with the stored description. Tests compare two
    // such snapshots to tell whether anything was written.
    QStringList Tekst()
    {
        QStringList l;
        modul->PiszCzytParametry(false, l);
        return l;
    }
    // Runs the named main-window action on the test firm and f on the TOpisPlatnik it opens.
    // Returns false when no such dialog came.
    bool Akcja(const char* akcja, const std::function<void(TOpisPlatnik*)>& f)
    {
        return OknoAkcji<TOpisPlatnik>(FirmaTestu(), akcja, f);
    }
    // With true, the CRLF-split lines replace the stored description. For example, OpisStanowisk
    // gives three sections with five keys.
    void UstawOpis(const QString& tekst)
    {
        QStringList l = tekst.split(QStringLiteral("\r\n"));
        modul->PiszCzytParametry(true, l);
    }
    // Marks the HR record of the given person id as archived with direct SQL on the firm's
    // database. The id is the one Osoba returns.
    static void Archiwalna(int id)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                                     TtekstSQL::Wartosc(id));
    }
};

// The last message with its line breaks as typed.
QString Ostatni()
{
    // Only carriage returns become '|', so a blank line between two paragraphs reads "||", as in
    // the check message the departments test expects.
    QString s = Skrypt().OstatniTekst();
    return s.replace(u'\r', u'|');
}

// The keys that take a date. WartoscProbna gives them a March 2021 day.
const char* const KluczeDat[] = {"F_ODKIEDY", "F_REJDATA", "F_UPRDATA", "O_URODZONY", "Z_UBEZP_OD"};

// A value of the key's kind that no default equals.
QString WartoscProbna(const TpoleFirmy& p)
{
    // The day is 10 + IDpola % 18, which lies in 10..27, so March always has it. F_ODKIEDY reads
    // back as 15.03.2021, so its IDpola % 18 is 5.
    for (const char* d : KluczeDat)
        if (p.Kontrol == QLatin1String(d))
            return QStringLiteral("%1.03.2021").arg(10 + p.IDpola % 18);
    // B_NR_BANKU is a radio group whose form is the radio index + 1, so "2" picks the second
    // radio.
    if (p.Kontrol == u"B_NR_BANKU")
        return QStringLiteral("2");
    // Export folders must lie outside the program folder.
    for (const char* k : {"I_ARCHIW_DOK", "Z_EXPORT_KEDU", "I_EXPORT_PPK", "U_EXPORT_PIT"})
        if (p.Kontrol == QLatin1String(k))
            return QStringLiteral("/nie/ma/") + p.Kontrol + u'/';
    // Typed with semicolons and already in sorted order. The firm's values return the list joined
    // by CRLF.
    if (p.Kontrol == u"W_WYDZIALY")
        return QStringLiteral("Administracja;Księgowość;Żłobek");
    // Every remaining key is chosen by its value type. Booleans follow IDpola's parity, wf_I and
    // wf_C give 100 + IDpola (N_NUMER_UZ reads back 903, so its id is 803), floats get a decimal
    // comma, and strings fall through to the line below.
    switch (OpisWartosciFirmy(p.Kontrol)->typ) {
    case TtypWartFirmy::wf_B: return p.IDpola % 2 ? QStringLiteral("1") : QStringLiteral("0");
    case TtypWartFirmy::wf_I:
    case TtypWartFirmy::wf_C: return QString::number(100 + p.IDpola);
    case TtypWartFirmy::wf_F: return QStringLiteral("1,67");
    case TtypWartFirmy::wf_S: break;
    }
    // An id of 1 gives "Ząb 1", which F_NAZFIRMY reads back. The ą makes any loss of non-ASCII
    // text show in the comparisons.
    return QStringLiteral("Ząb ") + QString::number(p.IDpola);
}

using TwpisyOpisu = std::vector<std::pair<const char*, const char*>>;

// Another workstation on the test firm (its own connection to the firm's
// database) reads the description, changes these keys and saves it.
void OpisInnegoStanowiska(const TwpisyOpisu& wpisy)
{
    // A second Tfirma on the same installation, with the same user and its own opening of "Test".
    // What it saves is stored while FirmaTestu's cached table still holds the older values.
    Tfirma inna(&FirmaTestu().Instalacja());
    inna.UstawUzytkownika(FirmaTestu().Uzytkownik());
    inna.Otworz(QStringLiteral("Test"));
    CzytajOpisFirmy(inna);
    // Each entry sets every field whose Kontrol matches it. A key that is not in the table is
    // passed over.
    for (const auto& [klucz, wartosc] : wpisy)
        for (TpoleFirmy& p : inna.PolaOpisu().aPola)
            if (p.Kontrol == QLatin1String(klucz))
                p.sWarPol = QString::fromUtf8(wartosc);
    // Saved with mask 0. Callers run this while the dialog on FirmaTestu is open, so the dialog's
    // loaded values are older than the stored ones.
    ZapiszOpisFirmyZFormy(inna, 0);
}

// A key as stored now, read on a connection of its own.
QString ZapisanyOpis(const char* klucz)
{
    // A fresh Tfirma, so the value comes from storage and not from FirmaTestu's cached field
    // table.
    Tfirma f(&FirmaTestu().Instalacja());
    f.Otworz(QStringLiteral("Test"));
    CzytajOpisFirmy(f);
    // The departments come back CRLF-joined, as the expected rows of the two-workstation test
    // show.
    return f.PolaOpisu().WydajPole(QLatin1String(klucz));
}

// The starting description for the two-workstation tests: name, NIP, phone and three departments,
// in CRLF lines as UstawOpis splits them.
const QString OpisStanowisk = QStringLiteral("[FirmaDane]\r\nF_NAZFIRMY=Piekarnia\r\nF_NIP=5261000000\r\n"
                                             "[AdrSiedziby]\r\nS_TELEFON=111\r\n"
                                             "[Wydziały]\r\nW_WYDZIALY=Biuro;Kadry;Magazyn\r\n");

} // namespace

// Every key gets a distinct value in its control and is read back. Then OK stores them, and both
// the firm's values and the re-read description are checked.
TEST_F(OpisPlatnikTest, EveryKeyGoesIntoItsControlAndComesBackUnchanged)
{
    // Guards that the field table was really read, since a nearly empty table would make the loop
    // below prove little.
    ASSERT_GT(FirmaTestu().PolaOpisu().aPola.size(), 130u);
    const bool bylo = Akcja("ACplatnik", [&](TOpisPlatnik* d) {
        int widoczne = 0;
        for (int i = 0; i < d->Strony->count(); ++i)
            widoczne += d->Strony->isTabVisible(i);
        // With mask 0 every page is shown, 13 in all.
        EXPECT_EQ(widoczne, 13);
        EXPECT_TRUE(d->BtnOK->isVisible());
        EXPECT_EQ(d->Strony->tabText(11), QStringLiteral("Wydziały"));
        EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("F_OSOBAFIZ"))->text(),
                  QStringLiteral("Płatnik jest osobą fizyczną"));
        EXPECT_EQ(d->findChild<TokienkoTekst*>(QStringLiteral("F_NAZFIRMY"))->maxLength(), 100);
        EXPECT_EQ(d->findChild<TokienkoTekst*>(QStringLiteral("K_EMAIL"))->maxLength(), 40);
        // A copy of the table. Only fields that name a control get test values.
        TpolaOpisuFirmy pola = FirmaTestu().PolaOpisu();
        for (TpoleFirmy& p : pola.aPola)
            if (!p.Kontrol.isEmpty())
                p.sWarPol = WartoscProbna(p);
        d->PolaDoKontrolek(pola);
        // A separate, untouched copy receives the controls. A control that fails to write its key
        // leaves the old value there, and the comparison below fails for that key.
        TpolaOpisuFirmy wynik = FirmaTestu().PolaOpisu();
        d->KontrolkiDoPol(wynik);
        int klucze = 0;
        for (size_t i = 0; i < pola.aPola.size(); ++i) {
            if (pola.aPola[i].Kontrol.isEmpty())
                continue;
            ++klucze;
            EXPECT_EQ(wynik.aPola[i].sWarPol, pola.aPola[i].sWarPol) << pola.aPola[i].Kontrol.toStdString();
        }
        // The number of keys compared must equal the number of value descriptions. So every
        // described key has both a field in the table and a control.
        EXPECT_EQ(klucze, static_cast<int>(OpisyWartosciFirmy().size()));
        ZrzutOkna(d, "OpisPlatnik.png");
        // One picture per page, with zero-padded names such as OpisPlatnik03.png.
        for (int i = 0; i < d->Strony->count(); ++i) {
            d->Strony->setCurrentIndex(i);
            ZrzutOkna(d, QStringLiteral("OpisPlatnik%1.png").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
        }
        // What OK stores is what the firm's values and description read back.
        d->BtnOK->click();
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(bylo);
    // Traced through WartoscProbna: "1,67" becomes 1.67, "2" stays the bank radio, 903 is 100 +
    // 803, and the semicolon list comes back CRLF-joined.
    EXPECT_EQ(FirmaTestu().Wartosci().F_NAZFIRMY, QStringLiteral("Ząb 1"));
    EXPECT_EQ(FirmaTestu().Wartosci().Z_WYPADKOW, 1.67);
    EXPECT_EQ(FirmaTestu().Wartosci().B_NR_BANKU, 2);
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 903);
    EXPECT_EQ(FirmaTestu().Wartosci().W_WYDZIALY, QStringLiteral("Administracja\r\nKsięgowość\r\nŻłobek"));
    EXPECT_EQ(FirmaTestu().Wartosci().F_ODKIEDY, QStringLiteral("15.03.2021"));
    // The cached table is cleared before reading, so the checks below come from storage.
    FirmaTestu().PolaOpisu().Czysc();
    CzytajOpisFirmy(FirmaTestu());
    // O_PESEL is a string field with id 166. The four booleans below show their ids' parity: even
    // gives "0" and odd gives "1".
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("O_PESEL")), QStringLiteral("Ząb 166"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("I_JEST_PPK")), QStringLiteral("0"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("F_OSOBAFIZ")), QStringLiteral("0"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("F_REJESTR")), QStringLiteral("0"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("F_BUDZET")), QStringLiteral("1"));
}

// SprawdzTabeleStron walks the dialog's page table against its controls, accepting only field
// names that have a value description, and returns how many fields it checked.
TEST_F(OpisPlatnikTest, EveryFieldOfThePageTableIsAKeyWithOneControl)
{
    TOpisPlatnik d(nullptr, FirmaTestu(), 0, true);
    const int pola = SprawdzTabeleStron(TOpisPlatnik::TabelaStron(), d,
                                        [](const QString& k) { return OpisWartosciFirmy(k) != nullptr; });
    // Every key but the departments, which their own page holds.
    EXPECT_EQ(pola + 1, static_cast<int>(OpisyWartosciFirmy().size()));
}

// Each case writes a form into a key's control and reads the control's own form back.
TEST_F(OpisPlatnikTest, EachControlKindExchangesItsOwnForm)
{
    TOpisPlatnik d(nullptr, FirmaTestu(), 0, true);
    struct Przypadek {
        const char* klucz;
        QString wpisane;
        QString oddane;
    };
    // The cases share one dialog, so cases for the same key run in order and each overwrites the
    // last. The departments accept both CRLF and semicolons, drop the empty entry and come back
    // sorted.
    const Przypadek przypadki[] = {
        {"F_NAZFIRMY", " Firma  \"Ąę\" ", " Firma  \"Ąę\" "}, // text as it is
        {"F_ODKIEDY", "", ""},                                 // no date
        {"F_ODKIEDY", "29.02.2024", "29.02.2024"},
        {"N_NUMER_UD", "0042", "42"},                           // a whole number in its own form
        {"Z_WYPADKOW", "1,80", "1,8"},
        {"F_OSOBAFIZ", "1", "1"},
        {"F_OSOBAFIZ", "T", "0"}, // only "1" ticks
        {"F_OSOBAFIZ", "", "0"},
        {"B_NR_BANKU", "3", "3"}, // radio index + 1
        {"B_NR_BANKU", "0", "0"},
        {"W_WYDZIALY", "Biuro\r\nAdministracja;;Magazyn", "Administracja;Biuro;Magazyn"},
    };
    for (const Przypadek& p : przypadki) {
        // Names the key when a check fails.
        SCOPED_TRACE(p.klucz);
        const QString klucz = QString::fromLatin1(p.klucz);
        UstawKontrolke(&d, klucz, p.wpisane);
        EXPECT_EQ(WartoscKontrolki(&d, klucz), p.oddane);
    }
    // Checks the widget itself as well: "T" leaves the box unticked.
    UstawKontrolke(&d, QStringLiteral("F_OSOBAFIZ"), QStringLiteral("T"));
    EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("F_OSOBAFIZ"))->isChecked());
    // Under the index + 1 rule, "2" ticks radia[1] alone among the three radios.
    UstawKontrolke(&d, QStringLiteral("B_NR_BANKU"), QStringLiteral("2"));
    const auto radia = d.findChild<QGroupBox*>(QStringLiteral("B_NR_BANKU"))->findChildren<QRadioButton*>();
    ASSERT_EQ(radia.size(), 3);
    EXPECT_TRUE(radia[1]->isChecked());
    EXPECT_FALSE(radia[0]->isChecked());

    // An unknown name and a button the exchange does not handle each raise an error in both
    // directions. KomunikatBledu captures the text, doubled spaces included.
    EXPECT_EQ(KomunikatBledu([&] { UstawKontrolke(&d, QStringLiteral("X_BRAK"), QString()); }),
              QStringLiteral("Nie znaleziono komponentu:  X_BRAK"));
    EXPECT_EQ(KomunikatBledu([&] { WartoscKontrolki(&d, QStringLiteral("X_BRAK")); }),
              QStringLiteral("Nie znaleziono komponentu:  X_BRAK"));
    EXPECT_EQ(KomunikatBledu([&] { WartoscKontrolki(&d, QStringLiteral("BtnKodDok")); }),
              QStringLiteral("Nieobsłużony komponent  :BtnKodDok"));
    EXPECT_EQ(KomunikatBledu([&] { UstawKontrolke(&d, QStringLiteral("BtnKodDok"), QString()); }),
              QStringLiteral("Nieobsłużony komponent  :BtnKodDok"));
}

// The departments window shows only page 11, and its OK rewrites only the [Wydziały] section of
// the stored description.
TEST_F(OpisPlatnikTest, TheDepartmentsWindowShowsOnePageAndWritesOnlyItsSection)
{
    // A description with every section filled, stored once.
    for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
        if (!p.Kontrol.isEmpty())
            p.sWarPol = WartoscProbna(p);
    // Stored once with every section filled, so the snapshot taken before has each section to
    // compare.
    ZapiszOpisFirmyZFormy(FirmaTestu(), 0);
    const QStringList przed = Tekst();
    ASSERT_TRUE(przed.contains(QStringLiteral("[Wydziały]")));

    const bool bylo = Akcja("ACwydzialy", [&](TOpisPlatnik* d) {
        for (int i = 0; i < d->Strony->count(); ++i)
            EXPECT_EQ(d->Strony->isTabVisible(i), i == 11) << i;
        EXPECT_EQ(d->Strony->currentIndex(), 11);
        // Fields of hidden pages are changed too: only the section is written.
        UstawKontrolke(d, QStringLiteral("F_NAZFIRMY"), QStringLiteral("Inna"));
        // The spaces are trimmed, giving "Kadry" in the list, and the edit box is emptied after
        // adding.
        d->EdyWydzial->setText(QStringLiteral("  Kadry "));
        d->BtnDodajWydzial->click();
        EXPECT_TRUE(d->EdyWydzial->text().isEmpty());
        // "żŁOBEK" matches Żłobek without regard to letter case, Polish letters included. It is
        // refused with a message and not added.
        d->EdyWydzial->setText(QStringLiteral("żŁOBEK"));
        d->BtnDodajWydzial->click();
        EXPECT_EQ(Ostatni(), QStringLiteral("Lista zawiera już taki wydział !"));
        ZrzutOkna(d, "OpisPlatnik_wydzialy.png");
        d->BtnOK->click();
    });
    ASSERT_TRUE(bylo);
    const QStringList po = Tekst();
    // Drops the [Wydziały] header and its lines up to the next header. The other sections must be
    // equal line for line, while the whole lists must differ because Kadry was added.
    const auto bezWydzialow = [](const QStringList& l) {
        QStringList w;
        bool wSekcji = false;
        for (const QString& s : l) {
            if (s.startsWith(u'['))
                wSekcji = s == u"[Wydziały]";
            if (!wSekcji)
                w << s;
        }
        return w;
    };
    EXPECT_EQ(bezWydzialow(po), bezWydzialow(przed));
    EXPECT_NE(po, przed);
    // Kept sorted, so Kadry lands between Administracja and Księgowość. The name typed on the
    // hidden page was not stored.
    EXPECT_EQ(FirmaTestu().Wartosci().W_WYDZIALY, QStringLiteral("Administracja\r\nKadry\r\nKsięgowość\r\nŻłobek"));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NAZFIRMY, QStringLiteral("Ząb 1"));
    // The field table the documents are filled from holds what is stored.
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("F_NAZFIRMY")), QStringLiteral("Ząb 1"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("W_WYDZIALY")),
              QStringLiteral("Administracja\r\nKadry\r\nKsięgowość\r\nŻłobek"));
}

// Another workstation saves the employer data while the dialog is open here:
// what this clerk left alone keeps what it stored (a NIP cleared, a
// department removed or added), and what this clerk changed is stored too.
TEST_F(OpisPlatnikTest, WhatAnotherWorkstationSavedMeanwhileStaysAndTheClerksChangesAreStored)
{
    // The change this clerk makes in several cases: the phone set to "22 333".
    const auto telefon = [](TOpisPlatnik* d) { UstawKontrolke(d, QStringLiteral("S_TELEFON"), QStringLiteral("22 333")); };
    // Each case has a label, the action to run (the whole dialog or the departments window), what
    // the other workstation saves, what the clerk does here (empty means nothing) and the stored
    // values expected.
    const struct {
        const char* przypadek;
        const char* akcja;
        TwpisyOpisu inne;
        std::function<void(TOpisPlatnik*)> tutaj;
        TwpisyOpisu wynik;
    } przypadki[] = {
        {"NIP cleared there, phone changed here", "ACplatnik", {{"F_NIP", ""}}, telefon,
         {{"F_NIP", ""}, {"S_TELEFON", "22 333"}, {"F_NAZFIRMY", "Piekarnia"}}},
        {"NIP cleared there, nothing changed here", "ACplatnik", {{"F_NIP", ""}}, {},
         {{"F_NIP", ""}, {"S_TELEFON", "111"}}},
        {"a department removed there, phone changed here", "ACplatnik", {{"W_WYDZIALY", "Biuro;Kadry"}}, telefon,
         {{"W_WYDZIALY", "Biuro\r\nKadry"}, {"S_TELEFON", "22 333"}}},
        {"a department removed there, one added here", "ACwydzialy", {{"W_WYDZIALY", "Biuro;Kadry"}},
         [](TOpisPlatnik* d) {
             // There Magazyn was removed and here Archiwum is added. The expected Archiwum, Biuro,
             // Kadry keeps both changes.
             d->EdyWydzial->setText(QStringLiteral("Archiwum"));
             d->BtnDodajWydzial->click();
         },
         {{"W_WYDZIALY", "Archiwum\r\nBiuro\r\nKadry"}}},
        {"a department added there, one removed here", "ACwydzialy", {{"W_WYDZIALY", "Biuro;Kadry;Magazyn;Spedycja"}},
         [](TOpisPlatnik* d) {
             // value(0) yields null when Kadry is missing, so nothing would be selected.
             d->ListaWydzialow->setCurrentItem(d->ListaWydzialow->findItems(QStringLiteral("Kadry"), Qt::MatchExactly).value(0));
             // Queued as the answer to the removal question the button asks.
             Skrypt().odpowiedzi.push_back(mrTak);
             d->BtnUsunWydzial->click();
         },
         {{"W_WYDZIALY", "Biuro\r\nMagazyn\r\nSpedycja"}}},
    };
    // Each case restores OpisStanowisk and clears the script, so no case sees another's leftovers.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.przypadek);
        UstawOpis(OpisStanowisk);
        Skrypt().Wyczysc();
        const bool bylo = Akcja(c.akcja, [&](TOpisPlatnik* d) {
            // The other workstation saves after this dialog has loaded its values, which is what
            // each case exercises.
            OpisInnegoStanowiska(c.inne);
            if (c.tutaj)
                c.tutaj(d);
            d->BtnOK->click();
            // If the dialog stays open, the last message is printed to explain why.
            EXPECT_FALSE(d->isVisible()) << Skrypt().OstatniTekst().toStdString();
        });
        ASSERT_TRUE(bylo);
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
        // Each expected key is checked in storage and in FirmaTestu's field table, so the OK must
        // also have refreshed that table.
        for (const auto& [klucz, wartosc] : c.wynik) {
            EXPECT_EQ(ZapisanyOpis(klucz), QString::fromUtf8(wartosc)) << klucz;
            EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QLatin1String(klucz)), QString::fromUtf8(wartosc)) << klucz;
        }
    }
}

// The NIP changed on both workstations to different values: this OK is
// refused naming it, nothing is stored and the firm's values stay; the dialog
// shows the stored NIP and name with this clerk's phone kept, and a second OK
// stores the phone alone.
TEST_F(OpisPlatnikTest, AKeyChangedOnBothWorkstationsIsRefusedAndASecondOkStoresTheClerksOtherChange)
{
    // Here both workstations change F_NIP to different values, and only this clerk changes the
    // phone.
    UstawOpis(OpisStanowisk);
    QStringList poInnym, poOdmowie;
    QString nip, telefon, nazwa, nipFirmy;
    bool otwarte = false, zamkniete = false;
    const bool bylo = Akcja("ACplatnik", [&](TOpisPlatnik* d) {
        // The other workstation stores a new NIP and name, and the snapshot records storage right
        // after it.
        OpisInnegoStanowiska({{"F_NIP", "1111111111"}, {"F_NAZFIRMY", "Piekarnia Bąk"}});
        poInnym = Tekst();
        UstawKontrolke(d, QStringLiteral("F_NIP"), QStringLiteral("2222222222"));
        UstawKontrolke(d, QStringLiteral("S_TELEFON"), QStringLiteral("22 333"));
        // Cleared so that only errors raised by the OKs are counted.
        Skrypt().Wyczysc();
        d->BtnOK->click();
        // Everything after the refused OK is captured inside the callback, while the dialog is
        // still open.
        poOdmowie = Tekst();
        otwarte = d->isVisible();
        nipFirmy = FirmaTestu().Wartosci().F_NIP;
        nip = WartoscKontrolki(d, QStringLiteral("F_NIP"));
        telefon = WartoscKontrolki(d, QStringLiteral("S_TELEFON"));
        nazwa = WartoscKontrolki(d, QStringLiteral("F_NAZFIRMY"));
        ZrzutOkna(d, "OpisPlatnik_odmowa.png");
        // The dialog now holds the stored NIP and name, so only the phone differs. This OK stores
        // it and closes the dialog.
        d->BtnOK->click();
        zamkniete = !d->isVisible();
    });
    ASSERT_TRUE(bylo);
    // Exactly one error over both OKs, so the second OK raised none.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    const QString m = Skrypt().bledy[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika - "))) << m.toStdString();
    // The message names the field with both values. The phone, changed here alone, is not listed.
    for (const QString& czesc : {QStringLiteral("   Firma – NIP   (zapisano: 1111111111,  tutaj: 2222222222)"),
                                 QStringLiteral("Nie zapisano żadnej zmiany.")})
        EXPECT_TRUE(m.contains(czesc)) << czesc.toStdString() << " in " << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Telefon"))) << "changed here alone";
    EXPECT_EQ(poOdmowie, poInnym) << "the refused OK stored nothing";
    EXPECT_EQ(nipFirmy, QStringLiteral("5261000000")) << "the firm's values as they were";
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(nip, QStringLiteral("1111111111"));
    EXPECT_EQ(telefon, QStringLiteral("22 333"));
    EXPECT_EQ(nazwa, QStringLiteral("Piekarnia Bąk"));
    EXPECT_TRUE(zamkniete);
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(ZapisanyOpis("F_NIP"), QStringLiteral("1111111111"));
    EXPECT_EQ(ZapisanyOpis("F_NAZFIRMY"), QStringLiteral("Piekarnia Bąk"));
    EXPECT_EQ(ZapisanyOpis("S_TELEFON"), QStringLiteral("22 333"));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("1111111111"));
}

TEST_F(OpisPlatnikTest, WithoutTheWriteRightThereIsNoOkAndNothingIsWritten)
{
    // A non-admin user with these settings can open the dialog, but, as the checks show, has
    // neither OK nor an enabled departments group.
    Tuzytkownik czyta;
    czyta.IDuzy = 5;
    czyta.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czyta);
    const QStringList przed = Tekst();
    const bool bylo = Akcja("ACplatnik", [&](TOpisPlatnik* d) {
        EXPECT_FALSE(d->BtnOK->isVisible());
        EXPECT_FALSE(d->GrupaWydzialow->isEnabled());
        UstawKontrolke(d, QStringLiteral("F_NAZFIRMY"), QStringLiteral("Obca"));
        Skrypt().Wyczysc();
        // Zatwierdz is called directly because the hidden OK cannot be clicked. The store function
        // refuses on its own as well.
        EXPECT_THROW(d->Zatwierdz(), EPrzerwanie); // forced: refused here, and by the store too
        EXPECT_TRUE(d->isVisible());
        EXPECT_THROW(ZapiszOpisFirmyZFormy(FirmaTestu(), 0), EPrzerwanie);
    });
    ASSERT_TRUE(bylo);
    // The stored text and the firm's name are both left as they were.
    EXPECT_EQ(Tekst(), przed);
    EXPECT_NE(FirmaTestu().Wartosci().F_NAZFIRMY, QStringLiteral("Obca"));

    // A user whose uuPar is left unset gets no dialog from the action at all.
    Tuzytkownik nic;
    nic.IDuzy = 6;
    FirmaTestu().UstawUzytkownika(nic);
    EXPECT_FALSE(Akcja("ACplatnik", [](TOpisPlatnik*) {}));
}

TEST_F(OpisPlatnikTest, AnExportFolderInsideTheProgramFolderIsRefusedAndOthersEndWithASlash)
{
    const QString przed = FirmaTestu().Wartosci().U_EXPORT_PIT;
    TOpisPlatnik d(nullptr, FirmaTestu(), 0, true);
    d.PolaDoKontrolek(FirmaTestu().PolaOpisu());
    // A folder under FolderProgramu is refused with this message, and the firm's value keeps what
    // it held.
    UstawKontrolke(&d, QStringLiteral("U_EXPORT_PIT"), SciezkiTestu().FolderProgramu + QStringLiteral("PIT"));
    EXPECT_EQ(KomunikatBledu([&] { d.Zatwierdz(); }), QStringLiteral("Katalog nie może być podkatalogiem programu."));
    EXPECT_EQ(FirmaTestu().Wartosci().U_EXPORT_PIT, przed);
    QTemporaryDir poza;
    UstawKontrolke(&d, QStringLiteral("U_EXPORT_PIT"), poza.path());
    d.Zatwierdz();
    // The accepted folder is stored canonical with a trailing slash. canonicalPath resolves links,
    // so the comparison holds even when the temporary folder lies behind one.
    EXPECT_EQ(FirmaTestu().Wartosci().U_EXPORT_PIT, QDir(poza.path()).canonicalPath() + u'/');
}

TEST_F(OpisPlatnikTest, ADepartmentHeldByAnArchivedPersonInOtherLetterCaseCannotBeRemoved)
{
    // An archived person still blocks the removal, and KSIĘGOWOŚĆ matches "księgowość" across
    // letter case in Polish letters too.
    Archiwalna(Osoba(QStringLiteral("Łęcka"), QStringLiteral("Ewa"), QStringLiteral("KSIĘGOWOŚĆ")));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"), QStringLiteral("Biuro"));
    TOpisPlatnik d(nullptr, FirmaTestu(), MaskaStronyWydzialow, true);
    UstawKontrolke(&d, QStringLiteral("W_WYDZIALY"), QStringLiteral("księgowość;Magazyn"));
    d.ListaWydzialow->setCurrentItem(d.ListaWydzialow->findItems(QStringLiteral("księgowość"), Qt::MatchExactly).value(0));
    ASSERT_NE(d.ListaWydzialow->currentItem(), nullptr);
    // No answer is queued: the refusal message comes instead of the question, and both entries
    // stay.
    d.BtnUsunWydzial->click();
    EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Próbujesz usunąć wskazywany wydział")));
    EXPECT_EQ(d.ListaWydzialow->count(), 2);
    // An unused one goes after the question.
    d.ListaWydzialow->setCurrentItem(d.ListaWydzialow->findItems(QStringLiteral("Magazyn"), Qt::MatchExactly).value(0));
    // Magazyn has no person, so after the queued yes it is removed and only księgowość remains.
    Skrypt().odpowiedzi.push_back(mrTak);
    d.BtnUsunWydzial->click();
    EXPECT_EQ(WartoscKontrolki(&d, QStringLiteral("W_WYDZIALY")), QStringLiteral("księgowość"));
}

TEST_F(OpisPlatnikTest, TheCheckCountsEveryMismatchAndListsNineteen)
{
    // 25 active people sit in Magazyn, which is not on the list, so there are 25 mismatches. The
    // archived "bIURO" matches Biuro across letter case, and the person without a department
    // counts as empty, which the check accepts.
    for (int i = 0; i < 25; ++i)
        Osoba(QStringLiteral("Osoba%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Anna"),
              QStringLiteral("Magazyn"));
    Archiwalna(Osoba(QStringLiteral("Zięba"), QStringLiteral("Ola"), QStringLiteral("bIURO")));
    Osoba(QStringLiteral("Bez"), QStringLiteral("Działu"));
    TOpisPlatnik d(nullptr, FirmaTestu(), MaskaStronyWydzialow, true);
    UstawKontrolke(&d, QStringLiteral("W_WYDZIALY"), QStringLiteral("Biuro"));
    QApplication::clipboard()->clear();
    d.BtnSprawdzWydzialy->click();
    EXPECT_EQ(Ostatni(),
              QStringLiteral("Liczba wpisów niezgodnych z listą = 25||Wykaz wpisów skopiowano do schowka.|"
                             "Otwórz edytor i wklej wykaz ze schowka.||( edytor dostępny po zamknięciu planszy )"));
    const QStringList linie = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The clipboard holds a header, a blank line, 19 entries and the empty piece after the final
    // CRLF, so 2 + 19 + 1 lines while the count says 25.
    ASSERT_EQ(linie.size(), 2 + 19 + 1);
    EXPECT_EQ(linie[0], QStringLiteral("KADRY - LISTA WPISÓW  BŁĘDNYCH WYDZIAŁÓW"));
    EXPECT_TRUE(linie[1].isEmpty());
    EXPECT_TRUE(linie[2].endsWith(QStringLiteral(" Anna  -  Magazyn")));
    EXPECT_TRUE(linie.last().isEmpty());

    // With MAGAZYN on the list every entry matches across letter case.
    UstawKontrolke(&d, QStringLiteral("W_WYDZIALY"), QStringLiteral("Biuro;MAGAZYN"));
    d.BtnSprawdzWydzialy->click();
    EXPECT_EQ(Ostatni(),
              QStringLiteral("Wszystkie wpisy w kadrach są zgodne|z listą wydziałów ( lub są puste )."));
}

TEST_F(OpisPlatnikTest, TheHrBoardOpensTheDepartmentsAndTheContractNumbers)
{
    // Tested through the board in the HR library's tests; here the masks.
    TOpisPlatnik d(nullptr, FirmaTestu(), MaskaStronyNumerowUmow, true);
    // The contract-numbers mask shows page 12 alone and makes it current.
    for (int i = 0; i < d.Strony->count(); ++i)
        EXPECT_EQ(d.Strony->isTabVisible(i), i == 12) << i;
    EXPECT_EQ(d.Strony->currentIndex(), 12);
}

TEST_F(OpisPlatnikTest, DownAndUpMoveBetweenFieldsButNotOnTheDepartmentsPage)
{
    TOpisPlatnik d(nullptr, FirmaTestu(), 0, true);
    // Key presses reach the focus only in an active window, so the test waits for that, and for
    // the focus, before pressing keys.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* nazwa = d.findChild<QWidget*>(QStringLiteral("F_NAZFIRMY"));
    nazwa->setFocus();
    ASSERT_TRUE(Doczekaj([&] { return nazwa->hasFocus(); }));
    // Down moves from the name to the next field, and Up returns.
    QTest::keyClick(nazwa, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(QStringLiteral("F_SKROTNAZ")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), nazwa);

    d.Strony->setCurrentIndex(11);
    d.EdyWydzial->setFocus();
    ASSERT_TRUE(Doczekaj([&] { return d.EdyWydzial->hasFocus(); }));
    // On the departments page Down leaves the focus in the department edit box.
    QTest::keyClick(d.EdyWydzial, Qt::Key_Down);
    EXPECT_TRUE(d.EdyWydzial->hasFocus());
}

// The firm's tax office, as a person's on the HR card, comes from the offices'
// list: typed by its 4-digit symbol (name and address filled from the list, a
// symbol the list lacks refused with a message, the last accepted one kept)
// or chosen from the list under the button beside the symbol.
TEST_F(OpisPlatnikTest, TheFirmsTaxOfficeIsTypedByItsSymbolOrChosenFromTheOfficesList)
{
    // The hook is saved and the HR lists installed. The guard restores the hook even when an
    // ASSERT ends the test early.
    const auto zapisSpisow = HakSpisowKadr;
    InstalujSpisyKadr();
    const auto przywroc = qScopeGuard([&] { HakSpisowKadr = zapisSpisow; });
    // Deleted before inserting, so the two test offices exist once with exactly these columns.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY WHERE SYMBOL IN ('9471', '9472')"));
    BazaTechnTestu()->Wykonaj(
        TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA, WOJEW, KOD, MIASTO, ULICA, DOM) VALUES "
                  "('9471', 'Urząd Skarbowy Próbny', 'mazowieckie', '01-200', 'Warszawa', 'Wolska', '1'), "
                  "('9472', 'Urząd Skarbowy Drugi', 'śląskie', '40-001', 'Katowice', 'Żwirki', '12a')"));
    // The six office fields joined with '|', so one comparison covers the symbol and everything
    // filled from the list.
    const auto pola = [](TOpisPlatnik* d) {
        QStringList l;
        for (const char* k : {"U_SYMBOL", "U_NAZWA", "U_KOD", "U_MIASTO", "U_ULICA", "U_DOM"})
            l << d->findChild<QLineEdit*>(QString::fromLatin1(k))->text();
        return l.join(u'|');
    };
    const bool bylo = Akcja("ACplatnik", [&](TOpisPlatnik* d) {
        // Page 8 holds the tax-office fields.
        d->Strony->setCurrentIndex(8);
        auto* symbol = d->findChild<QLineEdit*>(QStringLiteral("U_SYMBOL"));
        ASSERT_NE(symbol, nullptr);
        // Selecting all makes the typing replace the symbol, Return accepts it, and processing
        // events lets any queued handling run before the checks.
        const auto wpisz = [&](const char* tekst) {
            Skrypt().Wyczysc();
            symbol->setFocus();
            symbol->selectAll();
            QTest::keyClicks(symbol, QString::fromLatin1(tekst));
            QTest::keyClick(symbol, Qt::Key_Return);
            QApplication::processEvents();
        };
        wpisz("9471");
        // An accepted symbol shows nothing and raises no error.
        EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty()) << Ostatni().toStdString();
        EXPECT_EQ(pola(d), QStringLiteral("9471|Urząd Skarbowy Próbny|01-200|Warszawa|Wolska|1"));
        for (const char* zly : {"9999", "94 71x"}) {
            SCOPED_TRACE(zly);
            wpisz(zly);
            // The refusal may come as an error or as a shown message, so whichever is present is
            // read. The fields keep 9471 either way.
            const QString komunikat = Skrypt().bledy.isEmpty() ? Ostatni() : Skrypt().bledy.back();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("nie ma urzędu o symbolu \"%1\"").arg(QLatin1String(zly))))
                << komunikat.toStdString();
            EXPECT_EQ(pola(d), QStringLiteral("9471|Urząd Skarbowy Próbny|01-200|Warszawa|Wolska|1"));
        }
        // The list under the button: the office typed by its symbol's start, Enter.
        auto* przycisk = d->findChild<QAbstractButton*>(QStringLiteral("BtnUrzad"));
        ASSERT_NE(przycisk, nullptr);
        bool lista = false;
        // Runs once the list's modal loop has started. Typing 9472 moves to that office, and
        // Return chooses it.
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
            ASSERT_NE(o, nullptr);
            lista = true;
            ZrzutOkna(o, "OpisPlatnik_lista_urzedow.png");
            QTest::keyClicks(o->Siatka, QStringLiteral("9472"));
            QTest::keyClick(o->Siatka, Qt::Key_Return);
        });
        przycisk->click();
        // Proves that the list window really opened.
        EXPECT_TRUE(lista);
        EXPECT_EQ(pola(d), QStringLiteral("9472|Urząd Skarbowy Drugi|40-001|Katowice|Żwirki|12a"));
        ZrzutOkna(d, "OpisPlatnik_urzad.png");
        d->BtnOK->click();
        EXPECT_FALSE(d->isVisible()) << Ostatni().toStdString();
    });
    ASSERT_TRUE(bylo);
    // The office chosen from the list is what OK stores in the firm's values.
    EXPECT_EQ(FirmaTestu().Wartosci().U_SYMBOL, QStringLiteral("9472"));
    EXPECT_EQ(FirmaTestu().Wartosci().U_NAZWA, QStringLiteral("Urząd Skarbowy Drugi"));
    EXPECT_EQ(FirmaTestu().Wartosci().U_MIASTO, QStringLiteral("Katowice"));
}

// The offices' list comes through a hook the HR library's installer fills: a
// program without it reports its own fault, as every missing hook does.
TEST_F(OpisPlatnikTest, TheOfficesListWithoutItsInstallerIsAProgramFault)
{
    const auto zapisSpisow = HakSpisowKadr;
    // The hook is emptied for this test, and the guard puts it back afterwards.
    HakSpisowKadr = nullptr;
    const auto przywroc = qScopeGuard([&] { HakSpisowKadr = zapisSpisow; });
    const bool bylo = Akcja("ACplatnik", [&](TOpisPlatnik* d) {
        d->Strony->setCurrentIndex(8);
        auto* przycisk = d->findChild<QAbstractButton*>(QStringLiteral("BtnUrzad"));
        ASSERT_NE(przycisk, nullptr);
        Skrypt().Wyczysc();
        przycisk->click();
        // The button reports the missing hook with the same error the program's other missing
        // hooks give, and no list is shown.
        EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("spis urzędów skarbowych")));
        EXPECT_TRUE(Skrypt().pokazane.empty()) << Ostatni().toStdString();
    });
    ASSERT_TRUE(bylo);
}
