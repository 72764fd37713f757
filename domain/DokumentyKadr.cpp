// HR document templates: the "@n" and "@kn" fields of a person and the
// FUN_KADR command block.
#include "domain/JezykDokumentow.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordKadr.h"
#include "domain/Skladniki.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"

// Field 27 is built as the rate with " zł" appended, prefixed by the per-hour label for pay type
// "G" or the per-day label for "D"; any other type gets the bare amount. When the formatted rate
// is empty the field stays empty, with neither unit nor label.
QString TrekordKadr::StawkaNaDokum() const
{
    QString t = ZloNaStr(WynagrStawka).trimmed();
    if (t.isEmpty())
        return t;
    t += QStringLiteral(" zł");
    if (TypWynagrodz == QLatin1String("G"))
        return QStringLiteral("stawka na godzinę:  ") + t;
    if (TypWynagrodz == QLatin1String("D"))
        return QStringLiteral("stawka na dzień:  ") + t;
    return t;
}

// Gives the Nth pay component as its name, a colon and two spaces, then the amount with " zł".
// When SkladnikiKadrZTekstu finds no Nth component the field is empty; a component whose amount
// formats empty keeps only its name and colon. Fields 28, 64 and 65 use N = 1, 2 and 3.
QString TrekordKadr::SkladnNaDokum(const TkatalogSkladnikow& katalog, int N) const
{
    TskladnikPlacy SP;
    if (!SkladnikiKadrZTekstu(katalog, SkladnikiPla, N, SP))
        return QString();
    QString t = SP.SKopis.SKnazwa + QStringLiteral(":  ");
    const QString kwota = ZloNaStr(SP.SKzloty).trimmed();
    if (!kwota.isEmpty())
        t += kwota + QStringLiteral(" zł");
    return t;
}

// Any '@' in the plain text counts, so this is a coarse test: it is also true for templates
// holding only "@k" markers or an '@' used in ordinary text.
bool TrekordKadr::ZawieraPolaKadr(const QString& Plain) { return Plain.contains(QLatin1Char('@')); }

// Fields are appended to pola in the order of the calls below. Numbered fields go through
// TbudowaPol with the HR language. The "@k" fields are appended directly by the k helper. data
// formats a date with DatNaStr, and tak writes "TAK" or "NIE".
TpolaNaDokum TrekordKadr::PolaKadr(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                                   const QString& dataDokumentu) const
{
    TpolaNaDokum pola;
    TbudowaPol b(JezykKadrowy(), pola);
    auto data = [&](int nr, TDataSeryjna d) { b.Tekst(nr, DatNaStr(d)); };
    auto tak = [](bool w) { return w ? QStringLiteral("TAK") : QStringLiteral("NIE"); };
    // k bypasses TbudowaPol: for example, k(15, …) appends a field with marker "@k15", option "T"
    // and the value exactly as given.
    auto k = [&](int nr, const QString& w) {
        TpoleDokum p;
        p.pd_Marker = QStringLiteral("@k") + QString::number(nr);
        p.pd_Opcje = QStringLiteral("T");
        p.pd_Wartosc = w;
        pola.append(p);
    };
    // identity and personal data
    b.Tekst(1, Godnosc.ExNazwis());
    b.Tekst(2, Godnosc.ExImio());
    k(1, Godnosc.ExUrzedo(false, QStringLiteral(" ")));
    // k(2) is k(1)'s value with a space and Imie2 appended, so an empty second name leaves a
    // trailing space.
    k(2, Godnosc.ExUrzedo(false, QStringLiteral(" ")) + QLatin1Char(' ') + Imie2);
    b.Tekst(3, Imie2);
    b.Tekst(4, Ojciec);
    b.Tekst(5, Matka);
    data(6, Urodzony);
    b.Tekst(7, MsceUrodz);
    b.Tekst(60, Kobieta ? QStringLiteral("K") : QStringLiteral("M"));
    b.Tekst(70, NazwRodowe);
    b.Tekst(71, Obywatel);
    b.Tekst(114, StanCywilny);
    b.Tekst(115, Cudzoziemiec);
    // documents
    b.Tekst(96, KodDokum);
    b.Tekst(17, Dowod);
    b.Tekst(30, DowodWydal);
    b.Tekst(20, Paszport);
    b.Tekst(18, Pesel);
    b.Tekst(19, Nip);
    b.Tekst(56, tak(Nierezydent));
    b.Tekst(58, NumIdtZagr);
    b.Tekst(59, NazwaIdtZagr());
    b.Tekst(69, KrajIdtZagr);
    b.Tekst(97, KodWykszt);
    b.Tekst(98, KodZawodu);
    b.Tekst(26, Zawod);
    // address
    b.Tekst(8, Kraj);
    b.Tekst(9, Wojewodz);
    b.Tekst(92, Powiat);
    b.Tekst(15, Kod);
    b.Tekst(10, Miasto);
    b.Tekst(11, Gmina);
    b.Tekst(12, Ulica);
    b.Tekst(13, Dom);
    // Mieszk passes through ZnakPrzedTekstem with '/', as Z_Mieszk does for field 78.
    b.Tekst(14, ZnakPrzedTekstem(Mieszk, QLatin1Char('/')));
    b.Tekst(61, Poczta);
    b.Tekst(68, Skrytka);
    b.Tekst(16, Telefon);
    b.Tekst(93, Email);
    // k(15) and k(16) both come from CalyAdresScal with the same options and 2; only the second
    // argument differs, false here and true for the correspondence block.
    k(15, CalyAdresScal(opcje, false, 2));
    // correspondence address
    b.Tekst(72, Z_Kraj);
    b.Tekst(73, Z_Wojewodz);
    b.Tekst(94, Z_Powiat);
    b.Tekst(79, Z_Kod);
    b.Tekst(74, Z_Miasto);
    b.Tekst(75, Z_Gmina);
    b.Tekst(76, Z_Ulica);
    b.Tekst(77, Z_Dom);
    b.Tekst(78, ZnakPrzedTekstem(Z_Mieszk, QLatin1Char('/')));
    b.Tekst(80, Z_Poczta);
    b.Tekst(81, Z_Skrytka);
    b.Tekst(82, Z_Telefon);
    b.Tekst(95, Z_Email);
    k(16, CalyAdresScal(opcje, true, 2));
    // employment; field 23 before the seniority: an open period stays empty
    b.Tekst(21, JednOrgan);
    b.Tekst(24, CharZatrud);
    b.Tekst(134, CharZatrNaDok());
    b.Tekst(62, CzasPracy);
    data(116, DataUmowy);
    b.Tekst(63, Stanowisko);
    data(22, Zatrudniony);
    data(23, Zwolniony);
    // seniority up to the document date
    {
        // Seniority is counted up to the document date parsed by StrNaDat. Only the years and
        // months become fields 132 and 133; the day count is computed and dropped.
        int lata = 0, mies = 0, dni = 0;
        StazPracyWfirmie(StrNaDat(dataDokumentu), lata, mies, dni);
        b.Liczba(132, lata);
        b.Liczba(133, mies);
    }
    // working time and leave
    b.Tekst(25, EtatUlamekStr());
    // Field 25 holds the working-time fraction as text and field 117 holds it as a number.
    b.Liczba(117, EtatUlamek());
    b.Liczba(118, NormaCPgodz);
    b.Liczba(131, NormaCPminut);
    b.Liczba(119, UrlopBiezacyDni(*this));
    b.Liczba(120, UrlopZaleglyDni(*this));
    // pay
    b.Tekst(121, TypWynagrodz);
    b.Kwota(122, WynagrStawka);
    b.Tekst(27, StawkaNaDokum());
    data(123, DataPrzeszereg);
    b.Tekst(28, SkladnNaDokum(katalog, 1));
    b.Tekst(64, SkladnNaDokum(katalog, 2));
    b.Tekst(65, SkladnNaDokum(katalog, 3));
    b.Tekst(130, ZajecieWynagr);
    // reliefs
    b.Tekst(140, tak(JestUlgaXXlat));
    b.Tekst(148, NazwaZwolnieniaPit(RodzajUlgInne, false, true));
    // PPK
    b.Liczba(141, ProcentPPKzak);
    b.Liczba(142, ProcentPPKoso);
    b.Liczba(143, ProcPPKdodZak);
    b.Liczba(144, ProcPPKdodOso);
    data(145, DataPrzystPPK);
    data(146, DataRezygnPPK);
    b.Tekst(147, EwidencjaPPK);
    // medical checks and training
    data(124, BadaniaData);
    data(125, BadaniaNast);
    b.Tekst(126, BadaniaTyp);
    data(127, SzkolenieData);
    data(128, SzkolenieNast);
    b.Tekst(129, SzkolenieTyp);
    // insurance
    b.Tekst(84, KodZglosz1);
    b.Tekst(85, KodZglosz2);
    b.Tekst(86, KodZglosz3);
    b.Tekst(87, TytulUbezp());
    data(106, DataObowUspole);
    data(107, DataObowUzdrow);
    data(108, DataDobrUemeryt);
    data(109, DataDobrUrentow);
    data(110, DataDobrUchorob);
    data(111, DataDobrUzdrowo);
    data(113, DataWyrejUbezp);
    // bank, tax office, health-fund branch
    b.Tekst(29, RRbank.Nazwa);
    b.Tekst(31, Konto);
    b.Tekst(50, RRskarb.Nazwa);
    b.Tekst(51, RRskarb.Miasto);
    b.Tekst(52, RRskarb.Ulica);
    b.Tekst(53, RRskarb.Dom);
    b.Tekst(54, RRskarb.Kod);
    b.Tekst(90, RRodNFZ.Nazwa);
    // user-defined fields
    b.Tekst(32, WlasneDane[10]);
    for (int i = 1; i <= 9; ++i)
        b.Tekst(32 + i, WlasneDane[i]);
    for (int i = 1; i <= 8; ++i)
        data(41 + i, WlasneData[i]);
    // The two numeric user values are written as text through FloNaStr, not as numbers through
    // b.Liczba.
    b.Tekst(66, FloNaStr(WlasneCyfry[1]));
    b.Tekst(67, FloNaStr(WlasneCyfry[2]));
    // the document date
    b.Tekst(299, dataDokumentu);
    return pola;
}

void TrekordKadr::WstawPolaKadr(const TkatalogSkladnikow& katalog, const TopcjeAdresu& opcje,
                                const QString& dataDokumentu, QStringList& Tresc, const QString& Plain) const
{
    // The field list is rebuilt on every call, and no component sums are given (nullptr), unlike
    // the payroll variant.
    WypelnijSzablon(JezykKadrowy(), PolaKadr(katalog, opcje, dataDokumentu), nullptr, Tresc, Plain);
}
