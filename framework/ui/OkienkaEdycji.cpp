/*
 * Implements the typing filter and focus-exit check shared by the edit boxes, plus the rules of
 * the text, amount, decimal, integer and date boxes. A key that produces text is replayed
 * character by character through the virtual PrzepuscZnak against the text as it would stand. Only
 * the accepted, possibly upper-cased characters reach QLineEdit. On focus entry a box normalises
 * its text through WejscieFokus. On focus exit TestPolaOK checks and rewrites the value, and a
 * failure schedules the error message and the return of the focus. The static FwracaFokus marks
 * the box reclaiming the focus, so boxes the focus passes on the way are not checked.
 */
#include "framework/ui/OkienkaEdycji.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Straznik.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>

const char* const NiepoprawnaWartosc = "Niepoprawna wartość";

QPointer<TokienkoBaza> TokienkoBaza::FwracaFokus;

namespace {

const QChar Minus = QLatin1Char('-');

} // namespace

// Text from Ctrl or Meta chords, and any control character (below 32 or DEL), marks a key that is
// not typing. Enter, for example, carries "\r" and so goes to the base unfiltered.
bool KlawiszTekstu(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    for (QChar c : t)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// ------------------------------------------------------------ the base

TokienkoBaza::TokienkoBaza(QWidget* rodzic) : QLineEdit(rodzic) {}

// Zero keeps the current palette; only a non-zero style colour replaces the base colour.
void TokienkoBaza::setXNkolor(int w)
{
    FNkolor = w;
    if (w != 0) {
        QPalette p = palette();
        p.setColor(QPalette::Base, KolorStylu(w));
        setPalette(p);
    }
}

bool TokienkoBaza::PrzepuscZnak(QChar&, int, const QString&) { return true; }

// QLineEdit::setText moves the caret to the end and clears the modified flag, so it is skipped
// when the text is already the same.
void TokienkoBaza::UstawTekst(const QString& tekst)
{
    // The base's own limit stays at its default, so nothing is cut here.
    if (tekst != text())
        setText(tekst);
    update();
}

void TokienkoBaza::keyPressEvent(QKeyEvent* e)
{
    // Keys the box does not take (Esc, Enter) go on to the dialog as the base leaves them.
    if (!KlawiszTekstu(e)) {
        Strzez([&] { QLineEdit::keyPressEvent(e); });
        return;
    }
    // The insertion is simulated on a copy. The selection is removed first, then each character is
    // tested at its running position, so a multi-character input sees its own earlier characters.
    // A refusal or the typing limit discards the whole key, because the early return skips the
    // base call.
    Strzez([&] {
        QString kontekst = text();
        int pozycja = cursorPosition();
        if (hasSelectedText()) {
            pozycja = selectionStart();
            kontekst.remove(pozycja, selectedText().size());
        }
        QString wynik;
        for (QChar c : e->text()) {
            QChar z = ZnakiUnicode ? c : ZnakPrzezAnsi(c);
            if (FmaxDlugosc > 0 && kontekst.size() >= FmaxDlugosc)
                return;
            if (!PrzepuscZnak(z, pozycja, kontekst))
                return;
            kontekst.insert(pozycja++, z);
            wynik += z;
        }
        // The original event goes on when the filter changed nothing. Otherwise a copy carries the
        // rewritten text, so a typed "a" in class "X" arrives as "A".
        if (wynik == e->text()) {
            QLineEdit::keyPressEvent(e);
        } else {
            QKeyEvent zmieniony(e->type(), e->key(), e->modifiers(), wynik, e->isAutoRepeat(), e->count());
            QLineEdit::keyPressEvent(&zmieniony);
        }
    });
    // The key is accepted even when discarded, so a refused character does not travel on to the
    // parent widget.
    e->accept();
}

void TokienkoBaza::focusInEvent(QFocusEvent* e)
{
    // The reclaiming box has arrived, so other boxes are checked again from here on.
    if (FwracaFokus == this)
        FwracaFokus = nullptr;
    Strzez([&] { WejscieFokus(); });
    QLineEdit::focusInEvent(e);
}

void TokienkoBaza::focusOutEvent(QFocusEvent* e)
{
    // Leaving the window (another window, a menu, a message) is no exit; nor
    // is passing the focus on while another box takes it back.
    const bool wyjscie = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
                         (FwracaFokus.isNull() || FwracaFokus == this);
    if (wyjscie)
        Strzez([&] {
            if (!TestPolaOK())
                ZlaWartosc();
        });
    QLineEdit::focusOutEvent(e);
}

void TokienkoBaza::ZlaWartosc()
{
    // With neither the message nor the focus return switched on, a wrong value is only recorded in
    // XTestOK.
    if (!FboxErr && !Fcofnij)
        return;
    // The mark is set before the timer fires, so the focus changes caused by the message box and
    // setFocus are already exempt.
    FwracaFokus = this;
    // Once the focus has settled: a message box shown inside a focus change
    // would start the change anew.
    QTimer::singleShot(0, this, [this] {
        Strzez([&] {
            if (FboxErr)
                KomunikatProsty(QString::fromUtf8(NiepoprawnaWartosc), true);
            if (Fcofnij && isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
                setFocus(Qt::OtherFocusReason);
        });
        // If the focus could not return (the box is hidden, disabled or not focusable), the mark
        // is cleared so other boxes are not left unchecked.
        if (FwracaFokus == this && !hasFocus())
            FwracaFokus = nullptr;
    });
}

// ------------------------------------------------------------ text

TokienkoTekst::TokienkoTekst(QWidget* rodzic) : TokienkoBaza(rodzic)
{
    // Text set by code, not by the user, becomes the accepted text that a refused edit reverts to.
    // PoEdycji's own setText calls are excluded through Fzmieniam.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!Fzmieniam && !isModified())
            Fprzyjety = t; // set by code
    });
    // The caret is recorded only while the text is the accepted one, so a revert puts it back
    // where it stood before the refused edit.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int nowa) {
        if (text() == Fprzyjety)
            Fkursor = nowa;
    });
    PolaczStrzezone(this, &QLineEdit::textEdited, this, [this](const QString& t) { PoEdycji(t); });
}

bool TokienkoTekst::ZnakKlasy(QChar& z, int pozycja, const QString& kontekst) const
{
    // The first character is the class and the rest are modifiers, so "LD" means letters without
    // spaces. The switch ignores the class's case, but upper-casing below happens only for
    // upper-case X, L, A or F.
    const QString kod = Fformat.isEmpty() ? QStringLiteral("x") : Fformat;
    const QChar klasa = kod.at(0);
    const QChar K = klasa.toUpper();
    const QString modyfikatory = kod.mid(1).toUpper();
    const bool bezSpacji = modyfikatory.contains(QLatin1Char('D'));
    const QChar sep = ZnakDziesietny();
    // "raz" means the character is not in the text yet, which lets "-" and the decimal separator
    // in only once.
    const bool raz = [&] { return !kontekst.contains(z); }();
    bool ok;
    switch (K.unicode()) {
    case 'A': ok = JestLitera(z) || JestCyfra(z) || (z == QLatin1Char(' ') && !bezSpacji); break;
    case 'C': ok = JestCyfra(z); break;
    case 'F': ok = JestLitera(z) || JestCyfra(z) || z == QLatin1Char('_'); break;
    case 'K': ok = JestCyfra(z) || (z == sep && pozycja > 0 && raz); break;
    case 'L': ok = JestLitera(z) || (z == QLatin1Char(' ') && !bezSpacji); break;
    case 'M': ok = JestCyfra(z) || (z == Minus && pozycja == 0 && raz); break;
    case 'N': ok = JestCyfra(z) || (z == Minus && pozycja == 0 && raz) || (z == sep && pozycja > 0 && raz); break;
    default: ok = true;
    }
    // NumbersOnly narrows any class to digits, yet characters listed in Xspecjal still pass below.
    if (ok && FtylkoCyfry)
        ok = JestCyfra(z);
    if (ok) {
        if ((klasa == QLatin1Char('X') || klasa == QLatin1Char('L') || klasa == QLatin1Char('A') ||
             klasa == QLatin1Char('F')) && JestLitera(z))
            z = z.toUpper();
        return true;
    }
    // A refused character still passes when Xspecjal lists it, compared without case, and it keeps
    // its typed case.
    return Fspecjal.toUpper().contains(z.toUpper());
}

bool TokienkoTekst::PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst)
{
    return ZnakKlasy(z, pozycja, kontekst);
}

void TokienkoTekst::PoEdycji(const QString& nowy)
{
    if (Fzmieniam)
        return;
    QString t = nowy;
    if (maxLength() > 0 && t.size() > maxLength())
        t.truncate(maxLength());
    bool dobry = true;
    // Each character is checked from the end against the rest of the text at its own index, so a
    // paste is judged whole. Example: "-5" in class "M". Index 1 is '5', a digit. Index 0 is '-'
    // at position 0, and the rest "5" holds no '-', so the paste passes.
    for (int i = t.size() - 1; i >= 0 && dobry; --i) {
        QChar z = ZnakiUnicode ? t.at(i) : ZnakPrzezAnsi(t.at(i));
        QString reszta = t;
        reszta.remove(i, 1);
        dobry = ZnakKlasy(z, i, reszta);
        t[i] = z;
    }
    Fzmieniam = true;
    const auto koniec = qScopeGuard([this] { Fzmieniam = false; });
    // One bad character reverts the whole edit to the last accepted text and caret.
    // setModified(true) keeps the box marked as edited by the user.
    if (!dobry) {
        setText(Fprzyjety);
        setCursorPosition(qMin(Fkursor, Fprzyjety.size()));
        setModified(true);
        if (XBoxErr())
            KomunikatProsty(QString::fromUtf8(NiepoprawnaWartosc), true);
        return;
    }
    // Only upper-casing or the typing limit can change the text here. The caret stays where it
    // was, clamped to the new length.
    if (t != nowy) {
        const int k = cursorPosition();
        setText(t);
        setCursorPosition(qMin(k, t.size()));
        setModified(true);
    }
    Fprzyjety = t;
    Fkursor = cursorPosition();
}

void TokienkoTekst::WejscieFokus()
{
    QString t = Przytnij(text());
    if (maxLength() > 0 && t.size() > maxLength())
        t.truncate(maxLength());
    UstawTekst(t);
    Fprzyjety = text();
}

bool TokienkoTekst::TestPolaOK()
{
    QString t = Przytnij(text());
    const QString modyfikatory = Fformat.mid(1).toUpper();
    // The box starts as passing. Only the "#" modifier can fail it, and only after the "U" and "D"
    // rewrites, so "#D" with nothing but spaces fails.
    setXTestOK(true);
    if (modyfikatory.contains(QLatin1Char('U')))
        t = DuzaPierwszaLitera(t);
    if (modyfikatory.contains(QLatin1Char('D')))
        t = BezSpacji(t);
    if (modyfikatory.contains(QLatin1Char('#')))
        setXTestOK(!t.isEmpty());
    UstawTekst(t);
    Fprzyjety = text();
    return XTestOK();
}

// ------------------------------------------------------------ numbers

bool TokienkoLiczby::ZnakLiczby(QChar z, int pozycja, const QString& kontekst, bool dziesietne, bool minus) const
{
    if (JestCyfra(z))
        return true;
    if (z == Minus)
        return minus && pozycja == 0 && !kontekst.contains(Minus);
    if (dziesietne && z == ZnakDziesietny())
        return pozycja > 0 && !kontekst.contains(z);
    return false;
}

bool TokienkoLiczby::WZakresie(double v, double min, double max, double t)
{
    // A range is set when max > min, or when both are equal and non-zero (a single value).
    // Otherwise only the lower bound applies: min 0 and max 0 accept any v >= 0, while min 5 and
    // max 5 accept only 5 ± t.
    if (max > min || (max == min && max != 0))
        return v >= min - t && v <= max + t;
    return v >= min - t;
}

bool TokienkoLiczby::TypowaneZero(double v) const
{
    // A value of 0 counts as typed only with Xinput0 on and the trimmed text exactly "0".
    return Finput0 && v == 0 && Przytnij(text()) == QLatin1String("0");
}

double TokienkoZloty::XWartosc() const
{
    double v = 0;
    return StrNaFloWpisana(text(), v) ? v : 0;
}

void TokienkoZloty::setXWartosc(double w)
{
    Fwartosc = w;
    UstawTekst(Przytnij(ZloNaStr(w, 0, Fgrupuj, Fjawne0)));
}

bool TokienkoZloty::PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst)
{
    return ZnakLiczby(z, pozycja, kontekst, true, Fmin < 0);
}

void TokienkoZloty::WejscieFokus()
{
    // A refused "1234.56" must not turn into 123456 when the focus comes back.
    if (!LiczbaWpisanaPoprawna(text()))
        return;
    // Drops the thousands separator so the amount is edited as plain digits; the guard above keeps
    // text that does not parse untouched.
    UstawTekst(Przytnij(ZamienZnak(text(), ZnakTysiecy(), QChar(0))));
}

bool TokienkoZloty::TestPolaOK()
{
    double v = 0;
    setXTestOK(StrNaFloWpisana(text(), v) && WZakresie(v, Fmin, Fmax, 0));
    if (!XTestOK())
        return false;
    // A typed 0 stays the literal "0" instead of going through the amount formatting in
    // setXWartosc. Fwartosc is still set to 0.
    if (TypowaneZero(v)) {
        Fwartosc = 0;
        UstawTekst(QStringLiteral("0"));
    } else {
        setXWartosc(v);
    }
    return true;
}

double TokienkoFloat::XWartosc() const
{
    double v = 0;
    return StrNaFloWpisana(text(), v) ? v : 0;
}

void TokienkoFloat::Pokaz(double w, bool zero)
{
    Fwartosc = w;
    // Fitted to the typing limit, never to question marks.
    const int szer = maxLength() > 0 && maxLength() <= 15 ? maxLength() : 0;
    UstawTekst(Przytnij(FloNaStrSzer(w, szer, zero)));
}

bool TokienkoFloat::PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst)
{
    return ZnakLiczby(z, pozycja, kontekst, true, Fmin < 0);
}

void TokienkoFloat::WejscieFokus() { UstawTekst(Przytnij(text())); }

bool TokienkoFloat::TestPolaOK()
{
    double v = 0;
    // Foffset widens the range at both ends: min 0, max 10 and offset 0.5 accept 10.4.
    setXTestOK(StrNaFloWpisana(text(), v) && WZakresie(v, Fmin, Fmax, Foffset));
    if (!XTestOK())
        return false;
    Pokaz(v, Fjawne0 || TypowaneZero(v));
    return true;
}

int TokienkoLong::XWartosc() const
{
    int v = 0;
    return StrNaIntWpisana(text(), v) ? v : 0;
}

void TokienkoLong::Pokaz(int w, bool zero)
{
    Fwartosc = w;
    UstawTekst(Przytnij(IntNaStr(w, 0, zero)));
}

bool TokienkoLong::PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst)
{
    return ZnakLiczby(z, pozycja, kontekst, false, Fmin < 0);
}

void TokienkoLong::WejscieFokus() { UstawTekst(Przytnij(text())); }

bool TokienkoLong::TestPolaOK()
{
    int v = 0;
    setXTestOK(StrNaIntWpisana(text(), v) && WZakresie(v, Fmin, Fmax, 0));
    if (!XTestOK())
        return false;
    Pokaz(v, Fjawne0 || TypowaneZero(v));
    return true;
}

// ------------------------------------------------------------ dates

namespace {
constexpr TDataSeryjna ZnacznikZlejDatyOkienkaEdycji = 2958465; // 31.12.9999
}

TokienkoData::TokienkoData(QWidget* rodzic) : TokienkoBaza(rodzic)
{
    // The mask allows digits only, with a blank as the placeholder. The length 10 fits
    // "DD.MM.YYYY".
    setInputMask(QStringLiteral("99.99.9999; "));
    setMaxLength(10);
}

TDataSeryjna TokienkoData::XWartosc() const { return StrNaDat(text(), 0); }

void TokienkoData::setXWartosc(TDataSeryjna w)
{
    UstawTekst(DatNaStr(w));
    // The value is re-read from the shown text, so Fwartosc always matches what the box displays.
    Fwartosc = StrNaDat(text(), 0);
}

bool TokienkoData::TestPolaOK()
{
    // The mask drops its blanks from text(): an empty box reads "..".
    const TDataSeryjna d = StrNaDat(text(), ZnacznikZlejDatyOkienkaEdycji);
    // Text that does not parse returns the marker date, so it fails the check.
    bool ok = d != ZnacznikZlejDatyOkienkaEdycji;
    // Limits in DDMMYYYY digits are converted by LiczbaNaDate, and zero means no bound on that
    // side.
    if (ok && Fmin != 0)
        ok = d >= LiczbaNaDate(Fmin);
    if (ok && Fmax != 0)
        ok = d <= LiczbaNaDate(Fmax);
    setXTestOK(ok);
    if (ok) {
        Fwartosc = d;
        UstawTekst(DatNaStr(d));
    }
    return ok;
}
