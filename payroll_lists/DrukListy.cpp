/*
 * Prints an open payroll list, either into a rich-text editor window (TMojRedit) or onto a printer
 * sheet (TARKUSZ). DrukujListePlac sets up a TLisDrukuj with Ustaw and then picks the target:
 * DoEdytora sets FED, NaArkusz sets FAR, and whichever pointer is set steers every later step.
 * Przebieg walks the payments dataset. For each record, Platnosc adds to the running totals and,
 * when output is on, fills the shared row buffer Fwiersze through BudujPasek and draws it in the
 * current layout: main, economical two-column (tu_oszcze) or strip (tu_ubogi). After the loop, the
 * same buffer is refilled with the list summary, and an optional stamp text closes the run.
 */
#include "payroll_lists/DrukListy.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/MetodySkladnikow.h"
#include "framework/core/Arkusz.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Column tables in whole millimetres: the editor's and the printer's.
const std::vector<int> KolumnyEdytora[LiczbaUkladowUL] = {
    {14, 6, 45, 14, 14, 14, 24, 3, 33},
    {5, 6, 53, 14, 24, 3, 6, 53, 14, 24, 3, 33},
    {5, 65, 177, 30},
};
// The printer table is read 0-based by TrekordPDL::D, while the editor table above is read 1-based
// by TpakietPWL::D. Both give a column's width as the millimetre value times the scale divided by
// 10. For example, the printer's 45 at scale 75 gives 45*75/10 = 337 (integer division). At scale
// 100 a value becomes tenths of a millimetre, the unit DrukujListePlac sets with jm_mm10.
const std::vector<int> KolumnyDrukarki[LiczbaUkladowUL] = {
    {22, 5, 45, 13, 12, 12, 23, 3, 30},
    {10, 5, 51, 13, 23, 3, 5, 51, 13, 23, 3, 30},
    {5, 65, 177, 30},
};

// Font size (points) and scale of a layout; the main layout's by the font
// its options chose.
void RozmiarSkala(TtypUli t, const TopcjeWydrukuList& opcje, int& pkt, int& skala)
{
    if (t == tu_oszcze) {
        pkt = 8, skala = 75;
    } else if (t == tu_ubogi) {
        pkt = 8, skala = 100;
    } else if (opcje[tu_glowny].NumFontu == 1) {
        pkt = 9, skala = 90;
    } else if (opcje[tu_glowny].NumFontu == 2) {
        pkt = 8, skala = 75;
    } else {
        pkt = 10, skala = 100;
    }
}

// The same text names the payout line BudujPasek writes and is what KawalkiPaska looks for to lift
// that line out of the strip's pieces, so the two uses must match.
const QString DoWyplaty = QStringLiteral("Do wypłaty");

// Both the "no data" marker and a zero print as an empty cell, so the summary's plain text lines
// (given NieDane) show their text alone.
QString KwotaRaportu(double v) { return v == TwierszL::NieDane || v == 0 ? QString() : ZloNaStr(v, 0, true, false); }

// A component counts as group 2 when it adds to none of: income, gross, the social or health
// insurance base, the Labour Fund, FGŚP or FEP. With ul_grupaSk0 set, such components are moved
// below the tax lines.
bool Grupa2(const TopisSkladnika& o)
{
    return !(o.SKdoPrzych() || o.SKdoBrutta() || o.SKdoUbSpol() || o.SKdoUzdrow() || o.SKdoFpracy() || o.SKdoFgwaSw()
             || o.SKdoFemPom());
}

// Example: counter 3, separator " " gives "3 " followed by the person's name as ExRozw expands it
// with the same separator.
QString Osoba(int licznik, const Tgodnosc& G, const QString& separ)
{
    return QString::number(licznik) + separ + G.ExRozw(true, separ);
}

// The strip layout's pieces of a payslip and its payout text.
QStringList KawalkiPaska(std::vector<TwierszL>& wiersze, QString& wyplata)
{
    // Section titles, alphanumeric lines and ZUS report lines are dropped. Each remaining row is
    // filled by WstawInfo(false), which changes the rows in the buffer. A minus sign becomes an en
    // dash in front of the piece. The payout line is returned through wyplata instead of becoming
    // a piece.
    QStringList k;
    for (TwierszL& w : wiersze) {
        if (w.sekc || w.alfa || w.rapo)
            continue;
        w.WstawInfo(false);
        const QString t = w.nazw + QStringLiteral("  ") + w.skwota;
        if (w.nazw == DoWyplaty)
            wyplata = t;
        else
            k << QStringLiteral(" | ") + (w.znak == QLatin1String("-") ? QStringLiteral("–") : QString()) + t;
    }
    return k;
}

// ------------------------------------------------------ the editor's rows
struct TpakietPWL {
    // Table rows for the editor, built cell by cell. Column numbers are 1-based, and widths come
    // from KolumnyEdytora scaled by Fskala. A holds the cells of the row being built and V holds
    // values stored between the two LPsuma calls.
    TMojRedit* FED = nullptr;
    TtypUli AUL = tu_glowny;
    int Fskala = 100;
    int FFsize = 10;
    QStringList V;
    Tfontek F, FB;
    std::vector<TcelkaTab> A;

    // Must be called before any other member. It sets the editor, the layout and its font size and
    // scale, and builds the regular and bold fonts in the system colours.
    void skalujPWL(TMojRedit* ed, TtypUli t, const TopcjeWydrukuList& opcje)
    {
        Czysc();
        FED = ed;
        AUL = t;
        RozmiarSkala(t, opcje, FFsize, Fskala);
        F = TMojRedit::ArDef(FFsize, KolorSystemowyTekstu(), KolorSystemowyOkna());
        FB = TMojRedit::ArDefB(FFsize, KolorSystemowyTekstu(), KolorSystemowyOkna());
    }
    int MaxKol() const { return static_cast<int>(KolumnyEdytora[AUL].size()); }
    // Column n (1-based) of the layout, scaled. Out of range gives 0, so sums over a range past
    // the table's end stay short and do not fail. Example: column 3 of the main layout at scale 90
    // gives 45*90/10 = 405.
    int D(int n) const { return n >= 1 && n <= MaxKol() ? KolumnyEdytora[AUL][static_cast<size_t>(n - 1)] * Fskala / 10 : 0; }
    int sum(int k1, int k2) const
    {
        int s = 0;
        for (int k = k1; k <= k2; ++k)
            s += D(k);
        return s;
    }
    void Czysc()
    {
        A.clear();
        V.clear();
    }
    // lewo is the row's left offset. The cell vector is sized to the widths before the editor
    // fills it, so there is one cell per width.
    std::vector<TcelkaTab> Kolumny(int lewo, const std::vector<int>& szer, const QString& Just, const QString& boki)
    {
        std::vector<TcelkaTab> k(szer.size());
        FED->ttInicKolumny(lewo, szer, Just, boki, F, k, false, QString(), TMojRedit::OTAmin, QString());
        return k;
    }
    // The row starts with the layout's first N columns, then adds the widths given in szer. With
    // BokTak the side string is all '0' except a final '1', so only the last cell is marked.
    // Example: N=9 with no extra widths gives nine cells and "000000001".
    void iniSekw(int N, const std::vector<int>& szer, const QString& Just, bool BokTak)
    {
        std::vector<int> w;
        for (int k = 1; k <= N; ++k)
            w.push_back(D(k));
        w.insert(w.end(), szer.begin(), szer.end());
        const QString boki = BokTak ? QString(static_cast<qsizetype>(w.size()) - 1, u'0') + u'1' : QString();
        A = Kolumny(10, w, Just, boki);
    }
    void inicjuj(const std::vector<int>& szer, const QString& Just, bool BokTak) { iniSekw(0, szer, Just, BokTak); }
    void Pogrub(int k1, int k2)
    {
        // k is 1-based and stops at the row's size, so too large a range is cut short.
        for (int k = k1; k <= k2 && k <= static_cast<int>(A.size()); ++k)
            A[static_cast<size_t>(k - 1)].Cfont.Podgrub(true);
    }
    void SzaryLubPodkr(std::vector<TcelkaTab>& T, int k1, int k2)
    {
        for (int k = k1; k <= k2 && k <= static_cast<int>(T.size()); ++k) {
            TcelkaTab& c = T[static_cast<size_t>(k - 1)];
            // Editors with gray paper enabled shade the header cells light gray; other editors
            // underline them.
            if (FED->FgrayPapV2) {
                c.SzareTlo = true;
                c.Cfont.Papier = QColor(0xC0, 0xC0, 0xC0);
            } else {
                c.Cfont.Podkresl(true);
            }
        }
    }
    static void Podkresl(std::vector<TcelkaTab>& T, int k1, int k2)
    {
        for (int k = k1; k <= k2 && k <= static_cast<int>(T.size()); ++k)
            T[static_cast<size_t>(k - 1)].Cfont.Podkresl(true);
    }
    // The underline range is applied to the current cells just before writing. Callers that pass
    // undl as true give k1 of at least 2.
    void wypisz(const QStringList& T, bool undl, int k1, int k2)
    {
        if (undl)
            Podkresl(A, k1, k2);
        FED->ttPiszKolumny(A, T);
    }
    // The rule runs from the same left offset 10 as the rows and spans the whole layout's width.
    void GrubaLinia(int H) { FED->ttKreska(10, {sum(1, MaxKol())}, H, KolorSystemowyTekstu(), QString()); }
    // A two-column row is built in two calls, left before right. The left call (Lewa true) only
    // stores its cells in A and its values in V, padding V to the number of widths. The right call
    // places its cells after the first six layout columns, pads V so the right values line up
    // under the right cells, writes the joined row and clears the store. A right call with nothing
    // stored writes only the right half.
    void LPsuma(bool Lewa, const std::vector<int>& szer, const QStringList& wart, const QString& Just, bool Undl,
                int u1, int u2)
    {
        const qsizetype n = static_cast<qsizetype>(szer.size());
        if (Lewa) {
            A = Kolumny(10, szer, Just, QString());
            if (Undl)
                Podkresl(A, u1, u2);
            V = wart;
            while (V.size() < n)
                V << QString();
            return;
        }
        // The justification string is cut or padded with spaces to exactly one character per cell.
        // Example: "002" for four cells becomes "002 ".
        QString j = Just.left(n);
        j = j.leftJustified(n, u' ');
        std::vector<TcelkaTab> P = Kolumny(10 + sum(1, 6), szer, j, QString(n - 1, u' ') + u'1');
        if (Undl)
            Podkresl(P, u1, u2);
        while (V.size() < static_cast<qsizetype>(A.size()))
            V << QString();
        A.insert(A.end(), P.begin(), P.end());
        V << wart;
        FED->ttPiszKolumny(A, V);
        Czysc();
    }
};

// ----------------------------------------------------- the printer's rows
struct TrekordPDL {
    // Printer rows drawn at the sheet's current print line Ar->Ydruk. Column numbers are 0-based
    // here, and the row height FHwie comes from the chosen font.
    TARKUSZ* Ar = nullptr;
    TtypUli AUL = tu_glowny;
    int Fskala = 100;
    int FHwie = 0;
    Tczcionka F, FB;

    void skalujPDL(TARKUSZ& ar, TtypUli t, const TopcjeWydrukuList& opcje)
    {
        Ar = &ar;
        AUL = t;
        int pkt = 10;
        RozmiarSkala(t, opcje, pkt, Fskala);
        // Only sizes 8, 9 and 10 exist, which are the only sizes RozmiarSkala gives.
        F = pkt == 8 ? ar.Ar8 : pkt == 9 ? ar.Ar9 : ar.Ar10;
        FB = pkt == 8 ? ar.Ar8b : pkt == 9 ? ar.Ar9b : ar.Ar10b;
        // Setting the bold font and then the regular one leaves the regular font current for the
        // text that follows.
        ar.UstawCzcionke(FB);
        ar.UstawCzcionke(F);
        FHwie = F.Hexter;
    }
    int D(int n) const
    {
        const auto& k = KolumnyDrukarki[AUL];
        return n >= 0 && n < static_cast<int>(k.size()) ? k[static_cast<size_t>(n)] * Fskala / 10 : 0;
    }
    int X(int n) const
    {
        // Left edge of column n: the margin 10 plus the widths of columns 0 to n-1. Example: in
        // the main layout at scale 100, X(2) = 10 + 220 + 50 = 280.
        int x = 10;
        for (int i = 0; i < n; ++i)
            x += D(i);
        return x;
    }
    QPoint Pn(int n) const { return {X(n), Ar->Ydruk}; }
    Tprostokat Rn(int n, int K = -1) const
    {
        // With K given, the rectangle spans from column n to the left edge of column K, covering
        // columns n to K-1. Without K it covers column n alone. Its height is a row plus 10.
        return {X(n), Ar->Ydruk, K < 0 ? X(n) + D(n) : X(K), Ar->Ydruk + FHwie + 10};
    }
    int YnextRow() const { return Ar->Ydruk + FHwie + 10; }
    void Linia(QPoint a, QPoint b)
    {
        Ar->Przesun();
        Ar->DoPktu(a);
        Ar->DoPktu(b);
    }
    // The line sits 2 below the row and the print line ends 3 further down. These 5 units are the
    // extra height WysokoscWierszaPaska counts for an underlined row.
    void podkresl(int A, int B)
    {
        Ar->Ydruk += 2;
        Ar->UstawGrubosc(1);
        Linia(Pn(A), Pn(B));
        Ar->Ydruk += 3;
    }
    void PodwojnaLinia(int koniec, int po)
    {
        // Two 2-thick rules 5 apart from the left edge to column koniec, then po more space. The
        // block height estimates count these 5 + po units.
        Ar->UstawGrubosc(2);
        Linia(Pn(0), Pn(koniec));
        Ar->Ydruk += 5;
        Linia(Pn(0), Pn(koniec));
        Ar->Ydruk += po;
    }
    void Pionowa(int x, int od, int doY)
    {
        Ar->UstawGrubosc(1);
        Linia({x, od}, {x, doY});
    }
    void Pisz(QPoint P, const QString& s, bool gruby)
    {
        Ar->UstawCzcionke(gruby ? FB : F);
        Ar->Pisz(P, s);
    }
    void Wpisz(const Tprostokat& R, Tjustuj j, const QString& s, bool gruby = false)
    {
        Ar->UstawCzcionke(gruby ? FB : F);
        Ar->Wpisz(R, j, s);
    }
};

} // namespace

// ================================================================== the run
void TLisDrukuj::Ustaw(const TparamPlace& Param, const TparametryPlac& parametry, const TwyborDrukuListy& wybor,
                       const QString& dataDokumentu)
{
    // Must come before DoEdytora or NaArkusz. It copies the run's inputs and loads the list-layout
    // service from the parameters, so AUL and every later ULserwis().OPC query follow these
    // parameters. The previous run's rows, sums and stamp are cleared.
    Fparam = Param;
    Fwybor = wybor;
    FdataDokumentu = dataDokumentu;
    FMP = Param.MP;
    FMK = Param.MK;
    Fczekaj = qobject_cast<TDlgCzekaj*>(Param.FmaCzekaj);
    Fopcje = parametry.OpcjeWydrukuList;
    ULserwis().LadujZparametrow(parametry);
    AUL = ULserwis().AktualnyUL();
    Fstempel.clear();
    Fwiersze.CzyscCalosc();
    FsumySk.czysc();
    Fnaglowek = Fwybor.NaglowekListy;
    FtytPaska = Fwybor.TytulPaska.trimmed();
}

void TLisDrukuj::Przebieg()
{
    ZbiorDanych* Z = FMP->ZbiorWyplat();
    // Each payment shows the Labour Fund its person's month bears, as the DRA charges it.
    auto* mp = dynamic_cast<TModulPlace*>(FMP);
    // Only a TModulPlace supplies the month's Labour Fund data. Other modules get an empty value
    // that each record is still settled against.
    FfunduszPracy = mp ? mp->FunduszPracyMiesiaca() : TfunduszPracyMiesiecy{};
    Fsumy = TsumyUL{};
    FsumySk.Inicjuj(FMP->Katalog());
    // Ranges 0 and 1 print from the first record read. Range 2 starts silent and turns on at the
    // record that was current (Fmarker): earlier records are counted into the totals but get no
    // payslip.
    Foutput = Fwybor.ZakresDruku < 2;
    Fmarker = Z->Zakladka();
    Flicznik = 0;
    // Range 0 stays on the current record. The other ranges rewind to the first record.
    if (Fwybor.ZakresDruku != 0)
        Z->Pierwszy();
    // The current payment alone reads its person alone.
    TspacerOdczytu spacer(Fwybor.ZakresDruku != 0 ? FMP : nullptr);
    // Checking Pusty keeps an empty dataset out of the loop even if Eof has not been set.
    while (!Z->Eof() && !Z->Pusty()) {
        ++Flicznik;
        FMP->RplacyKompletny(FrekPlac);
        FfunduszPracy.Rozlicz(FrekPlac);
        // Records are matched to the remembered bookmark by comparison. Once output is on, it
        // stays on until the end.
        if (Fwybor.ZakresDruku == 2 && !Foutput && ZbiorDanych::PorownajZakladki(Z->Zakladka(), Fmarker) == 0)
            Foutput = true;
        Platnosc();
        // The current-record range ends after its single payslip, so it gets no summary and no
        // stamp.
        if (Fwybor.ZakresDruku == 0)
            return;
        Z->Nastepny();
        // Keeps the window responsive. In editor mode, a cancel in the wait dialog makes Wymagaj
        // stop the run, and DoEdytora rethrows after restoring the editor.
        QCoreApplication::processEvents();
        if (FED && Fczekaj) {
            Wymagaj(!Fczekaj->Fanulowano);
            Fczekaj->AutoPosuw();
        }
    }
    // The summary is built from totals over every record read, including those not printed in
    // range 2.
    BudujPodsumowanie();
    if (FED)
        PodsumowanieEdytor();
    else
        PodsumowanieDrukarka();
    Stempel();
}

void TLisDrukuj::Platnosc()
{
    const TrekordPlac& R = FrekPlac;
    // Components are numbered from 1 to IleSkladnUzytych. Empty slots are skipped, and only minus
    // components add to the deductions total.
    for (int i = 1; i <= R.IleSkladnUzytych(); ++i) {
        const TskladnikPlacy& s = R.Skladniki[i];
        if (s.SKopis.Pusty())
            continue;
        FsumySk.Dopisz(s);
        if (s.SKopis.SKminus)
            Fsumy.Fpotracenia += s.SKzloty;
    }
    Fsumy.FubOsobyERC += R.UbOsobyERC;
    Fsumy.FubZaklaERW += R.UbZaklaERW;
    Fsumy.FubZdrowot += R.Ubezpiecze[ru_Zdrowo].WarRazem;
    Fsumy.FwartoscKCh += R.WartoscKCh;
    Fsumy.Ffundpracy += R.Ubezpiecze[ru_FunPra].WarFirmy;
    Fsumy.FfundugwSw += R.Ubezpiecze[ru_FunGwS].WarFirmy;
    Fsumy.FfunduEmPo += R.Ubezpiecze[ru_FunEmP].WarFirmy;
    Fsumy.FdoUrzedu += R.DoUrzedu;
    Fsumy.FdoPPKzak += R.PPKwliczaFir();
    Fsumy.FdoPPKoso += R.WarPPKSumPan;
    Fsumy.Fbrutto += R.Brutto;
    Fsumy.FdoWyplaty += R.DoWyplaty;
    Fsumy.FprzelewGP += R.PrzelewGP;
    Fsumy.FgotowkaGP += R.GotowkaGP;
    // Totals are gathered for every record, and the payslip is built and drawn only while output
    // is on.
    if (!Foutput)
        return;
    BudujPasek();
    if (FED)
        PasekEdytor();
    else
        PasekDrukarka();
}

// The value lines of the components: the first group (G2 given: group-2
// components held back and summed into it) or the held-back ones.
void TLisDrukuj::Skladniki(bool grupa2, double* G2)
{
    const TULserwis& S = ULserwis();
    const TrekordPlac& R = FrekPlac;
    // Without the hold-back option no component is group 2. A call with grupa2 true then writes
    // nothing, and a call with false writes every component.
    const bool wstrzymaj = S.OPC(ul_grupaSk0);
    const bool sortuj = S.OPC(ul_sortSk);
    // Sorting makes two passes, pluses (0) then minuses (1). Without it, a single pass 2 writes
    // all components in stored order.
    for (int przebieg = sortuj ? 0 : 2; przebieg <= (sortuj ? 1 : 2); ++przebieg) {
        for (int i = 1; i <= R.IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& s = R.Skladniki[i];
            const TopisSkladnika& o = s.SKopis;
            if (o.Pusty() || (przebieg == 0 && o.SKminus) || (przebieg == 1 && !o.SKminus))
                continue;
            const bool g2 = wstrzymaj && Grupa2(o);
            if (g2 && !grupa2) {
                // Held-back amounts are summed with their sign so that BudujPasek can take them
                // out of the sums shown above the tax lines.
                if (G2)
                    *G2 += s.ZeZnakiem();
                continue;
            }
            if (!g2 && grupa2)
                continue;
            TwierszL& w = Fwiersze.Froboczy;
            w.czysc();
            w.skla = true;
            w.znak = o.SKminus ? QStringLiteral("-") : QStringLiteral("+");
            w.nazw = o.SKnazwa;
            w.kwota = s.SKzloty;
            // Fixed-percent methods show their parameter as the percent, unless a 'P' reading
            // below replaces it.
            if (o.SKmetoda == me_DnStaPrc || o.SKmetoda == me_GoStaPrc)
                w.proc = o.SKwparam;
            // Up to four reading letters of the component map its readings, by position, to the
            // row's days, hours, other, persons or percent. Letters are matched without regard to
            // case, and unknown letters are ignored. Example: SKczytaj "dg" puts SKodczyt[1] into
            // days and SKodczyt[2] into hours.
            for (int k = 1; k <= std::min<int>(4, static_cast<int>(o.SKczytaj.size())); ++k) {
                const double v = s.SKodczyt[k];
                switch (o.SKczytaj.at(k - 1).toUpper().unicode()) {
                case u'D': w.dni = v; break;
                case u'G': w.godz = v; break;
                case u'I': w.inne = v; break;
                case u'O': w.osob = v; break;
                case u'P': w.proc = v; break;
                default: break;
                }
            }
            Fwiersze.DodajRoboczy();
        }
    }
}

void TLisDrukuj::BudujPasek()
{
    const TULserwis& S = ULserwis();
    const TrekordPlac& R = FrekPlac;
    TwierszeLi& L = Fwiersze;
    const bool ubogi = AUL == tu_ubogi;
    // The buffer is shared with the summary and the previous payslip, so it is emptied first.
    L.CzyscCalosc();

    // The pay line.
    const QString kwotaWyn = ubogi ? QStringLiteral("Wynagrodzenie") : QStringLiteral("Kwota wynagrodzenia");
    QString nazwa = kwotaWyn;
    double dni = TwierszL::NieDane, godz = TwierszL::NieDane;
    // Only daily and hourly pay show a rate line (left out in the strip layout) and carry days or
    // hours on the pay line. Other types keep the "no data" marker and may rename the line.
    switch (R.TypPlacy) {
    case tp_Dniowkowa:
        if (!ubogi)
            L.WstawWartosc(ul_ZAZNACZ, R.StawkaDzien, QStringLiteral("Stawka na dzień"));
        dni = R.DniRobocze;
        break;
    case tp_Godzinowa:
        if (!ubogi)
            L.WstawWartosc(ul_ZAZNACZ, R.StawkaGodzi, QStringLiteral("Stawka na godzinę"));
        godz = R.GodzRobocze;
        break;
    case tp_Umowna: nazwa = QStringLiteral("Wynagrodzenie umowne"); break;
    case tp_Autorska: nazwa = QStringLiteral("Prawa autorskie"); break;
    case tp_Zdywidenda: nazwa = QStringLiteral("Zysk lub dywidenda"); break;
    case tp_InneZrodla: nazwa = QStringLiteral("Wynagrodzenie \"Inne\""); break;
    default: break;
    }
    L.WstawWartosc(ul_ZAZNACZ, R.Wynagrodz, nazwa);
    L.aWiersze.back().dni = dni;
    L.aWiersze.back().godz = godz;

    double G2 = 0;
    // The first group is written, and the held-back group-2 amounts are collected into G2.
    Skladniki(false, &G2);
    L.Podkreslenie(ul_skladn__, true);
    // G2 is taken out of Razem, and out of SumBezUsp below, so these sums leave out the amounts
    // shown later under the tax lines.
    L.WstawWartosc(ul_razem, R.Razem - G2, QStringLiteral("Suma składników"));
    // The social insurance line and its subtotal appear only when the person's contribution is
    // non-zero.
    if (R.UbOsobyERC != 0) {
        L.WstawWartosc(ul_ZAZNACZ, R.UbOsobyERC, QStringLiteral("Ubezpiecz.społeczne"), QStringLiteral("-"));
        L.WstawWartosc(ul_sumBezUsp, R.SumBezUsp - G2, QStringLiteral("Suma minus ub.społ."));
        L.Podkreslenie(ul_sumBezUsp__, true);
    }
    L.WstawTytSekc(ul_tytPodatki, QStringLiteral("Dane podatkowe"));
    L.WstawWartosc(ul_ksiegowane, R.Brutto, QStringLiteral("Księg.koszt.wynagr."));
    L.WstawNieZero(ul_PPKzaklad, R.PPKwliczaFir(), QStringLiteral("Przychód z PPK firmy"));
    L.WstawWartosc(ul_przychod, R.Przychod, QStringLiteral("Suma przychodów"));
    L.WstawNieZero(ul_uzyskanie, R.WarUzysk, QStringLiteral("Koszty uzyskania"));
    // The extra relief is shown as an absolute amount under the title the record gives it, and
    // only when non-zero.
    L.WstawNieZero(ul_dochod, std::abs(R.UlgaEkstra), R.TytUlgaEkstraDok());
    L.WstawWartosc(ul_dochod, R.Dochod, QStringLiteral("Dochód bez odliczeń"));
    L.WstawNieZero(ul_podatek, R.WarPodatku, QStringLiteral("Podatek przed odlicz"));
    L.WstawNieZero(ul_odliczenia, R.Odliczenia, QStringLiteral("Odliczenia od podat."));
    L.WstawNieZero(ul_USplusKCH, R.USplusKCh, QStringLiteral("Podatek po odliczen."));
    L.Podkreslenie(ul_danePodat__, true);
    L.WstawNieZero(ul_ZAZNACZ, R.WartoscKCh, QStringLiteral("Składka zdrowotna"), QStringLiteral("-"));
    L.WstawNieZero(ul_PPKosoba, R.WarPPKSumPan, QStringLiteral("Składka osoby na PPK"));
    L.WstawNieZero(ul_ZAZNACZ, R.DoUrzedu, QStringLiteral("Zaliczka na podatek"), QStringLiteral("-"));
    L.Podkreslenie(ul_zaliczka__, true);
    Skladniki(true, nullptr);
    L.Podkreslenie(ul_grupaSk0__, true);
    // Transfer lines appear only when part of the pay goes by transfer. The cash line is always
    // written, in bold, under the payout name the strip layout looks for.
    if (R.PrzelewGP != 0) {
        L.WstawWartosc(ul_wyplataPG, R.DoWyplaty, QStringLiteral("Przelew + wypłata"));
        L.WstawWartosc(ul_przelewem, R.PrzelewGP, QStringLiteral("Przelewem"));
        L.Podkreslenie(ul_przelew__, true);
    }
    L.WstawWartosc(ul_ZAZNACZ, R.GotowkaGP, DoWyplaty, QString(), true);
    L.Podkreslenie(ul_wyplata__, true);

    // The ZUS report section is added only when the layout option asks for it.
    if (!S.OPC(ul_RaportZUS))
        return;
    FrekKadr = TrekordKadr{};
    // Without an HR module the record stays empty, so the NIP, PESEL and NFZ lines show just their
    // labels.
    if (FMK)
        FMK->RSkadryRelacyjne(R.Godnosc, FrekKadr);
    const TubezpOsoby& U = R.Ubezpiecze;
    L.WstawTytSekc(ul_tytulRMUA, QStringLiteral("RAPORT O SKŁADKACH  ZUS"));
    L.WstawAlfaNum(ul_NumerNIP, QStringLiteral("Numer  NIP  osoby  :  ") + FrekKadr.Nip);
    L.WstawAlfaNum(ul_NumerPesel, QStringLiteral("Numer PESEL osoby  :  ") + FrekKadr.Pesel);
    L.WstawAlfaNum(ul_KodUbezp, QStringLiteral("Kod ubezpieczenia  :  ") + R.TytulUbezp());
    L.WstawAlfaNum(ul_SymbKasy, QStringLiteral("Symbol Oddziału NFZ:  ") + FrekKadr.RRodNFZ.symbol);
    L.Podkreslenie(ul_DaneZusu__, true);
    // The line about the 30-times limit appears only when the record has a non-blank code.
    if (!R.Kod30krotn.trimmed().isEmpty())
        L.WstawAlfaNum(ul_infoPrzekr, QStringLiteral("info o przekr.30 krot.śred.wynagr:  ") + R.Kod30krotn);
    L.WstawRapoZus(ul_PodsEmeRen, U[ru_Emeryt].podstawa, QStringLiteral("Podstawa składek emeryt.rentowej"));
    L.WstawRapoZus(ul_PodsChorob, U[ru_Chorob].podstawa, QStringLiteral("Podstawa składki ubezp.chorobow."));
    L.WstawRapoZus(ul_PodsWypadk, U[ru_Wypadk].podstawa, QStringLiteral("Podstawa składki ubezp.wypadkow."));
    L.Podkreslenie(ul_PodsSpol__, true);
    L.WstawRapoZus(ul_emerOs, U[ru_Emeryt].WarOsoby, QStringLiteral("Składka emerytalna osoby"));
    L.WstawRapoZus(ul_rentOs, U[ru_Rentow].WarOsoby, QStringLiteral("Składka rentowa osoby   "));
    L.WstawRapoZus(ul_chorob, U[ru_Chorob].WarOsoby, QStringLiteral("Składka chorobowa osoby "));
    L.WstawRapoZus(ul_osobaERC, R.UbOsobyERC, QStringLiteral("Suma składek ubezp.społeczn.osoby"));
    L.Podkreslenie(ul_osobaERC__, true);
    L.WstawRapoZus(ul_emerZa, U[ru_Emeryt].WarFirmy, QStringLiteral("Składka emerytalna płatnika"));
    L.WstawRapoZus(ul_rentZa, U[ru_Rentow].WarFirmy, QStringLiteral("Składka rentowa płatnika   "));
    L.WstawRapoZus(ul_wypadk, U[ru_Wypadk].WarFirmy, QStringLiteral("Składka wypadkowa płatnika "));
    L.WstawRapoZus(ul_zaklaERW, R.UbZaklaERW, QStringLiteral("Suma składek ubezp.społecz.płatnika"));
    L.Podkreslenie(ul_zaklaERW__, true);
    L.WstawRapoZus(ul_emerSum, U[ru_Emeryt].WarRazem, QStringLiteral("Suma:  osoba + płatnik emerytalne "));
    L.WstawRapoZus(ul_rentSum, U[ru_Rentow].WarRazem, QStringLiteral("Suma:  osoba + płatnik rentowe    "));
    L.WstawRapoZus(ul_spolSum, R.UbSpoleczn, QStringLiteral("Razem ub.społeczne osoba + płatnik"));
    L.Podkreslenie(ul_spolSum__, true);
    L.WstawRapoZus(ul_PodsZdrowo, U[ru_Zdrowo].podstawa, QStringLiteral("Podstawa składki ubezp.zdrowotnego"));
    L.WstawRapoZus(ul_zdrowo, U[ru_Zdrowo].WarOsoby, QStringLiteral("Teoretyczna składka zdrowotna osoby"));
    L.WstawRapoZus(ul_kasaCh, R.WartoscKCh, QStringLiteral("Kwota przekazana do kasy NFZ"));
}

void TLisDrukuj::BudujPodsumowanie()
{
    TwierszeLi& L = Fwiersze;
    const TsumyUL& s = Fsumy;
    const double brak = TwierszL::NieDane;
    // The payslip rows are discarded: the summary reuses the same buffer for its own rows.
    L.CzyscCalosc();
    L.WstawSumeEnd(s.FdoWyplaty, QStringLiteral("Razem suma przeznaczona na wypłaty"));
    L.WstawSumeEnd(s.FprzelewGP, QStringLiteral("  -  wypłaty realizowane przelewem"));
    L.WstawSumeEnd(s.FgotowkaGP, QStringLiteral("  -  wypłaty realizowane w gotówce"));
    L.WstawSumeEnd(s.Fbrutto, QStringLiteral("Suma kosztów płac do zaksięgowania"));
    L.WstawSumeEnd(s.FubOsobyERC, QStringLiteral("Suma składek ub. społecz. cz. pracown"));
    L.WstawSumeEnd(s.FubZaklaERW, QStringLiteral("Suma składek ub. społecz. cz. zakładu"));
    L.WstawSumeEnd(s.FubZdrowot, QStringLiteral("Pierwotna suma składek ub. zdrowotnego"));
    L.WstawSumeEnd(s.FwartoscKCh, QStringLiteral("Suma składek odprowadzonych na NFZ"));
    L.WstawSumeEnd(s.Ffundpracy, QStringLiteral("Suma składek zakładu na Fund.Pracy"));
    L.WstawSumeEnd(s.FfundugwSw, QStringLiteral("Suma składek zakładu na F.Gw.Św"));
    L.WstawSumeEnd(s.FfunduEmPo, QStringLiteral("Suma składek zakładu na F.E.P."));
    const bool ppk = FMP->Wartosci().I_JEST_PPK;
    // PPK lines appear when the firm uses PPK or the totals are positive. The note line carries
    // the "no data" marker, so it prints as text only.
    if (ppk || s.FdoPPKoso > 0)
        L.WstawSumeEnd(s.FdoPPKoso, QStringLiteral("Suma składek osób na PPK"));
    if (ppk || s.FdoPPKzak > 0) {
        L.WstawSumeEnd(s.FdoPPKzak, QStringLiteral("Suma przychodu ze składek PPK zakładu"));
        L.WstawSumeEnd(brak, QStringLiteral("( zwykle składek z poprzedniego miesiąca )"));
    }
    L.WstawSumeEnd(s.FdoUrzedu, QStringLiteral("Suma zaliczek na podatek dochodowy"));
    L.WstawSumeEnd(s.Fpotracenia, QStringLiteral("Suma potrąceń bez zalicz. i składek"));
    // Text lines with no amount. The empty strings give blank spacer rows.
    for (const char* t : {"", "Zestawienie sum dodatków, potrąceń", "Literą \"x\" oznaczono te składniki,",
                          "które kształtują koszt wynagrodzeń", ""})
        L.WstawSumeEnd(brak, QString::fromUtf8(t));
    // A component total is marked with its sign and with an "x" flag when it adds to gross pay,
    // which is the column the legend above explains.
    const auto skladnik = [&L](double v, const QString& naz, bool minus, bool brut) {
        L.WstawSumeEnd(v, naz);
        TwierszL& w = L.aWiersze.back();
        w.skla = true;
        w.znak = minus ? QStringLiteral("-") : QStringLiteral("+");
        w.brut = brut;
    };
    // Totals from index 0 to nStopFizy are listed in order. Zeros are skipped, and the two "other"
    // buckets follow only when non-zero.
    for (int n = 0; n <= FsumySk.nStopFizy(); ++n) {
        const double v = FsumySk.Wart(n);
        if (v == 0)
            continue;
        const TopisSkladnika o = FsumySk.Opis(n);
        skladnik(v, o.SKnazwa, o.SKminus, o.SKdoBrutta());
    }
    if (FsumySk.Wart(FsumySk.nInnePlus()) != 0)
        skladnik(FsumySk.Wart(FsumySk.nInnePlus()), QStringLiteral("Suma innych dodatków"), false, false);
    if (FsumySk.Wart(FsumySk.nInneMinus()) != 0)
        skladnik(FsumySk.Wart(FsumySk.nInneMinus()), QStringLiteral("Suma innych potrąceń"), true, false);
}

void TLisDrukuj::Stempel()
{
    Fstempel.clear();
    if (Fwybor.TekstStempla.trimmed().isEmpty())
        return;
    // Lines are split on LF and a trailing CR is removed, so CRLF text gives the same lines.
    Fstempel = Fwybor.TekstStempla.split(u'\n');
    for (QString& s : Fstempel)
        if (s.endsWith(u'\r'))
            s.chop(1);
    if (FED) {
        FED->UstawFontek(Tfontek{QStringLiteral("Courier New"), 10, 0, KolorSystemowyTekstu(), KolorSystemowyOkna()});
        for (const QString& s : Fstempel)
            FED->WierszLewo(s);
        return;
    }
    TARKUSZ& ar = *FAR;
    Tczcionka c = ar.Cr10b;
    ar.UstawCzcionke(c);
    // The stamp goes to a new page only when its lines would pass the page's end and something is
    // already printed on this page. A stamp taller than a page is never moved off a fresh one.
    if (c.Hexter * Fstempel.size() > ar.WymiaryRobo().y() - ar.Ydruk && ar.Ydruk > FyStrony)
        NowaStrona();
    for (const QString& s : Fstempel)
        ar.WierszL(s);
}

// ============================================================ editor output
void TLisDrukuj::DoEdytora(TMojRedit& ed)
{
    FED = &ed;
    // Clearing FAR makes every later output step take the editor branch.
    FAR = nullptr;
    const TopcjeWydrukuListy& o = Fopcje[AUL];
    ed.CzyscEdytor();
    ed.MargDodaMM(o.LewyMarg, 10, 0, 10);
    ed.FdrkNumeryStr = true;
    ed.FdrkTrescNag = Fnaglowek;
    ed.UstawFontek(TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    ed.WierszCentr(Fnaglowek);
    // The editor stays blocked while the list is written. Both the normal and the exception path
    // unblock it and restart editing, and the exception is passed on.
    ed.BlokujGlobal(true);
    ed.UstawLinieGray(false);
    try {
        QCoreApplication::processEvents();
        Przebieg();
    } catch (...) {
        ed.BlokujGlobal(false);
        ed.StartEdycji();
        throw;
    }
    ed.BlokujGlobal(false);
    ed.StartEdycji();
}

void TLisDrukuj::PasekEdytor()
{
    TpakietPWL P;
    P.skalujPWL(FED, AUL, Fopcje);
    FED->UstawFontek(P.F);
    const bool data = Fopcje[AUL].PiszDate;
    const QString tekstDaty = data ? FdataDokumentu : QString();
    std::vector<TwierszL>& W = Fwiersze.aWiersze;
    const Tgodnosc& G = FrekPlac.Godnosc;

    // Main layout: a heavy rule, a row with the person (in bold) and the date, an optional title
    // row, a header row, then one row per buffered line. Section and alphanumeric lines span
    // columns 3 to 7, and report lines put the amount in column 7.
    if (AUL == tu_glowny) {
        P.GrubaLinia(12);
        P.inicjuj({P.sum(1, 8), P.D(9)}, QString(), true);
        P.Pogrub(1, 1);
        P.wypisz({Osoba(Flicznik, G, QStringLiteral(" ")), QStringLiteral("data: ") + tekstDaty}, false, 0, 0);
        if (!FtytPaska.isEmpty()) {
            P.inicjuj({P.sum(1, 2), P.sum(3, 8), P.D(9)}, QString(), true);
            P.wypisz({QString(), FtytPaska}, false, 0, 0);
        }
        P.iniSekw(9, {}, QStringLiteral("0011111"), true);
        // The header cells are shaded or underlined only when the layout option for the header
        // underline is set.
        if (ULserwis().OPC(ul_naglowek__))
            P.SzaryLubPodkr(P.A, 3, 7);
        P.wypisz({QString(), QString(), QStringLiteral("składnik"), QStringLiteral("czas"), QStringLiteral("[%]"),
                  QStringLiteral("inne"), QStringLiteral("kwota"), QString(), QStringLiteral("podpis")},
                 false, 0, 0);
        for (TwierszL& w : W) {
            if (w.sekc || w.alfa) {
                P.inicjuj({P.sum(1, 2), P.sum(3, 7), P.D(8), P.D(9)}, w.sekc ? QStringLiteral("01") : QStringLiteral("00"),
                          true);
                P.wypisz({QString(), w.nazw}, false, 0, 0);
            } else if (w.rapo) {
                P.inicjuj({P.sum(1, 2), P.sum(3, 6), P.D(7), P.D(8), P.D(9)}, QStringLiteral("002"), true);
                P.wypisz({QString(), w.nazw, KwotaRaportu(w.kwota)}, w.undl, 2, 3);
            } else {
                // WstawInfo(false) fills the display strings with time, percent and other values
                // in separate cells. The economical layout calls it with true and shows a single
                // parameter cell instead.
                w.WstawInfo(false);
                P.iniSekw(9, {}, QStringLiteral("0002222"), true);
                P.wypisz({QString(), w.znak, w.nazw, w.sczas, w.sproc, w.sinne, w.skwota}, w.undl, 3, 7);
            }
        }
        return;
    }

    if (AUL == tu_oszcze) {
        P.GrubaLinia(12);
        P.inicjuj({P.sum(1, 6), P.sum(7, 11), P.D(12)}, QString(), true);
        P.Pogrub(1, 1);
        P.wypisz({Osoba(Flicznik, G, QStringLiteral(" ")), FtytPaska.isEmpty() ? QStringLiteral(" ") : FtytPaska,
                  QStringLiteral("data: ") + tekstDaty},
                 false, 0, 0);
        P.iniSekw(12, {}, QStringLiteral("001110011100"), true);
        P.SzaryLubPodkr(P.A, 3, 5);
        P.SzaryLubPodkr(P.A, 8, 10);
        P.wypisz({QString(), QString(), QStringLiteral("składnik"), QStringLiteral("opis"), QStringLiteral("kwota"),
                  QString(), QString(), QStringLiteral("składnik"), QStringLiteral("opis"), QStringLiteral("kwota"),
                  QString(), QStringLiteral("podpis")},
                 false, 0, 0);
        // An odd row count gets an empty row appended to the buffer so that both columns have
        // equal length. The first half goes left and the second half right. Example: 7 rows become
        // 8, with rows 0 to 3 left and rows 4 to 7 right; the last right row is blank.
        if (W.size() % 2 == 1)
            W.emplace_back();
        const size_t pol = W.size() / 2;
        for (size_t i = 0; i < pol; ++i) {
            for (int strona = 0; strona < 2; ++strona) {
                // Each left row is only stored by LPsuma(true), and the matching right row writes
                // both halves as a single editor row.
                TwierszL& w = W[strona == 0 ? i : pol + i];
                const bool lewa = strona == 0;
                const QString tyt = w.sekc ? QStringLiteral("01") : QStringLiteral("00");
                if (w.sekc || w.alfa) {
                    if (lewa)
                        P.LPsuma(true, {P.sum(1, 2), P.sum(3, 5), P.D(6)}, {QString(), w.nazw}, tyt, false, 0, 0);
                    else
                        P.LPsuma(false, {P.D(7), P.sum(8, 10), P.D(11), P.D(12)}, {QString(), w.nazw}, tyt, false, 0,
                                 0);
                } else if (w.rapo) {
                    if (lewa)
                        P.LPsuma(true, {P.sum(1, 2), P.sum(3, 4), P.D(5), P.D(6)},
                                 {QString(), w.nazw, KwotaRaportu(w.kwota)}, QStringLiteral("002"), w.undl, 2, 3);
                    else
                        P.LPsuma(false, {P.D(7), P.sum(8, 9), P.D(10), P.D(11), P.D(12)},
                                 {QString(), w.nazw, KwotaRaportu(w.kwota)}, QStringLiteral("002"), w.undl, 2, 3);
                } else {
                    w.WstawInfo(true);
                    if (lewa)
                        P.LPsuma(true, {P.D(1), P.D(2), P.D(3), P.D(4), P.D(5), P.D(6)},
                                 {QString(), w.znak, w.nazw, w.sparam, w.skwota}, QStringLiteral("00002"), w.undl, 3, 5);
                    else
                        P.LPsuma(false, {P.D(7), P.D(8), P.D(9), P.D(10), P.D(11), P.D(12)},
                                 {w.znak, w.nazw, w.sparam, w.skwota}, QStringLiteral("0002"), w.undl, 2, 4);
                }
            }
        }
        return;
    }

    // The strip layout.
    QString wyplata;
    // The pieces are taken before the header is written, because the header shows the payout text
    // they return.
    const QStringList kawalki = KawalkiPaska(W, wyplata);
    P.GrubaLinia(10);
    P.inicjuj({P.sum(1, 2), P.D(3), P.D(4)}, QString(), true);
    P.Pogrub(1, 2);
    P.wypisz({Osoba(Flicznik, G, QStringLiteral(" ")),
              FtytPaska + (data ? QStringLiteral("    data: ") + FdataDokumentu : QString()) + QString(20, u' ') + wyplata,
              QStringLiteral("podpis: ")},
             false, 0, 0);
    const int W2 = P.sum(2, 3);
    const Tfontek f = P.F;
    TMojRedit* ed = FED;
    // The pieces are grouped into rows by RzedyKawalkow for a width 30 below columns 2 to 3. Text
    // is measured with the payslip font in this editor, and each row is written under the name
    // column.
    for (const QString& rzad : RzedyKawalkow(kawalki, W2 - 30, [ed, &f](const QString& s) { return ed->LtekstuDrk(s, f); })) {
        P.inicjuj({P.D(1), W2, P.D(4)}, QString(), true);
        P.wypisz({QString(), rzad}, false, 0, 0);
    }
}

void TLisDrukuj::PodsumowanieEdytor()
{
    TpakietPWL P;
    P.skalujPWL(FED, AUL, Fopcje);
    FED->UstawFontek(P.F);
    P.GrubaLinia(12);
    FED->WierszEOL();
    const QString tytul = QStringLiteral("PODSUMOWANIE LISTY");
    // A copy of the summary rows is taken, so the loop below reads values and does not change the
    // buffer.
    const auto wiersze = Fwiersze.aWiersze;
    if (AUL == tu_glowny) {
        P.inicjuj({P.sum(1, 2), P.sum(3, 7)}, QStringLiteral("01"), false);
        P.Pogrub(2, 2);
        P.wypisz({QString(), tytul}, false, 0, 0);
        for (const TwierszL& w : wiersze) {
            if (w.skla) {
                // Component totals: four columns for sign, name and the gross flag, then one cell
                // spanning columns 5 to 7 for the amount.
                P.iniSekw(4, {P.sum(5, 7)}, QStringLiteral("00012"), false);
                P.wypisz({QString(), w.znak, w.nazw, w.brut ? QStringLiteral("x") : QString(), KwotaRaportu(w.kwota)},
                         false, 0, 0);
            } else {
                P.inicjuj({P.sum(1, 2), P.sum(3, 5), P.sum(6, 7)}, QStringLiteral("002"), false);
                P.wypisz({QString(), w.nazw, KwotaRaportu(w.kwota)}, false, 0, 0);
            }
        }
    } else if (AUL == tu_oszcze) {
        P.inicjuj({P.D(1), P.sum(2, 11)}, QStringLiteral("01"), false);
        P.Pogrub(2, 2);
        P.wypisz({QString(), tytul}, false, 0, 0);
        for (const TwierszL& w : wiersze) {
            if (w.skla) {
                // The amount column is narrowed by 200 to keep it clear of the signature column.
                P.iniSekw(4, {P.sum(5, 7), P.D(8) - 200}, QStringLiteral("000102"), false);
                P.wypisz({QString(), w.znak, w.nazw, w.brut ? QStringLiteral("x") : QString(), QString(),
                          KwotaRaportu(w.kwota)},
                         false, 0, 0);
            } else {
                P.inicjuj({P.sum(1, 2), P.sum(3, 7), P.D(8) - 200}, QStringLiteral("002"), false);
                P.wypisz({QString(), w.nazw, KwotaRaportu(w.kwota)}, false, 0, 0);
            }
        }
    } else {
        // The strip layout's summary uses fixed widths, not its column table.
        P.inicjuj({1300}, QStringLiteral("1"), false);
        P.Pogrub(1, 1);
        P.wypisz({tytul}, false, 0, 0);
        for (const TwierszL& w : wiersze) {
            if (w.skla) {
                P.inicjuj({40, 40, 400, 100, 100, 200}, QStringLiteral("000102"), false);
                P.wypisz({QString(), w.znak, w.nazw, w.brut ? QStringLiteral("x") : QString(), QString(),
                          KwotaRaportu(w.kwota)},
                         false, 0, 0);
            } else {
                P.inicjuj({80, 600, 200}, QStringLiteral("002"), false);
                P.wypisz({QString(), w.nazw, KwotaRaportu(w.kwota)}, false, 0, 0);
            }
        }
    }
}

// =========================================================== printer output
void TLisDrukuj::NaArkusz(TARKUSZ& ar)
{
    FAR = &ar;
    FED = nullptr;
    // FyStrony records where printing starts on the current page. A print line below it means the
    // page already has content, and the page-break tests use this to avoid leaving blank pages.
    FyStrony = ar.Ydruk;
    Przebieg();
}

void TLisDrukuj::NowaStrona()
{
    // FyStrony must follow every page change, so page breaks go through this method and not
    // straight to the sheet.
    FAR->NowaStrona();
    FyStrony = FAR->Ydruk;
}

namespace {

// An underlined row takes 5 units more, the space podkresl uses.
int WysokoscWierszaPaska(const TwierszL& w, int h) { return h + (w.undl ? 5 : 0); }

} // namespace

// The page is decided once for the block of height H: a block that fits an
// empty page is never split, one that does not is not moved off a fresh page.
// Returns the block's height with the layout's fixed height counted in.
int TLisDrukuj::StronaBloku(int H)
{
    TARKUSZ& ar = *FAR;
    const TopcjeWydrukuListy& o = Fopcje[AUL];
    const int dol = ar.WymiaryRobo().y();
    // A fixed-height layout reserves at least Wysokosc*10 units for each payslip.
    const int Hp = o.StalyPas ? std::max(H, o.Wysokosc * 10) : H;
    const int Hm = std::min(Hp, dol - FyStrony);
    if (ar.Ydruk + Hm > dol && ar.Ydruk > FyStrony)
        NowaStrona();
    return Hp;
}

// The fixed height from top, never past the page's end.
void TLisDrukuj::StalaWysokoscBloku(int top, int Hp, bool tenSamArkusz)
{
    TARKUSZ& ar = *FAR;
    // Padding is applied only when the block stayed on one sheet. It never moves the print line
    // back, and it stops at the page's end.
    if (Fopcje[AUL].StalyPas && tenSamArkusz)
        ar.Ydruk = std::max(ar.Ydruk, std::min(top + Hp, ar.WymiaryRobo().y()));
}

void TLisDrukuj::PasekDrukarka()
{
    if (AUL == tu_glowny)
        PasekGlownyDrukarka();
    else if (AUL == tu_oszcze)
        PasekOszczednyDrukarka();
    else
        PasekWstegaDrukarka();
}

void TLisDrukuj::PasekGlownyDrukarka()
{
    TARKUSZ& ar = *FAR;
    TrekordPDL P;
    P.skalujPDL(ar, AUL, Fopcje);
    const int h = P.FHwie;
    const QString data = Fopcje[AUL].PiszDate ? FdataDokumentu : QString();
    std::vector<TwierszL>& W = Fwiersze.aWiersze;
    const int dol = ar.WymiaryRobo().y();
    // The estimate follows the drawing steps below: an optional title row, the person row, the
    // double rules (5 + 10), the header row with its 5-unit underline, and 60 spare units. Each
    // line then adds its own height.
    int H = (FtytPaska.isEmpty() ? 0 : h) + h + 15 + h + 5 + 60;
    for (const TwierszL& w : W)
        H += WysokoscWierszaPaska(w, h);
    const int Hp = StronaBloku(H);
    const int top = ar.Ydruk;
    // Each page the payslip spans gets its own signature divider, starting at odcinek.
    int odcinek = top; // where the signature line of this page begins
    bool jednaStrona = true;
    P.PodwojnaLinia(9, 10);
    P.Pisz(P.Pn(0), Osoba(Flicznik, FrekPlac.Godnosc, QStringLiteral("  ")), true);
    P.Pisz(P.Pn(8), QStringLiteral(" data: ") + data, false);
    ar.Ydruk += h;
    if (!FtytPaska.isEmpty()) {
        P.Wpisz(P.Rn(2, 7), just_G, FtytPaska);
        ar.Ydruk += h;
    }
    P.Wpisz(P.Rn(2), just_C, QStringLiteral("składnik"));
    P.Wpisz(P.Rn(3), just_C, QStringLiteral("czas"));
    P.Wpisz(P.Rn(4), just_C, QStringLiteral("[%]"));
    P.Wpisz(P.Rn(5), just_C, QStringLiteral("inne"));
    P.Wpisz(P.Rn(6), just_P, QStringLiteral("kwota"));
    P.Wpisz(P.Rn(8), just_L, QStringLiteral(" podpis:"));
    ar.Ydruk += h;
    // The header underline follows the same option that shades the editor's header.
    if (ULserwis().OPC(ul_naglowek__))
        P.podkresl(2, 7);
    for (TwierszL& w : W) {
        // Only a block taller than a page reaches the page's end here.
        if (ar.Ydruk + WysokoscWierszaPaska(w, h) > dol && ar.Ydruk > FyStrony) {
            // Before the break, the signature divider is closed down to the current line. A block
            // split across pages is not padded to the fixed height afterwards.
            P.Pionowa(P.X(8), odcinek, ar.Ydruk);
            NowaStrona();
            odcinek = ar.Ydruk;
            jednaStrona = false;
        }
        if (w.sekc) {
            P.Wpisz(P.Rn(2, 7), just_C, w.nazw);
        } else if (w.alfa) {
            P.Wpisz(P.Rn(2, 7), just_L, w.nazw);
        } else if (w.rapo) {
            P.Wpisz(P.Rn(2, 6), just_L, w.nazw);
            P.Wpisz(P.Rn(6), just_P, KwotaRaportu(w.kwota));
        } else {
            w.WstawInfo(false);
            P.Wpisz(P.Rn(1), just_C, w.znak, w.bold);
            P.Wpisz(P.Rn(2), just_L, w.nazw, w.bold);
            P.Wpisz(P.Rn(3), just_C, w.sczas, w.bold);
            P.Wpisz(P.Rn(4), just_C, w.sproc, w.bold);
            P.Wpisz(P.Rn(5), just_C, w.sinne, w.bold);
            P.Wpisz(P.Rn(6), just_P, w.skwota, w.bold);
        }
        ar.Ydruk += h;
        // Section titles are never underlined on paper, even when marked.
        if (w.undl && !w.sekc)
            P.podkresl(2, 7);
    }
    ar.Ydruk += 10;
    // The divider stops at the page's end if the block ran over it.
    P.Pionowa(P.X(8), odcinek, std::min(ar.Ydruk, dol));
    StalaWysokoscBloku(top, Hp, jednaStrona);
}

// Two columns of lines, the left one holding the odd line over.
void TLisDrukuj::PasekOszczednyDrukarka()
{
    TARKUSZ& ar = *FAR;
    TrekordPDL P;
    P.skalujPDL(ar, AUL, Fopcje);
    const int h = P.FHwie;
    const QString data = Fopcje[AUL].PiszDate ? FdataDokumentu : QString();
    std::vector<TwierszL>& W = Fwiersze.aWiersze;
    const int dol = ar.WymiaryRobo().y();
    const int n = static_cast<int>(W.size());
    // The left column takes the extra row when the count is odd. Example: 7 rows give 4 on the
    // left and 3 on the right. The block height counts the taller column.
    const int pol = (n + 1) / 2;
    int hL = 0, hP = 0;
    for (int i = 0; i < n; ++i)
        (i < pol ? hL : hP) += WysokoscWierszaPaska(W[static_cast<size_t>(i)], h);
    const int Hp = StronaBloku(std::max(hL, hP) + 2 * h + 15 + 5 + 10 + 50);
    const int top = ar.Ydruk;
    P.PodwojnaLinia(12, 10);
    P.Pisz(P.Pn(0), Osoba(Flicznik, FrekPlac.Godnosc, QStringLiteral("  ")), true);
    P.Pisz(P.Pn(11), QStringLiteral(" data: ") + data, false);
    if (!FtytPaska.isEmpty())
        P.Wpisz(P.Rn(7, 10), just_L, FtytPaska);
    ar.Ydruk += h;
    // The header is drawn twice, the right copy five columns further on.
    for (int o5 : {0, 5}) {
        P.Wpisz(P.Rn(o5 + 2), just_C, QStringLiteral("składnik"));
        P.Wpisz(P.Rn(o5 + 3), just_C, QStringLiteral("opis"));
        P.Wpisz(P.Rn(o5 + 4), just_P, QStringLiteral("kwota"));
    }
    P.Wpisz(P.Rn(11), just_L, QStringLiteral(" podpis:"));
    ar.Ydruk += h;
    P.podkresl(2, 11);
    const int gora = ar.Ydruk;
    int koniecLewej = gora;
    int o5 = 0;
    for (int i = 0; i < n; ++i) {
        // At the first right-hand row the print line returns to the top of the column, and the end
        // of the left column is kept.
        if (i == pol) {
            koniecLewej = ar.Ydruk;
            ar.Ydruk = gora;
            o5 = 5;
        }
        TwierszL& w = W[static_cast<size_t>(i)];
        if (w.sekc) {
            P.Wpisz(P.Rn(o5 + 2, o5 + 5), just_C, w.nazw);
        } else if (w.alfa) {
            P.Wpisz(P.Rn(o5 + 2, o5 + 5), just_L, w.nazw);
        } else if (w.rapo) {
            P.Wpisz(P.Rn(o5 + 2, o5 + 4), just_L, w.nazw);
            P.Wpisz(P.Rn(o5 + 4), just_P, KwotaRaportu(w.kwota));
        } else {
            w.WstawInfo(true);
            P.Wpisz(P.Rn(o5 + 1), just_C, w.znak, w.bold);
            P.Wpisz(P.Rn(o5 + 2), just_L, w.nazw, w.bold);
            P.Wpisz(P.Rn(o5 + 3), just_C, w.sparam, w.bold);
            P.Wpisz(P.Rn(o5 + 4), just_P, w.skwota, w.bold);
        }
        ar.Ydruk += h;
        if (w.undl && !w.sekc)
            P.podkresl(o5 + 2, o5 + 5);
    }
    // With at most one row the right column is never started, so the left column's end is the
    // current line.
    if (o5 == 0)
        koniecLewej = ar.Ydruk;
    // The payslip ends below the longer of the two columns.
    ar.Ydruk = std::max(koniecLewej, ar.Ydruk) + 10;
    // The divider between the halves starts below the header, and the signature divider starts at
    // the block's top.
    P.Pionowa(P.X(6), gora, std::min(ar.Ydruk, dol));
    P.Pionowa(P.X(11), top, std::min(ar.Ydruk, dol));
    StalaWysokoscBloku(top, Hp, true);
}

// The strip layout: the pieces run on in rows.
void TLisDrukuj::PasekWstegaDrukarka()
{
    TARKUSZ& ar = *FAR;
    TrekordPDL P;
    P.skalujPDL(ar, AUL, Fopcje);
    const int h = P.FHwie;
    const int dol = ar.WymiaryRobo().y();
    QString wyplata;
    const QStringList kawalki = KawalkiPaska(Fwiersze.aWiersze, wyplata);
    // The regular font is set before measuring so that the rows are wrapped with the font they are
    // printed in.
    ar.UstawCzcionke(P.F);
    const QStringList rzedy =
        RzedyKawalkow(kawalki, P.D(1) + P.D(2) - 30, [&ar](const QString& s) { return ar.Lnapisu(s); });
    // Height: one line per row, plus the header line, the double rules (5 + 20) and 50 spare
    // units.
    const int Hp = StronaBloku(h * static_cast<int>(rzedy.size()) + h + 15 + 20 + 50);
    const int top = ar.Ydruk;
    P.PodwojnaLinia(4, 20);
    P.Pisz(P.Pn(0), Osoba(Flicznik, FrekPlac.Godnosc, QStringLiteral(" ")), true);
    P.Pisz(P.Pn(2),
           FtytPaska + (Fopcje[AUL].PiszDate ? QStringLiteral("    data: ") + FdataDokumentu : QString()) +
               QString(20, u' ') + wyplata,
           true);
    // The signature label sits 15 units above the header line, level with the name.
    P.Pisz({P.X(3), ar.Ydruk - 15}, QStringLiteral(" podpis: "), false);
    ar.Ydruk += h;
    for (const QString& r : rzedy) {
        P.Pisz(P.Pn(1), r, false);
        ar.Ydruk += h;
    }
    P.Pionowa(P.X(3), top, std::min(ar.Ydruk, dol));
    ar.Ydruk += 20;
    StalaWysokoscBloku(top, Hp, true);
}

void TLisDrukuj::PodsumowanieDrukarka()
{
    TARKUSZ& ar = *FAR;
    TrekordPDL P;
    P.skalujPDL(ar, AUL, Fopcje);
    const int h = P.FHwie;
    const int dol = ar.WymiaryRobo().y();
    // The summary starts a new page only when the current page already has content and one of
    // these holds: a separate summary was chosen, the layout has a fixed height, or less than 150
    // units remain.
    if (ar.Ydruk > FyStrony && (Fwybor.PodsumowanieOsobno || Fopcje[AUL].StalyPas || dol - ar.Ydruk < 150))
        NowaStrona();
    if (AUL == tu_glowny)
        P.PodwojnaLinia(9, 10);
    else if (AUL == tu_oszcze)
        P.PodwojnaLinia(12, 10);
    else
        P.PodwojnaLinia(4, 20);
    for (const TwierszL& w : Fwiersze.aWiersze) {
        // Summary rows are checked one by one, so a long summary runs on over several pages.
        if (P.YnextRow() > dol)
            NowaStrona();
        const QString kwota = KwotaRaportu(w.kwota);
        const QString x = w.brut ? QStringLiteral("x") : QString();
        // The strip layout places its summary at fixed x positions and not by its column table.
        if (AUL == tu_ubogi) {
            const int y = ar.Ydruk;
            if (w.skla)
                P.Pisz({50, y}, w.znak == QLatin1String("-") ? QStringLiteral("–") : w.znak, false);
            P.Pisz({80, y}, w.nazw, false);
            if (w.brut)
                P.Pisz({530, y}, x, false);
            P.Wpisz({680, y, 880, y + h + 10}, just_PG, kwota);
        } else if (w.skla) {
            P.Wpisz(P.Rn(1), just_C, w.znak);
            P.Wpisz(P.Rn(2), just_L, w.nazw);
            P.Wpisz(P.Rn(3), just_C, x);
            if (AUL == tu_glowny)
                P.Wpisz(P.Rn(6), just_P, kwota);
            else
                P.Wpisz({P.X(2), ar.Ydruk, P.Rn(7).Right - 200, P.YnextRow()}, just_P, kwota);
        } else {
            // The name is written from the row's top: the amount keeps to it.
            P.Pisz(P.Pn(2), w.nazw, false);
            if (AUL == tu_glowny)
                P.Wpisz(P.Rn(5, 7), just_PG, kwota);
            else
                P.Wpisz({P.X(2), ar.Ydruk, P.Rn(7).Right - 200, P.YnextRow()}, just_PG, kwota);
        }
        ar.Ydruk += h;
    }
}

// ============================================================== the entry
namespace {
TMojRedit* EdytorListy(QWidget* okno)
{
    // Accepts the editor itself or any widget containing one, and gives the first editor child it
    // finds.
    if (!okno)
        return nullptr;
    if (auto* e = qobject_cast<TMojRedit*>(okno))
        return e;
    return okno->findChild<TMojRedit*>();
}

// Gives the dataset's controls back whatever happens.
struct TkontrolkiWylaczone {
    // Disables the dataset's controls for the object's lifetime and enables them again in the
    // destructor, on exceptions too.
    ZbiorDanych* Z;
    explicit TkontrolkiWylaczone(ZbiorDanych* z) : Z(z) { Z->WylaczKontrolki(); }
    ~TkontrolkiWylaczone() { Z->WlaczKontrolki(); }
};

void WrocDoZnacznika(ZbiorDanych* Z, const QByteArray& z)
{
    // Returns to the bookmark only if one was taken and it still exists.
    if (!z.isEmpty() && Z->ZakladkaIstnieje(z))
        Z->IdzDoZakladki(z);
}
} // namespace

QString NazwaWydrukuListy(const TparamPlace& Param, int zakresDruku)
{
    const TMPstatus& s = Param.Xstatus;
    // A month suffix is added only when both the year and the month are set. The month is padded
    // to two digits, so month 7 of year Y gives " Y-07".
    const QString miesiac = s.RokListy > 0 && s.MscListy > 0
                                ? QStringLiteral(" %1-%2").arg(s.RokListy).arg(s.MscListy, 2, 10, QLatin1Char('0'))
                                : QString();
    // A print of the current record is named after that person when the name is not blank.
    // Otherwise the list's table name is used.
    if (zakresDruku == 0 && Param.MP && Param.MP->ZbiorWyplat() && !Param.MP->ZbiorWyplat()->Pusty()) {
        TrekordPlac R;
        Param.MP->RplacyKompletny(R);
        const QString osoba = R.Godnosc.Rozwin(false, QStringLiteral(" ")).simplified();
        if (!osoba.isEmpty())
            return osoba + miesiac;
    }
    return s.NazTabeli + miesiac;
}

void DrukujListePlac(const TparamPlace& Param, const TparametryPlac& parametry, const TwyborDrukuListy& wybor,
                     const QString& dataDokumentu, bool& NaEkran)
{
    // The caller learns the chosen target even when the run fails later.
    NaEkran = wybor.DrukNaEkran;
    // WymagajKomunikat stops the print with the message when no payment list is open.
    WymagajKomunikat(Param.MP && Param.MP->ZbiorWyplat(), QStringLiteral("XBrak otwartej listy płac do wydruku !"));
    TLisDrukuj run;
    run.Ustaw(Param, parametry, wybor, dataDokumentu);
    ZbiorDanych* Z = Param.MP->ZbiorWyplat();
    const QString nazwa = Param.Xstatus.NazTabeli;

    if (wybor.DrukNaEkran) {
        TMojRedit* ed = EdytorListy(Param.FmaEdytor);
        WymagajKomunikat(ed != nullptr, QStringLiteral("XBrak edytora tekstu dla wydruku listy !"));
        TkontrolkiWylaczone k(Z);
        // The wait dialog counts up to the dataset's record count and is hidden again on both the
        // normal and the exception path.
        if (run.Fczekaj)
            run.Fczekaj->AutoStart(Z->LiczbaRekordow(), QStringLiteral("Drukowanie listy  ") + nazwa, true);
        try {
            run.DoEdytora(*ed);
        } catch (...) {
            if (run.Fczekaj)
                run.Fczekaj->hide();
            throw;
        }
        if (run.Fczekaj)
            run.Fczekaj->hide();
        // The bookmark is restored only after a successful run. An exception leaves the dataset
        // where the run stopped.
        WrocDoZnacznika(Z, run.Fmarker);
        return;
    }

    TkontrolkiWylaczone k(Z);
    // The strip layout is printed across the sheet.
    if (!OtworzDrukarke(run.AUL == tu_ubogi ? Torientacja::poziomo : Torientacja::pionowo))
        return;
    try {
        Tdrukarka& d = *AktualnaDrukarka;
        d.ProponujNazwePliku(NazwaWydrukuListy(Param, wybor.ZakresDruku));
        d.STARTDOKUMENTU(QStringLiteral("Lista płac: ") + nazwa, 10, run.Fnaglowek, wybor.PierwszaStrona);
        // The margin in millimetres times 10 matches jm_mm10, the unit the scaled column widths
        // are given in.
        d.UstawFormat(jm_mm10, {run.Fopcje[run.AUL].LewyMarg * 10, 0, 0, 0}, 100);
        run.NaArkusz(d);
    } catch (...) {
        // A job that failed leaves no half document behind.
        if (AktualnaDrukarka)
            AktualnaDrukarka->PrzerwijZadanie();
        // The printer is closed on both paths. The exception is passed on after the job is aborted
        // and the printer is closed.
        ZamknijDrukarke();
        throw;
    }
    ZamknijDrukarke();
    WrocDoZnacznika(Z, run.Fmarker);
}
