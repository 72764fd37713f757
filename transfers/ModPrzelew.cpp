/*
 * TModPrzelew keeps one query over the transfers table in the firm's database and routes the
 * dataset's events through member guards. An insert consumes the one-shot FinsertOk grant. A post
 * needs the parameter write right and asks about an empty recipient name unless PytajPost was
 * cleared for that post. A delete needs the right and a confirmation. A transfer form maps to
 * columns by position: the name tables pair index i with ElemSp[i+1] or wlasne[i+1]. Posts the
 * module makes itself clear PytajPost, so the empty-name question is never asked twice for one
 * post.
 */
#include "transfers/ModPrzelew.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatWyswietlania.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Zaokraglanie.h"
#include "transfers/KazdyRekord.h"
#include "transfers/PrzelewTeksty.h"

namespace {

// Order matters: position i pairs with ElemSp[i + 1] or wlasne[i + 1] of the form, and kWlasne[2]
// (KWOTA) is handled as a number.
const char* const kOdbiorca[] = {"ODB_NAZWA", "ODB_ADRES", "ODB_RACHUN", "ODB_WBANKU"};
const char* const kZleceniodawca[] = {"ZLC_NAZWA", "ZLC_ADRES", "ZLC_RACHUN", "ZLC_WBANKU", "US_TYPID", "US_IDENT"};
const char* const kWlasne[] = {"TYTULEM1", "TYTULEM2", "KWOTA", "DATA", "US_OKRES", "US_FORMUL", "US_DECYZ"};

// An amount as the form shows it ("1.234,50") or as a plain number.
double CzytajKwote(QString t)
{
    // With a comma present, dots are thousands separators and the comma is the decimal point:
    // "1.234,50" becomes "1234.50", which gives 1234.5. Without a comma a dot is the decimal
    // point, so "12.5" gives 12.5.
    t = t.trimmed();
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    t.remove(u' ');
    bool ok = false;
    const double k = t.toDouble(&ok);
    // Text that is not a number raises EMojeBledy with the cleaned text. A good value is rounded
    // to 2 decimals.
    if (!ok)
        throw EMojeBledy(QStringLiteral("Niepoprawna kwota przelewu: ") + t);
    return static_cast<double>(Zaokraglij(2, k));
}


} // namespace

TModPrzelew::TModPrzelew(QObject* wlasciciel, Tfirma& firma, bool tylkoOdczyt, const Tuzytkownik& uzytkownik)
    : QObject(wlasciciel), Ftabela(QLatin1String(TBL_PRZELEWY)), Ffirma(firma), FtylkoOdczyt(tylkoOdczyt),
      m_uzytkownik(uzytkownik)
{
    DSPrzelewy = KreujZapytanie(this, QStringLiteral("DSPrzelewy"), WymaganaBazaFirmy(firma.Baza(), "Przelewy"), TtekstSQL(),
                                nullptr);
    DeklarujPola(*DSPrzelewy, Ftabela);
    // The flag latches at ODB_ADRES, so Fkolumny takes that column and every later one in
    // declaration order. The list is empty when ODB_ADRES is not declared. Powielanie copies
    // exactly these columns.
    bool opis = false;
    for (const TdeklKolumny& k : DeklaracjaTabeli(Ftabela).kolumny) {
        opis = opis || k.nazwa == QLatin1String("ODB_ADRES");
        if (opis)
            Fkolumny << k.nazwa;
    }
    Ffiltr = std::make_unique<TfiltrZdarz>(DSPrzelewy, 100);
    FuserINI.Czytaj(Ffirma);
    DSPrzelewy->PrzedWstawieniem = [this](ZbiorDanych&) { PrzedWstawieniem(); };
    // After an insert, the ordering party from aFizle[0] is written with its tax fields (six
    // fields).
    DSPrzelewy->PoWstawieniu = [this](ZbiorDanych&) { WstawOpisFirmy(FuserINI.aFizle[0], true); };
    DSPrzelewy->PrzedZapisem = [this](ZbiorDanych&) { PrzedZapisem(); };
    DSPrzelewy->PrzedUsunieciem = [this](ZbiorDanych&) { PrzedUsunieciem(); };
    // Editing a module opened read-only is aborted.
    DSPrzelewy->PrzedEdycja = [this](ZbiorDanych&) {
        if (FtylkoOdczyt)
            Przerwij();
    };
}

TModPrzelew::~TModPrzelew()
{
    // The filter is released before the dataset it was built on is closed.
    Ffiltr.reset();
    try {
        DSPrzelewy->Zamknij();
    } catch (...) {
        // Closing only cancels an edit left open; the window has posted what it could.
    }
}

// A name lookup is made on every call.
Pole* TModPrzelew::P(const char* nazwa) const { return DSPrzelewy->PoleONazwie(QString::fromLatin1(nazwa)); }

void TModPrzelew::PrzedWstawieniem()
{
    // The grant is consumed whether or not the insert goes on, so each insert needs a fresh
    // PozwolWstawic.
    const bool wolno = FinsertOk;
    FinsertOk = false;
    if (!wolno || FtylkoOdczyt)
        Przerwij();
}

void TModPrzelew::PrzedZapisem()
{
    if (!m_uzytkownik.PrawoZapisuParam(true))
        Przerwij();
    // PytajPost is reset on every post, so clearing it affects only the next post.
    const bool pytaj = PytajPost;
    PytajPost = true;
    // Choosing to fill the empty name aborts the post. Declining posts the row with the name
    // empty.
    if (pytaj && P("ODB_NAZWA")->Tekst().trimmed().isEmpty()
        && PytanieTakNie(QStringLiteral("Nie wypełniono pola \"%1\".|Czy chcesz wypełnić pole  ?")
                             .arg(P("ODB_NAZWA")->Etykieta()),
                         mrTak))
        Przerwij();
}

void TModPrzelew::PrzedUsunieciem()
{
    // A delete needs both the write right and the clerk's confirmation.
    if (!m_uzytkownik.PrawoZapisuParam(true) || !PytanieOkAnuluj(QStringLiteral("Czy usunąć rekord ?"), mrOK))
        Przerwij();
}

void TModPrzelew::OtworzBaze()
{
    // An open module is left as it is, on its current row.
    if (Aktywny())
        return;
    OtworzDataSet(DSPrzelewy, TtekstSQL(QStringLiteral(" SELECT * FROM ") + Ftabela), QStringLiteral("DATA"),
                  FtylkoOdczyt);
    // When there is no bookmark (0 or less) or the bookmarked transfer is gone, the first row is
    // shown.
    const int zakladka = CzytajOstatniPrzelew(Ffirma);
    if (zakladka <= 0 || !LokalizujID(DSPrzelewy, zakladka, true))
        DSPrzelewy->Pierwszy();
}

void TModPrzelew::ZapiszZakladke()
{
    // An empty set stores 0, which OtworzBaze treats as no bookmark.
    if (Aktywny())
        ZapiszOstatniPrzelew(Ffirma, DSPrzelewy->Pusty() ? 0 : IDRekordu(DSPrzelewy));
}

void TModPrzelew::Zamknij() { DSPrzelewy->Zamknij(); }

void TModPrzelew::Odswiez()
{
    if (Aktywny())
        OdswiezDS(DSPrzelewy);
}

void TModPrzelew::ZapiszZmiany()
{
    if (!BezpiecznyPost())
        return;
    // The key is taken before the reopen; 0 for an empty set, in which case no locate follows.
    const int klucz = DSPrzelewy->Pusty() ? 0 : IDRekordu(DSPrzelewy);
    OtworzDataSet(DSPrzelewy, TtekstSQL(), DSPrzelewy->PolaIndeksu(), DSPrzelewy->TylkoDoOdczytu);
    if (klucz > 0)
        LokalizujID(DSPrzelewy, klucz, true);
}

bool TModPrzelew::Aktywny() const { return DSPrzelewy->Aktywny(); }

bool TModPrzelew::StanEdycji() const { return DSPrzelewy->JestEdycja(); }

// True only when the filter is active and the dataset is actually filtered.
bool TModPrzelew::Filtrowanie() const { return Ffiltr->JestAktywny() && DSPrzelewy->Filtrowany(); }

bool TModPrzelew::MoznaZmienic() const { return Aktywny() && !DSPrzelewy->TylkoDoOdczytu; }

void TModPrzelew::BlokujZapis()
{
    if (!Aktywny() || !BezpiecznyPost())
        return;
    // Toggle trace: a modifiable set (TylkoDoOdczytu false) gives true, so it is locked. A locked
    // set gives false, so it is unlocked. With FtylkoOdczyt the result is always true.
    const bool tylkoOdczyt = FtylkoOdczyt || !DSPrzelewy->TylkoDoOdczytu;
    const int klucz = DSPrzelewy->Pusty() ? 0 : IDRekordu(DSPrzelewy);
    OtworzDataSet(DSPrzelewy, TtekstSQL(), DSPrzelewy->PolaIndeksu(), tylkoOdczyt);
    if (klucz > 0)
        LokalizujID(DSPrzelewy, klucz, true);
}

void TModPrzelew::EdytujDane()
{
    // Only an open, non-empty set that is not already in edit is put into edit.
    if (Aktywny() && !StanEdycji() && !DSPrzelewy->Pusty())
        DSPrzelewy->Edytuj();
}

bool TModPrzelew::BezpiecznyPost()
{
    // Nothing is in edit, so there is nothing to post.
    if (!Aktywny() || !StanEdycji())
        return true;
    if (P("ODB_NAZWA")->Tekst().trimmed().isEmpty()
        && PytanieTakNie(QStringLiteral("Nie wypełniono pola \"%1\".|Czy chcesz wypełnić pole  ?")
                             .arg(P("ODB_NAZWA")->Etykieta()),
                         mrTak))
        return false;
    // The question was asked just above, so PrzedZapisem must not ask it again. The flag is
    // restored on every path out.
    PytajPost = false;
    try {
        ZatwierdzDSlubBlad(DSPrzelewy);
    } catch (const EPrzerwanie&) {
        PytajPost = true;
        return false;
    } catch (...) {
        PytajPost = true;
        throw;
    }
    PytajPost = true;
    return true;
}

void TModPrzelew::Powielanie()
{
    if (!Aktywny() || DSPrzelewy->Pusty() || !BezpiecznyPost())
        return;
    // The values are taken before Dopisz, because the append moves off the source row.
    std::vector<QVariant> zapamietane;
    for (const QString& k : Fkolumny)
        zapamietane.push_back(DSPrzelewy->PoleONazwie(k)->Wartosc());
    // Without this grant PrzedWstawieniem would abort the append.
    FinsertOk = true;
    DSPrzelewy->Dopisz();
    for (int i = 0; i < Fkolumny.size(); ++i)
        DSPrzelewy->PoleONazwie(Fkolumny[i])->UstawWartosc(zapamietane[static_cast<size_t>(i)]);
}

void TModPrzelew::SzukajKlucza(const QString& pytanie, const QString& klucz)
{
    if (!Aktywny() || klucz.isEmpty() || !BezpiecznyPost())
        return;
    const QString nazwa = QStringLiteral("ODB_NAZWA");
    // The first word of the current order is compared case-blind. When the rows are in another
    // order and the clerk agrees, they are reopened by recipient name on the same row. When the
    // clerk declines, the search still runs in the current order.
    if (DSPrzelewy->PolaIndeksu().section(u' ', 0, 0).compare(nazwa, Qt::CaseInsensitive) != 0
        && PytanieOkAnuluj(pytanie, mrOK)) {
        const int klucz0 = DSPrzelewy->Pusty() ? 0 : IDRekordu(DSPrzelewy);
        OtworzDataSet(DSPrzelewy, TtekstSQL(), nazwa + QStringLiteral(" CIS"), DSPrzelewy->TylkoDoOdczytu);
        if (klucz0 > 0)
            LokalizujID(DSPrzelewy, klucz0, true);
    }
    // Finds the first row whose name starts with the key, case-blind.
    LocateEXPole(DSPrzelewy, P("ODB_NAZWA"), klucz, loBezWielkosci | loCzescKlucza, true);
}

void TModPrzelew::Informuj(int& ile, double& suma)
{
    ile = 0;
    suma = 0;
    KazdyRekord(DSPrzelewy, [&] {
        ++ile;
        // The running sum is rounded to 2 decimals at each step, so 0.1 + 0.2 is kept as 0.3.
        suma = static_cast<double>(Zaokraglij(2, suma + P("KWOTA")->Liczba()));
    });
}

void TModPrzelew::WstawOdbiorce(const TstronaPrzelewu& s)
{
    EdytujDane();
    // Name, address, account and bank come from ElemSp[1..4].
    for (int i = 0; i < 4; ++i)
        P(kOdbiorca[i])->UstawTekst(s.ElemSp[i + 1]);
}

void TModPrzelew::WstawOpisFirmy(const TstronaPrzelewu& s, bool zPodatkiem)
{
    EdytujDane();
    // Six fields with the tax identification (US_TYPID, US_IDENT), otherwise the first four.
    for (int i = 0; i < (zPodatkiem ? 6 : 4); ++i)
        P(kZleceniodawca[i])->UstawTekst(s.ElemSp[i + 1]);
}

void TModPrzelew::WstawBlankiet(const TdanePrzelewu& d)
{
    // A pending edit must post first; otherwise the blank is not inserted.
    if (!BezpiecznyPost())
        Przerwij();
    FinsertOk = true;
    DSPrzelewy->Dopisz();
    try {
        for (int i = 0; i < 4; ++i)
            P(kOdbiorca[i])->UstawTekst(d.StrOdbior.ElemSp[i + 1]);
        for (int i = 0; i < 6; ++i)
            P(kZleceniodawca[i])->UstawTekst(d.StrZlecaj.ElemSp[i + 1]);
        for (int i = 0; i < 7; ++i) {
            const QString& t = d.wlasne[i + 1];
            // Position 2 is KWOTA: a blank amount leaves the field null, otherwise the text is
            // parsed. A parse error cancels the new row and raises again.
            if (i == 2)
                t.trimmed().isEmpty() ? P("KWOTA")->Czysc() : P("KWOTA")->UstawLiczbe(CzytajKwote(t));
            else
                P(kWlasne[i])->UstawTekst(t);
        }
        // Remarks are not part of the form, so the new row starts with them empty.
        P("UWAGI1")->Czysc();
        P("UWAGI2")->Czysc();
    } catch (...) {
        DSPrzelewy->Anuluj();
        throw;
    }
    // The empty-name question is not asked for a form being stored. The flag is restored whether
    // the post succeeds or raises.
    PytajPost = false;
    try {
        ZatwierdzDSlubBlad(DSPrzelewy);
    } catch (...) {
        PytajPost = true;
        throw;
    }
    PytajPost = true;
}

void TModPrzelew::WydajBlankiet(TdanePrzelewu& d) const
{
    d.czysc();
    for (int i = 0; i < 4; ++i)
        d.StrOdbior.ElemSp[i + 1] = P(kOdbiorca[i])->Tekst();
    for (int i = 0; i < 6; ++i)
        d.StrZlecaj.ElemSp[i + 1] = P(kZleceniodawca[i])->Tekst();
    for (int i = 0; i < 7; ++i)
        d.wlasne[i + 1] = P(kWlasne[i])->Tekst();
    const Pole* kwota = P("KWOTA");
    // wlasne[3] (KWOTA) is overwritten with the formatted amount in place of the raw text: empty
    // when null, otherwise with a grouping separator and 2 decimals.
    d.wlasne[3] = kwota->JestNull() ? QString() : FormatujLiczbe(kwota->Liczba(), QStringLiteral("#,##0.00"));
}

bool TModPrzelew::JestDataOdbiorca(const QString& nazwa, const QString& data)
{
    bool jest = false;
    KazdyRekord(DSPrzelewy, [&] {
        // Needs an exact DATA text match and a PorownajPL match of the name. After a hit, the
        // remaining rows are still visited, but the comparison is short-circuited.
        jest = jest || (P("DATA")->Tekst() == data && PorownajPL(P("ODB_NAZWA")->Tekst(), nazwa, true) == 0);
    });
    return jest;
}
