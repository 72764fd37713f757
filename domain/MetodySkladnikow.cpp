#include "domain/MetodySkladnikow.h"

#include "domain/Skladniki.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Teksty.h"

#include <QStringList>

namespace {

struct TwierszMetody {
    TmetodaSK metoda;
    const char* nazMet;
    const char* czytaj;
    const char* proces;
    const char* dialog;
    const char* dodatk;
    const char* tytul;
    const char* koment;
};

// clang-format off
constexpr TwierszMetody WierszeMetod[LiczbaMetodSK] = {
        {me_KwotaKlw, "K1", "W", "W", "wartość", "DGPOI",
         "1.  wartość = kwota z klawiatury",
         "Metoda uniwersalna, którą można stosować w każdym przypadku np gdy brakuje właściwej metody. Metoda ta w odniesieniu do składników standardowych jest silnie wspomagana i podczas wpisywania składnika oferowane są procedury jego wyliczania. Składniki własne łatwo obliczyć na wbudowanym kalkulatorze "},
        {me_DnStawka, "D1", "D", "D * STAWD", "dni", "POI",
         "2.  wartość = dni z klawiatury  x  stawka na dzień",
         "Metoda mnoży stawkę podaną na planszy płac lub wyliczoną z wynagrodzenia i czasu pracy przez wpisaną liczbę dni."},
        {me_DnStaPrc, "D2", "D", "D * 0,01 * %S * STAWD", "dni", "OI",
         "3.  wartość = dni z klawiatury  x  stawka na dzień  x  [ % ]",
         "Metoda mnoży stawkę podaną na planszy płac lub wyliczoną z wynagrodzenia i czasu pracy przez wpisaną liczbę dni i przez stały procent stanowiący parametr metody. Parametr metody należy wprowadzić w okienko ramki \"Parametr metody\""},
        {me_DniWyn30, "D3", "D", "D * WYNZA / 30", "dni", "POI",
         "4.  wartość = dni z klawiatury  x  ( Wynagrodzenie / 30 dni )",
         "Metoda wylicza stawkę dzienną dzieląc wynagrodzenie przez 30 dni i mnoży tę stawkę przez wpisaną liczbę dni ( np nieobecności ) Jest zalecana do potrącenia wynagrodzenia za czas nieobecności."},
        {me_GoStawka, "G1", "G", "G * STAWG", "godziny", "POI",
         "5.  wartość = godz. z klawiatury  x  stawka godzinowa",
         "Metoda mnoży stawkę podaną na planszy płac lub wyliczoną z wynagrodzenia i czasu pracy przez wpisaną liczbę godzin"},
        {me_GoStaPrc, "G2", "G", "G * 0,01 * %S * STAWG", "godziny", "OI",
         "6.  wartość = godz. z klawiatury  x  stawka godzinowa  x  [ % ]",
         "Metoda mnoży stawkę podaną na planszy płac lub wyliczoną  z wynagrodzenia i czasu pracy przez wpisaną liczbę godzin i przez stały procent stanowiący parametr metody. Parametr metody należy wprowadzić w okienko ramki \"Parametr metody\""},
        {me_PrcWynag, "W1", "P", "P * 0,01 * WYNZA", "procent", "DGOI",
         "7.  wartość = [ % ]  z klawiatury  x  wynagr. zasadn.",
         "Metoda mnoży procent wpisany z klawiatury przez wynagrodzenie zasadnicze wpisane na planszy lub wyliczone ze stawki. Jest to pełne wynagrodzenie przed potrąceniami zmniejszajacymi przychód"},
        {me_PrcWynMp, "W2", "P", "P * 0,01 * (WYNZA -POTZP)", "procent", "DGOI",
         "8.  wartość = [ % ]  z klawiatury  x  (wynagr. zasadn. - potrącenia powyżej tego składnika)",
         "Metoda mnoży procent wpisany z klawiatury przez wynagrodzenie zasadnicze, ale pomniejszone o składniki zmniejszające przychód. Pod uwagę brane są jedynie te składniki zmniejszające przychód, które wpisano do planszy płacowej powyżej rozważanego składnika. Ponieważ wynik zależy od położenia składników na planszy płac, należy uważać przy przesuwaniu usuwaniu i dodawaniu składników."},
        {me_PrcBrutt, "B1", "P", "P * 0,01 * BRUTT", "procent", "DGOI",
         "9.  wartość = [ % ]  z klawiatury  x  koszt wynagrodzenia",
         "Metoda mnoży procent wpisywany z klawiatury przez koszt wynagrodzenia rozumiany jako księgowany koszt wynagrodzenia ponoszony przez pracodawcę w związku z dokonaną wypłatą Uwaga ! -Poniewaz składnik jest naliczany już po wyliczeniu kosztów wynagrodzenia, (i innych podstaw) nie może zmieniać tych kosztów, przychodu i podstaw ubezpieczeń. Może to być jedynie potrącenia z wyliczonej wypłaty. ( egzekucje itp )."},
        {me_PrcNetto, "N1", "P", "P * 0,01 * NETTO", "procent", "DGOI",
         "10. wartość = [ % ]  z klawiatury  x  (koszt wynagrodz.- podatek)",
         "Metoda mnoży procent z klawiatury przez koszt wynagrodzenia pomniejszony o podatek dochodowy. Koszt wynagrodzenia jest księgowany jako koszt ponoszony w związku z dokonaną wypłatą Uwaga ! -Poniewaz składnik jest naliczany już po wyliczeniu kosztów wynagrodzenia, (i innych podstaw) nie może zmieniać tych kosztów, przychodu i podstaw ubezpieczeń. Może to być jedynie potrącenia z wyliczonej wypłaty. ( egzekucje itp ). "},
        {me_PrcSumPs, "S1", "P", "P * 0,01 * SUMPO", "procent", "DGOI",
         "11. wartość = [ % ]  z klawiatury  x  (wynagr.+ składniki poprzedzające)",
         "Metoda mnoży procent wpisywany z klawiatury przez sumę wynagrodzenia i składników poprzedzajacych tj wpisanych do planszy płacowej powyżej rozważanego składnika.  Ponieważ wynik zależy od położenia składników na planszy, należy uważać  przesuwając, usuwając i dodając składniki."},
        {me_Uzytkown, "U1", "", "", "", "",
         "12. Inna metoda określona samodzielnie przez UŻYTKOWNIKA",
         "Użytkownik musi zdefiniować wczytywane parametry, tytuły okienek do wczytania parametrów i schemat metody obliczeń W zapisie metody można umieszczać działania matemetyczne, w których występują wczytane zmienne, nazwy składników i inne zmienne oraz stałe. Zapisywanie metody odbywa się na nastepnej karcie zatytułowanej  \"Schemat obliczeń\". Zasady zapisu schematu omówiono w dokumentacji programu. |Ta metoda jest polecana tylko zaawansowanym użytkownikom"},
};
// clang-format on

constexpr bool MetodyWPorzadku()
{
    for (int i = 0; i < LiczbaMetodSK; ++i)
        if (WierszeMetod[i].metoda != i + 1)
            return false;
    return true;
}
static_assert(MetodyWPorzadku(), "method table out of order");

const std::array<TopisMetodySK, LiczbaMetodSK + 1>& TabelaMetod()
{
    static const std::array<TopisMetodySK, LiczbaMetodSK + 1> t = [] {
        std::array<TopisMetodySK, LiczbaMetodSK + 1> a{};
        for (const TwierszMetody& w : WierszeMetod)
            a[w.metoda] = {w.metoda,
                           QString::fromUtf8(w.nazMet),
                           QString::fromUtf8(w.czytaj),
                           QString::fromUtf8(w.proces),
                           QString::fromUtf8(w.dialog),
                           QString::fromUtf8(w.dodatk),
                           QString::fromUtf8(w.tytul),
                           QString::fromUtf8(w.koment)};
        return a;
    }();
    return t;
}

bool RowneBezWielkosci(const QString& a, const QString& b)
{
    return BezSpacjiNaKoncu(a).compare(BezSpacjiNaKoncu(b), Qt::CaseInsensitive) == 0;
}

QString BezSrednikow(const QString& s)
{
    QString w = s;
    w.remove(QLatin1Char(';'));
    return w;
}

QString Cudzyslow(const char* s) { return QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"'); }

} // namespace

const TopisMetodySK& aMetody(int m)
{
    static const TopisMetodySK pusty{};
    return (m >= 1 && m <= LiczbaMetodSK) ? TabelaMetod()[static_cast<std::size_t>(m)] : pusty;
}

QString TytulOkienkaSK(QChar litera)
{
    switch (litera.unicode()) {
    case u'W': return QStringLiteral("wartość");
    case u'D': return QStringLiteral("dni");
    case u'G': return QStringLiteral("godziny");
    case u'P': return QStringLiteral("procent");
    case u'O': return QStringLiteral("osoby");
    case u'I': return QStringLiteral("inne dane");
    default: return QStringLiteral("dana użytkownika");
    }
}

// ---------------------------------------------------------------- TuslugiPlanszy

bool TuslugiPlanszy::DobraMetoda(TmetodaSK M) { return M > me_Nieznana && M < me_Uzytkown; }

TopisMetodySK TuslugiPlanszy::OpisMetody(TmetodaSK& M)
{
    if (!DobraMetoda(M))
        M = me_KwotaKlw;
    return aMetody(M);
}

QString TuslugiPlanszy::WydajWykazMetod()
{
    const QString wciecie = QStringLiteral("\r    ");
    QString s;
    for (int m = 1; m <= LiczbaMetodSK; ++m) {
        const TopisMetodySK& w = aMetody(m);
        if (!DobraMetoda(w.metoda))
            continue;
        QString kom = w.koment;
        kom.replace(QLatin1Char('|'), wciecie);
        s += QString::number(m).leftJustified(4, QLatin1Char(' ')) + w.tytul.mid(4) + wciecie + kom + wciecie +
             QStringLiteral("\r\n");
    }
    return s;
}

bool TuslugiPlanszy::DobreOznaczeniaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKsymbol.trimmed().size() != 5)
        Err = QStringLiteral("XNiepoprawny symbol lub brak Symbolu składnika");
    else if (Opis.SKnazwa.trimmed().isEmpty())
        Err = QStringLiteral("XBrak nazwy składnika");
    else if (Opis.SKkodZus == 0)
        Err = QStringLiteral("XBrak kodu ZUS (lub kodu prywatnego)");
    else if (Opis.SKkodZus < 1 || Opis.SKkodZus > 999)
        // The stored text keeps three digits; a longer code would come back cut.
        Err = QStringLiteral("XKod ZUS (lub kod prywatny) musi być liczbą od 1 do 999");
    return Err.isEmpty();
}

bool TuslugiPlanszy::DobraLogikaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKdoUlgiXX() && !Opis.SKdoPrzych())
        Err = QStringLiteral("XNie zaznaczono pola:| ") + Cudzyslow("Wpływa na podstawę podatku dochodowego") +
              QStringLiteral(" (przychód)||ale zaznaczono pole:|") +
              Cudzyslow("Wpływa na przychód objęty zwolnieniem z podatku dla osób do 26 lat");
    else if (Opis.SKwypKwart() && Opis.SKwypRoczn())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć pól wypłacania|składnika w okresach kwartalnych oraz rocznych");
    else if ((Opis.SKdoChSred() || Opis.SKdoChFakt()) && !Opis.SKdoUbSpol())
        Err = QStringLiteral("XDo podstawy chorobowego, można wliczyć tylko te składniki,|od których nalicza się składki "
                             "ubezpieczenia społecznego");
    else if (Opis.SKdoChSred() && Opis.SKdoChFakt())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć obu pól|") + Cudzyslow("Zmienia podstawę zasiłku chorobowego");
    else if (Opis.SKdoUrSred() && Opis.SKdoUrCons())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć obu pól|") +
              Cudzyslow("Zmienia podstawę wynagrodzenia za urlop");
    else if (Opis.SKdoUrCons() && (Opis.SKwypKwart() || Opis.SKwypRoczn()))
        Err = QStringLiteral("XSkładnik wliczany do wynagr. za urlop w stałej wysokości|miesięcznej nie może być "
                             "wypłacany kwartalnie lub rocznie");
    return Err.isEmpty();
}

bool TuslugiPlanszy::DobraMetodaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKmetoda == me_Nieznana)
        Err = QStringLiteral("XNie wybrano metody obliczeń");
    else if (Opis.SKmetoda == me_Uzytkown)
        Err = QStringLiteral("!Na razie nie można tworzyć metod użytkownika");
    else if (Opis.MetParPrc() && !(Opis.SKwparam > 0))
        Err = QStringLiteral("XPotrzebny dodatni parametr w procentach");
    return Err.isEmpty();
}

bool TuslugiPlanszy::DobreSKCzytDialProc(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    TopisSkladnika k = Opis;
    KorektaSKczytDialProc(k);
    if (!RowneBezWielkosci(k.SKczytaj, Opis.SKczytaj))
        Err = QStringLiteral("XNiepoprawne parametry wczytywane przez składnik");
    else if (BezSrednikow(k.SKdialog) != BezSrednikow(Opis.SKdialog))
        Err = QStringLiteral("XNiepoprawne tytuły okienek dialogowych składnika");
    else if (!RowneBezWielkosci(k.SKproces, Opis.SKproces))
        Err = QStringLiteral("XNiepoprawny opis obliczania składnika");
    return Err.isEmpty();
}

bool TuslugiPlanszy::DobryOpisSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    QString e;
    for (auto test : {DobreOznaczeniaSkladnika, DobraLogikaSkladnika, DobraMetodaSkladnika, DobreSKCzytDialProc})
        if (!test(Opis, e))
            Err += e.mid(1) + QLatin1Char('|');
    return Err.trimmed().isEmpty();
}

bool TuslugiPlanszy::KorektaSKczytDialProc(TopisSkladnika& Opis)
{
    if (Opis.SKmetoda == me_Uzytkown)
        return false;
    if (!DobraMetoda(Opis.SKmetoda)) {
        const TopisMetodySK& w = aMetody(me_KwotaKlw);
        Opis.SKmetoda = me_KwotaKlw;
        Opis.SKczytaj = w.czytaj;
        Opis.SKwparam = 0;
        Opis.SKdialog = w.dialog;
        Opis.SKproces = w.proces;
        return true;
    }
    const TopisMetodySK& w = aMetody(Opis.SKmetoda);
    QString litery = Opis.SKczytaj;
    litery.remove(QLatin1Char(' '));
    for (int i = litery.size() - 1; i >= 0; --i)
        if (!w.dodatk.contains(litery.at(i)))
            litery.remove(i, 1);
    // Days and hours exclude each other, so do persons and other data.
    if (litery.contains(QLatin1Char('D')) && litery.contains(QLatin1Char('G')))
        litery.remove(litery.indexOf(QLatin1Char('G')), 1);
    if (litery.contains(QLatin1Char('O')) && litery.contains(QLatin1Char('I')))
        litery.remove(litery.indexOf(QLatin1Char('I')), 1);
    const QString czytaj = QString(w.czytaj + litery).left(4);
    QString dialog;
    for (QChar c : czytaj)
        dialog += TytulOkienkaSK(c) + QLatin1Char(';');
    QString proces = w.proces;
    if (Opis.MetParPrc())
        proces.replace(QStringLiteral("%S"), FloNaStrG(Opis.SKwparam, 15, true));
    const bool zmiana = czytaj != Opis.SKczytaj || dialog != Opis.SKdialog || proces != Opis.SKproces;
    Opis.SKczytaj = czytaj;
    Opis.SKdialog = dialog;
    Opis.SKproces = proces;
    return zmiana;
}

bool TuslugiPlanszy::IdentycznyPoEdycji(const TopisSkladnika& stary, const TopisSkladnika& opis)
{
    return stary.SKident == opis.SKident && stary.SKminus == opis.SKminus && stary.SKsymbol == opis.SKsymbol &&
           BezSpacjiNaKoncu(stary.SKnazwa) == BezSpacjiNaKoncu(opis.SKnazwa) &&
           stary.SKkodZus == opis.SKkodZus && stary.SKmetoda == opis.SKmetoda &&
           BezSpacjiNaKoncu(stary.SKczytaj) == BezSpacjiNaKoncu(opis.SKczytaj) &&
           FloNaStr(stary.SKwparam, true) == FloNaStr(opis.SKwparam, true) &&
           BezSrednikow(stary.SKdialog) == BezSrednikow(opis.SKdialog) &&
           BezSpacjiNaKoncu(stary.SKproces) == BezSpacjiNaKoncu(opis.SKproces) &&
           stary.SKlogika == opis.SKlogika;
}
