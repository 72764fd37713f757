#include "database/Technika.h"

#include "database/ModulSkladn.h"

Ttechnika::Ttechnika() = default;

Ttechnika::~Ttechnika() = default;

TModulSkladn* Ttechnika::UstawModulSkladn(std::unique_ptr<TModulSkladn> modul)
{
    FmodulSkladn = std::move(modul);
    return FmodulSkladn.get();
}
