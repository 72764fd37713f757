/*
 * Shows one top-level list window, either of banks or of tax offices, chosen by Fskarby and
 * described by a static TopisSpisu. A TmodSpisy child opens the matching data set Fds, which the
 * grid shows and edits. Toolbar actions call the data set, the module or window helpers, and then
 * refresh the enabled states through UstawAkcje, which a data-set listener also calls. A header
 * click sorts by mapping the column's field to an index number, and Drukuj walks every row to the
 * printer. A left-button drag on a grid cell puts the current record into SchowekRekordow for the
 * drop. Start keeps at most one window of each kind through a QPointer.
 */
#include "shell/SpisyBankow.h"

#include "database/ModulSpisy.h"
#include "database/Zasiew.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/AdresWww.h"
#include "shell/ZegarAkcji.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Everything that differs between the bank list and the office list. The '|' in sortowanie and the
// ';' in kolumnyWydruku separate lines and headings.
struct TopisSpisu {
    const char* tytul;
    int temat;
    const char* sortowanie;
    const char* tytulWydruku;
    const char* kolumnyWydruku;
    Tprostokat marginesy;
    // One print width per printed column: 5 for banks and 6 for offices. The count matches the
    // headings in kolumnyWydruku and the values Drukuj builds for each row.
    std::vector<int> szerokosci;
    // Worked: a column showing NAZWA sorts by index 2 in either list, and a field absent here
    // leaves the order unchanged.
    QStringList polaIndeksow; // the field ordering by each index, in index order
};

// Both descriptions are function-local statics, built on the first call and shared by every
// window. skarby selects the tax offices.
const TopisSpisu& OpisSpisu(bool skarby)
{
    static const TopisSpisu banki{
        " Wykaz banków",
        3210,
        "Możesz  posortować  banki według :    |LP, symbolu, nazwy lub miasta, klikając |nagłówek odpowiedniej "
        "kolumny tabeli.||",
        "Wykaz banków",
        "Lp; Symbol banku;  Nazwa banku;  AdresBanku; Konto dla zbiorowych przelewów",
        {50, 50, 0, 0},
        {110, 220, 900, 1000, 600},
        {QStringLiteral("IDBANKI"), QStringLiteral("SYMBOL"), QStringLiteral("NAZWA"), QStringLiteral("MIASTO")}};
    static const TopisSpisu urzedy{
        " Wykaz urzędów skarbowych",
        3211,
        "Możesz  SORTOWAĆ  Urzędy według kolumn:||        LP|        Symbol|        Nazwa urzędu|        "
        "Województwo|        Miasto||KLIKAJĄC  w  NAGŁÓWEK  kolumny tabeli.|",
        "Wykaz urzędów skarbowych",
        "Lp;Symbol;Nazwa urzędu;Adres urzędu;Województwo;Strona www",
        {100, 100, 0, 100},
        {110, 160, 800, 900, 300, 480},
        {QStringLiteral("IDURZEDY"), QStringLiteral("SYMBOL"), QStringLiteral("NAZWA"), QStringLiteral("WOJEW"),
         QStringLiteral("MIASTO")}};
    return skarby ? urzedy : banki;
}

QString Adres(const QString& kod, const QString& miasto, const QString& ulica, const QString& dom)
{
    // The postal code, two spaces, the city, four spaces, the street, one space, then the house
    // number.
    return kod + QStringLiteral("  ") + miasto + QStringLiteral("    ") + ulica + QLatin1Char(' ') + dom;
}

bool Przywroc(TspisOkno* okno)
{
    // A null pointer means no open window of that kind, so the result is false. A QPointer becomes
    // null once its window is deleted.
    if (!okno)
        return false;
    // Clears only the minimized bit, so a maximized state is kept.
    okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
    okno->show();
    okno->raise();
    okno->activateWindow();
    return true;
}

TspisOkno* Start(QPointer<TspisOkno>& globalne, bool skarby, QPoint pozycja, bool edycja, const QString& tytul,
                 Polaczenie& techniczna, const Tuzytkownik& uzytkownik)
{
    // An open window is reused as it is, and the position, edit mode and title passed now are
    // ignored.
    if (globalne)
        return globalne;
    auto* okno = new TspisOkno(skarby, edycja, tytul, techniczna, uzytkownik);
    // The QPointer empties itself when the window, deleted on close, goes away, so the next call
    // builds a new window.
    globalne = okno;
    // -1 in either coordinate asks for centering on the primary screen's free area. With no
    // primary screen, an empty rectangle is used instead.
    if (pozycja.x() == -1 || pozycja.y() == -1) {
        const QRect ekran = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
        okno->move(ekran.center() - QPoint(okno->width() / 2, okno->height() / 2));
    } else {
        okno->move(pozycja);
    }
    okno->show();
    return okno;
}

} // namespace

TspisOkno::TspisOkno(bool skarby, bool edycja, const QString& tytul, Polaczenie& techniczna,
                     const Tuzytkownik& uzytkownik)
    : QWidget(nullptr, Qt::Window), Fskarby(skarby), Fedycja(edycja)
{
    const TopisSpisu& opis = OpisSpisu(skarby);
    // Closing deletes the window together with its TmodSpisy child, and the global QPointer is
    // cleared.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(skarby ? QStringLiteral("TSpisSkarby") : QStringLiteral("TspisBanki"));
    // A blank title falls back to the description's title.
    setWindowTitle(tytul.trimmed().isEmpty() ? QString::fromUtf8(opis.tytul) : tytul);
    UstawTematPomocy(this, opis.temat);
    resize(skarby ? 900 : 820, 480);

    auto* uklad = new QVBoxLayout(this);
    auto* paski = new QHBoxLayout;
    PasekNawigacji = new QToolBar(this);
    PasekPrzyciskow = new QToolBar(this);
    paski->addWidget(PasekNawigacji);
    paski->addWidget(PasekPrzyciskow, 1);
    uklad->addLayout(paski);
    // The toolbar text is the trimmed hint, while the tooltip keeps the spaces.
    const auto akcja = [this](QToolBar* pasek, const char* podpowiedz, QStyle::StandardPixmap ikona) {
        QAction* a = pasek->addAction(style()->standardIcon(ikona), QString::fromUtf8(podpowiedz).trimmed());
        a->setToolTip(QString::fromUtf8(podpowiedz));
        return a;
    };
    AcPierwszy = akcja(PasekNawigacji, "Pierwszy rekord", QStyle::SP_MediaSkipBackward);
    AcPoprzedni = akcja(PasekNawigacji, "Poprzedni rekord", QStyle::SP_MediaSeekBackward);
    AcNastepny = akcja(PasekNawigacji, "Następny rekord", QStyle::SP_MediaSeekForward);
    AcOstatni = akcja(PasekNawigacji, "Ostatni rekord", QStyle::SP_MediaSkipForward);
    AcWstaw = akcja(PasekNawigacji, "Wstaw nowy", QStyle::SP_FileDialogNewFolder);
    AcUsun = akcja(PasekNawigacji, "Usuń rekord", QStyle::SP_TrashIcon);
    AcZatwierdz = akcja(PasekNawigacji, "Zatwierdź zmiany", QStyle::SP_DialogApplyButton);
    AcAnuluj = akcja(PasekNawigacji, "Anuluj zmiany", QStyle::SP_DialogCancelButton);
    AcOdswiez = akcja(PasekNawigacji, "Odśwież dane", QStyle::SP_BrowserReload);
    AcSortowanie = akcja(PasekPrzyciskow, " Sortowanie tabelki - informacje ", QStyle::SP_FileDialogInfoView);
    AcSzukaj = akcja(PasekPrzyciskow, "Przeszukaj pola danych ", QStyle::SP_FileDialogContentsView);
    AcSzukajDalej = akcja(PasekPrzyciskow, " Znajdź następne pole ", QStyle::SP_ArrowForward);
    AcDrukuj = akcja(PasekPrzyciskow, " Drukuj wykaz ", QStyle::SP_DialogSaveButton);
    // These three actions exist only for tax offices.
    if (skarby) {
        AcSchowek = akcja(PasekPrzyciskow, " Kopiuj komplet danych do schowka ", QStyle::SP_FileDialogDetailedView);
        AcWww = akcja(PasekPrzyciskow, " Pokaż stronę internetową urzędu ", QStyle::SP_DriveNetIcon);
        AcUrzedowe = akcja(PasekPrzyciskow, " Dodaj brakujące urzędy z wykazu kodów ", QStyle::SP_ArrowDown);
    }
    PasekPrzyciskow->addSeparator();
    AcPomoc = akcja(PasekPrzyciskow, " Pomoc ", QStyle::SP_DialogHelpButton);
    AcKoniec = akcja(PasekPrzyciskow, " Koniec ", QStyle::SP_DialogCloseButton);
    NadajStylPaskow(PasekNawigacji);
    NadajStylPaskow(PasekPrzyciskow);

    Siatka = new TmojeGrid(this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    uklad->addWidget(Siatka, 1);
    UstawWygladFormy(this);

    // The module is a child of the window, and Fds points at its bank or office data set. The
    // column callback lets the module move the grid's current cell to a field.
    FmodSpisy = new TmodSpisy(this, techniczna, uzytkownik);
    Fds = skarby ? FmodSpisy->Skarb : FmodSpisy->Banki;
    auto kolumna = [this](const Pole* p) { WybierzKolumne(p); };
    if (skarby)
        FmodSpisy->OtworzSkarbZformy(this, kolumna, edycja);
    else
        FmodSpisy->OtworzBankiZformy(this, kolumna, edycja);
    Siatka->UstawZrodlo(Fds);
    Siatka->UstawTylkoDoOdczytu(!edycja);
    // Search starts in the field of grid column 1, provided that column shows a data-set field.
    if (const int p = Siatka->PoleKolumny(1); p >= 0)
        Fszukaj.NazPola = Fds->PoleNr(p)->NazwaPola();
    // Every data-set event refreshes the toolbar. The handle is kept so the destructor can remove
    // the listener.
    Fsluchacz = Fds->DodajSluchacza([this](TzdarzenieZbioru) { UstawAkcje(); });

    // Each action runs under PolaczStrzezone and then calls UstawAkcje, so enabled states follow
    // the new position or editing state.
    const auto polacz = [this](QAction* a, std::function<void()> f) {
        PolaczStrzezone(a, &QAction::triggered, this, [this, f](bool) {
            f();
            UstawAkcje();
        });
    };
    polacz(AcPierwszy, [this] { Fds->Pierwszy(); });
    polacz(AcPoprzedni, [this] { Fds->Poprzedni(); });
    polacz(AcNastepny, [this] { Fds->Nastepny(); });
    polacz(AcOstatni, [this] { Fds->Ostatni(); });
    polacz(AcWstaw, [this] {
        Fds->Wstaw();
        // Typing goes into the new row's symbol, the one column only a new row takes.
        WybierzKolumne(Fskarby ? FmodSpisy->SkarbSYMBOL : FmodSpisy->BankiSYMBOL);
        Siatka->setFocus();
    });
    polacz(AcUsun, [this] { Fds->Usun(); });
    polacz(AcZatwierdz, [this] { ZatwierdzEdycje(); });
    polacz(AcAnuluj, [this] { Fds->Anuluj(); });
    // Pending edits are posted before the module rereads the list.
    polacz(AcOdswiez, [this] {
        ZatwierdzEdycje();
        if (Fskarby)
            FmodSpisy->OdswiezSkarb();
        else
            FmodSpisy->OdswiezBanki();
    });
    polacz(AcSortowanie, [this] { KomunikatOkna(this, QString::fromUtf8(OpisSpisu(Fskarby).sortowanie)); });
    polacz(AcSzukaj, [this] { Szukaj(false); });
    polacz(AcSzukajDalej, [this] { Szukaj(true); });
    polacz(AcDrukuj, [this] { Drukuj(); });
    if (skarby) {
        polacz(AcSchowek, [this] { KopiujOpis(); });
        polacz(AcWww, [this] { PokazWww(); });
        polacz(AcUrzedowe, [this] { DodajUrzedowe(); });
    }
    polacz(AcPomoc, [this] { PokazPomoc(TematPomocy(this)); });
    polacz(AcKoniec, [this] { close(); });
    // Header clicks sort through SortujKolumne. Columns without an index are ignored.
    PolaczStrzezone(Siatka->horizontalHeader(), &QHeaderView::sectionClicked, this,
                    [this](int k) { SortujKolumne(k); });

    // Previous and next repeat while held, in browse state only.
    const auto powtarzaj = [this](QAction* a, TakcjaZbioru rodzaj) {
        OznaczAkcjeZbioru(a, Fds, rodzaj);
        auto* r = new Trepeter(this);
        r->UstawXbutt(qobject_cast<QToolButton*>(PasekNawigacji->widgetForAction(a)));
        // A repeat is refused while Fdrukuje is set, because printing walks the data set itself.
        r->XnaWarunkiRep = [this](QObject*, bool& akcept) { akcept = !Fdrukuje; };
        return r;
    };
    RepPoprzedni = powtarzaj(AcPoprzedni, TakcjaZbioru::Poprzedni);
    RepNastepny = powtarzaj(AcNastepny, TakcjaZbioru::Nastepny);

    // Presses and moves on the grid's viewport feed the drag detection in eventFilter.
    Siatka->viewport()->installEventFilter(this);
    UstawAkcje();
}

TspisOkno::~TspisOkno()
{
    // The listener is removed first, so closing the data set does not call UstawAkcje on a window
    // being destroyed.
    if (Fds)
        Fds->UsunSluchacza(Fsluchacz);
    Strzez([this] { FmodSpisy->ZamknijCalosc(); });
}

void TspisOkno::UstawAkcje()
{
    // Worked: an open, empty set in browse state with edit mode on enables Wstaw and AcUrzedowe
    // but not Usun, AcSchowek or AcWww. Navigation follows Bof and Eof.
    const bool otwarty = Fds && Fds->Aktywny();
    const bool edycja = otwarty && Fds->JestEdycja();
    const bool pusty = !otwarty || Fds->Pusty();
    AcPierwszy->setEnabled(otwarty && !Fds->Bof());
    AcPoprzedni->setEnabled(otwarty && !Fds->Bof());
    AcNastepny->setEnabled(otwarty && !Fds->Eof());
    AcOstatni->setEnabled(otwarty && !Fds->Eof());
    AcWstaw->setEnabled(Fedycja && otwarty && !edycja);
    AcUsun->setEnabled(Fedycja && !pusty && !edycja);
    AcZatwierdz->setEnabled(Fedycja && edycja);
    AcAnuluj->setEnabled(Fedycja && edycja);
    // AcWww is created only for tax offices, so its presence stands for all three office actions.
    if (AcWww) {
        AcSchowek->setEnabled(!pusty);
        AcWww->setEnabled(!pusty);
        AcUrzedowe->setEnabled(Fedycja && otwarty && !edycja);
    }
}

void TspisOkno::ZatwierdzEdycje()
{
    // What is typed in the open cell belongs to the row being posted.
    if (!Siatka->ZatwierdzKomorke())
        Przerwij();
    // Posts only an active set in insert or edit state. A browsing set is left alone.
    if (Fds->Aktywny() && Fds->JestEdycja())
        Fds->Zatwierdz();
}

int TspisOkno::IndeksKolumny(int kolumna) const
{
    // A negative field number means the column shows no data-set field.
    const int p = Siatka->PoleKolumny(kolumna);
    if (p < 0)
        return -1;
    // Worked: for tax offices, a column showing WOJEW gives 3. A field missing from polaIndeksow
    // gives -1.
    return static_cast<int>(OpisSpisu(Fskarby).polaIndeksow.indexOf(Fds->PoleNr(p)->NazwaPola()));
}

void TspisOkno::SortujKolumne(int kolumna)
{
    const int n = IndeksKolumny(kolumna);
    if (n < 0)
        return;
    // Pending edits are posted before the module switches to another index.
    ZatwierdzEdycje();
    if (Fskarby)
        FmodSpisy->SkarbUstawIdx(n);
    else
        FmodSpisy->BankiUstawIdx(n);
}

void TspisOkno::WybierzKolumne(const Pole* pole)
{
    // Scans the grid columns for the one bound to this field. If no column is, nothing changes.
    for (int k = 0; k < Siatka->model()->columnCount(); ++k) {
        const int p = Siatka->PoleKolumny(k);
        if (p >= 0 && Fds->PoleNr(p) == pole) {
            Siatka->OdswiezKolumne(k);
            // Keeps the current row, or uses row 0 when there is none (row -1), and moves to the
            // found column.
            Siatka->setCurrentIndex(Siatka->model()->index(qMax(0, Siatka->currentIndex().row()), k));
            return;
        }
    }
}

void TspisOkno::Szukaj(bool dalej)
{
    ZatwierdzEdycje();
    // Only fields shown in the grid are searched, in grid column order. Fszukaj keeps the field
    // and text between calls, and dalej continues from the last find.
    std::vector<Pole*> pola;
    for (int k = 0; k < Siatka->model()->columnCount(); ++k)
        if (const int p = Siatka->PoleKolumny(k); p >= 0)
            pola.push_back(Fds->PoleNr(p));
    DialogSzukajDS(this, Fszukaj, Fds, dalej, pola);
}

bool TspisOkno::Drukuj()
{
    ZatwierdzEdycje();
    const TopisSpisu& opis = OpisSpisu(Fskarby);
    // If the landscape printer does not open, nothing else changes and false is returned.
    if (!OtworzDrukarke(Torientacja::poziomo))
        return false;
    const QString tytul = windowTitle();
    // Fdrukuje and the disabled window block closing and the repeaters while rows are walked.
    Fdrukuje = true;
    setEnabled(false);
    setWindowTitle(tytul + QStringLiteral("   -   drukowanie ..."));
    // The current row is bookmarked and the controls are switched off, so the walk over every row
    // does not drive the grid.
    const QByteArray zakladka = Fds->Zakladka();
    Fds->WylaczKontrolki();
    // Runs on return and on an exception. It goes back to the bookmark if it is non-empty and
    // still exists, re-enables the controls, closes the printer and restores the title and state.
    const auto koniec = qScopeGuard([this, tytul, zakladka] {
        Strzez([&] {
            if (!zakladka.isEmpty() && Fds->ZakladkaIstnieje(zakladka))
                Fds->IdzDoZakladki(zakladka);
        });
        Fds->WlaczKontrolki();
        ZamknijDrukarke();
        Fdrukuje = false;
        setEnabled(true);
        setWindowTitle(tytul);
    });
    Tdrukarka& d = *AktualnaDrukarka;
    const QString tytulWydruku = QString::fromUtf8(opis.tytulWydruku);
    d.STARTDOKUMENTU(tytulWydruku, 10, tytulWydruku, 1, nullptr, {}, true);
    d.UstawFormat(jm_mm10, opis.marginesy, 100);
    std::vector<Tkolumna> k(opis.szerokosci.size());
    d.InicjujKolumny(0, -40, opis.szerokosci, {10, 5}, {1, 1, 1, 1}, 2, {just_P, just_L}, d.Ar9, k);
    // The heading row copies the column layout but uses bold type and centering.
    auto naglowek = k;
    for (Tkolumna& c : naglowek) {
        c.Czcionka = d.Ar9b;
        c.Justuj = just_C;
    }
    d.PiszKolumny(naglowek, {QString::fromUtf8(opis.kolumnyWydruku)}, true, false);
    int lp = 0;
    // Walks from the first row to Eof. lp numbers the printed rows from 1.
    for (Fds->Pierwszy(); !Fds->Eof(); Fds->Nastepny()) {
        QStringList w{QString::number(++lp)};
        if (Fskarby) {
            const TrekordSkarb r = FmodSpisy->LadujRekordSkarb();
            w << r.Symbol << r.Nazwa << Adres(r.Kod, r.Miasto, r.Ulica, r.Dom) << r.Wojew << r.WWW;
        } else {
            const TrekordBank r = FmodSpisy->LadujRekordBanku();
            w << r.Symbol << r.Nazwa << Adres(r.Kod, r.Miasto, r.Ulica, r.Dom) << r.Zbiorowe;
        }
        d.PiszKolumny(k, w, false, false);
    }
    return true;
}

void TspisOkno::KopiujOpis()
{
    // An empty list copies nothing and shows no message.
    if (Fds->Pusty())
        return;
    QApplication::clipboard()->setText(FmodSpisy->SkarbWydajOpis());
    KomunikatOkna(this, QStringLiteral("Opis urzędu został skopiowany do schowka"));
}

void TspisOkno::PokazWww()
{
    if (Fds->Pusty())
        return;
    const QString adres = FmodSpisy->SkarbWydajWWW();
    // When the stored address cannot be opened as a web page, it is shown in the message instead.
    if (!OtworzAdresWww(adres, true))
        KomunikatOkna(this, QStringLiteral("!Adres urzędu nie jest adresem strony internetowej:|") + adres);
}

void TspisOkno::DodajUrzedowe()
{
    // Pending edits are posted first. Offices already listed are not changed, and only the number
    // added is reported.
    ZatwierdzEdycje();
    const int dodane = FmodSpisy->SkarbDodajBrakujace(UrzedyWykazuUrzedowego());
    KomunikatOkna(this, dodane > 0 ? QStringLiteral("Dopisano do wykazu urzędów skarbowych: %1.|"
                                                    "Urzędów już obecnych w wykazie nie zmieniono.")
                                         .arg(dodane)
                                   : QStringLiteral("Wykaz zawiera już wszystkie urzędy z urzędowego wykazu kodów."));
}

// Copies each field of the current office or bank row into SchowekRekordow as the drag's payload.
void TspisOkno::PoczatekPrzeciagania()
{
    if (Fskarby) {
        const TrekordSkarb r = FmodSpisy->LadujRekordSkarb();
        TpublSejfSkarbowy u;
        u.UsIDurzad = r.IDUrzad;
        u.UsSymbol = r.Symbol;
        u.UsNazwa = r.Nazwa;
        u.UsWojew = r.Wojew;
        u.UsKod = r.Kod;
        u.UsMiasto = r.Miasto;
        u.UsUlica = r.Ulica;
        u.UsDom = r.Dom;
        u.UsTelefon = r.Telefon;
        u.UsEmail = r.Email;
        u.UsWWW = r.WWW;
        SchowekRekordow.WlozUrzad(u);
    } else {
        const TrekordBank r = FmodSpisy->LadujRekordBanku();
        TpublSejfBankowy b;
        b.BnkIDbank = r.IDbank;
        b.bnkSymbol = r.Symbol;
        b.bnkNazwa = r.Nazwa;
        b.bnkKod = r.Kod;
        b.bnkMiasto = r.Miasto;
        b.bnkUlica = r.Ulica;
        b.bnkDom = r.Dom;
        b.bnkKonto = r.Zbiorowe;
        SchowekRekordow.WlozBank(b);
    }
}

void TspisOkno::KoniecPrzeciagania() { SchowekRekordow.Oproznij(); }

void TspisOkno::Przeciagnij()
{
    PoczatekPrzeciagania();
    // The guard empties the record store after the drag, whether it was dropped, cancelled or
    // interrupted by an exception.
    const auto koniec = qScopeGuard([this] { KoniecPrzeciagania(); });
    auto* drag = new QDrag(this);
    // SejfNaMimeData is called only after PoczatekPrzeciagania has filled the store.
    drag->setMimeData(SejfNaMimeData());
    // exec blocks until the drop completes or is cancelled.
    drag->exec(Qt::CopyAction);
}

bool TspisOkno::eventFilter(QObject* o, QEvent* e)
{
    // Only the grid's viewport is handled here.
    if (o != Siatka->viewport())
        return QWidget::eventFilter(o, e);
    // A press arms a drag by storing its point in Fnacisk, and (-1, -1) means no drag is armed.
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A drag starts on a data cell, never while a row is being edited.
        Fnacisk = m->button() == Qt::LeftButton && Siatka->indexAt(m->position().toPoint()).isValid() &&
                          Fds->Aktywny() && !Fds->Pusty() && !Fds->JestEdycja()
                      ? m->position().toPoint()
                      : QPoint(-1, -1);
    } else if (e->type() == QEvent::MouseMove && Fnacisk.x() >= 0) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Worked: a move of 3 right and 4 down has a manhattan length of 7, which is compared with
        // the platform's start-drag distance.
        if ((m->buttons() & Qt::LeftButton) &&
            (m->position().toPoint() - Fnacisk).manhattanLength() >= QApplication::startDragDistance()) {
            // Disarmed before dragging, so one press starts at most one drag. The move is
            // consumed, so the grid does not extend a selection.
            Fnacisk = QPoint(-1, -1);
            Strzez([this] { Przeciagnij(); });
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // Releasing the button without dragging disarms.
        Fnacisk = QPoint(-1, -1);
    }
    return QWidget::eventFilter(o, e);
}

void TspisOkno::closeEvent(QCloseEvent* zdarzenie)
{
    // Refused while printing or while the window is disabled.
    if (Fdrukuje || !isEnabled()) {
        zdarzenie->ignore();
        return;
    }
    // Posts pending edits and closes the data set. If either step fails, StrzezWynik yields false
    // and the window stays open.
    const bool zamknij = StrzezWynik(false, [this] {
        ZatwierdzEdycje();
        Fds->Zamknij();
        return true;
    });
    if (zamknij)
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

// True when the bank list is open, after bringing it to the front.
bool SpisBankowOtwarty() { return Przywroc(SpisBankow); }

bool SpisSkarbowOtwarty() { return Przywroc(SpisSkarbow); }

// Opens the bank window, or reuses the one held in SpisBankow.
TspisOkno* StartSpisuBankow(QPoint pozycja, bool edycja, const QString& tytul, Polaczenie& techniczna,
                            const Tuzytkownik& uzytkownik)
{
    return Start(SpisBankow, false, pozycja, edycja, tytul, techniczna, uzytkownik);
}

TspisOkno* StartSpisuSkarbow(QPoint pozycja, bool edycja, const QString& tytul, Polaczenie& techniczna,
                             const Tuzytkownik& uzytkownik)
{
    return Start(SpisSkarbow, true, pozycja, edycja, tytul, techniczna, uzytkownik);
}
