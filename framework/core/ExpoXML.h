#pragma once
// The XML text builder of the statutory files (ZUS KEDU, PIT e-declarations):
// elements line by line, values in the forms the schemas expect (numbers with
// "." and fixed decimals, dates "YYYY-MM-DD", "true"/"false"), text trimmed,
// cut and escaped, saved as UTF-8. It writes no declaration of its own.
// A number that does not fit its width raises EMojeBledy: a statutory file
// never carries a substitute amount.
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <QStringList>

class TexpoXML {
public:
    TexpoXML();
    virtual ~TexpoXML();
    TexpoXML(const TexpoXML&) = delete;
    TexpoXML& operator=(const TexpoXML&) = delete;

    // Both buffers emptied, the flags to their defaults.
    void Zeruj();
    // The finished lines (an open line is closed first) in UTF-8, each ended by
    // CR LF, with the byte-order mark when asked; the file is created 0600.
    // A failure is shown and ends with the silent abort. The lines are emptied.
    void ZapiszDoXML(const QString& path, bool utf8bom);
    // The same as a new file under the first free name from path on ("_2",
    // "_3", ... before the extension); the path given.
    QString ZapiszDoXMLPodWolnaNazwa(const QString& path, bool utf8bom);

    // ---- Value forms ----
    // D clamped to 0..6; L corrected to D+2..13 (else 13), or without decimals
    // 1..10 (else 10). A value wider than L raises EMojeBledy naming the
    // element (when given) and the value. A value rounding to zero is "0...".
    static QString Flo_S(double V, int L, int D, const QString& nazwa = QString());
    static QString Int_S(double V, int L) { return Flo_S(V, L, 0); }
    static QString Zlo_S(double V, int L) { return Flo_S(V, L, 2); }
    // Nothing left after removing every "0" and ".".
    static bool Flo_0(const QString& S);
    static QString Log_S(bool B);
    // "YYYY-MM-DD" (or "YYYY-MM"); the empty date gives "".
    static QString Dat_S(TDataSeryjna DT, bool DniTak);
    // The opening tag's content: the name, a blank, the attributes.
    static QString Sklej(const QString& nazwa, const QString& cechy);
    // One attribute for StartDefEx/DefiStrEx: a blank, name="value", the value
    // escaped (also tab, CR and LF, which attribute reading would turn into blanks).
    QString Cecha(const QString& nazwa, const QString& wartosc);

    // ---- Filters ----
    // & first, then the quote, the apostrophe, < and >, as character references.
    virtual void FiltrZNK(QString& S);
    // Trim, drop control characters XML 1.0 forbids, upper case, keep L
    // characters (code points) when L > 0, escape.
    virtual QString FiltrXML(const QString& S, int L);

    // ---- Tags ----
    void StartDef(const QString& nazwa, bool DDL);
    void StartDefEx(const QString& nazwa, const QString& cechy, bool DDL);
    void StopDef(const QString& nazwa, bool DDL);

    // ---- Bare values ----
    void ParaStr(const QString& S, bool DDL, int L, bool Filtr);
    void ParaFlo(double V, bool DDL, int L, int D);
    void ParaInt(double V, bool DDL, int L) { ParaFlo(V, DDL, L, 0); }
    void ParaZlo(double V, bool DDL, int L) { ParaFlo(V, DDL, L, 2); }
    void ParaLog(bool B, bool DDL);
    void ParaDat(TDataSeryjna DT, bool DDL, bool DniTak);

    // ---- Whole elements ----
    void DefiStr(const QString& nazwa, const QString& S, int L, bool DDL);
    void DefiFlo(const QString& nazwa, double V, int L, int D, bool DDL);
    void DefiInt(const QString& nazwa, double V, int L, bool DDL) { DefiFlo(nazwa, V, L, 0, DDL); }
    void DefiZlo(const QString& nazwa, double V, int L, bool DDL) { DefiFlo(nazwa, V, L, 2, DDL); }
    void DefiDat(const QString& nazwa, TDataSeryjna DT, bool DniTak, bool DDL);
    void DefiLog(const QString& nazwa, bool B, bool DDL);
    void DefiStrEx(const QString& nazwa, const QString& cechy, const QString& S, int L, bool DDL);
    void DefiIntEx(const QString& nazwa, const QString& cechy, int V, int L, bool DDL);

    void ZamknijLinie();

    bool XfiltrTak() const { return FFiltrTak; }
    void setXfiltrTak(bool w) { FFiltrTak = w; }
    bool XpusteTak() const { return FpusteTak; }
    void setXpusteTak(bool w) { FpusteTak = w; }
    bool XzeraTak() const { return FzeraTak; }
    void setXzeraTak(bool w) { FzeraTak = w; }
    bool XzeraNic() const { return FzeraNic; }
    void setXzeraNic(bool w) { FzeraNic = w; }
    bool XtrimTak() const { return FtrimTak; }
    void setXtrimTak(bool w) { FtrimTak = w; }
    bool XduzeTak() const { return FduzeTak; }
    void setXduzeTak(bool w) { FduzeTak = w; }

    // The line being built and the finished lines.
    const QString& Robocza() const { return StrRobo; }
    const QStringList& Linie() const { return LisRobo; }

protected:
    bool FFiltrTak = true;
    bool FpusteTak = true;
    bool FzeraTak = true;
    bool FzeraNic = false;
    bool FtrimTak = true;
    bool FduzeTak = false;
    QString StrRobo;
    QStringList LisRobo;

private:
    void Dopisz(const QString& tekst, bool DDL);
    // The finished lines as the file's text (an open line is closed first).
    QString TekstPliku();
    // Flo_S, also refusing a text longer than the caller's limit L (the value
    // filter would otherwise cut digits off).
    static QString Liczba(double V, int L, int D, const QString& nazwa);
};
