/*
 * Shows message boxes, questions and exceptions through one registered message service. Every
 * showing first calls PrzedKomunikatem through UslugaDoPokazania. With no service registered, the
 * text goes to stderr and questions return their default answer. PokazDialog is the shared path:
 * it strips leading code letters from the heading and the text to choose the icon, falls back to
 * the application title, clamps the default key, turns '|' into line breaks and passes a TparDlg
 * to the service. The Wymagaj helpers show a message and then call Przerwij, while the
 * PokazWyjatek helpers pick a heading by exception type.
 */
#include "framework/core/Komunikaty.h"

#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"
#include "framework/core/HakKomunikatow.h"
#include "framework/core/Teksty.h"

#include <cstdio>
#include <stdexcept>

bool KomunikatyPrzezVcl = false;
TuchwytOkna UchwytGlownegoOkna = nullptr;
void UstawUchwytGlownegoOkna(TuchwytOkna okno) { UchwytGlownegoOkna = okno; }

const char* const NaglowekBledu = "Wystąpił błąd !  -  opis błędu :";
const char* const NaglowekBleduBazy = "Błąd bazy danych !  -  opis błędu :";

namespace {

TuslugaKomunikatow* g_usluga = nullptr;
QString g_tytul = QStringLiteral("Zorvant");

// A letter's position plus one is the message code, so '!' gives 1, 'X' 2, '?' 3 and 'Y' 4.
// Letters are compared in upper case, so 'x' and 'y' also count.
const QString kKody = QStringLiteral("!X?Y");

// The service about to show something: nothing may stay over the box.
TuslugaKomunikatow* UslugaDoPokazania()
{
    PrzedKomunikatem();
    return g_usluga;
}

} // namespace

// The row is the ordinal of pGrupa and the column is the default key number, which falls back to 1
// when out of range. For example, row 4 with pNklaw 3 gives mrAnuluj. pGrupa's ordinal must lie in
// 0..5 or the table is read out of bounds.
int DomyslnaOdpowiedz(const TparDlg& par)
{
    static const int kody[6][3] = {{mrOK, mrOK, mrOK},       {mrTak, mrNie, mrNie},
                                   {mrOK, mrAnuluj, mrAnuluj}, {mrPonow, mrAnuluj, mrAnuluj},
                                   {mrTak, mrNie, mrAnuluj},   {mrPrzerwij, mrPonow, mrIgnoruj}};
    const int i = static_cast<int>(par.pGrupa);
    const int n = par.pNklaw >= 1 && par.pNklaw <= IleKlawiszy(par.pGrupa) ? par.pNklaw : 1;
    return kody[i][n - 1];
}

int IleKlawiszy(TGrupy g)
{
    switch (g) {
    case TGrupy::grpOK: return 1;
    case TGrupy::grpYNC:
    case TGrupy::grpARI: return 3;
    default: return 2;
    }
}

void UstawUslugeKomunikatow(TuslugaKomunikatow* u) { g_usluga = u; }
TuslugaKomunikatow* UslugaKomunikatow() { return g_usluga; }
void UstawTytulAplikacji(const QString& t) { g_tytul = t; }
QString TytulAplikacji() { return g_tytul; }

// Only the first character decides: "x brak" gives 2, and a text starting with anything else gives
// 0 because indexOf returns -1.
int KodKomunikatu(const QString& tekst)
{
    if (tekst.isEmpty())
        return 0;
    return kKody.indexOf(tekst.at(0).toUpper()) + 1;
}

// The icon comes from the first letter, but every leading code letter is removed, so "?!Tekst"
// gives icPytaj and "Tekst". A text without a code leaves the icon as it was.
void WytnijKodKomunikatu(QString& tekst, Tikony& ikona)
{
    static const Tikony ikony[4] = {Tikony::icUwaga, Tikony::icError, Tikony::icPytaj, Tikony::icBrak};
    const int kod = KodKomunikatu(tekst);
    if (kod == 0)
        return;
    ikona = ikony[kod - 1];
    int i = 0;
    while (i < tekst.size() && kKody.contains(tekst.at(i).toUpper()))
        ++i;
    tekst.remove(0, i);
}

QString ZamienKreskiNaEnter(const QString& tekst)
{
    QString w = tekst;
    w.replace(QLatin1Char('|'), QLatin1Char('\r'));
    return w;
}

int PokazDialog(TuchwytOkna wlasciciel, Tikony ikona, TGrupy grupa, const QString& naglowek,
                const QString& tekst, int domyslny)
{
    // A main-window or null owner passes nullptr to the service, so the box is placed over a
    // window only for other owners.
    const bool nadWlascicielem = wlasciciel != nullptr && wlasciciel != UchwytGlownegoOkna;
    QString nagl = naglowek;
    QString info = tekst;
    WytnijKodKomunikatu(nagl, ikona);
    // The text is stripped after the heading, so a code in the text overrides the icon chosen by
    // the heading.
    WytnijKodKomunikatu(info, ikona);
    if (JestPusty(nagl))
        nagl = g_tytul;
    TparDlg par;
    par.Czysc();
    par.pIkona = ikona;
    par.pGrupa = grupa;
    // Clamped to the group's keys, so a default of 5 for a two-key group becomes 2 and 0 becomes
    // 1.
    par.pNklaw = domyslny < 1 ? 1 : (domyslny > IleKlawiszy(grupa) ? IleKlawiszy(grupa) : domyslny);
    par.pInfo = ZamienKreskiNaEnter(info);
    par.pNagl = nagl;
    par.pPozyc = QPoint(-1, -1);
    TuslugaKomunikatow* usluga = UslugaDoPokazania();
    // Without a service nobody can answer, so the default key's answer is returned, e.g. mrNie for
    // a Yes/No question with default 2.
    if (!usluga) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(par.pNagl), qUtf8Printable(par.pInfo));
        return DomyslnaOdpowiedz(par);
    }
    return usluga->Pokaz(par, nadWlascicielem ? wlasciciel : nullptr);
}

void Komunikat(const QString& t) { PokazDialog(nullptr, Tikony::icInfo, TGrupy::grpOK, QString(), t, 1); }
void KomunikatNagl(const QString& n, const QString& t) { PokazDialog(nullptr, Tikony::icInfo, TGrupy::grpOK, n, t, 1); }
void KomunikatOkna(TuchwytOkna w, const QString& t) { PokazDialog(w, Tikony::icInfo, TGrupy::grpOK, QString(), t, 1); }
void KomunikatOknaNagl(TuchwytOkna w, const QString& n, const QString& t)
{
    PokazDialog(w, Tikony::icInfo, TGrupy::grpOK, n, t, 1);
}

bool KomunikatGdyNie(bool warunek, const QString& t)
{
    if (!warunek)
        Komunikat(t);
    return warunek;
}

bool KomunikatOknaGdyNie(TuchwytOkna w, bool warunek, const QString& t)
{
    if (!warunek)
        KomunikatOkna(w, t);
    return warunek;
}

// Only one leading code character is removed, and an 'X' forces the error form whatever blad was.
void KomunikatProsty(const QString& tekst, bool blad)
{
    QString t = tekst;
    if (!t.isEmpty() && kKody.contains(t.at(0).toUpper())) {
        if (t.at(0).toUpper() == QLatin1Char('X'))
            blad = true;
        t.remove(0, 1);
    }
    if (TuslugaKomunikatow* usluga = UslugaDoPokazania())
        usluga->Prosty(t, blad);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(t));
}

void BladProgramu(const QString& czego)
{
    throw EMojeBledy(QStringLiteral("Błąd programu: brak obsługi \"%1\".|Zgłoś ten błąd producentowi programu.")
                         .arg(czego));
}

void WymagajProgramu(bool warunek, const QString& czego)
{
    if (!warunek)
        BladProgramu(czego);
}

// Returns true whenever Przerwij returns, so callers can use it inside conditions.
bool Wymagaj(bool warunek)
{
    if (!warunek)
        Przerwij();
    return true;
}

// An empty text skips the message but still calls Przerwij.
void WymagajKomunikat(bool w, const QString& t)
{
    if (w)
        return;
    if (NiePusty(t))
        Komunikat(t);
    Przerwij();
}

void WymagajKomunikatNagl(bool w, const QString& n, const QString& t)
{
    if (w)
        return;
    if (NiePusty(t))
        KomunikatNagl(n, t);
    Przerwij();
}

void WymagajKomunikatOkna(TuchwytOkna o, bool w, const QString& t)
{
    if (w)
        return;
    if (NiePusty(t))
        KomunikatOkna(o, t);
    Przerwij();
}

void WymagajKomunikatOknaNagl(TuchwytOkna o, bool w, const QString& n, const QString& t)
{
    if (w)
        return;
    if (NiePusty(t))
        KomunikatOknaNagl(o, n, t);
    Przerwij();
}

bool PytanieTakNieOknaNagl(TuchwytOkna o, const QString& n, const QString& t, int d)
{
    // Any d other than 2 makes the first key the default.
    return PokazDialog(o, Tikony::icPytaj, TGrupy::grpYN, n, t, d == 2 ? 2 : 1) == mrTak;
}
bool PytanieTakNie(const QString& t, int d) { return PytanieTakNieOknaNagl(nullptr, QString(), t, d); }
bool PytanieTakNieNagl(const QString& n, const QString& t, int d) { return PytanieTakNieOknaNagl(nullptr, n, t, d); }
bool PytanieTakNieOkna(TuchwytOkna o, const QString& t, int d) { return PytanieTakNieOknaNagl(o, QString(), t, d); }

bool PytanieOkAnulujOknaNagl(TuchwytOkna o, const QString& n, const QString& t, int d)
{
    return PokazDialog(o, Tikony::icPytaj, TGrupy::grpKC, n, t, d == 2 ? 2 : 1) == mrOK;
}
bool PytanieOkAnuluj(const QString& t, int d) { return PytanieOkAnulujOknaNagl(nullptr, QString(), t, d); }
bool PytanieOkAnulujOkna(TuchwytOkna o, const QString& t, int d) { return PytanieOkAnulujOknaNagl(o, QString(), t, d); }

int PytanieTakNieAnulujOknaNagl(TuchwytOkna o, const QString& n, const QString& t, int d)
{
    // Tak maps to 1 and Nie to 2; Anuluj or any other result from the service maps to 3.
    const int wynik = PokazDialog(o, Tikony::icPytaj, TGrupy::grpYNC, n, t, (d >= 1 && d <= 3) ? d : 1);
    if (wynik == mrTak)
        return 1;
    if (wynik == mrNie)
        return 2;
    return 3;
}
int PytanieTakNieAnulujOkna(TuchwytOkna o, const QString& t, int d) { return PytanieTakNieAnulujOknaNagl(o, QString(), t, d); }

// EPrzerwanie is never shown. An EMojeBledy that is not an EBladBazy is shown with an empty
// heading, its text unchanged.
void PokazWyjatek(const std::exception& e)
{
    if (dynamic_cast<const EPrzerwanie*>(&e))
        return;
    // The program's own errors are shown as they stand; database and other
    // errors under their headings, engine messages translated.
    QString tekst;
    QString naglowek;
    if (auto* m = dynamic_cast<const EMojeBledy*>(&e)) {
        tekst = m->Komunikat();
        if (dynamic_cast<const EBladBazy*>(&e)) {
            naglowek = QString::fromUtf8(NaglowekBleduBazy);
            TlumaczKomunikatBazy(tekst);
        }
    } else {
        naglowek = QString::fromUtf8(NaglowekBledu);
        tekst = QString::fromUtf8(e.what());
    }
    if (TuslugaKomunikatow* usluga = UslugaDoPokazania())
        usluga->Blad(naglowek, tekst);
    else
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(naglowek), qUtf8Printable(tekst));
}

namespace {

// The message of a foreign exception cannot be changed: it is shown with the
// added text as a copy under the general heading.
void PokazObcyZTekstem(const std::exception& e, const QString& przed, const QString& po)
{
    // Empty przed or po strings leave the foreign message as it stands.
    const QString tekst = przed + QString::fromUtf8(e.what()) + po;
    if (TuslugaKomunikatow* usluga = UslugaDoPokazania())
        usluga->Blad(QString::fromUtf8(NaglowekBledu), tekst);
    else
        std::fprintf(stderr, "%s\n%s\n", NaglowekBledu, qUtf8Printable(tekst));
}

void PokazZTekstem(std::exception& e, const QString& przed, const QString& po)
{
    if (dynamic_cast<EPrzerwanie*>(&e))
        return;
    if (auto* m = dynamic_cast<EMojeBledy*>(&e)) {
        m->UstawKomunikat(przed + m->Komunikat() + po); // stays changed for later catchers
        PokazWyjatek(e);
    } else {
        PokazObcyZTekstem(e, przed, po);
    }
}

} // namespace

void PokazWyjatekPo(std::exception& e, const QString& tekst)
{
    // The added text follows the message after a blank line, with its '|' turned into line breaks.
    PokazZTekstem(e, QString(), QStringLiteral("\r\n\r\n") + ZamienKreskiNaEnter(tekst));
}

void PokazWyjatekPrzed(const QString& tekst, std::exception& e)
{
    PokazZTekstem(e, ZamienKreskiNaEnter(tekst) + QStringLiteral("\r\n\r\n"), QString());
}

// Must be called inside a catch handler because it rethrows the active exception. Exceptions not
// derived from std::exception are shown as "Nieznany błąd." under the general heading.
void PokazBiezacyWyjatek()
{
    try {
        throw;
    } catch (const std::exception& e) {
        PokazWyjatek(e);
    } catch (...) {
        PokazWyjatek(std::runtime_error("Nieznany błąd."));
    }
}

void PokazWyjatekDial(const std::exception& e) { PokazWyjatek(e); }
void PokazWyjatekDialPo(std::exception& e, const QString& tekst) { PokazWyjatekPo(e, tekst); }
void PokazWyjatekDialPrzed(const QString& tekst, std::exception& e) { PokazWyjatekPrzed(tekst, e); }
