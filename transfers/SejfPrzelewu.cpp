/*
 * Turns a person or firm record from the drag-and-drop store into a transfer party. StronaZSejfu
 * picks the record by kind and hands firms to StronaZFirmy, and both use DwieCzesci to put an
 * address on one line.
 */
#include "transfers/SejfPrzelewu.h"

#include "framework/core/SchowekRekordow.h"

namespace {

// Joins the two whitespace-simplified parts with two spaces only when both are non-empty. For
// example, "Long 5" and "00-001 Town" give "Long 5  00-001 Town", while an empty second part gives
// just "Long 5".
QString DwieCzesci(const QString& a, const QString& b)
{
    const QString x = a.simplified(), y = b.simplified();
    return x.isEmpty() || y.isEmpty() ? QString(x + y) : QString(x + QStringLiteral("  ") + y);
}

} // namespace

TstronaPrzelewu StronaZFirmy(const TpublicznySejfFirm& f)
{
    TstronaPrzelewu s;
    s.ElemSp[1] = f.FirmaNazwa.trimmed();
    // Code and town are joined by one space. The outer trim drops that space when either is empty,
    // so a firm with only a town gives "Town".
    s.ElemSp[2] = DwieCzesci(f.FirmaUlica, QString(f.FirmaKod.trimmed() + u' ' + f.FirmaMiasto.trimmed()).trimmed());
    s.ElemSp[3] = f.FirmaKonto.trimmed();
    s.ElemSp[4] = f.FirmaBank.trimmed();
    return s;
}

TstronaPrzelewu StronaZSejfu(int rodzaj)
{
    if (rodzaj == sejfFirma)
        return StronaZFirmy(SchowekRekordow.Firma());
    // Any kind other than the two named ones falls through and returns this default-constructed
    // party.
    TstronaPrzelewu s;
    if (rodzaj == sejfOsoba) {
        const TpublSejfOsobowy& o = SchowekRekordow.Osoba();
        // The outer trim keeps a missing first name from leaving a trailing space after the
        // surname.
        QString nazwa = QString(o.sosNazwisko.trimmed() + u' ' + o.sosImie.trimmed()).trimmed();
        if (!o.sosDowod.trimmed().isEmpty())
            nazwa += QStringLiteral("  (") + o.sosDowod.trimmed() + u')';
        s.ElemSp[1] = nazwa;
        s.ElemSp[2] = DwieCzesci(o.sosUlicaDom, o.sosKodMiast);
        s.ElemSp[3] = o.sosKonto.trimmed();
        s.ElemSp[4] = o.sosBank.trimmed();
    }
    return s;
}

