#pragma once
// The parameter grid: a parameter group shown as key and value, one row per
// parameter with caption rows between them, captions in place of keys, pick
// lists, dialog buttons and masks per row, typing filtered by the kind and the
// limits, values checked and reformatted when a changed cell is left, and the
// edited values handed back into the group or to and from an INI file.
#include "framework/core/DefinicjeIni.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>

class QStandardItemModel;

class TiniGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool XerrorTak MEMBER FerrorTak)
    Q_PROPERTY(bool XerrorMsg MEMBER FerrorMsg)
    Q_PROPERTY(bool XjawneZero MEMBER FjawneZero)
    Q_PROPERTY(bool XopisyPrawo MEMBER FopisyPrawo)
    Q_PROPERTY(bool XtytulCentr MEMBER FtytulCentr)
    Q_PROPERTY(QString XlogTRUE MEMBER FlogTRUE)
    Q_PROPERTY(QString XlogFALSE MEMBER FlogFALSE)
    Q_PROPERTY(int XnagWysoko READ XnagWysoko WRITE setXnagWysoko)
    Q_PROPERTY(int XfontOpisu READ XfontOpisu WRITE setXfontOpisu)
    Q_PROPERTY(QColor Xnag0atram MEMBER FNag0atram)
    Q_PROPERTY(QColor Xnag1atram MEMBER FNag1atram)
    Q_PROPERTY(QColor XkluczAtram MEMBER FkluczAtram)
    Q_PROPERTY(QColor XkluczKolor READ XkluczKolor WRITE setXkluczKolor)
    Q_PROPERTY(QColor XwartAtram MEMBER FwartAtram)
    Q_PROPERTY(QColor XwartKolor MEMBER FwartKolor)
    Q_PROPERTY(QColor XsekcAtram MEMBER FSekcAtram)
    Q_PROPERTY(QColor XsekcKolor READ XsekcKolor WRITE setXsekcKolor)
    Q_PROPERTY(int XautoFixKolor READ XautoFixKolor WRITE setXautoFixKolor)
    Q_PROPERTY(bool XautoFixLinie MEMBER FautoFixLinie)
    Q_PROPERTY(int XautoGradient READ XautoGradient WRITE setXautoGradient)
    Q_PROPERTY(QStringList X_JakiePole READ X_JakiePole WRITE setX_JakiePole)
    Q_PROPERTY(QStringList X_LenMinMax READ X_LenMinMax WRITE setX_LenMinMax)
    Q_PROPERTY(QStringList X_SekcjaIni READ X_SekcjaIni WRITE setX_SekcjaIni)
    Q_PROPERTY(QStringList X_NaEkranie READ X_NaEkranie WRITE setX_NaEkranie)
    Q_PROPERTY(QStringList X_MaskaEdyc READ X_MaskaEdyc WRITE setX_MaskaEdyc)
    Q_PROPERTY(QStringList X_PickLista READ X_PickLista WRITE setX_PickLista)
public:
    explicit TiniGrid(QWidget* rodzic = nullptr);
    // Every row and both columns, so a window sized to its content shows the
    // whole group without scrolling; never below a plain view's hint.
    QSize sizeHint() const override;

    void BudujGrid(const TgrupaIni& Grupa);
    void WydajGrid(TgrupaIni& Grupa) const;
    void WydajDane(TgrupaIni& Grupa) const;
    // The title is a header, not a row: the first parameter is 0.
    int WydajNrPar() const;
    TopisIni WydajOpis(const QString& klucz) const;
    TopisIni WydajOpis(int NrPar) const;
    void NotujWart(const TopisIni& opis);
    void NotujWart(int NrPar, const TopisIni& opis);
    void NotujWart(const TgrupaIni& Grupa);
    void CzytajIni(const QString& PathIni);
    void ZapiszIni(const QString& PathIni);
    void Przeladujkolory();

    int XnagWysoko() const { return FnagWysoko; }
    void setXnagWysoko(int w);
    int XfontOpisu() const { return FfontOpisu; }
    void setXfontOpisu(int w);
    QColor XkluczKolor() const { return FkluczKolor; }
    void setXkluczKolor(const QColor& w);
    QColor XsekcKolor() const { return FSekcKolor; }
    void setXsekcKolor(const QColor& w);
    int XautoFixKolor() const { return FautoFixKolor; }
    void setXautoFixKolor(int w);
    int XautoGradient() const { return FautoGradient; }
    void setXautoGradient(int w);
    // The title cells' colours, set by Przeladujkolory.
    QColor KolorStaly() const { return FkolorStaly; }
    QColor GradientPoczatek() const { return FgradPocz; }
    QColor GradientKoniec() const { return FgradKon; }

    QStringList X_JakiePole() const;
    void setX_JakiePole(const QStringList& w);
    QStringList X_LenMinMax() const;
    void setX_LenMinMax(const QStringList& w);
    QStringList X_SekcjaIni() const;
    void setX_SekcjaIni(const QStringList& w);
    QStringList X_NaEkranie() const;
    void setX_NaEkranie(const QStringList& w);
    QStringList X_MaskaEdyc() const;
    void setX_MaskaEdyc(const QStringList& w);
    QStringList X_PickLista() const;
    void setX_PickLista(const QStringList& w);

    // The code of a row: kind letter, method digit, "R"; defaults at the end left out.
    static QString KodPola(const TopisIni& opis);
    static void CzytajKodPola(const QString& kod, TopisIni& opis);
    static QString TekstLenMinMax(const TopisIni& opis);
    static void CzytajLenMinMax(const QString& tekst, TopisIni& opis);

    // For the cell editors and the painting.
    const TopisIni& OpisWiersza(int wiersz) const { return Fopisy[static_cast<size_t>(wiersz)]; }
    int IleWierszy() const { return static_cast<int>(Fopisy.size()); }
    bool PrzepuscKlawisz(int wiersz, const QString& tekst, int pozycja, int zaznaczone, QChar z) const;
    // The leave check: the display form of a good value; EMojeBledy or the
    // silent abort for a wrong one.
    QString SprawdzWartosc(int wiersz, const QString& tekst) const;
    QColor KolorKlucza() const { return FkluczAuto; }
    QColor KolorSekcji() const { return FsekcAutom; }
    QColor KolorWartosci(int wiersz) const;
    QFont CzcionkaOpisu() const;
    bool ErrorTak() const { return FerrorTak; }
    bool OpisyPrawo() const { return FopisyPrawo; }
    bool TytulCentr() const { return FtytulCentr; }
    QColor KluczAtram() const { return FkluczAtram; }
    QColor WartAtram() const { return FwartAtram; }
    QColor SekcAtram() const { return FSekcAtram; }

signals:
    // The "…" button of a dialog row was pressed.
    void PrzyciskEdycji(int NrPar);

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class TdelegatIniGrid;
    friend class TnaglowekIniGrid;
    QString TekstWartosci(const TopisIni& opis) const;
    void Uzupelnij(TopisIni& opis) const;
    void CzytajWartosc(int wiersz, TopisIni& opis) const;
    int WierszKlucza(const QString& klucz) const;
    QStringList Boczna(const std::function<QString(const TopisIni&)>& tekst) const;
    void UstawBoczna(const QStringList& linie, const std::function<void(const QString&, TopisIni&)>& czytaj);
    void PoZmianieOpisow();
    void OtworzEdytor();

    QStandardItemModel* Fmodel;
    std::vector<TopisIni> Fopisy; // the rows' descriptions; the values live in the cells
    bool FerrorTak = true;
    bool FerrorMsg = true;
    bool FjawneZero = true;
    bool FopisyPrawo = true;
    bool FtytulCentr = true;
    QString FlogTRUE = QStringLiteral("TAK");
    QString FlogFALSE = QStringLiteral("NIE");
    int FnagWysoko = 18;
    int FfontOpisu = 8;
    QColor FNag0atram, FNag1atram, FkluczAtram, FkluczKolor, FwartAtram, FwartKolor, FSekcAtram, FSekcKolor;
    QColor FsekcAutom, FkluczAuto;
    int FautoFixKolor = 1;
    bool FautoFixLinie = true;
    int FautoGradient = 30;
    QColor FkolorStaly, FgradPocz, FgradKon;
    // A refused value keeps its editor: the focus and the current cell go back.
    QPointer<QWidget> FodmowaEdytor;
};
