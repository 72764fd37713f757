#pragma once
// The initial load of an empty firm's personnel records from a CSV file:
// either the fixed layout exported from the insurer's payer database (kind
// 1) or a private file whose columns the clerk associates with HR fields
// (kind 2, associations kept in a ".ini" file beside it). Every line becomes
// one person; the persons are built in memory and written in one
// transaction, all or nothing.
#include "database/ParamKadry.h"
#include "domain/RekordKadr.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TKADforma;

// One row of the association table: the field's number in a kind-1 file (0
// none), the HR field's title and the grid's remark.
struct TprzypisanieCsv {
    int nrQuorvex;
    const char* tytul;
    const char* uwaga;
};
inline constexpr int IleWierszyPrzypisan = 74;
const std::array<TprzypisanieCsv, IleWierszyPrzypisan>& TabelaPrzypisanCsv();

// A trimmed text in capitals rebuilt word by word: lower case with the first
// letter capital, except a word of the letters I, V and X alone (a Roman
// numeral). A text holding any lower-case letter stays as it is.
QString WielkoscLiterCsv(const QString& tekst);

// The lines of a file and their fields.
class TserwisCsv {
public:
    // Each trimmed line gets a closing ";"; every line must have as many
    // fields as the first. Raises the CSV error naming the line; more than
    // NajwiecejOsobCsv lines are refused before any is split.
    void Przygotuj(const QStringList& linie);
    int FileLin() const { return FileLinii; }
    int IlePol() const { return FilePol; }
    // Field k (1-based) of line n (1-based); past the last one: the CSV error.
    QString Pole(int n, int k) const;
    // The fields of a text line (public for the tests of the reader).
    static QStringList Rozbij(const QString& linia, int nrLinii);
    // "Błąd pliku CSV - wiersz n  pole k - " and the text, as EMojeBledy.
    [[noreturn]] static void Blad(int n, int k, const QString& tekst);

private:
    // The fields of every line one after another in one text: field k of
    // line n spans Fgranice[i] .. Fgranice[i + 1], i = (n - 1) * FilePol + k - 1.
    // One text and its offsets keep a large file small in memory.
    QString Fpola;
    std::vector<qsizetype> Fgranice;
    int FileLinii = 0;
    int FilePol = 0;
};

// A larger file is refused before it is read (some hundred thousand persons fit).
inline constexpr qint64 NajwiekszyPlikCsvKadr = qint64(64) * 1024 * 1024;
// The most persons one import builds in memory; a file of more lines is refused.
inline constexpr int NajwiecejOsobCsv = 200'000;

// The associations file: the field number of each grid row, ";" after each.
// The read failure is shown and gives false; an entry that is not a number,
// or a file without a number for every row (empty, cut short), raises
// EMojeBledy naming the file and the row or line; numery changes only when
// the whole file reads.
inline constexpr qint64 NajwiekszyPlikSkojarzen = qint64(1) * 1024 * 1024;
bool CzytajSkojarzeniaCsv(const QString& plik, std::array<int, IleWierszyPrzypisan>& numery);

// Options of a build.
struct TopcjeImportuCsv {
    bool quorvex = false;    // kind 1
    bool duzaPierwsza = true; // the case rule
    bool rokPierwszy = true; // kind 2 dates: year, month, day
    std::array<int, IleWierszyPrzypisan> numery{}; // the field number of each row, 0 none
};

// The persons of the file, their distinguishing marks raised for namesakes.
// Raises the first error, naming line and field. dalej, when given, is asked
// after each line; false stops the build (the result is then incomplete).
TPaczkaKadrowa ZbudujOsobyCsv(const TserwisCsv& s, const TopcjeImportuCsv& o,
                              const std::function<bool(int linia)>& dalej = {});

class TKadImpCsv : public QDialog {
    Q_OBJECT
public:
    TKadImpCsv(QWidget* wlasciciel, const TparamKadry& param);

    QTabWidget* Strony = nullptr;
    QComboBox* ComboPlik = nullptr;
    QLineEdit* EdyPlik = nullptr;
    QCheckBox *cb1szaDuza = nullptr, *cbDatyDMR = nullptr, *cbSepDecStd = nullptr;
    QTableWidget* GridPola = nullptr;
    QPushButton *BtnImport = nullptr, *BtnZapisz = nullptr, *BtnWczytaj = nullptr, *BtnAnuluj = nullptr;

    void WykonajImport();
    void ZapiszSkojarzenia();
    void WczytajSkojarzenia();
    QString PlikSkojarzen() const;

private:
    // The pages: the file and its kind, the data format, the field numbers.
    void StronaOgolna();
    void StronaFormatu();
    void StronaPol();
    void ZmianaRodzaju();
    QString SprawdzSciezke() const;
    TparamKadry Fparam;
};

// The dialog over the spare HR module; true when the persons were written.
bool StartImportCsv(QWidget* wlasciciel, const TparamKadry& param);
// The HR board's "Import danych z pliku CSV".
void ImportCsvKadr(TKADforma& p);
