/*
 * Keeps the shared state of a PPK file run in two process-wide objects: ParPPK holds the options
 * and StanPPK holds the run state. InicjujProcesPPK resets the run state and prepares either the
 * CSV or the XML exporter. The loaders then fill the state's HR records and payment package. Each
 * person check records the country code and the document kind and number in the state, and every
 * problem becomes a CRLF-ended line in the state's remarks text. ZakonczPlikPPK writes that text
 * beside the output file at the end of the run.
 */
#include "declarations/ProcesPPK.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "domain/Kraje.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <QFileInfo>

TparPPK& ParPPK()
{
    // A function-local static, so there is one instance for the whole process, built on the first
    // call.
    static TparPPK p;
    return p;
}

TstanPPK& StanPPK()
{
    static TstanPPK s;
    return s;
}

const TwartosciFirmy& TparPPK::Wartosci() const
{
    if (!Fwartosci)
        throw EMojeBledy(QStringLiteral("XNie podano danych firmy dla plików PPK"));
    return *Fwartosci;
}

// ------------------------------------------------------------------- Tcppk

void Tcppk::Czysc(QStringList& wartosci)
{
    for (QString& w : wartosci)
        w.clear();
}

void Tcppk::DajTytuly(QStringList& wartosci) const
{
    // The size mismatch goes through WymagajKomunikat first; if that returns, the list is replaced
    // by the titles, so its size changes too.
    if (wartosci.size() != aTytuly.size())
        WymagajKomunikat(false, QStringLiteral("XDługość tabeli inna niż liczba tytułów"));
    wartosci = aTytuly;
}

int Tcppk::Indx(const QString& tytul) const
{
    // indexOf gives the first matching position, so a duplicated title always resolves to its
    // first column.
    const int i = static_cast<int>(aTytuly.indexOf(tytul));
    if (i < 0)
        throw EMojeBledy(QStringLiteral("Nie znaleziono pola: ") + tytul);
    return i;
}

// --------------------------------------------------------------------- run

void InicjujProcesPPK(bool csv)
{
    TstanPPK& s = StanPPK();
    TparPPK& p = ParPPK();
    // Resetting the state drops the remarks, person count and records of an earlier run, but the
    // options in ParPPK are kept.
    s = TstanPPK{};
    s.Csv = csv;
    // The date is appended to the name already stored, so a second call without new options
    // appends again; a zero date adds only "_" because DataPPK then returns an empty string.
    p.FnazPlik += u'_' + DataPPK(p.FdataPliku);
    if (csv) {
        s.EksCsv.Inicjuj(false, 0, p.FnazPlik, p.Fkatalog);
        s.EksCsv.FsepPola = QStringLiteral(";");
        s.EksCsv.Fcudzysl = true;
    } else {
        s.EksXml.Inicjuj(p.FnazPlik, p.Fkatalog);
    }
}

void WczytajKadryPPK()
{
    TModulKadry* MK = ParPPK().FParKadry.MK;
    // The list is cleared first, so a missing HR module leaves it empty rather than stale.
    StanPPK().Kadry.clear();
    if (MK)
        MK->RekordyKadrNaWynos(StanPPK().Kadry, srk_Standard);
}

void WczytajPlacePPK()
{
    const TparamPlace& P = ParPPK().FparPlace;
    StanPPK().Place.Czysc();
    // The HR records are reloaded here from the payment options' module, not from FParKadry.
    StanPPK().Kadry.clear();
    // Only a TModulPlace fills the package; any other module kind leaves it empty.
    if (auto* mp = dynamic_cast<TModulPlace*>(P.MP))
        mp->PaczkaKompletNaWynos(StanPPK().Place);
    if (P.MK)
        P.MK->RekordyKadrNaWynos(StanPPK().Kadry, srk_Standard);
}

TrekordKadr ZnajdzKadryPPK(const TrekordPlac& R)
{
    // Persons are matched by Godnosc.TaSama and the first match wins; the copy is flagged found,
    // while a default record comes back otherwise.
    for (const TrekordKadr& k : StanPPK().Kadry)
        if (k.Godnosc.TaSama(R.Godnosc)) {
            TrekordKadr w = k;
            w.ZNALEZIONO = true;
            return w;
        }
    return TrekordKadr{};
}

// ------------------------------------------------------------ person checks

void SprawdzOsobePPK(const TrekordKadr& R)
{
    TstanPPK& s = StanPPK();
    s.KodKraju = KodKrajuPPK(R.Obywatel, QStringLiteral("Obywatelstwo"));
    const bool maPesel = !Przytnij(R.Pesel).isEmpty();
    // A PESEL is required only for a Polish or unknown (empty) citizenship, so a foreigner without
    // one passes on to the document check.
    if (!maPesel && (s.KodKraju == QLatin1String("PL") || s.KodKraju.isEmpty()))
        BladPPK(QStringLiteral("brak numeru PESEL"));
    s.RodzajDok.clear();
    s.NumerDok.clear();
    // The document is checked when the PESEL is missing, or always when FtylkoPesel is off. With a
    // PESEL a document problem is only a warning, and an empty problem text adds no remark at all.
    if (!maPesel || !ParPPK().FtylkoPesel) {
        const QString problem = UstalDokumentPPK(R, s.RodzajDok, s.NumerDok);
        if (maPesel)
            UwagaPPK(problem);
        else
            BladPPK(problem);
    }
}

QString UstalDokumentPPK(const TrekordKadr& R, QString& rodzaj, QString& numer)
{
    const QString kod = Przytnij(R.KodDokum);
    const QString dowod = Przytnij(R.Dowod);
    const QString paszport = Przytnij(R.Paszport);
    auto wynik = [&](const char* r, const QString& n, const char* brak) {
        rodzaj = QString::fromLatin1(r);
        numer = n;
        return n.isEmpty() ? QString::fromUtf8(brak) : QString();
    };
    // An explicit code forces the kind even when its number is blank, which returns a problem
    // text. Otherwise the identity card wins over the passport: an empty code, empty card and
    // passport "AB123" give "P" with no problem.
    if (kod == QLatin1String("1"))
        return wynik("D", dowod, "brak numeru dowodu osobistego");
    if (kod == QLatin1String("2"))
        return wynik("P", paszport, "brak numeru paszportu");
    if (!dowod.isEmpty())
        return wynik("D", dowod, "");
    if (!paszport.isEmpty())
        return wynik("P", paszport, "");
    rodzaj.clear();
    numer.clear();
    return QStringLiteral("nie ustalono typu i numeru dokumentu dla PPK");
}

QString KodDokumentuPPK(const QString& rodzaj)
{
    const QString r = Przytnij(rodzaj).toUpper();
    if (r == QLatin1String("D"))
        return QStringLiteral("1");
    if (r == QLatin1String("P"))
        return QStringLiteral("2");
    return QString();
}

QString KodKrajuPPK(const QString& tekst, const QString& etykieta)
{
    bool znaleziono = false;
    TopisKraju kraj;
    SzukajKraju(tekst, znaleziono, true, kraj);
    // An empty code is an error and yields no code. A code found only as the nearest name is kept
    // but warned about.
    if (kraj.kod.isEmpty()) {
        BladPPK(etykieta + QStringLiteral(" - nieznany kraj - nie wpisano kodu kraju"));
        return QString();
    }
    // Not found by the name's beginning: the code of the nearest name.
    if (!znaleziono)
        UwagaPPK(etykieta + QStringLiteral(" - niepełny wpis kraju - przyjęto kod kraju = \"") + kraj.kod + u'"');
    return kraj.kod;
}

QString TelefonPPK(const QString& telefon, bool jakoBlad)
{
    // A blank number is simply left out without a remark; an invalid one is dropped with an error
    // or a warning, as jakoBlad chooses.
    if (Przytnij(telefon).isEmpty())
        return QString();
    QString numer;
    if (TelefonKomorkowy(telefon, numer))
        return numer;
    const QString tekst = QStringLiteral("to nie jest krajowy nr telefonu komórkowego - nr odrzucono");
    if (jakoBlad)
        BladPPK(tekst);
    else
        UwagaPPK(tekst);
    return QString();
}

bool ObywatelPL() { return StanPPK().KodKraju == QLatin1String("PL"); }

// ------------------------------------------------------------- value forms

QString DataPPK(TDataSeryjna data)
{
    const QDate d = QDateZDaty(data);
    // Zero or an invalid date gives an empty string; any other date gives the form yyyy-MM-dd.
    if (data == 0 || !d.isValid())
        return QString();
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

// Takes the first seven characters, yyyy-MM; an empty date stays empty.
QString OkresPPK(TDataSeryjna data) { return DataPPK(data).left(7); }

QString LiczbaPPK(double liczba)
{
    QString w = FloNaStrD(static_cast<double>(ZaokraglijDo2(liczba)), 2, true);
    // Only XML replaces the program's decimal sign with a dot.
    if (!StanPPK().Csv)
        w.replace(ZnakDziesietny(), u'.');
    return w;
}

// One more than the persons counted so far, so it numbers the row before the count is raised.
QString NumerWierszaPPK() { return QString::number(StanPPK().IleOsob + 1); }

// ----------------------------------------------------------------- remarks

namespace {

void DopiszUwage(const QString& poczatek, const QString& tekst, const QString& kto)
{
    // An empty text adds nothing; an empty kto names the current StanPPK().Osoba.
    if (tekst.isEmpty())
        return;
    const QString osoba = kto.isEmpty() ? StanPPK().Osoba.Rozwin(false, QStringLiteral(" ")) : kto;
    StanPPK().Uwagi += poczatek + osoba + QStringLiteral(" - ") + tekst + QStringLiteral("\r\n");
}

} // namespace

void UwagaPPK(const QString& tekst, const QString& kto) { DopiszUwage(QStringLiteral("Uwaga  -  "), tekst, kto); }
void BladPPK(const QString& tekst, const QString& kto) { DopiszUwage(QStringLiteral("BŁĄD!  -  "), tekst, kto); }
// Ten spaces match the ten-character prefixes "Uwaga  -  " and "BŁĄD!  -  ", so continuation lines
// align under them.
void CiagDalszyPPK(const QString& tekst, const QString& kto) { DopiszUwage(QString(10, u' '), tekst, kto); }

void UwagaWgKodu(const QString& tekst, const QString& kto)
{
    if (tekst.startsWith(u'X'))
        BladPPK(tekst.mid(1), kto);
    else
        UwagaPPK(tekst, kto);
}

void ZakonczPlikPPK(const QString& sciezka)
{
    const QString uwagi = StanPPK().Uwagi;
    // With no remarks, no file is written and only the success message is shown.
    if (uwagi.isEmpty()) {
        Komunikat(QStringLiteral("Operacja udana - brak uwag."));
        return;
    }
    const QFileInfo f(sciezka);
    // The remarks of an earlier run stay: a name taken gets "_2", "_3" ...,
    // and the question names the file written.
    const QString plik = ZapiszPlikTekstPodWolnaNazwa(
        uwagi, SklejSciezke(f.path(), f.completeBaseName() + QStringLiteral("_UWAGI.txt")));
    if (plik.isEmpty())
        return; // already shown
    if (PytanieTakNie(QStringLiteral("Do tego samego katalogu zapisano plik z UWAGAMI.|") + QFileInfo(plik).fileName()
                          + QStringLiteral("||Koniecznie przeczytaj UWAGI zawarte w tym pliku.|"
                                           "             Czy chcesz przeczytać je teraz ?"),
                      1))
        OtworzWedytorze(0, plik, true);
}

bool BrakOsobyPPK()
{
    // For the single-person run the message names the person from the options, FRKosoby.
    if (StanPPK().IleOsob > 0)
        return false;
    Komunikat(ParPPK().FRKosoby.Godnosc.Rozwin(false, QStringLiteral(" "))
              + QStringLiteral("  osoba nie spełnia warunków"));
    return true;
}

bool BrakOsobPPK()
{
    if (StanPPK().IleOsob > 0)
        return false;
    Komunikat(QStringLiteral("Brak osób spełniających warunki - nie utworzono pliku"));
    return true;
}
