#pragma once
// Tables of test cases kept as text files that a payroll expert extends
// without C++: blank lines and lines starting with '#' are comments (the
// working of a case stands in them), the first other line names the columns,
// separated by ';', and every further line is one case. A damaged file or
// line fails with the file and the line named.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TwierszDanych {
    int linia = 0;
    QStringList komorki;
};

class TtabelaDanych {
public:
    // Reads a file; false with Blad() when it cannot be read or is damaged.
    bool Czytaj(const QString& sciezka)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) {
            Fnazwa = sciezka;
            Fblad = sciezka + QStringLiteral(": nie można odczytać pliku");
            return false;
        }
        return CzytajTekst(sciezka, f.readAll());
    }

    bool CzytajTekst(const QString& nazwa, const QByteArray& tekst)
    {
        Fnazwa = nazwa;
        Fkolumny.clear();
        Fwiersze.clear();
        Fblad.clear();
        const QStringList linie = QString::fromUtf8(tekst).split(QLatin1Char('\n'));
        for (int i = 0; i < linie.size(); ++i) {
            QString l = linie[i];
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
            if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')))
                continue;
            QStringList komorki = l.split(QLatin1Char(';'));
            for (QString& k : komorki)
                k = k.trimmed();
            if (Fkolumny.isEmpty()) {
                Fkolumny = komorki;
                continue;
            }
            if (komorki.size() != Fkolumny.size()) {
                Fblad = Miejsce(i + 1) + QStringLiteral(": %1 komórek zamiast %2").arg(komorki.size()).arg(Fkolumny.size());
                return false;
            }
            Fwiersze.push_back({i + 1, komorki});
        }
        if (Fkolumny.isEmpty()) {
            Fblad = Fnazwa + QStringLiteral(": brak wiersza z nazwami kolumn");
            return false;
        }
        return true;
    }

    const QString& Blad() const { return Fblad; }
    const QString& Nazwa() const { return Fnazwa; }
    const QStringList& Kolumny() const { return Fkolumny; }
    const std::vector<TwierszDanych>& Wiersze() const { return Fwiersze; }
    // "file:line", as a compiler names a place.
    QString Miejsce(int linia) const { return Fnazwa + QLatin1Char(':') + QString::number(linia); }

private:
    QString Fnazwa;
    QStringList Fkolumny;
    std::vector<TwierszDanych> Fwiersze;
    QString Fblad;
};

// The cells of one line read by column name; the first fault is kept with
// the line's place and the column.
class TkomorkiWiersza {
public:
    TkomorkiWiersza(const TtabelaDanych& tabela, const TwierszDanych& wiersz) : Ftabela(tabela), Fwiersz(wiersz) {}

    QString Tekst(const char* kolumna)
    {
        const qsizetype i = Ftabela.Kolumny().indexOf(QLatin1String(kolumna));
        if (i < 0) {
            Blad(kolumna, QStringLiteral("nie ma takiej kolumny"));
            return {};
        }
        return Fwiersz.komorki[i];
    }
    // An amount with a decimal point; empty gives nothing.
    std::optional<double> Liczba(const char* kolumna)
    {
        const QString t = Tekst(kolumna);
        if (t.isEmpty())
            return std::nullopt;
        return LiczbaZTekstu(kolumna, t);
    }
    double LiczbaWymagana(const char* kolumna)
    {
        const std::optional<double> v = Liczba(kolumna);
        if (!v)
            Blad(kolumna, QStringLiteral("pusta komórka"));
        return v.value_or(0);
    }
    double LiczbaZTekstu(const char* kolumna, const QString& t)
    {
        static const QRegularExpression wzor(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        if (!wzor.match(t).hasMatch()) {
            Blad(kolumna, QStringLiteral("\"%1\" nie jest liczbą").arg(t));
            return 0;
        }
        return t.toDouble();
    }
    int Calkowita(const char* kolumna, int domyslna)
    {
        const std::optional<double> v = Liczba(kolumna);
        if (v && *v != static_cast<int>(*v))
            Blad(kolumna, QStringLiteral("nie jest liczbą całkowitą"));
        return v ? static_cast<int>(*v) : domyslna;
    }
    int CalkowitaWymagana(const char* kolumna)
    {
        if (Tekst(kolumna).isEmpty())
            Blad(kolumna, QStringLiteral("pusta komórka"));
        return Calkowita(kolumna, 0);
    }
    // "tak" or empty.
    bool Tak(const char* kolumna)
    {
        const QString t = Tekst(kolumna);
        if (!t.isEmpty() && t != QLatin1String("tak"))
            Blad(kolumna, QStringLiteral("\"%1\" zamiast \"tak\" lub pustej komórki").arg(t));
        return t == QLatin1String("tak");
    }

    void Blad(const char* kolumna, const QString& opis)
    {
        if (Fblad.isEmpty())
            Fblad = Miejsce() + QStringLiteral(": kolumna %1: ").arg(QLatin1String(kolumna)) + opis;
    }
    const QString& PierwszyBlad() const { return Fblad; }
    QString Miejsce() const { return Ftabela.Miejsce(Fwiersz.linia); }

private:
    const TtabelaDanych& Ftabela;
    const TwierszDanych& Fwiersz;
    QString Fblad;
};
