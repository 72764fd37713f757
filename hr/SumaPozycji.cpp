/*
 * Sums one register kind's time, work days and calendar days for one person over a month range of
 * one year. The chosen kind, year and months live in a program-wide static, so each opening starts
 * from the previous choice. Every change writes that memory and calls Wypelnij, which normalises
 * it and recomputes the totals. Kinds that have functions of their own are left out of the pick
 * list and refused by UstawKod. LinieKodowRejestru builds the grouped code list used for the
 * choice.
 */
#include "hr/SumaPozycji.h"

#include "database/ModulCzas.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kontekst.h"
#include "domain/KalendarzCP.h"
#include "domain/SumyPas.h"
#include "framework/core/Bledy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Daty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int TematSumy = 4651;

// Kept for the life of the program: year 0 is the current year, last month 0 the current month.
struct TpamiecSumy {
    int rok = 0;
    int msc1 = 1;
    int msc2 = 0;
    int kod = 0;
};
TpamiecSumy& PamiecSumaPozycji()
{
    // Created on first use and shared by every dialog opened afterwards.
    static TpamiecSumy p;
    return p;
}

// These kinds have functions of their own: leave, maternity, sickness and accident.
bool Wylaczony(TrodzajPas r)
{
    return r == pa_UrWypoczynkowy || r == pa_UrWypoczGodzin || r == pa_UrMacierzynski || r == pa_DniNiezdChorobo
           || r == pa_DniNiezdWypadko;
}

// Zeros are replaced by today's year and month, and the year is clamped to the calendar range; max
// keeps the bounds ordered for std::clamp. The last month never precedes the first, so msc1 9 with
// msc2 4 becomes 9 to 9.
void Normalizuj()
{
    TpamiecSumy& p = PamiecSumaPozycji();
    const TDataSeryjna dzis = Dzisiaj();
    if (p.rok == 0)
        p.rok = RokDaty(dzis);
    if (p.msc1 == 0)
        p.msc1 = 1;
    if (p.msc2 == 0)
        p.msc2 = MscDaty(dzis);
    int rokMin = 0, rokMax = 0;
    ZakresLatKalendarza(rokMin, rokMax);
    p.rok = std::clamp(p.rok, rokMin, std::max(rokMin, rokMax));
    p.msc1 = std::clamp(p.msc1, 1, 12);
    p.msc2 = std::clamp(p.msc2, p.msc1, 12);
}

// For example, 3 gives "03".
QString Dwucyfrowo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

// The next Normalizuj fills the zeros from today's date.
void PrzywrocSumePozycji() { PamiecSumaPozycji() = TpamiecSumy{}; }

TKadCPsumEle::TKadCPsumEle(QWidget* wlasciciel, const TrekordKadr& R, TModulCzas& MCP)
    : QDialog(wlasciciel)
    , FRkadr(R)
    , FMCP(MCP)
{
    setObjectName(QStringLiteral("TKadCPsumEle"));
    setWindowTitle(QStringLiteral("Suma wybranej pozycji rejestru czasu pracy i absencji"));
    auto* uklad = new QVBoxLayout(this);
    auto* osoba = new QLabel(R.Godnosc.nazwisko + QLatin1Char(' ') + R.Godnosc.imie, this);
    QFont f = osoba->font();
    f.setBold(true);
    osoba->setFont(f);
    uklad->addWidget(osoba);

    const auto panel = [this] {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(40);
        return l;
    };
    const auto trzy = [this] {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        return b;
    };
    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Pozycja rejestru:"), this), 0, 0);
    PanKod = panel();
    BtnKod = trzy();
    PanNazwa = panel();
    PanNazwa->setMinimumWidth(320);
    siatka->addWidget(PanKod, 0, 1);
    siatka->addWidget(BtnKod, 0, 2);
    siatka->addWidget(PanNazwa, 0, 3, 1, 4);
    siatka->addWidget(new QLabel(QStringLiteral("Od miesiąca:"), this), 1, 0);
    PanMsc1 = panel();
    BtnMsc1 = trzy();
    BtnMsc1->setToolTip(QStringLiteral(" Zmiana miesiąca "));
    siatka->addWidget(PanMsc1, 1, 1);
    siatka->addWidget(BtnMsc1, 1, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Do miesiąca:"), this), 1, 3);
    PanMsc2 = panel();
    BtnMsc2 = trzy();
    BtnMsc2->setToolTip(QStringLiteral(" Zmiana miesiąca "));
    siatka->addWidget(PanMsc2, 1, 4);
    siatka->addWidget(BtnMsc2, 1, 5);
    PanRok = panel();
    siatka->addWidget(PanRok, 1, 6);
    uklad->addLayout(siatka);
    auto* label = new QLabel(QStringLiteral("NIE są dostępne:\nUrlop wypoczynkowy i macierzyński, niezdolności "
                                            "chorobowa i wypadkowa.\nDo sumowania tych pozycji użyj innych funkcji z "
                                            "menu kadry - \"Dokument\"."),
                             this);
    uklad->addWidget(label);

    auto* wyniki = new QFormLayout;
    const auto pole = [this] {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        return e;
    };
    EdyCzas = pole();
    EdyDni = pole();
    EdyKal = pole();
    wyniki->addRow(QStringLiteral("czas"), EdyCzas);
    wyniki->addRow(QStringLiteral("dni pracy"), EdyDni);
    wyniki->addRow(QStringLiteral("dni kalend."), EdyKal);
    uklad->addLayout(wyniki);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    dol->addWidget(BtnZamknij);
    uklad->addLayout(dol);

    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    PolaczStrzezone(BtnKod, &QToolButton::clicked, this, [this](bool) { WybierzKod(); });
    PolaczStrzezone(BtnMsc1, &QToolButton::clicked, this, [this](bool) { WybierzMiesiac(true); });
    PolaczStrzezone(BtnMsc2, &QToolButton::clicked, this, [this](bool) { WybierzMiesiac(false); });
    UstawTematPomocy(this, TematSumy);
}

void TKadCPsumEle::Wypelnij()
{
    Normalizuj();
    const TpamiecSumy& p = PamiecSumaPozycji();
    TrodzajPas rodzaj = pa_InnyOkresSwiad;
    const bool znany = RodzajPasZKodu(p.kod, rodzaj);
    PanKod->setText(QString::number(p.kod));
    PanNazwa->setText(QStringLiteral("  ")
                      + (znany ? TytulRodzajuPas(rodzaj) : QStringLiteral("Nieznany ( nierozpoznany ) typ okresu !")));
    PanMsc1->setText(Dwucyfrowo(p.msc1));
    PanMsc2->setText(Dwucyfrowo(p.msc2));
    PanRok->setText(QString::number(p.rok));
    EdyCzas->clear();
    EdyDni->clear();
    EdyKal->clear();
    // Before a kind is chosen there is nothing to sum.
    if (!znany)
        return;
    // SumaRokuOk receives a set holding only this kind, the month range and the schedule's
    // calendar data. The three totals are then read at index 0.
    const TharmonCP harm = FMCP.WydajDaneCPosoby(p.rok, FRkadr.Godnosc, true);
    TsumyPas sumy = FMCP.WydajSumyCPrejestr(p.rok, p.msc1, p.msc2, FRkadr.Godnosc, false, TzbiorPas{}, QString());
    int bledy = 0;
    sumy.SumaRokuOk(TzbiorPas{rodzaj}, p.rok, p.msc1, p.msc2, harm.DaneKalen, bledy);
    EdyCzas->setText(MinutyNaStr(sumy.IleTim(0), true, true, QStringLiteral(":")));
    EdyDni->setText(QString::number(sumy.ileDni(0)));
    EdyKal->setText(QString::number(sumy.ileKal(0)));
}

// An unknown or excluded code is ignored and the previous choice stays.
void TKadCPsumEle::UstawKod(int kod)
{
    TrodzajPas r;
    if (!RodzajPasZKodu(kod, r) || Wylaczony(r))
        return;
    PamiecSumaPozycji().kod = kod;
    Wypelnij();
}

// Stored exactly as given; Wypelnij normalises the values before use.
void TKadCPsumEle::UstawOkres(int rok, int msc1, int msc2)
{
    PamiecSumaPozycji().rok = rok;
    PamiecSumaPozycji().msc1 = msc1;
    PamiecSumaPozycji().msc2 = msc2;
    Wypelnij();
}

// The list leaves out the excluded kinds, and the current code is passed in as the starting value.
// A result that is not a number is ignored.
void TKadCPsumEle::WybierzKod()
{
    const QString linie = LinieKodowRejestru(Wylaczony);
    QString opis;
    QString kod = QString::number(PamiecSumaPozycji().kod);
    if (!WybierzKontekst(this, linie, 6, 420, 20, 0, PanKod, opis, kod))
        return;
    bool ok = false;
    const int n = kod.trimmed().toInt(&ok);
    if (ok)
        UstawKod(n);
}

// The month picker may change the year as well. It receives the calendar range as the maximum
// first, then the minimum.
void TKadCPsumEle::WybierzMiesiac(bool pierwszy)
{
    TpamiecSumy& p = PamiecSumaPozycji();
    int rokMin = 0, rokMax = 0;
    ZakresLatKalendarza(rokMin, rokMax);
    int msc = pierwszy ? p.msc1 : p.msc2;
    int rok = p.rok;
    if (!::WybierzMiesiac(this, pierwszy ? PanMsc1 : PanMsc2, msc, rokMax, rokMin, rok))
        return;
    p.rok = rok;
    (pierwszy ? p.msc1 : p.msc2) = msc;
    Wypelnij();
}

// Starts with a blank line. Each group then adds its upper-case title and one line per kind not
// skipped: the code padded to six characters, then the title, so 12 gives "12" and four spaces. An
// empty pomin skips nothing.
QString LinieKodowRejestru(const std::function<bool(TrodzajPas)>& pomin)
{
    QString linie = QStringLiteral(" \n");
    for (int g = 1; g <= TnotaPas::ileGrup(); ++g) {
        TrodzajPas pocz, konc;
        QString tytul;
        TnotaPas::GrupaOk(g, pocz, konc, tytul);
        linie += tytul.toUpper() + QLatin1Char('\n');
        for (int r = pocz; r <= konc; ++r) {
            const auto rodzaj = static_cast<TrodzajPas>(r);
            if (!pomin || !pomin(rodzaj))
                linie += QString::number(KodRodzajuPas(rodzaj)).leftJustified(6) + TytulRodzajuPas(rodzaj)
                         + QLatin1Char('\n');
        }
    }
    return linie;
}

void PokazSumePozycji(QWidget* wlasciciel, const TrekordKadr& R, TModulCzas& MCP, int rok)
{
    // A year of 0 keeps the remembered year.
    if (rok != 0)
        PamiecSumaPozycji().rok = rok;
    TKadCPsumEle okno(wlasciciel, R, MCP);
    okno.Wypelnij();
    okno.exec();
    // "Zamknij" ends the calling operation without a word.
    Przerwij();
}
