#!/usr/bin/env bash
# Run as a test: no text of the program tells a clerk that a function "is not
# available yet". Every action of every menu, tool bar, board and button has
# its handler; a tool the program's installers always provide and yet is
# missing is a fault of the program (BladProgramu), never such a notice.
#   sprawdz_niedostepne.sh <source folder>
#   sprawdz_niedostepne.sh --samotest   (proves that the check finds the phrase)
set -uo pipefail
fraza='nie jest jeszcze dostępna'

sprawdz() {
    cd "$1" || return 2
    # The program's own sources, help pages and resources; tests may name the phrase.
    local znalezione
    znalezione=$(grep -rnIF --include='*.cpp' --include='*.h' --include='*.html' --include='*.ui' \
                 --include='*.txt' --include='*.ini' --include='*.xml' "$fraza" \
                 --exclude-dir='build*' --exclude-dir=.git --exclude-dir=tests --exclude-dir=tools . )
    if [ -n "$znalezione" ]; then
        echo "Tekst \"$fraza\" w programie:"
        echo "$znalezione"
        return 1
    fi
    return 0
}

if [ "${1:-}" = --samotest ]; then
    tmp=$(mktemp -d) || exit 2
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/shell" "$tmp/tests/shell"
    echo 'Komunikat(QStringLiteral("Ta funkcja nie jest jeszcze dostępna"));' > "$tmp/tests/shell/A.cpp"
    sprawdz "$tmp" > /dev/null || { echo "samotest: a test's text was refused"; exit 1; }
    echo 'Komunikat(QStringLiteral("Ta funkcja nie jest jeszcze dostępna"));' > "$tmp/shell/B.cpp"
    if sprawdz "$tmp" > /dev/null; then
        echo "samotest: the phrase in a program source was not found"
        exit 1
    fi
    echo "samotest: OK"
    exit 0
fi
sprawdz "${1:?folder źródeł}"
