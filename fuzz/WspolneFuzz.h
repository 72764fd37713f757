#pragma once
// What every fuzz driver shares: a headless application (the RTF reader needs
// fonts), a message service that shows nothing, a private temporary folder for
// readers that take a file, and the one rule of the drivers: the program's own
// refusals of bad input (EMojeBledy, the silent abort) are the right answer;
// anything else (another exception, a crash, a sanitizer report) is a fault.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

// LLVMFuzzerInitialize is the shared one: it prepares the application, then
// calls the driver's own set-up when the driver defines one.
void PrzygotujSterownik();
// The temporary folder, with a trailing "/".
QString FolderFuzz();
// The bytes written to the file `nazwa` of the temporary folder; its path.
QString PlikZDanymi(const QByteArray& dane, const QString& nazwa);
// Runs a reader, taking only the program's own refusals.
void Czytaj(const std::function<void()>& czytnik);
// The folder named by ZV_FUZZ_ZIARNA (empty when unset): a driver writes
// there the seeds made by the program's own writer.
QString FolderZiaren();
void ZapiszZiarno(const QString& nazwa, const QByteArray& dane);

inline QByteArray Bajty(const uint8_t* dane, size_t rozmiar)
{
    return QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
}
