#pragma once
// The base of the pickers that open under a control: a window without border
// (or with a dialog border when centred over its form) that runs its own loop
// until it closes. It stands over the calling form's window as that window's
// transient, so it takes input whatever the form's modality. It closes without
// a result on Esc, when it loses the focus or when the calling form goes away
// (hidden, closed or destroyed); after a pick the form comes forward.
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

class TOknoWyboru : public QWidget {
    Q_OBJECT
public:
    // bezRamki: under a control; else a dialog border without icons.
    TOknoWyboru(QWidget* wlasciciel, bool bezRamki);
    ~TOknoWyboru() override;

    // Places the window under the control (PunktPodKontrolka), or centred
    // over the owner (the screen without one).
    void Umiesc(QWidget* kontrolka);
    // Shows the window and returns when its loop ends; true on a pick.
    bool Wykonaj();
    void Wybierz();  // a pick: close with a result
    void Anuluj();   // close without one
    bool WPetli() const { return Fpetla.isRunning(); }

    // The picker whose loop runs now (none: nullptr); tests drive it.
    static TOknoWyboru* Otwarte();

    // The place name under which the test aid's answers file answers this
    // picker ("Anuluj" closes it, anything else goes to Odpowiedz).
    QString MiejsceOdpowiedzi;

protected:
    // A scripted answer given through the picker's own controls.
    virtual void Odpowiedz(const QString& odpowiedz) { Q_UNUSED(odpowiedz); }
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    QPointer<QWidget> Fwlasciciel;

private:
    QWidget* OknoNad() const;
    QEventLoop Fpetla;
    QPointer<QWidget> Fnad; // the window stood over while the loop runs
    bool Fwynik = false;
    bool FbezRamki = false;
};
