/*
 * Validates and normalises a component description for the editing board. Each check returns a
 * message led by a marker character ('X' or '!'), with '|' as the line break; DobryOpisSkladnika
 * runs all four checks and joins their messages with the markers stripped. KorektaSKczytDialProc
 * rebuilds the read letters, dialog titles and process text from the method table aMetody.
 * DobreSKCzytDialProc applies that rebuild to a copy and compares the result with the stored
 * texts. IdentycznyPoEdycji compares two descriptions leniently.
 */
#include "domain/UslugiPlanszy.h"

#include "domain/Skladniki.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Teksty.h"

namespace {

// Ignores case and trailing spaces.
bool RowneBezWielkosci(const QString& a, const QString& b)
{
    return BezSpacjiNaKoncu(a).compare(BezSpacjiNaKoncu(b), Qt::CaseInsensitive) == 0;
}

// Removes the ';' separators that end each dialog title, so only the titles are compared.
QString BezSrednikow(const QString& s)
{
    QString w = s;
    w.remove(QLatin1Char(';'));
    return w;
}

QString Cudzyslow(const char* s) { return QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"'); }

} // namespace

// Both ends are excluded: neither me_Nieznana nor me_Uzytkown counts as a good method.
bool TuslugiPlanszy::DobraMetoda(TmetodaSK M) { return M > me_Nieznana && M < me_Uzytkown; }

// M is in/out: an invalid value is replaced by me_KwotaKlw, so the caller sees which method was
// actually described.
TopisMetodySK TuslugiPlanszy::OpisMetody(TmetodaSK& M)
{
    if (!DobraMetoda(M))
        M = me_KwotaKlw;
    return aMetody(M);
}

// The number, left-justified to four columns, replaces the first four characters of each title.
// Each '|' in the comment becomes a CR plus a four-space indent, and each entry ends with that
// indent followed by CRLF. Invalid methods are skipped, but their numbers are not reused.
QString TuslugiPlanszy::WydajWykazMetod()
{
    const QString wciecie = QStringLiteral("\r    ");
    QString s;
    for (int m = 1; m <= LiczbaMetodSK; ++m) {
        const TopisMetodySK& w = aMetody(m);
        if (!DobraMetoda(w.metoda))
            continue;
        QString kom = w.koment;
        kom.replace(QLatin1Char('|'), wciecie);
        s += QString::number(m).leftJustified(4, QLatin1Char(' ')) + w.tytul.mid(4) + wciecie + kom + wciecie +
             QStringLiteral("\r\n");
    }
    return s;
}

// Only the first failing check sets Err. The trimmed symbol must be exactly five characters long.
// A zero code gets its own message before the range check.
bool TuslugiPlanszy::DobreOznaczeniaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKsymbol.trimmed().size() != 5)
        Err = QStringLiteral("XNiepoprawny symbol lub brak Symbolu składnika");
    else if (Opis.SKnazwa.trimmed().isEmpty())
        Err = QStringLiteral("XBrak nazwy składnika");
    else if (Opis.SKkodZus == 0)
        Err = QStringLiteral("XBrak kodu ZUS (lub kodu prywatnego)");
    else if (Opis.SKkodZus < 1 || Opis.SKkodZus > 999)
        // The stored text keeps three digits; a longer code would come back cut.
        Err = QStringLiteral("XKod ZUS (lub kod prywatny) musi być liczbą od 1 do 999");
    return Err.isEmpty();
}

// The first failing rule wins. Because the sickness-basis rule needs social insurance, it is
// checked before the rule against marking both sickness fields.
bool TuslugiPlanszy::DobraLogikaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKdoUlgiXX() && !Opis.SKdoPrzych())
        Err = QStringLiteral("XNie zaznaczono pola:| ") + Cudzyslow("Wpływa na podstawę podatku dochodowego") +
              QStringLiteral(" (przychód)||ale zaznaczono pole:|") +
              Cudzyslow("Wpływa na przychód objęty zwolnieniem z podatku dla osób do 26 lat");
    else if (Opis.SKwypKwart() && Opis.SKwypRoczn())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć pól wypłacania|składnika w okresach kwartalnych oraz rocznych");
    else if ((Opis.SKdoChSred() || Opis.SKdoChFakt()) && !Opis.SKdoUbSpol())
        Err = QStringLiteral("XDo podstawy chorobowego, można wliczyć tylko te składniki,|od których nalicza się składki "
                             "ubezpieczenia społecznego");
    else if (Opis.SKdoChSred() && Opis.SKdoChFakt())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć obu pól|") + Cudzyslow("Zmienia podstawę zasiłku chorobowego");
    else if (Opis.SKdoUrSred() && Opis.SKdoUrCons())
        Err = QStringLiteral("XNie można jednocześnie zaznaczyć obu pól|") +
              Cudzyslow("Zmienia podstawę wynagrodzenia za urlop");
    else if (Opis.SKdoUrCons() && (Opis.SKwypKwart() || Opis.SKwypRoczn()))
        Err = QStringLiteral("XSkładnik wliczany do wynagr. za urlop w stałej wysokości|miesięcznej nie może być "
                             "wypłacany kwartalnie lub rocznie");
    return Err.isEmpty();
}

// The test !(SKwparam > 0) fails a zero or negative parameter, and also a NaN.
bool TuslugiPlanszy::DobraMetodaSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    if (Opis.SKmetoda == me_Nieznana)
        Err = QStringLiteral("XNie wybrano metody obliczeń");
    else if (Opis.SKmetoda == me_Uzytkown)
        Err = QStringLiteral("!Na razie nie można tworzyć metod użytkownika");
    else if (Opis.MetParPrc() && !(Opis.SKwparam > 0))
        Err = QStringLiteral("XPotrzebny dodatni parametr w procentach");
    return Err.isEmpty();
}

// Works on a copy: an original that differs from its corrected form fails. Case and trailing
// spaces are tolerated in the read letters and the process text, separators in the dialog.
bool TuslugiPlanszy::DobreSKCzytDialProc(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    TopisSkladnika k = Opis;
    KorektaSKczytDialProc(k);
    if (!RowneBezWielkosci(k.SKczytaj, Opis.SKczytaj))
        Err = QStringLiteral("XNiepoprawne parametry wczytywane przez składnik");
    else if (BezSrednikow(k.SKdialog) != BezSrednikow(Opis.SKdialog))
        Err = QStringLiteral("XNiepoprawne tytuły okienek dialogowych składnika");
    else if (!RowneBezWielkosci(k.SKproces, Opis.SKproces))
        Err = QStringLiteral("XNiepoprawny opis obliczania składnika");
    return Err.isEmpty();
}

bool TuslugiPlanszy::DobryOpisSkladnika(const TopisSkladnika& Opis, QString& Err)
{
    Err.clear();
    QString e;
    // All four checks run even after one fails, so every problem is reported at once.
    for (auto test : {DobreOznaczeniaSkladnika, DobraLogikaSkladnika, DobraMetodaSkladnika, DobreSKCzytDialProc})
        if (!test(Opis, e))
            Err += e.mid(1) + QLatin1Char('|');
    // Each message ends with '|', which trimmed() does not remove, so any message at all, '!' as
    // well as 'X', makes the result false.
    return Err.trimmed().isEmpty();
}

// User methods are left untouched and return false. An invalid method is reset to me_KwotaKlw with
// that method's texts and a zero parameter.
bool TuslugiPlanszy::KorektaSKczytDialProc(TopisSkladnika& Opis)
{
    if (Opis.SKmetoda == me_Uzytkown)
        return false;
    if (!DobraMetoda(Opis.SKmetoda)) {
        const TopisMetodySK& w = aMetody(me_KwotaKlw);
        Opis.SKmetoda = me_KwotaKlw;
        Opis.SKczytaj = w.czytaj;
        Opis.SKwparam = 0;
        Opis.SKdialog = w.dialog;
        Opis.SKproces = w.proces;
        return true;
    }
    const TopisMetodySK& w = aMetody(Opis.SKmetoda);
    // Keeps only the extra letters the method allows in dodatk; spaces are dropped.
    QString litery = Opis.SKczytaj;
    litery.remove(QLatin1Char(' '));
    for (int i = litery.size() - 1; i >= 0; --i)
        if (!w.dodatk.contains(litery.at(i)))
            litery.remove(i, 1);
    // Days and hours exclude each other, so do persons and other data.
    if (litery.contains(QLatin1Char('D')) && litery.contains(QLatin1Char('G')))
        litery.remove(litery.indexOf(QLatin1Char('G')), 1);
    if (litery.contains(QLatin1Char('O')) && litery.contains(QLatin1Char('I')))
        litery.remove(litery.indexOf(QLatin1Char('I')), 1);
    // The method's own letters come first, then the extras, cut to four in total. For a method
    // with two letters of its own, at most two extras survive.
    const QString czytaj = QString(w.czytaj + litery).left(4);
    QString dialog;
    // One title per read letter, each followed by ';', so a non-empty dialog always ends with ';'.
    for (QChar c : czytaj)
        dialog += TytulOkienkaSK(c) + QLatin1Char(';');
    QString proces = w.proces;
    // Puts the percent parameter in place of %S, with up to 15 significant digits.
    if (Opis.MetParPrc())
        proces.replace(QStringLiteral("%S"), FloNaStrG(Opis.SKwparam, 15, true));
    // This comparison is exact, so a difference only in case or trailing spaces still counts as a
    // change.
    const bool zmiana = czytaj != Opis.SKczytaj || dialog != Opis.SKdialog || proces != Opis.SKproces;
    Opis.SKczytaj = czytaj;
    Opis.SKdialog = dialog;
    Opis.SKproces = proces;
    return zmiana;
}

// Trailing spaces in the name, read letters and process text are ignored, as are the ';'
// separators in the dialog. The parameter is compared by its text form, so values that format
// alike count as equal.
bool TuslugiPlanszy::IdentycznyPoEdycji(const TopisSkladnika& stary, const TopisSkladnika& opis)
{
    return stary.SKident == opis.SKident && stary.SKminus == opis.SKminus && stary.SKsymbol == opis.SKsymbol &&
           BezSpacjiNaKoncu(stary.SKnazwa) == BezSpacjiNaKoncu(opis.SKnazwa) &&
           stary.SKkodZus == opis.SKkodZus && stary.SKmetoda == opis.SKmetoda &&
           BezSpacjiNaKoncu(stary.SKczytaj) == BezSpacjiNaKoncu(opis.SKczytaj) &&
           FloNaStr(stary.SKwparam, true) == FloNaStr(opis.SKwparam, true) &&
           BezSrednikow(stary.SKdialog) == BezSrednikow(opis.SKdialog) &&
           BezSpacjiNaKoncu(stary.SKproces) == BezSpacjiNaKoncu(opis.SKproces) &&
           stary.SKlogika == opis.SKlogika;
}
