#include "declarations/ZesPitRaport.h"

#include "dialogs/DrukFormy.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TZesPitRaport::TZesPitRaport(QWidget* wlasciciel, TwierszeRaportu wiersze, const QStringList& opis)
    : QDialog(wlasciciel), Fwiersze(std::move(wiersze)), Fopis(opis)
{
    setObjectName(QStringLiteral("ZesPitRaport"));
    setWindowTitle(QStringLiteral("Raport błędów wypłat"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Błędy wypłat ( Typ = typ wypłaty )"), this));
    Grid = new QTableWidget(1, 4, this);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Nazwisko i imię"), QStringLiteral("Wypłata z listy"),
                                     QStringLiteral("Typ"), QStringLiteral("Błąd")});
    const int szer[] = {190, 180, 45, 50};
    for (int k = 0; k < 4; ++k)
        Grid->setColumnWidth(k, szer[k]);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->setMinimumWidth(190 + 180 + 45 + 50 + 24);
    uklad->addWidget(Grid, 3);
    uklad->addWidget(
        new QLabel(QStringLiteral("Opisy błędów  –  przewijaj poziomo lub zaznacz całość i skopiuj do schowka"), this));
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    uklad->addWidget(Memo, 2);
    auto* dol = new QHBoxLayout;
    cbBezF = new QCheckBox(QStringLiteral("Ukryj błędy formatów ( typ \"F\" )"), this);
    BtnDrukuj = new QPushButton(QStringLiteral("Wydrukuj planszę"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    dol->addWidget(cbBezF);
    dol->addStretch();
    dol->addWidget(BtnDrukuj);
    dol->addWidget(BtnZamknij);
    uklad->addLayout(dol);
    resize(560, 520);

    PolaczStrzezone(cbBezF, &QCheckBox::clicked, this, [this] { Wypelnij(); });
    PolaczStrzezone(BtnDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { accept(); });
    UstawWygladFormy(this);
    Wypelnij();
}

void TZesPitRaport::Wypelnij()
{
    Memo->setPlainText(Fopis.join(u'\n'));
    const std::vector<QStringList> wiersze = Fwiersze(cbBezF->isChecked());
    Grid->clearContents();
    Grid->setRowCount(std::max<int>(1, int(wiersze.size())));
    for (int r = 0; r < int(wiersze.size()); ++r) {
        const QStringList& w = wiersze[std::size_t(r)];
        for (int k = 0; k < 4 && k < w.size(); ++k) {
            auto* el = new QTableWidgetItem(w[k]);
            el->setTextAlignment(Qt::AlignVCenter | (k < 2 ? Qt::AlignLeft : Qt::AlignHCenter));
            Grid->setItem(r, k, el);
        }
    }
}

void TZesPitRaport::Drukuj()
{
    TWydrukiForm druk;
    druk.Inicjuj(this, true);
    druk.Fnaglowek = windowTitle();
    druk.DrukujForme();
}
