#pragma once
// Shared data two workstations edit at once (a firm's allowed users, lists of
// names, INI documents of settings) is merged three ways on a save, never
// overwritten: what was stored when the dialog opened (przed), what this
// workstation made of it (tutaj/moje), what is stored now (teraz). What this
// workstation left alone follows what is stored now, so a change or a
// removal made elsewhere meanwhile stays.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A list of names: what is stored now, less what this workstation took away
// from przed, plus what it added (in tutaj, not in przed). Stored order
// first, then this workstation's additions in its order; no element twice.
// Nothing stored meanwhile (teraz is przed): tutaj as it stands, its order
// and spelling too. bezWielkosciLiter: names equal but for letter case are
// one name (the Polish case-blind form), a stored one keeping its spelling.
QStringList ScalListe(const QStringList& przed, const QStringList& tutaj, const QStringList& teraz,
                      bool bezWielkosciLiter = false);

// A key changed here and, meanwhile, to another value elsewhere; an absent
// value is a key that is not there.
struct TkonfliktIni {
    QString sekcja;
    QString klucz;
    std::optional<QString> zapisana;
    std::optional<QString> tutaj;
};

// An INI text merged key by key: every key whose value (or presence) differs
// between przed and moje is written onto teraz (a key gone from moje is
// deleted); every other key keeps what teraz holds, its comments and order
// included. A key changed here that teraz holds with a third value is not
// written but listed in konflikty; the caller refuses the save then. Values
// compare as text, keys and sections case-blind. Nothing to write: teraz
// itself, so the caller stores nothing.
QString ScalIni(const QString& przed, const QString& moje, const QString& teraz, std::vector<TkonfliktIni>& konflikty);

// The refusal of a save over values another workstation changed meanwhile:
// "Rekord zmieniony przez innego użytkownika - w międzyczasie na innym
// stanowisku <coZapisano>, które zmieniono także tutaj:", the values one a
// line (LiniaKonfliktu), "Nie zapisano żadnej zmiany.".
QString KomunikatKonfliktu(const QString& coZapisano, const QStringList& linie);
// One value of it: its name, as stored, as changed here.
QString LiniaKonfliktu(const QString& nazwa, const QString& zapisana, const QString& tutaj);
