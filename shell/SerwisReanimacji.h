#pragma once
// The database service: a dated backup copy, compaction or repair of the open
// firm's database or of the technical database shared by all firms. Both are
// SQLite files, so repair is always refused; the copy goes through
// ZapiszKopieBazy (owner-only, never over an existing file nor beside a copy
// of the same name under way elsewhere).
#include "database/OpisPolaczenia.h"
#include "framework/ui/WygladFormy.h"

#include <QDialog>

class Polaczenie;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TMojPanel;
class Tfirma;

class TservisReanimac : public QDialog {
public:
    TservisReanimac(QWidget* wlasciciel, Tfirma& firma);
    ~TservisReanimac() override;

    enum { KartaKopii, KartaKompaktowania, KartaNaprawy, LiczbaKart };

    TtypBazy FtypBazy = BazySQLite;
    TNibyKarty Karty;
    TMojPanel* Panele[LiczbaKart] = {};
    QStackedWidget* Stos = nullptr;
    QButtonGroup* Wybor[LiczbaKart] = {}; // rgKopiuj, rgUpakuj, rgNapraw
    QPushButton* BtnWykonaj[LiczbaKart] = {};
    QLabel* LabCzekaj[LiczbaKart] = {};
    QLineEdit* EdyKatKopia = nullptr;
    QToolButton* BtnKatKopia = nullptr;
    QPushButton* BtnZamknij = nullptr;

    void PokazKarte(int karta);
    int Karta() const { return Fkarta; }
    // The database chosen on a card: item 0 the firm's, item 1 the technical one.
    Polaczenie* WybranaBaza(int karta) const;
    // The copy's file name: name_YYYY.MM.DD.extension of the start day.
    static QString NazwaKopii(const QString& plikBazy);

    void KopiaBazy();
    void KompaktujBaze();
    void NaprawBaze();
    void WybierzKatalog();
    bool Zajety() const { return Fzajety; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Refuses (silently after the message) an operation the kind does not allow.
    void SprawdzRodzajBazy(int maska);
    void Zajetosc(int karta, bool tak);

    Tfirma& Ffirma;
    int Fkarta = -1;
    bool Fzajety = false;
};

// Creates the window, shows it modally and frees it; a database kind the
// service does not handle is refused.
void StartReanimacja(QWidget* wlasciciel, Tfirma& firma);
// What the HR board calls.
void WywolajReanimacje(QWidget* wlasciciel, Tfirma& firma);
