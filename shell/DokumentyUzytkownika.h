#pragma once
// The registration of the user's own documents: a new document of a chosen
// kind under a unique title, empty or copied from the current one, and the
// deletion of user documents (system ones stay).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TmojeGrid;
class TModulBazy;
class TokienkoTekst;
struct Tuzytkownik;

inline constexpr int DlugoscTytuluDokumentu = 80;
inline constexpr int MinimumTytuluDokumentu = 20;

// A typed title as it is checked and stored: trimmed, then cut to 80.
QString TytulDokumentu(const QString& wpisany);
// The refusal of a title for a new document ("X" message text); empty when
// the title may be used.
QString OdmowaTytulu(TModulBazy& baza, const QString& tytul);

class TdokumUser : public QDialog {
public:
    TdokumUser(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu);

    TmojeGrid* Siatka = nullptr;
    QLabel* LabNumer = nullptr;
    QLabel* LabRodzaj = nullptr;
    QComboBox* cbRodzaj = nullptr;
    TokienkoTekst* EdyTytul = nullptr;
    QCheckBox* cbKopia = nullptr;
    QPushButton* BtnRejestruj = nullptr;
    QPushButton* BtnUsun = nullptr;
    QPushButton* BtnZamknij = nullptr;

    void PokazOpis();
    void Rejestruj();
    void Usun();

private:
    TModulBazy& Fbaza;
    bool FprawoZapisu;
};

void RejestrujDokumenty(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik);
