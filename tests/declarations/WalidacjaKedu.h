#pragma once
// Validation of a written KEDU file against the published schema.
#include "declarations/PaczkaZus.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

// The validator's messages; empty when the file is valid.
inline QString Waliduj(const QByteArray& xml, const QString& xsd)
{
    QString bledy;
    xmlSetStructuredErrorFunc(&bledy, [](void* ctx, xmlError* e) {
        *static_cast<QString*>(ctx) += QString::fromUtf8(e->message);
    });
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(xsd.toUtf8().constData());
    xmlSchemaPtr s = pc ? xmlSchemaParse(pc) : nullptr;
    if (!s) {
        bledy += QStringLiteral("(schemat nie wczytany)");
    } else {
        xmlDocPtr d = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "kedu.xml", nullptr, XML_PARSE_NONET);
        xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
        if (!d || xmlSchemaValidateDoc(vc, d) != 0)
            bledy += QStringLiteral("(niezgodny)");
        xmlSchemaFreeValidCtxt(vc);
        if (d)
            xmlFreeDoc(d);
        xmlSchemaFree(s);
    }
    if (pc)
        xmlSchemaFreeParserCtxt(pc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return bledy;
}

// The current KEDU schema with the catalog of what it imports loaded; empty
// when the schemas are not installed.
inline QString SchematKeduAktualny()
{
    const QString katalog = QStringLiteral(ZV_SCHEMATY);
    const QString xsd = katalog + QStringLiteral("/kedu/") + WersjaKeduAktualna().plikSchematu;
    if (!QFile::exists(xsd) || !QFile::exists(katalog + QStringLiteral("/catalog.xml")))
        return QString();
    xmlInitParser();
    xmlInitializeCatalog();
    xmlLoadCatalog((katalog + QStringLiteral("/catalog.xml")).toUtf8().constData());
    return xsd;
}
