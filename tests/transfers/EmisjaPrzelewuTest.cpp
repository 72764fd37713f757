// Emitting transfers into bank files: names, series, refusals that write
// nothing, owner-only files written whole.
#include "ZestawTestowy.h"
#include "PrzelewyTestowe.h"
#include "SkryptDialogowPlikow.h"

#include "framework/core/PlikiPrywatne.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewTeksty.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A parameter document in memory choosing one kind, exporting into a fresh folder.
class Emisja : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    QStringList dokument;
    // The installation's paths: none chosen, as before the data folder is known.
    const TsciezkiProgramu sciezki{};
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        HakDokumentuPrzelewow = [this](TModulBazy*, bool pisz, QStringList& l) { pisz ? void(dokument = l) : void(l = dokument); };
    }
    void TearDown() override { HakDokumentuPrzelewow = nullptr; }
    void Wybierz(int rodzaj, const QStringList& inne = {})
    {
        dokument = QStringList{"[Ustawienia]", QStringLiteral("WybranyPrzelew=%1").arg(rodzaj),
                               u'[' + SekcjaRodzajuPrzelewu(rodzaj) + u']', u"ExportFolder=" + katalog.path()} +
                   inne;
    }
    QStringList Pliki() const { return QDir(katalog.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    QString Plik(const QString& nazwa) const { return katalog.path() + u'/' + nazwa; }
};

} // namespace

TEST_F(Emisja, PojedynczyElixirDrugiPodNowaNazwa)
{
    Wybierz(rp_ELIXIRzwykly);
    QString plik;
    ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 0, plik));
    EXPECT_EQ(plik, Plik("Jan_Kowalski.txt"));
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("elixir_zwykly.txt"));
    EXPECT_EQ(BityPraw(plik), 0600);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(plik));
    // No dialog: a second transfer never overwrites the first.
    QString drugi;
    ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 0, drugi));
    EXPECT_EQ(drugi, Plik("Jan_Kowalski_2.txt"));
    EXPECT_EQ(BityPraw(drugi), 0600);
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("elixir_zwykly.txt"));
}

TEST_F(Emisja, SeriaJednymPlikiemDialogRaz)
{
    Wybierz(rp_ELIXIRzwykly, {"AkceptNazwa=1", "PlikExtend=pli"});
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(Plik("wyplaty.pli"));
    QString plik;
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, n, plik)) << n;
    EXPECT_EQ(plik, Plik("wyplaty.pli"));
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("elixir_seria3.txt"));
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, Plik("Jan_Kowalski.pli"));
    EXPECT_EQ(dialogi.pokazane[0].filtr,
              "Dokument systemu bankowego (*.pli)|*.pli|Dokument tekstowy  (*.txt)|*.txt");
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(Emisja, SeriaVideoTelPodatkowaNaglowekRaz)
{
    Wybierz(rp_VideoTpodatki, {"ParamSpec2=data"});
    const TdanePrzelewu d = WzorPodatku();
    QString plik;
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, d, {}, false, n, plik)) << n;
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("videotel_podatek_seria3.txt"));
}

// Each refusal writes nothing, shows the report as an error and gives false.
TEST_F(Emisja, OdmowyNicNieZapisuja)
{
    struct Przypadek {
        const char* opis;
        int rodzaj;
        QStringList parametry;
        std::function<void(TdanePrzelewu&)> zmien;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {"suma kontrolna", rp_ELIXIRzwykly, {}, [](TdanePrzelewu& d) { d.StrOdbior.ElemSp[3].back() = u'5'; },
         QStringLiteral("Pusty lub błędny rachunek odbiorcy")},
        {"kwota ujemna", rp_MultiCzwykly, {}, [](TdanePrzelewu& d) { d.wlasne[3] = "-12,50"; },
         QStringLiteral("Błędna lub zerowa kwota przelewu")},
        {"cyrylica", rp_ELIXIRzwykly, {}, [](TdanePrzelewu& d) { d.wlasne[1] = QStringLiteral("ж"); },
         QStringLiteral("Znaki, których nie można zapisać w pliku: ж")},
        {"ñ", rp_MinB24zwykly, {"PolskieLitery=0"}, [](TdanePrzelewu& d) { d.wlasne[1] = QStringLiteral("Año"); },
         QStringLiteral("Znaki, których nie można zapisać w pliku: ñ")},
        {"MultiCash pusty tytuł", rp_MultiCzwykly, {}, [](TdanePrzelewu& d) { d.wlasne[1].clear(); },
         QStringLiteral("Brak tytułu przelewu")},
        {"CitiDirect podatkowy", rp_CitDIRpodatki, {}, [](TdanePrzelewu&) {},
         QStringLiteral("Ten przelew nie jest dostępny")},
        {"rezygnacja w dialogu", rp_MultiCzwykly, {"AkceptNazwa=1"}, [](TdanePrzelewu&) {},
         QStringLiteral("Zrezygnowano z eksportu pliku")},
    };
    TskryptDialogowPlikow dialogi; // answers nothing: every dialog is cancelled
    {
        Wybierz(rp_ELIXIRzwykly, {"AkceptNazwa=1"});
        QString plik;
        EXPECT_FALSE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 0, plik));
        EXPECT_EQ(Pliki(), QStringList());
        EXPECT_EQ(Skrypt().OstatniTekst(), "Zrezygnowano z eksportu pliku");
    }
    for (const auto& c : przypadki) {
        Wybierz(c.rodzaj, c.parametry);
        Skrypt().Wyczysc();
        TdanePrzelewu d = WzorPrzelewu();
        c.zmien(d);
        QString plik;
        EXPECT_FALSE(EmisjaPrzelewu(nullptr, nullptr, sciezki, d, {}, false, 0, plik)) << c.opis;
        EXPECT_EQ(Pliki(), QStringList()) << c.opis;
        ASSERT_EQ(Skrypt().pokazane.size(), 1u) << c.opis;
        EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icError) << c.opis;
        EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(c.tekst)) << c.opis << Skrypt().OstatniTekst().toStdString();
    }
}

TEST_F(Emisja, OdmowaWSeriiZostawiaPlik)
{
    Wybierz(rp_MultiCzwykly);
    QString plik;
    ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 1, plik));
    const QByteArray przed = BajtyPliku(plik);
    TdanePrzelewu zly = WzorPrzelewu();
    zly.StrOdbior.ElemSp[3].back() = u'5';
    QString dalej = plik;
    EXPECT_FALSE(EmisjaPrzelewu(nullptr, nullptr, sciezki, zly, {}, false, 2, dalej));
    EXPECT_EQ(BajtyPliku(plik), przed);
    EXPECT_EQ(Pliki(), QStringList{"Jan_Kowalski.txt"});
    // An old file that cannot be read: nothing written, the path and the reason reported.
    QString folder = Plik("podkatalog");
    ASSERT_TRUE(QDir().mkdir(folder));
    Skrypt().Wyczysc();
    EXPECT_FALSE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 2, folder));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Błąd operacji na pliku: ") + Plik("podkatalog")))
        << Skrypt().OstatniTekst().toStdString();
}

TEST_F(Emisja, NazwyPlikowIKatalog)
{
    TparamPrzelewu p;
    p[pp_ExportFolder] = katalog.path();
    const struct {
        const char* odbiorca;
        const char* dlugosc;
        const char* rozszerzenie;
        const char* nazwa;
    } przypadki[] = {
        {"!!! ,,, ???", "", "", "Przelew.txt"},
        {"Żółć Gęślą/Jaźń", "", "pli", "Zolc_Gesla_Jazn.pli"},
        {"Jan Kowalski", "5", "txt", "Jan_K.txt"},
    };
    for (const auto& c : przypadki) {
        p[pp_MaxLenNazwy] = QString::fromLatin1(c.dlugosc);
        p[pp_PlikExtend] = QString::fromLatin1(c.rozszerzenie);
        EXPECT_EQ(NazwaPlikuPrzelewu(p, QString::fromUtf8(c.odbiorca)), Plik(QString::fromLatin1(c.nazwa))) << c.nazwa;
    }
    TparamPrzelewu d = p;
    d[pp_PlikExtend].clear();
    d[pp_MaxLenNazwy].clear();
    ASSERT_TRUE(KatalogEksportuPrzelewu(sciezki, d));
    EXPECT_EQ(d[pp_PlikExtend], "txt");
    EXPECT_EQ(d[pp_MaxLenNazwy], "50");
    for (const char* zle : {"../x", "txt2", "t.x"}) {
        TparamPrzelewu r = p;
        r[pp_PlikExtend] = QString::fromLatin1(zle);
        EXPECT_FALSE(KatalogEksportuPrzelewu(sciezki, r)) << zle;
    }
    TparamPrzelewu brak = p;
    brak[pp_ExportFolder] = Plik("nie_ma");
    Skrypt().Wyczysc();
    EXPECT_FALSE(KatalogEksportuPrzelewu(sciezki, brak));
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith("W parametrach eksportu przelewu nie podano katalogu"));

    // The installation handed in decides: its data folder is refused.
    TsciezkiProgramu wDanych;
    wDanych.KatalogDanych = katalog.path() + u'/';
    TparamPrzelewu wInstalacji = p;
    Skrypt().Wyczysc();
    EXPECT_FALSE(KatalogEksportuPrzelewu(wDanych, wInstalacji));
    EXPECT_EQ(Skrypt().OstatniTekst(), "Katalog nie może być podkatalogiem programu.");
    EXPECT_TRUE(KatalogEksportuPrzelewu(sciezki, wInstalacji));
}

// A thousand transfers into one file: each call writes the whole file, and
// nothing of it is read back.
TEST_F(Emisja, TysiacPrzelewowWJednymPliku)
{
    QTemporaryDir pamiec(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zv_przelewy_XXXXXX")
                                                                    : QString());
    ASSERT_TRUE(pamiec.isValid());
    dokument = QStringList{"[Ustawienia]", "WybranyPrzelew=4", "[ELIXIR_zwykly]", u"ExportFolder=" + pamiec.path()};
    QString plik;
    const TdanePrzelewu d = WzorPrzelewu();
    bool wszystkie = true;
    // Processor time of this thread: the bound holds on a loaded machine too.
    const double ms = NajkrotszyCzasMs([&] {
        for (int n = 1; n <= 1000 && wszystkie; ++n)
            wszystkie = EmisjaPrzelewu(nullptr, nullptr, sciezki, d, {}, false, n, plik);
    });
    ASSERT_TRUE(wszystkie);
    RecordProperty("ms_1000_elixir", static_cast<int>(ms));
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("elixir_zwykly.txt").repeated(1000));
    EXPECT_LT(ms, GranicaCzasuMs(5000));
}

// Appending keeps the file's own bytes: an 852 file stays 852, and a file
// changed by someone else between two calls is read again, not overwritten
// with the bytes this program remembers.
TEST_F(Emisja, DopisanieDoBajtowPliku)
{
    Wybierz(rp_MultiCzwykly, {"PolskieLitery=1"});
    QString plik;
    for (int n = 1; n <= 2; ++n)
        ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, n, plik)) << n;
    EXPECT_EQ(BajtyPliku(plik), WzorzecPliku("multicash_852.txt").repeated(2));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("obcy\r\n");
    }
    ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 3, plik));
    EXPECT_EQ(BajtyPliku(plik), "obcy\r\n" + WzorzecPliku("multicash_852.txt"));
    EXPECT_EQ(BityPraw(plik), 0600);
}

// A series emitted as one: the records of each kind byte for byte as the
// transfer-by-transfer file, nothing visible before the commit, the dialog
// asked once, the file owner-only.
TEST_F(Emisja, SeriaZatwierdzonaJakPoJednym)
{
    const struct {
        const char* wzorzec;
        int rodzaj;
        QStringList parametry;
        TdanePrzelewu dane;
        int ile;
        const char* nazwa; // chosen in the dialog when not empty
    } przypadki[] = {
        {"elixir_seria3.txt", rp_ELIXIRzwykly, {"AkceptNazwa=1", "PlikExtend=pli"}, WzorPrzelewu(), 3, "wyplaty.pli"},
        {"videotel_podatek_seria3.txt", rp_VideoTpodatki, {"ParamSpec2=data"}, WzorPodatku(), 3, ""},
        {"multicash_852.txt", rp_MultiCzwykly, {"PolskieLitery=1"}, WzorPrzelewu(), 2, ""},
    };
    for (const auto& c : przypadki) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        Wybierz(c.rodzaj, c.parametry);
        dokument.replaceInStrings(u"ExportFolder=" + katalog.path(), u"ExportFolder=" + folder.path());
        TskryptDialogowPlikow dialogi;
        const bool wybrany = *c.nazwa != 0;
        if (wybrany)
            dialogi.odpowiedzi.push_back(folder.filePath(QString::fromLatin1(c.nazwa)));
        Skrypt().Wyczysc();
        TseriaPrzelewow seria(nullptr, nullptr, sciezki);
        ASSERT_TRUE(seria.Otworz()) << c.wzorzec;
        ASSERT_TRUE(seria.DoPliku());
        for (int n = 1; n <= c.ile; ++n)
            ASSERT_TRUE(seria.Dopisz(c.dane, {})) << c.wzorzec << n;
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << c.wzorzec;
        ASSERT_TRUE(seria.Zatwierdz()) << c.wzorzec << Skrypt().OstatniTekst().toStdString();
        const QByteArray wzor = WzorzecPliku(c.wzorzec);
        EXPECT_EQ(BajtyPliku(seria.Plik()), c.ile == 2 ? wzor.repeated(2) : wzor) << c.wzorzec;
        EXPECT_EQ(BityPraw(seria.Plik()), 0600) << c.wzorzec;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
        EXPECT_EQ(dialogi.pokazane.size(), wybrany ? 1u : 0u) << c.wzorzec;
        if (wybrany) {
            EXPECT_EQ(seria.Plik(), folder.filePath(QString::fromLatin1(c.nazwa)));
        }
        EXPECT_TRUE(Skrypt().pokazane.empty()) << c.wzorzec;
    }
}

// A series that fails leaves no file and an older file as it was: a record
// refused half-way, a cancelled dialog, and a write refused at the commit.
TEST_F(Emisja, SeriaPrzerwanaNieZostawiaPliku)
{
    TdanePrzelewu zly = WzorPrzelewu();
    zly.StrOdbior.ElemSp[3].back() = u'5';
    for (const int rodzaj : {int(rp_ELIXIRzwykly), int(rp_MultiCzwykly)}) {
        Wybierz(rodzaj);
        Skrypt().Wyczysc();
        TseriaPrzelewow seria(nullptr, nullptr, sciezki);
        ASSERT_TRUE(seria.Otworz());
        ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {}));
        ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {}));
        EXPECT_FALSE(seria.Dopisz(zly, {})) << rodzaj;
        ASSERT_EQ(Skrypt().pokazane.size(), 1u) << rodzaj;
        EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icError) << rodzaj;
        EXPECT_TRUE(Skrypt().OstatniTekst().contains("rachun")) << Skrypt().OstatniTekst().toStdString();
        EXPECT_FALSE(seria.Dopisz(WzorPrzelewu(), {}));
        EXPECT_FALSE(seria.Zatwierdz());
        EXPECT_EQ(seria.Plik(), Plik("Jan_Kowalski.txt"));
        EXPECT_EQ(Pliki(), QStringList()) << rodzaj;
    }
    // Cancelled at the first record.
    {
        Wybierz(rp_ELIXIRzwykly, {"AkceptNazwa=1"});
        TskryptDialogowPlikow dialogi;
        Skrypt().Wyczysc();
        TseriaPrzelewow seria(nullptr, nullptr, sciezki);
        ASSERT_TRUE(seria.Otworz());
        EXPECT_FALSE(seria.Dopisz(WzorPrzelewu(), {}));
        EXPECT_EQ(Skrypt().OstatniTekst(), "Zrezygnowano z eksportu pliku");
        EXPECT_FALSE(seria.Zatwierdz());
        EXPECT_TRUE(seria.Plik().isEmpty());
        EXPECT_EQ(Pliki(), QStringList());
    }
    // An older file chosen in the dialog, the series refused half-way: the old bytes stay.
    const QString stary = Plik("wyplaty.txt");
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary\r\n");
    }
    {
        Wybierz(rp_MultiCzwykly, {"AkceptNazwa=1"});
        TskryptDialogowPlikow dialogi;
        dialogi.odpowiedzi.push_back(stary);
        TseriaPrzelewow seria(nullptr, nullptr, sciezki);
        ASSERT_TRUE(seria.Otworz());
        ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {}));
        EXPECT_FALSE(seria.Dopisz(zly, {}));
        EXPECT_FALSE(seria.Zatwierdz());
        EXPECT_EQ(BajtyPliku(stary), "stary\r\n");
    }
    // The chosen name turned out a dangling link: the commit writes nothing
    // and names the file.
    const QString dowiazanie = Plik("seria.txt");
    ASSERT_TRUE(QFile::link(Plik("brak/brak.txt"), dowiazanie));
    Wybierz(rp_ELIXIRzwykly, {"AkceptNazwa=1"});
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(dowiazanie);
    Skrypt().Wyczysc();
    TseriaPrzelewow seria(nullptr, nullptr, sciezki);
    ASSERT_TRUE(seria.Otworz());
    ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {}));
    EXPECT_FALSE(seria.Zatwierdz());
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icError);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(dowiazanie)) << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"seria.txt", "wyplaty.txt"}));
    EXPECT_TRUE(JestDowiazaniem(dowiazanie));
}

// A proposed name is taken only when free at the commit: a file that came
// there meanwhile, even during the series, is never overwritten.
TEST_F(Emisja, SeriaNieNadpisujeIstniejacegoPliku)
{
    Wybierz(rp_ELIXIRzwykly);
    QString pierwszy;
    ASSERT_TRUE(EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 0, pierwszy));
    ASSERT_EQ(pierwszy, Plik("Jan_Kowalski.txt"));
    TseriaPrzelewow seria(nullptr, nullptr, sciezki);
    ASSERT_TRUE(seria.Otworz());
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {})) << n;
    {
        QFile obcy(Plik("Jan_Kowalski_2.txt"));
        ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
        obcy.write("obcy\r\n");
    }
    ASSERT_TRUE(seria.Zatwierdz());
    EXPECT_EQ(seria.Plik(), Plik("Jan_Kowalski_3.txt"));
    EXPECT_EQ(BajtyPliku(seria.Plik()), WzorzecPliku("elixir_seria3.txt"));
    EXPECT_EQ(BajtyPliku(pierwszy), WzorzecPliku("elixir_zwykly.txt"));
    EXPECT_EQ(BajtyPliku(Plik("Jan_Kowalski_2.txt")), "obcy\r\n");
    EXPECT_EQ(Pliki(), (QStringList{"Jan_Kowalski.txt", "Jan_Kowalski_2.txt", "Jan_Kowalski_3.txt"}));
}

// A bank file takes its name only when it is written whole: at that moment no
// file of the emission, empty or not, is in the folder under any visible name
// (a clerk could send it), for a series and for a single transfer alike.
TEST_F(Emisja, PlikBankowyNazwanyDopieroZapisany)
{
    Wybierz(rp_ELIXIRzwykly);
    QStringList widoczne;
    QByteArray tresc;
    HakPrzedNadaniemNazwy = [&](const QString& tymczasowy) {
        widoczne = Pliki();
        tresc = BajtyPliku(tymczasowy);
    };
    TseriaPrzelewow seria(nullptr, nullptr, sciezki);
    ASSERT_TRUE(seria.Otworz());
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(seria.Dopisz(WzorPrzelewu(), {})) << n;
    const bool zatwierdzona = seria.Zatwierdz();
    HakPrzedNadaniemNazwy = nullptr;
    ASSERT_TRUE(zatwierdzona);
    EXPECT_EQ(widoczne, QStringList());
    EXPECT_EQ(tresc, WzorzecPliku("elixir_seria3.txt"));
    EXPECT_EQ(seria.Plik(), Plik("Jan_Kowalski.txt"));
    EXPECT_EQ(BajtyPliku(seria.Plik()), WzorzecPliku("elixir_seria3.txt"));

    widoczne = QStringList{"(hak nie wywołany)"};
    HakPrzedNadaniemNazwy = [&](const QString& tymczasowy) {
        widoczne = Pliki();
        tresc = BajtyPliku(tymczasowy);
    };
    QString pojedynczy;
    const bool zapisany = EmisjaPrzelewu(nullptr, nullptr, sciezki, WzorPrzelewu(), {}, false, 0, pojedynczy);
    HakPrzedNadaniemNazwy = nullptr;
    ASSERT_TRUE(zapisany);
    EXPECT_EQ(widoczne, QStringList{"Jan_Kowalski.txt"});
    EXPECT_EQ(tresc, WzorzecPliku("elixir_zwykly.txt"));
    EXPECT_EQ(pojedynczy, Plik("Jan_Kowalski_2.txt"));
    EXPECT_EQ(BajtyPliku(Plik("Jan_Kowalski.txt")), WzorzecPliku("elixir_seria3.txt"));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"Jan_Kowalski.txt", "Jan_Kowalski_2.txt"}));
}
