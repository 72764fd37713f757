/*
 * Keeps a window's controls and a dataset's fields in step in both directions. Dodaj records a
 * (control, field) pair, sets limits and input masks on line edits, and connects the control's
 * change signals to Pisz. Pisz puts the dataset into edit mode and writes the text into the field.
 * The listener registered in the constructor calls Wypelnij on every dataset event, which refills
 * all controls except the one currently writing (Fpiszacy); signal blockers around each fill stop
 * a refill from echoing back as an edit. Zapisywalne combines the binder's own lock with the
 * field's and the dataset's read-only flags, and Zablokuj applies the result to each control.
 */
#include "dialogs/WiazaniaPol.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"
#include "framework/ui/Straznik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Integer types and Float count as numbers; these show, and are compared, in their display format.
bool PoleLiczbowe(const Pole* p) { return JestTypemCalkowitym(p->Typ()) || p->Typ() == TtypPola::Float; }

// The text an edit box shows: a number in its field's display format (money
// with two decimals and grouping, as the grids show it), the rest as edited.
QString TekstKontrolki(ZbiorDanych* zbior, int wiersz, const Pole* p)
{
    // Decides which of the dataset's two texts a control shows and is compared with: the display
    // text for numbers, the edit text for everything else.
    return PoleLiczbowe(p) ? zbior->TekstWyswietlany(wiersz, p->Indeks()) : zbior->TekstEdycji(wiersz, p->Indeks());
}

// A field whose mask keeps its separators out of the stored text (second part
// "0", e.g. "!999 | 999;0;_" stores "001001"): the box shows them through a
// line-edit mask, the field gets the characters of the slots alone.
bool MaskaBezSeparatorow(const Pole* p)
{
    // Takes the second ';'-separated part of the field's mask, trimmed; for example, "!999 |
    // 999;0;_" gives "0".
    return p && p->MaskaEdycji.section(QLatin1Char(';'), 1, 1).trimmed() == QLatin1String("0");
}

// The stored mask's slots in the line edit's letters (their optional and
// required digits are the other way round); the rest stays as separators.
QString MaskaLiniiPola(const QString& maska)
{
    // The character at position n in sloty maps to position n in qt: L→A, l→a, A→N, a→n, C→X, c→x,
    // 0→9, 9→0, and # stays #.
    static const QString sloty = QStringLiteral("LlAaCc09#");
    static const QString qt = QStringLiteral("AaNnXx90#");
    // These are the characters the line edit treats as mask letters or modifiers; a separator
    // among them is escaped so that it shows literally.
    static const QString specjalne = QStringLiteral("AaNnXx90DdHhBb#><!{}[]\\");
    QString m;
    const QString wzor = maska.section(QLatin1Char(';'), 0, 0);
    for (int i = 0; i < wzor.size(); ++i) {
        const QChar z = wzor.at(i);
        // The stored mask's case and blank modifiers are dropped.
        if (z == u'!' || z == u'<' || z == u'>')
            continue;
        if (z == u'\\' && i + 1 < wzor.size()) {
            m += u'\\';
            m += wzor.at(++i);
        } else if (const qsizetype n = sloty.indexOf(z); n >= 0) {
            m += qt.at(n);
        } else {
            if (specjalne.contains(z))
                m += u'\\';
            m += z;
        }
    }
    const QString puste = maska.section(QLatin1Char(';'), 2, 2);
    // The blank character is the first character of the mask's third part, or a space when that
    // part is empty. For example, "!999 | 999;0;_" becomes "000 | 000;_".
    return m + u';' + (puste.isEmpty() ? QStringLiteral(" ") : puste.left(1));
}

// The box's text without the separators its mask put in: the characters of
// its slots, blanks left out.
QString BezSeparatorow(const QLineEdit* e)
{
    const QString maska = e->inputMask();
    if (maska.isEmpty())
        return e->text();
    // The last character of the line edit's mask string is taken as its blank character.
    const QChar puste = maska.back();
    const QString pokazany = e->displayText();
    QString w;
    int pozycja = 0;
    // The mask and the shown text advance together, one position each. An escaped literal skips
    // its backslash in the mask but still uses up one shown character.
    for (int i = 0; i < maska.size() && maska.at(i) != u';' && pozycja < pokazany.size(); ++i, ++pozycja) {
        if (maska.at(i) == u'\\') {
            ++i;
            continue;
        }
        // Only slot positions that are not blank are kept: with mask "000 | 000;_" and shown text
        // "12_ | ___", the result is "12".
        if (QStringLiteral("AaNnXx90DdHhBb#").contains(maska.at(i)) && pokazany.at(pozycja) != puste)
            w += pokazany.at(pozycja);
    }
    return w;
}

// The kinds of control the binder shows and edits.
bool ObslugiwanaKontrolka(const QWidget* k)
{
    return qobject_cast<const QLineEdit*>(k) || qobject_cast<const QCheckBox*>(k) || qobject_cast<const QComboBox*>(k) ||
           qobject_cast<const QPlainTextEdit*>(k) || qobject_cast<const QLabel*>(k);
}

} // namespace

TwiazaniaPol::TwiazaniaPol(ZbiorDanych* zbior, QObject* wlasciciel) : QObject(wlasciciel), Fzbior(zbior)
{
    // Every dataset event refills all controls; the listener id is kept so the destructor can
    // remove it.
    Fsluchacz = zbior->DodajSluchacza([this](TzdarzenieZbioru) { Wypelnij(); });
}

TwiazaniaPol::~TwiazaniaPol()
{
    // Fzbior is a guarded pointer, so if the dataset is destroyed first there is nothing to
    // unregister from.
    if (Fzbior)
        Fzbior->UsunSluchacza(Fsluchacz);
}

Pole* TwiazaniaPol::PoleKontrolki(const QWidget* kontrolka) const
{
    if (!Fzbior || !kontrolka)
        return nullptr;
    // The field is looked up again by name on each call, so a field no longer in the dataset gives
    // nullptr.
    for (const Twiazanie& w : Fwiazania)
        if (w.kontrolka == kontrolka)
            return Fzbior->ZnajdzPole(w.pole);
    return nullptr;
}

ZbiorDanych* TwiazaniaPol::Zbior() const { return Fzbior; }

const QList<QPointer<QWidget>>* TwiazaniaPol::KontrolkiPola(const QString& nazwaPola) const
{
    auto it = Fpola.constFind(nazwaPola);
    if (it == Fpola.cend()) {
        // A name not stored as typed is resolved through the dataset; when the dataset's own
        // spelling is that same name, there is no other key to try.
        const Pole* p = Fzbior ? Fzbior->ZnajdzPole(nazwaPola) : nullptr;
        if (!p || p->NazwaPola() == nazwaPola)
            return nullptr;
        it = Fpola.constFind(p->NazwaPola());
    }
    return it == Fpola.cend() ? nullptr : &it.value();
}

QList<QWidget*> TwiazaniaPol::Kontrolki(const QString& nazwaPola) const
{
    QList<QWidget*> k;
    // Controls destroyed since binding are skipped, because their guarded pointers read null.
    if (const QList<QPointer<QWidget>>* l = KontrolkiPola(nazwaPola))
        for (QWidget* w : *l)
            if (w)
                k.append(w);
    return k;
}

QWidget* TwiazaniaPol::Kontrolka(const QString& nazwaPola) const
{
    if (const QList<QPointer<QWidget>>* l = KontrolkiPola(nazwaPola))
        for (QWidget* w : *l)
            if (w)
                return w;
    return nullptr;
}

void TwiazaniaPol::PrzywiazPoNazwach(QWidget* korzen)
{
    if (!Fzbior || !korzen)
        return;
    for (QWidget* k : korzen->findChildren<QWidget*>()) {
        const QString nazwa = k->objectName();
        if (nazwa.isEmpty() || !ObslugiwanaKontrolka(k))
            continue;
        const Pole* p = Fzbior->ZnajdzPole(nazwa);
        // Only an exact spelling match binds; a name the dataset resolves in other letters is
        // skipped.
        if (!p || p->NazwaPola() != nazwa)
            continue;
        const bool jest = std::any_of(Fwiazania.cbegin(), Fwiazania.cend(),
                                      [k](const Twiazanie& w) { return w.kontrolka == k; });
        if (!jest)
            Dodaj(k, nazwa);
    }
}

bool TwiazaniaPol::Zapisywalne(const Twiazanie& w) const
{
    const Pole* p = Fzbior ? Fzbior->ZnajdzPole(w.pole) : nullptr;
    // Any one of these makes the field unwritable: the binder's lock, a field that is missing or
    // not a data field, or a read-only field or dataset.
    return !FtylkoOdczyt && p && p->JestDanych() && !p->TylkoDoOdczytu && !Fzbior->TylkoDoOdczytu;
}

void TwiazaniaPol::Dodaj(QWidget* kontrolka, const QString& nazwaPola)
{
    // Fields are stored under the dataset's own spelling of the name, the key that KontrolkiPola
    // and PrzywiazPoNazwach look up by.
    Pole* p = Fzbior->PoleONazwie(nazwaPola);
    Fwiazania.push_back({kontrolka, p->NazwaPola()});
    Fpola[p->NazwaPola()].append(kontrolka);
    const Twiazanie& w = Fwiazania.back();
    QWidget* k = kontrolka;
    const QString nazwa = w.pole;
    // Each handler finds its binding again by control instead of holding a reference, because
    // later push_backs may move the vector's elements.
    const auto wiazanie = [this, k]() -> const Twiazanie* {
        for (const Twiazanie& x : Fwiazania)
            if (x.kontrolka == k)
                return &x;
        return nullptr;
    };
    if (auto* e = qobject_cast<QLineEdit*>(k)) {
        // A text field's display width is its size unless set; a number's
        // grouped form would not fit a width counted without separators.
        const int szerokosc = p->SzerokoscWyswietlania > 0 ? p->SzerokoscWyswietlania : p->Rozmiar;
        // No maximum length is set when there is a mask, when there is no positive width, or for a
        // number, whose grouped display text is longer than its digits.
        if (p->MaskaEdycji.isEmpty() && szerokosc > 0 && !PoleLiczbowe(p))
            e->setMaxLength(szerokosc);
        if (MaskaBezSeparatorow(p))
            e->setInputMask(MaskaLiniiPola(p->MaskaEdycji));
        // While typing a value is written as soon as it is one; leaving the
        // box writes it or says why not, then shows it in its format.
        PolaczStrzezone(e, &QLineEdit::textEdited, this, [this, wiazanie, e](const QString&) {
            if (const Twiazanie* x = wiazanie())
                Pisz(*x, BezSeparatorow(e), false);
        });
        PolaczStrzezone(e, &QLineEdit::editingFinished, this, [this, wiazanie, e] {
            // isModified stops a focus change with no typing from writing. The flag is cleared
            // only after a successful write, so if the write raises, the flag stays set and the
            // next finish tries again.
            if (const Twiazanie* x = wiazanie(); x && e->isModified()) {
                Pisz(*x, BezSeparatorow(e), true);
                e->setModified(false);
                // Refilling just this control shows the written value in its display format.
                Wypelnij(*x);
            }
        });
    } else if (auto* c = qobject_cast<QCheckBox*>(k)) {
        // A toggle writes at once with errors raised, since a tick is always a complete value.
        PolaczStrzezone(c, &QCheckBox::toggled, this, [this, wiazanie](bool tak) {
            if (const Twiazanie* x = wiazanie())
                Pisz(*x, tak ? QStringLiteral("1") : QStringLiteral("0"), true);
        });
    } else if (auto* b = qobject_cast<QComboBox*>(k)) {
        // currentTextChanged also fires on programmatic changes, but Wypelnij blocks the combo's
        // signals while it sets the text.
        PolaczStrzezone(b, &QComboBox::currentTextChanged, this, [this, wiazanie](const QString& t) {
            if (const Twiazanie* x = wiazanie())
                Pisz(*x, t, false);
        });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(k)) {
        PolaczStrzezone(m, &QPlainTextEdit::textChanged, this, [this, wiazanie, m] {
            if (const Twiazanie* x = wiazanie())
                Pisz(*x, m->toPlainText(), false);
        });
    }
    // The new control is filled and locked at once instead of waiting for the next dataset event.
    Wypelnij(w);
    Zablokuj(w);
}

void TwiazaniaPol::Pisz(const Twiazanie& w, const QString& tekst, bool pokazBlad)
{
    if (!Fzbior || !Fzbior->Aktywny() || !Zapisywalne(w))
        return;
    Pole* p = Fzbior->ZnajdzPole(w.pole);
    if (!p)
        return;
    // The value as shown or as edited ("5.000,00" or "5000"): nothing to write.
    const int wiersz = Fzbior->BiezacyWiersz();
    // Skipping an unchanged text stops a control that merely lost focus from putting the row into
    // edit mode.
    if (Fzbior->TekstEdycji(wiersz, p->Indeks()) == tekst || TekstKontrolki(Fzbior, wiersz, p) == tekst)
        return;
    // Marks the writing control so that the dataset's notification during the write does not
    // refill it under the user's cursor.
    Fpiszacy = w.kontrolka;
    struct Koniec {
        const QWidget*& k;
        ~Koniec() { k = nullptr; }
    } koniec{Fpiszacy};
    // The dataset is switched into edit mode only when it is not already editing.
    if (!Fzbior->JestEdycja())
        Fzbior->Edytuj();
    try {
        Fzbior->UstawTekstPola(p->Indeks(), tekst);
    } catch (const EMojeBledy&) {
        if (pokazBlad)
            throw;
    }
}

void TwiazaniaPol::Wypelnij()
{
    for (const Twiazanie& w : Fwiazania)
        if (w.kontrolka != Fpiszacy)
            Wypelnij(w);
}

void TwiazaniaPol::Wypelnij(const Twiazanie& w)
{
    QWidget* k = w.kontrolka;
    if (!k)
        return;
    QString tekst;
    QString wyswietlany;
    QString wPolu;
    Pole* p = Fzbior ? Fzbior->ZnajdzPole(w.pole) : nullptr;
    const int wiersz = Fzbior && Fzbior->Aktywny() ? Fzbior->BiezacyWiersz() : -1;
    // When the dataset is inactive or empty, or the field is gone, every text stays empty and the
    // control is cleared.
    if (p && wiersz >= 0 && !Fzbior->Pusty()) {
        tekst = Fzbior->TekstEdycji(wiersz, p->Indeks());
        wyswietlany = Fzbior->TekstWyswietlany(wiersz, p->Indeks());
        wPolu = PoleLiczbowe(p) ? wyswietlany : tekst;
    }
    // Blocks the control's signals so that setting its text is not taken back as an edit and
    // written.
    const QSignalBlocker cisza(k);
    if (auto* e = qobject_cast<QLineEdit*>(k)) {
        // Comparing the slot characters rather than the shown text avoids resetting an unchanged
        // box, which would move its cursor.
        if (BezSeparatorow(e) != wPolu) {
            e->setText(wPolu);
            e->setModified(false);
        }
    } else if (auto* c = qobject_cast<QCheckBox*>(k)) {
        // Any stored text other than "1" leaves the box unticked.
        c->setChecked(tekst == QLatin1String("1"));
    } else if (auto* b = qobject_cast<QComboBox*>(k)) {
        b->setCurrentText(tekst);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(k)) {
        if (m->toPlainText() != tekst)
            m->setPlainText(tekst);
    } else if (auto* l = qobject_cast<QLabel*>(k)) {
        // A label shows the display format whatever the field's type.
        l->setText(wyswietlany);
    }
}

void TwiazaniaPol::Zablokuj(bool tylkoOdczyt)
{
    // The flag is kept so that Zapisywalne also applies it to controls bound later.
    FtylkoOdczyt = tylkoOdczyt;
    for (const Twiazanie& w : Fwiazania)
        Zablokuj(w);
}

void TwiazaniaPol::Zablokuj(const Twiazanie& w)
{
    QWidget* k = w.kontrolka;
    const bool ro = !Zapisywalne(w);
    // Edit boxes stay enabled but become read-only, check boxes and combo boxes are disabled, and
    // labels are left alone.
    if (auto* e = qobject_cast<QLineEdit*>(k))
        e->setReadOnly(ro);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(k))
        m->setReadOnly(ro);
    else if (qobject_cast<QCheckBox*>(k) || qobject_cast<QComboBox*>(k))
        k->setEnabled(!ro);
}
