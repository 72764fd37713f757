#pragma once
// Formatted documents of the boards: the choice of a document and its print
// range (for the HR, payroll-list and list-set boards), and the HR board's
// printing of a chosen document for the current person, the filtered group
// or nobody.
#include "database/OpisDokumentu.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QRadioButton;
class QTableWidget;
class TKADforma;
class TModulBazy;

class TKLZLisDok : public QDialog {
    Q_OBJECT
public:
    // rodzajPlanszy 1 HR, 2 payroll list, 3 list set; typDok 1 system, 2 user;
    // baza: the installation's technical database module, which keeps the documents.
    TKLZLisDok(QWidget* wlasciciel, TModulBazy& baza, int rodzajPlanszy, int nrFiltra, int typDok);

    QTableWidget* Siatka = nullptr;
    QLabel* LabNumer = nullptr;
    QLabel* LabRodzaj = nullptr;
    QRadioButton* rbPozyc = nullptr;
    QRadioButton* rbCalosc = nullptr;
    QRadioButton* rbPodsum = nullptr;
    TopisDokumentu Fopis;

    // The row's document as the result: the range flags from the buttons.
    TopisDokumentu Wynik() const;
    int IdWybranego() const;

private:
    void WypelnijSpis();
    void ZmianaWiersza();
    TModulBazy& Fbaza;
    int FtypDok = 1;
    int FnrFiltra = 0;
    std::vector<TopisDokumentu> Fspis;
};

// True when the user chose a document: its template lines in lista, its
// description with the range in opis.
bool WybierzDokumentFormatowany(QWidget* wlasciciel, TModulBazy* baza, int rodzajPlanszy, QStringList& lista,
                                TopisDokumentu& opis, int nrFiltra, int rodzajDok);

// The HR board's "Dokumenty systemowe" (true) and "Dokumenty użytkownika".
void DrukujDokumentKadr(TKADforma& p, bool systemowe);
// A work list filled for the board's current person: the document date, the
// firm's markers and the person's HR markers, every value escaped for RTF.
void WypelnijDokumentKadr(TKADforma& p, QStringList& lista);
