#include "domain/Skladniki.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <cmath>

TtablicaSKspec DomyslneSKspec()
{
    return {{
    {ss_DodatFunkc, QStringLiteral("DodatFunkc"), QStringLiteral("Funkc"), {}, QStringLiteral("Dodatek za sprawowanie funkcji"), {}},
    {ss_Nadgodz100, QStringLiteral("Nadgodz100"), QStringLiteral("Nadg1"), {}, QStringLiteral("Godziny nadliczbowe z dopłatą 100%"), {}},
    {ss_Nadgodz050, QStringLiteral("Nadgodz050"), QStringLiteral("Nadg5"), {}, QStringLiteral("Godziny nadliczbowe z dopłatą  50%"), {}},
    {ss_GodziNocne, QStringLiteral("GodziNocne"), QStringLiteral("GoNoc"), {}, QStringLiteral("Praca w godzinach nocnych"), {}},
    {ss_EkwiwUrlop, QStringLiteral("EkwiwUrlop"), QStringLiteral("UrEkw"), {}, QStringLiteral("Ekwiwalent za niewykorzystany urlop"), {}},
    {ss_WynagUrlop, QStringLiteral("WynagUrlop"), QStringLiteral("Urlop"), {}, QStringLiteral("Wynagrodzenie za czas urlopu"), {}},
    {ss_DniChorobo, QStringLiteral("DniChorobo"), QStringLiteral("DniCh"), {}, QStringLiteral("Dni absencji chorobowej"), {}},
    {ss_DniAbsUspr, QStringLiteral("DniAbsUspr"), QStringLiteral("DniAb"), {}, QStringLiteral("Dni absencji usprawiedliwionej"), {}},
    {ss_GodAbsUspr, QStringLiteral("GodAbsUspr"), QStringLiteral("GodAb"), {}, QStringLiteral("Godziny absencji usprawiedliwionej"), {}},
    {ss_DniNieuspr, QStringLiteral("DniNieuspr"), QStringLiteral("DniNn"), {}, QStringLiteral("Dni nieobecności nieusprawiedliwionej"), {}},
    {ss_GodNieuspr, QStringLiteral("GodNieuspr"), QStringLiteral("GodNn"), {}, QStringLiteral("Godziny nieobecności nieusprawiedliwionej"), {}},
    {ss_DniUrlBezp, QStringLiteral("DniUrlBezp"), QStringLiteral("Ubpla"), {}, QStringLiteral("Dni urlopu bezpłatnego"), {}},
}};
}

namespace {

// Case-blind comparison of symbols; trailing blanks of a fixed column do not count.
bool TenSamSymbol(const QString& a, const QString& b) { return UpperPL(a.trimmed()) == UpperPL(b.trimmed()); }

// Left-aligned in exactly n characters.
QString PoleSkladniki(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); }

// Flags as five hexadecimal digits, flag k in bit k. Reading counts each
// character by its position in "123456789ABCDEF": "0", a blank and lower-case
// letters count 0.
QString FlagiNaHex(const TSKlogika& l)
{
    quint32 v = 0;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k])
            v |= 1u << k;
    return QStringLiteral("%1").arg(v, 5, 16, QLatin1Char('0')).toUpper();
}

void HexNaFlagi(const QString& h, TSKlogika& l)
{
    static const QString cyfry = QStringLiteral("123456789ABCDEF");
    quint32 v = 0;
    for (QChar c : h)
        v = v * 16 + static_cast<quint32>(cyfry.indexOf(c) + 1);
    for (std::size_t k = 0; k < l.size(); ++k)
        l[k] = (v >> k) & 1u;
}

// Ten characters hold 9999999,99: a wider value would be stored cut and read
// back as another amount, so it is refused.
void WymagajMiejscaNaLiczbe(double wartosc, const QString& symbol)
{
    // Under a million the text has ten characters at most ("-999998,99").
    if (std::fabs(wartosc) < 999999.0)
        return;
    const QString t = ZloNaStr(wartosc, 0, false, true);
    if (t.size() > 10)
        WymagajKomunikat(false, QStringLiteral("XWartość %1 składnika %2 jest za duża do zapisania.|"
                                               "Zapis składnika płacy mieści liczby do 10 znaków.")
                                    .arg(t, symbol.trimmed()));
}

// A value the text would keep wider or with fewer decimals is refused, naming
// the field it stands in (pole() gives its name, asked for the message only):
// stored otherwise it would reload as another number.
template <typename F>
void WymagajZapisuLiczby(double wartosc, F&& pole, const QString& symbol)
{
    WymagajMiejscaNaLiczbe(wartosc, symbol);
    QString msg;
    if (MiejscaWartosciSkladnikaOk(wartosc, msg, QString()))
        return;
    MiejscaWartosciSkladnikaOk(wartosc, msg, QStringLiteral("w polu \"%1\" składnika %2").arg(pole(), symbol.trimmed()));
    WymagajKomunikat(false, msg);
}

bool MozeDoKadr(const TkatalogSkladnikow& katalog, const TopisSkladnika& t)
{
    TdefiAbsSwiadcz d;
    if (t.ToSwiadczn(d))
        return d.InDozwDlaKadr();
    return !t.ToPotracZaCzas() && !t.InSKspec(katalog, {ss_Nadgodz100, ss_Nadgodz050, ss_EkwiwUrlop, ss_WynagUrlop}, 0);
}

} // namespace

bool MiejscaWartosciSkladnikaOk(double wartosc, QString& msg, const QString& czego)
{
    msg.clear();
    // Whole grosze need no text (the writer asks this of every value it stores).
    const double grosze = wartosc * 100;
    if (std::trunc(grosze) == grosze && std::fabs(grosze) < 1e12)
        return true;
    // Fifteen significant digits, as typed: the binary noise of a sum is no decimal.
    const QString tekst = FloNaStr(wartosc, true);
    const int przecinek = tekst.indexOf(QLatin1Char(','));
    if (przecinek < 0 || tekst.size() - przecinek - 1 <= MiejscaWartosciSkladnika)
        return true;
    msg = QStringLiteral("XWartość %1 ma za dużo miejsc po przecinku.|"
                         "Składnik płacy zapisuje liczby z dokładnością do %2 miejsc po przecinku.")
              .arg(czego.isEmpty() ? tekst : tekst + QLatin1Char(' ') + czego)
              .arg(MiejscaWartosciSkladnika);
    return false;
}

// ---------------------------------------------------------------- TopisSkladnika

namespace {
// Nothing but white space (what trimming would empty), without a trimmed copy.
bool BezZnakow(const QString& s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}
} // namespace

// Each field is named below: a new one must be cleared there too.
static_assert(sizeof(TopisSkladnika) == 168 && sizeof(TskladnikPlacy) == 344,
              "a field was added: clear it in Zeruj or Czysc");

void TopisSkladnika::Zeruj()
{
    SKident = 0;
    SKminus = false;
    SKsymbol.clear();
    SKnazwa.clear();
    SKkodZus = 0;
    SKmetoda = me_Nieznana;
    SKczytaj.clear();
    SKwparam = 0;
    SKdialog.clear();
    SKproces.clear();
    SKlogika = {};
}

void TskladnikPlacy::Czysc()
{
    zz_DoUlgiXX = false;
    SKopis.Zeruj();
    SKodczyt = TtablicaOd1<double, 4>();
    SKzloty = 0;
    SKpoczCh.clear();
    SKstopCh.clear();
    SKdniRobo.clear();
    SKwolne2z.clear();
    SKvacacik.clear();
}

bool TopisSkladnika::Pusty() const
{
    // Most slots of a payment hold no type at all.
    if (SKsymbol.isEmpty() && SKnazwa.isEmpty())
        return true;
    return BezZnakow(SKsymbol) && BezZnakow(SKnazwa);
}

QString TopisSkladnika::zPlusMinus() const { return SKminus ? QStringLiteral("–") : QStringLiteral("+"); }

bool TopisSkladnika::ExtIdentZnany(const TkatalogSkladnikow& katalog, int ID, int& nrOpisu)
{
    nrOpisu = -1;
    if (ID <= 0)
        return false;
    for (std::size_t i = 0; i < katalog.Opisy.size(); ++i)
        if (katalog.Opisy[i].SKident == ID) {
            nrOpisu = static_cast<int>(i);
            return true;
        }
    return false;
}

bool TopisSkladnika::ExtSymbZnany(const TkatalogSkladnikow& katalog, const QString& symb, int& nrOpisu)
{
    nrOpisu = -1;
    if (symb.trimmed().isEmpty())
        return false;
    for (std::size_t i = 0; i < katalog.Opisy.size(); ++i)
        if (TenSamSymbol(katalog.Opisy[i].SKsymbol, symb)) {
            nrOpisu = static_cast<int>(i);
            return true;
        }
    return false;
}

void TopisSkladnika::StrMetoda(const QString& s)
{
    SKmetoda = me_Nieznana;
    for (int m = 1; m <= LiczbaMetodSK; ++m)
        if (aMetody(m).nazMet.compare(s, Qt::CaseInsensitive) == 0) {
            SKmetoda = aMetody(m).metoda;
            return;
        }
}

QString TopisSkladnika::MetodaStr() const { return aMetody(SKmetoda).nazMet; }

QString TopisSkladnika::KodZusTxt() const { return IntNaStr(SKkodZus, 0, false); }

bool TopisSkladnika::ToSwiadczn() const
{
    TdefiAbsSwiadcz d;
    return d.InicKod(SKkodZus);
}

bool TopisSkladnika::ToSwiadczn(TdefiAbsSwiadcz& def) const { return def.InicKod(SKkodZus); }

bool TopisSkladnika::ToSKspec(const TkatalogSkladnikow& katalog, TskladSpec ss, int czyj) const
{
    if (SKsymbol.trimmed().isEmpty() || ss >= LiczbaSKspec)
        return false;
    const TcechySKspec& c = katalog.SKspec[ss];
    bool zgodny = false;
    if (czyj == 1)
        zgodny = TenSamSymbol(SKsymbol, c.SmbSys);
    else if (czyj == 2)
        zgodny = TenSamSymbol(SKsymbol, c.SmbUsr);
    else
        zgodny = TenSamSymbol(SKsymbol, c.SmbSys) || TenSamSymbol(SKsymbol, c.SmbUsr);
    if (!zgodny)
        return false;
    // The first six kinds are additions, the other six deductions.
    return ss <= ss_WynagUrlop ? SKplus() : SKminus;
}

bool TopisSkladnika::ToSKspecjal(const TkatalogSkladnikow& katalog, TskladSpec& ss, int czyj) const
{
    for (int i = 0; i < LiczbaSKspec; ++i)
        if (ToSKspec(katalog, static_cast<TskladSpec>(i), czyj)) {
            ss = static_cast<TskladSpec>(i);
            return true;
        }
    return false;
}

bool TopisSkladnika::InSKspec(const TkatalogSkladnikow& katalog, const TzbiorSKspec& zbior, int czyj) const
{
    TskladSpec ss = ss_DodatFunkc;
    return ToSKspecjal(katalog, ss, czyj) && zbior.Zawiera(ss);
}

bool TopisSkladnika::ToNadgNocUrlop(const TkatalogSkladnikow& katalog) const
{
    return InSKspec(katalog, {ss_Nadgodz100, ss_Nadgodz050, ss_GodziNocne, ss_EkwiwUrlop, ss_WynagUrlop}, 0);
}

void TopisSkladnika::OpisyEx(const TkatalogSkladnikow& katalog, QString& NazwaEx, QString& TytulEx, QString& Rodzaj) const
{
    NazwaEx = SKnazwa;
    TytulEx.clear();
    Rodzaj.clear();
    if (Pusty())
        return;
    TytulEx = QStringLiteral("brak");
    Rodzaj = RodzajEx();
    TdefiAbsSwiadcz d;
    TskladSpec ss = ss_DodatFunkc;
    if (ToSwiadczn(d)) {
        NazwaEx = d.NazwaSw();
        TytulEx = d.TytulSw();
    } else if (ToSKspecjal(katalog, ss, 0)) {
        TytulEx = katalog.SKspec[ss].Koment;
    }
}

QString TopisSkladnika::NazwaEx(const TkatalogSkladnikow& katalog) const
{
    QString n, t, r;
    OpisyEx(katalog, n, t, r);
    return n;
}

QString TopisSkladnika::TytulEx(const TkatalogSkladnikow& katalog) const
{
    QString n, t, r;
    OpisyEx(katalog, n, t, r);
    return t;
}

QString TopisSkladnika::RodzajEx() const
{
    if (Pusty())
        return QString();
    TdefiAbsSwiadcz d;
    if (!ToSwiadczn(d))
        return SKminus ? QStringLiteral("Potrącenie z wynagrodzenia") : QStringLiteral("Dodatek do wynagrodzenia");
    if (d.InSwiadFirmy())
        return QStringLiteral("Świadczenie ze środków pracodawcy");
    if (d.InSwiadFgwSw())
        return QStringLiteral("Świadczenie z Fund.Gwar.Świadczeń");
    return QStringLiteral("Świadczenie ze środków ZUS");
}

void TopisSkladnika::TekstOpisu(const TkatalogSkladnikow& katalog, int& k1, int& k2, QMargins& odstepy,
                                QString& TytGrid, QString& komorki, int numCel) const
{
    k1 = 60;
    k2 = 290;
    odstepy = QMargins(2, 0, 2, 0);
    TytGrid = numCel == 2 ? QStringLiteral("@C@B@4Skrócony opis składnika płacy.|@C@B@4Szczegóły na dalszych kartach.|@H@5@-")
                          : QStringLiteral("@C@B@4Skrócony opis składnika płacy. -  Pełny opis|@C@B@4na kartach planszy "
                                           "opracowania składników.|@H@5@-");
    QString nazwa, tytul, rodzaj;
    OpisyEx(katalog, nazwa, tytul, rodzaj);
    const bool swiadczenie = ToSwiadczn();

    QString kod = KodZusTxt();
    if (swiadczenie)
        kod += QStringLiteral(" -  kod ZUS dla świadczenia");
    else if (!kod.isEmpty())
        kod += QStringLiteral(" -  nie jest używany  ( tylko identyfikacja )");

    QString uwagi;
    if (!swiadczenie) {
        if (SKminus) {
            if (SKwypKwart() || SKwypRoczn() || SKtoNatura())
                uwagi += QStringLiteral("Potrąceniu nadano niektóre cechy wypłaty !  ");
        } else {
            if (ToSKspec(katalog, ss_DodatFunkc, 0))
                uwagi += QStringLiteral("Jest częścią tzw. \"Osobistego zaszeregowania\"");
            if (SKwypKwart())
                uwagi += QStringLiteral("Stanowi dodatek kwartalny.  ");
            if (SKwypRoczn())
                uwagi += QStringLiteral("Stanowi dodatek raz na rok.  ");
            if (SKtoNatura())
                uwagi += QStringLiteral("To świadczenie opłacane przez firmę.  ");
        }
        if (!SKdoPrzych())
            uwagi += QStringLiteral("Nie wpływa na podstawę podatku.  ");
        if (!SKdoBrutta())
            uwagi += QStringLiteral("Nie jest kosztem wynagrodzenia.  ");
        if (!SKdoUbSpol())
            uwagi += QStringLiteral("Nie pobierane ubezp. społeczne.  ");
        if (!SKdoUzdrow())
            uwagi += QStringLiteral("Nie pobierane ubezp. zdrowotne.  ");
        if (!SKdoFpracy())
            uwagi += QStringLiteral("Nie pobierana składka na Fund. Pracy.  ");
        if (!SKdoFgwaSw())
            uwagi += QStringLiteral("Nie pobierana składka na F.G.Ś.P.  ");
        if (!SKdoFemPom())
            uwagi += QStringLiteral("Nie pobierana składka na F.E.P.  ");
    }
    if (uwagi.isEmpty())
        uwagi = QStringLiteral("brak");

    komorki = QStringLiteral("@Prodzaj =|") + rodzaj + QLatin1Char('|') + QStringLiteral("@Pnazwa =|") + nazwa +
              QLatin1Char('|') + QStringLiteral("@Ptytuł =|") + tytul + QLatin1Char('|') + QStringLiteral("@Pkod =|") +
              kod + QLatin1Char('|') + QStringLiteral("@Pmetoda =|") + OpisMet().tytul + QLatin1Char('|') +
              QStringLiteral("@Puwagi =|") + uwagi + QLatin1Char('|');
}

// ---------------------------------------------------------------- TskladnikPlacy

void TskladnikPlacy::Buduj(const TopisSkladnika& T, double dni, double god, const QString& sOd, const QString& sDo)
{
    Czysc();
    SKopis = T;
    if (dni > 0 && T.JestOpisDni())
        SKodczyt[T.PozycjaDni()] = dni;
    if (god > 0 && T.JestOpisGodz())
        SKodczyt[T.PozycjaGodz()] = god;
    if (!sOd.isEmpty())
        SKpoczCh = sOd.left(4);
    if (!sDo.isEmpty())
        SKstopCh = sDo.left(4);
}

QString TskladnikPlacy::TekstZapisu() const
{
    const TopisSkladnika& o = SKopis;
    if (o.Pusty())
        return QString();
    // Cut only for comparisons: ZapiszDoStringu refuses a wider code.
    const QString kod = o.SKkodZus == 0 ? QString() : QString::number(o.SKkodZus).left(3);
    QString s;
    s.reserve(DlugoscTekstuSkladnika);
    s += o.SKminus ? QLatin1Char('1') : QLatin1Char('0');
    s += PoleSkladniki(o.SKsymbol, 5);
    s += PoleSkladniki(o.SKnazwa, 20);
    s += PoleSkladniki(kod, 3);
    s += PoleSkladniki(o.MetodaStr(), 2);
    s += PoleSkladniki(o.SKczytaj, 4);
    s += ZloNaStrPole(o.SKwparam, 10);
    s += FlagiNaHex(o.SKlogika);
    for (int k = 1; k <= 4; ++k)
        s += ZloNaStrPole(SKodczyt[k], 10);
    s += ZloNaStrPole(SKzloty, 10);
    s += PoleSkladniki(SKpoczCh, 4);
    s += PoleSkladniki(SKstopCh, 4);
    s += PoleSkladniki(SKdniRobo, 2);
    s += QStringLiteral("  "); // SKwolne2z is never stored
    s += PoleSkladniki(SKvacacik, 3);
    return s;
}

void TskladnikPlacy::WymagajZapisu() const
{
    if (SKopis.Pusty())
        return;
    const QString& symbol = SKopis.SKsymbol;
    // The field names of a refusal: "Parametr", the dialog's titles of the four
    // readings (blank: "Wartość"), "Kwota".
    const auto tytul = [this](int k) {
        const QString t = SKopis.SKdialog.split(QLatin1Char(';')).value(k).trimmed();
        return t.isEmpty() ? QStringLiteral("Wartość") : t;
    };
    WymagajZapisuLiczby(SKopis.SKwparam, [] { return QStringLiteral("Parametr"); }, symbol);
    for (int k = 1; k <= 4; ++k)
        WymagajZapisuLiczby(SKodczyt[k], [&] { return tytul(k - 1); }, symbol);
    WymagajZapisuLiczby(SKzloty, [] { return QStringLiteral("Kwota"); }, symbol);
    // The types table holds any integer code; its column here has three
    // characters, and a cut code would read back as another benefit.
    if (SKopis.SKkodZus != 0) {
        const QString kod = QString::number(SKopis.SKkodZus);
        WymagajKomunikat(kod.size() <= 3, QStringLiteral("XKod ZUS %1 składnika %2 jest za długi do zapisania.|"
                                                         "Zapis składnika płacy mieści kody do 3 znaków.")
                                              .arg(kod, symbol.trimmed()));
    }
}

QString TskladnikPlacy::ZapiszDoStringu()
{
    WymagajZapisu();
    SKwolne2z.clear();
    return TekstZapisu();
}

void TskladnikPlacy::CzytajZeStringu(const QString& S, const TkatalogSkladnikow& katalog)
{
    CzytajZeStringu(S);
    int nr = -1;
    if (TopisSkladnika::ExtSymbZnany(katalog, SKopis.SKsymbol, nr))
        SKopis = katalog.Opisy[static_cast<std::size_t>(nr)];
}

void TskladnikPlacy::CzytajZeStringu(const QString& S)
{
    Czysc();
    // Fixed-width fields, read in place; a text shorter than the layout reads as blanks.
    const QString s = S.size() >= DlugoscTekstuSkladnika ? S : S.leftJustified(DlugoscTekstuSkladnika);
    qsizetype poz = 0;
    const auto wytnij = [&](qsizetype n) {
        const QStringView v = QStringView(s).mid(poz, n);
        poz += n;
        return v;
    };
    const QStringView minus = wytnij(1).trimmed();
    const QStringView symbol = wytnij(5).trimmed();
    // A blank slot, the commonest text on a list, holds nothing more.
    if (symbol.isEmpty())
        return;
    const QString nazwa = wytnij(20).trimmed().toString();
    const QString kod = wytnij(3).trimmed().toString();
    const QString metoda = wytnij(2).trimmed().toString();
    const QString czytaj = wytnij(4).trimmed().toString();
    const QString wparam = wytnij(10).toString();
    const QString flagi = wytnij(5).toString(); // position counts: not trimmed
    QString odczyt[4];
    for (QString& o : odczyt)
        o = wytnij(10).toString();
    const QString zloty = wytnij(10).toString();
    const QString poczCh = wytnij(4).trimmed().toString();
    const QString stopCh = wytnij(4).trimmed().toString();
    const QString dniRobo = wytnij(2).trimmed().toString();
    wytnij(2);
    const QString vacacik = wytnij(3).trimmed().toString();

    TopisSkladnika& o = SKopis;
    o.SKminus = minus == QLatin1String("1");
    o.SKsymbol = symbol.toString();
    o.SKnazwa = nazwa;
    o.SKkodZus = StrNaInt(kod, 0);
    o.StrMetoda(metoda);
    o.SKczytaj = czytaj;
    o.SKwparam = StrNaFlo(wparam, 0);
    HexNaFlagi(flagi, o.SKlogika);
    for (int k = 1; k <= 4; ++k)
        SKodczyt[k] = StrNaFlo(odczyt[k - 1], 0);
    SKzloty = StrNaFlo(zloty, 0);
    SKpoczCh = poczCh;
    SKstopCh = stopCh;
    SKdniRobo = dniRobo;
    SKwolne2z.clear();
    SKvacacik = vacacik;
    zz_DoUlgiXX = o.SKdoUlgiXX();
}

bool TskladnikPlacy::TakiSam(const TskladnikPlacy& SP) const
{
    return BezSpacjiNaKoncu(TekstZapisu()) == BezSpacjiNaKoncu(SP.TekstZapisu());
}

TdlaGrid1 TskladnikPlacy::DajDlaGrid1() const
{
    TdlaGrid1 g;
    const TopisSkladnika& o = SKopis;
    if (o.Pusty())
        return g;
    g[0] = o.SKsymbol;
    g[1] = o.zPlusMinus();
    g[2] = o.SKnazwa;
    g[3] = o.KodZusTxt();
    g[4] = ZloNaStr(SKzloty, 0, true, false);
    const QString litery = QStringLiteral("DGPOI");
    for (int i = 0; i < litery.size(); ++i) {
        const int poz = o.SKczytaj.indexOf(litery.at(i)) + 1;
        if (poz > 0)
            g[5 + i] = FloNaStr(SKodczyt[poz], false);
    }
    if (o.MetParPrc() && !o.SKczytaj.contains(QLatin1Char('P')))
        g[7] = FloNaStr(o.SKwparam, false);
    return g;
}

bool TskladnikPlacy::SwiadczZus(TdefiAbsSwiadcz& def) const
{
    if (!def.InicKod(SKopis.SKkodZus)) {
        def.NumerSw = 0;
        return false;
    }
    def.Od_Dnia = SKpoczCh;
    def.Do_Dnia = SKstopCh;
    def.Dni_Wyp = def.InOpisDniami() ? 0 : 1;
    if (SKopis.JestOpisDni())
        def.Dni_Wyp = static_cast<int>(ZaokraglijDoCalk(SKodczyt[SKopis.PozycjaDni()]));
    def.Wolne2z.clear();
    def.InneRob = StrNaInt(SKdniRobo, 0);
    def.Zlotych = SKzloty;
    return true;
}

// ---------------------------------------------------------------- twelve slots

void CzyscSkladnikiListy(TskladnikiListy& SL)
{
    for (int n = 1; n <= LiczbaSlotowSK; ++n)
        SL[n].Czysc();
}

void CzyscSkladnikListy(TskladnikiListy& SL, int N)
{
    if (TskladnikiListy::Dobry(N))
        SL[N].Czysc();
}

TskladnikPlacy DajSkladnikListy(const TskladnikiListy& SL, int N)
{
    return TskladnikiListy::Dobry(N) ? SL[N] : TskladnikPlacy();
}

void ZapiszSkladnikListy(TskladnikiListy& SL, int N, const TskladnikPlacy& SP)
{
    if (TskladnikiListy::Dobry(N))
        SL[N] = SP;
}

bool ZamienSkladnikiListy(TskladnikiListy& SL, int X, int Y)
{
    if (!TskladnikiListy::Dobry(X) || !TskladnikiListy::Dobry(Y))
        return false;
    std::swap(SL[X], SL[Y]);
    return true;
}

int ScalSkladnikiListy(TskladnikiListy& SL)
{
    TskladnikiListy w;
    int ile = 0;
    for (int n = 1; n <= LiczbaSlotowSK; ++n)
        if (!SL[n].SKopis.Pusty())
            w[++ile] = SL[n];
    SL = w;
    return ile;
}

void SkladnikiTypuListy(const TskladnikiListy& SL, const QString& symb, TskladnikiListy& wynik, int& ile)
{
    CzyscSkladnikiListy(wynik);
    ile = 0;
    for (int n = 1; n <= LiczbaSlotowSK; ++n)
        if (UpperPL(SL[n].SKopis.SKsymbol) == UpperPL(symb))
            wynik[++ile] = SL[n];
}

int ZerujTypSkladnikowListy(TskladnikiListy& SL, const QString& symb)
{
    int ile = 0;
    for (int n = 1; n <= LiczbaSlotowSK; ++n)
        if (SL[n].SKopis.SKsymbol == symb) {
            SL[n].Czysc();
            ++ile;
        }
    return ile;
}

bool PustySkladnikListy(const TskladnikiListy& SL, int& N)
{
    for (N = 1; N <= LiczbaSlotowSK; ++N)
        if (SL[N].SKopis.Pusty())
            return true;
    N = LiczbaSlotowSK + 1;
    return false;
}

void WstawZnaneOpisy(const TkatalogSkladnikow& katalog, TskladnikiListy& SL)
{
    for (int n = 1; n <= LiczbaSlotowSK; ++n) {
        int nr = -1;
        if (TopisSkladnika::ExtSymbZnany(katalog, SL[n].SKopis.SKsymbol, nr))
            SL[n].SKopis = katalog.Opisy[static_cast<std::size_t>(nr)];
    }
}

// ---------------------------------------------------------------- TsumySkladnikow

void TsumySkladnikow::czysc()
{
    aWarSklad.clear();
    FstanInic = false;
}

void TsumySkladnikow::Inicjuj(const TkatalogSkladnikow& katalog)
{
    Fkatalog = &katalog;
    aWarSklad.assign(katalog.Opisy.size() + 2, 0.0);
    FstanInic = true;
}

void TsumySkladnikow::Rozmiar()
{
    if (FstanInic)
        return;
    if (Fkatalog) {
        Inicjuj(*Fkatalog);
    } else {
        aWarSklad.assign(2, 0.0);
        FstanInic = true;
    }
}

int TsumySkladnikow::nMaxIdx()
{
    Rozmiar();
    return static_cast<int>(aWarSklad.size()) - 1;
}

TopisSkladnika TsumySkladnikow::Opis(int n)
{
    TopisSkladnika o;
    if (n == nInnePlus() || n == nInneMinus()) {
        o.SKminus = n == nInneMinus();
        o.SKsymbol = QStringLiteral("*****");
        o.SKnazwa = o.SKminus ? QStringLiteral("Suma innych potrąceń") : QStringLiteral("Suma innych dodatków");
    } else if (Fkatalog && n >= 0 && n <= nStopFizy() && n < static_cast<int>(Fkatalog->Opisy.size())) {
        o = Fkatalog->Opisy[static_cast<std::size_t>(n)];
    }
    return o;
}

double TsumySkladnikow::Wart(int n)
{
    return (n >= 0 && n <= nMaxIdx()) ? aWarSklad[static_cast<std::size_t>(n)] : 0.0;
}

void TsumySkladnikow::Dopisz(const TskladnikPlacy& sP)
{
    int nr = -1;
    // The types may have been reloaded since the sums were sized: an index
    // beyond the real slots counts with the others.
    Rozmiar();
    if (!Fkatalog || !TopisSkladnika::ExtSymbZnany(*Fkatalog, sP.SKopis.SKsymbol, nr) || nr > nStopFizy())
        nr = sP.SKopis.SKminus ? nInneMinus() : nInnePlus();
    aWarSklad[static_cast<std::size_t>(nr)] += sP.SKzloty;
}

// ---------------------------------------------------------------- special components

QString DajSymbolUzytkSKspec(const TkatalogSkladnikow& katalog, TskladSpec i) { return katalog.SKspec.at(i).SmbUsr; }
QString DajSymbolSysSKspec(const TkatalogSkladnikow& katalog, TskladSpec i) { return katalog.SKspec.at(i).SmbSys; }
QString DajKluczIniSKspec(const TkatalogSkladnikow& katalog, TskladSpec i) { return katalog.SKspec.at(i).KeyIni; }
QString DajKomentSKspec(const TkatalogSkladnikow& katalog, TskladSpec i) { return katalog.SKspec.at(i).Koment; }
TopisSkladnika DajOpisSKspec(const TkatalogSkladnikow& katalog, TskladSpec i) { return katalog.SKspec.at(i).SsOpis; }

void UstawSymbolUzytkSKspec(TkatalogSkladnikow& katalog, TskladSpec i, const QString& symb)
{
    TcechySKspec& c = katalog.SKspec.at(i);
    if (symb.trimmed().isEmpty() || symb == c.SmbUsr)
        return;
    c.SmbUsr = symb;
    c.SsOpis.Zeruj();
}

TtablicaSKspec OpisySKspec(const TkatalogSkladnikow& katalog, int czyj)
{
    TtablicaSKspec wynik = katalog.SKspec;
    for (TcechySKspec& c : wynik)
        c.SsOpis.Zeruj();
    auto przebieg = [&katalog, &wynik](int kto) {
        for (const TopisSkladnika& t : katalog.Opisy) {
            TskladSpec ss = ss_DodatFunkc;
            if (t.ToSKspecjal(katalog, ss, kto))
                wynik[ss].SsOpis = t;
        }
    };
    if (czyj == 1 || czyj == 2) {
        przebieg(czyj);
    } else {
        // A match by system symbol overwrites one by user symbol.
        przebieg(2);
        przebieg(1);
    }
    return wynik;
}

void PrzypiszOpisySKspec(TkatalogSkladnikow& katalog, int czyj) { katalog.SKspec = OpisySKspec(katalog, czyj); }

// ---------------------------------------------------------------- HR components

bool SkladnikDlaKadr(const TkatalogSkladnikow& katalog, const QString& symb, int& nr, bool& kwotowy)
{
    kwotowy = false;
    if (!TopisSkladnika::ExtSymbZnany(katalog, symb, nr))
        return false;
    const TopisSkladnika& t = katalog.Opisy[static_cast<std::size_t>(nr)];
    kwotowy = t.SKmetoda == me_KwotaKlw;
    return MozeDoKadr(katalog, t);
}

void SkladnikiKadrDoTekstu(const TkatalogSkladnikow& katalog, const TskladnikiListy& SL, int& ile, QString& text)
{
    // Built aside: a refused amount leaves the caller's text as it was.
    int liczba = 0;
    QString wynik;
    for (int n = 1; n <= LiczbaSlotowSK; ++n) {
        int nr = -1;
        bool kwotowy = false;
        const TskladnikPlacy& s = SL[n];
        if (!SkladnikDlaKadr(katalog, s.SKopis.SKsymbol, nr, kwotowy))
            continue;
        const double kwota = kwotowy ? s.SKzloty : 0.0;
        WymagajZapisuLiczby(kwota, [] { return QStringLiteral("Kwota"); }, s.SKopis.SKsymbol);
        ++liczba;
        wynik += PoleSkladniki(s.SKopis.SKsymbol.trimmed(), 5) + QLatin1Char(';') + ZloNaStrPole(kwota, 10) + QLatin1Char('|');
    }
    ile = liczba;
    text = wynik;
}

bool SkladnikiKadrZTekstu(const TkatalogSkladnikow& katalog, const QString& text, int nr, TskladnikPlacy& SP)
{
    TskladnikiListy SL;
    QString reszta = text;
    for (int k = 1; k <= LiczbaSlotowSK; ++k) {
        reszta = reszta.trimmed();
        const int kreska = reszta.indexOf(QLatin1Char('|'));
        QString kawalek = kreska < 0 ? reszta : reszta.left(kreska);
        reszta = kreska < 0 ? QString() : reszta.mid(kreska + 1);
        const int srednik = kawalek.indexOf(QLatin1Char(';'));
        const QString symb = (srednik < 0 ? kawalek : kawalek.left(srednik)).trimmed();
        const double kwota = srednik < 0 ? 0.0 : StrNaFlo(kawalek.mid(srednik + 1), 0);
        int idx = -1;
        bool kwotowy = false;
        if (!SkladnikDlaKadr(katalog, symb, idx, kwotowy))
            continue;
        SL[k].SKopis = katalog.Opisy[static_cast<std::size_t>(idx)];
        if (kwotowy) {
            SL[k].SKzloty = kwota;
            SL[k].SKodczyt[1] = kwota;
        }
    }
    SP = DajSkladnikListy(SL, nr);
    int idx = -1;
    return TopisSkladnika::ExtSymbZnany(katalog, SP.SKopis.SKsymbol, idx);
}

// ---------------------------------------------------------------- lists

void PrzypiszSkladnikiSwiadczen(TkatalogSkladnikow& katalog)
{
    for (TopisSkladnika& t : katalog.Swiadczenia)
        t.Zeruj();
    katalog.OpisyKadr.clear();
    for (const TopisSkladnika& t : katalog.Opisy) {
        TdefiAbsSwiadcz d;
        if (t.ToSwiadczn(d))
            katalog.Swiadczenia[d.RodzSw()] = t;
    }
    for (const TopisSkladnika& t : katalog.Opisy)
        if (MozeDoKadr(katalog, t))
            katalog.OpisyKadr.push_back(t);
}

void DublowaneSymboleSkladnikow(const TkatalogSkladnikow& katalog, QString& text)
{
    text.clear();
    const TopisySkladnikow& opisy = katalog.Opisy;
    for (std::size_t i = 0; i < opisy.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (UpperPL(opisy[j].SKsymbol) == UpperPL(opisy[i].SKsymbol)) {
                text += opisy[i].SKsymbol + QStringLiteral("    ");
                break;
            }
}
