#pragma once
// The PIT options: how pictures print and how the XML export writes its
// values. The installation keeps the last ones chosen until the program closes
// (Tinstalacja::Wybory().OpcjePit); a PIT document is handed them
// (TdanePit::UzyjOpcji). The two folder settings live in "Program.ini"
// (Ustawienia.DowolneKatPit, Ustawienia.WspolnyKatPit).
struct TopcjePit {
    // Print quality.
    bool CzarnoBiale = false;  // pictures in black and white
    bool Uproszczony = false;  // the simplified drawing of a picture
    // Export.
    bool PeselPrzedNip = true;    // PESEL identifies the taxpayer when there is one
    bool PolskaGdyBrak = true;    // "POLSKA" into an empty country
    bool SpacjaPoKropce = true;   // "M.Nazwa" becomes "M. Nazwa" in county and commune
    bool BomXml = false;          // byte-order mark in XML files
    bool Pit11ZeraWF = false;     // PIT-11 "0,00" in the total of block F
    bool Pit11Stary = false;      // PIT-11 old schema "1-1E"

    bool operator==(const TopcjePit&) const = default;
};
