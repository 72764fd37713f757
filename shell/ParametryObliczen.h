#pragma once
// The calculation parameters: fourteen groups of keys, each one description
// that drives the reading and writing of the stored INI text and the grids of
// the parameters dialog; three stored sets (main, spare, model).
#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
#include "framework/core/Bledy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/DefinicjeIni.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TInfoLabel;
class TiniGrid;
class TokienkoData;
class TokienkoFloat;
struct Tuzytkownik;
class TModulBazy;

inline constexpr int LiczbaGrupParametrow = 14;
inline constexpr int WszystkieGrupyParametrow = (1 << LiczbaGrupParametrow) - 1;

// The option check lists of the "Wydruk listy" page are filled and read by the
// list print service, which installs these at start; without them the page
// keeps the stored options as they are.
struct THakiOpcjiWydruku {
    std::function<void(QListWidget& lista, int uklad, const QString& stany)> laduj; // blank: the defaults
    std::function<QString(const QListWidget& lista, int uklad)> wydaj;
};
inline THakiOpcjiWydruku HakiOpcjiWydruku;
// Groups 9 and 10: the installation's interest rate tables (Tinstalacja::Odsetki()).
// A new pair after the last filled one; with all twenty taken the oldest goes.
// False (after its message) when the pair is refused.
bool DopiszStope(TstopyOdsetek& t, TDataSeryjna data, double proc);

// The INI section of a group; empty for group 0.
QString SekcjaGrupy(int grupa);
// The group's items, bound to the firm's calculation parameters p and the
// installation's interest tables, and the installation's pay-component
// catalogue whose special-component user symbols group 13 binds (build, build
// with values, or read back, by the mode of d).
// naEkranie: for the dialog's grids, which show what each year takes (the
// law's rows, an earlier year's values) where the stored text holds nothing.
void OpiszGrupe(int grupa, TdefineIni& d, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                const QString& tekstZestawu = QString(), bool naEkranie = false);
// The tax years group 3 describes, newest first: every year of the bracket
// table, every later year of the calendar range and any year in the text.
QList<int> LataProgow(const TparametryPlac& p, const QString& tekstZestawu);

// Mask 0 means all groups; p is the firm's calculation parameters the groups
// bind, and names the stored set in use (main or spare); odsetki the
// installation's interest tables groups 9 and 10 bind; katalog the
// installation's pay-component catalogue group 13 binds. Reading never writes;
// a number stored outside its item's bounds (past the dialog, in the raw
// editor of the documents) is not used: it reads as a missing key, as does an
// amount that rounds to 0,00 and a text that is no number. Writing
// puts the groups' values whole onto the set as stored at that moment (read
// and written in one transaction) and stores it only when its text changed;
// a year's amount not typed stays absent. baza: the installation's technical
// database module, which keeps the sets.
void ParametryIO(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska, bool zapis);
// Reads every group of the set in use; a failure passes on with the text
// saying the work cannot go on. Returns the stored text the values come from.
QString CzytajParametry(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog);

// What a later write of the mask's groups is measured against: the set's
// stored text when the values were shown, and the text the variables then
// made of it. Several workstations share the sets: a write stores only what
// the variables hold differently since.
struct TpodstawaParametrow {
    int maska = 0;
    bool zapasowy = false; // the spare set (else the main one)
    QString tekst;
    QString wlasny;
};
// The base of the variables as they are, on the stored text given.
TpodstawaParametrow PodstawaParametrow(const QString& tekst, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                                       int maska);
// Reads the mask's groups of the set in use into the variables and gives their base.
TpodstawaParametrow CzytajPodstaweParametrow(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                                             int maska);

// A write refused: values changed here were changed meanwhile, to other
// values, on another workstation. Nothing was stored.
class EKonfliktParametrow : public EBladBazy {
public:
    EKonfliktParametrow(const QString& komunikat, QString teraz, QString widok)
        : EBladBazy(komunikat), Teraz(std::move(teraz)), Widok(std::move(widok))
    {
    }
    QString Teraz; // the set as stored now
    QString Widok; // the same with this workstation's changes that met no other
};
// Stores the values of the base's groups that the variables hold differently
// than when the base was taken, onto the set as stored now, read and written
// in one transaction; every other value stays as stored. A value changed both
// here and, since the base, to another value elsewhere refuses the whole
// write (EKonfliktParametrow naming each). The variables of the groups then
// hold what is stored; returns that text.
QString ZapiszParametry(TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                        const TpodstawaParametrow& podstawa);

// The merge of the copy dialog: the target text rebuilt section by section in
// the order given; ticked sections from the source, the others kept (or taken
// from the source when the target lacks them).
QString PolaczZestawy(const QString& zrodlo, const QString& cel, const QStringList& sekcje,
                      const QList<bool>& zaznaczone);

class TopisParametry : public QDialog {
public:
    // uzytkownik: without the right to write parameters nothing can be changed.
    TopisParametry(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& parametry, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska,
                   const QString& tytul, const Tuzytkownik& uzytkownik);

    TModulBazy& Fbaza;
    int Fmaska;
    TparametryPlac& Fparametry;
    TodsetkiPlac& Fodsetki;
    TkatalogSkladnikow& Fkatalog;
    int Foperacja = 0;
    QTabWidget* Strony;
    std::array<TiniGrid*, LiczbaGrupParametrow> Siatki{};
    std::array<QWidget*, LiczbaGrupParametrow> StronaGrupy{};
    QLabel* lZestaw;
    // Help topic of the sets; the posters over the constants and the brackets.
    TInfoLabel* InfoZestaw;
    TInfoLabel* InfoStale = nullptr;
    TInfoLabel* InfoProgi = nullptr;
    QPushButton* bPodstawowy;
    QPushButton* bZapasowy;
    QPushButton* bKopiuj;
    std::array<QCheckBox*, 15> Nominaly{};
    QCheckBox* CheckDubluj;
    QCheckBox* CheckOgrKch;
    QCheckBox* check_RO;
    QSpinBox* EdyRokRO;
    QSpinBox* EdyMscRO;
    QCheckBox* cbBezUliNapraw;
    QCheckBox* cbBezUliPoczta;
    TiniGrid* SiatkaUstawowe;
    TiniGrid* SiatkaPodatkowe;
    TokienkoData* EdyOdsetkiData;
    TokienkoFloat* EdyOdsetkiProc;
    std::array<QRadioButton*, 3> UkladyWydruku{};
    std::array<QListWidget*, 3> ListyWydruku{};
    QPushButton* OK;
    QPushButton* Anuluj;

    // The variables into the controls, the stored text they came from
    // (read now when not given) the base of the write; and back (OK): only
    // what the clerk changed is stored. A write refused for another
    // workstation's change shows the stored values with the clerk's other
    // changes, the base then what is stored, and passes the refusal on.
    void Laduj();
    void Laduj(const QString& tekstZestawu);
    void Przyjmij();
    const TpodstawaParametrow& Podstawa() const { return Fpodstawa; }

private:
    TpodstawaParametrow Fpodstawa;
    void Pokaz();
    // A new tab: the returned widget takes the page's content, the tab's own
    // page (StronaGrupy) scrolls it when the screen is too low.
    QWidget* Strona(const QString& tytul, int grupa);
    QWidget* OstatniaStrona() const; // the tab page added last
    // The pages in their tab order; a grid page returns its poster label (none without a poster).
    void StronaZestawow();
    TInfoLabel* StronaSiatki(const QString& tytul, int grupa, const QString& plakat);
    void StronaNominalow();
    void StronaEdycjiListy();
    void StronaWydrukuListy();
    void StronaOdsetek();
    void StronaInnychParametrow();
    void PokazStronyMaski();
    void PolaczPrzyciski();
    // The statutory (ustawowe) or the tax rates shown with zmiana applied, when it reports a change;
    // the variables themselves stay as they were until OK.
    void ZmienStopyNaSiatce(bool ustawowe, const std::function<bool(TstopyOdsetek&)>& zmiana);
};

// One showing of the dialog; the operation its set buttons chose (0 none,
// 1 main set, 2 spare set, 3 copy).
int OknoParametrow(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog, int maska,
                   const QString& tytul, const Tuzytkownik& uzytkownik);
// uzytkownik: the logged-in user of the firm the parameters belong to.
void PokazParametry(QWidget* wlasciciel, TModulBazy& baza, TparametryPlac& p, TodsetkiPlac& odsetki, TkatalogSkladnikow& katalog,
                    const Tuzytkownik& uzytkownik, int maska, const QString& tytul = QString());
// p: the parameters whose set in use receives the model set's copy.
void KopiujParametry(QWidget* wlasciciel, TModulBazy& baza, const TparametryPlac& p);
