#include "declarations/PlikiPPK.h"

#include "declarations/ProcesPPK.h"
#include "domain/WartosciFirmy.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"

#include <algorithm>
#include <functional>

namespace {

// Error text raised for a payment person with no HR record; that person's row is still written,
// from a cleared record.
const QString kKadryBrak = QStringLiteral("NIE ZNALEZIONO OSOBY W KADRACH - RAPORT WADLIWY");
// Context name given with errors and remarks about the employer's own data.
const QString kDaneFirmy = QStringLiteral("DANE FIRMY");

// The second (correspondence) address field when set, else the first.
QString Koresp(const QString& z, const QString& a) { return Przytnij(z).isEmpty() ? a : z; }

// A date in March gives "3", with no leading zero; a zero date gives an empty string, so the
// column or element stays empty.
QString Miesiac(TDataSeryjna d) { return d == 0 ? QString() : QString::number(QDateZDaty(d).month()); }
QString Rok(TDataSeryjna d) { return d == 0 ? QString() : QString::number(QDateZDaty(d).year()); }

// Kind test for declaration, contact, identification and correction runs: any PPK participant.
bool Uczestnik(const TrekordKadr& R) { return R.NalezyDoPPK(); }
// Registration takes only participants whose EwidencjaPPK is blank after trimming.
bool DoRejestracji(const TrekordKadr& R) { return R.NalezyDoPPK() && Przytnij(R.EwidencjaPPK).isEmpty(); }
// Dismissal takes participants with a nonzero Zwolniony date.
bool Zwolniony(const TrekordKadr& R) { return R.NalezyDoPPK() && R.Zwolniony != 0; }

// The persons of an HR kind: the one of the HR window or every HR record of
// the run, each passing the kind's test; false when nobody was written.
bool OsobyKadr(const std::function<bool(const TrekordKadr&)>& warunek,
               const std::function<void(const TrekordKadr&)>& osoba, bool tylkoJedna)
{
    const TparPPK& p = ParPPK();
    // Wraps the caller's writer so the kind's test is applied and Osoba is set before anything
    // about the person is written.
    auto jedna = [&](const TrekordKadr& R) {
        if (!warunek(R))
            return;
        StanPPK().Osoba = R.Godnosc;
        osoba(R);
    };
    // One person, the HR window's FRKosoby, is used when the caller asks for it or when the
    // parameters point at one person (FtoOsoba). A record failing the test then writes nothing.
    if (tylkoJedna || p.FtoOsoba) {
        jedna(p.FRKosoby);
        // The single-person result comes from BrakOsobyPPK and the all-persons result from
        // BrakOsobPPK.
        return !BrakOsobyPPK();
    }
    // HR must be loaded into StanPPK().Kadry before the loop reads it.
    WczytajKadryPPK();
    for (const TrekordKadr& R : StanPPK().Kadry)
        jedna(R);
    return !BrakOsobPPK();
}

// A participant's basic contribution below the statutory one is the reduced
// one, whether or not the payment's mark was ticked.
bool ObnizonaSkladkaPPK(const TrekordPlac& r)
{
    // Suppose Ostatnia() is 2. A rate of 1.5 is below 1.995 and counts as reduced, while 2 or
    // 1.996 does not. A rate of 0 never counts, because only positive rates are tested.
    return r.ObnizSklaPPK || (r.PrcPPKpdsPan > 0 && r.PrcPPKpdsPan < SkladkaPodstawowaPPK.Ostatnia() - 0.005);
}

// The month the contributions are for: the one typed, else the latest list
// period of the set's payments that concern PPK.
TDataSeryjna OkresSkladek()
{
    const TparPPK& p = ParPPK();
    // A typed contribution date always wins over the payments.
    if (p.FdataSklad != 0)
        return p.FdataSklad;
    // rm is a year-and-month index; std::max keeps the largest, which the comment above takes as
    // the latest period.
    int rm = 0;
    for (const TrekordPlac& r : StanPPK().Place.aWyplaty())
        if (r.DotyczyPPK())
            rm = std::max(rm, r.RokMiesLis());
    // Gives the first day of that month. With no PPK payment rm stays 0, the result is 0, and
    // ZA_MIESIAC and ZA_ROK come out empty.
    return rm > 0 ? DataZQDate(QDate(RokZIndeksu(rm), MiesiacZIndeksu(rm), 1)) : 0;
}

// The persons of the list set's payments that concern PPK, each with the
// sum of those payments and the HR record (an empty one with an error when
// the person is missing from HR); false when nobody was written.
bool OsobySkladek(const std::function<void(const TrekordKadr&, const TrekordPlac&)>& osoba)
{
    // Payments are loaded before the package in StanPPK().Place is used.
    WczytajPlacePPK();
    TpaczkaPlacowa& P = StanPPK().Place;
    // Initialised before the persons are listed and summed over the same package.
    P.InicjujUniOsoby();
    std::vector<Tgodnosc> osoby;
    P.DajGodnosci(osoby);
    const TtestRekorduPlac ppk = [](const TrekordPlac& r) { return r.DotyczyPPK(); };
    for (const Tgodnosc& G : osoby) {
        TrekordPlac suma;
        // A person whose sum of PPK payments is not ok is skipped: no row, no count, no error.
        if (!P.SumaOsobyOk(G, ppk, suma, nullptr))
            continue;
        std::vector<const TrekordPlac*> wyplaty;
        P.DajPakeOsoby(G, wyplaty);
        // The reduced mark is checked payment by payment, because ObnizonaSkladkaPPK looks at each
        // payment's mark and rate. One reduced PPK payment marks the whole sum.
        for (const TrekordPlac* r : wyplaty)
            if (r->DotyczyPPK() && ObnizonaSkladkaPPK(*r))
                suma.ObnizSklaPPK = true;
        // The name goes on the sum before the HR lookup, which receives the sum record.
        suma.Godnosc = G;
        TrekordKadr K = ZnajdzKadryPPK(suma);
        // A missing person gets a cleared record that keeps only the name. Identification fields
        // other than the names are then empty.
        if (!K.ZNALEZIONO) {
            K.Czysc();
            K.Godnosc = G;
        }
        // Osoba is set before BladPPK and before the writer runs, so both happen under this
        // person.
        StanPPK().Osoba = K.Godnosc;
        if (!K.ZNALEZIONO)
            BladPPK(kKadryBrak);
        // Runs for found and missing persons alike.
        osoba(K, suma);
    }
    return !BrakOsobPPK();
}

// ------------------------------------------------------------------- CSV

class TwierszCsv {
public:
    // k maps titles to positions, and w starts as the titles themselves. With FnaglowkiCsv set,
    // the first Dopisz writes the title row, which is not counted as a person.
    explicit TwierszCsv(const QStringList& tytuly)
    {
        k.IniTytuly(tytuly);
        w = tytuly;
        if (ParPPK().FnaglowkiCsv)
            Dopisz(false);
    }
    // Looks the column up by title. Kinds whose titles repeat use UstawNr, because a title alone
    // cannot tell two same-named columns apart.
    void Ustaw(const QString& tytul, const QString& wartosc, const QString& komunikat = QString())
    {
        UstawNr(k.Indx(tytul), wartosc, komunikat);
    }
    // By position, for the kind whose titles repeat.
    void UstawNr(int i, const QString& wartosc, const QString& komunikat = QString())
    {
        // The value is trimmed. An empty value raises the given remark through UwagaWgKodu and
        // skips the code page check.
        w[i] = Przytnij(wartosc);
        if (w[i].isEmpty()) {
            UwagaWgKodu(komunikat);
            return;
        }
        int brak = 0;
        // brak counts characters outside Windows-1250; any count above zero raises one error
        // naming the column's title.
        KodujBezZamiennikow(w[i], KodStrony_1250, brak);
        if (brak > 0)
            BladPPK(QStringLiteral("kolumna ") + k.aTytuly[i]
                    + QStringLiteral(" - znaki spoza strony kodowej Windows-1250 zastąpiono znakiem \"?\""));
    }
    // Clears every value, including the title row left by the constructor, then numbers the row in
    // LP.
    void Nowy()
    {
        Tcppk::Czysc(w);
        Ustaw(QStringLiteral("LP"), NumerWierszaPPK());
    }
    // The identification of every kind but registration: columns 2 to 7.
    void Identyfikacja(const TrekordKadr& R, int od = 1)
    {
        const TstanPPK& s = StanPPK();
        UstawNr(od, R.Pesel);
        UstawNr(od + 1, s.RodzajDok);
        UstawNr(od + 2, s.NumerDok);
        UstawNr(od + 4, R.Godnosc.nazwisko);
        UstawNr(od + 5, R.Godnosc.imie);
    }
    // Each value goes through EksCsv into one line ended by CRLF. Only person rows raise IleOsob.
    void Dopisz(bool osoba = true)
    {
        TstanPPK& s = StanPPK();
        QString linia;
        s.EksCsv.IniWiersz(linia);
        for (const QString& v : w)
            s.EksCsv.DodajStrg(linia, v);
        s.Tresc += linia + QStringLiteral("\r\n");
        if (osoba)
            ++s.IleOsob;
    }

    // Title-to-position map; its aTytuly gives the column name used in code page errors.
    Tcppk k;
    // Current row values, indexed by position, the same length as the title list.
    QStringList w;
};

// Saves the whole text collected in Tresc and hands the save's result to ZakonczPlikPPK.
void ZapiszCsv()
{
    TstanPPK& s = StanPPK();
    ZakonczPlikPPK(s.EksCsv.ZapisCsvAUTO(s.Tresc, nullptr, QString()));
}

// Converts n UTF-8 C strings into a list, keeping their order.
QStringList Tytuly(const char* const* t, int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QString::fromUtf8(t[i]);
    return w;
}

// Defines a function returning a title list built once, on its first call, from the given
// literals.
#define ZV_TYTULY(nazwa, ...)                                                                                          \
    const QStringList& nazwa()                                                                                         \
    {                                                                                                                  \
        static const char* const t[] = {__VA_ARGS__};                                                                  \
        static const QStringList w = Tytuly(t, static_cast<int>(std::size(t)));                                        \
        return w;                                                                                                      \
    }

// ------------------------------------------------------------------- XML

QString ZnakiXml(const QString& tekst)
{
    QString w;
    for (const QChar z : tekst) {
        switch (z.unicode()) {
        case u'&': w += QStringLiteral("&#x26;"); break;
        case u'<': w += QStringLiteral("&#x3C;"); break;
        case u'>': w += QStringLiteral("&#x3E;"); break;
        case u'"': w += QStringLiteral("&#x22;"); break;
        case u'\'': w += QStringLiteral("&#x27;"); break;
        default: w += z;
        }
    }
    return w;
}

// Every XML line, like every CSV row, ends with CRLF.
void LiniaXml(const QString& linia) { StanPPK().Tresc += linia + QStringLiteral("\r\n"); }
void OtworzElementPPK(const QString& nazwa) { LiniaXml(u'<' + nazwa + u'>'); }
void ZamknijElementPPK(const QString& nazwa) { LiniaXml(QStringLiteral("</") + nazwa + u'>'); }

// zawsze decides what happens with an empty value: true writes an empty element after the remark,
// false omits the element.
void ElementPPK(const QString& nazwa, const QString& wartosc, bool zawsze, const QString& komunikat = QString(),
                const QString& kto = QString())
{
    // A value element is one line: a line break is written as in CSV.
    QString v = Przytnij(wartosc);
    // "a\r\nb" becomes "a|b". A lone "\n" vanishes and a lone "\r" becomes "|", so the element
    // always fits on one line.
    v.remove(u'\n');
    v.replace(u'\r', u'|');
    if (v.isEmpty()) {
        UwagaWgKodu(komunikat, kto);
        if (!zawsze)
            return;
    }
    LiniaXml(u'<' + nazwa + u'>' + ZnakiXml(v) + QStringLiteral("</") + nazwa + u'>');
}

// Keeps ASCII digits only; "123-456-32-18" becomes "1234563218", and an empty or digitless text
// gives an empty string.
QString CyfryPlikiPPK(const QString& tekst)
{
    QString w;
    for (const QChar z : tekst)
        if (z >= u'0' && z <= u'9')
            w += z;
    return w;
}

void NaglowekXmlPPK()
{
    const TparPPK& p = ParPPK();
    // The declaration says UTF-8, which matches the UTF save in PlikXml.
    LiniaXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    LiniaXml(QStringLiteral("<PPK wersja=\"1.0\">"));
    ElementPPK(QStringLiteral("WERSJA"), QStringLiteral("GRUPA_PPK 1.02"), true);
    // The time comes from FczasPliku and the date from FdataPliku. For example, 9:05:03 is written
    // as "09:05:03" after the date.
    const QTime t = QDateTimeZDaty(p.FczasPliku).time();
    ElementPPK(QStringLiteral("GENERACJA"),
               DataPPK(p.FdataPliku) + u' ' + QString::asprintf("%02d:%02d:%02d", t.hour(), t.minute(), t.second()),
               true);
}

void PracodawcaXmlPPK()
{
    const TwartosciFirmy& f = ParPPK().Wartosci();
    const QString nip = CyfryPlikiPPK(f.F_NIP);
    const QString regon = CyfryPlikiPPK(f.F_REGON);
    // A NIP must have 10 digits and a REGON 9 or 14. A failed check only raises an error; the
    // element is still written if nonempty and omitted if empty.
    if (nip.size() != 10)
        BladPPK(QStringLiteral("brak lub wadliwy NIP"), kDaneFirmy);
    if (regon.size() != 9 && regon.size() != 14)
        BladPPK(QStringLiteral("brak lub wadliwy REGON"), kDaneFirmy);
    OtworzElementPPK(QStringLiteral("PRACODAWCA"));
    ElementPPK(QStringLiteral("NIP"), nip, false);
    ElementPPK(QStringLiteral("REGON"), regon, false);
    // The owner's document is written only when both numbers are empty and the firm is a natural
    // person. Code "1" gives "D" and "2" gives "P"; any other code gives an empty type, which
    // raises the remark and omits the element.
    if (nip.isEmpty() && regon.isEmpty() && f.F_OSOBAFIZ) {
        const QString kod = Przytnij(f.O_KODDOKUM);
        const QString typ = kod == QLatin1String("1") ? QStringLiteral("D")
                            : kod == QLatin1String("2") ? QStringLiteral("P")
                                                         : QString();
        ElementPPK(QStringLiteral("DOK_TOZ_TYP"), typ, false, QStringLiteral("XBrak kodu dokumentu właściciela"),
                   kDaneFirmy);
        ElementPPK(QStringLiteral("DOK_TOZ_SYM"), f.O_NUMDOKUM, false,
                   QStringLiteral("XBrak numeru dokumentu właściciela"), kDaneFirmy);
    }
    ElementPPK(QStringLiteral("NR_UMOWY_PPK"), f.I_UMOWA_PPK, false);
    ElementPPK(QStringLiteral("KONTAKT"), f.I_OSOBA_PPK, false);
    ZamknijElementPPK(QStringLiteral("PRACODAWCA"));
}

// The person's data after SprawdzOsobePPK on R; with the register number
// for the identification of a participant.
void DaneOsobyXml(const TrekordKadr& R, bool zNumerem)
{
    // The check runs first, because the country, document kind and document number are then read
    // from StanPPK rather than from R.
    SprawdzOsobePPK(R);
    const TstanPPK& s = StanPPK();
    ElementPPK(QStringLiteral("IMIE"), R.Godnosc.imie, true);
    ElementPPK(QStringLiteral("IMIE_2"), R.Imie2, false);
    ElementPPK(QStringLiteral("NAZWISKO"), R.Godnosc.nazwisko, true);
    ElementPPK(QStringLiteral("PLEC"), PlecPPK(R), false);
    ElementPPK(QStringLiteral("OBYW"), s.KodKraju, true);
    // PESEL is forced as an element only when ObywatelPL() holds. Otherwise it is written only if
    // present.
    ElementPPK(QStringLiteral("NR_PESEL"), R.Pesel, ObywatelPL());
    ElementPPK(QStringLiteral("DATA_UR"), DataPPK(R.Urodzony), false, QStringLiteral("XBrak daty urodzenia"));
    ElementPPK(QStringLiteral("DOK_TOZ_TYP"), s.RodzajDok, false);
    ElementPPK(QStringLiteral("DOK_TOZ_SYM"), s.NumerDok, false);
    // The register number is written only for the participant's identification, not for changed
    // data.
    if (zNumerem)
        ElementPPK(QStringLiteral("ID_PPK"), R.EwidencjaPPK, false);
}

// The identification block that opens every participant in every XML kind.
void UczestnikXmlPPK(const TrekordKadr& R) { DaneOsobyXml(R, true); }

// An XML run: the header and employer, the participants written by osoby
// (each inside UCZESTNIK), then the save.
void PlikXml(const std::function<bool(const std::function<void(const std::function<void()>&)>&)>& osoby)
{
    // false here against true in the CSV runs; the same process start serves both formats.
    InicjujProcesPPK(false);
    NaglowekXmlPPK();
    PracodawcaXmlPPK();
    OtworzElementPPK(QStringLiteral("DANE_UCZESTNIKA"));
    // Wraps one person's content in UCZESTNIK and counts the person only after the element is
    // closed.
    const auto uczestnik = [](const std::function<void()>& tresc) {
        OtworzElementPPK(QStringLiteral("UCZESTNIK"));
        tresc();
        ZamknijElementPPK(QStringLiteral("UCZESTNIK"));
        ++StanPPK().IleOsob;
    };
    // When no person was written, the run stops with DANE_UCZESTNIKA and PPK left open and no
    // save.
    if (!osoby(uczestnik))
        return;
    ZamknijElementPPK(QStringLiteral("DANE_UCZESTNIKA"));
    ZamknijElementPPK(QStringLiteral("PPK"));
    TstanPPK& s = StanPPK();
    // Saved as UTF-8 XML, and the save's result is passed to ZakonczPlikPPK.
    ZakonczPlikPPK(s.EksXml.ZapisXmlUTF(s.Tresc, false, nullptr, QString()));
}

using Tuczestnik = std::function<void(const std::function<void()>&)>;

// An XML run over HR persons: identification, then the kind's block.
void PlikXmlKadr(const std::function<bool(const TrekordKadr&)>& warunek,
                 const std::function<void(const TrekordKadr&)>& blok, bool tylkoJedna = false)
{
    // Nesting per person: the person selection, then the UCZESTNIK wrapper, then the
    // identification and finally the kind's block.
    PlikXml([&](const Tuczestnik& uczestnik) {
        return OsobyKadr(
            warunek,
            [&](const TrekordKadr& R) {
                uczestnik([&] {
                    UczestnikXmlPPK(R);
                    blok(R);
                });
            },
            tylkoJedna);
    });
}

// All six elements are always written, even for zero amounts, so every correction and contribution
// carries the full set.
void Kwoty(const QString& okres, double uczPod, double uczDod, double firPod, double firDod, bool obniz)
{
    ElementPPK(QStringLiteral("SKL_ZA_OKRES"), okres, true);
    ElementPPK(QStringLiteral("UCZ_WAR_POD"), LiczbaPPK(uczPod), true);
    ElementPPK(QStringLiteral("UCZ_WAR_DOD"), LiczbaPPK(uczDod), true);
    ElementPPK(QStringLiteral("FIR_WAR_POD"), LiczbaPPK(firPod), true);
    ElementPPK(QStringLiteral("FIR_WAR_DOD"), LiczbaPPK(firDod), true);
    ElementPPK(QStringLiteral("UCZ_OBNIZ_SKL_POD"), FlagaPPK(obniz), true);
}

QString ProcentDeklaracji()
{
    // A negative FprcSkDek means no percentage and gives an empty value; 0 or more is formatted by
    // LiczbaPPK.
    return ParPPK().FprcSkDek < 0 ? QString() : LiczbaPPK(ParPPK().FprcSkDek);
}

// A CSV run over HR persons.
void PlikCsvKadr(const QStringList& tytuly, const std::function<bool(const TrekordKadr&)>& warunek,
                 const std::function<void(TwierszCsv&, const TrekordKadr&)>& wartosci, bool tylkoJedna = false,
                 bool sprawdz = true)
{
    // sprawdz = false is for callers that run SprawdzOsobePPK themselves, such as identification,
    // which checks two records.
    InicjujProcesPPK(true);
    TwierszCsv w(tytuly);
    // The file is saved only when OsobyKadr reports that at least one person was written.
    if (!OsobyKadr(
            warunek,
            [&](const TrekordKadr& R) {
                w.Nowy();
                if (sprawdz)
                    SprawdzOsobePPK(R);
                wartosci(w, R);
                w.Dopisz();
            },
            tylkoJedna))
        return;
    ZapiszCsv();
}

} // namespace

// ---------------------------------------------------------------- tables

const QStringList& DeklaracjePPK()
{
    // Labels in the same order as the codes in KodDeklaracjiPPK, so one index, FtypDekla, selects
    // both.
    static const QStringList w{QStringLiteral("Zmiana składki podstawowej uczestnika PPK"),
                               QStringLiteral("Zmiana składki dodatkowej uczestnika PPK"),
                               QStringLiteral("Rezygnacja z dokonywania wpłat składek PPK"),
                               QStringLiteral("Wznowienie odprowadzania składek PPK"),
                               QStringLiteral("Wznowienie automatyczne co 4 lata wpłat składek PPK")};
    return w;
}

QString KodDeklaracjiPPK(int typ)
{
    static const QStringList w{QStringLiteral("UCZ_ZMIANA_SKŁADKI_POD"), QStringLiteral("UCZ_ZMIANA_SKŁADKI_DOD"),
                               QStringLiteral("UCZ_REZYGNACJA"), QStringLiteral("UCZ_WZNOWIENIE"),
                               QStringLiteral("UCZ_WZNOWIENIE_4")};
    // An index outside 0 to 4, for example -1 or 5, gives an empty code, which leaves the
    // declaration type empty.
    return typ >= 0 && typ < w.size() ? w[typ] : QString();
}

// Each list fixes the order and number of a kind's CSV columns. In the identification list, titles
// 8 to 17 repeat titles from 1 to 6, so that kind is filled by position.
ZV_TYTULY(TytulyRejestracjiPPK, "LP", "IMIE", "IMIE_2", "NAZWISKO", "OBYWATELSTWO", "NR_PESEL", "PLEC",
          "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER", "DATA_URODZENIA", "KONTAKT_EMAIL", "KONTAKT_TELEFON",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "DATA_ZATRUDNIENIA", "FIRMA_DZIAL_OSOBA_UPRAWNIONA_DO_DANYCH",
          "ADR_ZAMIESZKANIA_ULICA", "ADR_ZAMIESZKANIA_NR_DOMU", "ADR_ZAMIESZKANIA_NR_MIESZ",
          "ADR_ZAMIESZKANIA_KOD_POCZ", "ADR_ZAMIESZKANIA_POCZ", "ADR_ZAMIESZKANIA_MSC", "ADR_ZAMIESZKANIA_KRAJ",
          "ADR_KORESPOND_ULICA", "ADR_KORESPOND_NR_DOMU", "ADR_KORESPOND_NR_MIESZ", "ADR_KORESPOND_KOD_POCZ",
          "ADR_KORESPOND_POCZ", "ADR_KORESPOND_MSC", "ADR_KORESPOND_KRAJ", "DATA_OBOWIAZKU",
          "PRACODAWCA_WPLATA_DOD_PROCENT", "PRACODAWCA_WPLATA_DOD_OPIS")
ZV_TYTULY(TytulyDeklaracjiPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "DATA_DEKLARACJI", "TYP_DEKLARACJI",
          "PROCENT_SKLADKI", "PZIF_RACH_PPK", "ID_EPPK_UCZESTNIKA")
ZV_TYTULY(TytulyKontaktuPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "DATA_ZMIANY", "KONTAKT_EMAIL",
          "KONTAKT_TELEFON", "PZIF_RACH_PPK", "ID_EPPK_UCZESTNIKA")
ZV_TYTULY(TytulyIdentyfikacjiPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "DATA_ZMIANY",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "IMIE", "IMIE_2", "NAZWISKO", "OBYWATELSTWO", "NR_PESEL", "PLEC",
          "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER", "DATA_URODZENIA", "PZIF_RACH_PPK",
          "ID_EPPK_UCZESTNIKA")
ZV_TYTULY(TytulyZwolnieniaPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "DATA_ZWOLNIENIA", "ID_EPPK_UCZESTNIKA",
          "PZIF_RACH_PPK")
ZV_TYTULY(TytulyKorektyPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "WARTOSC_PODST_PRACOWNIKA",
          "WARTOSC_DODATK_PRACOWNIKA", "WARTOSC_PODST_PRACODAWCY", "WARTOSC_DODATK_PRACODAWCY",
          "FLAGA_OBNIZENIA_SKL_PODST_PRACOWNIKA", "ZA_MIESIAC", "ZA_ROK", "PZIF_RACH_PPK", "ID_EPPK_UCZESTNIKA")
ZV_TYTULY(TytulySkladekPPK, "LP", "NR_PESEL", "DOK_TOZSAMOSCI_RODZAJ", "DOK_TOZSAMOSCI_SERIA_NUMER",
          "UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY", "NAZWISKO", "IMIE", "WARTOSC_PODST_PRACOWNIKA",
          "WARTOSC_DODATK_PRACOWNIKA", "WARTOSC_PODST_PRACODAWCY", "WARTOSC_DODATK_PRACODAWCY", "UCZ_OBNIZ_SKL_POD",
          "ZA_MIESIAC", "ZA_ROK", "PZIF_RACH_PPK", "ID_EPPK_UCZESTNIKA")

TrekordKadr StareDanePPK(const TrekordKadr& biezacy)
{
    // FKstareId holds the earlier identity data from the parameters.
    const TrekordKadr& s = ParPPK().FKstareId;
    TrekordKadr w = biezacy;
    // Only old fields that are nonblank after trimming replace the current ones, and they are
    // stored trimmed. A blank old surname keeps the current surname.
    auto nadpisz = [](QString& cel, const QString& stary) {
        if (!Przytnij(stary).isEmpty())
            cel = Przytnij(stary);
    };
    nadpisz(w.Godnosc.nazwisko, s.Godnosc.nazwisko);
    nadpisz(w.Godnosc.imie, s.Godnosc.imie);
    nadpisz(w.Imie2, s.Imie2);
    nadpisz(w.Obywatel, s.Obywatel);
    nadpisz(w.Pesel, s.Pesel);
    nadpisz(w.KodDokum, s.KodDokum);
    nadpisz(w.Dowod, s.Dowod);
    nadpisz(w.Paszport, s.Paszport);
    // A zero old birth date keeps the current one.
    if (s.Urodzony != 0)
        w.Urodzony = s.Urodzony;
    return w;
}

// ------------------------------------------------------------------- CSV

void CsvRejestracja()
{
    const TparPPK& p = ParPPK();
    PlikCsvKadr(TytulyRejestracjiPPK(), DoRejestracji, [&](TwierszCsv& w, const TrekordKadr& R) {
        const TstanPPK& s = StanPPK();
        // A missing remark is passed as an empty string, so the empty-value remark comes out
        // empty.
        auto U = [&](const char* t, const QString& v, const char* kom = "") {
            w.Ustaw(QString::fromLatin1(t), v, QString::fromUtf8(kom));
        };
        U("IMIE", R.Godnosc.imie);
        U("IMIE_2", R.Imie2);
        U("NAZWISKO", R.Godnosc.nazwisko);
        U("OBYWATELSTWO", s.KodKraju);
        U("NR_PESEL", R.Pesel);
        U("PLEC", PlecPPK(R));
        U("DOK_TOZSAMOSCI_RODZAJ", s.RodzajDok);
        U("DOK_TOZSAMOSCI_SERIA_NUMER", s.NumerDok);
        U("DATA_URODZENIA", DataPPK(R.Urodzony), "XBrak daty urodzenia");
        // Correspondence fields use the Z_ value when it is nonblank and the residence value
        // otherwise, for e-mail and phone as well.
        U("KONTAKT_EMAIL", Koresp(R.Z_Email, R.Email));
        U("KONTAKT_TELEFON", TelefonPPK(Koresp(R.Z_Telefon, R.Telefon), false));
        U("DATA_ZATRUDNIENIA", DataPPK(R.Zatrudniony), "XBrak daty zatrudnienia");
        U("ADR_ZAMIESZKANIA_ULICA", R.Ulica);
        U("ADR_ZAMIESZKANIA_NR_DOMU", R.Dom, "XBrak numeru domu zamieszk.");
        U("ADR_ZAMIESZKANIA_NR_MIESZ", R.Mieszk);
        U("ADR_ZAMIESZKANIA_KOD_POCZ", R.Kod, "XBrak kodu pocztowego zamieszk.");
        U("ADR_ZAMIESZKANIA_POCZ", R.Poczta);
        U("ADR_ZAMIESZKANIA_MSC", R.Miasto, "XBrak miejscowości zamieszk.");
        // The country goes through KodKrajuPPK with a label naming which address it belongs to.
        U("ADR_ZAMIESZKANIA_KRAJ", KodKrajuPPK(R.Kraj, QStringLiteral("Kraj zamieszk.")));
        U("ADR_KORESPOND_ULICA", Koresp(R.Z_Ulica, R.Ulica));
        U("ADR_KORESPOND_NR_DOMU", Koresp(R.Z_Dom, R.Dom), "XBrak numeru domu do korespond.");
        U("ADR_KORESPOND_NR_MIESZ", Koresp(R.Z_Mieszk, R.Mieszk));
        U("ADR_KORESPOND_KOD_POCZ", Koresp(R.Z_Kod, R.Kod), "XBrak kodu pocztowego do korespond.");
        U("ADR_KORESPOND_POCZ", Koresp(R.Z_Poczta, R.Poczta));
        U("ADR_KORESPOND_MSC", Koresp(R.Z_Miasto, R.Miasto), "XBrak miejscowości do korespond.");
        U("ADR_KORESPOND_KRAJ", KodKrajuPPK(Koresp(R.Z_Kraj, R.Kraj), QStringLiteral("Kraj do korespond.")));
        U("DATA_OBOWIAZKU", DataPPK(p.FdataObRej));
        U("PRACODAWCA_WPLATA_DOD_PROCENT", LiczbaPPK(R.ProcPPKdodZak));
    });
}

void CsvDeklaracja()
{
    const TparPPK& p = ParPPK();
    PlikCsvKadr(TytulyDeklaracjiPPK(), Uczestnik, [&](TwierszCsv& w, const TrekordKadr& R) {
        w.Identyfikacja(R);
        w.Ustaw(QStringLiteral("DATA_DEKLARACJI"), DataPPK(p.FdataDekl));
        // FtypDekla selects the code; an out-of-range value gives an empty TYP_DEKLARACJI.
        w.Ustaw(QStringLiteral("TYP_DEKLARACJI"), KodDeklaracjiPPK(p.FtypDekla));
        w.Ustaw(QStringLiteral("PROCENT_SKLADKI"), ProcentDeklaracji());
        w.Ustaw(QStringLiteral("ID_EPPK_UCZESTNIKA"), R.EwidencjaPPK);
    });
}

void CsvKontakt()
{
    const TparPPK& p = ParPPK();
    PlikCsvKadr(
        TytulyKontaktuPPK(), Uczestnik,
        [&](TwierszCsv& w, const TrekordKadr& R) {
            w.Identyfikacja(R);
            w.Ustaw(QStringLiteral("DATA_ZMIANY"), DataPPK(p.FDataKont));
            w.Ustaw(QStringLiteral("KONTAKT_EMAIL"), p.FmailKont);
            w.Ustaw(QStringLiteral("KONTAKT_TELEFON"), TelefonPPK(p.FTeleKont, true));
            w.Ustaw(QStringLiteral("ID_EPPK_UCZESTNIKA"), R.EwidencjaPPK);
        },
        true);
}

void CsvIdentyfikacja()
{
    const TparPPK& p = ParPPK();
    PlikCsvKadr(
        TytulyIdentyfikacjiPPK(), Uczestnik,
        [&](TwierszCsv& w, const TrekordKadr& R) {
            // The old data identify the participant; remarks name the old name.
            const TrekordKadr stary = StareDanePPK(R);
            TstanPPK& s = StanPPK();
            s.Osoba = stary.Godnosc;
            // This check fills the document fields in StanPPK for the old identity. Identyfikacja
            // must read them before the second check overwrites them.
            SprawdzOsobePPK(stary);
            w.Identyfikacja(stary);
            // Column 7 is DATA_ZMIANY. Columns 8 and 18 stay empty after Nowy.
            w.UstawNr(7, DataPPK(p.FDataIden));
            s.Osoba = R.Godnosc;
            // The second check refills StanPPK for the new data in columns 9 to 17.
            SprawdzOsobePPK(R);
            w.UstawNr(9, R.Godnosc.imie);
            w.UstawNr(10, R.Imie2);
            w.UstawNr(11, R.Godnosc.nazwisko);
            w.UstawNr(12, s.KodKraju);
            w.UstawNr(13, R.Pesel);
            w.UstawNr(14, PlecPPK(R));
            w.UstawNr(15, s.RodzajDok);
            w.UstawNr(16, s.NumerDok);
            w.UstawNr(17, DataPPK(R.Urodzony), QStringLiteral("XBrak daty urodzenia"));
            // Column 19 is ID_EPPK_UCZESTNIKA.
            w.UstawNr(19, R.EwidencjaPPK);
        },
        true, false);
}

void CsvZwolnienie()
{
    PlikCsvKadr(TytulyZwolnieniaPPK(), Zwolniony, [](TwierszCsv& w, const TrekordKadr& R) {
        w.Identyfikacja(R);
        // The dismissal date is the HR Zwolniony date, which Zwolniony() requires to be nonzero.
        w.Ustaw(QStringLiteral("DATA_ZWOLNIENIA"), DataPPK(R.Zwolniony));
        w.Ustaw(QStringLiteral("ID_EPPK_UCZESTNIKA"), R.EwidencjaPPK);
    });
}

void CsvKorekta()
{
    const TparPPK& p = ParPPK();
    PlikCsvKadr(TytulyKorektyPPK(), Uczestnik, [&](TwierszCsv& w, const TrekordKadr& R) {
        w.Identyfikacja(R);
        // The amounts and the mark come from the parameters, so every participant's row carries
        // the same values.
        w.Ustaw(QStringLiteral("WARTOSC_PODST_PRACOWNIKA"), LiczbaPPK(p.FUczPodKor));
        w.Ustaw(QStringLiteral("WARTOSC_DODATK_PRACOWNIKA"), LiczbaPPK(p.FUczDodKor));
        w.Ustaw(QStringLiteral("WARTOSC_PODST_PRACODAWCY"), LiczbaPPK(p.FFirPodKor));
        w.Ustaw(QStringLiteral("WARTOSC_DODATK_PRACODAWCY"), LiczbaPPK(p.FFirDodKor));
        w.Ustaw(QStringLiteral("FLAGA_OBNIZENIA_SKL_PODST_PRACOWNIKA"), FlagaPPK(p.FObnizaKor));
        // Month and year both come from FdataKorek; a zero date leaves both empty.
        w.Ustaw(QStringLiteral("ZA_MIESIAC"), Miesiac(p.FdataKorek));
        w.Ustaw(QStringLiteral("ZA_ROK"), Rok(p.FdataKorek));
        w.Ustaw(QStringLiteral("ID_EPPK_UCZESTNIKA"), R.EwidencjaPPK);
    });
}

void CsvSkladki()
{
    // Contributions select persons from payments instead of HR, so they skip PlikCsvKadr and
    // manage the row themselves.
    InicjujProcesPPK(true);
    TwierszCsv w(TytulySkladekPPK());
    if (!OsobySkladek([&](const TrekordKadr& R, const TrekordPlac& S) {
            w.Nowy();
            SprawdzOsobePPK(R);
            w.Identyfikacja(R);
            w.Ustaw(QStringLiteral("WARTOSC_PODST_PRACOWNIKA"), LiczbaPPK(S.WarPPKpdsPan));
            w.Ustaw(QStringLiteral("WARTOSC_DODATK_PRACOWNIKA"), LiczbaPPK(S.WarPPKdodPan));
            w.Ustaw(QStringLiteral("WARTOSC_PODST_PRACODAWCY"), LiczbaPPK(S.WarPPKpdsFir));
            w.Ustaw(QStringLiteral("WARTOSC_DODATK_PRACODAWCY"), LiczbaPPK(S.WarPPKdodFir));
            w.Ustaw(QStringLiteral("UCZ_OBNIZ_SKL_POD"), FlagaPPK(S.ObnizSklaPPK));
            // OkresSkladek is computed again for each row; it returns the same month while the
            // parameters and payments stay unchanged.
            w.Ustaw(QStringLiteral("ZA_MIESIAC"), Miesiac(OkresSkladek()));
            w.Ustaw(QStringLiteral("ZA_ROK"), Rok(OkresSkladek()));
            w.Ustaw(QStringLiteral("ID_EPPK_UCZESTNIKA"), R.EwidencjaPPK);
            w.Dopisz();
        }))
        return;
    ZapiszCsv();
}

// ------------------------------------------------------------------- XML

void XmlRejestracja()
{
    const TparPPK& p = ParPPK();
    PlikXmlKadr(DoRejestracji, [&](const TrekordKadr& R) {
        auto E = [](const char* n, const QString& v, bool zawsze, const char* kom = "") {
            ElementPPK(QString::fromLatin1(n), v, zawsze, QString::fromUtf8(kom));
        };
        OtworzElementPPK(QStringLiteral("REJESTRACJA"));
        // The obligation date goes through OkresPPK, while the other dates go through DataPPK.
        E("DATA_OBOWIAZKU", OkresPPK(p.FdataObRej), false);
        E("DATA_ZATRUDNIENIA", DataPPK(R.Zatrudniony), false, "XBrak daty zatrudnienia");
        E("KONTAKT_EMAIL", Koresp(R.Z_Email, R.Email), false);
        E("KONTAKT_TEL", TelefonPPK(Koresp(R.Z_Telefon, R.Telefon), false), false);
        // Residence country, postal code, town and house number, plus the employer's extra
        // percentage, are always written. The other elements are omitted when empty.
        E("ADR_ZAM_KRAJ", KodKrajuPPK(R.Kraj, QStringLiteral("Kraj zamieszk.")), true);
        E("ADR_ZAM_KOD_POCZ", R.Kod, true, "XBrak kodu pocztowego zamieszk.");
        E("ADR_ZAM_MSC", R.Miasto, true, "XBrak miejscowości zamieszk.");
        E("ADR_ZAM_ULICA", R.Ulica, false);
        E("ADR_ZAM_NR_DOMU", R.Dom, true, "XBrak numeru domu zamieszk.");
        E("ADR_ZAM_NR_MIESZ", R.Mieszk, false);
        E("ADR_KOR_KRAJ", KodKrajuPPK(Koresp(R.Z_Kraj, R.Kraj), QStringLiteral("Kraj do korespond.")), false);
        E("ADR_KOR_KOD_POCZ", Koresp(R.Z_Kod, R.Kod), false, "XBrak kodu pocztowego do korespond.");
        E("ADR_KOR_MSC", Koresp(R.Z_Miasto, R.Miasto), false, "XBrak miejscowości do korespond.");
        E("ADR_KOR_ULICA", Koresp(R.Z_Ulica, R.Ulica), false);
        E("ADR_KOR_NR_DOMU", Koresp(R.Z_Dom, R.Dom), false, "XBrak numeru domu do korespond.");
        E("ADR_KOR_NR_MIESZ", Koresp(R.Z_Mieszk, R.Mieszk), false);
        E("FIR_SKL_DOD_PROCENT", LiczbaPPK(R.ProcPPKdodZak), true);
        ZamknijElementPPK(QStringLiteral("REJESTRACJA"));
    });
}

void XmlDeklaracja()
{
    const TparPPK& p = ParPPK();
    // The block ignores the person; every participant gets the same declaration from the
    // parameters.
    PlikXmlKadr(Uczestnik, [&](const TrekordKadr&) {
        OtworzElementPPK(QStringLiteral("DANE_DEKLARACJI"));
        OtworzElementPPK(QStringLiteral("DEKLARACJA"));
        ElementPPK(QStringLiteral("DATA_DEKLARACJI"), DataPPK(p.FdataDekl), false);
        ElementPPK(QStringLiteral("TYP_DEKLARACJI"), KodDeklaracjiPPK(p.FtypDekla), false);
        ElementPPK(QStringLiteral("PROCENT_SKLADKI"), ProcentDeklaracji(), false);
        ZamknijElementPPK(QStringLiteral("DEKLARACJA"));
        ZamknijElementPPK(QStringLiteral("DANE_DEKLARACJI"));
    });
}

void XmlKontakt()
{
    const TparPPK& p = ParPPK();
    // Runs for a single person only, with the contact data taken from the parameters.
    PlikXmlKadr(
        Uczestnik,
        [&](const TrekordKadr&) {
            OtworzElementPPK(QStringLiteral("DANE_ZMIANA"));
            ElementPPK(QStringLiteral("DATA_ZMIANY"), DataPPK(p.FDataKont), false);
            ElementPPK(QStringLiteral("KONTAKT_EMAIL"), p.FmailKont, false);
            ElementPPK(QStringLiteral("KONTAKT_TEL"), TelefonPPK(p.FTeleKont, true), false);
            ZamknijElementPPK(QStringLiteral("DANE_ZMIANA"));
        },
        true);
}

void XmlIdentyfikacja()
{
    const TparPPK& p = ParPPK();
    PlikXml([&](const Tuczestnik& uczestnik) {
        return OsobyKadr(
            Uczestnik,
            [&](const TrekordKadr& R) {
                uczestnik([&] {
                    // Old identity first: UczestnikXmlPPK writes it with ID_PPK. The new data
                    // follow inside UCZESTNIK_ZMIANA without the number.
                    const TrekordKadr stary = StareDanePPK(R);
                    StanPPK().Osoba = stary.Godnosc;
                    UczestnikXmlPPK(stary);
                    OtworzElementPPK(QStringLiteral("UCZESTNIK_ZMIANA"));
                    ElementPPK(QStringLiteral("DATA_ZMIANY"), DataPPK(p.FDataIden), false);
                    // Osoba is switched before the new data are checked, so their remarks come
                    // under the new name.
                    StanPPK().Osoba = R.Godnosc;
                    DaneOsobyXml(R, false);
                    ZamknijElementPPK(QStringLiteral("UCZESTNIK_ZMIANA"));
                });
            },
            true);
    });
}

void XmlZwolnienie()
{
    PlikXmlKadr(Zwolniony, [](const TrekordKadr& R) {
        OtworzElementPPK(QStringLiteral("ZWOLNIENIE"));
        // The date is omitted when empty, although Zwolniony() already requires it to be nonzero.
        ElementPPK(QStringLiteral("DATA_ZWOLNIENIA"), DataPPK(R.Zwolniony), false);
        ZamknijElementPPK(QStringLiteral("ZWOLNIENIE"));
    });
}

void XmlKorekta()
{
    const TparPPK& p = ParPPK();
    PlikXmlKadr(Uczestnik, [&](const TrekordKadr&) {
        OtworzElementPPK(QStringLiteral("DANE_KOREKT"));
        OtworzElementPPK(QStringLiteral("KOREKTA"));
        // The period comes from FdataKorek and the amounts from the parameters, the same for every
        // participant.
        Kwoty(OkresPPK(p.FdataKorek), p.FUczPodKor, p.FUczDodKor, p.FFirPodKor, p.FFirDodKor, p.FObnizaKor);
        ZamknijElementPPK(QStringLiteral("KOREKTA"));
        ZamknijElementPPK(QStringLiteral("DANE_KOREKT"));
    });
}

void XmlSkladki()
{
    PlikXml([&](const Tuczestnik& uczestnik) {
        return OsobySkladek([&](const TrekordKadr& R, const TrekordPlac& S) {
            uczestnik([&] {
                // R may be a cleared record for a person missing from HR. The amounts are the
                // person's sums of PPK payments for the period given by OkresSkladek.
                UczestnikXmlPPK(R);
                OtworzElementPPK(QStringLiteral("SKLADKA"));
                Kwoty(OkresPPK(OkresSkladek()), S.WarPPKpdsPan, S.WarPPKdodPan, S.WarPPKpdsFir, S.WarPPKdodFir,
                      S.ObnizSklaPPK);
                ZamknijElementPPK(QStringLiteral("SKLADKA"));
            });
        });
    });
}
