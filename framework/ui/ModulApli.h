#pragma once
// What every window shares: the context menus of edit boxes and editable
// combo boxes with their edit actions and the two tool actions (calculator,
// date picker), the mail and web actions, and the picture collections.
// The main window makes TModulConst, then TModulApli, once each.
#include "framework/core/SerwisInstalacji.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/PasekAkcji.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QComboBox;
class QNetworkAccessManager;

// The largest file WwwPobranoPlik accepts.
inline constexpr qint64 LimitPobieranegoPliku = 32LL * 1024 * 1024;

// A "mailto:" link with every part encoded: "&", "?" and "#" stay in the
// subject or body; line feeds are dropped, CR and "|" become line breaks.
QUrl LinkMailto(const QString& adres, const QString& temat, const QString& tresc);
// One plain address: a local part and a domain, nothing that could add
// fields to a link.
bool AdresPocztyPoprawny(const QString& adres);
// Only https addresses with a host are ever fetched or probed.
bool AdresPobieraniaPoprawny(const QUrl& adres);

class TModulApli : public QObject {
    Q_OBJECT
public:
    explicit TModulApli(QObject* rodzic = nullptr);
    ~TModulApli() override;

    TPopupActionBarEx* APopupOkienEdit;
    TPopupActionBarEx* APopupDlaCombo;
    QAction* M_Kalkul;
    QAction* M_Kalend;
    QAction* Mcb_Kopiuj;
    QAction* Mcb_Wklej;
    QAction* Mcb_Czysc;

    // Edit actions (AkcjeOkienEdit).
    QAction* A_Cofnij;
    QAction* A_Wytnij;
    QAction* A_kopiuj;
    QAction* A_wklej;
    QAction* A_calosc;
    QAction* A_Edycja; // puts the dataset of the edit box (ZrodloKontrolki) into edit state
    QAction* A_Kalkul;
    QAction* A_Kalend;
    // Internet actions (AkcjeInternet). The module has no installation: a
    // window that places A_WyslijMail connects it to MailZprogramu with its
    // installation's addresses.
    QAction* A_WyslijMail;
    QAction* A_stronaWww;
    QAction* A_PobierzInfo;

    // The picture lists: the 19-pixel form icons and the 16-pixel program icons.
    TlistaObrazow SpisIkonForm;
    TlistaObrazow IkonyApli16;
    const TkolekcjaObrazow& icIkoRozmaite;
    const TkolekcjaObrazow& icIkoApli32;
    const TkolekcjaObrazow& icIkoSys32;
    const TkolekcjaObrazow& icIkoApli16;
    const TkolekcjaObrazow& icIkoKalkul;
    const TkolekcjaObrazow& icKolekcjaIkonForm;

    void SkalujIkonyModuluApli(const QWidget* WedlugFormy);
    int NrIndeksuTarczyZegara() const;

    // The context-menu hook: edit boxes and editable combo boxes whose menu
    // policy is still the default get the program's menus.
    void PodlaczMenu(QWidget* kontrolka);
    // The menu handlers (pos in the sender's coordinates).
    void MenuOkienEdit(QWidget* nadawca, const QPoint& pos);
    void MenuCombo(QComboBox* nadawca, const QPoint& pos);
    QWidget* OstatnieOkienko() const { return FostatnieOkienko; }
    QComboBox* OstatniCombo() const;

    void A_KalkulExecute();
    void A_KalendExecute();
    void Mcb_KopiujClick();
    void Mcb_WklejClick();
    void Mcb_CzyscClick();

    void Mailuniwersal(const QString& adres, const QString& temat, const QString& tresc);
    // The mail and web actions are handed the installation's addresses
    // (Tinstalacja::Serwis().internet).
    void MailZprogramu(const TdaneInternet& d);
    void MailZamowienie(const TdaneInternet& d);
    void MailTematOgoln(const TdaneInternet& d);
    // The connection probe asks the program's home page (d.http_programu).
    bool InternetOk(const TdaneInternet& d);
    void WwwUniwersal(const QString& URL);
    void WWWdomowa(const TdaneInternet& d);
    void WWWusersInfo(const TdaneInternet& d);
    bool WwwPobranoPlik(const TdaneInternet& d, const QString& url, const QString& komErr, const QString& sciezka);

    // The network access used by the internet routines (tests give their own).
    void UstawSiec(QNetworkAccessManager* siec);

private:
    QAction* Akcja(const QString& nazwa, const QString& tekst, const QString& podpowiedz, int obraz,
                   const QKeySequence& skrot = {});
    void AktualizujAkcjeEdycji(QWidget* okienko);
    QNetworkAccessManager* Siec();

    QPointer<QWidget> FostatnieOkienko;
    QPointer<QWidget> FostatniCombo;
    QPointer<QNetworkAccessManager> Fsiec;
    QUrl FadresWww;
};

// The one module while it exists.
extern TModulApli* ModulApli;

class TModulConst : public QObject {
    Q_OBJECT
public:
    explicit TModulConst(QObject* rodzic = nullptr);

    const TkolekcjaObrazow& icKolekcja_AKLZ;
    const TkolekcjaObrazow& icKolekcjaPIT;
    const TkolekcjaObrazow& icKolekcjaFiltra;
    const TkolekcjaObrazow& icKolekcjaTapet;
    const TkolekcjaObrazow& icKolekcjaSchem;
    const TkolekcjaObrazow& icKolekcjaWizard;
    const TkolekcjaObrazow& icKolekcjaWitamy;

    static int NrObrazkaKadr(bool toArch) { return toArch ? 0 : 1; }
    static int DajIndeksTapety();
};
