#include "dialogs/Pisownia.h"

#include "framework/core/Bledy.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "framework/ui/Straznik.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>

#include <hunspell.hxx>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kJezyk = QStringLiteral("pl_PL");
// Hunspell's own limit of a word (bytes); a longer run of letters is no word.
constexpr int kNajdluzszeSlowo = 100;
// What a drawing may spend asking the dictionary, and one slice of the
// checker's timer: short enough for a key press not to wait.
constexpr qint64 kPlasterMs = 8;
constexpr qint64 kNajwiekszyPlikSlow = qint64(16) * 1024 * 1024;

// The dictionaries read in this run, by their affix file: one per files, so
// every editor shares the verdicts (reading pl_PL takes about 0.15 s
// and tens of megabytes).
std::map<QString, std::shared_ptr<TslownikPisowni>>& Slowniki()
{
    static std::map<QString, std::shared_ptr<TslownikPisowni>> s;
    return s;
}

bool ZnaleziskoSlownika(QString& aff, QString& dic)
{
    for (const QString& folder : FolderySlownikowPisowni()) {
        const QString a = folder + u'/' + kJezyk + QStringLiteral(".aff");
        const QString d = folder + u'/' + kJezyk + QStringLiteral(".dic");
        if (QFileInfo(a).isFile() && QFileInfo(d).isFile()) {
            aff = QFileInfo(a).canonicalFilePath();
            dic = QFileInfo(d).canonicalFilePath();
            return true;
        }
    }
    return false;
}

// A word with a capital past its first letter: an abbreviation, a name of
// a column or a program ("ZUS", "PESELu", "iPhone").
bool WielkaWSrodku(QStringView w)
{
    for (qsizetype i = 1; i < w.size(); ++i)
        if (w.at(i).isUpper())
            return true;
    return false;
}

// A run of non-blanks passed over whole: a number or any word with a digit,
// an address, a path, a name of a file or a key.
bool TokenPominiety(QStringView t)
{
    for (const QChar c : t)
        if (c.isNumber() || c == u'@' || c == u'/' || c == u'\\' || c == u':' || c == u'_' || c == u'.')
            return true;
    return false;
}

const QString kOpisListy = QStringLiteral("słownik użytkownika");

// The list's bytes. A list that cannot be read raises naming the file and
// why in Polish (the system's own words are English).
QByteArray BajtyListy(const QString& plik)
{
    SprawdzRozmiarPliku(plik, kNajwiekszyPlikSlow, kOpisListy);
    const auto odmow = [&plik](const char* tekst, const QString& powod) {
        throw EMojeBledy(QString::fromUtf8(tekst).arg(plik, powod));
    };
    const char* nieOtwarty = "Nie można otworzyć pliku \"%1\" (%2).";
    // O_NONBLOCK: a pipe in the list's place is refused below, never waited on.
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        odmow(nieOtwarty, OpisBleduPliku(errno));
    QByteArray b;
    try {
        struct stat st{};
        if (::fstat(fd, &st) != 0)
            odmow(nieOtwarty, OpisBleduPliku(errno));
        if (S_ISDIR(st.st_mode))
            odmow(nieOtwarty, OpisBleduPliku(EISDIR));
        if (!S_ISREG(st.st_mode))
            odmow(nieOtwarty, QStringLiteral("to nie jest zwykły plik"));
        // No more than the limit is held, though the file grew meanwhile.
        char kawalek[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, kawalek, sizeof kawalek);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                odmow("Błąd odczytu pliku \"%1\" (%2).", OpisBleduPliku(errno));
            if (n == 0)
                break;
            if (b.size() + n > kNajwiekszyPlikSlow)
                throw EMojeBledy(QStringLiteral("Plik \"%1\" jest za duży: %2 może mieć najwyżej %3 MB.")
                                     .arg(plik, kOpisListy)
                                     .arg(kNajwiekszyPlikSlow / (1024 * 1024)));
            b.append(kawalek, static_cast<qsizetype>(n));
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return b;
}

QSet<QString> SlowaZPliku(const QByteArray& bajty)
{
    QString tekst;
    // A list typed in another editor may be in a one-byte Polish page; it is
    // written back in UTF-8.
    if (!TekstZUtf8Scisle(bajty, tekst))
        tekst = WykryjBOM(bajty) != TznacznikBOM::brak ? TekstZBajtowPliku(bajty, kot_AUTO)
                                                       : DekodujZeStrony(bajty, StronaPolskaLatin2(bajty));
    QSet<QString> s;
    for (QStringView l : QStringView(tekst).split(u'\n')) {
        l = l.trimmed();
        if (!l.isEmpty())
            s.insert(l.toString());
    }
    return s;
}

// The list is read, added to and written only while this lock is held: two
// program instances sharing the program folder (on one machine or several)
// adding words at once would each write the list without the other's word.
// The lock file lies beside the list; one left by an instance that died is
// taken over (on another machine once it is kBlokadaPrzeterminowanaMs old).
constexpr int kCzekanieNaBlokadeMs = 3000;
constexpr int kBlokadaPrzeterminowanaMs = 30000;

class TblokadaListy {
public:
    explicit TblokadaListy(const QString& lista) : Fplik(lista + QStringLiteral(".lock"))
    {
        Fplik.setStaleLockTime(kBlokadaPrzeterminowanaMs);
        QElapsedTimer czas;
        czas.start();
        while (!Wez()) {
            if (Fplik.error() != QLockFile::LockFailedError) {
                QString powod = QStringLiteral("błąd systemu");
                if (!QFileInfo(QFileInfo(lista).absolutePath()).isDir())
                    powod = OpisBleduPliku(ENOENT);
                else if (Fplik.error() == QLockFile::PermissionError)
                    powod = OpisBleduPliku(EACCES);
                throw EMojeBledy(QStringLiteral("Nie można utworzyć pliku blokady \"%1\" (%2).")
                                     .arg(lista + QStringLiteral(".lock"), powod));
            }
            if (czas.elapsed() >= kCzekanieNaBlokadeMs)
                throw EMojeBledy(QStringLiteral("Słownik użytkownika \"%1\" jest zajęty: inny program (lub "
                                                "stanowisko) dodaje do niego słowo. Spróbuj ponownie za chwilę.")
                                     .arg(lista));
            // A few milliseconds: no instance holds the list longer.
            QThread::msleep(5 + QRandomGenerator::global()->bounded(10));
        }
    }

private:
    bool Wez()
    {
        // QLockFile makes its file with the umask's mode: owner-only like every
        // file of the program folder from its first byte. The mask is the
        // process's: one thread at a time changes it.
        static std::mutex maska;
        const std::lock_guard<std::mutex> l(maska);
        const mode_t poprzednia = ::umask(077);
        const bool wziety = Fplik.tryLock(0);
        ::umask(poprzednia);
        return wziety;
    }

    QLockFile Fplik;
};

QString ZPierwszaMala(const QString& s) { return s.isEmpty() ? s : s.at(0).toLower() + s.mid(1); }
QString ZPierwszaWielka(const QString& s) { return s.isEmpty() ? s : s.at(0).toUpper() + s.mid(1); }

} // namespace

QStringList& FolderySlownikowPisowni()
{
    static QStringList foldery{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
                               QStringLiteral("/usr/share/myspell/dicts")};
    return foldery;
}

std::vector<TslowoTekstu> SlowaDoSprawdzenia(const QString& tekst)
{
    std::vector<TslowoTekstu> wynik;
    const int n = static_cast<int>(tekst.size());
    int i = 0;
    while (i < n) {
        while (i < n && tekst.at(i).isSpace())
            ++i;
        int a = i;
        while (i < n && !tekst.at(i).isSpace())
            ++i;
        int b = i;
        // Quotes, brackets and the stops of a sentence around a word are no part of it.
        while (a < b && !tekst.at(a).isLetterOrNumber())
            ++a;
        while (b > a && !tekst.at(b - 1).isLetterOrNumber())
            --b;
        if (a >= b || TokenPominiety(QStringView(tekst).mid(a, b - a)))
            continue;
        // The runs of letters: "biało-czerwony" is two words.
        for (int j = a; j < b;) {
            while (j < b && !tekst.at(j).isLetter())
                ++j;
            const int p = j;
            while (j < b && (tekst.at(j).isLetter() || tekst.at(j).isMark()))
                ++j;
            const int d = j - p;
            if (d >= 2 && d <= kNajdluzszeSlowo && !WielkaWSrodku(QStringView(tekst).mid(p, d)))
                wynik.push_back({p, d});
        }
    }
    return wynik;
}

// --------------------------------------------------------------- dictionary
TslownikPisowni::TslownikPisowni(const QString& aff, const QString& dic) : Faff(aff), Fdic(dic) {}

TslownikPisowni::~TslownikPisowni() = default;

std::shared_ptr<TslownikPisowni> TslownikPisowni::Polski()
{
    QString aff, dic;
    if (!ZnaleziskoSlownika(aff, dic))
        return nullptr;
    std::shared_ptr<TslownikPisowni>& s = Slowniki()[aff];
    if (!s)
        s.reset(new TslownikPisowni(aff, dic));
    // Another program folder (another installation in one run) has its own words.
    const QString plik = PlikSlownikaUzytkownika();
    if (s->Fzaladowany && plik != s->FplikUzytkownika) {
        s->CzytajSlowaUzytkownika(plik);
        s->Fwerdykty.clear();
        ++s->Fwersja;
    }
    return s;
}

bool TslownikPisowni::Dostepny() { return Niedostepny().isEmpty(); }

QString TslownikPisowni::Niedostepny()
{
    QString aff, dic;
    if (!ZnaleziskoSlownika(aff, dic))
        return QStringLiteral("Brak słownika polskiego: zainstaluj pakiet ") + QLatin1String(PakietSlownikaPisowni);
    const auto it = Slowniki().find(aff);
    if (it != Slowniki().end() && it->second && it->second->Fzaladowany && !it->second->Fhunspell)
        return QStringLiteral("Słownik polski jest nieczytelny (") + aff +
               QStringLiteral("): zainstaluj ponownie pakiet ") + QLatin1String(PakietSlownikaPisowni);
    return {};
}

bool TslownikPisowni::Czytelny()
{
    Laduj();
    return Fhunspell != nullptr;
}

QString TslownikPisowni::PlikSlownikaUzytkownika()
{
    const QString folder = FolderProgramu.isEmpty() ? UstalFolderProgramu() : FolderProgramu;
    return folder + QLatin1String(NazwaSlownikaUzytkownika);
}

void TslownikPisowni::CzytajSlowaUzytkownika(const QString& plik)
{
    FplikUzytkownika = plik;
    FslowaUzytkownika.clear();
    // A list that cannot be read leaves the words unknown; adding a word
    // reads it again and says why it cannot.
    try {
        if (IstniejeWpis(plik))
            FslowaUzytkownika = SlowaZPliku(BajtyListy(plik));
    } catch (const EMojeBledy&) {
        FslowaUzytkownika.clear();
    }
}

void TslownikPisowni::Laduj()
{
    if (Fzaladowany)
        return;
    Fzaladowany = true;
    CzytajSlowaUzytkownika(PlikSlownikaUzytkownika());
    auto h = std::make_unique<Hunspell>(QFile::encodeName(Faff).constData(), QFile::encodeName(Fdic).constData());
    // Words go to the dictionary in its own encoding (pl_PL: ISO8859-2) and
    // come back from it the same way; one of no page here leaves it unread.
    Fstrona = StronaKodowaNazwy(QByteArray::fromStdString(h->get_dict_encoding()));
    if (Fstrona < 0 || Fstrona == KodStrony_UTF16)
        return;
    Fhunspell = std::move(h);
    // A damaged file answers every word wrong: better no marks than all.
    bool ok = false;
    const QByteArray proba = DoSlownika(QStringLiteral("pisownia"), ok);
    if (!ok || !Fhunspell->spell(proba.toStdString()))
        Fhunspell.reset();
}

QByteArray TslownikPisowni::DoSlownika(const QString& slowo, bool& ok)
{
    int zastapione = 0;
    const QByteArray b = KodujBezZamiennikow(slowo, Fstrona, zastapione);
    ok = zastapione == 0;
    return b;
}

QString TslownikPisowni::ZeSlownika(const std::string& bajty)
{
    return DekodujZeStrony(QByteArray::fromStdString(bajty), Fstrona);
}

bool TslownikPisowni::UzytkownikaZna(const QString& slowo) const
{
    return FslowaUzytkownika.contains(slowo) ||
           (slowo.at(0).isUpper() && FslowaUzytkownika.contains(ZPierwszaMala(slowo)));
}

TslownikPisowni::Twerdykt TslownikPisowni::Zapamietany(const QString& slowo) const
{
    const auto it = Fwerdykty.constFind(slowo);
    if (it == Fwerdykty.constEnd())
        return Twerdykt::nieznany;
    return *it ? Twerdykt::dobry : Twerdykt::zly;
}

bool TslownikPisowni::Poprawne(const QString& slowo)
{
    const auto it = Fwerdykty.constFind(slowo);
    if (it != Fwerdykty.constEnd())
        return *it;
    Laduj();
    bool dobre = slowo.isEmpty() || !Fhunspell || UzytkownikaZna(slowo);
    if (!dobre) {
        // A letter the dictionary's encoding lacks: a word it cannot know.
        bool ok = false;
        const QByteArray b = DoSlownika(slowo, ok);
        dobre = ok && Fhunspell->spell(b.toStdString());
    }
    Fwerdykty.insert(slowo, dobre);
    return dobre;
}

QStringList TslownikPisowni::Podpowiedzi(const QString& slowo, int ile)
{
    Laduj();
    QStringList wynik;
    if (!Fhunspell)
        return wynik;
    bool ok = false;
    const QByteArray b = DoSlownika(slowo, ok);
    if (!ok)
        return wynik;
    for (const std::string& s : Fhunspell->suggest(b.toStdString())) {
        const QString p = ZeSlownika(s);
        if (!p.isEmpty() && p != slowo && !wynik.contains(p))
            wynik.append(p);
        if (wynik.size() >= ile)
            break;
    }
    return wynik;
}

void TslownikPisowni::DodajDoSlownika(const QString& slowo)
{
    const QString s = slowo.trimmed();
    if (s.isEmpty() || s.contains(u'\n') || s.contains(u'\r'))
        return;
    Laduj();
    const QString plik = PlikSlownikaUzytkownika();
    QSet<QString> slowa;
    try {
        const TblokadaListy blokada(plik);
        // Read anew under the lock: what other instances added meanwhile stays.
        if (IstniejeWpis(plik))
            slowa = SlowaZPliku(BajtyListy(plik));
        slowa.insert(s);
        QStringList lista(slowa.cbegin(), slowa.cend());
        std::sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) {
            const int r = PorownajPL(a, b, true);
            return r != 0 ? r < 0 : a < b;
        });
        ZapiszPlikPrywatny(plik, (lista.join(u'\n') + u'\n').toUtf8());
    } catch (EMojeBledy& e) {
        e.UstawKomunikat(e.Komunikat() + QStringLiteral("\r\nSłowa „%1” nie dodano do słownika.").arg(s));
        throw;
    }
    // This checker takes the other instances' words too.
    FplikUzytkownika = plik;
    FslowaUzytkownika = slowa;
    for (auto it = Fwerdykty.begin(); it != Fwerdykty.end(); ++it)
        if (!*it && UzytkownikaZna(it.key()))
            *it = true;
    Fwerdykty.insert(s, true);
    Fwerdykty.insert(ZPierwszaWielka(s), true);
    ++Fwersja;
}

void TslownikPisowni::ZapomnijWerdykty()
{
    Fwerdykty.clear();
    ++Fwersja;
}

// ------------------------------------------------------------------ checker
TpodkreslaczPisowni::TpodkreslaczPisowni(QTextEdit* edytor) : QObject(edytor), Fedytor(edytor)
{
    Fzegar.setInterval(0);
    PolaczStrzezone(&Fzegar, &QTimer::timeout, this, [this] { Krok(); });
}

bool TpodkreslaczPisowni::Wlacz(bool tak)
{
    if (tak && Fwlaczony) {
        // The user's words changed since the marks were drawn.
        if (Fslownik->Wersja() != Fwersja && Fedytor) {
            Fwersja = Fslownik->Wersja();
            Fedytor->viewport()->update();
        }
        return true;
    }
    if (tak) {
        Fslownik = TslownikPisowni::Polski();
        if (Fslownik && !Fslownik->Czytelny())
            Fslownik.reset();
        if (!Fslownik)
            return false;
        Fwersja = Fslownik->Wersja();
        Fwlaczony = true;
    } else {
        if (!Fwlaczony)
            return false;
        Fwlaczony = false;
        Fzegar.stop();
        Fczekajace.clear();
        Fzaznaczone.clear();
    }
    if (Fedytor)
        Fedytor->viewport()->update();
    return Fwlaczony;
}

bool TpodkreslaczPisowni::ZleSlowo(const QTextCursor& kursor, TslowoTekstu& slowo)
{
    if (!Fwlaczony || !Fslownik || kursor.isNull())
        return false;
    const QString tekst = kursor.block().text();
    const int p = kursor.positionInBlock();
    for (const TslowoTekstu& s : SlowaDoSprawdzenia(tekst))
        if (p >= s.od && p <= s.od + s.dlugosc) {
            if (Fslownik->Poprawne(tekst.mid(s.od, s.dlugosc)))
                return false;
            slowo = s;
            return true;
        }
    return false;
}

void TpodkreslaczPisowni::RysujFale(QPainter& malarz, const QTextBlock& b, const QPointF& poczatek,
                                    const TslowoTekstu& s)
{
    const QTextLayout* uklad = b.layout();
    for (int i = 0; i < uklad->lineCount(); ++i) {
        const QTextLine linia = uklad->lineAt(i);
        const int od = qMax(s.od, linia.textStart());
        const int doZnaku = qMin(s.od + s.dlugosc, linia.textStart() + linia.textLength());
        if (od >= doZnaku)
            continue;
        const qreal x1 = poczatek.x() + linia.cursorToX(od);
        const qreal x2 = poczatek.x() + linia.cursorToX(doZnaku);
        const qreal y = std::floor(poczatek.y() + linia.y() + linia.ascent() + qMax<qreal>(1, linia.descent() / 2));
        // Two pixels up and down every two pixels.
        QPolygonF fala;
        for (qreal x = std::floor(x1), k = 0; x <= x2; x += 2, ++k)
            fala << QPointF(x, y + (int(k) % 2 ? 0 : 2));
        if (fala.size() == 1)
            fala << QPointF(x2, y);
        malarz.drawPolyline(fala);
    }
}

void TpodkreslaczPisowni::Rysuj(QPainter& malarz, const QRect& obszar)
{
    Fzaznaczone.clear();
    if (!Fwlaczony || !Fslownik || !Fedytor)
        return;
    QTextEdit& e = *Fedytor;
    QAbstractTextDocumentLayout* dokument = e.document()->documentLayout();
    const QPointF przesuniecie(-e.horizontalScrollBar()->value(), -e.verticalScrollBar()->value());
    malarz.save();
    malarz.setRenderHint(QPainter::Antialiasing, false);
    malarz.setPen(QPen(KolorZnaku(), 1));
    QElapsedTimer czas;
    czas.start();
    for (QTextBlock b = e.cursorForPosition(QPoint(0, obszar.top())).block(); b.isValid(); b = b.next()) {
        const QRectF r = dokument->blockBoundingRect(b).translated(przesuniecie);
        if (r.top() > obszar.bottom())
            break;
        if (!b.isVisible() || r.bottom() <= obszar.top())
            continue;
        const QString tekst = b.text();
        for (const TslowoTekstu& s : SlowaDoSprawdzenia(tekst)) {
            const QString slowo = tekst.mid(s.od, s.dlugosc);
            TslownikPisowni::Twerdykt w = Fslownik->Zapamietany(slowo);
            if (w == TslownikPisowni::Twerdykt::nieznany) {
                if (czas.elapsed() >= kPlasterMs) {
                    Fczekajace.insert(slowo);
                    continue;
                }
                w = Fslownik->Poprawne(slowo) ? TslownikPisowni::Twerdykt::dobry : TslownikPisowni::Twerdykt::zly;
            }
            if (w == TslownikPisowni::Twerdykt::zly) {
                RysujFale(malarz, b, r.topLeft(), s);
                Fzaznaczone << slowo;
            }
        }
    }
    malarz.restore();
    if (!Fczekajace.isEmpty() && !Fzegar.isActive())
        Fzegar.start();
}

void TpodkreslaczPisowni::Krok()
{
    QElapsedTimer czas;
    czas.start();
    if (Fwlaczony && Fslownik)
        for (auto it = Fczekajace.begin(); it != Fczekajace.end() && czas.elapsed() < kPlasterMs;) {
            Fslownik->Poprawne(*it);
            it = Fczekajace.erase(it);
        }
    else
        Fczekajace.clear();
    if (!Fczekajace.isEmpty())
        return;
    Fzegar.stop();
    if (Fedytor && Fwlaczony)
        Fedytor->viewport()->update();
}
