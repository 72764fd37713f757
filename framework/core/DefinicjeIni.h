#pragma once
// Parameters described in code: one call per parameter builds a parameter
// group from the program's variables, and the very same calls, run again on
// the edited group, copy the values back into those variables. A group is
// edited in the parameter grid, exchanged with a form's controls by name, or
// read from and written to an INI file.
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <array>
#include <vector>

class TservisIni;

enum TrodzajWI { rWI_Txt, rWI_Int, rWI_Flo, rWI_Zlo, rWI_Dat, rWI_Log, rWI_Kom };
enum TedycjaWI { eWI_Simple, eWI_PopUp, eWI_Dialog };
enum TcreateIni { ci_Wczytaj, ci_Definic, ci_DefPisz };

// Kinds of form controls an item can be bound to (TopisIni::Obiekt).
enum : int {
    obBrak = 0,
    obEdit = 1,
    obOkienkoLong = 2,
    obOkienkoFloat = 3,
    obOkienkoZloty = 4,
    obOkienkoData = 5,
    obCheckBox = 11,
    obRadioButton = 21,
    obDwaRadio = 22,
    obRadioGrupaNr = 31,
    obRadioGrupaLog = 32,
    obRadioGrupaInt = 33,
    obComboNr = 41,
    obComboLog = 42,
    obComboInt = 43,
    obComboTekst = 44,
};

struct TopisIni {
    QString Klucz;
    QString sekcjaIni;
    int Obiekt = obBrak;
    TedycjaWI metodaEdy = eWI_Simple;
    TrodzajWI jakiePole = rWI_Txt;
    QString naEkranie;
    QString maskaEdyc;
    QString pickLista;
    bool tylkoCzyt = false;
    int maxLength = 0;
    double wartMinim = 0;
    double wartMaxim = 0;
    QString StrParam;
    int IntParam = 0;
    double FloParam = 0;
    TDataSeryjna DatParam = 0;
    bool LogParam = false;
    int UserTag = 0;
    int PrivInt = 0;
    std::array<QString, 2> prywatne;

    void Czysc() { *this = TopisIni{}; }
};

using TgrupaIni = std::vector<TopisIni>;

class TdefineIni {
public:
    TdefineIni(TcreateIni tryb, const TgrupaIni& grupa, bool AutoKey);
    // 1 builds a group with values, anything else reads values back from
    // Grupa; automatic keys in both.
    TdefineIni(int wej, const TgrupaIni& Grupa);
    ~TdefineIni() = default;

    void WydajGrupe(TgrupaIni& grupa) const;
    TopisIni CzytOstatni() const { return Fopis; }
    void ReDefinicja(const TopisIni& opis);

    bool Xzapis() const { return Fzapis; }
    bool Xodczyt() const { return Fodczyt; }
    bool Xdefine() const { return Fdefine; }
    bool XautoKey() const { return FautoKey; }
    void setXautoKey(bool w) { FautoKey = w; }
    int XnextKey() const { return FnextKey; }
    void setXnextKey(int w) { FnextKey = w; }
    QString Xsekcja() const { return Fsekcja; }
    void setXsekcja(const QString& w) { Fsekcja = w; }

    // ---- parameters of the grid ----
    void Nagl(const QString& Key, const QString& Ekran);
    void Okno(QString& S, const QString& Key, const QString& Ekran, int LenMax, const QString& Emaska);
    void Okno(int& I, const QString& Key, const QString& Ekran, int LenMax, int WarMin, int WarMax);
    void Okno(double& F, const QString& Key, const QString& Ekran, bool Kwota, int LenMax, double WarMin,
              double WarMax);
    // A date is a double too, so its operations carry their own names.
    void OknoDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, TDataSeryjna WarMin, TDataSeryjna WarMax);
    void Pick(bool& L, const QString& Key, const QString& Ekran);
    void Pick(bool& L, const QString& Key, const QString& Ekran, const QString& PopUp);
    void Pick(QString& S, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly);
    void Pick(int& I, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly);
    void Pick(double& F, const QString& Key, const QString& Ekran, const QString& PopUp, bool Kwota, bool Ronly);
    void PickDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly);
    void Dial(QString& S, const QString& Key, const QString& Ekran, bool Ronly);
    void Dial(int& I, const QString& Key, const QString& Ekran, bool Ronly);
    void Dial(bool& L, const QString& Key, const QString& Ekran, bool Ronly);
    void Dial(double& F, const QString& Key, const QString& Ekran, bool Kwota, bool Ronly);
    void DialDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, bool Ronly);

    // ---- parameters bound to form controls by name ----
    void Edit(QString& S, const QString& Key, const QString& ScustomEdit);
    void Eint(int& I, const QString& Key, const QString& SokienkoLong);
    void Eflo(double& F, const QString& Key, const QString& SokienkoFloat);
    void Ezlo(double& F, const QString& Key, const QString& SokienkoZloty);
    void Edat(TDataSeryjna& D, const QString& Key, const QString& SokienkoData);
    void cBox(bool& L, const QString& Key, const QString& ScheckBox);
    void rBtn(bool& L, const QString& Key, const QString& SradioButton);
    void rBtn(bool& L, const QString& Key, const QString& SrBtn1, const QString& SrBtn2);
    void rGrp(bool& L, const QString& Key, const QString& SradioGroup, int Nr);
    void rGrp(bool& L, const QString& Key, const QString& SradioGroup);
    void rGrp(int& I, const QString& Key, const QString& SradioGroup, int dI);
    void Cmbb(bool& L, const QString& Key, const QString& ScomboBox, int Nr);
    void Cmbb(bool& L, const QString& Key, const QString& ScomboBox);
    void Cmbb(int& I, const QString& Key, const QString& ScomboBox, int dI);
    void Cmbb(QString& S, const QString& Key, const QString& ScomboBox);

private:
    void NowyOpis(const QString& Key, TedycjaWI metoda, TrodzajWI rodzaj, const QString& Ekran);
    void Kontrolka(const QString& Key, TrodzajWI rodzaj, int obiekt, const QString& nazwa1,
                   const QString& nazwa2 = QString(), int nr = 0);
    const TopisIni* Znajdz() const;
    void Wymien(QString& v);
    void Wymien(int& v);
    void Wymien(double& v); // a number, an amount or a date, by the item's kind
    void Wymien(bool& v);
    void Dodaj();

    TgrupaIni Fgrupa;
    bool Fodczyt = false;
    bool Fdefine = false;
    bool Fzapis = false;
    bool FautoKey = false;
    int FnextKey = 0;
    QString Fsekcja;
    TopisIni Fopis;
};

// Every item through the serializer in its direction; a failing item is
// shown (the first three) and skipped.
void GrupaIO(TservisIni& serwis, TgrupaIni& grupa);
// Reading never writes the file: comments stay, a read-only folder is fine,
// a missing file is not created.
void GrupaIOplik(const QString& plik, bool zapis, TgrupaIni& grupa);
void CzytajGrupeIni(const QString& plik, TgrupaIni& grupa);
void ZapiszGrupeIni(const QString& plik, TgrupaIni& grupa);
