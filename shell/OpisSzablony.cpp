/*
 * Holds the helpers that every document window uses to edit a stored text through a work file, and
 * the template window built on them. EdytujTrescRobocza writes the lines to a file in the work
 * folder and opens it in a modal editor. It then reads the file back and returns true only when
 * the text changed and the clerk agrees to store it. The window binds a grid to the module's
 * document list. SledzSpisDokumentow refreshes the number and kind labels as the list moves.
 * Edytuj hands the text from before editing and the edited text to the module, and a refused save
 * ends in OdmowaZapisuTresci.
 */
#include "shell/OpisSzablony.h"

#include "database/ModulBazy.h"
#include "database/PlikiProgramu.h"
#include "database/dostep/TabelaPamieci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The folder is joined to the name with nothing in between, so folderRoboczy must already end with
// its separator. For example, "C:/Praca/" with the title "Umowa" and ".rtf" gives
// "C:/Praca/Umowa.rtf".
QString PlikRoboczyDokumentu(const QString& folderRoboczy, const QString& tytul, const QString& ext)
{
    QString nazwa = NazwaPlikuZtekstu(tytul.trimmed(), false, true).trimmed();
    // A title that leaves an empty name still gets a file, rather than a path made of the folder
    // and extension alone.
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("Dokument");
    // The folder is made before the file is written below; a folder that already exists is left as
    // it is.
    QDir().mkpath(folderRoboczy);
    const QString plik = folderRoboczy + nazwa + ext;
    // The check runs on the joined path, so the folder and the name derived from the title are
    // judged together.
    if (!JestWfolderze(plik, folderRoboczy))
        throw EMojeBledy(QStringLiteral("Niedozwolona nazwa pliku roboczego:  ") + plik);
    return plik;
}

bool EdytujTrescRobocza(QWidget* wlasciciel, const QString& folderRoboczy, const TdaneInternet& internet,
                        const QString& tytul, const QString& ext, bool notatnik, int rozmiarFontu, QStringList& tresc)
{
    const QString plik = PlikRoboczyDokumentu(folderRoboczy, tytul, ext);
    const QString przed = tresc.join(QStringLiteral("\r\n"));
    // Windows-1250 while every character fits, else UTF-8 with its mark: nothing is lost on the way.
    int zastapione = 0;
    QByteArray bajty = BajtyPlikuTekstowego(przed, kot_ANSI, false, zastapione);
    if (zastapione > 0)
        bajty = BajtyPlikuTekstowego(przed, Kot_UTF8, true, zastapione);
    ZapiszPlikPrywatny(plik, bajty);
    {
        // The block ends the editor's life before the work file is read back below.
        Tedytorek edytor(wlasciciel);
        edytor.Rama->UzyjDanychInternet(internet);
        TMojRedit& r = *edytor.Redyt;
        // The style is set again before the read, the display and the save, so each of those steps
        // runs with the caller's choice.
        r.FstylNotatnik = notatnik;
        r.FfontMonoSize = rozmiarFontu;
        r.FfiltryDialog = QStringLiteral("Dokumenty z opisami   (*%1)|*%1").arg(ext);
        r.FopisyPlikow = QStringLiteral(" -  źródło dokumentu  BAZA DANYCH");
        // The work file is stored back here, not by the editor's own question.
        r.FbezMonitow = true;
        r.OdczytPliku(plik);
        r.FstylNotatnik = notatnik;
        // The editor is shown here and control comes back only when it closes; the modified flag
        // then decides whether the work file is written again.
        edytor.PokazujDrukujEx(true, plik, {0, 0, 0, 0}, QString(), true, 0, 0, true);
        // Saved by the clerk in the editor or not: the work file then tells.
        if (r.document()->isModified()) {
            // A plain document is written back as plain text, without the editor's question.
            r.FstylNotatnik = notatnik;
            r.ZapiszPlikJako(plik);
        }
    }
    QStringList po;
    // Up to this point tresc is untouched, so a work file that cannot be read back leaves the
    // caller's lines as they were.
    if (!CzytajListe(plik, po, false, NajwiekszyDokumentTechn, QStringLiteral("dokument bazy technicznej")))
        Przerwij();
    // Empty lines at the end do not survive the work file nor the editor:
    // they alone are no change.
    const auto bezPustychNaKoncu = [](QStringList l) {
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    };
    // For example, tresc ["a","b"] and po ["a","b","",""] both trim to ["a","b"], so the function
    // returns false without asking. The lambda trims copies, so neither list changes.
    if (bezPustychNaKoncu(po) == bezPustychNaKoncu(tresc))
        return false;
    // If the clerk declines, the result is false and tresc keeps the old lines; the edited work
    // file stays on disk.
    if (!PytanieOkAnulujOkna(wlasciciel,
                             QStringLiteral("Zmieniono treść dokumentu \"%1\"|Czy zapisać zmiany do bazy danych ?")
                                 .arg(tytul),
                             1))
        return false;
    // The lines are taken as the file has them, including any empty lines at the end.
    tresc = po;
    return true;
}

// On the clipboard the lines are joined with "\n" alone, while the work file uses "\r\n".
void OdmowaZapisuTresci(QWidget* wlasciciel, const QString& tytul, const QStringList& tresc)
{
    // Nothing typed is lost: the text goes to the clipboard, to be put onto the stored one.
    QGuiApplication::clipboard()->setText(tresc.join(u'\n'));
    KomunikatOkna(wlasciciel, QStringLiteral("XRekord zmieniony przez innego użytkownika - dokument \"%1\" zmieniono "
                                             "w międzyczasie na innym stanowisku.|Nie zapisano zmian: treść z "
                                             "edytora skopiowano do schowka. Otwórz dokument ponownie (EDYTOR) i "
                                             "wprowadź w nim zmiany jeszcze raz.")
                                  .arg(tytul));
}

TmojeGrid* SiatkaDokumentow(QWidget* rodzic, TModulBazy& baza)
{
    // The grid is created with rodzic as its parent, and the parent owns it.
    auto* s = new TmojeGrid(rodzic);
    s->setObjectName(QStringLiteral("SiatkaDokumentow"));
    s->UstawZrodlo(baza.Dok_SpisDataSet());
    static const TopisKolumnySiatki kolumny[] = {{"NRDOKUM", "Numer"}, {"TYTULDOK", "Tytuł dokumentu"}};
    s->UstawKolumny(KolumnySiatki(kolumny));
    s->UstawTylkoDoOdczytu(true);
    s->setMinimumSize(520, 300);
    return s;
}

void SledzSpisDokumentow(QWidget* okno, TModulBazy& baza, const std::function<void()>& pokaz)
{
    TabelaPamieci* spis = baza.Dok_SpisDataSet();
    // Only scrolling and row reloads call pokaz, and other kinds of change are ignored. The lambda
    // holds its own copy of pokaz, so the caller's function object need not outlive this call.
    const int id = spis->DodajSluchaczaZrodla([pokaz](TzmianaZrodla z) {
        if (z == TzmianaZrodla::Przewiniecie || z == TzmianaZrodla::Wiersze)
            pokaz();
    });
    // spis is the connection's context, so the connection is dropped if the list goes first.
    // Otherwise, when the window is destroyed the listener is removed by its id and the list is
    // closed.
    QObject::connect(okno, &QObject::destroyed, spis, [spis, id] {
        spis->UsunSluchaczaZrodla(id);
        spis->Zamknij();
    });
    // This first call fills the labels before any change in the list has happened.
    pokaz();
}

void OpiszRodzajDokumentu(QLabel* etykieta, bool uzytkownika, const QString& systemowy, bool pogrubiony)
{
    // A user document gets a fixed text and ignores systemowy. Because the same label is reused
    // from row to row, the style is always set, and it is cleared when neither colour nor bold
    // applies.
    etykieta->setText(uzytkownika ? QStringLiteral("-  Utworzony przez użytkownika") : systemowy);
    etykieta->setStyleSheet(uzytkownika ? QStringLiteral("color: green;")
                            : pogrubiony ? QStringLiteral("font-weight: bold;")
                                         : QString());
}

// ---------------------------------------------------------------- the window

TOpisSzablony::TOpisSzablony(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu, const QString& folderRoboczy,
                             const TdaneInternet& internet)
    : QDialog(wlasciciel), Fbaza(baza), FfolderRoboczy(folderRoboczy), Finternet(internet)
{
    setObjectName(QStringLiteral("OpisSzablony"));
    setWindowTitle(QStringLiteral(" Edycja dokumentów"));
    UstawTematPomocy(this, 3360);
    // The list is filled before the grid below is bound to it.
    Fbaza.Dok_Wydaj_SpisRTF(3, 1);
    auto* naglowek = new QLabel(QStringLiteral("Dokumenty systemowe lub stworzone przez użytkowników"), this);
    Siatka = SiatkaDokumentow(this, Fbaza);
    LabNumer = new QLabel(this);
    LabRodzaj = new QLabel(this);
    BtnEdycja = new QPushButton(QStringLiteral("EDYCJA  DOKUMENTU"), this);
    // Without the write right the window only browses the list.
    BtnEdycja->setEnabled(prawoZapisu);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    auto* opis = new QHBoxLayout;
    opis->addWidget(LabNumer);
    opis->addWidget(LabRodzaj, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BtnEdycja);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addWidget(Siatka, 1);
    uklad->addLayout(opis);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnEdycja, &QPushButton::clicked, this, [this] { Edytuj(); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    // Tracking starts only after LabNumer and LabRodzaj exist, because pokaz runs at once and
    // writes to both of them.
    SledzSpisDokumentow(this, Fbaza, [this] { PokazOpis(); });
    UstawWygladFormy(this);
}

void TOpisSzablony::PokazOpis()
{
    const TopisDokumentu d = Fbaza.Dok_Pozycja_Spisu();
    LabNumer->setText(QStringLiteral("Dokument nr: ") + QString::number(d.Numer));
    OpiszRodzajDokumentu(LabRodzaj, d.DokUser, QStringLiteral("-  Systemowy, dostarczony z programem"), true);
}

void TOpisSzablony::Edytuj()
{
    // The row is read when the button is pressed, so the edit applies to the document current at
    // that moment.
    const TopisDokumentu d = Fbaza.Dok_Pozycja_Spisu();
    // An IDdok of 0 means there is no current document to edit.
    if (d.IDdok == 0)
        return;
    QStringList tresc;
    Fbaza.Dok_WydajID_DoListy(d.IDdok, tresc);
    // This copy is what the module compares with the stored text at save time.
    const QStringList przed = tresc;
    // The notepad style is used for plain-text documents, with font size 10.
    if (!EdytujTrescRobocza(this, FfolderRoboczy, Finternet, d.Tytul, d.WydajExt(), d.ToTekstTxt(), 10, tresc))
        return;
    // Several workstations share the templates: the whole text stored here
    // would wipe what another one stored while the editor was open.
    if (!Fbaza.Dok_ZmienID_Zlisty(d.IDdok, przed, tresc))
        OdmowaZapisuTresci(this, d.Tytul, tresc);
}

void EdytujSzablony(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik, const QString& folderRoboczy,
                    const TdaneInternet& internet)
{
    // Without the use right nothing opens and no message is shown; the write right only enables
    // the editing button.
    if (!uzytkownik.PrawoUzyciaParam(true))
        return;
    const bool zapis = uzytkownik.PrawoZapisuParam(true);
    TOpisSzablony d(wlasciciel, baza, zapis, folderRoboczy, internet);
    d.exec();
}
