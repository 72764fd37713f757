#include "shell/DokumentyUzytkownika.h"

#include "database/ModulBazy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/OpisSzablony.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString TytulDokumentu(const QString& wpisany) { return wpisany.trimmed().left(DlugoscTytuluDokumentu); }

QString OdmowaTytulu(TModulBazy& baza, const QString& tytul)
{
    if (tytul.isEmpty())
        return QStringLiteral("XBrak tytułu dokumentu !");
    if (tytul.size() < MinimumTytuluDokumentu)
        return QStringLiteral("XTytuł musi zawierać co najmniej 20 znaków");
    baza.Dok_Wydaj_SpisRTF(3, 0);
    const bool jest = baza.Dok_UstawSpisNaTytul(tytul);
    return jest ? QStringLiteral("XIstnieje już dokument o podanym tytule") : QString();
}

TdokumUser::TdokumUser(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu)
    : QDialog(wlasciciel), Fbaza(baza), FprawoZapisu(prawoZapisu)
{
    setObjectName(QStringLiteral("DokumUser"));
    setWindowTitle(QStringLiteral(" Rejestracja dokumentów użytkownika"));
    UstawTematPomocy(this, 3355);
    Fbaza.Dok_Wydaj_SpisRTF(3, 1);
    Siatka = SiatkaDokumentow(this, Fbaza);
    LabNumer = new QLabel(this);
    LabRodzaj = new QLabel(this);
    auto* grupa = new QGroupBox(QStringLiteral(" Nowy rejestrowany dokument "), this);
    cbRodzaj = new QComboBox(grupa);
    cbRodzaj->setObjectName(QStringLiteral("cbRodzaj"));
    for (const TopisDokumentu& r : RodzajeDokumentow())
        cbRodzaj->addItem(r.Tytul, r.Numer);
    cbRodzaj->setCurrentIndex(0);
    EdyTytul = new TokienkoTekst(grupa);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    EdyTytul->setMaxLength(DlugoscTytuluDokumentu);
    cbKopia = new QCheckBox(QStringLiteral(" Dokument utworzyć  jako  KOPIĘ  aktualnie wskazanego dokumentu"), grupa);
    cbKopia->setObjectName(QStringLiteral("cbKopia"));
    BtnRejestruj = new QPushButton(QStringLiteral("Rejestruj nowy dokument"), this);
    BtnUsun = new QPushButton(QStringLiteral("Usuń dokument"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnRejestruj->setEnabled(FprawoZapisu);
    auto* g = new QGridLayout(grupa);
    g->addWidget(new QLabel(QStringLiteral("Rodzaj dokumentu:"), grupa), 0, 0);
    g->addWidget(cbRodzaj, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Unikalny tytuł dokumentu:"), grupa), 1, 0);
    g->addWidget(EdyTytul, 1, 1);
    g->addWidget(cbKopia, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);
    auto* opis = new QHBoxLayout;
    opis->addWidget(LabNumer);
    opis->addWidget(LabRodzaj, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BtnRejestruj);
    przyciski->addWidget(BtnUsun);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Siatka, 1);
    uklad->addLayout(opis);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnRejestruj, &QPushButton::clicked, this, [this] { Rejestruj(); });
    PolaczStrzezone(BtnUsun, &QPushButton::clicked, this, [this] { Usun(); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    SledzSpisDokumentow(this, Fbaza, [this] { PokazOpis(); });
    UstawWygladFormy(this);
}

void TdokumUser::PokazOpis()
{
    const TopisDokumentu d = Fbaza.Dok_Pozycja_Spisu();
    LabNumer->setText(QStringLiteral("Dokument: ") + QString::number(d.Numer));
    OpiszRodzajDokumentu(LabRodzaj, d.DokUser, QStringLiteral("-  Systemowy  dostarczony\n    z programem"), false);
    BtnUsun->setEnabled(FprawoZapisu && d.DokUser && d.IDdok != 0);
}

void TdokumUser::Rejestruj()
{
    Wymagaj(FprawoZapisu);
    const TopisDokumentu& rodzaj = RodzajeDokumentow().at(std::max(cbRodzaj->currentIndex(), 0));
    WymagajKomunikatOkna(this, rodzaj.Numer > 0, QStringLiteral("XNie wybrano rodzaju dokumentu"));
    const TopisDokumentu biezacy = Fbaza.Dok_Pozycja_Spisu();
    const QString tytul = TytulDokumentu(EdyTytul->text());
    const QString odmowa = OdmowaTytulu(Fbaza, tytul);
    // The check reloads the list: back to the document the copy is made from.
    Fbaza.Dok_Wydaj_SpisRTF(3, 1);
    Fbaza.Dok_UstawSpisNaID(biezacy.IDdok);
    WymagajKomunikatOkna(this, odmowa.isEmpty(), odmowa);
    const bool kopia = cbKopia->isChecked() && biezacy.IDdok != 0;
    if (kopia && biezacy.Numer != rodzaj.Numer)
        Wymagaj(PytanieOkAnulujOkna(this,
                                    QStringLiteral("!Wybrany rodzaj dokumentu jest różny|od rodzaju dokumentu "
                                                   "kopiowanego    |     Czy mimo to kopiować treść ?"),
                                    1));
    QStringList tresc;
    if (kopia)
        Fbaza.Dok_WydajID_DoListy(biezacy.IDdok, tresc);
    TopisDokumentu nowy;
    nowy.Numer = rodzaj.Numer;
    nowy.TypEx = rodzaj.TypEx;
    nowy.Tytul = tytul;
    Fbaza.Dok_NowyUU_Zlisty(nowy, tresc);
    Fbaza.Dok_Wydaj_SpisRTF(3, 1);
    Fbaza.Dok_UstawSpisNaID(nowy.IDdok);
    EdyTytul->clear();
    KomunikatOkna(this, QStringLiteral("Zarejestrowano nowy dokument.  Edytuj jego treść|poprzez menu:  \"Dostosuj - "
                                       "Dokumenty formatowane\""));
}

void TdokumUser::Usun()
{
    Wymagaj(FprawoZapisu);
    const TopisDokumentu d = Fbaza.Dok_Pozycja_Spisu();
    if (d.IDdok == 0)
        return;
    WymagajKomunikatOkna(this, d.DokUser, QStringLiteral("XNie można usunąć dokumentu systemowego !"));
    if (!PytanieOkAnulujOkna(this, QStringLiteral("Czy na pewno usunąć wskazany dokument ?"), 2))
        return;
    Fbaza.Dok_UsunID(d.IDdok);
    Fbaza.Dok_Wydaj_SpisRTF(3, 1);
}

void RejestrujDokumenty(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik)
{
    if (!uzytkownik.PrawoUzyciaParam(true))
        return;
    const bool zapis = uzytkownik.PrawoZapisuParam(true);
    TdokumUser d(wlasciciel, baza, zapis);
    d.exec();
}
