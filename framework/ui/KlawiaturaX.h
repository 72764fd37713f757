#pragma once
// Key events as an X server sends them, read the way Qt reads them (the
// server's keyboard map, the modifiers and group the event carries). For the
// few keys the program must take before Qt hands them out: Qt drops a key the
// server reported to a window that a modal window blocks, before any event
// filter sees it.
#include <QtGlobal>
#include <memory>

class QKeyEvent;

// The X window a key press or release of an xcb event (the message of a
// native event filter on the xcb platform) was reported to; 0 for any other event.
quint32 OknoKlawiszaX(const void* zdarzenie);

// Reads key events of the program's own X connection; the keyboard map is
// read from the server at the first key, and again after the server has
// said it changed.
class TklawiaturaX {
public:
    TklawiaturaX();
    ~TklawiaturaX();
    TklawiaturaX(const TklawiaturaX&) = delete;
    TklawiaturaX& operator=(const TklawiaturaX&) = delete;

    // The key event Qt would make of the xcb event; null when it is no key
    // event or the map cannot be read.
    std::unique_ptr<QKeyEvent> Klawisz(const void* zdarzenie);
    // Every event of the connection, in order: a changed map is read anew.
    void Sledz(const void* zdarzenie);

private:
    struct Tmapa;
    std::unique_ptr<Tmapa> Fmapa;
};
