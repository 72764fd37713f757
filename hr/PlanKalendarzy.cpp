/*
 * A dialog for planning yearly work-time calendars: a year picked from a menu, the list of that
 * year's pattern calendars, and one of three pages (a person, a group, the patterns) chosen once
 * by the page argument. Each action on a page reads or writes through the time module FMC and then
 * rebuilds the list and page from the database with Odswiez, often from a local guard whose
 * destructor runs however the action ends. Viewing or editing switches the stacked widget to the
 * calendar editor, whose end callback saves the result and returns to the planning page. The three
 * entry functions first complete the standard patterns, then build the dialog and run it, and the
 * time module is closed after exec returns.
 */
#include "hr/PlanKalendarzy.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/UslugiZbiorow.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordKadr.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Daty.h"
#include "framework/core/DefinicjeIni.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/EdycjaKalendarza.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A title containing this text, in any case, marks a system pattern: WzorzecSystemowy looks for
// it, and WpiszTytul refuses it in titles the user types.
const QString kZastrzezony = QStringLiteral("Wzorzec(");
// The message for every save call here that returns false.
const QString kBladZapisu = QStringLiteral("XBłąd pozycjonowania przy zapisie kalendarza");

// A frame text: "|" breaks the line.
QString Kreski(QString t) { return t.replace(QLatin1Char('|'), QLatin1Char('\n')); }

// The framed comment panel of each page: word-wrapped, aligned top-left and at least 120 pixels
// tall so that the longer texts fit.
QLabel* Ramka(const QString& nazwa)
{
    auto* l = new QLabel;
    l->setObjectName(nazwa);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMinimumHeight(120);
    return l;
}

QPushButton* Przycisk(const QString& nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst);
    b->setObjectName(nazwa);
    return b;
}

// A combo of the months "01" to "12" whose index is the month minus one. domyslny must be 1 to 12;
// for example 12 selects index 11, which shows "12". GrupaKopiuj adds one back when it reads the
// index.
QComboBox* Miesiace(const QString& nazwa, int domyslny)
{
    auto* c = new QComboBox;
    c->setObjectName(nazwa);
    for (int m = 1; m <= 12; ++m)
        c->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    c->setCurrentIndex(domyslny - 1);
    return c;
}

// The page is rebuilt from the database however the operation ends.
struct OdbudujNaKoniec {
    // The dialog to refresh. The guard is always a local inside the dialog's own methods, so the
    // dialog outlives it.
    TCPedycja* o;
    // Runs at the end of the enclosing scope, so where the guard is declared decides what is
    // refreshed. In OsobaKopiuj it comes before the confirmation, so a cancel still rebuilds the
    // page. In OsobaUsun, WzorZmienTytul and WzorUsun it comes after the checks or questions, so a
    // refusal there leaves the page as it was.
    ~OdbudujNaKoniec()
    {
        Strzez([this] { o->Odswiez(); });
    }
};

} // namespace

// A case-insensitive substring test on the title, so the reserved text anywhere in it, in any
// case, makes the pattern a system one.
bool WzorzecSystemowy(const TharmonCP& H) { return H.TytKalend.contains(kZastrzezony, Qt::CaseInsensitive); }

// Fstrona is fixed for the life of the dialog, so only one of the three planning pages is ever
// shown. FMK is used only by the group page.
TCPedycja::TCPedycja(QWidget* wlasciciel, TModulCzas& MC, TModulKadry* MK, TstronaPlanu strona, const Tgodnosc& osoba)
    : QDialog(wlasciciel), FMC(MC), FMK(MK), Fstrona(strona), Fgodnosc(osoba)
{
    setObjectName(QStringLiteral("TCPedycja"));
    setWindowTitle(QStringLiteral(" Planowanie kalendarza czasu pracy"));
    ZakresLatKalendarza(FrokMin, FrokMax);
    // The current year, pushed into the allowed range: a year above FrokMax opens on FrokMax, and
    // one below FrokMin opens on FrokMin.
    FrokAkt = std::clamp(QDate::currentDate().year(), FrokMin, FrokMax);

    // Stored as a member callable and called by WpiszTytul with tytul as both the starting text
    // and the result. The editor caps the length at 50, and WpiszTytul then enforces the minimum
    // of 10.
    ZapytajTytul = [this](QString& tytul) {
        return EdytujTekst(this, QStringLiteral("Tytuł pozycji"),
                           QStringLiteral("Wpisz unikalny tytuł kalendarza od 10 do 50 znaków"), 0, 50, tytul,
                           QString(), QString());
    };
    // The first TdefineIni builds the two-field form group g from the current hours and minutes.
    // After the form is accepted, the same two Okno calls on a TdefineIni made with 0 over the
    // edited g bring the typed values back into the two references. A cancelled form returns false
    // before that read-back.
    ZapytajCzasDnia = [this](int& godziny, int& minuty) {
        TgrupaIni g;
        {
            TdefineIni d(1, TgrupaIni());
            d.Okno(godziny, QString(), QStringLiteral("godziny pracy (0-24)"), 2, 0, 24);
            d.Okno(minuty, QString(), QStringLiteral("oraz minuty (0-59)"), 2, 0, 59);
            d.WydajGrupe(g);
        }
        if (!EdytujOpisIniNaSrodku(this, g, QStringLiteral("Nowy wzorzec"), 2, 9, 1, 100, 160,
                                   QStringLiteral("Będzie utworzony szablon dla 5 dni roboczych, który dostosujesz do "
                                                  "swoich potrzeb.|Wpisz liczbę godzin i minut pracy dziennie:")))
            return false;
        TdefineIni d(0, g);
        d.Okno(godziny, QString(), QStringLiteral("godziny pracy (0-24)"), 2, 0, 24);
        d.Okno(minuty, QString(), QStringLiteral("oraz minuty (0-59)"), 2, 0, 59);
        return true;
    };

    // Stronice holds the planning page at index 0 and the editor at index 1. PokazWedytorze and
    // WrocZedytora switch by these indexes, so the order of the addWidget calls below matters.
    auto* glowny = new QVBoxLayout(this);
    Stronice = new QStackedWidget;
    Stronice->setObjectName(QStringLiteral("Stronice"));
    glowny->addWidget(Stronice);

    // The planning page: the year, the patterns of the year, the page of the entry.
    auto* plan = new QWidget;
    auto* up = new QVBoxLayout(plan);
    auto* wRok = new QHBoxLayout;
    EdyRok = new QLineEdit;
    EdyRok->setObjectName(QStringLiteral("EdyRok"));
    EdyRok->setReadOnly(true);
    EdyRok->setMaximumWidth(70);
    BtnRok = new QToolButton;
    BtnRok->setObjectName(QStringLiteral("BtnRok"));
    BtnRok->setText(QStringLiteral("..."));
    MenuLat = new QMenu(this);
    // One action per year in the allowed range. Each action captures its own year and goes through
    // WybierzRok.
    for (int r = FrokMin; r <= FrokMax; ++r)
        MenuLat->addAction(QString::number(r), this, [this, r] { Strzez([this, r] { WybierzRok(r); }); });
    // Opens the year menu just below the read-only year field.
    PolaczStrzezone(BtnRok, &QToolButton::clicked, this,
                    [this] { MenuLat->popup(EdyRok->mapToGlobal(QPoint(0, EdyRok->height()))); });
    wRok->addWidget(new QLabel(QStringLiteral("Rok:")));
    wRok->addWidget(EdyRok);
    wRok->addWidget(BtnRok);
    wRok->addStretch();
    up->addLayout(wRok);
    up->addWidget(new QLabel(QStringLiteral("Kalendarze wzorcowe na wskazany rok:")));
    ListaWzorcow = new QListWidget;
    ListaWzorcow->setObjectName(QStringLiteral("ListaWzorcow"));
    up->addWidget(ListaWzorcow, 1);
    LabBrakWzorcow = new QLabel(QStringLiteral("Brak kalendarzy wzorcowych"));
    LabBrakWzorcow->setObjectName(QStringLiteral("LabBrakWzorcow"));
    up->addWidget(LabBrakWzorcow);
    // Indexes 0, 1 and 2 are the person, group and pattern pages, in the order the switch below
    // selects them.
    StronyPlanu = new QStackedWidget;
    StronyPlanu->addWidget(BudujOsobe());
    StronyPlanu->addWidget(BudujGrupe());
    StronyPlanu->addWidget(BudujWzorce());
    up->addWidget(StronyPlanu);
    Stronice->addWidget(plan);

    Fkalendarz = new TCPedyKalen;
    Fkalendarz->setObjectName(QStringLiteral("Fkalendarz"));
    Stronice->addWidget(Fkalendarz);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    BtnZamknij = Przycisk(QStringLiteral("BtnZamknij"), QStringLiteral("Zamknij"));
    // The Close button goes through close(), and so through closeEvent and MoznaZamknac, the same
    // as the window's close box.
    connect(BtnZamknij, &QPushButton::clicked, this, &QWidget::close);
    dol->addWidget(BtnZamknij);
    glowny->addLayout(dol);

    switch (Fstrona) {
    case TstronaPlanu::Osoba:
        setWindowTitle(QStringLiteral(" Planowanie kalendarza czasu pracy dla osoby"));
        StronyPlanu->setCurrentIndex(0);
        break;
    case TstronaPlanu::Grupa:
        setWindowTitle(
            QStringLiteral(" Planowanie kalendarza czasu pracy dla wybranej grupy lub wszystkich osób"));
        StronyPlanu->setCurrentIndex(1);
        break;
    case TstronaPlanu::Wzorce:
        setWindowTitle(QStringLiteral(" Planowanie wzorcowych kalendarzy czasu pracy"));
        StronyPlanu->setCurrentIndex(2);
        break;
    }
    resize(760, 600);
    UstawTemat();
}

// Fczekaj is created only by GrupaKopiuj, so it is often null, and deleting a null pointer does
// nothing.
TCPedycja::~TCPedycja() { delete Fczekaj; }

QWidget* TCPedycja::BudujOsobe()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral(" Kalendarz osoby"));
    auto* u = new QVBoxLayout(w);
    LabOsoba = new QLabel;
    LabOsoba->setObjectName(QStringLiteral("LabOsoba"));
    QFont f = LabOsoba->font();
    f.setBold(true);
    LabOsoba->setFont(f);
    LabPosiada = new QLabel;
    LabPosiada->setObjectName(QStringLiteral("LabPosiada"));
    // The panel's text is written by OdswiezOsobe, which also enables or disables the five buttons
    // below.
    PanOsobaKom = Ramka(QStringLiteral("PanOsobaKom"));
    u->addWidget(LabOsoba);
    u->addWidget(LabPosiada);
    u->addWidget(PanOsobaKom);
    auto* p = new QGridLayout;
    BtnOsobaWskazany = Przycisk(QStringLiteral("BtnOsobaWskazany"), QStringLiteral("Przeglądaj wskazany"));
    BtnOsobaKopiuj = Przycisk(QStringLiteral("BtnOsobaKopiuj"), QStringLiteral("Kopiuj od  kalendarza  wzorcowego"));
    BtnOsobaPrzegladaj = Przycisk(QStringLiteral("BtnOsobaPrzegladaj"), QStringLiteral("Przeglądaj"));
    BtnOsobaEdytuj = Przycisk(QStringLiteral("BtnOsobaEdytuj"), QStringLiteral("Edytuj"));
    BtnOsobaUsun = Przycisk(QStringLiteral("BtnOsobaUsun"), QStringLiteral("Usuń"));
    p->addWidget(BtnOsobaWskazany, 0, 0);
    p->addWidget(BtnOsobaKopiuj, 0, 1);
    p->addWidget(BtnOsobaPrzegladaj, 1, 0);
    p->addWidget(BtnOsobaEdytuj, 1, 1);
    p->addWidget(BtnOsobaUsun, 1, 2);
    u->addLayout(p);
    PolaczStrzezone(BtnOsobaWskazany, &QPushButton::clicked, this, [this] { OsobaPrzegladajWskazany(); });
    PolaczStrzezone(BtnOsobaKopiuj, &QPushButton::clicked, this, [this] { OsobaKopiuj(); });
    PolaczStrzezone(BtnOsobaPrzegladaj, &QPushButton::clicked, this, [this] { OsobaPrzegladaj(); });
    PolaczStrzezone(BtnOsobaEdytuj, &QPushButton::clicked, this, [this] { OsobaEdytuj(); });
    PolaczStrzezone(BtnOsobaUsun, &QPushButton::clicked, this, [this] { OsobaUsun(); });
    return w;
}

QWidget* TCPedycja::BudujGrupe()
{
    auto* w = new QWidget;
    auto* u = new QVBoxLayout(w);
    auto* t = new QLabel(
        QStringLiteral(" Kalendarze  dla  grupy osób wybranej filtrem  lub  dla wszystkich osób z danej firmy "));
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    u->addWidget(t);
    PanGrupaKom = Ramka(QStringLiteral("PanGrupaKom"));
    u->addWidget(PanGrupaKom);
    cbGrupaStare = new QCheckBox(QStringLiteral(
        "Kopiuj kalendarz tylko tym osobom, których kalendarze skopiowano wcześniej od tego wzorca"));
    cbGrupaStare->setObjectName(QStringLiteral("cbGrupaStare"));
    u->addWidget(cbGrupaStare);
    auto* m = new QHBoxLayout;
    ComboGrupaOd = Miesiace(QStringLiteral("ComboGrupaOd"), 1);
    ComboGrupaDo = Miesiace(QStringLiteral("ComboGrupaDo"), 12);
    m->addWidget(new QLabel(QStringLiteral("Miesiące  Od:")));
    m->addWidget(ComboGrupaOd);
    m->addWidget(new QLabel(QStringLiteral("Do:")));
    m->addWidget(ComboGrupaDo);
    m->addStretch();
    u->addLayout(m);
    auto* p = new QHBoxLayout;
    BtnGrupaWskazany = Przycisk(QStringLiteral("BtnGrupaWskazany"), QStringLiteral("Przeglądaj  wskazany"));
    BtnGrupaKopiuj =
        Przycisk(QStringLiteral("BtnGrupaKopiuj"), QStringLiteral("Kopiuj  kalendarz wzorcowy  osobom  z  grupy"));
    p->addWidget(BtnGrupaWskazany);
    p->addWidget(BtnGrupaKopiuj);
    u->addLayout(p);
    PolaczStrzezone(BtnGrupaWskazany, &QPushButton::clicked, this, [this] { GrupaPrzegladaj(); });
    PolaczStrzezone(BtnGrupaKopiuj, &QPushButton::clicked, this, [this] { GrupaKopiuj(); });
    return w;
}

QWidget* TCPedycja::BudujWzorce()
{
    auto* w = new QWidget;
    auto* u = new QVBoxLayout(w);
    auto* t = new QLabel(QStringLiteral(" Opracowanie kalendarza "));
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    u->addWidget(t);
    PanWzoryKom = Ramka(QStringLiteral("PanWzoryKom"));
    PanWzoryKom->setText(Kreski(QStringLiteral(
        "Możesz tworzyć nowe kalendarze wzorcowe  przyciskiem \"Nowy\" lub kopiując je od innych kalendarzy  "
        "przyciskiem  \"Kopiuj od innego kalendarza\"|Wskazany kalendarz możesz przeglądać, edytować lub zmienić "
        "jego tytuł. Możesz też usunąć dany kalendarz ( jeśli nie został przypisany osobom )")));
    u->addWidget(PanWzoryKom);
    auto* p = new QGridLayout;
    BtnWzorNowy = Przycisk(QStringLiteral("BtnWzorNowy"), QStringLiteral("Nowy"));
    BtnWzorKopiuj = Przycisk(QStringLiteral("BtnWzorKopiuj"), QStringLiteral("Kopiuj od  innego  kalendarza"));
    BtnWzorPrzegladaj = Przycisk(QStringLiteral("BtnWzorPrzegladaj"), QStringLiteral("Przeglądaj"));
    BtnWzorEdytuj = Przycisk(QStringLiteral("BtnWzorEdytuj"), QStringLiteral("Edytuj"));
    BtnWzorTytul = Przycisk(QStringLiteral("BtnWzorTytul"), QStringLiteral("Zmień tytuł"));
    BtnWzorUsun = Przycisk(QStringLiteral("BtnWzorUsun"), QStringLiteral("Usuń"));
    p->addWidget(BtnWzorNowy, 0, 0);
    p->addWidget(BtnWzorKopiuj, 0, 1);
    p->addWidget(BtnWzorPrzegladaj, 1, 0);
    p->addWidget(BtnWzorEdytuj, 1, 1);
    p->addWidget(BtnWzorTytul, 2, 0);
    p->addWidget(BtnWzorUsun, 2, 1);
    u->addLayout(p);
    PolaczStrzezone(BtnWzorNowy, &QPushButton::clicked, this, [this] { WzorNowy(); });
    PolaczStrzezone(BtnWzorKopiuj, &QPushButton::clicked, this, [this] { WzorKopiuj(); });
    PolaczStrzezone(BtnWzorPrzegladaj, &QPushButton::clicked, this, [this] { WzorPrzegladaj(); });
    PolaczStrzezone(BtnWzorEdytuj, &QPushButton::clicked, this, [this] { WzorEdytuj(); });
    PolaczStrzezone(BtnWzorTytul, &QPushButton::clicked, this, [this] { WzorZmienTytul(); });
    PolaczStrzezone(BtnWzorUsun, &QPushButton::clicked, this, [this] { WzorUsun(); });
    return w;
}

// The editor's help topic wins over the page's. The starting value stays only if Fstrona matches
// none of the three pages. Every switch into and out of the editor calls this again.
void TCPedycja::UstawTemat()
{
    int temat = 4410;
    if (FwEdytorze)
        temat = 4414;
    else if (Fstrona == TstronaPlanu::Osoba)
        temat = 4413;
    else if (Fstrona == TstronaPlanu::Grupa)
        temat = 4412;
    else if (Fstrona == TstronaPlanu::Wzorce)
        temat = 4411;
    UstawTematPomocy(this, temat);
}

bool TCPedycja::WEdytorze() const { return FwEdytorze; }

// Every action that changes data starts with this check and returns silently when the user has no
// right to write HR data. Viewing needs no right.
bool TCPedycja::Pozwolenie() const { return FMC.Uzytkownik().PrawoZapisuKadr(true); }

// ------------------------------------------------------------------ year, list

void TCPedycja::WybierzRok(int rok)
{
    // Choosing the year already shown does nothing and asks no question. Any other year is asked
    // about, then the list and the page are rebuilt for it.
    if (rok == FrokAkt)
        return;
    if (!PytanieOkAnulujOkna(this, QStringLiteral("Czy zmienić rok planowania ?"), 2))
        return;
    FrokAkt = rok;
    Odswiez();
}

// Rebuilds the pattern list for FrokAkt and keeps the selection by pattern ID, not by row. For
// example, if ID 7 was selected and now lands on the third row, row 2 is selected. With nothing
// selected, or the ID gone, row 0 is chosen. When the year has no patterns the list stays empty
// and the "none" label shows.
void TCPedycja::OdswiezWzorce()
{
    const int byl = ListaWzorcow->currentItem() ? ListaWzorcow->currentItem()->data(Qt::UserRole).toInt() : 0;
    EdyRok->setText(QString::number(FrokAkt));
    ListaWzorcow->clear();
    bool jest = false;
    ZbiorDanych* w = FMC.OtworzWzorceRoku(FrokAkt, jest);
    int wiersz = 0;
    if (jest) {
        w->WylaczKontrolki();
        for (w->Pierwszy(); !w->Eof(); w->Nastepny()) {
            // The ID and title come from the fields of the record the loop currently stands on.
            // The ID is stored in the item, and the other methods go by it.
            const int id = static_cast<int>(FMC.CPwzorceIDWZORU->Calkowita());
            auto* e = new QListWidgetItem(FMC.CPwzorceTytul->Tekst().trimmed(), ListaWzorcow);
            e->setData(Qt::UserRole, id);
            if (id == byl)
                wiersz = ListaWzorcow->count() - 1;
        }
        w->WlaczKontrolki();
        ListaWzorcow->setCurrentRow(wiersz);
    }
    LabBrakWzorcow->setVisible(!jest);
}

bool TCPedycja::WskazWzorzec(const QString& tytul)
{
    // Items already hold trimmed titles, so only the argument is trimmed. The comparison ignores
    // case, the first match is selected, and false means no item matched.
    for (int i = 0; i < ListaWzorcow->count(); ++i)
        if (ListaWzorcow->item(i)->text().compare(tytul.trimmed(), Qt::CaseInsensitive) == 0) {
            ListaWzorcow->setCurrentRow(i);
            return true;
        }
    return false;
}

// The pattern behind the selected item. With no item, W stays default, so the first check reports
// it as not found. The second check refuses a pattern whose year differs from the year being
// planned.
TharmonCP TCPedycja::WskazanyWzorzec()
{
    const QListWidgetItem* e = ListaWzorcow->currentItem();
    TharmonCP W;
    if (e)
        W = FMC.WydajWzorzecID(e->data(Qt::UserRole).toInt());
    WymagajKomunikatOkna(this, W.Wykonano, QStringLiteral("XNie znaleziono wskazywanego wzorca kalendarza"));
    WymagajKomunikatOkna(this, W.RokKalend == FrokAkt,
                         QStringLiteral("XNiezgodność roku wskazanego wzorca kalendarza"));
    return W;
}

// The list is rebuilt first because each page refresh reads ListaWzorcow->count() to enable its
// buttons.
void TCPedycja::Odswiez()
{
    OdswiezWzorce();
    switch (Fstrona) {
    case TstronaPlanu::Osoba: OdswiezOsobe(); break;
    case TstronaPlanu::Grupa: OdswiezGrupe(); break;
    case TstronaPlanu::Wzorce: OdswiezWzorceStrone(); break;
    }
}

// ------------------------------------------------------------------ person page

void TCPedycja::OdswiezOsobe()
{
    const bool wzorce = ListaWzorcow->count() > 0;
    LabOsoba->setText(Fgodnosc.Rozwin(false, QStringLiteral(" ")));
    // FharmonCP is both the person's calendar and what OsobaPrzegladaj and OsobaEdytuj hand to the
    // editor. Fposiada then gates those two buttons and the delete button.
    FMC.CzytajKalendarzOsoby(FrokAkt, Fgodnosc, FharmonCP);
    Fposiada = FharmonCP.Wykonano;
    LabPosiada->setText(Fposiada ? QStringLiteral("Posiada kalendarz na wskazany rok")
                                 : QStringLiteral("Brak kalendarza na wskazany rok"));
    BtnOsobaWskazany->setEnabled(wzorce);
    BtnOsobaKopiuj->setEnabled(wzorce);
    BtnOsobaPrzegladaj->setEnabled(Fposiada);
    BtnOsobaEdytuj->setEnabled(Fposiada);
    BtnOsobaUsun->setEnabled(Fposiada);
    // Without a calendar, FharmonCP becomes an empty one for this year and person, and the panel
    // explains how to assign a pattern.
    if (!Fposiada) {
        FharmonCP.Czysc();
        FharmonCP.RokKalend = FrokAkt;
        FharmonCP.GodnKalen = Fgodnosc;
        PanOsobaKom->setText(Kreski(QStringLiteral(
            "Z wykazu kalendarzy wzorców wybierz pozycję i przyciskiem  \"Kopiuj od kalendarza wzorcowego\" przypisz "
            "kalendarz do osoby.||Możesz też z planszy kadrowej - menu  \"Edycja ...\"   przypisać dowolny kalendarz "
            "wzorcowy do wybranej grupy lub wszystkich  osób  oraz  tworzyć nowe i modyfikować  kalendarze "
            "wzorcowe.")));
        return;
    }
    FharmonCP.GodnKalen = Fgodnosc;
    PlakatCzekaj(this);
    // The source pattern is looked up by the stored ID, then by content through
    // ZnajdzWzorzecZgodny. If both fail, the description says the pattern is unknown or deleted.
    TharmonCP W = FMC.WydajWzorzecID(FharmonCP.IDwzorKal);
    if (!W.Wykonano)
        W = FMC.ZnajdzWzorzecZgodny(FharmonCP);
    ZamknijPlakat();
    OdswiezWzorce(); // the look-ups moved the list's dataset
    const QString tytul = W.Wykonano ? W.TytKalend.trimmed() : QStringLiteral("NIEZNANY");
    // Three facts are shown. Whether the days still equal the pattern's. Whether the pattern's
    // version moved since the copy: OsobaKopiuj stores the pattern's version in the person's
    // record and WzorEdytuj raises it only when the days change. And whether the person's own copy
    // was edited (ZmianyKal).
    const QString zgodnosc = !W.Wykonano              ? QString()
                             : W.DaneTeSame(FharmonCP) ? QStringLiteral("Kalendarz IDENTYCZNY ze wzorcem")
                                                       : QStringLiteral("Kalendarz RÓŻNI SIĘ od wzorca");
    const QString wzorzec = !W.Wykonano                          ? QStringLiteral("USUNIĘTO")
                            : W.WersjaKal == FharmonCP.WersjaKal ? QStringLiteral("NIE BYŁ  modyfikowany")
                                                                 : QStringLiteral("MODYFIKOWANO");
    const QString kalendarz =
        FharmonCP.ZmianyKal ? QStringLiteral("MODYFIKOWANO") : QStringLiteral("NIE BYŁ  modyfikowany");
    QString t = QStringLiteral("   Opis kalendarza osoby:|               Użyty  wzorzec:   \"%1\"|               Stan "
                               "zgodności:   %2|               Po skopiowaniu:   wzorzec  %3|               Po "
                               "skopiowaniu:   kalendarz  %4|| Kalendarz można zmienić ( edycja )  lub przypisać "
                               "osobie inny kalendarz  z  wykazu wzorców")
                    .arg(tytul, zgodnosc, wzorzec, kalendarz);
    PanOsobaKom->setText(Kreski(t));
    // The title only labels the calendar for the editor that OsobaPrzegladaj and OsobaEdytuj open
    // from FharmonCP.
    FharmonCP.TytKalend = QStringLiteral("- kopia wzorca:  \"%1\"").arg(tytul);
}

void TCPedycja::OsobaKopiuj()
{
    if (!Pozwolenie())
        return;
    // Declared before the question, so the page is rebuilt even when the user declines the
    // replacement.
    const OdbudujNaKoniec odbuduj{this};
    if (Fposiada
        && !PytanieOkAnulujOkna(this,
                                QStringLiteral("!Chcesz skopiować wskazany kalendarz wzorcowy jako kalendarz "
                                               "osoby.|Aktualny  kalendarz  osoby  zostanie zastąpiony  nowym  "
                                               "kalendarzem.||                           Czy zastąpić kalendarz ?"),
                                1))
        return;
    // The person's record links to the pattern through IDwzorKal and keeps the pattern's version,
    // which OdswiezOsobe later compares. The second argument to ZapiszKalendarzOsoby is true only
    // when the person had no calendar for the year.
    const TharmonCP W = WskazanyWzorzec();
    TharmonCP H;
    H.RokKalend = W.RokKalend;
    H.IDwzorKal = W.IDkalend;
    H.GodnKalen = Fgodnosc;
    H.WersjaKal = W.WersjaKal;
    H.DaneKalen = W.DaneKalen;
    WymagajKomunikatOkna(this, FMC.ZapiszKalendarzOsoby(H, !Fposiada), kBladZapisu);
    KomunikatOkna(this, QStringLiteral("Kalendarz osoby skopiowano  od  kalendarza wzorcowego.|Ramka tekstu zawsze "
                                       "zawiera opis aktualnego kalendarza"));
}

void TCPedycja::OsobaPrzegladajWskazany() { PokazWedytorze(WskazanyWzorzec(), false, false, nullptr); }

void TCPedycja::OsobaPrzegladaj() { PokazWedytorze(FharmonCP, false, false, nullptr); }

void TCPedycja::OsobaEdytuj()
{
    if (!Pozwolenie())
        return;
    // The callback saves only when the editor reports changes. It marks the copy as modified,
    // which OdswiezOsobe shows as "MODYFIKOWANO". No refresh guard is needed, since WrocZedytora
    // rebuilds the page.
    PokazWedytorze(FharmonCP, true, false, [this](TCPedyKalen& e) {
        if (!e.Fzmiany)
            return;
        TharmonCP H;
        e.WydajPoEdycji(H);
        H.GodnKalen = Fgodnosc;
        H.ZmianyKal = true;
        WymagajKomunikatOkna(this, FMC.ZapiszKalendarzOsoby(H, false), kBladZapisu);
    });
}

void TCPedycja::OsobaUsun()
{
    if (!Pozwolenie())
        return;
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("!Chcesz usunąć kalendarz pracy osoby na wskazany rok.|Po usunięciu "
                                            "musisz przypisać osobie inny kalendarz.||          Czy na pewno usunąć "
                                            "kalendarz osoby ?"),
                             2))
        return;
    const OdbudujNaKoniec odbuduj{this};
    TharmonCP H;
    // H is not used afterwards. This read of the person's calendar is what comes before
    // UsunKalendarzOsoby, which is given no key.
    FMC.CzytajKalendarzOsoby(FrokAkt, Fgodnosc, H);
    FMC.UsunKalendarzOsoby();
}

// ------------------------------------------------------------------ group page

void TCPedycja::OdswiezGrupe()
{
    const bool wzorce = ListaWzorcow->count() > 0;
    // With no patterns for the year, only the explanation remains and every button on the page is
    // disabled.
    PanGrupaKom->setText(Kreski(
        wzorce ? QStringLiteral("Z wykazu kalendarzy wzorców wybierz pozycję i przyciskiem  \"Kopiuj kalendarz "
                                "wzorcowy ...\"|przypisz kalendarz do grupy osób.|Można też z planszy kadrowej  ( "
                                "karta \"Praca\" ) przypisać kalendarz wzorcowy do wybranej osoby.")
               : QStringLiteral("Nie istnieją kalendarze wzorcowe na wskazany rok, więc nie można utworzyć "
                                "kalendarzy osób.|Należy utworzyć kalendarz(e) wzorcowy(e) i przypisać go do grupy "
                                "osób lub wskazanych osób.|Operacje dotyczące kalendarzy wzorcowych są dostępne z "
                                "planszy kadrowej - menu  \"Edycja\"  |Możesz też z planszy kadrowej ( karta "
                                "\"Praca\" ) przypisać kalendarz do wybranej osoby")));
    BtnGrupaWskazany->setEnabled(wzorce);
    cbGrupaStare->setEnabled(wzorce);
    BtnGrupaKopiuj->setEnabled(wzorce);
}

void TCPedycja::GrupaKopiuj()
{
    if (!Pozwolenie())
        return;
    // Combo indexes are months minus one. For example, indexes 2 and 5 give months 3 to 6, and a
    // start after the end is refused.
    const int od = ComboGrupaOd->currentIndex() + 1;
    const int doM = ComboGrupaDo->currentIndex() + 1;
    WymagajKomunikatOkna(this, od <= doM, QStringLiteral("XBłąd zakresu miesięcy  \"Od\"  \"Do\""));
    const bool stare = cbGrupaStare->isChecked();
    const QString pytanie =
        !stare ? QStringLiteral(
                     "!Kalendarz na wskazany rok zostanie zapisany każdej osobie|GRUPY  WYBRANEJ  FILTREM.||Jeśli nie "
                     "zastosowano filtra, to kalendarz zostanie zapisany|WSZYSTKIM  OSOBOM  FIRMY.||Jeśli wybrano "
                     "miesiące  \"Od Do\", to tylko te miesiące będą|kopiowane osobom, które już mają jakiś "
                     "kalendarz. Osoby,  |które nie mają kalendarza  otrzymają  pełne 12 miesięcy. ||          Czy "
                     "na pewno zapisać kalendarz grupie osób ?")
               : QStringLiteral(
                     "!Kalendarz na wskazany rok zostanie zapisany osobom, które  |wybranym filtrem, a gdy brak "
                     "filtra wszystkim osobom firmy. ||Ponieważ zaznaczono pole:  \"kopiuj kalendarz tylko tym "
                     "...\",|to grupa ta będzie ograniczona do osób, które posiadają już |kalendarze skopiowane "
                     "wcześniej  ze  wskazanego wzorca.     |( nawet jeśli kalendarze te zmodyfikowano po "
                     "skopiowaniu ) ||Jeśli wybrano miesiące  \"Od Do\", to tylko te miesiące będą  |kopiowane do "
                     "kalendarzy osób.                              ||          Czy na pewno zapisać kalendarz "
                     "grupie osób ?");
    if (!PytanieOkAnulujOkna(this, pytanie, 2))
        return;
    // Only PlanujKalendarzGrupy passes the HR module; the other entries give nullptr.
    WymagajKomunikatOkna(this, FMK != nullptr, QStringLiteral("XBrak danych kadrowych"));

    FileOdwiedzono = FileZapisano = 0;
    StronyPlanu->setEnabled(false);
    ZbiorDanych* kadry = FMK->Kadry;
    // Restores the HR dataset's controls, hides the waiting window, re-enables the pages and
    // refreshes. Its destructor does this whether the loop finishes or a save check stops it
    // midway.
    struct Koniec {
        TCPedycja* o;
        ZbiorDanych* k;
        ~Koniec()
        {
            k->WlaczKontrolki();
            if (o->Fczekaj)
                o->Fczekaj->hide();
            o->StronyPlanu->setEnabled(true);
            Strzez([this] { o->Odswiez(); });
        }
    } koniec{this, kadry};
    kadry->WylaczKontrolki();
    const TharmonCP W = WskazanyWzorzec();
    if (!Fczekaj)
        Fczekaj = new TDlgCzekaj(this);
    // The progress window runs against the estimated record count and is advanced once per visited
    // person.
    Fczekaj->AutoStart(FMK->SzacujRek(), TDlgCzekaj::KomunikatDomyslny(), false);

    TharmonCP wzor;
    wzor.RokKalend = W.RokKalend;
    wzor.IDwzorKal = W.IDkalend;
    wzor.WersjaKal = W.WersjaKal;
    wzor.DaneKalen = W.DaneKalen;
    // The HR position is saved as a bookmark and restored after the loop, unless it is empty.
    const QByteArray byl = kadry->Zakladka();
    for (kadry->Pierwszy(); !kadry->Eof(); kadry->Nastepny()) {
        ++FileOdwiedzono;
        TrekordKadr R;
        FMK->RkadryStandard(R);
        TharmonCP S;
        FMC.CzytajKalendarzOsoby(FrokAkt, R.Godnosc, S);
        // With the "only earlier copies" box ticked, a person is written only if this year's
        // calendar came from this same pattern, even if it was edited since. Otherwise every
        // person in the filtered set is written.
        if (!stare || (S.Wykonano && S.IDwzorKal == W.IDkalend)) {
            TharmonCP H = wzor;
            H.GodnKalen = R.Godnosc;
            if (S.Wykonano) {
                // A person who already has a calendar keeps their own days outside the chosen
                // months. For example, with months 3 to 6, m = 0, 1 and 6 to 11 come from the
                // person and m = 2 to 5 from the pattern. A person without a calendar gets all 12
                // months of the pattern.
                for (int m = 0; m < 12; ++m)
                    if (m + 1 < od || m + 1 > doM)
                        H.DaneKalen.dni[m] = S.DaneKalen.dni[m];
                // Only a whole copy may claim to be the pattern's unchanged days.
                H.ZmianyKal = !H.DaneTeSame(W);
            }
            // The second argument is true only when the person had no calendar and the box is not
            // ticked. With the box ticked, only existing calendars are written anyway.
            WymagajKomunikatOkna(this, FMC.ZapiszKalendarzOsoby(H, !stare && !S.Wykonano), kBladZapisu);
            ++FileZapisano;
        }
        Fczekaj->AutoPosuw();
    }
    if (!byl.isEmpty())
        kadry->IdzDoZakladki(byl);
    Fczekaj->hide();
    // FileOdwiedzono counts every record visited; FileZapisano counts only those written.
    KomunikatOkna(this, QStringLiteral("Liczba osób w grupie lub kadrach:   %1|Ilu osobom przypisano kalendarz:   %2")
                            .arg(FileOdwiedzono)
                            .arg(FileZapisano));
}

void TCPedycja::GrupaPrzegladaj() { PokazWedytorze(WskazanyWzorzec(), false, false, nullptr); }

// ------------------------------------------------------------------ pattern page

void TCPedycja::OdswiezWzorceStrone()
{
    const bool wzorce = ListaWzorcow->count() > 0;
    // "Nowy" needs no existing pattern. Every other button needs one selected from a non-empty
    // list.
    BtnWzorNowy->setEnabled(true);
    for (QPushButton* b : {BtnWzorKopiuj, BtnWzorPrzegladaj, BtnWzorEdytuj, BtnWzorTytul, BtnWzorUsun})
        b->setEnabled(wzorce);
}

// Starts the prompt from the old title. Returns false only when the prompt is cancelled; a
// too-short, duplicate or reserved title fails its check instead. A rename to the same title,
// ignoring case, skips the duplicate check, which would otherwise find the pattern itself. For
// example, "Kalendarz biurowy" renamed to "KALENDARZ BIUROWY" passes and is saved with the new
// casing.
bool TCPedycja::WpiszTytul(QString& tytul, const QString& stary, bool zmiana)
{
    tytul = stary.trimmed();
    if (!ZapytajTytul(tytul))
        return false;
    tytul = tytul.trimmed();
    WymagajKomunikatOkna(this, tytul.size() >= 10,
                         QStringLiteral("XTytuł kalendarza musi zawierać co najmniej 10 znaków"));
    if (zmiana && tytul.compare(stary.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    WymagajKomunikatOkna(this, !FMC.LokalizujWzorzecTytul(tytul),
                         QStringLiteral("XNie można wpisać tytułu ! - Istnieje już kalendarz o takim tytule"));
    WymagajKomunikatOkna(this, !tytul.contains(kZastrzezony, Qt::CaseInsensitive),
                         QStringLiteral("XW tytule nie można użyć wyrażenia  \"%1\"|zarezerwowanego dla kalendarzy "
                                        "systemowych")
                             .arg(kZastrzezony));
    return true;
}

// Takes the calendar by value and gives it a fresh identity: this year, version 1, no IDs and no
// person. The editor is opened forced, and the result is saved when it is accepted, not only when
// it was changed, so an untouched new pattern is still created. IDkalend is zeroed again after the
// editor.
void TCPedycja::NowyWzorzec(TharmonCP H)
{
    H.RokKalend = FrokAkt;
    H.WersjaKal = 1;
    H.IDkalend = 0;
    H.IDwzorKal = 0;
    H.ZmianyKal = false;
    H.GodnKalen = Tgodnosc();
    PokazWedytorze(H, true, true, [this](TCPedyKalen& e) {
        if (!e.Fakcept)
            return;
        TharmonCP N;
        e.WydajPoEdycji(N);
        N.IDkalend = 0;
        WymagajKomunikatOkna(this, FMC.ZapiszWzorzec(N), kBladZapisu);
    });
}

void TCPedycja::WzorNowy()
{
    if (!Pozwolenie())
        return;
    QString tytul;
    if (!WpiszTytul(tytul, QString(), false))
        return;
    // Starts the prompt at 8 hours and 0 minutes.
    int hh = 8, mm = 0;
    if (!ZapytajCzasDnia(hh, mm))
        return;
    // The form limits hours to 0–24 and minutes to 0–59 separately. The combined check catches a
    // day over 1440 minutes: 24:00 gives 1440 and passes, while 24:30 gives 1470 and is refused.
    WymagajKomunikatOkna(this, hh >= 0 && mm >= 0 && hh * 60 + mm <= 1440, QStringLiteral("XNiepoprawne dane"));
    TharmonCP H;
    H.TytKalend = tytul;
    WypelnijDniRoku(FrokAkt, hh, H.DaneKalen, mm);
    NowyWzorzec(H);
}

void TCPedycja::WzorKopiuj()
{
    if (!Pozwolenie())
        return;
    QString tytul;
    if (!WpiszTytul(tytul, QString(), false))
        return;
    TharmonCP H;
    // Only the days are taken from the selected pattern. The new title is asked for first, and
    // NowyWzorzec resets the rest.
    H.DaneKalen = WskazanyWzorzec().DaneKalen;
    H.TytKalend = tytul;
    NowyWzorzec(H);
}

void TCPedycja::WzorPrzegladaj() { PokazWedytorze(WskazanyWzorzec(), false, false, nullptr); }

void TCPedycja::WzorEdytuj()
{
    if (!Pozwolenie())
        return;
    const TharmonCP W = WskazanyWzorzec();
    WymagajKomunikatOkna(this, !WzorzecSystemowy(W),
                         QStringLiteral("!Nie można edytować tego kalendarza ( to specjalny kalendarz systemowy )."));
    // The saved pattern keeps its ID and title whatever the editor returns. The version rises only
    // when the days differ, and OdswiezOsobe reads that rise as "pattern modified since the copy".
    PokazWedytorze(W, true, false, [this, W](TCPedyKalen& e) {
        if (!e.Fzmiany)
            return;
        TharmonCP H;
        e.WydajPoEdycji(H);
        H.IDkalend = W.IDkalend;
        H.TytKalend = W.TytKalend;
        // A save that leaves the days as they were is not a new version.
        if (!H.DaneTeSame(W))
            H.WersjaKal = W.WersjaKal + 1;
        WymagajKomunikatOkna(this, FMC.ZapiszWzorzec(H), kBladZapisu);
        KomunikatOkna(this, QStringLiteral("Zmodyfikowałeś kalendarz wzorcowy.  Jeśli ten kalendarz|przypisano "
                                           "osobom, po modyfikacji przypisz go ponownie|osobom poprzez menu "
                                           "kadrowe:|       \"Wzorce kalendarzy czasu pracy\"  -  opcja:|\"Kopiuj "
                                           "kalendarz tylko tym osobom, których kalendarze|skopiowano wcześniej od "
                                           "tego wzorca|"));
    });
}

void TCPedycja::WzorZmienTytul()
{
    if (!Pozwolenie())
        return;
    // Unlike WskazanyWzorzec, a missing selection or pattern ends the action silently here.
    const QListWidgetItem* e = ListaWzorcow->currentItem();
    if (!e)
        return;
    TharmonCP W = FMC.WydajWzorzecID(e->data(Qt::UserRole).toInt());
    if (!W.Wykonano)
        return;
    WymagajKomunikatOkna(
        this, !WzorzecSystemowy(W),
        QStringLiteral("!Nie można zmienić tytułu tego kalendarza ( to specjalny kalendarz systemowy )"));
    // Declared after the system check, so a refusal there does not rebuild the page.
    const OdbudujNaKoniec odbuduj{this};
    QString tytul;
    if (!WpiszTytul(tytul, W.TytKalend, true))
        return;
    W.TytKalend = tytul;
    // Only the title changes and the version stays, so persons copied from this pattern are not
    // shown as having a modified pattern.
    WymagajKomunikatOkna(this, FMC.ZapiszWzorzec(W), kBladZapisu);
}

void TCPedycja::WzorUsun()
{
    if (!Pozwolenie())
        return;
    const TharmonCP W = WskazanyWzorzec();
    if (!PytanieOkAnulujOkna(
            this,
            QStringLiteral("!Chcesz usunąć wzorcowy kalendarz pracy na wskazany rok.|Jest to możliwe tylko, gdy "
                           "kalendarz nie został przypisany|do żadnej osoby.                                        "
                           "|       Inaczej próba jego usunięcia spowoduje komunikat |błędu serwera, który dba o "
                           "zachowanie spójności danych.||             Czy na pewno usunąć kalendarz ?"),
            2))
        return;
    // A system pattern asks a second confirmation before it is deleted.
    if (WzorzecSystemowy(W)
        && !PytanieOkAnulujOkna(this,
                                QStringLiteral("Usuwana pozycja jest specjalnym kalendarzem systemowym.|Można ją "
                                               "usunąć, jednak przy następnym otwarciu planszy|kalendarz ten zostanie "
                                               "automatycznie utworzony ponownie||                 Czy kontynuować "
                                               "operację ?"),
                                2))
        return;
    const OdbudujNaKoniec odbuduj{this};
    FMC.WydajWzorzecID(W.IDkalend); // the list's dataset on the pattern taken
    FMC.UsunBiezacyWzorzec();
}

// ------------------------------------------------------------------ the editor page

void TCPedycja::PokazWedytorze(const TharmonCP& H, bool edycja, bool forsuj,
                               std::function<void(TCPedyKalen&)> poKoncu)
{
    FwEdytorze = true;
    Stronice->setCurrentIndex(1);
    BtnZamknij->setVisible(false);
    UstawTemat();
    Fkalendarz->StartPokazEdycja(H, edycja,
                                 [this, poKoncu](TCPedyKalen& e) {
                                     // The editor's end callback runs poKoncu and then returns to
                                     // the planning page. The Powrot destructor does that on a
                                     // normal return and also when an exception leaves poKoncu.
                                     struct Powrot {
                                         TCPedycja* o;
                                         ~Powrot() { o->WrocZedytora(); }
                                     } powrot{this};
                                     if (poKoncu)
                                         poKoncu(e);
                                 },
                                 forsuj);
}

// Restores the planning page and Close, then rebuilds it so that whatever the callback saved is
// shown.
void TCPedycja::WrocZedytora()
{
    FwEdytorze = false;
    Stronice->setCurrentIndex(0);
    BtnZamknij->setVisible(true);
    UstawTemat();
    Strzez([this] { Odswiez(); });
}

// ------------------------------------------------------------------ closing

bool TCPedycja::MoznaZamknac()
{
    // Outside the editor closing needs no question. Inside it, the question is stronger when the
    // editor holds unsaved changes.
    if (!FwEdytorze)
        return true;
    const QString t = Fkalendarz->Fzmiany ? QStringLiteral("!Zmiany dokonane w kalendarzu nie zostały "
                                                           "zapisane||            Czy na pewno zamknąć planszę ?")
                                          : QStringLiteral("Czy na pewno zamknąć planszę ?");
    return PytanieOkAnulujOkna(this, t, 2);
}

void TCPedycja::closeEvent(QCloseEvent* e)
{
    // A declined question keeps the window open. An accepted one ends exec through
    // QDialog::reject.
    if (!StrzezWynik(false, [this] { return MoznaZamknac(); })) {
        e->ignore();
        return;
    }
    e->accept();
    QDialog::reject();
}

// Escape reaches reject, so it asks the same question as closing the window.
void TCPedycja::reject()
{
    if (StrzezWynik(false, [this] { return MoznaZamknac(); }))
        QDialog::reject();
}

// ------------------------------------------------------------------ entries

namespace {

void Planuj(TCPedycja& okno)
{
    // Closes the whole time module after the dialog ends, however exec returns.
    struct Zamknij {
        TModulCzas& MC;
        ~Zamknij()
        {
            Strzez([this] { MC.ZamknijCalosc(); });
        }
    } zamknij{okno.FMC};
    // The list and page are filled before exec so that the window opens with data.
    okno.Odswiez();
    okno.exec();
}

} // namespace

void PlanujKalendarzOsoby(QWidget* wlasciciel, TModulCzas& MC, const TrekordKadr& osoba)
{
    // Each entry completes the standard patterns before the dialog reads the year's list. The
    // waiting poster is shown here only around the construction of the dialog.
    MC.UzupelnijWzorceStandardowe();
    PlakatCzekaj(wlasciciel);
    TCPedycja okno(wlasciciel, MC, nullptr, TstronaPlanu::Osoba, osoba.Godnosc);
    ZamknijPlakat();
    Planuj(okno);
}

// The only entry that gives the HR module, which the group copy walks through.
void PlanujKalendarzGrupy(QWidget* wlasciciel, TModulCzas& MC, TModulKadry& MK)
{
    MC.UzupelnijWzorceStandardowe();
    TCPedycja okno(wlasciciel, MC, &MK, TstronaPlanu::Grupa);
    Planuj(okno);
}

// The pattern page needs no HR data, so FMK stays null here as on the person page.
void PlanujKalendarzeWzorcowe(QWidget* wlasciciel, TModulCzas& MC)
{
    MC.UzupelnijWzorceStandardowe();
    TCPedycja okno(wlasciciel, MC, nullptr, TstronaPlanu::Wzorce);
    Planuj(okno);
}
