#pragma once
// The spelling check of the document editor: the distribution's Polish
// dictionary read by hunspell (package hunspell-pl), the user's own word list
// in the program folder, one cache of verdicts per dictionary shared by every
// editor, and the marks: a red wavy line under a misspelt word, drawn over
// the text on the screen only (never a format of the document or of its
// layout), so a mark never reaches a saved RTF or text file, the clipboard or
// a printout.
//
// Not checked: words with a digit (numbers, amounts, dates, PESEL, NIP),
// words in capitals or with a capital inside (abbreviations, names of
// columns and programs), single letters, addresses, paths and names with
// "@", "/", "\", ":", "_" or an inner ".".
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <vector>

class Hunspell;
class QPainter;
class QTextEdit;

// The package that brings the dictionary, named where it is missing.
inline constexpr const char* PakietSlownikaPisowni = "hunspell-pl";
// The user's own words, one a line, in the program folder: written in UTF-8;
// one typed elsewhere in ISO 8859-2 or Windows-1250 is read too (told apart by
// the code-page unit). While an instance adds a word it holds the lock file
// beside it (the name with ".lock" added).
inline constexpr const char* NazwaSlownikaUzytkownika = "SlownikUzytkownika.txt";

// The folders the Polish dictionary ("pl_PL.aff" with "pl_PL.dic") is looked
// for in, in this order: the distribution's unless changed.
QStringList& FolderySlownikowPisowni();

// A word of a block's text: where it starts and how long it is.
struct TslowoTekstu {
    int od = 0;
    int dlugosc = 0;
};
// The words of a text the check looks up (see above for those it passes over).
std::vector<TslowoTekstu> SlowaDoSprawdzenia(const QString& tekst);

class TslownikPisowni {
public:
    enum class Twerdykt { nieznany, dobry, zly };

    // The dictionary of the files found now in FolderySlownikowPisowni(), the
    // one every editor shares for those files (its words read at the first
    // question); null when there are none. The user's word list follows the
    // program folder of the moment.
    static std::shared_ptr<TslownikPisowni> Polski();
    // Whether the check can serve: the files are there and, once read, were
    // readable (without reading them now).
    static bool Dostepny();
    // Why it cannot, for the action's tooltip and the clerk who switched the
    // check on (the package to install); empty when it can.
    static QString Niedostepny();
    // The files read (at the first call) into a dictionary that answers.
    bool Czytelny();
    // The user's word list: NazwaSlownikaUzytkownika in the program folder.
    static QString PlikSlownikaUzytkownika();

    ~TslownikPisowni();
    TslownikPisowni(const TslownikPisowni&) = delete;
    TslownikPisowni& operator=(const TslownikPisowni&) = delete;

    // The verdict remembered for the word; nieznany until asked.
    Twerdykt Zapamietany(const QString& slowo) const;
    // The verdict, asked of the dictionary (and remembered) when not known.
    bool Poprawne(const QString& slowo);
    // At most ile words the dictionary proposes instead.
    QStringList Podpowiedzi(const QString& slowo, int ile);
    // The word joins the user's list: under the list's lock (other program
    // instances sharing the program folder add theirs one at a time) the
    // file is read anew, the word added and the file written whole, so no
    // instance's word is lost, and this dictionary takes the words the others
    // added. Raises EMojeBledy naming the file and saying the word was not
    // added when the list cannot be read or written or the lock is not had
    // within a few seconds; nothing changes then.
    void DodajDoSlownika(const QString& slowo);
    // Forgets every verdict (the next ones are asked anew).
    void ZapomnijWerdykty();
    // Bumped by every change of the user's words: a checker that saw another
    // number looks at its marks again.
    int Wersja() const { return Fwersja; }

private:
    TslownikPisowni(const QString& aff, const QString& dic);
    void Laduj();
    void CzytajSlowaUzytkownika(const QString& plik);
    bool UzytkownikaZna(const QString& slowo) const;
    QByteArray DoSlownika(const QString& slowo, bool& ok);
    QString ZeSlownika(const std::string& bajty);

    QString Faff, Fdic;
    std::unique_ptr<Hunspell> Fhunspell;
    bool Fzaladowany = false;
    int Fstrona = 0; // the dictionary's encoding, a page of StronyKodowe
    QHash<QString, bool> Fwerdykty;
    QSet<QString> FslowaUzytkownika;
    QString FplikUzytkownika;
    int Fwersja = 0;
};

// Marks the misspelt words of one editor: drawn over the text the editor
// has just painted, for the words within what was painted only, so the
// check costs nothing in a part of a long document nobody looks at and the
// document, its layout and its formats are never touched. A word not judged
// yet is asked of the dictionary at once while the drawing may wait for it
// (a few milliseconds); the rest wait for the checker's timer, which judges
// them in short slices and draws again, so typing never waits.
class TpodkreslaczPisowni : public QObject {
    Q_OBJECT
public:
    explicit TpodkreslaczPisowni(QTextEdit* edytor);

    // On: the dictionary is looked up (none: the check stays off); off: the
    // marks go. True when the check is on.
    bool Wlacz(bool tak);
    bool Wlaczony() const { return Fwlaczony; }
    // Words drawn on the screen still wait for their verdict.
    bool Oczekuje() const { return !Fczekajace.isEmpty(); }
    // The misspelt word at the cursor: its place in the block, false when none.
    bool ZleSlowo(const QTextCursor& kursor, TslowoTekstu& slowo);
    const std::shared_ptr<TslownikPisowni>& Slownik() const { return Fslownik; }
    // Draws the marks of the words within obszar (the viewport's
    // coordinates); the editor calls it after it painted the text.
    void Rysuj(QPainter& malarz, const QRect& obszar);
    // The words the last drawing marked, in the order drawn.
    const QStringList& Zaznaczone() const { return Fzaznaczone; }
    // The mark's colour: a red wavy line under the word.
    static QColor KolorZnaku() { return QColor(255, 0, 0); }

private:
    void Krok();
    void RysujFale(QPainter& malarz, const QTextBlock& b, const QPointF& poczatek, const TslowoTekstu& s);

    QPointer<QTextEdit> Fedytor;
    std::shared_ptr<TslownikPisowni> Fslownik;
    bool Fwlaczony = false;
    int Fwersja = 0;
    QTimer Fzegar;
    QSet<QString> Fczekajace;
    QStringList Fzaznaczone;
};
