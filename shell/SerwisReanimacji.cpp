/*
 * Runs a modal service dialog with three cards: a dated backup copy, compaction, and repair of the
 * firm's or the technical database. A press on one of the left panels switches the stacked page
 * through eventFilter and PokazKarte, which also moves the help topic. Each operation first checks
 * the database kind against its mask and asks the user to confirm. While the work runs, Zajetosc
 * marks the dialog busy, and closing, Esc and card switching are refused until it is cleared. A
 * scope guard in each operation restores the idle state on every exit.
 */
#include "shell/SerwisReanimacji.h"

#include "database/Firma.h"
#include "database/PlikiProgramu.h"
#include "database/dostep/Polaczenie.h"
#include "framework/core/Bledy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "framework/ui/Panele.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Help topic numbers. Tematy lists them in card order, so Tematy[k] must line up with KartaKopii,
// KartaKompaktowania and KartaNaprawy, and PokazKarte switches the dialog's help to that entry.
constexpr int TematKopii = 3430;
constexpr int TematKompaktowania = 3431;
constexpr int TematNaprawy = 3433;
constexpr int TematSerwisu = 3420;
constexpr int Tematy[] = {TematKopii, TematKompaktowania, TematNaprawy};

// Which database kinds an operation allows (bit n: kind n).
constexpr int MaskaKopii = 56;
// Worked: 24 is binary 11000, so it allows kinds 3 and 4. MaskaKopii's 56 (111000) adds kind 5,
// and MaskaNaprawy's 8 allows kind 3 alone.
constexpr int MaskaKompaktowania = 24;
constexpr int MaskaNaprawy = 8;

// Texts of one card. The panel caption uses '|' for a line break and opis uses '\r', while
// wykonaj, czekaj and wiecej label the button, the hidden busy line and the help link.
struct TopisKarty {
    const char* panel;
    const char* grupa;
    const char* wykonaj;
    const char* czekaj;
    const char* wiecej;
    const char* opis;
};

// Three entries read by index k up to LiczbaKart, so their count and order must match the card
// enum.
const TopisKarty kKarty[] = {
    {"Kopia zapasowa|bazy danych", "Wybierz bazę do skopiowania", "Wykonaj - utwórz kopię zapasową bazy danych",
     "Trwa wykonywanie kopii zapasowej  -  Czekaj ...", "Więcej informacji o kopii zapasowej bazy danych",
     "Funkcja, gwarantuje bezpieczeństwo danych  –  należy używać  CZĘSTO.\rJEDYNĄ  metodą naprawy uszkodzonej "
     "bazy  jest przywrócenie jej z kopii.\rPRZESTARZAŁA  kopia wymusza  uzupełnienie danych."},
    {"Kompaktowanie|bazy danych", "Wybierz bazę do upakowania", "Wykonaj - Kompaktuj (upakuj) bazę danych",
     "Trwa proces kompaktowania  -   Czekaj ...", "Więcej informacji o kompaktowaniu bazy danych",
     "Operacja pozwala odzyskać wolną przestrzeń po skasowanych danych.\rZmniejszony plik bazy danych jest mniej "
     "podatny na uszkodzenia oraz\rjego kopie zapasowe zajmują mniej miejsca.\r\rWykonuj kompaktowanie "
     "(upakowanie) regularnie.\rPatrz też \"Kopia zapasowa bazy danych\""},
    {"Naprawa uszkodzonej|bazy danych", "Wybierz bazę do naprawy", "Wykonaj - uruchom proces naprawy bazy",
     "Trwa proces naprawy bazy danych  -   Czekaj ...", "Więcej informacji o procesie naprawy bazy danych",
     "Operacja umożliwia naprawę bazy tylko dla  NIEKTÓRYCH  uszkodzeń.\rBezpieczeństwo gwarantuje TYLKO "
     "sporządzanie kopii zapasowej bazy\r(patrz temat: \"Kopia zapasowa bazy danych\")"},
};

// Decodes UTF-8 and turns the '\r' breaks of the card texts into '\n' for QLabel.
QString Wiersze(const char* tekst) { return QString::fromUtf8(tekst).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

} // namespace

// Builds one left panel and one stacked page per card. FtypBazy is read once here from the firm's
// connection description, and every SprawdzRodzajBazy check later uses it.
TservisReanimac::TservisReanimac(QWidget* wlasciciel, Tfirma& firma) : QDialog(wlasciciel), Ffirma(firma)
{
    setObjectName(QStringLiteral("TservisReanimac"));
    setWindowTitle(QStringLiteral(" Reanimacja baz danych"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    UstawTematPomocy(this, TematKopii);
    FtypBazy = Ffirma.OpisPolaczenia().Rodzaj;

    auto* uklad = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    Stos = new QStackedWidget(this);
    Stos->setAutoFillBackground(true);
    QPalette pal = Stos->palette();
    pal.setColor(QPalette::Window, KolorStylu(JestStylWin11() ? 98 : 11));
    Stos->setPalette(pal);
    std::vector<TMojPanel*> panele;
    for (int k = 0; k < LiczbaKart; ++k) {
        const TopisKarty& o = kKarty[k];
        auto* p = new TMojPanel(this);
        p->setCaption(QString::fromUtf8(o.panel).replace(QLatin1Char('|'), QLatin1Char('\n')));
        p->setMinimumSize(150, 60);
        // The dialog filters each panel's events, so a press on the panel switches cards.
        p->installEventFilter(this);
        Panele[k] = p;
        panele.push_back(p);
        lewa->addWidget(p);

        auto* karta = new QWidget(Stos);
        auto* u = new QVBoxLayout(karta);
        auto* opis = new QLabel(Wiersze(o.opis), karta);
        u->addWidget(opis);
        auto* ramka = new QGroupBox(QString::fromUtf8(o.grupa), karta);
        auto* ur = new QVBoxLayout(ramka);
        // Ids 0 and 1 are what WybranaBaza reads from checkedId. The firm's database is
        // preselected on every card.
        Wybor[k] = new QButtonGroup(ramka);
        auto* firmowa = new QRadioButton(QStringLiteral("Baza aktualnie otwartej firmy"), ramka);
        auto* techniczna = new QRadioButton(QStringLiteral("Wspólna dla firm  baza techniczna  \"BazaTechn\""), ramka);
        Wybor[k]->addButton(firmowa, 0);
        Wybor[k]->addButton(techniczna, 1);
        firmowa->setChecked(true);
        ur->addWidget(firmowa);
        ur->addWidget(techniczna);
        u->addWidget(ramka);
        // Only the backup card gets a target folder row. The edit is read-only, so the folder can
        // be set only through the "..." button and WybierzKatalog.
        if (k == KartaKopii) {
            u->addWidget(new QLabel(QStringLiteral("Wybierz katalog, do którego zostanie skopiowany plik bazy.\n"
                                                   "Uwaga ! -  Nie można wybrać podkatalogu programu płacowego."),
                                    karta));
            auto* wiersz = new QHBoxLayout;
            EdyKatKopia = new QLineEdit(karta);
            EdyKatKopia->setObjectName(QStringLiteral("EdyKatKopia"));
            EdyKatKopia->setReadOnly(true);
            BtnKatKopia = new QToolButton(karta);
            BtnKatKopia->setText(QStringLiteral("..."));
            wiersz->addWidget(EdyKatKopia, 1);
            wiersz->addWidget(BtnKatKopia);
            u->addLayout(wiersz);
            PolaczStrzezone(BtnKatKopia, &QToolButton::clicked, this, [this] { WybierzKatalog(); });
        }
        u->addWidget(new QLabel(QStringLiteral("Podczas operacji - programy WSZYSTKICH  użytkowników muszą\nbyć "
                                               "zamknięte.  Niespełnienie warunku grozi uszkodzeniem bazy !"),
                                karta));
        u->addWidget(new QLabel(QStringLiteral("Operacja dostępna tylko dla niektórych wersji programu"), karta));
        BtnWykonaj[k] = new QPushButton(QString::fromUtf8(o.wykonaj), karta);
        u->addWidget(BtnWykonaj[k]);
        LabCzekaj[k] = new QLabel(QString::fromUtf8(o.czekaj), karta);
        QFont f = LabCzekaj[k]->font();
        f.setBold(true);
        LabCzekaj[k]->setFont(f);
        // Stays hidden until Zajetosc shows it for the running operation.
        LabCzekaj[k]->hide();
        u->addWidget(LabCzekaj[k]);
        auto* wiecej = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromUtf8(o.wiecej)), karta);
        u->addWidget(wiecej);
        u->addStretch(1);
        Stos->addWidget(karta);
        // Captured by value, because k changes with each pass of the loop.
        const int temat = Tematy[k];
        PolaczStrzezone(wiecej, &QLabel::linkActivated, this, [temat](const QString&) { PokazPomoc(temat); });
    }
    lewa->addStretch(1);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij okno"), this);
    lewa->addWidget(BtnZamknij);
    uklad->addLayout(lewa);
    uklad->addWidget(Stos, 1);

    PolaczStrzezone(BtnWykonaj[KartaKopii], &QPushButton::clicked, this, [this] { KopiaBazy(); });
    PolaczStrzezone(BtnWykonaj[KartaKompaktowania], &QPushButton::clicked, this, [this] { KompaktujBaze(); });
    PolaczStrzezone(BtnWykonaj[KartaNaprawy], &QPushButton::clicked, this, [this] { NaprawBaze(); });
    // The lambda ignores the click while an operation runs, matching closeEvent and reject.
    connect(BtnZamknij, &QPushButton::clicked, this, [this] {
        if (!Fzajety)
            accept();
    });

    UstawWygladFormy(this);
    Karty.Inicjuj(panele, true, 2, true, false);
    // Opens on the backup card, which also sets Fkarta and the help topic.
    PokazKarte(KartaKopii);
}

TservisReanimac::~TservisReanimac() { Karty.Zniszcz(); }

void TservisReanimac::PokazKarte(int karta)
{
    // An index outside 0..LiczbaKart-1 is ignored, leaving the current card as it is.
    if (karta < 0 || karta >= LiczbaKart)
        return;
    Karty.Ustaw(Panele[karta]);
    Stos->setCurrentIndex(karta);
    Fkarta = karta;
    UstawTematPomocy(this, Tematy[karta]);
}

bool TservisReanimac::eventFilter(QObject* o, QEvent* e)
{
    // While busy, panel presses pass to QDialog unchanged, so the card cannot switch
    // mid-operation. Otherwise a press on a panel is consumed after switching.
    if (e->type() == QEvent::MouseButtonPress && !Fzajety)
        for (int k = 0; k < LiczbaKart; ++k)
            if (o == Panele[k]) {
                PokazKarte(k);
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void TservisReanimac::closeEvent(QCloseEvent* e)
{
    // The window's close button is refused while an operation runs.
    if (Fzajety)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TservisReanimac::reject()
{
    // Esc and any other reject do nothing while busy.
    if (!Fzajety)
        QDialog::reject();
}

Polaczenie* TservisReanimac::WybranaBaza(int karta) const
{
    // Id 1 picks the shared technical database. Any other id, including -1 when nothing is
    // checked, picks the firm's database.
    return Wybor[karta]->checkedId() == 1 ? Ffirma.Instalacja().BazaTechniczna().Baza() : Ffirma.Baza();
}

QString TservisReanimac::NazwaKopii(const QString& plikBazy)
{
    // Only the file name is kept and the folder is dropped. For ".../kadry.fdb" the result is
    // "kadry_", the day as yyyy.MM.dd, then ".fdb". A name without an extension gets no trailing
    // dot.
    const QFileInfo f(plikBazy);
    const QString rozszerzenie = f.suffix();
    // The day comes from ProcesProgramu().DzisData, not from the system clock.
    const QDate dzis = QDateZDaty(ProcesProgramu().DzisData);
    return f.completeBaseName() + QLatin1Char('_') + dzis.toString(QStringLiteral("yyyy.MM.dd")) +
           (rozszerzenie.isEmpty() ? QString() : QLatin1Char('.') + rozszerzenie);
}

void TservisReanimac::SprawdzRodzajBazy(int maska)
{
    // Worked: with FtypBazy 4 and mask 24, 1 << 4 is 16 and 24 & 16 is nonzero, so the operation
    // goes on. With mask 8 the result is 0, so it is refused.
    if (maska & (1 << FtypBazy))
        return;
    KomunikatOkna(this, QStringLiteral("Operacja nie dotyczy tej wersji programu"));
    // Callers continue past this call as if the operation ended once the message was shown.
    Przerwij();
}

void TservisReanimac::Zajetosc(int karta, bool tak)
{
    // Fzajety is read by closeEvent, reject, eventFilter and the close button.
    Fzajety = tak;
    BtnZamknij->setEnabled(!tak);
    BtnWykonaj[karta]->setEnabled(!tak);
    LabCzekaj[karta]->setVisible(tak);
    if (tak) {
        // The override cursor must be restored once for each time it is set. That is why the
        // operations' scope guards test Fzajety before calling Zajetosc(false).
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the wait line and cursor paint before the long database call, while clicks and keys
        // stay excluded.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TservisReanimac::KopiaBazy()
{
    // Checks run in order: database kind, confirmation, a chosen folder, a folder outside the
    // program, and no file yet with today's copy name.
    SprawdzRodzajBazy(MaskaKopii);
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("Do nazwy kopii bazy zostanie dopisana|aktualna data w formie: "
                                            "\"_rrrr.mm.dd\"||      Czy wykonać kopię zapasową ?"),
                             1))
        return;
    Polaczenie* baza = WybranaBaza(KartaKopii);
    const QString folder = EdyKatKopia->text().trimmed();
    WymagajKomunikatOkna(this, !folder.isEmpty(), QStringLiteral("Nie wybrano katalogu kopii zapasowej"));
    QString katalog;
    try {
        // A folder inside the program's paths raises EMojeBledy, which is turned into a message
        // and a stop.
        katalog = SprawdzKatalogPozaProgramem(Ffirma.Instalacja().Sciezki(), folder);
    } catch (const EMojeBledy&) {
        KomunikatOkna(this, QStringLiteral("Katalog nie może być podkatalogiem programu."));
        Przerwij();
    }
    // Ensures the separator exists, so katalog plus the file name forms one path.
    if (!katalog.endsWith(QLatin1Char('/')))
        katalog += QLatin1Char('/');
    const QString cel = katalog + NazwaKopii(baza->BazaDanych);
    WymagajKomunikatOkna(this, !IstniejeWpis(cel),
                         QStringLiteral("XWybrany katalog zawiera już kopię z dzisiejszą datą."));
    Zajetosc(KartaKopii, true);
    // Restores the idle state if something escapes the try below. On the normal and caught paths
    // Zajetosc(false) has already run, so the guard sees Fzajety false and does nothing.
    const auto koniec = qScopeGuard([this] {
        if (Fzajety)
            Zajetosc(KartaKopii, false);
    });
    try {
        // Never over a copy that appeared since the check.
        ZapiszKopieBazy(*baza, cel, false);
    } catch (std::exception& e) {
        // Cleared before the message, so the wait cursor is gone while the message shows.
        Zajetosc(KartaKopii, false);
        KomunikatOkna(this, QStringLiteral("XNIE wykonano kopii zapasowej z powodu błędu."));
        PokazWyjatek(e);
        return;
    }
    Zajetosc(KartaKopii, false);
    KomunikatOkna(this, QStringLiteral("Wykonano kopię zapasową bazy danych:|") + cel);
}

void TservisReanimac::KompaktujBaze()
{
    SprawdzRodzajBazy(MaskaKompaktowania);
    if (!PytanieOkAnulujOkna(this, QStringLiteral("Czy wykonać proces kompaktowania bazy ?"), 1))
        return;
    Polaczenie* baza = WybranaBaza(KartaKompaktowania);
    Zajetosc(KartaKompaktowania, true);
    const auto koniec = qScopeGuard([this] {
        if (Fzajety)
            Zajetosc(KartaKompaktowania, false);
    });
    try {
        // Opens the connection first if it is closed, then runs the statement returned by
        // TekstVacuum on it.
        if (!baza->Polaczone())
            baza->Polacz();
        baza->Wykonaj(TtekstSQL(TekstVacuum()));
    } catch (std::exception& e) {
        Zajetosc(KartaKompaktowania, false);
        KomunikatOkna(this, QStringLiteral("!Nie wykonano kompaktowania z powodu błędu."));
        PokazWyjatek(e);
        return;
    }
    Zajetosc(KartaKompaktowania, false);
    KomunikatOkna(this, QStringLiteral("Wykonano kompaktowanie bazy danych"));
}

void TservisReanimac::NaprawBaze()
{
    // No engine of this program repairs a database file; SQLite is refused here.
    SprawdzRodzajBazy(MaskaNaprawy);
}

void TservisReanimac::WybierzKatalog()
{
    // The folder dialog starts in the current folder only if it still exists as a directory.
    // Otherwise it starts with an empty path.
    QString katalog = EdyKatKopia->text().trimmed();
    if (!QFileInfo(katalog).isDir())
        katalog.clear();
    // The :: qualifier reaches the free function, since the unqualified name would find this
    // member. The edit changes only when the dialog reports a choice.
    if (::WybierzKatalog(QStringLiteral("Wybierz katalog do zapisu kopii zapasowej bazy danych"), katalog, this))
        EdyKatKopia->setText(katalog);
}

void StartReanimacja(QWidget* wlasciciel, Tfirma& firma)
{
    // Any kind other than these three is refused before a window is built.
    const TtypBazy typ = firma.OpisPolaczenia().Rodzaj;
    WymagajKomunikat(typ == BazyAccess || typ == BazySQLite || typ == BazyFireBd,
                     QStringLiteral("!Ten typ bazy nie jest obsługiwany."));
    // Lives on the stack: exec blocks until the dialog closes, and the dialog is destroyed on
    // return.
    TservisReanimac okno(wlasciciel, firma);
    okno.exec();
}

void WywolajReanimacje(QWidget* wlasciciel, Tfirma& firma) { StartReanimacja(wlasciciel, firma); }
