// The pages of a payment on the payroll-list board: every box says what it
// holds, and no caption is cut.
#include "PlanszaListyTestowa.h"

#include "TabeleStron.h"
#include "dialogs/WiazaniaPol.h"
#include "payroll_lists/AkcjeListy.h"

#include <QAbstractButton>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

QString TekstEtykiety(QLayoutItem* element)
{
    auto* l = element ? qobject_cast<QLabel*>(element->widget()) : nullptr;
    return l ? l->text().trimmed() : QString();
}

// The caption of an edit box: a label whose buddy is the box, or a row that
// holds this box and no other (an edit with its "..." button); in a table of
// lines, the caption over its column and the title of its line.
QString Podpis(QLineEdit* e, QWidget* strona)
{
    for (QLabel* l : strona->findChildren<QLabel*>()) {
        QWidget* b = l->buddy();
        if (!b || l->text().trimmed().isEmpty())
            continue;
        if (b == e || (b->isAncestorOf(e) && b->findChildren<QLineEdit*>().size() == 1))
            return l->text();
    }
    for (auto* t : strona->findChildren<QGridLayout*>()) {
        const int i = t->indexOf(e);
        if (i < 0)
            continue;
        int wiersz = 0, kolumna = 0, w = 0, k = 0;
        t->getItemPosition(i, &wiersz, &kolumna, &w, &k);
        const QString kolumny = TekstEtykiety(t->itemAtPosition(0, kolumna));
        const QString linii = TekstEtykiety(t->itemAtPosition(wiersz, 0));
        if (wiersz > 0 && !kolumny.isEmpty() && !linii.isEmpty())
            return linii + QStringLiteral(" / ") + kolumny;
    }
    return {};
}

} // namespace

TEST_F(PlanszaListy, EveryBoxOnThePaymentPagesHasACaptionThatFits)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    Pensja(idListy, QStringLiteral("Kowalski"), 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    QTabWidget* strony = p->exStronice;
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    int sprawdzone = 0;
    for (int i = 0; i < strony->count(); ++i) {
        strony->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* s = strony->widget(i);
        for (QLineEdit* e : s->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(s) || !p->Wiazania->PoleKontrolki(e))
                continue;
            ++sprawdzone;
            EXPECT_FALSE(Podpis(e, s).isEmpty()) << strony->tabText(i).trimmed().toStdString() << ": "
                                                 << e->objectName().toStdString();
        }
        // A caption shows its whole text.
        for (QLabel* l : s->findChildren<QLabel*>()) {
            if (l->isVisibleTo(s) && !l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText) {
                EXPECT_GE(l->width(), l->minimumSizeHint().width())
                    << strony->tabText(i).trimmed().toStdString() << ": \"" << l->text().toStdString() << "\"";
            }
        }
        p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/LISforma_strona%1.png").arg(i));
    }
    EXPECT_GT(sprawdzone, 80);
    Zamknij(p);
}

TEST_F(PlanszaListy, EveryFieldOfThePaymentPageTableIsAFieldOfThePaymentsAndIsBound)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    EXPECT_GT(SprawdzTabeleStron(TstronyPlac::TabelaStron(), *p->exDaneSet, *p->Wiazania), 120);
    for (int i = 0; i < TstronyPlac::IleKontekstow; ++i) {
        ASSERT_NE(p->Strony->PrzyciskKontekstu(i), nullptr) << i;
        EXPECT_NE(p->Wiazania->PoleKontrolki(p->Strony->EdycjaKontekstu(i)), nullptr) << i;
    }
    Zamknij(p);
}

// The list shows the social-insurance base of every payment as it is
// calculated, so its "   ZUS 1   " page keeps the link that caps the bases;
// the set's links that recalculate the base on request are not on the list.
TEST_F(PlanszaListy, TheListsZusPageLinkCapsTheBasesAndTheSetsBaseLinksAreNotThere)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    Pensja(idListy, QStringLiteral("Kowalski"), 4900);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    QApplication::processEvents();
    EXPECT_EQ(p->Strony->PodstawaPPK->text(), QStringLiteral("4.900,00"));
    EXPECT_EQ(p->Strony->PodstawaZUS->text(), QStringLiteral("4.900,00"));
    for (const char* n : {"LinkWyliczPodstawePPK", "LinkWyliczPodstawe"}) {
        EXPECT_EQ(p->Strony->Przycisk(QString::fromLatin1(n)), nullptr) << n;
        EXPECT_EQ(p->findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
    }

    QAbstractButton* link = p->Strony->Przycisk(QStringLiteral("LinkPodstawyZUS"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(p->exStronice->widget(p->Strony->IndeksStrony(TstronyPlac::stZUS1))->isAncestorOf(link));
    EXPECT_EQ(link->text(), QStringLiteral("Podstawy ZUS do 30 średn.wynagr ..."));
    // The cap itself is its tool's concern: here it only counts its runs.
    const QString ograniczenie = QStringLiteral("AkcjaOgranicz30");
    auto& haki = HakiAkcjiListy();
    const auto zapis = haki[ograniczenie];
    const auto przywroc = qScopeGuard([&] { HakiAkcjiListy()[ograniczenie] = zapis; });
    int uruchomione = 0;
    haki[ograniczenie] = [&uruchomione](TLISforma&) { ++uruchomione; };
    Skrypt().Wyczysc();
    ASSERT_TRUE(link->isEnabled());
    link->click();
    EXPECT_EQ(uruchomione, 1);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    Zamknij(p);
}
