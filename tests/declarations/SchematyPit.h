#pragma once
// The PIT-11 schemas for the tests: the published ones under the shared pit
// folder, and the stand-ins the 1-1E edition needs offline.
#include "PlikPit.h"
#include "WalidacjaKedu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The schema under the pit folder with the shared catalog loaded.
inline QString SchematPit(const QString& plik)
{
    const QString katalog = QStringLiteral(ZV_SCHEMATY);
    xmlInitParser();
    xmlInitializeCatalog();
    xmlLoadCatalog((katalog + QStringLiteral("/catalog.xml")).toUtf8().constData());
    return katalog + QStringLiteral("/pit/") + plik;
}

// Stand-ins for the three schemas the 1-1E edition imports that are not
// published with the others: the later editions moved to its namespace date,
// the country types added; a catalog of its own chained to the shared one.
inline QString SchematStaryZZastepcami(const QString& folder)
{
    const QString wsp = QStringLiteral(ZV_SCHEMATY) + QStringLiteral("/pit/crd.gov.pl/xml/schematy/dziedzinowe/mf/");
    const QString cel = folder + QStringLiteral("/mf/2022/03/15/eD/");
    auto przenies = [&](const QString& z, const QString& doPliku, const QString& dodatek) {
        QString t = QString::fromUtf8(Czytaj(wsp + z));
        t.replace(QStringLiteral("2024/07/08"), QStringLiteral("2022/03/15"));
        t.replace(QStringLiteral("2024/10/08"), QStringLiteral("2022/03/15"));
        t.replace(QStringLiteral("StrukturyDanych_v13-0E"), QStringLiteral("StrukturyDanych_v11-0E"));
        if (!dodatek.isEmpty())
            t.replace(QStringLiteral("</xsd:schema>"), dodatek + QStringLiteral("</xsd:schema>"));
        QDir().mkpath(QFileInfo(cel + doPliku).path());
        QFile f(cel + doPliku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.toUtf8());
    };
    const QString kraje = QStringLiteral(
        "<xsd:simpleType name=\"TKodKraju\"><xsd:restriction base=\"xsd:string\"><xsd:pattern value=\"[A-Z]{2}\"/>"
        "</xsd:restriction></xsd:simpleType><xsd:simpleType name=\"TKodKrajuWydania\"><xsd:restriction base=\"xsd:string\">"
        "<xsd:pattern value=\"[A-Z]{2}\"/></xsd:restriction></xsd:simpleType>");
    przenies(QStringLiteral("2024/07/08/eD/DefinicjeTypy/StrukturyDanych_v13-0E.xsd"),
             QStringLiteral("DefinicjeTypy/StrukturyDanych_v11-0E.xsd"), kraje);
    przenies(QStringLiteral("2024/07/08/eD/ORDZU/ORD-ZU(3)_v11-0E.xsd"), QStringLiteral("ORDZU/ORD-ZU(3)_v9-0E.xsd"), QString());
    przenies(QStringLiteral("2024/10/08/eD/PITR/PIT-R(22)_Z_v1-0E.xsd"), QStringLiteral("PITR/PIT-R(21)_Z_v1-0E.xsd"), QString());
    const QString katalog = folder + QStringLiteral("/catalog.xml");
    QFile f(katalog);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?><catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">"
                           "<rewriteURI uriStartString=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/03/15/\" "
                           "rewritePrefix=\"%1/mf/2022/03/15/\"/>"
                           "<rewriteSystem systemIdStartString=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/03/15/\" "
                           "rewritePrefix=\"%1/mf/2022/03/15/\"/>"
                           "<nextCatalog catalog=\"%2/catalog.xml\"/></catalog>")
                .arg(folder, QStringLiteral(ZV_SCHEMATY))
                .toUtf8());
    f.close();
    xmlCatalogCleanup();
    xmlInitializeCatalog();
    xmlLoadCatalog(katalog.toUtf8().constData());
    return QStringLiteral(ZV_SCHEMATY) + QStringLiteral("/pit/crd.gov.pl/wzor/2022/11/09/11890/schemat.xsd");
}

} // namespace
