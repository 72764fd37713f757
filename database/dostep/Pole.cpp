/*
 * Converts and checks the values of dataset fields, and parses and formats the date texts the
 * layer reads and writes. A Pole holds only its description. Reads go to its ZbiorDanych, through
 * OdczytajWartosc or the Szybki* typed paths where the kind allows. Writes go back through
 * UstawWartoscPola, or through the typed UstawLiczbePola and UstawCalkowitaPola. Dates are serial
 * numbers counted in days from 1899-12-30, with 0 read as NULL. Konwertuj brings any variant to
 * the field's kind, then checks text characters and number ranges, raising EMojeBledy with a
 * Polish message.
 */
#include "database/dostep/Pole.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"

#include <charconv>
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Julian day of serial day 0: subtracting it from QDate::toJulianDay gives, for example, 2 for
// 1900-01-01.
const qint64 kDzienZero = 2415019; // Julian day of 1899-12-30

// Reads exactly n ASCII digits into wynik: "2024" with n 4 gives 2024. A non-digit returns false,
// leaving a partial value in wynik.
bool Cyfry(const char* p, int n, int& wynik)
{
    wynik = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        wynik = wynik * 10 + (p[i] - '0');
    }
    return true;
}

// Formats with 15 significant digits in general form, turns "-0" into "0" and the point into a
// comma: 1234.5 gives "1234,5", and 1e20 gives "1e+20".
QString LiczbaNaTekst(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Raises with the offending value as text and the field's label.
[[noreturn]] void ZlaWartosc(const Pole* p, const QVariant& v)
{
    throw EMojeBledy(QStringLiteral("\"%1\" nie jest poprawną wartością pola \"%2\"")
                         .arg(v.toString(), p->Etykieta()));
}

// NaN and the infinities are outside every range: no comparison with a limit
// catches NaN, and neither the engine nor the XML files keep them.
[[noreturn]] void PozaZakresem(const Pole* p, const QString& wartosc)
{
    // With both limits 0 no range is set, so only a NaN or an infinity gets here, and the message
    // names just the range of numbers.
    if (p->MinWartosc == 0 && p->MaxWartosc == 0)
        throw EMojeBledy(QStringLiteral("Wartość %1 pola \"%2\" jest poza zakresem liczb").arg(wartosc, p->Etykieta()));
    throw EMojeBledy(QStringLiteral("Wartość %1 pola \"%2\" jest poza zakresem od %3 do %4")
                         .arg(wartosc, p->Etykieta(), QString::number(p->MinWartosc), QString::number(p->MaxWartosc)));
}

bool PozaZakresemPola(const Pole* p, double d)
{
    return !std::isfinite(d) || ((p->MinWartosc != 0 || p->MaxWartosc != 0) && (d < p->MinWartosc || d > p->MaxWartosc));
}

} // namespace

// Scans UTF-16 units. A NUL returns its index, and a high unit followed by a low one is skipped as
// one character. Any other surrogate returns its index, including a high unit at the very end. For
// example, "a\0b" gives 1.
qsizetype ZlyZnakTekstu(const QString& tekst)
{
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c.unicode() == 0)
            return i;
        if (c.isHighSurrogate() && i + 1 < n && tekst.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

bool JestTypemTekstu(TtypPola t)
{
    return t == TtypPola::String || t == TtypPola::WideString || t == TtypPola::Memo || t == TtypPola::WideMemo;
}

bool JestTypemCalkowitym(TtypPola t)
{
    return t == TtypPola::Integer || t == TtypPola::Smallint || t == TtypPola::AutoInc || t == TtypPola::Largeint;
}

bool JestTypemDaty(TtypPola t) { return t == TtypPola::Date || t == TtypPola::DateTime; }

// Tries the stored ISO form first, then the field text form decoded from UTF-8; ok reports
// whichever succeeded.
TDataSeryjna DataZKolumny(const char* tekst, int dlugosc, bool* ok)
{
    bool dobra = false;
    TDataSeryjna d = DataZIso(tekst, dlugosc, &dobra);
    if (!dobra)
        d = DataZTekstu(QString::fromUtf8(tekst, dlugosc), &dobra);
    if (ok)
        *ok = dobra;
    return d;
}

// Needs "YYYY-MM-DD". Anything past 10 characters must start a time of at least "HH:MM", after a
// space or 'T', with an optional ":SS" and a fraction.
TDataSeryjna DataZIso(const char* p, int n, bool* ok)
{
    if (ok)
        *ok = false;
    int r = 0, m = 0, d = 0;
    if (n < 10 || p[4] != '-' || p[7] != '-' || !Cyfry(p, 4, r) || !Cyfry(p + 5, 2, m) || !Cyfry(p + 8, 2, d))
        return 0;
    const QDate data(r, m, d);
    if (!data.isValid())
        return 0;
    // Whole days from day 0; the time of day, when present, is added below.
    double wynik = static_cast<double>(data.toJulianDay() - kDzienZero);
    if (n > 10) {
        int g = 0, mi = 0, s = 0;
        if (n < 16 || (p[10] != ' ' && p[10] != 'T') || p[13] != ':' || !Cyfry(p + 11, 2, g) || !Cyfry(p + 14, 2, mi))
            return 0;
        int ms = 0;
        if (n >= 19) {
            if (p[16] != ':' || !Cyfry(p + 17, 2, s))
                return 0;
            // Only three fraction digits count as milliseconds: ".5" gives 500, and ".123456"
            // stops at 123 once mnoznik reaches 0.
            if (n > 19 && p[19] == '.') {
                int k = 20, mnoznik = 100;
                while (k < n && p[k] >= '0' && p[k] <= '9' && mnoznik > 0) {
                    ms += (p[k] - '0') * mnoznik;
                    mnoznik /= 10;
                    ++k;
                }
            }
        }
        if (g > 23 || mi > 59 || s > 59)
            return 0;
        const qint64 msDnia = ((g * 60 + mi) * 60 + s) * 1000LL + ms;
        if (msDnia != 0) {
            // Time as a share of 86,400,000 ms, so 12:00:00 is 0.5. Before day 0 the share is
            // subtracted, so the fraction keeps the sign of the day: 1899-12-29 12:00 gives -1.5.
            const double ulamek = msDnia / 86400000.0;
            wynik = wynik >= 0 ? wynik + ulamek : wynik - ulamek;
        }
    }
    if (ok)
        *ok = true;
    return wynik;
}

// An invalid conversion gives an empty text. The time is added only when asked for and not
// midnight, so 00:00:00 is written as a date alone; milliseconds are dropped by the format.
QString IsoZDaty(TDataSeryjna data, bool zCzasem)
{
    const QDateTime dt = QDateTimeZDaty(data);
    if (!dt.isValid())
        return QString();
    QString s = dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (zCzasem && dt.time().msecsSinceStartOfDay() != 0)
        s += dt.time().toString(QStringLiteral(" HH:mm:ss"));
    return s;
}

// The same rules as IsoZDaty, in the "dd.MM.yyyy" form the field text uses.
QString TekstZDaty(TDataSeryjna data, bool zCzasem)
{
    const QDateTime dt = QDateTimeZDaty(data);
    if (!dt.isValid())
        return QString();
    QString s = dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (zCzasem && dt.time().msecsSinceStartOfDay() != 0)
        s += dt.time().toString(QStringLiteral(" HH:mm:ss"));
    return s;
}

TDataSeryjna DataZTekstu(const QString& tekst, bool* ok)
{
    if (ok)
        *ok = false;
    const QString t = tekst.trimmed();
    // At least 10 characters with '-' at index 4 means ISO; anything else is read as the date part
    // before the first space and an optional time after it.
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-')) {
        const QByteArray b = t.toLatin1();
        return DataZIso(b.constData(), static_cast<int>(b.size()), ok);
    }
    // D.M.YYYY with an optional time.
    const QString czescDaty = t.section(QLatin1Char(' '), 0, 0);
    const QString czescCzasu = t.section(QLatin1Char(' '), 1).trimmed();
    const QStringList c = czescDaty.split(QLatin1Char('.'));
    // Exactly three dot-separated parts and a four-digit year: "5.1.2024" passes and "5.1.24"
    // fails, so a two-digit year is never expanded.
    if (c.size() != 3)
        return 0;
    bool o1 = false, o2 = false, o3 = false;
    const int d = c[0].trimmed().toInt(&o1), m = c[1].trimmed().toInt(&o2), r = c[2].trimmed().toInt(&o3);
    if (!o1 || !o2 || !o3 || c[2].trimmed().size() != 4)
        return 0;
    const QDate data(r, m, d);
    if (!data.isValid())
        return 0;
    QTime czas(0, 0);
    if (!czescCzasu.isEmpty()) {
        // More than five characters means seconds: "8:05" is read as H:mm and "8:05:30" as
        // H:mm:ss. A time that cannot be read rejects the whole text.
        czas = QTime::fromString(czescCzasu, czescCzasu.size() > 5 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        if (!czas.isValid())
            return 0;
    }
    if (ok)
        *ok = true;
    return DataZQDateTime(QDateTime(data, czas));
}

// ---------------------------------------------------------------------------

Pole::Pole(ZbiorDanych* zbior, const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj)
    : m_zbior(zbior), m_nazwaPola(nazwaPola), m_typ(typ), m_rodzaj(rodzaj)
{
    // Component name is the dataset name followed by the column: dataset "Q1" with column "ID"
    // gives "Q1ID".
    m_nazwa = (zbior ? zbior->Nazwa() : QString()) + nazwaPola;
    // AutoInc fields start read-only; TylkoDoOdczytu is public, so it can be changed later.
    if (typ == TtypPola::AutoInc)
        TylkoDoOdczytu = true;
}

QVariant Pole::Wartosc() const { return m_zbior->OdczytajWartosc(this); }

QString Pole::Tekst() const
{
    // A text cell of the stored row or the buffer as it stands, without a QVariant.
    QString t;
    // Float, dates and blobs are always formatted from the variant. The other types first ask the
    // dataset for the text, and fall back to the variant when SzybkiTekst returns false.
    if (m_typ != TtypPola::Float && m_typ != TtypPola::Date && m_typ != TtypPola::DateTime && m_typ != TtypPola::Blob
        && m_zbior->SzybkiTekst(this, t))
        return t;
    const QVariant v = Wartosc();
    if (!v.isValid())
        return QString();
    switch (m_typ) {
    case TtypPola::Float:
        return LiczbaNaTekst(v.toDouble());
    case TtypPola::Date:
        return TekstZDaty(v.toDouble(), false);
    case TtypPola::DateTime:
        return TekstZDaty(v.toDouble(), true);
    case TtypPola::Blob:
        // Blob bytes are shown as their UTF-8 text.
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

void Pole::UstawWymagane(bool w)
{
    // Setting the same value returns early, so the dataset's m_ukladPol counter only moves on a
    // real change.
    if (m_wymagane == w)
        return;
    m_wymagane = w;
    // The dataset keeps the list of its required fields.
    if (m_zbior)
        ++m_zbior->m_ukladPol;
}

qint64 Pole::Calkowita() const
{
    qint64 c = 0;
    // The typed path comes first. Otherwise a double is clamped or rounded half away from zero
    // (2.5 gives 3), NaN gives 0, and a text is trimmed and parsed, giving 0 when it cannot be
    // read.
    if (m_zbior->SzybkaCalkowita(this, c))
        return c;
    const QVariant v = Wartosc();
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::Double) {
        // A stored number beyond the 64-bit range reads as the nearest end,
        // never as an unspecified value.
        const double d = v.toDouble();
        if (std::isnan(d))
            return 0;
        // 9.2e18 lies just below 2^63 (about 9.223e18), so llround below never gets a value
        // outside the qint64 range.
        if (d >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return std::llround(d);
    }
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

double Pole::Liczba() const
{
    // Only Float fields try the typed read; integer fields go through the variant and convert to
    // double.
    if (m_typ == TtypPola::Float) {
        double d = 0;
        if (m_zbior->SzybkaLiczba(this, d))
            return d;
    }
    const QVariant v = Wartosc();
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        QString t = v.toString().trimmed();
        // Stored text may use a comma: " 12,5 " reads as 12.5. Text that cannot be parsed gives 0.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return QLocale::c().toDouble(t);
    }
    return v.toDouble();
}

TDataSeryjna Pole::Data() const
{
    const QVariant v = Wartosc();
    if (!v.isValid())
        return 0;
    // A text value is parsed as ISO or as "D.M.YYYY"; a bad text gives 0, the same as NULL.
    if (v.typeId() == QMetaType::QString)
        return DataZTekstu(v.toString());
    return v.toDouble();
}

QByteArray Pole::Bajty() const
{
    const QVariant v = Wartosc();
    // Text comes back as its UTF-8 bytes; an invalid value gives an empty array.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QVariant Pole::Konwertuj(const QVariant& v) const
{
    // Order of checks: kind conversion, then the characters of a text, then the 16- or 32-bit
    // range, then Min..Max and non-finite values. A Smallint given "40000" converts to 40000 and
    // then raises.
    QVariant w = KonwertujTyp(v);
    if (w.isValid() && JestTypemTekstu(m_typ))
        SprawdzZnaki(w.toString());
    // An integer field holds what its kind holds (32 bits, 16 for Smallint).
    if (w.isValid() && JestTypemCalkowitym(m_typ) && m_typ != TtypPola::Largeint) {
        const qlonglong x = w.toLongLong();
        // Smallint allows -32768..32767, Integer and AutoInc allow -2147483648..2147483647, and
        // Largeint is bounded only by qint64.
        const qlonglong granica = m_typ == TtypPola::Smallint ? 32767 : 2147483647;
        if (x < -granica - 1 || x > granica)
            throw EMojeBledy(QStringLiteral("Wartość %1 pola \"%2\" jest poza zakresem od %3 do %4")
                                 .arg(QString::number(x), Etykieta(), QString::number(-granica - 1), QString::number(granica)));
    }
    // Both limits 0: no limit.
    if (w.isValid() && (JestTypemCalkowitym(m_typ) || m_typ == TtypPola::Float) && PozaZakresemPola(this, w.toDouble()))
        PozaZakresem(this, w.toString());
    return w;
}

void Pole::SprawdzZnaki(const QString& tekst) const
{
    // The engine and the files the program writes end a text at a NUL, and
    // a lone half of a surrogate pair has no UTF-8 form: it would be stored
    // as another character.
    const qsizetype zly = ZlyZnakTekstu(tekst);
    if (zly < 0)
        return;
    // The code is "0" for a NUL, otherwise U+ and four upper-case hex digits, such as "U+D83D" for
    // a lone high half.
    const QString kod = tekst.at(zly).unicode() == 0
                            ? QStringLiteral("0")
                            : QStringLiteral("U+%1").arg(tekst.at(zly).unicode(), 4, 16, QLatin1Char('0')).toUpper();
    // A calculated field composes its text from stored columns: the column
    // holding the character is the one the clerk must mend.
    if (!JestDanych() && m_zbior)
        for (const Pole* p : m_zbior->Pola())
            if (p->JestDanych() && JestTypemTekstu(p->Typ()) && !p->TabelaZrodlowa().isEmpty()
                && ZlyZnakTekstu(p->Tekst()) >= 0) {
                const Pole* klucz = m_zbior->PoleKlucza();
                throw EMojeBledy(QStringLiteral("Kolumna \"%1\" tabeli \"%2\"%3 zawiera niedozwolony znak o kodzie %4")
                                     .arg(p->KolumnaZrodlowa(), p->TabelaZrodlowa(),
                                          klucz ? QStringLiteral(" w rekordzie %1").arg(klucz->Tekst()) : QString(), kod));
            }
    throw EMojeBledy(QStringLiteral("Tekst pola \"%1\" zawiera niedozwolony znak o kodzie %2").arg(Etykieta(), kod));
}

QVariant Pole::KonwertujTyp(const QVariant& v) const
{
    // NULL or invalid input stays NULL for every field type.
    if (!v.isValid() || v.isNull())
        return QVariant();
    const int t = v.typeId();
    switch (m_typ) {
    case TtypPola::String:
    case TtypPola::WideString:
    case TtypPola::Memo:
    case TtypPola::WideMemo:
        if (t == QMetaType::QString)
            return v;
        // A bool becomes the flag text "1" or "0", the text Logiczna compares against.
        if (t == QMetaType::Bool)
            return QVariant(v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        if (t == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(v.toByteArray()));
        // Doubles go through LiczbaNaTekst, so 0.5 stored in a text field becomes "0,5".
        if (t == QMetaType::Double)
            return QVariant(LiczbaNaTekst(v.toDouble()));
        return QVariant(v.toString());
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint: {
        if (t == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            // A blank text empties an integer field instead of failing; "12 " trims to 12, while
            // "1,5" raises.
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            const qlonglong w = s.toLongLong(&ok);
            if (!ok)
                ZlaWartosc(this, v);
            return QVariant(w);
        }
        if (t == QMetaType::Double || t == QMetaType::Float) {
            const double d = v.toDouble();
            // Beyond the 64-bit range the rounding has no defined result.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
                ZlaWartosc(this, v);
            // 3.5 rounds to 4 and -3.5 to -4.
            return QVariant(static_cast<qlonglong>(std::llround(d)));
        }
        bool ok = false;
        const qlonglong w = v.toLongLong(&ok);
        if (!ok)
            ZlaWartosc(this, v);
        return QVariant(w);
    }
    case TtypPola::Float: {
        if (t == QMetaType::QString) {
            QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            // ASCII spaces are dropped as digit-group separators and the comma becomes a point: "1
            // 234,56" reads as 1234.56.
            s.remove(QLatin1Char(' '));
            s.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double d = QLocale::c().toDouble(s, &ok);
            if (!ok)
                ZlaWartosc(this, v);
            return QVariant(d);
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            ZlaWartosc(this, v);
        return QVariant(d);
    }
    case TtypPola::Date:
    case TtypPola::DateTime: {
        double d = 0;
        if (t == QMetaType::QString) {
            if (v.toString().trimmed().isEmpty())
                return QVariant();
            bool ok = false;
            d = DataZTekstu(v.toString(), &ok);
            if (!ok)
                ZlaWartosc(this, v);
        } else if (t == QMetaType::QDate) {
            d = DataZQDate(v.toDate());
        } else if (t == QMetaType::QDateTime) {
            d = DataZQDateTime(v.toDateTime());
        } else {
            // Other values are taken as serial dates already.
            bool ok = false;
            d = v.toDouble(&ok);
            if (!ok)
                ZlaWartosc(this, v);
        }
        if (!std::isfinite(d))
            ZlaWartosc(this, v);
        // A Date field drops the time toward zero: 45000.75 becomes 45000, and -1.5 becomes -1.
        if (m_typ == TtypPola::Date)
            d = std::trunc(d);
        // Serial 0 is returned as NULL, so a Date given 0.75, truncated to 0 above, is stored as
        // NULL.
        if (d == 0)
            return QVariant();
        return QVariant(d);
    }
    case TtypPola::Blob:
        if (t == QMetaType::QByteArray)
            return v;
        // A value other than bytes is stored as the UTF-8 of its text form.
        return QVariant(v.toString().toUtf8());
    }
    // Every TtypPola enumerator returns inside the switch, so this is reached only by a value
    // outside the enumeration.
    return v;
}

void Pole::UstawWartosc(const QVariant& v) { m_zbior->UstawWartoscPola(this, v); }

void Pole::UstawLiczbe(double v)
{
    // Non-Float fields take the general path with its full conversion.
    if (m_typ != TtypPola::Float) {
        UstawWartosc(QVariant(v));
        return;
    }
    // The typed way: only the range is checked.
    if (PozaZakresemPola(this, v))
        PozaZakresem(this, QVariant(v).toString());
    m_zbior->UstawLiczbePola(this, v);
}

void Pole::UstawCalkowita(qint64 v)
{
    const qint64 granica = m_typ == TtypPola::Smallint ? 32767 : 2147483647;
    const bool wZakresie = m_typ == TtypPola::Largeint || (v >= -granica - 1 && v <= granica);
    // The typed write is used only for an integer field whose value fits its kind and which has no
    // Min/Max limits. Anything else goes through UstawWartosc, the general path.
    if (!JestTypemCalkowitym(m_typ) || !wZakresie || MinWartosc != 0 || MaxWartosc != 0) {
        UstawWartosc(QVariant(static_cast<qlonglong>(v)));
        return;
    }
    m_zbior->UstawCalkowitaPola(this, v);
}

void Pole::UstawTekst(const QString& t)
{
    // An installed UstawianieTekstu replaces the conversion completely and may call
    // UstawTekstWprost itself.
    if (UstawianieTekstu) {
        UstawianieTekstu(*this, t);
        return;
    }
    UstawTekstWprost(t);
}

void Pole::UstawTekstWprost(const QString& t)
{
    // A text field keeps the text as typed, blanks included. Any other field treats blank text as
    // NULL, so "  " empties a Float field rather than raising.
    if (JestTypemTekstu(m_typ)) {
        UstawWartosc(QVariant(t));
        return;
    }
    if (t.trimmed().isEmpty()) {
        Czysc();
        return;
    }
    UstawWartosc(QVariant(t));
}
