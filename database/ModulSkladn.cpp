/*
 * Keeps the table of pay-component types, turning each row into a component description
 * (TopisSkladnika) and writing one back column by column: LOGI1..20 as "0"/"1", CZYT1..4 one
 * character each, and DIAL1..4 as the parts of a ';'-separated text. CzytajTypySkladnPlac fills
 * the borrowed catalogue from the table, while adding, changing and deleting a type first ask the
 * user's write right. Each public operation opens the table itself and closes it on leaving
 * through Zamykacz. An XML file of types is checked whole by CzytajPlikSkladnikow before
 * ScalSkladniki merges it in one transaction.
 */
#include "database/ModulSkladn.h"

#include "database/Schematy.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/UslugiPlanszy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/PorzadekPL.h"

#include <QFile>
#include <QHash>
#include <QSet>


namespace {

// Builds a column name from a stem and a number, e.g. "LOGI" and 7 give "LOGI7".
QString Nazwa(const char* baza, int i) { return QString::fromLatin1(baza) + QString::number(i); }

// Closes the table when the operation ends, also by an exception.
struct Zamykacz {
    // Borrowed, not owned: only its table is closed.
    TModulSkladn* m;
    explicit Zamykacz(TModulSkladn* modul) : m(modul) {}
    ~Zamykacz() { m->ZamknijTypySkladnPlac(); }
    Zamykacz(const Zamykacz&) = delete;
    Zamykacz& operator=(const Zamykacz&) = delete;
};

// Runs a write; a failure is shown, the edit cancelled, and false returned.
template <typename F>
bool Pokazujac(ZbiorDanych* ds, F&& zapis)
{
    try {
        zapis();
        return true;
    } catch (...) {
        // The cancel runs only while an edit is still open, so a write that failed after posting
        // is not cancelled again.
        try {
            if (ds->JestEdycja())
                ds->Anuluj();
        } catch (...) {
            // the write's own failure is the one to show
        }
        PokazBiezacyWyjatek();
        return false;
    }
}

// A symbol of only spaces is never looked for, so it never matches a row.
bool ZnajdzSymbol(ZbiorDanych* ds, const QString& symbol)
{
    const QString s = symbol.trimmed();
    return !s.isEmpty() && Lokalizuj(ds, QStringLiteral("SYMBOL"), s, false, true);
}

// Why a row of an import file cannot become a type; empty when it can.
QString BladWiersza(const ZbiorDanych& plik, const TopisSkladnika& opis)
{
    // Columns are checked in order and the first bad one is reported, so a row with several faults
    // names only one of them.
    for (int i = 1; i <= 20; ++i) {
        const QString t = plik.PoleONazwie(Nazwa("LOGI", i))->Tekst();
        if (t != QLatin1String("0") && t != QLatin1String("1"))
            return QStringLiteral("w kolumnie %1 jest \"%2\" zamiast \"0\" lub \"1\".").arg(Nazwa("LOGI", i), t);
    }
    const QString znak = plik.PoleONazwie(QStringLiteral("ZNAK"))->Tekst();
    if (znak != QLatin1String("-") && znak != QLatin1String("+"))
        return QStringLiteral("w kolumnie ZNAK jest \"%1\" zamiast \"-\" lub \"+\".").arg(znak);
    // A null WPARAM is reported on its own, before the value read from it into opis is checked for
    // its decimal places.
    if (plik.PoleONazwie(QStringLiteral("WPARAM"))->JestNull())
        return QStringLiteral("w kolumnie WPARAM brak liczby.");
    QString err;
    // The parameter goes into the stored text of every component of the type.
    if (!MiejscaWartosciSkladnikaOk(opis.SKwparam, err, QStringLiteral("w kolumnie WPARAM")))
        return err.mid(1).replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    if (!TuslugiPlanszy::DobryOpisSkladnika(opis, err)) {
        err.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
        return err.trimmed();
    }
    return QString();
}

// Same value of a column in the file and in the table (texts as read, right-trimmed).
bool TakaSamaWartosc(const Pole* a, const Pole* b)
{
    // Two nulls count as equal, and a null against any value counts as a difference; otherwise the
    // column texts decide.
    if (a->JestNull() || b->JestNull())
        return a->JestNull() == b->JestNull();
    return a->Tekst() == b->Tekst();
}

} // namespace

// Reads the current row of any data set with these columns, so it serves both the table and an
// import file. The description is zeroed first, so any part not read here keeps its zero value.
TopisSkladnika OpisSkladnikaZWiersza(const ZbiorDanych& z)
{
    auto tekst = [&](const QString& kolumna) { return z.PoleONazwie(kolumna)->Tekst(); };
    TopisSkladnika o;
    o.Zeruj();
    o.SKident = static_cast<int>(z.PoleONazwie(QStringLiteral("IDTYPYSKLADN"))->Calkowita());
    o.SKsymbol = tekst(QStringLiteral("SYMBOL"));
    // Only an exact "-" makes a deduction; "+", a blank or any other text reads as a plus.
    o.SKminus = tekst(QStringLiteral("ZNAK")) == QLatin1String("-");
    o.SKnazwa = tekst(QStringLiteral("NAZWA"));
    o.SKkodZus = static_cast<int>(z.PoleONazwie(QStringLiteral("KODZUS"))->Calkowita());
    o.StrMetoda(tekst(QStringLiteral("METODA")));
    o.SKwparam = z.PoleONazwie(QStringLiteral("WPARAM"))->Liczba();
    for (int i = 1; i <= 20; ++i)
        o.SKlogika[static_cast<size_t>(i - 1)] = tekst(Nazwa("LOGI", i)) == QLatin1String("1");
    // The four CZYT texts are simply concatenated, so an empty column shifts the later ones: "A",
    // "B", "", "C" give "ABC", which PiszOpis writes back as "A", "B", "C", "".
    for (int i = 1; i <= 4; ++i)
        o.SKczytaj += tekst(Nazwa("CZYT", i));
    QStringList dialog;
    for (int i = 1; i <= 4; ++i)
        dialog << tekst(Nazwa("DIAL", i));
    // Always four parts, so always three separators: "a", "b", "", "" give "a;b;;".
    o.SKdialog = dialog.join(QLatin1Char(';'));
    o.SKproces = tekst(QStringLiteral("PROCES"));
    return o;
}

TModulSkladn::TModulSkladn(QObject* Aowner, Polaczenie& baza, TkatalogSkladnikow& katalog,
                           const Tuzytkownik& uzytkownik)
    : QObject(Aowner), Ftabela(QString::fromLatin1(TBL_TYPYSKLADN)), m_uzytkownik(&uzytkownik), m_katalog(&katalog),
      m_baza(&baza)
{
    Stypy = KreujZapytanie(this, QStringLiteral("SkladnTypy"), m_baza, TtekstSQL(), &SpecUdac);
    // The columns come back in table order, and the indices below rely on it: 0 to 6 are the
    // single columns, 7 to 26 are LOGI1..20, 27 to 30 are CZYT1..4, 31 to 34 are DIAL1..4 and 35
    // is PROCES. With fewer than 36 columns, at() throws.
    const std::vector<Pole*> p = DeklarujPola(*Stypy, Ftabela);
    StypyIDTYPYSKLADN = p.at(0);
    StypySYMBOL = p.at(1);
    StypyZNAK = p.at(2);
    StypyNAZWA = p.at(3);
    StypyKODZUS = p.at(4);
    StypyMETODA = p.at(5);
    StypyWPARAM = p.at(6);
    for (size_t i = 0; i < 20; ++i)
        StypyLOGI[i] = p.at(7 + i);
    for (size_t i = 0; i < 4; ++i)
        StypyCZYT[i] = p.at(27 + i);
    for (size_t i = 0; i < 4; ++i)
        StypyDIAL[i] = p.at(31 + i);
    StypyPROCES = p.at(35);
}

TModulSkladn::~TModulSkladn()
{
    ZamknijTypySkladnPlac();
}

void TModulSkladn::OtworzTypySkladnPlac(Polaczenie* polaczenie)
{
    // With no connection given, the module's own is used; the merge passes its own so the reading
    // happens inside its transaction.
    Stypy->UstawBaze(polaczenie ? polaczenie : m_baza);
    OtworzDataSet(Stypy, QStringLiteral(" SELECT * FROM ") + Ftabela, QStringLiteral("SYMBOL CIS"), false);
}

void TModulSkladn::ZamknijTypySkladnPlac()
{
    // A failure is swallowed because this runs from the destructor and from Zamykacz, possibly
    // while another exception unwinds.
    try {
        Stypy->Zamknij();
    } catch (...) {
        // closing only cancels an edit and frees rows
    }
}

TopisSkladnika TModulSkladn::WydajCalosc() { return OpisSkladnikaZWiersza(*Stypy); }

QString TModulSkladn::CzytajTypySkladnPlac()
{
    // Fails before touching the table, so a module made without a catalogue never reads anything.
    if (!m_katalog)
        throw EMojeBledy(QStringLiteral("Moduł danych \"Składniki płac\" nie ma katalogu opisów składników."));
    TkatalogSkladnikow& katalog = *m_katalog;
    QString wynik;
    // Read into a copy: a read failing halfway keeps the list the program had
    // (and whether it was complete), so the lists still calculate.
    try {
        // Declared inside the try, so the table is closed before the catch shows a failure.
        Zamykacz z(this);
        OtworzTypySkladnPlac();
        std::vector<TopisSkladnika> nowe;
        for (Stypy->Pierwszy(); !Stypy->Eof(); Stypy->Nastepny())
            nowe.push_back(WydajCalosc());
        // The catalogue's old list is swapped into nowe and freed with it, and the list is marked
        // complete only after every row was read. A failure other than std::exception is not
        // caught here and passes on.
        katalog.Opisy.swap(nowe);
        katalog.Kompletne = true;
    } catch (std::exception& e) {
        PokazWyjatekPo(e, QStringLiteral("NIE WCZYTANO KOMPLETU OPISÓW SKŁADNIKÓW PŁACY|"
                                         "Bez opisu składników nie można przetwarzać list płacowych."));
    }
    // The duplicate check and the benefit assignment run even after a failed read, on whichever
    // list the catalogue then holds. Any report of duplicate symbols is what the method returns.
    DublowaneSymboleSkladnikow(katalog, wynik);
    PrzypiszSkladnikiSwiadczen(katalog);
    return wynik;
}

bool TModulSkladn::WolnoZapisac() const
{
    return WymaganyUzytkownik(m_uzytkownik, "Składniki płac").PrawoZapisuParam(true);
}

void TModulSkladn::PiszOpis(const TopisSkladnika& opis, bool nowy)
{
    // The parameter goes into the stored text of every component of the type,
    // which keeps fewer decimals than this table: refused before any change.
    QString msg;
    WymagajKomunikat(MiejscaWartosciSkladnikaOk(opis.SKwparam, msg,
                                                QStringLiteral("w polu \"%1\"").arg(StypyWPARAM->Etykieta())),
                     msg);
    // Only a new row gets its symbol written; an edit never changes a stored symbol.
    if (nowy) {
        Stypy->Dopisz();
        StypySYMBOL->UstawTekst(opis.SKsymbol);
    } else {
        Stypy->Edytuj();
    }
    StypyZNAK->UstawTekst(opis.SKminus ? QStringLiteral("-") : QStringLiteral("+"));
    StypyNAZWA->UstawTekst(opis.SKnazwa);
    StypyKODZUS->UstawCalkowita(opis.SKkodZus);
    StypyMETODA->UstawTekst(opis.MetodaStr());
    StypyWPARAM->UstawLiczbe(opis.SKwparam);
    for (size_t i = 0; i < 20; ++i)
        StypyLOGI[i]->UstawTekst(opis.SKlogika[i] ? QStringLiteral("1") : QStringLiteral("0"));
    // Only the first four characters of SKczytaj are stored, and a shorter text leaves the
    // remaining columns empty.
    for (int i = 0; i < 4; ++i)
        StypyCZYT[static_cast<size_t>(i)]->UstawTekst(opis.SKczytaj.mid(i, 1));
    // Parts beyond the fourth are not stored, and missing parts come out empty from value().
    const QStringList dialog = opis.SKdialog.split(QLatin1Char(';'));
    for (int i = 0; i < 4; ++i)
        StypyDIAL[static_cast<size_t>(i)]->UstawTekst(dialog.value(i));
    StypyPROCES->UstawTekst(opis.SKproces);
    // Posts the row; a failed post ends in an exception that the callers' Pokazujac shows and
    // cancels.
    ZatwierdzDSlubBlad(Stypy);
}

// Returns false when writing is not allowed, when the write failed (already shown), or when the
// symbol already exists, which is not reported here.
bool TModulSkladn::DodanoTypSkladnPlac(TopisSkladnika& opis)
{
    if (!WolnoZapisac())
        return false;
    Zamykacz z(this);
    bool istnieje = false;
    const bool ok = Pokazujac(Stypy, [&] {
        // The check and the insert together: no other workstation adds the symbol between them.
        Ttransakcja transakcja(m_baza);
        OtworzTypySkladnPlac();
        istnieje = ZnajdzSymbol(Stypy, opis.SKsymbol);
        if (istnieje)
            return;
        PiszOpis(opis, true);
        transakcja.Zatwierdz();
        // After the commit the new row is found by its own ID, so opis takes the stored values,
        // its new ID included. If it is not found, opis stays as it was passed.
        if (LokalizujID(Stypy, IDRekordu(Stypy), false))
            opis = WydajCalosc();
    });
    return ok && !istnieje;
}

// An id of 0 or less is never looked for. The result is true only when writing is allowed, the row
// was found and the write did not throw; a missing row gives false without a message.
template <typename F>
bool TModulSkladn::NaTypieSkladnika(int id, F&& zapis)
{
    if (!WolnoZapisac())
        return false;
    Zamykacz z(this);
    bool znaleziony = false;
    const bool ok = Pokazujac(Stypy, [&] {
        OtworzTypySkladnPlac();
        znaleziony = id > 0 && LokalizujID(Stypy, id, false);
        if (znaleziony)
            zapis();
    });
    return ok && znaleziony;
}

bool TModulSkladn::ZmienionoTypSkladnPlac(const TopisSkladnika& stary, const TopisSkladnika& nowy)
{
    return NaTypieSkladnika(stary.SKident, [&] { PiszOpis(nowy, false); });
}

bool TModulSkladn::UsunietoTypSkladnPlac(const TopisSkladnika& opis)
{
    return NaTypieSkladnika(opis.SKident, [&] { Stypy->Usun(); });
}

// Exports the whole table in SYMBOL order, as the table is opened.
void TModulSkladn::ZapiszSkladnikiDoXML(const QString& plikXML)
{
    Zamykacz z(this);
    OtworzTypySkladnPlac();
    ZapiszRowsetXml(*Stypy, plikXML);
}

// Throws at the first bad row with its number counted from 1, so nothing is merged from a file
// with any fault.
void CzytajPlikSkladnikow(TabelaPamieci& plik, const QByteArray& dane, const QString& nazwa)
{
    // The file's rows, converted to the table's columns (a missing column,
    // a value of the wrong kind or too long refuses the file here).
    plik.UstawNazwe(QStringLiteral("PlikSkladnikow"));
    DeklarujPola(plik, QString::fromLatin1(TBL_TYPYSKLADN));
    WczytajRowsetXml(plik, dane, nazwa);
    IndeksujTabeleVT(&plik, QString(), true);

    // The symbols so far, as the case-blind Polish order tells them apart.
    QSet<QByteArray> symbole;
    symbole.reserve(plik.LiczbaRekordow());
    int nr = 0;
    for (plik.Pierwszy(); !plik.Eof(); plik.Nastepny()) {
        ++nr;
        const TopisSkladnika opis = OpisSkladnikaZWiersza(plik);
        QString blad = BladWiersza(plik, opis);
        const QByteArray klucz = KluczRownosciPL(opis.SKsymbol.trimmed(), true);
        // Only an otherwise valid row is checked for repetition, so a row's own error is the one
        // reported. With " AB " after "ab", the second row is refused as a repeat.
        if (blad.isEmpty() && symbole.contains(klucz))
            blad = QStringLiteral("symbol powtarza się w pliku.");
        if (!blad.isEmpty())
            throw EMojeBledy(QStringLiteral("Plik \"%1\" nie został wczytany.\r\nWiersz %2 (symbol \"%3\"): %4\r\n"
                                            "Typy składników płacy pozostały bez zmian.")
                                 .arg(nazwa)
                                 .arg(nr)
                                 .arg(opis.SKsymbol, blad));
        symbole.insert(klucz);
    }
}

void TModulSkladn::WczytajSkladnikiXML(const QString& plikXML, bool poEdyc, QString& smbNowe, QString& smbEdyc)
{
    // Cleared first, so a refused or failed import leaves both lists empty.
    smbNowe.clear();
    smbEdyc.clear();
    Wymagaj(WolnoZapisac());
    QFile f(plikXML);
    if (!f.open(QIODevice::ReadOnly))
        throw EMojeBledy(QStringLiteral("Błąd odczytu pliku:\r\n%1\r\n%2").arg(plikXML, f.errorString()));
    // The size is checked before anything is read from the open file.
    SprawdzRozmiarPliku(plikXML, NajwiekszyPlikSkladnikow, QStringLiteral("plik \"Skladnik.XML\""));
    TabelaPamieci plik;
    {
        QByteArray dane = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw EMojeBledy(QStringLiteral("Błąd odczytu pliku:\r\n%1\r\n%2").arg(plikXML, f.errorString()));
        f.close();
        CzytajPlikSkladnikow(plik, dane, plikXML);
    }
    ScalSkladniki(plik, poEdyc, *m_baza, smbNowe, smbEdyc);
}

void TModulSkladn::ScalSkladniki(TabelaPamieci& plik, bool poEdyc, Polaczenie& polaczenie, QString& smbNowe,
                                 QString& smbEdyc)
{
    // Begun before the table is read: a symbol found missing stays missing until the merge is stored.
    Ttransakcja transakcja(&polaczenie);
    Zamykacz z(this);
    OtworzTypySkladnPlac(&polaczenie);
    // Every stored symbol once, found as ZnajdzSymbol finds it (case-blind),
    // with its row's bookmark: one pass over the table, not one per file row.
    QHash<QByteArray, QByteArray> zapisane;
    // Rows with a blank symbol are left out, so a blank symbol in the file never matches a stored
    // row.
    zapisane.reserve(Stypy->LiczbaRekordow());
    for (Stypy->Pierwszy(); !Stypy->Eof(); Stypy->Nastepny()) {
        const QString s = StypySYMBOL->Tekst().trimmed();
        if (!s.isEmpty())
            zapisane.insert(KluczRownosciPL(s, true), Stypy->Zakladka());
    }
    // The file's new symbols, counted before anything is written.
    int ileNowych = 0;
    for (plik.Pierwszy(); !plik.Eof(); plik.Nastepny()) {
        const QString smb = plik.PoleONazwie(QStringLiteral("SYMBOL"))->Tekst().trimmed();
        if (smb.isEmpty() || !zapisane.contains(KluczRownosciPL(smb, true)))
            ++ileNowych;
    }
    // Refused before any write: with N stored rows and k new symbols, the import fails whenever N
    // + k exceeds the limit, even if a row was to be edited.
    if (ileNowych > 0 && Stypy->LiczbaRekordow() + ileNowych > NajwiecejTypowSkladnikow)
        throw EMojeBledy(QStringLiteral("Plik dodałby %1 nowych typów składników płacy do %2 istniejących, a może ich "
                                        "być najwyżej %3.\r\nTypy składników płacy pozostały bez zmian.")
                             .arg(ileNowych)
                             .arg(Stypy->LiczbaRekordow())
                             .arg(NajwiecejTypowSkladnikow));
    QString nowe;
    QString zmienione;
    for (plik.Pierwszy(); !plik.Eof(); plik.Nastepny()) {
        const QString smb = plik.PoleONazwie(QStringLiteral("SYMBOL"))->Tekst().trimmed();
        const QByteArray klucz = KluczRownosciPL(smb, true);
        const auto znaleziony = smb.isEmpty() ? zapisane.constEnd() : zapisane.constFind(klucz);
        if (znaleziony == zapisane.constEnd()) {
            Stypy->Dopisz();
            KopiujPolaRekordu(&plik, Stypy, {QStringLiteral("IDTYPYSKLADN")}, true);
            ZatwierdzDSlubBlad(Stypy);
            // Recording the new row keeps a later file row with the same symbol from being
            // inserted a second time; it is handled as found instead.
            if (!smb.isEmpty())
                zapisane.insert(klucz, Stypy->Zakladka());
            // Each symbol is followed by four spaces, and a blank symbol adds only the spaces.
            nowe += smb + QStringLiteral("    ");
        } else if (poEdyc) {
            Stypy->IdzDoZakladki(znaleziony.value());
            bool rozne = false;
            // Compares every data column except the ID and the symbol; a row equal in all of them
            // is skipped and not listed as changed.
            for (Pole* p : Stypy->Pola())
                if (p->JestDanych() && p != StypyIDTYPYSKLADN && p != StypySYMBOL)
                    rozne = rozne || !TakaSamaWartosc(p, plik.PoleONazwie(p->NazwaPola()));
            if (!rozne)
                continue;
            // The stored symbol stays as it is: payments refer to it.
            Stypy->Edytuj();
            KopiujPolaRekordu(&plik, Stypy, {QStringLiteral("IDTYPYSKLADN"), QStringLiteral("SYMBOL")}, true);
            ZatwierdzDSlubBlad(Stypy);
            zmienione += smb + QStringLiteral("    ");
        }
    }
    // The lists are handed out only after the commit; on a failure they keep whatever they held
    // before the merge.
    transakcja.Zatwierdz();
    smbNowe = nowe;
    smbEdyc = zmienione;
}

// Joins the description's parts, each followed by two spaces, leaving out the ID and the symbol; a
// description with all logic flags off gives twenty '0's in its logic part.
QString TModulSkladn::StringTypuSkladnika(const TopisSkladnika& opis)
{
    QString logika;
    for (bool b : opis.SKlogika)
        logika += b ? QLatin1Char('1') : QLatin1Char('0');
    const QStringList czesci{opis.SKminus ? QStringLiteral("-") : QStringLiteral("+"),
                             opis.SKnazwa,
                             QString::number(opis.SKkodZus),
                             logika,
                             opis.MetodaStr(),
                             FloNaStr(opis.SKwparam, true),
                             opis.SKczytaj,
                             opis.SKdialog,
                             opis.SKproces};
    QString w;
    for (const QString& c : czesci)
        w += c + QStringLiteral("  ");
    return w;
}
