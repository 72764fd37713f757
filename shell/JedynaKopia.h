#pragma once
// One running copy per user and program folder: a lock file in the program
// folder and this user's local channel named after the main window's class
// (KanalyLokalne.h). A crashed copy's lock and socket do not block the next
// start; a channel place that another user could have prepared does.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <memory>

class TjedynaKopia {
public:
    // Creates the program folder (owner-only) when missing, then takes both.
    explicit TjedynaKopia(const QString& folderProgramu);
    bool Zajeta() const { return !Fwolna; }
    // The message to show when Zajeta(): another copy runs, or the channel's
    // place cannot be trusted (the reason named).
    QString Odmowa() const { return Fodmowa; }
    static QString NazwaSerwera();
    static const char* TekstOdmowy(); // the refusal of a second copy

private:
    std::unique_ptr<QLockFile> Fblokada;
    QLocalServer Fserwer;
    bool Fwolna = false;
    QString Fodmowa;
};
