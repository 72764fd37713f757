#pragma once
#include <QMargins>
#include <QSize>

// The smallest screen the program is made for: every window a test shows must
// lie wholly on it, frame included, when it opens (the widget kit fails a
// test whose window does not).
inline constexpr QSize EkranMinimalny(1366, 768);
// The frame taken where the platform tells none: the title bar and borders of
// a usual window manager.
inline constexpr QMargins RamkaZalozona(4, 30, 4, 4);
