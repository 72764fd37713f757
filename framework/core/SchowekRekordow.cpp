/*
 * Holds the program's single record store and turns its current value into drag data. Each Wloz
 * call goes through Nowy, which empties every slot and sets the kind before the one slot is
 * filled, so the kind read by SejfNaTekst and SejfNaMimeData names the filled slot. SejfNaTekst
 * formats the current value as text, with one layout per kind. SejfNaMimeData packs the kind with
 * this process's id, and RodzajSejfuZMimeData checks that id before it accepts a drop.
 */
#include "framework/core/SchowekRekordow.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"

#include <QCoreApplication>
#include <QMimeData>

TschowekRekordow SchowekRekordow;

// Assigning a fresh Tsloty resets every slot to its defaults, so data from an earlier value never
// shows through another kind's getter. The returned reference lets each Wloz fill its slot in one
// statement.
TschowekRekordow::Tsloty& TschowekRekordow::Nowy(int rodzaj)
{
    Fs = Tsloty{};
    Frodzaj = rodzaj;
    return Fs;
}

// Each Wloz replaces whatever the store held, of any kind.
void TschowekRekordow::WlozTekst(const QString& tekst) { Nowy(sejfTekst).tekst = tekst; }
void TschowekRekordow::WlozDate(TDataSeryjna data) { Nowy(sejfData).data = data; }
void TschowekRekordow::WlozCalkowita(int liczba) { Nowy(sejfCalkowita).calkowita = liczba; }
void TschowekRekordow::WlozLiczbe(double liczba) { Nowy(sejfLiczba).liczba = liczba; }
void TschowekRekordow::WlozKwote(double kwota) { Nowy(sejfKwota).kwota = kwota; }
void TschowekRekordow::WlozBank(const TpublSejfBankowy& bank) { Nowy(sejfBank).bank = bank; }
void TschowekRekordow::WlozUrzad(const TpublSejfSkarbowy& urzad) { Nowy(sejfUrzad).urzad = urzad; }
void TschowekRekordow::WlozOsobe(const TpublSejfOsobowy& osoba) { Nowy(sejfOsoba).osoba = osoba; }
void TschowekRekordow::WlozFirme(const TpublicznySejfFirm& firma) { Nowy(sejfFirma).firma = firma; }
void TschowekRekordow::WlozPrzelew(const TpublSejfPrzelewow& przelew) { Nowy(sejfPrzelew).przelew = przelew; }
void TschowekRekordow::WlozTowar(const TpublSejfTowarowy& towar) { Nowy(sejfTowar).towar = towar; }
void TschowekRekordow::WlozFakture(const TpublSejfFaktur& faktura) { Nowy(sejfFaktura).faktura = faktura; }
void TschowekRekordow::WlozKsiege(const TpublSejfKsiegi& zapis) { Nowy(sejfKsiega).ksiega = zapis; }
void TschowekRekordow::WlozZakupVat(const TPublSejfZakupyVat& zakup) { Nowy(sejfZakupVat).zakupVat = zakup; }
void TschowekRekordow::WlozSprzedazVat(const TPublSejfSprzedVat& sprzedaz)
{
    Nowy(sejfSprzedazVat).sprzedazVat = sprzedaz;
}

// Nowy with sejfBrak leaves every slot empty and no kind current.
void TschowekRekordow::Oproznij() { Nowy(sejfBrak); }

void TschowekRekordow::Zeruj()
{
    Oproznij();
    FfirmaDlaInnejBazy = {};
}

const char* const MimeSejfu = "application/x-zorvant-sejf";

namespace {

// Every record line ends with this CR LF, the last line of a record included.
const QString KL = QStringLiteral("\r\n");

// Amount with thousand separators; zero as the empty text.
QString Kw(double kwota)
{
    return ZloNaStr(kwota, 0, true, false);
}

// Callers pad their labels on the left so the " = " signs of one record line up in a fixed-width
// font.
QString Linia(const QString& etykieta, const QString& wartosc)
{
    return etykieta + wartosc + KL;
}

// Of the book's amount columns, only the income and cost totals are written. The date is the
// stored text ksDATA, not built from the day, month and year fields.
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
    // The " Odliczono / 0" entry is a heading with no value, which Linia still ends with CR LF.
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

// The process id tells this running copy apart from any other copy of the program, so
// RodzajSejfuZMimeData rejects drags that come from another copy.
QString Identyfikator()
{
    return QString::number(QCoreApplication::applicationPid());
}

} // namespace

QString SejfNaTekst()
{
    // These are separators of one, two and four spaces between fields. Single values (text, date,
    // numbers, amount) come without a line end, while every record kind ends with CR LF.
    const QString d1 = QStringLiteral(" "), d2 = QStringLiteral("  "), d4 = QStringLiteral("    ");
    const TschowekRekordow& s = SchowekRekordow;
    switch (s.Rodzaj()) {
    case sejfTekst:
        return s.Tekst();
    case sejfData:
        return DatNaStr(s.Data());
    case sejfCalkowita:
        return IntNaStr(s.Calkowita());
    case sejfLiczba:
        return FloNaStr(s.Liczba());
    case sejfKwota:
        return Kw(s.Kwota());
    case sejfBank: {
        const auto& b = s.Bank();
        return b.bnkSymbol + d2 + b.bnkNazwa + d2 + b.bnkKod + d1 + b.bnkMiasto + d2 + b.bnkUlica + d1 + b.bnkDom +
               d2 + b.bnkKonto + KL;
    }
    case sejfUrzad: {
        const auto& u = s.Urzad();
        return u.UsSymbol + d4 + u.UsNazwa + d2 + u.UsWojew + d2 + u.UsKod + d1 + u.UsMiasto + d2 + u.UsUlica + d1 +
               u.UsDom + d2 + u.UsTelefon + d2 + u.UsEmail + d2 + u.UsWWW + KL;
    }
    case sejfOsoba: {
        const auto& o = s.Osoba();
        return o.sosNazwisko + d1 + o.sosImie + d2 + o.sosUlicaDom + d2 + o.sosKodMiast + KL;
    }
    case sejfFirma: {
        const auto& f = s.Firma();
        return f.FirmaNazwa + d2 + f.FirmaUlica + d2 + f.FirmaKod + d1 + f.FirmaMiasto + KL;
    }
    case sejfPrzelew: {
        const auto& p = s.Przelew();
        // A transfer takes six lines: recipient names, recipient account and bank, amount and
        // date, title, ordering party's names, and ordering party's account and bank.
        return p.prOdb_Nazwa1 + d1 + p.prOdb_Nazwa2 + KL + p.prOdb_Rachunek + d4 + p.prOdb_Bank + KL + p.prKwota +
               d4 + p.prData + KL + p.prTytulem1 + d1 + p.prTytulem2 + KL + p.prZlc_Nazwa1 + d1 + p.prZlc_Nazwa2 +
               KL + p.prZlc_Rachunek + d4 + p.prZlc_Bank + KL;
    }
    case sejfTowar: {
        const auto& t = s.Towar();
        return t.toKlasyf + KL + t.toNazwa + KL + t.toJedn + KL + t.toCena + KL + t.toProcVat + KL;
    }
    case sejfFaktura: {
        const auto& f = s.Faktura();
        return f.psfOznaczenie + KL + f.psfDataWystaw + d2 + f.psfDataSprzed + d2 + f.psfDataZaplaty + KL +
               f.psfKupFirma + KL + f.psfKupNip + d2 + f.psfKupAdres + KL + f.psfPrzedmioty + KL +
               Kw(f.psfNettoSuma) + d2 + Kw(f.psfVatSuma) + d2 + Kw(f.psfBruttoSuma) + KL;
    }
    case sejfKsiega:
        return TekstKsiegi(s.Ksiega());
    case sejfZakupVat:
        return TekstZakupu(s.ZakupVat());
    case sejfSprzedazVat:
        return TekstSprzedazy(s.SprzedazVat());
    // sejfBrak and any unknown kind give the empty text.
    default:
        return {};
    }
}

QMimeData* SejfNaMimeData()
{
    // The object is created without a parent, so the caller takes ownership of it.
    auto* dane = new QMimeData;
    // The private payload is the kind and the process id joined by a semicolon, in Latin-1. For
    // example, a firm held in process 4242 gives "9;4242".
    dane->setData(QString::fromLatin1(MimeSejfu),
                  (QString::number(SchowekRekordow.Rodzaj()) + u';' + Identyfikator()).toLatin1());
    dane->setText(SejfNaTekst());
    return dane;
}

int RodzajSejfuZMimeData(const QMimeData* dane)
{
    // Null data, or a drag without the private type such as text from another program, gives 0.
    if (!dane || !dane->hasFormat(QString::fromLatin1(MimeSejfu)))
        return 0;
    const QList<QByteArray> czesci = dane->data(QString::fromLatin1(MimeSejfu)).split(';');
    // The payload must have exactly two parts, and its id must match this process. Data from
    // another running copy names a slot that this process's store does not hold.
    if (czesci.size() != 2 || QString::fromLatin1(czesci.at(1)) != Identyfikator())
        return 0;
    bool ok = false;
    const int rodzaj = czesci.at(0).toInt(&ok);
    // A number outside sejfTekst..sejfSprzedazVat, or text that does not parse, reads as 0, the
    // same value as sejfBrak, so callers need only one check.
    return ok && rodzaj >= sejfTekst && rodzaj <= sejfSprzedazVat ? rodzaj : 0;
}
