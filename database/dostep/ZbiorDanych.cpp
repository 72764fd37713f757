// The dataset's own core: construction, the connection and statement, the
// fields, the cursor and the listeners. The rest of the class is in units
// named by concern: OdczytZbioru.cpp (fetch, open, close), PorzadekZbioru.cpp
// (the ORDER BY on the rows read), WartosciZbioru.cpp (values), EdycjaZbioru.cpp
// (edit and post), ZapisZbioru.cpp (the writes), WidokZbioru.cpp (view: locate,
// bookmarks, local sort and filter), ZrodloZbioru.cpp (the grid's source).
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/ZbiorDanychWewn.h"

#include "database/dostep/SilnikFiltru.h"

#include "framework/core/Bledy.h"

#include <algorithm>

using namespace zbior_danych;

ZbiorDanych::ZbiorDanych(QObject* wlasciciel) : QObject(wlasciciel) {}

ZbiorDanych::~ZbiorDanych()
{
    m_select.Zwolnij();
    m_zapisy.clear();
    if (m_baza)
        m_baza->Odlacz(this);
}

void ZbiorDanych::UstawBaze(Polaczenie* baza)
{
    if (baza == m_baza)
        return;
    Zamknij();
    m_select.Zwolnij();
    m_selectSql.clear();
    m_zapisy.clear();
    if (m_baza)
        m_baza->Odlacz(this);
    m_baza = baza;
    if (m_baza)
        m_baza->Przylacz(this);
}

void ZbiorDanych::UstawSQL(const TtekstSQL& sql)
{
    if (sql == m_sql)
        return;
    Zamknij();
    m_sql = sql;
}

void ZbiorDanych::PrzyRozlaczeniu()
{
    Zamknij();
    m_select.Zwolnij();
    m_selectSql.clear();
    m_zapisy.clear();
}

void ZbiorDanych::PrzyZniszczeniuBazy()
{
    PrzyRozlaczeniu();
    if (m_baza)
        m_baza->Odlacz(this);
    m_baza = nullptr;
}

// --- fields ------------------------------------------------------------------

Pole* ZbiorDanych::ZnajdzPole(const QString& nazwa) const
{
    const QString n = nazwa.trimmed();
    for (Pole* p : m_polaWidok)
        if (RowneNazwy(p->NazwaPola(), n))
            return p;
    return nullptr;
}

Pole* ZbiorDanych::PoleONazwie(const QString& nazwa) const
{
    Pole* p = ZnajdzPole(nazwa);
    if (!p)
        throw EMojeBledy(QStringLiteral("Nie znaleziono pola \"%1\" w zbiorze danych \"%2\"").arg(nazwa, Nazwa()));
    return p;
}

Pole* ZbiorDanych::UtworzPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj, bool trwale)
{
    const QString n = nazwaPola.trimmed();
    if (n.isEmpty())
        throw EMojeBledy(QStringLiteral("Pole bez nazwy w zbiorze danych \"%1\"").arg(Nazwa()));
    if (ZnajdzPole(n))
        throw EMojeBledy(QStringLiteral("Pole \"%1\" już istnieje w zbiorze danych \"%2\"").arg(n, Nazwa()));
    auto p = std::unique_ptr<Pole>(new Pole(this, n, typ, rodzaj));
    p->m_trwale = trwale;
    Pole* wynik = p.get();
    m_pola.push_back(std::move(p));
    m_polaWidok.push_back(wynik);
    PonumerujPola();
    m_dane.DodajKolumne(RodzajKolumny(wynik));
    m_silnikFiltru.reset();
    return wynik;
}

Pole* ZbiorDanych::DodajPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj)
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Pola zbioru danych \"%1\" można dodawać tylko przy zamkniętym zbiorze")
                             .arg(Nazwa()));
    return UtworzPole(nazwaPola, typ, rodzaj, true);
}

void ZbiorDanych::UsunPola()
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Pola zbioru danych \"%1\" można usuwać tylko przy zamkniętym zbiorze")
                             .arg(Nazwa()));
    m_polaWidok.clear();
    m_pola.clear();
    ++m_ukladPol;
    m_poleKlucza = nullptr;
    m_poleWersji = nullptr;
    m_lookupy.clear();
    m_dane.UsunKolumny();
    m_silnikFiltru.reset();
}

void ZbiorDanych::ZmienRodzajPola(Pole* pole, TrodzajPola rodzaj)
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Rodzaj pola \"%1\" można zmienić tylko przy zamkniętym zbiorze").arg(pole->NazwaPola()));
    pole->m_rodzaj = rodzaj;
    m_dane.ZmienRodzaj(static_cast<size_t>(pole->Indeks()), RodzajKolumny(pole));
}

MagazynWierszy::Rodzaj ZbiorDanych::RodzajKolumny(const Pole* p)
{
    if (p->Rodzaj() == TrodzajPola::Lookup)
        return MagazynWierszy::Rodzaj::Brak;
    if (JestTypemTekstu(p->Typ()))
        return MagazynWierszy::Rodzaj::Tekst;
    if (JestTypemCalkowitym(p->Typ()))
        return MagazynWierszy::Rodzaj::Calkowita;
    if (p->Typ() == TtypPola::Blob)
        return MagazynWierszy::Rodzaj::Bajty;
    return MagazynWierszy::Rodzaj::Liczba;
}

void ZbiorDanych::PonumerujPola()
{
    ++m_ukladPol;
    for (size_t i = 0; i < m_polaWidok.size(); ++i)
        m_polaWidok[i]->m_indeks = static_cast<int>(i);
}

// --- cursor ------------------------------------------------------------------

void ZbiorDanych::WymagajOtwarcia() const
{
    if (!Aktywny())
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" jest zamknięty").arg(Nazwa()));
}

void ZbiorDanych::PrzedRuchem()
{
    WymagajOtwarcia();
    if (!JestEdycja())
        return;
    if (Zmieniony())
        Zatwierdz();
    else
        Anuluj();
}

void ZbiorDanych::PoRuchu()
{
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
    PowiadomSluchaczy(TzdarzenieZbioru::Przewiniecie);
}

void ZbiorDanych::Pierwszy()
{
    PrzedRuchem();
    m_kursor = m_widok.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_widok.empty();
    PoRuchu();
}

void ZbiorDanych::Ostatni()
{
    PrzedRuchem();
    m_kursor = static_cast<int>(m_widok.size()) - 1;
    m_eof = true;
    m_bof = m_widok.empty();
    PoRuchu();
}

void ZbiorDanych::Nastepny()
{
    PrzedRuchem();
    if (m_kursor + 1 < static_cast<int>(m_widok.size())) {
        ++m_kursor;
        m_bof = false;
        m_eof = false;
        PoRuchu();
    } else {
        m_eof = true;
        m_bof = m_widok.empty();
    }
}

void ZbiorDanych::Poprzedni()
{
    PrzedRuchem();
    if (m_kursor > 0) {
        --m_kursor;
        m_bof = false;
        m_eof = false;
        PoRuchu();
    } else {
        m_bof = true;
        m_eof = m_widok.empty();
    }
}

int ZbiorDanych::Przesun(int ile)
{
    int wykonane = 0;
    while (ile > 0 && !m_eof) {
        const int przed = m_kursor;
        Nastepny();
        if (m_kursor != przed)
            ++wykonane;
        --ile;
    }
    while (ile < 0 && !m_bof) {
        const int przed = m_kursor;
        Poprzedni();
        if (m_kursor != przed)
            --wykonane;
        ++ile;
    }
    return wykonane;
}

void ZbiorDanych::UstawNrRekordu(int nr)
{
    PrzedRuchem();
    if (m_widok.empty())
        return;
    m_kursor = std::clamp(nr, 1, static_cast<int>(m_widok.size())) - 1;
    m_bof = m_eof = false;
    PoRuchu();
}

// --- views -------------------------------------------------------------------------

void ZbiorDanych::WlaczKontrolki()
{
    if (m_wylaczone > 0)
        --m_wylaczone;
    if (m_wylaczone == 0 && m_zaleglePowiadomienie) {
        m_zaleglePowiadomienie = false;
        PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    }
}

int ZbiorDanych::DodajSluchacza(std::function<void(TzdarzenieZbioru)> f)
{
    const int id = m_nastepnySluchacz++;
    m_sluchacze.emplace_back(id, std::move(f));
    return id;
}

void ZbiorDanych::UsunSluchacza(int id)
{
    m_sluchacze.erase(std::remove_if(m_sluchacze.begin(), m_sluchacze.end(), [id](const auto& s) { return s.first == id; }),
                      m_sluchacze.end());
}

void ZbiorDanych::PowiadomSluchaczy(TzdarzenieZbioru z)
{
    if (m_sluchacze.empty())
        return;
    if (m_wylaczone > 0) {
        m_zaleglePowiadomienie = true;
        return;
    }
    const auto kopia = m_sluchacze;
    for (const auto& s : kopia)
        s.second(z);
}
