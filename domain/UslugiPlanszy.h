#pragma once
// Checks and corrections the component-definition board applies to a
// component type; they read the whole description, so they sit above both the
// method table and the component description.
#include "domain/MetodySkladnikow.h"

#include <QString>

struct TopisSkladnika;

// Services of the component-definition board.
struct TuslugiPlanszy {
    static bool DobraMetoda(TmetodaSK M);
    // A method that is not DobraMetoda is first replaced by me_KwotaKlw.
    static TopisMetodySK OpisMetody(TmetodaSK& M);
    static QString WydajWykazMetod();
    // Each check sets Err to the message of its first failing test ("X" error,
    // "!" warning as the first character) and returns false; Err is emptied
    // when the check passes.
    static bool DobreOznaczeniaSkladnika(const TopisSkladnika& Opis, QString& Err);
    static bool DobraLogikaSkladnika(const TopisSkladnika& Opis, QString& Err);
    static bool DobraMetodaSkladnika(const TopisSkladnika& Opis, QString& Err);
    static bool DobreSKCzytDialProc(const TopisSkladnika& Opis, QString& Err);
    // All four; Err collects their messages without the leading code, each
    // followed by "|".
    static bool DobryOpisSkladnika(const TopisSkladnika& Opis, QString& Err);
    // Brings read letters, box titles and formula in line with the method;
    // true when anything changed.
    static bool KorektaSKczytDialProc(TopisSkladnika& Opis);
    static bool IdentycznyPoEdycji(const TopisSkladnika& stary, const TopisSkladnika& opis);
};
