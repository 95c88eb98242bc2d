/*
 * Turns a log of recorded drawings into pieces of ink and finds the pairs that come closer than a
 * given gap. LäsBläck makes lines, arcs and printed characters into Bläck with boxes and outlines,
 * then groups strokes that meet into signs. Kontakter passes over pairs that belong together and
 * measures the others with Avstånd, and Beskriv names a piece for a message. A Bläck points into
 * the log and a Kontakt into the list of Bläck by index, so both must stay unchanged while the
 * results are used. The outlines come from a cache kept per thread.
 */
#include "formelblack.h"

#include "platform/teckensnitt.h"

#include <QFont>
#include <QHash>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace zok::test {

namespace {

// Outlines are taken once per font, weight and character at this size in
// pixels (an em) and scaled to the text's size: a point is 20 twips.
constexpr double kReferens = 2048;

// One character at the reference size, with its origin on the baseline. The polygons serve the
// distances, the path the tests for a point inside, and the box the quick rejections.
struct Kontur {
    std::vector<QPolygonF> kanter;
    QPainterPath form;
    QRectF ruta;
};

// Returns a reference into the cache. Use it before the next call, since inserting another
// character may move the entries.
const Kontur& KonturFör(const QString& typsnitt, bool fet, QChar c) {
    thread_local QHash<QString, Kontur> lager;
    // The weight and the character take one place each at the end, so two different combinations
    // cannot form the same key.
    const QString nyckel = typsnitt + QLatin1Char(fet ? '1' : '0') + c;
    auto it = lager.constFind(nyckel);
    if (it != lager.constEnd()) return *it;
    QFont f = SkapaTypsnitt(typsnitt, 12, fet);
    // The pixel size replaces the 12 points given above, so that a single outline serves all text
    // sizes.
    f.setPixelSize(static_cast<int>(kReferens));
    QPainterPath p;
    p.addText(0, 0, f, QString(c));
    Kontur k;
    k.form = p;
    k.ruta = p.boundingRect();
    // Curves are flattened into straight edges here, at the large size, so the error shrinks when
    // the outline is scaled down to the text.
    const QList<QPolygonF> delar = p.toSubpathPolygons();
    k.kanter.assign(delar.begin(), delar.end());
    return *lager.insert(nyckel, std::move(k));
}

// Projects p on the line through a and b and holds the foot within the segment. From (13, 4) to
// the segment (0, 0) to (10, 0), t = 1.3 becomes 1 and the distance is 5. A segment of no length
// counts as the point a.
double PunktTillSträcka(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    double t = l2 > 0 ? QPointF::dotProduct(p - a, ab) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// The sign tells which side of the line through a and b the point c lies on; zero means on the
// line.
double Kors(QPointF a, QPointF b, QPointF c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

double SträckaTillSträcka(QPointF a, QPointF b, QPointF c, QPointF d) {
    const double d1 = Kors(a, b, c), d2 = Kors(a, b, d), d3 = Kors(c, d, a), d4 = Kors(c, d, b);
    // The signs are compared strictly, so this catches true crossings only. Segments that touch or
    // overlap along one line fall through to the end points, where the smallest distance is 0
    // anyway.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0.0;
    return std::min({PunktTillSträcka(a, c, d), PunktTillSträcka(b, c, d), PunktTillSträcka(c, a, b),
                     PunktTillSträcka(d, a, b)});
}

// Zero when the boxes touch or overlap. Otherwise it is the straight distance between their
// nearest points: 3 across and 4 down gives 5.
double RutAvstånd(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// From a line's centre line to a glyph's outline.
double LinjeTillTecken(const Bläck& l, const Bläck& t) {
    // A line wholly inside a glyph crosses no edge, so the edges alone would report a distance
    // although the ink overlaps.
    if (t.form.contains(l.linje.p1()) || t.form.contains(l.linje.p2())) return 0.0;
    double minst = std::numeric_limits<double>::max();
    for (const QPolygonF& p : t.kanter)
        for (qsizetype k = 0; k + 1 < p.size(); ++k)
            minst = std::min(minst, SträckaTillSträcka(l.linje.p1(), l.linje.p2(), p[k], p[k + 1]));
    // The edges were measured from the centre line; the stroke reaches half its width further, and
    // overlap counts as 0.
    return std::max(0.0, minst - l.halv);
}

double TeckenTillTecken(const Bläck& a, const Bläck& b) {
    // If one glyph lies inside the other, their edges may never cross. One point of each polygon
    // is enough, because a polygon only partly inside has edges that cross, and the loop below
    // finds those.
    for (const QPolygonF& p : a.kanter)
        if (!p.isEmpty() && b.form.contains(p.front())) return 0.0;
    for (const QPolygonF& p : b.kanter)
        if (!p.isEmpty() && a.form.contains(p.front())) return 0.0;
    double minst = std::numeric_limits<double>::max();
    for (const QPolygonF& p : a.kanter)
        for (qsizetype i = 0; i + 1 < p.size(); ++i) {
            const QRectF e = QRectF(p[i], p[i + 1]).normalized();
            // The other glyph's edges lie within its box, so an edge at least as far from that box
            // as the best distance so far cannot improve it.
            if (RutAvstånd(e, b.ruta) >= minst) continue;
            for (const QPolygonF& q : b.kanter)
                for (qsizetype k = 0; k + 1 < q.size(); ++k)
                    minst = std::min(minst, SträckaTillSträcka(p[i], p[i + 1], q[k], q[k + 1]));
        }
    return minst;
}

bool Våglinje(const QLineF& l) { return std::abs(l.y1() - l.y2()) < 0.5; }

bool Möts(const QLineF& a, const QLineF& b) {
    auto nära = [](QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 1.0 && std::abs(p.y() - q.y()) < 1.0; };
    return nära(a.p1(), b.p1()) || nära(a.p1(), b.p2()) || nära(a.p2(), b.p1()) || nära(a.p2(), b.p2());
}

}  // namespace

// The returned function holds no state. It measures with the font, size and weight of the drawing
// state it is handed, and adds the highest ink to width and height.
InspelningsYta::Mätare Pappersmått() {
    return [](const QString& text, const Ritläge& l) {
        const double punkter = static_cast<double>(l.storlek);
        const Typsnittsmått m = MätText(l.typsnitt, punkter, l.fet, text);
        return Textmått{m.bredd, m.höjd(), Bläcktopp(l.typsnitt, punkter, l.fet, text)};
    };
}

// The Unicode pieces from which tall parentheses, square brackets and braces are stacked.
bool ÄrKlammerbit(QChar c) { return c.unicode() >= 0x239B && c.unicode() <= 0x23AD; }

bool ÄrKlammer(QChar c) {
    return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
           c == QLatin1Char('{') || c == QLatin1Char('}') || c == QChar(0x2329) || c == QChar(0x232A) ||
           c == QChar(0x27E8) || c == QChar(0x27E9) || ÄrKlammerbit(c);
}

// Reads the drawings from från up to but not including till. The result follows the order of the
// log, and the grouping at the end sees only the strokes read in this call.
std::vector<Bläck> LäsBläck(const std::vector<Ritning>& logg, double twipsPerPunkt, std::size_t från,
                            std::size_t till, const std::vector<bool>* hoppa) {
    std::vector<Bläck> ut;
    till = std::min(till, logg.size());
    for (std::size_t i = från; i < till; ++i) {
        // The marks go by place in the whole log; drawings past the end of a shorter list are
        // read.
        if (hoppa && i < hoppa->size() && (*hoppa)[i]) continue;
        const Ritning& r = logg[i];
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje &&
            r.läge.linjestil != Linjestil::Osynlig) {
            Bläck b;
            b.slag = Bläckslag::Linje;
            b.primitiv = i;
            b.linje = QLineF(r.x1, r.y1, r.x2, r.y2);
            // Half the pen width in twips, as the ink spreads equally to both sides: a width of 2
            // at 15 twips per point gives 15.
            b.halv = r.läge.linjebredd * twipsPerPunkt / 2.0;
            b.ruta = QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2))
                         .normalized()
                         .adjusted(-b.halv, -b.halv, b.halv, b.halv);
            ut.push_back(std::move(b));
            continue;
        }
        if (r.slag == Ritslag::Cirkel && r.radie > 0 && r.läge.linjestil != Linjestil::Osynlig) {
            // Counter-clockwise on the page from the positive x direction;
            // a negative end is at its absolute angle.
            constexpr double kVarv = 2 * std::numbers::pi;
            double a0 = r.start ? std::abs(*r.start) : 0.0;
            double a1 = r.slut ? std::abs(*r.slut) : kVarv;
            // An arc whose end is not past its start runs through the positive x direction: from
            // 3π/2 to π/2 becomes 3π/2 to 5π/2, half a turn.
            if (a1 <= a0) a1 += kVarv;
            // The radius belongs to the longer axis. Radius 100 with aspect 2 gives 50 across and
            // 100 down, with aspect 0.5 it gives 100 across and 50 down.
            const double rx = r.aspekt > 1 ? r.radie / r.aspekt : r.radie;
            const double ry = r.aspekt > 1 ? r.radie : r.radie * r.aspekt;
            // Pieces of at most π/16 stand in for the curve, 32 for a full turn, so arcs are
            // measured with the same code as lines.
            const int delar = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (std::numbers::pi / 16))));
            const double halv = r.läge.linjebredd * twipsPerPunkt / 2.0;
            auto Punkt = [&](int k) {
                const double a = a0 + (a1 - a0) * k / delar;
                // The y axis points down the page, hence the minus for a counter-clockwise angle.
                return QPointF(r.x1 + rx * std::cos(a), r.y1 - ry * std::sin(a));
            };
            for (int k = 0; k < delar; ++k) {
                Bläck b;
                b.slag = Bläckslag::Linje;
                b.primitiv = i;
                b.båge = true;
                b.linje = QLineF(Punkt(k), Punkt(k + 1));
                b.halv = halv;
                b.ruta = QRectF(b.linje.p1(), b.linje.p2()).normalized().adjusted(-halv, -halv, halv, halv);
                ut.push_back(std::move(b));
            }
            continue;
        }
        if (r.slag != Ritslag::Text || r.text.trimmed().isEmpty()) continue;
        const double punkter = static_cast<double>(r.läge.storlek);
        const QString& typsnitt = r.läge.typsnitt;
        const bool fet = r.läge.fet;
        const std::vector<double> bredder = Teckenbredder(typsnitt, punkter, fet, r.text);
        // The widths are used by position below, so a text whose widths do not match its
        // characters one to one is left out.
        if (bredder.size() != static_cast<std::size_t>(r.text.size())) continue;
        const QString tryckt = TeckenFörTypsnitt(typsnitt, r.text);
        const bool teckenfont = KodningFörTypsnitt(typsnitt) != Teckenkodning::Vanlig;
        // The text is placed by its top edge but the outlines by their baseline, which lies the
        // ascent further down.
        const double bas = r.y1 + MätText(typsnitt, punkter, fet, QString()).uppstapel;
        // Twips per reference pixel: 12 points is 240 twips, so the scale is 240 / 2048, about
        // 0.117.
        const double skala = punkter * 20.0 / kReferens;
        double x = r.x1;
        for (qsizetype k = 0; k < tryckt.size() && k < r.text.size(); ++k) {
            const QChar c = tryckt[k];
            const double bredd = bredder[static_cast<std::size_t>(k)];
            if (c.isSpace()) {
                x += bredd;
                continue;
            }
            // A sign of Symbol or Wingdings is drawn from Liberation when it
            // has it, otherwise from the font the text names.
            const QString& egen = teckenfont ? LiberationTypsnitt(c) : typsnitt;
            const Kontur& kontur = KonturFör(egen.isEmpty() ? typsnitt : egen, fet, c);
            // A character without an outline leaves no ink but still moves x forward below.
            if (!kontur.ruta.isEmpty()) {
                const QTransform t(skala, 0, 0, skala, x, bas);
                Bläck b;
                b.slag = ÄrKlammer(c) ? Bläckslag::Klammer : Bläckslag::Tecken;
                b.primitiv = i;
                b.tecken = c;
                b.form = t.map(kontur.form);
                b.ruta = t.mapRect(kontur.ruta);
                // The room the character takes in its line, which can differ from its ink box.
                // Kontakter uses it to tell neighbours from characters on top of each other.
                b.framX0 = x;
                b.framX1 = x + bredd;
                b.kanter.reserve(kontur.kanter.size());
                for (const QPolygonF& p : kontur.kanter) b.kanter.push_back(t.map(p));
                ut.push_back(std::move(b));
            }
            x += bredd;
        }
    }
    // The strokes of one drawn sign: lines that meet end to end, unless both
    // are level (two bars side by side are two bars).
    std::vector<std::size_t> rot(ut.size());
    // Each piece starts as its own group; joining two strokes points the root of one group at the
    // root of the other.
    std::iota(rot.begin(), rot.end(), std::size_t{0});
    const auto Hitta = [&](std::size_t a) {
        while (rot[a] != a) a = rot[a] = rot[rot[a]];
        return a;
    };
    std::vector<std::size_t> linjer;
    for (std::size_t i = 0; i < ut.size(); ++i)
        if (ut[i].slag == Bläckslag::Linje) linjer.push_back(i);
    // The strokes of a sign are drawn one after another.
    for (std::size_t a = 0; a < linjer.size(); ++a)
        for (std::size_t b = a + 1; b < linjer.size(); ++b) {
            const QLineF& la = ut[linjer[a]].linje;
            const QLineF& lb = ut[linjer[b]].linje;
            // Two level lines are not joined directly, but a third stroke that meets both still
            // brings them into one sign.
            if ((Våglinje(la) && Våglinje(lb)) || !Möts(la, lb)) continue;
            rot[Hitta(linjer[a])] = Hitta(linjer[b]);
        }
    // The mark is kept at the root of the group and handed out in a second pass, since an arc may
    // come after straight strokes of the same sign.
    std::vector<bool> medBåge(ut.size(), false);
    for (std::size_t i : linjer) {
        ut[i].tecknet = static_cast<int>(Hitta(i));
        if (ut[i].båge) medBåge[Hitta(i)] = true;
    }
    for (std::size_t i : linjer) ut[i].klammertecken = medBåge[Hitta(i)];
    return ut;
}

// Two lines lose both half widths, a line and a glyph only the line's. The line has to be passed
// first, hence the swapped call.
double Avstånd(const Bläck& a, const Bläck& b) {
    const bool la = a.slag == Bläckslag::Linje, lb = b.slag == Bläckslag::Linje;
    if (la && lb)
        return std::max(0.0, SträckaTillSträcka(a.linje.p1(), a.linje.p2(), b.linje.p1(), b.linje.p2()) - a.halv -
                                 b.halv);
    if (la) return LinjeTillTecken(a, b);
    if (lb) return LinjeTillTecken(b, a);
    return TeckenTillTecken(a, b);
}

// Reports each pair at most once and only when strictly closer than gap; a distance equal to gap
// passes.
std::vector<Kontakt> Kontakter(const std::vector<Bläck>& bläck, double gap) {
    std::vector<Kontakt> ut;
    // By the left edge of the box, so a pair is only looked at when the
    // boxes come within the gap of each other across.
    std::vector<std::size_t> ordning(bläck.size());
    std::iota(ordning.begin(), ordning.end(), std::size_t{0});
    std::sort(ordning.begin(), ordning.end(),
              [&](std::size_t a, std::size_t b) { return bläck[a].ruta.left() < bläck[b].ruta.left(); });
    for (std::size_t m = 0; m < ordning.size(); ++m) {
        const Bläck& a = bläck[ordning[m]];
        for (std::size_t n = m + 1; n < ordning.size(); ++n) {
            const Bläck& b = bläck[ordning[n]];
            // The boxes come in order of their left edges, so all that follow start at least as
            // far to the right and the search for a can stop.
            if (b.ruta.left() > a.ruta.right() + gap) break;
            // The ink lies within its box, so boxes this far apart spare the costly measuring of
            // outlines.
            if (RutAvstånd(a.ruta, b.ruta) >= gap) continue;
            const bool aSärskild = a.slag != Bläckslag::Tecken, bSärskild = b.slag != Bläckslag::Tecken;
            // Two ordinary characters are never reported; at least one of the pair must be a line
            // or a bracket.
            if (!aSärskild && !bSärskild) continue;
            // Glyphs side by side stand as their font spaces them.
            if (a.slag != Bläckslag::Linje && b.slag != Bläckslag::Linje &&
                (a.primitiv == b.primitiv || std::min(a.framX1, b.framX1) - std::max(a.framX0, b.framX0) <= 1.0))
                continue;
            // Strokes of one sign meet at their ends and would otherwise be reported at distance
            // 0.
            if (a.slag == Bläckslag::Linje && b.slag == Bläckslag::Linje && a.tecknet == b.tecknet) continue;
            // The pieces of a tall bracket, and the two halves of a brace
            // drawn on two rows, meet by design.
            if (ÄrKlammerbit(a.tecken) && ÄrKlammerbit(b.tecken)) continue;
            if (a.klammertecken && b.klammertecken) continue;
            const double d = Avstånd(a, b);
            if (d >= gap) continue;
            // The line or bracket first.
            const bool aFörst = a.slag == Bläckslag::Linje || (a.slag == Bläckslag::Klammer && b.slag != Bläckslag::Linje);
            ut.push_back(aFörst ? Kontakt{ordning[m], ordning[n], d} : Kontakt{ordning[n], ordning[m], d});
        }
    }
    return ut;
}

// Needs the same list and log that the index came from. A character is quoted with its whole text,
// font and size; a line is named by the sign it belongs to.
QString Beskriv(const std::vector<Bläck>& bläck, std::size_t i, const std::vector<Ritning>& logg) {
    const Bläck& b = bläck[i];
    if (b.slag != Bläckslag::Linje) {
        const Ritning& r = logg[b.primitiv];
        return QStringLiteral("«%1» i «%2» (%3 %4)")
            .arg(b.tecken)
            .arg(r.text, r.läge.typsnitt)
            .arg(static_cast<double>(r.läge.storlek));
    }
    int streck = 0;
    bool båge = false;
    for (const Bläck& a : bläck)
        if (a.slag == Bläckslag::Linje && a.tecknet == b.tecknet) ++streck, båge = båge || a.båge;
    // The order of the tests matters: an arc decides before the count, as an arc is itself many
    // strokes. Then three or more strokes make a root sign and a single level one a fraction bar;
    // two strokes, or a single sloping one, are just a line.
    if (båge || b.klammertecken) return QStringLiteral("klammerbåge");
    if (streck >= 3) return QStringLiteral("rottecken");
    if (streck == 1 && Våglinje(b.linje)) return QStringLiteral("bråkstreck");
    return QStringLiteral("linje");
}

}  // namespace zok::test
