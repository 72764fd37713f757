#include "declarations/UmowyRud.h"

#include "declarations/ZusRaporty.h"
#include "domain/Kraje.h"
#include "framework/core/Daty.h"
#include "framework/core/EksportCsv.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"

namespace {

// A contract concluded before this day is not reported on RUD.
const QDate NajwczesniejZawarta(2021, 1, 1);
constexpr int MaksPrzedmiotu = 150;

QDate DataUmowyRud(const QString& tekst) { return QDate::fromString(Przytnij(tekst), QStringLiteral("dd.MM.yyyy")); }

QString Iso(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

QString Panstwo(const QString& obywatel)
{
    if (Przytnij(obywatel).isEmpty())
        return QString();
    bool jest = false;
    TopisKraju kraj;
    SzukajKraju(Przytnij(obywatel), jest, true, kraj);
    return jest ? kraj.naz : QString();
}

} // namespace

QString BladUmowyRud(const TumowaRud& u)
{
    const QString pola[] = {u.zawarta, u.start, u.koniec, u.przedmiot};
    for (int k = 0; k < 4; ++k) {
        const QString t = Przytnij(pola[k]);
        if (t.isEmpty()) {
            if (k == 2)
                continue; // the end may stay open
            return QStringLiteral("pusta rubryka");
        }
        if (k == 3)
            break;
        const QDate d = DataUmowyRud(t);
        if (!d.isValid())
            return QStringLiteral("błędna data");
        if (k == 0 && d < NajwczesniejZawarta)
            return QStringLiteral("za wczesna data zawarcia umowy");
        if (k > 0 && d < DataUmowyRud(pola[k - 1]))
            return QStringLiteral("błędna relacja dat");
    }
    return QString();
}

bool SprawdzUmowyRud(const std::vector<TumowaRud>& umowy)
{
    for (size_t r = 0; r < umowy.size(); ++r) {
        const QString blad = BladUmowyRud(umowy[r]);
        if (!blad.isEmpty()) {
            Komunikat(QStringLiteral("XWiersz: %1 - %2").arg(r + 1).arg(blad));
            return false;
        }
    }
    return true;
}

QString TrescRud(const std::vector<TrekordKadr>& osoby, const std::vector<TumowaRud>& umowy, bool adresZ)
{
    TeksportCsv csv;
    csv.Inicjuj(true, 0, NazwaPlikuRud, QString());
    QString tekst;
    QString w;
    csv.IniWiersz(w);
    for (const char* t : {"LP", "PESEL", "TYP_DOKUMENTU", "NUMER_DOKUMENTU", "DATA_URODZENIA", "IMIE", "NAZWISKO",
                          "ULICA", "NR_DOMU", "NR_LOKALU", "KOD_POCZTOWY", "MIEJSCOWOSC", "PANSTWO", "ULICA",
                          "NR_DOMU", "NR_LOKALU", "KOD_POCZTOWY", "MIEJSCOWOSC", "PANSTWO", "TELEFON", "EMAIL",
                          "DATA_ZAWARCIA_UMOWY", "DATA_STARTU_REALIZACJI", "DATA_KONCA_REALIZACJI",
                          "PRZEDMIOT_UMOWY"})
        csv.DodajTytu(w, QString::fromLatin1(t));
    tekst += w + QStringLiteral("\r\n");
    for (size_t i = 0; i < osoby.size() && i < umowy.size(); ++i) {
        const TrekordKadr& k = osoby[i];
        const TumowaRud& u = umowy[i];
        const QString kod = Przytnij(k.KodDokum);
        const bool dowod = kod == u"1";
        const bool paszport = kod == u"2";
        const QString panstwo = Panstwo(k.Obywatel);
        const bool drugi = adresZ && !Przytnij(k.Z_Miasto).isEmpty();
        csv.IniWiersz(w);
        const QString pola[] = {
            QString::number(i + 1),
            k.Pesel,
            dowod || paszport ? kod : QString(),
            dowod ? k.Dowod : paszport ? k.Paszport : QString(),
            Iso(QDateZDaty(k.Urodzony)),
            k.Godnosc.imie,
            k.Godnosc.nazwisko,
            k.Ulica,
            k.Dom,
            k.Mieszk,
            k.Kod,
            k.Miasto,
            panstwo,
            drugi ? k.Z_Ulica : QString(),
            drugi ? k.Z_Dom : QString(),
            drugi ? k.Z_Mieszk : QString(),
            drugi ? k.Z_Kod : QString(),
            drugi ? k.Z_Miasto : QString(),
            drugi ? panstwo : QString(),
            drugi ? k.Z_Telefon : QString(),
            drugi ? k.Z_Email : QString(),
            Iso(DataUmowyRud(u.zawarta)),
            Iso(DataUmowyRud(u.start)),
            Iso(DataUmowyRud(u.koniec)),
            Przytnij(u.przedmiot).left(MaksPrzedmiotu),
        };
        for (const QString& p : pola)
            csv.DodajStrg(w, p);
        tekst += w + QStringLiteral("\r\n");
    }
    return tekst;
}

QString EksportujRud(const QString& folder, const std::vector<TrekordKadr>& osoby,
                     const std::vector<TumowaRud>& umowy, bool adresZ)
{
    // The file has a fixed name: one sent earlier is replaced only when the clerk agrees.
    if (!SprawdzUmowyRud(umowy) || !ZgodaNaZastapienieZus(folder, NazwaPlikuRud))
        return QString();
    TeksportCsv csv;
    csv.Inicjuj(true, 0, NazwaPlikuRud, folder);
    return csv.ZapisCsvUTF(TrescRud(osoby, umowy, adresZ), nullptr, folder + u'/' + NazwaPlikuRud);
}
