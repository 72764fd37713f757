/*
 * Shows the program's message boxes with QMessageBox, in two styles chosen by KomunikatyPrzezVcl.
 * The Windows style parents a box on the owner or the active window. The other style places it at
 * a computed point over the owning or acting form, or leaves it unparented and centred. Buttons
 * come from the group's table with Polish captions, and the clicked one maps back to the program's
 * result code. ZainstalujOknaKomunikatow registers the shared instance as the message service.
 */
#include "framework/ui/OknaKomunikatow.h"

#include "framework/core/Teksty.h"
#include "framework/ui/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// Pairs a Qt standard button with the program's result code and caption; "&" marks the mnemonic
// letter.
struct Tklawisz {
    QMessageBox::StandardButton przycisk;
    int kod;
    const char* tekst;
};

// The buttons of a group in their order (the default button counts in it).
QList<Tklawisz> KlawiszeGrupy(TGrupy grupa)
{
    const Tklawisz ok{QMessageBox::Ok, mrOK, "OK"};
    const Tklawisz anuluj{QMessageBox::Cancel, mrAnuluj, "Anuluj"};
    const Tklawisz tak{QMessageBox::Yes, mrTak, "&Tak"};
    const Tklawisz nie{QMessageBox::No, mrNie, "&Nie"};
    const Tklawisz ponow{QMessageBox::Retry, mrPonow, "&Ponów próbę"};
    switch (grupa) {
    case TGrupy::grpOK: return {ok};
    case TGrupy::grpYN: return {tak, nie};
    case TGrupy::grpKC: return {ok, anuluj};
    case TGrupy::grpRC: return {ponow, anuluj};
    case TGrupy::grpYNC: return {tak, nie, anuluj};
    case TGrupy::grpARI:
        return {{QMessageBox::Abort, mrPrzerwij, "&Przerwij"}, ponow, {QMessageBox::Ignore, mrIgnoruj, "&Ignoruj"}};
    }
    // A group value outside the switch falls back to a single OK button.
    return {ok};
}

QMessageBox::Icon IkonaOkna(Tikony ikona)
{
    switch (ikona) {
    case Tikony::icInfo: return QMessageBox::Information;
    case Tikony::icUwaga: return QMessageBox::Warning;
    case Tikony::icError: return QMessageBox::Critical;
    case Tikony::icPytaj: return QMessageBox::Question;
    case Tikony::icBrak: break;
    }
    return QMessageBox::NoIcon;
}

// Line breaks of messages are carriage returns; the label wants line feeds.
QString TekstDoOkna(const QString& tekst)
{
    QString w = tekst;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    return w;
}

// Texts are always plain: a message may carry user data, never markup.
void Przygotuj(QMessageBox& okno, const QString& naglowek, const QString& tekst, QMessageBox::Icon ikona)
{
    okno.setWindowTitle(naglowek);
    okno.setTextFormat(Qt::PlainText);
    okno.setText(TekstDoOkna(tekst));
    okno.setIcon(ikona);
}

int PokazOkno(const TparDlg& par, QWidget* rodzic, bool naPozycji)
{
    QMessageBox okno(rodzic);
    Przygotuj(okno, par.pNagl, par.pInfo, IkonaOkna(par.pIkona));
    const QList<Tklawisz> klawisze = KlawiszeGrupy(par.pGrupa);
    QList<QAbstractButton*> przyciski;
    for (const Tklawisz& k : klawisze) {
        QAbstractButton* b = okno.addButton(k.przycisk);
        b->setText(QString::fromUtf8(k.tekst));
        przyciski << b;
        // Esc answers as Anuluj where that button exists. For an OK-only box the single button
        // takes Esc instead.
        if (k.kod == mrAnuluj)
            okno.setEscapeButton(b);
    }
    if (par.pGrupa == TGrupy::grpOK)
        okno.setEscapeButton(przyciski.front());
    // pNklaw is the 1-based default button, and any value outside 2..count means the first. For
    // grpYNC, 3 makes Anuluj the default, while 4 falls back to Tak.
    const int n = (par.pNklaw >= 2 && par.pNklaw <= przyciski.size()) ? par.pNklaw : 1;
    okno.setDefaultButton(qobject_cast<QPushButton*>(przyciski.at(n - 1)));
    if (naPozycji)
        okno.move(par.pPozyc);
    okno.exec();
    const int i = przyciski.indexOf(okno.clickedButton());
    return i >= 0 ? klawisze.at(i).kod : mrAnuluj; // closed without a button
}

void PokazProste(QWidget* rodzic, const QString& naglowek, const QString& tekst, QMessageBox::Icon ikona)
{
    QMessageBox okno(rodzic);
    Przygotuj(okno, naglowek, tekst, ikona);
    okno.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    okno.exec();
}

ToknaKomunikatow g_okna;

} // namespace

void ZainstalujOknaKomunikatow() { UstawUslugeKomunikatow(&g_okna); }

QPoint PozycjaDialogu(const QWidget* forma)
{
    // Centres a box assumed to be 1/dzielnik of the screen width and 1/5 of its height over the
    // form's frame. Example: a 1920-wide screen in the VCL style gives 320, and an 800-wide frame
    // puts x at the form's left edge + 240.
    const QPoint poczatek = forma->mapToGlobal(QPoint(0, 0));
    const QScreen* s = forma->screen() ? forma->screen() : QGuiApplication::primaryScreen();
    // 1024x768 stands in when no screen is known.
    const QSize ekran = s ? s->geometry().size() : QSize(1024, 768);
    const int dzielnik = WygladAplikacji.StylVclAktywny ? 6 : 5;
    const QRect ramka = forma->frameGeometry();
    return QPoint(poczatek.x() + (ramka.width() - ekran.width() / dzielnik) / 2,
                  poczatek.y() + (ramka.height() - ekran.height() / 5) / 2);
}

QWidget* RodzicKomunikatu(TuchwytOkna wlasciciel)
{
    // The window the window manager activated last only where nothing owns the box.
    QWidget* okno = OknoNadrzedne(wlasciciel);
    return okno ? okno : QApplication::activeWindow();
}

int DialogWindows(const TparDlg& par, TuchwytOkna wlasciciel)
{
    return PokazOkno(par, RodzicKomunikatu(wlasciciel), false);
}

int DialogVcl(const TparDlg& par, TuchwytOkna wlasciciel)
{
    // Without a position the box has no parent, and Qt centres it on the screen.
    const bool naPozycji = par.pPozyc != QPoint(-1, -1);
    return PokazOkno(par, naPozycji ? RodzicKomunikatu(wlasciciel) : nullptr, naPozycji);
}

int ToknaKomunikatow::Pokaz(const TparDlg& par, TuchwytOkna wlasciciel)
{
    if (!KomunikatyPrzezVcl)
        return DialogWindows(par, wlasciciel);
    // The parameters are copied so the caller's position stays untouched.
    TparDlg p = par;
    // A box no one owns stands over the window whose action shows it.
    QWidget* forma = FormaOkna(wlasciciel);
    if (!forma)
        forma = OknoAkcji();
    if (forma)
        p.pPozyc = PozycjaDialogu(forma);
    return DialogVcl(p, forma);
}

void ToknaKomunikatow::Prosty(const QString& tekst, bool blad)
{
    // The Windows style titles the box "  Informacja" and shows an info or error icon. The other
    // style has no parent, uses the application title and shows no icon unless it is an error.
    if (!KomunikatyPrzezVcl)
        PokazProste(RodzicKomunikatu(nullptr), QStringLiteral("  Informacja"), tekst,
                    blad ? QMessageBox::Critical : QMessageBox::Information);
    else
        PokazProste(nullptr, TytulAplikacji(), tekst, blad ? QMessageBox::Critical : QMessageBox::NoIcon);
}

void ToknaKomunikatow::Blad(const QString& naglowek, const QString& tekst)
{
    // Messages of the program's own errors may carry the message codes.
    QString t = tekst;
    Tikony ikona = Tikony::icError;
    // The message code is cut out of the text before ZamienKreskiNaEnter rewrites it. The box
    // always shows the error icon.
    WytnijKodKomunikatu(t, ikona);
    t = ZamienKreskiNaEnter(t);
    if (!naglowek.isEmpty())
        t = naglowek + u'\n' + t;
    PokazProste(RodzicKomunikatu(nullptr), TytulAplikacji(), t, QMessageBox::Critical);
}

bool ZwolnijEdytorOkna(QWidget* edytor, TuchwytOkna wlasciciel, const QString& naglowek)
{
    // There is nothing to free when no editor is given or it is already hidden.
    if (!edytor || !edytor->isVisible())
        return true;
    const QString pytanie = QStringLiteral("Do wykonania funkcji wymagany edytor tekstu,|"
                                           "który aktualnie wyświetla poprzedni dokument|"
                                           "                    Czy wyczyścić edytor ?   |"
                                           "      \"Anuluj\" przerywa wykonanie funkcji");
    // Default button 1; when the question is not confirmed, the editor stays shown and the
    // function reports false.
    if (!PytanieOkAnulujOknaNagl(wlasciciel, naglowek, pytanie, 1))
        return false;
    edytor->hide();
    return true;
}

// Asks the same question without an owning window.
bool ZwolnijEdytor(QWidget* edytor, const QString& naglowek) { return ZwolnijEdytorOkna(edytor, nullptr, naglowek); }
