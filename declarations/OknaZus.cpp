/*
 * Provides the building blocks the ZUS export windows share: a clickable link button, the poster
 * texts, a modal run that a queued test answer can drive, the export location group and the ticked
 * list of persons. The builders return structs of widget pointers. The data they edit stays in the
 * caller and is reached through callbacks (zaznaczenia, pokaz). The pokazuje flag is taken by
 * reference, and the window sets it while filling controls so that change signals do not write
 * back into the data.
 */
#include "declarations/OknaZus.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Plakaty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

// A label the user clicks: a flat button keeps the text exactly as written.
QPushButton* OdnosnikZus(const QString& tekst, QWidget* rodzic)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    return b;
}

// A queued answer is acted on by a zero-delay timer, which fires once exec's event loop is
// running. An OK code clicks ok first. If the window is still visible after that, or the answer
// was not OK, zamknij is clicked. Without an answer, exec runs normally; its result is returned
// either way.
int WykonajZodpowiedzia(QDialog* okno, const QString& miejsce, QPushButton* ok, QPushButton* zamknij)
{
    QString odp;
    if (NastepnaOdpowiedz(miejsce, odp)) {
        QTimer::singleShot(0, okno, [okno, odp, ok, zamknij] {
            if (KodOdpowiedzi(odp) == mrOK)
                ok->click();
            if (okno->isVisible())
                zamknij->click();
        });
    }
    return okno->exec();
}

// Each poster text is a function-local static built on first call, so the returned reference stays
// valid for the whole program.
const QString& PlakatKataloguZus()
{
    static const QString t = QStringLiteral(
        "@TKatalog eksportu|"
        "Katalog eksportu powinien leżeć poza katalogami programu, najlepiej osobny dla każdej firmy.|"
        "Zaznaczenie pola „Zawsze używaj tego katalogu” zapisuje go w danych firmy.");
    return t;
}

const QString& PlakatFormatowZus()
{
    static const QString t = QStringLiteral(
        "@TFormaty eksportu|"
        "Aktualnie obowiązujący format plików XML:  Wg specyfikacji ZUS - EWD 2.21 z 04.2023|"
        "Poprzednio stosowany format plików XML:  Wg specyfikacji ZUS - EWD 2.18 z 01.2022");
    return t;
}

const QString& PlakatSesjiZus()
{
    static const QString t = QStringLiteral(
        "@TNumer kolejny sesji eksportu w miesiącu|"
        "Niepowtarzalny numer sesji 0 – 999 jest częścią identyfikatora dokumentu.|"
        "Na początku miesiąca można go ustawić na \"1\".");
    return t;
}

// The spin box ranges are year 1999–9999, month 1–12 and version 0–99. PokazLokalizacjeZus clamps
// the year and month fields to these before setting the boxes.
TlokalizacjaZus GrupaLokalizacjiZus(QWidget* rodzic)
{
    TlokalizacjaZus k;
    k.Grupa = new QGroupBox(QStringLiteral(" Lokalizacja eksportu "), rodzic);
    QGroupBox* gr = k.Grupa;
    auto* ul = new QGridLayout(gr);
    k.Katalog = new QLineEdit(gr);
    k.Katalog->setReadOnly(true);
    k.Katalog->setPlaceholderText(
        QStringLiteral("Wybierz przyciskiem z prawej strony katalog do eksportu dokumentów"));
    k.Katalog->setToolTip(k.Katalog->placeholderText());
    k.BtnKatalog = new QPushButton(QStringLiteral("..."), gr);
    k.BtnKatalog->setFixedWidth(k.BtnKatalog->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    k.Zawsze = new QCheckBox(QStringLiteral("Zawsze używaj tego katalogu do eksportu z tej firmy do ZUS"), gr);
    auto* lnkKatalog = OdnosnikZus(QStringLiteral("Więcej o katalogu eksportu"), gr);
    auto liczba = [gr](int od, int doo) {
        auto* s = new QSpinBox(gr);
        s->setRange(od, doo);
        return s;
    };
    k.Rok = liczba(1999, 9999); // no end year
    k.Msc = liczba(1, 12);
    k.Wersja = liczba(0, 99);
    k.NazwaWlasna = new QLineEdit(gr);
    k.NazwaWlasna->setMaxLength(20);
    k.NazwaPliku = new QLineEdit(gr);
    k.NazwaPliku->setReadOnly(true);
    auto* ulKat = new QHBoxLayout;
    ulKat->addWidget(k.Katalog, 1);
    ulKat->addWidget(k.BtnKatalog);
    ul->addLayout(ulKat, 0, 0, 1, 5);
    ul->addWidget(k.Zawsze, 1, 0, 1, 4);
    ul->addWidget(lnkKatalog, 1, 4);
    ul->addWidget(new QLabel(QStringLiteral("Rok"), gr), 2, 0);
    ul->addWidget(new QLabel(QStringLiteral("Mies."), gr), 2, 1);
    ul->addWidget(new QLabel(QStringLiteral("Wersja"), gr), 2, 2);
    ul->addWidget(new QLabel(QStringLiteral("Nazwa własna"), gr), 2, 3);
    ul->addWidget(k.Rok, 3, 0);
    ul->addWidget(k.Msc, 3, 1);
    ul->addWidget(k.Wersja, 3, 2);
    ul->addWidget(k.NazwaWlasna, 3, 3);
    ul->addWidget(k.NazwaPliku, 3, 4);
    QObject::connect(lnkKatalog, &QPushButton::clicked, gr,
                     [lnkKatalog] { PokazPlakatZtytulem(lnkKatalog, PlakatKataloguZus(), 380); });
    return k;
}

TlistaOsobZus ListaOsobZus(QWidget* rodzic, QBoxLayout* uklad, const QString& wszyscy, const QString& nikt,
                           std::function<std::vector<bool>*()> zaznaczenia, const bool& pokazuje,
                           std::function<void()> pokaz)
{
    TlistaOsobZus k;
    k.Lista = new QListWidget(rodzic);
    uklad->addWidget(k.Lista, 1);
    auto* ul = new QHBoxLayout;
    k.Wszyscy = new QPushButton(wszyscy, rodzic);
    k.Nikt = new QPushButton(nikt, rodzic);
    ul->addWidget(k.Wszyscy);
    ul->addWidget(k.Nikt);
    ul->addStretch();
    uklad->addLayout(ul);
    QListWidget* lista = k.Lista;
    // itemChanged also fires when the window itself sets ticks, so pokazuje must be true then. The
    // flag is captured by reference and must outlive the list. A row outside the vector is
    // ignored.
    QObject::connect(lista, &QListWidget::itemChanged, rodzic, [lista, zaznaczenia, &pokazuje](QListWidgetItem* it) {
        std::vector<bool>* z = zaznaczenia();
        if (pokazuje || !z)
            return;
        const int n = lista->row(it);
        if (n >= 0 && n < static_cast<int>(z->size()))
            (*z)[static_cast<size_t>(n)] = it->checkState() == Qt::Checked;
    });
    // Wszyscy sets every place true and Nikt sets every place false. Only the vector changes here;
    // pokaz() then repaints the list. tak is copied by init-capture because the structured binding
    // cannot be captured directly in C++17.
    for (auto [przycisk, tak] : {std::pair{k.Wszyscy, true}, std::pair{k.Nikt, false}})
        QObject::connect(przycisk, &QPushButton::clicked, rodzic, [zaznaczenia, pokaz, tak = tak] {
            std::vector<bool>* z = zaznaczenia();
            if (!z)
                return;
            std::fill(z->begin(), z->end(), tak);
            pokaz();
        });
    return k;
}

// Setting the check state of an item already in the list emits itemChanged, so callers fill the
// list with pokazuje set.
void WypelnijListeOsobZus(QListWidget* lista, const QStringList& osoby)
{
    lista->clear();
    for (const QString& o : osoby) {
        auto* it = new QListWidgetItem(o, lista);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

// Only as many rows as both the list and the vector have are set; extra rows or places are left as
// they are.
void PokazZaznaczeniaZus(QListWidget* lista, const std::vector<bool>& zaznaczenia)
{
    for (int i = 0; i < lista->count() && i < static_cast<int>(zaznaczenia.size()); ++i)
        lista->item(i)->setCheckState(zaznaczenia[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}
