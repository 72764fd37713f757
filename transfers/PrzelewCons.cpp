/*
 * Keeps the transfer parameters and the ordering-party descriptions in stored INI texts reached
 * only through hooks, and merges this workstation's changes into them. Each change reads the
 * stored text and lets a function rewrite it. The result is written back only when it differs,
 * inside the transaction hook when one is set. Parameter saves either overwrite the chosen kind's
 * own keys or do a three-way merge from an earlier text. Description saves merge the five variants
 * against the copy last read. A conflict raises EKonfliktPrzelewow with a message naming each
 * parameter or variant and both values.
 */
#include "transfers/PrzelewCons.h"

#include "framework/core/Bledy.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/VirIni.h"

#include <QImage>
#include <algorithm>

// When a hook is unset, document, description and picture access raise an error, the bookmark
// reads 0 and writes nothing, the picture test answers false, and a change runs without a
// transaction.
std::function<void(TModulBazy*, bool, QStringList&)> HakDokumentuPrzelewow;
std::function<void(Tfirma&, bool, QStringList&)> HakZleceniodawcowPrzelewu;
std::function<void(Tfirma&, bool, int&)> HakZakladkiPrzelewow;
std::function<bool(TModulBazy*, TrodzajBMPprzelewu, QImage&)> HakObrazkowPrzelewu;
std::function<bool(TModulBazy*, TrodzajBMPprzelewu)> HakJestObrazkaPrzelewu;
std::function<void(TModulBazy*, const std::function<void()>&)> HakTransakcjiDokumentuPrzelewow;
std::function<void(Tfirma&, const std::function<void()>&)> HakTransakcjiZleceniodawcowPrzelewu;

namespace {


// The INI key of each parameter, indexed by parameter number.
const char* const kKlucze[IleParametrowPrzelewu] = {
    "StartDruk",     "FontRachNazwa", "FontRachWysok", "FontRachStyl",  "FontKwotyNazwa", "FontKwotyWysok",
    "FontKwotyStyl", "FontInneNazwa", "FontInneWysok", "FontInneStyl",  "DuzymiLiterami", "KolorNaSzare",
    "xy_Margines",   "StopDruk",      "StartExport",   "ExpDuzeLitery", "PolskieLitery",  "ExportFolder",
    "PlikExtend",    "MaxLenNazwy",   "AkceptNazwa",   "StaryFormat",   "ParamSpec1",     "ParamSpec2",
    "StopExport",    "xy_Odcinek",    "xy_KratkaZn",   "xy_OdbNazwa",   "xy_OdbNazCd",    "xy_OdbKonto",
    "xy_OdbBank",    "xy_ZlcNazwa",   "xy_ZlcNazCd",   "xy_ZlcKonto",   "xy_ZlcBank",     "xy_Tytulem1",
    "xy_Tytulem2",   "xy_WysKwoty",   "xy_DataZlec",   "xy_UStypId",    "xy_USident",     "xy_USokres",
    "xy_USformu",    "xy_USdecyz",
};

const QString& kUstawienia = SekcjaUstawienPrzelewow;
const QString& kWybrany = KluczWybranegoPrzelewu;
const QString kZleceniodawcy = QStringLiteral("Zleceniodawcy");

TpiszCzytIni DostepDoDokumentu(TModulBazy* baza)
{
    if (!HakDokumentuPrzelewow)
        throw EMojeBledy(QStringLiteral("XNie opisano dostępu do parametrów technicznych przelewów"));
    // The lambda copies the hook as it is now, so a later change of the hook does not affect an
    // access already handed out.
    return [baza, hak = HakDokumentuPrzelewow](bool pisz, QStringList& lista) { hak(baza, pisz, lista); };
}

TpiszCzytIni DostepDoZleceniodawcow(Tfirma& firma)
{
    if (!HakZleceniodawcowPrzelewu)
        throw EMojeBledy(QStringLiteral("Brak opisu parametrów przelewów użytkownika"));
    // Captures firma by reference: the access must not outlive the firm object.
    return [&firma, hak = HakZleceniodawcowPrzelewu](bool pisz, QStringList& lista) { hak(firma, pisz, lista); };
}

// The stored INI text changed by zmiana (which may refuse by raising), read
// and written in one transaction: zmiana sees what is stored now.
using TzmianaTekstuIni = std::function<QString(const QString& teraz)>;

// Reading and writing both use the list form. The text in between is what zmiana sees, and an
// unchanged result skips the write entirely.
void Zmien(const TpiszCzytIni& dostep, const TzmianaTekstuIni& zmiana)
{
    QStringList lista;
    dostep(false, lista);
    const QString teraz = ListaNaTekst(lista, true);
    const QString nowy = zmiana(teraz);
    if (nowy == teraz)
        return;
    TekstNaListe(nowy, lista, true);
    dostep(true, lista);
}

void ZmienDokument(TModulBazy* baza, const TzmianaTekstuIni& zmiana)
{
    const TpiszCzytIni dostep = DostepDoDokumentu(baza);
    const std::function<void()> cialo = [&] { Zmien(dostep, zmiana); };
    if (HakTransakcjiDokumentuPrzelewow)
        HakTransakcjiDokumentuPrzelewow(baza, cialo);
    else
        cialo();
}

void ZmienZleceniodawcow(Tfirma& firma, const TzmianaTekstuIni& zmiana)
{
    const TpiszCzytIni dostep = DostepDoZleceniodawcow(firma);
    const std::function<void()> cialo = [&] { Zmien(dostep, zmiana); };
    if (HakTransakcjiZleceniodawcowPrzelewu)
        HakTransakcjiZleceniodawcowPrzelewu(firma, cialo);
    else
        cialo();
}

// A changed text, or teraz itself when the change comes to the same INI.
QString JesliZmieniony(const QString& nowy, const QString& teraz)
{
    // Compares nowy with teraz as TvirIni renders it, so a text that differs only in form is not
    // written back: returning teraz makes Zmien skip the write.
    return nowy == TvirIni(zTekstuIni, teraz).XtrescIni() ? teraz : nowy;
}

// The parameters the dialog edits, by name; positions and markers by key.
QString NazwaParametru(int p)
{
    // Null entries are the marker and position keys. These fall back to the raw key, and numbers
    // out of range fall back to an empty key.
    static const char* const nazwy[IleParametrowPrzelewu] = {
        nullptr, "czcionka rachunku", "wielkość czcionki rachunku", "pogrubiona czcionka rachunku",
        "czcionka kwoty", "wielkość czcionki kwoty", "pogrubiona czcionka kwoty", "czcionka innych danych",
        "wielkość czcionki innych danych", "pogrubiona czcionka innych danych", "druk dużymi literami",
        "kolor czerwony zamieniany na szary", "marginesy strony", nullptr, nullptr, "zapis dużymi literami",
        "kodowanie polskich liter", "katalog eksportu", "rozszerzenie pliku", "długość nazwy pliku",
        "okno wyboru nazwy pliku", "\"sztywny\" format pól opisów", "parametr specjalny 1", "parametr specjalny 2"};
    return p >= 0 && p < IleParametrowPrzelewu && nazwy[p] ? QString::fromUtf8(nazwy[p]) : KluczParametruPrzelewu(p);
}

bool ParametrFlaga(int p)
{
    // Flags are shown as yes or no in conflict messages, the rest as trimmed text.
    return p == pp_FontRachBold || p == pp_FontKwotyBold || p == pp_FontInneBold || p == pp_DuzymiLiterami
           || p == pp_KolorNaSzare || p == pp_ExpDuzeLitery || p == pp_AkceptNazwa || p == pp_StaryFormat;
}

QString WartoscWKomunikacie(const std::optional<QString>& v, bool flaga)
{
    const QString w = v.value_or(QString()).trimmed();
    // Set only for exactly 1 after trimming; anything else, a missing value included, reads as not
    // set.
    if (flaga)
        return w == u"1" ? QStringLiteral("tak") : QStringLiteral("nie");
    return w.isEmpty() ? QStringLiteral("brak") : w;
}

// The kind stored as its ordinal, by name.
QString NazwaZapisanegoRodzaju(const std::optional<QString>& v)
{
    bool ok = false;
    // A missing value counts as kind 0. A number out of range is clamped, so 99 with five kinds
    // names the fifth. A non-number is shown as plain text.
    const int r = v.value_or(QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? NazwaRodzajuPrzelewu(std::clamp(r, 0, IleRodzajowPrzelewu() - 1)) : WartoscWKomunikacie(v, false);
}

// The kind whose parameters a section holds, by name.
QString NazwaSekcji(const QString& sekcja)
{
    // Case-insensitive match; an unknown section is shown by its own name.
    for (int r = 0; r < IleRodzajowPrzelewu(); ++r)
        if (SekcjaRodzajuPrzelewu(r).compare(sekcja, Qt::CaseInsensitive) == 0)
            return NazwaRodzajuPrzelewu(r);
    return sekcja;
}

QString KomunikatParametrow(const std::vector<TkonfliktIni>& konflikty)
{
    QStringList linie;
    for (const TkonfliktIni& k : konflikty) {
        // A conflict in the settings section is shown as the chosen way, with both sides named by
        // kind.
        if (k.sekcja.compare(kUstawienia, Qt::CaseInsensitive) == 0) {
            linie << LiniaKonfliktu(QStringLiteral("wybrany sposób przelewu"), NazwaZapisanegoRodzaju(k.zapisana),
                                    NazwaZapisanegoRodzaju(k.tutaj));
            continue;
        }
        // Linear search for the key. With no match p ends at IleParametrowPrzelewu, so the raw key
        // is shown and ParametrFlaga(p) is false.
        int p = 0;
        while (p < IleParametrowPrzelewu && KluczParametruPrzelewu(p).compare(k.klucz, Qt::CaseInsensitive) != 0)
            ++p;
        linie << LiniaKonfliktu(NazwaSekcji(k.sekcja) + QStringLiteral(": ")
                                    + (p < IleParametrowPrzelewu ? NazwaParametru(p) : k.klucz),
                                WartoscWKomunikacie(k.zapisana, ParametrFlaga(p)),
                                WartoscWKomunikacie(k.tutaj, ParametrFlaga(p)));
    }
    return KomunikatKonfliktu(QStringLiteral("zapisano inne parametry przelewów"), linie);
}

// The kind's own parameters, the ones its dialog page edits.
std::pair<int, int> WlasneParametry(int rodzaj)
{
    // Paper kinds own the inclusive range pp_FontRachNazwa to pp_xy_Margines; the other kinds own
    // pp_ExpDuzeLitery to pp_ParamSpec2, in enum order.
    return RodzajPapierowy(rodzaj) ? std::pair{int(pp_FontRachNazwa), int(pp_xy_Margines)}
                                   : std::pair{int(pp_ExpDuzeLitery), int(pp_ParamSpec2)};
}

QString KluczWariantu(int v) { return QStringLiteral("Zlec%1").arg(v); }

using Twarianty = std::array<TstronaPrzelewu, 5>;

Twarianty WariantyZIni(const TvirIni& ini)
{
    // Each key Zlec0 to Zlec4 is a semicolon list whose parts 1 to 6 fill ElemSp[1] to ElemSp[6].
    // Missing parts stay empty, extra parts are dropped and index 0 is not filled, so "a;b" fills
    // elements 1 and 2.
    Twarianty w{};
    for (int v = 0; v < static_cast<int>(w.size()); ++v) {
        const QStringList czesci = ini.ReadString(kZleceniodawcy, KluczWariantu(v), QString()).split(u';');
        for (int e = 1; e <= 6 && e <= czesci.size(); ++e)
            w[static_cast<std::size_t>(v)].ElemSp[e] = czesci[e - 1];
    }
    return w;
}

QString TekstWariantu(const TstronaPrzelewu& s)
{
    QString wartosc;
    // Always six parts, each followed by a semicolon, so an empty variant is written as six
    // semicolons and reads back empty.
    for (int e = 1; e <= 6; ++e)
        wartosc += s.ElemSp[e] + u';';
    return wartosc;
}

// Every variant in the one stored form, so that texts compare by what they hold.
QString TekstWariantow(const Twarianty& w)
{
    // An empty INI that does not save renders every variant, so two texts built here differ only
    // where their variants do.
    TvirIni ini(zTekstuIni, QString());
    ini.setXbezZapisu(true);
    for (int v = 0; v < static_cast<int>(w.size()); ++v)
        ini.WriteString(kZleceniodawcy, KluczWariantu(v), TekstWariantu(w[static_cast<std::size_t>(v)]));
    return ini.XtrescIni();
}

QString OpisWariantu(const std::optional<QString>& v)
{
    QStringList czesci;
    // Blank parts are dropped, so a variant made only of semicolons is shown as none.
    for (const QString& c : v.value_or(QString()).split(u';'))
        if (!c.trimmed().isEmpty())
            czesci << c.trimmed();
    return czesci.isEmpty() ? QStringLiteral("brak") : czesci.join(QStringLiteral(", "));
}

QString KomunikatWariantow(const std::vector<TkonfliktIni>& konflikty)
{
    QStringList linie;
    for (const TkonfliktIni& k : konflikty)
        linie << LiniaKonfliktu(QStringLiteral("Opis ") + k.klucz.mid(4), OpisWariantu(k.zapisana),
                                OpisWariantu(k.tutaj));
    return KomunikatKonfliktu(QStringLiteral("zapisano inne opisy zlecającego przelew"), linie);
}

} // namespace

QString CzytajElementPrzelewu(const TdanePrzelewu& dane, int numer)
{
    // Numbers 1 to 6 are the recipient's elements. Numbers 7 to 12 are the ordering party's, with
    // 7 mapping to its element 1. Numbers 13 to IleElementowPrzelewu are the own ones, with 13
    // mapping to wlasne[1]. Any other number reads empty.
    if (numer >= 1 && numer <= 6)
        return dane.StrOdbior.ElemSp[numer];
    if (numer >= 7 && numer <= 12)
        return dane.StrZlecaj.ElemSp[numer - 6];
    if (numer >= 13 && numer <= IleElementowPrzelewu)
        return dane.wlasne[numer - 12];
    return QString();
}

void PiszElementPrzelewu(TdanePrzelewu& dane, int numer, const QString& tekst)
{
    // Same numbering as CzytajElementPrzelewu; a number out of range is ignored.
    if (numer >= 1 && numer <= 6)
        dane.StrOdbior.ElemSp[numer] = tekst;
    else if (numer >= 7 && numer <= 12)
        dane.StrZlecaj.ElemSp[numer - 6] = tekst;
    else if (numer >= 13 && numer <= IleElementowPrzelewu)
        dane.wlasne[numer - 12] = tekst;
}

// Paper kinds are the contiguous enum range from rp_Nadruk_F_112 to rp_Skan_2Kolory.
bool RodzajPapierowy(int rodzaj) { return rodzaj >= rp_Nadruk_F_112 && rodzaj <= rp_Skan_2Kolory; }
// The kinds' predicates, their number and sections are answered by the
// registered layouts (UkladPliku.cpp).

QString KluczParametruPrzelewu(int parametr)
{
    return parametr >= 0 && parametr < IleParametrowPrzelewu ? QString::fromLatin1(kKlucze[parametr]) : QString();
}

// ---- the parameter document

void CzytajParametryPrzelewow(TModulBazy* baza, int& wybrany, TparGrupyPrzel& param)
{
    // Nothing is cached: each call reads through the document hook.
    ParametryPrzelewowZTekstu(TekstParametrowPrzelewow(baza), wybrany, param);
}

QString TekstParametrowPrzelewow(TModulBazy* baza)
{
    QStringList lista;
    DostepDoDokumentu(baza)(false, lista);
    return ListaNaTekst(lista, true);
}

void ParametryPrzelewowZTekstu(const QString& tekst, int& wybrany, TparGrupyPrzel& param)
{
    TservisIni ini(zTekstuIni, tekst, false);
    int w = 0;
    ini.IOsk(kUstawienia, kWybrany, w, 0);
    // A stored choice out of range is clamped into the registered kinds, and a missing one reads
    // as 0.
    wybrany = std::clamp(w, 0, IleRodzajowPrzelewu() - 1);
    for (int r = 0; r < IleRodzajowPrzelewu(); ++r)
        for (int p = 0; p < IleParametrowPrzelewu; ++p)
            ini.IOsk(SekcjaRodzajuPrzelewu(r), KluczParametruPrzelewu(p), param[static_cast<std::size_t>(r)][p],
                     QString());
}

void ZapiszParametryPrzelewow(TModulBazy* baza, int wybrany, const TparGrupyPrzel& param)
{
    wybrany = std::clamp(wybrany, 0, IleRodzajowPrzelewu() - 1);
    // Runs on the stored text: the chosen kind and its own parameters overwrite the stored values,
    // and every other key keeps what is stored.
    ZmienDokument(baza, [&](const QString& teraz) {
        TservisIni ini(zTekstuIni, teraz, true);
        ini.setXbezZapisu(true);
        ini.IOsk(kUstawienia, kWybrany, wybrany, 0);
        // Markers and positions are never written: the positions come only with
        // the document stored in the technical database.
        const auto [od, doP] = WlasneParametry(wybrany);
        for (int p = od; p <= doP; ++p) {
            QString w = param[static_cast<std::size_t>(wybrany)][p];
            ini.IOsk(SekcjaRodzajuPrzelewu(wybrany), KluczParametruPrzelewu(p), w, QString());
        }
        return JesliZmieniony(ini.XtrescIni(), teraz);
    });
}

void ZapiszZmianyParametrowPrzelewow(TModulBazy* baza, const QString& przed, const TzmianaParPrzelewow& zmiana)
{
    const int wybrany = std::clamp(zmiana.wybrany, 0, IleRodzajowPrzelewu() - 1);
    // przed with what was changed here: this workstation's text for the merge.
    TvirIni moje(zTekstuIni, przed);
    moje.setXbezZapisu(true);
    // Written only when it changed, so an unchanged choice cannot conflict with a change made
    // elsewhere.
    if (wybrany != zmiana.wybranyPrzed)
        moje.WriteInteger(kUstawienia, kWybrany, wybrany);
    const auto [od, doP] = WlasneParametry(wybrany);
    // Only parameters in the chosen kind's own range that differ from bylo are written; changing
    // only the account font size writes that one key.
    for (int p = od; p <= doP; ++p)
        if (zmiana.tutaj[static_cast<std::size_t>(p)] != zmiana.bylo[static_cast<std::size_t>(p)])
            moje.WriteString(SekcjaRodzajuPrzelewu(wybrany), KluczParametruPrzelewu(p),
                             zmiana.tutaj[static_cast<std::size_t>(p)]);
    const QString tekstMoj = moje.XtrescIni();
    ZmienDokument(baza, [&](const QString& teraz) {
        std::vector<TkonfliktIni> konflikty;
        const QString wynik = ScalIni(przed, tekstMoj, teraz, konflikty);
        // Raising inside the change means Zmien never reaches the write; the exception carries the
        // conflicts and a readable message.
        if (!konflikty.empty())
            throw EKonfliktPrzelewow(KomunikatParametrow(konflikty), konflikty);
        return wynik;
    });
}

// ---- ordering-party descriptions

void TprzelewFirmy::Czysc()
{
    for (auto& s : aFizle)
        s.Czysc();
}

void TprzelewFirmy::Czytaj(Tfirma& firma)
{
    Czysc();
    const TvirIni ini(DostepDoZleceniodawcow(firma));
    aFizle = WariantyZIni(ini);
    // The copy as read becomes the base for the next Zapisz merge.
    Fzapisane = aFizle;
}

void TprzelewFirmy::Zapisz(Tfirma& firma)
{
    // The copy in its normalised text form, computed before the transaction; the stored state is
    // read inside it.
    const QString moje = TekstWariantow(aFizle);
    Twarianty zapisane{};
    std::vector<TkonfliktIni> konflikty;
    ZmienZleceniodawcow(firma, [&](const QString& teraz) {
        TvirIni ini(zTekstuIni, teraz);
        ini.setXbezZapisu(true);
        zapisane = WariantyZIni(ini);
        // Compared in one form: a variant stored shorter holds the same.
        const QString stan = TekstWariantow(zapisane);
        // A copy never read takes what is stored for its base: all of it is its own.
        const QString wynik = ScalIni(Fzapisane ? TekstWariantow(*Fzapisane) : stan, moje, stan, konflikty);
        // Returning the stored text makes Zmien write nothing; zapisane keeps the stored variants
        // for the recovery below.
        if (!konflikty.empty())
            return teraz;
        const Twarianty scalone = WariantyZIni(TvirIni(zTekstuIni, wynik));
        // Only the variants that change are written; the rest of the text stays.
        for (int v = 0; v < static_cast<int>(scalone.size()); ++v)
            if (scalone[static_cast<std::size_t>(v)] != zapisane[static_cast<std::size_t>(v)])
                ini.WriteString(kZleceniodawcy, KluczWariantu(v), TekstWariantu(scalone[static_cast<std::size_t>(v)]));
        zapisane = scalone;
        // When ini reports no change, teraz is returned and the write is skipped.
        return ini.Xzmieniono() ? ini.XtrescIni() : teraz;
    });
    if (!konflikty.empty()) {
        // The stored variants, with this copy's changes that met no other.
        for (std::size_t v = 0; v < aFizle.size(); ++v) {
            const bool konflikt = std::any_of(konflikty.begin(), konflikty.end(), [v](const TkonfliktIni& k) {
                return k.klucz.compare(KluczWariantu(static_cast<int>(v)), Qt::CaseInsensitive) == 0;
            });
            // A variant takes the stored value if it is in conflict, if no base was read, or if it
            // was left as read. Otherwise the local edit stays: with Zlec2 in conflict and Zlec3
            // edited here, Zlec2 becomes the stored one and Zlec3 keeps the edit.
            if (konflikt || !Fzapisane || aFizle[v] == (*Fzapisane)[v])
                aFizle[v] = zapisane[v];
        }
        // The stored variants become the new base, so a second save after the message merges
        // against them.
        Fzapisane = zapisane;
        throw EKonfliktPrzelewow(KomunikatWariantow(konflikty), konflikty);
    }
    // After a clean save the copy and its base both hold what was written.
    aFizle = zapisane;
    Fzapisane = zapisane;
}

// ---- bookmark and pictures

int CzytajOstatniPrzelew(Tfirma& firma)
{
    int id = 0;
    if (HakZakladkiPrzelewow)
        HakZakladkiPrzelewow(firma, false, id);
    return id;
}

void ZapiszOstatniPrzelew(Tfirma& firma, int id)
{
    if (HakZakladkiPrzelewow)
        HakZakladkiPrzelewow(firma, true, id);
}

bool ObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj, QImage& obraz)
{
    if (!HakObrazkowPrzelewu)
        throw EMojeBledy(QStringLiteral("XNie opisano dostępu do obrazków przelewów"));
    return HakObrazkowPrzelewu(baza, rodzaj, obraz);
}

bool JestObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj)
{
    // Without a hook no picture exists; unlike ObrazekPrzelewu, this does not raise.
    return HakJestObrazkaPrzelewu && HakJestObrazkaPrzelewu(baza, rodzaj);
}
