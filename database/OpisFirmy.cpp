#include "database/OpisFirmy.h"

#include "database/Firma.h"
#include "database/ModulFirma.h"
#include "database/Transakcja.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Scalanie.h"
#include "framework/core/Teksty.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const int KolejnoscSekcji[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12};

// The record module of an open firm.
TModulFirma& ModulOpisuFirmy(Tfirma& firma)
{
    if (!firma.Otwarta())
        throw EMojeBledy(QStringLiteral("Nie utworzono modułu danych firmy - opisu firmy nie można odczytać ani zapisać."));
    return firma.ModulFirmy();
}

QString Klucz(const TopisWartFirmy& o) { return QString::fromUtf8(o.klucz); }

bool ToZlecenie(const TopisWartFirmy& o) { return qstrcmp(o.klucz, "N_NUMER_UZ") == 0; }

QString TekstWartosci(const TwartosciFirmy& w, const TopisWartFirmy& o)
{
    return std::visit(
        [&](auto pole) -> QString {
            const auto& v = w.*pole;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<T, int>)
                return QString::number(v);
            else
                return FloNaStr(v, true);
        },
        o.pole);
}

// A value typed in the employer-data window; a text that is not a number counts as 0.
void UstawZTekstu(TwartosciFirmy& w, const TopisWartFirmy& o, const QString& t)
{
    std::visit(
        [&](auto pole) {
            auto& v = w.*pole;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                v = t;
            } else if constexpr (std::is_same_v<T, bool>) {
                v = t.trimmed() == QLatin1String("1");
            } else if constexpr (std::is_same_v<T, int>) {
                v = StrNaInt(t, 0);
            } else {
                // A rate typed with a decimal point must not read as a hundred times more.
                QString s = t.trimmed();
                if (!s.contains(u',') && s.count(u'.') == 1)
                    s.replace(u'.', u',');
                v = StrNaFlo(s, 0);
            }
        },
        o.pole);
}

void PrzeslijWartosc(TModulFirma& modul, TservisIni& ini, TwartosciFirmy& w, const TopisWartFirmy& o)
{
    const QString sekcja = QString::fromUtf8(o.sekcja);
    const QString klucz = Klucz(o);
    if (o.typ == TtypWartFirmy::wf_C) {
        int& licznik = w.*std::get<int TwartosciFirmy::*>(o.pole);
        modul.FirmaNumerUmowy(ToZlecenie(o), false, licznik);
        return;
    }
    std::visit(
        [&](auto pole) {
            auto& v = w.*pole;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                ini.IOsk(sekcja, klucz, v, QString());
            else if constexpr (std::is_same_v<T, bool>)
                ini.IOsk(sekcja, klucz, v, false);
            else if constexpr (std::is_same_v<T, int>)
                ini.IOsk(sekcja, klucz, v, 0);
            else
                ini.IOsk(sekcja, klucz, v, 0.0);
        },
        o.pole);
}

// One department per line in memory, one value with ";" between them in the
// text.
QString WydzialyZZapisu(QString t) { return t.replace(u';', QStringLiteral("\r\n")); }

// The names of a department list in any of its forms (any line end, ";").
QStringList ListaWydzialow(const QString& t)
{
    static const QRegularExpression podzial(QStringLiteral("[;\r\n]+"));
    QStringList l;
    for (const QString& s : t.split(podzial, Qt::SkipEmptyParts))
        if (!Przytnij(s).isEmpty())
            l << Przytnij(s);
    return l;
}

bool TeSameNazwy(QStringList a, QStringList b)
{
    a.sort();
    b.sort();
    a.removeDuplicates();
    b.removeDuplicates();
    return a == b;
}

bool ToWydzialy(const TopisWartFirmy& o) { return o.bitSekcji == SekcjaWydzialy; }

void OgraniczNumerBanku(TwartosciFirmy& w) { w.B_NR_BANKU = qBound(1, w.B_NR_BANKU, 3); }

bool Wybrana(TsekcjeOpisu sekcje, int bit) { return sekcje == 0 || (sekcje & SekcjaOpisu(bit)) != 0; }

// The chosen sections of the text and the counters into w, and its field
// table pola, as every reader takes them.
void CzytajSekcje(TModulFirma& modul, TservisIni& ini, TsekcjeOpisu sekcje, TwartosciFirmy& w, TpolaOpisuFirmy& pola)
{
    for (int bit : KolejnoscSekcji) {
        if (!Wybrana(sekcje, bit))
            continue;
        for (const TopisWartFirmy& o : OpisyWartosciFirmy())
            if (o.bitSekcji == bit)
                PrzeslijWartosc(modul, ini, w, o);
        if (bit == SekcjaBanki) {
            OgraniczNumerBanku(w);
            UstawWybranyBank(w);
            pola.LadujPole(321, QString(), w.BankWybrany);
            pola.LadujPole(322, QString(), w.KontoWybrane);
        } else if (bit == SekcjaEksportu) {
            UstawPrzelacznikPPK(w);
        } else if (bit == SekcjaWydzialy) {
            w.W_WYDZIALY = WydzialyZZapisu(w.W_WYDZIALY);
        }
        for (const TopisWartFirmy& o : OpisyWartosciFirmy())
            if (o.bitSekcji == bit)
                pola.LadujPole(o.numer, Klucz(o), TekstWartosci(w, o));
    }
}

void Czytaj(Tfirma& firma, TsekcjeOpisu sekcje)
{
    TModulFirma& modul = ModulOpisuFirmy(firma);
    TwartosciFirmy& wartosci = firma.Wartosci();
    TwartosciFirmy w = wartosci;
    TpolaOpisuFirmy pola = wartosci.Pola;
    {
        TservisIni ini([&modul](bool Pisz, QStringList& lista) { modul.PiszCzytParametry(Pisz, lista); }, false);
        CzytajSekcje(modul, ini, sekcje, w, pola);
    }
    w.Pola = std::move(pola);
    wartosci = std::move(w);
}

// A value as the serializer stores it: the text read as the key's kind and
// written back (a rate "12.5" and "12,50" are one value), a text trimmed as
// the writer trims it, the bank number within 1..3.
QString Znormalizowana(const TopisWartFirmy& o, const QString& t)
{
    TwartosciFirmy w;
    UstawZTekstu(w, o, t);
    OgraniczNumerBanku(w);
    const QString s = TekstWartosci(w, o);
    return std::holds_alternative<QString TwartosciFirmy::*>(o.pole) ? Przytnij(s) : s;
}

// A key's value that was or is stored, in the refusal message.
QString WartoscWKomunikacie(const TopisWartFirmy& o, const QString& v)
{
    if (o.typ == TtypWartFirmy::wf_B)
        return v == QLatin1String("1") ? QStringLiteral("tak") : QStringLiteral("nie");
    return v.isEmpty() ? QStringLiteral("brak") : v;
}

// A key the clerk changed: its value when the window opened and now, in the
// stored form (the departments as lists).
struct Tzmiana {
    const TopisWartFirmy* opis;
    QString przed;
    QString tutaj;
    QStringList listaPrzed;
    QStringList listaTutaj;
};

// What one change does with what is stored now.
enum class Tskutek { Nic, Zapis, Konflikt };

// The changes onto the description as stored now, in one write transaction:
// a change another workstation made too is no change; a change onto a value
// another workstation has changed since is a conflict, and any conflict
// refuses them all. zawsze: the changes are stored whatever is stored now.
void ZapiszZmiany(Tfirma& firma, const std::vector<Tzmiana>& zmiany, bool zawsze, const TnazwaKluczaOpisu& nazwa)
{
    TModulFirma& modul = ModulOpisuFirmy(firma);
    TwartosciFirmy& wartosci = firma.Wartosci();
    TwartosciFirmy w = wartosci;
    TpolaOpisuFirmy pola = wartosci.Pola;

    Ttransakcja transakcja(modul.Baza());
    TservisIni ini([&modul](bool Pisz, QStringList& lista) { modul.PiszCzytParametry(Pisz, lista); }, false);
    try {
        // What is stored now, read under the write lock: no workstation writes
        // between this read and the write below.
        CzytajSekcje(modul, ini, 0, w, pola);
        const TpolaOpisuFirmy teraz = pola;

        std::vector<Tskutek> skutki;
        std::vector<QStringList> scalone(zmiany.size());
        QStringList konflikty;
        for (size_t i = 0; i < zmiany.size(); ++i) {
            const Tzmiana& z = zmiany[i];
            const TopisWartFirmy& o = *z.opis;
            Tskutek s = Tskutek::Zapis;
            if (ToWydzialy(o)) {
                // Names removed here go, names added here come, the rest as stored now;
                // letter case aside, as the window tells departments apart.
                const QStringList zapisane = ListaWydzialow(w.W_WYDZIALY);
                QStringList l = ScalListe(z.listaPrzed, z.listaTutaj, zapisane, true);
                std::stable_sort(l.begin(), l.end(), MniejszePL);
                scalone[i] = l;
                if (l == zapisane)
                    s = Tskutek::Nic;
            } else if (o.typ != TtypWartFirmy::wf_C) { // a counter is raised, below, never refused
                // Compared in the form the change was taken in (a text trimmed).
                const QString zapisana = Znormalizowana(o, TekstWartosci(w, o));
                if (zapisana == z.tutaj) {
                    s = Tskutek::Nic;
                } else if (!zawsze && zapisana != z.przed) {
                    s = Tskutek::Konflikt;
                    QString n = nazwa ? nazwa(o) : QString();
                    if (n.isEmpty())
                        n = QStringLiteral("[%1] %2").arg(QString::fromUtf8(o.sekcja), Klucz(o));
                    konflikty << LiniaKonfliktu(n, WartoscWKomunikacie(o, zapisana), WartoscWKomunikacie(o, z.tutaj));
                }
            }
            skutki.push_back(s);
        }
        if (!konflikty.isEmpty()) {
            TpolaOpisuFirmy widok = teraz;
            for (size_t i = 0; i < zmiany.size(); ++i) {
                const TopisWartFirmy& o = *zmiany[i].opis;
                if (skutki[i] != Tskutek::Konflikt)
                    widok.LadujPole(o.numer, Klucz(o), ToWydzialy(o) ? scalone[i].join(QStringLiteral("\r\n")) : zmiany[i].tutaj);
            }
            throw EKonfliktOpisuFirmy(KomunikatKonfliktu(QStringLiteral("zapisano inne dane firmy"), konflikty), teraz,
                                      widok);
        }

        for (size_t i = 0; i < zmiany.size(); ++i) {
            if (skutki[i] == Tskutek::Nic)
                continue;
            const TopisWartFirmy& o = *zmiany[i].opis;
            if (o.typ == TtypWartFirmy::wf_C) {
                // Never lowered: no number another workstation took is given again.
                int& licznik = w.*std::get<int TwartosciFirmy::*>(o.pole);
                licznik = StrNaInt(zmiany[i].tutaj, 0);
                modul.FirmaNumerUmowy(ToZlecenie(o), true, licznik);
            } else if (ToWydzialy(o)) {
                ini.WriteString(QString::fromUtf8(o.sekcja), Klucz(o), scalone[i].join(u';'));
            } else {
                // A key the text lacks goes to the end of its section.
                ini.WriteString(QString::fromUtf8(o.sekcja), Klucz(o), zmiany[i].tutaj);
            }
        }
        if (ini.Xzmieniono())
            ini.UpdateFile();
        // The values of every section as they now stand, counters included.
        CzytajSekcje(modul, ini, 0, w, pola);
        transakcja.Zatwierdz();
    } catch (...) {
        ini.setXbezZapisu(true); // reported once, by the caller
        throw;
    }
    w.Pola = std::move(pola);
    wartosci = std::move(w);
}

// The field table of the firm values as they were last read.
TpolaOpisuFirmy PolaWartosci(const TwartosciFirmy& w)
{
    TpolaOpisuFirmy pola;
    for (const TopisWartFirmy& o : OpisyWartosciFirmy())
        pola.LadujPole(o.numer, Klucz(o), TekstWartosci(w, o));
    return pola;
}

} // namespace

// ---------------------------------------------------------------- operations

void CzytajOpisFirmy(Tfirma& firma) { Czytaj(firma, 0); }

void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje, const TpolaOpisuFirmy& przed,
                           const TnazwaKluczaOpisu& nazwa)
{
    Wymagaj(firma.Uzytkownik().PrawoZapisuParam(true));
    ModulOpisuFirmy(firma);
    const TpolaOpisuFirmy& tutaj = firma.PolaOpisu();
    // Every key first: a missing one must not leave half the changes written.
    std::vector<Tzmiana> zmiany;
    for (int bit : KolejnoscSekcji) {
        if (!Wybrana(sekcje, bit))
            continue;
        for (const TopisWartFirmy& o : OpisyWartosciFirmy()) {
            if (o.bitSekcji != bit)
                continue;
            const QString t = tutaj.WydajPole(Klucz(o)), p = przed.WydajPole(Klucz(o));
            Tzmiana z{&o, Znormalizowana(o, p), Znormalizowana(o, t), {}, {}};
            if (ToWydzialy(o)) {
                z.listaPrzed = ListaWydzialow(p);
                z.listaTutaj = ListaWydzialow(t);
                if (TeSameNazwy(z.listaPrzed, z.listaTutaj))
                    continue;
            } else if (z.przed == z.tutaj) {
                continue;
            }
            zmiany.push_back(std::move(z));
        }
    }
    ZapiszZmiany(firma, zmiany, false, nazwa);
}

void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje)
{
    ZapiszOpisFirmyZFormy(firma, sekcje, PolaWartosci(firma.Wartosci()));
}

void ZapiszKatalogEksportuZus(Tfirma& firma, const QString& folder)
{
    const TopisWartFirmy* o = OpisWartosciFirmy(QStringLiteral("Z_EXPORT_KEDU"));
    ZapiszZmiany(firma, {{o, QString(), Znormalizowana(*o, folder), {}, {}}}, true, {});
}

int ZapiszNumeracjeUmow(Tfirma& firma, TrodzajUmowy rodzaj, int numer)
{
    TModulFirma& modul = ModulOpisuFirmy(firma);
    const bool zlecenie = rodzaj == TrodzajUmowy::Zlecenie;
    {
        // Read, raised and stored in one write transaction: two workstations
        // never get one number.
        Ttransakcja transakcja(modul.Baza());
        int zapisany = 0;
        modul.FirmaNumerUmowy(zlecenie, false, zapisany);
        numer = std::max(numer, zapisany + 1);
        modul.FirmaNumerUmowy(zlecenie, true, numer);
        transakcja.Zatwierdz();
    }
    Czytaj(firma, SekcjaOpisu(SekcjaNumeracji));
    return numer;
}

bool ZarezerwujNumerUmowy(Tfirma& firma, TrodzajUmowy rodzaj, int& numer)
{
    TModulFirma& modul = ModulOpisuFirmy(firma);
    const bool zlecenie = rodzaj == TrodzajUmowy::Zlecenie;
    bool wolny = false;
    {
        Ttransakcja transakcja(modul.Baza());
        int zapisany = 0;
        modul.FirmaNumerUmowy(zlecenie, false, zapisany);
        wolny = zapisany < numer;
        if (wolny) {
            modul.FirmaNumerUmowy(zlecenie, true, numer);
            transakcja.Zatwierdz();
        } else {
            numer = zapisany + 1;
        }
    }
    Czytaj(firma, SekcjaOpisu(SekcjaNumeracji));
    return wolny;
}

QString KatalogEksportuPPK(const TwartosciFirmy& wartosci)
{
    return wartosci.I_EXPORT_PPK.trimmed().isEmpty() ? wartosci.Z_EXPORT_KEDU : wartosci.I_EXPORT_PPK;
}
