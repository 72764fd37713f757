/*
 * Keeps the texts of the program's drop-down lists as one INI-style parameter text in the
 * database, split into five named sections of comment lines and item lines. TrekordKtxIni parses
 * and rebuilds that text and reads it from the database or writes it back. When changes are saved,
 * only the sections changed locally are merged onto the text stored at that moment. One static
 * record (ListyKontekstu) feeds the popups, which for four sections put built-in items before the
 * stored ones, and TopisKontekst edits a copy of it one section at a time and installs the saved
 * result on OK.
 */
#include "shell/ListyKontekstu.h"

#include "database/ModulBazy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Scalanie.h"
#include "framework/core/StronyKodowe.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lines are stored with CRLF endings, both in the record and in the text written back.
const QString kCRLF = QStringLiteral("\r\n");

// Trailing blanks and control characters (below code 33) go.
QString BezKoncowek(const QString& s)
{
    // For example "abc \t\r" is cut to "abc"; leading blanks stay, so an item's indentation is
    // kept.
    qsizetype k = s.size();
    while (k > 0 && s.at(k - 1).unicode() < 33)
        --k;
    return s.left(k);
}

QStringList Linie(const QString& tekst)
{
    QStringList l;
    TekstNaListe(tekst, l, true);
    return l;
}

// A case-blind comparison through UpperPL, used both for section names and for matching list
// items.
bool RowneBezWielkosci(const QString& a, const QString& b) { return UpperPL(a) == UpperPL(b); }

} // namespace

const TTabKtxIni& SekcjeKtxIni()
{
    // The stored section names in section index order. JestSekcja finds sections by these
    // spellings, "Tyb_badań_lekarskich" included, so they must match the text held in the
    // database.
    static const TTabKtxIni s = {QStringLiteral("Grupa"), QStringLiteral("Charakter_zatrudn"),
                                 QStringLiteral("Okres_zatrudnienia"), QStringLiteral("Tyb_badań_lekarskich"),
                                 QStringLiteral("Typ_szkolenia")};
    return s;
}

QString WbudowanePozycjeKtx(int sekcja)
{
    // Built-in items of each section by index; section 0 (Grupa) has none, and WydajListeKontekstu
    // returns its stored items alone.
    static const QStringList wbudowane[LiczbaSekcjiKtx] = {
        {},
        {QStringLiteral("Pracow. fizyczny"), QStringLiteral("Pracow. umysłowy"), QStringLiteral("X Umowa zlecenie"),
         QStringLiteral("X Umowa o dzieło"), QStringLiteral("X Um.pracy nakładcz."), QStringLiteral("X Umowa inna"),
         QStringLiteral("Uczeń"), QStringLiteral("Stażysta")},
        {QStringLiteral("na czas nieokreślony"), QStringLiteral("na czas określony"),
         QStringLiteral("na okres próbny"), QStringLiteral("na wykonanie pracy")},
        {QStringLiteral("Wstępne"), QStringLiteral("Okresowe"), QStringLiteral("Kontrolne")},
        {QStringLiteral("Wstępne"), QStringLiteral("Okresowe")},
    };
    // A section number out of range gives an empty text.
    if (sekcja < 0 || sekcja >= LiczbaSekcjiKtx)
        return {};
    return ListaNaTekst(wbudowane[sekcja], true);
}

// ------------------------------------------------------------------ the record

void TrekordKtxIni::Czysc()
{
    aKomenta.fill(QString());
    aPozycje.fill(QString());
}

bool TrekordKtxIni::JestSekcja(const QString& nazwa, int& indeks) const
{
    // Searches from the last section down; on a miss indeks is set to -1, so callers may test
    // either the index or the result.
    for (indeks = LiczbaSekcjiKtx - 1; indeks >= 0; --indeks)
        if (RowneBezWielkosci(SekcjeKtxIni()[indeks], nazwa))
            return true;
    indeks = -1;
    return false;
}

bool TrekordKtxIni::WydanoPozycje(const QString& nazwa, QString& tekst) const
{
    int i = -1;
    // tekst is cleared first, so a name that is not a section leaves it empty.
    tekst.clear();
    if (!JestSekcja(nazwa, i))
        return false;
    tekst = aPozycje[i];
    return true;
}

void TrekordKtxIni::CzytajTekst(const QString& tekst)
{
    Czysc();
    // Lines before the first recognised header, and lines under an unknown header (JestSekcja sets
    // -1 there), are dropped.
    int sekcja = -1;
    for (const QString& surowa : Linie(tekst)) {
        const QString linia = BezKoncowek(surowa);
        const QString przyciete = linia.trimmed();
        // A header is read up to the first ']': "[ Grupa ] ; x" names Grupa, and without a ']' the
        // rest of the line is taken.
        if (przyciete.startsWith(QLatin1Char('['))) {
            QString nazwa = przyciete.mid(1);
            const qsizetype k = nazwa.indexOf(QLatin1Char(']'));
            if (k >= 0)
                nazwa.truncate(k);
            JestSekcja(nazwa.trimmed(), sekcja);
            continue;
        }
        // Blank lines are skipped. A line starting with ';' after leading blanks goes to its
        // section's comments, any other line to its items, each kept with its leading blanks and
        // followed by CRLF.
        if (sekcja < 0 || linia.isEmpty())
            continue;
        (przyciete.startsWith(QLatin1Char(';')) ? aKomenta : aPozycje)[sekcja] += linia + kCRLF;
    }
}

QString TrekordKtxIni::TekstIni() const
{
    QString t;
    // Each section is written as its header, its comments, its items and three CRLFs; CzytajTekst
    // skips those blank separator lines when the text is read again.
    for (int i = 0; i < LiczbaSekcjiKtx; ++i)
        t += QLatin1Char('[') + SekcjeKtxIni()[i] + QLatin1Char(']') + kCRLF + aKomenta[i] + aPozycje[i] + kCRLF +
             kCRLF + kCRLF;
    return t;
}

void TrekordKtxIni::PublicCzytajIni(TModulBazy* baza)
{
    // The record is cleared first. A database error gets a warning appended saying the lists were
    // not loaded and is rethrown, which leaves the record empty.
    Czysc();
    QString tekst;
    try {
        Wymagaj(baza != nullptr);
        tekst = baza->Dok_WydajTT_Param(TparamIni::KontekstIni);
    } catch (EMojeBledy& e) {
        e.UstawKomunikat(e.Komunikat() + QStringLiteral("\r\n\r\nNIE WCZYTANO TREŚCI ROZWIJALNYCH LIST WYBORU !\r\n"
                                                        "Należy zrestartować program, a jeśli to nie pomoże, zbadać\r\n"
                                                        "dokładnie przyczynę i ewentualnie odtworzyć plik z kopii."));
        throw;
    }
    CzytajTekst(tekst);
}

void TrekordKtxIni::PublicZapiszIni(TModulBazy* baza) const
{
    Wymagaj(baza != nullptr);
    // The whole text of all five sections replaces the stored parameter.
    baza->Dok_LadujTT_Param(TparamIni::KontekstIni, TekstIni());
}

namespace {

// The entries of one list changed here from przed, merged onto teraz case-blind
// (as the popups compare them); nothing stored meanwhile, the list as made here.
QString ScalPozycje(const QString& przed, const QString& tutaj, const QString& teraz)
{
    // If the store has not changed since reading, the local list is taken as it is, without a
    // merge.
    if (teraz == przed)
        return tutaj;
    return ListaNaTekst(ScalListe(Linie(przed), Linie(tutaj), Linie(teraz), true), true);
}

} // namespace

TrekordKtxIni TrekordKtxIni::ZapiszZmianyIni(TModulBazy* baza, const TrekordKtxIni& przed) const
{
    Wymagaj(baza != nullptr);
    TrekordKtxIni wynik;
    // Dok_ZmienTT_Param hands the lambda the currently stored text and stores what it returns;
    // wynik ends as the merged record, which the caller installs as the shared one.
    baza->Dok_ZmienTT_Param(TparamIni::KontekstIni, [&](const QString& teraz) {
        wynik.CzytajTekst(teraz);
        const TrekordKtxIni zapisany = wynik;
        // Only sections whose items differ from przed are merged; comments and untouched sections
        // keep the stored text. If only section 2 was edited here, sections 0, 1, 3 and 4 come
        // from the database as they stand now.
        for (int i = 0; i < LiczbaSekcjiKtx; ++i)
            if (aPozycje[i] != przed.aPozycje[i])
                wynik.aPozycje[i] = ScalPozycje(przed.aPozycje[i], aPozycje[i], zapisany.aPozycje[i]);
        // Nothing to change: the stored text stays as it is, unwritten.
        return wynik == zapisany ? teraz : wynik.TekstIni();
    });
    return wynik;
}

TrekordKtxIni& ListyKontekstu()
{
    // The one shared record the popups read; CzytajListyKontekstu refills it, and the editor's OK
    // replaces it.
    static TrekordKtxIni magazyn;
    return magazyn;
}

// -------------------------------------------------------------- the popups

QString WydajListeKontekstu(const QString& nazwa)
{
    QString zapisane;
    // A name that is not a section is itself the list, with '|' between items: "Tak|Nie" gives
    // "Tak\r\nNie".
    if (!ListyKontekstu().WydanoPozycje(nazwa, zapisane)) {
        QString l = nazwa;
        l.replace(QLatin1Char('|'), kCRLF);
        return l;
    }
    int sekcja = -1;
    ListyKontekstu().JestSekcja(nazwa, sekcja);
    // Grupa (section 0) has no built-in items, so its stored text is returned as it is.
    if (sekcja == 0)
        return zapisane;
    // Built-in items come first. A stored item is added only if no item already in the list
    // matches it case-blind, so "NA OKRES PRÓBNY" stored is not repeated, and repeated stored
    // items are also kept once.
    QStringList wynik = Linie(WbudowanePozycjeKtx(sekcja));
    for (const QString& p : Linie(zapisane)) {
        bool jest = false;
        for (const QString& w : std::as_const(wynik))
            jest = jest || RowneBezWielkosci(w, p);
        if (!jest)
            wynik << p;
    }
    return ListaNaTekst(wynik, true);
}

QString WydajListeKontekstuTytul(const QString& nazwa, const QString& tytul)
{
    int sekcja = -1;
    const QString lista = WydajListeKontekstu(nazwa);
    // The title line goes in front only for section names; a '|' list comes back without it.
    return ListyKontekstu().JestSekcja(nazwa, sekcja) ? tytul + kCRLF + lista : lista;
}

void CzytajListyKontekstu(TModulBazy* baza) { ListyKontekstu().PublicCzytajIni(baza); }

// ---------------------------------------------------------------- the editor

namespace {

void KolorTla(QWidget* w, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, kolor);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

const QColor kJasnySzary(252, 252, 252);

} // namespace

TopisKontekst::TopisKontekst(QWidget* wlasciciel, TModulBazy* baza, const TrekordKtxIni& kopia, bool zapis)
    : QDialog(wlasciciel), Kopia(kopia), Przed(kopia), Fbaza(baza), Fzapis(zapis)
{
    setObjectName(QStringLiteral("TopisKontekst"));
    setWindowTitle(QStringLiteral(" Zawartość rozwijalnych list wyboru - zapisana w pliku konfiguracji"));
    setWindowIcon(Obrazki::IkoApli16().Ikona(68));
    UstawTematPomocy(this, 3350);

    auto* uklad = new QVBoxLayout(this);
    auto* uwaga = new QLabel(QStringLiteral("Uwaga ! -  nieprzemyślana modyfikacja może spowodować załamanie obliczeń"),
                             this);
    uwaga->setObjectName(QStringLiteral("LabUwaga"));
    uwaga->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    uklad->addWidget(uwaga);

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Tematy  ( listy )"), this), 0, 0);
    ListaTematow = new QListWidget(this);
    ListaTematow->setObjectName(QStringLiteral("ListaTematow"));
    // The list names as the clerk reads them; the stored section names (the
    // seeded "Tyb_badań_lekarskich" among them) keep their spelling.
    static const char* const tytuly[LiczbaSekcjiKtx] = {"Grupa", "Charakter_zatrudn", "Okres_zatrudnienia",
                                                        "Typ_badań_lekarskich", "Typ_szkolenia"};
    for (const char* t : tytuly)
        ListaTematow->addItem(QString::fromUtf8(t));
    siatka->addWidget(ListaTematow, 1, 0, 3, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Pozycje wybranej listy"), this), 0, 1);
    MemoPozycje = new QPlainTextEdit(this);
    MemoPozycje->setObjectName(QStringLiteral("MemoPozycje"));
    siatka->addWidget(MemoPozycje, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Komentarz do listy zawarty w pliku  konfiguracji"), this), 2, 1);
    MemoKomentarz = new QPlainTextEdit(this);
    MemoKomentarz->setObjectName(QStringLiteral("MemoKomentarz"));
    MemoKomentarz->setReadOnly(true);
    siatka->addWidget(MemoKomentarz, 3, 1);
    siatka->setColumnStretch(1, 2);
    uklad->addLayout(siatka);

    auto* przyciski = new QHBoxLayout;
    BtnEdycja = new QPushButton(QStringLiteral("Edycja pozycji"), this);
    BtnZatwierdz = new QPushButton(QStringLiteral("Zatwierdź zmiany"), this);
    BtnAnulujZmiany = new QPushButton(QStringLiteral("Anuluj zmiany"), this);
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    for (QPushButton* b : {BtnEdycja, BtnZatwierdz, BtnAnulujZmiany})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(BtnOk);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);

    UstawWygladFormyKolor(this, Qt::black);
    // Captions stay readable on the black form.
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);

    PolaczStrzezone(ListaTematow, &QListWidget::currentRowChanged, this, [this] { PokazSekcje(); });
    PolaczStrzezone(MemoPozycje, &QPlainTextEdit::textChanged, this, [this] { FzmianaPanelu = true; });
    PolaczStrzezone(BtnEdycja, &QPushButton::clicked, this, [this] { Edycja(); });
    PolaczStrzezone(BtnZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnAnulujZmiany, &QPushButton::clicked, this, [this] { AnulujZmiany(); });
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] {
        // Another workstation may have changed the lists since they were
        // read: only the lists changed here are merged onto what is stored
        // now, and the popups then offer what is stored. Written first: a
        // refused write leaves the store and the dialog as they were.
        ListyKontekstu() = Kopia.ZapiszZmianyIni(Fbaza, Przed);
        accept();
    });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    KolorTla(MemoKomentarz, kJasnySzary);
    // Row 0 is shown first; TrybPrzegladania then locks the items pane until Edycja is pressed.
    ListaTematow->setCurrentRow(0);
    TrybPrzegladania();
}

void TopisKontekst::PokazSekcje()
{
    const int i = ListaTematow->currentRow();
    if (i < 0 || i >= LiczbaSekcjiKtx)
        return;
    // FzmianaPanelu is reset after setPlainText, because its textChanged signal would otherwise
    // mark the freshly loaded pane as changed.
    MemoPozycje->setPlainText(Kopia.aPozycje[i]);
    MemoKomentarz->setPlainText(Kopia.aKomenta[i]);
    FzmianaPanelu = false;
}

void TopisKontekst::TrybPrzegladania()
{
    // In browsing mode, editing and OK are offered only with write rights (Fzapis); the items pane
    // stays locked.
    BtnEdycja->setEnabled(Fzapis);
    BtnOk->setEnabled(Fzapis);
    ListaTematow->setEnabled(true);
    BtnZatwierdz->setEnabled(false);
    BtnAnulujZmiany->setEnabled(false);
    MemoPozycje->setEnabled(false);
    KolorTla(ListaTematow, palette().color(QPalette::Base));
    KolorTla(MemoPozycje, kJasnySzary);
}

void TopisKontekst::Edycja()
{
    if (!Fzapis)
        return;
    // Editing locks the topic list and OK, so the clerk must confirm or cancel this pane before
    // switching lists or closing with OK.
    MemoPozycje->setEnabled(true);
    KolorTla(MemoPozycje, palette().color(QPalette::Base));
    BtnZatwierdz->setEnabled(true);
    BtnAnulujZmiany->setEnabled(true);
    BtnEdycja->setEnabled(false);
    BtnOk->setEnabled(false);
    ListaTematow->setEnabled(false);
    KolorTla(ListaTematow, kJasnySzary);
    MemoPozycje->setFocus();
}

void TopisKontekst::Zatwierdz()
{
    const int i = ListaTematow->currentRow();
    // Only a pane marked changed is read back. Each line loses its trailing blanks and control
    // characters, empty lines are dropped and CRLF is appended: "a \n\n b" gives "a\r\n b\r\n".
    if (FzmianaPanelu && i >= 0 && i < LiczbaSekcjiKtx) {
        QString nowe;
        for (const QString& l : MemoPozycje->toPlainText().split(QLatin1Char('\n'))) {
            const QString linia = BezKoncowek(l);
            if (!linia.isEmpty())
                nowe += linia + kCRLF;
        }
        // Zmieniono is set only when the normalised text really differs from the copy.
        if (nowe != Kopia.aPozycje[i]) {
            Kopia.aPozycje[i] = nowe;
            Zmieniono = true;
        }
    }
    // Going back to browsing reloads the pane from Kopia and clears the change mark.
    TrybPrzegladania();
    PokazSekcje();
}

void TopisKontekst::AnulujZmiany()
{
    // Cancelling only reloads the pane from Kopia, dropping what was typed; the copy keeps any
    // sections confirmed earlier.
    TrybPrzegladania();
    PokazSekcje();
}

void EdytujListyKontekstu(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik)
{
    // Without the right to use parameters nothing opens; without the right to write them the
    // editor opens for viewing only.
    if (!uzytkownik.PrawoUzyciaParam(true))
        return;
    const bool zapis = uzytkownik.PrawoZapisuParam(true);
    // The lists are read again first, so both the editor's copy and its Przed start from the text
    // stored now.
    CzytajListyKontekstu(baza);
    TopisKontekst okno(wlasciciel, baza, ListyKontekstu(), zapis);
    // Test aid: any answer closes the editor unchanged.
    QString odp;
    // The reject is queued and runs once exec's event loop has started.
    if (NastepnaOdpowiedz(QStringLiteral("listy wyboru"), odp))
        QTimer::singleShot(0, &okno, [&okno] { okno.reject(); });
    okno.exec();
}
