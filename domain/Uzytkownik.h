#pragma once
// Users and their rights: the administrator flag and the levels none / use /
// use and write for HR, payroll and other data, and the stored rights text of
// the users table. The logged-in user is kept by the open firm (database/Firma.h).
//
// The stored text (before scrambling by KodujTekst) is the flag and the three
// level digits, then the password record "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (salt and hash in Base64). A password is never stored or kept in clear:
// `haslo` holds a typed password only while logging in or saving a new one.
//
// Older installations stored the password itself in positions 5..24 of the
// text. Such a text still reads (StanHasla StaraPostac) and is checked, but
// only until the user's next successful login rewrites it as a record.
#include "framework/core/SerwisInstalacji.h"

#include <QString>
#include <cstdint>

// What the stored text said about the password.
enum class TstanHasla {
    Brak,        // nothing read (a cleared user)
    Zapis,       // a salted hash record
    StaraPostac, // the old form with the password in clear
    Uszkodzony,  // the stored text is damaged: no password matches
};

struct Tuzytkownik {
    int IDuzy = 0;
    QString uzytk;
    QString haslo; // a typed password; empty outside a login or a password change
    bool Admin = false;
    std::uint8_t uuKad = 0;
    std::uint8_t uuPla = 0;
    std::uint8_t uuPar = 0;

    TstanHasla StanHasla = TstanHasla::Brak;
    // The record (Zapis) or the old form's password (StaraPostac); never shown.
    QString ZapisHasla;

    void Czysc() { *this = Tuzytkownik(); }

    // Each test passes for an administrator; a refusal shows its message when asked.
    bool ToAdministrator(bool komunikat) const;
    bool PrawoUzyciaKadr(bool Komunikat) const;
    bool PrawoZapisuKadr(bool Komunikat) const;
    bool PrawoUzyciaPlac(bool Komunikat) const;
    bool PrawoZapisuPlac(bool Komunikat) const;
    bool PrawoUzyciaParam(bool Komunikat) const;
    bool PrawoZapisuParam(bool Komunikat) const;
    bool NadanoJakiesPrawa() const;

    // The built-in service login: our account name and the service password of
    // this start. False whenever the installation's service settings name no
    // secret.
    bool Specjal_haslo(const TustawieniaSerwisu& serwis) const;

    // The stored text: a fresh record of `haslo` (trimmed) when it is set,
    // else the record read. An old-form password is hashed on the way, so the
    // clear form is never written again. A damaged text or a user without any
    // password is refused (EMojeBledy): only a new password repairs it.
    QString KodujPrawaPlus() const;
    // Clears the user, then reads flag, levels and password from the stored
    // text (the id and the name are the caller's). Only "1" and "2" are levels.
    void DekodPrawaPlus(const QString& Tsz);

    // The typed password (trimmed) against what was read, in constant time.
    bool HasloZgodne(const QString& wpisane) const;
    // The stored password should be written again (old form, or a record
    // weaker than today's iteration count).
    bool HasloDoOdnowienia() const;
    // A copy without any password data, as the logged-in user is kept.
    Tuzytkownik BezHasla() const;
};

// The user a data module checks a write against where it may have none (a
// program-wide module after its window let the user go, a parameter block):
// without one every write is refused at once (EMojeBledy naming the module).
const Tuzytkownik& WymaganyUzytkownik(const Tuzytkownik* uzytkownik, const char* modul);

// The user of a module made only to read (a description read on the way, a
// pick from a list, a database being built that no one works in yet): it has
// no right at all, so any write the module tried would be refused.
const Tuzytkownik& UzytkownikBezPraw();

// Longest user name and password the editors accept (characters).
inline constexpr int DlugoscNazwyUzytkownika = 20;
inline constexpr int DlugoscHasla = 20;

// The name of the built-in service account.
inline constexpr const char* NazwaKontaSerwisowego = "SERWIS-PRODUCENTA";

// Iterations of a new password record; a check uses the record's own count.
inline constexpr int IteracjeHasla = 100000;
// The record of a password with a fresh salt from the system random source.
QString RekordHasla(const QString& haslo, int iteracje = IteracjeHasla);
// True when the text has the form of a record (and its count may be used).
bool JestRekordemHasla(const QString& rekord, int* iteracje = nullptr);
// The password against a record, in constant time; false for a malformed record.
bool RekordZgodny(const QString& rekord, const QString& haslo);
// Equal texts, compared in time that does not depend on where they differ.
bool RowneStalyCzas(const QByteArray& a, const QByteArray& b);
