/*
 * Builds the monthly ZUS KEDU package from a list set's data, which Inicjuj reads once through the
 * source into the builder's own packages, indexes by person id and uses to settle the Labour Fund
 * months. Each pass, the tests in TestujEksport and the writing passes in EksportRaportow, begins
 * with StartProcesu and walks the payments person by person through NastepnyRekord. That walk sets
 * FrekordPlac, FrekordKadr and FRekStosNot for the entry tests DoRCA, DoRPA and ZdarzeniaRSA.
 * KadryDoPaczki hands a person's HR record to the writer only when a block is written. Inicjuj
 * must come before any pass; Koniec drops the writer and the fund.
 */
#include "declarations/ZusRapXml.h"

#include "domain/WartosciUstawowe.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <optional>

void TzusRapXml::Inicjuj(TzrodloRaportowZus& zrodlo, int NumerSesji, const QString& pathExport,
                         const QString& terminZus, int rok, int msc, int nrRaportu, bool OSOBNO, bool PUSTE,
                         bool jestRSA, int InnyRokRPA, const std::vector<Tgodnosc>& OsobyNaRPA)
{
    Fzrodlo = &zrodlo;
    FnrSesjiExp = NumerSesji;
    FpathExport = pathExport;
    FterminZus = terminZus;
    Frok = rok;
    Fmsc = msc;
    FnrRaportu = nrRaportu;
    FCP_OSOBNO = OSOBNO;
    FC_PUSTE = PUSTE;
    FinnyRokRPA = InnyRokRPA;
    FosobyNaRPA = OsobyNaRPA;
    // A fresh writer for each Inicjuj; FkadryPaczki is cleared with it, so the first written
    // person loads their HR record into the new writer.
    FpakaZus = std::make_unique<TpaczkaZus>(Ffirma, Fwersja);
    FkadryPaczki = nullptr;
    // The funds question is asked at most once per Inicjuj, and until it is asked the answer
    // counts as yes.
    FC_PYTANO = false;
    FC_ZGODA = true;

    FpaczkaKadr = zrodlo.PaczkaKadr();
    FpaczkaPlac = zrodlo.PaczkaPlac();
    FpaczkaNoty.Czysc();
    // Register entries are read only when an RSA is wanted; otherwise FpaczkaNoty stays empty,
    // FindeksNot gets no entries and the RSA pass finds no stacks.
    if (jestRSA) {
        std::vector<Tgodnosc> osoby;
        FpaczkaPlac.DajGodnosci(osoby);
        FpaczkaNoty = zrodlo.PaczkaNot(osoby, rok, msc, TnotaPas::ZbExportZUS());
    }

    FindeksKadr.clear();
    const auto& kadry = FpaczkaKadr.aRekordy();
    // QHash::insert replaces, so if a person id appears twice the index keeps the later position.
    for (int i = 0; i < static_cast<int>(kadry.size()); ++i)
        FindeksKadr.insert(kadry[static_cast<size_t>(i)].Godnosc.IDosoby, i);
    FindeksNot.clear();
    for (int i = 0; i < static_cast<int>(FpaczkaNoty.aStosy.size()); ++i) {
        const auto& noty = FpaczkaNoty.aStosy[static_cast<size_t>(i)].aNoty;
        // A stack is keyed by the person of its first entry; empty stacks get no key and are never
        // reached.
        if (!noty.empty())
            FindeksNot.insert(noty.front().Ktoto.IDosoby, i);
    }

    // The month of every list with this payer settles each person's Labour
    // Fund; the DRA charges the share of the set's own payments.
    std::optional<TfunduszPracyMiesiecy> miesiace = zrodlo.FunduszPracyMiesiaca();
    if (miesiace) {
        FfunduszPracy = std::move(*miesiace);
    } else {
        // Fallback when the source knows no payments beyond the set: each of the set's payments is
        // added with its HR record under the month MiesiacFunduszu picks.
        FfunduszPracy = TfunduszPracyMiesiecy(zrodlo.StaleRoczne());
        // A static empty record stands in for payments whose person has no HR record, so Dodaj
        // always gets a reference.
        static const TrekordKadr bezKadr;
        for (const TrekordPlac& r : FpaczkaPlac.aWyplaty()) {
            const auto k = FindeksKadr.constFind(r.Godnosc.IDosoby);
            FfunduszPracy.Dodaj(r, k == FindeksKadr.cend() ? bezKadr : kadry[static_cast<size_t>(*k)],
                                MiesiacFunduszu(r));
        }
    }
}

int TzusRapXml::MiesiacFunduszu(const TrekordPlac& r) const
{
    const int rm = r.RokMiesLis();
    // A payment with no list period (zero or less) is settled in the report's own month.
    return rm > 0 ? rm : IndeksMiesiaca(Frok, Fmsc);
}

void TzusRapXml::Koniec()
{
    FpakaZus.reset();
    FkadryPaczki = nullptr;
    FfunduszPracy = TfunduszPracyMiesiecy();
}

void TzusRapXml::KadryDoPaczki()
{
    // Pointer comparison: while the walk stays on the same person the writer keeps the loaded
    // record. StartProcesu does not clear FkadryPaczki, so this also holds across passes.
    if (FkadryPaczki == FrekordKadr)
        return;
    FpakaZus->ZusLadujKadry(*FrekordKadr);
    FkadryPaczki = FrekordKadr;
}

namespace {

// The package's lines as the text writers save an XML file: UTF-8 after its
// byte-order mark, every line ended by CR LF, a line break within a line
// made CR LF too; built in one pass into one buffer.
// A line of ASCII without a line break, whose UTF-8 is its own characters,
// copied straight into the buffer; false (and nothing written) otherwise.
bool DopiszAscii(QByteArray& b, const QString& l)
{
    // Any character at or above 0x80, or a CR or LF, sends the line to the slower paths below
    // before anything is written.
    for (const QChar z : l)
        if (z.unicode() >= 0x80 || z == u'\r' || z == u'\n')
            return false;
    const qsizetype od = b.size();
    // Grow once, then write the bytes in place; ASCII characters map one to one onto UTF-8 bytes.
    b.resize(od + l.size());
    char* d = b.data() + od;
    for (const QChar z : l)
        *d++ = static_cast<char>(z.unicode());
    return true;
}

QByteArray BajtyPaczki(const QStringList& linie)
{
    // Three bytes for the byte-order mark, then each line's length plus two for CR LF. Lengths are
    // in UTF-16 units, so non-ASCII lines can need more bytes, which the extra sixteenth of the
    // reserve covers.
    qsizetype rozmiar = 3;
    for (const QString& l : linie)
        rozmiar += l.size() + 2;
    QByteArray b;
    b.reserve(rozmiar + rozmiar / 16);
    b.append("\xEF\xBB\xBF", 3);
    for (const QString& l : linie) {
        if (DopiszAscii(b, l)) {
            // done: the common line
        } else if (!l.contains(u'\r') && !l.contains(u'\n')) {
            // No line break but some non-ASCII characters, so the whole line goes through UTF-8
            // conversion.
            b += l.toUtf8();
        } else {
            QString w;
            for (qsizetype i = 0; i < l.size(); ++i) {
                if (l[i] == u'\r' || l[i] == u'\n') {
                    // A CR LF pair counts as one break and a lone CR or LF as one. For example
                    // "a\nb\r\nc\rd" becomes "a\r\nb\r\nc\r\nd".
                    if (l[i] == u'\r' && i + 1 < l.size() && l[i + 1] == u'\n')
                        ++i;
                    w += QStringLiteral("\r\n");
                } else {
                    w += l[i];
                }
            }
            b += w.toUtf8();
        }
        // Every line, the last included, ends with CR LF.
        b += "\r\n";
    }
    return b;
}

} // namespace

// ---------------------------------------------------------------- the walk

void TzusRapXml::StartProcesu(TprocesZus P)
{
    FPROCES = P;
    // Only RCA and RPA merge a person's payments, and only when separate reporting (FCP_OSOBNO) is
    // off; RSA and DRA always see single payments.
    FSUMUJ = (P == cc_RCA || P == pp_RPA) && !FCP_OSOBNO;
    Fkursor = FkoniecOsoby = 0;
    Fsumy.clear();
    FnrSumy = 0;
    FpoSumach = false;
    FrekordPlac = nullptr;
}

const TrekordPlac& TzusRapXml::Wez(const TrekordPlac& r)
{
    // The RCA of a 1211 payment without its health amount takes the line's.
    if (FPROCES == cc_RCA && r.InnyKodZus && r.KodZglosz1 == u"1211" && r.WartoscKCh == 0 && r.ileSkladn == 0) {
        // The copy lives in Fpoprawiony, so the returned reference stays valid only until the next
        // corrected payment overwrites it.
        Fpoprawiony = r;
        Fpoprawiony.WartoscKCh = r.Ubezpiecze[ru_Zdrowo].WarOsoby;
        return Fpoprawiony;
    }
    return r;
}

// Merges the payments [od, doN) of one person into one sum record per insurance title, in order of
// first appearance. Titles A, B, A give two sums: A from the first and third payments, B from the
// second.
void TzusRapXml::Scal(size_t od, size_t doN)
{
    const auto& wyplaty = FpaczkaPlac.aWyplaty();
    Fsumy.clear();
    std::vector<QString> tytuly; // the title each sum record was opened with
    for (size_t i = od; i < doN; ++i) {
        // Going through Wez first means an RCA-corrected health amount is what gets summed.
        const TrekordPlac& r = Wez(wyplaty[i]);
        const QString t = r.TytulUbezp();
        const auto it = std::find(tytuly.begin(), tytuly.end(), t);
        if (it != tytuly.end()) {
            Fsumy[static_cast<size_t>(it - tytuly.begin())].DosumujRekord(r, true);
        } else {
            Fsumy.push_back(r.TraktujJakoSume(true));
            tytuly.push_back(t);
        }
    }
}

bool TzusRapXml::NastepnyRekord()
{
    // True only on the call that opens a new person, which lets ZdarzeniaRSA write a person's
    // register entries once.
    F1SZYREK = false;
    const auto& wyplaty = FpaczkaPlac.aWyplaty();
    // Order of the walk: remaining sum records of the current person, then their remaining single
    // payments, then the next person.
    if (FpoSumach) {
        if (FnrSumy < Fsumy.size()) {
            FrekordPlac = &Fsumy[FnrSumy++];
            return true;
        }
        FpoSumach = false;
    } else if (Fkursor < FkoniecOsoby) {
        FrekordPlac = &Wez(wyplaty[Fkursor++]);
        return true;
    }
    // The next person.
    if (Fkursor >= wyplaty.size())
        return false;
    const Tgodnosc& g = wyplaty[Fkursor].Godnosc;
    FkoniecOsoby = Fkursor + 1;
    // A person's block is the run of adjacent payments that are TaSama; the source's order by
    // person keeps each person in one block.
    while (FkoniecOsoby < wyplaty.size() && wyplaty[FkoniecOsoby].Godnosc.TaSama(g))
        ++FkoniecOsoby;
    F1SZYREK = true;
    static const TrekordKadr bezKadr;
    const auto k = FindeksKadr.constFind(g.IDosoby);
    FrekordKadr = k == FindeksKadr.cend() ? &bezKadr : &FpaczkaKadr.aRekordy()[static_cast<size_t>(*k)];
    FRekStosNot = nullptr;
    // Register stacks are attached only in the RSA pass; in other passes FRekStosNot stays null.
    if (FPROCES == ss_RSA) {
        const auto n = FindeksNot.constFind(g.IDosoby);
        if (n != FindeksNot.cend())
            FRekStosNot = &FpaczkaNoty.aStosy[static_cast<size_t>(*n)];
    }
    Fzrodlo->PrzepuscKomunikaty();
    if (FSUMUJ) {
        Scal(Fkursor, FkoniecOsoby);
        Fkursor = FkoniecOsoby;
        FpoSumach = true;
        // The first sum is returned right away below, so the next call continues from index 1.
        // Scal gives at least one sum because a block always holds a payment.
        FnrSumy = 1;
        FrekordPlac = &Fsumy.front();
    } else {
        FrekordPlac = &Wez(wyplaty[Fkursor++]);
    }
    return true;
}

// ---------------------------------------------------------------- entry tests

bool TzusRapXml::PytajFundusze()
{
    if (!FC_PYTANO) {
        const QString tekst = FrekordPlac->Godnosc.Rozwin(false, QStringLiteral(" ")) + u'|' +
                              FrekordPlac->NazwaListy + u'|' +
                              QStringLiteral("Wypełniono tylko pole / pola funduszy.|Czy takie wypłaty mają trafić na RCA ?|"
                                             "                  Wybierz:            |Tak  –  aby trafiły na RCA            |"
                                             "Nie  –  aby je pominąć                |");
        // The answer is remembered for the rest of this Inicjuj, so the clerk is asked once, at
        // the first such payment of any pass.
        FC_ZGODA = PytanieTakNie(tekst, 0);
        FC_PYTANO = true;
    }
    return FC_ZGODA;
}

bool TzusRapXml::DoRCA()
{
    // The month index the HR coverage checks take.
    const int M = Frok * 12 + Fmsc;
    const TrekordPlac& p = *FrekordPlac;
    const bool objety = FrekordKadr->UbezpSpoleczOk(M) || p.UbSpoleczOk() || FrekordKadr->UbezpZdrowoOk(M) ||
                        p.UbZdrowotOk();
    // Amounts count: a social insurance amount, a health amount, or, for a covered person, a PPK
    // amount charged to the firm.
    const bool kwoty = p.UbSpoleczn != 0 || p.KwZdroNFZOk() || (objety && p.PPKwliczaFir() > 0);
    // Covered or with amounts: amounts always go in; a covered person with no amounts goes in only
    // with FC_PUSTE. For example, covered with all amounts zero and FC_PUSTE off gives false.
    if (objety || kwoty)
        return kwoty || (FC_PUSTE && objety);
    // Neither covered nor with amounts: payments with only fund amounts, or with fund fields only
    // when empty reports are allowed, depend on the clerk's answer.
    if (p.KwotaFundOk() || (FC_PUSTE && p.FunduszeOk()))
        return PytajFundusze();
    return false;
}

bool TzusRapXml::DoRPA() const
{
    const TubezpOsoby& u = FrekordPlac->Ubezpiecze;
    // For another year's income, a payment goes in when any of the pension, disability or accident
    // bases is positive.
    if (FinnyRokRPA != 0)
        return u[ru_Emeryt].podstawa > 0 || u[ru_Rentow].podstawa > 0 || u[ru_Wypadk].podstawa > 0;
    // An empty person list means every person of the set.
    if (FosobyNaRPA.empty())
        return true;
    return std::any_of(FosobyNaRPA.begin(), FosobyNaRPA.end(),
                       [&](const Tgodnosc& g) { return g.TaSama(FrekordPlac->Godnosc); });
}

int TzusRapXml::ZdarzeniaRSA(bool pisz)
{
    int ile = 0;
    // The register entries are counted only at the person's first record, so a person with several
    // records gets them once.
    if (F1SZYREK && FRekStosNot) {
        for (const TnotaPas& nota : FRekStosNot->aNoty) {
            ++ile;
            if (pisz) {
                KadryDoPaczki();
                TrekordPlac kopia = *FrekordPlac;
                kopia.CzyscTytUbezp();
                TdefiAbsSwiadcz d;
                d.LadujNotaPas(nota);
                FpakaZus->RSA_ZdarzenieS(kopia, d);
            }
        }
    }
    auto zdarzenie = [&](const TdefiAbsSwiadcz& d) {
        ++ile;
        if (!pisz)
            return;
        KadryDoPaczki();
        // When d.InZasMacierz() holds and the payment's first code is 1240, the event is written
        // on a copy whose insurance titles are cleared.
        if (d.InZasMacierz() && FrekordPlac->KodZglosz1 == u"1240") {
            TrekordPlac kopia = *FrekordPlac;
            kopia.CzyscTytUbezp();
            FpakaZus->RSA_ZdarzenieS(kopia, d);
        } else {
            FpakaZus->RSA_ZdarzenieS(*FrekordPlac, d);
        }
    };
    // Components and absences are numbered from 1 up to the counts in use.
    for (int n = 1; n <= FrekordPlac->IleSkladnUzytych(); ++n) {
        TdefiAbsSwiadcz d;
        if (FrekordPlac->DajSkladnik(n).SwiadczZus(d))
            zdarzenie(d);
    }
    for (int n = 1; n <= FrekordPlac->IleAbsencUzytych(); ++n) {
        const TdefiAbsSwiadcz d = FrekordPlac->DajSwiadcze(n);
        if (d.DefiOk() && d.InNaRaportZUS())
            zdarzenie(d);
    }
    // The same count, with pisz off, is TestujEksport's RSA test.
    return ile;
}

// ---------------------------------------------------------------- calls

void TzusRapXml::TestujEksport(bool& RCA, bool& RSA, bool& RPA)
{
    // Each test stops at the first record that passes. A flag already false gets no pass and stays
    // false.
    auto jest = [&](TprocesZus P, auto&& test) {
        StartProcesu(P);
        while (NastepnyRekord())
            if (test())
                return true;
        return false;
    };
    if (RCA)
        RCA = jest(cc_RCA, [&] { return DoRCA(); });
    if (RPA)
        RPA = jest(pp_RPA, [&] { return DoRPA(); });
    if (RSA)
        RSA = jest(ss_RSA, [&] { return ZdarzeniaRSA(false) > 0; });
}

void TzusRapXml::EksportRaportow(bool RCA, bool RSA, bool RPA, bool DRA, const QString& dataDokumentu)
{
    TpaczkaZus& x = *FpakaZus;
    x.Start_Export_Raportow(FnrSesjiExp, Frok, Fmsc, FnrRaportu, FterminZus, dataDokumentu);
    if (DRA) {
        Extended FunPra = 0;
        double FunGwSw = 0;
        double FunEmPo = 0;
        int OsobyFEP = 0;
        Tgodnosc liczony;
        bool ktos = false;
        // dd_DRA never merges, so the DRA sums every single payment.
        StartProcesu(dd_DRA);
        while (NastepnyRekord()) {
            const int rm = MiesiacFunduszu(*FrekordPlac);
            FunPra += FfunduszPracy.Udzial(*FrekordPlac, rm);
            const TubezpOsoby& u = FrekordPlac->Ubezpiecze;
            FunGwSw += FfunduszPracy.FunduszGwarantowany(*FrekordPlac, rm);
            FunEmPo += u[ru_FunEmP].WarFirmy;
            // A person is counted once per unbroken run of their payments with a firm FEP amount;
            // as each person's payments form one block, this counts persons.
            if (u[ru_FunEmP].WarFirmy > 0 && (!ktos || !liczony.TaSama(FrekordPlac->Godnosc))) {
                ++OsobyFEP;
                liczony = FrekordPlac->Godnosc;
                ktos = true;
            }
        }
        // The Labour Fund is rounded to 2 places once, after all shares are added, not per
        // payment.
        x.DRA_CalyRaport(static_cast<double>(ZaokraglijDo2(FunPra)), FunGwSw, FunEmPo, OsobyFEP);
    }
    if (RCA) {
        x.RCA_PoczatekC();
        StartProcesu(cc_RCA);
        while (NastepnyRekord())
            if (DoRCA()) {
                // The HR record is loaded only for a person actually written.
                KadryDoPaczki();
                x.RCA_JednaOsobaC(*FrekordPlac);
            }
        x.RCA_KoniecC();
    }
    if (RPA) {
        x.RPA_PoczatekP();
        StartProcesu(pp_RPA);
        while (NastepnyRekord())
            if (DoRPA()) {
                KadryDoPaczki();
                x.RPA_JednaOsobaP(*FrekordPlac, FinnyRokRPA);
            }
        x.RPA_KoniecP();
    }
    if (RSA) {
        x.RSA_PoczatekS();
        StartProcesu(ss_RSA);
        while (NastepnyRekord())
            ZdarzeniaRSA(true);
        x.RSA_KoniecS();
    }
    x.StopPaczkiKeduXML();
    x.ZamknijLinie();
    try {
        // The bytes are built from the writer's closed lines, which is why StopPaczkiKeduXML and
        // ZamknijLinie come first.
        ZapiszPlikPrywatny(FpathExport, BajtyPaczki(x.Linie()));
    } catch (const std::exception& e) {
        PokazWyjatek(e);
        Przerwij();
    }
    // The writer's lines are cleared only after the save has been tried.
    x.Zeruj();
}
