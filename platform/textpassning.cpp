/*
 * Measures text with Qt's font metrics and text layout, so that callers can choose a type size or
 * row breaks that fit a given width and height. PassandeAndel steps the size down and leaves the
 * test of each size to its caller's function, for which RymsBrutenText and RymsPåEnRad are suited.
 * Rader breaks text as Qt does, and VälfylldaRader judges those rows; VälfylldBrytning instead
 * searches the possible breakings itself. Nothing is kept between calls, and widths are in the
 * same dots as the font metrics.
 */
#include "platform/textpassning.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zok {

// Scales the point size, so the font must have its size set in points; for one set in pixels Qt
// reports -1 and the result would be 1 point.
QFont MedAndel(const QFont& typsnitt, double andel) {
    QFont f = typsnitt;
    f.setPointSizeF(std::max(1.0, typsnitt.pointSizeF() * andel));
    return f;
}

double PassandeAndel(const QFont& typsnitt, double minsta, const std::function<bool(const QFont&)>& passar,
                     bool reserv) {
    // Whole steps, so that rounding never skips the last one.
    const int steg = static_cast<int>(std::floor((1.0 - minsta) / kPassningsSteg + 1e-9));
    // With minsta 0.7, steg is 6 and the shares tried are 1, 0.95 and so on down to 0.7. Each is
    // computed from i, so rounding errors do not add up.
    for (int i = 0; i <= steg; ++i) {
        const double andel = 1.0 - i * kPassningsSteg;
        if (passar(MedAndel(typsnitt, andel))) return andel;
    }
    // The last share tried, which lies above minsta when the range is no whole number of steps:
    // 0.72 gives 5 steps and so 0.75.
    return reserv ? 1.0 - steg * kPassningsSteg : 1.0;
}

bool RymsBrutenText(const QFont& typsnitt, const QString& text, double bredd, double höjd) {
    if (bredd <= 0 || höjd <= 0) return text.isEmpty();
    const QFontMetricsF fm(typsnitt);
    // The height is practically unlimited so that the text's full height is measured. Word wrap
    // does not break inside a word, so a word that is too long shows up as a width above bredd.
    const QRectF yta = fm.boundingRect(QRectF(0, 0, bredd, 1.0e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       text);
    return yta.width() <= bredd && yta.height() <= höjd;
}

bool RymsPåEnRad(const QFont& typsnitt, const QString& text, double bredd) {
    return QFontMetricsF(typsnitt).horizontalAdvance(text) <= bredd;
}

QString Radtext(const QString& text) {
    QStringList rader;
    // Pairs of \r\n become \n first, or a \r would stay at the end of each row. The copy is needed
    // because replace changes the string it is called on.
    for (const QString& rad : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n')))
        rader << rad.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    return rader.join(QLatin1Char('\n'));
}

QStringList Rader(const QFont& typsnitt, const QString& text, double bredd) {
    QStringList ut;
    QTextOption val;
    val.setWrapMode(QTextOption::WordWrap);
    for (const QString& stycke : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, typsnitt);
        lager.setTextOption(val);
        lager.beginLayout();
        // Each line must be given its width before its text range is read, since the width decides
        // where it ends and the next begins. An empty paragraph still gives one empty row.
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLineWidth(std::max(1.0, bredd));
            ut << stycke.mid(rad.textStart(), rad.textLength());
        }
        lager.endLayout();
    }
    return ut;
}

bool VälfylldaRader(const QFont& typsnitt, const QString& text, double bredd) {
    const QFontMetricsF fm(typsnitt);
    for (const QString& stycke : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        // Broken paragraph by paragraph, so that the index tells a paragraph's first and last
        // rows, which are exempt; fewer than three rows always pass.
        const QStringList rader = Rader(typsnitt, stycke, bredd);
        for (qsizetype i = 1; i + 1 < rader.size(); ++i) {
            // A row can still hold the blank it was broken at, which would otherwise look like a
            // second word. At bredd 200 a lone word of 90 dots fails and one of 110 passes.
            const QString rad = rader.at(i).trimmed();
            if (!rad.contains(QLatin1Char(' ')) && fm.horizontalAdvance(rad) < bredd / 2) return false;
        }
    }
    return true;
}

QString VälfylldBrytning(const QFont& typsnitt, const QString& text, double bredd) {
    const QFontMetricsF fm(typsnitt);
    QStringList ut;
    for (const QString& stycke : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        const QStringList ord = stycke.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype n = ord.size();
        if (n == 0) {
            ut << QString();
            continue;
        }
        // bäst[i]: the best breaking of the words from i on, each row a run
        // of words [i, slut); rows first, then the sum of the squared room
        // left on each row but the last.
        struct Val {
            qsizetype rader = 0;
            double kostnad = 0;
            qsizetype slut = -1;   // -1: the words from here on cannot be broken so
        };
        std::vector<Val> bäst(static_cast<std::size_t>(n) + 1);
        // The end of the paragraph: no rows, no cost, and a slut that is not -1, so that a last
        // row can build on it.
        bäst[static_cast<std::size_t>(n)] = {0, 0, n};
        // Backwards, because each entry builds on the finished entries of the words after it.
        for (qsizetype i = n - 1; i >= 0; --i) {
            Val& här = bäst[static_cast<std::size_t>(i)];
            for (qsizetype slut = i + 1; slut <= n; ++slut) {
                const double b = fm.horizontalAdvance(ord.mid(i, slut - i).join(QLatin1Char(' ')));
                // More words only make the row wider, so no later slut can fit either.
                if (b > bredd) break;
                const Val& resten = bäst[static_cast<std::size_t>(slut)];
                if (resten.slut < 0) continue;
                // A single word alone between two rows of the paragraph.
                if (i > 0 && slut < n && slut - i == 1 && b < bredd / 2) continue;
                // Squaring favours even rows: at bredd 100, rows of 80 and 80 before the last cost
                // 800, while 95 and 60 cost 1625.
                const Val prövat{resten.rader + 1, resten.kostnad + (slut < n ? (bredd - b) * (bredd - b) : 0.0), slut};
                if (här.slut < 0 || prövat.rader < här.rader ||
                    (prövat.rader == här.rader && prövat.kostnad < här.kostnad))
                    här = prövat;
            }
        }
        // One paragraph that cannot be broken empties the whole result. An empty text gives an
        // empty result too.
        if (bäst[0].slut < 0) return {};
        for (qsizetype i = 0; i < n; i = bäst[static_cast<std::size_t>(i)].slut)
            ut << ord.mid(i, bäst[static_cast<std::size_t>(i)].slut - i).join(QLatin1Char(' '));
    }
    return ut.join(QLatin1Char('\n'));
}

double RaderansHöjd(const QFont& typsnitt, const QString& text, double bredd) {
    double höjd = 0;
    QTextOption val;
    // Unlike in Rader, a word that is too long is broken, so it adds rows to the height instead of
    // exceeding the width.
    val.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& stycke : text.split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, typsnitt);
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            // Must be set before the height is read, or the font's leading would be missing from
            // the sum.
            rad.setLeadingIncluded(true);
            rad.setLineWidth(std::max(1.0, bredd));
            höjd += rad.height();
        }
        lager.endLayout();
    }
    return höjd;
}

}  // namespace zok
