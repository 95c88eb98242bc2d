#pragma once
// A printed text's ink on the paper as the figure checks read it back,
// written apart from the label placer's own estimate of it, and the
// recording surface set to measure as the paper does.

#include "platform/inspelningsyta.h"
#include "core/yta.h"
#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QRectF>

#include <map>
#include <tuple>

namespace zok::test {

// The ink box of a text in a font, as a share of the row height (ascent
// and descent), measured large and cached per font, weight and text.
inline QRectF Bläckandel(const QString& typsnitt, bool fet, const QString& text) {
    static std::map<std::tuple<QString, bool, QString>, QRectF> minne;
    const auto nyckel = std::make_tuple(typsnitt.toLower(), fet, text);
    if (auto it = minne.find(nyckel); it != minne.end()) return it->second;
    const QFontMetricsF fm(SkapaTypsnitt(typsnitt, 400, fet));
    const double skala = 1.0 / (fm.ascent() + fm.descent());
    const QRectF r = fm.tightBoundingRect(text);
    const QRectF a(r.left() * skala, r.top() * skala, r.width() * skala, r.height() * skala);
    minne.emplace(nyckel, a);
    return a;
}

// The ink of the printed text d without the blanks before and after its
// characters, in the surface's twips: the baseline lies the ascent below
// the text's top.
inline QRectF TextensBläck(const Ritning& d) {
    const QString t = d.text.trimmed();
    const double pt = static_cast<double>(d.läge.storlek);
    const qsizetype före = d.text.indexOf(t);
    const double x = d.x1 + (före > 0 ? MätText(d.läge.typsnitt, pt, d.läge.fet, d.text.left(före)).bredd : 0.0);
    const Typsnittsmått m = MätText(d.läge.typsnitt, pt, d.läge.fet, t);
    const QRectF a = Bläckandel(d.läge.typsnitt, d.läge.fet, t);
    const double h = m.höjd(), y = d.y1 + m.uppstapel;
    return QRectF(QPointF(x + a.left() * h, y + a.top() * h), QPointF(x + a.right() * h, y + a.bottom() * h));
}

// The surface measures as the paper does: the printer's twips per point
// and the real fonts' widths and heights, so that a figure places its
// labels as it prints them.
inline void MätSomPapper(InspelningsYta& yta) {
    yta.SättTwipsPerPunkt(kPapperTwipsPerPunkt);
    yta.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
}

}  // namespace zok::test
