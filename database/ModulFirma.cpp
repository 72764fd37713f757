/*
 * Keeps the firm's single record in TBL_FIRMA reachable through one data set, Firmy, whose field
 * pointers the constructor takes from the declared columns in a fixed order. Each public operation
 * first sets up a closer on Firmy and then calls Otworz, which binds the connection and selects
 * the table. It then either reads a field or writes through Zapisz, which edits, assigns, posts,
 * and cancels the edit if anything throws. Tfirma builds the module on first use.
 */
#include "database/ModulFirma.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/Transakcja.h"
#include "database/UslugiZbiorow.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/StronyKodowe.h"

#include <algorithm>
#include <vector>

// The deleter for FmodulFirmy; it deletes the module that ModulFirmy builds.
void TusunModulFirmy::operator()(TModulFirma* modul) const { delete modul; }

TModulFirma& Tfirma::ModulFirmy()
{
    // Built only on the first call, and given the connection only if the firm is open at that
    // moment.
    if (!FmodulFirmy)
        FmodulFirmy.reset(new TModulFirma(nullptr, Otwarta() ? Baza() : nullptr, &Uzytkownik()));
    return *FmodulFirmy;
}

QString RadaNieczytelnejFirmy()
{
    // Starts with two line breaks so that it stands apart when Otworz appends it to an error
    // message.
    return QStringLiteral("\r\n\r\nNIE WCZYTANO PARAMETRÓW OPISU FIRMY !\r\n\r\n"
                          "Zrestartuj komputer. Jeśli restart nie pomoże, \r\n"
                          "zbadaj przyczynę i ewentualnie odtwórz z kopii \r\n"
                          "cały plik bazy danych zawierający tę firmę");
}

TModulFirma::TModulFirma(QObject* Aowner, Polaczenie* baza, const Tuzytkownik* uzytkownik)
    : QObject(Aowner), m_baza(baza), m_uzytkownik(uzytkownik)
{
    // Made directly: no after-post handler.
    Firmy = new ZbiorDanych(this);
    // The field pointers are taken by position from DeklarujPola's result, so the indices below
    // must match the order in which it declares TBL_FIRMA's columns; at() throws std::out_of_range
    // if fewer than eight come back.
    Firmy->UstawNazwe(QStringLiteral("Firmy"));
    const std::vector<Pole*> p = DeklarujPola(*Firmy, QString::fromLatin1(TBL_FIRMA));
    FirmyIDFIRMY = p.at(0);
    FirmyUPRAWNIENI = p.at(1);
    FirmyParametry = p.at(2);
    FirmyPrzelParam = p.at(3);
    FirmyPrzelOstat = p.at(4);
    FirmyNumZlecen = p.at(5);
    FirmyNumDzielo = p.at(6);
    FirmyKtaktOstat = p.at(7);
}

TModulFirma::~TModulFirma() = default;

void TModulFirma::Otworz()
{
    // The connection is bound again on every open, so each operation checks it anew.
    Firmy->UstawBaze(WymaganaBazaFirmy(m_baza, "Firma"));
    // An interruption passes through untouched. The program's own error gets the advice appended
    // in place and keeps its type. Any other standard exception becomes an EMojeBledy made of its
    // what() text plus the advice.
    try {
        OtworzZbior(Firmy, QStringLiteral(" SELECT * FROM ") + QString::fromLatin1(TBL_FIRMA), {}, false);
    } catch (const EPrzerwanie&) {
        throw;
    } catch (EMojeBledy& e) {
        e.UstawKomunikat(e.Komunikat() + RadaNieczytelnejFirmy());
        throw;
    } catch (const std::exception& e) {
        throw EMojeBledy(QString::fromUtf8(e.what()) + RadaNieczytelnejFirmy());
    }
}

template <typename F>
void TModulFirma::Zapisz(F&& przypisz)
{
    // An empty table means there is no description row, so a write is refused before any edit
    // starts.
    if (Firmy->Pusty())
        throw EMojeBledy(QStringLiteral("W bazie firmy brak opisu firmy."));
    // Whatever fails after Edytuj, whether the assignments or the post, the edit is cancelled so
    // Firmy is not left in edit state, and the error is rethrown.
    try {
        Firmy->Edytuj();
        przypisz();
        ZatwierdzDSlubBlad(Firmy);
    } catch (...) {
        if (Firmy->JestEdycja())
            Firmy->Anuluj();
        throw;
    }
}

void TModulFirma::OdczytKontrolnyFirmy()
{
    // The closer is made before Otworz, so the data set is closed again whether opening succeeds
    // or throws.
    ZamykaczDS z(Firmy);
    Otworz();
}

void TModulFirma::PiszCzytParametry(bool Pisz, QStringList& lista)
{
    ZamykaczDS z(Firmy);
    Otworz();
    // When reading from an empty table, lista is filled from an empty text rather than from a
    // field of a missing row.
    if (Pisz)
        Zapisz([&] { FirmyParametry->UstawTekst(ListaNaTekst(lista, true)); });
    else
        TekstNaListe(Firmy->Pusty() ? QString() : FirmyParametry->Tekst(), lista, true);
}

void TModulFirma::FirmaNumerUmowy(bool zlecenie, bool pisz, int& numer)
{
    // zlecenie picks the commission counter; otherwise the specific-task counter is used.
    Pole* licznik = zlecenie ? FirmyNumZlecen : FirmyNumDzielo;
    // Read and written under one write lock: a number another workstation
    // stored meanwhile is seen, and the counter never goes back.
    Ttransakcja transakcja(pisz ? m_baza : nullptr);
    ZamykaczDS z(Firmy);
    Otworz();
    // An empty table counts as 0.
    const int zapisany = Firmy->Pusty() ? 0 : static_cast<int>(licznik->Calkowita());
    if (!pisz) {
        numer = zapisany;
        return;
    }
    // Example: the stored value is 41 and the caller passes 40 with pisz, so numer becomes 41 and
    // nothing is written; if the caller passes 45, then 45 is stored and returned.
    numer = std::max(numer, zapisany);
    // A NULL counter is written even when numer equals the value read from it, so the column ends
    // up filled.
    if (numer != zapisany || licznik->JestNull())
        Zapisz([&] { licznik->UstawCalkowita(numer); });
    // Committed only after the write; if anything above throws, this call is never reached.
    transakcja.Zatwierdz();
}

void TModulFirma::FirmaPrzelejFirmyZlec(bool Pisz, QStringList& lista)
{
    // The variants are the firm's parameters: written only with the right to them.
    if (Pisz)
        Wymagaj(WymaganyUzytkownik(m_uzytkownik, "Firma").PrawoZapisuParam(true));
    ZamykaczDS z(Firmy);
    Otworz();
    if (Pisz)
        Zapisz([&] { FirmyPrzelParam->UstawTekst(ListaNaTekst(lista, true)); });
    else
        TekstNaListe(Firmy->Pusty() ? QString() : FirmyPrzelParam->Tekst(), lista, true);
}

void TModulFirma::FirmaPrzelejZakladka(bool pisz, int& id)
{
    ZamykaczDS z(Firmy);
    Otworz();
    if (pisz)
        Zapisz([&] { FirmyPrzelOstat->UstawCalkowita(id); });
    else
        id = Firmy->Pusty() ? 0 : static_cast<int>(FirmyPrzelOstat->Calkowita());
}

void TModulFirma::FirmaKontaktyZakladki(bool pisz, QString& tekst)
{
    ZamykaczDS z(Firmy);
    Otworz();
    if (pisz)
        Zapisz([&] { FirmyKtaktOstat->UstawTekst(tekst); });
    else
        tekst = Firmy->Pusty() ? QString() : FirmyKtaktOstat->Tekst();
}

void TModulFirma::UstawParamStartowe(const QString& ParamFirmy, const QString& ParamPrzel)
{
    ZamykaczDS z(Firmy);
    Otworz();
    // All seven fields are set in one edit and stored by one post.
    Zapisz([&] {
        // An empty list: every user may open the new firm. A plain ";" here
        // would read as a damaged scrambled list and lock everyone out.
        FirmyUPRAWNIENI->UstawTekst(QString());
        FirmyParametry->UstawTekst(ParamFirmy);
        FirmyPrzelParam->UstawTekst(ParamPrzel);
        FirmyPrzelOstat->UstawCalkowita(0);
        FirmyNumZlecen->UstawCalkowita(0);
        FirmyNumDzielo->UstawCalkowita(0);
        // The contacts tab starts as ";", while the allowed-users list starts empty.
        FirmyKtaktOstat->UstawTekst(QStringLiteral(";"));
    });
}
