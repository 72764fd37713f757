/*
 * Holds the country, identification-kind and mobile-prefix tables as constant arrays and turns
 * them into Qt strings for the callers. TablicaKrajow and PrefiksyKomorkowe build their vectors
 * once, on the first call, into function-local statics and return references to them; SzukajKraju
 * and TelefonKomorkowy then search those vectors. SzukajKraju depends on the last country row
 * being POLSKA: it reads that row through back() and leaves it out of every loop. The
 * identification kinds are read straight from their array on each call.
 */
#include "domain/Kraje.h"

#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"

#include <QStringList>

namespace {

// One row of the country table; kod is read as Latin-1 and naz as UTF-8 when TablicaKrajow builds
// its vector.
struct Tkraj {
    const char* kod;
    const char* naz; // UTF-8
};

// Ordered by the names as the statutory forms list them (Ł and Ś sort with L and S).
const Tkraj Kraje[] = {
    {"AF", "AFGANISTAN"},
    {"AX", "ALAND ISLANDS"},
    {"AL", "ALBANIA"},
    {"DZ", "ALGIERIA"},
    {"AD", "ANDORA"},
    {"AO", "ANGOLA"},
    {"AI", "ANGUILLA"},
    {"AQ", "ANTARKTYDA"},
    {"AG", "ANTIGUA I BARBUDA"},
    {"AN", "ANTYLE HOLENDERSKIE"},
    {"SA", "ARABIA SAUDYJSKA"},
    {"AR", "ARGENTYNA"},
    {"AM", "ARMENIA"},
    {"AW", "ARUBA"},
    {"AU", "AUSTRALIA"},
    {"AT", "AUSTRIA"},
    {"AZ", "AZERBEJDŻAN"},
    {"BS", "BAHAMY"},
    {"BH", "BAHRAJN"},
    {"BD", "BANGLADESZ"},
    {"BB", "BARBADOS"},
    {"BE", "BELGIA"},
    {"BZ", "BELIZE"},
    {"BJ", "BENIN"},
    {"BM", "BERMUDY"},
    {"BT", "BHUTAN"},
    {"BY", "BIAŁORUŚ"},
    {"BO", "BOLIWIA"},
    {"BQ", "BONAIRE, SINT EUSTATIUS I SABA"},
    {"BA", "BOŚNIA I HERCEGOWINA"},
    {"BW", "BOTSWANA"},
    {"BR", "BRAZYLIA"},
    {"BN", "BRUNEI DARUSSALAM"},
    {"IO", "BRYTYJSKIE TERYTORIUM OCEANU INDYJSKIEGO"},
    {"BG", "BUŁGARIA"},
    {"BF", "BURKINA FASO"},
    {"BI", "BURUNDI"},
    {"XC", "CEUTA"},
    {"CL", "CHILE"},
    {"CN", "CHINY"},
    {"HR", "CHORWACJA"},
    {"CW", "CURAÇAO"},
    {"CY", "CYPR"},
    {"TD", "CZAD"},
    {"ME", "CZARNOGÓRA"},
    {"DK", "DANIA"},
    {"DM", "DOMINIKA"},
    {"DO", "DOMINIKANA"},
    {"DJ", "DŻIBUTI"},
    {"EG", "EGIPT"},
    {"EC", "EKWADOR"},
    {"ER", "ERYTREA"},
    {"EE", "ESTONIA"},
    {"ET", "ETIOPIA"},
    {"FK", "FALKLANDY"},
    {"FJ", "FIDŻI REPUBLIKA"},
    {"PH", "FILIPINY"},
    {"FI", "FINLANDIA"},
    {"FR", "FRANCJA"},
    {"TF", "FRANCUSKIE TERYTORIUM POŁUDNIOWE"},
    {"GA", "GABON"},
    {"GM", "GAMBIA"},
    {"GH", "GHANA"},
    {"GI", "GIBRALTAR"},
    {"GR", "GRECJA"},
    {"GD", "GRENADA"},
    {"GL", "GRENLANDIA"},
    {"GE", "GRUZJA"},
    {"GU", "GUAM"},
    {"GG", "GUERNSEY"},
    {"GY", "GUJANA"},
    {"GF", "GUJANA FRANCUSKA"},
    {"GP", "GWADELUPA"},
    {"GT", "GWATEMALA"},
    {"GN", "GWINEA"},
    {"GQ", "GWINEA RÓWNIKOWA"},
    {"GW", "GWINEA-BISSAU"},
    {"HT", "HAITI"},
    {"ES", "HISZPANIA"},
    {"HN", "HONDURAS"},
    {"HK", "HONGKONG"},
    {"IN", "INDIE"},
    {"ID", "INDONEZJA"},
    {"IQ", "IRAK"},
    {"IR", "IRAN"},
    {"IE", "IRLANDIA"},
    {"IS", "ISLANDIA"},
    {"IL", "IZRAEL"},
    {"JM", "JAMAJKA"},
    {"JP", "JAPONIA"},
    {"YE", "JEMEN"},
    {"JE", "JERSEY"},
    {"JO", "JORDANIA"},
    {"KY", "KAJMANY"},
    {"KH", "KAMBODŻA"},
    {"CM", "KAMERUN"},
    {"CA", "KANADA"},
    {"QA", "KATAR"},
    {"KZ", "KAZACHSTAN"},
    {"KE", "KENIA"},
    {"KG", "KIRGISTAN"},
    {"KI", "KIRIBATI"},
    {"CO", "KOLUMBIA"},
    {"KM", "KOMORY"},
    {"CG", "KONGO"},
    {"CD", "KONGO, REPUBLIKA DEMOKRATYCZNA"},
    {"KP", "KOREAŃSKA REPUBLIKA LUDOWO-DEMOKRATYCZNA"},
    {"XK", "KOSOWO"},
    {"CR", "KOSTARYKA"},
    {"CU", "KUBA"},
    {"KW", "KUWEJT"},
    {"LA", "LAOS"},
    {"LS", "LESOTHO"},
    {"LB", "LIBAN"},
    {"LR", "LIBERIA"},
    {"LY", "LIBIA"},
    {"LI", "LIECHTENSTEIN"},
    {"LT", "LITWA"},
    {"LV", "ŁOTWA"},
    {"LU", "LUKSEMBURG"},
    {"MK", "MACEDONIA PÓŁNOCNA"},
    {"MG", "MADAGASKAR"},
    {"YT", "MAJOTTA"},
    {"MO", "MAKAU"},
    {"MW", "MALAWI"},
    {"MV", "MALEDIWY"},
    {"MY", "MALEZJA"},
    {"ML", "MALI"},
    {"MT", "MALTA"},
    {"MP", "MARIANY PÓŁNOCNE"},
    {"MA", "MAROKO"},
    {"MQ", "MARTYNIKA"},
    {"MR", "MAURETANIA"},
    {"MU", "MAURITIUS"},
    {"MX", "MEKSYK"},
    {"XL", "MELILLA"},
    {"FM", "MIKRONEZJA"},
    {"UM", "MINOR"},
    {"MD", "MOŁDAWIA"},
    {"MC", "MONAKO"},
    {"MN", "MONGOLIA"},
    {"MS", "MONTSERRAT"},
    {"MZ", "MOZAMBIK"},
    {"MM", "MYANMAR (BURMA)"},
    {"NA", "NAMIBIA"},
    {"NR", "NAURU"},
    {"NP", "NEPAL"},
    {"NL", "NIDERLANDY (HOLANDIA)"},
    {"DE", "NIEMCY"},
    {"NE", "NIGER"},
    {"NG", "NIGERIA"},
    {"NI", "NIKARAGUA"},
    {"NU", "NIUE"},
    {"NF", "NORFOLK"},
    {"NO", "NORWEGIA"},
    {"NC", "NOWA KALEDONIA"},
    {"NZ", "NOWA ZELANDIA"},
    {"PS", "OKUPOWANE TERYTORIUM PALESTYNY"},
    {"OM", "OMAN"},
    {"PK", "PAKISTAN"},
    {"PW", "PALAU"},
    {"PA", "PANAMA"},
    {"PG", "PAPUA-NOWA GWINEA"},
    {"PY", "PARAGWAJ"},
    {"PE", "PERU"},
    {"PN", "PITCAIRN"},
    {"PF", "POLINEZJA FRANCUSKA"},
    {"PL", "POLSKA"},
    {"GS", "POŁUDNIOWA GEORGIA I POŁUD.WYSPY SANDWICH"},
    {"PT", "PORTUGALIA"},
    {"PR", "PUERTO RICO"},
    {"CF", "REP.ŚRODKOWOAFRYKAŃSKA"},
    {"CZ", "REPUBLIKA CZESKA"},
    {"KR", "REPUBLIKA KOREI"},
    {"ZA", "REPUBLIKA POŁUDNIOWEJ AFRYKI"},
    {"RE", "REUNION"},
    {"RU", "ROSJA"},
    {"RO", "RUMUNIA"},
    {"RW", "RWANDA"},
    {"EH", "SAHARA ZACHODNIA"},
    {"BL", "SAINT BARTHÉLEMY"},
    {"KN", "SAINT KITTS I NEVIS"},
    {"LC", "SAINT LUCIA"},
    {"MF", "SAINT MARTIN"},
    {"VC", "SAINT VINCENT I GRENADYNY"},
    {"SV", "SALWADOR"},
    {"WS", "SAMOA"},
    {"AS", "SAMOA AMERYKAŃSKIE"},
    {"SM", "SAN MARINO"},
    {"SN", "SENEGAL"},
    {"RS", "SERBIA"},
    {"SC", "SESZELE"},
    {"SL", "SIERRA LEONE"},
    {"SG", "SINGAPUR"},
    {"SK", "SŁOWACJA"},
    {"SI", "SŁOWENIA"},
    {"SO", "SOMALIA"},
    {"LK", "SRI LANKA"},
    {"PM", "ST. PIERRE I MIQUELON"},
    {"US", "STANY ZJEDNOCZONE AMERYKI"},
    {"SZ", "SUAZI"},
    {"SD", "SUDAN"},
    {"SS", "SUDAN POŁUDNIOWY"},
    {"SR", "SURINAM"},
    {"SJ", "SVALBARD I JAN MAYEN"},
    {"SH", "ŚWIĘTA HELENA"},
    {"SY", "SYRIA"},
    {"CH", "SZWAJCARIA"},
    {"SE", "SZWECJA"},
    {"TJ", "TADŻYKISTAN"},
    {"TH", "TAJLANDIA"},
    {"TW", "TAJWAN"},
    {"TZ", "TANZANIA"},
    {"TG", "TOGO"},
    {"TK", "TOKELAU"},
    {"TO", "TONGA"},
    {"TT", "TRYNIDAD I TOBAGO"},
    {"TN", "TUNEZJA"},
    {"TR", "TURCJA"},
    {"TM", "TURKMENISTAN"},
    {"TV", "TUVALU"},
    {"UG", "UGANDA"},
    {"UA", "UKRAINA"},
    {"UY", "URUGWAJ"},
    {"UZ", "UZBEKISTAN"},
    {"VU", "VANUATU"},
    {"WF", "WALLIS I FUTUNA"},
    {"VA", "WATYKAN"},
    {"HU", "WĘGRY"},
    {"VE", "WENEZUELA"},
    {"GB", "WIELKA BRYTANIA"},
    {"VN", "WIETNAM"},
    {"IT", "WŁOCHY"},
    {"TL", "WSCHODNI TIMOR"},
    {"CI", "WYBRZEŻE KOŚCI SŁONIOWEJ"},
    {"BV", "WYSPA BOUVETA"},
    {"CX", "WYSPA BOŻEGO NARODZENIA"},
    {"IM", "WYSPA MAN"},
    {"SX", "WYSPA SINT MAARTEN (CZĘŚĆ HOLENDERSKA WYSPY)"},
    {"CK", "WYSPY COOKA"},
    {"VI", "WYSPY DZIEWICZE-USA"},
    {"VG", "WYSPY DZIEWICZE-W.B."},
    {"HM", "WYSPY HEARD I MCDONALDA"},
    {"CC", "WYSPY KOKOSOWE (KEELINGA)"},
    {"MH", "WYSPY MARSHALLA"},
    {"FO", "WYSPY OWCZE"},
    {"SB", "WYSPY SALOMONA"},
    {"ST", "WYSPY ŚWIĘTEGO TOMASZA I KSIĄŻĘCA"},
    {"TC", "WYSPY TURKS I CAICOS"},
    {"ZM", "ZAMBIA"},
    {"CV", "ZIELONY PRZYLĄDEK"},
    {"ZW", "ZIMBABWE"},
    {"AE", "ZJEDNOCZONE EMIRATY ARABSKIE"},
    {"PL", "POLSKA"},
};

// A kind of identification: a one-character code and its name in UTF-8. The codes are not
// consecutive; 5, 6 and 7 have no row, so NazwaRodzajuIdtZagr returns an empty string for them.
struct TrodzajIdt {
    const char* kod;
    const char* nazwa;
};
const TrodzajIdt RodzajeIdt[] = {
    {"1", "NUMER IDENTYFIKACYJNY TIN"},
    {"2", "NUMER UBEZPIECZENIOWY"},
    {"3", "PASZPORT"},
    {"4", "URZĘDOWY DOKUMENT STWIERDZ. TOŻSAMOŚĆ"},
    {"8", "INNY RODZAJ IDENTYFIKACJI PODATKOWEJ"},
    {"9", "INNY DOKUMENT POTWIERDZ. TOŻSAMOŚĆ"},
};

// Ranges of prefixes, both ends of one width.
struct TzakresKomorkowy {
    // Both bounds are inclusive; od equal to doW names a single prefix, as {450, 450} gives only
    // "450".
    int od;
    int doW;
};
// Ranges run in ascending order, with longer prefixes filling the gaps between shorter ones:
// {5360, 5369} sits between {530, 535} and {537, 539}, so "536" itself is never a prefix, but each
// of "5360".."5369" is.
const TzakresKomorkowy ZakresyKomorkowe[] = {
    {450, 450},     {459, 459},     {500, 519},     {530, 535},     {5360, 5369},   {537, 539},
    {570, 570},     {5711, 5714},   {572, 572},     {5730, 5734},   {5739, 5739},   {574, 578},
    {5790, 5793},   {57941, 57942}, {57950, 57957}, {5796, 5799},   {600, 609},     {660, 665},
    {6660, 6669},   {667, 669},     {6900, 6906},   {6908, 6909},   {691, 698},     {69900, 69909},
    {6991, 6991},   {69920, 69929}, {6993, 6994},   {69950, 69979}, {6998, 6999},   {7200, 7209},
    {721, 726},     {7270, 7296},   {72970, 72979}, {7298, 7299},   {730, 735},     {7360, 7379},
    {738, 738},     {7390, 7392},   {73930, 73939}, {7394, 7398},   {73991, 73993}, {7800, 7801},
    {78020, 78029}, {7807, 7808},   {781, 782},     {7830, 7839},   {784, 785},     {78608, 78608},
    {7861, 7862},   {7865, 7879},   {788, 788},     {7890, 7899},   {790, 792},     {7930, 7939},
    {794, 794},     {7950, 7959},   {796, 798},     {7990, 7995},   {7997, 7999},   {880, 880},
    {8810, 8819},   {882, 882},     {8822, 8822},   {8830, 8849},   {885, 889},
};

} // namespace

// The lambda runs once, initialising a function-local static; later calls return the same vector,
// so returned references stay valid for the life of the program.
const std::vector<TopisKraju>& TablicaKrajow()
{
    static const std::vector<TopisKraju> t = [] {
        std::vector<TopisKraju> w;
        // Keeps the array order, including the closing POLSKA row that SzukajKraju takes with
        // back().
        for (const Tkraj& k : Kraje)
            w.push_back({QString::fromLatin1(k.kod), QString::fromUtf8(k.naz)});
        return w;
    }();
    return t;
}

// Works in up to four steps, in this order: POLSKA by code or by name, an exact two-letter code
// when PoKodzie is set, the first name that begins with the whole text, then the first name that
// begins with its first five characters. Only the last step fills kraj while leaving znaleziono
// false, as a suggestion.
void SzukajKraju(const QString& tekst, bool& znaleziono, bool PoKodzie, TopisKraju& kraj)
{
    // Both outputs are reset first, so a blank tekst returns znaleziono false and an empty kraj.
    znaleziono = false;
    kraj = TopisKraju();
    if (tekst.trimmed().isEmpty())
        return;
    const std::vector<TopisKraju>& t = TablicaKrajow();
    const TopisKraju& polska = t.back();
    // s is the trimmed text passed through UpperPL and cut to 25 characters; p is its first five
    // characters, used by the POLSKA check and the fallback. Text shorter than five characters
    // makes p equal to s, so the fallback repeats the whole-text search.
    const QString s = UpperPL(tekst.trimmed()).left(25);
    const QString p = s.left(5);
    znaleziono = true;
    // With PoKodzie, "PL" matches. Any text whose first five characters are POLSK matches too, so
    // "POLSKI" gives POLSKA. Without PoKodzie, "PL" goes on to the name searches and finds
    // nothing.
    if ((PoKodzie && s == polska.kod) || p == polska.naz.left(5)) {
        kraj = polska;
        return;
    }
    // The last row repeats POLSKA and is never searched.
    const auto koniec = t.end() - 1;
    // With PoKodzie, a two-letter text is taken only as a code: a miss returns znaleziono false
    // with kraj empty, and no name search follows. Texts of any other length go on to the name
    // search even with PoKodzie.
    if (PoKodzie && s.size() == 2) {
        for (auto it = t.begin(); it != koniec; ++it)
            if (it->kod == s) {
                kraj = *it;
                return;
            }
        znaleziono = false;
        return;
    }
    // Each name also passes through UpperPL before startsWith, and the first hit in table order
    // wins: "A" yields AFGANISTAN, "POL" yields POLINEZJA FRANCUSKA, and "POLS" yields the POLSKA
    // row inside the table.
    for (auto it = t.begin(); it != koniec; ++it)
        if (UpperPL(it->naz).startsWith(s)) {
            kraj = *it;
            return;
        }
    // From here on nothing counts as found, but a name matching only the first five characters
    // still fills kraj. Example: "NIEMCYX" begins no name, but "NIEMC" gives NIEMCY as a
    // suggestion with znaleziono false.
    znaleziono = false;
    for (auto it = t.begin(); it != koniec; ++it)
        if (UpperPL(it->naz).startsWith(p)) {
            kraj = *it;
            return;
        }
}

// Entries follow the array order and are joined by "|" with no separator at either end, so the six
// kinds give five separators.
QString RodzajeIdtZagr()
{
    QStringList l;
    for (const TrodzajIdt& r : RodzajeIdt)
        l << QString::fromLatin1(r.kod) + QLatin1Char(' ') + QString::fromUtf8(r.nazwa);
    return l.join(QLatin1Char('|'));
}

QString NazwaRodzajuIdtZagr(const QString& kod)
{
    // Codes are compared exactly after trimming: " 3 " finds PASZPORT, while "03", "5" or a blank
    // code give an empty string.
    const QString k = kod.trimmed();
    if (k.isEmpty())
        return {};
    for (const TrodzajIdt& r : RodzajeIdt)
        if (k == QLatin1String(r.kod))
            return QString::fromUtf8(r.nazwa);
    return {};
}

// Each range is expanded number by number into decimal strings, once, on the first call. Because
// both ends share a width, every string it makes has that width: {57941, 57942} yields "57941" and
// "57942", and {500, 519} yields twenty three-digit prefixes.
const std::vector<QString>& PrefiksyKomorkowe()
{
    static const std::vector<QString> p = [] {
        std::vector<QString> w;
        for (const TzakresKomorkowy& z : ZakresyKomorkowe)
            for (int n = z.od; n <= z.doW; ++n)
                w.push_back(QString::number(n));
        return w;
    }();
    return p;
}

bool TelefonKomorkowy(const QString& tekst, QString& numer)
{
    // numer is overwritten before any check, so it holds the digits even when the result is false.
    numer = TylkoCyfry(tekst);
    // Only 9 digits, or 11 digits starting with 48, are accepted; 10 or 12 digits fail at once.
    if (numer.size() != 9 && numer.size() != 11)
        return false;
    if (numer.size() == 11) {
        if (!numer.startsWith(QLatin1String("48")))
            return false;
        // Dropping 48 leaves the 9-digit national number. Example: "+48 501 234 567" gives
        // "48501234567", then "501234567", which begins with "501" from the range {500, 519}.
        numer.remove(0, 2);
    }
    // A linear scan over every prefix; one match is enough, so the order of the list doesn't
    // change the result.
    for (const QString& p : PrefiksyKomorkowe())
        if (numer.startsWith(p))
            return true;
    return false;
}
