#include "declarations/OknoRaportowZus.h"

#include "database/Firma.h"
#include "database/FunkcjePlacowe.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/ZrodloRaportowZus.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

constexpr int TematOknaOknoRaportowZus = 6511;
constexpr int TematImportu = 2110;

QSpinBox* Liczba(int od, int doo, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setRange(od, doo);
    return s;
}

const QString PlakatScalania = QStringLiteral(
    "@TPrzesyłanie i scalanie danych RCA, RPA|"
    "Dane pojedynczych wypłat są przesyłane tak, jak są zapisane na listach płac: osoba ujęta na kilku "
    "listach występuje w raporcie kilka razy.|"
    "Scalanie sumuje wypłaty osoby według tytułu ubezpieczenia; sumowanie może dać niewielkie różnice "
    "zaokrągleń.|Zalecana jest jedna wypłata osoby w miesiącu.");

} // namespace

TOknoRaportowZus::TOknoRaportowZus(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setWindowTitle(QStringLiteral(" Raporty  ZUS  -  eksport"));
    auto* uklad = new QVBoxLayout(this);
    Karty = new QTabWidget(this);
    Karty->addTab(StronaParametry(), QStringLiteral("Parametry"));
    Karty->addTab(StronaRPA(), QStringLiteral("Opcje raportu RPA"));
    uklad->addWidget(Karty);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    BtnEksport = new QPushButton(QStringLiteral("EKSPORT"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnEksport->setDefault(true);
    przyciski->addWidget(BtnEksport);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    connect(BtnEksport, &QPushButton::clicked, this, &TOknoRaportowZus::Eksportuj);
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    UstawWygladFormy(this);
    UstawTematPomocy(this, TematOknaOknoRaportowZus);
    Karty->setCurrentIndex(0);
    DlgCzekaj = new TDlgCzekaj(this);
}

QWidget* TOknoRaportowZus::StronaParametry()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);

    auto* grRodzaj = new QGroupBox(QStringLiteral(" Rodzaj raportu "), strona);
    auto* ulRodzaj = new QVBoxLayout(grRodzaj);
    ChkRCA = new QCheckBox(
        QStringLiteral("RCA – imienny raport miesięczny o należnych składkach i wypłaconych świadczeniach"), grRodzaj);
    ChkRSA = new QCheckBox(
        QStringLiteral("RSA – raport imienny o wypłaconych świadczeniach i przerwach w opłacaniu składek"), grRodzaj);
    ChkDRA = new QCheckBox(QStringLiteral("DRA – deklaracja rozliczeniowa"), grRodzaj);
    ChkRPA = new QCheckBox(
        QStringLiteral("RPA – Imienny raport o przychodach ubezpieczonego / okresach pracy nauczycielskiej"), grRodzaj);
    for (QCheckBox* c : {ChkRCA, ChkRSA, ChkDRA, ChkRPA})
        ulRodzaj->addWidget(c);
    auto* lnkImport = OdnosnikZus(QStringLiteral("Eksport raportów oraz ich import w programie ZUS"), grRodzaj);
    ulRodzaj->addWidget(lnkImport, 0, Qt::AlignRight);
    uklad->addWidget(grRodzaj);
    connect(ChkRCA, &QCheckBox::toggled, this, [this](bool b) { ZaznaczRaport(cc_RCA, b); });
    connect(ChkRSA, &QCheckBox::toggled, this, [this](bool b) { ZaznaczRaport(ss_RSA, b); });
    connect(ChkDRA, &QCheckBox::toggled, this, [this](bool b) { ZaznaczRaport(dd_DRA, b); });
    connect(ChkRPA, &QCheckBox::toggled, this, [this](bool b) { ZaznaczRaport(pp_RPA, b); });
    connect(lnkImport, &QPushButton::clicked, this, [] { PokazPomoc(TematImportu); });

    auto* grSposob = new QGroupBox(QStringLiteral(" Sposób eksportu "), strona);
    auto* ulSposob = new QGridLayout(grSposob);
    RadOsobno = new QRadioButton(QStringLiteral("Przesyłaj dane pojedynczych wypłat – zgodnie z listami płac"), grSposob);
    RadScalaj = new QRadioButton(QStringLiteral("Scalaj dane  –  przesyłaj dane dotyczące sumy wypłat osoby"), grSposob);
    ChkPuste = new QCheckBox(
        QStringLiteral("Przesyłaj RCA także z zerowymi składkami  –  jeśli zaznaczono ubezpieczenie"), grSposob);
    auto* lnkScalanie = OdnosnikZus(QStringLiteral("Przesyłanie i scalanie danych"), grSposob);
    CmbFormat = new QComboBox(grSposob);
    CmbFormat->addItems(TzusRaporty::NazwyFormatow());
    auto* lnkFormaty = OdnosnikZus(QStringLiteral("Więcej  o formatach eksportu"), grSposob);
    ulSposob->addWidget(RadOsobno, 0, 0, 1, 2);
    ulSposob->addWidget(RadScalaj, 1, 0, 1, 2);
    ulSposob->addWidget(ChkPuste, 2, 0);
    ulSposob->addWidget(lnkScalanie, 2, 1);
    auto* lblFormat = new QLabel(QStringLiteral("Format eksportu"), grSposob);
    auto* ulFormat = new QHBoxLayout;
    ulFormat->addWidget(lblFormat);
    ulFormat->addWidget(CmbFormat, 1);
    ulSposob->addLayout(ulFormat, 3, 0);
    ulSposob->addWidget(lnkFormaty, 3, 1);
    uklad->addWidget(grSposob);
    connect(RadOsobno, &QRadioButton::toggled, this, [this](bool b) {
        if (!Fpokazuje && F)
            F->Osobno = b;
    });
    connect(ChkPuste, &QCheckBox::toggled, this, [this](bool b) {
        if (!Fpokazuje && F)
            F->Puste = b;
    });
    connect(CmbFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Fpokazuje && F)
            F->Format = i;
    });
    connect(lnkScalanie, &QPushButton::clicked, this,
            [lnkScalanie] { PokazPlakatZtytulem(lnkScalanie, PlakatScalania, 420); });
    connect(lnkFormaty, &QPushButton::clicked, this,
            [lnkFormaty] { PokazPlakatZtytulem(lnkFormaty, PlakatFormatowZus(), 420); });

    Lok = GrupaLokalizacjiZus(strona);
    const TlokalizacjaZus& lok = Lok;
    EdKatalog = lok.Katalog;
    BtnKatalog = lok.BtnKatalog;
    ChkZawsze = lok.Zawsze;
    SpinRok = lok.Rok;
    SpinMsc = lok.Msc;
    SpinWersja = lok.Wersja;
    EdNazwaWlasna = lok.NazwaWlasna;
    EdNazwaPliku = lok.NazwaPliku;
    uklad->addWidget(lok.Grupa);
    PolaczLokalizacjeZus(this, lok, F, Fpokazuje, [this] { Pokaz(); });

    auto* grInne = new QGroupBox(QStringLiteral(" Inne parametry "), strona);
    auto* ulInne = new QGridLayout(grInne);
    EdData = new QLineEdit(grInne);
    EdData->setInputMask(QStringLiteral("00.00.0000"));
    CmbTermin = new QComboBox(grInne);
    for (const TterminZus& t : TerminyZus())
        CmbTermin->addItem(t.tekst.isEmpty() ? t.kod : t.kod + QStringLiteral("  ") + t.tekst, t.kod);
    SpinSesja = Liczba(0, 999, grInne);
    auto* lnkSesja = OdnosnikZus(QStringLiteral("Numer kolejny sesji eksportu w miesiącu:"), grInne);
    ulInne->addWidget(new QLabel(QStringLiteral("Data wypełnienia dokumentów:"), grInne), 0, 0);
    ulInne->addWidget(EdData, 0, 1);
    ulInne->addWidget(new QLabel(QStringLiteral("Termin przesłania raportów:"), grInne), 1, 0);
    ulInne->addWidget(CmbTermin, 1, 1);
    ulInne->addWidget(lnkSesja, 2, 0);
    ulInne->addWidget(SpinSesja, 2, 1, Qt::AlignLeft);
    ulInne->setColumnStretch(1, 1);
    uklad->addWidget(grInne);
    connect(EdData, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!Fpokazuje && F)
            F->DataDok = t;
    });
    connect(CmbTermin, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Fpokazuje && F && i >= 0)
            F->Termin = CmbTermin->itemData(i).toString();
    });
    connect(SpinSesja, &QSpinBox::valueChanged, this, [this](int n) {
        if (!Fpokazuje && F)
            F->Sesja = n;
    });
    connect(lnkSesja, &QPushButton::clicked, this, [lnkSesja] { PokazPlakatZtytulem(lnkSesja, PlakatSesjiZus(), 380); });
    uklad->addStretch();
    return strona;
}

QWidget* TOknoRaportowZus::StronaRPA()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    auto* tytul = new QLabel(QStringLiteral("Aktualnie funkcje raportu są ograniczone. Rozszerzenie ich wymaga "
                                            "znacznych zmian programu.  Zmiany te będą przedmiotem osobnej "
                                            "aktualizacji."),
                             strona);
    tytul->setWordWrap(true);
    tytul->setFrameShape(QFrame::Panel);
    tytul->setMargin(6);
    tytul->setAutoFillBackground(true);
    QPalette paleta = tytul->palette();
    paleta.setColor(QPalette::Window, KolorStylu(75));
    tytul->setPalette(paleta);
    uklad->addWidget(tytul);
    auto* lnkRPA = OdnosnikZus(QStringLiteral("Dowiedz się więcej na temat funkcji, opcji  i  ograniczeń tego raportu"),
                            strona);
    uklad->addWidget(lnkRPA, 0, Qt::AlignLeft);
    connect(lnkRPA, &QPushButton::clicked, this, [] { PokazPomoc(TematOknaOknoRaportowZus); });

    auto* grCel = new QGroupBox(QStringLiteral(" Cel i zakres "), strona);
    auto* ulCel = new QVBoxLayout(grCel);
    RadInnyRok = new QRadioButton(QStringLiteral("Przychody dotyczą innego roku np. pensje za grudzień wypłacone w "
                                                 "styczniu.  Zakres obejmuje bloki:  A, B, C, E, F raportu  ( bloki  "
                                                 "E, F nie są wypełniane )"),
                                  grCel);
    RadTenRok = new QRadioButton(QStringLiteral("Niektóre przychody za ten rok.  Zakres bloków:  A, D, F  (bloki  D,F "
                                                "nie są wypełniane) Konieczne wybranie osób, których ma dotyczyć "
                                                "raport."),
                                 grCel);
    ulCel->addWidget(RadInnyRok);
    ulCel->addWidget(RadTenRok);
    auto* ulRok = new QHBoxLayout;
    ulRok->addWidget(new QLabel(QStringLiteral("Wpisz rok, którego dotyczą przychody:"), grCel));
    SpinRokRPA = Liczba(0, 9999, grCel);
    ulRok->addWidget(SpinRokRPA);
    ulRok->addStretch();
    ulCel->addLayout(ulRok);
    uklad->addWidget(grCel);
    auto zakres = [this] {
        if (Fpokazuje || !F)
            return;
        F->ZakresRPA = RadInnyRok->isChecked()  ? TzusRaporty::rpa_InnyRok
                       : RadTenRok->isChecked() ? TzusRaporty::rpa_TenRok
                                                : TzusRaporty::rpa_Brak;
    };
    connect(RadInnyRok, &QRadioButton::toggled, this, zakres);
    connect(RadTenRok, &QRadioButton::toggled, this, zakres);
    connect(SpinRokRPA, &QSpinBox::valueChanged, this, [this](int n) {
        if (!Fpokazuje && F)
            F->RokRPA = n;
    });

    uklad->addWidget(new QLabel(QStringLiteral("Wybierz osoby z poniższej listy"), strona));
    const TlistaOsobZus k = ListaOsobZus(
        strona, uklad, QStringLiteral("Wybierz wszystkich"), QStringLiteral("Wyczyść całość"),
        [this] { return F ? &F->OsobyRPA : nullptr; }, Fpokazuje, [this] { Pokaz(); });
    ListaOsob = k.Lista;
    BtnWszyscy = k.Wszyscy;
    BtnNikt = k.Nikt;
    return strona;
}

void TOknoRaportowZus::Polacz(TzusRaporty* raporty)
{
    F = raporty;
    Fpokazuje = true;
    QStringList osoby;
    if (F)
        for (const Tgodnosc& g : F->OsobyZestawu())
            osoby << QStringList{g.nazwisko, g.imie, g.cecha}.join(u' ').trimmed();
    WypelnijListeOsobZus(ListaOsob, osoby);
    Fpokazuje = false;
    Pokaz();
}

std::function<void(bool)> TOknoRaportowZus::Wstrzymanie(std::function<void(bool)> zestaw)
{
    return [this, zestaw = std::move(zestaw)](bool tak) {
        if (tak) {
            if (zestaw)
                zestaw(true);
            BtnEksport->setEnabled(false);
            BtnZamknij->setEnabled(false);
            DlgCzekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), false);
        } else {
            DlgCzekaj->hide();
            BtnEksport->setEnabled(true);
            BtnZamknij->setEnabled(true);
            if (zestaw)
                zestaw(false);
        }
    };
}

void TOknoRaportowZus::Pokaz()
{
    if (!F)
        return;
    Fpokazuje = true;
    ChkRCA->setChecked(F->RCA);
    ChkRSA->setChecked(F->RSA);
    ChkDRA->setChecked(F->DRA);
    ChkRPA->setChecked(F->RPA);
    (F->Osobno ? RadOsobno : RadScalaj)->setChecked(true);
    ChkPuste->setChecked(F->Puste);
    CmbFormat->setCurrentIndex(F->Format);
    PokazLokalizacjeZus(Lok, *F);
    EdData->setText(F->DataDok);
    int t = CmbTermin->findData(F->Termin);
    CmbTermin->setCurrentIndex(t < 0 ? 0 : t);
    SpinSesja->setValue(F->Sesja);
    {
        // Neither scope button is chosen at start: an exclusive group cannot show that.
        const bool wylaczna = RadInnyRok->autoExclusive();
        RadInnyRok->setAutoExclusive(false);
        RadTenRok->setAutoExclusive(false);
        RadInnyRok->setChecked(F->ZakresRPA == TzusRaporty::rpa_InnyRok);
        RadTenRok->setChecked(F->ZakresRPA == TzusRaporty::rpa_TenRok);
        RadInnyRok->setAutoExclusive(wylaczna);
        RadTenRok->setAutoExclusive(wylaczna);
    }
    SpinRokRPA->setValue(F->RokRPA);
    PokazZaznaczeniaZus(ListaOsob, F->OsobyRPA);
    Fpokazuje = false;
}

void TOknoRaportowZus::ZaznaczRaport(TprocesZus raport, bool tak)
{
    if (Fpokazuje || !F)
        return;
    F->Zaznacz(raport, tak);
    Pokaz();
}

void TOknoRaportowZus::Eksportuj()
{
    if (!F)
        return;
    // The document date becomes the program's working date: only a real one.
    if (!QDate::fromString(EdData->text(), QStringLiteral("dd.MM.yyyy")).isValid()) {
        Komunikat(QStringLiteral("XNieprawidłowa data wypełnienia dokumentów !"));
        EdData->setFocus();
        return;
    }
    F->DataDok = EdData->text();
    try {
        F->Eksport();
    } catch (std::exception& e) {
        Pokaz();
        PokazBlad(e);
        return;
    }
    Pokaz();
}

int TOknoRaportowZus::Wykonaj() { return WykonajZodpowiedzia(this, QStringLiteral("raporty ZUS"), BtnEksport, BtnZamknij); }

void StartRaportyZus(const TparamPlace& ParPlace)
{
    Tfirma& firma = ParPlace.WymaganaFirma("Raporty ZUS");
    const Tuzytkownik& uzytkownik = firma.Uzytkownik();
    auto* mp = dynamic_cast<TModulPlace*>(ParPlace.MP);
    if (!mp || !ParPlace.MK)
        throw EMojeBledy(QStringLiteral("Brak otwartego zestawu list płac."));
    std::unique_ptr<TModulCzas> mcWlasny;
    TModulCzas* mc = ParPlace.MCP;
    if (!mc) {
        mcWlasny = std::make_unique<TModulCzas>(nullptr, mp->Baza(), uzytkownik);
        mc = mcWlasny.get();
    }
    const TMPstatus& st = ParPlace.Xstatus;
    const int rok = st.RokKoncZes > 0 ? st.RokKoncZes : st.RokListy;
    const int msc = st.MscKoncZes > 0 ? st.MscKoncZes : st.MscListy;
    std::vector<Tgodnosc> osoby;
    mp->WydajSpisGodnosci(osoby);

    TzrodloRaportowZusModulow zrodlo(*ParPlace.MK, *mp, *mc);
    std::unique_ptr<TOknoRaportowZus> okno(new TOknoRaportowZus(ParPlace.Forma));
    ZbiorDanych* place = ParPlace.Place ? ParPlace.Place : mp->Place;
    auto zestaw = [mp, place](bool tak) {
        if (tak) {
            place->WylaczKontrolki();
            mp->PamietajZnacznik();
        } else {
            place->WlaczKontrolki();
            mp->SkoczDoZnacznika();
        }
    };
    TzusRaporty raporty(zrodlo, firma, rok, msc, std::move(osoby), UslugiRaportowZusProgramu(firma.Instalacja().Ustawienia(), &uzytkownik, okno->Wstrzymanie(zestaw)));
    okno->Polacz(&raporty);
    okno->Wykonaj();
    okno->Polacz(nullptr);
}
