/*
 * Shared helpers for the time reports: period normalisation and its text, blank-for-zero cell
 * formatting, a person walk with a wait window, list rows, and the title and month-period widgets.
 * TdokumentRaportu brackets the writing: its constructor clears and prepares the editor, locks it
 * and writes the titles. Zakoncz unlocks the editor and opens editing, and the destructor unlocks
 * only while Fzablokowany is still set. A report builds its dialog, then the document, then walks
 * the persons with SpacerOsobRaportu.
 */
#include "hr/RaportyCzasu.h"

#include "database/ModulKadry.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/Godnosc.h"
#include "domain/KalendarzCP.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>
#include <QListWidget>
#include <algorithm>

// Zeros mean defaults: current year, January, current month. The year is clamped to the calendar
// range and the end month to msc1..12, so the end never precedes the start. For example, msc1 7
// and msc2 3 give msc2 7.
void NormujOkresRaportu(int& rok, int& msc1, int& msc2)
{
    const QDate dzis = QDate::currentDate();
    if (rok == 0)
        rok = dzis.year();
    if (msc1 == 0)
        msc1 = 1;
    if (msc2 == 0)
        msc2 = dzis.month();
    int rokMin = 0, rokMax = 0;
    ZakresLatKalendarza(rokMin, rokMax);
    rok = std::clamp(rok, rokMin, rokMax);
    msc1 = std::clamp(msc1, 1, 12);
    msc2 = std::clamp(msc2, msc1, 12);
}

// Single-month variant: zeros become the current year and month, then both are clamped.
void NormujMiesiacRaportu(int& rok, int& msc)
{
    const QDate dzis = QDate::currentDate();
    if (rok == 0)
        rok = dzis.year();
    if (msc == 0)
        msc = dzis.month();
    int rokMin = 0, rokMax = 0;
    ZakresLatKalendarza(rokMin, rokMax);
    rok = std::clamp(rok, rokMin, rokMax);
    msc = std::clamp(msc, 1, 12);
}

QString OkresRaportuTekst(int rok, int msc1, int msc2)
{
    // Always whole months, from the first day of msc1 to the last day of msc2.
    return QStringLiteral("za okres od:   %1  do: %2")
        .arg(DatNaStr(KodujDate(rok, msc1, 1)), DatNaStr(KodujDate(rok, msc2, DniMiesiaca(rok, msc2))));
}

QString PodtytulRaportu(const QString& tekst)
{
    // Empty or blank text stays empty; otherwise only the first character is upper-cased.
    QString s = tekst.trimmed();
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString CzasRaportu(int minuty)
{
    // Zero gives an empty text so that table cells stay blank.
    return minuty == 0 ? QString() : MinutyNaStr(minuty, false, false, QStringLiteral(":"));
}

QString LiczbaRaportu(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

QString NazwiskoRaportu(const Tgodnosc& g)
{
    return g.ExRozw(false, QStringLiteral(" "));
}

TMojRedit& DokumentRaportu(const TparamKadry& P)
{
    // Throws when the board's editor is missing or is not a TMojRedit, so callers never get a null
    // reference.
    auto* e = qobject_cast<TMojRedit*>(P.FmaEdytor);
    if (!e)
        throw EMojeBledy(QStringLiteral("Brak edytora dokumentu raportu"));
    return *e;
}

// zakres 0 handles only the current record, 1 starts from the first record, and any other value
// starts from the current one; each non-zero range runs to the end of the data. Returns true when
// the walk was cancelled or failed.
bool SpacerOsobRaportu(const TparamKadry& P, int zakres, const QString& komunikat, const std::function<void()>& osoba)
{
    ZbiorDanych* kadry = P.Kadry;
    auto* czekaj = qobject_cast<TDlgCzekaj*>(P.FmaCzekaj);
    bool blad = false;
    {
        // The guard re-enables the controls and hides the wait window on every exit, including
        // exceptions.
        struct Koniec {
            ZbiorDanych* k;
            TDlgCzekaj* c;
            ~Koniec()
            {
                k->WlaczKontrolki();
                if (c)
                    c->hide();
            }
        } koniec{kadry, czekaj};
        if (czekaj) {
            czekaj->AutoStart(P.MK->SzacujRek(), komunikat, true);
            czekaj->Fanulowano = false;
        }
        kadry->WylaczKontrolki();
        // The bookmark is remembered before the cursor moves.
        P.MK->PamietajZnacznik();
        try {
            if (zakres == 1)
                kadry->Pierwszy();
            while (!kadry->Eof()) {
                osoba();
                if (czekaj) {
                    czekaj->AutoPosuw();
                    czekaj->Informacja(P.MK->WydajGodnosc().nazwisko);
                }
                // Optional hook run after each person.
                if (HakPoOsobieRaportu)
                    HakPoOsobieRaportu();
                // Lets the wait window's cancel be clicked. A cancel raises the abort, which is
                // caught below as a failure.
                QApplication::processEvents();
                if (czekaj && czekaj->Fanulowano)
                    Przerwij();
                if (zakres == 0)
                    break;
                kadry->Nastepny();
            }
        } catch (const EPrzerwanie&) {
            blad = true;
        } catch (const std::exception& e) {
            blad = true;
            PokazWyjatek(e);
        }
    }
    // Only a complete walk over several persons returns to the remembered record; a failed walk
    // leaves the cursor where it stopped.
    if (!blad && zakres != 0)
        P.MK->SkoczDoZnacznika();
    return blad;
}

void DodajNaglowekListy(QListWidget* lista, const QString& tekst)
{
    auto* w = new QListWidgetItem(QStringLiteral("        ") + tekst, lista);
    // Enabled only, so the item is neither selectable nor checkable. The -1 under UserRole marks a
    // header.
    w->setFlags(Qt::ItemIsEnabled);
    w->setData(Qt::UserRole, -1);
    w->setBackground(KolorStylu(31));
}

void DodajPozycjeListy(QListWidget* lista, const QString& tekst, bool zaznaczona, int dane)
{
    auto* w = new QListWidgetItem(QStringLiteral(" ") + tekst, lista);
    w->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    w->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
    // The caller's value, here the kind, is kept under UserRole.
    w->setData(Qt::UserRole, dane);
}

// LabTytul2 starts empty, and the owner fills it.
TramkaTytulu::TramkaTytulu(const QString& tytul1, const QString& podtytul, QWidget* rodzic)
    : QGroupBox(QStringLiteral(" Tytuł "), rodzic)
{
    auto* ut = new QVBoxLayout(this);
    LabTytul1 = new QLabel(tytul1, this);
    LabTytul2 = new QLabel(this);
    EdyPodtytul = new QLineEdit(podtytul, this);
    ut->addWidget(LabTytul1);
    ut->addWidget(LabTytul2);
    ut->addWidget(new QLabel(QStringLiteral("Podtytuł  ( nie musisz wypełniać )"), this));
    ut->addWidget(EdyPodtytul);
}

TokresMiesiecy::TokresMiesiecy(const QString& tytul, QWidget* rodzic, std::function<void()> poZmianie)
    : QGroupBox(tytul, rodzic), FpoZmianie(std::move(poZmianie))
{
    auto* u = new QHBoxLayout(this);
    const auto panel = [this] {
        auto* l = new QLabel(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(40);
        return l;
    };
    PanOdMsc = panel();
    PanMscDo = panel();
    PanelRok = panel();
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral(" Zmiana daty listy "));
        u->addWidget(new QLabel(i == 0 ? QStringLiteral("Od:") : QStringLiteral("Do:"), this));
        u->addWidget(i == 0 ? PanOdMsc : PanMscDo);
        u->addWidget(b);
        // i is captured by value so that each button edits its own end.
        PolaczStrzezone(b, &QToolButton::clicked, this, [this, i] { Zmien(i == 0); });
    }
    u->addWidget(PanelRok);
}

// Normalises before storing, so the shown months and year always satisfy NormujOkresRaportu. The
// change callback runs after each set.
void TokresMiesiecy::Ustaw(int rok, int msc1, int msc2)
{
    NormujOkresRaportu(rok, msc1, msc2);
    Rok = rok;
    Msc1 = msc1;
    Msc2 = msc2;
    PanOdMsc->setText(QStringLiteral("%1").arg(msc1, 2, 10, QLatin1Char('0')));
    PanMscDo->setText(QStringLiteral("%1").arg(msc2, 2, 10, QLatin1Char('0')));
    PanelRok->setText(QString::number(rok));
    if (FpoZmianie)
        FpoZmianie();
}

// Edits one end within the calendar range, and a cancelled choice changes nothing. Moving the
// start past the end drags the end along: Msc1 3, Msc2 5 and a new start of 8 give 8 to 8 through
// the clamp in Ustaw. Both ends share the one year.
void TokresMiesiecy::Zmien(bool pierwszy)
{
    int rokMin = 0, rokMax = 0;
    ZakresLatKalendarza(rokMin, rokMax);
    int rok = Rok;
    int msc = pierwszy ? Msc1 : Msc2;
    if (!WybierzMiesiac(window(), pierwszy ? PanOdMsc : PanMscDo, msc, rokMax, rokMin, rok))
        return;
    Ustaw(rok, pierwszy ? msc : Msc1, pierwszy ? Msc2 : msc);
}

void PokazDokumentRaportu(TMojRedit& e)
{
    e.StartEdycji();
    QWidget* okno = e.window();
    okno->show();
    okno->raise();
}

void StartDokumentuRaportu(TMojRedit& e, int lewy, int gorny, const QString& naglowek)
{
    // Each report starts in portrait on the shared printer, with an empty editor.
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    e.CzyscEdytor();
    e.MargDodaMM(lewy, gorny, 0, 0);
    e.FdrkNumeryStr = true;
    e.FdrkTrescNag = naglowek;
    e.UstawFontek(TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
}

TdokumentRaportu::TdokumentRaportu(const TparamKadry& P, int lewy, int gorny, const QString& naglowek,
                                   const QStringList& tytuly)
    : e(DokumentRaportu(P))
{
    StartDokumentuRaportu(e, lewy, gorny, naglowek);
    e.BlokujGlobal(true);
    // A throw here skips the destructor, so the lock is released by hand before rethrowing.
    try {
        e.UstawFontek(Gruby());
        for (const QString& t : tytuly)
            e.WierszCentr(t);
    } catch (...) {
        e.BlokujGlobal(false);
        throw;
    }
}

// Releases the lock only while Fzablokowany is set. Zakoncz clears it first, so the lock is not
// released twice.
TdokumentRaportu::~TdokumentRaportu()
{
    if (Fzablokowany)
        e.BlokujGlobal(false);
}

void TdokumentRaportu::Zakoncz(bool blad, bool& naEkran)
{
    Fzablokowany = false;
    e.BlokujGlobal(false);
    e.StartEdycji();
    // Forces screen display after a failure.
    if (blad)
        naEkran = true;
}

Tfontek TdokumentRaportu::Zwykly()
{
    return TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna());
}

// Same size and colours as Zwykly, but built with ArDefB.
Tfontek TdokumentRaportu::Gruby()
{
    return TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna());
}
