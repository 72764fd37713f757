#include "domain/WartosciFirmy.h"

const std::vector<TopisWartFirmy>& OpisyWartosciFirmy()
{
    static const std::vector<TopisWartFirmy> opisy{
    {0, 0, "FirmaDane", "F_OSOBAFIZ", TtypWartFirmy::wf_B, &TwartosciFirmy::F_OSOBAFIZ},
    {1, 0, "FirmaDane", "F_NAZFIRMY", TtypWartFirmy::wf_S, &TwartosciFirmy::F_NAZFIRMY},
    {2, 0, "FirmaDane", "F_SKROTNAZ", TtypWartFirmy::wf_S, &TwartosciFirmy::F_SKROTNAZ},
    {3, 0, "FirmaDane", "F_REGON", TtypWartFirmy::wf_S, &TwartosciFirmy::F_REGON},
    {4, 0, "FirmaDane", "F_NIP", TtypWartFirmy::wf_S, &TwartosciFirmy::F_NIP},
    {87, 0, "FirmaDane", "F_NUMER_PKD", TtypWartFirmy::wf_S, &TwartosciFirmy::F_NUMER_PKD},
    {5, 0, "FirmaDane", "F_ODKIEDY", TtypWartFirmy::wf_S, &TwartosciFirmy::F_ODKIEDY},
    {101, 0, "FirmaDane", "F_BUDZET", TtypWartFirmy::wf_B, &TwartosciFirmy::F_BUDZET},
    {102, 0, "FirmaDane", "F_NOBUDZET", TtypWartFirmy::wf_B, &TwartosciFirmy::F_NOBUDZET},
    {103, 0, "FirmaDane", "F_ZALOZYL", TtypWartFirmy::wf_S, &TwartosciFirmy::F_ZALOZYL},
    {81, 0, "FirmaDane", "F_DYREKTOR", TtypWartFirmy::wf_S, &TwartosciFirmy::F_DYREKTOR},
    {85, 0, "FirmaDane", "F_WYPNAZW", TtypWartFirmy::wf_S, &TwartosciFirmy::F_WYPNAZW},
    {84, 0, "FirmaDane", "F_WYPIMIE", TtypWartFirmy::wf_S, &TwartosciFirmy::F_WYPIMIE},
    {88, 0, "FirmaDane", "F_WYPSTAN", TtypWartFirmy::wf_S, &TwartosciFirmy::F_WYPSTAN},
    {86, 0, "FirmaDane", "F_WYPTELEF", TtypWartFirmy::wf_S, &TwartosciFirmy::F_WYPTELEF},
    {110, 1, "Rejestracja", "F_REJESTR", TtypWartFirmy::wf_B, &TwartosciFirmy::F_REJESTR},
    {111, 1, "Rejestracja", "F_REJORGAN", TtypWartFirmy::wf_S, &TwartosciFirmy::F_REJORGAN},
    {112, 1, "Rejestracja", "F_REJNAZWA", TtypWartFirmy::wf_S, &TwartosciFirmy::F_REJNAZWA},
    {113, 1, "Rejestracja", "F_REJDATA", TtypWartFirmy::wf_S, &TwartosciFirmy::F_REJDATA},
    {114, 1, "Rejestracja", "F_REJNUMER", TtypWartFirmy::wf_S, &TwartosciFirmy::F_REJNUMER},
    {190, 1, "Rejestracja", "F_UPRAWKOD", TtypWartFirmy::wf_S, &TwartosciFirmy::F_UPRAWKOD},
    {191, 1, "Rejestracja", "F_UPRORGAN", TtypWartFirmy::wf_S, &TwartosciFirmy::F_UPRORGAN},
    {192, 1, "Rejestracja", "F_UPRNAZWA", TtypWartFirmy::wf_S, &TwartosciFirmy::F_UPRNAZWA},
    {193, 1, "Rejestracja", "F_UPRDATA", TtypWartFirmy::wf_S, &TwartosciFirmy::F_UPRDATA},
    {194, 1, "Rejestracja", "F_UPRNUMER", TtypWartFirmy::wf_S, &TwartosciFirmy::F_UPRNUMER},
    {150, 2, "OsobaFizycz", "O_OBYWATEL", TtypWartFirmy::wf_S, &TwartosciFirmy::O_OBYWATEL},
    {151, 2, "OsobaFizycz", "O_KODDOKUM", TtypWartFirmy::wf_S, &TwartosciFirmy::O_KODDOKUM},
    {152, 2, "OsobaFizycz", "O_NUMDOKUM", TtypWartFirmy::wf_S, &TwartosciFirmy::O_NUMDOKUM},
    {161, 2, "OsobaFizycz", "O_NAZWISKO", TtypWartFirmy::wf_S, &TwartosciFirmy::O_NAZWISKO},
    {162, 2, "OsobaFizycz", "O_IMIE", TtypWartFirmy::wf_S, &TwartosciFirmy::O_IMIE},
    {163, 2, "OsobaFizycz", "O_IMIE2", TtypWartFirmy::wf_S, &TwartosciFirmy::O_IMIE2},
    {164, 2, "OsobaFizycz", "O_OJCIEC", TtypWartFirmy::wf_S, &TwartosciFirmy::O_OJCIEC},
    {165, 2, "OsobaFizycz", "O_MATKA", TtypWartFirmy::wf_S, &TwartosciFirmy::O_MATKA},
    {166, 2, "OsobaFizycz", "O_PESEL", TtypWartFirmy::wf_S, &TwartosciFirmy::O_PESEL},
    {167, 2, "OsobaFizycz", "O_URODZONY", TtypWartFirmy::wf_S, &TwartosciFirmy::O_URODZONY},
    {168, 2, "OsobaFizycz", "O_URODZ_W", TtypWartFirmy::wf_S, &TwartosciFirmy::O_URODZ_W},
    {199, 3, "AdrSiedziby", "ADRESYINNE", TtypWartFirmy::wf_B, &TwartosciFirmy::ADRESYINNE},
    {201, 3, "AdrSiedziby", "S_KRAJ", TtypWartFirmy::wf_S, &TwartosciFirmy::S_KRAJ},
    {202, 3, "AdrSiedziby", "S_WOJEWODZ", TtypWartFirmy::wf_S, &TwartosciFirmy::S_WOJEWODZ},
    {200, 3, "AdrSiedziby", "S_POWIAT", TtypWartFirmy::wf_S, &TwartosciFirmy::S_POWIAT},
    {208, 3, "AdrSiedziby", "S_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::S_KOD},
    {207, 3, "AdrSiedziby", "S_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::S_MIASTO},
    {203, 3, "AdrSiedziby", "S_GMINA_DZ", TtypWartFirmy::wf_S, &TwartosciFirmy::S_GMINA_DZ},
    {204, 3, "AdrSiedziby", "S_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::S_ULICA},
    {205, 3, "AdrSiedziby", "S_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::S_DOM},
    {206, 3, "AdrSiedziby", "S_MIESZK", TtypWartFirmy::wf_S, &TwartosciFirmy::S_MIESZK},
    {209, 3, "AdrSiedziby", "S_POCZTA", TtypWartFirmy::wf_S, &TwartosciFirmy::S_POCZTA},
    {210, 3, "AdrSiedziby", "S_SKRYTKA", TtypWartFirmy::wf_S, &TwartosciFirmy::S_SKRYTKA},
    {211, 3, "AdrSiedziby", "S_TELEFON", TtypWartFirmy::wf_S, &TwartosciFirmy::S_TELEFON},
    {213, 3, "AdrSiedziby", "S_FAX", TtypWartFirmy::wf_S, &TwartosciFirmy::S_FAX},
    {214, 3, "AdrSiedziby", "S_EMAIL", TtypWartFirmy::wf_S, &TwartosciFirmy::S_EMAIL},
    {231, 5, "AdrDziałaln", "D_KRAJ", TtypWartFirmy::wf_S, &TwartosciFirmy::D_KRAJ},
    {232, 5, "AdrDziałaln", "D_WOJEWODZ", TtypWartFirmy::wf_S, &TwartosciFirmy::D_WOJEWODZ},
    {230, 5, "AdrDziałaln", "D_POWIAT", TtypWartFirmy::wf_S, &TwartosciFirmy::D_POWIAT},
    {238, 5, "AdrDziałaln", "D_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::D_KOD},
    {237, 5, "AdrDziałaln", "D_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::D_MIASTO},
    {233, 5, "AdrDziałaln", "D_GMINA_DZ", TtypWartFirmy::wf_S, &TwartosciFirmy::D_GMINA_DZ},
    {234, 5, "AdrDziałaln", "D_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::D_ULICA},
    {235, 5, "AdrDziałaln", "D_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::D_DOM},
    {236, 5, "AdrDziałaln", "D_MIESZK", TtypWartFirmy::wf_S, &TwartosciFirmy::D_MIESZK},
    {239, 5, "AdrDziałaln", "D_POCZTA", TtypWartFirmy::wf_S, &TwartosciFirmy::D_POCZTA},
    {240, 5, "AdrDziałaln", "D_SKRYTKA", TtypWartFirmy::wf_S, &TwartosciFirmy::D_SKRYTKA},
    {241, 5, "AdrDziałaln", "D_TELEFON", TtypWartFirmy::wf_S, &TwartosciFirmy::D_TELEFON},
    {243, 5, "AdrDziałaln", "D_FAX", TtypWartFirmy::wf_S, &TwartosciFirmy::D_FAX},
    {244, 5, "AdrDziałaln", "D_EMAIL", TtypWartFirmy::wf_S, &TwartosciFirmy::D_EMAIL},
    {261, 4, "AdrZamieszk", "M_KRAJ", TtypWartFirmy::wf_S, &TwartosciFirmy::M_KRAJ},
    {262, 4, "AdrZamieszk", "M_WOJEWODZ", TtypWartFirmy::wf_S, &TwartosciFirmy::M_WOJEWODZ},
    {260, 4, "AdrZamieszk", "M_POWIAT", TtypWartFirmy::wf_S, &TwartosciFirmy::M_POWIAT},
    {268, 4, "AdrZamieszk", "M_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::M_KOD},
    {267, 4, "AdrZamieszk", "M_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::M_MIASTO},
    {263, 4, "AdrZamieszk", "M_GMINA_DZ", TtypWartFirmy::wf_S, &TwartosciFirmy::M_GMINA_DZ},
    {264, 4, "AdrZamieszk", "M_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::M_ULICA},
    {265, 4, "AdrZamieszk", "M_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::M_DOM},
    {266, 4, "AdrZamieszk", "M_MIESZK", TtypWartFirmy::wf_S, &TwartosciFirmy::M_MIESZK},
    {269, 4, "AdrZamieszk", "M_POCZTA", TtypWartFirmy::wf_S, &TwartosciFirmy::M_POCZTA},
    {270, 4, "AdrZamieszk", "M_SKRYTKA", TtypWartFirmy::wf_S, &TwartosciFirmy::M_SKRYTKA},
    {271, 4, "AdrZamieszk", "M_TELEFON", TtypWartFirmy::wf_S, &TwartosciFirmy::M_TELEFON},
    {273, 4, "AdrZamieszk", "M_FAX", TtypWartFirmy::wf_S, &TwartosciFirmy::M_FAX},
    {274, 4, "AdrZamieszk", "M_EMAIL", TtypWartFirmy::wf_S, &TwartosciFirmy::M_EMAIL},
    {291, 6, "AdrKorespond", "K_KRAJ", TtypWartFirmy::wf_S, &TwartosciFirmy::K_KRAJ},
    {292, 6, "AdrKorespond", "K_WOJEWODZ", TtypWartFirmy::wf_S, &TwartosciFirmy::K_WOJEWODZ},
    {290, 6, "AdrKorespond", "K_POWIAT", TtypWartFirmy::wf_S, &TwartosciFirmy::K_POWIAT},
    {298, 6, "AdrKorespond", "K_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::K_KOD},
    {297, 6, "AdrKorespond", "K_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::K_MIASTO},
    {293, 6, "AdrKorespond", "K_GMINA_DZ", TtypWartFirmy::wf_S, &TwartosciFirmy::K_GMINA_DZ},
    {294, 6, "AdrKorespond", "K_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::K_ULICA},
    {295, 6, "AdrKorespond", "K_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::K_DOM},
    {296, 6, "AdrKorespond", "K_MIESZK", TtypWartFirmy::wf_S, &TwartosciFirmy::K_MIESZK},
    {299, 6, "AdrKorespond", "K_POCZTA", TtypWartFirmy::wf_S, &TwartosciFirmy::K_POCZTA},
    {300, 6, "AdrKorespond", "K_SKRYTKA", TtypWartFirmy::wf_S, &TwartosciFirmy::K_SKRYTKA},
    {301, 6, "AdrKorespond", "K_TELEFON", TtypWartFirmy::wf_S, &TwartosciFirmy::K_TELEFON},
    {303, 6, "AdrKorespond", "K_FAX", TtypWartFirmy::wf_S, &TwartosciFirmy::K_FAX},
    {304, 6, "AdrKorespond", "K_EMAIL", TtypWartFirmy::wf_S, &TwartosciFirmy::K_EMAIL},
    {323, 7, "BankiKonta", "B_NR_BANKU", TtypWartFirmy::wf_I, &TwartosciFirmy::B_NR_BANKU},
    {324, 7, "BankiKonta", "B_BANK1", TtypWartFirmy::wf_S, &TwartosciFirmy::B_BANK1},
    {325, 7, "BankiKonta", "B_KONTO1", TtypWartFirmy::wf_S, &TwartosciFirmy::B_KONTO1},
    {326, 7, "BankiKonta", "B_BANK2", TtypWartFirmy::wf_S, &TwartosciFirmy::B_BANK2},
    {327, 7, "BankiKonta", "B_KONTO2", TtypWartFirmy::wf_S, &TwartosciFirmy::B_KONTO2},
    {328, 7, "BankiKonta", "B_BANK3", TtypWartFirmy::wf_S, &TwartosciFirmy::B_BANK3},
    {329, 7, "BankiKonta", "B_KONTO3", TtypWartFirmy::wf_S, &TwartosciFirmy::B_KONTO3},
    {400, 8, "UrzSkarbowy", "U_SYMBOL", TtypWartFirmy::wf_S, &TwartosciFirmy::U_SYMBOL},
    {401, 8, "UrzSkarbowy", "U_NAZWA", TtypWartFirmy::wf_S, &TwartosciFirmy::U_NAZWA},
    {405, 8, "UrzSkarbowy", "U_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::U_KOD},
    {404, 8, "UrzSkarbowy", "U_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::U_MIASTO},
    {402, 8, "UrzSkarbowy", "U_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::U_ULICA},
    {403, 8, "UrzSkarbowy", "U_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::U_DOM},
    {406, 8, "UrzSkarbowy", "U_BANK1", TtypWartFirmy::wf_S, &TwartosciFirmy::U_BANK1},
    {407, 8, "UrzSkarbowy", "U_KONTO1", TtypWartFirmy::wf_S, &TwartosciFirmy::U_KONTO1},
    {351, 8, "BiuroRachunk", "R_BIURO", TtypWartFirmy::wf_S, &TwartosciFirmy::R_BIURO},
    {352, 8, "BiuroRachunk", "R_BIURONIP", TtypWartFirmy::wf_S, &TwartosciFirmy::R_BIURONIP},
    {353, 8, "BiuroRachunk", "R_BIUREGON", TtypWartFirmy::wf_S, &TwartosciFirmy::R_BIUREGON},
    {451, 9, "OgolneZUS", "Z_ODDZIAL", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_ODDZIAL},
    {458, 9, "OgolneZUS", "Z_KOD", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_KOD},
    {457, 9, "OgolneZUS", "Z_MIASTO", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_MIASTO},
    {455, 9, "OgolneZUS", "Z_ULICA", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_ULICA},
    {456, 9, "OgolneZUS", "Z_DOM", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_DOM},
    {6, 9, "OgolneZUS", "Z_UBEZP_OD", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_UBEZP_OD},
    {500, 9, "OgolneZUS", "Z_WYPADKOW", TtypWartFirmy::wf_F, &TwartosciFirmy::Z_WYPADKOW},
    {420, 10, "E_deklaracje", "U_EXPORT_PIT", TtypWartFirmy::wf_S, &TwartosciFirmy::U_EXPORT_PIT},
    {550, 10, "RaportyZUS", "Z_EXPORT_KEDU", TtypWartFirmy::wf_S, &TwartosciFirmy::Z_EXPORT_KEDU},
    {950, 10, "InneDane", "I_ARCHIW_DOK", TtypWartFirmy::wf_S, &TwartosciFirmy::I_ARCHIW_DOK},
    {960, 10, "InneDane", "I_JEST_PPK", TtypWartFirmy::wf_B, &TwartosciFirmy::I_JEST_PPK},
    {965, 10, "InneDane", "I_UMOWA_PPK", TtypWartFirmy::wf_S, &TwartosciFirmy::I_UMOWA_PPK},
    {968, 10, "InneDane", "I_OSOBA_PPK", TtypWartFirmy::wf_S, &TwartosciFirmy::I_OSOBA_PPK},
    {970, 10, "InneDane", "I_EXPORT_PPK", TtypWartFirmy::wf_S, &TwartosciFirmy::I_EXPORT_PPK},
    {700, 11, "Wydziały", "W_WYDZIALY", TtypWartFirmy::wf_S, &TwartosciFirmy::W_WYDZIALY},
    {801, 12, "UmowyNumeracja", "N_FORMAT_UZ", TtypWartFirmy::wf_S, &TwartosciFirmy::N_FORMAT_UZ},
    {802, 12, "UmowyNumeracja", "N_FORMAT_UD", TtypWartFirmy::wf_S, &TwartosciFirmy::N_FORMAT_UD},
    {803, 12, "UmowyNumeracja", "N_NUMER_UZ", TtypWartFirmy::wf_C, &TwartosciFirmy::N_NUMER_UZ},
    {804, 12, "UmowyNumeracja", "N_NUMER_UD", TtypWartFirmy::wf_C, &TwartosciFirmy::N_NUMER_UD},
    };
    return opisy;
}

const TopisWartFirmy* OpisWartosciFirmy(const QString& klucz)
{
    for (const auto& o : OpisyWartosciFirmy())
        if (klucz == QLatin1String(o.klucz))
            return &o;
    return nullptr;
}

const TopisWartFirmy* OpisWartosciFirmy(int numer)
{
    for (const auto& o : OpisyWartosciFirmy())
        if (o.numer == numer)
            return &o;
    return nullptr;
}

void UstawWybranyBank(TwartosciFirmy& w)
{
    switch (w.B_NR_BANKU) {
    case 1:
        w.BankWybrany = w.B_BANK1;
        w.KontoWybrane = w.B_KONTO1;
        break;
    case 2:
        w.BankWybrany = w.B_BANK2;
        w.KontoWybrane = w.B_KONTO2;
        break;
    case 3:
        w.BankWybrany = w.B_BANK3;
        w.KontoWybrane = w.B_KONTO3;
        break;
    default:
        w.BankWybrany.clear();
        w.KontoWybrane.clear();
        break;
    }
}

void UstawPrzelacznikPPK(TwartosciFirmy& w) { w.JestPPK = w.I_JEST_PPK; }
