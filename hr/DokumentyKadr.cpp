#include "hr/DokumentyKadr.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulKadry.h"
#include "database/OpisFirmy.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/KADforma.h"
#include "hr/ParamUmowy.h"
#include "shell/HakiDokumentow.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// ------------------------------------------------------------ the choice

TKLZLisDok::TKLZLisDok(QWidget* wlasciciel, TModulBazy& baza, int rodzajPlanszy, int nrFiltra, int typDok)
    : QDialog(wlasciciel), Fbaza(baza), FtypDok(typDok == 2 ? 2 : 1), FnrFiltra(nrFiltra)
{
    setObjectName(QStringLiteral("KLZLisDok"));
    const bool systemowe = FtypDok == 1;
    setWindowTitle(systemowe ? QStringLiteral(" Dokumenty systemowe") : QStringLiteral(" Dokumenty użytkowników"));
    UstawTematPomocy(this, rodzajPlanszy == 2 ? 5620 : rodzajPlanszy == 3 ? 6410 : 4615);
    auto* uklad = new QVBoxLayout(this);
    auto* naglowek = new QLabel(systemowe ? QStringLiteral("Dokumenty formatowane dostarczone z programem")
                                          : QStringLiteral("Dokumenty formatowane stworzone przez użytkowników"));
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    uklad->addWidget(naglowek);
    auto* wiersz = new QHBoxLayout;
    LabNumer = new QLabel;
    LabRodzaj = new QLabel;
    LabNumer->setFont(f);
    LabRodzaj->setFont(f);
    wiersz->addWidget(LabNumer);
    wiersz->addWidget(LabRodzaj);
    wiersz->addStretch();
    uklad->addLayout(wiersz);
    Siatka = new QTableWidget(0, 2);
    Siatka->setHorizontalHeaderLabels({QStringLiteral(" Tytuł dokumentu"), QStringLiteral(" Rodzaj")});
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Siatka->verticalHeader()->hide();
    Siatka->installEventFilter(this);
    uklad->addWidget(Siatka, 1);
    auto* zakres = new QGroupBox(QStringLiteral(" Zakres druku "));
    auto* uz = new QVBoxLayout(zakres);
    rbPozyc = new QRadioButton(QStringLiteral("Dla aktualnie wskazywanej osoby  ( lub wypłaty -  płace )"));
    rbCalosc = new QRadioButton(
        QStringLiteral("Dla grupy  osób / wypłat  wybranej  FILTREM  lub wszystkich  osób / wypłat"));
    rbPodsum = new QRadioButton(
        QStringLiteral("Podsumowanie  wypłat  (tylko płace)  wybranych  FILTREM  lub wszystkich"));
    for (QRadioButton* r : {rbPozyc, rbCalosc, rbPodsum}) {
        r->setAutoExclusive(false);
        uz->addWidget(r);
        // One at most: the group allows none when a document offers no range.
        connect(r, &QRadioButton::toggled, this, [this, r](bool wl) {
            if (!wl)
                return;
            for (QRadioButton* inny : {rbPozyc, rbCalosc, rbPodsum})
                if (inny != r)
                    inny->setChecked(false);
        });
    }
    uklad->addWidget(zakres);
    const auto [ok, anuluj] = DodajPrzyciskiOkAnuluj(uklad, this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(Siatka, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    PolaczStrzezone(Siatka, &QTableWidget::currentCellChanged, this, [this] { ZmianaWiersza(); });
    UstawWygladFormy(this);
    resize(560, 420);
    WypelnijSpis();
}

void TKLZLisDok::WypelnijSpis()
{
    Fspis.clear();
    Siatka->setRowCount(0);
    Fbaza.Dok_Wydaj_SpisRTF(FtypDok, FnrFiltra);
    TabelaPamieci* spis = Fbaza.Dok_SpisDataSet();
    for (spis->Pierwszy(); !spis->Pusty() && !spis->Eof(); spis->Nastepny())
        Fspis.push_back(Fbaza.Dok_Pozycja_Spisu());
    spis->Zamknij();
    for (const TopisDokumentu& o : Fspis) {
        const int r = Siatka->rowCount();
        Siatka->insertRow(r);
        Siatka->setItem(r, 0, new QTableWidgetItem(o.Tytul));
        Siatka->setItem(r, 1, new QTableWidgetItem(QString::number(o.Numer)));
    }
    if (!Fspis.empty())
        Siatka->setCurrentCell(0, 0);
    else
        ZmianaWiersza();
    Siatka->setFocus();
}

void TKLZLisDok::ZmianaWiersza()
{
    const int r = Siatka->currentRow();
    Fopis = r >= 0 && r < static_cast<int>(Fspis.size()) ? Fspis[static_cast<size_t>(r)] : TopisDokumentu();
    LabNumer->setText(QStringLiteral("Dokument nr : ") + (Fopis.IDdok > 0 ? QString::number(Fopis.Numer) : QString()));
    LabRodzaj->setText(Fopis.IDdok <= 0 ? QString()
                       : Fopis.DokUser ? QStringLiteral("-  Utworzony przez użytkownika")
                                       : QStringLiteral("-  Systemowy, dostarczony z programem"));
    Fopis.OpcjeDruku();
    rbPozyc->setEnabled(Fopis.pozyc);
    rbCalosc->setEnabled(Fopis.grupa);
    rbPodsum->setEnabled(Fopis.podsum);
    rbPozyc->setChecked(rbPozyc->isEnabled());
    rbCalosc->setChecked(false);
    rbPodsum->setChecked(false);
}

int TKLZLisDok::IdWybranego() const { return Fopis.IDdok; }

TopisDokumentu TKLZLisDok::Wynik() const
{
    TopisDokumentu o = Fopis;
    o.pozyc = rbPozyc->isChecked();
    o.grupa = rbCalosc->isChecked();
    o.podsum = rbPodsum->isChecked();
    o.brak = !o.pozyc && !o.grupa && !o.podsum;
    return o;
}

bool WybierzDokumentFormatowany(QWidget* wlasciciel, TModulBazy* baza, int rodzajPlanszy, QStringList& lista,
                                TopisDokumentu& opis, int nrFiltra, int rodzajDok)
{
    Wymagaj(baza != nullptr);
    TKLZLisDok d(wlasciciel, *baza, rodzajPlanszy, nrFiltra, rodzajDok);
    const bool ok = d.exec() == QDialog::Accepted && d.IdWybranego() > 0;
    if (!ok)
        return false;
    opis = d.Wynik();
    lista.clear();
    baza->Dok_WydajID_DoListy(opis.IDdok, lista);
    return true;
}

// ------------------------------------------------------ the HR printing

void WypelnijDokumentKadr(TKADforma& p, QStringList& lista)
{
    const QString& data = p.Firma().Instalacja().DataDokumentow();
    WstawDateDokumentu(lista, data);
    p.Firma().PolaOpisu().WstawDaneFirmowe(lista);
    p.MK->WstawDaneKadrowe(p.Firma().Skladniki(), p.Firma().Parametry().OpcjeAdresu, data, lista, p.TekstRob);
}

namespace {

TMojRedit* Edytor(TKADforma& p) { return p.LokalnyEdytor().Redyt; }

void PokazListe(TKADforma& p, bool naEkran, const QString& naglowek, int czescUmowy)
{
    TMojRedit* e = Edytor(p);
    e->CzyscEdytor();
    e->WstawZlisty(p.ListaRob);
    WytnijCzescUmowy(*e->document(), czescUmowy);
    p.PokazujDrukuj(naEkran, true, naglowek, 0, 0, false);
}

// True when the user cancelled.
bool DokumentyGrupy(TKADforma& p)
{
    const QStringList wzor = p.ListaRob;
    TMojRedit* e = Edytor(p);
    TDlgCzekaj* czekaj = p.DlgCzekaj;
    ZbiorDanych* ds = p.MK->Kadry;
    ds->WylaczKontrolki();
    const auto wlacz = qScopeGuard([ds] { ds->WlaczKontrolki(); });
    bool pierwszy = true;
    for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny()) {
        p.ListaRob = wzor;
        WypelnijDokumentKadr(p, p.ListaRob);
        if (pierwszy)
            e->WstawZlisty(p.ListaRob);
        else
            e->DopiszZlisty(p.ListaRob, false);
        pierwszy = false;
        if (czekaj) {
            czekaj->Informacja(ds->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst());
            czekaj->Pokaz();
            if (czekaj->Fanulowano)
                return true;
        }
    }
    return false;
}

} // namespace

void DrukujDokumentKadr(TKADforma& p, bool systemowe)
{
    p.ZapiszZmianyLubPrzerwij();
    p.ZwolnijEdytorek();
    TopisDokumentu opis;
    QStringList lista;
    const auto& haki = HakiDokumentowListy();
    TModulBazy* baza = p.Firma().Instalacja().BazaTechniczna().ModulBazy();
    const bool wybrano = haki.Wybierz ? haki.Wybierz(&p, baza, 1, lista, opis, 3, systemowe ? 1 : 2)
                                      : WybierzDokumentFormatowany(&p, baza, 1, lista, opis, 3, systemowe ? 1 : 2);
    if (!wybrano)
        return;
    p.ListaRob = lista;
    p.ListaDoTekstu();

    if (opis.ToUmowZLDZ()) {
        TrekordKadr K;
        p.MK->RkadryStandard(K);
        bool naEkran = true;
        int wybor = 0;
        PokazParametryUmowyKadr(&p, K.JestUlgaXXlat, K.RodzajUlgInne >= 1 && K.RodzajUlgInne <= 3, naEkran, wybor,
                                p.ListaRob, opis, K.NalezyDoPPK(), p.Firma().Parametry(), p.Firma(),
                                p.Firma().Uzytkownik());
        WypelnijDokumentKadr(p, p.ListaRob);
        PokazListe(p, naEkran, QString(), wybor);
    } else if (opis.brak) {
        PokazListe(p, true, opis.Tytul, 0);
    } else if (opis.grupa) {
        TMojRedit* e = Edytor(p);
        e->CzyscEdytor();
        DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
        TDlgCzekaj* czekaj = p.DlgCzekaj;
        if (czekaj)
            czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool anulowano = false;
        {
            const auto koniec = qScopeGuard([czekaj] {
                QApplication::restoreOverrideCursor();
                if (czekaj)
                    czekaj->hide();
            });
            anulowano = DokumentyGrupy(p);
        }
        p.PokazujDrukuj(true, true, opis.Tytul, 0, 0, false);
        if (anulowano) {
            QApplication::processEvents();
            PokazPlakatZtytulem(e, QStringLiteral("Przerwano drukowanie dokumentów"), 0);
        }
    } else {
        WypelnijDokumentKadr(p, p.ListaRob);
        PokazListe(p, true, opis.Tytul, 0);
    }
}
