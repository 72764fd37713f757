/*
 * Finds Qt's Polish translation in Qt's translations folder and installs it into the application
 * once, so that Qt's own texts appear in Polish.
 */
#include "framework/ui/TlumaczenieQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const QString kNazwa = QStringLiteral("qtbase_pl");

} // namespace

QString PlikTlumaczeniaQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + kNazwa + QStringLiteral(".qm");
}

bool ZaladujTlumaczenieQt()
{
    // Owned by the application: a later application object loads it anew.
    static QPointer<QTranslator> zaladowany;
    if (zaladowany)
        return true;
    auto* tlumacz = new QTranslator(QCoreApplication::instance());
    // On a failed load or install, the translator is deleted and not remembered, so a later call
    // tries again.
    if (!tlumacz->load(PlikTlumaczeniaQt()) || !QCoreApplication::installTranslator(tlumacz)) {
        delete tlumacz;
        return false;
    }
    zaladowany = tlumacz;
    return true;
}
