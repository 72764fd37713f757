#pragma once
// One binder of a window's controls to the fields of a dataset: a table of
// (control, field name) filled from the current row at every row change and
// notification, edits written into the fields (so the module's change
// listener sees them), maximum lengths from display widths, ticked boxes
// stored as "1", and locked together with the grid. A control named after a
// field is bound by its name alone (PrzywiazPoNazwach), so a window keeps no
// map of its own from fields to controls.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class Pole;
class QWidget;
class ZbiorDanych;

class TwiazaniaPol : public QObject {
public:
    explicit TwiazaniaPol(ZbiorDanych* zbior, QObject* wlasciciel = nullptr);
    ~TwiazaniaPol() override;

    // QLineEdit, QCheckBox, QComboBox (editable) and QPlainTextEdit edit their
    // field; QLabel shows it. A field the dataset does not have raises.
    void Dodaj(QWidget* kontrolka, const QString& nazwaPola);
    // Binds every descendant of korzen that the binder can show and whose
    // objectName is, letter for letter, a field name of the dataset, in the
    // order of the widget tree; a control bound already is left as it is.
    void PrzywiazPoNazwach(QWidget* korzen);
    // Fills every control from the current row.
    void Wypelnij();
    // Read-only controls (a field that cannot be written always is).
    void Zablokuj(bool tylkoOdczyt);
    bool Zablokowane() const { return FtylkoOdczyt; }
    // The field a control edits, nullptr when the control is not bound.
    Pole* PoleKontrolki(const QWidget* kontrolka) const;
    int Ile() const { return static_cast<int>(Fwiazania.size()); }
    QWidget* Kontrolka(int i) const { return Fwiazania.at(static_cast<size_t>(i)).kontrolka; }
    const QString& PoleWiazania(int i) const { return Fwiazania.at(static_cast<size_t>(i)).pole; }
    // The controls bound to a field (a field may be shown on two pages), in
    // binding order; the first of them, nullptr when none.
    QList<QWidget*> Kontrolki(const QString& nazwaPola) const;
    QWidget* Kontrolka(const QString& nazwaPola) const;
    ZbiorDanych* Zbior() const;

private:
    struct Twiazanie {
        QPointer<QWidget> kontrolka;
        QString pole;
    };
    void Wypelnij(const Twiazanie& w);
    void Zablokuj(const Twiazanie& w);
    // Writes a control's text; a text not (yet) a value is left unwritten
    // unless pokazBlad, when it raises the dataset's message.
    void Pisz(const Twiazanie& w, const QString& tekst, bool pokazBlad);
    bool Zapisywalne(const Twiazanie& w) const;
    // The controls bound to a field by its stored name; a name in other
    // letters is found through the dataset. Boards look controls up at
    // every row change, so the lookup is by hash.
    const QList<QPointer<QWidget>>* KontrolkiPola(const QString& nazwaPola) const;

    QPointer<ZbiorDanych> Fzbior;
    std::vector<Twiazanie> Fwiazania;
    QHash<QString, QList<QPointer<QWidget>>> Fpola; // field name -> its controls, in binding order
    int Fsluchacz = -1;
    bool FtylkoOdczyt = false;
    const QWidget* Fpiszacy = nullptr;
};
