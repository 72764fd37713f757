#pragma once
// The help request between Zorvant and its help viewer Lumidoc, the one unit
// both programs link. The viewer listens on a local server named
// NazwaSerweraPomocy() (this user's channel, see KanalyLokalne.h) and greets every connection with
// PowitaniePomocy() and a line end. A client then writes one UTF-8 line,
// "TOPIC <n>" or "CLOSE", and never waits for an answer.
#include <QString>
#include <functional>

class QWidget;

inline constexpr const char* KlasaPomocy = "TQuorvexHelperXP";
inline constexpr const char* NazwaPlikuPomocy = "Lumidoc";
// Topic that asks for nothing.
inline constexpr int TematBezPomocy = 9999;

QString NazwaSerweraPomocy();  // the channel's full path: class + user id
QString PowitaniePomocy();     // the viewer's caption
QByteArray LiniaTematu(int temat);
QByteArray LiniaZamkniecia();

// Starts the viewer; false and a Polish text when it could not be started.
// By default Lumidoc from the running executable's folder; tests replace it.
using TstartPomocy = std::function<bool(QString& blad)>;
extern TstartPomocy HakStartuPomocy;
// Longest wait for a started viewer (ms).
extern int CzasStartuPomocy;

// Asks the viewer for the topic (9999 nothing, negative as 0), starting it
// when none answers; a failed start is shown and ends with the silent abort.
void PokazPomoc(int temat);
// Asks a running viewer to close; nothing when none greets correctly.
void ZamknijPomoc();

// Help topic of a window, read by F1 (the framework's help hook).
void UstawTematPomocy(QWidget* okno, int temat);
int TematPomocy(const QWidget* okno); // of the window or its nearest parent; -1 none
// F1 in any window asks for its topic (windows without one ask for nothing).
void ZainstalujKlawiszPomocy();
