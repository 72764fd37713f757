/*
 * Keeps the stored descriptions of list sets and card files, and the list positions of a set.
 * ElementyDoTabeli fixes the kind and the year, and OtworzKatalog reopens DSzestawy on them. The
 * grid, the name test and deletion all read that catalog, and the name test and deletion reopen
 * it, so the current row does not survive them. Each write first checks the payroll write right
 * and then runs in a transaction. ZapiszOpisZestawu appends through DSzestawy and DSpozycje, and
 * CzytajOpisZestawu reads one set and its positions back by id.
 */
#include "database/ModulZestawy.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"

namespace {

const QString kSelectZestawy = QStringLiteral(" SELECT * FROM TBL_ZESTAWY");

} // namespace

int IkonaWierszaZestawu(const QString& nazwa, bool kartoteka)
{
    // A name made only of spaces counts as blank and gets no icon, whatever the kind.
    if (nazwa.trimmed().isEmpty())
        return -1;
    return kartoteka ? 12 : 13;
}

TModulZestawy::TModulZestawy(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik)
    : QObject(Aowner), m_baza(WymaganaBazaFirmy(baza, "Zestawy list")), m_uzytkownik(uzytkownik)
{
    DSzestawy = KreujZapytanie(this, QStringLiteral("ZestawyList"), m_baza, TtekstSQL(), nullptr);
    // The TBL_ZESTAWY fields are taken by position, so columns 0 to 10 must keep this order; at()
    // throws if fewer fields come back.
    const std::vector<Pole*> p = DeklarujPola(*DSzestawy, QLatin1String(TBL_ZESTAWY));
    ZestawyIDZESTAWY = p.at(0);
    ZestawyToKartoteka = p.at(1);
    ZestawyRMpocz = p.at(2);
    ZestawyRMkonc = p.at(3);
    ZestawyNazwa = p.at(4);
    ZestawyTytul = p.at(5);
    ZestawyKompletList = p.at(6);
    ZestawyKompletWypl = p.at(7);
    ZestawyZakresOsob = p.at(8);
    ZestawyIDOSOBY = p.at(9);
    ZestawyDzial = p.at(10);
    // Created with no query text, so each user of DSpozycje opens it on its own query first.
    DSpozycje = KreujZapytanie(this, QStringLiteral("PozycjeZestawu"), m_baza, TtekstSQL(), nullptr);
}

void TModulZestawy::SprawdzPrawoZapisu() const
{
    // Runs before any transaction starts, so a refused user leaves nothing half written.
    if (!m_uzytkownik.PrawoZapisuPlac(true))
        Przerwij();
}

TModulZestawy::~TModulZestawy()
{
    FbufRobo.clear();
    // The drawing hook captures this module, so it is cleared before the module is gone.
    if (Fgrid)
        Fgrid->UstawRysowanie({});
}

void TModulZestawy::OtworzKatalog()
{
    TtekstSQL sql = kSelectZestawy + QStringLiteral(" WHERE ") + WarunekFlagi(QStringLiteral("ToKartoteka"), FtoKartot);
    // A set belongs to the year of its last month.
    if (Frok > 0)
        sql += QStringLiteral(" AND ") + ss_WiekszeRowne(QStringLiteral("RMkonc"), FrmStart) + QStringLiteral(" AND ")
               + ss_MniejszeRowne(QStringLiteral("RMkonc"), FrmFinal);
    OtworzZapytanie(DSzestawy, sql, QStringLiteral("Nazwa CIS"), false);
}

void TModulZestawy::ElementyDoTabeli(bool Kartot, int Rok)
{
    FtoKartot = Kartot;
    Frok = Rok;
    // Example: Rok 2024 gives the month codes of January and December 2024, so a set running from
    // December 2023 to January 2024 belongs to 2024. Rok 0 leaves both codes at 0, and
    // OtworzKatalog adds no month bounds.
    FrmStart = Rok > 0 ? TnazwyList::UtworzIRM(Rok, 1) : 0;
    FrmFinal = Rok > 0 ? TnazwyList::UtworzIRM(Rok, 12) : 0;
    OtworzKatalog();
}

void TModulZestawy::InicjujGrid(TsiatkaWyboru* G)
{
    PodepnijSiatke(Fgrid, G, QStringLiteral("Nazwa"), [this](const TopisKomorki& k) {
        TrysunekKomorki r;
        // Only the first column gets an icon; the other cells draw with a default TrysunekKomorki.
        if (k.kolumna == 0)
            r.ikona = IkonaWierszaZestawu(k.nazwaWiersza, FtoKartot);
        return r;
    });
}

TeleSpisuZest TModulZestawy::PozycjaSpisu() const
{
    // Reads the current row of DSzestawy; the texts are trimmed.
    TeleSpisuZest e;
    e.IDZESTAWY = static_cast<int>(ZestawyIDZESTAWY->Calkowita());
    e.ToKartoteka = ZestawyToKartoteka->Logiczna();
    e.RMpocz = static_cast<int>(ZestawyRMpocz->Calkowita());
    e.RMkonc = static_cast<int>(ZestawyRMkonc->Calkowita());
    e.Nazwa = ZestawyNazwa->Tekst().trimmed();
    e.Tytul = ZestawyTytul->Tekst().trimmed();
    e.KompletList = ZestawyKompletList->Logiczna();
    e.KompletWypl = ZestawyKompletWypl->Logiczna();
    e.ZakresOsob = static_cast<int>(ZestawyZakresOsob->Calkowita());
    e.Godnosc.IDosoby = static_cast<int>(ZestawyIDOSOBY->Calkowita());
    e.Dzial = ZestawyDzial->Tekst().trimmed();
    return e;
}

bool TModulZestawy::JestTakaNazwa(const QString& nazwa)
{
    // Reopens the catalog first, so the test sees what is stored now, and the current row does not
    // stay where it was.
    OtworzKatalog();
    return ::Lokalizuj(DSzestawy, QStringLiteral("Nazwa"), nazwa, false, true);
}

void TModulZestawy::UsunJednaPozycje(const TeleSpisuZest& Poz)
{
    SprawdzPrawoZapisu();
    // Each set is deleted in its own transaction, so UsunZaznaczone commits the deletes one by
    // one.
    Ttransakcja transakcja(m_baza);
    WykonajSQL(this, QStringLiteral(" DELETE FROM TBL_ZESTAWY WHERE ") + ss_Rowne(QStringLiteral("IDZESTAWY"), Poz.IDZESTAWY),
               m_baza);
    transakcja.Zatwierdz();
}

void TModulZestawy::UsunZaznaczone()
{
    WymagajKomunikat(Fgrid && Fgrid->IleWybranych() > 0,
                     QStringLiteral("Nie wybrano żadnego zestawienia do skasowania"));
    if (!PytanieOkAnuluj(QStringLiteral("Czy na pewno usunąć wybrane opisy zestawień list płac ?"), 2))
        Przerwij();
    FbufRobo.clear();
    // The selection is read against the current dataset row, so the chosen sets are buffered
    // during the walk and deleted after it.
    for (DSzestawy->Pierwszy(); !DSzestawy->Eof(); DSzestawy->Nastepny())
        if (Fgrid->BiezacyWybrany())
            FbufRobo.push_back(PozycjaSpisu());
    // A failure stops at that set, and sets deleted before it stay deleted. The catalog is
    // reopened so the grid shows what remains, and then the error goes on.
    try {
        for (const TeleSpisuZest& p : FbufRobo)
            UsunJednaPozycje(p);
    } catch (...) {
        FbufRobo.clear();
        OtworzKatalog();
        throw;
    }
    FbufRobo.clear();
    OtworzKatalog();
}

void TModulZestawy::ZapiszOpisZestawu(TeleSpisuZest& Opis, TwykazEleZes& WykazElem)
{
    SprawdzPrawoZapisu();
    int nowyId = 0;
    {
        Ttransakcja transakcja(m_baza);
        // An empty selection: the dataset only takes the new row.
        OtworzZapytanie(DSzestawy, kSelectZestawy + QStringLiteral(" WHERE ") + ss_Rowne(QStringLiteral("IDZESTAWY"), 0),
                        QString(), false);
        try {
            DSzestawy->Dopisz();
            UstawPoleTak(ZestawyToKartoteka, Opis.ToKartoteka);
            ZestawyRMpocz->UstawCalkowita(Opis.RMpocz);
            ZestawyRMkonc->UstawCalkowita(Opis.RMkonc);
            ZestawyNazwa->UstawTekst(Opis.Nazwa);
            ZestawyTytul->UstawTekst(Opis.Tytul);
            UstawPoleTak(ZestawyKompletList, Opis.KompletList);
            UstawPoleTak(ZestawyKompletWypl, Opis.KompletWypl);
            ZestawyZakresOsob->UstawCalkowita(Opis.ZakresOsob);
            ZestawyIDOSOBY->UstawCalkowita(Opis.Godnosc.IDosoby);
            ZestawyDzial->UstawTekst(Opis.Dzial);
            DSzestawy->Zatwierdz();
            // The id is read after the post and before Zamknij, while the appended row is still
            // current.
            nowyId = static_cast<int>(ZestawyIDZESTAWY->Calkowita());
            DSzestawy->Zamknij();
            // A set that takes every list stores no positions and leaves WykazElem as given.
            if (!Opis.KompletList) {
                // Opened on the new id, which has no rows yet, so the dataset only takes the
                // appended positions.
                OtworzZapytanie(DSpozycje,
                                QStringLiteral(" SELECT * FROM TBL_ZESPOZYCJE WHERE ")
                                    + ss_Rowne(QStringLiteral("IDZESTAWY"), nowyId),
                                QString(), false);
                Pole* idZestawy = DSpozycje->PoleONazwie(QStringLiteral("IDZESTAWY"));
                Pole* idListy = DSpozycje->PoleONazwie(QStringLiteral("IDLISTY"));
                for (const TeleZestawu& e : WykazElem) {
                    DSpozycje->Dopisz();
                    idZestawy->UstawCalkowita(nowyId);
                    idListy->UstawCalkowita(e.IDLISTY);
                    DSpozycje->Zatwierdz();
                }
                DSpozycje->Zamknij();
            }
            transakcja.Zatwierdz();
        } catch (...) {
            // Both datasets are closed on any failure so the next open starts fresh, and the error
            // goes on to the caller.
            DSzestawy->Zamknij();
            DSpozycje->Zamknij();
            throw;
        }
    }
    // Only a committed set names its id; after a rollback it would name nothing.
    Opis.IDZESTAWY = nowyId;
    if (!Opis.KompletList)
        for (TeleZestawu& e : WykazElem)
            e.IDZESTAWY = nowyId;
}

bool TModulZestawy::CzytajOpisZestawu(int idZ, TeleSpisuZest& Opis, TwykazEleZes& WykazElem)
{
    // Both outputs are cleared first, so a false answer leaves Opis and WykazElem empty.
    Opis.czysc();
    WykazElem.clear();
    OtworzZapytanie(DSzestawy, kSelectZestawy + QStringLiteral(" WHERE ") + ss_Rowne(QStringLiteral("IDZESTAWY"), idZ),
                    QString(), false);
    if (!DSzestawy->Pusty())
        Opis = PozycjaSpisu();
    // Example: idZ 7 with no such row leaves Opis cleared with IDZESTAWY 0, which differs from 7,
    // so the answer is false. An idZ of 0 is refused outright.
    if (idZ == 0 || Opis.IDZESTAWY != idZ) {
        Opis.czysc();
        return false;
    }
    // A set that takes every list has no positions to read, so it answers true with an empty
    // WykazElem.
    if (Opis.KompletList)
        return true;
    // The inner join keeps only positions whose list exists in TBL_LISTY, and they come sorted by
    // list name.
    const TtekstSQL sql = QStringLiteral(" SELECT Z.*, L.NazwaListy FROM TBL_ZESPOZYCJE Z INNER JOIN TBL_LISTY L ON "
                                         "Z.IDLISTY = L.IDLISTY WHERE ")
                          + ss_Rowne(QStringLiteral("Z.IDZESTAWY"), idZ)
                          + QStringLiteral(" ORDER BY L.NazwaListy COLLATE ZNAKIPL");
    OtworzZapytanie(DSpozycje, sql, QString(), true);
    Pole* idPoz = DSpozycje->PoleONazwie(QStringLiteral("IDZESPOZYCJE"));
    Pole* idZes = DSpozycje->PoleONazwie(QStringLiteral("IDZESTAWY"));
    Pole* idLis = DSpozycje->PoleONazwie(QStringLiteral("IDLISTY"));
    Pole* nazwa = DSpozycje->PoleONazwie(QStringLiteral("NazwaListy"));
    for (DSpozycje->Pierwszy(); !DSpozycje->Eof(); DSpozycje->Nastepny()) {
        TeleZestawu e;
        e.IDZESPOZYCJE = static_cast<int>(idPoz->Calkowita());
        e.IDZESTAWY = static_cast<int>(idZes->Calkowita());
        e.IDLISTY = static_cast<int>(idLis->Calkowita());
        e.NazwaLis = nazwa->Tekst().trimmed();
        WykazElem.push_back(e);
    }
    DSpozycje->Zamknij();
    return true;
}
