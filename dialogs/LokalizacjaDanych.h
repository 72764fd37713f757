#pragma once
// The start-up choice between local data and one of the network data
// folders. The caller hands the folders over and reads the result: the
// dialogs do not read the program's settings.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class QRadioButton;

class TdlgUserLAN : public QDialog {
public:
    // foldery: the non-blank network folders, the first one preselected.
    TdlgUserLAN(QWidget* wlasciciel, const QStringList& foldery);

    QRadioButton* rbLanNie;
    QRadioButton* rbLanTak;
    QComboBox* Fcombo;
    QPushButton* BtnOk;
    QPushButton* BtnAnuluj;

    // The results: the chosen folder (empty: local work) and the continue flag.
    QString Ffolder;
    bool Fdalej = false;

    void Ok();
    void Anuluj();
    // A test aid's answer: "lokalnie", "siec:<n>" (the n-th folder, from 0) or "anuluj".
    void Odpowiedz(const QString& odpowiedz);
};

// The continue flag: false when the clerk cancelled the start. folder is the
// chosen network folder, empty for local work.
bool WybierzLokalizacjeDanych(const QStringList& foldery, QString& folder);
