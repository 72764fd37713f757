/*
 * Keeps an INI text in memory as an ordered list of sections. Each section holds its raw lines and
 * a case-folded map from key to line index, and FindeksSekcji maps folded section names to
 * positions. Contents come from a file, from a text that is never saved, or from a read/write
 * callback; FNcreate records which. Each change goes through Zmieniono, which marks the object
 * unsaved and, with autosave on, writes at once; the destructor saves whatever remains unsaved.
 * TservisIni adds one call per value that either reads or writes it, depending on Fzapis, and runs
 * a hook between the two steps.
 */
#include "framework/core/VirIni.h"

#include "framework/core/PlikiTekstowe.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"

#include <QFile>

// Holds the lines that come before any header; Zloz writes them without a header, and ReadSections
// hides this name.
const QString TvirIni::SekcjaBezNazwy = QStringLiteral("@_NIC_@");
// Writing with this key adds the value as a raw line, such as a comment, instead of key=value.
const QString TvirIni::KluczKomentarza = QStringLiteral("@_KOM_@");

namespace {

// The case-blind form of a section or key name, for equality only: every
// character folded alone, as QString::compare(Qt::CaseInsensitive) does (the
// collation's order would make different accented letters equal).
QString NazwaBezWielkosci(const QString& nazwa)
{
    QList<uint> znaki = nazwa.toUcs4();
    for (uint& z : znaki)
        z = QChar::toCaseFolded(z);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(znaki.constData()), znaki.size());
}

// The key of a stored key line, or an empty text for a comment or other line.
QString KluczLinii(const QString& linia)
{
    // A comment line has no key even when it contains "=".
    if (linia.startsWith(u';'))
        return QString();
    const qsizetype rowna = linia.indexOf(u'=');
    // The key is not trimmed here; lines stored through PiszLinie already carry trimmed keys.
    return rowna < 0 ? QString() : linia.left(rowna);
}

// The text of a file and the encoding a later save must keep. The byte-order
// mark decides; without one the file is Windows-1250.
QString CzytajPlikIni(const QString& plik, TKodTekstu& kod)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw EMojeBledy(QStringLiteral("Nie można odczytać pliku ustawień \"%1\" (%2).").arg(plik, f.errorString()));
    QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EMojeBledy(QStringLiteral("Błąd odczytu pliku ustawień \"%1\" (%2).").arg(plik, f.errorString()));
    int dl = 0;
    switch (WykryjBOM(bajty, &dl)) {
    case TznacznikBOM::utf8:
        kod = Kot_UTF8;
        return DekodujZeStrony(bajty.mid(dl), KodStrony_UTF8);
    case TznacznikBOM::utf16BE:
        // Saved back little-endian: the one UTF-16 the program writes.
        for (qsizetype i = dl; i + 1 < bajty.size(); i += 2)
            std::swap(bajty[i], bajty[i + 1]);
        [[fallthrough]];
    case TznacznikBOM::utf16LE:
        kod = kot_UNICODE;
        return DekodujZeStrony(bajty.mid(dl), KodStrony_UTF16);
    case TznacznikBOM::brak:
        break;
    }
    // With no byte-order mark the file is read as ANSI and saved back as ANSI unless UpdateFile
    // upgrades it.
    kod = kot_ANSI;
    return DekodujZeStrony(bajty, KodStrony_1250);
}

} // namespace

// ------------------------------------------------------------------ TvirIni

TvirIni::TvirIni(const QString& Plik) : FNcreate(1), Fplik(Plik)
{
    // A missing file is no error: the object starts with only the unnamed section, and a save
    // creates the file.
    if (QFile::exists(Plik)) {
        QStringList linie;
        TekstNaListe(CzytajPlikIni(Plik, FkodPliku), linie, true);
        Rozbierz(linie);
    } else {
        Rozbierz({});
    }
}

// Built from a text: UpdateFile returns at once for this source, so changes are never written
// anywhere.
TvirIni::TvirIni(TzTekstuIni, const QString& StrIni) : FNcreate(2)
{
    QStringList linie;
    TekstNaListe(StrIni, linie, true);
    Rozbierz(linie);
}

TvirIni::TvirIni(TpiszCzytIni PiszCzytIni) : FNcreate(3), FprocOutIn(std::move(PiszCzytIni))
{
    QStringList linie;
    // The callback is called with false to fill the lines and with true to take them back when
    // saving.
    if (FprocOutIn)
        FprocOutIn(false, linie);
    Rozbierz(linie);
}

TvirIni::~TvirIni()
{
    // A failed save is shown rather than thrown, because an exception must not leave a destructor.
    if (Fzmieniono && !Fzapisano) {
        try {
            UpdateFile();
        } catch (...) {
            PokazBiezacyWyjatek();
        }
    }
}

void TvirIni::UpdateFile()
{
    if (FNcreate == 2 || FbezZapisu)
        return;
    QStringList linie = Zloz();
    if (FNcreate == 1) {
        // Lines are joined with CRLF, and the last one gets a CRLF too.
        const QString tekst = linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        if (FkodPliku == kot_ANSI) {
            // A character the ANSI page lacks would be lost: such a text goes
            // out as UTF-8 with its mark, which the reader recognises.
            int niedokladne = 0;
            // Only the count of inexact characters is used here; ZapiszPlikKod encodes the text
            // again.
            TekstNaBajtyStrony(tekst, KodStrony_1250, niedokladne);
            if (niedokladne > 0)
                FkodPliku = Kot_UTF8;
        }
        if (!ZapiszPlikKod(tekst, Fplik, FkodPliku, FkodPliku != kot_ANSI))
            Przerwij(); // already shown
    } else if (FNcreate == 3 && FprocOutIn) {
        FprocOutIn(true, linie);
    }
    // Marks the content saved, so the destructor does not write again until the next change.
    Fzapisano = true;
}

void TvirIni::Zmieniono()
{
    Fzmieniono = true;
    Fzapisano = false;
    // With autosave on, every single change rewrites the whole file.
    if (FautoZapis)
        UpdateFile();
}

void TvirIni::Tsekcja::DodajLinie(const QString& linia)
{
    // The line is always kept, so a repeated key's line is written out again but is never read or
    // updated.
    linie.append(linia);
    const QString k = KluczLinii(linia);
    if (k.isEmpty())
        return;
    const QString nazwa = NazwaBezWielkosci(k);
    if (!klucze.contains(nazwa)) // the first line of a key wins
        klucze.insert(nazwa, linie.size() - 1);
}

void TvirIni::Tsekcja::Przeindeksuj()
{
    // Rebuilt from scratch because removing a line shifts the index of every line after it.
    const QStringList wszystkie = std::move(linie);
    linie.clear();
    klucze.clear();
    for (const QString& l : wszystkie)
        DodajLinie(l);
}

int TvirIni::IndeksSekcji(const QString& Section) const
{
    // A blank name means the unnamed section; names are trimmed and case-folded before lookup.
    QString nazwa = Przytnij(Section);
    if (nazwa.isEmpty())
        nazwa = SekcjaBezNazwy;
    return FindeksSekcji.value(NazwaBezWielkosci(nazwa), -1);
}

TvirIni::Tsekcja& TvirIni::DajSekcje(const QString& Section)
{
    const int i = IndeksSekcji(Section);
    if (i >= 0)
        return Fsekcje[static_cast<size_t>(i)];
    // A new section keeps the spelling of its first request, so a later "[ABC]" finds the section
    // stored as "abc".
    QString nazwa = Przytnij(Section);
    if (nazwa.isEmpty())
        nazwa = SekcjaBezNazwy;
    FindeksSekcji.insert(NazwaBezWielkosci(nazwa), static_cast<int>(Fsekcje.size()));
    Fsekcje.push_back({nazwa, {}, {}});
    return Fsekcje.back();
}

void TvirIni::PrzeindeksujSekcje()
{
    FindeksSekcji.clear();
    for (size_t i = 0; i < Fsekcje.size(); ++i)
        FindeksSekcji.insert(NazwaBezWielkosci(Fsekcje[i].nazwa), static_cast<int>(i));
}

qsizetype TvirIni::IndeksKlucza(const Tsekcja& sekcja, const QString& Ident)
{
    const QString klucz = Przytnij(Ident);
    if (klucz.isEmpty())
        return -1;
    return sekcja.klucze.value(NazwaBezWielkosci(klucz), -1);
}

void TvirIni::Rozbierz(const QStringList& linie)
{
    // In a fresh object the unnamed section is created first, so it comes first on save.
    QString biezaca = DajSekcje(QString()).nazwa;
    for (const QString& surowa : linie) {
        const QString linia = Przytnij(surowa);
        if (linia.startsWith(u';')) {
            DajSekcje(biezaca).DodajLinie(linia);
        } else if (linia.startsWith(u'[')) {
            const qsizetype koniec = linia.indexOf(u']');
            // A header with no "]" takes the rest of the line, and DajSekcje trims the name, so "[
            // a ]" names section "a".
            biezaca = DajSekcje(koniec < 0 ? linia.mid(1) : linia.mid(1, koniec - 1)).nazwa;
        } else {
            // Non-comment lines without "=", blank lines included, are dropped; Zloz adds its own
            // blank line after each section.
            const qsizetype rowna = linia.indexOf(u'=');
            if (rowna >= 0)
                PiszLinie(biezaca, linia.left(rowna), linia.mid(rowna + 1));
        }
    }
}

void TvirIni::PiszLinie(const QString& Section, const QString& Ident, const QString& Value)
{
    const QString klucz = Przytnij(Ident);
    const QString wartosc = Przytnij(Value);
    // The section is created before the key check, so an empty key still adds an empty section.
    Tsekcja& s = DajSekcje(Section);
    if (klucz.isEmpty())
        return;
    if (klucz == KluczKomentarza) {
        s.DodajLinie(wartosc);
        return;
    }
    const qsizetype i = IndeksKlucza(s, klucz);
    // The stored spelling of the key is kept, so writing "KEY" over "Key=1" gives "Key=new".
    if (i >= 0)
        s.linie[i] = KluczLinii(s.linie[i]) + u'=' + wartosc; // the key keeps its line and its index
    else
        s.DodajLinie(klucz + u'=' + wartosc);
}

QStringList TvirIni::Zloz() const
{
    QStringList wynik;
    for (const Tsekcja& s : Fsekcje) {
        const bool bezNazwy = s.nazwa == SekcjaBezNazwy;
        if (!bezNazwy)
            wynik.append(u'[' + s.nazwa + u']');
        wynik.append(s.linie);
        // A blank line follows every named section, but follows the unnamed one only when it has
        // lines.
        if (!bezNazwy || !s.linie.isEmpty())
            wynik.append(QString());
    }
    return wynik;
}

QString TvirIni::XtrescIni() const
{
    QString tekst;
    // Produces the same CRLF text a file save writes, with a CRLF after the last line as well.
    for (const QString& l : Zloz())
        tekst += l + QStringLiteral("\r\n");
    return tekst;
}

QString TvirIni::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    const int s = IndeksSekcji(Section);
    if (s < 0)
        return Default;
    const Tsekcja& sekcja = Fsekcje[static_cast<size_t>(s)];
    const qsizetype k = IndeksKlucza(sekcja, Ident);
    if (k < 0)
        return Default;
    const QString& linia = sekcja.linie[k];
    // The value is everything after the first "=", so "a=b=c" reads as "b=c".
    const QString wartosc = Przytnij(linia.mid(linia.indexOf(u'=') + 1));
    // An empty stored value counts as missing and returns the default.
    return wartosc.isEmpty() ? Default : wartosc;
}

int TvirIni::ReadInteger(const QString& Section, const QString& Ident, int Default) const
{
    return StrNaInt(ReadString(Section, Ident, QStringLiteral("?")), Default);
}

double TvirIni::ReadFloat(const QString& Section, const QString& Ident, double Default) const
{
    return StrNaFlo(ReadString(Section, Ident, QStringLiteral("?")), Default);
}

TDataSeryjna TvirIni::ReadDate(const QString& Section, const QString& Ident, TDataSeryjna Default) const
{
    return StrNaDat(ReadString(Section, Ident, QStringLiteral("?")), Default);
}

bool TvirIni::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    const QString w = ReadString(Section, Ident, QStringLiteral("?"));
    // Only the exact texts "1" and "0" count; "true" or "yes" give the default.
    if (w == QLatin1String("1"))
        return true;
    if (w == QLatin1String("0"))
        return false;
    return Default;
}

void TvirIni::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    PiszLinie(Section, Ident, Value);
    Zmieniono();
}

void TvirIni::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TvirIni::WriteFloat(const QString& Section, const QString& Ident, double Value)
{
    WriteString(Section, Ident, FloNaStr(Value, true));
}

void TvirIni::WriteDate(const QString& Section, const QString& Ident, TDataSeryjna Value)
{
    WriteString(Section, Ident, DatNaStr(Value));
}

void TvirIni::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TvirIni::SectionExists(const QString& Section) const { return IndeksSekcji(Section) >= 0; }

bool TvirIni::ValueExists(const QString& Section, const QString& Ident) const
{
    const int s = IndeksSekcji(Section);
    return s >= 0 && IndeksKlucza(Fsekcje[static_cast<size_t>(s)], Ident) >= 0;
}

void TvirIni::ReadSections(QStringList& Strings) const
{
    Strings.clear();
    // The unnamed section is left out, because it has no header.
    for (const Tsekcja& s : Fsekcje)
        if (s.nazwa != SekcjaBezNazwy)
            Strings.append(s.nazwa);
}

void TvirIni::ReadSection(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    const int s = IndeksSekcji(Section);
    if (s < 0)
        return;
    for (const QString& l : Fsekcje[static_cast<size_t>(s)].linie) {
        // Comment lines are skipped, and keys come in file order.
        const QString k = KluczLinii(l);
        if (!k.isEmpty())
            Strings.append(k);
    }
}

void TvirIni::ReadSectionValues(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    const int s = IndeksSekcji(Section);
    if (s < 0)
        return;
    for (const QString& l : Fsekcje[static_cast<size_t>(s)].linie)
        if (!KluczLinii(l).isEmpty())
            Strings.append(l);
}

void TvirIni::NowaSekcja(const QString& Section, const QStringList& strings)
{
    // An existing section stays untouched, even when the given lines differ.
    if (SectionExists(Section))
        return;
    QStringList linie;
    linie.reserve(strings.size() + 1);
    linie.append(u'[' + Przytnij(Section) + u']');
    linie.append(strings);
    // The lines are parsed like file lines: comments are kept and repeated keys merge into one
    // line.
    Rozbierz(linie);
    Zmieniono();
}

void TvirIni::MowaTrescIni(const QString& StrIni)
{
    // Replaces all content; Rozbierz then recreates the unnamed section first.
    Fsekcje.clear();
    FindeksSekcji.clear();
    QStringList linie;
    TekstNaListe(StrIni, linie, true);
    Rozbierz(linie);
    Zmieniono();
}

void TvirIni::Czysc()
{
    Fsekcje.clear();
    FindeksSekcji.clear();
    Zmieniono();
}

void TvirIni::EraseSection(const QString& Section)
{
    // A blank name is ignored, so the unnamed section cannot be erased, yet the call still counts
    // as a change.
    if (!Przytnij(Section).isEmpty()) {
        const int s = IndeksSekcji(Section);
        if (s >= 0) {
            Fsekcje.erase(Fsekcje.begin() + s);
            // Positions after the erased section shift down, so the name map is rebuilt.
            PrzeindeksujSekcje();
        }
    }
    Zmieniono();
}

void TvirIni::DeleteKey(const QString& Section, const QString& Ident)
{
    const int s = IndeksSekcji(Section);
    if (s >= 0) {
        Tsekcja& sekcja = Fsekcje[static_cast<size_t>(s)];
        const qsizetype k = IndeksKlucza(sekcja, Ident);
        if (k >= 0) {
            sekcja.linie.removeAt(k);
            sekcja.Przeindeksuj(); // the lines after it moved up
        }
    }
    // Counts as a change even when nothing was removed, so with autosave on it still writes the
    // file.
    Zmieniono();
}

// --------------------------------------------------------------- TservisIni

TservisIni::TservisIni(const QString& Plik, bool Zapis) : TvirIni(Plik), Fzapis(Zapis) {}

TservisIni::TservisIni(TzTekstuIni t, const QString& StrIni, bool Zapis) : TvirIni(t, StrIni), Fzapis(Zapis) {}

TservisIni::TservisIni(TpiszCzytIni PiszCzytIni, bool Zapis) : TvirIni(std::move(PiszCzytIni)), Fzapis(Zapis) {}

TservisIni::~TservisIni() = default;

void TservisIni::ObslugaKlucza(quint16 TypWar, const QString& Sekc, int Tag, const QString& Key)
{
    // The fields are set before the hook runs, so the hook sees the type, section, tag and key of
    // the value.
    FTypWar = TypWar;
    Fsekc = Sekc;
    Ftag = Tag;
    Fkey = Key;
    if (FonIOkey)
        FonIOkey();
}

void TservisIni::IOsk(const QString& Sekc, const QString& Key, QString& S, const QString& Sdef, int Tag)
{
    // The value goes into Fstr: the caller's value when writing, the stored one when reading. The
    // hook runs next, and what is then written or handed back is Fstr as the hook leaves it; text
    // is trimmed in both directions.
    Fstr = Fzapis ? Przytnij(S) : ReadString(Sekc, Key, Sdef);
    ObslugaKlucza(typIniTekst, Sekc, Tag, Key);
    if (Fzapis)
        WriteString(Sekc, Key, Fstr);
    else
        S = Przytnij(Fstr);
}

void TservisIni::IOsk(const QString& Sekc, const QString& Key, int& I, int Idef, int Tag)
{
    // Same order as the text version: fill FInt, run the hook, then write FInt or copy it back.
    FInt = Fzapis ? I : ReadInteger(Sekc, Key, Idef);
    ObslugaKlucza(typIniCalkowita, Sekc, Tag, Key);
    if (Fzapis)
        WriteInteger(Sekc, Key, FInt);
    else
        I = FInt;
}

void TservisIni::IOsk(const QString& Sekc, const QString& Key, double& F, double Fdef, int Tag)
{
    FFlo = Fzapis ? F : ReadFloat(Sekc, Key, Fdef);
    ObslugaKlucza(typIniLiczba, Sekc, Tag, Key);
    if (Fzapis)
        WriteFloat(Sekc, Key, FFlo);
    else
        F = FFlo;
}

void TservisIni::IOskDat(const QString& Sekc, const QString& Key, TDataSeryjna& D, TDataSeryjna Ddef, int Tag)
{
    FDat = Fzapis ? D : ReadDate(Sekc, Key, Ddef);
    ObslugaKlucza(typIniData, Sekc, Tag, Key);
    if (Fzapis)
        WriteDate(Sekc, Key, FDat);
    else
        D = FDat;
}

void TservisIni::IOsk(const QString& Sekc, const QString& Key, bool& L, bool Ldef, int Tag)
{
    // A stored value other than exactly "1" or "0" reads as Ldef.
    FLog = Fzapis ? L : ReadBool(Sekc, Key, Ldef);
    ObslugaKlucza(typIniLogiczna, Sekc, Tag, Key);
    if (Fzapis)
        WriteBool(Sekc, Key, FLog);
    else
        L = FLog;
}

// The short forms use the default section FdefSekc.
void TservisIni::IOk(const QString& Key, QString& S, const QString& Sdef, int Tag) { IOsk(FdefSekc, Key, S, Sdef, Tag); }
void TservisIni::IOk(const QString& Key, int& I, int Idef, int Tag) { IOsk(FdefSekc, Key, I, Idef, Tag); }
void TservisIni::IOk(const QString& Key, double& F, double Fdef, int Tag) { IOsk(FdefSekc, Key, F, Fdef, Tag); }
void TservisIni::IOkDat(const QString& Key, TDataSeryjna& D, TDataSeryjna Ddef, int Tag)
{
    IOskDat(FdefSekc, Key, D, Ddef, Tag);
}
void TservisIni::IOk(const QString& Key, bool& L, bool Ldef, int Tag) { IOsk(FdefSekc, Key, L, Ldef, Tag); }
