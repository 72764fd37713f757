/*
 * Sends payroll transfers either to the printer (paper kinds) or to bank files. For a file, a
 * record's lines are built from the kind's layout and checked against the file's code page; then a
 * file name is proposed or chosen in a dialog, and the bytes are written as a private file. A
 * single transfer goes through Emituj and is written at once; a later one can append to the
 * earlier file, using the bytes cached in `ostatni`. A series (TseriaPrzelewow) must be driven as
 * Otworz, then Dopisz for each transfer, then Zatwierdz: it gathers bytes in memory and writes
 * them only in Zatwierdz.
 */
#include "transfers/EmisjaPrzelewu.h"

#include "database/PlikiProgramu.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"
#include "transfers/PrzelewDruk.h"
#include "transfers/PrzelewTeksty.h"
#include "transfers/UkladPliku.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The bytes of the file last written, so that a series appends without
// reading its file back; used only while the file still has their size and time.
struct TostatniPlik {
    QString sciezka;
    QByteArray bajty;
    // The file's modification time just after the write; StareBajty compares it with the file's
    // current time.
    QDateTime czas;
} ostatni;

bool RozszerzenieDobre(const QString& r)
{
    // One to three ASCII letters or digits: "txt" passes, while "" and "xlsx" fail.
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9]{1,3}$"));
    return wzor.match(r).hasMatch();
}

QString ZPlikiem(const QString& sciezka, const QString& tekst, bool elixir)
{
    // Elixir reports put the path on its own line; the others keep it after the colon.
    return elixir ? QStringLiteral("Błąd operacji na pliku:\r\n") + sciezka + QStringLiteral("\r\n") + tekst
                  : QStringLiteral("Błąd operacji na pliku: ") + sciezka + QStringLiteral("\r\n") + tekst;
}

// The old bytes of a file appended to; false with the report filled.
bool StareBajty(const QString& plik, QByteArray& bajty, QString& blad)
{
    const QFileInfo info(plik);
    // The cache is used only for the same path, an existing file, the same size and the same time.
    // If anything else appended 10 bytes, the size differs and the file is read from disk.
    if (ostatni.sciezka == plik && info.exists() && info.size() == ostatni.bajty.size() &&
        info.lastModified() == ostatni.czas) {
        bajty = ostatni.bajty;
        return true;
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        blad = f.errorString();
        return false;
    }
    bajty = f.readAll();
    // A read that fails after a good open still fails the append, rather than writing over a
    // partial copy.
    if (f.error() != QFileDevice::NoError) {
        blad = f.errorString();
        return false;
    }
    return true;
}

// Writes the record (after the old content when dopisz); false with the report
// filled. wolnaNazwa: a new file under the first free name from plik on, and
// plik comes back naming it.
bool ZapiszRekord(QString& plik, const TrekordPrzelewu& rekord, bool dopisz, bool wolnaNazwa, bool elixir,
                  const QString& odbiorca, QString& raport)
{
    QByteArray bajty;
    QString blad;
    // When appending, the old bytes must come first; a failure to get them is reported with the
    // path.
    if (dopisz && !StareBajty(plik, bajty, blad)) {
        DodajBladPrzelewu(raport, odbiorca, ZPlikiem(plik, blad, elixir));
        return false;
    }
    // The new lines are encoded in the record's code page and joined after any old bytes.
    bajty += BajtyLiniiPrzelewu(rekord.linie, rekord.strona);
    try {
        // Writing under a free name may settle on a name other than plik; that name is handed back
        // through plik.
        if (wolnaNazwa)
            plik = ZapiszPlikPrywatnyPodWolnaNazwa(plik, bajty);
        else
            ZapiszPlikPrywatny(plik, bajty);
    } catch (const EMojeBledy& e) {
        DodajBladPrzelewu(raport, odbiorca, ZPlikiem(plik, e.Komunikat(), elixir));
        return false;
    }
    // The cache is refreshed after every successful write, so the next record of the same file
    // appends without reading it.
    ostatni = {plik, bajty, QFileInfo(plik).lastModified()};
    return true;
}

// The file of a new record: the proposed name, or the one chosen in the dialog
// when the parameters ask for it (wybrany). Empty when the dialog was cancelled.
QString WybierzPlik(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, const TukladPliku& uklad, const TparamPrzelewu& param,
                    const QString& odbiorca, bool& wybrany)
{
    const QString proponowana = NazwaPlikuPrzelewu(param, odbiorca);
    // Only an exact "1" shows the dialog; any other value takes the proposed name.
    wybrany = param[pp_AkceptNazwa] == u"1";
    if (!wybrany)
        return proponowana;
    const QString r = param[pp_PlikExtend];
    TparDlgPliku par;
    par.filtr = uklad.FiltrPliku(r);
    par.rozszerzenie = r;
    // The dialog opens in the proposed name's folder, with that name filled in and overwrite
    // confirmation on.
    par.katalog = QFileInfo(proponowana).absolutePath();
    par.nazwaPliku = proponowana;
    par.pytajNadpisanie = true;
    const QString odpowiedz = DialogZapisu(par, wlasciciel);
    // An empty answer is a cancel, which Emituj turns into Twynik::rezygnacja.
    if (odpowiedz.isEmpty())
        return QString();
    // A chosen folder is held to the same rule as the export folder.
    const QString folder = SprawdzKatalogPozaProgramem(sciezki, QFileInfo(odpowiedz).absolutePath());
    return SklejSciezke(folder, QFileInfo(odpowiedz).fileName());
}

const QString TekstRezygnacji = QStringLiteral("Zrezygnowano z eksportu pliku");

enum class Twynik { zapisano, bledy, rezygnacja, bladPliku };

// The common road of both drivers: build, check, name, write.
Twynik Emituj(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
              int nrKolejny, QString& plik, bool dopisz, QString& raport)
{
    const bool elixir = RodzajElixir(rodzaj);
    // The record is built as the start of a file only when it is not being appended.
    const TrekordPrzelewu rekord = BudujRekordPrzelewu(rodzaj, param, dane, nrKolejny, !dopisz);
    raport = rekord.raport;
    // Errors found while building stop the emission before any dialog or write.
    if (!raport.isEmpty())
        return Twynik::bledy;
    const QString odbiorca = dane.StrOdbior.ElemSp[1];
    bool wolnaNazwa = false; // a proposed name, not one chosen in the dialog
    QString cel = plik;
    // A name is proposed or chosen only for a new file with no name given. A given plik is written
    // as it stands, without the free-name search.
    if (!dopisz && plik.trimmed().isEmpty()) {
        bool wybrany = false;
        try {
            cel = WybierzPlik(wlasciciel, sciezki, *UkladPliku(rodzaj), param, odbiorca, wybrany);
        } catch (const EMojeBledy& e) {
            DodajBladPrzelewu(raport, odbiorca, e.Komunikat());
            return Twynik::bladPliku;
        }
        if (cel.isEmpty()) {
            DodajBladPrzelewu(raport, odbiorca, TekstRezygnacji);
            return Twynik::rezygnacja;
        }
        // A proposed name must not replace an existing file. A chosen one was already confirmed in
        // the dialog.
        wolnaNazwa = !wybrany;
    }
    if (!ZapiszRekord(cel, rekord, dopisz, wolnaNazwa, elixir, odbiorca, raport))
        return Twynik::bladPliku;
    // plik changes only on success, so the caller can append the next record to it.
    plik = cel;
    return Twynik::zapisano;
}

} // namespace

TrekordPrzelewu BudujRekordPrzelewu(int rodzaj, const TparamPrzelewu& param, const TdanePrzelewu& dane,
                                    int nrKolejny, bool poczatekPliku)
{
    TrekordPrzelewu w;
    // The character check runs even when the kind has no layout; the lines are then empty and the
    // report collects both faults.
    w.strona = StronaPlikuPrzelewu(rodzaj, param);
    if (const TukladPliku* uklad = UkladPliku(rodzaj)) {
        w.linie = uklad->Buduj(param, dane, nrKolejny, poczatekPliku, w.raport);
    } else {
        DodajBladPrzelewu(w.raport, dane.StrOdbior.ElemSp[1], QStringLiteral("Ten przelew nie jest dostępny"));
    }
    const QString zle = ZnakiPozaStrona(w.linie, w.strona);
    if (!zle.isEmpty())
        DodajBladPrzelewu(w.raport, dane.StrOdbior.ElemSp[1],
                          QStringLiteral("Znaki, których nie można zapisać w pliku: ") + zle);
    return w;
}

QString SprawdzPrzelew(int rodzaj, const TparamPrzelewu& param, const TdanePrzelewu& dane)
{
    // The check builds a record with number 1, as the start of a file, and discards everything but
    // the report.
    return BudujRekordPrzelewu(rodzaj, param, dane, 1, true).raport;
}

bool KatalogEksportuPrzelewu(const TsciezkiProgramu& sciezki, TparamPrzelewu& param, TuchwytOkna wlasciciel)
{
    // The parameters are normalized in place: a blank extension becomes "txt", and a missing, zero
    // or negative name length becomes "50".
    if (param[pp_PlikExtend].trimmed().isEmpty())
        param[pp_PlikExtend] = QStringLiteral("txt");
    param[pp_PlikExtend] = param[pp_PlikExtend].trimmed();
    if (StrNaInt(param[pp_MaxLenNazwy], 0) <= 0)
        param[pp_MaxLenNazwy] = QStringLiteral("50");
    if (!RozszerzenieDobre(param[pp_PlikExtend])) {
        KomunikatOkna(wlasciciel, QStringLiteral("XW parametrach eksportu przelewu podano błędne rozszerzenie "
                                                 "pliku: \"%1\".|Rozszerzenie to od 1 do 3 liter lub cyfr.")
                                      .arg(param[pp_PlikExtend]));
        return false;
    }
    const QString folder = param[pp_ExportFolder].trimmed();
    const QFileInfo info(folder);
    // The folder must exist, be a directory and be writable.
    if (folder.isEmpty() || !info.isDir() || !info.isWritable()) {
        KomunikatOkna(wlasciciel, QStringLiteral("XW parametrach eksportu przelewu nie podano katalogu|do eksportu, "
                                                 "lub brak dostępu do podanego katalogu."));
        return false;
    }
    // The parameters may come from an imported document naming any folder.
    try {
        // The folder is stored back as SprawdzKatalogPozaProgramem returns it, so later names are
        // built from the checked form.
        param[pp_ExportFolder] = SprawdzKatalogPozaProgramem(sciezki, folder);
    } catch (const EMojeBledy& e) {
        KomunikatOkna(wlasciciel, u'X' + e.Komunikat());
        return false;
    }
    return true;
}

QString NazwaPlikuPrzelewu(const TparamPrzelewu& param, const QString& odbiorca)
{
    QString nazwa = NazwaPlikuZtekstu(odbiorca, false, true);
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("Przelew");
    // Spaces become underscores before the ASCII conversion, and any other remaining character is
    // replaced below.
    nazwa.replace(u' ', u'_');
    nazwa = TekstNaASCII(nazwa);
    // Letters with no Latin form must not leave "?" in a name.
    for (QChar& z : nazwa)
        if (!JestLiteraLacinska(z) && !JestCyfra(z) && z != u'-' && z != u'_')
            z = u'_';
    int dl = StrNaInt(param[pp_MaxLenNazwy], 0);
    if (dl <= 0)
        dl = 50;
    QString r = param[pp_PlikExtend].trimmed();
    if (r.isEmpty())
        r = QStringLiteral("txt");
    // The length limit cuts only the name, not the extension. With a limit of 5, "Jan_Kowalski"
    // becomes "Jan_K.txt".
    return SklejSciezke(param[pp_ExportFolder].trimmed(), nazwa.left(dl) + u'.' + r);
}

bool EksportujElixir(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                     int nrKolejny, QString& plik)
{
    if (!RodzajElixir(rodzaj))
        return false;
    // A single transfer (nrKolejny 0) never appends; a numbered one appends only when a file is
    // already named.
    const bool dopisz = nrKolejny != 0 && !plik.trimmed().isEmpty();
    QString raport;
    const Twynik wynik = Emituj(wlasciciel, sciezki, rodzaj, dane, param, nrKolejny, plik, dopisz, raport);
    if (wynik == Twynik::rezygnacja) {
        KomunikatOkna(wlasciciel, TekstRezygnacji);
        return false;
    }
    if (wynik != Twynik::zapisano) {
        KomunikatOkna(wlasciciel, raport);
        return false;
    }
    // Confirmation is shown only for a single transfer written under a proposed name; a chosen
    // name needs no telling.
    if (nrKolejny == 0 && param[pp_AkceptNazwa] != u"1")
        KomunikatOkna(wlasciciel, QStringLiteral("Zapisano przelew do pliku:|") + plik);
    return true;
}

bool EksportujPrzelew(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                      int nrKolejny, QString& plik)
{
    if (!RodzajPlikuBankowego(rodzaj) || RodzajElixir(rodzaj))
        return false;
    // 0 is a single transfer, 1 the first of a series (new file), 2 a later one. Only 2 appends.
    const int emisja = nrKolejny == 0 ? 0 : (plik.trimmed().isEmpty() ? 1 : 2);
    QString raport;
    if (Emituj(wlasciciel, sciezki, rodzaj, dane, param, nrKolejny, plik, emisja == 2, raport) != Twynik::zapisano) {
        KomunikatOkna(wlasciciel, raport);
        return false;
    }
    return true;
}

namespace {

// The kind chosen in the parameters and its own parameters.
TparamPrzelewu WybranyRodzaj(TModulBazy* baza, int& rodzaj)
{
    TparGrupyPrzel grupy;
    CzytajParametryPrzelewow(baza, rodzaj, grupy);
    // CzytajParametryPrzelewow sets rodzaj, which then indexes the group of parameters.
    return grupy[static_cast<std::size_t>(rodzaj)];
}

} // namespace

bool EmisjaPrzelewu(TuchwytOkna wlasciciel, TModulBazy* baza, const TsciezkiProgramu& sciezki, const TdanePrzelewu& dane, const QString& tytul,
                    bool dialogDrukarki, int nrKolejny, QString& plik)
{
    int rodzaj = 0;
    TparamPrzelewu param = WybranyRodzaj(baza, rodzaj);
    if (RodzajPapierowy(rodzaj))
        return DrukujPrzelew(wlasciciel, baza, rodzaj, dane, param, tytul, dialogDrukarki);
    // The export folder is checked only while no file is named; appending to a named file skips
    // the check.
    if (plik.trimmed().isEmpty() && !KatalogEksportuPrzelewu(sciezki, param, wlasciciel))
        return false;
    if (RodzajElixir(rodzaj))
        return EksportujElixir(wlasciciel, sciezki, rodzaj, dane, param, nrKolejny, plik);
    return EksportujPrzelew(wlasciciel, sciezki, rodzaj, dane, param, nrKolejny, plik);
}

bool TseriaPrzelewow::Otworz()
{
    Fparam = WybranyRodzaj(Fbaza, Frodzaj);
    // A paper series opens without any folder check.
    Fotwarta = !DoPliku() || KatalogEksportuPrzelewu(Fsciezki, Fparam, Fwlasciciel);
    return Fotwarta;
}

bool TseriaPrzelewow::DoPliku() const { return !RodzajPapierowy(Frodzaj); }

bool TseriaPrzelewow::Dopisz(const TdanePrzelewu& dane, const QString& tytul)
{
    // Once a series is interrupted, every later Dopisz and Zatwierdz returns false.
    if (!Fotwarta || Fprzerwana)
        return false;
    if (!DoPliku()) {
        Fprzerwana = !DrukujPrzelew(Fwlasciciel, Fbaza, Frodzaj, dane, Fparam, tytul, false);
        return !Fprzerwana;
    }
    // Every early return below leaves the series interrupted.
    Fprzerwana = true; // until the record is in
    const bool pierwszy = Fliczba == 0;
    // Records are numbered from 1, and only the first is built as the start of the file.
    const TrekordPrzelewu rekord = BudujRekordPrzelewu(Frodzaj, Fparam, dane, Fliczba + 1, pierwszy);
    QString raport = rekord.raport;
    const QString odbiorca = dane.StrOdbior.ElemSp[1];
    if (raport.isEmpty() && pierwszy) {
        try {
            // A name set in Fnazwa replaces the first recipient's name in the proposed file name.
            Fplik = WybierzPlik(Fwlasciciel, Fsciezki, *UkladPliku(Frodzaj), Fparam, Fnazwa.isEmpty() ? odbiorca : Fnazwa,
                                Fwybrany);
        } catch (const EMojeBledy& e) {
            DodajBladPrzelewu(raport, odbiorca, e.Komunikat());
        }
        if (raport.isEmpty() && Fplik.isEmpty()) {
            // The single Elixir transfer tells a cancel plainly too.
            if (RodzajElixir(Frodzaj))
                raport = TekstRezygnacji;
            else
                DodajBladPrzelewu(raport, odbiorca, TekstRezygnacji);
        }
        // The first recipient is kept for the report of a failed write in Zatwierdz.
        Fodbiorca = odbiorca;
    }
    if (!raport.isEmpty()) {
        KomunikatOkna(Fwlasciciel, raport);
        return false;
    }
    // The bytes stay in memory until Zatwierdz, so nothing reaches the disk for a series that is
    // abandoned.
    Fbajty += BajtyLiniiPrzelewu(rekord.linie, rekord.strona);
    ++Fliczba;
    Fprzerwana = false;
    return true;
}

bool TseriaPrzelewow::Zatwierdz()
{
    if (!Fotwarta || Fprzerwana)
        return false;
    // A paper series or one with no records has nothing to write and succeeds without touching a
    // file.
    if (!DoPliku() || Fliczba == 0)
        return true;
    // A name chosen in the dialog was agreed to be replaced; a proposed one
    // is taken only when free, by the file already written whole.
    QString cel = Fplik;
    try {
        // A chosen name replaces the file; a proposed one takes the first free name from Fplik on.
        if (Fwybrany)
            ZapiszPlikPrywatny(cel, Fbajty);
        else
            cel = ZapiszPlikPrywatnyPodWolnaNazwa(Fplik, Fbajty);
    } catch (const EMojeBledy& e) {
        // A failed write interrupts the series, so a repeated Zatwierdz returns false.
        Fprzerwana = true;
        QString raport;
        DodajBladPrzelewu(raport, Fodbiorca, ZPlikiem(cel, e.Komunikat(), RodzajElixir(Frodzaj)));
        KomunikatOkna(Fwlasciciel, raport);
        return false;
    }
    Fplik = cel;
    // After a successful write the series is closed, and any further Dopisz returns false.
    Fotwarta = false;
    return true;
}
