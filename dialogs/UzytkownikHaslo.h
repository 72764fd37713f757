#pragma once
// The user name and password box of the login.
#include <QString>

class QWidget;

// True on "Ok" with both fields filled; the texts as typed. The password is
// never logged, shown or copied.
bool PodajUzytkownikaHaslo(QWidget* wlasciciel, QString& uzytkownik, QString& haslo, QChar maska,
                           bool pokazUzytkownika, bool uzytkownikDuze, bool hasloDuze);
