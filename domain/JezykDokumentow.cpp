/*
 * Defines the payroll and HR template languages, the field texts of values, and the interpreter
 * that runs a template's command block. WypelnijSzablon cuts the command lines out of the plain
 * text and removes the block from the RTF lines. It then runs TinterpreterPol over its own copy of
 * the fields and finally fills the markers. For each line, WykonajLinie reads the result number
 * and the command, Licz computes the result from operands resolved by Rozwiaz, and Zapisz stores
 * or replaces the field. Because results go into the same list Rozwiaz searches, later lines can
 * read earlier results. ZAOK changes the decimals used by the lines that follow.
 */
#include "domain/JezykDokumentow.h"

#include "domain/Skladniki.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <cmath>
#include <limits>

namespace {

// Stored under a line's number whenever its command fails.
const QString kBlad = QStringLiteral("????????");

// Rounds only where the rounding core can; other decimals leave the value as it is.
double ZaokraglijMiejsca(int miejsca, double w)
{
    // With places outside what MiedzyInt accepts for -9..9, such as 99, the value comes back
    // unrounded.
    return MiedzyInt(miejsca, -9, 9) ? static_cast<double>(Zaokraglij(miejsca, w)) : w;
}

} // namespace

const TjezykDokumentu& JezykPlacowy()
{
    // Built once on first use. Only this language turns on the component commands SKLA and SNAZ.
    static const TjezykDokumentu j{QStringLiteral("@p"), QStringLiteral("FUN_LIST_START"),
                                   QStringLiteral("FUN_LIST_STOP"), true};
    return j;
}

const TjezykDokumentu& JezykKadrowy()
{
    static const TjezykDokumentu j{QStringLiteral("@"), QStringLiteral("FUN_KADR_START"),
                                   QStringLiteral("FUN_KADR_STOP"), false};
    return j;
}

QString TekstLogiczny(bool wartosc) { return wartosc ? QStringLiteral("TAK") : QStringLiteral("NIE"); }

QString TekstKwoty(double wartosc) { return ZloNaStr(wartosc, 0, false, false); }

QString TekstLiczby(double wartosc, int miejsc)
{
    QString t = FloNaStr(ZaokraglijMiejsca(miejsc, wartosc), false);
    // When FloNaStr gives a single digit after the decimal sign, a zero is added, so 1.5 shows
    // with two decimals.
    if (miejsc == 2) {
        const qsizetype p = t.indexOf(ZnakDziesietny());
        if (p >= 0 && t.size() - p - 1 == 1)
            t += QLatin1Char('0');
    }
    return t;
}

TpoleDokum PoleDokumentu(const TjezykDokumentu& j, int numer, const QString& wartosc, int rodzaj)
{
    TpoleDokum p;
    // Example: prefix "@p" and number 501 give the marker "@p501".
    p.pd_Marker = j.prefiks + QString::number(numer);
    p.pd_Opcje = QStringLiteral("T");
    p.pd_Wartosc = wartosc;
    p.pd_Typ = rodzaj;
    return p;
}

TinterpreterPol::TinterpreterPol(const TjezykDokumentu& j, TpolaNaDokum& pola, const TsumySkladnikow* sumy)
    : m_j(j), m_pola(pola), m_sumy(sumy)
{
}

// The word is a field number without the prefix, and the first field whose marker matches is used.
// Text fields resolve as text only. Other fields must parse as numbers, with a NaN default, so an
// unparsable value, a missing field or an empty word all give ok false.
TinterpreterPol::Operand TinterpreterPol::Rozwiaz(const QString& slowo) const
{
    Operand o;
    if (slowo.trimmed().isEmpty())
        return o;
    const QString marker = m_j.prefiks + slowo;
    for (const TpoleDokum& p : m_pola) {
        if (p.pd_Marker != marker)
            continue;
        o.tekst = p.pd_Wartosc;
        if (p.pd_Typ == rpd_Tekst) {
            o.ok = true;
            return o;
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double w = StrNaFlo(p.pd_Wartosc, nan);
        if (std::isnan(w))
            return o;
        o.ok = true;
        o.liczba = true;
        o.wartosc = w;
        return o;
    }
    return o;
}

void TinterpreterPol::Zapisz(int nr, const QString& wartosc, int rodzaj)
{
    // Replaces the first field with the same marker, otherwise appends, so a result number rerun
    // by a later line keeps a single entry.
    const TpoleDokum nowe = PoleDokumentu(m_j, nr, wartosc, rodzaj);
    for (TpoleDokum& p : m_pola)
        if (p.pd_Marker == nowe.pd_Marker) {
            p = nowe;
            return;
        }
    m_pola.append(nowe);
}

bool TinterpreterPol::Licz(const QString& komenda, QString& reszta, const QString& pierwsze, int& rodzaj,
                           QString& wynik)
{
    // Rejects NaN and infinite values, and formats with the decimals in force at that moment.
    const auto liczba = [&](double w) {
        if (!std::isfinite(w))
            return false;
        rodzaj = rpd_Liczba;
        wynik = TekstLiczby(w, m_miejsca);
        return true;
    };
    // Each call takes the next space-separated word from reszta, so operands are read in the order
    // they are written.
    const auto operand = [&]() { return Rozwiaz(WytnijDoZnaku(reszta, u' ')); };

    // In a language without components these commands fall through to the final false and store
    // the failure marker.
    if (m_j.skladniki && (komenda == QLatin1String("SKLA") || komenda == QLatin1String("SNAZ"))) {
        const QString symb = WytnijDoZnaku(reszta, u' ');
        int nr = -1;
        // The types are those the sums are counted by.
        const TkatalogSkladnikow* katalog = m_sumy ? m_sumy->Fkatalog : nullptr;
        if (!katalog || symb.isEmpty() || !TopisSkladnika::ExtSymbZnany(*katalog, symb, nr) || nr < 0)
            return false;
        if (komenda == QLatin1String("SNAZ")) {
            if (nr >= static_cast<int>(katalog->Opisy.size()))
                return false;
            rodzaj = rpd_Tekst;
            wynik = katalog->Opisy[static_cast<size_t>(nr)].SKnazwa;
            return true;
        }
        TsumySkladnikow sumy = m_sumy ? *m_sumy : TsumySkladnikow();
        rodzaj = rpd_Kwota;
        wynik = TekstKwoty(sumy.Wart(nr));
        return true;
    }
    if (komenda == QLatin1String("KWSL")) {
        const Operand a = operand();
        if (!a.ok || !a.liczba)
            return false;
        // Any std::exception from KwotaSlownie becomes a failed line.
        try {
            wynik = KwotaSlownie(a.wartosc);
        } catch (const std::exception&) {
            return false;
        }
        rodzaj = rpd_Tekst;
        return true;
    }
    if (komenda == QLatin1String("SUMA") || komenda == QLatin1String("MNOZ") || komenda == QLatin1String("DZIE")) {
        const Operand a = operand();
        const Operand b = operand();
        if (!a.ok || !a.liczba || !b.ok || !b.liczba)
            return false;
        if (komenda == QLatin1String("SUMA"))
            return liczba(a.wartosc + b.wartosc);
        if (komenda == QLatin1String("MNOZ"))
            return liczba(a.wartosc * b.wartosc);
        // A zero divisor fails the line instead of producing an infinite value.
        if (b.wartosc == 0)
            return false;
        return liczba(a.wartosc / b.wartosc);
    }
    if (komenda == QLatin1String("WART")) {
        // pierwsze comes from a copy, so WART reads its constant without consuming reszta.
        const double w = StrNaFlo(pierwsze, std::numeric_limits<double>::quiet_NaN());
        return !std::isnan(w) && liczba(w);
    }
    if (komenda == QLatin1String("ALFA")) {
        rodzaj = rpd_Tekst;
        // The whole rest of the line is the text: "Razem_do_zaplaty" gives "Razem do zaplaty".
        wynik = reszta;
        wynik.replace(u'_', u' ');
        return true;
    }
    if (komenda == QLatin1String("ZAOK")) {
        // An invalid word reads as 99, which leaves the decimals as they are.
        const int n = StrNaInt(pierwsze, 99);
        if (n != 99)
            m_miejsca = n;
        // Always returns false, so a ZAOK line's own number receives the failure marker.
        return false;
    }
    if (komenda == QLatin1String("SUMT")) {
        const Operand a = operand();
        const Operand b = operand();
        if (!a.ok || !b.ok)
            return false;
        rodzaj = rpd_Tekst;
        wynik = a.tekst + b.tekst;
        return true;
    }
    // Two numbers compare as numbers; otherwise the texts are compared with PorownajPL. The third
    // or fourth operand is chosen, and both must resolve even though only one is used. For
    // example, "510 ROWN 501 502 503 504" stores field 503 if 501 equals 502, and 504 otherwise.
    if (komenda == QLatin1String("ROWN") || komenda == QLatin1String("MNIE")) {
        const Operand a = operand();
        const Operand b = operand();
        if (!a.ok || !b.ok)
            return false;
        bool warunek;
        if (a.liczba && b.liczba)
            warunek = komenda == QLatin1String("ROWN") ? a.wartosc == b.wartosc : a.wartosc < b.wartosc;
        else {
            const int c = PorownajPL(a.tekst, b.tekst, true);
            warunek = komenda == QLatin1String("ROWN") ? c == 0 : c < 0;
        }
        const Operand c = operand();
        const Operand d = operand();
        if (!c.ok || !d.ok)
            return false;
        const Operand& x = warunek ? c : d;
        if (x.liczba)
            return liczba(x.wartosc);
        rodzaj = rpd_Tekst;
        wynik = x.tekst;
        return true;
    }
    return false;
}

void TinterpreterPol::WykonajLinie(const QString& linia)
{
    QString reszta = linia.trimmed();
    if (reszta.isEmpty())
        return;
    // A first word that is not a number reads as 0 and so is skipped.
    const int nr = StrNaInt(WytnijDoZnaku(reszta, u' '), 0);
    if (nr < 501 || nr > 999)
        return;
    // Uppercased, so commands match in any case.
    const QString komenda = UpperPL(WytnijDoZnaku(reszta, u' '));
    // The copy lets pierwsze see the first operand while reszta still holds it for the operand
    // lambdas.
    QString kopia = reszta;
    const QString pierwsze = WytnijDoZnaku(kopia, u' ');
    int rodzaj = rpd_Tekst;
    QString wynik;
    if (Licz(komenda, reszta, pierwsze, rodzaj, wynik))
        Zapisz(nr, wynik, rodzaj);
    else
        Zapisz(nr, kBlad, rpd_Tekst);
}

void TinterpreterPol::Wykonaj(const QStringList& linie)
{
    for (const QString& l : linie)
        WykonajLinie(l);
}

void WypelnijSzablon(const TjezykDokumentu& j, TpolaNaDokum pola, const TsumySkladnikow* sumy, QStringList& Tresc,
                     const QString& Plain)
{
    const QStringList komendy = WytnijBlokTekstu(Plain, j.startBloku, j.stopBloku);
    // The block is removed from the RTF lines so the command text is not printed in the document.
    UsunBlokRtf(Tresc, j.startBloku, j.stopBloku);
    if (!komendy.isEmpty()) {
        TinterpreterPol interpreter(j, pola, sumy);
        interpreter.Wykonaj(komendy);
    }
    WypelnijPolaDokumentu(j.prefiks, pola, Tresc, true);
}
