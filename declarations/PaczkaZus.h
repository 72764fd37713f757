#pragma once
// The KEDU package writer: ZUS registration and monthly report documents as
// one XML file the insurer's payer program imports. One class serves every
// KEDU version; what differs between versions is a row of the version table.
// QtCore only: it is driven headless by the report builders.
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/ExpoXML.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// What one KEDU version changes in the file.
struct TwersjaKedu {
    QString nazwa;           // "5.6"
    QString przestrzen;      // the schema's target namespace
    QString plikSchematu;    // "kedu_5_6.xsd"
    QString wersjaNaglowka;  // header "wersja"
    int szerRcaCp1 = 10;     // RCA III C p1 (health base): pZL_ width
    int szerRcaCp4 = 9;      // RCA III C p4 (health paid by the insured)
};

// Current version first, then the previous ones, newest first.
const std::vector<TwersjaKedu>& WersjeKedu();
const TwersjaKedu& WersjaKeduAktualna();
// The version of that name; EMojeBledy when none.
const TwersjaKedu& WersjaKedu(const QString& nazwa);

class TpaczkaZus : public TexpoXML {
public:
    enum TnazDokZus { ZUSDRA, ZUSRCA, ZUSRSA, ZUSRPA, ZUSZUA, ZUSZZA, ZUSZIUA, ZUSZCNA, ZUSZWUA, ZUSZSWA };

    // firma: the payer's description values (borrowed).
    explicit TpaczkaZus(const TwartosciFirmy& firma, const TwersjaKedu& wersja = WersjaKeduAktualna());

    const TwersjaKedu& Wersja() const { return Fwersja; }

    TrekordKadr Rkadr;
    TDataSeryjna FdataDokZus = 0;
    int FnrEksportu = 0;
    int FrokRaportu = 0;
    int FmscRaportu = 0;
    int FnumRaportu = 0;
    QString FKterminZus;
    int FLiczDokum = 0;
    int FliczBlokow = 0;

    // ---- Frame ----
    // dataDokumentu: the document date, "DD.MM.YYYY".
    void Start_Export_Raportow(int NumSesjiExpo, int RokDoRaportu, int MiescRaportu, int NumerRaportu,
                               const QString& KodTermPrzes, const QString& dataDokumentu);
    void Start_Export_Zgloszen(int NumSesjiExpo, const QString& dataDokumentu);
    void StopPaczkiKeduXML();
    void ZusLadujKadry(const TrekordKadr& R);

    // ---- Documents, blocks, fields ----
    static QString NazwaDokumentu(TnazDokZus nazwa);
    static int KodDokumentu(TnazDokZus nazwa);
    // "I".."XX"; empty outside 1..20.
    static QString NazwaSekcji(int N);
    // Raises before the 1000th document: its identifier would repeat the first's.
    void StartDokZus(TnazDokZus nazwa);
    void StopDokZus(TnazDokZus nazwa);
    void StartSekcji(int N);
    void StartKolejnySekcji(int N);
    void StopSekcji(int N);
    // A sub-block "A", "B", ...
    void StartBloku(const QString& litera);
    void StopBloku(const QString& litera);
    void StartPola(int N);
    void StopPola(int N);

    void pStr_(int N, int L, const QString& S);
    void pStr_(const QString& nazwa, int L, const QString& S);
    void pFlo_(int N, int L, int D, double V);
    void pZL_(int N, int L, double Z, bool Zera);
    void pz7_(int N, double Z, bool Zera) { pZL_(N, 7, Z, Zera); }
    void pz8_(int N, double Z, bool Zera) { pZL_(N, 8, Z, Zera); }
    void pz9_(int N, double Z, bool Zera) { pZL_(N, 9, Z, Zera); }
    void pZ10_(int N, double Z, bool Zera) { pZL_(N, 10, Z, Zera); }
    void pZ11_(int N, double Z, bool Zera) { pZL_(N, 11, Z, Zera); }
    void pZ12_(int N, double Z, bool Zera) { pZL_(N, 12, Z, Zera); }
    void pInt_(int N, int L, int I);
    void pI6_(int N, int I) { pInt_(N, 6, I); }
    void pI4_(int N, int I) { pInt_(N, 4, I); }
    void pLog_(int N, bool B);
    void pDat_(int N, TDataSeryjna DT);
    void pDrm_(int N, TDataSeryjna DT);
    void pDrm_(int N, int R, int M);
    void ZeraForsuj();
    void ZeraNormal();

    // ---- Identity cleaners ----
    static QString DajDokum(const QString& S, int L, bool IntPlus);
    static QString DajNipa(const QString& S) { return DajDokum(S, 10, true); }
    static QString DajPesel(const QString& S) { return DajDokum(S, 11, true); }
    static QString DajKodPoczt(const QString& S) { return DajDokum(S, 5, true); }
    static QString DajRegon(const QString& S);
    // The six characters of a title code ("011000"); "000100" when unusable.
    static QString KodTytulu6(const QString& tytul, const QString& tytulKadr);

    // ---- Shared blocks ----
    void uni_daneIdentPlatnika_t_DIPL();
    void uni_oswiadczePlatnika();
    void uni_kodTytUbe(int N, const QString& tytul);
    void uni_TypDokum(QString& kod, QString& num, bool& DowPaszpOk) const;
    void uni_CzasPracy(int N);
    void rap_KodNumDokum(int N1, int N2);
    void rap_IdentDeklarac(int N);
    void zgl_IdentOsobyZglaszanej(int odPola, bool NipTak);
    void zgl_Adres(bool Staly, bool TelefonTak);
    void zgl_Obywatelstwo(int n);

    // ---- Monthly reports ----
    void DRA_CalyRaport(double FunPra, double FunGwSw, double FunEmPo, int OsobyFEP);
    void RCA_PoczatekC();
    void RCA_JednaOsobaC(const TrekordPlac& Rplac);
    void RCA_KoniecC();
    void RSA_PoczatekS();
    void RSA_ZdarzenieS(const TrekordPlac& Rplac, const TdefiAbsSwiadcz& Defi);
    void RSA_KoniecS();
    void RPA_PoczatekP();
    void RPA_JednaOsobaP(const TrekordPlac& Rplac, int InnyRok);
    void RPA_KoniecP();
    int NrSpecTytuluUbezp(const TrekordPlac& Rplac) const;

    // ---- Registrations: one whole document for the person in Rkadr ----
    void ZUA_zgloDoUbezpieczen();
    void ZZA_zgloDoZdrowotnego();
    void ZIUA_zgloZmDanychIdent(bool StaryNipTak);
    // The family member is a placeholder the payer program completes.
    void ZCNA_zgloRodzinyOsobno();
    void ZWUA_wyrejestrUbezpie(bool StaryNipTak);
    void ZSWA_PracaSzczegWarChar(int NrDokumWroku);
    // The ZSWA number as written: 1..999.
    static int NrZswaWPliku(int NrDokumWroku) { return std::clamp(NrDokumWroku, 1, 999); }
    // The ZSWA year: the document date's, never before 2009.
    static int RokZswa(TDataSeryjna data);

private:
    const TwartosciFirmy& Ffirma;
    const TwersjaKedu& Fwersja;
    // Where the writer is, for the message of a value that does not fit.
    QString FdokBiez;
    QStringList FdrogaBlokow;
    QString Fosoba;

    void StartProcesu();
    void UstawPrzelaczniki();
    void Otworz(const QString& nazwa, const QString& cechy = QString());
    void Zamknij(const QString& nazwa);
    template <class F>
    void Pole(const QString& nazwa, F&& zapis);
    void NazwiskoImie(const Tgodnosc& g);
    void StartZgloszenia(TnazDokZus nazwa);
    void PoczatekZgloszenia(TnazDokZus nazwa);
    void Oswiadczenie(TnazDokZus nazwa, int N);
    void BlokIdentyfikacji(int N, bool NipTak);
    void BlokAdresu(int N, bool Staly, bool TelefonTak);
    void DaneDodatkowe(int N);
    void DataIOddzialNfz(int N, TDataSeryjna data);
};
