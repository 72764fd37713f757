/*
 * Defines the address-label sheet code: the check of a layout, where labels go and in what font
 * sizes, the printing and the two dialogs. The layout dialog edits the rows of the TBL_ETYKIETY
 * table through a dataset bound to the fields, checks a row before it is posted and returns the
 * chosen row as a TukladEtykiet. The printing dialog lets the user mark addressees and pick the
 * starting label. DrukujEtykiety then shifts the layout away from the printer's unprintable edges
 * and prints one label per marked addressee. Each label shrinks its fonts until the three text
 * blocks fit.
 */
#include "dialogs/Etykiety.h"

#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Zapytania.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/core/Arkusz.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// Font sizes offered in the combo boxes and walked down by ZmniejszCzcionke; the combos show only
// the first 5, 6 or 7 of them, so the addressee tops out at 16, the street at 18 and the postal
// line at 20, matching NormujCzcionki.
constexpr std::array<int, 7> kRozmiary = {10, 11, 12, 14, 16, 18, 20};
const QString kBladUkladu = QStringLiteral("XBłąd opisu układu etykiet !|");
const QString kNieZakonczono = QStringLiteral("XNie zakończono edycji układu !");

int Zaokr(double v) { return int(std::lround(v)); }

// The picture of the sheet beside the fields: the A4 page with the labels of
// the current row, redrawn whenever the row or one of its values changes.
class TrysunekArkusza : public QWidget {
public:
    TrysunekArkusza(QWidget* rodzic, std::function<TukladEtykiet()> uklad) : QWidget(rodzic), Fuklad(std::move(uklad))
    {
        setObjectName(QStringLiteral("RysunekArkusza"));
        // With this fixed size the page in paintEvent is bound by the width: wys = 228 and
        // 228*210/297 ≈ 161.2 exceeds 160, so szer = 160 and the page is about 226 pixels tall.
        setFixedSize(168, 236);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        // The page keeps the proportions of A4 and fills the height.
        const double wys = height() - 8;
        const double szer = std::min(wys * 210.0 / 297.0, width() - 8.0);
        const QRectF arkusz((width() - szer) / 2, 4, szer, szer * 297.0 / 210.0);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(arkusz);
        p.setPen(QColor(0, 0, 160));
        p.setBrush(QColor(255, 255, 200));
        const std::vector<QRectF> etykiety = ProstokatyEtykiet(Fuklad(), arkusz);
        // Layouts that break the sum limits of SprawdzUklad can run past 210 by 297 mm, so drawing
        // is clipped to the page.
        p.setClipRect(arkusz);
        for (const QRectF& r : etykiety)
            p.drawRect(r);
    }

private:
    // Called on each repaint, so the picture always shows the current row rather than a copy taken
    // earlier.
    std::function<TukladEtykiet()> Fuklad;
};

} // namespace

std::vector<QRectF> ProstokatyEtykiet(const TukladEtykiet& U, const QRectF& arkusz)
{
    std::vector<QRectF> wynik;
    // The count limits match SprawdzUklad, while any positive size is drawn; the empty layout used
    // when there is no row gives Kolumny 0 and so no rectangles.
    if (U.Kolumny < 1 || U.Kolumny > 4 || U.Wiersze < 1 || U.Wiersze > 12 || U.WymiarX <= 0 || U.WymiarY <= 0)
        return wynik;
    // Pixels per millimetre: a 160-pixel-wide page gives about 0.76, and a label at L = 5 mm
    // starts about 3.8 pixels in from the page edge.
    const double skalaX = arkusz.width() / 210.0, skalaY = arkusz.height() / 297.0;
    for (int w = 0; w < U.Wiersze; ++w)
        for (int k = 0; k < U.Kolumny; ++k)
            wynik.emplace_back(arkusz.left() + (U.MarginL + k * (U.WymiarX + U.OdstepX)) * skalaX,
                               arkusz.top() + (U.MarginG + w * (U.WymiarY + U.OdstepY)) * skalaY, U.WymiarX * skalaX,
                               U.WymiarY * skalaY);
    return wynik;
}

// ---------------------------------------------------------------- the check

bool SprawdzUklad(const TukladEtykiet& U, QString& komunikat)
{
    // Total width of the sheet: the labels, the left margin and the gaps between columns, with no
    // right margin. For example, 3 columns of 70 mm with no margin and no gaps give 210, which
    // passes both width checks.
    const double poziomo = U.Kolumny * U.WymiarX + U.MarginL + (U.Kolumny - 1) * U.OdstepX;
    const double pionowo = U.Wiersze * U.WymiarY + U.MarginG + (U.Wiersze - 1) * U.OdstepY;
    // Checked in this order, so only the first broken condition is reported; the sums must lie
    // within 190-210 mm across and 260-297 mm down.
    const std::pair<bool, const char*> warunki[] = {
        {!U.NazwaUE.trimmed().isEmpty(), "Brak nazwy układu"},
        {U.Kolumny > 0, "Liczba kolumn musi być większa od zera"},
        {U.Kolumny < 5, "Liczba kolumn musi być mniejsza od  5"},
        {U.Wiersze > 0, "Liczba wierszy musi być większa od zera"},
        {U.Wiersze < 13, "Liczba wierszy musi być mniejsza od 13"},
        {U.WymiarX > 40, "Szerokość etykiety musi być większa od 40 mm !"},
        {U.WymiarY > 20, "Wysokość etykiety musi być większa od 20 mm !"},
        {U.OpisAdr > 0, "Zerowa wysokość czcionki opisu adresata"},
        {U.UlicaNr > 0, "Zerowa wysokość czcionki opisu ulicy"},
        {U.KodMias > 0, "Zerowa wysokość czcionki opisu kodu i miasta"},
        {poziomo <= 210, "Suma wymiarów poziomych jest większa od 210 mm"},
        {poziomo >= 190, "Suma wymiarów poziomych jest mniejsza od 190 mm"},
        {pionowo <= 297, "Suma wymiarów pionowych jest większa od 297 mm"},
        {pionowo >= 260, "Suma wymiarów pionowych jest mniejsza od 260 mm"},
    };
    komunikat.clear();
    for (const auto& [ok, tekst] : warunki)
        if (!ok) {
            komunikat = kBladUkladu + QString::fromUtf8(tekst);
            return false;
        }
    return true;
}

// ------------------------------------------------------- positions and fonts

std::vector<TpozycjaEtykiety> PozycjeEtykiet(int ile, int kolumny, int wiersze, int kolumna, int wiersz)
{
    std::vector<TpozycjaEtykiety> wynik;
    // a and b run as column and row; wrapping past the last column moves to the next row, and
    // wrapping past the last row starts a new sheet at (1, 1).
    int a = kolumna, b = wiersz;
    for (int i = 0; i < ile; ++i) {
        if (a > kolumny) {
            a = 1;
            ++b;
        }
        if (b > wiersze) {
            a = 1;
            b = 1;
        }
        // For kolumny = 2, wiersze = 2, a start at (2, 2) and ile = 3, the labels go to (2, 2),
        // then (1, 1) with a new page, then (2, 1). A start at (1, 1) does not open a page for the
        // first label.
        wynik.push_back({a, b, a == 1 && b == 1 && i > 0});
        ++a;
    }
    return wynik;
}

void NormujCzcionki(TczcionkiEtykiety& c)
{
    // Each smaller size is also capped by the next larger one. For example, sizes of 16, 14 and 12
    // for the postal line, street and addressee are kept as they are, while a postal line of 12
    // pulls the street and addressee down to 12 as well.
    c.kod = std::clamp(c.kod, 10, 20);
    c.ulica = std::min(std::clamp(c.ulica, 10, 18), c.kod);
    c.adresat = std::min(std::clamp(c.adresat, 10, 16), c.ulica);
}

// rozmiar is usually a member of c, so the renormalisation afterwards also pulls the smaller sizes
// down under the new value.
bool ZmniejszCzcionke(int& rozmiar, TczcionkiEtykiety& c)
{
    if (rozmiar <= 10)
        return false;
    // Takes the largest table size below rozmiar: 14 gives 12, 13 gives 12 and 11 gives 10.
    int mniejszy = 10;
    for (int r : kRozmiary)
        if (r < rozmiar)
            mniejszy = r;
    rozmiar = mniejszy;
    NormujCzcionki(c);
    return true;
}

TukladEtykiet UkladDoDruku(TukladEtykiet U, double niedrukPoziomo, double niedrukPionowo)
{
    // The label pitch WymiarX + OdstepX is unchanged, so labels stay at their sheet positions
    // while the text keeps eX mm from each side. For example, an unprintable edge of 5 mm and a
    // margin of 3 mm give eX = 3, a margin of 6 mm and a label 6 mm narrower; an edge within the
    // margin gives eX = 1.
    const double eX = niedrukPoziomo > U.MarginL ? niedrukPoziomo - U.MarginL + 1 : 1;
    U.MarginL += eX;
    U.WymiarX -= 2 * eX;
    U.OdstepX += 2 * eX;
    const double eY = niedrukPionowo > U.MarginG ? niedrukPionowo - U.MarginG + 1 : 1;
    U.MarginG += eY;
    U.WymiarY -= 2 * eY;
    U.OdstepY += 2 * eY;
    return U;
}

// ----------------------------------------------------------------- printing

bool DrukujEtykiete(TARKUSZ& A, const TukladEtykiet& U, int kolumna, int wiersz, const TAdresat& adresat)
{
    // All positions and sizes here are in tenths of a millimetre: a 70 mm label gives W = 700. x
    // and y carry no sheet margin; the margin comes from the printer format set in DrukujEtykiety.
    const int W = Zaokr(U.WymiarX * 10);
    const int H = Zaokr(U.WymiarY * 10);
    const int x = Zaokr((kolumna - 1) * 10 * (U.WymiarX + U.OdstepX));
    const int y = Zaokr((wiersz - 1) * 10 * (U.WymiarY + U.OdstepY));
    // The layout's sizes are normalised first, so sizes stored out of range start clamped.
    TczcionkiEtykiety c{U.OpisAdr, U.UlicaNr, U.KodMias};
    NormujCzcionki(c);
    const auto czcionka = [&A](int pkt) { A.UstawCzcionke(QStringLiteral("Arial"), pkt, 0, Qt::black); };
    const auto szerokosc = [&](int pkt, const QString& s) {
        czcionka(pkt);
        return A.Lnapisu(s);
    };
    // Each single-line block must fit the label width. If a block still does not fit at size 10,
    // nothing is drawn and false is returned.
    while (szerokosc(c.kod, adresat.PkodMias) >= W)
        if (!ZmniejszCzcionke(c.kod, c))
            return false;
    while (szerokosc(c.ulica, adresat.PulicaNr) >= W)
        if (!ZmniejszCzcionke(c.ulica, c))
            return false;
    int wysA = 0, wysB = 0, zapas = 0;
    // The addressee block may wrap within W by H, while the street and postal lines each take one
    // line of their font's Hinter height. Shrinking the postal size lowers all three through
    // normalisation, and at 10 all three are already at 10, so that is where the loop gives up.
    for (;;) {
        czcionka(c.adresat);
        wysA = A.WysAfisza(W, H, just_CB, adresat.Padresat);
        czcionka(c.ulica);
        wysB = A.WydajCzcionke().Hinter;
        czcionka(c.kod);
        const int wysC = A.WydajCzcionke().Hinter;
        // Leftover height after the three blocks and two 1 mm gaps. For example, H = 370 with
        // block heights 120, 50 and 60 gives zapas = 120 and gora = y + 60, which centres the text
        // vertically.
        zapas = H - (wysA + 10) - (wysB + 10) - wysC;
        if (zapas > 0)
            break;
        if (!ZmniejszCzcionke(c.kod, c))
            return false;
    }
    const int gora = y + zapas / 2;
    // Each block is drawn in the font it was measured in, so the font is set again before every
    // Wpisz.
    czcionka(c.adresat);
    A.Wpisz(QPoint(x, gora), W, H, just_CB, adresat.Padresat);
    czcionka(c.ulica);
    const int yUlicy = gora + wysA + 10;
    A.Wpisz(QPoint(x, yUlicy), W, wysB, just_CG, adresat.PulicaNr);
    czcionka(c.kod);
    const int yKodu = yUlicy + wysB + 10;
    A.Wpisz(QPoint(x, yKodu), W, A.WydajCzcionke().Hinter, just_CG, adresat.PkodMias);
    return true;
}

void DrukujEtykiety(const TAdresaci& adresy, const TukladEtykiet& uklad, int kolumna, int wiersz)
{
    // Label sheets are portrait.
    if (!OtworzDrukarke(Torientacja::pionowo))
        return;
    struct Tzamknij {
        // Closes the printer on every way out of this function, including the early break and any
        // exception.
        ~Tzamknij() { ZamknijDrukarke(); }
    } zamknij;
    Tdrukarka& d = *AktualnaDrukarka;
    d.STARTDOKUMENTU(QStringLiteral("Etykiety adresowe"), 10, QString(), 0);
    // The unprintable edges of the printer's page, in mm.
    const Tprostokat niedruk = d.MarginFizyPix();
    // The wider of the left and right unprintable edges is used for both sides, converted to
    // millimetres for UkladDoDruku.
    const double poziomo = d.JednX(std::max(niedruk.Left, niedruk.Right)) / 10.0;
    const double pionowo = d.JednY(niedruk.Top) / 10.0;
    const TukladEtykiet U = UkladDoDruku(uklad, poziomo, pionowo);
    // Sets the sheet margins of the adjusted layout, in tenths of a millimetre, because
    // DrukujEtykiete positions labels from zero.
    d.UstawFormat(Tprostokat{Zaokr(U.MarginL * 10), Zaokr(U.MarginG * 10), 0, 0}, 100);

    // Only marked addressees get labels, so position i in miejsca belongs to the i-th marked
    // addressee.
    std::vector<const TAdresat*> zaznaczone;
    for (const TAdresat& a : adresy.Adr)
        if (a.Pzaznacz)
            zaznaczone.push_back(&a);
    const std::vector<TpozycjaEtykiety> miejsca =
        PozycjeEtykiet(int(zaznaczone.size()), U.Kolumny, U.Wiersze, kolumna, wiersz);
    for (size_t i = 0; i < zaznaczone.size(); ++i) {
        if (miejsca[i].nowaStrona)
            d.NowaStrona();
        const TAdresat& a = *zaznaczone[i];
        if (!DrukujEtykiete(d, U, miejsca[i].kolumna, miejsca[i].wiersz, a)) {
            Komunikat(QStringLiteral("XNie można wydrukować etykiety dla adresata:||") + a.Padresat +
                      QLatin1Char('|') + a.PulicaNr + QLatin1Char('|') + a.PkodMias +
                      QStringLiteral("||Nawet po zmniejszeniu czcionki do minimalnej |wielkości, treść nie mieści "
                                     "się na etykietce||           Przerwano wydruk etykiet ! "));
            // Labels already placed stay in the job, which is still ended below.
            break;
        }
    }
    d.ZakonczZadanie();
}

// ----------------------------------------------------------- layout dialog

TEtykietyUklad::TEtykietyUklad(QWidget* wlasciciel, Polaczenie& techniczna)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("EtykietyUklad"));
    setWindowTitle(QStringLiteral(" Wybierz  układ etykiet (nalepek) na arkuszu A-4"));
    UstawTematPomocy(this, KontekstEtykiet);
    // Every row of the table is a layout. The field declarations and the bindings must exist
    // before the fields below are added to Wiazania.
    Uklady = KreujZapytanie(this, QStringLiteral("Uklady"), &techniczna,
                            TtekstSQL(QStringLiteral(" SELECT * FROM ") + QLatin1String(TBL_ETYKIETY)), nullptr);
    DeklarujPola(*Uklady, QLatin1String(TBL_ETYKIETY));
    Wiazania = new TwiazaniaPol(Uklady, this);

    auto* uklad = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    // Button order matches the actions in akcje at the same index.
    const char* opisy[8] = {"|<", "<", ">", ">|", "+", "-", "Zatwierdź", "Anuluj"};
    for (int i = 0; i < 8; ++i) {
        Nawigator[i] = new QToolButton(this);
        Nawigator[i]->setText(QString::fromUtf8(opisy[i]));
        pasek->addWidget(Nawigator[i]);
    }
    pasek->addStretch(1);
    uklad->addLayout(pasek);

    Strony = new QStackedWidget(this);
    // The fields.
    auto* pola = new QWidget(Strony);
    auto* formularz = new QFormLayout(pola);
    // Builds a line edit bound to the named column. A length of 0 leaves the edit without a length
    // limit.
    const auto edycja = [&](const char* pole, const QString& opis, int dlugosc) {
        auto* e = new QLineEdit(pola);
        e->setObjectName(QString::fromLatin1(pole));
        if (dlugosc > 0)
            e->setMaxLength(dlugosc);
        formularz->addRow(opis, e);
        Wiazania->Dodaj(e, QString::fromLatin1(pole));
    };
    const auto czcionki = [&](const char* pole, const QString& opis, int ile) {
        auto* c = new QComboBox(pola);
        c->setObjectName(QString::fromLatin1(pole));
        c->setEditable(true);
        for (int i = 0; i < ile; ++i)
            c->addItem(QString::number(kRozmiary[size_t(i)]));
        formularz->addRow(opis, c);
        Wiazania->Dodaj(c, QString::fromLatin1(pole));
    };
    edycja("NAZWAUE", QStringLiteral("Nazwa układu"), 0);
    edycja("WIERSZE", QStringLiteral("Liczba wierszy etykiet"), 2);
    edycja("KOLUMNY", QStringLiteral("Liczba kolumn etykiet"), 1);
    edycja("WYMIARX", QStringLiteral("A  -  szerokość etykiety"), 5);
    edycja("WYMIARY", QStringLiteral("B  -  wysokość etykiety"), 5);
    edycja("MARGINL", QStringLiteral("L  -    lewy margines"), 5);
    edycja("MARGING", QStringLiteral("G  -  górny margines"), 5);
    edycja("ODSTEPX", QStringLiteral("x  -  odstęp poziomy"), 5);
    edycja("ODSTEPY", QStringLiteral("y  -  odstęp pionowy"), 5);
    czcionki("OPISADR", QStringLiteral("Adresat"), 5);
    czcionki("ULICANR", QStringLiteral("ulica, plac"), 6);
    czcionki("KODMIAS", QStringLiteral("Kod, miasto"), 7);
    auto* stronaPol = new QWidget(Strony);
    auto* upol = new QHBoxLayout(stronaPol);
    upol->addWidget(pola, 1);
    // When there is no open, non-empty dataset, the default layout is drawn, which has no labels.
    Rysunek = new TrysunekArkusza(stronaPol, [this] { return Uklady->Aktywny() && !Uklady->Pusty() ? CzytajWiersz() : TukladEtykiet{}; });
    upol->addWidget(Rysunek);
    Strony->addWidget(stronaPol);
    // The list of layouts: the names in the grid, which moves the dataset itself.
    Lista = new TmojeGrid(Strony);
    Lista->setObjectName(QStringLiteral("ListaUkladow"));
    Strony->addWidget(Lista);
    // The help page.
    auto* pomoc = new QLabel(Strony);
    pomoc->setWordWrap(true);
    pomoc->setText(QStringLiteral("Układ etykiet opisuje arkusz A-4 z nalepkami: liczbę wierszy i kolumn, wymiary "
                                  "etykiety, marginesy arkusza, odstępy między etykietami oraz wielkości czcionek."));
    // The link text is not used as a target; any activation opens the help topic of the labels.
    auto* link = new QLabel(QStringLiteral("<a href=\"pomoc\">Więcej na temat drukowania nalepek adresowych</a>"),
                            Strony);
    auto* strona = new QWidget(Strony);
    auto* u = new QVBoxLayout(strona);
    // Moves the text from the stack onto the help page before it is added to that page's layout.
    pomoc->setParent(strona);
    u->addWidget(pomoc);
    u->addWidget(link);
    u->addStretch(1);
    PolaczStrzezone(link, &QLabel::linkActivated, this, [](const QString&) { PokazPomoc(KontekstEtykiet); });
    Strony->addWidget(strona);
    uklad->addWidget(Strony, 1);

    auto* przyciski = new QHBoxLayout;
    ListaUkladow = new QPushButton(QStringLiteral("Lista układów "), this);
    Powrot = new QPushButton(QStringLiteral("Powrót do układu pól"), this);
    Pomoc = new QPushButton(QStringLiteral("Pomoc"), this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    for (QPushButton* b : {ListaUkladow, Powrot, Pomoc})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(OK);
    przyciski->addWidget(Anuluj);
    uklad->addLayout(przyciski);

    // A row is checked before it is posted; a deletion is confirmed.
    Uklady->PrzedZapisem = [this](ZbiorDanych&) {
        QString komunikat;
        if (!SprawdzUklad(CzytajWiersz(), komunikat)) {
            KomunikatOkna(this, komunikat);
            Przerwij();
        }
    };
    Uklady->PrzedUsunieciem = [this](ZbiorDanych&) {
        if (!PytanieOkAnulujOkna(this, QStringLiteral("!Czy usunąć wskazywany opis układu etykiet ?"), 2))
            Przerwij();
    };
    // Each navigator button calls the dataset step at its index, and the bindings are refilled
    // afterwards whether the step succeeded or threw.
    const std::function<void()> akcje[8] = {
        [this] { Uklady->Pierwszy(); },
        [this] { Uklady->Poprzedni(); },
        [this] { Uklady->Nastepny(); },
        [this] { Uklady->Ostatni(); },
        [this] { Uklady->Dopisz(); },
        [this] { Uklady->Usun(); },
        [this] { Uklady->Zatwierdz(); },
        [this] { Uklady->Anuluj(); },
    };
    for (int i = 0; i < 8; ++i)
        PolaczStrzezone(Nawigator[i], &QToolButton::clicked, this, [this, f = akcje[i]] {
            // The fields and the list follow the dataset, also after a refused step.
            try {
                f();
            } catch (...) {
                Wiazania->Wypelnij();
                throw;
            }
            Wiazania->Wypelnij();
        });
    PolaczStrzezone(ListaUkladow, &QPushButton::clicked, this, [this] {
        // The list page cannot be opened while a row is being edited, because the grid moves the
        // dataset away from that row.
        WymagajKomunikatOkna(this, !Uklady->JestEdycja(), kNieZakonczono);
        Strony->setCurrentIndex(1);
    });
    PolaczStrzezone(Powrot, &QPushButton::clicked, this, [this] { Strony->setCurrentIndex(0); });
    PolaczStrzezone(Pomoc, &QPushButton::clicked, this, [this] { Strony->setCurrentIndex(2); });
    PolaczStrzezone(OK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);

    // The dataset is opened before the fields are filled and the grid is attached, since both read
    // its rows.
    Uklady->Otworz();
    Wiazania->Wypelnij();
    Lista->UstawZrodlo(Uklady);
    Lista->UstawKolumny({TkolumnaSiatki{QStringLiteral("NAZWAUE"), QStringLiteral("Nazwa układu")}});
    Lista->UstawTylkoDoOdczytu(true);
    Lista->horizontalHeader()->setStretchLastSection(true);
    // Any dataset event repaints the sheet picture, so moving rows or editing a value updates it.
    Fsluchacz = Uklady->DodajSluchacza([this](TzdarzenieZbioru) { Rysunek->update(); });
    UstawWygladFormy(this, wfBezSzerokosci);
}

TEtykietyUklad::~TEtykietyUklad()
{
    // The listener and both hooks capture this, so they are removed before the dialog is gone.
    Uklady->UsunSluchacza(Fsluchacz);
    Uklady->PrzedZapisem = nullptr;
    Uklady->PrzedUsunieciem = nullptr;
}

TukladEtykiet TEtykietyUklad::CzytajWiersz() const
{
    TukladEtykiet U;
    // Each field is looked up by its column name on every call, reading the current row of Uklady.
    const auto pole = [this](const char* n) { return Uklady->PoleONazwie(QString::fromLatin1(n)); };
    U.NazwaUE = pole("NAZWAUE")->Tekst();
    U.Wiersze = int(pole("WIERSZE")->Calkowita());
    U.Kolumny = int(pole("KOLUMNY")->Calkowita());
    U.WymiarX = pole("WYMIARX")->Liczba();
    U.WymiarY = pole("WYMIARY")->Liczba();
    U.MarginL = pole("MARGINL")->Liczba();
    U.MarginG = pole("MARGING")->Liczba();
    U.OdstepX = pole("ODSTEPX")->Liczba();
    U.OdstepY = pole("ODSTEPY")->Liczba();
    U.OpisAdr = int(pole("OPISADR")->Calkowita());
    U.UlicaNr = int(pole("ULICANR")->Calkowita());
    U.KodMias = int(pole("KODMIAS")->Calkowita());
    return U;
}

void TEtykietyUklad::Zatwierdz()
{
    // Accepting needs a posted, non-empty current row that passes SprawdzUklad. The checked row
    // becomes Wynik.
    WymagajKomunikatOkna(this, !Uklady->JestEdycja(), kNieZakonczono);
    WymagajKomunikatOkna(this, !Uklady->Pusty(), QStringLiteral("XNie wybrano układu !"));
    const TukladEtykiet U = CzytajWiersz();
    QString komunikat;
    WymagajKomunikatOkna(this, SprawdzUklad(U, komunikat), komunikat);
    Wynik = U;
    accept();
}

bool WybierzUkladEtykiet(QWidget* wlasciciel, Polaczenie& techniczna, TukladEtykiet& uklad)
{
    // The caller gets an empty layout on every path that returns false.
    uklad = TukladEtykiet{};
    TEtykietyUklad d(wlasciciel, techniczna);
    const bool ok = d.exec() == QDialog::Accepted;
    // The hooks are removed before the cleanup, so cancelling an open edit neither checks the row
    // nor asks about deletion.
    d.Uklady->PrzedZapisem = nullptr;
    d.Uklady->PrzedUsunieciem = nullptr;
    // An edit left open, which is possible only after Anuluj or closing the window, is dropped and
    // the result is false.
    if (d.Uklady->JestEdycja()) {
        d.Uklady->Anuluj();
        d.Uklady->Zamknij();
        return false;
    }
    d.Uklady->Zamknij();
    if (ok)
        uklad = d.Wynik;
    return ok;
}

// --------------------------------------------------------- printing dialog

TEtykietyDruk::TEtykietyDruk(QWidget* wlasciciel, const TAdresaci& adresy, const TukladEtykiet& uklad)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Uklad(uklad)
{
    setObjectName(QStringLiteral("EtykietyDruk"));
    setWindowTitle(QStringLiteral(" Przeglądanie i drukowanie nalepek ( etykiet )  adresowych"));
    UstawTematPomocy(this, KontekstEtykiet);
    Lista = new TlistaAdresatow(this, adresy);

    auto* uklad0 = new QVBoxLayout(this);
    uklad0->addLayout(Lista->Uklad(), 1);

    auto* start = new QGroupBox(QStringLiteral("Zacznij wydruk od etykietki położonej na arkuszu:"), this);
    auto* us = new QHBoxLayout(start);
    Kolumna = new QSpinBox(start);
    Kolumna->setObjectName(QStringLiteral("Kolumna"));
    // The spin boxes allow at least 1 even when the layout has no rows or columns.
    Kolumna->setRange(1, std::max(1, Uklad.Kolumny));
    Wiersz = new QSpinBox(start);
    Wiersz->setObjectName(QStringLiteral("Wiersz"));
    Wiersz->setRange(1, std::max(1, Uklad.Wiersze));
    us->addWidget(new QLabel(QStringLiteral("w kolumnie"), start));
    us->addWidget(Kolumna);
    us->addWidget(new QLabel(QStringLiteral("w wierszu"), start));
    us->addWidget(Wiersz);
    us->addStretch(1);
    uklad0->addWidget(start);

    auto* przyciski = new QHBoxLayout;
    Drukarka = PrzyciskDrukarki(this);
    Drukuj = new QPushButton(QStringLiteral("Drukuj  "), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(Drukarka);
    przyciski->addStretch(1);
    przyciski->addWidget(Drukuj);
    przyciski->addWidget(Anuluj);
    uklad0->addLayout(przyciski);
    PolaczStrzezone(Drukuj, &QPushButton::clicked, this, [this] {
        // Printing needs at least one marked addressee in the dialog's list.
        WymagajKomunikatOkna(this, Lista->Adresy.zaznaczono(), QStringLiteral("XBrak pozycji do wydrukowania !"));
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 480);
    UstawWygladFormy(this, wfBezSzerokosci);
}

TEtykietyDruk::~TEtykietyDruk() { delete Lista; }

void StartDrukEtykiet(const TAdresaci& adresy, const TukladEtykiet& uklad, QWidget* wlasciciel)
{
    TAdresaci lista;
    int kolumna = 1, wiersz = 1;
    {
        TEtykietyDruk d(wlasciciel ? wlasciciel : QApplication::activeWindow(), adresy, uklad);
        if (d.exec() != QDialog::Accepted)
            return;
        lista = d.Lista->Adresy;
        kolumna = d.Kolumna->value();
        wiersz = d.Wiersz->value();
    }
    // Passes the layout as stored; DrukujEtykiety adapts it to the printer itself.
    DrukujEtykiety(lista, uklad, kolumna, wiersz);
}
