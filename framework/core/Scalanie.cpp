/*
 * Merges three versions of shared data on a save: what was stored when editing began, what this
 * workstation made of it, and what is stored now. ScalListe handles lists of names. ScalIni reads
 * INI texts through TvirIni and collects the keys changed on both sides, which KomunikatKonfliktu
 * and LiniaKonfliktu turn into the refusal text.
 */
#include "framework/core/Scalanie.h"

#include "framework/core/PorzadekPL.h"
#include "framework/core/VirIni.h"

#include <QSet>

QStringList ScalListe(const QStringList& przed, const QStringList& tutaj, const QStringList& teraz,
                      bool bezWielkosciLiter)
{
    // When case is ignored, names compare by their upper-case form, and the first spelling added
    // is the one kept.
    const auto klucz = [bezWielkosciLiter](const QString& e) { return bezWielkosciLiter ? UpperPL(e) : e; };
    const auto klucze = [&klucz](const QStringList& l) {
        QStringList k;
        for (const QString& e : l)
            k << klucz(e);
        return k;
    };
    const QStringList p = klucze(przed), t = klucze(tutaj);
    QStringList wynik, byly;
    const auto dodaj = [&](const QString& e) {
        if (!byly.contains(klucz(e))) {
            byly << klucz(e);
            wynik << e;
        }
    };
    if (teraz == przed) {
        for (const QString& e : tutaj)
            dodaj(e);
        return wynik;
    }
    // Example: przed [a,b], tutaj [a,c], teraz [a,b,d]. Here a stays because it was kept here, b
    // goes because it was removed here, and d stays because it was added elsewhere. The next loop
    // then appends c, giving [a,d,c].
    for (const QString& e : teraz)
        if (t.contains(klucz(e)) || !p.contains(klucz(e)))
            dodaj(e);
    for (const QString& e : tutaj)
        if (!p.contains(klucz(e)))
            dodaj(e);
    return wynik;
}

namespace {

// A missing key is nullopt, not an empty text, so deleting a key counts as a change even when its
// value was empty.
std::optional<QString> Wartosc(const TvirIni& ini, const QString& sekcja, const QString& klucz)
{
    if (!ini.ValueExists(sekcja, klucz))
        return std::nullopt;
    return ini.ReadString(sekcja, klucz, QString());
}

} // namespace

QString ScalIni(const QString& przed, const QString& moje, const QString& teraz, std::vector<TkonfliktIni>& konflikty)
{
    const TvirIni p(zTekstuIni, przed), m(zTekstuIni, moje);
    TvirIni wynik(zTekstuIni, teraz);
    wynik.setXbezZapisu(true);
    // Every key either side holds, once, in the order this workstation's text has them.
    QSet<QString> byly;
    // Visiting przed too reaches the keys this workstation deleted, which moje no longer lists.
    for (const TvirIni* ini : {&m, &p}) {
        QStringList sekcje;
        ini->ReadSections(sekcje);
        for (const QString& s : sekcje) {
            QStringList klucze;
            ini->ReadSection(s, klucze);
            for (const QString& k : klucze) {
                const QString nazwa = QString(s + u'\n' + k).toCaseFolded();
                if (k == TvirIni::KluczKomentarza || byly.contains(nazwa))
                    continue;
                byly.insert(nazwa);
                const std::optional<QString> bylo = Wartosc(p, s, k), jest = Wartosc(m, s, k);
                if (bylo == jest)
                    continue; // left alone here
                const std::optional<QString> zapisana = Wartosc(wynik, s, k);
                if (zapisana == jest)
                    continue;
                // The key was changed on both sides to different values. With przed x=1, moje x=2
                // and teraz x=3, the conflict records zapisana "3" and tutaj "2", and x is left as
                // stored.
                if (zapisana != bylo) {
                    konflikty.push_back({s, k, zapisana, jest});
                    continue;
                }
                if (jest)
                    wynik.WriteString(s, k, *jest);
                else
                    wynik.DeleteKey(s, k);
            }
        }
    }
    return wynik.Xzmieniono() ? wynik.XtrescIni() : teraz;
}

QString KomunikatKonfliktu(const QString& coZapisano, const QStringList& linie)
{
    return QStringLiteral("Rekord zmieniony przez innego użytkownika - w międzyczasie na innym stanowisku %1, które "
                          "zmieniono także tutaj:\r\n")
               .arg(coZapisano)
           + linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\nNie zapisano żadnej zmiany.");
}

QString LiniaKonfliktu(const QString& nazwa, const QString& zapisana, const QString& tutaj)
{
    return QStringLiteral("   %1   (zapisano: %2,  tutaj: %3)").arg(nazwa, zapisana, tutaj);
}
