#include "dialogs/EdycjaWartosci.h"

#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

int SzerokoscEdycjiWartosci(TrodzajWartosci rodzaj, int dlugosc, int ppi)
{
    const int naZnak = rodzaj == TrodzajWartosci::Tekst ? 14 : 8;
    return SkalujWartoscPPI(qMin(naZnak * qMax(0, dlugosc) + 8, 400), ppi);
}

int SzerokoscOknaWartosci(int minimum, int wlasna, int szerokoscEdycji, int margines, int ppi)
{
    return qMax(qMax(SkalujWartoscPPI(minimum, ppi), wlasna), szerokoscEdycji + 4 * margines);
}

QString KomentarzWartosci(const QString& komentarz, bool& doLewej)
{
    QString k = komentarz;
    doLewej = k.startsWith(QLatin1Char('<'));
    if (doLewej)
        k.remove(0, 1);
    k.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return k;
}

int WierszeOpisuIni(int zadane, int pozycji)
{
    return qMin(qBound(2, zadane, 10), pozycji);
}

int SzerokoscOpisuIni(int szerWartosci, int szerParametru, int ppi)
{
    return SkalujWartoscPPI(qMax(szerWartosci + szerParametru, 200), ppi);
}

int WysokoscSiatkiOpisuIni(int wiersze, int ppi)
{
    return SkalujWartoscPPI(23 * wiersze + 21, ppi);
}

int WysokoscOknaWartosci(int komentarz, int wierszEdycji, int wierszPrzyciskow, int marginesPanelu,
                         int marginesEtykiety, int ppi)
{
    return qMax(komentarz + wierszEdycji + wierszPrzyciskow + 2 * marginesPanelu + 2 * marginesEtykiety,
                SkalujWartoscPPI(150, ppi));
}

// ------------------------------------------------------------ the dialogs

namespace {

// The first part of a mask in the form the line edit understands.
QString MaskaLinii(const QString& maska)
{
    return maska.section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('!'));
}

int PpiOkna(const QWidget* w)
{
    int ppi = 96;
    DajPPI(w, ppi);
    return ppi;
}

} // namespace

bool EdytujWartosc(TrodzajWartosci rodzaj, QWidget* wlasciciel, const QString& naglowek, int minSzerokosc,
                   const QString& maska, QVariant& wartosc, double minimum, double maksimum,
                   const QString& format, int dlugosc, const QString& komentarz)
{
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("Edycja1param"));
    okno.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    okno.setWindowTitle(FormatujTytul(naglowek.isEmpty() ? TytulAplikacji() : naglowek));
    const int ppi = PpiOkna(wlasciciel);
    const int margines = SkalujWartoscPPI(8, ppi);

    auto* uklad = new QVBoxLayout(&okno);
    auto* panel = new QFrame(&okno);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Window).lighter(106));
    panel->setPalette(pal);
    auto* ukladPanelu = new QVBoxLayout(panel);
    ukladPanelu->setContentsMargins(margines, margines, margines, margines);
    bool doLewej = false;
    auto* etykieta = new QLabel(KomentarzWartosci(komentarz, doLewej), panel);
    etykieta->setObjectName(QStringLiteral("LabelKom"));
    etykieta->setWordWrap(true);
    etykieta->setAlignment((doLewej ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    ukladPanelu->addWidget(etykieta);

    // Only the kind's own box exists.
    TokienkoBaza* edycja = nullptr;
    switch (rodzaj) {
    case TrodzajWartosci::Liczba: {
        auto* e = new TokienkoLong(panel);
        e->setXWarMin(static_cast<int>(minimum));
        e->setXWarMax(static_cast<int>(maksimum));
        e->setXWartosc(wartosc.toInt());
        edycja = e;
        break;
    }
    case TrodzajWartosci::Kwota: {
        auto* e = new TokienkoZloty(panel);
        e->setXWarMin(minimum);
        e->setXWarMax(maksimum);
        e->setXWartosc(wartosc.toDouble());
        edycja = e;
        break;
    }
    case TrodzajWartosci::Data: {
        auto* e = new TokienkoData(panel);
        e->setXWarMin(static_cast<int>(minimum));
        e->setXWarMax(static_cast<int>(maksimum));
        e->setXWartosc(wartosc.toDouble());
        edycja = e;
        dlugosc = 10;
        break;
    }
    case TrodzajWartosci::Tekst: {
        auto* e = new TokienkoTekst(panel);
        e->setXformat(format);
        e->setText(wartosc.toString());
        if (!maska.isEmpty())
            e->setInputMask(MaskaLinii(maska));
        edycja = e;
        break;
    }
    }
    edycja->setObjectName(QStringLiteral("edycja"));
    edycja->setMaxLength(dlugosc);
    const int szerEdycji = SzerokoscEdycjiWartosci(rodzaj, dlugosc, ppi);
    edycja->setFixedWidth(szerEdycji);
    ukladPanelu->addWidget(edycja, 0, Qt::AlignHCenter);
    uklad->addWidget(panel, 1);

    auto* dol = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    // Enter is handled by the edit box's own rule, never by a default button.
    for (QPushButton* b : {ok, anuluj}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    dol->addStretch();
    dol->addWidget(ok);
    dol->addWidget(anuluj);
    dol->addStretch();
    uklad->addLayout(dol);

    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &okno, [&] {
        Strzez([&] {
            if (edycja->TestPolaOK()) {
                okno.accept();
                return;
            }
            // The box leaving the focus has already said it; a click that
            // took no focus away says it here.
            if (edycja->hasFocus() && edycja->XBoxErr())
                KomunikatProsty(QString::fromUtf8(NiepoprawnaWartosc), true);
            edycja->setFocus();
        });
    });
    // Enter moves on to the next control, and confirms when that is "OK".
    QObject::connect(edycja, &QLineEdit::returnPressed, &okno, [&] {
        QWidget* nastepny = edycja->nextInFocusChain();
        while (nastepny != edycja && !((nastepny->focusPolicy() & Qt::TabFocus) && nastepny->isVisibleTo(&okno) &&
                                        nastepny->isEnabled()))
            nastepny = nastepny->nextInFocusChain();
        nastepny->setFocus(Qt::TabFocusReason);
        if (nastepny == ok)
            ok->click();
    });

    const int szerokosc = SzerokoscOknaWartosci(minSzerokosc, SkalujWartoscPPI(260, ppi), szerEdycji, margines, ppi);
    okno.setFixedWidth(szerokosc);
    okno.ensurePolished();
    etykieta->setMinimumWidth(szerokosc - 4 * margines);
    const int wysEtykiety = etykieta->text().isEmpty() ? 0 : etykieta->heightForWidth(szerokosc - 4 * margines);
    okno.setMinimumHeight(WysokoscOknaWartosci(wysEtykiety, edycja->sizeHint().height(), ok->sizeHint().height(),
                                               margines, uklad->contentsMargins().top(), ppi));
    edycja->setFocus();

    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("wartość ") + okno.windowTitle().trimmed(), odp)) {
        QTimer::singleShot(0, &okno, [&] {
            if (KodOdpowiedzi(odp) == mrAnuluj) {
                anuluj->click();
                return;
            }
            edycja->setText(odp);
            ok->click();
            if (okno.isVisible())
                anuluj->click();
        });
    }
    if (okno.exec() != QDialog::Accepted)
        return false;
    switch (rodzaj) {
    case TrodzajWartosci::Liczba: wartosc = static_cast<TokienkoLong*>(edycja)->XWartosc(); break;
    case TrodzajWartosci::Kwota: wartosc = static_cast<TokienkoZloty*>(edycja)->XWartosc(); break;
    case TrodzajWartosci::Data: wartosc = static_cast<TokienkoData*>(edycja)->XWartosc(); break;
    case TrodzajWartosci::Tekst: wartosc = edycja->text(); break;
    }
    return true;
}

bool EdytujLiczbe(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                  int dlugosc, int& wartosc, int minimum, int maksimum)
{
    QVariant v(wartosc);
    if (!EdytujWartosc(TrodzajWartosci::Liczba, wlasciciel, naglowek, szerokosc, QString(), v, minimum, maksimum,
                       QString(), dlugosc, komentarz))
        return false;
    wartosc = v.toInt();
    return true;
}

bool EdytujKwote(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                 int dlugosc, double& wartosc, double minimum, double maksimum)
{
    QVariant v(wartosc);
    if (!EdytujWartosc(TrodzajWartosci::Kwota, wlasciciel, naglowek, szerokosc, QString(), v, minimum, maksimum,
                       QString(), dlugosc, komentarz))
        return false;
    wartosc = v.toDouble();
    return true;
}

bool EdytujDate(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                TDataSeryjna& wartosc, int minimum, int maksimum)
{
    QVariant v(wartosc);
    if (!EdytujWartosc(TrodzajWartosci::Data, wlasciciel, naglowek, szerokosc, TokienkoData::EditMask(), v,
                       minimum, maksimum, QString(), 10, komentarz))
        return false;
    wartosc = v.toDouble();
    return true;
}

bool EdytujTekst(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                 int dlugosc, QString& wartosc, const QString& maska, const QString& format)
{
    QVariant v(wartosc);
    if (!EdytujWartosc(TrodzajWartosci::Tekst, wlasciciel, naglowek, szerokosc, maska, v, 0, 0, format, dlugosc,
                       komentarz))
        return false;
    wartosc = v.toString();
    return true;
}

// ------------------------------------------------------- parameter group

namespace {

QFont CzcionkaSiatki(int rodzaj, const QFont& formy)
{
    if (rodzaj == 8)
        return formy;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(rodzaj == 9 ? 9 : 10);
    return f;
}

// Test aid: "anuluj", "ok", or "parameter=value" pairs separated by ";"
// (the parameter by its key or its caption), each through the grid's check.
void WpiszOdpowiedz(TiniGrid* siatka, const QString& odp)
{
    for (const QString& para : odp.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int k = para.indexOf(QLatin1Char('='));
        if (k < 0)
            continue;
        const QString klucz = para.left(k).trimmed();
        for (int w = 0; w < siatka->IleWierszy(); ++w) {
            const TopisIni& o = siatka->OpisWiersza(w);
            if (o.Klucz == klucz || o.naEkranie.trimmed() == klucz) {
                const QString tekst = siatka->SprawdzWartosc(w, para.mid(k + 1));
                siatka->model()->setData(siatka->model()->index(w, 1), tekst);
                break;
            }
        }
    }
}

} // namespace

bool EdytujOpisIni(QWidget* wlasciciel, TgrupaIni& grupa, const QString& naglowek, int wiersze, int gora,
                   int lewo, int rodzajCzcionki, int autoKolor, int szerWartosci, int szerParametru,
                   const QString& komentarz)
{
    if (grupa.empty())
        return false;
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("EditBox"));
    okno.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    okno.setWindowTitle(naglowek.isEmpty() ? TytulAplikacji() : naglowek);
    const int ppi = PpiOkna(wlasciciel);
    // The grid spans the client width; the comment and the buttons keep a margin.
    auto* uklad = new QVBoxLayout(&okno);
    const int margines = uklad->contentsMargins().left();
    uklad->setContentsMargins(0, margines, 0, margines);
    auto* etykieta = new QLabel(KreskiNaCR(komentarz).replace(QLatin1Char('\r'), QLatin1Char('\n')), &okno);
    etykieta->setObjectName(QStringLiteral("LabelKom"));
    etykieta->setWordWrap(true);
    etykieta->setVisible(!komentarz.isEmpty());
    etykieta->setContentsMargins(margines, 0, margines, 0);
    uklad->addWidget(etykieta);

    auto* siatka = new TiniGrid(&okno);
    siatka->setObjectName(QStringLiteral("Grid"));
    siatka->setFont(CzcionkaSiatki(rodzajCzcionki, okno.font()));
    siatka->setXfontOpisu(8);
    siatka->setXautoFixKolor(autoKolor);
    siatka->verticalHeader()->setDefaultSectionSize(22);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uklad->addWidget(siatka);

    auto* dol = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    // Just left and just right of the middle, 2 pixels off it.
    const int szerPrzycisku = qMax(ok->sizeHint().width(), anuluj->sizeHint().width());
    ok->setFixedWidth(szerPrzycisku);
    anuluj->setFixedWidth(szerPrzycisku);
    dol->addStretch();
    dol->addWidget(ok);
    dol->addSpacing(SkalujWartoscPPI(4, ppi) - dol->spacing());
    dol->addWidget(anuluj);
    dol->addStretch();
    uklad->addLayout(dol);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);

    const int widoczne = WierszeOpisuIni(wiersze, static_cast<int>(grupa.size()));
    const int szerokosc = SzerokoscOpisuIni(szerWartosci, szerParametru, ppi);
    siatka->setFixedHeight(WysokoscSiatkiOpisuIni(widoczne, ppi));
    siatka->BudujGrid(grupa);
    siatka->setColumnWidth(0, SkalujWartoscPPI(szerParametru, ppi));
    okno.setFixedWidth(szerokosc);
    // The client width is computed above: the look leaves it alone.
    UstawWygladFormy(&okno, wfBezSzerokosci);
    okno.adjustSize();

    const bool nadWlascicielem = wlasciciel && gora < 0 && lewo < 0;
    if (!nadWlascicielem) {
        const QRect ekran = EkranPunktu(wlasciciel ? wlasciciel->geometry().center() : QPoint(0, 0));
        const QSize r = okno.frameSize();
        okno.move(lewo >= 0 ? lewo : ekran.left() + (ekran.width() - r.width()) / 2,
                  gora >= 0 ? gora : ekran.top() + (ekran.height() - r.height()) / 2);
    }

    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("parametry ") + okno.windowTitle().trimmed(), odp)) {
        QTimer::singleShot(0, &okno, [&] {
            Strzez([&] {
                if (KodOdpowiedzi(odp) == mrAnuluj) {
                    anuluj->click();
                    return;
                }
                WpiszOdpowiedz(siatka, odp);
                ok->click();
            });
            if (okno.isVisible())
                anuluj->click();
        });
    }
    if (okno.exec() != QDialog::Accepted)
        return false;
    siatka->WydajDane(grupa);
    return true;
}

bool EdytujOpisIniNaSrodku(QWidget* wlasciciel, TgrupaIni& grupa, const QString& naglowek, int wiersze,
                           int rodzajCzcionki, int autoKolor, int szerWartosci, int szerParametru,
                           const QString& komentarz)
{
    return EdytujOpisIni(wlasciciel, grupa, naglowek, wiersze, -1, -1, rodzajCzcionki, autoKolor, szerWartosci,
                         szerParametru, komentarz);
}
