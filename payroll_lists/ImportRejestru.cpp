#include "payroll_lists/ImportRejestru.h"

#include "database/ModulCzas.h"
#include "dialogs/Kalendarze.h"
#include "domain/KalendarzCP.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kTytulKomunikatu = QStringLiteral("Import z rejestru");

struct TgrupaRodzajow {
    TrodzajPas lider;
    const char* nazwa;
    bool zawsze;
};
// A leader and the kind after it are one kind while the group is active.
const TgrupaRodzajow kGrupy[] = {
    {pa_GodzNadliczb50, "Godziny nadliczbowe", false},
    {pa_UrWypoczynkowy, "Urlop wypoczynkowy", true},
    {pa_UrWychowawczy11, "Urlop wychowawczy", false},
    {pa_DniNiezdChorobo, "Dni niezdolności do pracy", false},
};

TrodzajPas Partner(TrodzajPas lider) { return static_cast<TrodzajPas>(lider + 1); }

bool Oferowany(int wejscie, TrodzajPas r)
{
    const int maska = wejscie & 0xFF;
    if (maska < 1 || maska > 15)
        return true;
    const TnotaPas& n = WzoryNotPas()[r];
    return ((maska & wePraceExtra) && n.InPraceExtr()) || ((maska & weUrlopy) && (n.InUrlWypocz() || n.InUrlSpecja()))
           || ((maska & weBezSkladek) && n.InBezSkladk()) || ((maska & weZasilkowe) && n.InZasilkowe());
}

// A kind may be paired only when its periods carry no time typed for the whole
// period: merging keeps the first entry's time, so the second one's would be lost.
bool MoznaScalic(const TnotaPas& a, const TnotaPas& b, bool scalChor)
{
    if (a.Ident != b.Ident || !a.KodOk())
        return false;
    if (!a.InBezSkladk() && !a.InZasilkowe())
        return false;
    if (a.Rodzaj() == pa_DniNiezdChorobo && !scalChor)
        return false;
    if ((a.Dpas.Flagi & FlagaPasCzasOkresu) || (b.Dpas.Flagi & FlagaPasCzasOkresu))
        return false;
    return a.Dpas.DayDo() + 1 == b.Dpas.OdDay();
}

} // namespace

TCPimport::TCPimport(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("  -  import z rejestru  czasu pracy i absencji"));
    UstawTematPomocy(this, 4421);
    auto* uklad = new QVBoxLayout(this);

    Lblad = new QLabel(QStringLiteral("Treść komunikatu"), this);
    Lblad->setAlignment(Qt::AlignCenter);
    Lblad->setWordWrap(true);
    Lblad->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    Lblad->setVisible(false);
    uklad->addWidget(Lblad);

    Linfo = new QLabel(QStringLiteral("Absencja chorobowa jest zawsze dzielona na okresy wynagrodz. chorobowego i "
                                      "zasiłku chorob.  Okresy zasiłku (jeśli istnieją) są oznaczone znakiem \"@\"  "
                                      "Okresy absencji  \"przyległe\" są scalane."),
                       this);
    Linfo->setAlignment(Qt::AlignCenter);
    Linfo->setWordWrap(true);
    Linfo->setStyleSheet(QStringLiteral("QLabel { color: #00307a; } QLabel:disabled { color: gray; }"));
    uklad->addWidget(Linfo);

    auto* grupa = new QGroupBox(QStringLiteral(" Wpisy rejestru "), this);
    auto* siatkaG = new QGridLayout(grupa);
    siatkaG->addWidget(new QLabel(QStringLiteral("Miesiąc  i  rok"), grupa), 0, 0);
    auto* wierszM = new QHBoxLayout;
    Lmiesiac = new QLabel(grupa);
    Lmiesiac->setFrameShape(QFrame::Panel);
    Lmiesiac->setFrameShadow(QFrame::Sunken);
    Lmiesiac->setMinimumWidth(140);
    Bmiesiac = new QToolButton(grupa);
    Bmiesiac->setText(QStringLiteral("..."));
    Bmiesiac->setToolTip(QStringLiteral(" Zmiana daty listy "));
    wierszM->addWidget(Lmiesiac);
    wierszM->addWidget(Bmiesiac);
    wierszM->addStretch();
    siatkaG->addLayout(wierszM, 0, 1);
    siatkaG->addWidget(new QLabel(QStringLiteral("Rodzaj wpisów"), grupa), 1, 0);
    CBrodzaj = new QComboBox(grupa);
    CBrodzaj->setMinimumWidth(300);
    siatkaG->addWidget(CBrodzaj, 1, 1);
    CHgrupuj = new QCheckBox(QStringLiteral("Grupuj wpisy podobnych rodzajów"), grupa);
    CHwszystkie = new QCheckBox(QStringLiteral("Pokazuj wszystkie rodzaje wpisów"), grupa);
    siatkaG->addWidget(CHgrupuj, 2, 1);
    siatkaG->addWidget(CHwszystkie, 3, 1);
    uklad->addWidget(grupa);

    Siatka = new TjustGrid(this);
    Siatka->UstawWymiary(7, 2, 0, 1);
    Siatka->setXkolTytuly(QStringLiteral("Kod;Nazwa;Od daty;Do daty;Godzin;Minut;Znaki"));
    Siatka->setXkolSzerok(QStringLiteral("40;155;72;72;40;40;40"));
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Siatka->setMinimumHeight(160);
    uklad->addWidget(Siatka);

    auto* przyciski = new QHBoxLayout;
    Banuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    Bpozycja = new QPushButton(QStringLiteral("Importuj pozycję"), this);
    Bscal = new QPushButton(QStringLiteral("Scal okresy"), this);
    Bsuma = new QPushButton(QStringLiteral("Importuj sumę czasu"), this);
    for (QPushButton* b : {Banuluj, Bpozycja, Bscal, Bsuma}) {
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    uklad->addLayout(przyciski);
    UstawWygladFormy(this);
    resize(560, 460);

    PolaczStrzezone(Banuluj, &QPushButton::clicked, this, [this] { reject(); });
    PolaczStrzezone(Bmiesiac, &QToolButton::clicked, this, [this] {
        int m = Fmsc, r = Frok;
        if (WybierzMiesiac(this, Lmiesiac, m, FrokMax, FrokMin, r)) {
            Fmsc = m;
            Frok = r;
            Odswiez(false, false);
        }
    });
    PolaczStrzezone(CBrodzaj, &QComboBox::activated, this, [this] { Odswiez(false, false); });
    PolaczStrzezone(Bscal, &QPushButton::clicked, this, [this] {
        ScalOkresy(true);
        Odswiez(false, false);
    });
    // Set during the first refresh, before the dialog shows: that must not refresh again.
    PolaczStrzezone(CHwszystkie, &QCheckBox::toggled, this, [this](bool tak) {
        if (!isVisible() || !tak)
            return;
        Fwejscie = 0;
        Odswiez(false, true);
    });
    PolaczStrzezone(CHgrupuj, &QCheckBox::toggled, this, [this] {
        if (isVisible())
            Odswiez(false, true);
    });
    PolaczStrzezone(Bsuma, &QPushButton::clicked, this, [this] {
        Wyniki(-1);
        accept();
    });
    PolaczStrzezone(Bpozycja, &QPushButton::clicked, this, [this] {
        const int wiersz = Siatka->currentRow() + Siatka->FixedRows();
        Wyniki(std::max(wiersz, 1) - 1);
        accept();
    });
}

bool TCPimport::GrupaAktywna(TrodzajPas lider) const
{
    for (const TgrupaRodzajow& g : kGrupy)
        if (g.lider == lider)
            return g.zawsze || Fgrupuj;
    return false;
}

void TCPimport::BudujRodzaje()
{
    FsetMaster = TzbiorPas();
    for (int t = 0; t < LiczbaRodzajowPas; ++t)
        if (Oferowany(Fwejscie, static_cast<TrodzajPas>(t)))
            FsetMaster.Dodaj(static_cast<TrodzajPas>(t));
    for (const TgrupaRodzajow& g : kGrupy)
        if (GrupaAktywna(g.lider)) {
            FsetMaster.Usun(Partner(g.lider));
            if (Frodzaj == Partner(g.lider))
                Frodzaj = g.lider;
        }
}

void TCPimport::WypelnijListeRodzajow()
{
    const QSignalBlocker blokada(CBrodzaj);
    CBrodzaj->clear();
    int wybrany = -1;
    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const auto r = static_cast<TrodzajPas>(t);
        if (!FsetMaster.Zawiera(r))
            continue;
        QString tekst = TytulRodzajuPas(r);
        for (const TgrupaRodzajow& g : kGrupy)
            if (g.lider == r && GrupaAktywna(r))
                tekst = QString::fromUtf8(g.nazwa);
        if (r == Frodzaj)
            wybrany = CBrodzaj->count();
        CBrodzaj->addItem(tekst, t);
    }
    CBrodzaj->setCurrentIndex(wybrany >= 0 ? wybrany : (CBrodzaj->count() > 0 ? 0 : -1));
}

TrodzajPas TCPimport::RodzajZListy() const
{
    if (CBrodzaj->currentIndex() < 0)
        return Frodzaj;
    return static_cast<TrodzajPas>(CBrodzaj->currentData().toInt());
}

TzbiorPas TCPimport::RodzajeWziete(TrodzajPas k) const
{
    TzbiorPas z;
    for (const TgrupaRodzajow& g : kGrupy)
        if (k == Partner(g.lider) && GrupaAktywna(g.lider))
            return z;
    z.Dodaj(k);
    for (const TgrupaRodzajow& g : kGrupy)
        if (k == g.lider && GrupaAktywna(g.lider))
            z.Dodaj(Partner(g.lider));
    return z;
}

std::vector<TnotaPas> TCPimport::ListaWpisow() const
{
    std::vector<TnotaPas> lista;
    const TzbiorPas z = RodzajeWziete(Frodzaj);
    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const auto r = static_cast<TrodzajPas>(t);
        if (!z.Zawiera(r))
            continue;
        for (const TdanePas& d : Fsumy.aDane[r]) {
            TnotaPas n;
            n.Inicjuj(r);
            n.aRok = Frok;
            n.aMies = Fmsc;
            n.Ktoto = Fgodnosc;
            n.Dpas = d;
            lista.push_back(n);
        }
    }
    return lista;
}

QString TCPimport::CzytajKalendarz()
{
    Fharmon = FMCP->WydajDaneCPosoby(Frok, Fgodnosc, false);
    if (Fharmon.Wykonano)
        return QString();
    return QStringLiteral("XBrak harmonogramu osoby na rok:  %1|Import dla tego roku nie jest możliwy !").arg(Frok);
}

void TCPimport::CzytajRejestr()
{
    const TstosNotPas stos = FMCP->WydajStosCPrejestr(Frok, Fmsc, Fmsc, Fgodnosc, true, ZbiorWszystkichPas, QString());
    Fsumy.Importuj(stos.aNoty, false);
    FscalChor = true;
    if (Fsumy.pusta(pa_DniNiezdChorobo))
        return;
    int wyna = 0, zasi = 0;
    int uzyte = 0;
    if (Fmsc > 1)
        uzyte = DniChorobyPrzedMiesiacem(FMCP->WydajSumyCPrejestr(Frok, 1, Fmsc - 1, Fgodnosc, true,
                                                                  TzbiorPas{pa_DniNiezdChorobo}, QString()),
                                         Frok, Fmsc, Fharmon.DaneKalen);
    const int stop = PodzielChorobowe(Fsumy, FrekKadr, Frok, Fmsc, Fharmon.DaneKalen, uzyte, wyna, zasi);
    FscalChor = false;
    TsumkaPas& chorobowe = Fsumy.aDane[pa_DniNiezdChorobo];
    for (int i = stop + 1; i < static_cast<int>(chorobowe.size()); ++i)
        chorobowe[i].Znaki = QStringLiteral("@");
}

int TCPimport::IleWpisow() const
{
    int n = 0;
    const TzbiorPas z = RodzajeWziete(Frodzaj);
    for (int t = 0; t < LiczbaRodzajowPas; ++t)
        if (z.Zawiera(static_cast<TrodzajPas>(t)))
            n += Fsumy.ilePoz(static_cast<TrodzajPas>(t));
    return n;
}

void TCPimport::PrzepiszListe(const std::vector<TnotaPas>& lista)
{
    const TzbiorPas z = RodzajeWziete(Frodzaj);
    for (int t = 0; t < LiczbaRodzajowPas; ++t)
        if (z.Zawiera(static_cast<TrodzajPas>(t)))
            Fsumy.aDane[t].clear();
    Fsumy.ImportujDobre(lista, true);
}

int TCPimport::ScalOkresy(bool scal)
{
    std::vector<TnotaPas> lista = ListaWpisow();
    int pary = 0;
    for (int i = static_cast<int>(lista.size()) - 2; i >= 0; --i) {
        if (!MoznaScalic(lista[i], lista[i + 1], FscalChor))
            continue;
        ++pary;
        if (scal) {
            lista[i].Dpas.DataDo = lista[i + 1].Dpas.DataDo;
            lista[i + 1].Czysc();
        }
    }
    if (scal && pary > 0)
        PrzepiszListe(lista);
    return pary;
}

void TCPimport::Wyniki(int indeks)
{
    const TsumyPas kopia = Fsumy;
    std::vector<TnotaPas> lista = ListaWpisow();
    if (indeks >= 0) {
        for (int i = 0; i < static_cast<int>(lista.size()); ++i)
            if (i != indeks)
                lista[i].Czysc();
        PrzepiszListe(lista);
        lista = ListaWpisow();
    }
    Fwyniki.Czysc();
    if (lista.size() == 1) {
        const TnotaPas& n = lista.front();
        Fwyniki.Skod = QString::number(n.Ident);
        Fwyniki.Snaz = n.Nazwa();
        Fwyniki.Data1 = n.Dpas.OdData;
        Fwyniki.Data2 = n.Dpas.DataDo;
        Fwyniki.Sdat1 = DatNaStr(n.Dpas.OdData);
        Fwyniki.Sdat2 = DatNaStr(n.Dpas.DataDo);
        Fwyniki.ToZasCh = n.Rodzaj() == pa_DniNiezdChorobo && n.Dpas.Znaki == QLatin1String("@");
    }
    int bledy = 0;
    Fsumy.SumaMiesOk(RodzajeWziete(Frodzaj), Frok, Fmsc, Fharmon.DaneKalen, bledy);
    Fwyniki.Czas = Fsumy.IleTim(-1);
    Fwyniki.Ndni = Fsumy.ileDni(-1);
    Fwyniki.Nkal = Fsumy.ileKal(-1);
    Fwyniki.sInnePar(false, true);
    Fsumy = kopia;
}

bool TCPimport::ImportAutomatyczny(QString& tekst, bool& poOdczycie)
{
    poOdczycie = false;
    auto przedOdczytem = [this, &tekst](const QString& komunikat) {
        // The message's icon code stays in front of the person's name.
        QString reszta = komunikat;
        Tikony ikona = Tikony::icBrak;
        const QString kod = KodKomunikatu(reszta) ? reszta.left(1) : QString();
        WytnijKodKomunikatu(reszta, ikona);
        tekst = kod + NazwaOsoby() + QStringLiteral("|") + reszta;
        return false;
    };
    if (Frok < FrokMin || Frok > FrokMax)
        return przedOdczytem(QStringLiteral("XNieprawidłowy rok importu:  %1").arg(Frok));
    if (Fmsc < 1 || Fmsc > 12)
        return przedOdczytem(QStringLiteral("XNieprawidłowy miesiąc importu:  %1").arg(Fmsc));
    const QString brak = CzytajKalendarz();
    if (!brak.isEmpty())
        return przedOdczytem(brak);
    CzytajRejestr();
    poOdczycie = true;
    const int n = IleWpisow();
    const QString tytul = TytulRodzajuPas(Frodzaj);
    if (n == 0) {
        tekst = QStringLiteral("Brak wpisów dla:  \"%1\"  Spróbuj ustawić pole  \"Grupuj wpisy podobnych rodzajów\"  "
                               "i zobaczyć czy są wpisy podobnych rodzajów")
                    .arg(tytul);
        return false;
    }
    if (n >= 2 && FOkresTak) {
        tekst = QStringLiteral("Znaleziono kilka wpisów dla:  \"%1\"  Wybierz jeden z nich lub spróbuj scalić okresy, "
                               "aby zmniejszyć liczbę wpisów")
                    .arg(tytul);
        return false;
    }
    Wyniki(-1);
    return true;
}

void TCPimport::Odswiez(bool poczatek, bool przebuduj)
{
    if (poczatek) {
        setWindowTitle(FormatujTytul(NazwaOsoby() + QStringLiteral("  -  import z rejestru  czasu pracy i absencji")));
        const QSignalBlocker b1(CHwszystkie), b2(CHgrupuj);
        CHwszystkie->setChecked(Fwejscie == 0);
        CHgrupuj->setChecked(Fgrupuj);
    } else {
        Lblad->clear();
    }
    if (poczatek || przebuduj) {
        Fgrupuj = CHgrupuj->isChecked();
        CHwszystkie->setEnabled(Fwejscie != 0);
        BudujRodzaje();
        WypelnijListeRodzajow();
    }
    const bool zmianaRoku = poczatek || Frok != FrokOld;
    const bool zmianaMsc = zmianaRoku || Fmsc != FmscOld;
    Frok = std::clamp(Frok, FrokMin, FrokMax);
    Fmsc = std::clamp(Fmsc, 1, 12);
    FrokOld = Frok;
    FmscOld = Fmsc;
    Lmiesiac->setText(NazwyMiesiecy.value(Fmsc - 1) + QStringLiteral("  ") + QString::number(Frok));
    Bscal->setEnabled(false);
    Bpozycja->setEnabled(false);
    Bsuma->setEnabled(false);
    if (zmianaRoku) {
        const QString brak = CzytajKalendarz();
        if (!brak.isEmpty())
            KomunikatOknaNagl(this, kTytulKomunikatu, brak);
    }
    if (zmianaMsc)
        CzytajRejestr();
    Frodzaj = RodzajZListy();
    WypelnijSiatke();
    const bool sa = Fharmon.Wykonano && IleWpisow() > 0;
    Bpozycja->setEnabled(sa);
    Bsuma->setEnabled(sa && !FOkresTak);
    Bscal->setEnabled(sa && ScalOkresy(false) > 0);
}

void TCPimport::WypelnijSiatke()
{
    const std::vector<TnotaPas> lista = ListaWpisow();
    Siatka->UstawWymiary(7, 2, 0, 1);
    Siatka->LadujWiersz(1, QStringLiteral(";;;;;;"), false);
    bool chorobowa = false;
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const TnotaPas& n = lista[i];
        if (Siatka->RowCount() < i + 2)
            Siatka->UstawWymiary(7, i + 2, 0, 1);
        Siatka->LadujWiersz(i + 1,
                            QStringLiteral("%1;%2;%3;%4;%5;%6;%7")
                                .arg(n.Ident)
                                .arg(n.Nazwa(), n.Dpas.sOdData(false), n.Dpas.sDataDo(false))
                                .arg(n.Dpas.Godzin)
                                .arg(n.Dpas.Minut)
                                .arg(n.Dpas.Znaki),
                            false);
        chorobowa = chorobowa || n.Rodzaj() == pa_DniNiezdChorobo;
    }
    Linfo->setEnabled(chorobowa);
    if (Siatka->rowCount() > 0)
        Siatka->setCurrentCell(0, 0);
}

QString TCPimport::Podsumowanie() const
{
    const QString t = QStringLiteral("\t");
    return QStringList{QStringLiteral("                  Wyniki importu:"),
                       QStringLiteral("Kod pozycji ..................") + t + Fwyniki.Skod,
                       QStringLiteral("Nazwa pozycji ..............") + t + Fwyniki.Snaz + QStringLiteral(" "),
                       QStringLiteral("Okres  Od - Do .............") + t + Fwyniki.Sdat1 + QStringLiteral(" - ")
                           + Fwyniki.Sdat2,
                       QStringLiteral("Godziny : minuty ...........") + t + Fwyniki.Sczas,
                       QStringLiteral("Liczba godzin ...............") + t + QString::number(Fwyniki.Fgodz, 'f', 2),
                       QStringLiteral("Dni pracy/absencji .........") + t + QString::number(Fwyniki.Ndni),
                       QStringLiteral("Dni kalendarzowe ..........") + t + QString::number(Fwyniki.Nkal),
                       QStringLiteral("Dni normatywne ............") + t + QStringLiteral("obliczane po imporcie")}
        .join(QLatin1Char('|'));
}

int DniChorobyPrzedMiesiacem(TsumyPas wczesniej, int rok, int msc, const TcpRoku& kalen)
{
    if (msc <= 1)
        return 0;
    int bledy = 0;
    wczesniej.SumaRokuOk(TzbiorPas{pa_DniNiezdChorobo}, rok, 1, msc - 1, kalen, bledy);
    return wczesniej.ileKal(-1);
}

int PodzielChorobowe(TsumyPas& sumy, const TrekordKadr& osoba, int rok, int msc, const TcpRoku& kalen,
                     int dniWczesniej, int& dniWyna, int& dniZasi)
{
    int stop = -1;
    sumy.BilansChorobowy(rok, msc, osoba.MaxDniWynChor(rok), kalen, dniWczesniej, dniWyna, dniZasi, stop);
    return stop;
}

bool ImportujZRejestru(QWidget* wlasciciel, const TrekordKadr& osoba, int wejscie, TrodzajPas& rodzaj,
                       bool okresTak, bool bezDialogu, bool grupuj, bool blokMies, int rok, int msc,
                       TModulCzas& MCP, TdanePcp& wynik)
{
    wynik.Czysc();
    TCPimport okno(wlasciciel);
    okno.FrekKadr = osoba;
    okno.Fgodnosc = osoba.Godnosc;
    okno.Fwejscie = wejscie;
    okno.Frodzaj = rodzaj;
    okno.FOkresTak = okresTak;
    okno.Fgrupuj = grupuj;
    okno.FblokMies = blokMies;
    okno.Frok = rok;
    okno.Fmsc = msc;
    okno.FMCP = &MCP;
    okno.BudujRodzaje();
    okno.Fharmon.Czysc();
    ZakresLatKalendarza(okno.FrokMin, okno.FrokMax);

    if (bezDialogu) {
        // The automatic import counts the preselected kind itself, offered or not.
        QString tekst;
        bool poOdczycie = false;
        if (okno.ImportAutomatyczny(tekst, poOdczycie)) {
            wynik = okno.Fwyniki;
            rodzaj = okno.Frodzaj;
            return true;
        }
        if (!poOdczycie) {
            KomunikatOknaNagl(wlasciciel, kTytulKomunikatu, tekst);
            return false;
        }
        okno.Odswiez(true, false);
        okno.Lblad->setText(tekst);
        okno.Lblad->setVisible(true);
    } else {
        okno.Odswiez(true, false);
    }
    if (okno.exec() != QDialog::Accepted)
        return false;
    wynik = okno.Fwyniki;
    rodzaj = okno.Frodzaj;
    KomunikatOknaNagl(wlasciciel, kTytulKomunikatu, okno.Podsumowanie());
    return true;
}
