/*
 * Holds the settings-texts window and the replacement of the PIT documents from a folder.
 * WymienDokumentyPit reads "Pit_lista.txt" and resolves each listed name to a document description
 * with an existing file. It then hands all of them, with a checker built on WadaDokumentuPit, to
 * the module's disk replacement. The checker throws on the first file that cannot serve. In the
 * window, the radio buttons follow the KolejnoscParamIni order, and the chosen index maps back
 * through the same order. Edytuj goes through the shared work-file editor and stores the result
 * through a callback that decides between the stored text and the new one.
 */
#include "shell/OpisyIni.h"

#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/OpisSzablony.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {

const QString PlakatOstrzezenia = QStringLiteral(
    "!Uwaga !  -  Plansza ta  pozwala  modyfikować ustawienia w sposób bezpośredni z pominięciem kontroli "
    "poprawności.|@HNormalnie nie należy z niej korzystać.| |Błędnie zmieniony opis może zatrzymać obliczenia "
    "lub wydruki. Przed zmianą zapisz kopię treści, aby móc ją przywrócić.| ");

// A line quoted in a message: long ones cut.
QString Cytat(const QString& linia) { return linia.size() > 60 ? linia.left(60) + QStringLiteral("...") : linia; }

// Why a document read from its file cannot replace a PIT document; empty
// when it can. The text one must be INI text holding a section the program
// reads (a page's cells or the PIT-11 components), a page a PNG picture.
QString WadaDokumentuPit(const TopisDokumentu& opis, const QStringList& linie, const QByteArray& bajty)
{
    // Anything that is not text is judged only as a picture. Bytes that decode as PNG are accepted
    // whatever they contain.
    if (!opis.ToTekstowy()) {
        if (bajty.isEmpty())
            return QStringLiteral("plik jest pusty");
        QImage obraz;
        if (!obraz.loadFromData(bajty, "PNG"))
            return QStringLiteral("plik nie jest obrazem PNG");
        return {};
    }
    // These are the accepted section names: the PIT-11 components section and each PIT page's
    // name, matched without regard to case further on.
    QStringList potrzebne{QString::fromLatin1(SekcjaSkladuPit11)};
    for (TstronaPit s : StronyPit())
        potrzebne << NazwaStronyPit(s);
    // This scan rejects control characters other than tab, DEL and U+FFFD, the mark of bytes that
    // did not decode. Line numbers in the message are counted from 1, so a NUL in the third line
    // gives "wiersz 3".
    for (qsizetype i = 0; i < linie.size(); ++i)
        for (QChar c : linie[i])
            if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F || c == QChar::ReplacementCharacter)
                return QStringLiteral("to nie jest plik tekstowy: wiersz %1 zawiera znaki binarne").arg(i + 1);
    bool wpisy = false, sekcja = false;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const QString nr = QString::number(i + 1);
        const QString linia = linie[i].trimmed();
        // Blank lines and lines starting with ";" are comments. They count neither as entries nor
        // as faults.
        if (linia.isEmpty() || linia.startsWith(u';'))
            continue;
        wpisy = true;
        if (linia.startsWith(u'[')) {
            // For example, "[ Pit ]xyz" yields the name "Pit": spaces are trimmed and anything
            // after the first "]" is ignored.
            const qsizetype koniec = linia.indexOf(u']');
            if (koniec < 0)
                return QStringLiteral("wiersz %1: nagłówek sekcji bez nawiasu zamykającego \"]\" (plik urwany?):  %2")
                    .arg(nr, Cytat(linia));
            const QString nazwa = linia.mid(1, koniec - 1).trimmed();
            if (nazwa.isEmpty())
                return QStringLiteral("wiersz %1: nagłówek sekcji bez nazwy").arg(nr);
            sekcja = sekcja || potrzebne.contains(nazwa, Qt::CaseInsensitive);
        } else if (linia.indexOf(u'=') <= 0) {
            return QStringLiteral("wiersz %1 nie jest ani nagłówkiem sekcji, ani wpisem \"klucz=wartość\":  %2")
                .arg(nr, Cytat(linia));
        }
    }
    // A file holding only comments or blank lines is reported as empty, just like a file with no
    // lines at all.
    if (!wpisy)
        return QStringLiteral("plik jest pusty");
    // The file can be well formed and still be refused here, when none of its sections is one the
    // program reads.
    if (!sekcja)
        return QStringLiteral("brak sekcji, których używa program: opisu stron PIT (np. [%1]) lub [%2]")
            .arg(NazwaStronyPit(TstronaPit::sPit11_1), QString::fromLatin1(SekcjaSkladuPit11));
    return {};
}

} // namespace

int WymienDokumentyPit(TModulBazy& baza, const QString& folder)
{
    const QString katalog = ZBackslashem(folder);
    QStringList spis;
    // A list that is missing and one that fails to read, including one over the 1 MiB limit passed
    // here, both give the same message.
    if (!QFileInfo::exists(katalog + QStringLiteral("Pit_lista.txt")) ||
        !CzytajListe(katalog + QStringLiteral("Pit_lista.txt"), spis, false, qint64(1) * 1024 * 1024,
                     QStringLiteral("spis dokumentów PIT")))
        throw EMojeBledy(QStringLiteral("XW katalogu brak spisu:  Pit_lista.txt|lub: błąd odczytu pliku spisu"));
    // The whole list is checked before anything is replaced.
    std::vector<TopisDokumentu> opisy;
    for (const QString& linia : spis) {
        const QString nazwa = linia.trimmed();
        // A ";" anywhere in a line drops the whole line, so "Pit11.txt ; nowy" is skipped, not
        // read as "Pit11.txt".
        if (nazwa.isEmpty() || linia.contains(u';'))
            continue;
        TopisDokumentu opis;
        // One unknown name stops everything, and at this point nothing has been replaced yet.
        if (!ZnajdzDokumentPoPliku(nazwa, opis))
            throw EMojeBledy(QStringLiteral("XBłąd w spisie dokumentów:  ") + nazwa);
        // The description's file path is completed from the chosen folder, so the file must sit
        // directly in it.
        opis.DopiszSciezke(katalog);
        if (!QFileInfo(opis.Sciezka).isFile())
            throw EMojeBledy(QStringLiteral("XBrak pliku ze spisu dokumentów:|") + opis.Sciezka);
        opisy.push_back(opis);
    }
    // A list with no usable lines returns 0 without calling the module.
    if (opisy.empty())
        return 0;
    // Each file read as its kind before anything is stored: one that would
    // not serve stops the whole replacement.
    return baza.Dok_zmienTT_zdysku(opisy, [](const TopisDokumentu& opis, const QStringList& linie,
                                             const QByteArray& bajty) {
        const QString wada = WadaDokumentuPit(opis, linie, bajty);
        if (!wada.isEmpty())
            throw EMojeBledy(QStringLiteral("XPlik  %1  nie może zastąpić dokumentu \"%2\":|%3.||Nie wymieniono "
                                            "żadnego dokumentu PIT.")
                                 .arg(opis.Sciezka, opis.Tytul, wada));
    });
}

TdokumIni::TdokumIni(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu, const QString& folderRoboczy,
                     const TdaneInternet& internet)
    : QDialog(wlasciciel), Fbaza(baza), FfolderRoboczy(folderRoboczy), Finternet(internet)
{
    setObjectName(QStringLiteral("DokumIni"));
    setWindowTitle(QStringLiteral(" Opisy parametrów i ustawień"));
    UstawTematPomocy(this, 3365);
    auto* naglowek = new QLabel(
        QStringLiteral("Dokumenty opisujące parametry  –  na serwerze\n( lub lokalne jeśli brak sieci )"), this);
    auto* ostrzezenie = new QLabel(QStringLiteral("<a href=\"#\">Czytaj ostrzeżenie przed modyfikacją parametrów "
                                                  "systemowych</a>"),
                                   this);
    ostrzezenie->setObjectName(QStringLiteral("LinkOstrzezenia"));
    GrupaDokumentow = new QGroupBox(QStringLiteral("Wybierz dokument do edycji:"), this);
    GrupaDokumentow->setObjectName(QStringLiteral("rgDokument"));
    auto* uklRadia = new QVBoxLayout(GrupaDokumentow);
    std::vector<QRadioButton*> radia;
    // The radio buttons are made in the KolejnoscParamIni order; Edytuj maps the chosen index back
    // through the same order.
    for (TparamIni p : KolejnoscParamIni()) {
        radia.push_back(new QRadioButton(OpisParamIni(p).Tytul, GrupaDokumentow));
        uklRadia->addWidget(radia.back());
    }
    rgDokument.Inicjuj(radia);
    // The first entry is checked so that a choice exists from the start; this needs the order to
    // hold at least one entry.
    radia.front()->setChecked(true);
    BtnEdytor = new QPushButton(QStringLiteral("EDYTOR"), this);
    // Both editing and PIT replacement need the write right; without it the window only shows the
    // warning and the list.
    BtnEdytor->setEnabled(prawoZapisu);
    auto* grupaPit = new QGroupBox(QStringLiteral("Wymiana  dokumentów  PIT "), this);
    auto* uwagaPit = new QLabel(QStringLiteral("Po zmianie przepisów wskaż katalog z nowymi dokumentami PIT "
                                               "i ich spisem \"Pit_lista.txt\"."),
                                grupaPit);
    uwagaPit->setWordWrap(true);
    BtnWymienPit = new QPushButton(QStringLiteral("Wymień dokumenty PIT"), grupaPit);
    BtnWymienPit->setEnabled(prawoZapisu);
    auto* gp = new QVBoxLayout(grupaPit);
    gp->addWidget(uwagaPit);
    gp->addWidget(BtnWymienPit);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BtnEdytor);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addWidget(ostrzezenie);
    uklad->addWidget(GrupaDokumentow);
    uklad->addLayout(przyciski);
    uklad->addWidget(grupaPit);
    PolaczStrzezone(ostrzezenie, &QLabel::linkActivated, this,
                    [this, ostrzezenie] { PokazPlakat(this, ostrzezenie, PlakatOstrzezenia, 420, 0, 0); });
    PolaczStrzezone(BtnEdytor, &QPushButton::clicked, this, [this] { Edytuj(); });
    PolaczStrzezone(BtnWymienPit, &QPushButton::clicked, this, [this] { WymienPit(); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    UstawWygladFormy(this);
}

void TdokumIni::Edytuj()
{
    const int i = rgDokument.DajWybrany();
    // A negative index means no document is chosen, and then nothing opens.
    if (i < 0)
        return;
    const TparamIni p = KolejnoscParamIni().at(static_cast<size_t>(i));
    const QString tytul = OpisParamIni(p).Tytul;
    // The text as stored when the editor opens, in the form the module reads
    // it: the save measures what is stored then against it.
    const QString przed = Fbaza.Dok_WydajTT_Param(p);
    QStringList tresc;
    // The stored text is split into lines for the editor and joined back the same way with
    // ListaNaTekst, so unchanged lines compare equal.
    TekstNaListe(przed, tresc, true);
    if (!EdytujTrescRobocza(this, FfolderRoboczy, Finternet, tytul, QStringLiteral(".ini"), true, 11, tresc))
        return;
    const QString nowy = ListaNaTekst(tresc, true);
    // Several workstations share the document: the whole text stored here
    // would wipe what another one stored while the editor was open.
    bool zmieniony = false;
    // The callback receives the text stored at save time and returns what will be stored. For
    // example: przed "A", edited "B". If the stored text is "C", it is kept and the refusal
    // follows. If it is "A" or already "B", "B" is stored.
    Fbaza.Dok_ZmienTT_Param(p, [&](const QString& teraz) {
        zmieniony = teraz != przed && teraz != nowy;
        return zmieniony ? teraz : nowy;
    });
    if (zmieniony)
        OdmowaZapisuTresci(this, tytul, tresc);
}

void TdokumIni::WymienPit()
{
    QString folder;
    // Cancelling the folder choice is reported, and nothing is read.
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog zawierający pliki, które zastąpią aktualne dokumenty PIT."),
                        folder, this)) {
        KomunikatOkna(this, QStringLiteral("Przerwano proces wymiany dokumentów PIT"));
        return;
    }
    // Only the program's own error is caught and shown here; any other exception goes on to the
    // caller. A count of 0 is reported like any other.
    try {
        const int ile = WymienDokumentyPit(Fbaza, folder);
        KomunikatOkna(this, QStringLiteral("Liczba wymienionych dokumentów = ") + QString::number(ile));
    } catch (const EMojeBledy& e) {
        KomunikatOkna(this, e.Komunikat());
    }
}

void EdytujOpisyIni(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik, const QString& folderRoboczy,
                    const TdaneInternet& internet)
{
    // The same use and write rights apply here as to the template editor.
    if (!uzytkownik.PrawoUzyciaParam(true))
        return;
    const bool zapis = uzytkownik.PrawoZapisuParam(true);
    TdokumIni d(wlasciciel, baza, zapis, folderRoboczy, internet);
    d.exec();
}
