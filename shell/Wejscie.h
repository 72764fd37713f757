#pragma once
// The program's entry, shared by the executable and its tests: the
// application object, the framework's services, the single-instance guard,
// the start and the main window, then the event loop. The libraries'
// installers run before it (they fill the hooks it reaches).
int UruchomZorvant(int& argc, char** argv);

// The application object's own settings, the first step of the entry: the
// name, staying alive between windows, Qt's own texts in Polish.
void PrzygotujAplikacje();
