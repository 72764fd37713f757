#pragma once
// A program-wide value replaced for one scope of a test: a hook the libraries'
// installers fill (the calculator, the date picker, the help viewer's start,
// an address opener, the list print options) or a switch of the process (the
// letters' class, the message routing, the main window). The constructor puts
// the test's value in, the destructor puts back the value found, whatever
// the test did in between, so nothing leaks into the next test of the same
// executable.
//
//     Tpodmiana kalkulator(KalkulatorDlaPola, [](QWidget*, QWidget*, double& w, double) { w = 5; return true; });
//     Tpodmiana ansi(ZnakiUnicode, false);
#include <utility>

template <class T>
class [[nodiscard]] Tpodmiana {
public:
    // Keeps the value as it is until Zmien; a fixture's member that only
    // guards the value its tests change.
    explicit Tpodmiana(T& zmienna) : Fzmienna(zmienna), Fbyla(zmienna) {}
    template <class U>
    Tpodmiana(T& zmienna, U&& nowa) : Fzmienna(zmienna), Fbyla(zmienna)
    {
        Fzmienna = T(std::forward<U>(nowa));
    }
    ~Tpodmiana() { Fzmienna = std::move(Fbyla); }
    Tpodmiana(const Tpodmiana&) = delete;
    Tpodmiana& operator=(const Tpodmiana&) = delete;

    // Another value for the rest of the scope; the value found is still the
    // one put back.
    template <class U>
    void Zmien(U&& nowa)
    {
        Fzmienna = T(std::forward<U>(nowa));
    }
    // The value found when the replacement began.
    const T& Byla() const { return Fbyla; }

private:
    T& Fzmienna;
    T Fbyla;
};

// The type comes from the variable alone, never from the new value (a lambda
// for a std::function hook, an int literal for a bool switch).
template <class T>
Tpodmiana(T&) -> Tpodmiana<T>;
template <class T, class U>
Tpodmiana(T&, U&&) -> Tpodmiana<T>;
