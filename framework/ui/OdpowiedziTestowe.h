#pragma once
// Test aid: when the environment variable ZORVANT_ODPOWIEDZI names a file,
// its lines are the answers of the program's questions and dialogs, taken in
// order. Each answer goes through the dialog's own controls and checks, and
// every message text is echoed on standard error. Nothing is read otherwise.
#include <QString>

class TuslugaKomunikatow;

// True when an answers file is in use.
bool OdpowiedziTestoweWlaczone();
// The next answer for the named place (echoed on standard error); false when
// the aid is off or the answers ran out.
bool NastepnaOdpowiedz(const QString& miejsce, QString& odpowiedz);
// Drops the loaded answers (tests change the variable between cases).
void ZapomnijOdpowiedziTestowe();

// The message service that answers from the file and passes on to the given
// one when no answer is left; installed by the program entry when the aid is on.
TuslugaKomunikatow* UslugaOdpowiedziTestowych(TuslugaKomunikatow* dalej);
// The button code of an answer word ("OK", "Anuluj", "Tak", "Nie", ...), 0 when unknown.
int KodOdpowiedzi(const QString& slowo);
