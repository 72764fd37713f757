#pragma once
// The boxes of a PIT document in the controls of its edit window: a plain
// edit, a check box, an amount box and a decimal box are bound to the box
// named by the control's name without its kind prefix ("Edit12" to box 12,
// "CheckBox7A" to square 7A, "okienkoZloty29" to box 29).
class QWidget;
class TdanePit;

inline constexpr int PolaPokaz = 1; // boxes into the controls; anything else reads them back

void PolaFormyPit(int kierunek, QWidget* okno, TdanePit& dane);
