#pragma once
// One field of a dataset (ZbiorDanych).
//
// A field reads and writes the current record of its dataset: the stored row
// while browsing, the edit buffer while editing or inserting. Values live in
// the dataset's rows (a typed column per field); the field itself holds only
// its description. Liczba, Calkowita, UstawLiczbe and UstawCalkowita read and
// write them without a QVariant where the kinds allow.
//
// Value kinds by field type:
//   text (String, WideString, Memo, WideMemo)   QString; strings right-trimmed on read
//   integer (Integer, Smallint, AutoInc, Largeint)  qlonglong
//   Float                                        double
//   Date, DateTime                               the serial date (double); 0 = NULL
//   Blob                                         QByteArray
// NULL is an invalid QVariant; an empty text is not NULL.
//
// Every assignment (UstawWartosc, UstawTekst, UstawCalkowita ...) fires
// PoZmianie, also when the value does not change and also when the module
// assigns it itself. Assignments need edit or insert state; read-only and
// lookup fields refuse them with EMojeBledy.
#include "framework/core/DataSeryjna.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class ZbiorDanych;

enum class TtypPola {
    String,     // TStringField
    WideString, // TWideStringField
    Integer,
    Smallint,
    AutoInc,
    Largeint,
    Float,
    Date,
    DateTime,
    Blob,
    Memo,
    WideMemo,
};

enum class TrodzajPola { Dane, Kalkulowane, Lookup };

bool JestTypemTekstu(TtypPola t);  // String, WideString, Memo, WideMemo
// Position of the first character a stored text cannot hold (a NUL or a lone
// half of a surrogate pair), -1 when none.
qsizetype ZlyZnakTekstu(const QString& tekst);
bool JestTypemCalkowitym(TtypPola t);
bool JestTypemDaty(TtypPola t);

class Pole {
public:
    // --- description -----------------------------------------------------
    const QString& NazwaPola() const { return m_nazwaPola; } // column name (FieldName)
    const QString& Nazwa() const { return m_nazwa; }         // component name: dataset name + column name
    void UstawNazwe(const QString& n) { m_nazwa = n; }
    QString Etykieta() const { return m_etykieta.isEmpty() ? m_nazwaPola : m_etykieta; } // DisplayLabel
    void UstawEtykiete(const QString& e) { m_etykieta = e; }
    TtypPola Typ() const { return m_typ; }
    TrodzajPola Rodzaj() const { return m_rodzaj; }
    bool JestDanych() const { return m_rodzaj == TrodzajPola::Dane; }
    ZbiorDanych* Zbior() const { return m_zbior; }
    int Indeks() const { return m_indeks; } // position among the dataset's fields

    int Rozmiar = 0;        // characters of a text field, buffer of a memo
    bool StalaDlugosc = false;
    // A value is required before the row is posted.
    bool Wymagane() const { return m_wymagane; }
    void UstawWymagane(bool w);
    bool TylkoDoOdczytu = false;
    int Tag = 0;            // the generator's group number
    QString MaskaEdycji;
    QString FormatWyswietlania;
    QString FormatEdycji;
    int SzerokoscWyswietlania = 0;
    double MinWartosc = 0;  // both 0: no limit
    double MaxWartosc = 0;
    int TypBloba = 0;       // kept for blob fields; the engine stores bytes alike
    bool Widoczne = true;

    // Origin of a data field in the database (filled at open).
    const QString& TabelaZrodlowa() const { return m_tabela; }
    const QString& KolumnaZrodlowa() const { return m_kolumna; }

    // Lookup description (UstawLookup of the field generator).
    QString PolaKluczaLookup;      // key field(s) in this dataset
    QPointer<ZbiorDanych> DawcaLookup; // forgotten when the lookup dataset is destroyed
    QString KluczDawcy;            // key field in the lookup dataset
    QString WynikDawcy;            // result field in the lookup dataset
    bool BuforujLookup = false;

    // --- events ----------------------------------------------------------
    std::function<void(Pole&)> PoZmianie;                      // OnChange
    std::function<void(Pole&, const QString&)> UstawianieTekstu; // OnSetText; replaces UstawTekst's conversion

    // --- value of the current record -------------------------------------
    QVariant Wartosc() const;
    bool JestNull() const { return !Wartosc().isValid(); }
    QString Tekst() const;            // AsString: text as stored; dates "DD.MM.YYYY"; numbers in C format
    qint64 Calkowita() const;         // NULL gives 0
    double Liczba() const;            // NULL gives 0
    TDataSeryjna Data() const;        // NULL gives 0
    QByteArray Bajty() const;
    bool Logiczna() const { return Tekst() == QLatin1String("1"); }

    void UstawWartosc(const QVariant& v);
    // Text as typed: dates "DD.MM.YYYY" (or ISO), numbers with "," or "." as
    // decimal separator; an empty text empties a non-text field. Goes through
    // UstawianieTekstu when installed.
    void UstawTekst(const QString& t);
    void UstawTekstWprost(const QString& t); // the conversion itself, without UstawianieTekstu
    void UstawCalkowita(qint64 v);
    void UstawLiczbe(double v);
    void UstawDate(TDataSeryjna d) { UstawWartosc(d == 0 ? QVariant() : QVariant(d)); }
    void UstawBajty(const QByteArray& b) { UstawWartosc(QVariant(b)); }
    void Czysc() { UstawWartosc(QVariant()); }

    // Converts v to this field's value kind; raises EMojeBledy when it cannot
    // or when a number falls outside MinWartosc..MaxWartosc.
    QVariant Konwertuj(const QVariant& v) const;

    Pole(const Pole&) = delete;
    Pole& operator=(const Pole&) = delete;

private:
    friend class ZbiorDanych;
    friend class TabelaPamieci;
    Pole(ZbiorDanych* zbior, const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj);
    QVariant KonwertujTyp(const QVariant& v) const;
    void SprawdzZnaki(const QString& tekst) const; // raises for a NUL or a lone surrogate

    ZbiorDanych* m_zbior;
    bool m_wymagane = false;
    QString m_nazwaPola;
    QString m_nazwa;
    QString m_etykieta;
    TtypPola m_typ;
    TrodzajPola m_rodzaj;
    int m_indeks = -1;
    int m_kolumnaWyniku = -1; // column of the result set, -1 when none
    bool m_trwale = false;    // declared in code (kept across close)
    bool m_doZapisu = false;  // belongs to the table that receives writes
    QString m_tabela;
    QString m_kolumna;
};

// Date texts of the layer. The database holds "YYYY-MM-DD" or
// "YYYY-MM-DD HH:MM:SS"; the field text is "DD.MM.YYYY" (with " HH:MM:SS").
// Invalid input gives 0 and *ok = false.
TDataSeryjna DataZIso(const char* tekst, int dlugosc, bool* ok = nullptr);
QString IsoZDaty(TDataSeryjna data, bool zCzasem);
QString TekstZDaty(TDataSeryjna data, bool zCzasem);
TDataSeryjna DataZTekstu(const QString& tekst, bool* ok = nullptr);
// A date column's stored text as the layer reads it: "YYYY-MM-DD…", else the field text.
TDataSeryjna DataZKolumny(const char* tekst, int dlugosc, bool* ok = nullptr);
