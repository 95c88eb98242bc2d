#include "platform/textpassning.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace zok {

QFont MedAndel(const QFont& typsnitt, double andel) {
    QFont f = typsnitt;
    f.setPointSizeF(std::max(1.0, typsnitt.pointSizeF() * andel));
    return f;
}

double PassandeAndel(const QFont& typsnitt, double minsta, const std::function<bool(const QFont&)>& passar,
                     bool reserv) {
    // Whole steps, so that rounding never skips the last one.
    const int steg = static_cast<int>(std::floor((1.0 - minsta) / kPassningsSteg + 1e-9));
    for (int i = 0; i <= steg; ++i) {
        const double andel = 1.0 - i * kPassningsSteg;
        if (passar(MedAndel(typsnitt, andel))) return andel;
    }
    return reserv ? 1.0 - steg * kPassningsSteg : 1.0;
}

bool RymsBrutenText(const QFont& typsnitt, const QString& text, double bredd, double höjd) {
    if (bredd <= 0 || höjd <= 0) return text.isEmpty();
    const QFontMetricsF fm(typsnitt);
    const QRectF yta = fm.boundingRect(QRectF(0, 0, bredd, 1.0e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       text);
    return yta.width() <= bredd && yta.height() <= höjd;
}

bool RymsPåEnRad(const QFont& typsnitt, const QString& text, double bredd) {
    return QFontMetricsF(typsnitt).horizontalAdvance(text) <= bredd;
}

QString Radtext(const QString& text) {
    QStringList rader;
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
        const QStringList rader = Rader(typsnitt, stycke, bredd);
        for (qsizetype i = 1; i + 1 < rader.size(); ++i) {
            const QString rad = rader.at(i).trimmed();
            if (!rad.contains(QLatin1Char(' ')) && fm.horizontalAdvance(rad) < bredd / 2) return false;
        }
    }
    return true;
}

double RaderansHöjd(const QFont& typsnitt, const QString& text, double bredd) {
    double höjd = 0;
    QTextOption val;
    val.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& stycke : text.split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, typsnitt);
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLeadingIncluded(true);
            rad.setLineWidth(std::max(1.0, bredd));
            höjd += rad.height();
        }
        lager.endLayout();
    }
    return höjd;
}

}  // namespace zok
