#pragma once
// The program's open forms in the order they were made (Qt keeps none), the
// caption height, and moving the focus with the arrow and Enter keys.
#include "framework/core/System.h"

class QWidget;

// Records a form; UstawWygladFormy does it for every form it styles.
void DopiszForme(QWidget* forma);
// The open forms from the newest to the oldest; with tylkoUzyteczne only the
// visible ones. Forms the program never recorded follow as the oldest.
void SpisFormEkranu(TspisFormEkranu& spis, bool tylkoUzyteczne);
bool FormaNaEkranie(const QWidget* forma, bool widoczna);
// The caption bar's height: the frame above the client area of a shown
// window, else the style's title-bar metric.
int WysokoscTytulu();
// A form's key handler: Up moves the focus back, Down and Enter forward;
// the key then becomes 0 (consumed). Other keys are left as they are.
void KlawiszPrzejscia(QWidget* forma, int& klawisz);
