#include "payroll_lists/RokBezWartosci.h"

#include "database/ModulPlace.h"
#include "framework/core/FormatyPL.h"

#include <QSet>

QString TekstRokuBezWartosci(const TparametryPlac& p, int rok)
{
    if (rok <= 0)
        return {};
    const std::vector<TbrakRoku> braki = BrakiRoku(p, rok);
    if (braki.empty())
        return {};
    QString t = QStringLiteral("!Program nie zna jeszcze wartości ustawowych roku %1.|"
                               "Do czasu ich wpisania lista jest liczona według wartości innego roku:|")
                    .arg(rok);
    for (const TbrakRoku& b : braki) {
        QString nazwa = b.nazwa;
        nazwa.remove(QStringLiteral("( * )  "));
        t += QLatin1Char('|') + QStringLiteral("      ") + nazwa
             + (b.progi ? QStringLiteral("  –  progi roku %1").arg(b.zRoku)
                        : QStringLiteral("  –  %1 zł z roku %2").arg(ZloNaStr(b.wartosc)).arg(b.zRoku));
    }
    t += QStringLiteral("||Wartości roku %1 wpisz na planszy \"Opcje i parametry ogólne\" (w oknie listy płac "
                        "\"Ustawienia\" → \"Parametry płacowe\"): na karcie \"Stałe płacowe\", a progi podatku "
                        "na karcie \"Progi podatku\".")
             .arg(rok);
    return t;
}

bool UwagaRokuBezWartosci(TuchwytOkna okno, const TparametryPlac& p, const QString& baza, int idListy, int rok)
{
    // The lists told while the program runs, by the firm's database and the list's key.
    static QSet<QPair<QString, int>> powiedziane;
    const QString tekst = TekstRokuBezWartosci(p, rok);
    if (tekst.isEmpty() || idListy <= 0)
        return false;
    const QPair<QString, int> lista{baza, idListy};
    if (powiedziane.contains(lista))
        return false;
    powiedziane.insert(lista);
    KomunikatOkna(okno, tekst);
    return true;
}

bool UwagaRokuListy(TuchwytOkna okno, TModulPlace& M)
{
    if (!M.TrybListy())
        return false;
    return UwagaRokuBezWartosci(okno, M.ParametryObliczen(), M.FMPstatus.PathFirma, M.FMPstatus.IDpozycji,
                                M.FMPstatus.RokListy);
}
