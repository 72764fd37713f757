/*
 * Edits one payroll component of a list in its own window. EdytujSkladnik allows only one such
 * window at a time, fills it from the component, disables the list window and calls Ustaw, which
 * finds the person and enables the value boxes named by the letters the component reads. Zatwierdz
 * checks those boxes on OK and passes the component to the save callback. Imports from the time
 * register or the work schedule go through WstawWyniki, which fills the time tab and copies hours
 * and days into the lettered boxes. The calculation tab calls calculator hooks from a static
 * registry, and those write back through the Importuj* methods.
 */
#include "payroll_lists/EdycjaSkladnika.h"

#include "database/ModulCzas.h"
#include "domain/HarmonogramCP.h"
#include "domain/KalendarzCP.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/EdycjaSwiadczenia.h"
#include "payroll_lists/ImportRejestru.h"
#include "payroll_lists/OkresZus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the one open editor. As a QPointer it turns null once the window is destroyed, and
// closeEvent clears it even earlier, so EdytujSkladnik can refuse a second editor while this one
// is open.
QPointer<TLisEdySkladn> OtwartyEdytor;

// The time tab's title, also quoted inside messages that send the user to that tab.
const QString kStronaCzas = QStringLiteral("Czas import");
// Shown by Ustaw and by both imports when the payment's person is not found in the personnel
// records.
const QString kBrakOsoby = QStringLiteral("XW kadrach nie znaleziono tego nazwiska");

// The read letters in box order: the first "D" (or, without one, the first
// "G") goes to the second box.
QString UkladLiter(const QString& czytaj)
{
    // Returns the read letters in box order. Example: "WGD" has its D at index 2, which is swapped
    // with index 1 to give "WDG". So W goes to box 0, D to box 1 and G to box 2. Okienko then
    // finds each letter's box by its index here.
    QString u = czytaj;
    int i = u.indexOf(QLatin1Char('D'));
    if (i < 0)
        i = u.indexOf(QLatin1Char('G'));
    // The size check keeps the swap in range for a one-letter string whose only letter is D or G
    // at index 0.
    if (i >= 0 && i != 1 && u.size() >= 2)
        std::swap(u[i], u[1]);
    return u;
}

// Whole day counts print without decimals (5.0 gives "5"). Any other value goes through FloNaStrD
// with two decimals.
QString Dni(double d)
{
    return d == static_cast<int>(d) ? QString::number(static_cast<int>(d)) : FloNaStrD(d, 2);
}

} // namespace

// A function-local static, created on first use and shared by every editor. ObliczIWstaw requires
// the hook it needs to be set before calling it.
ThakiKalkulatorowSkladnika& HakiKalkulatorowSkladnika()
{
    static ThakiKalkulatorowSkladnika haki;
    return haki;
}

// Null when no editor is open, because the pointer is cleared on close and on destruction.
TLisEdySkladn* TLisEdySkladn::Otwarty() { return OtwartyEdytor.data(); }

// Builds the header row, the Parametry tab and the time tab. The calculation tab waits for Ustaw,
// because its content depends on the component's description and method.
TLisEdySkladn::TLisEdySkladn(QWidget* lista, const TparamPlace& param, const TparamPlace& zapas,
                             const TkatalogSkladnikow& katalog)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      FparPla(param), FparZest(zapas), Fkatalog(katalog), FLisForma(lista)
{
    // Not a child of the list window: that one is disabled while the editor
    // is open, which would disable the editor too. It goes with the list window.
    setAttribute(Qt::WA_DeleteOnClose);
    // When the list window is destroyed, the editor is deleted with it.
    if (lista)
        connect(lista, &QObject::destroyed, this, &QObject::deleteLater);
    UstawTematPomocy(this, 5132);
    auto* uklad = new QVBoxLayout(this);

    auto* belka = new QHBoxLayout;
    Lznak = new QLabel(this);
    Lznak->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    Lnazwa = new QLabel(this);
    Lnazwa->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Binfo = new QToolButton(this);
    Binfo->setText(QStringLiteral("i"));
    Binfo->setToolTip(QStringLiteral(" Informacje o składniku "));
    Bkalk = new QToolButton(this);
    Bkalk->setText(QStringLiteral("="));
    Bkalk->setToolTip(QStringLiteral(" Wstawia wynik w aktywne okienko "));
    // Without focus the button never takes it from a box, so Faktywne still names the box the user
    // last edited when the button is clicked.
    Bkalk->setFocusPolicy(Qt::NoFocus);
    belka->addWidget(Lznak);
    belka->addWidget(Lnazwa, 1);
    belka->addWidget(Binfo);
    belka->addWidget(Bkalk);
    uklad->addLayout(belka);

    Karty = new QTabWidget(this);
    uklad->addWidget(Karty);

    StronaParametry = new QWidget;
    auto* up = new QVBoxLayout(StronaParametry);
    auto* siatka = new QGridLayout;
    // Four label and box pairs start out disabled and "unused". Ustaw enables only those the
    // component reads. The event filter records which of them has focus.
    for (int k = 0; k < 4; ++k) {
        Kom[k] = new QLabel(QStringLiteral("Nieużywane"), StronaParametry);
        Edy[k] = new QLineEdit(StronaParametry);
        // A general validator. Ustaw replaces it for the W, D and O letters with their own ranges.
        Edy[k]->setValidator(new QDoubleValidator(0, 9999999, 2, Edy[k]));
        Edy[k]->setEnabled(false);
        Kom[k]->setEnabled(false);
        Edy[k]->installEventFilter(this);
        siatka->addWidget(Kom[k], k, 0);
        siatka->addWidget(Edy[k], k, 1);
    }
    up->addLayout(siatka);
    Brejestr = new QPushButton(QStringLiteral(" Importuj czas i okres z rejestru "), StronaParametry);
    Bharmon = new QPushButton(QStringLiteral(" Harmonogram pracy osoby "), StronaParametry);
    auto* importy = new QGridLayout;
    importy->addWidget(Brejestr, 0, 0);
    importy->addWidget(new QLabel(QStringLiteral("Czas i okres importuj z rejestru - zalecane"), StronaParametry), 0, 1);
    importy->addWidget(Bharmon, 1, 0);
    importy->addWidget(new QLabel(QStringLiteral("Jeśli rejestr jest pusty, użyj  harmonogramu"), StronaParametry), 1, 1);
    up->addLayout(importy);
    CHreczny = new QCheckBox(QStringLiteral("Import \"ręczny\" z dialogiem"), StronaParametry);
    up->addWidget(CHreczny);
    GrupaZus = new QGroupBox(QStringLiteral("Do raportu ZUS "), StronaParametry);
    auto* gz = new QFormLayout(GrupaZus);
    Eod = new QLineEdit(GrupaZus);
    Edo = new QLineEdit(GrupaZus);
    UstawPoleOkresuZus(Eod);
    UstawPoleOkresuZus(Edo);
    gz->addRow(QStringLiteral("okres  Od  (dzień.mies.)"), Eod);
    gz->addRow(QStringLiteral("okres   Do  (dzień.mies.)"), Edo);
    up->addWidget(GrupaZus);
    auto* przyciski = new QHBoxLayout;
    Bok = new QPushButton(QStringLiteral("OK"), StronaParametry);
    Banuluj = new QPushButton(QStringLiteral("Anuluj"), StronaParametry);
    przyciski->addStretch();
    przyciski->addWidget(Bok);
    przyciski->addWidget(Banuluj);
    up->addLayout(przyciski);
    Karty->addTab(StronaParametry, QStringLiteral("Parametry"));

    BudujStronaCzas();
    UstawWygladFormy(this);

    // The window closes only when Zatwierdz accepts the values. On a refusal it stays open with
    // the message shown.
    PolaczStrzezone(Bok, &QPushButton::clicked, this, [this] {
        if (Zatwierdz())
            close();
    });
    PolaczStrzezone(Banuluj, &QPushButton::clicked, this, [this] { close(); });
    PolaczStrzezone(Brejestr, &QPushButton::clicked, this, [this] { ImportujZRejestru(); });
    PolaczStrzezone(Bharmon, &QPushButton::clicked, this, [this] { ImportujZHarmonogramu(); });
    // Shows the component's description table in a popup just below the info button.
    PolaczStrzezone(Binfo, &QToolButton::clicked, this, [this] {
        int k1 = 0, k2 = 0;
        QMargins odstepy;
        QString tytul, komorki;
        Fopis.TekstOpisu(Fkatalog, k1, k2, odstepy, tytul, komorki, 1);
        const QPoint p = Binfo->mapTo(this, QPoint(0, Binfo->height()));
        PokazPlakatTabelaKontrolka(Binfo, this, p.x(), p.y(), Qt::black, Qt::gray, tytul, komorki, QString(), odstepy,
                                   {k1, k2});
    });
    // Puts the calculator result into the last focused box, but only if that box is enabled and a
    // KalkulatorDlaPola is set. The W box gets money formatting and every other box gets number
    // formatting.
    PolaczStrzezone(Bkalk, &QToolButton::clicked, this, [this] {
        QLineEdit* cel = Faktywne;
        if (!cel || !cel->isEnabled() || !KalkulatorDlaPola)
            return;
        double wynik = 0;
        if (KalkulatorDlaPola(this, cel, wynik, Wartosc(cel)))
            cel->setText(cel == OkienkoLitery(QLatin1Char('W')) ? ZloNaStr(wynik, 0, false, true)
                                                                : FloNaStr(wynik, true));
    });
}

// Gives the list window back. EdytujSkladnik nulls FLisForma before deleting a half-built editor,
// so this step is skipped there.
TLisEdySkladn::~TLisEdySkladn()
{
    if (FLisForma) {
        FLisForma->setEnabled(true);
        FLisForma->show();
    }
}

// With WA_DeleteOnClose the window is deleted later. Clearing the pointer now lets a new editor
// open right after closing.
void TLisEdySkladn::closeEvent(QCloseEvent* e)
{
    if (OtwartyEdytor == this)
        OtwartyEdytor = nullptr;
    if (FLisForma) {
        FLisForma->setEnabled(true);
        FLisForma->show();
    }
    QWidget::closeEvent(e);
}

// Focus-in on any box records it as the target of the "=" button. When the W box loses focus,
// parsable text is reformatted as money. The event then goes on as usual.
bool TLisEdySkladn::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto* pole = qobject_cast<QLineEdit*>(o))
            Faktywne = pole;
    if (e->type() == QEvent::FocusOut && o == OkienkoLitery(QLatin1Char('W'))) {
        auto* pole = static_cast<QLineEdit*>(o);
        double w = 0;
        if (!pole->text().isEmpty() && StrNaFloWpisana(pole->text(), w))
            pole->setText(ZloNaStr(w, 0, false, true));
    }
    return QWidget::eventFilter(o, e);
}

// Only the hours box can be edited. Dates and day counts come from an import.
void TLisEdySkladn::BudujStronaCzas()
{
    StronaCzas = new QWidget;
    auto* f = new QGridLayout(StronaCzas);
    // Makes a box for the time tab, read-only unless doEdycji is set.
    auto pole = [this](bool doEdycji) {
        auto* e = new QLineEdit(StronaCzas);
        e->setReadOnly(!doEdycji);
        return e;
    };
    Epocz = pole(false);
    Ekonc = pole(false);
    Egodz = pole(true);
    Egodz->setValidator(new QDoubleValidator(0, 9999, 2, Egodz));
    Erob = pole(false);
    Ekal = pole(false);
    Enor = pole(false);
    const QStringList etykiety{QStringLiteral("Początek okresu"), QStringLiteral("Koniec okresu"),
                               QStringLiteral("Liczba godzin "), QStringLiteral("(*1 )       Dni \"robocze\""),
                               QStringLiteral("Dni kalendarzowe"), QStringLiteral("(*2 )  Dni normatywne")};
    const std::array<QLineEdit*, 6> pola{Epocz, Ekonc, Egodz, Erob, Ekal, Enor};
    for (int i = 0; i < 6; ++i) {
        f->addWidget(new QLabel(etykiety[i], StronaCzas), i, 0);
        f->addWidget(pola[i], i, 1);
    }
    // Each of the three "Wstaw" buttons copies its day count (working, calendar or normative) into
    // the D box, if the component reads D. It then returns to the Parametry tab.
    for (int i = 0; i < 3; ++i) {
        Bwstaw[i] = new QPushButton(QStringLiteral("Wstaw"), StronaCzas);
        f->addWidget(Bwstaw[i], 3 + i, 2);
        QLineEdit* zrodlo = pola[3 + i];
        PolaczStrzezone(Bwstaw[i], &QPushButton::clicked, this, [this, zrodlo] {
            if (QLineEdit* dni = OkienkoLitery(QLatin1Char('D')))
                dni->setText(zrodlo->text());
            PokazStrone(StronaParametry);
        });
    }
    f->addWidget(new QLabel(QStringLiteral("(*1 ) Zaliczane nawet gdy praca trwa choćby minutę"), StronaCzas), 6, 0, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("(*2 )  wynik = czas dzielony przez normę dobową  "), StronaCzas), 7, 0, 1, 3);
    f->setRowStretch(8, 1);
    Karty->addTab(StronaCzas, kStronaCzas);
}

// Supported only for the "keyboard amount" method. A valid benefit definition decides first:
// maternity splits on social insurance, and care, sickness and accident benefits share the
// sickness page. Other components are matched in order by special kind: 100% overtime, 50%
// overtime, night work, then leave pay or leave equivalent.
TLisEdySkladn::TstronaObliczen TLisEdySkladn::WybierzStroneObliczen() const
{
    if (Fmetoda != me_KwotaKlw)
        return soBrak;
    if (FdefSwiadcz.DefiOk()) {
        if (FdefSwiadcz.InZasMacierz())
            return Fopis.SKdoUbSpol() ? soMacierzZUb : soMacierzBezUb;
        if (FdefSwiadcz.InZasOpiekun() || FdefSwiadcz.InChorobowe() || FdefSwiadcz.InWypadkowe())
            return soChorobowe;
        return soBrak;
    }
    if (Fopis.ToSKspec(Fkatalog, ss_Nadgodz100, 0))
        return soNadgodz100;
    if (Fopis.ToSKspec(Fkatalog, ss_Nadgodz050, 0))
        return soNadgodz50;
    if (Fopis.ToSKspec(Fkatalog, ss_GodziNocne, 0))
        return soNocne;
    if (Fopis.ToSKspec(Fkatalog, ss_EkwiwUrlop, 0) || Fopis.ToSKspec(Fkatalog, ss_WynagUrlop, 0))
        return soUrlop;
    return soBrak;
}

// Called once from Ustaw, after the description, method and benefit definition are in place.
// FstronaObl records the page kind for ObliczIWstaw.
void TLisEdySkladn::BudujStronaObliczen()
{
    FstronaObl = WybierzStroneObliczen();
    StronaObliczen = new QWidget;
    auto* u = new QVBoxLayout(StronaObliczen);
    auto tekst = [this, u](const QString& t) {
        auto* l = new QLabel(t, StronaObliczen);
        l->setWordWrap(true);
        u->addWidget(l);
    };
    // Creates the shared "Oblicz i wstaw" button. The night page has no such button.
    auto przyciskOblicz = [this, u] {
        Boblicz = new QPushButton(QStringLiteral("Oblicz i wstaw"), StronaObliczen);
        u->addWidget(Boblicz);
        PolaczStrzezone(Boblicz, &QPushButton::clicked, this, [this] { ObliczIWstaw(); });
    };
    switch (FstronaObl) {
    case soBrak:
        tekst(QStringLiteral("Wspomaganie obliczeń składników"));
        tekst(QStringLiteral("Obliczenia są wspomagane dla składników o metodzie \"Kwota z klawiatury\": zasiłków "
                             "i wynagrodzenia chorobowego, zasiłku macierzyńskiego, wynagrodzenia i ekwiwalentu za "
                             "urlop, godzin nadliczbowych i dopłaty do pracy nocnej."));
        tekst(QStringLiteral("Ten składnik nie jest wspomagany"));
        break;
    case soNadgodz100:
    case soNadgodz50:
        tekst(FstronaObl == soNadgodz100
                  ? QStringLiteral("Wynagrodzenie za godziny nadliczbowe z dodatkiem  100 %  składa się z 2 części:")
                  : QStringLiteral("Wynagrodzenie za godziny nadliczbowe z dodatkiem  50 %  składa się z  2  części:"));
        // Checked by default. ObliczIWstaw passes its state to the overtime calculator.
        CHzKartoteki = new QCheckBox(QStringLiteral("Obecne składniki zmienne wyliczane z kartoteki"), StronaObliczen);
        CHzKartoteki->setChecked(true);
        u->addWidget(CHzKartoteki);
        przyciskOblicz();
        break;
    case soNocne: {
        tekst(QStringLiteral("Dopłata do godzin pracy nocnej"));
        tekst(QStringLiteral("20%  stawki godzinowej od  najniższego wynagrodz."));
        auto* f = new QFormLayout;
        Eminimalne = new QLineEdit(StronaObliczen);
        Eminimalne->setReadOnly(true);
        EgodzMies = new QLineEdit(StronaObliczen);
        EgodzMies->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), EgodzMies));
        auto* bImport = new QPushButton(QStringLiteral("Import"), StronaObliczen);
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(EgodzMies);
        wiersz->addWidget(bImport);
        Estawka = new QLineEdit(StronaObliczen);
        Estawka->setReadOnly(true);
        EgodzNocne = new QLineEdit(StronaObliczen);
        EgodzNocne->setValidator(new QDoubleValidator(0, 744, 2, EgodzNocne));
        Edoplata = new QLineEdit(StronaObliczen);
        Edoplata->setReadOnly(true);
        f->addRow(QStringLiteral("Najniższe wynagrodzenie"), Eminimalne);
        f->addRow(QStringLiteral("Godziny pracy w miesiącu"), wiersz);
        f->addRow(QStringLiteral("Stawka godzinowa"), Estawka);
        f->addRow(QStringLiteral("Godziny pracy nocnej"), EgodzNocne);
        f->addRow(QStringLiteral("20 % x stawka x godziny"), Edoplata);
        u->addLayout(f);
        BwstawNocne = new QPushButton(QStringLiteral("Wstaw wyniki"), StronaObliczen);
        u->addWidget(BwstawNocne);
        // The minimum wage of the list's month comes from the yearly constants. Without a source
        // of payments the constants are empty. Without a list year the month index is 0, and month
        // 0 is raised to 1.
        Fminimalne = StalaOkresu(FparPla.MP ? FparPla.MP->ParametryObliczen().StaleRoczne : TstaleRoczne{},
                                 TstalaRoku::MiniWynagr,
                                 RokListy() > 0 ? IndeksMiesiaca(RokListy(), std::max(1, MscListy())) : 0);
        Eminimalne->setText(ZloNaStr(Fminimalne, 0, false, true));
        auto godzinyMiesiaca = [this] {
            // Working days of the list's month times eight hours. For example, 21 working days
            // give 168.
            EgodzMies->setText(QString::number(DniRoboczeMiesiaca(RokListy(), MscListy()) * 8));
        };
        godzinyMiesiaca();
        PolaczStrzezone(bImport, &QPushButton::clicked, this, godzinyMiesiaca);
        PolaczStrzezone(EgodzMies, &QLineEdit::textChanged, this, [this] { PrzeliczNocne(); });
        PolaczStrzezone(EgodzNocne, &QLineEdit::textChanged, this, [this] { PrzeliczNocne(); });
        PolaczStrzezone(BwstawNocne, &QPushButton::clicked, this, [this] { WstawNocne(); });
        // On entering the calculation tab, the night hours box takes the G box value, or the last
        // import's hours when there is no G box. Zero leaves the box as it was.
        PolaczStrzezone(Karty, &QTabWidget::currentChanged, this, [this](int i) {
            if (Karty->widget(i) != StronaObliczen)
                return;
            QLineEdit* g = OkienkoLitery(QLatin1Char('G'));
            const double godziny = g ? Wartosc(g) : Fimport.Fgodz;
            if (godziny > 0)
                EgodzNocne->setText(FloNaStr(godziny, true));
        });
        // Fills the rate and the supplement from the starting values.
        PrzeliczNocne();
        break;
    }
    case soUrlop:
        tekst(QStringLiteral("Wynagrodzenie lub ekwiwalent za urlop"));
        przyciskOblicz();
        break;
    case soMacierzBezUb:
        tekst(QStringLiteral("Zasiłek macierzyński"));
        tekst(QStringLiteral("nie podlegający ubezpieczeniu"));
        przyciskOblicz();
        break;
    case soMacierzZUb:
        tekst(QStringLiteral("Zasiłek macierzyński"));
        tekst(QStringLiteral("z ubezpieczeniem społecznym"));
        przyciskOblicz();
        tekst(QStringLiteral("Po wstawieniu zasiłku uruchom na liście płac  \"Wstaw do listy typowe stałe\"."));
        break;
    case soChorobowe:
        tekst(QStringLiteral("wynagrodzenia chorobowego  i  zasiłków:  chorobowego,  opiekuńczego, świadczenia  "
                             "rehabilitacyjnego  oblicza się podobnie."));
        przyciskOblicz();
        break;
    }
    u->addStretch();
    Karty->addTab(StronaObliczen, QStringLiteral("Obliczanie"));
}

// The box index of a letter, or -1 if the component does not read it.
int TLisEdySkladn::Okienko(QChar litera) const { return Fuklad.indexOf(litera); }

// Fuklad holds at most four letters, but the range check still guards against -1 and any index
// past the last box.
QLineEdit* TLisEdySkladn::OkienkoLitery(QChar litera) const
{
    const int k = Okienko(litera);
    return k >= 0 && k < 4 ? Edy[k] : nullptr;
}

// A missing box or unparsable text both count as 0, so callers treat an empty box as no value.
double TLisEdySkladn::Wartosc(QLineEdit* e) const
{
    double w = 0;
    if (!e || !StrNaFloWpisana(e->text(), w))
        return 0;
    return w;
}

void TLisEdySkladn::PokazStrone(QWidget* strona) { Karty->setCurrentWidget(strona); }

// Expects Fskladnik, Fopis, Fmetoda and FdefSwiadcz to be set already. EdytujSkladnik sets them
// before calling this. Called once per window, because the ZUS group title is appended to here.
void TLisEdySkladn::Ustaw()
{
    // FrekKadr is filled only when the person is found. The imports check JestWKadrach before
    // using it.
    JestWKadrach = CzytajOsobeWyplaty(FparPla, Fgodnosc, FrekKadr);
    if (FparPla.MP)
        FparPla.MP->RplacyKompletny(FrekPlac);
    if (!JestWKadrach)
        KomunikatOkna(this, kBrakOsoby);
    setWindowTitle(FparPla.Xstatus.NazTabeli + QStringLiteral("  -  ") + Fgodnosc.nazwisko);
    Lznak->setText(Fopis.SKminus ? QStringLiteral("–") : QStringLiteral("+"));
    Lnazwa->setText(Fopis.SKnazwa);

    const QString czytaj = Fopis.SKczytaj.left(4);
    Fuklad = UkladLiter(czytaj);
    const QStringList etykiety = Fopis.SKdialog.split(QLatin1Char(';'));
    // The i-th read letter takes value SKodczyt[i + 1] (values start at index 1) and label i from
    // the ';'-separated dialog text. It goes into the box that Fuklad gives. Example: "WGD" puts
    // G's SKodczyt[2] into box 2. Since Fuklad reorders the same letters, k is never -1 here.
    for (int i = 0; i < czytaj.size(); ++i) {
        const QChar litera = czytaj.at(i);
        const int k = Okienko(litera);
        QLineEdit* e = Edy[k];
        Kom[k]->setText(etykiety.value(i).trimmed() + QLatin1Char(':'));
        Kom[k]->setEnabled(true);
        e->setEnabled(true);
        const double w = Fskladnik.SKodczyt[i + 1];
        if (litera == QLatin1Char('W')) {
            e->setValidator(new QDoubleValidator(0, 99999999, 2, e));
            e->setText(ZloNaStr(w, 0, false, true));
        } else {
            if (litera == QLatin1Char('D'))
                e->setValidator(new QDoubleValidator(0, 999, 2, e)); // 100 and more refused on OK
            else if (litera == QLatin1Char('O'))
                e->setValidator(new QDoubleValidator(0, 19, 2, e));
            e->setText(FloNaStr(w, true));
        }
    }
    // The Wstaw buttons work only for components described in days.
    for (QPushButton* b : Bwstaw)
        b->setEnabled(Fopis.JestOpisDni());
    FjestCzas = Fopis.JestOpisDni() || Fopis.JestOpisGodz();

    // The ZUS period applies only to components with a valid benefit definition that also have a
    // time description.
    FgrupaZus = FdefSwiadcz.DefiOk() && FjestCzas;
    Eod->setEnabled(FgrupaZus);
    Edo->setEnabled(FgrupaZus);
    if (FgrupaZus) {
        GrupaZus->setTitle(GrupaZus->title() + QStringLiteral("    ") + QStringLiteral("kod ZUS = ")
                           + QString::number(FdefSwiadcz.NumerSw));
        Eod->setText(PoleOkresuZus(Fskladnik.SKpoczCh));
        Edo->setText(PoleOkresuZus(Fskladnik.SKstopCh));
    } else {
        GrupaZus->setTitle(GrupaZus->title() + QStringLiteral(" (nie dotyczy tego składnika) "));
    }
    BudujStronaObliczen();
}

// Works on a copy, so a refusal at any step leaves Fskladnik unchanged.
bool TLisEdySkladn::Zatwierdz()
{
    TskladnikPlacy sp = Fskladnik;
    const QString czytaj = Fopis.SKczytaj.left(4);
    for (int i = 0; i < czytaj.size(); ++i) {
        QLineEdit* e = Edy[Okienko(czytaj.at(i))];
        double w = 0;
        // Every box the component reads must hold a parsable value other than zero. The first box
        // that fails stops the whole check.
        if (!StrNaFloWpisana(e->text(), w) || w == 0) {
            KomunikatOkna(this, QStringLiteral("!Brak jednego z parametrów"));
            return false;
        }
        QString msg;
        if (!MiejscaWartosciSkladnikaOk(w, msg)) {
            KomunikatOkna(this, msg);
            return false;
        }
        // Written back in read order, so each value returns to the slot Ustaw took it from.
        sp.SKodczyt[i + 1] = w;
    }
    if (QLineEdit* dni = OkienkoLitery(QLatin1Char('D'))) {
        // The D validator accepts up to 999, so the 99-day limit is enforced here.
        if (Wartosc(dni) >= 100) {
            KomunikatOkna(this, QStringLiteral("!Liczba dni przekracza  99 !"));
            return false;
        }
    }
    // Reads the ZUS period from the Od/Do boxes. Benefits counted per benefit rather than per day
    // need the user to confirm. OkresZusPrzyjety checks the period against the list year.
    // Day-counted benefits with no import or schedule use (FcalcCzas unset) need the user to
    // accept that the days and the period are not compared.
    if (FgrupaZus) {
        sp.SKpoczCh = CyfryOkresuZus(Eod->text());
        sp.SKstopCh = CyfryOkresuZus(Edo->text());
        if (!FdefSwiadcz.InOpisDniami()
            && !PytanieMimoTo(this, QStringLiteral("!Uwaga ! dla tego zasiłku / świadczenia|w okienko z etykietką "
                                                   "\"dni\" należy|wpisać  liczbę zasiłków / świadczeń")))
            return false;
        if (!OkresZusPrzyjety(this, sp.SKpoczCh, sp.SKstopCh, RokListy()))
            return false;
        if (FdefSwiadcz.InOpisDniami() && !FcalcCzas
            && !PytanieMimoTo(this, QStringLiteral("Liczba dni może być niezgodna z okresem|\"Od:  Do:\", ponieważ "
                                                   "nie dokonano importu|z rejestru  i  nie użyto harmonogramu|"
                                                   "Zgodność ta nie jest testowana")))
            return false;
    }
    // Stored only after every check passes, then handed to the save callback with the component's
    // number.
    Fskladnik = sp;
    if (FprcZapisSP)
        FprcZapisSP(FnumerSkla, Fskladnik);
    return true;
}

// Day-rate methods use working days and me_DniWyn30 uses calendar days. In both cases komunikat is
// set so WstawWyniki tells the user which kind it inserted. Any other method leaves the kind open.
TLisEdySkladn::TrodzajDni TLisEdySkladn::DniWgMetody(bool& komunikat) const
{
    komunikat = true;
    if (Fmetoda == me_DnStawka || Fmetoda == me_DnStaPrc)
        return rdRobocze;
    if (Fmetoda == me_DniWyn30)
        return rdKalendarzowe;
    komunikat = false;
    return rdNieustalone;
}

void TLisEdySkladn::ImportujZRejestru()
{
    // Requires the person to be found in personnel records and a time register to be available.
    WymagajKomunikatOkna(this, JestWKadrach, kBrakOsoby);
    WymagajKomunikat(FparPla.MCP != nullptr, QStringLiteral("XBrak dostępu do rejestru czasu pracy"));
    const bool urlopowy = Fopis.ToSKspec(Fkatalog, ss_EkwiwUrlop, 0) || Fopis.ToSKspec(Fkatalog, ss_WynagUrlop, 0);
    const bool nadgNocUrlop = urlopowy || Fopis.ToSKspec(Fkatalog, ss_Nadgodz100, 0) || Fopis.ToSKspec(Fkatalog, ss_Nadgodz050, 0)
                              || Fopis.ToSKspec(Fkatalog, ss_GodziNocne, 0);
    int wejscie = 0;
    TrodzajPas rodzaj = pa_GodzNadliczb50;
    bool grupuj = true, bezDialogu = false;
    enum { poKalendarzu, poRodzajuPotracenia, poRodzajuDodatku } rodzajDni = poKalendarzu;
    // Chooses the entry value, the register kind, grouping and whether the import dialog is
    // skipped. The branches are: no time description; ZUS benefit; deduction (the minus sign);
    // addition.
    if (!FjestCzas) {
        wejscie = 15;
        rodzaj = Fopis.SKminus ? pa_DniNiezdChorobo : pa_GodzNadliczb50;
    } else if (FgrupaZus) {
        wejscie = weZasilkowe;
        rodzaj = RodzajRejestruSwiadczenia(FdefSwiadcz);
        grupuj = false;
        // A benefit is imported without the dialog unless "manual" is checked, or the benefit is
        // maternity, which always shows it.
        bezDialogu = !CHreczny->isChecked() && !FdefSwiadcz.InZasMacierz();
    } else if (Fopis.SKminus) {
        wejscie = 14;
        rodzaj = Fopis.JestOpisDni() ? pa_DniNiezdChorobo : pa_UrWypoczynkowy;
        if (Fopis.ToSKspec(Fkatalog, ss_DniChorobo, 0))
            rodzaj = pa_DniNiezdChorobo;
        else if (Fopis.ToSKspec(Fkatalog, ss_DniAbsUspr, 0) || Fopis.ToSKspec(Fkatalog, ss_GodAbsUspr, 0))
            rodzaj = pa_UsprawiedliwBez;
        else if (Fopis.ToSKspec(Fkatalog, ss_DniNieuspr, 0) || Fopis.ToSKspec(Fkatalog, ss_GodNieuspr, 0))
            rodzaj = pa_Nieusprawiedliw;
        else if (Fopis.ToSKspec(Fkatalog, ss_DniUrlBezp, 0))
            rodzaj = pa_UrBezplatny11;
        rodzajDni = poRodzajuPotracenia;
    } else {
        wejscie = 3;
        TskladSpec ss = ss_DodatFunkc;
        const bool specjalny = Fopis.ToSKspecjal(Fkatalog, ss, 0);
        rodzaj = specjalny ? pa_GodzNadliczb50 : pa_ZwoSilaWyzsza;
        if (Fopis.ToSKspec(Fkatalog, ss_Nadgodz100, 0))
            rodzaj = pa_GodzNadliczb100;
        else if (Fopis.ToSKspec(Fkatalog, ss_GodziNocne, 0))
            rodzaj = pa_PracaNocna;
        else if (urlopowy)
            rodzaj = pa_UrWypoczynkowy;
        grupuj = specjalny;
        // Overtime, night work and leave components skip the dialog unless "manual" is checked.
        bezDialogu = nadgNocUrlop && !CHreczny->isChecked();
        rodzajDni = poRodzajuDodatku;
    }
    TdanePcp wynik;
    if (!::ImportujZRejestru(this, FrekKadr, wejscie, rodzaj, FgrupaZus, bezDialogu, grupuj, false, RokListy(),
                             MscListy(), *FparPla.MCP, wynik))
        return;

    // For sickness: if the firm-paid sick pay component gets a period the import marks as sickness
    // benefit, the user must confirm. The same applies the other way round.
    if (FgrupaZus && FdefSwiadcz.InChorobowe() && rodzaj == pa_DniNiezdChorobo) {
        if (FdefSwiadcz.InSwiadFirmy() && wynik.ToZasCh) {
            if (!PytanieOkAnulujOkna(this, QStringLiteral("!Do składnika, wynagrodz. chorobowego chcesz zaimportować|"
                                                          "okres, który powinien być opłacony zasiłkiem chorobowym.||"
                                                          "                 Czy mimo to dokonać importu ?"),
                                     2))
                return;
        } else if (!FdefSwiadcz.InSwiadFirmy() && !wynik.ToZasCh) {
            if (!PytanieOkAnulujOkna(this, QStringLiteral("!Do składnika, zasiłku chorobowego chcesz zaimportować |"
                                                          "okres, który należy opłacić wynagrodzeniem chorobowym.||"
                                                          "                 Czy mimo to dokonać importu ?"),
                                     2))
                return;
        }
    }
    TrodzajDni dni = rdKalendarzowe;
    bool komunikat = false;
    // For deductions, days follow the method only for kinds with no contributions, benefit kinds
    // or annual leave. Other kinds leave the day kind open. For additions, only leave components
    // get working days, with a message.
    if (rodzajDni == poRodzajuPotracenia) {
        const TnotaPas& wzor = WzoryNotPas()[rodzaj];
        if (wzor.InBezSkladk() || wzor.InZasilkowe() || rodzaj == pa_UrWypoczynkowy)
            dni = DniWgMetody(komunikat);
        else
            dni = rdNieustalone;
    } else if (rodzajDni == poRodzajuDodatku) {
        komunikat = urlopowy && rodzaj == pa_UrWypoczynkowy;
        dni = komunikat ? rdRobocze : rdNieustalone;
    }
    WstawWyniki(wynik, dni, komunikat);
}

void TLisEdySkladn::ImportujZHarmonogramu()
{
    WymagajKomunikatOkna(this, JestWKadrach, kBrakOsoby);
    WymagajKomunikat(FparPla.MCP != nullptr, QStringLiteral("XBrak dostępu do harmonogramów"));
    // Takes the person's schedule for the list year. The schedule hook, which must be set, reads
    // the period through the Eod box.
    const TharmonCP harmon = FparPla.MCP->WydajDaneCPosoby(RokListy(), Fgodnosc, true);
    WymagajProgramu(static_cast<bool>(HakHarmonogramuOkresu()), QStringLiteral("harmonogram okresu"));
    TdanePcp wynik;
    if (!HakHarmonogramuOkresu()(Eod, harmon, FparPla.Xstatus.MscListy, wynik))
        return;
    TrodzajDni dni = rdKalendarzowe;
    bool komunikat = false;
    // Day kinds are chosen only for components with a time description outside the ZUS group.
    // Otherwise calendar days stay in effect.
    if (FjestCzas && !FgrupaZus) {
        if (Fopis.SKminus) {
            dni = DniWgMetody(komunikat);
        } else {
            komunikat = Fopis.ToSKspec(Fkatalog, ss_EkwiwUrlop, 0) || Fopis.ToSKspec(Fkatalog, ss_WynagUrlop, 0);
            dni = komunikat ? rdRobocze : rdNieustalone;
        }
    }
    WstawWyniki(wynik, dni, komunikat);
}

void TLisEdySkladn::WstawWyniki(const TdanePcp& w, TrodzajDni dni, bool zKomunikatem)
{
    // The import is kept in Fimport, so the night page can fall back on its hours.
    Fimport = w;
    Epocz->setText(DatNaStr(w.Data1));
    Ekonc->setText(DatNaStr(w.Data2));
    if (FgrupaZus) {
        // The ZUS Od/Do boxes take the first five characters of each date's text.
        Eod->setText(DatNaStr(w.Data1).left(5));
        Edo->setText(DatNaStr(w.Data2).left(5));
    }
    // The daily norm comes from the personnel record, with 480 used when the person is unknown or
    // the norm is not positive. Normative days are the time divided by the norm. For example, 2400
    // / 480 gives 5, and 2000 / 480 gives 4.17, rounded to 2 places.
    int norma = JestWKadrach ? FrekKadr.NormaDobowaMM() : 480;
    if (norma <= 0)
        norma = 480;
    const double normatywne = w.Czas % norma == 0 ? static_cast<double>(w.Czas / norma)
                                                  : static_cast<double>(Zaokraglij(2, static_cast<double>(w.Czas) / norma));
    Egodz->setText(FloNaStr(static_cast<double>(Zaokraglij(2, w.Fgodz)), true));
    Erob->setText(QString::number(w.Ndni));
    Ekal->setText(QString::number(w.Nkal));
    Enor->setText(Dni(normatywne));
    // Marks that the time came from an import or the schedule, which removes Zatwierdz's warning
    // about unchecked days.
    FcalcCzas = true;

    // Without a time description nothing goes into the Parametry boxes. The user is sent to the
    // time tab to see the data.
    if (!FjestCzas) {
        KomunikatOkna(this, QStringLiteral("Składnik nie wymaga wpisania parametrów czasowych|Importowane dane  "
                                           "wpisano na kartę   \"%1\"")
                                .arg(kStronaCzas));
        PokazStrone(StronaCzas);
        return;
    }
    if (QLineEdit* g = OkienkoLitery(QLatin1Char('G')))
        g->setText(Egodz->text());
    QLineEdit* d = OkienkoLitery(QLatin1Char('D'));
    if (!d)
        return;
    // Benefits counted per benefit, not per day, get 0 in the D box instead of a day count.
    if (FgrupaZus && !FdefSwiadcz.InOpisDniami() && dni == rdKalendarzowe) {
        d->setText(QStringLiteral("0"));
        KomunikatOkna(this, QStringLiteral("Ten składnik wymaga by zamiast liczby dni |wpisać liczbę wypłaconych "
                                           "świadczeń.|W okienko przeznaczone na dni wpisano \"zero\""));
        return;
    }
    switch (dni) {
    // With the kind left open, the user picks one with a Wstaw button on the time tab.
    case rdNieustalone:
        KomunikatOkna(this, QStringLiteral("Z budowy składnika trudno wywnioskować jaki |rodzaj dni umieścić w "
                                           "okienku karty  \"Parametry\".||Do karty  \"%1\"  wpisano wszystkie rodzaje "
                                           "dni.|Użyj jednego z przycisków  \"Wstaw\"  aby wstawić|właściwy rodzaj dni "
                                           "do okienka karty  \"Parametry\"")
                                .arg(kStronaCzas));
        PokazStrone(StronaCzas);
        return;
    case rdRobocze:
        d->setText(Erob->text());
        break;
    case rdKalendarzowe:
        d->setText(Ekal->text());
        break;
    case rdNormatywne:
        d->setText(Enor->text());
        break;
    }
    if (zKomunikatem) {
        const QString rodzaj = dni == rdRobocze        ? QStringLiteral("dni robocze")
                               : dni == rdKalendarzowe ? QStringLiteral("kalendarzowe")
                                                       : QStringLiteral("normatywne");
        KomunikatOkna(this, QStringLiteral("Do karty  \"Parametry\"  wstawiono:  \"%1\"|Jeśli należało wstawić inny "
                                           "rodzaj dni, wtedy|Przenieś się na kartę  \"%2\" , a następnie|użyj "
                                           "wybranego przycisku  \"wstaw\"  aby wstawić|właściwy rodzaj dni do okienka "
                                           "karty  \"Parametry\"")
                                .arg(rodzaj, kStronaCzas));
    }
}

// Returns while the night page is not built, because EgodzMies is still null. Below one hour a
// month both results stay 0. Example: a minimum of 4000 and 160 hours give a rate of 25.0000. Ten
// night hours give 10 × 4000 × 0.2 / 160 = 50.00.
void TLisEdySkladn::PrzeliczNocne()
{
    if (!EgodzMies)
        return;
    const double godzMies = Wartosc(EgodzMies);
    const double nocne = Wartosc(EgodzNocne);
    double stawka = 0, doplata = 0;
    if (godzMies >= 1) {
        stawka = static_cast<double>(Zaokraglij(4, Fminimalne / godzMies));
        doplata = static_cast<double>(Zaokraglij(2, nocne * Fminimalne * 0.2 / godzMies));
    }
    Estawka->setText(FloNaStrD(stawka, 4, true));
    Edoplata->setText(ZloNaStr(doplata, 0, false, true));
}

// Copies the supplement into W and the night hours into G, if the component reads them.
void TLisEdySkladn::WstawNocne()
{
    if (QLineEdit* w = OkienkoLitery(QLatin1Char('W')))
        w->setText(Edoplata->text());
    if (QLineEdit* g = OkienkoLitery(QLatin1Char('G')))
        g->setText(EgodzNocne->text());
    PokazStrone(StronaParametry);
}

// Sends the request to the hook for the page kind. Each hook must be set, and it writes its
// results back through the Importuj* methods.
void TLisEdySkladn::ObliczIWstaw()
{
    ThakiKalkulatorowSkladnika& haki = HakiKalkulatorowSkladnika();
    switch (FstronaObl) {
    case soChorobowe:
    case soMacierzBezUb:
    case soMacierzZUb:
        WymagajProgramu(static_cast<bool>(haki.chorobowy), QStringLiteral("kalkulator zasiłku chorobowego"));
        haki.chorobowy(*this);
        return;
    case soUrlop: {
        QLineEdit* g = OkienkoLitery(QLatin1Char('G'));
        // Leave hours come from the G box, or else from the time tab's hours.
        double godziny = Wartosc(g);
        if (godziny == 0)
            godziny = Wartosc(Egodz);
        if (godziny == 0) {
            const QString pytanie =
                Fopis.ToSKspec(Fkatalog, ss_EkwiwUrlop, 0)
                    ? QStringLiteral("Możesz pobrać godziny dla ekwiwalentu |z harmonogramu pracy osoby lub wpisać |je "
                                     "ręcznie do okienka \"liczba godzin\" |na karcie \"Czas import\" tej planszy. ||"
                                     "Czy chcesz wykonać te czynności teraz ?")
                    : QStringLiteral("Nie zaimportowano godzin urlopu|z rejestru czasu pracy i absencji.||Czy chcesz "
                                     "teraz dokonać importu ?");
            // Answering yes returns to Parametry for an import, and nothing is calculated.
            // Answering no goes on with zero hours.
            if (PytanieTakNieOkna(this, pytanie, 1)) {
                PokazStrone(StronaParametry);
                return;
            }
        }
        WymagajProgramu(static_cast<bool>(haki.urlopowy), QStringLiteral("kalkulator wynagrodzenia urlopowego"));
        haki.urlopowy(*this, godziny);
        return;
    }
    case soNadgodz100:
    case soNadgodz50: {
        const double godziny = Wartosc(OkienkoLitery(QLatin1Char('G')));
        // As with leave, answering yes returns to Parametry for an import. Answering no calculates
        // with zero hours.
        if (godziny == 0
            && PytanieTakNieOkna(this, QStringLiteral("    Okienko godzin jest puste|Nie zaimportowano liczby nadgodzin|"
                                                      "z rejestru czasu pracy i absencji,|( ani nie wpisano ich "
                                                      "\"ręcznie\" ).||Czy chcesz teraz dokonać importu ?"),
                                 1)) {
            PokazStrone(StronaParametry);
            return;
        }
        WymagajProgramu(static_cast<bool>(haki.nadgodziny), QStringLiteral("kalkulator nadgodzin"));
        haki.nadgodziny(*this, godziny, CHzKartoteki->isChecked());
        return;
    }
    default:
        return;
    }
}

// Called back by the sickness calculator. Shows the window again, puts the amount into W and, only
// for benefits described in days, the day count into D.
void TLisEdySkladn::ImportujZasChorob(int LiczDni, double Wartosc)
{
    show();
    if (QLineEdit* w = OkienkoLitery(QLatin1Char('W')))
        w->setText(ZloNaStr(Wartosc, 0, false, true));
    if (FdefSwiadcz.InOpisDniami())
        if (QLineEdit* d = OkienkoLitery(QLatin1Char('D')))
            d->setText(QString::number(LiczDni));
    PokazStrone(StronaParametry);
}

// Called back with leave pay. Puts the amount into W and the hours into G.
void TLisEdySkladn::ImportujWynUrlop(double godziny, double Wartosc)
{
    show();
    if (QLineEdit* w = OkienkoLitery(QLatin1Char('W')))
        w->setText(ZloNaStr(Wartosc, 0, false, true));
    if (QLineEdit* g = OkienkoLitery(QLatin1Char('G')))
        g->setText(FloNaStr(godziny, true));
    PokazStrone(StronaParametry);
}

// Regular pay goes into the same boxes as leave pay.
void TLisEdySkladn::ImportujWynNormalne(double godziny, double Wartosc) { ImportujWynUrlop(godziny, Wartosc); }

// Opens the editor for component N. The check on OtwartyEdytor refuses a second editor anywhere,
// and a component whose description is not in the catalogue is refused too.
void EdytujSkladnik(QWidget* lista, const TparamPlace& param, const TparamPlace& zapas,
                    const TkatalogSkladnikow& katalog, int N, const TskladnikPlacy& SP, TzapisSPpoEdyc zapis)
{
    WymagajKomunikatOkna(lista, TLisEdySkladn::Otwarty() == nullptr,
                         QStringLiteral("Aktualnie na tej lub innej planszy jest edytowany|składnik płacowy. Musisz "
                                        "zakończyć proces edycji."));
    int nr = -1;
    WymagajKomunikatOkna(lista, SP.SKopis.OpisZnany(katalog, nr),
                         QStringLiteral("!W tablicach nie znaleziono opisu składnika. |( został usunięty lub opis nie "
                                        "jest poprawny )|         Nie można edytować składnika !"));
    auto* okno = new TLisEdySkladn(lista, param, zapas, katalog);
    // Registered before filling, so a failure below still leaves a pointer that clears itself on
    // delete.
    OtwartyEdytor = okno;
    try {
        okno->Fskladnik = SP;
        okno->Fopis = SP.SKopis;
        okno->Fmetoda = SP.SKopis.SKmetoda;
        okno->FopisMetody = SP.SKopis.OpisMet();
        SP.SwiadczZus(okno->FdefSwiadcz);
        okno->FnumerSkla = N;
        okno->FprcZapisSP = std::move(zapis);
        if (lista)
            lista->setEnabled(false);
        // Ustaw runs only after every field it reads has been set.
        okno->Ustaw();
        okno->adjustSize();
        // Beside the list window, kept on its screen.
        QScreen* ekran = lista && lista->screen() ? lista->screen() : QGuiApplication::primaryScreen();
        const QRect dostepne = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect w = lista ? lista->frameGeometry() : dostepne;
        // Places the window 40 pixels to the right of the list window, halfway down it. It is
        // clamped so it stays at least 10 pixels inside the available screen area, and never above
        // or left of that area. Without a screen a 1024×768 area is assumed.
        const int lewa = std::min(w.left() + w.width() + 40, dostepne.left() + dostepne.width() - okno->width() - 10);
        const int gora = std::min(w.top() + w.height() / 2, dostepne.top() + dostepne.height() - okno->height() - 10);
        okno->move(std::max(lewa, dostepne.left()), std::max(gora, dostepne.top()));
        okno->show();
        if (okno->Edy[0]->isEnabled())
            okno->Edy[0]->setFocus();
    } catch (...) {
        // The list window comes back; the error itself goes on to the guard,
        // which shows anything but the silent abort.
        if (lista)
            lista->setEnabled(true);
        // Nulled so the destructor does not show the list window again. That has already been
        // handled just above.
        okno->FLisForma = nullptr;
        delete okno;
        throw;
    }
}
