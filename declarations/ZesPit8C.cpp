#include "declarations/ZesPit8C.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "declarations/DrukPit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ZesPit8Cedy.h"
#include "declarations/ZesPitJakosc.h"
#include "declarations/ZesPitOpcExp.h"
#include "declarations/ZesPitPanadru.h"
#include "dialogs/DrukDokumentu.h"
#include "domain/RekordPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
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
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int TematPit8C = 6610;
constexpr int PierwszaStrona = static_cast<int>(TstronaPit::sPit8c_1);
constexpr int OstatniaStrona = static_cast<int>(TstronaPit::sPit8c_2);
constexpr int RodzajPit8C = 1;

// The options, kept until the program ends.
struct TopcjePit8C {
    int zakres = 0, eksport = 0;
    bool pauzy = true, samiSwoi = true, edycja = true, pusty = false;
    bool calosc = false; // the whole-document choice of the printing dialog
};
TopcjePit8C& Opcje()
{
    static TopcjePit8C o;
    return o;
}

} // namespace

bool DrukujFormePit(QWidget* wlasciciel, TdanePit& dane, const QString& tytul, int pierwsza, int ostatnia,
                    bool pauzy, bool& calosc, const std::function<bool()>& edycja)
{
    if (!pauzy)
        return DrukujStronyPit(pierwsza, ostatnia, dane, tytul);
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
            return DrukujStronyPit(pierwsza, ostatnia, dane, tytul);
        if (!DrukujStronyPit(strona, strona, dane, tytul))
            return false;
        if (strona >= ostatnia && !powtorz)
            return true;
        if (strona < ostatnia)
            ++strona;
    }
}

// No Qt parent: the board is disabled while the window asks.
TZesPit8C::TZesPit8C(QWidget* wlasciciel) : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("TZesPit8C"));
    setWindowTitle(QStringLiteral("Wydruk / eksport  PIT-8C"));
    auto* uklad = new QVBoxLayout(this);
    auto* uwaga = new QLabel(
        ZamienKreskiNaEnter(QStringLiteral("PIT-8C  wkrótce  zostanie  usunięty.|Jeśli używasz  go, poinformuj  o tym.")),
        this);
    uwaga->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(KolorTextTytul().name()));
    uklad->addWidget(uwaga);
    auto* osoba = new QHBoxLayout;
    PanelGodnosc = new QLabel(this);
    PanelGodnosc->setObjectName(QStringLiteral("PanelGodnosc"));
    PanelGodnosc->setStyleSheet(QStringLiteral("color: %1").arg(KolorTextInfo1().name()));
    LabelRok = new QLabel(this);
    LabelRok->setObjectName(QStringLiteral("LabelRok"));
    osoba->addWidget(PanelGodnosc, 1);
    osoba->addWidget(new QLabel(QStringLiteral("PIT za ROK"), this));
    osoba->addWidget(LabelRok);
    uklad->addLayout(osoba);

    const auto grupa = [this, uklad](const QString& tytul, std::array<QRadioButton*, 3>& radia,
                                     const std::array<const char*, 3>& teksty) {
        auto* g = new QGroupBox(tytul, this);
        auto* l = new QVBoxLayout(g);
        for (int i = 0; i < 3; ++i) {
            radia[std::size_t(i)] = new QRadioButton(QString::fromUtf8(teksty[std::size_t(i)]), g);
            l->addWidget(radia[std::size_t(i)]);
        }
        uklad->addWidget(g);
    };
    grupa(QStringLiteral(" Zakres "), RadioZakres,
          {"Aktualnie wskazywana osoba", "Komplet osób figurujacych w zestawieniu list",
           "Od wskazywanej osoby do końca zestawienia"});
    const auto pole = [this, uklad](const char* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, this);
        c->setObjectName(QString::fromLatin1(nazwa));
        uklad->addWidget(c);
        return c;
    };
    cbPauzy = pole("cbPauzy", QStringLiteral("Ręczny druk dwustronny – po wydrukowaniu każdej strony \"pauza\" na "
                                             "odwrócenie arkusza"));
    cbsamiSwoi = pole("cbsamiSwoi", QStringLiteral("Wybieraj tylko pracowników  płatnika"));
    cbEdycjaTak = pole("cbEdycjaTak", QStringLiteral("Edycja danych PIT przed wydrukiem / eksportem"));
    cbPustyTak = pole("cbPustyTak", QStringLiteral("Dozwolony PIT bez kwot  ( będzie edytowany )"));
    grupa(QStringLiteral(" Rodzaj akcji \"Wykonaj\" "), RadioEksport,
          {"Tylko drukuj", "Drukuj  +  eksportuj dane po wydrukowaniu", "Tylko eksportuj dane"});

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
    uklad->addLayout(przyciski);
    BtnWykonaj->setDefault(true);

    PolaczStrzezone(BtnDrukarka, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, false); });
    PolaczStrzezone(BtnKopie, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, true); });
    PolaczStrzezone(BtnOpcjeEksportu, &QPushButton::clicked, this, [this] { OpcjeEksportuPit(this); });
    PolaczStrzezone(BtnJakosc, &QPushButton::clicked, this, [this] { JakoscDrukuPit(this); });
    connect(BtnWykonaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematPit8C);

    const TopcjePit8C& o = Opcje();
    RadioZakres[std::size_t(o.zakres)]->setChecked(true);
    RadioEksport[std::size_t(o.eksport)]->setChecked(true);
    cbPauzy->setChecked(o.pauzy);
    cbsamiSwoi->setChecked(o.samiSwoi);
    cbEdycjaTak->setChecked(o.edycja);
    cbPustyTak->setChecked(o.pusty);
}

TZesPit8C::~TZesPit8C() = default;

int TZesPit8C::Zakres() const
{
    for (int i = 0; i < 3; ++i)
        if (RadioZakres[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

int TZesPit8C::Eksport() const
{
    for (int i = 0; i < 3; ++i)
        if (RadioEksport[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

void TZesPit8C::START(const TparamPlace& ParPla)
{
    Fparam = ParPla;
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FMK = ParPla.MK;
    WymagajKomunikat(FMP && FMK, QStringLiteral("Brak danych wypłat dla PIT-8C"));
    FdanePit = std::make_unique<TdanePit>(FMP->Wartosci());
    const TMPstatus& st = Fparam.Xstatus;
    Frok = st.RokKoncZes;
    LabelRok->setText(QString::number(Frok));
    if (st.RokPoczZes != Frok &&
        !PytanieOkAnulujOknaNagl(Fwlasciciel, QStringLiteral("PIT-8C"), TekstRokPitInny(st.RokPoczZes, Frok), 1))
        Przerwij();
    WymagajKomunikat(!FMP->Place->Pusty(), QStringLiteral("!Zestawienie nie zawiera wypłat"));
    Fgodnosc = FMP->RplacyBezTresci().Godnosc;
    const Tgodnosc biezaca = Fgodnosc;
    PanelGodnosc->setText(biezaca.Rozwin(false, QStringLiteral(" ")));
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);

    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    if (exec() != QDialog::Accepted)
        Przerwij();
    if (!cbPustyTak->isChecked() &&
        !PytanieOkAnulujOkna(Fwlasciciel,
                             QStringLiteral("!Brak wypłat kwalifikowanych na PIT-8c !||          Czy mimo to "
                                            "kontynuować ?|||Aby wyłaczyć ten komunikat – zaznacz pole:|\"Dozwolony "
                                            "PIT bez kwot (będzie edytowany)\""),
                             2))
        Przerwij();
    TopcjePit8C& o = Opcje();
    o.zakres = Zakres();
    o.eksport = Eksport();
    o.pauzy = cbPauzy->isChecked();
    o.samiSwoi = cbsamiSwoi->isChecked();
    o.edycja = cbEdycjaTak->isChecked();
    o.pusty = cbPustyTak->isChecked();
    if (o.eksport != 0)
        SprawdzKatalogPit(FMP->Wartosci(), st.PathFirma);

    FileRazem = FilePracow = FileMaPit = 0;
    ZbiorDanych* ds = FMP->Place;
    ds->WylaczKontrolki();
    auto koniec = qScopeGuard([ds] { ds->WlaczKontrolki(); });
    ds->Pierwszy();
    if (o.zakres != 1)
        WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca),
                         QStringLiteral("XNie znaleziono osoby  ") + biezaca.Rozwin(false, QStringLiteral(" ")));
    if (o.zakres == 0) {
        WymagajKomunikat(BadajOsobe(), Ferror);
        WyprowadzForme();
        return;
    }
    while (!ds->Eof()) {
        if (BadajOsobe())
            WyprowadzForme();
    }
    Komunikat(QStringLiteral("Liczba osób którym sprawdzono dane  = %1|Liczba osób będących pracownikami   = %2|"
                             "Liczba osób którym wystawiono Pit     = %3")
                  .arg(FileRazem)
                  .arg(FilePracow)
                  .arg(FileMaPit));
}

bool TZesPit8C::BadajOsobe()
{
    ZbiorDanych* ds = FMP->Place;
    const TrekordPlac R = FMP->RplacyKompletny();
    Fgodnosc = R.Godnosc;
    FMK->RSkadryRelacyjne(Fgodnosc, FrekKadr);
    FtoObcy = FrekKadr.CharZatrudObcy();
    for (ds->Nastepny(); !ds->Eof(); ds->Nastepny())
        if (!FMP->PlaceWydajGodn().TaSama(Fgodnosc))
            break;
    ++FileRazem;
    if (!FtoObcy)
        ++FilePracow;
    if (FtoObcy && cbsamiSwoi->isChecked()) {
        Ferror = QStringLiteral("Ustawiono opcję  \"Wybieraj tylko pracowników,|") +
                 Fgodnosc.Rozwin(false, QStringLiteral(" ")) + QStringLiteral("  nie jest pracownikiem  firmy");
        return false;
    }
    ++FileMaPit;
    TdanePit& D = *FdanePit;
    D.Wyzeruj();
    D.OsobaNaPit(Fgodnosc, FrekKadr);
    D.DatyDlaPit(Fparam.Xstatus.DataPoczZes, Fparam.Xstatus.DataKoncZes, Frok, 0);
    D.Firma_NrNip(1);
    D.SpecRokPit(4);
    D.Osoba_Urzad(5);
    D.Kwadrat(6, 2, 1);
    D.Firma_DaneIdent3rubr(7);
    D.Osoba_DanePerson(10, QStringLiteral("10S"));
    D.Osoba_AdresMieszkan(14);
    D.Firma_ImieNazStano(38);
    D.RubrykiDuzymiLiterami();
    return true;
}

void TZesPit8C::WyprowadzForme()
{
    TdanePit& D = *FdanePit;
    const QString tytul = QStringLiteral("PIT-8C  ") + D.DajGodnosc().Rozwin(false, QStringLiteral(" "));
    const auto edycja = [this, &D, &tytul] { return EdytujPit8C(Fwlasciciel, D, tytul); };
    if (cbEdycjaTak->isChecked() && !edycja())
        Przerwij();
    const int eksport = Eksport();
    if (eksport != 2 && !DrukujFormePit(Fwlasciciel, D, tytul, PierwszaStrona, OstatniaStrona, cbPauzy->isChecked(),
                                        Opcje().calosc, edycja))
        Przerwij();
    if (eksport != 0)
        EksportujPitXml(RodzajPit8C, D, Fparam.Xstatus.PathFirma);
}
