#pragma once
// The help viewer's start: title, one copy per user, the window style of
// "Program.ini"; then the program entry that Lumidoc's main() calls.
#include <QLockFile>
#include <QString>
#include <memory>

// The help set the viewer shows: the program folder's own "Lumidoc.idx"
// when it has one, else the built-in set.
QString FolderZestawuPomocy(const QString& folderProgramu);
inline constexpr const char* NazwaSpisuPomocy = "Lumidoc.idx";
// The refusal of a second copy.
inline constexpr const char* TekstDrugiejKopiiPomocy =
    "!Program został wcześniej uruchomiony|Nie można uruchomić kopii programu  !";

// The refusal when this user's help channel cannot be trusted or opened.
QString TekstBleduKanaluPomocy(const QString& powod);

// False (after its message) when the program must end: another copy runs,
// or the window style cannot be applied. The lock is held by blokada.
bool StartPomocy(std::unique_ptr<QLockFile>& blokada);

int UruchomLumidoc(int& argc, char** argv);
