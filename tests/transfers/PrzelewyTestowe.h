#pragma once
// The transfers the bank-file tests emit, the hand-typed files they must give,
// and the hooks the tests reset.
#include "transfers/PrzelewCons.h"

#include <QFile>
#include <QString>

// Jan Kowalski, 1.234,50 on 31.03.2026, from the sample firm.
inline TdanePrzelewu WzorPrzelewu()
{
    TdanePrzelewu d;
    d.StrOdbior.ElemSp[1] = QStringLiteral("Jan Kowalski");
    d.StrOdbior.ElemSp[2] = QStringLiteral("ul. Polna 12/3  31-000 Kraków");
    d.StrOdbior.ElemSp[3] = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    d.StrZlecaj.ElemSp[1] = QStringLiteral("Przykładowa Firma Sp. z o.o.");
    d.StrZlecaj.ElemSp[2] = QStringLiteral("ul. Długa 5  00-950 Warszawa");
    d.StrZlecaj.ElemSp[3] = QStringLiteral("60102010260000042270201111");
    d.wlasne[1] = QStringLiteral("Wynagrodzenie 03.2026");
    d.wlasne[3] = QStringLiteral("1.234,50");
    d.wlasne[4] = QStringLiteral("31.03.2026");
    return d;
}

// The firm's PIT-4R advance for March 2026, 500,00 to its tax office.
inline TdanePrzelewu WzorPodatku()
{
    TdanePrzelewu d = WzorPrzelewu();
    d.StrOdbior.ElemSp[1] = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    d.StrOdbior.ElemSp[2] = QStringLiteral("ul. Wielicka 44  30-552 Kraków");
    d.StrZlecaj.ElemSp[4] = QStringLiteral("Bank Handlowy");
    d.StrZlecaj.ElemSp[5] = QStringLiteral("P");
    d.StrZlecaj.ElemSp[6] = QStringLiteral("44051401359");
    d.wlasne[1] = QStringLiteral("PIT-4R za marzec");
    d.wlasne[3] = QStringLiteral("500,00");
    d.wlasne[5] = QStringLiteral("26M03");
    d.wlasne[6] = QStringLiteral("PIT4R");
    return d;
}

// The stores the transfers' installer hooks in, forgotten again: the next
// test starts with none.
inline void ZerujHakiPrzelewow()
{
    HakDokumentuPrzelewow = nullptr;
    HakZleceniodawcowPrzelewu = nullptr;
    HakZakladkiPrzelewow = nullptr;
    HakObrazkowPrzelewu = nullptr;
    HakJestObrazkaPrzelewu = nullptr;
    HakTransakcjiDokumentuPrzelewow = nullptr;
    HakTransakcjiZleceniodawcowPrzelewu = nullptr;
}

inline QByteArray BajtyPliku(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
}

// A hand-typed bank file of tests/transfers/dane.
inline QByteArray WzorzecPliku(const char* nazwa)
{
    return BajtyPliku(QStringLiteral(ZV_DANE_PRZELEWOW "/") + QString::fromLatin1(nazwa));
}
