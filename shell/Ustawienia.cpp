/*
 * Keeps the program's settings in one INI file through a single session copy, opened on first use,
 * and maps eight numbered groups of keys onto fields of a settings value and of the global look
 * WygladAplikacji. UstawieniaIO is the one path for reading and writing. It builds the key table
 * over the caller's value, filters it by group and direction, and on a write flushes the copy or
 * drops it if anything throws. CzytajUstawienia runs first at start: it either creates the file
 * from the values in hand or marks the file unreadable, after which reads are skipped and the
 * first write moves the old file to a ".bak" name. The dialogs gather the user's choices into the
 * value and write each group they cover, while the style dialogs change the global look and group
 * 6.
 */
#include "shell/Ustawienia.h"

#include "database/PlikiProgramu.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "framework/core/UstawieniaEdytora.h"
#include "framework/core/VirIni.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <variant>
#include <vector>

namespace {

// The file could not be read at this start: it is kept aside before the first write.
bool PlikNieczytelny = false;
// Set once the unreadable file has been moved aside, so later writes do not copy it again and
// reads start using the new file.
bool KopiaZrobiona = false;

// The session's copy of "Program.ini" (see PlikUstawien).
std::unique_ptr<TservisIni> KopiaSesji;

// Forgets the copy without writing it (its file is gone, or holds less than it).
void PorzucKopieSesji()
{
    // The flag is set before reset because reset destroys the object; the next use through
    // KopiaPlikuUstawien builds a fresh copy from the file.
    if (KopiaSesji)
        KopiaSesji->setXbezZapisu(true);
    KopiaSesji.reset();
}

// Returns the shared copy, built on first use. When building it throws, KopiaSesji stays empty and
// the next call tries again. A copy made for another path is dropped without a write rather than
// reused.
TservisIni& KopiaPlikuUstawien()
{
    if (KopiaSesji && KopiaSesji->FileName() != PlikProgramIni)
        PorzucKopieSesji(); // another program folder (tests)
    if (!KopiaSesji)
        KopiaSesji = std::make_unique<TservisIni>(PlikProgramIni, false);
    return *KopiaSesji;
}

// One row of the key table: the group UstawieniaIO filters on, the INI section and key, a pointer
// to the variable, and the default used when a key is read. The alternative held in domyslna must
// have the pointer's type, since the visitor takes it with std::get and a mismatch throws
// std::bad_variant_access.
struct Tklucz {
    int grupa;
    const char* sekcja;
    QString klucz;
    std::variant<QString*, bool*, int*> wartosc;
    std::variant<QString, bool, int> domyslna;
    bool tylkoOdczyt = false; // read in every read, skipped in every write
};

// Built anew on each call with pointers into u, so the table is valid only while u lives and its
// vector is not resized. Foldery is forced to ten entries first so that the pointers behind
// Folder0..Folder9 are valid; a longer list is cut to ten. Group 6 points at the global
// WygladAplikacji, not at u.
std::vector<Tklucz> TabelaKluczy(TustawieniaProgramu& u)
{
    std::vector<Tklucz> t;
    u.Foldery.resize(10);
    for (int i = 0; i < 10; ++i)
        t.push_back({0, "Sieć", QStringLiteral("Folder") + QString::number(i), &u.Foldery[i], QString()});
    t.push_back({0, "Sieć", QStringLiteral("Dialog"), &u.DialogSieci, true});
    t.push_back({1, "AutoZapis", QStringLiteral("AutoPost"), &u.AutoPost, true});
    t.push_back({1, "AutoZapis", QStringLiteral("NiePytaj"), &u.NiePytaj, false});
    // Read-only: PrzywrocKomunikaty clears nie_instalacja in u, but no group 2 write stores that,
    // so the stored value comes back at the next start.
    t.push_back({2, "Komunikaty", QStringLiteral("nie_instalacja"), &u.nie_instalacja, false, true});
    // Written when ticked: a read-only key brought the question back at every start.
    t.push_back({2, "Komunikaty", QStringLiteral("nie_fontSkalow"), &u.nie_fontSkalow, false});
    t.push_back({2, "Komunikaty", QStringLiteral("nie_res800x600"), &u.nie_res800x600, false});
    t.push_back({2, "Komunikaty", QStringLiteral("nie_ListaRonly"), &u.nie_ListaRonly, false});
    t.push_back({2, "Komunikaty", QStringLiteral("nie_UzyjPomocy"), &u.nie_UzyjPomocy, false});
    t.push_back({2, "Komunikaty", QStringLiteral("nie_sprawdzWWW"), &u.nie_sprawdzWWW, false});
    t.push_back({3, "NaprawDefekty", QStringLiteral("UcinaPrawyZnak"), &u.UcinaPrawyZnak, false});
    t.push_back({3, "NaprawDefekty", QStringLiteral("NaprawBMPcanva"), &u.NaprawBMPcanva, false});
    t.push_back({3, "NaprawDefekty", QStringLiteral("WymiarRTFwers1"), &u.WymiarRTFwers1, false});
    t.push_back({3, "NaprawDefekty", QStringLiteral("TabeleRTFwers1"), &u.TabeleRTFwers1, false});
    t.push_back({4, "Eksport_FK", QStringLiteral("SymboleSkl"), &u.SymboleSkl, QString()});
    t.push_back({4, "Eksport_FK", QStringLiteral("KatalogCel"), &u.KatalogCel, QString()});
    t.push_back({4, "Eksport_FK", QStringLiteral("PlikBezExt"), &u.PlikBezExt, QString()});
    t.push_back({4, "Eksport_FK", QStringLiteral("SumujOsoby"), &u.SumujOsoby, false});
    t.push_back({4, "Eksport_FK", QStringLiteral("NapisyDuze"), &u.NapisyDuze, false});
    t.push_back({4, "Eksport_FK", QStringLiteral("WydajTekst"), &u.WydajTekst, false});
    t.push_back({4, "Eksport_FK", QStringLiteral("W1Tytulowy"), &u.W1Tytulowy, false});
    t.push_back({4, "Eksport_FK", QStringLiteral("SumListTak"), &u.SumListTak, true});
    t.push_back({5, "InneParametry", QStringLiteral("FormaDrukuListy"), &u.FormaDrukuListy, 0});
    t.push_back({5, "InneParametry", QStringLiteral("NumerSesjiDoZus"), &u.NumerSesjiDoZus, 0});
    t.push_back({5, "InneParametry", QStringLiteral("NumerDokZUSZSWA"), &u.NumerDokZUSZSWA, 0});
    // Only NrStyluVCL is ever written; the two read-only look flags that follow are only read.
    t.push_back({6, "SzataGraf", QStringLiteral("NrStyluVCL"), &WygladAplikacji.NrStyluVCL, 0});
    t.push_back({6, "SzataGraf", QStringLiteral("KolorPytaj"), &WygladAplikacji.KolorPytaj, false, true});
    t.push_back({6, "SzataGraf", QStringLiteral("WinZapytaj"), &WygladAplikacji.WinZapytaj, false, true});
    t.push_back({7, "ParDokPit", QStringLiteral("WspolnyKatPit"), &u.WspolnyKatPit, QString()});
    t.push_back({7, "ParDokPit", QStringLiteral("DowolneKatPit"), &u.DowolneKatPit, false});
    return t;
}

// Runs before every write but acts only once: when this start found the file unreadable, no backup
// exists yet and the file is still there. If the copy fails it throws and leaves the file in
// place, so the caller's write does not happen. Removing the file and dropping the session copy
// make the write that follows start without the old contents.
void ZachowajNieczytelny()
{
    if (!PlikNieczytelny || KopiaZrobiona || !QFile::exists(PlikProgramIni))
        return;
    const QString kopia = PlikProgramIni + QStringLiteral(".bak");
    if (!KopiujPlik(PlikProgramIni, kopia, false))
        throw EMojeBledy(QStringLiteral("XNie można zachować kopii nieczytelnego pliku:|") + PlikProgramIni);
    QFile::remove(PlikProgramIni);
    PorzucKopieSesji();
    KopiaZrobiona = true;
}

// The OK / Anuluj row under a settings window; OK only for a user who may save.
QPushButton* PrzyciskiOkAnuluj(QDialog& okno, QVBoxLayout* uklad, bool zapis)
{
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    ok->setEnabled(zapis);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    // OK is returned so that a scripted test answer can click it.
    return ok;
}

} // namespace

// Hands out the shared copy and can throw just as building it can.
const TvirIni& PlikUstawien() { return KopiaPlikuUstawien(); }

void UstawieniaIO(TustawieniaProgramu& u, int grupa, bool zapis)
{
    // A write first moves an unreadable file aside. A read before that backup leaves u untouched.
    if (zapis)
        ZachowajNieczytelny();
    else if (PlikNieczytelny && !KopiaZrobiona)
        return; // the defaults stay until the file is written again
    TservisIni& ini = KopiaPlikuUstawien();
    // The copy is shared between reads and writes, so its direction is set on every call before
    // the IOsk calls below.
    ini.setXzapis(zapis);
    try {
        for (Tklucz& k : TabelaKluczy(u)) {
            // Only this group's rows are used, and on a write the read-only rows are skipped, so
            // their stored value is never changed from here.
            if (k.grupa != grupa || (zapis && k.tylkoOdczyt))
                continue;
            const QString sekcja = QString::fromUtf8(k.sekcja);
            // std::visit finds the variable's type T and takes the matching default, so one IOsk
            // call serves QString, bool and int keys.
            std::visit(
                [&](auto* w) {
                    using T = std::remove_pointer_t<decltype(w)>;
                    ini.IOsk(sekcja, k.klucz, *w, std::get<T>(k.domyslna));
                },
                k.wartosc);
        }
        // Only a write flushes the copy to the file, once per group, after all of its keys are
        // set.
        if (zapis)
            ini.UpdateFile();
    } catch (...) {
        if (zapis)
            PorzucKopieSesji(); // the copy may hold what the file does not
        throw;
    }
    // Runs after both reads and writes, so the editor settings follow group 3 whether it was just
    // loaded or just saved. It is skipped when the loop threw.
    if (grupa == 3) {
        // The document builder below the shell reads its two switches there.
        UstawieniaEdytora().WymiarRTFwers1 = u.WymiarRTFwers1;
        UstawieniaEdytora().TabeleRTFwers1 = u.TabeleRTFwers1;
    }
}

void CzytajUstawienia(TustawieniaProgramu& u)
{
    PlikNieczytelny = false;
    if (!QFile::exists(PlikProgramIni)) {
        // A new program folder: the defaults become the file, without a word.
        for (int g = 0; g < LiczbaGrupUstawien; ++g)
            UstawieniaIO(u, g, true);
        return;
    }
    try {
        // Only opens the copy to learn whether the file can be read; the groups below are read
        // from this same copy. Only std::exception is caught here.
        KopiaPlikuUstawien();
    } catch (const std::exception&) {
        PlikNieczytelny = true;
        Komunikat(QStringLiteral("X     NIE WCZYTANO PARAMETRÓW PROGRAMU !||Należy zrestartować program, a jeśli "
                                 "to nie pomoże, zbadać|dokładnie przyczynę i ewentualnie odtworzyć plik z kopii."));
    }
    // With an unreadable file, each of these calls returns at once, so u keeps the values it came
    // in with.
    for (int g = 0; g < LiczbaGrupUstawien; ++g)
        UstawieniaIO(u, g, false);
}

// Group 6 holds no member of the settings value: any value serves.
void ZapiszSzateGraf()
{
    TustawieniaProgramu bezZmian;
    UstawieniaIO(bezZmian, 6, true);
}
void CzytajSzateGrafUstawien()
{
    TustawieniaProgramu bezZmian;
    // The read sets WygladAplikacji.NrStyluVCL, KolorPytaj and WinZapytaj; the local value is
    // thrown away.
    UstawieniaIO(bezZmian, 6, false);
}

void PrzywrocKomunikaty(TustawieniaProgramu& u)
{
    // All six flags are cleared in u, nie_sprawdzWWW included, but the group 2 write skips
    // nie_instalacja.
    u.nie_instalacja = u.nie_fontSkalow = u.nie_res800x600 = false;
    u.nie_ListaRonly = u.nie_UzyjPomocy = u.nie_sprawdzWWW = false;
    try {
        UstawieniaIO(u, 2, true);
    } catch (const std::exception&) {
        // A failed write leaves the flags cleared for this run only.
    }
}

// The stored number plus one, wrapping at 1000: 41 gives 42 and 999 gives 0. Nothing is written
// until ZapiszNumerSesjiZus.
int NastepnyNumerSesjiZus(const TustawieniaProgramu& u) { return (u.NumerSesjiDoZus + 1) % 1000; }
void ZapiszNumerSesjiZus(TustawieniaProgramu& u, int numer)
{
    u.NumerSesjiDoZus = numer;
    // A group 5 write stores all three of its keys, so FormaDrukuListy and the other counter are
    // saved from u as well.
    UstawieniaIO(u, 5, true);
}
// Same wrap as the session number: 999 gives 0.
int NastepnyNumerDokZswa(const TustawieniaProgramu& u) { return (u.NumerDokZUSZSWA + 1) % 1000; }
void ZapiszNumerDokZswa(TustawieniaProgramu& u, int numer)
{
    u.NumerDokZUSZSWA = numer;
    UstawieniaIO(u, 5, true);
}

void ZapomnijStanUstawien()
{
    PorzucKopieSesji();
    PlikNieczytelny = false;
    KopiaZrobiona = false;
    WygladAplikacji.NrStyluVCL = 0;
    WygladAplikacji.KolorPytaj = false;
    WygladAplikacji.WinZapytaj = false;
}

// ---------------------------------------------------------------- dialogs

void PokazUstawienia(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, TustawieniaProgramu& u, int maska)
{
    // Zero means groups 0 to 3. Bit 1 is always cleared because group 1 has no page here, so a
    // mask of 2 alone becomes 0 and returns before the rights check.
    if (maska == 0)
        maska = 15;
    maska &= ~2;
    if (maska == 0)
        return;
    // A user without the right to use the parameters meets Przerwij. A user who may use but not
    // save sees the dialog with OK disabled.
    if (!uzytkownik.PrawoUzyciaParam(true))
        Przerwij();
    const bool zapis = uzytkownik.PrawoZapisuParam(true);

    QDialog okno(wlasciciel);
    okno.setWindowTitle(QStringLiteral(" Ustawienia programu "));
    UstawTematPomocy(&okno, 3310);
    auto* uklad = new QVBoxLayout(&okno);
    auto* karty = new QTabWidget(&okno);
    uklad->addWidget(karty);

    // Every page is built whatever the mask; the mask only decides which pages become tabs and
    // which groups are taken back after OK.
    auto* siec = new QWidget;
    auto* us = new QVBoxLayout(siec);
    auto* grid = new QTableWidget(10, 1, siec);
    grid->setObjectName(QStringLiteral("GridLan"));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->hide();
    grid->setMinimumWidth(SkalujWartosc(600));
    for (int i = 0; i < 10; ++i)
        grid->setItem(i, 0, new QTableWidgetItem(u.Foldery.value(i)));
    us->addWidget(grid);
    auto* wstaw = new QPushButton(QStringLiteral("Wstaw ścieżkę"), siec);
    // Picks a folder for the current row, or for row 0 when no row is current. The picker starts
    // from the row's text, and the cell changes only when a folder was chosen.
    QObject::connect(wstaw, &QPushButton::clicked, &okno, [&okno, grid] {
        int r = qMax(0, grid->currentRow());
        QString k = grid->item(r, 0)->text();
        if (WybierzKatalog(QStringLiteral("Wybierz katalog sieciowy z danymi do programu ZORVANT"), k, &okno))
            grid->item(r, 0)->setText(k);
    });
    us->addWidget(wstaw);
    auto* dialog = new QCheckBox(
        QStringLiteral("Przy starcie programu  dozwolony  wybór  jednej ze ścieżek sieciowych"), siec);
    dialog->setChecked(u.DialogSieci);
    us->addWidget(dialog);
    us->addWidget(new QLabel(QStringLiteral("Jeśli nie zaznaczysz pola  -  zostanie automatycznie użyta pierwsza ścieżka"), siec));
    if (maska & 1)
        karty->addTab(siec, QStringLiteral("       Sieć       "));

    auto* kom = new QWidget;
    auto* uk = new QVBoxLayout(kom);
    // The restore box always starts unticked: it asks for an action and holds no stored flag.
    auto* przywroc = new QCheckBox(
        QStringLiteral("Przywróć  wszystkie komunikaty z opcją   \"nie pokazuj więcej .....\""), kom);
    auto* www = new QCheckBox(QStringLiteral("Po uruchomieniu nie badaj dostępności nowych wersji programu "), kom);
    www->setChecked(u.nie_sprawdzWWW);
    uk->addWidget(przywroc);
    uk->addWidget(www);
    uk->addStretch();
    if (maska & 4)
        karty->addTab(kom, QStringLiteral("  Komunikaty  "));

    auto* druk = new QWidget;
    auto* ud = new QVBoxLayout(druk);
    auto* ucina = new QCheckBox(QStringLiteral(" Napraw  losowe  obcinanie  ostatnich znaków  na wydrukach bezpośrednich."), druk);
    auto* bmp = new QCheckBox(QStringLiteral(" Zastosuj \"uproszczoną\" metodę wydruku obrazów"), druk);
    ucina->setChecked(u.UcinaPrawyZnak);
    bmp->setChecked(u.NaprawBMPcanva);
    ud->addWidget(ucina);
    ud->addWidget(bmp);
    ud->addStretch();
    auto* edyt = new QWidget;
    auto* ue = new QVBoxLayout(edyt);
    auto* tabele = new QCheckBox(QStringLiteral("Ustaw  STARY styl rysowania tabelek - symulacja za pomocą znaków \"|\""), edyt);
    auto* wymiar = new QCheckBox(QStringLiteral(" Steruj dopasowaniem treści edytorami RTF do papieru wg starej specyfikacji."), edyt);
    tabele->setChecked(u.TabeleRTFwers1);
    wymiar->setChecked(u.WymiarRTFwers1);
    ue->addWidget(tabele);
    ue->addWidget(wymiar);
    ue->addStretch();
    if (maska & 8) {
        karty->addTab(druk, QStringLiteral("  Defekty druku  "));
        karty->addTab(edyt, QStringLiteral("  Defekty edytora  "));
    }
    QPushButton* ok = PrzyciskiOkAnuluj(okno, uklad, zapis);
    QString odp;
    // A scripted test answer closes the dialog once its event loop runs: the OK code clicks OK and
    // any other code cancels.
    if (NastepnaOdpowiedz(QStringLiteral("ustawienia"), odp))
        QTimer::singleShot(0, &okno, [&] { KodOdpowiedzi(odp) == mrOK ? ok->click() : okno.reject(); });
    if (okno.exec() != QDialog::Accepted)
        return;
    // Each group in the mask is taken from its page and written at once, so a failing write leaves
    // earlier groups saved and later ones not. A bit for groups 4 to 7 shows no page, yet that
    // group is still written from the values in u.
    for (int g = 0; g < LiczbaGrupUstawien; ++g) {
        if (!(maska & (1 << g)))
            continue;
        if (g == 0) {
            for (int i = 0; i < 10; ++i)
                u.Foldery[i] = grid->item(i, 0)->text().trimmed();
            u.DialogSieci = dialog->isChecked();
        } else if (g == 2) {
            // Restore clears five flags; nie_sprawdzWWW always comes from its own box, so a ticked
            // restore does not override it.
            if (przywroc->isChecked())
                u.nie_instalacja = u.nie_fontSkalow = u.nie_res800x600 = u.nie_ListaRonly = u.nie_UzyjPomocy = false;
            u.nie_sprawdzWWW = www->isChecked();
        } else if (g == 3) {
            u.UcinaPrawyZnak = ucina->isChecked();
            u.NaprawBMPcanva = bmp->isChecked();
            u.TabeleRTFwers1 = tabele->isChecked();
            u.WymiarRTFwers1 = wymiar->isChecked();
        }
        UstawieniaIO(u, g, true);
    }
}

namespace {

// The style list: the four descriptions, the natural look first.
QComboBox* ListaStylowOkna(QWidget* w)
{
    auto* cb = new QComboBox(w);
    cb->setObjectName(QStringLiteral("cbSpisStyle"));
    QStringList style;
    ListaStylow(style);
    cb->addItems(style);
    // The stored style number is clamped to the list: 7 with four entries shows entry 3, and -1
    // shows entry 0.
    cb->setCurrentIndex(qBound(0, WygladAplikacji.NrStyluVCL, cb->count() - 1));
    return cb;
}

} // namespace

void PokazSzateGraf(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, int maska)
{
    // Zero means both pages: the wallpaper (bit 1) and the style (bit 2).
    if (maska == 0)
        maska = 3;
    if (!uzytkownik.PrawoUzyciaParam(true))
        Przerwij();
    const bool zapis = uzytkownik.PrawoZapisuParam(true);
    QDialog okno(wlasciciel);
    okno.setWindowTitle(QStringLiteral(" Ustawienia ekranu"));
    UstawTematPomocy(&okno, 3315);
    auto* uklad = new QVBoxLayout(&okno);
    auto* karty = new QTabWidget(&okno);
    uklad->addWidget(karty);
    auto* tapeta = new QCheckBox(QStringLiteral("Tapeta widoczna – ZALECANE"));
    tapeta->setObjectName(QStringLiteral("tsTapetaTak"));
    // The box always starts ticked; the owner's current wallpaper state is not read here.
    tapeta->setChecked(true);
    if (maska & 1)
        karty->addTab(tapeta, QStringLiteral("  Tapeta ekranowa  "));
    auto* strona = new QWidget;
    auto* us = new QVBoxLayout(strona);
    QComboBox* cb = ListaStylowOkna(strona);
    us->addWidget(cb);
    us->addStretch();
    if (maska & 2)
        karty->addTab(strona, QStringLiteral("  Schemat graficzny  –  STYL  "));
    QPushButton* ok = PrzyciskiOkAnuluj(okno, uklad, zapis);
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("szata"), odp))
        QTimer::singleShot(0, &okno, [&] {
            bool liczba = false;
            const int n = odp.toInt(&liczba);
            if (liczba)
                cb->setCurrentIndex(qBound(0, n, cb->count() - 1));
            liczba || KodOdpowiedzi(odp) == mrOK ? ok->click() : okno.reject();
        });
    if (okno.exec() != QDialog::Accepted)
        return;
    // The owner is asked by slot name through Qt's meta-object system, so it needs an invokable
    // UstawTapeteWidoczna taking one bool. With no owner this step is skipped.
    if (maska & 1 && wlasciciel)
        QMetaObject::invokeMethod(wlasciciel, "UstawTapeteWidoczna", Q_ARG(bool, tapeta->isChecked()));
    if (maska & 2) {
        const int wybor = cb->currentIndex();
        // Choosing the natural look where the system style is unknown stores style 1 instead. An
        // unchanged choice stores nothing and shows no message. Either change takes effect only
        // after a restart.
        if (wybor == 0 && WygladAplikacji.StylSystemuNieznany) {
            Komunikat(QStringLiteral("!W tym systemie nie można ustawić widoku naturalnego.|Zamiast niego zostanie "
                                     "ustawiony \"styl\" domyślny.    |(po zamknięciu  i  ponownym uruchomieniu programu)"));
            WygladAplikacji.NrStyluVCL = 1;
        } else if (wybor != WygladAplikacji.NrStyluVCL) {
            Komunikat(QStringLiteral("Żądana zmiana stylu graficznego na wybrany, nastąpi|po zamknięciu  i  ponownym "
                                     "uruchomieniu programu."));
            WygladAplikacji.NrStyluVCL = wybor;
        }
    }
    // Group 6 is written after every OK, even when only the wallpaper page was shown or nothing
    // changed.
    ZapiszSzateGraf();
}

bool WybierzStyl(QWidget* wlasciciel)
{
    // These flags ask for a title bar without the usual window buttons, leaving a style button or
    // Escape as the way out.
    QDialog okno(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    okno.setWindowTitle(QStringLiteral("    \"Zorvant\"  –  Styl graficzny programu"));
    auto* uklad = new QVBoxLayout(&okno);
    uklad->addWidget(new QLabel(
        QStringLiteral("Wybierz schemat graficzny   –  STYL  programu   –  kliknij jeden z obrazków"), &okno));
    auto* rzad = new QHBoxLayout;
    QStringList style;
    ListaStylow(style);
    // Starts at the current style, so a cancel or the same style gives false.
    int wybor = WygladAplikacji.NrStyluVCL;
    QList<QPushButton*> przyciski;
    for (int i = 0; i < style.size(); ++i) {
        auto* b = new QPushButton(style[i], &okno);
        przyciski << b;
        rzad->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &okno, [&, i] {
            // The natural look is refused where the system style is unknown, and the dialog stays
            // open for another choice.
            if (i == 0 && WygladAplikacji.StylSystemuNieznany) {
                Komunikat(QStringLiteral("!W tym systemie nie można ustawić widoku naturalnego.|Aby zapewnić "
                                         "poprawną pracę należy wybrać jakiś styl."));
                return;
            }
            wybor = i;
            okno.accept();
        });
    }
    uklad->addLayout(rzad);
    uklad->addWidget(new QLabel(
        QStringLiteral("Styl można zawsze zmienić w menu:   \"Dostosuj  –  Ustawienia ekranu\""), &okno));
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("wybór stylu"), odp))
        QTimer::singleShot(0, &okno, [&] {
            bool liczba = false;
            const int n = odp.toInt(&liczba);
            if (liczba && n >= 0 && n < przyciski.size())
                przyciski[n]->click();
            if (okno.isVisible())
                okno.reject();
        });
    if (okno.exec() != QDialog::Accepted || wybor == WygladAplikacji.NrStyluVCL)
        return false;
    // Stored in the global only; group 6 is not written here.
    WygladAplikacji.NrStyluVCL = wybor;
    Komunikat(QStringLiteral("W celu zmiany stylu nastąpi zamknięcie programu.|Po zamknięciu, należy ponownie "
                             "uruchomić program."));
    return true;
}
