#pragma once
// The planning window of working-time schedules: a person's schedule of a
// year, the schedules of the board's group copied from a pattern, and the
// pattern schedules themselves. One page per entry; the embedded calendar
// editor shows and edits the days, this window reads and stores them.
#include "domain/HarmonogramCP.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TCPedyKalen;
class TDlgCzekaj;
class TModulCzas;
class TModulKadry;
struct TrekordKadr;

enum class TstronaPlanu { Osoba, Grupa, Wzorce };

// A pattern whose title holds this text (any letter case) is the system's own.
bool WzorzecSystemowy(const TharmonCP& H);

class TCPedycja : public QDialog {
public:
    // MK: the board's HR module, needed by the group page only.
    TCPedycja(QWidget* wlasciciel, TModulCzas& MC, TModulKadry* MK, TstronaPlanu strona,
              const Tgodnosc& osoba = Tgodnosc());
    ~TCPedycja() override;

    TModulCzas& FMC;
    TModulKadry* FMK;
    TstronaPlanu Fstrona;
    TCPedyKalen* Fkalendarz;
    TharmonCP FharmonCP;
    Tgodnosc Fgodnosc;
    bool Fposiada = false;
    int FrokAkt = 0;
    int FrokMin = 0;
    int FrokMax = 0;

    // Dialog pieces the operations ask for; tests replace them.
    std::function<bool(QString& tytul)> ZapytajTytul;
    std::function<bool(int& godziny, int& minuty)> ZapytajCzasDnia;

    QStackedWidget* Stronice;    // the page, the editor
    QStackedWidget* StronyPlanu; // person, group, patterns
    QLineEdit* EdyRok;
    QToolButton* BtnRok;
    QMenu* MenuLat;
    QListWidget* ListaWzorcow;
    QLabel* LabBrakWzorcow;
    QPushButton* BtnZamknij;

    QLabel* LabOsoba;
    QLabel* LabPosiada;
    QLabel* PanOsobaKom;
    QPushButton* BtnOsobaWskazany;
    QPushButton* BtnOsobaKopiuj;
    QPushButton* BtnOsobaPrzegladaj;
    QPushButton* BtnOsobaEdytuj;
    QPushButton* BtnOsobaUsun;

    QLabel* PanGrupaKom;
    QCheckBox* cbGrupaStare;
    QComboBox* ComboGrupaOd;
    QComboBox* ComboGrupaDo;
    QPushButton* BtnGrupaWskazany;
    QPushButton* BtnGrupaKopiuj;

    QLabel* PanWzoryKom;
    QPushButton* BtnWzorNowy;
    QPushButton* BtnWzorKopiuj;
    QPushButton* BtnWzorPrzegladaj;
    QPushButton* BtnWzorEdytuj;
    QPushButton* BtnWzorTytul;
    QPushButton* BtnWzorUsun;

    // The page in use, rebuilt from the database.
    void Odswiez();
    // A year of the menu; another than the one in use is asked for first.
    void WybierzRok(int rok);
    bool WEdytorze() const;
    // Selects the pattern of that title in the list; false when it is not there.
    bool WskazWzorzec(const QString& tytul);

    void OsobaKopiuj();
    void OsobaPrzegladajWskazany();
    void OsobaPrzegladaj();
    void OsobaEdytuj();
    void OsobaUsun();
    // Returns the persons visited and stored.
    void GrupaKopiuj();
    void GrupaPrzegladaj();
    void WzorNowy();
    void WzorKopiuj();
    void WzorPrzegladaj();
    void WzorEdytuj();
    void WzorZmienTytul();
    void WzorUsun();

    int FileOdwiedzono = 0; // of the last group copy
    int FileZapisano = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QWidget* BudujOsobe();
    QWidget* BudujGrupe();
    QWidget* BudujWzorce();
    void OdswiezWzorce();
    void OdswiezOsobe();
    void OdswiezGrupe();
    void OdswiezWzorceStrone();
    void UstawTemat();
    TharmonCP WskazanyWzorzec();
    void PokazWedytorze(const TharmonCP& H, bool edycja, bool forsuj, std::function<void(TCPedyKalen&)> poKoncu);
    void WrocZedytora();
    bool WpiszTytul(QString& tytul, const QString& stary, bool zmiana);
    void NowyWzorzec(TharmonCP H);
    bool Pozwolenie() const;
    // Asks first while the editor page is shown.
    bool MoznaZamknac();

    bool FwEdytorze = false;
    TDlgCzekaj* Fczekaj = nullptr;
};

// The entries of the boards: each tops the system patterns up first, shows
// the window modally and closes the working-time datasets afterwards.
void PlanujKalendarzOsoby(QWidget* wlasciciel, TModulCzas& MC, const TrekordKadr& osoba);
void PlanujKalendarzGrupy(QWidget* wlasciciel, TModulCzas& MC, TModulKadry& MK);
void PlanujKalendarzeWzorcowe(QWidget* wlasciciel, TModulCzas& MC);
