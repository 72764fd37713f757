#pragma once
// The documents' transfer between installations: every document written to
// "DokFormat.xml", and documents of such a file taken one by one into the
// database as user documents under unique titles.
#include <QDialog>
#include <QtGlobal>
#include <memory>

class QLabel;
class QPushButton;
class TabelaPamieci;
class TmojeGrid;
class TModulBazy;
struct Tuzytkownik;
struct TsciezkiProgramu;

inline constexpr const char* PlikDokFormat = "DokFormat.xml";
// A larger "DokFormat.xml" is refused before it is read (every document of a
// database, templates included, is far smaller).
inline constexpr qint64 NajwiekszyPlikDokFormat = qint64(64) * 1024 * 1024;

// Asks for the folder (outside the installation's folders, sciezki) and writes
// the file there (the rights first).
void EksportujDokumenty(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik, const TsciezkiProgramu& sciezki);

// The documents of the file that may be taken (not the information ones),
// ordered by number and kind. A file that is refused changes nothing; the
// message names the first bad row or the missing column.
std::unique_ptr<TabelaPamieci> WczytajDokFormat(const QString& plik);

class TImportLL : public QDialog {
public:
    TImportLL(QWidget* wlasciciel, TModulBazy& baza, std::unique_ptr<TabelaPamieci> plik);
    ~TImportLL() override;

    TabelaPamieci* DSspisLokal = nullptr;
    TmojeGrid* SiatkaPliku = nullptr;
    TmojeGrid* SiatkaBazy = nullptr;
    QLabel* LabRodzaj = nullptr;
    QPushButton* BtnImportuj = nullptr;
    QPushButton* BtnZamknij = nullptr;

    void PokazOpis();
    // The current row of the file into the database as a user document.
    void Importuj();

private:
    TModulBazy& Fbaza;
    std::unique_ptr<TabelaPamieci> Fplik;
    int Fsluchacz = 0;
};

void ImportujDokumenty(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik);
