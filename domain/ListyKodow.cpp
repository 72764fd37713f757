/*
 * Builds two code lists as lines of text: the work codes for special conditions and for special
 * character, and the insurance title codes grouped under headings. The descriptions live in
 * constant UTF-8 arrays. LiniePracySzczegolnej numbers its two arrays by position, while the title
 * groups carry their four-digit codes explicitly. Both builders format code lines through Linia
 * and start every other line with blanks, so only code lines begin with a non-blank character.
 * Each call builds a new list; nothing is cached between calls.
 */
#include "domain/ListyKodow.h"

namespace {

// A code line: the code, two blanks, the description.
QString Linia(const char* kod, const char* opis)
{
    // The code is read as Latin-1 and the description as UTF-8. Example: kod "0110" with its
    // description gives "0110  pracownik podlegający ...", with the code at the very start of the
    // line.
    return QString::fromLatin1(kod) + QStringLiteral("  ") + QString::fromUtf8(opis);
}

// Descriptions of work in special conditions; the position gives the code, from 101 for the first
// row to 140 for the fortieth. Inserting or removing a row renumbers every row after it.
const char* const kSzczegolneWarunki[] = {
    "prace górnicze pod ziemią",
    "prace przy wydobywaniu i przeróbce w górnictwie odkrywkowym",
    "prace w kesonach i komorach hiperbarycznych",
    "prace nurków pod wodą",
    "prace w warunkach gorącego mikroklimatu",
    "prace w warunkach zimnego mikroklimatu",
    "prace przy ręcznym formowaniu i zalewaniu w odlewniach",
    "prace przy wytapianiu i obróbce gorącej metali",
    "prace przy produkcji koksu i gazu",
    "prace przy produkcji szkła w hutach szkła",
    "prace w hutnictwie żelaza przy wielkich piecach",
    "prace przy produkcji i obróbce żelazostopów",
    "prace przy kuciu ręcznym w kuźniach",
    "prace przy przetapianiu i rafinacji metali nieżelaznych",
    "prace w narażeniu na pyły szkodliwe dla zdrowia",
    "prace przy produkcji materiałów wybuchowych",
    "prace w narażeniu na substancje rakotwórcze",
    "prace w narażeniu na promieniowanie jonizujące",
    "prace przy ręcznym przenoszeniu ciężkich ładunków",
    "prace w narażeniu na hałas ponad dopuszczalne normy",
    "prace przy ręcznym cięciu i zrywce drewna w lesie",
    "prace rybaków morskich na statkach rybackich",
    "prace na statkach żeglugi morskiej",
    "prace na statkach żeglugi śródlądowej",
    "prace przy wydobywaniu ropy i gazu na morzu",
    "prace w nocy w systemie zmianowym",
    "prace przy budowie tuneli i szybów",
    "prace przy montażu konstrukcji na wysokości",
    "prace przy rozbiórce obiektów budowlanych",
    "prace przy oczyszczaniu zbiorników i kanałów",
    "prace przy produkcji i stosowaniu środków ochrony roślin",
    "prace w przemyśle chemicznym w narażeniu na czynniki toksyczne",
    "prace przy produkcji cementu i wapna",
    "prace przy obsłudze pieców w przemyśle ceramicznym",
    "prace przy przetwórstwie azbestu",
    "prace przy wulkanizacji gumy",
    "prace przy garbowaniu skór",
    "prace przy obsłudze urządzeń energetycznych wysokiego napięcia",
    "prace przy unieszkodliwianiu odpadów niebezpiecznych",
    "prace przy obsłudze chłodni i zamrażalni",
};

// Descriptions of work of a special character, numbered by position in the same way from 201, so
// its 24 rows get 201 to 224.
const char* const kSzczegolnyCharakter[] = {
    "prace pilotów statków powietrznych",
    "prace członków personelu pokładowego",
    "prace kontrolerów ruchu lotniczego",
    "prace maszynistów pojazdów trakcyjnych",
    "prace dyżurnych ruchu kolejowego",
    "prace kierowców autobusów komunikacji publicznej",
    "prace kierowców pojazdów przewożących ładunki niebezpieczne",
    "prace kierowców pojazdów uprzywilejowanych",
    "prace w ratownictwie górniczym",
    "prace w ratownictwie medycznym",
    "prace strażaków w jednostkach ratowniczo-gaśniczych",
    "prace członków zespołów ratownictwa na morzu",
    "prace nauczycieli w placówkach resocjalizacyjnych",
    "prace personelu medycznego w szpitalach psychiatrycznych",
    "prace personelu medycznego w zespołach operacyjnych",
    "prace personelu przy obsłudze osób z zaburzeniami psychicznymi",
    "prace w ochronie i konwojowaniu wartości pieniężnych",
    "prace dyspozytorów systemów energetycznych",
    "prace operatorów systemów sterowania ruchem",
    "prace dziennikarzy w warunkach zagrożenia",
    "prace pracowników służby więziennej w bezpośrednim kontakcie",
    "prace przy obsłudze telekomunikacji ratunkowej",
    "prace operatorów ciężkich maszyn budowlanych",
    "prace kierowników statków powietrznych w lotnictwie agrolotniczym",
};

// A single insurance title: its four-digit code written out in full and its description. Unlike
// the work lists, these codes don't depend on position.
struct Ttytul {
    const char* kod;
    const char* opis;
};
// A group of titles shown under one heading. In this table each heading begins with the two-digit
// group number, and every title code in the group starts with those two digits.
struct Tgrupa {
    const char* naglowek;
    const char* ciag; // a continuation heading line, or nullptr
    // Titles in display order; LinieTytulowUbezpieczen writes them right after the group's heading
    // lines, in the order listed.
    std::initializer_list<Ttytul> tytuly;
};

// Groups run in ascending number order with gaps (15 to 17, 28, 29 and 31 to 49 have no group),
// and the output follows this order exactly.
const Tgrupa kTytuly[] = {
    {"01 - PRACOWNIK", "zatrudniony na podstawie umowy o pracę",
     {{"0110", "pracownik podlegający ubezp. społecznym i ubezp. zdrowotnemu"},
      {"0111", "pracownik nie podlegający ubezpieczeniu zdrowotnemu"},
      {"0112", "osoba pobierająca świadczenie szkoleniowe po ustaniu zatrudnienia"},
      {"0120", "pracownik młodociany"},
      {"0124", "były pracownik mianowany pobierający świadczenie pieniężne"},
      {"0125", "pracownik opłacający składki na własne ubezpieczenia"},
      {"0126", "pracownik ubezpieczony w Polsce wysłany za granicę"}}},
    {"02 - OSOBA WYKONUJĄCA PRACĘ NAKŁADCZĄ", nullptr, {{"0200", "osoba wykonująca pracę nakładczą"}}},
    {"03 - CZŁONEK SPÓŁDZIELNI", "produkcji rolnej lub kółek rolniczych",
     {{"0310", "członek rolniczej spółdzielni produkcyjnej"}, {"0320", "członek spółdzielni kółek rolniczych"}}},
    {"04 - ZLECENIOBIORCA LUB AGENT", "umowa zlecenia, agencyjna lub o świadczenie usług",
     {{"0411", "zleceniobiorca lub agent"},
      {"0417", "zleceniobiorca opłacający składki na własne ubezpieczenia"},
      {"0421", "zleceniobiorca nie podlegający ubezpieczeniu zdrowotnemu"},
      {"0424", "zleceniobiorca wysłany za granicę"},
      {"0426", "zleceniobiorca ubezpieczony w Polsce wysłany za granicę"},
      {"0428", "osoba wykonująca pracę w ramach stażu absolwenckiego"},
      {"0430", "członek rady nadzorczej wynagradzany"},
      {"0431", "członek rady nadzorczej nie podlegający ubezpieczeniom społecznym"}}},
    {"05 - OSOBA PROWADZĄCA POZAROLNICZĄ", "działalność gospodarczą",
     {{"0510", "osoba prowadząca pozarolniczą działalność"},
      {"0511", "osoba prowadząca działalność na zasadach preferencyjnych"},
      {"0512", "osoba prowadząca działalność z ulgą na start"},
      {"0520", "wspólnik spółki jawnej, komandytowej lub partnerskiej"},
      {"0530", "twórca lub artysta"},
      {"0540", "osoba wykonująca wolny zawód"},
      {"0543", "osoba prowadząca działalność bez ubezpieczeń społecznych"},
      {"0544", "osoba prowadząca działalność opłacająca tylko składkę zdrowotną"},
      {"0545", "osoba prowadząca działalność w okresie zawieszenia"},
      {"0570", "osoba prowadząca działalność z małym ZUS plus"},
      {"0572", "osoba prowadząca działalność z małym ZUS plus - inne"},
      {"0580", "osoba prowadząca działalność opodatkowaną ryczałtem"},
      {"0581", "osoba prowadząca działalność opodatkowaną kartą podatkową"},
      {"0590", "jedyny wspólnik spółki z ograniczoną odpowiedzialnością"},
      {"0592", "wspólnik spółki z o.o. opłacający tylko składkę zdrowotną"}}},
    {"06 - OSOBA WSPÓŁPRACUJĄCA", nullptr, {{"0610", "osoba współpracująca z prowadzącym działalność"}}},
    {"07 - DUCHOWNY", nullptr, {{"0710", "duchowny"}, {"0720", "alumn lub nowicjusz"}}},
    {"08 - ŻOŁNIERZ", nullptr, {{"0800", "żołnierz niezawodowy w czynnej służbie"}}},
    {"09 - OSOBA W SŁUŻBIE", "zastępczej, terytorialnej lub przygotowawczej",
     {{"0910", "osoba odbywająca służbę zastępczą"},
      {"0911", "żołnierz terytorialnej służby wojskowej"},
      {"0920", "osoba odbywająca służbę przygotowawczą"},
      {"0940", "osoba w dobrowolnej zasadniczej służbie wojskowej"},
      {"0941", "osoba w aktywnej rezerwie"},
      {"0942", "osoba w pasywnej rezerwie"}}},
    {"10 - POSEŁ, SENATOR", "lub osoba pobierająca uposażenie",
     {{"1010", "poseł lub senator pobierający uposażenie"},
      {"1012", "poseł do Parlamentu Europejskiego"},
      {"1020", "osoba pobierająca uposażenie po zakończeniu kadencji"},
      {"1050", "osoba pobierająca świadczenie pieniężne z tytułu kadencji"}}},
    {"11 - OSOBA BEZROBOTNA", "pobierająca zasiłek lub stypendium",
     {{"1110", "bezrobotny pobierający zasiłek"},
      {"1111", "bezrobotny pobierający zasiłek - inne"},
      {"1114", "bezrobotny pobierający świadczenie integracyjne"},
      {"1120", "osoba pobierająca stypendium w okresie szkolenia"},
      {"1130", "osoba pobierająca stypendium stażowe"},
      {"1131", "osoba pobierająca stypendium w okresie przygotowania zawodowego"},
      {"1132", "osoba pobierająca stypendium w okresie nauki"},
      {"1133", "osoba pobierająca stypendium na kontynuowanie nauki"},
      {"1134", "osoba pobierająca stypendium sportowe"},
      {"1135", "osoba pobierająca stypendium doktoranckie"},
      {"1140", "osoba pobierająca zasiłek przedemerytalny"},
      {"1150", "osoba pobierająca świadczenie przedemerytalne"},
      {"1151", "osoba pobierająca rentę szkoleniową"},
      {"1152", "osoba pobierająca rentę socjalną"},
      {"1153", "osoba pobierająca nauczycielskie świadczenie kompensacyjne"}}},
    {"12 - OSOBA POBIERAJĄCA STYPENDIUM", nullptr,
     {{"1211", "doktorant otrzymujący stypendium"},
      {"1240", "osoba pobierająca stypendium w szkole doktorskiej"},
      {"1250", "osoba w okresie urlopu wychowawczego"},
      {"1260", "osoba pobierająca zasiłek macierzyński"},
      {"1270", "osoba pobierająca zasiłek w wysokości zasiłku macierzyńskiego"},
      {"1280", "osoba sprawująca opiekę nad dzieckiem - niania"},
      {"1290", "osoba pobierająca świadczenie rodzicielskie"}}},
    {"13 - OSOBA POBIERAJĄCA ŚWIADCZENIE", "lub zasiłek pielęgnacyjny",
     {{"1310", "osoba pobierająca świadczenie pielęgnacyjne"},
      {"1320", "osoba pobierająca specjalny zasiłek opiekuńczy"},
      {"1321", "osoba pobierająca zasiłek dla opiekuna"},
      {"1322", "osoba pobierająca świadczenie wspierające"}}},
    {"14 - OSOBA W POMOCY SPOŁECZNEJ", nullptr,
     {{"1422", "osoba pobierająca zasiłek stały z pomocy społecznej"},
      {"1430", "osoba objęta indywidualnym programem integracji"},
      {"1431", "osoba uczestnicząca w zajęciach centrum integracji"},
      {"1432", "osoba objęta kontraktem socjalnym"},
      {"1433", "osoba uczestnicząca w programie aktywizacji"}}},
    {"18 - FUNKCJONARIUSZ", "służb mundurowych",
     {{"1811", "funkcjonariusz Policji, straży lub służb"},
      {"1812", "żołnierz zawodowy"},
      {"1813", "funkcjonariusz Służby Więziennej"},
      {"1823", "funkcjonariusz pobierający uposażenie po zwolnieniu"},
      {"1830", "osoba pobierająca uposażenie w stanie spoczynku"}}},
    {"19 - OSOBA POBIERAJĄCA EMERYTURĘ LUB RENTĘ", nullptr,
     {{"1900", "osoba pobierająca emeryturę lub rentę"}, {"1910", "osoba pobierająca emeryturę z zagranicy"}}},
    {"20 - UCZEŃ, STUDENT", nullptr,
     {{"2010", "uczeń nie ubezpieczony z innego tytułu"},
      {"2020", "student nie ubezpieczony z innego tytułu"},
      {"2030", "uczestnik studiów doktoranckich"}}},
    {"21 - WYCHOWANEK PLACÓWKI", nullptr, {{"2110", "wychowanek placówki opiekuńczo-wychowawczej"}}},
    {"22 - OSOBA UBEZPIECZONA DOBROWOLNIE", nullptr,
     {{"2210", "osoba ubezpieczona dobrowolnie w NFZ"},
      {"2230", "osoba zagraniczna ubezpieczona dobrowolnie"},
      {"2240", "członek rodziny ubezpieczony dobrowolnie"},
      {"2241", "członek rodziny ubezpieczony dobrowolnie - inne"},
      {"2242", "osoba w rodzinie zastępczej"},
      {"2250", "osoba ubezpieczona dobrowolnie - inne"}}},
    {"23 - KOMBATANT", nullptr, {{"2330", "kombatant lub osoba represjonowana"}}},
    {"24 - OSOBA POZBAWIONA WOLNOŚCI", nullptr, {{"2410", "osoba pozbawiona wolności"}}},
    {"25 - CUDZOZIEMIEC", "z prawem do świadczeń",
     {{"2500", "cudzoziemiec z prawem pobytu"},
      {"2501", "cudzoziemiec z ochroną uzupełniającą"},
      {"2510", "repatriant"},
      {"2511", "osoba z Kartą Polaka"}}},
    {"26 - OSOBA ZAWIESZONA W PRAWACH", nullptr,
     {{"2600", "osoba w okresie zawieszenia prawa do świadczenia"},
      {"2601", "osoba w okresie zawieszenia - inne"}}},
    {"27 - OSOBA SPRAWUJĄCA OPIEKĘ", nullptr,
     {{"2700", "osoba sprawująca opiekę nad członkiem rodziny"}, {"2701", "osoba opiekująca się dzieckiem"}}},
    {"30 - OSOBA BEZ TYTUŁU", nullptr, {{"3000", "osoba nie podlegająca ubezpieczeniom społecznym"}}},
    {"50 - INNE", nullptr, {{"5000", "inny tytuł ubezpieczenia zdrowotnego"}}},
};

} // namespace

// Produces the two work lists one after the other: a heading, the 40 coded rows 101 to 140, a
// dashed separator, a second heading and the 24 rows 201 to 224, which is 67 lines in all.
QStringList LiniePracySzczegolnej()
{
    QStringList l;
    // The heading starts with blanks, not a code, like every line the builders write that isn't a
    // code line.
    l << QStringLiteral("      .           ( 1 )  PRACA W SZCZEGÓLNYCH WARUNKACH");
    // kod is incremented after each use, so each code follows its row's position; after 40 rows it
    // stands at 141, which no line uses.
    int kod = 101;
    for (const char* opis : kSzczegolneWarunki)
        l << Linia(QByteArray::number(kod++).constData(), opis);
    // Blanks before the dashes: a separator carries no code either.
    l << QStringLiteral("     ") + QString(50, QLatin1Char('-'));
    // This heading has five leading blanks and a trailing blank, unlike the first, but it still
    // cannot begin like a code line.
    l << QStringLiteral("     .           ( 2 ) PRACA O SZCZEGÓLNYM CHARAKTERZE ");
    // Restarting at 201, rather than carrying on from 141, puts the second list in a separate
    // range of hundreds.
    kod = 201;
    for (const char* opis : kSzczegolnyCharakter)
        l << Linia(QByteArray::number(kod++).constData(), opis);
    // The caller gets a new list on each call.
    return l;
}

// For each group it writes the heading, then the continuation line when ciag is set, then one
// Linia line per title. Example: group 02 has no continuation and one title, giving "      02 -
// OSOBA WYKONUJĄCA PRACĘ NAKŁADCZĄ" and "0200  osoba wykonująca pracę nakładczą"; group 01 gives 1
// + 1 + 7 = 9 lines.
QStringList LinieTytulowUbezpieczen()
{
    QStringList l;
    for (const Tgrupa& g : kTytuly) {
        // Six blanks come before the heading, so it never begins like a code line.
        l << QStringLiteral("      ") + QString::fromUtf8(g.naglowek);
        // A continuation line is written only when ciag is set, as a dash between blanks, e.g. "
        // -      zatrudniony na podstawie umowy o pracę" for group 01.
        if (g.ciag)
            l << QStringLiteral("      -      ") + QString::fromUtf8(g.ciag);
        // Codes are copied from the table as written, four digits each, unlike the three-digit
        // positional codes of LiniePracySzczegolnej.
        for (const Ttytul& t : g.tytuly)
            l << Linia(t.kod, t.opis);
    }
    // Groups never interleave: each title line comes after its own group's heading lines and
    // before the next group's heading.
    return l;
}
