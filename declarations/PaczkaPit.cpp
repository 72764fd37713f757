/*
 * Builds the XML e-declaration files for PIT-11, PIT-8C, PIT-4R, PIT-8AR and IFT-1/IFT-1R from the
 * numbered boxes of a TdanePit, and keeps one log across a batch of exports. EksportujJedenPit
 * resets the writer and picks the form edition with WydaniePit. It then writes the header with
 * Poczatek, the body with one of Pit11, Pit8c, Pit4r, Pit8ar or Ift, and the closing with Koniec,
 * and saves the file under a name not yet used in the run. The *Xml helpers normalise box texts
 * and record faults through Blad and Uwaga into FlogErr, while Wymagane and KodUrzeduXml also add
 * to Fbraki, which keeps a PIT-11 from being written. The free functions at the end share
 * file-scope state: StartLoguPit resets it, each EksportujPitXmlDo adds to it, and
 * KoniecEksportuPit reports it and resets it again.
 */
#include "declarations/PaczkaPit.h"

#include "database/dostep/Polaczenie.h"
#include "declarations/AnalizaPit.h"
#include "domain/OpcjePit.h"
#include "domain/Kraje.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Common stem of every edition's etd namespace; each row of WydaniaPit appends its own dated path
// to it.
const QString Etd = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");

// Keeps only the digit characters in their order, e.g. "12-345 67" gives "1234567"; an empty or
// digit-free text gives an empty string.
QString Cyfry(const QString& s)
{
    QString w;
    for (QChar c : s)
        if (c.isDigit())
            w += c;
    return w;
}

// The edition row of a document: IFT-1 has its own beside IFT-1R.
int RodzajWydania(int RP, const TdanePit& DP) { return RP == 4 && !DP.FIftRoczny ? 5 : RP; }

} // namespace

// WydaniePit takes the last row of a kind whose first year is not after the requested year, so the
// rows of one kind must stay in ascending year order. A row with an empty namespace makes Poczatek
// log an error.
const std::vector<TwydaniePit>& WydaniaPit()
{
    // Forms whose schema is not held carry the edition of the printed form;
    // their namespaces are left empty until the published schema is at hand.
    static const std::vector<TwydaniePit> t = {
        {0, 2022, QStringLiteral("PIT-11 (29)"), 29, QStringLiteral("1-1E"),
         QStringLiteral("http://crd.gov.pl/wzor/2022/11/09/11890/"), Etd + QStringLiteral("2022/03/15/eD/DefinicjeTypy/"),
         QStringLiteral("crd.gov.pl/wzor/2022/11/09/11890/schemat.xsd"), true},
        {0, 2023, QStringLiteral("PIT-11 (29)"), 29, QStringLiteral("2-0E"), QString(),
         Etd + QStringLiteral("2022/09/13/eD/DefinicjeTypy/"), QString(), false},
        {0, 2024, QStringLiteral("PIT-11 (29)"), 29, QStringLiteral("4-0E"),
         QStringLiteral("http://crd.gov.pl/wzor/2024/10/15/13535/"), Etd + QStringLiteral("2024/07/08/eD/DefinicjeTypy/"),
         QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"), true},
        {1, 2022, QStringLiteral("PIT-8C (11)"), 11, QStringLiteral("1-0E"), QString(),
         Etd + QStringLiteral("2022/03/15/eD/DefinicjeTypy/"), QString(), false},
        {2, 2023, QStringLiteral("PIT-4R (13)"), 13, QStringLiteral("1-0E"),
         QStringLiteral("http://crd.gov.pl/wzor/2023/11/07/12978/"), Etd + QStringLiteral("2022/09/13/eD/DefinicjeTypy/"),
         QStringLiteral("crd.gov.pl/wzor/2023/11/07/12978/schemat.xsd"), true},
        {3, 2023, QStringLiteral("PIT-8AR (13)"), 13, QStringLiteral("1-0E"), QString(),
         Etd + QStringLiteral("2022/09/13/eD/DefinicjeTypy/"), QString(), false},
        {4, 2022, QStringLiteral("IFT-1R (16)"), 16, QStringLiteral("2-0E"), QString(),
         Etd + QStringLiteral("2022/03/15/eD/DefinicjeTypy/"), QString(), false},
        {5, 2022, QStringLiteral("IFT-1 (16)"), 16, QStringLiteral("2-0E"), QString(),
         Etd + QStringLiteral("2022/03/15/eD/DefinicjeTypy/"), QString(), false},
    };
    // The table is a function-local static, built once on the first call and shared by reference
    // afterwards.
    return t;
}

// Example for kind 0: year 2023 meets the 2022 and 2023 rows, so i ends at the 2023 row; with
// stary it steps back to the 2022 row. A year earlier than every row, such as 0, leaves i at 0,
// the earliest edition, which Poczatek uses to find the lowest allowed year.
const TwydaniePit& WydaniePit(int rodzaj, int rok, bool stary)
{
    std::vector<const TwydaniePit*> formy;
    for (const TwydaniePit& w : WydaniaPit())
        if (w.rodzaj == rodzaj)
            formy.push_back(&w);
    // formy[i] is indexed below, so an unknown kind is stopped here with a message that names the
    // kind number.
    WymagajKomunikat(!formy.empty(), QStringLiteral("Nieznany rodzaj formularza PIT: ") + QString::number(rodzaj));
    size_t i = 0;
    for (size_t k = 0; k < formy.size(); ++k)
        if (formy[k]->pierwszyRok <= rok)
            i = k;
    // stary moves back one edition, but never below the first row of the kind.
    if (stary && i > 0)
        --i;
    return *formy[i];
}

// ---- Remarks ----

void TpaczkaPit::Blad(const QString& tekst)
{
    // The first remark of a document puts the file title on its own line, so each document's part
    // of the log is headed by its name; EksportujJedenPit looks for this exact prefix when the
    // file is saved under another name.
    if (FlogErr.isEmpty())
        FlogErr = FlogTyt + QStringLiteral("\r\n");
    FlogErr += QStringLiteral("BŁĄD - ") + tekst + QStringLiteral("\r\n");
}

// Same layout as Blad, but it does not touch Fbraki: a remark is only reported and never stops the
// file.
void TpaczkaPit::Uwaga(const QString& tekst)
{
    if (FlogErr.isEmpty())
        FlogErr = FlogTyt + QStringLiteral("\r\n");
    FlogErr += QStringLiteral("Uwaga - ") + tekst + QStringLiteral("\r\n");
}

// ---- Value rules ----

bool TpaczkaPit::NormujLiczbe(QString& s)
{
    // Removes ordinary and no-break spaces and the locale's thousands sign, turns the locale's
    // decimal sign into '.', then accepts only digits and at most one point. For example "1 234,5"
    // with a comma decimal becomes "1234.5" and is accepted. A minus sign or a letter gives false,
    // and s is left normalised in either case. An empty text gives true.
    s.remove(u' ');
    s.remove(QChar(0x00A0));
    s.remove(ZnakTysiecy());
    s.replace(ZnakDziesietny(), u'.');
    for (QChar c : s)
        if (!c.isDigit() && c != u'.')
            return false;
    return s.count(u'.') <= 1;
}

QString TpaczkaPit::KwotaXml(int nr, const QString& tekst, bool zeraPisz)
{
    // Uses the standard message, whose %1 is replaced by the box number.
    return KwotaXml(nr, tekst, zeraPisz, QStringLiteral("rubryka %1 - niepoprawna kwota"));
}

// Examples: "12" gives "12.00", "12." gives "12.00", "12.5" gives "12.50", and "12.345" is logged
// and returned as is. An empty box gives "0.00" only when zeraPisz is set, otherwise an empty
// string, which Kwota reads as "write nothing". A text with other characters is logged and
// returned in its normalised form.
QString TpaczkaPit::KwotaXml(int nr, const QString& tekst, bool zeraPisz, const QString& blad)
{
    QString s = tekst;
    const bool dobra = NormujLiczbe(s);
    if (s.isEmpty())
        return zeraPisz ? QStringLiteral("0.00") : QString();
    if (!dobra) {
        Blad(blad.arg(nr));
        return s;
    }
    const int kropka = s.indexOf(u'.');
    if (kropka < 0)
        return s + QStringLiteral(".00");
    const int dziesietne = int(s.size()) - kropka - 1;
    if (dziesietne == 0)
        return s + QStringLiteral("00");
    if (dziesietne == 1)
        return s + u'0';
    if (dziesietne > 2)
        Blad(blad.arg(nr));
    return s;
}

// A fractional part made only of zeros is dropped, e.g. "3.00" gives "3", while "3.5" is logged
// and returned as is. An empty box gives "0" only with zeraPisz set.
QString TpaczkaPit::LiczbaCalkowitaXml(int nr, const QString& tekst, bool zeraPisz)
{
    QString s = tekst;
    bool dobra = NormujLiczbe(s);
    if (s.isEmpty())
        return zeraPisz ? QStringLiteral("0") : QString();
    const int kropka = s.indexOf(u'.');
    if (dobra && kropka >= 0) {
        const QString reszta = s.mid(kropka + 1);
        if (reszta.count(u'0') == reszta.size())
            s.truncate(kropka);
        else
            dobra = false;
    }
    if (!dobra)
        Blad(QStringLiteral("rubryka %1 - niepoprawna liczba całkowita").arg(nr));
    return s;
}

// Expects eight digits as day, month, year after the separators are removed, e.g. "05.03.1980"
// gives "1980-03-05". When the count is wrong the bare digits are returned with an error. A
// well-formed but impossible day such as "31.02.1990" is still returned rearranged, with an error
// logged.
QString TpaczkaPit::DataXml(const QString& tekst, const QString& opis)
{
    const QString c = Cyfry(tekst);
    if (c.size() != 8) {
        Blad(opis);
        return c;
    }
    const QString w = c.mid(4, 4) + u'-' + c.mid(2, 2) + u'-' + c.left(2);
    // A date the calendar lacks is refused by the service as well.
    if (!QDate(c.mid(4, 4).toInt(), c.mid(2, 2).toInt(), c.left(2).toInt()).isValid())
        Blad(opis);
    return w;
}

// Needs exactly four digits; anything else, or a year before 2000, is logged and replaced by
// najnizszy. A year below najnizszy is replaced as well, with the replacement named in the log.
// Poczatek passes the first year of the form's earliest edition.
int TpaczkaPit::RokPitXml(const QString& tekst, int najnizszy)
{
    const QString c = Cyfry(tekst);
    const int rok = c.size() == 4 ? c.toInt() : 0;
    if (rok < 2000) {
        Blad(QStringLiteral("niepoprawny rok PIT"));
        return najnizszy;
    }
    if (rok < najnizszy) {
        Blad(QStringLiteral("rok PIT mniejszy od dozwolonego - zamieniono na ") + QString::number(najnizszy));
        return najnizszy;
    }
    return rok;
}

// A foreign code only gets a remark when longer than eight characters and is returned untouched. A
// Polish code has its spaces removed, may be empty, and otherwise must be two digits, '-', three
// digits, e.g. "00-950"; anything else is logged and returned without spaces.
QString TpaczkaPit::KodPocztowyXml(const QString& tekst, bool polski)
{
    if (!polski) {
        if (tekst.size() > 8)
            Uwaga(QStringLiteral("sprawdź kod pocztowy"));
        return tekst;
    }
    QString s = tekst;
    s.remove(u' ');
    if (s.isEmpty())
        return s;
    const bool dobry = s.size() == 6 && s[2] == u'-' && Cyfry(s).size() == 5;
    if (!dobry)
        Blad(QStringLiteral("kod pocztowy"));
    return s;
}

QString TpaczkaPit::KrajXml(const QString& tekst, bool wolnoPolska)
{
    // The trimmed text is upper-cased, so the country name is compared and written in one form.
    const QString s = tekst.trimmed().toUpper();
    if (!s.isEmpty())
        return s;
    // An empty country becomes POLSKA only when the caller allows it and the PolskaGdyBrak option
    // is set; otherwise it is an error and the empty text goes back.
    if (wolnoPolska && Opcje().PolskaGdyBrak) {
        Uwaga(QStringLiteral("Brak kraju zamieszkania - przyjęto: POLSKA"));
        return QStringLiteral("POLSKA");
    }
    Blad(QStringLiteral("Brak kraju zamieszkania"));
    return s;
}

QString TpaczkaPit::KodKrajuXml(const QString& nazwa)
{
    const QString n = nazwa.trimmed().toUpper();
    // "PL" and any name starting with "POLSK" (POLSKA, POLSKI...) are settled without a lookup.
    if (n == QLatin1String("PL") || n.startsWith(QLatin1String("POLSK")))
        return QStringLiteral("PL");
    bool znaleziono = false;
    TopisKraju kraj;
    // A two-letter text is passed whole with the flag set, a longer name is cut to 25 characters.
    // An empty code afterwards is an error. A code found while znaleziono stays false is used,
    // with a remark naming the country it was taken as.
    SzukajKraju(n.size() == 2 ? n : n.left(25), znaleziono, n.size() == 2, kraj);
    if (kraj.kod.isEmpty()) {
        Blad(QStringLiteral("nazwa kraju: ") + n);
        return QString();
    }
    if (!znaleziono)
        Uwaga(QStringLiteral("Nazwę kraju: ") + n + QStringLiteral(" zmieniono na: ") + kraj.naz);
    return kraj.kod;
}

QString TpaczkaPit::KwadratXml(int nr, int ilosc, int domyslny)
{
    // A positive number from NrKwadr is the chosen box; without attached data it counts as none.
    // With nothing chosen, a positive domyslny is written with a remark, otherwise an error is
    // logged and an empty string returned.
    const int k = FdanePit ? FdanePit->NrKwadr(nr, ilosc) : 0;
    if (k > 0)
        return QString::number(k);
    if (domyslny > 0) {
        Uwaga(QStringLiteral("rubryka %1 pusta - domyślnie zaznaczono kwadrat %2").arg(nr).arg(domyslny));
        return QString::number(domyslny);
    }
    Blad(QStringLiteral("rubryka %1 pusta").arg(nr));
    return QString();
}

QString TpaczkaPit::NipXml(const QString& tekst, const QString& opis)
{
    // Digits only; a count other than ten is logged under opis, but the digits are still returned
    // and written.
    const QString c = Cyfry(tekst);
    if (c.size() != 10)
        Blad(opis);
    return c;
}

QString TpaczkaPit::PeselXml(const QString& tekst)
{
    // Digits only; a count other than eleven is logged, and the digits are still returned.
    const QString c = Cyfry(tekst);
    if (c.size() != 11)
        Blad(QStringLiteral("PESEL podatnika"));
    return c;
}

QString TpaczkaPit::KodUrzeduXml(const QString& symbol, bool osoby)
{
    const QString s = symbol.trimmed();
    // Needs exactly four characters, all digits. A missing or malformed code is also added to
    // Fbraki, so a PIT-11 without it is not written. The trimmed symbol is returned in either
    // case.
    if (s.size() != 4 || Cyfry(s).size() != 4)
    {
        const QString opis = QStringLiteral("Brak lub błąd kodu Urz.Skarbowego ") + (osoby ? QStringLiteral("osoby") : QStringLiteral("firmy"));
        Blad(opis);
        Fbraki << opis;
    }
    return s;
}

QString TpaczkaPit::PoprawNazweM(const QString& s) const
{
    // With the SpacjaPoKropce option, "M.Kraków" becomes "M. Kraków"; the prefix is matched
    // without regard to case. Texts of three characters or fewer, and those already spaced, are
    // left as they are.
    if (!Opcje().SpacjaPoKropce || s.size() <= 3 || !s.startsWith(QLatin1String("M."), Qt::CaseInsensitive) || s[2] == u' ')
        return s;
    return s.left(2) + u' ' + s.mid(2);
}

// The trimmed text of box nr, or an empty string when no document is attached.
QString TpaczkaPit::D(int nr) const { return FdanePit ? FdanePit->DajStrg(nr).trimmed() : QString(); }

const TopcjePit& TpaczkaPit::Opcje() const
{
    // Outside EksportujJedenPit no document is attached, so a function-local static default set of
    // options is returned instead.
    static const TopcjePit domyslne;
    return FdanePit ? FdanePit->Opcje() : domyslne;
}

// What NormujLiczbe would leave of the trimmed text is only zeros and at
// most one point: read in place, without making the normalised copy.
bool TpaczkaPit::Zero(int nr) const
{
    // With no document attached, every box counts as zero. Examples: "", "0" and "0,00" are zero;
    // "0.0.0" (two points) and "0,01" are not.
    if (!FdanePit)
        return true;
    const QString t = FdanePit->DajStrg(nr);
    const QChar tysiace = ZnakTysiecy(), dziesietny = ZnakDziesietny();
    int kropki = 0;
    for (const QChar c : QStringView(t).trimmed()) {
        if (c == u' ' || c == QChar(0x00A0) || c == tysiace)
            continue;
        if (c == dziesietny || c == u'.')
            ++kropki;
        else if (c != u'0')
            return false;
    }
    return kropki <= 1;
}

bool TpaczkaPit::ZeroOd(int od, int doN) const
{
    // The range is inclusive at both ends; when od is past doN the range is empty and counts as
    // zero.
    for (int n = od; n <= doN; ++n)
        if (!Zero(n))
            return false;
    return true;
}

void TpaczkaPit::Kwota(int nr, bool zeraPisz)
{
    // Writes P_nr only when KwotaXml returns text. zeraPisz matters only for an empty box: a typed
    // "0" is still written as "0.00".
    const QString w = KwotaXml(nr, D(nr), zeraPisz);
    if (!w.isEmpty())
        DefiStr(QStringLiteral("P_") + QString::number(nr), w, 0, true);
}

void TpaczkaPit::Calkowita(int nr, bool zeraPisz)
{
    // Same rule as Kwota, for whole numbers.
    const QString w = LiczbaCalkowitaXml(nr, D(nr), zeraPisz);
    if (!w.isEmpty())
        DefiStr(QStringLiteral("P_") + QString::number(nr), w, 0, true);
}

// ---- The file ----

QString TpaczkaPit::NazwaPliku(int RP, const TdanePit& DP)
{
    // Indexed by RP, so RP must be 0 to 4; EksportujJedenPit checks this before calling.
    static const char* const symbole[] = {"PIT-11", "PIT-8c", "PIT-4r", "PIT-8ar", "IFT-1R"};
    QString symbol = QString::fromLatin1(symbole[RP]);
    if (RP == 4 && !DP.FIftRoczny)
        symbol = QStringLiteral("IFT-1");
    QString kto;
    // Forms about a person (PIT-11, PIT-8C, IFT) are named after the person's surname, first name
    // and cecha in upper case; PIT-4R and PIT-8AR use the firm's short name.
    if (RP == 0 || RP == 1 || RP == 4) {
        const Tgodnosc& g = DP.DajGodnosc();
        kto = (g.nazwisko.trimmed() + u' ' + g.imie.trimmed() + u' ' + g.cecha.trimmed()).toUpper();
    } else {
        kto = DP.Wartosci().F_SKROTNAZ.trimmed();
    }
    QString t = symbol + u'_' + kto;
    // Every character other than a letter, digit, '-', '_' or space becomes a space. simplified
    // then joins runs of spaces and trims the ends, so an empty cecha leaves no trailing space.
    for (QChar& c : t)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_' && c != u' ')
            c = u' ';
    return t.simplified();
}

QString TpaczkaPit::EksportujJedenPit(int RP, const TdanePit& DP, QString& uwagi, const QString& Katalog,
                                      QSet<QString>* uzyte)
{
    // uwagi is cleared first, so a caller never sees an earlier document's remarks.
    uwagi.clear();
    // A kind outside 0 to 4 writes nothing and returns an empty path with empty remarks.
    if (RP < 0 || RP > 4)
        return QString();
    // The writer's content and switches are reset before each document.
    Zeruj();
    setXfiltrTak(true);
    setXpusteTak(false);
    setXzeraTak(true);
    setXtrimTak(true);
    setXduzeTak(true);
    // FdanePit points at DP only for the length of this call; every helper reads boxes through it,
    // and it is reset at the end so no pointer outlives DP.
    FdanePit = &DP;
    FlogErr.clear();
    Fbraki.clear();
    FnowaNazwa = false;
    FlogTyt = NazwaPliku(RP, DP);
    // Names are compared in upper case, so within a run a second document with the same title gets
    // "_2", a third "_3", and so on; each chosen name is added to the set.
    if (uzyte) {
        const QString baza = FlogTyt;
        for (int n = 2; uzyte->contains(FlogTyt.toUpper()); ++n)
            FlogTyt = baza + u'_' + QString::number(n);
        uzyte->insert(FlogTyt.toUpper());
    }
    // IFT gives its period as dates: the year is the last four digits.
    const int rok = Cyfry(D(4)).right(4).toInt();
    // The edition kind comes from RodzajWydania. Pit11Stary steps back one edition only for
    // PIT-11. Example: box 4 "2023" for a PIT-11 gives the 2023 edition row, or the 2022 row with
    // the option set.
    const TwydaniePit& w = WydaniePit(RodzajWydania(RP, DP), rok, RP == 0 && DP.Opcje().Pit11Stary);
    Poczatek(RP, w);
    switch (RP) {
    case 0:
        Pit11();
        break;
    case 1:
        Pit8c();
        break;
    case 2:
        Pit4r();
        break;
    case 3:
        Pit8ar();
        break;
    default:
        Ift(DP.FIftRoczny);
        break;
    }
    // Koniec closes the root element opened in Poczatek, so it must follow the form body.
    Koniec(RP);
    FdanePit = nullptr;
    // A PIT-11 without what its form requires would be refused: none is
    // written under the document's name, the log tells what is missing.
    if (RP != 0)
        Fbraki.clear();
    // Only a PIT-11 can reach here with Fbraki filled. It returns an empty path with the log in
    // uwagi, and the caller then reads Braki to record the skip.
    if (!Fbraki.isEmpty()) {
        uwagi = FlogErr;
        return QString();
    }
    // The returned path is what was written; its base name is compared with FlogTyt below.
    const QString sciezka =
        ZapiszDoXMLPodWolnaNazwa(QDir(Katalog).filePath(FlogTyt + QStringLiteral(".xml")), DP.Opcje().BomXml);
    // The remarks are headed by the name the file was given.
    const QString dany = QFileInfo(sciezka).completeBaseName();
    // When the file got another name, the title in the log's first line is replaced only if the
    // log starts with the title line that Blad or Uwaga puts there. The replacement covers exactly
    // the old title's length, leaving the rest of the log as it was.
    FnowaNazwa = dany != FlogTyt;
    if (FnowaNazwa) {
        if (FlogErr.startsWith(FlogTyt + QStringLiteral("\r\n")))
            FlogErr.replace(0, FlogTyt.size(), dany);
        FlogTyt = dany;
    }
    uwagi = FlogErr;
    return sciezka;
}

// One row of boxes a to b: a to b-3 are amounts, b-2 a whole number, b-1 and b a further pair. For
// example (29, 35, {30, 32}): 29 to 32 are amounts, with 30 and 32 left out when empty; 33 is
// written even as "0"; 34 and 35 appear only when one of them is non-zero. An all-zero row is
// skipped unless wymuszony is set.
void TpaczkaPit::Pit11Wiersz(int a, int b, const std::vector<int>& bezZer, bool wymuszony)
{
    if (!wymuszony && ZeroOd(a, b))
        return;
    for (int n = a; n <= b - 3; ++n)
        Kwota(n, !JestWtablicy(bezZer, n));
    Calkowita(b - 2, true);
    if (!ZeroOd(b - 1, b)) {
        Kwota(b - 1, true);
        Kwota(b, true);
    }
}

// A shorter row: a to b-1 are amounts and b a whole number. For example (50, 53, {52}) writes 50,
// 51 and 52 (52 left out when empty) and 53 always, unless all four are zero.
void TpaczkaPit::Pit11Krotki(int a, int b, const std::vector<int>& bezZer)
{
    if (ZeroOd(a, b))
        return;
    for (int n = a; n < b; ++n)
        Kwota(n, !JestWtablicy(bezZer, n));
    Calkowita(b, true);
}

void TpaczkaPit::Pit11()
{
    const TdanePit& DP = *FdanePit;
    // The payer element is closed inside PlatnikZwykly, because koniec is true.
    PlatnikZwykly(QStringLiteral("Płatnik/Składający"), true);

    // The taxpayer.
    const TrekordKadr& k = DP.RkadrPit;
    StartDefEx(QStringLiteral("Podmiot2"), Cecha(QStringLiteral("rola"), QStringLiteral("Podatnik")), true);
    StartDef(QStringLiteral("OsobaFizyczna"), true);
    // Box 12 holds either the taxpayer's NIP or PESEL, and Osoba_wpisz_Nip chooses which element
    // it is written as.
    if (DP.Osoba_wpisz_Nip())
        DefiStr(QStringLiteral("NIP"), NipXml(D(12), QStringLiteral("NIP podatnika")), 0, true);
    else
        DefiStr(QStringLiteral("PESEL"), PeselXml(D(12)), 0, true);
    DefiStr(QStringLiteral("ImiePierwsze"), D(17), 0, true);
    DefiStr(QStringLiteral("Nazwisko"), D(16), 0, true);
    DefiStr(QStringLiteral("DataUrodzenia"), DataXml(D(18), QStringLiteral("data urodzenia podatnika")), 0, true);
    // The foreign-identifier group is written when box 13, the identifier type or box 15 is
    // filled, and then all three elements are written, even those left empty.
    if (!D(13).isEmpty() || !k.TypIdtZagr.trimmed().isEmpty() || !D(15).isEmpty()) {
        DefiStrEx(QStringLiteral("NrId"), Cecha(QStringLiteral("poz"), QStringLiteral("P_13")), D(13), 0, true);
        DefiStrEx(QStringLiteral("RodzajNrId"), Cecha(QStringLiteral("poz"), QStringLiteral("P_14")), k.TypIdtZagr.trimmed(), 0,
                  true);
        DefiStrEx(QStringLiteral("KodKrajuWydania"), Cecha(QStringLiteral("poz"), QStringLiteral("P_15A")), KodKrajuXml(D(15)),
                  0, true);
    }
    StopDef(QStringLiteral("OsobaFizyczna"), true);
    // An empty box 19 may become POLSKA through KrajXml; the resulting code decides, below,
    // whether the postcode is checked as Polish.
    const QString kod = KodKrajuXml(KrajXml(D(19), true));
    StartDefEx(QStringLiteral("AdresZamieszkania"), Cecha(QStringLiteral("rodzajAdresu"), QStringLiteral("RAD")), true);
    DefiStrEx(QStringLiteral("KodKraju"), Cecha(QStringLiteral("poz"), QStringLiteral("P_19A")), kod, 0, true);
    DefiStr(QStringLiteral("Wojewodztwo"), D(20), 0, true);
    DefiStr(QStringLiteral("Powiat"), PoprawNazweM(D(21)), 0, true);
    DefiStr(QStringLiteral("Gmina"), PoprawNazweM(D(22)), 0, true);
    DefiStrEx(QStringLiteral("Ulica"), Cecha(QStringLiteral("poz"), QStringLiteral("P_23")), D(23), 0, true);
    DefiStrEx(QStringLiteral("NrDomu"), Cecha(QStringLiteral("poz"), QStringLiteral("P_24")), D(24), 0, true);
    DefiStrEx(QStringLiteral("NrLokalu"), Cecha(QStringLiteral("poz"), QStringLiteral("P_25")), D(25), 0, true);
    // A missing town is added to Fbraki, so the PIT-11 is not written.
    Wymagane(QStringLiteral("Miejscowość"), D(26));
    DefiStrEx(QStringLiteral("Miejscowosc"), Cecha(QStringLiteral("poz"), QStringLiteral("P_26")), D(26), 0, true);
    // An empty code, meaning the country could not be resolved, is also checked against the Polish
    // postcode format.
    DefiStrEx(QStringLiteral("KodPocztowy"), Cecha(QStringLiteral("poz"), QStringLiteral("P_27")),
              KodPocztowyXml(D(27), kod == QLatin1String("PL") || kod.isEmpty()), 0, true);
    StopDef(QStringLiteral("AdresZamieszkania"), true);
    StopDef(QStringLiteral("Podmiot2"), true);

    StartDef(QStringLiteral("PozycjeSzczegolowe"), true);
    // Box 5 is read as a whole number without forcing a zero. "1" or an empty box leaves P_5 out,
    // "2" writes it. A text that toLongLong cannot read counts as 0 and is left out.
    const QString p5 = LiczbaCalkowitaXml(5, D(5), false);
    // Only a second or later information of the year needs its number.
    if (!p5.isEmpty() && p5.toLongLong() > 1)
        DefiStr(QStringLiteral("P_5"), p5, 0, true);
    // With neither box of 11 chosen, box 1 is taken with a remark.
    DefiStr(QStringLiteral("P_11"), KwadratXml(11, 2, 1), 0, true);
    // Box 28 is required once any amount of rows 29, 36 or 43 is present, and then an unmarked 28
    // is an error. With no such amounts, a box 28 that was marked anyway is still written, with no
    // error.
    const bool wiersz36 = !ZeroOd(36, 40);
    const bool wiersz43 = !ZeroOd(43, 47);
    const bool koszty = !ZeroOd(29, 35) || wiersz36 || wiersz43;
    if (koszty || DP.NrKwadr(28, 2) > 0) {
        const QString p28 = koszty ? KwadratXml(28, 2, 0) : QString::number(DP.NrKwadr(28, 2));
        if (!p28.isEmpty())
            DefiStr(QStringLiteral("P_28"), p28, 0, true);
    }
    // Row 29 is forced when rows 36 or 43 are present, so its whole-number box 33 is written
    // alongside them.
    Pit11Wiersz(29, 35, {30, 32}, wiersz36 || wiersz43);
    Pit11Wiersz(36, 42, {37, 39}, false);
    Pit11Wiersz(43, 49, {44, 46}, false);
    Pit11Krotki(50, 53, {52});
    for (int a : {54, 58, 62, 66})
        Pit11Krotki(a, a + 3, {a + 1});
    Pit11Wiersz(70, 74, {}, false);
    for (int a : {75, 78, 81, 84, 87})
        Pit11Krotki(a, a + 2, {});
    Pit11Krotki(90, 94, {91, 93});
    // Boxes 95 to 97 are written only when filled.
    for (int n = 95; n <= 97; ++n)
        Kwota(n, false);
    // Block F: the total is required once the block is there.
    if (!ZeroOd(98, 105) || !D(99).isEmpty() || !D(101).isEmpty() || !D(103).isEmpty() || Opcje().Pit11ZeraWF) {
        Kwota(98, false);
        // Each of the text boxes 99, 101 and 103 pairs with the amount that follows it; the pair
        // is written when either the text or the amount is present, and the amount is then written
        // even as zero.
        for (int n : {99, 101, 103})
            if (!D(n).isEmpty() || !Zero(n + 1)) {
                DefiStr(QStringLiteral("P_") + QString::number(n), D(n), 0, true);
                Kwota(n + 1, true);
            }
        // The block total 105 is written as "0.00" when empty.
        Kwota(105, true);
    }
    for (int n = 106; n <= 108; ++n)
        Kwota(n, false);
    // Box 109 is written as zero once any box 109 to 113 is non-zero.
    if (!ZeroOd(109, 113)) {
        Kwota(109, true);
        for (int n = 110; n <= 113; ++n)
            Kwota(n, false);
    }
    if (!ZeroOd(114, 117)) {
        Kwota(114, true);
        for (int n = 115; n <= 117; ++n)
            Kwota(n, false);
        // The checkboxes 118 to 120 are written only inside the 114 to 117 block, each as "1" when
        // ticked.
        for (int n = 118; n <= 120; ++n)
            if (DP.KjedenX(n))
                DefiStr(QStringLiteral("P_") + QString::number(n), QStringLiteral("1"), 0, true);
    }
    DefiStr(QStringLiteral("P_121"), QStringLiteral("2"), 0, true);
    Kwota(122, false);
    Kwota(123, false);
    StopDef(QStringLiteral("PozycjeSzczegolowe"), true);
}
// ---- What every form shares ----

void TpaczkaPit::Poczatek(int RP, const TwydaniePit& w)
{
    // Indexed by RP; kind 4 stands for both IFT forms.
    static const char* const teksty[] = {"PIT-11", "PIT-8C", "PIT-4R", "PIT-8AR", "IFT-1/IFT-1R"};
    const bool roczna = RP == 2 || RP == 3; // the payer's own annual declarations
    LisRobo << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // An edition row without a namespace is logged as an error, and the header is still written
    // with an empty xmlns.
    if (w.przestrzen.isEmpty())
        Blad(QStringLiteral("brak wzoru e-deklaracji ") + w.kodSystemowy + u' ' + w.wersjaSchemy);
    StartDefEx(QStringLiteral("Deklaracja"),
               Cecha(QStringLiteral("xmlns"), w.przestrzen) + Cecha(QStringLiteral("xmlns:etd"), w.przestrzenEtd), true);
    StartDef(QStringLiteral("Naglowek"), true);
    // The XduzeTak switch, set on by EksportujJedenPit, is turned off for the form-code element
    // only and put back right after it.
    const bool duze = XduzeTak();
    setXduzeTak(false);
    DefiStrEx(QStringLiteral("KodFormularza"),
              Cecha(QStringLiteral("kodPodatku"), RP == 3 ? QStringLiteral("PPR") : QStringLiteral("PIT"))
                  + Cecha(QStringLiteral("kodSystemowy"), w.kodSystemowy)
                  + Cecha(QStringLiteral("rodzajZobowiazania"), roczna ? QStringLiteral("P") : QStringLiteral("Z"))
                  + Cecha(QStringLiteral("wersjaSchemy"), w.wersjaSchemy),
              QString::fromLatin1(teksty[RP]), 0, true);
    setXduzeTak(duze);
    DefiStr(QStringLiteral("WariantFormularza"), QString::number(w.wariant), 0, true);
    // The purpose box is 7 on PIT-11 and IFT and 6 on the others; with neither box chosen, box 1
    // is taken with a remark.
    const int cel = RP == 0 || RP == 4 ? 7 : 6;
    DefiStrEx(QStringLiteral("CelZlozenia"), Cecha(QStringLiteral("poz"), QStringLiteral("P_") + QString::number(cel)),
              KwadratXml(cel, 2, 1), 0, true);
    // IFT gives dates in boxes 4 and 5. The other forms give a year, bounded below by the first
    // year of the kind's earliest edition; for PIT-11 a box 4 of "1999" is logged and written as
    // 2022.
    if (RP == 4) {
        DefiStrEx(QStringLiteral("OkresOd"), Cecha(QStringLiteral("poz"), QStringLiteral("P_4")),
                  DataXml(D(4), QStringLiteral("data \"Okres Od\"")), 0, true);
        DefiStrEx(QStringLiteral("OkresDo"), Cecha(QStringLiteral("poz"), QStringLiteral("P_5")),
                  DataXml(D(5), QStringLiteral("data \"Okres Do\"")), 0, true);
    } else {
        DefiStr(QStringLiteral("Rok"), QString::number(RokPitXml(D(4), WydaniePit(RP, 0, false).pierwszyRok)), 0, true);
    }
    // The payer's own annual forms use the firm's tax-office symbol; the others use the office in
    // the person's record.
    const QString urzad = roczna ? KodUrzeduXml(FdanePit->Wartosci().U_SYMBOL, false)
                                 : KodUrzeduXml(FdanePit->RskarbPit.Symbol, true);
    DefiStr(QStringLiteral("KodUrzedu"), urzad, 0, true);
    StopDef(QStringLiteral("Naglowek"), true);
}

void TpaczkaPit::Koniec(int RP)
{
    // The annual forms close with Pouczenia, the others with Pouczenie.
    DefiStr(RP == 2 || RP == 3 ? QStringLiteral("Pouczenia") : QStringLiteral("Pouczenie"), QStringLiteral("1"), 0, true);
    StopDef(QStringLiteral("Deklaracja"), true);
}

bool TpaczkaPit::PlatnikFizyczny(int nr)
{
    // The default box follows the firm's F_OSOBAFIZ: 2 for a natural person, 1 otherwise. The
    // result is true only when box 2 is the one written.
    return KwadratXml(nr, 2, FdanePit->Wartosci().F_OSOBAFIZ ? 2 : 1) == QLatin1String("2");
}

void TpaczkaPit::PlatnikZwykly(const QString& rola, bool koniec)
{
    const TwartosciFirmy& f = FdanePit->Wartosci();
    // The submitter is the firm also when box 1 holds the taxpayer's identifier (a non-payer).
    const QString nip1 = Cyfry(f.F_NIP).size() == 10 ? f.F_NIP : D(1);
    StartDefEx(QStringLiteral("Podmiot1"), Cecha(QStringLiteral("rola"), rola), true);
    // For a natural person the elements carry the etd: prefix; for a non-natural payer they are
    // written without it.
    if (PlatnikFizyczny(8)) {
        StartDef(QStringLiteral("OsobaFizyczna"), true);
        DefiStr(QStringLiteral("etd:NIP"), NipXml(nip1, QStringLiteral("NIP płatnika")), 0, true);
        DefiStr(QStringLiteral("etd:ImiePierwsze"), f.O_IMIE, 0, true);
        DefiStr(QStringLiteral("etd:Nazwisko"), f.O_NAZWISKO, 0, true);
        DefiStr(QStringLiteral("etd:DataUrodzenia"), DataXml(f.O_URODZONY, QStringLiteral("data urodzenia płatnika")), 0, true);
        StopDef(QStringLiteral("OsobaFizyczna"), true);
    } else {
        StartDef(QStringLiteral("OsobaNiefizyczna"), true);
        DefiStr(QStringLiteral("NIP"), NipXml(nip1, QStringLiteral("NIP płatnika")), 0, true);
        DefiStr(QStringLiteral("PelnaNazwa"), f.F_NAZFIRMY, 0, true);
        StopDef(QStringLiteral("OsobaNiefizyczna"), true);
    }
    // Ift passes koniec false so it can add the payer's address before closing Podmiot1 itself.
    if (koniec)
        StopDef(QStringLiteral("Podmiot1"), true);
}

void TpaczkaPit::Wymagane(const QString& nazwa, const QString& wartosc)
{
    // An empty or blank value is both logged and added to Fbraki, which for PIT-11 keeps the file
    // from being written.
    if (wartosc.trimmed().isEmpty()) {
        Blad(QStringLiteral("puste pole:  ") + nazwa);
        Fbraki << QStringLiteral("puste pole ") + nazwa;
    }
}

void TpaczkaPit::Kwadraty(int od, int doN)
{
    // Each ticked box in the inclusive range is written as "1"; unticked boxes are left out.
    for (int n = od; n <= doN; ++n)
        if (FdanePit->KjedenX(n))
            DefiStr(QStringLiteral("P_") + QString::number(n), QStringLiteral("1"), 0, true);
}

QString TpaczkaPit::KodKrajuWpisany(const QString& nazwa)
{
    // An empty name is logged here without a lookup; any other name goes through KodKrajuXml.
    if (nazwa.trimmed().isEmpty()) {
        Blad(QStringLiteral("nazwa kraju: "));
        return QString();
    }
    return KodKrajuXml(nazwa);
}

// Reads eight boxes from a: voivodeship, county, commune, street, house, flat, town and postcode.
// Pit8c uses 15 to 22, Ift 11 to 18. The three required region fields are checked before anything
// is written.
void TpaczkaPit::AdresPolski(int a)
{
    const QString pola[] = {QStringLiteral("Województwo"), QStringLiteral("Powiat"), QStringLiteral("Gmina")};
    DefiStr(QStringLiteral("etd:KodKraju"), QStringLiteral("PL"), 0, true);
    for (int i = 0; i < 3; ++i)
        Wymagane(pola[i], D(a + i));
    DefiStr(QStringLiteral("etd:Wojewodztwo"), D(a), 0, true);
    DefiStr(QStringLiteral("etd:Powiat"), PoprawNazweM(D(a + 1)), 0, true);
    DefiStr(QStringLiteral("etd:Gmina"), PoprawNazweM(D(a + 2)), 0, true);
    DefiStr(QStringLiteral("etd:Ulica"), D(a + 3), 0, true);
    Wymagane(QStringLiteral("NrDomu"), D(a + 4));
    DefiStr(QStringLiteral("etd:NrDomu"), D(a + 4), 0, true);
    DefiStr(QStringLiteral("etd:NrLokalu"), D(a + 5), 0, true);
    Wymagane(QStringLiteral("Miejscowość"), D(a + 6));
    DefiStr(QStringLiteral("etd:Miejscowosc"), D(a + 6), 0, true);
    DefiStr(QStringLiteral("etd:KodPocztowy"), KodPocztowyXml(D(a + 7), true), 0, true);
}

qint64 TpaczkaPit::Grosze(int nr) const
{
    // An amount in whole grosze, used only to compare amounts: "12,34" with a comma decimal gives
    // 1234. An invalid text counts as 0.
    QString s = D(nr);
    return NormujLiczbe(s) ? ZaokraglijDoCalk(s.toDouble() * 100) : 0;
}

// ---- PIT-8C ----

void TpaczkaPit::Pit8c()
{
    const TdanePit& DP = *FdanePit;
    const TwartosciFirmy& f = DP.Wartosci();
    StartDefEx(QStringLiteral("Podmiot1"), Cecha(QStringLiteral("rola"), QStringLiteral("Składający")), true);
    // Here the payer's kind is chosen in box 7, and the payer's NIP is read from box 1, not from
    // the firm's data as in PlatnikZwykly.
    if (PlatnikFizyczny(7)) {
        StartDef(QStringLiteral("etd:OsobaFizyczna"), true);
        DefiStr(QStringLiteral("etd:NIP"), NipXml(D(1), QStringLiteral("NIP płatnika")), 0, true);
        DefiStr(QStringLiteral("etd:ImiePierwsze"), f.O_IMIE, 0, true);
        DefiStr(QStringLiteral("etd:Nazwisko"), f.O_NAZWISKO, 0, true);
        DefiStr(QStringLiteral("etd:DataUrodzenia"), DataXml(f.O_URODZONY, QStringLiteral("data urodzenia płatnika")), 0, true);
        StopDef(QStringLiteral("etd:OsobaFizyczna"), true);
    } else {
        StartDef(QStringLiteral("etd:OsobaNiefizyczna"), true);
        DefiStr(QStringLiteral("etd:NIP"), NipXml(D(1), QStringLiteral("NIP płatnika")), 0, true);
        DefiStr(QStringLiteral("etd:PelnaNazwa"), f.F_NAZFIRMY, 0, true);
        StopDef(QStringLiteral("etd:OsobaNiefizyczna"), true);
    }
    StopDef(QStringLiteral("Podmiot1"), true);

    StartDefEx(QStringLiteral("Podmiot2"), Cecha(QStringLiteral("rola"), QStringLiteral("Podatnik")), true);
    StartDef(QStringLiteral("etd:OsobaFizyczna"), true);
    // Box 10 holds the taxpayer's NIP or PESEL, chosen as in Pit11.
    if (DP.Osoba_wpisz_Nip())
        DefiStr(QStringLiteral("etd:NIP"), NipXml(D(10), QStringLiteral("NIP podatnika")), 0, true);
    else
        DefiStr(QStringLiteral("etd:PESEL"), PeselXml(D(10)), 0, true);
    DefiStr(QStringLiteral("etd:ImiePierwsze"), D(12), 0, true);
    DefiStr(QStringLiteral("etd:Nazwisko"), D(11), 0, true);
    DefiStr(QStringLiteral("etd:DataUrodzenia"), DataXml(D(13), QStringLiteral("data urodzenia podatnika")), 0, true);
    StopDef(QStringLiteral("etd:OsobaFizyczna"), true);
    // The code is looked up only for a non-empty country; an empty one falls through to the Polish
    // address layout below.
    const QString kraj = KrajXml(D(14), true);
    const QString kod = kraj.isEmpty() ? QString() : KodKrajuXml(kraj);
    StartDefEx(QStringLiteral("etd:AdresZamieszkania"), Cecha(QStringLiteral("rodzajAdresu"), QStringLiteral("RAD")), true);
    if (kod.isEmpty() || kod == QLatin1String("PL")) {
        StartDef(QStringLiteral("etd:AdresPol"), true);
        AdresPolski(15);
        StopDef(QStringLiteral("etd:AdresPol"), true);
    } else {
        StartDef(QStringLiteral("etd:AdresZagr"), true);
        DefiStr(QStringLiteral("etd:KodKraju"), kod, 0, true);
        DefiStr(QStringLiteral("etd:KodPocztowy"), KodPocztowyXml(D(22), false), 0, true);
        Wymagane(QStringLiteral("Miejscowość"), D(21));
        DefiStr(QStringLiteral("etd:Miejscowosc"), D(21), 0, true);
        DefiStr(QStringLiteral("etd:Ulica"), D(18), 0, true);
        DefiStr(QStringLiteral("etd:NrDomu"), D(19), 0, true);
        DefiStr(QStringLiteral("etd:NrLokalu"), D(20), 0, true);
        StopDef(QStringLiteral("etd:AdresZagr"), true);
    }
    StopDef(QStringLiteral("etd:AdresZamieszkania"), true);
    StopDef(QStringLiteral("Podmiot2"), true);

    StartDef(QStringLiteral("PozycjeSzczegolowe"), true);
    // Boxes 23 to 34 are written only when filled. Of 35 and 36, the larger is written even as
    // zero: 36 "100" against 35 "0" writes 36, while equal values write 35.
    if (!ZeroOd(23, 36)) {
        for (int n = 23; n <= 34; ++n)
            Kwota(n, false);
        // Income or loss: only one of the two is written.
        Kwota(Grosze(36) > Grosze(35) ? 36 : 35, true);
    }
    // Box 37 is written only when filled.
    Kwota(37, false);
    StopDef(QStringLiteral("PozycjeSzczegolowe"), true);
}

// ---- PIT-4R ----

void TpaczkaPit::Pit4r()
{
    PlatnikZwykly(QStringLiteral("Płatnik"), true);
    StartDef(QStringLiteral("PozycjeSzczegolowe"), true);
    // Sections 0 to 14 except 1. The first box comes from RubrykaPit4r; section 0 spans 24 boxes,
    // section 8 four, and every other section twelve.
    for (int sekcja = 0; sekcja <= 14; ++sekcja) {
        if (sekcja == 1)
            continue; // its half-year rows lie inside section 0's 24 boxes
        // P_158 goes in just before section 13's boxes; with neither box chosen it takes box 2
        // with a remark.
        if (sekcja == 13)
            DefiStr(QStringLiteral("P_158"), KwadratXml(158, 2, 2), 0, true);
        const int od = RubrykaPit4r(sekcja, 1);
        const int ile = sekcja == 0 ? 24 : sekcja == 8 ? 4 : 12;
        // Whether a section writes zeros, and whether its amounts keep decimals, come per section
        // from Pit4rZeroJawne and Pit4rKwotaZgroszami.
        const bool zera = Pit4rZeroJawne(sekcja);
        for (int n = od; n < od + ile; ++n) {
            if (Pit4rKwotaZgroszami(sekcja))
                Kwota(n, zera);
            else
                Calkowita(n, zera);
        }
    }
    // Box 183 is copied as its trimmed text, with no check; the checkboxes 184 to 195 follow it.
    DefiStr(QStringLiteral("P_183"), D(183), 0, true);
    Kwadraty(184, 195);
    StopDef(QStringLiteral("PozycjeSzczegolowe"), true);
}

// ---- PIT-8AR ----

void TpaczkaPit::Pit8ar()
{
    PlatnikZwykly(QStringLiteral("Płatnik"), true);
    StartDef(QStringLiteral("PozycjeSzczegolowe"), true);
    // Each listed row holds twelve monthly boxes, whose numbers come from RubrykaPit8ar; zeros and
    // decimals are chosen per row, as in Pit4r.
    for (int wiersz : {1, 3, 6, 11, 17, 34, 35, 36, 37, 38, 39, 40}) {
        // P_466 goes in just before row 39; with neither box chosen it takes box 2 with a remark.
        if (wiersz == 39)
            DefiStr(QStringLiteral("P_466"), KwadratXml(466, 2, 2), 0, true);
        const bool zera = Pit8arZeroJawne(wiersz);
        for (int m = 1; m <= 12; ++m) {
            const int n = RubrykaPit8ar(wiersz, m);
            if (Pit8arKwotaZgroszami(wiersz))
                Kwota(n, zera);
            else
                Calkowita(n, zera);
        }
    }
    // The checkboxes 503 to 514 close the section, each written as "1" when ticked.
    Kwadraty(503, 514);
    StopDef(QStringLiteral("PozycjeSzczegolowe"), true);
}

// ---- IFT-1R / IFT-1 ----

void TpaczkaPit::Ift(bool roczny)
{
    const TdanePit& DP = *FdanePit;
    // Podmiot1 is left open so the payer's Polish address, boxes 11 to 18, is written inside it
    // before it is closed.
    PlatnikZwykly(QStringLiteral("Płatnik/Podmiot Wypłacający"), false);
    StartDefEx(QStringLiteral("AdresZamieszkaniaSiedziby"), Cecha(QStringLiteral("rodzajAdresu"), QStringLiteral("RAD")), true);
    StartDef(QStringLiteral("etd:AdresPol"), true);
    AdresPolski(11);
    StopDef(QStringLiteral("etd:AdresPol"), true);
    StopDef(QStringLiteral("AdresZamieszkaniaSiedziby"), true);
    StopDef(QStringLiteral("Podmiot1"), true);

    // The recipient reads first name 20, surname 19, birth date 23, birthplace 24 and identifier
    // 25; the country that issued the identifier, box 27, must be filled.
    StartDefEx(QStringLiteral("Podmiot2"), Cecha(QStringLiteral("rola"), QStringLiteral("Odbiorca Należności")), true);
    StartDef(QStringLiteral("OsobaFizZagr"), true);
    DefiStr(QStringLiteral("ImiePierwsze"), D(20), 0, true);
    DefiStr(QStringLiteral("Nazwisko"), D(19), 0, true);
    DefiStr(QStringLiteral("DataUrodzenia"), DataXml(D(23), QStringLiteral("data urodzenia podatnika")), 0, true);
    DefiStr(QStringLiteral("MiejsceUrodzenia"), D(24), 0, true);
    DefiStrEx(QStringLiteral("NrId"), Cecha(QStringLiteral("poz"), QStringLiteral("P_25")), D(25), 0, true);
    DefiStrEx(QStringLiteral("RodzajNrId"), Cecha(QStringLiteral("poz"), QStringLiteral("P_26")), DP.RkadrPit.TypIdtZagr.trimmed(),
              0, true);
    DefiStrEx(QStringLiteral("KodKrajuWydania"), Cecha(QStringLiteral("poz"), QStringLiteral("P_27A")), KodKrajuWpisany(D(27)),
              0, true);
    StopDef(QStringLiteral("OsobaFizZagr"), true);
    StartDefEx(QStringLiteral("AdresZamieszkania"), Cecha(QStringLiteral("rodzajAdresu"), QStringLiteral("RAD")), true);
    // With wolnoPolska false an empty country is always an error, and no POLSKA default is taken.
    const QString kraj = KrajXml(D(28), false);
    const QString kod = kraj.isEmpty() ? QString() : KodKrajuXml(kraj);
    // A PL code gets only a remark, and the code is still written.
    if (kod == QLatin1String("PL"))
        Uwaga(QStringLiteral("W rubryce  %1  kraj powinien być inny niż Polska\r\n        Formularz akceptuje kod  \"PL\",  "
                             "ale wystąpi\r\n        błąd podczas wysyłki do e-deklaracje.")
                  .arg(28));
    DefiStr(QStringLiteral("etd:KodKraju"), kod, 0, true);
    // The foreign address as production fills it: country 28, town 29,
    // postcode 30, street 31, house 32, flat 33.
    DefiStr(QStringLiteral("etd:KodPocztowy"), KodPocztowyXml(D(30), false), 0, true);
    Wymagane(QStringLiteral("Miejscowość"), D(29));
    DefiStr(QStringLiteral("etd:Miejscowosc"), D(29), 0, true);
    DefiStr(QStringLiteral("etd:Ulica"), D(31), 0, true);
    DefiStr(QStringLiteral("etd:NrDomu"), D(32), 0, true);
    DefiStr(QStringLiteral("etd:NrLokalu"), D(33), 0, true);
    StopDef(QStringLiteral("AdresZamieszkania"), true);
    StopDef(QStringLiteral("Podmiot2"), true);

    StartDef(QStringLiteral("PozycjeSzczegolowe"), true);
    // Every income row of block D the form holds; the row at 42 keeps grosze.
    for (int a = 38; a <= 66; a += 4) {
        if (ZeroOd(a, a + 3))
            continue;
        const auto liczba = [this, a](int n) {
            if (a == 42)
                Kwota(n, true);
            else
                Calkowita(n, true);
        };
        liczba(a);
        liczba(a + 1);
        Kwota(a + 2, true); // the rate
        liczba(a + 3);
    }
    // Each non-zero group at 70, 90 or 94 is written as a P_D element with children P_D70 to
    // P_D73, whatever the source boxes are. For a = 90, boxes 90 to 93 fill P_D70 to P_D73, and
    // errors are reported under 70 to 73.
    for (int a : {70, 90, 94}) {
        if (ZeroOd(a, a + 3))
            continue;
        StartDef(QStringLiteral("P_D"), true);
        for (int i = 0; i < 4; ++i)
            DefiStr(QStringLiteral("P_D") + QString::number(70 + i),
                    KwotaXml(70 + i, D(a + i), true, QStringLiteral("rubryka %1 - niepoprawna wartość")), 0, true);
        StopDef(QStringLiteral("P_D"), true);
    }
    // The request date, box 74, is written only for IFT-1; the handover date, box 75, is written
    // for both.
    if (!roczny)
        DefiStr(QStringLiteral("P_74"), DataXml(D(74), QStringLiteral("data wniosku podatnika")), 0, true);
    DefiStr(QStringLiteral("P_75"), DataXml(D(75), QStringLiteral("data przekazania podatnikowi")), 0, true);
    StopDef(QStringLiteral("PozycjeSzczegolowe"), true);
}

// ---- The run log ----

namespace {
// The run state below is shared by the functions that follow and lasts from StartLoguPit to
// KoniecEksportuPit. This flag is set once any file has been written.
bool Wyeksportowano = false;
// Set by any remark or any skipped file; it decides whether the log is shown at the end.
bool SaUwagi = false;
// "the document: what is missing" of every file not written.
QStringList Pominiete;
// Starts empty, so EksportujPitXmlDo puts the heading in itself when StartLoguPit has not run yet.
QString TekstLogu;
// The upper-cased titles already taken in this run, passed to every EksportujJedenPit so names
// stay distinct.
QSet<QString> UzyteNazwy;
int NoweNazwy = 0; // files that found their name taken in the folder
const QString PierwszaLinia = QStringLiteral("PROCES EKSPORTU DOKUMENTÓW PIT - BŁĘDY I UWAGI\r\n");
// The folder of the most recent file written, named in the closing message.
QString KatalogRuchu;
} // namespace

// Clears every piece of run state; KoniecEksportuPit calls it after its report, so each run starts
// empty.
void StartLoguPit()
{
    Wyeksportowano = false;
    SaUwagi = false;
    TekstLogu = PierwszaLinia;
    Pominiete.clear();
    UzyteNazwy.clear();
    NoweNazwy = 0;
    KatalogRuchu.clear();
}

// True when at least one row of TBL_URZEDY has this trimmed symbol.
bool UrzadWSpisie(Polaczenie& techniczna, const QString& symbol)
{
    // Without the technical database nothing can be looked up: the program
    // always has it open.
    if (!techniczna.Polaczone())
        return true;
    return techniczna
        .Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_URZEDY WHERE TRIM(SYMBOL) = ") + TtekstSQL::Wartosc(symbol.trimmed()))
        .toInt() > 0;
}

QString EksportujPitXmlDo(Polaczenie& techniczna, int RP, const TdanePit& DP, const QString& katalog)
{
    // Puts the heading back when the log is empty, so a run started without StartLoguPit still
    // gets it.
    if (TekstLogu.isEmpty())
        TekstLogu = PierwszaLinia;
    // A code the list of tax offices does not know would send the document
    // to no office: the run stops at it. A missing one is left to the log.
    const bool firmy = RP == 2 || RP == 3;
    const QString urzad = (firmy ? DP.Wartosci().U_SYMBOL : DP.RskarbPit.Symbol).trimmed();
    // Only a well-formed four-digit code is looked up; a missing or malformed one is left to
    // KodUrzeduXml, which logs it for the document.
    if (urzad.size() == 4 && Cyfry(urzad).size() == 4)
        WymagajKomunikat(UrzadWSpisie(techniczna, urzad),
                         QStringLiteral("XKod urzędu skarbowego  %1  ").arg(urzad)
                             + (firmy ? QStringLiteral("w danych firmy")
                                      : QStringLiteral("osoby  ") + DP.DajGodnosc().Rozwin(true, QStringLiteral(" ")))
                             + QStringLiteral("|nie figuruje w spisie urzędów skarbowych.|Popraw kod lub uzupełnij "
                                              "spis urzędów.||Eksport dokumentów PIT przerwano."));
    TpaczkaPit P;
    QString uwagi;
    // UzyteNazwy is passed so names stay distinct across the whole run, not just within one
    // document.
    const QString plik = P.EksportujJedenPit(RP, DP, uwagi, katalog, &UzyteNazwy);
    // Braki can be non-empty only for a PIT-11. The skip is listed by title and missing fields,
    // and the document's log gets the "PLIKU NIE ZAPISANO" line.
    if (!P.Braki().isEmpty()) {
        SaUwagi = true;
        Pominiete << P.Tytul() + QStringLiteral(":  ") + P.Braki().join(QStringLiteral(", "));
        TekstLogu += QStringLiteral("\r\n") + uwagi + QStringLiteral("PLIKU NIE ZAPISANO\r\n");
        return QString();
    }
    // An empty path, from a kind outside 0 to 4, leaves the run state untouched.
    if (plik.isEmpty())
        return plik;
    Wyeksportowano = true;
    KatalogRuchu = katalog;
    // A file saved under a changed name is counted for the closing message.
    if (P.NowaNazwa())
        ++NoweNazwy;
    // A document's remarks are added to the log only when it has any.
    if (!uwagi.isEmpty()) {
        SaUwagi = true;
        TekstLogu += QStringLiteral("\r\n") + uwagi;
    }
    return plik;
}

void EksportujPitXml(const TustawieniaProgramu& u, Polaczenie& techniczna, int RP, const TdanePit& DP,
                     const QString& plikFirmy)
{
    // The folder comes from KatalogPit, built from the program settings, the firm's values and
    // plikFirmy.
    EksportujPitXmlDo(techniczna, RP, DP, KatalogPit(u, DP.Wartosci(), true, plikFirmy));
}

bool PitWyeksportowano() { return Wyeksportowano; }

const QString& LogPit() { return TekstLogu; }

void KoniecEksportuPit(const std::function<void(const QString&)>& pokazLog)
{
    // When nothing was written and nothing skipped, no message is shown, but the state is still
    // reset below.
    if (Wyeksportowano || !Pominiete.isEmpty()) {
        QString t = Wyeksportowano ? QStringLiteral("Wykonano eksport danych PIT do katalogu:|")
                                         + QDir::toNativeSeparators(KatalogRuchu)
                                   : QStringLiteral("XNie wyeksportowano żadnego dokumentu PIT.");
        // Each skipped document is listed on its own line of the message, after their count.
        if (!Pominiete.isEmpty())
            t += QStringLiteral("||Nie zapisano plików bez danych wymaganych przez wzór (%1):|").arg(Pominiete.size())
                 + Pominiete.join(u'|');
        if (NoweNazwy > 0)
            t += QStringLiteral("||Plików, których nazwy były już zajęte w katalogu, nie zastąpiono - nowe "
                                "pliki (%1) zapisano z dopiskiem \"_2\", \"_3\" ...")
                     .arg(NoweNazwy);
        if (SaUwagi)
            t += QStringLiteral("||Przeczytaj uwagi i opisy błędów danych,|które umieszczono w edytorze tekstu.");
        Komunikat(t);
        // The log is handed to pokazLog only when there were remarks and a callable was given; an
        // empty std::function is skipped.
        if (SaUwagi && pokazLog)
            pokazLog(TekstLogu);
    }
    // The reset runs whether or not a message was shown.
    StartLoguPit();
}
