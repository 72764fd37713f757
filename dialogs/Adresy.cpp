#include "dialogs/Adresy.h"

#include "framework/core/Bledy.h"
#include "framework/core/EksportCsv.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

QStringList& HistoriaFraz()
{
    static QStringList historia;
    return historia;
}

// ------------------------------------------------------------- TAdresaci

bool TAdresaci::idxOk(int n) const { return n >= 0 && n < int(Adr.size()); }

TAdresat TAdresaci::wydaj(int n) const { return idxOk(n) ? Adr[size_t(n)] : TAdresat{}; }

bool TAdresaci::prawda(int N) const { return idxOk(N) && Adr[size_t(N)].Pzaznacz; }

void TAdresaci::dopisz(bool Zaznacz, const QString& Adresat, const QString& UlicaNr, const QString& KodMias)
{
    Adr.push_back(TAdresat{Zaznacz, Adresat, UlicaNr, KodMias});
}

void TAdresaci::oznacz(int n)
{
    if (idxOk(n))
        Adr[size_t(n)].Pzaznacz = !Adr[size_t(n)].Pzaznacz;
}

void TAdresaci::calosc(bool tak)
{
    for (TAdresat& a : Adr)
        a.Pzaznacz = tak;
}

bool TAdresaci::zaznaczono() const
{
    for (const TAdresat& a : Adr)
        if (a.Pzaznacz)
            return true;
    return false;
}

bool TAdresaci::Znaleziono(const QString& fraza, bool dalej, int poz, int& cel) const
{
    const QString szukana = UpperPL(fraza);
    const int start = dalej ? poz + 1 : 0;
    if (!idxOk(start))
        return false;
    for (int i = start; i < int(Adr.size()); ++i) {
        cel = i;
        const TAdresat& a = Adr[size_t(i)];
        // The street and the postal line are joined without a separator, so
        // a phrase may span them; the addressee stays apart.
        if (UpperPL(a.Padresat + QLatin1Char('|') + a.PulicaNr + a.PkodMias).contains(szukana))
            return true;
    }
    return false;
}

// ------------------------------------------------------------ TAdresySzuka

TAdresySzuka::TAdresySzuka(QWidget* wlasciciel, const QString& fraza)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Fpamietana(fraza)
{
    setObjectName(QStringLiteral("AdresySzuka"));
    setWindowTitle(QStringLiteral(" Szukaj hasła "));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Szukane hasło"), this));
    Fraza = new QComboBox(this);
    Fraza->setObjectName(QStringLiteral("Fraza"));
    Fraza->setEditable(true);
    Fraza->setInsertPolicy(QComboBox::NoInsert);
    Fraza->addItems(HistoriaFraz());
    Fraza->setEditText(fraza);
    uklad->addWidget(Fraza);
    auto* uwaga = new QLabel(QStringLiteral("Szukane hasło może być dowolnym fragmentem tekstu  zawartym w opisie "
                                            "adresata  lub w jego  adresie "),
                             this);
    uwaga->setWordWrap(true);
    uklad->addWidget(uwaga);
    auto* przyciski = new QHBoxLayout;
    OdPoczatku = new QPushButton(QStringLiteral("&Od początku"), this);
    Nastepne = new QPushButton(QStringLiteral("&Znajdź następne"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    for (QPushButton* b : {OdPoczatku, Nastepne, Anuluj})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    UstawDomyslny();
    // The phrase is kept in upper case as it is typed.
    PolaczStrzezone(Fraza, &QComboBox::editTextChanged, this, [this](const QString& t) {
        const QString duze = UpperPL(t);
        if (duze != t) {
            QLineEdit* e = Fraza->lineEdit();
            const int kursor = e->cursorPosition();
            e->setText(duze);
            e->setCursorPosition(kursor);
        }
        UstawDomyslny();
    });
    PolaczStrzezone(OdPoczatku, &QPushButton::clicked, this, [this] {
        Fdalej = false;
        accept();
    });
    PolaczStrzezone(Nastepne, &QPushButton::clicked, this, [this] {
        Fdalej = true;
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this, wfBezSzerokosci);
}

void TAdresySzuka::UstawDomyslny()
{
    const QString t = Fraza->currentText();
    const bool dalej = !t.trimmed().isEmpty() && t == Fpamietana;
    Nastepne->setDefault(dalej);
    OdPoczatku->setDefault(!dalej);
    Nastepne->setAutoDefault(dalej);
    OdPoczatku->setAutoDefault(!dalej);
}

bool DialogSzukajFrazy(QWidget* wlasciciel, QString& fraza, bool& dalej)
{
    TAdresySzuka d(wlasciciel, UpperPL(fraza));
    dalej = false;
    if (d.exec() != QDialog::Accepted)
        return false;
    fraza = d.Fraza->currentText();
    dalej = d.Fdalej;
    bool jest = false;
    for (const QString& h : std::as_const(HistoriaFraz()))
        jest = jest || UpperPL(h) == UpperPL(fraza);
    if (!jest && !fraza.isEmpty())
        HistoriaFraz().append(fraza);
    return true;
}

// --------------------------------------------------------- TlistaAdresatow

TlistaAdresatow::TlistaAdresatow(QWidget* okno, const TAdresaci& adresy)
    : Adresy(adresy), Fokno(okno), Fvir(new TVirLista)
{
    Lista = new QListView(okno);
    Lista->setObjectName(QStringLiteral("ListaAdresatow"));
    Model = new QStandardItemModel(Lista);
    for (const TAdresat& a : Adresy.Adr) {
        auto* w = new QStandardItem(a.Padresat + QLatin1Char('\n') + a.PulicaNr + QStringLiteral("    ") + a.PkodMias);
        w->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        w->setCheckState(a.Pzaznacz ? Qt::Checked : Qt::Unchecked);
        Model->appendRow(w);
    }
    Lista->setModel(Model);
    Fvir->IniZaznaczana(Lista, true);
    if (!Adresy.Adr.empty())
        Lista->setCurrentIndex(Model->index(0, 0));
    QObject::connect(Model, &QStandardItemModel::itemChanged, Lista, [this](QStandardItem* w) {
        Strzez([&] {
            const int n = w->row();
            if (Adresy.prawda(n) != (w->checkState() == Qt::Checked))
                Adresy.oznacz(n);
        });
    });
    Zaznacz = new QPushButton(QStringLiteral("Zaznacz"), okno);
    Wyczysc = new QPushButton(QStringLiteral("Wyczyść"), okno);
    Szukaj = new QToolButton(okno);
    Szukaj->setObjectName(QStringLiteral("Szukaj"));
    Szukaj->setText(QStringLiteral("Szukaj"));
    Szukaj->setToolTip(QStringLiteral(" Szukaj w opisie adresata "));
    PolaczStrzezone(Zaznacz, &QPushButton::clicked, okno, [this] { Calosc(true); });
    PolaczStrzezone(Wyczysc, &QPushButton::clicked, okno, [this] { Calosc(false); });
    PolaczStrzezone(Szukaj, &QToolButton::clicked, okno, [this] { SzukajFrazy(); });
}

TlistaAdresatow::~TlistaAdresatow() { delete Fvir; }

QHBoxLayout* TlistaAdresatow::Uklad(QWidget* extra)
{
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(Lista, 1);
    auto* boczne = new QVBoxLayout;
    auto* komplet = new QGroupBox(QStringLiteral("Komplet  adresatów"), Fokno);
    auto* uk = new QVBoxLayout(komplet);
    uk->addWidget(Zaznacz);
    uk->addWidget(Wyczysc);
    boczne->addWidget(komplet);
    boczne->addWidget(Szukaj);
    boczne->addStretch(1);
    if (extra)
        boczne->addWidget(extra);
    srodek->addLayout(boczne);
    return srodek;
}

void TlistaAdresatow::Calosc(bool tak)
{
    Adresy.calosc(tak);
    const QSignalBlocker b(Model);
    for (int r = 0; r < Model->rowCount(); ++r)
        Model->item(r)->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
    Lista->viewport()->update();
}

void TlistaAdresatow::SzukajFrazy()
{
    bool dalej = false;
    if (!DialogSzukajFrazy(Fokno, Fraza, dalej))
        return;
    SzukajDalej(Fraza, dalej);
}

void TlistaAdresatow::SzukajDalej(const QString& fraza, bool dalej)
{
    Fraza = fraza;
    int cel = -1;
    const int biezacy = Lista->currentIndex().isValid() ? Lista->currentIndex().row() : -1;
    if (Adresy.Znaleziono(fraza, dalej, biezacy, cel))
        Lista->setCurrentIndex(Model->index(cel, 0));
    else
        KomunikatOkna(Fokno, QStringLiteral("Nie znaleziono frazy:  \"%1\"").arg(UpperPL(fraza)));
}

// ----------------------------------------------------------- TAdresyExport

TAdresyExport::TAdresyExport(QWidget* wlasciciel, const TAdresaci& adresy)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AdresyExport"));
    setWindowTitle(QStringLiteral("Eksport adresów do korespondencji seryjnej w edytorze tekstu "));
    UstawTematPomocy(this, KontekstEksportuAdresow);
    Lista = new TlistaAdresatow(this, adresy);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Zaznacz w kolumnie \"OK\" wszystkich lub wybranych adresatów"), this));
    auto* naglowek = new QLabel(QStringLiteral("   OK       Pełny opis adresata   "), this);
    naglowek->setFrameShape(QFrame::StyledPanel);
    uklad->addWidget(naglowek);
    Etapy = new QLabel(QStringLiteral("<a href=\"etapy\">Poznaj etapy procesu<br>korespondencji<br> z użyciem pliku *.CSV</a>"),
                       this);
    Etapy->setObjectName(QStringLiteral("Etapy"));
    uklad->addLayout(Lista->Uklad(Etapy), 1);
    uklad->addWidget(new QLabel(QStringLiteral("Eksportuj plik z adresami w formacie *.CSV do wybranego folderu"), this));
    auto* przyciski = new QHBoxLayout;
    Eksportuj = new QPushButton(QStringLiteral("Eksportuj"), this);
    Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(Eksportuj);
    przyciski->addWidget(Zamknij);
    uklad->addLayout(przyciski);
    PolaczStrzezone(Eksportuj, &QPushButton::clicked, this, [this] { Eksport(); });
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::reject);
    PolaczStrzezone(Etapy, &QLabel::linkActivated, this, [this](const QString&) {
        PokazPlakat(this, Etapy,
                    QStringLiteral("@*@HWybierz adresatów  zaznaczając ich w kolumnie  \"OK\".|@*@HPrzyciskiem "
                                   "\"Eksportuj\" zapisz plik  *.CSV  do wybranego folderu.|@*@HOtwórz edytor tekstu "
                                   "(np. LibreOffice Writer)  i  "
                                   "wybierz korespondencję seryjną.  Jako źródło danych podaj wyeksportowany plik "
                                   "*.CSV.| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|"),
                    350, 15, -250);
    });
    resize(560, 480);
    UstawWygladFormy(this, wfBezSzerokosci);
}

TAdresyExport::~TAdresyExport() { delete Lista; }

QString TAdresyExport::TrescCsv(const TAdresaci& adresy, int& wierszy)
{
    TeksportCsv e;
    e.Inicjuj(true, 0, QStringLiteral("Adresy"), QString());
    QString tekst, w;
    e.IniWiersz(w);
    for (const char* t : {"ADRESAT", "ULICA_NR", "KOD_MIASTO"})
        e.DodajTytu(w, QString::fromLatin1(t));
    tekst += w + QStringLiteral("\r\n");
    wierszy = 0;
    for (const TAdresat& a : adresy.Adr) {
        if (!a.Pzaznacz)
            continue;
        e.IniWiersz(w);
        e.DodajStrg(w, a.Padresat);
        e.DodajStrg(w, a.PulicaNr);
        e.DodajStrg(w, a.PkodMias);
        tekst += w + QStringLiteral("\r\n");
        ++wierszy;
    }
    return tekst;
}

int TAdresyExport::Eksport()
{
    if (!Lista->Adresy.zaznaczono()) {
        KomunikatOkna(this, QStringLiteral("XBrak pozycji do wyeksportowania !"));
        return 0;
    }
    int wierszy = 0;
    const QString tresc = TrescCsv(Lista->Adresy, wierszy);
    TeksportCsv e;
    e.Inicjuj(true, 0, QStringLiteral("Adresy"), QString());
    // A cancelled or refused save ends here with the silent abort; the dialog stays open.
    const QString sciezka = e.ZapisCsvUTF(tresc, this, QString());
    KomunikatOkna(this, QStringLiteral("Wyeksportowano  %1  adresów do pliku:|%2").arg(wierszy).arg(sciezka));
    return wierszy;
}

void StartEksportAdresow(const TAdresaci& adresy, QWidget* wlasciciel)
{
    TAdresyExport d(wlasciciel ? wlasciciel : QApplication::activeWindow(), adresy);
    d.exec();
}
