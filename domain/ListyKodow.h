#pragma once
// The two long coded pick lists, kept as data tables: the kinds of work in
// special conditions or of a special character (three-digit codes, HR card) and
// the social insurer's insurance titles (four-digit codes, HR card and payment
// pages). Heading lines carry no code, so a pick list does not let them be chosen.
#include <QString>
#include <QStringList>

// 67 lines: two headings, codes 101-140, a separator, codes 201-224.
QStringList LiniePracySzczegolnej();
// 143 lines: 36 heading lines and the 107 insurance-title codes.
QStringList LinieTytulowUbezpieczen();
