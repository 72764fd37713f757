#pragma once
// The information for the insured person: the dialog " Raport za okres dla
// ubezpieczonych" of the list-set window and the document it composes per
// person (payer and person data, contribution bases and contributions per
// payment, benefits and breaks, the payer's declaration) in the set's editor.
#include "database/FunkcjePlacowe.h"
#include "domain/Swiadczenia.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TMojRedit;
struct Tfontek;

class TZusRoczny : public QDialog {
    Q_OBJECT
public:
    struct TinfoSwa {
        int RM = 0;
        TdefiAbsSwiadcz Defi;
        QString Opis;
    };
    enum Tzakres { za_taPozyc, za_Komplet, za_odPozyc };

    TZusRoczny(QWidget* wlasciciel, const TparamPlace& param);

    TparamPlace Fparam;
    TMojRedit* FED = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;
    int POCZ = 0, KONC = 0;
    Tzakres Fzakres = za_taPozyc;
    bool FnaEkran = false;
    TFunkcjePlacowe FunPlac;
    Tgodnosc Fgodn;
    bool FtypMies = false, FtypRoku = false;
    std::vector<TrekordPlac> aPlacowe;
    std::vector<TinfoSwa> aInfoSwa;
    TrekordKadr Fkadry;

    // The period pulled into the set's, the title, the buttons.
    void Odswiez();
    // A period neither of one month nor of twelve is confirmed; false keeps the dialog open.
    bool SprawdzOkres();
    // The run over the chosen range; the document of the last person stays in FED.
    void Wykonaj();
    // One person at the cursor; false stops a printing run.
    bool RaportOsoby();
    void StartDokumentu();
    void Naglowek();
    void TabelaSkladek();
    void TabelaSwiadczen();
    void Oswiadczenie();
    void KoniecDokumentu();

    QRadioButton *RbTaOsoba = nullptr, *RbKomplet = nullptr, *RbOdOsoby = nullptr;
    QLabel *LabOd = nullptr, *LabDo = nullptr;
    QPushButton *BtnMscOd = nullptr, *BtnMscDo = nullptr;
    QLineEdit *EdData = nullptr, *EdIdent = nullptr, *EdTytul = nullptr, *EdPodtytul = nullptr;
    QCheckBox* ChkTytUser = nullptr;
    QPushButton *BtnEkran = nullptr, *BtnDrukuj = nullptr, *BtnAnuluj = nullptr;

private:
    void Czcionki(Tfontek& normal, Tfontek& gruby, Tfontek& podkr) const;
    void Zatwierdz(bool naEkran);
};

// The set window's action: the dialog, then the run; false when cancelled.
// naEkran: the document of one person waits in the editor to be shown.
bool StartZusRoczny(QWidget* okno, const TparamPlace& param, QString& dataDokumentu, bool& naEkran);
