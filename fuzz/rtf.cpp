// The RTF reader over any bytes, then the writer's promise: what it wrote
// reads back and is written again as the same bytes.
#include "WspolneFuzz.h"

#include "framework/core/KodekRtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QByteArray wejscie = Bajty(dane, rozmiar);
    JestRtf(wejscie);
    QTextDocument dokument;
    WczytajRtf(dokument, wejscie);
    // Read again at a cursor inside what was read: the selection is replaced.
    QTextCursor kursor(&dokument);
    kursor.setPosition(dokument.characterCount() / 2);
    kursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    CzytajRtf(kursor, wejscie.left(wejscie.size() / 2));

    const QByteArray zapis = ZapiszRtf(dokument);
    QTextDocument ponownie;
    WczytajRtf(ponownie, zapis);
    const QByteArray drugi = ZapiszRtf(ponownie);
    if (drugi != zapis) {
        std::fprintf(stderr, "Zapis RTF nie wraca tymi samymi bajtami:\n%s\npo ponownym odczycie:\n%s\n",
                     zapis.constData(), drugi.constData());
        std::abort();
    }
    return 0;
}
