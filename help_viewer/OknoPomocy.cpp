#include "help_viewer/OknoPomocy.h"

#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

#include <unistd.h>

TotwarcieAdresu HakOtwarciaAdresuPomocy = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };

namespace {

const char* const TekstLadowania = "TRWA ŁADOWANIE DOKUMENTU  -  CZEKAJ .....";
const int NajdluzszaLinia = 64;     // bytes of a request line
const int CzasPolecenia = 1000;     // ms a connection may stay silent
const int RolaPozycji = Qt::UserRole;

QString Gradient(int odWiersza, int doWiersza)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(KolorStylu(odWiersza).name(), KolorStylu(doWiersza).name());
}

// The address (folder + relative path) of a page's URL, anchor left out.
QString UrlNaPlik(const QUrl& adres)
{
    if (adres.scheme() == u"qrc")
        return u':' + QDir::cleanPath(adres.path());
    return adres.isLocalFile() ? QDir::cleanPath(adres.toLocalFile()) : QString();
}

} // namespace

QVariant TprzegladarkaPomocy::loadResource(int typ, const QUrl& adres)
{
    const QUrl pelny = adres.isRelative() ? source().resolved(adres) : adres;
    if (Dozwolony && !Dozwolony(pelny))
        return {};
    return QTextBrowser::loadResource(typ, pelny);
}

TQuorvexHelperXP::TQuorvexHelperXP(const QString& folder, const QString& nazwaSpisu, QWidget* rodzic)
    : QMainWindow(rodzic), Ffolder(folder.endsWith(u'/') ? folder : folder + u'/'), FnazwaSpisu(nazwaSpisu)
{
    setObjectName(QLatin1String(KlasaPomocy));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    InicjujStylAplikacji(false);

    Fstrony = new QStackedWidget(this);
    Fstrony->addWidget(StronaSpisu());
    Fstrony->addWidget(StronaDokumentu());
    setCentralWidget(Fstrony);
    UstawWygladFormy(this);
    setWindowTitle(PowitaniePomocy());
    Fstrony->setCurrentIndex(0);
    UstawKolory();

    const QRect ekran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(SkalujWartosc(800, this), qMax(SkalujWartosc(300, this), ekran.height() - SkalujWartosc(40, this)));
    move(5, 5);
    Przycisk(QStringLiteral("Wstecz"))->setEnabled(false);
    Przycisk(QStringLiteral("Dalej"))->setEnabled(false);
}

TQuorvexHelperXP::~TQuorvexHelperXP()
{
    Fopisy.czysc();
}

QWidget* TQuorvexHelperXP::StronaSpisu()
{
    auto* strona = new QWidget(Fstrony);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* pasek = new QWidget;
    pasek->setObjectName(QStringLiteral("PasekSpisu"));
    auto* up = new QHBoxLayout(pasek);
    FetykietaSpisu = new QLabel(QStringLiteral("Spis treści"));
    FetykietaSpisu->setObjectName(QStringLiteral("EtykietaSpisu"));
    up->addWidget(FetykietaSpisu);
    up->addStretch();
    const std::pair<const char*, const char*> przyciski[] = {
        {"Zawartosc", "Zawartość    "},
        {"Rozwin", " Rozwiń spis  "},
        {"Zwin", "Zwiń spis      "},
        {"ZamknijSpis", "Zamknij        "},
    };
    for (const auto& [nazwa, tekst] : przyciski) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QString::fromUtf8(tekst));
        b->setAutoRaise(true);
        up->addWidget(b);
    }
    uklad->addWidget(pasek);

    Fdrzewo = new QTreeWidget;
    Fdrzewo->setObjectName(QStringLiteral("Drzewo"));
    Fdrzewo->setHeaderHidden(true);
    Fdrzewo->setIndentation(22);
    Fdrzewo->setRootIsDecorated(false);
    Fdrzewo->setItemsExpandable(true);
    Fdrzewo->setExpandsOnDoubleClick(false);
    Fdrzewo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Fdrzewo->setMouseTracking(true);
    Fdrzewo->installEventFilter(this);
    uklad->addWidget(Fdrzewo, 1);

    connect(Fdrzewo, &QTreeWidget::itemClicked, this,
            TslotStrzezony{[this](QTreeWidgetItem* w) { OtworzWezel(w); }});
    connect(Przycisk(QStringLiteral("Zawartosc")), &QToolButton::clicked, this,
            [this] { Fstrony->setCurrentIndex(1); });
    connect(Przycisk(QStringLiteral("Rozwin")), &QToolButton::clicked, this, TslotStrzezony{[this] {
                Fdrzewo->expandAll();
                if (Fdrzewo->topLevelItemCount() > 0)
                    Fdrzewo->scrollToItem(Fdrzewo->topLevelItem(0), QAbstractItemView::PositionAtTop);
                for (QTreeWidgetItemIterator it(Fdrzewo); *it; ++it)
                    UstawObrazWezla(*it);
            }});
    connect(Przycisk(QStringLiteral("Zwin")), &QToolButton::clicked, this, TslotStrzezony{[this] {
                Fdrzewo->collapseAll();
                for (QTreeWidgetItemIterator it(Fdrzewo); *it; ++it)
                    UstawObrazWezla(*it);
            }});
    connect(Przycisk(QStringLiteral("ZamknijSpis")), &QToolButton::clicked, this, &QWidget::close);
    return strona;
}

QWidget* TQuorvexHelperXP::StronaDokumentu()
{
    auto* strona = new QWidget(Fstrony);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* pasek = new QWidget;
    pasek->setObjectName(QStringLiteral("PasekDokumentu"));
    auto* up = new QHBoxLayout(pasek);
    const std::pair<const char*, const char*> przyciski[] = {
        {"Tematy", " Tematy    "},     {"Wstecz", " Wstecz   "},     {"Dalej", " Dalej   "},
        {"Powieksz", " Powiększ   "}, {"Zmniejsz", " Zmniejsz   "}, {"Drukuj", "Drukuj   "},
        {"Zamknij", " Zamknij   "},
    };
    for (const auto& [nazwa, tekst] : przyciski) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QString::fromUtf8(tekst));
        b->setAutoRaise(true);
        up->addWidget(b);
    }
    up->addStretch();
    uklad->addWidget(pasek);

    Fprzegladarka = new TprzegladarkaPomocy;
    Fprzegladarka->setObjectName(QStringLiteral("Przegladarka"));
    Fprzegladarka->setOpenLinks(false);
    Fprzegladarka->Dozwolony = [this](const QUrl& u) { return WFolderze(u); };
    FbazowaCzcionka = Fprzegladarka->font().pointSizeF();
    uklad->addWidget(Fprzegladarka, 1);

    Fstatus = new QLabel;
    Fstatus->setObjectName(QStringLiteral("Status"));
    Fstatus->setMinimumHeight(SkalujWartosc(20, this));
    uklad->addWidget(Fstatus);

    connect(Fprzegladarka, &QTextBrowser::anchorClicked, this,
            TslotStrzezony{[this](const QUrl& u) { OtworzLink(u); }});
    connect(Fprzegladarka, &QTextBrowser::backwardAvailable, Przycisk(QStringLiteral("Wstecz")),
            &QWidget::setEnabled);
    connect(Fprzegladarka, &QTextBrowser::forwardAvailable, Przycisk(QStringLiteral("Dalej")),
            &QWidget::setEnabled);
    connect(Fprzegladarka, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) {
        if (!u.isEmpty())
            FostatniPliHtml = UrlNaPlik(u);
    });
    connect(Przycisk(QStringLiteral("Tematy")), &QToolButton::clicked, this,
            [this] { Fstrony->setCurrentIndex(0); });
    connect(Przycisk(QStringLiteral("Wstecz")), &QToolButton::clicked, Fprzegladarka, &QTextBrowser::backward);
    connect(Przycisk(QStringLiteral("Dalej")), &QToolButton::clicked, Fprzegladarka, &QTextBrowser::forward);
    connect(Przycisk(QStringLiteral("Powieksz")), &QToolButton::clicked, this, TslotStrzezony{[this] { Powieksz(); }});
    connect(Przycisk(QStringLiteral("Zmniejsz")), &QToolButton::clicked, this, TslotStrzezony{[this] { Zmniejsz(); }});
    connect(Przycisk(QStringLiteral("Drukuj")), &QToolButton::clicked, this, TslotStrzezony{[this] { Drukuj(); }});
    connect(Przycisk(QStringLiteral("Zamknij")), &QToolButton::clicked, this, &QWidget::close);
    return strona;
}

void TQuorvexHelperXP::UstawKolory()
{
    // Under one of the program's window styles the style's own colours stand.
    QString arkusz = QStringLiteral("QWidget#PasekSpisu, QWidget#PasekDokumentu { background: %1; }"
                                    "QToolButton:hover { background: %2; }"
                                    "QLabel#Status { background: %3; }"
                                    "QTreeWidget#Drzewo::branch { image: none; border-image: none; }")
                         .arg(Gradient(51, 111), KolorStylu(53).name(), Gradient(116, 116));
    if (!JestStylVCL()) {
        arkusz += QStringLiteral("QMainWindow { background: %1; }"
                                 "QLabel#EtykietaSpisu { color: %2; font-weight: bold; }"
                                 "QTreeWidget#Drzewo { background: %3; color: %4; }")
                      .arg(KolorStylu(112).name(), KolorStylu(115).name(), KolorStylu(113).name(),
                           KolorStylu(114).name());
    }
    setStyleSheet(arkusz);
}

QTextBrowser* TQuorvexHelperXP::Przegladarka() const
{
    return Fprzegladarka;
}

QToolButton* TQuorvexHelperXP::Przycisk(const QString& nazwa) const
{
    return findChild<QToolButton*>(nazwa);
}

QString TQuorvexHelperXP::Nasluchuj()
{
    if (!Fserwer) {
        Fserwer = new QLocalServer(this);
        connect(Fserwer, &QLocalServer::newConnection, this, TslotStrzezony{[this] { NowePolaczenie(); }});
    }
    if (Fserwer->isListening())
        return {};
    // A socket left by a viewer that crashed is replaced: the caller holds the lock and found nobody greeting.
    return OtworzKanal(*Fserwer, NazwaSerweraPomocy());
}

void TQuorvexHelperXP::NowePolaczenie()
{
    while (QLocalSocket* s = Fserwer->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // Requests come only from this user's own programs.
        if (!PartnerUzytkownika(*s, ::getuid())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        // One line within the bound, else the connection drops.
        QTimer::singleShot(CzasPolecenia, s, [s] { s->abort(); });
        connect(s, &QLocalSocket::readyRead, this, TslotStrzezony{[this, s] { CzytajPolecenie(s); }});
        s->write(PowitaniePomocy().toUtf8() + '\n');
        s->flush();
    }
}

void TQuorvexHelperXP::CzytajPolecenie(QLocalSocket* s)
{
    const QByteArray dane = s->peek(s->bytesAvailable());
    const int koniec = dane.indexOf('\n');
    if (koniec < 0) {
        if (dane.size() > NajdluzszaLinia)
            s->abort();
        return;
    }
    QByteArray linia = s->read(koniec + 1);
    s->disconnectFromServer();
    linia.chop(1);
    if (linia.endsWith('\r'))
        linia.chop(1);
    if (linia.size() > NajdluzszaLinia)
        return;
    if (linia == "CLOSE") {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (!linia.startsWith("TOPIC "))
        return;
    bool ok = false;
    const int n = linia.mid(6).toInt(&ok);
    if (!ok)
        return;
    // An error while serving a request leaves the viewer as it was.
    try {
        ObsluzTemat(qMax(0, n));
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    } catch (...) {
    }
}

void TQuorvexHelperXP::Laduj()
{
    Fopisy.WczytajSpis(Ffolder, FnazwaSpisu);
    LadujDrzewo();
    FHELPER_GOTOWY = true;
    Fdrzewo->update();
    if (FostatniLparam >= 0)
        ObsluzTemat(FostatniLparam);
}

void TQuorvexHelperXP::LadujDrzewo()
{
    Fdrzewo->clear();
    QString tytuly;
    Fopisy.WydajTytuly(tytuly);
    if (Fopisy.Liczba() == 0)
        return;
    const QStringList linie = tytuly.split(QStringLiteral("\r\n"));
    QVector<QTreeWidgetItem*> rodzice; // rodzice[k]: the last node of level k
    for (int i = 0; i < linie.size(); ++i) {
        // A title more than one level deeper than the one before it is taken as one level deeper.
        const int poziom = qMin(TopisyStrukt::PoziomTytulu(linie[i]), static_cast<int>(rodzice.size()));
        rodzice.resize(poziom);
        auto* wezel = poziom == 0 ? new QTreeWidgetItem(Fdrzewo) : new QTreeWidgetItem(rodzice.last());
        wezel->setText(0, linie[i].mid(TopisyStrukt::PoziomTytulu(linie[i])));
        wezel->setData(0, RolaPozycji, i);
        rodzice.append(wezel);
    }
    for (QTreeWidgetItemIterator it(Fdrzewo); *it; ++it)
        UstawObrazWezla(*it);
}

void TQuorvexHelperXP::UstawObrazWezla(QTreeWidgetItem* wezel)
{
    if (FobrazyWezlow.isEmpty())
        for (const QStyle::StandardPixmap p : {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon})
            FobrazyWezlow << style()->standardIcon(p);
    wezel->setIcon(0, FobrazyWezlow[wezel->childCount() == 0 ? 2 : wezel->isExpanded() ? 1 : 0]);
}

void TQuorvexHelperXP::OtworzWezel(QTreeWidgetItem* wezel)
{
    if (!wezel)
        return;
    if (wezel->childCount() > 0) {
        wezel->setExpanded(!wezel->isExpanded());
        UstawObrazWezla(wezel);
        Fdrzewo->setCurrentItem(wezel);
        return;
    }
    PokazPozycje(wezel->data(0, RolaPozycji).toInt());
}

bool TQuorvexHelperXP::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Fdrzewo && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Escape) {
            close();
            return true;
        }
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            Strzez([this] { OtworzWezel(Fdrzewo->currentItem()); });
            return true;
        }
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TQuorvexHelperXP::ObsluzTemat(int n)
{
    if (!FHELPER_GOTOWY) {
        FostatniLparam = n;
        return;
    }
    PokazPozycje(n == 0 ? 0 : Fopisy.PozycKontekstu(n));
    const QString tytul = Fprzegladarka->documentTitle();
    emit PokazanoTemat(n, tytul);
    if (OdpowiedziTestoweWlaczone())
        std::fprintf(stderr, "[pomoc] %d %s\n", n, tytul.toUtf8().constData());
}

QUrl TQuorvexHelperXP::AdresNaUrl(const QString& adres) const
{
    const QString plik = adres.section(u'#', 0, 0);
    QUrl url = plik.startsWith(QStringLiteral(":/")) ? QUrl(QStringLiteral("qrc") + plik) : QUrl::fromLocalFile(plik);
    const int krzyzyk = adres.indexOf(u'#');
    if (krzyzyk >= 0)
        url.setFragment(adres.mid(krzyzyk + 1));
    return url;
}

bool TQuorvexHelperXP::WFolderze(const QUrl& adres) const
{
    if (adres.scheme() == u"qrc")
        return Ffolder.startsWith(QStringLiteral(":/")) && UrlNaPlik(adres).startsWith(Ffolder);
    if (!adres.isLocalFile() || Ffolder.startsWith(QStringLiteral(":/")))
        return false;
    return JestWfolderze(adres.toLocalFile(), Ffolder);
}

bool TQuorvexHelperXP::JestDokument() const
{
    return !Fprzegladarka->document()->isEmpty();
}

void TQuorvexHelperXP::PokazBrakStrony(const TopisyStrukt::TrekStru& w)
{
    const QString adres = w.AdresURL.isEmpty()
                              ? QStringLiteral("wiersz %1 spisu tematów").arg(w.NrLinii)
                              : w.AdresURL.section(u'#', 0, 0).mid(Ffolder.size());
    const QString spis = Fopisy.Liczba() > 0 ? AdresNaUrl(Fopisy.aURLpozycji(0)).toString() : QString();
    Fprzegladarka->setHtml(
        QStringLiteral("<html><head><title>Nie znaleziono strony pomocy</title></head><body>"
                       "<h2>Nie znaleziono strony pomocy</h2><p>Strona „%1” (wiersz %2 spisu tematów) nie istnieje "
                       "w zestawie pomocy albo wskazuje miejsce poza nim.</p>"
                       "<p><a href=\"%3\">Przejdź do spisu treści</a></p></body></html>")
            .arg(adres.toHtmlEscaped())
            .arg(w.NrLinii)
            .arg(spis.toHtmlEscaped()));
    FostatniPliHtml.clear();
}

void TQuorvexHelperXP::PokazPozycje(int i)
{
    Fstrony->setCurrentIndex(1);
    if (Fopisy.Liczba() == 0) {
        // An empty index: the blank page.
        Fprzegladarka->clear();
        FostatniPliHtml.clear();
        return;
    }
    const TopisyStrukt::TrekStru& w = Fopisy.Pozycja(i);
    const QString plik = w.AdresURL.section(u'#', 0, 0);
    // A page whose file leads out of the help set (a link) is refused by the
    // browser and would show nothing: it is reported as missing.
    const QUrl url = AdresNaUrl(w.AdresURL);
    if (w.AdresURL.isEmpty() || !QFileInfo(plik).isFile() || !WFolderze(url)) {
        PokazBrakStrony(w);
        return;
    }
    if (plik == FostatniPliHtml) {
        // The same file: only the place changes.
        if (url.hasFragment())
            Fprzegladarka->scrollToAnchor(url.fragment());
        return;
    }
    Fstatus->setText(QString::fromUtf8(TekstLadowania));
    Fstatus->repaint();
    Fprzegladarka->setSource(url);
    ++Fzaladowania;
    Fstatus->clear();
    FostatniPliHtml = plik;
}

void TQuorvexHelperXP::OtworzLink(const QUrl& adres)
{
    const QString schemat = adres.scheme().toLower();
    if (schemat == u"http" || schemat == u"https" || schemat == u"mailto") {
        if (HakOtwarciaAdresuPomocy)
            HakOtwarciaAdresuPomocy(adres);
        return;
    }
    QUrl cel = adres;
    if (adres.isRelative()) {
        const QUrl zrodlo = Fprzegladarka->source().isEmpty() ? AdresNaUrl(Ffolder) : Fprzegladarka->source();
        cel = zrodlo.resolved(adres);
    }
    if (!WFolderze(cel)) {
        Komunikat(QStringLiteral("!Tego odnośnika nie można otworzyć:|%1|Pomoc otwiera tylko strony swojego zestawu "
                                 "oraz adresy http, https i mailto.")
                      .arg(adres.toString()));
        return;
    }
    const QString plik = UrlNaPlik(cel);
    if (plik == FostatniPliHtml && cel.hasFragment()) {
        Fprzegladarka->scrollToAnchor(cel.fragment());
        return;
    }
    if (!QFileInfo(plik).isFile()) {
        TopisyStrukt::TrekStru brak;
        brak.AdresURL = plik;
        PokazBrakStrony(brak);
        return;
    }
    Fprzegladarka->setSource(cel);
    ++Fzaladowania;
    FostatniPliHtml = plik;
}

void TQuorvexHelperXP::UstawZoom(int z)
{
    QFont f = Fprzegladarka->font();
    f.setPointSizeF(FbazowaCzcionka * z / 100.0);
    Fprzegladarka->setFont(f);
    FaktualnyZoom = z;
}

void TQuorvexHelperXP::Powieksz()
{
    if (!JestDokument()) {
        Komunikat(QStringLiteral("!Brak załadowanego dokumentu"));
        return;
    }
    UstawZoom(qMin(500, FaktualnyZoom + 25));
}

void TQuorvexHelperXP::Zmniejsz()
{
    if (!JestDokument()) {
        Komunikat(QStringLiteral("!Brak załadowanego dokumentu"));
        return;
    }
    UstawZoom(qMax(50, FaktualnyZoom - 25));
}

void TQuorvexHelperXP::Drukuj()
{
    if (!JestDokument()) {
        Komunikat(QStringLiteral("!Brak załadowanego dokumentu"));
        return;
    }
    auto drukarka = std::make_shared<Tdrukarka>();
    auto* podglad = new QPrintPreviewDialog(drukarka->Qdrukarka(), this);
    podglad->setObjectName(QStringLiteral("PodgladWydruku"));
    podglad->setAttribute(Qt::WA_DeleteOnClose);
    connect(podglad, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { Fprzegladarka->document()->print(p); });
    // The sheet lives as long as the preview that prints on its printer.
    connect(podglad, &QObject::destroyed, this, [drukarka] {});
    podglad->open();
}
