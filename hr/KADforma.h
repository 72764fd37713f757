#pragma once
// The HR board (current staff and the archive): the list of persons and the
// nine pages of their personnel card over the HR module, the 22 pick lists of
// the coded fields, the defaults of a new person, the identity checks on
// leaving their edits, person numbers, employment periods and seniority, one
// person's leave entitlement, banks and tax offices dropped on the card, the
// checks and fillings of a post, and the parameter block every HR tool
// receives.
#include "database/ParamKadry.h"
#include "database/ZbiorPol.h"
#include "domain/RekordKadr.h"
#include "shell/AdresWww.h"
#include "shell/HakiPlanszy.h"
#include "shell/MatkaPlansz.h"
#include "shell/StronyPlanszy.h"

#include <QSet>
#include <QUrl>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class TModulCzas;
class TModulKadry;
class TakcjeKadry;

// One pick list of the card: the "..." button, the edit whose field takes the
// choice, the lines, the code length (0: no codes), the popup's font kind,
// width (0 fitted, negative exact) and visible rows (negative exact).
struct TdefKontekstKadr {
    QToolButton* Nadawca = nullptr;
    QLineEdit* OknoEdy = nullptr;
    QString Spis;
    int Lkod = 0;
    int Hfont = 10;
    int szer = 0;
    int wys = 8;
};

class TKADforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TKADforma(QWidget* rodzic = nullptr);
    ~TKADforma() override;

    static constexpr int IleKontekstow = 22;

    TModulKadry* MK = nullptr;
    TModulKadry* MKzapas = nullptr;
    TModulCzas* MCP = nullptr;
    QString FtytulWykazNiezdol;
    QString sNaCzasNieokreślony;
    std::vector<TdefKontekstKadr> DefinicjeKontekstu;
    TfiltrPK FiltrZapas;
    TakcjeKadry* Akcje_Kadry = nullptr;

    QLineEdit* EdyPesel = nullptr;
    QLineEdit* EdyNip = nullptr;
    QLineEdit* EdyRachunek = nullptr;
    QLineEdit* EdyUrodzony = nullptr;
    QCheckBox* ChkKobieta = nullptr;
    QCheckBox* CheckDoFiltra = nullptr;
    QPushButton* BtnDoFiltra = nullptr;
    QListWidget* ListBoxSkladniki = nullptr;
    QToolButton *BtnNrPrac = nullptr, *BtnOkresyEdy = nullptr, *BtnStazEdy = nullptr, *BtnUrlopEdy = nullptr;
    QToolButton *BtnMoveOkresy = nullptr, *BtnInfoStaz = nullptr;
    QPushButton *BtnCzyscBank = nullptr, *BtnCzyscSkarb = nullptr, *BtnCzyscKasa = nullptr;
    QPushButton *BtnSpisBanki = nullptr, *BtnSpisSkarb = nullptr, *BtnSkarbClip = nullptr, *BtnSkarbWww = nullptr;
    QLabel *LabUrlopLicz = nullptr, *LabImportPlac = nullptr, *LabAlarmDat = nullptr;
    QGroupBox *GrpBank = nullptr, *GrpSkarb = nullptr;
    QLabel* Lab_wd[21] = {}; // 1..20

    // The control bound to a field, or nullptr.
    QWidget* Kontrolka(const QString& pole) const;
    // The card's pages, row by row.
    static std::span<const TpoleStrony> TabelaStron();
    // The info-background colour of read-only edits, the window colour of writable ones.
    static QColor KolorTylkoOdczyt();
    static QColor KolorZapisu();

    // Dialog pieces the operations ask for; tests replace them.
    std::function<bool(int& numer, const QString& komentarz)> ZapytajNumer;
    std::function<bool(TDataSeryjna& data)> ZapytajDateKonca;
    // The pick-list popup: true with the chosen code (empty: the blank line).
    std::function<bool(const TdefKontekstKadr& d, QString& kod)> WybierzZListy;

    TparamKadry ParamKadry();
    // The block over the spare module, its filter copied from the board's
    // when asked; opened read-write only for a user with the HR write right.
    TparamKadry ParamZapas(bool importujFiltr);

    void PodlaczDane() override;
    void OtworzDane() override;
    void PoPokazaniu() override;
    void PoDodaniuRekordu(const Tgodnosc& G) override;
    void UstawKonteksty() override;
    void RozwinKontekst(int indeks) override;
    bool WskazPoleListy(TXpole& X) override;
    void DaneOsobyDoRaportu(TpolaDaOs& P) override;
    void UstawAkcje() override;
    void PoczatekPrzeciagania() override;
    void UstawMenu() override; // MenuKadr.cpp

    // The frame of an HR report: pending edits posted (the user may stop
    // here), the editor released, the printing state held while the report
    // runs and left however it ends, then its text shown as the report asks.
    enum class TpokazRaportu { Nic, NaEkran, NaPapier };
    void RamkaDruku(const std::function<TpokazRaportu()>& raport);

    // --- the card's own operations ---
    void ZrodloDataChange();
    void StronyChange();
    void BtnNrPracClick();
    // Lock groups: 0 periods, 1 seniority, 2 previous leave.
    void PrzelaczBlokade(int grupa);
    bool Odblokowana(int grupa) const { return Fodblokowane[grupa]; }
    void BtnMoveOkresyClick();
    void BtnInfoStazClick();
    void LabUrlopLiczKlik();
    void CheckDoFiltraClick();
    void BtnCzyscClick(int ktory); // 0 bank, 1 tax office, 2 health-fund branch
    void BtnSkarbClipClick();
    void BtnSkarbWwwClick();
    // A drag over or a drop on the bank or tax-office group: accepted or not.
    bool PrzyjmijUpuszczenie(QWidget* cel, const QMimeData* dane, bool upusc);
    // Runs an HR action's installed effect; a missing one is the program's fault.
    void WykonajAkcjeKadr(const QString& nazwa);
    // The program's fault of an HR action without its installed window.
    void BrakObslugiAkcjiKadr(const QString& nazwa);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BudujStrony();
    void UstawTylkoOdczytKarty();
    // A refused number goes back to what the row held when the edit was entered.
    void SprawdzNumer(QLineEdit* e);
    QString TekstPola(const QString& nazwa) const;
    // Before the row is posted: a PESEL that contradicts the sex or the date
    // of birth on the card refuses the post; an edit that gave the person the
    // insurance the funds follow fills the funds' empty dates.
    void PrzedZapisemKarty();
    void SprawdzPeselPrzyZapisie();
    void UzupelnijDatyFunduszy();
    // After the row is stored: the funds' dates its post filled wait to be named.
    void PoZapisieKarty();
    // Names the funds' dates the posts since the last such message filled,
    // those the file still holds (a walk's transaction may have been rolled back).
    void ZawiadomODatachFunduszy();
    // The three codes of the insurance title.
    QString TytulUbezpKarty() const;
    // The date the card's insurance makes the funds due from (DataFunduszyZUbezpieczenia).
    TDataSeryjna DataFunduszyKarty() const;

    QHash<QLineEdit*, QString> Fprzed;
    QSet<QString> FtylkoKarta;
    QStringList FgrupyBlokad[3];
    bool Fodblokowane[3] = {false, false, false};
    int FsluchaczKarty = -1;
    int FstanKarty = -1; // the write mode and locks the card's edits were last set for
    TDataSeryjna FfunduszePrzedEdycja = 0; // DataFunduszyKarty as the edit began
    // The funds' dates (their fields) one post filled with the insurance date.
    struct TwpisaneFundusze {
        int idOsoby = 0;
        QString osoba;
        TDataSeryjna data = 0;
        QStringList pola;
    };
    TwpisaneFundusze FfunduszeWpisywane; // the edit's, until it is stored or left
    // Stored ones, named once the operation that posted them has ended.
    std::vector<TwpisaneFundusze> FfunduszeDoZawiadomienia;
    std::unique_ptr<TzbiorPolDS> FzbiorSkladnikow; // what a field pointer to the components refers to
};
