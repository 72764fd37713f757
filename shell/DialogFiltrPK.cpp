/*
 * Qt dialogs that edit a board's record filter, a TfiltrPK. TKLZFiltrDial adapts TDlgFiltrBaza's
 * grid operations by forwarding each of them to the filter. Its four kind buttons (HR, payments,
 * components, absences) call NowyWarunek, which opens DialogWarunekFPK. That function edits a copy
 * of one condition in TKLZFiltrwar and copies it back on OK, and the result is inserted at the
 * grid's current row. TKLZFiltrwar fills its field combo from the module field descriptions, the
 * pay-component catalogue or the benefit list, depending on the kind. TdelegatPolFPK then paints
 * the combo's rows.
 */
#include "shell/DialogFiltrPK.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "domain/Skladniki.h"
#include "domain/Swiadczenia.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The captions and tooltips of one condition kind. The '|' marks in the value tooltip become line
// breaks in TKLZFiltrwar.
struct TtekstyRodzaju {
    const char* tytul;
    const char* pole;
    const char* wartosc;
    const char* podpowiedzOperacji;
    const char* podpowiedzWartosci;
};

// The table is indexed by the kind minus rwar_Kadry, so its four rows must follow the kinds from
// rwar_Kadry to rwar_Absenc in order. DialogWarunekFPK rejects any kind outside that range before
// this is reached.
const TtekstyRodzaju& TekstyRodzaju(TrodzajWarFPK r)
{
    static const TtekstyRodzaju teksty[] = {
        {"Wpisz nowy warunek dotyczący pól  kadrowych.", "Pole danych kadrowych   ( K )", "Treść warunku",
         "Dla tekstów: większe od / mniejsze od  oznacza tekst o kolejności ALFABETYCZNEJ większej / mniejszej od "
         "treści warunku.  Warunek: \"Zawiera znaki\" daje filtry dla fragmentów pól. np  \"Charakter zatrudn  "
         "zawiera znaki  \"PRAC\"  wybiera  pracowników fizycznych i umysłowych.",
         "Tekst, liczba lub data wyznaczająca warunek. Np  większe od \"100\", mniejsze od  \"01.01.2001\",   "
         "większe od  \"KOWALSKI\",  zawiera znaki  \"WROC\"|    Dla pól \"logicznych\" zaznaczanych \"fajką\" jako "
         "treść warunku wpisujemy jeden ze znaków (lub nic):|         \"1\"  ,  \"T\"  ,  \"Z\"  - oznacza "
         "ZANACZONE|         \"0\"  ,  \"N\"  ,  nic  - oznacza NIE zaznaczone"},
        {"Wpisz nowy warunek dotyczący pól  płacowych (bez składników)", "Pole danych płacowych  ( P )",
         "Treść warunku",
         "Dla tekstów większe od / mniejsze od  oznacza tekst o kolejności alfabetycznej większej / mniejszej od "
         "treści warunku.  Warunek \"Zawiera znaki\" daje filtry dla fragmentów pól. np  \"Charakter zatrudn  "
         "zawiera znaki  PRAC  wybiera  pracowników fizycznych i umysłowych.",
         "Tekst, liczba lub data wyznaczająca warunek. Np  większe od \"100\", mniejsze od  \"01.01.2001\",  "
         "większe od  \"KOWALSKI\",  zawiera znaki  \"WROC\"|    Dla pól \"logicznych\" zaznaczanych \"fajką\" jako "
         "treść warunku wpisujemy jeden ze znaków (lub nic):|         \"1\"  ,  \"T\"  ,  \"Z\"  - oznacza "
         "ZANACZONE|         \"0\"  ,  \"N\"  ,  nic  - oznacza NIE zaznaczone"},
        {"Wpisz nowy warunek dotyczący wartości składników płacy", "Wybrany składnik ( S )", "Treść warunku  (kwota)",
         "Warunki matematyczne dla kwoty wybranego składnika np  \"Większe od\" oznacza że wartość wybranego "
         "składnika powinna być większa od  kwoty wpisanej jako treść warunku.",
         "Kwota wyznaczająca warunek na składnik  Np  większe od  \"100\" , mniejsze od   \"200\""},
        {"Wpisz nowy warunek dotyczący dni lub ilości świadczenia", "Wybrane świadczenie ( W )",
         "Treść warunku (dni lub ilość )",
         "Warunki matematyczne dla dni świadczenia lub ilości świadczeń \"Większe od\" oznacza np że liczba dni "
         "świadczenia powinna być większa od  wartości wpisanej jako treść warunku.",
         "Liczba dni świadczenia lub ilość świadczeń wyznaczające warunek na świadczenie  Np  większe od  \"3\" , "
         "mniejsze od   \"2\""},
    };
    return teksty[r - rwar_Kadry];
}

// The field combo's rows: card headers filled in the style's colour, symbols
// and codes in maroon before the name.
class TdelegatPolFPK : public QStyledItemDelegate {
public:
    // odstep: where the name follows the symbol or code; 0 for field rows.
    TdelegatPolFPK(QObject* rodzic, int odstep) : QStyledItemDelegate(rodzic), Fodstep(odstep) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& i) const override
    {
        const QString tekst = i.data(Qt::DisplayRole).toString();
        // A row that is either selected or focused is drawn with the highlight colours.
        const bool wybrany = opcja.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        p->save();
        p->fillRect(opcja.rect, opcja.palette.color(wybrany ? QPalette::Highlight : QPalette::Base));
        const QColor zwykly = opcja.palette.color(wybrany ? QPalette::HighlightedText : QPalette::Text);
        const QRect r = opcja.rect;
        if (Fodstep == 0) {
            // Field rows whose caption starts with '>' are group titles. When not selected, they
            // get the style's background colour.
            if (!wybrany && tekst.startsWith(QLatin1Char('>')))
                p->fillRect(r, KolorStylu(34));
            p->setPen(zwykly);
            p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, tekst);
        } else {
            // The first word (a symbol or code) is drawn in maroon, and the trimmed remainder
            // starts Fodstep pixels in. Example: for "120    Urlop" with an offset of 30, "120" is
            // drawn at the left and "Urlop" at 30 pixels.
            const QString slowo = tekst.section(QLatin1Char(' '), 0, 0);
            const QString reszta = tekst.mid(slowo.size()).trimmed();
            p->setPen(wybrany ? zwykly : QColor(128, 0, 0));
            p->drawText(r.adjusted(2, 1, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, slowo);
            p->setPen(zwykly);
            p->drawText(r.adjusted(Fodstep, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, reszta);
        }
        p->restore();
    }

private:
    int Fodstep;
};

// The dialog for one filter condition. It works on the TwarunekFPK reference it is given, which
// DialogWarunekFPK makes a copy.
class TKLZFiltrwar : public TDlgWarunekBaza {
public:
    TKLZFiltrwar(QWidget* wlasciciel, TfiltrPK& filtr, TwarunekFPK& W)
        : TDlgWarunekBaza(wlasciciel, QStringLiteral("Nowy warunek  –  pomoc F1"), 1021), Filtr(filtr), Fwarunek(W)
    {
        setObjectName(QStringLiteral("TKLZFiltrwar"));
        FtoKP = W.RodzWar == rwar_Kadry || W.RodzWar == rwar_Place;
        FtoSA = W.RodzWar == rwar_Skladn || W.RodzWar == rwar_Absenc;
        const TtekstyRodzaju& t = TekstyRodzaju(W.RodzWar);
        setWindowTitle(QString::fromUtf8(t.tytul));
        EtykietaPola->setText(QString::fromUtf8(t.pole));
        EtykietaWartosci->setText(QString::fromUtf8(t.wartosc));
        Operacja->setToolTip(QString::fromUtf8(t.podpowiedzOperacji));
        Wartosc->setToolTip(QString(QString::fromUtf8(t.podpowiedzWartosci)).replace(QLatin1Char('|'), QLatin1Char('\n')));
        // Index 0 stands for ORAZ and index 1 for LUB. Zatwierdz maps any non-zero index back to
        // OperLUB.
        Lacznik->addItems({QStringLiteral("ORAZ"), QStringLiteral(" LUB")});
        Lacznik->setCurrentIndex(W.OperLUB ? 1 : 0);

        QStringList tytuly;
        // FnazwyPol and tytuly are filled in parallel, one entry per combo row. A field name of
        // ">" marks a group title, whose caption gets a leading '>' so the delegate paints it as a
        // header. Zatwierdz refuses such a row.
        if (FtoKP) {
            const TopisyPol* opisy = nullptr;
            if (W.RodzWar == rwar_Kadry && filtr.ModKad())
                opisy = &filtr.ModKad()->OpisyPol;
            else if (W.RodzWar == rwar_Place && filtr.ModPla())
                opisy = &filtr.ModPla()->OpisyPol;
            if (opisy)
                opisy->WydajPolaTytuly(copDoFiltra, &FnazwyPol, &tytuly, true);
            for (int i = 0; i < FnazwyPol.size(); ++i)
                if (FnazwyPol[i] == QLatin1String(">") && !tytuly[i].startsWith(QLatin1Char('>')))
                    tytuly[i].prepend(QLatin1Char('>'));
        } else if (W.RodzWar == rwar_Skladn) {
            // Without a payment module, an empty catalogue is used, so the combo stays empty.
            static const TkatalogSkladnikow bezKatalogu;
            for (const TopisSkladnika& o : (filtr.ModPla() ? filtr.ModPla()->Katalog() : bezKatalogu).Opisy) {
                FnazwyPol << o.SKsymbol;
                // The symbol is padded with four blanks and cut to 9 characters before the name,
                // and the whole caption is cut to 29. Example: symbol "ZAS" gives "ZAS" plus four
                // blanks and then the name, while a symbol of nine or more characters is cut to
                // nine with no gap.
                tytuly << QString(QString(o.SKsymbol + QStringLiteral("    ")).left(9) + o.SKnazwa).left(29);
            }
        } else {
            for (const TopisAbsencSwiadcz& o : OpisAbsencSwiadcz) {
                FnazwyPol << QString::number(o.kod);
                tytuly << QString::number(o.kod) + QStringLiteral("    ") + QString::fromUtf8(o.nazwa);
            }
        }
        PoleDanych->addItems(tytuly);
        // The name offset is 0 for field rows (drawn as one text), 45 pixels for components and 30
        // for benefits.
        PoleDanych->setItemDelegate(new TdelegatPolFPK(PoleDanych, FtoKP ? 0 : W.RodzWar == rwar_Skladn ? 45 : 30));
        // indexOf gives -1 when the stored field isn't listed, as with a new condition, and qMax
        // then selects the first row.
        PoleDanych->setCurrentIndex(qMax(0, static_cast<int>(FnazwyPol.indexOf(W.NazPola))));
        // HR and payment fields offer every filter operation, while components and benefits offer
        // only the first four, the enum values 0 to 3.
        for (int i = 0; i < (FtoKP ? LiczbaOperacjiFiltra : 4); ++i)
            Operacja->addItem(TekstOperacji(static_cast<TfiltrOper>(i)));
        // A stored operation outside the offered range falls back to the first one.
        Operacja->setCurrentIndex(W.Operacja >= 0 && W.Operacja < Operacja->count() ? W.Operacja : 0);
        // The value and the user's remark are limited to 30 characters, both here and in
        // Zatwierdz.
        Wartosc->setText(W.Wartosc.left(30));
        Uwagi->setText(W.OpisUser.left(30));
    }

    TfiltrPK& Filtr;
    TwarunekFPK& Fwarunek;
    QStringList FnazwyPol;
    bool FtoKP = false;
    bool FtoSA = false;

protected:
    // Builds the result on a copy of Fwarunek, so the kind and any other fields are kept. Fwarunek
    // is overwritten only after Filtr.SprawdzWarunek has returned.
    bool Zatwierdz() override
    {
        const int n = PoleDanych->currentIndex();
        // A combo index outside FnazwyPol, such as -1 on an empty list, gives an empty field name.
        const QString nazwa = n >= 0 && n < FnazwyPol.size() ? FnazwyPol[n] : QString();
        WymagajKomunikat(nazwa != QLatin1String(">"),
                         QStringLiteral("XWybrano tytuł grupy pól - należy wybrać pole danych"));
        TwarunekFPK w = Fwarunek;
        w.OperLUB = Lacznik->currentIndex() != 0;
        w.NazPola = nazwa;
        w.TytPola = PoleDanych->currentText();
        w.Operacja = static_cast<TfiltrOper>(Operacja->currentIndex());
        w.Wartosc = Wartosc->text().left(30);
        w.OpisUser = Uwagi->text().trimmed().left(30);
        Filtr.SprawdzWarunek(w);
        Fwarunek = w;
        return true;
    }
};

// A filter counts as bound when HR or payments are assigned to it. Both dialogs do nothing for an
// unbound filter.
bool FiltrZwiazany(const TfiltrPK& filtr) { return filtr.PrzypisaneKadry() || filtr.PrzypisanePlace(); }

} // namespace

TKLZFiltrDial::TKLZFiltrDial(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrPK& filtr)
    : TDlgFiltrBaza(wlasciciel, techniczna, filtr.NrTematuFiltra(),
                    {QStringLiteral("Oraz/Lub"), QStringLiteral("Typ"), QStringLiteral("Pole danych"),
                     QStringLiteral("Spełnia warunek"), QStringLiteral("Treść warunku - wyrażenie"),
                     QStringLiteral(" Uwagi użytkownika")},
                    MaksWarunkowFPK,
                    QStringLiteral("Pokazuj tylko te osoby, których dane spełniają następujące warunki:")),
      Filtr(filtr)
{
    setObjectName(QStringLiteral("TKLZFiltrDial"));
    // The HR button needs HR data assigned. The payments, components and absences buttons need
    // payments assigned.
    const struct {
        const char* tekst;
        const char* nazwa;
        TrodzajWarFPK rodzaj;
        bool wlaczony;
    } rodzaje[] = {
        {"Kadry", "BtnKadry", rwar_Kadry, filtr.PrzypisaneKadry()},
        {"Płace", "BtnPlace", rwar_Place, filtr.PrzypisanePlace()},
        {"Składniki", "BtnSkladniki", rwar_Skladn, filtr.PrzypisanePlace()},
        {"Absencje", "BtnAbsencje", rwar_Absenc, filtr.PrzypisanePlace()},
    };
    for (const auto& r : rodzaje) {
        QToolButton* b = NowyPrzycisk(QString::fromUtf8(r.tekst), QString::fromLatin1(r.nazwa));
        b->setEnabled(r.wlaczony);
        const TrodzajWarFPK rodzaj = r.rodzaj;
        // Each button captures its own kind and runs NowyWarunek for it through Akcja.
        connect(b, &QToolButton::clicked, this, [this, rodzaj] { Akcja([this, rodzaj] { NowyWarunek(rodzaj); }); });
        PasekWarunkow()->addWidget(b);
    }
    // The panel of ready filters is usable only for a bound filter.
    FpanelGotowych->setEnabled(FiltrZwiazany(filtr));
    // The design widths of the six grid columns are scaled for this widget with SkalujWartosc.
    const int szerokosci[] = {50, 33, 170, 100, 150, 270};
    for (int k = 0; k < 6; ++k)
        Siatka()->setColumnWidth(k, SkalujWartosc(szerokosci[k], this));
}

QStringList TKLZFiltrDial::WierszWarunku(int n) const
{
    const TwarunekFPK& w = Filtr.WarunkiFiltra()[static_cast<size_t>(n)];
    // The first row shows no connector, because ORAZ or LUB only links a row to the one before it.
    return {n == 0 ? QString() : w.OperLUB ? QStringLiteral(" LUB") : QStringLiteral("ORAZ"),
            QString(LiteraRodzajuWarunku(w.RodzWar)), w.TytPola, TekstOperacji(w.Operacja), w.Wartosc, w.OpisUser};
}

TzapisFiltra TKLZFiltrDial::Wydaj() const
{
    TzapisFiltra Z;
    Filtr.WydajPelnyFiltr(Z);
    return Z;
}

// The new condition is inserted at the grid's current row, Wiersz(), and the grid is then redrawn.
// A cancelled edit adds nothing.
void TKLZFiltrDial::NowyWarunek(TrodzajWarFPK rodzaj)
{
    TwarunekFPK w;
    w.RodzWar = rodzaj;
    bool ok = false;
    DialogWarunekFPK(this, Punkt(), Filtr, ok, w);
    if (!ok)
        return;
    Filtr.DodajWarunekNumer(w, Wiersz());
    Odswiez();
}

// Replaces row n by deleting it and inserting the edited copy at the same index. Returns false,
// leaving the filter untouched, when the edit is cancelled.
bool TKLZFiltrDial::EdytujWarunek(int n)
{
    TwarunekFPK w;
    Filtr.WydajWarunekNumer(n, w);
    bool ok = false;
    DialogWarunekFPK(this, Punkt(), Filtr, ok, w);
    if (!ok)
        return false;
    Filtr.KasujWarunekNumer(n);
    Filtr.DodajWarunekNumer(w, n);
    return true;
}

void DialogFiltrPK(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrPK& filtr, const QString& tytul)
{
    if (!FiltrZwiazany(filtr))
        return;
    TKLZFiltrDial okno(wlasciciel, techniczna, filtr);
    if (!tytul.isEmpty())
        okno.setWindowTitle(tytul);
    okno.Wykonaj();
}

void DialogWarunekFPK(QWidget* wlasciciel, const QPoint& punkt, TfiltrPK& filtr, bool& ok, TwarunekFPK& W)
{
    // ok is cleared first, so every early return reports no change.
    ok = false;
    if (!FiltrZwiazany(filtr))
        return;
    // This range check keeps TekstyRodzaju from indexing outside its table.
    if (W.RodzWar < rwar_Kadry || W.RodzWar > rwar_Absenc) {
        Komunikat(QStringLiteral("XNieznany typ warunku !"));
        return;
    }
    // The dialog edits a copy, so Cancel leaves W exactly as it was.
    TwarunekFPK kopia = W;
    TKLZFiltrwar okno(wlasciciel, filtr, kopia);
    okno.Umiesc(punkt);
    if (okno.exec() != QDialog::Accepted)
        return;
    W = kopia;
    ok = true;
}
