/*
 * Builds one transfer as a comma-separated line in the ELIXIR style. TexpoElix works on its own
 * copy of the transfer. Buduj clears the errors, applies the parameters' letter handling, checks
 * the date and the amount, reshapes both parties through Strona and the title or tax fields, and
 * then joins the fields. Each problem is recorded through Blad under the recipient's name as given
 * at construction. The line is returned either way, so a caller reads Ferror to know whether it
 * can be used. Quoted texts go through CzyscTekstElixir, since WCudzyslowie adds no escaping.
 */
#include "transfers/PrzelewElixir.h"

#include "framework/core/Identyfikatory.h"
#include "framework/core/Teksty.h"
#include "transfers/PrzelewTeksty.h"

namespace {

bool Rachunek26(const QString& nr)
{
    // Requires exactly 26 ASCII digits and a passing checksum. SprawdzRachunek's message is
    // discarded; Strona reports its own error text instead.
    if (nr.size() != 26)
        return false;
    for (QChar z : nr)
        if (z < u'0' || z > u'9')
            return false;
    QString komunikat;
    return SprawdzRachunek(nr, komunikat);
}

QString WCudzyslowie(const QString& t) { return u'"' + t + u'"'; }

} // namespace

QString CzyscTekstElixir(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return t;
    // The pipe, both quote kinds and the angle brackets are replaced one for one, so no double
    // quote is left to end a quoted field early.
    for (QChar& z : t) {
        if (z == u'|')
            z = u'I';
        else if (z == u'"' || z == u'`')
            z = u'\'';
        else if (z == u'<')
            z = u'(';
        else if (z == u'>')
            z = u')';
    }
    return UsunPodwojne(t, u' ');
}

TexpoElix::TexpoElix(const TdanePrzelewu& dane, const TparamPrzelewu& param)
    : Fdane(dane), Fparam(param), Fodbiorca(dane.StrOdbior.ElemSp[1])
{
}

QString TexpoElix::BudujZwykly() { return Buduj(false); }
QString TexpoElix::BudujPodatkowy() { return Buduj(true); }

void TexpoElix::Blad(const QString& tekst) { DodajBladPrzelewu(Ferror, Fodbiorca, tekst); }

void TexpoElix::Strona(TstronaPrzelewu& s, const QString& slowo, const QString& brakOpisu, const QString& brakAdresu)
{
    // Spaces are removed and written back, so the accounts that Buduj quotes and cuts at
    // characters 3-10 are bare digits.
    QString nr = s.ElemSp[3];
    nr.remove(u' ');
    s.ElemSp[3] = nr;
    // The checksum too: a mistyped digit would pay someone else.
    if (!Rachunek26(nr))
        Blad(QStringLiteral("Pusty lub błędny rachunek ") + slowo);
    const QString nazwa = CzyscTekstElixir(s.ElemSp[1]);
    const QString adres = CzyscTekstElixir(s.ElemSp[2]);
    if (nazwa.isEmpty())
        Blad(brakOpisu);
    // Only the stiff format requires an address and tries to split it at the postal code.
    // Otherwise, or when that split fails, the address is cut into two lines.
    if (Fsztywny && adres.isEmpty())
        Blad(brakAdresu);
    QString n1, n2, a1, a2;
    PodzielNaDwaWiersze(nazwa, n1, n2);
    if (!Fsztywny || !PodzielAdresPrzyKodzie(adres, 7, 6, a1, a2))
        PodzielNaDwaWiersze(adres, a1, a2);
    // The four lines replace the name; the address element itself is left as it was.
    s.ElemSp[1] = PolaczWiersze({n1, n2, a1, a2}, Fsztywny);
}

QString TexpoElix::Buduj(bool podatek)
{
    Ferror.clear();
    LiteryPrzelewu(Fdane, Fparam);
    // pp_StaryFormat "1" selects the stiff format used by Strona and by joining the title lines.
    Fsztywny = Fparam[pp_StaryFormat] == u"1";

    QString data;
    if (!DataPrzelewu(Fdane.wlasne[4], data))
        Blad(QStringLiteral("Błędna data przelewu"));
    double kwota = 0;
    // A failed amount is reported and then exported as 0.
    if (!KwotaPrzelewu(Fdane.wlasne[3], kwota)) {
        Blad(QStringLiteral("Błędna lub zerowa kwota przelewu"));
        kwota = 0;
    }

    Strona(Fdane.StrOdbior, QStringLiteral("odbiorcy"), QStringLiteral("Brak opisu odbiorcy"),
           QStringLiteral("Brak adresu odbiorcy"));
    Strona(Fdane.StrZlecaj, QStringLiteral("zlecającego"), QStringLiteral("Brak opisu zlecającego"),
           QStringLiteral("Brak adresu zlecającego"));

    QString t1, t2, t3, t4;
    if (!podatek) {
        const QString tyt1 = CzyscTekstElixir(Fdane.wlasne[1]);
        const QString tyt2 = CzyscTekstElixir(Fdane.wlasne[2]);
        if (tyt1.isEmpty())
            Blad(QStringLiteral("Brak tytułu przelewu"));
        PodzielNaDwaWiersze(tyt1, t1, t2);
        PodzielNaDwaWiersze(tyt2, t3, t4);
    } else {
        // Cleaned like every quoted text, so no value can end its field.
        const QString typ = CzyscTekstElixir(Fdane.StrZlecaj.ElemSp[5]);
        const QString ident = CzyscTekstElixir(Fdane.StrZlecaj.ElemSp[6]);
        Fdane.wlasne[5] = CzyscTekstElixir(Fdane.wlasne[5]);
        Fdane.wlasne[6] = CzyscTekstElixir(Fdane.wlasne[6]);
        // Limits: the type is exactly one character, the identifier 1-14, the period 1-7, the form
        // 1-6 and the decision at most 23. Each breach adds an error, but the line is still built.
        if (typ.size() != 1)
            Blad(QStringLiteral("Podatki - pusty lub za długi typ identyfikatora płatnika"));
        if (ident.isEmpty() || ident.size() > 14)
            Blad(QStringLiteral("Podatki - pusty lub za długi numer identyfikatora płatnika"));
        if (Fdane.wlasne[5].isEmpty() || Fdane.wlasne[5].size() > 7)
            Blad(QStringLiteral("Podatki - pusty lub za długi identyfikator okresu"));
        if (Fdane.wlasne[6].isEmpty() || Fdane.wlasne[6].size() > 6)
            Blad(QStringLiteral("Podatki - pusty lub za długi symbol formularza"));
        const QString decyzja = CzyscTekstElixir(Fdane.wlasne[7]);
        if (decyzja.size() > 23)
            Blad(QStringLiteral("Podatki - tytuł wykonawczy zawiera więcej niż 23 znaki"));
        // The tax title fills only two lines, so t3 and t4 stay empty.
        TytulPodatkowy(typ + ident, Fdane.wlasne[5], Fdane.wlasne[6], decyzja, t1, t2);
    }
    Fdane.wlasne[1] = PolaczWiersze({t1, t2, t3, t4}, Fsztywny);

    const QString &odb = Fdane.StrOdbior.ElemSp[3], &zlc = Fdane.StrZlecaj.ElemSp[3];
    // Fields 4 and 11 are characters 3 to 10 of the ordering and the recipient account. The last
    // field is "71" for a tax transfer and "51" otherwise.
    QStringList pola{QStringLiteral("110"),
                     data,
                     QString::number(KwotaWGroszach(kwota)),
                     zlc.mid(2, 8),
                     QStringLiteral("0"),
                     WCudzyslowie(zlc),
                     WCudzyslowie(odb),
                     WCudzyslowie(Fdane.StrZlecaj.ElemSp[1]),
                     WCudzyslowie(Fdane.StrOdbior.ElemSp[1]),
                     QStringLiteral("0"),
                     odb.mid(2, 8),
                     WCudzyslowie(Fdane.wlasne[1]),
                     QStringLiteral("\"\""),
                     QStringLiteral("\"\""),
                     WCudzyslowie(podatek ? QStringLiteral("71") : QStringLiteral("51"))};
    // Cleaned as the other quoted texts: a double quote would end the field early.
    const QString spec1 = CzyscTekstElixir(Fparam[pp_ParamSpec1]);
    const QString spec2 = CzyscTekstElixir(Fparam[pp_ParamSpec2]);
    // spec1 is written, even as "", whenever spec2 is present, so spec2 always stays the
    // seventeenth field.
    if (!spec1.isEmpty() || !spec2.isEmpty())
        pola << WCudzyslowie(spec1);
    if (!spec2.isEmpty())
        pola << WCudzyslowie(spec2);
    return pola.join(u',');
}
