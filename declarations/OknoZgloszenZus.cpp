#include "declarations/OknoZgloszenZus.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "declarations/ZrodloRaportowZus.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/DefinicjeIni.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int TematOknaOknoZgloszenZus = 4625;
constexpr int TematImportuOknoZgloszenZus = 2110;

const QString PlakatNumeracji = QStringLiteral(
    "@TNumeracja dokumentów ZSWA i sesji eksportu|"
    "Dokumenty ZSWA jednego roku mają numery od 1 do 999; numer rośnie z każdym eksportem.|"
    "Niepowtarzalny numer sesji 0 – 999 jest częścią identyfikatora dokumentu.|"
    "Na początku miesiąca można go ustawić na \"1\".");

QSpinBox* LiczbaOknoZgloszenZus(int od, int doo, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setRange(od, doo);
    return s;
}

// The HR board's rows as the export's persons.
class TkadryModulu : public TzrodloZgloszenZus {
public:
    explicit TkadryModulu(TModulKadry& MK) : FMK(MK) {}
    std::vector<TrekordKadr> Rekordy() override
    {
        std::vector<TrekordKadr> r;
        FMK.RekordyKadrNaWynos(r, srk_BezTresci);
        return r;
    }
    TrekordKadr RekordOsoby(const Tgodnosc& g) override
    {
        TrekordKadr r;
        FMK.RSkadryRelacyjne(g, r);
        return r;
    }

private:
    TModulKadry& FMK;
};

} // namespace

const QString& KodyWygasnieciaZus()
{
    static const QString t = QStringLiteral(
        "20R|21R|22R  na mocy porozumienia stron|23R|24R|25R|26R|27R|28R|29R|30R|31R|32R|33R|34R|"
        "35R|36R|37R|38R|39R|40R|41R|42R|43R|44R|45R|46R|47W|48W  śmierć pracownika|49W|50W|51W|"
        "52W|53W");
    return t;
}

const QString& KodyPodstawyPrawnejZus()
{
    static const QString t = QStringLiteral(
        "400|401|402  art.30 §1 pkt 1 ustawy z 26.06.1974 K.P.|403|404|405|406|407|408|409|410|411|"
        "412|413|414|415|416|417|418|419|420|421|422|423|424|425|426|427|428|429|430|431|432|433|"
        "434|435|436|437|438|439|440|441|442|443|444|445|446|447|448|449|450|451|452|453|454|455|"
        "457|458|459|460|461|462|463|550");
    return t;
}

bool DaneWygasnieciaZwua(QWidget* wlasciciel, TrekordKadr& R)
{
    // The pick lists begin with an empty entry.
    const QString wygasniecia = u';' + QString(KodyWygasnieciaZus()).replace(u'|', u';');
    const QString podstawy = u';' + QString(KodyPodstawyPrawnejZus()).replace(u'|', u';');
    auto opis = [&](TdefineIni& d) {
        d.OknoDat(R.DataWygasnie, QString(), QStringLiteral("Data rozwiązania (data wyrejestrowania - 1)"), 0, 0);
        d.Pick(R.KodWygasniec, QString(), QStringLiteral("Wybierz kod ZUS rozwiązania"), wygasniecia, false);
        d.Pick(R.KodPodsPrawn, QString(), QStringLiteral("Wybierz kod ZUS podstawy prawnej"), podstawy, false);
        d.Pick(R.StronaInicju, QString(), QStringLiteral("Wybierz stronę inicjującą:  1=pracownik  2=pracodawca"),
               QStringLiteral("1;2"), false);
    };
    TgrupaIni g;
    {
        TdefineIni d(1, TgrupaIni());
        opis(d);
        d.WydajGrupe(g);
    }
    if (!EdytujOpisIniNaSrodku(
            wlasciciel, g, QStringLiteral("ZWUA - ") + R.Godnosc.ExRozw(false, QStringLiteral(" ")), 4, 9, 1, 320,
            330,
            QStringLiteral("Uzupełnij brakujące parametry bloku \"V\"  ZWUA:|"
                           "\"Rozwiązanie / wygaśnięcie stosunku pracy\"|które nie są notowane w kadrach.|"
                           "Dla kodu podstawy prawnej = 550 opisz tę podstawę w programie ZUS.||"
                           "Po użyciu  \"Anuluj\"  musisz uzupełnić te dane później w programie ZUS")))
        return false;
    TdefineIni d(0, g);
    opis(d);
    return true;
}

TzusZglosz::TzusZglosz(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TzusZglosz"));
    setWindowTitle(QStringLiteral(" Dokumenty zgłoszeniowe ZUS  -  eksport"));
    auto* uklad = new QVBoxLayout(this);
    Karty = new QTabWidget(this);
    Karty->addTab(StronaParametry(), QStringLiteral(" Parametry "));
    Karty->addTab(StronaOsob(), QStringLiteral(" Wybór osób "));
    uklad->addWidget(Karty);
    auto* przyciski = new QHBoxLayout;
    auto* lnkPomoc = OdnosnikZus(QStringLiteral("Informacje o tej planszy"), this);
    connect(lnkPomoc, &QPushButton::clicked, this, [] { PokazPomoc(TematOknaOknoZgloszenZus); });
    przyciski->addWidget(lnkPomoc);
    przyciski->addStretch();
    BtnEksport = new QPushButton(QStringLiteral("EKSPORT"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnEksport->setDefault(true);
    przyciski->addWidget(BtnEksport);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    connect(BtnEksport, &QPushButton::clicked, this, &TzusZglosz::Eksportuj);
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematOknaOknoZgloszenZus);
    Karty->setCurrentIndex(0);
    DlgCzekaj = new TDlgCzekaj(this);
}

QWidget* TzusZglosz::StronaParametry()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);

    auto* grRodzaj = new QGroupBox(QStringLiteral(" Rodzaj dokumentów "), strona);
    auto* ulRodzaj = new QGridLayout(grRodzaj);
    Rodzaje = new QComboBox(grRodzaj);
    Rodzaje->addItems(TzusZgloszenia::NazwyRodzajow());
    CmbFormat = new QComboBox(grRodzaj);
    CmbFormat->addItems(TzusRaporty::NazwyFormatow());
    auto* lnkFormaty = OdnosnikZus(QStringLiteral("Więcej o formatach eksportu"), grRodzaj);
    auto* lnkImport = OdnosnikZus(QStringLiteral("Szczegóły eksportu dokumentów oraz ich importu w programie ZUS"),
                                  grRodzaj);
    ulRodzaj->addWidget(Rodzaje, 0, 0, 1, 2);
    ulRodzaj->addWidget(CmbFormat, 1, 0);
    ulRodzaj->addWidget(lnkFormaty, 1, 1);
    ulRodzaj->addWidget(lnkImport, 2, 0, 1, 2, Qt::AlignLeft);
    uklad->addWidget(grRodzaj);
    connect(Rodzaje, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Fpokazuje && F && i >= 0)
            F->Rodzaj = static_cast<TrodzajZgloszenia>(i);
    });
    connect(CmbFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Fpokazuje && F && i >= 0)
            F->Format = i;
    });
    connect(lnkFormaty, &QPushButton::clicked, this,
            [lnkFormaty] { PokazPlakatZtytulem(lnkFormaty, PlakatFormatowZus(), 420); });
    connect(lnkImport, &QPushButton::clicked, this, [] { PokazPomoc(TematImportuOknoZgloszenZus); });

    Lok = GrupaLokalizacjiZus(strona);
    Efolder = Lok.Katalog;
    BtnKatalog = Lok.BtnKatalog;
    ChkZawsze = Lok.Zawsze;
    Erok = Lok.Rok;
    Emsc = Lok.Msc;
    Ewersja = Lok.Wersja;
    Enazwa = Lok.NazwaWlasna;
    EdyPlik = Lok.NazwaPliku;
    uklad->addWidget(Lok.Grupa);
    PolaczLokalizacjeZus(this, Lok, F, Fpokazuje, [this] { Pokaz(); });

    auto* grInne = new QGroupBox(QStringLiteral(" Inne parametry "), strona);
    auto* ulInne = new QGridLayout(grInne);
    EdyData = new QLineEdit(grInne);
    EdyData->setInputMask(QStringLiteral("00.00.0000"));
    EnrZswa = LiczbaOknoZgloszenZus(0, 999, grInne);
    EnumSesji = LiczbaOknoZgloszenZus(0, 999, grInne);
    auto* lnkNumery = OdnosnikZus(QStringLiteral("Więcej o powyższej numeracji"), grInne);
    ulInne->addWidget(new QLabel(QStringLiteral("Data wypełnienia dokumentów:"), grInne), 0, 0);
    ulInne->addWidget(EdyData, 0, 1);
    ulInne->addWidget(new QLabel(QStringLiteral("Numer pierwszego dokumentu ZSWA w roku:"), grInne), 1, 0);
    ulInne->addWidget(EnrZswa, 1, 1, Qt::AlignLeft);
    ulInne->addWidget(new QLabel(QStringLiteral("Numer kolejny sesji eksportu w miesiącu:"), grInne), 2, 0);
    ulInne->addWidget(EnumSesji, 2, 1, Qt::AlignLeft);
    ulInne->addWidget(lnkNumery, 3, 0, 1, 2, Qt::AlignLeft);
    ulInne->setColumnStretch(1, 1);
    uklad->addWidget(grInne);
    connect(EdyData, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!Fpokazuje && F)
            F->DataDok = t;
    });
    connect(EnrZswa, &QSpinBox::valueChanged, this, [this](int n) {
        if (!Fpokazuje && F)
            F->PierwszyZswa = n;
    });
    connect(EnumSesji, &QSpinBox::valueChanged, this, [this](int n) {
        if (!Fpokazuje && F)
            F->Sesja = n;
    });
    connect(lnkNumery, &QPushButton::clicked, this,
            [lnkNumery] { PokazPlakatZtytulem(lnkNumery, PlakatNumeracji, 380); });
    uklad->addStretch();
    return strona;
}

QWidget* TzusZglosz::StronaOsob()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    const TlistaOsobZus k = ListaOsobZus(
        strona, uklad, QStringLiteral("Zaznacz wszystkich"), QStringLiteral("Wyczyść zaznaczenia"),
        [this] { return F ? &F->Zaznaczone : nullptr; }, Fpokazuje, [this] { Pokaz(); });
    clOsoby = k.Lista;
    clOsoby->setObjectName(QStringLiteral("clOsoby"));
    BtnWszyscy = k.Wszyscy;
    BtnNikt = k.Nikt;
    return strona;
}

void TzusZglosz::Polacz(TzusZgloszenia* zgloszenia)
{
    F = zgloszenia;
    Fpokazuje = true;
    QStringList osoby;
    if (F)
        for (const Tgodnosc& g : F->Osoby())
            osoby << TzusZgloszenia::OpisOsoby(g);
    WypelnijListeOsobZus(clOsoby, osoby);
    Fpokazuje = false;
    Pokaz();
}

std::function<void(bool)> TzusZglosz::Wstrzymanie(std::function<void(bool)> kadry)
{
    return [this, kadry = std::move(kadry)](bool tak) {
        if (tak) {
            if (kadry)
                kadry(true);
            BtnEksport->setEnabled(false);
            BtnZamknij->setEnabled(false);
            const int n = F ? static_cast<int>(std::count(F->Zaznaczone.begin(), F->Zaznaczone.end(), true)) : 0;
            DlgCzekaj->AutoStart(n, QStringLiteral("Eksport dokumentów"), false);
        } else {
            DlgCzekaj->hide();
            BtnEksport->setEnabled(true);
            BtnZamknij->setEnabled(true);
            if (kadry)
                kadry(false);
        }
    };
}

void TzusZglosz::Pokaz()
{
    if (!F)
        return;
    Fpokazuje = true;
    Rodzaje->setCurrentIndex(F->Rodzaj);
    CmbFormat->setCurrentIndex(F->Format);
    PokazLokalizacjeZus(Lok, *F);
    EdyData->setText(F->DataDok);
    EnrZswa->setValue(F->PierwszyZswa);
    EnumSesji->setValue(F->Sesja);
    PokazZaznaczeniaZus(clOsoby, F->Zaznaczone);
    Fpokazuje = false;
}

void TzusZglosz::Eksportuj()
{
    if (!F)
        return;
    try {
        F->Eksport();
    } catch (std::exception& e) {
        Pokaz();
        PokazBlad(e);
        return;
    }
    Pokaz();
}

int TzusZglosz::Wykonaj() { return WykonajZodpowiedzia(this, QStringLiteral("zgłoszenia ZUS"), BtnEksport, BtnZamknij); }

void StartZgloszeniaZus(QWidget* wlasciciel, TModulKadry& ModKad, Tfirma& firma)
{
    TkadryModulu kadry(ModKad);
    std::unique_ptr<TzusZglosz> okno(new TzusZglosz(wlasciciel));
    auto hold = [&ModKad](bool tak) {
        if (tak) {
            ModKad.Kadry->WylaczKontrolki();
            ModKad.PamietajZnacznik();
        } else {
            ModKad.Kadry->WlaczKontrolki();
            ModKad.SkoczDoZnacznika();
        }
    };
    TuslugiZgloszenZus u;
    static_cast<TuslugiRaportowZus&>(u) = UslugiRaportowZusProgramu(firma.Instalacja().Ustawienia(), &firma.Uzytkownik(), okno->Wstrzymanie(hold));
    TustawieniaProgramu& ustawienia = firma.Instalacja().Ustawienia();
    u.NastepnyNumerDokZswa = [&ustawienia] { return NastepnyNumerDokZswa(ustawienia); };
    u.ZapiszNumerDokZswa = [&ustawienia](int n) { ZapiszNumerDokZswa(ustawienia, n); };
    TzusZglosz* o = okno.get();
    u.DaneWygasniecia = [o](TrekordKadr& r) { return DaneWygasnieciaZwua(o, r); };
    u.Krok = [o] { o->DlgCzekaj->AutoPosuw(); };
    TzusZgloszenia zgloszenia(kadry, firma, std::move(u));
    okno->Polacz(&zgloszenia);
    okno->Wykonaj();
    okno->Polacz(nullptr);
}
