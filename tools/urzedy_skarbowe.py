#!/usr/bin/env python3
"""Writes the tax offices a new installation starts with (database/zasiew/UrzedySkarbowe.txt)
from the Ministry of Finance code list of tax offices (KodyUrzedowSkarbowychExWUS schema).

Usage: tools/urzedy_skarbowe.py SCHEMA.xsd [OUTPUT]
One office a line: the 4-digit code, a tab, the office's name; in the schema's order, UTF-8.
"""
import sys
import xml.etree.ElementTree as ET

XSD = "{http://www.w3.org/2001/XMLSchema}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    wyjscie = sys.argv[2] if len(sys.argv) == 3 else "database/zasiew/UrzedySkarbowe.txt"
    linie = []
    for e in ET.parse(sys.argv[1]).getroot().iter(XSD + "enumeration"):
        kod = e.get("value")
        nazwa = " ".join(e.find(XSD + "annotation/" + XSD + "documentation").text.split())
        if not (len(kod) == 4 and kod.isdigit()) or not nazwa or len(nazwa) > 70:
            sys.exit("niepoprawny urząd: %r %r" % (kod, nazwa))
        linie.append(kod + "\t" + nazwa + "\n")
    with open(wyjscie, "w", encoding="utf-8", newline="\n") as f:
        f.writelines(linie)
    print("%d urzędów -> %s" % (len(linie), wyjscie))


if __name__ == "__main__":
    main()
