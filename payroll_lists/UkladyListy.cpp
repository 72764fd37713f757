/*
 * Keeps the print options of the three payslip layouts and collects payslip lines. DaneUL
 * describes the main layout row by row, and BudujTabele derives the other two from it wherever a
 * row overrides the kind or the default. TULserwis stores one string per layout, one '0' or '1'
 * per row. Normalizuj forces the fixed kinds into every string: ul_ZAZNACZ is always '1', while
 * ul_NIGDY and ul_TYTUL are always '0'. OPC answers for the current layout. The single service
 * lives in Fserwis, made by UtworzULserwis and reached through ULserwis, which throws when it is
 * absent. TwierszeLi fills its lines through the Wstaw methods, each of which adds a line only
 * when OPC allows its key.
 */
#include "payroll_lists/UkladyListy.h"

#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"

#include <QListWidget>
#include <memory>

namespace {

// One option row: the main layout's key, default and text, and where the
// economical and strip layouts differ (kind -1: as the main layout).
struct TdaneUL {
    // dom 1 means the row is checked by default. The -1 fields below mean "take the main layout's
    // kind or default".
    TukladListy ul;
    int dom;
    const char* naz;
    int ulOsz = -1, domOsz = -1;
    int ulUbo = -1, domUbo = -1;
};

// The visible text of every underline row.
constexpr const char* Podkresl = "Podkreśl -----------------------------------------------";
// Keeps the main kind and default for the economical layout and turns the row into ul_NIGDY,
// default 0, on the strip layout. So an ul_ZAZNACZ row followed by NIGDY0 is always on in two
// layouts and always off on the strip.
#define NIGDY0 -1, -1, ul_NIGDY, 0

// Row i is character i of every state string, so stored strings depend on this order. The ul_razem
// row shows an override: the strip layout keeps the key but has it unchecked by default.
const TdaneUL DaneUL[LiczbaOpcjiUL] = {
    {ul_TYTUL, 0, "          SKŁADNIKI PŁACY  (grupa 1)"},
    {ul_ZAZNACZ, 1, "Zawsze drukowany nagłówek opisu składników", NIGDY0},
    {ul_naglowek__, 1, Podkresl, ul_ZAZNACZ, -1, ul_NIGDY, 0},
    {ul_sortSk, 1, "Pogrupuj składniki: pierwsze dodatki, potem potrącenia"},
    {ul_ZAZNACZ, 1, "Zawsze drukowane składniki wynagrodzenia"},
    {ul_skladn__, 1, Podkresl, NIGDY0},
    {ul_razem, 1, "Drukuj sumę:  Wynagrodzenie + składniki płacy  (grupa 1)", -1, -1, ul_razem, 0},
    {ul_TYTUL, 0, "          UBEZPIECZENIE SPOŁECZNE"},
    {ul_ZAZNACZ, 1, "Zawsze drukowane potrącenie ubezpieczenia społecznego"},
    {ul_sumBezUsp, 1, "Drukuj sumę:  wynagrodz. + składniki - ubezp.społeczne", -1, -1, ul_sumBezUsp, 0},
    {ul_sumBezUsp__, 0, Podkresl, NIGDY0},
    {ul_TYTUL, 0, "          DANE PODATKOWE – OPCJA"},
    {ul_tytPodatki, 0, "Drukuj tytuł \"Dane podatkowe\"", NIGDY0},
    {ul_ksiegowane, 0, "Drukuj księgowany koszt wynagrodzenia"},
    {ul_PPKzaklad, 1, "Drukuj przychód ze składek płatnika na PPK  (nie zerowy)"},
    {ul_przychod, 0, "Drukuj przychód"},
    {ul_uzyskanie, 0, "Drukuj koszty uzyskania przychodu i ulgi"},
    {ul_dochod, 0, "Drukuj dochód do opodatkowania"},
    {ul_podatek, 0, "Drukuj podatek przed odliczeniami"},
    {ul_odliczenia, 0, "Drukuj odliczenia od podatku"},
    {ul_USplusKCH, 0, "Drukuj podatek po odliczeniach"},
    {ul_danePodat__, 0, Podkresl, NIGDY0},
    {ul_TYTUL, 0, "          PODATEK – NFZ – PPK"},
    {ul_ZAZNACZ, 1, "Zawsze drukowana finalna składka zdrowotna (do NFZ)"},
    {ul_PPKosoba, 1, "Drukuj składkę osoby na PPK  (nie zerową)"},
    {ul_ZAZNACZ, 1, "Zawsze drukowana zaliczka do Urzędu Skarbowego"},
    {ul_zaliczka__, 0, Podkresl, NIGDY0},
    {ul_TYTUL, 0, "          SKŁADNIKI PŁACY, KTÓRE NIE ZMIENIAJĄ PODSTAW  (grupa 2)"},
    {ul_grupaSk0, 1, "Drukuj tutaj składniki, które nie zmieniają: przychodu, ubezpieczeń i kosztów wynagr."},
    {ul_grupaSk0__, 1, Podkresl, NIGDY0},
    {ul_TYTUL, 0, "          DO WYPŁATY – PRZELEW – GOTÓWKA"},
    {ul_wyplataPG, 0, "Dla przelewu pozycja dodatkowa \"Przelew + wypłata\""},
    {ul_przelewem, 1, "Dla przelewu pozycja dodatkowa \"Przelewem\""},
    {ul_przelew__, 0, Podkresl, NIGDY0},
    {ul_ZAZNACZ, 1, "Zawsze drukowane   \"Do wypłaty\""},
    {ul_wyplata__, 0, Podkresl, NIGDY0},
    {ul_TYTUL, 0, "          RAPORT SKŁADEK UBEZPIECZEŃ"},
    {ul_RaportZUS, 0, "DRUKUJ ZAZNACZONE PONIŻEJ ELEMENTY RAPORTU", NIGDY0},
    {ul_tytulRMUA, 1, "Drukuj tytuł raportu", NIGDY0},
    {ul_NumerNIP, 1, "Drukuj numer  NIP  osoby", NIGDY0},
    {ul_NumerPesel, 1, "Drukuj numer PESEL osoby", NIGDY0},
    {ul_KodUbezp, 1, "Drukuj kod ubezpieczenia", NIGDY0},
    {ul_SymbKasy, 1, "Drukuj symbol Oddziałów NFZ", NIGDY0},
    {ul_DaneZusu__, 1, Podkresl, NIGDY0},
    {ul_infoPrzekr, 1, "Drukuj informację o przekrocz. 30 krotn.średn.wynagrodz.", NIGDY0},
    {ul_PodsEmeRen, 1, "Drukuj podstawę składek emerytalnych i rentowych", NIGDY0},
    {ul_PodsChorob, 1, "Drukuj podstawę składki ubezpieczenia chorobowego", NIGDY0},
    {ul_PodsWypadk, 1, "Drukuj podstawę składki ubezpieczenia wypadkowego", NIGDY0},
    {ul_PodsSpol__, 1, Podkresl, NIGDY0},
    {ul_emerOs, 1, "Drukuj składkę emerytalną osoby", NIGDY0},
    {ul_rentOs, 1, "Drukuj składkę rentową osoby", NIGDY0},
    {ul_chorob, 1, "Drukuj składkę chorobową osoby", NIGDY0},
    {ul_osobaERC, 1, "Drukuj sumę składek ubezpieczeń społecznych osoby", NIGDY0},
    {ul_osobaERC__, 1, Podkresl, NIGDY0},
    {ul_emerZa, 1, "Drukuj składkę emerytalną płatnika", NIGDY0},
    {ul_rentZa, 1, "Drukuj składkę rentową płatnika", NIGDY0},
    {ul_wypadk, 1, "Drukuj składkę wypadkową płatnika", NIGDY0},
    {ul_zaklaERW, 1, "Drukuj sumę składek ubezpieczeń społecznych płatnika", NIGDY0},
    {ul_zaklaERW__, 1, Podkresl, NIGDY0},
    {ul_emerSum, 1, "Drukuj sumę składek emerytalnych osoba + płatnik", NIGDY0},
    {ul_rentSum, 1, "Drukuj sumę składek rentowych  osoba + płatnik", NIGDY0},
    {ul_spolSum, 1, "Drukuj sumę składek społecznych  osoba + płatnik", NIGDY0},
    {ul_spolSum__, 1, Podkresl, NIGDY0},
    {ul_PodsZdrowo, 1, "Drukuj podstawę składki ubezpieczenia zdrowotnego", NIGDY0},
    {ul_zdrowo, 1, "Drukuj naliczoną składkę zdrowotną osoby", NIGDY0},
    {ul_kasaCh, 1, "Drukuj rzeczywistą kwotę przekazaną do NFZ", NIGDY0},
};
#undef NIGDY0

// Every text is padded with spaces to 56 characters. A -1 kind or default takes the main row's
// value.
std::array<TULserwis::TtabelaUL, LiczbaUkladowUL> BudujTabele()
{
    std::array<TULserwis::TtabelaUL, LiczbaUkladowUL> t;
    for (int i = 0; i < LiczbaOpcjiUL; ++i) {
        const TdaneUL& d = DaneUL[i];
        const QString naz = QString::fromUtf8(d.naz).leftJustified(56, u' ');
        t[tu_glowny][i] = {d.ul, d.dom, naz};
        t[tu_oszcze][i] = {d.ulOsz < 0 ? d.ul : static_cast<TukladListy>(d.ulOsz), d.domOsz < 0 ? d.dom : d.domOsz,
                           naz};
        t[tu_ubogi][i] = {d.ulUbo < 0 ? d.ul : static_cast<TukladListy>(d.ulUbo), d.domUbo < 0 ? d.dom : d.domUbo,
                          naz};
    }
    return t;
}

// The fixed kinds have a fixed state; 0 for no fixed state.
QChar StanStaly(TukladListy ul)
{
    if (ul == ul_ZAZNACZ)
        return u'1';
    if (ul == ul_NIGDY || ul == ul_TYTUL)
        return u'0';
    return QChar();
}

std::unique_ptr<TULserwis> Fserwis;

// Any layout number other than 1 or 2 falls back to the main layout.
TtypUli Uklad(int t) { return t == tu_oszcze || t == tu_ubogi ? static_cast<TtypUli>(t) : tu_glowny; }

} // namespace

TULserwis::TULserwis()
{
    for (int t = 0; t < LiczbaUkladowUL; ++t)
        FopcjeUli[static_cast<size_t>(t)] = DomyslneOpcje(static_cast<TtypUli>(t));
}

const TULserwis::TtabelaUL& TULserwis::Tabela(TtypUli t)
{
    // The three tables are built on the first call and shared afterwards.
    static const auto tabele = BudujTabele();
    return tabele[Uklad(t)];
}

void TULserwis::UstawAktualnyUL(int n) { Faktualny = Uklad(n); }

// Fixed kinds answer at once. Otherwise the first row carrying the key in the current layout's
// table gives its character. A key that this layout replaced, for example one changed to ul_NIGDY
// by NIGDY0 on the strip, is not found, and the answer is false.
bool TULserwis::OPC(TukladListy ul) const
{
    const QChar s = StanStaly(ul);
    if (!s.isNull())
        return s == u'1';
    const TtypUli t = AktualnyUL();
    const TtabelaUL& tab = Tabela(t);
    const QString& stany = FopcjeUli[t];
    for (int i = 0; i < LiczbaOpcjiUL; ++i)
        if (tab[i].ul == ul)
            return stany.at(i) == u'1';
    return false;
}

// The result always has exactly 66 characters. Positions beyond a short input, and any character
// other than '1', become '0', and the fixed kinds override whatever was given.
QString TULserwis::Normalizuj(TtypUli t, const QString& stany)
{
    const TtabelaUL& tab = Tabela(t);
    QString w(LiczbaOpcjiUL, u'0');
    for (int i = 0; i < LiczbaOpcjiUL; ++i) {
        const QChar s = StanStaly(tab[i].ul);
        w[i] = !s.isNull() ? s : (i < stany.size() && stany.at(i) == u'1' ? u'1' : u'0');
    }
    return w;
}

QString TULserwis::DomyslneOpcje(TtypUli t)
{
    const TtabelaUL& tab = Tabela(t);
    QString w(LiczbaOpcjiUL, u'0');
    for (int i = 0; i < LiczbaOpcjiUL; ++i)
        w[i] = tab[i].dom == 1 ? u'1' : u'0';
    return Normalizuj(t, w);
}

// A trimmed string of the wrong length is not padded. The whole layout falls back to its defaults,
// so a stored string of 60 characters loads the defaults.
void TULserwis::LadujStanyOpcji(TtypUli t, const QString& stany)
{
    t = Uklad(t);
    const QString s = stany.trimmed();
    FopcjeUli[t] = Normalizuj(t, s.size() == LiczbaOpcjiUL ? s : DomyslneOpcje(t));
}

QString TULserwis::WydajStanyOpcji(TtypUli t) const
{
    t = Uklad(t);
    return Normalizuj(t, FopcjeUli[t]);
}

void TULserwis::LadujZparametrow(const TparametryPlac& p)
{
    for (int t = 0; t < LiczbaUkladowUL; ++t)
        LadujStanyOpcji(static_cast<TtypUli>(t), p.OpcjeWydrukuList[static_cast<size_t>(t)].UkladLis);
}

// Input of the wrong length is replaced by the defaults here as well. Item i stands for row i, and
// WydajCheckLisBox relies on that order.
void TULserwis::LadujCheckLisBox(QListWidget& CLB, TtypUli t, const QString& stany)
{
    const TtabelaUL& tab = Tabela(t);
    const QString s = stany.trimmed();
    const QString st = Normalizuj(t, s.isEmpty() || s.size() != LiczbaOpcjiUL ? DomyslneOpcje(t) : s);
    CLB.clear();
    for (int i = 0; i < LiczbaOpcjiUL; ++i) {
        auto* el = new QListWidgetItem(tab[i].naz, &CLB);
        if (tab[i].ul == ul_TYTUL) {
            // A heading: bold, neither checkable nor selectable.
            QFont f = el->font();
            f.setBold(true);
            el->setFont(f);
            el->setFlags(Qt::ItemIsEnabled);
            el->setData(Qt::CheckStateRole, QVariant());
            continue;
        }
        Qt::ItemFlags fl = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        // ul_ZAZNACZ and ul_NIGDY rows stay checkable but disabled, so they show their fixed state
        // and cannot be changed.
        if (tab[i].ul != ul_ZAZNACZ && tab[i].ul != ul_NIGDY)
            fl |= Qt::ItemIsEnabled;
        el->setFlags(fl);
        el->setCheckState(st.at(i) == u'1' ? Qt::Checked : Qt::Unchecked);
    }
}

QString TULserwis::WydajCheckLisBox(const QListWidget& CLB, TtypUli t)
{
    QString w(LiczbaOpcjiUL, u'0');
    // Headings lack the checkable flag and read as '0'. Rows missing from a shorter list stay '0'.
    // Normalizuj then puts back the fixed states.
    for (int i = 0; i < LiczbaOpcjiUL && i < CLB.count(); ++i) {
        const QListWidgetItem* el = CLB.item(i);
        if ((el->flags() & Qt::ItemIsUserCheckable) && el->checkState() == Qt::Checked)
            w[i] = u'1';
    }
    return Normalizuj(t, w);
}

void UtworzULserwis()
{
    // Calling it again keeps the existing service and its states.
    if (!Fserwis)
        Fserwis = std::make_unique<TULserwis>();
}

void ZwolnijULserwis() { Fserwis.reset(); }

TULserwis& ULserwis()
{
    if (!Fserwis)
        throw EMojeBledy(QStringLiteral("XUsługa opcji wydruku list nie została uruchomiona !"));
    return *Fserwis;
}

// ------------------------------------------------------------------ lines
void TwierszL::WstawInfo(bool scal)
{
    // NieDane marks a value that was not set. Days take precedence over hours for the time text,
    // with the suffix 'd' or 'g', and persons take precedence over inne. With scal, sparam takes
    // the time text, otherwise the percentage with '%', otherwise the other value. So a line with
    // both days and a percentage shows the days.
    const auto dane = [](double v) { return v != NieDane; };
    sczas.clear();
    sproc.clear();
    sinne.clear();
    if (dane(dni))
        sczas = FloNaStrG(dni, 6, true) + u'd';
    else if (dane(godz))
        sczas = FloNaStrG(godz, 6, true) + u'g';
    if (dane(proc))
        sproc = FloNaStrG(proc, 5, true);
    if (dane(osob))
        sinne = FloNaStrG(osob, 5, true);
    else if (dane(inne))
        sinne = FloNaStrG(inne, 5, true);
    skwota = dane(kwota) ? ZloNaStr(kwota, 0, true, true) : QString();
    if (scal)
        sparam = !sczas.isEmpty() ? sczas : (!sproc.isEmpty() ? sproc + u'%' : sinne);
}

void TwierszeLi::CzyscCalosc()
{
    Froboczy.czysc();
    aWiersze.clear();
}

void TwierszeLi::Podkreslenie(TukladListy ul, bool OK)
{
    // The underline goes on the last line added, and only when OK is true, a line exists and the
    // key's option is on.
    if (OK && !aWiersze.empty() && ULserwis().OPC(ul))
        aWiersze.back().undl = true;
}

void TwierszeLi::WstawTytSekc(TukladListy ul, const QString& tyt)
{
    if (!ULserwis().OPC(ul))
        return;
    // The working line is cleared first so that no flag or value of the previous line carries
    // over; DodajRoboczy then appends a copy.
    CzyscRoboczy();
    Froboczy.sekc = true;
    Froboczy.nazw = tyt;
    DodajRoboczy();
}

void TwierszeLi::WstawAlfaNum(TukladListy ul, const QString& tyt)
{
    if (!ULserwis().OPC(ul))
        return;
    CzyscRoboczy();
    Froboczy.alfa = true;
    Froboczy.nazw = tyt;
    DodajRoboczy();
}

void TwierszeLi::WstawRapoZus(TukladListy ul, double wart, const QString& tyt)
{
    if (!ULserwis().OPC(ul))
        return;
    CzyscRoboczy();
    Froboczy.rapo = true;
    Froboczy.nazw = tyt;
    Froboczy.kwota = wart;
    DodajRoboczy();
}

void TwierszeLi::WstawWartosc(TukladListy ul, double wart, const QString& tyt, const QString& sign, bool bold)
{
    if (!ULserwis().OPC(ul))
        return;
    CzyscRoboczy();
    Froboczy.skla = true;
    Froboczy.znak = sign;
    Froboczy.nazw = tyt;
    Froboczy.kwota = wart;
    Froboczy.bold = bold;
    DodajRoboczy();
}

void TwierszeLi::WstawNieZero(TukladListy ul, double wart, const QString& tyt, const QString& sign, bool bold)
{
    // A zero value is skipped before the option is even checked.
    if (wart != 0)
        WstawWartosc(ul, wart, tyt, sign, bold);
}

void TwierszeLi::WstawSumeEnd(double wart, const QString& tyt)
{
    // A closing sum is added whatever the options say.
    CzyscRoboczy();
    Froboczy.suma = true;
    Froboczy.nazw = tyt;
    Froboczy.kwota = wart;
    DodajRoboczy();
}
