/*
 * Holds the twelve pay-component methods as a table of UTF-8 literals and serves them as QString
 * rows indexed by method number. A static_assert checks that row i carries method i + 1. On first
 * use the rows are converted once into an array whose slot 0 stays an empty row. aMetody reads
 * that array after a range check. TytulOkienkaSK turns a letter from a row's czytaj or dodatk text
 * into the title of an input box.
 */
#include "domain/MetodySkladnikow.h"

#include <QStringList>

namespace {

// Raw char pointers rather than QString let the table be constexpr, so the order check below runs
// at compile time. Each field mirrors the TopisMetodySK field of the same name and is converted in
// TabelaMetod.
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
         "Metoda mnoży procent wpisany z klawiatury przez wynagrodzenie zasadnicze wpisane na planszy lub wyliczone ze stawki. Jest to pełne wynagrodzenie przed potrąceniami zmniejszającymi przychód"},
        {me_PrcWynMp, "W2", "P", "P * 0,01 * (WYNZA -POTZP)", "procent", "DGOI",
         "8.  wartość = [ % ]  z klawiatury  x  (wynagr. zasadn. - potrącenia powyżej tego składnika)",
         "Metoda mnoży procent wpisany z klawiatury przez wynagrodzenie zasadnicze, ale pomniejszone o składniki zmniejszające przychód. Pod uwagę brane są jedynie te składniki zmniejszające przychód, które wpisano do planszy płacowej powyżej rozważanego składnika. Ponieważ wynik zależy od położenia składników na planszy płac, należy uważać przy przesuwaniu usuwaniu i dodawaniu składników."},
        {me_PrcBrutt, "B1", "P", "P * 0,01 * BRUTT", "procent", "DGOI",
         "9.  wartość = [ % ]  z klawiatury  x  koszt wynagrodzenia",
         "Metoda mnoży procent wpisywany z klawiatury przez koszt wynagrodzenia rozumiany jako księgowany koszt wynagrodzenia ponoszony przez pracodawcę w związku z dokonaną wypłatą Uwaga ! -Ponieważ składnik jest naliczany już po wyliczeniu kosztów wynagrodzenia, (i innych podstaw) nie może zmieniać tych kosztów, przychodu i podstaw ubezpieczeń. Może to być jedynie potrącenia z wyliczonej wypłaty. ( egzekucje itp )."},
        {me_PrcNetto, "N1", "P", "P * 0,01 * NETTO", "procent", "DGOI",
         "10. wartość = [ % ]  z klawiatury  x  (koszt wynagrodz.- podatek)",
         "Metoda mnoży procent z klawiatury przez koszt wynagrodzenia pomniejszony o podatek dochodowy. Koszt wynagrodzenia jest księgowany jako koszt ponoszony w związku z dokonaną wypłatą Uwaga ! -Ponieważ składnik jest naliczany już po wyliczeniu kosztów wynagrodzenia, (i innych podstaw) nie może zmieniać tych kosztów, przychodu i podstaw ubezpieczeń. Może to być jedynie potrącenia z wyliczonej wypłaty. ( egzekucje itp ). "},
        {me_PrcSumPs, "S1", "P", "P * 0,01 * SUMPO", "procent", "DGOI",
         "11. wartość = [ % ]  z klawiatury  x  (wynagr.+ składniki poprzedzające)",
         "Metoda mnoży procent wpisywany z klawiatury przez sumę wynagrodzenia i składników poprzedzających tj wpisanych do planszy płacowej powyżej rozważanego składnika.  Ponieważ wynik zależy od położenia składników na planszy, należy uważać  przesuwając, usuwając i dodając składniki."},
        {me_Uzytkown, "U1", "", "", "", "",
         "12. Inna metoda określona samodzielnie przez UŻYTKOWNIKA",
         "Użytkownik musi zdefiniować wczytywane parametry, tytuły okienek do wczytania parametrów i schemat metody obliczeń W zapisie metody można umieszczać działania matematyczne, w których występują wczytane zmienne, nazwy składników i inne zmienne oraz stałe. Zapisywanie metody odbywa się na następnej karcie zatytułowanej  \"Schemat obliczeń\". Zasady zapisu schematu omówiono w dokumentacji programu. |Ta metoda jest polecana tylko zaawansowanym użytkownikom"},
};
// clang-format on

constexpr bool MetodyWPorzadku()
{
    // Row i must describe method i + 1, because the enum starts at me_Nieznana = 0 and TabelaMetod
    // and aMetody index by method number. Inserting a row out of place stops the build instead of
    // shifting every description by one.
    for (int i = 0; i < LiczbaMetodSK; ++i)
        if (WierszeMetod[i].metoda != i + 1)
            return false;
    return true;
}
static_assert(MetodyWPorzadku(), "method table out of order");

const std::array<TopisMetodySK, LiczbaMetodSK + 1>& TabelaMetod()
{
    // Function-local static: built on the first call and shared by later calls, so the QString
    // conversions happen once per run rather than on every lookup.
    static const std::array<TopisMetodySK, LiczbaMetodSK + 1> t = [] {
        std::array<TopisMetodySK, LiczbaMetodSK + 1> a{};
        // Each row goes to the slot of its own method number, so a[1] is K1 and a[12] is U1. a[0]
        // keeps the value-initialised TopisMetodySK with metoda me_Nieznana and empty texts.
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

} // namespace

const TopisMetodySK& aMetody(int m)
{
    static const TopisMetodySK pusty{};
    // Out-of-range numbers such as 0 or 13 get a static empty row instead of reading outside the
    // array. Callers always receive a reference that stays valid, and can test metoda ==
    // me_Nieznana.
    return (m >= 1 && m <= LiczbaMetodSK) ? TabelaMetod()[static_cast<std::size_t>(m)] : pusty;
}

QString TytulOkienkaSK(QChar litera)
{
    // Letters come from czytaj and dodatk. For example, D2 reads "D" and allows "OI", giving the
    // boxes "dni", "osoby" and "inne dane". Any letter not listed, including lower case, falls to
    // the user-data title.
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
