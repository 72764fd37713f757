/*
 * Holds one contact book's dataset: the rows of the contacts table in the technical database whose
 * RODZAJ equals the book number, with the book's settings and the open firm's bookmark.
 * CzytajKontakt must run before OtworzBaze, which picks the main field and sort order from the
 * book's type, and Zamknij writes the bookmark back. Dataset hooks enforce read-only mode, write
 * rights, a filled main field and a delete confirmation however a change is reached. A drag
 * between two modules goes through the file-wide FzrodloDrag: the source registers on start, the
 * target asks it to rewrite RODZAJ to the target's book, and the source refreshes at the end.
 * Label addresses and a deduplicated e-mail list with its file bytes are built from the same rows.
 */
#include "transfers/ModKontakty.h"

#include "database/Firma.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/StronyKodowe.h"
#include "transfers/KazdyRekord.h"

#include <QSet>
#include <algorithm>

namespace {

// The one module a contact is being dragged from.
TModKontakty* FzrodloDrag = nullptr;

const QString kNieMoznaPrzeciagnac = QStringLiteral(
    "XNie można przeciągnąć pozycji. Musisz zakończyć edycję|na planszy, do której chcesz przeciągnąć pozycję");

QString Tekst(const ZbiorDanych* ds, const char* pole) { return ds->PoleONazwie(QString::fromLatin1(pole))->Tekst(); }


} // namespace

TModKontakty::TModKontakty(QObject* wlasciciel, Tfirma& firma, bool tylkoOdczyt)
    : QObject(wlasciciel), Ftabela(QLatin1String(TBL_KONTAKTY)),
      FkontaktyIni(firma.Instalacja().BazaTechniczna().ModulBazy()), FtylkoOdczyt(tylkoOdczyt), Ffirma(firma),
      m_uzytkownik(&firma.Uzytkownik())
{
    Kontakty = KreujZapytanie(this, QStringLiteral("DSKontakty"), firma.Instalacja().BazaTechniczna().Baza(), TtekstSQL(),
                             nullptr);
    DeklarujPola(*Kontakty, Ftabela);
    FpoleRodzaj = Kontakty->PoleONazwie(QStringLiteral("RODZAJ"));
    Ffiltr = std::make_unique<TfiltrZdarz>(Kontakty, 8);
    Kontakty->PrzedWstawieniem = [this](ZbiorDanych&) { PrzedWstawieniem(); };
    // Every new row takes this book's number, so it stays inside the book's WHERE clause.
    Kontakty->PoWstawieniu = [this](ZbiorDanych&) { FpoleRodzaj->UstawTekst(QString::number(FopisKontakt.Rodzaj)); };
    Kontakty->PrzedZapisem = [this](ZbiorDanych&) { PrzedZapisem(); };
    Kontakty->PrzedUsunieciem = [this](ZbiorDanych&) { PrzedUsunieciem(); };
    Kontakty->PrzedEdycja = [this](ZbiorDanych&) {
        if (FtylkoOdczyt)
            Przerwij();
    };
}

TModKontakty::~TModKontakty()
{
    if (FzrodloDrag == this)
        FzrodloDrag = nullptr;
    // The filter, built over Kontakty, is dropped before the dataset is closed.
    Ffiltr.reset();
    try {
        Kontakty->Zamknij();
    } catch (...) {
        // Closing only cancels an edit left open; the window has posted what it could.
    }
}

const QStringList& TModKontakty::PolaSortowania()
{
    static const QStringList p = {QStringLiteral("F_FIRMA"), QStringLiteral("F_MIASTO"), QStringLiteral("O_OSOBA"),
                                  QStringLiteral("O_MIASTO"), QStringLiteral("FILTR")};
    return p;
}

void TModKontakty::CzytajKontakt(int NrKontaktu)
{
    FopisKontakt = TopisKontaktow{};
    // Out-of-range numbers are clamped: -3 opens book 0, and a number past the last book opens the
    // last.
    FopisKontakt.Rodzaj = std::clamp(NrKontaktu, 0, LiczbaKsiazekKontaktow - 1);
    FkontaktyIni.CzytKontakty(FopisKontakt);
    // The bookmark is the open firm's.
    FkontaktyIni.CzytZakladke(Ffirma, FopisKontakt);
}

void TModKontakty::OtworzBaze()
{
    // Person books are keyed by the person's name, the others by the firm name; this field drives
    // the sort, the key search and the empty-field check.
    FpoleGlowne = Kontakty->PoleONazwie(FopisKontakt.TypOsoba ? QStringLiteral("O_OSOBA") : QStringLiteral("F_FIRMA"));
    FpoleSortuj = FpoleGlowne->NazwaPola();
    // The book number is a bound value, never SQL text.
    OtworzDataSet(Kontakty,
                  TtekstSQL(QStringLiteral(" SELECT * FROM ") + Ftabela + QStringLiteral(" WHERE ")) +
                      ss_PoleRowne(FpoleRodzaj, QString::number(FopisKontakt.Rodzaj)),
                  FpoleSortuj + QStringLiteral(" CIS"), FtylkoOdczyt);
    // A bookmark of 0 means none; one whose record has gone, moved or deleted, leaves the set on
    // its first record.
    if (FopisKontakt.Zakladka > 0 && !LokalizujID(Kontakty, FopisKontakt.Zakladka, true))
        Kontakty->Pierwszy();
}

bool TModKontakty::Zamknij()
{
    if (!Aktywny())
        return true;
    // An edit that cannot be posted keeps the book open and returns false, so the caller can
    // refuse the close.
    if (!BezpiecznyPost())
        return false;
    // The current record's ID, or 0 for an empty book, so the next opening skips locating.
    FopisKontakt.Zakladka = Kontakty->Pusty() ? 0 : IDRekordu(Kontakty);
    FkontaktyIni.PiszZakladke(Ffirma, FopisKontakt);
    Ffiltr->WylaczFiltrowanie();
    Kontakty->Zamknij();
    return true;
}

bool TModKontakty::Aktywny() const { return Kontakty->Aktywny(); }

bool TModKontakty::MoznaZmienic() const { return Aktywny() && !Kontakty->TylkoDoOdczytu; }

bool TModKontakty::WstanieEdycji() const { return Kontakty->JestEdycja(); }

bool TModKontakty::JestFiltr() const { return Ffiltr->JestAktywny() && Kontakty->Filtrowany(); }

bool TModKontakty::UstawEdycje()
{
    // An edit is never started on a closed or empty set; true only when the set is, or now is, in
    // the Edycja state.
    if (!WstanieEdycji() && Aktywny() && !Kontakty->Pusty())
        Kontakty->Edytuj();
    return Kontakty->Stan() == TstanZbioru::Edycja;
}

bool TModKontakty::BrakPolaGlownego() const
{
    return Aktywny() && WstanieEdycji() && FpoleGlowne && FpoleGlowne->Tekst().trimmed().isEmpty();
}

bool TModKontakty::PustePoleStop()
{
    if (!BrakPolaGlownego())
        return false;
    Komunikat(QStringLiteral("!Nie wypełniono pola \"%1\" - należy wypełnić to pole").arg(FpoleGlowne->Etykieta()));
    return true;
}

bool TModKontakty::BezpiecznyPost()
{
    if (!Aktywny() || !WstanieEdycji())
        return true;
    if (PustePoleStop())
        return false;
    // FpytajPost false tells PrzedZapisem the main field was just checked, so the post does not
    // warn twice; exceptions other than EPrzerwanie pass on to the caller.
    FpytajPost = false;
    try {
        ZatwierdzDSlubBlad(Kontakty);
    } catch (const EPrzerwanie&) {
        // A refusal that has shown its message (no write right) keeps the edit.
        FpytajPost = true;
        return false;
    }
    FpytajPost = true;
    return true;
}

void TModKontakty::ZapiszZmiany()
{
    if (!BezpiecznyPost())
        return;
    OdswiezDS(Kontakty);
}

void TModKontakty::ZmienBlokujZapis()
{
    if (!BezpiecznyPost())
        return;
    // A window opened read-only stays read-only; otherwise the mode flips, a writable set
    // reopening read-only and a read-only one writable.
    const bool tylkoOdczyt = FtylkoOdczyt || !Kontakty->TylkoDoOdczytu;
    // The current record's ID is kept so the same record is found again after reopening.
    const int klucz = Kontakty->Pusty() ? 0 : IDRekordu(Kontakty);
    OtworzDataSet(Kontakty, TtekstSQL(), Kontakty->PolaIndeksu(), tylkoOdczyt);
    if (klucz > 0)
        LokalizujID(Kontakty, klucz, true);
}

void TModKontakty::SzukajKlucza(const QString& tekst)
{
    if (!BezpiecznyPost() || tekst.isEmpty())
        return;
    LocateEXPole(Kontakty, FpoleGlowne, tekst, loBezWielkosci | loCzescKlucza, true);
}

int TModKontakty::LiczbaRekordow()
{
    // A pending edit is posted first so the count includes it; a refused post is ignored and the
    // count still returned.
    BezpiecznyPost();
    return Kontakty->LiczbaRekordow();
}

void TModKontakty::PrzedWstawieniem()
{
    // FlegalnyInsert is one-shot: false blocks exactly the next insert and then reverts to true,
    // while read-only mode blocks every insert.
    const bool wolno = FlegalnyInsert;
    FlegalnyInsert = true;
    if (!wolno || FtylkoOdczyt)
        Przerwij();
}

void TModKontakty::PrzedZapisem()
{
    // Rights are checked where the book is written, however it was reached.
    if (FtylkoOdczyt || !WymaganyUzytkownik(m_uzytkownik, "Kontakty").PrawoZapisuParam(true))
        Przerwij();
    // FpytajPost is one-shot in the same way: after BezpiecznyPost's own check it is false for one
    // post only, so posts reached from elsewhere still get the empty-field check.
    const bool pytaj = FpytajPost;
    FpytajPost = true;
    if (pytaj && PustePoleStop())
        Przerwij();
}

void TModKontakty::PrzedUsunieciem()
{
    if (FtylkoOdczyt || !WymaganyUzytkownik(m_uzytkownik, "Kontakty").PrawoZapisuParam(true))
        Przerwij();
    // Even with the write right, the delete goes ahead only after the user confirms.
    if (!PytanieOkAnulujOknaNagl(nullptr, QStringLiteral("Kontakty"), QStringLiteral("Czy usunąć rekord ?"), 1))
        Przerwij();
}

// ------------------------------------------------------------- drag and drop

void TModKontakty::NadawcaZaczynaDrag()
{
    FzmienionoDrag = false;
    FzrodloDrag = this;
    // A closed or empty book puts an empty firm on the record clipboard rather than none.
    TpublicznySejfFirm f;
    if (Aktywny() && !Kontakty->Pusty()) {
        f.FirmaNazwa = Tekst(Kontakty, "F_FIRMA");
        f.FirmaNIP = Tekst(Kontakty, "F_NIP");
        f.FirmaUlica = Tekst(Kontakty, "F_ULICADOM");
        f.FirmaKod = Tekst(Kontakty, "F_KOD");
        f.FirmaMiasto = Tekst(Kontakty, "F_MIASTO");
        f.FirmaBank = Tekst(Kontakty, "BANK");
        f.FirmaKonto = Tekst(Kontakty, "RACHUNEK");
    }
    SchowekRekordow.WlozFirme(f);
}

int TModKontakty::NadawcaDostosujDrag(int nowyRodzaj)
{
    // Refused with the message when there is nothing to move or this book has an edit open.
    WymagajKomunikat(Aktywny() && !Kontakty->Pusty() && !WstanieEdycji(), kNieMoznaPrzeciagnac);
    // The ID is taken before the change because the record leaves this book's query once RODZAJ
    // changes, and the target locates it by this key; dragging from book 2 onto book 5 sets RODZAJ
    // to 5.
    const int klucz = IDRekordu(Kontakty);
    Kontakty->Edytuj();
    FpoleRodzaj->UstawTekst(QString::number(nowyRodzaj));
    try {
        FpytajPost = false;
        ZatwierdzDSlubBlad(Kontakty);
    } catch (...) {
        // Nothing moves: the record stays in its book as it was.
        FpytajPost = true;
        if (Kontakty->JestEdycja())
            Kontakty->Anuluj();
        throw;
    }
    FpytajPost = true;
    // This flag makes NadawcaKonczyDrag refresh the source, so the moved row leaves its grid.
    FzmienionoDrag = true;
    return klucz;
}

void TModKontakty::NadawcaKonczyDrag()
{
    if (FzrodloDrag == this)
        FzrodloDrag = nullptr;
    // The clipboard is emptied at every drag end, whether a record moved or not.
    SchowekRekordow.Oproznij();
    if (FzmienionoDrag && Aktywny()) {
        FzmienionoDrag = false;
        Kontakty->Odswiez();
    }
}

void TModKontakty::OdbiorcaWstawiaDrag()
{
    TModKontakty* zrodlo = FzrodloDrag;
    // With no drag under way, or a drop back onto its own book, nothing happens.
    if (!zrodlo || zrodlo == this)
        return;
    WymagajKomunikat(!WstanieEdycji(), kNieMoznaPrzeciagnac);
    WymagajKomunikat(MoznaZmienic(), QStringLiteral("XTa plansza kontaktów jest tylko do odczytu !"));
    const int klucz = zrodlo->NadawcaDostosujDrag(FopisKontakt.Rodzaj);
    // The target refreshes so the moved record appears in its query, then selects it by the
    // source's key.
    Kontakty->Odswiez();
    LokalizujID(Kontakty, klucz, false);
}

bool TModKontakty::TrwaProcesDrag() { return FzrodloDrag != nullptr; }

TModKontakty* TModKontakty::ZrodloDrag() { return FzrodloDrag; }

// ------------------------------------------------------------ addresses, e-mail

void TModKontakty::AdresaciWpiszAdresy(TAdresaci& A, bool Zastepuj)
{
    const bool osoby = FopisKontakt.TypOsoba;
    KazdyRekord(Kontakty, [&] {
        const auto t = [this](const char* p) { return Tekst(Kontakty, p); };
        if (osoby) {
            A.dopisz(true, t("O_OSOBA"), t("O_ULICADOM"), t("O_KOD") + QStringLiteral("  ") + t("O_MIASTO"));
        } else if (Zastepuj && !t("K_MIASTO").trimmed().isEmpty()) {
            A.dopisz(true, t("F_FIRMA"), t("K_ULICADOM"), t("K_KOD") + QStringLiteral("  ") + t("K_MIASTO"));
        } else {
            A.dopisz(true, t("F_FIRMA"), t("F_ULICADOM"), t("F_KOD") + QStringLiteral("  ") + t("F_MIASTO"));
        }
    });
}

QStringList LinieEmail(const QString& fEmail, const QString& oEmail, const QString& firma)
{
    const QString a = fEmail.trimmed(), b = oEmail.trimmed();
    // Both addresses are trimmed; if they are equal ignoring case only the firm's is kept, so one
    // address is not listed twice.
    const QString tekst = a.compare(b, Qt::CaseInsensitive) != 0 ? QString(a + QLatin1Char(' ') + b).trimmed() : a;
    QStringList linie;
    for (const QString& w : tekst.split(QLatin1Char(' '))) {
        if (w.isEmpty() || !w.contains(QLatin1Char('@')))
            break;
        linie << w + QLatin1Char(';') + QString(std::max(0, 39 - int(w.size())), QLatin1Char(' ')) + firma;
    }
    return linie;
}

void TModKontakty::ProcesEmaileSpis(QStringList& spis)
{
    spis.clear();
    QSet<QString> byly;
    KazdyRekord(Kontakty, [&] {
        for (const QString& l : LinieEmail(Tekst(Kontakty, "F_EMAIL"), Tekst(Kontakty, "O_EMAIL"),
                                           Tekst(Kontakty, "F_FIRMA"))) {
            // The key is the whole case-folded line, firm name included, so one address under two
            // firms is listed twice.
            const QString klucz = l.toCaseFolded();
            if (byly.contains(klucz))
                continue;
            byly.insert(klucz);
            spis << l;
        }
    });
}

QByteArray BajtySpisuEmail(const QStringList& spis)
{
    const QString tekst = ListaNaTekst(spis, true);
    int zastapione = 0;
    // Code page 1250 is used when every character fits it; if any had to be replaced, the list
    // goes out as UTF-8 behind a byte order mark.
    const QByteArray ansi = KodujBezZamiennikow(tekst, KodStrony_1250, zastapione);
    if (zastapione == 0)
        return ansi;
    return ZnacznikBOM(Kot_UTF8) + tekst.toUtf8();
}
