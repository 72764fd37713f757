/*
 * Edits the users table of the technical database module in a dialog that pages through persons,
 * switches between a browsing state and an editing state, and checks names, passwords and rights
 * before each save. The cursor of the users data set (Tabela) is the shared state: the navigation
 * buttons move it, Przegladanie redraws from it, and Edycja copies the current record into
 * UserPrzedEdit, which Zapisz and Anuluj use later. PokazHasla starts the table, runs the dialog
 * modally and closes the table on every way out.
 */
#include "shell/OpisHasla.h"

#include "database/ModulBazy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Checks in a fixed order: length first, then each character. A short text therefore reports 1
// even when it holds a forbidden character, and the first character of no known class returns 2 at
// once. Example with minimum 8: "abc" gives 1 and "abcdefgh" gives 3, since it has no digit and no
// special character.
int BadajHaslo(const QString& tekst, int minimum)
{
    if (tekst.size() < minimum)
        return 1;
    bool litera = false, cyfra = false, specjalny = false;
    for (const QChar z : tekst) {
        if (JestLiteraPolska(z))
            litera = true;
        else if (JestCyfra(z))
            cyfra = true;
        else if (JestZnakSpecjalny(z))
            specjalny = true;
        else
            return 2;
    }
    // Reached only when every character belongs to one of the three classes; all three must have
    // appeared for the result to be 0.
    return litera && cyfra && specjalny ? 0 : 3;
}

namespace {

// The three entries give the combo indexes 0, 1 and 2, which Pokaz clamps to and Zapisz stores as
// uuKad, uuPla and uuPar.
const char* const Poziomy[] = {"Bez uprawnień", "Tylko odczyt danych", "Odczyt i zapis danych"};

QComboBox* PolePoziomu(QWidget* w)
{
    auto* c = new QComboBox(w);
    for (const char* p : Poziomy)
        c->addItem(QString::fromUtf8(p));
    return c;
}

} // namespace

ZbiorDanych* TOpisHasla::Tabela() const { return Fbaza.PersonelDataSet(); }

TOpisHasla::TOpisHasla(QWidget* wlasciciel, TModulBazy& baza) : QDialog(wlasciciel), Fbaza(baza)
{
    setObjectName(QStringLiteral("OpisHasla"));
    setWindowTitle(QStringLiteral(" Hasła i uprawnienia użytkowników"));
    UstawTematPomocy(this, 3370);
    auto* uklad = new QHBoxLayout(this);
    auto* lewy = new QVBoxLayout;
    auto* formularz = new QFormLayout;
    Euser = new QLineEdit(this);
    Euser->setObjectName(QStringLiteral("Euser"));
    Euser->setPlaceholderText(QStringLiteral("UŻYTKOWNIK"));
    Euser->setMaxLength(DlugoscNazwyUzytkownika);
    // Names are kept in upper case. setText fires textChanged again, but the second pass finds
    // nothing to change and stops; the cursor is then put back where the clerk was typing.
    connect(Euser, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString d = UpperPL(t);
        if (d != t) {
            const int k = Euser->cursorPosition();
            Euser->setText(d);
            Euser->setCursorPosition(k);
        }
    });
    formularz->addRow(QStringLiteral("Użytkownik:"), Euser);
    auto* rzadHasla = new QHBoxLayout;
    Ehaslo = new QLineEdit(this);
    Ehaslo->setObjectName(QStringLiteral("Ehaslo"));
    Ehaslo->setPlaceholderText(QStringLiteral("hasło"));
    Ehaslo->setMaxLength(DlugoscHasla);
    Ehaslo->setEchoMode(QLineEdit::Password);
    PokazujHasla = new QToolButton(this);
    PokazujHasla->setText(QStringLiteral("Pokazuj hasła"));
    PokazujHasla->setCheckable(true);
    // Only what is being typed can show: the stored password is never loaded.
    connect(PokazujHasla, &QToolButton::toggled, this,
            [this](bool w) { Ehaslo->setEchoMode(w ? QLineEdit::Normal : QLineEdit::Password); });
    rzadHasla->addWidget(Ehaslo, 1);
    rzadHasla->addWidget(PokazujHasla);
    formularz->addRow(QStringLiteral("Hasło"), rzadHasla);
    cbAdmin = new QCheckBox(QStringLiteral("Uprawnienia  nadzwyczajne "), this);
    formularz->addRow(QStringLiteral("Administrator:"), cbAdmin);
    lewy->addLayout(formularz);
    PanelPoziomow = new QGroupBox(QStringLiteral("Uprawnienia zwykłego użytkownika"), this);
    auto* poziomy = new QFormLayout(PanelPoziomow);
    cbKadry = PolePoziomu(PanelPoziomow);
    cbPlace = PolePoziomu(PanelPoziomow);
    cbInne = PolePoziomu(PanelPoziomow);
    poziomy->addRow(QStringLiteral("Kadry"), cbKadry);
    poziomy->addRow(QStringLiteral("Płace"), cbPlace);
    poziomy->addRow(QStringLiteral("Inne dane"), cbInne);
    lewy->addWidget(PanelPoziomow);
    // An administrator's levels are not shown, and Zapisz stores them as zero anyway.
    connect(cbAdmin, &QCheckBox::toggled, this, [this](bool w) { PanelPoziomow->setVisible(!w); });
    Zlikwiduj = new QPushButton(QStringLiteral("ZLIKWIDUJ  HASŁA"), this);
    lewy->addWidget(Zlikwiduj);
    lewy->addStretch();
    uklad->addLayout(lewy, 1);

    auto* prawy = new QGroupBox(QStringLiteral("Przeglądanie"), this);
    auto* up = new QVBoxLayout(prawy);
    // The browsing buttons have autoDefault off, so none of them becomes the default button for
    // Enter.
    const auto przycisk = [&](const QString& t) {
        auto* b = new QPushButton(t, prawy);
        b->setAutoDefault(false);
        up->addWidget(b);
        return b;
    };
    Pierwsza = przycisk(QStringLiteral("Pierwsza osoba"));
    Poprzednia = przycisk(QStringLiteral("Poprzednia osoba"));
    Nastepna = przycisk(QStringLiteral(" Następna osoba "));
    Ostatnia = przycisk(QStringLiteral("Ostatnia osoba"));
    Edycja = przycisk(QStringLiteral("Edycja  "));
    Nowa = przycisk(QStringLiteral("Nowa osoba"));
    Usun = przycisk(QStringLiteral("Usuń osobę"));
    OK = przycisk(QStringLiteral("OK"));
    Anuluj = przycisk(QStringLiteral("Anuluj"));
    Koniec = przycisk(QStringLiteral("KONIEC"));
    uklad->addWidget(prawy);

    // Przejdz clamps the target, so Poprzednia on the first record or Nastepna on the last stays
    // put.
    PolaczStrzezone(Pierwsza, &QPushButton::clicked, this, [this] { Przejdz(1); });
    PolaczStrzezone(Ostatnia, &QPushButton::clicked, this, [this] { Przejdz(Tabela()->LiczbaRekordow()); });
    PolaczStrzezone(Poprzednia, &QPushButton::clicked, this, [this] { Przejdz(Tabela()->NrRekordu() - 1); });
    PolaczStrzezone(Nastepna, &QPushButton::clicked, this, [this] { Przejdz(Tabela()->NrRekordu() + 1); });
    // The current record is kept before editing, so that Zapisz can start from its other fields
    // and Anuluj can return to it.
    PolaczStrzezone(Edycja, &QPushButton::clicked, this, [this] {
        ToNowyRekord = false;
        UserPrzedEdit = Fbaza.PersonelCzytajUzytkownika();
        EdycjaRekordu(UserPrzedEdit);
    });
    PolaczStrzezone(Nowa, &QPushButton::clicked, this, [this] { ZaNowaOsoba(); });
    // An ID above zero puts the cursor back on the person edited before, and the view is then
    // redrawn from the cursor.
    PolaczStrzezone(Anuluj, &QPushButton::clicked, this, [this] {
        if (UserPrzedEdit.IDuzy > 0)
            Fbaza.PersonelJestID(UserPrzedEdit.IDuzy);
        Przegladanie();
    });
    PolaczStrzezone(OK, &QPushButton::clicked, this, [this] { Zapisz(); });
    PolaczStrzezone(Usun, &QPushButton::clicked, this, [this] { ZaUsun(); });
    PolaczStrzezone(Zlikwiduj, &QPushButton::clicked, this, [this] { ZaZlikwiduj(); });
    connect(Koniec, &QPushButton::clicked, this, &QDialog::accept);
    Przegladanie();
}

void TOpisHasla::Pokaz(const Tuzytkownik& u)
{
    // The password box is always cleared, so a stored password is never shown.
    Euser->setText(u.uzytk.trimmed());
    Ehaslo->clear();
    cbAdmin->setChecked(u.Admin);
    PanelPoziomow->setVisible(!u.Admin);
    // Stored levels outside 0..2 are clamped to the three entries; for example, a level of 5 shows
    // as the third entry.
    cbKadry->setCurrentIndex(qBound(0, int(u.uuKad), 2));
    cbPlace->setCurrentIndex(qBound(0, int(u.uuPla), 2));
    cbInne->setCurrentIndex(qBound(0, int(u.uuPar), 2));
}

void TOpisHasla::Przegladanie()
{
    FtrybEdycji = false;
    // With the table closed or empty, a blank user is shown and only Nowa and Koniec stay usable.
    const bool jest = Tabela()->Aktywny() && !Tabela()->Pusty();
    Pokaz(jest ? Fbaza.PersonelCzytajUzytkownika() : Tuzytkownik());
    for (QWidget* w : {static_cast<QWidget*>(Euser), static_cast<QWidget*>(Ehaslo), static_cast<QWidget*>(cbAdmin),
                       static_cast<QWidget*>(PanelPoziomow)})
        w->setEnabled(false);
    Nowa->setEnabled(true);
    for (QPushButton* b : {Usun, Edycja, Zlikwiduj, Pierwsza, Poprzednia, Nastepna, Ostatnia})
        b->setEnabled(jest);
    OK->setEnabled(false);
    Anuluj->setEnabled(false);
    Koniec->setEnabled(true);
}

void TOpisHasla::EdycjaRekordu(const Tuzytkownik& u)
{
    FtrybEdycji = true;
    Pokaz(u);
    for (QWidget* w : {static_cast<QWidget*>(Euser), static_cast<QWidget*>(Ehaslo), static_cast<QWidget*>(cbAdmin),
                       static_cast<QWidget*>(PanelPoziomow)})
        w->setEnabled(true);
    // While editing, no button may move the cursor or close the dialog, so the record under edit
    // stays the current one until OK or Anuluj.
    for (QPushButton* b : {Nowa, Usun, Edycja, Zlikwiduj, Pierwsza, Poprzednia, Nastepna, Ostatnia, Koniec})
        b->setEnabled(false);
    OK->setEnabled(true);
    Anuluj->setEnabled(true);
    Euser->setFocus();
}

void TOpisHasla::Przejdz(int nr)
{
    // Ignored during an edit and on a closed or empty table.
    if (FtrybEdycji || !Tabela()->Aktywny() || Tabela()->Pusty())
        return;
    // Clamped to 1..count; for example, with 7 records a request for 0 goes to 1 and a request for
    // 8 goes to 7.
    Tabela()->UstawNrRekordu(qBound(1, nr, Tabela()->LiczbaRekordow()));
    Przegladanie();
}

void TOpisHasla::ZaNowaOsoba()
{
    ToNowyRekord = true;
    // A new person starts from a cleared user, so Zapisz takes no fields from the record under the
    // cursor.
    UserPrzedEdit.Czysc();
    EdycjaRekordu(UserPrzedEdit);
}

bool TOpisHasla::Zapisz()
{
    const QString nazwa = Euser->text().trimmed();
    const QString haslo = Ehaslo->text();
    // Names use the password rules with a minimum of 4, but result 3 is accepted, because a name
    // needs no digit and no special character.
    switch (BadajHaslo(nazwa, 4)) {
    case 1: Komunikat(QStringLiteral("XNazwa musi mieć długość minimum 4 znaków")); return false;
    case 2:
        Komunikat(QStringLiteral("XNiedozwolony znak w nazwie użytkownika.|Spacje i znaki międzynarodowe są zabronione"));
        return false;
    default: break;
    }
    // An edit that leaves the password empty keeps the stored one; a new user must type one.
    if (ToNowyRekord || !haslo.isEmpty()) {
        switch (BadajHaslo(haslo, 8)) {
        case 1: Komunikat(QStringLiteral("XHasło musi mieć długość minimum 8 znaków")); return false;
        case 2:
            Komunikat(QStringLiteral("XNiedozwolony znak w haśle użytkownika|Spacje i znaki międzynarodowe są zabronione"));
            return false;
        case 3:
            Komunikat(QStringLiteral("XHasło musi zawierać minimum:  jedną literę, jedną cyfrę|i jeden znak specjalny "
                                     "(np. ! @ # $ % ^ & * - _ > < / \\ )"));
            return false;
        default: break;
        }
    }
    // Starting from the copy keeps the fields the form does not edit, such as the IDuzy that
    // Anuluj uses.
    Tuzytkownik u = UserPrzedEdit;
    u.uzytk = nazwa;
    u.haslo = haslo;
    u.Admin = cbAdmin->isChecked();
    u.uuKad = static_cast<std::uint8_t>(u.Admin ? 0 : cbKadry->currentIndex());
    u.uuPla = static_cast<std::uint8_t>(u.Admin ? 0 : cbPlace->currentIndex());
    u.uuPar = static_cast<std::uint8_t>(u.Admin ? 0 : cbInne->currentIndex());
    // Refuses a user left with no rights; NadanoJakiesPrawa decides what counts as a right.
    if (!u.NadanoJakiesPrawa()) {
        Komunikat(QStringLiteral("XNadaj jakieś uprawnienia lub usuń użytkownika"));
        return false;
    }
    // The duplicate search runs only for a new user or a changed name, because an unchanged name
    // would find the user's own entry in the full list.
    if (ToNowyRekord || PorownajPL(nazwa, UserPrzedEdit.uzytk.trimmed(), true) != 0) {
        QStringList nazwy;
        Fbaza.PersonelListaPelna(nazwy);
        for (const QString& n : nazwy)
            if (PorownajPL(n.trimmed(), nazwa, true) == 0) {
                Komunikat(QStringLiteral("XW bazie jest już użytkownik:   \"%1\"    ").arg(nazwa));
                return false;
            }
    }
    if (!u.Admin) {
        // Counts the administrators left after this save. For example, demoting the only
        // administrator gives 1 - 1 = 0 and is refused, and on a table without administrators the
        // first user saved must be one.
        const int zostaje = Fbaza.PersonelAdministratorzy() - (!ToNowyRekord && UserPrzedEdit.Admin ? 1 : 0);
        if (zostaje <= 0) {
            Komunikat(QStringLiteral("!Żaden użytkownik nie jest administratorem|Należy ustanowić  administratora "
                                     "systemu  |lub usunąć system haseł - \"Zlikwiduj hasła\""));
            return false;
        }
    }
    Fbaza.PersonelZapiszUzytkownika(u, ToNowyRekord);
    Przegladanie();
    return true;
}

void TOpisHasla::ZaUsun()
{
    if (Tabela()->Pusty())
        return;
    // Reads the record under the cursor. An administrator must first be made an ordinary user,
    // which Zapisz allows only while another administrator remains.
    if (Fbaza.PersonelCzytajUzytkownika().Admin) {
        Komunikat(QStringLiteral("!Nie można usunąć administratora.|Zmień jego status na użytkownika"));
        return;
    }
    if (!PytanieTakNieOkna(this, QStringLiteral("!Czy usunąć wskazanego użytkownika ?"), mrNie))
        return;
    Fbaza.PersonelUsunUzytkownika();
    Przegladanie();
}

void TOpisHasla::ZaZlikwiduj()
{
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("!Chcesz usunąć wszystkich użytkowników i hasła.|Bez systemu użytkowników "
                                            "i haseł, każdy może|uruchomić program i zostać administratorem.||       "
                                            "Czy usunąć użytkowników i hasła ?"),
                             mrAnuluj))
        return;
    // Removes every user and closes the dialog at once, since nothing is left to browse.
    Fbaza.PersonelUsunWszystkich();
    accept();
}

void PokazHasla(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik)
{
    // Refuses unless the user is an administrator. This runs before PersonelStart, so a refusal
    // leaves the table untouched.
    Wymagaj(uzytkownik.ToAdministrator(true));
    // Its destructor closes the users table on every way out of this function, including an
    // exception from the dialog's constructor or from exec.
    struct Tzamknij {
        TModulBazy& baza;
        ~Tzamknij()
        {
            if (baza.PersonelDataSet()->Aktywny())
                baza.PersonelDataSet()->Zamknij();
        }
    } zamknij{baza};
    baza.PersonelStart();
    TOpisHasla okno(wlasciciel, baza);
    // Test aid: "nowa:<name>/<password>" adds an administrator, anything else ends.
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("hasła"), odp)) {
        // A zero-delay timer runs once exec has started its event loop, so the clicks reach a
        // shown, modal window. Example: "nowa:ADMIN/abc12345!" types the name ADMIN and the
        // password abc12345!. Without a '/', left(-1) keeps the whole rest as the name and the
        // password stays empty.
        QTimer::singleShot(0, &okno, [&] {
            if (odp.startsWith(QLatin1String("nowa:"))) {
                const QString reszta = odp.mid(5);
                const int k = reszta.indexOf(QLatin1Char('/'));
                okno.Nowa->click();
                okno.Euser->setText(reszta.left(k));
                okno.Ehaslo->setText(k < 0 ? QString() : reszta.mid(k + 1));
                okno.cbAdmin->setChecked(true);
                okno.OK->click();
                // A refused save leaves edit mode on, and there Koniec is disabled, so the edit is
                // cancelled first.
                if (okno.TrybEdycji())
                    okno.Anuluj->click();
            }
            if (okno.isVisible())
                okno.Koniec->click();
        });
    }
    okno.exec();
}
