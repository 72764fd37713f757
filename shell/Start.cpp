/*
 * Drives the program's start: applying the saved look, a splash window that holds the start for a
 * few seconds, a chain of environment checks that can each end the start, the choice of a network
 * data folder, the user's login and the choice of a firm. It also maps module window names to help
 * topics and fills the contact and message texts from the settings file. It fetches a list from
 * the program's web folder, picks the first page in it newer than this build and shows that page
 * in the text editor. Checks that offer "don't show again" store that answer and write the
 * settings back through UstawieniaIO. When test answers are on, NastepnaOdpowiedz drives the
 * splash and the firm dialog without a person.
 */
#include "shell/Start.h"

#include "database/ModulBazy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/LokalizacjaDanych.h"
#include "dialogs/Adresy.h"
#include "dialogs/Etykiety.h"
#include "dialogs/OknoRadio.h"
#include "dialogs/KontaktyOpcje.h"
#include "dialogs/PytajNiePokazuj.h"
#include "dialogs/UzytkownikHaslo.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/DaneProgramu.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "framework/core/VirIni.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/OpisFirmy.h"
#include "shell/Ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>

// The settings file is chosen before the saved look is read. A style that cannot be set returns
// false, and the application style is then never initialised.
bool StartProgramu(const TsciezkiProgramu& sciezki)
{
    UstawTytulAplikacji(QStringLiteral("ZORVANT"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZORVANT"));
    UzyjPlikuUstawien(sciezki);
    CzytajSzateGrafUstawien();
    if (!UstawStylVCLzapisany(WygladAplikacji.NrStyluVCL))
        return false;
    InicjujStylAplikacji(true);
    return true;
}

// ----------------------------------------------------------------- restart

QString CzytajRestartIni(const QString& plikRestartIni)
{
    // The file is read once and deleted, so its flags act on a single restart. A missing file
    // gives empty text. The file is removed even when it could not be opened, and its bytes are
    // read as Latin-1.
    QString tekst;
    if (!QFile::exists(plikRestartIni))
        return tekst;
    QFile f(plikRestartIni);
    if (f.open(QIODevice::ReadOnly))
        tekst = QString::fromLatin1(f.readAll());
    f.close();
    QFile::remove(plikRestartIni);
    return tekst;
}

// Each flag is a single letter found anywhere in the text: "KS" answers true to both functions,
// and empty text answers false to both.
bool RestartKomunikaty(const QString& tekst) { return tekst.contains(QLatin1Char('K')); }
bool RestartStyl(const QString& tekst) { return tekst.contains(QLatin1Char('S')); }

// ------------------------------------------------------------------ splash

namespace {

// The splash is a frameless window kept on top, painted with a gradient and a caption above a busy
// bar. Its single-shot timer is what PokazWitamy waits on; a click or Enter stops the timer early.
class TWitamy : public QWidget {
public:
    TWitamy() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
    {
        setObjectName(QStringLiteral("Witamy"));
        setProperty("zv_pomin_w_spisie", true);
        setFixedSize(SkalujWartosc(420), SkalujWartosc(240));
        auto* uklad = new QVBoxLayout(this);
        uklad->addStretch();
        auto* ruch = new QProgressBar(this);
        // A range of 0 to 0 turns the bar into a moving busy indicator with no value.
        ruch->setRange(0, 0);
        ruch->setTextVisible(false);
        ruch->setMaximumHeight(SkalujWartosc(8));
        ruch->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: rgb(0, 96, 192); }"));
        uklad->addWidget(ruch);
        Zegar.setSingleShot(true);
        Zegar.setInterval(3000);
        Zegar.start();
        // Centred on the primary screen's free area. With no screen the window keeps its default
        // position.
        if (QScreen* e = QGuiApplication::primaryScreen())
            move(e->availableGeometry().center() - rect().center());
    }
    // While this timer runs, the start waits. It stops after 3000 ms, or earlier on a click,
    // Enter, a close request or a test answer.
    QTimer Zegar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0, 96, 192));
        g.setColorAt(1, QColor(110, 176, 228));
        p.fillRect(rect(), g);
        QFont f = font();
        // The caption is a sixth of the window's height: at 240 px that is 40 px. Leaving out the
        // bottom quarter (60 px) keeps the text above the progress bar.
        f.setPixelSize(height() / 6);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(0, 0, 0, -height() / 4), Qt::AlignCenter, QStringLiteral("ZORVANT"));
    }
    void mousePressEvent(QMouseEvent*) override { Zegar.stop(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            Zegar.stop();
    }
    // The close is refused, so the user cannot destroy the window. It only ends the wait, and
    // ZamknijWitamy is what removes the window.
    void closeEvent(QCloseEvent* e) override
    {
        Zegar.stop();
        e->ignore();
    }
};

// QPointer becomes null when the widget is deleted, so the wait loop and WitamyWidoczne see null
// after ZamknijWitamy.
QPointer<TWitamy> Witamy;

} // namespace

// Blocks in a local event loop until the splash timer stops. The window has no parent and stays on
// screen after the return, until ZamknijWitamy.
void PokazWitamy()
{
    auto* w = new TWitamy;
    Witamy = w;
    w->show();
    QString odp;
    // A test answer named "Witamy" stops the timer on the first pass of the loop, so tests skip
    // the 3-second wait; the answer's text is not used.
    if (NastepnaOdpowiedz(QStringLiteral("Witamy"), odp))
        QTimer::singleShot(0, w, [w] { w->Zegar.stop(); });
    // Each pass waits up to 50 ms for events. The loop ends when the timer stops or the widget is
    // gone.
    while (Witamy && Witamy->Zegar.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

void ZamknijWitamy()
{
    // Deleting the widget nulls the QPointer; processing events afterwards lets the area it
    // covered repaint.
    if (Witamy) {
        Witamy->hide();
        delete Witamy.data();
    }
    QCoreApplication::processEvents();
}

bool WitamyWidoczne() { return Witamy && Witamy->isVisible(); }

// ----------------------------------------------------------------- checks

namespace {

// A check with nothing to say passes; a warning asks whether to go on, a
// refusal is shown and stops.
bool Badaj(QWidget* wlasciciel, void (*sprawdz)(QString&, bool&))
{
    // The check fills the text and may clear dalej. While dalej stays true, the answer to the
    // OK/Cancel question decides whether the start goes on.
    QString tekst;
    bool dalej = true;
    sprawdz(tekst, dalej);
    if (tekst.isEmpty())
        return true;
    if (dalej)
        return PytanieOkAnulujOkna(wlasciciel, tekst, 2);
    KomunikatOkna(wlasciciel, tekst);
    return false;
}

} // namespace

bool BadajSystem(QWidget* wlasciciel) { return Badaj(wlasciciel, SprawdzWersjeWindows); }

bool BadajKolory(QWidget* wlasciciel) { return Badaj(wlasciciel, SprawdzLiczbeKolorow); }

bool BadajSkalowanie(QWidget* wlasciciel, TustawieniaProgramu& u)
{
    // The check is skipped when the user has already hidden it, or when the screen scaling is
    // exactly 100 percent.
    if (u.nie_fontSkalow || ProcentSkalowania(wlasciciel) == 100)
        return true;
    QString tekst;
    SprawdzSkalowanie(tekst);
    if (tekst.isEmpty())
        return true;
    bool nie = false;
    const bool wynik = PytajNiePokazuj(nie, QString(), tekst, 9, 200, 520, wlasciciel, 2);
    // Ticking "don't show again" stores the flag and writes the settings at once, whatever was
    // answered; the answer itself still decides the result.
    if (nie) {
        u.nie_fontSkalow = true;
        UstawieniaIO(u, 2, true);
    }
    return wynik;
}

bool BadajRozdzielczosc(QWidget* wlasciciel, TustawieniaProgramu& u)
{
    if (u.nie_res800x600)
        return true;
    QString tekst;
    bool zaMala = false;
    SprawdzRozdzielczosc(tekst, zaMala);
    if (tekst.isEmpty())
        return true;
    bool nie = false;
    bool wynik = true;
    // Only a resolution that is too small asks a question. Any other note is shown for information
    // and the start goes on, because wynik stays true.
    if (zaMala)
        wynik = PytajNiePokazuj(nie, QString(), tekst, 9, 200, 520, wlasciciel, 2);
    else
        InfoNiePokazuj(nie, QString(), tekst, 9, 200, 520, wlasciciel);
    if (nie) {
        u.nie_res800x600 = true;
        UstawieniaIO(u, 2, true);
    }
    return wynik;
}

bool BadajInstalacje(QWidget* wlasciciel, const TustawieniaProgramu& u)
{
    const TprocesProgramu& proces = ProcesProgramu();
    // Passes when the warning was dismissed for good, or when the computer the program was started
    // from has this computer's name (compared ignoring case). Otherwise the clerk chooses OK to go
    // on or Cancel to stop.
    if (u.nie_instalacja || proces.KomputerProgramu.compare(proces.NazwaTegoKomputera, Qt::CaseInsensitive) == 0)
        return true;
    return PytanieOkAnulujOkna(
        wlasciciel,
        QStringLiteral("X              BŁĄD INSTALACJI PROGRAMU !          ||Prawdopodobnie podczas pracy sieciowej "
                       "uruchamiasz  |program  \"Zorvant\" z innego komputera - serwera.|Do pracy sieciowej program "
                       "musi być zainstalowany   |także  na komputerach klientów i uruchamiany z tych |komputerów.  "
                       "(Pełny opis w pakiecie instalacyjnym) ||Praca w nieprawidłowej konfiguracji niszczy wiele   "
                       "|ustawień indywidualnych,  a w przyszłych wersjach   |programu może powodować także niszczenie "
                       "danych.   ||Anuluj uruchomienie.  Możesz też kontynuować \"OK\"   |ale w przyszłych wersjach nie "
                       "będzie to możliwe.   ||             Czy mimo wszystko kontynuować ?"),
        2);
}

bool BadajStart(QWidget* wlasciciel, TustawieniaProgramu& u)
{
    // Run in this order: system, colours, scaling, resolution, installation. The lambdas hold u by
    // reference, so flags set by the checks reach the caller's settings object.
    const std::function<bool()> badania[] = {
        [wlasciciel] { return BadajSystem(wlasciciel); },
        [wlasciciel] { return BadajKolory(wlasciciel); },
        [wlasciciel, &u] { return BadajSkalowanie(wlasciciel, u); },
        [wlasciciel, &u] { return BadajRozdzielczosc(wlasciciel, u); },
        [wlasciciel, &u] { return BadajInstalacje(wlasciciel, u); },
    };
    for (const auto& badanie : badania) {
        // Events are handled before each check, so the screen repaints between the dialogs. The
        // first check that answers false stops the chain, and the later checks never run.
        QCoreApplication::processEvents();
        if (!badanie())
            return false;
    }
    return true;
}

bool KatalogOsiagalny(const QString& sciezka, int ms)
{
    // The test runs on its own thread with plain stat(): a dead network mount
    // may block it for minutes, and a detached thread holds nothing at exit.
    struct Wynik {
        std::atomic<int> stan{-1}; // -1 still testing, 0 absent, 1 a folder
    };
    // The shared pointer keeps the result alive for the thread after a timeout has returned. A
    // thread that finishes late writes into a Wynik that nobody reads.
    auto wynik = std::make_shared<Wynik>();
    // The path is converted to local 8-bit bytes before the thread starts, so the thread touches
    // no Qt string.
    std::thread([wynik, nazwa = QFile::encodeName(sciezka).toStdString()] {
        struct stat st {};
        wynik->stan = ::stat(nazwa.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
    }).detach();
    QElapsedTimer zegar;
    zegar.start();
    // Each pass handles non-input events for up to 20 ms and then sleeps 10 ms. Clicks and keys
    // are held back while waiting. A timeout answers false even if the folder would have appeared
    // later.
    while (wynik->stan < 0 && zegar.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    return wynik->stan == 1;
}

bool SprawdzFolderSieciowy(QWidget* wlasciciel, const TustawieniaProgramu& u, QString& folder)
{
    // An empty folder on return means the local data are used. False means the start should stop.
    folder.clear();
    QStringList niepuste;
    for (const QString& f : u.Foldery)
        if (!f.trimmed().isEmpty())
            niepuste << f.trimmed();
    // With no non-blank entries there is nothing to test, and the local data are used.
    if (niepuste.isEmpty())
        return true;
    folder = niepuste.front();
    // Without the dialog, the first non-blank entry is tested. With it, Cancel ends the start, and
    // an empty choice means the local data.
    if (u.DialogSieci) {
        folder.clear();
        if (!WybierzLokalizacjeDanych(niepuste, folder))
            return false;
        if (folder.isEmpty())
            return true;
    }
    // Example: entry " X:/dane " becomes "X:/dane/", and the test is made on "X:/dane/" followed
    // by NazwaFolderuFirm.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString firmy = folder + QLatin1String(NazwaFolderuFirm);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool jest = KatalogOsiagalny(firmy, CzasTestuFolderuSieci);
    QApplication::restoreOverrideCursor();
    // For an unreachable folder, OK switches to the local data (true with an empty folder), and
    // Cancel stops the start.
    if (!jest) {
        const bool lokalnie = PytanieOkAnulujOkna(
            wlasciciel,
            QStringLiteral("XBrak dostępu lub nie znaleziono foldera sieciowego:|") + firmy +
                QStringLiteral("||Czy użyć danych lokalnych zapisanych w tym komputerze ?"),
            1);
        folder.clear();
        return lokalnie;
    }
    return true;
}

// ---------------------------------------------------------- shared modules

const std::vector<std::pair<const char*, int>>& TematyPomocyModulow()
{
    // Pairs each module window's name with its help topic number. The lookup compares exact,
    // case-sensitive text.
    static const std::vector<std::pair<const char*, int>> tematy = {
        {"edytor dokumentów", 1070},
        {"kalkulator odsetek", 1040},
        {"kalkulator", 1030},
        {"kalendarz", 1050},
        {"szukanie w zbiorze", 1010},
        {"filtr zbioru", 1020},
        {"warunek filtru", 1021},
        {"drukowanie formularza", 500},
        {"książki kontaktów", 3213},
        {"notatki zadań", 3410},
        {"przelewy", 3212},
        {"blankiet przelewu", 1060},
        {"parametry wydruku przelewów", 1065},
        {"eksport przelewów", 2140},
        {"druk przelewów", 400},
        {"nadruk przelewów", 600},
        {"banki", 3210},
        {"urzędy skarbowe", 3211},
        {"eksport adresów", KontekstEksportuAdresow},
        {"etykiety adresowe", KontekstEtykiet},
    };
    return tematy;
}

// Answers -1 for a name not in the table. "Kalkulator" does not match "kalkulator".
int TematPomocyModulu(const QString& okno)
{
    for (const auto& [nazwa, temat] : TematyPomocyModulow())
        if (okno == QString::fromUtf8(nazwa))
            return temat;
    return -1;
}

void UstawNazwyKontaktow(TModulBazy* baza, int pierwsza, const QList<QAction*>& akcje)
{
    // Action i gets the title of contact book pierwsza + i. A null entry is skipped but keeps its
    // index, so the later actions still line up. The action's current text is passed along to
    // DajTytulKontaktow.
    for (int i = 0; i < akcje.size(); ++i)
        if (QAction* a = akcje[i])
            a->setText(DajTytulKontaktow(baza, pierwsza + i, a->text()));
}

// ------------------------------------------------------------------ login

bool ZalogujUzytkownika(QWidget* wlasciciel, Tuzytkownik& zalogowany, const TustawieniaSerwisu& serwis,
                        TModulBazy* baza)
{
    // The template for administrator logins: granted without a users table, or through the special
    // password.
    Tuzytkownik admin;
    admin.Admin = true;
    const QString odmowa = QStringLiteral("XNieprawidłowa nazwa użytkownika lub hasło !");
    // The users table is closed again in every case.
    struct Tzamknij {
        TModulBazy* baza;
        ~Tzamknij()
        {
            if (baza && baza->PersonelDataSet()->Aktywny())
                baza->PersonelDataSet()->Zamknij();
        }
    } zamknij{baza};
    try {
        // Without a database, or when PersonelStart answers 0, the login is skipped and the user
        // gets administrator rights.
        if (!baza || baza->PersonelStart() == 0) {
            zalogowany = admin.BezHasla();
            return true;
        }
        QString nazwa, haslo;
        // A cancelled login dialog refuses quietly, with no message.
        if (!PodajUzytkownikaHaslo(wlasciciel, nazwa, haslo, QLatin1Char('@'), true, true, false))
            return false;
        Tuzytkownik proba;
        proba.uzytk = nazwa;
        proba.haslo = haslo;
        // The special password is tested before the users table. The administrator then carries
        // the entered name, trimmed and upper-cased.
        if (proba.Specjal_haslo(serwis)) {
            admin.uzytk = UpperPL(nazwa.trimmed());
            zalogowany = admin.BezHasla();
            return true;
        }
        if (!baza->PersonelZlokalizowano(nazwa)) {
            // An unknown name costs the hashing of a wrong password, so the
            // answer time does not tell names from passwords.
            static const QString wzor = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                            .arg(IteracjeHasla)
                                            .arg(QString::fromLatin1(QByteArray(16, '\x5a').toBase64()))
                                            .arg(QString::fromLatin1(QByteArray(32, '\x5a').toBase64()));
            // The result is ignored: only the time spent checking matters. The pattern is static,
            // so it is built once.
            RekordZgodny(wzor, haslo);
            KomunikatOkna(wlasciciel, odmowa);
            return false;
        }
        const Tuzytkownik u = baza->PersonelCzytajUzytkownika();
        // A wrong password gets the same message as an unknown name.
        if (!baza->PersonelSprawdzHaslo(u, haslo)) {
            KomunikatOkna(wlasciciel, odmowa);
            return false;
        }
        // The caller gets u.BezHasla() rather than the record as read.
        zalogowany = u.BezHasla();
        return true;
    } catch (...) {
        // Any exception is shown and the login refused. Tzamknij still closes the users table.
        PokazBiezacyWyjatek();
        return false;
    }
}

// ------------------------------------------------------------ firm choice

bool WybierzFirme(QWidget* wlasciciel, TModulBazy* baza, QString& nazwa, const Tuzytkownik& uzytkownik,
                  Tinstalacja& instalacja, const Tfirma* otwarta)
{
    // A modal dialog. Only an accepted dialog with a non-empty chosen name sets nazwa and answers
    // true.
    TOpisFirmy okno(wlasciciel, baza, uzytkownik, instalacja, otwarta);
    // Test aid: answers are taken while the dialog stays open (a refused
    // firm leaves it open); when they run out, the session ends.
    std::function<void()> odpowiedz = [&] {
        QString odp;
        if (!NastepnaOdpowiedz(QStringLiteral("firmy"), odp)) {
            okno.KoniecSesji->click();
            return;
        }
        // "nowa:NAME" sets the test name and presses New; "otworz:NAME" loads that firm. Either is
        // followed by Open, so "otworz:Abc" runs Laduj("Abc") and then Otworz. Any other answer
        // ends the session.
        Strzez([&] {
            if (odp.startsWith(QLatin1String("nowa:"))) {
                okno.FnazwaTestowa = odp.mid(5);
                okno.FjestNazwaTestowa = true;
                okno.NowaFirma->click();
            } else if (odp.startsWith(QLatin1String("otworz:"))) {
                okno.Laduj(odp.mid(7));
            } else {
                okno.KoniecSesji->click();
                return;
            }
            okno.Otworz->click();
        });
        // The lambda schedules itself again while the dialog is visible, taking one answer per
        // pass of the event loop. It refers to itself by reference, which holds while exec()
        // blocks in this frame.
        if (okno.isVisible())
            QTimer::singleShot(0, &okno, odpowiedz);
    };
    if (OdpowiedziTestoweWlaczone())
        QTimer::singleShot(0, &okno, odpowiedz);
    if (okno.exec() != QDialog::Accepted || okno.Wybrana().isEmpty())
        return false;
    nazwa = okno.Wybrana();
    return true;
}

// ------------------------------------------------------- web information

void UstawDaneKontaktowe(TdaneInternet& d, const QString& folderPobran)
{
    // Addresses are settings of the installation, read-only keys of "Program.ini"
    // (empty when absent); no download login is kept.
    try {
        const TvirIni& ini = PlikUstawien();
        const QString sekcja = QStringLiteral("Kontakt");
        const auto adres = [&](const char* klucz) {
            return ini.ReadString(sekcja, QLatin1String(klucz), QString()).trimmed();
        };
        d.mail_programu = adres("mail_programu");
        d.mail_zamawiam = adres("mail_zamawiam");
        d.www_programu = adres("www_programu");
        d.http_programu = adres("http_programu");
        d.http_wsparcie = adres("http_wsparcie");
        d.http_folderInf = adres("http_folderInf");
    } catch (const std::exception&) {
        // An unreadable file was reported with the settings; the addresses stay empty.
    }
    // The program's version and build number make the body of both the message and the order
    // e-mails.
    const QString wersja =
        QStringLiteral("Posiadana wersja programu: %1 - kompilacja: %2||Nazwa naszej firmy:|Najnowsze dane "
                       "kontaktowe (TYLKO ZMIENIONE):|")
            .arg(TekstWersji(DaneProgramu.prg_Liczbowo))
            .arg(DaneProgramu.prg_kompilacja);
    d.mail_prgTemat = QStringLiteral("Wiadomość z programu Zorvant");
    d.mail_prgTresc = wersja;
    d.mail_zamTemat = QStringLiteral("Zamówienie nowej wersji programu Zorvant");
    d.mail_zamTresc = wersja;
    // Cleared first, so a failed read leaves no login.
    d.login_Haslo.clear();
    try {
        // A "|" in the stored login text breaks the line.
        d.login_Haslo = PlikUstawien()
                            .ReadString(QStringLiteral("Kontakt"), QStringLiteral("login_pobierania"), QString())
                            .trimmed()
                            .replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    } catch (const std::exception&) {
    }
    // The list has a fixed name, and each page's file name is built from the "Info" template.
    d.dysk_folderInf = folderPobran;
    d.plik_InfoSpis = QStringLiteral("InfoSpis.txt");
    d.szab_InfoRtf = QStringLiteral("Info");
}

QString WybierzNowszaInfo(const QStringList& linie, int wersja, int kompilacja)
{
    // Example: version 412, build 7 gives 41207. A line "413" (short) is compared with 412 and
    // wins. "41207" is not newer, while "41208" is. Lines that are not numbers are skipped; with
    // no newer line the result is empty.
    const qint64 zKompilacja = qint64(wersja) * 100 + kompilacja;
    for (const QString& l : linie) {
        const QString t = l.trimmed();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        // A trimmed line longer than 5 characters counts as version and build; a shorter one
        // counts as a version alone. The first newer line wins, and QString::number rebuilds its
        // digits for the page name.
        if (ok && n > (t.size() > 5 ? zKompilacja : qint64(wersja)))
            return QString::number(n);
    }
    return {};
}

namespace {

const QString kPlakatPobierania = QStringLiteral(
    "| |@TTrwa pobieranie ze strony WWW programu|@Tinformacji o dostępnych nowych wersjach| |@TCZEKAJ ...| |");

struct TinfoWWW {
    bool gotowe = false; // the list was read
    // The lines of the fetched page, which is shown in the editor.
    QStringList strona;
    int nieczytelny = 0; // the first bad line of a list where no line reads
    QString zaDuzy;      // the file that came over its bound
};

bool Pobierz(const TdaneInternet& d, const QString& nazwa, QStringList& linie, TinfoWWW& info)
{
    // The download goes from http_folderInf plus the name into dysk_folderInf plus the same name.
    const QString lokalny = d.dysk_folderInf + nazwa;
    const bool ok = ModulApli->WwwPobranoPlik(d, d.http_folderInf + nazwa,
                                              QStringLiteral("!Błąd podczas sprawdzania dostępnych aktualizacji programu."),
                                              lokalny);
    // A download that failed left the file it would have replaced as it was.
    if (!ok)
        return false;
    // A file that could not be read answers false. When it was over the size bound, its name is
    // kept so the message can report it.
    bool zaDuzy = false;
    if (CzytajPobranaInfo(lokalny, linie, &zaDuzy))
        return true;
    if (zaDuzy)
        info.zaDuzy = nazwa;
    return false;
}

} // namespace

bool CzytajPobranaInfo(const QString& sciezka, QStringList& linie, bool* zaDuzy)
{
    linie.clear();
    bool ok = true;
    // The size flag is set from the file's size before reading. The read itself is bounded by
    // NajwiekszaPobranaInfo.
    if (zaDuzy)
        *zaDuzy = QFileInfo(sciezka).size() > NajwiekszaPobranaInfo;
    try {
        // The text is decoded from code page 1250 and split on CRLF, CR or LF.
        linie = DekodujZeStrony(CzytajBajtyPliku(sciezka, NajwiekszaPobranaInfo,
                                                 QStringLiteral("plik informacji pobrany ze strony programu")),
                                KodStrony_1250)
                    .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    } catch (const EMojeBledy&) {
        // Only EMojeBledy is caught here. Other exceptions pass out before the file is removed.
        ok = false; // quiet, as a page that did not come
    }
    // The downloaded copy is deleted whether or not it could be read.
    QFile::remove(sciezka);
    return ok;
}

int NieczytelnyWierszInfo(const QStringList& linie)
{
    // Answers 0 as soon as any non-blank line is a number. Otherwise it gives the 1-based number
    // of the first non-blank line: {"", "abc", "x"} gives 2. A list of only blank lines gives 0.
    int pierwszy = 0;
    for (int i = 0; i < linie.size(); ++i) {
        const QString t = linie[i].trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        t.toLongLong(&ok);
        if (ok)
            return 0;
        if (pierwszy == 0)
            pierwszy = i + 1;
    }
    return pierwszy;
}

namespace {

// Only the list's fixed name and a page named by the digits of a number go
// into an address or a file name.
void PobierzSpisInfo(const TdaneInternet& d, TinfoWWW& info)
{
    // With no application module or an empty folder, nothing is fetched. gotowe stays false, which
    // is later reported as no connection.
    if (!ModulApli || d.http_folderInf.isEmpty() || d.dysk_folderInf.isEmpty())
        return;
    QStringList spis;
    if (!Pobierz(d, d.plik_InfoSpis, spis, info))
        return;
    const QString nazwa = WybierzNowszaInfo(spis, DaneProgramu.prg_Liczbowo, DaneProgramu.prg_kompilacja);
    // With no newer page, the list still counts as read. The page stays empty, and any unreadable
    // line is kept for the message.
    if (nazwa.isEmpty()) {
        info.nieczytelny = NieczytelnyWierszInfo(spis);
        info.gotowe = true;
        return;
    }
    // For example, "Info" plus "413" makes "Info413.rtf".
    if (!Pobierz(d, d.szab_InfoRtf + nazwa + QStringLiteral(".rtf"), info.strona, info))
        return;
    info.gotowe = true;
}

} // namespace

bool PobierzInfoWWW(QWidget* wlasciciel, const QString& plikRoboczy, const TdaneInternet& d, bool cicho)
{
    TinfoWWW info;
    // The waiting poster is closed before any exception goes on, and before any message is shown.
    PokazPlakat(wlasciciel, nullptr, kPlakatPobierania, 0, 0, 0);
    try {
        PobierzSpisInfo(d, info);
    } catch (...) {
        ZamknijPlakat();
        throw;
    }
    ZamknijPlakat();
    const bool gotowe = info.gotowe;
    // Answers true only when a page was fetched and shown.
    if (gotowe && !info.strona.isEmpty()) {
        PokazEdytorTekstu(plikRoboczy, false, -1, -1, true, QString(), info.strona, &d);
        return true;
    }
    // A quiet call shows no message when there is no page.
    if (cicho)
        return false;
    // Messages go by priority: a file over the bound first, then a list never read, then an
    // unreadable line, and last nothing new. The MB figure comes from integer division of the
    // bound.
    if (!info.zaDuzy.isEmpty())
        KomunikatOkna(wlasciciel, QStringLiteral("XPlik %1 pobrany ze strony programu jest za duży - może mieć "
                                                 "najwyżej %2 MB.|Nie wczytano pliku.")
                                      .arg(info.zaDuzy)
                                      .arg(NajwiekszaPobranaInfo / (1024 * 1024)));
    else if (!gotowe)
        KomunikatOkna(wlasciciel, QStringLiteral("Brak połączenia z internetem"));
    else if (info.nieczytelny > 0)
        KomunikatOkna(wlasciciel, QStringLiteral("XNieczytelny plik InfoSpis.txt – wiersz %1").arg(info.nieczytelny));
    else
        KomunikatOkna(wlasciciel, QStringLiteral("Aktualnie brak ważnych informacji do pobrania"));
    return false;
}

QStringList PozycjeInformacji()
{
    // The position in this list is the pozycja used by WybierzInformacje and TekstInformacji: 0 is
    // the web page, 1 the login, 2 the instruction.
    return {QStringLiteral("Informacje o nowych wersjach programu (strona WWW)"),
            QStringLiteral("Login i hasło do pobierania darmowych dodatków i aktualizacji"),
            QStringLiteral("Instrukcja pobierania silnika baz danych BDE")};
}

QString TekstInformacji(int pozycja, const TdaneInternet& d)
{
    const QString crlf = QStringLiteral("\r\n");
    if (pozycja == 1) {
        // The download area and its login are the installation's (Program.ini,
        // section "Kontakt"); none is built in.
        const QString login = d.login_Haslo.trimmed();
        // Only the emptiness test trims. The stored login is shown as read, with its line breaks.
        return crlf + QStringLiteral("Login i hasło do pobierania darmowych dodatków i aktualizacji:") + crlf + crlf +
               (login.isEmpty() ? QStringLiteral("Ta instalacja nie ma loginu do pobierania dodatków i aktualizacji "
                                                 "(Program.ini, sekcja \"Kontakt\", klucz \"login_pobierania\").")
                                : d.login_Haslo);
    }
    if (pozycja == 2)
        return QStringLiteral("Poniżej instrukcja pobierania silnika baz danych BDE.") + crlf + crlf +
               QStringLiteral("Zorvant zapisuje dane w bazach SQLite, których silnik jest wbudowany w program: "
                              "silnika BDE nie trzeba pobierać ani instalować.");
    // Any other position gives empty text.
    return QString();
}

void PokazTekstInfo(const QString& plikRoboczy, const QString& tekst, const TdaneInternet& d)
{
    // The text is split on CRLF into the editor's lines.
    PokazEdytorTekstu(plikRoboczy, false, -1, -1, true, QString(), tekst.split(QStringLiteral("\r\n")), &d);
}

void WybierzInformacje(QWidget* wlasciciel, const QString& plikRoboczy, const TdaneInternet& d)
{
    int pozycja = 0;
    if (!WybierzRadio(wlasciciel, QString(), QStringLiteral("Wybierz jakie informacje chcesz uzyskać:"),
                      PozycjeInformacji(), pozycja, 420, 170, !wlasciciel))
        return;
    // Position 0 fetches from the web with messages on. The other positions show fixed text built
    // from d.
    if (pozycja == 0)
        PobierzInfoWWW(wlasciciel, plikRoboczy, d, false);
    else
        PokazTekstInfo(plikRoboczy, TekstInformacji(pozycja, d), d);
}

void PokazCzyWiesz(QWidget* wlasciciel, TustawieniaProgramu& u)
{
    // Shown at each start until the user ticks "don't show again". That answer is then stored and
    // the settings written.
    if (u.nie_UzyjPomocy)
        return;
    bool nie = false;
    InfoNiePokazuj(
        nie, QStringLiteral("WAŻNE  INFORMACJE"),
        QStringLiteral(
            "                                             CZY WIESZ, ŻE:|Program posiada bogatą dokumentację ekranową w "
            "formie stron internetowych|z odnośnikami (łączami) do różnych części, umożliwiającymi łatwe "
            "przeglądanie.|Zwróć uwagę na przycisk  \"Tematy\"  w dokumentacji,  który otwiera spis "
            "treści.||Dokumentację  można wywołać  klawiszem  F1  z  większości plansz programu.|Można ją też wywołać "
            "z poziomu menu  \"Pomoc\"  z głównych plansz programu.|Więcej o dokumentacji w… dokumentacji – \"CZĘŚĆ 1  "
            "Zagadnienia ogólne\".||Dane kontaktowe:  telefony, adresy poczty, adresy stron internetowych|znajdziesz "
            "w menu \"Pomoc\":  \"Wizytówka – O programie\"  (oraz  inne pozycje).|       Z menu \"Pomoc\" można "
            "wysłać wiadomość  e-mail  do producenta  lub|przeglądać dział  dla użytkowników  na stronie "
            "internetowej programu."),
        9, 260, 560, wlasciciel);
    if (nie) {
        u.nie_UzyjPomocy = true;
        UstawieniaIO(u, 2, true);
    }
}
