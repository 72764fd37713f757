#include "shell/Centrala.h"
#include "database/Firma.h"

#include "database/ModulBazy.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "dialogs/ListaElementow.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/Odsetki.h"
#include "dialogs/Zegary.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/AkcjePowloki.h"
#include "shell/DokumentyUzytkownika.h"
#include "shell/ImportDokumentow.h"
#include "shell/ListyKontekstu.h"
#include "shell/OpisPlatnik.h"
#include "shell/OpisSzablony.h"
#include "shell/OpisyIni.h"
#include "shell/ParametryObliczen.h"
#include "shell/SpisyBankow.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

bool ZamykanieProgramu = false;
TCentrala* Centrala = nullptr;

THakiCentrali& HakiCentrali()
{
    static THakiCentrali haki;
    return haki;
}

QString TytulBezSkrotu(const QString& tytul)
{
    QString t = tytul;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.trimmed();
}

const std::vector<TopisAkcji>& TabelaAkcji()
{
    using P = TprawoAkcji;
    static const std::vector<TopisAkcji> tabela = {
        {"ACnowaLista", "&NowaLista ...", "", "&Plik", " Nowa lista ", P::PlaceZapis, false},
        {"ACkopiaListy", "Kopiuj listę na inny &miesiąc ...", "", "&Plik", " Kopiuj listę na inny miesiąc ", P::PlaceZapis, false},
        {"ACnowyZestaw", "N&owe zestawienie list ...", "", "&Plik", " Nowe zestawienie list ", P::PlaceZapis, false},
        {"ACotworzKadry", "Otwórz &kadry", "Ctrl+K", "&Plik", " Otwórz kadry ", P::KadryOdczyt, true},
        {"ACotworzArchKadr", "Otwórz &archiwum kadrowe", "Ctrl+A", "&Plik", " Otwórz archiwum kadrowe ", P::KadryOdczyt, false},
        {"ACotworzListe", "Otwórz &listę", "Ctrl+L", "&Plik", " Otwórz listę ", P::PlaceOdczyt, false},
        {"ACotworzZestaw", "Otwórz &zestawienie list", "Ctrl+Z", "&Plik", " Otwórz zestawienie list", P::PlaceOdczyt, false},
        {"ACzamknijMiesiac", "O&chrona list przed zapisem", "", "&Plik", " Ochrona list przed zapisem ", P::Brak, false},
        {"ACusunListe", "&Usuń listę", "", "&Plik", " Usuń listę ", P::PlaceZapis, true},
        {"ACusunZestaw", "U&sun zestawienie list", "", "&Plik", " Usuń zestawienie list ", P::PlaceZapis, false},
        {"ACcloseFirma", "Zamknij &Firmę", "Ctrl+F", "&Plik", " Zamknij firmę ", P::Brak, true},
        {"ACkoniec", "KON&IEC", "Alt+X", "&Plik", " Koniec sesji ", P::Brak, false},
        {"ACbanki", "&Banki", "", "&Wykazy", " Banki - spis ", P::InneOdczytZapis, false},
        {"ACurzedy", "&Urzędy skarbowe", "", "&Wykazy", " Urzędy skarbowe ", P::InneOdczytZapis, false},
        {"ACprzelewy", "&Przelewy - baza", "", "&Wykazy", "Baza przelewów  ", P::InneOdczytZapis, true},
        {"ACkontakty0", "&Znajomi  (kontakty)", "", "&Wykazy", " Znajomi ", P::InneOdczytZapis, true},
        {"ACkontakty1", "&Kontrahenci  (kontakty)", "", "&Wykazy", " Kontrahenci ", P::InneOdczytZapis, false},
        {"ACkontakty2", "&Agenci  (kontakty)", "", "&Wykazy", " Agenci - współpracownicy ", P::InneOdczytZapis, false},
        {"ACkontakty3", "U&sługi  (kontakty)", "", "&Wykazy", " Usługi ", P::InneOdczytZapis, false},
        {"ACkontakty4", "&Kontakty 4", "", "&Wykazy/&Inne kontakty", " kontakty 4 ", P::InneOdczytZapis, false},
        {"ACkontakty5", "K&ontakty 5", "", "&Wykazy/&Inne kontakty", " kontakty 5 ", P::InneOdczytZapis, false},
        {"ACkontakty6", "Ko&ntakty 6", "", "&Wykazy/&Inne kontakty", " kontakty 6 ", P::InneOdczytZapis, false},
        {"ACkontakty7", "Kon&takty 7", "", "&Wykazy/&Inne kontakty", " kontakty 7 ", P::InneOdczytZapis, false},
        {"ACkontakty8", "Kont&akty 8", "", "&Wykazy/&Inne kontakty", " kontakty 8 ", P::InneOdczytZapis, false},
        {"ACkontakty9", "Kontakt&y 9", "", "&Wykazy/&Inne kontakty", " kontakty 9 ", P::InneOdczytZapis, false},
        {"ACarchFirm", "A&rchiwum kontaktów", "", "&Wykazy", " Archiwum firm ", P::InneOdczytZapis, false},
        {"ACustawienia", "&Ustawienia programu", "", "&Dostosuj", " Ustawienia programu ", P::Brak, false},
        {"ACszataGraf", "Ustawienia &ekranu", "", "&Dostosuj", " Ustawienia ekranu  ", P::Brak, false},
        {"ACplatnik", "Dane i parametry &firmy", "", "&Dostosuj", " Dane i parametry firmy  ", P::Brak, true},
        {"ACwydzialy", "&Wydziały firmy", "", "&Dostosuj", " Działy, wydziały i komórki firmy ", P::Brak, false},
        {"ACparametry", "&Opcje i parametry ogólne", "", "&Dostosuj", " Opcje i parametry ogólne ", P::Brak, false},
        {"ACskladniki", "&Składniki płacowe", "", "&Dostosuj", " Składniki płacowe ", P::Brak, false},
        {"ACrozwijeneListy", "&Rozwijane listy wyboru", "", "&Dostosuj", " Rozwijane listy wyboru ", P::Brak, false},
        {"ACuserDok", "Re&jestruj dokumenty własne", "", "&Dostosuj", " Rejestruj dokumenty własne ", P::Brak, true},
        {"ACszablonyRtf", "&Dokumenty formatowane  RTF", "", "&Dostosuj", " Dokumenty formatowane  RTF ", P::Brak, false},
        {"AcDokEksport", "E&ksport dokumentów do pliku XML", "", "&Dostosuj", " Eksport dokumentów do pliku XML ", P::Brak, false},
        {"AcDokImport", "&Import dokumentów z pliku XML", "", "&Dostosuj", " Import dokumentów z pliku XML ", P::Brak, false},
        {"ACdokumTxt", "O&pisy parametrów i ustawień", "", "&Dostosuj", " Opisy parametrów i ustawień ", P::Brak, false},
        {"AChaslaPrawa", "&Hasła i uprawnienia", "", "&Dostosuj", " Hasła i uprawnienia ", P::Administrator, true},
        {"ACkalendarz", "K&alendarz", "", "&Narzędzia", " Kalendarz ", P::Brak, false},
        {"ACkalkulator", "&Kalkulator", "", "&Narzędzia", " Kalkulator ", P::Brak, false},
        {"ACodsetki", "Kalkulator &Odsetek", "", "&Narzędzia", " Kalkulator odsetek ", P::Brak, false},
        {"ACblankietP", "&Blankiet przelewu", "", "&Narzędzia", "Blankiet przelewu  - dowolny odbiorca ", P::Brak, false},
        {"ACnotesZadan", "&Notes zadań", "", "&Narzędzia", " Notes spraw i zadań do wykonania ", P::InneOdczyt, false},
        {"ACtextEdytor", "&Edytor tekstu ", "", "&Narzędzia", " Edytor tekstu formatowanego ", P::Brak, false},
        {"ACzegar", "&Zegarek", "", "&Narzędzia", " Zegarek ", P::Brak, false},
        {"ACnotepad", "Notatnik &systemowy", "", "&Narzędzia", " Notatnik systemowy ", P::Brak, true},
        {"ACwordpad", "&WordPad - systemowy ", "", "&Narzędzia", " Edytor tekstu sformatowanego WordPad ", P::Brak, false},
        {"ACreanimacja", "&Reanimacja danych", "", "&Narzędzia", " Reanimacja baz danych ", P::InneZapis, true},
        {"ACkontrolaEksp", "Kontro&la eksportu danych", "", "&Narzędzia", " Kontrola wyeksportowanych danych", P::Brak, false},
        {"ACustawOkna", "&Uporządkuj", "", "&Okna", " Uporządkuj okna ", P::Brak, false},
        {"ACminimalizuj", "&Minimalizuj", "", "&Okna", " Minimalizuj ", P::Brak, false},
        {"ACopenOkna", "&Otwarte okna", "", "&Okna", "Otwarte okna - lista ", P::Brak, true},
        {"ACmenuTak", "AC", "", "", " Pokaż / ukryj  menu ", P::Brak, false},
        {"ACpomocTematy", "&Tematy pomocy", "", "Po&moc", " Tematy pomocy ", P::Brak, false},
        {"ACpomoc", "&Pomoc do tej planszy", "F1", "Po&moc", " Pomoc do tej planszy ", P::Brak, false},
        {"ACwyslijEmail", "W&yślij e-mail do producenta", "", "Po&moc", "", P::Brak, false},
        {"ACwwwProgramu", "&Strona domowa programu", "", "Po&moc", "", P::Brak, false},
        {"ACwwwUpgrade", "Spr&awdź czy są aktualizacje", "", "Po&moc", "", P::Brak, false},
        {"ACpobierzInfo", "Po&bierz ważne informacje", "", "Po&moc", " Pobierz ważne informacje ", P::Brak, false},
        {"ACwizytowka", "&Wizytówka - O programie ...", "", "Po&moc", "", P::Brak, true},
    };
    return tabela;
}

const std::vector<const char*>& PasekNarzedzi()
{
    static const std::vector<const char*> pasek = {
        "ACnowaLista", "ACkopiaListy", "ACnowyZestaw", "ACotworzKadry", "ACotworzArchKadr", "ACotworzListe",
        "ACotworzZestaw", "ACzamknijMiesiac", "ACusunListe", "ACusunZestaw", "ACbanki", "ACurzedy",
        "ACprzelewy", "ACkontakty1", "ACplatnik", "ACskladniki", "ACparametry", "ACszataGraf", "ACkalendarz",
        "ACkalkulator", "ACnotesZadan", "ACtextEdytor", "ACnotepad", "ACblankietP", "ACopenOkna",
        "ACustawOkna", "ACmenuTak", "ACpomoc", "ACcloseFirma", "ACkoniec"};
    return pasek;
}

namespace {

// The wallpaper: a light-blue gradient in place of the pictures.
class Ttapeta : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(110, 176, 228));
        g.setColorAt(1, QColor(40, 96, 160));
        p.fillRect(rect(), g);
        QFont f = font();
        f.setPixelSize(qMax(12, height() / 12));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 90));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("ZORVANT"));
    }
};

QIcon IkonaAkcji(const QString& nazwa, QStyle* styl)
{
    QStyle::StandardPixmap sp = QStyle::SP_FileIcon;
    if (nazwa.startsWith(u"ACotworz")) sp = QStyle::SP_DialogOpenButton;
    else if (nazwa.startsWith(u"ACnowa") || nazwa == u"ACnowyZestaw" || nazwa == u"ACkopiaListy") sp = QStyle::SP_FileDialogNewFolder;
    else if (nazwa.startsWith(u"ACusun")) sp = QStyle::SP_TrashIcon;
    else if (nazwa == u"ACkoniec") sp = QStyle::SP_DialogCloseButton;
    else if (nazwa == u"ACcloseFirma") sp = QStyle::SP_DialogCancelButton;
    else if (nazwa == u"ACpomoc") sp = QStyle::SP_DialogHelpButton;
    else if (nazwa == u"ACopenOkna" || nazwa == u"ACustawOkna") sp = QStyle::SP_TitleBarNormalButton;
    else if (nazwa == u"ACzamknijMiesiac") sp = QStyle::SP_BrowserStop;
    else if (nazwa == u"ACszataGraf" || nazwa == u"ACparametry" || nazwa == u"ACplatnik") sp = QStyle::SP_FileDialogDetailedView;
    else if (nazwa == u"ACbanki" || nazwa == u"ACurzedy" || nazwa.startsWith(u"ACkontakty")) sp = QStyle::SP_FileDialogListView;
    else if (nazwa == u"ACnotepad" || nazwa == u"ACtextEdytor" || nazwa == u"ACnotesZadan") sp = QStyle::SP_FileDialogContentsView;
    else if (nazwa == u"ACmenuTak") sp = QStyle::SP_ArrowUp;
    else if (nazwa == u"ACprzelewy" || nazwa == u"ACblankietP") sp = QStyle::SP_DriveNetIcon;
    else if (nazwa == u"ACkalendarz" || nazwa == u"ACkalkulator") sp = QStyle::SP_ComputerIcon;
    return styl->standardIcon(sp);
}

} // namespace

TCentrala::TCentrala(QWidget* rodzic, Tfirma* firma)
    : QMainWindow(rodzic), FwlasnaFirma(firma ? nullptr : std::make_unique<Tfirma>()),
      Ffirma(firma ? firma : FwlasnaFirma.get())
{
    // A firm handed in (a test's) comes with its user logged in.
    if (firma)
        Fzalogowany = firma->Uzytkownik();
    Centrala = this;
    setObjectName(QStringLiteral("Centrala"));
    setWindowTitle(TytulAplikacji());
    UstawTematPomocy(this, 3000);
    Ftapeta = new Ttapeta(this);
    Ftapeta->setObjectName(QStringLiteral("RelaTapety"));
    setCentralWidget(Ftapeta);
    ZegarStartu = new QTimer(this);
    ZegarStartu->setSingleShot(true);
    ZainstalujOknaPowloki();
    BudujAkcje();
}

TCentrala::~TCentrala()
{
    if (Centrala == this)
        Centrala = nullptr;
    // Messages and printing windows no longer come back to a main window that is gone.
    if (UchwytGlownegoOkna == this)
        UchwytGlownegoOkna = nullptr;
    // The boards' datasets go before the firm's connection they use.
    for (auto& [w, metka] : Fplansze)
        delete w.data();
    // The program-wide modules outlive this window: they keep no address of its users.
    if (ModulSkladn && ModulSkladn->UzytkownikModulu() == &Ffirma->Uzytkownik())
        ModulSkladn->OdlaczUzytkownika();
    if (ModulSkladn && ModulSkladn->KatalogModulu() == &Ffirma->Skladniki())
        ModulSkladn->UstawKatalog(nullptr);
    if (ModulBazy && ModulBazy->UzytkownikModulu() == &Fzalogowany)
        ModulBazy->OdlaczUzytkownika();
}

void TCentrala::BudujAkcje()
{
    QHash<QString, QMenu*> menu;
    for (const TopisAkcji& o : TabelaAkcji()) {
        const QString nazwa = QString::fromLatin1(o.nazwa);
        auto* a = new QAction(QString::fromUtf8(o.tytul), this);
        a->setObjectName(nazwa);
        a->setToolTip(QString::fromUtf8(o.podpowiedz).trimmed());
        a->setStatusTip(QString::fromUtf8(o.podpowiedz));
        a->setIcon(IkonaAkcji(nazwa, style()));
        if (*o.skrot)
            a->setShortcut(QKeySequence(QString::fromLatin1(o.skrot)));
        Fakcje.insert(nazwa, a);
        Fopisy.insert(nazwa, &o);
        PolaczStrzezone(a, &QAction::triggered, this, [this, nazwa] { WykonajAkcje(nazwa); });
        const QString sciezka = QString::fromUtf8(o.kategoria);
        if (sciezka.isEmpty())
            continue;
        const QString glowne = sciezka.section(QLatin1Char('/'), 0, 0);
        if (!menu.contains(glowne))
            menu.insert(glowne, menuBar()->addMenu(glowne));
        QMenu* m = menu.value(glowne);
        if (sciezka.contains(QLatin1Char('/'))) {
            if (!menu.contains(sciezka))
                menu.insert(sciezka, m->addMenu(sciezka.section(QLatin1Char('/'), 1)));
            m = menu.value(sciezka);
        } else if (o.separatorPrzed && !m->isEmpty()) {
            m->addSeparator();
        }
        m->addAction(a);
    }
    Fakcje.value(QStringLiteral("ACopenOkna"))->setCheckable(true);
    FpasekNarzedzi = addToolBar(QStringLiteral("ToolBar"));
    FpasekNarzedzi->setObjectName(QStringLiteral("ToolBar"));
    FpasekNarzedzi->setMovable(false);
    FpasekNarzedzi->setIconSize(QSize(16, 16));
    for (const char* n : PasekNarzedzi())
        FpasekNarzedzi->addAction(Fakcje.value(QString::fromLatin1(n)));
}

bool TCentrala::SprawdzPrawo(TprawoAkcji prawo, bool& zapis) const
{
    const Tuzytkownik& u = Ffirma->Uzytkownik();
    zapis = true;
    switch (prawo) {
    case TprawoAkcji::Brak: return true;
    case TprawoAkcji::KadryOdczyt: zapis = u.PrawoZapisuKadr(false); return u.PrawoUzyciaKadr(true);
    case TprawoAkcji::PlaceOdczyt: zapis = u.PrawoZapisuPlac(false); return u.PrawoUzyciaPlac(true);
    case TprawoAkcji::PlaceZapis: return u.PrawoZapisuPlac(true);
    case TprawoAkcji::InneOdczyt: return u.PrawoUzyciaParam(true);
    case TprawoAkcji::InneOdczytZapis:
        if (!u.PrawoUzyciaParam(true))
            return false;
        zapis = u.PrawoZapisuParam(true);
        return true;
    case TprawoAkcji::InneZapis: return u.PrawoZapisuParam(true);
    case TprawoAkcji::Administrator: return u.ToAdministrator(true);
    }
    return false;
}

void TCentrala::BrakObslugiAkcji(const TopisAkcji& opis)
{
    BladProgramu(TytulBezSkrotu(Fakcje.value(QString::fromLatin1(opis.nazwa))->text()));
}

void TCentrala::WykonajAkcje(const QString& nazwa)
{
    const TopisAkcji* opis = Fopisy.value(nazwa);
    if (!opis)
        return;
    // An open list window is only brought forward; its rights were checked when it opened.
    if ((nazwa == u"ACbanki" && SpisBankowOtwarty()) || (nazwa == u"ACurzedy" && SpisSkarbowOtwarty()))
        return;
    bool zapis = true;
    if (!SprawdzPrawo(opis->prawo, zapis))
        return;
    const auto& haki = HakiCentrali().akcje;
    if (auto h = haki.find(nazwa); h != haki.end() && h->second) {
        h->second(*this, zapis);
        return;
    }
    if (nazwa == u"ACotworzKadry")
        StartPlanszy(tpKadrowa, QString(), 0);
    else if (nazwa == u"ACotworzArchKadr")
        StartPlanszy(tpArchiwum, QString(), 0);
    else if (nazwa == u"ACkoniec")
        close();
    else if (nazwa == u"ACcloseFirma") {
        if (ZamknijPlansze()) {
            ZamknijFirme();
            if (!OtworzFirme())
                close();
        }
    } else if (nazwa == u"ACustawOkna")
        UstawOkna();
    else if (nazwa == u"ACminimalizuj")
        Minimalizuj();
    else if (nazwa == u"ACopenOkna")
        OtwarteOkna(Fakcje.value(nazwa)->isChecked());
    else if (nazwa == u"ACmenuTak")
        menuBar()->setVisible(!menuBar()->isVisible());
    else if (nazwa == u"ACpomocTematy")
        PokazPomoc(0);
    else if (nazwa == u"ACpomoc") {
        QWidget* aktywne = QApplication::activeWindow();
        if (aktywne == this)
            PokazPomoc(3000);
        else if (aktywne)
            PokazPomoc(TematPomocy(aktywne) < 0 ? TematBezPomocy : TematPomocy(aktywne));
    } else if (nazwa == u"ACustawienia")
        PokazUstawienia(this, Ffirma->Uzytkownik(), 0);
    else if (nazwa == u"ACplatnik")
        StartDaneFirmy(this, Firma(), 0);
    else if (nazwa == u"ACwydzialy")
        StartWydzialy(this, Firma());
    else if (nazwa == u"ACszablonyRtf")
        EdytujSzablony(this, Ffirma->Uzytkownik());
    else if (nazwa == u"ACuserDok")
        RejestrujDokumenty(this, Ffirma->Uzytkownik());
    else if (nazwa == u"AcDokEksport")
        EksportujDokumenty(this, Ffirma->Uzytkownik());
    else if (nazwa == u"AcDokImport")
        ImportujDokumenty(this, Ffirma->Uzytkownik());
    else if (nazwa == u"ACdokumTxt")
        EdytujOpisyIni(this, Ffirma->Uzytkownik());
    else if (nazwa == u"ACszataGraf")
        PokazSzateGraf(this, Ffirma->Uzytkownik(), 0);
    else if (nazwa == u"ACrozwijeneListy")
        EdytujListyKontekstu(this, Ffirma->Uzytkownik());
    else if (nazwa == u"ACpobierzInfo")
        WybierzInformacje(this);
    else if (nazwa == u"ACwizytowka")
        PokazOprogramie(this);
    else if (nazwa == u"ACkalendarz")
        PokazKalendarzOgolny(-2, -2);
    else if (nazwa == u"ACkalkulator")
        PokazKalkulator(-2, -2);
    else if (nazwa == u"ACodsetki")
        PokazKalkulatorOdsetek(-2, -2);
    else if (nazwa == u"ACzegar")
        PokazZegarRodzaju(OstatniRodzajZegara());
    else
        BrakObslugiAkcji(*opis);
}

// ------------------------------------------------------------------ boards

void TCentrala::StartPlanszy(TtypPlanszy typ, const QString& nazTabeli, int id)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    try {
        OtworzPlansze(typ, nazTabeli, id);
    } catch (...) {
        setEnabled(true);
        QApplication::restoreOverrideCursor();
        throw;
    }
    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TCentrala::OtworzPlansze(TtypPlanszy typ, const QString& nazTabeli, int id)
{
    TmetkaMatki m;
    m.TypPlanszy = typ;
    m.NazTabeli = nazTabeli;
    m.IDpozycji = id;
    m.Firma = Ffirma;
    m.PathFirma = Ffirma->Plik();
    // A list of a month up to the protection date opens read-only.
    m.ToListaReOn = typ == tpPlacowa && Ffirma->Parametry().RokMscListRO != 0 &&
                    TnazwyList::PorownDaty(nazTabeli, Ffirma->Parametry().RokMscListRO) <= 0;
    m.ToKartoteka = typ == tpZestawu && TnazZesKar().ToKartoteka(nazTabeli);
    m.NazPlanszy = typ == tpArchiwum ? QStringLiteral("Archiwum kadrowe")
                 : typ == tpKadrowa  ? QStringLiteral("Kadry")
                                     : nazTabeli;
    for (auto& [w, metka] : Fplansze) {
        if (w && metka.TaSama(m)) {
            PrzywrocOkno(w);
            return;
        }
    }
    if (typ == tpNieznana)
        return;
    const TfabrykaPlanszy& fabryka = HakiCentrali().plansze[typ];
    if (!fabryka) {
        const char* akcja = typ == tpArchiwum ? "ACotworzArchKadr"
                          : typ == tpKadrowa  ? "ACotworzKadry"
                          : typ == tpPlacowa  ? "ACotworzListe"
                                              : "ACotworzZestaw";
        BrakObslugiAkcji(*Fopisy.value(QString::fromLatin1(akcja)));
        return;
    }
    QWidget* plansza = fabryka(*this, m);
    if (!plansza) {
        Komunikat(QStringLiteral("XBłąd wewnętrzny kreowania formy !"));
        return;
    }
    Fplansze.emplace_back(plansza, m);
    plansza->move(WolnaPozycjaOkna());
    plansza->show();
}

bool TCentrala::JestPlansza(const QWidget* w) const
{
    for (const auto& [p, metka] : Fplansze)
        if (p == w)
            return true;
    return false;
}

QList<QWidget*> TCentrala::WydajSpisFormEkranu() const
{
    QList<QWidget*> spis;
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
        QWidget* w = *it;
        if (w == this || !w->isVisible() || !w->isWindow() || w->property("zv_pomin_w_spisie").toBool())
            continue;
        const Qt::WindowType typ = w->windowType();
        if (typ != Qt::Window && typ != Qt::Dialog && typ != Qt::Tool)
            continue;
        spis << w;
    }
    return spis;
}

QPoint TCentrala::PozycjaOkna(int i) const
{
    i = qMax(0, i);
    const qint64 h = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const qint64 lewo = SkalujWartosc(20, this) + i * h;
    const qint64 gora = SkalujWartosc(100, this) + (h + SkalujWartosc(8, this)) * (i % 10);
    if (lewo > INT_MAX || gora > INT_MAX)
        throw EMojeBledy(QStringLiteral("XPrzekroczenie zakresu pozycji okna."));
    return QPoint(static_cast<int>(lewo), static_cast<int>(gora));
}

QPoint TCentrala::WolnaPozycjaOkna() const
{
    const QList<QWidget*> spis = WydajSpisFormEkranu();
    const int n = static_cast<int>(spis.size());
    const int ostatnia = qMin(n - 1, 30);
    for (int i = 0; i <= ostatnia; ++i) {
        const QPoint p = PozycjaOkna(i);
        bool zajeta = false;
        for (QWidget* w : spis)
            if (w->pos() == p)
                zajeta = true;
        if (!zajeta)
            return p;
    }
    return PozycjaOkna(ostatnia + 1);
}

void TCentrala::UstawOkna()
{
    const QList<QWidget*> spis = WydajSpisFormEkranu();
    for (int i = 0; i < spis.size(); ++i) {
        spis[i]->move(PozycjaOkna(i));
        PrzywrocOkno(spis[i]);
    }
}

void TCentrala::Minimalizuj()
{
    for (QWidget* w : WydajSpisFormEkranu())
        w->showMinimized();
}

void TCentrala::PokazWszystkieOkna()
{
    show();
    for (QWidget* w : WydajSpisFormEkranu())
        w->show();
}

bool TCentrala::PrzywrocOkno(QWidget* forma)
{
    if (!forma)
        return false;
    forma->setWindowState(forma->windowState() & ~Qt::WindowMinimized);
    forma->show();
    forma->raise();
    return true;
}

void TCentrala::OtwarteOkna(bool zPrzycisku)
{
    const QString brak = QStringLiteral("Brak otwartych okien !");
    const QList<QWidget*> spis = WydajSpisFormEkranu();
    QString linie;
    for (QWidget* w : spis)
        linie += QLatin1Char(' ') + w->windowTitle().trimmed() + QStringLiteral("\r\n");
    if (spis.isEmpty())
        linie = brak;
    int gora = -1, lewo = -1;
    if (zPrzycisku) {
        QAction* a = Fakcje.value(QStringLiteral("ACopenOkna"));
        a->setChecked(false);
        if (QWidget* b = FpasekNarzedzi->widgetForAction(a)) {
            const QPoint p = b->mapToGlobal(QPoint(0, b->height() + 4));
            gora = p.y();
            lewo = p.x();
        }
    }
    QString wybrany;
    int indeks = -1;
    if (!PokazListeElementow(this, 200, linie, gora, lewo, 8, QString(), QStringLiteral("Lista otwartych okien"),
                             wybrany, indeks) ||
        wybrany == brak)
        return;
    if (indeks >= 0 && indeks < spis.size())
        PrzywrocOkno(spis[indeks]);
}

bool TCentrala::ZamknijPlansze()
{
    const int ile = static_cast<int>(WydajSpisFormEkranu().size());
    if (ile == 0)
        return true;
    ZamykanieProgramu = true;
    struct Tkoniec {
        ~Tkoniec() { ZamykanieProgramu = false; }
    } koniec;
    const auto pasuje = [this](int przejscie, QWidget* w) {
        const bool plansza = JestPlansza(w);
        const QWidget* wlasciciel = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (przejscie == 1)
            return !plansza && wlasciciel && JestPlansza(wlasciciel);
        if (przejscie == 2)
            return !plansza;
        return plansza;
    };
    for (int przejscie = 1; przejscie <= 3; ++przejscie) {
        for (int powtorz = 0; powtorz < ile; ++powtorz) {
            QWidget* cel = nullptr;
            for (QWidget* w : WydajSpisFormEkranu()) {
                bool tak = false;
                try {
                    tak = pasuje(przejscie, w);
                } catch (std::exception& e) {
                    PokazWyjatekPrzed(QStringLiteral("Centrala - błąd badania zamykanej formy:"), e);
                }
                if (tak) {
                    cel = w;
                    break;
                }
            }
            if (!cel)
                break;
            try {
                cel->close();
            } catch (std::exception& e) {
                PokazWyjatekPrzed(QStringLiteral("Centrala - błąd zamykania formy:"), e);
            }
            QCoreApplication::processEvents();
        }
    }
    return WydajSpisFormEkranu().isEmpty();
}

// --------------------------------------------------------------- wallpaper

void TCentrala::UstawTapeteWidoczna(bool widoczna)
{
    JEST_TAPETA = widoczna;
    Ftapeta->setVisible(widoczna);
    if (widoczna) {
        setMaximumHeight(QWIDGETSIZE_MAX);
        showMaximized();
    } else {
        // Only the menu and the toolbar, along the top of the screen.
        if (isMaximized())
            showNormal();
        const int wys = menuBar()->sizeHint().height() + FpasekNarzedzi->sizeHint().height();
        if (QScreen* ekran = screen())
            setGeometry(ekran->availableGeometry().left(), ekran->availableGeometry().top(),
                        ekran->availableGeometry().width(), wys);
    }
}

// ----------------------------------------------------------- start and end

bool TCentrala::NaCreate()
{
    PIERWSZE_ACTIVATE = true;
    try {
        UchwytGlownegoOkna = this;
        setWindowTitle(TytulAplikacji());
        ZainstalujKlawiszPomocy();
        // The clipboard is left as it is: a picture there has no text and
        // must not become "1".
        if (!qApp->findChild<TModulConst*>(QString(), Qt::FindDirectChildrenOnly))
            new TModulConst(qApp);
        CzytajUstawienia();
        if (!ModulApli)
            new TModulApli(qApp);
        if (!ModulBazy)
            new TModulBazy(qApp, Fzalogowany);
        CzytajRestartIni();
        if (RestartKomunikaty())
            PrzywrocKomunikaty();
        if (RestartStyl() && WybierzStyl(this)) {
            ZapiszSzateGraf();
            Przerwij();
        }
        PokazWitamy();
        UstawWyglad();
        UstawTapeteWidoczna(false);
        QCoreApplication::processEvents();
        OtworzBazeTechnWProgramie();
        QString folderSieci;
        if (!SprawdzFolderSieciowy(this, folderSieci))
            Przerwij();
        FolderSieciowy = folderSieci;
        if (!folderSieci.isEmpty())
            OtworzBazeTechnWKatalogu(folderSieci);
        if (!ModulSkladn)
            new TModulSkladn(qApp, Ffirma->Skladniki(), Ffirma->Uzytkownik());
        ModulSkladn->UstawKatalog(&Ffirma->Skladniki());
        // Without every pay-component type no list may be calculated: the
        // failure is shown and ends the start (a list read before does not count).
        Ffirma->Skladniki().Kompletne = false;
        ModulSkladn->CzytajTypySkladnPlac();
        if (!Ffirma->Skladniki().Kompletne)
            Przerwij();
        Ffirma->Parametry() = DomyslneParametryPlac();
        CzytajParametry(Ffirma->Parametry());
        CzytajListyKontekstu();
        UstawDaneKontaktowe(FolderRoboczy);
        PrzypiszModuly();
        UstawNazwyKontaktow(4, {Akcja(QStringLiteral("ACkontakty4")), Akcja(QStringLiteral("ACkontakty5")),
                                Akcja(QStringLiteral("ACkontakty6")), Akcja(QStringLiteral("ACkontakty7")),
                                Akcja(QStringLiteral("ACkontakty8")), Akcja(QStringLiteral("ACkontakty9"))});
        QCoreApplication::processEvents();
        if (!ZalogujUzytkownika(this, Fzalogowany))
            Przerwij();
        if (!BadajStart(this))
            Przerwij();
        ZamknijWitamy();
        return true;
    } catch (...) {
        ZamknijWitamy();
        PokazBiezacyWyjatek();
        return false;
    }
}

void TCentrala::UstawWyglad()
{
    UstawWygladFormyKolor(this, Qt::black);
    FpasekNarzedzi->setProperty("tag", 3);
    UstawPaskiAkcji(menuBar(), {FpasekNarzedzi}, menuBar()->findChildren<QMenu*>());
}

void TCentrala::changeEvent(QEvent* zdarzenie)
{
    QMainWindow::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow())
        PierwszaAktywacja();
}

void TCentrala::PierwszaAktywacja()
{
    if (PIERWSZE_ACTIVATE) {
        PIERWSZE_ACTIVATE = false;
        ZegarStartu->setInterval(100);
        PolaczStrzezone(ZegarStartu, &QTimer::timeout, this, [this] { StartPoAktywacji(); });
        ZegarStartu->start();
    }
}

void TCentrala::StartPoAktywacji()
{
    ZegarStartu->stop();
    ZegarStartu->disconnect();
    UstawTapeteWidoczna(true);
    if (ModulApli)
        ModulApli->SkalujIkonyModuluApli(this);
    QCoreApplication::processEvents();
    show();
    QCoreApplication::processEvents();
    if (!OtworzFirme()) {
        close();
        return;
    }
    if (!Ustawienia.nie_sprawdzWWW)
        PobierzInfoWWW(this, true);
    PokazCzyWiesz(this);
    if (OdpowiedziTestoweWlaczone())
        QTimer::singleShot(0, this, [this] { Strzez([this] { AkcjeTestowe(); }); });
}

void TCentrala::AkcjeTestowe()
{
    std::fprintf(stderr, "[okno] %s\n", windowTitle().toUtf8().constData());
    QString odp;
    if (!NastepnaOdpowiedz(QStringLiteral("Centrala"), odp) || !odp.startsWith(QLatin1String("akcja:")))
        return;
    QAction* a = Akcja(odp.mid(6));
    if (a)
        a->trigger();
    if (isVisible())
        QTimer::singleShot(0, this, [this] { Strzez([this] { AkcjeTestowe(); }); });
}

void TCentrala::ZamknijFirme()
{
    if (HakiCentrali().ZamknijFirme)
        HakiCentrali().ZamknijFirme();
    Ffirma->Zamknij();
}

bool TCentrala::OtworzFirme()
{
    for (;;) {
        setWindowTitle(NazwaProgramu);
        QString nazwa;
        if (!WybierzFirme(this, nazwa, Fzalogowany, Ffirma))
            return false;
        try {
            Ffirma->Otworz(nazwa);
            Ffirma->UstawUzytkownika(Fzalogowany);
            if (HakiCentrali().CzytajFirme)
                HakiCentrali().CzytajFirme(*Ffirma);
            setWindowTitle(QStringLiteral("  ZORVANT  w firmie:  \"%1\"").arg(Ffirma->Nazwa().isEmpty() ? nazwa : Ffirma->Nazwa()));
            return true;
        } catch (...) {
            // A firm that did not open stays closed; the choice comes again.
            PokazBiezacyWyjatek();
            ZamknijFirme();
        }
    }
}

void TCentrala::closeEvent(QCloseEvent* zdarzenie)
{
    bool mozna = false;
    Strzez([&] {
        ZamknijPlansze();
        ZamknijPomoc();
        mozna = ZamknijPlansze();
    });
    if (mozna) {
        zdarzenie->accept();
        QCoreApplication::quit();
    } else {
        zdarzenie->ignore();
    }
}
