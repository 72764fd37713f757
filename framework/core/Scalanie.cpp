#include "framework/core/Scalanie.h"

#include "framework/core/VirIni.h"

#include <QSet>

QStringList ScalListe(const QStringList& przed, const QStringList& tutaj, const QStringList& teraz)
{
    QStringList wynik;
    for (const QString& e : teraz)
        if ((tutaj.contains(e) || !przed.contains(e)) && !wynik.contains(e))
            wynik << e;
    for (const QString& e : tutaj)
        if (!przed.contains(e) && !wynik.contains(e))
            wynik << e;
    return wynik;
}

namespace {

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
    return wynik.XtrescIni();
}
