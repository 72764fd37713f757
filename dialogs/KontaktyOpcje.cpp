#include "dialogs/KontaktyOpcje.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "framework/core/Bledy.h"
#include "framework/core/VirIni.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

int Ksiazka(int rodzaj) { return std::clamp(rodzaj, 0, LiczbaKsiazekKontaktow - 1); }

TpiszCzytIni DokumentKontaktow(TModulBazy* baza)
{
    return [baza](bool pisz, QStringList& lista) {
        if (!baza)
            throw EMojeBledy(QStringLiteral("XBaza techniczna nie jest otwarta !"));
        baza->InOutKontaktyIni(pisz, lista);
    };
}

void WeWyKontakty(TservisIni& ini, TopisKontaktow& O)
{
    const QString nr = QString::number(O.Rodzaj);
    ini.IOsk(QStringLiteral("Tytuły"), QStringLiteral("Tyt_") + nr, O.TytulKont, QString());
    ini.IOsk(QStringLiteral("TypOsobowy"), QStringLiteral("Tos_") + nr, O.TypOsoba, false);
}

// The text's numbers for the eleven books, each up to the next ";".
QList<int> Zakladki(const QString& tekst)
{
    const QStringList czesci = tekst.split(QLatin1Char(';'));
    QList<int> wynik;
    for (int i = 0; i < LiczbaKsiazekKontaktow; ++i) {
        bool ok = false;
        const int n = i < czesci.size() ? czesci[i].trimmed().toInt(&ok) : 0;
        wynik << (ok ? n : 0);
    }
    return wynik;
}

// The book number and kind columns take one character only.
class TdelegatZnaku : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(rodzic, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setMaxLength(i.column() == 1 ? 25 : 1);
        return w;
    }
};

} // namespace

void Trw_kontaktyIni::CzytKontakty(TopisKontaktow& O) const
{
    O.Rodzaj = Ksiazka(O.Rodzaj);
    TservisIni ini(DokumentKontaktow(Fbaza), false);
    WeWyKontakty(ini, O);
}

void Trw_kontaktyIni::PiszKontakty(const TopisKontaktow& O) const
{
    TopisKontaktow K = O;
    K.Rodzaj = Ksiazka(K.Rodzaj);
    TservisIni ini(DokumentKontaktow(Fbaza), true);
    WeWyKontakty(ini, K);
    ini.UpdateFile();
}

QString TekstZakladek(const QString& tekst, int rodzaj, int zakladka)
{
    QList<int> z = Zakladki(tekst);
    z[Ksiazka(rodzaj)] = zakladka;
    QStringList czesci;
    for (int n : std::as_const(z))
        czesci << QString::number(n);
    return czesci.join(QLatin1Char(';'));
}

int ZakladkaZTekstu(const QString& tekst, int rodzaj) { return Zakladki(tekst).at(Ksiazka(rodzaj)); }

void Trw_kontaktyIni::CzytZakladke(Tfirma& firma, TopisKontaktow& O) const
{
    O.Rodzaj = Ksiazka(O.Rodzaj);
    if (!firma.Otwarta())
        throw EMojeBledy(QStringLiteral("XNie otwarto firmy !"));
    QString tekst;
    firma.ModulFirmy().FirmaKontaktyZakladki(false, tekst);
    O.Zakladka = ZakladkaZTekstu(tekst, O.Rodzaj);
}

void Trw_kontaktyIni::PiszZakladke(Tfirma& firma, const TopisKontaktow& O) const
{
    if (!firma.Otwarta())
        throw EMojeBledy(QStringLiteral("XNie otwarto firmy !"));
    TModulFirma& rekord = firma.ModulFirmy();
    QString tekst;
    rekord.FirmaKontaktyZakladki(false, tekst);
    tekst = TekstZakladek(tekst, O.Rodzaj, O.Zakladka);
    rekord.FirmaKontaktyZakladki(true, tekst);
}

QString DajTytulKontaktow(TModulBazy* baza, int rodzaj, const QString& domyslny)
{
    try {
        TopisKontaktow O;
        O.Rodzaj = rodzaj;
        Trw_kontaktyIni(baza).CzytKontakty(O);
        return O.TytulKont.isEmpty() ? domyslny : O.TytulKont;
    } catch (...) {
        // A title that cannot be read leaves the default in place.
        return domyslny;
    }
}

// ------------------------------------------------------------- T_FirmyOpcje

T_FirmyOpcje::T_FirmyOpcje(QWidget* wlasciciel, TModulBazy* baza)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Fbaza(baza)
{
    setObjectName(QStringLiteral("FirmyOpcje"));
    setWindowTitle(QStringLiteral("Menedżer kontaktów"));
    auto* uklad = new QVBoxLayout(this);
    Siatka = new QTableWidget(LiczbaKsiazekKontaktow, 3, this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->setHorizontalHeaderLabels(
        {QStringLiteral(" Kontakt"), QStringLiteral(" Tytuł kontaktu  ( do 25 znaków )"), QStringLiteral(" Rodzaj")});
    Siatka->verticalHeader()->hide();
    Siatka->setItemDelegate(new TdelegatZnaku(Siatka));
    const Trw_kontaktyIni rw(Fbaza);
    for (int r = 0; r < LiczbaKsiazekKontaktow; ++r) {
        TopisKontaktow O;
        O.Rodzaj = r;
        rw.CzytKontakty(O);
        auto* nr = new QTableWidgetItem(QString::number(r));
        nr->setFlags(Qt::ItemIsEnabled);
        Siatka->setItem(r, 0, nr);
        Siatka->setItem(r, 1, new QTableWidgetItem(O.TytulKont));
        Siatka->setItem(r, 2, new QTableWidgetItem(O.TypOsoba ? QStringLiteral("1") : QStringLiteral("0")));
    }
    Siatka->resizeColumnsToContents();
    Siatka->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(Siatka, 1);
    for (const char* t : {"Tytuł  kontaktu:   Tytuł na listwie planszy  prezentującej dany typ kontaktu",
                          "Rodzaj kontaktu:   1 = kontakt typu osoby        0 = kontakt typu firmy",
                          "Dla kontaktów osobowych tablica jest porządkowana wg nazwisk osób, a dla kontaktów "
                          "firmowych wg nazw firm",
                          "Nowe tytuły w  menu  programu pojawią się dopiero po przeładowaniu programu"}) {
        auto* l = new QLabel(QString::fromUtf8(t), this);
        l->setWordWrap(true);
        uklad->addWidget(l);
    }
    auto* przyciski = new QHBoxLayout;
    OK = new QPushButton(QStringLiteral("OK"), this);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(OK);
    przyciski->addWidget(Anuluj);
    uklad->addLayout(przyciski);
    PolaczStrzezone(OK, &QPushButton::clicked, this, [this] {
        Zapisz();
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 460);
    UstawWygladFormy(this, wfBezSzerokosci);
}

void T_FirmyOpcje::Zapisz()
{
    const Trw_kontaktyIni rw(Fbaza);
    for (int r = 0; r < LiczbaKsiazekKontaktow; ++r) {
        TopisKontaktow O;
        O.Rodzaj = r;
        O.TytulKont = Siatka->item(r, 1) ? Siatka->item(r, 1)->text().left(25) : QString();
        O.TypOsoba = Siatka->item(r, 2) && Siatka->item(r, 2)->text() == QLatin1String("1");
        rw.PiszKontakty(O);
    }
}

bool PokazOpcjeKontaktow(QWidget* wlasciciel, TModulBazy* baza)
{
    T_FirmyOpcje d(wlasciciel, baza);
    return d.exec() == QDialog::Accepted;
}
