/*
 * Provides the base window for the PIT forms and their printing loop. A derived window stacks its
 * content into Uklad by calling WierszOsoby, GrupaZakresu, GrupaAkcji, the Pole methods and
 * Przyciski. UstawOpcje and ZapamietajOpcje use all five option controls, so they must exist
 * first. Przygotuj loads the payroll values into FdanePit and must run before WyprowadzFormePit,
 * which dereferences it. Pokaz shows the window modally, and the caller does the work once it
 * returns true.
 */
#include "declarations/OknoFormyPit.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "declarations/DrukPit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ZesPitJakosc.h"
#include "declarations/ZesPitOpcExp.h"
#include "declarations/ZesPitPanadru.h"
#include "dialogs/DrukDokumentu.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Without pauses, all pages print in one call. With pauses, StartDrukPit is asked before every
// page. A result of 0 or less cancels, and 1 runs the editor and asks again. Otherwise calosc
// prints everything; if not, the current page is printed and the loop advances. For pages 1 to 2:
// page 1 prints, strona becomes 2, and page 2 prints; the loop then ends unless StartDrukPit left
// powtorz set, in which case page 2 is offered again.
bool DrukujFormePit(QWidget* wlasciciel, TModulBazy* baza, TdanePit& dane, const QString& tytul, int pierwsza, int ostatnia,
                    bool pauzy, bool& calosc, const std::function<bool()>& edycja)
{
    if (!pauzy)
        return DrukujStronyPit(baza, pierwsza, ostatnia, dane, tytul);
    int strona = pierwsza;
    bool powtorz = false;
    for (;;) {
        const int wynik = StartDrukPit(wlasciciel, tytul, pierwsza, calosc, powtorz, strona, ostatnia);
        if (wynik <= 0)
            return false;
        if (wynik == 1) {
            if (!edycja())
                return false;
            continue;
        }
        if (calosc)
            return DrukujStronyPit(baza, pierwsza, ostatnia, dane, tytul);
        if (!DrukujStronyPit(baza, strona, strona, dane, tytul))
            return false;
        if (strona >= ostatnia && !powtorz)
            return true;
        if (strona < ostatnia)
            ++strona;
    }
}

// The dialog has no Qt parent, so wlasciciel does not own it. Fwlasciciel is used only for
// placement and as the parent of dialogs it opens.
TOknoFormyPit::TOknoFormyPit(QWidget* wlasciciel, const QString& nazwa, const QString& tytul)
    : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    Uklad = new QVBoxLayout(this);
}

TOknoFormyPit::~TOknoFormyPit() = default;

void TOknoFormyPit::WierszOsoby(const QString& napisRoku)
{
    auto* osoba = new QHBoxLayout;
    PanelGodnosc = new QLabel(this);
    PanelGodnosc->setObjectName(QStringLiteral("PanelGodnosc"));
    LabelRok = new QLabel(this);
    LabelRok->setObjectName(QStringLiteral("LabelRok"));
    osoba->addWidget(PanelGodnosc, 1);
    osoba->addWidget(new QLabel(napisRoku, this));
    osoba->addWidget(LabelRok);
    Uklad->addLayout(osoba);
}

namespace {

// The three buttons share one group box as parent, which makes them mutually exclusive. The texts
// are read as UTF-8.
void Grupa(QDialog* okno, QVBoxLayout* uklad, const QString& tytul, std::array<QRadioButton*, 3>& radia,
           const std::array<const char*, 3>& teksty)
{
    auto* g = new QGroupBox(tytul, okno);
    auto* l = new QVBoxLayout(g);
    for (std::size_t i = 0; i < 3; ++i) {
        radia[i] = new QRadioButton(QString::fromUtf8(teksty[i]), g);
        l->addWidget(radia[i]);
    }
    uklad->addWidget(g);
}

// When no button is checked, this returns 0, so the first option acts as the default.
int Wybrany(const std::array<QRadioButton*, 3>& radia)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (radia[i]->isChecked())
            return int(i);
    return 0;
}

} // namespace

void TOknoFormyPit::GrupaZakresu()
{
    Grupa(this, Uklad, QStringLiteral(" Zakres "), RadioZakres,
          {"Aktualnie wskazywana osoba", "Komplet osób figurujących w zestawieniu list",
           "Od wskazywanej osoby do końca zestawienia"});
}

void TOknoFormyPit::GrupaAkcji()
{
    Grupa(this, Uklad, QStringLiteral(" Rodzaj akcji \"Wykonaj\" "), RadioEksport,
          {"Tylko drukuj", "Drukuj  +  eksportuj dane po wydrukowaniu", "Tylko eksportuj dane"});
}

QCheckBox* TOknoFormyPit::Pole(const char* nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, this);
    c->setObjectName(QString::fromLatin1(nazwa));
    Uklad->addWidget(c);
    return c;
}

void TOknoFormyPit::PolePauzy()
{
    cbPauzy = Pole("cbPauzy", QStringLiteral("Ręczny druk dwustronny – po wydrukowaniu każdej strony \"pauza\" na "
                                             "odwrócenie arkusza"));
}

void TOknoFormyPit::PoleEdycji(const QString& tekst) { cbEdycjaTak = Pole("cbEdycjaTak", tekst); }

void TOknoFormyPit::PolePustego()
{
    cbPustyTak = Pole("cbPustyTak", QStringLiteral("Dozwolony PIT bez kwot  ( będzie edytowany )"));
}

// o.zakres and o.eksport index the button arrays, so each must be 0, 1 or 2.
void TOknoFormyPit::UstawOpcje(const TopcjeFormyPit& o)
{
    RadioZakres[std::size_t(o.zakres)]->setChecked(true);
    RadioEksport[std::size_t(o.eksport)]->setChecked(true);
    cbPauzy->setChecked(o.pauzy);
    cbEdycjaTak->setChecked(o.edycja);
    cbPustyTak->setChecked(o.pusty);
}

void TOknoFormyPit::ZapamietajOpcje(TopcjeFormyPit& o) const
{
    o.zakres = Zakres();
    o.eksport = Eksport();
    o.pauzy = cbPauzy->isChecked();
    o.edycja = cbEdycjaTak->isChecked();
    o.pusty = cbPustyTak->isChecked();
}

// Both the payroll and HR modules are required. The year shown is the statement's end year. A
// statement spanning years needs the user's consent, and an empty payroll is refused. Returns the
// identity of the current payroll row and sets the printer to portrait.
Tgodnosc TOknoFormyPit::Przygotuj(const TparamPlace& ParPla, const QString& forma)
{
    Fparam = ParPla;
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FMK = ParPla.MK;
    WymagajKomunikat(FMP && FMK, QStringLiteral("Brak danych wypłat dla ") + forma);
    FdanePit = std::make_unique<TdanePit>(FMP->Wartosci());
    FdanePit->UzyjOpcji(Fparam.WymaganaFirma("PIT").Instalacja().Wybory().OpcjePit);
    const TMPstatus& st = Fparam.Xstatus;
    Frok = st.RokKoncZes;
    LabelRok->setText(QString::number(Frok));
    if (st.RokPoczZes != Frok &&
        !PytanieOkAnulujOknaNagl(Fwlasciciel, forma, TekstRokPitInny(st.RokPoczZes, Frok), 1))
        Przerwij();
    WymagajKomunikat(!FMP->Place->Pusty(), QStringLiteral("!Zestawienie nie zawiera wypłat"));
    const Tgodnosc biezaca = FMP->RplacyBezTresci().Godnosc;
    PanelGodnosc->setText(biezaca.Rozwin(false, QStringLiteral(" ")));
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    return biezaca;
}

void TOknoFormyPit::WyprowadzFormePit(const QString& tytul,
                                   const std::function<bool(QWidget*, TdanePit&, const QString&)>& edytuj,
                                   int pierwsza, int ostatnia, int rodzaj, bool& calosc)
{
    TdanePit& D = *FdanePit;
    // The editor is wrapped so that DrukujFormePit can call it again when the user asks to edit
    // during paused printing.
    const auto edycja = [this, &D, &tytul, &edytuj] { return edytuj(Fwlasciciel, D, tytul); };
    if (cbEdycjaTak->isChecked() && !edycja())
        Przerwij();
    // Following the radio texts, 0 means print only, 1 print then export, and 2 export only. A
    // cancelled or failed print aborts before any export.
    const int eksport = Eksport();
    // The database module passed is null when the parameters carry no firm.
    if (eksport != 2 &&
        !DrukujFormePit(Fwlasciciel, Fparam.Firma ? Fparam.Firma->Instalacja().BazaTechniczna().ModulBazy() : nullptr, D, tytul, pierwsza, ostatnia, cbPauzy->isChecked(), calosc, edycja))
        Przerwij();
    if (eksport != 0) {
        Tinstalacja& instalacja = Fparam.WymaganaFirma("PIT").Instalacja();
        EksportujPitXml(instalacja.Ustawienia(), *instalacja.BazaTechniczna().Baza(), rodzaj, D,
                        Fparam.Xstatus.PathFirma);
    }
}

void TOknoFormyPit::Przyciski(int temat)
{
    auto* przyciski = new QGridLayout;
    BtnDrukarka = new QPushButton(QStringLiteral("Drukarka"), this);
    BtnKopie = new QPushButton(QStringLiteral("Liczba kopii"), this);
    BtnOpcjeEksportu = new QPushButton(QStringLiteral("Opcje eksportu"), this);
    BtnJakosc = new QPushButton(QStringLiteral("Jakość druku"), this);
    BtnWykonaj = new QPushButton(QStringLiteral("Wykonaj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BtnDrukarka, 0, 0);
    przyciski->addWidget(BtnKopie, 0, 1);
    przyciski->addWidget(BtnOpcjeEksportu, 1, 0);
    przyciski->addWidget(BtnJakosc, 1, 1);
    przyciski->addWidget(BtnWykonaj, 2, 0);
    przyciski->addWidget(BtnAnuluj, 2, 1);
    Uklad->addLayout(przyciski);
    BtnWykonaj->setDefault(true);
    PolaczStrzezone(BtnDrukarka, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, false); });
    PolaczStrzezone(BtnKopie, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, true); });
    PolaczStrzezone(BtnOpcjeEksportu, &QPushButton::clicked, this, [this] {
        Tinstalacja& inst = Fparam.WymaganaFirma("PIT").Instalacja();
        OpcjeEksportuPit(this, inst, inst.Wybory().OpcjePit);
    });
    PolaczStrzezone(BtnJakosc, &QPushButton::clicked, this, [this] { JakoscDrukuPit(this, Fparam.WymaganaFirma("PIT").Instalacja().Wybory().OpcjePit); });
    // Wykonaj only accepts the dialog; nothing is printed or exported here.
    connect(BtnWykonaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    UstawTematPomocy(this, temat);
}

int TOknoFormyPit::Zakres() const { return Wybrany(RadioZakres); }

int TOknoFormyPit::Eksport() const { return Wybrany(RadioEksport); }

// The dialog is centred on the owner's top-level window. Without an owner, it keeps the default
// position.
bool TOknoFormyPit::Pokaz()
{
    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    return exec() == QDialog::Accepted;
}
