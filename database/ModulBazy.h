#pragma once
// The data module of the technical database, the file all firms share: its
// connection (the open firm's one is the firm's own, see database/Firma.h),
// the users and their rights, the users allowed into a firm (kept in that
// firm's database, reached through a firm value the caller opens), the technical
// documents (INI texts, PIT page and transfer-form pictures, field layouts)
// and the user and system document templates.
//
// Every query is opened by the operation that needs it and closed by it again,
// also when it fails; only the template list SpisDokum stays filled between
// Dok_Wydaj_SpisRTF and the operations that move in it. Rights are checked
// where data is written: users and allowed users need an administrator,
// documents the right to write parameters.
#include "database/OpisDokumentu.h"
#include "database/Zapytania.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Uzytkownik.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class Tfirma;

// What the allowed-user list of a firm says.
enum class TstanUprawnionych {
    Otwarta,    // no list: every user may open the firm
    Lista,      // the users on the list
    Nikt,       // every listed user is gone: administrators only
    Uszkodzona, // the stored list is damaged: nobody until an administrator writes it again
};

// A document imported into the technical database (a form, a template, a
// picture) takes at most this much.
inline constexpr qint64 NajwiekszyDokumentTechn = qint64(16) * 1024 * 1024;

class TModulBazy : public QObject {
public:
    // baza: the installation's technical connection (Ttechnika::Baza(), kept
    // by address; it outlives the module). uzytkownik: the logged-in user (kept
    // by address) every write here is checked against: the main window's
    // login, empty until the login fills it.
    TModulBazy(QObject* Aowner, Polaczenie& baza, const Tuzytkownik& uzytkownik);
    ~TModulBazy() override;

    // The installation's technical connection the module was made on.
    Polaczenie& BazoStrada;

    TSpecUdac Perso_SpecUdac;
    TSpecUdac Techn_SpecUdac;
    TSpecUdac Forma_SpecUdac;
    TSpecUdac ObcaF_SpecUdac;

    ZbiorDanych* Personel = nullptr;
    Pole* PersonelIDPERSONEL = nullptr;
    Pole* PersonelNAZPERSON = nullptr;
    Pole* PersonelTECHNICZNE = nullptr;

    // The firm table of the firm a PersFirm_ operation is given; on no
    // connection between them.
    ZbiorDanych* ObcaFirma = nullptr;
    Pole* ObcaFirmaUPRAWNIENI = nullptr;

    ZbiorDanych* DokTechn = nullptr;
    Pole* DokTechnIDDOKUM = nullptr;
    Pole* DokTechnNRDOKUM = nullptr;
    Pole* DokTechnUSERDOK = nullptr;
    Pole* DokTechnTYPDOKUM = nullptr;
    Pole* DokTechnTYTULDOK = nullptr;
    Pole* DokTechnBAJTYDOK = nullptr;

    ZbiorDanych* DokFormat = nullptr;
    Pole* DokFormatIDDOKUM = nullptr;
    Pole* DokFormatNRDOKUM = nullptr;
    Pole* DokFormatUSERDOK = nullptr;
    Pole* DokFormatTYPDOKUM = nullptr;
    Pole* DokFormatTYTULDOK = nullptr;
    Pole* DokFormatBAJTYDOK = nullptr;

    TabelaPamieci* SpisDokum = nullptr;

    // ---- users ----
    ZbiorDanych* PersonelDataSet() const { return Personel; }
    // Opens every user (the query stays open for the users window); their number.
    int PersonelStart();
    bool PersonelJestID(int ID);
    // Whole name, letter case ignored (Polish letters too).
    bool PersonelZlokalizowano(const QString& nazwa);
    Tuzytkownik PersonelCzytajUzytkownika();
    // Administrators only. A name another user has (letter case ignored) and a
    // rights text too long for its column are refused; on failure the edit is
    // cancelled and the failure passes on.
    void PersonelZapiszUzytkownika(const Tuzytkownik& U, bool nowy);
    int PersonelAdministratorzy();
    void PersonelListaPelna(QStringList& lista);
    // The password check of a login: true when the password matches. A
    // password stored in an older form is written again at once as a record
    // (the failure of that write is shown; the login still succeeds).
    bool PersonelSprawdzHaslo(const Tuzytkownik& U, const QString& haslo);
    // Writes that user's stored password again as a fresh record, keeping its
    // rights. Needs no administrator, so it touches only that row and only
    // when the password matches what is stored.
    void PersonelOdnowHaslo(int ID, const QString& haslo);
    // Administrators only: the current user of the users window (never an
    // administrator), or every user at once in one transaction.
    void PersonelUsunUzytkownika();
    void PersonelUsunWszystkich();

    // ---- users allowed into a firm ----
    // The firm is a value the caller opened for this (not necessarily the
    // firm open in the program); one not open is refused with a message and
    // the silent abort.
    // The ids (";" between) of the listed users that still exist, their names
    // into the list when given; stan tells an open firm from the other cases.
    QString PersFirm_WydajUprawnieni(Tfirma& firma, QStringList* lista, TstanUprawnionych* stan = nullptr);
    // Administrators only. No names: every user may open the firm. Names of no
    // user are skipped, but a list of which no user exists is refused.
    void PersFirm_ZapiszUprawnieni(Tfirma& firma, const QStringList& nazwy);
    bool PersFirm_UprawnionyLubFirmaOtwarta(Tfirma& firma, int IDuzytk);

    // ---- technical documents ----
    QString Dok_WydajTT_Param(TparamIni p);
    bool Dok_LadujTT_Param(TparamIni p, const QString& tekst);
    // Reads the set's text and stores what zmiana makes of it in one
    // transaction (BEGIN IMMEDIATE): no other workstation writes the set
    // between the two. zmiana may refuse by raising, and then nothing is
    // stored; a text it returns unchanged is not stored (nor needs the
    // right to write). zmiana reads no document of the module. Returns the
    // text the set holds afterwards.
    QString Dok_ZmienTT_Param(TparamIni p, const std::function<QString(const QString& teraz)>& zmiana);
    void Dok_zmienTT_zdysku(const TopisDokumentu& opis);
    // A document as read from its file, before it is stored: the lines of a
    // text document, the bytes of another. Refuses it by raising.
    using TsprawdzDokumentu =
        std::function<void(const TopisDokumentu& opis, const QStringList& linie, const QByteArray& bajty)>;
    // Reads every file first (each at most NajwiekszyDokumentTechn), hands each
    // read document to sprawdz when given, then replaces the documents in one
    // transaction of the technical database: any failure or refusal leaves
    // each one as it was. Returns how many were replaced.
    int Dok_zmienTT_zdysku(const std::vector<TopisDokumentu>& opisy, const TsprawdzDokumentu& sprawdz = {});
    // The pictures (stored as PNG). The screen picture has one form here.
    bool WydajObrazEkranPita(TstronaPit s, QImage& obraz);
    bool WydajObrazBmpEkranPita(TstronaPit s, QImage& obraz) { return WydajObrazEkranPita(s, obraz); }
    bool WydajObrazWicEkranPita(TstronaPit s, QImage& obraz) { return WydajObrazEkranPita(s, obraz); }
    bool WydajObrazDrukuPita(TstronaPit s, bool kolor, QImage& obraz);
    bool WydajPrzelewDruk(TrodzajBMPprzelewu rodzaj, QImage& obraz);
    // Whether the picture is stored at all (WydajPrzelewDruk raises for a missing one).
    bool JestPrzelewDruk(TrodzajBMPprzelewu rodzaj);
    // INI texts kept here, in the form of TpiszCzytIni (an INI holder reads and stores them through it).
    void InOutKontaktyIni(bool Pisz, QStringList& Lista);
    void InOutPrzelewTechIni(bool Pisz, QStringList& Lista);

    // ---- templates ----
    // The stored form follows the document's type (a plain text document as
    // UTF-8, the others in the ANSI page), so a template reads back as written.
    void Dok_NowyUU_Zlisty(TopisDokumentu& opis, const QStringList& lista);
    void Dok_WydajID_DoListy(int ID, QStringList& lista);
    void Dok_LadujID_Zlisty(int ID, const QStringList& lista, bool Plain);
    // Stores lista only over the text przed (as Dok_WydajID_DoListy gave it
    // when the editor opened), read and written in one transaction; false,
    // with nothing stored, when another workstation stored another text
    // meanwhile.
    bool Dok_ZmienID_Zlisty(int ID, const QStringList& przed, const QStringList& lista);
    // A system document (USERDOK not "1") is refused.
    void Dok_UsunID(int ID);
    void Dok_PiszDoPlikuXML(const QString& plik);
    // TypDok 1 system, 2 user, otherwise both; nrFiltraDok as TfiltrDokum.
    void Dok_Wydaj_SpisRTF(int TypDok, int nrFiltraDok);
    TopisDokumentu Dok_Pozycja_Spisu() const;
    bool Dok_UstawSpisNaID(int ID);
    bool Dok_UstawSpisNaTytul(const QString& tytul);
    TabelaPamieci* Dok_SpisDataSet() const { return SpisDokum; }
    void Wydaj_StempleList(std::vector<TopisDokumentu>& Opisy);

    // The module outlives the main window that holds its user: the window
    // lets the user go when it closes, and from then on every write is refused.
    void OdlaczUzytkownika() { m_uzytkownik = nullptr; }
    const Tuzytkownik* UzytkownikModulu() const { return m_uzytkownik; }

private:
    const Tuzytkownik* m_uzytkownik;
    const Tuzytkownik& Uzytkownik() const;
    ZbiorDanych* m_spis = nullptr;          // the template list's query (no content column)
    ZbiorDanych* m_uzytkownicy = nullptr;   // users read for lookups, beside the users window
    ZbiorDanych* m_odnowaHasla = nullptr;   // one user's row for a password rewrite

    struct Tosoba {
        int id = 0;
        QString nazwa;
        QString techniczne;
    };
    std::vector<Tosoba> WczytajUzytkownikow();
    bool JestAdministratorem(int id, const std::vector<Tosoba>& osoby) const;
    QString CzytajUprawnieni(Tfirma& firma);
    void OtworzDokTechn(int numer, const QString& tytul);
    void OtworzDokFormat(int ID);
    bool ObrazDokumentu(const TopisDokumentu& opis, QImage& obraz);
    void InOutIni(TparamIni p, bool Pisz, QStringList& Lista);
};

