/*
 * Keeps a process-wide list of recorded forms, merges it with Qt's top-level windows to list forms
 * newest first, measures the caption bar, and moves focus on arrow and Enter keys. Entries are
 * held by QPointer, so a deleted form turns into a null entry. Oczysc prunes those null entries
 * before every read. SpisFormEkranu is the one place that builds the merged list, and
 * FormaNaEkranie relies on it.
 */
#include "framework/ui/FormyEkranu.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

std::vector<QPointer<QWidget>>& Zapisane()
{
    // Function-local static, built on first use, so it never depends on the order in which globals
    // are initialised.
    static std::vector<QPointer<QWidget>> formy;
    return formy;
}

void Oczysc()
{
    auto& f = Zapisane();
    // Erase-remove of entries whose widget is gone, so later comparisons and data() calls see only
    // live forms.
    f.erase(std::remove_if(f.begin(), f.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }), f.end());
}

// Pop-ups, tool tips and menus are no forms.
bool JestForma(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    // isWindow excludes child widgets, and the type test leaves out popups, tool tips, splash
    // screens and other window types.
    return w->isWindow() && (t == Qt::Window || t == Qt::Dialog || t == Qt::Tool || t == Qt::Sheet);
}

bool Uzyteczna(const QWidget* w) { return w->isVisible(); }

} // namespace

void DopiszForme(QWidget* forma)
{
    if (!forma)
        return;
    Oczysc();
    // Recording the same form twice would list it twice, so a form already present returns early.
    for (const auto& w : Zapisane())
        if (w == forma)
            return;
    Zapisane().emplace_back(forma);
}

void SpisFormEkranu(TspisFormEkranu& spis, bool tylkoUzyteczne)
{
    spis.clear();
    Oczysc();
    const auto& f = Zapisane();
    // Reverse order: the form recorded last comes first.
    for (auto it = f.rbegin(); it != f.rend(); ++it)
        if (!tylkoUzyteczne || Uzyteczna(*it))
            spis.append(it->data());
    // Unrecorded top-level forms follow the recorded ones. A recorded form left out above as
    // invisible is also skipped here, so the visibility filter cannot be bypassed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (JestForma(w) && !spis.contains(w) &&
            std::none_of(f.begin(), f.end(), [w](const QPointer<QWidget>& z) { return z == w; }) &&
            (!tylkoUzyteczne || Uzyteczna(w)))
            spis.append(w);
}

bool FormaNaEkranie(const QWidget* forma, bool widoczna)
{
    if (!forma)
        return false;
    TspisFormEkranu spis;
    // All forms are listed, visible or not, so a hidden recorded form is still found and widoczna
    // alone decides the result.
    SpisFormEkranu(spis, false);
    for (QWidget* w : spis)
        if (w == forma)
            return !widoczna || w->isVisible();
    return false;
}

int WysokoscTytulu()
{
    QWidget* okno = QApplication::activeWindow();
    // Client top minus frame top. For example, a frame top of 100 and a client top of 130 give 30.
    // No window or a frameless one gives 0.
    const auto Ramka = [](const QWidget* w) { return w ? w->geometry().top() - w->frameGeometry().top() : 0; };
    int h = Ramka(okno);
    // If the active window is missing or frameless, the shown forms are tried in turn until one
    // has a frame.
    if (h <= 0)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && JestForma(w) && (h = Ramka(w)) > 0)
                break;
    if (h > 0)
        return h;
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

namespace {

bool PrzyjmujeFokus(const QWidget* w, const QWidget* forma)
{
    // Only controls of this form that take Tab focus, are shown within it, are enabled and have no
    // focus proxy.
    return w->window() == forma && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(forma) &&
           w->isEnabled() && !w->focusProxy();
}

} // namespace

void KlawiszPrzejscia(QWidget* forma, int& klawisz)
{
    if (!forma)
        return;
    const bool wstecz = klawisz == Qt::Key_Up;
    if (!wstecz && klawisz != Qt::Key_Down && klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter)
        return;
    // The key is cleared before the search, so it counts as consumed even when no other control
    // takes the focus.
    klawisz = 0;
    QWidget* biezacy = forma->focusWidget();
    if (!biezacy)
        biezacy = forma;
    QWidget* w = biezacy;
    // Walks the focus chain one step at a time, stopping at the first control that accepts focus
    // or when the walk returns to the start.
    do {
        w = wstecz ? w->previousInFocusChain() : w->nextInFocusChain();
        if (PrzyjmujeFokus(w, forma)) {
            w->setFocus(wstecz ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    } while (w && w != biezacy);
}
