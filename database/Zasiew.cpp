/*
 * Builds what a new technical database and a new template firm database contain. The Tekst*
 * functions produce each document as lines, BajtyDokumentu turns those lines into the bytes of the
 * content column, and ZapiszDokument inserts one row into TBL_DokTechn or TBL_DokFormat.
 * ZasiejBazeTechniczna writes the INI documents in the order KolejnoscParamIni gives, then the two
 * field layouts, the stamp and the contract. It then merges the shipped pay-component types and
 * adds the shipped tax offices. ZasiejWzorFirmy inserts the single firm row, and the two Zbuduj*
 * functions pass a table list and one of these seeders to UtworzPlikBazy.
 */
#include "database/Zasiew.h"

#include "database/ModulSkladn.h"
#include "database/Schematy.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/Polaczenie.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"

#include <QDate>
#include <QFile>

namespace {

// Every number in the seeded texts goes through this one formatter, so all amounts share one
// written form.
QString Liczba(double v) { return FloNaStr(v, true); }
// Flags are written as "1" or "0".
QString FlagaZasiew(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Uses the program's current year when it is set to a positive value, and otherwise the system
// date's year. For example, a DzisRok of 0 gives the calendar year.
int RokZasiewu()
{
    const int rok = ProcesProgramu().DzisRok;
    return rok > 0 ? rok : QDate::currentDate().year();
}

} // namespace

// Writes the sections in a fixed order, and each section ends with an empty line. Schemes 1 to 3
// get keys named by KluczSchematu, while schemes 4 and 5 use fixed key names ending in their
// digit.
QStringList TekstWartosciIni(int rok)
{
    // The yearly amounts are the law's rows until the clerk types a year's own.
    TparametryPlac p = DomyslneParametryPlac();
    QStringList l;
    l << QStringLiteral("[StałePłacowe]") << QStringLiteral("PrgRyczalt=") + Liczba(p.PrgRyczalt)
      << QStringLiteral("KosztUzys1=") + Liczba(p.KosztUzys1) << QStringLiteral("KosztUzys2=") + Liczba(p.KosztUzys2)
      << QStringLiteral("Odliczenia=") + Liczba(p.Odliczenia) << QStringLiteral("PrcTermPit=") + Liczba(p.PrcTermPit)
      << QStringLiteral("ZasPomocSp=") + Liczba(p.ZasPomocSp) << QString();

    l << QString::fromUtf8(GrupaSchematowPlac).prepend(QLatin1Char('[')).append(QLatin1Char(']'));
    // Each of schemes 1 to 3 gets the same seventeen keys, with the scheme number worked into
    // every key name.
    for (int n = 1; n <= 3; ++n) {
        const TschematPlacowy& s = p.SchematyPlacowe[n];
        auto k = [&](const char* klucz) -> QString { return KluczSchematu(QString::fromLatin1(klucz), n) + QLatin1Char('='); };
        l << k("SklaEmeryt") + Liczba(s.spSklaEmerZa) << k("SklaRentZa") + Liczba(s.spSklaRentZa)
          << k("SklaRentOs") + Liczba(s.spSklaRentOs) << k("SklaChorob") + Liczba(s.spSklaChorob)
          << k("SklaWypadk") + FlagaZasiew(s.spJestWypadk) << k("SklaZdrowo") + Liczba(s.spSklaZdrowo)
          << k("FunduPracy") + Liczba(s.spFunduPracy) << k("FunduGwaSw") + Liczba(s.spFunduGwaSw)
          << k("FunduEmPom") + Liczba(s.spFunduEmPom) << k("PPKprocZak") + Liczba(s.spProcPPKzak)
          << k("PPKprocOso") + Liczba(s.spProcPPKoso) << k("PPKdodaZak") + Liczba(s.spDodaPPKzak)
          << k("PPKdodaOso") + Liczba(s.spDodaPPKoso) << k("ProcKuzysk") + Liczba(s.spProcKuzysk)
          << k("KosztUzysk") + Liczba(s.spKosztUzysk) << k("PrcPodatku") + Liczba(s.spPrcPodatku)
          << k("OdliPodatk") + Liczba(s.spOdliPodatk);
    }
    // Schemes 4 and 5 keep only a few entries each: three for scheme 4 and four for scheme 5.
    const TschematPlacowy& s4 = p.SchematyPlacowe[4];
    l << QStringLiteral("SklaEmeryt4=") + Liczba(s4.spSklaEmerZa) << QStringLiteral("SklaRentow4=") + Liczba(s4.spSklaRentZa)
      << QStringLiteral("SklaZdrowo4=") + Liczba(s4.spSklaZdrowo);
    const TschematPlacowy& s5 = p.SchematyPlacowe[5];
    l << QStringLiteral("SklaEmeryt5=") + Liczba(s5.spSklaEmerZa) << QStringLiteral("SklaRentow5=") + Liczba(s5.spSklaRentZa)
      << QStringLiteral("PrcPodatku5=") + Liczba(s5.spPrcPodatku) << QStringLiteral("OdliPodatk5=") + Liczba(s5.spOdliPodatk)
      << QString();

    l << QStringLiteral("[ProgiPodatkowe]") << QStringLiteral("ProcUmowy=") + Liczba(p.ProcUmowy)
      << QStringLiteral("ProcDywid=") + Liczba(p.ProcDywid) << QStringLiteral("ProcNrezy=") + Liczba(p.ProcNrezy);
    // Every year the built-in table holds up to the seeding year, the newest
    // first, as the parameter window lists them.
    for (auto it = p.ProgiPodatku.rbegin(); it != p.ProgiPodatku.rend(); ++it) {
        if (it->first > rok)
            continue;
        // Thresholds within a year are numbered from 1. Each one gives three keys: limit, percent
        // and amount.
        for (size_t i = 0; i < it->second.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const TprogPodatku& pr = it->second[i];
            l << KluczProguGranica(it->first, n) + QLatin1Char('=') + Liczba(pr.Granica)
              << KluczProguPodatek(it->first, n) + QLatin1Char('=') + Liczba(pr.Procent)
              << KluczProguKwota(it->first, n) + QLatin1Char('=') + Liczba(pr.Kwota);
        }
    }
    l << QString();

    l << QStringLiteral("[NominałyWypłat]") << QStringLiteral("nominały=111111111111111") << QString();
    l << QStringLiteral("[EdycjaListy]") << QStringLiteral("RokMscListRO=") << QStringLiteral("FormatWyplat=2")
      << QStringLiteral("KCHdoPodatku=") + FlagaZasiew(p.KCHdoPodatku) << QStringLiteral("DublowanOsób=") + FlagaZasiew(p.DublowanOsob)
      << QString();
    l << QStringLiteral("[InneParametry]") << QStringLiteral("BezUliNapraw=0") << QStringLiteral("BezUliPoczta=0")
      << QString();
    return l;
}

// Each of the five sections is written as its header followed by three empty lines.
QStringList TekstKontekstIni()
{
    // Sections without own entries: the built-in entries are offered by the program.
    QStringList l;
    for (const char* s : {"Grupa", "Charakter_zatrudn", "Okres_zatrudnienia", "Tyb_badań_lekarskich", "Typ_szkolenia"})
        l << QLatin1Char('[') + QString::fromUtf8(s) + QLatin1Char(']') << QString() << QString() << QString();
    return l;
}

QStringList TekstKontaktyIni()
{
    // Blank titles: the contact windows show their own until the user names the books.
    return {QStringLiteral("[Tytuły]"), QString(), QStringLiteral("[TypOsobowy]"), QString()};
}

QStringList TekstPolaKadr()
{
    // Every key ends in "=" with no value after it. Only the list of field names is seeded.
    return {QStringLiteral("NROSOBY="),    QStringLiteral("NAZWISKO="),    QStringLiteral("IMIE="),
            QStringLiteral("Pesel="),      QStringLiteral("Urodzony="),    QStringLiteral("Miasto="),
            QStringLiteral("Ulica="),      QStringLiteral("Dom="),         QStringLiteral("Stanowisko="),
            QStringLiteral("Zatrudniony="), QStringLiteral("WynagrStawka=")};
}

QStringList TekstPolaPlac()
{
    return {QStringLiteral("NAZWISKO="),   QStringLiteral("IMIE="),       QStringLiteral("Wynagrodz="),
            QStringLiteral("SumaSkladn="), QStringLiteral("Brutto="),     QStringLiteral("UbOsobyERC="),
            QStringLiteral("WartZdrwOs="), QStringLiteral("ZalPodatku="), QStringLiteral("DoWyplaty=")};
}

QStringList TekstStempla()
{
    return {QString(),
            QStringLiteral("Sporządził:  ....................      Sprawdził:  ....................      "
                           "Zatwierdził:  ...................."),
            QString(),
            QStringLiteral("Data:  ....................")};
}

QStringList TekstUmowyOPrace()
{
    // One paragraph per line: fields are filled line by line. Markers: #1 firm
    // name, #4 NIP, #208/#207/#204/#205 its seat; @1 @2 surname and first name,
    // @15 @10 @12 @13@14 address, @18 PESEL, @62 term, @63 post, @25 working
    // time, @27 pay, @22 start date, @data the document date.
    const char* const tresc[] = {
        "\\qc\\b\\fs28 UMOWA O PRACĘ\\b0\\fs22\\par",
        "\\ql\\par",
        "zawarta w dniu @data w #207 pomiędzy:\\par",
        "#1, #208 #207, ul. #204 #205, NIP #4,\\par",
        "zwanym dalej pracodawcą,\\par",
        "a Panią/Panem @2 @1, zamieszkałą/zamieszkałym: @15 @10, ul. @12 @13@14, PESEL @18,\\par",
        "zwaną/zwanym dalej pracownikiem.\\par",
        "\\par",
        "1. Strony zawierają umowę o pracę @62.\\par",
        "2. Rodzaj umówionej pracy (stanowisko): @63.\\par",
        "3. Miejsce wykonywania pracy: ................................................\\par",
        "4. Wymiar czasu pracy: @25 etatu.\\par",
        "5. Wynagrodzenie: @27.\\par",
        "6. Dzień rozpoczęcia pracy: @22.\\par",
        "7. W sprawach nieuregulowanych umową mają zastosowanie przepisy Kodeksu pracy.\\par",
        "\\par\\par",
        "........................................\\tab\\tab ........................................\\par",
        "podpis pracownika\\tab\\tab\\tab podpis pracodawcy\\par",
    };
    // The header declares code page 1250 and an Arial font as f0. The closing brace written after
    // the loop balances the opening "{\rtf1".
    QStringList l;
    l << QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}")
      << QStringLiteral("\\f0\\fs22");
    for (const char* t : tresc) {
        // The control words stay as written; the text in between becomes RTF.
        const QString linia = QString::fromUtf8(t);
        QString rtf;
        qsizetype i = 0;
        while (i < linia.size()) {
            // A control word is the backslash plus the letters right after it. Only letters are
            // scanned, so a numeric parameter such as the 28 of "\fs28" is passed on with the text
            // run that follows it.
            if (linia.at(i) == QLatin1Char('\\')) {
                qsizetype j = i + 1;
                while (j < linia.size() && linia.at(j).isLetter())
                    ++j;
                // The single delimiting space is kept with the control word only when plain text
                // follows it. For example, in "\tab\tab ....", the space after the second \tab
                // joins that control word. A "\par" at the end of a line takes nothing.
                if (j < linia.size() && linia.at(j) == QLatin1Char(' ') && j + 1 < linia.size() && linia.at(j + 1) != QLatin1Char('\\'))
                    ++j;
                rtf += linia.mid(i, j - i);
                i = j;
            } else {
                // Plain text runs up to the next backslash and goes through TekstDoRtf. Characters
                // such as the Polish letters are therefore converted there, not written raw.
                qsizetype j = i;
                while (j < linia.size() && linia.at(j) != QLatin1Char('\\'))
                    ++j;
                rtf += TekstDoRtf(linia.mid(i, j - i));
                i = j;
            }
        }
        l << rtf;
    }
    l << QStringLiteral("}");
    return l;
}

QStringList TekstOpisuFirmyWzoru()
{
    // The accident-insurance rate of a payer who has not been given its own.
    return {QStringLiteral("[OgolneZUS]"), QStringLiteral("Z_WYPADKOW=") + Liczba(1.67), QString()};
}

QByteArray BajtyDokumentu(const QStringList& linie, int typEx)
{
    // The second flag of ListaNaTekst is true only for plain-text documents.
    const bool zwykly = typEx == TypDokTxt;
    const QString tekst = ListaNaTekst(linie, zwykly);
    if (zwykly)
        return tekst.toUtf8();
    int niedokladne = 0;
    const QByteArray ansi = TekstNaBajtyStrony(tekst, KodStrony_1250, niedokladne);
    // When any character has no exact match in page 1250, the whole document is stored as UTF-8
    // behind the UTF-8 byte-order mark, not as partly converted bytes.
    return niedokladne == 0 ? ansi : QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}

void ZapiszDokument(Polaczenie& polaczenie, const QString& tabela, const TopisDokumentu& opis, bool uzytkownika,
                    const QByteArray& tresc)
{
    // Any table name other than TBL_DokFormat is written to TBL_DokTechn.
    const QString t = tabela == QLatin1String(TBL_DokFormat) ? QString::fromLatin1(TBL_DokFormat)
                                                               : QString::fromLatin1(TBL_DokTechn);
    // Every value goes through TtekstSQL::Wartosc. USERDOK is "1" for a user's document and "0"
    // for a seeded one.
    TtekstSQL sql = TtekstSQL(QStringLiteral("INSERT INTO ") + t
                              + QStringLiteral(" (NRDOKUM, USERDOK, TYPDOKUM, TYTULDOK, BAJTYDOK) VALUES ("))
                    + TtekstSQL::Wartosc(opis.Numer) + ", " + TtekstSQL::Wartosc(uzytkownika ? "1" : "0") + ", "
                    + TtekstSQL::Wartosc(opis.TypEx) + ", " + TtekstSQL::Wartosc(opis.Tytul) + ", "
                    + TtekstSQL::Wartosc(tresc) + ")";
    polaczenie.Wykonaj(sql);
}

void ZasiejBazeTechniczna(Polaczenie& polaczenie)
{
    const QString techn = QString::fromLatin1(TBL_DokTechn);
    // The value text is built once for the seeding year and shared by the three value documents.
    const QStringList wartosci = TekstWartosciIni(RokZasiewu());
    for (TparamIni p : KolejnoscParamIni()) {
        const TopisDokumentu o = OpisParamIni(p);
        QStringList tekst;
        switch (p) {
        case TparamIni::WartosciIni:
        case TparamIni::WarZapasIni:
        case TparamIni::WarWzoryIni:
            tekst = wartosci;
            break;
        case TparamIni::KontekstIni:
            tekst = TekstKontekstIni();
            break;
        case TparamIni::KontaktyIni:
            tekst = TekstKontaktyIni();
            break;
        case TparamIni::Pit_RubrykiIni:
        case TparamIni::PrzelewyIni:
            break; // their windows fill them; an empty document reads as defaults
        }
        // Every parameter document gets a row, even when its text list is empty.
        ZapiszDokument(polaczenie, techn, o, false, BajtyDokumentu(tekst, o.TypEx));
    }
    const TopisDokumentu pk = OpisPolaKadr();
    ZapiszDokument(polaczenie, techn, pk, false, BajtyDokumentu(TekstPolaKadr(), pk.TypEx));
    const TopisDokumentu pp = OpisPolaPlac();
    ZapiszDokument(polaczenie, techn, pp, false, BajtyDokumentu(TekstPolaPlac(), pp.TypEx));

    // The stamp and the contract go to TBL_DokFormat under fixed numbers, unlike the layouts
    // above, which take their descriptions from OpisPolaKadr and OpisPolaPlac.
    TopisDokumentu stempel;
    stempel.Numer = NrDokStempel;
    stempel.TypEx = TypDokTxt;
    stempel.Tytul = QStringLiteral("Stempel pod listą płac");
    ZapiszDokument(polaczenie, QString::fromLatin1(TBL_DokFormat), stempel, false,
                   BajtyDokumentu(TekstStempla(), stempel.TypEx));

    TopisDokumentu umowa;
    umowa.Numer = NrDokUmowaOPrace;
    umowa.TypEx = TypDokRtf;
    umowa.Tytul = QStringLiteral("Umowa o pracę");
    ZapiszDokument(polaczenie, QString::fromLatin1(TBL_DokFormat), umowa, false,
                   BajtyDokumentu(TekstUmowyOPrace(), umowa.TypEx));

    // The common Polish pay-component types, checked and merged as an import.
    QFile typy(QString::fromLatin1(PlikTypowSkladnikow));
    // The path is a Qt resource. If it cannot be opened, the exception stops the whole seeding.
    if (!typy.open(QIODevice::ReadOnly))
        throw EMojeBledy(QStringLiteral("Brak wbudowanego pliku opisów składników płacowych."));
    TabelaPamieci plik;
    CzytajPlikSkladnikow(plik, typy.readAll(), QStringLiteral("Skladnik.XML"));
    // The merge asks no rights: no one works in a database being built.
    TkatalogSkladnikow katalog;
    // The component module gets no parent and an empty catalogue, and it works on the connection
    // being seeded.
    TModulSkladn modul(nullptr, polaczenie, katalog, UzytkownikBezPraw());
    QString nowe, zmienione;
    modul.ScalSkladniki(plik, false, polaczenie, nowe, zmienione);

    // The official tax offices, so that a person's office is picked, not typed.
    DodajBrakujaceUrzedy(polaczenie, UrzedyWykazuUrzedowego());
}

namespace {

// Both sides are trimmed before comparison, so a stored " 1234" still counts as office 1234.
bool UrzadWBazie(Polaczenie& baza, const QString& symbol)
{
    const TtekstSQL sql = QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(TBL_URZEDY)
                          + QStringLiteral(" WHERE TRIM(SYMBOL) = ") + TtekstSQL::Wartosc(symbol.trimmed());
    return baza.Wartosc(sql).toInt() > 0;
}

} // namespace

std::vector<TrekordSkarb> UrzedyWykazuUrzedowego()
{
    QFile f(QString::fromLatin1(PlikUrzedowSkarbowych));
    if (!f.open(QIODevice::ReadOnly))
        throw EMojeBledy(QStringLiteral("Brak wbudowanego wykazu urzędów skarbowych."));
    std::vector<TrekordSkarb> wykaz;
    // Empty lines are skipped. Every other line must split on tabs into exactly two parts, or the
    // whole list is refused with that line in the message.
    const QStringList linie = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& l : linie) {
        const QStringList c = l.split(QLatin1Char('\t'));
        if (c.size() != 2)
            throw EMojeBledy(QStringLiteral("Uszkodzony wbudowany wykaz urzędów skarbowych, wiersz:|") + l);
        TrekordSkarb r;
        // Trimming also strips a trailing carriage return left by CRLF line ends.
        r.Symbol = c.at(0).trimmed();
        r.Nazwa = c.at(1).trimmed();
        wykaz.push_back(r);
    }
    return wykaz;
}

int DodajBrakujaceUrzedy(Polaczenie& baza, const std::vector<TrekordSkarb>& wykaz)
{
    constexpr int dlugoscNazwy = 70; // the NAZWA column
    int dodane = 0;
    for (const TrekordSkarb& u : wykaz) {
        QString blad;
        // Symbol4cyfry's message is raised without its first character, followed by the office's
        // symbol and name.
        if (!TrekordSkarb::Symbol4cyfry(u.Symbol, blad))
            throw EMojeBledy(blad.mid(1) + QStringLiteral("|Urząd: ") + u.Symbol + QLatin1Char(' ') + u.Nazwa);
        // The length counts the name as given, spaces included, while the insert stores the
        // trimmed name.
        if (u.Nazwa.trimmed().isEmpty() || u.Nazwa.size() > dlugoscNazwy)
            throw EMojeBledy(QStringLiteral("Nazwa urzędu o symbolu %1 jest pusta lub dłuższa niż %2 znaków.")
                                 .arg(u.Symbol)
                                 .arg(dlugoscNazwy));
        // The check runs before each insert, so a symbol listed twice in wykaz is added once and
        // counted once.
        if (UrzadWBazie(baza, u.Symbol))
            continue;
        baza.Wykonaj(TtekstSQL(QStringLiteral("INSERT INTO ") + QString::fromLatin1(TBL_URZEDY)
                               + QStringLiteral(" (SYMBOL, NAZWA) VALUES ("))
                     + TtekstSQL::Wartosc(u.Symbol) + ", " + TtekstSQL::Wartosc(u.Nazwa.trimmed()) + ")");
        // Only inserted offices are counted. When every office is already present, the result is
        // 0.
        ++dodane;
    }
    return dodane;
}

void ZasiejWzorFirmy(Polaczenie& polaczenie)
{
    // The single firm row starts with empty text columns and zero counters. Parametry holds the
    // template description joined as plain text.
    const TtekstSQL sql = TtekstSQL(QStringLiteral("INSERT INTO TBL_FIRMA (UPRAWNIENI, Parametry, PrzelParam, "
                                                   "PrzelOstat, NumZlecen, NumDzielo, KtaktOstat) VALUES ('', "))
                          + TtekstSQL::Wartosc(ListaNaTekst(TekstOpisuFirmyWzoru(), true))
                          + ", '', 0, 0, 0, '')";
    polaczenie.Wykonaj(sql);
}

void ZbudujBazeTechniczna(const QString& sciezka)
{
    // UtworzPlikBazy receives the table list together with the seeder to run on the new
    // connection.
    UtworzPlikBazy(sciezka, TabeleBazyTechn(), [](Polaczenie& p) { ZasiejBazeTechniczna(p); });
}

void ZbudujWzorFirmy(const QString& sciezka)
{
    UtworzPlikBazy(sciezka, TabeleWzoruFirmy(), [](Polaczenie& p) { ZasiejWzorFirmy(p); });
}
