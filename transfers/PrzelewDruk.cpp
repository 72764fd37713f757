/*
 * Prints one transfer on paper. DrukujPrzelew checks the kind and the stored positions, opens the
 * printer in the form's orientation, starts the document and hands the sheet to TdrukujPrzelew,
 * dropping the job on any EMojeBledy. PrzelewNaPapier copies the data and parameters into the
 * object, sets the unit multiplier, the origin and the fonts, and then lays out the parts of the
 * form. Each part goes through Odcinek, which sets the part offset that Umiesc adds to every
 * position. For the two-colour kind, FormularzObrazkowy scales the stored pictures, while
 * FormularzRysowany draws the form itself and overwrites the positions in its own copy of the
 * parameters.
 */
#include "transfers/PrzelewDruk.h"

#include "dialogs/DrukDokumentu.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"

#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QWidget>

namespace {

// The red of the two-colour form's lines and fields. The greys replace them on page 2 and when
// pp_KolorNaSzare is "1"; in FormularzObrazkowy only exact pixel matches are replaced.
const QColor kCzerwonyLinii(255, 64, 64);
const QColor kCzerwonyPola(255, 192, 192);
const QColor kSzaryLinii(120, 120, 120);
const QColor kSzaryPola(208, 208, 208);

QString NazwaFormularza(int rodzaj)
{
    switch (rodzaj) {
    case rp_Nadruk_F_112:
        return QStringLiteral("F-112");
    case rp_Nadruk_F_131:
        return QStringLiteral("F-131");
    case rp_Nadruk_F_111:
        return QStringLiteral("F-111");
    default:
        return QString();
    }
}

// True only for a non-empty run of digits; this decides whether the ordering party's account is
// grouped.
bool SameCyfry(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (const QChar z : t)
        if (!JestCyfra(z))
            return false;
    return true;
}

// "2 + 6x4": 61 1090 1014 0000 0712 1981 2874; characters past the 26th dropped.
QString GrupujRachunek(const QString& rachunek)
{
    // Spaces are removed before cutting to 26, so an account typed already grouped is regrouped
    // the same way. A shorter number ends in a short group, e.g. "1234567890" gives "12 3456
    // 7890".
    const QString r = BezSpacji(rachunek).left(26);
    QString w = r.left(2);
    for (int i = 2; i < r.size(); i += 4)
        w += u' ' + r.mid(i, 4);
    return w;
}

QString Duze(const QString& tekst)
{
    QString t = tekst;
    for (QChar& z : t)
        z = z.toUpper(); // one character for one, so boxed fields keep their count
    return t;
}

Tczcionka CzcionkaZParametrow(const TparamPrzelewu& p, int nazwa, int wysokosc, int gruba)
{
    const QString n = p[static_cast<std::size_t>(nazwa)].trimmed();
    // Only the first space-separated token of the height counts, e.g. "12 x" gives 12 points; a
    // height that reads as 0 or less falls back to 10.
    const QStringList t = p[static_cast<std::size_t>(wysokosc)].split(u' ', Qt::SkipEmptyParts);
    int pkt = t.isEmpty() ? 0 : StrNaInt(t.front(), 0);
    if (pkt <= 0)
        pkt = 10;
    // An empty name falls back to Arial; the font is bold only for the exact text "1".
    return TARKUSZ::BudujCzcionke(n.isEmpty() ? QStringLiteral("Arial") : n, pkt,
                                  p[static_cast<std::size_t>(gruba)] == u"1" ? cz_Bold : 0u, Qt::black);
}

bool DialogDrukarki(TuchwytOkna wlasciciel, QPrinter& drukarka)
{
    QWidget* okno = qobject_cast<QWidget*>(wlasciciel);
    // An installed HakUstawieniaDrukarki replaces the Qt dialog entirely, and its answer decides
    // whether printing goes on.
    if (HakUstawieniaDrukarki)
        return HakUstawieniaDrukarki(okno, drukarka, true);
    QPrintDialog d(&drukarka, okno);
    return d.exec() == QDialog::Accepted;
}

// The drawn form without pictures, in tenths of a millimetre from the corner
// of a part: captions, fields and where the data go.
constexpr int kSzerokoscCzesci = 1500;
constexpr int kWysokoscCzesci = 1100;
constexpr int kOdstepCzesci = 100;
constexpr int kLewyPola = 30;
constexpr int kPrawyPola = 1470;
constexpr int kWysokoscPola = 70;

// One caption with its field on the drawn form. The same table places the captions and the fields,
// and gives the text positions FormularzRysowany writes into the parameters.
struct TwierszFormy {
    int y;          // caption; the field lies 35 below it
    const char16_t* podpis;
    int od, doX;    // the field's left and right edge
    int parametr;   // the data placed in it
};
constexpr TwierszFormy kWiersze[] = {
    {80, u"Nazwa odbiorcy", kLewyPola, kPrawyPola, pp_xy_OdbNazwa},
    {200, u"Nazwa odbiorcy cd.", kLewyPola, kPrawyPola, pp_xy_OdbNazCd},
    {320, u"Nr rachunku odbiorcy", kLewyPola, kPrawyPola, pp_xy_OdbKonto},
    {440, u"Kwota", kLewyPola, 700, pp_xy_WysKwoty},
    {440, u"Data", 760, kPrawyPola, pp_xy_DataZlec},
    {560, u"Nazwa zleceniodawcy", kLewyPola, kPrawyPola, pp_xy_ZlcNazwa},
    {680, u"Nazwa zleceniodawcy cd.", kLewyPola, kPrawyPola, pp_xy_ZlcNazCd},
    {800, u"Nr rachunku zleceniodawcy", kLewyPola, kPrawyPola, pp_xy_ZlcKonto},
    {920, u"Tytułem", kLewyPola, kPrawyPola, pp_xy_Tytulem1},
};
constexpr int kWysokoscTytulu = 140; // two lines
constexpr int kOdPolaDoTekstu = 45;  // caption to the text in its field
constexpr int kLewyTekstu = 45;

} // namespace

QString BrakPolozenPrzelewu(int rodzaj, const TparamPrzelewu& param)
{
    // Only the overprint forms 0-2 need stored positions; the two-colour kind places its own.
    if (rodzaj < rp_Nadruk_F_112 || rodzaj > rp_Nadruk_F_111)
        return QString();
    // One non-blank position anywhere from pp_xy_Odcinek to pp_xy_USdecyz is enough to accept the
    // parameters.
    for (int p = pp_xy_Odcinek; p <= pp_xy_USdecyz; ++p)
        if (!param[static_cast<std::size_t>(p)].trimmed().isEmpty())
            return QString();
    return QStringLiteral("!Brak opisu położenia pól formularza %1 w parametrach przelewów.")
        .arg(NazwaFormularza(rodzaj));
}

bool DrukujPrzelew(TuchwytOkna wlasciciel, TModulBazy* baza, int rodzaj, const TdanePrzelewu& dane,
                   const TparamPrzelewu& param, const QString& tytul, bool dialogDrukarki)
{
    if (!RodzajPapierowy(rodzaj))
        return false;
    // Every text at the margin corner, one over another, is worse than nothing.
    const QString brak = BrakPolozenPrzelewu(rodzaj, param);
    if (!brak.isEmpty()) {
        KomunikatOkna(wlasciciel, brak);
        return false;
    }
    // F-112 and F-131 print landscape; F-111 and the two-colour form print portrait.
    if (!OtworzDrukarke(rodzaj == rp_Nadruk_F_112 || rodzaj == rp_Nadruk_F_131 ? Torientacja::poziomo
                                                                              : Torientacja::pionowo))
        return false;
    // The printer is closed on every return below, including a refused printer dialog and both
    // error paths.
    const auto koniec = qScopeGuard([] { ZamknijDrukarke(); });
    Tdrukarka& d = *AktualnaDrukarka;
    if (dialogDrukarki && !DialogDrukarki(wlasciciel, *d.Qdrukarka()))
        return false;
    try {
        d.STARTDOKUMENTU(tytul, 10, QString(), 0, nullptr, {}, false);
        TdrukujPrzelew(d, baza).PrzelewNaPapier(rodzaj, dane, param);
    } catch (const EPrzerwanie&) {
        d.PrzerwijZadanie();
        return false;
    } catch (const EMojeBledy& e) {
        // No half-printed form: the job is dropped.
        d.PrzerwijZadanie();
        KomunikatOkna(wlasciciel, e.Komunikat());
        return false;
    }
    return true;
}

// ------------------------------------------------------------ TdrukujPrzelew

double TdrukujPrzelew::Token(int parametr, int n) const
{
    // Positions are space-separated numbers. Token n counts from 1 and is 0 when absent, e.g. "12
    // 30" gives 30 for n = 2 and 0 for n = 3.
    const QStringList t = Fparam[static_cast<std::size_t>(parametr)].split(u' ', Qt::SkipEmptyParts);
    return n >= 1 && n <= t.size() ? StrNaFlo(t[n - 1], 0) : 0;
}

int TdrukujPrzelew::Jedn(double wartosc) const
{
    // Scales by Fmnoznik and rounds to a whole unit. With 10 (millimetres to the sheet's tenths),
    // 12.34 gives 123; with 1 the value is already in sheet units.
    return static_cast<int>(Zaokraglij(0, static_cast<Extended>(wartosc) * Fmnoznik));
}

void TdrukujPrzelew::PrzelewNaPapier(int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param)
{
    Frodzaj = rodzaj;
    Fdane = dane;
    Fparam = param;
    // Overprint positions are in millimetres and the sheet works in tenths of a millimetre
    // (jm_mm10), hence 10. FormularzObrazkowy and FormularzRysowany change it later.
    Fmnoznik = 10;
    FodcinekX = 0;
    FodcinekY = 0;
    // Positions are measured from the corner of the printable area.
    const int lewy = Jedn(Token(pp_xy_Margines, 1)) + A.JednX(A.MarginFizyPix().Left);
    const int gorny = Jedn(Token(pp_xy_Margines, 2)) + A.JednY(A.MarginFizyPix().Top);
    A.UstawFormat(jm_mm10, Tprostokat{lewy, gorny, 0, 0}, 100);
    FfontRach = CzcionkaZParametrow(Fparam, pp_FontRachNazwa, pp_FontRachWysok, pp_FontRachBold);
    FfontWart = CzcionkaZParametrow(Fparam, pp_FontKwotyNazwa, pp_FontKwotyWysok, pp_FontKwotyBold);
    FfontInne = CzcionkaZParametrow(Fparam, pp_FontInneNazwa, pp_FontInneWysok, pp_FontInneBold);
    // Uppercases all 19 strings before any layout, so boxed fields and the F-111 confirmation see
    // the same text.
    if (Fparam[pp_DuzymiLiterami] == u"1")
        for (int n = 1; n <= IleElementowPrzelewu; ++n)
            PiszElementPrzelewu(Fdane, n, Duze(CzytajElementPrzelewu(Fdane, n)));
    // Only the amount loses its thousands separator, e.g. "1.234,50" prints as "1234,50" where the
    // dot is the separator.
    Fdane.wlasne[3].remove(ZnakTysiecy());

    // The first two numbers of pp_xy_Odcinek are the offsets of the further parts. For the picture
    // kind they are the picture's width and height instead, and are read again there.
    const double dx = Token(pp_xy_Odcinek, 1);
    const double dy = Token(pp_xy_Odcinek, 2);
    switch (Frodzaj) {
    case rp_Nadruk_F_112:
    case rp_Nadruk_F_131: {
        const bool podatkowy = Frodzaj == rp_Nadruk_F_131;
        // Four parts in a two-by-two grid. Only the part at (dx, dy) gets the date, and F-131
        // prints the tax fields instead of the titles.
        Odcinek(0, 0, false, podatkowy, true);
        Odcinek(dx, 0, false, podatkowy, true);
        Odcinek(0, dy, false, podatkowy, true);
        Odcinek(dx, dy, true, podatkowy, true);
        break;
    }
    case rp_Nadruk_F_111:
        // F-111: the transfer parts stand in the column at dx, with the top one dated, and the
        // confirmations sit at x 0 in the same two rows.
        Odcinek(dx, 0, true, false, true);
        Odcinek(dx, dy, false, false, true);
        PotwierdzenieF111(0);
        PotwierdzenieF111(dy);
        break;
    case rp_Skan_2Kolory:
        // Both pictures must be stored; if either is missing, the program draws the form itself.
        if (JestObrazekPrzelewu(Fbaza, roKolor21BMP) && JestObrazekPrzelewu(Fbaza, roKolor22BMP))
            FormularzObrazkowy();
        else
            FormularzRysowany();
        break;
    default:
        break;
    }
}

void TdrukujPrzelew::Umiesc(int parametr, QString tekst, bool kratki)
{
    // Blank texts place nothing, so an empty field leaves no boxed spaces.
    if (tekst.trimmed().isEmpty())
        return;
    const bool konto = parametr == pp_xy_OdbKonto || parametr == pp_xy_ZlcKonto;
    // The recipient's account is always grouped. The ordering party's account is grouped only when
    // it is digits alone, so any other text stays as typed.
    if (parametr == pp_xy_OdbKonto || (parametr == pp_xy_ZlcKonto && SameCyfry(BezSpacji(tekst))))
        tekst = GrupujRachunek(tekst);
    // x stays in parameter units until each character is converted, so every box position is
    // rounded on its own. With a step of 4.5 mm, the third character lands at x + 9 mm.
    const double x = Token(parametr, 1) + FodcinekX;
    const int y = Jedn(Token(parametr, 2) + FodcinekY);
    // Accounts and the date are never boxed, even when the caller asks for it.
    if (kratki && !konto && parametr != pp_xy_DataZlec) {
        const double krok = Token(pp_xy_KratkaZn, 1);
        for (int i = 0; i < tekst.size(); ++i)
            A.Pisz(QPoint(Jedn(x + i * krok), y), QString(tekst[i]));
        return;
    }
    A.Pisz(QPoint(Jedn(x), y), tekst);
}

void TdrukujPrzelew::Odcinek(double dx, double dy, bool zData, bool podatkowy, bool kratkiKwoty)
{
    // The offset stays in force for every Umiesc until the next part sets it.
    FodcinekX = dx;
    FodcinekY = dy;
    const TstronaPrzelewu& o = Fdane.StrOdbior;
    const TstronaPrzelewu& z = Fdane.StrZlecaj;
    // Fonts go by group: the accounts, then the amount, then all other texts.
    A.UstawCzcionke(FfontRach);
    Umiesc(pp_xy_OdbKonto, o.ElemSp[3], false);
    Umiesc(pp_xy_ZlcKonto, z.ElemSp[3], false);
    A.UstawCzcionke(FfontWart);
    if (podatkowy)
        Umiesc(pp_xy_WysKwoty, QStringLiteral("**") + Fdane.wlasne[3], false);
    else
        Umiesc(pp_xy_WysKwoty, Fdane.wlasne[3], kratkiKwoty);
    A.UstawCzcionke(FfontInne);
    Umiesc(pp_xy_OdbNazwa, o.ElemSp[1], false);
    Umiesc(pp_xy_OdbNazCd, o.ElemSp[2], false);
    Umiesc(pp_xy_ZlcNazwa, z.ElemSp[1], false);
    Umiesc(pp_xy_ZlcNazCd, z.ElemSp[2], false);
    if (podatkowy) {
        // The identifier is boxed without its dashes, e.g. "123-456-78-90" becomes ten characters.
        Umiesc(pp_xy_USident, QString(z.ElemSp[6]).remove(u'-'), true);
        Umiesc(pp_xy_UStypId, z.ElemSp[5], false);
        Umiesc(pp_xy_USokres, Fdane.wlasne[5], true);
        Umiesc(pp_xy_USformu, Fdane.wlasne[6], true);
        Umiesc(pp_xy_USdecyz, Fdane.wlasne[7], false);
    } else {
        Umiesc(pp_xy_Tytulem1, Fdane.wlasne[1], false);
        Umiesc(pp_xy_Tytulem2, Fdane.wlasne[2], false);
    }
    if (zData)
        Umiesc(pp_xy_DataZlec, Fdane.wlasne[4], false);
}

void TdrukujPrzelew::PotwierdzenieF111(double dy)
{
    // Token 3 of pp_xy_Odcinek is the width of the confirmation's column. Positions here use
    // tokens 3 and 4 of each field's parameter, always at x 0, with no part offset.
    const int w = Jedn(Token(pp_xy_Odcinek, 3));
    const TstronaPrzelewu& o = Fdane.StrOdbior;
    const TstronaPrzelewu& z = Fdane.StrZlecaj;
    A.UstawCzcionke(A.Ar10);
    const QString konto = o.ElemSp[3];
    // k becomes the length of the longest prefix of the account that is narrower than the column;
    // the rest of the account goes on a second line at token 4.
    int k = 0;
    while (k < konto.size() && A.Lnapisu(konto.left(k + 1)) < w)
        ++k;
    A.Pisz(QPoint(0, Jedn(Token(pp_xy_OdbKonto, 3) + dy)), konto.left(k));
    A.Pisz(QPoint(0, Jedn(Token(pp_xy_OdbKonto, 4) + dy)), konto.mid(k));
    A.UstawCzcionke(A.Ar12b);
    A.Pisz(QPoint(0, Jedn(Token(pp_xy_WysKwoty, 3) + dy)), Fdane.wlasne[3]);
    A.UstawCzcionke(A.Ar8);
    // Names are wrapped into a box as wide as the column, with the height from token 4. The
    // ordering party's box also carries both title lines.
    A.Wpisz(QPoint(0, Jedn(Token(pp_xy_OdbNazwa, 3) + dy)), w, Jedn(Token(pp_xy_OdbNazwa, 4)), just_B,
            o.ElemSp[1] + QStringLiteral("  ") + o.ElemSp[2]);
    A.Wpisz(QPoint(0, Jedn(Token(pp_xy_ZlcNazwa, 3) + dy)), w, Jedn(Token(pp_xy_ZlcNazwa, 4)), just_B,
            z.ElemSp[1] + QStringLiteral("  ") + z.ElemSp[2] + QStringLiteral("  ") + Fdane.wlasne[1] + u' ' +
                Fdane.wlasne[2]);
}

void TdrukujPrzelew::FormularzObrazkowy()
{
    // For the picture form, pp_xy_Odcinek gives the picture's width and height in the picture's
    // own units.
    const int b = static_cast<int>(Token(pp_xy_Odcinek, 1));
    const int h = static_cast<int>(Token(pp_xy_Odcinek, 2));
    // The exception reaches DrukujPrzelew, which drops the job and shows the message. It also
    // keeps a zero width out of the division below.
    if (b <= 0)
        throw EMojeBledy(QStringLiteral("XW parametrach przelewów brak szerokości obrazka formularza "
                                        "(pierwsza liczba \"xy_Odcinek\")."));
    // Maps picture units onto the 1500-unit part width: a width of 750 gives 2, so a position of
    // 100 lands at 200.
    Fmnoznik = 1500.0 / b;
    const auto strona = [&](TrodzajBMPprzelewu obrazek, bool szary, bool zData) {
        QImage obraz;
        ObrazekPrzelewu(Fbaza, obrazek, obraz);
        if (szary) {
            // The two colours of the form, whatever the picture's palette.
            obraz = obraz.convertToFormat(QImage::Format_RGB32);
            const QRgb linia = kCzerwonyLinii.rgb(), pole = kCzerwonyPola.rgb();
            for (int y = 0; y < obraz.height(); ++y) {
                QRgb* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
                for (int x = 0; x < obraz.width(); ++x) {
                    // Alpha is forced opaque for the comparison. Only pixels exactly equal to the
                    // red line or field colour change; every other pixel keeps its colour.
                    const QRgb p = wiersz[x] | 0xFF000000u;
                    if (p == linia)
                        wiersz[x] = kSzaryLinii.rgb();
                    else if (p == pole)
                        wiersz[x] = kSzaryPola.rgb();
                }
            }
        }
        // The picture is stretched to 1500 wide and to the scaled height. Its two parts are filled
        // at 0 and at half the height, with the amount unboxed.
        A.RysujSkalujBMP(obraz, 0, 0, 1500, Jedn(h), 0);
        FodcinekX = 0;
        Odcinek(0, 0, false, false, false);
        Odcinek(0, h / 2, zData, false, false);
    };
    // Only the first page may be greyed, and only it gets the date, on its lower part; the second
    // picture prints as stored.
    strona(roKolor21BMP, Fparam[pp_KolorNaSzare] == u"1", true);
    A.NowaStrona();
    strona(roKolor22BMP, false, false);
}

void TdrukujPrzelew::FormularzRysowany()
{
    // Our own drawing, placed in sheet units through the same placing as the forms.
    Fmnoznik = 1;
    FodcinekX = 0;
    // Overwrites the copied position of each drawn row with x = field edge + 15 and y = caption +
    // 45, e.g. Kwota gets "45 485" and Data "775 485".
    for (const TwierszFormy& w : kWiersze)
        Fparam[static_cast<std::size_t>(w.parametr)] =
            QStringLiteral("%1 %2").arg(w.od + kLewyTekstu - kLewyPola).arg(w.y + kOdPolaDoTekstu);
    // The second title line goes 65 lower, inside the 140-high title field that starts at 955.
    Fparam[pp_xy_Tytulem2] = QStringLiteral("%1 %2").arg(kLewyTekstu).arg(920 + kOdPolaDoTekstu + 65);
    const bool szary = Fparam[pp_KolorNaSzare] == u"1";
    // The second part of each page starts 1200 down: the part height of 1100 plus the gap of 100.
    const int dol = kWysokoscCzesci + kOdstepCzesci;
    for (int strona = 1; strona <= 2; ++strona) {
        // Page 1 is red unless pp_KolorNaSzare is "1"; page 2 is always grey and is headed as the
        // copy.
        const QColor linia = strona == 1 && !szary ? kCzerwonyLinii : kSzaryLinii;
        const QColor pole = strona == 1 && !szary ? kCzerwonyPola : kSzaryPola;
        const QString naglowek = strona == 1 ? QStringLiteral("POLECENIE PRZELEWU")
                                             : QStringLiteral("POLECENIE PRZELEWU  (kopia)");
        if (strona == 2)
            A.NowaStrona();
        RysujCzescFormularza(0, linia, pole, naglowek);
        RysujCzescFormularza(dol, linia, pole, naglowek);
        Odcinek(0, 0, false, false, false);
        // Only the lower part of page 1 is dated.
        Odcinek(0, dol, strona == 1, false, false);
    }
}

void TdrukujPrzelew::RysujCzescFormularza(int y, const QColor& linia, const QColor& pole, const QString& naglowek)
{
    A.RysRama(QPoint(0, y), kSzerokoscCzesci, kWysokoscCzesci, 3, linia);
    Tczcionka podpis = A.Ar7;
    podpis.Kolor = linia;
    Tczcionka tytul = A.Ar9b;
    tytul.Kolor = linia;
    A.UstawCzcionke(tytul);
    A.Pisz(QPoint(kLewyPola, y + 20), naglowek);
    A.UstawCzcionke(FfontRach);
    // Box widths come from the account font, so each printed digit fills one box.
    const int cyfra = A.Lnapisu(QStringLiteral("0"));
    const int odstep = A.Lnapisu(QStringLiteral(" "));
    for (const TwierszFormy& w : kWiersze) {
        const int gora = y + w.y + 35;
        const int wys = w.parametr == pp_xy_Tytulem1 ? kWysokoscTytulu : kWysokoscPola;
        A.ZamalujProstokat(Tprostokat{w.od, gora, w.doX, gora + wys}, pole);
        A.UstawCzcionke(podpis);
        A.Pisz(QPoint(w.od, y + w.y), QString::fromUtf16(w.podpis));
        if (w.parametr == pp_xy_OdbKonto) {
            // 26 boxes grouped as the number prints (2 + 6x4), one digit wide each.
            int x = w.od + kLewyTekstu - kLewyPola;
            for (int i = 0; i < 26; ++i) {
                // A gap of one space's width comes before boxes 2, 6, 10, 14, 18 and 22. The first
                // box starts at x 45, where the account's text starts.
                if (i == 2 || (i > 2 && (i - 2) % 4 == 0))
                    x += odstep;
                // Boxes are inset 8 units from the top and the bottom of the field.
                A.RysRama(QPoint(x, gora + 8), cyfra, wys - 16, 1, linia);
                x += cyfra;
            }
        }
    }
}
