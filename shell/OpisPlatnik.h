#pragma once
// The employer-data dialog: thirteen pages, one per section of the firm
// description (a page's tag is its section), each control named after the
// key it edits; the departments page with its checks against the HR records;
// the firm's tax office typed by its symbol or chosen from the offices' list.
#include "domain/PolaOpisuFirmy.h"
#include "domain/RekordKadr.h"
#include "domain/RekordySpisow.h"

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

class IspisyKadr;
class QAbstractButton;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class TokienkoTekst;
struct TpoleStrony;
class Tfirma;

// Page masks of the HR window's entries.
inline constexpr int MaskaStronyWydzialow = 2048;
inline constexpr int MaskaStronyNumerowUmow = 4096;

// How many mismatching HR records the check lists on the clipboard.
inline constexpr int LimitWykazuWydzialow = 19;

// A control's value as the description's text (by the control's kind), and
// back. A name the form lacks, or a control of a kind not exchanged, raises
// the program's error naming it.
QString WartoscKontrolki(const QWidget* forma, const QString& nazwa);
void UstawKontrolke(QWidget* forma, const QString& nazwa, const QString& wartosc);

// Letter case ignored, Polish letters too.
bool WydzialPrzypisany(const std::vector<TrekordKadr>& kadry, const QString& wydzial);
// The records whose department is neither blank nor on the list: their
// number, and the clipboard text listing the first LimitWykazuWydzialow of
// them (empty when there are none).
int NiezgodneWydzialy(const std::vector<TrekordKadr>& kadry, const QStringList& lista, QString& wykaz);

class TOpisPlatnik : public QDialog {
public:
    // maska 0: every page; otherwise the pages whose tag's bit is set. The
    // controls show the firm's field table as it stands (read just before).
    TOpisPlatnik(QWidget* wlasciciel, Tfirma& firma, int maska, bool prawoZapisu);
    ~TOpisPlatnik() override;
    // The pages as data, each field row named after the key it edits.
    static std::span<const TpoleStrony> TabelaStron();

    QTabWidget* Strony = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    QGroupBox* GrupaWydzialow = nullptr;
    QListWidget* ListaWydzialow = nullptr;
    TokienkoTekst* EdyWydzial = nullptr;
    QPushButton* BtnDodajWydzial = nullptr;
    QPushButton* BtnUsunWydzial = nullptr;
    QPushButton* BtnSprawdzWydzialy = nullptr;

    // Every keyed entry of the table into its control, and back.
    void PolaDoKontrolek(const TpolaOpisuFirmy& pola);
    void KontrolkiDoPol(TpolaOpisuFirmy& pola) const;

    void DodajWydzial();
    void UsunWydzial();
    void SprawdzWydzialy();
    // The office of the symbol typed in "U_SYMBOL", looked up in the offices'
    // list: its name and address fill their boxes; a symbol the list lacks is
    // refused with a message and the box takes the last accepted one back.
    // Nothing happens while the symbol is the one accepted last.
    void UrzadZeSymbolu();
    // The offices' list under its button; the chosen office fills the boxes.
    void WybierzUrzad();
    // Stores what the clerk changed on the mask's pages onto the description
    // as stored now, and closes. Refused for a key another workstation
    // changed meanwhile too, it stays open showing what is stored with the
    // clerk's other changes, and what is stored is its new starting point;
    // any other refused write leaves it as it was.
    void Zatwierdz();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Twybor {
        QString klucz;
        QString linie;
        int dlugoscKodu = 0;
    };
    struct Tkatalog {
        QString klucz;
        QString tytul;
    };

    void BudujStrony();
    // The description the window starts from, into the controls.
    void UstawPodstawe(const TpolaOpisuFirmy& pola);
    QWidget* StronaWydzialow();
    void DodajWybor(QAbstractButton* przycisk, const QString& klucz, const QString& linie, int dlugoscKodu);
    void Wybierz(const Twybor& w, QWidget* przycisk);
    void WybierzFolder(const Tkatalog& k);
    const std::vector<TrekordKadr>& Kadry();
    QStringList Wydzialy() const;

    IspisyKadr* SpisyUrzedow(); // null when the program has no lists
    void WpiszUrzad(const TrekordSkarb& u);

    Tfirma& Ffirma;
    std::unique_ptr<IspisyKadr> Fspisy;
    QString FsymbolUrzedu; // the symbol accepted last (as loaded, typed or chosen)
    int Fmaska;
    bool FprawoZapisu;
    std::vector<TrekordKadr> Fkadry;
    bool FkadryWczytane = false;
    // What the window started from, and each key's control as it showed
    // that: a key whose control still shows it was not changed here.
    TpolaOpisuFirmy Fprzed;
    QMap<QString, QString> Fpokazane;
};

// The dialog over the open firm's description (the read right required; the
// write right decides whether it can be confirmed).
void StartDaneFirmy(QWidget* wlasciciel, Tfirma& firma, int maska);
void StartWydzialy(QWidget* wlasciciel, Tfirma& firma);
