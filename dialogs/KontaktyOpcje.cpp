/*
 * Keeps the contact books' titles and person/firm kinds in an ini text stored as a parameter of
 * the technical database, and each book's bookmark number in a ';'-separated list in the firm's
 * record. Trw_kontaktyIni reads and writes single books, DajTytulKontaktow reads a title with a
 * fallback, and T_FirmyOpcje edits all books in a grid. The dialog remembers the text it was
 * filled from in Fprzed; on OK it writes only the fields changed in the grid and merges them with
 * the text stored at that moment, so values changed on another workstation either survive or are
 * reported as conflicts.
 */
#include "dialogs/KontaktyOpcje.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/OpisDokumentu.h"
#include "database/Transakcja.h"
#include "framework/core/Bledy.h"
#include "framework/core/Scalanie.h"
#include "framework/core/Teksty.h"
#include "framework/core/VirIni.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Any book number is clamped into range, e.g. -3 gives 0 and a number past the end gives the last
// book.
int Ksiazka(int rodzaj) { return std::clamp(rodzaj, 0, LiczbaKsiazekKontaktow - 1); }

TModulBazy& WymaganaBaza(TModulBazy* baza)
{
    // Every access to the ini text needs the technical database; without it an EMojeBledy is
    // thrown.
    if (!baza)
        throw EMojeBledy(QStringLiteral("XBaza techniczna nie jest otwarta !"));
    return *baza;
}

QString TekstKontaktow(TModulBazy* baza) { return WymaganaBaza(baza).Dok_WydajTT_Param(TparamIni::KontaktyIni); }

QString SekcjaTytulow() { return QStringLiteral("Tytuły"); }
QString SekcjaRodzajow() { return QStringLiteral("TypOsobowy"); }
// Keys carry the book number, e.g. book 3 uses Tyt_3 and Tos_3; KomunikatKonfliktowKontaktow drops
// the four-character prefix to get the number back.
QString KluczTytulu(int rodzaj) { return QStringLiteral("Tyt_") + QString::number(rodzaj); }
QString KluczRodzaju(int rodzaj) { return QStringLiteral("Tos_") + QString::number(rodzaj); }

// The same calls serve both directions: with a TservisIni built with false (KsiazkaZTekstu,
// CzytKontakty) they fill O, with true (PiszKontakty) they put O into the text; missing entries
// give an empty title and a firm kind.
void WeWyKontakty(TservisIni& ini, TopisKontaktow& O)
{
    ini.IOsk(SekcjaTytulow(), KluczTytulu(O.Rodzaj), O.TytulKont, QString());
    ini.IOsk(SekcjaRodzajow(), KluczRodzaju(O.Rodzaj), O.TypOsoba, false);
}

TopisKontaktow KsiazkaZTekstu(const QString& tekst, int rodzaj)
{
    TopisKontaktow O;
    O.Rodzaj = rodzaj;
    TservisIni ini(zTekstuIni, tekst, false);
    WeWyKontakty(ini, O);
    return O;
}

TopisKontaktow KsiazkaZSiatki(const QTableWidget* siatka, int r)
{
    TopisKontaktow O;
    O.Rodzaj = r;
    // The title is cut to 25 characters like the editor; the kind is a person only for exactly 1.
    O.TytulKont = siatka->item(r, 1) ? siatka->item(r, 1)->text().left(25) : QString();
    O.TypOsoba = siatka->item(r, 2) && siatka->item(r, 2)->text() == QLatin1String("1");
    return O;
}

// A write refused for a title or kind another workstation changed meanwhile.
class EKonfliktKontaktow : public EMojeBledy {
public:
    using EMojeBledy::EMojeBledy;
};

QString KomunikatKonfliktowKontaktow(const std::vector<TkonfliktIni>& konflikty)
{
    QStringList linie;
    for (const TkonfliktIni& k : konflikty) {
        // Section names are compared without case to tell title conflicts from kind conflicts.
        const bool tytul = k.sekcja.compare(SekcjaTytulow(), Qt::CaseInsensitive) == 0;
        // An empty or missing value is shown as brak.
        const auto wartosc = [](const std::optional<QString>& v) {
            return v && !Przytnij(*v).isEmpty() ? Przytnij(*v) : QStringLiteral("brak");
        };
        linie << LiniaKonfliktu(QStringLiteral("Kontakt %1 – %2")
                                    .arg(k.klucz.mid(4), tytul ? QStringLiteral("tytuł") : QStringLiteral("rodzaj")),
                                wartosc(k.zapisana), wartosc(k.tutaj));
    }
    return KomunikatKonfliktu(QStringLiteral("zapisano inne tytuły lub rodzaje kontaktów"), linie);
}

// The text's numbers for the eleven books, each up to the next ";".
QList<int> Zakladki(const QString& tekst)
{
    const QStringList czesci = tekst.split(QLatin1Char(';'));
    QList<int> wynik;
    for (int i = 0; i < LiczbaKsiazekKontaktow; ++i) {
        bool ok = false;
        // Missing or non-numeric parts give 0, e.g. 3;x gives 3, then zeros for every other book;
        // parts past the last book are ignored.
        const int n = i < czesci.size() ? czesci[i].trimmed().toInt(&ok) : 0;
        wynik << (ok ? n : 0);
    }
    return wynik;
}

// The book number and kind columns take one character only.
class TdelegatZnaku : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(rodzic, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setMaxLength(i.column() == 1 ? 25 : 1);
        return w;
    }
};

} // namespace

void Trw_kontaktyIni::CzytKontakty(TopisKontaktow& O) const
{
    // The number is clamped in O itself, so the caller sees which book was actually read.
    O.Rodzaj = Ksiazka(O.Rodzaj);
    TservisIni ini(zTekstuIni, TekstKontaktow(Fbaza), false);
    WeWyKontakty(ini, O);
}

void Trw_kontaktyIni::PiszKontakty(const TopisKontaktow& O) const
{
    TopisKontaktow K = O;
    K.Rodzaj = Ksiazka(K.Rodzaj);
    // The change is applied to the text stored at the moment of writing, not to an older copy.
    WymaganaBaza(Fbaza).Dok_ZmienTT_Param(TparamIni::KontaktyIni, [&](const QString& teraz) {
        TservisIni ini(zTekstuIni, teraz, true);
        WeWyKontakty(ini, K);
        const QString wynik = ini.XtrescIni();
        // When writing changes nothing beyond the normalisation the same text gets from TvirIni,
        // the stored text is returned unchanged, so formatting alone is never rewritten.
        return wynik == TvirIni(zTekstuIni, teraz).XtrescIni() ? teraz : wynik;
    });
}

QString TekstZakladek(const QString& tekst, int rodzaj, int zakladka)
{
    // Always yields one number per book, e.g. 3;5 with book 1 set to 7 gives 3;7 followed by zeros
    // for the remaining books.
    QList<int> z = Zakladki(tekst);
    z[Ksiazka(rodzaj)] = zakladka;
    QStringList czesci;
    for (int n : std::as_const(z))
        czesci << QString::number(n);
    return czesci.join(QLatin1Char(';'));
}

int ZakladkaZTekstu(const QString& tekst, int rodzaj) { return Zakladki(tekst).at(Ksiazka(rodzaj)); }

void Trw_kontaktyIni::CzytZakladke(Tfirma& firma, TopisKontaktow& O) const
{
    // Clamped before the firm check, so O.Rodzaj changes even when the call throws.
    O.Rodzaj = Ksiazka(O.Rodzaj);
    if (!firma.Otwarta())
        throw EMojeBledy(QStringLiteral("XNie otwarto firmy !"));
    QString tekst;
    firma.ModulFirmy().FirmaKontaktyZakladki(false, tekst);
    O.Zakladka = ZakladkaZTekstu(tekst, O.Rodzaj);
}

void Trw_kontaktyIni::PiszZakladke(Tfirma& firma, const TopisKontaktow& O) const
{
    if (!firma.Otwarta())
        throw EMojeBledy(QStringLiteral("XNie otwarto firmy !"));
    TModulFirma& rekord = firma.ModulFirmy();
    // Read and written in one transaction: the other books' bookmarks another
    // workstation stored meanwhile stay.
    Ttransakcja transakcja(firma.Baza());
    QString tekst;
    rekord.FirmaKontaktyZakladki(false, tekst);
    tekst = TekstZakladek(tekst, O.Rodzaj, O.Zakladka);
    rekord.FirmaKontaktyZakladki(true, tekst);
    transakcja.Zatwierdz();
}

QString DajTytulKontaktow(TModulBazy* baza, int rodzaj, const QString& domyslny)
{
    try {
        TopisKontaktow O;
        O.Rodzaj = rodzaj;
        Trw_kontaktyIni(baza).CzytKontakty(O);
        // An empty stored title also gives the default.
        return O.TytulKont.isEmpty() ? domyslny : O.TytulKont;
    } catch (...) {
        // A title that cannot be read leaves the default in place.
        return domyslny;
    }
}

// ------------------------------------------------------------- T_FirmyOpcje

T_FirmyOpcje::T_FirmyOpcje(QWidget* wlasciciel, TModulBazy* baza)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Fbaza(baza)
{
    setObjectName(QStringLiteral("FirmyOpcje"));
    setWindowTitle(QStringLiteral("Menedżer kontaktów"));
    auto* uklad = new QVBoxLayout(this);
    Siatka = new QTableWidget(LiczbaKsiazekKontaktow, 3, this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->setHorizontalHeaderLabels(
        {QStringLiteral(" Kontakt"), QStringLiteral(" Tytuł kontaktu  ( do 25 znaków )"), QStringLiteral(" Rodzaj")});
    Siatka->verticalHeader()->hide();
    Siatka->setItemDelegate(new TdelegatZnaku(Siatka));
    for (int r = 0; r < LiczbaKsiazekKontaktow; ++r) {
        auto* nr = new QTableWidgetItem(QString::number(r));
        // The book-number column is enabled but neither editable nor selectable.
        nr->setFlags(Qt::ItemIsEnabled);
        Siatka->setItem(r, 0, nr);
        Siatka->setItem(r, 1, new QTableWidgetItem);
        Siatka->setItem(r, 2, new QTableWidgetItem);
    }
    // The eleven books from one reading of the document.
    Pokaz(TekstKontaktow(Fbaza));
    Siatka->resizeColumnsToContents();
    Siatka->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(Siatka, 1);
    for (const char* t : {"Tytuł  kontaktu:   Tytuł na listwie planszy  prezentującej dany typ kontaktu",
                          "Rodzaj kontaktu:   1 = kontakt typu osoby        0 = kontakt typu firmy",
                          "Dla kontaktów osobowych tablica jest porządkowana wg nazwisk osób, a dla kontaktów "
                          "firmowych wg nazw firm",
                          "Nowe tytuły w  menu  programu pojawią się dopiero po przeładowaniu programu"}) {
        auto* l = new QLabel(QString::fromUtf8(t), this);
        l->setWordWrap(true);
        uklad->addWidget(l);
    }
    auto* przyciski = new QHBoxLayout;
    OK = new QPushButton(QStringLiteral("OK"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(OK);
    przyciski->addWidget(Anuluj);
    uklad->addLayout(przyciski);
    // accept is not reached when Zapisz throws, e.g. on a conflict.
    PolaczStrzezone(OK, &QPushButton::clicked, this, [this] {
        Zapisz();
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 460);
    UstawWygladFormy(this, wfBezSzerokosci);
}

void T_FirmyOpcje::Pokaz(const QString& tekst, bool zmianyTutaj)
{
    for (int r = 0; r < LiczbaKsiazekKontaktow; ++r) {
        TopisKontaktow O = KsiazkaZTekstu(tekst, r);
        // After a conflict, a field whose stored value still equals what the grid was filled from
        // keeps the edit made here, and a field changed elsewhere shows the stored value; e.g.
        // shown Klienci, edited here to Odbiorcy: stored Klienci keeps Odbiorcy, stored Dostawcy
        // shows Dostawcy.
        if (zmianyTutaj) {
            const TopisKontaktow bylo = KsiazkaZTekstu(Fprzed, r), tutaj = KsiazkaZSiatki(Siatka, r);
            if (O.TytulKont == bylo.TytulKont)
                O.TytulKont = tutaj.TytulKont;
            if (O.TypOsoba == bylo.TypOsoba)
                O.TypOsoba = tutaj.TypOsoba;
        }
        Siatka->item(r, 1)->setText(O.TytulKont);
        Siatka->item(r, 2)->setText(O.TypOsoba ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The text shown becomes the base for the next Zapisz.
    Fprzed = tekst;
}

void T_FirmyOpcje::Zapisz()
{
    // What the grid was filled from, with the titles and kinds changed in it.
    TservisIni moje(zTekstuIni, Fprzed, true);
    for (int r = 0; r < LiczbaKsiazekKontaktow; ++r) {
        const TopisKontaktow bylo = KsiazkaZTekstu(Fprzed, r);
        TopisKontaktow jest = KsiazkaZSiatki(Siatka, r);
        // Only changed fields enter moje, so an untouched field cannot overwrite another
        // workstation's value in the merge; titles are compared trimmed.
        if (Przytnij(jest.TytulKont) != bylo.TytulKont)
            moje.IOsk(SekcjaTytulow(), KluczTytulu(r), jest.TytulKont, QString());
        if (jest.TypOsoba != bylo.TypOsoba)
            moje.IOsk(SekcjaRodzajow(), KluczRodzaju(r), jest.TypOsoba, false);
    }
    const QString tekstMoj = moje.XtrescIni();
    try {
        WymaganaBaza(Fbaza).Dok_ZmienTT_Param(TparamIni::KontaktyIni, [&](const QString& teraz) {
            std::vector<TkonfliktIni> konflikty;
            // Three-way merge with Fprzed as base, tekstMoj as the local changes and teraz as the
            // text stored now.
            const QString wynik = ScalIni(Fprzed, tekstMoj, teraz, konflikty);
            if (!konflikty.empty())
                throw EKonfliktKontaktow(KomunikatKonfliktowKontaktow(konflikty));
            return wynik;
        });
    } catch (EKonfliktKontaktow& e) {
        // The grid is refilled from the stored text keeping the local edits, and the exception is
        // passed on with an instruction added.
        Pokaz(TekstKontaktow(Fbaza), true);
        e.UstawKomunikat(e.Komunikat()
                         + QStringLiteral(" Okno pokazuje teraz wartości zapisane na innym stanowisku wraz z "
                                          "pozostałymi zmianami wprowadzonymi tutaj: wpisz wartości, które mają "
                                          "obowiązywać, i zatwierdź ponownie."));
        throw;
    }
}

bool PokazOpcjeKontaktow(QWidget* wlasciciel, TModulBazy* baza)
{
    T_FirmyOpcje d(wlasciciel, baza);
    return d.exec() == QDialog::Accepted;
}
