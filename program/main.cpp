// Zorvant: the libraries fill their hooks, then the shell runs the program.
#include "program/Instalatory.h"
#include "shell/Wejscie.h"

int main(int argc, char** argv)
{
    ZainstalujBiblioteki();
    return UruchomZorvant(argc, argv);
}
