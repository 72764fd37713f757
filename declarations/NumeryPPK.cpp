/*
 * Reads the institution's CSV list of PPK register numbers and writes each number into the
 * matching HR row. OdbiorNumerowPPK reads the file with a size limit, and ParsujNumeryPPK turns it
 * into TnumerPPK entries, all or nothing. Each entry becomes a TrekordKadr through Rekord, is
 * matched against the run's HR records (StanPPK().Kadry) by TaSamaOsobaPPK, and is stored by
 * WpiszNumerPPK. Every refused person is reported through BladPPK and does not stop the rest. The
 * HR board's current row is restored by a scope guard after the writes.
 */
#include "declarations/NumeryPPK.h"

#include "database/ModulKadry.h"
#include "database/dostep/ZbiorDanych.h"
#include "declarations/ProcesPPK.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"

#include <QScopeGuard>

namespace {

// The HR column of the number holds at most this many characters.
constexpr int kDlugoscNumeru = 20;
const QString kPlikCsv = QStringLiteral("plik CSV");

// True when any character has the category Other_Control, for example a tab or a line feed.
bool ZnakiSterujace(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar z) { return z.category() == QChar::Other_Control; });
}

// Both sides pass through Przytnij and UpperPL before comparing, so the test ignores whatever
// those two remove or fold.
bool RowneBezWielkosci(const QString& a, const QString& b) { return UpperPL(Przytnij(a)) == UpperPL(Przytnij(b)); }

} // namespace

const QStringList& TytulyNumerowPPK()
{
    // Column order of the institution's list. The parser finds columns through Tcppk::Indx and
    // demands exactly this many fields on every line.
    static const QStringList w{QStringLiteral("LP"),
                               QStringLiteral("NR_PESEL"),
                               QStringLiteral("DOK_TOZSAMOSCI_RODZAJ"),
                               QStringLiteral("DOK_TOZSAMOSCI_SERIA_NUMER"),
                               QStringLiteral("UCZESTNIK_IDENTYFIKATOR_INFORMATYCZNY"),
                               QStringLiteral("NAZWISKO"),
                               QStringLiteral("IMIE"),
                               QStringLiteral("ID_EPPK_UCZESTNIKA"),
                               QStringLiteral("PZIF_RACH_PPK")};
    return w;
}

// Code "1" fills Dowod and "2" fills Paszport. Any other code leaves both empty, so TaSamaOsobaPPK
// can then match the person only by PESEL.
TrekordKadr TnumerPPK::Rekord() const
{
    TrekordKadr R;
    R.Pesel = pesel;
    R.KodDokum = kodDokum;
    if (kodDokum == QLatin1String("1"))
        R.Dowod = dokument;
    else if (kodDokum == QLatin1String("2"))
        R.Paszport = dokument;
    R.Godnosc.nazwisko = nazwisko;
    R.Godnosc.imie = imie;
    R.EwidencjaPPK = numer;
    return R;
}

bool ParsujNumeryPPK(const QStringList& linie, std::vector<TnumerPPK>& numery, QString& blad)
{
    numery.clear();
    blad.clear();
    if (linie.size() < 2) {
        blad = QStringLiteral("nie zawiera danych");
        return false;
    }
    // The count excludes the title row, which is never parsed. For example, 200 001 data lines are
    // refused before any line is read.
    if (linie.size() - 1 > NajwiecejNumerowPPK) {
        blad = QStringLiteral("lista ma %1 wierszy danych, a można wczytać najwyżej %2").arg(linie.size() - 1).arg(
            NajwiecejNumerowPPK);
        return false;
    }
    const TeksportCsv csv; // fields quoted or not
    Tcppk k;
    k.IniTytuly(TytulyNumerowPPK());
    const int lp = k.Indx(QStringLiteral("LP")), pesel = k.Indx(QStringLiteral("NR_PESEL")),
              rodzaj = k.Indx(QStringLiteral("DOK_TOZSAMOSCI_RODZAJ")),
              dokument = k.Indx(QStringLiteral("DOK_TOZSAMOSCI_SERIA_NUMER")),
              nazwisko = k.Indx(QStringLiteral("NAZWISKO")), imie = k.Indx(QStringLiteral("IMIE")),
              numer = k.Indx(QStringLiteral("ID_EPPK_UCZESTNIKA"));
    numery.reserve(static_cast<size_t>(linie.size() - 1));
    QStringList pola;
    QString err;
    for (int nr = 2; nr <= linie.size(); ++nr) {
        if (!csv.OdczytCsvOK(linie[nr - 1], pola, err)) {
            blad = QStringLiteral("wiersz: ") + QString::number(nr) + QStringLiteral(" - ") + err;
            numery.clear();
            return false;
        }
        const QString prefiks = QStringLiteral("wiersz: ") + QString::number(nr) + QStringLiteral(" - ");
        if (pola.size() != k.aTytuly.size()) {
            blad = prefiks + QStringLiteral("niepoprawna liczba pól");
            numery.clear();
            return false;
        }
        if (pola[lp] != QString::number(nr - 1)) {
            blad = prefiks + QStringLiteral("błąd  \"") + pola[0] + QStringLiteral("\" (kolumna 1)");
            numery.clear();
            return false;
        }
        TnumerPPK n;
        n.pesel = pola[pesel];
        n.kodDokum = KodDokumentuPPK(pola[rodzaj]);
        n.dokument = pola[dokument];
        n.nazwisko = pola[nazwisko];
        n.imie = pola[imie];
        n.numer = pola[numer];
        numery.push_back(std::move(n));
    }
    return true;
}

bool TaSamaOsobaPPK(const TrekordKadr& A, const TrekordKadr& B)
{
    // Surname, first name and PESEL must all match. Two empty PESELs count as equal and leave the
    // decision to the document. Only A's document code is consulted.
    if (!RowneBezWielkosci(A.Godnosc.nazwisko, B.Godnosc.nazwisko) || !RowneBezWielkosci(A.Godnosc.imie, B.Godnosc.imie)
        || !RowneBezWielkosci(A.Pesel, B.Pesel))
        return false;
    // A non-empty PESEL that matches on both sides identifies the person.
    if (!Przytnij(A.Pesel).isEmpty())
        return true;
    // Without PESEL only a document number identifies; two empty ones do not.
    const QString kod = Przytnij(A.KodDokum);
    if (kod == QLatin1String("1"))
        return !Przytnij(A.Dowod).isEmpty() && RowneBezWielkosci(A.Dowod, B.Dowod);
    if (kod == QLatin1String("2"))
        return !Przytnij(A.Paszport).isEmpty() && RowneBezWielkosci(A.Paszport, B.Paszport);
    return false;
}

// The first matching record wins. A then takes its stored Godnosc, which is what the later HR
// lookup in WpiszNumerPPK searches for.
bool SzukajWkadrachPPK(TrekordKadr& A)
{
    for (const TrekordKadr& B : StanPPK().Kadry)
        if (TaSamaOsobaPPK(A, B)) {
            A.Godnosc = B.Godnosc;
            return true;
        }
    return false;
}

// Checks run in this order: empty, longer than 20, control characters, not among the run's
// records, not found in HR, already numbered, write failure. It returns "" only after a successful
// write has been logged through CiagDalszyPPK.
QString WpiszNumerPPK(TrekordKadr& R, TModulKadry& MK)
{
    const QString numer = Przytnij(R.EwidencjaPPK);
    QString widoczny = numer;
    // Only the shown copy gets '?' in place of control characters, so the message stays on one
    // line; the checks use numer.
    for (QChar& z : widoczny)
        if (z.category() == QChar::Other_Control)
            z = u'?';
    const QString baza = QStringLiteral("nr ewidencji:  ") + widoczny;
    const QString odmowa = baza + QStringLiteral("  NIE WPISANO NUMERU DO KADR  ");
    if (numer.isEmpty())
        return QStringLiteral("NIE NADANO NUMERU EWIDENCJI");
    // The HR column would refuse such a number when the row is posted.
    if (numer.size() > kDlugoscNumeru)
        return odmowa + QStringLiteral("( NUMER DŁUŻSZY NIŻ %1 ZNAKÓW )").arg(kDlugoscNumeru);
    if (ZnakiSterujace(numer))
        return odmowa + QStringLiteral("( NIEDOZWOLONE ZNAKI W NUMERZE )");
    if (!SzukajWkadrachPPK(R))
        return odmowa + QStringLiteral("( BRAK OSOBY )");
    StanPPK().Osoba = R.Godnosc;
    TrekordKadr K;
    // ZapiszNrEwidencPPK receives only the number, not the person, so this lookup must stay
    // directly before it.
    MK.RSkadryStandard(R.Godnosc, K);
    if (!K.ZNALEZIONO)
        return odmowa + QStringLiteral("( BRAK OSOBY )");
    // An existing number is never overwritten.
    if (!Przytnij(K.EwidencjaPPK).isEmpty())
        return odmowa + QStringLiteral("( OSOBA JUŻ MA NUMER )");
    if (!MK.ZapiszNrEwidencPPK(numer))
        return odmowa + QStringLiteral("( BŁĄD ZAPISU )");
    CiagDalszyPPK(baza + QStringLiteral("  wpisano do kadr"));
    return QString();
}

// Nothing is written unless the whole file parses. The write permission check and the HR load come
// only after that.
void OdbiorNumerowPPK()
{
    InicjujProcesPPK(true);
    const TparamKadry& P = ParPPK().FParKadry;
    WymagajKomunikat(P.MK != nullptr, QStringLiteral("XBrak otwartych danych kadrowych"));
    TModulKadry& MK = *P.MK;
    if (MK.Kadry->Filtrowany()) {
        Komunikat(QStringLiteral("!Ta funkcja wymaga wyłączenia filtrowania.|Wyłącz filtr kadr i ponownie użyj funkcji"));
        return;
    }
    TeksportCsv csv;
    csv.Inicjuj(false, 0, QString(), ParPPK().Fkatalog);
    // The 32 MiB limit from NajwiekszyPlikNumerowPPK is applied while reading.
    csv.FlimitOdczytu = NajwiekszyPlikNumerowPPK;
    csv.FopisOdczytu = QStringLiteral("plik CSV z numerami ewidencji PPK");
    QStringList linie;
    const QString plik = csv.OdczytCsvAUTO(linie, nullptr, QString());
    std::vector<TnumerPPK> numery;
    QString blad;
    const bool dobry = ParsujNumeryPPK(linie, numery, blad);
    // The raw lines are released here; only numery is used from now on.
    linie.clear();
    if (!dobry) {
        BladPPK(blad, kPlikCsv);
        Komunikat(QStringLiteral("X") + blad + QStringLiteral("||Nie zapisano numerów do kadr"));
        ZakonczPlikPPK(plik);
        return;
    }
    // Asked once before anything is written or logged.
    MK.SprawdzPrawoZapisu();
    WczytajKadryPPK();
    // Each number is written on its person's row: the board's row comes back after.
    const QByteArray biezacy = MK.Kadry->Zakladka();
    {
        // The guard restores the bookmarked row even when the block is left early. It does nothing
        // when there was no bookmark or its row no longer exists.
        const auto powrot = qScopeGuard([&] {
            if (!biezacy.isEmpty() && MK.Kadry->ZakladkaIstnieje(biezacy))
                MK.Kadry->IdzDoZakladki(biezacy);
        });
        for (const TnumerPPK& n : numery) {
            TrekordKadr R = n.Rekord();
            StanPPK().Osoba = R.Godnosc;
            const QString powod = WpiszNumerPPK(R, MK);
            if (!powod.isEmpty())
                BladPPK(powod, R.Godnosc.Rozwin(false, QStringLiteral(" ")));
        }
    }
    // The file is closed on the failure path above and on this success path alike.
    ZakonczPlikPPK(plik);
}
