#include "framework/core/DefinicjeIni.h"

#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/core/VirIni.h"

TdefineIni::TdefineIni(TcreateIni tryb, const TgrupaIni& grupa, bool AutoKey)
    : Fodczyt(tryb == ci_Wczytaj), Fdefine(tryb != ci_Wczytaj), Fzapis(tryb == ci_DefPisz), FautoKey(AutoKey)
{
    if (Fodczyt)
        Fgrupa = grupa;
}

TdefineIni::TdefineIni(int wej, const TgrupaIni& Grupa) : TdefineIni(wej == 1 ? ci_DefPisz : ci_Wczytaj, Grupa, true) {}

void TdefineIni::WydajGrupe(TgrupaIni& grupa) const
{
    if (Fdefine)
        grupa = Fgrupa;
}

void TdefineIni::ReDefinicja(const TopisIni& opis)
{
    if (Fdefine && !Fgrupa.empty())
        Fgrupa.back() = opis;
}

void TdefineIni::NowyOpis(const QString& Key, TedycjaWI metoda, TrodzajWI rodzaj, const QString& Ekran)
{
    Fopis.Czysc();
    Fopis.Klucz = Key;
    // The counter runs in every mode, so a reading pass finds the items of
    // a building pass made by the same calls.
    if (FautoKey)
        Fopis.Klucz += QString::number(++FnextKey);
    Fopis.sekcjaIni = Fsekcja;
    Fopis.metodaEdy = metoda;
    Fopis.jakiePole = rodzaj;
    Fopis.naEkranie = Ekran;
}

const TopisIni* TdefineIni::Znajdz() const
{
    for (const TopisIni& o : Fgrupa)
        if (o.Klucz == Fopis.Klucz && o.sekcjaIni == Fopis.sekcjaIni)
            return &o;
    return nullptr;
}

void TdefineIni::Dodaj()
{
    if (Fdefine)
        Fgrupa.push_back(Fopis);
}

void TdefineIni::Wymien(QString& v)
{
    if (Fodczyt) {
        const TopisIni* o = Znajdz();
        v = o ? o->StrParam : QString();
        return;
    }
    if (Fzapis && Fopis.jakiePole == rWI_Txt)
        Fopis.StrParam = v;
    Dodaj();
}

void TdefineIni::Wymien(int& v)
{
    if (Fodczyt) {
        const TopisIni* o = Znajdz();
        v = o ? o->IntParam : 0;
        return;
    }
    if (Fzapis && Fopis.jakiePole == rWI_Int)
        Fopis.IntParam = v;
    Dodaj();
}

void TdefineIni::Wymien(double& v)
{
    const bool data = Fopis.jakiePole == rWI_Dat;
    if (Fodczyt) {
        const TopisIni* o = Znajdz();
        v = o ? (data ? o->DatParam : o->FloParam) : 0;
        return;
    }
    if (Fzapis) {
        if (data)
            Fopis.DatParam = v;
        else if (Fopis.jakiePole == rWI_Flo || Fopis.jakiePole == rWI_Zlo)
            Fopis.FloParam = v;
    }
    Dodaj();
}

void TdefineIni::Wymien(bool& v)
{
    if (Fodczyt) {
        const TopisIni* o = Znajdz();
        v = o && o->LogParam;
        return;
    }
    if (Fzapis && Fopis.jakiePole == rWI_Log)
        Fopis.LogParam = v;
    Dodaj();
}

// ------------------------------------------------------------ the grid's

void TdefineIni::Nagl(const QString& Key, const QString& Ekran)
{
    NowyOpis(Key, eWI_Simple, rWI_Kom, Ekran);
    if (!Fodczyt)
        Dodaj();
}

void TdefineIni::Okno(QString& S, const QString& Key, const QString& Ekran, int LenMax, const QString& Emaska)
{
    NowyOpis(Key, eWI_Simple, rWI_Txt, Ekran);
    Fopis.maskaEdyc = Emaska;
    Fopis.maxLength = LenMax;
    Wymien(S);
}

void TdefineIni::Okno(int& I, const QString& Key, const QString& Ekran, int LenMax, int WarMin, int WarMax)
{
    NowyOpis(Key, eWI_Simple, rWI_Int, Ekran);
    Fopis.maxLength = LenMax;
    Fopis.wartMinim = WarMin;
    Fopis.wartMaxim = WarMax;
    Wymien(I);
}

void TdefineIni::Okno(double& F, const QString& Key, const QString& Ekran, bool Kwota, int LenMax, double WarMin,
                      double WarMax)
{
    NowyOpis(Key, eWI_Simple, Kwota ? rWI_Zlo : rWI_Flo, Ekran);
    Fopis.maxLength = LenMax;
    Fopis.wartMinim = WarMin;
    Fopis.wartMaxim = WarMax;
    Wymien(F);
}

void TdefineIni::OknoDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, TDataSeryjna WarMin,
                         TDataSeryjna WarMax)
{
    NowyOpis(Key, eWI_Simple, rWI_Dat, Ekran);
    Fopis.wartMinim = WarMin;
    Fopis.wartMaxim = WarMax;
    Wymien(D);
}

void TdefineIni::Pick(bool& L, const QString& Key, const QString& Ekran)
{
    Pick(L, Key, Ekran, QStringLiteral("NIE;TAK"));
}

void TdefineIni::Pick(bool& L, const QString& Key, const QString& Ekran, const QString& PopUp)
{
    NowyOpis(Key, eWI_PopUp, rWI_Log, Ekran);
    Fopis.pickLista = Przytnij(PopUp);
    Fopis.tylkoCzyt = true;
    Wymien(L);
}

void TdefineIni::Pick(QString& S, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly)
{
    NowyOpis(Key, eWI_PopUp, rWI_Txt, Ekran);
    Fopis.pickLista = Przytnij(PopUp);
    Fopis.tylkoCzyt = Ronly;
    Wymien(S);
}

void TdefineIni::Pick(int& I, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly)
{
    NowyOpis(Key, eWI_PopUp, rWI_Int, Ekran);
    Fopis.pickLista = Przytnij(PopUp);
    Fopis.tylkoCzyt = Ronly;
    Wymien(I);
}

void TdefineIni::Pick(double& F, const QString& Key, const QString& Ekran, const QString& PopUp, bool Kwota,
                      bool Ronly)
{
    NowyOpis(Key, eWI_PopUp, Kwota ? rWI_Zlo : rWI_Flo, Ekran);
    Fopis.pickLista = Przytnij(PopUp);
    Fopis.tylkoCzyt = Ronly;
    Wymien(F);
}

void TdefineIni::PickDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, const QString& PopUp, bool Ronly)
{
    NowyOpis(Key, eWI_PopUp, rWI_Dat, Ekran);
    Fopis.pickLista = Przytnij(PopUp);
    Fopis.tylkoCzyt = Ronly;
    Wymien(D);
}

void TdefineIni::Dial(QString& S, const QString& Key, const QString& Ekran, bool Ronly)
{
    NowyOpis(Key, eWI_Dialog, rWI_Txt, Ekran);
    Fopis.tylkoCzyt = Ronly;
    Wymien(S);
}

void TdefineIni::Dial(int& I, const QString& Key, const QString& Ekran, bool Ronly)
{
    NowyOpis(Key, eWI_Dialog, rWI_Int, Ekran);
    Fopis.tylkoCzyt = Ronly;
    Wymien(I);
}

void TdefineIni::Dial(bool& L, const QString& Key, const QString& Ekran, bool Ronly)
{
    NowyOpis(Key, eWI_Dialog, rWI_Log, Ekran);
    Fopis.tylkoCzyt = Ronly;
    Wymien(L);
}

void TdefineIni::Dial(double& F, const QString& Key, const QString& Ekran, bool Kwota, bool Ronly)
{
    NowyOpis(Key, eWI_Dialog, Kwota ? rWI_Zlo : rWI_Flo, Ekran);
    Fopis.tylkoCzyt = Ronly;
    Wymien(F);
}

void TdefineIni::DialDat(TDataSeryjna& D, const QString& Key, const QString& Ekran, bool Ronly)
{
    NowyOpis(Key, eWI_Dialog, rWI_Dat, Ekran);
    Fopis.tylkoCzyt = Ronly;
    Wymien(D);
}

// ------------------------------------------------------------ form controls

void TdefineIni::Kontrolka(const QString& Key, TrodzajWI rodzaj, int obiekt, const QString& nazwa1,
                           const QString& nazwa2, int nr)
{
    NowyOpis(Key, eWI_Simple, rodzaj, QString());
    Fopis.Obiekt = obiekt;
    Fopis.prywatne[0] = Przytnij(nazwa1);
    Fopis.prywatne[1] = Przytnij(nazwa2);
    Fopis.PrivInt = nr;
}

void TdefineIni::Edit(QString& S, const QString& Key, const QString& ScustomEdit)
{
    Kontrolka(Key, rWI_Txt, obEdit, ScustomEdit);
    Wymien(S);
}

void TdefineIni::Eint(int& I, const QString& Key, const QString& SokienkoLong)
{
    Kontrolka(Key, rWI_Int, obOkienkoLong, SokienkoLong);
    Wymien(I);
}

void TdefineIni::Eflo(double& F, const QString& Key, const QString& SokienkoFloat)
{
    Kontrolka(Key, rWI_Flo, obOkienkoFloat, SokienkoFloat);
    Wymien(F);
}

void TdefineIni::Ezlo(double& F, const QString& Key, const QString& SokienkoZloty)
{
    Kontrolka(Key, rWI_Zlo, obOkienkoZloty, SokienkoZloty);
    Wymien(F);
}

void TdefineIni::Edat(TDataSeryjna& D, const QString& Key, const QString& SokienkoData)
{
    Kontrolka(Key, rWI_Dat, obOkienkoData, SokienkoData);
    Wymien(D);
}

void TdefineIni::cBox(bool& L, const QString& Key, const QString& ScheckBox)
{
    Kontrolka(Key, rWI_Log, obCheckBox, ScheckBox);
    Wymien(L);
}

void TdefineIni::rBtn(bool& L, const QString& Key, const QString& SradioButton)
{
    Kontrolka(Key, rWI_Log, obRadioButton, SradioButton);
    Wymien(L);
}

void TdefineIni::rBtn(bool& L, const QString& Key, const QString& SrBtn1, const QString& SrBtn2)
{
    Kontrolka(Key, rWI_Log, obDwaRadio, SrBtn1, SrBtn2);
    Wymien(L);
}

void TdefineIni::rGrp(bool& L, const QString& Key, const QString& SradioGroup, int Nr)
{
    Kontrolka(Key, rWI_Log, obRadioGrupaNr, SradioGroup, QString(), Nr);
    Wymien(L);
}

void TdefineIni::rGrp(bool& L, const QString& Key, const QString& SradioGroup)
{
    Kontrolka(Key, rWI_Log, obRadioGrupaLog, SradioGroup);
    Wymien(L);
}

void TdefineIni::rGrp(int& I, const QString& Key, const QString& SradioGroup, int dI)
{
    Kontrolka(Key, rWI_Int, obRadioGrupaInt, SradioGroup, QString(), dI);
    Wymien(I);
}

void TdefineIni::Cmbb(bool& L, const QString& Key, const QString& ScomboBox, int Nr)
{
    Kontrolka(Key, rWI_Log, obComboNr, ScomboBox, QString(), Nr);
    Wymien(L);
}

void TdefineIni::Cmbb(bool& L, const QString& Key, const QString& ScomboBox)
{
    Kontrolka(Key, rWI_Log, obComboLog, ScomboBox);
    Wymien(L);
}

void TdefineIni::Cmbb(int& I, const QString& Key, const QString& ScomboBox, int dI)
{
    Kontrolka(Key, rWI_Int, obComboInt, ScomboBox, QString(), dI);
    Wymien(I);
}

void TdefineIni::Cmbb(QString& S, const QString& Key, const QString& ScomboBox)
{
    Kontrolka(Key, rWI_Txt, obComboTekst, ScomboBox);
    Wymien(S);
}

// ------------------------------------------------------------ group services

void GrupaIO(TservisIni& serwis, TgrupaIni& grupa)
{
    int pokazane = 0;
    for (TopisIni& o : grupa) {
        try {
            switch (o.jakiePole) {
            case rWI_Txt: serwis.IOsk(o.sekcjaIni, o.Klucz, o.StrParam, QString(), o.UserTag); break;
            case rWI_Int: serwis.IOsk(o.sekcjaIni, o.Klucz, o.IntParam, 0, o.UserTag); break;
            case rWI_Flo:
            case rWI_Zlo: serwis.IOsk(o.sekcjaIni, o.Klucz, o.FloParam, 0.0, o.UserTag); break;
            case rWI_Dat: serwis.IOskDat(o.sekcjaIni, o.Klucz, o.DatParam, 0, o.UserTag); break;
            case rWI_Log: serwis.IOsk(o.sekcjaIni, o.Klucz, o.LogParam, false, o.UserTag); break;
            case rWI_Kom: break;
            }
        } catch (const std::exception& e) {
            // One bad item must not cost the others; three messages say enough.
            if (pokazane++ < 3)
                PokazWyjatek(e);
        }
    }
}

void GrupaIOplik(const QString& plik, bool zapis, TgrupaIni& grupa)
{
    TservisIni serwis(plik, zapis);
    GrupaIO(serwis, grupa);
    if (zapis)
        serwis.UpdateFile();
}

void CzytajGrupeIni(const QString& plik, TgrupaIni& grupa) { GrupaIOplik(plik, false, grupa); }

void ZapiszGrupeIni(const QString& plik, TgrupaIni& grupa) { GrupaIOplik(plik, true, grupa); }
