#pragma once
// The PIT e-declaration writer: one document of a TdanePit as one XML file
// of the tax authority's published form, with the value rules that turn the
// printed box texts into schema values and collect the remarks of the run.
// QtCore only: the production windows drive it.
#include "declarations/DanePit.h"
#include "framework/core/ExpoXML.h"

#include <QSet>
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

struct TustawieniaProgramu;
class Polaczenie;

// One edition of a form's schema; the tax years from pierwszyRok on use it
// until a later edition starts.
struct TwydaniePit {
    int rodzaj = 0;          // 0 PIT-11, 1 PIT-8C, 2 PIT-4R, 3 PIT-8AR, 4 IFT-1R, 5 IFT-1
    int pierwszyRok = 0;
    QString kodSystemowy;    // "PIT-11 (29)"
    int wariant = 0;
    QString wersjaSchemy;    // "4-0E"
    QString przestrzen;      // the form's namespace
    QString przestrzenEtd;   // the namespace of the definition types
    QString plikSchematu;    // under the schemas' pit/ folder; empty when not held
    bool sprawdzone = false; // the namespace checked against a published schema
};

const std::vector<TwydaniePit>& WydaniaPit();
// The newest edition of the form whose first year is not after rok (the
// oldest one for an earlier year); with stary the one before it.
const TwydaniePit& WydaniePit(int rodzaj, int rok, bool stary);

class TpaczkaPit : public TexpoXML {
public:
    TpaczkaPit() = default;

    // Writes document DP of kind RP into Katalog; uwagi gets the remarks.
    // A name already in uzyte gets "_2", "_3" ...; a file already in the
    // folder is never replaced: the new one takes the next free name
    // (NowaNazwa). The file's path is returned (empty when the kind writes
    // no file or Braki is not empty).
    QString EksportujJedenPit(int RP, const TdanePit& DP, QString& uwagi, const QString& Katalog,
                              QSet<QString>* uzyte = nullptr);

    // ---- Value rules (public for the edit dialog and the tests) ----
    // Spaces and grouping removed, "," to "."; false when anything but digits
    // and "." remains.
    static bool NormujLiczbe(QString& s);
    // An empty value: "0.00" / "0" with zeraPisz, else "" (no element).
    QString KwotaXml(int nr, const QString& tekst, bool zeraPisz);
    QString LiczbaCalkowitaXml(int nr, const QString& tekst, bool zeraPisz);
    QString DataXml(const QString& tekst, const QString& opis);
    int RokPitXml(const QString& tekst, int najnizszy);
    QString KodPocztowyXml(const QString& tekst, bool polski);
    // The options are those of the document being written (TdanePit::Opcje),
    // the defaults outside a write.
    QString KrajXml(const QString& tekst, bool wolnoPolska);
    QString KodKrajuXml(const QString& nazwa);
    QString KwadratXml(int nr, int ilosc, int domyslny);
    QString NipXml(const QString& tekst, const QString& opis);
    QString PeselXml(const QString& tekst);
    QString KodUrzeduXml(const QString& symbol, bool osoby);
    QString PoprawNazweM(const QString& s) const;
    // A box reads as the number 0 (empty included).
    bool Zero(int nr) const;
    bool ZeroOd(int od, int doN) const;

    void Blad(const QString& tekst);
    void Uwaga(const QString& tekst);
    const QString& Uwagi() const { return FlogErr; }
    // What the PIT-11 form requires and the document lacks (the tax office
    // code, a required address field): with any, EksportujJedenPit writes no
    // file.
    const QStringList& Braki() const { return Fbraki; }
    const QString& Tytul() const { return FlogTyt; }
    // The last file took another name than proposed: that one was in the folder.
    bool NowaNazwa() const { return FnowaNazwa; }

    // The form symbol, "_", the person or firm, made safe for a file name.
    static QString NazwaPliku(int RP, const TdanePit& DP);

private:
    const TdanePit* FdanePit = nullptr;
    QString FlogTyt;
    QString FlogErr;
    QStringList Fbraki;
    bool FnowaNazwa = false;

    QString D(int nr) const;
    const TopcjePit& Opcje() const;
    void Kwota(int nr, bool zeraPisz);
    void Calkowita(int nr, bool zeraPisz);
    void Pit11();
    void Pit11Wiersz(int a, int b, const std::vector<int>& bezZer, bool wymuszony);
    void Pit11Krotki(int a, int b, const std::vector<int>& bezZer);

    // The parts every form shares and the other four forms.
    QString KwotaXml(int nr, const QString& tekst, bool zeraPisz, const QString& blad);
    void Poczatek(int RP, const TwydaniePit& w);
    void Koniec(int RP);
    bool PlatnikFizyczny(int nr);
    void PlatnikZwykly(const QString& rola, bool koniec);
    void Wymagane(const QString& nazwa, const QString& wartosc);
    void Kwadraty(int od, int doN);
    QString KodKrajuWpisany(const QString& nazwa);
    void AdresPolski(int a);
    qint64 Grosze(int nr) const;
    void Pit8c();
    void Pit4r();
    void Pit8ar();
    void Ift(bool roczny);
};

// ---- The run log of an export ----
void StartLoguPit();
// The code is on the list of tax offices of the technical database on
// techniczna (the installation's); true when that database is not open.
bool UrzadWSpisie(Polaczenie& techniczna, const QString& symbol);
// Exports DP of kind RP into the PIT folder of the firm of plikFirmy. A tax
// office code (the person's, the firm's on PIT-4R and PIT-8AR) that the list
// of tax offices (UrzadWSpisie on techniczna) does not know stops the run with
// the person's name.
void EksportujPitXml(const TustawieniaProgramu& u, Polaczenie& techniczna, int RP, const TdanePit& DP,
                     const QString& plikFirmy);
// The same into a given folder (the tests and the windows' own folder).
QString EksportujPitXmlDo(Polaczenie& techniczna, int RP, const TdanePit& DP, const QString& katalog);
bool PitWyeksportowano();
const QString& LogPit();
// Nothing when nothing was written or left out; else the message, naming the
// documents left out for missing data, and, with remarks, the log handed to
// pokazLog. Always starts a new log.
void KoniecEksportuPit(const std::function<void(const QString&)>& pokazLog);
