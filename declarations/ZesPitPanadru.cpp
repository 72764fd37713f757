#include "declarations/ZesPitPanadru.h"

#include "dialogs/DrukDokumentu.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int TematDruku = 6610;

const QString PlakatPauz = QStringLiteral(
    "@TDruk z pauzami lub bez pauz|"
    "Bez pauz: wszystkie strony formularza drukują się jednym zadaniem – dwustronnie, gdy drukarka ma ustawiony "
    "druk dwustronny, w przeciwnym razie każda strona na osobnej kartce.|"
    "Z pauzami: drukuje się jedna wybrana strona; po jej wydruku można odwrócić kartkę i wydrukować następną "
    "stronę na drugiej stronie arkusza.");

} // namespace

TZesPitPanadru::TZesPitPanadru(QWidget* wlasciciel, const QString& tytul, int pierwsza, int ostatnia, bool calosc,
                               bool powtorz, int strona)
    : QDialog(wlasciciel), Fpierwsza(pierwsza), Fostatnia(ostatnia), Fstrona(strona)
{
    setObjectName(QStringLiteral("ZesPitPanadru"));
    const QString t = tytul.trimmed();
    const int spacja = t.indexOf(u' ');
    setWindowTitle(QStringLiteral("Drukowanie ") + (spacja < 0 ? t : t.left(spacja)));
    auto* uklad = new QVBoxLayout(this);
    Osoba = new QLabel(spacja < 0 ? QString() : t.mid(spacja + 1).trimmed(), this);
    uklad->addWidget(Osoba);

    RadCalosc = new QRadioButton(QStringLiteral("Drukuj komplet stron bez pauz"), this);
    RadPojedynczo = new QRadioButton(QStringLiteral("Drukuj strony pojedynczo z pauzami"), this);
    Strony = new QListWidget(this);
    for (int i = 1; i <= ostatnia - pierwsza + 1; ++i)
        Strony->addItem(QStringLiteral(" Strona ") + QString::number(i));
    Strony->setMaximumHeight(110);
    ChkPowtorz = new QCheckBox(QStringLiteral("Po ostatniej  pojedynczej  stronie kontynuuj, nie zamykaj tego okna"),
                               this);
    uklad->addWidget(RadCalosc);
    uklad->addWidget(RadPojedynczo);
    uklad->addWidget(Strony);
    uklad->addWidget(ChkPowtorz);
    BtnWiecej = new QPushButton(QStringLiteral("Czytaj więcej o druku z pauzami lub bez pauz"), this);
    BtnWiecej->setFlat(true);
    BtnWiecej->setCursor(Qt::PointingHandCursor);
    uklad->addWidget(BtnWiecej, 0, Qt::AlignLeft);

    auto* przyciski = new QGridLayout;
    BtnDrukarka = new QPushButton(QStringLiteral("Drukarka"), this);
    BtnKopie = new QPushButton(QStringLiteral("Liczba kopii"), this);
    BtnEdytuj = new QPushButton(QStringLiteral("Edytuj"), this);
    BtnDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BtnDrukarka, 0, 0);
    przyciski->addWidget(BtnKopie, 0, 1);
    przyciski->addWidget(BtnEdytuj, 1, 0);
    przyciski->addWidget(BtnDrukuj, 1, 1);
    przyciski->addWidget(BtnAnuluj, 1, 2);
    uklad->addLayout(przyciski);
    BtnDrukuj->setDefault(true);

    (calosc ? RadCalosc : RadPojedynczo)->setChecked(true);
    ChkPowtorz->setChecked(powtorz);
    Strony->setCurrentRow(std::clamp(strona - pierwsza, 0, std::max(0, Strony->count() - 1)));
    ZmienRodzaj();

    PolaczStrzezone(RadCalosc, &QRadioButton::toggled, this, [this] { ZmienRodzaj(); });
    PolaczStrzezone(Strony, &QListWidget::currentRowChanged, this, [this](int r) { WybierzStrone(r); });
    PolaczStrzezone(BtnDrukarka, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, false); });
    PolaczStrzezone(BtnKopie, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, true); });
    PolaczStrzezone(BtnEdytuj, &QPushButton::clicked, this, [this] { Zakoncz(1); });
    PolaczStrzezone(BtnDrukuj, &QPushButton::clicked, this, [this] { Zakoncz(2); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    PolaczStrzezone(BtnWiecej, &QPushButton::clicked, this,
                    [this] { PokazPlakatZtytulem(BtnWiecej, PlakatPauz, 420); });
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematDruku);
}

bool TZesPitPanadru::Calosc() const { return RadCalosc->isChecked(); }

bool TZesPitPanadru::Powtorz() const { return ChkPowtorz->isChecked(); }

void TZesPitPanadru::ZmienRodzaj()
{
    const bool calosc = Calosc();
    Strony->setEnabled(!calosc);
    ChkPowtorz->setEnabled(!calosc);
    if (calosc) {
        ChkPowtorz->setChecked(false);
        Strony->setCurrentRow(0);
    }
}

void TZesPitPanadru::WybierzStrone(int indeks)
{
    const int s = Fpierwsza + indeks;
    WymagajKomunikat(indeks >= 0 && s >= Fpierwsza && s <= Fostatnia, QStringLiteral("XBłąd numeru strony PIT !"));
    Fstrona = s;
}

void TZesPitPanadru::Zakoncz(int wynik)
{
    Wynik = wynik;
    if (wynik == 0)
        reject();
    else
        accept();
}

int StartDrukPit(QWidget* wlasciciel, const QString& tytul, int pierwsza, bool& calosc, bool& powtorz, int& strona,
                 int ostatnia)
{
    TZesPitPanadru d(wlasciciel, tytul, pierwsza, ostatnia, calosc, powtorz, strona);
    d.exec();
    if (d.Wynik != 0) {
        strona = d.Strona();
        powtorz = d.Powtorz();
        calosc = d.Calosc();
    }
    return d.Wynik;
}
