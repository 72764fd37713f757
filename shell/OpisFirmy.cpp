/*
 * Manages the installation's firms from a dialog that lists their database files: opening one if
 * the user may, creating it from the template, renaming it, moving it to the trash, and editing
 * who may open it. Every change to a firm's file first passes WymagajFirmyWolnej, which refuses a
 * firm open in this program or one with an unfinished write. After each change the list is
 * reloaded with Laduj, and Przyciski then enables the buttons by the user's administrator right
 * and the current selection. The allowed-users dialog saves by merging with the list stored at
 * that moment, inside transactions on both databases.
 */
#include "shell/OpisFirmy.h"
#include "database/Firma.h"

#include "database/ModulBazy.h"
#include "database/Transakcja.h"
#include "database/ModulFirma.h"
#include "database/PlikiProgramu.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Scalanie.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The most characters PodajNazwe's box accepts.
constexpr int DlugoscNazwyFirmy = 30;

bool JestPrzykladowa(const QString& nazwa)
{
    // Uses the same PorownajPL mode (third argument true) as the duplicate checks below, so the
    // template firm is recognised by the same rule that finds duplicates.
    return PorownajPL(nazwa.trimmed(), QString::fromLatin1(FirmaPrzykladowa), true) == 0;
}

void WymagajNazwy(const QString& nazwa)
{
    QString blad;
    // The refusal is shown with the validator's own reason before Przerwij is called.
    if (!NazwaFirmyPoprawna(nazwa, &blad)) {
        Komunikat(QLatin1Char('X') + blad);
        Przerwij();
    }
}

// The name box of a firm takes every character a firm's name may hold; one a
// file name cannot hold is refused as it is typed, with a message naming it.
class TpoleNazwyFirmy : public TokienkoTekst {
public:
    using TokienkoTekst::TokienkoTekst;

protected:
    bool PrzepuscZnak(QChar& z, int, const QString&) override
    {
        QString blad;
        // Wrapping the typed character as "a" + z + "a" judges it as it would stand inside a name,
        // so neither the rest of the text nor the character's position plays a part.
        if (NazwaFirmyPoprawna(QLatin1Char('a') + QString(z) + QLatin1Char('a'), &blad))
            return true;
        // A non-printable character is named by its code point, padded to four hex digits; a tab,
        // for example, shows as U+0009.
        const QString znak = z.isPrint() ? QString(z) : QStringLiteral("U+%1").arg(z.unicode(), 4, 16, QLatin1Char('0'));
        Komunikat(QStringLiteral("!Znaku „%1” nie można użyć w nazwie firmy: nazwa firmy jest nazwą jej pliku.|%2")
                      .arg(znak, blad));
        return false;
    }
};

// A firm just copied from the template starts open to every user with its
// counters at zero; the template's description texts stay. It is done on a
// firm value of its own, closed again at the end.
void UstawStartFirmy(Tinstalacja& instalacja, const QString& nazwa)
{
    Tfirma nowa(&instalacja);
    nowa.Otworz(nazwa);
    TModulFirma& modul = nowa.ModulFirmy();
    QStringList opis, przelewy;
    // The template's description and transfer texts are read first and handed back with the start
    // parameters, so resetting the counters does not lose them.
    modul.PiszCzytParametry(false, opis);
    modul.FirmaPrzelejFirmyZlec(false, przelewy);
    modul.UstawParamStartowe(ListaNaTekst(opis, true), ListaNaTekst(przelewy, true));
}

} // namespace

void WymagajFirmyWolnej(const TsciezkiProgramu& sciezki, const QString& nazwa, const Tfirma* otwarta)
{
    const QString sciezka = SciezkaBazyFirmy(sciezki, nazwa);
    // The open firm is recognised by comparing files through QFileInfo, not by comparing the name
    // text.
    if (otwarta && otwarta->Otwarta() && QFileInfo(otwarta->Plik()) == QFileInfo(sciezka)) {
        Komunikat(QStringLiteral("!Firma \"%1\" jest otwarta w programie.|Zamknij ją przed tą operacją.").arg(nazwa));
        Przerwij();
    }
    // Either side file next to the database means a write is still pending or was cut off.
    // Renaming or trashing the database alone would separate it from that file.
    if (IstniejeWpis(sciezka + QStringLiteral("-journal")) || IstniejeWpis(sciezka + QStringLiteral("-wal"))) {
        Komunikat(QStringLiteral("!Baza firmy \"%1\" ma niedokończony zapis.|Otwórz firmę, aby go naprawić, "
                                 "albo zaczekaj, aż inny użytkownik skończy pracę.")
                      .arg(nazwa));
        Przerwij();
    }
}

TOpisFirmy::TOpisFirmy(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik, Tinstalacja& instalacja,
                       const Tfirma* otwarta)
    : QDialog(wlasciciel), Finstalacja(instalacja), Fotwarta(otwarta), Fuzytkownik(uzytkownik.BezHasla()), Fbaza(baza)
{
    setObjectName(QStringLiteral("Firmy"));
    setWindowTitle(QStringLiteral("ZARZĄDZANIE FIRMAMI         F1 - pomoc"));
    UstawTematPomocy(this, 3110);
    auto* uklad = new QHBoxLayout(this);
    Widok = new QTreeWidget(this);
    Widok->setObjectName(QStringLiteral("Widok"));
    Widok->setHeaderHidden(true);
    Widok->setRootIsDecorated(false);
    Widok->setItemsExpandable(false);
    Widok->setExpandsOnDoubleClick(false);
    // The folder root only carries the enabled flag, so it cannot be selected and Wybrana never
    // returns it as a firm.
    Fkorzen = new QTreeWidgetItem(Widok, {QString::fromLatin1(NazwaFolderuFirm)});
    Fkorzen->setFlags(Qt::ItemIsEnabled);
    uklad->addWidget(Widok, 1);
    auto* prawy = new QVBoxLayout;
    const auto przycisk = [&](const QString& t) {
        auto* b = new QPushButton(t, this);
        // With auto-default off, Enter presses only the default button, which Przyciski sets to
        // "Otwórz firmę" while a firm is selected.
        b->setAutoDefault(false);
        prawy->addWidget(b);
        return b;
    };
    NowaFirma = przycisk(QStringLiteral("Nowa firma"));
    ZmienNazwe = przycisk(QStringLiteral("Zmień nazwę"));
    UsunFirme = przycisk(QStringLiteral("Usuń firmę"));
    Wskazowka = przycisk(QStringLiteral("&Wskazówka"));
    prawy->addStretch();
    Otworz = przycisk(QStringLiteral("&Otwórz firmę"));
    Uzytkownicy = przycisk(QStringLiteral("Użytkownicy firmy"));
    KoniecSesji = przycisk(QStringLiteral("&Koniec sesji"));
    uklad->addLayout(prawy);

    connect(Widok, &QTreeWidget::itemSelectionChanged, this, [this] { Przyciski(); });
    // A double click goes through Otworz's click, so it takes the same guarded path and the same
    // rights check as the button.
    connect(Widok, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        if (i != Fkorzen)
            Otworz->click();
    });
    // Ending the session rejects the dialog, while a permitted open accepts it; these two are the
    // only ways the constructor's handlers close it.
    connect(KoniecSesji, &QPushButton::clicked, this, &QDialog::reject);
    PolaczStrzezone(Wskazowka, &QPushButton::clicked, this, [] {
        Komunikat(QStringLiteral("Funkcje zarządzania firmami może wykonywać|użytkownik z uprawnieniami \"Administrator\""));
    });
    PolaczStrzezone(Otworz, &QPushButton::clicked, this, [this] {
        const QString n = Wybrana();
        if (n.isEmpty())
            return;
        if (!MozeOtworzyc(n)) {
            Komunikat(QStringLiteral("!Użytkownik nie ma uprawnień do otwierania tej firmy !"));
            return;
        }
        accept();
    });
    PolaczStrzezone(NowaFirma, &QPushButton::clicked, this, [this] {
        QString n;
        if (!PodajNazwe(QStringLiteral("Nazwa pliku bazy danych nowej firmy (bez rozszerzenia)"), n))
            return;
        DodajFirme(n);
    });
    PolaczStrzezone(ZmienNazwe, &QPushButton::clicked, this, [this] {
        const QString stara = Wybrana();
        if (stara.isEmpty())
            return;
        if (JestPrzykladowa(stara)) {
            Komunikat(QStringLiteral("!Nie można zmienić nazwy firmy:  ") + QString::fromLatin1(FirmaPrzykladowa));
            return;
        }
        // The firm is checked here before the questions and again in ZmienNazweFirmy, because its
        // state may change while the dialogs wait for the user.
        WymagajFirmyWolnej(Finstalacja.Sciezki(), stara, Fotwarta);
        if (!PytanieOkAnulujOkna(this,
                                 QStringLiteral("!Przed zmianą nazwy upewnij się, że żaden   |użytkownik nie pracuje "
                                                "teraz z tą firmą   .||Czy chcesz zmienić nazwę: \"%1\"  ?")
                                     .arg(stara),
                                 mrAnuluj))
            return;
        QString nowa = stara;
        if (!PodajNazwe(QStringLiteral("Zmień nazwę pliku bazy danych firmy"), nowa))
            return;
        ZmienNazweFirmy(stara, nowa);
    });
    PolaczStrzezone(UsunFirme, &QPushButton::clicked, this, [this] {
        const QString n = Wybrana();
        if (n.isEmpty())
            return;
        if (JestPrzykladowa(n)) {
            Komunikat(QStringLiteral("!Nie można usunąć firmy:  ") + QString::fromLatin1(FirmaPrzykladowa));
            return;
        }
        WymagajFirmyWolnej(Finstalacja.Sciezki(), n, Fotwarta);
        if (!PytanieTakNieOkna(this,
                               QStringLiteral("!  OSTRZEŻENIE !  Chcesz usunąć firmę:|                \"%1\"|Skasowane "
                                              "zostaną  WSZYSTKIE DANE  tj:|Kadry, Listy płac, Zestawy, i "
                                              "pozostałe.||           Czy usunąć firmę ?")
                                   .arg(n),
                               mrNie))
            return;
        UsunFirmeDoKosza(n);
    });
    PolaczStrzezone(Uzytkownicy, &QPushButton::clicked, this, [this] {
        const QString n = Wybrana();
        if (n.isEmpty())
            return;
        {
            // Open only for this operation; closed with its value.
            Tfirma inna(&Finstalacja);
            inna.Otworz(n);
            UzytkownicyFirmy(this, Baza(), inna);
        }
        // The buttons are refreshed after the users dialog, once the temporary firm value above
        // has been closed.
        Przyciski();
    });
    // An empty choice makes Laduj select the first firm listed.
    Laduj(QString());
}

void TOpisFirmy::Laduj(const QString& wybor)
{
    // takeChildren detaches the old items from the tree, so they must be freed here.
    qDeleteAll(Fkorzen->takeChildren());
    QStringList firmy;
    ListaPlikow(Finstalacja.Sciezki().FolderBazFirm, MaskaPlikowBazy(), firmy, true);
    // Sorting uses PorownajPL with false, while matching the chosen name below uses true; the two
    // modes are kept apart.
    std::sort(firmy.begin(), firmy.end(), [](const QString& a, const QString& b) { return PorownajPL(a, b, false) < 0; });
    QTreeWidgetItem* wybrany = nullptr;
    for (const QString& f : firmy) {
        auto* i = new QTreeWidgetItem(Fkorzen, {f});
        if (!wybrany && !wybor.isEmpty() && PorownajPL(f, wybor, true) == 0)
            wybrany = i;
    }
    Widok->expandAll();
    // When the chosen name is not found, for example after a deletion, the first firm is selected.
    // With no firms nothing is selected and the firm buttons go off.
    if (!wybrany && Fkorzen->childCount() > 0)
        wybrany = Fkorzen->child(0);
    // The selection is cleared first because Wybrana needs the item to be both current and
    // selected.
    Widok->clearSelection();
    if (wybrany) {
        Widok->setCurrentItem(wybrany);
        wybrany->setSelected(true);
    }
    Przyciski();
}

QString TOpisFirmy::Wybrana() const
{
    const QTreeWidgetItem* i = Widok->currentItem();
    // A current item that was deselected, for example by a Ctrl+click, counts as no selection.
    return i && i != Fkorzen && i->isSelected() ? i->text(0) : QString();
}

void TOpisFirmy::Przyciski()
{
    const bool jest = !Wybrana().isEmpty();
    // Creating, renaming, deleting and editing users need the administrator right. Opening needs
    // only a selection. The hint button is enabled only for users who lack that right, to explain
    // why the other buttons are off.
    const bool admin = Fuzytkownik.ToAdministrator(false);
    for (QPushButton* b : {Uzytkownicy, UsunFirme, ZmienNazwe})
        b->setEnabled(admin && jest);
    NowaFirma->setEnabled(admin);
    Otworz->setEnabled(jest);
    Otworz->setDefault(jest);
    Wskazowka->setEnabled(!admin);
}

bool TOpisFirmy::PodajNazwe(const QString& pytanie, QString& nazwa)
{
    QDialog okno(this);
    okno.setWindowTitle(ProcesProgramu().NazwaProgramu);
    auto* uklad = new QVBoxLayout(&okno);
    uklad->addWidget(new QLabel(pytanie, &okno));
    auto* pole = new TpoleNazwyFirmy(&okno);
    pole->setObjectName(QStringLiteral("NazwaFirmy"));
    pole->setMaxLength(DlugoscNazwyFirmy);
    // The box starts with the caller's text: empty for a new firm, the old name for a rename.
    pole->setText(nazwa);
    uklad->addWidget(pole);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    // When FjestNazwaTestowa is set, exactly one call answers itself. The flag is cleared first,
    // and the zero-time single shot runs once exec has started its loop, where it types
    // FnazwaTestowa and presses OK.
    if (FjestNazwaTestowa) {
        FjestNazwaTestowa = false;
        QTimer::singleShot(0, &okno, [&] {
            pole->setText(FnazwaTestowa);
            przyciski->button(QDialogButtonBox::Ok)->click();
        });
    }
    if (okno.exec() != QDialog::Accepted)
        return false;
    // On OK the trimmed text is returned; on cancel nazwa is left untouched.
    nazwa = pole->text().trimmed();
    return true;
}

void TOpisFirmy::DodajFirme(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    // A name that is empty after trimming ends quietly, without a message.
    if (n.isEmpty())
        return;
    WymagajNazwy(n);
    // Duplicates are found among the listed items, so this check depends on the list having been
    // reloaded after each change.
    for (int k = 0; k < Fkorzen->childCount(); ++k)
        if (PorownajPL(Fkorzen->child(k)->text(0), n, true) == 0) {
            Komunikat(QStringLiteral("!Istnieje już firma: \"%1\"").arg(Fkorzen->child(k)->text(0)));
            return;
        }
    // If the copy or the reset fails, the list is reloaded so that a partly made firm shows, and
    // the failure is passed on.
    try {
        KopiujWzorDoFirmy(Finstalacja.Sciezki(), n);
        UstawStartFirmy(Finstalacja, n);
    } catch (...) {
        Laduj(n);
        throw;
    }
    Laduj(n);
    // The success notice is shown only if the database file really exists.
    if (QFile::exists(SciezkaBazyFirmy(Finstalacja.Sciezki(), n)))
        Komunikat(QStringLiteral("Wprowadzono nową firmę. Przyciskiem|\"Użytkownicy firmy\"  utwórz  listę  osób,|"
                                 "które będą miały dostęp do tej firmy."));
}

void TOpisFirmy::ZmienNazweFirmy(const QString& stara, const QString& nowa)
{
    const QString n = nowa.trimmed();
    // The exact comparison lets a rename that changes only letter case go on.
    if (n.isEmpty() || n == stara)
        return;
    WymagajNazwy(n);
    WymagajFirmyWolnej(Finstalacja.Sciezki(), stara, Fotwarta);
    if (JestPrzykladowa(stara)) {
        Komunikat(QStringLiteral("!Nie można zmienić nazwy firmy:  ") + QString::fromLatin1(FirmaPrzykladowa));
        return;
    }
    // A change of letter case only is allowed.
    if (PorownajPL(n, stara, true) != 0)
        for (int k = 0; k < Fkorzen->childCount(); ++k)
            if (PorownajPL(Fkorzen->child(k)->text(0), n, true) == 0) {
                Komunikat(QStringLiteral("!Istnieje już firma: \"%1\"").arg(Fkorzen->child(k)->text(0)));
                return;
            }
    try {
        PrzemianujPlik(SciezkaBazyFirmy(Finstalacja.Sciezki(), stara), SciezkaBazyFirmy(Finstalacja.Sciezki(), n),
                       false);
    } catch (...) {
        // A failed rename is reported and swallowed; the list is not reloaded, so the old name
        // stays shown.
        Komunikat(QStringLiteral("!Nie można zmienić:|nazwy firmy: \"%1\" |na nazwę:  \"%2\" ").arg(stara, n));
        return;
    }
    Laduj(n);
}

void TOpisFirmy::UsunFirmeDoKosza(const QString& nazwa)
{
    WymagajNazwy(nazwa);
    WymagajFirmyWolnej(Finstalacja.Sciezki(), nazwa, Fotwarta);
    // The checks repeat those of the button handler, so this method refuses the template firm and
    // a busy firm on its own.
    if (JestPrzykladowa(nazwa)) {
        Komunikat(QStringLiteral("!Nie można usunąć firmy:  ") + QString::fromLatin1(FirmaPrzykladowa));
        return;
    }
    QFile plik(SciezkaBazyFirmy(Finstalacja.Sciezki(), nazwa));
    // If the file cannot go to the trash, for example where the system has none, the firm stays
    // and nothing is deleted.
    if (!plik.moveToTrash()) {
        Komunikat(QStringLiteral("!Nie można przenieść firmy \"%1\" do kosza.|Firmy nie usunięto.").arg(nazwa));
        return;
    }
    // The list is reloaded without a choice, so the first remaining firm is selected.
    Laduj(QString());
    Komunikat(QStringLiteral("Firmę usunięto do kosza. Można ją jeszcze odzyskać z kosza."));
}

TModulBazy& TOpisFirmy::Baza() const
{
    // Every rights query needs the technical database; without one, the operation fails with this
    // error.
    if (!Fbaza)
        throw EMojeBledy(QStringLiteral("XBaza techniczna nie jest otwarta !"));
    return *Fbaza;
}

bool TOpisFirmy::MozeOtworzyc(const QString& nazwa)
{
    Tfirma inna(&Finstalacja);
    // The firm is opened before the administrator test, so whatever Otworz does with a firm it
    // cannot open happens for every user.
    inna.Otworz(nazwa);
    if (Fuzytkownik.ToAdministrator(false))
        return true;
    // A user without the administrator right is allowed either by the firm's list or by the firm's
    // being open to everyone, as decided through the technical database with the user's id.
    return Baza().PersFirm_UprawnionyLubFirmaOtwarta(inna, Fuzytkownik.IDuzy);
}

// ------------------------------------------------------------ allowed users

void UzytkownicyFirmy(QWidget* wlasciciel, TModulBazy& baza, Tfirma& firma)
{
    const QString nazwa = firma.Nazwa();
    QStringList wszyscy;
    baza.PersonelListaPelna(wszyscy);
    // With no registered program users there is nothing to choose from, so only a notice is shown.
    if (wszyscy.isEmpty()) {
        Komunikat(QStringLiteral("Nie można wyznaczyć użytkowników tej firmy,|bo nie zarejestrowano użytkowników "
                                 "programu|Przydziel uprawnienia i hasła użytkownikom.|  ( menu \"Dostosuj - Hasła "
                                 "i uprawnienia\")"));
        return;
    }
    QStringList wybrani;
    TstanUprawnionych stan = TstanUprawnionych::Otwarta;
    // The stored ids, the list state and the names read at opening are the baseline that the save
    // compares with the database later.
    const QString idsPrzed = baza.PersFirm_WydajUprawnieni(firma, &wybrani, &stan);
    const QStringList wybraniPrzed = wybrani;

    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("UzytkownicyFirmy"));
    okno.setWindowTitle(QStringLiteral("Uprawnieni do otwierania firmy:   ") + nazwa);
    auto* uklad = new QGridLayout(&okno);
    uklad->addWidget(new QLabel(QStringLiteral("Wszyscy zarejestrowani użytkownicy "), &okno), 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("Użytkownicy uprawnieni do otwierania firmy"), &okno), 0, 2);
    auto* lWszyscy = new QListWidget(&okno);
    lWszyscy->setObjectName(QStringLiteral("Wszyscy"));
    lWszyscy->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lWszyscy->addItems(wszyscy);
    auto* lWybrani = new QListWidget(&okno);
    lWybrani->setObjectName(QStringLiteral("Wybrani"));
    lWybrani->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lWybrani->addItems(wybrani);
    uklad->addWidget(lWszyscy, 1, 0);
    uklad->addWidget(lWybrani, 1, 2);
    auto* srodek = new QVBoxLayout;
    auto* dodaj = new QPushButton(QStringLiteral("Nowy"), &okno);
    auto* usun = new QPushButton(QStringLiteral("Usuń"), &okno);
    srodek->addStretch();
    srodek->addWidget(dodaj);
    srodek->addWidget(usun);
    srodek->addStretch();
    uklad->addLayout(srodek, 1, 1);
    auto* dol = new QHBoxLayout;
    auto* nieograniczony = new QPushButton(QStringLiteral("Nieograniczony dostęp"), &okno);
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    dol->addWidget(nieograniczony);
    dol->addStretch();
    dol->addWidget(ok);
    dol->addWidget(anuluj);
    uklad->addLayout(dol, 2, 0, 1, 3);

    QObject::connect(dodaj, &QPushButton::clicked, &okno, [&] {
        for (QListWidgetItem* i : lWszyscy->selectedItems())
            if (lWybrani->findItems(i->text(), Qt::MatchExactly).isEmpty())
                lWybrani->addItem(i->text());
        lWszyscy->clearSelection();
    });
    // Deleting a selected item also removes it from the list widget.
    QObject::connect(usun, &QPushButton::clicked, &okno, [&] { qDeleteAll(lWybrani->selectedItems()); });
    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    // Another administrator may have saved the list meanwhile. The result is
    // the list stored now, less the users taken away here, plus the users
    // added here: a user this dialog left as it found it follows the stored
    // list, so a removal made elsewhere stays. A list opened to everyone or
    // damaged meanwhile (or one this dialog opens to everyone while another
    // changed it), and a merge that would leave no one (which would open the
    // firm to everyone), save nothing: the clerk opens the list again.
    const auto zapisz = [&](const QStringList& nazwy) {
        // Read and written in one transaction on each database the list
        // touches (the firm's holds it, the technical one its users): no
        // third workstation writes between the two. The message waits for
        // its end.
        bool zmieniona = false;
        {
            Ttransakcja transakcjaTechn(&baza.BazoStrada);
            Ttransakcja transakcjaFirmy(firma.Baza());
            QStringList teraz;
            TstanUprawnionych stanTeraz = TstanUprawnionych::Otwarta;
            const QString idsTeraz = baza.PersFirm_WydajUprawnieni(firma, &teraz, &stanTeraz);
            QStringList wynik = nazwy;
            // When nothing changed elsewhere, the merge below gives back exactly the names shown
            // here.
            if (stanTeraz != stan || idsTeraz != idsPrzed) {
                const auto lista = [](TstanUprawnionych s) {
                    return s == TstanUprawnionych::Lista || s == TstanUprawnionych::Nikt;
                };
                // A conflict arises when the save would open the firm to everyone, or when either
                // state is not a list of names. For example, a list opened to everyone in the
                // meantime is never overwritten.
                zmieniona = nazwy.isEmpty() || !lista(stan) || !lista(stanTeraz);
            }
            // Names, not ids, are merged: they are what the dialog showed.
            if (!zmieniona && !nazwy.isEmpty()) {
                // For example, if A and B were shown, another station removed B, and C was added
                // here, then the merge gives A and C, and B's removal stays.
                wynik = ScalListe(wybraniPrzed, nazwy, teraz);
                // A merge that leaves no one counts as a conflict, because an empty list would
                // open the firm to everyone.
                zmieniona = wynik.isEmpty();
            }
            if (!zmieniona) {
                baza.PersFirm_ZapiszUprawnieni(firma, wynik);
                // The transactions are confirmed only when the list was written; in the conflict
                // path neither is confirmed.
                transakcjaFirmy.Zatwierdz();
                transakcjaTechn.Zatwierdz();
            }
        }
        if (zmieniona) {
            Komunikat(QStringLiteral("XRekord zmieniony przez innego użytkownika - listę uprawnionych do otwierania "
                                     "firmy zmieniono w międzyczasie na innym stanowisku.|Nie zapisano zmian: "
                                     "otwórz listę ponownie."));
            // On a conflict the dialog closes without saving, so the next opening reads the stored
            // list afresh.
            okno.reject();
            return;
        }
        okno.accept();
    };
    const auto otwartaDlaKazdego = [&] {
        return PytanieTakNieOkna(&okno,
                                 QStringLiteral("\"Nieograniczony dostęp\" oznacza, że dostęp |do firmy ma każdy "
                                                "aktualny użytkownik oraz |będzie miał go każdy przyszły użytkownik.  "
                                                "|Uprawnienia takie można zawsze zmienić.   ||        Czy zastosować te "
                                                "uprawnienia ?    "),
                                 mrTak);
    };
    PolaczStrzezone(nieograniczony, &QPushButton::clicked, &okno, [&] {
        if (!otwartaDlaKazdego())
            return;
        // The shown list is cleared before the empty save, and the empty save conflicts whenever
        // the stored list changed since opening.
        lWybrani->clear();
        zapisz({});
    });
    PolaczStrzezone(ok, &QPushButton::clicked, &okno, [&] {
        QStringList nazwy;
        // Names are saved in the order the list shows them.
        for (int k = 0; k < lWybrani->count(); ++k)
            nazwy << lWybrani->item(k)->text();
        // An empty list opens the firm to everyone: a firm that was closed to
        // some (its list naming only users deleted since shows empty) is
        // opened only when the clerk says so.
        if (nazwy.isEmpty() && stan != TstanUprawnionych::Otwarta && !otwartaDlaKazdego())
            return;
        zapisz(nazwy);
    });
    // Every save happens inside the button handlers, so the result of exec is not needed.
    okno.exec();
}
