#include "shell/HakiDokumentow.h"

#include "framework/core/KodekRtf.h"

#include <QTextCursor>
#include <QTextDocument>

ThakiDokumentowListy& HakiDokumentowListy()
{
    static ThakiDokumentowListy h;
    return h;
}

ThakiListDlaKadr& HakiListDlaKadr()
{
    static ThakiListDlaKadr h;
    return h;
}

void WytnijCzescUmowy(QTextDocument& d, int wybor)
{
    if (wybor != 1 && wybor != 2)
        return;
    // The last break: a contract whose text runs over a page keeps every page.
    const QTextCursor znacznik = d.find(ZnacznikNowejStrony, d.characterCount(), QTextDocument::FindBackward);
    if (znacznik.isNull())
        return;
    QTextCursor c(&d);
    c.beginEditBlock();
    if (wybor == 1) {
        c.setPosition(znacznik.selectionStart());
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
        c.setPosition(znacznik.selectionEnd());
        // The break's own paragraph end goes with it.
        if (c.atBlockEnd() && !c.atEnd())
            c.movePosition(QTextCursor::NextCharacter);
        c.setPosition(0, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    c.endEditBlock();
}
