#include "database/WierszWyplaty.h"

#include "database/Schematy.h"
#include "database/dostep/Polecenie.h"
#include "database/dostep/ZbiorDanych.h"

#include <type_traits>

namespace {

template <typename Typ>
QVariant ZeroKolumny()
{
    if constexpr (std::is_same_v<Typ, bool>)
        return QStringLiteral("0");
    else
        return 0.0;
}

template <typename Typ>
QVariant Wartosc(const Typ& v)
{
    if constexpr (std::is_same_v<Typ, double>)
        return v;
    else if constexpr (std::is_same_v<Typ, bool>)
        return v ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::is_same_v<Typ, int>)
        return static_cast<qlonglong>(v);
    else if constexpr (std::is_same_v<Typ, QString>)
        return v;
    else if constexpr (std::is_same_v<Typ, TtypPlacy>)
        return v == tp_Nieznana ? QVariant() : QVariant(QString(ZnakTypuPlacy(v)));
    else if constexpr (std::is_same_v<Typ, TwyplataGP>)
        return TekstSposobuWyplaty(v);
    else if constexpr (std::is_same_v<Typ, TskladnikPlacy>)
        return v.TekstZapisu();
    else
        return v.WydajString();
}

template <typename Typ>
void Ustaw(Typ& pole, const QVariant& v)
{
    if constexpr (std::is_same_v<Typ, double>)
        pole = v.toDouble();
    else if constexpr (std::is_same_v<Typ, bool>)
        pole = v.toString() == QLatin1String("1");
    else if constexpr (std::is_same_v<Typ, int>)
        pole = static_cast<int>(v.toLongLong());
    else if constexpr (std::is_same_v<Typ, QString>)
        pole = v.toString();
    else if constexpr (std::is_same_v<Typ, TtypPlacy>)
        pole = TypPlacyZeZnaku(v.toString());
    else if constexpr (std::is_same_v<Typ, TwyplataGP>)
        pole = SposobWyplatyZTekstu(v.toString());
    else if constexpr (std::is_same_v<Typ, TskladnikPlacy>)
        pole.CzytajZeStringu(v.toString(), true);
    else
        pole.LadujString(v.toString());
}

bool CzytanaWFormacie(const TopisPolaPlac& o, int format)
{
    switch (o.zapis) {
    case TkolumnaPola::Brak:
    case TkolumnaPola::Format:
        return false;
    case TkolumnaPola::StaryFormat:
    case TkolumnaPola::StaryZNowym:
        return format < FormatWypDrugi;
    case TkolumnaPola::NowyFormat:
        return format >= FormatWypDrugi;
    default:
        return true;
    }
}

// Calls f(column, value) for every column the record writes.
template <typename F>
void KolumnyZapisu(const TrekordPlac& R, F&& f)
{
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        const QVariant v = WartoscKolumnyWyplaty(R, o);
        if (!v.isValid())
            continue;
        f(o.kolumna, v);
        if (!o.kopia.isEmpty())
            f(o.kopia, v);
    }
    for (const TopisKolumnyBezPola& k : KolumnyWyplatyBezPola())
        if (k.rodzaj == TkolumnaBezPola::Zero)
            f(k.kolumna, QVariant(0.0));
}

bool TakaSama(const QVariant& zapisana, const QVariant& nowa)
{
    if (!zapisana.isValid())
        return false;
    if (nowa.typeId() == QMetaType::QString)
        return zapisana.toString().trimmed() == nowa.toString().trimmed();
    if (nowa.typeId() == QMetaType::Double)
        return zapisana.toDouble() == nowa.toDouble();
    return zapisana.toLongLong() == nowa.toLongLong();
}

} // namespace

const std::vector<TopisKolumnyBezPola>& KolumnyWyplatyBezPola()
{
    using R = TkolumnaBezPola;
    static const std::vector<TopisKolumnyBezPola> kolumny{
        {QStringLiteral("IDWYPLATY"), R::Klucz},  {QStringLiteral("IDLISTY"), R::Klucz},
        {QStringLiteral("ForsujEdit"), R::Ekran}, {QStringLiteral("Komentarz"), R::Ekran},
        {QStringLiteral("OpcjaTypu"), R::Zapas},  {QStringLiteral("PitOsoby"), R::Zapas},
        {QStringLiteral("PitZbior"), R::Zapas},   {QStringLiteral("Skladnik13"), R::Zapas},
        {QStringLiteral("Skladnik14"), R::Zapas}, {QStringLiteral("ProcChorZa"), R::Zero},
        {QStringLiteral("WartChorZa"), R::Zero},  {QStringLiteral("ProcWypaOs"), R::Zero},
        {QStringLiteral("WartWypaOs"), R::Zero},  {QStringLiteral("ProcZdrwZa"), R::Zero},
        {QStringLiteral("WartZdrwZa"), R::Zero},  {QStringLiteral("ProcFpraOs"), R::Zero},
        {QStringLiteral("WartFpraOs"), R::Zero},  {QStringLiteral("Xhhh"), R::Zapas},
        {QStringLiteral("N333"), R::Zapas},       {QStringLiteral("N444"), R::Zapas},
        {QStringLiteral("N555"), R::Zapas},       {QStringLiteral("T888"), R::Zapas},
        {QStringLiteral("T999"), R::Zapas},
    };
    return kolumny;
}

QVariant WartoscKolumnyWyplaty(const TrekordPlac& R, const TopisPolaPlac& o)
{
    if (o.kolumna.isEmpty() || o.zapis == TkolumnaPola::Odczyt)
        return {};
    if (o.zapis == TkolumnaPola::NowyFormat && R.NformatWyp < FormatWypDrugi)
        return {};
    if (o.zapis == TkolumnaPola::StaryZNowym && R.NformatWyp >= FormatWypDrugi)
        return {};
    TrekordPlac& r = const_cast<TrekordPlac&>(R); // only read through the field functions
    return std::visit(
        [&](auto dostep) -> QVariant {
            const auto& pole = dostep(r);
            using Typ = std::remove_cvref_t<decltype(pole)>;
            if (o.zapis == TkolumnaPola::StaryFormat && R.NformatWyp >= FormatWypDrugi)
                return ZeroKolumny<Typ>();
            return Wartosc(pole);
        },
        o.dostep);
}

void CzytajWyplate(const std::function<QVariant(const QString&)>& kolumna, TrekordPlac& R, bool scal)
{
    R.Czysc();
    const auto& opisy = OpisyPolPlac();
    for (const TopisPolaPlac& o : opisy)
        if (o.zapis == TkolumnaPola::Format)
            std::visit([&](auto dostep) { Ustaw(dostep(R), kolumna(o.kolumna)); }, o.dostep);
    R.NformatWyp = DobryFormatWyp(R.NformatWyp);
    for (const TopisPolaPlac& o : opisy)
        if (CzytanaWFormacie(o, R.NformatWyp))
            std::visit([&](auto dostep) { Ustaw(dostep(R), kolumna(o.kolumna)); }, o.dostep);
    for (TopisUbezp& l : R.Ubezpiecze.linie)
        if (!l.Objety)
            l.Czysc();
    if (R.NformatWyp < FormatWypDrugi)
        R.RstarePP.LiczRPUKS();
    R.GotowkaGP = R.DoWyplaty - R.PrzelewGP;
    R.ileSkladn = TskladnikiListy::Rozmiar;
    R.ileAbsenc = TswiadczeListy::Ile;
    R.Scal_SKSW = scal;
    if (scal) {
        R.ScalSkladniki();
        R.ScalAbsSwiadcz();
    }
    R.ZNALEZIONO = true;
}

void CzytajWierszWyplaty(const ZbiorDanych& z, TrekordPlac& R, bool scal)
{
    CzytajWyplate([&](const QString& k) { return z.PoleONazwie(k)->Wartosc(); }, R, scal);
}

void ZapiszWierszWyplaty(const TrekordPlac& R, ZbiorDanych& z)
{
    KolumnyZapisu(R, [&](const QString& k, const QVariant& v) {
        Pole* p = z.PoleONazwie(k);
        if (!TakaSama(p->Wartosc(), v))
            p->UstawWartosc(v);
    });
}

qint64 DopiszWyplate(Polaczenie& baza, qint64 idListy, const TrekordPlac& R)
{
    QString kolumny = QStringLiteral("IDLISTY, IDOSOBY");
    TtekstSQL wartosci = TtekstSQL::Wartosc(idListy) + ", " + TtekstSQL::Wartosc(R.Godnosc.IDosoby);
    KolumnyZapisu(R, [&](const QString& k, const QVariant& v) {
        kolumny += QStringLiteral(", ") + k;
        wartosci += ", " + TtekstSQL::Wartosc(v);
    });
    Polecenie(&baza, " INSERT INTO " + QLatin1String(TBL_WYPLATY) + " (" + kolumny + ") VALUES (" + wartosci + ")")
        .Wykonaj();
    return baza.OstatniKlucz();
}

bool CzytajWyplate(Polaczenie& baza, qint64 idWyplaty, TrekordPlac& R, bool scal)
{
    ZbiorDanych q;
    q.UstawBaze(&baza);
    q.TylkoDoOdczytu = true;
    q.UstawSQL(" SELECT * FROM " + QLatin1String(TBL_WYPLATY) + " WHERE IDWYPLATY = " + TtekstSQL::Wartosc(idWyplaty));
    q.Otworz();
    if (q.Pusty()) {
        R.Czysc();
        return false;
    }
    CzytajWierszWyplaty(q, R, scal);
    return true;
}
