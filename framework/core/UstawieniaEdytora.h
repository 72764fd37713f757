#pragma once
// Editor settings of "Program.ini" (group "NaprawDefekty") that the document
// builder reads. The program entry fills them after reading the settings; the
// builder sits below the shell and only reads them here.
struct TustawieniaEdytora {
    bool WymiarRTFwers1 = false; // fit the text to the paper the old way
    bool TabeleRTFwers1 = false; // old table style: borders drawn with "|"
};

TustawieniaEdytora& UstawieniaEdytora();
