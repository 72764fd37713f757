#!/usr/bin/env bash
# Layering check, run as a test: no library includes a header of a library
# above it (by a quoted path from the source folder, a path relative to the
# including file, or an angle path of the tree), no Widgets or PrintSupport
# header appears under framework/core, domain or database (nor in their tests),
# no include loop joins two units (header and source) beyond the loops still
# standing, and the link lists of the CMake files (zv_biblioteka and every
# target_link_libraries) follow the same arrows.
#   sprawdz_warstwy.sh <source folder> [<Qt Widgets/PrintSupport header folder>...]
#   sprawdz_warstwy.sh --samotest   (proves that the check finds what it must)
# One awk pass reads every file: no process per file or include.
set -uo pipefail

sprawdz() {
    local zrodla=$1
    shift
    cd "$zrodla" || return 2
    # Build folders and the repository's own data are no sources; the Widgets
    # and PrintSupport folders answer which names <Name> may stand for.
    awk -v PLIKI=<(find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -type f -printf '%P\n' | sort) \
        -v WIDGETY=<(for d in "$@"; do [ -d "$d" ] && find "$d" -type f -printf '%P\n'; done) -f - <<'AWK'
function dodaj_bib(folder, nazwa, nizej) {
    FOLDER[folder] = nazwa
    NIZEJ[nazwa] = nizej
    BIB[nazwa] = 1
}
# The library itself and everything below it, as " a b c ".
function dozwolone(bib,    n, i, lista, wynik, kolejka, k, nast) {
    if (bib in DOZWOLONE) return DOZWOLONE[bib]
    wynik = " " bib " "
    kolejka = NIZEJ[bib]
    while (kolejka != "") {
        n = split(kolejka, lista, " ")
        kolejka = ""
        for (i = 1; i <= n; i++) {
            if (index(wynik, " " lista[i] " ")) continue
            wynik = wynik lista[i] " "
            kolejka = kolejka " " NIZEJ[lista[i]]
        }
    }
    DOZWOLONE[bib] = wynik
    return wynik
}
# "a/./b/../c" -> "a/c"; a path leaving the source folder starts with "../".
function normuj(sciezka,    n, czesci, i, wynik, m, stos) {
    n = split(sciezka, czesci, "/")
    m = 0
    for (i = 1; i <= n; i++) {
        if (czesci[i] == "" || czesci[i] == ".") continue
        if (czesci[i] == ".." && m > 0 && stos[m] != "..") { m--; continue }
        stos[++m] = czesci[i]
    }
    wynik = ""
    for (i = 1; i <= m; i++) wynik = wynik (i > 1 ? "/" : "") stos[i]
    return wynik
}
# Library of a path from the source folder (empty: none of ours); a test
# folder tests/<library>/ counts as its library.
function biblioteka(sciezka,    f, najlepszy, czesci) {
    if (substr(sciezka, 1, 6) == "tests/") {
        split(sciezka, czesci, "/")
        return (czesci[2] in BIB && index(substr(sciezka, 7), "/")) ? czesci[2] : ""
    }
    najlepszy = ""
    for (f in FOLDER)
        if (substr(sciezka, 1, length(f) + 1) == f "/" && length(f) > length(najlepszy))
            najlepszy = f
    return najlepszy == "" ? "" : FOLDER[najlepszy]
}
function naruszenie(tekst) {
    print tekst
    BLEDY++
}
function bez_widgetow(bib) {
    return index(" framework_core domain database ", " " bib " ") > 0
}
function czy_widgety(nazwa) {
    return nazwa ~ /^Qt(Widgets|PrintSupport)(\/|$)/ || (nazwa in WIDGET)
}
# One #include line of file `plik` (library `bib`, folder `katalog`).
function dolaczenie(plik, bib, katalog, linia,    nazwa, koniec, obok, odKorzenia, cel, bibCel, katowy) {
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", linia)
    katowy = substr(linia, 1, 1) == "<"
    if (!katowy && substr(linia, 1, 1) != "\"") return
    koniec = index(substr(linia, 2), katowy ? ">" : "\"")
    if (koniec == 0) return
    nazwa = substr(linia, 2, koniec - 1)
    # As the compiler looks: a quoted name beside the including file first,
    # then from the source folder (on every library's include path).
    odKorzenia = normuj(nazwa)
    cel = odKorzenia
    if (!katowy) {
        obok = normuj(katalog "/" nazwa)
        if ((obok in PLIK) || (!(odKorzenia in PLIK) && nazwa ~ /^\.\.?\//)) cel = obok
    }
    bibCel = biblioteka(cel)
    if (substr(plik, 1, 6) != "tests/" && bibCel != "" && substr(cel, 1, 6) != "tests/" && (cel in PLIK))
        krawedz(jednostka(plik), jednostka(cel))
    if (bibCel != "" && !index(dozwolone(bib), " " bibCel " ")) {
        if (katowy) naruszenie(plik ": " bib " nie może dołączać <" nazwa "> (" bibCel " leży wyżej)")
        else naruszenie(plik ": " bib " nie może dołączać \"" nazwa "\" (" bibCel " leży wyżej)")
    }
    if (katowy && bez_widgetow(bib) && czy_widgety(nazwa))
        naruszenie(plik ": " bib " nie może dołączać nagłówka Widgets/PrintSupport <" nazwa ">")
}
# A unit is a header and its source: "domain/Skladniki".
function jednostka(sciezka) {
    sub(/\.(h|cpp)$/, "", sciezka)
    return sciezka
}
function krawedz(od, do_) {
    if (od == do_ || ((od, do_) in KRAWEDZ)) return
    KRAWEDZ[od, do_] = 1
    SASIEDZI[od] = SASIEDZI[od] " " do_
    JEDNOSTKI[od] = JEDNOSTKI[do_] = 1
}
# Units sorted and joined by single spaces.
function posortowane(tekst,    n, t, i, j, x, wynik) {
    n = split(tekst, t, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && t[j - 1] > t[j]; j--) { x = t[j]; t[j] = t[j - 1]; t[j - 1] = x }
    wynik = ""
    for (i = 1; i <= n; i++) wynik = wynik (i > 1 ? " " : "") t[i]
    return wynik
}
# A loop is let pass only inside one of the standing loops of STARE.
function stara_petla(petla,    n, czlonkowie, i, s) {
    n = split(petla, czlonkowie, " ")
    for (s in STARE) {
        for (i = 1; i <= n; i++)
            if (!index(" " STARE[s] " ", " " czlonkowie[i] " ")) break
        if (i > n) return 1
    }
    return 0
}
# Tarjan's strongly connected components over the unit includes: every
# component of more than one unit is a loop.
function tarjan(v,    n, lista, i, w, petla, k) {
    IDX[v] = LOW[v] = ++LICZNIK
    STOS[++WYS] = v
    NASTOSIE[v] = 1
    n = split(SASIEDZI[v], lista, " ")
    for (i = 1; i <= n; i++) {
        w = lista[i]
        if (!(w in IDX)) {
            tarjan(w)
            if (LOW[w] < LOW[v]) LOW[v] = LOW[w]
        } else if ((w in NASTOSIE) && IDX[w] < LOW[v])
            LOW[v] = IDX[w]
    }
    if (LOW[v] != IDX[v]) return
    petla = ""
    k = 0
    do {
        w = STOS[WYS--]
        delete NASTOSIE[w]
        petla = petla " " w
        k++
    } while (w != v)
    petla = posortowane(petla)
    if (k > 1 && !stara_petla(petla))
        naruszenie("pętla dołączeń między jednostkami: " petla)
}
# Arguments of every call of `polecenie(...)` in `tekst` (comments removed),
# one per element of `wynik`, words separated by single spaces.
function wywolania(tekst, polecenie,    n, poz, reszta, i, glebokosc, znak, argumenty, przed) {
    n = 0
    reszta = tekst
    while ((poz = index(reszta, polecenie "(")) > 0) {
        przed = poz > 1 ? substr(reszta, poz - 1, 1) : " "
        reszta = substr(reszta, poz + length(polecenie) + 1)
        if (przed ~ /[A-Za-z0-9_]/) continue
        glebokosc = 1
        for (i = 1; i <= length(reszta) && glebokosc > 0; i++) {
            znak = substr(reszta, i, 1)
            if (znak == "(") glebokosc++
            else if (znak == ")") glebokosc--
        }
        argumenty = substr(reszta, 1, i - 2)
        gsub(/[ \t\n]+/, " ", argumenty)
        sub(/^ /, "", argumenty)
        WYNIK[++n] = argumenty
        reszta = substr(reszta, i)
    }
    return n
}
# What a link list of `cel` may name; returns 0 for a target the layers do
# not govern (the program, benchmarks, fuzz drivers, a name in a variable).
function warstwa_celu(cel,    bib) {
    if (cel == "zv_testkit_rdzen") { WARSTWA = "framework_core"; KIT = ""; return 1 }
    if (cel == "zv_testkit_okna") { WARSTWA = "framework_ui"; KIT = ""; return 1 }
    if (cel ~ /^zv_/ && (substr(cel, 4) in BIB)) { WARSTWA = substr(cel, 4); KIT = ""; return 1 }
    if (cel ~ /^test_/ && (substr(cel, 6) in BIB)) {
        WARSTWA = substr(cel, 6)
        KIT = bez_widgetow(WARSTWA) ? " zv_testkit_rdzen " : " zv_testkit_rdzen zv_testkit_okna "
        return 1
    }
    return 0
}
function sprawdz_liste(plik, cel, n, slowa, od,    i, s, wolno) {
    if (!warstwa_celu(cel)) return
    wolno = dozwolone(WARSTWA)
    for (i = od; i <= n; i++) {
        s = slowa[i]
        if (s ~ /^zv_/ && !index(wolno, " " substr(s, 4) " ") && !index(KIT, " " s " "))
            naruszenie(plik ": " cel " nie może łączyć " s)
        else if (bez_widgetow(WARSTWA) && s ~ /^Qt6?::(Widgets|PrintSupport)$/)
            naruszenie(plik ": " cel " nie może łączyć " s)
    }
}
function sprawdz_cmake(plik,    linia, tekst, n, i, slowa, k, nazwa) {
    tekst = ""
    while ((getline linia < plik) > 0) {
        sub(/#.*/, "", linia)
        tekst = tekst linia "\n"
    }
    close(plik)
    # zv_biblioteka(name folder LIBS ...)
    n = wywolania(tekst, "zv_biblioteka")
    for (i = 1; i <= n; i++) {
        k = split(WYNIK[i], slowa, " ")
        nazwa = slowa[1]
        if (nazwa ~ /^\$/) continue
        if (!(nazwa in BIB)) {
            naruszenie(plik ": biblioteka " nazwa " nie ma miejsca w warstwach")
            continue
        }
        sprawdz_liste(plik, "zv_" nazwa, k, slowa, 3)
    }
    # target_link_libraries(target [PUBLIC|PRIVATE|INTERFACE] ...)
    n = wywolania(tekst, "target_link_libraries")
    for (i = 1; i <= n; i++) {
        k = split(WYNIK[i], slowa, " ")
        sprawdz_liste(plik, slowa[1], k, slowa, 2)
    }
}
BEGIN {
    # Folder of each library and what it may use directly; arrows point down only.
    dodaj_bib("framework/core", "framework_core", "")
    dodaj_bib("framework/ui", "framework_ui", "framework_core")
    dodaj_bib("domain", "domain", "framework_core")
    dodaj_bib("database", "database", "domain")
    dodaj_bib("dialogs", "dialogs", "database framework_ui")
    dodaj_bib("shell", "shell", "dialogs")
    dodaj_bib("hr", "hr", "shell")
    dodaj_bib("payroll_lists", "payroll_lists", "shell")
    dodaj_bib("transfers", "transfers", "shell")
    dodaj_bib("declarations", "declarations", "transfers shell")
    dodaj_bib("reports", "reports", "payroll_lists declarations transfers shell")
    dodaj_bib("help_viewer", "help_viewer", "framework_ui")

    # Include loops standing today, each to be broken by an interface or by
    # moving the shared part down; no unit may join them and no new loop may
    # form.
    STARE[1] = "database/dostep/Polaczenie database/dostep/Pole database/dostep/SilnikFiltru database/dostep/ZbiorDanych"
    STARE[2] = "dialogs/PytajNiePokazuj dialogs/PytajZtabela"
    STARE[3] = "shell/AkcjePowloki shell/Centrala"

    while ((getline linia < WIDGETY) > 0) WIDGET[linia] = 1
    n = 0
    while ((getline linia < PLIKI) > 0) { PLIK[linia] = 1; LISTA[++n] = linia }
    BLEDY = 0
    for (p = 1; p <= n; p++) {
        plik = LISTA[p]
        if (plik ~ /(^|\/)CMakeLists\.txt$/ || plik ~ /\.cmake$/) { sprawdz_cmake(plik); continue }
        if (plik !~ /\.(cpp|h)$/) continue
        bib = biblioteka(plik)
        if (bib == "") continue
        katalog = plik
        sub(/\/[^\/]*$/, "", katalog)
        while ((getline linia < plik) > 0)
            if (linia ~ /^[ \t]*#[ \t]*include/) dolaczenie(plik, bib, katalog, linia)
        close(plik)
    }
    for (v in JEDNOSTKI)
        if (!(v in IDX)) tarjan(v)
    if (BLEDY > 0) {
        print "Naruszenia warstw: " BLEDY
        exit 1
    }
    print "Warstwy zachowane."
    exit 0
}
AWK
}

samotest() {
    local t
    t=$(mktemp -d) || return 2
    trap 'rm -rf "$t"' RETURN
    mkdir -p "$t/domain" "$t/database" "$t/framework/core" "$t/tests/domain" "$t/tests/database" \
             "$t/shell" "$t/qt/QtWidgets"
    touch "$t/qt/QtWidgets/QWidget" "$t/domain/A.h" "$t/tests/database/Pomoc.h" "$t/domain/Jeden.h" "$t/domain/Dwa.h"
    printf '#include "domain/Jeden.h"\n#include "Dwa.h"\n' > "$t/domain/Jeden.cpp"
    printf 'zv_biblioteka(domain domain LIBS zv_framework_core)\n' > "$t/CMakeLists.txt"
    printf 'target_link_libraries(zv_testkit_rdzen PUBLIC zv_framework_core)\n' >> "$t/CMakeLists.txt"
    printf 'target_link_libraries(Zorvant PRIVATE zv_shell\n  zv_domain)\n' >> "$t/CMakeLists.txt"
    printf '#include "framework/core/A.h"\n#include "A.h"\n#include "../domain/A.h"\n#include <QString>\n#include <domain/A.h>\n' \
        > "$t/domain/Dobry.cpp"
    printf '#include "../domain/A.h"\n#include "Pomoc.h"\n' > "$t/tests/database/DobryTest.cpp"
    if ! sprawdz "$t" "$t/qt/QtWidgets" > /dev/null; then
        echo "samotest: czysty układ odrzucony"
        sprawdz "$t" "$t/qt/QtWidgets"
        return 1
    fi
    local przypadek
    for przypadek in 'domain/Zly.cpp:#include "database/B.h"' \
                     'framework/core/Zly.h:  #  include "domain/C.h"' \
                     'database/Zly.cpp:#include "../shell/D.h"' \
                     'domain/Zly.cpp:#include <shell/E.h>' \
                     'tests/domain/ZlyTest.cpp:#include "../database/Pomoc.h"' \
                     'database/Zly.cpp:#include <QWidget>' \
                     'domain/Dwa.cpp:#include "Jeden.h"' \
                     'tests/domain/ZlyTest.cpp:#include <QtWidgets/QMessageBox>' \
                     'CMakeLists.txt:zv_biblioteka(domain domain LIBS zv_database)' \
                     'CMakeLists.txt:target_link_libraries(zv_domain PUBLIC zv_database)' \
                     'CMakeLists.txt:target_link_libraries(test_domain PRIVATE\n  zv_testkit_okna)' \
                     'CMakeLists.txt:target_link_libraries(zv_database PRIVATE Qt6::Widgets)'; do
        local plik=${przypadek%%:*}
        cp "$t/CMakeLists.txt" "$t/CMakeLists.bak"
        printf '%b\n' "${przypadek#*:}" >> "$t/$plik"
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
