#pragma once
// A person's fixed pay: the dialog of the up to twelve pay components kept in
// the HR record, and the import of pay type, rate and components from a
// chosen payroll list for one person or for every person of the HR board.
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class Tfirma;
class QTableWidget;
class QPushButton;
class TDlgCzekaj;
class TKADforma;
class TModulPlace;

// The import of one list's payments into HR records.
class TImportPlac {
public:
    // firma: the open firm, whose lists and calculation parameters are used.
    TImportPlac(QWidget* forma, Tfirma& firma);
    ~TImportPlac();

    // One person: true when the person's payment was found on the chosen list;
    // pay type, rate and components of R are then replaced.
    bool ImportPlacOsobyOK(TrekordKadr& R, QString& raport);
    // The group import: the question and the list first; false stops.
    bool IniImportGrupyOK();
    bool ImportOsobyGrupyOK(TrekordKadr& R);
    void StopImportGrupy(QString& raport);

private:
    bool OtworzListe();
    bool Przepisz(TrekordKadr& R, int* ile, int* naLiscie);
    QWidget* FForma;
    Tfirma& Ffirma;
    QStringList Fspis;
    std::unique_ptr<TModulPlace> Fplace;
    std::unique_ptr<TDlgCzekaj> Fczekaj;
};

class TKadryPlaca : public QDialog {
    Q_OBJECT
public:
    TKadryPlaca(QWidget* wlasciciel, Tfirma& firma, const TrekordKadr& R, bool importTak);

    QTableWidget* Grid = nullptr;
    QPushButton *BtnGora = nullptr, *BtnDol = nullptr, *BtnScal = nullptr, *BtnDodaj = nullptr, *BtnUsun = nullptr;
    QPushButton *BtnInfo = nullptr, *BtnPomoc = nullptr, *BtnImport = nullptr, *BtnOK = nullptr;
    TrekordKadr FrekKadr;
    TrekordPlac FrekPlac;

    void Laduj(const QString& tekst);
    QString Tekst();
    void Przesun(int o);
    void Scal();
    void Dodaj();
    void Usun();
    void Informacja();
    void Importuj();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Rysuj(int wybrany);
    void KwotaWpisana(int wiersz);
    int Wiersz() const;
    Tfirma& Ffirma;
    bool Frysowanie = false;
};

// True when the user pressed OK; R's components are then replaced.
bool PokazSkladnikiKadr(QWidget* wlasciciel, Tfirma& firma, TrekordKadr& R, bool importTak);

// The HR board's "Składniki" and "Import wzorców wypłat z listy płac".
void SkladnikiOsobyKadr(TKADforma& p);
void ImportPlacGrupyKadr(TKADforma& p);
