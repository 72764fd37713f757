#include "database/TekstySQL.h"

#include "database/dostep/Pole.h"
#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"

#include <charconv>
#include <cmath>

namespace {

bool JestIdentyfikatorem(const QString& n)
{
    if (n.isEmpty())
        return false;
    for (int i = 0; i < n.size(); ++i) {
        const QChar c = n.at(i);
        const bool ok = c == QLatin1Char('_') || c.isLetter() || (i > 0 && c.isDigit());
        if (!ok)
            return false;
    }
    return true;
}

struct WierszTlumaczenia {
    const char* ang;
    const char* pol;
};
const WierszTlumaczenia kTlumaczenia[] = {
    {"Record was changed by another user", "Rekord zmieniony przez innego użytkownika"},
    {"===koniec===", "===koniec==="},
};

QString BezSpacjiWielkie(const QString& s)
{
    QString w;
    w.reserve(s.size());
    for (QChar c : s)
        if (!c.isSpace())
            w += c;
    return w.toUpper();
}

} // namespace

QString ss_FnaS(double v)
{
    // A value that is no number must not reach the statement as "0".
    if (!std::isfinite(v))
        throw EMojeBledy(QStringLiteral("Błąd konwersji - funkcja: \"ss_FnaS\""));
    if (v == 0)
        return QStringLiteral("0");
    // 15 significant digits, written out in full (no exponent).
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    std::string mantysa = s.substr(0, e);
    const int wykladnik = std::stoi(s.substr(e + 1));
    const bool ujemna = mantysa[0] == '-';
    if (ujemna)
        mantysa.erase(0, 1);
    std::string cyfry;
    for (char c : mantysa)
        if (c != '.')
            cyfry += c;
    while (cyfry.size() > 1 && cyfry.back() == '0')
        cyfry.pop_back();
    std::string wynik;
    const int calkowite = wykladnik + 1; // digits before the point
    if (calkowite <= 0) {
        wynik = "0." + std::string(static_cast<size_t>(-calkowite), '0') + cyfry;
    } else if (static_cast<size_t>(calkowite) >= cyfry.size()) {
        wynik = cyfry + std::string(static_cast<size_t>(calkowite) - cyfry.size(), '0');
    } else {
        wynik = cyfry.substr(0, static_cast<size_t>(calkowite)) + "." + cyfry.substr(static_cast<size_t>(calkowite));
    }
    return QString::fromLatin1(((ujemna ? "-" : "") + wynik).c_str());
}

QString ss_DTnaS(TDataSeryjna)
{
    throw EMojeBledy(QStringLiteral("Błąd konwersji - funkcja: \"ss_DTnaS\""));
}

QString ss_BnaS(bool wartosc) { return wartosc ? QStringLiteral("'1'") : QStringLiteral("'0'"); }

TtekstSQL ss_VnaS(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return TtekstSQL(v.toString());
    case QMetaType::Float:
    case QMetaType::Double:
        return TtekstSQL(ss_FnaS(v.toDouble()));
    case QMetaType::QDate:
        return TtekstSQL(ss_DTnaS(DataZQDate(v.toDate())));
    case QMetaType::QDateTime:
        return TtekstSQL(ss_DTnaS(DataZQDateTime(v.toDateTime())));
    case QMetaType::Bool:
        return TtekstSQL(ss_BnaS(v.toBool()));
    case QMetaType::QString:
    case QMetaType::QChar:
        // Bound, never pasted.
        return TtekstSQL::Wartosc(QVariant(v.toString()));
    default:
        throw EMojeBledy(QStringLiteral("Błąd konwersji - BIB_SQL  funkcja: ss_VnaS\""));
    }
}

QString ss_Nazwa(const QString& nazwa)
{
    if (!JestIdentyfikatorem(nazwa))
        throw EMojeBledy(QStringLiteral("Niedozwolona nazwa w poleceniu SQL: \"%1\"").arg(nazwa));
    return QLatin1Char('[') + nazwa + QLatin1Char(']');
}

QString ss_Alias(const QString& alias) { return QStringLiteral(" AS ") + ss_Nazwa(alias); }

QString ss_Spacje(const QString& tekst) { return QLatin1Char(' ') + tekst.trimmed() + QLatin1Char(' '); }

TtekstSQL ss_Nawias(const TtekstSQL& tekst, bool zeSpacjami)
{
    const QString s = zeSpacjami ? QStringLiteral(" ") : QString();
    return QStringLiteral(" (") + s + tekst + s + QStringLiteral(") ");
}

QString ss_Prefiks(const QString& tabela)
{
    const QString t = tabela.trimmed();
    if (t == QLatin1String("."))
        return QString();
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('.')))
        return t + QLatin1Char('.');
    return t;
}

QString ss_PelnaNazwa(const QString& tabela, const QString& kolumna) { return ss_Prefiks(tabela) + kolumna.trimmed(); }

QString ss_Wszystkie(const QString& tabela) { return QLatin1Char(' ') + tabela.trimmed() + QStringLiteral(".* "); }

TtekstSQL ss_Warunek(const QString& nazwa, const QString& op, const QVariant& wartosc)
{
    const QString n = nazwa.isEmpty() ? QString() : QLatin1Char(' ') + nazwa;
    return n + QLatin1Char(' ') + op + QLatin1Char(' ') + ss_VnaS(wartosc) + QStringLiteral(" ");
}

TtekstSQL ss_PoleWarunek(const Pole* pole, const QString& op, const QVariant& wartosc)
{
    return ss_Warunek(pole ? pole->NazwaPola() : QString(), op, wartosc);
}

TtekstSQL ss_TabWarunek(const QString& tabela, const QString& nazwa, const QString& op, const QVariant& wartosc)
{
    return ss_Warunek(ss_PelnaNazwa(tabela, nazwa), op, wartosc);
}

TtekstSQL ss_Rowne(const QString& nazwa, const QVariant& w) { return ss_Warunek(nazwa, QStringLiteral("="), w); }
TtekstSQL ss_PoleRowne(const Pole* pole, const QVariant& w) { return ss_PoleWarunek(pole, QStringLiteral("="), w); }
TtekstSQL ss_TabRowne(const QString& tabela, const QString& nazwa, const QVariant& w)
{
    return ss_TabWarunek(tabela, nazwa, QStringLiteral("="), w);
}
TtekstSQL ss_MniejszeRowne(const QString& nazwa, const QVariant& w) { return ss_Warunek(nazwa, QStringLiteral("<="), w); }
TtekstSQL ss_WiekszeRowne(const QString& nazwa, const QVariant& w) { return ss_Warunek(nazwa, QStringLiteral(">="), w); }

QString ss_Zlaczenie(const QString& tabela1, const QString& kolumna1, const QString& tabela2, const QString& kolumna2)
{
    return ss_Spacje(ss_PelnaNazwa(tabela1, kolumna1)) + QLatin1Char('=') + ss_Spacje(ss_PelnaNazwa(tabela2, kolumna2));
}

TtekstSQL ss_WLiscie(const QString& nazwa, const TtekstSQL& lista)
{
    return QLatin1Char(' ') + nazwa + QStringLiteral(" IN (") + lista + QStringLiteral(") ");
}

namespace {
TtekstSQL Miedzy(const char* slowo, const QString& nazwa, const QVariant& w1, const QVariant& w2, bool nawias)
{
    const TtekstSQL t = QLatin1Char(' ') + nazwa + QString::fromLatin1(slowo) + ss_VnaS(w1) + QStringLiteral(" AND ")
                        + ss_VnaS(w2) + QStringLiteral(" ");
    return nawias ? ss_Nawias(t, true) : t;
}
} // namespace

TtekstSQL ss_Miedzy(const QString& nazwa, const QVariant& w1, const QVariant& w2, bool nawias)
{
    return Miedzy(" BETWEEN ", nazwa, w1, w2, nawias);
}

TtekstSQL ss_NieMiedzy(const QString& nazwa, const QVariant& w1, const QVariant& w2, bool nawias)
{
    return Miedzy(" NOT BETWEEN ", nazwa, w1, w2, nawias);
}

QString ss_JestNull(const QString& nazwa) { return QLatin1Char(' ') + nazwa + QStringLiteral(" IS NULL "); }

QString ss_Funkcja(const QString& funkcja, const QString& argument)
{
    return QLatin1Char(' ') + funkcja + QLatin1Char('(') + argument + QStringLiteral(") ");
}

QString ss_Max(const QString& argument) { return ss_Funkcja(QStringLiteral("MAX"), argument); }

// The Polish upper case registered on every connection.
QString ss_Upper(const QString& argument) { return ss_Funkcja(QStringLiteral("UPPERPL"), argument); }

QString ss_Lista(const QString& prefiks, const QStringList& teksty, QChar separator, bool zeSpacja)
{
    const QString p = ss_Prefiks(prefiks);
    QString w;
    for (int i = 0; i < teksty.size(); ++i) {
        if (i > 0) {
            w += separator;
            if (zeSpacja)
                w += QLatin1Char(' ');
        }
        w += p + teksty.at(i).trimmed();
    }
    return w;
}

QString ss_ListaTekstow(const QStringList& teksty, QChar separator, bool zeSpacja)
{
    return ss_Lista(QString(), teksty, separator, zeSpacja);
}

QString ss_ListaLiczb(const std::vector<int>& liczby, QChar separator, bool zeSpacja)
{
    QStringList t;
    for (int l : liczby)
        t << QString::number(l);
    return ss_Lista(QString(), t, separator, zeSpacja);
}

QString ss_ListaPol(const QString& prefiks, const std::vector<Pole*>& pola, QChar separator, bool zeSpacja)
{
    QStringList t;
    for (const Pole* p : pola)
        t << (p ? p->NazwaPola() : QString());
    return ss_Lista(prefiks, t, separator, zeSpacja);
}

QString ss_ListaNazw(const QStringList& teksty) { return ss_Lista(QString(), teksty, QLatin1Char(';'), false); }

QString ss_ListaNazwPol(const std::vector<Pole*>& pola) { return ss_ListaPol(QString(), pola, QLatin1Char(';'), false); }

void TlumaczBladBazy(QString& komunikat)
{
    const QString m = BezSpacjiWielkie(komunikat);
    for (const WierszTlumaczenia& w : kTlumaczenia) {
        if (qstrcmp(w.ang, "===koniec===") == 0)
            break;
        if (m.contains(BezSpacjiWielkie(QString::fromUtf8(w.ang)))) {
            komunikat = QString::fromUtf8(w.pol) + QStringLiteral("\r\n\r\n") + komunikat;
            return;
        }
    }
}

void InstalujTlumaczBledowBazy() { HakTlumaczBladBazy = TlumaczBladBazy; }
