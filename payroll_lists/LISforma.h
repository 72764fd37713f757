#pragma once
// The payroll-list board: the payments of one list in a grid and on the card
// pages, each edit recalculated by the payments module before the post.
#include "shell/MatkaPlansz.h"

#include <QStringList>

class QFormLayout;
class QLabel;
class TModulPlace;

class TLISforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TLISforma(QWidget* rodzic = nullptr);

    TModulPlace* MP = nullptr;
    int RokListy = 0, MscListy = 0, RokMscListy = 0;
    QLabel* OpisOsoby = nullptr;

    // The control bound to a field, or null.
    QWidget* Kontrolka(const QString& pole) const { return Fkontrolki.value(pole); }

    void PodlaczDane() override;
    void OtworzDane() override;
    void PoDodaniuRekordu(const Tgodnosc& G) override;
    // Persons enter a list only from HR: the name is never typed here.
    bool EdycjaNazwiska(bool nowa, Tgodnosc& G) override;

private:
    QWidget* Strona(const QString& tytul, QFormLayout*& uklad);
    void Edycja(QFormLayout* uklad, const QString& pole, const QString& etykieta);
    void Wynik(QFormLayout* uklad, const QString& pole, const QString& etykieta);
    void Znacznik(QFormLayout* uklad, const QString& pole, const QString& tytul);
    void BudujStrony();

    QHash<QString, QWidget*> Fkontrolki;
};
