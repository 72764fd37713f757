/*
 * Counts the notes and coins that the cash part of each payment needs, and writes the report into
 * the board's editor. Inicjuj binds the payments module and the editor, and it must run before
 * Wydrukuj. Wydrukuj shows the dialog and reads the range and the no-transfers choice. It then
 * runs Naglowek, Licz and Podsumowanie in that order, over the payments sorted by person. Licz
 * keeps each person's amounts and the running totals in the object's fields, which BlokOsoby,
 * LinieNominalow and Podsumowanie read back. UzywaneNominaly and NominalyKwoty do the greedy split
 * for every record.
 */
#include "payroll_lists/Nominaly.h"

#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives the amount text with the currency suffix, used for every amount column of the report.
QString Zlote(double x) { return ZloNaStr(x, 0, true, true) + QStringLiteral(" zł"); }

} // namespace

TuzyteNomi UzywaneNominaly(const TparametryPlac& p)
{
    // The one place this unit reads the calculation parameters.
    const QString& flagi = p.NominalyWyplat;
    TuzyteNomi u{};
    for (int i = 0; i < IleNominalow; ++i)
        u[static_cast<size_t>(i)] = i < 3 || flagi.mid(i, 1) == QLatin1String("1");
    return u;
}

void NominalyKwoty(double gotowka, const TuzyteNomi& uzyte, TsumyNomi& N)
{
    N.fill(0);
    if (gotowka <= 0)
        return;
    // The amount becomes whole grosze once, so the split works on integers: 187.38 becomes 18738.
    int64_t A = ZaokraglijDoCalk(static_cast<double>(Zaokraglij(2, gotowka)) * 100.0);
    // Goes greedily from 500 zł down, skipping unused denominations above 5 gr; since 1 gr is
    // never skipped, A always ends at 0. Tracing 18738 with all denominations used: one each of
    // 100, 50, 20, 10, 5 and 2 zł, then one each of 20, 10, 5, 2 and 1 gr. With 200 zł unused, 400
    // zł gives four 100 zł notes.
    for (int i = IleNominalow - 1; i >= 0 && A > 0; --i) {
        const auto k = static_cast<size_t>(i);
        if (i > 2 && !uzyte[k])
            continue;
        N[k] = static_cast<int>(A / Nominaly[k]);
        A %= Nominaly[k];
    }
}

// No Qt parent: the board is disabled in its printing state while the
// dialog asks, and a child window would be disabled with it.
TLZnominaly::TLZnominaly(QWidget* wlasciciel, const TparametryPlac& parametry)
    : QDialog(nullptr), Fwlasciciel(wlasciciel), Fparametry(parametry)
{
    setObjectName(QStringLiteral("TLZnominaly"));
    setWindowTitle(QStringLiteral("Nominały listy płac"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Nominały dla kwot wyznaczonych do wypłaty gotówką."), this));
    uklad->addWidget(new QLabel(QStringLiteral("Kwoty wypłacane przelewem są wyłączane z obliczeń"), this));
    auto* ramka = new QGroupBox(QStringLiteral("Zakres"), this);
    ramka->setObjectName(QStringLiteral("Zakres"));
    auto* uz = new QVBoxLayout(ramka);
    const char* const tytuly[4] = {"Aktualna osoba + zestawienie", "Komplet osób na liście ",
                                   "Od aktualnej osoby do końca ", "Samo zestawienie końcowe"};
    // Button ids follow Tzakres, from zkOsoba to zkZestawienie; Wydrukuj relies on this when it
    // stores the checked index as Fzakres.
    auto* grupa = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Zakres[i] = new QRadioButton(QString::fromUtf8(tytuly[i]), ramka);
        Zakres[i]->setObjectName(QStringLiteral("Zakres%1").arg(i));
        grupa->addButton(Zakres[i], i);
        uz->addWidget(Zakres[i]);
    }
    Zakres[zkKomplet]->setChecked(true);
    uklad->addWidget(ramka);
    CheckCalosc = new QCheckBox(QStringLiteral("Nie wyłączaj przelewów — nominały dla całej wypłaty"), this);
    CheckCalosc->setObjectName(QStringLiteral("CheckCalosc"));
    uklad->addWidget(CheckCalosc);
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(uklad, this, Fnaekran, "WD|Z");
    BtnWyswietl = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;
    // The wait window is given the owner rather than this parentless dialog, and the destructor
    // deletes it.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TLZnominaly::~TLZnominaly() { delete Fczekaj; }

void TLZnominaly::Inicjuj(const TparamPlace& param)
{
    Fparam = param;
    FMP = dynamic_cast<TModulPlace*>(param.MP);
    // WymagajKomunikat is given whether both casts succeeded; Wydrukuj and its helpers use FMP and
    // FED without checking them again.
    FED = qobject_cast<TMojRedit*>(param.FmaEdytor);
    WymagajKomunikat(FMP && FED, QStringLiteral("XBrak danych wypłat dla nominałów"));
    Fzestaw = param.TypZest;
    // A list set prints only the final summary: its range is fixed and all four range buttons are
    // disabled.
    if (Fzestaw) {
        setWindowTitle(FormatujTytul(QStringLiteral("Nominały zestawienia list płac")));
        Zakres[zkZestawienie]->setChecked(true);
        for (QRadioButton* r : Zakres)
            r->setEnabled(false);
    }
}

void TLZnominaly::Wydrukuj(bool& NaEkran)
{
    // The dialog is centred on the owner's window only while that window still exists, since
    // Fwlasciciel is a QPointer.
    if (Fwlasciciel) {
        adjustSize();
        const QRect w = Fwlasciciel->window()->geometry();
        move(w.center() - rect().center());
    }
    // A cancelled dialog ends here through Przerwij, before the payments are sorted or their
    // controls disabled.
    if (exec() != QDialog::Accepted)
        Przerwij();
    Fcalosc = CheckCalosc->isChecked();
    NaEkran = Fnaekran;
    for (int i = 0; i < 4; ++i)
        if (Zakres[i]->isChecked())
            Fzakres = i;
    // The used denominations are read from the parameters on every run.
    Fuzyte = UzywaneNominaly(Fparametry);

    ZbiorDanych* ds = FMP->Place;
    FMP->SortujPoOsobach();
    ds->WylaczKontrolki();
    FMP->PamietajZnacznik();
    // Koniec's destructor returns to the remembered record, hides the wait window and re-enables
    // the controls, however the rest of this method leaves, by return or by exception.
    struct Koniec {
        TLZnominaly& o;
        ~Koniec()
        {
            o.FMP->SkoczDoZnacznika();
            o.Fczekaj->hide();
            o.FMP->Place->WlaczKontrolki();
        }
    } koniec{*this};
    // The progress runs over the module's record estimate and is advanced once per record in Licz.
    Fczekaj->AutoStart(FMP->SzacujRek(),
                       FMP->StatusWyplat().NazTabeli +
                           QStringLiteral("  -  Zliczanie liczby nominałów dla kolejnych nazwisk"),
                       true);
    Naglowek();
    Licz();
    Podsumowanie();
}

void TLZnominaly::Naglowek()
{
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    FED->CzyscEdytor();
    FED->MargDodaMM(25, 10, 25, 10);
    FED->FdrkNumeryStr = true;
    const QString tabela = FMP->StatusWyplat().NazTabeli;
    // The header names which amounts are split: whole payouts when transfers are ignored,
    // otherwise payouts less transfers.
    FED->FdrkTrescNag = tabela + (Fcalosc ? QStringLiteral("  -  Nominały całości wypłat (anulowano przelewy)")
                                          : QStringLiteral("  -  Nominały dla wypłat po odliczeniu przelewów"));
    FED->StartEdycji();
    FED->UstawFontek(TMojRedit::ArDefB(11, KolorCzarny(), KolorSystemowyOkna()));
    FED->WierszLewo(QString());
    FED->WierszLewo(QString(8, u' ') + FED->FdrkTrescNag);
    FED->UstawFontek(TMojRedit::ArDef(10, KolorCzarny(), KolorSystemowyOkna()));
    FED->WierszLewo(QString());
}

void TLZnominaly::Licz()
{
    FsumaWyp = FsumaGot = FsumaPrz = 0;
    FsumNomi.fill(0);
    ZbiorDanych* ds = FMP->Place;
    Pole* klucz = ds->PoleKlucza();
    // Holds the key of the record that was current before the loop moves the cursor; it marks
    // where the zkOsoba and zkOdOsoby ranges start printing. With no key field it stays an invalid
    // value and neither of those ranges prints a person.
    const QVariant start = klucz && !ds->Pusty() ? klucz->Wartosc() : QVariant();
    // Only the full list prints from the first record; zkZestawienie never prints a person, and
    // the other two ranges wait for the start record.
    bool drukuj = Fzakres == zkKomplet;
    Tgodnosc osoba;
    TspacerOdczytu spacer(FMP);
    for (ds->Pierwszy(); !ds->Pusty() && !ds->Eof(); ds->Nastepny()) {
        const TrekordPlac R = FMP->RplacyKompletny();
        Fgodnosc = R.Godnosc;
        Fwyplata = R.DoWyplaty;
        // With Fcalosc the transfer counts as 0, so the whole payout is split. A transfer larger
        // than the payout gives negative cash, which adds nothing to the cash total and gets no
        // denominations. Example: a payout of 1000 with 1200 by transfer gives -200.
        Fprzelew = Fcalosc ? 0 : R.PrzelewGP;
        Fgotowka = static_cast<double>(Zaokraglij(2, static_cast<Extended>(Fwyplata) - Fprzelew));
        // The totals and the summed denominations grow for every record, whatever the range, so
        // the summary always covers the whole list.
        FsumaWyp += Fwyplata;
        FsumaPrz += Fprzelew;
        // Only cash paid out adds up: the total equals the denominations counted.
        if (Fgotowka > 0)
            FsumaGot += Fgotowka;
        FtabNomi.fill(0);
        if (Fgotowka > 0) {
            NominalyKwoty(Fgotowka, Fuzyte, FtabNomi);
            for (int i = 0; i < IleNominalow; ++i)
                FsumNomi[static_cast<size_t>(i)] += FtabNomi[static_cast<size_t>(i)];
        }
        // Printing starts at the start record. For zkOsoba, the same person's following records
        // keep printing until the first record of another person, since the payments are sorted by
        // person.
        if ((Fzakres == zkOsoba || Fzakres == zkOdOsoby) && klucz && klucz->Wartosc() == start) {
            drukuj = true;
            osoba = Fgodnosc;
        } else if (Fzakres == zkOsoba && drukuj && !Fgodnosc.TaSama(osoba)) {
            // The current person's payments only.
            drukuj = false;
        }
        if (drukuj) {
            BlokOsoby();
            if (Fgotowka > 0)
                LinieNominalow(FtabNomi);
        }
        // Lets the wait window repaint and take its cancel button during the loop; a cancel aborts
        // through Przerwij, and Koniec in Wydrukuj then restores the record and controls.
        QApplication::processEvents();
        if (Fczekaj->Fanulowano)
            Przerwij();
        Fczekaj->AutoPosuw();
    }
    // Rounds the running sums to grosze, because adding many doubles drifts in the last places.
    FsumaWyp = static_cast<double>(Zaokraglij(2, FsumaWyp));
    FsumaPrz = static_cast<double>(Zaokraglij(2, FsumaPrz));
    FsumaGot = static_cast<double>(Zaokraglij(2, FsumaGot));
}

void TLZnominaly::BlokOsoby()
{
    FED->ttKreska(10, {1410}, 5, KolorCzarny(), QString());
    const std::vector<int> szer{780, 220, 80, 320};
    FED->ttWiersz(10, szer, QStringLiteral("0202"), 10,
                  {Fgodnosc.Rozwin(true, QStringLiteral(" ")), QStringLiteral("- Wypłata"), QStringLiteral("="),
                   Zlote(Fwyplata)},
                  QStringLiteral("1000"), false);
    // The transfer and cash rows appear only when part was paid by transfer, and the cash row only
    // when cash remains. With Fcalosc the transfer is 0, so only the payout row prints.
    if (Fprzelew > 0) {
        FED->ttWiersz(10, szer, QStringLiteral("0202"), 10,
                      {QString(), QStringLiteral("przelewem"), QStringLiteral("="), Zlote(Fprzelew)}, QString(), false);
        if (Fgotowka > 0)
            FED->ttWiersz(10, szer, QStringLiteral("0202"), 10,
                          {QString(), QStringLiteral("w gotówce"), QStringLiteral("="), Zlote(Fgotowka)}, QString(),
                          false);
    }
}

void TLZnominaly::LinieNominalow(const TsumyNomi& N)
{
    for (int i = 0; i < IleNominalow; ++i) {
        const auto k = static_cast<size_t>(i);
        if (N[k] < 1)
            continue;
        // Denominations under 100 grosze print in gr and the rest in zł; three 200-gr coins print
        // as 2 zł, 3 szt, value 3 * 200 / 100 = 6.
        const bool grosze = Nominaly[k] < 100;
        FED->ttWiersz(10, {700, 80, 220, 80, 320}, QStringLiteral("20202"), 10,
                      {QString::number(grosze ? Nominaly[k] : Nominaly[k] / 100),
                       grosze ? QStringLiteral("gr") : QStringLiteral("zł"), QString::number(N[k]) + QStringLiteral(" szt"),
                       QStringLiteral("="), Zlote(static_cast<double>(N[k]) * Nominaly[k] / 100.0)},
                      QString(), false);
    }
}

void TLZnominaly::Podsumowanie()
{
    FED->ttKreska(10, {1410}, 8, KolorCzarny(), QString());
    const auto linia = [this](const QString& opis, double kwota) {
        FED->ttWiersz(10, {1000, 80, 320}, QStringLiteral("202"), 10, {opis, QStringLiteral("="), Zlote(kwota)},
                      QString(), false);
    };
    linia(QStringLiteral("Suma wypłat dla wszystkich nazwisk"), FsumaWyp);
    // The transfer and cash totals print only when some transfer exists, so with Fcalosc only the
    // payout total shows. The summed denominations follow whenever any cash was counted.
    if (FsumaPrz > 0) {
        linia(QStringLiteral("Suma kwot realizowanych przelewami"), FsumaPrz);
        if (FsumaGot > 0)
            linia(QStringLiteral("Suma kwot realizowanych  w gotówce"), FsumaGot);
    }
    if (FsumaGot > 0)
        LinieNominalow(FsumNomi);
}
