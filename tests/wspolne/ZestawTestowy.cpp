#include "ZestawTestowy.h"

#include <gtest/gtest.h>

// The widget kit runs under a QApplication; the core kit has no Widgets and
// runs under a QGuiApplication (fonts and painting need no more).
#ifdef ZV_TESTY_OKIEN
#include <QApplication>
using TaplikacjaTestow = QApplication;
#else
#include <QGuiApplication>
using TaplikacjaTestow = QGuiApplication;
#endif

namespace {

TskryptKomunikatow g_skrypt;

class ResetSkryptu : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_skrypt.Wyczysc();
        UstawUslugeKomunikatow(&g_skrypt);
    }
};

} // namespace

int TskryptKomunikatow::Pokaz(const TparDlg& par, TuchwytOkna)
{
    pokazane.push_back({par.pIkona, par.pGrupa, par.pNklaw, par.pNagl, par.pInfo});
    if (odpowiedzi.empty())
        return DomyslnaOdpowiedz(par);
    const int w = odpowiedzi.front();
    odpowiedzi.pop_front();
    return w;
}

void TskryptKomunikatow::Prosty(const QString& tekst, bool blad)
{
    pokazane.push_back({blad ? Tikony::icError : Tikony::icInfo, TGrupy::grpOK, 1, QString(), tekst});
}

void TskryptKomunikatow::Blad(const QString& naglowek, const QString& tekst)
{
    Q_UNUSED(naglowek);
    bledy << tekst;
}

void TskryptKomunikatow::Wyczysc()
{
    odpowiedzi.clear();
    pokazane.clear();
    bledy.clear();
}

TskryptKomunikatow& Skrypt() { return g_skrypt; }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    TaplikacjaTestow app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSkryptu);
    UstawUslugeKomunikatow(&g_skrypt);
    return RUN_ALL_TESTS();
}
