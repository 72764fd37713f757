/*
 * Keeps the catalogue of payroll lists for a chosen period. UstawOkres fixes the period and
 * whether it is a single month, and OtworzKatalog opens DSspisLis over it, sorted by name, for the
 * bound grid to draw. NowaLista and KopiujListe both store their entry through WstawPozycje.
 * KopiujListe also copies the payments with one INSERT ... SELECT inside its own transaction.
 * Every writer asks its question first, then checks the user's payroll write right, and reopens
 * the catalogue when done. CzytajParamListy and WykazListOkresu reuse the same DSspisLis and close
 * it before returning.
 */
#include "database/ModulListy.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"

#include <array>

// Starts empty; TplakatCzekania calls it only once the widget layer has assigned something.
std::function<void(TuchwytOkna, bool)> HakPlakatuCzekania;

namespace {

// Ends in WHERE, so every caller must append its own condition.
const QString kSelectListy = QStringLiteral(" SELECT * FROM TBL_LISTY WHERE ");

// Closes the poster on every way out of the copy.
struct TplakatCzekania {
    TuchwytOkna forma;
    explicit TplakatCzekania(TuchwytOkna f) : forma(f)
    {
        if (HakPlakatuCzekania)
            HakPlakatuCzekania(forma, true);
    }
    // Runs during unwinding too, so a copy that throws still closes the poster it opened.
    ~TplakatCzekania()
    {
        if (HakPlakatuCzekania)
            HakPlakatuCzekania(forma, false);
    }
};

} // namespace

// A blank or whitespace-only name gets no icon (-1); every other row gets icon 15.
int IkonaWierszaListy(const QString& nazwaListy) { return nazwaListy.trimmed().isEmpty() ? -1 : 15; }

QColor KolorCzcionkiListy(const QString& nazwaListy)
{
    // Indexed by WydajMsc of the name modulo 4: a value of 6 picks the third colour, because 6 % 4
    // = 2.
    static const std::array<QColor, 4> kolory{KolorZSlowaBGR(0x006000), KolorZSlowaBGR(0x232323),
                                              KolorZSlowaBGR(0x002399), KolorZSlowaBGR(0x992300)};
    return kolory[static_cast<size_t>(TnazwyList::WydajMsc(nazwaListy) % 4)];
}

TModulListy::TModulListy(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik)
    : QObject(Aowner), m_baza(WymaganaBazaFirmy(baza, "Listy płac")), m_uzytkownik(uzytkownik)
{
    DSspisLis = KreujZapytanie(this, QStringLiteral("DSspisList"), m_baza, TtekstSQL(), nullptr);
    const std::vector<Pole*> pola = DeklarujPola(*DSspisLis, QLatin1String(TBL_LISTY));
    SpisLisIDLISTY = pola.at(0);
    SpisLisNrListy = pola.at(1);
    SpisLisRMlisty = pola.at(2);
    SpisLisRMzus = pola.at(3);
    SpisLisRMpit = pola.at(4);
    SpisLisNazwaListy = pola.at(5);
    SpisLisTytul = pola.at(6);
}

void TModulListy::SprawdzPrawoZapisu() const
{
    // Checked only after the user has confirmed, just before anything is stored.
    if (!m_uzytkownik.PrawoZapisuPlac(true))
        Przerwij();
}

TModulListy::~TModulListy()
{
    // Resetting the grid's drawing stops it from calling RysujKomorke, whose lambda captures this,
    // after the module is gone.
    FbufRobo.clear();
    if (Fgrid)
        Fgrid->UstawRysowanie({});
}

void TModulListy::UstawOkres(int R1, int m1, int R2, int m2)
{
    FrokPocz = R1;
    FmscPocz = m1;
    FrokKonc = R2;
    FmscKonc = m2;
    // FrmStart and FrmFinal are the combined year-month keys of the ends. UstawOkres(R, 3, R, 3)
    // makes them equal, which sets FtoMiesc.
    FrmStart = TnazwyList::UtworzIRM(R1, m1);
    FrmFinal = TnazwyList::UtworzIRM(R2, m2);
    FtoMiesc = FrmStart == FrmFinal;
}

void TModulListy::OtworzKatalog()
{
    // A single month is matched by equality; a longer period by an inclusive range on RMlisty.
    const TtekstSQL warunek = FtoMiesc ? ss_Rowne(QStringLiteral("RMlisty"), FrmStart)
                                       : ss_WiekszeRowne(QStringLiteral("RMlisty"), FrmStart) + QStringLiteral(" AND ")
                                             + ss_MniejszeRowne(QStringLiteral("RMlisty"), FrmFinal);
    OtworzZapytanie(DSspisLis, kSelectListy + warunek, QStringLiteral("NazwaListy CIS"), false);
}

void TModulListy::ListyRokuDoTabeli(int R, int M)
{
    // M of 0 or below selects the whole year, months 1 to 12.
    if (M <= 0)
        UstawOkres(R, 1, R, 12);
    else
        UstawOkres(R, M, R, M);
    OtworzKatalog();
}

void TModulListy::InicjujGrid(TsiatkaWyboru* G)
{
    PodepnijSiatke(Fgrid, G, QStringLiteral("NazwaListy"), [this](const TopisKomorki& k) { return RysujKomorke(k); });
}

TrysunekKomorki TModulListy::RysujKomorke(const TopisKomorki& k) const
{
    TrysunekKomorki r;
    // Only column 0 gets the icon. Other columns are coloured by month, but only in a multi-month
    // view and only on rows that are not highlighted.
    if (k.kolumna == 0)
        r.ikona = IkonaWierszaListy(k.nazwaWiersza);
    else if (!FtoMiesc && !k.wyrozniona)
        r.kolorCzcionki = KolorCzcionkiListy(k.nazwaWiersza);
    return r;
}

TpozSpisuList TModulListy::PozycjaSpisu() const
{
    TpozSpisuList p;
    p.IDLISTY = static_cast<int>(SpisLisIDLISTY->Calkowita());
    p.NrListy = static_cast<int>(SpisLisNrListy->Calkowita());
    p.RMlisty = static_cast<int>(SpisLisRMlisty->Calkowita());
    p.RMzus = static_cast<int>(SpisLisRMzus->Calkowita());
    p.RMpit = static_cast<int>(SpisLisRMpit->Calkowita());
    p.Nazwa = SpisLisNazwaListy->Tekst().trimmed();
    p.Tytul = SpisLisTytul->Tekst().trimmed();
    // Wybrana marks the entry as read from a row, as opposed to a default-constructed one.
    p.Wybrana = true;
    return p;
}

bool TModulListy::Lokalizuj(const TpozSpisuList& Poz)
{
    // The catalogue is reopened first, so the search only finds lists of the current period by
    // name.
    OtworzKatalog();
    return ::Lokalizuj(DSspisLis, QStringLiteral("NazwaListy"), Poz.Nazwa, false, true);
}

TpozSpisuList TModulListy::PrzygotujPozycje(const QString& nazwa)
{
    TpozSpisuList p;
    // All three months come from the month encoded in the name. IDLISTY and NrListy stay 0 until
    // the entry is stored.
    p.RMlisty = p.RMzus = p.RMpit = TnazwyList::WydajRM(nazwa);
    p.Nazwa = nazwa;
    p.Tytul = TnazwyList::WydajTyt(nazwa);
    p.Wybrana = true;
    return p;
}

void TModulListy::WstawPozycje(TpozSpisuList& poz)
{
    // Opened on demand so Dopisz has a dataset to append to.
    if (!DSspisLis->Aktywny())
        OtworzKatalog();
    Ttransakcja transakcja(m_baza);
    try {
        DSspisLis->Dopisz();
        SpisLisNrListy->UstawCalkowita(poz.NrListy);
        SpisLisRMlisty->UstawCalkowita(poz.RMlisty);
        SpisLisRMzus->UstawCalkowita(poz.RMzus);
        SpisLisRMpit->UstawCalkowita(poz.RMpit);
        SpisLisNazwaListy->UstawTekst(poz.Nazwa);
        SpisLisTytul->UstawTekst(poz.Tytul);
        DSspisLis->Zatwierdz();
        // The id can only be read after the post.
        const int id = static_cast<int>(SpisLisIDLISTY->Calkowita());
        // NrListy 0 means the list is numbered by its own id, which needs a second edit and post
        // inside the same transaction.
        if (poz.NrListy == 0) {
            DSspisLis->Edytuj();
            SpisLisNrListy->UstawCalkowita(id);
            DSspisLis->Zatwierdz();
        }
        transakcja.Zatwierdz();
        // poz is updated only after the commit, so a failed insert leaves the caller's entry as it
        // was.
        poz.IDLISTY = id;
        poz.NrListy = static_cast<int>(SpisLisNrListy->Calkowita());
    } catch (...) {
        // A pending append or edit is cancelled before the exception goes on, so the dataset is
        // not left in edit.
        if (DSspisLis->JestEdycja())
            DSspisLis->Anuluj();
        throw;
    }
}

void TModulListy::NowaLista(const QString& tytul, TpozSpisuList& nowaPoz)
{
    // Refused unless the view shows one month, because the new name is built from FrokPocz and
    // FmscPocz.
    WymagajKomunikat(FtoMiesc, QStringLiteral("XFunkcja tworzenia nowej listy może być użyta tylko|gdy "
                                              "wyświetlany spis list dotyczy jednego miesiąca."));
    const QString nazwa = TnazwyList::UtworzNazwe(FrokPocz, FmscPocz, tytul);
    nowaPoz = PrzygotujPozycje(nazwa);
    WymagajKomunikat(!Lokalizuj(nowaPoz), QStringLiteral("XIstnieje już lista o nazwie:   ") + nazwa);
    if (!PytanieTakNie(QStringLiteral("Czy utworzyć nową listę:   ") + nazwa, 1))
        Przerwij();
    SprawdzPrawoZapisu();
    try {
        WstawPozycje(nowaPoz);
    } catch (const EPrzerwanie&) {
    } catch (const std::exception& e) {
        PokazWyjatek(e);
    }
    OtworzKatalog();
}

void TModulListy::KopiujWyplaty(int zListy, int doListy)
{
    // Every stored column but the key, the list id replaced by the new one.
    const std::vector<const TdeklKolumny*> kolumny = DeklaracjaTabeli(QLatin1String(TBL_WYPLATY)).Przechowywane();
    QStringList cel;
    TtekstSQL zrodlo;
    // Starts at 1 to skip the key column. For stored columns K, IDLISTY, A it builds "(IDLISTY, A)
    // SELECT <doListy>, A ... ORDER BY K", so the copies are inserted in the source's key order.
    for (size_t i = 1; i < kolumny.size(); ++i) {
        const QString nazwa = ss_Nazwa(kolumny[i]->nazwa);
        cel << nazwa;
        if (i > 1)
            zrodlo += QStringLiteral(", ");
        if (kolumny[i]->nazwa.compare(QLatin1String("IDLISTY"), Qt::CaseInsensitive) == 0)
            zrodlo += TtekstSQL::Wartosc(doListy);
        else
            zrodlo += nazwa;
    }
    const QString tabela = QLatin1String(TBL_WYPLATY);
    m_baza->Wykonaj(TtekstSQL(QStringLiteral(" INSERT INTO ") + tabela + QStringLiteral(" (") + cel.join(QStringLiteral(", "))
                              + QStringLiteral(") SELECT "))
                    + zrodlo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + ss_Rowne(QStringLiteral("IDLISTY"), zListy) + QStringLiteral(" ORDER BY ")
                    + ss_Nazwa(kolumny[0]->nazwa));
}

void TModulListy::KopiujListe(TuchwytOkna Forma, const TpozSpisuList& staraPoz, const QString& tytulKopi, bool pytaj,
                              TpozSpisuList& nowaPoz)
{
    const QString nazwa = TnazwyList::UtworzNazwe(FrokPocz, FmscPocz, tytulKopi);
    TpozSpisuList nowa = PrzygotujPozycje(nazwa);
    // Set to the prepared entry, with IDLISTY 0, before any check, so an abort still hands the
    // name back.
    nowaPoz = nowa;
    WymagajKomunikat(!Lokalizuj(nowa), QStringLiteral("XIstnieje już lista o nazwie:   ") + nazwa);
    if (pytaj
        && !PytanieTakNie(QStringLiteral("Czy kopiować: listę    %1|do nowej listy płac:    %2").arg(staraPoz.Nazwa, nazwa),
                          1))
        Przerwij();
    SprawdzPrawoZapisu();
    {
        // The poster and the transaction live in this block, so the poster is closed and the
        // transaction settled before the catalogue is reopened.
        TplakatCzekania plakat(Forma);
        Ttransakcja transakcja(m_baza);
        WstawPozycje(nowa);
        KopiujWyplaty(staraPoz.IDLISTY, nowa.IDLISTY);
        transakcja.Zatwierdz();
    }
    // Only a stored copy is handed back: after a rollback its id would name nothing.
    nowaPoz = nowa;
    OtworzKatalog();
}

void TModulListy::UsunZaznaczone()
{
    WymagajKomunikat(Fgrid && Fgrid->IleWybranych() > 0, QStringLiteral("Nie wybrano żadnej listy do skasowania"));
    if (!PytanieOkAnuluj(QStringLiteral("Czy na pewno usunąć bezpowrotnie wybrane listy płac ?"), 2))
        Przerwij();
    SprawdzPrawoZapisu();
    FbufRobo.clear();
    // The selected entries are collected first; the deletions then run from this list rather than
    // while walking the dataset.
    for (DSspisLis->Pierwszy(); !DSspisLis->Eof(); DSspisLis->Nastepny())
        if (Fgrid->BiezacyWybrany())
            FbufRobo.push_back(PozycjaSpisu());
    try {
        for (const TpozSpisuList& p : FbufRobo) {
            // Each list has its own transaction, so a failure keeps every deletion that was
            // committed before it.
            Ttransakcja transakcja(m_baza);
            WykonajSQL(this, QStringLiteral(" DELETE FROM TBL_LISTY WHERE ") + ss_Rowne(QStringLiteral("IDLISTY"), p.IDLISTY),
                       m_baza);
            transakcja.Zatwierdz();
        }
    } catch (...) {
        FbufRobo.clear();
        OtworzKatalog();
        throw;
    }
    FbufRobo.clear();
    OtworzKatalog();
}

bool TModulListy::CzytajParamListy(int idL, TpozSpisuList& Opis)
{
    Opis.czysc();
    // Reuses the grid's dataset for a single-id query and closes it afterwards.
    OtworzZapytanie(DSspisLis, kSelectListy + ss_Rowne(QStringLiteral("IDLISTY"), idL), QString(), false);
    if (!DSspisLis->Pusty())
        Opis = PozycjaSpisu();
    DSspisLis->Zamknij();
    // An id of 0, or a row that is missing, gives false with Opis cleared.
    if (Opis.IDLISTY != idL || idL == 0) {
        Opis.czysc();
        return false;
    }
    return true;
}

TwykazList TModulListy::WykazListOkresu(int R1, int m1, int R2, int m2)
{
    // This changes the module's period; the catalogue is left closed afterwards.
    UstawOkres(R1, m1, R2, m2);
    OtworzKatalog();
    TwykazList wykaz;
    for (DSspisLis->Pierwszy(); !DSspisLis->Eof(); DSspisLis->Nastepny())
        wykaz.push_back(PozycjaSpisu());
    DSspisLis->Zamknij();
    return wykaz;
}
