/*
 * A dialog for the print and export parameters of transfers, kept per kind: one kind per bank file
 * layout and one per printed form. Fparametry holds the stored values of every kind, loaded by
 * WykonanoParP from the stored text Fprzed before the dialog runs. A click on a kind, on the
 * ordinary/tax choice or a page change refills the controls through Wypelnij, which also records
 * Fwidziane, the values as first shown. On OK Zatwierdz checks the current page and saves the
 * edits against Fwidziane and Fprzed. A conflict reloads the stored values and keeps the edits
 * that do not clash.
 */
#include "transfers/PrzelewPar.h"

#include "database/PlikiProgramu.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "transfers/UkladPliku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Page indices follow the order in which the constructor adds the pages: export first, print
// second.
constexpr int kStronaEksportu = 0;
constexpr int kStronaWydruku = 1;
// Help topics of the two pages; the export topic also opens from the export page's link.
constexpr int kTematEksportu = 2140;
constexpr int kTematWydruku = 1065;

// Font name, size and bold of the accounts, the amount and the other texts.
constexpr std::array<std::array<int, 3>, 3> kParametryCzcionek{{
    {pp_FontRachNazwa, pp_FontRachWysok, pp_FontRachBold},
    {pp_FontKwotyNazwa, pp_FontKwotyWysok, pp_FontKwotyBold},
    {pp_FontInneNazwa, pp_FontInneWysok, pp_FontInneBold},
}};

// Flags are stored as "1" or "0"; Pokaz takes only "1" as checked.
QString Flaga(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

QLabel* Link(QWidget* rodzic, const char* tekst)
{
    return new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromUtf8(tekst)), rodzic);
}

// The item holding the text, or none selected.
void Wybierz(QComboBox* lista, const QString& tekst) { lista->setCurrentIndex(lista->findText(tekst)); }

} // namespace

// StronaEksportu must run first: it sizes aTRB for all kinds, and StronaWydruku then fills the
// print-form slots, which a later assign would clear. Polacz comes last, once every control
// exists.
TPrzelewParDruk::TPrzelewParDruk(QWidget* wlasciciel, TModulBazy* baza, TsciezkiProgramu sciezki)
    : QDialog(wlasciciel), Fbaza(baza), Fsciezki(std::move(sciezki))
{
    setObjectName(QStringLiteral("TPrzelewParDruk"));
    setWindowTitle(QStringLiteral("Parametry druku i eksportu przelewów"));
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    Strony->setUsesScrollButtons(false); // both page titles shown whole
    uklad->addWidget(Strony);

    StronaEksportu();
    StronaWydruku();

    auto* przyciski = new QDialogButtonBox(this);
    BtnOk = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    BtnOk->setDefault(true);
    uklad->addWidget(przyciski);

    UstawWygladFormy(this);
    Polacz();
}

void TPrzelewParDruk::StronaEksportu()
{
    auto* eksport = new QWidget(Strony);
    auto* ue = new QVBoxLayout(eksport);
    auto* system = new QGroupBox(QStringLiteral(" Format / System"), eksport);
    auto* us = new QVBoxLayout(system);
    // One button per system, in the layouts' order.
    aTRB.assign(static_cast<std::size_t>(IleRodzajowPrzelewu()), nullptr);
    // Layouts with the same control name share one button, as one system's ordinary and tax
    // layouts do. Only the previous layout's name is compared, so such layouts must be adjacent in
    // UkladyPlikow. Each layout's kind points at its system's button.
    QRadioButton* poprzedni = nullptr;
    for (const TukladPliku* u : UkladyPlikow()) {
        if (!poprzedni || poprzedni->objectName() != u->NazwaKontrolki()) {
            poprzedni = new QRadioButton(u->Nazwa(), system);
            poprzedni->setObjectName(u->NazwaKontrolki());
            us->addWidget(poprzedni);
        }
        aTRB[static_cast<std::size_t>(u->Rodzaj())] = poprzedni;
    }
    // The ordinary/tax choice is separate from the systems; WybranyRodzaj combines the two into
    // one layout's kind.
    auto* wariant = new QWidget(system);
    auto* uw = new QHBoxLayout(wariant);
    rbZwykly = new QRadioButton(QStringLiteral(" Przelew zwykły"), wariant);
    rbPodatkowy = new QRadioButton(QStringLiteral(" Przelew podatkowy"), wariant);
    rbZwykly->setObjectName(QStringLiteral("rbZwykly"));
    rbPodatkowy->setObjectName(QStringLiteral("rbPodatkowy"));
    uw->addWidget(rbZwykly);
    uw->addWidget(rbPodatkowy);
    us->addWidget(wariant);
    ue->addWidget(system);

    auto* opcje = new QGroupBox(QStringLiteral(" Opcje eksportowanego pliku"), eksport);
    auto* uo = new QGridLayout(opcje);
    uo->addWidget(new QLabel(QStringLiteral("Wybierz katalog dla eksportu pliku z przelewem ( z przelewami ) "), opcje),
                  0, 0, 1, 3);
    EdyFolder = new QLineEdit(opcje);
    EdyFolder->setObjectName(QStringLiteral("EdyFolder"));
    BtnFolder = new QToolButton(opcje);
    BtnFolder->setText(QStringLiteral("..."));
    uo->addWidget(EdyFolder, 1, 0, 1, 2);
    uo->addWidget(BtnFolder, 1, 2);
    uo->addWidget(new QLabel(QStringLiteral("Rozszerzenie pliku\n3 znaki"), opcje), 2, 0);
    EdyExtend = new QLineEdit(opcje);
    EdyExtend->setObjectName(QStringLiteral("EdyExtend"));
    // At most three Latin letters or digits; an empty extension is also accepted.
    EdyExtend->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,3}")), EdyExtend));
    uo->addWidget(EdyExtend, 2, 1);
    uo->addWidget(new QLabel(QStringLiteral("Nazwa pliku = nazwa odbiorcy\nobcinana do liczby znaków:"), opcje), 3, 0);
    EdyLenNazwy = new QSpinBox(opcje);
    EdyLenNazwy->setObjectName(QStringLiteral("EdyLenNazwy"));
    // Odczytaj stores 0 as an empty parameter.
    EdyLenNazwy->setRange(0, 200);
    uo->addWidget(EdyLenNazwy, 3, 1);
    cbAkceptNazwa = new QCheckBox(QStringLiteral("Pokazuj okno wyboru nazwy pliku"), opcje);
    cbExportDuze = new QCheckBox(QStringLiteral("Dane zapisuj  DUŻYMI  literami"), opcje);
    cbStaryFormat = new QCheckBox(QStringLiteral("\"Sztywny\" format pól opisów"), opcje);
    uo->addWidget(cbAkceptNazwa, 4, 0, 1, 3);
    uo->addWidget(cbExportDuze, 5, 0, 1, 3);
    uo->addWidget(cbStaryFormat, 6, 0, 1, 3);
    uo->addWidget(new QLabel(QStringLiteral("Standard kodowania polskich liter"), opcje), 7, 0);
    ComboKoduj = new QComboBox(opcje);
    ComboKoduj->setObjectName(QStringLiteral("ComboKoduj"));
    // The item index is the stored value; Odczytaj stores the first item as an empty text.
    ComboKoduj->addItems({QStringLiteral("Windows 1250 (domyślnie)"), QStringLiteral("CP 852"),
                          QStringLiteral("Zastępowanie łacińskimi")});
    uo->addWidget(ComboKoduj, 7, 1, 1, 2);
    uo->addWidget(new QLabel(QStringLiteral("Parametry specjalne, zależne od typu systemu bankowego"), opcje), 8, 0,
                  1, 3);
    EdySpec1 = new QLineEdit(opcje);
    EdySpec2 = new QLineEdit(opcje);
    EdySpec1->setObjectName(QStringLiteral("EdySpec1"));
    EdySpec2->setObjectName(QStringLiteral("EdySpec2"));
    uo->addWidget(EdySpec1, 9, 0);
    uo->addWidget(EdySpec2, 9, 1, 1, 2);
    ue->addWidget(opcje);
    Linki[0] = Link(eksport, "Czytaj na temat eksportu do systemów bankowych");
    ue->addWidget(Linki[0]);
    Strony->addTab(eksport, QStringLiteral("  Eksport przelewu do systemu bankowego  "));
}

void TPrzelewParDruk::StronaWydruku()
{
    auto* wydruk = new QWidget(Strony);
    auto* uwd = new QVBoxLayout(wydruk);
    auto* nadruk = new QGroupBox(QStringLiteral(" Nadruk / Rysunek"), wydruk);
    auto* un = new QVBoxLayout(nadruk);
    const char* const formy[] = {
        " Formularz  4  odcinkowy  zwykły  typ  F-112",
        " Formularz  4  odcinkowy  PODATKI  typ  F-131",
        " Formularz  2  odcinkowy  z potwierdzeniami  typ  F-111",
        " Kolorowy  –  2 strony po 2 odcinki czerwone i szare",
    };
    const char* const nazwyForm[] = {"rbNad112", "rbNad131", "rbNad111", "rbSkan2k"};
    // The four form texts and names are indexed by the kind itself, so these kinds must be 0 to 3;
    // they also fill aTRB's slots of those kinds.
    for (int k = rp_Nadruk_F_112; k <= rp_Skan_2Kolory; ++k) {
        auto* rb = new QRadioButton(QString::fromUtf8(formy[k]), nadruk);
        rb->setObjectName(QString::fromLatin1(nazwyForm[k]));
        un->addWidget(rb);
        aTRB[static_cast<std::size_t>(k)] = rb;
    }
    cbRedGray = new QCheckBox(QStringLiteral(" Zamień kolor czerwony na szary"), nadruk);
    un->addWidget(cbRedGray);
    uwd->addWidget(nadruk);

    auto* czcionka = new QGroupBox(QStringLiteral(" Czcionka "), wydruk);
    auto* uc = new QGridLayout(czcionka);
    // Printing goes through Qt's own font engine: a printer brings no fonts of its own here.
    const QStringList rodziny = QFontDatabase::families();
    QStringList rozmiary;
    // Sizes 8 to 15 only; a stored size outside them shows no item selected.
    for (int r = 8; r <= 15; ++r)
        rozmiary << QString::number(r);
    const char* const podpisy[] = {"Rachunek :", "Kwota :", "Inne :"};
    const char* const nazwyFontow[] = {"FontRach", "FontKwota", "FontInne"};
    const char* const nazwyRozmiarow[] = {"SizeRach", "SizeKwota", "SizeInne"};
    const char* const nazwyGrubych[] = {"BoldRach", "BoldKwota", "BoldInne"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int w = static_cast<int>(i);
        uc->addWidget(new QLabel(QString::fromUtf8(podpisy[i]), czcionka), w, 0);
        Fonty[i] = new QComboBox(czcionka);
        Fonty[i]->setObjectName(QString::fromLatin1(nazwyFontow[i]));
        Fonty[i]->addItems(rodziny);
        Rozmiary[i] = new QComboBox(czcionka);
        Rozmiary[i]->setObjectName(QString::fromLatin1(nazwyRozmiarow[i]));
        Rozmiary[i]->addItems(rozmiary);
        Grube[i] = new QCheckBox(QStringLiteral("Pogrubiona"), czcionka);
        Grube[i]->setObjectName(QString::fromLatin1(nazwyGrubych[i]));
        uc->addWidget(Fonty[i], w, 1);
        uc->addWidget(Rozmiary[i], w, 2);
        uc->addWidget(Grube[i], w, 3);
    }
    uwd->addWidget(czcionka);

    auto* opcjeDruku = new QGroupBox(QStringLiteral(" Opcje "), wydruk);
    auto* ud = new QGridLayout(opcjeDruku);
    CheckDuze = new QCheckBox(QStringLiteral(" Dane drukuj  DUŻYMI  literami"), opcjeDruku);
    ud->addWidget(CheckDuze, 0, 0, 1, 4);
    ud->addWidget(new QLabel(QStringLiteral("Marginesy strony  w  [mm] dozwolony zapis po przecinku"), opcjeDruku), 1,
                  0, 1, 4);
    EditLewy = new QLineEdit(opcjeDruku);
    EditGorny = new QLineEdit(opcjeDruku);
    EditLewy->setObjectName(QStringLiteral("EditLewy"));
    EditGorny->setObjectName(QStringLiteral("EditGorny"));
    ud->addWidget(new QLabel(QStringLiteral("Lewy"), opcjeDruku), 2, 0);
    ud->addWidget(EditLewy, 2, 1);
    ud->addWidget(new QLabel(QStringLiteral("Górny"), opcjeDruku), 2, 2);
    ud->addWidget(EditGorny, 2, 3);
    uwd->addWidget(opcjeDruku);
    Linki[1] = Link(wydruk, "Czytaj o drukowaniu w programie płacowym");
    Linki[2] = Link(wydruk, "Czytaj o nadruku danych na dokumentach");
    uwd->addWidget(Linki[1]);
    uwd->addWidget(Linki[2]);
    Strony->addTab(wydruk, QStringLiteral("  Wydruk przelewu  ( nadruk / rysunek )  "));
}

void TPrzelewParDruk::Polacz()
{
    // A click on a kind, on the ordinary/tax choice or a change of page shows
    // the stored values of the kind now chosen; typing for the previous one is dropped.
    const auto odswiez = [this] { Wypelnij(WybranyRodzaj()); };
    for (QRadioButton* rb : aTRB)
        PolaczStrzezone(rb, &QRadioButton::clicked, this, odswiez);
    PolaczStrzezone(rbZwykly, &QRadioButton::clicked, this, odswiez);
    PolaczStrzezone(rbPodatkowy, &QRadioButton::clicked, this, odswiez);
    PolaczStrzezone(Strony, &QTabWidget::currentChanged, this, [this, odswiez](int) {
        UstawTematPomocy(this, Strony->currentIndex() == kStronaEksportu ? kTematEksportu : kTematWydruku);
        odswiez();
    });
    PolaczStrzezone(BtnFolder, &QToolButton::clicked, this, [this] {
        QString katalog = EdyFolder->text().trimmed();
        if (WybierzKatalog(QStringLiteral("Wybierz katalog eksportu do systemu bankowego"), katalog, this))
            EdyFolder->setText(katalog);
    });
    // Topics in the order of Linki: the export link, then the two print links.
    const int tematy[] = {kTematEksportu, 400, 600};
    for (std::size_t i = 0; i < Linki.size(); ++i) {
        const int temat = tematy[i];
        PolaczStrzezone(Linki[i], &QLabel::linkActivated, this, [temat](const QString&) { PokazPomoc(temat); });
    }
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// On the print page, the checked form, or the first form when none is. On the export page, with
// one system checked and "Przelew podatkowy" chosen, the result is that system's tax layout if it
// has one, else its first layout.
int TPrzelewParDruk::WybranyRodzaj() const
{
    if (Strony->currentIndex() == kStronaWydruku) {
        for (int k = rp_Nadruk_F_112; k <= rp_Skan_2Kolory; ++k)
            if (aTRB[static_cast<std::size_t>(k)]->isChecked())
                return k;
        return rp_Nadruk_F_112;
    }
    // The checked system's layout of the ordinary/tax choice (its first one
    // when it has no such layout); the first system when none is checked.
    const auto& uklady = UkladyPlikow();
    const TukladPliku* wybrany = nullptr;
    for (const TukladPliku* u : uklady)
        if (aTRB[static_cast<std::size_t>(u->Rodzaj())]->isChecked()) {
            wybrany = u;
            break;
        }
    if (!wybrany)
        wybrany = uklady.front();
    for (const TukladPliku* u : uklady)
        if (u->NazwaKontrolki() == wybrany->NazwaKontrolki() && u->Podatkowy() == rbPodatkowy->isChecked())
            return u->Rodzaj();
    return wybrany->Rodzaj();
}

// A stored margin "5" shows as left 5 and top 0 and reads back as "5  0"; edits are compared
// against that, not against the stored text.
void TPrzelewParDruk::Wypelnij(int rodzaj)
{
    Pokaz(Fparametry[static_cast<std::size_t>(rodzaj)], rodzaj);
    // Read back, the values come in the controls' own form: only what the
    // clerk alters differs from them.
    Fwidziane = Odczytaj();
}

// Fills both pages from p whatever the kind. Margins are blank-separated left and top values, a
// missing one shown as 0. The encoding index is clamped to the list, so a number above 2 shows the
// last item.
void TPrzelewParDruk::Pokaz(const TparamPrzelewu& p, int rodzaj)
{
    const auto flaga = [&p](int n) { return p[static_cast<std::size_t>(n)] == u"1"; };
    const QStringList marginesy = p[pp_xy_Margines].split(u' ', Qt::SkipEmptyParts);
    EditLewy->setText(marginesy.size() > 0 ? marginesy[0] : QStringLiteral("0"));
    EditGorny->setText(marginesy.size() > 1 ? marginesy[1] : QStringLiteral("0"));
    CheckDuze->setChecked(flaga(pp_DuzymiLiterami));
    for (std::size_t i = 0; i < 3; ++i) {
        Wybierz(Fonty[i], p[static_cast<std::size_t>(kParametryCzcionek[i][0])]);
        Wybierz(Rozmiary[i], p[static_cast<std::size_t>(kParametryCzcionek[i][1])]);
        Grube[i]->setChecked(flaga(kParametryCzcionek[i][2]));
    }
    cbRedGray->setChecked(flaga(pp_KolorNaSzare));
    // The red-to-grey switch can be changed only for the two-colour form.
    cbRedGray->setEnabled(rodzaj == rp_Skan_2Kolory);
    cbExportDuze->setChecked(flaga(pp_ExpDuzeLitery));
    ComboKoduj->setCurrentIndex(std::clamp(StrNaInt(p[pp_PolskieLitery], 0), 0, ComboKoduj->count() - 1));
    EdyFolder->setText(p[pp_ExportFolder]);
    EdyExtend->setText(p[pp_PlikExtend]);
    EdyLenNazwy->setValue(StrNaInt(p[pp_MaxLenNazwy], 0));
    cbAkceptNazwa->setChecked(flaga(pp_AkceptNazwa));
    const TukladPliku* uklad = UkladPliku(rodzaj);
    // The fixed-format box is shown only for layouts that have that format and stays unchecked
    // otherwise, so Odczytaj then stores "0".
    const bool sztywny = uklad && uklad->SztywnyFormat();
    cbStaryFormat->setVisible(sztywny);
    cbStaryFormat->setChecked(sztywny && flaga(pp_StaryFormat));
    EdySpec1->setText(p[pp_ParamSpec1]);
    EdySpec2->setText(p[pp_ParamSpec2]);
}

// Reads every control of both pages into a fresh set; entries with no control stay empty. Left and
// top margins are joined with two blanks.
TparamPrzelewu TPrzelewParDruk::Odczytaj() const
{
    TparamPrzelewu p{};
    p[pp_xy_Margines] = EditLewy->text().trimmed() + QStringLiteral("  ") + EditGorny->text().trimmed();
    p[pp_DuzymiLiterami] = Flaga(CheckDuze);
    for (std::size_t i = 0; i < 3; ++i) {
        p[static_cast<std::size_t>(kParametryCzcionek[i][0])] = Fonty[i]->currentText();
        p[static_cast<std::size_t>(kParametryCzcionek[i][1])] = Rozmiary[i]->currentText();
        p[static_cast<std::size_t>(kParametryCzcionek[i][2])] = Flaga(Grube[i]);
    }
    p[pp_KolorNaSzare] = Flaga(cbRedGray);
    p[pp_ExpDuzeLitery] = Flaga(cbExportDuze);
    p[pp_PolskieLitery] = ComboKoduj->currentIndex() <= 0 ? QString() : QString::number(ComboKoduj->currentIndex());
    p[pp_ExportFolder] = EdyFolder->text();
    p[pp_PlikExtend] = EdyExtend->text();
    p[pp_MaxLenNazwy] = EdyLenNazwy->value() == 0 ? QString() : QString::number(EdyLenNazwy->value());
    p[pp_AkceptNazwa] = Flaga(cbAkceptNazwa);
    p[pp_StaryFormat] = Flaga(cbStaryFormat);
    p[pp_ParamSpec1] = EdySpec1->text();
    p[pp_ParamSpec2] = EdySpec2->text();
    return p;
}

// Only the current page's inputs are checked. For export, the layout must accept the parameters
// with the chosen encoding, and the folder must be given, exist, be readable and writable and pass
// SprawdzKatalogPozaProgramem. A refusal from that check is shown and leaves the dialog open.
void TPrzelewParDruk::Zatwierdz()
{
    const int rodzaj = WybranyRodzaj();
    if (Strony->currentIndex() == kStronaEksportu) {
        const QString odmowa = UkladPliku(rodzaj)->SprawdzParametry(ComboKoduj->currentIndex());
        WymagajKomunikatOkna(this, odmowa.isEmpty(), odmowa);
        const QString folder = EdyFolder->text().trimmed();
        WymagajKomunikatOkna(this, !folder.isEmpty(), QStringLiteral("!Nie wpisano katalogu do eksportu pliku."));
        const QFileInfo info(folder);
        WymagajKomunikatOkna(this, info.isDir() && info.isReadable() && info.isWritable(),
                             QStringLiteral("XWpisany katalog do eksportu pliku nie|istnieje lub brak dostępu do "
                                            "katalogu."));
        try {
            SprawdzKatalogPozaProgramem(Fsciezki, folder);
        } catch (const EMojeBledy& e) {
            KomunikatOkna(this, u'X' + e.Komunikat());
            return;
        }
    } else {
        // Each margin must read with StrNaFloWpisana as a number of at least 0, as "5" or "2,5".
        double mm = 0;
        for (const QLineEdit* e : {EditLewy, EditGorny})
            WymagajKomunikatOkna(this, StrNaFloWpisana(e->text().trimmed(), mm) && mm >= 0,
                                 QStringLiteral("!Marginesy strony wpisz jako liczbę milimetrów, np. 5 lub 2,5."));
    }
    const TparamPrzelewu tutaj = Odczytaj();
    try {
        // The save gets the stored text read at opening, the kind chosen then and now, and the
        // values as first shown and as now edited. On a conflict the dialog shows the merged
        // values, extends the message and lets the exception go on, so it is not accepted.
        ZapiszZmianyParametrowPrzelewow(Fbaza, Fprzed, {FwybranyPrzed, rodzaj, Fwidziane, tutaj});
    } catch (EKonfliktPrzelewow& e) {
        PokazZapisane(rodzaj, tutaj, e);
        e.UstawKomunikat(e.Komunikat()
                         + QStringLiteral(" Okno pokazuje teraz parametry zapisane na innym stanowisku wraz z "
                                          "pozostałymi zmianami wprowadzonymi tutaj: popraw je i zatwierdź ponownie."));
        throw;
    }
    // Fparametry is updated only after a successful save.
    Fparametry[static_cast<std::size_t>(rodzaj)] = tutaj;
    accept();
}

// Reloads the stored text, so Fprzed and Fparametry match what is stored now and the next OK
// compares against it.
void TPrzelewParDruk::PokazZapisane(int rodzaj, const TparamPrzelewu& tutaj, const EKonfliktPrzelewow& odmowa)
{
    Fprzed = TekstParametrowPrzelewow(Fbaza);
    int zapisany = 0;
    ParametryPrzelewowZTekstu(Fprzed, zapisany, Fparametry);
    if (odmowa.Dotyczy(SekcjaUstawienPrzelewow, KluczWybranegoPrzelewu)) {
        // The kind chosen elsewhere, with its stored values; what was typed
        // for another kind goes, as on a click of another kind.
        FwybranyPrzed = zapisany;
        UstawRodzaj(zapisany);
        Wypelnij(zapisany);
        return;
    }
    // The kind stays as chosen here (FwybranyPrzed as when the dialog opened).
    const TparamPrzelewu bylo = Fwidziane;
    Wypelnij(rodzaj);
    TparamPrzelewu widok = Fparametry[static_cast<std::size_t>(rodzaj)];
    for (int p = 0; p < IleParametrowPrzelewu; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (tutaj[i] != bylo[i] && !odmowa.Dotyczy(SekcjaRodzajuPrzelewu(rodzaj), KluczParametruPrzelewu(p)))
            widok[i] = tutaj[i];
    }
    Pokaz(widok, rodzaj);
}

void TPrzelewParDruk::UstawRodzaj(int rodzaj)
{
    // Set without their clicks: the caller fills the controls once.
    const QSignalBlocker strony(Strony);
    QRadioButton* przycisk = aTRB[static_cast<std::size_t>(rodzaj)];
    QRadioButton* wariant = RodzajPodatkowyPliku(rodzaj) ? rbPodatkowy : rbZwykly;
    const QSignalBlocker b1(przycisk);
    const QSignalBlocker b2(wariant);
    przycisk->setChecked(true);
    wariant->setChecked(true);
    // Bank-file kinds open the export page, the others the print page; the help topic is set here
    // because the page's change signal is blocked.
    Strony->setCurrentIndex(RodzajPlikuBankowego(rodzaj) ? kStronaEksportu : kStronaWydruku);
    UstawTematPomocy(this, Strony->currentIndex() == kStronaEksportu ? kTematEksportu : kTematWydruku);
}

// Loads the stored text and the chosen kind before the dialog is shown; true only when OK saved
// the parameters.
bool TPrzelewParDruk::WykonanoParP()
{
    Fprzed = TekstParametrowPrzelewow(Fbaza);
    ParametryPrzelewowZTekstu(Fprzed, FwybranyPrzed, Fparametry);
    UstawRodzaj(FwybranyPrzed);
    Wypelnij(FwybranyPrzed);
    return exec() == QDialog::Accepted;
}

// Runs the dialog once; true when the parameters were saved.
bool PokazParametryPrzelewow(QWidget* wlasciciel, TModulBazy* baza, const TsciezkiProgramu& sciezki)
{
    TPrzelewParDruk okno(wlasciciel, baza, sciezki);
    return okno.WykonanoParP();
}
