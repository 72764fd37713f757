#pragma once
// The stored settings texts, edited as they stand (no syntax test, behind a
// warning), and the replacement of the PIT documents from a folder listed by
// "Pit_lista.txt".
#include "framework/ui/WygladFormy.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class TModulBazy;
struct Tuzytkownik;
struct TdaneInternet;

// Reads the folder's list, checks every line, reads every file as its kind
// (the INI text parsed, with a section the program reads; a page as a PNG
// picture) and only then replaces the documents, all in one transaction;
// returns how many were replaced. Any refusal (EMojeBledy, "X" text naming
// the file and its fault) leaves every document as it was.
int WymienDokumentyPit(TModulBazy& baza, const QString& folder);

class TdokumIni : public QDialog {
public:
    // folderRoboczy: the installation's working folder, where the text is
    // edited; internet: its mail and web addresses (kept by address).
    TdokumIni(QWidget* wlasciciel, TModulBazy& baza, bool prawoZapisu, const QString& folderRoboczy,
              const TdaneInternet& internet);

    QGroupBox* GrupaDokumentow = nullptr;
    TradioGrupa rgDokument;
    QPushButton* BtnEdytor = nullptr;
    QPushButton* BtnWymienPit = nullptr;
    QPushButton* BtnZamknij = nullptr;

    // The chosen settings text in the editor, stored back when asked to. A
    // text another workstation stored while the editor was open is not
    // overwritten: nothing is stored, the clerk is told and the edited text
    // is on the clipboard.
    void Edytuj();
    void WymienPit();

private:
    TModulBazy& Fbaza;
    QString FfolderRoboczy;
    const TdaneInternet& Finternet;
};

void EdytujOpisyIni(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik, const QString& folderRoboczy,
                    const TdaneInternet& internet);
