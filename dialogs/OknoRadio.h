#pragma once
// The general choice of one text out of several shown as radio buttons.
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

class TformaRadio : public QDialog {
public:
    explicit TformaRadio(QWidget* wlasciciel = nullptr);

    QLabel* InfoKomentarz;
    QGroupBox* Radio;
    QButtonGroup* Przyciski;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;

    void UstawPozycje(const QStringList& pozycje, int index);
    // The checked item, -1 when none.
    int Wybrana() const;
    // "OK" without a choice warns and keeps the dialog open.
    void Zatwierdz();
};

// False at once for an empty list; otherwise the dialog, index the preset
// item (kept within -1 .. count-1) and, on OK, the chosen one. The client
// area is szerokosc x wysokosc pixels at the form's scale; the dialog is
// centred on the screen or over the owner.
bool WybierzRadio(QWidget* wlasciciel, const QString& komentarz, const QString& tytul, const QStringList& pozycje,
                  int& index, int szerokosc, int wysokosc, bool naSrodkuEkranu);
