#pragma once
// Periods of the working-time register: the 26 kinds with their codes and
// groups, one period, one register entry, a person's filtered stack of entries
// and a package of stacks for many persons.
#include "domain/Godnosc.h"
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

enum TrodzajPas : std::uint8_t {
    pa_GodzNadliczb50,  // 500
    pa_GodzNadliczb100, // 501
    pa_PracaNocna,      // 510
    pa_PracaZabrMlodoc, // 520
    pa_DyzurBezPracy,   // 550
    pa_PracaZdalnaOkaz, // 560
    pa_WolneZaNadgodz,  // 600
    pa_WolneZaDyzury,   // 610
    pa_Delegacja,       // 700
    pa_UrWypoczynkowy,  // 750
    pa_UrWypoczGodzin,  // 751
    pa_UrOpiekun188,    // 760
    pa_ZwoSilaWyzsza,   // 780
    pa_UrOkolicznosc,   // 790
    pa_InneUsprawied,   // 799
    pa_UrBezplatny11,   // 111
    pa_UrWychowawczy11, // 121
    pa_UrWychowawczy22, // 122
    pa_UrOpiekunczy173, // 131
    pa_UsprawiedliwBez, // 151
    pa_Nieusprawiedliw, // 152
    pa_UrMacierzynski,  // 900
    pa_UrOpiekunczyZus, // 910
    pa_DniNiezdChorobo, // 950
    pa_DniNiezdWypadko, // 960
    pa_InnyOkresSwiad,  // 999
};
constexpr int LiczbaRodzajowPas = 26;

struct TopisRodzajuPas {
    TrodzajPas rodzaj;
    int Ident;          // code stored in the register
    const char* Nazwa;  // short name for grids (UTF-8; trailing blanks belong to it)
    const char* Tytul;  // UTF-8
};
extern const TopisRodzajuPas OpisRodzajuPas[LiczbaRodzajowPas];

QString NazwaRodzajuPas(TrodzajPas r);
QString TytulRodzajuPas(TrodzajPas r);
int KodRodzajuPas(TrodzajPas r);
// The kind of a code; false (and pa_InnyOkresSwiad) for an unknown code.
bool RodzajPasZKodu(int kod, TrodzajPas& r);

// A set of kinds: bit = ordinal.
class TzbiorPas {
public:
    constexpr TzbiorPas() = default;
    constexpr TzbiorPas(std::initializer_list<TrodzajPas> rodzaje)
    {
        for (TrodzajPas r : rodzaje)
            m_bity |= Bit(r);
    }
    static constexpr TzbiorPas Zakres(TrodzajPas od, TrodzajPas doR)
    {
        TzbiorPas z;
        for (int i = od; i <= doR; ++i)
            z.m_bity |= 1u << i;
        return z;
    }
    constexpr bool Zawiera(TrodzajPas r) const { return (m_bity & Bit(r)) != 0; }
    constexpr bool Pusty() const { return m_bity == 0; }
    constexpr void Dodaj(TrodzajPas r) { m_bity |= Bit(r); }
    constexpr void Usun(TrodzajPas r) { m_bity &= ~Bit(r); }
    constexpr std::uint32_t Bity() const { return m_bity; }
    constexpr bool operator==(const TzbiorPas&) const = default;

private:
    static constexpr std::uint32_t Bit(TrodzajPas r) { return 1u << static_cast<int>(r); }
    std::uint32_t m_bity = 0;
};
inline constexpr TzbiorPas ZbiorWszystkichPas = TzbiorPas::Zakres(pa_GodzNadliczb50, pa_InnyOkresSwiad);

// Flags of a period.
enum : int { FlagaPasCzasOkresu = 1, FlagaPasCzasHarmon = 2 };

// One period.
struct TdanePas {
    int Flagi = 0;
    TDataSeryjna OdData = 0;
    TDataSeryjna DataDo = 0;
    int Godzin = 0;
    int Minut = 0;
    QString Znaki; // code text (sub-kind marker), up to 2 characters in the register

    void wyczysc() { *this = TdanePas{}; }
    bool TeSame(const TdanePas& d) const;
    int OdRok() const;
    int OdMsc() const;
    int OdDay() const;
    int RokDo() const;
    int MscDo() const;
    int DayDo() const;
    int OdRM() const;
    int RMdo() const;
    int miczas() const { return Godzin * 60 + Minut; }
    // Calendar days from first to last, both included, whatever their order; 0 when not computable.
    int DniOkr() const;
    bool OdDataOK() const;
    bool DataDoOK() const;
    bool OkresOK() const;
    bool OkresRMpoza(int rm1, int rm2) const;
    // With ekspand, d2 = 0 means no end.
    bool OkresPoza(TDataSeryjna d1, TDataSeryjna d2, bool ekspand) const;
    bool OkresUcieto(TDataSeryjna d1, TDataSeryjna d2, bool ekspand);
    QString sOdRMzus() const; // DDMM
    QString sRMdoZus() const;
    QString sOdData(bool krotka) const;
    QString sDataDo(bool krotka) const;
    QString smiczas(bool hhZeroTak, bool mmZeroTak) const;
    QString sFlagi() const { return QString::number(Flagi); }
    // war > 0 sets, war = 0 clears, war < 0 leaves; whether set afterwards.
    bool FlagaCzasOkresu(int war);
    bool FlagaCzasHarmon(int war);
    // Whether Znaki is accepted by a ";"-separated list of codes (see the .cpp).
    bool ZnakiOk(const QString& dozwolone) const;
};

// One entry of the working-time register.
struct TnotaPas {
    int IDrej = 0;
    int aRok = 0;
    int aMies = 0;
    Tgodnosc Ktoto;
    int Ident = 0;
    TdanePas Dpas;

    void Czysc() { *this = TnotaPas{}; }
    bool Inicjuj(TrodzajPas t);
    bool InicKod(int n);
    bool KodOk() const;
    TrodzajPas Rodzaj() const; // pa_InnyOkresSwiad for an unknown code
    QString Nazwa() const;
    QString Tytul() const;
    bool TaSama(const TnotaPas& nota) const;

    static int ileGrup() { return 5; }
    static bool GrupaOk(int grupa, TrodzajPas& pocz, TrodzajPas& konc, QString& tytul);
    static QString TytulGrupy(int grupa);
    bool PoczatekGrupy(int& grupa) const;

    bool InNieuzywaj() const { return false; }
    bool InZmianaLat() const { return false; }
    bool InKilkaMies() const { return false; }
    bool InUrlniePla() const { return false; }
    bool InWpisCzasu() const;
    bool InCzasZharm() const;
    bool InCzasPonad() const;
    bool InOkresNdni() const;
    bool InOkres1day() const;
    bool InOkres2dni() const;
    bool InOkres5dni() const;
    bool InWpisKodZn() const;
    bool InPraceExtr() const;
    bool InNadliczbo() const;
    bool InNieobecn() const;
    bool InUsprawied() const;
    bool InUrlWypocz() const;
    bool InUrlSpecja() const;
    bool InBezSkladk() const;
    bool InExportZUS() const;
    bool InZasilkowe() const;
    bool InUrMacierz() const;
    static TzbiorPas ZbiorUrlWyp();
    static TzbiorPas ZbiorUrlSpc();
    static TzbiorPas ZbiorUpotrac();
    static TzbiorPas ZbExportZUS();
};

// One empty entry per kind, for callers that need an entry of a given kind.
const std::vector<TnotaPas>& WzoryNotPas();
// Start-up check of the kind table (also checked when compiling); true when sound.
bool SprawdzTabliceRodzajowPas();

// A person's entries filtered by months, kinds and code text.
struct TstosNotPas {
    std::vector<TnotaPas> aNoty;
    int FrokRap = 0;   // 0 = no month filter
    TzbiorPas Fzbior;  // empty = every kind
    QString Fpodrodz;  // code-text filter (see TdanePas::ZnakiOk)
    int FrmKonc = 0;   // last month index
    int FrmPocz = 0;   // first month index

    void Czysc() { aNoty.clear(); }
    bool pusty() const { return aNoty.empty(); }
    int ileNot() const { return static_cast<int>(aNoty.size()); }
    // Month 0 means 1 for msc1 and 12 for msc2.
    void Inicjuj(int rok, int msc1, int msc2, TzbiorPas z, const QString& podrodzaj);
    void IniLata(int rok1, int msc1, int rok2, int msc2, TzbiorPas z, const QString& podrodzaj);
    // Appends the entry when it passes the filters; whether it did.
    bool dopisz(const TnotaPas& nota);
    void OdrzucPoza(TDataSeryjna d1, TDataSeryjna d2, bool ekspand);
    void SortDatyOd(); // stable
    TstosNotPas DajStosMsc(int rok, int msc) const;
};

// Stacks of many persons, one per person.
struct TpaczkaStosyNot {
    std::vector<TstosNotPas> aStosy;

    void Czysc() { aStosy.clear(); }
    void dopisz(const TstosNotPas& stos); // an empty stack is not kept
    TstosNotPas Wydaj(const Tgodnosc& g) const;
};
