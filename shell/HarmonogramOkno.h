#pragma once
// The schedule view: one person's working-time schedule of one year, month by
// month and read-only, in which a period "od ... do ..." is marked and its
// statistics read. Modal (the payroll-list editors take a period's dates and
// figures from it) or embedded without a border (the register entry dialog).
// It never reads the database: the caller hands the days in.
#include "domain/Godnosc.h"
#include "domain/KalendarzCP.h"
#include "framework/core/DataSeryjna.h"

#include <QDialog>
#include <QPoint>
#include <functional>

class QLabel;
struct TdanePcp;
struct TharmonCP;
class QPushButton;
class QToolButton;
class TmojKalendarz;

class Tcpkalen : public QDialog {
public:
    explicit Tcpkalen(QWidget* wlasciciel = nullptr, bool panel = false);
    ~Tcpkalen() override;

    // Month lock, person, days, year, month; a locked view shows the month given.
    void Inicjuj(const Tgodnosc& Godn, int Rok, int Msc, const TcpRoku& cproku, bool BlokMsc);

    bool WersjaModal() const { return FwersjaModal; }
    void setWersjaModal(bool w) { FwersjaModal = w; }
    const Tgodnosc& Godnosc() const { return Fgodnosc; }
    void setGodnosc(const Tgodnosc& g);
    const TcpRoku& CProku() const { return Fcproku; }
    void setCProku(const TcpRoku& r);
    int AktRok() const;
    void setAktRok(int rok);
    int AktMsc() const;
    void setAktMsc(int msc);
    TDataSeryjna OdData() const { return FodData; }
    void setOdData(TDataSeryjna d);
    TDataSeryjna DataDo() const { return FdataDo; }
    void setDataDo(TDataSeryjna d);
    bool MiesiaceBlok() const { return FmiesiaceBlok; }
    void setMiesiaceBlok(bool b) { FmiesiaceBlok = b; }

    int dniKal() const { return FdniKal; }
    int dniPra() const { return FdniPra; }
    int dniRobWol() const { return FdniWolnZa; }
    int dniNSw() const { return FdniNSw; }
    int dniNSwPra() const { return FdniNSwPra; }
    int dniDoW() const { return FdniDoW; }
    int DniDoWpra() const { return FdniDoWpra; }
    int CzasMin() const { return FczasMin; }
    int godziny() const { return Fgodziny; }
    int minuty() const { return Fminuty; }
    double godzinyFlo() const { return FgodzinyFlo; }

    std::function<void()> NaOdDataKlik;
    std::function<void()> NaDataDoKlik;
    std::function<void()> NaIleDniKlik;
    std::function<void()> NaZmienyGrid;
    // Before a hint: column, row, right button held; may suppress the hint or change its text.
    std::function<void(int kol, int wiersz, bool prawy, bool& pokaz, QString& tekst)> NaMyszNaGrid;

    void DajDaneOkresu();
    // True, or in the modal variant the answer to its question.
    bool OknoDaneOkresu();
    void ZamienDatyOdDo();
    // The statistics table's cells and foot.
    QString KomorkiDanychOkresu() const;
    QString StopkaDanychOkresu() const;
    // The grid's selected date.
    TDataSeryjna WybranaData() const;
    void WybierzDate(TDataSeryjna d);
    // The three buttons and the month steps, as clicked.
    void KlikOd();
    void KlikDo();
    void KlikIle();
    void ZmienMiesiac(int msc);
    void PokazPomocPlakat();
    static QString TekstPomocy();

    TmojKalendarz* Siatka;
    QToolButton* SpeedPredMsc;
    QToolButton* SpeedNextMsc;
    QToolButton* SpeedMiesiac;
    QLabel* PanelRok;
    QLabel* PanNazwisko;
    QLabel* PanHint;
    QPushButton* BtnOd;
    QPushButton* BtnDo;
    QPushButton* BtnIle;
    QToolButton* BtnHelp;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Odswiez();
    void PokazHint(const QPoint& punkt, bool prawy);
    int DzienPod(const QPoint& punkt, int& kol, int& wiersz) const;

    bool FwersjaModal = false;
    bool FmiesiaceBlok = false;
    TcpRoku Fcproku;
    Tgodnosc Fgodnosc;
    TDataSeryjna FodData = 0;
    TDataSeryjna FdataDo = 0;
    int FdniKal = 0, FdniPra = 0, FdniWolnZa = 0, FdniNSw = 0, FdniNSwPra = 0, FdniDoW = 0, FdniDoWpra = 0;
    int FczasMin = 0, Fgodziny = 0, Fminuty = 0;
    double FgodzinyFlo = 0;
    QPoint FpunktNacisku;
};

// The modal variant, placed under the edit when one is given, else centred on the owner.
Tcpkalen* UtworzHarmonogram(QWidget* wlasciciel, QWidget* edycja = nullptr);
// The borderless variant; the owner sets its parent and place.
Tcpkalen* UtworzHarmonogramPanel(QWidget* wlasciciel);

// The modal view under kotwica over a person's schedule, on month msc of its
// year (0: today's month). On OK wynik holds the period marked: its dates, its
// planned minutes and hours, its calendar days and its days marked as worked.
bool HarmonogramOkresu(QWidget* kotwica, const TharmonCP& harmon, int msc, TdanePcp& wynik);
