#include "database/ModPlacePrv.h"

#include "database/Firma.h"
#include "database/OpisyWyplat.h"
#include "database/Schematy.h"
#include "database/Zapytania.h"
#include "database/dostep/RowsetXml.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"

#include <QDir>
#include <QFileInfo>
#include <set>

const QString IndeksPlacListy = QStringLiteral("NAZWISKO CIS;IMIE CIS;CECHA;IDOSOBY");
const QString IndeksPlacZestawu = QStringLiteral("NAZWISKO CIS;IMIE CIS;CECHA;IDOSOBY;NazwaListy");

namespace {

// The join starts with a bracket, so the payments table is named as the one written.
const QString kTabelaZapisu = QStringLiteral(";UpTa") + QLatin1String(TBL_WYPLATY);

struct Zamrozenie {
    ZbiorDanych* ds;
    explicit Zamrozenie(ZbiorDanych* d) : ds(d) { ds->WylaczKontrolki(); }
    ~Zamrozenie() { ds->WlaczKontrolki(); }
};

QString Kanonicznie(const QString& sciezka)
{
    const QString k = QFileInfo(sciezka).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath()) : k;
}

int RokRM(int rm) { return (rm - 1) / 12; }
int MscRM(int rm) { return (rm - 1) % 12 + 1; }

} // namespace

TModPlacePrv::TModPlacePrv(QObject* Aowner, Tcel cel, Polaczenie* baza)
    : QObject(Aowner), F_CEL_KREACJI(cel), m_baza(WymaganaBazaFirmy(baza, "Płace"))
{
    Place = KreujZapytanie(this, QStringLiteral("DSPlace"), m_baza, TtekstSQL(), nullptr);
    for (Pole* p : DeklarujPola(*Place, QLatin1String(TBL_WYPLATY))) {
        p->UstawWymagane(false);
        m_polaP.insert(p->NazwaPola(), p);
    }
    PlaceIDWYPLATY = PoleP(QStringLiteral("IDWYPLATY"));
    PlaceIDLISTY = PoleP(QStringLiteral("IDLISTY"));
    PlaceIDOSOBY = PoleP(QStringLiteral("IDOSOBY"));
    PlaceNazwisko = PoleP(QStringLiteral("NAZWISKO"));
    PlaceImie = PoleP(QStringLiteral("IMIE"));
    PlaceCecha = PoleP(QStringLiteral("CECHA"));
    PlaceOpisOsoby = PoleP(QStringLiteral("OpisOsoby"));
    PlaceLPOSOBY = PoleP(QStringLiteral("LPOSOBY"));
    PlaceNazwaListy = PoleP(QStringLiteral("NazwaListy"));
    PlaceForsujEdit = PoleP(QStringLiteral("ForsujEdit"));
    PlaceCalcFiltr = PoleP(QStringLiteral("CalcFiltr"));
    PlaceKomentarz = PoleP(QStringLiteral("Komentarz"));
    PlaceN111 = PoleP(QStringLiteral("N111"));
    PlaceN222 = PoleP(QStringLiteral("N222"));
    PlaceNazwUlgIn = PoleP(QStringLiteral("NazwUlgIn"));
    for (int i = 1; i <= 14; ++i)
        PlaceSkladnik[static_cast<size_t>(i - 1)] = PoleP(QStringLiteral("Skladnik") + QString::number(i));
    for (int i = 1; i <= 8; ++i)
        PlaceAbsencja[static_cast<size_t>(i - 1)] = PoleP(QStringLiteral("Absencja") + QString::number(i));
    // A payment's figures follow from all its inputs: a row another workstation
    // changed in any column is not written over: its version tells that at
    // once, and a post compares the whole row besides (a row put in its place
    // under the same version).
    Place->SprawdzajCalyWiersz = true;
    Place->KolumnaWersji = DeklaracjaTabeli(QLatin1String(TBL_WYPLATY)).KolumnaWersji()->nazwa;
    // Payments in the order of names: sorted here on the read rows, so that
    // the engine does not copy every whole payment row into its sorter.
    Place->PorzadekWPamieci = true;
    if (cel != cel_Wolny)
        Place->KalkulujPola = [this](ZbiorDanych&) { Kalkuluj(); };
    if (cel == cel_Lista)
        for (Pole* p : Place->Pola())
            if (p->Rodzaj() == TrodzajPola::Dane)
                p->PoZmianie = [this](Pole& f) {
                    if (!m_defaultyNowego)
                        PoZmianiePola(f);
                };
    // The format of a new row is a default, not an edit: it recalculates nothing.
    Place->PoWstawieniu = [this](ZbiorDanych&) {
        m_defaultyNowego = true;
        struct Koniec {
            bool& f;
            ~Koniec() { f = false; }
        } koniec{m_defaultyNowego};
        PlaceN111->UstawCalkowita(FormatWypDrugi);
    };
}

TModPlacePrv::~TModPlacePrv()
{
    try {
        ZamknijCalosc();
    } catch (...) {
        // Closing never writes; nothing to report while the module goes.
    }
}

Pole* TModPlacePrv::PoleP(const QString& kolumna) const
{
    Pole* p = m_polaP.value(kolumna);
    if (!p)
        throw EMojeBledy(QStringLiteral("Błąd modułu płac - pole = NIL"));
    return p;
}

// ---- opening ----

void TModPlacePrv::OtworzListePlac(int idPozycji, bool ZapisTak)
{
    FMPstatus.Czysc();
    FMPstatus.ToLista = true;
    FMPstatus.IDpozycji = idPozycji;
    FMPstatus.PathFirma = m_baza->BazaDanych;
    Place->Zamknij();
    OpisListyPlac(idPozycji, FopisWyplat, m_baza);
    OtworzZapytanie(Place, ZapytanieWyplat(FopisWyplat), IndeksPlacListy, !ZapisTak, kTabelaZapisu);
    if (TrybListy())
        Numeruj(0);
    LiczStatus();
}

void TModPlacePrv::OtworzZestawList(int idPozycji)
{
    FMPstatus.Czysc();
    FMPstatus.ToLista = false;
    FMPstatus.IDpozycji = idPozycji;
    FMPstatus.PathFirma = m_baza->BazaDanych;
    Place->Zamknij();
    OpisZestawuList(idPozycji, FopisWyplat, m_baza);
    OtworzZapytanie(Place, ZapytanieWyplat(FopisWyplat), IndeksPlacZestawu, true, kTabelaZapisu);
    if (TrybZestawu())
        Numeruj(0);
    LiczStatus();
}

void TModPlacePrv::OtworzWyplatyMiesiaca(int rm, int idOsoby, int bezListy)
{
    FMPstatus.Czysc();
    FMPstatus.PathFirma = m_baza->BazaDanych;
    Place->Zamknij();
    FopisWyplat.czysc();
    FopisWyplat.RMlisty = rm;
    const TtekstSQL sql = ZapytanieWyplatMiesiaca(rm, idOsoby, bezListy);
    FopisWyplat.Zapytanie = sql.Tekst();
    FopisWyplat.WartosciZapytania = sql.Wartosci();
    OtworzZapytanie(Place, ZapytanieWyplat(FopisWyplat), IndeksPlacZestawu, true, kTabelaZapisu);
}

void TModPlacePrv::OtworzZestawWarunkowo(int idPozycji)
{
    const bool zostaw = Place->Aktywny() && !FMPstatus.ToLista && !Place->Filtrowany()
                        && FMPstatus.IDpozycji == idPozycji
                        && Kanonicznie(FMPstatus.PathFirma) == Kanonicznie(m_baza->BazaDanych)
                        && Place->PolaIndeksu() == IndeksPlacZestawu;
    if (zostaw)
        return;
    Place->Zamknij();
    OtworzZestawList(idPozycji);
}

void TModPlacePrv::CzytajZestawPonownie()
{
    if (FMPstatus.ToLista || !Place->Aktywny())
        return;
    Place->Odswiez();
    if (TrybZestawu())
        Numeruj(0);
}

void TModPlacePrv::ZamknijCalosc() { Place->Zamknij(); }

void TModPlacePrv::ZapiszListePlacDoXML(const QString& plikXML)
{
    Zamrozenie z(Place);
    ZapiszRowsetXml(*Place, plikXML);
}

void TModPlacePrv::LiczStatus()
{
    FMPstatus.NazTabeli = FopisWyplat.Nazwa;
    if (FMPstatus.ToLista) {
        FMPstatus.RokMscListy = FopisWyplat.RMlisty;
        FMPstatus.RokListy = FopisWyplat.RokListy;
        FMPstatus.MscListy = FopisWyplat.RMlisty > 0 ? MscRM(FopisWyplat.RMlisty) : 0;
        return;
    }
    FMPstatus.ToKartoteka = FopisWyplat.ToKartoteka;
    if (Place->Pusty())
        return;
    std::set<QString> nazwy; // sorted, each once
    {
        Zamrozenie z(Place);
        for (Place->Pierwszy(); !Place->Eof(); Place->Nastepny())
            nazwy.insert(PlaceNazwaListy->Tekst());
        Place->Pierwszy();
    }
    QStringList wykaz;
    int pocz = 99999, konc = 0;
    for (const QString& n : nazwy) {
        wykaz << n;
        const int rm = TnazwyList::WydajRM(n);
        if (rm > 0) {
            pocz = std::min(pocz, rm);
            konc = std::max(konc, rm);
        }
    }
    FMPstatus.WykazList = wykaz.join(QLatin1Char('\n'));
    FMPstatus.RMpoczZes = pocz;
    FMPstatus.RMkoncZes = konc;
    if (konc > 0) {
        FMPstatus.RokPoczZes = RokRM(pocz);
        FMPstatus.MscPoczZes = MscRM(pocz);
        FMPstatus.DataPoczZes = KodujDate(FMPstatus.RokPoczZes, FMPstatus.MscPoczZes, 1);
        FMPstatus.RokKoncZes = RokRM(konc);
        FMPstatus.MscKoncZes = MscRM(konc);
        FMPstatus.DataKoncZes =
            KodujDate(FMPstatus.RokKoncZes, FMPstatus.MscKoncZes, DniMiesiaca(FMPstatus.RokKoncZes, FMPstatus.MscKoncZes));
    }
}

// ---- numbers, marks, calculated columns ----

void TModPlacePrv::Numeruj(int tryb)
{
    if (tryb == 3 && !FdefektLP)
        return;
    if (Place->Filtrowany()) {
        FdefektLP = true;
        return;
    }
    KolekcjaLP.clear();
    bool dobrze = true;
    {
        Zamrozenie z(Place);
        int k = 0;
        // The ids are read from the rows in view order without moving the
        // cursor, so a row in edit is neither posted nor left.
        for (int nr = 0; nr < Place->LiczbaRekordow(); ++nr) {
            const int id = Place->WartoscWiersza(nr, PlaceIDWYPLATY).toInt();
            if (KolekcjaLP.contains(id))
                dobrze = false;
            else
                KolekcjaLP.insert(id, ++k);
        }
        Place->PrzeliczKalkulowane();
    }
    if (!dobrze)
        Komunikat(QStringLiteral("XBłąd numeracji osób. Zamknij planszę i otwórz ją ponownie"));
    FdefektLP = false;
}

bool TModPlacePrv::Zaznaczona(int id)
{
    auto it = KolekcjaCF.find(id);
    if (it == KolekcjaCF.end())
        it = KolekcjaCF.insert(id, false);
    return it.value();
}

void TModPlacePrv::Kalkuluj()
{
    const int id = static_cast<int>(PlaceIDWYPLATY->Calkowita());
    const auto it = KolekcjaLP.constFind(id);
    int lp = 0;
    if (it == KolekcjaLP.cend())
        FdefektLP = true;
    else
        lp = it.value();
    PlaceLPOSOBY->UstawCalkowita(lp);
    PlaceCalcFiltr->UstawTekst(Zaznaczona(id) ? QStringLiteral("1") : QStringLiteral("0"));
    QString opis = QString::number(lp) + QLatin1Char(' ') + PlaceNazwisko->Tekst() + QLatin1Char(' ')
                   + PlaceImie->Tekst() + QLatin1Char(' ') + PlaceCecha->Tekst();
    if (TrybZestawu())
        opis += QStringLiteral("  ") + PlaceNazwaListy->Tekst();
    PlaceOpisOsoby->UstawTekst(opis);
    PlaceNazwUlgIn->UstawTekst(NazwaZwolnieniaPit(static_cast<int>(PlaceN222->Calkowita()), false, false));
    KalkulujPochodne();
}

void TModPlacePrv::NumerujPoDodaniu()
{
    if (TrybListy())
        Numeruj(1);
}

void TModPlacePrv::NumerujPoUsunieciu()
{
    if (TrybListy())
        Numeruj(2);
}

void TModPlacePrv::OdswiezWidok()
{
    if (!Place->Aktywny())
        return;
    if (FMPstatus.ToLista) {
        try {
            Place->Odswiez();
        } catch (const EPrzerwanie&) {
            throw;
        } catch (const std::exception&) {
            // A refresh that fails leaves the rows read before; the board shows them.
        }
    } else if (!Place->Pusty()) {
        LokalizujID(Place, static_cast<int>(PlaceIDWYPLATY->Calkowita()), true);
        Place->PrzeliczKalkulowane();
    }
}

void TModPlacePrv::OdswiezDane()
{
    OdswiezWidok();
    if (TrybListy())
        Numeruj(3);
}

void TModPlacePrv::OdswiezZachowajPozycje()
{
    PamietajZnacznik();
    OdswiezDS(Place);
    SkoczDoZnacznika();
}

void TModPlacePrv::ZaznaczWszystkie(bool b)
{
    if (F_CEL_KREACJI == cel_Wolny)
        return;
    for (auto it = KolekcjaCF.begin(); it != KolekcjaCF.end(); ++it)
        it.value() = b;
    OdswiezWidok();
    Place->PrzeliczKalkulowane();
}

void TModPlacePrv::OdwrocZaznaczenie()
{
    if (F_CEL_KREACJI == cel_Wolny || Place->Pusty())
        return;
    const int id = static_cast<int>(PlaceIDWYPLATY->Calkowita());
    const bool nowy = !Zaznaczona(id);
    KolekcjaCF.insert(id, nowy);
    if (TrybListy() && Place->JestEdycja())
        PlaceCalcFiltr->UstawTekst(nowy ? QStringLiteral("1") : QStringLiteral("0"));
    else
        Place->PrzeliczKalkulowane();
}

bool TModPlacePrv::WydajTekstKolumny(const QString& kolumna, const QString& poleKlucza, int id, QString& tekst)
{
    if (F_CEL_KREACJI == cel_Wolny || poleKlucza.compare(PlaceIDWYPLATY->NazwaPola(), Qt::CaseInsensitive) != 0)
        return false;
    if (kolumna.compare(PlaceLPOSOBY->NazwaPola(), Qt::CaseInsensitive) == 0) {
        tekst = QString::number(KolekcjaLP.value(id, 0));
        return true;
    }
    if (kolumna.compare(PlaceCalcFiltr->NazwaPola(), Qt::CaseInsensitive) == 0) {
        tekst = Zaznaczona(id) ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    }
    return false;
}

// ---- queries ----

bool TModPlacePrv::PustaTabelaPlac() const { return Place->Stan() == TstanZbioru::Przegladanie && Place->Pusty(); }

bool TModPlacePrv::JestPierwszaWyplata(const Tgodnosc& godn)
{
    return LocateEXPole(Place, PlaceIDOSOBY, QVariant(static_cast<qlonglong>(godn.IDosoby)), 0, true);
}

void TModPlacePrv::FindKeyDaneNiepelne(const Tgodnosc& godn)
{
    Tgodnosc g = godn;
    g.Normalizuj();
    try {
        if (g.nazwisko.isEmpty())
            return;
        if (g.imie.isEmpty())
            Place->Lokalizuj(QStringLiteral("NAZWISKO"), g.nazwisko, loBezWielkosci | loCzescKlucza);
        else if (g.imie.size() <= 2)
            Place->Lokalizuj(QStringLiteral("NAZWISKO;IMIE"), QVariantList{g.nazwisko, g.imie},
                             loBezWielkosci | loCzescKlucza);
        else if (g.cecha.isEmpty())
            Place->Lokalizuj(QStringLiteral("NAZWISKO;IMIE"), QVariantList{g.nazwisko, g.imie}, loBezWielkosci);
        else
            Place->Lokalizuj(QStringLiteral("NAZWISKO;IMIE;CECHA"), QVariantList{g.nazwisko, g.imie, g.cecha},
                             loBezWielkosci);
    } catch (const EPrzerwanie&) {
        throw;
    } catch (const std::exception& e) {
        throw EMojeBledy(QStringLiteral("Błąd bazy danych - wyszukiwanie osoby (Locate):\r\n")
                         + QString::fromUtf8(e.what()));
    }
}

void TModPlacePrv::SortujPoOsobach()
{
    Place->UstawPolaIndeksu(FMPstatus.ToLista || !Place->Aktywny() ? IndeksPlacListy : IndeksPlacZestawu);
}

void TModPlacePrv::SortujPoKolejno() { Place->UstawPolaIndeksu(QString()); }

void TModPlacePrv::PamietajZnacznik() { PamietajZnacznikDS(Place, true, FprivMarker); }
void TModPlacePrv::SkoczDoZnacznika() { SkoczDoZnacznikaDS(Place, FprivMarker); }

bool TModPlacePrv::PlacePost_NiePytaj()
{
    struct Cichy {
        bool& f;
        explicit Cichy(bool& flaga) : f(flaga) { f = true; }
        ~Cichy() { f = false; }
    } c(FCICHY_POST);
    if (!Place->JestEdycja())
        return true;
    return ZatwierdzDS(Place);
}

// ---- component and benefit blocks ----

TskladnikiListy TModPlacePrv::WydajSkladnikiKomplet() const
{
    TskladnikiListy SL;
    for (int i = 1; i <= LiczbaSlotowSK; ++i) {
        SL[i].Czysc();
        SL[i].CzytajZeStringu(PlaceSkladnik[static_cast<size_t>(i - 1)]->Tekst(), *Fkatalog);
    }
    return SL;
}

void TModPlacePrv::NotujSkladnikiKomplet(const TskladnikiListy& SL)
{
    for (int i = 1; i <= LiczbaSlotowSK; ++i)
        SL[i].WymagajZapisu(); // before any slot changes
    for (int i = 1; i <= LiczbaSlotowSK; ++i) {
        Pole* p = PlaceSkladnik[static_cast<size_t>(i - 1)];
        const QString nowy = SL[i].TekstZapisu().trimmed();
        if (nowy == p->Tekst().trimmed())
            continue;
        if (!Place->JestEdycja() && !EdytujDS(Place))
            return;
        p->UstawTekst(nowy);
    }
}

TswiadczeListy TModPlacePrv::WydajSwiadczeKomplet() const
{
    TswiadczeListy AL;
    for (int i = 1; i <= TswiadczeListy::Ile; ++i) {
        AL[i].Czysc();
        AL[i].LadujString(PlaceAbsencja[static_cast<size_t>(i - 1)]->Tekst());
    }
    return AL;
}

void TModPlacePrv::NotujSwiadczeKomplet(const TswiadczeListy& AL)
{
    std::array<QString, TswiadczeListy::Ile> teksty;
    for (int i = 1; i <= TswiadczeListy::Ile; ++i)
        teksty[static_cast<size_t>(i - 1)] = AL[i].WydajString().trimmed();
    for (int i = 1; i <= TswiadczeListy::Ile; ++i) {
        Pole* p = PlaceAbsencja[static_cast<size_t>(i - 1)];
        const QString& nowy = teksty[static_cast<size_t>(i - 1)];
        if (nowy == p->Tekst().trimmed())
            continue;
        if (!Place->JestEdycja() && !EdytujDS(Place))
            return;
        p->UstawTekst(nowy);
    }
}

// ---- board operations ----

Tgodnosc TModPlacePrv::WydajGodnosc() const
{
    Tgodnosc g;
    g.IDosoby = static_cast<int>(PlaceIDOSOBY->Calkowita());
    g.nazwisko = PlaceNazwisko->Tekst();
    g.imie = PlaceImie->Tekst();
    g.cecha = PlaceCecha->Tekst();
    return g;
}

void TModPlacePrv::PiszGodnosc(const Tgodnosc& godn)
{
    PlaceIDLISTY->UstawCalkowita(FopisWyplat.IDpozycji);
    PlaceIDOSOBY->UstawCalkowita(godn.IDosoby);
}

void TModPlacePrv::TrybWstawianiaOsoby(bool b)
{
    const bool bylo = FtrwaZapisMatki;
    FtrwaZapisMatki = b;
    if (bylo && !b) {
        if (!Place->JestEdycja() && !EdytujDS(Place))
            return;
        PlaceForsujEdit->UstawTekst(QStringLiteral("1"));
        PlaceForsujEdit->UstawTekst(QStringLiteral("0"));
    }
}
