#include "payroll_lists/SiatkaWyplat.h"

#include "database/WierszWyplaty.h"
#include "framework/core/Bledy.h"

std::vector<TkolumnaSiatki> KolumnySiatkiWyplat(std::span<const char* const> pola)
{
    std::vector<TkolumnaSiatki> kolumny;
    kolumny.reserve(pola.size());
    for (const char* pole : pola) {
        TkolumnaSiatki c;
        c.pole = QString::fromLatin1(pole);
        const TkolumnaWyplaty* k = KolumnaWyplaty(c.pole);
        if (!k)
            throw EMojeBledy(QStringLiteral("Siatka wypłat: nieznane pole \"%1\"").arg(c.pole));
        if (k->naglowek)
            c.tytul = QString::fromUtf8(k->naglowek); // empty: the grid shows the field's label
        kolumny.push_back(c);
    }
    return kolumny;
}
