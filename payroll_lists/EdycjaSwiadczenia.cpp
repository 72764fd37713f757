#include "payroll_lists/EdycjaSwiadczenia.h"

#include "database/ModulCzas.h"
#include "database/ModPlacePrv.h"
#include "database/ModulKadry.h"
#include "dialogs/Kontekst.h"
#include "domain/HarmonogramCP.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/ImportRejestru.h"
#include "payroll_lists/OkresZus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kSpisKodow[] = {
    "      ŚWIADCZENIA ZUS",
    "212   zasiłek wyrównawczy z ubezpieczenia chorobowego",
    "214   zasiłek wyrównawczy z ubezpieczenia wypadkowego",
    "215   wyrównanie zasiłku wyrównawczego z ubezp.chorobow.",
    "216   wyrównanie zasiłku wyrównawczego z ubezp.wypadkow.",
    "      ŚWIADCZENIA i PRZERWY",
    "311   zasiłek macierzyński z ubezp. chorobowego za okres urlopu macierzyń. lub na warunkach url. macierzyń.",
    "312   zasiłek opiekuńczy z ubezpieczenia chorobowego",
    "313   zasiłek chorobowy z ubezpieczenia chorobowego",
    "314   zasiłek chorobowy z ubezpieczenia wypadkowego",
    ("315   wyrównanie zasiłku macierzyń. z ubezp. chorobowego za okres urlopu macierzyń. lub urlopu na warunkach "
     "urlopu macierzyń."),
    "316   wyrównanie zasiłku opiekuńczego z ubezp.chorobowego",
    "317   wyrównanie zasiłku chorobowego z ubezp.chorobowego",
    "318   wyrównanie zasiłku chorobowego z ubezp.wypadkowego",
    "319   zasiłek macierzyński z ubezpieczenia chorobowego za okres urlopu rodzicielskiego",
    "320   wyrównanie zasiłku macierzyń. z ubezp.chorobowego za okres urlopu rodzicielskiego",
    "321   świadczenie rehabilitacyjne z ubezp. chorobowego",
    "322   świadczenie rehabilitacyjne z ubezp. wypadkowego",
    "323   wyrównanie świadcz. rehabilitac. z ubezp.chorobowego",
    "324   wyrównanie świadcz. rehabilitac. z ubezp.wypadkowego",
    "327   zasiłek macierzyński z ubezpieczenia chorobowego za okres urlopu ojcowskiego",
    "328   wyrównanie zasiłku macierzyń. z ubezp.chorobowego za okres urlopu ojcowskiego",
    "329   podwyższenie zasiłku macierzyńskiego do kwoty świadczenia rodzicielskiego",
    "331   wynagrodzenie za czas niezdolności do pracy z powodu choroby, finansowane ze środków pracodawcy",
    "332   wynagrodzenie za czas niezdolności do pracy z powodu choroby, finansowane ze środków FGŚP",
    "335   wyrównanie wynagrodz. za czas niezdolności do pracy z powodu choroby, finans. ze środk. pracodawcy",
    "336   wyrównanie wynagrodz. za czas niezdolności do pracy z powodu choroby, finansowane ze środków FGŚP",
    "337   zasiłek macierzyński z ubezp. chorobowego za okres urlopu rodzicielskiego - ustawa \"Za życiem\"",
    "338   zasiłek macierzyński z ubezp. chorobowego za okres urlopu rodzicielskiego - dodatkowe 9 tygodni",
    "339   wyrównanie zasiłku macierzyń. z ubezp.chorobowego - urlop rodzicielski - ustawa \"Za życiem\"",
    "340   wyrównanie zasiłku macierzyń. z ubezp.chorobowego - urlop dodatkowe 9 tygodni",
    "350   inne świadczenia i przerwy",
};

const QString kBrakOsobyEdycjaSwiadczenia = QStringLiteral("XW kadrach nie znaleziono tego nazwiska");

// Sick pay of the employer or of the guarantee fund: a pay component, counted by days.
bool WynagrodzenieChorobowe(const TdefiAbsSwiadcz& d) { return d.InSwiadFirmy() || d.InSwiadFgwSw(); }

} // namespace

TrodzajPas RodzajRejestruSwiadczenia(const TdefiAbsSwiadcz& d)
{
    if (d.InZasMacierz())
        return pa_UrMacierzynski;
    if (d.InZasOpiekun())
        return pa_UrOpiekunczyZus;
    if (d.InChorobowe())
        return pa_DniNiezdChorobo;
    if (d.InWypadkowe())
        return pa_DniNiezdWypadko;
    return pa_InnyOkresSwiad;
}

bool CzytajOsobeWyplaty(const TparamPlace& param, Tgodnosc& godnosc, TrekordKadr& rekord)
{
    if (auto* m = dynamic_cast<TModPlacePrv*>(param.MP); m && m->Place->Aktywny() && !m->Place->Pusty())
        godnosc = m->WydajGodnosc();
    rekord.Czysc();
    if (param.MK)
        param.MK->RSkadryStandard(godnosc, rekord);
    if (rekord.Godnosc.IDosoby == 0)
        return false;
    godnosc = rekord.Godnosc;
    return true;
}

ThakHarmonogramuOkresu& HakHarmonogramuOkresu()
{
    static ThakHarmonogramuOkresu hak;
    return hak;
}

const QString& SpisKodowSwiadczen()
{
    static const QString spis = [] {
        QStringList l{QStringLiteral("        ")};
        for (const char* s : kSpisKodow)
            l << QString::fromUtf8(s);
        return l.join(QLatin1Char('|'));
    }();
    return spis;
}

TLisEdyAbsenc::TLisEdyAbsenc(QWidget* rodzic, const TparamPlace& param) : QDialog(rodzic), FparPla(param)
{
    UstawTematPomocy(this, 5170);
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    auto etykieta = [this](const char* tekst) {
        return new QLabel(QString::fromUtf8(tekst).replace(QLatin1Char('|'), QLatin1Char('\n')), this);
    };

    Ekod = new QLineEdit(this);
    Ekod->setMaxLength(3);
    Ekod->setFixedWidth(50);
    Ekod->setFocusPolicy(Qt::ClickFocus);
    Ekod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), Ekod));
    Bkod = new QToolButton(this);
    Bkod->setText(QStringLiteral("..."));
    Lnazwa = new QLabel(this);
    Lnazwa->setFrameShape(QFrame::Panel);
    Lnazwa->setFrameShadow(QFrame::Sunken);
    Lnazwa->setMinimumWidth(220);
    auto* wierszKod = new QHBoxLayout;
    wierszKod->addWidget(Ekod);
    wierszKod->addWidget(Bkod);
    wierszKod->addStretch();
    siatka->addWidget(etykieta("Kod ZUS"), 0, 0);
    siatka->addLayout(wierszKod, 0, 1);
    siatka->addWidget(etykieta("Nazwa świadczenia"), 1, 0);
    siatka->addWidget(Lnazwa, 1, 1);

    Eod = new QLineEdit(this);
    Edo = new QLineEdit(this);
    UstawPoleOkresuZus(Eod);
    UstawPoleOkresuZus(Edo);
    siatka->addWidget(etykieta("okres  Od|dzień.mies."), 2, 0);
    siatka->addWidget(Eod, 2, 1);
    siatka->addWidget(etykieta("okres   Do|dzień.mies."), 3, 0);
    siatka->addWidget(Edo, 3, 1);
    Edni = new QLineEdit(this);
    Edni->setMaxLength(2);
    Edni->setFixedWidth(40);
    Edni->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Edni));
    siatka->addWidget(etykieta("Liczba dni|lub wypłat"), 4, 0);
    siatka->addWidget(Edni, 4, 1);
    uklad->addLayout(siatka);

    Brejestr = new QPushButton(QStringLiteral(" Importuj czas i okres z rejestru "), this);
    Bharmon = new QPushButton(QStringLiteral(" Harmonogram pracy osoby "), this);
    CHreczny = new QCheckBox(QStringLiteral("Import \"ręczny\" z dialogiem"), this);
    auto* wierszImp = new QHBoxLayout;
    wierszImp->addWidget(Brejestr);
    wierszImp->addWidget(Bharmon);
    uklad->addLayout(wierszImp);
    uklad->addWidget(etykieta("Czas importuj z rejestru - zalecane|Jeśli rej. pusty, użyj  harmonogramu"));
    uklad->addWidget(CHreczny);

    auto* objasnienie = new QLabel(
        QStringLiteral("Opcjonalna informacja o świadczeniu dla raportu  ZUS - RSA.\n"
                       "Wpisać tylko wtedy, jeśli  świadczenie nie wystąpiło jako składnik płacy na karcie  "
                       "\"Składniki\".\n"
                       "      Jeśli okres świadczenia jest absencją to musi być też zapisany w rejestrze czasu pracy "
                       "i absencji.\n"
                       "       Często pole \"liczba dni\" ma być puste lub równe \"0\". Gdy wymagana jest liczba "
                       "wypłat, należy wpisać \"0\"."),
        this);
    objasnienie->setWordWrap(true);
    objasnienie->setFrameShape(QFrame::Panel);
    uklad->addWidget(objasnienie);

    auto* przyciski = new QHBoxLayout;
    Bok = new QPushButton(QStringLiteral("OK"), this);
    Banuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch();
    przyciski->addWidget(Bok);
    przyciski->addWidget(Banuluj);
    uklad->addLayout(przyciski);
    UstawWygladFormy(this);
    resize(520, sizeHint().height());

    PolaczStrzezone(Bkod, &QToolButton::clicked, this, [this] { WybierzKod(); });
    PolaczStrzezone(Brejestr, &QPushButton::clicked, this, [this] { ImportujZRejestru(); });
    PolaczStrzezone(Bharmon, &QPushButton::clicked, this, [this] { ImportujZHarmonogramu(); });
    PolaczStrzezone(Bok, &QPushButton::clicked, this, [this] {
        if (Zatwierdz())
            accept();
    });
    PolaczStrzezone(Banuluj, &QPushButton::clicked, this, [this] { reject(); });
}

int TLisEdyAbsenc::RokListy() const { return FparPla.Xstatus.RokListy; }

void TLisEdyAbsenc::Wypelnij()
{
    JestWKadrach = CzytajOsobeWyplaty(FparPla, Fgodnosc, FrekKadr);
    if (!JestWKadrach)
        KomunikatOkna(this, kBrakOsobyEdycjaSwiadczenia);
    setWindowTitle(Fgodnosc.nazwisko + QStringLiteral("  - info o świadczeniach"));
    Ekod->setText(FdefSwiadcz.Pusty() ? QString() : FdefSwiadcz.sNumerSw());
    Lnazwa->setText(FdefSwiadcz.Pusty() ? QString() : FdefSwiadcz.NazwaSw());
    Eod->setText(PoleOkresuZus(FdefSwiadcz.Od_Dnia));
    Edo->setText(PoleOkresuZus(FdefSwiadcz.Do_Dnia));
    Edni->setText(FdefSwiadcz.Pusty() ? QString() : QString::number(FdefSwiadcz.Dni_Wyp));
}

void TLisEdyAbsenc::WybierzKod()
{
    QString opis, kod = Ekod->text();
    if (!WybierzKontekst(this, SpisKodowSwiadczen(), 3, 400, 8, 0, Ekod, opis, kod))
        return;
    const int n = kod.trimmed().toInt();
    if (n <= 0)
        return;
    Ekod->setText(QString::number(n));
    FdefSwiadcz.InicKod(n);
    Lnazwa->setText(FdefSwiadcz.NazwaSw());
}

void TLisEdyAbsenc::ImportujZRejestru()
{
    WymagajKomunikatOkna(this, JestWKadrach, kBrakOsobyEdycjaSwiadczenia);
    TdefiAbsSwiadcz d;
    WymagajKomunikatOkna(this, d.InicKod(Ekod->text().toInt()), QStringLiteral("Zacznij od wprowadzenia poprawnego kodu ZUS"));
    WymagajKomunikat(FparPla.MCP != nullptr, QStringLiteral("XBrak dostępu do rejestru czasu pracy"));
    TrodzajPas rodzaj = RodzajRejestruSwiadczenia(d);
    const bool bezDialogu = !CHreczny->isChecked() && !d.InZasMacierz();
    TdanePcp wynik;
    if (!::ImportujZRejestru(this, FrekKadr, weZasilkowe, rodzaj, true, bezDialogu, false, false, RokListy(),
                             FparPla.Xstatus.MscListy, *FparPla.MCP, wynik))
        return;
    WstawWynik(wynik);
}

void TLisEdyAbsenc::ImportujZHarmonogramu()
{
    WymagajKomunikatOkna(this, JestWKadrach, kBrakOsobyEdycjaSwiadczenia);
    TdefiAbsSwiadcz d;
    WymagajKomunikatOkna(this, d.InicKod(Ekod->text().toInt()), QStringLiteral("Zacznij od wprowadzenia poprawnego kodu ZUS"));
    WymagajKomunikat(FparPla.MCP != nullptr, QStringLiteral("XBrak dostępu do harmonogramów"));
    const TharmonCP harmon = FparPla.MCP->WydajDaneCPosoby(RokListy(), Fgodnosc, true);
    WymagajProgramu(static_cast<bool>(HakHarmonogramuOkresu()), QStringLiteral("harmonogram okresu"));
    TdanePcp wynik;
    if (!HakHarmonogramuOkresu()(Eod, harmon, FparPla.Xstatus.MscListy, wynik))
        return;
    WstawWynik(wynik);
}

void TLisEdyAbsenc::WstawWynik(const TdanePcp& wynik)
{
    Eod->setText(DatNaStr(wynik.Data1).left(5));
    Edo->setText(DatNaStr(wynik.Data2).left(5));
    TdefiAbsSwiadcz d;
    d.InicKod(Ekod->text().toInt());
    if (d.NumerSw == KodAbsencSwiadcz(as_InneSwiadczenia) || WynagrodzenieChorobowe(d)) {
        Edni->setText(QString::number(wynik.Nkal));
    } else {
        Edni->setText(QStringLiteral("0"));
        KomunikatOkna(this, d.InOpisDniami()
                                ? QStringLiteral("To świadczenie wymaga wpisania liczby dni, ale|przy braku kwot w pole "
                                                 "należy wpisać wartość  \"0\".")
                                : QStringLiteral("Dla tego świadczenia zamiast dni wpisujemy ilość wypłat|ale  przy "
                                                 "braku kwot w pole należy wpisać wartość  \"0\"."));
    }
    FcalcCzas = true;
}

bool TLisEdyAbsenc::Pytanie(const QString& tekst) { return PytanieMimoTo(this, tekst); }

bool TLisEdyAbsenc::Zatwierdz()
{
    // 1. The entry takes what is typed.
    TdefiAbsSwiadcz d;
    const bool znany = d.InicKod(Ekod->text().toInt());
    d.Od_Dnia = CyfryOkresuZus(Eod->text());
    d.Do_Dnia = CyfryOkresuZus(Edo->text());
    const bool dniPuste = Edni->text().trimmed().isEmpty();
    d.Dni_Wyp = Edni->text().trimmed().toInt();
    d.InneRob = 0;
    d.Wolne2z.clear();
    TabsencSwiadcz r;
    // 2.
    if (!znany || !RodzajAbsencSwiadcz(d.NumerSw, r)) {
        KomunikatOkna(this, QStringLiteral("XBrak kodu ZUS lub nieznany kod ZUS"));
        return false;
    }
    // 3.
    if (WynagrodzenieChorobowe(d)
        && !Pytanie(QStringLiteral("XTO  JEST  SKŁADNIK  WYNAGRODZENIA !|Jeśli wpisano go z tym kodem na liście|płac, "
                                   "to będzie z listy raportowany na|dokumencie ZUS RSA.||W takim przypadku NIE "
                                   "RAPORTUJ GO |PONOWNIE ( podwójnie ) z tej planszy.|")))
        return false;
    // 4.
    if (!OkresZusPrzyjety(this, d.Od_Dnia, d.Do_Dnia, RokListy()))
        return false;
    // 5.
    if (d.Dni_Wyp >= 100) {
        KomunikatOkna(this, QStringLiteral("!Liczba dni przekracza  99 !"));
        return false;
    }
    // 6.
    if (d.NumerSw != KodAbsencSwiadcz(as_InneSwiadczenia)) {
        if (WynagrodzenieChorobowe(d)) {
            if (dniPuste
                && !Pytanie(QStringLiteral("XPole  \"Liczba dni lub wypłat\"  nie może|być puste  ( ale może zawierać "
                                           "zero ).|Jeśli wartość pola jest większa od zera,|to musi być zgodna z "
                                           "okresem  Od: Do:")))
                return false;
        } else if (d.Dni_Wyp != 0
                   && !Pytanie(QStringLiteral("XPole \"Liczba dni lub wypłat\" powinno|być puste lub zawierać cyfrę "
                                              "\"zero\"")))
            return false;
    }
    // 7.
    if (d.Dni_Wyp > 0 && d.InOpisDniami() && !FcalcCzas
        && !Pytanie(QStringLiteral("Liczba dni może być niezgodna z okresem|\"Od:  Do:\", ponieważ nie dokonano importu|"
                                   "z rejestru  i  nie użyto harmonogramu|Zgodność ta nie jest testowana")))
        return false;
    FdefSwiadcz = d;
    return true;
}

bool EdytujAbsencje(QWidget* lista, const TparamPlace& param, TdefiAbsSwiadcz& wpis)
{
    TLisEdyAbsenc okno(lista, param);
    okno.FdefSwiadcz.Czysc();
    if (!wpis.Pusty())
        okno.FdefSwiadcz = wpis;
    okno.Wypelnij();
    if (okno.exec() != QDialog::Accepted)
        return false;
    wpis = okno.FdefSwiadcz;
    return true;
}
