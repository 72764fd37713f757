#pragma once
// The builder's long ruled table of the document benchmarks (10 000 rows of
// six cells), its floor written by a plain QTextCursor, and the cell texts
// both are checked by.
#include "dialogs/MojRichEdit.h"
#include "framework/core/Kolory.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

constexpr int kWierszyTabeli = 10'000;
const std::vector<int> kSzer{100, 450, 250, 250, 250, 250};

inline QString TrescWiersza(int i)
{
    return QStringLiteral("%1;Nazwisko%1 Imię;4 300,00;3 120,55;250,00;589,61").arg(i + 1);
}

// The builder's table: the rows written with the global blocker on.
inline void Zloz(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszyTabeli; ++i)
        e.ttTabela(100, kSzer, QStringLiteral("002222"), QStringLiteral("1111111"), f, {TrescWiersza(i)}, false,
                   QString(), TMojRedit::OTAmin, QString());
    e.BlokujGlobal(false);
}

// The floor of the table build: the same rows as one-row QTextTables of six
// cells with the same column widths and the same character format, each cell
// text fitted to its column by the builder's measure (tenths of a millimetre,
// 1.5 mm either side; left columns lose their end, right ones their start)
// and written; no stops, no rule characters.
inline void ZlozPodloge(QTextDocument& d, TMojRedit& miernik)
{
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    QTextCharFormat znak;
    znak.setFontFamilies({f.nazwa});
    znak.setFontPointSize(f.Rozmiar);
    znak.setFontUnderline(f.JestPodkr());
    znak.setFontWeight(f.JestGruby() ? QFont::Bold : QFont::Normal);
    znak.setForeground(f.Kolor);
    znak.setBackground(f.Papier);
    QTextTableFormat tab;
    QList<QTextLength> szer;
    for (int w : kSzer)
        szer.append(QTextLength(QTextLength::FixedLength, w / 15.0));
    tab.setColumnWidthConstraints(szer);
    tab.setLeftMargin(100 / 15.0);
    QTextCursor k(&d);
    for (int i = 0; i < kWierszyTabeli; ++i) {
        k.movePosition(QTextCursor::End);
        QTextTable* t = k.insertTable(1, static_cast<int>(kSzer.size()), tab);
        const QStringList komorki = TrescWiersza(i).split(u';');
        for (int c = 0; c < komorki.size(); ++c) {
            QString tekst = komorki[c];
            while (!tekst.isEmpty() && 15 + miernik.Ltekstu(tekst, f) + 15 >= kSzer[static_cast<size_t>(c)]) {
                if (c < 2)
                    tekst.chop(1);
                else
                    tekst.remove(0, 1);
            }
            t->cellAt(0, c).firstCursorPosition().insertText(tekst, znak);
        }
    }
}

// The cell texts of a document without the rules, stops and blanks around
// them (and so within them): the builder's and the floor's must be the same.
inline QString TekstKomorek(const QTextDocument& d)
{
    QString t;
    for (QChar c : d.toPlainText())
        if (c.isLetterOrNumber() || c == u',')
            t += c;
    return t;
}
