#pragma once
// The template editor: the system and user documents of the technical
// database in a grid, each edited in the window's own editor over a work
// file and stored back when the clerk says so. The grid, its labels and the
// work-file editing serve the other document windows too.
#include "database/OpisDokumentu.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class TmojeGrid;
class TModulBazy;
struct Tuzytkownik;
struct TdaneInternet;

// The work file of a document edited under that title: in the work folder
// (the installation's, TsciezkiProgramu::FolderRoboczy),
// named from the title's letters, digits, spaces, "-" and "_" only; a name
// that would still lie outside the folder is refused (EMojeBledy).
QString PlikRoboczyDokumentu(const QString& folderRoboczy, const QString& tytul, const QString& ext);

// Opens the contents in an editor window over the work file, maximised and
// modal. True when the text was changed and the clerk chose to store it;
// tresc then holds the new contents (as the work file has them). internet:
// the installation's mail and web addresses for the editor's help menu.
bool EdytujTrescRobocza(QWidget* wlasciciel, const QString& folderRoboczy, const TdaneInternet& internet,
                        const QString& tytul, const QString& ext, bool notatnik, int rozmiarFontu, QStringList& tresc);
// A save refused because another workstation stored the document while the
// editor was open: the edited text goes to the clipboard, and the clerk is
// told so.
void OdmowaZapisuTresci(QWidget* wlasciciel, const QString& tytul, const QStringList& tresc);

// A grid over the document list of the technical database's module, with
// its number and title columns.
TmojeGrid* SiatkaDokumentow(QWidget* rodzic, TModulBazy& baza);
// Runs pokaz now and whenever the document list moves or is reloaded, while
// the window lives; the list is closed with the window.
void SledzSpisDokumentow(QWidget* okno, TModulBazy& baza, const std::function<void()>& pokaz);
// The kind of the list's current document: a user one in green.
void OpiszRodzajDokumentu(QLabel* etykieta, bool uzytkownika, const QString& systemowy, bool pogrubiony);

class TOpisSzablony : public QDialog {
public:
    // folderRoboczy: the installation's working folder, where documents are
    // edited; internet: its mail and web addresses (kept by address).
    TOpisSzablony(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu, const QString& folderRoboczy,
                  const TdaneInternet& internet);

    TmojeGrid* Siatka = nullptr;
    QLabel* LabNumer = nullptr;
    QLabel* LabRodzaj = nullptr;
    QPushButton* BtnEdycja = nullptr;
    QPushButton* BtnZamknij = nullptr;

    void PokazOpis();
    // Edits the current document and stores it back when asked to.
    void Edytuj();

private:
    TModulBazy& Fbaza;
    QString FfolderRoboczy;
    const TdaneInternet& Finternet;
};

void EdytujSzablony(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik, const QString& folderRoboczy,
                    const TdaneInternet& internet);
