#pragma once
// "Pliki dokumentów z danymi PPK": the one entry to the PPK files. From the
// HR window it offers the six HR kinds and the import of the assigned
// register numbers, from a list set the contributions file. The user picks
// the kind on the start card, fills its card and presses "Wykonaj"; the
// dialog stays open for the next file.
#include <QDialog>

struct TparamKadry;
struct TparamPlace;
struct TwartosciFirmy;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimeEdit;

class TppkParam : public QDialog {
    Q_OBJECT
public:
    enum Tkarta { kStart = 0, kRejestracja, kNadanoNr, kDeklaracja, kKontaktowe, kIdentyfikacja, kZwolnienie,
                  kKorekta, kSkladki, kIleKart };

    TppkParam(QWidget* wlasciciel, bool trybKadr);

    QStackedWidget* Karty = nullptr;
    QPushButton *Cofnij = nullptr, *Dalej = nullptr, *Zamknij = nullptr;
    // Start card.
    QGroupBox *GrKadry = nullptr, *GrPlace = nullptr;
    QRadioButton* RodzajKadr[7] = {};
    QRadioButton* RodzajPlac = nullptr;
    QLineEdit* EdDataPliku = nullptr;
    QTimeEdit* EdCzasPliku = nullptr;
    QCheckBox *ChkTylkoPesel = nullptr, *ChkNaglowki = nullptr;
    QPushButton* LnkPodstawa = nullptr;
    // Kind cards, by card number (empty where a card has none).
    QRadioButton* PlikXml[kIleKart] = {};
    QRadioButton* ZakresOsoba[kIleKart] = {};
    QRadioButton* ZakresWszyscy[kIleKart] = {};
    QLineEdit* EdDataObRej = nullptr;
    QComboBox* CmbDeklaracja = nullptr;
    QLineEdit* EdDataDekl = nullptr;
    QDoubleSpinBox* SpinProcent = nullptr;
    QLineEdit *EdDataKont = nullptr, *EdTelefon = nullptr, *EdMail = nullptr;
    QLineEdit *EdImie = nullptr, *EdImie2 = nullptr, *EdNazwisko = nullptr, *EdObywatel = nullptr,
              *EdPesel = nullptr, *EdDataUr = nullptr, *EdDowod = nullptr, *EdPaszport = nullptr,
              *EdDataIden = nullptr;
    QComboBox* CmbKodDok = nullptr;
    QLineEdit* EdDataKorek = nullptr;
    QDoubleSpinBox *SpinFirPod = nullptr, *SpinFirDod = nullptr, *SpinUczPod = nullptr, *SpinUczDod = nullptr;
    QCheckBox* ChkObniz = nullptr;
    QLineEdit* EdDataSklad = nullptr;

    void KrokDalej();
    void KrokCofnij();
    // The run of the card shown.
    void WYKONAJ_PROCES_PPK();

private:
    bool FtrybKadr;

    QWidget* KartaStart();
    QWidget* KartaRodzaju(int karta, const QString& opis, bool zakres, bool tylkoCsv = false);
    QWidget* Dodaj(int karta, QWidget* strona);
};

// "PPK_" + the kind word + "_" + the person (or "GRUPA"), safe for a file name.
QString NazwaPlikuPPK(const QString& slowo);
// The firm takes no part in PPK: the message and the silent abort.
bool PokazPpkParam(QWidget* wlasciciel, bool trybKadr);
void StartPpkKadry(QWidget* okno, const TparamKadry& param, const TwartosciFirmy& wartosci);
void StartPpkPlace(const TparamPlace& param);
