#include "declarations/ZusRoczny.h"

#include "database/ModulCzas.h"
#include "declarations/OknaZus.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "domain/NotyPas.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int TematOknaZusRoczny = 6414;
const QColor Czarny(Qt::black);
const QColor Bialy(Qt::white);

// Kept for the program's run: the dialog reopens with them.
struct TzachowaneZusRoczny {
    int POCZ = 0, KONC = 0;
    QString ident = QStringLiteral("1");
    bool wlasnyTytul = false;
    QString tytul, podtytul;
};
TzachowaneZusRoczny& Zachowane()
{
    static TzachowaneZusRoczny z;
    return z;
}

QString MscTekst(int rm)
{
    return QStringLiteral("%1.%2").arg(MiesiacZIndeksu(rm), 2, 10, QChar(u'0')).arg(RokZIndeksu(rm));
}

QString KwotaZusRoczny(double z) { return ZloNaStr(z, 0, true, false); }

QString LiczbaZusRoczny(int n) { return n == 0 ? QString() : QString::number(n); }

const std::vector<int> SzerSkladek{200, 300, 250, 250, 250, 250, 250};
const std::vector<int> SzerSwiadczen{190, 190, 500, 420, 200, 250};
constexpr int Lewo = 10; // 1 mm

const QString PlakatZgodnosci = QStringLiteral(
    "@TZgodność danych ze stanem faktycznym|"
    "Raport musi zawierać te same dane, które płatnik przekazał w raportach imiennych programu ZUS, "
    "z późniejszymi korektami.|Za zgodność danych odpowiada wyłącznie płatnik składek.");

} // namespace

TZusRoczny::TZusRoczny(QWidget* wlasciciel, const TparamPlace& param) : QDialog(wlasciciel), Fparam(param)
{
    setObjectName(QStringLiteral("TZusRoczny"));
    setWindowTitle(QStringLiteral("Raport za okres dla ubezpieczonych"));
    auto* uklad = new QVBoxLayout(this);

    auto* grZakres = new QGroupBox(QStringLiteral(" Zakres"), this);
    grZakres->setToolTip(QStringLiteral("Wybór osoby lub grupy osób, dla których chcemy wydrukować dokument."));
    auto* ulZakres = new QVBoxLayout(grZakres);
    RbTaOsoba = new QRadioButton(QStringLiteral("Aktualnie wskazywana osoba"), grZakres);
    RbKomplet = new QRadioButton(QStringLiteral("Komplet osób figurujących w zestawieniu list"), grZakres);
    RbOdOsoby = new QRadioButton(QStringLiteral("Od wskazywanej osoby do końca zestawienia"), grZakres);
    RbTaOsoba->setChecked(true);
    for (QRadioButton* r : {RbTaOsoba, RbKomplet, RbOdOsoby}) {
        ulZakres->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool tak) {
            if (tak)
                Odswiez();
        });
    }
    auto* lnkZgodnosc = OdnosnikZus(QStringLiteral("Zgodność danych ze stanem faktycznym - obowiązki płatnika"), this);
    connect(lnkZgodnosc, &QPushButton::clicked, this,
            [lnkZgodnosc] { PokazPlakatZtytulem(lnkZgodnosc, PlakatZgodnosci, 360); });
    uklad->addWidget(grZakres);
    uklad->addWidget(lnkZgodnosc, 0, Qt::AlignLeft);

    auto* grPar = new QGroupBox(QStringLiteral(" Parametry "), this);
    auto* ulPar = new QGridLayout(grPar);
    auto miesiac = [this, grPar, ulPar](int wiersz, const QString& opis, QLabel*& lab, QPushButton*& btn, int& rm) {
        lab = new QLabel(grPar);
        lab->setFrameShape(QFrame::Panel);
        lab->setAutoFillBackground(true);
        btn = new QPushButton(QStringLiteral("..."), grPar);
        btn->setToolTip(QStringLiteral(" Zmiana daty listy "));
        ulPar->addWidget(new QLabel(opis, grPar), wiersz, 0);
        ulPar->addWidget(lab, wiersz, 1);
        ulPar->addWidget(btn, wiersz, 2);
        connect(btn, &QPushButton::clicked, this, [this, btn, &rm] {
            int indeks = rm;
            if (WybierzMiesiacIndeks(this, btn, indeks)) {
                rm = indeks;
                Odswiez();
            }
        });
    };
    miesiac(0, QStringLiteral("raport Od:"), LabOd, BtnMscOd, POCZ);
    miesiac(1, QStringLiteral("raport Do:"), LabDo, BtnMscDo, KONC);
    EdData = new QLineEdit(grPar);
    EdData->setInputMask(QStringLiteral("00.00.0000"));
    EdIdent = new QLineEdit(grPar);
    ulPar->addWidget(new QLabel(QStringLiteral("Data sporządzenia raportu"), grPar), 2, 0);
    ulPar->addWidget(EdData, 2, 1);
    ulPar->addWidget(new QLabel(QStringLiteral("Identyfikator raportu"), grPar), 3, 0);
    ulPar->addWidget(EdIdent, 3, 1);
    uklad->addWidget(grPar);

    auto* grTyt = new QGroupBox(QStringLiteral(" Tytuły "), this);
    auto* ulTyt = new QVBoxLayout(grTyt);
    ulTyt->addWidget(new QLabel(QStringLiteral("W tytułach nie wpisuj danych firmy, osoby, dat  (zawsze dodawane)"), grTyt));
    ulTyt->addWidget(new QLabel(QStringLiteral("Tytuł – ustalany automatycznie"), grTyt));
    EdTytul = new QLineEdit(grTyt);
    EdTytul->setMaxLength(100);
    ulTyt->addWidget(EdTytul);
    ulTyt->addWidget(new QLabel(QStringLiteral("Podtytuł – opcja ( nie musisz wypełniać )"), grTyt));
    EdPodtytul = new QLineEdit(grTyt);
    EdPodtytul->setMaxLength(100);
    ulTyt->addWidget(EdPodtytul);
    ChkTytUser = new QCheckBox(QStringLiteral("Chcę wpisać własny tytuł "), grTyt);
    ulTyt->addWidget(ChkTytUser);
    connect(ChkTytUser, &QCheckBox::toggled, this, [this] { Odswiez(); });
    uklad->addWidget(grTyt);

    const TprzyciskiEkranDruk przyciski =
        DodajPrzyciskiEkranDruk(uklad, this, [this](bool naEkran) { Zatwierdz(naEkran); }, "|WDZ");
    BtnEkran = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;

    UstawWygladFormy(this);
    UstawTematPomocy(this, TematOknaZusRoczny);
    for (QLabel* l : {LabOd, LabDo}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, KolorPastelInfoBis1());
        l->setPalette(p);
    }
    Fczekaj = new TDlgCzekaj(this);
}

void TZusRoczny::Odswiez()
{
    const TMPstatus& st = Fparam.Xstatus;
    int pocz = POCZ != 0 ? POCZ : st.RMpoczZes;
    int konc = KONC != 0 ? KONC : st.RMkoncZes;
    if (st.RMpoczZes > 0 && st.RMkoncZes >= st.RMpoczZes) {
        pocz = std::clamp(pocz, st.RMpoczZes, st.RMkoncZes);
        konc = std::clamp(konc, st.RMpoczZes, st.RMkoncZes);
    }
    if (konc < pocz)
        konc = pocz;
    POCZ = pocz;
    KONC = konc;
    LabOd->setText(MscTekst(POCZ));
    LabDo->setText(MscTekst(KONC));
    FtypMies = POCZ == KONC;
    FtypRoku = KONC == POCZ + 11;
    const bool wlasny = ChkTytUser->isChecked();
    EdTytul->setReadOnly(!wlasny);
    if (!wlasny) {
        if (FtypMies)
            EdTytul->setText(QStringLiteral("Informacja miesięczna dla osoby ubezpieczonej za miesiąc:  %1")
                                 .arg(MscTekst(POCZ)));
        else if (FtypRoku)
            EdTytul->setText(QStringLiteral("Informacja roczna dla osoby ubezpieczonej za miesiące:  %1 – %2")
                                 .arg(MscTekst(POCZ), MscTekst(KONC)));
        else
            EdTytul->setText(QStringLiteral("Informacja dla osoby ubezpieczonej za miesiące:  %1 – %2")
                                 .arg(MscTekst(POCZ), MscTekst(KONC)));
    }
    Fzakres = RbKomplet->isChecked() ? za_Komplet : RbOdOsoby->isChecked() ? za_odPozyc : za_taPozyc;
    BtnEkran->setEnabled(Fzakres == za_taPozyc);
}

bool TZusRoczny::SprawdzOkres()
{
    return FtypMies || FtypRoku ||
           PytanieOkAnuluj(QStringLiteral("Wybrano nietypowy okres raportu.  Czy mimo to kontynuować ?|"), 0);
}

void TZusRoczny::Zatwierdz(bool naEkran)
{
    FnaEkran = naEkran;
    if (SprawdzOkres())
        accept();
}

void TZusRoczny::Wykonaj()
{
    ZbiorDanych* place = Fparam.Place;
    if (!place)
        throw EMojeBledy(QStringLiteral("Brak otwartego zestawienia list płac."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    place->WylaczKontrolki();
    auto przywroc = qScopeGuard([&] {
        place->WlaczKontrolki();
        QApplication::restoreOverrideCursor();
        Fczekaj->hide();
    });
    if (Fzakres == za_Komplet)
        place->Pierwszy();
    if (place->Eof() || !FunPlac.JestOsoba(FunPlac.DajWyplate().Godnosc)) {
        Komunikat(QStringLiteral("XNie znaleziono nazwiska !"));
        return;
    }
    if (Fzakres == za_taPozyc) {
        RaportOsoby();
        return;
    }
    FnaEkran = false; // a group is printed only
    Fczekaj->StartAnimacji(QString(), true);
    while (!place->Eof()) {
        const Tgodnosc g = FunPlac.DajWyplate().Godnosc;
        Fczekaj->Informacja(g.Rozwin(false, QStringLiteral(" ")));
        QCoreApplication::processEvents();
        if (Fczekaj->Fanulowano || !RaportOsoby())
            break;
    }
}

bool TZusRoczny::RaportOsoby()
{
    aPlacowe.clear();
    aInfoSwa.clear();
    TrekordPlac pierwsza;
    FunPlac.DajWyplaty(aPlacowe, pierwsza);
    Fgodn = pierwsza.Godnosc;
    Fkadry = FunPlac.Fkad;
    if (!Fkadry.ZNALEZIONO) {
        const QString kom = Fgodn.Rozwin(false, QStringLiteral(" ")) +
                            QStringLiteral("|W kadrach brak tej osoby i nie można|dla niej opracować poprawnego "
                                           "raportu|");
        if (FnaEkran) {
            Komunikat(kom);
            return false;
        }
        if (!PytanieOkAnuluj(kom + QStringLiteral("|Czy drukować raport pozostałym osobom ?"), 0))
            return false;
        // Printed all the same, with the HR fields empty.
        Fkadry = TrekordKadr{};
    }
    // Benefit components first, then the register notes reported to ZUS.
    for (const TrekordPlac& p : aPlacowe) {
        const int rm = TnazwyList::WydajRM(p.NazwaListy);
        for (int i = 1; i <= p.ileSkladn; ++i) {
            TinfoSwa e;
            if (p.Skladniki[i].SwiadczZus(e.Defi)) {
                e.RM = rm;
                e.Opis = e.Defi.NazwaSw();
                aInfoSwa.push_back(e);
            }
        }
    }
    if (Fparam.MCP) {
        const TstosNotPas noty =
            Fparam.MCP->WydajStosCPrejestrEX(RokZIndeksu(POCZ), MiesiacZIndeksu(POCZ), RokZIndeksu(KONC),
                                             MiesiacZIndeksu(KONC), Fgodn, true, TzbiorPas(), QString());
        for (const TnotaPas& n : noty.aNoty)
            if (n.InExportZUS()) {
                TinfoSwa e;
                e.RM = IndeksMiesiaca(n.aRok, n.aMies);
                e.Defi.LadujNotaPas(n);
                e.Opis = n.Nazwa();
                aInfoSwa.push_back(e);
            }
    }
    StartDokumentu();
    Naglowek();
    TabelaSkladek();
    TabelaSwiadczen();
    Oswiadczenie();
    KoniecDokumentu();
    return true;
}

void TZusRoczny::Czcionki(Tfontek& normal, Tfontek& gruby, Tfontek& podkr) const
{
    normal = TMojRedit::ArDef(8, Czarny, Bialy);
    gruby = TMojRedit::ArDefB(8, Czarny, Bialy);
    podkr = TMojRedit::ArDefU(8, Czarny, Bialy);
    for (Tfontek* f : {&normal, &gruby, &podkr})
        f->nazwa = QStringLiteral("Tahoma");
}

void TZusRoczny::StartDokumentu()
{
    FED->CzyscEdytor();
    FED->MargDodaMM(10, 10, 0, 10);
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = Fgodn.Rozwin(false, QStringLiteral(" ")) + QStringLiteral(" - Informacja dla osoby ubezpieczonej");
}

void TZusRoczny::KoniecDokumentu()
{
    if (!FnaEkran)
        DrukujDokum(*FED, 0, 0, 0);
}

void TZusRoczny::Naglowek()
{
    Tfontek normal, gruby, podkr;
    Czcionki(normal, gruby, podkr);
    FED->UstawFontek(TMojRedit::ArDefB(10, Czarny, Bialy));
    FED->WierszCentr(EdTytul->text());
    if (!Przytnij(EdPodtytul->text()).isEmpty())
        FED->WierszCentr(EdPodtytul->text());
    FED->UstawFontek(TMojRedit::ArDef(9, Czarny, Bialy));
    FED->WierszCentr(QStringLiteral("Identyfikator informacji: ") + EdIdent->text() + QStringLiteral("     ") +
                     QStringLiteral("Data sporządzenia: ") + EdData->text());
    FED->WierszPusty(1);
    const std::vector<int> szer{400, 1300};
    auto wiersz = [&](const QString& opis, const QString& wartosc) {
        FED->UstawFontek(normal);
        FED->ttWiersz(Lewo, szer, QStringLiteral("00"), 8, {opis, wartosc}, QString(), false);
    };
    FED->UstawFontek(gruby);
    FED->WierszLewo(QStringLiteral(" Dane płatnika"));
    const TwartosciFirmy& f = Fparam.MP->Wartosci();
    wiersz(QStringLiteral("Nazwa skrócona:"), f.F_SKROTNAZ);
    wiersz(QStringLiteral("Numer NIP:"), f.F_NIP);
    wiersz(QStringLiteral("Numer REGON:"), f.F_REGON);
    if (f.F_OSOBAFIZ) {
        if (!Przytnij(f.O_PESEL).isEmpty())
            wiersz(QStringLiteral("Osoba, PESEL:"), UpperPL(f.O_NAZWISKO) + QStringLiteral("  ") + UpperPL(f.O_IMIE) +
                                                        QStringLiteral("    ") + f.O_PESEL);
        else
            wiersz(Przytnij(f.O_KODDOKUM) == u"1" ? QStringLiteral("Dowód osobisty:") : QStringLiteral("Paszport:"),
                   f.O_NUMDOKUM);
    }
    FED->WierszPusty(1);
    FED->UstawFontek(gruby);
    FED->WierszLewo(QStringLiteral(" Dane osoby ubezpieczonej"));
    wiersz(QStringLiteral("Nazwisko, imię:"), Fgodn.ExUrzedo(true, QStringLiteral(" ")));
    if (!Przytnij(Fkadry.Pesel).isEmpty())
        wiersz(QStringLiteral("Numer PESEL:"), Fkadry.Pesel);
    else if (!Przytnij(Fkadry.Dowod).isEmpty())
        wiersz(QStringLiteral("Dowód osobisty:"), Fkadry.Dowod);
    else if (!Przytnij(Fkadry.Paszport).isEmpty())
        wiersz(QStringLiteral("Paszport:"), Fkadry.Paszport);
    wiersz(QStringLiteral("Wymiar czasu pracy:"), Fkadry.EtatUlamekStr());
    wiersz(QStringLiteral("Kod tytułu ubezp:"), Fkadry.TytulUbezp());
    FED->WierszPusty(1);
}

void TZusRoczny::TabelaSkladek()
{
    Tfontek normal, gruby, podkr;
    Czcionki(normal, gruby, podkr);
    FED->UstawFontek(gruby);
    FED->WierszCentr(QStringLiteral("Zestawienie należnych składek na ubezpieczenia społeczne i ubezpieczenie "
                                    "zdrowotne"));
    FED->UstawFontek(normal);
    if (aPlacowe.empty()) {
        FED->WierszCentr(QStringLiteral("( Osoba nie figuruje na listach płac z zadanego okresu )"));
        return;
    }
    FED->WierszCentr(QStringLiteral("Każda wypłata osoby (nawet bez składek) jest opisana trzema wierszami tabelki."));
    FED->WierszCentr(QStringLiteral("Brak danych z jakiegoś miesiąca oznacza, że brak wypłat osoby w tym miesiącu."));
    const QString linie = QStringLiteral("1111111");
    FED->ttKreska(Lewo, SzerSkladek, 8, Czarny, linie);
    FED->ttWiersz(Lewo, SzerSkladek, linie, 8,
                  {QString(), QString(), QStringLiteral("Ubezpiecz."), QStringLiteral("Ubezpiecz."),
                   QStringLiteral("Ubezpiecz."), QStringLiteral("Ubezpiecz."), QStringLiteral("Ubezpiecz.")},
                  QString(), true);
    FED->ttWiersz(Lewo, SzerSkladek, linie, 8,
                  {QStringLiteral("Miesiąc"), QStringLiteral("Elementy"), QStringLiteral("Emerytalne"),
                   QStringLiteral("Rentowe"), QStringLiteral("Chorobowe"), QStringLiteral("Wypadkowe"),
                   QStringLiteral("Zdrowotne")},
                  QString(), true);
    FED->ttKreska(Lewo, SzerSkladek, 8, Czarny, linie);
    auto trzy = [&](const TrekordPlac& p, const QString& pierwsza, const QString& kolejne) {
        QStringList podst{pierwsza, QStringLiteral("Podstawy składek")};
        QStringList firmy{kolejne, QStringLiteral("Składki płatnika")};
        QStringList osoby{kolejne, QStringLiteral("Składki osoby")};
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Chorob, ru_Wypadk, ru_Zdrowo}) {
            podst << KwotaZusRoczny(p.Ubezpiecze[ru].podstawa);
            firmy << KwotaZusRoczny(p.Ubezpiecze[ru].WarFirmy);
            osoby << KwotaZusRoczny(p.Ubezpiecze[ru].WarOsoby);
        }
        for (const QStringList& w : {podst, firmy, osoby})
            FED->ttWiersz(Lewo, SzerSkladek, QStringLiteral("1222222"), 8, w, QString(), false);
    };
    TrekordPlac suma;
    suma.Czysc();
    for (size_t i = 0; i < aPlacowe.size(); ++i) {
        const TrekordPlac& p = aPlacowe[i];
        trzy(p, MscTekst(TnazwyList::WydajRM(p.NazwaListy)), QString());
        if (i + 1 < aPlacowe.size())
            FED->ttKreska(Lewo, SzerSkladek, 8, Czarny, linie);
        suma.DosumujRekord(p, false);
    }
    if (aPlacowe.size() > 1) {
        FED->WierszPusty(1);
        FED->UstawFontek(gruby);
        FED->WierszCentr(QStringLiteral("Sumy powyższych wartości"));
        FED->UstawFontek(normal);
        FED->ttKreska(Lewo, SzerSkladek, 8, Czarny, linie);
        trzy(suma, QStringLiteral("SUMY"), QStringLiteral("SUMY"));
    }
    FED->WierszPusty(1);
    const std::vector<int> dwie{750, 250};
    QString kod = Przytnij(aPlacowe.back().Kod30krotn);
    if (kod.isEmpty())
        kod = QStringLiteral("brak");
    else if (kod == u"1")
        kod = QStringLiteral("ubezpieczony");
    else if (kod == u"2")
        kod = QStringLiteral("płatnik");
    else if (kod == u"3")
        kod = QStringLiteral("ZUS");
    FED->ttWiersz(Lewo, dwie, QStringLiteral("02"), 8, {QStringLiteral("Łączna kwota składek płatnika:"), KwotaZusRoczny(suma.UbezpFirmy)},
                  QString(), false);
    FED->ttWiersz(Lewo, dwie, QStringLiteral("02"), 8, {QStringLiteral("Łączna kwota składek osoby:"), KwotaZusRoczny(suma.UbezpOsoby)},
                  QString(), false);
    FED->ttWiersz(Lewo, dwie, QStringLiteral("02"), 8,
                  {QStringLiteral("Informację o przekrocz. rocznej podstawy składek"), QString()}, QString(), false);
    FED->ttWiersz(Lewo, dwie, QStringLiteral("02"), 8,
                  {QStringLiteral("na ubezpieczenie emerytalne i rentowe przekazał:"), kod}, QString(), false);
}

void TZusRoczny::TabelaSwiadczen()
{
    Tfontek normal, gruby, podkr;
    Czcionki(normal, gruby, podkr);
    FED->WierszPusty(1);
    FED->UstawFontek(gruby);
    FED->WierszCentr(QStringLiteral("Zestawienie wypłaconych świadczeń i wynagrodzeń za czas absencji chorobowej"));
    FED->WierszCentr(QStringLiteral("oraz rodzaje i okresy przerw w opłacaniu składek"));
    FED->UstawFontek(normal);
    if (aInfoSwa.empty()) {
        FED->WierszCentr(QStringLiteral("( Brak wypłat i zdarzeń z zadanego okresu. )"));
        return;
    }
    FED->WierszCentr(QStringLiteral("Każdy wiersz tabelki zawiera opis jednego z powyższych zdarzeń."));
    const QString linie = QStringLiteral("111111");
    FED->ttKreska(Lewo, SzerSwiadczen, 8, Czarny, linie);
    FED->ttWiersz(Lewo, SzerSwiadczen, linie, 8,
                  {QString(), QStringLiteral("Kod"), QStringLiteral("Rodzaj"), QStringLiteral("Okres"),
                   QStringLiteral("Liczba dni"), QStringLiteral("Kwota")},
                  QString(), true);
    FED->ttWiersz(Lewo, SzerSwiadczen, linie, 8,
                  {QStringLiteral("Miesiąc"), QStringLiteral("zdarzenia"), QStringLiteral("świadczenia / przerwy"),
                   QStringLiteral("od - do"), QStringLiteral("lub wypłat"), QStringLiteral("[zł]")},
                  QString(), true);
    FED->ttKreska(Lewo, SzerSwiadczen, 8, Czarny, linie);
    for (int rm = POCZ; rm <= KONC; ++rm)
        for (const TinfoSwa& e : aInfoSwa) {
            if (e.RM != rm)
                continue;
            const int rok = RokZIndeksu(rm);
            FED->ttWiersz(Lewo, SzerSwiadczen, QStringLiteral("110112"), 8,
                          {MscTekst(rm), LiczbaZusRoczny(e.Defi.NumerSw), e.Opis,
                           DatNaStr(e.Defi.OdData(rok)) + QStringLiteral(" - ") + DatNaStr(e.Defi.DataDo(rok)),
                           LiczbaZusRoczny(e.Defi.Dni_Wyp), KwotaZusRoczny(e.Defi.Zlotych)},
                          QString(), false);
        }
}

void TZusRoczny::Oswiadczenie()
{
    Tfontek normal, gruby, podkr;
    Czcionki(normal, gruby, podkr);
    FED->WierszPusty(1);
    FED->UstawFontek(gruby);
    FED->WierszLewo(QStringLiteral("  Oświadczam, że dane zawarte w formularzu są zgodne ze stanem prawnym i "
                                   "faktycznym.  Jestem świadomy (-ma)"));
    FED->WierszLewo(QStringLiteral("  odpowiedzialności karnej za zeznanie nieprawdy lub zatajenie prawdy."));
    FED->UstawFontek(normal);
    const std::vector<int> ramka{880};
    FED->ttKreska(Lewo, ramka, 8, Czarny, QStringLiteral("1"));
    for (const QString& t : {QStringLiteral("Podpis płatnika składek lub osoby przez niego"),
                             QStringLiteral("upoważnionej oraz pieczątka adresowa płatnika"), QString(), QString(),
                             QString()})
        FED->ttWiersz(Lewo, ramka, QStringLiteral("0"), 8, {t}, QString(), false);
    FED->ttKreska(Lewo, ramka, 8, Czarny, QStringLiteral("1"));
}

bool StartZusRoczny(QWidget* okno, const TparamPlace& param, QString& dataDokumentu, bool& naEkran)
{
    auto* ed = qobject_cast<TMojRedit*>(param.FmaEdytor);
    if (!ed)
        throw EMojeBledy(QStringLiteral("Brak edytora dokumentów zestawienia list."));
    TZusRoczny d(okno, param);
    d.FED = ed;
    d.FunPlac.PrzypiszParametry(param);
    TzachowaneZusRoczny& z = Zachowane();
    d.POCZ = z.POCZ;
    d.KONC = z.KONC;
    d.EdIdent->setText(z.ident);
    d.ChkTytUser->setChecked(z.wlasnyTytul);
    if (z.wlasnyTytul)
        d.EdTytul->setText(z.tytul);
    d.EdPodtytul->setText(z.podtytul);
    d.EdData->setText(dataDokumentu);
    d.Odswiez();
    if (WykonajZodpowiedzia(&d, QStringLiteral("raport dla ubezpieczonych"), d.BtnEkran, d.BtnAnuluj) !=
        QDialog::Accepted)
        return false;
    z.POCZ = d.POCZ;
    z.KONC = d.KONC;
    z.ident = d.EdIdent->text();
    z.wlasnyTytul = d.ChkTytUser->isChecked();
    z.tytul = d.EdTytul->text();
    z.podtytul = d.EdPodtytul->text();
    dataDokumentu = d.EdData->text();
    TparSumo& ps = d.FunPlac.FPS;
    ps.Czysc();
    ps.psNrSekcPlac = se_RazemWyplat;
    ps.psRyczaltTak = true;
    ps.psTstDatList = false;
    ps.psTstRoMpocz = d.POCZ;
    ps.psTstRoMkonc = d.KONC;
    d.Wykonaj();
    naEkran = d.FnaEkran;
    return true;
}
