#pragma once
// The published PIT-4R schema with a stand-in for the tax-office list it
// imports, for the tests that validate a written PIT-4R.
#include "WalidacjaKedu.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QString>

// The PIT-4R schema with a stand-in for the office list it imports (not
// published with the others): the office code as four digits, in a catalog
// of the test's own chained to the shared one.
inline QString SchematPit4r(const QString& folder)
{
    const QString ns = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/");
    QDir().mkpath(folder + QStringLiteral("/kus"));
    QFile x(folder + QStringLiteral("/kus/KodyUrzedowSkarbowych_v8-0E.xsd"));
    EXPECT_TRUE(x.open(QIODevice::WriteOnly));
    x.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                           "targetNamespace=\"%1\" elementFormDefault=\"qualified\"><xsd:simpleType name=\"TKodUS\">"
                           "<xsd:restriction base=\"xsd:string\"><xsd:pattern value=\"[0-9]{4}\"/></xsd:restriction>"
                           "</xsd:simpleType></xsd:schema>")
                .arg(ns)
                .toUtf8());
    x.close();
    const QString katalog = folder + QStringLiteral("/catalog.xml");
    QFile f(katalog);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?><catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">"
                           "<rewriteURI uriStartString=\"%1\" rewritePrefix=\"%2/kus/\"/>"
                           "<rewriteSystem systemIdStartString=\"%1\" rewritePrefix=\"%2/kus/\"/>"
                           "<nextCatalog catalog=\"%3/catalog.xml\"/></catalog>")
                .arg(ns, folder, QStringLiteral(ZV_SCHEMATY))
                .toUtf8());
    f.close();
    xmlInitParser();
    xmlCatalogCleanup();
    xmlInitializeCatalog();
    xmlLoadCatalog(katalog.toUtf8().constData());
    return QStringLiteral(ZV_SCHEMATY) + QStringLiteral("/pit/crd.gov.pl/wzor/2023/11/07/12978/schemat.xsd");
}

