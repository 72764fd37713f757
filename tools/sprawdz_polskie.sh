#!/usr/bin/env bash
# Polish spelling check, run as a test: every word of a text a user reads (a
# string literal of the program's *.cpp/*.h, a help or form page under
# resources/) is a Polish word. It finds a word without its Polish letters
# ("skladników"), with a letter dropped, added or misplaced ("filrem",
# "pamęci"), a masculine noun left in the nominative after a genitive
# ("z jednego miesiąc") and a verbal noun in the genitive after "przy"
# ("przy tworzenia").
# A word is looked up in the Polish dictionary (hunspell, hunspell-pl);
# tools/polskie_slowa.txt names the words that are right and the dictionary
# lacks (abbreviations of column headings, names, terms of file formats), and
# tools/polskie_bledy.txt the words the dictionary takes that are still wrong
# in the program's texts ("sa", "menadżer") and, after "~", patterns of wrong
# phrases. tools/polskie_wyjatki.txt names the literals that keep a wrong word
# on purpose (a stored key, a text other programs expect), one exact literal a
# line.
# An abbreviation ("urodz.", a word ending a heading) is right when it is the
# beginning of a word the texts write in full somewhere.
# Not read: comments; a literal of one word with digits, "_", ".", ":", "/",
# "%", "[", "]" or "-" (a key, a column, a file or an object name), or of
# small letters alone; a raw literal (a pattern), an SQL statement, a style
# sheet, the name given to setObjectName/findChild, a text for the programmer
# (static_assert, Q_ASSERT_X, std::logic_error, a trace); a word with a digit
# or "_" or a capital inside ("Xznk4", "AkcjaDrukuj"), one letter repeated
# (a mask: "rrrr"), a word in capitals alone (a column of the database). A
# literal of letters alone with a capital may be a caption and is read. The
# accelerator mark "&", a poster's format marks ("@T"), a message's type mark
# ("X", "!"), markup, addresses and RTF control words do not count; a word
# split over two lines ("naz-\nwiska") is read whole.
#   sprawdz_polskie.sh <source folder>
#   sprawdz_polskie.sh --samotest   (proves that the check finds what it must)
set -uo pipefail

SLOWNIK=pl_PL

sprawdz() {
    local zrodla=$1
    cd "$zrodla" || return 2
    local bledy=tools/polskie_bledy.txt wyjatki=tools/polskie_wyjatki.txt slowa=tools/polskie_slowa.txt
    [ -f "$bledy" ] || { echo "brak listy $bledy"; return 2; }
    [ -f "$wyjatki" ] || wyjatki=/dev/null
    [ -f "$slowa" ] || slowa=/dev/null
    # The dictionary answers: one right word and one wrong.
    if [ "$(printf 'pamięci\npamęci\n' | LC_ALL=C.UTF-8 hunspell -i utf-8 -d "$SLOWNIK" -l 2>/dev/null)" != pamęci ]; then
        echo "brak słownika polskiego: zainstaluj pakiety hunspell i hunspell-pl (tools/przygotuj.sh)"
        return 2
    fi
    local pliki
    pliki=$(find . \( -path './build*' -o -path ./.git -o -path ./.cache -o -path ./tests -o -path ./bench \
                     -o -path ./fuzz -o -path ./tools \) -prune -o -type f \
                 \( -name '*.cpp' -o -name '*.h' -o -path './resources/*.html' -o -path './resources/*.txt' \) \
                 -printf '%P\n' | sort)
    [ -n "$pliki" ] || { echo "brak plików w $zrodla"; return 2; }
    local tmp wynik=0
    tmp=$(mktemp -d) || return 2
    # shellcheck disable=SC2064
    trap "rm -rf '$tmp'" RETURN
    # Pass 1: the words of every text, one a line ("word<TAB>where<TAB>text"),
    # and what the lists alone find.
    # shellcheck disable=SC2086
    LC_ALL=C awk -v BLEDY="$bledy" -v WYJATKI="$wyjatki" -v SLOWA="$tmp/slowa" '
BEGIN {
    while ((getline w < BLEDY) > 0)
        if (w ~ /^~/) WZORY[++ILEWZOROW] = substr(w, 2)
        else if (w !~ /^#/ && w != "") ZLE[tolower(w)] = 1
    while ((getline w < WYJATKI) > 0)
        if (w !~ /^#/ && w != "") WYJ[w] = 1
}
function blad(slowo, pokaz) {
    printf "%s:%d: \"%s\" w: %s\n", FILENAME, FNR, slowo, pokaz
    ++ILE
}
# One letter repeated, after a capital perhaps: a mask ("rrrr", "dd") or a
# field name ("Fvvv").
function powtorzona(w,    l) {
    if (w ~ /^[A-Z][a-z][a-z]/) w = substr(w, 2)
    l = substr(w, 1, 1)
    if (length(w) < 2 || l !~ /[a-z]/) return 0
    gsub(l, "", w)
    return w == ""
}
function sprawdz_tekst(t, pokaz,    s, n, i, slowa, fraza) {
    if (t in WYJ) return
    s = t
    gsub(/<[^<>]*>/, " ", s)                      # markup: "<b>", "<a href=...>"
    gsub(/\\\\[a-z]+-?[0-9]* ?/, " ", s)           # RTF control words: "\\fonttbl"
    gsub(/-\\n */, "", s)                        # a word split over two lines: "naz-\nwiska",
    gsub(/- +/, "", s)                            # "doku- mentów"
    gsub(/\\[a-z"\047\\]/, " ", s)                # escapes: "\n", "\""
    gsub(/[a-z]+:\/\/[^ "]*/, " ", s)             # addresses
    gsub(/@[A-Z]/, " ", s)                     # a poster'"'"'s format marks: "@TUwaga"
    gsub(/&/, "", s)                              # accelerator marks: "U&sun" reads "Usun"
    sub(/^[!?XY|]+/, "", s)                       # a message'"'"'s type: "XNie można"
    s0 = s
    gsub(/[^A-Za-z0-9_\200-\377]+/, " ", s)
    n = split(s, slowa, " ")
    fraza = ""
    # A word followed by "." or ending the text may be an abbreviation ("urodz.").
    skroty = s0
    gsub(/[.]/, "\001 ", skroty)
    sub(/[^A-Za-z0-9_\200-\377\001]*$/, "\001", skroty)
    gsub(/[^A-Za-z0-9_\200-\377\001]+/, " ", skroty)
    split(skroty, koniec, " ")
    for (i = 1; i <= n; i++) {
        if (slowa[i] ~ /[0-9_]/ || slowa[i] ~ /[a-z\200-\377][A-Z]/ || slowa[i] ~ /^[A-Z][A-Z]+[a-z]/ ||
            powtorzona(slowa[i])) {
            fraza = fraza " |"                    # a key or an object name
            continue
        }
        fraza = fraza " " tolower(slowa[i])
        if (slowa[i] ~ /^[A-Z]+$/) continue      # capitals: a column name
        if (tolower(slowa[i]) in ZLE) blad(slowa[i], pokaz)
        else printf "%s\t%s:%d\t%s\t%d\n", slowa[i], FILENAME, FNR, pokaz, koniec[i] ~ /\001/ > SLOWA
    }
    fraza = fraza " "
    for (i = 1; i <= ILEWZOROW; i++)
        if (match(fraza, WZORY[i])) blad(substr(fraza, RSTART + 1, RLENGTH - 2), pokaz)
}
FNR == 1 { KOMENTARZ = 0 }
FILENAME ~ /\.(cpp|h)$/ {
    if ($0 ~ /^[ \t]*#[ \t]*include/) next
    linia = $0
    gsub(/\047(\\.|[^\047\\])\047/, "", linia)     # character literals
    przed = ""
    while (linia != "") {
        if (KOMENTARZ) {                          # inside /* */
            if (!match(linia, /\*\//)) break
            KOMENTARZ = 0
            linia = substr(linia, RSTART + 2)
            continue
        }
        if (!match(linia, /"([^"\\]|\\.)*"|\/\/|\/\*/)) break
        lit = substr(linia, RSTART, RLENGTH)
        if (lit == "//") break
        przed = przed substr(linia, 1, RSTART - 1)
        linia = substr(linia, RSTART + RLENGTH)
        if (lit == "/*") { KOMENTARZ = 1; continue }
        lit = substr(lit, 2, length(lit) - 2)
        if (przed ~ /R$/) continue                # a raw literal: a pattern
        if (przed ~ /(setObjectName|findChild<[^>]*>|findChildren<[^>]*>)\(([A-Za-z:0-9]+\()?$/) continue
        # Texts for the programmer alone: a broken invariant, a trace.
        if (przed ~ /(static_assert|Q_ASSERT_X|std::logic_error|fprintf)\(/) continue
        # An SQL statement, a style sheet.
        if (lit ~ /(^|[^A-Za-z])(SELECT|FROM|WHERE|ORDER BY|GROUP BY|INSERT|UPDATE|DELETE|JOIN|VALUES|CONSTRAINT)([^A-Za-z]|$)/ ||
            lit ~ /[A-Za-z]+[#:A-Za-z]* *\{[^}]*:/ || lit ~ /^qlineargradient\(/ ||
            lit ~ /(^|[^a-z-])(color|background|background-color|font-weight|font-size|border|text-decoration|text-align|padding|margin): /)
            continue
        # One word of letters, digits and _ . : / % [ ] is a key, a column,
        # a file or an object name, not a text to read; letters alone are read.
        if (lit !~ /^[A-Za-z0-9_.:\/%\[\]-]*$/ || lit ~ /^[A-Z][A-Za-z]*$/)
            sprawdz_tekst(lit, "\"" lit "\"")
        przed = przed "\"\""
    }
    next
}
{
    linia = $0
    gsub(/<[^>]*>/, " ", linia)                   # page markup
    gsub(/&[a-z]+;/, " ", linia)                  # entities: "&nbsp;"
    sprawdz_tekst(linia, linia)
}
END { exit ILE > 0 ? 1 : 0 }
' $pliki || wynik=1
    [ -s "$tmp/slowa" ] || return $wynik
    # Pass 2: the words the dictionary does not know.
    cut -f1 "$tmp/slowa" | LC_ALL=C sort -u |
        LC_ALL=C.UTF-8 hunspell -i utf-8 -d "$SLOWNIK" -l >"$tmp/nieznane" 2>"$tmp/hunspell.err" ||
        { echo "hunspell zawiódł: $(head -c 300 "$tmp/hunspell.err")"; return 2; }
    LC_ALL=C awk -F '\t' -v SLOWA="$slowa" '
BEGIN {
    while ((getline w < SLOWA) > 0)
        if (w !~ /^#/ && w != "") DOBRE[tolower(w)] = 1
}
FNR == 1 { ++plik }
plik == 1 { NIEZNANE[$1] = 1; next }
# The words the dictionary knows, and their beginnings: an abbreviation is the
# beginning of a word the program writes in full somewhere.
plik == 2 {
    if (!($1 in NIEZNANE)) {
        w = tolower($1)
        for (i = length(w) - 1; i >= 2; i--) POCZATKI[substr(w, 1, i)] = 1
    }
    next
}
($1 in NIEZNANE) && !(tolower($1) in DOBRE) && !($4 && tolower($1) in POCZATKI) {
    printf "%s: \"%s\" w: %s\n", $2, $1, $3
    ++ILE
}
END { exit ILE > 0 ? 1 : 0 }
' "$tmp/nieznane" "$tmp/slowa" "$tmp/slowa" || wynik=1
    return $wynik
}

samotest() {
    local t
    t=$(mktemp -d) || return 2
    # shellcheck disable=SC2064
    trap "rm -rf '$t'" RETURN
    mkdir -p "$t/tools" "$t/shell" "$t/resources/pomoc" "$t/tests"
    printf 'ktory\nmozna\nusun\n~ (jednego|tego) (miesiąc|rok) \n~ przy [^ |]*(nia|cia) \n' >"$t/tools/polskie_bledy.txt"
    printf 'Ktory\n' >"$t/tools/polskie_wyjatki.txt"
    printf 'Zorvant\n' >"$t/tools/polskie_slowa.txt"
    printf 'int f() { return g("Ktory") + g("Który wiersz urodzenia"); } // ktory\n' >"$t/shell/A.cpp"
    printf '<p>Który <b>ktory</b></p>\n' >"$t/resources/pomoc/a.html"
    printf 'auto s = "Nie mozna";\n' >"$t/tests/T.cpp"
    [ "$(sprawdz "$t" | wc -l)" = 1 ] || { echo "samotest: strona pomocy nie znaleziona"; return 1; }
    printf '<p>Który</p>\n' >"$t/resources/pomoc/a.html"
    local przypadek tekst slowo
    # Each text with the word the check must find in it.
    for przypadek in 'Nie mozna zapisać|mozna' 'U&sun grupę|Usun' 'Skladniki|Skladniki' \
                     'Dodaj ze schowka do pamęci   A|pamęci' 'Wszystkie  ( lub wybrane filrem )  wypłaty|filrem' \
                     '  -  brak miejsca w tabelce skladników|skladników' \
                     'Komplet osób figurujacych w zestawieniu list|figurujacych' \
                     'przy kilku zatrudniach w roku|zatrudniach' \
                     'Wybierz zestaw list z jednego miesiąc, potrzebny do obliczeń.|jednego miesiąc' \
                     'Symbol jest ustalany przy tworzenia składnika|przy tworzenia' \
                     'XNie wpisano daty urdz.|urdz' '@TNie znaleziono plku|plku'; do
        tekst=${przypadek%|*} slowo=${przypadek##*|}
        printf 'auto s = QStringLiteral("%s");\n' "$tekst" >"$t/shell/B.h"
        [ "$(sprawdz "$t" | grep -c "B.h:1: \"$slowo\"")" = 1 ] ||
            { echo "samotest: \"$slowo\" nie znalezione w \"$tekst\""; return 1; }
    done
    # A word the dictionary takes, wrong all the same, named in the list.
    printf 'auto s = QStringLiteral("&Menadżer kontaktów");\n' >"$t/shell/B.h"
    sprawdz "$t" >/dev/null || { echo "samotest: poprawny tekst odrzucony"; return 1; }
    printf 'menadżer\n' >>"$t/tools/polskie_bledy.txt"
    [ "$(sprawdz "$t" | grep -c 'B.h:1: "Menadżer"')" = 1 ] || { echo "samotest: błąd z listy nie znaleziony"; return 1; }
    # Right texts, keys and names the check must not read as faults.
    cat >"$t/shell/B.h" <<'KONIEC'
auto a = QStringLiteral("Nie można zapisać"), b = QStringLiteral("XNie wybrano zakresu raportu"),
     c = QStringLiteral("Data urodz."),  // "urodz." cuts "urodzenia", written in full in A.cpp
     c2 = QStringLiteral("Symbol ustalany przy tworzeniu składnika");
auto d = QStringLiteral("Kod zawodu (naz-\nwiska) w programie Zorvant"), e = QStringLiteral("Pliki *.xml|@TUwaga");
void f(QWidget* w) { w->setObjectName(QStringLiteral("Ehaslo")); g("FiltrKadr 0 Xznk4 0", "AkcjaDrukujListe", "Fvvv"); }
const char* k[] = {"true", "rrrr.mm.dd", "Pole_skladnika", " ORDER BY rowid", "color: red; font-weight: bold"};
static_assert(true, "method table out of order"); /* "Nie mozna" */
KONIEC
    printf 'xml\n' >>"$t/tools/polskie_slowa.txt"
    sprawdz "$t" >/dev/null || { echo "samotest: poprawne teksty odrzucone: $(sprawdz "$t" | head -3)"; return 1; }
    echo "samotest: OK"
}

if [ "${1:-}" = --samotest ]; then
    samotest
else
    sprawdz "${1:?folder źródeł}"
fi
