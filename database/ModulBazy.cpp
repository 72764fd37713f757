/*
 * Keeps the datasets of the technical database on one connection: the personnel table, the firm
 * table of whichever firm is passed in, technical documents, and format documents with an
 * in-memory list of them. The constructor creates each query and binds its declared column fields
 * by position, and the methods rely on those positions. A typical write opens a query with
 * generated SQL, positions it, enters edit or insert, and posts through the local Zapisz helper,
 * which cancels the edit when anything fails. Writes first call Wymagaj on the signed-in user's
 * administrator or parameter-write right. Changes that read and then write several rows run inside
 * a Ttransakcja that is confirmed with Zatwierdz at the end. A firm's list of allowed users is
 * stored encoded in the firm's own table as ';'-joined user ids, and reading it sorts the firm
 * into open, damaged, nobody or list.
 */
#include "database/ModulBazy.h"

#include "database/Firma.h"
#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Technika.h"
#include "database/TekstySQL.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/RowsetXml.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/Bledy.h"
#include "framework/core/KodekUprawnien.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/StronyKodowe.h"

#include <QFile>
#include <QSet>

namespace {

// Assigns and posts; a failure cancels the edit and passes on.
template <typename F>
void Zapisz(ZbiorDanych* q, TSpecUdac& spec, F&& przypisz)
{
    // The try covers the field assignments as well as the post, so a failure while setting a field
    // also cancels the edit. The caller must already have put q into edit or insert. The exception
    // is rethrown unchanged.
    try {
        przypisz();
        spec.Pelny_Post(q);
    } catch (...) {
        if (q->JestEdycja())
            q->Anuluj();
        throw;
    }
}

// The fields of the named columns of a declared table, in declaration order.
std::vector<Pole*> DeklarujKolumny(ZbiorDanych* z, const char* tabela, const QStringList& kolumny = {})
{
    // The filter keeps the table's declaration order, not the order of `kolumny`. Callers index
    // the result by position, so they depend on that order: ObcaFirma's UPRAWNIENI is at index 1
    // only because IDFIRMY is declared before it.
    TdeklTabeli t = DeklaracjaTabeli(QString::fromLatin1(tabela));
    if (!kolumny.isEmpty())
        std::erase_if(t.kolumny, [&](const TdeklKolumny& k) { return !kolumny.contains(k.nazwa); });
    TgeneratorPol g;
    g.PrzypiszDS(z);
    return DeklarujPola(g, t);
}

// Produces "SELECT * FROM " followed by the table name; Gdzie appends " WHERE " and the condition
// text unchanged.
TtekstSQL Wszystkie(const char* tabela) { return QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabela); }

TtekstSQL Gdzie(const char* tabela, const TtekstSQL& warunek)
{
    return Wszystkie(tabela) + QStringLiteral(" WHERE ") + warunek;
}

// Opens with no parameters and false as the last flag, whereas the loads that copy rows out
// (WczytajUzytkownikow, the RTF list) call OtworzZbior with true.
void Otworz(ZbiorDanych* q, const TtekstSQL& sql) { OtworzZbior(q, sql, {}, false); }

// Used both to declare m_spis's fields and as the column list of the list SELECT, so the declared
// fields and the selected columns share names.
const QStringList KolumnySpisu = {QStringLiteral("IDDOKUM"), QStringLiteral("NRDOKUM"), QStringLiteral("USERDOK"),
                                  QStringLiteral("TYPDOKUM"), QStringLiteral("TYTULDOK")};

} // namespace

TModulBazy::TModulBazy(QObject* Aowner, Polaczenie& baza, const Tuzytkownik& uzytkownik)
    : QObject(Aowner), BazoStrada(baza), m_uzytkownik(&uzytkownik)
{
    // Parented to the module, so it is deleted with it.
    SpisDokum = new TabelaPamieci(this);
    SpisDokum->UstawNazwe(QStringLiteral("SpisDokum"));

    // ObcaFirma gets no connection here, because TnaFirmie attaches one for each operation.
    // m_spis, m_uzytkownicy and m_odnowaHasla get no TSpecUdac: the first two are only read, and
    // the password renewal posts with a local one.
    Personel = KreujZapytanie(this, QStringLiteral("Personel"), &BazoStrada, TtekstSQL(), &Perso_SpecUdac);
    ObcaFirma = KreujZapytanie(this, QStringLiteral("ObcaFirma"), nullptr, TtekstSQL(), &ObcaF_SpecUdac);
    DokTechn = KreujZapytanie(this, QStringLiteral("DokTechn"), &BazoStrada, TtekstSQL(), &Techn_SpecUdac);
    DokFormat = KreujZapytanie(this, QStringLiteral("DokFormat"), &BazoStrada, TtekstSQL(), &Forma_SpecUdac);
    m_spis = KreujZapytanie(this, QStringLiteral("SpisDokumentow"), &BazoStrada, TtekstSQL(), nullptr);
    m_uzytkownicy = KreujZapytanie(this, QStringLiteral("Uzytkownicy"), &BazoStrada, TtekstSQL(), nullptr);
    m_odnowaHasla = KreujZapytanie(this, QStringLiteral("OdnowaHasla"), &BazoStrada, TtekstSQL(), nullptr);

    // Positions 0 to 2 assume the personnel table declares IDPERSONEL, NAZPERSON and TECHNICZNE
    // first; at() throws std::out_of_range if fewer fields come back.
    auto p = DeklarujKolumny(Personel, TBL_PERSONEL);
    PersonelIDPERSONEL = p.at(0);
    PersonelNAZPERSON = p.at(1);
    PersonelTECHNICZNE = p.at(2);
    // Separate queries on the same table let WczytajUzytkownikow and the password renewal read
    // rows without moving the Personel cursor. PersonelZapiszUzytkownika depends on this, because
    // it positions Personel and then calls WczytajUzytkownikow before editing.
    DeklarujKolumny(m_uzytkownicy, TBL_PERSONEL);
    DeklarujKolumny(m_odnowaHasla, TBL_PERSONEL);

    // The key comes along: a row is written back by it.
    auto f = DeklarujKolumny(ObcaFirma, TBL_FIRMA, {QStringLiteral("IDFIRMY"), QStringLiteral("UPRAWNIENI")});
    ObcaFirmaUPRAWNIENI = f.at(1);

    // Positions 0 to 5 follow the declaration order of the document table; the same layout is
    // assumed for DokFormat below.
    auto t = DeklarujKolumny(DokTechn, TBL_DokTechn);
    DokTechnIDDOKUM = t.at(0);
    DokTechnNRDOKUM = t.at(1);
    DokTechnUSERDOK = t.at(2);
    DokTechnTYPDOKUM = t.at(3);
    DokTechnTYTULDOK = t.at(4);
    DokTechnBAJTYDOK = t.at(5);

    auto d = DeklarujKolumny(DokFormat, TBL_DokFormat);
    DokFormatIDDOKUM = d.at(0);
    DokFormatNRDOKUM = d.at(1);
    DokFormatUSERDOK = d.at(2);
    DokFormatTYPDOKUM = d.at(3);
    DokFormatTYTULDOK = d.at(4);
    DokFormatBAJTYDOK = d.at(5);
    DeklarujKolumny(m_spis, TBL_DokFormat, KolumnySpisu);

    // The users window writes through the query itself: the check stands here too.
    Personel->PrzedZapisem = [this](ZbiorDanych&) { Wymagaj(Uzytkownik().ToAdministrator(true)); };
    Personel->PrzedUsunieciem = [this](ZbiorDanych&) { Wymagaj(Uzytkownik().ToAdministrator(true)); };
}

// Only direct children of type ZbiorDanych are deleted here; the remaining children go with
// QObject's own cleanup afterwards.
TModulBazy::~TModulBazy()
{
    // The datasets go before the connection they use.
    const auto zbiory = findChildren<ZbiorDanych*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(zbiory);
}

// ---------------------------------------------------------------- the installation's module

TModulBazy* Ttechnika::UstawModulBazy(std::unique_ptr<TModulBazy> modul)
{
    // The capture-less lambda converts to the function-pointer deleter type. Assigning deletes any
    // module set before. The returned raw pointer stays owned by Ttechnika.
    FmodulBazy = std::unique_ptr<TModulBazy, void (*)(TModulBazy*)>(modul.release(), [](TModulBazy* m) { delete m; });
    return FmodulBazy.get();
}

TModulBazy& Ttechnika::WymaganyModulBazy() const
{
    // Callers that need the module get an error instead of a null pointer when none was set.
    if (!FmodulBazy)
        throw EMojeBledy(QStringLiteral("XBaza techniczna nie jest otwarta !"));
    return *FmodulBazy;
}

const Tuzytkownik& TModulBazy::Uzytkownik() const { return WymaganyUzytkownik(m_uzytkownik, "Baza techniczna"); }

// ---------------------------------------------------------------- users

int TModulBazy::PersonelStart()
{
    // Reopens the whole personnel table on every call, which discards the current position, and
    // returns the row count.
    Otworz(Personel, Wszystkie(TBL_PERSONEL));
    return Personel->LiczbaRekordow();
}

bool TModulBazy::PersonelJestID(int ID)
{
    // Ids of zero or below are answered false without opening the query.
    if (ID <= 0)
        return false;
    if (!Personel->Aktywny())
        PersonelStart();
    return LokalizujID(Personel, ID, false);
}

bool TModulBazy::PersonelZlokalizowano(const QString& nazwa)
{
    if (!Personel->Aktywny())
        PersonelStart();
    // The name is trimmed before the lookup, so stored names are expected without surrounding
    // spaces.
    return Lokalizuj(Personel, QStringLiteral("NAZPERSON"), nazwa.trimmed(), false, true);
}

// Reads whatever row Personel is on, so the caller must position it first, for example with
// PersonelJestID or PersonelZlokalizowano.
Tuzytkownik TModulBazy::PersonelCzytajUzytkownika()
{
    Tuzytkownik U;
    U.DekodPrawaPlus(PersonelTECHNICZNE->Tekst());
    U.IDuzy = static_cast<int>(PersonelIDPERSONEL->Calkowita());
    U.uzytk = PersonelNAZPERSON->Tekst();
    return U;
}

std::vector<TModulBazy::Tosoba> TModulBazy::WczytajUzytkownikow()
{
    // ZamykaczDS closes m_uzytkownicy on return, so the result is a snapshot. Fields 0 to 2 match
    // the Personel layout because both queries were declared from the same table.
    ZamykaczDS z(m_uzytkownicy);
    OtworzZbior(m_uzytkownicy, Wszystkie(TBL_PERSONEL), {}, true);
    std::vector<Tosoba> w;
    const Pole* id = m_uzytkownicy->PoleNr(0);
    const Pole* naz = m_uzytkownicy->PoleNr(1);
    const Pole* tech = m_uzytkownicy->PoleNr(2);
    for (int r = 0; r < m_uzytkownicy->LiczbaRekordow(); ++r)
        w.push_back({m_uzytkownicy->WartoscWiersza(r, id).toInt(), m_uzytkownicy->WartoscWiersza(r, naz).toString(),
                     m_uzytkownicy->WartoscWiersza(r, tech).toString()});
    return w;
}

void TModulBazy::PersonelZapiszUzytkownika(const Tuzytkownik& U, bool nowy)
{
    // The right is checked before any validation or dataset work.
    Wymagaj(Uzytkownik().ToAdministrator(true));
    const QString nazwa = U.uzytk.trimmed();
    if (nazwa.isEmpty())
        throw EMojeBledy(QStringLiteral("Nie podano nazwy użytkownika."));
    if (!Personel->Aktywny())
        PersonelStart();
    // When editing, the cursor must stand on U.IDuzy's row, because Edytuj below changes the
    // current row.
    if (!nowy && !LokalizujID(Personel, U.IDuzy, false))
        throw EMojeBledy(QStringLiteral("Błąd pozycjonowania użytkownika:  ") + U.uzytk);
    // The engine's NOCASE folds only ASCII letters: "Łukasz" and "ŁUKASZ" are compared here.
    for (const Tosoba& o : WczytajUzytkownikow())
        if ((nowy || o.id != U.IDuzy) && PorownajPL(o.nazwa.trimmed(), nazwa, true) == 0)
            throw EMojeBledy(QStringLiteral("W bazie jest już użytkownik:   \"%1\"").arg(o.nazwa.trimmed()));
    // The encoded rights text is measured against the field size before entering edit, so a
    // too-long value fails without leaving Personel in edit state.
    const QString techniczne = U.KodujPrawaPlus();
    if (techniczne.size() > PersonelTECHNICZNE->Rozmiar)
        throw EMojeBledy(QStringLiteral("Zapis uprawnień użytkownika \"%1\" jest za długi (%2 znaków, najwyżej %3).")
                             .arg(nazwa)
                             .arg(techniczne.size())
                             .arg(PersonelTECHNICZNE->Rozmiar));
    // Dopisz or Edytuj gets its own cancel path because Zapisz only guards the steps after the
    // record is already in edit.
    try {
        if (nowy)
            Personel->Dopisz();
        else
            Personel->Edytuj();
    } catch (...) {
        if (Personel->JestEdycja())
            Personel->Anuluj();
        throw;
    }
    // Only the name and TECHNICZNE are assigned; the id of an edited row is left as it is.
    Zapisz(Personel, Perso_SpecUdac, [&] {
        PersonelNAZPERSON->UstawTekst(nazwa);
        PersonelTECHNICZNE->UstawTekst(techniczne);
    });
}

// Decodes every row's TECHNICZNE text and counts the rows whose Admin flag is set; an empty table
// gives 0.
int TModulBazy::PersonelAdministratorzy()
{
    if (!Personel->Aktywny())
        PersonelStart();
    int n = 0;
    for (int r = 0; r < Personel->LiczbaRekordow(); ++r) {
        Tuzytkownik u;
        u.DekodPrawaPlus(Personel->WartoscWiersza(r, PersonelTECHNICZNE).toString());
        n += u.Admin ? 1 : 0;
    }
    return n;
}

// The list is cleared first and then filled in Personel's row order.
void TModulBazy::PersonelListaPelna(QStringList& lista)
{
    lista.clear();
    if (!Personel->Aktywny())
        PersonelStart();
    for (int r = 0; r < Personel->LiczbaRekordow(); ++r)
        lista << Personel->WartoscWiersza(r, PersonelNAZPERSON).toString();
}

// Checks the password against the U passed in, not a freshly read row. A failed renewal is only
// shown, and the login still succeeds.
bool TModulBazy::PersonelSprawdzHaslo(const Tuzytkownik& U, const QString& haslo)
{
    if (!U.HasloZgodne(haslo))
        return false;
    if (U.HasloDoOdnowienia()) {
        try {
            PersonelOdnowHaslo(U.IDuzy, haslo);
        } catch (...) {
            PokazBiezacyWyjatek();
        }
    }
    return true;
}

void TModulBazy::PersonelOdnowHaslo(int ID, const QString& haslo)
{
    {
        // The inner block closes m_odnowaHasla before Personel is refreshed below.
        ZamykaczDS z(m_odnowaHasla);
        Otworz(m_odnowaHasla, Gdzie(TBL_PERSONEL, ss_Rowne(QStringLiteral("IDPERSONEL"), ID)));
        // The row is read fresh by id, so the renewal works on what is stored, not on a copy the
        // caller may hold.
        if (m_odnowaHasla->Pusty())
            throw EMojeBledy(QStringLiteral("Błąd pozycjonowania użytkownika:  ") + QString::number(ID));
        Pole* naz = m_odnowaHasla->PoleNr(1);
        Pole* tech = m_odnowaHasla->PoleNr(2);
        Tuzytkownik u;
        u.DekodPrawaPlus(tech->Tekst());
        u.uzytk = naz->Tekst();
        // Without an administrator only the owner of the password may have it rewritten.
        if (!u.HasloZgodne(haslo))
            throw EMojeBledy(QStringLiteral("Hasło użytkownika \"%1\" nie zostało zapisane ponownie:\r\n"
                                            "nie zgadza się z zapisanym.")
                                 .arg(u.uzytk.trimmed()));
        u.haslo = haslo;
        // TECHNICZNE is rebuilt by KodujPrawaPlus from the decoded rights, the stored name and the
        // given password.
        const QString techniczne = u.KodujPrawaPlus();
        m_odnowaHasla->Edytuj();
        // A local spec is used because m_odnowaHasla was created without one.
        TSpecUdac spec;
        Zapisz(m_odnowaHasla, spec, [&] { tech->UstawTekst(techniczne); });
    }
    // The refresh lets the users window show the rewritten text; it is skipped while Personel is
    // in edit.
    if (Personel->Aktywny() && !Personel->JestEdycja())
        Personel->Odswiez();
}

void TModulBazy::PersonelUsunUzytkownika()
{
    Wymagaj(Uzytkownik().ToAdministrator(true));
    // Nothing is deleted when the table is closed or empty.
    if (!Personel->Aktywny() || Personel->Pusty())
        return;
    // The administrator check reads the current row, which is also the row Usun removes.
    if (PersonelCzytajUzytkownika().Admin)
        throw EMojeBledy(QStringLiteral("Nie można usunąć administratora."));
    Personel->Usun();
}

void TModulBazy::PersonelUsunWszystkich()
{
    Wymagaj(Uzytkownik().ToAdministrator(true));
    // Personel is closed before the DELETE so it does not keep showing rows that are gone.
    if (Personel->Aktywny())
        Personel->Zamknij();
    Ttransakcja t(&BazoStrada);
    // One statement removes every row of the personnel table; if it throws, Zatwierdz is not
    // reached.
    BazoStrada.Wykonaj(TtekstSQL(QStringLiteral("DELETE FROM ") + QLatin1String(TBL_PERSONEL)));
    t.Zatwierdz();
}

// ---------------------------------------------------------------- users allowed into a firm

namespace {
// The firm table dataset on the given firm's connection for one operation;
// closed and off the connection again at the end, so no module keeps a
// connection it does not own.
class TnaFirmie {
public:
    // Holds the dataset for the lifetime of one operation; copying is deleted so the connection is
    // detached only once.
    TnaFirmie(ZbiorDanych* q, Tfirma& firma) : Fq(q)
    {
        if (!firma.Otwarta()) {
            // The message is shown before Przerwij when no firm is open.
            Komunikat(QStringLiteral("XNie ustawiono firmy dla tej funkcji"));
            Przerwij();
        }
        Fq->UstawBaze(firma.Baza());
    }
    // Detaches the connection; the destructor does nothing else.
    ~TnaFirmie() { Fq->UstawBaze(nullptr); }
    TnaFirmie(const TnaFirmie&) = delete;
    TnaFirmie& operator=(const TnaFirmie&) = delete;

private:
    ZbiorDanych* Fq;
};
} // namespace

// Reads UPRAWNIENI from the firm table's current row after opening; an empty firm table gives an
// empty string.
QString TModulBazy::CzytajUprawnieni(Tfirma& firma)
{
    TnaFirmie na(ObcaFirma, firma);
    Otworz(ObcaFirma, Wszystkie(TBL_FIRMA));
    return ObcaFirma->Pusty() ? QString() : ObcaFirmaUPRAWNIENI->Tekst();
}

// For example, with a stored text that decodes to "3; 7;x;3;9", where users 3 and 9 exist: 3 is
// kept, 7 is skipped as gone, "x" becomes 0 and is skipped, the second 3 is a duplicate, and 9 is
// kept, giving "3;9" with state Lista. `lista` then receives the names of users 3 and 9.
QString TModulBazy::PersFirm_WydajUprawnieni(Tfirma& firma, QStringList* lista, TstanUprawnionych* stan)
{
    const QString zapisany = CzytajUprawnieni(firma);
    if (lista)
        lista->clear();
    auto wynik = [&](TstanUprawnionych s, const QString& ids) {
        if (stan)
            *stan = s;
        return ids;
    };
    // Nothing stored at all means the firm is open to everyone.
    if (zapisany.trimmed().isEmpty())
        return wynik(TstanUprawnionych::Otwarta, {});
    QString tekst;
    // Text that fails the decoder's check is reported as damaged, not as open.
    if (!DekodTekstSprawdzony(zapisany, tekst))
        return wynik(TstanUprawnionych::Uszkodzona, {});
    // A list stored empty (scrambled) is how "everyone" was written before.
    if (tekst.trimmed().isEmpty())
        return wynik(TstanUprawnionych::Otwarta, {});
    const std::vector<Tosoba> osoby = WczytajUzytkownikow();
    QStringList ids;
    for (const QString& kawalek : tekst.split(QLatin1Char(';'))) {
        const int id = kawalek.trimmed().toInt(); // not a number: 0, no user
        if (id <= 0 || ids.contains(QString::number(id)))
            continue;
        for (const Tosoba& o : osoby)
            if (o.id == id) {
                ids << QString::number(id);
                if (lista)
                    lista->append(o.nazwa);
                break;
            }
    }
    // Every listed user is gone: the list still stands, and only administrators pass.
    return wynik(ids.isEmpty() ? TstanUprawnionych::Nikt : TstanUprawnionych::Lista, ids.join(QLatin1Char(';')));
}

void TModulBazy::PersFirm_ZapiszUprawnieni(Tfirma& firma, const QStringList& nazwy)
{
    Wymagaj(Uzytkownik().ToAdministrator(true));
    TnaFirmie na(ObcaFirma, firma);
    // Names are matched against a fresh read of the personnel table.
    const std::vector<Tosoba> osoby = WczytajUzytkownikow();
    QStringList ids;
    int podane = 0;
    // Blank names are not counted, and unknown names are dropped. For example, with ["A", "", "Z"]
    // where only A exists as id 4, `podane` is 2 and the ids are ["4"], which are stored. If
    // neither name had existed, the throw below would fire.
    for (const QString& n : nazwy) {
        if (n.trimmed().isEmpty())
            continue;
        ++podane;
        for (const Tosoba& o : osoby)
            if (PorownajPL(o.nazwa.trimmed(), n.trimmed(), true) == 0) {
                if (!ids.contains(QString::number(o.id)))
                    ids << QString::number(o.id);
                break;
            }
    }
    // An empty text opens the firm to everyone: it is written only when no user was chosen.
    if (podane > 0 && ids.isEmpty())
        throw EMojeBledy(QStringLiteral("Żaden ze wskazanych użytkowników nie istnieje.\r\n"
                                        "Lista uprawnionych nie została zapisana."));
    // An empty id list is stored as an empty string, which PersFirm_WydajUprawnieni reads as open.
    const QString zapis = ids.isEmpty() ? QString() : KodujTekst(ids.join(QLatin1Char(';')));
    // The encoded length is checked before the table is opened for edit.
    if (zapis.size() > ObcaFirmaUPRAWNIENI->Rozmiar)
        throw EMojeBledy(QStringLiteral("Lista uprawnionych użytkowników (%1 osób) nie mieści się w bazie firmy.\r\n"
                                        "Wskaż mniej użytkowników.")
                             .arg(ids.size()));
    // Reopens the firm table and edits its current row, the same row CzytajUprawnieni reads.
    Otworz(ObcaFirma, Wszystkie(TBL_FIRMA));
    if (ObcaFirma->Pusty())
        throw EMojeBledy(QStringLiteral("W bazie firmy brak opisu firmy."));
    ObcaFirma->Edytuj();
    Zapisz(ObcaFirma, ObcaF_SpecUdac, [&] { ObcaFirmaUPRAWNIENI->UstawTekst(zapis); });
}

// The signed-in user is judged by the in-memory object. Anyone else is judged by decoding their
// TECHNICZNE text from `osoby`. An id not found gives false.
bool TModulBazy::JestAdministratorem(int id, const std::vector<Tosoba>& osoby) const
{
    if (m_uzytkownik && id == m_uzytkownik->IDuzy)
        return m_uzytkownik->Admin;
    for (const Tosoba& o : osoby)
        if (o.id == id) {
            Tuzytkownik u;
            u.DekodPrawaPlus(o.techniczne);
            return u.Admin;
        }
    return false;
}

bool TModulBazy::PersFirm_UprawnionyLubFirmaOtwarta(Tfirma& firma, int IDuzytk)
{
    // The initial value does not matter in practice, because PersFirm_WydajUprawnieni sets the
    // state on every return path.
    TstanUprawnionych stan = TstanUprawnionych::Otwarta;
    const QString ids = PersFirm_WydajUprawnieni(firma, nullptr, &stan);
    switch (stan) {
    case TstanUprawnionych::Otwarta:
        return true;
    // A damaged list refuses everyone, administrators included, until it is written again.
    case TstanUprawnionych::Uszkodzona:
        Komunikat(QStringLiteral("XLista użytkowników uprawnionych do otwierania tej firmy jest uszkodzona.|"
                                 "Firmę można otworzyć, gdy administrator zapisze tę listę ponownie."));
        return false;
    // A list whose users are all gone lets only administrators in.
    case TstanUprawnionych::Nikt:
        return JestAdministratorem(IDuzytk, WczytajUzytkownikow());
    case TstanUprawnionych::Lista:
        break;
    }
    // Whole ids: 1 is not on the list "11;12".
    const QString lista = QLatin1Char(';') + ids + QLatin1Char(';');
    return lista.contains(QLatin1Char(';') + QString::number(IDuzytk) + QLatin1Char(';'));
}

// ---------------------------------------------------------------- technical documents

void TModulBazy::OtworzDokTechn(int numer, const QString& tytul)
{
    // Leaves DokTechn open on the matching row; callers wrap the call in ZamykaczDS so it closes
    // when they finish.
    Otworz(DokTechn, Gdzie(TBL_DokTechn, ss_PoleRowne(DokTechnNRDOKUM, numer)));
    if (DokTechn->Pusty())
        throw EMojeBledy(QStringLiteral("Nie znaleziono dokumentu:  ") + QString::number(numer) + QStringLiteral("  ")
                         + tytul);
}

// Reads the document through InOutIni and joins the lines into one text.
QString TModulBazy::Dok_WydajTT_Param(TparamIni p)
{
    QStringList lista;
    InOutIni(p, false, lista);
    return ListaNaTekst(lista, true);
}

// Returns true whenever it returns; failures surface as exceptions from InOutIni.
bool TModulBazy::Dok_LadujTT_Param(TparamIni p, const QString& tekst)
{
    QStringList lista;
    TekstNaListe(tekst, lista, true);
    InOutIni(p, true, lista);
    return true;
}

// Reads the current text, passes it to `zmiana`, and writes only when the result differs. An
// unchanged result returns before the write right is checked and without Zatwierdz. ZamykaczDS is
// declared after the transaction, so the dataset closes before the transaction object is
// destroyed.
QString TModulBazy::Dok_ZmienTT_Param(TparamIni p, const std::function<QString(const QString& teraz)>& zmiana)
{
    const TopisDokumentu opis = OpisParamIni(p);
    Ttransakcja transakcja(&BazoStrada);
    ZamykaczDS z(DokTechn);
    OtworzDokTechn(opis.Numer, opis.Tytul);
    QStringList lista;
    ListaZBloba(DokTechnBAJTYDOK, lista, opis.ToTekstTxt());
    const QString teraz = ListaNaTekst(lista, true);
    const QString nowy = zmiana(teraz);
    if (nowy == teraz)
        return teraz;
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    TekstNaListe(nowy, lista, true);
    DokTechn->Edytuj();
    Zapisz(DokTechn, Techn_SpecUdac, [&] { BlobZListy(DokTechnBAJTYDOK, lista, opis.ToTekstTxt()); });
    transakcja.Zatwierdz();
    // The returned text is rebuilt from the list, so it shows any normalisation TekstNaListe
    // applied to `nowy`.
    return ListaNaTekst(lista, true);
}

void TModulBazy::InOutIni(TparamIni p, bool Pisz, QStringList& Lista)
{
    const TopisDokumentu opis = OpisParamIni(p);
    // The write right is checked before the document is opened.
    if (Pisz)
        Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    ZamykaczDS z(DokTechn);
    OtworzDokTechn(opis.Numer, opis.Tytul);
    if (!Pisz) {
        ListaZBloba(DokTechnBAJTYDOK, Lista, opis.ToTekstTxt());
        return;
    }
    DokTechn->Edytuj();
    Zapisz(DokTechn, Techn_SpecUdac, [&] { BlobZListy(DokTechnBAJTYDOK, Lista, opis.ToTekstTxt()); });
}

void TModulBazy::InOutKontaktyIni(bool Pisz, QStringList& Lista) { InOutIni(TparamIni::KontaktyIni, Pisz, Lista); }

void TModulBazy::InOutPrzelewTechIni(bool Pisz, QStringList& Lista) { InOutIni(TparamIni::PrzelewyIni, Pisz, Lista); }

// Wraps the single description in a vector and discards the returned count.
void TModulBazy::Dok_zmienTT_zdysku(const TopisDokumentu& opis) { Dok_zmienTT_zdysku(std::vector{opis}); }

// Works in three phases: read every file, run `sprawdz` on what was read, then write all documents
// in one transaction. A failure in the first two phases leaves the database untouched.
int TModulBazy::Dok_zmienTT_zdysku(const std::vector<TopisDokumentu>& opisy, const TsprawdzDokumentu& sprawdz)
{
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    // Every file is read whole before any document is touched.
    struct Ttresc {
        QStringList lista;
        QByteArray bajty;
    };
    std::vector<Ttresc> tresci(opisy.size());
    for (size_t i = 0; i < opisy.size(); ++i) {
        const TopisDokumentu& opis = opisy[i];
        if (opis.ToTekstowy()) {
            // When CzytajListe returns false, the import stops before any file after it is read.
            if (!CzytajListe(opis.Sciezka, tresci[i].lista, false, NajwiekszyDokumentTechn,
                         QStringLiteral("dokument importowany do bazy technicznej")))
                Przerwij();
            continue;
        }
        // As with a text file: the failure is shown, then the operation ends quietly.
        try {
            tresci[i].bajty = CzytajBajtyPliku(opis.Sciezka, NajwiekszyDokumentTechn,
                         QStringLiteral("dokument importowany do bazy technicznej"));
        } catch (const EMojeBledy& e) {
            PokazWyjatek(e);
            Przerwij();
        }
    }
    // What was read is what is checked and stored.
    if (sprawdz)
        for (size_t i = 0; i < opisy.size(); ++i)
            sprawdz(opisy[i], tresci[i].lista, tresci[i].bajty);
    // All documents change together or none does.
    Ttransakcja transakcja(&BazoStrada);
    for (size_t i = 0; i < opisy.size(); ++i) {
        const TopisDokumentu& opis = opisy[i];
        // Each document is opened, edited and closed in turn inside the same transaction.
        ZamykaczDS z(DokTechn);
        // The title is left empty here, so a not-found error names only the number.
        OtworzDokTechn(opis.Numer, QString());
        DokTechn->Edytuj();
        Zapisz(DokTechn, Techn_SpecUdac, [&] {
            if (opis.ToTekstowy())
                BlobZListy(DokTechnBAJTYDOK, tresci[i].lista, opis.ToTekstTxt());
            else
                DokTechnBAJTYDOK->UstawBajty(tresci[i].bajty);
        });
    }
    transakcja.Zatwierdz();
    // Returns the number of descriptions, all of which were written when this line is reached.
    return static_cast<int>(opisy.size());
}

bool TModulBazy::ObrazDokumentu(const TopisDokumentu& opis, QImage& obraz)
{
    ZamykaczDS z(DokTechn);
    OtworzDokTechn(opis.Numer, QString());
    // Returns BlobNaPng's result; a missing document throws from OtworzDokTechn instead of
    // returning false.
    return BlobNaPng(DokTechnBAJTYDOK, obraz);
}

bool TModulBazy::WydajObrazEkranPita(TstronaPit s, QImage& obraz)
{
    TopisDokumentu opis;
    OpisEkranuPit(s, opis);
    return ObrazDokumentu(opis, obraz);
}

bool TModulBazy::WydajObrazDrukuPita(TstronaPit s, bool kolor, QImage& obraz)
{
    TopisDokumentu opis;
    // The colour flag picks which description is filled before the shared image load.
    if (kolor)
        OpisKoloruPit(s, opis);
    else
        OpisMonoPit(s, opis);
    return ObrazDokumentu(opis, obraz);
}

bool TModulBazy::WydajPrzelewDruk(TrodzajBMPprzelewu rodzaj, QImage& obraz)
{
    return ObrazDokumentu(OpisPrzelewuKolor(rodzaj), obraz);
}

bool TModulBazy::JestPrzelewDruk(TrodzajBMPprzelewu rodzaj)
{
    ZamykaczDS z(DokTechn);
    // Unlike OtworzDokTechn, a missing document gives false instead of an error.
    Otworz(DokTechn, Gdzie(TBL_DokTechn, ss_PoleRowne(DokTechnNRDOKUM, OpisPrzelewuKolor(rodzaj).Numer)));
    return !DokTechn->Pusty();
}

// ---------------------------------------------------------------- templates

void TModulBazy::OtworzDokFormat(int ID)
{
    // Looks the row up by IDDOKUM; an unknown id throws.
    Otworz(DokFormat, Gdzie(TBL_DokFormat, ss_PoleRowne(DokFormatIDDOKUM, ID)));
    if (DokFormat->Pusty())
        throw EMojeBledy(QStringLiteral("Nie znaleziono wskazanego dokumentu"));
}

// The title is trimmed and must not match any existing title. USERDOK is set true, which marks the
// row as user-added so Dok_UsunID may later delete it. IDDOKUM is read after the post, relying on
// the field holding the new row's key by then.
void TModulBazy::Dok_NowyUU_Zlisty(TopisDokumentu& opis, const QStringList& lista)
{
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    const QString tytul = opis.Tytul.trimmed();
    ZamykaczDS z(DokFormat);
    Otworz(DokFormat, Wszystkie(TBL_DokFormat));
    if (Lokalizuj(DokFormat, QStringLiteral("TYTULDOK"), tytul, false, true))
        throw EMojeBledy(QStringLiteral("Istnieje już dokument o tytule:\r\n") + tytul);
    DokFormat->Dopisz();
    Zapisz(DokFormat, Forma_SpecUdac, [&] {
        DokFormatNRDOKUM->UstawCalkowita(opis.Numer);
        UstawPoleTak(DokFormatUSERDOK, true);
        DokFormatTYPDOKUM->UstawCalkowita(opis.TypEx);
        DokFormatTYTULDOK->UstawTekst(tytul);
        // The text form is chosen from TypEx, the same test the readers apply to TYPDOKUM.
        BlobZListy(DokFormatBAJTYDOK, lista, opis.TypEx == TypDokTxt);
    });
    opis.IDdok = static_cast<int>(DokFormatIDDOKUM->Calkowita());
}

void TModulBazy::Dok_WydajID_DoListy(int ID, QStringList& lista)
{
    ZamykaczDS z(DokFormat);
    OtworzDokFormat(ID);
    // The stored row's TYPDOKUM decides how the blob is read.
    ListaZBloba(DokFormatBAJTYDOK, lista, DokFormatTYPDOKUM->Calkowita() == TypDokTxt);
}

void TModulBazy::Dok_LadujID_Zlisty(int ID, const QStringList& lista, bool Plain)
{
    Q_UNUSED(Plain); // the document's type decides, so the text reads back as written
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    ZamykaczDS z(DokFormat);
    OtworzDokFormat(ID);
    DokFormat->Edytuj();
    Zapisz(DokFormat, Forma_SpecUdac,
           [&] { BlobZListy(DokFormatBAJTYDOK, lista, DokFormatTYPDOKUM->Calkowita() == TypDokTxt); });
}

// Works like compare-and-set. If the stored list already equals `lista`, it returns true without
// writing. If the stored list differs from `przed`, someone else changed it, so it returns false
// without writing. Otherwise it writes `lista` and confirms.
bool TModulBazy::Dok_ZmienID_Zlisty(int ID, const QStringList& przed, const QStringList& lista)
{
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    Ttransakcja transakcja(&BazoStrada);
    ZamykaczDS z(DokFormat);
    OtworzDokFormat(ID);
    const bool tekst = DokFormatTYPDOKUM->Calkowita() == TypDokTxt;
    QStringList teraz;
    ListaZBloba(DokFormatBAJTYDOK, teraz, tekst);
    if (teraz == lista)
        return true;
    if (teraz != przed)
        return false;
    DokFormat->Edytuj();
    Zapisz(DokFormat, Forma_SpecUdac, [&] { BlobZListy(DokFormatBAJTYDOK, lista, tekst); });
    transakcja.Zatwierdz();
    return true;
}

void TModulBazy::Dok_UsunID(int ID)
{
    Wymagaj(Uzytkownik().PrawoZapisuParam(true));
    ZamykaczDS z(DokFormat);
    OtworzDokFormat(ID);
    // The documents delivered with the program stay, whoever asks.
    if (!PoleTak(DokFormatUSERDOK))
        throw EMojeBledy(QStringLiteral("Nie można usunąć dokumentu systemowego !"));
    DokFormat->Usun();
}

// Copies every format document into a temporary memory table and saves that table as a rowset XML
// file.
void TModulBazy::Dok_PiszDoPlikuXML(const QString& plik)
{
    ZamykaczDS z(DokFormat);
    Otworz(DokFormat, Wszystkie(TBL_DokFormat));
    TabelaPamieci tabela;
    KopiujDoTabeliVT(&tabela, DokFormat, true);
    ZapiszRowsetXml(tabela, plik);
}

// TypDok 1 gives the condition USERDOK false and 2 gives USERDOK true; any other value adds no
// user condition. nrFiltraDok 0 adds no document condition.
void TModulBazy::Dok_Wydaj_SpisRTF(int TypDok, int nrFiltraDok)
{
    TtekstSQL uzytkownika;
    if (TypDok == 1 || TypDok == 2)
        uzytkownika = ss_Rowne(QStringLiteral("USERDOK"), TypDok == 2);
    TtekstSQL dokumentu;
    if (nrFiltraDok != 0) {
        TfiltrDokum f;
        dokumentu = f.WydajFiltrDok(QStringLiteral("NRDOKUM"), nrFiltraDok);
    }
    TtekstSQL filtr;
    // When either condition is empty, concatenation yields the other, or an empty filter when both
    // are. For example, TypDok 2 with nrFiltraDok 0 filters only on USERDOK.
    if (uzytkownika.JestPusty() || dokumentu.JestPusty())
        filtr = uzytkownika + dokumentu;
    else
        filtr = ss_Nawias(uzytkownika, true) + QStringLiteral(" AND ") + ss_Nawias(dokumentu, true);

    {
        ZamykaczDS z(m_spis);
        // The SQL picks only RTF and text documents; the user and number conditions are applied
        // afterwards as a filter on the memory table.
        OtworzZbior(m_spis,
                    QStringLiteral(" SELECT ") + KolumnySpisu.join(QStringLiteral(", ")) + QStringLiteral("  FROM ")
                        + QString::fromLatin1(TBL_DokFormat) + QStringLiteral(" WHERE ")
                        + ss_Rowne(QStringLiteral("TYPDOKUM"), TypDokRtf) + QStringLiteral(" OR ")
                        + ss_Rowne(QStringLiteral("TYPDOKUM"), TypDokTxt),
                    {}, true);
        KopiujDoTabeliVT(SpisDokum, m_spis, true);
    }
    // SpisDokum is indexed by NRDOKUM and then USERDOK before the filter is set.
    IndeksujTabeleVT(SpisDokum, ss_ListaNazw({QStringLiteral("NRDOKUM"), QStringLiteral("USERDOK")}), true);
    SpisDokum->UstawFiltr(filtr);
    // Filtering is switched on only when there is a filter text.
    SpisDokum->UstawFiltrowany(!filtr.JestPusty());
    SpisDokum->Pierwszy();
}

TopisDokumentu TModulBazy::Dok_Pozycja_Spisu() const
{
    TopisDokumentu o;
    // A closed or empty list gives a default description.
    if (!SpisDokum->Aktywny() || SpisDokum->Pusty())
        return o;
    o.IDdok = static_cast<int>(SpisDokum->PoleONazwie(QStringLiteral("IDDOKUM"))->Calkowita());
    o.Numer = static_cast<int>(SpisDokum->PoleONazwie(QStringLiteral("NRDOKUM"))->Calkowita());
    o.DokUser = PoleTak(SpisDokum->PoleONazwie(QStringLiteral("USERDOK")));
    o.Tytul = SpisDokum->PoleONazwie(QStringLiteral("TYTULDOK"))->Tekst();
    o.TypEx = static_cast<int>(SpisDokum->PoleONazwie(QStringLiteral("TYPDOKUM"))->Calkowita());
    return o;
}

bool TModulBazy::Dok_UstawSpisNaID(int ID)
{
    // Gives false while the list is closed, without opening it.
    return SpisDokum->Aktywny() && Lokalizuj(SpisDokum, QStringLiteral("IDDOKUM"), ID, false, true);
}

bool TModulBazy::Dok_UstawSpisNaTytul(const QString& tytul)
{
    return SpisDokum->Aktywny() && Lokalizuj(SpisDokum, QStringLiteral("TYTULDOK"), tytul.trimmed(), false, true);
}

void TModulBazy::Wydaj_StempleList(std::vector<TopisDokumentu>& Opisy)
{
    Opisy.clear();
    // Uses TypDok 3, so there is no user condition, together with document filter 11.
    Dok_Wydaj_SpisRTF(3, 11);
    for (SpisDokum->Pierwszy(); !SpisDokum->Eof(); SpisDokum->Nastepny())
        Opisy.push_back(Dok_Pozycja_Spisu());
    // The list is closed afterwards, so Dok_Pozycja_Spisu returns an empty description until
    // Dok_Wydaj_SpisRTF runs again.
    SpisDokum->Zamknij();
}
