#pragma once
// Printouts and forms name Windows faces (Arial, Times New Roman, Courier New,
// Tahoma). At start the program substitutes metric-compatible faces for them,
// so that widths, wraps and line steps match what the layouts were made for.
#include <QString>

// Called once at start, by the program and by the tests; repeating it is harmless.
void PodstawCzcionkiZastepcze();
// The face that stands in for a Windows face (the name itself for others).
QString CzcionkaZastepcza(const QString& nazwa);
