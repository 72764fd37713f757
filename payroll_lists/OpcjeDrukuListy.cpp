#include "payroll_lists/OpcjeDrukuListy.h"

#include "database/ModulBazy.h"
#include "domain/NazwyList.h"
#include "framework/core/Daty.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/UkladyListy.h"
#include "shell/ParametryObliczen.h"
#include "shell/Ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {
constexpr int TematOknaDruku = 5630;

const QString Plakat1 = QStringLiteral(
    "@H@TUwaga ! – Podsumowanie listy nie jest głównym dokumentem do analizy wypłat.|@HZ założenia jest to dokument "
    "uproszczony, zawierający tylko niezbędne wskaźniki do kontroli listy i dokonania wypłat  ( np. dla PPK są tu "
    "tylko wartości wliczane do przychodów w miesiącu listy ).| |@HDo SZCZEGÓŁOWEJ analizy wypłat i celów "
    "księgowych przeznaczone są funkcje dostępne na planszy zestawień list płac:|@*@0\"Dokument - Podsumowanie "
    "zestawu list\"|@*@0\"Dokument - Podsumowanie osoby\"| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego "
    "okienka|");
const QString Plakat2 = QStringLiteral(
    "Uwaga ! – NIE NALEŻY drukować gotowej listy z edytora tekstu ( po użyciu  WYŚWIETL ), ponieważ: taki wydruk "
    "jest mniej dokładny i  ŁAMIE  DANE  OSOBY  przy zmianie strony, oraz  NIE DZIAŁA  opcja  \"Stała wysokość "
    "paska wypłaty\".|@HZnacznie lepsze wyniki otrzymamy drukując gotową listę za pomocą przycisku  DRUKUJ. "
    "Bezpośredni wydruk  DRUKUJ  jest  bardzo  dokładny  i  gwarantuje, że dane osoby będą zawsze w  JEDNYM  "
    "BLOKU  ( nie zostaną podzielone na 2 części przy zmianie strony ).  Tylko użycie  DRUKUJ  zapewni stałą "
    "wysokość paska  (jeśli tak ustawiono ). |@HPrzycisk  WYŚWIETL, który przesyła listę do edytora, jest cenny "
    "gdy chcemy:  szybko podglądnąć listę, kopiować listę lub jej fragmenty do innych edytorów (np Word) itp.  "
    "| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|");

TopcjeWydrukuListy& Opcje(TparametryPlac& p, int t) { return p.OpcjeWydrukuList[static_cast<size_t>(std::clamp(t, 0, 2))]; }

// A layout with no margin stored (a fresh installation) shows and prints
// these; they are no change of the clerk's, so they are never stored.
void DomyslneMarginesy(TparametryPlac& p)
{
    const int domyslne[3] = {25, 20, 5};
    for (int t = 0; t < 3; ++t)
        if (Opcje(p, t).LewyMarg == 0)
            Opcje(p, t).LewyMarg = domyslne[t];
}

bool PageSetup(QWidget* wlasciciel, bool& poziomo)
{
    const bool pdf = DrukujDoPdf() || QPrinterInfo::defaultPrinter().isNull();
    std::unique_ptr<QPrinter> p = pdf ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                      : std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    if (pdf)
        p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageOrientation(poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSetupDialog d(p.get(), wlasciciel);
    if (d.exec() != QDialog::Accepted)
        return false;
    poziomo = p->pageLayout().orientation() == QPageLayout::Landscape;
    return true;
}
} // namespace

TustawieniaDrukarki& UstawieniaDrukarki()
{
    static TustawieniaDrukarki h = PageSetup;
    return h;
}

QString ProponowanyNaglowekListy(const QString& firma, const QString& NazwaListy)
{
    const QString odstep = QStringLiteral("  –  ");
    QString naglowek = QStringLiteral("Lista:  \"%1\"").arg(NazwaListy);
    int rok = 0, msc = 0;
    if (TnazwyList::WydajRokMsc(NazwaListy, rok, msc) && msc >= 1 && msc <= 12) {
        const QString miesiac = NazwyMiesiecy.at(msc - 1) + u' ' + QString::number(rok);
        if (miesiac.size() + odstep.size() + naglowek.size() <= DlugoscNaglowkaListy)
            naglowek = miesiac + odstep + naglowek;
    }
    // A firm cut to fewer letters than this would name nothing.
    constexpr qsizetype NajkrotszaFirma = 5;
    const qsizetype miejsce = DlugoscNaglowkaListy - odstep.size() - naglowek.size();
    QString f = firma.trimmed();
    if (f.size() > miejsce)
        f = miejsce >= NajkrotszaFirma ? f.left(miejsce - 1).trimmed() + u'…' : QString();
    return f.isEmpty() ? naglowek : f + odstep + naglowek;
}

TLisDruFor::TLisDruFor(QWidget* wlasciciel, TModulBazy* baza, TparametryPlac& parametry, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                       const Tuzytkownik& uzytkownik, TustawieniaProgramu& ustawienia, TwyborDrukuListy& wybor,
                       const QString& NazwaListy, const QString& firma)
    : QDialog(wlasciciel), Fbaza(baza), Fparametry(parametry), Fodsetki(odsetki), Fkatalog(katalog), Fuzytkownik(uzytkownik), Fustawienia(ustawienia),
      Fwybor(wybor), FnazLis(NazwaListy),
      Ffirma(firma.trimmed())
{
    setWindowTitle(FormatujTytul(QStringLiteral("Drukowanie listy  ") + NazwaListy));
    setObjectName(QStringLiteral("LisDruFor"));

    LabInfoDruk = new TInfoLabel(
        QStringLiteral("Nie drukuj listy z edytora ( przez \"Wyświetl\").  Używaj \"Drukuj\" –  przeczytaj dlaczego"),
        this);
    BtnDrkUst = new QPushButton(QStringLiteral("Drukarka"), this);
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(nullptr, this, Fnaekran, "WD+Z", {BtnDrkUst});
    BtnEkran = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;

    GrupaOpis = new QGroupBox(QStringLiteral(" Opis "), this);
    EdyNaglowek = new QLineEdit(GrupaOpis);
    EdyNaglowek->setMaxLength(DlugoscNaglowkaListy);
    EdyNaglowek->setToolTip(QStringLiteral(" umieszczany na każdej stronie wydruku"));
    EdyTytPaska = new QLineEdit(GrupaOpis);
    EdyTytPaska->setMaxLength(50);
    EdyTytPaska->setToolTip(QStringLiteral(" wpisuj zwięźle - użyj małych  liter"));
    cbDataTak = new QCheckBox(QStringLiteral("Wpisz datę "), GrupaOpis);
    cbDataTak->setChecked(true);
    EdyData = new QLineEdit(GrupaOpis);
    EdyData->setInputMask(QStringLiteral("99.99.9999; "));
    EdyData->setMaxLength(10);
    BtnData = new QPushButton(QStringLiteral("..."), GrupaOpis);
    EdyNrStrony = new QSpinBox(GrupaOpis);
    EdyNrStrony->setRange(0, 999999);
    EdyNrStrony->setValue(1);
    cbZesOsobno = new QCheckBox(QStringLiteral("Podsumowanie listy na osobnej stronie"), GrupaOpis);
    cbZesOsobno->setChecked(true);
    LabInfoPods = new TInfoLabel(QStringLiteral("Czytaj o podsumowaniu listy"), GrupaOpis);
    cboStempel = new QComboBox(GrupaOpis);
    {
        auto* u = new QGridLayout(GrupaOpis);
        u->addWidget(new QLabel(QStringLiteral("Nagłówek listy -  nagłówek strony"), GrupaOpis), 0, 0, 1, 4);
        u->addWidget(EdyNaglowek, 1, 0, 1, 4);
        u->addWidget(new QLabel(QStringLiteral("Tytuł listy przy każdym nazwisku  ( jeśli pusty nie wpisywany )"),
                                GrupaOpis),
                     2, 0, 1, 4);
        u->addWidget(EdyTytPaska, 3, 0, 1, 4);
        u->addWidget(cbDataTak, 4, 0);
        u->addWidget(new QLabel(QStringLiteral("data:"), GrupaOpis), 4, 1);
        u->addWidget(EdyData, 4, 2);
        u->addWidget(BtnData, 4, 3);
        u->addWidget(new QLabel(QStringLiteral("Numeruj\nstrony od:"), GrupaOpis), 5, 0);
        u->addWidget(EdyNrStrony, 5, 1);
        u->addWidget(cbZesOsobno, 6, 0, 1, 3);
        u->addWidget(LabInfoPods, 6, 3);
        u->addWidget(new QLabel(QStringLiteral("Stempel pod listą płac  ( wybierz z bazy )"), GrupaOpis), 7, 0, 1, 4);
        u->addWidget(cboStempel, 8, 0, 1, 4);
    }

    GrupaZakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    rbZakres0 = new QRadioButton(QStringLiteral("Aktualna osoba"), GrupaZakres);
    rbZakres1 = new QRadioButton(QStringLiteral("Komplet osób na liście"), GrupaZakres);
    rbZakres2 = new QRadioButton(QStringLiteral("Od aktualnej osoby do końca"), GrupaZakres);
    rbZakres3 = new QRadioButton(QStringLiteral("Samo podsumowanie listy"), GrupaZakres);
    {
        auto* u = new QVBoxLayout(GrupaZakres);
        for (QRadioButton* r : {rbZakres0, rbZakres1, rbZakres2, rbZakres3})
            u->addWidget(r);
    }
    RadioFont = new QGroupBox(QStringLiteral("Czcionka druku"), this);
    {
        auto* u = new QVBoxLayout(RadioFont);
        std::vector<QRadioButton*> r;
        for (const char* t : {"Większa", "Średnia", "Mniejsza"}) {
            r.push_back(new QRadioButton(QString::fromUtf8(t), RadioFont));
            u->addWidget(r.back());
        }
        RadioFontGrupa.Inicjuj(r);
        RadioFontGrupa.UstawWybrany(1);
    }

    GrupaUklad = new QGroupBox(QStringLiteral(" Układ \"paska\" wypłaty"), this);
    rbGlowny = new QRadioButton(QStringLiteral("ZALECANY  –  czytelny układ pionowy z pełnym opisem składników"),
                                GrupaUklad);
    rbOszcze = new QRadioButton(QStringLiteral("Oszczędny  –  dwie kolumny ze  zredukowanym  opisem składników"),
                                GrupaUklad);
    rbUbogi = new QRadioButton(QStringLiteral("Pasek mini  –  wierszami, tylko nazwy i kwoty  ( A4 poziomo )"),
                               GrupaUklad);
    rbGlowny->setChecked(true);
    BtnUklad = new QPushButton(QStringLiteral("Pokaż listę opcji dla wybranego powyżej układu"), GrupaUklad);
    {
        auto* u = new QVBoxLayout(GrupaUklad);
        for (QWidget* w : std::initializer_list<QWidget*>{rbGlowny, rbOszcze, rbUbogi, BtnUklad, LabInfoDruk})
            u->addWidget(w);
    }

    GrupaWysoko = new QGroupBox(QStringLiteral("Wysokość \"paska\" i margines"), this);
    cbStalyPas = new QCheckBox(QStringLiteral(" Stała wysokość paska daje \"identyczny\" układ stron  "), GrupaWysoko);
    EdyWysokosc = new QSpinBox(GrupaWysoko);
    EdyWysokosc->setRange(0, 297);
    EdyLewyMarg = new QSpinBox(GrupaWysoko);
    EdyLewyMarg->setRange(-9999, 9999);
    {
        auto* u = new QGridLayout(GrupaWysoko);
        u->addWidget(cbStalyPas, 0, 0, 1, 2);
        u->addWidget(new QLabel(QStringLiteral("wysokość paska [mm]:"), GrupaWysoko), 1, 0);
        u->addWidget(EdyWysokosc, 1, 1);
        u->addWidget(new QLabel(QStringLiteral("lewy margines [mm]:"), GrupaWysoko), 2, 0);
        u->addWidget(EdyLewyMarg, 2, 1);
    }

    auto* glowny = new QGridLayout(this);
    glowny->addWidget(GrupaUklad, 0, 0, 1, 2);
    glowny->addWidget(GrupaOpis, 1, 0, 3, 1);
    glowny->addWidget(GrupaZakres, 1, 1);
    glowny->addWidget(RadioFont, 2, 1);
    glowny->addWidget(GrupaWysoko, 3, 1);
    for (QPushButton* b : {BtnEkran, BtnDrukuj, BtnDrkUst, BtnAnuluj})
        b->setAutoDefault(false);
    glowny->addLayout(przyciski.wiersz, 4, 0, 1, 2);

    PolaczStrzezone(BtnDrkUst, &QPushButton::clicked, this, [this] { BtnDrkUstClick(); });
    PolaczStrzezone(BtnData, &QPushButton::clicked, this, [this] { BtnDataClick(); });
    PolaczStrzezone(BtnUklad, &QPushButton::clicked, this, [this] {
        const int t = WybranyUklad();
        Wymagaj(Fbaza != nullptr);
        PokazParametry(this, *Fbaza, Fparametry, Fodsetki, Fkatalog, Fuzytkownik, t == 2 ? 257 : t == 1 ? 129 : 65);
        // It read the stored parameters again: the margins shown stay those
        // the base of OK was taken with.
        DomyslneMarginesy(Fparametry);
    });
    for (QRadioButton* r : {rbGlowny, rbOszcze, rbUbogi})
        PolaczStrzezone(r, &QRadioButton::toggled, this, [this](bool w) {
            if (w) {
                UstawOrientacje();
                LadujUklad();
            }
        });
    LabInfoPods->XnaKlik = [this](TInfoLabel*) { PokazPlakat(this, cbZesOsobno, Plakat1, 520, 20, 30); };
    LabInfoDruk->XnaKlik = [this](TInfoLabel*) { PokazPlakat(this, GrupaUklad, Plakat2, 520, 5, 30); };
    LabInfoPods->setXstanAktyw(true);
    LabInfoDruk->setXstanAktyw(true);
    FormCreate();
}

void TLisDruFor::FormCreate()
{
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematOknaDruku);
    Rzakres.Inicjuj({rbZakres0, rbZakres1, rbZakres2, rbZakres3});
    TopisDokumentu brak;
    brak.IDdok = 0;
    brak.Tytul = QStringLiteral("Nie umieszczaj stempla pod listą płac");
    Fstemple = {brak};
    if (Fbaza) {
        try {
            std::vector<TopisDokumentu> s;
            Fbaza->Wydaj_StempleList(s);
            Fstemple.insert(Fstemple.end(), s.begin(), s.end());
        } catch (...) {
            ObsluzWyjatekWejscia();
        }
    }
    for (const TopisDokumentu& d : Fstemple)
        cboStempel->addItem(d.Tytul);
    cboStempel->setCurrentIndex(0);
}

void TLisDruFor::keyPressEvent(QKeyEvent* e)
{
    int klawisz = e->key();
    if (e->modifiers() == Qt::NoModifier)
        KlawiszPrzejscia(this, klawisz);
    if (klawisz == 0)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

int TLisDruFor::WybranyUklad() const { return rbOszcze->isChecked() ? 1 : rbUbogi->isChecked() ? 2 : 0; }

void TLisDruFor::UstawOrientacje() { Fpoziomo = WybranyUklad() == tu_ubogi; }

void TLisDruFor::Laduj()
{
    ULserwis().UstawAktualnyUL(Fustawienia.FormaDrukuListy);
    const int L = ULserwis().nrAktualnyUL();
    Fpoziomo = L == tu_ubogi;
    UstawRadioCicho(L == 2 ? rbUbogi : L == 1 ? rbOszcze : rbGlowny, true);
    LadujUklad();
    EdyData->setText(FdataDokumentu);
    if (FnazLis == Fwybor.OstatniaListaDruku) {
        EdyNaglowek->setText(Fwybor.NaglowekListy);
        EdyTytPaska->setText(Fwybor.TytulPaska);
    } else {
        EdyNaglowek->setText(ProponowanyNaglowekListy(Ffirma, FnazLis));
        EdyTytPaska->clear();
    }
    Rzakres.UstawWybrany(std::clamp(Fwybor.ZakresDruku, 0, 3));
    EdyNrStrony->setValue(1);
    cbZesOsobno->setChecked(Fwybor.PodsumowanieOsobno);
}

void TLisDruFor::LadujUklad()
{
    const int L = WybranyUklad();
    const TopcjeWydrukuListy& o = Opcje(Fparametry, L);
    RadioFontGrupa.UstawWybrany(L == 0 ? std::clamp(Opcje(Fparametry, 0).NumFontu, 0, 2) : 2);
    RadioFont->setEnabled(L == 0);
    EdyLewyMarg->setValue(o.LewyMarg);
    cbDataTak->setChecked(o.PiszDate);
    cbStalyPas->setChecked(o.StalyPas);
    EdyWysokosc->setValue(o.Wysokosc);
    int nr = 0;
    for (size_t i = 0; i < Fstemple.size(); ++i)
        if (Fstemple[i].IDdok == o.Nstempla)
            nr = static_cast<int>(i);
    cboStempel->setCurrentIndex(nr);
}

void TLisDruFor::Zapamietaj()
{
    const int L = WybranyUklad();
    ULserwis().UstawAktualnyUL(L);
    Fustawienia.FormaDrukuListy = ULserwis().nrAktualnyUL();
    TopcjeWydrukuListy& o = Opcje(Fparametry, L);
    o.PiszDate = cbDataTak->isChecked();
    o.NumFontu = std::max(0, RadioFontGrupa.DajWybrany());
    o.LewyMarg = EdyLewyMarg->value();
    o.StalyPas = cbStalyPas->isChecked();
    o.Wysokosc = EdyWysokosc->value();
    const int nr = std::clamp(cboStempel->currentIndex(), 0, static_cast<int>(Fstemple.size()) - 1);
    o.Nstempla = Fstemple[static_cast<size_t>(nr)].IDdok;
    FdataDokumentu = EdyData->text();
    Fwybor.NaglowekListy = EdyNaglowek->text();
    Fwybor.TytulPaska = EdyTytPaska->text();
    Fwybor.ZakresDruku = std::max(0, Rzakres.DajWybrany());
    Fwybor.PierwszaStrona = EdyNrStrony->value();
    Fwybor.PodsumowanieOsobno = cbZesOsobno->isChecked();
    Fwybor.TekstStempla.clear();
    if (o.Nstempla != 0 && Fbaza) {
        try {
            QStringList linie;
            Fbaza->Dok_WydajID_DoListy(o.Nstempla, linie);
            Fwybor.TekstStempla = linie.join(u'\n');
        } catch (...) {
            ObsluzWyjatekWejscia();
        }
    }
    Fwybor.OstatniaListaDruku = FnazLis;
    Fwybor.DrukNaEkran = Fnaekran;
}

void TLisDruFor::BtnDrkUstClick()
{
    bool poziomo = Fpoziomo;
    if (!UstawieniaDrukarki() || !UstawieniaDrukarki()(this, poziomo))
        return;
    Fpoziomo = poziomo;
    const bool ubogi = WybranyUklad() == tu_ubogi;
    if (poziomo != ubogi) {
        KomunikatOkna(this, QStringLiteral("!Ustawiono orientację arkusza niezgodną z wybranym układem.|"
                                           "Zostanie przywrócona orientacja zgodna z wybranym układem."));
        UstawOrientacje();
    }
}

void TLisDruFor::BtnDataClick()
{
    QString t = FdataDokumentu;
    Wymagaj(WybierzDateTekst && WybierzDateTekst(this, EdyData, t));
    FdataDokumentu = t;
    EdyData->setText(t);
}

bool PokazOpcjeDrukuListy(QWidget* AOwner, TModulBazy* baza, TparametryPlac& parametry, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                          const Tuzytkownik& uzytkownik, TustawieniaProgramu& ustawienia, TwyborDrukuListy& wybor,
                          const QString& NazwaListy, QString& dataDokumentu, const QString& firma)
{
    // The three layouts' options as stored now; OK stores only what the
    // clerk changed, so another workstation's change meanwhile stays.
    constexpr int maska = (1 << 6) | (1 << 7) | (1 << 8);
    // The default margins are in the base: only a margin typed is stored.
    std::optional<TpodstawaParametrow> podstawa;
    if (baza)
        podstawa = CzytajPodstaweParametrow(*baza, parametry, odsetki, katalog, maska);
    DomyslneMarginesy(parametry);
    if (podstawa)
        podstawa = PodstawaParametrow(podstawa->tekst, parametry, odsetki, katalog, maska);
    TLisDruFor f(AOwner, baza, parametry, odsetki, katalog, uzytkownik, ustawienia, wybor, NazwaListy, firma);
    f.FdataDokumentu = dataDokumentu;
    f.Laduj();
    const bool przyjete = f.exec() == QDialog::Accepted;
    if (przyjete)
        f.Zapamietaj();
    dataDokumentu = f.FdataDokumentu;
    if (!przyjete)
        return false;
    UstawieniaIO(ustawienia, 5, true);
    Wymagaj(podstawa.has_value());
    try {
        ZapiszParametry(*baza, parametry, odsetki, katalog, *podstawa);
        // What is stored is back in the variables; the list prints with the
        // margins shown.
        DomyslneMarginesy(parametry);
    } catch (const EKonfliktParametrow&) {
        // Nothing was stored and nothing prints: the options in use are the
        // stored ones again, not the refused ones.
        CzytajPodstaweParametrow(*baza, parametry, odsetki, katalog, maska);
        throw;
    }
    return true;
}
