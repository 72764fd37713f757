/*
 * Builds and checks the PIT row of a payroll record, sorts payments between flat-rate and scale
 * taxation, keeps the PIT export folders and words the questions and the tax transfer of an
 * export. WypelnijWierszPit copies a record into a TwierszPit and BadajWierszPit then ORs error
 * bits into bledy. BadajWyplateDlaPit runs both, with JestSkalaPit (which asks JestRyczaltPit
 * first) in between, so one payment's bits from all three gather in the same int. KatalogPit picks
 * the folder from the settings, SprawdzKatalogPit checks it, and UtworzKatalogiFirmPit makes a
 * FIRMY subfolder for each firm's database file. PrzelewDoUrzedu fills a tax transfer from the
 * firm's data, as a record or into a TdanePrzelewu.
 */
#include "declarations/AnalizaPit.h"

#include "database/PlikiProgramu.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "domain/Ubezpieczenia.h"
#include "domain/WartosciFirmy.h"
#include "declarations/SpisErrPit.h"
#include "transfers/PrzelewCons.h"
#include "framework/core/Bledy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"
#include "database/UstawieniaProgramu.h"

#include <QDir>
#include <QFileInfo>

// The amount is scaled by 10000 and rounded, then compared with 100, so it must reach a hundredth:
// 0.0099 gives 99 (false), 0.00999999 gives 100 (true). Negative amounts never pass.
bool CoNajmniejGrosz(double kwota) { return ZaokraglijDoCalk(kwota * 10000.0) >= 100; }

void WypelnijWierszPit(const TrekordPlac& plac, TwierszPit& w, const TparametryPlac& P)
{
    // Cleared first, so the fields set only under conditions below (special income and costs, the
    // kind of costs) stay zero otherwise.
    w.zeruj();
    w.PitPPodczyt = plac.ZrodloDlaPit();
    w.PitRMlisty = plac.RokMiesLis();
    w.PitNfmtWypl = plac.NformatWyp;
    w.PitToZlece8 = plac.ToZlece8;
    w.PitToStazAb = plac.ToAbsoStaz;
    w.PitToUlgaXX = plac.ToUlgaXX;
    w.PitToMlodXX = plac.ToMlodyXX;
    w.PitToPraEme = plac.ToPracEmer;
    w.PitToUlgaIn = DobryKodZwolnienia(plac.RodzUlgiIn);
    w.PitRodzUlIn = w.PitToUlgaIn ? plac.RodzUlgiIn : 0;
    w.PitPodsTeor() = plac.PodsTeoret;
    // Exempt income comes from the XX relief when that is set, otherwise from the other relief
    // only when its code passed DobryKodZwolnienia, otherwise zero.
    w.PitZwolniony() = plac.ToUlgaXX ? plac.PrzychUlgaXX : (w.PitToUlgaIn ? plac.PrzychUInna : 0);
    w.PitZasilZZus() = plac.WyplaconeZZus();
    bool zwolniony = false;
    // WyplaconyZmac returns the maternity benefit and sets zwolniony through the reference.
    w.PitZaMacierz() = plac.WyplaconyZmac(zwolniony);
    // Without a maternity benefit there is nothing marked: the row stays empty.
    w.PitZmacZwoln() = w.PitZaMacierz() != 0 && zwolniony ? 1 : 0;
    w.PitUbSpOsoby() = plac.UbOsobyERC;
    w.PitPrzychDP() = plac.Przychod;
    // Costs of a payment without taxable income (fully exempt) reduced nothing.
    w.PitKosztUzy() = plac.KosztyUzyte();
    w.PitDochodDP() = plac.Dochod;
    w.PitDoUrzedu() = plac.DoUrzedu;
    w.PitPobranKCH() = plac.WartoscKCh;
    if (plac.ToUzysk50proc()) {
        // For a record with ToUzysk50proc, the special income and costs copy the theoretical base
        // and the costs used.
        w.PitPrzySpec() = w.PitPodsTeor();
        w.PitKuzySpec() = w.PitKosztUzy();
    }
    // The kind of costs is marked only where some were used.
    if (w.PitKosztUzy() > 0)
        w.KwadratKu(w.PitRMlisty, plac.PrcUzysk, plac.WarUzysk, P);
}

// An empty row marks bp_Pusta and gives false; any other row gives true, with its bits ORed into
// bledy, which keeps the bits set before.
bool BadajWierszPit(const TwierszPit& w, int& bledy)
{
    if (!w.niePusty()) {
        bledy |= bp_Pusta;
        return false;
    }
    const bool zwolniony = w.PitToUlgaXX || w.PitToUlgaIn;
    // The format and maternity checks need the row's year and month of the list, so a row without
    // them skips both.
    if (w.PitRMlisty > 0) {
        if (FormatWypNieaktualny(w.PitNfmtWypl, w.PitRMlisty))
            bledy |= bp_Format;
        // An exempt row with a maternity benefit not marked exempt is flagged when the payment
        // format is FormatWypDrugi or later or RModLipca2022 holds for the list's month.
        if (zwolniony && w.PitZmacZwoln() == 0 && w.PitZaMacierz() > 0
            && (w.PitNfmtWypl >= FormatWypDrugi || RModLipca2022(w.PitRMlisty)))
            bledy |= bp_ZwolMacierz;
    }
    if (!w.KoUzyskOK())
        bledy |= bp_Koszty;
    if (!w.podatkiOk())
        bledy |= bp_Zerowa;
    // A PitToStazAb row must carry no costs, ZUS benefit, insurance or PitPobranKCH.
    if (w.PitToStazAb
        && (w.PitKosztUzy() != 0 || w.PitZasilZZus() != 0 || w.PitUbSpOsoby() != 0 || w.PitPobranKCH() != 0))
        bledy |= bp_Staz;
    if (w.PitZasilZZus() > 0) {
        if (w.PitPPodczyt != pp_Wynagrodz && w.PitPPodczyt != pp_InneZrodl)
            bledy |= bp_Swiadczenie;
        if (w.PitPrzySpec() != 0)
            bledy |= bp_Swiadczenie;
    }
    // A relief row must be wages or contracts, and a contract only with PitToZlece8.
    if (zwolniony || w.PitToMlodXX || w.PitToPraEme) {
        if (w.PitPPodczyt != pp_Wynagrodz && w.PitPPodczyt != pp_UmowyRozn)
            bledy |= bp_ZwolTyp;
        else if (w.PitPPodczyt == pp_UmowyRozn && !w.PitToZlece8)
            bledy |= bp_ZwolUmowa;
    }
    if (zwolniony && (w.PitPPodczyt == pp_Wynagrodz || w.PitPPodczyt == pp_UmowyRozn)) {
        // The remainder is the base less the exempt income and, for wages, less the ZUS benefit
        // without an unmarked maternity benefit. Base 5000, exempt 3000, ZUS 1500 of which
        // maternity 500 unmarked: 2000 − (1500 − 500) = 1000, which is flagged.
        Extended reszta = static_cast<Extended>(w.PitPodsTeor()) - w.PitZwolniony();
        if (w.PitPPodczyt == pp_Wynagrodz) {
            const Extended macierz = w.PitZmacZwoln() == 0 ? w.PitZaMacierz() : 0;
            reszta -= static_cast<Extended>(w.PitZasilZZus()) - macierz;
        }
        if (CoNajmniejGrosz(static_cast<double>(reszta)))
            bledy |= bp_ZwolReszta;
    }
    return true;
}

// podgrupa always starts from the record's source, numer is 0 unless flat-rate. rodzaj 1 moves
// numer 2 and 3 into their own groups; rodzaj 2 takes only numer 3 and puts groups other than
// pp_Autorskie, pp_KontraMen and pp_Dywidenda into pp_InneZrodl. numer 0 marks bp_Ryczalt.
bool JestRyczaltPit(int rodzaj, const TrekordPlac& plac, bool nierezydent, int& numer, int& bledy,
                    TpodgrupaPit& podgrupa, const TparametryPlac& P)
{
    podgrupa = plac.ZrodloDlaPit();
    numer = 0;
    if (!plac.DoRyczaltu)
        return false;
    numer = plac.NumerRyczalt(nierezydent, P);
    if (numer == 0) {
        bledy |= bp_Ryczalt;
        return false;
    }
    if (rodzaj == 1) {
        if (numer == 2)
            podgrupa = pp_Rdzialaln;
        else if (numer == 3)
            podgrupa = pp_NaleznZagr;
    } else if (rodzaj == 2) {
        if (numer != 3)
            return false;
        if (podgrupa != pp_Autorskie && podgrupa != pp_KontraMen && podgrupa != pp_Dywidenda)
            podgrupa = pp_InneZrodl;
    }
    return true;
}

// A flat-rate payment gives false. Dividends, pp_NaleznZagr and the sum group become pp_InneZrodl
// with bp_Typ, and are refused when odrzucajZlyTyp is set; other groups give true, perhaps with
// bp_Obcy or bp_Autorskie marked.
bool JestSkalaPit(const TrekordPlac& plac, bool toObcy, bool nierezydent, int& bledy, TpodgrupaPit& podgrupa,
                  const TparametryPlac& P, bool odrzucajZlyTyp)
{
    int numer = 0;
    if (JestRyczaltPit(0, plac, nierezydent, numer, bledy, podgrupa, P))
        return false;
    bool zamieniona = false;
    switch (podgrupa) {
    case pp_Wynagrodz:
        if (toObcy)
            bledy |= bp_Obcy;
        break;
    case pp_Autorskie:
        if (plac.WarUzysk != 0 && !plac.ToUzysk50proc())
            bledy |= bp_Autorskie;
        break;
    case pp_Dywidenda:
    case pp_NaleznZagr:
    case pp_SumaGrup:
        podgrupa = pp_InneZrodl;
        zamieniona = true;
        break;
    default:
        break;
    }
    if (!zamieniona)
        return true;
    bledy |= bp_Typ;
    return !odrzucajZlyTyp;
}

void BadajWyplateDlaPit(const TrekordPlac& plac, bool toObcy, bool nierezydent, int& bledy, const TparametryPlac& P)
{
    TwierszPit w;
    WypelnijWierszPit(plac, w, P);
    // JestRyczaltPit overwrites this start value from the record at once; the result of
    // JestSkalaPit is not used, only its bits.
    TpodgrupaPit podgrupa = pp_SumaGrup;
    JestSkalaPit(plac, toObcy, nierezydent, bledy, podgrupa, P);
    BadajWierszPit(w, bledy);
}

// Income and limit are rounded to two decimals and compared in whole hundredths; nadwyzka is their
// difference, negative below the limit. A message from LimitUlgiMlodych gives false with nadwyzka
// 0.
bool PonadLimitUlgiXX(int rok, double& nadwyzka, double przychod)
{
    nadwyzka = 0;
    const Extended dochod = Zaokraglij(2, przychod);
    QString msg;
    const Extended limit = Zaokraglij(2, LimitUlgiMlodych(rok, msg));
    if (!msg.isEmpty())
        return false;
    nadwyzka = static_cast<double>(dochod - limit);
    return ZaokraglijDoCalk(static_cast<double>(dochod * 100)) > ZaokraglijDoCalk(static_cast<double>(limit * 100));
}

// ---------------------------------------------------------------- folders

namespace {

// completeBaseName drops only the last suffix: "ABC.v1.db" gives "ABC.v1".
QString NazwaFirmyPit(const QString& plikFirmy) { return QFileInfo(plikFirmy).completeBaseName(); }

const QString NaglowekOpcji = QStringLiteral("XNa planszy \"Opcje eksportu danych PIT\" wybrano opcję:|");

} // namespace

// A free folder per firm, or no common folder chosen, gives the firm's U_EXPORT_PIT; otherwise the
// common folder, or with zFirma its FIRMY subfolder of the firm: "D:/PIT" and "ABC.db" give
// "D:/PIT/FIRMY/ABC".
QString KatalogPit(const TustawieniaProgramu& u, const TwartosciFirmy& wartosci, bool zFirma, const QString& plikFirmy)
{
    if (u.DowolneKatPit)
        return wartosci.U_EXPORT_PIT.trimmed();
    const QString wspolny = u.WspolnyKatPit.trimmed();
    // No common folder chosen yet, as on a new installation: the firm's own
    // folder from its data serves.
    if (wspolny.isEmpty())
        return wartosci.U_EXPORT_PIT.trimmed();
    if (!zFirma)
        return wspolny;
    return QDir(wspolny).filePath(QStringLiteral("FIRMY/") + NazwaFirmyPit(plikFirmy));
}

void SprawdzKatalogPit(const TustawieniaProgramu& u, const TwartosciFirmy& wartosci, const QString& plikFirmy)
{
    if (u.DowolneKatPit) {
        const QString k = KatalogPit(u, wartosci, true, plikFirmy);
        WymagajKomunikat(!k.isEmpty() && QFileInfo(k).isDir(),
                         NaglowekOpcji
                             + QStringLiteral("\"Dowolny katalog dla każdej firmy - NIEZALECANE\".||W danych tej firmy "
                                              "brak opisu katalogu, do którego należy|eksportować dokumenty PIT (lub "
                                              "katalog nie jest dostępny)|Sprawdź \"Dane i parametry firmy\" - karta "
                                              "\"Eksport-Import\""));
        return;
    }
    const QString wybrano = QStringLiteral("\"Wspólny katalog  z  wydzielonymi  podkatalogami firm\",|");
    // Reached only with the common folder empty and the firm's own folder set, matching the
    // fallback in KatalogPit; with both empty the checks below report the missing common folder.
    if (u.WspolnyKatPit.trimmed().isEmpty() && !wartosci.U_EXPORT_PIT.trimmed().isEmpty()) {
        WymagajKomunikat(QFileInfo(KatalogPit(u, wartosci, true, plikFirmy)).isDir(),
                         QStringLiteral("XNie wybrano wspólnego katalogu dokumentów PIT, a katalog z danych tej "
                                        "firmy|nie jest dostępny:|")
                             + wartosci.U_EXPORT_PIT.trimmed()
                             + QStringLiteral("|Sprawdź \"Dane i parametry firmy\" - karta \"Eksport-Import\""));
        return;
    }
    WymagajKomunikat(!u.WspolnyKatPit.trimmed().isEmpty(),
                     NaglowekOpcji + wybrano
                         + QStringLiteral("ale nie wybrano wspólnego katalogu.|Otwórz ponownie planszę, wybierz "
                                          "wspólny katalog i utwórz|w nim podkatalogi dla firm"));
    WymagajKomunikat(QFileInfo(KatalogPit(u, wartosci, true, plikFirmy)).isDir(),
                     NaglowekOpcji + wybrano
                         + QStringLiteral("ale nie utworzono podkatalogu dla tej firmy.|Otwórz ponownie planszę i "
                                          "utwórz podkatalogi dla firm."));
}

void UtworzKatalogPit(const QString& katalog, int& wszystkie, int& utworzone, bool liczFirme)
{
    // wszystkie counts existing and new firm folders, utworzone only new ones; the FIRMY folder
    // itself, with liczFirme false, counts in neither.
    if (!QFileInfo(katalog).isDir()) {
        // The PIT files hold personal data: the folders are the owner's alone.
        UtworzFolderPrywatny(katalog);
        // Whether the folder was made is judged by looking at the disk again.
        WymagajKomunikat(QFileInfo(katalog).isDir(), QStringLiteral("XBłąd tworzenia katalogu:|") + katalog);
        if (liczFirme)
            ++utworzone;
    }
    if (liczFirme)
        ++wszystkie;
}

int UtworzKatalogiFirmPit(const QString& folderBazFirm, const QString& katalog)
{
    WymagajKomunikat(!katalog.trimmed().isEmpty() && QFileInfo(katalog).isDir(),
                     QStringLiteral("XNie istnieje katalog (lub brak dostępu):|") + katalog);
    const QString glowny = SprawdzKatalogPozaProgramem(katalog);
    // Database files of firms only, sorted by name, without symbolic links; each valid name gets a
    // folder under FIRMY, which is made first.
    const QStringList pliki =
        QDir(folderBazFirm).entryList({MaskaPlikowBazy()}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    int wszystkie = 0, utworzone = 0;
    const QString firmy = QDir(glowny).filePath(QStringLiteral("FIRMY"));
    UtworzKatalogPit(firmy, wszystkie, utworzone, false);
    for (const QString& plik : pliki) {
        const QString nazwa = NazwaFirmyPit(plik);
        // A name that could not be a firm's never becomes a path.
        if (!NazwaFirmyPoprawna(nazwa))
            continue;
        UtworzKatalogPit(QDir(firmy).filePath(nazwa), wszystkie, utworzone, true);
    }
    Komunikat(QStringLiteral("Liczba utworzonych podkatalogów firm:  %1 |    Liczba wszystkich podkatalogów firm:  %2 |")
                  .arg(utworzone)
                  .arg(wszystkie));
    return utworzone;
}

// ---------------------------------------------------------------- period questions

bool PytajKilkaMiesiecy(QObject* okno, double dataPierwszej, double dataOstatniej)
{
    const QDate a = QDateZDaty(dataPierwszej), b = QDateZDaty(dataOstatniej);
    // The same month of the same year needs no question; otherwise the user is asked with both
    // months as MM.yyyy and the answer is returned.
    if (a.year() == b.year() && a.month() == b.month())
        return true;
    const QString tekst =
        QStringLiteral("!Znaleziono listy płac z kilku miesięcy|             od miesiąca:  %1|             do "
                       "miesiąca:  %2|Jako datę raportu przyjęto rok, miesiąc |odczytane z ostatniej listy "
                       "zestawienia.||Czy kontynuować dla kilku miesięcy ?")
            .arg(a.toString(QStringLiteral("MM.yyyy")), b.toString(QStringLiteral("MM.yyyy")));
    return PytanieOkAnulujOkna(okno, tekst, 1);
}

QString TekstRokPitInny(int rokPierwszej, int rokOstatniej)
{
    return QStringLiteral("Jako rok PIT przyjmuje się rok ostatniej listy zestawienia.|Ale rok ten jest inny niż  rok  "
                          "pierwszej listy zestawienia:|rok pierwszej listy = %1     rok ostatniej listy = %2||      "
                          "              Czy mimo to kontynuować ?")
        .arg(rokPierwszej)
        .arg(rokOstatniej);
}

QString TekstRokPitZamieniony(int rokDanych, int rokDozwolony)
{
    return QStringLiteral("Tego wzoru PIT nie można stosować dla danych z roku  %1 |Podczas eksportu rok będzie "
                          "zamieniony na dozwolony  %2 ||                    Czy mimo to kontynuować ?")
        .arg(rokDanych)
        .arg(rokDozwolony);
}

bool ListaPrzedData(bool sprawdzaj, const TrekordPlac& plac, bool pomin, double data)
{
    // The list passes when skipping or not checking, or when PorownDaty of its name against data
    // gives zero or more.
    return pomin || !sprawdzaj || TnazwyList::PorownDaty(plac.NazwaListy, data) >= 0;
}

// ---------------------------------------------------------------- tax transfer

TprzelewPodatku PrzelewDoUrzedu(const TwartosciFirmy& f, const QString& tytul, const QString& symbolFormy, int rok,
                                int miesiac, const QString& data)
{
    TprzelewPodatku p;
    p.Tytul = tytul;
    p.Data = data;
    // The period is the year's last two digits, "M", and the month, both padded: year ending in 07
    // with month 3 gives "07M03".
    p.OkresPodatku = QStringLiteral("%1M%2").arg(rok % 100, 2, 10, QLatin1Char('0')).arg(miesiac, 2, 10, QLatin1Char('0'));
    p.SymbolFormy = symbolFormy;
    p.NazwaOdbiorcy = f.U_NAZWA;
    // The outer trim drops the padding when the leading or trailing parts are empty.
    p.AdresOdbiorcy = QString(f.U_ULICA.trimmed() + u' ' + f.U_DOM + QStringLiteral("  ") + f.U_KOD + u' ' + f.U_MIASTO).trimmed();
    p.KontoOdbiorcy = f.U_KONTO1;
    p.BankOdbiorcy = f.U_BANK1;
    return p;
}

void PrzelewDoUrzedu(const TwartosciFirmy& f, const QString& tytul, const QString& symbolFormy, int rok, int miesiac,
                     const QString& data, TdanePrzelewu& przelew)
{
    const TprzelewPodatku p = PrzelewDoUrzedu(f, tytul, symbolFormy, rok, miesiac, data);
    // Cleared first so slots not filled below stay empty.
    przelew.czysc();
    przelew.wlasne[1] = p.Tytul;
    przelew.wlasne[4] = p.Data;
    przelew.wlasne[5] = p.OkresPodatku;
    przelew.wlasne[6] = p.SymbolFormy;
    przelew.wlasne[7] = p.IdZobowiazania;
    przelew.StrOdbior.ElemSp[1] = p.NazwaOdbiorcy;
    przelew.StrOdbior.ElemSp[2] = p.AdresOdbiorcy;
    przelew.StrOdbior.ElemSp[3] = p.KontoOdbiorcy;
    przelew.StrOdbior.ElemSp[4] = p.BankOdbiorcy;
}
