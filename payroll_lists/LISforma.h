#pragma once
// The payroll-list board: the payments of one list in a grid and on the card
// pages, each edit recalculated by the payments module before the post.
#include "shell/MatkaPlansz.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QToolButton;
class TModulPlace;
class TstronyPlac;

// A "..." pick list: the button that opens it, the edit that takes the
// chosen code, the lines and the numbers the pick-list window is given.
struct TdefKontekst {
    QToolButton* przycisk = nullptr;
    QLineEdit* edycja = nullptr;
    QString linie;
    int Lkod = 0, Hfont = 10, szer = 0, wys = 4;
};

class TLISforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TLISforma(QWidget* rodzic = nullptr);

    TModulPlace* MP = nullptr;
    int RokListy = 0, MscListy = 0, RokMscListy = 0;
    QLabel* OpisOsoby = nullptr;
    // Indexed as RozwinKontekst counts them; an entry without a button is not offered yet.
    std::vector<TdefKontekst> DefinicjeKontekstu = std::vector<TdefKontekst>(9);

    // The payment's pages.
    TstronyPlac* Strony = nullptr;
    // The control bound to a field, or null.
    QWidget* Kontrolka(const QString& pole) const;

    void PodlaczDane() override;
    void OtworzDane() override;
    void UstawKonteksty() override;
    void RozwinKontekst(int indeks) override;
    void PoDodaniuRekordu(const Tgodnosc& G) override;
    // Persons enter a list only from HR: the name is never typed here.
    bool EdycjaNazwiska(bool nowa, Tgodnosc& G) override;

private:
    void BudujStrony();

};
