/*
 * Supplies the About box and its link label. AkcjeOprogramie holds a single shared set of mail and
 * web actions. PokazOprogramie builds a modal dialog on its own stack each time it is called:
 * version rows, then link labels that bind each action to the addresses in d, then a recolouring
 * for the black form, then exec. TetykietaLacza changes colour and underline while the pointer is
 * over it and runs its action on a left-button release inside itself.
 */
#include "dialogs/OknoOprogramie.h"

#include "framework/core/DaneProgramu.h"
#include "framework/core/Daty.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVBoxLayout>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

TakcjeOprogramie& AkcjeOprogramie()
{
    // A function-local static, created on the first call; every caller fills and reads this same
    // instance.
    static TakcjeOprogramie akcje;
    return akcje;
}

TetykietaLacza::TetykietaLacza(const QString& tekst, std::function<void()> akcja, QWidget* rodzic)
    : QLabel(tekst, rodzic), Fakcja(std::move(akcja)), Fkolor(QColor(0, 0, 192))
{
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    // Starts in the resting look: Fkolor with an underline.
    Koloruj(false);
}

void TetykietaLacza::UstawKolor(const QColor& kolor)
{
    Fkolor = kolor;
    // The new colour shows at once in the resting look.
    Koloruj(false);
}

void TetykietaLacza::Koloruj(bool wskazany)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, wskazany ? KolorWskazania() : Fkolor);
    setPalette(p);
    QFont f = font();
    // Underlined only at rest; the pointed look drops the underline.
    f.setUnderline(!wskazany);
    setFont(f);
}

void TetykietaLacza::enterEvent(QEnterEvent* e)
{
    Koloruj(true);
    QLabel::enterEvent(e);
}

void TetykietaLacza::leaveEvent(QEvent* e)
{
    Koloruj(false);
    QLabel::leaveEvent(e);
}

void TetykietaLacza::mouseReleaseEvent(QMouseEvent* e)
{
    // Counts as a click only when the button is released inside the label, so dragging off cancels
    // it. An empty action does nothing, and a set one runs through Strzez.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Fakcja)
        Strzez(Fakcja);
    QLabel::mouseReleaseEvent(e);
}

void PokazOprogramie(QWidget* wlasciciel, const TdaneInternet& d)
{
    // Lives on this stack. The layouts and labels are its children and are freed when the function
    // returns.
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("THelpNaTemat"));
    okno.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    okno.setWindowTitle(QStringLiteral(" O programie ..."));
    // Scaled against the owner's scale.
    okno.setFixedSize(SkalujWartosc(280, wlasciciel), SkalujWartosc(450, wlasciciel));
    auto* uklad = new QVBoxLayout(&okno);
    auto* wiersze = new QFormLayout;
    wiersze->setLabelAlignment(Qt::AlignRight);
    uklad->addStretch();
    uklad->addLayout(wiersze);
    uklad->addStretch();
    const auto etykieta = [&](const QString& tekst) { return new QLabel(tekst, &okno); };
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The project date shown is the last modification date of the running executable.
    const QDate dzien = program.lastModified().date();
    const QString wersja = QString(DaneProgramu.prg_Symbol) + QStringLiteral("  ") +
                           TekstWersji(DaneProgramu.prg_Liczbowo);
    wiersze->addRow(etykieta(QStringLiteral("wersja:")), etykieta(wersja));
    wiersze->addRow(etykieta(QStringLiteral("data projektu:")),
                    etykieta(DatNaStr(KodujDate(dzien.year(), dzien.month(), dzien.day()))));
    wiersze->addRow(etykieta(QStringLiteral("autorzy:")), etykieta(QStringLiteral("zespół programu Zorvant")));
    wiersze->addRow(etykieta(QStringLiteral("kompilacja:")),
                    etykieta(DaneProgramu.prg_kompilacja == 0 ? QStringLiteral("?")
                                                              : QString::number(DaneProgramu.prg_kompilacja)));
    const TakcjeOprogramie& a = AkcjeOprogramie();
    QList<TetykietaLacza*> lacza;
    const auto lacze = [&](const QString& tekst, const TakcjeOprogramie::Takcja& akcja, const char* nazwa) {
        std::function<void()> klik;
        // An unset action leaves klik empty, so that label does nothing on click.
        if (akcja)
            klik = [akcja, &d] { akcja(d); };
        // An empty address is shown as "(nie ustawiono)".
        auto* l = new TetykietaLacza(tekst.isEmpty() ? QStringLiteral("(nie ustawiono)") : tekst, klik, &okno);
        l->setObjectName(QLatin1String(nazwa));
        // Collected so their link colour can be set again after the white pass below.
        lacza << l;
        return l;
    };
    wiersze->addRow(etykieta(QStringLiteral("zamówienia:")),
                    lacze(d.mail_zamawiam, a.MailZamowienie, "mailZamowienia"));
    wiersze->addRow(etykieta(QStringLiteral("")), etykieta(QStringLiteral("e-mail")));
    wiersze->addRow(etykieta(QStringLiteral("inne tematy:")),
                    lacze(d.mail_programu, a.MailZprogramu, "mailProgramu"));
    wiersze->addRow(etykieta(QStringLiteral("wsparcie:")),
                    lacze(QStringLiteral("pomoc i aktualizacje"), a.WWWusersInfo, "wwwWsparcie"));
    wiersze->addRow(etykieta(QStringLiteral("")), etykieta(QStringLiteral("www")));
    wiersze->addRow(etykieta(QStringLiteral("strona:")),
                    lacze(d.www_programu, a.WWWdomowa, "wwwProgramu"));
    wiersze->addRow(etykieta(QStringLiteral("kontakt:")), etykieta(QStringLiteral("przez adresy powyżej")));
    wiersze->addRow(etykieta(QStringLiteral("")),
                    etykieta(QStringLiteral("Nazwy handlowe należą\ndo ich właścicieli.")));
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    uklad->addWidget(ok, 0, Qt::AlignHCenter);

    // Black form, white style labels, light links.
    UstawWygladFormyKolor(&okno, Qt::black);
    // findChildren also returns the link labels, as they are QLabels, so they turn white here. The
    // loop after this one must run later to give them their light colour back.
    for (QLabel* l : okno.findChildren<QLabel*>()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    for (TetykietaLacza* l : lacza)
        l->UstawKolor(QColor(120, 190, 255));

    QString odp;
    // When the test aid has an answer for this place, the box closes itself as soon as exec starts
    // its loop. The text of the answer is not used.
    if (NastepnaOdpowiedz(QStringLiteral("o programie"), odp))
        QTimer::singleShot(0, &okno, [&] { okno.accept(); });
    okno.exec();
}
