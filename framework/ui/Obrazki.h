#pragma once
// The program's picture collections. Every number shows a real picture taken
// from one table: an icon of the desktop's theme when it has one, else an
// icon of the widget style, else a simple picture drawn here. Large pictures
// (wallpapers, style previews, badges, the welcome picture) are drawn.
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// What a picture shows when neither the theme nor the style has it.
enum class Trysunek {
    Kafelek,        // a tile with a short caption (the number when none)
    Zegar,          // clock with hands (icons)
    Tarcza,         // clock face without hands: the clocks draw their own
    Kalendarz,
    Kalkulator,
    Koperta,        // mail
    PoleWyboru,     // unticked box
    PoleZaznaczone, // ticked box
    PoleJasne,      // ticked box of the light styles
    Kopiuj,
    Wklej,
    Wytnij,
    Cofnij,
    Calosc,         // select all
    Olowek,         // edit mode
    Klawisz,        // calculator key face
    Napis,          // framed caption (badges, PIT forms, wizards)
    Tapeta,         // wallpaper of a style: its gradient
    Podglad,        // a sample window rendered in a style
    Witamy          // the welcome picture
};

struct TopisObrazka {
    QString nazwa;
    QString motyw;      // icon-theme name, empty for none
    int standard = -1;  // QStyle::StandardPixmap, -1 for none
    Trysunek rysunek = Trysunek::Kafelek;
    QString napis;      // caption of a tile, key or badge
    int styl = 0;       // TstylAplikacji of a wallpaper or preview
};

class TkolekcjaObrazow {
public:
    TkolekcjaObrazow(QString nazwa, QSize rozmiar, std::vector<TopisObrazka> obrazki);

    const QString& Nazwa() const { return Fnazwa; }
    int Count() const { return int(Fobrazki.size()); }
    QSize Rozmiar() const { return Frozmiar; }
    QString NazwaObrazka(int nr) const;
    const TopisObrazka* Opis(int nr) const;
    // Picture nr at the given size (the collection's own when empty); a null
    // pixmap for a number outside the collection.
    QPixmap Obrazek(int nr, QSize rozmiar = QSize()) const;
    QIcon Ikona(int nr) const;
    // Where the picture came from: "motyw", "styl" or "rysunek".
    QString Zrodlo(int nr, QSize rozmiar = QSize()) const;

private:
    QString Fnazwa;
    QSize Frozmiar;
    std::vector<TopisObrazka> Fobrazki;
    // Pictures drawn so far, by number and size; images, since the
    // collections outlive the application object.
    mutable QHash<QString, QImage> Fgotowe;
};

// A square list of pictures over a collection, all in order.
struct TlistaObrazow {
    const TkolekcjaObrazow* kolekcja = nullptr;
    int rozmiar = 16;
    int Count() const { return kolekcja ? kolekcja->Count() : 0; }
    QPixmap Obrazek(int nr) const { return kolekcja ? kolekcja->Obrazek(nr, QSize(rozmiar, rozmiar)) : QPixmap(); }
    QIcon Ikona(int nr) const { return QIcon(Obrazek(nr)); }
};

// The collections, made once and shared by both modules.
namespace Obrazki {
const TkolekcjaObrazow& IkoRozmaite();  // icIkoRozmaite
const TkolekcjaObrazow& IkoApli32();    // icIkoApli32
const TkolekcjaObrazow& IkoSys32();     // icIkoSys32
const TkolekcjaObrazow& IkoApli16();    // icIkoApli16
const TkolekcjaObrazow& IkoKalkul();    // icIkoKalkul
const TkolekcjaObrazow& IkonyForm();    // icKolekcjaIkonForm
const TkolekcjaObrazow& AKLZ();         // icKolekcja_AKLZ
const TkolekcjaObrazow& PIT();          // icKolekcjaPIT
const TkolekcjaObrazow& Filtra();       // icKolekcjaFiltra
const TkolekcjaObrazow& Tapety();       // icKolekcjaTapet
const TkolekcjaObrazow& Schematy();     // icKolekcjaSchem
const TkolekcjaObrazow& Wizard();       // icKolekcjaWizard
const TkolekcjaObrazow& Witamy();       // icKolekcjaWitamy
// Every collection, for the modules' lists and the tests.
std::vector<const TkolekcjaObrazow*> Wszystkie();
} // namespace Obrazki

// Picture numbers of the form icons that the program names.
enum : int {
    nrIkonyEdycja = 4,
    nrIkonyWytnij = 30,
    nrIkonyKopiuj = 31,
    nrIkonyWklej = 32,
    nrIkonyCalosc = 33,
    nrIkonyCofnij = 36,
    nrIkonyKalendarz = 76,
    nrIkonyKalkulator = 77,
    nrIkonyZegar = 78,
    nrIkonyOdsetki = 79,
    nrIkonyMail = 174,
    nrIkonyPole = 216,
    nrIkonyPoleZaznaczone = 218,
    nrIkonyPoleJasne = 219
};

// The 19-pixel form icons (SpisIkonForm) at the size of the current screen.
QIcon IkonaFormy(int nr);
QPixmap ObrazekFormy(int nr, int rozmiar);
