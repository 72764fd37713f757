#pragma once
// The ZUS RUD register of contracts for specific work: the contract data the
// clerk completes per contractor, their row checks and the CSV file
// "ZgłoszeniaRUD.csv" the insurer's RUD creator imports. Headless: the grid
// window hands its rows in.
#include "domain/RekordKadr.h"

#include <QString>
#include <vector>

// One grid row: the dates as typed ("DD.MM.YYYY") and the subject.
struct TumowaRud {
    QString zawarta, start, koniec, przedmiot;
};

// The reason a row is refused ("pusta rubryka", "błędna data", ...); empty when it passes.
QString BladUmowyRud(const TumowaRud& u);
// Every row checked in order; the first refusal shown as "Wiersz: r - reason".
bool SprawdzUmowyRud(const std::vector<TumowaRud>& umowy);
// The file's text: the title row and one row per contractor (rows end with CR LF).
// adresZ adds the correspondence address of contractors who have one.
QString TrescRud(const std::vector<TrekordKadr>& osoby, const std::vector<TumowaRud>& umowy, bool adresZ);
// Checks the rows, writes the file in the folder (UTF-8 with a byte-order mark)
// and gives its path; empty when a row was refused or the clerk would not
// replace the file already there.
QString EksportujRud(const QString& folder, const std::vector<TrekordKadr>& osoby,
                     const std::vector<TumowaRud>& umowy, bool adresZ);

inline const QString NazwaPlikuRud = QStringLiteral("ZgłoszeniaRUD.csv");
