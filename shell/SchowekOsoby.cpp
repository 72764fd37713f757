/*
 * Implements the person, group and drag clipboards and the board operations that fill and paste
 * them. Copying goes through Czytaj, which takes the identity from the board's module, stamps the
 * entry with kind and firm, and stores every field of the current row by name. Pasting and
 * dropping first check a rule (SprawdzWklejenie or RegulaUpuszczenia), save pending changes, stop
 * or skip when the person is already on the board, and then create the row through WklejWpis. For
 * drags, an event filter on each grid's viewport starts a QDrag, a single-shot timer fills the
 * drag clipboard during the drag, and the payload carries the process id and the drag number, so a
 * drop only accepts the entry of the current drag.
 */
#include "shell/SchowekOsoby.h"

#include "database/Firma.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/OpisyPol.h"
#include "framework/core/Bledy.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "shell/PlanszaOsob.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

const QString kSep = QStringLiteral(" ");

// Fields a pasted entry never writes, whatever the descriptions say: the
// person's identity and the row's links.
bool PoleTozsamosci(const QString& nazwa)
{
    // Each stored name is matched against these case-insensitively; PiszRekord skips a match even
    // when the target's descriptions allow writing that field.
    for (const char* n : {"IDOSOBY", "IDLISTY", "IDWYPLATY", "NROSOBY", "NAZWISKO", "IMIE", "CECHA", "ToArchiwum",
                          "LPOSOBY", "CalcFiltr"})
        if (nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Pole* PoleWgNazwy(const ZbiorDanych& DS, const QString& nazwa)
{
    // A linear search with letter case ignored that returns the first match. It returns nullptr
    // when the target has no such field, and PiszRekord then drops that value.
    for (int i = 0; i < DS.LiczbaPol(); ++i)
        if (DS.PoleNr(i)->NazwaPola().compare(nazwa, Qt::CaseInsensitive) == 0)
            return DS.PoleNr(i);
    return nullptr;
}

QString Kto(const Tgodnosc& G) { return G.Rozwin(true, kSep); }

} // namespace

QString NazwaTypuRekordu(TtypRekordu typ)
{
    // Every enumerator has a case; trNieznany and any value outside the enum both end in
    // "NIEZNANE".
    switch (typ) {
    case trArchiwum: return QStringLiteral("ARCHIWALNE");
    case trKadrowy: return QStringLiteral("KADROWE");
    case trPlacowy: return QStringLiteral("PLACOWE");
    case trZesKart: return QStringLiteral("KARTOTEKOWE");
    case trNieznany: break;
    }
    return QStringLiteral("NIEZNANE");
}

TtypRekordu TypRekorduPlanszy(const TplanszaOsob& plansza)
{
    const int t = plansza.TypPlanszyOsob();
    // Board types 1 to 4 map straight onto the enum, and anything else becomes trNieznany. For
    // example, 0 or 7 gives trNieznany, which RegulaUpuszczenia never accepts.
    return t >= trArchiwum && t <= trZesKart ? static_cast<TtypRekordu>(t) : trNieznany;
}

// ------------------------------------------------------------- one entry

void TschowekOsoby::Czysc()
{
    // Resetting the whole struct would also reset IDsejfu, so it is saved first and restored; an
    // entry keeps its marker through every clear.
    const int nil = IDsejfu;
    *this = TschowekOsoby();
    IDsejfu = nil;
}

// Both names pass through UpperPL before they are compared, so a difference in letter case alone
// never makes a firm count as another firm.
bool TschowekOsoby::InnaFirma(const QString& firma) const { return UpperPL(Ffirma) != UpperPL(firma); }

void TschowekOsoby::InicOdczyt(TtypRekordu typ, const Tgodnosc& G, const QString& firma)
{
    // Clearing first drops the values of an earlier read; the caller refills FwartPol afterwards
    // with CzytRekord.
    Czysc();
    Ffirma = firma;
    FtypReko = typ;
    Fnadawca = G;
}

void TschowekOsoby::CzytRekord(const ZbiorDanych& DS)
{
    // Every field of the current row is kept with its name, whatever its kind; filtering happens
    // only when the values are written back.
    FwartPol.clear();
    FwartPol.reserve(static_cast<size_t>(DS.LiczbaPol()));
    for (int i = 0; i < DS.LiczbaPol(); ++i) {
        const Pole* p = DS.PoleNr(i);
        FwartPol.emplace_back(p->NazwaPola(), p->Wartosc());
    }
}

int TschowekOsoby::PiszRekord(ZbiorDanych& DS, const TopisyPol& opisy) const
{
    int ile = 0;
    // A value is written only if the target has a field of that name and that field is a data
    // field, not read-only, not a key, not an identity field, and marked opZapis. For example, 40
    // stored values going into a target that lacks 5 of those names write at most 35.
    for (const auto& [nazwa, wartosc] : FwartPol) {
        Pole* p = PoleWgNazwy(DS, nazwa);
        if (!p || !p->JestDanych() || p->TylkoDoOdczytu || JestPoleKluczem(p) || PoleTozsamosci(nazwa) ||
            !opisy.OpisDlaNazwy(p->NazwaPola()).opZapis)
            continue;
        p->UstawWartosc(wartosc);
        ++ile;
    }
    // The count covers only the fields actually written, not the values stored.
    return ile;
}

QString TschowekOsoby::WydajOpis(const QString& firma) const
{
    // Emptiness depends only on the sender's identity (NiePusty), not on whether any field values
    // were read.
    if (!NiePusty())
        return QStringLiteral("Schowek dla OSOBY jest pusty");
    return QStringLiteral("               Schowek dla OSOBY||Zawiera dane  %1  osoby z %2|nazwisko osoby:  %3||")
        .arg(NazwaTypuRekordu(FtypReko), InnaFirma(firma) ? QStringLiteral("INNEJ FIRMY") : QStringLiteral("tej firmy"),
             Kto(Fnadawca));
}

QString TschowekOsoby::Zapytanie(bool komplet, const QString& firma) const
{
    return WydajOpis(firma) + (komplet ? QStringLiteral("Czy wkleić komplet danych osoby ze schowka ?")
                                  : QStringLiteral("Czy wkleić nazwisko i imię ze schowka ?"));
}

QString TschowekOsoby::Zabronione(const QString& powod, const QString& firma) const
{
    return WydajOpis(firma) + (powod.isEmpty() ? QStringLiteral("Nie można wkleić danych osoby do tej planszy") : powod);
}

// ------------------------------------------------------------- the group

void TschowekGrupy::LadujOsobe(const TschowekOsoby& S)
{
    // Empty entries and entries beyond pojemnosc (100) are dropped without notice;
    // KopiujGrupeDoSchowka checks moznaDodac itself so that it can report the overflow.
    if (S.NiePusty() && moznaDodac())
        aSchowki.push_back(S);
}

void TschowekGrupy::WydajOsobe(int indeks, TschowekOsoby& S) const
{
    // An index out of range leaves S cleared instead of failing.
    S.Czysc();
    if (indeks >= 0 && indeks < ilePozycji())
        S = aSchowki[static_cast<size_t>(indeks)];
}

QString TschowekGrupy::WydajOpis(const QString& firma) const
{
    if (aSchowki.empty())
        return QStringLiteral("Schowek dla GRUPY osób jest pusty");
    // KopiujGrupeDoSchowka reads every entry from one board, so the first entry stands for the
    // whole group's firm and kind.
    const TschowekOsoby& p = aSchowki.front();
    return (p.InnaFirma(firma) ? QStringLiteral("                Schowek dla GRUPY||Zawiera dane  %1  grupy z  INNEJ FIRMY|")
                          : QStringLiteral("                Schowek dla GRUPY||Zawiera dane  %1  grupy  z  tej firmy|"))
               .arg(NazwaTypuRekordu(p.FtypReko)) +
           QStringLiteral("                   Liczba osób = %1|pierwsza osoba:  \"%2\"|ostatnia osoba:  \"%3\"|||")
               .arg(ilePozycji())
               .arg(Kto(p.Fnadawca), Kto(aSchowki.back().Fnadawca));
}

QString TschowekGrupy::Zapytanie(bool komplet, const QString& firma) const
{
    return WydajOpis(firma) + (komplet ? QStringLiteral("Czy wkleić komplet danych osób ze schowka ?")
                                  : QStringLiteral("Czy wkleić nazwiska i imiona osób ze schowka ?"));
}

QString TschowekGrupy::Zabronione(const QString& powod, const QString& firma) const
{
    return WydajOpis(firma) + (powod.isEmpty() ? QStringLiteral("Nie można wkleić danych grupy do tej planszy") : powod);
}

const TschowekOsoby& SchowekNIL()
{
    // Built once on first use with IDsejfu 999. WklejWpis passes it to WpiszOsobe for a name-only
    // paste, so no stored values come along.
    static const TschowekOsoby nil = [] {
        TschowekOsoby s;
        s.IDsejfu = 999;
        return s;
    }();
    return nil;
}

TschowekOsoby& SchowekOsoby()
{
    // Each getter owns its own function-local static, created on the first call and kept for the
    // program run.
    static TschowekOsoby s;
    return s;
}

TschowekOsoby& SchowekPrzeciagania()
{
    static TschowekOsoby s;
    return s;
}

TschowekGrupy& SchowekGrupy()
{
    static TschowekGrupy s;
    return s;
}

// ------------------------------------------------------- board operations

namespace {

void Czytaj(TplanszaOsob& P, TschowekOsoby& S)
{
    // The identity comes from the module rather than from a dataset field. It is also left in
    // P.Godnosc, where WypelnijSchowekPrzeciagania reads the name.
    P.Godnosc = P.exModulik->WydajGodnosc();
    S.InicOdczyt(TypRekorduPlanszy(P), P.Godnosc, P.Firma().Nazwa());
    S.CzytRekord(*P.exDaneSet);
}

// One entry as a new row: its name, then all its allowed fields or nothing
// more. A failure leaves no half-written row behind.
void WklejWpis(TplanszaOsob& P, const TschowekOsoby& S, bool komplet)
{
    // The board's person becomes the entry's sender before the insert check and the write.
    P.Godnosc = S.Fnadawca;
    P.SprawdzLubPrzerwij(P.LegalneWstawienie(), QString());
    // Any exception raised while the row is still in edit cancels that edit, so no half-written
    // row stays, and the exception is then rethrown. PoDodaniuOsoby runs only after a successful
    // save.
    try {
        if (komplet)
            P.WpiszOsobe(true, false, false, &S);
        else
            P.WpiszOsobe(true, true, false, &SchowekNIL());
        P.ZapiszZmiany();
    } catch (...) {
        if (P.TrwaEdycja())
            AnulujDS(P.exDaneSet);
        throw;
    }
    P.exModulik->PoDodaniuOsoby();
}

const QString kMiedzyFirmami = QStringLiteral("Między firmami można wklejać dane z kadr do|kadr i z archiwum do "
                                              "archiwum.  Nie można  |tego robić z kadr do archiwum i odwrotnie.");
const QString kTaSamaFirma = QStringLiteral(
    "W tej samej firmie nie można wklejać danych|do kadr i archiwum przez schowek.          |Należy przeciągać je "
    "przy pomocy myszki lub|użyć w tym celu  \"dedykowanej\"  funkcji:   |      \"Przesuń grupę  do / z  "
    "archiwum\"   ||Uwaga ! – Można jednak  wklejać ze schowka |do kadr i archiwum dane z  INNYCH  firm");

} // namespace

void KopiujOsobeDoSchowka(TplanszaOsob& P)
{
    // Pending changes are saved first, and an empty dataset ends the copy.
    P.ZapiszZmianyLubPrzerwij();
    P.SprawdzLubPrzerwij(!P.exDaneSet->Pusty(), QString());
    Czytaj(P, SchowekOsoby());
}

void KopiujGrupeDoSchowka(TplanszaOsob& P)
{
    P.SprawdzLubPrzerwij(P.PotwierdzOK(QStringLiteral("Czy kopiować grupę osób do schowka ? ||Kopiowanie zacznie się "
                                                      "od wskazywanej |osoby, a nie od pierwszej osoby z  listy.")),
                         QString());
    P.ZapiszZmianyLubPrzerwij();
    TschowekGrupy& grupa = SchowekGrupy();
    grupa.Czysc();
    ZbiorDanych* ds = P.exDaneSet;
    {
        // Controls stay off during the walk. The local guard's destructor switches them back on
        // also when Czytaj throws partway.
        ds->WylaczKontrolki();
        struct Wlacz {
            ZbiorDanych* z;
            ~Wlacz() { z->WlaczKontrolki(); }
        } wlacz{ds};
        // One entry is reused: InicOdczyt clears it on each read, and LadujOsobe stores a copy.
        TschowekOsoby S;
        // The walk stops at the end of the data or when 100 entries are held, leaving the cursor
        // on the first row not copied.
        while (!ds->Pusty() && !ds->Eof()) {
            if (!grupa.moznaDodac())
                break;
            Czytaj(P, S);
            grupa.LadujOsobe(S);
            ds->Nastepny();
        }
    }
    // Not being at the end means capacity was reached. For example, 130 rows from the current one
    // copy 100, leave the cursor on the 101st, report this and end without the success message,
    // while the group clipboard keeps the 100.
    if (!ds->Pusty() && !ds->Eof()) {
        P.Komunikat(QStringLiteral("Do schowka skopiowano pierwszych %1 osób  |         ( taka jest pojemność schowka "
                                   ") ||NIE  skopiowano  pozostałych osób grupy.  |Wskazywana  jest pierwsza osoba z "
                                   "grupy   |osób  pozostałych do dalszego kopiowania.||Osoby te możesz kopiować w "
                                   "kolejnej sesji.|Można też  dzielić listę za pomocą  FILTRA")
                        .arg(TschowekGrupy::pojemnosc));
        Przerwij();
    }
    P.Komunikat(QStringLiteral("Dane grupy wpisano do schowka"));
}

void SprawdzWklejenie(TplanszaOsob& P, bool grupa, bool& komplet)
{
    const TschowekGrupy& G = SchowekGrupy();
    const TschowekOsoby& S = SchowekOsoby();
    // A group clipboard is empty when it has no entries; a person clipboard is empty when its
    // sender does not exist.
    const bool pusty = grupa ? G.aSchowki.empty() : !S.NiePusty();
    if (pusty) {
        P.Komunikat(grupa ? G.WydajOpis(P.Firma().Nazwa()) : S.WydajOpis(P.Firma().Nazwa()));
        Przerwij();
    }
    // The group's first entry decides the rule for the whole group.
    const TschowekOsoby& wzor = grupa ? G.aSchowki.front() : S;
    // komplet stays true except on a list board receiving an HR entry, which brings only names.
    komplet = true;
    bool wolno = false;
    QString powod;
    // Another firm: an HR board takes only HR entries and an archive board only archive entries.
    // The cross case gets the kMiedzyFirmami reason, and list and other boards are refused. Within
    // the same firm, HR and archive boards are refused with kTaSamaFirma, a list board takes HR or
    // payroll entries, and the rest are refused.
    if (wzor.InnaFirma(P.Firma().Nazwa())) {
        if (P.ToPlanszaKadrowa) {
            wolno = wzor.FtypReko == trKadrowy;
            if (wzor.FtypReko == trArchiwum)
                powod = kMiedzyFirmami;
        } else if (P.ToPlanszaArchiwum) {
            wolno = wzor.FtypReko == trArchiwum;
            if (wzor.FtypReko == trKadrowy)
                powod = kMiedzyFirmami;
        }
    } else if (P.ToKadryLubArchiwum) {
        powod = kTaSamaFirma;
    } else if (P.ToPlanszaListy) {
        wolno = wzor.FtypReko == trKadrowy || wzor.FtypReko == trPlacowy;
        komplet = wzor.FtypReko == trPlacowy;
    }
    // An empty reason lets Zabronione append its default refusal line.
    if (!wolno)
        P.SprawdzLubPrzerwij(false, grupa ? G.Zabronione(powod, P.Firma().Nazwa()) : S.Zabronione(powod, P.Firma().Nazwa()));
    // The final question tells whether complete data or only names will be pasted.
    P.SprawdzLubPrzerwij(P.PotwierdzOK(grupa ? G.Zapytanie(komplet, P.Firma().Nazwa()) : S.Zapytanie(komplet, P.Firma().Nazwa())), QString());
}

void WklejOsobeZeSchowka(TplanszaOsob& P)
{
    // Pasting works only in write mode.
    P.SprawdzLubPrzerwij(P.AktualnieZapis, QString());
    bool komplet = false;
    SprawdzWklejenie(P, false, komplet);
    P.ZapiszZmianyLubPrzerwij();
    // The paste works on a copy of the clipboard entry.
    const TschowekOsoby S = SchowekOsoby();
    P.Godnosc = S.Fnadawca;
    // A person already on the board stops the paste unless the board allows a repeat.
    P.SprawdzLubPrzerwij(!P.JestOsoba(P.Godnosc) || P.PowtornaOsoba(), QString());
    WklejWpis(P, S, komplet);
}

void WklejGrupeZeSchowka(TplanszaOsob& P)
{
    P.SprawdzLubPrzerwij(P.AktualnieZapis, QString());
    bool komplet = false;
    SprawdzWklejenie(P, true, komplet);
    P.ZapiszZmianyLubPrzerwij();
    // The entries are copied before the loop, and each one gets its own insert and save.
    const std::vector<TschowekOsoby> wpisy = SchowekGrupy().aSchowki;
    for (const TschowekOsoby& S : wpisy) {
        P.Godnosc = S.Fnadawca;
        // Unlike the single paste, which stops, a group paste skips persons already present
        // without a message.
        if (P.JestOsoba(P.Godnosc) && !P.PowtornaOsoba())
            continue;
        // An error in one entry ends the loop with the earlier entries already saved.
        // processEvents runs between rows.
        WklejWpis(P, S, komplet);
        QApplication::processEvents();
    }
    P.Komunikat(QStringLiteral("Wklejono komplet osób"));
    // The group clipboard is emptied only after the loop finishes; a paste that stops leaves the
    // group for another try.
    SchowekGrupy().Czysc();
}

void WklejPolaZeSchowka(TplanszaOsob& P)
{
    // Needs write mode and a current row to receive the fields.
    P.SprawdzLubPrzerwij(P.AktualnieZapis && !P.exDaneSet->Pusty(), QString());
    const TschowekOsoby S = SchowekOsoby();
    if (!S.NiePusty()) {
        P.Komunikat(S.WydajOpis(P.Firma().Nazwa()));
        Przerwij();
    }
    // HR and archive boards accept entries of either of those two kinds; other boards accept only
    // their own kind.
    const bool pasuje = P.ToKadryLubArchiwum ? S.FtypReko == trKadrowy || S.FtypReko == trArchiwum
                                             : S.FtypReko == TypRekorduPlanszy(P);
    P.SprawdzLubPrzerwij(pasuje, S.Zabronione(QString(), P.Firma().Nazwa()));
    P.SprawdzLubPrzerwij(P.PytanieTak(S.WydajOpis(P.Firma().Nazwa()) + QStringLiteral("Czy wkleić dane ( bez nazwiska ) aktualnej osobie ?")),
                         QString());
    P.SprawdzLubPrzerwij(P.WlaczEdycje(), QString());
    // With zNazwiskiem false, the current person's name is kept. Nothing is saved here, so the row
    // stays in edit.
    P.WpiszOsobe(false, false, false, &S);
}

// ------------------------------------------------------------ drag and drop

const QString MimeOsobyPlanszy = QStringLiteral("application/x-zorvant-osoba-planszy");

namespace {

// Every drag has its number; the drag clipboard holds the person of the
// drag whose number it keeps, so a drop never takes a stale entry.
int NumerPrzeciagania = 0;
// -1 means no drag has filled the drag clipboard. NumerZDanych also returns -1 for foreign data,
// which is why AkceptujPrzeciaganie also requires NumerWpisu >= 0.
int NumerWpisu = -1;

int NumerZDanych(const QMimeData* dane)
{
    if (!dane || !dane->hasFormat(MimeOsobyPlanszy))
        return -1;
    // The payload is "pid:number". Data from another process or in any other shape gives -1; for
    // example, "4711:3" in process 4711 gives 3.
    const QList<QByteArray> czesci = dane->data(MimeOsobyPlanszy).split(':');
    if (czesci.size() != 2 || czesci[0].toLongLong() != QCoreApplication::applicationPid())
        return -1;
    bool ok = false;
    const int n = czesci[1].toInt(&ok);
    return ok ? n : -1;
}

TplanszaOsob* PlanszaSiatki(const QObject* o)
{
    // Walks up from the drag source to the first grid and takes that grid's window as a board. The
    // result is null when the source is not in a board's grid, and such drags are refused.
    for (; o; o = o->parent())
        if (auto* g = qobject_cast<const TmojeGrid*>(o))
            return dynamic_cast<TplanszaOsob*>(g->window());
    return nullptr;
}

class TprzeciaganieSiatki : public QObject {
public:
    // Parented to the board window, so it is destroyed with the board.
    explicit TprzeciaganieSiatki(TplanszaOsob& p) : QObject(p.OknoPlanszy()), P(p)
    {
        ZegarDrag = new QTimer(this);
        ZegarDrag->setSingleShot(true);
        // The drag clipboard is filled only if the timer fires while the drag is still running. A
        // drag that ends sooner leaves NumerWpisu at -1, and every drop of it is refused.
        ZegarDrag->setInterval(150);
        PolaczStrzezone(ZegarDrag, &QTimer::timeout, this, [this] {
            if (Trwa)
                WypelnijSchowekPrzeciagania(P);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        return StrzezWynik(false, [&] { return Zdarzenie(o, e); });
    }

private:
    bool Zdarzenie(QObject* o, QEvent* e)
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // A drag is armed only by a plain left press on a valid cell while no edit is in
            // progress.
            Wcisniety = m->button() == Qt::LeftButton && m->buttons() == Qt::LeftButton &&
                        !(m->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) &&
                        P.exSiatka->indexAt(m->position().toPoint()).isValid() && !P.TrwaEdycja();
            Start = m->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The drag starts once the mouse has moved at least startDragDistance in Manhattan
            // length. Returning true keeps that move from reaching the viewport.
            if (!Wcisniety || !(m->buttons() & Qt::LeftButton) ||
                (m->position().toPoint() - Start).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Cleared before the drag so that moves during it cannot start a second one.
            Wcisniety = false;
            Przeciagaj(o);
            return true;
        }
        case QEvent::MouseButtonRelease: Wcisniety = false; return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            // Enter and move use the same test. The event is always consumed, so the viewport's
            // own drop handling never sees it.
            if (AkceptujPrzeciaganie(P, d->mimeData(), d->source()))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!AkceptujPrzeciaganie(P, d->mimeData(), d->source())) {
                d->ignore();
                return true;
            }
            d->acceptProposedAction();
            // The drop is accepted before the paste runs; the paste and UstawAkcje each run in
            // their own Strzez call.
            Strzez([&] { UpuscOsobe(P, d->mimeData()); });
            Strzez([&] { P.UstawAkcje(); });
            return true;
        }
        default: return false;
        }
    }

    void Przeciagaj(QObject* zrodlo)
    {
        // A new drag number invalidates any earlier entry before the payload is built with that
        // number.
        RozpocznijPrzeciaganie();
        auto* drag = new QDrag(zrodlo);
        drag->setMimeData(DanePrzeciagania());
        Trwa = true;
        ZegarDrag->start();
        struct Koniec {
            TprzeciaganieSiatki& t;
            ~Koniec()
            {
                t.Trwa = false;
                t.ZegarDrag->stop();
            }
        } koniec{*this};
        // exec blocks until the drop or a cancel, and the timer fires inside its loop.
        // KoniecPrzeciagania then runs on the source board, and afterwards the guard resets Trwa
        // and stops the timer.
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        KoniecPrzeciagania(P);
    }

    TplanszaOsob& P;
    QTimer* ZegarDrag;
    QPoint Start;
    bool Wcisniety = false;
    bool Trwa = false;
};

} // namespace

void PodlaczPrzeciaganie(TplanszaOsob& P)
{
    // The filter sits on the viewport because the mouse and drop events arrive there; the board
    // window owns it.
    auto* f = new TprzeciaganieSiatki(P);
    P.exSiatka->viewport()->installEventFilter(f);
    P.exSiatka->viewport()->setAcceptDrops(true);
}

void RozpocznijPrzeciaganie()
{
    ++NumerPrzeciagania;
    NumerWpisu = -1;
}

void WypelnijSchowekPrzeciagania(TplanszaOsob& P)
{
    // An empty source fills nothing, so NumerWpisu stays -1 and drops are refused.
    if (P.exDaneSet->Pusty())
        return;
    Czytaj(P, SchowekPrzeciagania());
    // Marks the entry as belonging to the current drag.
    NumerWpisu = NumerPrzeciagania;
    TpublSejfOsobowy o;
    o.sosNazwisko = P.Godnosc.nazwisko;
    o.sosImie = P.Godnosc.imie;
    // The name also goes to SchowekRekordow; KoniecPrzeciagania empties it when the drag ends.
    SchowekRekordow.WlozOsobe(o);
    P.PoczatekPrzeciagania();
}

QMimeData* DanePrzeciagania()
{
    QMimeData* d = SejfNaMimeData();
    d->setData(MimeOsobyPlanszy,
               QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(NumerPrzeciagania));
    return d;
}

bool RegulaUpuszczenia(const TplanszaOsob& P, TtypRekordu typ, bool* komplet)
{
    // Only a payroll entry brings all its fields: dropped on a list, it pastes complete, while an
    // HR entry brings only the name. HR and archive boards take archive or HR entries, list boards
    // take HR or payroll entries, and other boards take none.
    if (komplet)
        *komplet = typ == trPlacowy;
    if (P.ToKadryLubArchiwum)
        return typ == trArchiwum || typ == trKadrowy;
    if (P.ToPlanszaListy)
        return typ == trKadrowy || typ == trPlacowy;
    return false;
}

bool AkceptujPrzeciaganie(const TplanszaOsob& P, const QMimeData* dane, const QObject* zrodlo)
{
    const TplanszaOsob* nadawca = PlanszaSiatki(zrodlo);
    const TschowekOsoby& S = SchowekPrzeciagania();
    // The target must allow writing, the source grid must belong to another board, and the payload
    // must name the drag that filled the drag clipboard.
    return P.ZapisDozwolony && nadawca && nadawca != &P && NumerZDanych(dane) == NumerWpisu && NumerWpisu >= 0 &&
           S.NiePusty() && RegulaUpuszczenia(P, S.FtypReko);
}

void UpuscOsobe(TplanszaOsob& P, const QMimeData* dane)
{
    QWidget* okno = P.OknoPlanszy();
    // The target window is brought forward before any of its messages appear.
    okno->show();
    okno->raise();
    okno->activateWindow();
    TschowekOsoby& S = SchowekPrzeciagania();
    const QString zlaPlansza = QStringLiteral("Nie można przeciągnąć osoby pomiędzy planszami,|Niedozwolony typ planszy "
                                              "źródłowej lub docelowej");
    bool komplet = false;
    P.SprawdzLubPrzerwij(RegulaUpuszczenia(P, S.FtypReko, &komplet), zlaPlansza);
    P.SprawdzLubPrzerwij(P.AktualnieZapis, QStringLiteral("Aby dodać nazwisko włącz tryb zapisu"));
    // Checked again at the drop: an empty entry or a stale payload gets the empty-clipboard
    // description and ends the drop.
    if (!S.NiePusty() || NumerZDanych(dane) != NumerWpisu) {
        P.Komunikat(TschowekOsoby().WydajOpis(P.Firma().Nazwa()));
        Przerwij();
    }
    P.ZapiszZmianyLubPrzerwij();
    // Dropping from HR onto the archive board of the same firm needs a trKadrowy entry, and
    // archive onto HR needs trArchiwum. Flag 100 tells the source's KoniecPrzeciagania to refresh
    // its data after the move.
    if (P.ToKadryLubArchiwum) {
        // The move toggles the person's place: only a person of the other
        // board of this same firm may come.
        const TtypRekordu inny = P.ToPlanszaArchiwum ? trKadrowy : trArchiwum;
        P.SprawdzLubPrzerwij(S.FtypReko == inny && !S.InnaFirma(P.Firma().Nazwa()), zlaPlansza);
        S.Flaga = 100;
        P.exModulik->PrzelaczArchiwumOsoby(S.Fnadawca.IDosoby);
        P.exModulik->OdswiezDane();
        LokalizujID(P.exDaneSet, S.Fnadawca.IDosoby, false);
        return;
    }
    // Outside HR and the archive, only same-firm drops continue, and they then go on like a single
    // paste.
    P.SprawdzLubPrzerwij(!S.InnaFirma(P.Firma().Nazwa()), zlaPlansza);
    P.Godnosc = S.Fnadawca;
    P.SprawdzLubPrzerwij(!P.JestOsoba(P.Godnosc) || P.PowtornaOsoba(), QString());
    WklejWpis(P, S, komplet);
}

void KoniecPrzeciagania(TplanszaOsob& P)
{
    // The record store is emptied at the end of every drag, dropped or not. Resetting the flag
    // keeps the refresh to one per move.
    SchowekRekordow.Oproznij();
    TschowekOsoby& S = SchowekPrzeciagania();
    if (S.Flaga == 100) {
        S.Flaga = 0;
        P.exModulik->OdswiezDane();
    }
}
