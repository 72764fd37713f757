/*
 * Builds and runs the PPK file wizard: a stack of cards indexed by the Tkarta numbers, with a
 * start card and one card for each document kind. The start card enables the HR kinds only in HR
 * mode and the contributions kind only in list-set mode. Dalej moves to the chosen card, then
 * becomes "Wykonaj" and runs WYKONAJ_PROCES_PPK. That run checks the export folder, copies the
 * start options and the card's inputs into the shared ParPPK state, names the file and calls the
 * CSV or XML writer. StartPpkKadry and StartPpkPlace reset and fill that state before the dialog
 * is built, because the card constructors already read the person record from it.
 */
#include "declarations/PpkParam.h"

#include "database/FunkcjePlacowe.h"
#include "database/ModulKadry.h"
#include "database/OpisFirmy.h"
#include "database/ParamKadry.h"
#include "declarations/NumeryPPK.h"
#include "declarations/PlikiPPK.h"
#include "declarations/ProcesPPK.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Help topics picked in the constructor, the first in HR mode and the second in list-set mode;
// IkonaOkna picks the window icon from the 16-pixel application set.
constexpr int TematKadr = 4635;
constexpr int TematPlac = 6512;
constexpr int IkonaOkna = 81;

// The text shown by the LnkPodstawa button, written in the markup PokazPlakatNaKontrolce reads,
// with '|' between lines.
const QString kPodstawa = QStringLiteral(
    "@TPodstawa opracowania procedur| |Zakres i format komunikacji elektronicznej pomiędzy pracodawcą i "
    "instytucją finansową w obszarze PPK| |@CStandard rekomendowany przez  Grupę Projektową PPK|@CWersja:  1.02  z "
    "dnia  22.06.2020| |@TDalsza pomoc klawiszem  F1 (po zamknięciu tego okna)| ");

// Radio labels in card order: button i on the start card selects card i + 1, as KrokDalej computes
// it.
const char* const kRodzajeKadr[] = {
    "  Kadry   --►   Rejestracja uczestników PPK",
    "  Kadry   ◄--   ODBIÓR  nadanych uczestnikom numerów ewidencji PPK",
    "  Kadry   --►   Różne deklaracje uczestników PPK",
    "  Kadry   --►   Zmiana danych kontaktu elektronicznego uczestnika PPK",
    "  Kadry   --►   Zmiana danych identyfikacyjnych uczestnika PPK",
    "  Kadry   --►   Zwolnienie pracowników (zleceniobiorców) uczestników PPK",
    "  Kadry   --►   Korekta składki PPK",
};

// Indexed by Tkarta: Dodaj sets each name as the card's object name and KartaRodzaju shows it as
// the heading, so the order must match the enum.
const char* const kNazwyKart[] = {"Start", "Rejestracja", "Nadano Nr", "Deklaracja", "Kontaktowe",
                                  "Identyfikacja", "Zwolnienie", "Korekta Składek", "Składki"};

QString Dzis() { return DatNaStr(Dzisiaj()); }

// The date is free text; it is checked only when Data reads it during the run.
QLineEdit* PoleDaty(const QString& tekst, QWidget* rodzic)
{
    auto* e = new QLineEdit(tekst, rodzic);
    e->setPlaceholderText(QStringLiteral("DD.MM.RRRR"));
    e->setMaxLength(10);
    return e;
}

QDoubleSpinBox* Kwota(double max, QWidget* rodzic)
{
    auto* s = new QDoubleSpinBox(rodzic);
    s->setDecimals(2);
    s->setRange(0, max);
    return s;
}

// A date box: empty is no date; anything else must be a date.
TDataSeryjna Data(QLineEdit* e, const QString& etykieta)
{
    // Returns 0 for an empty box. A non-empty text that StrNaDat cannot parse also gives 0; the
    // box then takes the focus and WymagajKomunikat is called with the field label.
    const QString t = Przytnij(e->text());
    if (t.isEmpty())
        return 0;
    const TDataSeryjna d = StrNaDat(t, 0);
    if (d == 0) {
        e->setFocus();
        WymagajKomunikat(false, QStringLiteral("XNieprawidłowa data: ") + etykieta);
    }
    return d;
}

} // namespace

TppkParam::TppkParam(QWidget* wlasciciel, bool trybKadr) : QDialog(wlasciciel), FtrybKadr(trybKadr)
{
    setObjectName(QStringLiteral("TppkParam"));
    setWindowTitle(QStringLiteral("Pliki dokumentów z danymi PPK"));
    setWindowIcon(Obrazki::IkoApli16().Ikona(IkonaOkna));
    auto* uklad = new QVBoxLayout(this);
    Karty = new QStackedWidget(this);
    uklad->addWidget(Karty);

    // Cards must be added in Tkarta order, because Dodaj inserts at the card number and
    // QStackedWidget appends any index past the end; adding out of order would give cards the
    // wrong indices.
    Dodaj(kStart, KartaStart());

    {
        auto* f = new QFormLayout;
        EdDataObRej = PoleDaty(QString(), this);
        f->addRow(QStringLiteral("Data obowiązku zgłoszenia uczestnika  ( ważny tylko rok i miesiąc )"), EdDataObRej);
        QWidget* k = KartaRodzaju(kRejestracja,
                                  QStringLiteral("Rejestracja uczestników, którzy w kadrach mają składki PPK, "
                                                 "a nie mają numeru ewidencji PPK.|Nie rejestruj nikogo ponownie, "
                                                 "zanim nie nadejdzie nadany mu numer."),
                                  true);
        // KartaRodzaju puts the heading at index 0, so inserting at 1 places the form just under
        // the heading, above the scope and file-type groups.
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
        // Registration and dismissal select people by extra conditions, so their default scope
        // labels are replaced.
        ZakresOsoba[kRejestracja]->setText(QStringLiteral("Aktualnie wskazywana osoba spełniająca warunki"));
        ZakresWszyscy[kRejestracja]->setText(
            QStringLiteral("Wszyscy  ( lub grupa wybrana filtrem )  spełniający warunki"));
    }
    // The numbers import card has no scope and offers only CSV, so its PlikXml and Zakres entries
    // stay null.
    KartaRodzaju(kNadanoNr,
                 QStringLiteral("Zakres:   Wszystkie osoby, które figurują na otrzymanej z I.F. liście nadania"),
                 false, true);
    {
        auto* f = new QFormLayout;
        CmbDeklaracja = new QComboBox(this);
        CmbDeklaracja->addItems(DeklaracjePPK());
        // Starts on the third declaration kind; the percent box is read only for the first two
        // kinds.
        CmbDeklaracja->setCurrentIndex(2);
        EdDataDekl = PoleDaty(Dzis(), this);
        SpinProcent = Kwota(100, this);
        f->addRow(QStringLiteral("Wybierz rodzaj deklaracji"), CmbDeklaracja);
        f->addRow(QStringLiteral("Data deklaracji"), EdDataDekl);
        f->addRow(QStringLiteral("Procent składki\ntylko dla zmian %  składek  (także na zero)"), SpinProcent);
        QWidget* k = KartaRodzaju(kDeklaracja, QString(), true);
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
    }
    {
        auto* f = new QFormLayout;
        EdDataKont = PoleDaty(Dzis(), this);
        EdTelefon = new QLineEdit(this);
        EdMail = new QLineEdit(this);
        // Started from HR, the second address first, as registration reads them.
        const TrekordKadr& R = ParPPK().FRKosoby;
        EdTelefon->setText(Przytnij(R.Z_Telefon).isEmpty() ? R.Telefon : R.Z_Telefon);
        EdMail->setText(Przytnij(R.Z_Email).isEmpty() ? R.Email : R.Z_Email);
        f->addRow(QStringLiteral("Data zmiany"), EdDataKont);
        f->addRow(QStringLiteral("Nowy numer telefonu importowany z kadr\n( wymagany nr KOMÓRKOWY krajowego operatora)"),
                  EdTelefon);
        f->addRow(QStringLiteral("Nowy adres E-mail importowany z kadr:"), EdMail);
        QWidget* k = KartaRodzaju(kKontaktowe, QStringLiteral("W kadrach powinny być zapisane nowe dane kontaktu."),
                                  false);
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
    }
    {
        auto* f = new QFormLayout;
        EdImie = new QLineEdit(this);
        EdImie2 = new QLineEdit(this);
        EdNazwisko = new QLineEdit(this);
        EdObywatel = new QLineEdit(this);
        EdPesel = new QLineEdit(this);
        EdDataUr = PoleDaty(QString(), this);
        CmbKodDok = new QComboBox(this);
        // The first character of each item is the stored code, so the blank item gives an empty
        // code.
        CmbKodDok->addItems({QStringLiteral(" "), QStringLiteral("P   PESEL"), QStringLiteral("N   NIP"),
                             QStringLiteral("1   dowód osobisty"),
                             QStringLiteral("2   paszport lub inny dokument obywatela UE")});
        EdDowod = new QLineEdit(this);
        EdPaszport = new QLineEdit(this);
        EdDataIden = PoleDaty(Dzis(), this);
        f->addRow(QStringLiteral("Imię"), EdImie);
        f->addRow(QStringLiteral("Drugie imię"), EdImie2);
        f->addRow(QStringLiteral("Nazwisko"), EdNazwisko);
        f->addRow(QStringLiteral("Obywatelstwo - kraj lub kod kraju"), EdObywatel);
        f->addRow(QStringLiteral("numer PESEL"), EdPesel);
        f->addRow(QStringLiteral("Data urodzenia"), EdDataUr);
        f->addRow(QStringLiteral("Kod dokumentu  ( kody jak dla kadr )"), CmbKodDok);
        f->addRow(QStringLiteral("Numer dowodu osobistego"), EdDowod);
        f->addRow(QStringLiteral("Numer paszportu"), EdPaszport);
        f->addRow(QStringLiteral("Data zmiany"), EdDataIden);
        QWidget* k = KartaRodzaju(kIdentyfikacja,
                                  QStringLiteral("W okienka  wpisz  STARE  dane  -  TYLKO te, które  ZASTĄPIONO  "
                                                 "nowymi.|Wpisz  UWAŻNIE,  bo te stare dane posłużą do identyfikacji "
                                                 "uczestnika PPK."),
                                  false);
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
    }
    KartaRodzaju(kZwolnienie, QStringLiteral("Uczestnicy PPK ze składkami w kadrach i z wpisaną datą zwolnienia."),
                 true);
    ZakresOsoba[kZwolnienie]->setText(QStringLiteral("Aktualnie wskazywana osoba spełniająca warunki"));
    ZakresWszyscy[kZwolnienie]->setText(QStringLiteral("Wszyscy  ( lub grupa wybrana filtrem )  spełniający warunki"));
    {
        auto* f = new QFormLayout;
        EdDataKorek = PoleDaty(QString(), this);
        // The four correction amounts are limited to 0…999999 with two decimals; the card text
        // asks for reductions typed as positive numbers.
        SpinFirPod = Kwota(999999, this);
        SpinFirDod = Kwota(999999, this);
        SpinUczPod = Kwota(999999, this);
        SpinUczDod = Kwota(999999, this);
        ChkObniz = new QCheckBox(QStringLiteral(" Informacja o obniżeniu podstawowej składki uczestnika PPK."), this);
        f->addRow(QStringLiteral("Korekta za jaki okres ( ważny tylko rok i miesiąc )"), EdDataKorek);
        f->addRow(QStringLiteral("Składka podstawowa pracodawcy"), SpinFirPod);
        f->addRow(QStringLiteral("Składka dodatkowa pracodawcy"), SpinFirDod);
        f->addRow(QStringLiteral("Składka podstawowa uczestnika"), SpinUczPod);
        f->addRow(QStringLiteral("Składka dodatkowa uczestnika"), SpinUczDod);
        f->addRow(ChkObniz);
        QWidget* k = KartaRodzaju(kKorekta,
                                  QStringLiteral("Należy wykazać tylko korekty UJEMNE ( kwoty zmniejszające składki "
                                                 ")|ale wartości korekt należy wpisać jako DODATNIE."),
                                  true);
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
    }
    {
        auto* f = new QFormLayout;
        EdDataSklad = PoleDaty(QString(), this);
        f->addRow(QStringLiteral("Składka za jaki okres ( ważny tylko rok i miesiąc )"), EdDataSklad);
        QWidget* k = KartaRodzaju(kSkladki,
                                  QStringLiteral("Wypłaty, których karta PPK ma zaznaczone \"Uczestniczy w PPK\", "
                                                 "ze wszystkich list zestawu ( lub przechodzące przez filtr zestawu )."),
                                  false);
        static_cast<QVBoxLayout*>(k->layout())->insertLayout(1, f);
    }

    auto* dol = new QHBoxLayout;
    Cofnij = new QPushButton(QStringLiteral("Cofnij   "), this);
    Dalej = new QPushButton(QStringLiteral("    Dalej"), this);
    Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    // Cofnij is off on the start card; KrokCofnij and KrokDalej switch it as the shown card
    // changes.
    Cofnij->setEnabled(false);
    Dalej->setDefault(true);
    dol->addStretch();
    dol->addWidget(Cofnij);
    dol->addWidget(Dalej);
    dol->addWidget(Zamknij);
    uklad->addLayout(dol);
    PolaczStrzezone(Cofnij, &QPushButton::clicked, this, [this] { KrokCofnij(); });
    PolaczStrzezone(Dalej, &QPushButton::clicked, this, [this] { KrokDalej(); });
    // Only Zamknij ends the dialog, by rejecting it; a run never accepts it, so the dialog stays
    // open for the next file.
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::reject);

    UstawWygladFormy(this);
    UstawTematPomocy(this, FtrybKadr ? TematKadr : TematPlac);
    // Opens on the start card whatever was inserted last.
    Karty->setCurrentIndex(kStart);
}

QWidget* TppkParam::Dodaj(int karta, QWidget* strona)
{
    // Names the page after its card so that the object name matches the Tkarta number.
    strona->setObjectName(QString::fromUtf8(kNazwyKart[karta]));
    Karty->insertWidget(karta, strona);
    return strona;
}

QWidget* TppkParam::KartaStart()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(new QLabel(QStringLiteral("Rodzaj dokumentu wysyłanego do\nlub odbieranego  z  Instytucji "
                                               "Finansowych"),
                                strona));
    GrKadry = new QGroupBox(QStringLiteral(" KADRY "), strona);
    auto* ulKadry = new QVBoxLayout(GrKadry);
    // No HR button starts checked, so in HR mode KrokDalej refuses to go on until one is chosen.
    for (int i = 0; i < 7; ++i) {
        RodzajKadr[i] = new QRadioButton(QString::fromUtf8(kRodzajeKadr[i]), GrKadry);
        ulKadry->addWidget(RodzajKadr[i]);
    }
    // Only the group for the current mode can be used; the other is shown greyed out.
    GrKadry->setEnabled(FtrybKadr);
    uklad->addWidget(GrKadry);
    GrPlace = new QGroupBox(QStringLiteral(" PŁACE "), strona);
    auto* ulPlace = new QVBoxLayout(GrPlace);
    RodzajPlac = new QRadioButton(
        QStringLiteral("  Płace   --►   Składki PPK  –  lista składek osób  z  ZESTAWU  list płac"), GrPlace);
    // In list-set mode KrokDalej goes straight to the contributions card without reading this
    // button.
    RodzajPlac->setChecked(true);
    ulPlace->addWidget(RodzajPlac);
    GrPlace->setEnabled(!FtrybKadr);
    uklad->addWidget(GrPlace);

    auto* grOpcje = new QGroupBox(QStringLiteral(" Opcje"), strona);
    auto* ulOpcje = new QVBoxLayout(grOpcje);
    auto* czas = new QHBoxLayout;
    EdDataPliku = PoleDaty(Dzis(), grOpcje);
    EdCzasPliku = new QTimeEdit(QTime::currentTime(), grOpcje);
    EdCzasPliku->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    czas->addWidget(new QLabel(QStringLiteral("Data i czas utworzenia pliku:"), grOpcje));
    czas->addWidget(EdDataPliku);
    czas->addWidget(EdCzasPliku);
    czas->addStretch();
    ulOpcje->addLayout(czas);
    ChkTylkoPesel = new QCheckBox(
        QStringLiteral("Jeśli osoba ma numer PESEL,  nie przesyłaj danych dowodu tożsamości"), grOpcje);
    ChkNaglowki = new QCheckBox(QStringLiteral("Produkuj  pliki  CSV  z pierwszym wierszem tytułów kolumn"), grOpcje);
    // Both options start on: PESEL replaces the identity document data, and CSV files get a title
    // row.
    ChkTylkoPesel->setChecked(true);
    ChkNaglowki->setChecked(true);
    ulOpcje->addWidget(ChkTylkoPesel);
    ulOpcje->addWidget(ChkNaglowki);
    uklad->addWidget(grOpcje);

    auto* uwaga = new QLabel(QStringLiteral("Po wykonaniu każdej funkcji przeczytaj jej raport z listą problemów. "
                                            "Utworzone pliki PPK można odczytać i uzupełnić (patrz dokumentacja)."),
                             strona);
    uwaga->setWordWrap(true);
    uklad->addWidget(uwaga);
    LnkPodstawa = new QPushButton(QStringLiteral("Podstawa opracowania procedur"), strona);
    LnkPodstawa->setFlat(true);
    LnkPodstawa->setCursor(Qt::PointingHandCursor);
    connect(LnkPodstawa, &QPushButton::clicked, this, [this] { PokazPlakatNaKontrolce(this, kPodstawa, 420); });
    uklad->addWidget(LnkPodstawa, 0, Qt::AlignRight);
    uklad->addStretch();
    return strona;
}

QWidget* TppkParam::KartaRodzaju(int karta, const QString& opis, bool zakres, bool tylkoCsv)
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    auto* naglowek = new QLabel(QString::fromUtf8(kNazwyKart[karta]), strona);
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    // In HR mode the heading adds the current person's name, except on the numbers import card,
    // which covers everyone on the received list.
    if (FtrybKadr && karta != kNadanoNr) {
        const Tgodnosc& g = ParPPK().FRKosoby.Godnosc;
        naglowek->setText(naglowek->text() + QStringLiteral("   –   ") + g.nazwisko + u' ' + g.imie);
    }
    uklad->addWidget(naglowek);
    if (zakres) {
        auto* gr = new QGroupBox(QStringLiteral(" Zakres"), strona);
        auto* ul = new QVBoxLayout(gr);
        // Only cards built with a scope get these buttons; a null entry is how the run tells that
        // a card has no scope.
        ZakresOsoba[karta] = new QRadioButton(QStringLiteral("Aktualnie wskazywana osoba uczestnicząca w PPK"), gr);
        ZakresWszyscy[karta] =
            new QRadioButton(QStringLiteral("Wszyscy  ( lub grupa wybrana filtrem )  uczestniczący w PPK"), gr);
        ZakresOsoba[karta]->setChecked(true);
        ul->addWidget(ZakresOsoba[karta]);
        ul->addWidget(ZakresWszyscy[karta]);
        uklad->addWidget(gr);
    }
    auto* grPlik = new QGroupBox(QStringLiteral("Rodzaj pliku"), strona);
    auto* ulPlik = new QVBoxLayout(grPlik);
    auto* csv = new QRadioButton(tylkoCsv ? QStringLiteral(" Tylko plik w formacie  CSV")
                                          : QStringLiteral("Plik w formacie  CSV"),
                                 grPlik);
    // CSV is the default; a card without an XML button always writes CSV, because the run treats a
    // null PlikXml as CSV.
    csv->setChecked(true);
    ulPlik->addWidget(csv);
    if (!tylkoCsv) {
        PlikXml[karta] = new QRadioButton(QStringLiteral("Plik w formacie  XML"), grPlik);
        ulPlik->addWidget(PlikXml[karta]);
    }
    uklad->addWidget(grPlik);
    if (!opis.isEmpty()) {
        // Each '|' in the card text becomes a line break.
        auto* l = new QLabel(QString(opis).replace(u'|', u'\n'), strona);
        l->setWordWrap(true);
        uklad->addWidget(l);
    }
    uklad->addStretch();
    return Dodaj(karta, strona);
}

void TppkParam::KrokDalej()
{
    const int biezaca = Karty->currentIndex();
    // On any kind card this button is "Wykonaj", so a press runs the file for the shown card.
    if (biezaca != kStart) {
        WYKONAJ_PROCES_PPK();
        return;
    }
    int karta = kSkladki;
    if (FtrybKadr) {
        karta = -1;
        // The buttons share one group and are exclusive, so at most one is checked. For example,
        // the third button (i = 2) gives card 3, the declaration card. If none is checked, karta
        // stays -1 and the message is raised.
        for (int i = 0; i < 7; ++i)
            if (RodzajKadr[i]->isChecked())
                karta = i + 1;
        WymagajKomunikat(karta > 0, QStringLiteral("XNie wybrano rodzaju dokumentów"));
    }
    Karty->setCurrentIndex(karta);
    Cofnij->setEnabled(true);
    Dalej->setText(QStringLiteral("  Wykonaj"));
}

void TppkParam::KrokCofnij()
{
    Karty->setCurrentIndex(kStart);
    Cofnij->setEnabled(false);
    Dalej->setText(QStringLiteral("    Dalej"));
}

void TppkParam::WYKONAJ_PROCES_PPK()
{
    TparPPK& p = ParPPK();
    // The folder comes from the firm's values and must be non-empty, an existing directory, and
    // readable and writable before anything is written.
    const QString katalog = Przytnij(KatalogEksportuPPK(p.Wartosci()));
    WymagajKomunikat(!katalog.isEmpty(), QStringLiteral("XW danych firmy brak katalogu do eksportu/importu plików PPK"));
    const QFileInfo k(katalog);
    WymagajKomunikat(k.isDir() && k.isReadable() && k.isWritable(),
                     QStringLiteral("XBłąd katalogu eksportu plików PPK z tej firmy||Brak dostępu do katalogu lub "
                                    "brak katalogu:|")
                         + katalog);
    p.Fkatalog = ZBackslashem(katalog);
    p.FdataPliku = Data(EdDataPliku, QStringLiteral("Data i czas utworzenia pliku"));
    // An empty file date falls back to today.
    if (p.FdataPliku == 0)
        p.FdataPliku = Dzisiaj();
    const QTime t = EdCzasPliku->time();
    // The time is added as a fraction of a day: 12:00:00 gives 43200 / 86400 = 0.5 on top of the
    // serial date.
    p.FczasPliku = p.FdataPliku + (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
    p.FtylkoPesel = ChkTylkoPesel->isChecked();
    p.FnaglowkiCsv = ChkNaglowki->isChecked();

    const int karta = Karty->currentIndex();
    // Cards without an XML button always give CSV.
    const bool xml = PlikXml[karta] && PlikXml[karta]->isChecked();
    // With scope buttons, the choice on the card decides. Otherwise it is true only for the
    // contact and identification cards, which always concern the shown person; for example, the
    // contributions card gives false, and its file is named with "GRUPA".
    p.FtoOsoba = ZakresOsoba[karta] ? ZakresOsoba[karta]->isChecked() : karta == kKontaktowe || karta == kIdentyfikacja;
    // NazwaPlikuPPK reads FtoOsoba, so that flag must be set before this call; the writer chosen
    // by the XML button then runs.
    auto uruchom = [&](const char* slowo, void (*csv)(), void (*xmlPisarz)()) {
        p.FnazPlik = NazwaPlikuPPK(QString::fromUtf8(slowo));
        (xml ? xmlPisarz : csv)();
    };
    switch (karta) {
    case kRejestracja:
        p.FdataObRej = Data(EdDataObRej, QStringLiteral("Data obowiązku zgłoszenia"));
        uruchom("Rejestracja", CsvRejestracja, XmlRejestracja);
        break;
    case kNadanoNr:
        // The import only reads a received file, so no output name is set.
        p.FnazPlik.clear();
        OdbiorNumerowPPK();
        break;
    case kDeklaracja: {
        const int typ = CmbDeklaracja->currentIndex();
        // currentIndex is -1 when nothing is selected; any value outside 0…4 stops the run.
        WymagajKomunikat(typ >= 0 && typ <= 4, QStringLiteral("XNie wybrano typu deklaracji"));
        p.FtypDekla = typ;
        // Only the first two kinds carry a percent, and every other kind stores -1; for example,
        // typ 2 gives -1 even if the box shows 3.5.
        p.FprcSkDek = typ <= 1 ? SpinProcent->value() : -1;
        p.FdataDekl = Data(EdDataDekl, QStringLiteral("Data deklaracji"));
        uruchom("Deklaracja", CsvDeklaracja, XmlDeklaracja);
        break;
    }
    case kKontaktowe:
        p.FDataKont = Data(EdDataKont, QStringLiteral("Data zmiany"));
        p.FTeleKont = EdTelefon->text();
        p.FmailKont = EdMail->text();
        uruchom("Dane_Kontaktowe", CsvKontakt, XmlKontakt);
        break;
    case kIdentyfikacja: {
        p.FDataIden = Data(EdDataIden, QStringLiteral("Data zmiany"));
        TrekordKadr& s = p.FKstareId;
        // The old-data record is cleared first so that only what was typed on this run is kept;
        // boxes left empty stay empty.
        s.Czysc();
        s.Godnosc.nazwisko = Przytnij(EdNazwisko->text());
        s.Godnosc.imie = Przytnij(EdImie->text());
        s.Imie2 = Przytnij(EdImie2->text());
        s.Obywatel = Przytnij(EdObywatel->text());
        s.Pesel = Przytnij(EdPesel->text());
        s.Urodzony = Data(EdDataUr, QStringLiteral("Data urodzenia"));
        // Takes the code letter: "P   PESEL" gives "P", and the blank item gives an empty string.
        s.KodDokum = Przytnij(CmbKodDok->currentText().left(1));
        s.Dowod = Przytnij(EdDowod->text());
        s.Paszport = Przytnij(EdPaszport->text());
        uruchom("Dane_Identyfik", CsvIdentyfikacja, XmlIdentyfikacja);
        break;
    }
    case kZwolnienie:
        uruchom("Zwolnieni", CsvZwolnienie, XmlZwolnienie);
        break;
    case kKorekta:
        p.FdataKorek = Data(EdDataKorek, QStringLiteral("Korekta za jaki okres"));
        p.FFirPodKor = SpinFirPod->value();
        p.FFirDodKor = SpinFirDod->value();
        p.FUczPodKor = SpinUczPod->value();
        p.FUczDodKor = SpinUczDod->value();
        p.FObnizaKor = ChkObniz->isChecked();
        uruchom("Korekta_Składek", CsvKorekta, XmlKorekta);
        break;
    case kSkladki:
        p.FdataSklad = Data(EdDataSklad, QStringLiteral("Składka za jaki okres"));
        uruchom("Składki", CsvSkladki, XmlSkladki);
        break;
    default:
        break;
    }
}

QString NazwaPlikuPPK(const QString& slowo)
{
    const TparPPK& p = ParPPK();
    // A person run uses the current person's name joined by spaces; a group run uses "GRUPA". For
    // example, "Deklaracja" for a group gives "PPK_Deklaracja_GRUPA" before NazwaPlikuZtekstu
    // turns it into a file name.
    const QString kto = p.FtoOsoba ? p.FRKosoby.Godnosc.Rozwin(false, QStringLiteral(" ")) : QStringLiteral("GRUPA");
    return NazwaPlikuZtekstu(QStringLiteral("PPK_") + slowo + u'_' + kto, false, true);
}

bool PokazPpkParam(QWidget* wlasciciel, bool trybKadr)
{
    // A firm outside PPK gets the message and Przerwij before any card is built.
    if (!ParPPK().Wartosci().I_JEST_PPK) {
        Komunikat(QStringLiteral("Firma nie bierze udziału w PPK"));
        Przerwij();
    }
    TppkParam okno(wlasciciel, trybKadr);
    // True only if the dialog was accepted; Zamknij rejects it.
    return okno.exec() == QDialog::Accepted;
}

void StartPpkKadry(QWidget* okno, const TparamKadry& param, const TwartosciFirmy& wartosci)
{
    TparPPK& p = ParPPK();
    // The shared state is cleared before it is filled, so nothing from an earlier run carries over
    // into the cards, which read FRKosoby while they are built.
    p.czysc();
    // Only a pointer is kept, so the firm values must outlive the dialog.
    p.Fwartosci = &wartosci;
    p.FParKadry = param;
    // With no HR module, FRKosoby stays cleared and the card headings show an empty name.
    if (param.MK)
        param.MK->RkadryStandard(p.FRKosoby);
    PokazPpkParam(okno, true);
}

void StartPpkPlace(const TparamPlace& param)
{
    TparPPK& p = ParPPK();
    p.czysc();
    p.FparPlace = param;
    // This also keeps a pointer, here to the values of the list module the caller passed.
    p.Fwartosci = &param.MP->Wartosci();
    PokazPpkParam(param.Forma, false);
}
