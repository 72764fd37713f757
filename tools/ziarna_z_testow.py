#!/usr/bin/env python3
"""Seeds of a fuzz driver from the tests: every string literal of the named
test sources (adjacent literals joined, escapes resolved), the literals of each
test case joined by line breaks, and every data file named as is.

    ziarna_z_testow.py <seed folder> <test source or data file>...
"""
import hashlib
import pathlib
import re
import sys

# One C++ string literal: an optional prefix, then a raw or an ordinary body.
LITERAL = re.compile(r'(?:u8|u|U|L)?(?:R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)")', re.S)
ESCAPE = re.compile(r'\\(x[0-9a-fA-F]+|[0-7]{1,3}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)', re.S)
PROSTE = {'n': b'\n', 'r': b'\r', 't': b'\t', '0': b'\0', 'a': b'\a', 'b': b'\b', 'f': b'\f', 'v': b'\v'}


def bajty_literalu(tresc):
    wynik = bytearray()
    poz = 0
    for m in ESCAPE.finditer(tresc):
        wynik += tresc[poz:m.start()].encode('utf-8')
        e = m.group(1)
        if e[0] == 'x':
            wynik.append(int(e[1:], 16) & 0xFF)
        elif e[0] in 'uU':
            wynik += chr(int(e[1:], 16)).encode('utf-8', 'surrogatepass')
        elif e[0] in '01234567':
            wynik.append(int(e, 8) & 0xFF)
        else:
            wynik += PROSTE.get(e, e.encode('utf-8'))
        poz = m.end()
    wynik += tresc[poz:].encode('utf-8')
    return bytes(wynik)


def literaly(tekst):
    """Literals of a source text, adjacent ones joined into one."""
    # Comments hold no seeds; a "//" inside a literal is rare enough to lose.
    tekst = re.sub(r'^\s*//.*$', '', tekst, flags=re.M)
    wynik = []
    koniec = -1
    for m in LITERAL.finditer(tekst):
        surowy = m.group(2) is not None
        b = m.group(2).encode('utf-8') if surowy else bajty_literalu(m.group(3))
        if wynik and tekst[koniec:m.start()].strip() == '':
            wynik[-1] += b
        else:
            wynik.append(b)
        koniec = m.end()
    return wynik


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    ziarna = set()
    for nazwa in sys.argv[2:]:
        p = pathlib.Path(nazwa)
        if p.suffix not in ('.cpp', '.h'):
            ziarna.add(p.read_bytes())
            continue
        tekst = p.read_text(encoding='utf-8')
        # Each test case's literals as lines: a whole INI, CSV or template.
        for przypadek in re.split(r'^(?=TEST(?:_F|_P)?\()', tekst, flags=re.M):
            lit = literaly(przypadek)
            ziarna.update(lit)
            if len(lit) > 1:
                ziarna.add(b'\n'.join(lit))
                ziarna.add(b'\r\n'.join(lit))
    ziarna.discard(b'')
    for z in ziarna:
        (folder / hashlib.sha1(z).hexdigest()).write_bytes(z)
    print(f'{folder}: {len(ziarna)} ziaren z testów')


if __name__ == '__main__':
    main()
