/*
 * A dialog over a firm's five ordering-party descriptions, used to edit them or, read-only, to
 * pick one for a transfer. It works on its own copy FprzFirmy: Pokaz loads one variant into the
 * fields and marks it Faktualna, and Zbierz writes the fields back into that variant. Every switch
 * of variant and the OK button collect first. On OK the Zapis callback, when set, stores the copy.
 * The two free functions pass results back to the caller only when the dialog was accepted.
 */
#include "transfers/PrzelewFirmy.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Item order of the type list; IndeksTypu turns indexOf's -1 for an unknown type into 0.
const QStringList kTypyIdentyfikatora{QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("P"),
                                      QStringLiteral("1"), QStringLiteral("2")};

const char* const kPlakatNip =
    "Identyfikator istotny tylko dla przelewów do urzędu skarbowego:|N=NIP  R=Regon  P=Pesel  1=dowód.osob.  "
    "2=Paszport lub inny.|Zwykle numer NIP jest wpisywany  BEZ  kresek rozdzielających.| |@TDalsza pomoc "
    "klawiszem F1|@Tpo zamknięciu tego okienka|";

// The type's item in the list; an empty or unknown one shows as the first.
int IndeksTypu(const QString& typ) { return std::max(0, static_cast<int>(kTypyIdentyfikatora.indexOf(typ))); }

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* podpowiedz)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setToolTip(QString::fromUtf8(podpowiedz));
    return e;
}

} // namespace

// Each toggle button keeps its variant number in the "tag" property, read back by its click
// handler.
TEdycjaFirmPrzelewu::TEdycjaFirmPrzelewu(QWidget* wlasciciel, const TprzelewFirmy& warianty, bool tylkoWybor)
    : QDialog(wlasciciel), FprzFirmy(warianty)
{
    setObjectName(QStringLiteral("TEdycjaFirmPrzelewu"));
    setWindowTitle(QStringLiteral(" Edycja  opisów  zlecającego  przelew  -   5 wariantów  opisu"));
    auto* uklad = new QVBoxLayout(this);
    auto* opisy = new QHBoxLayout;
    for (int n = 0; n < 5; ++n) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("Opis %1").arg(n));
        b->setObjectName(QStringLiteral("BtnOpis%1").arg(n));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setProperty("tag", n);
        BtnOpis[static_cast<std::size_t>(n)] = b;
        opisy->addWidget(b);
    }
    uklad->addLayout(opisy);
    auto* siatka = new QGridLayout;
    const char* const zakaz = "Znak \";\" jest niedozwolony i zostanie usunięty.";
    EdyNazwa = Pole(this, "EdyNazwa",
                    "Nazwa firmy - nie za długa, by zmieściła się w kratkach formularza.|Znak \";\" jest "
                    "niedozwolony i zostanie usunięty.");
    EdyNazCd = Pole(this, "EdyNazCd", zakaz);
    EdyRach = Pole(this, "EdyRach",
                   "Rachunek firmy.  Stary numer rachunku poprzedź co najmniej jedną spacją,|a przesunie się o "
                   "dwie kratki w prawo.");
    EdyBank = Pole(this, "EdyBank", "Nazwa banku - opcja, nigdy nie jest drukowana.");
    ComboNip = new QComboBox(this);
    ComboNip->setObjectName(QStringLiteral("ComboNip"));
    ComboNip->addItems(kTypyIdentyfikatora);
    EdyNip = Pole(this, "EdyNip", zakaz);
    int w = 0;
    for (const auto& [etykieta, pole] : {std::pair{"Firma", EdyNazwa}, {"Firma c.d (adres)", EdyNazCd},
                                         {"Rachunek", EdyRach}, {"Bank (opcja)", EdyBank}}) {
        siatka->addWidget(new QLabel(QString::fromUtf8(etykieta), this), w, 0);
        siatka->addWidget(pole, w++, 1, 1, 2);
    }
    siatka->addWidget(new QLabel(QStringLiteral("Typ identyfikatora  +  identyfikator:"), this), w, 0);
    siatka->addWidget(ComboNip, w, 1);
    siatka->addWidget(EdyNip, w++, 2);
    siatka->setColumnStretch(2, 1);
    EdyNazwa->setMinimumWidth(300);
    uklad->addLayout(siatka);
    LinkNip = new QLabel(QStringLiteral("<a href=\"#\">Czytaj na temat identyfikatora</a>"), this);
    uklad->addWidget(LinkNip);
    uklad->addWidget(new QLabel(QStringLiteral("Opis  \"0\"  jest wstawiany  domyślnie do każdego przelewu."), this));
    auto* przyciski = new QDialogButtonBox(this);
    BtnOk = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    BtnOk->setDefault(true);
    uklad->addWidget(przyciski);

    UstawWygladFormy(this);
    UstawTematPomocy(this, 3212);
    // Choosing only: the texts cannot be typed and take the button colour, the type list is off,
    // but the variant buttons still switch.
    if (tylkoWybor) {
        setWindowTitle(FormatujTytul(QStringLiteral("Wybierz opis zlecającego przelew")));
        for (QLineEdit* e : {EdyNazwa, EdyNazCd, EdyRach, EdyBank, EdyNip}) {
            e->setReadOnly(true);
            QPalette p = e->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            e->setPalette(p);
        }
        ComboNip->setEnabled(false);
    }
    // Zbierz runs before Pokaz so that what was typed for the variant being left stays in
    // FprzFirmy.
    for (QToolButton* b : BtnOpis)
        PolaczStrzezone(b, &QToolButton::clicked, this, [this, b] {
            Zbierz();
            Pokaz(b->property("tag").toInt());
        });
    PolaczStrzezone(LinkNip, &QLabel::linkActivated, this,
                    [this](const QString&) { PokazPlakat(this, ComboNip, QString::fromUtf8(kPlakatNip), 350, 23, 0); });
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] {
        Zbierz();
        // Zapis gets FprzFirmy by reference. On a conflict Pokaz reloads the current variant from
        // whatever Zapis left there, the message is extended and the exception goes on, so accept
        // is not reached and the dialog stays open. EPrzerwanie closes it as cancelled.
        if (Zapis) {
            try {
                Zapis(FprzFirmy);
            } catch (const EPrzerwanie&) {
                reject(); // refused, its message shown
                return;
            } catch (EKonfliktPrzelewow& e) {
                Pokaz(Faktualna);
                e.UstawKomunikat(e.Komunikat()
                                 + QStringLiteral(" Okno pokazuje teraz opisy zapisane na innym stanowisku wraz z "
                                                  "pozostałymi zmianami wprowadzonymi tutaj: popraw je i zatwierdź "
                                                  "ponownie."));
                throw;
            }
        }
        accept();
    });
    // Cancel does not collect: edits stay in the dialog's copy only.
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Variant 0, the default one, is shown first.
    Pokaz(0);
}

// Faktualna is set first because Zbierz writes into the variant it names; wariant comes from a
// button tag or Faktualna, so it is 0..4.
void TEdycjaFirmPrzelewu::Pokaz(int wariant)
{
    Faktualna = wariant;
    const TstronaPrzelewu& s = FprzFirmy.aFizle[static_cast<std::size_t>(wariant)];
    EdyNazwa->setText(s.ElemSp[1]);
    EdyNazCd->setText(s.ElemSp[2]);
    EdyRach->setText(s.ElemSp[3]);
    EdyBank->setText(s.ElemSp[4]);
    EdyNip->setText(s.ElemSp[6]);
    ComboNip->setCurrentIndex(IndeksTypu(s.ElemSp[5]));
    BtnOpis[static_cast<std::size_t>(wariant)]->setChecked(true);
}

void TEdycjaFirmPrzelewu::Zbierz()
{
    // ";" separates the elements where the variants are stored.
    const auto bez = [](const QLineEdit* e) { return e->text().remove(u';'); };
    TstronaPrzelewu& s = FprzFirmy.aFizle[static_cast<std::size_t>(Faktualna)];
    TstronaPrzelewu nowa = s;
    nowa.ElemSp[1] = bez(EdyNazwa);
    nowa.ElemSp[2] = bez(EdyNazCd);
    nowa.ElemSp[3] = bez(EdyRach);
    nowa.ElemSp[4] = bez(EdyBank);
    nowa.ElemSp[6] = bez(EdyNip);
    // The list shows an empty or unknown type as "N": a variant only looked
    // at stays as it is, so that its save does not count it as changed here.
    if (nowa == s && ComboNip->currentIndex() == IndeksTypu(s.ElemSp[5]))
        return;
    // Once anything differs the list's text is stored, so an empty type saved this way becomes
    // "N".
    nowa.ElemSp[5] = ComboNip->currentText();
    s = nowa;
}

namespace {
// Stores the variants; false when storing was refused (its message shown).
bool Zachowaj(QWidget* wlasciciel, Tfirma& firma, TprzelewFirmy& warianty)
{
    // EPrzerwanie means refused with its message already shown; a conflict message is shown here.
    try {
        warianty.Zapisz(firma);
    } catch (const EPrzerwanie&) {
        return false;
    } catch (const EKonfliktPrzelewow& e) {
        KomunikatOkna(wlasciciel, u'X' + e.Komunikat());
        return false;
    }
    return true;
}
} // namespace

bool EdytujOpisyZlecajacego(QWidget* wlasciciel, Tfirma& firma, TprzelewFirmy& warianty)
{
    TEdycjaFirmPrzelewu okno(wlasciciel, warianty, false);
    // OK stores through Zapis; after acceptance the dialog's variants, as stored, replace the
    // caller's.
    okno.Zapis = [&firma](TprzelewFirmy& f) { f.Zapisz(firma); };
    if (okno.exec() != QDialog::Accepted)
        return false;
    warianty = okno.FprzFirmy;
    return true;
}

// The chooser has no Zapis, so OK only accepts. Choosing variant 3 and answering yes swaps
// variants 0 and 3 in a copy. Only a successful save changes the caller's variants and sets indeks
// to 0. A no or a refused save keeps indeks 3 and still returns true.
bool WybierzOpisZlecajacego(QWidget* wlasciciel, Tfirma& firma, TprzelewFirmy& warianty, int& indeks)
{
    TEdycjaFirmPrzelewu okno(wlasciciel, warianty, true);
    if (okno.exec() != QDialog::Accepted)
        return false;
    indeks = okno.Faktualna;
    if (indeks != 0 &&
        PytanieTakNieOkna(wlasciciel, QStringLiteral("?Czy domyślnie umieszczać wybraną pozycję na nowych przelewach ?"),
                          1)) {
        TprzelewFirmy zamienione = warianty;
        std::swap(zamienione.aFizle[0], zamienione.aFizle[static_cast<std::size_t>(indeks)]);
        if (Zachowaj(wlasciciel, firma, zamienione)) {
            warianty = zamienione;
            indeks = 0;
        }
    }
    return true;
}
