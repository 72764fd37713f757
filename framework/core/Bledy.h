#pragma once
// The program's exceptions: EMojeBledy carries a message for the user as it
// stands; EPrzerwanie is the silent abort that ends an operation quietly after
// its message has been shown (or when there is nothing to say).
#include <QString>
#include <exception>
#include <string>

class EMojeBledy : public std::exception {
public:
    explicit EMojeBledy(QString komunikat) : m_komunikat(std::move(komunikat)), m_utf8(m_komunikat.toStdString()) {}
    const QString& Komunikat() const { return m_komunikat; }
    void UstawKomunikat(const QString& k) { m_komunikat = k; m_utf8 = k.toStdString(); }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_komunikat;
    std::string m_utf8;
};

// Database engine errors are shown under their own heading.
class EBladBazy : public EMojeBledy {
public:
    using EMojeBledy::EMojeBledy;
};

class EPrzerwanie : public std::exception {
public:
    const char* what() const noexcept override { return "Operacja przerwana"; }
};

[[noreturn]] inline void Przerwij() { throw EPrzerwanie(); }
