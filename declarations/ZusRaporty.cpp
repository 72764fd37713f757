/*
 * Drives the ZUS export dialog of a list set. TzusRaporty holds the clerk's choices (reports,
 * folder, own file name, period, session, RPA range), and Sprawdz validates them through messages
 * and questions. Eksport then stores the document date, folder and session number and holds the
 * set while Przebieg runs. Przebieg builds a TzusRapXml, lets its tests drop reports with no data,
 * and writes one file. The free functions build the file name and check the folder, own name and
 * overwrite. Each TuslugiRaportowZus service is called only when it is set.
 */
#include "declarations/ZusRaporty.h"

#include "database/Firma.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder without its trailing "/" (the root stays "/").
QString BezUkosnika(QString k)
{
    // For example "/a/b//" gives "/a/b", while "/" stays as it is.
    while (k.size() > 1 && k.endsWith(u'/'))
        k.chop(1);
    return k;
}

} // namespace

QString NazwaPlikuZus(int rok, int msc, int wersja, const QString& nazwaWlasna, const QString& rodzaj)
{
    // Year padded to 4 digits, month and version to 2 each; month 4 and version 1 give "04" and
    // "01". The own name follows them directly, and the kind comes after an underscore.
    return QStringLiteral("%1%2%3%4_%5.xml")
        .arg(rok, 4, 10, QChar(u'0'))
        .arg(msc, 2, 10, QChar(u'0'))
        .arg(wersja, 2, 10, QChar(u'0'))
        .arg(Przytnij(nazwaWlasna), rodzaj);
}

QString NazwaWlasnaZus(const Tfirma& firma)
{
    QString n;
    // Keeps the characters NazwaWlasnaOk allows. simplified collapses whitespace runs, left cuts
    // to 20, and trimmed drops a space the cut may leave at the end. A name with nothing left
    // becomes "KEDU".
    for (const QChar z : firma.Nazwa())
        if (z.isLetterOrNumber() || z == u'-' || z == u'_' || z == u' ')
            n += z;
    n = n.simplified().left(20).trimmed();
    return n.isEmpty() ? QStringLiteral("KEDU") : n;
}

void WybierzKatalogZus(const TsciezkiProgramu& sciezki, QString& katalog)
{
    QString k = katalog;
    // A cancelled dialog leaves katalog unchanged.
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog do eksportu dokumentów ZUS"), k))
        return;
    try {
        // A folder the program check rejects only shows its message; katalog keeps its old value.
        katalog = BezUkosnika(Przytnij(SprawdzKatalogPozaProgramem(sciezki, k)));
    } catch (const EMojeBledy& e) {
        Komunikat(u'X' + e.Komunikat());
    }
}

bool SprawdzKatalogZus(const TsciezkiProgramu& sciezki, const QString& katalog, QString& folder)
{
    const QString k = Przytnij(katalog);
    if (k.isEmpty()) {
        Komunikat(QStringLiteral("XBrak katalogu do eksportu !"));
        return false;
    }
    const QFileInfo fi(k);
    // The folder must be an absolute, existing and writable directory.
    if (!fi.isAbsolute() || !fi.isDir() || !fi.isWritable()) {
        Komunikat(QStringLiteral("XKatalog eksportu nie istnieje lub brak dostępu do katalogu !"));
        return false;
    }
    // The canonical path resolves links, so a link to the root is refused too.
    if (BezUkosnika(fi.canonicalFilePath()) == u"/") {
        Komunikat(QStringLiteral("XNie można eksportować do tego katalogu !"));
        return false;
    }
    try {
        // On success the folder is returned without its trailing "/", ready for joining with the
        // file name.
        folder = BezUkosnika(SprawdzKatalogPozaProgramem(sciezki, k));
    } catch (const EMojeBledy& e) {
        Komunikat(u'X' + e.Komunikat());
        return false;
    }
    return true;
}

bool SprawdzNazweWlasnaZus(const QString& nazwa)
{
    if (Przytnij(nazwa).isEmpty()) {
        Komunikat(QStringLiteral("XBrak nazwy własnej eksportowanego pliku !"));
        return false;
    }
    if (!TzusRaporty::NazwaWlasnaOk(nazwa)) {
        Komunikat(QStringLiteral("XNazwa własna może mieć najwyżej 20 znaków: litery, cyfry, \"-\", \"_\" i spacje !"));
        return false;
    }
    return true;
}

bool ZgodaNaZastapienieZus(const QString& folder, const QString& nazwaPliku)
{
    // Short-circuit: the overwrite question is asked only when the file exists, and cancel means
    // false.
    return !QFileInfo::exists(folder + u'/' + nazwaPliku) ||
           PytanieOkAnuluj(QStringLiteral("!W podanym katalogu istnieje już plik  \"%1\"|"
                                          "Czy zastąpić istniejący plik eksportowanym ?")
                               .arg(nazwaPliku),
                           0);
}

void ZapamietajKatalogZus(Tfirma& firma, const QString& folder, bool zawsze,
                          const std::function<bool()>& prawoZmianyFirmy)
{
    // Saved only when asked for and when it differs from the stored folder, both normalised the
    // same way. Without the right, or with no right callback, the clerk is told and the export
    // goes on.
    if (zawsze && folder != BezUkosnika(Przytnij(firma.Wartosci().Z_EXPORT_KEDU))) {
        if (prawoZmianyFirmy && prawoZmianyFirmy()) {
            ZapiszKatalogEksportuZus(firma, folder);
        } else {
            Komunikat(QStringLiteral("!Brak uprawnień do zmiany danych firmy: katalogu eksportu nie zapisano "
                                     "w danych firmy.|Eksport będzie kontynuowany."));
        }
    }
}

const std::vector<TterminZus>& TerminyZus()
{
    // The first entry is a blank code with no description.
    static const std::vector<TterminZus> t{
        {QStringLiteral("        "), QString()},
        {QStringLiteral("1"), QStringLiteral("do dnia 5  –  jednostki budżetowe i samorz. zakł. budżet.")},
        {QStringLiteral("3"), QStringLiteral("do dnia 15  –  płatnicy posiadający osobowość prawną")},
        {QStringLiteral("5"), QStringLiteral("dla deklaracji za sędziów, prokuratorów, żołnierzy i funkcjon., za których "
                                             "są opłacane ubezp. społeczne")},
        {QStringLiteral("6"), QStringLiteral("do dnia 20  –  pozostali płatnicy składek.")},
    };
    return t;
}

TzusRaporty::TzusRaporty(TzrodloRaportowZus& zestaw, Tfirma& firma, int rokZestawu, int mscZestawu,
                         std::vector<Tgodnosc> osobyZestawu, TuslugiRaportowZus uslugi)
    : Fzestaw(zestaw), Ffirma(firma), FrokZes(rokZestawu), FmscZes(mscZestawu), FosobyZes(std::move(osobyZestawu)),
      Fuslugi(std::move(uslugi))
{
    Katalog = Przytnij(Ffirma.Wartosci().Z_EXPORT_KEDU);
    NazwaWlasna = NazwaWlasnaZus(Ffirma);
    DataDok = Ffirma.Instalacja().DataDokumentow();
    Rok = rokZestawu;
    Msc = mscZestawu;
    OsobyRPA.assign(FosobyZes.size(), false);
    // Without a session service the number starts at 0.
    Sesja = Fuslugi.NastepnyNumerSesjiZus ? Fuslugi.NastepnyNumerSesjiZus() : 0;
}

QStringList TzusRaporty::NazwyFormatow()
{
    return {QStringLiteral("Aktualnie obowiązujący format plików XML"),
            QStringLiteral("Poprzednio stosowany format plików XML")};
}

void TzusRaporty::Zaznacz(TprocesZus raport, bool tak)
{
    switch (raport) {
    case cc_RCA: RCA = tak; break;
    case ss_RSA: RSA = tak; break;
    case pp_RPA: RPA = tak; break;
    // DRA is set directly here; for the other reports DRA follows them, so ticking any report
    // ticks DRA and clearing them all clears it.
    case dd_DRA: DRA = tak; return; // by hand, nothing follows
    }
    DRA = RCA || RSA || RPA;
}

QString TzusRaporty::NazwaPliku() const
{
    return NazwaPlikuZus(Rok, Msc, Wersja, NazwaWlasna, RodzajPlikuRaportowZus);
}

bool TzusRaporty::NazwaWlasnaOk(const QString& nazwa)
{
    // The same 20-character limit and character set that NazwaWlasnaZus produces, so a generated
    // name always passes.
    if (nazwa.size() > 20)
        return false;
    for (const QChar z : nazwa)
        if (!z.isLetterOrNumber() && z != u'-' && z != u'_' && z != u' ')
            return false;
    return true;
}

void TzusRaporty::WybierzFolder() { WybierzKatalogZus(Ffirma.Instalacja().Sciezki(), Katalog); }

bool TzusRaporty::Sprawdz(QString& folder)
{
    if (!RCA && !RSA && !RPA && !DRA) {
        Komunikat(QStringLiteral("XNie wybrano żadnego raportu !"));
        return false;
    }
    // Reports without a DRA need the clerk's confirmation.
    if ((RCA || RSA || RPA) && !DRA &&
        !PytanieOkAnuluj(QStringLiteral("!Nie zaznaczono raportu \"DRA\"|     Czy kontynuować ?"), 0))
        return false;
    if (!SprawdzKatalogZus(Ffirma.Instalacja().Sciezki(), Katalog, folder))
        return false;
    if (Rok < 1999 || Msc < 1 || Msc > 12) {
        Komunikat(QStringLiteral("XNieprawidłowy rok lub miesiąc raportu !"));
        return false;
    }
    // A period other than the set's is allowed only after a question.
    if ((Rok != FrokZes || Msc != FmscZes) &&
        !PytanieTakNie(QStringLiteral("!Rok i Miesiąc niezgodne z okresem zestawu list:  %1||"
                                      "                    Czy mimo to zatwierdzić ?")
                           .arg(OkresNaStr(FrokZes, FmscZes, false)),
                       0))
        return false;
    // The file declares the whole month: lists the set leaves out are named, the clerk decides.
    const QStringList pominiete = Fzestaw.ListyPominiete(IndeksMiesiaca(Rok, Msc));
    // A period the source leaves no lists out of gives an empty list and no question.
    if (!pominiete.isEmpty() &&
        !PytanieTakNie(QStringLiteral("!Zestaw nie obejmuje wszystkich list płac miesiąca  %1.|Pominięte listy:|%2||"
                                      "Wypłaty z tych list nie trafią do raportów ZUS tego pliku.||"
                                      "                    Czy mimo to eksportować ?")
                           .arg(OkresNaStr(Rok, Msc, false), pominiete.join(u'|')),
                       0))
        return false;
    if (!SprawdzNazweWlasnaZus(NazwaWlasna) || !ZgodaNaZastapienieZus(folder, NazwaPliku()))
        return false;
    // Session numbers range from 0 to 999.
    if (Sesja < 0 || Sesja > 999) {
        Komunikat(QStringLiteral("XNieprawidłowy numer sesji eksportu"));
        return false;
    }
    if (RPA) {
        // An RPA needs a range: either another income year of at least 1999, or this year with at
        // least one person chosen.
        if (ZakresRPA == rpa_Brak) {
            Komunikat(QStringLiteral("Xnie wybrano zakresu raportu RPA"));
            return false;
        }
        if (ZakresRPA == rpa_InnyRok) {
            if (RokRPA < 1999) {
                Komunikat(QStringLiteral("XBrak roku przychodów dla raportu RPA lub rok < 1999"));
                return false;
            }
            if (RokRPA == Rok &&
                !PytanieTakNie(QStringLiteral("!Rok przychodów dla raportu RPA identyczny z rokiem raportu.|"
                                              "Rok przychodów RPA powinien być wcześniejszy / późniejszy.||"
                                              "                    Czy mimo to zatwierdzić ?"),
                               0))
                return false;
        } else if (std::none_of(OsobyRPA.begin(), OsobyRPA.end(), [](bool b) { return b; })) {
            Komunikat(QStringLiteral("XNie wybrano osób dla raportu RPA"));
            return false;
        }
    }
    return true;
}

bool TzusRaporty::Eksport()
{
    QString folder;
    if (!Sprawdz(folder))
        return false;
    // The document date is kept in the installation before anything else is written.
    Ffirma.Instalacja().UstawDateDokumentow(DataDok);
    ZapamietajKatalogZus(Ffirma, folder, ZawszeKatalog, Fuslugi.PrawoZmianyFirmy);
    // Stored before the file is written: a failed export uses up its number too.
    if (Fuslugi.ZapiszNumerSesjiZus)
        Fuslugi.ZapiszNumerSesjiZus(Sesja);
    // The set is held for the whole run and released by przywroc.
    if (Fuslugi.ZestawWstrzymany)
        Fuslugi.ZestawWstrzymany(true);
    bool zapisano = false;
    // Runs on success and on exception alike: it reads the next session number for the dialog and
    // releases the set.
    auto przywroc = [&] {
        if (Fuslugi.NastepnyNumerSesjiZus)
            Sesja = Fuslugi.NastepnyNumerSesjiZus();
        if (Fuslugi.ZestawWstrzymany)
            Fuslugi.ZestawWstrzymany(false);
    };
    try {
        zapisano = Przebieg(folder);
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
    return zapisano;
}

bool TzusRaporty::Przebieg(const QString& folder)
{
    std::vector<Tgodnosc> osobyRPA;
    // Persons are listed only when some but not all are chosen; an empty list tells DoRPA that
    // every person goes in.
    if (RPA && ZakresRPA == rpa_TenRok &&
        !std::all_of(OsobyRPA.begin(), OsobyRPA.end(), [](bool b) { return b; }))
        for (size_t i = 0; i < FosobyZes.size() && i < OsobyRPA.size(); ++i)
            if (OsobyRPA[i])
                osobyRPA.push_back(FosobyZes[i]);
    const auto& wersje = WersjeKedu();
    // An out-of-range Format is clamped to the first or last known KEDU version.
    TzusRapXml b(Ffirma.Wartosci(), wersje[static_cast<size_t>(std::clamp(Format, 0, static_cast<int>(wersje.size()) - 1))]);
    // The guard calls b.Koniec on every way out of Przebieg, exceptions included.
    struct Koniec {
        TzusRapXml& b;
        ~Koniec() { b.Koniec(); }
    } koniec{b};
    // A root folder becomes an empty prefix, so the path is "/name" and not "//name". The other
    // income year is passed only for that range, otherwise 0.
    b.Inicjuj(Fzestaw, Sesja, (folder == u"/" ? QString() : folder) + u'/' + NazwaPliku(), Termin, Rok, Msc, Wersja,
              Osobno, Puste, RSA, RPA && ZakresRPA == rpa_InnyRok ? RokRPA : 0, osobyRPA);
    // Copies the tests may turn off; DRA is not tested and depends only on the question below.
    bool rca = RCA, rsa = RSA, rpa = RPA, dra = DRA;
    b.TestujEksport(rca, rsa, rpa);
    auto brak = [](bool chciano, bool jest, const char* nazwa) {
        if (chciano && !jest)
            Komunikat(QString::fromLatin1(nazwa) +
                      QStringLiteral("  –  brak danych do sporządzenia.|Wstrzymano eksport tego dokumentu."));
    };
    brak(RCA, rca, "RCA");
    brak(RSA, rsa, "RSA");
    brak(RPA, rpa, "RPA");
    // When every other report is empty, the DRA alone is written only on the clerk's OK.
    if (dra && !rca && !rsa && !rpa && !PytanieOkAnuluj(QStringLiteral("Czy eksportować sam dokument DRA"), 0))
        dra = false;
    // Nothing left to write: the export is called off and no file is written.
    if (!rca && !rsa && !rpa && !dra) {
        Komunikat(QStringLiteral("!ANULOWANO eksport raportów ZUS"));
        return false;
    }
    b.EksportRaportow(rca, rsa, rpa, dra, DataDok);
    Komunikat(QStringLiteral("Zakończono eksport raportów ZUS"));
    return true;
}
