#!/usr/bin/env bash
# Polish-letter check, run as a test: no text a user reads (a string literal of
# the program's *.cpp/*.h, a help or form page under resources/) holds a common
# word written without its Polish letters ("ktory", "mozna", "wartosc", ...)
# or misspelt ("menadżer").
# The words are in tools/polskie_bledy.txt; tools/polskie_wyjatki.txt names the
# literals that keep such a word on purpose (a stored key, a text other programs
# expect), one exact literal a line. A literal of one word with digits, "_",
# ".", ":", "/", "%", "[", "]" or "-" is taken for a key, a column, a file or an
# object name and is not read, and so is a word in capitals alone (a column of
# the database); a literal of letters alone may be a caption ("Skladki" on a
# wizard's page) and is read, so such a key is named in the exceptions. The
# accelerator mark "&" does not split a word.
#   sprawdz_polskie.sh <source folder>
#   sprawdz_polskie.sh --samotest   (proves that the check finds what it must)
set -uo pipefail

sprawdz() {
    local zrodla=$1
    cd "$zrodla" || return 2
    local bledy=tools/polskie_bledy.txt wyjatki=tools/polskie_wyjatki.txt
    [ -f "$bledy" ] || { echo "brak listy $bledy"; return 2; }
    [ -f "$wyjatki" ] || wyjatki=/dev/null
    local pliki
    pliki=$(find . \( -path './build*' -o -path ./.git -o -path ./.cache -o -path ./tests -o -path ./bench \
                     -o -path ./fuzz -o -path ./tools \) -prune -o -type f \
                 \( -name '*.cpp' -o -name '*.h' -o -path './resources/*.html' -o -path './resources/*.txt' \) \
                 -printf '%P\n' | sort)
    [ -n "$pliki" ] || { echo "brak plików w $zrodla"; return 2; }
    # shellcheck disable=SC2086
    LC_ALL=C awk -v BLEDY="$bledy" -v WYJATKI="$wyjatki" '
BEGIN {
    while ((getline w < BLEDY) > 0)
        if (w !~ /^#/ && w != "") ZLE[tolower(w)] = 1
    while ((getline w < WYJATKI) > 0)
        if (w !~ /^#/ && w != "") WYJ[w] = 1
}
function sprawdz_tekst(t, pokaz,    s, n, i, slowa) {
    if (t in WYJ) return
    s = t
    gsub(/&/, "", s)                              # accelerator marks: "U&sun" reads "Usun"
    gsub(/[^A-Za-z\200-\377]+/, " ", s)
    n = split(s, slowa, " ")
    for (i = 1; i <= n; i++)
        if (slowa[i] !~ /^[A-Z]+$/ && tolower(slowa[i]) in ZLE) {   # capitals: a column name
            printf "%s:%d: \"%s\" w: %s\n", FILENAME, FNR, slowa[i], pokaz
            ++ILE
        }
}
FILENAME ~ /\.(cpp|h)$/ {
    if ($0 ~ /^[ \t]*#[ \t]*include/) next
    linia = $0
    gsub(/\047(\\.|[^\047\\])\047/, "", linia)     # character literals
    while (match(linia, /"([^"\\]|\\.)*"/)) {
        lit = substr(linia, RSTART + 1, RLENGTH - 2)
        linia = substr(linia, RSTART + RLENGTH)
        # One word of letters, digits and _ . : / % [ ] is a key, a column,
        # a file or an object name, not a text to read; letters alone are read.
        if (lit !~ /^[A-Za-z0-9_.:\/%\[\]-]*$/ || lit ~ /^[A-Za-z]+$/)
            sprawdz_tekst(lit, "\"" lit "\"")
    }
    next
}
{
    linia = $0
    gsub(/<[^>]*>/, " ", linia)                   # page markup
    sprawdz_tekst(linia, linia)
}
END { exit ILE > 0 ? 1 : 0 }
' $pliki
}

samotest() {
    local t
    t=$(mktemp -d) || return 2
    trap 'rm -rf "$t"' RETURN
    mkdir -p "$t/tools" "$t/shell" "$t/resources/pomoc" "$t/tests"
    printf 'ktory\nmozna\nusun\n' >"$t/tools/polskie_bledy.txt"
    printf 'Ktory\n' >"$t/tools/polskie_wyjatki.txt"
    printf 'int f() { return g("Ktory") + g("Który wiersz"); } // ktory\n' >"$t/shell/A.cpp"
    printf '<p>Który <b>ktory</b></p>\n' >"$t/resources/pomoc/a.html"
    printf 'auto s = "Nie mozna";\n' >"$t/tests/T.cpp"
    [ "$(sprawdz "$t" | wc -l)" = 1 ] || { echo "samotest: strona pomocy nie znaleziona"; return 1; }
    printf 'auto s = QStringLiteral("Nie mozna zapisać");\n' >"$t/shell/B.h"
    [ "$(sprawdz "$t" | grep -c 'B.h:1: "mozna"')" = 1 ] || { echo "samotest: tekst w źródle nie znaleziony"; return 1; }
    printf 'auto s = QStringLiteral("U&sun grupę");\n' >"$t/shell/B.h"
    [ "$(sprawdz "$t" | grep -c 'B.h:1: "Usun"')" = 1 ] || { echo "samotest: znak skrótu rozdzielił słowo"; return 1; }
    printf 'auto s = QStringLiteral("&Menadżer kontaktów");\n' >"$t/shell/B.h"
    printf 'menadżer\n' >>"$t/tools/polskie_bledy.txt"
    [ "$(sprawdz "$t" | grep -c 'B.h:1: "Menadżer"')" = 1 ] || { echo "samotest: błąd z polską literą nie znaleziony"; return 1; }
    printf 'const char* k[] = {"Start", "Skladniki", "Pole_skladnika"};\n' >"$t/shell/B.h"
    printf 'skladniki\n' >>"$t/tools/polskie_bledy.txt"
    [ "$(sprawdz "$t" | grep -c 'B.h:1: "Skladniki"')" = 1 ] || { echo "samotest: podpis z jednego słowa nie znaleziony"; return 1; }
    printf 'auto s = QStringLiteral("Nie można zapisać");\n' >"$t/shell/B.h"
    printf '<p>Który</p>\n' >"$t/resources/pomoc/a.html"
    sprawdz "$t" >/dev/null || { echo "samotest: poprawne teksty odrzucone"; return 1; }
    echo "samotest: OK"
}

if [ "${1:-}" = --samotest ]; then
    samotest
else
    sprawdz "${1:?folder źródeł}"
fi
