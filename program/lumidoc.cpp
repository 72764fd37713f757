// Lumidoc, the help viewer: everything lives in the viewer's library.
#include "help_viewer/StartPomocy.h"

int main(int argc, char** argv)
{
    return UruchomLumidoc(argc, argv);
}
