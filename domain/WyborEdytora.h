#pragma once

// The page setup's editor switches and the spelling check's, kept for the
// run only (never saved). The installation keeps the session's ones
// (Tinstalacja::Wybory()); a board hands them to its editor, an editor not
// handed them keeps its own.
struct TwyborEdytora {
    // The working table mode: no vertical lines, much faster long printouts.
    bool TrybTabelRoboczych = false;
    // Documents of the record boards that carry no left margin get 7 mm.
    bool DodawajLewyMargines = true;
    // The document editor's spelling check ("Sprawdzaj pisownię").
    bool SprawdzajPisownie = false;

    bool operator==(const TwyborEdytora&) const = default;
};
