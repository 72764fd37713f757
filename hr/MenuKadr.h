#pragma once
// The HR board's menu bar and tool bar: the base's actions and the HR ones,
// with the captions the menus give them. TKADforma::UstawMenu and the frame
// its reports share (TKADforma::RamkaDruku) are defined beside the tables.
#include "shell/MenuPlanszy.h"

const std::vector<TopisMenuPlanszy>& MenuKadr();
const std::vector<const char*>& PasekKadr();
