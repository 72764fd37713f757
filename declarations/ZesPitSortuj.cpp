/*
 * Runs the dialog that helps send printed PIT forms: once the user picks one of three outputs, it
 * walks the set's payments sorted by person, reads each person once and looks them up in HR. For
 * the lists it composes, in the set's editor, a table of persons with the index of their tax
 * office, followed by a table of those offices. For labels and envelopes it gathers HR records and
 * passes their addresses to label printing or address export. CzytajOsobe fills FrekKadr, Fgodnosc
 * and FbezKadr for the later steps, so it must run before ZnajdzUrzad. The waiting window's cancel
 * flag ends every loop and then aborts.
 */
#include "declarations/ZesPitSortuj.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Etykiety.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int kTematPomocy = 6616;
constexpr int kLewo = 20; // 2 mm from the left margin
// Widths of the three person-list columns (name, office, remarks) and the four office-list columns
// (index, symbol, persons, address), in the order of the header texts drawn with them.
const std::vector<int> kKolumnyOsob = {800, 200, 600};
const std::vector<int> kKolumnyUrzedow = {150, 350, 150, 1000};

// Arial of the given size, bold on request, in the system's text colour over its window colour.
Tfontek Arial(int rozmiar, bool gruby = false)
{
    return gruby ? TMojRedit::ArDefB(rozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna())
                 : TMojRedit::ArDef(rozmiar, KolorSystemowyTekstu(), KolorSystemowyOkna());
}

} // namespace

// A linear search for each person, so the cost grows with persons times distinct offices. For
// example, with entry 0 already present, the symbols " 12 ", "12" and "13" return 1, 1 and 2, and
// entry 1 then counts two persons.
int PrzypiszUrzad(std::vector<TrekOpisUS>& opisy, const TrekordSkarb& urzad)
{
    const QString symbol = urzad.Symbol.trimmed();
    for (std::size_t i = 0; i < opisy.size(); ++i)
        if (opisy[i].RekSkarb.Symbol.trimmed() == symbol) {
            ++opisy[i].ileOsob;
            return static_cast<int>(i);
        }
    opisy.push_back(TrekOpisUS{1, urzad});
    return static_cast<int>(opisy.size()) - 1;
}

TAdresat AdresatPit(const TopcjeAdresu& opcje, const TrekordKadr& K, bool adresZ)
{
    // The correspondence address is used only when the caller asked for it and its town is
    // non-blank; a record with only a street there still gets the permanent address.
    const bool z = adresZ && !K.Z_Miasto.trimmed().isEmpty();
    TAdresat a;
    a.Pzaznacz = true;
    a.Padresat = K.Godnosc.ExUrzedo(false, QStringLiteral(" "));
    a.PulicaNr = K.UlicaDomScal(opcje, z);
    a.PkodMias = K.KodMiastoScal(opcje, z);
    return a;
}

// No Qt parent: the board is disabled while the dialog asks.
TzesPitSortuj::TzesPitSortuj(QWidget* wlasciciel) : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(QStringLiteral("TzesPitSortuj"));
    setWindowTitle(QStringLiteral("Wspomaganie wysyłania  PIT-ów  do urzędów"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(QStringLiteral("Pomoc przy wysyłaniu drukowanych PIT-ów do osób.\n"
                                           "Wydruk dla wszystkich osób zestawienia lub grupy wybranej filtrem.\n"
                                           "Można drukować:\n"
                                           "    •  Listę osób z ich Urzędami Skarb. z listą nazw Urzędów Skarb.\n"
                                           "    •  Etykietki adresowe osób - adresatów do naklejenia na koperty\n"
                                           "    •  wprost na kopertach adresy osób, którym wysyłasz PIT "),
                            this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);

    auto* zakres = new QGroupBox(QStringLiteral(" Zakres "), this);
    auto* uz = new QVBoxLayout(zakres);
    const auto radio = [&](const char* nazwa, const QString& tekst) {
        auto* r = new QRadioButton(tekst, zakres);
        r->setObjectName(QString::fromLatin1(nazwa));
        uz->addWidget(r);
        return r;
    };
    rbListy = radio("rbListy", QStringLiteral("Drukuj listę osób z ich Urzędami skarbowymi oraz listę kompletności "
                                              "nazw Urzędów skarbowych"));
    rbNalepki = radio("rbNalepki", QStringLiteral("Drukuj etykietki adresowe osób, którym wysyłasz PIT "));
    rbKoperty = radio("rbKoperty", QStringLiteral("Nadrukuj na koperty adresy osób, którym wysyłasz PIT "));
    rbListy->setChecked(true);
    uklad->addWidget(zakres);

    auto* przyciski = new QHBoxLayout;
    BtnDrukarka = new QPushButton(QStringLiteral("Drukarka"), this);
    BtnDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BtnDrukarka);
    przyciski->addStretch();
    przyciski->addWidget(BtnDrukuj);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);
    BtnDrukuj->setDefault(true);

    PolaczStrzezone(BtnDrukarka, &QPushButton::clicked, this, [this] { UstawDrukarkeDokumentow(this, false); });
    connect(BtnDrukuj, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    UstawWygladFormy(this);
    UstawTematPomocy(this, kTematPomocy);
    // Created once and reused by both progress phases of every Wydrukuj call; the destructor
    // deletes it.
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TzesPitSortuj::~TzesPitSortuj() { delete Fczekaj; }

void TzesPitSortuj::Wydrukuj(const TparamPlace& ParPla, bool& Listy)
{
    Fparam = ParPla;
    // The payment module must be a TModulPlace and the editor a TMojRedit; a failed cast leaves a
    // null pointer, which the next check rejects with its message.
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FMK = ParPla.MK;
    FED = qobject_cast<TMojRedit*>(ParPla.FmaEdytor);
    WymagajKomunikat(FMP && FMK && FED, QStringLiteral("XBrak danych wypłat dla list wysyłkowych PIT"));
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    // A set with no payments ends here, before the dialog is shown.
    WymagajKomunikat(!FMP->Place->Pusty(), QStringLiteral("!Zestawienie nie zawiera wypłat"));

    // Fwlasciciel is a QPointer, so a destroyed owner reads as null and the dialog is not centred.
    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    // Anything but Drukuj, including closing the window, aborts before any collected state is
    // touched.
    if (exec() != QDialog::Accepted)
        Przerwij();
    Listy = rbListy->isChecked();

    FrekordyKadr.clear();
    FosobyBezAdr.clear();
    // Entry 0 is the unknown office: persons missing from HR or with a blank office symbol are
    // counted there, and ListaUrzedow prints it as NIEZNANY URZĄD SKARBOWY with no address.
    FopisyUS.assign(1, TrekOpisUS{});
    Fadresy = TAdresaci{};

    const QString nazwa = Fparam.Xstatus.NazTabeli;
    {
        Fczekaj->AutoStart(FMP->SzacujRek(), nazwa + QStringLiteral("  -  Lista osób z PIT"), true);
        FMP->Place->WylaczKontrolki();
        // The sort by person is required, because CzytajOsobe skips a person's remaining rows by
        // comparing adjacent names.
        FMP->SortujPoOsobach();
        // The guard hides the waiting window and re-enables the controls however the block ends,
        // including by an exception.
        auto koniec = qScopeGuard([this] {
            Fczekaj->hide();
            FMP->Place->WlaczKontrolki();
        });
        FMP->Place->Pierwszy();
        if (Listy) {
            ListaOsob();
        } else {
            // Labels and envelopes need only HR records; persons missing from HR are kept by name
            // so that SprawdzBezAdresu can list them.
            while (!FMP->Place->Eof() && !Fczekaj->Fanulowano) {
                CzytajOsobe();
                if (FbezKadr)
                    FosobyBezAdr.push_back(Fgodnosc);
                else
                    FrekordyKadr.push_back(FrekKadr);
                Fczekaj->AutoPosuw();
                QApplication::processEvents();
            }
        }
    }
    // Cancelling aborts here, after the guard has restored the controls; the editor keeps whatever
    // was composed up to that point.
    if (Fczekaj->Fanulowano)
        Przerwij();

    if (rbNalepki->isChecked()) {
        if (!SprawdzBezAdresu())
            Przerwij();
        TukladEtykiet uklad;
        // The firm is required because its technical database holds the label layouts to choose
        // from; declining the layout choice aborts.
        Tfirma& firma = Fparam.WymaganaFirma("Nalepki PIT");
        if (!WybierzUkladEtykiet(Fwlasciciel, *firma.Instalacja().BazaTechniczna().Baza(), uklad))
            Przerwij();
        WypelnijAdresy();
        StartDrukEtykiet(Fadresy, uklad, Fwlasciciel);
    } else if (rbKoperty->isChecked()) {
        if (!SprawdzBezAdresu())
            Przerwij();
        WypelnijAdresy();
        StartEksportAdresow(Fadresy, Fwlasciciel);
    } else {
        {
            // Reached only for the lists, so the offices are written into the same editor after
            // the persons, with progress counted per office.
            Fczekaj->AutoStart(static_cast<int>(FopisyUS.size()), nazwa + QStringLiteral("  -  Lista urzędów skarbowych"),
                               true);
            auto koniec = qScopeGuard([this] { Fczekaj->hide(); });
            ListaUrzedow();
        }
        if (Fczekaj->Fanulowano)
            Przerwij();
    }
}

void TzesPitSortuj::CzytajOsobe()
{
    ZbiorDanych* ds = FMP->Place;
    // The complete payment record of the current row gives the person's name, and HR is searched
    // by that name.
    const TrekordPlac R = FMP->RplacyKompletny();
    Fgodnosc = R.Godnosc;
    FrekKadr = TrekordKadr{};
    FMK->RSkadryRelacyjne(Fgodnosc, FrekKadr);
    // A found record under a different name counts as missing, so a person never receives someone
    // else's office or address.
    FbezKadr = !FrekKadr.ZNALEZIONO || !FrekKadr.Godnosc.TaSama(Fgodnosc);
    if (!FbezKadr) {
        // The symbol as HR keeps it: an office missing from the offices
        // table is still an office of its own.
        FrekKadr.RRskarb.Symbol = FMK->PoleK(QStringLiteral("SkarbSymbol"))->Tekst();
    }
    // Skips the remaining rows of the same person and leaves the cursor on the next person's first
    // row or at the end; without the sort by person, one person would be read several times.
    for (ds->Nastepny(); !ds->Eof(); ds->Nastepny())
        if (!FMP->PlaceWydajGodn().TaSama(Fgodnosc))
            break;
}

void TzesPitSortuj::ZnajdzUrzad()
{
    // FkolejnyUS becomes the index printed in the person's row, and the same index numbers that
    // office in the offices list.
    FkolejnyUS = FbezKadr || FrekKadr.RRskarb.Symbol.trimmed().isEmpty()
                     ? PrzypiszUrzad(FopisyUS, TrekordSkarb{})
                     : PrzypiszUrzad(FopisyUS, FrekKadr.RRskarb);
}

void TzesPitSortuj::ListaOsob()
{
    FED->CzyscEdytor();
    FED->MargDodaMM(15, 10, 0, 0);
    // Page numbers and a header with the set's name are switched on for the printed pages.
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = Fparam.Xstatus.NazTabeli + QStringLiteral(" - Listy wysyłkowe PIT");
    FED->UstawFontek(Arial(10, true));
    FED->WierszCentr(QStringLiteral("Lista osób z przypisanymi umownymi numerami urzędów skarbowych"));
    FED->WierszCentr(QStringLiteral("oraz poniżej spis urzędów  ponumerowanych tak  jak na liście osób."));
    FED->UstawFontek(Arial(5));
    FED->WierszPusty(1);
    FED->UstawFontek(Arial(10));
    FED->WierszCentr(QStringLiteral("Lista osób pozwala szybko ustalić osoby bez przypisanych urzędów"));
    FED->WierszCentr(QStringLiteral("lub  osoby nie figurujące w kadrach,  a lista urzędów pozwala ustalić"));
    FED->WierszCentr(QStringLiteral("poprawność nazw urzędów drukowanych na papierowych dokum. PIT"));

    FED->ttDaszek(kLewo, kKolumnyOsob, false, false, QString(), 1);
    FED->ttTabela(kLewo, kKolumnyOsob, QStringLiteral("111"), QString(), Arial(9),
                  QStringLiteral("Nazwisko  i  imię;Urząd;Uwagi").split(QLatin1Char(';')), false, QString(),
                  TMojRedit::OTAnor, QString());
    FED->ttStopka(kLewo, kKolumnyOsob, QString(), false);
    ZbiorDanych* ds = FMP->Place;
    while (!ds->Eof() && !Fczekaj->Fanulowano) {
        CzytajOsobe();
        ZnajdzUrzad();
        QString uwagi;
        // The remarks tell apart the two cases that share office 0: a person absent from HR, and a
        // person in HR whose office symbol is blank.
        if (FbezKadr)
            uwagi = QStringLiteral("Nie znaleziono osoby w kadrach");
        else if (FkolejnyUS == 0)
            uwagi = QStringLiteral("W kadrach brak opisu urzędu");
        FED->ttTabela(kLewo, kKolumnyOsob, QStringLiteral("010"), QString(), Arial(9),
                      {Fgodnosc.Rozwin(false, QStringLiteral(" ")), QString::number(FkolejnyUS), uwagi}, false,
                      QString(), TMojRedit::OTAnor, QString());
        FED->ttStopka(kLewo, kKolumnyOsob, QString(), false);
        Fczekaj->AutoPosuw();
        QApplication::processEvents();
    }
}

void TzesPitSortuj::ListaUrzedow()
{
    // The side-border string is passed only for the V2 tables.
    const QString boki = FED->FTabelkiV2 ? QStringLiteral("0111") : QString();
    for (std::size_t i = 0; i < FopisyUS.size() && !Fczekaj->Fanulowano; ++i) {
        // Every tenth office starts a new page with the header repeated, so offices 0, 10 and 20
        // each open a page; the first break also separates this list from the persons list.
        if (i % 10 == 0) {
            FED->PodzialStrony();
            FED->ttDaszek(kLewo, kKolumnyUrzedow, false, false, QString(), 1);
            FED->ttTabela(kLewo, kKolumnyUrzedow, QStringLiteral("1111"), boki, Arial(9),
                          QStringLiteral("US;Symbol;Osób;Adres urzędu").split(QLatin1Char(';')), false, QString(),
                          TMojRedit::OTAnor, QString());
            FED->ttStopka(kLewo, kKolumnyUrzedow, boki, false);
        }
        const TrekOpisUS& u = FopisyUS[i];
        const TrekordSkarb& s = u.RekSkarb;
        FED->ttTabela(kLewo, kKolumnyUrzedow, QStringLiteral("0010"), boki, Arial(9),
                      {QString::number(i), s.Symbol.trimmed(), QString::number(u.ileOsob),
                       i == 0 ? QStringLiteral("NIEZNANY URZĄD SKARBOWY") : s.Nazwa},
                      false, QString(), TMojRedit::OTAnor, QString());
        // Each office takes two rows: symbol, count and name first, then street, house, postcode
        // and town; office 0 has no address row text.
        FED->ttTabela(kLewo, kKolumnyUrzedow, QStringLiteral("0000"), boki, Arial(9),
                      {QString(), QString(), QString(),
                       i == 0 ? QString()
                              : s.Ulica + QLatin1Char(' ') + s.Dom + QStringLiteral("  ") + s.Kod + QLatin1Char(' ') +
                                    s.Miasto},
                      false, QString(), TMojRedit::OTAnor, QString());
        FED->ttStopka(kLewo, kKolumnyUrzedow, boki, false);
        Fczekaj->AutoPosuw();
        QApplication::processEvents();
    }
}

bool TzesPitSortuj::SprawdzBezAdresu()
{
    if (FosobyBezAdr.empty())
        return true;
    QString t = QStringLiteral("!Następujące osoby nie zostały znalezione|w kadrach i nie można ustalić ich adresów|");
    // Every person without an HR record is named, so the user sees who will get no label or
    // envelope before confirming.
    for (const Tgodnosc& g : FosobyBezAdr)
        t += QLatin1Char('|') + g.Rozwin(false, QStringLiteral(" "));
    t += QStringLiteral("||                 Czy kontynuować ?");
    return PytanieTakNieOkna(Fwlasciciel, t, 2);
}

void TzesPitSortuj::WypelnijAdresy()
{
    // Asked once for the whole run; the answer applies to every person who has an HR record.
    const bool adresZ = PytanieTakNieOkna(
        Fwlasciciel,
        QStringLiteral("W przypadku gdy oprócz stałego adresu ( karta Adres )     |istnieje także adres tymczasowy  "
                       "( karta \"Adres Z\" )  to:||                     Czy wpisać ten adres ?"),
        1);
    const TopcjeAdresu& opcje = FMP->ParametryObliczen().OpcjeAdresu;
    // Only persons found in HR get an address; the ones without a record were already confirmed
    // away in SprawdzBezAdresu.
    for (const TrekordKadr& K : FrekordyKadr) {
        const TAdresat a = AdresatPit(opcje, K, adresZ);
        Fadresy.dopisz(a.Pzaznacz, a.Padresat, a.PulicaNr, a.PkodMias);
    }
}
