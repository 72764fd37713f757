/*
 * Tests the Style module: value and icon scaling by PPI, the warning texts for resolution,
 * scaling, colour depth and system version, the style table, reading the SzataGraf section of
 * Program.ini, the modes of a style change, rollback when a change fails, restoring the look after
 * desktop changes, and the colours and font styles of information labels. The fixture's
 * TszataGrafTestowa restores the SzataGraf settings a test changes, and its Ustaw sets a saved
 * style number and two flags that decide whether a warning asks to continue. Shown messages are
 * recorded by Skrypt().
 */
#include "framework/ui/Style.h"

#include "framework/ui/PasekAkcji.h"

#include "ZestawTestowy.h"
#include "SzataGrafTestowa.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Compares red, green and blue only, ignoring alpha.
bool TenSamStyle(const QColor& a, const QColor& b) { return (a.rgb() & 0xFFFFFFu) == (b.rgb() & 0xFFFFFFu); }

void PrzetworzZdarzenia()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Restores the "SzataGraf" settings a test changes.
class Styl : public ::testing::Test {
protected:
    // A member lives exactly as long as the test, so the settings come back when each test ends.
    const TszataGrafTestowa szata;
};
} // namespace

TEST_F(Styl, SkalowanieWartosciIIkon)
{
    // Values are scaled by ppi / 96 and rounded: 10 at 144 gives 15, 11 at 120 gives 13.75 and so
    // 14, 13 at 168 gives 22.75 and so 23. At 72 ppi 10 stays 10, so values never shrink.
    struct { int wartosc, ppi, oczek; } przypadki[] = {
        {10, 144, 15}, {11, 120, 14}, {5, 120, 6}, {10, 96, 10}, {10, 72, 10}, {13, 168, 23}, {0, 144, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SkalujWartoscPPI(p.wartosc, p.ppi), p.oczek) << p.wartosc << " @ " << p.ppi;
    // 19 at 144 ppi is 28.5, and the icon size comes out as 28, while 20 scales exactly to 30.
    EXPECT_EQ(SkalujIkonePPI(19, 144), 28); // not 29
    EXPECT_EQ(SkalujIkonePPI(19, 96), 19);
    EXPECT_EQ(SkalujIkonePPI(20, 144), 30);
    // Percentages follow ppi / 96: 120 gives 125 and 144 gives 150, and 72 gives 100, never less.
    EXPECT_EQ(ProcentSkalowaniaPPI(120), 125);
    EXPECT_EQ(ProcentSkalowaniaPPI(144), 150);
    EXPECT_EQ(ProcentSkalowaniaPPI(96), 100);
    EXPECT_EQ(ProcentSkalowaniaPPI(72), 100);
    // The offscreen screen is not scaled; widget sizes are left as designed.
    int ppi = 0;
    // With no widget DajPPI reports false and leaves ppi at 96.
    EXPECT_FALSE(DajPPI(nullptr, ppi));
    EXPECT_EQ(ppi, 96);
    EXPECT_EQ(SkalujWartosc(37), 37);
    EXPECT_EQ(WysokoscCzcionkiSiatki(), -11);
}

TEST_F(Styl, RozdzielczoscEkranu)
{
    const QString zaDuza = QString::fromUtf8(
        "!Rozdzielczość ekranu jest wyższa niż zalecana.||Stosuj  mniejszą  rozdzielczości,  która oferuje|duże "
        "elementy  i  dobrze widoczne czcionki.    ||Uwaga - zmiany dokonaj po zamknięciu programu.|||");
    const QString zaMala = QString::fromUtf8(
        "XRozdzielczość ekranu jest za mała dla programu.||Niektóre elementy plansz pozostaną niewidoczne. "
        "|Koniecznie ustaw wyższą rozdzielczość ekranu ! |||            Czy mimo wszystko kontynuować ?");
    // At 150 % the screen is measured in unscaled pixels, so 2560 x 1440 counts as 1706 x 960. At
    // 125 %, 1200 x 1024 counts as 960 x 819 and is not too small, while 1199 gives 959 and is.
    struct { int w, h, procent; bool duza, mala; } przypadki[] = {
        {2560, 1440, 150, false, false}, // counts as 1706 x 960
        {1920, 1200, 100, false, false}, // both dimensions must exceed the limits
        {1920, 1080, 100, false, false}, {2560, 1440, 100, true, false}, {3840, 2160, 100, true, false},
        {1280, 700, 100, false, true},   {959, 800, 100, false, true},   {1280, 1024, 125, false, false},
        {1200, 1024, 125, false, false}, // 960 x 819
        {1199, 1024, 125, false, true}, // 959 x 819
    };
    for (const auto& p : przypadki) {
        QString tekst;
        // Starts true so each case must set the flag itself.
        bool mala = true;
        SprawdzRozdzielczosc(tekst, mala, QSize(p.w, p.h), p.procent);
        EXPECT_EQ(mala, p.mala) << p.w << "x" << p.h;
        EXPECT_EQ(tekst, p.duza ? zaDuza : (p.mala ? zaMala : QString())) << p.w << "x" << p.h;
    }
}

TEST_F(Styl, TekstySkalowaniaKolorowIWindows)
{
    QString tekst;
    // With the flag false there is no text even at 150 %; with it true the text names the
    // percentage given.
    SprawdzSkalowanie(tekst, false, 150);
    EXPECT_TRUE(tekst.isEmpty());
    SprawdzSkalowanie(tekst, true, 125);
    EXPECT_EQ(tekst,
              QString::fromUtf8(
                  "!UWAGA - Ustawiono skalowanie ekranu na:  125% !||Skalowanie jest zawsze niedokładne  i niektóre|"
                  "elementy plansz mogą  funkcjonować  wadliwie.||Czytaj o skalowaniu w dokumentacji:|\"Opis ogólny - "
                  "Praca ze skalowanym ekranem\"||Możesz anulować uruchomienie i w ustawieniach ekranu:|        – "
                  "ustawić standardowe skalowanie:  100 %  |        – ustawić mniejszą rozdzielczość ekranu.  |Więcej "
                  "w cytowanym powyżej rozdziale dokumentacji.|||                  Czy mimo wszystko kontynuować ?"));

    const QString kolory16 = QString::fromUtf8(
        "XEkran ustawiono w tryb zbyt małej liczby kolorów|High Color- 16 Bit.  Program wymaga maksymalnej  |liczby "
        "kolorów  - trybu  True Color - 32 Bit.   ||Zmień tryb na właściwy (po zamknięciu programu). |");
    const QString pytanie = QString::fromUtf8(
        "Jeśli tego nie zrobisz, elementy graficzne będą  |zniekształcone lub nawet nieczytelne.           ||Czy "
        "mimo wszystko kontynuować uruchomienie ?");
    bool dalej = false;
    TfaktyEkranu ekran;
    ekran.JestEkranPonad16Bit = false;
    ekran.JestEkran16Bit = true;
    // With the second flag of Ustaw set, a 16-bit screen gives the warning plus the question and
    // lets the program go on; without it, only the warning and no going on.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, true, false));
    SprawdzLiczbeKolorow(tekst, dalej, ekran);
    EXPECT_EQ(tekst, kolory16 + pytanie);
    EXPECT_TRUE(dalej);
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, false));
    SprawdzLiczbeKolorow(tekst, dalej, ekran);
    EXPECT_EQ(tekst, kolory16);
    EXPECT_FALSE(dalej);
    // Below 16 bits the text mentions 256 colours and asks nothing, and going on is refused even
    // with the flag set.
    ekran.JestEkran16Bit = false;
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, true, false));
    SprawdzLiczbeKolorow(tekst, dalej, ekran);
    EXPECT_EQ(tekst, QString::fromUtf8("XEkran ustawiono w tryb zbyt małej liczby kolorów|( 256 lub mniej ).  Program "
                                       "wymaga maksymalnej   |liczby kolorów  - trybu  True Color - 32 Bit.   ||Zmień "
                                       "tryb na właściwy (po zamknięciu programu). |"));
    EXPECT_FALSE(dalej);

    // Here the system is always supported and true colour; the texts stay
    // readable for an unsupported one.
    InicjujStylAplikacji(true);
    SprawdzLiczbeKolorow(tekst, dalej);
    EXPECT_TRUE(tekst.isEmpty());
    EXPECT_TRUE(dalej);
    SprawdzWersjeWindows(tekst, dalej);
    EXPECT_TRUE(tekst.isEmpty());
    EXPECT_TRUE(dalej);
    EXPECT_TRUE(StylSystemuWlaczony());
    // A copy of the real facts marked unsupported shows the system text, which must not be empty
    // for the message to be checked.
    TfaktyEkranu system = FaktyEkranu();
    system.JestSystemWspierany = false;
    ASSERT_FALSE(system.TekstSystemuAktualny.isEmpty());
    // The third flag of Ustaw decides whether the system warning asks to continue; without it the
    // text ends with a refusal and going on is false.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, true));
    SprawdzWersjeWindows(tekst, dalej, system);
    EXPECT_EQ(tekst, QString::fromUtf8("XChcesz uruchomić program w systemie:|") + system.TekstSystemuAktualny +
                         QString::fromUtf8("||Program wymaga jednej z wersji systemu:|Windows  11 / 10||Czy mimo "
                                           "wszystko uruchomić program ?"));
    EXPECT_TRUE(dalej);
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, false));
    SprawdzWersjeWindows(tekst, dalej, system);
    EXPECT_TRUE(tekst.endsWith(QString::fromUtf8("||Uruchomienie programu nie jest możliwe")));
    EXPECT_FALSE(dalej);
}

TEST_F(Styl, TabelaStylow)
{
    // 7, past the four entries, gives sa_Lazurowy, and 0 gives sa_SzarNieb.
    EXPECT_EQ(DajOpisStylu(7).stylAp, sa_Lazurowy);
    EXPECT_EQ(DajOpisStylu(0).stylAp, sa_SzarNieb);
    EXPECT_EQ(DajOpisStylu(2).snazwa, QStringLiteral("qvx_cday"));
    EXPECT_EQ(DajOpisStylu(2).sopis, QString::fromUtf8("Styl – \"Jasny dzień\""));
    EXPECT_EQ(ZnajdzStylVcl(QStringLiteral("qvx_lazu")).stylAp, sa_Lazurowy);
    // Names are matched exactly, case included; an unmatched name falls back to sa_SzarNieb.
    EXPECT_EQ(ZnajdzStylVcl(QStringLiteral("QVX_LAZU")).stylAp, sa_SzarNieb); // exact names only
    EXPECT_EQ(ZnajdzStylVcl(QStringLiteral("brak")).stylAp, sa_SzarNieb);
    QStringList lista;
    ListaStylow(lista);
    ASSERT_EQ(lista.size(), 4);
    EXPECT_EQ(lista[0], QString::fromUtf8("BRAK stylu – \"Naturalny system\""));
    EXPECT_EQ(lista[1], QString::fromUtf8("Styl – \"Szaro niebieski\""));
    EXPECT_EQ(lista[3], QString::fromUtf8("Styl – \"Lazurowy relaks\""));
}

TEST_F(Styl, StylZProgramIniZmieniaPaleteOkna)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("Program.ini"));
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // NrStyluVCL also appears in [Inne] and [Dalej], so only the value in [SzataGraf] may
        // count; spaces round the equals sign and a comment line are accepted there.
        f.write("[Inne]\r\nNrStyluVCL=1\r\n[SzataGraf]\r\n; wybrany styl\r\nNrStyluVCL = 2\r\nKolorPytaj=1\r\n"
                "WinZapytaj=tak\r\n[Dalej]\r\nNrStyluVCL=3\r\n");
    }
    // Settings are reset first so the values checked come from the file.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, false));
    ASSERT_TRUE(CzytajSzateGraf(sciezka));
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 2);
    EXPECT_TRUE(WygladAplikacji.KolorPytaj);
    EXPECT_FALSE(WygladAplikacji.WinZapytaj); // only "1" and "0" count

    QWidget okno;
    okno.resize(40, 30);
    okno.setAutoFillBackground(true);
    okno.show();
    // Applying the saved number 2 shows no message and switches to sa_JasDzien with the qvx_cday
    // name.
    ASSERT_TRUE(UstawStylVCLzapisany(WygladAplikacji.NrStyluVCL));
    PrzetworzZdarzenia();
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(WygladAplikacji.Styl, sa_JasDzien);
    EXPECT_TRUE(WygladAplikacji.StylVclAktywny);
    EXPECT_TRUE(JestStylJasDzien());
    QString nazwa;
    EXPECT_TRUE(DajNazweStyluVcl(nazwa));
    EXPECT_EQ(nazwa, QStringLiteral("qvx_cday"));
    EXPECT_TRUE(TenSamStyle(okno.palette().color(QPalette::Window), KolorZTabeli(14, 4)));
    EXPECT_TRUE(TenSamStyle(WygladAplikacji.KolorTla, KolorZTabeli(14, 4)));
    EXPECT_TRUE(TenSamStyle(WygladAplikacji.KolorPolaEdycji[0], KolorZTabeli(14, 4)));
    EXPECT_TRUE(TenSamStyle(WygladAplikacji.KolorPolaEdycji[1], Qt::white));
    EXPECT_TRUE(TenSamStyle(WygladAplikacji.KolorPolaInfo[0], KolorZTabeli(39, 4)));
    QImage obraz(okno.size(), QImage::Format_RGB32);
    // Rendering checks the painted background too, not just the palette.
    okno.render(&obraz);
    EXPECT_TRUE(TenSamStyle(obraz.pixel(20, 15), KolorZTabeli(14, 4)));

    // Another number in the file, read with a byte-order mark and other case.
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A byte-order mark, lower-case section and key names and bare \n line ends are accepted.
        f.write("\xEF\xBB\xBF[szatagraf]\nnrstyluvcl=3\n");
    }
    ASSERT_TRUE(CzytajSzateGraf(sciezka));
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 3);
    ASSERT_TRUE(UstawStylVCLzapisany(WygladAplikacji.NrStyluVCL));
    PrzetworzZdarzenia();
    EXPECT_TRUE(TenSamStyle(okno.palette().color(QPalette::Window), KolorZTabeli(14, 5)));
    EXPECT_EQ(WygladAplikacji.Styl, sa_Lazurowy);

    // A missing file reports false.
    EXPECT_FALSE(CzytajSzateGraf(katalog.filePath(QStringLiteral("brak.ini"))));
}

TEST_F(Styl, TrybyZmianyStylu)
{
    QString blad;
    // Mode 2 with no saved style and a plain look available does nothing.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, false));
    // Mode 2 with saved number 0 and both flags cleared changes nothing and leaves no error; mode
    // 1 here does nothing as well.
    EXPECT_FALSE(ZmienStylVcl(3, 2, blad));
    EXPECT_TRUE(blad.isEmpty());
    EXPECT_TRUE(UstawStylVcl(0, 2, blad));
    EXPECT_FALSE(ZmienStylVcl(3, 1, blad)); // mode 1 acts only without a plain look
    // Any other mode always acts.
    EXPECT_TRUE(ZmienStylVcl(1, 0, blad));
    EXPECT_EQ(WygladAplikacji.Styl, sa_SzarNieb);
    EXPECT_TRUE(ZmienStylVcl(1, 0, blad)); // already in force
    EXPECT_TRUE(blad.isEmpty());
    // Mode 2 with a saved number takes the saved number.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(3, false, false));
    EXPECT_TRUE(UstawStylVcl(1, 2, blad));
    EXPECT_EQ(WygladAplikacji.Styl, sa_Lazurowy);
    EXPECT_TRUE(TenSamStyle(QApplication::palette().color(QPalette::Button), KolorZTabeli(14, 5)));
}

namespace {
// Replaces the application style the moment the next palette arrives: a style
// change that does not hold.
class TpsujStyl : public QObject {
public:
    // Armed once: the first application palette change swaps in another Qt style and disarms, so
    // the style change under way does not hold.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (uzbrojony && e->type() == QEvent::ApplicationPaletteChange) {
            uzbrojony = false;
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        }
        return QObject::eventFilter(o, e);
    }
    bool uzbrojony = true;
};
} // namespace

TEST_F(Styl, NieudanaZmianaPrzywracaPoprzedniStyl)
{
    QString blad;
    ASSERT_TRUE(ZmienStylVcl(1, 0, blad));
    TpsujStyl psuj;
    qApp->installEventFilter(&psuj);
    // The failed change returns false with an error naming the style and leaves style 1 in force:
    // its name, flags, palette, style sheet and TnowySPA all stay.
    EXPECT_FALSE(ZmienStylVcl(3, 0, blad));
    qApp->removeEventFilter(&psuj);
    EXPECT_FALSE(psuj.uzbrojony);
    EXPECT_EQ(blad, QString::fromUtf8("XBłąd 2 ładowania stylu graficznego: Styl – \"Lazurowy relaks\""));
    QString nazwa;
    EXPECT_TRUE(DajNazweStyluVcl(nazwa));
    EXPECT_EQ(nazwa, DajOpisStylu(1).snazwa);
    EXPECT_TRUE(WygladAplikacji.StylVclAktywny);
    EXPECT_EQ(WygladAplikacji.Styl, sa_SzarNieb);
    EXPECT_EQ(QApplication::palette(), PaletaStylu(sa_SzarNieb));
    EXPECT_EQ(qApp->styleSheet(), ArkuszStylu(sa_SzarNieb));
    EXPECT_TRUE(qobject_cast<TnowySPA*>(QApplication::style()) != nullptr ||
                QApplication::style()->findChild<TnowySPA*>() != nullptr);
}

TEST_F(Styl, ZmianaMotywuNieKonczyProgramuAWygladWraca)
{
    // A shown window is needed because style and palette changes reach the program through its
    // windows.
    QWidget okno; // style changes reach the program through its windows
    okno.show();
    QString blad;
    ASSERT_TRUE(ZmienStylVcl(1, 0, blad));
    const QPalette nasza = PaletaStylu(sa_SzarNieb);
    ASSERT_EQ(QApplication::palette(), nasza);

    // The desktop changes the palette: ours comes back.
    QApplication::setPalette(QPalette(Qt::darkRed));
    PrzetworzZdarzenia();
    EXPECT_EQ(QApplication::palette(), nasza);

    // The desktop replaces the style: ours comes back, and the style stays.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    PrzetworzZdarzenia();
    EXPECT_EQ(QApplication::palette(), nasza);
    EXPECT_TRUE(qobject_cast<TnowySPA*>(QApplication::style()) != nullptr ||
                qobject_cast<TnowySPA*>(QApplication::style()->findChild<TnowySPA*>()) != nullptr);
    EXPECT_TRUE(TenSamStyle(okno.palette().color(QPalette::Window), KolorZTabeli(14, 3)));
    // Called with false, the current style is kept.
    InicjujStylAplikacji(false);
    EXPECT_EQ(WygladAplikacji.Styl, sa_SzarNieb);
    EXPECT_TRUE(WygladAplikacji.StylVclAktywny);

    // The plain look's palette is column 1 on the fixed system colours.
    const QPalette zwykla = PaletaStylu(sa_Win10nor);
    EXPECT_TRUE(TenSamStyle(zwykla.color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0)));
    EXPECT_NE(zwykla, nasza);
}

TEST_F(Styl, KoloryIStyleEtykietInformacyjnych)
{
    using T = TrekordInfoFont;
    QString blad;
    ASSERT_TRUE(ZmienStylVcl(2, 0, blad));
    const QColor inny(1, 2, 3);
    // Each case gives a label style, the green and pure flags, and the expected colour: styl_Inny
    // returns the colour passed in, styl_Brak gives black, and styl_H_poklik changes with the
    // flags.
    struct { T::TstylInfoFont styl; bool green, pure; QColor oczek; } kolory[] = {
        {T::styl_info0, false, false, KolorZTabeli(46, 4)}, {T::styl_info1, false, false, KolorZTabeli(43, 4)},
        {T::styl_info2, false, false, KolorZTabeli(44, 4)}, {T::styl_Uwaga, false, false, KolorZTabeli(45, 4)},
        {T::styl_Tytul, false, false, KolorZTabeli(48, 4)}, {T::styl_Green, false, false, KolorZTabeli(47, 4)},
        {T::styl_H_zakaz, false, false, KolorSystemowySzaryTekst()},
        {T::styl_H_normal, false, false, KolorZTabeli(76, 4)}, {T::styl_H_wskaz, true, false, KolorZTabeli(81, 4)},
        {T::styl_H_nacisk, false, true, Qt::black},          {T::styl_H_poklik, false, true, KolorZTabeli(79, 4)},
        {T::styl_H_poklik, true, false, KolorZTabeli(83, 4)}, {T::styl_Inny, false, false, inny},
        {T::styl_Brak, false, false, Qt::black},
    };
    for (const auto& k : kolory)
        EXPECT_TRUE(TenSamStyle(T::DajKolorInfo(k.styl, inny, k.green, k.pure), k.oczek)) << int(k.styl);

    // Italic is passed as the base style, and each case shows which label styles keep, drop or add
    // to it.
    const int ital = fsItalic;
    EXPECT_EQ(T::DajStyleInfo(T::styl_H_poklik, ital, false, false), fsBold);
    EXPECT_EQ(T::DajStyleInfo(T::styl_H_normal, ital, false, false), fsUnderline);
    EXPECT_EQ(T::DajStyleInfo(T::styl_H_wskaz, ital, true, false), fsUnderline | fsBold);
    EXPECT_EQ(T::DajStyleInfo(T::styl_H_zakaz, ital, true, true), fsBold);
    EXPECT_EQ(T::DajStyleInfo(T::styl_Brak, ital, true, false), fsBrak);
    EXPECT_EQ(T::DajStyleInfo(T::styl_Tytul, ital, false, false), fsItalic | fsBold);
    EXPECT_EQ(T::DajStyleInfo(T::styl_info1, ital, true, false), fsItalic);

    // Only the H styles count as HTML styles; styl_H_poklik is active unless its second argument
    // is true, and styl_H_wskaz is the one checked that does not keep the normal cursor.
    EXPECT_TRUE(T::ToStylHtml(T::styl_H_zakaz));
    EXPECT_FALSE(T::ToStylHtml(T::styl_Green));
    EXPECT_FALSE(T::ToCzynnyHtml(T::styl_H_zakaz, false));
    EXPECT_TRUE(T::ToCzynnyHtml(T::styl_H_poklik, false));
    EXPECT_FALSE(T::ToCzynnyHtml(T::styl_H_poklik, true));
    EXPECT_FALSE(T::KursorZwykly(T::styl_H_wskaz));
    EXPECT_TRUE(T::KursorZwykly(T::styl_H_poklik));
    EXPECT_TRUE(T::KursorZwykly(T::styl_info0));
}
