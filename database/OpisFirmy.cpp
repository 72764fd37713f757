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

void PrzeslijWartosc(TModulFirma& modul, TservisIni& ini, TwartosciFirmy& w, const TopisWartFirmy& o, bool pisz)
{
    const QString sekcja = QString::fromUtf8(o.sekcja);
    const QString klucz = Klucz(o);
    if (o.typ == TtypWartFirmy::wf_C) {
        int& licznik = w.*std::get<int TwartosciFirmy::*>(o.pole);
        modul.FirmaNumerUmowy(ToZlecenie(o), pisz, licznik);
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
// text. Any line end counts (the window may give LF alone).
QString WydzialyDoZapisu(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(u'\n', u'\r');
    t.replace(u'\r', u';');
    return t;
}

QString WydzialyZZapisu(QString t) { return t.replace(u';', QStringLiteral("\r\n")); }

void OgraniczNumerBanku(TwartosciFirmy& w) { w.B_NR_BANKU = qBound(1, w.B_NR_BANKU, 3); }

void Serializuj(Tfirma& firma, TsekcjeOpisu sekcje, bool pisz, bool zFormy)
{
    TModulFirma& modul = ModulOpisuFirmy(firma);
    TwartosciFirmy& wartosci = firma.Wartosci();
    zFormy = zFormy && pisz;
    const auto wybrana = [&](int bit) { return sekcje == 0 || (sekcje & SekcjaOpisu(bit)) != 0; };
    TwartosciFirmy w = wartosci;
    TpolaOpisuFirmy pola = wartosci.Pola;
    if (zFormy) {
        // Every key first: a missing one must not leave half the sections written.
        for (const TopisWartFirmy& o : OpisyWartosciFirmy())
            if (wybrana(o.bitSekcji))
                UstawZTekstu(w, o, wartosci.Pola.WydajPole(Klucz(o)));
    }

    // The writes of one call succeed together or not at all.
    Ttransakcja transakcja(pisz ? modul.Baza() : nullptr);
    TservisIni ini([&modul](bool Pisz, QStringList& lista) { modul.PiszCzytParametry(Pisz, lista); }, pisz);
    try {
        for (int bit : KolejnoscSekcji) {
            if (!wybrana(bit))
                continue;
            if (pisz && bit == SekcjaBanki)
                OgraniczNumerBanku(w);
            if (pisz && bit == SekcjaWydzialy)
                w.W_WYDZIALY = WydzialyDoZapisu(w.W_WYDZIALY);
            for (const TopisWartFirmy& o : OpisyWartosciFirmy())
                if (o.bitSekcji == bit)
                    PrzeslijWartosc(modul, ini, w, o, pisz);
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
            if (!zFormy)
                for (const TopisWartFirmy& o : OpisyWartosciFirmy())
                    if (o.bitSekcji == bit)
                        pola.LadujPole(o.numer, Klucz(o), TekstWartosci(w, o));
        }
        if (pisz && ini.Xzmieniono())
            ini.UpdateFile();
        transakcja.Zatwierdz();
    } catch (...) {
        ini.setXbezZapisu(true); // reported once, by the caller
        throw;
    }
    w.Pola = std::move(pola);
    wartosci = std::move(w);
}

} // namespace

// ---------------------------------------------------------------- operations

void CzytajOpisFirmy(Tfirma& firma) { Serializuj(firma, 0, false, false); }

void ZapiszOpisFirmyZFormy(Tfirma& firma, TsekcjeOpisu sekcje)
{
    Wymagaj(firma.Uzytkownik().PrawoZapisuParam(true));
    Serializuj(firma, sekcje, true, true);
}

void ZapiszSekcjeEksportu(Tfirma& firma) { Serializuj(firma, SekcjaOpisu(SekcjaEksportu), true, false); }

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
    Serializuj(firma, SekcjaOpisu(SekcjaNumeracji), false, false);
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
    Serializuj(firma, SekcjaOpisu(SekcjaNumeracji), false, false);
    return wolny;
}

QString KatalogEksportuPPK(const TwartosciFirmy& wartosci)
{
    return wartosci.I_EXPORT_PPK.trimmed().isEmpty() ? wartosci.Z_EXPORT_KEDU : wartosci.I_EXPORT_PPK;
}
