/*
 * Shows and saves a firm's description in a tabbed dialog built from one static table of rows.
 * Each row ties a page, a group and a label to a field key, and that key is also the object name
 * of the row's control. WartoscKontrolki and UstawKontrolke convert between a control and the text
 * kept for its key, so loading, comparing and saving all use the same text form. UstawPodstawe
 * records what the window started from, and Zatwierdz hands the store only the keys of the shown
 * sections whose controls changed, putting the firm's fields back if the store refuses. The
 * departments page, the tax-office lookup, the folder pickers and the code lists are wired on top
 * of the table.
 */
#include "shell/OpisPlatnik.h"

#include "database/Firma.h"
#include "database/ModKadryPrv.h"
#include "database/ModulKadry.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Kontekst.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/StronyPlanszy.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace {

// Pick lists for the "..." buttons, one entry a line, each starting with a blank line. The code
// widths paired with them in BudujStrony are one character for documents, two for permits and none
// for voivodeships.
const QString ListaDokumentow = QStringLiteral(" \n1  dowód osobisty\n2  paszport");
const QString ListaUprawnien = QStringLiteral(
    " \n11  wpis do ewidencji, na listę lub do rejestru\n31  koncesja\n32  zezwolenie\n34  decyzja\n"
    "40  uprawnienie inne niż wymienione wyżej");
const QString ListaWojewodztw = QStringLiteral(
    " \nDolnośląskie\nKujawsko-pomorskie\nLubelskie\nLubuskie\nŁódzkie\nMałopolskie\nMazowieckie\nOpolskie\n"
    "Podkarpackie\nPodlaskie\nPomorskie\nŚląskie\nŚwiętokrzyskie\nWarmińsko-mazurskie\nWielkopolskie\n"
    "Zachodniopomorskie");

// Poster texts shown by PokazPlakat when a note's link on the export page is activated; the
// Informacja rows carry them as their podpowiedz.
constexpr char PlakatKataloguPit[] =
    "@TW przypadku obsługi kilku firm zaleca się:|@HUstawić katalogi z poziomu planszy edycji PIT - przyciskiem  "
    "\"Opcje eksportu\".| |Każda firma powinna mieć własny katalog eksportu dokumentów PIT, aby pliki "
    "różnych firm nie zastępowały się nawzajem.| ";
constexpr char PlakatKataloguPpk[] =
    "@TMożna pozostawić to okienko puste.|@HW takim przypadku jako katalog dla eksportu danych PPK zostanie "
    "przyjęty katalog wybrany dla eksportu danych ZUS.| ";
constexpr char TekstUwagiKatalogu[] = "Przed wypełnieniem  przeczytaj  ważną uwagę o tym katalogu";

// Heading of the list of mismatched departments that SprawdzWydzialy puts on the clipboard.
const QString NaglowekWykazu = QStringLiteral("KADRY - LISTA WPISÓW  BŁĘDNYCH WYDZIAŁÓW");

// A radio group is a frame of radio buttons; the value is the chosen one's index.
TradioGrupa Radia(const QWidget* ramka)
{
    // Only direct children count, in the order findChildren returns them, and that order fixes the
    // index each button carries.
    const QList<QRadioButton*> przyciski = ramka->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    TradioGrupa g;
    g.Inicjuj(std::vector<QRadioButton*>(przyciski.begin(), przyciski.end()));
    return g;
}

bool JestGrupaRadiowa(const QWidget* k)
{
    // A group box counts only when it holds at least one direct radio button; any other group box
    // falls through to the later branches.
    return qobject_cast<const QGroupBox*>(k) && !k->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Departments are compared after trimming, through PorownajPL, so " Kadry " and "Kadry" are the
// same department.
bool TeSameWydzialy(const QString& a, const QString& b) { return PorownajPL(a.trimmed(), b.trimmed(), true) == 0; }

// A row's label as the clerk reads it: without the colon, or its group's
// caption when it has none.
QString EtykietaWiersza(const TpoleStrony& w)
{
    // Example: "Nazwa firmy:" becomes "Nazwa firmy". The U_NAZWA row, whose label is empty, takes
    // its group caption, "Urząd skarbowy właściwy dla firmy".
    QString e = QString::fromUtf8(w.etykieta ? w.etykieta : "").simplified();
    if (e.endsWith(u':'))
        e = e.chopped(1).trimmed();
    return e.isEmpty() ? QString::fromUtf8(w.grupa ? w.grupa : "").simplified() : e;
}

// A key in the refusal message: its page and label, with the key beside a
// label its page shows more than once.
QString NazwaKlucza(const TopisWartFirmy& o)
{
    // Looks the key up in the same table the pages are built from; a key with no row yields an
    // empty name.
    const std::span<const TpoleStrony> tabela = TOpisPlatnik::TabelaStron();
    const auto wiersz = std::find_if(tabela.begin(), tabela.end(),
                                     [&](const TpoleStrony& w) { return w.pole && qstrcmp(w.pole, o.klucz) == 0; });
    if (wiersz == tabela.end())
        return QString();
    const QString etykieta = EtykietaWiersza(*wiersz);
    // Counts the keyed rows on the same page that have the same label. Example: B_KONTO1, B_KONTO2
    // and B_KONTO3 are all "Rachunek" on the banks page, so each gets its key appended, as in
    // "Banki – Rachunek [B_KONTO2]", while F_NAZFIRMY stays "Firma – Nazwa firmy".
    const auto ile = std::count_if(tabela.begin(), tabela.end(), [&](const TpoleStrony& w) {
        return w.pole && qstrcmp(w.strona, wiersz->strona) == 0 && EtykietaWiersza(w) == etykieta;
    });
    QString n = QString::fromUtf8(wiersz->strona).simplified() + QStringLiteral(" – ") + etykieta;
    if (ile > 1)
        n += QStringLiteral(" [") + QString::fromUtf8(o.klucz) + u']';
    return n;
}

} // namespace

// ---------------------------------------------------------------- exchange

QString WartoscKontrolki(const QWidget* forma, const QString& nazwa)
{
    // The control is looked for by object name among all descendants. An unknown name is an error,
    // not an empty value, so every key that is given a control must have one on the form.
    const QWidget* k = forma->findChild<const QWidget*>(nazwa);
    if (!k)
        throw EMojeBledy(QStringLiteral("Nie znaleziono komponentu:  ") + nazwa);
    // The first matching type decides, so the date, integer and decimal boxes give their formatted
    // values before the plain line-edit branch is tried.
    if (auto* d = qobject_cast<const TokienkoData*>(k))
        return DatNaStr(d->XWartosc());
    if (auto* l = qobject_cast<const TokienkoLong*>(k))
        return QString::number(l->XWartosc());
    if (auto* f = qobject_cast<const TokienkoFloat*>(k))
        return FloNaStr(f->XWartosc(), true);
    if (auto* e = qobject_cast<const QLineEdit*>(k))
        return e->text();
    if (auto* c = qobject_cast<const QCheckBox*>(k))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Radio groups give a 1-based number: choosing the first button gives "1".
    if (JestGrupaRadiowa(k))
        return QString::number(Radia(k).DajWybrany() + 1);
    if (auto* lista = qobject_cast<const QListWidget*>(k)) {
        QStringList linie;
        for (int i = 0; i < lista->count(); ++i)
            linie << lista->item(i)->text();
        // Items are joined with ';', so the items A and B give "A;B".
        return linie.join(u';');
    }
    // Any other control type is an error rather than a silent empty text.
    throw EMojeBledy(QStringLiteral("Nieobsłużony komponent  :") + nazwa);
}

void UstawKontrolke(QWidget* forma, const QString& nazwa, const QString& wartosc)
{
    QWidget* k = forma->findChild<QWidget*>(nazwa);
    if (!k)
        throw EMojeBledy(QStringLiteral("Nie znaleziono komponentu:  ") + nazwa);
    // Tries the same types in the same order as WartoscKontrolki, so a value that is read and
    // written back lands in the same kind of control.
    if (auto* d = qobject_cast<TokienkoData*>(k))
        d->setXWartosc(StrNaDat(wartosc));
    else if (auto* l = qobject_cast<TokienkoLong*>(k))
        l->setXWartosc(StrNaInt(wartosc));
    else if (auto* f = qobject_cast<TokienkoFloat*>(k))
        f->setXWartosc(StrNaFlo(wartosc));
    else if (auto* e = qobject_cast<QLineEdit*>(k))
        e->setText(wartosc);
    else if (auto* c = qobject_cast<QCheckBox*>(k))
        c->setChecked(wartosc == QLatin1String("1"));
    else if (JestGrupaRadiowa(k)) {
        const TradioGrupa g = Radia(k);
        // Stored numbers are 1-based: "2" chooses the second button, and a number that names no
        // button clears the whole group.
        const int n = StrNaInt(wartosc) - 1;
        if (g.rButton(n)) {
            g.rButton(n)->setChecked(true);
        } else {
            // None chosen: an exclusive group cannot untick its last button by itself.
            for (QRadioButton* b : g.grupa) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
    }
    else if (auto* lista = qobject_cast<QListWidget*>(k)) {
        // The list is rebuilt from the text, not merged with what it held.
        lista->clear();
        // In memory the departments are one a line; in the text ";" parts them.
        static const QRegularExpression podzial(QStringLiteral("[;\r\n]+"));
        // Empty and blank pieces are dropped and each kept piece is trimmed; for example, "A;; B;"
        // gives the items A and B.
        for (const QString& s : wartosc.split(podzial, Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                lista->addItem(s.trimmed());
    } else
        throw EMojeBledy(QStringLiteral("Nieobsłużony komponent  :") + nazwa);
}

// ---------------------------------------------------------------- departments

bool WydzialPrzypisany(const std::vector<TrekordKadr>& kadry, const QString& wydzial)
{
    // True as soon as one staff record names the department, compared the way TeSameWydzialy
    // compares.
    for (const TrekordKadr& r : kadry)
        if (TeSameWydzialy(r.JednOrgan, wydzial))
            return true;
    return false;
}

// Counts every staff record whose non-empty department is not on the list, but writes only the
// first LimitWykazuWydzialow of them into the text, one "surname name  -  department" line each
// under the heading. With no mismatch the text is empty. The return value is the full count, so it
// can exceed the number of lines written.
int NiezgodneWydzialy(const std::vector<TrekordKadr>& kadry, const QStringList& lista, QString& wykaz)
{
    int ile = 0;
    QString linie;
    for (const TrekordKadr& r : kadry) {
        const QString w = r.JednOrgan.trimmed();
        if (w.isEmpty() ||
            std::any_of(lista.begin(), lista.end(), [&](const QString& s) { return TeSameWydzialy(s, w); }))
            continue;
        if (++ile <= LimitWykazuWydzialow)
            linie += r.Godnosc.nazwisko + u' ' + r.Godnosc.imie + QStringLiteral("  -  ") + w +
                     QStringLiteral("\r\n");
    }
    wykaz = ile == 0 ? QString() : NaglowekWykazu + QStringLiteral("\r\n\r\n") + linie;
    return ile;
}

// ---------------------------------------------------------------- the dialog

TOpisPlatnik::TOpisPlatnik(QWidget* wlasciciel, Tfirma& firma, int maska, bool prawoZapisu)
    : QDialog(wlasciciel), Ffirma(firma), Fmaska(maska), FprawoZapisu(prawoZapisu)
{
    setObjectName(QStringLiteral("OpisPlatnik"));
    setWindowTitle(QStringLiteral("Dane i parametry firmy"));
    UstawTematPomocy(this, 3320);
    // Builds the pages and, through the departments callback, GrupaWydzialow and ListaWydzialow,
    // which the lines below rely on.
    BudujStrony();

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Strony);
    uklad->addLayout(przyciski);
    // OK goes through the guarded connection; Anuluj rejects without storing anything.
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // Without the write right, OK is hidden and the departments group is disabled; Zatwierdz
    // refuses as well.
    BtnOK->setVisible(FprawoZapisu);
    GrupaWydzialow->setEnabled(FprawoZapisu);
    int pierwsza = -1;
    for (int i = 0; i < Strony->count(); ++i) {
        // Bit i of the mask shows page i, and a zero mask shows every page. For example, mask 5
        // (binary 101) shows pages 0 and 2 and opens on page 0.
        const bool widoczna = Fmaska == 0 || (Fmaska & (1 << i)) != 0;
        Strony->setTabVisible(i, widoczna);
        if (widoczna && pierwsza < 0)
            pierwsza = i;
    }
    // With no page visible, the index falls back to 0.
    Strony->setCurrentIndex(std::max(pierwsza, 0));
    UstawWygladFormy(this);
    // Runs last, because it reads every control back after loading, so the form must be complete
    // by then.
    UstawPodstawe(firma.PolaOpisu());
}

void TOpisPlatnik::UstawPodstawe(const TpolaOpisuFirmy& pola)
{
    // Fprzed keeps the stored fields, and Fpokazane keeps the text each control gives after
    // loading them. Zatwierdz compares with Fpokazane, so a value that a control only reformats on
    // the round trip is not taken for a change.
    Fprzed = pola;
    PolaDoKontrolek(pola);
    Fpokazane.clear();
    for (const TpoleFirmy& p : pola.aPola)
        if (!p.Kontrol.isEmpty())
            Fpokazane.insert(p.Kontrol, WartoscKontrolki(this, p.Kontrol));
}

// Returns a view of a static table that stays valid for the program's life; every caller sees the
// same rows, and a row naming a button gets that button built beside its field.
std::span<const TpoleStrony> TOpisPlatnik::TabelaStron()
{
    using R = TrodzajKontrolki;
    using Y = TtypOkienka;
    // An edit box row; a check box row; a note row.
    constexpr auto Ok = [](const char* strona, const char* grupa, const char* pole, const char* etykieta, int dlugosc = 0,
                           TtypOkienka typ = TtypOkienka::Tekst, const char* przycisk = nullptr,
                           const char* tekstPrzycisku = nullptr) {
        TpoleStrony w{strona, grupa, pole, TrodzajKontrolki::Okienko, -1, przycisk, etykieta, tekstPrzycisku};
        w.typ = typ;
        w.dlugosc = dlugosc;
        return w;
    };
    constexpr auto Zn = [](const char* strona, const char* grupa, const char* pole, const char* etykieta) {
        return TpoleStrony{strona, grupa, pole, TrodzajKontrolki::Znacznik, -1, nullptr, etykieta};
    };
    constexpr auto Op = [](const char* strona, const char* grupa, const char* tekst) {
        return TpoleStrony{strona, grupa, nullptr, TrodzajKontrolki::Opis, -1, nullptr, tekst};
    };
    // The page captions, in tag order (a page's index is its section).
    static constexpr char kFirma[] = "   Firma   ";
    static constexpr char kRejestr[] = "   Rejestr   ";
    static constexpr char kOsoba[] = "   Osoba   ";
    static constexpr char kSiedziba[] = "Siedziba";
    static constexpr char kOsobaAdres[] = "Osoba adres ";
    static constexpr char kDzialalnosc[] = "Działalność";
    static constexpr char kKoresp[] = "Korespondencja";
    static constexpr char kBanki[] = "   Banki   ";
    static constexpr char kUrzad[] = "Urząd, biuro";
    static constexpr char kPpk[] = "PPK  i  ZUS";
    static constexpr char kEksport[] = "Eksport - Import";
    static constexpr char kWydzialy[] = "Wydziały";
    static constexpr char kUmowy[] = "Numery umów";
    static constexpr char gId[] = " Dane identyfikacyjne";
    static constexpr char gBudzet[] = "Jednostka budżetowa";
    static constexpr char gOsoby[] = " Ważne osoby";
    static constexpr char gRejestr[] = " Dane organu rejestrowego ";
    static constexpr char gUpraw[] = "Uprawnienia";
    static constexpr char gOsoba[] = " Dane płatnika będącego osobą fizyczną ";
    static constexpr char gBez[] = "";
    static constexpr char gZamieszk[] = " Adres zamieszkania osoby fizycznej  ";
    static constexpr char gBanki[] = " Opis banków i rachunków bankowych ";
    static constexpr char gUrzad[] = " Urząd skarbowy właściwy dla firmy";
    static constexpr char gBiuro[] = " Biuro rachunkowe prowadzące księgowość firmy";
    static constexpr char gZus[] = " Dane oddziału ZUS ";
    static constexpr char gUbezp[] = " Dane o ubezpieczeniach ";
    static constexpr char gPpk[] = " PPK ";
    static constexpr char gEksport[] = " Wybierz katalogi dla eksportu danych z  TEJ  FIRMY - Niezbędne dla "
                                       "prawidłowego działania programu.";
    static constexpr char gZlecenie[] = "Umowa zlecenie ";
    static constexpr char gDzielo[] = " Umowa o dzieło ";
    // The button names given here must match the ones BudujStrony looks up. The B_NR_BANKU row is
    // a radio group of three choices, stored as 1 to 3, and the two Informacja rows carry their
    // poster texts last.
    static constexpr TpoleStrony tabela[] = {
        Ok(kFirma, gId, "F_NAZFIRMY", "Nazwa firmy:", 100),
        Ok(kFirma, gId, "F_SKROTNAZ", "Nazwa krótka:", 50),
        Zn(kFirma, gId, "F_OSOBAFIZ", "Płatnik jest osobą fizyczną"),
        Ok(kFirma, gId, "F_REGON", "REGON:", 14),
        Ok(kFirma, gId, "F_NIP", "NIP:", 15),
        Ok(kFirma, gId, "F_ODKIEDY", "Początek działalności:", 0, Y::Data),
        Ok(kFirma, gId, "F_NUMER_PKD", "PKD:"),
        Zn(kFirma, gBudzet, "F_BUDZET", "Jednostka budżetowa"),
        Zn(kFirma, gBudzet, "F_NOBUDZET", "Jednostka poza budżetowa"),
        Ok(kFirma, gBudzet, "F_ZALOZYL", "Organ założycielski:", 30),
        Ok(kFirma, gOsoby, "F_DYREKTOR", "Dyrektor zakładu:", 50),
        Op(kFirma, gOsoby, "Wypełniający druki  PIT i  ZUS:"),
        Ok(kFirma, gOsoby, "F_WYPNAZW", "Nazwisko:", 30),
        Ok(kFirma, gOsoby, "F_WYPIMIE", "Imię:", 15),
        Ok(kFirma, gOsoby, "F_WYPTELEF", "Telefon:", 20),
        Ok(kFirma, gOsoby, "F_WYPSTAN", "Stanowisko", 30),

        Zn(kRejestr, gRejestr, "F_REJESTR", "Wpisano do rejestru"),
        Ok(kRejestr, gRejestr, "F_REJORGAN", "Organ rejestrowy:", 50),
        Ok(kRejestr, gRejestr, "F_REJNAZWA", "Nazwa rejestru:", 50),
        Ok(kRejestr, gRejestr, "F_REJDATA", "Data rejestracji:", 0, Y::Data),
        Ok(kRejestr, gRejestr, "F_REJNUMER", "Numer w rej:", 20),
        Ok(kRejestr, gUpraw, "F_UPRAWKOD", "Kod uprawnień:", 2, Y::Tekst, "BtnUprawnien"),
        Ok(kRejestr, gUpraw, "F_UPRORGAN", "Organ wydający:", 50),
        Ok(kRejestr, gUpraw, "F_UPRNAZWA", "Nazwa uprawn:", 50),
        Ok(kRejestr, gUpraw, "F_UPRDATA", "Data wydania:", 0, Y::Data),
        Ok(kRejestr, gUpraw, "F_UPRNUMER", "Nr uprawnienia", 15),

        Ok(kOsoba, gOsoba, "O_NAZWISKO", "Nazwisko:", 100),
        Ok(kOsoba, gOsoba, "O_IMIE", "Imię:", 15),
        Ok(kOsoba, gOsoba, "O_IMIE2", "Drugie imię:", 15),
        Ok(kOsoba, gOsoba, "O_OJCIEC", "Imię ojca:", 15),
        Ok(kOsoba, gOsoba, "O_MATKA", "Imię matki:", 15),
        Ok(kOsoba, gOsoba, "O_URODZONY", "Urodzony:", 0, Y::Data),
        Ok(kOsoba, gOsoba, "O_URODZ_W", "Miejsce urodzenia:", 30),
        Ok(kOsoba, gOsoba, "O_OBYWATEL", "Obywatelstwo:", 25),
        Ok(kOsoba, gOsoba, "O_PESEL", "PESEL:", 11),
        Ok(kOsoba, gOsoba, "O_KODDOKUM", "Kod dokumentu zapasowego:", 1, Y::Staly, "BtnKodDok"),
        Ok(kOsoba, gOsoba, "O_NUMDOKUM", "Seria dokumentu zapasowego:", 20),

        Ok(kSiedziba, gBez, "S_KRAJ", "Kraj:", 25),
        Ok(kSiedziba, gBez, "S_WOJEWODZ", "Województwo:", 30, Y::Staly, "WojSiedziba"),
        Ok(kSiedziba, gBez, "S_POWIAT", "Powiat:", 30),
        Ok(kSiedziba, gBez, "S_GMINA_DZ", "Gmina dzieln:", 30),
        Ok(kSiedziba, gBez, "S_KOD", "Kod:", 6),
        Ok(kSiedziba, gBez, "S_MIASTO", "Miasto:", 30),
        Ok(kSiedziba, gBez, "S_ULICA", "Ulica:", 30),
        Ok(kSiedziba, gBez, "S_DOM", "Nr domu:", 7),
        Ok(kSiedziba, gBez, "S_MIESZK", "Mieszk:", 7),
        Ok(kSiedziba, gBez, "S_POCZTA", "Poczta:", 30),
        Ok(kSiedziba, gBez, "S_SKRYTKA", "Skrytka:", 20),
        Ok(kSiedziba, gBez, "S_TELEFON", "Telefon:", 20),
        Ok(kSiedziba, gBez, "S_FAX", "Fax:", 20),
        Ok(kSiedziba, gBez, "S_EMAIL", "E-mail:", 40),
        Zn(kSiedziba, kNaStronie, "ADRESYINNE", "Adresy siedziby i działalności są różne"),
        Ok(kOsobaAdres, gZamieszk, "M_KRAJ", "Kraj:", 25),
        Ok(kOsobaAdres, gZamieszk, "M_WOJEWODZ", "Województwo:", 30, Y::Staly, "WojOsoba"),
        Ok(kOsobaAdres, gZamieszk, "M_POWIAT", "Powiat:", 30),
        Ok(kOsobaAdres, gZamieszk, "M_GMINA_DZ", "Gmina dzieln:", 30),
        Ok(kOsobaAdres, gZamieszk, "M_KOD", "Kod:", 6),
        Ok(kOsobaAdres, gZamieszk, "M_MIASTO", "Miasto:", 30),
        Ok(kOsobaAdres, gZamieszk, "M_ULICA", "Ulica:", 30),
        Ok(kOsobaAdres, gZamieszk, "M_DOM", "Nr domu:", 7),
        Ok(kOsobaAdres, gZamieszk, "M_MIESZK", "Mieszk:", 7),
        Ok(kOsobaAdres, gZamieszk, "M_POCZTA", "Poczta:", 30),
        Ok(kOsobaAdres, gZamieszk, "M_SKRYTKA", "Skrytka:", 20),
        Ok(kOsobaAdres, gZamieszk, "M_TELEFON", "Telefon:", 20),
        Ok(kOsobaAdres, gZamieszk, "M_FAX", "Fax:", 20),
        Ok(kOsobaAdres, gZamieszk, "M_EMAIL", "E-mail:", 40),
        Ok(kDzialalnosc, gBez, "D_KRAJ", "Kraj:", 25),
        Ok(kDzialalnosc, gBez, "D_WOJEWODZ", "Województwo:", 30, Y::Staly, "WojDziala"),
        Ok(kDzialalnosc, gBez, "D_POWIAT", "Powiat:", 30),
        Ok(kDzialalnosc, gBez, "D_GMINA_DZ", "Gmina dzieln:", 30),
        Ok(kDzialalnosc, gBez, "D_KOD", "Kod:", 6),
        Ok(kDzialalnosc, gBez, "D_MIASTO", "Miasto:", 30),
        Ok(kDzialalnosc, gBez, "D_ULICA", "Ulica:", 30),
        Ok(kDzialalnosc, gBez, "D_DOM", "Nr domu:", 7),
        Ok(kDzialalnosc, gBez, "D_MIESZK", "Mieszk:", 7),
        Ok(kDzialalnosc, gBez, "D_POCZTA", "Poczta:", 30),
        Ok(kDzialalnosc, gBez, "D_SKRYTKA", "Skrytka:", 20),
        Ok(kDzialalnosc, gBez, "D_TELEFON", "Telefon:", 20),
        Ok(kDzialalnosc, gBez, "D_FAX", "Fax:", 20),
        Ok(kDzialalnosc, gBez, "D_EMAIL", "E-mail:", 40),
        Ok(kKoresp, gBez, "K_KRAJ", "Kraj:", 25),
        Ok(kKoresp, gBez, "K_WOJEWODZ", "Województwo:", 30, Y::Staly, "WojKoresp"),
        Ok(kKoresp, gBez, "K_POWIAT", "Powiat:", 30),
        Ok(kKoresp, gBez, "K_GMINA_DZ", "Gmina dzieln:", 30),
        Ok(kKoresp, gBez, "K_KOD", "Kod:", 6),
        Ok(kKoresp, gBez, "K_MIASTO", "Miasto:", 30),
        Ok(kKoresp, gBez, "K_ULICA", "Ulica:", 30),
        Ok(kKoresp, gBez, "K_DOM", "Nr domu:", 7),
        Ok(kKoresp, gBez, "K_MIESZK", "Mieszk:", 7),
        Ok(kKoresp, gBez, "K_POCZTA", "Poczta:", 30),
        Ok(kKoresp, gBez, "K_SKRYTKA", "Skrytka:", 20),
        Ok(kKoresp, gBez, "K_TELEFON", "Telefon:", 20),
        Ok(kKoresp, gBez, "K_FAX", "Fax:", 20),
        Ok(kKoresp, gBez, "K_EMAIL", "E-mail:", 40),

        Ok(kBanki, gBanki, "B_BANK1", "Bank pierwszy:", 40),
        Ok(kBanki, gBanki, "B_KONTO1", "Rachunek:", 40),
        Ok(kBanki, gBanki, "B_BANK2", "Bank drugi:", 40),
        Ok(kBanki, gBanki, "B_KONTO2", "Rachunek:", 40),
        Ok(kBanki, gBanki, "B_BANK3", "Bank trzeci:", 40),
        Ok(kBanki, gBanki, "B_KONTO3", "Rachunek:", 40),
        {kBanki, kNaStronie, "B_NR_BANKU", R::Radia, -1, nullptr, " Pobierać opis  ", nullptr, nullptr, 0, Y::Tekst, 0,
         "pierwszy\ndrugi\ntrzeci"},

        Ok(kUrzad, gUrzad, "U_SYMBOL", "Urząd:", 6, Y::Tekst, "BtnUrzad"),
        Ok(kUrzad, gUrzad, "U_NAZWA", "", 50),
        Ok(kUrzad, gUrzad, "U_KOD", "Kod poczt.:", 6),
        Ok(kUrzad, gUrzad, "U_MIASTO", "Miasto:", 30),
        Ok(kUrzad, gUrzad, "U_ULICA", "Ulica:", 30),
        Ok(kUrzad, gUrzad, "U_DOM", "Nr domu:", 7),
        Ok(kUrzad, gUrzad, "U_BANK1", "Bank:", 40),
        Ok(kUrzad, gUrzad, "U_KONTO1", "Konto:", 40),
        Ok(kUrzad, gBiuro, "R_BIURO", "Nazwa biura:", 30),
        Ok(kUrzad, gBiuro, "R_BIURONIP", "NIP biura:", 15),
        Ok(kUrzad, gBiuro, "R_BIUREGON", "REGON biura:", 14),

        Ok(kPpk, gZus, "Z_ODDZIAL", "Oddział:", 20),
        Ok(kPpk, gZus, "Z_KOD", "Kod:", 6),
        Ok(kPpk, gZus, "Z_MIASTO", "Miasto:", 30),
        Ok(kPpk, gZus, "Z_ULICA", "Ulica:", 30),
        Ok(kPpk, gZus, "Z_DOM", "Nr domu:", 7),
        Ok(kPpk, gUbezp, "Z_UBEZP_OD", "Obowiązek ubezpiecz. od:", 0, Y::Data),
        Ok(kPpk, gUbezp, "Z_WYPADKOW", "Ubezpieczenie wypadkowe [%] :", 5, Y::Dziesietna),
        Zn(kPpk, gPpk, "I_JEST_PPK", "Firma bierze udział w  Pracowniczych Planach Kapitałowych  ( PPK )"),
        Op(kPpk, gPpk, "Jeśli nie zaznaczono pola, nie można wypełnić pól  PPK  na listach płac"),
        Ok(kPpk, gPpk, "I_UMOWA_PPK", "Umowa o zarządzanie PPK:"),
        Ok(kPpk, gPpk, "I_OSOBA_PPK", "Osoba do kontaktów w sprawie PPK:"),

        Ok(kEksport, gEksport, "I_ARCHIW_DOK", "Archiwum dokumentów edytora:", 0, Y::Tekst, "Wybierz_I_ARCHIW_DOK", "Wybierz"),
        Ok(kEksport, gEksport, "Z_EXPORT_KEDU", "Eksport danych ZUS:", 0, Y::Tekst, "Wybierz_Z_EXPORT_KEDU", "Wybierz"),
        Ok(kEksport, gEksport, "I_EXPORT_PPK", "Eksport danych PPK:", 0, Y::Tekst, "Wybierz_I_EXPORT_PPK", "Wybierz"),
        Ok(kEksport, gEksport, "U_EXPORT_PIT", "Eksport dokumentów PIT:", 0, Y::Tekst, "Wybierz_U_EXPORT_PIT", "Wybierz"),
        {kEksport, gEksport, nullptr, R::Informacja, -1, "Uwaga_I_EXPORT_PPK", TekstUwagiKatalogu, nullptr,
         PlakatKataloguPpk},
        {kEksport, gEksport, nullptr, R::Informacja, -1, "Uwaga_U_EXPORT_PIT", TekstUwagiKatalogu, nullptr,
         PlakatKataloguPit},

        // The departments page is the dialog's own, with the list its field.
        {kWydzialy, nullptr, nullptr, R::Wlasna},

        Ok(kUmowy, gZlecenie, "N_FORMAT_UZ", "Format numeru:", 30),
        Ok(kUmowy, gZlecenie, "N_NUMER_UZ", "Ostatni numer:", 6, Y::Calkowita),
        Ok(kUmowy, gDzielo, "N_FORMAT_UD", "Format numeru:", 30),
        Ok(kUmowy, gDzielo, "N_NUMER_UD", "Ostatni numer:", 6, Y::Calkowita),
    };
    return tabela;
}

void TOpisPlatnik::BudujStrony()
{
    Strony = new QTabWidget(this);
    Strony->setObjectName(QStringLiteral("Strony"));
    // The callback supplies the page for the Wlasna row. The result z gives the built buttons by
    // name and the note labels together with their rows.
    const TstronyZbudowane z = BudujStronyPlanszy(Strony, TabelaStron(), TukladStron::Siatki,
                                                  [this](const TpoleStrony&) { return StronaWydzialow(); });

    // The "..." buttons pick a code from their list into their field.
    static constexpr struct {
        const char* przycisk;
        const char* klucz;
        int lista; // 0 documents, 1 permits, 2 voivodeships
        int dlugoscKodu;
    } wybory[] = {{"BtnKodDok", "O_KODDOKUM", 0, 1},         {"BtnUprawnien", "F_UPRAWKOD", 1, 2},
                  {"WojOsoba", "M_WOJEWODZ", 2, 0},          {"WojSiedziba", "S_WOJEWODZ", 2, 0},
                  {"WojDziala", "D_WOJEWODZ", 2, 0},         {"WojKoresp", "K_WOJEWODZ", 2, 0}};
    const QString* listy[] = {&ListaDokumentow, &ListaUprawnien, &ListaWojewodztw};
    // A name missing from the built buttons gives a null button from value(), so this list and the
    // table must agree.
    for (const auto& w : wybory)
        DodajWybor(z.Przyciski.value(QString::fromLatin1(w.przycisk)), QString::fromLatin1(w.klucz), *listy[w.lista],
                   w.dlugoscKodu);
    // The firm's tax office comes from the offices' list, by symbol or by choice.
    if (auto* symbol = findChild<QLineEdit*>(QStringLiteral("U_SYMBOL")))
        PolaczStrzezone(symbol, &QLineEdit::editingFinished, this, [this] { UrzadZeSymbolu(); });
    if (QWidget* b = z.Przyciski.value(QStringLiteral("BtnUrzad")))
        PolaczStrzezone(qobject_cast<QAbstractButton*>(b), &QAbstractButton::clicked, this, [this] { WybierzUrzad(); });

    // The folder keys with their dialog titles; each picker button is named "Wybierz_" followed by
    // its key.
    const std::initializer_list<Tkatalog> katalogi{
        {QStringLiteral("I_ARCHIW_DOK"), QStringLiteral("Wybierz katalog, który będzie archiwum dokumentów "
                                                        "tekstu formatowanego \"*.RTF\".")},
        {QStringLiteral("Z_EXPORT_KEDU"), QStringLiteral("Wybierz katalog dla eksportu danych do raportów i zgłoszeń ZUS")},
        {QStringLiteral("I_EXPORT_PPK"), QStringLiteral("Wybierz katalog dla eksportu plików z danymi PPK")},
        {QStringLiteral("U_EXPORT_PIT"), QStringLiteral("Wybierz katalog dla eksportu danych dokumentów PIT")}};
    // The order Enter and Tab keep: the folder buttons after the folder boxes,
    // the pick buttons last of the pages, in this order.
    QWidget* poprzedni = findChild<QWidget*>(QStringLiteral("U_EXPORT_PIT"));
    // Example: after U_EXPORT_PIT come Wybierz_I_ARCHIW_DOK, Wybierz_Z_EXPORT_KEDU,
    // Wybierz_I_EXPORT_PPK and Wybierz_U_EXPORT_PIT, in the order of the list.
    for (const Tkatalog& k : katalogi) {
        QWidget* b = z.Przyciski.value(QStringLiteral("Wybierz_") + k.klucz);
        QWidget::setTabOrder(poprzedni, b);
        poprzedni = b;
    }
    // Starting from the widget before the dialog in its focus chain, the pick buttons are chained
    // one after another in the order of wybory.
    poprzedni = previousInFocusChain();
    for (const auto& w : wybory) {
        QWidget* b = z.Przyciski.value(QString::fromLatin1(w.przycisk));
        QWidget::setTabOrder(poprzedni, b);
        poprzedni = b;
    }
    // Each lambda holds its own copy of the Tkatalog, because the initializer list's elements do
    // not outlive this function.
    for (const Tkatalog& k : katalogi)
        PolaczStrzezone(z.Przyciski.value(QStringLiteral("Wybierz_") + k.klucz), &QAbstractButton::clicked, this,
                        [this, k] { WybierzFolder(k); });
    // Each note label opens its row's poster when its link is activated, placed using the label's
    // width plus 4.
    for (const auto& [l, wiersz] : z.Informacje) {
        QLabel* link = l;
        const QString tekstPlakatu = QString::fromUtf8(wiersz->podpowiedz);
        PolaczStrzezone(link, &QLabel::linkActivated, this,
                        [this, link, tekstPlakatu] { PokazPlakat(this, link, tekstPlakatu, 420, link->width() + 4, 0); });
    }
}

TOpisPlatnik::~TOpisPlatnik() = default;

QWidget* TOpisPlatnik::StronaWydzialow()
{
    auto* wydzialy = new QWidget;
    GrupaWydzialow = new QGroupBox(QStringLiteral("Edycja wydziałów "), wydzialy);
    ListaWydzialow = new QListWidget(GrupaWydzialow);
    // The object name W_WYDZIALY is the key through which the exchange functions read and write
    // the list, one department an item.
    ListaWydzialow->setObjectName(QStringLiteral("W_WYDZIALY"));
    // Sorting keeps the list in alphabetical order, so Wydzialy returns sorted names and an added
    // item moves to its place.
    ListaWydzialow->setSortingEnabled(true);
    EdyWydzial = new TokienkoTekst(GrupaWydzialow);
    EdyWydzial->setObjectName(QStringLiteral("EdyWydzial"));
    EdyWydzial->setMaxLength(25);
    BtnDodajWydzial = new QPushButton(QStringLiteral("Dodaj nowy opis do listy"), GrupaWydzialow);
    BtnUsunWydzial = new QPushButton(QStringLiteral("Usuń opis z listy"), GrupaWydzialow);
    BtnSprawdzWydzialy = new QPushButton(QStringLiteral("Sprawdź opisy w kadrach"), wydzialy);
    auto* gw = new QGridLayout(GrupaWydzialow);
    gw->addWidget(ListaWydzialow, 0, 0, 4, 1);
    gw->addWidget(EdyWydzial, 0, 1);
    gw->addWidget(BtnDodajWydzial, 1, 1);
    gw->addWidget(BtnUsunWydzial, 2, 1);
    auto* pw = new QVBoxLayout(wydzialy);
    pw->addWidget(GrupaWydzialow);
    pw->addWidget(BtnSprawdzWydzialy);
    PolaczStrzezone(BtnDodajWydzial, &QPushButton::clicked, this, [this] { DodajWydzial(); });
    PolaczStrzezone(BtnUsunWydzial, &QPushButton::clicked, this, [this] { UsunWydzial(); });
    PolaczStrzezone(BtnSprawdzWydzialy, &QPushButton::clicked, this, [this] { SprawdzWydzialy(); });
    return wydzialy;
}

void TOpisPlatnik::DodajWybor(QAbstractButton* przycisk, const QString& klucz, const QString& linie, int dlugoscKodu)
{
    // The choice is copied into the lambda, so it outlives this call.
    const Twybor w{klucz, linie, dlugoscKodu};
    PolaczStrzezone(przycisk, &QAbstractButton::clicked, this,
                    [this, w, przycisk] { Wybierz(w, przycisk); });
}

void TOpisPlatnik::Wybierz(const Twybor& w, QWidget* przycisk)
{
    // The field named by the key must exist. Its current text is offered as the starting code, and
    // the chosen code is written back trimmed; cancelling leaves the field as it was.
    auto* pole = findChild<QLineEdit*>(w.klucz);
    QString opis;
    QString kod = pole->text();
    if (!WybierzKontekst(this, w.linie, w.dlugoscKodu, 0, 18, 0, przycisk, opis, kod))
        return;
    pole->setText(kod.trimmed());
}

IspisyKadr* TOpisPlatnik::SpisyUrzedow()
{
    // Made on first need, through HakSpisowKadr on the installation's technical database. With no
    // hook set it stays null on every call.
    if (!Fspisy && HakSpisowKadr)
        Fspisy = HakSpisowKadr(this, *Ffirma.Instalacja().BazaTechniczna().Baza(), Ffirma.Uzytkownik());
    return Fspisy.get();
}

void TOpisPlatnik::WpiszUrzad(const TrekordSkarb& u)
{
    // Only the address fields are filled; the office's bank fields are left as they stand.
    const std::pair<const char*, const QString*> pola[] = {{"U_SYMBOL", &u.Symbol}, {"U_NAZWA", &u.Nazwa},
                                                           {"U_KOD", &u.Kod},       {"U_MIASTO", &u.Miasto},
                                                           {"U_ULICA", &u.Ulica},   {"U_DOM", &u.Dom}};
    for (const auto& [klucz, wartosc] : pola)
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(klucz)))
            e->setText(e->maxLength() > 0 ? wartosc->left(e->maxLength()) : *wartosc);
    // Remembering the symbol keeps UrzadZeSymbolu from looking the same office up again.
    FsymbolUrzedu = u.Symbol;
}

void TOpisPlatnik::UrzadZeSymbolu()
{
    auto* e = findChild<QLineEdit*>(QStringLiteral("U_SYMBOL"));
    const QString symbol = e->text().trimmed();
    // Nothing to do when the symbol, compared trimmed, is the one last filled in or loaded.
    if (symbol == FsymbolUrzedu.trimmed())
        return;
    IspisyKadr* spisy = SpisyUrzedow();
    // Without the offices' lists, or with an empty box, the symbol is accepted as typed.
    if (!spisy || symbol.isEmpty()) {
        FsymbolUrzedu = symbol;
        return;
    }
    TrekordSkarb u;
    // An unknown symbol puts back the last accepted one and passes the failure on. For example,
    // "9999" typed over "1471" reverts to "1471".
    try {
        u = UrzadZSymbolu(*spisy, symbol, QStringLiteral("albo wybierz urząd z listy przyciskiem obok."));
    } catch (...) {
        e->setText(FsymbolUrzedu);
        throw;
    }
    WpiszUrzad(u);
}

void TOpisPlatnik::WybierzUrzad()
{
    IspisyKadr* spisy = SpisyUrzedow();
    WymagajProgramu(spisy != nullptr, QStringLiteral("spis urzędów skarbowych"));
    // The lists are opened here if they are not yet open.
    if (!spisy->Otwarte())
        spisy->Otworz();
    ZbiorDanych* urzedy = spisy->Urzedy();
    // Each line is the symbol padded to 4 characters, two spaces and the name, so the 4-character
    // code the pick returns is the symbol.
    QStringList linie;
    // The bookmark keeps the offices' set where it stood before the listing;
    // IdzDoZakladkiJesliJest returns to it.
    const QByteArray miejsce = urzedy->Zakladka();
    for (urzedy->Pierwszy(); !urzedy->Eof(); urzedy->Nastepny())
        linie << urzedy->PoleONazwie(QStringLiteral("SYMBOL"))->Tekst().leftJustified(4) + QStringLiteral("  ") +
                     urzedy->PoleONazwie(QStringLiteral("NAZWA"))->Tekst();
    urzedy->IdzDoZakladkiJesliJest(miejsce);
    // An empty list stops here with a message that points to where offices are entered.
    WymagajKomunikat(!linie.isEmpty(), QStringLiteral("!Wykaz urzędów skarbowych jest pusty.|Uzupełnij go w menu "
                                                      "Wykazy - Urzędy skarbowe."));
    auto* pole = findChild<QLineEdit*>(QStringLiteral("U_SYMBOL"));
    QString opis;
    QString kod = pole->text();
    if (!WybierzKontekst(this, linie.join(QLatin1Char('\n')), 4, 0, 18, 0, findChild<QWidget*>(QStringLiteral("BtnUrzad")),
                         opis, kod))
        return;
    TrekordSkarb u;
    // A code that names no office leaves the fields unchanged.
    if (spisy->Urzad(kod.trimmed(), u))
        WpiszUrzad(u);
}

void TOpisPlatnik::WybierzFolder(const Tkatalog& k)
{
    auto* pole = findChild<QLineEdit*>(k.klucz);
    QString folder = pole->text();
    if (!WybierzKatalog(k.tytul, folder, this))
        return;
    // A chosen folder goes through SprawdzKatalogPozaProgramem against the installation's paths,
    // and then through ZBackslashem, before it is shown; Zatwierdz does the same with a typed one.
    pole->setText(ZBackslashem(SprawdzKatalogPozaProgramem(Ffirma.Instalacja().Sciezki(), folder)));
}

void TOpisPlatnik::PolaDoKontrolek(const TpolaOpisuFirmy& pola)
{
    // Sets every field that has a control from its stored text; a key whose control is missing
    // throws in UstawKontrolke.
    for (const TpoleFirmy& p : pola.aPola)
        if (!p.Kontrol.isEmpty())
            UstawKontrolke(this, p.Kontrol, p.sWarPol);
    // The stored office stands as it is, even one the list does not hold.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("U_SYMBOL")))
        FsymbolUrzedu = e->text();
}

void TOpisPlatnik::KontrolkiDoPol(TpolaOpisuFirmy& pola) const
{
    // Works the other way from PolaDoKontrolek: every field that has a control takes the control's
    // current text.
    for (TpoleFirmy& p : pola.aPola)
        if (!p.Kontrol.isEmpty())
            p.sWarPol = WartoscKontrolki(this, p.Kontrol);
}

QStringList TOpisPlatnik::Wydzialy() const
{
    QStringList l;
    // Returned in the list's sorted order.
    for (int i = 0; i < ListaWydzialow->count(); ++i)
        l << ListaWydzialow->item(i)->text();
    return l;
}

const std::vector<TrekordKadr>& TOpisPlatnik::Kadry()
{
    // Read once per dialog and cached, so removing and checking departments reuse the same staff
    // records.
    if (!FkadryWczytane) {
        TPaczkaKadrowa paczka;
        // Current staff and the archive alike.
        TModulKadry::WydajPaczkeKadrowa(srk_Standard, 3, paczka, Ffirma.Baza());
        paczka.DajKomplet(Fkadry);
        FkadryWczytane = true;
    }
    return Fkadry;
}

void TOpisPlatnik::DodajWydzial()
{
    // The name is trimmed before the empty and duplicate checks, and WymagajKomunikat stops with
    // its message when a check fails.
    const QString w = EdyWydzial->text().trimmed();
    WymagajKomunikat(!w.isEmpty(), QStringLiteral("!Nie wpisano nazwy wydziału !"));
    const QStringList lista = Wydzialy();
    WymagajKomunikat(std::none_of(lista.begin(), lista.end(), [&](const QString& s) { return TeSameWydzialy(s, w); }),
                     QStringLiteral("!Lista zawiera już taki wydział !"));
    auto* poz = new QListWidgetItem(w);
    ListaWydzialow->addItem(poz);
    // The new item becomes the current one, and the box is cleared for the next name.
    ListaWydzialow->setCurrentItem(poz);
    EdyWydzial->clear();
}

void TOpisPlatnik::UsunWydzial()
{
    QListWidgetItem* poz = ListaWydzialow->currentItem();
    WymagajKomunikat(poz != nullptr, QStringLiteral("!Nie wybrano pozycji do skasowania !"));
    // A department still used in staff or archive records cannot be removed; the check uses the
    // records cached by Kadry.
    WymagajKomunikat(
        !WydzialPrzypisany(Kadry(), poz->text()),
        QStringLiteral("!Próbujesz usunąć wskazywany wydział, który|przypisano w  kadrach / archiwum  do osoby |"
                       "lub do grupy osób.                        ||Nie można usunąć przypisanego wydziału, bo |"
                       "zapisy kadrowe byłyby niezgodne z tą listą.||Aby usunąć wydział z listy, usuń go osobom |"
                       "w kadrach i dopiero potem usuń z tej listy."));
    if (!PytanieTakNieOkna(this,
                           QStringLiteral("Usuwanie wskazywanego wydziału, |którego nie przypisano do osób.||"
                                          "Czy usunąć wskazywany wydział ?"),
                           2))
        return;
    // Deleting the item removes it from the list widget.
    delete poz;
}

void TOpisPlatnik::SprawdzWydzialy()
{
    QString wykaz;
    const int ile = NiezgodneWydzialy(Kadry(), Wydzialy(), wykaz);
    if (ile == 0) {
        KomunikatOkna(this, QStringLiteral("Wszystkie wpisy w kadrach są zgodne|z listą wydziałów ( lub są puste )."));
        return;
    }
    // Only a mismatch puts the list on the clipboard. The message gives the full count, which may
    // exceed the number of lines listed.
    QApplication::clipboard()->setText(wykaz);
    KomunikatOkna(this, QStringLiteral("!Liczba wpisów niezgodnych z listą = ") + QString::number(ile) +
                            QStringLiteral("||Wykaz wpisów skopiowano do schowka.|") +
                            QStringLiteral("Otwórz edytor i wklej wykaz ze schowka.||") +
                            QStringLiteral("( edytor dostępny po zamknięciu planszy )"));
}

void TOpisPlatnik::Zatwierdz()
{
    // Refuses without the write right, even if OK is reached some other way.
    Wymagaj(FprawoZapisu);
    // A symbol typed and not yet looked up (no box was left) is looked up now.
    UrzadZeSymbolu();
    // A typed folder passes the same check as a chosen one (a folder left as
    // shown is not the clerk's).
    if (Fmaska == 0 || (Fmaska & SekcjaOpisu(SekcjaEksportu)) != 0)
        for (const char* klucz : {"I_ARCHIW_DOK", "Z_EXPORT_KEDU", "I_EXPORT_PPK", "U_EXPORT_PIT"}) {
            auto* pole = findChild<QLineEdit*>(QString::fromLatin1(klucz));
            // Checked only when the export page is shown. A folder box that is blank, or still
            // shows the text it was loaded with, is left unchecked.
            if (pole->text() != Fpokazane.value(QString::fromLatin1(klucz)) && !pole->text().trimmed().isEmpty())
                pole->setText(ZBackslashem(SprawdzKatalogPozaProgramem(Ffirma.Instalacja().Sciezki(), pole->text().trimmed())));
        }
    // The mask's keys whose controls no longer show what the window started
    // from are the clerk's changes; every other key stands as it started, so
    // the store keeps what is stored now for it.
    TpolaOpisuFirmy pola = Fprzed;
    // Fields with no control, with no value description, or outside the mask's sections keep their
    // start value, and a shown field changes only when its control's text differs from Fpokazane.
    // For example, with a mask of the export section only, no key of the first page is compared.
    for (TpoleFirmy& p : pola.aPola) {
        const TopisWartFirmy* o = p.Kontrol.isEmpty() ? nullptr : OpisWartosciFirmy(p.Kontrol);
        if (!o || (Fmaska != 0 && (Fmaska & SekcjaOpisu(o->bitSekcji)) == 0))
            continue;
        const QString t = WartoscKontrolki(this, p.Kontrol);
        if (t != Fpokazane.value(p.Kontrol))
            p.sWarPol = t;
    }
    // The previous fields are kept so that any failure in the store puts the firm back as it was.
    const TpolaOpisuFirmy poprzednie = Ffirma.PolaOpisu();
    Ffirma.PolaOpisu() = pola;
    try {
        // Fprzed goes to the store as the start the clerk saw, and NazwaKlucza names a key in the
        // store's refusal message.
        ZapiszOpisFirmyZFormy(Ffirma, static_cast<TsekcjeOpisu>(Fmaska), Fprzed, NazwaKlucza);
    } catch (const EKonfliktOpisuFirmy& e) {
        Ffirma.PolaOpisu() = poprzednie;
        // What is stored now is the new start; the clerk's changes that met
        // no other stay on show, so a second OK stores them.
        UstawPodstawe(e.Teraz);
        PolaDoKontrolek(e.Widok);
        // Passed on after the window is updated; since accept is never reached, the dialog stays
        // open.
        throw;
    } catch (...) {
        Ffirma.PolaOpisu() = poprzednie;
        throw;
    }
    // Reached only when the store succeeded.
    accept();
}

void TOpisPlatnik::keyPressEvent(QKeyEvent* e)
{
    // Index 11 is Wydziały in the table's page order. KlawiszPrzejscia sees only keys pressed with
    // no modifier or with the keypad modifier, and it may change the key.
    int klawisz = e->key();
    // The departments page keeps the arrows for its list and Enter for its buttons.
    if (Strony->currentIndex() != 11 &&
        (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier))
        KlawiszPrzejscia(this, klawisz);
    // A key turned into 0 was handled, so the event stops here; any other key goes on to QDialog.
    if (klawisz == 0)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- entries

void StartDaneFirmy(QWidget* wlasciciel, Tfirma& firma, int maska)
{
    // Without the right to use the parameters, the function returns without opening the dialog.
    if (!firma.Uzytkownik().PrawoUzyciaParam(true))
        return;
    // The write right decides whether OK is offered.
    const bool zapis = firma.Uzytkownik().PrawoZapisuParam(true);
    // The description is read afresh before the dialog takes it as its start.
    CzytajOpisFirmy(firma);
    TOpisPlatnik d(wlasciciel, firma, maska, zapis);
    // The result is not used, because Zatwierdz has already stored the changes before accepting.
    d.exec();
}

// The same dialog, with MaskaStronyWydzialow as its mask.
void StartWydzialy(QWidget* wlasciciel, Tfirma& firma) { StartDaneFirmy(wlasciciel, firma, MaskaStronyWydzialow); }
