/*
 * Holds the application's shared edit actions, the context menus for edit boxes and editable combo
 * boxes, and helpers for mail, web pages and downloads. The constructor builds the actions and
 * menus and installs HakMenuKontekstowego, so each control passed to PodlaczMenu gets a custom
 * context menu. Opening a menu remembers its box in FostatnieOkienko or FostatniCombo and sets
 * which actions are enabled from that box and the clipboard; a triggered action then works on the
 * remembered box. Downloads first probe the program's address with a HEAD request, then stream a
 * GET into a private file under a size limit and keep it only when the whole transfer succeeded.
 * TModulConst holds image collections and picks a wallpaper index by style.
 */
#include "framework/ui/ModulApli.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/core/ZrodloSiatki.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

// Set by the constructor; the destructor clears it only while it still points at that module.
TModulApli* ModulApli = nullptr;

// ------------------------------------------------------------ links
QUrl LinkMailto(const QString& adres, const QString& temat, const QString& tresc)
{
    // The body is reshaped before encoding: line feeds are dropped, each carriage return becomes
    // CR LF, and so does each '|'. For example "a|b\n" becomes "a\r\nb".
    QString cialo = tresc;
    cialo.remove(u'\n');
    cialo.replace(u'\r', QStringLiteral("\r\n"));
    cialo.replace(u'|', QStringLiteral("\r\n"));
    // Every reserved character of the values is encoded, so none of them
    // can end a value or add a field.
    QUrlQuery zapytanie;
    zapytanie.setQueryItems({{QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(temat))},
                             {QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(cialo))}});
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    // With the mailto scheme the address is the path, so the link has the form
    // mailto:address?subject=...&body=....
    link.setPath(adres);
    link.setQuery(zapytanie);
    return link;
}

bool AdresPocztyPoprawny(const QString& adres)
{
    static const QRegularExpression wzor(QStringLiteral(
        "^[A-Za-z0-9._+\\-]+@[A-Za-z0-9](?:[A-Za-z0-9\\-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9\\-]*[A-Za-z0-9])?)+$"));
    // The length cap is checked before the regular expression is run.
    return adres.size() <= 254 && wzor.match(adres).hasMatch();
}

bool AdresPobieraniaPoprawny(const QUrl& adres)
{
    return adres.isValid() && adres.scheme() == QStringLiteral("https") && !adres.host().isEmpty() &&
           adres.userInfo().isEmpty();
}

// ------------------------------------------------------------ the module
namespace {

// Text edits and plain text edits always count; a line edit counts only when it stands on its own.
bool JestOkienkiemEdycji(const QWidget* w)
{
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    // The line edits inside combo and spin boxes belong to their owners.
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

// A date box: a masked edit box.
bool JestOkienkiemDaty(const QWidget* w)
{
    // Any line edit with an input mask is treated as a date box, whatever the mask is.
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && !e->inputMask().isEmpty();
}

bool TylkoDoOdczytu(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly();
    // Any other widget counts as read-only, so the cut, paste, undo and insert actions stay
    // disabled for it.
    return true;
}

QString Zaznaczony(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->selectedText();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->textCursor().selectedText();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->textCursor().selectedText();
    return QString();
}

bool MaTekst(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->text().isEmpty();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return !e->document()->isEmpty();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return !e->document()->isEmpty();
    return false;
}

bool MoznaCofnac(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isUndoAvailable();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->document()->isUndoAvailable();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->document()->isUndoAvailable();
    return false;
}

// Calls f with the widget cast to its concrete type, so one generic lambda can use undo, cut,
// paste and the rest on all three; for null or any other widget nothing happens.
template<class F>
void NaOkienku(QWidget* w, F&& f)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        f(e);
    else if (auto* e = qobject_cast<QTextEdit*>(w))
        f(e);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        f(e);
}

QWidget* GlobalnyPunktZrodla(QWidget* w)
{
    // customContextMenuRequested gives the position in viewport coordinates, so the global point
    // must be mapped from the viewport.
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(w))
        return obszar->viewport(); // scroll areas report menu positions in their viewport
    return w;
}

} // namespace

TModulApli::TModulApli(QObject* rodzic)
    : QObject(rodzic),
      icIkoRozmaite(Obrazki::IkoRozmaite()),
      icIkoApli32(Obrazki::IkoApli32()),
      icIkoSys32(Obrazki::IkoSys32()),
      icIkoApli16(Obrazki::IkoApli16()),
      icIkoKalkul(Obrazki::IkoKalkul()),
      icKolekcjaIkonForm(Obrazki::IkonyForm())
{
    setObjectName(QStringLiteral("ModulApli"));
    // The icon lists must point at the collections and get their sizes before the first Akcja
    // call, because Akcja takes icons from SpisIkonForm.
    SpisIkonForm.kolekcja = &icKolekcjaIkonForm;
    IkonyApli16.kolekcja = &icIkoApli16;
    SkalujIkonyModuluApli(nullptr);

    A_Cofnij = Akcja(QStringLiteral("A_Cofnij"), QStringLiteral("Cofnij"), QStringLiteral(" Cofnij "), nrIkonyCofnij,
                     QKeySequence(Qt::CTRL | Qt::Key_Z));
    A_Wytnij = Akcja(QStringLiteral("A_Wytnij"), QStringLiteral("Wytnij"), QStringLiteral(" Wytnij do schowka "),
                     nrIkonyWytnij, QKeySequence(Qt::CTRL | Qt::Key_X));
    A_kopiuj = Akcja(QStringLiteral("A_kopiuj"), QStringLiteral("Kopiuj"), QStringLiteral(" Kopiuj do schowka "),
                     nrIkonyKopiuj, QKeySequence(Qt::CTRL | Qt::Key_C));
    A_wklej = Akcja(QStringLiteral("A_wklej"), QStringLiteral("Wklej"), QStringLiteral(" Wklej ze schowka "),
                    nrIkonyWklej, QKeySequence(Qt::CTRL | Qt::Key_V));
    A_calosc = Akcja(QStringLiteral("A_calosc"), QString::fromUtf8("Zaznacz całość"),
                     QString::fromUtf8(" Zaznacz całość "), nrIkonyCalosc, QKeySequence(Qt::CTRL | Qt::Key_A));
    A_Edycja = Akcja(QStringLiteral("A_Edycja"), QStringLiteral("Ustaw tryb edycji bazy"),
                     QStringLiteral(" Ustaw tryb edycji bazy "), nrIkonyEdycja);
    // Enabled only by AktualizujAkcjeEdycji, when the box belongs to a grid source that can be
    // edited.
    A_Edycja->setEnabled(false);
    A_Kalkul = Akcja(QStringLiteral("A_Kalkul"), QStringLiteral("Wstaw wynik z kalkulatora"), QString(),
                     nrIkonyKalkulator);
    A_Kalend = Akcja(QStringLiteral("A_Kalend"), QString::fromUtf8("Wstaw datę z kalendarza"), QString(),
                     nrIkonyKalendarz);
    const QString mail = QString::fromUtf8("Wyślij e-mail do producenta");
    A_WyslijMail = Akcja(QStringLiteral("A_WyslijMail"), mail, u' ' + mail + u' ', nrIkonyMail);
    // An image index of -1 gives no icon, since Akcja sets an icon only for indexes of 0 and
    // above.
    A_stronaWww = Akcja(QStringLiteral("A_stronaWww"), QString::fromUtf8("Ustaw stronę www"), QString(), -1);
    A_PobierzInfo = Akcja(QStringLiteral("A_PobierzInfo"), QStringLiteral("Pobierz info o aktualizacjach"), QString(), -1);
    Mcb_Kopiuj = Akcja(QStringLiteral("Mcb_Kopiuj"), QStringLiteral("Kopiuj do schowka"),
                       QStringLiteral(" Kopiuj do schowka "), nrIkonyKopiuj);
    Mcb_Wklej = Akcja(QStringLiteral("Mcb_Wklej"), QStringLiteral("Wklej ze schowka"),
                      QStringLiteral(" Wklej ze schowka "), nrIkonyWklej);
    Mcb_Czysc = Akcja(QStringLiteral("Mcb_Czysc"), QString::fromUtf8("Wyczyść treść"),
                      QString::fromUtf8(" Wyczyść treść "), nrIkonyWytnij);
    // The M_ names are the same action objects as the A_ ones, not copies.
    M_Kalkul = A_Kalkul;
    M_Kalend = A_Kalend;

    // The menus have no parent; the destructor deletes them.
    APopupOkienEdit = new TPopupActionBarEx;
    APopupOkienEdit->setObjectName(QStringLiteral("APopupOkienEdit"));
    APopupOkienEdit->addActions({A_Kalkul, A_Kalend});
    APopupOkienEdit->addSeparator();
    APopupOkienEdit->addActions({A_calosc, A_kopiuj, A_wklej, A_Wytnij, A_Cofnij});
    APopupOkienEdit->addSeparator();
    APopupOkienEdit->addAction(A_Edycja);
    APopupDlaCombo = new TPopupActionBarEx;
    APopupDlaCombo->setObjectName(QStringLiteral("APopupDlaCombo"));
    APopupDlaCombo->addActions({Mcb_Kopiuj, Mcb_Wklej});
    APopupDlaCombo->addSeparator();
    APopupDlaCombo->addAction(Mcb_Czysc);
    for (QMenu* m : {static_cast<QMenu*>(APopupOkienEdit), static_cast<QMenu*>(APopupDlaCombo)}) {
        m->setToolTipsVisible(true);
        NadajStylPaskow(m);
    }

    // The QPointer is read each time an action fires, so a box destroyed after its menu opened
    // gives null and NaOkienku does nothing.
    auto Okienko = [this] { return FostatnieOkienko.data(); };
    PolaczStrzezone(A_Cofnij, &QAction::triggered, this, [Okienko] { NaOkienku(Okienko(), [](auto* e) { e->undo(); }); });
    PolaczStrzezone(A_Wytnij, &QAction::triggered, this, [Okienko] { NaOkienku(Okienko(), [](auto* e) { e->cut(); }); });
    PolaczStrzezone(A_kopiuj, &QAction::triggered, this, [Okienko] { NaOkienku(Okienko(), [](auto* e) { e->copy(); }); });
    PolaczStrzezone(A_wklej, &QAction::triggered, this, [Okienko] { NaOkienku(Okienko(), [](auto* e) { e->paste(); }); });
    PolaczStrzezone(A_calosc, &QAction::triggered, this,
                    [Okienko] { NaOkienku(Okienko(), [](auto* e) { e->selectAll(); }); });
    PolaczStrzezone(A_Edycja, &QAction::triggered, this, [Okienko] {
        if (TzrodloSiatki* zrodlo = ZrodloKontrolki(Okienko()))
            zrodlo->EdytujZrodlo();
    });
    PolaczStrzezone(A_Kalkul, &QAction::triggered, this, [this] { A_KalkulExecute(); });
    PolaczStrzezone(A_Kalend, &QAction::triggered, this, [this] { A_KalendExecute(); });
    PolaczStrzezone(Mcb_Kopiuj, &QAction::triggered, this, [this] { Mcb_KopiujClick(); });
    PolaczStrzezone(Mcb_Wklej, &QAction::triggered, this, [this] { Mcb_WklejClick(); });
    PolaczStrzezone(Mcb_Czysc, &QAction::triggered, this, [this] { Mcb_CzyscClick(); });
    // Fires from WwwUniwersal; an address that is invalid or not http/https opens nothing and
    // shows no message.
    PolaczStrzezone(A_stronaWww, &QAction::triggered, this, [this] {
        QString blad;
        if (FadresWww.isValid() && (FadresWww.scheme() == QStringLiteral("https") || FadresWww.scheme() == QStringLiteral("http")))
            OtworzShell(FadresWww.toString(QUrl::FullyEncoded), {}, blad);
    });

    ModulApli = this;
    // The destructor clears the hook first, so it never calls a module that is being destroyed.
    HakMenuKontekstowego = [this](QWidget* w) { PodlaczMenu(w); };
}

TModulApli::~TModulApli()
{
    HakMenuKontekstowego = nullptr;
    if (ModulApli == this)
        ModulApli = nullptr;
    delete APopupOkienEdit;
    delete APopupDlaCombo;
}

QAction* TModulApli::Akcja(const QString& nazwa, const QString& tekst, const QString& podpowiedz, int obraz,
                           const QKeySequence& skrot)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(nazwa);
    // The tool tip falls back to the text when no hint is given, but the status tip stays empty
    // then.
    a->setToolTip(podpowiedz.isEmpty() ? tekst : podpowiedz);
    a->setStatusTip(podpowiedz);
    // The image number is stored even when it is -1.
    a->setProperty("ImageIndex", obraz);
    if (obraz >= 0)
        a->setIcon(SpisIkonForm.Ikona(obraz));
    if (!skrot.isEmpty())
        a->setShortcut(skrot);
    return a;
}

void TModulApli::SkalujIkonyModuluApli(const QWidget* WedlugFormy)
{
    // Base sizes of 19 and 16 pixels, scaled to the given form; nullptr is used in the
    // constructor.
    SpisIkonForm.rozmiar = SkalujIkone(19, WedlugFormy);
    IkonyApli16.rozmiar = SkalujIkone(16, WedlugFormy);
}

int TModulApli::NrIndeksuTarczyZegara() const { return JestStylLazurowy() ? 9 : 0; }

void TModulApli::PodlaczMenu(QWidget* kontrolka)
{
    // Only controls still on the default policy are handled, and each is switched to a custom
    // policy, so calling this twice on one control never connects a second handler.
    if (!kontrolka || kontrolka->contextMenuPolicy() != Qt::DefaultContextMenu)
        return;
    if (JestOkienkiemEdycji(kontrolka)) {
        kontrolka->setContextMenuPolicy(Qt::CustomContextMenu);
        PolaczStrzezone(kontrolka, &QWidget::customContextMenuRequested, this,
                        [this, kontrolka](const QPoint& pos) { MenuOkienEdit(kontrolka, pos); });
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(kontrolka);
    if (!combo || !combo->isEditable())
        return;
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    PolaczStrzezone(combo, &QWidget::customContextMenuRequested, this,
                    [this, combo](const QPoint& pos) { MenuCombo(combo, pos); });
    // An editable combo's line edit receives the right click itself. Its position is mapped
    // through global coordinates into the combo's: a click at (3,4) in an edit placed at (2,2)
    // becomes (5,6).
    if (QLineEdit* pole = combo->lineEdit(); pole && pole->contextMenuPolicy() == Qt::DefaultContextMenu) {
        pole->setContextMenuPolicy(Qt::CustomContextMenu);
        PolaczStrzezone(pole, &QWidget::customContextMenuRequested, this, [this, combo, pole](const QPoint& pos) {
            MenuCombo(combo, combo->mapFromGlobal(pole->mapToGlobal(pos)));
        });
    }
}

void TModulApli::AktualizujAkcjeEdycji(QWidget* okienko)
{
    // Only what the box says: the clipboard is read, never written.
    const bool zapis = !TylkoDoOdczytu(okienko);
    const bool zaznaczenie = !Zaznaczony(okienko).isEmpty();
    const QClipboard* schowek = QGuiApplication::clipboard();
    // Only text on the clipboard enables paste; images or other formats do not.
    const bool wSchowku = schowek->mimeData() && schowek->mimeData()->hasText();
    A_Cofnij->setEnabled(zapis && MoznaCofnac(okienko));
    A_Wytnij->setEnabled(zapis && zaznaczenie);
    A_kopiuj->setEnabled(zaznaczenie);
    A_wklej->setEnabled(zapis && wSchowku);
    A_calosc->setEnabled(MaTekst(okienko));
    const TzrodloSiatki* zrodlo = ZrodloKontrolki(okienko);
    // Editing the database needs a writable box whose source is browsing (Przegladanie) and is not
    // read-only.
    A_Edycja->setEnabled(zapis && zrodlo && zrodlo->StanZrodla() == TstanZrodla::Przegladanie &&
                         !zrodlo->ZrodloTylkoDoOdczytu());
    const bool data = JestOkienkiemDaty(okienko);
    // The calculator is offered only for boxes without a mask; the calendar is offered for any
    // writable box once its callback is set.
    A_Kalkul->setEnabled(zapis && bool(KalkulatorDlaPola) && !data);
    A_Kalend->setEnabled(zapis && bool(WybierzDateTekst));
}

void TModulApli::MenuOkienEdit(QWidget* nadawca, const QPoint& pos)
{
    // Cleared first, so a sender that is not an edit box leaves no stale target for the actions.
    FostatnieOkienko = nullptr;
    if (!JestOkienkiemEdycji(nadawca))
        return;
    FostatnieOkienko = nadawca;
    AktualizujAkcjeEdycji(nadawca);
    APopupOkienEdit->Popup(GlobalnyPunktZrodla(nadawca)->mapToGlobal(pos));
}

// Null once the combo is destroyed, because FostatniCombo is a guarded pointer.
QComboBox* TModulApli::OstatniCombo() const { return qobject_cast<QComboBox*>(FostatniCombo.data()); }

void TModulApli::MenuCombo(QComboBox* nadawca, const QPoint& pos)
{
    if (!nadawca || !nadawca->isEditable())
        return;
    FostatniCombo = nadawca;
    // Clear is always offered; copy needs selected text and paste needs clipboard text.
    Mcb_Czysc->setEnabled(true);
    Mcb_Kopiuj->setEnabled(nadawca->lineEdit() && NiePusty(nadawca->lineEdit()->selectedText()));
    Mcb_Wklej->setEnabled(NiePusty(QGuiApplication::clipboard()->text()));
    APopupDlaCombo->Popup(nadawca->mapToGlobal(pos));
}

namespace {

// The window that owns the box, or the active one.
QWidget* WlascicielOkienka(QWidget* okienko)
{
    // window() of a top-level box is the box itself, so the application's active window is used
    // instead.
    if (QWidget* w = okienko->window(); w && w != okienko)
        return w;
    return QApplication::activeWindow();
}

} // namespace

void TModulApli::A_KalkulExecute()
{
    QWidget* okienko = FostatnieOkienko.data();
    if (!okienko || !KalkulatorDlaPola)
        return;
    QWidget* wlasciciel = WlascicielOkienka(okienko);
    if (!wlasciciel)
        return;
    // A memo gets the tool centred on the window instead of under the box.
    QWidget* cel = qobject_cast<QPlainTextEdit*>(okienko) ? nullptr : okienko;
    double wynik = 0;
    // The box is checked again after the tool closes, since it may have gone meanwhile. The pasted
    // text is read from the clipboard; wynik itself is not used here.
    if (KalkulatorDlaPola(wlasciciel, cel, wynik, 0) && FostatnieOkienko)
        NaOkienku(FostatnieOkienko.data(), [](auto* e) { e->paste(); });
}

void TModulApli::A_KalendExecute()
{
    QWidget* okienko = FostatnieOkienko.data();
    if (!okienko || !WybierzDateTekst)
        return;
    QWidget* wlasciciel = WlascicielOkienka(okienko);
    if (!wlasciciel)
        return;
    QWidget* cel = qobject_cast<QPlainTextEdit*>(okienko) ? nullptr : okienko;
    const bool data = JestOkienkiemDaty(okienko);
    // A date box passes its current text so the picker starts from it; other boxes pass an empty
    // text.
    QString tekst = data ? qobject_cast<QLineEdit*>(okienko)->text() : QString();
    if (!WybierzDateTekst(wlasciciel, cel, tekst) || !FostatnieOkienko)
        return;
    // The chosen date goes through the clipboard and replaces what was there. For a date box
    // everything is selected first, so the paste replaces the whole text.
    QGuiApplication::clipboard()->setText(tekst);
    if (data)
        NaOkienku(okienko, [](auto* e) { e->selectAll(); }); // the whole date is replaced
    NaOkienku(okienko, [](auto* e) { e->paste(); });
}

void TModulApli::Mcb_KopiujClick()
{
    if (QComboBox* c = OstatniCombo(); c && c->lineEdit())
        QGuiApplication::clipboard()->setText(c->lineEdit()->selectedText());
}

void TModulApli::Mcb_WklejClick()
{
    // QLineEdit::insert replaces any selected text with the clipboard text, at the cursor.
    if (QComboBox* c = OstatniCombo(); c && c->lineEdit())
        c->lineEdit()->insert(QGuiApplication::clipboard()->text());
}

void TModulApli::Mcb_CzyscClick()
{
    if (QComboBox* c = OstatniCombo())
        c->clearEditText();
}

// ------------------------------------------------------------ mail and web
void TModulApli::Mailuniwersal(const QString& adres, const QString& temat, const QString& tresc)
{
    // An invalid address is shown to the user and no mail program is started.
    if (!AdresPocztyPoprawny(adres)) {
        Komunikat(QString::fromUtf8("XNiepoprawny adres poczty elektronicznej:||") + adres);
        return;
    }
    QString blad;
    if (!OtworzShell(LinkMailto(adres, temat, tresc).toString(QUrl::FullyEncoded), {}, blad))
        Komunikat(QString::fromUtf8("Nieudana próba wywołania programu pocztowego"));
}

void TModulApli::MailZprogramu(const TdaneInternet& d)
{
    // Yes sends to the order address with the order subject and body; No sends to the program's
    // general address.
    if (PytanieTakNieNagl(QString::fromUtf8("Rodzaj wiadomości e-mail"),
                          QString::fromUtf8("Czy wiadomość dotyczy zamówienia nowej wersji programu ?||"
                                            "( jeśli tak, to zostanie użyty specjalny adres dla zamówień )"),
                          2))
        MailZamowienie(d);
    else
        MailTematOgoln(d);
}

void TModulApli::MailZamowienie(const TdaneInternet& d)
{
    Komunikat(QString::fromUtf8("Przy wysyłaniu wiadomości z zamówieniem zaznacz pole|"
                                "żądające automatycznego potwierdzenia przeczytania.||"
                                "Ta cecha jest ustawiana z menu programu pocztowego."));
    Mailuniwersal(d.mail_zamawiam, d.mail_zamTemat, d.mail_zamTresc);
}

void TModulApli::MailTematOgoln(const TdaneInternet& d)
{
    Mailuniwersal(d.mail_programu, d.mail_prgTemat, d.mail_prgTresc);
}

void TModulApli::UstawSiec(QNetworkAccessManager* siec) { Fsiec = siec; }

// Created on first use, parented to the module, unless UstawSiec set one; once a set manager is
// gone, a new one is made.
QNetworkAccessManager* TModulApli::Siec()
{
    if (!Fsiec)
        Fsiec = new QNetworkAccessManager(this);
    return Fsiec.data();
}

namespace {

constexpr int czasProby = 10000;      // the connection probe, ms
constexpr int czasBezczynnosci = 30000; // a transfer that stalls this long ends

// Runs the event loop until the reply ends.
void CzekajNaKoniec(QNetworkReply* odpowiedz)
{
    // A finished reply returns at once. Otherwise a local loop runs that holds back user input
    // while timers, painting and network events still run, so other code may run before this
    // returns.
    if (odpowiedz->isFinished())
        return;
    QEventLoop petla;
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool TModulApli::InternetOk(const TdaneInternet& d)
{
    // An address that fails the https check returns false without any network access.
    const QUrl adres(d.http_programu);
    if (!AdresPobieraniaPoprawny(adres))
        return false;
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(czasProby);
    // This redirect policy refuses a redirect from https to http.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* odpowiedz = Siec()->head(zadanie);
    CzekajNaKoniec(odpowiedz);
    // Any answer of the server means the connection works.
    const bool ok = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    odpowiedz->deleteLater();
    return ok;
}

void TModulApli::WwwUniwersal(const QString& URL)
{
    // The address goes through FadresWww to the action, which does the checking and the opening.
    FadresWww = QUrl(URL);
    A_stronaWww->trigger();
}

void TModulApli::WWWdomowa(const TdaneInternet& d) { WwwUniwersal(d.http_programu); }

void TModulApli::WWWusersInfo(const TdaneInternet& d) { WwwUniwersal(d.http_wsparcie); }

bool TModulApli::WwwPobranoPlik(const TdaneInternet& d, const QString& url, const QString& komErr, const QString& sciezka)
{
    // When the probe fails this returns false at once, without showing komErr.
    if (!InternetOk(d))
        return false;
    const QUrl adres(url);
    QString blad;
    bool ok = false;
    if (!AdresPobieraniaPoprawny(adres)) {
        blad = QString::fromUtf8("Niedozwolony adres pobierania: ") + url;
    } else {
        // Written beside the old file, owner-only from its first byte, and put
        // in its place only when whole; a link in its place is refused.
        std::unique_ptr<TzapisPlikuPrywatnego> plik;
        // If the private file cannot be prepared, its message is kept and no request is sent.
        try {
            plik = std::make_unique<TzapisPlikuPrywatnego>(sciezka);
        } catch (const EMojeBledy& e) {
            blad = e.Komunikat();
        }
        if (plik) {
            QNetworkRequest zadanie(adres);
            zadanie.setTransferTimeout(czasBezczynnosci);
            zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* odpowiedz = Siec()->get(zadanie);
            bool zaDuzy = false;
            bool bladZapisu = false;
            // Reads all waiting data on each call, even after a failure, so the reply's buffer is
            // emptied. The limit is checked before writing: with 1000 bytes written, a 200-byte
            // chunk and a limit of 1100, the transfer is aborted and nothing of that chunk is
            // written.
            auto Przyjmij = [&] {
                const QByteArray dane = odpowiedz->readAll();
                if (zaDuzy || bladZapisu)
                    return;
                if (plik->Zapisane() + dane.size() > LimitPobieranegoPliku) {
                    zaDuzy = true;
                    odpowiedz->abort();
                } else if (!plik->Pisz(dane)) {
                    bladZapisu = true;
                    odpowiedz->abort();
                }
            };
            // A declared Content-Length above the limit aborts before any body arrives; without
            // that header, only the counting in Przyjmij applies.
            QObject::connect(odpowiedz, &QNetworkReply::metaDataChanged, odpowiedz, [&] {
                const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
                if (dlugosc.isValid() && dlugosc.toLongLong() > LimitPobieranegoPliku) {
                    zaDuzy = true;
                    odpowiedz->abort();
                }
            });
            QObject::connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, Przyjmij);
            CzekajNaKoniec(odpowiedz);
            // Picks up any bytes left after the last readyRead.
            Przyjmij();
            const int status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // The first cause found wins: too large, write error, network error, then a status
            // outside 200–299 or a final URL (after redirects) that fails the https check. The
            // limit is shown in MB: 8388608 bytes gives 8.
            if (zaDuzy)
                blad = QString::fromUtf8("Plik jest większy niż dozwolone %1 MB.").arg(LimitPobieranegoPliku >> 20);
            else if (bladZapisu)
                blad = plik->Blad();
            else if (odpowiedz->error() != QNetworkReply::NoError)
                blad = QString::fromUtf8("Błąd transmisji (%1).").arg(int(odpowiedz->error()));
            else if (status < 200 || status > 299 || !AdresPobieraniaPoprawny(odpowiedz->url()))
                blad = QString::fromUtf8("Serwer nie przekazał pliku (%1).").arg(status);
            odpowiedz->deleteLater();
            // The file is committed only when no error was found, and the commit itself may throw;
            // otherwise Porzuc discards what was written.
            if (blad.isEmpty()) {
                try {
                    plik->Zatwierdz();
                    ok = true;
                } catch (const EMojeBledy& e) {
                    blad = e.Komunikat();
                }
            } else {
                plik->Porzuc();
            }
        }
    }
    // Every failure after the probe shows komErr, a line about the connection and, when known, the
    // cause.
    if (!ok) {
        Komunikat(komErr + QStringLiteral("\r\n") +
                  QString::fromUtf8("Prawdopodobna przyczyna to brak połączenia z internetem.") +
                  (blad.isEmpty() ? QString() : QStringLiteral("\r\n") + blad));
        return false;
    }
    // After a successful commit the result is whether a file now exists at sciezka.
    return QFileInfo::exists(sciezka);
}

// ------------------------------------------------------------ TModulConst
TModulConst::TModulConst(QObject* rodzic)
    : QObject(rodzic),
      icKolekcja_AKLZ(Obrazki::AKLZ()),
      icKolekcjaPIT(Obrazki::PIT()),
      icKolekcjaFiltra(Obrazki::Filtra()),
      icKolekcjaTapet(Obrazki::Tapety()),
      icKolekcjaSchem(Obrazki::Schematy()),
      icKolekcjaWizard(Obrazki::Wizard()),
      icKolekcjaWitamy(Obrazki::Witamy())
{
    setObjectName(QStringLiteral("ModulConst"));
}

// The JasDzien style is checked before the Lazurowy one; 0 is used when neither style is active.
int TModulConst::DajIndeksTapety()
{
    if (JestStylJasDzien())
        return 1;
    if (JestStylLazurowy())
        return 2;
    return 0;
}
