#include "dialogs/Edytorek.h"

#include "dialogs/DialogiEdytora.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "dialogs/Zegary.h"
#include "dialogs/Kontekst.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/Pisownia.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/System.h"
#include "framework/core/UstawieniaEdytora.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QPointer<Tedytorek> GedytorPubliczny;

const QStringList& Interlinie()
{
    static const QStringList l{QStringLiteral("interlinia = 1"), QStringLiteral("interlinia = 1,25"),
                               QStringLiteral("interlinia = 1,5"), QStringLiteral("interlinia = 1,75"),
                               QStringLiteral("interlinia = 2")};
    return l;
}

const QString kObslugaArchiwum = QStringLiteral("Obsługa archiwum");
const QString kFiltrRtf = QStringLiteral("Tekst formatowany  (*.rtf)|*.rtf");

// The formatting actions plain-text mode hides.
const char* const kFormatowanie[] = {
    "AkcjaLewo", "AkcjaCenter", "AkcjaPrawo", "AkcjaInterlin", "AkcjaPunktuj", "AkcjaBold", "AkcjaItalic",
    "AkcjaUnder", "AkcjaPrzekresl", "AkcjaFont", "AkcjaFontMono", "AkcjaKolor", "AkcjaKolor1", "AkcjaKolorTla",
    "AkcjaAkapit", "AkcjaTabulat", "AkcjaZawijaj", "AkcjaPisownia", "AkcjaDodatkowe", "AkcjaDosun", "AkcjaOdsun",
    "AkcjaPodzial"};

// The non-blank run of text around a position of a block.
QString SlowoWpozycji(const QTextCursor& k)
{
    const QString t = k.block().text();
    int p = k.positionInBlock();
    if (p >= t.size() || (p > 0 && t.at(p).isSpace() && !t.at(p - 1).isSpace()))
        --p;
    if (p < 0 || p >= t.size() || t.at(p).isSpace())
        return QString();
    int a = p, b = p;
    while (a > 0 && !t.at(a - 1).isSpace())
        --a;
    while (b < t.size() && !t.at(b).isSpace())
        ++b;
    return t.mid(a, b - a);
}

// Web addresses look like links on the screen only: the formats live in the
// layout, so no anchor enters the document, its RTF or its printout.
class TwidokLinkow : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& tekst) override
    {
        if (!tekst.contains(u'.'))
            return;
        static const QRegularExpression adres(QStringLiteral("(?:https?://|www\\.)[^\\s]+"),
                                              QRegularExpression::CaseInsensitiveOption);
        QTextCharFormat link;
        link.setForeground(QColor(0, 0, 255));
        link.setFontUnderline(true);
        for (auto it = adres.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            bool odmowa = false;
            if (!AdresLinku(m.captured(), odmowa).isEmpty() && !odmowa)
                setFormat(int(m.capturedStart()), int(m.capturedLength()), link);
        }
    }
};

// Small drawn pictures of the formatting buttons: a letter in its style, or
// the lines of an alignment.
QIcon IkonaLitery(const QString& litera, const std::function<void(QFont&)>& styl, const QColor& kolor = Qt::black)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter m(&p);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(15);
    styl(f);
    m.setFont(f);
    m.setPen(kolor);
    m.drawText(p.rect(), Qt::AlignCenter, litera);
    return QIcon(p);
}

QIcon IkonaWyrownania(int rodzaj) // 1 left, 2 right, 3 centre, 4 justified
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QPen(Qt::black, 1.5));
    const int dlugosci[] = {16, 10, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int d = rodzaj == 4 ? 16 : dlugosci[i];
        const int x = rodzaj == 1 || rodzaj == 4 ? 2 : rodzaj == 2 ? 18 - d : (20 - d) / 2;
        m.drawLine(x, 4 + 4 * i, x + d, 4 + 4 * i);
    }
    return QIcon(p);
}

QIcon IkonaRysowana(const std::function<void(QPainter&)>& rysuj)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(40, 40, 40), 1.2));
    rysuj(m);
    return QIcon(p);
}

void NadajIkony(TEdyrama& r, QStyle* styl)
{
    const auto A = [&r](const char* n) { return r.Akcja(QString::fromLatin1(n)); };
    const auto nic = [](QFont&) {};
    A("AkcjaBold")->setIcon(IkonaLitery(QStringLiteral("B"), [](QFont& f) { f.setBold(true); }));
    A("AkcjaItalic")->setIcon(IkonaLitery(QStringLiteral("I"), [](QFont& f) { f.setItalic(true); }));
    A("AkcjaUnder")->setIcon(IkonaLitery(QStringLiteral("U"), [](QFont& f) { f.setUnderline(true); }));
    A("AkcjaPrzekresl")->setIcon(IkonaLitery(QStringLiteral("S"), [](QFont& f) { f.setStrikeOut(true); }));
    A("AkcjaFont")->setIcon(IkonaLitery(QStringLiteral("F"), nic));
    A("AkcjaFontMono")->setIcon(IkonaLitery(QStringLiteral("M"), [](QFont& f) { f.setFamily(QStringLiteral("DejaVu Sans Mono")); }));
    A("AkcjaKolor1")->setIcon(IkonaLitery(QStringLiteral("A"), [](QFont& f) { f.setBold(true); }, QColor(200, 0, 0)));
    A("AkcjaKolorTla")->setIcon(IkonaLitery(QStringLiteral("ab"), nic, QColor(0, 0, 160)));
    A("AkcjaAkapit")->setIcon(IkonaLitery(QStringLiteral("¶"), nic));
    A("AkcjaTabulat")->setIcon(IkonaLitery(QStringLiteral("T"), [](QFont& f) { f.setUnderline(true); }));
    A("AkcjaDosun")->setIcon(IkonaLitery(QStringLiteral("«"), nic));
    A("AkcjaOdsun")->setIcon(IkonaLitery(QStringLiteral("»"), nic));
    A("AkcjaLewo")->setIcon(IkonaWyrownania(1));
    A("AkcjaPrawo")->setIcon(IkonaWyrownania(2));
    A("AkcjaCenter")->setIcon(IkonaWyrownania(3));
    if (r.AkcjaWyjust)
        r.AkcjaWyjust->setIcon(IkonaWyrownania(4));
    A("AkcjaPowieksz")->setIcon(IkonaLitery(QStringLiteral("+"), [](QFont& f) { f.setBold(true); }));
    A("AkcjaPunktuj")->setIcon(IkonaLitery(QStringLiteral("•"), nic));
    A("AkcjaDrukuj")->setIcon(IkonaRysowana([](QPainter& m) {
        m.setBrush(Qt::white);
        m.drawRect(QRectF(5.5, 2.5, 9, 6));
        m.setBrush(QColor(170, 170, 180));
        m.drawRoundedRect(QRectF(2.5, 8.5, 15, 7), 1.5, 1.5);
        m.setBrush(Qt::white);
        m.drawRect(QRectF(5.5, 13.5, 9, 5));
    }));
    A("AkcjaKopiuj")->setIcon(IkonaRysowana([](QPainter& m) {
        m.setBrush(Qt::white);
        m.drawRect(QRectF(3.5, 2.5, 9, 11));
        m.drawRect(QRectF(7.5, 6.5, 9, 11));
    }));
    A("AkcjaWklej")->setIcon(IkonaRysowana([](QPainter& m) {
        m.setBrush(QColor(205, 170, 110));
        m.drawRect(QRectF(3.5, 3.5, 12, 14));
        m.setBrush(Qt::white);
        m.drawRect(QRectF(7.5, 7.5, 9, 10));
        m.setBrush(QColor(120, 120, 120));
        m.drawRect(QRectF(6.5, 1.5, 6, 3));
    }));
    A("AkcjaWytnij")->setIcon(IkonaRysowana([](QPainter& m) {
        m.drawLine(QPointF(6, 2), QPointF(13, 13));
        m.drawLine(QPointF(14, 2), QPointF(7, 13));
        m.drawEllipse(QPointF(6, 15.5), 2.5, 2.5);
        m.drawEllipse(QPointF(14, 15.5), 2.5, 2.5);
    }));
    A("AkcjaCalosc")->setIcon(IkonaRysowana([](QPainter& m) {
        m.setPen(QPen(QColor(40, 40, 40), 1, Qt::DotLine));
        m.drawRect(QRectF(2.5, 2.5, 15, 15));
        m.setPen(QPen(QColor(40, 40, 40), 1.2));
        for (int y : {7, 10, 13})
            m.drawLine(5, y, 15, y);
    }));
    A("AkcjaData")->setIcon(IkonaLitery(QStringLiteral("31"), [](QFont& f) { f.setPixelSize(11); f.setBold(true); }, QColor(160, 0, 0)));
    A("AkcjaKalkul")->setIcon(IkonaLitery(QStringLiteral("±"), [](QFont& f) { f.setBold(true); }));
    A("AkcjaInterlin")->setIcon(IkonaLitery(QStringLiteral("↕"), nic));
    A("AkcjaDodatkowe")->setIcon(IkonaLitery(QStringLiteral("Fn"), [](QFont& f) { f.setPixelSize(11); }));
    A("AkcjaNowy")->setIcon(styl->standardIcon(QStyle::SP_FileIcon));
    A("AkcjaOtworz")->setIcon(styl->standardIcon(QStyle::SP_DialogOpenButton));
    A("AkcjaOtworzArch")->setIcon(styl->standardIcon(QStyle::SP_DirOpenIcon));
    A("AkcjaZapiszArch")->setIcon(styl->standardIcon(QStyle::SP_DirIcon));
    A("AkcjaZapisz")->setIcon(styl->standardIcon(QStyle::SP_DialogSaveButton));
    A("AkcjaStrona")->setIcon(styl->standardIcon(QStyle::SP_FileDialogDetailedView));
    A("AkcjaUndo")->setIcon(styl->standardIcon(QStyle::SP_ArrowBack));
    A("AkcjaRedo")->setIcon(styl->standardIcon(QStyle::SP_ArrowForward));
    A("AkcjaDelete")->setIcon(styl->standardIcon(QStyle::SP_TrashIcon));
    A("AkcjaZamknij")->setIcon(styl->standardIcon(QStyle::SP_DialogCloseButton));
    A("AkcjaWizytowka")->setIcon(styl->standardIcon(QStyle::SP_MessageBoxInformation));
    A("AkcjaPomocEdytor")->setIcon(styl->standardIcon(QStyle::SP_DialogHelpButton));
}

// The filter with pair nr (from 1) first: the dialog offers that kind.
QString FiltrOd(const QString& filtr, int nr)
{
    QStringList p = filtr.split(u'|');
    const int i = 2 * (nr - 1);
    if (nr > 1 && i + 1 < p.size()) {
        const QString opis = p.takeAt(i);
        const QString maska = p.takeAt(i);
        p.insert(0, maska);
        p.insert(0, opis);
    }
    return p.join(u'|');
}

} // namespace

TustawieniaEdytorow& UstawieniaEdytorow()
{
    static TustawieniaEdytorow u{
        1070, true, QString(),
        QStringLiteral("XW danych firmy brak opisu katalogu archiwum.       ||Aby określić nazwę katalogu archiwum:   "
                       "            ||  1 - Użyj menu: \"Dostosuj - Dane i parametry firmy\"||  2 - Na karcie: \"Eksport "
                       "- Import\"  wpisz katalog  ||  3 - ZAMKNIJ aktualną firmę (lub program)          ||  4 - "
                       "Otwórz firmę - teraz edytor \"zobaczy\" katalog."),
        QStringLiteral("Przy zapisie do archiwum dokumentów \"imiennych\" |( dla osób ) warto tytuł dokumentu "
                       "poprzedzić   | podkreślnikiem i nazwiskiem osoby np:         ||              _Kowalski Umowa o "
                       "pracę          ||Tak nazywane dokumenty ułożą się alfabetycznie  |Nazwiskami co ułatwi ich "
                       "późniejsze odszukanie. |Nazwiska dzięki podkreślnikom będą otwierały    |listę dokumentów (przed "
                       "dokumentami ogólnymi).  ")};
    return u;
}

void UstawKatalogArchiwumEdytorow(const QString& katalog)
{
    UstawieniaEdytorow().KatalogArchiwumRTF = katalog;
    // An editor takes the settings when it is made; one open across a change
    // of firm must not keep the previous firm's folder.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* rama = qobject_cast<TEdyrama*>(w))
            rama->KatalogArchiwumRTF = katalog;
}

QUrl AdresLinku(const QString& slowo, bool& odmowa)
{
    odmowa = false;
    QString s = slowo;
    // Punctuation that closes a sentence is not part of the address.
    while (!s.isEmpty() && QStringLiteral(".,;:!?)]}>\"'").contains(s.back()))
        s.chop(1);
    while (!s.isEmpty() && QStringLiteral("([{<\"'").contains(s.front()))
        s.remove(0, 1);
    if (s.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        s.prepend(QStringLiteral("https://"));
    static const QRegularExpression schemat(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = schemat.match(s);
    if (!m.hasMatch())
        return QUrl();
    const QString nazwa = m.captured(1).toLower();
    static const QStringList znane{QStringLiteral("http"),   QStringLiteral("https"),  QStringLiteral("ftp"),
                                   QStringLiteral("file"),   QStringLiteral("mailto"), QStringLiteral("news"),
                                   QStringLiteral("telnet"), QStringLiteral("nntp"),   QStringLiteral("javascript"),
                                   QStringLiteral("data"),   QStringLiteral("notes"),  QStringLiteral("gopher")};
    if (!znane.contains(nazwa))
        return QUrl();
    const QUrl url(s, QUrl::StrictMode);
    if ((nazwa == u"http" || nazwa == u"https") && url.isValid() && !url.host().isEmpty())
        return url;
    odmowa = true;
    return QUrl(s);
}

// ------------------------------------------------------------- TAkcjaWyjust
TAkcjaWyjust::TAkcjaWyjust(QObject* rodzic) : QAction(rodzic) { setCheckable(true); }

bool TAkcjaWyjust::HandlesTarget(QObject* cel) const { return qobject_cast<TMojRedit*>(cel) != nullptr; }

void TAkcjaWyjust::ExecuteTarget(QObject* cel)
{
    auto* r = qobject_cast<TMojRedit*>(cel);
    if (!r)
        return;
    int j = 0, l1 = 0, l2 = 0, p = 0;
    bool punktor = false;
    r->WydajAkapit(j, punktor, l1, l2, p);
    r->UstawAkapit(4, punktor, l1, l2, p);
    setChecked(true);
}

void TAkcjaWyjust::UpdateTarget(QObject* cel)
{
    auto* r = qobject_cast<TMojRedit*>(cel);
    setEnabled(r != nullptr && isVisible());
    if (!r)
        return;
    setChecked((r->textCursor().blockFormat().alignment() & Qt::AlignJustify) == Qt::AlignJustify);
}

// ---------------------------------------------------------------- TEdyrama
TEdyrama::TEdyrama(QWidget* rodzic) : QWidget(rodzic)
{
    Redit = new TMojRedit(this);
    Redit->setObjectName(QStringLiteral("Redit"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Redit);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    Redit->setFont(f);
    Redit->document()->setDefaultFont(f);
    Redit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Redit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Redit->setTabChangesFocus(false);
    Redit->FfontMonoName = QStringLiteral("Courier New");
    Redit->FnazwaDokRobo = QStringLiteral("Dokument_roboczy.rtf");
    Redit->FsciezkaPliku = Redit->FnazwaDokRobo;
    Redit->FfiltryDialog = QStringLiteral("Tekst formatowany  (*.rtf)|*.rtf|Dokument tekstowy  (*.txt)|*.txt");
    Redit->FopisyPlikow = QStringLiteral("  -   tekst formatowany (Rich Text Format)|  -   tekst niesformatowany");
    Redit->XnaStylEdycji = [this](TMojRedit* r) { RamaXnaStylEdycji(r); };
    Redit->XnaNowaEdycja = [this](TMojRedit* r) { RamaXnaNowaEdycja(r); };
    Redit->XnaNazwePliku = [this](TMojRedit* r) { RamaXnaNazwePliku(r); };
    Redit->XnaPokazStanu = [this](TMojRedit* r) { RamaXnaPokazStanu(r); };
    Redit->XmonitNaEkran = [this](const QString& t, int typ, int& nr) { RamaXmonitNaEkran(t, typ, nr); };
    Redit->XnaDrukDokum = [this](bool s, bool k, const QString& d, const QString& dr, const QString& p) {
        RamaXnaDrukDokum(s, k, d, dr, p);
    };
    Redit->installEventFilter(this);
    Redit->viewport()->installEventFilter(this);
    Redit->setAcceptDrops(true);
    OstatniKolorTekstu = Qt::black;
    new TwidokLinkow(Redit->document());
    Redit->UzyjPodkreslacza(new TpodkreslaczPisowni(Redit));
    BudujAkcje();
    PolaczStrzezone(Redit, &QTextEdit::cursorPositionChanged, this, [this] { OdswiezAkcje(); });
    PolaczStrzezone(Redit, &QTextEdit::selectionChanged, this, [this] { OdswiezAkcje(); });
    PolaczStrzezone(Redit, &QTextEdit::undoAvailable, this, [this](bool) { OdswiezAkcje(); });
    PolaczStrzezone(Redit, &QTextEdit::redoAvailable, this, [this](bool) { OdswiezAkcje(); });
    PolaczStrzezone(Redit->document(), &QTextDocument::modificationChanged, this, [this](bool) { OdswiezAkcje(); });
}

TEdyrama::~TEdyrama()
{
    Redit->XnaStylEdycji = nullptr;
    Redit->XnaNowaEdycja = nullptr;
    Redit->XnaNazwePliku = nullptr;
    Redit->XnaPokazStanu = nullptr;
    Redit->XmonitNaEkran = nullptr;
    Redit->XnaDrukDokum = nullptr;
    Redit->removeEventFilter(this);
    Redit->viewport()->removeEventFilter(this);
}

QAction* TEdyrama::Nowa(const char* nazwa, const QString& tytul, const QKeySequence& skrot)
{
    auto* a = new QAction(tytul, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    if (!skrot.isEmpty()) {
        a->setShortcut(skrot);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // The frame carries every action, so its shortcuts work on any form it sits on.
    addAction(a);
    Fakcje.insert(a->objectName(), a);
    return a;
}

void TEdyrama::Wykonaj(const std::function<void()>& f)
{
    Strzez(f);
    Strzez([this] { OdswiezAkcje(); });
}

const TdaneInternet& TEdyrama::DaneInternet() const
{
    static const TdaneInternet brak;
    return Finternet ? *Finternet : brak;
}

QWidget* TEdyrama::Forma() const
{
    if (!FformaRodzic)
        Przerwij();
    return FformaRodzic;
}

namespace {

// The paragraph and character formats the toolbar's buttons switch.
void Wyrownaj(TMojRedit* r, int j)
{
    int jj = 0, l1 = 0, l2 = 0, p = 0;
    bool pu = false;
    r->WydajAkapit(jj, pu, l1, l2, p);
    r->UstawAkapit(j, pu, l1, l2, p);
}

void PrzelaczPunktowanie(TMojRedit* r)
{
    int j = 0, l1 = 0, l2 = 0, p = 0;
    bool pu = false;
    r->WydajAkapit(j, pu, l1, l2, p);
    r->UstawAkapit(j, !pu, l1, l2, p);
}

// odsun: one step (64) right; otherwise one step left, never past the margin.
void Wciecie(TMojRedit* r, bool odsun)
{
    int j = 0, l1 = 0, l2 = 0, p = 0;
    bool pu = false;
    r->WydajAkapit(j, pu, l1, l2, p);
    const int d = odsun ? 64 : -qMin(64, qMin(l1, l2));
    r->UstawAkapit(j, pu, l1 + d, l2 + d, p);
}

// zmiana fills the change from the cursor's present format.
void ZmienStyl(TMojRedit* r, void (*zmiana)(QTextCharFormat&, const QTextCharFormat&))
{
    QTextCharFormat z;
    zmiana(z, r->textCursor().charFormat());
    r->mergeCurrentCharFormat(z);
}

} // namespace

void TEdyrama::BudujAkcje()
{
    struct Topis {
        const char* nazwa;
        const char* tytul;
        QKeySequence skrot;
        std::function<void()> f;
    };
    TMojRedit* r = Redit;
    const Topis opisy[] = {
        {"AkcjaPowieksz", "Powiększ", {}, [r] { r->ZoomPlus(); }},
        {"AkcjaPomniejsz", "Pomniejsz", {}, [r] { r->ZoomMinus(); }},
        {"AkcjaUndo", "&Cofnij zmiany", QKeySequence(QStringLiteral("Ctrl+Z")), [r] { r->undo(); }},
        {"AkcjaRedo", "Ponów zmiany", QKeySequence(QStringLiteral("Ctrl+Y")), [r] { r->redo(); }},
        {"AkcjaWytnij", "W&ytnij do schowka ", QKeySequence(QStringLiteral("Shift+Del")), [r] { r->cut(); }},
        {"AkcjaKopiuj", "&Kopiuj do schowka ", QKeySequence(QStringLiteral("Ctrl+C")), [r] { r->copy(); }},
        {"AkcjaWklej", "&Wklej ze schowka", QKeySequence(QStringLiteral("Ctrl+V")), [r] { r->paste(); }},
        {"AkcjaDelete", "&Wyczyść", {}, [r] { r->textCursor().removeSelectedText(); }},
        {"AkcjaCalosc", "&Zaznacz całość", QKeySequence(QStringLiteral("Ctrl+A")), [r] { r->selectAll(); }},
        {"AkcjaFont", "&Wybierz czcionkę ...", {}, [this] { Czcionka(false); }},
        {"AkcjaFontMono", "Czcionki &stałej szerok. ...", {}, [this] { Czcionka(true); }},
        {"AkcjaAkapit", "&Akapit", {}, [this] { Akapit(); }},
        {"AkcjaTabulat", "&Tabulatory", {}, [this] { Tabulatory(); }},
        {"AkcjaKolor", "&Kolory definiowane...", {}, [this] { KolorDowolny(); }},
        {"AkcjaKolor1", "Kolor tekstu ...", {}, [this] { KolorTekstu(); }},
        {"AkcjaKolorTla", "Kolor tła - wyróżnienie", {}, [this] { KolorTla(); }},
        {"AkcjaLewo", "Wyrównanie do &lewej", QKeySequence(QStringLiteral("Ctrl+L")), [r] { Wyrownaj(r, 1); }},
        {"AkcjaCenter", "&Centrowanie", QKeySequence(QStringLiteral("Ctrl+E")), [r] { Wyrownaj(r, 3); }},
        {"AkcjaPrawo", "Wyrównanie do &prawej", QKeySequence(QStringLiteral("Ctrl+R")), [r] { Wyrownaj(r, 2); }},
        {"AkcjaJustuj", "Wyrównanie &obustronne", {}, [] {}},
        {"AkcjaPunktuj", "&Wypunktowanie", {}, [r] { PrzelaczPunktowanie(r); }},
        {"AkcjaInterlin", "Interlinia", {}, {}},
        {"AkcjaDosun", "Zmniejsz wcięcie", {}, [r] { Wciecie(r, false); }},
        {"AkcjaOdsun", "Zwiększ wcięcie", {}, [r] { Wciecie(r, true); }},
        {"AkcjaBold", "Czcionka &gruba", QKeySequence(QStringLiteral("Ctrl+B")), [r] {
             ZmienStyl(r, [](QTextCharFormat& z, const QTextCharFormat& b) {
                 z.setFontWeight(b.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
             });
         }},
        {"AkcjaItalic", "Czcionka &pochylona ", QKeySequence(QStringLiteral("Ctrl+I")), [r] {
             ZmienStyl(r, [](QTextCharFormat& z, const QTextCharFormat& b) { z.setFontItalic(!b.fontItalic()); });
         }},
        {"AkcjaUnder", "Czcionka p&odkreślona ", QKeySequence(QStringLiteral("Ctrl+U")), [r] {
             ZmienStyl(r, [](QTextCharFormat& z, const QTextCharFormat& b) { z.setFontUnderline(!b.fontUnderline()); });
         }},
        {"AkcjaPrzekresl", "&Przekreśl", {}, [r] {
             ZmienStyl(r, [](QTextCharFormat& z, const QTextCharFormat& b) { z.setFontStrikeOut(!b.fontStrikeOut()); });
         }},
        {"AkcjaSzukaj", "&Szukaj...", QKeySequence(QStringLiteral("Ctrl+F")), [this] { Szukaj(); }},
        {"AkcjaSzukajDalej", "Szukaj  &dalej", QKeySequence(QStringLiteral("F3")), [this] { SzukajDalej(); }},
        {"AkcjaNowy", "&Nowy", {}, [this] {
             if (Redit->KoniecznyZapis())
                 Akcja(QStringLiteral("AkcjaZapisz"))->trigger();
             Redit->NowyDokument();
         }},
        {"AkcjaOtworz", "&Otwórz ...", QKeySequence(QStringLiteral("Ctrl+O")), [this] { Otworz(); }},
        {"AkcjaZapisz", "&Zapisz", QKeySequence(QStringLiteral("Ctrl+S")), [this] {
             if (!Redit->ZapisanoPlik())
                 ZapiszJako();
         }},
        {"AkcjaJako", "Zapisz &jako ...", {}, [this] { ZapiszJako(); }},
        {"AkcjaOtworzArch", "Otwórz z archiwum ...", {}, [this] { OtworzArch(); }},
        {"AkcjaZapiszArch", "Zapisz do archiwum ...", {}, [this] { ZapiszArch(); }},
        {"AkcjaStrona", "&Ustawienia strony i edytora ...", {}, [this] {
             QMargins m = Redit->MargDodatk();
             bool numery = Redit->FdrkNumeryStr;
             QString nagl = Redit->FdrkTrescNag;
             Wymagaj(PokazUstawieniaStrony(Forma(), m, numery, nagl, *Redit->Fwybor));
             Redit->FdrkNumeryStr = numery;
             Redit->FdrkTrescNag = nagl;
             Redit->MargDodatk(m);
         }},
        {"AkcjaUstawDrk", "U&stawienia drukarki ...", {}, [this] {
             UstawDrukarkeDokumentow(Forma(), false);
             Redit->UstalWymiary();
         }},
        {"AkcjaDrukuj", "&Drukuj...", QKeySequence(QStringLiteral("Ctrl+P")), [this] { Drukuj(); }},
        {"AkcjaPodzial", "Wstaw &podział strony", {}, [r] { r->PodzialStrony(); }},
        {"AkcjaData", "&Datę z kalendarza", {}, [this] {
             QString t = OstatniaWybranaData();
             Wymagaj(PokazWyborDatyTekst(Forma(), Redit, t));
             Redit->insertPlainText(t + u' ');
         }},
        {"AkcjaZegar", "&Czas z zegara", {}, [this] {
             QString t = OstatniWybranyCzas();
             Wymagaj(WybierzCzas(Forma(), Redit, t));
             Redit->insertPlainText(t + u' ');
         }},
        {"AkcjaKalkul", "&Wynik z kalkulatora", {}, [this] {
             double w = 0;
             Wymagaj(PokazKalkulatorDlaPola(Forma(), Redit, w, 0));
             Redit->insertPlainText(FloNaStrG(w, 15, true) + u' ');
         }},
        {"AkcjaZamknij", "&Koniec ", QKeySequence(QStringLiteral("Alt+X")), [this] { Forma()->close(); }},
        {"AkcjaPomocTematy", "&Tematy pomocy", {}, [] { PokazPomoc(0); }},
        {"AkcjaPomocEdytor", "&Pomoc dla edytora", QKeySequence(QStringLiteral("F1")), [this] {
             PokazPomoc(TematPomocy(Forma()));
         }},
        {"AkcjaWizytowka", "&Wizytówka - O programie ...", {}, [this] { PokazOprogramie(Forma(), DaneInternet()); }},
        {"AkcjaZawijaj", "Zawijanie wierszy", {}, [this] {
             QAction* a = Akcja(QStringLiteral("AkcjaZawijaj"));
             if (a->isChecked())
                 Redit->setLineWrapMode(QTextEdit::WidgetWidth);
             else
                 Redit->UstalWymiary();
         }},
        {"AkcjaPisownia", "Sprawdzaj pisownię", {}, [this] {
             const bool wlacz = Akcja(QStringLiteral("AkcjaPisownia"))->isChecked();
             Redit->SprawdzajPisownie(wlacz);
             // A dictionary found but unreadable is known only once read: the
             // clerk who asked for the check hears why there is none.
             if (wlacz && Redit->Podkreslacz() && !Redit->Podkreslacz()->Wlaczony()) {
                 Redit->SprawdzajPisownie(false);
                 UstawDostepnoscPisowni();
                 if (const QString powod = TslownikPisowni::Niedostepny(); !powod.isEmpty())
                     Komunikat(QStringLiteral("X") + powod);
             }
         }},
        {"AkcjaDodatkowe", "&Funkcje dodatkowe", {}, [this] { Dodatkowe(); }},
        {"AkcjaWyslijEmail", "Wyślij e-mail do producenta", {}, [this] {
             if (ModulApli)
                 ModulApli->MailZprogramu(DaneInternet());
         }},
        {"AkcjaWwwProgramu", "Strona domowa programu", {}, [this] {
             if (ModulApli)
                 ModulApli->WWWdomowa(DaneInternet());
         }},
        {"AkcjaWwwUpgrade", "Sprawdź czy są aktualizacje", {}, [this] {
             if (ModulApli)
                 ModulApli->WWWusersInfo(DaneInternet());
         }},
        {"AkcjaWazneInfo", "Pobierz ważne informacje", {}, [this] {
             WymagajProgramu(static_cast<bool>(HakWaznychInformacji), QStringLiteral("Pobierz ważne informacje"));
             HakWaznychInformacji(Forma(), DaneInternet());
         }},
    };
    for (const Topis& o : opisy) {
        QAction* a = Nowa(o.nazwa, QString::fromUtf8(o.tytul), o.skrot);
        if (o.f)
            connect(a, &QAction::triggered, this, [this, f = o.f] { Wykonaj(f); });
    }
    QAction* interlinia = Akcja(QStringLiteral("AkcjaInterlin"));
    connect(interlinia, &QAction::triggered, this, [this, interlinia] { Wykonaj([this, interlinia] { Interlinia(interlinia); }); });
    for (const char* n : {"AkcjaLewo", "AkcjaCenter", "AkcjaPrawo", "AkcjaPunktuj", "AkcjaBold", "AkcjaItalic",
                          "AkcjaUnder", "AkcjaPrzekresl", "AkcjaZawijaj", "AkcjaPisownia"})
        Akcja(QString::fromLatin1(n))->setCheckable(true);
    // Justified alignment is the justify action's.
    Akcja(QStringLiteral("AkcjaJustuj"))->setVisible(false);
    Akcja(QStringLiteral("AkcjaJustuj"))->setEnabled(false);
    UstawDostepnoscPisowni();
    Akcja(QStringLiteral("AkcjaWazneInfo"))->setVisible(static_cast<bool>(HakWaznychInformacji));
}

void TEdyrama::PrzypiszElementy(QWidget* forma, QComboBox* FontNazwa, QComboBox* FontRozmiar, QStatusBar* PasekStanu,
                                TDLgDrukStop* DialogDruk)
{
    FformaRodzic = forma;
    DlgDrukStop = DialogDruk;
    Redit->PrzypiszElementy(FontNazwa, FontRozmiar, PasekStanu);
    Redit->XstronaPocz = Redit->XstronaKonc = 0;
    QAction* zawijaj = Akcja(QStringLiteral("AkcjaZawijaj"));
    zawijaj->setChecked(UstawieniaEdytora().WymiarRTFwers1);
    if (!AkcjaWyjust) {
        AkcjaWyjust = new TAkcjaWyjust(this);
        AkcjaWyjust->setObjectName(QStringLiteral("AkcjaWyjust"));
        AkcjaWyjust->setText(QStringLiteral("Wyrównanie obustronne"));
        AkcjaWyjust->setToolTip(QStringLiteral(" Wyrównanie obustronne "));
        AkcjaWyjust->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
        AkcjaWyjust->setShortcutContext(Qt::WindowShortcut);
        addAction(AkcjaWyjust);
        Fakcje.insert(AkcjaWyjust->objectName(), AkcjaWyjust);
        connect(AkcjaWyjust, &QAction::triggered, this, [this] { Wykonaj([this] { AkcjaWyjust->ExecuteTarget(Redit); }); });
    }
    // Every window the frame serves shows the same icons on its tool bars.
    NadajIkony(*this, forma->style());
    Akcja(QStringLiteral("AkcjaWazneInfo"))->setVisible(static_cast<bool>(HakWaznychInformacji));
    OdswiezAkcje();
}

void TEdyrama::ZwolnijElementy()
{
    Redit->ZwolnijElementy();
    DlgDrukStop = nullptr;
    FformaRodzic = nullptr;
}

void TEdyrama::RamaXnaStylEdycji(TMojRedit* r)
{
    const bool notatnik = r->FstylNotatnik;
    for (const char* n : kFormatowanie) {
        QAction* a = Akcja(QString::fromLatin1(n));
        a->setVisible(!notatnik);
        a->setEnabled(!notatnik);
    }
    if (AkcjaWyjust) {
        AkcjaWyjust->setVisible(!notatnik);
        AkcjaWyjust->setEnabled(!notatnik);
    }
    Akcja(QStringLiteral("AkcjaRedo"))->setVisible(!notatnik);
    const bool archiwum = ObslugaArchiwumRTF && !notatnik;
    for (const char* n : {"AkcjaOtworzArch", "AkcjaZapiszArch"}) {
        Akcja(QString::fromLatin1(n))->setVisible(archiwum);
        Akcja(QString::fromLatin1(n))->setEnabled(archiwum);
    }
    Akcja(QStringLiteral("AkcjaJustuj"))->setVisible(false);
    Akcja(QStringLiteral("AkcjaJustuj"))->setEnabled(false);
    UstawDostepnoscPisowni();
}

void TEdyrama::UstawDostepnoscPisowni()
{
    // Without the dictionary the action says which package brings it; no
    // message at every start.
    const QString powod = TslownikPisowni::Niedostepny();
    FslownikPisowni = powod.isEmpty();
    QAction* a = Akcja(QStringLiteral("AkcjaPisownia"));
    a->setEnabled(FslownikPisowni && !Redit->FstylNotatnik);
    a->setToolTip(FslownikPisowni ? QString() : powod);
    a->setChecked(FslownikPisowni && Redit->Pisownia());
}

void TEdyrama::RamaXnaNowaEdycja(TMojRedit*) {}

void TEdyrama::RamaXnaPokazStanu(TMojRedit*) { OdswiezAkcje(); }

void TEdyrama::RamaXmonitNaEkran(const QString& tekst, int typ, int& nr)
{
    nr = 1;
    if (!FformaRodzic)
        return;
    switch (typ) {
    case 1: KomunikatOkna(FformaRodzic, tekst); break;
    case 2: nr = PytanieOkAnulujOkna(FformaRodzic, tekst, 1) ? 1 : 2; break;
    case 3: nr = PytanieTakNieAnulujOkna(FformaRodzic, tekst, 1); break;
    default: break;
    }
}

void TEdyrama::RamaXnaDrukDokum(bool start, bool stop, const QString& dokum, const QString& drukarka,
                                const QString& port)
{
    if (!DlgDrukStop)
        return;
    if (stop) {
        DlgDrukStop->hide();
        return;
    }
    if (start) {
        DlgDrukStop->Inicjuj(1);
        DlgDrukStop->LadujOpisy(drukarka, port);
        DlgDrukStop->show();
    }
    DlgDrukStop->LadujTytul(dokum);
    Redit->FdrkPrzerwano = DlgDrukStop->PRZERWANO_DRUK;
}

void TEdyrama::PokolorujText(const QColor& kolor)
{
    QTextCharFormat z;
    z.setForeground(kolor);
    Redit->mergeCurrentCharFormat(z);
    OstatniKolorTekstu = kolor;
}

void TEdyrama::OdswiezAkcje()
{
    const QTextCursor k = Redit->textCursor();
    const bool zaznaczenie = k.hasSelection();
    const bool tylkoOdczyt = Redit->isReadOnly();
    QTextDocument* d = Redit->document();
    Akcja(QStringLiteral("AkcjaUndo"))->setEnabled(d->isUndoAvailable() && !tylkoOdczyt);
    QAction* redo = Akcja(QStringLiteral("AkcjaRedo"));
    redo->setEnabled(redo->isVisible() && d->isRedoAvailable() && !tylkoOdczyt);
    Akcja(QStringLiteral("AkcjaWytnij"))->setEnabled(zaznaczenie && !tylkoOdczyt);
    Akcja(QStringLiteral("AkcjaKopiuj"))->setEnabled(zaznaczenie);
    Akcja(QStringLiteral("AkcjaDelete"))->setEnabled(zaznaczenie && !tylkoOdczyt);
    Akcja(QStringLiteral("AkcjaWklej"))->setEnabled(!tylkoOdczyt && Redit->canPaste());
    Akcja(QStringLiteral("AkcjaZapisz"))->setEnabled(d->isModified());
    // The switch may be shared with other editors (the boards').
    Redit->StosujPisownie();
    Akcja(QStringLiteral("AkcjaPisownia"))->setChecked(FslownikPisowni && Redit->Pisownia());
    if (!Redit->FstylNotatnik) {
        const Qt::Alignment a = k.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        const bool obustronnie = (a & Qt::AlignJustify) == Qt::AlignJustify;
        Akcja(QStringLiteral("AkcjaLewo"))->setChecked(!obustronnie && !(a & (Qt::AlignHCenter | Qt::AlignRight)));
        Akcja(QStringLiteral("AkcjaCenter"))->setChecked(!obustronnie && (a & Qt::AlignHCenter));
        Akcja(QStringLiteral("AkcjaPrawo"))->setChecked(!obustronnie && (a & Qt::AlignRight));
        const QTextCharFormat z = k.charFormat();
        Akcja(QStringLiteral("AkcjaBold"))->setChecked(z.fontWeight() >= QFont::DemiBold);
        Akcja(QStringLiteral("AkcjaItalic"))->setChecked(z.fontItalic());
        Akcja(QStringLiteral("AkcjaUnder"))->setChecked(z.fontUnderline());
        Akcja(QStringLiteral("AkcjaPrzekresl"))->setChecked(z.fontStrikeOut());
        Akcja(QStringLiteral("AkcjaPunktuj"))->setChecked(k.currentList() != nullptr);
        if (AkcjaWyjust)
            AkcjaWyjust->UpdateTarget(Redit);
    }
}

void TEdyrama::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!Akcja(QStringLiteral("AkcjaZawijaj"))->isChecked())
        Strzez([this] { Redit->UstalWymiary(); });
}

// ------------------------------------------------------------ file actions
void TEdyrama::Otworz()
{
    QWidget* f = Forma();
    TparDlgPliku par;
    par.tytul = QStringLiteral("Otwórz");
    par.katalog = QFileInfo(Redit->FsciezkaPliku).absolutePath();
    par.filtr = Redit->FfiltryDialog;
    par.rozszerzenie = QStringLiteral("rtf");
    par.musiIstniec = true;
    const QString plik = DialogOtwarcia(par, f);
    Wymagaj(!plik.isEmpty());
    OtworzPlik(plik);
}

void TEdyrama::OtworzPlik(const QString& plik)
{
    if (Redit->KoniecznyZapis())
        Akcja(QStringLiteral("AkcjaZapisz"))->trigger();
    Redit->OdczytPliku(plik);
}

void TEdyrama::ZapiszJako()
{
    QWidget* f = Forma();
    QString sciezka, plik, ext, opis;
    int nr = 0;
    Redit->DajOpisPliku(sciezka, plik, ext, opis, nr);
    TparDlgPliku par;
    par.tytul = QStringLiteral("Zapisz jako");
    par.nazwaPliku = sciezka;
    par.katalog = QFileInfo(sciezka).absolutePath();
    par.filtr = FiltrOd(Redit->FfiltryDialog, nr);
    par.rozszerzenie = ext.mid(1, 3);
    par.pytajNadpisanie = true;
    const QString wynik = DialogZapisu(par, f);
    Wymagaj(!wynik.isEmpty());
    Wymagaj(QFileInfo(wynik).absoluteDir().exists());
    Redit->ZapiszPlikJako(wynik);
}

bool TEdyrama::ArchiwumDostepne()
{
    QString k = KatalogArchiwumRTF;
    while (k.endsWith(u'/') || k.endsWith(u'\\'))
        k.chop(1);
    if (ObslugaArchiwumRTF && !k.isEmpty() && QFileInfo(k).isDir())
        return true;
    KomunikatOknaNagl(FformaRodzic, kObslugaArchiwum, ErrBrakArchiwumRTF);
    Przerwij();
}

void TEdyrama::OtworzArch()
{
    QWidget* f = Forma();
    ArchiwumDostepne();
    TparDlgPliku par;
    par.tytul = QStringLiteral("Otwórz z archiwum");
    par.katalog = KatalogArchiwumRTF;
    par.filtr = kFiltrRtf;
    par.rozszerzenie = QStringLiteral("rtf");
    par.musiIstniec = true;
    const QString plik = DialogOtwarcia(par, f);
    Wymagaj(!plik.isEmpty());
    OtworzPlik(plik);
}

void TEdyrama::ZapiszArch()
{
    QWidget* f = Forma();
    ArchiwumDostepne();
    TparDlgPliku par;
    par.tytul = QStringLiteral("Zapisz do archiwum");
    par.katalog = KatalogArchiwumRTF;
    par.filtr = kFiltrRtf;
    par.rozszerzenie = QStringLiteral("rtf");
    par.pytajNadpisanie = true;
    // Canonical paths, case-sensitively: a folder that only looks alike is another folder.
    const QString folder = QFileInfo(Redit->FsciezkaPliku).absolutePath();
    const bool wArchiwum = QFileInfo::exists(Redit->FsciezkaPliku) &&
                           QFileInfo(folder).canonicalFilePath() == QFileInfo(KatalogArchiwumRTF).canonicalFilePath();
    if (wArchiwum) {
        par.nazwaPliku = QFileInfo(Redit->FsciezkaPliku).fileName();
    } else if (!InfoHlpArchiwumRTF.isEmpty()) {
        KomunikatOknaNagl(f, kObslugaArchiwum, InfoHlpArchiwumRTF);
        InfoHlpArchiwumRTF.clear();
    }
    const QString wynik = DialogZapisu(par, f);
    Wymagaj(!wynik.isEmpty());
    Redit->ZapiszPlikJako(wynik);
}

void TEdyrama::Drukuj()
{
    QWidget* f = Forma();
    int od = 0, do_ = 0;
    if (Redit->XstronaKonc > 0) {
        od = Redit->XstronaPocz;
        do_ = Redit->XstronaKonc;
    }
    bool ok;
    if (HakDialoguDruku) {
        ok = HakDialoguDruku(f, od, do_);
    } else {
        QPrinter& p = DrukarkaDokumentow();
        QPrintDialog d(&p, f);
        d.setMinMax(1, 9999);
        if (do_ > 0) {
            d.setPrintRange(QAbstractPrintDialog::PageRange);
            d.setFromTo(qMax(1, od), do_);
        } else {
            d.setPrintRange(QAbstractPrintDialog::AllPages);
            d.setFromTo(1, 1);
        }
        ok = d.exec() == QDialog::Accepted;
        od = d.printRange() == QAbstractPrintDialog::PageRange ? d.fromPage() : 0;
        do_ = d.printRange() == QAbstractPrintDialog::PageRange ? d.toPage() : 0;
    }
    if (!ok) {
        Redit->UstalWymiary();
        Przerwij();
    }
    Redit->XstronaPocz = Redit->XstronaKonc = 0;
    if (do_ > 0)
        DrukujDokum(*Redit, od, do_, 0);
    else
        DrukujDokum(*Redit, 0, 0, 0);
}

// -------------------------------------------------------------- searching
void TEdyrama::Szukaj()
{
    QWidget* f = Forma();
    QDialog d(f);
    d.setWindowTitle(QStringLiteral("Szukaj"));
    auto* tekst = new QLineEdit(Fszukany, &d);
    auto* wielkosc = new QCheckBox(QStringLiteral("Uwzględniaj wielkość liter"), &d);
    auto* slowa = new QCheckBox(QStringLiteral("Tylko całe wyrazy"), &d);
    wielkosc->setChecked(FszukajWielkosc);
    slowa->setChecked(FszukajSlowa);
    auto* szukaj = new QPushButton(QStringLiteral("Szukaj dalej"), &d);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &d);
    szukaj->setDefault(true);
    auto* uklad = new QVBoxLayout(&d);
    uklad->addWidget(new QLabel(QStringLiteral("Znajdź:"), &d));
    uklad->addWidget(tekst);
    uklad->addWidget(wielkosc);
    uklad->addWidget(slowa);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(szukaj);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski);
    PolaczStrzezone(szukaj, &QPushButton::clicked, &d, [&] {
        Fszukany = tekst->text();
        FszukajWielkosc = wielkosc->isChecked();
        FszukajSlowa = slowa->isChecked();
        SzukajDalej();
    });
    PolaczStrzezone(anuluj, &QPushButton::clicked, &d, [&d] { d.reject(); });
    UstawWygladFormy(&d);
    d.exec();
}

void TEdyrama::SzukajDalej()
{
    if (Fszukany.isEmpty())
        return Szukaj();
    if (!Redit->WyszukanoString(Fszukany, FszukajWielkosc, FszukajSlowa))
        KomunikatOkna(Forma(), QStringLiteral("Nie znaleziono tekstu:|\"") + Fszukany + u'"');
}

// ---------------------------------------------------------------- formats
void TEdyrama::Czcionka(bool mono)
{
    QWidget* f = Forma();
    const Tfontek t = Redit->WydajFontek();
    QFont start(t.nazwa);
    start.setPointSize(qMax(1, t.Rozmiar));
    start.setBold(t.JestGruby());
    start.setItalic(t.Cechy & fsItalic);
    start.setUnderline(t.JestPodkr());
    start.setStrikeOut(t.Cechy & fsStrikeOut);
    bool ok = false;
    const QFont wynik = QFontDialog::getFont(&ok, start, f, QString(),
                                             mono ? QFontDialog::MonospacedFonts : QFontDialog::FontDialogOptions());
    Wymagaj(ok);
    Redit->mergeCurrentCharFormat([&] {
        QTextCharFormat z;
        z.setFont(wynik, QTextCharFormat::FontPropertiesSpecifiedOnly);
        return z;
    }());
}

void TEdyrama::Akapit()
{
    QWidget* f = Forma();
    int j = 0, l1 = 0, l2 = 0, p = 0, g = 0, dol = 0, il = 0;
    bool pu = false;
    Redit->WydajAkapit(j, pu, l1, l2, p);
    Redit->WydajAkpExt(g, dol, il);
    Wymagaj(PokazFormatAkapitu(f, j, pu, il, dol, g, p, l2, l1));
    Redit->UstawAkapit(j, pu, l1, l2, p);
    Redit->UstawAkpExt(g, dol, il);
}

void TEdyrama::Tabulatory()
{
    QWidget* f = Forma();
    int ile = 0;
    TMojRedit::TTabyStop x{}, j{}, l{};
    Redit->CzytTabulacje(ile, x, j, l);
    Wymagaj(PokazTabulatory(f, Redit->FwersjaRtf > 2, ile, x, j, l));
    Redit->PiszTabulacje(ile, x, j, l);
}

void TEdyrama::KolorTekstu()
{
    QWidget* f = Forma();
    QColor k = Redit->WydajFontek().Kolor;
    bool wiecej = false;
    Wymagaj(PokazKolorTekstu(f, k, wiecej));
    if (wiecej)
        Akcja(QStringLiteral("AkcjaKolor"))->trigger();
    else
        PokolorujText(k);
}

void TEdyrama::KolorDowolny()
{
    QWidget* f = Forma();
    const QColor k = QColorDialog::getColor(Redit->WydajFontek().Kolor, f);
    Wymagaj(k.isValid());
    PokolorujText(k);
}

void TEdyrama::KolorTla()
{
    QWidget* f = Forma();
    QColor k = Redit->CzytKolorTla();
    Wymagaj(PokazKolorTla(f, k));
    // "Brak" is the paper itself: the document keeps no background then.
    if (k.rgb() == QColor(Qt::white).rgb())
        k = KolorSystemowyOkna();
    Redit->PiszKolorTla(k);
}

void TEdyrama::Interlinia(QAction* a)
{
    QWidget* kontrolka = nullptr;
    for (QObject* o : a->associatedObjects())
        if (auto* pasek = qobject_cast<QToolBar*>(o))
            if (QWidget* w = pasek->widgetForAction(a); w && w->isVisible()) {
                kontrolka = w;
                break;
            }
    // A button folded away in a narrow tool bar: the list opens under the document.
    if (!kontrolka)
        kontrolka = Redit;
    QWidget* f = Forma();
    int g = 0, dol = 0, il = 0;
    Redit->WydajAkpExt(g, dol, il);
    QString opis;
    QString kod = Interlinie().value(il);
    Wymagaj(WybierzKontekst(f, Interlinie().join(u'\n'), 0, 170, 5, 0, kontrolka, opis, kod));
    const int wybrana = int(Interlinie().indexOf(kod));
    Wymagaj(wybrana >= 0);
    Redit->UstawAkpExt(g, dol, wybrana);
}

void TEdyrama::Dodatkowe()
{
    QWidget* f = Forma();
    const QString linie = QString(55, u' ') + QStringLiteral("\r\n") +
                          QStringLiteral("                  DODATKOWE FUNKCJE  - wywoływane\r\n"
                                         "                  kombinacją klawiszy lub myszką:\r\n"
                                         "Insert            nadpisywanie TAK / NIE\r\n"
                                         "Ctrl+ \"=\"         indeksy dolne TAK / NIE\r\n"
                                         "Ctrl+Shift+\"=\"    indeksy górne TAK / NIE\r\n"
                                         "Ctrl+Shift+A      zamiana na duże litery  TAK / NIE\r\n"
                                         "Ctrl+kółko myszy  płynna zmiana powiększenia tekstu\r\n");
    QString opis, kod;
    WybierzKontekst(f, linie, 0, 420, 8, 0, Redit, opis, kod);
}

// ------------------------------------------------------------------ spelling
bool TEdyrama::MenuPisowni(const QPoint& punkt, const QPoint& globalny, bool przyKursorze)
{
    TpodkreslaczPisowni* p = Redit->Podkreslacz();
    if (!p || !p->Wlaczony())
        return false;
    const QTextCursor k = przyKursorze ? Redit->textCursor() : Redit->cursorForPosition(punkt);
    TslowoTekstu s;
    if (!p->ZleSlowo(k, s))
        return false;
    const int pozycja = k.block().position() + s.od;
    const QString slowo = k.block().text().mid(s.od, s.dlugosc);
    auto* menu = new QMenu(Redit);
    menu->setObjectName(QStringLiteral("MenuPisowni"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool zmiany = !Redit->isReadOnly();
    const QStringList podpowiedzi = p->Slownik()->Podpowiedzi(slowo, 8);
    for (const QString& nowe : podpowiedzi) {
        QAction* a = menu->addAction(nowe);
        a->setEnabled(zmiany);
        connect(a, &QAction::triggered, this,
                [this, pozycja, slowo, nowe] { Wykonaj([=, this] { ZamienSlowo(pozycja, slowo, nowe); }); });
    }
    if (podpowiedzi.isEmpty())
        menu->addAction(QStringLiteral("Brak podpowiedzi"))->setEnabled(false);
    menu->addSeparator();
    QAction* dodaj = menu->addAction(QStringLiteral("Dodaj do słownika"));
    dodaj->setObjectName(QStringLiteral("AkcjaDodajDoSlownika"));
    connect(dodaj, &QAction::triggered, this, [this, slowo] { Wykonaj([=, this] { DodajDoSlownika(slowo); }); });
    menu->addSeparator();
    if (MenuKontekstowe) {
        menu->addActions(MenuKontekstowe->actions());
    } else {
        QMenu* standardowe = Redit->createStandardContextMenu();
        standardowe->setParent(menu, standardowe->windowFlags());
        menu->addActions(standardowe->actions());
    }
    menu->popup(globalny);
    return true;
}

void TEdyrama::ZamienSlowo(int pozycja, const QString& slowo, const QString& nowe)
{
    QTextDocument* d = Redit->document();
    if (pozycja < 0 || pozycja + slowo.size() >= d->characterCount())
        return;
    QTextCursor k(d);
    k.setPosition(pozycja);
    k.setPosition(pozycja + int(slowo.size()), QTextCursor::KeepAnchor);
    // The text changed while the menu was open: nothing to replace.
    if (k.selectedText() != slowo)
        return;
    // The word keeps the format of its first letter; one step of undo.
    QTextCursor pierwsza(d);
    pierwsza.setPosition(pozycja + 1);
    k.insertText(nowe, pierwsza.charFormat());
    Redit->setTextCursor(k);
}

void TEdyrama::DodajDoSlownika(const QString& slowo)
{
    TpodkreslaczPisowni* p = Redit->Podkreslacz();
    if (!p || !p->Slownik())
        return;
    p->Slownik()->DodajDoSlownika(slowo);
    // Every editor sharing the dictionary drops the word's marks.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* rama = qobject_cast<TEdyrama*>(w))
            rama->Redit->StosujPisownie();
}

// -------------------------------------------------- mouse, keys and drops
void TEdyrama::KlikLinku(const QPoint& punkt)
{
    const QTextCursor k = Redit->cursorForPosition(punkt);
    bool odmowa = false;
    const QUrl adres = AdresLinku(SlowoWpozycji(k), odmowa);
    if (odmowa) {
        KomunikatOkna(FformaRodzic ? FformaRodzic.data() : window(),
                      QStringLiteral("!Edytor otwiera tylko adresy stron internetowych ( http lub https ):|") +
                          adres.toString());
        return;
    }
    if (adres.isEmpty())
        return;
    if (HakOtwarciaAdresu)
        HakOtwarciaAdresu(adres);
    else if (ModulApli)
        ModulApli->WwwUniwersal(adres.toString(QUrl::FullyEncoded));
}

bool TEdyrama::Klawisz(QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool rowna = e->key() == Qt::Key_Equal || e->key() == Qt::Key_Plus;
    if (rowna && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
        const auto cel = m == Qt::ControlModifier ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignSuperScript;
        QTextCharFormat z;
        z.setVerticalAlignment(Redit->textCursor().charFormat().verticalAlignment() == cel
                                   ? QTextCharFormat::AlignNormal
                                   : cel);
        Redit->mergeCurrentCharFormat(z);
        return true;
    }
    if (e->key() == Qt::Key_A && m == (Qt::ControlModifier | Qt::ShiftModifier)) {
        QTextCharFormat z;
        z.setFontCapitalization(Redit->textCursor().charFormat().fontCapitalization() == QFont::AllUppercase
                                    ? QFont::MixedCase
                                    : QFont::AllUppercase);
        Redit->mergeCurrentCharFormat(z);
        return true;
    }
    return false;
}

bool TEdyrama::eventFilter(QObject* o, QEvent* e)
{
    if (o == Redit && e->type() == QEvent::KeyPress)
        return StrzezWynik(true, [&] { return Klawisz(static_cast<QKeyEvent*>(e)); });
    if ((o == Redit || o == Redit->viewport()) && e->type() == QEvent::ContextMenu) {
        auto* m = static_cast<QContextMenuEvent*>(e);
        const QPoint p = o == Redit ? Redit->viewport()->mapFrom(Redit, m->pos()) : m->pos();
        if (StrzezWynik(false, [&] { return MenuPisowni(p, m->globalPos(), m->reason() == QContextMenuEvent::Keyboard); }))
            return true;
        return QWidget::eventFilter(o, e);
    }
    if (o != Redit->viewport())
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        if (!(w->modifiers() & Qt::ControlModifier))
            break;
        const int krok = w->angleDelta().y() / 12; // 10 per cent a notch
        if (krok != 0)
            Strzez([&] { Redit->ZmianaZoom(Redit->Zoom() + krok); });
        return true;
    }
    case QEvent::MouseButtonPress:
        FpunktNacisniecia = static_cast<QMouseEvent*>(e)->position().toPoint();
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton && (p - FpunktNacisniecia).manhattanLength() < QApplication::startDragDistance() &&
            !Redit->textCursor().hasSelection())
            Strzez([&] { KlikLinku(p); });
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->source() != Redit && RodzajSejfuZMimeData(d->mimeData()) > 0) {
            d->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->source() == Redit || RodzajSejfuZMimeData(d->mimeData()) <= 0)
            break;
        Strzez([&] {
            QTextCursor k = Redit->cursorForPosition(d->position().toPoint());
            k.insertText(SejfNaTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            Redit->setTextCursor(k);
        });
        d->acceptProposedAction();
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- Tedytorek
namespace {

// A menu item with its own caption runs the action; greyed, it carries the
// action's tooltip (why it is greyed), else none.
QAction* PozycjaZwlasnymTytulem(QAction* a, const QString& t)
{
    auto* k = new QAction(t, a->parent());
    k->setShortcut(a->shortcut());
    k->setShortcutContext(Qt::WidgetShortcut);
    k->setCheckable(a->isCheckable());
    QObject::connect(k, &QAction::triggered, a, &QAction::trigger);
    const auto kopiuj = [a, k] {
        k->setVisible(a->isVisible());
        k->setEnabled(a->isEnabled());
        k->setChecked(a->isChecked());
        k->setToolTip(a->isEnabled() ? QString() : a->toolTip());
    };
    QObject::connect(a, &QAction::changed, k, kopiuj);
    kopiuj();
    return k;
}

// An item of the editor's menus: the action's name (none for a separator) and
// the item's own caption where it differs from the action's.
struct TpozycjaMenuEdytora {
    const char* akcja;
    const char* tytul = nullptr;
};

QMenu* DodajMenu(QMenuBar* pasek, const TEdyrama& rama, const QString& tytul, std::initializer_list<TpozycjaMenuEdytora> pozycje)
{
    QMenu* m = pasek->addMenu(tytul);
    for (const TpozycjaMenuEdytora& p : pozycje) {
        if (!p.akcja) {
            m->addSeparator();
            continue;
        }
        QAction* a = rama.Akcja(QString::fromLatin1(p.akcja));
        m->addAction(p.tytul ? PozycjaZwlasnymTytulem(a, QString::fromUtf8(p.tytul)) : a);
    }
    return m;
}

// The named actions in a toolbar or a menu, a null name standing for a separator.
template <class Tcel>
void DodajAkcje(Tcel* cel, const TEdyrama& rama, std::initializer_list<const char*> nazwy)
{
    for (const char* n : nazwy) {
        if (n)
            cel->addAction(rama.Akcja(QString::fromLatin1(n)));
        else
            cel->addSeparator();
    }
}

} // namespace

Tedytorek::Tedytorek(QWidget* wlasciciel) : QMainWindow(wlasciciel, Qt::Window)
{
    FblokujCombo = true;
    Rama = new TEdyrama(this);
    Redyt = Rama->Redit;
    setCentralWidget(Rama);
    DLgDrukStop = new TDLgDrukStop(this);
    UstawTematPomocy(this, UstawieniaEdytorow().TematPomocy);

    const auto A = [this](const char* n) { return Rama->Akcja(QString::fromLatin1(n)); };
    QMenuBar* menu = menuBar();
    MenuPlik = DodajMenu(menu, *Rama, QStringLiteral("&Plik"),
                         {{"AkcjaNowy"}, {"AkcjaOtworz"}, {"AkcjaOtworzArch", "O&twórz z archiwum ..."}, {nullptr},
                          {"AkcjaZapiszArch", "Z&apisz do archiwum ..."}, {"AkcjaZapisz"}, {"AkcjaJako"}, {nullptr},
                          {"AkcjaStrona"}, {"AkcjaUstawDrk"}, {"AkcjaDrukuj"}, {nullptr}, {"AkcjaZamknij"}});
    MenuEdycja = DodajMenu(menu, *Rama, QStringLiteral("&Edycja"),
                           {{"AkcjaUndo"}, {"AkcjaRedo", "&Ponów zmiany"}, {nullptr}, {"AkcjaCalosc"}, {"AkcjaKopiuj"},
                            {"AkcjaWklej"}, {"AkcjaWytnij"}, {"AkcjaDelete", "Wyczyść"}, {nullptr}, {"AkcjaSzukaj"},
                            {"AkcjaSzukajDalej"}});
    MenuFormat = DodajMenu(menu, *Rama, QStringLiteral("&Format"),
                           {{"AkcjaFont"}, {"AkcjaFontMono"}, {nullptr}, {"AkcjaAkapit"}, {"AkcjaTabulat"},
                            {"AkcjaKolor1", "&Kolor tekstu ..."}, {"AkcjaKolorTla", "K&olor tła - wyróżnienie"},
                            {nullptr}, {"AkcjaZawijaj"}, {"AkcjaPisownia", "S&prawdzaj pisownię"}, {"AkcjaDodatkowe"}});
    // The spelling check greyed for want of its dictionary is on no tool bar:
    // its item's tooltip names the package (a greyed item shows no status tip).
    MenuFormat->setToolTipsVisible(true);
    MenuWstaw = DodajMenu(menu, *Rama, QStringLiteral("&Wstaw"),
                          {{"AkcjaPodzial"}, {nullptr}, {"AkcjaData"}, {"AkcjaZegar"}, {"AkcjaKalkul"}});
    MenuPomoc = DodajMenu(menu, *Rama, QStringLiteral("P&omoc"),
                          {{"AkcjaPomocTematy"}, {"AkcjaPomocEdytor"},
                           {"AkcjaWyslijEmail", "W&yślij e-mail do producenta"},
                           {"AkcjaWwwProgramu", "&Strona domowa programu"},
                           {"AkcjaWwwUpgrade", "Sp&rawdź czy są aktualizacje"},
                           {"AkcjaWazneInfo", "P&obierz ważne informacje"}, {nullptr}, {"AkcjaWizytowka"}});

    ComboFont = new QComboBox(this);
    ComboRozmiar = new QComboBox(this);
    ComboFont->setMinimumContentsLength(16);
    ComboRozmiar->setMinimumContentsLength(3);
    Pasek1 = addToolBar(QStringLiteral("Format"));
    Pasek1->setObjectName(QStringLiteral("Pasek1"));
    Pasek1->addWidget(ComboRozmiar);
    Pasek1->addWidget(ComboFont);
    DodajAkcje(Pasek1, *Rama, {"AkcjaFont", "AkcjaFontMono", "AkcjaKolorTla"});
    ToolBtnKolor = new QToolButton(this);
    ToolBtnKolor->setDefaultAction(A("AkcjaKolor1"));
    ToolBtnKolor->setToolTip(QStringLiteral(" Kolor tekstu - kliknij prawym klawiszem \r\n myszy aby powtórzyć ostatnio "
                                            "użyty kolor. "));
    ToolBtnKolor->setContextMenuPolicy(Qt::CustomContextMenu);
    PolaczStrzezone(ToolBtnKolor, &QToolButton::customContextMenuRequested, this,
                    [this] { Rama->PokolorujText(Rama->OstatniKolorTekstu); });
    Pasek1->addWidget(ToolBtnKolor);
    DodajAkcje(Pasek1, *Rama,
               {"AkcjaBold", "AkcjaItalic", "AkcjaUnder", "AkcjaPrzekresl", "AkcjaLewo", "AkcjaCenter", "AkcjaPrawo"});
    QAction* wyjustPozycja = Pasek1->addSeparator();
    DodajAkcje(Pasek1, *Rama, {"AkcjaDosun", "AkcjaOdsun", "AkcjaAkapit", "AkcjaTabulat"});

    addToolBarBreak();
    Pasek2 = addToolBar(QStringLiteral("Plik"));
    Pasek2->setObjectName(QStringLiteral("Pasek2"));
    DodajAkcje(Pasek2, *Rama,
               {"AkcjaNowy", "AkcjaOtworz", "AkcjaOtworzArch", "AkcjaZapiszArch", "AkcjaZapisz", "AkcjaStrona",
                "AkcjaDrukuj", nullptr, "AkcjaZegar", "AkcjaData", "AkcjaKalkul", "AkcjaPowieksz", nullptr,
                "AkcjaUndo", "AkcjaRedo", "AkcjaCalosc", "AkcjaDelete", "AkcjaWytnij", "AkcjaKopiuj", "AkcjaWklej",
                "AkcjaInterlin", "AkcjaPunktuj", "AkcjaDodatkowe", nullptr, "AkcjaZamknij"});

    MenuKontekst = new QMenu(this);
    DodajAkcje(MenuKontekst, *Rama,
               {"AkcjaWytnij", nullptr, "AkcjaKopiuj", "AkcjaWklej", nullptr, "AkcjaSzukaj", "AkcjaSzukajDalej",
                nullptr, "AkcjaPowieksz", "AkcjaPomniejsz"});
    Rama->MenuKontekstowe = MenuKontekst;
    Redyt->setContextMenuPolicy(Qt::CustomContextMenu);
    PolaczStrzezone(Redyt, &QWidget::customContextMenuRequested, this,
                    [this](const QPoint& p) { MenuKontekst->popup(Redyt->viewport()->mapToGlobal(p)); });

    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(statusBar());
        l->setMinimumWidth(i == 0 ? 180 : 120);
        statusBar()->addWidget(l);
    }

    PolaczStrzezone(ComboFont, &QComboBox::activated, this, [this](int) {
        if (FblokujCombo)
            return;
        Redyt->ComboFontNazwa_Change();
        Redyt->setFocus();
    });
    PolaczStrzezone(ComboRozmiar, &QComboBox::activated, this, [this](int) {
        if (FblokujCombo)
            return;
        Redyt->ComboFontRozmiar_Change();
        Redyt->setFocus();
    });

    Redyt->XnaStylEdycji = [this](TMojRedit* r) { StylEdycji(r); };
    Redyt->XnaNazwePliku = [this](TMojRedit* r) {
        Rama->RamaXnaNazwePliku(r);
        UstawTytul();
    };
    Rama->PrzypiszElementy(this, ComboFont, ComboRozmiar, statusBar(), DLgDrukStop);
    Pasek1->insertAction(wyjustPozycja, Rama->AkcjaWyjust);
    const TustawieniaEdytorow& u = UstawieniaEdytorow();
    Rama->ObslugaArchiwumRTF = u.ObslugaArchiwumRTF;
    Rama->KatalogArchiwumRTF = u.KatalogArchiwumRTF;
    Rama->ErrBrakArchiwumRTF = u.ErrBrakArchiwumRTF;
    Rama->InfoHlpArchiwumRTF = u.InfoHlpArchiwumRTF;
    A("AkcjaPomocEdytor")->setVisible(TematPomocy(this) > 0);
    StylEdycji(Redyt);
    UstawWygladFormy(this);
    UstawPaskiAkcji(menuBar(), {Pasek1, Pasek2}, {MenuKontekst});
    UstawTytul();
    FblokujCombo = false;
    // Every editor window opens at one size (a board's own one too), well
    // within the smallest screen.
    const qreal skala = logicalDpiX() / 96.0;
    resize(int(750 * skala), int(550 * skala));
}

Tedytorek::~Tedytorek()
{
    Redyt->XnaStylEdycji = nullptr;
    Redyt->XnaNazwePliku = nullptr;
    Rama->ZwolnijElementy();
}

void Tedytorek::StylEdycji(TMojRedit* r)
{
    Rama->RamaXnaStylEdycji(r);
    Pasek1->setVisible(!r->FstylNotatnik);
    MenuFormat->menuAction()->setVisible(!r->FstylNotatnik);
}

void Tedytorek::UstawTytul()
{
    QString sciezka, plik, ext, opis;
    int nr = 0;
    Redyt->DajOpisPliku(sciezka, plik, ext, opis, nr);
    setWindowTitle(plik + opis);
}

void Tedytorek::PokazujLubDrukuj(bool NaEkran, const QString& sciezka, int Lmargin, bool Modalnie, int StronaMin,
                                 int StronaMax, bool OknoMax)
{
    PokazujDrukujEx(NaEkran, sciezka, {Lmargin}, QString(), Modalnie, StronaMin, StronaMax, OknoMax);
}

void Tedytorek::PokazujDrukujEx(bool NaEkran, const QString& sciezka, const std::vector<int>& MarginesyMM,
                                const QString& Naglowek, bool Modalnie, int StronaMin, int StronaMax, bool OknoMax)
{
    Redyt->FsciezkaPliku = sciezka;
    const auto mm = [&MarginesyMM](size_t i) { return i < MarginesyMM.size() ? MarginesyMM[i] : 0; };
    const bool zmienione = mm(0) >= 0;
    if (zmienione)
        Redyt->MargDodaMM(mm(0), mm(1), mm(2), mm(3));
    if (!Naglowek.isEmpty()) {
        Redyt->FdrkTrescNag = Naglowek;
        Redyt->FdrkNumeryStr = true;
        QMargins m = Redyt->MargDodatk();
        if (m.top() < 100) {
            m.setTop(100);
            Redyt->MargDodatk(m);
        }
    }
    UstawTytul();
    if (!NaEkran) {
        DrukujDokum(*Redyt, StronaMin, StronaMax, 0);
        return;
    }
    Redyt->XstronaPocz = StronaMin;
    Redyt->XstronaKonc = StronaMax;
    Redyt->StartEdycji();
    if (Modalnie) {
        hide();
        setWindowModality(Qt::ApplicationModal);
    }
    if (OknoMax)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    if (!Modalnie)
        return;
    QEventLoop petla;
    FpoUkryciu = [&petla] { petla.quit(); };
    petla.exec();
    FpoUkryciu = nullptr;
    setWindowModality(Qt::NonModal);
}

void Tedytorek::closeEvent(QCloseEvent* e)
{
    const bool zamknij = StrzezWynik(false, [this] {
        if (Redyt->KoniecznyZapis())
            Rama->Akcja(QStringLiteral("AkcjaZapisz"))->trigger();
        return true;
    });
    if (!zamknij) {
        e->ignore();
        return;
    }
    e->accept();
    if (KreacjaPubliczna || AutomatDestroy)
        deleteLater();
}

void Tedytorek::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    Strzez([this] {
        Redyt->UstalWymiary();
        if (Redyt->FstartEdytora) {
            Redyt->document()->setModified(false);
            Redyt->FzmianyGlobal = false;
            Redyt->FstartEdytora = false;
        }
    });
}

void Tedytorek::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    if (FpoUkryciu)
        FpoUkryciu();
}

void Tedytorek::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (isVisible())
        raise();
}

// ---------------------------------------------------------- shared window
Tedytorek* EdytorPubliczny() { return GedytorPubliczny; }

void PokazEdytorTekstu(const QString& sciezka, bool jedenKatalog, int lewa, int gora, bool czysc,
                       const QString& linia, const QStringList& lista, const TdaneInternet* internet)
{
    Tedytorek* e = GedytorPubliczny;
    const bool byl = e != nullptr;
    if (byl) {
        if (czysc) {
            e->Redyt->NowyDokument();
            e->Redyt->StartEdycji();
        }
    } else {
        e = new Tedytorek(nullptr);
        GedytorPubliczny = e;
        e->KreacjaPubliczna = true;
        if (lewa < 0 && gora < 0) {
            const QRect ekran = e->screen() ? e->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
            e->move(ekran.center() - QPoint(e->width() / 2, e->height() / 2));
        } else {
            e->move(qMax(0, lewa), qMax(0, gora));
        }
        if (!sciezka.isEmpty())
            e->Redyt->FsciezkaPliku = sciezka;
        if (jedenKatalog) {
            e->Redyt->FjedenKatalog = true;
            e->Redyt->FdozwolonyKat = QFileInfo(sciezka).absolutePath();
        }
        e->Redyt->NowyDokument();
        if (!sciezka.isEmpty())
            e->Redyt->FsciezkaPliku = sciezka;
        e->Redyt->StartEdycji();
    }
    if (internet)
        e->Rama->UzyjDanychInternet(*internet);
    if (!linia.isEmpty()) {
        QTextCursor k = e->Redyt->textCursor();
        k.movePosition(QTextCursor::End);
        if (!e->Redyt->document()->isEmpty())
            k.insertBlock();
        k.insertText(linia);
        if (czysc)
            e->Redyt->StartEdycji();
    } else if (!lista.isEmpty()) {
        e->Redyt->DopiszZlisty(lista, byl && !czysc);
        if (czysc)
            e->Redyt->StartEdycji();
    }
    e->UstawTytul();
    e->showNormal();
    e->raise();
}
