// The HR board's own actions as the installer leaves them: the XML export of
// the board's view, the search for persons without a calendar, and the
// declaration windows reached through their hooks.
#include "KadryTestowe.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/dostep/Pole.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/Uzytkownik.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "hr/AkcjeKadr.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "shell/Centrala.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/HakiPlanszy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class NarzedziaKadr : public KadryTestowe {
protected:
    // Copied from the global hook when the fixture object is built, before SetUp runs, so TearDown
    // can put back the value the hook had before this test.
    decltype(HakFiltraPlanszy) zapisFiltra = HakFiltraPlanszy;
    // Owns the shell that opened the board, so the board stays alive after Otworz returns.
    // TearDown closes the boards before resetting it.
    std::unique_ptr<TCentrala> centrala;

    void SetUp() override
    {
        KadryTestowe::SetUp();
        InstalujHakiPlanszy();
    }
    void TearDown() override
    {
        // Boards are closed while the shell still exists. Then the shell goes, the hooks are
        // restored, and the base TearDown runs last, the reverse of the setting up.
        ZamknijPlansze();
        centrala.reset();
        HakFiltraPlanszy = zapisFiltra;
        // The declaration test sets these hooks to lambdas that capture its locals by reference.
        // Clearing them keeps those lambdas from outliving the test and leaves the hooks empty,
        // which the first half of that test relies on.
        HakZgloszeniaZus = nullptr;
        HakUmowyRud = nullptr;
        HakPpkKadry = nullptr;
        // The calendar test points this variable at an answers file in a temporary folder. It is
        // unset and the remembered answers are dropped, so no later test reads them.
        qunsetenv("ZORVANT_ODPOWIEDZI");
        ZapomnijOdpowiedziTestowe();
        KadryTestowe::TearDown();
    }
    TKADforma* Otworz()
    {
        // Builds a fresh shell over the test firm, with no parent widget, and runs the action that
        // opens the HR board.
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        centrala->WykonajAkcje(QStringLiteral("ACotworzKadry"));
        // Returns the first widget on screen that is a TKADforma, or null when the action opened
        // none. Every caller asserts that the result is not null.
        for (QWidget* w : centrala->WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        return nullptr;
    }
    static void Uruchom(TKADforma& p, const char* akcja)
    {
        // Looks the action up by its name in the board's action set and triggers it. The tests
        // check its messages and files right after the call.
        p.Akcje_Kadry->Akcja(QString::fromLatin1(akcja))->trigger();
    }
    static QByteArray Bajty(const QString& plik)
    {
        QFile f(plik);
        // A file that cannot be opened reads as an empty array, so a missing file fails the
        // comparison with the old content instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(NarzedziaKadr, TheXmlExportWritesTheViewAndKeepsTheOldFileOnCancelOrAFailedWrite)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    QTemporaryDir folder;
    // The export is expected to write Kadry.XML into whatever folder the file dialog returns.
    const QString plik = folder.path() + QStringLiteral("/Kadry.XML");
    TskryptDialogowPlikow dialogi;

    // The scripted file dialog returns the temporary folder. It starts empty, so no answer is
    // queued for a question about an existing file.
    dialogi.odpowiedzi = {folder.path()};
    Uruchom(*p, "AkcjaKadryEksportXML");
    // The confirmation joins its label and the full path with a carriage return.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zapisano plik XML:\r") + plik);
    EXPECT_EQ(BityPraw(plik), 0600);
    TabelaPamieci t;
    // The written file is read back into an in-memory table, which is opened only if loading left
    // it closed.
    WczytajRowsetXml(t, plik);
    if (!t.Aktywny())
        t.Otworz();
    QStringList nazwiska;
    for (t.Pierwszy(); !t.Eof(); t.Nastepny())
        nazwiska << t.PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
    // Sorting makes the check independent of the order in which the view exported its rows.
    nazwiska.sort();
    EXPECT_EQ(nazwiska, (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));

    // An older file: Cancel keeps it, and so does a write that fails.
    {
        // The inner block closes the file before the export runs again.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary plik");
    }
    Skrypt().Wyczysc();
    // Cancel answers the question about the existing file, so the old bytes must stay.
    Skrypt().odpowiedzi = {mrAnuluj};
    dialogi.odpowiedzi = {folder.path()};
    Uruchom(*p, "AkcjaKadryEksportXML");
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Istnieje już plik:")));
    EXPECT_EQ(Bajty(plik), QByteArray("stary plik"));

    // A link in the file's place is refused by the writer: the failed write
    // must leave the link and what it points at as they were.
    const QString stary = folder.path() + QStringLiteral("/stary.xml");
    // The old content moves to stary.xml, and a symbolic link named Kadry.XML points at it.
    ASSERT_TRUE(QFile::rename(plik, stary));
    ASSERT_TRUE(QFile::link(stary, plik));
    Skrypt().Wyczysc();
    // OK accepts overwriting, so the refusal can only come from the writer meeting the link.
    Skrypt().odpowiedzi = {mrOK};
    dialogi.odpowiedzi = {folder.path()};
    Uruchom(*p, "AkcjaKadryEksportXML");
    EXPECT_FALSE(Skrypt().bledy.isEmpty()) << "the failure is reported";
    EXPECT_TRUE(QFileInfo(plik).isSymLink());
    EXPECT_EQ(Bajty(stary), QByteArray("stary plik"));

    // A folder inside the program folder is refused before anything is written.
    const QString wProgramie = SciezkiTestu().FolderProgramu + QStringLiteral("EKSPORT");
    // The folder is created under the program folder so the export has a real target to refuse.
    ASSERT_TRUE(QDir().mkpath(wProgramie));
    Skrypt().Wyczysc();
    dialogi.odpowiedzi = {wProgramie};
    Uruchom(*p, "AkcjaKadryEksportXML");
    EXPECT_FALSE(QFile::exists(wProgramie + QStringLiteral("/Kadry.XML")));
    // Passes when the refusal was either recorded as an error or shown as a message.
    EXPECT_FALSE(Skrypt().bledy.isEmpty() && Skrypt().pokazane.empty());
}

TEST_F(NarzedziaKadr, PersonsWithoutACalendarAreMarkedAndFilteredOrEveryMarkIsCleared)
{
    // Three persons. Only a and c get a 2026 calendar below, so b is the one the search must find.
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    const int c = Osoba(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    TModulCzas MC{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // Saves the 2026 schedule built from pattern 0 for the given person. A failing ASSERT here
    // leaves only the lambda, and the test goes on.
    const auto daj = [&MC](int id) {
        TharmonCP H;
        UtworzHarmonWzorcowy(2026, 0, H);
        H.GodnKalen.IDosoby = id;
        ASSERT_TRUE(MC.ZapiszKalendarzOsoby(H, true));
    };
    daj(a);
    daj(c);
    QTemporaryDir folder;
    const QString odpowiedzi = folder.filePath(QStringLiteral("odpowiedzi.txt"));
    {
        QFile f(odpowiedzi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The answers file holds 2026 on two lines, one for each of the two runs of the action
        // below.
        f.write("2026\n2026\n");
    }
    qputenv("ZORVANT_ODPOWIEDZI", odpowiedzi.toUtf8());
    // Remembered answers are dropped so the next read follows the variable just set.
    ZapomnijOdpowiedziTestowe();

    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Uruchom(*p, "AkcjaKadryKCPniema");
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Znaleziono grupę osób bez przydzielonego")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_FALSE(p->MK->Zaznaczona(a));
    EXPECT_TRUE(p->MK->Zaznaczona(b));
    EXPECT_FALSE(p->MK->Zaznaczona(c));
    EXPECT_TRUE(p->FiltrPK->Wlaczony());
    // The filter must be the board's own TfiltrPlanszy type, not merely some filter object.
    auto* filtr = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_NE(filtr, nullptr);
    int wierszy = 0;
    // Counts the rows the board's data set gives with the filter on. Only the marked person b
    // passes.
    for (p->exDaneSet->Pierwszy(); !p->exDaneSet->Eof(); p->exDaneSet->Nastepny())
        ++wierszy;
    EXPECT_EQ(wierszy, 1) << "only the person without a calendar is shown";

    // Once b has a calendar nobody lacks one, so the second run clears every mark and switches the
    // filter off.
    daj(b);
    Skrypt().Wyczysc();
    Uruchom(*p, "AkcjaKadryKCPniema");
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wszystkie osoby mają przypisany kalendarz na aktualny rok."));
    EXPECT_FALSE(p->FiltrPK->Wlaczony());
    for (int id : {a, b, c})
        EXPECT_FALSE(p->MK->Zaznaczona(id)) << id;
}

TEST_F(NarzedziaKadr, DeclarationActionsCallTheirHooksOrAreAProgramFaultWithoutThem)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    struct Przypadek {
        const char* akcja;
        const char* tytul;
    };
    // Each action with its window title. The first title ends in a space, which is trimmed before
    // the expected error text is built.
    const Przypadek przypadki[] = {{"AkcjaKadryDokZus", "Dokumenty zgłoszeniowe ZUS "},
                                   {"AkcjaKadryDokRUD", "Wykaz umów o dzieło - ZUS RUD"},
                                   {"AkcjaKadryDokPPK", "Eksport dokumentów PPK"}};
    // The hooks are still null here, so each action reports the missing handler under its trimmed
    // title instead of opening anything.
    for (const Przypadek& k : przypadki) {
        Skrypt().Wyczysc();
        Uruchom(*p, k.akcja);
        EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QString::fromUtf8(k.tytul).trimmed())) << k.akcja;
    }
    QStringList wywolane;
    // Each hook checks that it gets the board itself and the board's MK, and this one also the
    // board's firm. Each records its name.
    HakZgloszeniaZus = [&](QWidget* w, TModulKadry& MK, Tfirma& firma) {
        EXPECT_EQ(w, p);
        EXPECT_EQ(&MK, p->MK);
        EXPECT_EQ(&firma, &p->Firma()) << "the board's own firm, with its user";
        wywolane << QStringLiteral("ZUS");
    };
    HakUmowyRud = [&](T_matkaPlansz& w, TModulKadry& MK, const TwartosciFirmy&) {
        EXPECT_EQ(&w, p);
        EXPECT_EQ(&MK, p->MK);
        wywolane << QStringLiteral("RUD");
    };
    HakPpkKadry = [&](QWidget* w, const TparamKadry& P, const TwartosciFirmy&) {
        EXPECT_EQ(w, p);
        EXPECT_EQ(P.MK, p->MK);
        wywolane << QStringLiteral("PPK");
    };
    Skrypt().Wyczysc();
    for (const Przypadek& k : przypadki)
        Uruchom(*p, k.akcja);
    // The hooks run in the order the actions were triggered, and with handlers present no message
    // is shown.
    EXPECT_EQ(wywolane, (QStringList{QStringLiteral("ZUS"), QStringLiteral("RUD"), QStringLiteral("PPK")}));
    EXPECT_TRUE(Skrypt().pokazane.empty());
}
