#pragma once
// The base of every record board (HR, HR archive, payroll list, list set):
// identity, the two-part creation the main window drives, the binding to
// the descendant's data module, the post service that guards every write,
// keyboard, the state of the shared actions, messages titled with the
// board's header, closing, and the shared editing operations (adding,
// correcting and deleting persons, writing a field for everyone).
#include "database/UslugiZbiorow.h"
#include "dialogs/SzukajDS.h"
#include "domain/Godnosc.h"
#include "domain/OpisyPol.h"
#include "shell/Centrala.h"
#include "shell/PlanszaOsob.h"
#include "shell/StronyPlanszy.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class Polaczenie;
class QAction;
class QComboBox;
class QMenu;
class QTabWidget;
class QToolButton;
class TDlgCzekaj;
class Tedytorek;
class TModKadryPrv;
class TModPlacePrv;
class TmojeGrid;
class TwiazaniaPol;
struct TschowekOsoby;
class TzbiorPolDS;
class ZbiorDanych;

class TmodulPlanszyKadry : public ImodulPlanszy {
public:
    TmodulPlanszyKadry(TModKadryPrv& m, const TopisyPol& opisy) : M(m), Opisy(opisy) {}
    ZbiorDanych* Zbior() const override;
    Polaczenie* Baza() const override;
    const TopisyPol& OpisyPol() const override { return Opisy; }
    bool Kadrowy() const override { return true; }
    bool CichyPost() const override;
    Tgodnosc WydajGodnosc() const override;
    void PiszGodnosc(const Tgodnosc& G, bool tylkoNazwisko) override;
    void PoDodaniuOsoby() override;
    void PoUsunieciuOsoby() override {}
    void TrybWstawianiaOsoby(bool) override {}
    bool SzukajGodnosci(const Tgodnosc& G) override;
    void LokalizujNiepelne(const Tgodnosc& G) override;
    void OdswiezDane() override;
    void OdswiezPoZapisie() override;
    int IleRekordow() const override;
    void UstawTylkoOdczyt(bool tylkoOdczyt) override;
    void OdwrocZaznaczenie() override;
    void ZaznaczWszystkie(bool tak) override;
    bool PrzesuwaArchiwum() const override { return true; }
    void PrzelaczArchiwum() override;
    void PrzelaczArchiwumOsoby(int id) override;
    void ZamknijCalosc() override;

private:
    TModKadryPrv& M;
    const TopisyPol& Opisy;
};

class TmodulPlanszyPlace : public ImodulPlanszy {
public:
    TmodulPlanszyPlace(TModPlacePrv& m, const TopisyPol& opisy) : M(m), Opisy(opisy) {}
    ZbiorDanych* Zbior() const override;
    Polaczenie* Baza() const override;
    const TopisyPol& OpisyPol() const override { return Opisy; }
    bool Kadrowy() const override { return false; }
    bool CichyPost() const override;
    Tgodnosc WydajGodnosc() const override;
    void PiszGodnosc(const Tgodnosc& G, bool tylkoNazwisko) override;
    void PoDodaniuOsoby() override;
    void PoUsunieciuOsoby() override;
    void TrybWstawianiaOsoby(bool wlacz) override;
    bool SzukajGodnosci(const Tgodnosc& G) override;
    void LokalizujNiepelne(const Tgodnosc& G) override;
    void OdswiezDane() override;
    void OdswiezPoZapisie() override;
    int IleRekordow() const override;
    void UstawTylkoOdczyt(bool tylkoOdczyt) override;
    void OdwrocZaznaczenie() override;
    void ZaznaczWszystkie(bool tak) override;
    bool PrzesuwaArchiwum() const override { return false; }
    void PrzelaczArchiwum() override {}
    void ZamknijCalosc() override;
    QString WykazList() const override;

private:
    TModPlacePrv& M;
    const TopisyPol& Opisy;
};

// The months of a set's or card file's period (read from its name) for which
// none of its lists (one name a line) was made: "MM.YYYY" each followed by two
// blanks, a line break after every fourth; a text over 245 characters is cut
// there and marked with dots. Empty when every month has a list.
QString BrakujaceMiesiace(const QString& nazwaZestawu, const QString& wykazList);

// The record filter of a board, as the base reaches it; the filter unit
// installs HakFiltraPlanszy. Without it the base knows only the dataset's
// own filter switch, and the filter windows are the program's fault.
class IfiltrPlanszy {
public:
    virtual ~IfiltrPlanszy() = default;
    virtual bool Wlaczony() const = 0;
    virtual bool Odwrocony() const = 0;
    virtual void Wylacz() = 0;
    virtual void Wlacz(bool odwroc) = 0;
    // Only the rows whose filter mark "CalcFiltr" is ticked.
    virtual void FiltrujWgZnacznika(bool kadry, const QString& tytul) = 0;
    // The conditions dialog; the ready filters are kept on techniczna (the
    // installation's technical connection).
    virtual void Warunki(QWidget* wlasciciel, Polaczenie& techniczna, const QString& tytul) = 0;
};
class T_matkaPlansz;
inline std::function<std::unique_ptr<IfiltrPlanszy>(T_matkaPlansz& plansza, ImodulPlanszy& modul)> HakFiltraPlanszy;

// The name dialog (new person or correction); true when accepted.
inline std::function<bool(QWidget* wlasciciel, const QString& tytul, bool nowa, Tgodnosc& G)> HakEdycjiNazwiska;

class T_matkaPlansz : public QMainWindow, public TplanszaOsob {
    Q_OBJECT
public:
    explicit T_matkaPlansz(QWidget* rodzic = nullptr);
    ~T_matkaPlansz() override;

    // Creation, part one: takes the board's description (its firm required:
    // without one it throws at once), lets the descendant bind its data and
    // takes the dataset's events over. False (ERR_KREOWANIA) when a binding
    // is missing; the board must then only be released.
    bool Kreuj(const TmetkaMatki& metka);
    // Creation, part two: position, data opened, actions, shown.
    void START(QPoint punkt);
    const TmetkaMatki& MetkaMatki() const { return Fmetka; }
    QWidget* OknoPlanszy() override { return this; }
    int TypPlanszyOsob() const override { return Fmetka.TypPlanszy; }
    // The firm the board works in, handed over in its description; the board's
    // data modules are made on its connection.
    Tfirma& Firma() const override;
    Polaczenie* BazaFirmy() const;
    bool ERR_KREOWANIA = true;

    QAction* Akcja(const QString& nazwa) const { return Fakcje.value(nazwa); }
    const QHash<QString, QAction*>& Akcje() const { return Fakcje; }
    // Runs an action as a click would, inside the guard.
    void WykonajAkcje(const QString& nazwa);

    // --- messages, titled NaglowekKomunikatu ---
    void Komunikat(const QString& tekst) const override;
    bool PytanieTak(const QString& tekst) const override;
    bool PytanieNie(const QString& tekst) const;
    bool PotwierdzOK(const QString& tekst) const override;
    bool PotwierdzAnuluj(const QString& tekst) const;
    int PytanieTakNieAnuluj(const QString& tekst, int domyslny) const;
    void SprawdzLubPrzerwij(bool warunek, const QString& tekst) const override;
    // A notice with "do not show again" bound to the caller's flag.
    void KomunikatNiePokazuj(bool& flaga, const QString& tekst, bool wlasny);

    // --- posting ---
    void ZapiszZmianyLubPrzerwij() override;
    void ZapiszZmiany() override;
    bool WlaczEdycje() override;
    bool TrwaEdycja() const override;

    // --- the editing operations ---
    void DodajOsobe();
    bool JestOsoba(const Tgodnosc& G) override;
    bool PowtornaOsoba() override;
    bool LegalneWstawienie() override;
    // With an entry: its allowed fields too, before the row is recalculated.
    void WpiszOsobe(bool zNazwiskiem, bool zDomyslnymi, bool tylkoNazwisko, const TschowekOsoby* wpis = nullptr) override;
    void PoprawNazwisko();
    void UsunOsobe();
    void UsunBiezaca();
    void UsunGrupe();
    void PrzesunGrupeArchiwum();
    bool PoleZabronione(const TXpole& X, bool komunikat) const;
    int UstawPoleWszystkim(TXpole& X);
    void PrzeslijPoleAkcja(bool zamien);
    void WyczyscPoleAkcja();
    void InformacjaOBazie();
    void DataNaDokumentach();
    void OdswiezUstawienia();
    void ZapiszZmianyAkcja();
    void OdswiezWidok();
    void TrybZapisu();
    // Name search: "Kowalski;Jan;A" or "Kowalski Jan A".
    void SzukajNazwiska(const QString& tekst);
    static Tgodnosc RozbijSzukane(const QString& tekst);
    void WstawDoSzukaj();
    // "Przeszukaj pola danych" (the dialog) and "Znajdź następne pole" (without it).
    void SzukajWPolach(bool dalej);

    // --- documents of the board's reports (DokumentyPlanszy.cpp) ---
    QString PlikRoboczy() const;
    Tedytorek& LokalnyEdytor() override; // made on first use, owned by the board
    void ZwolnijEdytorek() override;
    // The printing state: the window off, TrwaDrukowanie, the actions set
    // again; the end gives the focus back to where it was.
    void StartDrukowania() override;
    void KoniecDrukowania() override;
    void ListaDoEdytorka(bool dopisz);
    void ListaDoTekstu();
    void PokazujDrukuj(bool NaEkran, bool MarginesyUzytkownika, const QString& Naglowek, int StronaMin, int StronaMax,
                       bool Modalnie) override;
    QStringList ListaRob;
    QString TekstRob;
    Tedytorek* Edytorek = nullptr;

    // Dialog pieces the operations ask for; tests and descendants may replace them.
    std::function<bool(QString& stary)> ZapytajStaryTekst;

    TservPost ServisPost;
    // The field search: its parameters between a search and find-next, and
    // the fields it looks at (those a filter may name, in card order).
    TparamSzukajDS ParametrySzukania;
    std::vector<Pole*> PolaDlaSzukaj;
    bool AktualnieFiltr = false;
    bool TrwaDrukowanie = false;
    QString NaglowekKomunikatu;

    // The bindings the descendant sets in PodlaczDane (with exModulik,
    // exDaneSet, exSiatka, exOpisyPol of the person operations' view).
    QTabWidget* exStronice = nullptr;
    QComboBox* exCboSzukaj = nullptr;
    QWidget* exPanTytuly = nullptr;
    QToolButton* exButtNext = nullptr;
    QToolButton* exButtPrior = nullptr;
    QMenu* exPopPDF = nullptr;
    TwiazaniaPol* Wiazania = nullptr; // the (control, field) table
    bool exSiatkaOpcjaEdit = false;
    std::unique_ptr<IfiltrPlanszy> FiltrPK;

    // Adds the card's pages of the table to exStronice and binds every control
    // named after a field of exDaneSet (the binder Wiazania must be made).
    TstronyZbudowane BudujStronyKarty(std::span<const TpoleStrony> tabela, TukladStron uklad,
                                      const TtworcaKontrolki& wlasne = {});

    // The board's own calls of the seventeen operations.
    virtual void UstawMenu() {}
    virtual void PodlaczDane() = 0;
    virtual void OtworzDane() {}
    virtual void PoPokazaniu() {}
    virtual void PoDodaniuRekordu(const Tgodnosc& G);
    virtual void UstawKonteksty() {}
    virtual void RozwinKontekst(int /*indeks*/) {}
    virtual bool WskazPoleSiatki(TXpole& X);
    virtual bool WskazPoleListy(TXpole& X);
    virtual bool UstawPoleRekordu(TXpole& X);
    virtual bool EdycjaNazwiska(bool nowa, Tgodnosc& G);
    void DaneOsobyDoRaportu(TpolaDaOs& P) override;
    void UstawAkcje() override;
    virtual void PrzeslijPole(TXpole& X, bool zamien);
    virtual void WyczyscPole(TXpole& X);
    void PoczatekPrzeciagania() override {}
    virtual bool WskazPole(TXpole& X);
    // Around the snapshots of the board's printout: the board's own coloured
    // parts go white (przed) and take their colour back afterwards.
    virtual void WygladDoWydruku(bool /*przed*/) {}
    // Runs an action the user started on the board: PrzedAkcja, the action
    // with its failure shown, then the actions' state set again. The board is
    // the action's window (OknoAkcji): what it shows stands over the board.
    void WykonajWStrazy(const std::function<void()>& f);
    // Before every action the user starts on the board.
    virtual void PrzedAkcja() {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A descendant's own action, found by Akcja and run by WykonajAkcje.
    void DopiszAkcje(QAction* a);

    int MemoClientWidth = 700;
    int MemoClientHeight = 530;

private:
    void BudujAkcje();
    QAction* NowaAkcja(const char* nazwa, const QString& tytul, const char* kategoria, const QKeySequence& skrot = {});
    void PrzejmijZdarzenia();
    void OddajZdarzenia();
    bool MoznaZamknac();
    void OstrzezOLuce();
    bool PanelNadStronami() const;
    void UstalPolaDlaSzukaj();
    void BrakObslugi(const QString& nazwa);
    bool KlawiszSiatki(QKeyEvent* e);
    void KolumnaSiatki();
    void KliknietoZnacznik(const QModelIndex& i);
    void WlaczFiltr(int tryb); // 0 off, 1 on, 2 inverted
    void WylaczFiltr();
    bool JestFiltr() const;
    QString TytulZnacznika() const;
    void PrzesunAkcja(int ile);

    TmetkaMatki Fmetka;
    std::unique_ptr<TzbiorPolDS> FzbiorPol;
    QHash<QString, QAction*> Fakcje;
    QPointer<QWidget> FfokusDruku;
    bool LegalnyInsert = false;
    int FsluchaczZbioru = -1;
    QPointer<ZbiorDanych> FzbiorZdarzen;
    std::function<void(ZbiorDanych&)> Pamietana_PrzedWstawieniem, Pamietana_PrzedZapisem, Pamietana_AfterPost,
        Pamietana_AftrDelete;
};

// The factory a board type installs in HakiCentrali().plansze: constructs
// the board, runs creation part one on the description it is given, releases
// a board that failed (the main window then reports it) and starts the others.
template<class Tplansza>
TfabrykaPlanszy FabrykaPlanszy()
{
    return [](TCentrala& centrala, const TmetkaMatki& metka) -> QWidget* {
        auto* p = new Tplansza();
        try {
            if (!p->Kreuj(metka)) {
                delete p;
                return nullptr;
            }
            p->START(centrala.WolnaPozycjaOkna());
        } catch (...) {
            delete p;
            throw;
        }
        return p;
    };
}
