#pragma once
// Pieces the ZUS windows share: a label the user clicks, the posters' texts,
// the modal run with the test aid's answer, and the " Lokalizacja eksportu "
// group of both export windows (the folder with "...", "Zawsze używaj tego
// katalogu", year, month, version, own name and the resulting file name),
// whose logic (the monthly reports or the registrations) keeps the same
// fields under the same names.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <vector>

class QBoxLayout;
class QListWidget;

class QDialog;

QPushButton* OdnosnikZus(const QString& tekst, QWidget* rodzic);
// The posters of the export folder, the formats and the session number.
const QString& PlakatKataloguZus();
const QString& PlakatFormatowZus();
const QString& PlakatSesjiZus();
// Runs the window modally; the test aid's answer for miejsce "OK" clicks ok, then zamknij closes.
int WykonajZodpowiedzia(QDialog* okno, const QString& miejsce, QPushButton* ok, QPushButton* zamknij);

struct TlokalizacjaZus {
    QGroupBox* Grupa = nullptr;
    QLineEdit* Katalog = nullptr;
    QPushButton* BtnKatalog = nullptr;
    QCheckBox* Zawsze = nullptr;
    QSpinBox *Rok = nullptr, *Msc = nullptr, *Wersja = nullptr;
    QLineEdit* NazwaWlasna = nullptr;
    QLineEdit* NazwaPliku = nullptr;
};

// Builds the group's controls and its poster link inside rodzic.
TlokalizacjaZus GrupaLokalizacjiZus(QWidget* rodzic);

// Every control writes its field of *F as it changes (not while the window is
// filling them: pokazuje); "..." chooses the folder, then pokaz() refreshes.
template <class L>
void PolaczLokalizacjeZus(QObject* okno, const TlokalizacjaZus& k, L* const& F, const bool& pokazuje,
                          std::function<void()> pokaz)
{
    QObject::connect(k.BtnKatalog, &QPushButton::clicked, okno, [&F, pokaz] {
        if (!F)
            return;
        F->WybierzFolder();
        pokaz();
    });
    QObject::connect(k.Zawsze, &QCheckBox::toggled, okno, [&F, &pokazuje](bool b) {
        if (!pokazuje && F)
            F->ZawszeKatalog = b;
    });
    // Every part of the name rebuilds the resulting file name.
    auto nazwa = [&F, &pokazuje, k] {
        if (pokazuje || !F)
            return;
        F->Rok = k.Rok->value();
        F->Msc = k.Msc->value();
        F->Wersja = k.Wersja->value();
        F->NazwaWlasna = k.NazwaWlasna->text();
        k.NazwaPliku->setText(F->NazwaPliku());
    };
    for (QSpinBox* s : {k.Rok, k.Msc, k.Wersja})
        QObject::connect(s, &QSpinBox::valueChanged, okno, nazwa);
    QObject::connect(k.NazwaWlasna, &QLineEdit::textChanged, okno, nazwa);
}

// The ticked list of persons of both export windows with its two buttons
// (their captions differ between the windows).
struct TlistaOsobZus {
    QListWidget* Lista = nullptr;
    QPushButton* Wszyscy = nullptr;
    QPushButton* Nikt = nullptr;
};

// Builds the list and the button row into uklad. Each tick writes its place of
// *zaznaczenia() (not while the window fills the list: pokazuje); the buttons
// set every place, then pokaz() refreshes.
TlistaOsobZus ListaOsobZus(QWidget* rodzic, QBoxLayout* uklad, const QString& wszyscy, const QString& nikt,
                           std::function<std::vector<bool>*()> zaznaczenia, const bool& pokazuje,
                           std::function<void()> pokaz);
// The list filled anew with unticked persons.
void WypelnijListeOsobZus(QListWidget* lista, const QStringList& osoby);
// The ticks from the fields.
void PokazZaznaczeniaZus(QListWidget* lista, const std::vector<bool>& zaznaczenia);

// The fields into the controls; the boxes cannot show a period outside their range,
// so the fields first follow what they can show.
template <class L>
void PokazLokalizacjeZus(const TlokalizacjaZus& k, L& f)
{
    f.Rok = std::clamp(f.Rok, k.Rok->minimum(), k.Rok->maximum());
    f.Msc = std::clamp(f.Msc, 1, 12);
    k.Katalog->setText(f.Katalog);
    k.Zawsze->setChecked(f.ZawszeKatalog);
    k.Rok->setValue(f.Rok);
    k.Msc->setValue(f.Msc);
    k.Wersja->setValue(f.Wersja);
    k.NazwaWlasna->setText(f.NazwaWlasna);
    k.NazwaPliku->setText(f.NazwaPliku());
}
