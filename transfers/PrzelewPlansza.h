#pragma once
// The transfer form: one transfer on one screen, without the database. From
// the main window it is one non-modal form for any recipient; a caller that
// prepared a transfer (a tax or salary transfer) runs it modal and gets the
// edited transfer back. Printed or exported the way the parameters choose,
// or added to the firm's transfers. Every form is made for the caller's open
// firm: its description, its transfers and its logged-in user's rights.
#include "transfers/PrzelewCons.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Tfirma;
class TokienkoData;
class TokienkoZloty;

class TDlgBlankietP : public QDialog {
public:
    TDlgBlankietP(QWidget* wlasciciel, Tfirma& firma, bool trybModal);
    ~TDlgBlankietP() override;

    Tfirma& Ffirma;
    TdanePrzelewu FdanePrzelewu;
    TprzelewFirmy FuserINI;
    const bool FtrybModal;
    bool FpolaUsTak = true;

    QLineEdit* EdyNazwa1 = nullptr;
    QLineEdit* EdyNazCd1 = nullptr;
    QLineEdit* EdyRach1 = nullptr;
    QLineEdit* EdyBank1 = nullptr;
    QLineEdit* EdyNazwa2 = nullptr;
    QLineEdit* EdyNazCd2 = nullptr;
    QLineEdit* EdyRach2 = nullptr;
    QLineEdit* EdyBank2 = nullptr;
    QComboBox* ComboNip = nullptr;
    QLineEdit* EdyNip = nullptr;
    QToolButton* ZlecBtn = nullptr;
    TokienkoZloty* EdyKwota = nullptr;
    TokienkoData* EdyData = nullptr;
    TokienkoZloty* EdyOdsetki = nullptr;
    QLineEdit* EdyTytul1 = nullptr;
    QLineEdit* EdyTytul2 = nullptr;
    QLineEdit* EdyOkres = nullptr;
    QLineEdit* EdyFormul = nullptr;
    QLineEdit* EdyDecyz = nullptr;
    QToolButton* KalkulBtn = nullptr;
    QToolButton* DataBtn = nullptr;
    QToolButton* OdsetkiBtn = nullptr;
    QPushButton* DodajBtn = nullptr;
    QPushButton* BazaBtn = nullptr;
    QPushButton* DrukujBtn = nullptr;
    QPushButton* ZamknijBtn = nullptr;
    QPushButton* MojeFirmyBtn = nullptr;
    QPushButton* ParametryBtn = nullptr;
    QPushButton* DrukarkaBtn = nullptr;

    // edytowalny: the recipient and the amounts may be changed.
    void Wypelnij(bool edytowalny);
    // The edits into FdanePrzelewu; the amount is amount plus interest.
    void Odczytaj();
    // The ordering party of a variant into its edits.
    void PokazZlecajacego(const TstronaPrzelewu& s);
    // A person or a firm of the drag store as the recipient.
    void WstawOdbiorceZSejfu(int rodzaj);

    void Drukuj();
    void Dodaj();
    void Baza();
    void Odsetki();
    void Kalkulator();
    void WybierzDate();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Zbuduj();
};

// The non-modal form, while it is open.
TDlgBlankietP* BlankietNiemodalny();

// The ordering-party variants: when every one has its first four elements
// empty, variants 0-2 are made from the firm's description (name, address,
// NIP, the three accounts and banks) and stored; otherwise nothing changes.
// Without the parameter write right nothing is stored.
void UzupelnijOpisyFirmy(Tfirma& firma);
// Variants 0-2 made from the firm's description (3 and 4 empty).
TprzelewFirmy OpisyZOpisuFirmy(const Tfirma& firma);

// The transfer to any recipient from the main window's firm: the parameter
// use right (a refusal aborts silently), read-only without the parameter
// write right.
void StartBlankietPrzelewu(Tfirma& firma, int lewa, int gora);

// Shows the non-modal form (restoring it when it is open): empty transfer,
// every field editable; lewa/gora -1: the remembered place or centred.
TDlgBlankietP* PokazBlankietPrzelewu(Tfirma& firma, bool polaUsTak, bool pozwolDodaj, bool pozwolBaza,
                                     const QString& tytul, int lewa, int gora);

// The modal form over the caller's transfer. On OK the edited transfer is
// copied back and, when editable with emission after OK, emitted (document
// title, no printer dialog); Cancel leaves dane untouched. True on OK.
bool BlankietPrzelewuModalny(QWidget* wlasciciel, Tfirma& firma, TdanePrzelewu& dane, bool edytowalny,
                             bool emisjaPoOK, bool trybOK, bool pozwolDodaj, bool pozwolBaza, bool polaUsTak,
                             const QString& tytul, const QString& tytulDokumentu);

// A prepared transfer (tax or salary) of the caller's firm on the modal form:
// the parameter use right is required (a refusal aborts silently), the
// ordering parties are completed from the firm's description, then the form
// with the title "Przelew".
bool WykonajPrzelew(QWidget* wlasciciel, Tfirma& firma, TdanePrzelewu& dane, bool edytowalny, bool emisjaPoOK,
                    bool pozwolDodaj, bool pozwolBaza, bool trybOK, bool polaUsTak, const QString& tytul);
