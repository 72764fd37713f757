#include "declarations/OknoUmowRud.h"

#include "database/ModulKadry.h"
#include "declarations/OknaZus.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int TematOknaOknoUmowRud = 4630;

QLabel* Tekst(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(QString(tekst).replace(u'|', u'\n'), rodzic);
    l->setWordWrap(true);
    return l;
}

} // namespace

TUmowyRud::TUmowyRud(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, const QString& folder)
    : QDialog(wlasciciel), Fpaczka(paczka), Ffolder(folder)
{
    setObjectName(QStringLiteral("TUmowyRud"));
    setWindowTitle(QStringLiteral("Zgłoszenie umów o dzieło  ZUS RUD"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Tekst(QStringLiteral("Eksportuj plik  *.CSV  z wykonawcami  umów o dzieło."), this));
    uklad->addWidget(Tekst(QStringLiteral("Każdy wykonawca z tabelki jest opisany w pliku przez 25 pól  ( w tym 21 "
                                          "pól z kadr).|Pozostałe  pola  uzupełnij  w tabelce.|Data zawarcia musi "
                                          "być większa/równa  01.01.2021,  a data końca może być pusta."),
                           this));
    ChkAdresZ = new QCheckBox(QStringLiteral("Podaj też  OPCJONALNY  adres do korespondencji  ( w kadrach karta "
                                             "\"Adres_Z\" ),  jeśli nie jest pusty"),
                              this);
    uklad->addWidget(ChkAdresZ);

    Siatka = new TjustGrid(this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->UstawWymiary(5, Fpaczka.IleRek() + 1, 0, 1);
    Siatka->setXkolRodzaj(QStringLiteral("CDDDC"));
    Siatka->setXkolTytuly(QStringLiteral("Wykonawca;Data zawarcia umowy;Data startu realizacji;Data końca "
                                         "realizacji;     Przedmiot umowy (do 150 znaków)"));
    Siatka->setXkolSzerok(QStringLiteral("170;80;80;80;500"));
    Siatka->setXkolSzerZn(QStringLiteral("0;0;0;0;150"));
    Siatka->setXkolReOnly(QStringLiteral("10000"));
    for (int r = 0; r < Fpaczka.IleRek(); ++r)
        Siatka->setCells(0, r + 1, Fpaczka.aRekordy()[static_cast<size_t>(r)].Godnosc.Rozwin(false, QStringLiteral(" ")));
    uklad->addWidget(Siatka, 1);

    uklad->addWidget(Tekst(QStringLiteral("Plik ten zostanie zapisany w katalogu przeznaczonym do eksportu "
                                          "dokumentów ZUS,|skąd  można go importować  do  \"Kreatora  RUD\"  na "
                                          "platformie PUE ZUS."),
                           this));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    BtnEksport = new QPushButton(QStringLiteral("Eksportuj plik"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(BtnEksport);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    connect(BtnEksport, &QPushButton::clicked, this, &TUmowyRud::Eksportuj);
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    UstawTematPomocy(this, TematOknaOknoUmowRud);
    resize(960, 420);
}

std::vector<TumowaRud> TUmowyRud::Umowy() const
{
    std::vector<TumowaRud> u;
    for (int r = 1; r < Siatka->RowCount(); ++r)
        u.push_back({Siatka->Cells(1, r), Siatka->Cells(2, r), Siatka->Cells(3, r), Siatka->Cells(4, r)});
    return u;
}

void TUmowyRud::Eksportuj()
{
    try {
        const QString plik = EksportujRud(Ffolder, Fpaczka.aRekordy(), Umowy(), ChkAdresZ->isChecked());
        if (plik.isEmpty())
            return;
        Komunikat(QStringLiteral("Wyeksportowano wykonawców do pliku:|") + plik);
        accept();
    } catch (std::exception& e) {
        PokazBlad(e);
    }
}

int TUmowyRud::Wykonaj() { return WykonajZodpowiedzia(this, QStringLiteral("umowy RUD"), BtnEksport, BtnZamknij); }

void StartUmowyRud(QWidget* wlasciciel, bool filtr, TModulKadry& ModKad, const TwartosciFirmy& wartosci)
{
    if (!filtr) {
        Komunikat(QStringLiteral("XNie wybrano filtrem osób - wykonawców umów o dzieło.||Przed wywołaniem tej "
                                 "funkcji wykonaj:||     – Na karcie \"Spis\" w kolumnie \"Filtr\" zaznacz osoby|"
                                 "        będące wykonawcami umów o dzieło.||     – Kliknij w nagłówek kolumny "
                                 "\"Filtr\" i z menu wybierz:|        Filtruj wg. pola: \"Pole do filtra\""));
        return;
    }
    const QString folder = Przytnij(wartosci.Z_EXPORT_KEDU);
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.isAbsolute() || !fi.isDir() || !fi.isWritable()) {
        Komunikat(QStringLiteral("XNa planszy \"Dane i parametry firmy\" nie wpisano katalogu dla eksportu danych "
                                 "ZUS  ( karta \"Eksport - Import\" )  lub brak dostępu do tego katalogu."));
        return;
    }
    TPaczkaKadrowa paczka;
    ModKad.PaczkaKadrNaWynos(paczka, srk_Standard);
    if (paczka.Pusty()) {
        Komunikat(QStringLiteral("!Brak wybranych wykonawców umów o dzieło.|Wyłącz filtr, wybierz ponownie i włącz "
                                 "filtr."));
        return;
    }
    std::unique_ptr<TUmowyRud> okno(new TUmowyRud(wlasciciel, paczka, fi.canonicalFilePath()));
    okno->Wykonaj();
}
