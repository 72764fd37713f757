/*
 * Exports the set's payroll data as a CSV or TXT file for a finance-accounting program. Wykonaj
 * fills the dialog from the firm's settings and the payroll catalogue; once the dialog is
 * accepted, it writes the choices back and calls Eksportuj. BtnOKClick checks the folder and file
 * name and sets Fsciezka before it accepts. Eksportuj groups the payment keys into list sums,
 * person sums or single payments. SumujGrupy walks the payments in that order: it resets the
 * running sums at each group's first payment and writes one row through ZapiszWiersz at its last.
 * Fdodane holds the extra components chosen in the list, one column each.
 */
#include "reports/ZesExportFK.h"

#include "database/Firma.h"
#include "database/ModulPlace.h"
#include "database/PlikiProgramu.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Width of the name part of a list item; the component symbol starts at this column.
constexpr int kSzerNazwy = 50;

QString Kwota(double x) { return ZloNaStr(x, 0, false); }

} // namespace

// No Qt parent: the board is disabled while the dialog asks.
TzesExportFK::TzesExportFK(QWidget* wlasciciel, const QString& nazwaFirmy, const TsciezkiProgramu& sciezki)
    : QDialog(nullptr), Fwlasciciel(wlasciciel), FnazwaFirmy(nazwaFirmy), Fsciezki(sciezki)
{
    setObjectName(QStringLiteral("TzesExportFK"));
    setWindowTitle(QStringLiteral(" Eksport danych do programu  F - K"));
    auto* uklad = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    uklad->addLayout(lewa, 260);
    uklad->addLayout(prawa, 400);
    Spis = new QListWidget(this);
    Spis->setObjectName(QStringLiteral("Spis"));
    // A monospace font keeps the padded names at equal width, so the symbols line up in one
    // column.
    Spis->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    lewa->addWidget(Spis, 1);
    auto* zazn = new QGroupBox(QStringLiteral("zaznaczanie"), this);
    auto* uz = new QVBoxLayout(zazn);
    cbCalosc = new QCheckBox(QStringLiteral("Zaznacz  / wyczyść  wszystkie"), zazn);
    cbCalosc->setObjectName(QStringLiteral("cbCalosc"));
    uz->addWidget(cbCalosc);
    lewa->addWidget(zazn);
    // Header rows are checked too, but they carry no symbol: ten spaces plus "DODATKI" is 17
    // characters, so reading from column 50 gives an empty string and WydajSymbole skips them.
    connect(cbCalosc, &QCheckBox::toggled, this, [this](bool tak) {
        for (int i = 0; i < Spis->count(); ++i)
            Spis->item(i)->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
    });

    const auto notka = [this, prawa](const QString& t) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        prawa->addWidget(l);
    };
    notka(QStringLiteral("Eksport zapisuje dane płacowe zestawienia w pliku CSV lub TXT dla programu "
                         "finansowo-księgowego."));
    notka(QStringLiteral("Pola pliku opisuje dokument \"Opis danych eksportowanych do systemu F-K\", dostępny z "
                         "plansz kadr, list płac i zestawień list. Dowolne składniki płac można dodać z listy po "
                         "lewej stronie."));
    auto* param = new QGroupBox(QStringLiteral(" Parametry "), this);
    auto* up = new QVBoxLayout(param);
    up->addWidget(new QLabel(QStringLiteral("Wybierz katalog, do którego eksportujesz dane"), param));
    auto* katalog = new QHBoxLayout;
    EdyFolder = new QLineEdit(param);
    EdyFolder->setObjectName(QStringLiteral("EdyFolder"));
    BtnFolder = new QPushButton(QStringLiteral("..."), param);
    BtnFolder->setObjectName(QStringLiteral("BtnFolder"));
    katalog->addWidget(EdyFolder, 1);
    katalog->addWidget(BtnFolder);
    up->addLayout(katalog);
    up->addWidget(new QLabel(QStringLiteral("Nazwa pliku ( bez rozszerzenia )"), param));
    EdyPlik = new QLineEdit(param);
    EdyPlik->setObjectName(QStringLiteral("EdyPlik"));
    // Twenty characters, the same limit Wykonaj applies when it loads a stored name.
    EdyPlik->setMaxLength(20);
    // Letters, digits and underscore only, so a name typed in the box cannot contain a dot or a
    // path separator.
    EdyPlik->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}_]*")), EdyPlik));
    up->addWidget(EdyPlik);
    up->addWidget(new QLabel(QStringLiteral("◄  Wybierz dodatkowe  składniki,  które chcesz eksportować"), param));
    const auto pole = [param, up](QCheckBox*& cb, const char* nazwa, const QString& t) {
        cb = new QCheckBox(t, param);
        cb->setObjectName(QString::fromLatin1(nazwa));
        up->addWidget(cb);
    };
    pole(cbSumyOs, "cbSumyOs", QStringLiteral("Eksportuj sumy wypłat osób zamiast pojedynczych wypłat osób"));
    pole(cbDuzymi, "cbDuzymi", QStringLiteral("Pola tekstowe dużymi literami"));
    pole(cbTekst, "cbTekst", QStringLiteral("Eksportuj jako zwykły plik tekstowy z rozszerzeniem *.txt"));
    pole(cbTytuly, "cbTytuly", QStringLiteral("Pierwszy wiersz pliku zawiera tytuły pól"));
    pole(cbListy, "cbListy", QStringLiteral("Eksportuj sumy list płac  ( jako pierwsze w paczce ) "));
    prawa->addWidget(param);
    auto* przyciski = new QHBoxLayout;
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    BtnOK = new QPushButton(QStringLiteral("Eksport"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    przyciski->addStretch(1);
    przyciski->addWidget(BtnAnuluj);
    przyciski->addWidget(BtnOK);
    prawa->addLayout(przyciski);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnFolder, &QPushButton::clicked, this, [this] {
        QString k = EdyFolder->text();
        if (WybierzKatalog(QStringLiteral("Wybierz katalog dla eksportu danych"), k, this))
            EdyFolder->setText(k);
    });
    UstawTematPomocy(this, 6510);
    // Created with the owner widget and deleted in the destructor.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TzesExportFK::~TzesExportFK() { delete Fczekaj; }

// Example: "Premia" padded to 50 characters followed by "PR1" gives "PR1"; symbols longer than
// five characters are cut to five.
QString TzesExportFK::SymbolWpisu(const QString& tekst) { return tekst.mid(kSzerNazwy, 5).trimmed(); }

// The extension replaces the last one only when its dot follows every separator. Example:
// "lista.old" becomes "lista.csv", while "dir.v1/plik" becomes "dir.v1/plik.txt". lastIndexOf
// returns -1 when a character is absent.
QString TzesExportFK::NazwaZrozszerzeniem(const QString& nazwa, bool tekst)
{
    const QString ext = tekst ? QStringLiteral(".txt") : QStringLiteral(".csv");
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    const qsizetype separator =
        std::max({nazwa.lastIndexOf(u'/'), nazwa.lastIndexOf(u':'), nazwa.lastIndexOf(u'\\')});
    if (kropka >= 0 && kropka > separator)
        return nazwa.left(kropka) + ext;
    return nazwa + ext;
}

void TzesExportFK::WczytajSkladniki(const TkatalogSkladnikow& katalog)
{
    Spis->clear();
    const auto wpis = [this](const QString& tekst, bool naglowek) {
        auto* e = new QListWidgetItem(tekst, Spis);
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
        if (naglowek)
            e->setBackground(KolorStylu(32));
    };
    const auto typ = [&](const TopisSkladnika& o) {
        // The name is padded to kSzerNazwy, so the symbol sits where SymbolWpisu reads it.
        wpis(WyrownajLewo(o.SKnazwa.trimmed(), kSzerNazwy) + o.SKsymbol, false);
    };
    // Each component falls into exactly one section: minus components under deductions, non-minus
    // benefits under allowances, and everything else under additions.
    wpis(QString(10, u' ') + QStringLiteral("DODATKI"), true);
    for (const TopisSkladnika& o : katalog.Opisy)
        if (!o.SKminus && !o.ToSwiadczn())
            typ(o);
    wpis(QString(10, u' ') + QStringLiteral("POTRĄCENIA"), true);
    for (const TopisSkladnika& o : katalog.Opisy)
        if (o.SKminus)
            typ(o);
    wpis(QString(10, u' ') + QStringLiteral("ZASIŁKI"), true);
    for (const TopisSkladnika& o : katalog.Opisy)
        if (!o.SKminus && o.ToSwiadczn())
            typ(o);
}

// Takes the semicolon list as WydajSymbole writes it. Matching is exact and case-sensitive, only
// the first matching item is checked, and unknown symbols are ignored.
void TzesExportFK::ZaznaczSymbole(const QString& symbole)
{
    for (const QString& kawalek : symbole.split(u';')) {
        const QString s = kawalek.trimmed();
        if (s.isEmpty())
            continue;
        for (int i = 0; i < Spis->count(); ++i)
            if (SymbolWpisu(Spis->item(i)->text()) == s) {
                Spis->item(i)->setCheckState(Qt::Checked);
                break;
            }
    }
}

QString TzesExportFK::WydajSymbole()
{
    // Rebuilt on every call; the list order sets the order of the extra columns.
    Fdodane.clear();
    QString wynik;
    for (int i = 0; i < Spis->count(); ++i) {
        const QString s = SymbolWpisu(Spis->item(i)->text());
        if (Spis->item(i)->checkState() != Qt::Checked || s.isEmpty())
            continue;
        Fdodane.push_back({s, 0});
        // Example: "PR1;ZAS;". The trailing semicolon gives an empty last piece, which
        // ZaznaczSymbole skips.
        wynik += s + QLatin1Char(';');
    }
    return wynik;
}

void TzesExportFK::Wykonaj(const TparamPlace& ParPla)
{
    auto* MP = dynamic_cast<TModulPlace*>(ParPla.MP);
    WymagajKomunikat(MP != nullptr, QStringLiteral("XBrak danych wypłat dla eksportu"));
    WczytajSkladniki(MP->Katalog());
    // A reference: the values written back after the dialog change the firm's settings object
    // itself.
    TustawieniaProgramu& ustawienia = ParPla.WymaganaFirma("Eksport FK").Instalacja().Ustawienia();
    ZaznaczSymbole(ustawienia.SymboleSkl);
    EdyFolder->setText(ustawienia.KatalogCel);
    // The firm's name may hold anything: only what a file name can carry.
    const QString plik = ustawienia.PlikBezExt.isEmpty()
                             ? NazwaPlikuZtekstu(FnazwaFirmy, false, false).trimmed()
                             : ustawienia.PlikBezExt;
    EdyPlik->setText(plik.left(20));
    cbSumyOs->setChecked(ustawienia.SumujOsoby);
    cbDuzymi->setChecked(ustawienia.NapisyDuze);
    cbTekst->setChecked(ustawienia.WydajTekst);
    cbTytuly->setChecked(ustawienia.W1Tytulowy);
    cbListy->setChecked(ustawienia.SumListTak);
    // With no records the dialog is never shown and the settings stay as they were.
    if (MP->IleRekordow() <= 0) {
        Komunikat(QStringLiteral("!Nie znaleziono danych !"));
        return;
    }
    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    // A rejected dialog leaves the settings untouched.
    if (exec() != QDialog::Accepted)
        return;
    // Also rebuilds Fdodane, which the export uses for its extra columns.
    ustawienia.SymboleSkl = WydajSymbole();
    ustawienia.KatalogCel = EdyFolder->text();
    ustawienia.PlikBezExt = EdyPlik->text();
    ustawienia.SumujOsoby = cbSumyOs->isChecked();
    ustawienia.NapisyDuze = cbDuzymi->isChecked();
    ustawienia.WydajTekst = cbTekst->isChecked();
    ustawienia.W1Tytulowy = cbTytuly->isChecked();
    ustawienia.SumListTak = cbListy->isChecked();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    UstawieniaIO(ustawienia, 4, true);
    Fczekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), false);
    // Hides the wait window on any exit from the export, including an exception.
    auto czekaj = qScopeGuard([this] { Fczekaj->hide(); });
    Eksportuj(*MP);
}

void TzesExportFK::BtnOKClick()
{
    // The extension follows the TXT checkbox and is applied before the checks, so the
    // allowed-character test sees the full name.
    const QString nazwa = NazwaZrozszerzeniem(EdyPlik->text().trimmed(), cbTekst->isChecked());
    const QString folder = EdyFolder->text().trimmed();
    if (folder.isEmpty()) {
        Komunikat(QStringLiteral("XNie wybrano katalogu do eksportu !"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        Komunikat(QStringLiteral("XBrak dostępu do wybranego katalogu !"));
        return;
    }
    if (EdyPlik->text().trimmed().isEmpty()) {
        Komunikat(QStringLiteral("XNie wpisano nazwy pliku !"));
        return;
    }
    // A stored name comes from the settings file, not only from the box.
    if (NazwaPlikuZtekstu(nazwa, true, true) != nazwa) {
        Komunikat(QStringLiteral("XNiedozwolone znaki w nazwie pliku !"));
        return;
    }
    try {
        // A failure reported as EMojeBledy shows its message and keeps the dialog open.
        Fsciezka = SklejSciezke(SprawdzKatalogPozaProgramem(Fsciezki, folder), nazwa);
    } catch (const EMojeBledy& e) {
        Komunikat(e.Komunikat());
        return;
    }
    // Declining the overwrite question keeps the dialog open for another name.
    if (QFileInfo::exists(Fsciezka) &&
        !PytanieOkAnulujOkna(this, QStringLiteral("Plik o wpisanej nazwie już istnieje|           Czy zamazać go ?"),
                             2))
        return;
    // Reached only after every check, so exec in Wykonaj returns Accepted only with Fsciezka set.
    accept();
}

void TzesExportFK::Eksportuj(TModulPlace& MP)
{
    // Consumed by the first ZapiszWiersz, so the title row is written once.
    FdajTyt = cbTytuly->isChecked();
    Fexport.Inicjuj(FdajTyt, cbTekst->isChecked() ? 2 : 0, QString(), QString());
    Flista.clear();
    // Every section of the file goes by HR as it stood when the export began.
    TspacerOdczytu spacer(&MP);
    // The package's groups from the keys alone; the payments are then read
    // one at a time, in the order of the rows: a large set is never held
    // in memory whole.
    std::vector<TkluczWyplaty> klucze;
    MP.WydajKluczeWyplat(klucze);
    const TgrupyWyplat grupy = GrupujWyplaty(klucze);
    // Each payment with the Labour Fund its person's month bears, as the DRA charges it.
    const TfunduszPracyMiesiecy funduszPracy = MP.FunduszPracyMiesiaca();
    // List sums come first, then either person sums or single payments, never both.
    if (cbListy->isChecked())
        SumujGrupy(1, MP, grupy.listy, funduszPracy);
    if (cbSumyOs->isChecked()) {
        SumujGrupy(2, MP, grupy.osoby, funduszPracy);
    } else {
        // Each payment becomes a group of one, so every single payment yields its own row.
        std::vector<std::vector<size_t>> pojedyncze;
        pojedyncze.reserve(grupy.poOsobach.size());
        for (size_t n : grupy.poOsobach)
            pojedyncze.push_back({n});
        SumujGrupy(3, MP, pojedyncze, funduszPracy);
    }
    Fczekaj->hide();
    // Rows are joined with CRLF; a trailing CRLF is added only when there are rows.
    QString tekst = Flista.join(QStringLiteral("\r\n"));
    if (!Flista.isEmpty())
        tekst += QStringLiteral("\r\n");
    const QString zapisano = Fexport.ZapisCsvUTF(tekst, Fwlasciciel.data(), Fsciezka);
    // The message is shown only when ZapisCsvUTF returns a name.
    if (!zapisano.isEmpty())
        Komunikat(QStringLiteral("Wykonano eksport pliku:|") + zapisano);
}

// Flattens the groups into one payment order and records each non-empty group's end offset.
// Example: groups {4,7}, {}, {2} give kolejno 4,7,2 and konce 2,3. The first payment starts group
// 0; after the second, n is 2, equal to konce[0], so a row is written and grupa becomes 1; the
// third payment then starts group 1. The empty group produces no row.
void TzesExportFK::SumujGrupy(int rodzaj, TModulPlace& MP, const std::vector<std::vector<size_t>>& grupy,
                              const TfunduszPracyMiesiecy& funduszPracy)
{
    std::vector<size_t> kolejno, konce;
    for (const std::vector<size_t>& g : grupy) {
        kolejno.insert(kolejno.end(), g.begin(), g.end());
        if (!g.empty())
            konce.push_back(kolejno.size());
    }
    size_t n = 0, grupa = 0;
    MP.PrzejdzWyplaty(kolejno, [&](TrekordPlac& R) {
        // The Labour Fund is settled on the payment before it is summed.
        funduszPracy.Rozlicz(R);
        const bool pierwsza = n == (grupa == 0 ? 0 : konce[grupa - 1]);
        if (pierwsza) {
            // A new group starts: every running sum, extra column, benefit kind and deduction is
            // zeroed.
            Fsumy.Czysc();
            for (Tdodany& d : Fdodane)
                d.wartosc = 0;
            Fswiadcz.fill(0);
            Fpotrac = 0;
            FkosztyUzyte = FodliczUzyte = 0;
        }
        Fsumy.DosumujRekord(R, pierwsza);
        // The running totals are rounded to two places at every step.
        FkosztyUzyte = static_cast<double>(Zaokraglij(2, static_cast<Extended>(FkosztyUzyte) + R.KosztyUzyte()));
        FodliczUzyte = static_cast<double>(Zaokraglij(2, static_cast<Extended>(FodliczUzyte) + R.OdliczeniaUzyte()));
        if (pierwsza)
            Fsumy.NazwaListy = R.NazwaListy; // the row's year and month come from it
        for (int k = 1; k <= R.IleSkladnUzytych(); ++k)
            DodajSkladnikFK(R.Skladniki[k]);
        // A group's last payment writes its row.
        if (++n == konce[grupa]) {
            ZapiszWiersz(rodzaj);
            ++grupa;
        }
    });
}

// Adds the amount to every extra column whose symbol matches case-insensitively, to its benefit
// kind when the component is a benefit, and to the deductions total when it is a minus component
// with no logic flag set.
void TzesExportFK::DodajSkladnikFK(const TskladnikPlacy& S)
{
    const TopisSkladnika& o = S.SKopis;
    const auto dodaj = [](double& x, double w) { x = static_cast<double>(Zaokraglij(2, static_cast<Extended>(x) + w)); };
    for (Tdodany& d : Fdodane)
        if (d.symbol.compare(o.SKsymbol, Qt::CaseInsensitive) == 0)
            dodaj(d.wartosc, S.SKzloty);
    TdefiAbsSwiadcz def;
    if (o.ToSwiadczn(def))
        dodaj(Fswiadcz[def.RodzSw()], S.SKzloty);
    if (o.SKminus && std::none_of(o.SKlogika.begin(), o.SKlogika.end(), [](bool b) { return b; }))
        dodaj(Fpotrac, S.SKzloty);
}

void TzesExportFK::ZapiszWiersz(int rodzaj)
{
    int rok = 0, msc = 0;
    // Example: rodzaj 1 (list sums) clears the name, rodzaj 2 (person sums) clears the list, year
    // and month, and rodzaj 3 keeps everything.
    TnazwyList::WydajRokMsc(Fsumy.NazwaListy, rok, msc);
    QString lista = Fsumy.NazwaListy;
    if (rodzaj == 1)
        Fsumy.Godnosc.Wyczysc();
    if (rodzaj == 2) {
        lista.clear();
        rok = msc = 0;
    }
    const bool duze = cbDuzymi->isChecked();
    // Uppercasing applies only to the list and name fields; CECHA and the amounts are written as
    // they are.
    const auto tekst = [duze](const QString& s) { return duze ? s.toUpper() : s; };
    // Adds the given benefit kinds and rounds the total once, to two places.
    const auto sw = [this](std::initializer_list<TabsencSwiadcz> rodzaje) {
        Extended s = 0;
        for (TabsencSwiadcz r : rodzaje)
            s += Fswiadcz[r];
        return Kwota(static_cast<double>(Zaokraglij(2, s)));
    };
    const TrekordPlac& S = Fsumy;

    // Titles and values are gathered apart: the row builder keeps one start flag.
    QStringList nazwy, wartosci;
    const auto pole = [&](const QString& n, const QString& w) {
        nazwy << n;
        wartosci << w;
    };
    pole(QStringLiteral("RODZAJ"), QString::number(rodzaj));
    pole(QStringLiteral("ROK"), QString::number(rok));
    pole(QStringLiteral("MIESIAC"), QString::number(msc));
    pole(QStringLiteral("NAZ_LISTY"), tekst(lista));
    pole(QStringLiteral("NAZWISKO"), tekst(S.Godnosc.ExNazwis()));
    pole(QStringLiteral("IMIE"), tekst(S.Godnosc.ExImio()));
    pole(QStringLiteral("CECHA"), S.Godnosc.cecha);
    // The extra columns sit between CECHA and WCH_FIRMA, in Fdodane order, with uppercased titles.
    for (const Tdodany& d : Fdodane)
        pole(d.symbol.toUpper(), Kwota(d.wartosc));
    pole(QStringLiteral("WCH_FIRMA"), sw({as_ChorobowyZakladu, as_WyrChorobZakladu}));
    pole(QStringLiteral("WCH_FUNGWS"), sw({as_ChorobowyZfunGwS, as_WyrChorobZfunGwS}));
    pole(QStringLiteral("ZZ_WYRCHO"), sw({as_ZasWyrUbChorob, as_WyrWyrUbChorob}));
    pole(QStringLiteral("ZZ_WYRWYP"), sw({as_ZasWyrUbWypadk, as_WyrWyrUbWypadk}));
    // Every maternity kind, the ones of 337-340 included, so the benefits reconcile with the payroll.
    pole(QStringLiteral("ZZ_MACIERZ"),
         sw({as_MacierzynZchorob, as_WyrMacieZchorob, as_MacierzZchorRodz, as_WyrMacZchorRodz, as_MacierzZchorOjco,
             as_WyrMacZchorOjco, as_MacierzPodwyDoSR, as_MacChorRodzZZ, as_MacChorRodzD9, as_WyrMacChorRodzZZ,
             as_WyrMacChorRodzD9}));
    pole(QStringLiteral("ZZ_OPIEKUN"), sw({as_OpiekunczZchorob, as_WyrOpiekZchorob}));
    pole(QStringLiteral("ZZ_CHOROB"), sw({as_ChorobowyZchorob, as_WyrChorobZchorob}));
    pole(QStringLiteral("ZZ_WYPADK"), sw({as_ChorobowyZwypadk, as_WyrChorobZwypadk}));
    pole(QStringLiteral("ZZ_REHABCH"), sw({as_RehabilitZchorob, as_WyrRehabZchorob}));
    pole(QStringLiteral("ZZ_REHABWY"), sw({as_RehabilitZwypadk, as_WyrRehabZwypadk}));
    pole(QStringLiteral("ZZ_INNE"), sw({as_InneSwiadczenia}));
    pole(QStringLiteral("UB_SPFIRMA"), Kwota(S.UbZaklaERW));
    pole(QStringLiteral("UB_SPOSOBA"), Kwota(S.UbOsobyERC));
    pole(QStringLiteral("UB_ZDROW"), Kwota(S.Ubezpiecze[ru_Zdrowo].WarOsoby));
    pole(QStringLiteral("UB_OSOBA"), Kwota(S.UbezpOsoby));
    pole(QStringLiteral("FUN_PRACY"), Kwota(S.Ubezpiecze[ru_FunPra].WarFirmy));
    pole(QStringLiteral("FUN_GWSW"), Kwota(S.Ubezpiecze[ru_FunGwS].WarFirmy));
    pole(QStringLiteral("FUN_EMPOM"), Kwota(S.Ubezpiecze[ru_FunEmP].WarFirmy));
    pole(QStringLiteral("SKL_PLUS"), Kwota(S.SumaSKplus));
    pole(QStringLiteral("SKL_MINUS"), Kwota(S.SumaSKminus));
    pole(QStringLiteral("RAZEM"), Kwota(S.Razem));
    pole(QStringLiteral("KOSZT_PLAC"), Kwota(S.Brutto));
    pole(QStringLiteral("PRZYCHOD"), Kwota(S.Przychod));
    pole(QStringLiteral("K_UZYSKAN"), Kwota(FkosztyUzyte));
    pole(QStringLiteral("DOCHOD"), Kwota(S.Dochod));
    pole(QStringLiteral("PODSTAWA"), Kwota(S.DochodRound));
    pole(QStringLiteral("PODATEK"), Kwota(S.WarPodatku));
    pole(QStringLiteral("ODLICZENIA"), Kwota(FodliczUzyte));
    pole(QStringLiteral("PO_ODLICZ"), Kwota(S.USplusKCh));
    pole(QStringLiteral("NFZ_CALOSC"), Kwota(S.WartoscKCh));
    pole(QStringLiteral("ZALICZKA"), Kwota(S.ZalPodatku));
    pole(QStringLiteral("ZANIECHAN"), Kwota(S.ZalZaniech));
    pole(QStringLiteral("URZ_SKARB"), Kwota(S.DoUrzedu));
    pole(QStringLiteral("DO_WYPLATY"), Kwota(S.DoWyplaty));
    pole(QStringLiteral("WYP_PRZELE"), Kwota(S.PrzelewGP));
    pole(QStringLiteral("WYP_GOTOWK"), Kwota(S.GotowkaGP));
    pole(QStringLiteral("POTRACENIA"), Kwota(Fpotrac));

    // The titles come from the first row's fields. Fdodane stays fixed during an export, so every
    // row has the same fields.
    if (FdajTyt) {
        Fexport.IniWiersz(FtytWiersz);
        for (const QString& n : nazwy)
            Fexport.DodajTytu(FtytWiersz, n.trimmed());
        Flista << FtytWiersz;
        FdajTyt = false;
    }
    Fexport.IniWiersz(FdanWiersz);
    for (const QString& w : wartosci)
        Fexport.DodajStrg(FdanWiersz, w);
    Flista << FdanWiersz;
}
