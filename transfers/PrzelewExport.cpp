/*
 * Builds one transfer as the record lines of a MultiCash, VideoTEL, Minibank24 or CitiDirect
 * import file, collecting every problem in Ferror instead of stopping. TexportPrzelew::Buduj first
 * runs SprawdzWspolne, which checks the fields and writes the filtered texts back into Fdane
 * itself. The system's builder then reads that rewritten Fdane, so the checks must come first.
 * TukladEksportu wraps one file layout and runs a fresh builder per transfer.
 */
#include "transfers/PrzelewExport.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Identyfikatory.h"
#include "framework/core/Teksty.h"
#include "transfers/PrzelewTeksty.h"

namespace {

enum : int { poleNazwaOdb = 1, poleAdresOdb, poleNazwaZlc, poleAdresZlc, poleTytul1, poleTytul2, poleDecyzja, poleSpecj };

QString Cudz(const QString& t) { return u'"' + t + u'"'; }

bool SameCyfryPrzelewExport(const QString& t)
{
    for (QChar z : t)
        if (z < u'0' || z > u'9')
            return false;
    return true;
}

} // namespace

TexportPrzelew::TexportPrzelew(Tsystem system, bool podatek, const TparamPrzelewu& param, const TdanePrzelewu& dane,
                               int emisja, int nrKolejny)
    : Fdane(dane), Fsystem(system), Fparam(param), Femisja(emisja), FnrKolejny(nrKolejny),
      FtypPrzel(podatek ? 200 : 100), Fodbiorca(dane.StrOdbior.ElemSp[1])
{
}

void TexportPrzelew::Blad(const QString& tekst) { DodajBladPrzelewu(Ferror, Fodbiorca, tekst); }

void TexportPrzelew::Dlugosc(const QString& tekst, int najwiecej, const QString& brak, const QString& zaDlugi)
{
    if (tekst.isEmpty())
        Blad(brak);
    else if (tekst.size() > najwiecej)
        Blad(zaDlugi);
}

// Works on a trimmed copy. For every system '"' becomes an apostrophe and '|' becomes 'I' before
// the system rules run. The final trim removes blanks made at the edges by replacements; for
// CitiDirect "a*b;" becomes "axb," and "#ab" becomes "ab".
QString TexportPrzelew::Filtr(const QString& tekst, int rodzajPola) const
{
    const bool adres = rodzajPola == poleAdresOdb || rodzajPola == poleAdresZlc;
    QString t = tekst.trimmed();
    for (QChar& z : t) {
        if (z == u'"')
            z = u'\'';
        else if (z == u'|')
            z = u'I';
    }
    const Tsystem s = Fsystem;
    for (QChar& z : t) {
        // MultiCash and Minibank: slash and backslash become 'm' in addresses and ':' elsewhere,
        // so "3/5" in an address gives "3m5"; the listed punctuation becomes a blank.
        if (s == sMultiCash || s == sMinibank) {
            if (z == u'/' || z == u'\\')
                z = adres ? u'm' : u':';
            else if (QStringLiteral("`~,;?!=_").contains(z))
                z = u' ';
        } else if (s == sVideoTel) {
            if (z == u'?' || z == u',')
                z = u' ';
            else if (z == u'/')
                z = adres ? u'm' : u':';
        } else if (z.unicode() >= 33 && z.unicode() <= 126 && !JestLiteraLacinska(z) && !JestCyfra(z) &&
                   !QStringLiteral("/+-().,?'").contains(z)) {
            z = z == u'*' ? u'x' : z == u';' ? u',' : z == u'\\' ? u'/' : z == u'`' ? u'\'' : u' ';
        }
    }
    return UsunPodwojne(t, u' ').trimmed();
}

// Removes the blanks from the caller's field itself, then reports only the first failing check:
// empty, a non-digit, a length other than 26, the checksum.
void TexportPrzelew::Rachunek(QString& nr, const QString& slowo)
{
    nr.remove(u' ');
    QString komunikat;
    if (nr.isEmpty())
        Blad(QStringLiteral("Brak rachunku:  ") + slowo);
    else if (!SameCyfryPrzelewExport(nr))
        Blad(QStringLiteral("Niedozwolone znaki w rachunku:  ") + slowo);
    else if (nr.size() != 26)
        Blad(QStringLiteral("Nieprawidłowa długość rachunku: ") + slowo);
    else if (!SprawdzRachunek(nr, komunikat))
        Blad(QStringLiteral("Błędna suma kontrolna rachunku: ") + slowo);
}

// An empty address gives two empty lines and no message, SprawdzWspolne reporting it. When
// PodzielAdresPrzyKodzie does not split it, an empty line from PodzielNaDwaWiersze is reported.
void TexportPrzelew::PodzielAdres(const QString& adres, const QString& slowo, QString& a1, QString& a2)
{
    a1.clear();
    a2.clear();
    if (adres.isEmpty() || PodzielAdresPrzyKodzie(adres, 1, 3, a1, a2))
        return;
    PodzielNaDwaWiersze(adres, a1, a2);
    if (a1.isEmpty())
        Blad(QStringLiteral("Pusty pierwszy wiersz adresu ") + slowo);
    else if (a2.isEmpty())
        Blad(QStringLiteral("Pusty drugi wiersz adresu ") + slowo);
}

// Each name, address and title is filtered in place before its emptiness test, so a text left
// blank by filtering counts as missing. A tax identifier type must be exactly one character, its
// number at most 14.
void TexportPrzelew::SprawdzWspolne()
{
    Fspecj1 = Fparam[pp_ParamSpec1].trimmed();
    Fspecj2 = Fparam[pp_ParamSpec2].trimmed();
    auto& o = Fdane.StrOdbior.ElemSp;
    auto& z = Fdane.StrZlecaj.ElemSp;
    const QString odb = QStringLiteral("odbiorcy"), zlc = QStringLiteral("zlecającego");
    Rachunek(o[3], odb);
    o[1] = Filtr(o[1], poleNazwaOdb);
    o[2] = Filtr(o[2], poleAdresOdb);
    if (o[1].isEmpty())
        Blad(QStringLiteral("Brak nazwy odbiorcy"));
    if (o[2].isEmpty())
        Blad(QStringLiteral("Brak adresu odbiorcy"));
    Rachunek(z[3], zlc);
    z[1] = Filtr(z[1], poleNazwaZlc);
    z[2] = Filtr(z[2], poleAdresZlc);
    if (z[1].isEmpty())
        Blad(QStringLiteral("Brak nazwy zlecającego"));
    if (z[2].isEmpty())
        Blad(QStringLiteral("Brak adresu zlecającego"));
    if (FtypPrzel == 200) {
        Dlugosc(z[5], 1, QStringLiteral("Podatki - brak typu identyfikatora zlecającego"),
                QStringLiteral("Podatki - za długi typ identyfikatora zlecającego"));
        Dlugosc(z[6], 14, QStringLiteral("Podatki - brak numeru identyfikatora zlecającego"),
                QStringLiteral("Podatki - za długi nr identyfikatora  zlecającego"));
    }
    auto& w = Fdane.wlasne;
    w[1] = Filtr(w[1], poleTytul1);
    w[2] = Filtr(w[2], poleTytul2);
    // A tax transfer needs no title: the MultiCash, Minibank and VideoTEL builders make element 1
    // from the tax fields instead.
    if (w[1].isEmpty() && FtypPrzel != 200)
        Blad(QStringLiteral("Brak tytułu przelewu"));
    double kwota = 0;
    if (KwotaPrzelewu(w[3], kwota))
        w[3] = FloNaStrD(kwota, 2, true);
    else
        Blad(QStringLiteral("Błędna lub zerowa kwota przelewu"));
    QString rrrrmmdd;
    FdataWej = w[4].trimmed();
    if (!DataPrzelewu(FdataWej, rrrrmmdd))
        Blad(QStringLiteral("Błędna data przelewu"));
    if (FtypPrzel == 200) {
        Dlugosc(w[5], 7, QStringLiteral("Podatki - brak identyfikatora okresu"),
                QStringLiteral("Podatki - za długi identyfikator okresu"));
        Dlugosc(w[6], 6, QStringLiteral("Podatki - brak symbolu formularza"),
                QStringLiteral("Podatki - za długi symbol formularza"));
        w[7] = Filtr(w[7], poleDecyzja);
    }
    LiteryPrzelewu(Fdane, Fparam);
}

// Puts name and address as four lines into element 1. A second address line starting with neither
// letter nor digit gets a leading blank, or, when over 34 characters, has its first character
// blanked so it does not grow: "-7A" becomes " -7A".
void TexportPrzelew::StronaMultiCash(TstronaPrzelewu& s, const QString& slowo)
{
    QString n1, n2, a1, a2;
    PodzielNaDwaWiersze(s.ElemSp[1], n1, n2);
    PodzielAdres(s.ElemSp[2], slowo, a1, a2);
    if (!a2.isEmpty() && !a2[0].isLetterOrNumber()) {
        if (a2.size() > 34)
            a2[0] = u' ';
        else
            a2.prepend(u' ');
    }
    s.ElemSp[1] = PolaczWiersze({n1, n2, a1, a2}, true);
}

void TexportPrzelew::TytulyCztery(QString& t1, QString& t2, QString& t3, QString& t4) const
{
    PodzielNaDwaWiersze(Fdane.wlasne[1], t1, t2);
    PodzielNaDwaWiersze(Fdane.wlasne[2], t3, t4);
}

void TexportPrzelew::PrzygotujMultiCash(QString& data, qint64& grosze, bool& dobraKwota)
{
    data = FdataWej.mid(6, 4) + FdataWej.mid(3, 2) + FdataWej.left(2);
    double kwota = 0;
    dobraKwota = KwotaPrzelewu(Fdane.wlasne[3], kwota);
    grosze = dobraKwota ? KwotaWGroszach(kwota) : 0;
    StronaMultiCash(Fdane.StrOdbior, QStringLiteral("odbiorcy"));
    StronaMultiCash(Fdane.StrZlecaj, QStringLiteral("zlecającego"));
    QString t1, t2, t3, t4;
    if (FtypPrzel == 200) {
        if (Fdane.wlasne[7].size() > 23)
            Blad(QStringLiteral("Podatki - za długi tytuł wykonawczy"));
        TytulPodatkowy(Fdane.StrZlecaj.ElemSp[5] + Fdane.StrZlecaj.ElemSp[6], Fdane.wlasne[5], Fdane.wlasne[6],
                       Fdane.wlasne[7], t1, t2);
    } else {
        TytulyCztery(t1, t2, t3, t4);
    }
    Fdane.wlasne[1] = PolaczWiersze({t1, t2, t3, t4}, true);
    Fspecj1 = LiteryTekstu(Filtr(Fspecj1, poleSpecj), Fparam);
    Fspecj2 = LiteryTekstu(Filtr(Fspecj2, poleSpecj), Fparam);
}

// One comma-separated line. The two short account fields are characters 3 to 10 of the accounts;
// "71" marks a tax transfer, "51" an ordinary one; the first special parameter follows only when
// not empty.
QStringList TexportPrzelew::MultiCash()
{
    QString data;
    qint64 grosze = 0;
    bool dobra = false;
    PrzygotujMultiCash(data, grosze, dobra);
    const QString &odb = Fdane.StrOdbior.ElemSp[3], &zlc = Fdane.StrZlecaj.ElemSp[3];
    QStringList pola{QStringLiteral("110"), data, QString::number(grosze), zlc.mid(2, 8), QStringLiteral("0"),
                     Cudz(zlc), Cudz(odb), Cudz(Fdane.StrZlecaj.ElemSp[1]), Cudz(Fdane.StrOdbior.ElemSp[1]),
                     QStringLiteral("0"), odb.mid(2, 8), Cudz(Fdane.wlasne[1]), QStringLiteral("\"\""),
                     QStringLiteral("\"\""), Cudz(FtypPrzel == 200 ? QStringLiteral("71") : QStringLiteral("51"))};
    if (!Fspecj1.isEmpty())
        pola << Cudz(Fspecj1);
    return {pola.join(u',')};
}

// Same preparation as MultiCash in another field order: accounts get "PL" in front, the first
// field is empty, and the first special parameter is always last, an empty quoted field when
// empty.
QStringList TexportPrzelew::Minibank()
{
    QString data;
    qint64 grosze = 0;
    bool dobra = false;
    PrzygotujMultiCash(data, grosze, dobra);
    // Only the first piece decides: the filter would have turned "|" into "I".
    if (FspecjSurowy2.section(u'|', 0, 0).trimmed() != u"DATA")
        data.clear();
    const QString &odb = Fdane.StrOdbior.ElemSp[3], &zlc = Fdane.StrZlecaj.ElemSp[3];
    const QString pusty = QStringLiteral("\"\"");
    const QStringList pola{QString(), data, QString::number(grosze), zlc.mid(2, 8), odb.mid(2, 8),
                           Cudz(u"PL" + zlc), Cudz(u"PL" + odb), Cudz(Fdane.StrZlecaj.ElemSp[1]),
                           Cudz(Fdane.StrOdbior.ElemSp[1]), QString(), QString(), Cudz(Fdane.wlasne[1]),
                           pusty, pusty, pusty, pusty, Cudz(Fspecj1)};
    return {pola.join(u',')};
}

// The first special parameter gives the title line count, StrNaInt's fallback 3 when missing and
// clamped to 3..4, so "7" gives 4; the second, upper-cased, asks for a date line when it is
// "DATA".
QStringList TexportPrzelew::VideoTel()
{
    Fspecj1 = LiteryTekstu(Filtr(Fspecj1, poleSpecj), Fparam);
    Fspecj2 = LiteryTekstu(Filtr(Fspecj2, poleSpecj), Fparam);
    const int wierszy = std::clamp(StrNaInt(Fspecj1, 3), 3, 4);
    for (QChar& z : Fspecj2)
        z = z.toUpper();
    const QString data = Cudz(QString(FdataWej).replace(ZnakDaty(), u'/'));
    QString kwota = Fdane.wlasne[3];
    kwota.remove(ZnakTysiecy());
    kwota.replace(ZnakDziesietny(), u'.');
    const QString sep = QStringLiteral("???");
    const QString nazwa = Fdane.StrOdbior.ElemSp[1].left(35).trimmed();
    QString a1, a2;
    PodzielAdres(Fdane.StrOdbior.ElemSp[2], QStringLiteral("odbiorcy"), a1, a2);
    Frobo1 = nazwa + sep + a1 + sep + a2;
    auto& w = Fdane.wlasne;
    // The period's first two characters become the year with "20" in front, the third one field,
    // the next four another: "12A3456" gives "2012", "A", "3456".
    if (FtypPrzel == 200) {
        const QString okres = w[5].trimmed();
        QString rok = okres.left(2).trimmed();
        if (rok.size() == 2)
            rok.prepend(QStringLiteral("20"));
        w[1] = QStringList{Fdane.StrZlecaj.ElemSp[6], Fdane.StrZlecaj.ElemSp[5], rok, okres.mid(2, 1),
                           okres.mid(3, 4).trimmed(), w[6], w[7]}
                   .join(sep);
    } else {
        QString t1, t2, t3, t4;
        TytulyCztery(t1, t2, t3, t4);
        w[1] = t1 + sep + t2 + sep + t3 + (wierszy == 4 ? sep + t4 : QString());
    }
    const auto& o = Fdane.StrOdbior.ElemSp;
    const auto& z = Fdane.StrZlecaj.ElemSp;
    const QString rekord = QStringList{Cudz(o[4]), Cudz(Frobo1), Cudz(o[3]), QStringLiteral("1"), Cudz(kwota),
                                       Cudz(z[4]), Cudz(QString()), Cudz(z[3]), Cudz(w[1]), Cudz(QStringLiteral("PLN")),
                                       Cudz(nazwa), Cudz(Frobo1), Cudz(QStringLiteral("N")), Cudz(QString()),
                                       Cudz(QStringLiteral("N"))}
                               .join(u' ');
    QStringList linie;
    // Header lines go only into a single transfer or the first of a series; a record appended to
    // the file gets none.
    if (Femisja != 2) {
        if (FtypPrzel == 200)
            linie << QStringLiteral("\"PUS\" \"1\"");
        if (Fspecj2 == u"DATA")
            linie << data;
    }
    linie << rekord;
    return linie;
}

// Frobo1 takes at most six letters of the first special parameter plus the sequence number:
// "AB-12cd" with number 7 gives "ABcd7". The date keeps two year digits, DD/MM/YYYY becoming
// DD/MM/YY.
QStringList TexportPrzelew::Citi()
{
    Fspecj1 = LiteryTekstu(Fspecj1, Fparam);
    QString litery;
    for (QChar z : Fspecj1)
        if (z.isLetter() && litery.size() < 6)
            litery += z;
    Frobo1 = litery + QString::number(FnrKolejny);
    QString data = QString(FdataWej).replace(ZnakDaty(), u'/');
    data = data.left(6) + data.mid(8, 2);
    const QString kwota = QString(Fdane.wlasne[3]).replace(ZnakDziesietny(), u'.');
    auto& o = Fdane.StrOdbior.ElemSp;
    // The ordering account keeps its last 10 digits; recipient element 4 is replaced by characters
    // 3 to 10 of its account.
    const QString zlc = Fdane.StrZlecaj.ElemSp[3].right(10);
    o[4] = o[3].mid(2, 8);
    QString a1, a2;
    PodzielAdres(o[2], QStringLiteral("odbiorcy"), a1, a2);
    const QString nazwa = o[1].left(35).trimmed();
    o[1] = nazwa + u'|' + a1 + u'|' + a2;
    QString t1, t2, t3, t4;
    TytulyCztery(t1, t2, t3, t4);
    // Tags alternate with values and "-1" ends the list. Joining with '|' and splitting again
    // turns element 1, name|a1|a2, into three items after tag "6"; Filtr has already turned any
    // '|' in the texts into 'I'.
    const QStringList wartosci{QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("1"), Frobo1,
                               QStringLiteral("2"), zlc, QStringLiteral("3"), o[4], QStringLiteral("4"), o[3],
                               QStringLiteral("6"), o[1], QStringLiteral("7"), kwota, QStringLiteral("8"), data,
                               QStringLiteral("9"), t1, t2, t3, t4, QStringLiteral("-1")};
    return wartosci.join(u'|').split(u'|');
}

// The raw second special parameter is kept because PrzygotujMultiCash later filters Fspecj2,
// turning '|' into 'I', and Minibank reads its '|' pieces.
QStringList TexportPrzelew::Buduj()
{
    Ferror.clear();
    FspecjSurowy2 = Fparam[pp_ParamSpec2];
    SprawdzWspolne();
    switch (Fsystem) {
    case sVideoTel: return VideoTel();
    case sMinibank: return Minibank();
    case sCiti: return Citi();
    case sMultiCash: break;
    }
    return MultiCash();
}

// An unavailable layout adds its refusal to raport and builds nothing. Otherwise the builder is
// the first of a series at the start of the file, a further one after; its Ferror replaces raport
// rather than adding to it.
QStringList TukladEksportu::Buduj(const TparamPrzelewu& param, const TdanePrzelewu& dane, int nrKolejny,
                                  bool poczatekPliku, QString& raport) const
{
    if (!F.dostepny) {
        DodajBladPrzelewu(raport, dane.StrOdbior.ElemSp[1], QStringLiteral("Ten przelew nie jest dostępny"));
        return {};
    }
    TexportPrzelew e(F.system, F.podatek, param, dane, poczatekPliku ? 1 : 2, nrKolejny);
    QStringList linie = e.Buduj();
    raport = e.Ferror;
    return linie;
}

QString TukladEksportu::SprawdzParametry(int) const
{
    return F.dostepny ? QString() : QStringLiteral("!Przelew podatkowy jest niedostępny dla tego systemu");
}
