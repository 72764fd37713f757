/*
 * Reads, shows and stores the five PIT-11 items as keys sklad1 to sklad5 of one INI section in the
 * parameter text Pit_RubrykiIni. Laduj keeps the text as read in Fprzed and fills the boxes;
 * symbols come only from the pick list of Wybierz, while descriptions are typed. Zatwierdz checks
 * block F and hands Fprzed and the boxes' items to ZapiszSkladnikiPit11, which writes only the
 * items changed here and merges them with the stored text inside the database's change callback. A
 * conflict raises EKonfliktSkladnikowPit11, and PokazZapisane first reloads the boxes so that a
 * second OK merges against the newer text.
 */
#include "declarations/ZesPit11skla.h"

#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "dialogs/Kontekst.h"
#include "domain/Skladniki.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Scalanie.h"
#include "framework/core/VirIni.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <vector>

namespace {

const QString SekcjaSkladu = QString::fromLatin1(SekcjaSkladuPit11);
// Keys count from 1: index 0 gives "sklad1" and index 4 gives "sklad5".
QString Klucz(int i) { return QStringLiteral("sklad") + QString::number(i + 1); }

const QString TekstPodpowiedzi = QStringLiteral(
    "Każdy wybrany składnik musi posiadać komentarz ( do 50 znaków ).  Komentarze zastępują nazwy składników, "
    "które są zbyt krótkie by mogły stanowić opisy wymagane na dokumencie  PIT.");

const QString PlakatSekcjiF = QStringLiteral(
    "@H@TSekcja \"F\" informacji PIT-11|@HPrzychody, od których płatnik nie pobrał zaliczek na podatek, np. "
    "wypłacane rolnikom lub osobom, dla których składający nie jest płatnikiem podatku.| |@HTabelka ma 3 wiersze: "
    "każdemu można przypisać jeden składnik płacowy i opis przychodu, który trafi do lewej kolumny tabelki. "
    "Kwoty tych składników z wypłat osoby są sumowane w swoich wierszach.| |@TPusty symbol  –  wiersz nie jest "
    "używany|");

// A blank first line clears the symbol; then every type as its symbol, four
// spaces and its name.
QString LinieSkladnikow(const TkatalogSkladnikow& katalog)
{
    QString linie = QString(20, u' ');
    for (const TopisSkladnika& o : katalog.Opisy)
        linie += u'\n' + o.SKsymbol.leftJustified(5) + QStringLiteral("    ") + o.SKnazwa;
    return linie;
}

// Turns each bar into a line break; the local copy is needed because replace changes the string it
// is called on.
QString Wiersze(const QString& tekst)
{
    QString t = tekst;
    return t.replace(u'|', u'\n');
}

QString TekstRubrykPit(TModulBazy* baza)
{
    // Without a database module the text is empty, so every item then reads as empty.
    return baza ? baza->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni) : QString();
}

// Item i as the dialog shows it: blanks around the bar, a missing bar or
// item, the description of item 4 or 5 make no difference.
QString PostacPozycji(int i, const QString& tekst)
{
    const TskladnikPit11 s = RozbierzSkladnikPit11(tekst);
    // Only rows of block F carry a description, so for index 3 both "AB | stypendium" and "AB"
    // become "AB|", and for index 0 " AB|Renta " becomes "AB|Renta".
    return s.symb + u'|' + (i < IleWierszyBlokuF ? s.opis : QString());
}

// Names an item for the conflict message: indices 0 to 2 are the rows of block F, 3 is the
// scholarship, and any other index is the union contribution.
QString NazwaPozycji(int i)
{
    if (i < IleWierszyBlokuF)
        return QStringLiteral("Sekcja F, wiersz %1").arg(i + 1);
    return i == IleWierszyBlokuF ? QStringLiteral("Sekcja G, stypendium")
                                 : QStringLiteral("Sekcja G, składka na związki zawodowe");
}

QString WartoscWKomunikacie(int i, const std::optional<QString>& v)
{
    // A value missing on one side counts as empty and shows as "brak". For row 0, "AB|Renta" gives
    // "AB – Renta" and "|Renta" gives just "Renta"; items 3 and 4 show the symbol only.
    const TskladnikPit11 s = RozbierzSkladnikPit11(v.value_or(QString()));
    QString t = s.symb;
    if (i < IleWierszyBlokuF && !s.opis.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral(" – ")) + s.opis;
    return t.isEmpty() ? QStringLiteral("brak") : t;
}

} // namespace

TskladnikPit11 RozbierzSkladnikPit11(const QString& tekst)
{
    // Splits at the first bar only, so "A|b|c" gives symbol "A" and description "b|c".
    const int kreska = tekst.indexOf(u'|');
    if (kreska < 0)
        return {tekst.trimmed(), QString()};
    return {tekst.left(kreska).trimmed(), tekst.mid(kreska + 1).trimmed()};
}

QStringList SkladnikiPit11ZTekstu(const QString& tekst)
{
    QStringList sklad;
    // An absent key reads as empty, so the list always has exactly five entries and callers may
    // index it 0 to 4.
    const TvirIni ini(zTekstuIni, tekst);
    for (int i = 0; i < IleSkladnikowPit11; ++i)
        sklad << ini.ReadString(SekcjaSkladu, Klucz(i), QString());
    return sklad;
}

QStringList CzytajSkladnikiPit11(TModulBazy* baza) { return SkladnikiPit11ZTekstu(TekstRubrykPit(baza)); }

void ZapiszSkladnikiPit11(TModulBazy* baza, const QString& przed, const QStringList& sklad)
{
    // A database module is required here, unlike the read functions.
    Wymagaj(baza != nullptr);
    // przed with the items changed here: what ScalIni takes for this
    // workstation's text.
    const QStringList bylo = SkladnikiPit11ZTekstu(przed);
    // Starting from przed and writing only the items whose shown form differs keeps every
    // untouched key exactly as read, so the merge sees it as unchanged. sklad.value gives an empty
    // item for a missing index.
    TvirIni moje(zTekstuIni, przed);
    for (int i = 0; i < IleSkladnikowPit11; ++i)
        if (PostacPozycji(i, sklad.value(i)) != PostacPozycji(i, bylo[i]))
            moje.WriteString(SekcjaSkladu, Klucz(i), sklad.value(i));
    const QString tekstMoj = moje.XtrescIni();
    // The callback receives the stored text and returns the text to store; throwing from it ends
    // the change with nothing written.
    baza->Dok_ZmienTT_Param(TparamIni::Pit_RubrykiIni, [&](const QString& teraz) {
        std::vector<TkonfliktIni> konflikty;
        // ScalIni gets przed as the common base, this workstation's text and the stored text; any
        // conflict it reports refuses the whole write.
        const QString wynik = ScalIni(przed, tekstMoj, teraz, konflikty);
        if (!konflikty.empty()) {
            QStringList linie;
            for (const TkonfliktIni& k : konflikty)
                for (int i = 0; i < IleSkladnikowPit11; ++i)
                    if (k.klucz.compare(Klucz(i), Qt::CaseInsensitive) == 0)
                        linie << LiniaKonfliktu(NazwaPozycji(i), WartoscWKomunikacie(i, k.zapisana),
                                                WartoscWKomunikacie(i, k.tutaj));
            throw EKonfliktSkladnikowPit11(KomunikatKonfliktu(QStringLiteral("przypisano inne składniki"), linie));
        }
        return wynik;
    });
}

TZesPit11skla::TZesPit11skla(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik& uzytkownik,
                             const TkatalogSkladnikow& katalog)
    : QDialog(wlasciciel), Fbaza(baza), Fkatalog(katalog)
{
    setObjectName(QStringLiteral("ZesPit11skla"));
    setWindowTitle(QStringLiteral("Specjalne rodzaje przychodów na  PIT-11"));
    // The write right is checked once, at construction; the flag also makes Wybierz and Zatwierdz
    // return at once.
    TylkoOdczyt = !uzytkownik.PrawoZapisuParam(false);
    auto* uklad = new QVBoxLayout(this);

    // Creates the symbol box and pick button of item i under the given group box. The box is
    // read-only for every user, so a symbol can be set only through Wybierz; it is seven "W"
    // widths wide.
    auto symbol = [this](int i, QWidget* rodzic) {
        Esymb[std::size_t(i)] = new QLineEdit(rodzic);
        Esymb[std::size_t(i)]->setObjectName(QStringLiteral("Esymb") + QString::number(i + 1));
        Esymb[std::size_t(i)]->setReadOnly(true);
        Esymb[std::size_t(i)]->setFixedWidth(Esymb[std::size_t(i)]->fontMetrics().horizontalAdvance(u'W') * 7);
        Esymb[std::size_t(i)]->setToolTip(TekstPodpowiedzi);
        BtnWybierz[std::size_t(i)] = new QPushButton(QStringLiteral("Wybierz / Sprawdź"), rodzic);
        BtnWybierz[std::size_t(i)]->setObjectName(QStringLiteral("BtnWybierz") + QString::number(i + 1));
    };

    auto* grupaF = new QGroupBox(QStringLiteral("Sekcja \"F\"  –  dla niepłatników, w tym rolników"), this);
    auto* sf = new QGridLayout(grupaF);
    sf->addWidget(new QLabel(QStringLiteral("Tabelka 3 wiersze.  Przypisz opisy przychodów i symbole składników"),
                             grupaF),
                  0, 0, 1, 2);
    LabSekcjaF = new TInfoLabel(QStringLiteral("Co może zawierać ta sekcja"), grupaF);
    LabSekcjaF->setXstylInfo(TrekordInfoFont::styl_H_normal);
    sf->addWidget(LabSekcjaF, 0, 2, 1, 2, Qt::AlignRight);
    sf->addWidget(new QLabel(QStringLiteral("Opis przychodu do lewej kolumny tabelki  (jeśli istnieje)"), grupaF), 1, 0,
                  1, 2);
    sf->addWidget(new QLabel(QStringLiteral("Składnik dla tego przychodu (jeśli istnieje)"), grupaF), 1, 2, 1, 2);
    // Grid rows 0 and 1 hold the headings, so row i of block F goes to grid row i + 2, with
    // number, description, symbol and button in columns 0 to 3.
    for (int i = 0; i < IleWierszyBlokuF; ++i) {
        auto* n = new QLabel(QString::number(i + 1) + u'.', grupaF);
        Eopis[std::size_t(i)] = new QLineEdit(grupaF);
        Eopis[std::size_t(i)]->setObjectName(QStringLiteral("Eopis") + QString::number(i + 1));
        Eopis[std::size_t(i)]->setMaxLength(MaksOpisuSkladnikaPit11);
        Eopis[std::size_t(i)]->setMinimumWidth(Eopis[std::size_t(i)]->fontMetrics().horizontalAdvance(u'x') * 50);
        Eopis[std::size_t(i)]->setToolTip(TekstPodpowiedzi);
        symbol(i, grupaF);
        sf->addWidget(n, i + 2, 0);
        sf->addWidget(Eopis[std::size_t(i)], i + 2, 1);
        sf->addWidget(Esymb[std::size_t(i)], i + 2, 2);
        sf->addWidget(BtnWybierz[std::size_t(i)], i + 2, 3);
    }
    uklad->addWidget(grupaF);

    auto* grupaG = new QGroupBox(QStringLiteral("Sekcja \"G\"  –  składający jest płatnikiem"), this);
    auto* sg = new QGridLayout(grupaG);
    const QString opisyG[2][2] = {
        {QStringLiteral("Składnik dla  stypendium  (jeśli istnieje)"),
         QStringLiteral("Stypendium opisane w  art.21  ust.1  pkt 40b ustawy|(dot. kwoty stypendium, do wysok.i "
                        "limitu zwolnienia)")},
        {QStringLiteral("Składnik dla  tej  składki  (jeśli istnieje)"),
         QStringLiteral("Składka na związki zawodowe odliczana od dochodu|(art.26 ust.1 pkt 2c ustawy)")},
    };
    // Items 3 and 4 take grid rows 2j and 2j + 1: the heading sits above the symbol and button,
    // and the description spans both rows in column 2, the only column that stretches.
    for (int j = 0; j < 2; ++j) {
        const int i = IleWierszyBlokuF + j;
        symbol(i, grupaG);
        sg->addWidget(new QLabel(opisyG[j][0], grupaG), 2 * j, 0, 1, 2);
        sg->addWidget(Esymb[std::size_t(i)], 2 * j + 1, 0);
        sg->addWidget(BtnWybierz[std::size_t(i)], 2 * j + 1, 1);
        sg->addWidget(new QLabel(Wiersze(opisyG[j][1]), grupaG), 2 * j, 2, 2, 1);
    }
    sg->setColumnStretch(2, 1);
    uklad->addWidget(grupaG);
    uklad->addWidget(
        new QLabel(QStringLiteral("Płatnicy muszą przypisać te składniki ( jeśli stosują ).  Inaczej PIT będzie błędny "),
                   this));
    LabTylkoOdczyt = new QLabel(
        QStringLiteral("Brak prawa zapisu parametrów  –  przypisanie składników jest tylko do odczytu."), this);
    LabTylkoOdczyt->setVisible(TylkoOdczyt);
    uklad->addWidget(LabTylkoOdczyt);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    // A read-only dialog offers only "Zamknij", and OK is not the default button there.
    BtnAnuluj = new QPushButton(TylkoOdczyt ? QStringLiteral("Zamknij") : QStringLiteral("Anuluj"), this);
    BtnOK->setDefault(!TylkoOdczyt);
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);

    // Each pick button captures its own item index, so button i always edits symbol box i.
    for (int i = 0; i < IleSkladnikowPit11; ++i)
        PolaczStrzezone(BtnWybierz[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Wybierz(i); });
    LabSekcjaF->XnaKlik = [this](TInfoLabel*) { PokazPlakat(this, LabSekcjaF, PlakatSekcjiF, 420, 0, 20); };
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);

    // The first symbol box's palette, with a pastel base, is applied to all five symbol boxes.
    QPalette paleta = Esymb[0]->palette();
    paleta.setColor(QPalette::Base, KolorPastelInfoBis1());
    for (QLineEdit* e : Esymb)
        e->setPalette(paleta);
    // In read-only mode the descriptions become read-only and the pick buttons and OK are
    // disabled, so the dialog can only end as Rejected.
    if (TylkoOdczyt) {
        for (QLineEdit* e : Eopis)
            e->setReadOnly(true);
        for (QPushButton* b : BtnWybierz)
            b->setEnabled(false);
        BtnOK->setEnabled(false);
    }
}

void TZesPit11skla::Wypelnij(const QStringList& sklad)
{
    // sklad.value gives an empty item for a missing index, so a shorter list clears the remaining
    // boxes. Items 3 and 4 have no description box, so their descriptions are dropped.
    for (int i = 0; i < IleSkladnikowPit11; ++i) {
        const TskladnikPit11 s = RozbierzSkladnikPit11(sklad.value(i));
        Esymb[std::size_t(i)]->setText(s.symb);
        if (i < IleWierszyBlokuF)
            Eopis[std::size_t(i)]->setText(s.opis);
    }
}

void TZesPit11skla::Laduj(const QString& tekst)
{
    // Fprzed must hold the text the boxes came from: OK hands it to ZapiszSkladnikiPit11 as the
    // base that tells which items were changed here.
    Fprzed = tekst;
    Wypelnij(SkladnikiPit11ZTekstu(tekst));
}

void TZesPit11skla::PokazZapisane()
{
    // The stored text is read anew here, separately from the refused write.
    const QStringList bylo = SkladnikiPit11ZTekstu(Fprzed), tutaj = Sklad();
    const QString teraz = TekstRubrykPit(Fbaza);
    QStringList widok = SkladnikiPit11ZTekstu(teraz);
    // An item whose stored form still matches the base was not changed elsewhere, so it keeps the
    // value set here; any other item shows what is stored. Example: item 1 set here from "A|x" to
    // "B|x" but now stored as "C|x" shows "C|x", while item 2, changed only here, keeps its new
    // value.
    for (int i = 0; i < IleSkladnikowPit11; ++i)
        if (PostacPozycji(i, widok[i]) == PostacPozycji(i, bylo[i]))
            widok[i] = tutaj[i];
    // The newer text becomes the base, so a second OK no longer conflicts on items left as shown.
    Fprzed = teraz;
    Wypelnij(widok);
}

QStringList TZesPit11skla::Sklad() const
{
    QStringList sklad;
    // Each item is the trimmed symbol, a bar and, for block F only, the trimmed description:
    // "AB|Renta" for a row of F, "AB|" for items 3 and 4, and "|" when the boxes are empty.
    for (int i = 0; i < IleSkladnikowPit11; ++i)
        sklad << Esymb[std::size_t(i)]->text().trimmed() + u'|'
                     + (i < IleWierszyBlokuF ? Eopis[std::size_t(i)]->text().trimmed() : QString());
    return sklad;
}

void TZesPit11skla::Wybierz(int nr)
{
    if (TylkoOdczyt)
        return;
    QLineEdit* e = Esymb[std::size_t(nr)];
    // The pick list starts at the current symbol; only a confirmed choice replaces it, trimmed.
    QString opis, kod = e->text().trimmed();
    if (WybierzKontekst(this, LinieSkladnikow(Fkatalog), 5, 420, 20, 0, e, opis, kod))
        e->setText(kod.trimmed());
}

void TZesPit11skla::Zatwierdz()
{
    if (TylkoOdczyt)
        return;
    // A row of block F with a symbol but no description is refused and its description box gets
    // focus; a description without a symbol is accepted.
    for (int i = 0; i < IleWierszyBlokuF; ++i)
        if (!Esymb[std::size_t(i)]->text().trimmed().isEmpty() && Eopis[std::size_t(i)]->text().trimmed().isEmpty()) {
            Eopis[std::size_t(i)]->setFocus();
            KomunikatOkna(this, u'!' + TekstPodpowiedzi);
            return;
        }
    // On a conflict the boxes are reloaded before the message is extended and rethrown, so they
    // already show the merged items when it appears; accept is reached only after a completed
    // write.
    try {
        ZapiszSkladnikiPit11(Fbaza, Fprzed, Sklad());
    } catch (EKonfliktSkladnikowPit11& e) {
        PokazZapisane();
        e.UstawKomunikat(e.Komunikat()
                         + QStringLiteral(" Okno pokazuje teraz składniki zapisane na innym stanowisku wraz z "
                                          "pozostałymi zmianami wprowadzonymi tutaj: wybierz składniki, które mają "
                                          "obowiązywać, i zatwierdź ponownie."));
        throw;
    }
    accept();
}

bool SkladnikiPit11(QWidget* wlasciciel, TModulBazy* baza, const Tuzytkownik* uzytkownik,
                    const TkatalogSkladnikow* katalog)
{
    // WymaganyUzytkownik refuses a missing user, and a missing catalogue is refused before any
    // window is built.
    const Tuzytkownik& u = WymaganyUzytkownik(uzytkownik, "PIT-11");
    if (!katalog)
        throw EMojeBledy(QStringLiteral("Okno \"PIT-11\" otwarto bez opisów składników płacy."));
    TZesPit11skla okno(wlasciciel, baza, u, *katalog);
    // The current stored text is both what the boxes show and the base for OK.
    okno.Laduj(TekstRubrykPit(baza));
    // Accepted comes only from Zatwierdz after a completed write; Anuluj, Zamknij and closing the
    // window give false.
    return okno.exec() == QDialog::Accepted;
}
