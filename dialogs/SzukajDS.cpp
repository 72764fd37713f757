/*
 * Searches an open dataset for a record whose fields contain, or equal, a text. Both the text and
 * each field's text are normalised by TekstSzukania before comparing. DialogSzukajDS works on a
 * copy of the caller's parameters, shows the TDSszukaj dialog unless find-next is asked for, and
 * adds the text to a history list. It stores the parameters back and then runs Szukaj. Szukaj
 * walks the records from the first one or the next one with the dataset's controls off, stops on
 * the first match, and goes back to the starting record when nothing matches. The history lists
 * are function-static and last for the whole run.
 */
#include "dialogs/SzukajDS.h"

#include "database/UslugiZbiorow.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

QStringList& SpisSzukania(int nr)
{
    static std::array<QStringList, LiczbaSpisowSzukania> spisy;
    // Out-of-range numbers are clamped: -3 uses list 0 and 25 uses list 19.
    return spisy[static_cast<size_t>(qBound(0, nr, LiczbaSpisowSzukania - 1))];
}

QString TekstSzukania(const QString& tekst, bool bezZnSpec)
{
    // With bezZnSpec, "00-950 Ab" becomes "00950AB": case is raised first, then everything but
    // letters and digits goes.
    QString w = UpperPL(tekst);
    if (bezZnSpec)
        w.removeIf([](QChar z) { return !JestLitera(z) && !z.isDigit(); });
    return w;
}

namespace {

// h: the search text already prepared.
bool PasujePrzygotowane(const QString& tekstPola, const QString& h, bool calePola, bool bezZnSpec)
{
    if (h.isEmpty())
        return false;
    // The field's text gets the same treatment as the search text, so both are compared in one
    // form: equality for whole fields, containment otherwise.
    const QString p = TekstSzukania(tekstPola, bezZnSpec);
    return calePola ? p == h : p.contains(h);
}

} // namespace

bool PoleZawieraHaslo(const QString& tekstPola, const QString& haslo, bool calePola, bool bezZnSpec)
{
    // Prepares haslo on every call; Szukaj calls PasujePrzygotowane directly, so the text is
    // prepared once per search.
    return PasujePrzygotowane(tekstPola, TekstSzukania(haslo, bezZnSpec), calePola, bezZnSpec);
}

std::vector<Pole*> PolaDoSzukania(ZbiorDanych* ds, const std::vector<Pole*>& pola)
{
    std::vector<Pole*> w;
    // Null entries are skipped along with non-data, Blob and Memo fields.
    for (Pole* p : pola.empty() ? ds->Pola() : pola)
        if (p && p->JestDanych() && p->Typ() != TtypPola::Blob && p->Typ() != TtypPola::Memo)
            w.push_back(p);
    return w;
}

namespace {

class TDSszukaj : public QDialog {
public:
    // Fp refers to the caller's parameter copy. The text handler and the search buttons write
    // Dalej into it while the dialog is open.
    TDSszukaj(QWidget* wlasciciel, TparamSzukajDS& P, const std::vector<Pole*>& pola, int wybrane)
        : QDialog(wlasciciel ? wlasciciel->window() : nullptr), Fp(P)
    {
        setObjectName(QStringLiteral("TDSszukaj"));
        setWindowTitle(QStringLiteral(" Szukaj    F1 - pomoc"));
        UstawTematPomocy(this, 1010);
        auto* uklad = new QVBoxLayout(this);
        uklad->addWidget(new QLabel(QStringLiteral("Szukane  hasło:"), this));
        Fhaslo = new QComboBox(this);
        Fhaslo->setObjectName(QStringLiteral("CboHaslo"));
        Fhaslo->setEditable(true);
        // NoInsert keeps Enter from adding entries; DialogSzukajDS adds the text to the history
        // list after OK.
        Fhaslo->setInsertPolicy(QComboBox::NoInsert);
        Fhaslo->addItems(SpisSzukania(P.NrSpisu));
        Fhaslo->setEditText(P.Haslo);
        uklad->addWidget(Fhaslo);

        Fwszystkie = new QRadioButton(QStringLiteral("Przeszukuj wszystkie pola rekordu ( kolumny tabeli )"), this);
        Fwybrane = new QRadioButton(QStringLiteral("Szukaj w wybranym polu rekordu  ( kolumnie tabeli )"), this);
        Fwszystkie->setObjectName(QStringLiteral("RbWszystkie"));
        Fwybrane->setObjectName(QStringLiteral("RbWybrane"));
        auto* grupaPol = new QGroupBox(this);
        auto* up = new QGridLayout(grupaPol);
        up->addWidget(Fwszystkie, 0, 0, 1, 2);
        up->addWidget(Fwybrane, 1, 0, 1, 2);
        up->addWidget(new QLabel(QStringLiteral("Wybrane pole:"), grupaPol), 2, 0);
        Fpole = new QComboBox(grupaPol);
        Fpole->setObjectName(QStringLiteral("CboPole"));
        for (const Pole* p : pola)
            Fpole->addItem(p->Etykieta());
        // With no preselected field (-1), the first field is shown.
        Fpole->setCurrentIndex(qMax(0, wybrane));
        up->addWidget(Fpole, 2, 1);
        uklad->addWidget(grupaPol);

        Fczesc = new QRadioButton(QStringLiteral("Hasło jest częścią pola  ( występuje w polu )"), this);
        Fcale = new QRadioButton(QStringLiteral("Pole i hasło są  identyczne  ( pole = hasło )"), this);
        Fczesc->setObjectName(QStringLiteral("RbCzesc"));
        Fcale->setObjectName(QStringLiteral("RbCale"));
        auto* grupaZgody = new QGroupBox(this);
        auto* uz = new QVBoxLayout(grupaZgody);
        uz->addWidget(Fczesc);
        uz->addWidget(Fcale);
        uklad->addWidget(grupaZgody);

        FbezZn = new QCheckBox(QStringLiteral("Porównuj tylko cyfry i litery – ważne przy szukaniu numerów"), this);
        FbezZn->setObjectName(QStringLiteral("CbBezZnakow"));
        uklad->addWidget(FbezZn);
        uklad->addWidget(new QLabel(QStringLiteral(" telefonów,  NIP,  kodów pocztowych  itp."), this));

        auto* przyciski = new QHBoxLayout;
        FodPoczatku = new QPushButton(QStringLiteral("&Od początku"), this);
        Fnastepne = new QPushButton(QStringLiteral("&Znajdź następne"), this);
        auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
        FodPoczatku->setObjectName(QStringLiteral("BtnOdPoczatku"));
        Fnastepne->setObjectName(QStringLiteral("BtnNastepne"));
        anuluj->setObjectName(QStringLiteral("BtnAnuluj"));
        przyciski->addWidget(FodPoczatku);
        przyciski->addWidget(Fnastepne);
        przyciski->addWidget(anuluj);
        uklad->addLayout(przyciski);

        // Defaults come first, then the remembered parameters override them: a field name picks
        // single-field search, and CalePola picks whole-field matching.
        Fwszystkie->setChecked(true);
        Fczesc->setChecked(true);
        if (!P.NazPola.isEmpty())
            Fwybrane->setChecked(true);
        if (P.CalePola)
            Fcale->setChecked(true);
        FbezZn->setChecked(P.BezZnSpec);
        // With a remembered search, "Znajdź następne" is the default button; otherwise it is "Od
        // początku".
        UstawDomyslny(P.Dalej);
        WlaczPole();

        connect(Fwybrane, &QRadioButton::toggled, this, [this] { WlaczPole(); });
        // setEditText re-enters this handler with text already in upper case, so the first pass
        // only converts it and restores the cursor, and the second pass does the check below.
        connect(Fhaslo, &QComboBox::editTextChanged, this, [this](const QString& t) {
            const QString duze = UpperPL(t);
            if (duze != t) {
                const int kursor = Fhaslo->lineEdit()->cursorPosition();
                Fhaslo->setEditText(duze);
                Fhaslo->lineEdit()->setCursorPosition(kursor);
                return;
            }
            // A text different from the remembered one restarts from the first record, switches
            // back to partial matching and makes "Od początku" the default.
            if (duze != Fp.Haslo) {
                Fp.Dalej = false;
                Fczesc->setChecked(true);
                UstawDomyslny(false);
            }
        });
        connect(FodPoczatku, &QPushButton::clicked, this, [this] { Zamknij(false); });
        connect(Fnastepne, &QPushButton::clicked, this, [this] { Zamknij(true); });
        connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
        UstawWygladFormy(this);
    }

    bool CalePola() const { return Fcale->isChecked(); }
    bool BezZnakow() const { return FbezZn->isChecked(); }
    bool WybranePole() const { return Fwybrane->isChecked(); }
    int NrPola() const { return Fpole->currentIndex(); }
    // Upper-cased again, since currentText may come from a history entry.
    QString Haslo() const { return UpperPL(Fhaslo->currentText()); }

private:
    TparamSzukajDS& Fp;
    QComboBox* Fhaslo;
    QRadioButton* Fwszystkie;
    QRadioButton* Fwybrane;
    QComboBox* Fpole;
    QRadioButton* Fczesc;
    QRadioButton* Fcale;
    QCheckBox* FbezZn;
    QPushButton* FodPoczatku;
    QPushButton* Fnastepne;

    void UstawDomyslny(bool dalej)
    {
        Fnastepne->setDefault(dalej);
        FodPoczatku->setDefault(!dalej);
    }
    void WlaczPole()
    {
        Fpole->setEnabled(Fwybrane->isChecked());
        // A disabled field list also gets the button background, so it stands apart from an
        // editable one.
        Fpole->setBackgroundRole(Fwybrane->isChecked() ? QPalette::Base : QPalette::Button);
    }
    // Both search buttons accept the dialog; only Dalej tells them apart.
    void Zamknij(bool dalej)
    {
        Fp.Dalej = dalej;
        accept();
    }
};

// Letting events through between records costs more than testing a record:
// not more often than this.
constexpr qint64 OdstepZdarzenMs = 20;

bool Szukaj(QWidget* wlasciciel, const TparamSzukajDS& P, ZbiorDanych* ds, const std::vector<Pole*>& pola,
            const Pole* jedno)
{
    // An empty text ends the search with false and no message.
    if (P.Haslo.isEmpty())
        return false;
    const QString haslo = TekstSzukania(P.Haslo, P.BezZnSpec);
    // The message starts as "not found". A hit in the single chosen field clears it, and a hit
    // among several fields names the field's label.
    QString komunikat = QStringLiteral(" \"%1\"| Nie znaleziono hasła").arg(P.Haslo);
    bool znaleziony = false;
    {
        // Turns the dataset's controls off and sets a wait cursor for the scan. The destructor
        // undoes both on every exit from the block, so the cursor is back to normal before any
        // message shows.
        struct Kontrolki {
            ZbiorDanych* ds;
            explicit Kontrolki(ZbiorDanych* z) : ds(z)
            {
                ds->WylaczKontrolki();
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            ~Kontrolki()
            {
                ds->WlaczKontrolki();
                QApplication::restoreOverrideCursor();
            }
        } kontrolki(ds);
        TDSmarker znacznik;
        // The starting record is remembered so a failed search can return to it.
        PamietajZnacznikDS(ds, true, znacznik);
        // Find-next starts at the record after the current one; otherwise the scan starts at the
        // first record.
        if (P.Dalej)
            ds->Nastepny();
        else
            ds->Pierwszy();
        const auto pasuje = [&](const Pole* p) {
            return PasujePrzygotowane(p->Tekst(), haslo, P.CalePola, P.BezZnSpec);
        };
        QElapsedTimer zegar;
        zegar.start();
        // A hit breaks out before Nastepny runs, so the dataset stays on the matching record.
        for (; !ds->Eof() && !znaleziony; ds->Nastepny()) {
            if (jedno) {
                znaleziony = pasuje(jedno);
                if (znaleziony)
                    komunikat.clear();
            } else {
                for (const Pole* p : pola)
                    if (pasuje(p)) {
                        znaleziony = true;
                        komunikat = QStringLiteral(" \"%1\"| Znaleziono hasło w polu:   %2").arg(P.Haslo,
                                                                                                p->Etykieta());
                        break;
                    }
            }
            if (znaleziony)
                break;
            // Events are let through at most once per 20 ms rather than after every record, which
            // keeps the window responsive without slowing the scan much.
            if (zegar.elapsed() >= OdstepZdarzenMs) {
                QApplication::processEvents();
                zegar.restart();
            }
        }
        if (!znaleziony)
            SkoczDoZnacznikaDS(ds, znacznik);
    }
    // No message follows a hit in one chosen field. A poster needs an owner; without one the
    // message box goes to the owner's window, or has no parent.
    if (!komunikat.isEmpty()) {
        if (P.KomPlakat && wlasciciel)
            PokazPlakatZtytulem(wlasciciel, komunikat, 250);
        else
            KomunikatOkna(wlasciciel ? wlasciciel->window() : nullptr, komunikat);
    }
    return znaleziony;
}

} // namespace

bool DialogSzukajDS(QWidget* wlasciciel, TparamSzukajDS& P, ZbiorDanych* ds, bool dalej,
                    const std::vector<Pole*>& pola)
{
    // An inactive dataset, or one with no searchable fields, returns false without any dialog.
    if (!ds || !ds->Aktywny())
        return false;
    const std::vector<Pole*> oferowane = PolaDoSzukania(ds, pola);
    if (oferowane.empty())
        return false;
    // R is a copy, so P stays unchanged when the dialog is cancelled.
    TparamSzukajDS R = P;
    R.Haslo = UpperPL(R.Haslo);
    R.NrSpisu = qBound(0, R.NrSpisu, LiczbaSpisowSzukania - 1);
    // Any remembered text makes the next search continue after the current record; the dialog's
    // text handler or buttons may then change that.
    R.Dalej = !R.Haslo.isEmpty();
    int wybrane = -1;
    // The last field whose name matches the trimmed NazPola, ignoring case, is preselected. No
    // match clears the name, so every offered field is searched.
    for (int i = 0; i < static_cast<int>(oferowane.size()); ++i)
        if (!R.NazPola.trimmed().isEmpty()
            && oferowane[static_cast<size_t>(i)]->NazwaPola().compare(R.NazPola.trimmed(), Qt::CaseInsensitive) == 0)
            wybrane = i;
    if (wybrane < 0)
        R.NazPola.clear();
    if (!dalej) {
        TDSszukaj okno(wlasciciel, R, oferowane, wybrane);
        if (okno.exec() != QDialog::Accepted)
            return false;
        R.Haslo = okno.Haslo();
        R.CalePola = okno.CalePola();
        R.BezZnSpec = okno.BezZnakow();
        // The combo box lists oferowane in order, so its index maps straight back to a field.
        wybrane = okno.WybranePole() ? okno.NrPola() : -1;
        R.NazPola = wybrane >= 0 ? oferowane[static_cast<size_t>(wybrane)]->NazwaPola() : QString();
        QStringList& spis = SpisSzukania(R.NrSpisu);
        // Each text enters its history list once, and only if it is not empty.
        if (!R.Haslo.isEmpty() && !spis.contains(R.Haslo))
            spis.append(R.Haslo);
    }
    // The parameters are stored before the search, so find-next reuses them even when nothing is
    // found.
    P = R;
    return Szukaj(wlasciciel, R, ds, oferowane, wybrane >= 0 ? oferowane[static_cast<size_t>(wybrane)] : nullptr);
}
