#!/usr/bin/env python3
"""Lists the C++ functions longer than a limit (150 lines unless given).

    tools/dlugie_funkcje.py [--limit N] [--count] [folder or file ...]

Reads every .cpp and .h under the folders (the library folders and program/
when none is given), skipping build folders. A function is a body opened by a
brace after a parameter list outside any other function body; lambdas and
local classes count within the function around them. Its length runs from the
line its name stands on to the line of its closing brace. Prints
"lines<TAB>file:line<TAB>name", longest first; --count prints only how many.
"""
import argparse
import os
import re
import sys

FOLDERY = ["framework", "domain", "database", "dialogs", "shell", "hr", "payroll_lists", "transfers",
           "declarations", "reports", "program", "help_viewer"]
NIE_FUNKCJE = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "static_assert"}


def bez_komentarzy(tekst):
    """The text with comments, string and character literals blanked, lines kept."""
    wynik = []
    i, n = 0, len(tekst)
    while i < n:
        c = tekst[i]
        if tekst.startswith("//", i):
            j = tekst.find("\n", i)
            j = n if j < 0 else j
            wynik.append(" " * (j - i))
            i = j
        elif tekst.startswith("/*", i):
            j = tekst.find("*/", i + 2)
            j = n if j < 0 else j + 2
            wynik.append(re.sub(r"[^\n]", " ", tekst[i:j]))
            i = j
        elif c == 'R' and tekst.startswith('R"', i) and (i == 0 or not (tekst[i - 1].isalnum() or tekst[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', tekst[i:])
            if not m:
                wynik.append(c)
                i += 1
                continue
            koniec = ")" + m.group(1) + '"'
            j = tekst.find(koniec, i + m.end())
            j = n if j < 0 else j + len(koniec)
            wynik.append('""' + re.sub(r"[^\n]", " ", tekst[i + 2:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and tekst[i - 1].isalnum():  # a digit separator
                wynik.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and tekst[j] != c and tekst[j] != "\n":
                j += 2 if tekst[j] == "\\" else 1
            j = min(j + 1, n)
            wynik.append(c + re.sub(r"[^\n]", " ", tekst[i + 1:j - 1]) + c)
            i = j
        else:
            wynik.append(c)
            i += 1
    return "".join(wynik)


def nazwa_funkcji(naglowek):
    """The function's name when the text before a brace ends a function head, else None."""
    h = re.sub(r"\s+", " ", naglowek).strip()
    if not h or h.startswith("#"):
        return None
    if re.match(r"^(namespace|class|struct|union|enum|extern)\b", h) or re.search(r"\b(class|struct|union|enum)\s+\w+[^()]*$", h):
        return None
    # The constructor's initialiser list: the head is what stands before it.
    glowa = h
    m = re.search(r"\)\s*(const\s*)?(noexcept\s*)?:\s*\w", glowa)
    if m:
        glowa = glowa[: m.start() + 1]
    glowa = re.sub(r"\)\s*(const|override|final|noexcept|mutable|volatile|&|&&|\s)*(->[^{]*)?$", ")", glowa)
    if not glowa.endswith(")"):
        return None
    # The name before the first parenthesis of the parameter list.
    glebokosc = 0
    for k in range(len(glowa) - 1, -1, -1):
        if glowa[k] == ")":
            glebokosc += 1
        elif glowa[k] == "(":
            glebokosc -= 1
            if glebokosc == 0:
                przed = glowa[:k].rstrip()
                m = re.search(r"((?:[\w~]+(?:<[^()]*>)?::)*(?:operator\s*[^\s(]+|~?\w+))$", przed)
                if not m:
                    return None
                nazwa = m.group(1)
                if nazwa.split("::")[-1] in NIE_FUNKCJE or "=" in przed[: m.start()].split(",")[-1][-2:]:
                    return None
                if re.search(r"(=|return|\[[^\]]*\])\s*$", przed[: m.start()]):
                    return None
                return nazwa
    return None


def funkcje(sciezka):
    with open(sciezka, encoding="utf-8", errors="replace") as f:
        tekst = bez_komentarzy(f.read())
    # Preprocessor lines stand apart from the code.
    tekst = re.sub(r"(?m)^[ \t]*#.*(\\\n.*)*$", lambda m: re.sub(r"[^\n]", " ", m.group(0)), tekst)
    stos = []  # per open brace: the function started there or None, and whether inside a function
    poczatek = 0  # where the text of the current declaration starts
    wynik = []
    for i, c in enumerate(tekst):
        if c == "{":
            wewnatrz = any(s[0] is not None or s[1] for s in stos)
            nazwa = None if wewnatrz else nazwa_funkcji(tekst[poczatek:i])
            if nazwa:
                naglowek = tekst[poczatek:i]
                przesuniecie = len(naglowek) - len(naglowek.lstrip())
                linia = tekst.count("\n", 0, poczatek + przesuniecie) + 1
                stos.append((nazwa, wewnatrz, linia))
            else:
                stos.append((None, wewnatrz, 0))
            poczatek = i + 1
        elif c == "}":
            if stos:
                nazwa, _, linia = stos.pop()
                if nazwa:
                    koniec = tekst.count("\n", 0, i) + 1
                    wynik.append((koniec - linia + 1, linia, nazwa))
            poczatek = i + 1
        elif c == ";":
            poczatek = i + 1
        elif c == ":" and not any(s[0] is not None or s[1] for s in stos):
            # "public:" and the like end a declaration; "::" and an initialiser list do not.
            przed = tekst[poczatek:i].strip()
            if przed in ("public", "protected", "private", "signals", "public slots", "private slots",
                         "protected slots", "Q_SIGNALS", "Q_SLOTS") or przed.endswith(("public", "protected", "private")):
                poczatek = i + 1
    return wynik


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--limit", type=int, default=150)
    p.add_argument("--count", action="store_true")
    p.add_argument("foldery", nargs="*")
    a = p.parse_args()
    korzen = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    foldery = a.foldery or [os.path.join(korzen, f) for f in FOLDERY]
    dlugie = []
    for folder in foldery:
        if os.path.isfile(folder):
            for dlugosc, linia, nazwa in funkcje(folder):
                if dlugosc > a.limit:
                    dlugie.append((dlugosc, os.path.relpath(folder, korzen), linia, nazwa))
            continue
        for sciezka_folderu, podfoldery, pliki in os.walk(folder):
            podfoldery[:] = sorted(d for d in podfoldery if not d.startswith(("build", ".")))
            for plik in sorted(pliki):
                if plik.endswith((".cpp", ".h")):
                    sciezka = os.path.join(sciezka_folderu, plik)
                    for dlugosc, linia, nazwa in funkcje(sciezka):
                        if dlugosc > a.limit:
                            dlugie.append((dlugosc, os.path.relpath(sciezka, korzen), linia, nazwa))
    dlugie.sort(key=lambda d: (-d[0], d[1], d[2]))
    if a.count:
        print(len(dlugie))
    else:
        for dlugosc, sciezka, linia, nazwa in dlugie:
            print(f"{dlugosc}\t{sciezka}:{linia}\t{nazwa}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
