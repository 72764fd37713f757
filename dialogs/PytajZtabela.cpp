/*
 * Builds two modal dialogs: an OK/Anuluj question whose body is a table drawn on a custom paint
 * widget, and a dialog where the user reorders a list's lines. Measuring and painting both call
 * the same drawing routine: first on a scratch image to learn the size, then on the widget itself,
 * so the reported size matches what gets painted. A kind character at the start of the caption or
 * the cells picks the message icon. When a test answer is queued, it clicks a button through a
 * zero-delay timer once the dialog's event loop is running.
 */
#include "dialogs/PytajZtabela.h"

#include "dialogs/PytajNiePokazuj.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/TekstPomocy.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

TpoleZnacznikow::TpoleZnacznikow(const QString& tekst, QWidget* rodzic) : QWidget(rodzic), Ftekst(tekst) {}

int TpoleZnacznikow::WysokoscTekstu(int szerokosc) const
{
    // The scratch image exists only to give a painter that carries the widget's font; qMax(1, …)
    // keeps a zero or negative width from producing an empty image. The result is the height the
    // drawing routine reports for that width.
    QImage proba(qMax(1, szerokosc), 10, QImage::Format_ARGB32);
    QPainter p(&proba);
    p.setFont(font());
    return RysujTekstZnacznikami(p, Ftekst, QRect(0, 0, szerokosc, 10));
}

void TpoleZnacznikow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // The same routine as in WysokoscTekstu, but on the widget and with its text colour, into a
    // rectangle 2 pixels narrower than the widget.
    RysujTekstZnacznikami(p, Ftekst, QRect(0, 0, width() - 2, height()));
}

namespace {

// The poster on a paint box sized to the table.
class TpoleTabeli : public QWidget {
public:
    TpoleTabeli(QString t, QString k, QString s, QVector<int> sz, QMargins m, QColor l, QColor r, QWidget* w)
        : QWidget(w), tytul(std::move(t)), komorki(std::move(k)), stopka(std::move(s)), szer(std::move(sz)),
          marg(m), linia(l), ramka(r)
    {
        // Drawing once on a 10x10 scratch image reports the table's width and height through sz2
        // and wy. The widget gets that fixed size, at least 1x1 so an empty table still yields a
        // widget with a size.
        QImage proba(10, 10, QImage::Format_ARGB32);
        QPainter p(&proba);
        p.setFont(font());
        int sz2 = 0, wy = 0;
        RysujTabelePlakatu(p, tytul, komorki, stopka, szer, marg, sz2, wy, linia, ramka);
        setFixedSize(qMax(1, sz2), qMax(1, wy));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        int sz2 = 0, wy = 0;
        // The call repeats the constructor's with the same data, so it paints within the size
        // fixed there; the reported width and height are not used here.
        RysujTabelePlakatu(p, tytul, komorki, stopka, szer, marg, sz2, wy, linia, ramka);
    }

private:
    QString tytul, komorki, stopka;
    QVector<int> szer;
    QMargins marg;
    QColor linia, ramka;
};

// Maps a kind to a standard message box icon, with the question icon for Pytanie. Brak gives null,
// and the caller then adds no icon label. The kind is also stored as an int in the "zv_ikona"
// property.
QLabel* Ikona(TikonaPola ikona, QWidget* w)
{
    if (ikona == TikonaPola::Brak)
        return nullptr;
    QStyle::StandardPixmap sp = QStyle::SP_MessageBoxQuestion;
    if (ikona == TikonaPola::Info) sp = QStyle::SP_MessageBoxInformation;
    if (ikona == TikonaPola::Uwaga) sp = QStyle::SP_MessageBoxWarning;
    if (ikona == TikonaPola::Blad) sp = QStyle::SP_MessageBoxCritical;
    auto* l = new QLabel(w);
    l->setObjectName(QStringLiteral("ikona"));
    l->setProperty("zv_ikona", static_cast<int>(ikona));
    l->setPixmap(w->style()->standardIcon(sp).pixmap(32, 32));
    l->setAlignment(Qt::AlignTop);
    return l;
}

} // namespace

bool PytajZtabela(QWidget* wlasciciel, const QString& naglowek, const QVector<int>& szerokosci,
                  const QColor& kolorRamki, const QColor& kolorLinii, int domyslny, const QString& stopka,
                  const QString& komorki, const QString& tytul, const QMargins& marginesy)
{
    // A caption that is blank after trimming falls back to the application title.
    QString nagl = naglowek.trimmed().isEmpty() ? TytulAplikacji() : naglowek;
    QString tresc = komorki;
    const auto maRodzaj = [](const QString& t) { return !t.isEmpty() && QStringLiteral("!X?Y").contains(t.at(0)); };
    // Pytanie stays when neither text starts with one of "!X?Y". Each text's leading character is
    // cut off by WytnijRodzajTekstu. Because the cells are checked second, "!" on the caption and
    // "X" on the cells give the icon of "X".
    TikonaPola ikona = TikonaPola::Pytanie;
    if (maRodzaj(nagl))
        ikona = WytnijRodzajTekstu(nagl, true);
    if (maRodzaj(tresc)) // the text's character wins
        ikona = WytnijRodzajTekstu(tresc, true);
    QVector<int> szer;
    // Column widths and margins arrive unscaled and are scaled one by one here.
    for (int s : szerokosci)
        szer << SkalujWartosc(s);
    QMargins marg(SkalujWartosc(marginesy.left()), SkalujWartosc(marginesy.top()), SkalujWartosc(marginesy.right()),
                  SkalujWartosc(marginesy.bottom()));
    // Without an icon, the table gets 4 extra scaled units on its left.
    if (ikona == TikonaPola::Brak)
        marg.setLeft(marg.left() + SkalujWartosc(4));

    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("DlgInfoBox"));
    okno.setWindowTitle(nagl);
    auto* uklad = new QVBoxLayout(&okno);
    auto* gora = new QHBoxLayout;
    if (QLabel* l = Ikona(ikona, &okno))
        gora->addWidget(l);
    gora->addWidget(new TpoleTabeli(tytul, tresc, stopka, szer, marg, kolorLinii, kolorRamki, &okno));
    uklad->addLayout(gora);
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* anuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    przyciski->setCenterButtons(true);
    (domyslny == 2 ? anuluj : ok)->setDefault(true);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    okno.setMinimumSize(SkalujWartosc(200), SkalujWartosc(80));
    QString odp;
    // The queued answer is looked up under "tabela " plus the caption. The timer fires after
    // exec() starts its loop and clicks OK for mrOK, or Anuluj for any other code. Capturing by
    // reference is sound because exec() blocks until the dialog closes inside this function.
    if (NastepnaOdpowiedz(QStringLiteral("tabela ") + nagl, odp))
        QTimer::singleShot(0, &okno, [&] { (KodOdpowiedzi(odp) == mrOK ? ok : anuluj)->click(); });
    return okno.exec() == QDialog::Accepted;
}

// lista is rewritten only on OK; on Anuluj it keeps its old order.
bool UstalKolejnoscListy(QWidget* wlasciciel, const QString& naglowek, QStringList& lista, int szerokosc)
{
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("SortujListe"));
    okno.setWindowTitle(naglowek.trimmed().isEmpty() ? QStringLiteral(" Kolejność pozycji listy") : naglowek);
    auto* uklad = new QHBoxLayout(&okno);
    auto* widok = new QListWidget(&okno);
    widok->setObjectName(QStringLiteral("lista"));
    widok->addItems(lista);
    // Selecting row 0 lets the arrows work at once; an empty list has no current row.
    widok->setCurrentRow(lista.isEmpty() ? -1 : 0);
    uklad->addWidget(widok, 1);
    auto* boczne = new QVBoxLayout;
    auto* wGore = new QPushButton(QStringLiteral("▲"), &okno);
    auto* wDol = new QPushButton(QStringLiteral("▼"), &okno);
    wGore->setObjectName(QStringLiteral("wGore"));
    wDol->setObjectName(QStringLiteral("wDol"));
    for (QPushButton* b : {wGore, wDol})
        b->setToolTip(QStringLiteral(" Przesuwa podświetlony temat "));
    // Moves the current row by o. Nothing happens with no current row or when the target falls
    // outside the list. With 3 items, row 1 and o = +1: takeItem(1) leaves 2 items, and
    // insertItem(2, …) puts the item last, which is now current. Row 0 with o = -1 gives j = -1
    // and does nothing.
    const auto przesun = [widok](int o) {
        const int i = widok->currentRow();
        const int j = i + o;
        if (i < 0 || j < 0 || j >= widok->count())
            return;
        widok->insertItem(j, widok->takeItem(i));
        widok->setCurrentRow(j);
    };
    QObject::connect(wGore, &QPushButton::clicked, &okno, [przesun] { przesun(-1); });
    QObject::connect(wDol, &QPushButton::clicked, &okno, [przesun] { przesun(1); });
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    boczne->addWidget(wGore);
    boczne->addWidget(wDol);
    boczne->addStretch();
    boczne->addWidget(ok);
    boczne->addWidget(anuluj);
    uklad->addLayout(boczne);
    // The width can only grow to the scaled szerokosc, never below the size hint; 0 or a negative
    // value keeps the default size.
    if (szerokosc > 0)
        okno.resize(qMax(okno.sizeHint().width(), SkalujWartosc(szerokosc)), okno.sizeHint().height());
    if (okno.exec() != QDialog::Accepted)
        return false;
    // The new order is read back from the widget, top to bottom.
    lista.clear();
    for (int i = 0; i < widok->count(); ++i)
        lista << widok->item(i)->text();
    return true;
}
