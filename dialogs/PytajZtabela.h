#pragma once
// An OK/Cancel question whose content is a table drawn as a poster, and the
// ordering of a list's lines by the user.
#include <QColor>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

// The text in the poster markup on a paint box that sizes itself to it.
class TpoleZnacznikow : public QWidget {
public:
    TpoleZnacznikow(const QString& tekst, QWidget* rodzic);
    int WysokoscTekstu(int szerokosc) const;
    QString Tekst() const { return Ftekst; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString Ftekst;
};

// The caption's or the cells' kind character picks the icon (the text's wins);
// true on "OK". Default button 2 puts the focus on "Anuluj".
bool PytajZtabela(QWidget* wlasciciel, const QString& naglowek, const QVector<int>& szerokosci,
                  const QColor& kolorRamki, const QColor& kolorLinii, int domyslny, const QString& stopka,
                  const QString& komorki, const QString& tytul, const QMargins& marginesy);

// The user orders the lines; true on "OK" with the new order in lista.
bool UstalKolejnoscListy(QWidget* wlasciciel, const QString& naglowek, QStringList& lista, int szerokosc);
