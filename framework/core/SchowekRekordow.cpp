#include "framework/core/SchowekRekordow.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"

#include <QCoreApplication>
#include <QMimeData>

int SejfRodzaj = 0;
QString SejfTekst;
TDataSeryjna SejfData = 0;
int SejfCalkowita = 0;
double SejfLiczba = 0;
double SejfKwota = 0;
TpublSejfBankowy SejfBankowy;
TpublSejfSkarbowy SejfSkarbowy;
TpublSejfOsobowy SejfOsobowy;
TpublicznySejfFirm SejfFirm;
TpublicznySejfFirm SejfFirm2;
TpublSejfPrzelewow SejfPrzelewow;
TpublSejfTowarowy SejfTowarowy;
TpublSejfFaktur SejfFaktur;
TpublSejfKsiegi SejfKsiegi;
TPublSejfZakupyVat SejfZakupyVat;
TPublSejfSprzedVat SejfSprzedVat;

const char* const MimeSejfu = "application/x-zorvant-sejf";

namespace {

const QString KL = QStringLiteral("\r\n");

// Amount with thousand separators; zero as the empty text.
QString Kw(double kwota)
{
    return ZloNaStr(kwota, 0, true, false);
}

QString Linia(const QString& etykieta, const QString& wartosc)
{
    return etykieta + wartosc + KL;
}

QString TekstKsiegi(const TpublSejfKsiegi& k)
{
    return Linia(QStringLiteral(" numer kolejny = "), IntNaStr(k.ksNUMER)) +
           Linia(QStringLiteral("data zapisania = "), k.ksDATA) +
           Linia(QStringLiteral(" numer faktury = "), k.ksSYMBOL) +
           Linia(QStringLiteral("   nazwa firmy = "), k.ksFIRMA) +
           Linia(QStringLiteral("   adres firmy = "), k.ksADRES) +
           Linia(QStringLiteral("     zdarzenie = "), k.ksZDARZENIE) +
           Linia(QStringLiteral("   przychód zł = "), Kw(k.ksPRZYCHOD)) +
           Linia(QStringLiteral("     koszty zł = "), Kw(k.ksKOSZTY)) +
           Linia(QStringLiteral("         uwagi = "), k.ksUWAGI);
}

QString TekstZakupu(const TPublSejfZakupyVat& z)
{
    return Linia(QStringLiteral("data sprzedaży = "), z.zvDSPRZED) +
           Linia(QStringLiteral("data wystawien.= "), z.zvDWYSTAW) +
           Linia(QStringLiteral("   data wpływu = "), z.zvDWPLYWU) +
           Linia(QStringLiteral(" numer faktury = "), z.zvSYMBOL) +
           Linia(QStringLiteral("NIP sprzedawcy = "), z.zvNIPFIRMY) +
           Linia(QStringLiteral("   nazwa firmy = "), z.zvFIRMA) +
           Linia(QStringLiteral("   adres firmy = "), z.zvADRES) +
           Linia(QStringLiteral("     zdarzenie = "), z.zvZDARZENIE) +
           Linia(QStringLiteral("23 %     netto = "), Kw(z.zvNETTO_22)) +
           Linia(QStringLiteral("23 %       vat = "), Kw(z.zvVAT_22)) +
           Linia(QStringLiteral(" 8 %     netto = "), Kw(z.zvNETTO_7)) +
           Linia(QStringLiteral(" 8 %       vat = "), Kw(z.zvVAT_7)) +
           Linia(QStringLiteral(" A %     netto = "), Kw(z.zvNETTO_A)) +
           Linia(QStringLiteral(" A %       vat = "), Kw(z.zvVAT_A)) +
           Linia(QStringLiteral(" 0 %     netto = "), Kw(z.zvNETTO_0)) +
           Linia(QStringLiteral("---- zwolnione = "), Kw(z.zvZWOLN)) +
           Linia(QStringLiteral("suma     netto = "), Kw(z.zvNETTOSUM)) +
           Linia(QStringLiteral("suma       vat = "), Kw(z.zvVATSUMA)) +
           Linia(QStringLiteral("suma    brutto = "), Kw(z.zvBRUTTOSUM)) +
           Linia(QStringLiteral(" Odliczono / 0   "), QString()) +
           Linia(QStringLiteral("    Inne netto = "), Kw(z.zvINNE_NET)) +
           Linia(QStringLiteral("      Inny vat = "), Kw(z.zvINNY_VAT)) +
           Linia(QStringLiteral("   kod pozycji = "), IntNaStr(z.zvNUM_PSPEC));
}

QString TekstSprzedazy(const TPublSejfSprzedVat& s)
{
    return Linia(QStringLiteral("data wystaw. = "), s.svDWYSTAW) +
           Linia(QStringLiteral("data sprzed. = "), s.svDSPRZED) +
           Linia(QStringLiteral("  nr faktury = "), s.svSYMBOL) +
           Linia(QStringLiteral("   numer NIP = "), s.svNIPFIRMY) +
           Linia(QStringLiteral(" nazwa firmy = "), s.svFIRMA) +
           Linia(QStringLiteral(" adres firmy = "), s.svADRES) +
           Linia(QStringLiteral("   zdarzenie = "), s.svZDARZENIE) +
           Linia(QStringLiteral("23 %   netto = "), Kw(s.svNETTO_22)) +
           Linia(QStringLiteral("23 %     vat = "), Kw(s.svVAT_22)) +
           Linia(QStringLiteral(" 8 %   netto = "), Kw(s.svNETTO_7)) +
           Linia(QStringLiteral(" 8 %     vat = "), Kw(s.svVAT_7)) +
           Linia(QStringLiteral(" A %   netto = "), Kw(s.svNETTO_A)) +
           Linia(QStringLiteral(" A %     vat = "), Kw(s.svVAT_A)) +
           Linia(QStringLiteral(" 0 %  zerowy = "), Kw(s.svKRAJ_0)) +
           Linia(QStringLiteral("-- zwolnione = "), Kw(s.svZWOLN)) +
           Linia(QStringLiteral("suma   netto = "), Kw(s.svNETTOSUM)) +
           Linia(QStringLiteral("suma     vat = "), Kw(s.svVATSUMA)) +
           Linia(QStringLiteral("suma  brutto = "), Kw(s.svBRUTTOSUM)) +
           Linia(QStringLiteral(" kod pozycji = "), IntNaStr(s.svNUM_PSPEC));
}

QString Identyfikator()
{
    return QString::number(QCoreApplication::applicationPid());
}

} // namespace

QString SejfNaTekst()
{
    const QString d1 = QStringLiteral(" "), d2 = QStringLiteral("  "), d4 = QStringLiteral("    ");
    switch (SejfRodzaj) {
    case sejfTekst:
        return SejfTekst;
    case sejfData:
        return DatNaStr(SejfData);
    case sejfCalkowita:
        return IntNaStr(SejfCalkowita);
    case sejfLiczba:
        return FloNaStr(SejfLiczba);
    case sejfKwota:
        return Kw(SejfKwota);
    case sejfBank: {
        const auto& b = SejfBankowy;
        return b.bnkSymbol + d2 + b.bnkNazwa + d2 + b.bnkKod + d1 + b.bnkMiasto + d2 + b.bnkUlica + d1 + b.bnkDom +
               d2 + b.bnkKonto + KL;
    }
    case sejfUrzad: {
        const auto& u = SejfSkarbowy;
        return u.UsSymbol + d4 + u.UsNazwa + d2 + u.UsWojew + d2 + u.UsKod + d1 + u.UsMiasto + d2 + u.UsUlica + d1 +
               u.UsDom + d2 + u.UsTelefon + d2 + u.UsEmail + d2 + u.UsWWW + KL;
    }
    case sejfOsoba: {
        const auto& o = SejfOsobowy;
        return o.sosNazwisko + d1 + o.sosImie + d2 + o.sosUlicaDom + d2 + o.sosKodMiast + KL;
    }
    case sejfFirma: {
        const auto& f = SejfFirm;
        return f.FirmaNazwa + d2 + f.FirmaUlica + d2 + f.FirmaKod + d1 + f.FirmaMiasto + KL;
    }
    case sejfPrzelew: {
        const auto& p = SejfPrzelewow;
        return p.prOdb_Nazwa1 + d1 + p.prOdb_Nazwa2 + KL + p.prOdb_Rachunek + d4 + p.prOdb_Bank + KL + p.prKwota +
               d4 + p.prData + KL + p.prTytulem1 + d1 + p.prTytulem2 + KL + p.prZlc_Nazwa1 + d1 + p.prZlc_Nazwa2 +
               KL + p.prZlc_Rachunek + d4 + p.prZlc_Bank + KL;
    }
    case sejfTowar: {
        const auto& t = SejfTowarowy;
        return t.toKlasyf + KL + t.toNazwa + KL + t.toJedn + KL + t.toCena + KL + t.toProcVat + KL;
    }
    case sejfFaktura: {
        const auto& f = SejfFaktur;
        return f.psfOznaczenie + KL + f.psfDataWystaw + d2 + f.psfDataSprzed + d2 + f.psfDataZaplaty + KL +
               f.psfKupFirma + KL + f.psfKupNip + d2 + f.psfKupAdres + KL + f.psfPrzedmioty + KL +
               Kw(f.psfNettoSuma) + d2 + Kw(f.psfVatSuma) + d2 + Kw(f.psfBruttoSuma) + KL;
    }
    case sejfKsiega:
        return TekstKsiegi(SejfKsiegi);
    case sejfZakupVat:
        return TekstZakupu(SejfZakupyVat);
    case sejfSprzedazVat:
        return TekstSprzedazy(SejfSprzedVat);
    default:
        return {};
    }
}

QMimeData* SejfNaMimeData()
{
    auto* dane = new QMimeData;
    dane->setData(QString::fromLatin1(MimeSejfu),
                  (QString::number(SejfRodzaj) + u';' + Identyfikator()).toLatin1());
    dane->setText(SejfNaTekst());
    return dane;
}

int RodzajSejfuZMimeData(const QMimeData* dane)
{
    if (!dane || !dane->hasFormat(QString::fromLatin1(MimeSejfu)))
        return 0;
    const QList<QByteArray> czesci = dane->data(QString::fromLatin1(MimeSejfu)).split(';');
    if (czesci.size() != 2 || QString::fromLatin1(czesci.at(1)) != Identyfikator())
        return 0;
    bool ok = false;
    const int rodzaj = czesci.at(0).toInt(&ok);
    return ok && rodzaj >= sejfTekst && rodzaj <= sejfSprzedazVat ? rodzaj : 0;
}
