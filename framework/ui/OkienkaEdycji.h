#pragma once
// The edit boxes of every data-entry window: text with a character class,
// amounts, decimal numbers, integers and dates. Each filters the keys that
// produce text, normalises its text when it gains and loses the focus, checks
// its value when the focus leaves and, on a wrong value, says "Niepoprawna
// wartość" once and takes the focus back. Windows read and write XWartosc.
#include "framework/core/DataSeryjna.h"

#include <QLineEdit>
#include <QPointer>

extern const char* const NiepoprawnaWartosc; // "Niepoprawna wartość"

class QKeyEvent;
// A key that puts text into a box; every other key (arrows, Home, Delete,
// Tab, Backspace, shortcuts such as Ctrl+C/V/X) goes to the base unfiltered.
bool KlawiszTekstu(const QKeyEvent* e);

class TokienkoBaza : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool XBoxErr READ XBoxErr WRITE setXBoxErr)
    Q_PROPERTY(bool Xcofnij READ Xcofnij WRITE setXcofnij)
    Q_PROPERTY(bool XTestOK READ XTestOK WRITE setXTestOK)
    Q_PROPERTY(int XNkolor READ XNkolor WRITE setXNkolor)
    // The typing limit. Unlike the base's own limit it never cuts a value
    // that code puts into the box.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit TokienkoBaza(QWidget* rodzic = nullptr);

    bool XBoxErr() const { return FboxErr; }
    void setXBoxErr(bool w) { FboxErr = w; }
    bool Xcofnij() const { return Fcofnij; }
    void setXcofnij(bool w) { Fcofnij = w; }
    bool XTestOK() const { return FtestOK; }
    void setXTestOK(bool w) { FtestOK = w; }
    int XNkolor() const { return FNkolor; }
    void setXNkolor(int w);
    int maxLength() const { return FmaxDlugosc; }
    void setMaxLength(int w) { FmaxDlugosc = w < 0 ? 0 : w; }

    // The exit check, run on every focus exit; sets XTestOK.
    virtual bool TestPolaOK() = 0;

protected:
    // A typed character (already through the ANSI page): false discards it;
    // z may be changed (upper case). pozycja is where it goes, kontekst the
    // text without the selection it replaces.
    virtual bool PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst);
    // Normalising the text as the focus enters.
    virtual void WejscieFokus() {}
    // Shows a text whole, whatever the typing limit.
    void UstawTekst(const QString& tekst);
    bool Wprawo() const { return alignment() & Qt::AlignRight; }
    void UstawWprawo(bool w) { setAlignment(w ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter)); }

    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void ZlaWartosc();

    bool FboxErr = true;
    bool Fcofnij = true;
    bool FtestOK = true;
    int FNkolor = 0;
    int FmaxDlugosc = 0;
    // The box that is taking the focus back: while it does, the boxes the
    // focus passes through are not checked, so two wrong boxes never ping-pong.
    static QPointer<TokienkoBaza> FwracaFokus;
};

class TokienkoTekst : public TokienkoBaza {
    Q_OBJECT
    Q_PROPERTY(QString Xformat READ Xformat WRITE setXformat)
    Q_PROPERTY(QString Xspecjal READ Xspecjal WRITE setXspecjal)
    Q_PROPERTY(bool NumbersOnly READ NumbersOnly WRITE setNumbersOnly)
    Q_PROPERTY(bool OEMConvert READ OEMConvert WRITE setOEMConvert)
public:
    explicit TokienkoTekst(QWidget* rodzic = nullptr);

    QString Xformat() const { return Fformat; }
    void setXformat(const QString& w) { Fformat = w; }
    QString Xspecjal() const { return Fspecjal; }
    void setXspecjal(const QString& w) { Fspecjal = w; }
    bool NumbersOnly() const { return FtylkoCyfry; }
    void setNumbersOnly(bool w) { FtylkoCyfry = w; }
    // Characters pass the ANSI page anyway; kept for the forms that set it.
    bool OEMConvert() const { return Foem; }
    void setOEMConvert(bool w) { Foem = w; }

    bool TestPolaOK() override;
    // The character-class test of typing and pasting.
    bool ZnakKlasy(QChar& z, int pozycja, const QString& kontekst) const;

protected:
    bool PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst) override;
    void WejscieFokus() override;

private:
    // Every change by the user (typing, pasting, dragging, input methods, the
    // selection) passes the class test as a whole text.
    void PoEdycji(const QString& nowy);

    QString Fformat = QStringLiteral("x");
    QString Fspecjal;
    bool FtylkoCyfry = false;
    bool Foem = false;
    QString Fprzyjety;   // the text last accepted
    int Fkursor = 0;     // and its caret
    bool Fzmieniam = false;
};

// The shared part of the three number boxes.
class TokienkoLiczby : public TokienkoBaza {
    Q_OBJECT
    Q_PROPERTY(bool XWprawo READ XWprawo WRITE setXWprawo)
    Q_PROPERTY(bool XJawne0 READ XJawne0 WRITE setXJawne0)
    Q_PROPERTY(bool Xinput0 READ Xinput0 WRITE setXinput0)
public:
    explicit TokienkoLiczby(QWidget* rodzic = nullptr) : TokienkoBaza(rodzic) {}
    bool XWprawo() const { return Wprawo(); }
    void setXWprawo(bool w) { UstawWprawo(w); }
    bool XJawne0() const { return Fjawne0; }
    void setXJawne0(bool w) { Fjawne0 = w; }
    bool Xinput0() const { return Finput0; }
    void setXinput0(bool w) { Finput0 = w; }

protected:
    // Digits, "-" and (when dziesietne) the decimal separator, as the limits allow.
    bool ZnakLiczby(QChar z, int pozycja, const QString& kontekst, bool dziesietne, bool minus) const;
    // The range test: [min - t, max + t] when the range is set, else >= min - t.
    static bool WZakresie(double v, double min, double max, double t);
    // A typed 0 kept as it stands.
    bool TypowaneZero(double v) const;

    bool Fjawne0 = false;
    bool Finput0 = false;
};

class TokienkoZloty : public TokienkoLiczby {
    Q_OBJECT
    Q_PROPERTY(double XWartosc READ XWartosc WRITE setXWartosc)
    Q_PROPERTY(double XWarMin READ XWarMin WRITE setXWarMin)
    Q_PROPERTY(double XWarMax READ XWarMax WRITE setXWarMax)
    Q_PROPERTY(bool XGrupuj READ XGrupuj WRITE setXGrupuj)
public:
    explicit TokienkoZloty(QWidget* rodzic = nullptr) : TokienkoLiczby(rodzic) {}
    double XWartosc() const;
    void setXWartosc(double w);
    double XWarMin() const { return Fmin; }
    void setXWarMin(double w) { Fmin = w; }
    double XWarMax() const { return Fmax; }
    void setXWarMax(double w) { Fmax = w; }
    bool XGrupuj() const { return Fgrupuj; }
    void setXGrupuj(bool w) { Fgrupuj = w; }
    // The last value written or accepted.
    double Zapisana() const { return Fwartosc; }
    bool TestPolaOK() override;

protected:
    bool PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst) override;
    void WejscieFokus() override;

private:
    double Fwartosc = 0, Fmin = 0, Fmax = 0;
    bool Fgrupuj = true;
};

class TokienkoFloat : public TokienkoLiczby {
    Q_OBJECT
    Q_PROPERTY(double XWartosc READ XWartosc WRITE setXWartosc)
    Q_PROPERTY(double XWarMin READ XWarMin WRITE setXWarMin)
    Q_PROPERTY(double XWarMax READ XWarMax WRITE setXWarMax)
    Q_PROPERTY(double Xoffset READ Xoffset WRITE setXoffset)
public:
    explicit TokienkoFloat(QWidget* rodzic = nullptr) : TokienkoLiczby(rodzic) {}
    double XWartosc() const;
    void setXWartosc(double w) { Pokaz(w, Fjawne0); }
    double XWarMin() const { return Fmin; }
    void setXWarMin(double w) { Fmin = w; }
    double XWarMax() const { return Fmax; }
    void setXWarMax(double w) { Fmax = w; }
    double Xoffset() const { return Foffset; }
    void setXoffset(double w) { Foffset = w; }
    bool TestPolaOK() override;

protected:
    bool PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst) override;
    void WejscieFokus() override;

private:
    void Pokaz(double w, bool zero);
    double Fwartosc = 0, Fmin = 0, Fmax = 0, Foffset = 0;
};

class TokienkoLong : public TokienkoLiczby {
    Q_OBJECT
    Q_PROPERTY(int XWartosc READ XWartosc WRITE setXWartosc)
    Q_PROPERTY(int XWarMin READ XWarMin WRITE setXWarMin)
    Q_PROPERTY(int XWarMax READ XWarMax WRITE setXWarMax)
public:
    explicit TokienkoLong(QWidget* rodzic = nullptr) : TokienkoLiczby(rodzic) {}
    int XWartosc() const;
    void setXWartosc(int w) { Pokaz(w, Fjawne0); }
    int XWarMin() const { return Fmin; }
    void setXWarMin(int w) { Fmin = w; }
    int XWarMax() const { return Fmax; }
    void setXWarMax(int w) { Fmax = w; }
    bool TestPolaOK() override;

protected:
    bool PrzepuscZnak(QChar& z, int pozycja, const QString& kontekst) override;
    void WejscieFokus() override;

private:
    void Pokaz(int w, bool zero);
    int Fwartosc = 0, Fmin = 0, Fmax = 0;
};

class TokienkoData : public TokienkoBaza {
    Q_OBJECT
    Q_PROPERTY(double XWartosc READ XWartosc WRITE setXWartosc)
    Q_PROPERTY(int XWarMin READ XWarMin WRITE setXWarMin)
    Q_PROPERTY(int XWarMax READ XWarMax WRITE setXWarMax)
    Q_PROPERTY(QString EditMask READ EditMask CONSTANT)
public:
    explicit TokienkoData(QWidget* rodzic = nullptr);
    TDataSeryjna XWartosc() const;
    void setXWartosc(TDataSeryjna w);
    // Limits as the digits DDMMYYYY; 0: none.
    int XWarMin() const { return Fmin; }
    void setXWarMin(int w) { Fmin = w; }
    int XWarMax() const { return Fmax; }
    void setXWarMax(int w) { Fmax = w; }
    // The mask the program's date boxes are known by (JestMaskaDaty); the box
    // edits through the Qt mask "99.99.9999" with blanks.
    static QString EditMask() { return QStringLiteral("!99/99/9999;1; "); }
    bool TestPolaOK() override;

private:
    TDataSeryjna Fwartosc = 0;
    int Fmin = 0, Fmax = 0;
};
