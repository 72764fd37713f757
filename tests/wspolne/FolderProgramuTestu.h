#pragma once
// The process's program folder (FolderProgramu) for one scope of a test, found
// the way the start finds it: UstalFolderProgramu with $ZORVANT_DIR naming the
// folder given. The destructor puts back both the variable and the
// environment as they were, so nothing leaks into the next test.
//
//     TfolderProgramuTestu program(katalog.path());
#include "Podmiana.h"
#include "framework/core/System.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class [[nodiscard]] TfolderProgramuTestu {
public:
    explicit TfolderProgramuTestu(const QString& folder)
        : Fbyla(qEnvironmentVariableIsSet(kZmienna)), Fzmienna(qgetenv(kZmienna)), Ffolder(FolderProgramu)
    {
        qputenv(kZmienna, folder.toLocal8Bit());
        Ffolder.Zmien(UstalFolderProgramu());
    }
    ~TfolderProgramuTestu()
    {
        if (Fbyla)
            qputenv(kZmienna, Fzmienna);
        else
            qunsetenv(kZmienna);
    }
    TfolderProgramuTestu(const TfolderProgramuTestu&) = delete;
    TfolderProgramuTestu& operator=(const TfolderProgramuTestu&) = delete;

private:
    static constexpr const char* kZmienna = "ZORVANT_DIR";
    bool Fbyla;
    QByteArray Fzmienna;
    Tpodmiana<QString> Ffolder;
};
