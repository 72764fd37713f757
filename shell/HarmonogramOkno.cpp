#include "shell/HarmonogramOkno.h"

#include "dialogs/PytajZtabela.h"
#include "domain/HarmonogramCP.h"
#include "domain/SumyPas.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/MojKalendarz.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/EdycjaKalendarza.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDrag>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kBlokada = QStringLiteral("Nie można zmienić miesiąca");

} // namespace

Tcpkalen::Tcpkalen(QWidget* wlasciciel, bool panel) : QDialog(wlasciciel, panel ? Qt::Widget : Qt::Dialog)
{
    setObjectName(QStringLiteral("Tcpkalen"));
    setWindowTitle(QStringLiteral(" Harmonogram"));
    UstawTematPomocy(this, TematBezPomocy);
    auto* uklad = new QVBoxLayout(this);
    PanNazwisko = new QLabel(this);
    PanNazwisko->setAlignment(Qt::AlignCenter);
    PanNazwisko->setFrameShape(QFrame::StyledPanel);
    uklad->addWidget(PanNazwisko);
    auto* nawigacja = new QHBoxLayout;
    SpeedPredMsc = new QToolButton(this);
    SpeedPredMsc->setArrowType(Qt::LeftArrow);
    SpeedMiesiac = new QToolButton(this);
    SpeedMiesiac->setMinimumWidth(100);
    SpeedMiesiac->setToolTip(QStringLiteral(" Lista miesięcy ( kliknij ) "));
    SpeedNextMsc = new QToolButton(this);
    SpeedNextMsc->setArrowType(Qt::RightArrow);
    PanelRok = new QLabel(this);
    BtnHelp = new QToolButton(this);
    BtnHelp->setText(QStringLiteral("?"));
    nawigacja->addWidget(SpeedPredMsc);
    nawigacja->addWidget(SpeedMiesiac);
    nawigacja->addWidget(SpeedNextMsc);
    nawigacja->addStretch();
    nawigacja->addWidget(PanelRok);
    nawigacja->addWidget(BtnHelp);
    uklad->addLayout(nawigacja);
    Siatka = new TmojKalendarz(this);
    Siatka->setMinimumSize(250, 170);
    Siatka->setMouseTracking(true);
    Siatka->installEventFilter(this);
    uklad->addWidget(Siatka, 1);
    auto* przyciski = new QHBoxLayout;
    BtnOd = new QPushButton(QStringLiteral("od ..."), this);
    BtnDo = new QPushButton(QStringLiteral("do ..."), this);
    BtnIle = new QPushButton(QStringLiteral("ile dni"), this);
    for (QPushButton* b : {BtnOd, BtnDo, BtnIle}) {
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    uklad->addLayout(przyciski);
    PanHint = new QLabel(this);
    PanHint->setObjectName(QStringLiteral("PanHint"));
    PanHint->setAlignment(Qt::AlignCenter);
    PanHint->setAutoFillBackground(true);
    PanHint->setFrameShape(QFrame::Box);
    QPalette ph = PanHint->palette();
    ph.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    PanHint->setPalette(ph);
    PanHint->hide();

    Siatka->OnAkcKolor = [this](const TparaDaty& para, bool fokus, QColor& tlo, QColor& pismo) {
        const TcpDnia& d = Fcproku(para.M, para.D);
        pismo = KolorPismaDnia(d.PWdnia);
        const QColor t = KolorTlaDnia(d.PWdnia);
        if (fokus)
            tlo = KolorStylu(106);
        else if (t.isValid())
            tlo = t;
    };
    Siatka->OnChange = [this] {
        Odswiez();
        if (NaZmienyGrid)
            NaZmienyGrid();
    };

    auto* menu = new QMenu(SpeedMiesiac);
    for (int m = 1; m <= 12; ++m)
        menu->addAction(NazwaMiesiacaListy(m), this, [this, m] { Strzez([&] { ZmienMiesiac(m); }); });
    PolaczStrzezone(SpeedMiesiac, &QToolButton::clicked, this, [this, menu] {
        if (FmiesiaceBlok)
            return Komunikat(kBlokada);
        menu->popup(SpeedMiesiac->mapToGlobal(QPoint(0, SpeedMiesiac->height())));
    });
    PolaczStrzezone(SpeedPredMsc, &QToolButton::clicked, this, [this] { ZmienMiesiac(AktMsc() - 1); });
    PolaczStrzezone(SpeedNextMsc, &QToolButton::clicked, this, [this] { ZmienMiesiac(AktMsc() + 1); });
    PolaczStrzezone(BtnOd, &QPushButton::clicked, this, [this] { KlikOd(); });
    PolaczStrzezone(BtnDo, &QPushButton::clicked, this, [this] { KlikDo(); });
    PolaczStrzezone(BtnIle, &QPushButton::clicked, this, [this] { KlikIle(); });
    PolaczStrzezone(BtnHelp, &QToolButton::clicked, this, [this] { PokazPomocPlakat(); });

    const QDate dzis = QDate::currentDate();
    FodData = FdataDo = DataZQDate(dzis);
    DaneKalenWzorcowe(dzis.year(), Fcproku);
    Siatka->UstawKalendarz(dzis.year(), dzis.month(), dzis.day(), 0);
    Odswiez();
}

Tcpkalen::~Tcpkalen()
{
    NaOdDataKlik = nullptr;
    NaDataDoKlik = nullptr;
    NaIleDniKlik = nullptr;
    NaZmienyGrid = nullptr;
    NaMyszNaGrid = nullptr;
    Siatka->OnChange = nullptr;
}

void Tcpkalen::Inicjuj(const Tgodnosc& Godn, int Rok, int Msc, const TcpRoku& cproku, bool BlokMsc)
{
    // The month is set before the lock: a locked view shows the caller's month.
    FmiesiaceBlok = false;
    setGodnosc(Godn);
    setCProku(cproku);
    setAktRok(Rok);
    setAktMsc(Msc);
    FmiesiaceBlok = BlokMsc;
}

void Tcpkalen::setGodnosc(const Tgodnosc& g)
{
    Fgodnosc = g;
    PanNazwisko->setText(g.Rozwin(false, QStringLiteral(" ")));
}

void Tcpkalen::setCProku(const TcpRoku& r)
{
    Fcproku = r;
    DajDaneOkresu();
    Siatka->update();
}

int Tcpkalen::AktRok() const { return Siatka->Year(); }

void Tcpkalen::setAktRok(int rok)
{
    Siatka->UstawKalendarz(rok, 0, 0, 0);
    FodData = FdataDo = Siatka->DataKalen();
    DajDaneOkresu();
    Odswiez();
}

int Tcpkalen::AktMsc() const { return Siatka->Month(); }

void Tcpkalen::setAktMsc(int msc)
{
    WymagajKomunikat(!FmiesiaceBlok, kBlokada);
    Siatka->UstawKalendarz(0, std::clamp(msc, 1, 12), 0, 0);
    Odswiez();
}

void Tcpkalen::ZmienMiesiac(int msc)
{
    if (FmiesiaceBlok)
        return Komunikat(kBlokada);
    setAktMsc(msc);
}

void Tcpkalen::setOdData(TDataSeryjna d)
{
    FodData = d;
    DajDaneOkresu();
}

void Tcpkalen::setDataDo(TDataSeryjna d)
{
    FdataDo = d;
    DajDaneOkresu();
}

TDataSeryjna Tcpkalen::WybranaData() const { return Siatka->DataKalen(); }

void Tcpkalen::WybierzDate(TDataSeryjna d)
{
    const QDate q = QDateZDaty(d);
    if (FmiesiaceBlok && q.month() != AktMsc())
        return Komunikat(kBlokada);
    Siatka->UstawKalendarz(0, 0, 0, d);
}

void Tcpkalen::Odswiez()
{
    const int m = Siatka->Month();
    SpeedPredMsc->setEnabled(m > 1);
    SpeedNextMsc->setEnabled(m < 12);
    SpeedMiesiac->setText(NazwaMiesiacaListy(m));
    PanelRok->setText(QString::number(Siatka->Year()));
    Siatka->update();
}

void Tcpkalen::ZamienDatyOdDo()
{
    if (FodData > FdataDo)
        FdataDo = FodData;
}

void Tcpkalen::DajDaneOkresu()
{
    FdniKal = FdniPra = FdniWolnZa = FdniNSw = FdniNSwPra = FdniDoW = FdniDoWpra = 0;
    FczasMin = 0;
    ZamienDatyOdDo();
    const QDate od = QDateZDaty(FodData), doD = QDateZDaty(FdataDo);
    if (od.isValid() && doD.isValid())
        for (QDate d = od; d <= doD; d = d.addDays(1)) {
            const TcpDnia& dz = Fcproku(d.month(), d.day());
            ++FdniKal;
            if (dz.InToPraca()) {
                ++FdniPra;
                FczasMin += dz.PlanCzas();
            }
            FdniWolnZa += dz.InWolneZa() ? 1 : 0;
            FdniNSw += dz.InNiedzie() || dz.InSwieto() ? 1 : 0;
            FdniNSwPra += dz.InPracaNS() ? 1 : 0;
            FdniDoW += dz.InDDwolne() ? 1 : 0;
            FdniDoWpra += dz.InPracaDW() ? 1 : 0;
        }
    Fgodziny = FczasMin / 60;
    Fminuty = FczasMin % 60;
    FgodzinyFlo = Fminuty == 0 ? Fgodziny : static_cast<double>(Zaokraglij(2, static_cast<Extended>(FczasMin) / 60));
}

QString Tcpkalen::KomorkiDanychOkresu() const
{
    const auto wiersz = [](const char* opis, const QString& wartosc) -> QString {
        return QStringLiteral("@P") + QString::fromUtf8(opis) + QStringLiteral(" =| ") + wartosc + QStringLiteral("|");
    };
    return wiersz("Liczba godzin", FloNaStrD(FgodzinyFlo, 2, true))
           + wiersz("Liczba dni kalendarzowych", QString::number(FdniKal))
           + wiersz("Dni oznaczone jako „pracujące”", QString::number(FdniPra))
           + wiersz("Niedziele i święta", QString::number(FdniNSw))
           + wiersz("Praca w niedziele i święta", QString::number(FdniNSwPra))
           + wiersz("Dodatkowe dni wolne", QString::number(FdniDoW))
           + wiersz("Praca w dodatkowe dni wolne", QString::number(FdniDoWpra))
           + wiersz("Wolne w „normalne” dni pracy", QString::number(FdniWolnZa));
}

QString Tcpkalen::StopkaDanychOkresu() const
{
    QString s = QStringLiteral("@1Dodatkowe dni wolne to dni, które wynikają  z 40 godzinnego tygodnia pracy ( np sobota )");
    if (FwersjaModal)
        s += QStringLiteral("||@C@HCzy wpisać wyniki ?|");
    return s;
}

bool Tcpkalen::OknoDaneOkresu()
{
    const QVector<int> szer{200, 60};
    const QMargins marg(4, 4, 4, 4);
    if (FwersjaModal)
        return PytajZtabela(this, QStringLiteral("Opis okresu  Od... Do..."), szer, Qt::black, Qt::gray, 1,
                            StopkaDanychOkresu(), KomorkiDanychOkresu(), QString(), marg);
    PokazPlakatTabelaKontrolka(this, this, width() + 4, 0, Qt::black, Qt::gray,
                               QStringLiteral("@C@TOpis okresu  Od... Do..."), KomorkiDanychOkresu(),
                               StopkaDanychOkresu(), marg, szer);
    return true;
}

void Tcpkalen::KlikOd()
{
    FodData = WybranaData();
    ZamienDatyOdDo();
    DajDaneOkresu();
    if (NaOdDataKlik)
        NaOdDataKlik();
}

void Tcpkalen::KlikDo()
{
    FdataDo = WybranaData();
    DajDaneOkresu(); // a "do" before the "od" becomes the "od"
    if (NaDataDoKlik)
        NaDataDoKlik();
}

void Tcpkalen::KlikIle()
{
    DajDaneOkresu();
    if (FwersjaModal) {
        if (OknoDaneOkresu())
            accept();
    } else if (NaIleDniKlik) {
        NaIleDniKlik();
    } else {
        OknoDaneOkresu();
    }
}

QString Tcpkalen::TekstPomocy()
{
    return QStringLiteral(
        "Przy przesuwaniu kursora myszy po kalendarzu bez wciśniętych przycisków, wyświetlany jest \"dymek\" z "
        "liczbą godzin pracy w danym dniu.||Wciśnięcie prawego przycisku myszki wyświetla nad kursorem \"dymek\" "
        "z nazwą typu dnia.||Wciśnięcie lewego przycisku myszki zaznacza dany dzień ( jest on podświetlany ).||"
        "Kliknięcie nazwy miesiąca rozwija listę.||Kliknięcie przycisku:|@*\"od ...\"   zapamiętuje datę początku "
        "okresu|@*\"do ...\"   zapamiętuje datę końca okresu   |@*\"ile dni\"   podaje opis okresu  \"od .. do\" "
        "zwykle kończy wprowadzanie ");
}

void Tcpkalen::PokazPomocPlakat()
{
    const QPoint p = mapToGlobal(QPoint(-SkalujWartosc(30, this), 0));
    PokazPlakatWpunkcie(nullptr, p.x(), p.y(), TekstPomocy(), 255);
}

void Tcpkalen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        Strzez([this] { PokazPomocPlakat(); });
        return;
    }
    // The embedded view never closes its dialog on Enter or Escape.
    if (!FwersjaModal && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

int Tcpkalen::DzienPod(const QPoint& punkt, int& kol, int& wiersz) const
{
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (Siatka->ProstokatCeli(c, r).contains(punkt)) {
                kol = c;
                wiersz = r;
                return Siatka->CelaNaDzien(c, r);
            }
    return 0;
}

void Tcpkalen::PokazHint(const QPoint& punkt, bool prawy)
{
    int kol = 0, wiersz = 0;
    const int d = DzienPod(punkt, kol, wiersz);
    if (d == 0) {
        PanHint->hide();
        return;
    }
    const TcpDnia& dz = Fcproku(Siatka->Month(), d);
    bool pokaz = true;
    QString tekst = prawy ? OpisDnia(dz.PWdnia) : dz.PlanPisz();
    if (NaMyszNaGrid)
        NaMyszNaGrid(kol, wiersz, prawy, pokaz, tekst);
    if (!pokaz) {
        PanHint->hide();
        return;
    }
    PanHint->setText(tekst);
    const QRect siatka = Siatka->geometry();
    const QPoint w = Siatka->mapTo(this, punkt);
    QRect r;
    if (prawy) {
        r = QRect(siatka.left(), 0, siatka.width(), SkalujWartosc(31, this));
    } else {
        const int szer = SkalujWartosc(37, this);
        int x = w.x() - szer / 2;
        if (kol == 0)
            x = siatka.left();
        else if (kol == 6)
            x = siatka.right() - szer;
        r = QRect(x, 0, szer, SkalujWartosc(21, this));
    }
    r.moveBottom(w.y() - SkalujWartosc(5, this));
    PanHint->setGeometry(r);
    PanHint->raise();
    PanHint->show();
}

bool Tcpkalen::eventFilter(QObject* o, QEvent* e)
{
    if (o != Siatka)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonDblClick: {
        int k = 0, w = 0;
        if (DzienPod(static_cast<QMouseEvent*>(e)->position().toPoint(), k, w) == 0)
            return true;
        QGuiApplication::clipboard()->setText(DatNaStr(Siatka->DataKalen()));
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        FpunktNacisku = m->position().toPoint();
        if (m->button() == Qt::RightButton)
            Strzez([&] { PokazHint(FpunktNacisku, true); });
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if ((m->buttons() & Qt::LeftButton)
            && (p - FpunktNacisku).manhattanLength() >= QApplication::startDragDistance()) {
            Strzez([&] {
                PanHint->hide();
                SchowekRekordow.WlozDate(Siatka->DataKalen());
                auto* drag = new QDrag(this);
                drag->setMimeData(SejfNaMimeData());
                drag->exec(Qt::CopyAction);
                SchowekRekordow.Oproznij();
            });
            return true;
        }
        Strzez([&] { PokazHint(p, m->buttons() & Qt::RightButton); });
        break;
    }
    case QEvent::Leave:
        PanHint->hide();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

Tcpkalen* UtworzHarmonogram(QWidget* wlasciciel, QWidget* edycja)
{
    auto* k = new Tcpkalen(wlasciciel, false);
    k->setWersjaModal(true);
    k->setWindowIcon(IkonaFormy(10));
    k->adjustSize();
    if (edycja)
        k->move(PunktPodKontrolka(edycja, k->width(), k->height()));
    else if (wlasciciel)
        k->move(wlasciciel->geometry().center() - QPoint(k->width() / 2, k->height() / 2));
    return k;
}

Tcpkalen* UtworzHarmonogramPanel(QWidget* wlasciciel)
{
    return new Tcpkalen(wlasciciel, true);
}

bool HarmonogramOkresu(QWidget* kotwica, const TharmonCP& harmon, int msc, TdanePcp& wynik)
{
    const std::unique_ptr<Tcpkalen> k(UtworzHarmonogram(kotwica ? kotwica->window() : nullptr, kotwica));
    k->Inicjuj(harmon.GodnKalen, harmon.RokKalend, msc > 0 ? msc : QDate::currentDate().month(), harmon.DaneKalen,
               false);
    if (k->exec() != QDialog::Accepted)
        return false;
    wynik.Czysc();
    wynik.Data1 = k->OdData();
    wynik.Data2 = k->DataDo();
    wynik.Czas = k->CzasMin();
    wynik.Fgodz = k->godzinyFlo();
    wynik.Nkal = k->dniKal();
    wynik.Ndni = k->dniPra();
    return true;
}
