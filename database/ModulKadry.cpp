/*
 * Links the HR table's columns to column descriptions, a person record type and the operations
 * that read and write it. A static table of flag groups is expanded once into per-column
 * descriptions. InicjujOpisyPol orders these by the data set's fields and splits them into titled
 * cards by order number. Reading fills a TrekordKadr from the current row of Kadry for one person,
 * for every row of a package, or, for the fund and age queries, from a few columns read straight
 * through SQLite statements. Writing checks the write right, puts the row in edit, sets fields and
 * optionally posts; the CSV import appends each person inside its own transaction or the caller's.
 */
#include "database/ModulKadry.h"

#include "database/TekstySQL.h"
#include "database/Zapytania.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/Pole.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Daty.h"

#include <QByteArray>
#include <sqlite3.h>

namespace {

// The descriptions of the HR columns: flags (R report, S save, L logical
// text, W send, F filter) and "column order" pairs.
struct TgrupaOpisow {
    // Letters from R, S, L, W and F; each letter sets the matching flag on every column of the
    // group.
    const char* flagi;
    // Space-separated pairs of a column name and its order number, the numbers the card ranges in
    // InicjujOpisyPol refer to; several columns carry 0.
    const char* kolumny;
};
// A column listed in two groups would keep only the later group's flags, since QHash::insert
// replaces the earlier entry.
const TgrupaOpisow kOpisy[] = {
    {"R", "IDOSOBY 2"},
    {"RF", "NROSOBY 4 NAZWISKO 5 IMIE 6 CECHA 7"},
    {"L", "ToArchiwum 9"},
    {"SL", "FiltrKadr 0 Xznk4 0 InwalidaPFRON 0"},
    {"LF", "CalcFiltr 1"},
    {"RSF", "Imie2 10 Ojciec 12 Matka 13 Urodzony 14 StanCywilny 15 MsceUrodz 16 NazwRodowe 17 Dowod 21 "
            "DowodWydal 22 Paszport 23 Pesel 24 Nip 25 KodWykszt 28 KodZawodu 27 Zawod 26 Kod 34 Ulica 37 Dom 38 "
            "Mieszk 39 Skrytka 41 Telefon 42 Email 43 Z_Kod 54 Z_Ulica 57 Z_Dom 58 Z_Mieszk 59 Z_Skrytka 61 "
            "Z_Telefon 62 Z_Email 64 Stanowisko 77 ZatrPoprzed 80 ZwolPoprzed 81 ZatrStarszy 82 ZwolStarszy 83 "
            "StazFirmaLat 84 StazFirmaMies 85 StazFirmaDni 86 StazPoprzLat 87 StazPoprzMies 88 StazPoprzDni 89 "
            "Pwsw_Od 91 Pwsw_Do 92 RodzajKosztow 119 ZajecieWynagr 129 Qtekst1 222 Ydata5 118 Konto 169"},
    {"RSLF", "PanPani 11 Xznk3 110"},
    {"RSWF", "Obywatel 18 Cudzoziemiec 19 KodDokum 20 Kraj 31 Wojewodz 32 Powiat 33 Miasto 35 Gmina 36 Poczta 40 "
             "MiastoWies 44 Z_Kraj 51 Z_Wojewodz 52 Z_Powiat 53 Z_Miasto 55 Z_Gmina 56 Z_Poczta 60 IDDZIALY 111 "
             "JednOrg 72 GrupaOsob 73 CharZatrud 74 CzasPracy 75 DataUmowy 76 Zatrudniony 78 Zwolniony 79 "
             "KodPwsw 90 Etat 93 NormaCPgodz 94 NormaCPminut 95 UrlopDni 100 UrlPoprzDni 101 TypWynagrodz 103 "
             "WynagrStawka 104 WynPrzPrzeszer 105 DataPrzeszereg 106 SkladnikiPla 107 BadaniaData 121 "
             "BadaniaNast 122 BadaniaTyp 123 BadaniaOpis 124 SzkolenieData 125 SzkolenieNast 126 SzkolenieTyp 127 "
             "SzkolenieOpis 128 Qtekst2 224 Xznk2 223 Ydata4 117 Zintflo2 113 Zintflo3 114 Zintflo4 115 "
             "Zintflo5 116 KodZglosz1 130 KodZglosz2 131 KodZglosz3 132 DataObowUspole 137 DataObowUzdrow 138 "
             "DataDobrUemeryt 142 DataDobrUrentow 143 DataDobrUchorob 144 DataDobrUzdrowo 145 DataObowFpracy 146 "
             "DataOdroFpracy 147 DataObowFGSP 148 DataOdroFGSP 149 DataObowFEP 150 KodWyrejEmeryt 151 "
             "DataWyrejEmeryt 152 BankSymbol 163 SkarbSymbol 164 KasaSymbol 165 WlasneDane1 181 WlasneDane2 182 "
             "WlasneDane3 183 WlasneDane4 184 WlasneDane5 185 WlasneDane6 186 WlasneDane7 187 WlasneDane8 188 "
             "WlasneDane9 189 WlasneDane10 190 WlasneData1 191 WlasneData2 192 WlasneData3 193 WlasneData4 194 "
             "WlasneData5 195 WlasneData6 196 WlasneData7 197 WlasneData8 198 WlasneCyfry1 201 WlasneCyfry2 202"},
    {"RSLWF", "Z_AdresNaPit 65 Xznk1 221 ObowUemeryt 133 ObowUrentow 134 ObowUchorob 135 ObowUwypadk 136 "
              "DobrUemeryt 139 DobrUrentow 140 DobrUchorob 141"},
    {"S", "NormaPoprzGodz 96 NormaPoprzMinut 97 NormaPoprzData 98 UrlPoprzRok 102 Qtekst3 0 Qtekst4 0 Qtekst5 0 "
          "Xznk5 0 Ydata1 0 Ydata2 0 Ydata3 0 Zintflo1 0 IDBANKI 160 IDURZEDY 161 IDODDZNFZ 162 DOPELNIJ 0 "
          "OpisOsoby 0"},
    {"RS", "BankNazwa 166 SkarbNazwa 167 KasaNazwa 168 Notes 211"},
};

QHash<QString, TopisPola> OpisyKolumn()
{
    QHash<QString, TopisPola> w;
    for (const TgrupaOpisow& g : kOpisy) {
        const QString f = QString::fromLatin1(g.flagi);
        const QStringList s = QString::fromLatin1(g.kolumny).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The condition i + 1 < s.size() drops an odd trailing word that has no order number.
        for (int i = 0; i + 1 < s.size(); i += 2) {
            TopisPola o;
            o.opNazwa = s[i];
            // toInt gives 0 for a word that is not a number.
            o.opLporz = s[i + 1].toInt();
            o.opRaport = f.contains(QLatin1Char('R'));
            o.opZapis = f.contains(QLatin1Char('S'));
            o.opQuasiL = f.contains(QLatin1Char('L'));
            o.opWyslij = f.contains(QLatin1Char('W'));
            o.opFiltr = f.contains(QLatin1Char('F'));
            o.opDobre = true;
            w.insert(o.opNazwa, o);
        }
    }
    return w;
}

// Logical columns are written as the text "1" or "0", the form ZnacznikKolumnyKadr reads back.
QString Jeden(bool w) { return w ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

TModulKadry::TModulKadry(QObject* Aowner, Ttryb tryb, Polaczenie* baza, Polaczenie* techniczna,
                         const Tuzytkownik& uzytkownik)
    : TModKadryPrv(Aowner, tryb, baza, techniczna, uzytkownik)
{
    // F_TRYB_LOOKUP decides whether the three name columns listed in nazwyBankow get descriptions.
    InicjujOpisyPol(F_TRYB_LOOKUP);
}

// ---- descriptions ----

QString TModulKadry::TytulKarty(const QString& nazwa)
{
    // Example: "OSOBA" gives 2 spaces, 7 '=', two spaces and a quote, 5 letters, then a quote and
    // two spaces, which is 20 characters; 13 '=' pad it to 33. "ZUS" gets 8 '=' and reaches 19, so
    // it is padded with 14. A longer name is left longer than 33.
    const int rownych = nazwa == QLatin1String("ZUS") ? 8 : 7;
    QString t = QStringLiteral("  ") + QString(rownych, QLatin1Char('=')) + QStringLiteral("  \"") + nazwa
                + QStringLiteral("\"  ");
    if (t.size() < 33)
        t += QString(33 - t.size(), QLatin1Char('='));
    return t;
}

void TModulKadry::InicjujOpisyPol(bool full)
{
    // Expanded from kOpisy once, on the first call, and shared by every module after that.
    static const QHash<QString, TopisPola> opisy = OpisyKolumn();
    static const QStringList nazwyBankow{QStringLiteral("BankNazwa"), QStringLiteral("SkarbNazwa"),
                                         QStringLiteral("KasaNazwa")};
    for (auto it = opisy.begin(); it != opisy.end(); ++it)
        PoleK(it.key()); // every described column must exist
    OpisyPol.Inicjuj();
    // The columns in the order the module declares them.
    for (Pole* p : Kadry->Pola()) {
        const QString n = p->NazwaPola();
        // Fields without a description are skipped; when full is false, so are the three name
        // columns.
        if (!opisy.contains(n) || (!full && nazwyBankow.contains(n)))
            continue;
        TopisPola o = opisy.value(n);
        // The title comes from the field's label, not from kOpisy.
        o.opTytul = p->Etykieta().trimmed();
        OpisyPol.DodajPole(o);
    }
    // The ranges are order numbers as listed in kOpisy. For example, Xznk1 221 to Qtekst2 224 and
    // Zawod 26 to KodWykszt 28 are the ones named by the two Pola_Karty calls after OSOBA.
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("OSOBA")), 1, 25);
    OpisyPol.Pola_Karty(221, 224);
    OpisyPol.Pola_Karty(26, 29);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("ADRES")), 31, 49);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("ADRES Z.")), 51, 69);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("PRACA 1")), 71, 99);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("PRACA 2")), 100, 124);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("PRACA 3")), 125, 129);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("ZUS")), 130, 159);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("URZĘDY")), 160, 179);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("WŁASNE")), 180, 209);
    OpisyPol.DodajKarte(TytulKarty(QStringLiteral("NOTATKI")), 211, 211);
}

// ---- reading ----

void TModulKadry::CzytajRekord(TrekordKadr& R, TsekcRekKadr sekcja)
{
    // R is cleared first, so the early returns leave nothing of a previous record in it.
    R.Czysc();
    OtworzOdlozone();
    if (!Kadry->Aktywny() || Kadry->Pusty())
        return;
    // Short readers by column name; each one looks its field up through PoleK on every call.
    auto T = [this](const char* k) { return PoleK(QLatin1String(k))->Tekst(); };
    auto D = [this](const char* k) { return PoleK(QLatin1String(k))->Data(); };
    auto I = [this](const char* k) { return static_cast<int>(PoleK(QLatin1String(k))->Calkowita()); };
    auto F = [this](const char* k) { return PoleK(QLatin1String(k))->Liczba(); };
    auto L = [this](const char* k) { return PoleK(QLatin1String(k))->Logiczna(); };
    R.ZNALEZIONO = true;
    // sekcja decides how much is filled. srk_BezTresci stops after identity, archive flag and sex;
    // srk_Zrelacjami also fills the related bank, office and NFZ records at the end.
    R.RELACJE = sekcja == srk_Zrelacjami;
    R.Bez_Tresci = sekcja == srk_BezTresci;
    R.Godnosc = WydajGodnosc();
    R.ToArchiwum = KadryToArchiwum->Logiczna();
    R.Kobieta = L("PanPani");
    if (R.Bez_Tresci)
        return;
    R.Imie2 = T("Imie2");
    R.Ojciec = T("Ojciec");
    R.Matka = T("Matka");
    R.Urodzony = D("Urodzony");
    R.StanCywilny = T("StanCywilny");
    R.MsceUrodz = T("MsceUrodz");
    R.NazwRodowe = T("NazwRodowe");
    R.Obywatel = T("Obywatel");
    R.Cudzoziemiec = T("Cudzoziemiec");
    R.KodDokum = T("KodDokum");
    R.Dowod = T("Dowod");
    R.DowodWydal = T("DowodWydal");
    R.Paszport = T("Paszport");
    R.Pesel = T("Pesel");
    R.Nip = T("Nip");
    R.Nierezydent = L("Xznk1");
    R.NumIdtZagr = T("Qtekst1");
    R.TypIdtZagr = T("Xznk2");
    R.KrajIdtZagr = T("Qtekst2");
    R.KodWykszt = T("KodWykszt");
    R.KodZawodu = T("KodZawodu");
    R.Zawod = T("Zawod");
    R.Kraj = T("Kraj");
    R.Wojewodz = T("Wojewodz");
    R.Powiat = T("Powiat");
    R.Kod = T("Kod");
    R.Miasto = T("Miasto");
    R.Gmina = T("Gmina");
    R.Ulica = T("Ulica");
    R.Dom = T("Dom");
    R.Mieszk = T("Mieszk");
    R.Poczta = T("Poczta");
    R.Skrytka = T("Skrytka");
    R.Telefon = T("Telefon");
    R.Email = T("Email");
    R.MiastoLubWies = T("MiastoWies");
    R.Z_Kraj = T("Z_Kraj");
    R.Z_Wojewodz = T("Z_Wojewodz");
    R.Z_Powiat = T("Z_Powiat");
    R.Z_Kod = T("Z_Kod");
    R.Z_Miasto = T("Z_Miasto");
    R.Z_Gmina = T("Z_Gmina");
    R.Z_Ulica = T("Z_Ulica");
    R.Z_Dom = T("Z_Dom");
    R.Z_Mieszk = T("Z_Mieszk");
    R.Z_Poczta = T("Z_Poczta");
    R.Z_Skrytka = T("Z_Skrytka");
    R.Z_Telefon = T("Z_Telefon");
    R.Z_Email = T("Z_Email");
    R.Z_AdresNaPit = L("Z_AdresNaPit");
    R.JednOrgan = T("JednOrg");
    R.GrupaOsob = T("GrupaOsob");
    R.CharZatrud = T("CharZatrud");
    R.CzasPracy = T("CzasPracy");
    R.DataUmowy = D("DataUmowy");
    R.Stanowisko = T("Stanowisko");
    R.Zatrudniony = D("Zatrudniony");
    R.Zwolniony = D("Zwolniony");
    R.ZatrPoprzed = D("ZatrPoprzed");
    R.ZwolPoprzed = D("ZwolPoprzed");
    R.ZatrStarszy = D("ZatrStarszy");
    R.ZwolStarszy = D("ZwolStarszy");
    R.StazFirmaLat = I("StazFirmaLat");
    R.StazFirmaMies = I("StazFirmaMies");
    R.StazFirmaDni = I("StazFirmaDni");
    R.StazPoprzLat = I("StazPoprzLat");
    R.StazPoprzMies = I("StazPoprzMies");
    R.StazPoprzDni = I("StazPoprzDni");
    R.KodPwsw = T("KodPwsw");
    R.Pwsw_Od = D("Pwsw_Od");
    R.Pwsw_Do = D("Pwsw_Do");
    R.Etat = T("Etat");
    R.NormaCPgodz = I("NormaCPgodz");
    R.NormaCPminut = I("NormaCPminut");
    R.PrivUrlopDni = F("UrlopDni");
    R.PrivUrlPoprz = F("UrlPoprzDni");
    R.UrlPoprzRok = D("UrlPoprzRok");
    R.TypWynagrodz = T("TypWynagrodz");
    R.WynagrStawka = F("WynagrStawka");
    R.WynPrzPrzeszer = F("WynPrzPrzeszer");
    R.DataPrzeszereg = D("DataPrzeszereg");
    R.SkladnikiPla = T("SkladnikiPla");
    R.JestUlgaXXlat = L("Xznk3");
    R.RodzajUlgInne = I("IDDZIALY");
    R.ProcentPPKzak = F("Zintflo2");
    R.ProcentPPKoso = F("Zintflo3");
    R.ProcPPKdodZak = F("Zintflo4");
    R.ProcPPKdodOso = F("Zintflo5");
    R.DataPrzystPPK = D("Ydata4");
    R.DataRezygnPPK = D("Ydata5");
    R.EwidencjaPPK = T("RodzajKosztow");
    R.BadaniaData = D("BadaniaData");
    R.BadaniaNast = D("BadaniaNast");
    R.BadaniaTyp = T("BadaniaTyp");
    R.BadaniaOpis = T("BadaniaOpis");
    R.SzkolenieData = D("SzkolenieData");
    R.SzkolenieNast = D("SzkolenieNast");
    R.SzkolenieTyp = T("SzkolenieTyp");
    R.SzkolenieOpis = T("SzkolenieOpis");
    R.ZajecieWynagr = T("ZajecieWynagr");
    R.KodZglosz1 = T("KodZglosz1");
    R.KodZglosz2 = T("KodZglosz2");
    R.KodZglosz3 = T("KodZglosz3");
    R.ObowUemeryt = L("ObowUemeryt");
    R.ObowUrentow = L("ObowUrentow");
    R.ObowUchorob = L("ObowUchorob");
    R.ObowUwypadk = L("ObowUwypadk");
    R.DataObowUspole = D("DataObowUspole");
    R.DataObowUzdrow = D("DataObowUzdrow");
    R.DobrUemeryt = L("DobrUemeryt");
    R.DobrUrentow = L("DobrUrentow");
    R.DobrUchorob = L("DobrUchorob");
    R.DataDobrUemeryt = D("DataDobrUemeryt");
    R.DataDobrUrentow = D("DataDobrUrentow");
    R.DataDobrUchorob = D("DataDobrUchorob");
    R.DataDobrUzdrowo = D("DataDobrUzdrowo");
    R.DataObowFPracy = D("DataObowFpracy");
    R.DataOdroFPracy = D("DataOdroFpracy");
    R.DataObowFGwaSw = D("DataObowFGSP");
    R.DataOdroFGwaSw = D("DataOdroFGSP");
    R.DataObowFEmPom = D("DataObowFEP");
    R.KodWyrejUbezp = T("KodWyrejEmeryt");
    R.DataWyrejUbezp = D("DataWyrejEmeryt");
    R.Konto = T("Konto");
    // The extra-data arrays are indexed from 1: texts 1 to 10, dates 1 to 8 and numbers 1 to 2.
    for (int i = 1; i <= 10; ++i)
        R.WlasneDane[i] = PoleK(QStringLiteral("WlasneDane") + QString::number(i))->Tekst();
    for (int i = 1; i <= 8; ++i)
        R.WlasneData[i] = PoleK(QStringLiteral("WlasneData") + QString::number(i))->Data();
    for (int i = 1; i <= 2; ++i)
        R.WlasneCyfry[i] = PoleK(QStringLiteral("WlasneCyfry") + QString::number(i))->Liczba();
    // Related records are read only when sekcja asks for them, F_RELACJE_TAK allows it, and
    // FmodSpisy exists and is open; otherwise RRbank, RRskarb and RRodNFZ keep their cleared
    // state.
    if (R.RELACJE && F_RELACJE_TAK && FmodSpisy && FmodSpisy->Otwarte()) {
        FmodSpisy->Bank(T("BankSymbol"), R.RRbank);
        FmodSpisy->Urzad(T("SkarbSymbol"), R.RRskarb);
        FmodSpisy->OddzialNFZ(T("KasaSymbol"), R.RRodNFZ);
    }
}

void TModulKadry::CzytajOsobe(const Tgodnosc& G, TrekordKadr& R, TsekcRekKadr sekcja)
{
    // If the person is not located, R stays cleared.
    R.Czysc();
    if (LokalizujGodnosc(G))
        CzytajRekord(R, sekcja);
}

void TModulKadry::PaczkaKadrNaWynos(TPaczkaKadrowa& Paczka, TsekcRekKadr sekcja)
{
    Paczka.Czysc();
    std::vector<TrekordKadr> rekordy;
    RekordyKadrNaWynos(rekordy, sekcja);
    // Taken after the walk, which returns the cursor to its bookmark, so this is the row that was
    // current before.
    const int biezacy = Kadry->Aktywny() ? static_cast<int>(KadryIDOSOBY->Calkowita()) : 0;
    for (const TrekordKadr& r : rekordy)
        Paczka.Dopisz(r);
    // If the current person is not in the package, the package starts from its first record.
    if (!Paczka.JestID(biezacy))
        Paczka.UstawPocz();
}

void TModulKadry::RekordyKadrNaWynos(std::vector<TrekordKadr>& Rekordy, TsekcRekKadr sekcja)
{
    Rekordy.clear();
    OtworzOdlozone();
    if (!Kadry->Aktywny() || Kadry->Pusty())
        return;
    // Controls are switched off for the walk; Powrot switches them back on and returns to the
    // bookmark when the function leaves, also when it leaves by exception.
    Kadry->WylaczKontrolki();
    struct Powrot {
        ZbiorDanych* z;
        QByteArray zakladka;
        ~Powrot()
        {
            // A destructor that threw during unwinding would end the program, so a failed return
            // to the bookmark is swallowed here.
            try {
                if (z->ZakladkaIstnieje(zakladka))
                    z->IdzDoZakladki(zakladka);
            } catch (...) {
                // The cursor stays where the failure left it.
            }
            z->WlaczKontrolki();
        }
    } powrot{Kadry, Kadry->Zakladka()};
    // LiczbaRekordow only sizes the reservation; the loop reads until Eof.
    Rekordy.reserve(static_cast<size_t>(Kadry->LiczbaRekordow()));
    for (Kadry->Pierwszy(); !Kadry->Eof(); Kadry->Nastepny()) {
        TrekordKadr r;
        CzytajRekord(r, sekcja);
        Rekordy.push_back(std::move(r));
    }
}

void TModulKadry::WydajPaczkeKadrowa(TsekcRekKadr sekcja, int Zakres, TPaczkaKadrowa& Paczka, Polaczenie* baza,
                                     Polaczenie* techniczna)
{
    // Only reads.
    TModulKadry m(nullptr, sekcja == srk_Zrelacjami ? tkCreate : tkCREATE_BEZRELACJI, baza, techniczna,
                  UzytkownikBezPraw());
    // A module of its own is used, so the caller's Kadry and its cursor are untouched. The
    // relation mode follows sekcja, the user has no rights, and Zakres sets the opening parameters
    // before OtworzKadry.
    m.ParametryOtwarciaKadr(Zakres);
    m.OtworzKadry(false);
    m.PaczkaKadrNaWynos(Paczka, sekcja);
}

namespace {

TDataSeryjna DataKolumnyKadr(sqlite3_stmt* st, int k)
{
    // NULL gives 0. Text is parsed as a date and gives 0 if it does not parse. Integers and reals
    // are read as a serial number.
    switch (sqlite3_column_type(st, k)) {
    case SQLITE_NULL: return 0;
    case SQLITE_TEXT: {
        bool ok = false;
        const TDataSeryjna d = DataZKolumny(reinterpret_cast<const char*>(sqlite3_column_text(st, k)),
                                            sqlite3_column_bytes(st, k), &ok);
        return ok ? d : 0;
    }
    default: return sqlite3_column_double(st, k);
    }
}

bool ZnacznikKolumnyKadr(sqlite3_stmt* st, int k)
{
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
    // True only for the text "1", with surrounding whitespace ignored; NULL and any other text
    // give false.
    return p && QByteArray(p).trimmed() == "1";
}

} // namespace

QHash<int, TrekordKadr> TModulKadry::KadryFunduszuPracy(Polaczenie* baza, int idOsoby)
{
    QHash<int, TrekordKadr> osoby;
    TtekstSQL sql("SELECT IDOSOBY, Zatrudniony, Zwolniony, ObowUemeryt, ObowUrentow, DataObowUspole, "
                  "DobrUemeryt, DobrUrentow, DataDobrUemeryt, DataDobrUrentow, Urodzony, Pesel, PanPani "
                  "FROM TBL_KADRY");
    // An idOsoby of 0 or less reads every person; a positive one limits the query to that ID.
    if (idOsoby > 0)
        sql += QStringLiteral(" WHERE ") + ss_Rowne(QStringLiteral("IDOSOBY"), idOsoby);
    Wyrazenie w(baza, sql);
    sqlite3_stmt* st = w.Uchwyt();
    while (w.Krok()) {
        // Keyed by IDOSOBY; operator[] adds a default record, which is then filled.
        TrekordKadr& R = osoby[sqlite3_column_int(st, 0)];
        R.ZNALEZIONO = true;
        R.Godnosc.IDosoby = sqlite3_column_int(st, 0);
        R.Zatrudniony = DataKolumnyKadr(st, 1);
        R.Zwolniony = DataKolumnyKadr(st, 2);
        R.ObowUemeryt = ZnacznikKolumnyKadr(st, 3);
        R.ObowUrentow = ZnacznikKolumnyKadr(st, 4);
        R.DataObowUspole = DataKolumnyKadr(st, 5);
        R.DobrUemeryt = ZnacznikKolumnyKadr(st, 6);
        R.DobrUrentow = ZnacznikKolumnyKadr(st, 7);
        R.DataDobrUemeryt = DataKolumnyKadr(st, 8);
        R.DataDobrUrentow = DataKolumnyKadr(st, 9);
        R.Urodzony = DataKolumnyKadr(st, 10);
        // QString::fromUtf8 of a NULL column gives an empty string before trimming.
        R.Pesel = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 11))).trimmed();
        R.Kobieta = ZnacznikKolumnyKadr(st, 12);
    }
    return osoby;
}

bool TwiekOsobyKadr::Czytaj(int idOsoby, TDataSeryjna& urodzony, bool& kobieta, bool zeSpaceru)
{
    // The outputs are reset first, so a false return leaves 0 and false.
    urodzony = 0;
    kobieta = false;
    // Reads three columns starting at k: the date, the PESEL text and the sex flag; the first two
    // go to DataUrodzeniaOsoby.
    const auto wiek = [](sqlite3_stmt* st, int k) {
        return Twiek{DataUrodzeniaOsoby(DataKolumnyKadr(st, k),
                                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k + 1)))),
                     ZnacznikKolumnyKadr(st, k + 2)};
    };
    // During a walk (Fspacery above 0), and when the caller asks for it, all people are read into
    // Fosoby once and served from memory until ZakonczSpacer ends the last walk.
    if (Fspacery > 0 && zeSpaceru) {
        if (!Fosoby) {
            // Each statement outside a transaction locks the file anew and
            // looks for other connections' commits: a walk reads them all at once.
            QHash<int, Twiek> osoby;
            Wyrazenie w;
            w.PrzygotujWewnetrzne(Fbaza, QStringLiteral("SELECT IDOSOBY, Urodzony, Pesel, PanPani FROM TBL_KADRY"));
            while (w.Krok())
                osoby.insert(sqlite3_column_int(w.Uchwyt(), 0), wiek(w.Uchwyt(), 1));
            // Assigned only after the whole query has run, so a failure midway leaves Fosoby unset
            // and the next call reads again.
            Fosoby = std::move(osoby);
        }
        const auto o = Fosoby->constFind(idOsoby);
        if (o == Fosoby->constEnd())
            return false;
        urodzony = o->urodzony;
        kobieta = o->kobieta;
        return true;
    }
    // Otherwise one prepared statement is kept and reused, rebound to idOsoby on each call.
    if (!Fzapytanie.Gotowe())
        Fzapytanie.PrzygotujWewnetrzne(Fbaza,
                                       QStringLiteral("SELECT Urodzony, Pesel, PanPani FROM TBL_KADRY WHERE IDOSOBY = ?"));
    Fzapytanie.Resetuj();
    Fzapytanie.Wiaz(1, idOsoby);
    const bool jest = Fzapytanie.Krok();
    if (jest) {
        const Twiek t = wiek(Fzapytanie.Uchwyt(), 0);
        urodzony = t.urodzony;
        kobieta = t.kobieta;
    }
    // Reset again after the step, so the statement is not left in the middle of a result between
    // calls.
    Fzapytanie.Resetuj();
    return jest;
}

void TwiekOsobyKadr::ZakonczSpacer()
{
    // With no walk counted, nothing happens; the cache is dropped only when the count falls to 0,
    // so nested walks share it.
    if (Fspacery > 0 && --Fspacery == 0)
        Fosoby.reset();
}

// ---- templates ----

void TModulKadry::WstawDaneKadrowe(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                                   const QString& dataDokumentu, QStringList& Tresc, const QString& Plain)
{
    // Reading the person is skipped when Plain contains no HR field.
    if (!TrekordKadr::ZawieraPolaKadr(Plain))
        return;
    TrekordKadr R;
    RkadryRelacyjne(R);
    R.WstawPolaKadr(katalog, opcje, dataDokumentu, Tresc, Plain);
}

void TModulKadry::WstawDaneKadroweOsoby(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                                        const QString& dataDokumentu, const Tgodnosc& G, QStringList& Tresc,
                                        const QString& Plain)
{
    if (!TrekordKadr::ZawieraPolaKadr(Plain))
        return;
    TrekordKadr R;
    // A Godnosc that does not exist leaves R empty, so the fields are inserted from a blank
    // record.
    if (G.Istnieje())
        RSkadryRelacyjne(G, R);
    R.WstawPolaKadr(katalog, opcje, dataDokumentu, Tresc, Plain);
}

// ---- writing ----

bool TModulKadry::Edycja()
{
    // Throws when the user may not write; otherwise returns false for an empty table or when
    // KadryEdycja reports failure.
    SprawdzPrawoZapisu();
    return !Kadry->Pusty() && KadryEdycja();
}

void TModulKadry::NotujSkladnikiPlacy(const TrekordKadr& R)
{
    // Only sets the field; posting is left to the caller.
    if (Edycja())
        KadrySkladnikiPla->UstawTekst(R.SkladnikiPla);
}

bool TModulKadry::NotujWynagrodzenie(const TrekordKadr& R, bool zapisz)
{
    if (!Edycja())
        return false;
    KadrySkladnikiPla->UstawTekst(R.SkladnikiPla);
    PoleK(QStringLiteral("TypWynagrodz"))->UstawTekst(R.TypWynagrodz);
    PoleK(QStringLiteral("WynagrStawka"))->UstawLiczbe(R.WynagrStawka);
    // With zapisz false, the fields stay in edit for the caller to post; with true, the post's
    // result is returned.
    return !zapisz || KadryPost_NiePytaj();
}

bool TModulKadry::NotujStaz(const TrekordKadr& R, bool zapisz)
{
    if (!Edycja())
        return false;
    PoleK(QStringLiteral("Zatrudniony"))->UstawDate(R.Zatrudniony);
    PoleK(QStringLiteral("Zwolniony"))->UstawDate(R.Zwolniony);
    PoleK(QStringLiteral("ZatrPoprzed"))->UstawDate(R.ZatrPoprzed);
    PoleK(QStringLiteral("ZwolPoprzed"))->UstawDate(R.ZwolPoprzed);
    PoleK(QStringLiteral("ZatrStarszy"))->UstawDate(R.ZatrStarszy);
    PoleK(QStringLiteral("ZwolStarszy"))->UstawDate(R.ZwolStarszy);
    PoleK(QStringLiteral("StazFirmaLat"))->UstawCalkowita(R.StazFirmaLat);
    PoleK(QStringLiteral("StazFirmaMies"))->UstawCalkowita(R.StazFirmaMies);
    PoleK(QStringLiteral("StazFirmaDni"))->UstawCalkowita(R.StazFirmaDni);
    return !zapisz || KadryPost_NiePytaj();
}

bool TModulKadry::NotujUrlop(const TrekordKadr& R, bool zapisz)
{
    if (!Edycja())
        return false;
    // The stored day counts are computed from R by UrlopBiezacyDni and UrlopZaleglyDni, not copied
    // from R's fields.
    PoleK(QStringLiteral("UrlopDni"))->UstawLiczbe(UrlopBiezacyDni(R));
    PoleK(QStringLiteral("UrlPoprzDni"))->UstawLiczbe(UrlopZaleglyDni(R));
    PoleK(QStringLiteral("UrlPoprzRok"))->UstawDate(R.UrlPoprzRok);
    return !zapisz || KadryPost_NiePytaj();
}

bool TModulKadry::ZapiszNrEwidencPPK(const QString& NrEwiPPK)
{
    if (!Edycja())
        return false;
    PoleK(QStringLiteral("RodzajKosztow"))->UstawTekst(NrEwiPPK);
    // Unlike the other Notuj methods, this one always posts.
    return KadryPost_NiePytaj();
}

void TModulKadry::PoDodaniuRekorduZplanszy(const Tgodnosc& Godn, const QString& CzasPracy)
{
    // Meant for a row just added and still in edit; otherwise it does nothing.
    if (!KadryEdycja())
        return;
    const QString imie = Godn.imie.trimmed();
    // A first name ending in "a", in either case, sets PanPani to "1". Example: "Anna" gives 1,
    // while "Jan" leaves PanPani as it was.
    if (!imie.isEmpty() && imie.back().toLower() == QLatin1Char('a'))
        PoleK(QStringLiteral("PanPani"))->UstawTekst(QStringLiteral("1"));
    auto T = [this](const char* k, const QString& w) { PoleK(QLatin1String(k))->UstawTekst(w); };
    T("NazwRodowe", Godn.nazwisko);
    T("Obywatel", QStringLiteral("Polskie"));
    T("KodDokum", QStringLiteral("P"));
    T("FiltrKadr", QString());
    T("Kraj", QStringLiteral("Polska"));
    T("TypWynagrodz", QStringLiteral("P"));
    T("Etat", QStringLiteral("001001"));
    T("CzasPracy", CzasPracy);
    PoleK(QStringLiteral("UrlopDni"))->UstawLiczbe(26);
    PoleK(QStringLiteral("NormaCPgodz"))->UstawCalkowita(8);
    PoleK(QStringLiteral("NormaCPminut"))->UstawCalkowita(0);
    T("KodZglosz1", QStringLiteral("0110"));
    T("KodZglosz2", QStringLiteral("0"));
    T("KodZglosz3", QStringLiteral("0"));
    PoleK(QStringLiteral("IDDZIALY"))->UstawCalkowita(0);
    T("Xznk1", QStringLiteral("0"));
    T("Xznk3", QStringLiteral("0"));
    T("Xznk4", QStringLiteral("0"));
}

// ---- the CSV import ----

void TModulKadry::PiszRekordImportu(const TrekordKadr& R)
{
    // Texts are cut to the column (the table refuses longer ones).
    auto T = [this](const char* k, const QString& w) {
        Pole* p = PoleK(QLatin1String(k));
        const QString t = w.trimmed();
        // A Rozmiar of 0 or less means no limit. Example: a 20-character street for a column of
        // size 15 keeps the first 15 characters after trimming.
        p->UstawTekst(p->Rozmiar > 0 ? t.left(p->Rozmiar) : t);
    };
    auto D = [this](const char* k, TDataSeryjna d) { PoleK(QLatin1String(k))->UstawDate(d); };
    // Logical columns are written as text through Jeden.
    auto L = [this](const char* k, bool w) { PoleK(QLatin1String(k))->UstawTekst(Jeden(w)); };
    T("Imie2", R.Imie2);
    L("PanPani", R.Kobieta);
    T("Ojciec", R.Ojciec);
    T("Matka", R.Matka);
    T("NazwRodowe", R.NazwRodowe);
    D("Urodzony", R.Urodzony);
    T("MsceUrodz", R.MsceUrodz);
    T("Pesel", R.Pesel);
    T("Nip", R.Nip);
    T("Obywatel", R.Obywatel);
    T("KodDokum", R.KodDokum);
    T("Dowod", R.Dowod);
    T("DowodWydal", R.DowodWydal);
    T("Paszport", R.Paszport);
    T("Kraj", R.Kraj);
    T("Wojewodz", R.Wojewodz);
    T("Powiat", R.Powiat);
    T("Kod", R.Kod);
    T("Miasto", R.Miasto);
    T("Gmina", R.Gmina);
    T("Ulica", R.Ulica);
    T("Dom", R.Dom);
    T("Mieszk", R.Mieszk);
    T("Poczta", R.Poczta);
    T("Skrytka", R.Skrytka);
    T("Telefon", R.Telefon);
    T("Email", R.Email);
    T("Z_Kraj", R.Z_Kraj);
    T("Z_Wojewodz", R.Z_Wojewodz);
    T("Z_Powiat", R.Z_Powiat);
    T("Z_Kod", R.Z_Kod);
    T("Z_Miasto", R.Z_Miasto);
    T("Z_Gmina", R.Z_Gmina);
    T("Z_Ulica", R.Z_Ulica);
    T("Z_Dom", R.Z_Dom);
    T("Z_Mieszk", R.Z_Mieszk);
    T("Z_Poczta", R.Z_Poczta);
    T("Z_Skrytka", R.Z_Skrytka);
    T("Z_Telefon", R.Z_Telefon);
    T("Z_Email", R.Z_Email);
    L("Z_AdresNaPit", R.Z_AdresNaPit);
    T("Zawod", R.Zawod);
    T("Etat", R.Etat);
    T("Stanowisko", R.Stanowisko);
    D("Zatrudniony", R.Zatrudniony);
    D("Zwolniony", R.Zwolniony);
    T("Konto", R.Konto);
    T("KodZglosz1", R.KodZglosz1);
    T("KodZglosz2", R.KodZglosz2);
    T("KodZglosz3", R.KodZglosz3);
    L("ObowUemeryt", R.ObowUemeryt);
    L("ObowUrentow", R.ObowUrentow);
    L("ObowUchorob", R.ObowUchorob);
    L("ObowUwypadk", R.ObowUwypadk);
    D("DataObowUspole", R.DataObowUspole);
    D("DataObowUzdrow", R.DataObowUzdrow);
    L("DobrUemeryt", R.DobrUemeryt);
    L("DobrUrentow", R.DobrUrentow);
    L("DobrUchorob", R.DobrUchorob);
    D("DataDobrUemeryt", R.DataDobrUemeryt);
    D("DataDobrUrentow", R.DataDobrUrentow);
    D("DataDobrUchorob", R.DataDobrUchorob);
    D("DataDobrUzdrowo", R.DataDobrUzdrowo);
    D("DataObowFpracy", R.DataObowFPracy);
    D("DataObowFGSP", R.DataObowFGwaSw);
}

void TModulKadry::ZapisImportCsv(const TPaczkaKadrowa& A)
{
    SprawdzPrawoZapisu();
    // A transaction is started here only when none is running; a caller's transaction is neither
    // committed nor rolled back by this function.
    const bool wlasna = !m_baza->WTransakcji();
    if (wlasna)
        KadryStartTrans();
    Tgodnosc biezaca;
    try {
        for (const TrekordKadr& R : A.aRekordy()) {
            // Kept so that the error message names the person being written when a failure
            // happens.
            biezaca = R.Godnosc;
            // The identity is posted on its own before numbering and before the remaining fields.
            Kadry->Dopisz();
            PiszGodnosc(R.Godnosc, 0);
            ZatwierdzDSlubBlad(Kadry);
            NadajNumerOsoby();
            if (Kadry->JestEdycja()) // numbering refused: the import stops here
                ZatwierdzDSlubBlad(Kadry);
            // Edited again so the rest of the fields go in a second post.
            Kadry->Edytuj();
            // Every described column that is both saved and logical, passes JestDanych and has a
            // text type is first set to "0"; PiszRekordImportu then overwrites the ones it
            // carries.
            for (const TopisPola& o : OpisyPol.aPola) {
                if (!o.opZapis || !o.opQuasiL)
                    continue;
                Pole* p = Kadry->ZnajdzPole(o.opNazwa);
                if (p && p->JestDanych() && JestTypemTekstu(p->Typ()))
                    p->UstawTekst(QStringLiteral("0"));
            }
            PiszRekordImportu(R);
            ZatwierdzDSlubBlad(Kadry);
        }
        if (wlasna)
            KadryUdanaTrans();
    } catch (...) {
        // Rethrowing inside a nested try tells the exception's type apart: an interruption is not
        // shown, while any other error is shown to the user. Both then cancel the edit, roll back
        // a transaction started here and throw one EMojeBledy naming the person.
        try {
            throw;
        } catch (const EPrzerwanie&) {
        } catch (...) {
            PokazBiezacyWyjatek();
        }
        if (Kadry->JestEdycja())
            Kadry->Anuluj();
        if (wlasna)
            KadryAnulujTrans();
        throw EMojeBledy(QStringLiteral("Błąd Zapisu osoby:  ") + biezaca.Rozwin(false, QStringLiteral(" "))
                         + QStringLiteral("  anulowano import"));
    }
}
