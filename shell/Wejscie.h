#pragma once
// The program's entry, shared by the executable and its tests: the
// application object, the framework's services, the single-instance guard,
// the start and the main window, then the event loop. The libraries'
// installers run before it (they fill the hooks it reaches).
int UruchomZorvant(int& argc, char** argv);
