// The help pages name the menus the program builds. A page names a menu path
// in one form: each caption in „ ” as the menu shows it (without its
// accelerator mark), menu titles first, joined by " → ":
// „Plik” → „Otwórz listę”. Every such path is one of the main window or of a
// board (HR, list, set) opened on a fresh firm, and no page names a menu in
// another form ("Menu Płace, polecenie ...").
#include "../reports/FirmaZestawow.h"

#include "program/Instalatory.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"
#include "shell/MatkaPlansz.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTextDocument>

namespace {

const QString kStrzalka = QStringLiteral(" → ");

// A caption as a page writes it: "&&" is an ampersand, a lone "&" marks the accelerator.
QString BezZnakuSkrotu(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.simplified();
}

void Sciezki(const QList<QAction*>& akcje, const QString& przed, QSet<QString>& sciezki)
{
    for (const QAction* a : akcje) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        const QString sciezka = (przed.isEmpty() ? QString() : przed + kStrzalka) + BezZnakuSkrotu(a->text());
        sciezki.insert(sciezka);
        if (a->menu())
            Sciezki(a->menu()->actions(), sciezka, sciezki);
    }
}

class MenuPomocy : public FirmaZestawow {
protected:
    THakiCentrali haki;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        haki = HakiCentrali();
        ZainstalujBiblioteki();
        ZainstalujHakiPowloki(SciezkiTestu());
    }
    void TearDown() override
    {
        HakiCentrali() = haki;
        FirmaZestawow::TearDown();
    }
};

} // namespace

TEST_F(MenuPomocy, EveryMenuPathAHelpPageNamesIsOneTheProgramBuilds)
{
    const int rm = 2026 * 12 + 3;
    const QString lista = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    const int idListy = Lista(lista, rm);
    const TeleSpisuZest zestaw = Zestaw(QStringLiteral("Zes2603_Marzec"), rm, rm);
    TCentrala c(nullptr, &FirmaTestu());
    // The boards go before the main window.
    const auto zamknij = qScopeGuard([] {
        QList<QPointer<T_matkaPlansz>> plansze;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<T_matkaPlansz*>(w))
                plansze << p;
        for (const QPointer<T_matkaPlansz>& p : plansze)
            if (p) {
                p->ERR_KREOWANIA = true; // closes without asking
                delete p.data();
            }
        QApplication::processEvents();
    });
    c.OtworzPlansze(tpKadrowa, QString(), 0);
    c.OtworzPlansze(tpPlacowa, lista, idListy);
    c.OtworzPlansze(tpZestawu, zestaw.Nazwa, zestaw.IDZESTAWY);
    QApplication::processEvents();

    QSet<QString> sciezki;
    Sciezki(c.menuBar()->actions(), QString(), sciezki);
    QStringList plansze;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<T_matkaPlansz*>(w)) {
            plansze << QString::fromLatin1(p->metaObject()->className());
            Sciezki(p->menuBar()->actions(), QString(), sciezki);
        }
    plansze.sort();
    ASSERT_EQ(plansze, (QStringList{"TKADforma", "TLISforma", "TZESforma"}));
    // The collection itself: the main window's, the HR and list boards' paths.
    for (const char* s : {"Plik → Otwórz listę", "Wykazy → Inne kontakty → Kontakty 4", "Szukaj → Przeszukaj pola danych",
                          "Edycja → Prześlij pole każdemu"})
        EXPECT_TRUE(sciezki.contains(QString::fromUtf8(s))) << s;

    const QRegularExpression lancuch(QStringLiteral("„[^”]+”(?:\\s*→\\s*„[^”]+”)+"));
    const QRegularExpression czlon(QStringLiteral("„([^”]+)”"));
    const QRegularExpression innaForma(QStringLiteral("\\b[Mm]enu\\s+(?=\\p{Lu})"));
    int ileSciezek = 0;
    // The pages as they ship, from the source tree.
    const QDir pomoc(QStringLiteral(QT_TESTCASE_SOURCEDIR "/resources/pomoc"));
    ASSERT_GT(pomoc.entryList({QStringLiteral("*.html")}).size(), 100);
    for (const QString& plik : pomoc.entryList({QStringLiteral("*.html")})) {
        QFile f(pomoc.filePath(plik));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
        QTextDocument d;
        d.setHtml(QString::fromUtf8(f.readAll()));
        const QString tekst = d.toPlainText();
        for (auto m = lancuch.globalMatch(tekst); m.hasNext();) {
            QStringList czlony;
            for (auto c = czlon.globalMatch(m.next().captured()); c.hasNext();)
                czlony << c.next().captured(1).simplified();
            const QString sciezka = czlony.join(kStrzalka);
            ++ileSciezek;
            EXPECT_TRUE(sciezki.contains(sciezka)) << plik.toStdString() << ": " << sciezka.toStdString();
        }
        for (auto m = innaForma.globalMatch(tekst); m.hasNext();) {
            const auto z = m.next();
            ADD_FAILURE() << plik.toStdString() << ": a menu named outside the form „Menu” → „Polecenie”: "
                          << tekst.mid(z.capturedStart(), 60).toStdString();
        }
    }
    EXPECT_GT(ileSciezek, 20);
}
