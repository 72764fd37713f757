#pragma once
// What the two filter dialogs share (the dataset filter of the transfer and
// contacts windows, the record filter of the boards): the conditions grid
// with its toolbar, the inversion, the saved filters of the window's topic on
// a second page, and the rule that once the conditions were changed the
// dialog ends only by switching filtering on or off. Every edit acts on the
// caller's filter at once. The condition editors share one row of controls.
#include "dialogs/FiltrZbioru.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TModFiltry;
class Polaczenie;
class TmojeGrid;

class TDlgFiltrBaza : public QDialog {
public:
    // The close results: "Załącz filtr", "Wyłącz filtr"; "Anuluj" rejects.
    enum { WynikZalacz = 1, WynikWylacz = 2 };

    // techniczna: the installation's technical connection the ready filters are kept on.
    TDlgFiltrBaza(QWidget* wlasciciel, Polaczenie& techniczna, int temat, const QStringList& kolumny, int wierszy,
                  const QString& opis);

    QTableWidget* Siatka() const { return Fsiatka; }
    TModFiltry* Modulik() const { return Fmodulik; }
    int Proces() const { return Fproces; }
    // The conditions shown again; "Anuluj" is off from then on.
    void Odswiez();
    // Runs the dialog (the conditions shown, "Anuluj" on), then switches
    // filtering on for "Załącz filtr", leaves it for "Anuluj" and switches it
    // off for any other close; the result code.
    int Wykonaj();

    // Toolbar actions (tests run them as the buttons do).
    void UsunWarunekWiersza();
    void EdytujWarunekWiersza();
    void WyczyscWszystko();
    void Odwroc(bool tak);
    void CzytajGotowe(int proces); // 1 read, 2 delete
    void PiszFiltr();
    void OkGotowe();
    void AnulujGotowe();

protected:
    // The filter behind the dialog.
    virtual int IleWarunkow() const = 0;
    virtual QStringList WierszWarunku(int n) const = 0;
    virtual void KasujWarunek(int n) = 0;
    virtual void CzyscWarunki() = 0;
    virtual bool Inwersja() const = 0;
    virtual void UstawInwersje(bool tak) = 0;
    virtual QString Nazwa() const = 0;
    virtual void UstawNazwe(const QString& n) = 0;
    virtual TzapisFiltra Wydaj() const = 0;
    virtual void Laduj(const TzapisFiltra& Z) = 0;
    // Edits condition n in its editor; true when it was replaced.
    virtual bool EdytujWarunek(int n) = 0;
    virtual void Zalacz() = 0;
    virtual void Wylacz() = 0;
    virtual QString KomunikatPustego() const { return QStringLiteral("XNie można zapisać pustego filtra"); }

    // The grid row selected (0-based over the conditions).
    int Wiersz() const;
    // Where a condition editor opens (screen point under the grid).
    QPoint Punkt() const;
    QHBoxLayout* PasekWarunkow() const { return Fpasek; }
    QToolButton* NowyPrzycisk(const QString& tekst, const QString& nazwa, const QString& podpowiedz = {});
    void Akcja(const std::function<void()>& f);

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    TModFiltry* Fmodulik = nullptr;
    int Fproces = 0;
    int Fwierszy = 0;
    QStackedWidget* Fstrony = nullptr;
    QTableWidget* Fsiatka = nullptr;
    QLabel* Ftytul = nullptr;
    QLabel* FopisGotowych = nullptr;
    TmojeGrid* FsiatkaGotowych = nullptr;
    QHBoxLayout* Fpasek = nullptr;
    QToolButton* Fodwroc = nullptr;

protected:
    QPushButton* FbtnZalacz = nullptr;
    QPushButton* FbtnWylacz = nullptr;
    QPushButton* FbtnAnuluj = nullptr;
    QWidget* FpanelGotowych = nullptr; // the saved-filter buttons with their label
};

// One condition's row of controls: join, field, comparison, value, note.
class TDlgWarunekBaza : public QDialog {
public:
    TDlgWarunekBaza(QWidget* wlasciciel, const QString& tytul, int temat);

    QComboBox* Lacznik = nullptr;
    QComboBox* PoleDanych = nullptr;
    QComboBox* Operacja = nullptr;
    QLineEdit* Wartosc = nullptr; // upper case, 30 characters
    QLineEdit* Uwagi = nullptr;   // 30 characters
    QLabel* EtykietaPola = nullptr;
    QLabel* EtykietaWartosci = nullptr;

    // Placed at a screen point (none: centred over the owner).
    void Umiesc(const QPoint& punkt);

protected:
    // "OK": reads the controls into the condition and validates it; false
    // keeps the editor open (the check has shown its message).
    virtual bool Zatwierdz() = 0;
};
