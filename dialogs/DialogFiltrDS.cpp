#include "dialogs/DialogFiltrDS.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Style.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QHBoxLayout>

namespace {

class TDSFiltrWarun : public TDlgWarunekBaza {
public:
    TDSFiltrWarun(QWidget* wlasciciel, TfiltrNull& filtr, TwarunekFiltra& W, const std::vector<Pole*>& pola)
        : TDlgWarunekBaza(wlasciciel, QStringLiteral("  Wprowadź warunek dla wybranego pola danych  –  pomoc F1"),
                          1021),
          Ffiltr(filtr), Fw(W), Fpola(pola)
    {
        setObjectName(QStringLiteral("TDSFiltrWarun"));
        Lacznik->addItems({QStringLiteral("ORAZ"), QStringLiteral("LUB")});
        Lacznik->setCurrentIndex(W.OperLUB ? 1 : 0);
        int wybrane = 0;
        for (int i = 0; i < static_cast<int>(pola.size()); ++i) {
            const Pole* p = pola[static_cast<size_t>(i)];
            PoleDanych->addItem(p->Etykieta());
            if (p->Etykieta() == W.TytPola)
                wybrane = i;
        }
        PoleDanych->setCurrentIndex(wybrane);
        for (int i = 0; i < LiczbaOperacjiFiltra; ++i)
            Operacja->addItem(TekstOperacji(static_cast<TfiltrOper>(i)));
        // A stored condition may carry any number: an unknown one shows the first operation.
        const int operacja = static_cast<int>(W.Operacja);
        Operacja->setCurrentIndex(operacja >= 0 && operacja < LiczbaOperacjiFiltra ? operacja : 0);
        Wartosc->setText(W.Wartosc.left(30));
        Uwagi->setText(W.OpisUser.left(30));
    }

protected:
    bool Zatwierdz() override
    {
        TwarunekFiltra w;
        const Pole* p = Fpola.at(static_cast<size_t>(qMax(0, PoleDanych->currentIndex())));
        w.LadujF(Lacznik->currentIndex() == 1, p, p->Etykieta(), static_cast<TfiltrOper>(Operacja->currentIndex()),
                 Wartosc->text().left(30), Uwagi->text().trimmed().left(30));
        Ffiltr.SprawdzWarunek(w);
        Fw = w;
        return true;
    }

private:
    TfiltrNull& Ffiltr;
    TwarunekFiltra& Fw;
    const std::vector<Pole*>& Fpola;
};

} // namespace

std::vector<Pole*> PolaDoFiltrowania(const TfiltrNull& filtr, const std::vector<Pole*>& pola)
{
    std::vector<Pole*> w;
    const std::vector<Pole*>& zrodlo = pola.empty() && filtr.DataSet() ? filtr.DataSet()->Pola() : pola;
    for (Pole* p : zrodlo)
        if (p && p->Typ() != TtypPola::Blob && p->Typ() != TtypPola::Memo && p->Typ() != TtypPola::WideMemo)
            w.push_back(p);
    return w;
}

bool DialogWarunkuDS(QWidget* wlasciciel, const QPoint& punkt, TfiltrNull& filtr, TwarunekFiltra& W,
                     const std::vector<Pole*>& pola)
{
    if (pola.empty())
        return false;
    TDSFiltrWarun okno(wlasciciel, filtr, W, pola);
    okno.Umiesc(punkt);
    return okno.exec() == QDialog::Accepted;
}

TDSfiltrDlg::TDSfiltrDlg(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrNull& filtr, std::vector<Pole*> pola,
                         int temat)
    : TDlgFiltrBaza(wlasciciel, techniczna, temat,
                    {QStringLiteral("Oraz/Lub"), QStringLiteral("Pole danych"), QStringLiteral("Spełnia warunek"),
                     QStringLiteral("Treść warunku - wyrażenie"), QStringLiteral("  Uwagi do warunku")},
                    filtr.MaxWarun(), QString()),
      Filtr(filtr), Fpola(std::move(pola))
{
    setObjectName(QStringLiteral("TDSfiltrDlg"));
    QToolButton* nowy = NowyPrzycisk(QStringLiteral("Nowy war."), QStringLiteral("BtnNowyWar"));
    connect(nowy, &QToolButton::clicked, this, [this] { Akcja([this] { NowyWarunek(); }); });
    PasekWarunkow()->addWidget(nowy);
    const int szerokosci[] = {60, 150, 110, 170};
    for (int k = 0; k < 4; ++k)
        Siatka()->setColumnWidth(k, SkalujWartosc(szerokosci[k], this));
}

QStringList TDSfiltrDlg::WierszWarunku(int n) const
{
    const TwarunekFiltra w = Filtr.Warunki(n);
    return {n == 0 ? QString() : w.OperLUB ? QStringLiteral(" LUB") : QStringLiteral("ORAZ"), w.TytPola,
            TekstOperacji(w.Operacja), w.Wartosc, w.OpisUser};
}

void TDSfiltrDlg::NowyWarunek()
{
    Filtr.SprawdzMaxWarunkow();
    TwarunekFiltra w;
    if (!DialogWarunkuDS(this, Punkt(), Filtr, w, Fpola))
        return;
    const int n = Wiersz();
    Filtr.DodajWarunekNumer(w, n < 0 || n >= Filtr.IleWarun() ? Filtr.IleWarun() : n);
    Odswiez();
}

bool TDSfiltrDlg::EdytujWarunek(int n)
{
    TwarunekFiltra w = Filtr.Warunki(n);
    if (!DialogWarunkuDS(this, Punkt(), Filtr, w, Fpola))
        return false;
    Filtr.KasujWarunekNumer(n);
    Filtr.DodajWarunekNumer(w, n);
    return true;
}

void DialogFiltrDS(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrNull& filtr, const std::vector<Pole*>& pola,
                   int temat)
{
    std::vector<Pole*> oferowane = PolaDoFiltrowania(filtr, pola);
    if (oferowane.empty()) {
        Komunikat(QStringLiteral("XBrak pól danych do filtrowania !"));
        return;
    }
    TDSfiltrDlg okno(wlasciciel, techniczna, filtr, std::move(oferowane), temat);
    okno.Wykonaj();
}
