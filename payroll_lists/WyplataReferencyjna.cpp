/*
 * Builds a payment by the 2021 rules from a copy of the current one and compares it with that
 * payment. The health-contribution test recalculates the payment and asks for the reference cost
 * and relief parameters. When the current contribution exceeds the reference tax after deductions,
 * it offers to force the field to that tax. The advance comparison either shows both tax advances
 * rounded to whole złoty or exports the reference to one other open list through the person
 * clipboard. TReferPLpre shows the reference's fields as a table, and TReferPLwyk picks the
 * comparison way.
 */
#include "payroll_lists/WyplataReferencyjna.h"

#include "database/ModulPlace.h"
#include "dialogs/EdycjaWartosci.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/DefinicjeIni.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/StronyPlac.h"
#include "shell/HakiSprawdzenWyplat.h"
#include "shell/SchowekOsoby.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Amounts in the window and in its messages share this format.
QString KwotaWyplataReferencyjna(double x) { return ZloNaStr(x, 0, true, true); }

// The rows of the reference window: shown in mode 1, 2 or both (0).
struct TwierszReferencji {
    const char* opis;
    // 0 shows in every mode; 1 or 2 only when Wypelnij gets that mode.
    int tryb;
    // Percent rows use the general number format, the others the amount format.
    bool procent;
    // Reads the row's value from the payment.
    double (*wart)(const TrekordPlac&);
};
// Order here is the order of the grid and of the clipboard text. Mode 1 shows 10 rows (9 of mode 0
// plus 1 of mode 1); mode 2 shows 15 rows (9 plus 6).
const TwierszReferencji kWiersze[] = {
    {"Składka zdrowotna z karty  \"ZUS 2\"", 2, false,
     [](const TrekordPlac& r) { return r.Ubezpiecze[ru_Zdrowo].WarOsoby; }},
    {"Przychód przed ubezpieczeniem", 2, false, [](const TrekordPlac& r) { return r.PodsTeoret; }},
    {"Przychód istotny dla składki zdrowotnej", 1, false, [](const TrekordPlac& r) { return r.ROBO_POZDRO; }},
    {"Ubezpieczenia społeczne osoby", 0, false, [](const TrekordPlac& r) { return r.UbOsobyERC; }},
    {"Przychód do opodatkowania", 0, false, [](const TrekordPlac& r) { return r.Przychod; }},
    {"Procent kosztów uzyskania [%]", 0, true, [](const TrekordPlac& r) { return r.PrcUzysk; }},
    {"Koszty uzyskania kwota", 0, false, [](const TrekordPlac& r) { return r.WarUzysk; }},
    {"Zaokrąglona podstawa podatku", 0, false, [](const TrekordPlac& r) { return r.DochodRound; }},
    {"Procent podatku  [%]", 0, true, [](const TrekordPlac& r) { return r.PrcPodatku; }},
    {"Podatek bez odliczeń", 0, false, [](const TrekordPlac& r) { return r.WarPodatku; }},
    {"Odliczenia od podatku", 0, false, [](const TrekordPlac& r) { return r.Odliczenia; }},
    {"PODATEK PO ODLICZENIACH", 0, false, [](const TrekordPlac& r) { return r.USplusKCh; }},
    {"Składka zdrowotna (NFZ)", 2, false, [](const TrekordPlac& r) { return r.WartoscKCh; }},
    {"Skł. zdrowotna odliczona z podatku", 2, false, [](const TrekordPlac& r) { return r.RstarePP.KchZpodatku; }},
    {"WYLICZONA ZALICZKA PODATKU (do złotych)", 2, false, [](const TrekordPlac& r) { return r.ZalPodatku; }},
    {"Do wypłaty", 2, false, [](const TrekordPlac& r) { return r.DoWyplaty; }},
};

// Left edge at the owner's right edge, top at the owner's top.
QPoint ObokWlasciciela(const QWidget* wlasciciel)
{
    // With no owner the window goes to the origin.
    if (!wlasciciel)
        return {};
    const QRect g = wlasciciel->window()->frameGeometry();
    // One pixel past the owner's frame, so the two windows touch without overlapping.
    return {g.right() + 1, g.top()};
}

// The parameter items bound to the reference's fields: built (zapis false)
// or read back from the group.
void OpiszParametry(TdefineIni& d, TrekordPlac& R, bool zPodatkiem)
{
    // Called twice on the same R: once to build the items and once to read the edited values back.
    // Both passes must list the same items in the same order, so the tax percent is in both or in
    // neither. Percents range from 0 to 100, amounts from 0 to 999999.
    d.Okno(R.PrcUzysk, QString(), QStringLiteral("Procent kosztów uzyskania ( 0 jeśli kwotowe )"), false, 8, 0, 100);
    d.Okno(R.WarUzysk, QString(), QStringLiteral("Kwota kosztów uzyskania ( 0 jeśli procentowe )"), true, 10, 0,
           999999);
    if (zPodatkiem)
        d.Okno(R.PrcPodatku, QString(), QStringLiteral("Procent podatku"), false, 8, 0, 100);
    d.Okno(R.Odliczenia, QString(), QStringLiteral("Odliczenia od podatku"), true, 10, 0, 999999);
}

bool PytajParametry(QWidget* wlasciciel, TrekordPlac& R, bool zPodatkiem, const QString& tekst)
{
    // The first TdefineIni lives only in the block and hands its items to g. The editor changes g,
    // and the second TdefineIni reads g back into R. Cancel returns false before anything is read
    // back.
    TgrupaIni g;
    {
        TdefineIni d(1, TgrupaIni());
        OpiszParametry(d, R, zPodatkiem);
        d.WydajGrupe(g);
    }
    const QPoint p = ObokWlasciciela(wlasciciel);
    if (!EdytujOpisIni(wlasciciel, g, QStringLiteral("Parametry wypłaty referencyjnej"), 10, p.y(), p.x(), 9, 1, 100,
                       260, tekst))
        return false;
    TdefineIni d(0, g);
    OpiszParametry(d, R, zPodatkiem);
    // Values read back are rounded like any reference parameters.
    ZaokraglijParametryReferencji(R, zPodatkiem);
    return true;
}

QString NaglowekTestu(bool nowyFormat)
{
    // The year appears only in the new-format test's heading.
    return QStringLiteral("Wypłata ") + (nowyFormat ? QStringLiteral("2021 ") : QString()) +
           QStringLiteral("referencyjna dla oceny składki zdrowotnej");
}

QString KomentarzTestu(double skladka, const QString& koniec)
{
    return QStringLiteral("Bieżąca składka zdrowotna  = ") + KwotaWyplataReferencyjna(skladka) + koniec;
}

// Message for a cancelled parameter dialog.
const QString kPrzerwano = QStringLiteral("XPrzerwano procedurę");

} // namespace

// ------------------------------------------------------------ the reference window

TReferPLpre::TReferPLpre(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TReferPLpre"));
    setWindowTitle(QStringLiteral("Wypłata referencyjna"));
    auto* uklad = new QVBoxLayout(this);
    InfoKoment = new TInfoLabel(this);
    InfoKoment->setObjectName(QStringLiteral("InfoKoment"));
    InfoKoment->setXzlamTresc(true);
    InfoTytul = new QLabel(this);
    InfoTytul->setObjectName(QStringLiteral("InfoTytul"));
    Grid = new TjustGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Three columns, the third a narrow empty margin, all read-only. Wypelnij sets the rows.
    Grid->UstawWymiary(3, 2, 0, 1);
    Grid->setXkolTytuly(QStringLiteral("Opis;Wartość"));
    Grid->setXkolSzerok(QStringLiteral("280;85;10"));
    Grid->setXkolJustuj(QStringLiteral("LRL"));
    Grid->setXkolReOnly(QStringLiteral("111"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uklad->addWidget(InfoKoment);
    uklad->addWidget(InfoTytul);
    uklad->addWidget(Grid, 1);
    auto* przyciski = new QHBoxLayout;
    BtnSchowek = new QPushButton(QStringLiteral("Kopiuj dane do schowka"), this);
    BtnSchowek->setObjectName(QStringLiteral("BtnSchowek"));
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnAnul = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnAnul->setObjectName(QStringLiteral("BtnAnul"));
    przyciski->addWidget(BtnSchowek);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnul);
    uklad->addLayout(przyciski);
    // Copies what TekstSchowka builds from the rows shown.
    PolaczStrzezone(BtnSchowek, &QPushButton::clicked, this,
                    [this] { QApplication::clipboard()->setText(TekstSchowka()); });
    // OK accepts and Anuluj rejects; PokazWyplateReferencyjna turns the result into its return
    // value.
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnul, &QPushButton::clicked, this, &QDialog::reject);
    resize(430, 460);
}

void TReferPLpre::Wypelnij(int tryb, const TrekordPlac& R)
{
    Ftryb = tryb;
    // Frek keeps the payment for the clipboard's name line.
    Frek = R;
    aTabela.clear();
    for (const TwierszReferencji& w : kWiersze) {
        const double x = w.wart(R);
        // Every row is evaluated; uzyj marks those shown in this mode.
        aTabela.push_back({w.tryb == 0 || w.tryb == tryb, QString::fromUtf8(w.opis),
                           w.procent ? FloNaStrG(x, 15, true) : KwotaWyplataReferencyjna(x)});
    }
    int ile = 0;
    for (const TopisWart& w : aTabela)
        ile += w.uzyj ? 1 : 0;
    // One extra row holds the titles, so the 10 rows of mode 1 make 11.
    Grid->UstawWymiary(3, ile + 1, 0, 1);
    // Titles are set again after resizing.
    Grid->setXkolTytuly(Grid->XkolTytuly());
    int y = 1;
    for (const TopisWart& w : aTabela)
        if (w.uzyj) {
            Grid->setCells(0, y, w.opis);
            Grid->setCells(1, y, w.wart);
            ++y;
        }
}

QString TReferPLpre::TekstSchowka() const
{
    const QString crlf = QStringLiteral("\r\n");
    // Surname and name, the title, then one "opis = wart" line per shown row, each ending in CRLF.
    QString t = Frek.Godnosc.nazwisko + QLatin1Char(' ') + Frek.Godnosc.imie + crlf + InfoTytul->text() + crlf;
    for (const TopisWart& w : aTabela)
        if (w.uzyj)
            t += w.opis + QStringLiteral(" = ") + w.wart + crlf;
    return t;
}

bool PokazWyplateReferencyjna(int tryb, QWidget* wlasciciel, const TrekordPlac& R, int styl,
                              const QString& komentarz, const QString& tytul, const QString& naglowek, bool pytanie)
{
    // Opens the modal table beside the owner. Returns true only when accepted, so with pytanie
    // false the result only tells OK apart from closing the window.
    TReferPLpre okno(wlasciciel);
    okno.move(ObokWlasciciela(wlasciciel));
    okno.setWindowTitle(FormatujTytul(naglowek));
    okno.InfoTytul->setText(tytul);
    // srZielony and srUwaga each have their own style; any other value gets the plain info style.
    okno.InfoKoment->setXstylInfo(styl == srZielony ? TrekordInfoFont::styl_Green
                                  : styl == srUwaga  ? TrekordInfoFont::styl_Uwaga
                                                     : TrekordInfoFont::styl_info0);
    okno.InfoKoment->setTresc(komentarz);
    // As a question, the second button shows and OK reads TAK.
    okno.BtnAnul->setVisible(pytanie);
    okno.BtnOK->setText(pytanie ? QStringLiteral("TAK") : QStringLiteral("OK"));
    okno.Wypelnij(tryb, R);
    return okno.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------- parameters

void ZaokraglijParametryReferencji(TrekordPlac& R, bool zPodatkiem)
{
    // Percents are rounded to 4 decimals, amounts to 2 and never negative. UzyskProcent follows
    // the rounded percent: 20 makes costs percent-based, 0 makes them amount-based.
    R.PrcUzysk = static_cast<double>(Zaokraglij(4, R.PrcUzysk));
    R.UzyskProcent = R.PrcUzysk > 0.001;
    R.WarUzysk = static_cast<double>(ZaokraglijDo2Nieujemne(R.WarUzysk));
    R.Odliczenia = static_cast<double>(ZaokraglijDo2Nieujemne(R.Odliczenia));
    if (zPodatkiem)
        R.PrcPodatku = static_cast<double>(Zaokraglij(4, R.PrcPodatku));
}

bool PytajParametryWzorca(QWidget* wlasciciel, TrekordPlac& R, bool nowyFormat)
{
    const QString tekst =
        nowyFormat ? QStringLiteral("Test pola \"Składka zdrowotna\" wypłat tworzonych od 2022.||Wpisz parametry "
                                    "wypłaty \"wzorca\" (tworzonej wg reguł z 2021)|Dla wypłaty zwolnionej z "
                                    "podatku, wpisz parametry takie jak dla|wypłaty zwykłej  –  NIE zwolnionej:")
                   : QStringLiteral("Testowanie starej wypłaty, tworzonej do 2021|Test pola \"Składka zdrowotna\" "
                                    "wypłaty zwolnionej osób do 26 lat.||Wpisz parametry dla wypłaty, która nie "
                                    "byłaby zwolniona z podatku:");
    return PytajParametry(wlasciciel, R, false, tekst);
}

bool PytajParametryReferencji(QWidget* wlasciciel, TrekordPlac& R)
{
    return PytajParametry(wlasciciel, R, true,
                          QStringLiteral("Porównanie wypłaty wg tzw. \"Polskiego ładu\".||Wpisz parametry wypłaty "
                                         "referencyjnej (wg reguł z 2021):"));
}

void ParametryReferencji2021(TrekordPlac& R, const TparametryPlac& P)
{
    // Payments with ROBO_BEZULG get the 2021 costs and tax parameters set; others get only
    // suggested ones.
    if (R.ROBO_BEZULG) {
        R.UstawRodzKuzysk2021(P);
        R.UstawParPodatku2021();
    } else {
        R.SugerujRodzKuzysk2021();
        R.SugerujParPodatku2021();
    }
}

void ParametryReferencjiFormat0(TrekordPlac& R)
{
    // Only payments with the XX relief change; others keep their own costs and deductions.
    if (!R.ToUlgaXX)
        return;
    // The standard costs and the relief of the rules up to 2021.
    R.WarUzysk = KosztyStandardowe.NaOkres(RMkoncaFormatu0);
    R.Odliczenia = KwotaZmniejszajaca.NaOkres(RMkoncaFormatu0);
}

// ---------------------------------------------------- the health-contribution test

bool SkladkaZdrowotnaPrawidlowa(double K, double T) { return K <= T + 0.005; }

void InfoSkladkaZdrowPrawidlowa(QWidget* wlasciciel, const TrekordPlac& R, bool nowyFormat, double skladka)
{
    PokazWyplateReferencyjna(trTestZdrowotnej, wlasciciel, R, srZwykly,
                             KomentarzTestu(skladka, QStringLiteral("|nie jest większa od referencyjnego podatku| |"
                                                                    "SKŁADKA JEST PRAWIDŁOWA")),
                             QStringLiteral("Referencyjny podatek po odliczeniach"), NaglowekTestu(nowyFormat), false);
}

bool PytajKorekteSkladkiZdrow(QWidget* wlasciciel, const TrekordPlac& R, bool nowyFormat, double skladka)
{
    return PokazWyplateReferencyjna(
        trTestZdrowotnej, wlasciciel, R, srUwaga,
        KomentarzTestu(skladka, QStringLiteral("|jest większa od referencyjnego podatku| |"
                                               "Składka ZA WYSOKA !  –  Czy skorygować ją ?")),
        QStringLiteral("Referencyjny podatek po odliczeniach"), NaglowekTestu(nowyFormat), true);
}

void InfoTestujNfzXXXnaKlik(TLISforma& P)
{
    P.ZapiszZmianyLubPrzerwij();
    ZbiorDanych* ds = P.MP->Place;
    P.SprawdzLubPrzerwij(ds->Aktywny() && !ds->Pusty(), QString());
    TrekordPlac R = P.MP->RplacyKompletny();
    // K is the stored contribution rounded to cents, taken before the recalculation.
    const double K = static_cast<double>(Zaokraglij(2, R.WartoscKCh));
    // The format is read before WYLICZ_REKORD runs.
    const bool nowy = !R.ToFmatWypla0();
    // A January-June 2022 payment stops here with its message.
    R.WYLICZ_REKORD(UstawFmwAktual, P.MP->ParametryObliczen(), P.MP->Wartosci().JestPPK);
    WymagajKomunikat(!R.PotencRyczalt(), QStringLiteral("XDla wypłat opodatkowanych ryczałtowo|składka zdrowotna nie "
                                                        "jest testowana"));
    WymagajKomunikat(!R.WpisKChTAK, QStringLiteral("XZaznaczono:  \"Chcę zmienić pole: Składka zdrowotna\"|"
                                                   "\"Wymuszona\" składka zdrowotna nie jest testowana"));
    WymagajKomunikat(nowy || R.ToUlgaXX,
                     QStringLiteral("XTestowanie starej wypłaty tworzonej do 2021.||Badanie pola  \"Składka "
                                    "zdrowotna\"  tylko dla|wypłaty zwolnionej z podatku osób do 26 lat.||Dla wypłat "
                                    "od 2022 badanie zawsze dostępne."));
    // The reference is a copy of the recalculated payment; only its parameters change.
    TrekordPlac wzor = R;
    if (nowy)
        ParametryReferencji2021(wzor, P.MP->ParametryObliczen());
    else
        ParametryReferencjiFormat0(wzor);
    WymagajKomunikat(PytajParametryWzorca(&P, wzor, nowy), kPrzerwano);
    // Computes the reference's tax; T is its tax after deductions.
    wzor.PODAT_PRZYCH_ZDR();
    const double T = wzor.USplusKCh;
    // SkladkaZdrowotnaPrawidlowa allows half a cent: K 300.00 against T 299.996 passes, but
    // against T 299.99 it fails, since 300.00 exceeds 299.995.
    if (SkladkaZdrowotnaPrawidlowa(K, T)) {
        InfoSkladkaZdrowPrawidlowa(&P, wzor, nowy, K);
        return;
    }
    // Declining ends the action silently.
    if (!PytajKorekteSkladkiZdrow(&P, wzor, nowy, K))
        Przerwij();
    // Edit mode is switched on and checked before any field is written.
    P.WlaczEdycje();
    WymagajKomunikat(ds->JestEdycja(), QStringLiteral("Xnie udało się wymusić stanu edycji"));
    // As the clerk would: tick the box, open the field, type the amount.
    P.MP->PoleP(QStringLiteral("WpisKChTAK"))->UstawTekst(QStringLiteral("1"));
    if (P.Strony)
        P.UstawEdycjePola(true, P.Strony->Edycja(QStringLiteral("WartoscKCh")));
    // The forced contribution becomes exactly T, the reference tax after deductions.
    P.MP->PoleP(QStringLiteral("WartoscKCh"))->UstawLiczbe(T);
}

// ------------------------------------------------------------ the advance comparison

double ZaliczkaDoZlotych(double zaliczka)
{
    // Whole złoty, never negative.
    return static_cast<double>(ZaokraglijDoCalkNieujemne(zaliczka));
}

TReferPLwyk::TReferPLwyk(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TReferPLwyk"));
    setWindowTitle(FormatujTytul(QStringLiteral("Porównanie wypłat i ich zaliczek \"Polski ład\"")));
    UstawTematPomocy(this, 5670);
    auto* uklad = new QVBoxLayout(this);
    auto* karta = new QWidget(this);
    karta->setObjectName(QStringLiteral("KartaWybierz"));
    auto* uk = new QVBoxLayout(karta);
    // Each choice button stores its code, 1 for local or 2 for export, and accepts. Zamknij
    // rejects, which WybierzSposobPorownania turns into 0.
    const auto wybor = [&](const QString& nazwa, const QString& tytul, const QString& opis, int wynik) {
        auto* b = new QPushButton(tytul, karta);
        b->setObjectName(nazwa);
        auto* l = new TInfoLabel(opis, karta);
        l->setXzlamTresc(true);
        l->setTresc(opis);
        uk->addWidget(b);
        uk->addWidget(l);
        connect(b, &QPushButton::clicked, this, [this, wynik] {
            Fwynik = wynik;
            accept();
        });
    };
    wybor(QStringLiteral("BtnLokalnie"), QStringLiteral("Wykonaj lokalnie"),
          QStringLiteral("Zalecane porównanie bez otwierania innej planszy listy płac.|Wypłata  referencyjna  "
                         "zostanie pokazana na planszy."),
          1);
    wybor(QStringLiteral("BtnEksport"), QStringLiteral("Wykonaj eksport"),
          QStringLiteral("Eksportuj wypłatę do obcej referencyjnej listy płac.  Funkcja dla \"trudnych\" wypłat, "
                         "których nie obsłuży funkcja \"Wykonaj lokalnie\"."),
          2);
    uk->addWidget(new QLabel(QStringLiteral("Wypłata referencyjna otrzyma format \"0\" (zasady do 12.2021)."), karta));
    uklad->addWidget(karta);
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BtnZamknij"));
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    uklad->addWidget(zamknij, 0, Qt::AlignRight);
}

bool WybierzSposobPorownania(QWidget* wlasciciel, int& wybor)
{
    TReferPLwyk okno(wlasciciel);
    okno.move(ObokWlasciciela(wlasciciel));
    // 0 on reject, so false means no choice was made.
    wybor = okno.exec() == QDialog::Accepted ? okno.Fwynik : 0;
    return wybor != 0;
}

void PokazPorownanieZaliczek(QWidget* wlasciciel, const TrekordPlac& R, double referencyjna, double biezaca)
{
    QString koment = QStringLiteral("Zaliczki ( do zł ):    Bieżąca = ") + KwotaWyplataReferencyjna(biezaca) +
                     QStringLiteral("    referencyjna = ") + KwotaWyplataReferencyjna(referencyjna);
    int styl = srZwykly;
    // Both advances are whole złoty, so equality is exact: 412 against 412 is equal, and 411
    // against 412 is smaller and shown green.
    if (biezaca < referencyjna) {
        koment += QStringLiteral("|Zaliczka jest  MNIEJSZA  od referencyjnej.|");
        styl = srZielony;
    } else if (biezaca > referencyjna) {
        koment += QStringLiteral("|Zaliczka jest  WIĘKSZA  od referencyjnej.|");
        styl = srUwaga;
    } else {
        koment += QStringLiteral("|Zaliczka jest  RÓWNA  referencyjnej.||");
    }
    PokazWyplateReferencyjna(trPorownanieZaliczek, wlasciciel, R, styl, koment,
                             QStringLiteral("Kwoty pola \"Zaliczka podatku\" zaokrąglone do ZŁ"),
                             QStringLiteral("Wypłata 2021 - referencyjna dla aktualnej wypłaty"), false);
}

void AkcjaPorownajFmt0Execute(TLISforma& P)
{
    P.ZapiszZmianyLubPrzerwij();
    P.SprawdzLubPrzerwij(P.MP->Place->Aktywny() && !P.MP->Place->Pusty(), QString());
    const TrekordPlac R = P.MP->RplacyKompletny();
    // A format 0 payment is refused, because the reference itself has format 0.
    WymagajKomunikat(!R.ToFmatWypla0(), QStringLiteral("XTa wypłata ma format \"0\" (do 12.2021)|Nie można jej "
                                                       "porównać z samą sobą."));
    PorownajZReferencja2021(P, R);
}

void PorownajZReferencja2021(TLISforma& P, const TrekordPlac& R)
{
    int wybor = 0;
    // Closing the choice window aborts silently; cancelling the parameters aborts with kPrzerwano.
    if (!WybierzSposobPorownania(&P, wybor))
        Przerwij();
    TrekordPlac ref = R;
    ParametryReferencji2021(ref, P.MP->ParametryObliczen());
    WymagajKomunikat(PytajParametryReferencji(&P, ref), kPrzerwano);
    // The reference is computed with UstawFmwREF0 before the export branch, so both ways use the
    // same figures.
    ref.WYLICZ_REKORD(UstawFmwREF0, P.MP->ParametryObliczen(), P.MP->Wartosci().JestPPK);
    if (wybor == 2)
        return EksportujReferencje(P, ref);
    const double biezaca = ZaliczkaDoZlotych(R.ZalPodatku);
    const double referencyjna = ZaliczkaDoZlotych(ref.ZalPodatku);
    // The shown copy gets the rounded advance, so its table row matches the message.
    ref.ZalPodatku = referencyjna;
    PokazPorownanieZaliczek(&P, ref, referencyjna, biezaca);
}

void EksportujReferencje(TLISforma& P, const TrekordPlac& R)
{
    // Declining the confirmation aborts silently.
    if (!P.PytanieTak(QStringLiteral(
            "              Eksport wypłaty \"referencyjnej\"|Na ekranie musi być otwarta druga (\"obca\") lista,|do "
            "której będzie skopiowana wypłata z tej listy.||Wypłata będzie skopiowana w starym formacie \"0\". |z "
            "domyślnymi danymi przygotowanymi do analizy.  ||UWAGA ! - Lista docelowa musi być listą ROBOCZĄ, "
            "|którą należy później USUNĄĆ.||             Czy wykonać eksport wypłaty ?")))
        Przerwij();
    std::vector<TLISforma*> inne;
    // Other list windows count only when visible and created without error; exactly one is
    // required.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<TLISforma*>(w); l && l != &P && !l->ERR_KREOWANIA && l->isVisible())
            inne.push_back(l);
    WymagajKomunikat(inne.size() == 1, QStringLiteral("XBrak otwartej \"obcej\" listy referencyjnej |lub aktualnie "
                                                      "otwarto kilka \"obcych\" list.||Otwórz/zostaw dokładnie JEDNĄ "
                                                      "taką listę."));
    // The person is copied from this board, and ImportujReferencje pastes it into the target.
    KopiujOsobeDoSchowka(P);
    ImportujReferencje(*inne.front(), R);
}

void ImportujReferencje(TLISforma& cel, const TrekordPlac& R)
{
    ZbiorDanych* ds = cel.MP->Place;
    const QString nazwa = cel.MP->StatusWyplat().NazTabeli;
    const QString odmowa = QStringLiteral("X\"") + nazwa + QStringLiteral("\"|");
    // The target must be open for writing and have an active set.
    WymagajKomunikat(cel.AktualnieZapis && ds->Aktywny(),
                     odmowa + QStringLiteral("Lista docelowa jest otwarta tylko do odczytu.||Nie zapisano wypłaty "
                                             "referencyjnej."));
    // A new payment gets a key above every key there was.
    const qint64 ostatni =
        cel.BazaFirmy()->Wartosc(TtekstSQL("SELECT COALESCE(MAX(IDWYPLATY), 0) FROM TBL_WYPLATY")).toLongLong();
    try {
        WklejOsobeZeSchowka(cel);
    } catch (const EPrzerwanie&) {
        // Refused or declined: checked below like any paste that added nothing.
    }
    // Key of the current row, or 0 on an empty set.
    const auto klucz = [ds] { return ds->Pusty() ? 0 : ds->PoleKlucza()->Wartosc().toLongLong(); };
    const qint64 id = klucz();
    // The paste counts only if the current row's key is above the earlier maximum, the row is out
    // of edit, and it belongs to R's person. Example: maximum 120 and a new row 121 of that person
    // passes; a refused paste that leaves row 57 current fails.
    const bool dodana = id > ostatni && !ds->JestEdycja() &&
                        ds->PoleONazwie(QStringLiteral("IDOSOBY"))->Wartosc().toInt() == R.Godnosc.IDosoby;
    WymagajKomunikat(dodana, odmowa + QStringLiteral("Nie dodano na listę nowej wypłaty osoby:|") +
                                 R.Godnosc.nazwisko + QLatin1Char(' ') + R.Godnosc.imie +
                                 QStringLiteral("||Nie zapisano wypłaty referencyjnej."));
    // The row is located again by key and checked before it is written.
    ds->Lokalizuj(QStringLiteral("IDWYPLATY"), id);
    WymagajKomunikat(klucz() == id, odmowa + QStringLiteral("Nie zapisano wypłaty referencyjnej."));
    DodajListeStaregoFormatu(nazwa);
    TrekordPlac W = R;
    // The copy takes the target table's name as its list name.
    W.NazwaListy = nazwa;
    // Edit mode, then the whole record is written, then saved, in this order.
    cel.SprawdzLubPrzerwij(cel.WlaczEdycje(), QString());
    cel.MP->RnotujKomplet(W);
    cel.ZapiszZmiany();
    cel.Komunikat(QStringLiteral("Zaimportowano wypłatę referencyjną"));
}

void ZainstalujHakiSkladkiZdrowotnej()
{
    // After this call, the three slots of HakiSkladkiZdrowotnej point to this file's functions.
    auto& h = HakiSkladkiZdrowotnej();
    h.PytajParametryWzorca = PytajParametryWzorca;
    h.InfoSkladkaZdrowPrawidlowa = InfoSkladkaZdrowPrawidlowa;
    h.PytajKorekteSkladkiZdrow = PytajKorekteSkladkiZdrow;
}
