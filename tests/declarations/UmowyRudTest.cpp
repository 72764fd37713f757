#include "ZestawTestowy.h"

#include "declarations/UmowyRud.h"
#include "framework/core/Daty.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TrekordKadr Wykonawca(const QString& nazwisko, const QString& imie, const QString& pesel)
{
    TrekordKadr k;
    k.Godnosc.nazwisko = nazwisko;
    k.Godnosc.imie = imie;
    k.Pesel = pesel;
    return k;
}

// Kowalski with an identity card and a correspondence address, Nowak with
// PESEL only and a correspondence street but no town.
std::vector<TrekordKadr> DwieOsoby()
{
    TrekordKadr a = Wykonawca(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"));
    a.KodDokum = QStringLiteral("1");
    a.Dowod = QStringLiteral("ABC123456");
    a.Paszport = QStringLiteral("PASZPORT1");
    a.Urodzony = KodujDate(1944, 5, 14);
    a.Ulica = QStringLiteral("Długa");
    a.Dom = QStringLiteral("12");
    a.Mieszk = QStringLiteral("4");
    a.Kod = QStringLiteral("00-950");
    a.Miasto = QStringLiteral("Warszawa");
    a.Obywatel = QStringLiteral("PL");
    a.Z_Ulica = QStringLiteral("Krótka");
    a.Z_Dom = QStringLiteral("1");
    a.Z_Kod = QStringLiteral("30-001");
    a.Z_Miasto = QStringLiteral("Kraków");
    a.Z_Telefon = QStringLiteral("601234567");
    a.Z_Email = QStringLiteral("jan@example.pl");
    TrekordKadr b = Wykonawca(QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("85031201233"));
    b.KodDokum = QStringLiteral("P");
    b.Dowod = QStringLiteral("XYZ000001");
    b.Urodzony = KodujDate(1985, 3, 12);
    b.Kod = QStringLiteral("90-001");
    b.Miasto = QStringLiteral("Łódź");
    b.Z_Ulica = QStringLiteral("Boczna");
    b.Z_Miasto = QStringLiteral("   ");
    return {a, b};
}

std::vector<TumowaRud> DwieUmowy()
{
    return {{"15.03.2024", "01.04.2024", "30.04.2024", "Projekt logo; wersja 2"},
            {"02.01.2021", "02.01.2021", "", "Tłumaczenie \"umowy\""}};
}

QStringList Pola(const QString& tekst, int wiersz)
{
    return tekst.split(QStringLiteral("\r\n")).value(wiersz).split(u';');
}

} // namespace

TEST(UmowyRud, RowChecks)
{
    const struct {
        TumowaRud u;
        const char* blad;
    } przypadki[] = {
        {{"31.12.2020", "02.01.2021", "", "Dzieło"}, "za wczesna data zawarcia umowy"},
        {{"01.01.2021", "01.01.2021", "", "Dzieło"}, ""},
        {{"10.02.2024", "09.02.2024", "", "Dzieło"}, "błędna relacja dat"},
        {{"10.02.2024", "10.02.2024", "09.02.2024", "Dzieło"}, "błędna relacja dat"},
        {{"10.02.2024", "10.02.2024", "10.02.2024", "Dzieło"}, ""},
        {{"10.02.2024", "11.02.2024", "", "   "}, "pusta rubryka"},
        {{"", "11.02.2024", "", "Dzieło"}, "pusta rubryka"},
        {{"10.02.2024", "", "", "Dzieło"}, "pusta rubryka"},
        {{"31.02.2024", "11.03.2024", "", "Dzieło"}, "błędna data"},
        {{"10.02.2024", "11.02.2024", "32.13.2024", "Dzieło"}, "błędna data"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(BladUmowyRud(p.u), QString::fromUtf8(p.blad)) << p.u.zawarta.toStdString() << " " << p.blad;

    // The first refused row is named, counting from 1.
    std::vector<TumowaRud> umowy = DwieUmowy();
    umowy[1].start = QStringLiteral("01.01.2021");
    EXPECT_FALSE(SprawdzUmowyRud(umowy));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wiersz: 2 - błędna relacja dat"));
}

TEST(UmowyRud, ColumnsFollowTheRecordAndTheBox)
{
    const std::vector<TrekordKadr> osoby = DwieOsoby();
    std::vector<TumowaRud> umowy = DwieUmowy();
    umowy[0].przedmiot = QString(200, u'a');
    const QString z = TrescRud(osoby, umowy, true);
    const QStringList a = Pola(z, 1);
    ASSERT_EQ(a.size(), 25);
    EXPECT_EQ(a[2], QStringLiteral("1"));
    EXPECT_EQ(a[3], QStringLiteral("ABC123456"));
    EXPECT_EQ(a[24].size(), 150);
    EXPECT_EQ(a[17], QStringLiteral("Kraków"));
    const QStringList b = Pola(z, 2);
    EXPECT_EQ(b[2], QString());
    EXPECT_EQ(b[3], QString()) << "code P: no document columns";
    for (int c = 13; c <= 20; ++c)
        EXPECT_EQ(b[c], QString()) << "blank Z_Miasto leaves column " << c + 1 << " empty";
    // Unticked: no second address for anyone.
    const QStringList bez = Pola(TrescRud(osoby, umowy, false), 1);
    for (int c = 13; c <= 20; ++c)
        EXPECT_EQ(bez[c], QString()) << c + 1;
    // A passport under code 2.
    std::vector<TrekordKadr> p = osoby;
    p[0].KodDokum = QStringLiteral("2");
    EXPECT_EQ(Pola(TrescRud(p, umowy, false), 1)[3], QStringLiteral("PASZPORT1"));
}

TEST(UmowyRud, GoldenFileOwnerOnly)
{
    QTemporaryDir kat;
    const QString plik = EksportujRud(kat.path(), DwieOsoby(), DwieUmowy(), true);
    EXPECT_EQ(plik, kat.filePath(QStringLiteral("ZgłoszeniaRUD.csv")));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile wzor(QStringLiteral(ZV_DANE_DEKLARACJI "/rud_wzor.csv"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), wzor.readAll());
    EXPECT_EQ(BityPraw(plik), 0600);

    // A refused row writes nothing.
    QTemporaryDir inny;
    std::vector<TumowaRud> zle = DwieUmowy();
    zle[0].przedmiot.clear();
    EXPECT_EQ(EksportujRud(inny.path(), DwieOsoby(), zle, true), QString());
    EXPECT_FALSE(QFile::exists(inny.filePath(QStringLiteral("ZgłoszeniaRUD.csv"))));
}

// The file has a fixed name: one already in the folder is replaced only when
// the clerk agrees, and stays as it was when he does not.
TEST(UmowyRud, ExistingFileReplacedOnlyWhenAgreed)
{
    QTemporaryDir kat;
    const QString plik = kat.filePath(QStringLiteral("ZgłoszeniaRUD.csv"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("wysłany wcześniej\r\n");
    }
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi.push_back(mrAnuluj);
    EXPECT_EQ(EksportujRud(kat.path(), DwieOsoby(), DwieUmowy(), true), QString());
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("ZgłoszeniaRUD.csv")));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("wysłany wcześniej\r\n"));
    f.close();

    Skrypt().odpowiedzi.push_back(mrOK);
    EXPECT_EQ(EksportujRud(kat.path(), DwieOsoby(), DwieUmowy(), true), plik);
    QFile wzor(QStringLiteral(ZV_DANE_DEKLARACJI "/rud_wzor.csv"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), wzor.readAll());
    EXPECT_EQ(QDir(kat.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ZgłoszeniaRUD.csv")});
}
