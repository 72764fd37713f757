#pragma once
// The help viewer's only window: the contents tree and the document page on
// a stack without tabs, and the local server the main program's help
// requests reach (framework/ui/ZadaniePomocy.h holds the other side).
#include "help_viewer/SpisPomocy.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

class QLabel;
class QLocalServer;
class QLocalSocket;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Opens an address outside the help set (http, https, mailto); tests replace it.
using TotwarcieAdresu = std::function<void(const QUrl&)>;
extern TotwarcieAdresu HakOtwarciaAdresuPomocy;

// The page view: resources come only from inside the help folder.
class TprzegladarkaPomocy : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    std::function<bool(const QUrl&)> Dozwolony;
    QVariant loadResource(int typ, const QUrl& adres) override;
};

class TQuorvexHelperXP : public QMainWindow {
    Q_OBJECT
public:
    // The help set: folder and index name (folder ":/pomoc/" for the built-in set).
    TQuorvexHelperXP(const QString& folder, const QString& nazwaSpisu, QWidget* rodzic = nullptr);
    ~TQuorvexHelperXP() override;

    // Puts up this user's help channel; empty on success, else the Polish reason.
    QString Nasluchuj();
    // Reads the index, fills the tree and serves a request that came meanwhile.
    void Laduj();
    // A help request: remembered while loading (the later wins), else served.
    void ObsluzTemat(int n);
    void PokazPozycje(int i);
    void Powieksz();
    void Zmniejsz();
    void Drukuj();
    // Follows a link clicked on a page.
    void OtworzLink(const QUrl& adres);

    // State for the tests.
    bool Gotowy() const { return FHELPER_GOTOWY; }
    int FaktualnyZoom = 100;
    int OstatniLparam() const { return FostatniLparam; }
    QString OstatniPlikHtml() const { return FostatniPliHtml; }
    int LiczbaZaladowan() const { return Fzaladowania; }
    const TopisyStrukt& Opisy() const { return Fopisy; }
    QTextBrowser* Przegladarka() const;
    QTreeWidget* Drzewo() const { return Fdrzewo; }
    QStackedWidget* Strony() const { return Fstrony; }
    QToolButton* Przycisk(const QString& nazwa) const;
    QString FolderPomocy() const { return Ffolder; }

signals:
    void PokazanoTemat(int temat, const QString& tytul);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* StronaSpisu();
    QWidget* StronaDokumentu();
    void UstawKolory();
    void LadujDrzewo();
    void OtworzWezel(QTreeWidgetItem* wezel);
    void UstawObrazWezla(QTreeWidgetItem* wezel);
    void UstawZoom(int z);
    bool JestDokument() const;
    void PokazBrakStrony(const TopisyStrukt::TrekStru& w);
    QUrl AdresNaUrl(const QString& adres) const;
    bool WFolderze(const QUrl& adres) const;
    void NowePolaczenie();
    void CzytajPolecenie(QLocalSocket* s);

    QString Ffolder;
    QString FnazwaSpisu;
    TopisyStrukt Fopisy;
    bool FHELPER_GOTOWY = false;
    int FostatniLparam = -1;
    QString FostatniPliHtml;
    int Fzaladowania = 0;
    qreal FbazowaCzcionka = 0;
    QList<QIcon> FobrazyWezlow; // a collapsed branch, an expanded branch, a leaf

    QStackedWidget* Fstrony = nullptr;
    QTreeWidget* Fdrzewo = nullptr;
    TprzegladarkaPomocy* Fprzegladarka = nullptr;
    QLabel* Fstatus = nullptr;
    QLabel* FetykietaSpisu = nullptr;
    QLocalServer* Fserwer = nullptr;
};
