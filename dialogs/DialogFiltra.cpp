#include "dialogs/DialogFiltra.h"

#include "dialogs/EdycjaWartosci.h"
#include "dialogs/ModulFiltry.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The filter picture in the application's 16-pixel list.
constexpr int nrIkonyFiltra16 = 39;
} // namespace

TDlgFiltrBaza::TDlgFiltrBaza(QWidget* wlasciciel, Polaczenie& techniczna, int temat, const QStringList& kolumny,
                             int wierszy, const QString& opis)
    : QDialog(wlasciciel), Fwierszy(wierszy)
{
    setWindowTitle(QStringLiteral(" FILTR  - warunki filtrowania rekordów"));
    // Both filter dialogs show the filter picture of the 16-pixel list.
    setWindowIcon(Obrazki::IkoApli16().Ikona(nrIkonyFiltra16));
    UstawTematPomocy(this, 1020);
    Fmodulik = new TModFiltry(this, techniczna, temat);

    auto* uklad = new QVBoxLayout(this);
    Fstrony = new QStackedWidget(this);
    uklad->addWidget(Fstrony);

    // The main page.
    auto* glowna = new QWidget(Fstrony);
    auto* ug = new QVBoxLayout(glowna);
    if (!opis.isEmpty())
        ug->addWidget(new QLabel(opis, glowna));
    Ftytul = new QLabel(QStringLiteral("Tytuł filtra"), glowna);
    Ftytul->setObjectName(QStringLiteral("EtykietaTytulu"));
    ug->addWidget(Ftytul);
    auto* pasy = new QHBoxLayout;
    Fodwroc = NowyPrzycisk(QStringLiteral("Odwróć"), QStringLiteral("BtnOdwroc"));
    Fodwroc->setCheckable(true);
    connect(Fodwroc, &QToolButton::clicked, this, [this](bool tak) { Akcja([this, tak] { Odwroc(tak); }); });
    pasy->addWidget(Fodwroc);
    const auto przycisk = [&](const QString& t, const char* n, void (TDlgFiltrBaza::*f)()) {
        QToolButton* b = NowyPrzycisk(t, QString::fromLatin1(n));
        connect(b, &QToolButton::clicked, this, [this, f] { Akcja([this, f] { (this->*f)(); }); });
        pasy->addWidget(b);
    };
    przycisk(QStringLiteral("Usuń war."), "BtnUsunWar", &TDlgFiltrBaza::UsunWarunekWiersza);
    przycisk(QStringLiteral("Popraw war."), "BtnEdytujWar", &TDlgFiltrBaza::EdytujWarunekWiersza);
    przycisk(QStringLiteral("Wyczyść"), "BtnWyczysc", &TDlgFiltrBaza::WyczyscWszystko);
    Fpasek = new QHBoxLayout;
    pasy->addLayout(Fpasek);
    FpanelGotowych = new QWidget(glowna);
    auto* upg = new QHBoxLayout(FpanelGotowych);
    upg->setContentsMargins(0, 0, 0, 0);
    upg->addWidget(new QLabel(QStringLiteral(" gotowe filtry"), FpanelGotowych));
    const auto gotowy = [&](const QString& t, const char* n, const std::function<void()>& f) {
        QToolButton* b = NowyPrzycisk(t, QString::fromLatin1(n));
        b->setParent(FpanelGotowych);
        connect(b, &QToolButton::clicked, this, [this, f] { Akcja(f); });
        upg->addWidget(b);
    };
    gotowy(QStringLiteral("Czytaj filtr"), "BtnCzytajFiltr", [this] { CzytajGotowe(1); });
    gotowy(QStringLiteral("Pisz filtr"), "BtnPiszFiltr", [this] { PiszFiltr(); });
    gotowy(QStringLiteral("Usuń filtr"), "BtnUsunFiltr", [this] { CzytajGotowe(2); });
    pasy->addStretch();
    pasy->addWidget(FpanelGotowych);
    ug->addLayout(pasy);

    Fsiatka = new QTableWidget(wierszy, static_cast<int>(kolumny.size()), glowna);
    Fsiatka->setObjectName(QStringLiteral("SiatkaWarunkow"));
    Fsiatka->setHorizontalHeaderLabels(kolumny);
    Fsiatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Fsiatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Fsiatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Fsiatka->horizontalHeader()->setStretchLastSection(true);
    // Up to eight condition rows in sight; more scroll, so the dialog fits the screen.
    Fsiatka->setMinimumHeight(Fsiatka->verticalHeader()->defaultSectionSize() * std::min(wierszy, 8)
                              + Fsiatka->horizontalHeader()->sizeHint().height() + 2 * Fsiatka->frameWidth());
    ug->addWidget(Fsiatka);
    connect(Fsiatka, &QTableWidget::cellDoubleClicked, this, [this] { Akcja([this] { EdytujWarunekWiersza(); }); });

    auto* dol = new QHBoxLayout;
    FbtnZalacz = new QPushButton(QStringLiteral("Załącz filtr"), glowna);
    FbtnWylacz = new QPushButton(QStringLiteral("Wyłącz filtr"), glowna);
    FbtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), glowna);
    FbtnZalacz->setObjectName(QStringLiteral("BtnZalacz"));
    FbtnWylacz->setObjectName(QStringLiteral("BtnWylacz"));
    FbtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    FbtnZalacz->setDefault(true);
    dol->addStretch();
    dol->addWidget(FbtnZalacz);
    dol->addWidget(FbtnWylacz);
    dol->addWidget(FbtnAnuluj);
    ug->addLayout(dol);
    connect(FbtnZalacz, &QPushButton::clicked, this, [this] { done(WynikZalacz); });
    connect(FbtnWylacz, &QPushButton::clicked, this, [this] { done(WynikWylacz); });
    connect(FbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    Fstrony->addWidget(glowna);

    // The saved-filter page.
    auto* gotowe = new QWidget(Fstrony);
    auto* ugo = new QVBoxLayout(gotowe);
    FopisGotowych = new QLabel(gotowe);
    FopisGotowych->setObjectName(QStringLiteral("EtykietaGotowych"));
    ugo->addWidget(FopisGotowych);
    FsiatkaGotowych = new TmojeGrid(gotowe);
    FsiatkaGotowych->setObjectName(QStringLiteral("SiatkaGotowych"));
    FsiatkaGotowych->UstawZrodlo(Fmodulik->Filtry);
    FsiatkaGotowych->UstawKolumny({{QStringLiteral("NAZFILTRA"), QStringLiteral(" Nazwa  filtra")}});
    FsiatkaGotowych->UstawTylkoDoOdczytu(true);
    ugo->addWidget(FsiatkaGotowych);
    auto* dolGotowych = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), gotowe);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), gotowe);
    ok->setObjectName(QStringLiteral("BtnOkGotowe"));
    anuluj->setObjectName(QStringLiteral("BtnAnulujGotowe"));
    dolGotowych->addStretch();
    dolGotowych->addWidget(ok);
    dolGotowych->addWidget(anuluj);
    ugo->addLayout(dolGotowych);
    connect(ok, &QPushButton::clicked, this, [this] { Akcja([this] { OkGotowe(); }); });
    connect(anuluj, &QPushButton::clicked, this, [this] { Akcja([this] { AnulujGotowe(); }); });
    Fstrony->addWidget(gotowe);
    Fstrony->setCurrentIndex(0);
}

QToolButton* TDlgFiltrBaza::NowyPrzycisk(const QString& tekst, const QString& nazwa, const QString& podpowiedz)
{
    auto* b = new QToolButton(this);
    b->setText(tekst);
    b->setObjectName(nazwa);
    b->setToolTip(podpowiedz.isEmpty() ? tekst : podpowiedz);
    b->setAutoRaise(true);
    return b;
}

void TDlgFiltrBaza::Akcja(const std::function<void()>& f) { Strzez(f); }

int TDlgFiltrBaza::Wiersz() const { return Fsiatka->currentRow(); }

QPoint TDlgFiltrBaza::Punkt() const
{
    return Fsiatka->mapToGlobal(QPoint(-3, Fsiatka->height() - 14));
}

void TDlgFiltrBaza::Odswiez()
{
    Fsiatka->clearContents();
    const int ile = IleWarunkow();
    for (int i = 0; i < ile && i < Fwierszy; ++i) {
        const QStringList w = WierszWarunku(i);
        for (int k = 0; k < w.size() && k < Fsiatka->columnCount(); ++k)
            Fsiatka->setItem(i, k, new QTableWidgetItem(w[k]));
    }
    Fsiatka->setCurrentCell(qMin(ile, Fwierszy - 1), 0);
    Fodwroc->setChecked(Inwersja());
    Ftytul->setText(Nazwa().isEmpty() ? QStringLiteral("Tytuł filtra") : Nazwa());
    FbtnAnuluj->setEnabled(false);
}

int TDlgFiltrBaza::Wykonaj()
{
    Odswiez();
    FbtnAnuluj->setEnabled(true);
    UstawWygladFormy(this);
    const int wynik = exec();
    if (wynik == WynikZalacz)
        Zalacz();
    else if (wynik != QDialog::Rejected)
        Wylacz();
    return wynik;
}

void TDlgFiltrBaza::UsunWarunekWiersza()
{
    const int n = Wiersz();
    if (n < 0 || n >= IleWarunkow())
        return;
    KasujWarunek(n);
    Odswiez();
}

void TDlgFiltrBaza::EdytujWarunekWiersza()
{
    const int n = Wiersz();
    if (n < 0 || n >= IleWarunkow())
        return;
    if (EdytujWarunek(n))
        Odswiez();
}

void TDlgFiltrBaza::WyczyscWszystko()
{
    CzyscWarunki();
    Odswiez();
}

void TDlgFiltrBaza::Odwroc(bool tak)
{
    UstawInwersje(tak);
    Odswiez();
}

void TDlgFiltrBaza::CzytajGotowe(int proces)
{
    if (!Fmodulik->SpisFiltrow())
        return;
    Fproces = proces;
    FopisGotowych->setText(proces == 1 ? QStringLiteral("Wybierz jeden z gotowych filtrów")
                                       : QStringLiteral("Wybierz filtr, który chcesz usunąć"));
    Fstrony->setCurrentIndex(1);
}

void TDlgFiltrBaza::PiszFiltr()
{
    WymagajKomunikat(IleWarunkow() > 0, KomunikatPustego());
    QString nazwa = Nazwa();
    if (!EdytujTekst(this, QStringLiteral("Zapisz gotowy filtr"),
                     QStringLiteral("Wpisz nazwę nowego filtra  -  maksymalnie 100 znaków"), 0, 100, nazwa, QString(),
                     QStringLiteral("x")))
        return;
    WymagajKomunikat(!nazwa.trimmed().isEmpty(), QStringLiteral("XNie wpisano nazwy filtra"));
    UstawNazwe(nazwa);
    Fmodulik->LadujGoFiltr(Wydaj());
    Laduj(Fmodulik->WydajGoFiltr());
    Odswiez();
}

void TDlgFiltrBaza::OkGotowe()
{
    if (Fproces == 2) {
        const bool usun = PytanieOkAnulujOkna(this, QStringLiteral("Czy usunąć wskazywany filtr ?"), 1);
        Fstrony->setCurrentIndex(0);
        if (usun)
            Fmodulik->KasujGoFiltr();
        return;
    }
    Fstrony->setCurrentIndex(0);
    Laduj(Fmodulik->WydajGoFiltr());
    Odswiez();
}

void TDlgFiltrBaza::AnulujGotowe() { Fstrony->setCurrentIndex(0); }

void TDlgFiltrBaza::closeEvent(QCloseEvent* e)
{
    // The close box counts as "Anuluj", which a change of the conditions took away.
    if (!FbtnAnuluj->isEnabled()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TDlgFiltrBaza::reject()
{
    if (FbtnAnuluj->isEnabled())
        QDialog::reject();
}

TDlgWarunekBaza::TDlgWarunekBaza(QWidget* wlasciciel, const QString& tytul, int temat) : QDialog(wlasciciel)
{
    setWindowTitle(tytul);
    UstawTematPomocy(this, temat);
    auto* uklad = new QGridLayout(this);
    const auto etykieta = [&](const QString& t, int kolumna) {
        auto* l = new QLabel(t, this);
        uklad->addWidget(l, 0, kolumna);
        return l;
    };
    etykieta(QStringLiteral("Oraz / Lub"), 0);
    EtykietaPola = etykieta(QStringLiteral("Wybrane pole danych"), 1);
    etykieta(QStringLiteral("Spełnia warunek"), 2);
    EtykietaWartosci = etykieta(QStringLiteral("Treść warunku  (do 30 zn.)"), 3);
    etykieta(QStringLiteral("Uwagi do warunku (do 30 zn.)"), 4);
    Lacznik = new QComboBox(this);
    Lacznik->setObjectName(QStringLiteral("CboLacznik"));
    PoleDanych = new QComboBox(this);
    PoleDanych->setObjectName(QStringLiteral("CboPole"));
    PoleDanych->setMaxVisibleItems(10);
    Operacja = new QComboBox(this);
    Operacja->setObjectName(QStringLiteral("CboOperacja"));
    Wartosc = new QLineEdit(this);
    Wartosc->setObjectName(QStringLiteral("EdWartosc"));
    Wartosc->setMaxLength(30);
    Uwagi = new QLineEdit(this);
    Uwagi->setObjectName(QStringLiteral("EdUwagi"));
    Uwagi->setMaxLength(30);
    connect(Wartosc, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int kursor = Wartosc->cursorPosition();
        Wartosc->setText(UpperPL(t));
        Wartosc->setCursorPosition(kursor);
    });
    uklad->addWidget(Lacznik, 1, 0);
    uklad->addWidget(PoleDanych, 1, 1);
    uklad->addWidget(Operacja, 1, 2);
    uklad->addWidget(Wartosc, 1, 3);
    uklad->addWidget(Uwagi, 1, 4);
    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    anuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    ok->setDefault(true);
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski, 2, 0, 1, 5);
    connect(ok, &QPushButton::clicked, this, [this] {
        bool dobrze = false;
        Strzez([&] { dobrze = Zatwierdz(); });
        if (dobrze)
            accept();
    });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
}

void TDlgWarunekBaza::Umiesc(const QPoint& punkt)
{
    adjustSize();
    if (!punkt.isNull())
        move(punkt);
}
