#pragma once
// The vocabulary of bank transfers: one transfer with its two parties, the
// ordering-party descriptions of a firm, the ways of emitting a transfer and
// their print and export parameters, and where all of them are stored. The
// storage is reached through hooks that the library's installer fills from
// the database modules, so the records themselves stay free of the database.
#include "framework/core/Bledy.h"
#include "framework/core/Scalanie.h"
#include "framework/core/System.h"
#include "framework/core/TablicaOd1.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QImage;
class Tfirma;
class TModulBazy;

// One party of a transfer: 1 name, 2 name continued (the address), 3 account,
// 4 bank, 5 tax identifier type, 6 tax identifier (5 and 6: the ordering party
// of a tax transfer only).
struct TstronaPrzelewu {
    TtablicaOd1<QString, 6> ElemSp;
    void Czysc() { ElemSp = {}; }
    bool operator==(const TstronaPrzelewu&) const = default;
};

// One transfer. wlasne: 1 and 2 title lines, 3 amount as typed ("1.234,50"),
// 4 date "DD.MM.YYYY", 5 tax period, 6 tax form symbol, 7 obligation identifier.
struct TdanePrzelewu {
    TtablicaOd1<QString, 7> wlasne;
    TstronaPrzelewu StrOdbior;
    TstronaPrzelewu StrZlecaj;
    void czysc() { *this = TdanePrzelewu{}; }
    bool operator==(const TdanePrzelewu&) const = default;
};

// Every string of a transfer by one number: 1-6 the recipient, 7-12 the
// ordering party, 13-19 wlasne. Outside 1..19 reading gives "" and writing
// changes nothing.
inline constexpr int IleElementowPrzelewu = 19;
QString CzytajElementPrzelewu(const TdanePrzelewu& dane, int numer);
void PiszElementPrzelewu(TdanePrzelewu& dane, int numer, const QString& tekst);

// A save refused: what was changed here was changed meanwhile, to another
// value, on another workstation. Nothing was stored.
class EKonfliktPrzelewow : public EMojeBledy {
public:
    EKonfliktPrzelewow(const QString& komunikat, std::vector<TkonfliktIni> konflikty)
        : EMojeBledy(komunikat), Konflikty(std::move(konflikty))
    {
    }
    // Whether the key of that section is among the values refused.
    bool Dotyczy(const QString& sekcja, const QString& klucz) const
    {
        for (const TkonfliktIni& k : Konflikty)
            if (k.sekcja.compare(sekcja, Qt::CaseInsensitive) == 0 && k.klucz.compare(klucz, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    std::vector<TkonfliktIni> Konflikty;
};

// The five ordering-party descriptions of a firm ("Opis 0" .. "Opis 4");
// variant 0 goes into every new transfer. Read from and stored in the record
// of the firm given, which several workstations share.
struct TprzelewFirmy {
    std::array<TstronaPrzelewu, 5> aFizle;
    void Czysc();
    // The variants stored now; they are also what the next Zapisz measures
    // this copy's changes against.
    void Czytaj(Tfirma& firma);
    // Stores the variants this copy holds differently than when it was read
    // (or last stored) onto those stored now, read and written in one
    // transaction of the firm's database: a variant left alone here keeps
    // what is stored, so one changed or cleared meanwhile elsewhere stays.
    // aFizle then holds what is stored. A copy never read stores all five.
    // A variant changed here and meanwhile elsewhere to another one refuses
    // the whole save (EKonfliktPrzelewow naming it): nothing is stored, and
    // the copy then holds what is stored with its other changes kept, so a
    // second Zapisz stores them.
    void Zapisz(Tfirma& firma);

private:
    // As stored when read; none for a copy never read.
    std::optional<std::array<TstronaPrzelewu, 5>> Fzapisane;
};

// The ways of emitting a transfer; the ordinal is stored. The paper forms are
// 0-3; every bank-file kind is a registered layout (transfers/UkladPliku.h)
// named here by its ordinal.
enum TrodzajPrzelewu : int {
    rp_Nadruk_F_112,
    rp_Nadruk_F_131,
    rp_Nadruk_F_111,
    rp_Skan_2Kolory,
    rp_ELIXIRzwykly,
    rp_ELIXIRpodatki,
    rp_MultiCzwykly,
    rp_MultiCpodatki,
    rp_VideoTzwykly,
    rp_VideoTpodatki,
    rp_MinB24zwykly,
    rp_MiniB4podatki,
    rp_CitDIRzwykly,
    rp_CitDIRpodatki,
};
// The number of kinds: the paper forms and the registered layouts.
int IleRodzajowPrzelewu();

bool RodzajPapierowy(int rodzaj);        // 0-3
bool RodzajPlikuBankowego(int rodzaj);   // a registered layout
bool RodzajElixir(int rodzaj);           // a layout of the ELIXIR style
bool RodzajPodatkowyPliku(int rodzaj);   // a tax layout
// The INI section of a kind ("" for an unknown one).
QString SekcjaRodzajuPrzelewu(int rodzaj);
// A kind as the clerk knows it: the form, or the bank system and the
// transfer; an unknown one by its number.
QString NazwaRodzajuPrzelewu(int rodzaj);

// The print and export parameters of one kind.
enum TzbiorParPrzel : int {
    pp_StartDruk,
    pp_FontRachNazwa,
    pp_FontRachWysok,
    pp_FontRachBold,
    pp_FontKwotyNazwa,
    pp_FontKwotyWysok,
    pp_FontKwotyBold,
    pp_FontInneNazwa,
    pp_FontInneWysok,
    pp_FontInneBold,
    pp_DuzymiLiterami,
    pp_KolorNaSzare,
    pp_xy_Margines,
    pp_StopDruk,
    pp_StartExport,
    pp_ExpDuzeLitery,
    pp_PolskieLitery,
    pp_ExportFolder,
    pp_PlikExtend,
    pp_MaxLenNazwy,
    pp_AkceptNazwa,
    pp_StaryFormat,
    pp_ParamSpec1,
    pp_ParamSpec2,
    pp_StopExport,
    pp_xy_Odcinek,
    pp_xy_KratkaZn,
    pp_xy_OdbNazwa,
    pp_xy_OdbNazCd,
    pp_xy_OdbKonto,
    pp_xy_OdbBank,
    pp_xy_ZlcNazwa,
    pp_xy_ZlcNazCd,
    pp_xy_ZlcKonto,
    pp_xy_ZlcBank,
    pp_xy_Tytulem1,
    pp_xy_Tytulem2,
    pp_xy_WysKwoty,
    pp_xy_DataZlec,
    pp_xy_UStypId,
    pp_xy_USident,
    pp_xy_USokres,
    pp_xy_USformu,
    pp_xy_USdecyz,
};
inline constexpr int IleParametrowPrzelewu = 44;

// The INI key of a parameter ("" outside 0..43).
QString KluczParametruPrzelewu(int parametr);
// Where the parameter document keeps the chosen kind.
inline const QString SekcjaUstawienPrzelewow = QStringLiteral("Ustawienia");
inline const QString KluczWybranegoPrzelewu = QStringLiteral("WybranyPrzelew");

using TparamPrzelewu = std::array<QString, IleParametrowPrzelewu>;

// The parameters of every kind, by the kind's ordinal.
class TparGrupyPrzel {
public:
    TparGrupyPrzel();
    TparamPrzelewu& operator[](std::size_t rodzaj) { return Fgrupy[rodzaj]; }
    const TparamPrzelewu& operator[](std::size_t rodzaj) const { return Fgrupy[rodzaj]; }
    std::size_t size() const { return Fgrupy.size(); }
    auto begin() { return Fgrupy.begin(); }
    auto end() { return Fgrupy.end(); }
    auto begin() const { return Fgrupy.begin(); }
    auto end() const { return Fgrupy.end(); }

private:
    std::vector<TparamPrzelewu> Fgrupy;
};

// The whole parameter document: the chosen kind (clamped into the kinds) and the
// parameters of every kind, a missing key giving "".
// baza: the installation's technical database module that stores it (none:
// the hook decides, the installed one refuses).
void CzytajParametryPrzelewow(TModulBazy* baza, int& wybrany, TparGrupyPrzel& param);
// The stored document's text, and the same values read from such a text.
QString TekstParametrowPrzelewow(TModulBazy* baza);
void ParametryPrzelewowZTekstu(const QString& tekst, int& wybrany, TparGrupyPrzel& param);
// Writes the chosen kind and that kind's own parameters (paper 1-12, bank
// file 15-23), all as given, into the document as stored now; every other
// line stays as it was. For a caller that read nothing before.
void ZapiszParametryPrzelewow(TModulBazy* baza, int wybrany, const TparGrupyPrzel& param);

// What the parameters dialog changed in the document it read: the kind chosen
// (a change when the dialog opened with another) and that kind's own values
// as the dialog showed them before editing (bylo) and as they are now (tutaj).
struct TzmianaParPrzelewow {
    int wybranyPrzed = 0;
    int wybrany = 0;
    TparamPrzelewu bylo{};
    TparamPrzelewu tutaj{};
};
// Stores only what zmiana changed onto the document as stored now, read and
// written in one transaction: the kind when it was changed, and those of its
// own parameters (paper 1-12, bank file 15-23) that tutaj holds differently
// than bylo. Everything else keeps what is stored, so a value changed or
// cleared meanwhile on another workstation stays. A value changed here and
// meanwhile elsewhere to another one refuses the whole save
// (EKonfliktPrzelewow naming each): nothing is stored.
// przed: the document's text as read when the dialog opened.
void ZapiszZmianyParametrowPrzelewow(TModulBazy* baza, const QString& przed, const TzmianaParPrzelewow& zmiana);

// The bookmark of the firm's transfers window: the transfer last shown, 0 for none.
int CzytajOstatniPrzelew(Tfirma& firma);
void ZapiszOstatniPrzelew(Tfirma& firma, int id);

// A background picture of the drawn form.
bool ObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj, QImage& obraz);
// Whether that picture is stored (false with no storage at all).
bool JestObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj);

// Where the records above are stored; filled by ZainstalujPrzelewow.
// Each is handed the installation's technical database module its caller
// was given (none when it has none).
// The parameter document as INI lines (the technical database).
extern std::function<void(TModulBazy* baza, bool pisz, QStringList& lista)> HakDokumentuPrzelewow;
// The ordering-party descriptions as INI lines (the record of the firm given).
extern std::function<void(Tfirma& firma, bool pisz, QStringList& lista)> HakZleceniodawcowPrzelewu;
// Run cialo (a read and a write through the two hooks above) in one
// transaction of the database holding the parameter document, resp. the
// firm's record: no other workstation writes between the read and the write.
// Without them (a store held by a test) cialo simply runs.
extern std::function<void(TModulBazy* baza, const std::function<void()>& cialo)> HakTransakcjiDokumentuPrzelewow;
extern std::function<void(Tfirma& firma, const std::function<void()>& cialo)> HakTransakcjiZleceniodawcowPrzelewu;
// The bookmark (the record of the firm given).
extern std::function<void(Tfirma& firma, bool pisz, int& id)> HakZakladkiPrzelewow;
// The pictures of the drawn form (the technical database).
extern std::function<bool(TModulBazy* baza, TrodzajBMPprzelewu rodzaj, QImage& obraz)> HakObrazkowPrzelewu;
extern std::function<bool(TModulBazy* baza, TrodzajBMPprzelewu rodzaj)> HakJestObrazkaPrzelewu;
