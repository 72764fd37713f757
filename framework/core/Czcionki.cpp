#include "framework/core/Czcionki.h"

#include <QFont>
#include <array>
#include <utility>

namespace {
// Liberation 2 is metric-compatible with the first three. Tahoma has no
// metric twin among the installed faces; Liberation Sans is the closest in
// advance widths (within a few per cent) and keeps forms from overflowing.
constexpr std::array<std::pair<const char*, const char*>, 4> kZastepcze{{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "Liberation Sans"},
}};
} // namespace

QString CzcionkaZastepcza(const QString& nazwa)
{
    for (const auto& [windows, nasza] : kZastepcze)
        if (nazwa.compare(QLatin1String(windows), Qt::CaseInsensitive) == 0)
            return QLatin1String(nasza);
    return nazwa;
}

void PodstawCzcionkiZastepcze()
{
    for (const auto& [windows, nasza] : kZastepcze) {
        const QString w = QLatin1String(windows);
        QFont::removeSubstitutions(w);
        QFont::insertSubstitution(w, QLatin1String(nasza));
    }
}
