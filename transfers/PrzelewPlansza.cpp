/*
 * A transfer form: a dialog where the recipient, the ordering party, the amount, the date, the
 * title and the red tax-office fields are filled in, then printed or exported, added to the
 * transfer base or handed back to a caller. It runs either modal, where Drukuj reads the controls
 * into FdanePrzelewu and accepts so the caller takes the data, or as one non-modal window held in
 * a file-level QPointer whose position outlives it. Callers first check the usage right and let
 * UzupelnijOpisyFirmy store ordering-party variants built from the firm's description. They then
 * set FdanePrzelewu and FpolaUsTak before Wypelnij, because Wypelnij reads both into the controls.
 * Odczytaj writes the controls back into FdanePrzelewu, and the recipient edits take dropped
 * person or firm records.
 */
#include "transfers/PrzelewPlansza.h"

#include "database/Firma.h"
#include "database/OpisFirmy.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Odsetki.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/KontrolkiOkna.h"
#include "transfers/ModPrzelew.h"
#include "transfers/PozycjaOkna.h"
#include "transfers/PrzelewFirmy.h"
#include "transfers/PrzelewPar.h"
#include "transfers/SejfPrzelewu.h"
#include "transfers/Przelewy.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTematPomocyPrzelewPlansza = 1060;
constexpr int kIkonaFormy = 50;

// Choices of the identifier-type combo; PokazZlecajacego selects the matching text and falls back
// to index 0, which the form's label calls NIP.
const QStringList kTypyIdentyfikatoraPrzelewPlansza{QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("P"),
                                      QStringLiteral("1"), QStringLiteral("2")};

// The single non-modal form. QPointer turns null once the window, deleted on close, is gone. The
// position beside it is {-1,-1} until the form has been placed once.
QPointer<TDlgBlankietP> Fniemodalny;
QPoint FpozycjaNiemodalnego{-1, -1};

// Without the parameter write right nothing is added to the base and no
// parameter changes; every entry asks again.
bool TylkoOdczyt(const Tfirma& firma) { return !firma.Uzytkownik().PrawoZapisuParam(false); }

// Paints a field's background pastel, marking fields the user cannot change in this run.
void Informacyjny(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, KolorPastelInfoBis1());
    w->setPalette(p);
}

// One value of the firm's description (empty when the firm has none).
QString PoleOpisu(const Tfirma& firma, const char* klucz)
{
    const TpolaOpisuFirmy& pola = firma.PolaOpisu();
    const QString k = QString::fromLatin1(klucz);
    return pola.JestPole(k) ? pola.WydajPole(k).trimmed() : QString();
}

// True only when, in every variant, slots 1 to 4 (name, address, account, bank) are blank after
// trimming; slots 5 and 6 are not looked at, so a variant holding just "N" still counts as empty.
bool PusteWarianty(const TprzelewFirmy& f)
{
    for (const TstronaPrzelewu& s : f.aFizle)
        for (int i = 1; i <= 4; ++i)
            if (!s.ElemSp[i].trimmed().isEmpty())
                return false;
    return true;
}

} // namespace

// A modal form gets a plain dialog frame; a non-modal one gets its own window with a minimize
// button and deletes itself on close, which lets the destructor clear Fniemodalny.
TDlgBlankietP::TDlgBlankietP(QWidget* wlasciciel, Tfirma& firma, bool trybModal)
    : QDialog(wlasciciel, trybModal ? Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint
                                    : Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Ffirma(firma), FtrybModal(trybModal)
{
    setObjectName(QStringLiteral("TDlgBlankietP"));
    setWindowTitle(QStringLiteral("Blankiet przelewu"));
    setWindowIcon(IkonaFormy(kIkonaFormy));
    UstawTematPomocy(this, kTematPomocyPrzelewPlansza);
    if (!FtrybModal)
        setAttribute(Qt::WA_DeleteOnClose);
    Zbuduj();
}

// Saves the position only for the registered non-modal instance, so a modal form closing never
// moves where the next non-modal one opens.
TDlgBlankietP::~TDlgBlankietP()
{
    if (!FtrybModal && Fniemodalny == this) {
        FpozycjaNiemodalnego = pos();
        Fniemodalny = nullptr;
    }
}

// Builds the recipient, ordering-party and description groups, the base and action buttons, and
// wires each button to its handler.
void TDlgBlankietP::Zbuduj()
{
    auto* uklad = new QVBoxLayout(this);
    auto* uwaga = new QLabel(QStringLiteral("Czerwone pola tylko do urzędu skarbowego"), this);
    QPalette pu = uwaga->palette();
    pu.setColor(QPalette::WindowText, Qt::red);
    uwaga->setPalette(pu);
    uklad->addWidget(uwaga);

    // Puts the label in column 0 and the editor in column 1; an optional button shares that cell
    // to the editor's right, and the editor takes the stretch.
    const auto wiersz = [](QGridLayout* g, int r, const char* etykieta, QWidget* w, QWidget* obok = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(etykieta)), r, 0);
        if (obok) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(obok);
            g->addLayout(h, r, 1);
        } else {
            g->addWidget(w, r, 1);
        }
    };

    auto* odbiorca = new QGroupBox(QStringLiteral(" Odbiorca "), this);
    auto* go = new QGridLayout(odbiorca);
    EdyNazwa1 = Edycja(odbiorca, "EdyNazwa1");
    EdyNazCd1 = Edycja(odbiorca, "EdyNazCd1");
    EdyRach1 = Edycja(odbiorca, "EdyRach1");
    EdyBank1 = Edycja(odbiorca, "EdyBank1");
    wiersz(go, 0, "Nazwa", EdyNazwa1);
    wiersz(go, 1, "Adres", EdyNazCd1);
    wiersz(go, 2, "Rachunek", EdyRach1);
    wiersz(go, 3, "Bank (opcja)", EdyBank1);
    // Drops on these four edits go through this dialog's eventFilter, which decides whether a
    // record is accepted.
    for (QLineEdit* e : {EdyNazwa1, EdyNazCd1, EdyRach1, EdyBank1}) {
        e->setAcceptDrops(true);
        e->installEventFilter(this);
    }
    uklad->addWidget(odbiorca);

    auto* zlecajacy = new QGroupBox(QStringLiteral(" Zlecający "), this);
    auto* gz = new QGridLayout(zlecajacy);
    EdyNazwa2 = Edycja(zlecajacy, "EdyNazwa2");
    EdyNazCd2 = Edycja(zlecajacy, "EdyNazCd2");
    EdyRach2 = Edycja(zlecajacy, "EdyRach2");
    EdyBank2 = Edycja(zlecajacy, "EdyBank2");
    // The name edit gives the chooser button its width.
    ZlecBtn = Przycisk(zlecajacy, "ZlecBtn", " Wybór opisu firm i jej rachunku ", QStringLiteral("..."));
    wiersz(gz, 0, "Nazwa", EdyNazwa2, ZlecBtn);
    wiersz(gz, 1, "Adres", EdyNazCd2);
    wiersz(gz, 2, "Rachunek", EdyRach2);
    wiersz(gz, 3, "Bank (opcja)", EdyBank2);
    ComboNip = Edycja<QComboBox>(zlecajacy, "ComboNip");
    ComboNip->addItems(kTypyIdentyfikatoraPrzelewPlansza);
    EdyNip = Edycja(zlecajacy, "EdyNip");
    EdyNip->setMaxLength(14);
    auto* hn = new QHBoxLayout;
    hn->addWidget(ComboNip);
    hn->addWidget(EdyNip, 1);
    // The caption spans both columns of row 4; the combo and the identifier edit share row 5,
    // column 1.
    gz->addWidget(new QLabel(QStringLiteral("Typ identyfikatora  +  identyfikator  ( N=NIP )")), 4, 0, 1, 2);
    gz->addLayout(hn, 5, 1);
    uklad->addWidget(zlecajacy);

    auto* opis = new QGroupBox(QStringLiteral(" Opis "), this);
    auto* gp = new QGridLayout(opis);
    EdyKwota = Edycja<TokienkoZloty>(opis, "EdyKwota");
    EdyKwota->setXWarMax(99999999);
    EdyKwota->setXWprawo(true);
    EdyData = Edycja<TokienkoData>(opis, "EdyData");
    EdyOdsetki = Edycja<TokienkoZloty>(opis, "EdyOdsetki");
    EdyOdsetki->setXWarMax(99999999);
    EdyOdsetki->setXWprawo(true);
    KalkulBtn = Przycisk(opis, "KalkulBtn", " Wywołaj kalkulator  ", QStringLiteral("="));
    DataBtn = Przycisk(opis, "DataBtn", " Wstaw datę ", QStringLiteral("..."));
    OdsetkiBtn = Przycisk(opis, "OdsetkiBtn", " Kalkulator  odsetek ", QStringLiteral("%"));
    EdyTytul1 = Edycja(opis, "EdyTytul1");
    EdyTytul2 = Edycja(opis, "EdyTytul2");
    EdyOkres = Edycja(opis, "EdyOkres");
    EdyOkres->setMaxLength(7);
    EdyFormul = Edycja(opis, "EdyFormul");
    EdyFormul->setMaxLength(6);
    EdyDecyz = Edycja(opis, "EdyDecyz");
    EdyDecyz->setMaxLength(21);
    wiersz(gp, 0, "Kwota", EdyKwota, KalkulBtn);
    wiersz(gp, 1, "Data", EdyData, DataBtn);
    wiersz(gp, 2, "Odsetki od kwoty", EdyOdsetki, OdsetkiBtn);
    wiersz(gp, 3, "Tytułem", EdyTytul1);
    wiersz(gp, 4, "Tytułem c.d", EdyTytul2);
    wiersz(gp, 5, "Rok, typ i nr okresu", EdyOkres);
    wiersz(gp, 6, "Symbol formularza", EdyFormul);
    wiersz(gp, 7, "Identyfikacja zobowiązania", EdyDecyz);
    // The tax-office fields get red text to match the red warning label at the top.
    for (QWidget* w : {static_cast<QWidget*>(ComboNip), static_cast<QWidget*>(EdyNip), static_cast<QWidget*>(EdyOkres),
                       static_cast<QWidget*>(EdyFormul), static_cast<QWidget*>(EdyDecyz)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::red);
        w->setPalette(p);
    }
    uklad->addWidget(opis);

    auto* dol = new QHBoxLayout;
    auto* baza = new QGroupBox(QStringLiteral("Baza przelewów"), this);
    auto* hb = new QHBoxLayout(baza);
    DodajBtn = new QPushButton(QStringLiteral("Dodaj"), baza);
    DodajBtn->setObjectName(QStringLiteral("DodajBtn"));
    BazaBtn = new QPushButton(QStringLiteral("Baza"), baza);
    BazaBtn->setObjectName(QStringLiteral("BazaBtn"));
    hb->addWidget(DodajBtn);
    hb->addWidget(BazaBtn);
    dol->addWidget(baza);
    DrukujBtn = new QPushButton(QStringLiteral("Drukuj"), this);
    DrukujBtn->setObjectName(QStringLiteral("DrukujBtn"));
    DrukujBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    DrukujBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    MojeFirmyBtn = new QPushButton(QStringLiteral("Moje firmy"), this);
    MojeFirmyBtn->setObjectName(QStringLiteral("MojeFirmyBtn"));
    ParametryBtn = new QPushButton(QStringLiteral("Parametry"), this);
    ParametryBtn->setObjectName(QStringLiteral("ParametryBtn"));
    DrukarkaBtn = PrzyciskDrukarki(this);
    auto* prawe = new QGridLayout;
    prawe->addWidget(DrukujBtn, 0, 0);
    prawe->addWidget(ZamknijBtn, 0, 1);
    prawe->addWidget(MojeFirmyBtn, 1, 0);
    prawe->addWidget(ParametryBtn, 1, 1);
    prawe->addWidget(DrukarkaBtn, 1, 2);
    dol->addStretch(1);
    dol->addLayout(prawe);
    uklad->addLayout(dol);

    PolaczStrzezone(DrukujBtn, &QPushButton::clicked, this, [this] { Drukuj(); });
    // Modal: reject ends exec with a false result for the caller. Non-modal: close deletes the
    // window.
    PolaczStrzezone(ZamknijBtn, &QPushButton::clicked, this, [this] { FtrybModal ? reject() : void(close()); });
    PolaczStrzezone(DodajBtn, &QPushButton::clicked, this, [this] { Dodaj(); });
    PolaczStrzezone(BazaBtn, &QPushButton::clicked, this, [this] { Baza(); });
    // The chooser's index is clamped to 0..4 before it indexes aFizle, so an out-of-range answer
    // shows the first or fifth variant rather than reading past them.
    PolaczStrzezone(ZlecBtn, &QToolButton::clicked, this, [this] {
        int indeks = 0;
        if (WybierzOpisZlecajacego(this, Ffirma, FuserINI, indeks))
            PokazZlecajacego(FuserINI.aFizle[static_cast<std::size_t>(std::clamp(indeks, 0, 4))]);
    });
    PolaczStrzezone(MojeFirmyBtn, &QPushButton::clicked, this, [this] { EdytujOpisyZlecajacego(this, Ffirma, FuserINI); });
    PolaczStrzezone(ParametryBtn, &QPushButton::clicked, this, [this] { PokazParametryPrzelewow(this, Ffirma.Instalacja().BazaTechniczna().ModulBazy(), Ffirma.Instalacja().Sciezki()); });
    PolaczStrzezone(DataBtn, &QToolButton::clicked, this, [this] { WybierzDate(); });
    PolaczStrzezone(KalkulBtn, &QToolButton::clicked, this, [this] { Kalkulator(); });
    PolaczStrzezone(OdsetkiBtn, &QToolButton::clicked, this, [this] { Odsetki(); });

    UstawWygladFormy(this);
}

// Copies name, address, account, bank and identifier into the ordering-party fields; the
// identifier type is matched after trimming, and an empty or unknown type selects index 0. Cursors
// go to 0 so long texts show their starts.
void TDlgBlankietP::PokazZlecajacego(const TstronaPrzelewu& s)
{
    EdyNazwa2->setText(s.ElemSp[1]);
    EdyNazCd2->setText(s.ElemSp[2]);
    EdyRach2->setText(s.ElemSp[3]);
    EdyBank2->setText(s.ElemSp[4]);
    EdyNip->setText(s.ElemSp[6]);
    for (QLineEdit* e : {EdyNazwa2, EdyNazCd2, EdyRach2, EdyBank2})
        e->setCursorPosition(0);
    const int i = ComboNip->findText(s.ElemSp[5].trimmed());
    ComboNip->setCurrentIndex(i < 0 ? 0 : i);
}

// edytowalny governs the recipient edits, the amount, the interest and their calculators;
// FpolaUsTak separately governs the tax-office fields. Each disabled group is painted pastel.
void TDlgBlankietP::Wypelnij(bool edytowalny)
{
    FuserINI.Czytaj(Ffirma);
    // Only the variants: the copy keeps what it read, which a save of the
    // ordering parties measures its changes against.
    if (PusteWarianty(FuserINI))
        FuserINI.aFizle = OpisyZOpisuFirmy(Ffirma).aFizle;
    for (QLineEdit* e : {EdyNazwa1, EdyNazCd1, EdyRach1, EdyBank1})
        e->setEnabled(edytowalny);
    for (TokienkoZloty* e : {EdyKwota, EdyOdsetki}) {
        e->setReadOnly(!edytowalny);
        if (!edytowalny)
            Informacyjny(e);
    }
    KalkulBtn->setEnabled(edytowalny);
    OdsetkiBtn->setEnabled(edytowalny);
    if (!edytowalny)
        for (QLineEdit* e : {EdyNazwa1, EdyNazCd1, EdyRach1, EdyBank1})
            Informacyjny(e);
    ComboNip->setEnabled(FpolaUsTak);
    for (QLineEdit* e : {EdyNip, EdyOkres, EdyFormul, EdyDecyz}) {
        e->setReadOnly(!FpolaUsTak);
        if (!FpolaUsTak)
            Informacyjny(e);
    }
    // The first variant is the one shown on opening. The wlasne slots map as 1 and 2 title, 3
    // amount, 4 date, 5 period, 6 form symbol, 7 obligation identifier.
    PokazZlecajacego(FuserINI.aFizle[0]);
    const TdanePrzelewu& d = FdanePrzelewu;
    EdyNazwa1->setText(d.StrOdbior.ElemSp[1]);
    EdyNazCd1->setText(d.StrOdbior.ElemSp[2]);
    EdyRach1->setText(d.StrOdbior.ElemSp[3]);
    EdyBank1->setText(d.StrOdbior.ElemSp[4]);
    double kwota = 0;
    // Text that does not parse as an amount shows as 0. Interest always starts empty, since
    // Odczytaj has already folded any earlier interest into the amount.
    EdyKwota->setXWartosc(StrNaFloWpisana(d.wlasne[3], kwota) ? kwota : 0);
    EdyData->setText(d.wlasne[4]);
    EdyOdsetki->setText(QString());
    EdyTytul1->setText(d.wlasne[1]);
    EdyTytul2->setText(d.wlasne[2]);
    EdyOkres->setText(d.wlasne[5]);
    EdyFormul->setText(d.wlasne[6]);
    EdyDecyz->setText(d.wlasne[7]);
}

// Inverse of Wypelnij, writing the controls into FdanePrzelewu. Interest is not kept separately:
// amount 100.00 with interest 2.50 is stored in slot 3 as 102.50, rounded to two places.
void TDlgBlankietP::Odczytaj()
{
    TdanePrzelewu& d = FdanePrzelewu;
    d.StrOdbior.ElemSp[1] = EdyNazwa1->text();
    d.StrOdbior.ElemSp[2] = EdyNazCd1->text();
    d.StrOdbior.ElemSp[3] = EdyRach1->text();
    d.StrOdbior.ElemSp[4] = EdyBank1->text();
    d.StrZlecaj.ElemSp[1] = EdyNazwa2->text();
    d.StrZlecaj.ElemSp[2] = EdyNazCd2->text();
    d.StrZlecaj.ElemSp[3] = EdyRach2->text();
    d.StrZlecaj.ElemSp[4] = EdyBank2->text();
    d.StrZlecaj.ElemSp[5] = ComboNip->currentText();
    d.StrZlecaj.ElemSp[6] = EdyNip->text();
    const double razem =
        static_cast<double>(Zaokraglij(2, static_cast<long double>(EdyKwota->XWartosc()) + EdyOdsetki->XWartosc()));
    d.wlasne[3] = ZloNaStr(razem, 0, true, false);
    // The date box shows its mask's dots when empty.
    const QString data = EdyData->text();
    // A box holding only the mask's dots becomes empty; a partly typed date is kept exactly as
    // shown.
    d.wlasne[4] = QString(data).remove(u'.').trimmed().isEmpty() ? QString() : data;
    d.wlasne[1] = EdyTytul1->text();
    d.wlasne[2] = EdyTytul2->text();
    d.wlasne[5] = EdyOkres->text();
    d.wlasne[6] = EdyFormul->text();
    d.wlasne[7] = EdyDecyz->text();
}

// The modal form only accepts, leaving emission to the caller. The non-modal form emits at once
// under the document title "Przelew" and stays open for the next transfer.
void TDlgBlankietP::Drukuj()
{
    Odczytaj();
    if (FtrybModal) {
        accept();
        return;
    }
    QString plik;
    EmisjaPrzelewu(this, Ffirma.Instalacja().BazaTechniczna().ModulBazy(), Ffirma.Instalacja().Sciezki(), FdanePrzelewu, QStringLiteral("Przelew"), false, 0, plik);
}

// Reads the controls first so the stored record matches the screen. The same recipient name with
// the same date is asked about, and cancelling stores nothing.
void TDlgBlankietP::Dodaj()
{
    // The button is off without the right; the data module checks it again at the write.
    if (!Ffirma.Uzytkownik().PrawoZapisuParam(true))
        return;
    Odczytaj();
    TModPrzelew modul(this, Ffirma, false, Ffirma.Uzytkownik());
    modul.OtworzBaze();
    const TdanePrzelewu& d = FdanePrzelewu;
    if (modul.JestDataOdbiorca(d.StrOdbior.ElemSp[1], d.wlasne[4])
        && !PytanieOkAnulujOkna(this,
                                QStringLiteral("W bazie jest już zapisany przelew z datą:  %1  na odbiorcę:|%2|"
                                               "               Czy mimo to dopisać przelew do bazy ?")
                                    .arg(d.wlasne[4], d.StrOdbior.ElemSp[1]),
                                mrOK))
        return;
    // A refused write raises: the message shows and the form stays as it is.
    modul.WstawBlankiet(d);
}

// Opens the transfer base window; a modal form then closes rejected, so its caller gets false and
// its data back unchanged.
void TDlgBlankietP::Baza()
{
    StartBazaPrzelewow({-1, -1}, Ffirma);
    if (FtrybModal)
        reject();
}

// The calculator's interest, rounded to two places, goes into the interest field, not the amount;
// Odczytaj adds the two together.
void TDlgBlankietP::Odsetki()
{
    double kwota = EdyKwota->XWartosc(), razem = 0, odsetki = 0;
    if (!ObliczOdsetki(this, Ffirma.Instalacja().Odsetki(), EdyKwota, kwota, razem, odsetki))
        Przerwij();
    EdyOdsetki->setXWartosc(static_cast<double>(Zaokraglij(2, odsetki)));
}

// KalkulatorDlaPola may be unset; a null pointer and a calculation that reports failure both lead
// to Przerwij.
void TDlgBlankietP::Kalkulator()
{
    double wynik = 0;
    if (!KalkulatorDlaPola || !KalkulatorDlaPola(this, EdyKwota, wynik, 0))
        Przerwij();
    EdyKwota->setXWartosc(static_cast<double>(Zaokraglij(2, wynik)));
}

// An empty box, or one showing only mask dots, is passed to the chooser as empty text; only a
// successful choice overwrites the box.
void TDlgBlankietP::WybierzDate()
{
    EdyData->setFocus();
    EdyData->selectAll();
    QString tekst = QString(EdyData->text()).remove(u'.').trimmed().isEmpty() ? QString() : EdyData->text();
    if (WybierzDateTekst && WybierzDateTekst(this, EdyData, tekst))
        EdyData->setText(tekst);
}

// Fills only the recipient's four fields from the dropped record of the given kind; amount and
// description stay as they were.
void TDlgBlankietP::WstawOdbiorceZSejfu(int rodzaj)
{
    const TstronaPrzelewu s = StronaZSejfu(rodzaj);
    EdyNazwa1->setText(s.ElemSp[1]);
    EdyNazCd1->setText(s.ElemSp[2]);
    EdyRach1->setText(s.ElemSp[3]);
    EdyBank1->setText(s.ElemSp[4]);
}

// Handles drag enter, move and drop on the recipient edits only. A drag is refused unless its kind
// is a person or a firm, the recipient edits are enabled (EdyNazwa1 stands for all four, which
// Wypelnij toggles together) and it does not come from the same edit. Returning true in both
// branches keeps the edit's own text drop from running.
bool TDlgBlankietP::eventFilter(QObject* o, QEvent* e)
{
    const bool odbiorca = o == EdyNazwa1 || o == EdyNazCd1 || o == EdyRach1 || o == EdyBank1;
    if (odbiorca && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop)) {
        auto* d = static_cast<QDropEvent*>(e);
        const int rodzaj = RodzajSejfuZMimeData(d->mimeData());
        const bool przyjmij = (rodzaj == sejfOsoba || rodzaj == sejfFirma) && EdyNazwa1->isEnabled()
                              && d->source() != o;
        if (!przyjmij) {
            d->ignore();
            return true;
        }
        if (e->type() == QEvent::Drop)
            Strzez([&] { WstawOdbiorceZSejfu(rodzaj); });
        d->acceptProposedAction();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// A modal form is kept from minimizing or maximizing. A visible non-modal form is raised whenever
// it is resized.
void TDlgBlankietP::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (FtrybModal)
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    else if (isVisible())
        raise();
}

// Null when no non-modal form is open.
TDlgBlankietP* BlankietNiemodalny() { return Fniemodalny; }

// Builds three variants that share the firm's name, its address joined with "/" before the flat
// number, identifier type "N" and NIP. They differ only in account and bank 1 to 3; any further
// variants keep their defaults.
TprzelewFirmy OpisyZOpisuFirmy(const Tfirma& firma)
{
    TprzelewFirmy f;
    const auto pole = [&firma](const char* klucz) { return PoleOpisu(firma, klucz); };
    const QString adres = SklejAdres(firma.Parametry().OpcjeAdresu, pole("S_MIASTO"), pole("S_ULICA"), pole("S_DOM"),
                                     QStringLiteral("/"), pole("S_MIESZK"), pole("S_KOD"), pole("S_POCZTA"), 2);
    const char* const konta[] = {"B_KONTO1", "B_KONTO2", "B_KONTO3"};
    const char* const banki[] = {"B_BANK1", "B_BANK2", "B_BANK3"};
    for (int n = 0; n < 3; ++n) {
        TstronaPrzelewu& s = f.aFizle[static_cast<std::size_t>(n)];
        s.ElemSp[1] = pole("F_NAZFIRMY");
        s.ElemSp[2] = adres.trimmed();
        s.ElemSp[3] = pole(konta[n]);
        s.ElemSp[4] = pole(banki[n]);
        s.ElemSp[5] = QStringLiteral("N");
        s.ElemSp[6] = pole("F_NIP");
    }
    return f;
}

void UzupelnijOpisyFirmy(Tfirma& firma)
{
    TprzelewFirmy f;
    f.Czytaj(firma);
    // Only a user who may write the parameters stores them; the form shows
    // the same variants to the others without storing them.
    if (!PusteWarianty(f) || TylkoOdczyt(firma))
        return;
    f.aFizle = OpisyZOpisuFirmy(firma).aFizle;
    // Writes only when every stored variant was empty and the user holds the parameter write
    // right.
    try {
        f.Zapisz(firma);
    } catch (const EKonfliktPrzelewow&) {
        // Another workstation has filled them in meanwhile: its variants stay.
    }
}

// An existing non-modal form is restored and returned as is, ignoring this call's title,
// permissions and position. Otherwise lewa and gora of -1 or more replace the remembered position:
// (-1,-1) lets UmiescOkno choose and the chosen spot is remembered, while (-2,-2) keeps the old
// one. The transfer data is cleared on every new opening.
TDlgBlankietP* PokazBlankietPrzelewu(Tfirma& firma, bool polaUsTak, bool pozwolDodaj, bool pozwolBaza,
                                     const QString& tytul, int lewa, int gora)
{
    if (PrzywrocOkno(Fniemodalny))
        return Fniemodalny;
    if (lewa >= -1 && gora >= -1)
        FpozycjaNiemodalnego = {lewa, gora};
    auto* f = new TDlgBlankietP(nullptr, firma, false);
    Fniemodalny = f;
    f->adjustSize();
    if (FpozycjaNiemodalnego.x() < 0 || FpozycjaNiemodalnego.y() < 0) {
        UmiescOkno(f, {-1, -1});
        FpozycjaNiemodalnego = f->pos();
    } else {
        UmiescOkno(f, FpozycjaNiemodalnego);
    }
    f->ParametryBtn->setEnabled(!TylkoOdczyt(firma));
    f->DodajBtn->setEnabled(pozwolDodaj && !TylkoOdczyt(firma));
    f->BazaBtn->setEnabled(pozwolBaza);
    f->FdanePrzelewu.czysc();
    f->FpolaUsTak = polaUsTak;
    if (!tytul.isEmpty())
        f->setWindowTitle(tytul);
    f->Wypelnij(true);
    f->show();
    return f;
}

// Entry for a free-standing transfer to any recipient, with adding, the base and the tax fields
// all allowed. Lacking the usage right leads to Przerwij before anything is stored or shown.
void StartBlankietPrzelewu(Tfirma& firma, int lewa, int gora)
{
    if (!firma.Uzytkownik().PrawoUzyciaParam(true))
        Przerwij();
    UzupelnijOpisyFirmy(firma);
    PokazBlankietPrzelewu(firma, true, true, true, QStringLiteral("Przelew dla dowolnego odbiorcy"), lewa, gora);
}

// The caller's data is copied in, and copied back only on OK; cancelling leaves dane untouched.
// trybOK relabels the print button "OK" without its icon. Emission after OK happens only when the
// form was editable and emisjaPoOK is set, under tytulDokumentu.
bool BlankietPrzelewuModalny(QWidget* wlasciciel, Tfirma& firma, TdanePrzelewu& dane, bool edytowalny,
                             bool emisjaPoOK, bool trybOK, bool pozwolDodaj, bool pozwolBaza, bool polaUsTak,
                             const QString& tytul, const QString& tytulDokumentu)
{
    TDlgBlankietP f(wlasciciel, firma, true);
    f.adjustSize();
    UmiescOkno(&f, {-1, -1});
    f.FdanePrzelewu = dane;
    f.DodajBtn->setEnabled(pozwolDodaj && !TylkoOdczyt(firma));
    f.ParametryBtn->setEnabled(!TylkoOdczyt(firma));
    // An open transfers window is reached where it is.
    f.BazaBtn->setEnabled(pozwolBaza && !JestOknoPrzelewow());
    f.FpolaUsTak = polaUsTak;
    if (!tytul.isEmpty())
        f.setWindowTitle(tytul);
    if (trybOK) {
        f.DrukujBtn->setText(QStringLiteral("OK"));
        f.DrukujBtn->setIcon(QIcon());
    }
    f.Wypelnij(edytowalny);
    if (f.exec() != QDialog::Accepted)
        return false;
    dane = f.FdanePrzelewu;
    if (edytowalny && emisjaPoOK) {
        QString plik;
        EmisjaPrzelewu(wlasciciel, firma.Instalacja().BazaTechniczna().ModulBazy(), firma.Instalacja().Sciezki(), dane, tytulDokumentu, false, 0, plik);
    }
    return true;
}

// Checks the usage right and fills in missing variants, then runs the modal form under the
// document title "Przelew". Its parameter order (pozwolDodaj, pozwolBaza, trybOK) differs from
// BlankietPrzelewuModalny's (trybOK, pozwolDodaj, pozwolBaza), and the call reorders them.
bool WykonajPrzelew(QWidget* wlasciciel, Tfirma& firma, TdanePrzelewu& dane, bool edytowalny, bool emisjaPoOK,
                    bool pozwolDodaj, bool pozwolBaza, bool trybOK, bool polaUsTak, const QString& tytul)
{
    if (!firma.Uzytkownik().PrawoUzyciaParam(true))
        Przerwij();
    UzupelnijOpisyFirmy(firma);
    return BlankietPrzelewuModalny(wlasciciel, firma, dane, edytowalny, emisjaPoOK, trybOK, pozwolDodaj, pozwolBaza,
                                   polaUsTak, tytul, QStringLiteral("Przelew"));
}
