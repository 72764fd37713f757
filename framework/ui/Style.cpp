/*
 * Builds and keeps the program's look: a named style from a three-row table, or the plain look,
 * turned into a palette and a style sheet over the action-bar style. InicjujStylAplikacji works
 * out which look should be in force from the screen facts and the remembered style name, and
 * ZmienStylVcl switches styles by changing that name, applying the look and then re-initialising
 * to confirm it. A shared event filter re-applies the look whenever the desktop changes the
 * palette, theme or style. The file also holds the pixel scaling rule, the start-up checks that
 * build warning texts, and the colour and font rules for information labels and fixed grid cells.
 */
#include "framework/ui/Style.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/VirIni.h"
#include "framework/ui/PasekAkcji.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

const QString TekstSystemuWymagany = QStringLiteral("Windows  11 / 10");

namespace {

// Default-constructed until the detection functions run, so before WykryjLiczbeKolorow it reports
// a screen of more than 16 bits, and before WykryjWersjeWindows an unsupported system.
TfaktyEkranu g_fakty;

// The row order matters: DajOpisStylu takes rows 1 to 3, and ListaStylow puts these descriptions
// after one leading entry, so a list position equals the row number.
const TRmojVcl TabelaStylow[3] = {
    {sa_SzarNieb, QStringLiteral("qvx_core"), QString::fromUtf8("Styl – \"Szaro niebieski\"")},
    {sa_JasDzien, QStringLiteral("qvx_cday"), QString::fromUtf8("Styl – \"Jasny dzień\"")},
    {sa_Lazurowy, QStringLiteral("qvx_lazu"), QString::fromUtf8("Styl – \"Lazurowy relaks\"")},
};

// Name of the program style in force; empty for the plain look.
QString g_nazwaStylu;
// The action-bar style installed as the application style.
QPointer<QStyle> g_stylAplikacji;
// Set by the first ZastosujWyglad; until then Przywroc does nothing and InicjujStylAplikacji does
// not treat a foreign style as a replacement.
bool g_wygladUstawiony = false;
int g_bitowEkranu = 32;

// Column of the colour table for a look; an unknown look uses column 1.
int Kolumna(TstylAplikacji styl) { return styl == sa_Nieznany ? 1 : int(styl); }

QApplication* Aplikacja() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

// Our style counts as in force when it is the application style itself or when its parent object
// is the application style; a deleted style makes the QPointer null, so this returns false.
bool NaszStylWMocy()
{
    QStyle* s = QApplication::style();
    return g_stylAplikacji && (s == g_stylAplikacji.data() || g_stylAplikacji->parent() == s);
}

void ZastosujWyglad(TstylAplikacji styl);

// Desktop themes on this platform may change the palette at any moment; the
// program keeps its own look and puts it back instead of closing.
class TstraznikWygladu : public QObject {
public:
    using QObject::QObject;
    // Several change events from one desktop change produce a single restore. The zaplanowano flag
    // lets only one zero-delay call be queued until that call has run.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        switch (zdarzenie->type()) {
        case QEvent::ApplicationPaletteChange:
        case QEvent::ThemeChange:
        case QEvent::StyleChange:
            if (!zaplanowano) {
                zaplanowano = true;
                QTimer::singleShot(0, this, [this] {
                    zaplanowano = false;
                    Przywroc();
                });
            }
            break;
        default:
            break;
        }
        // The event is never swallowed: the base filter returns false, so widgets still see the
        // change.
        return QObject::eventFilter(obiekt, zdarzenie);
    }

    // Re-applies only when the style, palette or sheet differs from what the current look needs.
    // The palette change that ZastosujWyglad itself causes queues one more restore, which then
    // finds everything equal and stops, so there is no endless loop.
    static void Przywroc()
    {
        if (!g_wygladUstawiony || !Aplikacja())
            return;
        // With a program style named, its table entry decides the look; otherwise the look already
        // recorded in WygladAplikacji does.
        const TstylAplikacji styl =
            g_nazwaStylu.isEmpty() ? WygladAplikacji.Styl : ZnajdzStylVcl(g_nazwaStylu).stylAp;
        if (!NaszStylWMocy() || QApplication::palette() != PaletaStylu(styl) ||
            Aplikacja()->styleSheet() != ArkuszStylu(styl))
            ZastosujWyglad(styl);
    }

private:
    bool zaplanowano = false;
};

QPointer<TstraznikWygladu> g_straznik;

// Does nothing without a widget application. The palette and sheet are set only when they differ,
// which keeps the change events the guard listens for to a minimum.
void ZastosujWyglad(TstylAplikacji styl)
{
    QApplication* app = Aplikacja();
    if (!app)
        return;
    if (!NaszStylWMocy()) {
        // A new action-bar style is made only when ours is not already the application style.
        g_stylAplikacji = UtworzStylPaskow();
        QApplication::setStyle(g_stylAplikacji.data());
    }
    const QPalette paleta = PaletaStylu(styl);
    if (QApplication::palette() != paleta)
        QApplication::setPalette(paleta);
    const QString arkusz = ArkuszStylu(styl);
    if (app->styleSheet() != arkusz)
        app->setStyleSheet(arkusz);
    g_wygladUstawiony = true;
    // The guard is created once and owned by the application, so it goes away with it and the
    // QPointer becomes null.
    if (!g_straznik) {
        g_straznik = new TstraznikWygladu(app);
        app->installEventFilter(g_straznik.data());
    }
}

QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

} // namespace

const TfaktyEkranu& FaktyEkranu() { return g_fakty; }

// ------------------------------------------------------------- styles
const TRmojVcl& DajOpisStylu(int wiersz) { return TabelaStylow[std::clamp(wiersz, 1, 3) - 1]; }

// An unknown name falls back to the first row, not to an error.
const TRmojVcl& ZnajdzStylVcl(const QString& nazwa)
{
    for (const TRmojVcl& s : TabelaStylow)
        if (s.snazwa == nazwa)
            return s;
    return TabelaStylow[0];
}

void ListaStylow(QStringList& lista)
{
    // The list is rebuilt from empty; position 0 is the plain look, and positions 1 to 3 are the
    // table rows.
    lista.clear();
    lista << QString::fromUtf8("BRAK stylu – \"Naturalny system\"");
    for (const TRmojVcl& s : TabelaStylow)
        lista << s.sopis;
}

// True only while a program style is named; the name is empty for the plain look.
bool DajNazweStyluVcl(QString& nazwa)
{
    nazwa = g_nazwaStylu;
    return !nazwa.isEmpty();
}

// The system style switch exists only on Windows; here the plain look is
// always available.
bool StylSystemuWlaczony() { return true; }

bool JestStylWin11() { return WygladAplikacji.Styl == sa_Win11nor; }
bool JestStylJasDzien() { return WygladAplikacji.Styl == sa_JasDzien; }
bool JestStylLazurowy() { return WygladAplikacji.Styl == sa_Lazurowy; }

void WykryjWersjeWindows()
{
    // The Windows version check has no meaning here: the running system is
    // supported and counts as the plain look of column 1.
    g_fakty.JestWindows10 = true;
    // With JestWindows11 false and JestWindows10 true, InicjujStylAplikacji always picks
    // sa_Win10nor as the system candidate.
    g_fakty.JestWindows11 = false;
    g_fakty.JestSystemWspierany = true;
    g_fakty.TekstSystemuAktualny = QSysInfo::prettyProductName();
}

// A missing application, a missing screen or a reported depth of 0 all leave 32 bits, which counts
// as more than 16.
void WykryjLiczbeKolorow()
{
    int bity = 32;
    if (QGuiApplication::instance()) {
        if (QScreen* ekran = QGuiApplication::primaryScreen())
            bity = ekran->depth() > 0 ? ekran->depth() : 32;
    }
    g_bitowEkranu = bity;
    g_fakty.JestEkran16Bit = bity == 16;
    g_fakty.JestEkranPonad16Bit = bity > 16;
}

void UstawKolorTlaStylu() { UstawStylKolorow(WygladAplikacji.Styl, WygladAplikacji.StylVclAktywny); }

// The message box font size found before the first call is kept in a static. KomunikatyPrzezVcl
// becomes true only when scaling changes it; for example, at 96 ppi the scaled 12 px equals an
// original 12 px and gives false.
void UstawCzcionkiEkranu()
{
    if (!Aplikacja())
        return;
    static int wysokoscKomunikatowPrzed = -1;
    if (wysokoscKomunikatowPrzed < 0)
        wysokoscKomunikatowPrzed = QFontInfo(QApplication::font("QMessageBox")).pixelSize();

    // Menus get Arial at 13 px scaled by the logical resolution, e.g. 16 px at 120 ppi (13×120 =
    // 1560, 1560/96 = 16 remainder 24, which does not round up).
    QFont menu(QStringLiteral("Arial"));
    menu.setPixelSize(SkalujWartosc(13));
    QApplication::setFont(menu, "QMenu");
    QApplication::setFont(menu, "QMenuBar");

    QFont podpowiedz = QApplication::font("QToolTip");
    podpowiedz.setPixelSize(SkalujWartosc(12));
    QToolTip::setFont(podpowiedz);

    QFont komunikat = QApplication::font("QMessageBox");
    const int wysokosc = SkalujWartosc(12);
    komunikat.setPixelSize(wysokosc);
    QApplication::setFont(komunikat, "QMessageBox");
    KomunikatyPrzezVcl = wysokosc != wysokoscKomunikatowPrzed;
}

void InicjujStylAplikacji(bool sprawdzKolory)
{
    WykryjWersjeWindows();
    if (sprawdzKolory)
        WykryjLiczbeKolorow();
    g_fakty.JestSkalowanieEkranu = JestSkalowanie(nullptr);

    // The candidate is the system look used when no program style is named; it stays sa_Nieznany
    // only when the switch is off or neither system flag is set.
    TstylAplikacji kandydat = sa_Nieznany;
    if (StylSystemuWlaczony())
        kandydat = g_fakty.JestWindows11 ? sa_Win11nor : (g_fakty.JestWindows10 ? sa_Win10nor : sa_Nieznany);
    WygladAplikacji.StylSystemuNieznany = kandydat == sa_Nieznany;

    // When another style has taken over after our look was applied, the program style's name is
    // dropped and the system candidate is used from here on.
    if (!g_nazwaStylu.isEmpty() && g_wygladUstawiony && !NaszStylWMocy())
        g_nazwaStylu.clear(); // someone replaced the application style
    if (!g_nazwaStylu.isEmpty())
        UstawStylKolorow(ZnajdzStylVcl(g_nazwaStylu).stylAp, true);
    else
        UstawStylKolorow(kandydat, false);
    UstawCzcionkiEkranu();
    // When no program style ends up active, the plain look is applied through the same palette and
    // sheet path.
    if (!WygladAplikacji.StylVclAktywny)
        ZastosujWygladNaturalny();
}

void ZastosujWygladNaturalny()
{
    if (!g_nazwaStylu.isEmpty() || !Aplikacja())
        return;
    ZastosujWyglad(WygladAplikacji.Styl);
}

// Mode 1 acts only when the system look is unknown. Mode 2 also acts when a style was saved, and
// the saved row then overrides the one passed in. Any other mode always acts. A skipped change
// returns false with an empty error text.
bool ZmienStylVcl(int wiersz, int tryb, QString& blad)
{
    InicjujStylAplikacji(false);
    blad.clear();
    bool dzialaj;
    if (tryb == 1) {
        dzialaj = WygladAplikacji.StylSystemuNieznany;
    } else if (tryb == 2) {
        dzialaj = WygladAplikacji.StylSystemuNieznany || WygladAplikacji.NrStyluVCL > 0;
        if (WygladAplikacji.NrStyluVCL > 0)
            wiersz = WygladAplikacji.NrStyluVCL;
    } else {
        dzialaj = true;
    }
    if (!dzialaj)
        return false;

    // Rows outside 1 to 3 are clamped; the style already in force is treated as success without
    // re-applying it.
    const TRmojVcl& opis = DajOpisStylu(wiersz);
    if (WygladAplikacji.StylVclAktywny && WygladAplikacji.Styl == opis.stylAp)
        return true;

    if (!Aplikacja()) {
        blad = QString::fromUtf8("XBłąd 1") + QString::fromUtf8(" ładowania stylu graficznego: ") + opis.sopis;
        return false;
    }
    // The new name is set before applying, because the InicjujStylAplikacji that follows reads it
    // to decide whether the program style counts as active.
    const QString poprzedni = g_nazwaStylu;
    g_nazwaStylu = opis.snazwa;
    ZastosujWyglad(opis.stylAp);
    InicjujStylAplikacji(false);
    if (WygladAplikacji.StylVclAktywny && WygladAplikacji.Styl == opis.stylAp)
        return true;
    // The change did not hold: the look in force before comes back (the
    // program's style it had, or the plain look).
    g_nazwaStylu = poprzedni;
    // With no previous name, no look is applied here; the InicjujStylAplikacji that follows
    // applies the plain look when no program style is active.
    if (!poprzedni.isEmpty())
        ZastosujWyglad(ZnajdzStylVcl(poprzedni).stylAp);
    InicjujStylAplikacji(false);
    blad = QString::fromUtf8("XBłąd 2") + QString::fromUtf8(" ładowania stylu graficznego: ") + opis.sopis;
    return false;
}

bool UstawStylVcl(int wiersz, int tryb, QString& blad)
{
    // Row 0 means row 1. Success is judged by the error text, not by the return value, so a change
    // skipped by the mode (false, empty text) still counts as success.
    ZmienStylVcl(wiersz == 0 ? 1 : wiersz, tryb, blad);
    return blad.trimmed().isEmpty();
}

bool UstawStylVCLzapisany(int n)
{
    QString blad;
    const bool ok = UstawStylVcl(n, 2, blad);
    if (!ok)
        Komunikat(blad);
    return ok;
}

// Every table colour goes through K, except the background and the system text and light colours.
// A colour whose RGB equals the system background (alpha masked off) is replaced by the look's
// row-14 background. All three colour groups get the same colours first; the Disabled group then
// overrides its text, base and highlight.
QPalette PaletaStylu(TstylAplikacji styl)
{
    const int k = Kolumna(styl);
    const QColor tlo = KolorZTabeli(14, k);
    auto K = [&](int wiersz) {
        const QColor c = KolorZTabeli(wiersz, k);
        return (c.rgb() & 0xFFFFFFu) == (KolorSystemowyTla().rgb() & 0xFFFFFFu) ? tlo : c;
    };
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, tlo);
        p.setColor(g, QPalette::Button, tlo);
        p.setColor(g, QPalette::Base, K(11));
        p.setColor(g, QPalette::AlternateBase, K(12));
        p.setColor(g, QPalette::WindowText, KolorSystemowyTekstu());
        p.setColor(g, QPalette::Text, KolorSystemowyTekstu());
        p.setColor(g, QPalette::ButtonText, KolorSystemowyTekstu());
        p.setColor(g, QPalette::BrightText, KolorBialy());
        p.setColor(g, QPalette::Light, KolorSystemowyJasny());
        p.setColor(g, QPalette::Midlight, SredniaKolorow(tlo, KolorSystemowyJasny()));
        p.setColor(g, QPalette::Mid, K(21));
        p.setColor(g, QPalette::Dark, K(19));
        p.setColor(g, QPalette::Shadow, K(16));
        p.setColor(g, QPalette::Highlight, K(44));
        p.setColor(g, QPalette::HighlightedText, KolorBialy());
        p.setColor(g, QPalette::ToolTipBase, K(36));
        p.setColor(g, QPalette::ToolTipText, KolorSystemowyTekstu());
        p.setColor(g, QPalette::Link, K(76));
        p.setColor(g, QPalette::LinkVisited, K(79));
        p.setColor(g, QPalette::PlaceholderText, K(63));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, K(63));
    p.setColor(QPalette::Disabled, QPalette::Text, K(63));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, K(63));
    p.setColor(QPalette::Disabled, QPalette::Base, tlo);
    p.setColor(QPalette::Disabled, QPalette::Highlight, K(63));
    return p;
}

// The five colours fill the placeholders in order: tooltip text, background and border, then tab
// pane background and border.
QString ArkuszStylu(TstylAplikacji styl)
{
    const int k = Kolumna(styl);
    return QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %3; }\n"
                          "QTabWidget::pane { background-color: %4; border: 1px solid %5; }\n")
        .arg(Hex(KolorSystemowyTekstu()), Hex(KolorZTabeli(36, k)), Hex(KolorZTabeli(22, k)),
             Hex(KolorZTabeli(75, k)), Hex(KolorZTabeli(19, k)));
}

// Through the INI library, so the look reads "Program.ini" as the program does.
bool CzytajSzateGraf(const QString& plikIni)
{
    // A path that does not exist, or names a folder, returns false without touching the settings.
    if (!QFileInfo(plikIni).isFile())
        return false;
    try {
        const TvirIni ini(plikIni);
        const QString grupa = QStringLiteral("SzataGraf");
        TwygladAplikacji& w = WygladAplikacji;
        // Each key falls back to its current value, so a missing key leaves it unchanged; the
        // saved row is clamped to 0 to 3, where 0 means no saved style.
        w.NrStyluVCL = std::clamp(ini.ReadInteger(grupa, QStringLiteral("NrStyluVCL"), w.NrStyluVCL), 0, 3);
        w.KolorPytaj = ini.ReadBool(grupa, QStringLiteral("KolorPytaj"), w.KolorPytaj);
        w.WinZapytaj = ini.ReadBool(grupa, QStringLiteral("WinZapytaj"), w.WinZapytaj);
        return true;
    } catch (const EMojeBledy&) {
        return false;
    }
}

// ------------------------------------------------------------ scaling
namespace {
// The screen is looked up in this order: the form's screen, then the active window's, then the
// primary screen; the result is null without a GUI application.
QScreen* EkranFormy(const QWidget* forma)
{
    if (!QGuiApplication::instance())
        return nullptr;
    if (forma && forma->screen())
        return forma->screen();
    if (Aplikacja() && QApplication::activeWindow())
        return QApplication::activeWindow()->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

// Counts physical pixels: logical DPI times the device pixel ratio, e.g. 96 × 1.5 = 144, which
// returns true. Anything below 96 is raised to 96, which returns false.
bool DajPPI(const QWidget* forma, int& ppi)
{
    ppi = 96;
    if (QScreen* ekran = EkranFormy(forma))
        ppi = qRound(ekran->logicalDotsPerInch() * ekran->devicePixelRatio());
    ppi = std::max(ppi, 96);
    return ppi > 96;
}

bool JestSkalowanie(const QWidget* forma)
{
    int ppi;
    return DajPPI(forma, ppi);
}

// Integer division truncates: 144 ppi gives 150 percent, and 120 ppi gives 125.
int ProcentSkalowaniaPPI(int ppi) { return ppi <= 96 ? 100 : ppi * 100 / 96; }

int ProcentSkalowania(const QWidget* forma)
{
    int ppi;
    DajPPI(forma, ppi);
    return ProcentSkalowaniaPPI(ppi);
}

// Rounds halves up: 19 at 144 ppi gives 2736, which is 28 remainder 48, so 29; 12 at 144 gives
// exactly 18. At 96 ppi or less, the size passes through unchanged.
int SkalujWartoscPPI(int wartosc, int ppi)
{
    if (ppi <= 96)
        return wartosc;
    const int v = wartosc * ppi;
    return v / 96 + (v % 96 >= 48 ? 1 : 0);
}

int SkalujIkonePPI(int wartosc, int ppi)
{
    const int w = SkalujWartoscPPI(wartosc, ppi);
    // Only the case of 19 scaling to 29 (e.g. at 144 ppi) is pulled down to 28; every other size
    // keeps the general rule.
    return (wartosc == 19 && w == 29) ? 28 : w;
}

namespace {
// Unlike DajPPI, leaves out the device pixel ratio: at 96 logical DPI and a ratio of 2, DajPPI
// gives 192, but this gives 96.
int PPIUkladu(const QWidget* kontrolka)
{
    QScreen* ekran = EkranFormy(kontrolka);
    return ekran ? std::max(96, qRound(ekran->logicalDotsPerInch())) : 96;
}
} // namespace

int SkalujWartosc(int wartosc, const QWidget* kontrolka) { return SkalujWartoscPPI(wartosc, PPIUkladu(kontrolka)); }

int SkalujIkone(int wartosc, const QWidget* kontrolka) { return SkalujIkonePPI(wartosc, PPIUkladu(kontrolka)); }

int WysokoscCzcionkiSiatki(const QWidget* siatka) { return -SkalujWartosc(11, siatka); }

// ------------------------------------------------------ start checks
void SprawdzWersjeWindows(QString& tekst, bool& moznaDalej) { SprawdzWersjeWindows(tekst, moznaDalej, g_fakty); }

// A supported system clears the text and lets start-up go on. Otherwise the text always names the
// running and the required systems, and WinZapytaj decides whether it asks a question or refuses
// to start.
void SprawdzWersjeWindows(QString& tekst, bool& moznaDalej, const TfaktyEkranu& fakty)
{
    tekst.clear();
    moznaDalej = true;
    if (fakty.JestSystemWspierany)
        return;
    const bool pytaj = WygladAplikacji.WinZapytaj;
    moznaDalej = pytaj;
    tekst = QString::fromUtf8("XChcesz uruchomić program w systemie:|") + fakty.TekstSystemuAktualny + QString::fromUtf8("||Program wymaga jednej z wersji systemu:|") +
            TekstSystemuWymagany + QString::fromUtf8(pytaj ? "||Czy mimo wszystko uruchomić program ?" : "||Uruchomienie programu nie jest możliwe");
}

void SprawdzLiczbeKolorow(QString& tekst, bool& moznaDalej) { SprawdzLiczbeKolorow(tekst, moznaDalej, g_fakty); }

// More than 16 bits passes with empty text. Exactly 16 bits may go on only when KolorPytaj is set,
// and only then does the text get the question. Below 16 bits, start-up always stops.
void SprawdzLiczbeKolorow(QString& tekst, bool& moznaDalej, const TfaktyEkranu& fakty)
{
    tekst.clear();
    moznaDalej = true;
    if (fakty.JestEkranPonad16Bit)
        return;
    if (fakty.JestEkran16Bit) {
        tekst = QString::fromUtf8("XEkran ustawiono w tryb zbyt małej liczby kolorów|High Color- 16 Bit.  Program wymaga maksymalnej  |liczby kolorów  - trybu  True Color - 32 Bit.   ||Zmień tryb na właściwy (po zamknięciu programu). |");
        if (WygladAplikacji.KolorPytaj)
            tekst += QString::fromUtf8("Jeśli tego nie zrobisz, elementy graficzne będą  |zniekształcone lub nawet nieczytelne.           ||Czy mimo wszystko kontynuować uruchomienie ?");
        moznaDalej = WygladAplikacji.KolorPytaj;
    } else {
        tekst = QString::fromUtf8("XEkran ustawiono w tryb zbyt małej liczby kolorów|( 256 lub mniej ).  Program wymaga maksymalnej   |liczby kolorów  - trybu  True Color - 32 Bit.   ||Zmień tryb na właściwy (po zamknięciu programu). |");
        moznaDalej = false;
    }
}

// The percent is shown as given; an unscaled screen yields empty text.
void SprawdzSkalowanie(QString& tekst, bool skalowany, int procent)
{
    tekst.clear();
    if (!skalowany)
        return;
    tekst = QString::fromUtf8("!UWAGA - Ustawiono skalowanie ekranu na:  ") + QString::number(procent) + QString::fromUtf8("% !||Skalowanie jest zawsze niedokładne  i niektóre|elementy plansz mogą  funkcjonować  wadliwie.||Czytaj o skalowaniu w dokumentacji:|") +
            QLatin1Char('"') + QString::fromUtf8("Opis ogólny - Praca ze skalowanym ekranem") + QLatin1Char('"') + QString::fromUtf8("||Możesz anulować uruchomienie i w ustawieniach ekranu:|        – ustawić standardowe skalowanie:  100 %  |        – ustawić mniejszą rozdzielczość ekranu.  |Więcej w cytowanym powyżej rozdziale dokumentacji.|||                  Czy mimo wszystko kontynuować ?");
}

void SprawdzSkalowanie(QString& tekst) { SprawdzSkalowanie(tekst, g_fakty.JestSkalowanieEkranu, ProcentSkalowania(nullptr)); }

// Sizes are brought back to 100 percent before comparing: 3840×2160 at 150% gives 2560×1440, above
// 1920×1080 in both directions, which warns without stopping. 1366×768 at 125% gives 1092×614,
// below 720 high, which sets zaMala. A percent of 0 or less counts as 100, which avoids division
// by zero.
void SprawdzRozdzielczosc(QString& tekst, bool& zaMala, const QSize& ekran, int procent)
{
    tekst.clear();
    zaMala = false;
    if (procent <= 0)
        procent = 100;
    const int w = ekran.width() * 100 / procent;
    const int h = ekran.height() * 100 / procent;
    if (w > 1920 && h > 1080) {
        tekst = QString::fromUtf8("!Rozdzielczość ekranu jest wyższa niż zalecana.||Stosuj  mniejszą  rozdzielczości,  która oferuje|duże elementy  i  dobrze widoczne czcionki.    ||Uwaga - zmiany dokonaj po zamknięciu programu.|||");
    } else if (w < 960 || h < 720) {
        tekst = QString::fromUtf8("XRozdzielczość ekranu jest za mała dla programu.||Niektóre elementy plansz pozostaną niewidoczne. |Koniecznie ustaw wyższą rozdzielczość ekranu ! |||            Czy mimo wszystko kontynuować ?");
        zaMala = true;
    }
}

void SprawdzRozdzielczosc(QString& tekst, bool& zaMala)
{
    // Without a screen, 1920×1080 at 100% is checked; it is neither above 1920×1080 in both
    // directions nor too small, so no text results.
    QSize rozmiar(1920, 1080);
    int procent = 100;
    if (QScreen* ekran = EkranFormy(nullptr)) {
        // The screen in device pixels, as the desktop sets it.
        rozmiar = ekran->size() * ekran->devicePixelRatio();
        procent = ProcentSkalowania(nullptr);
    }
    SprawdzRozdzielczosc(tekst, zaMala, rozmiar, procent);
}

// ---------------------------------------------------- information labels
bool TrekordInfoFont::ToStylHtml(TstylInfoFont styl) { return styl >= styl_H_zakaz && styl <= styl_H_poklik; }

// Rests on the enum order: the link styles lie from styl_H_zakaz to styl_H_poklik. Of these, the
// forbidden one is never active, and the clicked one is not active inside a group.
bool TrekordInfoFont::ToCzynnyHtml(TstylInfoFont styl, bool Grupa)
{
    return ToStylHtml(styl) && styl != styl_H_zakaz && !(Grupa && styl == styl_H_poklik);
}

bool TrekordInfoFont::KursorZwykly(TstylInfoFont styl)
{
    return styl != styl_H_normal && styl != styl_H_wskaz && styl != styl_H_nacisk;
}

// Plain HTML turns the three live link states black before the switch; HTMLgreen moves the four
// link states from style colours 76–79 to 80–83.
QColor TrekordInfoFont::DajKolorInfo(TstylInfoFont styl, const QColor& Aktualny, bool HTMLgreen, bool HTMLpure)
{
    if (HTMLpure && (styl == styl_H_normal || styl == styl_H_wskaz || styl == styl_H_nacisk))
        return KolorCzarny();
    switch (styl) {
    case styl_info0: return KolorStylu(46);
    case styl_info1: return KolorStylu(43);
    case styl_info2: return KolorStylu(44);
    case styl_Uwaga: return KolorStylu(45);
    case styl_Tytul: return KolorStylu(48);
    case styl_Green: return KolorStylu(47);
    case styl_H_zakaz: return KolorSystemowySzaryTekst();
    case styl_H_normal: return KolorStylu(HTMLgreen ? 80 : 76);
    case styl_H_wskaz: return KolorStylu(HTMLgreen ? 81 : 77);
    case styl_H_nacisk: return KolorStylu(HTMLgreen ? 82 : 78);
    case styl_H_poklik: return KolorStylu(HTMLgreen ? 83 : 79);
    case styl_Inny: return Aktualny;
    case styl_Brak:
    default: return KolorCzarny();
    }
}

// A clicked link is bold only, ignoring both flags and the current style. The other link styles
// are underlined unless HTMLpure is set, and bold when HTMLbold is set. A title adds bold to the
// current flags.
int TrekordInfoFont::DajStyleInfo(TstylInfoFont styl, int Aktualny, bool HTMLbold, bool HTMLpure)
{
    if (styl == styl_H_poklik)
        return fsBold;
    if (ToStylHtml(styl))
        return (HTMLpure ? fsBrak : fsUnderline) | (HTMLbold ? fsBold : fsBrak);
    if (styl == styl_Brak)
        return fsBrak;
    if (styl == styl_Tytul)
        return Aktualny | fsBold;
    return Aktualny;
}

// ------------------------------------------------------------ fixed grid cells

bool GradientSiatki(int sila) { return WygladAplikacji.StylVclAktywny && sila > 0; }

// With a strength of 0 or less, both gradient ends are the fixed colour itself.
void KoloryStalychSiatki(const QColor& staly, int sila, QColor& poczatek, QColor& koniec)
{
    if (sila > 0)
        KoloryGradientuSiatki(staly, sila, poczatek, koniec);
    else
        poczatek = koniec = staly;
}

// The gradient is drawn only when a program style is active and the strength is positive, over the
// cell less 2 pixels at the right and bottom. Otherwise the whole cell is filled flat and the
// gradient colours are ignored.
void RysujTloStalejKomorki(QPainter& kanwa, const QRect& r, int sila, const QColor& staly, const QColor& poczatek,
                           const QColor& koniec)
{
    if (GradientSiatki(sila))
        RysujGradient(kanwa, QRect(r.left(), r.top(), r.width() - 2, r.height() - 2), poczatek, false, koniec);
    else
        kanwa.fillRect(r, staly);
}

void RysujLiniePodTytulem(QPainter& kanwa, const QRect& r)
{
    kanwa.setPen(KolorStylu(23));
    kanwa.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}
