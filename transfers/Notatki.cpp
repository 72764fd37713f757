/*
 * Builds the task notebook window and its topic tab strip. TpasekTematow is a row of checkable
 * tool buttons, one per title. It either wraps them over several rows or shows one row scrolled
 * with arrow buttons. It reports a tab change through PrzedZmiana, with the old index, and then
 * PoZmianie. T_FormaNotatki joins the strip with a rich-text editor frame over TModNotes: on a
 * switch it saves the old topic if changed and loads the new one. Fzaladowany and the document's
 * modified flag together decide whether the editor may be stored over a topic. OknoNotatek holds
 * the one open window, and StartNotatki brings that window back instead of making a second one.
 */
#include "transfers/Notatki.h"

#include "database/dostep/ZbiorDanych.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/PytajZtabela.h"
#include "framework/core/Bledy.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "transfers/ModNotes.h"
#include "transfers/PozycjaOkna.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTematPomocyNotatki = 3410;
// Used both as the field length and as the maximum length of a typed title.
constexpr int kMaksTytulu = 20;

} // namespace

// ------------------------------------------------------------------ tab strip

TpasekTematow::TpasekTematow(QWidget* rodzic) : QWidget(rodzic)
{
    setObjectName(QStringLiteral("Zakladki"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Flewo = new QToolButton(this);
    Flewo->setArrowType(Qt::LeftArrow);
    Fprawo = new QToolButton(this);
    Fprawo->setArrowType(Qt::RightArrow);
    connect(Flewo, &QToolButton::clicked, this, [this] {
        // Scrolls back by one tab, never below the first.
        Fprzesuniecie = std::max(0, Fprzesuniecie - 1);
        Uloz();
    });
    connect(Fprawo, &QToolButton::clicked, this, [this] {
        // Scrolls forward by one tab, up to the last index.
        Fprzesuniecie = std::min(int(Fprzyciski.size()) - 1, Fprzesuniecie + 1);
        Uloz();
    });
}

void TpasekTematow::UstawTytuly(const QStringList& tytuly)
{
    // Old buttons are deleted. Each new button's handler captures its index, so the buttons must
    // be rebuilt whenever the titles change.
    qDeleteAll(Fprzyciski);
    Fprzyciski.clear();
    Ftytuly = tytuly;
    for (int i = 0; i < Ftytuly.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(Ftytuly[i]);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->show();
        // Clicking the current tab unchecks it, so it is checked again and nothing else happens.
        // Otherwise PrzedZmiana runs first; if it raises, the current tab stays as it was.
        PolaczStrzezone(b, &QToolButton::clicked, this, [this, i](bool) {
            if (i == Fbiezacy) {
                Fprzyciski[i]->setChecked(true);
                return;
            }
            if (PrzedZmiana)
                PrzedZmiana(Fbiezacy);
            UstawBiezacy(i);
            if (PoZmianie)
                PoZmianie(i);
        });
        Fprzyciski << b;
    }
    // The first tab becomes current, or none (-1) when the list is empty. The scroll starts at the
    // first tab.
    Fbiezacy = -1;
    Fprzesuniecie = 0;
    UstawBiezacy(Ftytuly.isEmpty() ? -1 : 0);
    updateGeometry();
    Uloz();
}

void TpasekTematow::UstawBiezacy(int i)
{
    // An index out of range means no current tab and no checked button.
    Fbiezacy = (i >= 0 && i < Ftytuly.size()) ? i : -1;
    for (int k = 0; k < Fprzyciski.size(); ++k)
        Fprzyciski[k]->setChecked(k == Fbiezacy);
    // In one row, a current tab left of the first shown one scrolls into view. A tab past the
    // right end is not scrolled to.
    if (!FwieleRzedow && Fbiezacy >= 0 && Fbiezacy < Fprzesuniecie)
        Fprzesuniecie = Fbiezacy;
    Uloz();
}

void TpasekTematow::ZmienTytul(int i, const QString& tytul)
{
    if (i < 0 || i >= Ftytuly.size())
        return;
    Ftytuly[i] = tytul;
    Fprzyciski[i]->setText(tytul);
    updateGeometry();
    Uloz();
}

void TpasekTematow::UstawWieleRzedow(bool tak)
{
    FwieleRzedow = tak;
    // Switching layout drops the one-row scroll.
    Fprzesuniecie = 0;
    updateGeometry();
    Uloz();
}

QToolButton* TpasekTematow::Przycisk(int i) const { return i >= 0 && i < Fprzyciski.size() ? Fprzyciski[i] : nullptr; }

QSize TpasekTematow::sizeHint() const
{
    // Height comes from the first button's hint (24 with no buttons); the width hint is always
    // 200.
    const int h = Fprzyciski.isEmpty() ? 24 : Fprzyciski.front()->sizeHint().height();
    // In several rows the hint asks for the height the tabs need at the current width, taken as at
    // least 200.
    return {200, FwieleRzedow ? heightForWidth(std::max(width(), 200)) : h};
}

// Measures only; the buttons are not moved.
int TpasekTematow::heightForWidth(int szerokosc) const { return Uloz(szerokosc, false); }

void TpasekTematow::resizeEvent(QResizeEvent*) { Uloz(); }

void TpasekTematow::Uloz()
{
    // The minimum height follows the laid-out height. In several rows it changes only when that
    // height differs from the current one.
    const int h = Uloz(width(), true);
    if (FwieleRzedow && h != height())
        setMinimumHeight(h);
    else if (!FwieleRzedow)
        setMinimumHeight(h);
}

// Places the tabs (when przesun) and gives the height they take.
int TpasekTematow::Uloz(int szerokosc, bool przesun) const
{
    const int h = Fprzyciski.isEmpty() ? 24 : Fprzyciski.front()->sizeHint().height();
    if (FwieleRzedow) {
        if (przesun) {
            Flewo->hide();
            Fprawo->hide();
        }
        int x = 0, y = 0;
        for (QToolButton* b : Fprzyciski) {
            const int w = b->sizeHint().width();
            // A tab wraps when it would overflow, unless it starts a row. For example, width 100
            // with tabs 60 and 60 puts the second tab at y = h and gives a height of 2h.
            if (x > 0 && x + w > szerokosc) {
                x = 0;
                y += h;
            }
            if (przesun) {
                b->setGeometry(x, y, w, h);
                b->show();
            }
            x += w;
        }
        return y + h;
    }
    // One row: the tabs from the first shown, the arrows at the right end when they do not all fit.
    int suma = 0;
    for (QToolButton* b : Fprzyciski)
        suma += b->sizeHint().width();
    // Arrows appear only when the tabs' total hint width exceeds the strip.
    const bool strzalki = suma > szerokosc;
    if (przesun) {
        // Each arrow is as wide as the row is high, and the two take the right end.
        const int ws = strzalki ? h : 0;
        int x = 0;
        for (int i = 0; i < Fprzyciski.size(); ++i) {
            QToolButton* b = Fprzyciski[i];
            const int w = b->sizeHint().width();
            // A tab is shown when it is at or past the first shown one and ends before the arrows.
            // A hidden tab does not advance x, so a later, narrower tab can still take the space.
            const bool widac = !strzalki || (i >= Fprzesuniecie && x + w <= szerokosc - 2 * ws);
            b->setVisible(widac);
            if (widac) {
                b->setGeometry(x, 0, w, h);
                x += w;
            }
        }
        Flewo->setVisible(strzalki);
        Fprawo->setVisible(strzalki);
        if (strzalki) {
            Flewo->setGeometry(szerokosc - 2 * ws, 0, ws, h);
            Fprawo->setGeometry(szerokosc - ws, 0, ws, h);
        }
    }
    return h;
}

// ------------------------------------------------------------------- window

T_FormaNotatki::T_FormaNotatki(Polaczenie& techniczna, const QString& tytul, const TdaneInternet* internet)
    : QMainWindow(nullptr, Qt::Window)
{
    // The window is deleted when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormaNotatki"));
    setWindowTitle(tytul.trimmed().isEmpty() ? QStringLiteral(" NOTES  ZADANIOWY") : tytul);
    // The notes module lives as the window's child.
    Modulik = new TModNotes(techniczna, this);
    DlgDruk = new TDLgDrukStop(this);
    DlgDruk->setWindowTitle(QStringLiteral(" APLIKACJA"));

    auto* centrum = new QWidget(this);
    setCentralWidget(centrum);
    auto* uklad = new QVBoxLayout(centrum);
    uklad->setContentsMargins(2, 2, 2, 2);
    Zakladki = new TpasekTematow(centrum);
    uklad->addWidget(Zakladki);
    Erama = new TEdyrama(centrum);
    if (internet)
        Erama->UzyjDanychInternet(*internet);
    uklad->addWidget(Erama, 1);

    // Fetches the editor frame's own actions by name.
    const auto A = [this](const char* n) { return Erama->Akcja(QString::fromLatin1(n)); };
    // After each window action runs, UstawAkcje refreshes the save action and the rows check.
    const auto wlasna = [this](const char* tekst, std::function<void()> f) {
        auto* a = new QAction(QString::fromUtf8(tekst), this);
        PolaczStrzezone(a, &QAction::triggered, this, [this, f](bool) {
            f();
            UstawAkcje();
        });
        return a;
    };
    AcZapisz = wlasna("&Zapisz zmiany do bazy", [this] { ZapiszTemat(); });
    AcNowy = wlasna("Nowa zakładka tematu", [this] { NowyTemat(); });
    AcUsun = wlasna("&Usuń zakładkę tematu", [this] { UsunTemat(); });
    AcZmien = wlasna("&Temat - tytuł zakładki", [this] { ZmienTemat(); });
    AcKolejnosc = wlasna("&Kolejność tematów", [this] { Kolejnosc(); });
    // The strip follows the check. UstawAkcje later sets the check from the strip, so the strip's
    // state wins.
    AcRzedy = wlasna("&Zakładki w kilku rzędach", [this] { Zakladki->UstawWieleRzedow(AcRzedy->isChecked()); });
    AcRzedy->setCheckable(true);
    AcRzedy->setChecked(true);
    AcTydzien = wlasna("Wstaw &rozkład tygodnia", [this] { RozkladTygodnia(); });

    QMenu* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    plik->addAction(AcZapisz);
    plik->addSeparator();
    for (const char* n : {"AkcjaOtworz", "AkcjaZapisz", "AkcjaJako", "AkcjaStrona", "AkcjaDrukuj", "AkcjaZamknij"})
        plik->addAction(A(n));
    QMenu* temat = menuBar()->addMenu(QStringLiteral("&Temat"));
    auto* nowyMenu = new QAction(QStringLiteral("&Nowa zakładka tematu"), this);
    // The menu entry triggers AcNowy, so its handler and refresh run once.
    connect(nowyMenu, &QAction::triggered, AcNowy, &QAction::trigger);
    for (QAction* a : {nowyMenu, AcZmien, AcUsun, AcKolejnosc, AcRzedy})
        temat->addAction(a);
    QMenu* edycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
    for (const char* n : {"AkcjaUndo", "AkcjaRedo", "AkcjaCalosc", "AkcjaKopiuj", "AkcjaWklej", "AkcjaWytnij",
                          "AkcjaDelete", "AkcjaSzukaj", "AkcjaSzukajDalej"})
        edycja->addAction(A(n));
    QMenu* format = menuBar()->addMenu(QStringLiteral("&Format"));
    for (const char* n : {"AkcjaFont", "AkcjaAkapit", "AkcjaTabulat", "AkcjaKolor1", "AkcjaKolorTla", "AkcjaZawijaj",
                          "AkcjaPisownia"})
        format->addAction(A(n));
    QMenu* wstaw = menuBar()->addMenu(QStringLiteral("&Wstaw"));
    wstaw->addAction(AcTydzien);
    for (const char* n : {"AkcjaPodzial", "AkcjaData", "AkcjaZegar", "AkcjaKalkul"})
        wstaw->addAction(A(n));
    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("P&omoc"));
    for (const char* n : {"AkcjaPomocTematy", "AkcjaPomocEdytor", "AkcjaWizytowka"})
        pomoc->addAction(A(n));

    QToolBar* pasek = addToolBar(QStringLiteral("Format"));
    pasek->setObjectName(QStringLiteral("Pasek1"));
    ComboFont = new QComboBox(this);
    ComboRozmiar = new QComboBox(this);
    ComboFont->setMinimumContentsLength(16);
    ComboRozmiar->setMinimumContentsLength(3);
    pasek->addWidget(ComboRozmiar);
    pasek->addWidget(ComboFont);
    for (const char* n : {"AkcjaBold", "AkcjaItalic", "AkcjaUnder", "AkcjaKolor1", "AkcjaLewo", "AkcjaCenter",
                          "AkcjaPrawo"})
        pasek->addAction(A(n));
    QToolBar* tematy = addToolBar(QStringLiteral("Tematy"));
    tematy->setObjectName(QStringLiteral("Pasek2"));
    for (QAction* a : {AcNowy, AcUsun, AcZapisz, AcTydzien})
        tematy->addAction(a);
    // Choices are ignored while FblokujCombo is set; it is cleared at the end of construction.
    PolaczStrzezone(ComboFont, &QComboBox::activated, this, [this](int) {
        if (FblokujCombo)
            return;
        Erama->Redit->ComboFontNazwa_Change();
        Erama->Redit->setFocus();
    });
    PolaczStrzezone(ComboRozmiar, &QComboBox::activated, this, [this](int) {
        if (FblokujCombo)
            return;
        Erama->Redit->ComboFontRozmiar_Change();
        Erama->Redit->setFocus();
    });
    statusBar()->addWidget(new QLabel(QStringLiteral("Wiersz:       Kolumna: "), statusBar()));

    UstawWygladFormy(this);
    // Hands the combos, status bar and print dialog to the editor frame.
    Erama->PrzypiszElementy(this, ComboFont, ComboRozmiar, statusBar(), DlgDruk);
    // Loading a topic never counts as a change; the save action follows the editor.
    Erama->Redit->XnaPokazStanu = [this](TMojRedit* r) {
        Erama->RamaXnaPokazStanu(r);
        // The first state report after a load clears the modified flag.
        if (r->FstartEdytora) {
            r->FstartEdytora = false;
            r->document()->setModified(false);
        }
        AcZapisz->setEnabled(Zmieniony());
    };
    UstawTematPomocy(this, kTematPomocyNotatki);
    resize(720, 520);

    // On a tab switch the old topic is saved before the new one loads.
    Zakladki->PrzedZmiana = [this](int) { ZapiszTemat(); };
    Zakladki->PoZmianie = [this](int) { LadujTemat(); };
    // The notes must be open before the tabs are read.
    Modulik->OtworzNotatki();
    FblokujCombo = false;
    // Loads the tabs with the first one current. A missing topic closes the window from here,
    // which StartNotatki checks.
    LadujZakladki(QString());
}

T_FormaNotatki::~T_FormaNotatki()
{
    // Clears the single-window pointer only when it points at this window.
    if (OknoNotatek == this)
        OknoNotatek = nullptr;
}

// Nothing counts as changed until a topic has loaded.
bool T_FormaNotatki::Zmieniony() const { return Fzaladowany && Erama->Redit->document()->isModified(); }

void T_FormaNotatki::UstawAkcje()
{
    AcZapisz->setEnabled(Zmieniony());
    AcRzedy->setChecked(Zakladki->WieleRzedow());
}

void T_FormaNotatki::LadujZakladki(const QString& tytul)
{
    QStringList lista;
    bool dodano = false;
    Modulik->WydajZakladki(lista, dodano);
    Zakladki->UstawTytuly(lista);
    // Case-blind, and the last match wins. An unknown title shows a message and falls back to the
    // first tab.
    if (!tytul.isEmpty()) {
        int i = -1;
        for (int k = 0; k < lista.size(); ++k)
            if (lista[k].compare(tytul, Qt::CaseInsensitive) == 0)
                i = k;
        if (i < 0) {
            KomunikatOkna(this, QStringLiteral("XNie znaleziono karty: \"") + tytul + QLatin1Char('"'));
            i = 0;
        }
        Zakladki->UstawBiezacy(i);
    }
    LadujTemat();
}

void T_FormaNotatki::LadujTemat()
{
    // Cleared for the load, so Zmieniony stays false and no save can store a half-loaded editor.
    Fzaladowany = false;
    TMojRedit* r = Erama->Redit;
    r->CzyscEdytor();
    const QString tytul = Zakladki->BiezacyTytul();
    QByteArray tresc;
    if (!Modulik->UstawTemat(tytul, tresc)) {
        // Nothing was loaded: the emptied editor must never be stored over the topic.
        r->document()->setModified(false);
        KomunikatOkna(this, QStringLiteral("XW bazie nie znaleziono tematu:|\"") + tytul +
                                QStringLiteral("\"||Nastąpi zamknięcie notatek !"));
        ZamknijNiePytaj = true;
        close();
        return;
    }
    // An empty stored text leaves the editor empty.
    if (!tresc.isEmpty())
        WczytajRtf(*r->document(), tresc);
    r->StartEdycji();
    // The topic as loaded is the stored one: no change yet.
    r->FstartEdytora = false;
    r->document()->setModified(false);
    Fzaladowany = true;
    UstawAkcje();
}

void T_FormaNotatki::ZapiszTemat()
{
    // Nothing is written when the topic is unchanged or was never loaded.
    if (!Zmieniony())
        return;
    QByteArray tresc;
    const QString tytul = Zakladki->BiezacyTytul();
    // Positions the query on the current topic, because Zapisz writes into the current row. A
    // missing topic raises.
    if (!Modulik->UstawTemat(tytul, tresc))
        throw EMojeBledy(QStringLiteral("XW bazie nie znaleziono tematu:|\"") + tytul + QLatin1Char('"'));
    Modulik->Zapisz(ZapiszRtf(*Erama->Redit->document()));
    // The stored text becomes the unmodified state.
    Erama->Redit->document()->setModified(false);
    UstawAkcje();
}

namespace {

// The title typed for a topic: letters, digits and blanks, at most 20.
bool PodajTytul(QWidget* w, const QString& naglowek, QString& tytul)
{
    if (!EdytujTekst(w, naglowek, QStringLiteral("Wpisz tytuł zakładki - temat.|Dozwolone litery, cyfry i spacja"),
                     kMaksTytulu, kMaksTytulu, tytul, QString(), QStringLiteral("a")))
        return false;
    // A title that is blank after trimming gives false, and nothing is done.
    tytul = tytul.trimmed();
    return !tytul.isEmpty();
}

} // namespace

void T_FormaNotatki::NowyTemat()
{
    QString tytul;
    if (!PodajTytul(this, QStringLiteral("Nowa zakładka tematu"), tytul))
        return;
    // A title already present (case-blind) is refused with the message.
    WymagajKomunikatOkna(this, !Zakladki->Tytuly().contains(tytul, Qt::CaseInsensitive),
                         QStringLiteral("XTaki temat już istnieje !"));
    // The new topic is appended after the current one is saved. The stored order is not updated,
    // so the new tab comes after the ordered titles.
    ZapiszTemat();
    Modulik->NowyTemat(tytul);
    LadujZakladki(tytul);
}

void T_FormaNotatki::ZmienTemat()
{
    const QString stary = Zakladki->BiezacyTytul();
    QString tytul = stary;
    if (!PodajTytul(this, QStringLiteral("Temat - nazwa zakładki"), tytul))
        return;
    // A new title differing only in case is taken as no change.
    if (tytul.compare(stary, Qt::CaseInsensitive) == 0)
        return;
    WymagajKomunikatOkna(this, !Zakladki->Tytuly().contains(tytul, Qt::CaseInsensitive),
                         QStringLiteral("XTaki temat już istnieje !"));
    // The save and positioning come first, because the rename acts on the current row. If the old
    // row is missing, nothing is renamed.
    ZapiszTemat();
    QByteArray tresc;
    if (!Modulik->UstawTemat(stary, tresc))
        return;
    Zakladki->ZmienTytul(Zakladki->Biezacy(), tytul);
    Modulik->ZmienTemat(tytul);
    // The strip's titles, now with the new one, become the stored order, so the renamed tab keeps
    // its place.
    Modulik->NotujZakladki(Zakladki->Tytuly());
    LadujZakladki(tytul);
}

void T_FormaNotatki::UsunTemat()
{
    const QString tytul = Zakladki->BiezacyTytul();
    if (!PytanieTakNieOknaNagl(this, QStringLiteral("!Usuń temat"),
                               QStringLiteral("Czy usunąć:  \"%1\"|Wraz z zawartością ? ").arg(tytul), 2))
        return;
    QByteArray tresc;
    // Deletes only when the topic is found. With the last topic gone, WydajZakladki creates "Temat
    // 1".
    if (Modulik->UstawTemat(tytul, tresc))
        Modulik->UsunTemat();
    // The deleted topic's editor is not counted as a change while the tabs reload.
    Fzaladowany = false;
    LadujZakladki(QString());
}

void T_FormaNotatki::Kolejnosc()
{
    // The current topic is saved first. A cancelled order dialog changes nothing, and afterwards
    // the same topic stays current.
    ZapiszTemat();
    const QString biezacy = Zakladki->BiezacyTytul();
    QStringList lista = Zakladki->Tytuly();
    if (!UstalKolejnoscListy(this, QStringLiteral(" Sortuj tematy notatek"), lista, 300))
        return;
    Modulik->NotujZakladki(lista);
    LadujZakladki(biezacy);
}

// dayOfWeek runs from Monday = 1 to Sunday = 7, so a Wednesday (3) goes back 2 days.
QDate PoniedzialekTygodnia(const QDate& data) { return data.addDays(1 - data.dayOfWeek()); }

void T_FormaNotatki::RozkladTygodnia()
{
    // Without a date picker there is nothing to do.
    if (!WybierzDateTekst)
        return;
    QString tekst;
    if (!WybierzDateTekst(this, nullptr, tekst))
        return;
    // The picked text must parse as dd.MM.yyyy; otherwise nothing is inserted.
    const QDate d = QDate::fromString(tekst, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return;
    const QDate pon = PoniedzialekTygodnia(d);
    static const char* const dni[] = {"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"};
    const QPalette pal = palette();
    const auto znaki = [](bool pogrubione, bool podkreslone, const QColor& kolor, const QColor& tlo) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(10);
        f.setFontWeight(pogrubione ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(podkreslone);
        f.setForeground(kolor);
        if (tlo.isValid())
            f.setBackground(tlo);
        return f;
    };
    QTextBlockFormat lewo;
    lewo.setAlignment(Qt::AlignLeft);
    QTextBlockFormat wciecie = lewo;
    // 12.7 / 25.4 * 72 = 36 points.
    const double mm127 = 12.7 / 25.4 * 72.0; // points, as the document measures indents
    wciecie.setLeftMargin(mm127);
    wciecie.setTextIndent(0);
    const QTextCharFormat zwykle = znaki(false, false, pal.color(QPalette::WindowText), QColor());
    QTextCursor k = Erama->Redit->textCursor();
    // One edit block, so a single undo removes the whole schedule.
    k.beginEditBlock();
    k.insertBlock(lewo, zwykle);
    k.insertText(QStringLiteral("================  TYDZIEŃ: ") + pon.toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral("  ================"),
                 znaki(true, false, Qt::red, pal.color(QPalette::Window)));
    // Each day gets a blue, bold, underlined date-and-name line, then an empty indented line for
    // notes.
    for (int i = 0; i < 7; ++i) {
        k.insertBlock(lewo, zwykle);
        k.insertText(pon.addDays(i).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ") +
                         QString::fromUtf8(dni[i]),
                     znaki(true, true, Qt::blue, QColor()));
        k.insertBlock(wciecie, zwykle);
    }
    k.insertBlock(lewo, zwykle);
    k.endEditBlock();
    // The cursor is left after the inserted schedule.
    Erama->Redit->setTextCursor(k);
}

void T_FormaNotatki::closeEvent(QCloseEvent* zdarzenie)
{
    // An ordinary close saves the current topic. When the save does not complete, the close is
    // refused and the window stays open.
    if (!ZamknijNiePytaj) {
        bool dobrze = false;
        Strzez([&] {
            if (Modulik->Notesy->Aktywny())
                ZapiszTemat();
            dobrze = true;
        });
        if (!dobrze) {
            zdarzenie->ignore();
            return;
        }
        // Prevents a second save if the close is asked again.
        ZamknijNiePytaj = true;
    }
    // The query is closed before the window goes.
    Modulik->Koniec(true);
    zdarzenie->accept();
}

bool NotatkiOtwarte() { return PrzywrocOkno(OknoNotatek); }

T_FormaNotatki* StartNotatki(QPoint pozycja, Polaczenie& techniczna, const QString& tytul, const TdaneInternet& internet)
{
    // The one open window is reused instead of making a second.
    if (NotatkiOtwarte())
        return OknoNotatek;
    auto* okno = new T_FormaNotatki(techniczna, tytul, &internet);
    if (okno->ZamknijNiePytaj)
        return nullptr; // the topic could not be loaded: the window is on its way out
    // Only a window whose topic loaded becomes the single notes window.
    OknoNotatek = okno;
    UmiescOkno(okno, pozycja);
    okno->show();
    return okno;
}
