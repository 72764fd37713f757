/*
 * Keeps the saved filters of one topic number in a table reached through the technical connection.
 * It reads the current row into a filter record, writes a record back as three text pieces, and
 * deletes the current row. The query is created once in the constructor, and its field pointers
 * are taken there. OtworzSpis reopens the query for the topic before filters are listed or stored.
 * WydajGoFiltr remembers the ID of the row it read, so a later LadujGoFiltr can overwrite that
 * same row.
 */
#include "dialogs/ModulFiltry.h"

#include "database/Schematy.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"

TModFiltry::TModFiltry(QObject* Aowner, Polaczenie& techniczna, int Temat)
    : QObject(Aowner), FnrTematu(Temat), m_baza(techniczna)
{
    sTabela = QString::fromLatin1(TBL_FILTRY);
    Filtry = KreujZapytanie(this, QStringLiteral("GotoweFiltry"), &m_baza, TtekstSQL(), &Fspec);
    const std::vector<Pole*> p = DeklarujPola(*Filtry, sTabela);
    // The pointers are taken by position in the list DeklarujPola returns: 0 to 3 are the single
    // fields, and 4 to 6 are the three pieces of the condition text.
    FiltryIDFILTRY = p[0];
    FiltryNRFILTRA = p[1];
    FiltryNAZFILTRA = p[2];
    FiltryINWERSJA = p[3];
    for (int i = 0; i < 3; ++i)
        FiltryWARUNKI[i] = p[static_cast<size_t>(4 + i)];
}

TModFiltry::~TModFiltry()
{
    try {
        Filtry->Zamknij();
    } catch (...) {
        // closing only cancels an edit and frees rows
    }
}

void TModFiltry::OtworzSpis()
{
    Filtry->UstawBaze(&m_baza);
    // The query is reopened on every call, so rows added or changed since the last call are seen,
    // and only this topic's rows are read, ordered by title.
    OtworzZapytanie(Filtry,
                    QStringLiteral(" SELECT * FROM ") + sTabela + QStringLiteral(" WHERE NRFILTRA = ")
                        + TtekstSQL::Wartosc(FnrTematu),
                    QStringLiteral("NAZFILTRA CIS"), false);
}

bool TModFiltry::SpisFiltrow()
{
    OtworzSpis();
    if (!Filtry->Pusty())
        return true;
    Komunikat(QStringLiteral("Brak gotowych filtrów - możesz je utworzyć"));
    return false;
}

TzapisFiltra TModFiltry::WydajGoFiltr()
{
    WymagajKomunikat(Filtry->Aktywny() && !Filtry->Pusty() && FiltryNRFILTRA->Calkowita() == FnrTematu,
                     QStringLiteral("XNie można zastosować tego filtra."));
    // Remembered so that LadujGoFiltr can replace this row when the title is saved unchanged.
    FostatnID = static_cast<int>(FiltryIDFILTRY->Calkowita());
    TzapisFiltra Z;
    Z.Pole_NazFiltra = FiltryNAZFILTRA->Tekst();
    Z.Pole_Inwersja = FiltryINWERSJA->Tekst() == QLatin1String("1");
    for (Pole* w : FiltryWARUNKI)
        Z.Pole_Warunki += w->Tekst();
    // The fillers that LadujGoFiltr appends to each piece are stripped, so "abc¤", "¤" and "¤"
    // give back "abc".
    Z.Pole_Warunki.remove(ZnakWypelnieniaFiltra);
    return Z;
}

void TModFiltry::LadujGoFiltr(const TzapisFiltra& Z)
{
    const QString& tekst = Z.Pole_Warunki;
    WymagajKomunikat(!tekst.trimmed().isEmpty(), QStringLiteral("XNie można zapisać pustego filtra"));
    // 750 is three pieces of 250, so any accepted text fits the three fields.
    WymagajKomunikat(tekst.size() <= MaksDlugoscFiltra,
                     QStringLiteral("XNie można zapisać tak długiego filtra.|Dopuszczalna długość to 750 znaków.||"
                                    "Skróć komentarze lub wyrażenia filtra"));
    // A filler inside the text would be stripped on reading, so the text could not be read back as
    // written.
    WymagajKomunikat(!tekst.contains(ZnakWypelnieniaFiltra),
                     QStringLiteral("XNie można zapisać filtra. Filtr zawiera|zabroniony znak  \"¤\"  Usuń go z "
                                    "filtra !"));
    OtworzSpis();
    const auto tenTytul = [&] { return PorownajPL(FiltryNAZFILTRA->Tekst(), Z.Pole_NazFiltra, true) == 0; };
    // The row last read is replaced only when it still exists and its title still matches;
    // LokalizujID leaves the cursor on it.
    bool zmien = FostatnID != 0 && LokalizujID(Filtry, FostatnID, true) && tenTytul();
    if (!zmien) {
        // When the loop stops early, the cursor is left on the row with the same title, so Edytuj
        // below changes that row; declining the question ends everything through Przerwij.
        for (Filtry->Pierwszy(); !Filtry->Eof(); Filtry->Nastepny())
            if (tenTytul())
                break;
        if (!Filtry->Eof()) {
            if (!PytanieOkAnuluj(QStringLiteral("!Istnieje już filtr o nazwie:|") + Z.Pole_NazFiltra
                                 + QStringLiteral("||Czy zastąpić istniejący filtr ?"), 1))
                Przerwij();
            zmien = true;
        }
    }
    try {
        if (zmien)
            Filtry->Edytuj();
        else
            Filtry->Dopisz();
        FiltryNRFILTRA->UstawCalkowita(FnrTematu);
        FiltryNAZFILTRA->UstawTekst(Z.Pole_NazFiltra);
        FiltryINWERSJA->UstawTekst(Z.Pole_Inwersja ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < 3; ++i)
            FiltryWARUNKI[i]->UstawTekst(tekst.mid(i * DlugoscCzesciFiltra, DlugoscCzesciFiltra)
                                         + ZnakWypelnieniaFiltra);
        Filtry->Zatwierdz();
    } catch (...) {
        // The pending edit or insert is cancelled before the error is passed on, so the table
        // keeps its earlier contents.
        AnulujDS(Filtry);
        throw;
    }
}

void TModFiltry::KasujGoFiltr()
{
    // Nothing happens when the query is closed or has no rows.
    if (Filtry->Aktywny() && !Filtry->Pusty())
        Filtry->Usun();
}
