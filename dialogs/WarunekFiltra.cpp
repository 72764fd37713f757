/*
 * Turns the typed value of a filter condition into checked working fields, then tests row values
 * against them one record at a time. WypelnijRobocze runs first, once per condition: it fixes the
 * comparison kind in RobTyp and parses the value into the matching Rob field. CzytajWartoscPola or
 * WartoscZTekstu then reads the row's value into a TwartoscTestu of the same kind, and
 * PorownajWarunek compares the two. Sums go through PorownajSume instead. PolaNaTekstFiltra and
 * TekstFiltraNaPola convert saved conditions to and from one text joined by character 13.
 */
#include "dialogs/WarunekFiltra.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

namespace {
// Indexed by the TfiltrOper value, so the order must follow the enum from fo_Rowne (0) to
// fo_NieZawiera (7).
const char* const TekstyOperacji[LiczbaOperacjiFiltra] = {
    " jest równe ",    " różne od ",         " mniejsze od ",   " większe od ",
    " początek równy ", " początek różny od ", " zawiera znaki ", " nie zawiera zn. ",
};
} // namespace

const QString KomunikatPolaZaznaczanego = QStringLiteral(
    "XFiltr  -  Treść warunku nie jest poprawna dla pola |logicznego - pola zaznaczanego  ( TAK/NIE )|poprawne "
    "wartości:|          1,  T,  Z     = tak  ( jest zaznaczone )|          0,  N,  nic  = nie  ( nie zaznaczone )");

const TkomunikatyFiltra KomunikatyFiltraZbioru{
    QStringLiteral("XFiltr  -  Brak treści ( wartości ) warunku !  Pusta|XFiltr  -  treść możliwa tylko z warunkami  "
                   "\"równe, różne od\""),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą całkowitą !"),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą !"),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną datą !"),
    QStringLiteral("XFiltr  -  Nie można zadać warunku dla pola tego typu !"),
    QStringLiteral("XFiltr  -  Ten typ warunku dozwolony tylko dla pól tekstowych !"),
};

const TkomunikatyFiltra KomunikatyFiltraPlanszy{
    QStringLiteral("XFiltr  -  Brak treści ( wartości ) warunku.  Pusta treść|dopuszczalna tylko z warunkami  "
                   "\"równe, różne od\""),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą całkowitą"),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną liczbą !"),
    QStringLiteral("XFiltr  -  Treść warunku nie jest poprawną datą !"),
    QStringLiteral("XFiltr  -  Nie można zadać warunku dla pola tego typu"),
    QStringLiteral("XFiltr  -  Ten typ warunku dozwolony tylko dla pól tekstowych"),
};

QString TekstOperacji(TfiltrOper op)
{
    const int n = static_cast<int>(op);
    // The range check stops a number built by OperacjaZLiczby outside 0..7 from indexing past the
    // table.
    return n >= 0 && n < LiczbaOperacjiFiltra ? QString::fromUtf8(TekstyOperacji[n]) : QString();
}

// There is no range check, so a value such as 9 survives; PorownajWarunek then passes every row,
// while PorownajSume fails it.
TfiltrOper OperacjaZLiczby(int n) { return static_cast<TfiltrOper>(n); }

// Relies on the four text comparisons being the consecutive enum values 4 to 7.
bool OperacjaTekstowa(TfiltrOper op) { return op >= fo_ZaczynaSie && op <= fo_NieZawiera; }

// No field type maps to rt_Logiczna here, so that kind reaches WypelnijRobocze and the readers
// only when a caller passes it directly.
int RodzajPorownaniaPola(TtypPola typ)
{
    switch (typ) {
    case TtypPola::String:
    case TtypPola::WideString:
        return rt_Tekst;
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint:
        return rt_Calkowita;
    case TtypPola::Float:
        return rt_Zmienna;
    case TtypPola::Date:
    case TtypPola::DateTime:
        return rt_Data;
    default:
        return rt_Brak;
    }
}

bool JestPolemZaznaczanym(const Pole* p)
{
    // Example: a one-character String field with Tag 3 qualifies; Tag 2, or Rozmiar 2, does not.
    return p && RodzajPorownaniaPola(p->Typ()) == rt_Tekst && p->Rozmiar == 1 && (p->Tag & 1) != 0;
}

QString WypelnijRobocze(TroboczeWarunku& w, int rodzaj, bool zaznaczane, TfiltrOper op, QString& wartosc,
                        const TkomunikatyFiltra& kom)
{
    // The caller's text is upper-cased in place even when a message is returned, so the
    // begins-with and contains tests later compare against an upper-case RobTxt.
    wartosc = UpperPL(wartosc);
    // An empty value is accepted only for equal and not-equal, and it still goes on to be parsed,
    // so an empty number or date fails below.
    if (wartosc.isEmpty() && op != fo_Rowne && op != fo_Nierowne)
        return kom.pustaTresc;
    // RobTyp is set before parsing, so after a failed parse it already holds the requested kind;
    // only an unknown kind resets it to rt_Brak.
    w.RobTyp = rodzaj;
    switch (rodzaj) {
    case rt_Tekst:
        if (zaznaczane) {
            // The stored mark is "1" or "0": the condition compares with that form at once.
            const QString t = Przytnij(wartosc);
            // Only the first character decides: "TAK" and "ZZ" give "1", while "NIE" and a blank
            // value give "0". A value like "12" keeps its whole trimmed text and fails the check
            // below.
            const QChar z = t.isEmpty() ? QChar(u'N') : t.at(0);
            if (z == u'N')
                wartosc = QStringLiteral("0");
            else if (z == u'T' || z == u'Z')
                wartosc = QStringLiteral("1");
            else
                wartosc = t;
            if (wartosc != QLatin1String("1") && wartosc != QLatin1String("0"))
                return KomunikatPolaZaznaczanego;
        }
        w.RobTxt = wartosc;
        break;
    case rt_Calkowita: {
        int n = 0;
        if (!StrNaIntWpisana(wartosc, n))
            return kom.niecalkowita;
        w.RobInt = n;
        w.RobTxt = wartosc;
        break;
    }
    case rt_Zmienna: {
        double d = 0;
        if (!StrNaFloWpisana(wartosc, d))
            return kom.nieliczba;
        w.RobFlo = d;
        w.RobTxt = wartosc;
        break;
    }
    case rt_Data: {
        // -1 is the fallback for an unreadable date, and the sign test below turns it into the
        // niedata message.
        const TDataSeryjna d = StrNaDat(wartosc, -1);
        if (d < 0)
            return kom.niedata;
        w.RobDat = d;
        w.RobTxt = wartosc;
        break;
    }
    case rt_Logiczna:
        if (wartosc != QLatin1String("1") && wartosc != QLatin1String("0"))
            return KomunikatPolaZaznaczanego;
        w.RobLog = wartosc == QLatin1String("1");
        w.RobTxt = wartosc;
        break;
    default:
        w.RobTyp = rt_Brak;
        return kom.zlyTypPola;
    }
    // Checked only after the value has parsed, so a bad number with "contains" reports the number
    // error first; in both cases the working fields are already filled.
    if (OperacjaTekstowa(op) && rodzaj != rt_Tekst)
        return kom.tylkoTekstowe;
    return QString();
}

TwartoscTestu CzytajWartoscPola(const Pole* p, int rodzaj, int nr)
{
    TwartoscTestu v;
    if (!p)
        return v;
    // When nr < 0 the field's current value is read; otherwise the value comes from the dataset's
    // row at position nr.
    const QVariant w = nr < 0 ? p->Wartosc() : p->Zbior()->WartoscWiersza(nr, p);
    switch (rodzaj) {
    case rt_Tekst:
        // For the current row the field's own text is used; a row reached by position gets its
        // value's text with trailing blanks cut.
        v.txt = nr < 0 ? p->Tekst() : PrzytnijPrawo(w.toString());
        break;
    case rt_Calkowita:
        v.cal = w.toLongLong();
        break;
    case rt_Zmienna:
        v.flo = w.toDouble();
        break;
    case rt_Data:
        // An invalid (null) date reads as serial 0.
        v.dat = w.isValid() ? w.toDouble() : 0;
        break;
    case rt_Logiczna:
        // Either a stored "1" or a true boolean counts as ticked.
        v.log = w.toString() == QLatin1String("1") || (w.typeId() == QMetaType::Bool && w.toBool());
        break;
    default:
        break;
    }
    return v;
}

TwartoscTestu WartoscZTekstu(const QString& tekst, int rodzaj)
{
    TwartoscTestu v;
    switch (rodzaj) {
    case rt_Tekst:
        v.txt = tekst;
        break;
    case rt_Calkowita:
        // Text that is not a number or date reads as 0 rather than failing, so an unreadable hook
        // answer compares as zero.
        v.cal = StrNaInt(tekst, 0);
        break;
    case rt_Zmienna:
        v.flo = StrNaFlo(tekst, 0);
        break;
    case rt_Data:
        v.dat = StrNaDat(tekst, 0);
        break;
    case rt_Logiczna:
        v.log = Przytnij(tekst) == QLatin1String("1");
        break;
    default:
        break;
    }
    return v;
}

namespace {
template <typename T>
int ZnakWarunekFiltra(T a, T b)
{
    // Uses only operator<, so the result is -1, 0 or 1. For example, (3, 7) gives -1, and under
    // fo_Mniejsze that row passes.
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool WedlugPorownania(int c, TfiltrOper op)
{
    switch (op) {
    case fo_Rowne:
        return c == 0;
    case fo_Nierowne:
        return c != 0;
    case fo_Mniejsze:
        return c < 0;
    case fo_Wieksze:
        return c > 0;
    default:
        // For numeric kinds the text comparisons land here, so they pass.
        return true;
    }
}
} // namespace

bool PorownajWarunek(const TroboczeWarunku& w, TfiltrOper op, const TwartoscTestu& v)
{
    if (w.RobTyp == rt_Tekst) {
        switch (op) {
        case fo_Rowne:
        case fo_Nierowne:
        case fo_Mniejsze:
        case fo_Wieksze:
            // The row's value is the left operand, so fo_Mniejsze passes a row whose text sorts
            // before the condition's text.
            return WedlugPorownania(PorownajPL(v.txt, w.RobTxt, true), op);
        case fo_ZaczynaSie:
            // RobTxt is already upper-case from WypelnijRobocze, so only the row's text needs
            // upper-casing here.
            return UpperPL(v.txt).startsWith(w.RobTxt);
        case fo_NieZaczyna:
            return !UpperPL(v.txt).startsWith(w.RobTxt);
        case fo_Zawiera:
            return UpperPL(v.txt).contains(w.RobTxt);
        case fo_NieZawiera:
            return !UpperPL(v.txt).contains(w.RobTxt);
        default:
            return true;
        }
    }
    if (OperacjaTekstowa(op))
        return true;
    switch (w.RobTyp) {
    case rt_Calkowita:
        // The row's 64-bit value is compared with RobInt, which WypelnijRobocze filled from an
        // int.
        return WedlugPorownania(ZnakWarunekFiltra(v.cal, w.RobInt), op);
    case rt_Zmienna:
        return WedlugPorownania(ZnakWarunekFiltra(v.flo, w.RobFlo), op);
    case rt_Data:
        return WedlugPorownania(ZnakWarunekFiltra(v.dat, w.RobDat), op);
    case rt_Logiczna:
        if (op == fo_Rowne)
            return v.log == w.RobLog;
        if (op == fo_Nierowne)
            return v.log != w.RobLog;
        // A ticked or unticked value has no order, so less and greater never pass; any other
        // comparison passes.
        return op == fo_Mniejsze || op == fo_Wieksze ? false : true;
    default:
        return true;
    }
}

bool PorownajSume(double suma, double wzor, TfiltrOper op)
{
    // Unlike PorownajWarunek, a comparison outside equal..greater rejects the sum instead of
    // passing it.
    if (op < fo_Rowne || op > fo_Wieksze)
        return false;
    // A sum of amounts drifts below the grosz: within half a grosz it is equal.
    return WedlugPorownania(RowneDo0005(suma, wzor) ? 0 : ZnakWarunekFiltra(suma, wzor), op);
}

QString PolaNaTekstFiltra(const std::vector<QStringList>& warunki)
{
    QStringList pola;
    for (const QStringList& w : warunki)
        pola += w;
    // join puts character 13 only between fields, so an empty list gives an empty text and no
    // separator follows the last field.
    return pola.join(QChar(13));
}

std::vector<QStringList> TekstFiltraNaPola(const QString& tekst, int n)
{
    std::vector<QStringList> wynik;
    QString reszta = tekst;
    // Each pass takes n fields from the front. For example, with n = 2 over A, B and C joined by
    // character 13, the result is {A, B} and then {C, ""}.
    while (!reszta.isEmpty()) {
        QStringList w;
        for (int i = 0; i < n; ++i)
            w << WytnijDoZnaku(reszta, QChar(13));
        wynik.push_back(w);
    }
    return wynik;
}
