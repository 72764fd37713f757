/*
 * Builds a board's menu bar and tool bar through one shared walk, Dodaj. The walk asks the board
 * for each named action, gives it the table's caption and adds a separator only when entries stand
 * on both sides of it. A menu left without actions is deleted rather than added. The tool bar
 * reuses the same walk by turning its plain names into entries that have no caption.
 */
#include "shell/MenuPlanszy.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Adds the entries of one group after another, a separator only between
// groups that both have entries.
template <class Tdodaj, class Tseparator>
void Dodaj(const std::vector<TpozycjaMenu>& pozycje, const TszukajAkcji& akcja, Tdodaj dodaj, Tseparator separator)
{
    bool cosJest = false, czekaSeparator = false;
    for (const TpozycjaMenu& p : pozycje) {
        // A "-" only arms a pending separator, and only after something was added. A leading "-"
        // is therefore dropped, a run of "-" collapses into one, and a trailing one is never
        // emitted.
        if (QByteArrayView(p.nazwa) == "-") {
            czekaSeparator = cosJest;
            continue;
        }
        QAction* a = akcja(QString::fromLatin1(p.nazwa));
        // An action the board lacks or hides is skipped, and it does not clear a pending
        // separator; the separator waits for the next real entry.
        if (!a)
            continue;
        // The caption is set on the shared QAction itself, so it also shows wherever else that
        // action is placed.
        if (p.tytul)
            a->setText(QString::fromUtf8(p.tytul));
        if (czekaSeparator)
            separator();
        czekaSeparator = false;
        dodaj(a);
        cosJest = true;
    }
}

} // namespace

QList<QMenu*> ZbudujMenuPlanszy(QMenuBar* pasek, const std::vector<TopisMenuPlanszy>& opis, const TszukajAkcji& akcja)
{
    pasek->clear();
    QList<QMenu*> menu;
    for (const TopisMenuPlanszy& m : opis) {
        auto* pm = new QMenu(QString::fromUtf8(m.tytul), pasek);
        // Entries hidden later, as the user's rights or the state say, leave no doubled line.
        pm->setSeparatorsCollapsible(true);
        Dodaj(m.pozycje, akcja, [pm](QAction* a) { pm->addAction(a); }, [pm] { pm->addSeparator(); });
        if (pm->actions().isEmpty()) {
            delete pm;
            continue;
        }
        pasek->addMenu(pm);
        menu << pm;
    }
    return menu;
}

void ZbudujPasekPlanszy(QToolBar* pasek, const std::vector<const char*>& nazwy, const TszukajAkcji& akcja)
{
    pasek->clear();
    std::vector<TpozycjaMenu> pozycje;
    pozycje.reserve(nazwy.size());
    for (const char* n : nazwy)
        pozycje.push_back({n});
    Dodaj(pozycje, akcja, [pasek](QAction* a) { pasek->addAction(a); }, [pasek] { pasek->addSeparator(); });
}
