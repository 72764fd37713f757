#include "database/PlikiProgramu.h"

#include "database/Zasiew.h"
#include "framework/core/Bledy.h"
#include "framework/core/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PlikProgramIni;

void UzyjPlikuUstawien(const TsciezkiProgramu& sciezki) { PlikProgramIni = sciezki.PlikProgramIni; }

namespace {
QString ZUkosnikiem(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A program folder made absolute, ending with "/".
QString FolderPelny(const QString& folder)
{
    return ZUkosnikiem(QDir::cleanPath(QDir(ZUkosnikiem(folder)).absolutePath()));
}

// The installation's program folder; the process's while its paths are not made.
QString FolderProgramuInstalacji(const TsciezkiProgramu& sciezki)
{
    return sciezki.FolderProgramu.isEmpty() ? FolderProgramu : sciezki.FolderProgramu;
}

// The installation's data folder; the program folder until one is chosen.
QString FolderDanychLubProgramu(const TsciezkiProgramu& sciezki)
{
    return sciezki.KatalogDanych.isEmpty() ? FolderProgramuInstalacji(sciezki) : sciezki.KatalogDanych;
}

// A firm's template is copied this much at a time.
constexpr qint64 KawalekKopiiWzoru = 64 * 1024;

// The path made absolute against the program folder given (see PelnaSciezka).
QString PelnaSciezkaWFolderze(const QString& sciezka, const QString& folderProgramu);
} // namespace

QString RozszerzenieBazy() { return RozszerzenieTypu(BazySQLite); }

QString MaskaPlikowBazy() { return QStringLiteral("*") + RozszerzenieBazy(); }

TsciezkiProgramu SciezkiProgramu(const QString& folderProgramu)
{
    TsciezkiProgramu s;
    s.PlikRestartIni = folderProgramu + QStringLiteral("Restart.ini");
    s.FolderRoboczy = folderProgramu + QLatin1String(NazwaFolderuRoboczego) + QLatin1Char('/');
    s.PlikKadryRoboczy = s.FolderRoboczy + QStringLiteral("Kadry_Roboczy.RTF");
    s.PlikListaRoboczy = s.FolderRoboczy + QStringLiteral("Lista_Roboczy.RTF");
    s.PlikZestawRoboczy = s.FolderRoboczy + QStringLiteral("Zestaw_Roboczy.RTF");
    return s;
}

TsciezkiProgramu UstalSciezkiProgramu(const QString& folderProgramu)
{
    const QString prg = FolderPelny(folderProgramu);
    TsciezkiProgramu sciezki = SciezkiProgramu(prg);
    sciezki.FolderProgramu = prg;
    sciezki.PlikProgramIni = prg + QStringLiteral("Program.ini");
    sciezki.PlikDokumentRoboczy = sciezki.FolderRoboczy + QStringLiteral("Dokument_Roboczy.RTF");
    sciezki.KatalogDanych = prg;
    return sciezki;
}

void UstalFolderDanych(TsciezkiProgramu& sciezki, Ttechnika& technika, bool wInnymFolderze, const QString& folder)
{
    if (sciezki.FolderProgramu.isEmpty())
        throw EMojeBledy(QStringLiteral("Nie ustalono folderu programu."));
    const QString prg = FolderPelny(sciezki.FolderProgramu);
    // A relative network folder is taken from the program folder, never from the current one.
    const QString dane = !wInnymFolderze ? prg : ZUkosnikiem(PelnaSciezkaWFolderze(folder, prg));
    sciezki.KatalogDanych = dane;
    sciezki.SciezkaBazyTechn = dane + QLatin1String(NazwaFolderuBaz) + QLatin1Char('/') + QLatin1String(NazwaBazyTechn)
                               + RozszerzenieBazy();
    sciezki.SciezkaWzoruFirmy = dane + QLatin1String(NazwaFolderuWzorow) + QLatin1Char('/')
                                + QLatin1String(NazwaWzoruFirmy) + RozszerzenieBazy();
    sciezki.FolderBazFirm = dane + QLatin1String(NazwaFolderuFirm) + QLatin1Char('/');
    const QString& techn = sciezki.SciezkaBazyTechn;

    if (wInnymFolderze) {
        if (dane.isEmpty() || !QFileInfo(dane).isDir())
            throw EMojeBledy(QStringLiteral("Nie znaleziono folderu danych:  ") + dane);
        if (!QFileInfo::exists(techn))
            throw EMojeBledy(QStringLiteral("W folderze danych brak bazy technicznej:  ") + techn);
    } else {
        if (!QFileInfo::exists(prg) && !UtworzFolderPrywatny(prg))
            throw EMojeBledy(QStringLiteral("Nie można utworzyć folderu programu:  ") + prg);
        for (const char* f : {NazwaFolderuBaz, NazwaFolderuWzorow, NazwaFolderuFirm})
            if (!UtworzFolderPrywatny(dane + QLatin1String(f)))
                throw EMojeBledy(QStringLiteral("Nie można utworzyć folderu:  ") + dane + QLatin1String(f));
        const QString roboczy = SciezkiProgramu(prg).FolderRoboczy;
        if (!QFileInfo::exists(roboczy))
            UtworzFolderPrywatny(roboczy);
        if (!QFileInfo::exists(techn))
            ZbudujBazeTechniczna(techn);
        if (!QFileInfo::exists(sciezki.SciezkaWzoruFirmy))
            ZbudujWzorFirmy(sciezki.SciezkaWzoruFirmy);
    }
    // Only once the folder exists. Every path the program writes is absolute,
    // so nothing depends on this; it serves dialogs that start in the current folder.
    if (QFileInfo(prg).isDir() && !QDir::setCurrent(prg))
        qWarning("Nie można ustawić folderu bieżącego: %s", qUtf8Printable(prg));
    OtworzBaze(techn, technika.Baza(), technika.OpisPolaczenia(), BazySQLite);
}

void OtworzBazeTechnWProgramie(TsciezkiProgramu& sciezki, Ttechnika& technika)
{
    UstalFolderDanych(sciezki, technika, false, QString());
}

void OtworzBazeTechnWKatalogu(TsciezkiProgramu& sciezki, Ttechnika& technika, const QString& folder)
{
    UstalFolderDanych(sciezki, technika, true, folder);
}

bool NazwaFirmyPoprawna(const QString& nazwa, QString* blad)
{
    auto zle = [&](const QString& tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    const QString n = nazwa.trimmed();
    if (n.isEmpty())
        return zle(QStringLiteral("Nie podano nazwy firmy."));
    if (n != nazwa)
        return zle(QStringLiteral("Nazwa firmy nie może zaczynać się ani kończyć spacją."));
    if (n.size() > MaksDlugoscNazwyFirmy)
        return zle(QStringLiteral("Nazwa firmy może mieć najwyżej %1 znaków.").arg(MaksDlugoscNazwyFirmy));
    if (n == QLatin1String(".") || n.contains(QLatin1String("..")))
        return zle(QStringLiteral("Nazwa firmy nie może zawierać \"..\"."));
    if (n.startsWith(QLatin1Char('.')))
        return zle(QStringLiteral("Nazwa firmy nie może zaczynać się kropką."));
    for (const QChar c : n) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return zle(QStringLiteral("Nazwa firmy nie może zawierać znaków  /  \\  :"));
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c.category() == QChar::Other_Surrogate)
            return zle(QStringLiteral("Nazwa firmy nie może zawierać znaków sterujących."));
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('|'))
            return zle(QStringLiteral("Nazwa firmy nie może zawierać znaków  * ? \" < > |"));
    }
    return true;
}

void SprawdzNazweFirmy(const QString& nazwa)
{
    QString blad;
    if (!NazwaFirmyPoprawna(nazwa, &blad))
        throw EMojeBledy(QStringLiteral("Niepoprawna nazwa firmy:  \"") + nazwa + QStringLiteral("\"\r\n") + blad);
}

QString SciezkaBazyFirmy(const TsciezkiProgramu& sciezki, const QString& nazwa)
{
    SprawdzNazweFirmy(nazwa);
    // Without the data side a name would be taken from the current folder.
    if (sciezki.FolderBazFirm.isEmpty())
        throw EMojeBledy(QStringLiteral("Nie ustalono folderu firm."));
    return sciezki.FolderBazFirm + nazwa + RozszerzenieBazy();
}

// SQLite needs no client-library folder; the server engines are refused.
void OtworzBaze(const QString& sciezka, Polaczenie* polaczenie, TopisPolaczenia& opis, TtypBazy rodzaj)
{
    opis.Czysc();
    opis.Rodzaj = rodzaj;
    opis.PlikBD = sciezka;
    try {
        if (rodzaj != BazyAccess && rodzaj != BazySQLite && rodzaj != BazyFireBd)
            throw EMojeBledy(QStringLiteral("Niedozwolony typ silnika bazy danych"));
        // The engine would create a missing file; a missing database is an error here.
        if (rodzaj == BazySQLite && !QFileInfo(sciezka).isFile())
            throw EMojeBledy(QStringLiteral("Nie znaleziono pliku bazy danych:  ") + sciezka);
        TparamPolaczenia par;
        par.KonfigurujConn(opis, polaczenie);
        // The engine reads the file lazily: a file that is no database fails here, not at the first query.
        if (rodzaj == BazySQLite)
            polaczenie->Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master"));
        opis = par.OpisConn;
    } catch (...) {
        // No half-set connection stays behind: closed, without a file, the description empty.
        if (polaczenie) {
            polaczenie->Rozlacz();
            polaczenie->BazaDanych.clear();
        }
        opis.Czysc();
        throw;
    }
}

void KopiujWzorDoFirmy(const TsciezkiProgramu& sciezki, const QString& nazwa)
{
    const QString& wzor = sciezki.SciezkaWzoruFirmy;
    const QString& firmy = sciezki.FolderBazFirm;
    const QString cel = SciezkaBazyFirmy(sciezki, nazwa);
    // Any entry counts: a dangling link would otherwise be written through.
    if (IstniejeWpis(cel)) {
        OdrzucDowiazanie(cel);
        throw EMojeBledy(QStringLiteral("Firma o nazwie \"%1\" już istnieje.").arg(nazwa));
    }
    if (!QFileInfo(wzor).isFile())
        throw EMojeBledy(QStringLiteral("Brak wzorcowej bazy firmy:  ") + wzor);
    if (!UtworzFolderPrywatny(firmy))
        throw EMojeBledy(QStringLiteral("Nie można utworzyć folderu:  ") + firmy);
    // Copied in a work file of its own and renamed when whole: no half-copied
    // firm appears, an existing name is never replaced, and a firm of the
    // same name another workstation is making now is left alone.
    ZbudujPlikPrzezRoboczy(
        cel, false, QStringLiteral("Firma o nazwie \"%1\" już istnieje.").arg(nazwa),
        QStringLiteral("Firma o nazwie \"%1\" jest właśnie zakładana przez program uruchomiony na tym lub innym "
                       "stanowisku - nie zostanie założona drugi raz.\r\nPoczekaj, aż tamto zakładanie się zakończy.")
            .arg(nazwa),
        [&](const QString& robocza) {
            QFile zrodlo(wzor);
            QFile plik(robocza);
            bool ok = zrodlo.open(QIODevice::ReadOnly) && plik.open(QIODevice::WriteOnly | QIODevice::ExistingOnly);
            // A piece at a time: the whole template is never held in memory.
            while (ok) {
                const QByteArray kawalek = zrodlo.read(KawalekKopiiWzoru);
                if (kawalek.isEmpty())
                    break;
                ok = plik.write(kawalek) == kawalek.size() && plik.flush();
                if (ok && HakWTrakcieKopiiBazy)
                    HakWTrakcieKopiiBazy(robocza);
            }
            ok = ok && zrodlo.error() == QFileDevice::NoError;
            plik.close();
            if (!ok)
                throw EMojeBledy(QStringLiteral("Nie można utworzyć bazy firmy:  ") + cel);
        });
}

QString PelnaSciezka(const QString& sciezka) { return PelnaSciezkaWFolderze(sciezka, FolderProgramu); }

namespace {
QString PelnaSciezkaWFolderze(const QString& sciezka, const QString& folderProgramu)
{
    QString s = sciezka.trimmed();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (s.isEmpty())
        return s;
    if (QDir::isRelativePath(s))
        s = FolderPelny(folderProgramu) + s;
    // Links and "." / ".." are resolved as far as the path exists ("link/.."
    // leads where the link's target's parent is); the rest is taken by its text.
    const QStringList czesci = s.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList wynik;
    qsizetype k = czesci.size();
    for (; k > 0; --k) {
        const QString kanon = QFileInfo(QLatin1Char('/') + czesci.mid(0, k).join(QLatin1Char('/'))).canonicalFilePath();
        if (!kanon.isEmpty()) {
            wynik = kanon.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            break;
        }
    }
    for (qsizetype i = k; i < czesci.size(); ++i) {
        if (czesci.at(i) == QLatin1String("."))
            continue;
        if (czesci.at(i) == QLatin1String("..")) {
            if (!wynik.isEmpty())
                wynik.removeLast();
            continue;
        }
        wynik.append(czesci.at(i));
    }
    return QLatin1Char('/') + wynik.join(QLatin1Char('/'));
}
} // namespace

QString SprawdzKatalogPozaProgramem(const TsciezkiProgramu& sciezki, const QString& folder)
{
    const QString program = FolderProgramuInstalacji(sciezki);
    const QString f = ZUkosnikiem(PelnaSciezkaWFolderze(folder, program));
    if (f.isEmpty() || JestWfolderze(f, FolderPelny(program)) || JestWfolderze(f, FolderDanychLubProgramu(sciezki)))
        throw EMojeBledy(QStringLiteral("Katalog nie może być podkatalogiem programu."));
    return f;
}
