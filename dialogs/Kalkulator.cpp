/*
 * Runs a four-function accumulator calculator with unary keys, five memories and a paper tape,
 * shown either as a desk window or as a field calculator. TsilnikKalkulatora does all arithmetic
 * on the single TstanKalkulatora returned by StanKalkulatora, so the desk window, the field window
 * and the temporary engine in PokazKalkulatorDlaPola all see and change the same display, memories
 * and tape. TDlgKalkulat turns buttons, typed keys, menus and pastes into key codes for
 * WykonajKlawisz, then calls OdswiezWyswietlacz to copy the state into its widgets. GBiurowy and
 * GPolowy track the open windows; QPointer nulls them when a window is destroyed.
 */
#include "dialogs/Kalkulator.h"

#include "framework/core/Czcionki.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDrag>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

namespace {

// Shown for any non-finite value or any magnitude above 1e30, so every result pinned to kBlad is
// displayed as this text.
const QString kNadmiar = QStringLiteral(" Nadmiar ! ");
// Error result: division by zero, 1/0, the root of a negative number and any non-finite or larger
// total are set to this value; it exceeds 1e30, so FormaWyswietlacza shows kNadmiar for it.
constexpr Extended kBlad = 9.99999e30L;
// Keys that act on the running total alone; after one of them the next operator neither applies
// the pending operation nor writes the argument to the tape.
const QString kUnarne = QStringLiteral("%G^iv");

// The desk calculator window; the pointer becomes null once the window is destroyed, which
// closeEvent schedules.
QPointer<TDlgKalkulat> GBiurowy;
// The field calculator, pointing at the stack window in PokazKalkulatorDlaPola while it runs; a
// non-null value makes a second call refuse.
QPointer<TDlgKalkulat> GPolowy;

} // namespace

// One state for the whole run, created on first call; every engine built in this file binds its
// reference to it.
TstanKalkulatora& StanKalkulatora()
{
    static TstanKalkulatora stan;
    return stan;
}

// ---------------------------------------------------------------- engine

QString TsilnikKalkulatora::FormaWyswietlacza(Extended x)
{
    const Extended a = std::fabs(x);
    if (!std::isfinite(x) || a > 1e30L)
        return kNadmiar;
    // More than ten integer digits, or a non-zero value below 1e-8, goes to exponent form with
    // four decimals, e.g. 12345678901 becomes 1.2346e+10; the decimal sign then replaces the point
    // and E replaces e, right-aligned to 11.
    if (a > 9999999999.0L || (a < 1e-8L && x != 0)) {
        char bufor[64];
        const auto w = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::scientific, 4);
        QString s = QString::fromLatin1(bufor, static_cast<int>(w.ptr - bufor));
        s.replace(QLatin1Char('.'), ZnakDziesietny()).replace(QLatin1Char('e'), QLatin1Char('E'));
        return WyrownajPrawo(s, 11);
    }
    // Every other value is formatted by FloNaStrSzer in 11 places and padded to 11 again.
    return WyrownajPrawo(FloNaStrSzer(static_cast<double>(x), 11, true), 11);
}

QString TsilnikKalkulatora::TekstWyswietlacza() const { return WyrownajPrawo(S.Wyswietlacz, 11); }

QString TsilnikKalkulatora::ZnakPamieci() const
{
    // The marker turns to P as soon as any one of the five memories is non-zero.
    for (Extended m : S.Pamieci)
        if (m != 0)
            return QStringLiteral("P");
    return QStringLiteral(" ");
}

void TsilnikKalkulatora::Pokaz(Extended x)
{
    // The trimmed text is kept so later entry keys edit it without leading blanks, and the exact
    // value is kept for M+ and for Wartosc.
    S.Wyswietlacz = FormaWyswietlacza(x).trimmed();
    S.WartoscWyswietlacza = x;
}

void TsilnikKalkulatora::DoTasmy(const QString& linia)
{
    // Lines are cut to 20 characters and at most MaksLiniiTasmy (39) lines are kept, the oldest
    // dropped first.
    S.Tasma << linia.left(20);
    while (S.Tasma.size() > MaksLiniiTasmy)
        S.Tasma.removeFirst();
}

void TsilnikKalkulatora::WykonajKlawisz(QChar k, int nr)
{
    // Memory numbers 1..5 become indexes 0..4; anything else gives -1, and then A and K do nothing
    // and R only shows the current argument.
    const int np = (nr >= 1 && nr <= 5) ? nr - 1 : -1;
    const char c = k.toLatin1();
    // Entry keys edit the typed number; the first one after a binary operator, after = or after C
    // starts a new number by clearing the display.
    if (k.isDigit() || c == '.' || c == '<' || c == 'R' || c == 'Z') {
        if (S.DajArgum)
            S.Wyswietlacz.clear();
        QString& d = S.Wyswietlacz;
        if (k.isDigit()) {
            // At most ten characters, decimal sign included, can be typed.
            if (d.size() < 10)
                d += k;
        } else if (c == '.') {
            // One decimal sign, accepted only after one to eight characters, so a digit always
            // precedes it and at least one more digit fits after it.
            if (!d.contains(ZnakDziesietny()) && d.size() >= 1 && d.size() <= 8)
                d += ZnakDziesietny();
        } else if (c == '<') {
            d.chop(1);
        }
        // R and Z set the argument directly and show it formatted; the other entry keys reparse
        // the typed text, so the display text and its value stay in step.
        if (c == 'R' || c == 'Z') {
            if (c == 'R' && np >= 0)
                S.Argument = S.Pamieci[np];
            else if (c == 'Z')
                S.Argument = -S.Argument;
            Pokaz(S.Argument);
        } else {
            S.Argument = StrNaFlo(d);
            S.WartoscWyswietlacza = S.Argument;
        }
        S.DajArgum = false;
        return;
    }
    // Operator keys first apply the pending operation in LastFunkc, then a unary key acts on the
    // new total. E.g. after C, keys 2 0 0 + 1 0 %: + gives 0+200=200; % first applies the pending
    // +, giving 210, then multiplies by 0.01, showing 2.1.
    if (QStringLiteral("+-*/%=G^iv").contains(k)) {
        const bool unarny = kUnarne.contains(k);
        const bool oczekujeUnarny = kUnarne.contains(S.LastFunkc);
        // The argument goes on the tape only when it was typed, not when it is the result of a
        // preceding unary key.
        if (!oczekujeUnarny)
            DoTasmy(QLatin1Char(' ') + FormaWyswietlacza(S.Argument));
        switch (c) {
        case 'G': DoTasmy(QStringLiteral("zaokrągl.gr.")); break;
        case '^': DoTasmy(QStringLiteral("         x^2")); break;
        case 'i': DoTasmy(QStringLiteral("         1/x")); break;
        case 'v': DoTasmy(QStringLiteral("    pierw(x)")); break;
        default: DoTasmy(Spacje(11) + k); break;
        }
        Extended& t = S.CalaSuma;
        if (!oczekujeUnarny) {
            switch (S.LastFunkc.toLatin1()) {
            case '+': t = t + S.Argument; break;
            case '-': t = t - S.Argument; break;
            case '*': t = t * S.Argument; break;
            // Dividing by zero gives kBlad instead of infinity.
            case '/': t = S.Argument == 0 ? kBlad : t / S.Argument; break;
            default: break;
            }
        }
        if (unarny) {
            switch (c) {
            case '%': t = t * 0.01L; break;
            // G rounds the total to two decimal places through ZaokraglijPolowkiWGore.
            case 'G': t = ZaokraglijPolowkiWGore(2, t); break;
            case '^': t = t * t; break;
            case 'i': t = t == 0 ? kBlad : 1.0L / t; break;
            case 'v': t = t < 0 ? kBlad : std::sqrt(t); break;
            default: break;
            }
            // A unary result also becomes the argument, so e.g. Z pressed right after the % above
            // shows -2.1.
            S.Argument = t;
        }
        // Overflow and NaN are pinned to kBlad so that the display shows kNadmiar.
        if (!std::isfinite(t) || std::fabs(t) > kBlad)
            t = kBlad;
        // After a binary key the next entry key starts a new number; after a unary key typing
        // continues the shown result.
        S.DajArgum = !unarny;
        S.LastFunkc = k;
        Pokaz(t);
        // = closes the sum on the tape and restarts with total 0 and pending +, so the next
        // operator adds the result to 0 and carries on from it.
        if (c == '=') {
            DoTasmy(QLatin1Char(' ') + TekstWyswietlacza() + QLatin1Char(' '));
            DoTasmy(QStringLiteral("-------------"));
            S.Argument = t;
            S.CalaSuma = 0;
            S.LastFunkc = QLatin1Char('+');
        }
        return;
    }
    // M+ adds the displayed value, not the typed text, to the chosen memory.
    if (c == 'A' && np >= 0) {
        S.Pamieci[np] += S.WartoscWyswietlacza;
    } else if (c == 'K' && np >= 0) {
        S.Pamieci[np] = 0;
    } else if (c == 'C') {
        for (Extended& m : S.Pamieci)
            m = 0;
        S.Wyswietlacz.clear();
        S.WartoscWyswietlacza = 0;
        S.Tasma.clear();
        S.Argument = 0;
        S.CalaSuma = 0;
        S.LastFunkc = QLatin1Char('+');
        S.DajArgum = true;
    }
}

namespace {
// The pasted text without blanks and thousand separators; empty when it is no number.
QString CzystaLiczba(const QString& tekst)
{
    // LiczbaWpisanaPoprawna checks the trimmed text first; thousand separators and blanks are then
    // dropped, and the rest must still parse, otherwise the result is empty.
    const QString t = tekst.trimmed();
    if (t.isEmpty() || !LiczbaWpisanaPoprawna(t))
        return QString();
    QString s;
    for (QChar z : t)
        if (z != ZnakTysiecy() && !z.isSpace())
            s += z;
    double w = 0;
    if (!StrNaFloWpisana(s, w))
        return QString();
    return s;
}
} // namespace

bool TsilnikKalkulatora::WklejTekst(const QString& tekst)
{
    // Each character then goes through WykonajKlawisz, the decimal sign as '.', so the usual
    // limits apply: the first key after an operator clears the display and digits beyond ten are
    // dropped.
    QString s = CzystaLiczba(tekst);
    if (s.isEmpty())
        return false;
    bool ujemna = false;
    // The sign is stripped because '-' is the subtraction key; a minus is applied as Z after the
    // digits.
    if (s.startsWith(QLatin1Char('-'))) {
        ujemna = true;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    }
    for (QChar z : s)
        WykonajKlawisz(z == ZnakDziesietny() ? QChar(QLatin1Char('.')) : z);
    if (ujemna)
        WykonajKlawisz(QLatin1Char('Z'));
    return true;
}

bool TsilnikKalkulatora::DodajTekstDoPamieci(int nrPamieci, const QString& tekst)
{
    const QString s = CzystaLiczba(tekst);
    // Memory numbers outside 1..5 and texts that are no number change nothing and return false.
    if (s.isEmpty() || nrPamieci < 1 || nrPamieci > 5)
        return false;
    S.Pamieci[nrPamieci - 1] += StrNaFlo(s);
    return true;
}

void TsilnikKalkulatora::WpiszStart(Extended wartosc)
{
    // Zero leaves the display as the previous calculation left it.
    if (wartosc == 0)
        return;
    // Eleven Backspaces empty even a full ten-character display.
    for (int i = 0; i < 11; ++i)
        WykonajKlawisz(QLatin1Char('<'));
    // The magnitude as keys, then the sign change: a typed minus would be
    // the subtraction key.
    const QString s = FloNaStr(static_cast<double>(std::fabs(wartosc)), true);
    // Only digits and the decimal sign are typed; any other character FloNaStr produces is
    // skipped.
    for (QChar z : s)
        if (z.isDigit() || z == ZnakDziesietny())
            WykonajKlawisz(z == ZnakDziesietny() ? QChar(QLatin1Char('.')) : z);
    if (wartosc < 0)
        WykonajKlawisz(QLatin1Char('Z'));
}

// ---------------------------------------------------------------- window

namespace {
// One grid button: object name, label, key code handed to Klawisz, grid row and column, and
// tooltip.
struct Tprzycisk {
    const char* nazwa;
    const char* napis;
    char kod;
    int wiersz, kolumna;
    const char* podpowiedz;
};
// Five rows of five columns; cell (4,3) stays free for the clipboard/insert button and row 5 holds
// the memory buttons.
const Tprzycisk kPrzyciski[] = {
    {"Klawisz_Clr", "C", 'C', 0, 0, " kasuj całość |"},
    {"Klawisz_Del", "←", '<', 0, 1, ""},
    {"Klawisz_Znk", "±", 'Z', 0, 2, " zmiana znaku |"},
    {"Klawisz_div", "/", '/', 0, 3, ""},
    {"Klawisz_Prc", "%", '%', 0, 4, ""},
    {"Klawisz_7", "7", '7', 1, 0, ""},
    {"Klawisz_8", "8", '8', 1, 1, ""},
    {"Klawisz_9", "9", '9', 1, 2, ""},
    {"Klawisz_raz", "*", '*', 1, 3, ""},
    {"Klawisz_Gr", "G", 'G', 1, 4, " Zaokrąglić do groszy "},
    {"Klawisz_4", "4", '4', 2, 0, ""},
    {"Klawisz_5", "5", '5', 2, 1, ""},
    {"Klawisz_6", "6", '6', 2, 2, ""},
    {"Klawisz_min", "-", '-', 2, 3, ""},
    {"Klawisz_X2", "x²", '^', 2, 4, ""},
    {"Klawisz_1", "1", '1', 3, 0, ""},
    {"Klawisz_2", "2", '2', 3, 1, ""},
    {"Klawisz_3", "3", '3', 3, 2, ""},
    {"Klawisz_Dod", "+", '+', 3, 3, ""},
    {"Klawisz_Inv", "1/x", 'i', 3, 4, ""},
    {"Klawisz_0", "0", '0', 4, 0, ""},
    {"Klawisz_sep", ",", '.', 4, 1, ""},
    {"Klawisz_Equ", "=", '=', 4, 2, ""},
    {"Klawisz_Sqrt", "√", 'v', 4, 4, ""},
};
} // namespace

// Only the field calculator is modal, and it is native only when it is also modal; the engine
// binds the shared state, so the display shows what the last calculator left.
TDlgKalkulat::TDlgKalkulat(QWidget* wlasciciel, bool modalna, bool natywna)
    : TOknoWyboru(wlasciciel, modalna && natywna), SesjaModalna(modalna), SesjaNatywna(modalna && natywna),
      Fsilnik(StanKalkulatora())
{
    setObjectName(QStringLiteral("DlgKalkulat"));
    UstawTematPomocy(this, 1030);
    // Only the desk calculator becomes a top-level window with its own title and icon.
    if (!modalna) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
        setWindowTitle(QStringLiteral(" Kalkulator (używa schowka)"));
        setWindowIcon(IkonaFormy(nrIkonyKalkulator));
    }
    setFocusPolicy(Qt::StrongFocus);
    auto* calosc = new QHBoxLayout(this);
    calosc->setContentsMargins(4, 4, 4, 4);
    auto* lewa = new QVBoxLayout;
    auto* gora = new QHBoxLayout;
    Fznak = new QLabel(QStringLiteral(" "), this);
    Fznak->setObjectName(QStringLiteral("ZnakPamieci"));
    Fznak->setFixedWidth(SkalujWartosc(14));
    Fwyswietlacz = new QLabel(this);
    Fwyswietlacz->setObjectName(QStringLiteral("Wyswietlacz"));
    Fwyswietlacz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Fwyswietlacz->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Fwyswietlacz->setStyleSheet(QStringLiteral("background: white; color: black;"));
    QFont fw = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fw.setPointSize(14);
    fw.setBold(true);
    Fwyswietlacz->setFont(fw);
    Fwyswietlacz->setMinimumWidth(QFontMetrics(fw).horizontalAdvance(QStringLiteral("12345678901")) + 12);
    // A left press on the display starts a drag of its number, handled in eventFilter.
    Fwyswietlacz->installEventFilter(this);
    gora->addWidget(Fznak);
    gora->addWidget(Fwyswietlacz, 1);
    lewa->addLayout(gora);
    auto* siatka = new QGridLayout;
    siatka->setSpacing(2);
    for (const Tprzycisk& p : kPrzyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        // Buttons never take focus, so typed keys keep reaching the dialog's keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QString::fromUtf8(p.podpowiedz));
        b->setMinimumWidth(SkalujWartosc(34));
        siatka->addWidget(b, p.wiersz, p.kolumna);
        const QChar kod = QLatin1Char(p.kod);
        // Each button sends its key code through Klawisz, which also refreshes the widgets.
        PolaczStrzezone(b, &QPushButton::clicked, this, [this, kod] { Klawisz(kod); });
    }
    struct {
        const char* nazwa;
        const char* napis;
        char oper;
        const char* podpowiedz;
    } const pamieci[] = {
        {"Klawisz_Mpl", "M+", 'A', " Dodaj do jednej z pamięci  A .. E |"},
        {"Klawisz_Mcl", "MC", 'K', " Kasuj jedna z pamięci  A .. E |"},
        {"Klawisz_Mre", "MR", 'R', " Czytaj jedną z pamięci  A .. E |"},
    };
    int kol = 0;
    for (const auto& m : pamieci) {
        auto* b = new QPushButton(QString::fromUtf8(m.napis), this);
        b->setObjectName(QString::fromLatin1(m.nazwa));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QString::fromUtf8(m.podpowiedz));
        siatka->addWidget(b, 5, kol++);
        const QChar oper = QLatin1Char(m.oper);
        // Memory buttons do not act at once; they open the A..E menu under the button.
        PolaczStrzezone(b, &QPushButton::clicked, this, [this, oper, b] { MenuPamieci(oper, b); });
    }
    // In the field calculator the button inserts the result, in the desk calculator it only copies
    // it.
    FprzyciskSch = new QPushButton(modalna ? QStringLiteral("Wstaw  ▲") : QStringLiteral("Do schowka"), this);
    FprzyciskSch->setObjectName(QStringLiteral("Klawisz_Sch"));
    FprzyciskSch->setFocusPolicy(Qt::NoFocus);
    siatka->addWidget(FprzyciskSch, 4, 3);
    PolaczStrzezone(FprzyciskSch, &QPushButton::clicked, this, [this] { WstawLubDoSchowka(); });
    lewa->addLayout(siatka);
    calosc->addLayout(lewa);
    Ftasma = new QListWidget(this);
    Ftasma->setObjectName(QStringLiteral("Tasma"));
    Ftasma->setFocusPolicy(Qt::NoFocus);
    // The framework's monospace order; Courier New is its stand-in on Linux.
    QFont ft(CzcionkaZastepcza(QStringLiteral("Courier New")), 10, QFont::Bold);
    // Consolas is preferred, then Lucida Console, over the fallback found for Courier New.
    if (JestCzcionka(QStringLiteral("Consolas")))
        ft = QFont(QStringLiteral("Consolas"), 10);
    else if (JestCzcionka(QStringLiteral("Lucida Console")))
        ft = QFont(QStringLiteral("Lucida Console"), 9);
    Ftasma->setFont(ft);
    // Wide enough for 15 characters of the tape's font plus 24 pixels.
    Ftasma->setMinimumWidth(QFontMetrics(ft).horizontalAdvance(QStringLiteral("X")) * 15 + 24);
    Ftasma->viewport()->installEventFilter(this);
    calosc->addWidget(Ftasma);
    setContextMenuPolicy(Qt::CustomContextMenu);
    PolaczStrzezone(this, &QWidget::customContextMenuRequested, this,
                    [this](const QPoint& p) { MenuKontekstowe(p); });
    // Shows the shared state at once, so a reopened window continues the last calculation.
    OdswiezWyswietlacz();
}

TDlgKalkulat::~TDlgKalkulat()
{
    // Only the desk calculator stores its position, which PokazKalkulator reuses when called with
    // -2.
    if (!SesjaModalna) {
        StanKalkulatora().Lewa = x();
        StanKalkulatora().Gora = y();
    }
}

void TDlgKalkulat::Klawisz(QChar k, int nr)
{
    Fsilnik.WykonajKlawisz(k, nr);
    OdswiezWyswietlacz();
}

void TDlgKalkulat::OdswiezWyswietlacz()
{
    Fwyswietlacz->setText(Fsilnik.TekstWyswietlacza());
    Fznak->setText(Fsilnik.ZnakPamieci());
    const QStringList& t = Fsilnik.S.Tasma;
    // The list is rebuilt only when the line count or the last line differs; at the 39-line limit
    // the count stays the same but the last line changes.
    if (Ftasma->count() != t.size() || (Ftasma->count() && Ftasma->item(Ftasma->count() - 1)->text() != t.last())) {
        Ftasma->clear();
        Ftasma->addItems(t);
        Ftasma->scrollToBottom();
    }
}

void TDlgKalkulat::PokazTasme(bool tak)
{
    Ftasma->setVisible(tak);
    // adjustSize lets the window shrink or grow with the tape.
    adjustSize();
}

bool TDlgKalkulat::TasmaWidoczna() const { return !Ftasma->isHidden(); }

void TDlgKalkulat::WstawLubDoSchowka()
{
    // The displayed value becomes Wynik and its display form goes to the clipboard; only a modal
    // session whose WPetli() holds is then ended by Wybierz.
    Wynik = Fsilnik.Wartosc();
    QGuiApplication::clipboard()->setText(Fsilnik.FormaWyswietlacza(Wynik).trimmed());
    if (SesjaModalna && WPetli())
        Wybierz();
}

void TDlgKalkulat::Odpowiedz(const QString& odpowiedz)
{
    // C empties the memories and the tape too; an answer that is no number then leaves an emptied
    // calculator and inserts nothing.
    Klawisz(QLatin1Char('C'));
    if (Fsilnik.WklejTekst(odpowiedz)) {
        OdswiezWyswietlacz();
        // Clicking the button inserts or copies the value exactly as a user's click would.
        FprzyciskSch->click();
    }
}

QMimeData* TDlgKalkulat::DanePrzeciagania(bool tasma)
{
    // Tape lines are joined with CR LF.
    if (tasma)
        SchowekRekordow.WlozTekst(Fsilnik.S.Tasma.join(QStringLiteral("\r\n")));
    else
        SchowekRekordow.WlozLiczbe(static_cast<double>(Fsilnik.Wartosc()));
    return SejfNaMimeData();
}

void TDlgKalkulat::Przeciagnij(bool tasma)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(DanePrzeciagania(tasma));
    // exec blocks until the drop ends; the record store is emptied afterwards.
    drag->exec(Qt::CopyAction);
    SchowekRekordow.Oproznij();
}

void TDlgKalkulat::MenuPamieci(QChar oper, QPushButton* przycisk)
{
    QMenu menu(this);
    for (int n = 1; n <= 5; ++n) {
        // Letters A..E match the memory numbers 1..5 handed to Klawisz.
        const QString litera = QString(QChar(QLatin1Char('A' + n - 1)));
        QAction* a = menu.addAction(litera + QStringLiteral(" = ") +
                                    Fsilnik.FormaWyswietlacza(Fsilnik.S.Pamieci[n - 1]).trimmed());
        a->setObjectName(QStringLiteral("Pamiec") + litera);
        PolaczStrzezone(a, &QAction::triggered, this, [this, oper, n] { Klawisz(oper, n); });
    }
    // The menu opens just below the button and blocks until an entry is chosen or it is closed.
    menu.exec(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

void TDlgKalkulat::MenuKontekstowe(const QPoint& punkt)
{
    QMenu menu(this);
    PolaczStrzezone(menu.addAction(QStringLiteral("Wklej ze schowka na wyświetlacz")), &QAction::triggered, this, [this] {
        // A clipboard text that is no number changes nothing.
        Fsilnik.WklejTekst(QGuiApplication::clipboard()->text());
        OdswiezWyswietlacz();
    });
    menu.addSeparator();
    for (int n = 1; n <= 5; ++n) {
        const QString litera = QString(QChar(QLatin1Char('A' + n - 1)));
        PolaczStrzezone(menu.addAction(QStringLiteral("Dodaj ze schowka do pamięci   ") + litera), &QAction::triggered,
                        this, [this, n] {
                            Fsilnik.DodajTekstDoPamieci(n, QGuiApplication::clipboard()->text());
                            OdswiezWyswietlacz();
                        });
    }
    menu.addSeparator();
    QAction* t = menu.addAction(QStringLiteral("Pokazuj taśmę historii obliczeń"));
    t->setCheckable(true);
    t->setChecked(TasmaWidoczna());
    PolaczStrzezone(t, &QAction::toggled, this, [this](bool w) { PokazTasme(w); });
    menu.exec(mapToGlobal(punkt));
}

void TDlgKalkulat::keyPressEvent(QKeyEvent* e)
{
    Strzez([&] {
        // The text is uppercased, so g, z, c, m, r and s work in either case.
        const QString tekst = e->text().toUpper();
        const QChar z = tekst.isEmpty() ? QChar() : tekst.at(0);
        // FlastKey is replaced before the key is handled, so M followed by +, C or R opens a
        // memory menu; M itself goes on to TOknoWyboru.
        const QChar poprzedni = FlastKey;
        FlastKey = z;
        switch (e->key()) {
        case Qt::Key_Escape:
            // Escape cancels only the field calculator; in the desk calculator it is swallowed.
            if (SesjaModalna)
                Anuluj();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter evaluates and, in the field calculator, also inserts the result.
            Klawisz(QLatin1Char('='));
            if (SesjaModalna)
                WstawLubDoSchowka();
            return;
        case Qt::Key_Backspace:
            Klawisz(QLatin1Char('<'));
            return;
        default:
            break;
        }
        if (z.isDigit()) {
            Klawisz(z);
        } else if (z == QLatin1Char(',') || z == QLatin1Char('.')) {
            Klawisz(QLatin1Char('.'));
        } else if (QStringLiteral("%*-/=GZ").contains(z)) {
            Klawisz(z);
        } else if (z == QLatin1Char('+')) {
            if (poprzedni == QLatin1Char('M'))
                MenuPamieci(QLatin1Char('A'), findChild<QPushButton*>(QStringLiteral("Klawisz_Mpl")));
            else
                Klawisz(z);
        } else if (z == QLatin1Char('C')) {
            if (poprzedni == QLatin1Char('M'))
                MenuPamieci(QLatin1Char('K'), findChild<QPushButton*>(QStringLiteral("Klawisz_Mcl")));
            else
                Klawisz(z);
        } else if (z == QLatin1Char('R') && poprzedni == QLatin1Char('M')) {
            MenuPamieci(QLatin1Char('R'), findChild<QPushButton*>(QStringLiteral("Klawisz_Mre")));
        } else if (z == QLatin1Char('S') && !SesjaModalna) {
            WstawLubDoSchowka();
        } else {
            TOknoWyboru::keyPressEvent(e);
        }
    });
}

bool TDlgKalkulat::eventFilter(QObject* o, QEvent* e)
{
    // A left press on the display or the tape drags its number or its lines and is consumed, so
    // the widget never sees it.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const bool tasma = o == Ftasma->viewport();
        if (o == Fwyswietlacz || tasma) {
            Strzez([&] { Przeciagnij(tasma); });
            return true;
        }
    }
    return TOknoWyboru::eventFilter(o, e);
}

void TDlgKalkulat::closeEvent(QCloseEvent* e)
{
    TOknoWyboru::closeEvent(e);
    // The desk window deletes itself when closed, which nulls GBiurowy; the field window is a
    // stack object in PokazKalkulatorDlaPola and is not deleted here.
    if (!SesjaModalna)
        deleteLater();
}

// ---------------------------------------------------------------- routines

TDlgKalkulat* KalkulatorBiurowy() { return GBiurowy; }
bool KalkulatorOtwarty() { return !GBiurowy.isNull(); }

void PokazKalkulator(int lewa, int gora)
{
    TstanKalkulatora& s = StanKalkulatora();
    // Values of -1 and above are stored, -2 keeps the remembered place; a negative stored
    // coordinate later means centred on the primary screen.
    if (lewa >= -1)
        s.Lewa = lewa;
    if (gora >= -1)
        s.Gora = gora;
    // An already open window is only restored, shown, raised and activated; the new coordinates
    // are not applied to it.
    if (!GBiurowy) {
        GBiurowy = new TDlgKalkulat(nullptr, false, false);
        GBiurowy->adjustSize();
        if (s.Lewa < 0 || s.Gora < 0) {
            if (QScreen* e = QGuiApplication::primaryScreen())
                GBiurowy->move(e->availableGeometry().center() - GBiurowy->rect().center());
        } else {
            GBiurowy->move(s.Lewa, s.Gora);
        }
    }
    GBiurowy->setWindowState(GBiurowy->windowState() & ~Qt::WindowMinimized);
    GBiurowy->show();
    GBiurowy->raise();
    GBiurowy->activateWindow();
}

void PokazKalkulatorOdNowa(int lewa, int gora)
{
    // Deleting runs the destructor, which saves the position, so -2 reopens at the old place;
    // pending events are processed before the new window is built.
    delete GBiurowy.data();
    QCoreApplication::processEvents();
    PokazKalkulator(lewa, gora);
}

bool PokazKalkulatorDlaPola(QWidget* wlasciciel, QWidget* kontrolka, double& wynik, double start)
{
    // Only one field calculator at a time; a second call returns false at once.
    if (GPolowy)
        return false;
    TDlgKalkulat okno(wlasciciel, true, kontrolka != nullptr);
    GPolowy = &okno;
    okno.MiejsceOdpowiedzi = QStringLiteral("kalkulator");
    if (kontrolka) {
        okno.PokazTasme(false);
    } else {
        // Without a control the tape is shown only when the owner's window is more than 50 pixels
        // wider than the calculator, e.g. 400 against a 330-pixel size hint shows it.
        const bool tasma = wlasciciel && wlasciciel->window()->width() > okno.sizeHint().width() + 50;
        okno.PokazTasme(tasma);
        okno.setWindowTitle(tasma ? QStringLiteral("Wstaw lub anuluj - kliknij obok")
                                  : QStringLiteral("Wstaw / Anuluj-kliknij obok"));
    }
    // The start value is typed into the shared state by a temporary engine, then the window is
    // refreshed to show it; zero keeps whatever the display held.
    TsilnikKalkulatora(StanKalkulatora()).WpiszStart(start);
    okno.OdswiezWyswietlacz();
    okno.Umiesc(kontrolka);
    const bool ok = okno.Wykonaj();
    // wynik is written only on success; on cancel it keeps the caller's value.
    if (ok)
        wynik = static_cast<double>(okno.Wynik);
    return ok;
}
