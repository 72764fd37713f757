#pragma once
// The one progress window of long operations: not modal, on top, centred
// over its owner. It holds no timer and no loop of its own: it moves only
// when the operation calls it, and lets events through between steps.
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TDlgCzekaj : public QWidget {
    Q_OBJECT
public:
    // No Qt parent: disabling the owner (boards do during long runs) must
    // leave the Cancel button working. The window goes with its owner.
    explicit TDlgCzekaj(QWidget* wlasciciel);

    static QString KomunikatDomyslny(); // "Operacje systemowe  –  Czekaj ....."

    void AutoStart(int zakres, const QString& Komunikat, bool AnulujTak);
    void StartAnimacji(const QString& Komunikat, bool AnulujTak);
    void StartSuwakAnim(const QString& Komunikat, bool AnulujTak) { StartAnimacji(Komunikat, AnulujTak); }
    void AutoPosuw();
    void Informacja(const QString& Info);
    void Pokaz();

    bool Fanulowano = false;
    int AutoStan() const { return FautoStan; }
    int Pozycja() const;
    int Maksimum() const;
    bool TrybAnimacji() const;
    QPushButton* PrzyciskAnuluj() const { return BtnAnuluj; }
    QString TekstKomunikatu() const;

    // The message service's hook: every open wait window hides before a
    // message is shown, as it stays on top and would cover the box. The
    // operation's next step brings it back unless it was cancelled.
    static void UkryjOtwarte();
    void setVisible(bool widoczny) override;

private:
    void Przygotuj(const QString& Komunikat, bool AnulujTak, bool animacja);
    void Wysrodkuj();
    void PrzywrocPoKomunikacie();

    QPointer<QWidget> Fwlasciciel;
    int FautoStan = 0;
    bool FukrytyDlaKomunikatu = false;
    QString FkomCzekaj;
    QLabel* LabKomunik = nullptr;
    QWidget* LabProcent = nullptr;
    QProgressBar* Suwak = nullptr;
    QProgressBar* Animacja = nullptr;
    QPushButton* BtnAnuluj = nullptr;
};
