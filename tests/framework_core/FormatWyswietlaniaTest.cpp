/*
 * Checks FormatujLiczbe against format strings with positive, negative and zero sections, using a
 * decimal comma and dots between thousands.
 */
#include "framework/core/FormatWyswietlania.h"

#include "ZestawTestowy.h"

TEST(FormatWyswietlania, TheGeneratorsFormatsThePolishWay)
{
    const QString kwota = QStringLiteral("#,###,##0.00;-#,###,##0.00;#");
    const QString ulamek = QStringLiteral("##0.######;-##0.######;#");
    const struct {
        double v;
        QString format;
        const char* tekst;
    } przypadki[] = {
        {1234.5, kwota, "1.234,50"},
        {0, kwota, ""},
        {-5, kwota, "-5,00"},
        {1234567.891, kwota, "1.234.567,89"},
        {0.004, kwota, ""},
        {0.005, kwota, "0,01"},
        {-1234.5, kwota, "-1.234,50"},
        {12.5, ulamek, "12,5"},
        {12, ulamek, "12"},
        {0.1234567, ulamek, "0,123457"},
        {-0.5, ulamek, "-0,5"},
        {7, QStringLiteral("000"), "007"},
        {2.5, QStringLiteral("0.0 h"), "2,5 h"},
        {-3, QStringLiteral("#0"), "-3"},
    };
    // A value that rounds to zero, such as 0.004 in two decimals, takes the zero section "#" and
    // gives an empty text, while 0.005 rounds up to 0,01.
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujLiczbe(p.v, p.format), QString::fromUtf8(p.tekst)) << p.v << " " << p.format.toStdString();
}
