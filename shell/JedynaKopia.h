#pragma once
// One running copy per user and program folder: a lock file in the program
// folder and a local server named after the main window's class and the user.
// A crashed copy's lock and socket do not block the next start.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <memory>

class TjedynaKopia {
public:
    // Creates the program folder (owner-only) when missing, then takes both.
    explicit TjedynaKopia(const QString& folderProgramu);
    bool Zajeta() const { return !Fwolna; }
    static QString NazwaSerwera();
    static const char* TekstOdmowy(); // the refusal message

private:
    std::unique_ptr<QLockFile> Fblokada;
    QLocalServer Fserwer;
    bool Fwolna = false;
};
