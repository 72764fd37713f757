#pragma once
// The quick information from one person's register for one year: the
// incapacity periods and the gaps between them, sick pay against benefit, the
// sickness and accident sums against the employer-paid limit, the leave
// periods and the leave balance. Read only.
#include "domain/HarmonogramCP.h"
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TModulCzas;

class TCPsprint : public QDialog {
public:
    // Topic groups: incapacity (topics 0..4) and leave (5..7).
    enum { GrupaNiezdolnosci = 0, GrupaUrlopow = 5 };

    TCPsprint(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok);

    // Reads the schedule and the register (a missing schedule ends the operation);
    // true when the window's group has entries.
    bool Laduj();
    void PokazTemat(int temat);
    int Temat() const;

    int Ftemat = 0;
    int Fgrupa = 0;
    TrekordKadr FrekKadr;
    TModulCzas& FMCP;
    int Frok = 0;
    int Flimit = 0;
    TcpRoku Fkalend;
    TsumyPas FsumyRoku;

    QLabel* LabelGodn = nullptr;
    QLabel* LabelRok = nullptr;
    QCheckBox* cbDatyZatr = nullptr;
    QTreeWidget* Tytuly = nullptr;
    QLabel* LabBrak = nullptr;
    QStackedWidget* Strony = nullptr;
    // Gaps.
    QCheckBox* cbChorobowe = nullptr;
    QCheckBox* cbWypadkowe = nullptr;
    QCheckBox* cbPoprzedni = nullptr;
    QTableWidget* SiatkaOdstepy = nullptr;
    // Sick pay or benefit.
    QLineEdit* EdyUrodzony = nullptr;
    QLineEdit* EdyLimit = nullptr;
    QTableWidget* SiatkaZasilek = nullptr;
    // Sums.
    QTableWidget* SiatkaChoroby = nullptr;
    QTableWidget* SiatkaWypadki = nullptr;
    // Leave.
    QComboBox* ComboUrlop = nullptr;
    QTableWidget* SiatkaUrlopy = nullptr;
    QTableWidget* SiatkaBilans = nullptr;
    QLabel* LinkZalegly = nullptr;
    QLabel* LabZalegly = nullptr;

    // The remaining current leave of the year before (the carry-over link).
    void PokazZalegly();

private:
    void WypelnijOdstepy();
    void WypelnijZasilek();
    void WypelnijSumy(QTableWidget* siatka, bool chorobowa);
    void WypelnijUrlopy();
    void WypelnijBilans();
    std::array<bool, 8> Fpuste{};
    std::array<QTreeWidgetItem*, 8> Flinie{};
};

// Refused with a message when the year holds no sickness or accident entries.
void PokazSzybkaInfoChorob(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok);
// Refused with a message when the year holds no annual leave.
void PokazSzybkaInfoUrlop(QWidget* wlasciciel, int temat, const TrekordKadr& R, TModulCzas& MCP, int rok);
// The entitlement of a year as the HR record knows it; false for a year before the previous one.
bool WymiarUrlopuZnany(const TrekordKadr& R, int rok, double& wymiar);
