/*
 * Runs the board action that shows, prints or exports chosen data of the current person or of the
 * whole filtered group. DrukujDaneOsob saves pending changes and gets the board's one TklzDaneOsob
 * dialog. OpcjeDruku runs the dialog and hands back the ticked titles and the options, and those
 * titles set up a TpolaDaOs. That TpolaDaOs then either fills a package that TekstPakietu turns
 * into CSV text, or is written block by block into the board's local editor. While the rows are
 * walked, a Tdrukowanie guard keeps the board's controls off and its position remembered. Named
 * sets of ticked fields are saved and loaded as "name=" lines through TklzDaOsUklady, backed by
 * the technical database module.
 */
#include "shell/DaneOsob.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "database/ZbiorPol.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/PlanszaOsob.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kNazwisko = QStringLiteral("Nazwisko");
const QString kImie = QStringLiteral("Imię");

// Titles starting with '>' are section headers of the check list; they are never ticked, saved in
// a set or returned as fields.
bool Naglowek(const QString& tytul) { return tytul.startsWith(QLatin1Char('>')); }

bool ToImieNazwisko(const QString& tytul) { return tytul == kNazwisko || tytul == kImie; }

// A column with a value: an empty dataset column counts as none, so it is
// neither printed nor exported.
bool MaWartosc(const TpolaDaOs& D, int n, QString& tytul, QString& tresc)
{
    // DobrePole needs a type argument, but only the title and the text are used here.
    int typ = 0;
    // A text of only blanks, e.g. "   ", counts as empty, just like a missing column.
    return D.DobrePole(n, tytul, tresc, typ) && !tresc.trimmed().isEmpty();
}

} // namespace

// ------------------------------------------------------------------- dialog

TklzDaneOsob::TklzDaneOsob(QWidget* wlasciciel, TModulBazy* baza) : QDialog(wlasciciel), Fbaza(baza)
{
    setObjectName(QStringLiteral("TklzDaneOsob"));
    setWindowTitle(QStringLiteral(" Dane osoby lub wybranej grupy osób"));
    auto* uklad = new QVBoxLayout(this);
    auto* tytul = new QLabel(QStringLiteral("Wyświetl / wydrukuj / eksportuj  wybrane dane osoby lub grupy osób.\n"
                                            "(eksport danych w formacie CSV dla programu \"MS Excel\" lub innych)."),
                             this);
    uklad->addWidget(tytul);
    auto* kolumny = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;

    auto* dla = new QGroupBox(QStringLiteral(" Dane dla"), this);
    auto* ud = new QVBoxLayout(dla);
    rbOsoba = new QRadioButton(QStringLiteral("Aktualnie wskazywanej osoby lub wypłaty"), dla);
    rbGrupa = new QRadioButton(
        QStringLiteral("Grupy  osób / wypłat  wybranej  FILTREM  lub wszystkich  osób / wypłat"), dla);
    rbOsoba->setChecked(true);
    ud->addWidget(rbOsoba);
    ud->addWidget(rbGrupa);
    lewa->addWidget(dla);

    auto* druk = new QGroupBox(QStringLiteral(" Drukowanie - wyświetlanie "), this);
    auto* udr = new QVBoxLayout(druk);
    udr->addWidget(new QLabel(QStringLiteral("Nagłówek dokumentu:"), druk));
    EdyTytul = new QLineEdit(druk);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    udr->addWidget(EdyTytul);
    auto* uk = new QGroupBox(QStringLiteral("Układ"), druk);
    auto* uku = new QVBoxLayout(uk);
    rbPion = new QRadioButton(QStringLiteral("Pola danych w pionowej kolumnie"), uk);
    rbPoziom = new QRadioButton(QStringLiteral("Dane \"jak leci\" w kolejnych wierszach"), uk);
    rbPion->setChecked(true);
    uku->addWidget(rbPion);
    uku->addWidget(rbPoziom);
    udr->addWidget(uk);
    lewa->addWidget(druk);

    GrupaSum = new QGroupBox(QStringLiteral(" Sumy i zaokrąglanie "), this);
    auto* us = new QGridLayout(GrupaSum);
    us->addWidget(new QLabel(QStringLiteral("Wartości z cyframi po przecinku zaokrąglaj do (wpisz ilość cyfr):"),
                             GrupaSum),
                  0, 0);
    SpinCyfry = new QSpinBox(GrupaSum);
    // Decimal places for rounded values, from 0 to 9.
    SpinCyfry->setRange(0, 9);
    us->addWidget(SpinCyfry, 0, 1);
    cbSumuj = new QCheckBox(QStringLiteral("Sumuj dane wypłat dla osoby"), GrupaSum);
    cbSredn = new QCheckBox(QStringLiteral("Zamiast sum licz średnie miesięczne"), GrupaSum);
    BtnPomocSum = new QPushButton(QStringLiteral("?"), GrupaSum);
    us->addWidget(cbSumuj, 1, 0);
    us->addWidget(BtnPomocSum, 1, 1);
    us->addWidget(cbSredn, 2, 0);
    lewa->addWidget(GrupaSum);

    GrupaCsv = new QGroupBox(QStringLiteral(" Eksport danych w formacie CSV / TXT "), this);
    auto* uc = new QVBoxLayout(GrupaCsv);
    cbTytuly = new QCheckBox(QStringLiteral("Pierwszy wiersz zawiera tytuły pól"), GrupaCsv);
    cbTytuly->setChecked(true);
    uc->addWidget(cbTytuly);
    uc->addWidget(new QLabel(QStringLiteral("Format pliku i cel eksportu – program"), GrupaCsv));
    ComboFormat = new QComboBox(GrupaCsv);
    ComboFormat->addItems({QStringLiteral("plik *.CSV dla programu EXCEL"), QStringLiteral("plik *.CSV dla programu ACCESS"),
                           QStringLiteral("plik *.TXT dla Excel, Access i innych")});
    uc->addWidget(ComboFormat);
    LinkCsv = new QLabel(QStringLiteral("<a href=\"#\">Więcej o parametrach eksportu CSV</a>"), GrupaCsv);
    uc->addWidget(LinkCsv);
    lewa->addWidget(GrupaCsv);
    kolumny->addLayout(lewa);

    auto* wybor = new QGroupBox(QStringLiteral(" Wybór - zaznacz pola"), this);
    auto* uw = new QVBoxLayout(wybor);
    cbWszystkie = new QCheckBox(QStringLiteral("Zaznacz / wyczyść wszystkie pola"), wybor);
    BtnWczytaj = new QPushButton(QStringLiteral("Wczytaj  \"gotowy\" zestaw pól"), wybor);
    BtnZapisz = new QPushButton(QStringLiteral("Zapisz jako \"gotowy\" zestaw pól"), wybor);
    ListaPol = new QListWidget(wybor);
    ListaPol->setObjectName(QStringLiteral("ListaPol"));
    uw->addWidget(cbWszystkie);
    uw->addWidget(BtnWczytaj);
    uw->addWidget(BtnZapisz);
    uw->addWidget(ListaPol);
    kolumny->addWidget(wybor, 1);
    uklad->addLayout(kolumny);

    BtnEksport = new QPushButton(QStringLiteral("Eksportuj dane"), this);
    // The helper builds the screen, print and close buttons next to the export button; screen and
    // print both end through Zakoncz with their target.
    const TprzyciskiEkranDruk przyciski = DodajPrzyciskiEkranDruk(
        uklad, this, [this](bool naEkran) { Zakoncz(naEkran ? celDaOsEkran : celDaOsDrukarka); }, "WD+Z",
        {BtnEksport});
    BtnWyswietl = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;

    UstawWygladFormy(this);

    PolaczStrzezone(BtnEksport, &QPushButton::clicked, this, [this] { Zakoncz(celDaOsPlik); });
    PolaczStrzezone(cbWszystkie, &QCheckBox::toggled, this, [this](bool tak) { ZaznaczWszystkie(tak); });
    // Averages are offered only while summing is ticked and the board is a set board; unticking
    // summing also clears averages, so averages never stay on alone.
    PolaczStrzezone(cbSumuj, &QCheckBox::toggled, this, [this](bool tak) {
        cbSredn->setEnabled(tak && Fzestaw);
        if (!tak)
            cbSredn->setChecked(false);
    });
    PolaczStrzezone(BtnPomocSum, &QPushButton::clicked, this, [this] {
        PokazPlakatNaKontrolce(GrupaSum,
                               QStringLiteral("@TJeśli dla listy lub zestawienia list zaznaczono pole to:|"
                                              "@H\"Sumuj dane wypłat dla osoby\"|wartości wszystkich wypłat osoby "
                                              "są sumowane w jeden blok danych,|@H\"Zamiast sum licz średnie "
                                              "miesięczne\"|sumy są dzielone przez liczbę miesięcy wypłat."),
                               400);
    });
    PolaczStrzezone(LinkCsv, &QLabel::linkActivated, this, [this] {
        PokazPlakatNaKontrolce(GrupaCsv,
                               QStringLiteral("@HPierwszy wiersz danych zawiera tytuły pól (kolumn danych).|"
                                              "Pola oddziela średnik; kolumny puste u wszystkich osób są "
                                              "pomijane;|wartości w postaci DD.MM.RRRR są eksportowane jako daty."),
                               400);
    });
    PolaczStrzezone(BtnZapisz, &QPushButton::clicked, this, [this] { ZapiszZestaw(); });
    PolaczStrzezone(BtnWczytaj, &QPushButton::clicked, this, [this] { WczytajZestaw(); });
}

void TklzDaneOsob::Zakoncz(int cel)
{
    // The target is stored before accept because OpcjeDruku reads it only after exec returns.
    FdaneCel = cel;
    accept();
}

void TklzDaneOsob::Inicjuj(const TopisyPol& OpisyPol, bool ToKadry, bool ToZestaw)
{
    Fkadry = ToKadry;
    // Fzestaw must be set before cbSumuj changes below, because the toggled handler reads it.
    Fzestaw = ToZestaw;
    // Personnel boards and other boards get different help topics.
    UstawTematPomocy(this, ToKadry ? 4610 : 5610);
    cbSumuj->setEnabled(!ToKadry);
    // Clearing the box fires toggled only when it was ticked; cbSredn is disabled explicitly on
    // the next line in either case.
    cbSumuj->setChecked(false);
    cbSredn->setEnabled(false);
    BtnPomocSum->setVisible(!ToKadry);
    QStringList tytuly;
    // FnazwyPol and tytuly come out parallel: list row i shows tytuly[i] and stands for the field
    // FnazwyPol[i].
    OpisyPol.WydajPolaTytuly(copNaRaport, &FnazwyPol, &tytuly, true);
    // The name columns are always part of the output, ahead when the descriptions lack them.
    for (const QString& t : {kImie, kNazwisko})
        if (!tytuly.contains(t)) {
            // An empty name is prepended with each title to keep both lists parallel. When both
            // are missing, Imię goes in first and Nazwisko then goes ahead of it, giving
            // [Nazwisko, Imię, ...].
            tytuly.prepend(t);
            FnazwyPol.prepend(QString());
        }
    ListaPol->clear();
    const QColor naglowki = KolorStylu(34);
    for (const QString& t : std::as_const(tytuly)) {
        auto* w = new QListWidgetItem(t, ListaPol);
        // Header rows get no flags at all: they are disabled and cannot be checked.
        if (Naglowek(t)) {
            w->setFlags(Qt::NoItemFlags);
            w->setBackground(naglowki);
        } else if (ToImieNazwisko(t)) {
            // Name rows are checkable but not enabled, so they stay ticked; WierszZmienny excludes
            // them from select-all and from sets.
            w->setFlags(Qt::ItemIsUserCheckable);
            w->setCheckState(Qt::Checked);
        } else {
            w->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            w->setCheckState(Qt::Unchecked);
        }
    }
    ComboFormat->setCurrentIndex(0);
}

bool TklzDaneOsob::WierszZmienny(int i) const
{
    // item returns null for an index outside the list, which makes the row count as unchangeable.
    const QListWidgetItem* w = ListaPol->item(i);
    return w && (w->flags() & Qt::ItemIsEnabled) && !Naglowek(w->text());
}

void TklzDaneOsob::ZaznaczWszystkie(bool tak)
{
    for (int i = 0; i < ListaPol->count(); ++i)
        if (WierszZmienny(i))
            ListaPol->item(i)->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
}

QStringList TklzDaneOsob::ZestawZaznaczonych() const
{
    // Each ticked row becomes "name=", or "title=" when the row has no field name. Name rows are
    // always ticked, so they always appear, e.g. "Imię=".
    QStringList l;
    for (int i = 0; i < ListaPol->count(); ++i) {
        const QListWidgetItem* w = ListaPol->item(i);
        if (Naglowek(w->text()) || w->checkState() != Qt::Checked)
            continue;
        // value returns an empty string for an index past FnazwyPol.
        const QString nazwa = FnazwyPol.value(i).trimmed();
        l << (nazwa.isEmpty() ? w->text() : nazwa) + QLatin1Char('=');
    }
    return l;
}

void TklzDaneOsob::ZapiszZestaw()
{
    Robo = ZestawZaznaczonych();
    // Save mode stores Robo as a new set; the list handed back is not used here.
    UkladyPolDaOs(this, Fbaza, true, Fkadry, Robo);
}

void TklzDaneOsob::WczytajZestaw()
{
    Robo.clear();
    // A cancelled choice calls Przerwij, which OpcjeDruku also uses to end an operation without a
    // message.
    if (!UkladyPolDaOs(this, Fbaza, false, Fkadry, Robo))
        Przerwij();
    ZaznaczZestaw(Robo);
}

void TklzDaneOsob::ZaznaczZestaw(const QStringList& lista)
{
    // Unticking first makes a loaded set replace the current selection rather than add to it; name
    // rows stay ticked.
    ZaznaczWszystkie(false);
    for (const QString& linia : lista) {
        // The key is the text before '=', e.g. "Brutto=" gives "Brutto"; a line like "=x" gives an
        // empty key and is skipped.
        const QString klucz = linia.section(QLatin1Char('='), 0, 0).trimmed();
        if (klucz.isEmpty())
            continue;
        int i = -1;
        // A field name is matched first, ignoring case. Only when no name matches is an exact
        // title match tried. With duplicates, only the first matching row is ticked.
        for (int k = 0; k < FnazwyPol.size() && i < 0; ++k)
            if (FnazwyPol[k].compare(klucz, Qt::CaseInsensitive) == 0)
                i = k;
        for (int k = 0; k < ListaPol->count() && i < 0; ++k)
            if (ListaPol->item(k)->text() == klucz)
                i = k;
        // A key that matches a header or name row ticks nothing.
        if (i >= 0 && WierszZmienny(i))
            ListaPol->item(i)->setCheckState(Qt::Checked);
    }
}

void TklzDaneOsob::OpcjeDruku(QStringList& ListaTytPol, int& DaneCel, TeksportCsv& EkspCsv, bool& Kolum,
                              QString& Tytul, bool& Sredn, bool& Sumuj, bool& Grupa)
{
    SpinCyfry->setValue(Dziesietne);
    EdyTytul->setText(Tytul);
    // Reset so that closing the window, which skips Zakoncz, leaves 0 and fails the range check.
    FdaneCel = 0;
    if (exec() != QDialog::Accepted || FdaneCel < celDaOsEkran || FdaneCel > celDaOsPlik)
        Przerwij();
    Dziesietne = SpinCyfry->value();
    ListaTytPol.clear();
    for (int i = 0; i < ListaPol->count(); ++i) {
        const QListWidgetItem* w = ListaPol->item(i);
        // The dialog returns titles, not field names, in list order, including the name rows.
        if (!Naglowek(w->text()) && w->checkState() == Qt::Checked)
            ListaTytPol << w->text();
    }
    DaneCel = FdaneCel;
    Grupa = rbGrupa->isChecked();
    Sumuj = cbSumuj->isChecked();
    // Averages are returned only together with summing.
    Sredn = cbSredn->isChecked() && Sumuj;
    Tytul = EdyTytul->text().trimmed();
    Kolum = rbPion->isChecked();
    // The suggested file name comes from the trimmed title.
    EkspCsv.Inicjuj(cbTytuly->isChecked(), ComboFormat->currentIndex(), NazwaPlikuDaOs(Tytul), QString());
}

QString NazwaPlikuDaOs(const QString& tytul)
{
    QString n;
    for (QChar z : tytul)
        n += JestLitera(z) || JestCyfra(z) || z == u'-' || z == u'_' ? z : QLatin1Char(' ');
    return n.simplified();
}

// ------------------------------------------------------------- field sets

TklzDaOsUklady::TklzDaOsUklady(QWidget* wlasciciel, TModulBazy* baza, bool zapis, bool kadry, const QStringList& lista)
    : QDialog(wlasciciel), Fzapis(zapis), Fkadry(kadry), Flista(lista), Fbaza(baza)
{
    setObjectName(QStringLiteral("TklzDaOsUklady"));
    setWindowTitle(QStringLiteral("Obsługa \"gotowych\" zestawów zaznaczonych pól"));
    auto* uklad = new QVBoxLayout(this);
    Naglowek = new QLabel(zapis ? QStringLiteral("Zapis \"gotowego\" zestawu zaznaczonych pól")
                                : QStringLiteral("Wybierz \"gotowy\" zestaw pól, które zostaną zaznaczone"),
                          this);
    uklad->addWidget(Naglowek);
    // Grid row r stands for the document Fid[r]; Fuzytkownika[r] tells whether that document is
    // user-owned.
    Siatka = new QTableWidget(0, 2, this);
    Siatka->setHorizontalHeaderLabels({QStringLiteral(" Tytuł dokumentu"), QStringLiteral(" Rodzaj")});
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Siatka->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    uklad->addWidget(Siatka);
    uklad->addWidget(new QLabel(QStringLiteral("Tytuł zestawu pól  (20 - 80 znaków)"), this));
    EdyTytul = new QLineEdit(this);
    // Titles may have at most 80 characters; Zatwierdz checks for at least 20.
    EdyTytul->setMaxLength(80);
    // A title is typed only when saving; in choose mode a row is picked.
    EdyTytul->setEnabled(zapis);
    uklad->addWidget(EdyTytul);
    auto* przyciski = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnUsun = new QPushButton(QStringLiteral("Usuń  \"gotowy\" zestaw pól"), this);
    przyciski->addWidget(BtnOk);
    przyciski->addWidget(BtnAnuluj);
    przyciski->addStretch();
    przyciski->addWidget(BtnUsun);
    uklad->addLayout(przyciski);
    UstawWygladFormy(this);
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    PolaczStrzezone(BtnUsun, &QPushButton::clicked, this, [this] { Usun(); });
    Odswiez();
}

void TklzDaOsUklady::Odswiez()
{
    // Refilling clears the grid and both parallel vectors first, so they stay aligned with the
    // rows.
    Wymagaj(Fbaza != nullptr);
    Siatka->setRowCount(0);
    Fid.clear();
    Fuzytkownika.clear();
    // The listing is chosen by Fkadry, so personnel and other boards see separate sets.
    Fbaza->Dok_Wydaj_SpisRTF(3, Fkadry ? 21 : 22);
    TabelaPamieci* spis = Fbaza->Dok_SpisDataSet();
    for (spis->Pierwszy(); !spis->Pusty() && !spis->Eof(); spis->Nastepny()) {
        const TopisDokumentu o = Fbaza->Dok_Pozycja_Spisu();
        const int r = Siatka->rowCount();
        Siatka->insertRow(r);
        Siatka->setItem(r, 0, new QTableWidgetItem(o.Tytul));
        Siatka->setItem(r, 1, new QTableWidgetItem(o.DokUser ? QStringLiteral("własny") : QStringLiteral("systemowy")));
        Fid.push_back(o.IDdok);
        Fuzytkownika.push_back(o.DokUser);
    }
    // The listing is closed once it has been copied into the grid.
    spis->Zamknij();
    Fjest = !Fid.empty();
    if (Fjest)
        Siatka->setCurrentCell(0, 0);
    // Deleting needs a row. OK is also enabled on an empty grid in save mode, because saving needs
    // no chosen row.
    BtnUsun->setEnabled(Fjest);
    BtnOk->setEnabled(Fjest || Fzapis);
}

void TklzDaOsUklady::Usun()
{
    const int r = Siatka->currentRow();
    // The checks run in this order: first that a row is chosen, then that it is user-owned, then
    // the user's confirmation. This way r is a valid row before it indexes Fuzytkownika and Fid.
    WymagajKomunikatOkna(this, Fjest && r >= 0, QStringLiteral("Brak pozycji do usunięcia"));
    WymagajKomunikatOkna(this, Fuzytkownika[static_cast<size_t>(r)],
                         QStringLiteral("!To jest dokument systemowy, którego nie można usunąć."));
    Wymagaj(PytanieOkAnulujOknaNagl(this, windowTitle(), QStringLiteral("Czy usunąć wskazywaną pozycję ?"), 2));
    Fbaza->Dok_UsunID(Fid[static_cast<size_t>(r)]);
    // The grid and the vectors are rebuilt so that the indexes match the remaining documents
    // again.
    Odswiez();
    KomunikatOknaNagl(this, windowTitle(), QStringLiteral("Usunięto pozycję"));
}

void TklzDaOsUklady::Zatwierdz()
{
    if (!Fzapis) {
        const int r = Siatka->currentRow();
        Wymagaj(Fjest && r >= 0);
        Flista.clear();
        // Choose mode replaces Flista with the lines of the chosen set.
        Fbaza->Dok_WydajID_DoListy(Fid[static_cast<size_t>(r)], Flista);
        accept();
        return;
    }
    // The document description template depends on the board kind; only its title is changed
    // before saving.
    TopisDokumentu opis = Fkadry ? OpisPolaKadr() : OpisPolaPlac();
    const QString tytul = EdyTytul->text().trimmed().left(80);
    WymagajKomunikatOkna(this, tytul.size() >= 20,
                         QStringLiteral("XTytuł musi zawierać co najmniej 20 znaków (do 80 znaków)"));
    // Titles are compared case-insensitively with every listed set, system sets included.
    for (int r = 0; r < Siatka->rowCount(); ++r)
        WymagajKomunikatOkna(this, UpperPL(Siatka->item(r, 0)->text().trimmed()) != UpperPL(tytul),
                             QStringLiteral("XIstnieje już pozycja o takim tytule. Tytuł musi być unikalny"));
    opis.Tytul = tytul;
    // Flista here is the list given to the constructor, i.e. the ticked "name=" lines.
    Fbaza->Dok_NowyUU_Zlisty(opis, Flista);
    Odswiez();
    KomunikatOknaNagl(this, windowTitle(), QStringLiteral("Zapisano zestaw pól"));
    accept();
}

bool UkladyPolDaOs(QWidget* wlasciciel, TModulBazy* baza, bool zapis, bool kadry, QStringList& lista)
{
    TklzDaOsUklady okno(wlasciciel, baza, zapis, kadry, lista);
    if (okno.exec() != QDialog::Accepted)
        return false;
    // The caller's list is replaced only on OK; on cancel it stays as it was.
    lista = okno.Flista;
    return true;
}

// ------------------------------------------------------------ the board side

TklzDaneOsob* DialogDaneOsob(TplanszaOsob& P)
{
    // The dialog is looked up among the board window's direct children, so it is made and
    // initialised once per board. Later runs keep its ticks, title and decimals.
    auto* d = P.OknoPlanszy()->findChild<TklzDaneOsob*>(QString(), Qt::FindDirectChildrenOnly);
    if (!d) {
        d = new TklzDaneOsob(P.OknoPlanszy(), P.Firma().Instalacja().BazaTechniczna().ModulBazy());
        d->Inicjuj(P.exOpisyPol, P.ToKadryLubArchiwum, P.ToPlanszaZestawu);
    }
    return d;
}

TMojRedit* EdytorDaneOsob(TplanszaOsob& P) { return P.LokalnyEdytor().Redyt; }

void PodlaczDaneOsob(TplanszaOsob& P)
{
    // Calling this creates the dialog if needed and resets the decimals to 2.
    DialogDaneOsob(P)->Dziesietne = 2;
}

namespace {

// The printing state of the board: window and controls off, wait window
// with Cancel, the row remembered; all given back also after an error.
struct Tdrukowanie {
    TplanszaOsob& P;
    TMojRedit* ed;
    QByteArray zakladka;
    Tdrukowanie(TplanszaOsob& p, TMojRedit* e) : P(p), ed(e)
    {
        // The current row is bookmarked before the walk moves the cursor, so the destructor can
        // return to it.
        zakladka = P.exDaneSet->Zakladka();
        P.exDaneSet->WylaczKontrolki();
        P.StartDrukowania();
        if (ed)
            ed->setUpdatesEnabled(false);
        // The cancel flag is cleared so that a Cancel from an earlier run does not stop this one.
        P.DlgCzekaj->Fanulowano = false;
        P.DlgCzekaj->StartAnimacji(QStringLiteral("Przygotowanie danych - Czekaj .."), true);
    }
    ~Tdrukowanie()
    {
        // The stored row is restored only if it still exists; the board is then given back even
        // when the walk ended through an exception or Przerwij.
        if (!zakladka.isEmpty() && P.exDaneSet->ZakladkaIstnieje(zakladka))
            P.exDaneSet->IdzDoZakladki(zakladka);
        P.KoniecDrukowania();
        P.exDaneSet->WlaczKontrolki();
        P.DlgCzekaj->hide();
        if (ed)
            ed->setUpdatesEnabled(true);
    }
};

// The person id of the row the dataset currently stands on.
int IdOsoby(TplanszaOsob& P) { return P.exModulik->WydajGodnosc().IDosoby; }

void PiszBlok(TMojRedit* ed, const TpolaDaOs& D, const Tgodnosc& G, int numer, bool pion)
{
    const QColor czarny(Qt::black), biale(Qt::white);
    ed->UstawAkapit(1, false, 0, 0, 0);
    ed->UstawFontek(TMojRedit::ArDefB(11, czarny, biale));
    // Heading line in bold: "    3.  " plus the name for group blocks, and only the indent when
    // numer is 0.
    ed->WierszLewo((numer > 0 ? QStringLiteral("    %1.  ").arg(numer) : QStringLiteral("    ")) +
                   G.Rozwin(false, QStringLiteral(" ")));
    ed->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
    if (!pion) {
        ed->UstawAkapit(1, false, 150, 150, 0);
        ed->PiszTabulacje(std::vector<int>{50, 750, 1350, 1950});
    }
    int wLinii = 0;
    QTextCursor k(ed->document());
    for (int n = 0; n <= D.maxIndeks(); ++n) {
        QString tytul, tresc;
        // The name columns are skipped because the heading already shows them.
        if (!MaWartosc(D, n, tytul, tresc) || ToImieNazwisko(tytul))
            continue;
        // Semicolons are turned into commas in every value printed here.
        tresc.replace(QLatin1Char(';'), QLatin1Char(','));
        if (pion) {
            ed->ttWiersz(200, {600, 1200}, QString(), 10, {tytul + QLatin1Char(':'), tresc}, QString(), false);
            continue;
        }
        k.movePosition(QTextCursor::End);
        QTextCharFormat maly;
        maly.setFontFamilies({QStringLiteral("Arial")});
        maly.setFontPointSize(8);
        QTextCharFormat duzy = maly;
        duzy.setFontPointSize(10);
        k.insertText(tytul + QLatin1Char('='), maly);
        k.insertText(QLatin1Char(' ') + tresc, duzy);
        // Horizontal layout puts three fields per line: after the 1st and 2nd comes a tab, after
        // the 3rd a new block. With 4 fields, wLinii ends at 4, so 4 % 3 != 0 and WierszEOL closes
        // the unfinished line.
        if (++wLinii % 3 == 0)
            k.insertBlock();
        else
            k.insertText(QStringLiteral("\t"), duzy);
    }
    if (!pion && wLinii % 3 != 0)
        ed->WierszEOL();
    // An empty line separates the persons' blocks.
    ed->WierszEOL();
    ed->UstawAkapit(1, false, 0, 0, 0);
}

// The first row of the current person (its payments lie together).
void DoPierwszegoWiersza(TplanszaOsob& P)
{
    ZbiorDanych* ds = P.exDaneSet;
    const int id = IdOsoby(P);
    // The dataset is walked backwards until the person id changes, then moved one row forward. If
    // it reaches the start while still on the same person, it stays there. This relies on a
    // person's rows lying next to each other.
    while (!ds->Bof()) {
        ds->Poprzedni();
        if (ds->Bof() && IdOsoby(P) == id)
            return;
        if (IdOsoby(P) != id) {
            ds->Nastepny();
            return;
        }
    }
}

} // namespace

Tgodnosc ZbierzOsobe(TplanszaOsob& P, TpolaDaOs& D)
{
    Tgodnosc G;
    ZbiorDanych* ds = P.exDaneSet;
    // An empty dataset, or one past its end, gives a default identity and leaves D untouched.
    if (ds->Pusty() || ds->Eof())
        return G;
    D.StartOsoby();
    G = P.exModulik->WydajGodnosc();
    do {
        P.DaneOsobyDoRaportu(D);
        // The name fields come from the identity and are set again after each row, so they are
        // always filled.
        D.UstawPolu(kNazwisko, G.nazwisko);
        D.UstawPolu(kImie, G.imie);
        ds->Nastepny();
    } while (D.Fsumuj && !ds->Eof() && IdOsoby(P) == G.IDosoby);
    return G;
}

bool DrukujDoEdytora(TplanszaOsob& P, TpolaDaOs& D, bool grupa, bool pion, const QString& tytul)
{
    TMojRedit* ed = EdytorDaneOsob(P);
    ed->CzyscEdytor();
    QMargins marginesy = ed->MargDodaMM();
    // The top margin is widened by 10 mm to make room for the page header, which carries the title
    // and the page numbers.
    marginesy.setTop(marginesy.top() + 10);
    ed->MargDodaMM(marginesy);
    ed->FdrkNumeryStr = true;
    ed->FdrkTrescNag = tytul;
    ed->UstawFontek(TMojRedit::ArDefB(11, Qt::black, Qt::white));
    ed->WierszCentr(tytul);
    ed->UstawFontek(TMojRedit::ArDef(10, Qt::black, Qt::white));
    bool przerwano = false;
    {
        // The guard lives in this block only, so the board is given back before D is cleared and
        // before returning.
        Tdrukowanie stan(P, ed);
        ZbiorDanych* ds = P.exDaneSet;
        if (grupa) {
            int nr = 0;
            // There is no step in the loop because ZbierzOsobe already moves to the next person.
            for (ds->Pierwszy(); !ds->Pusty() && !ds->Eof();) {
                const Tgodnosc G = ZbierzOsobe(P, D);
                PiszBlok(ed, D, G, ++nr, pion);
                // Processing events lets the Cancel of the wait window set Fanulowano.
                QApplication::processEvents();
                if (P.DlgCzekaj->Fanulowano) {
                    przerwano = true;
                    break;
                }
            }
        } else if (!ds->Pusty()) {
            // With summing the walk starts from the person's first row, so payments before the
            // current row are counted too.
            if (D.Fsumuj)
                DoPierwszegoWiersza(P);
            const Tgodnosc G = ZbierzOsobe(P, D);
            PiszBlok(ed, D, G, 0, pion);
        }
    }
    D.Czysc();
    return !przerwano;
}

bool ZbierzPakiet(TplanszaOsob& P, TpolaDaOs& D, TpakietDaOs& pakiet, bool grupa)
{
    // The guard is destroyed on every return, including the return on cancel.
    Tdrukowanie stan(P, nullptr);
    ZbiorDanych* ds = P.exDaneSet;
    if (grupa) {
        for (ds->Pierwszy(); !ds->Pusty() && !ds->Eof();) {
            ZbierzOsobe(P, D);
            pakiet.dopisz(D);
            QApplication::processEvents();
            if (P.DlgCzekaj->Fanulowano)
                return false;
        }
    } else if (!ds->Pusty()) {
        if (D.Fsumuj)
            DoPierwszegoWiersza(P);
        ZbierzOsobe(P, D);
        pakiet.dopisz(D);
    }
    return true;
}

QString TekstPakietu(const TpakietDaOs& pakiet, TeksportCsv& csv)
{
    // An empty package gives no text, so DrukujDaneOsob writes no file.
    if (pakiet.PAK.empty())
        return {};
    const TpolaDaOs& wzor = pakiet.PAK.front();
    std::vector<int> kolumny;
    // Column indexes come from the first record. A column is kept if any record has a value in it,
    // e.g. a column empty for all three persons is dropped, while a column filled for one person
    // is kept and written as an empty cell for the others.
    for (int n = 0; n <= wzor.maxIndeks(); ++n) {
        QString tytul, tresc;
        if (std::any_of(pakiet.PAK.begin(), pakiet.PAK.end(),
                        [&](const TpolaDaOs& r) { return MaWartosc(r, n, tytul, tresc); }))
            kolumny.push_back(n);
    }
    QString tekst;
    QString wiersz;
    if (csv.Fw1Tytul) {
        csv.IniWiersz(wiersz);
        for (int n : kolumny)
            csv.DodajTytu(wiersz, wzor.WydajPole(n).DajTytul());
        tekst += wiersz + QStringLiteral("\r\n");
    }
    for (const TpolaDaOs& r : pakiet.PAK) {
        csv.IniWiersz(wiersz);
        for (int n : kolumny) {
            QString tytul, tresc;
            // The return value is ignored on purpose: an empty value still fills its cell, so
            // every row has as many cells as the title row.
            MaWartosc(r, n, tytul, tresc);
            csv.DodajSpec(wiersz, tresc);
        }
        // Every row, the title row included, ends with CR LF.
        tekst += wiersz + QStringLiteral("\r\n");
    }
    return tekst;
}

void DrukujDaneOsob(TplanszaOsob& P)
{
    // Pending changes are saved first, or the action ends there.
    P.ZapiszZmianyLubPrzerwij();
    TklzDaneOsob* dlg = DialogDaneOsob(P);
    if (dlg->TytRaportuDaneOsob.isEmpty())
        dlg->TytRaportuDaneOsob = P.TytulRaportuPlanszy + QStringLiteral("  -  dane osób ");
    QStringList lista;
    int cel = 0;
    TeksportCsv csv;
    bool kolum = true, sredn = false, sumuj = false, grupa = false;
    // The title is passed as the dialog's own member, so OpcjeDruku writes the edited title back
    // into it.
    dlg->OpcjeDruku(lista, cel, csv, kolum, dlg->TytRaportuDaneOsob, sredn, sumuj, grupa);
    TpolaDaOs D;
    D.Inwokacja(P.Firma().Skladniki(), lista, sumuj, sredn, dlg->Dziesietne);
    if (cel == celDaOsPlik) {
        TpakietDaOs pakiet;
        // The guard empties the package on every way out, Przerwij included.
        struct Czysc {
            TpakietDaOs& p;
            ~Czysc() { p.czysc(); }
        } czysc{pakiet};
        if (!ZbierzPakiet(P, D, pakiet, grupa))
            Przerwij();
        const QString tekst = TekstPakietu(pakiet, csv);
        if (!tekst.isEmpty())
            csv.ZapisCsvUTF(tekst, P.OknoPlanszy(), QString());
        return;
    }
    // The editor is released before the persons are written into it.
    P.ZwolnijEdytorek();
    if (!DrukujDoEdytora(P, D, grupa, kolum, dlg->TytRaportuDaneOsob))
        Przerwij();
    // Screen output shows the editor; the printer target prints it.
    P.PokazujDrukuj(cel == celDaOsEkran, false, QString(), 0, 0, false);
}
