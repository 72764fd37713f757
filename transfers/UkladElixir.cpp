// ELIXIR-O: "51" ordinary and "71" tax records, always in Windows-1250.
#include "transfers/PrzelewElixir.h"
#include "transfers/UkladPliku.h"

#include "framework/core/StronyKodowe.h"

namespace {

// A single class serves both ELIXIR kinds, and Fpodatek picks which. Rodzaj, Podatkowy, SekcjaIni
// and the built line all follow from that flag.
class TukladElixir final : public TukladPliku {
public:
    explicit TukladElixir(bool podatek) : Fpodatek(podatek) {}
    int Rodzaj() const override { return Fpodatek ? rp_ELIXIRpodatki : rp_ELIXIRzwykly; }
    QString Nazwa() const override
    {
        return QStringLiteral(" Format \"ELIXIR 0\" zalecany  –  akceptuje go wiele  banków");
    }
    QString NazwaKontrolki() const override { return QStringLiteral("rbElixir"); }
    bool Podatkowy() const override { return Fpodatek; }
    QString SekcjaIni() const override
    {
        return Fpodatek ? QStringLiteral("ELIXIR_Podatki") : QStringLiteral("ELIXIR_zwykly");
    }
    int StronaKodowa(const TparamPrzelewu& param) const override
    {
        // Code page 852 is not ELIXIR's: the option falls back to Windows-1250.
        const int s = TukladPliku::StronaKodowa(param);
        return s == KodStrony_852 ? KodStrony_1250 : s;
    }
    // Each transfer yields exactly one line. TexpoElix's Ferror text is passed back through raport
    // even when a line is returned. The two unnamed parameters are ignored.
    QStringList Buduj(const TparamPrzelewu& param, const TdanePrzelewu& dane, int, bool,
                      QString& raport) const override
    {
        TexpoElix e(dane, param);
        const QString linia = Fpodatek ? e.BudujPodatkowy() : e.BudujZwykly();
        raport = e.Ferror;
        return {linia};
    }
    // The value 1 is the CP-852 choice, which the rest of the code treats as unusable for ELIXIR.
    // A non-empty message rejects it, and every other value passes with an empty string.
    QString SprawdzParametry(int kodowanie) const override
    {
        return kodowanie == 1 ? QStringLiteral("!Wybrany standard kodowania \"CP-852\" nie jest|dozwolony w przypadku "
                                               "gdy wybrano \"ELIXIR 0\"||Wybierz standard kodowania \"Windows 1250\"")
                              : QString();
    }
    bool StylElixir() const override { return true; }
    bool SztywnyFormat() const override { return true; }

private:
    bool Fpodatek;
};

} // namespace

std::vector<const TukladPliku*> UkladyElixir()
{
    // These are function-local statics built once on first call, so the returned pointers stay
    // valid for the program's life. The ordinary layout comes first because UkladyPlikow requires
    // consecutive kind numbers.
    static const TukladElixir zwykly(false), podatki(true);
    return {&zwykly, &podatki};
}
