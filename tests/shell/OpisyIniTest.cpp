// The raw editor of the settings texts on a data folder shared by several
// workstations: a save never wipes what another one stored meanwhile.
#include "DzisTestowy.h"
#include "../database/InneStanowisko.h"
#include "OkienkaTestowe.h"
#include "OknaAkcji.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/ParametryPlac.h"
#include "domain/StaleRoczne.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/VirIni.h"
#include "framework/ui/IniGrid.h"
#include "shell/OpisyIni.h"
#include "shell/ParametryObliczen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <algorithm>
#include <functional>

namespace {

class OpisyIniTest : public FolderZBazaTechn {
protected:
    void SetUp() override
    {
        FolderZBazaTechn::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    // The document chosen in the settings texts window, edited with its
    // EDYTOR button: wTrakcie runs while the editor is open, dopisek is typed
    // as a last line (none: the editor is closed untouched). The store
    // question gets its default answer, OK. Returns the editor's text as it
    // was closed.
    QString Edytuj(TparamIni p, const QString& dopisek, const std::function<void()>& wTrakcie = {})
    {
        bool edytor = false;
        QString tekst;
        const bool okno = OknoAkcji<TdokumIni>(FirmaTestu(), "ACdokumTxt", [&](TdokumIni* d) {
            const auto& kolejnosc = KolejnoscParamIni();
            const auto i = std::find(kolejnosc.begin(), kolejnosc.end(), p) - kolejnosc.begin();
            d->rgDokument.rButton(static_cast<int>(i))->setChecked(true);
            PrzyModalnymGdy([](QWidget* w) { return qobject_cast<Tedytorek*>(w) != nullptr; },
                            [&](QWidget* w) {
                                edytor = true;
                                if (wTrakcie)
                                    wTrakcie();
                                auto* e = static_cast<Tedytorek*>(w);
                                if (!dopisek.isEmpty()) {
                                    QTextCursor k(e->Redyt->document());
                                    k.movePosition(QTextCursor::End);
                                    k.insertText(e->Redyt->document()->isEmpty() ? dopisek : u'\n' + dopisek);
                                }
                                tekst = e->Redyt->toPlainText();
                                e->close();
                            });
            d->BtnEdytor->click();
        });
        EXPECT_TRUE(okno);
        EXPECT_TRUE(edytor);
        return tekst;
    }
    QString Zapisany(TparamIni p) { return modul->Dok_WydajTT_Param(p); }
    static QString Schowek() { return QGuiApplication::clipboard()->text(); }
    // The lines of a text, empty ones at its end left out.
    static QStringList LinieTekstu(const QString& tekst)
    {
        QStringList l;
        TekstNaListe(tekst, l, true);
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    static bool OdmowaZapisu(const QString& tytul)
    {
        if (Skrypt().pokazane.empty())
            return false;
        const ZapisKomunikatu& k = Skrypt().pokazane.back();
        return k.ikona == Tikony::icError
               && k.tekst.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika"))
               && k.tekst.contains(u'"' + tytul + u'"') && k.tekst.contains(QStringLiteral("skopiowano do schowka"));
    }
};

// A clerk on another workstation types 2027's minimum wage in "Stałe płacowe"
// and confirms it while the administrator has the parameters open in the raw
// editor.
void PotwierdzPlaceMinimalna2027(TModulBazy& baza, double kwota)
{
    TparametryPlac p = DomyslneParametryPlac();
    TodsetkiPlac o;
    TkatalogSkladnikow k;
    TopisParametry okno(nullptr, baza, p, o, k, 2, QString(), FirmaTestu().Uzytkownik());
    CzytajParametry(baza, p, o, k);
    okno.Laduj();
    TopisIni w = okno.Siatki[1]->WydajOpis(KluczStalejRoku(TstalaRoku::MiniWynagr, 2027));
    ASSERT_FALSE(w.Klucz.isEmpty());
    w.FloParam = kwota;
    okno.Siatki[1]->NotujWart(w);
    okno.Przyjmij();
}

QString PlacaMinimalna2027(const QString& tekst)
{
    return TvirIni(zTekstuIni, tekst)
        .ReadString(SekcjaGrupy(1), KluczStalejRoku(TstalaRoku::MiniWynagr, 2027), QString());
}

} // namespace

// The save finds the document changed since the editor opened: nothing is
// stored, the administrator reads why and finds the edited text on the
// clipboard; opened again, the editor shows the other value and the edit
// typed again is stored beside it.
TEST_F(OpisyIniTest, TheRawEditorDoesNotWipeAMinimumWageConfirmedMeanwhile)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    const QString tytul = OpisParamIni(TparamIni::WartosciIni).Tytul;
    const QString dopisek = QStringLiteral("; sprawdził administrator");
    const QString przed = Zapisany(TparamIni::WartosciIni);
    ASSERT_EQ(PlacaMinimalna2027(przed), QString());
    TinneStanowisko b;
    QString poB;
    Edytuj(TparamIni::WartosciIni, dopisek, [&] {
        PotwierdzPlaceMinimalna2027(*b.modul, 5000.00);
        poB = Zapisany(TparamIni::WartosciIni);
    });
    ASSERT_EQ(PlacaMinimalna2027(poB), QStringLiteral("5000"));
    EXPECT_TRUE(OdmowaZapisu(tytul)) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
    EXPECT_EQ(Zapisany(TparamIni::WartosciIni), poB);
    EXPECT_EQ(LinieTekstu(Schowek()), LinieTekstu(przed) + QStringList{dopisek});

    Skrypt().Wyczysc();
    Edytuj(TparamIni::WartosciIni, dopisek);
    const QString po = Zapisany(TparamIni::WartosciIni);
    EXPECT_EQ(PlacaMinimalna2027(po), QStringLiteral("5000"));
    EXPECT_EQ(LinieTekstu(po), LinieTekstu(poB) + QStringList{dopisek});
    EXPECT_FALSE(OdmowaZapisu(tytul));
}

// Opened and closed with nothing typed, the editor asks nothing and stores
// nothing, whatever another workstation stored meanwhile.
TEST_F(OpisyIniTest, AnUntouchedRawEditorStoresNothing)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    TinneStanowisko b;
    // The text as the program writes it (a blank line after every section).
    PotwierdzPlaceMinimalna2027(*b.modul, 4900.00);
    ASSERT_TRUE(Zapisany(TparamIni::WartosciIni).endsWith(QStringLiteral("\r\n\r\n")));
    QString poB;
    Edytuj(TparamIni::WartosciIni, QString(), [&] {
        PotwierdzPlaceMinimalna2027(*b.modul, 5000.00);
        poB = Zapisany(TparamIni::WartosciIni);
    });
    EXPECT_EQ(PlacaMinimalna2027(poB), QStringLiteral("5000"));
    EXPECT_EQ(Zapisany(TparamIni::WartosciIni), poB);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
}

// Every text the window offers: an edit is stored when nobody else stored
// the document since it was opened, and refused, the other text kept and the
// edited one on the clipboard, when another workstation did.
TEST_F(OpisyIniTest, EveryRawTextIsStoredOnlyOverWhatItsEditorOpened)
{
    const QString tutaj = QStringLiteral("; dopisane tutaj");
    const QString tam = QStringLiteral("; dopisane na innym stanowisku");
    TinneStanowisko b;
    for (TparamIni p : KolejnoscParamIni()) {
        const QString tytul = OpisParamIni(p).Tytul;
        SCOPED_TRACE(tytul.toStdString());
        const QString przed = Zapisany(p);
        Skrypt().Wyczysc();
        QStringList wEdytorze = LinieTekstu(Edytuj(p, tutaj));
        ASSERT_FALSE(wEdytorze.isEmpty());
        EXPECT_EQ(wEdytorze.last(), tutaj);
        EXPECT_EQ(LinieTekstu(wEdytorze.mid(0, wEdytorze.size() - 1).join(u'\n')), LinieTekstu(przed));
        const QString poEdycji = Zapisany(p);
        EXPECT_EQ(LinieTekstu(poEdycji), wEdytorze);
        EXPECT_FALSE(OdmowaZapisu(tytul));

        Skrypt().Wyczysc();
        QGuiApplication::clipboard()->clear();
        QString poB;
        wEdytorze = LinieTekstu(Edytuj(p, tutaj, [&] {
            b.modul->Dok_ZmienTT_Param(p, [&](const QString& teraz) -> QString {
                return teraz + tam + QStringLiteral("\r\n");
            });
            poB = Zapisany(p);
        }));
        EXPECT_TRUE(poB.endsWith(tam + QStringLiteral("\r\n")));
        EXPECT_EQ(Zapisany(p), poB);
        EXPECT_TRUE(OdmowaZapisu(tytul)) << Skrypt().OstatniTekst().toStdString();
        EXPECT_EQ(LinieTekstu(Schowek()), wEdytorze);
        EXPECT_EQ(wEdytorze.count(tutaj), 2);
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
    }
}
