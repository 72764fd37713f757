/*
 * A modal Qt dialog for typing or correcting a person's surname, first name and one-digit mark.
 * The constructor builds three input boxes, two character switches, a read-only letter table and a
 * document-names section. The foreign-letters switch drives the letter table through
 * cbZnakiObceClick, and that same method always keeps the document section disabled and empty. OK
 * runs SprawdzIZamknij, which checks the boxes through SprawdzNazwe only when Fkontroluj is set,
 * writes the corrected texts back and then accepts. DialogNazwiska fills the boxes from a
 * Tgodnosc, can feed in a scripted test answer, and copies the texts back on acceptance.
 */
#include "shell/DefNazwisko.h"

#include "framework/core/Komunikaty.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// These labels head the grid columns and are also quoted in the error messages, so a message names
// a field exactly as the dialog shows it.
const QString TDefNazwisko::EtykietaNazwiska = QStringLiteral("Nazwisko - do 30 znaków");
const QString TDefNazwisko::EtykietaImienia = QStringLiteral("Imię - do 15 znaków");
const QString TDefNazwisko::EtykietaCechy = QStringLiteral("Cecha");

namespace {
// These limits cap the boxes' typed length and are checked again in SprawdzNazwe against the
// trimmed text.
constexpr int LimitNazwiska = 30;
constexpr int LimitImienia = 15;

// Creates a text box owned by its Qt parent, with an object name, a length cap and the format
// string passed to setXformat.
TokienkoTekst* PoleNazwiska(QWidget* rodzic, const char* nazwa, int limit, const QString& format)
{
    auto* e = new TokienkoTekst(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(limit);
    e->setXformat(format);
    return e;
}

// The look of a letter table or a document field: window colour when enabled,
// the face colour when not.
void UstawDostepny(QWidget* w, bool tak)
{
    w->setEnabled(tak);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->style()->standardPalette().color(tak ? QPalette::Base : QPalette::Button));
    w->setPalette(p);
}

// Wraps a text in double quotes for the messages, so Cecha becomes "Cecha".
QString WCudzyslowie(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// These are the six characters accepted beyond letters when the special-characters switch is on:
// minus, full stop, apostrophe, backtick, double quote and blank.
bool ZnakSpecjalnyNazwy(QChar z)
{
    return z == u'-' || z == u'.' || z == u'\'' || z == u'`' || z == u'"' || z == u' ';
}
} // namespace

TDefNazwisko::TDefNazwisko(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TDefNazwisko"));
    setWindowTitle(QStringLiteral("Popraw nazwisko lub imię"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Wpisuj  MAŁYMI  literami  ( pierwsze będą zmienione na  DUŻE )"), this));

    auto* siatka = new QGridLayout;
    // The surname and first-name boxes are capped at 30 and 15 characters.
    EdyNazw = PoleNazwiska(this, "EdyNazw", LimitNazwiska, QStringLiteral("x"));
    EdyImie = PoleNazwiska(this, "EdyImie", LimitImienia, QStringLiteral("x"));
    // The mark box takes one character and only digits, but SprawdzIZamknij still checks the range
    // 1 to 9, because "0" passes the box.
    EdyCecha = PoleNazwiska(this, "EdyCecha", 1, QStringLiteral("c"));
    EdyCecha->setNumbersOnly(true);
    siatka->addWidget(new QLabel(EtykietaNazwiska, this), 0, 0);
    siatka->addWidget(EdyNazw, 1, 0);
    siatka->addWidget(new QLabel(EtykietaImienia, this), 0, 1);
    siatka->addWidget(EdyImie, 1, 1);
    siatka->addWidget(new QLabel(EtykietaCechy, this), 0, 2);
    siatka->addWidget(EdyCecha, 1, 2);
    uklad->addLayout(siatka);
    auto* opisCechy = new QLabel(QStringLiteral("Pole \"Cecha\" służy do rozróżniania osób o takim samym  nazwisku i  "
                                                "imieniu,  którym wpisuj kolejno cyfry:  1 .. 9     NIE  WYPEŁNIAJ  pola "
                                                "innym osobom."),
                                 this);
    opisCechy->setWordWrap(true);
    uklad->addWidget(opisCechy);

    auto* znaki = new QGroupBox(QStringLiteral("Włącz dodatkowe znaki pisarskie "), this);
    auto* uz = new QGridLayout(znaki);
    cbZnakiSpec = new QCheckBox(QStringLiteral(" Spacja  minus  kropka "), znaki);
    cbZnakiSpec->setObjectName(QStringLiteral("cbZnakiSpec"));
    uz->addWidget(cbZnakiSpec, 0, 0);
    uz->addWidget(new QLabel(QStringLiteral("\"  `  '     ( np.  Kowalska - Abacka ) "), znaki), 0, 1);
    cbZnakiObce = new QCheckBox(QStringLiteral(" Nazwisko zagraniczne  –  dodatkowy zestaw liter ( alfabet )"), znaki);
    cbZnakiObce->setObjectName(QStringLiteral("cbZnakiObce"));
    uz->addWidget(cbZnakiObce, 1, 0, 1, 2);
    InfoEuroCe = new QLabel(znaki);
    InfoEuroCe->setText(QStringLiteral("Kopiuj z tabelki litery \"Europa Środkowa\"  lub inne litery z tablicy znaków "
                                       "systemu."));
    uz->addWidget(InfoEuroCe, 2, 0, 1, 2);
    // A read-only table of letters that the user copies from; cbZnakiObceClick fills it or empties
    // it.
    MemoWinCE = new QPlainTextEdit(znaki);
    MemoWinCE->setObjectName(QStringLiteral("MemoWinCE"));
    MemoWinCE->setReadOnly(true);
    MemoWinCE->setMaximumHeight(60);
    uz->addWidget(MemoWinCE, 3, 0, 1, 2);
    uklad->addWidget(znaki);

    GrupaDokumentu = new QGroupBox(QStringLiteral("Zagraniczne  nazwiska na dokumentach"), this);
    auto* ud = new QGridLayout(GrupaDokumentu);
    EdyDokNazw = PoleNazwiska(GrupaDokumentu, "EdyDokNazw", LimitNazwiska, QStringLiteral("x"));
    EdyDokImie = PoleNazwiska(GrupaDokumentu, "EdyDokImie", LimitImienia, QStringLiteral("x"));
    ComboCP = new QComboBox(GrupaDokumentu);
    // Index 0, "Nie wybrano", is the entry that cbZnakiObceClick resets the combo to.
    ComboCP->addItems({QStringLiteral("Nie wybrano"), QStringLiteral("Zachodni"), QStringLiteral("Bałtycki"),
                       QStringLiteral("Cyrylica"), QStringLiteral("Grecki"), QStringLiteral("Turecki")});
    MemoZnObce = new QPlainTextEdit(GrupaDokumentu);
    MemoZnObce->setReadOnly(true);
    MemoZnObce->setMaximumHeight(60);
    ud->addWidget(new QLabel(QStringLiteral("Nazwisko na dokum. - do 30 zn."), GrupaDokumentu), 0, 0);
    ud->addWidget(EdyDokNazw, 1, 0);
    ud->addWidget(new QLabel(QStringLiteral("Imię na dokum. - do 15 zn."), GrupaDokumentu), 0, 1);
    ud->addWidget(EdyDokImie, 1, 1);
    ud->addWidget(ComboCP, 1, 2);
    ud->addWidget(MemoZnObce, 2, 0, 1, 3);
    uklad->addWidget(GrupaDokumentu);

    auto* przyciski = new QDialogButtonBox(this);
    BtnOk = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    BtnOk->setDefault(true);
    uklad->addWidget(przyciski);

    UstawWygladFormy(this);
    // The switch and OK are wired through PolaczStrzezone, while Cancel goes straight to reject.
    PolaczStrzezone(cbZnakiObce, &QCheckBox::toggled, this, [this] { cbZnakiObceClick(); });
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] { SprawdzIZamknij(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // This call is made once so the initial, unchecked state already greys the letter table and
    // clears the document section before the dialog shows.
    cbZnakiObceClick();
}

void TDefNazwisko::cbZnakiObceClick()
{
    const bool obce = cbZnakiObce->isChecked();
    InfoEuroCe->setEnabled(obce);
    UstawDostepny(MemoWinCE, obce);
    // The table holds the code page 1250 letters only while the switch is on, and is empty
    // otherwise.
    MemoWinCE->setPlainText(obce ? LiteryStronyKodowej(KodStrony_1250) : QString());
    // The document names are not kept: the whole section stays off and empty.
    GrupaDokumentu->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{EdyDokNazw, EdyDokImie, ComboCP, MemoZnObce})
        UstawDostepny(w, false);
    EdyDokNazw->clear();
    EdyDokImie->clear();
    MemoZnObce->clear();
    ComboCP->setCurrentIndex(0);
}

// Trims the box's text and requires it to be non-empty and within the limit. Each character must
// be a letter (any letter with the foreign switch, only Polish ones without it) or, with the
// special switch, one of the six extra characters. Example: with the special switch off, "Jan2"
// stops at '2' with the message Niedozwolony znak "2" in the field named by its label. The result
// has its first letter raised.
QString TDefNazwisko::SprawdzNazwe(TokienkoTekst* pole, int limit, const QString& etykieta)
{
    const QString t = Przytnij(pole->text());
    WymagajKomunikatOkna(this, !t.isEmpty(), QStringLiteral("XPuste pole:  ") + WCudzyslowie(etykieta));
    // The limit is checked on the trimmed text, so surrounding blanks don't count toward the 30 or
    // 15 characters.
    WymagajKomunikatOkna(this, t.size() <= limit, QStringLiteral("XZa długi wpis w polu:  ") + WCudzyslowie(etykieta));
    const bool obce = cbZnakiObce->isChecked();
    const bool specjalne = cbZnakiSpec->isChecked();
    for (QChar z : t) {
        const bool dobry = (obce ? JestLitera(z) : JestLiteraPolska(z)) || (specjalne && ZnakSpecjalnyNazwy(z));
        WymagajKomunikatOkna(this, dobry,
                             QStringLiteral("XNiedozwolony znak  ") + WCudzyslowie(QString(z))
                                 + QStringLiteral("  w polu:  ") + WCudzyslowie(etykieta));
    }
    return DuzaPierwszaLitera(t);
}

void TDefNazwisko::SprawdzIZamknij()
{
    // When Fkontroluj is false, OK accepts the boxes exactly as typed, with no trimming, letter
    // check or capital.
    if (Fkontroluj) {
        // The surname first: its fault is reported before anything about the first name.
        const QString nazwisko = SprawdzNazwe(EdyNazw, LimitNazwiska, EtykietaNazwiska);
        // The corrected surname is written back before the first name is checked, so if the first
        // name then fails, the surname box already shows its trimmed, capitalised form.
        EdyNazw->setText(nazwisko);
        const QString imie = SprawdzNazwe(EdyImie, LimitImienia, EtykietaImienia);
        EdyImie->setText(imie);
        const QString cecha = Przytnij(EdyCecha->text());
        // The mark must be empty or a single digit from 1 to 9. For example, "0" and "12" both
        // fail, while " 3 " trims to "3" and passes.
        const bool dobra = cecha.isEmpty() || (cecha.size() == 1 && cecha.at(0) >= u'1' && cecha.at(0) <= u'9');
        WymagajKomunikatOkna(this, dobra, QStringLiteral("XNieprawidłowa wartość pola ") + WCudzyslowie(EtykietaCechy));
        // The trimmed mark is written back only after it has passed the check.
        EdyCecha->setText(cecha);
    }
    accept();
}

bool DialogNazwiska(QWidget* wlasciciel, bool kadryLubArchiwum, bool nowa, bool kontroluj, Tgodnosc& godnosc)
{
    TDefNazwisko okno(wlasciciel);
    // The help topic depends on whether the caller is the HR or archive board.
    UstawTematPomocy(&okno, kadryLubArchiwum ? 4300 : 5300);
    if (nowa) {
        okno.setWindowTitle(FormatujTytul(QStringLiteral("Wpisz nazwisko i imię"))); // after the look: formatted as the form's own caption was
        // A new person's identity is emptied first, so the boxes filled below start blank.
        godnosc.Wyczysc();
    }
    // The flag must be set before exec, because OK reads it during the event loop.
    okno.Fkontroluj = kontroluj;
    okno.EdyNazw->setText(godnosc.nazwisko);
    okno.EdyImie->setText(godnosc.imie);
    okno.EdyCecha->setText(godnosc.cecha);
    // Test aid: "surname/first name/mark" typed into the boxes and confirmed, or "anuluj".
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("nazwisko"), odp)) {
        // A zero-delay timer runs once exec has started the dialog's event loop. The captures by
        // reference hold because okno and odp live until exec returns.
        QTimer::singleShot(0, &okno, [&] {
            if (KodOdpowiedzi(odp) == mrAnuluj) {
                okno.reject();
                return;
            }
            // Example: "Kowalski/Jan/2" fills all three boxes. With "Kowalski/Jan", value(2) gives
            // an empty mark.
            const QStringList czesci = odp.split(QLatin1Char('/'));
            okno.EdyNazw->setText(czesci.value(0));
            okno.EdyImie->setText(czesci.value(1));
            okno.EdyCecha->setText(czesci.value(2));
            // The click goes through the same checks as a user's OK. If a check fails, the dialog
            // stays visible and is rejected, so the scripted run doesn't wait for input.
            okno.BtnOk->click();
            if (okno.isVisible())
                okno.reject();
        });
    }
    if (okno.exec() != QDialog::Accepted)
        return false;
    // The texts are copied back only on acceptance, and they are the forms already corrected by
    // the checks.
    godnosc.nazwisko = okno.EdyNazw->text();
    godnosc.imie = okno.EdyImie->text();
    godnosc.cecha = okno.EdyCecha->text();
    return true;
}
