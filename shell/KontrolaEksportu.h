#pragma once
// Export control: the places where the program's exports leave files with
// personal data (archive, ZUS, PPK, PIT, work folders, anywhere else), shown
// one at a time in a folder tree with a file list, from which the clerk
// deletes what is no longer needed. Delete moves the chosen files to the
// trash; Shift+Delete, or a trash that refuses them, deletes them for good
// after one question. Folders are never deleted here, and a link is removed
// as a link.
#include "framework/ui/WygladFormy.h"

#include <QDialog>
#include <QStringList>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
struct TwartosciFirmy;

class TCtrlEksport : public QDialog {
public:
    // wartosci: the open firm's description values, which name its folders;
    // wspolnyKatPit: the shared folder of PIT documents from the program's settings;
    // folderRoboczy: the installation's working folder.
    TCtrlEksport(const TwartosciFirmy& wartosci, const QString& wspolnyKatPit, const QString& folderRoboczy,
                 QWidget* wlasciciel = nullptr);
    ~TCtrlEksport() override;

    QTabWidget* Strony = nullptr;
    TradioGrupa RadioCel;
    QLabel* InfoUsunFolder = nullptr;
    QLabel* InfoUsunOpis = nullptr;
    QTreeView* RzFoldery = nullptr;
    QTreeView* RzPliki = nullptr;
    QPushButton* BtnZamknij = nullptr;

    // The folder of a location; empty when it has none or it is not set.
    QString FolderCelu(int nr) const;
    // The caption of a location's button.
    static QString OpisCelu(int nr);
    // The checked location into the labels and the tree.
    void UstawCelNaKlik();
    // The folder shown in the file list.
    QString FolderPlikow() const;
    void PokazFolder(const QString& folder);
    // The selected entries of the file list.
    QStringList WybranePliki() const;
    // Deletes the selected files: to the trash, or for good.
    void UsunWybrane(bool naZawsze);
    void UsunPliki(const QStringList& pliki, bool naZawsze);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QFileSystemModel* FmodelFolderow = nullptr;
    QFileSystemModel* FmodelPlikow = nullptr;
    const TwartosciFirmy& Fwartosci;
    QString FwspolnyKatPit;
    QString FfolderRoboczy;
};

// Creates the window, shows it modally and frees it.
void StartKontrolaEksportu(QWidget* wlasciciel, const TwartosciFirmy& wartosci, const QString& wspolnyKatPit,
                           const QString& folderRoboczy);
