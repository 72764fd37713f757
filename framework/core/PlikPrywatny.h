#pragma once
// Files with personal or pay data (exports, statutory files) are created
// readable by their owner alone.
#include <QString>

// When the file does not exist yet, creates it empty with mode 0600, so that
// the QSaveFile writing it next keeps that mode. True when it was created here
// (the caller removes it again when the write fails). A link in its place is
// not followed.
bool UtworzPlikPrywatny(const QString& sciezka);
