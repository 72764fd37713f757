#include "dialogs/OknoOprogramie.h"

#include "framework/core/DaneProgramu.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

TakcjeOprogramie& AkcjeOprogramie()
{
    static TakcjeOprogramie akcje;
    return akcje;
}

TetykietaLacza::TetykietaLacza(const QString& tekst, std::function<void()> akcja, QWidget* rodzic)
    : QLabel(tekst, rodzic), Fakcja(std::move(akcja))
{
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    Koloruj(false);
}

void TetykietaLacza::Koloruj(bool wskazany)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, wskazany ? KolorWskazania() : QColor(0, 0, 192));
    setPalette(p);
    QFont f = font();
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
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Fakcja)
        Strzez(Fakcja);
    QLabel::mouseReleaseEvent(e);
}

void PokazOprogramie(QWidget* wlasciciel)
{
    QDialog okno(wlasciciel);
    okno.setObjectName(QStringLiteral("THelpNaTemat"));
    okno.setWindowTitle(QStringLiteral(" Wizytówka - O programie"));
    auto* uklad = new QFormLayout(&okno);
    uklad->addRow(QStringLiteral("Program:"), new QLabel(QStringLiteral("Zorvant - płace i kadry"), &okno));
    uklad->addRow(QStringLiteral("Wersja:"), new QLabel(TekstWersji(DaneProgramu.prg_Liczbowo) +
                                                           QStringLiteral(" - kompilacja: ") +
                                                           QString::number(DaneProgramu.prg_kompilacja), &okno));
    uklad->addRow(QStringLiteral("Wydawca:"), new QLabel(QStringLiteral("Autorzy programu Zorvant"), &okno));
    uklad->addRow(QStringLiteral("Kontakt:"), new QLabel(QStringLiteral("przez adresy poniżej"), &okno));
    const TakcjeOprogramie& a = AkcjeOprogramie();
    const auto lacze = [&](const QString& tekst, const std::function<void()>& akcja, const char* nazwa) {
        auto* l = new TetykietaLacza(tekst.isEmpty() ? QStringLiteral("(nie ustawiono)") : tekst, akcja, &okno);
        l->setObjectName(QLatin1String(nazwa));
        return l;
    };
    uklad->addRow(QStringLiteral("Poczta:"), lacze(DaneInternet.mail_programu, a.MailZprogramu, "mailProgramu"));
    uklad->addRow(QStringLiteral("Zamówienia:"), lacze(DaneInternet.mail_zamawiam, a.MailZamowienie, "mailZamowienia"));
    uklad->addRow(QStringLiteral("Strona:"), lacze(DaneInternet.www_programu, a.WWWdomowa, "wwwProgramu"));
    uklad->addRow(QStringLiteral("Dla użytkowników:"), lacze(DaneInternet.http_wsparcie, a.WWWusersInfo, "wwwWsparcie"));
    uklad->addRow(new QLabel(QStringLiteral("Nazwy handlowe należą do ich właścicieli."), &okno));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok, &okno);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    uklad->addRow(przyciski);
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("o programie"), odp))
        QTimer::singleShot(0, &okno, [&] { okno.accept(); });
    okno.exec();
}
