#include "transfers/PrzelewCons.h"

#include "framework/core/Bledy.h"
#include "framework/core/VirIni.h"

#include <QImage>
#include <algorithm>

std::function<void(TModulBazy*, bool, QStringList&)> HakDokumentuPrzelewow;
std::function<void(Tfirma&, bool, QStringList&)> HakZleceniodawcowPrzelewu;
std::function<void(Tfirma&, bool, int&)> HakZakladkiPrzelewow;
std::function<bool(TModulBazy*, TrodzajBMPprzelewu, QImage&)> HakObrazkowPrzelewu;
std::function<bool(TModulBazy*, TrodzajBMPprzelewu)> HakJestObrazkaPrzelewu;

namespace {


const char* const kKlucze[IleParametrowPrzelewu] = {
    "StartDruk",     "FontRachNazwa", "FontRachWysok", "FontRachStyl",  "FontKwotyNazwa", "FontKwotyWysok",
    "FontKwotyStyl", "FontInneNazwa", "FontInneWysok", "FontInneStyl",  "DuzymiLiterami", "KolorNaSzare",
    "xy_Margines",   "StopDruk",      "StartExport",   "ExpDuzeLitery", "PolskieLitery",  "ExportFolder",
    "PlikExtend",    "MaxLenNazwy",   "AkceptNazwa",   "StaryFormat",   "ParamSpec1",     "ParamSpec2",
    "StopExport",    "xy_Odcinek",    "xy_KratkaZn",   "xy_OdbNazwa",   "xy_OdbNazCd",    "xy_OdbKonto",
    "xy_OdbBank",    "xy_ZlcNazwa",   "xy_ZlcNazCd",   "xy_ZlcKonto",   "xy_ZlcBank",     "xy_Tytulem1",
    "xy_Tytulem2",   "xy_WysKwoty",   "xy_DataZlec",   "xy_UStypId",    "xy_USident",     "xy_USokres",
    "xy_USformu",    "xy_USdecyz",
};

const QString kUstawienia = QStringLiteral("Ustawienia");
const QString kWybrany = QStringLiteral("WybranyPrzelew");
const QString kZleceniodawcy = QStringLiteral("Zleceniodawcy");

TpiszCzytIni DostepDoDokumentu(TModulBazy* baza)
{
    if (!HakDokumentuPrzelewow)
        throw EMojeBledy(QStringLiteral("XNie opisano dostępu do parametrów technicznych przelewów"));
    return [baza, hak = HakDokumentuPrzelewow](bool pisz, QStringList& lista) { hak(baza, pisz, lista); };
}

TpiszCzytIni DostepDoZleceniodawcow(Tfirma& firma)
{
    if (!HakZleceniodawcowPrzelewu)
        throw EMojeBledy(QStringLiteral("Brak opisu parametrów przelewów użytkownika"));
    return [&firma, hak = HakZleceniodawcowPrzelewu](bool pisz, QStringList& lista) { hak(firma, pisz, lista); };
}

} // namespace

QString CzytajElementPrzelewu(const TdanePrzelewu& dane, int numer)
{
    if (numer >= 1 && numer <= 6)
        return dane.StrOdbior.ElemSp[numer];
    if (numer >= 7 && numer <= 12)
        return dane.StrZlecaj.ElemSp[numer - 6];
    if (numer >= 13 && numer <= IleElementowPrzelewu)
        return dane.wlasne[numer - 12];
    return QString();
}

void PiszElementPrzelewu(TdanePrzelewu& dane, int numer, const QString& tekst)
{
    if (numer >= 1 && numer <= 6)
        dane.StrOdbior.ElemSp[numer] = tekst;
    else if (numer >= 7 && numer <= 12)
        dane.StrZlecaj.ElemSp[numer - 6] = tekst;
    else if (numer >= 13 && numer <= IleElementowPrzelewu)
        dane.wlasne[numer - 12] = tekst;
}

bool RodzajPapierowy(int rodzaj) { return rodzaj >= rp_Nadruk_F_112 && rodzaj <= rp_Skan_2Kolory; }
// The kinds' predicates, their number and sections are answered by the
// registered layouts (UkladPliku.cpp).

QString KluczParametruPrzelewu(int parametr)
{
    return parametr >= 0 && parametr < IleParametrowPrzelewu ? QString::fromLatin1(kKlucze[parametr]) : QString();
}

// ---- the parameter document

void CzytajParametryPrzelewow(TModulBazy* baza, int& wybrany, TparGrupyPrzel& param)
{
    TservisIni ini(DostepDoDokumentu(baza), false);
    int w = 0;
    ini.IOsk(kUstawienia, kWybrany, w, 0);
    wybrany = std::clamp(w, 0, IleRodzajowPrzelewu() - 1);
    for (int r = 0; r < IleRodzajowPrzelewu(); ++r)
        for (int p = 0; p < IleParametrowPrzelewu; ++p)
            ini.IOsk(SekcjaRodzajuPrzelewu(r), KluczParametruPrzelewu(p), param[static_cast<std::size_t>(r)][p],
                     QString());
}

void ZapiszParametryPrzelewow(TModulBazy* baza, int wybrany, const TparGrupyPrzel& param)
{
    wybrany = std::clamp(wybrany, 0, IleRodzajowPrzelewu() - 1);
    TservisIni ini(DostepDoDokumentu(baza), true);
    ini.IOsk(kUstawienia, kWybrany, wybrany, 0);
    // Markers and positions are never written: the positions come only with
    // the document stored in the technical database.
    const bool papier = RodzajPapierowy(wybrany);
    const int od = papier ? pp_FontRachNazwa : pp_ExpDuzeLitery;
    const int doP = papier ? pp_xy_Margines : pp_ParamSpec2;
    for (int p = od; p <= doP; ++p) {
        QString w = param[static_cast<std::size_t>(wybrany)][p];
        ini.IOsk(SekcjaRodzajuPrzelewu(wybrany), KluczParametruPrzelewu(p), w, QString());
    }
    ini.UpdateFile();
}

// ---- ordering-party descriptions

void TprzelewFirmy::Czysc()
{
    for (auto& s : aFizle)
        s.Czysc();
}

void TprzelewFirmy::Czytaj(Tfirma& firma)
{
    Czysc();
    TvirIni ini(DostepDoZleceniodawcow(firma));
    for (int v = 0; v < static_cast<int>(aFizle.size()); ++v) {
        const QStringList czesci =
            ini.ReadString(kZleceniodawcy, QStringLiteral("Zlec%1").arg(v), QString()).split(u';');
        for (int e = 1; e <= 6 && e <= czesci.size(); ++e)
            aFizle[static_cast<std::size_t>(v)].ElemSp[e] = czesci[e - 1];
    }
}

void TprzelewFirmy::Zapisz(Tfirma& firma) const
{
    TvirIni ini(DostepDoZleceniodawcow(firma));
    for (int v = 0; v < static_cast<int>(aFizle.size()); ++v) {
        QString wartosc;
        for (int e = 1; e <= 6; ++e)
            wartosc += aFizle[static_cast<std::size_t>(v)].ElemSp[e] + u';';
        ini.WriteString(kZleceniodawcy, QStringLiteral("Zlec%1").arg(v), wartosc);
    }
    ini.UpdateFile();
}

// ---- bookmark and pictures

int CzytajOstatniPrzelew(Tfirma& firma)
{
    int id = 0;
    if (HakZakladkiPrzelewow)
        HakZakladkiPrzelewow(firma, false, id);
    return id;
}

void ZapiszOstatniPrzelew(Tfirma& firma, int id)
{
    if (HakZakladkiPrzelewow)
        HakZakladkiPrzelewow(firma, true, id);
}

bool ObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj, QImage& obraz)
{
    if (!HakObrazkowPrzelewu)
        throw EMojeBledy(QStringLiteral("XNie opisano dostępu do obrazków przelewów"));
    return HakObrazkowPrzelewu(baza, rodzaj, obraz);
}

bool JestObrazekPrzelewu(TModulBazy* baza, TrodzajBMPprzelewu rodzaj)
{
    return HakJestObrazkaPrzelewu && HakJestObrazkaPrzelewu(baza, rodzaj);
}
