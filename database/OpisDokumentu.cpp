/*
 * Fixes the numbering of the documents kept in the technical database and builds their
 * descriptions: template kinds, INI parameter documents, transfer pictures, field layouts and PIT
 * page pictures. Each description is made by the helper Opis from a number, a type, a file and a
 * title. PIT pages come from one table indexed by the page enum, which gives each page its code
 * and name; the number and file of a page picture follow from that code and the variant.
 * ZnajdzDokumentPoPliku finds a description from a file name, and TfiltrDokum turns filter numbers
 * into SQL conditions over document numbers.
 */
#include "database/OpisDokumentu.h"

#include <QStringList>

QString TopisDokumentu::WydajExt() const
{
    static const char* const rozszerzenia[] = {".txt", ".rtf", ".ini", ".bmp", ".bin", ".png", "", "", ".zlz"};
    // TypEx is clamped into 1..9 and used as the index minus one. So 0 gives ".txt", 6 gives
    // ".png" and 12 gives ".zlz"; 7 and 8 give an empty extension.
    const int t = TypEx < 1 ? 1 : (TypEx > 9 ? 9 : TypEx);
    return QString::fromLatin1(rozszerzenia[t - 1]);
}

void TopisDokumentu::DopiszSciezke(const QString& folder)
{
    QString f = folder;
    // An empty folder leaves Sciezka equal to Plik. The folder "dok" with "a.txt" gives
    // "dok/a.txt", and "dok/" gets no second slash.
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    Sciezka = f + Plik;
}

void TopisDokumentu::OpcjeDruku()
{
    // Example: 2603 sets pozyc, grupa and podsum; 2205 sets only pozyc; 2401 sets pozyc and grupa.
    // Any other number, 4002 included, sets only brak. The remaining options are reset on every
    // call.
    const bool s = ToSpecPubl();
    const bool k = ToInnyKadry();
    const bool p = ToInnyPlace();
    pozyc = s || k || p;
    grupa = k || p;
    podsum = p;
    brak = !pozyc;
    sekcja = 0;
    ryczalt = false;
    sumuj = false;
    DatyTak = false;
}

namespace {
TopisDokumentu Opis(int numer, int typ, const QString& plik, const QString& tytul)
{
    // Only the four given fields are set; the path, the id and the print options keep their
    // defaults.
    TopisDokumentu o;
    o.Numer = numer;
    o.TypEx = typ;
    o.Plik = plik;
    o.Tytul = tytul;
    return o;
}
} // namespace

const std::vector<TopisDokumentu>& RodzajeDokumentow()
{
    // Built once, on the first call. The first entry, number 0, stands for no kind chosen, and no
    // entry has a file name.
    static const std::vector<TopisDokumentu> r = {
        Opis(0, 0, {}, QStringLiteral(" Nie wybrano rodzaju dokumentu")),
        Opis(2200, 1, {}, QStringLiteral(" Stempel pod listą płac")),
        Opis(2201, 2, {}, QStringLiteral(" Umowa o pracę")),
        Opis(2202, 2, {}, QStringLiteral(" Świadectwo pracy")),
        Opis(2203, 2, {}, QStringLiteral(" Umowa zlecenie + rachunek osobno (2 strony)")),
        Opis(2204, 2, {}, QStringLiteral(" Umowa o dzieło + rachunek osobno (2 strony)")),
        Opis(2205, 2, {}, QStringLiteral(" Umowa zlecenie + rachunek razem (1 strona)")),
        Opis(2206, 2, {}, QStringLiteral(" Umowa o dzieło + rachunek razem (1 strona)")),
        Opis(2401, 2, {}, QStringLiteral(" Inny rodzaj - drukowany z kadr")),
        Opis(2601, 2, {}, QStringLiteral(" Inny rodzaj - drukowany z list płac lub zestawień list")),
    };
    return r;
}

const std::vector<TparamIni>& KolejnoscParamIni()
{
    // The order the window offers, which differs from the declaration order of TparamIni.
    static const std::vector<TparamIni> k = {TparamIni::WartosciIni, TparamIni::WarZapasIni,
                                             TparamIni::WarWzoryIni, TparamIni::KontekstIni,
                                             TparamIni::Pit_RubrykiIni, TparamIni::PrzelewyIni,
                                             TparamIni::KontaktyIni};
    return k;
}

TopisDokumentu OpisParamIni(TparamIni p)
{
    switch (p) {
    case TparamIni::WartosciIni:
        // Three descriptions share Wartosci.ini and differ only by number and title, so the
        // number, not the file, tells them apart.
        return Opis(3001, 3, QStringLiteral("Wartosci.ini"), QStringLiteral("Parametry i opcje ogólne"));
    case TparamIni::KontekstIni:
        return Opis(3002, 3, QStringLiteral("Kontekst.ini"), QStringLiteral("Parametry list rozwijanych"));
    case TparamIni::Pit_RubrykiIni:
        return Opis(3003, 3, QStringLiteral("Pit_Rubryki.ini"), QStringLiteral("Parametry dokumentów PIT"));
    case TparamIni::PrzelewyIni:
        return Opis(3004, 3, QStringLiteral("Przelewy.ini"), QStringLiteral("Parametry opisu przelewów"));
    case TparamIni::KontaktyIni:
        return Opis(3006, 3, QStringLiteral("Kontakty.ini"), QStringLiteral("Parametry menedżera kontaktów"));
    case TparamIni::WarZapasIni:
        return Opis(3007, 3, QStringLiteral("Wartosci.ini"), QStringLiteral("Zapasowe parametry i opcje ogólne"));
    case TparamIni::WarWzoryIni:
        return Opis(3008, 3, QStringLiteral("Wartosci.ini"), QStringLiteral("Wzorcowe parametry i opcje ogólne"));
    }
    // A value outside the enumerators gives an empty description with number 0.
    return {};
}

TopisDokumentu OpisPrzelewuKolor(TrodzajBMPprzelewu rodzaj)
{
    // Any kind other than roKolor22BMP gets part 1.
    if (rodzaj == roKolor22BMP)
        return Opis(8002, 6, QStringLiteral("PrzelewKolor22.png"), QStringLiteral("Formularz przelewu kolor cz.2"));
    return Opis(8001, 6, QStringLiteral("PrzelewKolor21.png"), QStringLiteral("Formularz przelewu kolor cz.1"));
}

TopisDokumentu OpisPolaKadr() { return Opis(8101, 1, QStringLiteral("PolaKadr.txt"), QStringLiteral("Układ pól kadrowych")); }

TopisDokumentu OpisPolaPlac() { return Opis(8102, 1, QStringLiteral("PolaPlac.txt"), QStringLiteral("Układ pól płacowych")); }

QString NazwaRodzajuPit(TrodzajPit r)
{
    switch (r) {
    case TrodzajPit::rDokPit11:
        return QStringLiteral("PIT-11");
    case TrodzajPit::rDokPit8c:
        return QStringLiteral("PIT-8c");
    case TrodzajPit::rDokPit4r:
        return QStringLiteral("PIT-4r");
    case TrodzajPit::rDokPit8ar:
        return QStringLiteral("PIT-8ar");
    case TrodzajPit::rDokIft1r:
        return QStringLiteral("IFT-1R");
    }
    return {};
}

namespace {
struct TopisStrony {
    TstronaPit strona;
    int kod;
    const char* nazwa;
};
// Strona indexes this table by the enum value, so the rows must keep the declaration order of
// TstronaPit, with one row for each of its LiczbaStronPit pages.
const TopisStrony StronyTab[LiczbaStronPit] = {
    {TstronaPit::sPit11_1, 111, "Pit11_1"},   {TstronaPit::sPit11_2, 112, "Pit11_2"},
    {TstronaPit::sPit11_3, 113, "Pit11_3"},   {TstronaPit::sPit11_4, 114, "Pit11_4"},
    {TstronaPit::sPit8c_1, 831, "Pit8c_1"},   {TstronaPit::sPit8c_2, 832, "Pit8c_2"},
    {TstronaPit::sPit4r_1, 411, "Pit4r_1"},   {TstronaPit::sPit4r_2, 412, "Pit4r_2"},
    {TstronaPit::sPit4r_3, 413, "Pit4r_3"},   {TstronaPit::sPit8ar_1, 841, "Pit8ar_1"},
    {TstronaPit::sPit8ar_2, 842, "Pit8ar_2"}, {TstronaPit::sPit8ar_3, 843, "Pit8ar_3"},
    {TstronaPit::sPit8ar_4, 844, "Pit8ar_4"}, {TstronaPit::sPit8ar_5, 845, "Pit8ar_5"},
    {TstronaPit::sPit8ar_6, 846, "Pit8ar_6"}, {TstronaPit::sIft1r_1, 101, "Ift1r_1"},
    {TstronaPit::sIft1r_2, 102, "Ift1r_2"},
};
const TopisStrony& Strona(TstronaPit s) { return StronyTab[static_cast<int>(s)]; }
} // namespace

const std::vector<TstronaPit>& StronyPit()
{
    // Built once from the table, so the pages come in the table's order.
    static const std::vector<TstronaPit> s = [] {
        std::vector<TstronaPit> w;
        for (const TopisStrony& o : StronyTab)
            w.push_back(o.strona);
        return w;
    }();
    return s;
}

int KodStronyPit(TstronaPit s) { return Strona(s).kod; }

QString NazwaStronyPit(TstronaPit s) { return QString::fromLatin1(Strona(s).nazwa); }

void OpisStronyPit(TstronaPit s, int wariant, TopisDokumentu& opis)
{
    opis.Czysc();
    int baza = 5000;
    QString plik = QStringLiteral("fma");
    QString tytul = QStringLiteral(" ekran");
    // Any variant other than 2 or 3 gives the screen picture. Example: sPit11_2 with variant 3
    // gives number 6000 + 112 = 6112, file "Pit11_2dru.png" and title "Pit11_2 mono".
    if (wariant == 2) {
        baza = 7000;
        plik = QStringLiteral("pal");
        tytul = QStringLiteral(" kolor");
    } else if (wariant == 3) {
        baza = 6000;
        plik = QStringLiteral("dru");
        tytul = QStringLiteral(" mono");
    }
    opis.Numer = baza + KodStronyPit(s);
    opis.TypEx = TypDokPng;
    opis.Plik = NazwaStronyPit(s) + plik + QStringLiteral(".png");
    opis.Tytul = NazwaStronyPit(s) + tytul;
}

void OpisEkranuPit(TstronaPit s, TopisDokumentu& opis) { OpisStronyPit(s, 1, opis); }
void OpisKoloruPit(TstronaPit s, TopisDokumentu& opis) { OpisStronyPit(s, 2, opis); }
void OpisMonoPit(TstronaPit s, TopisDokumentu& opis) { OpisStronyPit(s, 3, opis); }

bool ZnajdzDokumentPoPliku(const QString& plik, TopisDokumentu& opis)
{
    opis.Czysc();
    const TopisDokumentu rubryki = OpisParamIni(TparamIni::Pit_RubrykiIni);
    // The PIT field INI is checked first, then the 17 pages in three variants each, 51 names in
    // all. Letter case is ignored, and the first match wins.
    if (plik.compare(rubryki.Plik, Qt::CaseInsensitive) == 0) {
        opis = rubryki;
        return true;
    }
    for (TstronaPit s : StronyPit())
        for (int w = 1; w <= 3; ++w) {
            TopisDokumentu o;
            OpisStronyPit(s, w, o);
            if (o.Plik.compare(plik, Qt::CaseInsensitive) == 0) {
                opis = o;
                return true;
            }
        }
    // opis was cleared on entry, so a miss leaves it empty.
    return false;
}

namespace {
// The forms of the SQL text builder, for numbers only.
QString Nawias(const QString& t) { return QStringLiteral(" ( ") + t + QStringLiteral(" ) "); }
QString Warunek(const QString& pole, const char* op, int v)
{
    // Used for numbers only. Spaces surround each part, so the pieces join without further
    // separators.
    return QLatin1Char(' ') + pole + QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ') + QString::number(v)
           + QLatin1Char(' ');
}
QString Zakres(const QString& pole, int a, int b)
{
    // Example: Zakres("NRDOKUM", 2200, 2604) gives the bracketed "NRDOKUM >= 2200 AND NRDOKUM <=
    // 2604", with both ends included.
    return Nawias(Nawias(Warunek(pole, ">=", a)) + QStringLiteral(" AND ") + Nawias(Warunek(pole, "<=", b)));
}
QString Lista(const QString& pole, std::initializer_list<int> liczby)
{
    QStringList l;
    for (int n : liczby)
        l << QString::number(n);
    return Nawias(QStringLiteral(" %1 IN (%2) ").arg(pole, l.join(QStringLiteral(", "))));
}
QString Rowne(const QString& pole, int n) { return Nawias(Warunek(pole, "=", n)); }
QString Lub(std::initializer_list<QString> czesci)
{
    QStringList l(czesci);
    return l.join(QStringLiteral(" OR "));
}
} // namespace

QString TfiltrDokum::WydajFiltrDok(const QString& pole, int nrFiltra)
{
    // The trimmed column name is kept in Fpole and is also used in the text.
    Fpole = pole.trimmed();
    const QString& c = Fpole;
    switch (nrFiltra) {
    // Filters 1 and 2 give the same condition.
    case 1:
    case 2:
        return Lub({Zakres(c, 2200, 2604), Zakres(c, 4001, 4004)});
    case 3:
        return Lub({Zakres(c, 2201, 2206), Zakres(c, 2401, 2402), Zakres(c, 4001, 4004)});
    case 4:
        return Lub({Zakres(c, 2601, 2604), Lista(c, {2203, 2204, 2205, 2206}), Lista(c, {4001, 4004})});
    case 5:
        return Lub({Zakres(c, 2601, 2604), Lista(c, {4001, 4002, 4004})});
    case 11:
        return Rowne(c, 2200);
    case 12:
        return Nawias(QStringLiteral(" NOT ") + Zakres(c, 4001, 4004));
    case 21:
        return Rowne(c, 8101);
    case 22:
        return Rowne(c, 8102);
    // An unknown filter number gives an empty text.
    default:
        return {};
    }
}
