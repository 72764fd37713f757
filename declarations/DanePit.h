#pragma once
// A PIT document in memory: numbered boxes holding the exact texts of the
// paper form (amounts with a decimal comma, comb digits spaced, squares "X"
// or a space, crossed-out twins of em dashes), with the person, the tax
// office, the period and the amount-format flags; the box maps of PIT-4R and
// PIT-8AR; one printed cell of a page. QtCore only.
#include "domain/OpcjePit.h"
#include "domain/RekordKadr.h"
#include "domain/RekordySpisow.h"
#include "domain/TypyPlacy.h"
#include "framework/core/DataSeryjna.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct TwartosciFirmy;

class TspisRubryk {
public:
    TspisRubryk() = default;
    virtual ~TspisRubryk() = default;

    int NumerRubryki = 1;
    bool DrukujZera = false;
    bool KwotySepar = true;

    void Oproznij();
    void Numeruj(int NrRubr) { NumerRubryki = NrRubr; }
    // Replaces the box of that name or appends it; a box keeps its first place.
    void Pozycja(const QString& TytRubr, const QString& Dana);
    void Rubryka(int NrRubr, const QString& Dana);
    void Kolejna(const QString& Dana);
    // The i-th character into the square NrRubr + the i-th capital letter.
    void Kwadrat(int NrRubr, const QString& tekst);
    // ilosc squares, "X" in square ktory (from 1), a space in the others.
    void Kwadrat(int NrRubr, int ilosc, int ktory);
    int NrKwadr(int NrRubr, int ilosc) const;
    void KwJeden(int NrRubr, bool zaznacz);
    bool KjedenX(int NrRubr) const;
    void JakoInt(int NrRubr, int Liczba);
    void JakoFlo(int NrRubr, double Liczba, int Len);
    void JakoPrc(int NrRubr, double Liczba, int poPrzec);
    QString privKwo(double Kwota) const;
    void JakoKwo(int NrRubr, double Kwota);
    void Wyczysc(int N1, int N2);
    QString DajWart(const QString& TytRubr) const;
    QString DajStrg(int NrRubr) const;
    double DajFloa(int NrRubr) const;
    TDataSeryjna DajDate(int NrRubr) const;
    // Every box as a "name=value" line, in order.
    QStringList DajSpis() const;
    // Element i: the trimmed value of box i, one element per stored box.
    std::vector<QString> DajDaneProste() const;
    void RubrykiDuzymiLiterami();
    int LiczbaRubryk() const { return int(Rlista.size()); }

protected:
    std::vector<std::pair<QString, QString>> Rlista;

private:
    // The place in Rlista of each box name (the first place, as the lookup by
    // name has always found it), kept with Rlista.
    QHash<QString, int> Findeks;
    // The same places for the boxes named by a number below kNumerowane
    // ("7", never "07"), looked up without making the name; -1 for none.
    static constexpr int kNumerowane = 1000;
    std::vector<int> Fnumery;
    const QString* Znajdz(const QString& TytRubr) const;
    void Indeksuj();
    void Zapamietaj(const QString& TytRubr, int miejsce);
};

// Each digit followed by a space but the last: the text of a comb field.
QString RozstrzelCyfry(const QString& tekst);

class TdanePit : public TspisRubryk {
public:
    explicit TdanePit(const TwartosciFirmy& firma) : Ffirma(&firma) { Wyzeruj(); }
    const TwartosciFirmy& Wartosci() const { return *Ffirma; }
    // The PIT options the document is printed and exported with: the
    // installation's (Tinstalacja::Wybory().OpcjePit), kept by address, handed
    // by the window that makes the document; the defaults until handed.
    void UzyjOpcji(const TopcjePit& opcje) { Fopcje = &opcje; }
    const TopcjePit& Opcje() const;

    TrekordKadr RkadrPit;
    TrekordSkarb RskarbPit;
    Tgodnosc RgodnPit;
    TDataSeryjna FdataPocz = 0, FdataKonc = 0;
    int FrokPitu = 0, FmscPitu = 0;
    bool Fzatermin = false;
    bool FszanujJ0 = false;
    bool FzloteInt = false;
    QString ZloteInne;
    bool FIftRoczny = true;

    void Wyzeruj();
    void OsobaNaPit(const Tgodnosc& G, const TrekordKadr& RK);
    void DatyDlaPit(TDataSeryjna dataPocz, TDataSeryjna dataKonc, int RokPitu, int MscPitu);
    const Tgodnosc& DajGodnosc() const { return RgodnPit; }
    int RokPitu() const;
    int MscPitu() const;

    // "01.02.2024" becomes "0 1. 0 2. 2 0 2 4".
    static QString SpecData(const QString& sData);
    void SpecRokPit(int NrRubr);
    void SpecMscPit(int NrRubr);
    static QString SpecNip(const QString& tekst);
    void Skreslaj(const QString& SymbRubr, int Lkreski);

    void Firma_NrNip(int NrRubr);
    void Firma_Nazwa(int NrRubr);
    void Firma_Urzad(int NrRubr);
    void Firma_DaneIdentyfik(int NrRubr);
    void Firma_DaneIdent3rubr(int NrRubr);
    void Firma_AdresSiedziby(int NrRubr);
    // dataDokumentu: the document date, "DD.MM.YYYY".
    void Firma_Oswiadczenie(int NrRubr, const QString& dataDokumentu);
    void Firma_ImieNazStano(int NrRubr);

    void Osoba_Urzad(int NrRubr);
    void Osoba_AdresMieszkan(int NrRubr);
    void Osoba_ObcyAdresMini(int NrRubr);
    bool Osoba_wpisz_Nip() const;
    void Osoba_Nip_Pesel(int NrRubr, const QString& NrSkresl);
    void Skladajacy11(bool toPlatnik, int NrRubr);
    void Osoba_NowePerson(int NrRubr, const QString& NrSkresl);
    void Osoba_DanePerson(int NrRubr, const QString& NrSkresl);
    void Osoba_ObcyPerson(int NrRubr);
    void Osoba_ImieNazStano(int NrRubr);

    static QString ZnacznikRubryki(int N);
    bool JestKwotaInna(int N) const;
    void DodajKwoteInna(int N);
    void KwotyInneSeria(int NrRubr, int ileRubr);
    void KwotyInneTable(const std::vector<int>& aRubr);
    bool ToRubrKwotyInt(int NrRubr) const;
    void Kwotowo(int NrRubr, double Kwota);
    void KwotaEx(int NrRubr, const QString& alter0, double Kwota);
    void ZLseria(double Kwota);
    void Kwoty_PiecKolumn(int NrRubr, bool Kuzysk, const TwierszPit& WP, bool DochZwo);
    void Kwoty_5KolBezSpc(int NrRubr, bool Kuzysk, const TwierszPit& WP, bool DochZwo);
    void Kwoty_DwieKolSpc(int NrRubr, const TwierszPit& WP);
    static bool Jest_KosztZwykly(const TwierszPit& WP);
    void Spec_KolumnyIFT(int NrRubr, double doch, double doUS, double proc);
    void Spec_KolumnyIFT(int NrRubr, const TwierszPit& WP, double proc);

private:
    const TwartosciFirmy* Ffirma; // the open firm's description values
    const TopcjePit* Fopcje = nullptr;

    void Adres9(int NrRubr, const QString (&adres)[9]);
    void PiecKolumn(int NrRubr, bool Kuzysk, double przychod, double koszty, bool DochZwo, double podatek);
};

// One printed cell of a page.
struct TcelkaPit {
    QString symb;
    double Xpix = 0, Ypix = 0;
    QString opis;
    QString tresc;
    QPoint Pdruk;
    void Czysc() { *this = TcelkaPit(); }
};

// ---- Box maps ----
bool JestWtablicy(const std::vector<int>& lista, int klucz);
int RubrykaPit8ar(int wiersz, int miesiac);
bool Pit8arKwotaZgroszami(int wiersz);
bool Pit8arZeroJawne(int wiersz);
int RubrykaPit4r(int sekcja, int miesiac);
bool Pit4rZeroJawne(int sekcja);
bool Pit4rKwotaZgroszami(int sekcja);
