#pragma once
// Every setting of the program is INI text held in memory: "Program.ini", the
// INI documents of the technical database, the firm description, parameter
// texts between dialogs. TvirIni reads and writes such a text; TservisIni
// turns one list of calls into either the reader or the writer of a whole
// settings group, so that the two directions never drift apart.
// Not QSettings: its dialect (escapes, quoting, key order) is not ours.
#include "framework/core/DataSeryjna.h"
#include "framework/core/StronyKodowe.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Source kind 3: with Pisz false fill Lista with the INI lines, with Pisz true
// store the lines of Lista.
using TpiszCzytIni = std::function<void(bool Pisz, QStringList& Lista)>;
using TonIOkey = std::function<void()>;

// Selects the constructor that parses a text instead of reading a file.
struct TzTekstuIni {};
inline constexpr TzTekstuIni zTekstuIni{};

class TvirIni {
public:
    // A file: read when it exists (its byte-order mark decides the encoding,
    // else Windows-1250), otherwise empty. An existing file that cannot be read
    // raises EMojeBledy, so that a later save cannot overwrite it.
    explicit TvirIni(const QString& Plik);
    // A text (lines end at CR LF, CR or LF); never written anywhere.
    TvirIni(TzTekstuIni, const QString& StrIni);
    // A callback pair: called once at creation to fetch the lines.
    explicit TvirIni(TpiszCzytIni PiszCzytIni);
    // Writes a changed, unwritten content; a failure is shown, never thrown.
    virtual ~TvirIni();
    TvirIni(const TvirIni&) = delete;
    TvirIni& operator=(const TvirIni&) = delete;

    // Writes the whole content out (file or callback); errors propagate (a
    // file error is shown first and ends with the silent abort).
    void UpdateFile();

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;
    TDataSeryjna ReadDate(const QString& Section, const QString& Ident, TDataSeryjna Default) const;
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;

    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    void WriteFloat(const QString& Section, const QString& Ident, double Value);
    void WriteDate(const QString& Section, const QString& Ident, TDataSeryjna Value);
    void WriteBool(const QString& Section, const QString& Ident, bool Value);

    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    void ReadSections(QStringList& Strings) const;
    void ReadSection(const QString& Section, QStringList& Strings) const;
    void ReadSectionValues(const QString& Section, QStringList& Strings) const;

    void NowaSekcja(const QString& Section, const QStringList& strings);
    void MowaTrescIni(const QString& StrIni);
    void Czysc();
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);

    bool XautoZapis() const { return FautoZapis; }
    void setXautoZapis(bool w) { FautoZapis = w; }
    bool XbezZapisu() const { return FbezZapisu; }
    void setXbezZapisu(bool w) { FbezZapisu = w; }
    bool Xzmieniono() const { return Fzmieniono; }
    bool Xzapisano() const { return Fzapisano; }
    // The whole text, every line followed by CR LF.
    QString XtrescIni() const;
    QString FileName() const { return Fplik; }
    // The encoding of the next save of a file source.
    TKodTekstu XkodPliku() const { return FkodPliku; }

    // Name of the section of the lines before the first header.
    static const QString SekcjaBezNazwy; // "@_NIC_@"
    // Key whose value is stored as a line of its own (comments).
    static const QString KluczKomentarza; // "@_KOM_@"

private:
    struct Tsekcja {
        QString nazwa;
        QStringList linie;
        // The case-blind key of each key line -> the first such line, so
        // that reading n keys costs n look-ups, not n scans of the section.
        QHash<QString, qsizetype> klucze;
        void DodajLinie(const QString& linia);
        void Przeindeksuj();
    };

    void Rozbierz(const QStringList& linie);
    void PiszLinie(const QString& Section, const QString& Ident, const QString& Value);
    QStringList Zloz() const;
    void Zmieniono();
    int IndeksSekcji(const QString& Section) const;
    Tsekcja& DajSekcje(const QString& Section);
    void PrzeindeksujSekcje();
    static qsizetype IndeksKlucza(const Tsekcja& sekcja, const QString& Ident);

    int FNcreate = 0;
    TpiszCzytIni FprocOutIn;
    QString Fplik;
    TKodTekstu FkodPliku = kot_ANSI;
    std::vector<Tsekcja> Fsekcje;
    QHash<QString, int> FindeksSekcji; // case-blind name -> position in Fsekcje
    bool Fzmieniono = false;
    bool Fzapisano = false;
    bool FautoZapis = false;
    bool FbezZapisu = false;
};

// Variant type codes of the value passing through TservisIni.
enum : quint16 {
    typIniTekst = 256,
    typIniCalkowita = 3,
    typIniLiczba = 5,
    typIniData = 7,
    typIniLogiczna = 11,
};

class TservisIni : public TvirIni {
public:
    TservisIni(const QString& Plik, bool Zapis);
    TservisIni(TzTekstuIni, const QString& StrIni, bool Zapis);
    TservisIni(TpiszCzytIni PiszCzytIni, bool Zapis);
    ~TservisIni() override;

    // One value in either direction. The date form has its own name: a date is
    // a double here, like a floating number.
    void IOsk(const QString& Sekc, const QString& Key, QString& S, const QString& Sdef, int Tag = 0);
    void IOsk(const QString& Sekc, const QString& Key, int& I, int Idef, int Tag = 0);
    void IOsk(const QString& Sekc, const QString& Key, double& F, double Fdef, int Tag = 0);
    void IOskDat(const QString& Sekc, const QString& Key, TDataSeryjna& D, TDataSeryjna Ddef, int Tag = 0);
    void IOsk(const QString& Sekc, const QString& Key, bool& L, bool Ldef, int Tag = 0);
    // The same in the section XdefSekc.
    void IOk(const QString& Key, QString& S, const QString& Sdef, int Tag = 0);
    void IOk(const QString& Key, int& I, int Idef, int Tag = 0);
    void IOk(const QString& Key, double& F, double Fdef, int Tag = 0);
    void IOkDat(const QString& Key, TDataSeryjna& D, TDataSeryjna Ddef, int Tag = 0);
    void IOk(const QString& Key, bool& L, bool Ldef, int Tag = 0);

    // Records the value's kind, section, tag and key, then fires XonIOkey.
    virtual void ObslugaKlucza(quint16 TypWar, const QString& Sekc, int Tag, const QString& Key);

    bool Xzapis() const { return Fzapis; }
    void setXzapis(bool w) { Fzapis = w; }
    QString XdefSekc() const { return FdefSekc; }
    void setXdefSekc(const QString& w) { FdefSekc = w; }
    const TonIOkey& XonIOkey() const { return FonIOkey; }
    void setXonIOkey(TonIOkey w) { FonIOkey = std::move(w); }
    QString Xsekc() const { return Fsekc; }
    QString Xkey() const { return Fkey; }
    int Xtag() const { return Ftag; }
    quint16 XTypWar() const { return FTypWar; }
    QString XwarStr() const { return Fstr; }
    void setXwarStr(const QString& w) { Fstr = w; }
    int XwarInt() const { return FInt; }
    void setXwarInt(int w) { FInt = w; }
    double XwarFlo() const { return FFlo; }
    void setXwarFlo(double w) { FFlo = w; }
    TDataSeryjna XwarDat() const { return FDat; }
    void setXwarDat(TDataSeryjna w) { FDat = w; }
    bool XwarLog() const { return FLog; }
    void setXwarLog(bool w) { FLog = w; }

private:
    QString FdefSekc;
    bool Fzapis = false;
    TonIOkey FonIOkey;
    QString Fkey;
    QString Fsekc;
    int Ftag = 0;
    QString Fstr;
    int FInt = 0;
    double FFlo = 0;
    TDataSeryjna FDat = 0;
    bool FLog = false;
    quint16 FTypWar = 0;
};
