/*
 * Reads and writes the open firm's working-time tables through three queries on the firm's
 * connection: calendars per person and year, named templates per year, and the register of
 * periods, plus an in-memory copy of the register that serves as the register window's view. Rows
 * become TharmonCP schedules, whose twelve month texts the schedule itself codes and decodes, and
 * TnotaPas entries, and back again. Each write first checks the user's HR write right. The read
 * helpers open their query for one read under a ZamykaczDS guard. The template and register
 * operations work on whatever row the list or view currently holds, so OtworzWzorceRoku or
 * OtworzWidokRejestru must come first.
 */
#include "database/ModulCzas.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"

namespace {

// Disables a dataset's controls for a walk and enables them again, also after an error.
struct BezKontrolek {
    // Not owned: the guard only switches the controls, and the dataset must outlive it.
    ZbiorDanych* z;
    // Switching the controls off keeps a walk over many rows from redrawing bound controls at each
    // step.
    explicit BezKontrolek(ZbiorDanych* ds) : z(ds) { z->WylaczKontrolki(); }
    // Runs during stack unwinding too, so a raise inside the walk never leaves the controls
    // switched off.
    ~BezKontrolek() { z->WlaczKontrolki(); }
};

// A failed post is shown, the edit cancelled so nothing half-written stays; false.
bool ZatwierdzLubAnuluj(ZbiorDanych* ds)
{
    if (ZatwierdzDS(ds))
        return true;
    AnulujDS(ds);
    return false;
}

// Used when a register row looked up by id is not in the open query. The throw after the message
// is what makes the [[noreturn]] mark hold.
[[noreturn]] void BrakPozycji(int id)
{
    WymagajKomunikat(false, QStringLiteral("XW rejestrze CP brak pozycji ID = ") + QString::number(id));
    throw EPrzerwanie();
}

// Looks the month fields up by name rather than by position. For example, m = 1 puts field "Dane1"
// at index 0 and m = 12 puts "Dane12" at index 11, so index i always holds month i + 1.
std::array<Pole*, 12> PolaMiesiecy(ZbiorDanych* ds)
{
    std::array<Pole*, 12> w{};
    for (int m = 1; m <= 12; ++m)
        w[m - 1] = ds->PoleONazwie(QStringLiteral("Dane") + QString::number(m));
    return w;
}

} // namespace

// ---------------------------------------------------------------- TModulCzasPrv

TModulCzasPrv::TModulCzasPrv(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik)
    : QObject(Aowner), m_baza(WymaganaBazaFirmy(baza, "Czas pracy")), m_uzytkownik(uzytkownik)
{
    // The table names are kept as members so that every SQL text built later uses the same names
    // that DeklarujPola gets here.
    FtabelaCPosoby = QLatin1String(TBL_CPosoby);
    FtabelaCPwzorce = QLatin1String(TBL_CPwzorce);
    FtabelaCPrejestr = QLatin1String(TBL_CPrejestr);

    CPosoby = KreujZapytanie(this, QStringLiteral("CPosoby"), m_baza, TtekstSQL(), nullptr);
    // The fixed positions below follow the order in which DeklarujPola returns the table's
    // columns. at() raises std::out_of_range if fewer fields come back, so a table with too few
    // columns stops construction instead of leaving a null field.
    const std::vector<Pole*> o = DeklarujPola(*CPosoby, FtabelaCPosoby);
    CPosobyIDKALEND = o.at(0);
    CPosobyRok = o.at(1);
    CPosobyIDOSOBY = o.at(2);
    CPosobyIDWZORU = o.at(3);
    CPosobyWersja = o.at(4);
    CPosobyZmiany = o.at(5);
    CPosobyDane = PolaMiesiecy(CPosoby);

    CPwzorce = KreujZapytanie(this, QStringLiteral("CPwzorce"), m_baza, TtekstSQL(), nullptr);
    const std::vector<Pole*> w = DeklarujPola(*CPwzorce, FtabelaCPwzorce);
    CPwzorceIDWZORU = w.at(0);
    CPwzorceRok = w.at(1);
    CPwzorceTytul = w.at(2);
    CPwzorceWersja = w.at(3);
    CPwzorceDane = PolaMiesiecy(CPwzorce);

    CPrejestr = KreujZapytanie(this, QStringLiteral("CPrejestr"), m_baza, TtekstSQL(), nullptr);
    const std::vector<Pole*> r = DeklarujPola(*CPrejestr, FtabelaCPrejestr);
    CPrejestrIDREJESTR = r.at(0);
    CPrejestrRok = r.at(1);
    CPrejestrMiesiac = r.at(2);
    CPrejestrIDOSOBY = r.at(3);
    CPrejestrIdent = r.at(4);
    CPrejestrFlagi = r.at(5);
    CPrejestrOdDaty = r.at(6);
    CPrejestrDoDaty = r.at(7);
    CPrejestrGodzin = r.at(8);
    CPrejestrMinut = r.at(9);
    CPrejestrZnaki = r.at(10);
    CPrejestrNazwa = r.at(11);

    // The register view starts empty; OtworzWidokRejestru gives it its columns and rows each time
    // the view opens.
    CPrejVirt = new TabelaPamieci(this);
    CPrejVirt->UstawNazwe(QStringLiteral("CPrejVirt"));

    // The register's calculated Nazwa stays unfilled until a view is opened, so plain reads of the
    // register skip the per-row kind lookup.
    PrivKalkulujCPrejestr = false;
    CPrejestr->KalkulujPola = [this](ZbiorDanych& ds) { KalkulujNazwe(ds); };
}

TModulCzasPrv::~TModulCzasPrv()
{
    // A destructor must not let an exception out, since that would end the program; a failed close
    // is therefore dropped.
    try {
        ZamknijCalosc();
    } catch (...) {
    }
}

void TModulCzasPrv::ZamknijCalosc()
{
    // The casts give the braced list one element type, ZbiorDanych*, so the in-memory table can
    // sit in the same loop. Datasets that are null or already closed are skipped.
    for (ZbiorDanych* ds : {static_cast<ZbiorDanych*>(CPosoby), CPwzorce, CPrejestr,
                            static_cast<ZbiorDanych*>(CPrejVirt)})
        if (ds && ds->Aktywny())
            ds->Zamknij();
}

void TModulCzasPrv::KalkulujNazwe(ZbiorDanych& ds)
{
    // The flag is set by OtworzWidokRejestru and cleared by ZamknijWidokRejestru.
    if (!PrivKalkulujCPrejestr)
        return;
    // Only Ident is copied into a fresh note, so TnotaPas derives the short name from that code
    // alone.
    TnotaPas n;
    n.Ident = static_cast<int>(ds.PoleONazwie(QStringLiteral("Ident"))->Calkowita());
    ds.PoleONazwie(QStringLiteral("Nazwa"))->UstawTekst(n.Nazwa());
}

// ---------------------------------------------------------------- TModulCzas: calendars

TModulCzas::TModulCzas(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik)
    : TModulCzasPrv(Aowner, baza, uzytkownik)
{
}

void TModulCzasPrv::SprawdzPrawoZapisu() const
{
    // The message and the silent abort come from Przerwij. A user without the right never reaches
    // the dataset calls that follow.
    if (!Uzytkownik().PrawoZapisuKadr(true))
        Przerwij();
}

void TModulCzas::CzytajDni(const std::array<Pole*, 12>& pola, TharmonCP& H) const
{
    TCProkuS12 s12;
    // Month m + 1 goes to slot m, in the same order PolaMiesiecy gives the fields.
    for (int m = 0; m < 12; ++m)
        s12[m] = pola[m]->Tekst();
    H.DekodDaneKalen(s12);
}

void TModulCzas::PiszDni(const std::array<Pole*, 12>& pola, const TharmonCP& H) const
{
    // The inverse of CzytajDni: the schedule codes its year into twelve texts, one per month
    // field.
    const TCProkuS12 s12 = H.KodujDaneKalen();
    for (int m = 0; m < 12; ++m)
        pola[m]->UstawTekst(s12[m]);
}

void TModulCzas::OtworzKalendarzOsoby(int Rok, int idOsoby)
{
    // The row is selected by year and person together, so at most the caller's one calendar is
    // expected in the result.
    const TtekstSQL sql = QStringLiteral(" SELECT * FROM ") + FtabelaCPosoby + QStringLiteral(" WHERE ")
                          + ss_Rowne(QStringLiteral("Rok"), Rok) + QStringLiteral(" AND ")
                          + ss_Rowne(QStringLiteral("IDOSOBY"), idOsoby);
    OtworzZapytanie(CPosoby, sql, QString(), false);
}

void TModulCzas::CzytajKalendarzOsoby(int Rok, const Tgodnosc& godn, TharmonCP& H)
{
    // Clearing first means that a person without a calendar returns H exactly as Czysc left it;
    // WydajDaneCPosoby then tells the two cases apart by Wykonano.
    H.Czysc();
    // The query stays open after this returns; closing it is left to the caller.
    BezKontrolek k(CPosoby);
    OtworzKalendarzOsoby(Rok, godn.IDosoby);
    if (CPosoby->Pusty())
        return;
    CzytajBiezacyKalendarz(H);
    // Written again from godn, the value the query was filtered on.
    H.GodnKalen.IDosoby = godn.IDosoby;
}

void TModulCzas::CzytajBiezacyKalendarz(TharmonCP& H) const
{
    H.IDkalend = static_cast<int>(CPosobyIDKALEND->Calkowita());
    H.RokKalend = static_cast<int>(CPosobyRok->Calkowita());
    H.GodnKalen.IDosoby = static_cast<int>(CPosobyIDOSOBY->Calkowita());
    H.IDwzorKal = static_cast<int>(CPosobyIDWZORU->Calkowita());
    H.WersjaKal = static_cast<int>(CPosobyWersja->Calkowita());
    H.ZmianyKal = PoleTak(CPosobyZmiany);
    // Marks the schedule as read from a row, which is how callers tell a stored calendar from an
    // empty one.
    H.Wykonano = true;
    CzytajDni(CPosobyDane, H);
}

QHash<int, TharmonCP> TModulCzas::KalendarzeRoku(int Rok)
{
    QHash<int, TharmonCP> w;
    BezKontrolek k(CPosoby);
    // The guard is declared after the controls guard, so it is destroyed first, while the controls
    // are still off.
    ZamykaczDS z{CPosoby};
    OtworzZapytanie(CPosoby,
                    QStringLiteral(" SELECT * FROM ") + FtabelaCPosoby + QStringLiteral(" WHERE ") +
                        ss_Rowne(QStringLiteral("Rok"), Rok),
                    QString(), false);
    for (CPosoby->Pierwszy(); !CPosoby->Eof(); CPosoby->Nastepny()) {
        TharmonCP H;
        CzytajBiezacyKalendarz(H);
        // Keyed by person id. If two rows of one year carried the same person, QHash::insert would
        // keep the later one.
        w.insert(H.GodnKalen.IDosoby, H);
    }
    return w;
}

TharmonCP TModulCzas::WydajDaneCPosoby(int Rok, const Tgodnosc& godn, bool StopErr)
{
    // With StopErr false the result is returned as read, and Wykonano tells the caller whether a
    // calendar was found.
    TharmonCP H;
    {
        // The inner block releases the query before the message below is shown, so no query is
        // held while the message is on screen.
        ZamykaczDS z{CPosoby};
        CzytajKalendarzOsoby(Rok, godn, H);
    }
    if (StopErr && !H.Wykonano) {
        QString t = QStringLiteral(
            "X%S|Brak kalendarza pracy na rok:  %d |Przerwano przetwarzanie  danych !||Możesz  łatwo  i  szybko  "
            "utworzyć|kalendarze ( harmonogramy ) pracy |wszystkim osobom. Pomoc ekranowa  |zawiera dokładny opis "
            "czynności.");
        // %S becomes the person's expanded name and %d the year, for example Rok 5 turns "%d" into
        // "5".
        t.replace(QStringLiteral("%S"), godn.Rozwin(false, QStringLiteral(" ")));
        t.replace(QStringLiteral("%d"), QString::number(Rok));
        WymagajKomunikat(false, t);
    }
    return H;
}

bool TModulCzas::DaneCPosobyOk(int Rok, const Tgodnosc& godn) { return WydajDaneCPosoby(Rok, godn, false).Wykonano; }

bool TModulCzas::ZapiszKalendarzOsoby(const TharmonCP& H, bool wolnoDodac)
{
    // Checked before the query opens, so a refusal leaves CPosoby untouched.
    SprawdzPrawoZapisu();
    ZamykaczDS z{CPosoby};
    OtworzKalendarzOsoby(H.RokKalend, H.GodnKalen.IDosoby);
    // An existing calendar is always edited, whatever wolnoDodac says; wolnoDodac matters only
    // when the person has no calendar for that year.
    if (!CPosoby->Pusty()) {
        if (!EdytujDS(CPosoby))
            return false;
    } else {
        if (!wolnoDodac || !WstawDS(CPosoby))
            return false;
        // The key columns are written only for a new row; an edited row keeps the year and person
        // it was found by.
        CPosobyRok->UstawCalkowita(H.RokKalend);
        CPosobyIDOSOBY->UstawCalkowita(H.GodnKalen.IDosoby);
    }
    CPosobyIDWZORU->UstawCalkowita(H.IDwzorKal);
    CPosobyWersja->UstawCalkowita(H.WersjaKal);
    UstawPoleTak(CPosobyZmiany, H.ZmianyKal);
    PiszDni(CPosobyDane, H);
    // Returns false after a failed post, with the edit already cancelled.
    return ZatwierdzLubAnuluj(CPosoby);
}

void TModulCzas::UsunKalendarzOsoby()
{
    SprawdzPrawoZapisu();
    // Acts on whatever row CPosoby holds at the time of the call; when the query is closed or
    // empty, nothing is deleted.
    if (CPosoby->Aktywny() && !CPosoby->Pusty())
        CPosoby->Usun();
}

// ---------------------------------------------------------------- templates

ZbiorDanych* TModulCzas::OtworzWzorceRoku(int rok, bool& jest)
{
    // The current template id is taken before the query is reopened, so the list can return to the
    // same row afterwards. 0 means there was no current row to keep.
    const int biezacy = CPwzorce->Aktywny() && !CPwzorce->Pusty() ? static_cast<int>(CPwzorceIDWZORU->Calkowita()) : 0;
    const TtekstSQL sql = QStringLiteral(" SELECT * FROM ") + FtabelaCPwzorce + QStringLiteral(" WHERE ")
                          + ss_Rowne(QStringLiteral("Rok"), rok);
    OtworzZapytanie(CPwzorce, sql, QStringLiteral("Tytul"), false);
    jest = !CPwzorce->Pusty();
    // If the remembered template is not in the new year's list, the cursor stays where the
    // reopened query put it.
    if (biezacy > 0 && jest)
        LokalizujID(CPwzorce, biezacy, true);
    return CPwzorce;
}

void TModulCzas::CzytajWzorzec(TharmonCP& H)
{
    H.Czysc();
    // The template's own id goes into IDkalend. ZapiszWzorzec reads that field to choose between
    // editing and inserting.
    H.IDkalend = static_cast<int>(CPwzorceIDWZORU->Calkowita());
    H.RokKalend = static_cast<int>(CPwzorceRok->Calkowita());
    H.TytKalend = CPwzorceTytul->Tekst();
    H.WersjaKal = static_cast<int>(CPwzorceWersja->Calkowita());
    H.Wykonano = true;
    CzytajDni(CPwzorceDane, H);
}

TharmonCP TModulCzas::WydajBiezacyWzorzec()
{
    TharmonCP H;
    // When no template list is open, the schedule returned is the empty one, with Wykonano unset.
    if (CPwzorce->Aktywny() && !CPwzorce->Pusty())
        CzytajWzorzec(H);
    return H;
}

TharmonCP TModulCzas::WydajWzorzecID(int id)
{
    TharmonCP H;
    if (CPwzorce->Aktywny() && !CPwzorce->Pusty() && LokalizujID(CPwzorce, id, true))
        CzytajWzorzec(H);
    return H;
}

bool TModulCzas::LokalizujWzorzecTytul(const QString& tytul)
{
    if (!CPwzorce->Aktywny() || CPwzorce->Pusty())
        return false;
    BezKontrolek k(CPwzorce);
    // The bookmark is restored only when nothing matches. On a match the cursor stays on the
    // matching row, which is what UzupelnijWzorceStandardowe and the callers rely on.
    const QByteArray byl = CPwzorce->Zakladka();
    for (CPwzorce->Pierwszy(); !CPwzorce->Eof(); CPwzorce->Nastepny())
        if (PorownajPL(CPwzorceTytul->Tekst().trimmed(), tytul.trimmed(), true) == 0)
            return true;
    CPwzorce->IdzDoZakladki(byl);
    return false;
}

TharmonCP TModulCzas::ZnajdzWzorzecZgodny(const TharmonCP& H)
{
    TharmonCP W;
    if (!CPwzorce->Aktywny() || CPwzorce->Pusty())
        return W;
    BezKontrolek k(CPwzorce);
    const QByteArray byl = CPwzorce->Zakladka();
    for (CPwzorce->Pierwszy(); !CPwzorce->Eof(); CPwzorce->Nastepny()) {
        // W is refilled for each row, so a match returns that row's template and leaves the cursor
        // on it.
        CzytajWzorzec(W);
        if (W.DaneTeSame(H))
            return W;
    }
    CPwzorce->IdzDoZakladki(byl);
    // W holds the last row read; it is cleared so that no match yields an empty schedule.
    W.Czysc();
    return W;
}

bool TModulCzas::ZapiszWzorzec(const TharmonCP& H)
{
    SprawdzPrawoZapisu();
    // A positive IDkalend edits the template with that id, and it must be in the open list. 0 or
    // less inserts a new one into the open list.
    if (H.IDkalend > 0) {
        if (!CPwzorce->Aktywny() || CPwzorce->Pusty() || !LokalizujID(CPwzorce, H.IDkalend, true))
            return false;
        if (!EdytujDS(CPwzorce))
            return false;
    } else if (!CPwzorce->Aktywny() || !WstawDS(CPwzorce)) {
        return false;
    }
    // Rok is written on both paths, so an edit can move a template to another year.
    CPwzorceRok->UstawCalkowita(H.RokKalend);
    CPwzorceTytul->UstawTekst(H.TytKalend);
    CPwzorceWersja->UstawCalkowita(H.WersjaKal);
    PiszDni(CPwzorceDane, H);
    return ZatwierdzLubAnuluj(CPwzorce);
}

void TModulCzas::UsunBiezacyWzorzec()
{
    SprawdzPrawoZapisu();
    if (!CPwzorce->Aktywny() || CPwzorce->Pusty())
        return;
    const int id = static_cast<int>(CPwzorceIDWZORU->Calkowita());
    // The table has no foreign key to the templates: the check is ours.
    Ttransakcja t(m_baza);
    // The count runs inside the transaction opened above, so the check and the delete below happen
    // as one step.
    const int ile = m_baza
                        ->Wartosc(QStringLiteral(" SELECT COUNT(*) FROM ") + FtabelaCPosoby + QStringLiteral(" WHERE ")
                                  + ss_Rowne(QStringLiteral("IDWZORU"), id))
                        .toInt();
    // The raise skips Zatwierdz, so the transaction is never committed.
    if (ile > 0)
        throw EMojeBledy(QStringLiteral("XPróba naruszenia integralności danych|Kalendarz wzorcowy jest przypisany "
                                        "osobom (%1) i nie można go usunąć.")
                             .arg(ile));
    CPwzorce->Usun();
    t.Zatwierdz();
}

void TModulCzas::UzupelnijWzorceStandardowe() { UzupelnijWzorceStandardowe(Dzisiaj()); }

void TModulCzas::UzupelnijWzorceStandardowe(TDataSeryjna dzisiaj)
{
    // Guards CPwzorce, which OtworzWzorceRoku reopens for each year of the loop below.
    ZamykaczDS z{CPwzorce};
    // All the missing templates or none.
    Ttransakcja t(m_baza);
    int pierwszy = 0, ostatni = 0;
    // The years come from ZakresLatKalendarza for the given day. Each year in the range from
    // pierwszy to ostatni, both ends included, gets every missing standard template.
    ZakresLatKalendarza(pierwszy, ostatni, dzisiaj);
    for (int rok = pierwszy; rok <= ostatni; ++rok) {
        bool jest = false;
        OtworzWzorceRoku(rok, jest);
        for (int nr = 0; nr < LiczbaHarmonWzorcowych; ++nr) {
            TharmonCP H;
            UtworzHarmonWzorcowy(rok, nr, H);
            // The lookup goes by title only. A template with the standard title is kept as it is,
            // even when its days differ.
            if (LokalizujWzorzecTytul(H.TytKalend))
                continue;
            // 0 forces ZapiszWzorzec to insert instead of looking up an id.
            H.IDkalend = 0;
            if (!ZapiszWzorzec(H))
                return;
        }
    }
    t.Zatwierdz();
}

// ---------------------------------------------------------------- register

void TModulCzas::OtworzRejestr(int rok, int idOsoby)
{
    TtekstSQL sql = QStringLiteral(" SELECT * FROM ") + FtabelaCPrejestr + QStringLiteral(" WHERE ")
                    + ss_Rowne(QStringLiteral("Rok"), rok);
    // idOsoby 0 or less reads every person's rows of the year; CzytajRejestrRoku(rok, 0) relies on
    // this.
    if (idOsoby > 0)
        sql += QStringLiteral(" AND ") + ss_Rowne(QStringLiteral("IDOSOBY"), idOsoby);
    // Rows come back in id order, so each person's entries keep that order in the lists built from
    // them.
    sql += QStringLiteral(" ORDER BY IDREJESTR");
    OtworzZapytanie(CPrejestr, sql, QString(), false);
}

TnotaPas TModulCzas::CzytajNote() const
{
    TnotaPas n;
    n.IDrej = static_cast<int>(CPrejestrIDREJESTR->Calkowita());
    n.aRok = static_cast<int>(CPrejestrRok->Calkowita());
    n.aMies = static_cast<int>(CPrejestrMiesiac->Calkowita());
    n.Ktoto.IDosoby = static_cast<int>(CPrejestrIDOSOBY->Calkowita());
    n.Ident = static_cast<int>(CPrejestrIdent->Calkowita());
    n.Dpas.Flagi = static_cast<int>(CPrejestrFlagi->Calkowita());
    n.Dpas.OdData = DataZPola(CPrejestrOdDaty);
    n.Dpas.DataDo = DataZPola(CPrejestrDoDaty);
    n.Dpas.Godzin = static_cast<int>(CPrejestrGodzin->Calkowita());
    n.Dpas.Minut = static_cast<int>(CPrejestrMinut->Calkowita());
    n.Dpas.Znaki = CPrejestrZnaki->Tekst();
    return n;
}

void TModulCzas::PrzejdzDoPozycji(int id)
{
    // Each failure case, whether the register is closed, empty, or lacks the id (id 0 included),
    // ends in the missing-entry message and abort.
    if (!CPrejestr->Aktywny() || CPrejestr->Pusty() || !LokalizujID(CPrejestr, id, true))
        BrakPozycji(id);
}

void TModulCzas::NotujPozycjeRejestru(bool nowa, const TnotaPas& nota)
{
    SprawdzPrawoZapisu();
    if (nowa) {
        // A new entry needs an open register to be added to; otherwise the message and abort
        // follow.
        WymagajKomunikat(CPrejestr->Aktywny(), QStringLiteral("XRejestr CP nie jest otwarty"));
        CPrejestr->Dopisz();
        // Year, month and person are written only for a new entry; an edited entry keeps its own,
        // whatever nota says.
        CPrejestrRok->UstawCalkowita(nota.aRok);
        CPrejestrMiesiac->UstawCalkowita(nota.aMies);
        CPrejestrIDOSOBY->UstawCalkowita(nota.Ktoto.IDosoby);
    } else {
        PrzejdzDoPozycji(nota.IDrej);
        CPrejestr->Edytuj();
    }
    try {
        CPrejestrIdent->UstawCalkowita(nota.Ident);
        CPrejestrFlagi->UstawCalkowita(nota.Dpas.Flagi);
        DataDoPola(CPrejestrOdDaty, nota.Dpas.OdData);
        DataDoPola(CPrejestrDoDaty, nota.Dpas.DataDo);
        CPrejestrGodzin->UstawCalkowita(nota.Dpas.Godzin);
        CPrejestrMinut->UstawCalkowita(nota.Dpas.Minut);
        CPrejestrZnaki->UstawTekst(nota.Dpas.Znaki);
        ZatwierdzDSlubBlad(CPrejestr);
    } catch (...) {
        // Nothing half-written stays in the buffer for the next entry.
        if (CPrejestr->JestEdycja())
            CPrejestr->Anuluj();
        throw;
    }
}

void TModulCzas::UsunPozycjeRejestru()
{
    SprawdzPrawoZapisu();
    // The id comes from the view's current row; an empty view gives 0, and PrzejdzDoPozycji then
    // aborts.
    const int id = CPrejVirt->Aktywny() && !CPrejVirt->Pusty()
                       ? static_cast<int>(CPrejVirt->PoleONazwie(QStringLiteral("IDREJESTR"))->Calkowita())
                       : 0;
    PrzejdzDoPozycji(id);
    // The row is deleted both in the register and in its copy in the view, so the view keeps
    // matching the register.
    CPrejestr->Usun();
    CPrejVirt->Usun();
}

TnotaPas TModulCzas::WydajPozycjeWidoku()
{
    if (!CPrejestr->Aktywny() || CPrejestr->Pusty())
        return TnotaPas{};
    const int id = CPrejVirt->Aktywny() && !CPrejVirt->Pusty()
                       ? static_cast<int>(CPrejVirt->PoleONazwie(QStringLiteral("IDREJESTR"))->Calkowita())
                       : 0;
    // The register row is found through the view's current id, so the note returned is the row the
    // user sees selected.
    PrzejdzDoPozycji(id);
    return CzytajNote();
}

void TModulCzas::OtworzWidokRejestru(int rok, int tryb, const Tgodnosc& godn, int msc)
{
    // Set first, so the copied rows and the view both get their calculated names while the view is
    // built.
    PrivKalkulujCPrejestr = true;
    int id = 0;
    // tryb 0 reopens the register for this person and year. Tryb 1, 2 and 3 keep the register's
    // open query, unless it is closed, and only remember a row to return to.
    if (tryb == 0) {
        OtworzRejestr(rok, godn.IDosoby);
    } else if (tryb == 1 || tryb == 3) {
        if (CPrejVirt->Aktywny() && !CPrejVirt->Pusty())
            id = static_cast<int>(CPrejVirt->PoleONazwie(QStringLiteral("IDREJESTR"))->Calkowita());
    } else if (tryb == 2) {
        if (CPrejestr->Aktywny() && !CPrejestr->Pusty())
            id = static_cast<int>(CPrejestrIDREJESTR->Calkowita());
    }
    // The register is opened here if tryb 1, 2 or 3 found it closed.
    if (!CPrejestr->Aktywny())
        OtworzRejestr(rok, godn.IDosoby);

    BezKontrolek k(CPrejVirt);
    // The view is rebuilt from scratch on each call: its old filter and rows are dropped before
    // the register's rows are copied in.
    CPrejVirt->TrwaleDane = false;
    CPrejVirt->Zamknij();
    CPrejVirt->UstawFiltrowany(false);
    CPrejVirt->FiltrujRekord = nullptr;
    CPrejVirt->KopiujZ(*CPrejestr);
    // The view names each row's kind as the register does.
    CPrejVirt->DodajPole(QStringLiteral("Nazwa"), TtypPola::WideString, TrodzajPola::Kalkulowane)->Rozmiar = 20;
    CPrejVirt->KalkulujPola = [this](ZbiorDanych& ds) { KalkulujNazwe(ds); };
    CPrejVirt->TrwaleDane = true;
    // Indexed on OdDaty, so the window lists the entries by start date rather than by register id.
    CPrejVirt->UstawPolaIndeksu(QStringLiteral("OdDaty"));
    CPrejVirt->TylkoDoOdczytu = false;
    // For example, msc 3 shows only rows whose Miesiac is 3, while msc 0 shows every month of the
    // year.
    if (msc > 0) {
        CPrejVirt->FiltrujRekord = [msc](ZbiorDanych& ds) {
            return ds.PoleONazwie(QStringLiteral("Miesiac"))->Calkowita() == msc;
        };
        CPrejVirt->UstawFiltrowany(true);
    }
    CPrejVirt->Otworz();
    CPrejVirt->Pierwszy();
    // Returns to the remembered row. When that row is filtered out or gone, the view stays on its
    // first row.
    if (id > 0)
        Lokalizuj(CPrejVirt, QStringLiteral("IDREJESTR"), id, false, true);
}

QString TModulCzas::OpisInnychPozycji(const TnotaPas& nota)
{
    QString w;
    if (!CPrejestr->Aktywny() || CPrejestr->Pusty())
        return w;
    BezKontrolek k(CPrejestr);
    const QByteArray byl = CPrejestr->Zakladka();
    for (CPrejestr->Pierwszy(); !CPrejestr->Eof(); CPrejestr->Nastepny()) {
        const TnotaPas n = CzytajNote();
        // Skips nota itself and every entry of another year or month. The remaining entries are
        // those of the whole open register, which is one person's only when the register was
        // opened for one.
        if (n.IDrej == nota.IDrej || n.aRok != nota.aRok || n.aMies != nota.aMies)
            continue;
        w += DatNaStr(n.Dpas.OdData) + QStringLiteral(" \u2013 ") + DatNaStr(n.Dpas.DataDo) + QStringLiteral("    ")
             + n.Nazwa() + QStringLiteral("\r\n");
    }
    // An empty bookmark means the register had no current row to return to.
    if (!byl.isEmpty())
        CPrejestr->IdzDoZakladki(byl);
    return w;
}

void TModulCzas::ZamknijWidokRejestru()
{
    // Closes all four datasets, the view included. The register then has to be opened again before
    // a register operation.
    ZamknijCalosc();
    PrivKalkulujCPrejestr = false;
}

QHash<int, std::vector<TnotaPas>> TModulCzas::CzytajRejestrRoku(int rok, int idOsoby)
{
    QHash<int, std::vector<TnotaPas>> w;
    BezKontrolek k(CPrejestr);
    // Guards CPrejestr, which is reopened below for the requested year. A register window using
    // that query will find it reopened on this year's rows.
    ZamykaczDS z{CPrejestr};
    OtworzRejestr(rok, idOsoby);
    for (CPrejestr->Pierwszy(); !CPrejestr->Eof(); CPrejestr->Nastepny()) {
        TnotaPas n = CzytajNote();
        // Entries are grouped by their person id; within a person they keep the IDREJESTR order of
        // the query.
        w[n.Ktoto.IDosoby].push_back(std::move(n));
    }
    return w;
}

TstosNotPas TModulCzas::WydajStosCPrejestr(int R, int OdMsc, int MscDo, const Tgodnosc& G, bool sortWgDat,
                                           TzbiorPas Z, const QString& podrodzaj)
{
    TstosNotPas S;
    S.Inicjuj(R, OdMsc, MscDo, Z, podrodzaj);
    // A person that does not exist gets the initialised stack with no entries, and the register is
    // not read.
    if (!G.Istnieje())
        return S;
    const auto rejestr = CzytajRejestrRoku(R, G.IDosoby);
    for (const TnotaPas& n : rejestr.value(G.IDosoby))
        S.dopisz(n);
    if (sortWgDat)
        S.SortDatyOd();
    return S;
}

TstosNotPas TModulCzas::WydajStosCPrejestrEX(int RokPocz, int MscPocz, int RokKonc, int MscKonc, const Tgodnosc& G,
                                             bool sortuj, TzbiorPas Z, const QString& podrodzaj)
{
    TstosNotPas S;
    S.IniLata(RokPocz, MscPocz, RokKonc, MscKonc, Z, podrodzaj);
    if (!G.Istnieje())
        return S;
    // Each year from RokPocz to RokKonc, both included, is read as a whole for the person.
    for (int rok = RokPocz; rok <= RokKonc; ++rok) {
        const auto rejestr = CzytajRejestrRoku(rok, G.IDosoby);
        for (const TnotaPas& n : rejestr.value(G.IDosoby))
            S.dopisz(n);
    }
    if (sortuj)
        S.SortDatyOd();
    return S;
}

TsumyPas TModulCzas::WydajSumyCPrejestr(int R, int OdMsc, int MscDo, const Tgodnosc& G, bool sortWgDat, TzbiorPas Z,
                                        const QString& podrodzaj)
{
    TsumyPas S;
    const TstosNotPas stos = WydajStosCPrejestr(R, OdMsc, MscDo, G, sortWgDat, Z, podrodzaj);
    // An empty stack leaves the sums as a fresh TsumyPas.
    if (!stos.pusty())
        S.Importuj(stos.aNoty, false);
    return S;
}

void TModulCzas::PaczkaStosyNaWynos(TpaczkaStosyNot& Paczka, int R, int OdMsc, int MscDo,
                                    const std::vector<Tgodnosc>& godnosci, bool sortWgDat, TzbiorPas Z,
                                    const QString& podrodzaj)
{
    Paczka.Czysc();
    // The year is read once for the whole package, not once per person.
    const auto rejestr = CzytajRejestrRoku(R, 0);
    for (const Tgodnosc& g : godnosci) {
        TstosNotPas S;
        S.Inicjuj(R, OdMsc, MscDo, Z, podrodzaj);
        if (g.Istnieje()) {
            // A person with no register rows in the year gets an empty, initialised stack, so the
            // package still has one stack per entry of godnosci.
            const auto it = rejestr.constFind(g.IDosoby);
            if (it != rejestr.constEnd())
                for (const TnotaPas& n : *it)
                    S.dopisz(n);
        }
        if (sortWgDat)
            S.SortDatyOd();
        Paczka.dopisz(S);
    }
}
