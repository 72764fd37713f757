// Seed contents of a new installation: the documents the technical database
// holds from the first start, readable through the dataset services, with the
// legal rates of the calculation parameters; the template firm's record.
#include "PlikiProgramuTest.h"

#include "database/Schematy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zasiew.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/ParametryPlac.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PolaDokumentu.h"

#include <QDate>

namespace {

class Zasiew : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    }

    // The document's text as the data modules read it.
    QStringList Dokument(const char* tabela, int numer)
    {
        ZbiorDanych z;
        z.UstawNazwe("Dok");
        z.UstawBaze(BazaTechnTestu());
        DeklarujPola(z, QString::fromLatin1(tabela));
        z.UstawSQL(TtekstSQL(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabela) + " WHERE NRDOKUM = ")
                   + TtekstSQL::Wartosc(numer));
        z.Otworz();
        EXPECT_EQ(z.LiczbaRekordow(), 1) << numer;
        QStringList l;
        if (z.LiczbaRekordow() == 1) {
            EXPECT_EQ(z.PoleONazwie("USERDOK")->Tekst(), "0");
            ListaZBloba(z.PoleONazwie("BAJTYDOK"), l, z.PoleONazwie("TYPDOKUM")->Calkowita() == TypDokTxt);
        }
        return l;
    }
};

// The keys of a section that hold one of the law's yearly amounts, with a
// year or without.
QStringList KluczeStalychRocznych(const QMap<QString, QString>& sekcja)
{
    QStringList l;
    for (const QString& k : sekcja.keys())
        for (TstalaRoku s : WszystkieStaleRoku)
            if (k.endsWith(KluczStalej(s)))
                l << k;
    return l;
}

// Values of one INI section.
QMap<QString, QString> Sekcja(const QStringList& ini, const QString& nazwa)
{
    QMap<QString, QString> w;
    bool w_sekcji = false;
    for (const QString& l : ini) {
        if (l.startsWith('[')) {
            w_sekcji = l == "[" + nazwa + "]";
            continue;
        }
        const int r = l.indexOf('=');
        if (w_sekcji && r > 0) {
            EXPECT_FALSE(w.contains(l.left(r))) << "klucz dwa razy: " << l.toStdString();
            w.insert(l.left(r), l.mid(r + 1));
        }
    }
    return w;
}

TEST_F(Zasiew, DokumentyTechniczneOdPierwszegoStartu)
{
    for (TparamIni p : KolejnoscParamIni())
        Dokument("TBL_DokTechn", OpisParamIni(p).Numer);
    EXPECT_EQ(Dokument("TBL_DokTechn", 8101).first(), "NROSOBY=");
    EXPECT_EQ(Dokument("TBL_DokTechn", 8102).last(), "DoWyplaty=");
    const QStringList stempel = Dokument("TBL_DokFormat", 2200);
    EXPECT_TRUE(stempel.join('\n').contains("Sporządził:")) << stempel.join('\n').toStdString();
    // Titles come from the document numbering.
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT TYTULDOK FROM TBL_DokTechn WHERE NRDOKUM = 3001")).toString(),
              "Parametry i opcje ogólne");

    const QStringList kontekst = Dokument("TBL_DokTechn", 3002);
    EXPECT_TRUE(kontekst.contains("[Tyb_badań_lekarskich]"));
    EXPECT_EQ(kontekst.first(), "[Grupa]");
}

TEST_F(Zasiew, UmowaOPraceWypelniaSiePolami)
{
    QStringList umowa = Dokument("TBL_DokFormat", 2201);
    ASSERT_FALSE(umowa.isEmpty());
    EXPECT_TRUE(umowa.first().startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_EQ(umowa.last(), "}");
    EXPECT_TRUE(umowa.join("").contains("UMOWA O PRAC\\'ca")); // Ę in Windows-1250
    TpolaNaDokum pola;
    const std::pair<const char*, const char*> dane[] = {{"@1", "Żak"}, {"@2", "Łucja"}, {"@13", "15"},
                                                        {"@14", "/3"}, {"#1", "Zakład Ćma"}, {"#4", "1234567890"}};
    for (const auto& [m, w] : dane)
        DodajPoleDokumentu({QString::fromUtf8(m), "T", QString::fromUtf8(w), 0}, pola);
    WypelnijPolaDokumentu("@", pola, umowa, true);
    WypelnijPolaDokumentu("#", pola, umowa, true);
    const QString tekst = umowa.join("\n");
    EXPECT_TRUE(tekst.contains(TekstDoRtf("Łucja Żak"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("15/3")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(TekstDoRtf("Zakład Ćma, "))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("NIP 1234567890")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("#208")); // the firm's other fields wait for their values
}

TEST_F(Zasiew, ParametryObliczenMajaObowiazujaceStawki)
{
    const QStringList ini = Dokument("TBL_DokTechn", 3001);
    const int rok = ProcesProgramu().DzisRok > 0 ? ProcesProgramu().DzisRok : QDate::currentDate().year();
    // The spare and model sets start equal to the main one.
    EXPECT_EQ(Dokument("TBL_DokTechn", 3007), ini);
    EXPECT_EQ(Dokument("TBL_DokTechn", 3008), ini);

    const auto stale = Sekcja(ini, "StałePłacowe");
    EXPECT_EQ(stale.value("KosztUzys1"), "250");
    EXPECT_EQ(stale.value("KosztUzys2"), "300");
    EXPECT_EQ(stale.value("Odliczenia"), "300");
    // The yearly amounts are the law's rows until the clerk types a year's
    // own: none is seeded, so this year reads the law's minimum wage.
    EXPECT_EQ(KluczeStalychRocznych(stale), QStringList());
    EXPECT_EQ(StalaRoku(TstaleRoczne{}, TstalaRoku::MiniWynagr, rok).wartosc,
              MinimalneWynagrodzenie.Na(TdzienUstawy{rok, 1, 1}));

    // Scheme 1, employees: pension 9,76 + 9,76, disability 1,5 + 6,5, sickness 2,45,
    // health 9, Labour Fund 2,45, FGŚP 0,1, PPK 1,5 + 2, tax 12, relief 300.
    const auto s = Sekcja(ini, "SchematyPłac");
    const std::pair<const char*, const char*> stawki[] = {
        {"SklaEmeryt1", "9,76"}, {"SklaRentOs1", "1,5"},  {"SklaRentZa1", "6,5"}, {"SklaChorob1", "2,45"},
        {"SklaWypadk1", "1"},    {"SklaZdrowo1", "9"},    {"FunduPracy1", "2,45"}, {"FunduGwaSw1", "0,1"},
        {"PPKprocZak1", "1,5"},  {"PPKprocOso1", "2"},    {"KosztUzysk1", "250"}, {"PrcPodatku1", "12"},
        {"OdliPodatk1", "300"},  {"SklaEmeryt4", "19,52"}, {"SklaRentow4", "8"},   {"PrcPodatku5", "12"},
    };
    for (const auto& [klucz, wartosc] : stawki)
        EXPECT_EQ(s.value(klucz), QString::fromUtf8(wartosc)) << klucz;

    const auto progi = Sekcja(ini, "ProgiPodatkowe");
    EXPECT_EQ(progi.value(QString::number(rok) + "Granica_2"), "120000");
    EXPECT_EQ(progi.value(QString::number(rok) + "Podatek_1"), "12");
    EXPECT_EQ(progi.value(QString::number(rok) + "KwotaZł_1"), "-3600");
    EXPECT_EQ(Sekcja(ini, "EdycjaListy").value("FormatWyplat"), "2");
}

TEST_F(Zasiew, PlacaMinimalnaWedlugRoku)
{
    // Whatever the seeding year, no yearly amount is stored: each year reads
    // its own law row (4666,00 for 2025, 4806,00 for 2026), never a value
    // frozen at the seeding.
    for (const int rok : {2025, 2026}) {
        const auto stale = Sekcja(TekstWartosciIni(rok), "StałePłacowe");
        EXPECT_EQ(KluczeStalychRocznych(stale), QStringList()) << rok;
        EXPECT_EQ(stale.value("KosztUzys1"), "250") << rok;
        EXPECT_EQ(stale.value("ZasPomocSp"), "1229") << rok;
    }
    EXPECT_EQ(StalaRoku(TstaleRoczne{}, TstalaRoku::MiniWynagr, 2025).wartosc, 4666.00);
    EXPECT_EQ(StalaRoku(TstaleRoczne{}, TstalaRoku::MiniWynagr, 2026).wartosc, 4806.00);
    // No bracket of a year later than the seeding year.
    EXPECT_FALSE(Sekcja(TekstWartosciIni(2025), "ProgiPodatkowe").contains("2026Granica_1"));
    EXPECT_TRUE(Sekcja(TekstWartosciIni(2025), "ProgiPodatkowe").contains("2023Granica_1"));
    // Every year of the built-in table up to the seeding year, 2022 included.
    const auto progi = Sekcja(TekstWartosciIni(2026), "ProgiPodatkowe");
    for (const auto& [r, wiersze] : DomyslneParametryPlac().ProgiPodatku) {
        if (r > 2026)
            continue;
        for (size_t i = 0; i < wiersze.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            EXPECT_EQ(progi.value(KluczProguGranica(r, n)), FloNaStr(wiersze[i].Granica, true)) << r << " " << n;
            EXPECT_EQ(progi.value(KluczProguPodatek(r, n)), FloNaStr(wiersze[i].Procent, true)) << r << " " << n;
            EXPECT_EQ(progi.value(KluczProguKwota(r, n)), FloNaStr(wiersze[i].Kwota, true)) << r << " " << n;
        }
    }
    EXPECT_EQ(progi.value("2022Granica_2"), "120000");
}

TEST_F(Zasiew, WzorFirmyMaJedenOpisFirmy)
{
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Nowa"));
    FirmaTestu().Otworz("Nowa");
    ZbiorDanych firmy;
    firmy.UstawNazwe("Firmy");
    firmy.UstawBaze(FirmaTestu().Baza());
    DeklarujPola(firmy, "TBL_FIRMA");
    firmy.UstawSQL(TtekstSQL(" SELECT * FROM TBL_FIRMA"));
    firmy.Otworz();
    ASSERT_EQ(firmy.LiczbaRekordow(), 1);
    EXPECT_TRUE(firmy.PoleONazwie("UPRAWNIENI")->Tekst().isEmpty()); // every user may open it
    EXPECT_TRUE(firmy.PoleONazwie("Parametry")->Tekst().contains("Z_WYPADKOW=1,67"));
    EXPECT_EQ(firmy.PoleONazwie("NumZlecen")->Calkowita(), 0);
    // Firm tables start empty.
    for (const char* t : {"TBL_KADRY", "TBL_LISTY", "TBL_WYPLATY", "TBL_ZESTAWY", "TBL_CPwzorce"})
        EXPECT_EQ(FirmaTestu().Baza()->Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM ") + t)).toInt(), 0) << t;
}

TEST_F(Zasiew, BudowaPrzerwanaNieZostawiaPliku)
{
    const QString plik = katalog.filePath("BAZY/Nieudana.sqlite");
    EXPECT_THROW(UtworzPlikBazy(plik, TabeleBazyTechn(),
                                [](Polaczenie& p) {
                                    p.Wykonaj(TtekstSQL("INSERT INTO TBL_PERSONEL (NAZPERSON) VALUES ('x')"));
                                    throw EMojeBledy("przerwano");
                                }),
                 EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_EQ(QDir(katalog.filePath("BAZY")).entryList(QDir::Files | QDir::Hidden).filter("tworzenie"), QStringList())
        << "neither the work file nor its journal stays";
    // An existing file is never built over.
    EXPECT_THROW(ZbudujBazeTechniczna(SciezkiTestu().SciezkaBazyTechn), EMojeBledy);
    EXPECT_GT(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_DokTechn")).toInt(), 0);
}

} // namespace
