#include "hr/KADforma.h"

#include "database/ModulKadry.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/core/Identyfikatory.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list page's columns, in their order; the first five are read-only.
const TopisKolumnySiatki kKolumny[] = {
    {"NROSOBY", "Numer"}, {"CalcFiltr", "Filtr"}, {"NAZWISKO", nullptr}, {"IMIE", nullptr}, {"Cecha", nullptr},
    {"Imie2", nullptr}, {"Ojciec", nullptr}, {"Matka", nullptr}, {"Urodzony", nullptr}, {"MsceUrodz", nullptr},
    {"NazwRodowe", nullptr}, {"Zawod", nullptr}, {"Obywatel", nullptr}, {"KodDokum", nullptr}, {"Dowod", nullptr},
    {"DowodWydal", nullptr}, {"Paszport", nullptr}, {"Pesel", nullptr}, {"Nip", nullptr}, {"Kraj", nullptr},
    {"Wojewodz", nullptr}, {"Powiat", nullptr}, {"Gmina", nullptr}, {"Kod", nullptr}, {"Miasto", nullptr},
    {"Ulica", nullptr}, {"Dom", nullptr}, {"Mieszk", nullptr}, {"Poczta", nullptr}, {"Telefon", nullptr},
    {"Email", nullptr}, {"Z_Kraj", nullptr}, {"Z_Kod", nullptr}, {"Z_Miasto", nullptr}, {"Z_Ulica", nullptr},
    {"Z_Dom", nullptr}, {"Z_Mieszk", nullptr}, {"Z_Telefon", nullptr}, {"Z_Email", nullptr},
};

} // namespace

TKADforma::TKADforma(QWidget* rodzic) : T_matkaPlansz(rodzic) {}

QWidget* TKADforma::Kontrolka(const QString& pole) const
{
    return Fkontrolki.value(pole);
}

QWidget* TKADforma::Strona(const QString& tytul, QFormLayout*& uklad)
{
    auto* przewijana = new QScrollArea;
    przewijana->setWidgetResizable(true);
    auto* strona = new QWidget;
    uklad = new QFormLayout(strona);
    przewijana->setWidget(strona);
    exStronice->addTab(przewijana, tytul);
    return strona;
}

QLineEdit* TKADforma::Edycja(QFormLayout* uklad, const QString& pole, const QString& etykieta)
{
    auto* e = new QLineEdit(uklad->parentWidget());
    e->setObjectName(pole);
    uklad->addRow(etykieta, e);
    Wiazania->Dodaj(e, pole);
    Fkontrolki.insert(pole, e);
    return e;
}

QCheckBox* TKADforma::Znacznik(QFormLayout* uklad, const QString& pole, const QString& tytul)
{
    auto* c = new QCheckBox(tytul, uklad->parentWidget());
    c->setObjectName(pole);
    uklad->addRow(QString(), c);
    Wiazania->Dodaj(c, pole);
    Fkontrolki.insert(pole, c);
    return c;
}

void TKADforma::PodlaczDane()
{
    M = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL);
    exModulik = std::make_unique<TmodulPlanszyKadry>(*M, M->OpisyPol);
    exDaneSet = M->Kadry;

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    auto* gora = new QHBoxLayout;
    exPanTytuly = new QLabel(MetkaMatki().NazPlanszy, srodek);
    exButtPrior = new QToolButton(srodek);
    exButtPrior->setArrowType(Qt::LeftArrow);
    exButtNext = new QToolButton(srodek);
    exButtNext->setArrowType(Qt::RightArrow);
    exCboSzukaj = new QComboBox(srodek);
    exCboSzukaj->setEditable(true);
    gora->addWidget(exPanTytuly, 1);
    gora->addWidget(exCboSzukaj);
    gora->addWidget(exButtPrior);
    gora->addWidget(exButtNext);
    uklad->addLayout(gora);
    exStronice = new QTabWidget(srodek);
    uklad->addWidget(exStronice);
    setCentralWidget(srodek);
    exPopPDF = new QMenu(this);

    exSiatka = new TmojeGrid;
    exStronice->addTab(exSiatka, QStringLiteral("   Spis   "));
    exSiatka->UstawZrodlo(M->Kadry);
    exSiatka->UstawKolumny(KolumnySiatki(kKolumny));

    Wiazania = new TwiazaniaPol(M->Kadry, this);
    // The title panel names the current person.
    Wiazania->Dodaj(exPanTytuly, QStringLiteral("OpisOsoby"));
    const auto tekst = [](const char* t) { return QString::fromUtf8(t); };
    const auto pole = [](const char* p) { return QString::fromLatin1(p); };
    QFormLayout* u = nullptr;

    Strona(tekst("  Osoba  "), u);
    Edycja(u, pole("Imie2"), tekst("Drugie Imię"));
    Edycja(u, pole("Ojciec"), tekst("Imię ojca"));
    Edycja(u, pole("Matka"), tekst("Imię matki"));
    EdyUrodzony = Edycja(u, pole("Urodzony"), tekst("Data urodz."));
    Edycja(u, pole("MsceUrodz"), tekst("Miejsce urodz."));
    Edycja(u, pole("NazwRodowe"), tekst("Nazw. rodowe"));
    Edycja(u, pole("StanCywilny"), tekst("Stan cywilny"));
    Edycja(u, pole("Obywatel"), tekst("Obywatel"));
    ChkKobieta = Znacznik(u, pole("PanPani"), tekst("Kobieta"));
    Edycja(u, pole("KodDokum"), tekst("Kod dokumentu"));
    EdyPesel = Edycja(u, pole("Pesel"), tekst("PESEL"));
    Edycja(u, pole("Dowod"), tekst("Dowód"));
    Edycja(u, pole("DowodWydal"), tekst("Dowód wydał"));
    EdyNip = Edycja(u, pole("Nip"), tekst("NIP"));
    Edycja(u, pole("Paszport"), tekst("Paszport"));
    Edycja(u, pole("Zawod"), tekst("Zawód"));

    Strona(tekst("  Adres  "), u);
    for (const char* p : {"Kraj", "Wojewodz", "Powiat", "Gmina", "Kod", "Miasto", "Ulica", "Dom", "Mieszk", "Poczta",
                          "Skrytka", "Telefon", "Email"})
        Edycja(u, pole(p), pole(p));
    Strona(tekst(" Adres z. "), u);
    for (const char* p : {"Z_Kraj", "Z_Wojewodz", "Z_Powiat", "Z_Gmina", "Z_Kod", "Z_Miasto", "Z_Ulica", "Z_Dom",
                          "Z_Mieszk", "Z_Poczta", "Z_Skrytka", "Z_Telefon", "Z_Email"})
        Edycja(u, pole(p), pole(p).mid(2));
    Strona(tekst(" Praca 1 "), u);
    Edycja(u, pole("JednOrg"), tekst("Dział, wydział"));
    Edycja(u, pole("CharZatrud"), tekst("Charakter zatrudn."));
    Edycja(u, pole("CzasPracy"), tekst("Czas zatrudnienia"));
    Edycja(u, pole("GrupaOsob"), tekst("Grupa"));
    Edycja(u, pole("Stanowisko"), tekst("Stanowisko"));
    Edycja(u, pole("DataUmowy"), tekst("Data końca - umowy okresowej"));
    Strona(tekst(" Praca 2 "), u);
    Edycja(u, pole("TypWynagrodz"), tekst("TYP"));
    Edycja(u, pole("WynagrStawka"), tekst("Wynagrodz. albo stawka"));
    Edycja(u, pole("DataPrzeszereg"), tekst("data przeszeregowania"));
    Edycja(u, pole("WynPrzPrzeszer"), tekst("przed przeszeregowaniem"));
    Edycja(u, pole("UrlopDni"), tekst("Aktualny wymiar urlopu w dniach"));
    Edycja(u, pole("UrlPoprzDni"), tekst("Wymiar urlopu w poprzednim roku"));

    // The remaining fields of these pages carry their labels in the dataset.
    const auto etykieta = [this](const QString& p) { return exDaneSet->PoleONazwie(p)->Etykieta(); };
    Strona(tekst("   ZUS  "), u);
    for (const char* p : {"ObowUemeryt", "ObowUrentow", "ObowUchorob", "ObowUwypadk", "DobrUemeryt", "DobrUrentow",
                          "DobrUchorob"})
        Znacznik(u, pole(p), etykieta(pole(p)));
    for (const char* p : {"DataObowUspole", "DataObowUzdrow", "DataDobrUemeryt", "DataDobrUrentow", "DataDobrUchorob",
                          "DataDobrUzdrowo", "KodWyrejEmeryt", "DataWyrejEmeryt", "DataObowFpracy", "DataOdroFpracy",
                          "DataObowFGSP", "DataOdroFGSP", "DataObowFEP"})
        Edycja(u, pole(p), etykieta(pole(p)));

    Strona(tekst(" Urzędy "), u);
    Edycja(u, pole("BankSymbol"), tekst("Bank"));
    EdyRachunek = Edycja(u, pole("Konto"), tekst("Rachunek"));
    Edycja(u, pole("SkarbSymbol"), tekst("Urząd skarbowy"));
    Edycja(u, pole("KasaSymbol"), tekst("Oddziały wojewódzkie NFZ"));

    Strona(tekst(" Własne "), u);
    const auto wlasne = [&](const char* rdzen, int ile) {
        for (int i = 1; i <= ile; ++i) {
            const QString p = QLatin1String(rdzen) + QString::number(i);
            Edycja(u, p, etykieta(p));
        }
    };
    wlasne("WlasneDane", 10);
    wlasne("WlasneData", 8);
    wlasne("WlasneCyfry", 2);

    auto* notatki = new QPlainTextEdit;
    notatki->setObjectName(pole("Notes"));
    exStronice->addTab(notatki, tekst(" Notatki "));
    Wiazania->Dodaj(notatki, pole("Notes"));
    Fkontrolki.insert(pole("Notes"), notatki);

    // After the binder's own handler, so the check sees the field as written.
    for (QLineEdit* e : {EdyPesel, EdyNip, EdyRachunek}) {
        e->installEventFilter(this);
        PolaczStrzezone(e, &QLineEdit::editingFinished, this, [this, e] { SprawdzNumer(e); });
    }
}

void TKADforma::OtworzDane()
{
    M->ParametryOtwarciaKadr(ToPlanszaArchiwum ? 2 : 1);
    M->OtworzKadry(true);
}

bool TKADforma::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto* edycja = qobject_cast<QLineEdit*>(o); edycja && (edycja == EdyPesel || edycja == EdyNip || edycja == EdyRachunek))
            Fprzed.insert(edycja, exDaneSet->PoleONazwie(edycja->objectName())->Tekst());
    return T_matkaPlansz::eventFilter(o, e);
}

void TKADforma::SprawdzNumer(QLineEdit* e)
{
    const QString numer = e->text();
    if (numer.isEmpty())
        return;
    QString komunikat;
    bool dobry;
    if (e == EdyRachunek) {
        dobry = SprawdzRachunek(numer, komunikat);
    } else if (e == EdyPesel) {
        const Qt::CheckState s = ChkKobieta->checkState();
        const int plec = s == Qt::Checked ? 0 : s == Qt::Unchecked ? 1 : -1;
        dobry = SprawdzPesel(numer, plec, komunikat, exDaneSet->PoleONazwie(QStringLiteral("Urodzony"))->Data());
    } else {
        dobry = SprawdzNip(QString(numer).remove(QLatin1Char('-')), komunikat);
    }
    if (dobry)
        return;
    Pole* p = exDaneSet->PoleONazwie(e->objectName());
    const QString przed = Fprzed.value(e, p->Tekst());
    if (p->Tekst() != przed) {
        if (!exDaneSet->JestEdycja())
            exDaneSet->Edytuj();
        p->UstawTekst(przed);
    }
    e->setText(przed);
    Komunikat(QStringLiteral("X") + komunikat);
}
