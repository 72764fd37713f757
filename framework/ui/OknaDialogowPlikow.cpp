/*
 * Serves the program's save, open and folder dialogs with QFileDialog, filled from the caller's
 * parameters. Each call builds a modal dialog on the owner's message parent and runs it. It
 * returns the first selected path, or an empty string when the dialog is cancelled.
 * ZainstalujOknaDialogowPlikow registers one shared instance as the service.
 */
#include "framework/ui/OknaDialogowPlikow.h"

#include "framework/ui/OknaKomunikatow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

ToknaDialogowPlikow g_dialogi;

QWidget* Rodzic(TuchwytOkna wlasciciel) { return RodzicKomunikatu(wlasciciel); }

// Any result other than Accepted gives an empty string, and value(0) also gives one when nothing
// is selected.
QString Pokaz(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QStringList FiltryDialogu(const QString& filtr)
{
    const QStringList czesci = filtr.split(u'|');
    QStringList wynik;
    // Description and masks are taken in pairs, so a trailing description without masks is
    // dropped. An empty filter gives no entries, and the dialog keeps its own filter.
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString maski = czesci[i + 1];
        maski.replace(u';', u' ');
        wynik << czesci[i].trimmed() + QStringLiteral(" (") + maski.simplified() + u')';
    }
    return wynik;
}

void PrzygotujDialogPliku(QFileDialog& dialog, const TparDlgPliku& par, bool zapis)
{
    dialog.setWindowTitle(par.tytul);
    dialog.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite prompt appears only for a save with pytajNadpisanie; open dialogs never ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(zapis && par.pytajNadpisanie));
    dialog.setDefaultSuffix(par.rozszerzenie);
    const QStringList filtry = FiltryDialogu(par.filtr);
    if (!filtry.isEmpty())
        dialog.setNameFilters(filtry);
    // The start folder is used only when it exists as a directory.
    if (!par.katalog.isEmpty() && QFileInfo(par.katalog).isDir())
        dialog.setDirectory(par.katalog);
    if (!par.nazwaPliku.isEmpty())
        dialog.selectFile(par.nazwaPliku);
}

QString ToknaDialogowPlikow::Zapisz(const TparDlgPliku& par, TuchwytOkna wlasciciel)
{
    QFileDialog dialog(Rodzic(wlasciciel));
    PrzygotujDialogPliku(dialog, par, true);
    return Pokaz(dialog);
}

QString ToknaDialogowPlikow::Otworz(const TparDlgPliku& par, TuchwytOkna wlasciciel)
{
    QFileDialog dialog(Rodzic(wlasciciel));
    PrzygotujDialogPliku(dialog, par, false);
    const QString plik = Pokaz(dialog);
    // The dialog checks this too; a path typed past it must still exist.
    return par.musiIstniec && !plik.isEmpty() && !QFileInfo(plik).isFile() ? QString() : plik;
}

QString ToknaDialogowPlikow::Katalog(const QString& tytul, const QString& poczatek, TuchwytOkna wlasciciel)
{
    QFileDialog dialog(Rodzic(wlasciciel), tytul);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!poczatek.isEmpty())
        dialog.setDirectory(poczatek);
    return Pokaz(dialog);
}

void ZainstalujOknaDialogowPlikow() { UstawUslugeDialogowPlikow(&g_dialogi); }
