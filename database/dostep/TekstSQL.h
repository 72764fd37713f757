#pragma once
// An SQL text together with the values it binds. Values never enter the text:
// where a value belongs, the text holds "?" and the value is appended to the
// list, in the order of the placeholders. Joining two pieces joins both texts
// and both lists, so fragments compose like plain strings:
//
//   TtekstSQL w = " SELECT * FROM TBL_KADRY WHERE " + ss_Rowne("NAZWISKO", nazwisko);
//   // w.Tekst() == " SELECT * FROM TBL_KADRY WHERE  NAZWISKO = ? ", w.Wartosci() == {nazwisko}
//
// A plain QString converts to a TtekstSQL without values. There is no way back
// to a QString other than Tekst(), which makes dropping the values visible.
#include <QList>
#include <QString>
#include <QVariant>
#include <concepts>

class TtekstSQL {
public:
    TtekstSQL() = default;
    TtekstSQL(const QString& tekst) : m_tekst(tekst) {}
    TtekstSQL(const char* tekst) : m_tekst(QString::fromUtf8(tekst)) {}
    template <typename A, typename B>
    TtekstSQL(const QStringBuilder<A, B>& b) : m_tekst(QString(b)) {}

    // A single bound value: the text "?" with the value.
    static TtekstSQL Wartosc(const QVariant& v)
    {
        TtekstSQL t(QStringLiteral("?"));
        t.m_wartosci.append(v);
        return t;
    }

    const QString& Tekst() const { return m_tekst; }
    const QList<QVariant>& Wartosci() const { return m_wartosci; }
    bool JestPusty() const { return m_tekst.trimmed().isEmpty(); }
    TtekstSQL Przyciety() const
    {
        TtekstSQL t(*this);
        t.m_tekst = m_tekst.trimmed();
        return t;
    }

    TtekstSQL& operator+=(const TtekstSQL& b)
    {
        m_tekst += b.m_tekst;
        m_wartosci += b.m_wartosci;
        return *this;
    }
    friend TtekstSQL operator+(TtekstSQL a, const TtekstSQL& b) { return a += b; }
    template <typename T>
        requires(std::convertible_to<T, QString> && !std::same_as<std::decay_t<T>, TtekstSQL>)
    friend TtekstSQL operator+(TtekstSQL a, const T& b)
    {
        return a += TtekstSQL(QString(b));
    }
    template <typename T>
        requires(std::convertible_to<T, QString> && !std::same_as<std::decay_t<T>, TtekstSQL>)
    friend TtekstSQL operator+(const T& a, const TtekstSQL& b)
    {
        TtekstSQL t{QString(a)};
        return t += b;
    }
    bool operator==(const TtekstSQL& b) const = default;

private:
    QString m_tekst;
    QList<QVariant> m_wartosci;
};
