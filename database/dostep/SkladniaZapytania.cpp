/*
 * Reads SQL text as a token list rather than a parse tree. Leksemy splits the text into words,
 * quoted names, string literals and single characters, each tagged with its bracket depth, and the
 * other functions walk that list. RozbierzZapytanie splits the outer SELECT list and FROM clause
 * at depth 0, and PorzadekNaKoncu accepts only a trailing ORDER BY made of plain column terms.
 * TabelaKwalifikatora, WszystkiePozycjeFrom and TabelaKolumny map a qualifier or a column back to
 * a table name. Comments are dropped and keywords match case-insensitively; text outside the
 * expected shapes gives an empty or unrecognised result rather than an error.
 */
#include "database/dostep/SkladniaZapytania.h"

#include <algorithm>

namespace {

struct Leksem {
    // Slowo is an unquoted run of word characters, keywords and numbers included. Nazwa is a name
    // in double quotes, backticks or square brackets, Literal a single-quoted string, and Znak any
    // other single character.
    enum Typ { Slowo, Nazwa, Literal, Znak };
    Typ typ;
    QString tekst; // a quoted name without its quotes
    int glebokosc; // brackets around it; "(" and ")" carry the outer depth
    qsizetype poczatek = 0; // where it starts in the text
};

bool ZnakSlowa(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Multi-character operators such as <= come out as separate Znak tokens. The depth can go below
// zero after a stray ")".
std::vector<Leksem> Leksemy(const QString& s)
{
    std::vector<Leksem> wynik;
    const int n = static_cast<int>(s.size());
    int glebokosc = 0;
    for (int i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            // An unclosed block comment swallows the rest of the text.
            const int k = s.indexOf(QStringLiteral("*/"), i + 2);
            i = k < 0 ? n : k + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // Inside quotes, a doubled closing character yields one: 'it''s' gives it's. A "]"
            // always ends a bracketed name. An unclosed quote runs to the end of the text.
            const QChar koniec = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString tekst;
            int j = i + 1;
            for (; j < n; ++j) {
                if (s.at(j) == koniec) {
                    if (koniec != QLatin1Char(']') && j + 1 < n && s.at(j + 1) == koniec) {
                        tekst += koniec;
                        ++j;
                        continue;
                    }
                    break;
                }
                tekst += s.at(j);
            }
            wynik.push_back({c == QLatin1Char('\'') ? Leksem::Literal : Leksem::Nazwa, tekst, glebokosc, i});
            i = j + 1;
        } else if (ZnakSlowa(c)) {
            int j = i;
            while (j < n && ZnakSlowa(s.at(j)))
                ++j;
            wynik.push_back({Leksem::Slowo, s.mid(i, j - i), glebokosc, i});
            i = j;
        } else {
            // ")" is decremented before it is pushed and "(" incremented after, so both carry the
            // outer depth: in f(a), the tokens f, ( and ) are at depth 0 and a is at depth 1.
            if (c == QLatin1Char(')'))
                --glebokosc;
            wynik.push_back({Leksem::Znak, QString(c), glebokosc, i});
            if (c == QLatin1Char('('))
                ++glebokosc;
            ++i;
        }
    }
    return wynik;
}

bool JestSlowem(const Leksem& l, const char* slowo)
{
    return l.typ == Leksem::Slowo && l.tekst.compare(QLatin1String(slowo), Qt::CaseInsensitive) == 0;
}

bool JestZnakiem(const Leksem& l, char z) { return l.typ == Leksem::Znak && l.tekst == QLatin1Char(z); }

// Keywords count as names too; callers exclude the keywords that matter to them.
bool JestNazwa(const Leksem& l) { return l.typ == Leksem::Slowo || l.typ == Leksem::Nazwa; }

bool KoniecFrom(const Leksem& l)
{
    for (const char* s : {"WHERE", "GROUP", "ORDER", "LIMIT", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT"})
        if (JestSlowem(l, s))
            return true;
    return JestZnakiem(l, ';');
}

bool SlowoZlaczenia(const Leksem& l)
{
    for (const char* s : {"JOIN", "LEFT", "RIGHT", "FULL", "INNER", "OUTER", "CROSS", "NATURAL"})
        if (JestSlowem(l, s))
            return true;
    return false;
}

// Classifies one select item from its tokens. "*" gives Gwiazdka, "t.*" GwiazdkaPozycji, "t.c",
// "t.c x", "c" or "c x" give Kolumna, and anything else stays Wyrazenie.
PozycjaSelect PozycjaListy(const std::vector<Leksem>& l)
{
    PozycjaSelect p;
    // An alias after the column ("AS x" or a bare name) does not change its origin.
    size_t n = l.size();
    if (n >= 2 && JestSlowem(l[n - 2], "AS"))
        n -= 2;
    if (n == 1 && JestZnakiem(l[0], '*')) {
        p.rodzaj = PozycjaSelect::Gwiazdka;
    } else if (n == 3 && JestNazwa(l[0]) && JestZnakiem(l[1], '.') && JestZnakiem(l[2], '*')) {
        p.rodzaj = PozycjaSelect::GwiazdkaPozycji;
        p.kwalifikator = l[0].tekst;
    } else if ((n == 3 || (n == 4 && JestNazwa(l[3]))) && JestNazwa(l[0]) && JestZnakiem(l[1], '.') && JestNazwa(l[2])) {
        p.rodzaj = PozycjaSelect::Kolumna;
        p.kwalifikator = l[0].tekst;
        p.kolumna = l[2].tekst;
    } else if ((n == 1 || (n == 2 && JestNazwa(l[1]))) && JestNazwa(l[0])) {
        p.rodzaj = PozycjaSelect::Kolumna;
        p.kolumna = l[0].tekst;
    }
    return p;
}

// Reads one FROM item whose tokens were already cut at commas and join words, with its ON or USING
// part removed.
PozycjaFrom Pozycja(const std::vector<Leksem>& l)
{
    PozycjaFrom p;
    size_t i = 0;
    // For a subquery the table name stays empty, but an alias after its ")" is still read.
    if (i < l.size() && JestZnakiem(l[i], '(')) {
        // A subquery: skip to its closing bracket.
        const int g = l[i].glebokosc;
        ++i;
        while (i < l.size() && !(JestZnakiem(l[i], ')') && l[i].glebokosc == g))
            ++i;
        ++i;
    } else if (i < l.size() && JestNazwa(l[i])) {
        p.tabela = l[i].tekst;
        ++i;
        // Only the last part is kept: main.KADRY gives KADRY.
        while (i + 1 < l.size() && JestZnakiem(l[i], '.') && JestNazwa(l[i + 1])) { // schema.table
            p.tabela = l[i + 1].tekst;
            i += 2;
        }
        if (i < l.size() && JestZnakiem(l[i], '(')) // a table function
            p.tabela.clear();
    }
    p.alias = p.tabela;
    if (i < l.size() && JestSlowem(l[i], "AS"))
        ++i;
    // These words follow a table without being its alias, as in "T INDEXED BY i", "T NOT INDEXED"
    // or "T ON ...".
    if (i < l.size() && JestNazwa(l[i]) && !JestSlowem(l[i], "ON") && !JestSlowem(l[i], "USING")
        && !JestSlowem(l[i], "INDEXED") && !JestSlowem(l[i], "NOT"))
        p.alias = l[i].tekst;
    return p;
}

} // namespace

SkladniaZapytania RozbierzZapytanie(const QString& sql)
{
    SkladniaZapytania wynik;
    const std::vector<Leksem> l = Leksemy(sql);
    size_t i = 0;
    // The first depth-0 SELECT, which skips the bracketed queries of a WITH clause.
    while (i < l.size() && !(l[i].glebokosc == 0 && JestSlowem(l[i], "SELECT")))
        ++i;
    if (i == l.size())
        return wynik;
    ++i;
    if (i < l.size() && (JestSlowem(l[i], "DISTINCT") || JestSlowem(l[i], "ALL")))
        ++i;
    std::vector<Leksem> biezaca;
    for (; i < l.size(); ++i) {
        const bool zewnatrz = l[i].glebokosc == 0;
        // Commas inside brackets, such as function arguments, do not split items.
        if (zewnatrz && (JestZnakiem(l[i], ',') || JestSlowem(l[i], "FROM"))) {
            wynik.select.push_back(PozycjaListy(biezaca));
            biezaca.clear();
            if (JestSlowem(l[i], "FROM"))
                break;
            continue;
        }
        biezaca.push_back(l[i]);
    }
    // With no FROM the select list is filled but rozpoznana stays false.
    if (i == l.size())
        return wynik;
    ++i;
    bool warunek = false; // inside ON ... up to the next item
    for (; i < l.size(); ++i) {
        const bool zewnatrz = l[i].glebokosc == 0;
        if (zewnatrz && KoniecFrom(l[i]))
            break;
        // "LEFT JOIN" is two split words; the emptiness check stops the second from adding an
        // empty item.
        if (zewnatrz && (JestZnakiem(l[i], ',') || SlowoZlaczenia(l[i]))) {
            if (!biezaca.empty())
                wynik.from.push_back(Pozycja(biezaca));
            biezaca.clear();
            warunek = false;
            continue;
        }
        // From ON or USING onward, tokens are dropped until the next item starts.
        if (zewnatrz && (JestSlowem(l[i], "ON") || JestSlowem(l[i], "USING")))
            warunek = true;
        if (!warunek)
            biezaca.push_back(l[i]);
    }
    if (!biezaca.empty())
        wynik.from.push_back(Pozycja(biezaca));
    wynik.rozpoznana = !wynik.from.empty() && !wynik.select.empty();
    return wynik;
}

PorzadekZapytania PorzadekNaKoncu(const QString& sql)
{
    PorzadekZapytania wynik;
    const std::vector<Leksem> l = Leksemy(sql);
    size_t i = 0;
    // A statement that opens with WITH, or with SELECT DISTINCT, gives no terms.
    if (l.empty() || !JestSlowem(l[0], "SELECT"))
        return wynik;
    if (l.size() > 1 && JestSlowem(l[1], "DISTINCT"))
        return wynik;
    for (; i < l.size(); ++i) {
        // Bracketed tokens are skipped, so a subquery's LIMIT or GROUP BY does not disqualify.
        if (l[i].glebokosc != 0)
            continue;
        for (const char* s : {"GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT", "LIMIT"})
            if (JestSlowem(l[i], s))
                return wynik;
        if (JestSlowem(l[i], "ORDER") && i + 1 < l.size() && JestSlowem(l[i + 1], "BY"))
            break;
    }
    // Either no ORDER BY was found at depth 0, or nothing follows BY.
    if (i + 2 >= l.size())
        return wynik;
    const qsizetype poczatek = l[i].poczatek;
    std::vector<TerminPorzadku> terminy;
    i += 2;
    while (i < l.size()) {
        TerminPorzadku t;
        // Each term must start with a name, so an expression such as (a) or a+b rejects the whole
        // clause.
        if (!JestNazwa(l[i]))
            return wynik;
        t.kolumna = l[i++].tekst;
        if (i + 1 < l.size() && JestZnakiem(l[i], '.') && JestNazwa(l[i + 1])) {
            t.kwalifikator = t.kolumna;
            t.kolumna = l[i + 1].tekst;
            i += 2;
        }
        if (i + 1 < l.size() && JestSlowem(l[i], "COLLATE") && JestNazwa(l[i + 1])) {
            t.porownanie = l[i + 1].tekst;
            i += 2;
        }
        if (i < l.size() && (JestSlowem(l[i], "ASC") || JestSlowem(l[i], "DESC")))
            t.malejaco = JestSlowem(l[i++], "DESC");
        terminy.push_back(t);
        if (i < l.size() && JestZnakiem(l[i], ',')) {
            ++i;
            continue;
        }
        // Only semicolons may follow the last term.
        while (i < l.size() && JestZnakiem(l[i], ';'))
            ++i;
        if (i < l.size())
            return wynik; // anything else after a term (NULLS FIRST, an expression)
    }
    // Rejects a dangling comma, as in "ORDER BY a,".
    if (terminy.empty() || JestSlowem(l[i - 1], "BY") || JestZnakiem(l[i - 1], ','))
        return wynik;
    // "SELECT * FROM K ORDER BY K.NAZWISKO COLLATE NOCASE DESC, ID" gives poczatek at ORDER and
    // two terms: {K, NAZWISKO, NOCASE, descending} and {ID, ascending}.
    wynik.poczatek = poczatek;
    wynik.terminy = std::move(terminy);
    return wynik;
}

QString TabelaKwalifikatora(const QString& sql, const QString& kwalifikator)
{
    const std::vector<Leksem> l = Leksemy(sql);
    // Names not followed by "." (nor by "(", a function): where a table or an alias is named.
    auto nazwania = [&](const QString& nazwa, size_t* gdzie) {
        int ile = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            if (!JestNazwa(l[i]) || l[i].tekst.compare(nazwa, Qt::CaseInsensitive) != 0)
                continue;
            if (i + 1 < l.size() && (JestZnakiem(l[i + 1], '.') || JestZnakiem(l[i + 1], '(')))
                continue;
            ++ile;
            if (gdzie)
                *gdzie = i;
        }
        return ile;
    };
    size_t i = 0;
    // The qualifier must be named exactly once, and not as the very first token.
    if (kwalifikator.isEmpty() || nazwania(kwalifikator, &i) != 1 || i == 0)
        return QString();
    const Leksem& przed = l[i - 1];
    QString tabela;
    // Right after FROM, JOIN, "(" or "," the qualifier is the table itself. After "KADRY AS K" it
    // is KADRY, and after "KADRY K" the word before it is taken as the table.
    if (JestSlowem(przed, "FROM") || JestSlowem(przed, "JOIN") || JestZnakiem(przed, '(') || JestZnakiem(przed, ','))
        tabela = kwalifikator;
    else if (JestSlowem(przed, "AS") && i >= 2 && JestNazwa(l[i - 2]))
        tabela = l[i - 2].tekst;
    else if (przed.typ == Leksem::Nazwa || (przed.typ == Leksem::Slowo && !KoniecFrom(przed) && !SlowoZlaczenia(przed)))
        tabela = przed.tekst;
    // The table found must itself be named once: in "FROM T a JOIN T b", a leads to T, but T is
    // named twice, so the result is empty.
    if (tabela.isEmpty() || (tabela.compare(kwalifikator, Qt::CaseInsensitive) != 0 && nazwania(tabela, nullptr) != 1))
        return QString();
    return tabela;
}

std::vector<PozycjaFrom> WszystkiePozycjeFrom(const QString& sql)
{
    std::vector<PozycjaFrom> wynik;
    const std::vector<Leksem> l = Leksemy(sql);
    // Per bracket depth: inside a FROM clause; a table name comes next.
    std::vector<char> wFrom(1, 0), oczekuje(1, 0);
    auto stan = [&](int g) {
        // A depth below zero from a stray ")" is treated as depth 0.
        const size_t k = static_cast<size_t>(std::max(g, 0));
        if (wFrom.size() <= k) {
            wFrom.resize(k + 1, 0);
            oczekuje.resize(k + 1, 0);
        }
        return k;
    };
    // A word after a table name that is no alias.
    auto slowoPoTabeli = [](const Leksem& x) {
        return x.typ != Leksem::Slowo || KoniecFrom(x) || SlowoZlaczenia(x) || JestSlowem(x, "ON")
               || JestSlowem(x, "USING") || JestSlowem(x, "INDEXED") || JestSlowem(x, "NOT");
    };
    for (size_t i = 0; i < l.size(); ++i) {
        const size_t g = stan(l[i].glebokosc);
        if (JestZnakiem(l[i], '(')) {
            // The bracket's inside starts with clear state. A bracket where a table was expected
            // is a subquery and is not listed.
            const size_t w = stan(l[i].glebokosc + 1);
            wFrom[w] = oczekuje[w] = 0;
            oczekuje[g] = 0; // a subquery in FROM: its own tables are read inside
            continue;
        }
        if (JestSlowem(l[i], "FROM")) {
            // "IS [NOT] DISTINCT FROM" compares values.
            const bool porownanie = i > 0 && JestSlowem(l[i - 1], "DISTINCT");
            wFrom[g] = oczekuje[g] = porownanie ? 0 : 1;
            continue;
        }
        if (JestSlowem(l[i], "UPDATE")) { // UPDATE [OR conflict] table
            // In "UPDATE OR REPLACE t", the OR and the conflict word are skipped so t is read as
            // the table.
            if (i + 2 < l.size() && JestSlowem(l[i + 1], "OR"))
                i += 2;
            wFrom[g] = oczekuje[g] = 1;
            continue;
        }
        if (!wFrom[g])
            continue;
        // SET ends the table part of an UPDATE.
        if (KoniecFrom(l[i]) || JestSlowem(l[i], "SELECT") || JestSlowem(l[i], "SET")) {
            wFrom[g] = oczekuje[g] = 0;
        } else if (JestZnakiem(l[i], ',') || JestSlowem(l[i], "JOIN")) {
            oczekuje[g] = 1;
        } else if (oczekuje[g]) {
            oczekuje[g] = 0;
            if (!JestNazwa(l[i]))
                continue;
            size_t k = i;
            while (k + 2 < l.size() && JestZnakiem(l[k + 1], '.') && JestNazwa(l[k + 2])) // schema.table
                k += 2;
            i = k;
            // i already stands on the function name, so the following "(" resets state and the
            // arguments are not read as tables.
            if (k + 1 < l.size() && JestZnakiem(l[k + 1], '(')) // a table function
                continue;
            PozycjaFrom p;
            p.tabela = p.alias = l[k].tekst;
            size_t a = k + 1;
            if (a < l.size() && JestSlowem(l[a], "AS"))
                ++a;
            // A quoted name is always an alias; a word is an alias only if it is not a clause,
            // join, ON, USING, INDEXED or NOT word. "FROM KADRY K WHERE" gives {KADRY, K}, and
            // "FROM KADRY WHERE" gives {KADRY, KADRY}.
            if (a < l.size() && l[a].glebokosc == l[k].glebokosc && JestNazwa(l[a])
                && !(l[a].typ == Leksem::Slowo && slowoPoTabeli(l[a]))) {
                p.alias = l[a].tekst;
                // Continues after the alias.
                i = a;
            }
            wynik.push_back(p);
        }
    }
    return wynik;
}

QString TabelaKolumny(const QString& sql, const QString& kolumna)
{
    const std::vector<PozycjaFrom> pozycje = WszystkiePozycjeFrom(sql);
    const qsizetype kropka = kolumna.lastIndexOf(QLatin1Char('.'));
    if (kropka > 0) {
        // Takes the part just before the last dot: S.K.NAZWISKO gives alias K.
        const QString alias = kolumna.left(kropka).section(QLatin1Char('.'), -1);
        // The first item with that alias wins.
        for (const PozycjaFrom& p : pozycje)
            if (p.alias.compare(alias, Qt::CaseInsensitive) == 0)
                return p.tabela;
        return QString();
    }
    QString jedyna;
    // For a bare name, every listed item must name the same table: "FROM A x JOIN A y" gives A,
    // "FROM A JOIN B" gives empty, and no items at all gives empty.
    for (const PozycjaFrom& p : pozycje) {
        if (!jedyna.isEmpty() && jedyna.compare(p.tabela, Qt::CaseInsensitive) != 0)
            return QString();
        jedyna = p.tabela;
    }
    return jedyna;
}
