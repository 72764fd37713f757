/*
 * Replays scripted answers to the program's message dialogs and echoes every message on standard
 * error. It does so only while the answers variable names a file. The answer queue is loaded
 * lazily on the first request and shared by every caller of NastepnaOdpowiedz.
 * ZapomnijOdpowiedziTestowe drops the queue, so the next request reads the file again. The
 * wrapping message service takes the next answer for each question and turns its word into a
 * button code. Without a usable answer it returns the default answer, or passes the message to the
 * wrapped service when the aid is off.
 */
#include "framework/ui/OdpowiedziTestowe.h"

#include "framework/core/Komunikaty.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <deque>
#include <optional>

namespace {

std::optional<std::deque<QString>> Odpowiedzi;

// The queue is built once per reset. An unset variable or an unreadable file still leaves an empty
// queue, so later calls report that the answers ran out instead of retrying the file.
std::deque<QString>& Kolejka()
{
    if (!Odpowiedzi) {
        Odpowiedzi.emplace();
        const QString plik = qEnvironmentVariable("ZORVANT_ODPOWIEDZI");
        QFile f(plik);
        if (!plik.isEmpty() && f.open(QIODevice::ReadOnly)) {
            // The split is on line feeds only, but trimming removes a trailing carriage return, so
            // files with CRLF endings give the same answers.
            const QStringList linie = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (const QString& l : linie) {
                const QString t = l.trimmed();
                if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
                    Odpowiedzi->push_back(t);
            }
        }
    }
    return *Odpowiedzi;
}

void Echo(const QString& tekst)
{
    std::fputs(tekst.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

class TuslugaTestowa : public TuslugaKomunikatow {
public:
    explicit TuslugaTestowa(TuslugaKomunikatow* d) : dalej(d) {}
    // A question with an unknown word (code 0), or with no answer left, gets the default answer
    // while the aid is on. It reaches the wrapped service only when the aid is off.
    int Pokaz(const TparDlg& par, TuchwytOkna wlasciciel) override
    {
        Echo(QStringLiteral("[komunikat] ") + par.pNagl + QStringLiteral(": ") + par.pInfo);
        QString odp;
        // A plain notice has nothing to choose: it takes no answer.
        if (par.pGrupa != TGrupy::grpOK && NastepnaOdpowiedz(QStringLiteral("pytanie"), odp)) {
            if (const int kod = KodOdpowiedzi(odp))
                return kod;
        }
        if (OdpowiedziTestoweWlaczone() || !dalej)
            return DomyslnaOdpowiedz(par);
        return dalej->Pokaz(par, wlasciciel);
    }
    void Prosty(const QString& tekst, bool blad) override
    {
        Echo(QStringLiteral("[komunikat] ") + tekst);
        if (!OdpowiedziTestoweWlaczone() && dalej)
            dalej->Prosty(tekst, blad);
    }
    void Blad(const QString& naglowek, const QString& tekst) override
    {
        Echo(QStringLiteral("[błąd] ") + naglowek + QLatin1Char(' ') + tekst);
        if (!OdpowiedziTestoweWlaczone() && dalej)
            dalej->Blad(naglowek, tekst);
    }
    TuslugaKomunikatow* dalej;
};

} // namespace

bool OdpowiedziTestoweWlaczone()
{
    return !qEnvironmentVariable("ZORVANT_ODPOWIEDZI").isEmpty();
}

bool NastepnaOdpowiedz(const QString& miejsce, QString& odpowiedz)
{
    if (!OdpowiedziTestoweWlaczone())
        return false;
    auto& k = Kolejka();
    if (k.empty()) {
        Echo(QStringLiteral("[odpowiedź] ") + miejsce + QStringLiteral(": (brak)"));
        return false;
    }
    odpowiedz = k.front();
    k.pop_front();
    Echo(QStringLiteral("[odpowiedź] ") + miejsce + QStringLiteral(": ") + odpowiedz);
    return true;
}

void ZapomnijOdpowiedziTestowe()
{
    Odpowiedzi.reset();
}

int KodOdpowiedzi(const QString& slowo)
{
    // Only the first space-separated word counts, in any case: "Nie zapisuj" gives "nie", which is
    // mrNie. "ponów" and "ponow" are both accepted.
    const QString s = slowo.section(QLatin1Char(' '), 0, 0).toLower();
    if (s == u"ok") return mrOK;
    if (s == u"anuluj") return mrAnuluj;
    if (s == u"tak") return mrTak;
    if (s == u"nie") return mrNie;
    if (s == u"przerwij") return mrPrzerwij;
    if (s == u"ponów" || s == u"ponow") return mrPonow;
    if (s == u"ignoruj") return mrIgnoruj;
    return 0;
}

TuslugaKomunikatow* UslugaOdpowiedziTestowych(TuslugaKomunikatow* dalej)
{
    // There is one shared instance, and each call rewires where unanswered messages go, so the
    // last caller's service wins.
    static TuslugaTestowa usluga(nullptr);
    usluga.dalej = dalej;
    return &usluga;
}
