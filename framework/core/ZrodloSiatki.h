#pragma once
// What the data-aware grid and the shared edit actions need of a dataset. The
// database layer's dataset implements it; the widget layer knows only this.
#include <QString>
#include <functional>

class QObject;

enum class TrodzajPolaSiatki { Tekst, Calkowita, Liczba, Data, Inne };
enum class TwyrownaniePola { Lewo, Prawo, Srodek };

struct TopisPolaSiatki {
    QString nazwa;     // the column name
    QString etykieta;  // the title
    TrodzajPolaSiatki rodzaj = TrodzajPolaSiatki::Tekst;
    TwyrownaniePola wyrownanie = TwyrownaniePola::Lewo;
    bool tylkoDoOdczytu = false;
    bool widoczne = true;
    int szerokosc = 0; // in characters; 0 leaves the grid's own
    QString maskaEdycji;
};

enum class TstanZrodla { Zamkniety, Przegladanie, Edycja, Wstawianie };

enum class TzmianaZrodla {
    Wiersze,      // opened, sorted, filtered, rows added or removed: everything may differ
    Zamkniecie,
    Przewiniecie, // the current row moved
    Rekord,       // values of the current row changed
    Stan,         // edit/insert/browse
    Wartosci,     // calculated values of every row changed; the rows stay
};

class TzrodloSiatki {
public:
    virtual ~TzrodloSiatki() = default;

    virtual int IlePolSiatki() const = 0;
    virtual TopisPolaSiatki OpisPolaSiatki(int pole) const = 0;
    virtual int IleWierszySiatki() const = 0;
    // The text shown (display format applied, dates "DD.MM.YYYY", NULL empty)
    // and the text given to an editor, of a row (0-based) and field.
    virtual QString TekstWyswietlany(int wiersz, int pole) = 0;
    virtual QString TekstEdycji(int wiersz, int pole) = 0;
    // 0-based, -1 when there is no current row.
    virtual int BiezacyWiersz() const = 0;
    // Posts a pending edit first; a failing post raises and the row stays.
    virtual void UstawBiezacyWiersz(int wiersz) = 0;
    virtual TstanZrodla StanZrodla() const = 0;
    virtual bool ZrodloTylkoDoOdczytu() const = 0;
    virtual void EdytujZrodlo() = 0;
    virtual void ZatwierdzZrodlo() = 0;
    virtual void AnulujZrodlo() = 0;
    // Text as typed into a field of the current row (edit state needed).
    virtual void UstawTekstPola(int pole, const QString& tekst) = 0;
    virtual int DodajSluchaczaZrodla(std::function<void(TzmianaZrodla)> sluchacz) = 0;
    virtual void UsunSluchaczaZrodla(int id) = 0;
};

// The dataset a control edits, for the shared edit actions; none by default.
void PrzypiszZrodlo(QObject* kontrolka, TzrodloSiatki* zrodlo);
TzrodloSiatki* ZrodloKontrolki(const QObject* kontrolka);
