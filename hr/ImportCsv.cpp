#include "hr/ImportCsv.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/PlikiProgramu.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/FunduszeKadr.h"
#include "hr/KADforma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

const std::array<TprzypisanieCsv, IleWierszyPrzypisan>& TabelaPrzypisanCsv()
{
    static const std::array<TprzypisanieCsv, IleWierszyPrzypisan> t = {{
        {0, "----- DANE OSOBY, DOKUMENTY -----", ""},
        {1, "Nazwisko", ""},
        {2, "Imię", ""},
        {3, "Drugie imię", ""},
        {4, "Płeć", "K / M"},
        {0, "Imię ojca", ""},
        {0, "Imię matki", ""},
        {5, "Nazwisko rodowe", ""},
        {6, "Data urodzenia", "data"},
        {0, "Miejsce urodzenia", ""},
        {7, "PESEL", ""},
        {8, "NIP", ""},
        {9, "Obywatelstwo", ""},
        {10, "Kod dokumentu", "wg ZUS:  P / N / 1 / 2"},
        {11, "Dowód seria", ""},
        {0, "Dowód wydał", ""},
        {12, "Paszport Nr", ""},
        {0, "----- ADRES ZAMELDOWANIA -----", ""},
        {0, "Kraj", ""},
        {0, "Województwo", ""},
        {0, "Powiat", ""},
        {13, "Kod pocztowy", ""},
        {14, "Miasto", ""},
        {15, "Gmina", ""},
        {16, "Ulica", ""},
        {17, "Nr domu", ""},
        {18, "Nr lokalu", ""},
        {19, "Poczta", ""},
        {20, "Skrytka pocztowa", ""},
        {21, "Telefon", ""},
        {22, "E-mail", ""},
        {0, "----- ADRES ZAMIESZKANIA -----", ""},
        {0, "----- (gdy inny od zameldowania) -----", ""},
        {0, "(*) Kraj", ""},
        {0, "(*) Województwo", ""},
        {0, "(*) Powiat", ""},
        {23, "(*) Kod pocztowy", ""},
        {24, "(*) Miasto", ""},
        {25, "(*) Gmina", ""},
        {26, "(*) Ulica", ""},
        {27, "(*) Nr domu", ""},
        {28, "(*) Nr lokalu", ""},
        {29, "(*) Poczta", ""},
        {30, "(*) Skrytka pocztowa", ""},
        {31, "(*) Telefon", ""},
        {32, "(*) E-mail", ""},
        {0, "----- DANE O PRACOWNIKU -----", ""},
        {0, "Zawód", ""},
        {33, "Ułamek etatu - Licznik", "3 cyfry - np. 001"},
        {34, "Ułamek etatu - Mianownik", "3 cyfry - np. 001"},
        {0, "Stanowisko", ""},
        {0, "Data zatrudnienia", "data"},
        {0, "Data zwolnienia", "data"},
        {0, "Rachunek bankowy", ""},
        {0, "----- UBEZPIECZENA OBAWIĄZKOWE -----", ""},
        {35, "Kod tytułu ubezpieczenia", "(*) specjalne ZUS"},
        {36, "Prawo do emerytury", "(*) specjalne ZUS"},
        {37, "Stopień niepełnosprawności", "(*) specjalne ZUS"},
        {38, "Data obowiązk. ubezp. społecznych", "data"},
        {39, "Jest obowiązk. ubezp. emerytalne", "logiczne"},
        {40, "Jest obowiązk. ubezp. rentowe", "logiczne"},
        {41, "Jest obowiązk. ubezp. chorobowe", "logiczne"},
        {42, "Jest obowiązk. ubezp. wypadkowe", "logiczne"},
        {43, "Data obowiązk. ubezp. zdrowotnego", "data"},
        {0, "----- UBEZPIECZENA DOBROWOLNE -----", ""},
        {44, "Jest dobrowol. ubezp. emerytalne", "logiczne"},
        {45, "Data dobrowol. ubezp. emerytalnego", "data"},
        {46, "Jest dobrowol. ubezp. rentowe", "logiczne"},
        {47, "Data dobrowol. ubezp. rentowego", "data"},
        {48, "Jest dobrowol. ubezp. chorobowe", "logiczne"},
        {49, "Data dobrowol. ubezp. chorobowego", "data"},
        {50, "Data dobrowol. ubezp. zdrowotnego", "data"},
        {0, "----- UBEZPIECZENA INNE DANE -----", ""},
        {51, "NIEUŻYWANE", "(*) specjalne ZUS"},
    }};
    return t;
}

namespace {

bool Naglowek(const TprzypisanieCsv& p) { return QByteArray(p.tytul).startsWith("-----"); }
bool SpecjalneZus(const TprzypisanieCsv& p) { return qstrcmp(p.uwaga, "(*) specjalne ZUS") == 0; }

bool SameCyfry(const QString& t, int ile)
{
    return t.size() == ile && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
int IleCyfr(const QString& t)
{
    return static_cast<int>(std::count_if(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

} // namespace

QString WielkoscLiterCsv(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLower(); }))
        return t;
    static const QString separatory = QStringLiteral("-=_.:,;()/ ");
    QString wynik;
    QString slowo;
    const auto dopisz = [&] {
        // The word without the separator that ends it.
        qsizetype n = slowo.size();
        while (n > 0 && separatory.contains(slowo.at(n - 1)))
            --n;
        const QString rdzen = slowo.left(n);
        const bool rzymska = !rdzen.isEmpty() && std::all_of(rdzen.cbegin(), rdzen.cend(), [](QChar c) {
            return c == u'I' || c == u'V' || c == u'X';
        });
        if (rzymska || rdzen.isEmpty())
            wynik += slowo;
        else
            wynik += rdzen.left(1).toUpper() + rdzen.mid(1).toLower() + slowo.mid(n);
        slowo.clear();
    };
    for (QChar c : t) {
        slowo += c;
        if (separatory.contains(c))
            dopisz();
    }
    dopisz();
    return wynik;
}

// ---------------------------------------------------------------- the reader

void TserwisCsv::Blad(int n, int k, const QString& tekst)
{
    throw EMojeBledy(QStringLiteral("XBłąd pliku CSV - wiersz %1  pole %2 - ").arg(n).arg(k) + tekst);
}

QStringList TserwisCsv::Rozbij(const QString& linia, int nrLinii)
{
    const QString s = linia.trimmed() + QLatin1Char(';');
    QStringList pola;
    qsizetype i = 0;
    while (i < s.size()) {
        while (i < s.size() && s.at(i) == u' ')
            ++i;
        if (i >= s.size())
            break;
        if (s.at(i) == u'"') {
            const qsizetype k = s.indexOf(QStringLiteral("\";"), i + 1);
            if (k < 0)
                Blad(nrLinii, static_cast<int>(pola.size()) + 1, QStringLiteral("pole musi być zakończone znakami  \";"));
            pola << s.mid(i + 1, k - i - 1).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
            i = k + 2;
        } else {
            const qsizetype k = s.indexOf(QLatin1Char(';'), i);
            pola << s.mid(i, k - i).trimmed();
            i = k + 1;
        }
    }
    return pola;
}

void TserwisCsv::Przygotuj(const QStringList& linie)
{
    Fpola.clear();
    Fgranice.assign(1, 0);
    FileLinii = 0;
    FilePol = 0;
    // A file ends with a line break: empty lines at its end are no persons.
    qsizetype ile = linie.size();
    while (ile > 0 && linie.at(ile - 1).trimmed().isEmpty())
        --ile;
    if (ile > NajwiecejOsobCsv)
        throw EMojeBledy(QStringLiteral("XPlik CSV ma %1 wierszy, a jednym importem można wczytać najwyżej %2 osób.")
                             .arg(ile)
                             .arg(NajwiecejOsobCsv));
    for (int n = 1; n <= ile; ++n) {
        const QStringList p = Rozbij(linie.at(n - 1), n);
        if (n == 1)
            FilePol = static_cast<int>(p.size());
        else if (p.size() != FilePol)
            Blad(n, static_cast<int>(p.size()), QStringLiteral("liczba pól inna niż w poprzednich wierszach"));
        for (const QString& pole : p) {
            Fpola += pole;
            Fgranice.push_back(Fpola.size());
        }
        FileLinii = n;
    }
    Fpola.squeeze();
}

QString TserwisCsv::Pole(int n, int k) const
{
    if (n < 1 || n > FileLinii)
        throw std::out_of_range("TserwisCsv::Pole");
    if (k < 1 || k > FilePol)
        Blad(n, k, QStringLiteral("nie znaleziono pola"));
    const size_t i = static_cast<size_t>(n - 1) * static_cast<size_t>(FilePol) + static_cast<size_t>(k - 1);
    return Fpola.mid(Fgranice[i], Fgranice[i + 1] - Fgranice[i]);
}

// ---------------------------------------------------------- building persons

namespace {

class TbudowaOsoby {
public:
    TbudowaOsoby(const TserwisCsv& s, const TopcjeImportuCsv& o, int n) : S(s), O(o), N(n) {}

    TrekordKadr Zbuduj();

private:
    const TserwisCsv& S;
    const TopcjeImportuCsv& O;
    int N;

    int Numer(int wiersz) const
    {
        const TprzypisanieCsv& p = TabelaPrzypisanCsv()[static_cast<size_t>(wiersz - 1)];
        if (Naglowek(p) || (!O.quorvex && SpecjalneZus(p)))
            return 0;
        return O.numery[static_cast<size_t>(wiersz - 1)];
    }
    bool Jest(int wiersz) const { return Numer(wiersz) > 0; }
    QString Surowe(int wiersz) const { return Jest(wiersz) ? S.Pole(N, Numer(wiersz)) : QString(); }
    QString Tekst(int wiersz) const
    {
        const QString t = Surowe(wiersz);
        return O.duzaPierwsza ? WielkoscLiterCsv(t) : t.trimmed();
    }
    void Tekst(int wiersz, QString& cel) const
    {
        if (Jest(wiersz))
            cel = Tekst(wiersz);
    }
    void JakCzytane(int wiersz, QString& cel) const
    {
        if (Jest(wiersz))
            cel = Surowe(wiersz);
    }
    void Data(int wiersz, TDataSeryjna& cel) const
    {
        if (!Jest(wiersz))
            return;
        const QString t = Surowe(wiersz);
        if (t.isEmpty())
            return;
        if (t.size() != 10)
            TserwisCsv::Blad(N, Numer(wiersz), QStringLiteral("długość daty inna niż 10 znaków"));
        // Any separator: only the places of the digits count.
        const bool rokPierwszy = !O.quorvex && O.rokPierwszy;
        bool okD = false, okM = false, okR = false;
        const int d = (rokPierwszy ? t.mid(8, 2) : t.mid(0, 2)).toInt(&okD);
        const int m = (rokPierwszy ? t.mid(5, 2) : t.mid(3, 2)).toInt(&okM);
        const int r = (rokPierwszy ? t.mid(0, 4) : t.mid(6, 4)).toInt(&okR);
        if (!okD || !okM || !okR || !QDate(r, m, d).isValid())
            TserwisCsv::Blad(N, Numer(wiersz), QStringLiteral("błędny zapis daty"));
        cel = KodujDate(r, m, d);
    }
    void Logiczne(int wiersz, bool& cel) const
    {
        if (!Jest(wiersz))
            return;
        const QString t = Surowe(wiersz).trimmed().toUpper();
        static const QStringList tak = {QStringLiteral("1"), QStringLiteral("T"), QStringLiteral("TAK"),
                                        QStringLiteral("TRUE"), QStringLiteral("PRAWDA")};
        static const QStringList nie = {QStringLiteral("0"), QStringLiteral("N"), QStringLiteral("NIE"),
                                        QStringLiteral("FALSE"), QStringLiteral("FAŁSZ")};
        if (t.isEmpty() || nie.contains(t))
            cel = false;
        else if (tak.contains(t))
            cel = true;
        else
            TserwisCsv::Blad(N, Numer(wiersz), QStringLiteral("błędny zapis wartości logicznej"));
    }
    QString Nazwa(int wiersz) const
    {
        QString t = Tekst(wiersz);
        t.removeIf([](QChar c) { return !c.isLetter() && !QStringLiteral("-.'`\" ").contains(c); });
        t = t.trimmed();
        if (t.isEmpty())
            TserwisCsv::Blad(N, Numer(wiersz), QStringLiteral("puste pole \"Nazwisko\" lub \"Imię\""));
        return t;
    }
};

TrekordKadr TbudowaOsoby::Zbuduj()
{
    TrekordKadr R;
    R.Czysc();
    R.Godnosc.nazwisko = Nazwa(2);
    R.Godnosc.imie = Nazwa(3);
    R.Godnosc.Normalizuj();
    Tekst(4, R.Imie2);
    R.Kobieta = R.Godnosc.imie.endsWith(u'a', Qt::CaseInsensitive);
    if (Jest(5)) {
        const QString p = Surowe(5).trimmed().toUpper();
        if (p == QLatin1String("K"))
            R.Kobieta = true;
        else if (p == QLatin1String("M"))
            R.Kobieta = false;
    }
    Tekst(6, R.Ojciec);
    Tekst(7, R.Matka);
    Tekst(8, R.NazwRodowe);
    Data(9, R.Urodzony);
    JakCzytane(10, R.MsceUrodz);
    if (const QString pesel = Surowe(11).trimmed(); SameCyfry(pesel, 11))
        R.Pesel = pesel;
    if (const QString nip = Surowe(12).trimmed(); IleCyfr(nip) == 10)
        R.Nip = nip;
    Tekst(13, R.Obywatel);
    if (const QString kod = Surowe(14).trimmed().toUpper(); kod.size() == 1 && QStringLiteral("PN12").contains(kod))
        R.KodDokum = kod;
    JakCzytane(15, R.Dowod);
    Tekst(16, R.DowodWydal);
    JakCzytane(17, R.Paszport);
    Tekst(19, R.Kraj);
    Tekst(20, R.Wojewodz);
    Tekst(21, R.Powiat);
    JakCzytane(22, R.Kod);
    Tekst(23, R.Miasto);
    Tekst(24, R.Gmina);
    Tekst(25, R.Ulica);
    JakCzytane(26, R.Dom);
    JakCzytane(27, R.Mieszk);
    Tekst(28, R.Poczta);
    Tekst(29, R.Skrytka);
    JakCzytane(30, R.Telefon);
    JakCzytane(31, R.Email);
    Tekst(34, R.Z_Kraj);
    Tekst(35, R.Z_Wojewodz);
    Tekst(36, R.Z_Powiat);
    JakCzytane(37, R.Z_Kod);
    Tekst(38, R.Z_Miasto);
    Tekst(39, R.Z_Gmina);
    Tekst(40, R.Z_Ulica);
    JakCzytane(41, R.Z_Dom);
    JakCzytane(42, R.Z_Mieszk);
    Tekst(43, R.Z_Poczta);
    Tekst(44, R.Z_Skrytka);
    JakCzytane(45, R.Z_Telefon);
    JakCzytane(46, R.Z_Email);
    Tekst(48, R.Zawod);
    if (const QString l = Surowe(49).trimmed(), m = Surowe(50).trimmed(); SameCyfry(l, 3) && SameCyfry(m, 3))
        R.Etat = l + m;
    Tekst(51, R.Stanowisko);
    Data(52, R.Zatrudniony);
    Data(53, R.Zwolniony);
    if (const QString konto = Surowe(54).trimmed(); IleCyfr(konto) == 26)
        R.Konto = konto;
    if (O.quorvex) {
        const QString k1 = Surowe(56).trimmed(), k2 = Surowe(57).trimmed(), k3 = Surowe(58).trimmed();
        if (SameCyfry(k1, 4) && SameCyfry(k2, 1) && SameCyfry(k3, 1)) {
            R.KodZglosz1 = k1;
            R.KodZglosz2 = k2;
            R.KodZglosz3 = k3;
        }
    }
    Data(59, R.DataObowUspole);
    Logiczne(60, R.ObowUemeryt);
    Logiczne(61, R.ObowUrentow);
    Logiczne(62, R.ObowUchorob);
    Logiczne(63, R.ObowUwypadk);
    Data(64, R.DataObowUzdrow);
    Logiczne(66, R.DobrUemeryt);
    Data(67, R.DataDobrUemeryt);
    Logiczne(68, R.DobrUrentow);
    Data(69, R.DataDobrUrentow);
    Logiczne(70, R.DobrUchorob);
    Data(71, R.DataDobrUchorob);
    Data(72, R.DataDobrUzdrowo);

    if (!R.Pesel.isEmpty())
        R.KodDokum = QStringLiteral("P");
    const bool polak = R.Obywatel.startsWith(QStringLiteral("pol"), Qt::CaseInsensitive);
    if (polak) {
        R.Obywatel = QStringLiteral("Polskie");
        R.Kraj = QStringLiteral("Polska");
    }
    R.Z_AdresNaPit = !R.Z_Miasto.isEmpty();
    if (polak && !R.Z_Miasto.isEmpty() && R.Z_Kraj.isEmpty())
        R.Z_Kraj = QStringLiteral("Polska");
    if (const TDataSeryjna fundusze =
            DataFunduszyOsoby(R.TytulUbezp(), R.ObowUemeryt, R.DataObowUspole, R.DataUrodzenia(), R.Kobieta);
        fundusze != 0) {
        R.DataObowFPracy = fundusze;
        R.DataObowFGwaSw = fundusze;
    }
    return R;
}

// The next distinguishing mark: "1" ... "9", then "A" ... "Z".
QString NastepnaCecha(const QString& c)
{
    if (c.isEmpty())
        return QStringLiteral("1");
    const QChar z = c.at(0).toUpper();
    if (z >= u'1' && z < u'9')
        return QString(QChar(z.unicode() + 1));
    if (z == u'9')
        return QStringLiteral("A");
    if (z >= u'A' && z < u'Z')
        return QString(QChar(z.unicode() + 1));
    return {};
}

} // namespace

TPaczkaKadrowa ZbudujOsobyCsv(const TserwisCsv& s, const TopcjeImportuCsv& o, const std::function<bool(int)>& dalej)
{
    const auto& t = TabelaPrzypisanCsv();
    if (o.numery[1] <= 0)
        throw EMojeBledy(QStringLiteral("XPole \"Nazwisko\" - brak przypisanego pola CSV"));
    if (o.numery[2] <= 0)
        throw EMojeBledy(QStringLiteral("XPole \"Imię\" - brak przypisanego pola CSV"));
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j)
            if (o.numery[i] > 0 && o.numery[i] == o.numery[j])
                throw EMojeBledy(QStringLiteral("XPodwójne przypisanie pola nr \"%1\"").arg(o.numery[i]));
    TPaczkaKadrowa paczka;
    paczka.Rezerwuj(s.FileLin());
    // The identities taken so far, as PorownajOsoby tells them apart.
    QSet<QByteArray> zajete;
    zajete.reserve(s.FileLin());
    const auto klucz = [](const Tgodnosc& g) { return KluczRownosciPL(KluczOsoby(g), false); };
    for (int n = 1; n <= s.FileLin(); ++n) {
        TrekordKadr R = TbudowaOsoby(s, o, n).Zbuduj();
        QByteArray k = klucz(R.Godnosc);
        while (zajete.contains(k)) {
            R.Godnosc.cecha = NastepnaCecha(R.Godnosc.cecha);
            if (R.Godnosc.cecha.isEmpty())
                TserwisCsv::Blad(n, o.numery[1], QStringLiteral("zbyt wiele osób o tym samym nazwisku i imieniu"));
            k = klucz(R.Godnosc);
        }
        zajete.insert(k);
        paczka.Dopisz(R);
        if (dalej && !dalej(n))
            break;
    }
    return paczka;
}

// ----------------------------------------------------------------- the dialog

namespace {

QLabel* EtykietaZawijana(const QString& t)
{
    auto* l = new QLabel(t);
    l->setWordWrap(true);
    return l;
}

} // namespace

TKadImpCsv::TKadImpCsv(QWidget* wlasciciel, const TparamKadry& param) : QDialog(wlasciciel), Fparam(param)
{
    setObjectName(QStringLiteral("KadImpCsv"));
    setWindowTitle(QStringLiteral("Import danych kadrowych z pliku  *.CSV"));
    UstawTematPomocy(this, 4290);
    auto* uklad = new QVBoxLayout(this);
    auto* tytul = new QLabel(QStringLiteral("Inicjacyjny import pakietu danych kadrowych z pliku *.CSV"));
    QFont f = tytul->font();
    f.setBold(true);
    tytul->setFont(f);
    uklad->addWidget(tytul);
    Strony = new QTabWidget;
    uklad->addWidget(Strony, 1);
    StronaOgolna();
    StronaFormatu();
    StronaPol();

    auto* przyciski = new QHBoxLayout;
    BtnImport = new QPushButton(QStringLiteral("Wykonaj import danych"));
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"));
    przyciski->addStretch();
    przyciski->addWidget(BtnImport);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);

    PolaczStrzezone(ComboPlik, &QComboBox::currentIndexChanged, this, [this] { ZmianaRodzaju(); });
    PolaczStrzezone(BtnZapisz, &QPushButton::clicked, this, [this] { ZapiszSkojarzenia(); });
    PolaczStrzezone(BtnWczytaj, &QPushButton::clicked, this, [this] { WczytajSkojarzenia(); });
    PolaczStrzezone(BtnImport, &QPushButton::clicked, this, [this] { WykonajImport(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    resize(640, 560);
    ZmianaRodzaju();
}

void TKadImpCsv::StronaOgolna()
{
    auto* ogolne = new QWidget;
    auto* uo = new QVBoxLayout(ogolne);
    uo->addWidget(EtykietaZawijana(QStringLiteral("Dane kadrowe należy importować do  PUSTEJ  firmy")));
    uo->addWidget(EtykietaZawijana(QStringLiteral("Plik z importowanymi danymi w formacie *.CSV   można uzyskać na 2 sposoby:")));
    uo->addWidget(EtykietaZawijana(QStringLiteral("1.  Przez eksport danych z bazy płatnika ZUS specjalnym programem producenta.")));
    uo->addWidget(EtykietaZawijana(QStringLiteral("2.  Przez \"prywatny\" eksport danych z programów  płacowych, księgowych, ZUS itp. "
                                                  "do pliku CSV.")));
    uo->addWidget(EtykietaZawijana(QStringLiteral("Lub przez eksport do innego formatu znanego przez MS Excel, by po wczytaniu do MS "
                                                  "Excel zapisać go funkcją:  \"Zapisz jako\"  -  \"CSV (rozdzielany przecinkami).")));
    auto* opis = new QGroupBox(QStringLiteral(" Opis pliku  CSV"));
    auto* ug = new QVBoxLayout(opis);
    ComboPlik = new QComboBox;
    ComboPlik->addItems({QStringLiteral("Nie wybrano rodzaju pliku CSV"),
                         QStringLiteral("1. Plik uzyskany z bazy płatnika ZUS programem producenta"),
                         QStringLiteral("2. Plik \"prywatny\" z dowolnymi danymi utworzony własną metodą")});
    ug->addWidget(ComboPlik);
    ug->addWidget(EtykietaZawijana(QStringLiteral("Wybierz rodzaj pliku zgodnie z opisem powyżej")));
    auto* sciezka = new QHBoxLayout;
    EdyPlik = new QLineEdit;
    auto* wybierz = new QToolButton;
    wybierz->setText(QStringLiteral("..."));
    sciezka->addWidget(EdyPlik);
    sciezka->addWidget(wybierz);
    ug->addLayout(sciezka);
    ug->addWidget(EtykietaZawijana(QStringLiteral("Ścieżka  do pliku z danymi kadrowymi w formacie *.CSV  (wybierz przyciskiem)\n"
                                                  "Pliku  NIE MOŻNA  umieszczać w katalogu i podkatalogach programu płacowego.")));
    uo->addWidget(opis);
    auto* pola = new QGroupBox(QStringLiteral(" Pola pliku CSV "));
    auto* up = new QVBoxLayout(pola);
    cb1szaDuza = new QCheckBox(
        QStringLiteral("Zmień wielkość liter w polach na:   pierwsza litera duża, następne małe"));
    cb1szaDuza->setChecked(true);
    up->addWidget(cb1szaDuza);
    up->addWidget(EtykietaZawijana(QStringLiteral("W polach: \"Nazwisko\" i \"Imię\" zawsze jest do dokonywana taka zamiana.\n"
                                                  "(zapisy samymi dużymi litera sprawią problemy na ekranie i wydrukach).")));
    uo->addWidget(pola);
    uo->addStretch();
    PolaczStrzezone(wybierz, &QToolButton::clicked, this, [this] {
        TparDlgPliku par;
        par.filtr = QStringLiteral("Pliki tekstowe *.csv|*.csv");
        par.katalog = QFileInfo(EdyPlik->text().trimmed()).absolutePath();
        par.musiIstniec = true;
        const QString plik = DialogOtwarcia(par, this);
        if (!plik.isEmpty())
            EdyPlik->setText(plik);
    });
    Strony->addTab(ogolne, QStringLiteral("Parametry ogólne"));
}

void TKadImpCsv::StronaFormatu()
{
    auto* format = new QWidget;
    auto* uf = new QVBoxLayout(format);
    uf->addWidget(EtykietaZawijana(QStringLiteral(
        "Pola pliku *.CSV  MUSZĄ być oddzielone znakiem ŚREDNIKA (standard  MS Excel) i znak ten nie może wystąpić w "
        "treści pól.   Polskie znaki w pliku *.CSV  muszą być zakodowane w standardzie Windows - Europa środkowa.   "
        "Pola tekstowe w pliku mogą (nie muszą) zaczynać się i kończyć znakiem  \"  (podwójny apostrof).   Każdy "
        "wiersz pliku musi zapierać identyczną liczbę pól. ")));
    auto* daty = new QGroupBox(QStringLiteral(" Daty "));
    auto* ud = new QVBoxLayout(daty);
    ud->addWidget(EtykietaZawijana(QStringLiteral(
        "Rok, miesiąc, dzień w dacie  MUSZĄ  być formatu  DD-MM-RRRR  lub  RRRR-MM-DD   Separatorem daty oprócz znaku "
        "minus \"-\"  może być także znak kropki  \".\"  lub  dzielenia  \"/\"")));
    cbDatyDMR = new QCheckBox(QStringLiteral(
        "Kolejność w dacie to:  Rok Miesiąc Dzień   ( dla kolejności odwrotnej usuń zaznaczenie )"));
    cbDatyDMR->setChecked(true);
    ud->addWidget(cbDatyDMR);
    uf->addWidget(daty);
    auto* liczby = new QGroupBox(QStringLiteral(" Liczby "));
    auto* ul = new QVBoxLayout(liczby);
    ul->addWidget(EtykietaZawijana(
        QStringLiteral("Wybierz czy separatorem części dziesiętnej jest standardowo kropka czy przecinek")));
    cbSepDecStd = new QCheckBox(
        QStringLiteral("Separatorem jest przecinek   ( jeśli separatorem jest kropka to usuń zaznaczenie )"));
    cbSepDecStd->setChecked(true);
    ul->addWidget(cbSepDecStd);
    uf->addWidget(liczby);
    auto* logiczne = new QGroupBox(QStringLiteral(" Wartości logiczne "));
    auto* ulg = new QVBoxLayout(logiczne);
    ulg->addWidget(EtykietaZawijana(QStringLiteral("Dozwolone zapisy dla   \"NIE\":     0   N   NIE   FALSE   FAŁSZ")));
    ulg->addWidget(EtykietaZawijana(QStringLiteral("Dozwolone zapisy dla \"TAK\" :     1   T   TAK   TRUE    PRAWDA")));
    ulg->addWidget(EtykietaZawijana(QStringLiteral("Wielkość liter w powyższych wyrażeniach może być dowolna")));
    uf->addWidget(logiczne);
    uf->addStretch();
    Strony->addTab(format, QStringLiteral("Format danych"));
}

void TKadImpCsv::StronaPol()
{
    auto* identyfikacja = new QWidget;
    auto* ui = new QVBoxLayout(identyfikacja);
    ui->addWidget(EtykietaZawijana(QStringLiteral("Przypisanie numerów pól z pliku CSV do pól kadrowych")));
    ui->addWidget(EtykietaZawijana(QStringLiteral(
        "Plik *.CSV zawiera nieznaną liczbę pól w nieznanej kolejności.  Aby skojarzyć pole CSV z polem kadrowym wpisz "
        "do pierwszej kolumny numer kolejny pola w pliku CSV ( jeśli pole istnieje ).  Pola: \"(*) specjalne ZUS\" nie są "
        "importowane z \"prywatnego\" pliku CSV")));
    ui->addWidget(EtykietaZawijana(
        QStringLiteral(" Przed importem ZAPISZ skojarzenia, aby móc je szybko wczytać np. po błędzie importu.")));
    auto* przyciskiSk = new QHBoxLayout;
    BtnZapisz = new QPushButton(QStringLiteral("Zapisz skojarzenia pól"));
    BtnWczytaj = new QPushButton(QStringLiteral("Wczytaj skojarzenia pól"));
    przyciskiSk->addWidget(BtnZapisz);
    przyciskiSk->addWidget(BtnWczytaj);
    przyciskiSk->addStretch();
    ui->addLayout(przyciskiSk);
    GridPola = new QTableWidget(IleWierszyPrzypisan, 3);
    GridPola->setHorizontalHeaderLabels(
        {QStringLiteral("Wpisz NR"), QStringLiteral("  Pole kadrowe"), QStringLiteral("  Typ pola - uwagi")});
    GridPola->setColumnWidth(0, 60);
    GridPola->setColumnWidth(1, 250);
    GridPola->setColumnWidth(2, 150);
    const auto& t = TabelaPrzypisanCsv();
    for (int r = 0; r < IleWierszyPrzypisan; ++r) {
        auto* nr = new QTableWidgetItem;
        if (Naglowek(t[static_cast<size_t>(r)]))
            nr->setFlags(Qt::ItemIsEnabled);
        GridPola->setItem(r, 0, nr);
        for (int k = 1; k <= 2; ++k) {
            auto* i = new QTableWidgetItem(
                QString::fromUtf8(k == 1 ? t[static_cast<size_t>(r)].tytul : t[static_cast<size_t>(r)].uwaga));
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            GridPola->setItem(r, k, i);
        }
    }
    ui->addWidget(GridPola, 1);
    Strony->addTab(identyfikacja, QStringLiteral("Identyfikacja pól"));
}

void TKadImpCsv::ZmianaRodzaju()
{
    const bool prywatny = ComboPlik->currentIndex() == 2;
    Strony->setTabVisible(1, prywatny);
    Strony->setTabVisible(2, prywatny);
    Strony->setCurrentIndex(0);
}

QString TKadImpCsv::SprawdzSciezke() const
{
    const QString plik = EdyPlik->text().trimmed();
    WymagajKomunikatOkna(const_cast<TKadImpCsv*>(this), !plik.isEmpty(),
                         QStringLiteral("XNie wybrano ścieżki do pliku CSV"));
    WymagajKomunikatOkna(const_cast<TKadImpCsv*>(this), QFileInfo(plik).isFile(),
                         QStringLiteral("XBrak dostępu do pliku:|") + plik);
    // Judged folder by folder on the resolved path: "/opt/Zorvant2" is not
    // inside "/opt/Zorvant".
    bool wProgramie = false;
    try {
        SprawdzKatalogPozaProgramem(Fparam.WymaganaFirma("Kadry").Instalacja().Sciezki(), QFileInfo(plik).absolutePath());
    } catch (const EMojeBledy&) {
        wProgramie = true;
    }
    WymagajKomunikatOkna(const_cast<TKadImpCsv*>(this), !wProgramie,
                         QStringLiteral("XPlik CSV NIE MOŻE rezydować w podkatalogu programu.|Koniecznie USUŃ plik z "
                                        "folderu programu (przenieś go)."));
    return plik;
}

QString TKadImpCsv::PlikSkojarzen() const
{
    const QFileInfo f(EdyPlik->text().trimmed());
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".ini");
}

void TKadImpCsv::ZapiszSkojarzenia()
{
    SprawdzSciezke();
    const QString plik = PlikSkojarzen();
    if (QFileInfo::exists(plik) &&
        !PytanieOkAnulujOknaNagl(this, windowTitle(),
                                 QStringLiteral("Istnieje już plik skojarzeń:|") + plik +
                                     QStringLiteral("||       Czy zamazać go ?"),
                                 1))
        Przerwij();
    QString tekst;
    for (int r = 0; r < IleWierszyPrzypisan; ++r)
        tekst += GridPola->item(r, 0)->text().trimmed() + QLatin1Char(';');
    ZapiszPlikPrywatny(plik, tekst.toUtf8());
    KomunikatOkna(this, QStringLiteral("Zapisano plik skojarzeń:|") + plik);
}

bool CzytajSkojarzeniaCsv(const QString& plik, std::array<int, IleWierszyPrzypisan>& numery)
{
    QString tekst;
    // A line of column numbers: anything near a megabyte is no such file.
    if (!CzytajPlikTekst(plik, tekst, NajwiekszyPlikSkojarzen, QStringLiteral("plik skojarzeń importu kadr")))
        return false;
    // One line of numbers, each ended with ";": a file cut short (or empty)
    // would blank the rows it lacks.
    const QString linia = tekst.trimmed();
    QStringList pola = linia.split(QLatin1Char(';'));
    if (pola.last().trimmed().isEmpty())
        pola.removeLast();
    if (pola.size() != IleWierszyPrzypisan) {
        const QString blad = linia.isEmpty()
                                 ? QStringLiteral("plik jest pusty - nie ma w nim numerów pól")
                                 : QStringLiteral("wiersz %1:  \"%2\" - numerów pól jest %3, a powinno być %4")
                                       .arg(linia.count(QLatin1Char('\n')) + 1)
                                       .arg(linia.size() > 60 ? linia.left(60) + QStringLiteral(" ...") : linia)
                                       .arg(pola.size())
                                       .arg(IleWierszyPrzypisan);
        throw EMojeBledy(QStringLiteral("XBłędny zapis w pliku skojarzeń:|") + plik + QStringLiteral("||") + blad);
    }
    std::array<int, IleWierszyPrzypisan> wynik{};
    for (int r = 0; r < IleWierszyPrzypisan; ++r) {
        const QString t = pola.value(r).trimmed();
        bool ok = true;
        wynik[static_cast<size_t>(r)] = t.isEmpty() ? 0 : t.toInt(&ok);
        if (!ok || wynik[static_cast<size_t>(r)] < 0)
            throw EMojeBledy(QStringLiteral("XBłędny zapis w pliku skojarzeń:|") + plik +
                             QStringLiteral("||wiersz siatki %1:  \"%2\"").arg(r + 1).arg(t));
    }
    numery = wynik;
    return true;
}

void TKadImpCsv::WczytajSkojarzenia()
{
    SprawdzSciezke();
    const QString plik = PlikSkojarzen();
    WymagajKomunikatOkna(this, QFileInfo::exists(plik), QStringLiteral("XBrak pliku skojarzeń:|") + plik);
    // Every entry is checked before the grid changes: a damaged file leaves it as it was.
    std::array<int, IleWierszyPrzypisan> numery{};
    Wymagaj(CzytajSkojarzeniaCsv(plik, numery));
    for (int r = 0; r < IleWierszyPrzypisan; ++r) {
        const int n = numery[static_cast<size_t>(r)];
        GridPola->item(r, 0)->setText(n > 0 ? QString::number(n) : QString());
    }
    KomunikatOkna(this, QStringLiteral("Wczytano plik skojarzeń:|") + plik);
}

void TKadImpCsv::WykonajImport()
{
    TDlgCzekaj czekaj(this);
    const QList<QPushButton*> przyciski{BtnImport, BtnZapisz, BtnWczytaj, BtnAnuluj};
    const auto koniec = qScopeGuard([&] {
        czekaj.hide();
        for (QPushButton* b : przyciski)
            b->setEnabled(true);
    });
    czekaj.StartAnimacji(QStringLiteral("Testowanie parametrów –  Czekaj ....."), true);
    for (QPushButton* b : przyciski)
        b->setEnabled(false);

    const int rodzaj = ComboPlik->currentIndex();
    WymagajKomunikatOkna(this, rodzaj == 1 || rodzaj == 2, QStringLiteral("XNie wybrano rodzaju pliku CSV"));
    const QString plik = SprawdzSciezke();
    QStringList linie;
    Wymagaj(CzytajPlikObcy(plik, linie, NajwiekszyPlikCsvKadr, QStringLiteral("plik CSV z danymi kadrowymi")));
    TopcjeImportuCsv o;
    o.quorvex = rodzaj == 1;
    o.duzaPierwsza = cb1szaDuza->isChecked();
    o.rokPierwszy = !o.quorvex && cbDatyDMR->isChecked();
    TserwisCsv s;
    s.Przygotuj(linie);
    linie.clear(); // the fields hold the file now
    WymagajKomunikatOkna(this, s.FileLin() > 0,
                         QStringLiteral("XPlik CSV nie zawiera danych żadnej osoby:|") + plik);
    const auto& t = TabelaPrzypisanCsv();
    for (int r = 0; r < IleWierszyPrzypisan; ++r) {
        if (o.quorvex) {
            o.numery[static_cast<size_t>(r)] = t[static_cast<size_t>(r)].nrQuorvex;
            continue;
        }
        const QString tekst = GridPola->item(r, 0)->text().trimmed();
        bool ok = true;
        const int n = tekst.isEmpty() ? 0 : tekst.toInt(&ok);
        if (!ok || n < 0)
            throw EMojeBledy(QStringLiteral("XBłędny numer pola w wierszu %1 siatki:  \"%2\"").arg(r + 1).arg(tekst));
        o.numery[static_cast<size_t>(r)] = n;
    }

    const TPaczkaKadrowa paczka = ZbudujOsobyCsv(s, o, [&czekaj](int n) {
        czekaj.Informacja(QStringLiteral("Tworzenie rekordu:  %1").arg(n));
        return !czekaj.Fanulowano;
    });
    if (czekaj.Fanulowano) {
        KomunikatOkna(this, QStringLiteral("Proces importu anulowano"));
        return;
    }
    czekaj.StartAnimacji(QStringLiteral("Trwa zapis - Nie przerywaj ..."), false);
    try {
        Fparam.MK->ZapisImportCsv(paczka);
    } catch (...) {
        // The write rolled back whole; the dialog closes as cancelled.
        reject();
        throw;
    }
    accept();
}

bool StartImportCsv(QWidget* wlasciciel, const TparamKadry& param)
{
    if (!param.WymaganaFirma("Kadry").Uzytkownik().PrawoZapisuKadr(true))
        Przerwij();
    TKadImpCsv d(wlasciciel, param);
    return d.exec() == QDialog::Accepted;
}

void ImportCsvKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    p.SprawdzLubPrzerwij(!p.AktualnieFiltr, QStringLiteral("Przed wykonaniem tej operacji należy wyłączyć filtr"));
    // Every row counts, archived persons too: the archive board's view holds none of the staff.
    const int osob = p.MK->Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KADRY")).toInt();
    p.SprawdzLubPrzerwij(osob == 0, QStringLiteral("Dane kadrowe można importować tylko do PUSTEJ firmy"));
    bool wykonano = false;
    {
        const auto odswiez = qScopeGuard([&p] { p.OdswiezWidok(); });
        wykonano = StartImportCsv(&p, p.ParamZapas(false));
    }
    if (wykonano)
        p.Komunikat(QStringLiteral("Wykonano proces importu"));
}
