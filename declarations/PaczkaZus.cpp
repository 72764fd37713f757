/*
 * Writes one KEDU XML package: a header frame, then documents made of nested sections, lettered
 * blocks and numbered fields "pN", each written through the TexpoXML base's Defi* calls. A package
 * is opened by Start_Export_Raportow or Start_Export_Zgloszen, which write the root and header at
 * once. Documents are then written either by the report method groups (Poczatek, one call per
 * person or event, Koniec) or by the registration methods after ZusLadujKadry. StopPaczkiKeduXML
 * closes the package. The current document, the open block path and the person's name are kept
 * only to build the message when a wrapped field writer raises EMojeBledy. The version row chosen
 * at construction supplies the namespace, schema file, header version and two RCA field widths.
 */
#include "declarations/PaczkaZus.h"

#include "framework/core/Bledy.h"
#include "framework/core/DaneProgramu.h"
#include "framework/core/Daty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"

#include <array>

namespace {

// Namespace bound to the "xsi" prefix on the root, so that xsi:schemaLocation is valid.
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Saves the zero switches and puts them back however the field ends.
class TstrazZer {
public:
    // Captures both zero switches at construction. The destructor then restores them on normal
    // exit and during unwinding when the field throws, so a ZeraForsuj for one field never carries
    // over to the next.
    explicit TstrazZer(TexpoXML& x) : m_x(x), m_tak(x.XzeraTak()), m_nic(x.XzeraNic()) {}
    ~TstrazZer()
    {
        m_x.setXzeraTak(m_tak);
        m_x.setXzeraNic(m_nic);
    }
    // Copying is deleted so that exactly one guard restores each saved pair.
    TstrazZer(const TstrazZer&) = delete;
    TstrazZer& operator=(const TstrazZer&) = delete;

private:
    TexpoXML& m_x;
    bool m_tak;
    bool m_nic;
};

// "p1", "p2", ...: the usual numbers made once and shared, not built per field.
QString Pn(int N)
{
    // Filled once by the lambda on the first call; C++ makes that static initialisation happen
    // only once.
    static const std::array<QString, 64> nazwy = [] {
        std::array<QString, 64> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = u'p' + QString::number(i);
        return t;
    }();
    // For N from 0 to 63 the shared string is returned, so Pn(5) is nazwy[5], "p5". Other values
    // are built on the spot: Pn(70) gives "p70" and Pn(-1) gives "p-1".
    return N >= 0 && N < static_cast<int>(nazwy.size()) ? nazwy[static_cast<size_t>(N)] : u'p' + QString::number(N);
}

// True only for a non-empty string of ASCII digits: "" gives false, "12a" gives false, "007" gives
// true.
bool SameCyfry(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar z : s)
        if (z < u'0' || z > u'9')
            return false;
    return true;
}

} // namespace

// Built once on the first call and kept for the program's lifetime. The two trailing ints fill
// szerRcaCp1 and szerRcaCp4: 10/9 for 5.6 and 5.5, and 8/7 for 5.4. Only 5.6 takes its header
// version from the program's own version text.
const std::vector<TwersjaKedu>& WersjeKedu()
{
    static const std::vector<TwersjaKedu> wersje{
        {QStringLiteral("5.6"), QStringLiteral("http://www.zus.pl/2024/KEDU_5_6"), QStringLiteral("kedu_5_6.xsd"),
         QString::fromLatin1(WersjaProgramuTekst), 10, 9},
        {QStringLiteral("5.5"), QStringLiteral("http://www.zus.pl/2022/KEDU_5_5"), QStringLiteral("kedu_5_5.xsd"),
         QStringLiteral("67101"), 10, 9},
        {QStringLiteral("5.4"), QStringLiteral("http://www.zus.pl/2021/KEDU_5_4"), QStringLiteral("kedu_5_4.xsd"),
         QStringLiteral("66701"), 8, 7},
    };
    return wersje;
}

// Depends on the table order: the first row is the current version.
const TwersjaKedu& WersjaKeduAktualna() { return WersjeKedu().front(); }

// Exact name match over the table. The returned reference points into the static vector, so it
// stays valid for TpaczkaZus to store.
const TwersjaKedu& WersjaKedu(const QString& nazwa)
{
    for (const TwersjaKedu& w : WersjeKedu())
        if (w.nazwa == nazwa)
            return w;
    throw EMojeBledy(QStringLiteral("Nieznana wersja formatu KEDU: %1").arg(nazwa));
}

// Both arguments are kept as references, so firma and wersja must outlive the writer. The default
// version lives in the static table.
TpaczkaZus::TpaczkaZus(const TwartosciFirmy& firma, const TwersjaKedu& wersja) : Ffirma(firma), Fwersja(wersja) {}

// ---------------------------------------------------------------- frame

void TpaczkaZus::UstawPrzelaczniki()
{
    // Applied after every Zeruj. The zero pair here is the same one ZeraNormal sets, and pZL_
    // overrides it per field.
    FFiltrTak = true;
    FpusteTak = false;
    FzeraTak = false;
    FzeraNic = true;
    FtrimTak = true;
    FduzeTak = true;
}

void TpaczkaZus::Start_Export_Raportow(int NumSesjiExpo, int RokDoRaportu, int MiescRaportu, int NumerRaportu,
                                       const QString& KodTermPrzes, const QString& dataDokumentu)
{
    // The common start resets the base state and already writes the header. The report period is
    // stored afterwards; it is read later by rap_IdentDeklarac, the RSA dates and DRA's term code.
    Start_Export_Zgloszen(NumSesjiExpo, dataDokumentu);
    FrokRaportu = RokDoRaportu;
    FmscRaportu = MiescRaportu;
    FnumRaportu = NumerRaportu;
    FKterminZus = KodTermPrzes;
}

void TpaczkaZus::Start_Export_Zgloszen(int NumSesjiExpo, const QString& dataDokumentu)
{
    // The base reset comes first; the package switches are then set again on top of it.
    Zeruj();
    UstawPrzelaczniki();
    FnrEksportu = NumSesjiExpo;
    // Parsed once and reused as the header creation date and in every uni_oswiadczePlatnika
    // declaration.
    FdataDokZus = StrNaDat(dataDokumentu);
    // Counters restart with each package, so document identifiers begin again from 001.
    FLiczDokum = 0;
    FliczBlokow = 0;
    FdrogaBlokow.clear();
    FdokBiez.clear();
    Fosoba.clear();
    // Leaves the KEDU root open; only StopPaczkiKeduXML closes it.
    StartProcesu();
}

void TpaczkaZus::StartProcesu()
{
    ParaStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), true, 0, false);
    // schemaLocation pairs the namespace and the schema file name, separated by one space.
    StartDefEx(QStringLiteral("KEDU"),
               Cecha(QStringLiteral("wersja_schematu"), QStringLiteral("1")) +
                   Cecha(QStringLiteral("xmlns"), Fwersja.przestrzen) + Cecha(QStringLiteral("xmlns:xsi"), XsiNs) +
                   Cecha(QStringLiteral("xsi:schemaLocation"), Fwersja.przestrzen + u' ' + Fwersja.plikSchematu),
               true);
    StartDef(QStringLiteral("naglowek.KEDU"), true);
    StartDef(QStringLiteral("program"), true);
    DefiStr(QStringLiteral("producent"), QString(ProducentProgramu), 64, true);
    DefiStr(QStringLiteral("symbol"), QString(SymbolProgramu), 64, true);
    DefiStr(QStringLiteral("wersja"), Fwersja.wersjaNaglowka, 32, true);
    StopDef(QStringLiteral("program"), true);
    DefiDat(QStringLiteral("data_utworzenia_KEDU"), FdataDokZus, true, true);
    StopDef(QStringLiteral("naglowek.KEDU"), true);
}

// Closes only the root, so every document must already have been closed with StopDokZus.
void TpaczkaZus::StopPaczkiKeduXML() { StopDef(QStringLiteral("KEDU"), true); }

void TpaczkaZus::ZusLadujKadry(const TrekordKadr& R)
{
    Rkadr = R;
    // The formatted name is used only in field error messages.
    Fosoba = R.Godnosc.Urzedowo(true, QStringLiteral(" "));
}

// ---------------------------------------------------------------- structure

QString TpaczkaZus::NazwaDokumentu(TnazDokZus nazwa)
{
    // Indexed by the TnazDokZus value, so the order here must follow the enum's order.
    static const std::array<const char*, 10> nazwy{"ZUSDRA", "ZUSRCA", "ZUSRSA", "ZUSRPA", "ZUSZUA",
                                                   "ZUSZZA", "ZUSZIUA", "ZUSZCNA", "ZUSZWUA", "ZUSZSWA"};
    return QString::fromLatin1(nazwy[static_cast<size_t>(nazwa)]);
}

int TpaczkaZus::KodDokumentu(TnazDokZus nazwa)
{
    // Same indexing as NazwaDokumentu; the code becomes the first two digits of id_dokumentu.
    static const std::array<int, 10> kody{21, 22, 24, 25, 11, 12, 13, 14, 15, 16};
    return kody[static_cast<size_t>(nazwa)];
}

QString TpaczkaZus::NazwaSekcji(int N)
{
    // Element 0 is empty so that N indexes the array directly.
    static const std::array<const char*, 11> rzymskie{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (N >= 1 && N <= 10)
        return QString::fromLatin1(rzymskie[static_cast<size_t>(N)]);
    // 11 to 20 reuse the table with an "X" prefix: N=14 gives "X" + "IV" = "XIV".
    if (N >= 11 && N <= 20)
        return u'X' + QString::fromLatin1(rzymskie[static_cast<size_t>(N - 10)]);
    return QString();
}

// Every open also pushes the name onto FdrogaBlokow, so the path always mirrors the open blocks
// for error messages.
void TpaczkaZus::Otworz(const QString& nazwa, const QString& cechy)
{
    if (cechy.isEmpty())
        StartDef(nazwa, true);
    else
        StartDefEx(nazwa, cechy, true);
    FdrogaBlokow.append(nazwa);
}

void TpaczkaZus::Zamknij(const QString& nazwa)
{
    StopDef(nazwa, true);
    // The guard keeps a close that has no matching push from popping an empty list.
    if (!FdrogaBlokow.isEmpty())
        FdrogaBlokow.removeLast();
}

void TpaczkaZus::StartDokZus(TnazDokZus nazwa)
{
    // The document count is written as three digits, so the limit keeps it from running past 999.
    if (FLiczDokum >= 999)
        throw EMojeBledy(QStringLiteral("Plik KEDU może zawierać najwyżej 999 dokumentów: "
                                        "identyfikator kolejnego dokumentu powtórzyłby się."));
    ++FLiczDokum;
    // id_bloku numbering starts again at 1 in each document.
    FliczBlokow = 0;
    // Example: ZUSRCA has code 22; with export session 1234 and the third document, this gives
    // "22" + "234" + "003" = "22234003".
    const QString id = QStringLiteral("%1%2%3")
                           .arg(KodDokumentu(nazwa) % 100, 2, 10, QChar(u'0'))
                           .arg(FnrEksportu % 1000, 3, 10, QChar(u'0'))
                           .arg(FLiczDokum % 1000, 3, 10, QChar(u'0'));
    // "ZUSRCA" becomes "RCA", the short name that leads error messages.
    FdokBiez = NazwaDokumentu(nazwa).mid(3);
    // A new document starts at top level, so the path from the previous one is dropped.
    FdrogaBlokow.clear();
    StartDefEx(NazwaDokumentu(nazwa), Cecha(QStringLiteral("id_dokumentu"), id), true);
}

void TpaczkaZus::StopDokZus(TnazDokZus nazwa)
{
    StopDef(NazwaDokumentu(nazwa), true);
    // Cleared so that later messages do not name blocks of a document that is already closed.
    FdrogaBlokow.clear();
}

void TpaczkaZus::StartSekcji(int N) { Otworz(NazwaSekcji(N)); }

void TpaczkaZus::StartKolejnySekcji(int N)
{
    // Each repeated section gets the next number in the document: the first per-person section III
    // gets id_bloku 1, the next gets 2.
    ++FliczBlokow;
    Otworz(NazwaSekcji(N), Cecha(QStringLiteral("id_bloku"), QString::number(FliczBlokow)));
}

void TpaczkaZus::StopSekcji(int N) { Zamknij(NazwaSekcji(N)); }

void TpaczkaZus::StartBloku(const QString& litera) { Otworz(litera); }

void TpaczkaZus::StopBloku(const QString& litera) { Zamknij(litera); }

void TpaczkaZus::StartPola(int N) { Otworz(Pn(N)); }

void TpaczkaZus::StopPola(int N) { Zamknij(Pn(N)); }

// ---------------------------------------------------------------- fields

template <class F>
void TpaczkaZus::Pole(const QString& nazwa, F&& zapis)
{
    // Runs the field writer. On EMojeBledy it puts the location ahead of the message, for example
    // "RCA blok III B p7, osoba: …", and rethrows the same object so its type is kept.
    try {
        zapis();
    } catch (EMojeBledy& e) {
        QString gdzie = FdokBiez;
        if (!FdrogaBlokow.isEmpty())
            gdzie += QStringLiteral(" blok ") + FdrogaBlokow.join(u' ');
        gdzie += u' ' + nazwa;
        if (!Fosoba.isEmpty())
            gdzie += QStringLiteral(", osoba: ") + Fosoba;
        e.UstawKomunikat(QStringLiteral("Dokument %1:\n%2").arg(Przytnij(gdzie), e.Komunikat()));
        throw;
    }
}

void TpaczkaZus::pStr_(int N, int L, const QString& S) { pStr_(Pn(N), L, S); }

// Field named by number goes through Pn; both forms end in DefiStr with width L.
void TpaczkaZus::pStr_(const QString& nazwa, int L, const QString& S) { DefiStr(nazwa, S, L, true); }

void TpaczkaZus::pFlo_(int N, int L, int D, double V)
{
    // Wrapped in Pole so that an error names this field.
    Pole(Pn(N), [&] { DefiFlo(Pn(N), V, L, D, true); });
}

void TpaczkaZus::pZL_(int N, int L, double Z, bool Zera)
{
    // The guard restores the zero switches after this one field, whether it succeeds or throws.
    TstrazZer straz(*this);
    if (Zera)
        ZeraForsuj();
    // An amount of declared width L goes out with width L+1 and 2 decimals: pz7_ writes width 8.
    Pole(Pn(N), [&] { DefiFlo(Pn(N), Z, L + 1, 2, true); });
}

void TpaczkaZus::pInt_(int N, int L, int I)
{
    // Any width outside 1..10 becomes 10, so pInt_(N, 0, I) writes width 10.
    if (L < 1 || L > 10)
        L = 10;
    // The integer is written through the float writer with 0 decimals.
    Pole(Pn(N), [&] { DefiFlo(Pn(N), I, L, 0, true); });
}

void TpaczkaZus::pLog_(int N, bool B) { DefiLog(Pn(N), B, true); }

void TpaczkaZus::pDat_(int N, TDataSeryjna DT) { DefiDat(Pn(N), DT, true, true); }

// Same as pDat_ except that DefiDat gets false as its third argument.
void TpaczkaZus::pDrm_(int N, TDataSeryjna DT) { DefiDat(Pn(N), DT, false, true); }

// Year R, month M, day 1.
void TpaczkaZus::pDrm_(int N, int R, int M) { pDrm_(N, KodujDate(R, M, 1)); }

void TpaczkaZus::ZeraForsuj()
{
    FzeraTak = true;
    FzeraNic = false;
}

void TpaczkaZus::ZeraNormal()
{
    FzeraTak = false;
    FzeraNic = true;
}

// ---------------------------------------------------------------- cleaners

QString TpaczkaZus::DajDokum(const QString& S, int L, bool IntPlus)
{
    // Spaces and hyphens are removed: "123-456-78-90" becomes "1234567890".
    QString w;
    w.reserve(S.size());
    for (const QChar z : S)
        if (z != u' ' && z != u'-')
            w.append(z);
    // L of 0 skips the length check; any other L rejects a result of a different length with an
    // empty string.
    if (L > 0 && w.size() != L)
        return QString();
    // Tested by characters: an 11-digit PESEL does not fit a machine integer.
    if (IntPlus && (!SameCyfry(w) || w.count(u'0') == w.size()))
        return QString();
    return w;
}

QString TpaczkaZus::DajRegon(const QString& S)
{
    // The 9-digit form is tried first and the 14-digit form only when that fails.
    const QString r = DajDokum(S, 9, true);
    return r.isEmpty() ? DajDokum(S, 14, true) : r;
}

QString TpaczkaZus::KodTytulu6(const QString& tytul, const QString& tytulKadr)
{
    // The explicit title wins; the staff record's title is used only when the explicit one is
    // blank.
    QString t = Przytnij(tytul);
    if (t.isEmpty())
        t = Przytnij(tytulKadr);
    t.remove(u' ');
    // Padding and then cutting to 6: "0110" becomes "0110000100", whose first six are "011000". An
    // empty title becomes "000100".
    t = QString(t + QStringLiteral("000100")).left(6);
    bool ok = false;
    const int liczba = t.toInt(&ok);
    // Non-digits or a value under 100 fall back: "000012" gives "000100". The fallback itself
    // reads as 100 and passes.
    if (!ok || !SameCyfry(t) || liczba < 100)
        t = QStringLiteral("000100");
    return t;
}

// ---------------------------------------------------------------- shared blocks

void TpaczkaZus::uni_daneIdentPlatnika_t_DIPL()
{
    const TwartosciFirmy& f = Ffirma;
    const QString nip = DajNipa(f.F_NIP);
    const QString regon = DajRegon(f.F_REGON);
    const QString pesel = DajPesel(f.O_PESEL);
    const QString rodzaj = Przytnij(f.O_KODDOKUM);
    const QString numer = DajDokum(f.O_NUMDOKUM, 0, false);
    pStr_(1, 0, nip);
    pStr_(2, 0, regon);
    if (f.F_OSOBAFIZ) {
        pStr_(3, 0, pesel);
        // The document kind and number are written only for a natural person with at least one
        // identifier missing, and only when both kind and number are present.
        if ((nip.isEmpty() || regon.isEmpty() || pesel.isEmpty()) && !rodzaj.isEmpty() && !numer.isEmpty()) {
            pStr_(4, 1, rodzaj);
            pStr_(5, 9, numer);
        }
    }
    // The short name is written for every payer; surname, first name and birth date only for a
    // natural person.
    pStr_(6, 31, f.F_SKROTNAZ);
    if (f.F_OSOBAFIZ) {
        pStr_(7, 31, f.O_NAZWISKO);
        pStr_(8, 22, f.O_IMIE);
        pDat_(9, StrNaDat(f.O_URODZONY));
    }
}

// The declaration date is always the package document date.
void TpaczkaZus::uni_oswiadczePlatnika() { pDat_(1, FdataDokZus); }

void TpaczkaZus::uni_kodTytUbe(int N, const QString& tytul)
{
    // Split 4/1/1: "011000" gives "0110", "0", "0".
    const QString t = KodTytulu6(tytul, Rkadr.TytulUbezp());
    StartPola(N);
    pStr_(1, 4, t.left(4));
    pStr_(2, 1, t.mid(4, 1));
    pStr_(3, 1, t.mid(5, 1));
    StopPola(N);
}

void TpaczkaZus::uni_TypDokum(QString& kod, QString& num, bool& DowPaszpOk) const
{
    const QString pesel = DajPesel(Rkadr.Pesel);
    const QString k = Przytnij(Rkadr.KodDokum).toUpper();
    // The position of the first letter in "PN12" picks the kind. An unknown or empty kind gives
    // -1.
    qsizetype poz = k.isEmpty() ? -1 : QStringLiteral("PN12").indexOf(k.left(1));
    // A valid PESEL always forces kind "P", whatever KodDokum says.
    if (poz < 0 || !pesel.isEmpty())
        poz = 0;
    kod = QStringLiteral("PN12").mid(poz, 1);
    switch (poz) {
    // Example: KodDokum "1" with no PESEL gives position 2, kod "1" and the number from Dowod. An
    // unknown kind gives "P" with an empty PESEL.
    case 0: num = pesel; break;
    case 1: num = DajNipa(Rkadr.Nip); break;
    case 2: num = DajDokum(Rkadr.Dowod, 0, false); break;
    default: num = DajDokum(Rkadr.Paszport, 0, false); break;
    }
    // True only for the last two kinds in "PN12" with a non-empty cleaned number.
    DowPaszpOk = poz >= 2 && !num.isEmpty();
}

void TpaczkaZus::uni_CzasPracy(int N)
{
    int L = 0;
    int M = 0;
    Rkadr.EtatUlamekLM(L, M);
    // The whole block is left out when either part of the fraction is zero.
    if (L == 0 || M == 0)
        return;
    StartPola(N);
    pInt_(1, 3, L);
    pInt_(2, 3, M);
    StopPola(N);
}

void TpaczkaZus::rap_KodNumDokum(int N1, int N2)
{
    QString kod;
    QString num;
    bool dowod = false;
    uni_TypDokum(kod, num, dowod);
    pStr_(N1, 1, kod);
    // An empty number is written as eleven zeros.
    pStr_(N2, 11, num.isEmpty() ? QStringLiteral("00000000000") : num);
}

void TpaczkaZus::rap_IdentDeklarac(int N)
{
    StartPola(N);
    // Two digits modulo 100: 1 gives "01" and 123 gives "23".
    pStr_(1, 2, QStringLiteral("%1").arg(FnumRaportu % 100, 2, 10, QChar(u'0')));
    pDrm_(2, FrokRaportu, FmscRaportu);
    StopPola(N);
}

void TpaczkaZus::zgl_IdentOsobyZglaszanej(int odPola, bool NipTak)
{
    // Field numbers are fixed relative to odPola: NIP is at +1 and the document at +2/+3 even when
    // those fields are skipped.
    pStr_(odPola, 0, DajPesel(Rkadr.Pesel));
    if (NipTak)
        pStr_(odPola + 1, 0, DajNipa(Rkadr.Nip));
    QString kod;
    QString num;
    bool dowod = false;
    uni_TypDokum(kod, num, dowod);
    if (dowod) {
        pStr_(odPola + 2, 1, kod);
        pStr_(odPola + 3, 9, num);
    }
    pStr_(odPola + 4, 31, Rkadr.Godnosc.nazwisko);
    pStr_(odPola + 5, 22, Rkadr.Godnosc.imie);
    pDat_(odPola + 6, Rkadr.Urodzony);
}

void TpaczkaZus::zgl_Adres(bool Staly, bool TelefonTak)
{
    const TrekordKadr& k = Rkadr;
    // Staly picks the permanent address fields; otherwise the Z_ fields are used.
    pStr_(1, 0, DajKodPoczt(Staly ? k.Kod : k.Z_Kod));
    pStr_(2, 26, Staly ? k.Miasto : k.Z_Miasto);
    pStr_(3, 26, Staly ? k.Gmina : k.Z_Gmina);
    pStr_(4, 30, Staly ? k.Ulica : k.Z_Ulica);
    QString dom = Staly ? k.Dom : k.Z_Dom;
    // The house number loses spaces and hyphens before the width-7 write.
    dom.remove(u' ');
    dom.remove(u'-');
    pStr_(5, 7, dom);
    pStr_(6, 7, Staly ? k.Mieszk : k.Z_Mieszk);
    if (TelefonTak)
        pStr_(7, 12, Staly ? k.Telefon : k.Z_Telefon);
}

void TpaczkaZus::zgl_Obywatelstwo(int n)
{
    QString o = UpperPL(Przytnij(Rkadr.Obywatel));
    // A test for the value inside the joined list: "Polka" becomes "POLKA", is found, and is
    // written as "POLSKIE". Any other value is written in upper case.
    if (!o.isEmpty() && QStringLiteral("POLSKA;POLAK;POLKA").contains(o))
        o = QStringLiteral("POLSKIE");
    pStr_(n, 22, o);
}

// ---------------------------------------------------------------- monthly reports

void TpaczkaZus::NazwiskoImie(const Tgodnosc& g)
{
    pStr_(1, 31, g.nazwisko);
    pStr_(2, 22, g.imie);
}

void TpaczkaZus::DRA_CalyRaport(double FunPra, double FunGwSw, double FunEmPo, int OsobyFEP)
{
    // DRA is a payer-level document, so the person is cleared and errors name none.
    Fosoba.clear();
    StartDokZus(ZUSDRA);
    StartSekcji(1);
    pStr_(1, 1, FKterminZus);
    rap_IdentDeklarac(2);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    StartSekcji(3);
    pFlo_(3, 5, 2, Ffirma.Z_WYPADKOW);
    StopSekcji(3);
    // Section VII is written only when the two sums are positive; section VIII only when there are
    // persons or an amount.
    if (FunPra + FunGwSw > 0) {
        StartSekcji(7);
        pZ11_(1, FunPra, false);
        pZ11_(2, FunGwSw, false);
        StopSekcji(7);
    }
    if (OsobyFEP > 0 || FunEmPo > 0) {
        StartSekcji(8);
        pI6_(1, OsobyFEP);
        pI6_(2, OsobyFEP);
        pZ12_(3, FunEmPo, false);
        StopSekcji(8);
    }
    StartSekcji(13);
    uni_oswiadczePlatnika();
    StopSekcji(13);
    StopDokZus(ZUSDRA);
}

// Opens an RCA that stays open for RCA_JednaOsobaC calls until RCA_KoniecC closes it.
void TpaczkaZus::RCA_PoczatekC()
{
    Fosoba.clear();
    StartDokZus(ZUSRCA);
    StartSekcji(1);
    rap_IdentDeklarac(1);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
}

void TpaczkaZus::RCA_KoniecC()
{
    Fosoba.clear();
    StartSekcji(4);
    uni_oswiadczePlatnika();
    StopSekcji(4);
    StopDokZus(ZUSRCA);
}

int TpaczkaZus::NrSpecTytuluUbezp(const TrekordPlac& Rplac) const
{
    const QString T = Przytnij(Rplac.KodZglosz1);
    const QString K = Przytnij(Rkadr.KodZglosz1);
    // The order matters: "0511" also starts with "05", so the exact codes are checked before the
    // prefix test.
    if (T == u"1240")
        return 1;
    if (T == u"1211")
        return 2;
    if (T == u"0511" || T == u"0545" || K == u"0511" || K == u"0545")
        return 3;
    if (T.startsWith(u"05") || K.startsWith(u"05"))
        return 4;
    return 0;
}

void TpaczkaZus::RCA_JednaOsobaC(const TrekordPlac& Rplac)
{
    Fosoba = Rplac.Godnosc.Urzedowo(true, QStringLiteral(" "));
    TubezpOsoby u = Rplac.Ubezpiecze; // a working copy: the payment stays as it is
    // The insured's health part is taken from WartoscKCh, not from the stored health item.
    u[ru_Zdrowo].WarOsoby = Rplac.WartoscKCh;
    double S1 = 0;
    double S2 = 0;
    double S3 = 0;
    switch (NrSpecTytuluUbezp(Rplac)) {
    case 1:
    case 2:
        // Cases 1 and 2 move the payer's pension and disability parts out of p11/p12 into p15/p16
        // through S1 and S2.
        S1 = u[ru_Emeryt].WarFirmy;
        S2 = u[ru_Rentow].WarFirmy;
        u[ru_Emeryt].WarFirmy = 0;
        u[ru_Rentow].WarFirmy = 0;
        if (NrSpecTytuluUbezp(Rplac) == 2) {
            // Case 2 also moves the insured's health part into block C p3 through S3, leaving C p4
            // zero.
            S3 = u[ru_Zdrowo].WarOsoby;
            u[ru_Zdrowo].WarOsoby = 0;
        }
        break;
    case 3:
        // Case 3 moves sickness and health from the insured's columns into the payer's.
        u[ru_Chorob].WarFirmy = u[ru_Chorob].WarOsoby;
        u[ru_Zdrowo].WarFirmy = u[ru_Zdrowo].WarOsoby;
        u[ru_Chorob].WarOsoby = 0;
        u[ru_Zdrowo].WarOsoby = 0;
        break;
    case 4:
        // Case 4 moves accident from the payer's column into the insured's.
        u[ru_Wypadk].WarOsoby = u[ru_Wypadk].WarFirmy;
        u[ru_Wypadk].WarFirmy = 0;
        break;
    default: break;
    }
    // A numbered section III is written for each person.
    StartKolejnySekcji(3);
    StartBloku(QStringLiteral("A"));
    NazwiskoImie(Rplac.Godnosc);
    rap_KodNumDokum(3, 4);
    StopBloku(QStringLiteral("A"));
    StartBloku(QStringLiteral("B"));
    uni_kodTytUbe(1, Rplac.TytulUbezp());
    pStr_(2, 1, Rplac.Kod30krotn);
    uni_CzasPracy(3);
    // The pension base is used when positive; otherwise the disability base.
    pz8_(4, u[ru_Emeryt].podstawa > 0 ? u[ru_Emeryt].podstawa : u[ru_Rentow].podstawa, true);
    pz8_(5, u[ru_Chorob].podstawa, true);
    pz8_(6, u[ru_Wypadk].podstawa, true);
    pz7_(7, u[ru_Emeryt].WarOsoby, true);
    pz7_(8, u[ru_Rentow].WarOsoby, true);
    pz7_(9, u[ru_Chorob].WarOsoby, true);
    pz7_(10, u[ru_Wypadk].WarOsoby, true);
    pz7_(11, u[ru_Emeryt].WarFirmy, true);
    pz7_(12, u[ru_Rentow].WarFirmy, true);
    pz7_(13, u[ru_Chorob].WarFirmy, true);
    pz7_(14, u[ru_Wypadk].WarFirmy, true);
    pz7_(15, S1, true);
    pz7_(16, S2, true);
    pz7_(17, 0, true);
    pz7_(18, 0, true);
    pz7_(28, Rplac.PPKwliczaFir(), false);
    pz8_(29, Rplac.UbSpoleczn, true);
    StopBloku(QStringLiteral("B"));
    StartBloku(QStringLiteral("C"));
    // Both widths come from the version row, so they follow the chosen KEDU version.
    pZL_(1, Fwersja.szerRcaCp1, u[ru_Zdrowo].podstawa, true);
    pz7_(2, u[ru_Zdrowo].WarFirmy, true);
    pz7_(3, S3, true);
    pZL_(4, Fwersja.szerRcaCp4, u[ru_Zdrowo].WarOsoby, true);
    StopBloku(QStringLiteral("C"));
    StopSekcji(3);
}

void TpaczkaZus::RSA_PoczatekS()
{
    Fosoba.clear();
    StartDokZus(ZUSRSA);
    StartSekcji(1);
    rap_IdentDeklarac(1);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
}

void TpaczkaZus::RSA_ZdarzenieS(const TrekordPlac& Rplac, const TdefiAbsSwiadcz& Defi)
{
    Fosoba = Rplac.Godnosc.Urzedowo(true, QStringLiteral(" "));
    // One numbered section III is written for each absence or benefit event.
    StartKolejnySekcji(3);
    StartBloku(QStringLiteral("A"));
    NazwiskoImie(Rplac.Godnosc);
    rap_KodNumDokum(3, 4);
    StopBloku(QStringLiteral("A"));
    StartBloku(QStringLiteral("B"));
    uni_kodTytUbe(1, Rplac.TytulUbezp());
    pInt_(2, 3, Defi.NumerSw);
    // The event dates are resolved against the report year.
    pDat_(3, Defi.OdData(FrokRaportu));
    pDat_(4, Defi.DataDo(FrokRaportu));
    pInt_(5, 3, Defi.Dni_Wyp);
    pz7_(6, Defi.Zlotych, false);
    StopBloku(QStringLiteral("B"));
    StopSekcji(3);
}

void TpaczkaZus::RSA_KoniecS()
{
    Fosoba.clear();
    StartSekcji(11);
    uni_oswiadczePlatnika();
    StopSekcji(11);
    StopDokZus(ZUSRSA);
}

void TpaczkaZus::RPA_PoczatekP()
{
    Fosoba.clear();
    StartDokZus(ZUSRPA);
    StartSekcji(1);
    rap_IdentDeklarac(1);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
}

void TpaczkaZus::RPA_JednaOsobaP(const TrekordPlac& Rplac, int InnyRok)
{
    Fosoba = Rplac.Godnosc.Urzedowo(true, QStringLiteral(" "));
    const TubezpOsoby& u = Rplac.Ubezpiecze;
    double B = 0;
    double C = 0;
    // Only InnyRok of 1 or more produces blocks B or C.
    if (InnyRok >= 1) {
        B = std::max(u[ru_Emeryt].podstawa, u[ru_Rentow].podstawa);
        // C is filled only when B is zero, so at most one of B and C is written.
        if (B == 0)
            C = u[ru_Wypadk].podstawa;
    }
    StartKolejnySekcji(3);
    StartBloku(QStringLiteral("A"));
    NazwiskoImie(Rplac.Godnosc);
    rap_KodNumDokum(3, 4);
    uni_kodTytUbe(5, Rplac.TytulUbezp());
    StopBloku(QStringLiteral("A"));
    if (B > 0) {
        StartBloku(QStringLiteral("B"));
        pI4_(1, InnyRok);
        pz8_(2, B, false);
        StopBloku(QStringLiteral("B"));
    }
    if (C > 0) {
        StartBloku(QStringLiteral("C"));
        pI4_(1, InnyRok);
        pz8_(2, C, false);
        StopBloku(QStringLiteral("C"));
    }
    StopSekcji(3);
}

void TpaczkaZus::RPA_KoniecP()
{
    Fosoba.clear();
    StartSekcji(4);
    uni_oswiadczePlatnika();
    StopSekcji(4);
    StopDokZus(ZUSRPA);
}

// ---------------------------------------------------------------- registrations

void TpaczkaZus::StartZgloszenia(TnazDokZus nazwa)
{
    // The person comes from Rkadr, so ZusLadujKadry must be called before any registration.
    Fosoba = Rkadr.Godnosc.Urzedowo(true, QStringLiteral(" "));
    StartDokZus(nazwa);
}

// Writes the declaration section and also closes the document.
void TpaczkaZus::Oswiadczenie(TnazDokZus nazwa, int N)
{
    StartSekcji(N);
    uni_oswiadczePlatnika();
    StopSekcji(N);
    StopDokZus(nazwa);
}

void TpaczkaZus::BlokIdentyfikacji(int N, bool NipTak)
{
    StartSekcji(N);
    zgl_IdentOsobyZglaszanej(1, NipTak);
    StopSekcji(N);
}

void TpaczkaZus::BlokAdresu(int N, bool Staly, bool TelefonTak)
{
    StartSekcji(N);
    zgl_Adres(Staly, TelefonTak);
    StopSekcji(N);
}

void TpaczkaZus::DaneDodatkowe(int N)
{
    StartSekcji(N);
    pStr_(1, 22, Rkadr.Imie2);
    pStr_(2, 31, Rkadr.NazwRodowe);
    zgl_Obywatelstwo(3);
    pStr_(4, 1, Rkadr.Kobieta ? QStringLiteral("K") : QStringLiteral("M"));
    StopSekcji(N);
}

void TpaczkaZus::DataIOddzialNfz(int N, TDataSeryjna data)
{
    // A zero date leaves the whole section out.
    if (data == 0)
        return;
    StartSekcji(N);
    pDat_(1, data);
    pStr_(2, 3, Rkadr.RRodNFZ.symbol);
    StopSekcji(N);
}

// Blocks I to IV, alike in ZUA and ZZA.
void TpaczkaZus::PoczatekZgloszenia(TnazDokZus nazwa)
{
    StartZgloszenia(nazwa);
    StartSekcji(1);
    pLog_(1, true);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    BlokIdentyfikacji(3, false);
    DaneDodatkowe(4);
}

void TpaczkaZus::ZUA_zgloDoUbezpieczen()
{
    const TrekordKadr& k = Rkadr;
    PoczatekZgloszenia(ZUSZUA);
    StartSekcji(5);
    uni_kodTytUbe(1, QString());
    StopSekcji(5);
    StartSekcji(6);
    pDat_(1, k.DataObowUspole);
    pLog_(2, k.ObowUemeryt);
    pLog_(3, k.ObowUrentow);
    pLog_(4, k.ObowUchorob);
    pLog_(5, k.ObowUwypadk);
    StopSekcji(6);
    DataIOddzialNfz(7, k.DataObowUzdrow);
    StartSekcji(8);
    pLog_(1, k.DobrUemeryt);
    pDat_(2, k.DataDobrUemeryt);
    pLog_(3, k.DobrUrentow);
    pDat_(4, k.DataDobrUrentow);
    pLog_(5, k.DobrUchorob);
    pDat_(6, k.DataDobrUchorob);
    StopSekcji(8);
    DataIOddzialNfz(9, k.DataDobrUzdrowo);
    StartSekcji(10);
    pStr_(1, 6, k.KodZawodu);
    StopSekcji(10);
    BlokAdresu(11, true, true);
    BlokAdresu(12, false, true);
    Oswiadczenie(ZUSZUA, 14);
}

void TpaczkaZus::ZZA_zgloDoZdrowotnego()
{
    const TrekordKadr& k = Rkadr;
    PoczatekZgloszenia(ZUSZZA);
    StartSekcji(5);
    uni_kodTytUbe(1, QString());
    pStr_(2, 6, k.KodZawodu);
    StopSekcji(5);
    DataIOddzialNfz(6, k.DataObowUzdrow);
    DataIOddzialNfz(7, k.DataDobrUzdrowo);
    BlokAdresu(8, true, true);
    BlokAdresu(9, false, true);
    Oswiadczenie(ZUSZZA, 11);
}

void TpaczkaZus::ZIUA_zgloZmDanychIdent(bool StaryNipTak)
{
    StartZgloszenia(ZUSZIUA);
    StartSekcji(1);
    pStr_(1, 1, QStringLiteral("1"));
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    // Both from the one record: the clerk corrects the earlier data in the payer program.
    BlokIdentyfikacji(3, StaryNipTak);
    BlokIdentyfikacji(4, false);
    Oswiadczenie(ZUSZIUA, 5);
}

void TpaczkaZus::ZCNA_zgloRodzinyOsobno()
{
    StartZgloszenia(ZUSZCNA);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    BlokIdentyfikacji(3, false);
    StartKolejnySekcji(4);
    StartBloku(QStringLiteral("A"));
    pStr_(1, 0, QStringLiteral("1"));
    pStr_(7, 31, Rkadr.Godnosc.nazwisko);
    pStr_(8, 0, QStringLiteral("Xxxxxxxxxx"));
    pLog_(11, true);
    StopBloku(QStringLiteral("A"));
    StartBloku(QStringLiteral("B"));
    zgl_Adres(true, false);
    StopBloku(QStringLiteral("B"));
    StopSekcji(4);
    Oswiadczenie(ZUSZCNA, 6);
}

void TpaczkaZus::ZWUA_wyrejestrUbezpie(bool StaryNipTak)
{
    const TrekordKadr& k = Rkadr;
    StartZgloszenia(ZUSZWUA);
    StartSekcji(1);
    pLog_(1, true);
    pLog_(2, false);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    BlokIdentyfikacji(3, StaryNipTak);
    StartSekcji(4);
    uni_kodTytUbe(1, QString());
    // A missing deregistration date falls back to the package document date.
    pDat_(2, k.DataWyrejUbezp != 0 ? k.DataWyrejUbezp : FdataDokZus);
    const QString kod = Przytnij(k.KodWyrejUbezp);
    // A blank code is written as "001".
    pStr_(3, 3, kod.isEmpty() ? QStringLiteral("001") : kod);
    StopSekcji(4);
    if (k.BlokWygasnOk) {
        StartSekcji(5);
        pDat_(1, k.DataWygasnie);
        pStr_(2, 3, k.KodWygasniec);
        pStr_(3, 3, k.KodPodsPrawn);
        // A non-numeric or zero value makes toInt give 0, so p5 is left out.
        const int strona = Przytnij(k.StronaInicju).toInt();
        if (strona != 0)
            pInt_(5, 1, strona);
        StopSekcji(5);
    }
    Oswiadczenie(ZUSZWUA, 6);
}

// Uses the document date's year but never goes below 2009.
int TpaczkaZus::RokZswa(TDataSeryjna data) { return std::max(RokDaty(data), 2009); }

void TpaczkaZus::ZSWA_PracaSzczegWarChar(int NrDokumWroku)
{
    const TrekordKadr& k = Rkadr;
    StartZgloszenia(ZUSZSWA);
    StartSekcji(1);
    StartPola(1);
    // The number is clamped to 1..999 and padded to three digits: 0 gives "001", 1500 gives "999".
    pStr_(1, 3, QStringLiteral("%1").arg(NrZswaWPliku(NrDokumWroku), 3, 10, QChar(u'0')));
    pInt_(2, 4, RokZswa(FdataDokZus));
    StopPola(1);
    StopSekcji(1);
    StartSekcji(2);
    uni_daneIdentPlatnika_t_DIPL();
    StopSekcji(2);
    StartKolejnySekcji(3);
    StartBloku(QStringLiteral("A"));
    pLog_(1, true);
    pLog_(2, false);
    zgl_IdentOsobyZglaszanej(3, false);
    StopBloku(QStringLiteral("A"));
    StartBloku(QStringLiteral("B"));
    uni_kodTytUbe(1, QString());
    pStr_(2, 3, k.KodPwsw);
    pDat_(3, k.Pwsw_Od);
    pDat_(4, k.Pwsw_Do);
    uni_CzasPracy(5);
    StopBloku(QStringLiteral("B"));
    StopSekcji(3);
    Oswiadczenie(ZUSZSWA, 7);
}
