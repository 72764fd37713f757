#pragma once
// The small dialogs of the document editor: text and background colour
// palettes, paragraph format, page setup (margins, header, quality) and tab
// stops. Lengths exchanged with the document are in 0.1 mm; the dialogs show
// millimetres with one decimal and spacing in points. Each show routine runs
// its dialog modally and returns true only on OK.
#include "dialogs/MojRichEdit.h"

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QPushButton>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TokienkoFloat;

// One colour panel of a palette.
class TpanelKoloru : public QPushButton {
    Q_OBJECT
public:
    TpanelKoloru(const QColor& kolor, const QString& napis, QWidget* rodzic);
    QColor Kolor;
};

class TDlgKolor : public QDialog {
    Q_OBJECT
public:
    explicit TDlgKolor(QWidget* wlasciciel);
    QColor Fcolor;
    bool Fwiecej = false;
    std::vector<TpanelKoloru*> Panele;
    QPushButton* BtnWiecej = nullptr;
    QPushButton* BtnAnuluj = nullptr;
};

class TDlgKolorTla : public QDialog {
    Q_OBJECT
public:
    explicit TDlgKolorTla(QWidget* wlasciciel);
    QColor Fcolor;
    std::vector<TpanelKoloru*> Panele;
    QPushButton* BtnAnuluj = nullptr;
};

class TEdytorAkapit : public QDialog {
    Q_OBJECT
public:
    explicit TEdytorAkapit(QWidget* wlasciciel);
    QComboBox* CboJustuj = nullptr;
    QCheckBox* ChkPunktor = nullptr;
    TokienkoFloat* EdLewy1 = nullptr;
    TokienkoFloat* EdLewy2 = nullptr;
    TokienkoFloat* EdPrawy = nullptr;
    TokienkoFloat* EdPrzed = nullptr;
    TokienkoFloat* EdPo = nullptr;
    QComboBox* CboInterlin = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;
};

class TEdytorStrona : public QDialog {
    Q_OBJECT
public:
    explicit TEdytorStrona(QWidget* wlasciciel);
    // Reads the printer and shows the extra margins (0.1 mm).
    void Wypelnij(const QMargins& dodatkowe);
    // The four boxes less the physical margins, never below 0.
    QMargins Dodatkowe() const;
    void OdswiezPodglad();
    // The header box enables its parts; unticked, it clears the number and the text.
    void NaglowkiZmiana(bool tak);

    int Gestosc = 0;
    QPoint StrCanv, StrFiz;
    QMargins MargFiz, MargDod;
    bool Fwypelnianie = false;

    QLabel* LabDrukarka = nullptr;
    QLabel* LabRozmiar = nullptr;
    QLabel* Fizyczne[4] = {};
    TokienkoFloat* Marginesy[4] = {}; // left, right, top, bottom as the form shows them
    QRadioButton* RbPionowa = nullptr;
    QRadioButton* RbPozioma = nullptr;
    QPushButton* BtnDrukarka = nullptr;
    QWidget* Podglad = nullptr;
    QWidget* Kartka = nullptr;
    QWidget* Robocze = nullptr;
    QCheckBox* ChkNaglowki = nullptr;
    QCheckBox* ChkNumery = nullptr;
    QLabel* LabTresc = nullptr;
    QLineEdit* EdTresc = nullptr;
    QCheckBox* ChkRoboczy = nullptr;
    QCheckBox* ChkLewyMargines = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TEdytorTabulatory : public QDialog {
    Q_OBJECT
public:
    explicit TEdytorTabulatory(QWidget* wlasciciel);
    void Dodaj();
    void Usun();
    static QString Linia(int xdmm, int just, int lead);

    bool FnoweCechy = false;
    int Flicz = 0;
    TMojRedit::TTabyStop Fwart{}, Fjust{}, Flead{};
    QListWidget* Lista = nullptr;
    QComboBox* CboWyrownanie = nullptr;
    QComboBox* CboWiodace = nullptr;
    TokienkoFloat* EdNowy = nullptr;
    QPushButton* BtnDodaj = nullptr;
    QPushButton* BtnUsun = nullptr;
    QPushButton* BtnCzysc = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;
};

bool PokazKolorTla(QWidget* wlasciciel, QColor& kolor, const QString& tytul = QString());
bool PokazKolorTekstu(QWidget* wlasciciel, QColor& kolor, bool& wiecej, const QString& tytul = QString());
bool PokazFormatAkapitu(QWidget* wlasciciel, int& Justuj, bool& Punktor, int& Interlin, int& OdsDolny, int& OdsGorny,
                        int& OdPrawej, int& OdLewej2, int& OdLewej1);
// wybor: the editor's page setup switches, shown and stored on OK.
bool PokazUstawieniaStrony(QWidget* wlasciciel, QMargins& marginesy, bool& NumeryStr, QString& Naglowek,
                           TwyborEdytora& wybor);
bool PokazTabulatory(QWidget* wlasciciel, bool noweCechy, int& ile, TMojRedit::TTabyStop& Xdmm,
                     TMojRedit::TTabyStop& Just, TMojRedit::TTabyStop& Lead);
