#pragma once
// The payments grid of the list and set boards: each window chooses its
// columns and their order; the titles come from the payment-column table, so
// both grids show a field alike.
#include "framework/ui/MojeGrid.h"

#include <span>

// Grid columns for the named payment fields, each titled by the table's short
// caption or, without one, by the field's label. A name the table does not
// know raises.
std::vector<TkolumnaSiatki> KolumnySiatkiWyplat(std::span<const char* const> pola);
