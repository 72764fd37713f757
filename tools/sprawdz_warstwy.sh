#!/usr/bin/env bash
# Layering check, run as a test: no library includes a header of a library
# above it, no Widgets or PrintSupport header appears under framework/core,
# domain or database (nor in their tests), and the link lists of CMakeLists.txt
# follow the same arrows.
#   sprawdz_warstwy.sh <source folder> [<Qt Widgets/PrintSupport header folder>...]
#   sprawdz_warstwy.sh --samotest   (proves that the check finds what it must)
set -uo pipefail

# Folder of each library; the longest matching prefix names a file's library.
declare -A FOLDER=(
    [framework/core]=framework_core [framework/ui]=framework_ui [domain]=domain
    [database]=database [dialogs]=dialogs [shell]=shell [hr]=hr
    [payroll_lists]=payroll_lists [transfers]=transfers [declarations]=declarations
    [reports]=reports [help_viewer]=help_viewer
)
# What each library may use directly; arrows point down only.
declare -A NIZEJ=(
    [framework_core]="" [framework_ui]="framework_core" [domain]="framework_core"
    [database]="domain" [dialogs]="database framework_ui" [shell]="dialogs"
    [hr]="shell" [payroll_lists]="shell" [transfers]="shell" [declarations]="transfers shell"
    [reports]="payroll_lists declarations transfers shell" [help_viewer]="framework_ui"
)
BEZ_WIDGETOW=" framework_core domain database "

# The library itself and everything below it.
dozwolone() {
    local wynik=" $1 " d
    for d in ${NIZEJ[$1]}; do
        wynik+="$(dozwolone "$d") "
    done
    echo "$wynik"
}

# Library of a path relative to the source folder (empty: none of ours).
biblioteka() {
    local sciezka=$1 f najlepszy=""
    for f in "${!FOLDER[@]}"; do
        if [[ $sciezka == "$f"/* && ${#f} -gt ${#najlepszy} ]]; then
            najlepszy=$f
        fi
    done
    [ -n "$najlepszy" ] && echo "${FOLDER[$najlepszy]}"
}

sprawdz() {
    local zrodla=$1
    shift
    local -a widgety=("$@")
    local bledy=0 plik wzgl bib wolno linia nazwa cel bibCel d
    cd "$zrodla" || return 2
    while IFS= read -r plik; do
        wzgl=${plik#./}
        if [[ $wzgl == tests/* ]]; then
            local folderTestu=${wzgl#tests/}
            folderTestu=${folderTestu%%/*}
            bib=""
            for d in "${!FOLDER[@]}"; do
                [ "${FOLDER[$d]}" = "$folderTestu" ] && bib=$folderTestu
            done
            [ -z "$bib" ] && continue
        else
            bib=$(biblioteka "$wzgl")
            [ -z "$bib" ] && continue
        fi
        wolno=$(dozwolone "$bib")
        while IFS= read -r linia; do
            if [[ $linia =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
                nazwa=${BASH_REMATCH[1]}
                [[ $nazwa == */* ]] || continue # the same folder, the test kit or a generated header
                bibCel=$(biblioteka "$nazwa")
                [ -z "$bibCel" ] && continue
                if [[ $wolno != *" $bibCel "* ]]; then
                    echo "$wzgl: $bib nie może dołączać \"$nazwa\" ($bibCel leży wyżej)"
                    bledy=$((bledy + 1))
                fi
            elif [[ $linia =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
                [[ $BEZ_WIDGETOW == *" $bib "* ]] || continue
                nazwa=${BASH_REMATCH[1]}
                cel=""
                if [[ $nazwa == QtWidgets/* || $nazwa == QtPrintSupport/* || $nazwa == QtWidgets || $nazwa == QtPrintSupport ]]; then
                    cel=$nazwa
                else
                    for d in "${widgety[@]}"; do
                        [ -f "$d/$nazwa" ] && cel=$nazwa
                    done
                fi
                if [ -n "$cel" ]; then
                    echo "$wzgl: $bib nie może dołączać nagłówka Widgets/PrintSupport <$nazwa>"
                    bledy=$((bledy + 1))
                fi
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$plik")
    done < <(find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o \
                    \( -name '*.cpp' -o -name '*.h' \) -print | sort)

    # The link lists: zv_biblioteka(name folder LIBS ...) may name only libraries below.
    local nazwaBib reszta l
    while IFS= read -r linia; do
        [[ $linia =~ ^[[:space:]]*zv_biblioteka\([[:space:]]*([a-z_]+)[[:space:]]+[^[:space:]]+(.*)\) ]] || continue
        nazwaBib=${BASH_REMATCH[1]}
        reszta=${BASH_REMATCH[2]}
        if [ -z "${NIZEJ[$nazwaBib]+x}" ]; then
            echo "CMakeLists.txt: biblioteka $nazwaBib nie ma miejsca w warstwach"
            bledy=$((bledy + 1))
            continue
        fi
        wolno=$(dozwolone "$nazwaBib")
        for l in $reszta; do
            [[ $l == zv_* ]] || continue
            if [[ $wolno != *" ${l#zv_} "* ]]; then
                echo "CMakeLists.txt: $nazwaBib nie może łączyć $l"
                bledy=$((bledy + 1))
            fi
        done
    done < CMakeLists.txt

    if [ "$bledy" -gt 0 ]; then
        echo "Naruszenia warstw: $bledy"
        return 1
    fi
    echo "Warstwy zachowane."
    return 0
}

samotest() {
    local t
    t=$(mktemp -d) || return 2
    trap 'rm -rf "$t"' RETURN
    mkdir -p "$t/domain" "$t/database" "$t/framework/core" "$t/tests/domain" "$t/qt/QtWidgets"
    touch "$t/qt/QtWidgets/QWidget"
    printf 'zv_biblioteka(domain domain LIBS zv_framework_core)\n' > "$t/CMakeLists.txt"
    printf '#include "framework/core/A.h"\n#include <QString>\n' > "$t/domain/Dobry.cpp"
    if ! sprawdz "$t" "$t/qt/QtWidgets" > /dev/null; then
        echo "samotest: czysty układ odrzucony"
        return 1
    fi
    local przypadek
    for przypadek in 'domain/Zly.cpp:#include "database/B.h"' \
                     'framework/core/Zly.h:  #  include "domain/C.h"' \
                     'database/Zly.cpp:#include <QWidget>' \
                     'tests/domain/ZlyTest.cpp:#include <QtWidgets/QMessageBox>' \
                     'CMakeLists.txt:zv_biblioteka(domain domain LIBS zv_database)'; do
        local plik=${przypadek%%:*}
        cp "$t/CMakeLists.txt" "$t/CMakeLists.bak"
        printf '%s\n' "${przypadek#*:}" >> "$t/$plik"
        if sprawdz "$t" "$t/qt/QtWidgets" > /dev/null; then
            echo "samotest: nie wykryto: ${przypadek}"
            return 1
        fi
        [ "$plik" = CMakeLists.txt ] && mv "$t/CMakeLists.bak" "$t/CMakeLists.txt" || rm -f "$t/$plik"
    done
    echo "samotest: każde naruszenie wykryte."
}

if [ "${1:-}" = --samotest ]; then
    samotest
    exit $?
fi
[ $# -ge 1 ] || { echo "użycie: $0 <folder źródeł> [<folder nagłówków Qt Widgets>...]" >&2; exit 2; }
sprawdz "$@"
