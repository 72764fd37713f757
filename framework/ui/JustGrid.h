#pragma once
// The string grid configured by per-column code strings: the kind of value
// (C text, D date, F decimal, I integer, Z amount), widths and character
// limits, justification, font and background colour codes, read-only
// columns. Cells are edited in place with a key filter of the column's kind,
// checked and normalised when the edit ends; an invalid cell keeps the clerk
// ("Niepoprawna wartość") until it is mended or Esc gives the old text back.
//
// Indexes count the fixed rows and columns: row 0 is the title row and
// column 0 the fixed column when there are such. They are shown as the
// table's headers, so they stay in view while scrolling (at most one of each).
#include <QColor>
#include <QPointer>
#include <QTableWidget>
#include <array>
#include <functional>

class TjustGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(QString XkolRodzaj READ XkolRodzaj WRITE setXkolRodzaj)
    Q_PROPERTY(QString XkolSzerok READ XkolSzerok WRITE setXkolSzerok)
    Q_PROPERTY(QString XkolSzerZn READ XkolSzerZn WRITE setXkolSzerZn)
    Q_PROPERTY(QString XkolTytuly READ XkolTytuly WRITE setXkolTytuly)
    Q_PROPERTY(QString XkolWarCel READ XkolWarCel WRITE setXkolWarCel)
    Q_PROPERTY(QString XkolJustuj READ XkolJustuj WRITE setXkolJustuj)
    Q_PROPERTY(bool XkolJustBL READ XkolJustBL WRITE setXkolJustBL)
    Q_PROPERTY(QString XkolKolory READ XkolKolory WRITE setXkolKolory)
    Q_PROPERTY(QString XkolPapier READ XkolPapier WRITE setXkolPapier)
    Q_PROPERTY(QString XkolReOnly READ XkolReOnly WRITE setXkolReOnly)
    Q_PROPERTY(QString XnagJustuj READ XnagJustuj WRITE setXnagJustuj)
    Q_PROPERTY(QString XnagKolory READ XnagKolory WRITE setXnagKolory)
    Q_PROPERTY(int XnagHfontu READ XnagHfontu WRITE setXnagHfontu)
    Q_PROPERTY(int XnagWysoko READ XnagWysoko WRITE setXnagWysoko)
    Q_PROPERTY(bool XautoKolory READ XautoKolory WRITE setXautoKolory)
    Q_PROPERTY(int XautoFixKolor READ XautoFixKolor WRITE setXautoFixKolor)
    Q_PROPERTY(int XautoGradient READ XautoGradient WRITE setXautoGradient)
    Q_PROPERTY(bool XautoFixLinie MEMBER FautoFixLinie)
    Q_PROPERTY(bool Xkol0grad MEMBER Fkol0grad)
    Q_PROPERTY(bool XkolError MEMBER FkolError)
    Q_PROPERTY(bool XkolErrMsg MEMBER FkolErrMsg)
public:
    // (Acol, Arow, the normalised text, OK): clearing OK refuses the value.
    using TtestujCelke = std::function<void(int Acol, int Arow, const QString& cela, bool& OK)>;
    static constexpr int TylkoCzytaj = -2147483647;

    explicit TjustGrid(QWidget* rodzic = nullptr);

    // Sizes with the fixed ones counted (0 or 1 each).
    void UstawWymiary(int kolumn, int wierszy, int stalychKolumn = 1, int stalychWierszy = 1);
    int ColCount() const { return columnCount() + FstaleKol; }
    int RowCount() const { return rowCount() + FstaleWier; }
    int FixedCols() const { return FstaleKol; }
    int FixedRows() const { return FstaleWier; }
    QString Cells(int x, int y) const;
    void setCells(int x, int y, const QString& tekst);
    int SzerokoscKolumny(int x) const;
    void UstawSzerokoscKolumny(int x, int w);
    int WysokoscWiersza(int y) const;
    int DomyslnaWysokosc() const;

    QString XkolRodzaj() const { return FkolRodzaj; }
    void setXkolRodzaj(const QString& w);
    QString XkolSzerok() const { return FkolSzerok; }
    void setXkolSzerok(const QString& w);
    QString XkolSzerZn() const { return FkolSzerZn; }
    void setXkolSzerZn(const QString& w);
    QString XkolTytuly() const { return FkolTytuly; }
    void setXkolTytuly(const QString& w);
    QString XkolWarCel() const { return FkolWarCel; }
    void setXkolWarCel(const QString& w);
    QString XkolJustuj() const { return FkolJustuj; }
    void setXkolJustuj(const QString& w) { FkolJustuj = w.toUpper(); viewport()->update(); }
    bool XkolJustBL() const { return FkolJustBL; }
    void setXkolJustBL(bool w) { FkolJustBL = w; viewport()->update(); }
    QString XkolKolory() const { return FkolKolory; }
    void setXkolKolory(const QString& w) { FkolKolory = w.toUpper(); viewport()->update(); }
    QString XkolPapier() const { return FkolPapier; }
    void setXkolPapier(const QString& w) { FkolPapier = w.toUpper(); viewport()->update(); }
    QString XkolReOnly() const { return FkolReOnly; }
    void setXkolReOnly(const QString& w) { FkolReOnly = w; }
    QString XnagJustuj() const { return FnagJustuj; }
    void setXnagJustuj(const QString& w) { FnagJustuj = w.toUpper(); }
    QString XnagKolory() const { return FnagKolory; }
    void setXnagKolory(const QString& w) { FnagKolory = w.toUpper(); }
    int XnagHfontu() const { return FnagHfontu; }
    void setXnagHfontu(int w);
    int XnagWysoko() const { return FnagWysoko; }
    void setXnagWysoko(int w);
    bool XautoKolory() const { return FautoKolory; }
    void setXautoKolory(bool w);
    int XautoFixKolor() const { return FautoFixKolor; }
    void setXautoFixKolor(int w);
    int XautoGradient() const { return FautoGradient; }
    void setXautoGradient(int w);
    QColor Xkolor(QChar kod) const; // G .. K
    void setXkolor(QChar kod, const QColor& k);
    bool XkolError() const { return FkolError; }
    bool XkolErrMsg() const { return FkolErrMsg; }
    bool XautoFixLinie() const { return FautoFixLinie; }
    bool Xkol0grad() const { return Fkol0grad; }
    TtestujCelke OnXtestujCelke;

    QString WydajCelki(int x, int y, int ile) const;
    QString WydajWiersz(int y) const { return WydajCelki(0, y, ColCount()); }
    void LadujCelki(int x, int y, int ile, const QString& celki, bool ZeroTak);
    void LadujWiersz(int y, const QString& wiersz, bool ZeroTak) { LadujCelki(0, y, ColCount(), wiersz, ZeroTak); }
    int CelaInt(int x, int y, int n = TylkoCzytaj);
    double CelaFlo(int x, int y, double f = TylkoCzytaj);
    double CelaZlo(int x, int y, double f = TylkoCzytaj);
    double CelaDat(int x, int y, double d = TylkoCzytaj);
    // Draws S as a data cell of (Acol, Arow); -999 leaves a colour as the painter has it.
    void PiszCelke(QPainter& p, const QString& S, const QRect& Rcelki, int Acol, int Arow, int KolorFontu = -999,
                   int KolorCelki = -999);
    void PiszCelke(QPainter& p, const QString& S, const QRect& Rcelki, int Acol, int Arow, const QColor& font,
                   const QColor& tlo);
    void DopasujWysokoscCel();
    void UkryjPodswietlenie();
    void Przeladujkolory();

    // For the editor and the painting.
    QChar Rodzaj(int x) const;
    int MaksZnakow(int x) const;
    bool TylkoOdczytKolumny(int x) const { return x >= 0 && x < FkolReOnly.size() && FkolReOnly[x] == u'1'; }
    bool PrzepuscKlawisz(int x, const QString& tekst, int pozycja, int zaznaczone, QChar z) const;
    // The cell check: the text cut to the column's limit, and whether it is valid.
    bool SprawdzCelke(int x, QString& tekst) const;
    QString Normalizuj(int x, const QString& tekst) const;
    QColor KolorKodu(const QString& kody, int x, const QColor& domyslny) const;
    QColor KolorStaly() const { return FkolorStaly; }
    QColor GradientPoczatek() const { return FgradPocz; }
    QColor GradientKoniec() const { return FgradKon; }
    Qt::Alignment Justowanie(const QString& kody, int x) const;
    QFont CzcionkaNaglowka() const;
    bool WlasnyGradient() const;
    // The edited cell, (-1, -1) before any edit, and whether it is valid.
    QPoint KomorkaEdycji() const { return FedKom; }
    bool EdycjaPoprawna() const { return FedOk; }

protected:
    void commitData(QWidget* edytor) override;
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TdelegatJust;
    friend class TwyborJust;
    QTableWidgetItem* Element(int x, int y, bool utworz);
    const QTableWidgetItem* Element(int x, int y) const;
    void KomunikatBledu();

    int FstaleKol = 1, FstaleWier = 1;
    QString FkolRodzaj, FkolSzerok, FkolSzerZn, FkolTytuly, FkolWarCel, FkolJustuj, FkolKolory, FkolPapier,
        FkolReOnly, FnagJustuj, FnagKolory;
    bool FkolJustBL = false;
    int FnagHfontu = 8;
    int FnagWysoko = 0;
    std::array<QColor, 5> Fkolory; // G .. K
    bool FautoKolory = false;
    int FautoFixKolor = 1;
    int FautoGradient = 30;
    bool FautoFixLinie = true;
    bool Fkol0grad = false;
    bool FkolError = true;
    bool FkolErrMsg = true;
    QColor FkolorStaly, FgradPocz, FgradKon;
    QString FnarozTekst;
    QPoint FedKom{-1, -1};
    bool FedOk = true;
    QString FprzedEdycja;
    QPointer<QWidget> Fedytor;
    QPointer<QWidget> Fodmowa;
    QString FodmowaTekst;
};
