// Every figure of every routed exercise type, question and answer figure,
// and every figure of a generator's UtanNummer table (the figure methods no
// exercise number reaches), over ZOK_ETIKETTSVEP_FRON seeds (100 by default), drawn on the recording
// surface with the real metrics and read back from it: every printed text
// as the ink it puts on the paper, every line, box side, circle and arc as
// strokes. A figure fails on
//   - a label over another label,
//   - a label outside the figure's square,
//   - a label struck by a line it does not name (a point name by any line
//     that does not end at it; a length, a curve's name, a caption by any
//     but one that ends at it and the one through its middle; numbers may
//     stand on lines),
//   - a point name or a number farther from every stroke of the figure
//     than two label heights,
//   - two labels side by side on one row closer than a blank, whatever
//     they are (numbers, point names, letters, words): they read as one,
//   - a stroke that ends beside a number on its row closer than a blank
//     (a dash before "19" reads "-19"),
//   - a label the rule moved that a line crosses which it did not name
//     where the figure printed it, or that stands on the far side of a
//     line bounding what it names (an angle's size outside its angle); the
//     surface logs where the figure printed each text.
// Each topic is a test of its own. The faulty figures of a topic go to
// artefakter/etikettsvep/moment-NN.txt (those of the types let pass too);
// Granskningsblad draws the worst 40 of them, each at the width it failed
// at, onto artefakter/etikettsvep-varsta.png (or -<ZOK_ETIKETTSVEP_BLAD>.png).
// With ZOK_ETIKETTSVEP_VISA=<nr><f|s> the sweep lists the primitives of
// that type's figures on stderr, with v<tool>:<seed> those of one drawing
// tool's figure.

#include "figurmomentfixtur.h"
#include "etikettsvep_ledare.h"
#include "granskningsblad.h"
#include "tests/support/skriptadedialoger.h"
#include "konformitetsfixtur.h"
#include "ritverktygsfigurer.h"
#include "ritverktygsfixtur.h"
#include "strackgenomruta.h"
#include "textblack.h"

#include "core/dispatcher.h"
#include "core/figurtexter.h"
#include "core/generator.h"
#include "core/korvarden.h"
#include "core/momenttabell.h"
#include "core/namn.h"
#include "core/ritverktygsval.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/fonster.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"  // GCC 12 -O3: -Wrestrict in std::string's operator+

namespace zok::test {
namespace {

int AntalFrön() {
    if (const char* s = std::getenv("ZOK_ETIKETTSVEP_FRON")) {
        const int n = std::atoi(s);
        if (n > 0) return n;
    }
    return 100;
}

struct Ruta {
    double x0, y0, x1, y1;
    QString text;
    double radhöjd;   // the height of the text's row, ascent and descent
    int etikett = 0;  // pieces of one word share it
    double blank = 0; // the width of a blank in the text's font
    bool blankFöre = false, blankEfter = false;   // the text printed with blanks about it
    // A text the labels' rule moved or set smaller: its ink where and as
    // large as the figure printed it, and that row's height.
    bool flyttad = false;
    double öx0 = 0, öy0 = 0, öx1 = 0, öy1 = 0, öradhöjd = 0;
    // Where the figure's own placer wished it, when it gave the figure
    // another place: the middle of its ink there.
    std::optional<std::pair<double, double>> placerönskan{};
    // An angle's text (a small letter or degrees in an angle's arc, where
    // the figure wished it): the arc's centre is its corner.
    bool vinkeltext = false;
    double hörnX = 0, hörnY = 0;
    // The rule drew it (the surface noted it while FörTextplatser() held).
    bool iRegeln = false;
    // The setting of column digits the figure printed it in, 0 for none.
    int kolumner = 0;
};

struct Streck {
    double x1, y1, x2, y2;
    double halv = 0;   // half the stroke, in twips
    bool rutnät = false;
};

// Marks the lines of a grid or a hatching: five or more level or upright
// lines of one direction and stroke, each at least a tenth of the square
// long. A point name on squared paper or a caption on a hatched region
// stands on them.
void MärkRutnät(std::vector<Streck>& l, double W) {
    const auto rak = [&](const Streck& s) {
        return (s.x1 == s.x2 || s.y1 == s.y2) && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.1 * W;
    };
    std::map<std::pair<bool, long>, int> familj;
    const auto nyckel = [&](const Streck& s) { return std::make_pair(s.x1 == s.x2, std::lround(s.halv * 10)); };
    for (const Streck& s : l)
        if (rak(s)) ++familj[nyckel(s)];
    for (Streck& s : l) s.rutnät = rak(s) && familj[nyckel(s)] >= 5;
}

// Every printed text with ink, as what it covers on the paper: an opaque
// text its whole cell (its background hides what lies under it), a
// transparent one the box of its ink, blanks before and after left out.
// Where the rule drew a text it moved or set smaller (platser, as the
// surface noted them), the text carries its ink at the place the figure
// printed it.
// An angle's name as a pupil reads it: a small letter, perhaps with a digit
// or a prime, or a number of degrees.
// A length as a pupil reads it: a number, then a unit of length (a Swedish
// mile too), a blank between them or none.
bool ÄrLängd(const QString& t) {
    static const QStringList enheter = {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                                        QStringLiteral("km"), QStringLiteral("mil"), QStringLiteral("m")};
    const QString s = t.trimmed();
    for (const QString& e : enheter) {
        if (!s.endsWith(e)) continue;
        const QString tal = s.chopped(e.size()).trimmed();
        bool ok = false;
        QString(tal).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok && !tal.isEmpty() && tal.at(tal.size() - 1).isDigit();
    }
    return false;
}

bool ÄrVinkelnamn(const QString& t) {
    static const QRegularExpression re(
        QStringLiteral("^([a-zåäö\u03b1-\u03c9][0-9'\u2032]?|[0-9]+(,[0-9]+)?\u00b0)$"));
    return re.match(t).hasMatch();
}

std::vector<Ruta> Etiketter(const std::vector<Ritning>& logg, const std::vector<Textplats>& platser = {},
                            double W = 0) {
    std::vector<Ruta> r;
    std::vector<bool> tagen(platser.size(), false);
    double slutX = -1e300, slutY = 0, slutH = 0;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Text) continue;
        const QString t = d.text.trimmed();
        if (t.isEmpty()) continue;
        const qsizetype före = d.text.indexOf(t);
        const double pt = static_cast<double>(d.läge.storlek);
        const auto mått = [&](const QString& s) { return MätText(d.läge.typsnitt, pt, d.läge.fet, s); };
        const Typsnittsmått m = mått(t);
        const double hela = mått(d.text).bredd;
        // What the text covers printed as d says.
        const auto täcker = [&](const Ritning& p) -> Ruta {
            const double ppt = static_cast<double>(p.läge.storlek);
            const Typsnittsmått pm = MätText(p.läge.typsnitt, ppt, p.läge.fet, t);
            if (!p.läge.genomskinligText)
                return {p.x1, p.y1, p.x1 + MätText(p.läge.typsnitt, ppt, p.läge.fet, p.text).bredd, p.y1 + pm.höjd(), t,
                        pm.höjd()};
            const QRectF b = TextensBläck(p);
            return {b.left(), b.top(), b.right(), b.bottom(), t, pm.höjd()};
        };
        Ruta ny = täcker(d);
        std::size_t k = 0;
        while (k < platser.size() &&
               (tagen[k] || platser[k].text != d.text || std::abs(platser[k].x - d.x1) > 0.01 ||
                std::abs(platser[k].y - d.y1) > 0.01 || platser[k].storlek != d.läge.storlek))
            ++k;
        ny.iRegeln = k < platser.size();
        ny.kolumner = d.läge.kolumner;
        if (k < platser.size()) {
            tagen[k] = true;
            Ritning önskad = d;
            önskad.x1 = platser[k].önskadX;
            önskad.y1 = platser[k].önskadY;
            önskad.läge.storlek = platser[k].önskadStorlek;
            const Ruta ö = täcker(önskad);
            ny.flyttad = std::abs(önskad.x1 - d.x1) > 0.5 || std::abs(önskad.y1 - d.y1) > 0.5 ||
                         önskad.läge.storlek != d.läge.storlek;
            ny.öx0 = ö.x0;
            ny.öy0 = ö.y0;
            ny.öx1 = ö.x1;
            ny.öy1 = ö.y1;
            ny.öradhöjd = ö.radhöjd;
            if (const auto& p = platser[k].placerönskan)
                ny.placerönskan = std::pair{(ö.x0 + ö.x1) / 2 + p->first - önskad.x1, (ö.y0 + ö.y1) / 2 + p->second - önskad.y1};
        }
        // A text printed where the one before it ended, on its row, is the
        // next piece of the same word ("5" "," "2"; "h" "'" "(x)"); a piece
        // does not cover its word.
        const bool ihop = !r.empty() && std::abs(d.x1 - slutX) < 2 && d.y1 < slutY + slutH && slutY < d.y1 + m.höjd();
        ny.etikett = ihop ? r.back().etikett : (r.empty() ? 1 : r.back().etikett + 1);
        ny.blank = mått(QStringLiteral(" ")).bredd;
        ny.blankFöre = före > 0;
        ny.blankEfter = d.text.size() > före + t.size();
        r.push_back(ny);
        slutX = d.x1 + hela;
        slutY = d.y1;
        slutH = m.höjd();
    }
    // An angle's text: a small letter (with a digit or a prime) or a number
    // of degrees whose middle, where the figure wished it, lies in an
    // angle's arc, within three rows of its corner past the arc (an arc,
    // not a whole circle, no radius drawn to either end, small beside the
    // square: a circle's rim or a pie slice is none). Its corner is the
    // centre of the nearest such arc; a text that a leader joins to an arc
    // (a line from a point of the arc to within half a row of its ink)
    // names that arc's corner wherever it stands.
    if (W <= 0) return r;
    std::vector<const Ritning*> bågar;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Cirkel && d.start && d.slut && *d.start >= 0 && *d.slut >= 0 && d.radie > 0 &&
            d.radie < 0.12 * W)
            bågar.push_back(&d);
    const auto iVinkeln = [](const Ritning& b, double x, double y) {
        constexpr double kVarv = 2 * std::numbers::pi;
        double v = std::fmod(std::atan2(b.y1 - y, x - b.x1) - *b.start, kVarv);
        if (v < 0) v += kVarv;
        double svep = std::fmod(*b.slut - *b.start, kVarv);
        if (svep <= 0) svep += kVarv;
        return v <= svep;
    };
    const auto tillRutan = [](const Ruta& t, double x, double y) {
        return std::hypot(std::max({t.x0 - x, 0.0, x - t.x1}), std::max({t.y0 - y, 0.0, y - t.y1}));
    };
    const auto ledare = [&](const Ruta& t) -> const Ritning* {
        for (const Ritning& d : logg) {
            if (d.slag != Ritslag::Linje) continue;
            for (const Ritning* b : bågar)
                for (int vänd = 0; vänd < 2; ++vänd) {
                    const double px = vänd ? d.x2 : d.x1, py = vänd ? d.y2 : d.y1;
                    const double qx = vänd ? d.x1 : d.x2, qy = vänd ? d.y1 : d.y2;
                    if (std::abs(std::hypot(px - b->x1, py - b->y1) - b->radie) <= 3 && iVinkeln(*b, px, py) &&
                        tillRutan(t, qx, qy) <= 0.5 * t.radhöjd)
                        return b;
                }
        }
        return nullptr;
    };
    for (Ruta& ny : r) {
        if (!ÄrVinkelnamn(ny.text)) continue;
        if (const Ritning* b = ledare(ny)) {
            ny.vinkeltext = true;
            ny.hörnX = b->x1;
            ny.hörnY = b->y1;
            continue;
        }
        const double mx = ny.flyttad ? (ny.öx0 + ny.öx1) / 2 : (ny.x0 + ny.x1) / 2;
        const double my = ny.flyttad ? (ny.öy0 + ny.öy1) / 2 : (ny.y0 + ny.y1) / 2;
        const double rad = ny.flyttad ? ny.öradhöjd : ny.radhöjd;
        // A letter written over the middle half of a side, the side running
        // through its middle, names the side (its length), not an angle.
        const bool påSidan = std::any_of(logg.begin(), logg.end(), [&](const Ritning& d) {
            if (d.slag != Ritslag::Linje) return false;
            const double dx = d.x2 - d.x1, dy = d.y2 - d.y1, ll = dx * dx + dy * dy;
            if (ll < 0.0016 * W * W) return false;
            const double t = ((mx - d.x1) * dx + (my - d.y1) * dy) / ll;
            return t >= 0.25 && t <= 0.75 && std::abs(dx * (my - d.y1) - dy * (mx - d.x1)) / std::sqrt(ll) <= 0.25 * rad;
        });
        if (påSidan) continue;
        const Ritning* bäst = nullptr;
        double närmast = 1e300;
        for (const Ritning* b : bågar)
            if (const double a = std::hypot(mx - b->x1, my - b->y1);
                a <= b->radie + 3 * rad && a < närmast && iVinkeln(*b, mx, my)) {
                bäst = b;
                närmast = a;
            }
        if (bäst) {
            ny.vinkeltext = true;
            ny.hörnX = bäst->x1;
            ny.hörnY = bäst->y1;
        }
    }
    return r;
}

// The strokes drawn: lines, the sides of outlined boxes, circles and arcs as
// chords of five degrees, with the radius an arc draws to each end given
// as a negative angle, points as strokes of no length.
std::vector<Streck> Strecken(const std::vector<Ritning>& logg, double twipsPerPunkt) {
    std::vector<Streck> r;
    for (const Ritning& d : logg) {
        const double h = 0.5 * d.läge.linjebredd * twipsPerPunkt;
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) {
            r.push_back({d.x1, d.y1, d.x2, d.y2, h, false});
        } else if (d.slag == Ritslag::Linje && d.form == Linjeform::Ruta) {
            r.push_back({d.x1, d.y1, d.x2, d.y1, h, false});
            r.push_back({d.x2, d.y1, d.x2, d.y2, h, false});
            r.push_back({d.x2, d.y2, d.x1, d.y2, h, false});
            r.push_back({d.x1, d.y2, d.x1, d.y1, h, false});
        } else if (d.slag == Ritslag::Cirkel) {
            constexpr double kVarv = 2 * std::numbers::pi;
            double a = d.start ? std::abs(*d.start) : 0, b = d.slut ? std::abs(*d.slut) : kVarv;
            if (b <= a) b += kVarv;
            const int n = std::max(2, static_cast<int>(std::ceil((b - a) / (kVarv / 72))));
            // An aspect above 1 gives the radius to the height.
            const double rx = d.aspekt > 1 ? d.radie / d.aspekt : d.radie;
            const double ry = d.aspekt > 1 ? d.radie : d.radie * d.aspekt;
            for (int i = 0; i < n; ++i) {
                const double t0 = a + (b - a) * i / n, t1 = a + (b - a) * (i + 1) / n;
                r.push_back({d.x1 + rx * std::cos(t0), d.y1 - ry * std::sin(t0), d.x1 + rx * std::cos(t1),
                             d.y1 - ry * std::sin(t1), h, false});
            }
            if (d.start && *d.start < 0) r.push_back({d.x1, d.y1, d.x1 + rx * std::cos(a), d.y1 - ry * std::sin(a), h, false});
            if (d.slut && *d.slut < 0) r.push_back({d.x1, d.y1, d.x1 + rx * std::cos(b), d.y1 - ry * std::sin(b), h, false});
        } else if (d.slag == Ritslag::Punkt) {
            r.push_back({d.x1, d.y1, d.x1, d.y1, h, false});
        }
    }
    return r;
}

// A pie slice: an arc with both its radii (both angles negative), which the
// surface draws as one closed outline and fills with the fill style. A
// label whose middle stands in it names that area, not a stroke.
struct Sektor {
    double cx, cy, rx, ry;
    double från, svep;   // radians, counter-clockwise from the positive x direction, y up
};

std::vector<Sektor> Sektorerna(const std::vector<Ritning>& logg) {
    constexpr double kVarv = 2 * std::numbers::pi;
    std::vector<Sektor> r;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Cirkel || !d.start || !d.slut || !(*d.start < 0) || !(*d.slut < 0)) continue;
        const double rx = d.aspekt > 1 ? d.radie / d.aspekt : d.radie;
        const double ry = d.aspekt > 1 ? d.radie : d.radie * d.aspekt;
        const double a = std::fmod(-*d.start, kVarv), b = std::fmod(-*d.slut, kVarv);
        double svep = b - a;
        if (svep <= 0) svep += kVarv;   // through 0; equal ends make the whole circle
        r.push_back({d.x1, d.y1, rx, ry, a, svep});
    }
    return r;
}

bool ISektorn(double px, double py, const Sektor& s) {
    if (s.rx <= 0 || s.ry <= 0) return false;
    const double ux = (px - s.cx) / s.rx, uy = (s.cy - py) / s.ry;
    if (ux * ux + uy * uy > 1) return false;
    constexpr double kVarv = 2 * std::numbers::pi;
    double v = std::fmod(std::atan2(s.cy - py, px - s.cx) - s.från, kVarv);
    if (v < 0) v += kVarv;
    return v <= s.svep;
}

// Whether the stroke runs into the box: the segment through the box grown by
// half the stroke and shrunk by a twip (a stroke that only touches a label's
// edge does not strike it).
bool GårIgenom(const Ruta& r, const Streck& s) {
    const double x0 = r.x0 - s.halv + 1, y0 = r.y0 - s.halv + 1, x1 = r.x1 + s.halv - 1, y1 = r.y1 + s.halv - 1;
    if (x1 <= x0 || y1 <= y0) return false;
    return SträckanGenomRutan(x0, y0, x1, y1, s.x1, s.y1, s.x2, s.y2);
}

double PunktTillStreck(double px, double py, const Streck& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// The distance between a box and a stroke's middle line (0 when it runs in).
double RutaTillStreck(const Ruta& r, const Streck& s) {
    const Streck mitt{s.x1, s.y1, s.x2, s.y2, 0, false};
    if (GårIgenom({r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1, {}, 0}, mitt)) return 0;
    const double hörn[4][2] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
    double d = 1e300;
    for (int i = 0; i < 4; ++i) {
        const Streck sida{hörn[i][0], hörn[i][1], hörn[(i + 1) % 4][0], hörn[(i + 1) % 4][1], 0, false};
        d = std::min({d, PunktTillStreck(s.x1, s.y1, sida), PunktTillStreck(s.x2, s.y2, sida)});
        d = std::min(d, PunktTillStreck(hörn[i][0], hörn[i][1], s));
    }
    return std::max(0.0, d - s.halv);
}

bool ÄrPunktnamn(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[A-ZÅÄÖ][0-9'\u2032]?$"));
    return re.match(t).hasMatch();
}

bool ÄrTal(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[-\u2212]?[0-9]+(,[0-9]+)?$"));
    return re.match(t).hasMatch();
}

// A number as the rule lets it stand on strokes: digits, commas, minus
// signs, per cent signs and blanks.
bool RegelnsTal(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        return c.isDigit() || c == u',' || c == u'-' || c == QChar(0x2212) || c == u'%' || c.isSpace();
    });
}

// The kinds of fault a figure is read for.
enum class Felslag {
    Över,          // a label over a label
    Ihop,          // two labels on one row closer than a blank
    Utanför,       // a label outside the square
    Korsas,        // a label struck by a line it does not name
    Långt,         // a point name or a number far from every stroke
    Streckslut,    // a stroke ending beside a number on its row
    Flyttad,       // a moved label struck by a line it did not name where it was wished
    Motsida,       // a moved label on the far side of a line bounding what it names
    Oplacerad,     // a label the rule found no place for
    Kastade,       // the figure threw
    Grannhörn,     // an angle's text, or a label moved from a corner, nearer another corner than its own
    Fjärran,       // a moved label farther from where the figure printed it than three rows
    UtanRegel,     // a text the figure drew past the labels' rule
    Grannaxel,     // a moved word wished by one axis nearer the other axis
    Grannsida,     // a moved length wished beside one side nearer another side
    Utsektor,      // a moved label wished inside a sector that stands outside it
    Småtyp,        // a text set smaller that prints under 6 points
    Ledare,        // a caption across an axis, a leader crossed or ending at a point (etikettsvep_ledare.h)
    Streckets,     // a dashed line's text nearer another line than its own
    Utcell,        // a table cell's text outside its cell
    Längdpar,      // a length as near another length's line as its own
    Staplade,      // two lengths of two lines printed one over the other as a block
};

struct Fel {
    std::string text;
    double mått;   // how bad: the overlap or the distance too far, in twips
    Felslag slag = Felslag::Över;
};

#include "etikettsvep_sexpunkt.h"
#include "etikettsvep_streck.h"
#include "etikettsvep_stapel.h"

// The same text printed twice at one place reads as one, in whatever size
// (a scale number printed over again on a white ground): their ink's
// middles lie within half the lower one's ink height of each other.
bool EttStälle(const Ruta& a, const Ruta& b) {
    const double halv = 0.5 * std::min(a.y1 - a.y0, b.y1 - b.y0);
    return a.text == b.text && std::abs((a.x0 + a.x1) - (b.x0 + b.x1)) / 2 < halv &&
           std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) / 2 < halv;
}

// The texts a figure drew past the labels' rule: every text on the surface
// is one the rule placed, as the surface noted them.
std::vector<Fel> UtanförRegeln(const std::vector<Ruta>& e) {
    std::vector<Fel> fel;
    for (const Ruta& r : e)
        if (!r.iRegeln)
            fel.push_back({"\"" + r.text.toStdString() + "\" skrevs utan etikettregeln", 1, Felslag::UtanRegel});
    return fel;
}

// The faults of one figure drawn in the square of side W at (x0, y0).
std::vector<Fel> Figurfel(const std::vector<Ruta>& e, std::vector<Streck> l, double x0, double y0, double W,
                          const std::vector<Sektor>& sektorer = {}) {
    MärkRutnät(l, W);
    std::vector<Fel> fel;
    const auto citat = [](const QString& t) { return "\"" + t.toStdString() + "\""; };
    const auto tecken = [](const QString& t) {
        return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            const Ruta &a = e[i], &b = e[j];
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            const bool samma = EttStälle(a, b) || a.etikett == b.etikett;
            if (dx > 1 && dy > 1 && !samma)
                fel.push_back({citat(a.text) + " över " + citat(b.text), std::min(dx, dy), Felslag::Över});
        }
    // Two labels side by side on one row (their middles within half the
    // lower one's height) read as one: two texts less than a blank apart,
    // whatever they are (numbers, "19,0017,97"; point names, letters,
    // words, "CEnhet cm"), or two texts printed with blanks about them, the
    // second where the first ended (" 4,6 m " " 8,8 m "), which the reading
    // above takes as pieces of one label. Texts one over the other (a
    // numerator over its denominator, the rows of a caption) do not share a
    // row; a sign alone (a decimal comma, "=") belongs to the numbers about
    // it.
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            const Ruta &a = e[i], &b = e[j];
            if (EttStälle(a, b)) continue;
            if (a.etikett == b.etikett && (j != i + 1 || !a.blankEfter || !b.blankFöre)) continue;
            if (tecken(a.text) || tecken(b.text)) continue;
            // A written calculation sets its digits one to a column, to be
            // read as one number, and its carried tens over them, where its
            // figure says it does.
            if (a.kolumner != 0 && a.kolumner == b.kolumner) continue;
            const double lägst = std::min(a.y1 - a.y0, b.y1 - b.y0);
            if (std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) / 2 > 0.5 * lägst) continue;
            const double mellan = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
            const double blank = std::max(a.blank, b.blank);
            const bool för = a.etikett == b.etikett || (mellan > -1 && mellan < blank);
            if (!för) continue;
            // A stroke drawn between them on their row (a table's rule)
            // keeps them apart.
            if (a.etikett != b.etikett && mellan > 0) {
                const double gx0 = std::min(a.x1, b.x1), gx1 = std::max(a.x0, b.x0);
                const double gy0 = std::max(a.y0, b.y0), gy1 = std::min(a.y1, b.y1);
                if (gy1 > gy0 && std::any_of(l.begin(), l.end(), [&](const Streck& s) {
                        return SträckanGenomRutan(gx0, gy0, gx1, gy1, s.x1, s.y1, s.x2, s.y2);
                    }))
                    continue;
            }
            std::ostringstream s;
            s << citat(a.text) << " och " << citat(b.text) << " läses som en etikett (" << mellan / 20 << " pt isär i " << a.x0 << ","
              << a.y0 << " och " << b.x0 << "," << b.y0 << ")";
            fel.push_back({s.str(), a.radhöjd / 2, Felslag::Ihop});
        }
    constexpr double tol = 1;
    for (const Ruta& r : e) {
        const double ut = std::max({x0 - r.x0, y0 - r.y0, r.x1 - (x0 + W), r.y1 - (y0 + W)});
        if (ut > tol) {
            std::ostringstream s;
            s << citat(r.text) << " " << ut / 20 << " pt utanför rutan";
            fel.push_back({s.str(), ut, Felslag::Utanför});
        }
    }
    // The labels whole: the pieces of one word together, where they stand
    // and where the figure printed them.
    struct Helt {
        Ruta ruta;
        double öx0 = 1e300, öy0 = 1e300, öx1 = -1e300, öy1 = -1e300, öradhöjd = 0;
        bool flyttad = false;
        bool vinkeltext = false;   // the word's first piece follows an angle's arc
        double hörnX = 0, hörnY = 0;
    };
    std::map<int, Helt> ord;
    for (const Ruta& r : e) {
        auto [it, ny] = ord.try_emplace(r.etikett, Helt{r});
        Helt& h = it->second;
        if (ny) {
            h.vinkeltext = r.vinkeltext;
            h.hörnX = r.hörnX;
            h.hörnY = r.hörnY;
        } else {
            Ruta& o = h.ruta;
            o = {std::min(o.x0, r.x0), std::min(o.y0, r.y0), std::max(o.x1, r.x1), std::max(o.y1, r.y1),
                 o.text + r.text, std::max(o.radhöjd, r.radhöjd), o.etikett, std::max(o.blank, r.blank)};
        }
        const bool önskad = r.öradhöjd > 0;
        h.öx0 = std::min(h.öx0, önskad ? r.öx0 : r.x0);
        h.öy0 = std::min(h.öy0, önskad ? r.öy0 : r.y0);
        h.öx1 = std::max(h.öx1, önskad ? r.öx1 : r.x1);
        h.öy1 = std::max(h.öy1, önskad ? r.öy1 : r.y1);
        h.öradhöjd = std::max(h.öradhöjd, önskad ? r.öradhöjd : r.radhöjd);
        h.flyttad = h.flyttad || r.flyttad;
    }
    // The strokes a label names from where its middle (mx, my) stands, in
    // a row of height rad: those at least a row long that end within one
    // and a half rows of its middle (the sides at the corner it names; a
    // piece of an arc or of a curve drawn in pieces ends nowhere) and,
    // unless it is a point name, the one stroke nearest its middle when
    // that runs within three tenths of a row of it (the side a length is
    // written on, the curve a name is written on).
    const auto vidÄnde = [](const Streck& s, double mx, double my, double rad) {
        const double nära = 1.5 * rad;
        const bool kort = std::hypot(s.x2 - s.x1, s.y2 - s.y1) < rad;
        return !kort && (std::hypot(s.x1 - mx, s.y1 - my) < nära || std::hypot(s.x2 - mx, s.y2 - my) < nära);
    };
    const auto genomMitten = [&](const QString& t, double mx, double my, double rad) -> const Streck* {
        if (ÄrPunktnamn(t)) return nullptr;
        const Streck* mitten = nullptr;
        double närmast = 0.3 * rad;
        for (const Streck& s : l) {
            if (s.rutnät || (s.x1 == s.x2 && s.y1 == s.y2)) continue;
            const double d = PunktTillStreck(mx, my, s);
            if (d < närmast) {
                närmast = d;
                mitten = &s;
            }
        }
        return mitten;
    };
    // A label struck by a stroke it does not name. A number is let stand on
    // strokes (a scale number on its tick, on the curves under it), a sign
    // alone belongs to the numbers about it; the lines of a grid or a
    // hatching lie under every label.
    std::map<int, bool> anmäld;
    for (const Ruta& r : e) {
        const Ruta& helt = ord.at(r.etikett).ruta;
        const QString& t = helt.text;
        if (RegelnsTal(t) || tecken(t)) continue;
        if (anmäld[r.etikett]) continue;
        const double mx = (helt.x0 + helt.x1) / 2, my = (helt.y0 + helt.y1) / 2, rad = helt.radhöjd;
        const Streck* mitten = genomMitten(t, mx, my, rad);
        for (const Streck& s : l) {
            if ((s.x1 == s.x2 && s.y1 == s.y2) || s.rutnät || &s == mitten) continue;
            if (!GårIgenom(r, s) || vidÄnde(s, mx, my, rad)) continue;
            std::ostringstream u;
            u << citat(t) << " korsas av " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2 << " i " << r.x0 << ","
              << r.y0 << " - " << r.x1 << "," << r.y1;
            fel.push_back({u.str(), rad / 2, Felslag::Korsas});
            anmäld[r.etikett] = true;
            break;
        }
    }
    // A label the rule moved is judged where it stands by what it names
    // where the figure printed it: a stroke may cross it only when it named
    // that stroke there and still does (a corner's side only near its
    // corner, the side a length is written on only through its middle),
    // numbers too, and it stays on the side of each line bounding what it
    // names (the sides at its corner, an angle's legs) where it was wished,
    // when it stood wholly on one side of it there.
    for (const auto& [nr, h] : ord) {
        if (!h.flyttad || tecken(h.ruta.text)) continue;
        const QString& t = h.ruta.text;
        const double ömx = (h.öx0 + h.öx1) / 2, ömy = (h.öy0 + h.öy1) / 2, örad = h.öradhöjd;
        const double mx = (h.ruta.x0 + h.ruta.x1) / 2, my = (h.ruta.y0 + h.ruta.y1) / 2, rad = h.ruta.radhöjd;
        const Streck* önskadMitt = genomMitten(t, ömx, ömy, örad);
        bool korsad = false;
        for (const Ruta& r : e) {
            if (r.etikett != nr || korsad) continue;
            for (const Streck& s : l) {
                if ((s.x1 == s.x2 && s.y1 == s.y2) || s.rutnät || !GårIgenom(r, s)) continue;
                const bool hörn = vidÄnde(s, ömx, ömy, örad) && vidÄnde(s, mx, my, rad);
                const bool sida = &s == önskadMitt && PunktTillStreck(mx, my, s) < 0.3 * rad;
                if (hörn || sida) continue;
                std::ostringstream u;
                u << "flyttade " << citat(t) << " korsas av " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2
                  << " i " << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << " (önskad i " << h.öx0 << ","
                  << h.öy0 << ")";
                fel.push_back({u.str(), rad / 2, Felslag::Flyttad});
                korsad = true;
                break;
            }
        }
        for (const Streck& s : l) {
            if (s.rutnät || !vidÄnde(s, ömx, ömy, örad)) continue;
            // Which side of the line through the stroke a point lies on, in
            // twips from it.
            const double lx = s.x2 - s.x1, ly = s.y2 - s.y1, ll = std::hypot(lx, ly);
            const auto sidan = [&](double px, double py) { return (lx * (py - s.y1) - ly * (px - s.x1)) / ll; };
            const double hörn[4] = {sidan(h.öx0, h.öy0), sidan(h.öx1, h.öy0), sidan(h.öx1, h.öy1), sidan(h.öx0, h.öy1)};
            const bool ovan = std::all_of(std::begin(hörn), std::end(hörn), [](double d) { return d > 1; });
            const bool under = std::all_of(std::begin(hörn), std::end(hörn), [](double d) { return d < -1; });
            const double nu = sidan(mx, my);
            if ((ovan && nu < -1) || (under && nu > 1)) {
                std::ostringstream u;
                u << "flyttade " << citat(t) << " på andra sidan om " << s.x1 << "," << s.y1 << " - " << s.x2 << ","
                  << s.y2 << " (önskad i " << h.öx0 << "," << h.öy0 << ", nu i " << h.ruta.x0 << "," << h.ruta.y0 << ")";
                fel.push_back({u.str(), std::abs(nu), Felslag::Motsida});
                break;
            }
        }
    }
    // The figure's corners as its strokes show them: where the ends of two
    // sides meet at an angle (each side a twenty-fifth of the square long or
    // more, the two turning by a fifth of a right angle or more: the
    // chords of a circle drawn in pieces turn by less; an arrowhead's short
    // wings meeting at a narrow point are none), and the corner of every angle's arc. Two corners closer than a hundredth of the square
    // are one.
    std::vector<std::pair<double, double>> hörnen;
    const auto läggHörn = [&](double x, double y) {
        for (const auto& [hx, hy] : hörnen)
            if (std::hypot(hx - x, hy - y) < 0.01 * W) return;
        hörnen.emplace_back(x, y);
    };
    // A right angle's hook: two short strokes from a joint whose far ends
    // stand on two longer lines that meet at the fourth corner of the
    // parallelogram they make. It marks that corner, the angle's vertex,
    // and is no corner of its own.
    const auto hake = [&](const Streck& a, double afx, double afy, const Streck& b, double bfx, double bfy, double jx,
                          double jy) {
        const double la = std::hypot(afx - jx, afy - jy), lb = std::hypot(bfx - jx, bfy - jy);
        if (std::max(la, lb) >= 0.1 * W) return false;
        const double vx = afx + bfx - jx, vy = afy + bfy - jy;
        const auto benet = [&](double fx, double fy, const Streck* inte) -> const Streck* {
            for (const Streck& s : l) {
                if (&s == &a || &s == &b || &s == inte || s.rutnät) continue;
                const double fri = s.halv + std::max(a.halv, b.halv) + 2;
                if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 2 * std::max(la, lb) &&
                    PunktTillStreck(fx, fy, s) <= fri && PunktTillStreck(vx, vy, s) <= fri)
                    return &s;
            }
            return nullptr;
        };
        const Streck* benA = benet(afx, afy, nullptr);
        return benA && benet(bfx, bfy, benA);
    };
    {
        std::vector<const Streck*> sidor;
        for (const Streck& s : l)
            if (!s.rutnät && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.04 * W) sidor.push_back(&s);
        for (std::size_t i = 0; i < sidor.size(); ++i)
            for (std::size_t j = i + 1; j < sidor.size(); ++j) {
                const Streck &a = *sidor[i], &b = *sidor[j];
                const double va = std::atan2(a.y2 - a.y1, a.x2 - a.x1), vb = std::atan2(b.y2 - b.y1, b.x2 - b.x1);
                // The turn between the two lines, whichever way each runs.
                double vrid = std::fmod(std::abs(va - vb), std::numbers::pi);
                vrid = std::min(vrid, std::numbers::pi - vrid);
                if (vrid < std::numbers::pi / 10) continue;
                // An arrowhead: a short stroke, a tenth of the square or
                // less (a wing), meeting another at a narrow point.
                if (std::min(std::hypot(a.x2 - a.x1, a.y2 - a.y1), std::hypot(b.x2 - b.x1, b.y2 - b.y1)) < 0.1 * W &&
                    vrid < std::numbers::pi / 3)
                    continue;
                for (int ia = 0; ia < 2; ++ia)
                    for (int ib = 0; ib < 2; ++ib) {
                        const double ax = ia ? a.x2 : a.x1, ay = ia ? a.y2 : a.y1;
                        const double bx = ib ? b.x2 : b.x1, by = ib ? b.y2 : b.y1;
                        if (std::hypot(ax - bx, ay - by) > a.halv + b.halv + 2) continue;
                        if (hake(a, ia ? a.x1 : a.x2, ia ? a.y1 : a.y2, b, ib ? b.x1 : b.x2, ib ? b.y1 : b.y2, ax, ay))
                            continue;
                        läggHörn(ax, ay);
                    }
            }
    }
    for (const auto& [nr, h] : ord)
        if (h.vinkeltext) läggHörn(h.hörnX, h.hörnY);
    // The corner a point (x, y) stands nearest, and how near.
    const auto närmastHörn = [&](double x, double y) {
        std::pair<std::size_t, double> bäst{hörnen.size(), 1e300};
        for (std::size_t k = 0; k < hörnen.size(); ++k)
            if (const double d = std::hypot(hörnen[k].first - x, hörnen[k].second - y); d < bäst.second) bäst = {k, d};
        return bäst;
    };
    // The figure's axes as drawn: level and upright strokes, not the grid's,
    // two fifths of the square long or more, that carry three ticks or more
    // (short strokes across them) or meet such an axis at a right angle at
    // an end. A rectangle's sides carry no ticks.
    std::vector<const Streck*> axlarna;
    {
        std::vector<const Streck*> långa;
        for (const Streck& s : l)
            if (!s.rutnät && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.4 * W &&
                (std::abs(s.y2 - s.y1) <= 1 || std::abs(s.x2 - s.x1) <= 1))
                långa.push_back(&s);
        const auto liggande = [](const Streck& s) { return std::abs(s.y2 - s.y1) <= 1; };
        std::vector<bool> axel(långa.size(), false);
        for (std::size_t i = 0; i < långa.size(); ++i) {
            const Streck& a = *långa[i];
            int streck = 0;
            for (const Streck& t : l) {
                const double längd = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
                if (t.rutnät || längd < 1 || längd > 0.06 * W) continue;
                if (liggande(a)) {
                    if (std::abs(t.x2 - t.x1) > 1 || std::min(t.y1, t.y2) > a.y1 + a.halv + 1 ||
                        std::max(t.y1, t.y2) < a.y1 - a.halv - 1 || t.x1 < std::min(a.x1, a.x2) ||
                        t.x1 > std::max(a.x1, a.x2))
                        continue;
                } else if (std::abs(t.y2 - t.y1) > 1 || std::min(t.x1, t.x2) > a.x1 + a.halv + 1 ||
                           std::max(t.x1, t.x2) < a.x1 - a.halv - 1 || t.y1 < std::min(a.y1, a.y2) ||
                           t.y1 > std::max(a.y1, a.y2)) {
                    continue;
                }
                ++streck;
            }
            axel[i] = streck >= 3;
        }
        // Two axes meet at a corner, an end of one of them (a chart's axes
        // at its origin); lines crossing an axis in their middles (the unit
        // circle's half-unit lines) are none.
        const auto möts = [&](const Streck& a, const Streck& b) {
            const Streck& h = liggande(a) ? a : b;
            const Streck& v = liggande(a) ? b : a;
            const double fri = h.halv + v.halv + 2;
            const bool vidEnÄnde = std::min(std::abs(v.x1 - h.x1), std::abs(v.x1 - h.x2)) <= fri ||
                                   std::min(std::abs(h.y1 - v.y1), std::abs(h.y1 - v.y2)) <= fri;
            return vidEnÄnde && v.x1 >= std::min(h.x1, h.x2) - fri && v.x1 <= std::max(h.x1, h.x2) + fri &&
                   h.y1 >= std::min(v.y1, v.y2) - fri && h.y1 <= std::max(v.y1, v.y2) + fri;
        };
        for (std::size_t i = 0; i < långa.size(); ++i)
            for (std::size_t j = 0; j < långa.size(); ++j)
                if (axel[i] && !axel[j] && liggande(*långa[i]) != liggande(*långa[j]) && möts(*långa[i], *långa[j]))
                    axel[j] = true;
        for (std::size_t i = 0; i < långa.size(); ++i)
            if (axel[i]) axlarna.push_back(långa[i]);
    }
    // Two pieces of one axis (drawn between its ticks, or with its arrow).
    const auto sammaAxel = [](const Streck& a, const Streck& b) {
        const bool aLiggande = std::abs(a.y2 - a.y1) <= 1, bLiggande = std::abs(b.y2 - b.y1) <= 1;
        return aLiggande == bLiggande && (aLiggande ? std::abs(a.y1 - b.y1) <= 2 : std::abs(a.x1 - b.x1) <= 2);
    };
    const auto närmastAxel = [&](double x, double y) {
        std::pair<std::size_t, double> bäst{axlarna.size(), 1e300};
        for (std::size_t k = 0; k < axlarna.size(); ++k)
            if (const double d = PunktTillStreck(x, y, *axlarna[k]); d < bäst.second) bäst = {k, d};
        return bäst;
    };
    // The figure's sides as drawn: strokes a twenty-fifth of the square long
    // or more, not the grid's. Two on one line (a side drawn in pieces, or
    // broken round its text) are one side.
    std::vector<const Streck*> sidorna;
    for (const Streck& s : l)
        if (!s.rutnät && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.04 * W) sidorna.push_back(&s);
    const auto sammaLinje = [](const Streck& a, const Streck& b) {
        const double va = std::atan2(a.y2 - a.y1, a.x2 - a.x1), vb = std::atan2(b.y2 - b.y1, b.x2 - b.x1);
        if (std::abs(std::remainder(va - vb, std::numbers::pi)) > 0.05) return false;
        const double lx = a.x2 - a.x1, ly = a.y2 - a.y1, ll = std::hypot(lx, ly);
        const auto av = [&](double x, double y) { return std::abs(lx * (y - a.y1) - ly * (x - a.x1)) / ll; };
        return av(b.x1, b.y1) <= a.halv + b.halv + 2 && av(b.x2, b.y2) <= a.halv + b.halv + 2;
    };
    // An angle's text names its arc's corner, and a point name wished within
    // a row and a half of a corner names that corner: where it stands, no
    // other corner is nearer its ink's middle than its own (a pupil reads
    // an angle's letter as the nearest corner's). A label the rule moved
    // stands within three rows of where the figure printed it.
    for (const auto& ordpar : ord) {
        // Named members, not a structured binding: clang 14 lets no lambda capture one.
        const auto& h = ordpar.second;
        const Ruta& r = h.ruta;
        if (tecken(r.text)) continue;
        const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
        std::optional<std::pair<double, double>> eget;
        if (h.vinkeltext) {
            eget = std::pair{h.hörnX, h.hörnY};
        } else if (h.flyttad && ÄrPunktnamn(r.text)) {
            const auto [k, d] = närmastHörn((h.öx0 + h.öx1) / 2, (h.öy0 + h.öy1) / 2);
            if (k < hörnen.size() && d < 1.5 * h.öradhöjd) eget = hörnen[k];
        }
        if (eget) {
            const double egetAvstånd = std::hypot(eget->first - mx, eget->second - my);
            const auto [k, d] = närmastHörn(mx, my);
            if (k < hörnen.size() && d < egetAvstånd &&
                std::hypot(hörnen[k].first - eget->first, hörnen[k].second - eget->second) >= 0.01 * W) {
                std::ostringstream u;
                u << (h.flyttad ? "flyttade " : "") << citat(r.text) << " i " << r.x0 << "," << r.y0 << " står närmare hörnet " << hörnen[k].first << ","
                  << hörnen[k].second << " än sitt eget " << eget->first << "," << eget->second;
                fel.push_back({u.str(), egetAvstånd - d, Felslag::Grannhörn});
            }
        }
        if (h.flyttad && !axlarna.empty() && !ÄrPunktnamn(r.text) &&
            std::any_of(r.text.begin(), r.text.end(), [](QChar c) { return c.isLetter(); })) {
            // A word wished within two rows of an axis and of its far end,
            // to the right or at the top (its caption), is read with the
            // axis nearest where it stands.
            const double önskadX = (h.öx0 + h.öx1) / 2, önskadY = (h.öy0 + h.öy1) / 2;
            const auto [egen, egetAvstånd] = närmastAxel(önskadX, önskadY);
            const auto vidÄnden = [&, &h = h](const Streck& a) {
                if (std::abs(a.y2 - a.y1) <= 1) return önskadX >= std::max(a.x1, a.x2) - 2 * h.öradhöjd;
                return önskadY <= std::min(a.y1, a.y2) + 2 * h.öradhöjd;
            };
            const auto [när, d] = närmastAxel(mx, my);
            if (egen < axlarna.size() && vidÄnden(*axlarna[egen]) && egetAvstånd < 2 * h.öradhöjd && när != egen && !sammaAxel(*axlarna[när], *axlarna[egen]) &&
                d < PunktTillStreck(mx, my, *axlarna[egen])) {
                std::ostringstream u;
                u << "flyttade " << citat(r.text) << " i " << r.x0 << "," << r.y0 << " står närmare en annan axel än "
                  << "sin egen";
                fel.push_back({u.str(), PunktTillStreck(mx, my, *axlarna[egen]) - d, Felslag::Grannaxel});
            }
        }
        if (h.flyttad && ÄrLängd(r.text) && !sidorna.empty()) {
            // A length wished within a row of a side names the side nearest
            // where it was wished, when no other side or grid line stands
            // within a quarter of a row as near (a length wished where sides
            // meet names none of them): where it stands, no other side is nearer
            // its middle than that side's line.
            const double önskadX = (h.öx0 + h.öx1) / 2, önskadY = (h.öy0 + h.öy1) / 2;
            const Streck* egen = nullptr;
            double egetAvstånd = 1e300;
            for (const Streck* s : sidorna)
                if (const double d = PunktTillStreck(önskadX, önskadY, *s); d < egetAvstånd) {
                    egetAvstånd = d;
                    egen = s;
                }
            // A grid's line as near may be the side it names (a solid drawn
            // in unit cubes has its edges on its grid).
            const bool entydig =
                egen &&
                std::none_of(sidorna.begin(), sidorna.end(),
                             [&, &h = h](const Streck* s) {
                                 return s != egen && !sammaLinje(*egen, *s) &&
                                        PunktTillStreck(önskadX, önskadY, *s) <= egetAvstånd + 0.25 * h.öradhöjd;
                             }) &&
                std::none_of(l.begin(), l.end(), [&, &h = h](const Streck& s) {
                    return s.rutnät && PunktTillStreck(önskadX, önskadY, s) <= egetAvstånd + 0.25 * h.öradhöjd;
                });
            if (entydig && egetAvstånd <= h.öradhöjd) {
                double vidEgen = 1e300, vidAnnan = 1e300;
                const Streck* annan = nullptr;
                for (const Streck* s : sidorna) {
                    const double d = PunktTillStreck(mx, my, *s);
                    if (s == egen || sammaLinje(*egen, *s)) {
                        vidEgen = std::min(vidEgen, d);
                    } else if (d < vidAnnan) {
                        vidAnnan = d;
                        annan = s;
                    }
                }
                if (annan && vidAnnan < vidEgen) {
                    std::ostringstream u;
                    u << "flyttade " << citat(r.text) << " i " << r.x0 << "," << r.y0 << " står närmare sidan "
                      << annan->x1 << "," << annan->y1 << " - " << annan->x2 << "," << annan->y2 << " än sin egen "
                      << egen->x1 << "," << egen->y1 << " - " << egen->x2 << "," << egen->y2;
                    fel.push_back({u.str(), vidEgen - vidAnnan, Felslag::Grannsida});
                }
            }
        }
        if (h.flyttad && !sektorer.empty()) {
            // A label wished inside a sector (a pie's slice) names it: where
            // it stands, its middle is inside that sector (the smallest that
            // holds where it was wished) still.
            const double önskadX = (h.öx0 + h.öx1) / 2, önskadY = (h.öy0 + h.öy1) / 2;
            const Sektor* egen = nullptr;
            for (const Sektor& s : sektorer)
                if (ISektorn(önskadX, önskadY, s) && (!egen || s.svep * s.rx * s.ry < egen->svep * egen->rx * egen->ry))
                    egen = &s;
            if (egen && !ISektorn(mx, my, *egen)) {
                std::ostringstream u;
                u << "flyttade " << citat(r.text) << " i " << r.x0 << "," << r.y0 << " står utanför sin sektor";
                fel.push_back({u.str(), 1, Felslag::Utsektor});
            }
        }
        if (h.flyttad) {
            const double gx = std::max({0.0, h.öx0 - r.x1, r.x0 - h.öx1});
            const double gy = std::max({0.0, h.öy0 - r.y1, r.y0 - h.öy1});
            const double glipa = std::hypot(gx, gy);
            if (glipa > 3 * h.öradhöjd) {
                std::ostringstream u;
                u << "flyttade " << citat(r.text) << " står " << glipa / 20 << " pt från där figuren skrev den (önskad i "
                  << h.öx0 << "," << h.öy0 << ", nu i " << r.x0 << "," << r.y0 << ")";
                fel.push_back({u.str(), glipa - 3 * h.öradhöjd, Felslag::Fjärran});
            }
        }
    }
    // A stroke that ends beside a number on its row, closer than a blank,
    // reads as a sign of it (a dash before "19" reads "-19"). Only a free
    // end of a stroke that does not run into the number counts: a curve
    // drawn in pieces, a clock's hand passing over a numeral, a carry's
    // stroke across it, ends nowhere beside it; nor does a fraction's bar, a level
    // stroke with a text over it and one under it, which ends beside the
    // whole of a mixed number.
    const auto bråkstreck = [&](const Streck& s) {
        if (s.y1 != s.y2) return false;
        const double v = std::min(s.x1, s.x2), h = std::max(s.x1, s.x2);
        bool över = false, under = false;
        for (const Ruta& r : e) {
            if (r.x1 <= v || r.x0 >= h) continue;
            över = över || (r.y1 <= s.y1 + 1 && r.y1 > s.y1 - r.radhöjd);
            under = under || (r.y0 >= s.y1 - 1 && r.y0 < s.y1 + r.radhöjd);
        }
        return över && under;
    };
    // A long stroke, or strokes joined end to end two rows long or more (a
    // side, a curve drawn in pieces), is no dash or tick: it covers what it
    // ends at as it covers what it passes over.
    std::vector<std::pair<double, double>> ändar;
    std::vector<std::size_t> dess;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (const Streck& s = l[k]; !s.rutnät && !(s.x1 == s.x2 && s.y1 == s.y2)) {
            ändar.emplace_back(s.x1, s.y1);
            ändar.emplace_back(s.x2, s.y2);
            dess.push_back(k);
            dess.push_back(k);
        }
    // An end is free where no other stroke's ink touches its own: a
    // curve's joint is none, nor is a tick's end that a curve passes over.
    const auto fri = [&](std::size_t k, double x, double y) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            const Streck& t = l[i];
            if (i == k || t.rutnät || (t.x1 == t.x2 && t.y1 == t.y2)) continue;
            if (PunktTillStreck(x, y, t) < l[k].halv + t.halv) return false;
        }
        return true;
    };
    // The length of the strokes joined end to end with stroke k.
    const auto kedja = [&](std::size_t k) {
        std::vector<bool> sedd(l.size(), false);
        std::vector<std::size_t> kö{k};
        sedd[k] = true;
        double summa = 0;
        while (!kö.empty()) {
            const std::size_t n = kö.back();
            kö.pop_back();
            summa += std::hypot(l[n].x2 - l[n].x1, l[n].y2 - l[n].y1);
            for (std::size_t i = 0; i < ändar.size(); ++i) {
                if (sedd[dess[i]]) continue;
                const double nära = l[n].halv + l[dess[i]].halv;
                const bool möts = std::hypot(ändar[i].first - l[n].x1, ändar[i].second - l[n].y1) < nära ||
                                  std::hypot(ändar[i].first - l[n].x2, ändar[i].second - l[n].y2) < nära;
                if (möts) {
                    sedd[dess[i]] = true;
                    kö.push_back(dess[i]);
                }
            }
        }
        return summa;
    };
    for (const auto& [nr, h] : ord) {
        const Ruta& r = h.ruta;
        if (!ÄrTal(r.text)) continue;
        for (std::size_t k = 0; k < l.size(); ++k) {
            const Streck& s = l[k];
            if (s.rutnät || (s.x1 == s.x2 && s.y1 == s.y2) || bråkstreck(s)) continue;
            bool funnen = false;
            // A stroke over the number (a carry struck out) covers it.
            if (GårIgenom(r, s)) continue;
            // On its row: in the middle of its ink's height, where a sign
            // stands, not at its top or foot.
            const double kant = 0.2 * (r.y1 - r.y0);
            for (const auto& [ex, ey] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                if (ey < r.y0 + kant || ey > r.y1 - kant || (ex >= r.x0 && ex <= r.x1)) continue;
                const double glipa = (ex < r.x0 ? r.x0 - ex : ex - r.x1) - s.halv;
                if (glipa >= r.blank || !fri(k, ex, ey) || kedja(k) >= 2 * r.radhöjd) continue;
                std::ostringstream u;
                u << citat(r.text) << " har ett streckslut " << glipa / 20 << " pt bredvid sig (" << ex << "," << ey
                  << ")";
                fel.push_back({u.str(), r.blank - glipa, Felslag::Streckslut});
                funnen = true;
                break;
            }
            if (funnen) break;
        }
    }
    for (const Ruta& r : e) {
        if (!ÄrPunktnamn(r.text) && !ÄrTal(r.text)) continue;
        const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
        if (std::any_of(sektorer.begin(), sektorer.end(), [&](const Sektor& s) { return ISektorn(mx, my, s); }))
            continue;
        double d = 1e300;
        for (const Streck& s : l) d = std::min(d, RutaTillStreck(r, s));
        if (!l.empty() && d > 2 * r.radhöjd) {
            std::ostringstream t;
            t << citat(r.text) << " " << d / 20 << " pt från figuren";
            fel.push_back({t.str(), d - 2 * r.radhöjd, Felslag::Långt});
        }
    }
    return fel;
}

// The figures whose faults a type keeps on purpose: the kind of fault, how
// many figures show it over the default seeds, and the reason. The
// exception holds only while every fault of those figures is of that kind
// and as many figures show it.
struct Undantag {
    int moment, nr;
    char bild;
    std::vector<Felslag> slag;   // the kinds of fault it keeps
    int antal;                   // faulty figures over the default hundred seeds
    const char* varför;
};
const std::vector<Undantag>& Undantagen() {
    static const std::vector<Undantag> lista = {
        // Where a label fits by what it names only in type under 6 points,
        // which a pupil cannot read as printed, it keeps a readable size
        // and a place the rule finds no better for: in the narrowest
        // square, one seed in a hundred.
        {8, 12, 's', {Felslag::Utsektor}, 1,
         "cirkeldiagram i 2700 twips: sektorns text ryms i sin smala sektor bara i under 6 punkter; i läsbar storlek står den utanför (1 av 100 frön)"},
        {30, 16, 's', {Felslag::Oplacerad}, 1,
         "randvinkelns bokstav i en smal vinkel i 2700 twips ryms bara i under 6 punkter; i läsbar storlek finns ingen fri plats (1 av 100 frön)"},
        {34, 16, 'f', {Felslag::Ihop, Felslag::Streckslut, Felslag::Oplacerad}, 1,
         "längden \"10,2\" vid sidan d i 2700 twips ryms bara i under 6 punkter; i läsbar storlek står den tätt intill \"d\" och en sidas ände (1 av 100 frön)"},
        // The tree diagram test, reached by no exercise number: a crowded
        // level is set smaller down to 3 points; four levels of three
        // branches, 81 leaves, in the narrowest square leave 30 twips a
        // leaf, narrower than "fl" or a fraction in 3 points with a blank
        // beside it: leaves the rule finds no place for, standing over or
        // closer than a blank beside their neighbours where they were
        // wished, and bottom texts under the crowded end texts farther than
        // two rows of 3 points from the branches' ends.
        {50, 99, 'f', {Felslag::Oplacerad, Felslag::Över, Felslag::Ihop, Felslag::Långt}, 23,
         "figurprov: 27 till 81 löv, varje gren namngiven, i en smal ruta: 90 till 97 twips mellan grannlöven, "
         "mindre än \"fl\" eller bråket ½ i 6 punkter, det minsta en elev läser, med ett blanksteg emellan, så att "
         "grannlövens texter står tätt eller inte får någon fri plats (23 av 100 frön)"},
        // The test figure of the domain curves, reached by no exercise
        // number: its caption is centred on the fixed point (0.3, -4), on the
        // y axis over its scale number "-4", on a white ground, and is wider
        // than any room between the y axis and the domain's lines.
        {23, 100, 'f', {Felslag::Över, Felslag::Korsas, Felslag::Oplacerad, Felslag::Ledare}, 100,
         "figurprov: rubriken \"Definitionsmängd -4<x<6\" står fast centrerad i (0,3; -4) på vit botten över y-axeln och dess \"-4\"; den är bredare än rummet mellan y-axeln och definitionsmängdens linjer, så regeln finner ingen fri plats (100 av 100 frön)"},
#include "etikettsvep_streck_undantag.h"
    };
    return lista;
}
const Undantag* Undantas(int moment, int nr, char bild) {
    const auto& lista = Undantagen();
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [&](const Undantag& u) { return u.moment == moment && u.nr == nr && u.bild == bild; });
    return it == lista.end() ? nullptr : &*it;
}
// What is wrong with an exception given the faults of its type's faulty
// figures (one list a figure) over frön seeds: nothing when every fault is
// of its kind and, at the default seeds, as many figures show it.
std::string Avviker(const Undantag& u, const std::vector<std::vector<Felslag>>& figurer, int frön) {
    for (const auto& f : figurer)
        for (const Felslag s : f)
            if (std::find(u.slag.begin(), u.slag.end(), s) == u.slag.end()) return "ett fel av annat slag än undantagets (" + std::to_string(static_cast<int>(s)) + ")";
    if (frön == 100 && static_cast<int>(figurer.size()) != u.antal)
        return std::to_string(figurer.size()) + " felaktiga figurer, undantaget räknar " + std::to_string(u.antal);
    return {};
}

struct Felfigur {
    int moment, nr;
    char bild;
    int frö;
    double bredd;
    std::size_t antal;
    double värst;
    std::string första;
    std::vector<Felslag> slag{};   // the kind of each fault
};

QString Felfil(int moment) {
    return QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep/moment-") +
           QStringLiteral("%1").arg(moment, 2, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

// Lists a figure's primitives, the labels as the sweep reads them and the
// rule's places on stderr (ZOK_ETIKETTSVEP_VISA).
void Visa(const std::vector<Ritning>& logg, const std::vector<Ruta>& etiketter) {
    for (const Ritning& d : logg)
        std::cerr << static_cast<int>(d.slag) << " " << d.x1 << "," << d.y1 << " " << d.x2 << "," << d.y2 << " w"
                  << d.läge.linjebredd << " s" << d.läge.storlek << " f" << static_cast<int>(d.form) << " o"
                  << !d.läge.genomskinligText << " r" << d.radie << " v" << d.start.value_or(-9) << ".."
                  << d.slut.value_or(-9) << " '" << d.text.toStdString() << "'\n";
    for (const Ruta& r : etiketter)
        std::cerr << "ruta " << r.etikett << " '" << r.text.toStdString() << "' " << r.x0 << "," << r.y0 << " - " << r.x1
                  << "," << r.y1 << (r.flyttad ? " flyttad" : "")
                  << (r.vinkeltext ? " vinkel i " + std::to_string(r.hörnX) + "," + std::to_string(r.hörnY) : "")
                  << "\n";
    for (const Textplats& t : Textplatser())
        std::cerr << "plats '" << t.text.toStdString() << "' " << t.x << "," << t.y << " s" << t.storlek << " önskad "
                  << t.önskadX << "," << t.önskadY << " s" << t.önskadStorlek << "\n";
}

double Bredd(int frö) {
    static constexpr double b[] = {2700, 4200, 8700};
    return b[frö % 3];
}

// With ZOK_ETIKETTSVEP_PLATSER set to a folder, every figure's texts as
// printed (text and ink box) are appended to one file per figure type, in
// the sweep's order, so that two builds' placings can be compared file by
// file with diff.
void SkrivPlatser(const QString& typ, const std::vector<Ruta>& etiketter) {
    const QString mapp = qEnvironmentVariable("ZOK_ETIKETTSVEP_PLATSER");
    if (mapp.isEmpty()) return;
    QDir().mkpath(mapp);
    QFile fil(mapp + QStringLiteral("/") + typ + QStringLiteral(".txt"));
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    QTextStream ut(&fil);
    ut << "--\n";
    for (const Ruta& r : etiketter)
        ut << r.text << " | " << QString::number(r.x0, 'f', 1) << " " << QString::number(r.y0, 'f', 1) << " "
           << QString::number(r.x1, 'f', 1) << " " << QString::number(r.y1, 'f', 1) << " "
           << QString::number(r.radhöjd, 'f', 1) << "\n";
}

class Etikettsvep : public Figurmomentfixtur, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
        FörTextplatser() = true;
        Textplatser().clear();
    }
    void TearDown() override {
        FörTextplatser() = false;
        Textplatser().clear();
        Figurmomentfixtur::TearDown();
    }

    // Draws figure bild of the slot at width W and gives its faults; a
    // figure that throws is a fault of its own. A figure no exercise number
    // reaches is drawn from the generator's UtanNummer table.
    std::vector<Fel> Prova(int moment, int nr, char bild, double W, bool utanNummer = false) {
        const Uppgiftsplats& p = Plats(1);
        const QString data = bild == 's' ? p.FigurParameterSvar : p.FigurParameter;
        constexpr double x0 = 600, y0 = 900;
        const char b[2] = {bild, 0};
        OplaceradeEtiketter().clear();
        Textplatser().clear();
        try {
            if (utanNummer) {
                yta.TömLogg();
                yta.SetCurrentX(x0);
                yta.SetCurrentY(y0);
                RitaFigurUtanNummer(static_cast<Byte>(moment), nr, bild, 1, data, static_cast<float>(W));
            } else {
                RitaFigur(moment, nr, b, data, x0, y0, W);
            }
        } catch (const std::exception& ex) {
            return {{std::string("kastade ") + ex.what(), 0, Felslag::Kastade}};
        }
        const std::vector<Ruta> etiketter = Etiketter(yta.Logg(), Textplatser(), W);
        SkrivPlatser(QStringLiteral("%1-%2%3").arg(moment).arg(nr).arg(QLatin1Char(bild)), etiketter);
        std::vector<Fel> fel =
            Figurfel(etiketter, Strecken(yta.Logg(), yta.TwipsPerPunkt()), x0, y0, W, Sektorerna(yta.Logg()));
        for (Fel& f : UtanförRegeln(etiketter)) fel.push_back(std::move(f));
        for (Fel& f : SmåTyp(yta.Logg(), Textplatser())) fel.push_back(std::move(f));
        for (ledare::Ledarfel& f : ledare::Fel(yta.Logg(), yta.TwipsPerPunkt(), W))
            fel.push_back({std::move(f.text), f.mått, Felslag::Ledare});
        for (Fel& f : streck::Alla(yta.Logg(), etiketter, yta.TwipsPerPunkt(), W)) fel.push_back(std::move(f));
        for (Fel& f : stapel::Staplade(etiketter, streck::Linjerna(yta.Logg(), yta.TwipsPerPunkt(), W, MinstaRad(etiketter))))
            fel.push_back(std::move(f));
        if (const char* v = std::getenv("ZOK_ETIKETTSVEP_VISA"); v && std::string(v) == std::to_string(nr) + bild)
            Visa(yta.Logg(), etiketter);
        // A label the rule found no place for is a fault even where the
        // reading above lets it pass.
        for (const QString& t : OplaceradeEtiketter()) fel.push_back({"ingen fri plats för " + t.toStdString(), 1, Felslag::Oplacerad});
        return fel;
    }
};

TEST_P(Etikettsvep, VarjeFigur) {
    const int moment = GetParam();
    const Momentgenerator* g = Momentgeneratorn(moment);
    if (!g) GTEST_SKIP() << "moment " << moment << " har ingen generator";
    std::vector<int> nummer;
    for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr) nummer.push_back(nr);
    for (int nr : g->ExtraNummer()) nummer.push_back(nr);
    const int frön = AntalFrön();
    std::vector<Felfigur> felaktiga, tillåtna;
    int figurer = 0;
    const auto prova = [&](int nr, char bild, int frö, bool utanNummer) {
        const double W = Bredd(frö);
        ++figurer;
        const std::vector<Fel> fel = Prova(moment, nr, bild, W, utanNummer);
        if (fel.empty()) return;
        const auto värst =
            std::max_element(fel.begin(), fel.end(), [](const Fel& a, const Fel& b) { return a.mått < b.mått; });
        std::vector<Felslag> slag;
        for (const Fel& f : fel) slag.push_back(f.slag);
        (Undantas(moment, nr, bild) ? tillåtna : felaktiga)
            .push_back({moment, nr, bild, frö, W, fel.size(), värst->mått, värst->text, slag});
    };
    for (int nr : nummer) {
        const Rutt* rutt = g->Rutter().Hitta(nr);
        if (!rutt || (!rutt->fråga && !rutt->svar)) continue;
        for (int frö = 1; frö <= frön; ++frö) {
            try {
                GenereraMedFrö(moment, nr, frö);
            } catch (const std::exception&) {
                continue;   // the conformance sweep reports it
            }
            const Uppgiftsplats& p = Plats(1);
            for (const char bild : {'f', 's'})
                if (bild == 'f' ? p.HarFigur && rutt->fråga : p.HarSvarsfigur && rutt->svar) prova(nr, bild, frö, false);
        }
    }
    // The figures no exercise number reaches: each drawn from the data its
    // exercise method writes, whatever figure flags that method sets, and
    // with the seed still running, so a figure that draws its own values
    // shows a new instance at each seed.
    for (const Rutt& rutt : g->UtanNummer().Rutter()) {
        for (int frö = 1; frö <= frön; ++frö) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            try {
                Byte nr = 1;
                NamnIUppgift namn;
                if (rutt.uppgift) rutt.uppgift(nr, false);
            } catch (const std::exception&) {
                continue;   // the method's own tests report it
            }
            if (rutt.fråga) prova(rutt.nummer, 'f', frö, true);
            if (rutt.svar) prova(rutt.nummer, 's', frö, true);
        }
    }
    // An exception holds while its figures show its kind of fault, as many
    // as it counts; otherwise they count as faulty.
    for (const Undantag& u : Undantagen()) {
        if (u.moment != moment) continue;
        std::vector<std::vector<Felslag>> dess;
        for (const Felfigur& f : tillåtna)
            if (f.nr == u.nr && f.bild == u.bild) dess.push_back(f.slag);
        const std::string avvikelse = Avviker(u, dess, frön);
        EXPECT_EQ(avvikelse, "") << "undantaget för " << u.moment << ":" << u.nr << u.bild << " (" << u.varför << ")";
        if (avvikelse.empty()) continue;
        for (const Felfigur& f : tillåtna)
            if (f.nr == u.nr && f.bild == u.bild) felaktiga.push_back(f);
        std::erase_if(tillåtna, [&](const Felfigur& f) { return f.nr == u.nr && f.bild == u.bild; });
    }
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep"));
    QFile fil(Felfil(moment));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream ut(&fil);
    ut << "# figurer " << figurer << " felaktiga " << felaktiga.size() + tillåtna.size() << "\n";
    std::vector<Felfigur> alla = felaktiga;
    alla.insert(alla.end(), tillåtna.begin(), tillåtna.end());
    for (const Felfigur& f : alla)
        ut << f.moment << " " << f.nr << " " << f.bild << " " << f.frö << " " << f.bredd << " " << f.antal << " "
           << f.värst << " " << QString::fromStdString(f.första) << "\n";
    std::map<std::pair<int, char>, int> pertyp;
    for (const Felfigur& f : felaktiga) ++pertyp[{f.nr, f.bild}];
    std::ostringstream s;
    for (const auto& typpar : pertyp) {
        const auto& typ = typpar.first;
        const int n = typpar.second;
        const auto första = std::find_if(felaktiga.begin(), felaktiga.end(),
                                         [&typ = typ](const Felfigur& f) { return f.nr == typ.first && f.bild == typ.second; });
        s << "\n  " << moment << ":" << typ.first << typ.second << " " << n << " av " << frön << " frön, t.ex. frö "
          << första->frö << " bredd " << första->bredd << ": " << första->första;
    }
    EXPECT_TRUE(felaktiga.empty()) << "moment " << moment << ": " << felaktiga.size() << " av " << figurer
                                   << " figurer felaktiga" << s.str();
}

INSTANTIATE_TEST_SUITE_P(Moment, Etikettsvep, testing::ValuesIn(AllaMoment()));

// The check itself: a label printed over another, a point name struck
// through by a line that passes by, a label left far from the figure and
// one outside the square are each found on the surface.
class EtikettsvepetsKontroll : public Etikettsvep {
protected:
    // Prints t at (x, y) as a figure does.
    void skriv(double x, double y, const QString& t) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(t);
    }
    void skriv(double x, double y, const char* t) { skriv(x, y, QString::fromUtf8(t)); }
};

TEST_F(EtikettsvepetsKontroll, HittarPlanteradeFel) {
    const auto rita = [&](auto&& figur) {
        yta.TömLogg();
        yta.SetFontName(QStringLiteral("Times New Roman"));
        yta.SetFontSize(10);
        figur();
        return Figurfel(Etiketter(yta.Logg(), {}, 3000), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    };
    // A sound figure: a triangle with its corner names outside its corners.
    const auto triangel = [&] {
        yta.Line(500, 2500, 2500, 2500);
        yta.Line(2500, 2500, 1500, 800);
        yta.Line(1500, 800, 500, 2500);
        skriv(250, 2520, "A");
        skriv(2560, 2520, "B");
        skriv(1450, 520, "C");
    };
    EXPECT_TRUE(rita(triangel).empty());
    // The same with a length printed over "B".
    auto fel = rita([&] {
        triangel();
        skriv(2580, 2540, "12");
    });
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_EQ(fel[0].text, "\"B\" över \"12\"");
    // A diagonal through the middle of a named crossing.
    fel = rita([&] {
        triangel();
        yta.Line(1000, 1000, 2000, 2000);
        skriv(1440, 1400, "M");
    });
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_EQ(fel[0].text.substr(0, 13), "\"M\" korsas av");
    // A curve's name beside its curve (drawn in short pieces) with an axis
    // through its box: its white box breaks the axis. The same name with
    // the axis clear of it, and a length on its side, pass; a line across
    // the side through the length fails it.
    const auto kurva = [&] {
        for (int x = 300; x < 2700; x += 100) yta.Line(x, 1500 - (x - 300) / 4.0, x + 100, 1500 - (x + 100 - 300) / 4.0);
    };
    const auto kurvnamn = [&] {
        yta.SetFontTransparent(false);
        skriv(1150, 900, "h'(x)");
        yta.SetFontTransparent(true);
    };
    const auto sida = [&] {
        yta.Line(600, 2100, 2400, 2100);
        skriv(1400, 1960, "a");
    };
    const auto alla = [](const std::vector<Fel>& f) {
        std::string s;
        for (const Fel& x : f) s += x.text + "; ";
        return s;
    };
    fel = rita([&] {
        kurva();
        yta.Line(2000, 200, 2000, 1800);
        kurvnamn();
        sida();
    });
    EXPECT_TRUE(fel.empty()) << alla(fel);
    fel = rita([&] {
        kurva();
        yta.Line(1250, 200, 1250, 2800);
        kurvnamn();
    });
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_EQ(fel[0].text.substr(0, 17), "\"h'(x)\" korsas av") << fel[0].text;
    fel = rita([&] {
        sida();
        yta.Line(1415, 1000, 1415, 2990);
    });
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_EQ(fel[0].text.substr(0, 13), "\"a\" korsas av") << fel[0].text;
    // Two lengths printed edge to edge, each with its blanks, read as one
    // label; two captions half a blank apart read as one word. The same two
    // a few blanks apart, and a fraction's numerator over its bar and
    // denominator, pass.
    const auto längder = [&](double glipa) {
        skriv(600, 1000, " 4,6 m ");
        skriv(600 + yta.TextWidth(QStringLiteral(" 4,6 m ")) + glipa, 1000, " 8,8 m ");
    };
    fel = rita([&] { längder(0); });
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_NE(fel[0].text.find("läses som en etikett"), std::string::npos) << fel[0].text;
    const double blanksteg = yta.TextWidth(QStringLiteral(" "));
    fel = rita([&] {
        skriv(600, 1000, "Antal");
        skriv(600 + yta.TextWidth(QStringLiteral("Antal")) + blanksteg / 2, 1000, "elever");
    });
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_EQ(fel[0].text.rfind("\"Antal\" och \"elever\" läses som en etikett", 0), 0u) << fel[0].text;
    // A table's rule between them on their row keeps them apart; one that
    // stops above the row does not.
    const auto medRegel = [&](double nere) {
        return rita([&] {
            skriv(600, 1000, "Antal");
            const double x = 600 + yta.TextWidth(QStringLiteral("Antal"));
            skriv(x + blanksteg / 2, 1000, "elever");
            yta.Line(x + blanksteg / 4, 600, x + blanksteg / 4, nere);
        });
    };
    EXPECT_EQ(alla(medRegel(1000 + 2 * yta.TextHeight(QStringLiteral("Antal")))), "");
    fel = medRegel(900);
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_EQ(fel[0].text.rfind("\"Antal\" och \"elever\" läses som en etikett", 0), 0u) << fel[0].text;
    // A vertex's name half a blank before a caption reads as one word with
    // it ("CEnhet cm"), an angle's letter as close beside a point name
    // reads "pM", two lengths as close read "19,0017,97".
    fel = rita([&] {
        skriv(600, 1000, "C");
        skriv(600 + yta.TextWidth(QStringLiteral("C")) + blanksteg / 2, 1000, "Enhet cm");
        skriv(600, 2000, "p");
        skriv(600 + yta.TextWidth(QStringLiteral("p")) + blanksteg / 2, 2000, "M");
        skriv(600, 2500, "19,00");
        skriv(600 + yta.TextWidth(QStringLiteral("19,00")) + blanksteg / 2, 2500, "17,97");
    });
    ASSERT_EQ(fel.size(), 3u) << alla(fel);
    EXPECT_EQ(fel[0].text.rfind("\"C\" och \"Enhet cm\" läses som en etikett", 0), 0u) << fel[0].text;
    EXPECT_EQ(fel[1].text.rfind("\"p\" och \"M\" läses som en etikett", 0), 0u) << fel[1].text;
    EXPECT_EQ(fel[2].text.rfind("\"19,00\" och \"17,97\" läses som en etikett", 0), 0u) << fel[2].text;
    fel = rita([&] {
        längder(3 * blanksteg);
        skriv(600, 2000, "Antal");
        skriv(600 + yta.TextWidth(QStringLiteral("Antal")) + 3 * blanksteg, 2000, "elever");
        skriv(1500, 2300, "a");
        yta.Line(1480, 2520, 1620, 2520);
        skriv(1500, 2530, "b");
    });
    EXPECT_TRUE(fel.empty()) << alla(fel);
    // A corner name a third of the square away from every line.
    fel = rita([&] {
        triangel();
        skriv(100, 100, "D");
    });
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_NE(fel[0].text.find("pt från figuren"), std::string::npos) << fel[0].text;
    // A name half out of the square.
    fel = rita([&] {
        triangel();
        skriv(2950, 2450, "E");
    });
    ASSERT_FALSE(fel.empty());
    EXPECT_NE(fel[0].text.find("utanför rutan"), std::string::npos) << fel[0].text;
}

// A pie slice as the surface draws it (an arc whose negative ends draw the
// radii, closed and filled when both are): its radii are strokes, and a
// value in the middle of a closed slice, farther than two rows from its
// arc and radii, names the slice's area; the same value where no slice
// holds it, in the circle outside the slice or in an arc with one radius
// only, is far from the figure, and a point name across a radius is struck
// by it.
TEST_F(EtikettsvepetsKontroll, LäserCirkelsektorn) {
    constexpr double cx = 1500, cy = 1500, R = 1400, a = 0.3, b = 2.8;
    yta.SetFontName(QStringLiteral("Times New Roman"));
    yta.SetFontSize(10);
    // Centred on the point at distance d from the centre in direction v.
    const auto skriv = [&](double d, double v, const char* t) {
        const QString text = QString::fromUtf8(t);
        yta.SetCurrentX(cx + d * std::cos(v) - yta.TextWidth(text) / 2);
        yta.SetCurrentY(cy - d * std::sin(v) - yta.TextHeight(text) / 2);
        yta.Print(text);
    };
    struct Fall {
        const char* vad;
        std::optional<double> start, slut;   // as handed to the surface
        double d, v;                         // where the label's middle stands
        const char* text;
        std::string fel;                     // the fault's beginning, or none
    };
    const Fall fall[] = {
        {"värdet mitt i den slutna sektorn", -a, -b, 0.5 * R, (a + b) / 2, "42", ""},
        {"sektorn genom 0 (från 2,8 till 0,3)", -b, -a, 0.5 * R, (a + b) / 2 + std::numbers::pi, "42", ""},
        {"värdet i cirkeln utanför sektorn", -a, -b, 0.5 * R, (a + b) / 2 + std::numbers::pi, "42",
         "\"42\" "},
        {"bågen med bara startradien", -a, b, 0.5 * R, (a + b) / 2, "42", "\"42\" "},
        {"punktnamnet över startradien", -a, -b, 0.5 * R, a, "M", "\"M\" korsas av"},
        {"punktnamnet över slutradien", -a, -b, 0.5 * R, b, "M", "\"M\" korsas av"},
    };
    for (const Fall& f : fall) {
        yta.TömLogg();
        yta.Circle(cx, cy, R, std::nullopt, f.start, f.slut);
        skriv(f.d, f.v, f.text);
        const std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0,
                                              3000, Sektorerna(yta.Logg()));
        std::string alla;
        for (const Fel& x : fel) alla += x.text + "; ";
        if (f.fel.empty()) {
            EXPECT_TRUE(fel.empty()) << f.vad << ": " << alla;
        } else {
            ASSERT_EQ(fel.size(), 1u) << f.vad << ": " << alla;
            EXPECT_EQ(fel[0].text.rfind(f.fel, 0), 0u) << f.vad << ": " << fel[0].text;
        }
    }
    // A value the rule moved from the sector's middle to its start radius:
    // its ink's middle two twips past the radius, outside the sector, and
    // then two twips short of it (the radius crosses it either way).
    const QString värde = QStringLiteral("42");
    for (const double förbi : {2.0, -2.0}) {
        yta.TömLogg();
        skriv(0, 0, "42");
        const QRectF bläck = TextensBläck(yta.Logg().back());
        const double bx = (bläck.left() + bläck.right()) / 2 - yta.Logg().back().x1;
        const double by = (bläck.top() + bläck.bottom()) / 2 - yta.Logg().back().y1;
        yta.TömLogg();
        yta.Circle(cx, cy, R, std::nullopt, -a, -b);
        const double mx = cx + 0.6 * R * std::cos(a) + förbi * std::sin(a);
        const double my = cy - 0.6 * R * std::sin(a) + förbi * std::cos(a);
        yta.SetCurrentX(mx - bx);
        yta.SetCurrentY(my - by);
        yta.Print(värde);
        const Ritning& d = yta.Logg().back();
        const double m = (a + b) / 2;
        const std::vector<Textplats> platser{{d.text, d.x1, d.y1, d.läge.storlek,
                                              cx + 0.5 * R * std::cos(m) - bx, cy - 0.5 * R * std::sin(m) - by,
                                              d.läge.storlek}};
        std::vector<Felslag> slag;
        for (const Fel& f : Figurfel(Etiketter(yta.Logg(), platser, 3000), Strecken(yta.Logg(), yta.TwipsPerPunkt()),
                                     0, 0, 3000, Sektorerna(yta.Logg())))
            slag.push_back(f.slag);
        EXPECT_EQ(std::count(slag.begin(), slag.end(), Felslag::Utsektor), förbi > 0 ? 1 : 0) << förbi;
    }
}

// Each fault planted just past where it begins, and just short of it: a
// widened tolerance lets the first pass and fails here. The measures are
// read from the surface (the ink as printed, a blank of the font, the
// stroke's width on the paper).
TEST_F(EtikettsvepetsKontroll, HittarFelJustÖverGränsen) {
    const auto läs = [&] {
        return Figurfel(Etiketter(yta.Logg(), {}, 3000), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    };
    const auto alla = [](const std::vector<Fel>& f) {
        std::string s;
        for (const Fel& x : f) s += x.text + "; ";
        return s;
    };
    const auto slagen = [](const std::vector<Fel>& f) {
        std::vector<Felslag> s;
        for (const Fel& x : f) s.push_back(x.slag);
        return s;
    };
    // The ink of a text printed at (x, y), read back from the log.
    const auto bläck = [&](double x, double y, const QString& t) {
        yta.TömLogg();
        skriv(x, y, t);
        return TextensBläck(yta.Logg().back());
    };
    const auto börja = [&] {
        yta.TömLogg();
        yta.SetFontName(QStringLiteral("Times New Roman"));
        yta.SetFontSize(10);
        yta.SetDrawWidth(1);
    };
    börja();
    const double blank = yta.TextWidth(QStringLiteral(" "));
    const double halvStreck = 0.5 * yta.TwipsPerPunkt();
    const QString a = QStringLiteral("19,00"), b = QStringLiteral("17,97");
    const QRectF ia = bläck(600, 1000, a);
    const QRectF ib0 = bläck(0, 0, b);   // b's ink offset from its corner

    // Two labels one over the other whose ink shares two twips each way,
    // and half a twip.
    for (const double del : {2.0, 0.5}) {
        börja();
        skriv(600, 1000, a);
        skriv(ia.right() - del - ib0.left(), ia.bottom() - del - ib0.top(), b);
        const std::vector<Fel> fel = läs();
        if (del > 1) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Över}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // Two numbers on one row, their ink two twips less than a blank apart,
    // and two twips more.
    for (const double glipa : {blank - 2, blank + 2}) {
        börja();
        skriv(600, 1000, a);
        skriv(ia.right() + glipa - ib0.left(), 1000, b);
        const std::vector<Fel> fel = läs();
        if (glipa < blank) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Ihop}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // A dash of a dashed arc ending on a number's row before it, its ink
    // two twips short of a blank from the digits' ink, then two twips
    // farther; the same after the number; a curve drawn in pieces across
    // the number passes.
    for (const double glipa : {blank - 2, blank + 2})
        for (const bool före : {true, false}) {
            börja();
            skriv(600, 1000, a);
            const double y = (ia.top() + ia.bottom()) / 2;
            const double x = före ? ia.left() - glipa - halvStreck : ia.right() + glipa + halvStreck;
            yta.Line(före ? x - 120 : x + 120, y - 20, x, y);
            const std::vector<Fel> fel = läs();
            if (glipa < blank) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Streckslut}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
    börja();
    skriv(600, 1000, a);
    for (double x = 300; x < 1500; x += 40) yta.Line(x, 1100 + (x - 300) / 10, x + 40, 1100 + (x + 40 - 300) / 10);
    EXPECT_TRUE(läs().empty()) << alla(läs());
    // A tick ending closer than a blank after a number, where an upright
    // line that crosses the tick passes over that end (the ink of the two
    // touching), has no free end there; the line moved two twips past
    // touching leaves it free.
    for (const double glipa : {halvStreck, 2 * halvStreck + 2}) {
        börja();
        skriv(600, 1000, a);
        const double y = (ia.top() + ia.bottom()) / 2;
        const double x = ia.right() + blank / 2 + halvStreck;
        yta.Line(x, y, x + 120, y);
        yta.Line(x + glipa, y - 600, x + glipa, y + 600);
        const std::vector<Fel> fel = läs();
        if (glipa < 2 * halvStreck) {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        } else {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Streckslut}) << alla(fel);
        }
    }
    // A mixed number: the bar of its fraction starts two twips from the
    // whole's ink, the numerator over it and the denominator under it.
    {
        const QString hel = QStringLiteral("3");
        const QRectF ih = bläck(600, 1000, hel);
        const QRectF it = bläck(0, 0, QStringLiteral("4"));
        börja();
        skriv(600, 1000, hel);
        const double bx = ih.right() + 2 + halvStreck, by = (ih.top() + ih.bottom()) / 2;
        skriv(bx - it.left(), by - 10 - it.bottom(), QStringLiteral("3"));
        yta.Line(bx, by, bx + it.width() + 10, by);
        skriv(bx - it.left(), by + 10 - it.top(), QStringLiteral("4"));
        EXPECT_TRUE(läs().empty()) << alla(läs());
    }

    // A name the rule would have moved: printed beside the end of a line,
    // logged where it stands with the place it was wished at, two rows to
    // the left. Where it stands the line crosses it two twips deep, so
    // that standing there unmoved it names it; moved there it names it
    // not. Two twips short of its ink the line passes.
    const QString c = QStringLiteral("C");
    const auto flytta = [&](std::size_t text, double x, double y) {
        // The log's text as if the rule had moved it from (x, y).
        std::vector<Textplats> platser;
        std::size_t n = 0;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && n++ == text)
                platser.push_back({d.text, d.x1, d.y1, d.läge.storlek, x, y, d.läge.storlek});
        return Figurfel(Etiketter(yta.Logg(), platser, 3000), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    };
    const QRectF ic = bläck(2000, 1500, c);
    for (const double djup : {2.0, -2.0}) {
        börja();
        yta.Line(500, 2500, 1500, 2500);
        yta.Line(1500, 2500, 1000, 1700);
        yta.Line(1000, 1700, 500, 2500);
        const double my = (ic.top() + ic.bottom()) / 2;
        yta.Line(2600, my, ic.right() - djup, my);
        skriv(2000, 1500, c);
        const std::vector<Fel> stående = läs();
        EXPECT_TRUE(stående.empty()) << alla(stående);
        const std::vector<Fel> fel = flytta(0, 1600, 1450);
        if (djup > 0) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Flyttad}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // An angle's size wished inside its angle and moved onto its leg near
    // the vertex, its ink's middle two twips past the leg's line, then two
    // twips short of it.
    const QString x = QStringLiteral("x");
    const QRectF ix0 = bläck(0, 0, x);
    const double vx = 1000, vy = 2000;   // the vertex; legs to the right and up at 120 degrees
    const auto vinkel = [&] {
        yta.Line(vx, vy, vx + 1500, vy);
        yta.Line(vx, vy, vx - 750, vy - 1299);
    };
    const double önskadX = vx + 100 - ix0.left(), önskadY = vy - 250 - ix0.top();
    for (const double förbi : {2.0, -2.0}) {
        börja();
        vinkel();
        const double mitt = (ix0.top() + ix0.bottom()) / 2;
        skriv(vx + 200 - ix0.left(), vy + förbi - mitt, x);
        const std::vector<Fel> fel = flytta(0, önskadX, önskadY);
        if (förbi > 0) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Motsida}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // An angle's letter wished in its arc at A, which the rule moved along
    // AB: its ink's middle two twips on A's side of the line halfway between
    // A and B, then two twips on B's side, where a pupil reads it as B's
    // angle.
    const QString vbok = QStringLiteral("a");
    const QRectF iv = bläck(0, 0, vbok);
    const double amx = (iv.left() + iv.right()) / 2, amy = (iv.top() + iv.bottom()) / 2;
    for (const double motB : {-2.0, 2.0}) {
        börja();
        yta.Line(500, 2500, 1700, 2500);
        yta.Line(1700, 2500, 1100, 1300);
        yta.Line(1100, 1300, 500, 2500);
        yta.Circle(500, 2500, 150, std::nullopt, 0.0, 1.10);
        skriv(1100 + motB - amx, 2330 - amy, vbok);
        const std::vector<Fel> fel = flytta(0, 800 - amx, 2330 - amy);
        if (motB > 0) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannhörn}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // The same letter by its corner passes; printed after no arc it names
    // no corner, wherever it stands.
    börja();
    yta.Line(500, 2500, 2500, 2500);
    yta.Line(2500, 2500, 1500, 800);
    yta.Line(1500, 800, 500, 2500);
    yta.Circle(500, 2500, 150, std::nullopt, 0.0, 1.04);
    skriv(700 - amx, 2400 - amy, vbok);
    yta.Circle(2500, 2500, 150, std::nullopt, 2.1, 3.14);
    EXPECT_TRUE(läs().empty()) << alla(läs());
    // A right angle's hook is no corner: the letter of the angle at V
    // stands nearer the hook's corner than V and passes while the hook's
    // far ends stand on the legs, within the two strokes' half widths and
    // two twips; lifted two twips past that, the strokes are a small
    // corner of their own, nearer the letter than V.
    const double fri = 2 * halvStreck + 2;
    for (const double lyft : {fri - 2, fri + 2}) {
        börja();
        yta.Line(1000, 2500, 2500, 2500);
        yta.Line(1000, 2500, 1000, 1000);
        yta.Circle(1000, 2500, 150, std::nullopt, 0.0, std::numbers::pi / 2);
        yta.Line(1200, 2500 - lyft, 1200, 2300);
        yta.Line(1200, 2300, 1000 + lyft, 2300);
        skriv(1260 - amx, 2240 - amy, vbok);
        const std::vector<Fel> fel = läs();
        if (lyft > fri) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannhörn}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // An arrowhead is no corner: the letter of the angle at V stands nearer
    // the tip of an arrow than V and passes while the wings are a tenth of
    // the square long or less, less two twips, and meet at less than a
    // third of a half turn (a degree less); two twips longer, or a degree
    // wider, the tip is a corner nearer the letter than V.
    for (const auto& [vinge, grader, fel] :
         {std::tuple{300.0 - 2, 40.0, false}, std::tuple{300.0 + 2, 40.0, true}, std::tuple{200.0, 59.0, false},
          std::tuple{200.0, 61.0, true}}) {
        börja();
        yta.Line(1000, 2500, 2500, 2500);
        yta.Line(1000, 2500, 1000, 1000);
        yta.Circle(1000, 2500, 150, std::nullopt, 0.0, std::numbers::pi / 2);
        for (const double sida : {-1.0, 1.0}) {
            const double v = (45 + sida * grader / 2) * std::numbers::pi / 180;
            yta.Line(1350, 2150, 1350 + vinge * std::cos(v), 2150 - vinge * std::sin(v));
        }
        skriv(1260 - amx, 2240 - amy, vbok);
        const std::vector<Fel> funna = läs();
        if (fel) {
            EXPECT_EQ(slagen(funna), std::vector<Felslag>{Felslag::Grannhörn}) << vinge << " " << grader << ": " << alla(funna);
        } else {
            EXPECT_TRUE(funna.empty()) << vinge << " " << grader << ": " << alla(funna);
        }
    }
    // A letter outside the angle at A, in B's opening and nearer A, names
    // B unless a leader joins it to A's arc: a line from a point of the arc
    // that ends half a row less two twips from its ink; two twips more than
    // half a row away the leader joins nothing.
    {
        börja();
        skriv(450 - amx, 2200 - amy, vbok);
        const Ruta läst = Etiketter(yta.Logg()).front();
        const double rad = läst.radhöjd;
        for (const double glipa : {0.5 * rad - 2, 0.5 * rad + 2}) {
            börja();
            yta.Line(500, 2500, 1100, 2500);
            yta.Line(1100, 2500, 800, 1900);
            yta.Line(800, 1900, 500, 2500);
            yta.Circle(500, 2500, 150, std::nullopt, 0.0, 1.107);
            yta.Circle(1100, 2500, 150, std::nullopt, 2.034, std::numbers::pi);
            skriv(450 - amx, 2200 - amy, vbok);
            yta.Line(500 + 150 * std::cos(1.0), 2500 - 150 * std::sin(1.0), läst.x0, läst.y1 + glipa);
            const std::vector<Fel> fel = läs();
            if (glipa > 0.5 * rad) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannhörn}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
    }
    // A letter written on side AB, in A's opening by B, names the side
    // while its middle stands on the side's middle half (a hundredth of the
    // side short of three quarters of the way to B) and A's angle a
    // hundredth past it.
    for (const double t : {0.74, 0.76}) {
        börja();
        yta.Line(500, 2500, 1300, 2500);
        yta.Line(1300, 2500, 900, 1700);
        yta.Line(900, 1700, 500, 2500);
        yta.Circle(500, 2500, 150, std::nullopt, 0.0, 1.107);
        skriv(500 + 800 * t - amx, 2480 - amy, vbok);
        const std::vector<Fel> fel = läs();
        if (t > 0.75) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannhörn}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // A corner name the rule moved from beside its corner C to beside B,
    // within three rows (and so not farther than the bound below): it
    // reads as B's name.
    {
        const QRectF ic0 = bläck(0, 0, c);
        börja();
        yta.Line(500, 2500, 1500, 2500);
        yta.Line(1500, 2500, 1000, 2000);
        yta.Line(1000, 2000, 500, 2500);
        skriv(1550 - ic0.left(), 2300 - ic0.top(), c);
        const std::vector<Fel> fel = flytta(0, 1080 - ic0.left(), 1900 - ic0.top());
        EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannhörn}) << alla(fel);
    }
    // A label the rule moved three rows and two twips from where the figure
    // printed it, then three rows less two twips.
    for (const double förbi : {2.0, -2.0}) {
        börja();
        skriv(2000, 1500, c);
        const double rad = Etiketter(yta.Logg()).front().radhöjd;
        const double bredd = ic.right() - ic.left();
        const std::vector<Fel> fel = flytta(0, 2000 - bredd - 3 * rad - förbi, 1500);
        if (förbi > 0) {
            EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Fjärran}) << alla(fel);
        } else {
            EXPECT_TRUE(fel.empty()) << alla(fel);
        }
    }
    // A y axis's caption (the axis with its ticks, the x axis meeting it)
    // the rule moved from beside the y axis's top: its ink's
    // middle two twips nearer the x axis than the y axis, where it reads as
    // the x axis's text, then two twips nearer the y axis.
    {
        const QString antal = QStringLiteral("Antal");
        const QRectF ia = bläck(0, 0, antal);
        const double ax = (ia.left() + ia.right()) / 2, ay = (ia.top() + ia.bottom()) / 2;
        for (const double motX : {2.0, -2.0}) {
            börja();
            yta.Line(300, 1500, 2900, 1500);
            yta.Line(300, 1500, 300, 300);
            for (const double y : {600.0, 900.0, 1200.0}) yta.Line(260, y, 340, y);
            const double d = 500;
            skriv(300 + d + motX - ax, 1500 - d - ay, antal);
            const std::vector<Fel> fel = flytta(0, 450 - ax, 500 - ay);
            if (motX > 0) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannaxel}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
        // Wished two rows less two twips below the y axis's top it is the
        // axis's caption; two twips lower, a word by the axis's middle that
        // names no axis.
        börja();
        skriv(0, 0, antal);
        const double rad = Etiketter(yta.Logg()).front().radhöjd;
        for (const double lägre : {-2.0, 2.0}) {
            börja();
            yta.Line(300, 1500, 2900, 1500);
            yta.Line(300, 1500, 300, 300);
            for (const double y : {600.0, 900.0, 1200.0}) yta.Line(260, y, 340, y);
            skriv(300 + 500 + 2 - ax, 1000 - ay, antal);
            const std::vector<Fel> fel = flytta(0, 450 - ax, 300 + 2 * rad + lägre - ay);
            if (lägre < 0) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannaxel}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
    }
    // A side's length the rule moved from a row's height less two twips
    // over side AB into the corner at B: its ink's middle two twips nearer
    // side BC than AB, where it reads as BC's length, then two twips nearer
    // AB. Wished two twips farther than a row from AB it names no side.
    {
        const QString längd = QStringLiteral("5 cm");
        const QRectF il = bläck(0, 0, längd);
        const double lx = (il.left() + il.right()) / 2, ly = (il.top() + il.bottom()) / 2;
        börja();
        skriv(0, 0, längd);
        const double rad = Etiketter(yta.Logg()).front().radhöjd;
        const auto prova = [&](double motBC, double över) {
            börja();
            yta.Line(500, 2500, 2500, 2500);
            yta.Line(2500, 2500, 2500, 1000);
            skriv(2200 + motBC - lx, 2200 - ly, längd);
            return flytta(0, 2000 - lx, 2500 - över - ly);
        };
        for (const double motBC : {2.0, -2.0}) {
            const std::vector<Fel> fel = prova(motBC, rad - 2);
            if (motBC > 0) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannsida}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
        const std::vector<Fel> fel = prova(2, rad + 2);
        EXPECT_TRUE(fel.empty()) << alla(fel);
        // Wished half a row from AB, with BC a quarter of a row and two
        // twips farther, it names AB; with BC two twips nearer than that,
        // where the sides meet, it names neither.
        for (const double förbi : {2.0, -2.0}) {
            börja();
            yta.Line(500, 2500, 2500, 2500);
            yta.Line(2500, 2500, 2500, 1000);
            skriv(2200 + 2 - lx, 2200 - ly, längd);
            const std::vector<Fel> fel = flytta(0, 2500 - (0.75 * rad + förbi) - lx, 2500 - 0.5 * rad - ly);
            if (förbi > 0) {
                EXPECT_EQ(slagen(fel), std::vector<Felslag>{Felslag::Grannsida}) << alla(fel);
            } else {
                EXPECT_TRUE(fel.empty()) << alla(fel);
            }
        }
    }
}

// A text the figure printed that the surface did not note as the rule's is
// one drawn past the rule, and only that one.
TEST_F(EtikettsvepetsKontroll, HittarTextUtanförRegeln) {
    yta.TömLogg();
    yta.SetFontName(QStringLiteral("Times New Roman"));
    yta.SetFontSize(10);
    for (const char* t : {"A", "B"}) {
        yta.SetCurrentX(500);
        yta.SetCurrentY(t[0] == 'A' ? 500 : 1500);
        yta.Print(QString::fromLatin1(t), true);
    }
    std::vector<Textplats> platser;
    for (const Ritning& d : yta.Logg())
        if (d.slag == Ritslag::Text && d.text == QStringLiteral("A"))
            platser.push_back({d.text, d.x1, d.y1, d.läge.storlek, d.x1, d.y1, d.läge.storlek});
    const std::vector<Fel> fel = UtanförRegeln(Etiketter(yta.Logg(), platser, 3000));
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_EQ(fel[0].slag, Felslag::UtanRegel);
    EXPECT_NE(fel[0].text.find("\"B\""), std::string::npos) << fel[0].text;
}

// The tree bench's exception holds for its kind of fault and its count of
// figures at the default seeds, and for nothing else.
TEST(EtikettsvepetsUndantag, GällerSlagOchAntal) {
    const Undantag* u = Undantas(50, 99, 'f');
    ASSERT_NE(u, nullptr);
    ASSERT_GT(u->antal, 0);
    const std::vector<Felslag> egna = u->slag;
    const std::vector<std::vector<Felslag>> lika(static_cast<std::size_t>(u->antal), egna);
    EXPECT_EQ(Avviker(*u, lika, 100), "");
    std::vector<std::vector<Felslag>> annat = lika;
    annat.front().push_back(Felslag::Korsas);
    EXPECT_NE(Avviker(*u, annat, 100), "");
    std::vector<std::vector<Felslag>> fler = lika;
    fler.push_back(egna);
    EXPECT_NE(Avviker(*u, fler, 100), "");
    EXPECT_NE(Avviker(*u, {}, 100), "");
    // Over other seeds the count is not known; the kind still is.
    EXPECT_EQ(Avviker(*u, fler, 10), "");
    EXPECT_NE(Avviker(*u, annat, 10), "");
    EXPECT_EQ(Undantas(50, 99, 's'), nullptr);
}

// The rule on the surface: a corner name wished inside a caption, a name on
// a diagonal's crossing and a name half out of the square are moved to free
// places within two label heights; a label wider than the square stays and
// is reported.
TEST_F(EtikettsvepetsKontroll, RegelnFlyttarOchRapporterar) {
    yta.TömLogg();
    OplaceradeEtiketter().clear();
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(10);
    yta.BörjaFigur(0, 0, 3000);
    yta.Line(500, 2500, 2500, 2500);
    yta.Line(2500, 2500, 2500, 500);
    yta.Line(500, 500, 2500, 2500);
    yta.Line(500, 2500, 2500, 500);
    skriv(1900, 100, QStringLiteral("Enhet cm"));
    skriv(2000, 150, QStringLiteral("C"));     // inside the caption
    skriv(1440, 1400, QStringLiteral("M"));    // on the crossing
    skriv(2950, 2450, QStringLiteral("B"));    // half out of the square
    yta.AvslutaFigur();
    const std::vector<Ruta> e = Etiketter(yta.Logg(), Textplatser());
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(Figurfel(e, Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000).empty());
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    // Each within two of its row heights of where it was wished (the cell's
    // corner read back against the corner printed at).
    const double rad = yta.TextHeight(QStringLiteral("M"));
    const std::pair<double, double> önskat[] = {{1900, 100}, {2000, 150}, {1440, 1400}, {2950, 2450}};
    std::size_t i = 0;
    for (const Ritning& d : yta.Logg())
        if (d.slag == Ritslag::Text) {
            EXPECT_LE(std::hypot(d.x1 - önskat[i].first, d.y1 - önskat[i].second), 2 * rad) << d.text.toStdString();
            ++i;
        }
    // The caption and the crossing's lines stayed where they were drawn.
    EXPECT_EQ(yta.Logg().front().slag, Ritslag::Linje);
    EXPECT_EQ(yta.Logg()[4].text, QStringLiteral("Enhet cm"));
    EXPECT_DOUBLE_EQ(yta.Logg()[4].x1, 1900);

    yta.TömLogg();
    yta.BörjaFigur(0, 0, 3000);
    skriv(100, 100, QString(80, QLatin1Char('W')));
    yta.AvslutaFigur();
    ASSERT_EQ(OplaceradeEtiketter().size(), 1);
    EXPECT_TRUE(OplaceradeEtiketter().front().startsWith(QStringLiteral("WWW")));
    EXPECT_DOUBLE_EQ(yta.Logg().back().x1, 100);
    OplaceradeEtiketter().clear();
}

// A circle's centre named below it, between two radii, where an angle's
// text and three more letters already stand: the name moves, and where it lands no radius
// crosses it away from the centre (the radii are its point's lines only
// near the point).
TEST_F(EtikettsvepetsKontroll, PunktnamnFlyttasInteUtPåSinaLinjer) {
    yta.TömLogg();
    OplaceradeEtiketter().clear();
    yta.SetFontName(QStringLiteral("Times New Roman"));
    yta.SetFontSize(24.8571f);
    yta.SetDrawWidth(8);
    yta.BörjaFigur(600, 900, 8700);
    yta.Line(4950, 5250, 2780, 8350);
    yta.Line(4950, 5250, 7382, 8149);
    yta.Line(4820, 5120, 5080, 5380);
    yta.Line(5080, 5120, 4820, 5380);
    yta.SetFontTransparent(false);
    skriv(4861.6, 5793.26, QStringLiteral("x"));
    yta.SetFontTransparent(true);
    skriv(4300, 5250, QStringLiteral("z"));
    skriv(5150, 5400, QStringLiteral("w"));
    skriv(4250, 5650, QStringLiteral("v"));
    const QString m = QStringLiteral("M");
    skriv(4950 - yta.TextWidth(m) / 2, 5250 + 0.4 * yta.TextHeight(m), m);
    yta.AvslutaFigur();
    const std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg(), Textplatser()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 600, 900, 8700);
    for (const Fel& f : fel) ADD_FAILURE() << f.text;
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    OplaceradeEtiketter().clear();
}

// A curve's name wished across the y axis on its curve, with a side's
// length on its side that a line passing by would meet if it moved half
// off: the name leaves both the axis and its curve, the length stays on
// its side, each within two of its row heights of where it was wished.
TEST_F(EtikettsvepetsKontroll, KurvnamnLämnarAxelnOchLängdenSinSida) {
    yta.TömLogg();
    OplaceradeEtiketter().clear();
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(10);
    yta.BörjaFigur(0, 0, 3000);
    yta.Line(1500, 0, 1500, 3000);   // the y axis
    for (int x = 300; x < 2700; x += 60) {
        const auto y = [](double u) { return 1500 - (u - 1500) * (u - 1500) / 1500.0; };
        yta.Line(x, y(x), x + 60, y(x + 60));
    }
    const QString namn = QStringLiteral("h'(x)");
    const double b = yta.TextWidth(namn), h = yta.TextHeight(namn);
    yta.SetFontTransparent(false);
    skriv(1500 - b / 2, 1500 - h / 2, namn);
    yta.SetFontTransparent(true);
    yta.Line(400, 2600, 2600, 2600);   // a side
    yta.Line(700, 2300, 760, 2900);    // a line passing by it
    skriv(800 - yta.TextWidth(QStringLiteral("12 cm")) / 2, 2600 - h / 2, QStringLiteral("12 cm"));
    yta.AvslutaFigur();
    const std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg(), Textplatser()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    for (const Fel& f : fel) ADD_FAILURE() << f.text;
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    for (const Ritning& d : yta.Logg()) {
        if (d.slag != Ritslag::Text) continue;
        if (d.text == namn) {
            EXPECT_TRUE(d.x1 + b < 1500 || d.x1 > 1500) << d.x1;
            EXPECT_LE(std::hypot(d.x1 - (1500 - b / 2), d.y1 - (1500 - h / 2)), 2 * h);
        } else {
            // Still on its side: the side runs through the text's row.
            EXPECT_LT(d.y1, 2600);
            EXPECT_GT(d.y1 + h, 2600);
        }
    }
    OplaceradeEtiketter().clear();
}

// The rule on the surface, for what the checks above read: two lengths
// wished edge to edge ("19,0017,97"), a scale number printed again at its
// place in a larger type on a white ground, a length a dash of a dashed
// arc ends just before ("-19"), and an angle's size wished inside its angle
// over a line that passes: the lengths end a blank apart, the scale number
// prints as one, the length leaves the dash's end, the angle's size stays
// inside its angle, and the sweep's reading finds nothing.
TEST_F(EtikettsvepetsKontroll, RegelnHållerIsärOchSamman) {
    yta.TömLogg();
    OplaceradeEtiketter().clear();
    Textplatser().clear();
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(10);
    yta.SetDrawWidth(2);
    const double blank = yta.TextWidth(QStringLiteral(" "));
    yta.BörjaFigur(0, 0, 3000);
    // The lengths on a side.
    yta.Line(300, 600, 2700, 600);
    skriv(600, 450, QStringLiteral("19,00"));
    skriv(600 + yta.TextWidth(QStringLiteral("19,00")) + blank / 4, 450, QStringLiteral("17,97"));
    // The scale number and its copy.
    yta.Line(300, 1400, 2700, 1400);
    yta.Line(1500, 1370, 1500, 1430);
    skriv(1450, 1450, QStringLiteral("4"));
    yta.SetFontTransparent(false);
    yta.SetFontSize(13);
    skriv(1440, 1420, QStringLiteral("4"));
    yta.SetFontTransparent(true);
    yta.SetFontSize(10);
    // The dash and the length after it.
    yta.Line(400, 2100, 560, 2100);
    skriv(580, 2100 - yta.TextHeight(QStringLiteral("19")) / 2, QStringLiteral("19"));
    // The angle, and a line through where its size is wished; below the
    // lower leg, outside the angle, a place would be nearer.
    yta.Line(1800, 2800, 2900, 2800);
    yta.Line(1800, 2800, 1800, 1900);
    yta.Line(2065, 2000, 2065, 3500);
    const QString v = QStringLiteral("60°");
    skriv(1820, 2790 - yta.TextHeight(v), v);
    // A tick ending as near before a length as the dash does, where an
    // upright line passes over its end.
    yta.Line(400, 2600, 560, 2600);
    yta.Line(560, 2300, 560, 2900);
    skriv(580, 2600 - yta.TextHeight(QStringLiteral("19")) / 2, QStringLiteral("19"));
    yta.AvslutaFigur();

    const std::vector<Ruta> e = Etiketter(yta.Logg(), Textplatser());
    const std::vector<Fel> fel = Figurfel(e, Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    for (const Fel& f : fel) ADD_FAILURE() << f.text;
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    ASSERT_EQ(e.size(), 7u);
    // The lengths' ink a blank apart or more, on their row.
    EXPECT_GE(e[1].x0 - e[0].x1, blank);
    EXPECT_LT(std::abs((e[0].y0 + e[0].y1) - (e[1].y0 + e[1].y1)) / 2, 0.5 * (e[0].y1 - e[0].y0));
    // The scale number where it was printed, its copy over it.
    EXPECT_FALSE(e[2].flyttad);
    EXPECT_LT(std::abs((e[2].x0 + e[2].x1) - (e[3].x0 + e[3].x1)) / 2, 0.5 * (e[2].y1 - e[2].y0));
    // The length moved off the dash's end.
    EXPECT_TRUE(e[4].flyttad);
    // The angle's size moved, above its lower leg and right of its upright
    // one.
    EXPECT_TRUE(e[5].flyttad);
    EXPECT_LT((e[5].y0 + e[5].y1) / 2, 2800);
    EXPECT_GT((e[5].x0 + e[5].x1) / 2, 1800);
    // The length after the tick stays: the tick's end there is no free end.
    EXPECT_FALSE(e[6].flyttad);
    OplaceradeEtiketter().clear();
}

// The worst 40 faulty figures of the last sweep, drawn with the real fonts.
TEST(EtikettsvepetsGranskning, Granskningsblad) {
    std::vector<Felfigur> alla;
    for (int moment : AllaMoment()) {
        QFile fil(Felfil(moment));
        if (!fil.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&fil);
        while (!in.atEnd()) {
            const QString rad = in.readLine();
            if (rad.startsWith(QLatin1Char('#'))) continue;
            const QStringList f = rad.split(QLatin1Char(' '));
            if (f.size() < 8) continue;
            alla.push_back({f[0].toInt(), f[1].toInt(), f[2].at(0).toLatin1(), f[3].toInt(), f[4].toDouble(),
                            static_cast<std::size_t>(f[5].toInt()), f[6].toDouble(),
                            f.mid(7).join(QLatin1Char(' ')).toStdString()});
        }
    }
    if (alla.empty()) GTEST_SKIP() << "inga felaktiga figurer i artefakter/etikettsvep/";
    std::stable_sort(alla.begin(), alla.end(), [](const Felfigur& a, const Felfigur& b) {
        return std::tie(a.antal, a.värst) > std::tie(b.antal, b.värst);
    });
    // One figure per type and figure first, then the rest.
    std::vector<Felfigur> valda;
    std::map<std::tuple<int, int, char>, bool> sedda;
    for (const Felfigur& f : alla)
        if (valda.size() < 40 && !sedda[{f.moment, f.nr, f.bild}]) {
            sedda[{f.moment, f.nr, f.bild}] = true;
            valda.push_back(f);
        }
    for (const Felfigur& f : alla)
        if (valda.size() < 40 &&
            std::none_of(valda.begin(), valda.end(), [&](const Felfigur& v) {
                return v.moment == f.moment && v.nr == f.nr && v.bild == f.bild && v.frö == f.frö;
            }))
            valda.push_back(f);

    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Kör().FigurTextDelare = 350;
    // Each figure drawn at the width it failed at, on a picture of its own
    // at a resolution that makes every square the same size on the sheet.
    constexpr int ruta = 660, textrad = 28, mellan = 24, kolumner = 5;
    const int rader = (static_cast<int>(valda.size()) + kolumner - 1) / kolumner;
    QImage blad(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + 2 * textrad + mellan), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(15);
    målare.setFont(liten);
    for (std::size_t i = 0; i < valda.size(); ++i) {
        const Felfigur& f = valda[i];
        const int x = mellan + static_cast<int>(i % kolumner) * (ruta + mellan);
        const int y = mellan + static_cast<int>(i / kolumner) * (ruta + 2 * textrad + mellan);
        StandardSlump().Frö(static_cast<std::uint64_t>(f.frö));
        const Momentgenerator* g = Momentgeneratorn(f.moment);
        const Rutt* utan = g ? g->UtanNummer().Hitta(f.nr) : nullptr;
        if (utan && (f.bild == 'f' ? static_cast<bool>(utan->fråga) : static_cast<bool>(utan->svar))) {
            Byte nr = 1;
            NamnIUppgift namn;
            if (utan->uppgift) utan->uppgift(nr, false);
        } else {
            KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.nr), 1, false);
        }
        const Uppgiftsplats& p = Plats(1);
        // A tenth of the square's width around it, where a label that
        // leaves it shows.
        const double b = f.bredd, m = b / 10;
        const QImage bilden = granskning::RitadIRuta(b, m, ruta, [&] {
            const char bild[2] = {f.bild, 0};
            const QString data = f.bild == 's' ? p.FigurParameterSvar : p.FigurParameter;
            try {
                if (!RitaFigurUtanNummer(static_cast<Byte>(f.moment), f.nr, f.bild, 1, data, static_cast<float>(b)))
                    KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.nr), 1, false, QString::fromLatin1(bild),
                               data, data, static_cast<float>(b));
            } catch (const std::exception&) {
            }
        });
        målare.drawImage(QRect(x, y, ruta, ruta), bilden);
        målare.setPen(QColor(200, 200, 200));
        målare.drawRect(x, y, ruta, ruta);
        målare.setPen(Qt::black);
        målare.drawText(x, y + ruta + textrad - 8,
                        QStringLiteral("%1:%2%3 frö %4 bredd %5").arg(f.moment).arg(f.nr).arg(QChar::fromLatin1(f.bild)).arg(f.frö).arg(b));
        målare.drawText(x, y + ruta + 2 * textrad - 8,
                        målare.fontMetrics().elidedText(QString::fromStdString(f.första), Qt::ElideRight, ruta));
    }
    målare.end();
    // ZOK_ETIKETTSVEP_BLAD names a sheet kept beside the last one, e.g. "fore".
    const QString namn = qEnvironmentVariableIsSet("ZOK_ETIKETTSVEP_BLAD")
                             ? QStringLiteral("-") + qEnvironmentVariable("ZOK_ETIKETTSVEP_BLAD")
                             : QString();
    EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep-varsta") + namn +
                          QStringLiteral(".png")));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

// The drawing tools' figures, each tool a test of its own: every tool on
// the random settings of ZOK_ETIKETTSVEP_FRON seeds (the teacher's labels,
// values, switches and printed size), drawn for the paper on the recording
// surface and read back with the same check as the topics' figures. The
// faulty ones go to artefakter/etikettsvep/ritverktyg-NN.txt and the worst
// 20 of the tool onto artefakter/etikettsvep-ritverktyg-NN.png.
// The tools whose figures keep faults on purpose, as the topics' types do:
// the kinds of fault, how many figures show them over the default seeds,
// and the reason; the exception holds only while every fault of those
// figures is of those kinds and as many figures show them.
struct Verktygsundantag {
    int verktyg;
    std::vector<Felslag> slag;
    int antal;
    const char* varför;
};
const std::vector<Verktygsundantag>& Verktygsundantagen() {
    using enum Felslag;
    static const std::vector<Verktygsundantag> lista = {
        {1, {Korsas, Oplacerad, Grannhörn, Streckets}, 12,
         "ett punktnamn (\"U3\") vid ett hörn av ett tunt rätblock (8 x 1 x 1, sett nära), där hörnens namn "
         "och vinkeltexter trängs: ingen fri plats står närmare dess hörn än grannhörnet, och namnet står vid sin "
         "punkts linjer en radhöjd från båda (1 av 100 frön); "
         "en lärares långa diagonaltext (\"Poäng på provet\", fyra tiondelar av en ruta på 72 mm) på en "
         "rymddiagonal i ett vridet rätblock sett brant och nära, där en streckad dold kant och de andra "
         "diagonalerna korsar diagonalen tätt: ingen plats längs diagonalen är fri, texten står kvar mitt på "
         "den och korsas av den streckade kanten (1 av 100 frön); "
         "en text på en streckad dold kant eller rymddiagonal (en längd, ett gradtal) som flyttas från den "
         "och står närmare en heldragen kant än sin streckade linje, där kanterna trängs (10 av 100 frön)"},
        {2, {Streckets}, 5,
         "en lärares text på triangelns streckade höjd, där höjden går tätt intill en sida eller hörnens namn och "
         "vinkeltexter trängs kring den: ingen fri plats står närmare höjden än sidan (5 av 100 frön)"},
        {8, {Över, Korsas, Långt, Oplacerad, Utsektor}, 9,
         "en smal sektors texter i tre rader (namn, värde och procent eller gradtal) utanför cirkeln i mindre "
         "stil: regeln flyttar raderna, som står 0,8 radhöjder isär, från varandra, så att värdet hamnar mer än "
         "två radhöjder från bågen eller ett punktnamn inte får plats vid ledaren; i en liten figur (50 mm) med "
         "sju sektorer får en vinkeltext ingen fri plats vid medelpunkten och står över radier och texter "
         "(4 av 100 frön); en sektor på en eller två grader överst eller nederst i en cirkel som fyller rutan "
         "(under rubriken eller mot rutans kant), eller en lång vinkeltext vid medelpunkten bland många "
         "sektorer: blocket får varken plats i sektorn eller utanför bågen vid en ledare, står kvar i sektorn, "
         "och regeln, som inte heller finner någon fri plats i den, flyttar texten strax utanför den "
         "(6 av 100 frön)"},
        {11, {Över, Korsas, Oplacerad, Streckets, Längdpar, Ledare}, 47,
         "upp till fyra vinklar med spiraler, pilar, våg- och lodsträckor och långa texter (\"Poäng på provet\" "
         "på radien eller vid en sträcka) i en cirkel som axlarna och halvenhetslinjerna delar i sexton fält, med "
         "rutans kant strax utanför cirkeln: radiens namn står mitt på radien, randtexten vid randpunkten och "
         "sträckans text mitt på sträckan, så där två radier ligger nära varandra eller nära en axel, eller "
         "randpunkten ligger vid x-axeln eller i toppen eller botten, står texterna över varandra, korsas av "
         "spiraler, pilar och axlar och får ingen fri plats (13 av 100 frön; 6 till där en liten utskrift "
         "rymde texten bara i under 6 punkter, som ingen elev läser: i läsbar storlek står den så); "
         "en text på en streckad våg- eller lodsträcka som står närmare en axel, en radie eller en annan "
         "sträcka än sin egen, eller två längder var och en lika nära den andras sträcka (27 av 100 frön); "
         "en lång text (\"Antal elever\", \"Poäng på provet\", en vinkel i radianer) vid en radie, en "
         "randpunkt eller en sträcka nära en axel, som axeln går igenom på det täta rutnätet (7 till av 100 frön)"},
    };
    return lista;
}

// The tool's preview as the teacher's click draws it: the texts the rule
// drew there are the paper's (the texts Textplatser() holds when called),
// so the preview shows what the paper will.
std::vector<Fel> Förhandsfel(int verktyg, Ritverktygsfönster& fönster) {
    std::multiset<QString> papper, förhand;
    for (const Textplats& t : Textplatser()) papper.insert(t.text.trimmed());
    Textplatser().clear();
    std::vector<Fel> fel;
    {
        // The preview leaves Ut() on the tool's picture and the printed
        // size set from its box; the sweep's surface and size come back.
        const MedUt tillbaka(Ut());
        const Enkel mm = RitStorlekMm();
        SkriptadeDialoger dialoger;
        dialoger.TillåtAlla();
        Förhandsknapp(verktyg, fönster).Klicka();
        RitStorlekMm() = mm;
        for (const QString& m : dialoger.Visade())
            fel.push_back({"förhandsvisningen vägrade: " + m.toStdString(), 1, Felslag::UtanRegel});
    }
    for (const Textplats& t : Textplatser()) förhand.insert(t.text.trimmed());
    Textplatser().clear();
    if (fel.empty() && förhand != papper) {
        std::ostringstream s;
        s << "förhandsvisningen skrev " << förhand.size() << " texter genom etikettregeln, papperet " << papper.size();
        for (const QString& t : papper)
            if (förhand.count(t) != papper.count(t)) {
                s << " (\"" << t.toStdString() << "\" " << förhand.count(t) << " mot " << papper.count(t) << ")";
                break;
            }
        fel.push_back({s.str(), 1, Felslag::UtanRegel});
    }
    return fel;
}

class RitverktygensEtikettsvep : public Ritverktygsfixtur, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Ritverktygsfixtur::SetUp();
        MätSomPapper(yta);
    }
};

TEST_P(RitverktygensEtikettsvep, VarjeFigur) {
    const int verktyg = GetParam();
    const int frön = AntalFrön();
    struct Felritning {
        int frö;
        std::size_t antal;
        double värst;
        std::string första, inställning;
        std::vector<Felslag> slag{};
    };
    std::vector<Felritning> felaktiga;
    int ritade = 0;
    for (int frö = 1; frö <= frön; ++frö) {
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        Textplatser().clear();
        std::optional<Ritverktygsfigur> figur;
        std::vector<Fel> fel;
        try {
            figur = RitaRitverktyg(verktyg, frö, 3);
        } catch (const std::exception& ex) {
            fel.push_back({std::string("kastade ") + ex.what(), 0, Felslag::Kastade});
        }
        if (figur) {
            ++ritade;
            const std::vector<Ruta> etiketter = Etiketter(yta.Logg(), Textplatser(), figur->ruta.sida);
            SkrivPlatser(QStringLiteral("verktyg-%1").arg(verktyg), etiketter);
            fel = Figurfel(etiketter, Strecken(yta.Logg(), yta.TwipsPerPunkt()), figur->ruta.x, figur->ruta.y,
                           figur->ruta.sida, Sektorerna(yta.Logg()));
            for (const QString& t : OplaceradeEtiketter())
                fel.push_back({"ingen fri plats för " + t.toStdString(), 1, Felslag::Oplacerad});
            for (Fel& f : UtanförRegeln(etiketter)) fel.push_back(std::move(f));
            for (Fel& f : streck::Alla(yta.Logg(), etiketter, yta.TwipsPerPunkt(), figur->ruta.sida))
                fel.push_back(std::move(f));
            for (Fel& f : stapel::Staplade(etiketter, streck::Linjerna(yta.Logg(), yta.TwipsPerPunkt(), figur->ruta.sida,
                                                                      MinstaRad(etiketter))))
                fel.push_back(std::move(f));
            for (Fel& f : Förhandsfel(verktyg, *figur->fönster)) fel.push_back(std::move(f));
            for (Fel& f : SmåTyp(yta.Logg(), Textplatser())) fel.push_back(std::move(f));
            for (ledare::Ledarfel& f : ledare::Fel(yta.Logg(), yta.TwipsPerPunkt(), figur->ruta.sida))
                fel.push_back({std::move(f.text), f.mått, Felslag::Ledare});
            // ZOK_ETIKETTSVEP_VISA=v<tool>:<seed> lists that figure's primitives.
            if (const char* v = std::getenv("ZOK_ETIKETTSVEP_VISA");
                v && std::string(v) == "v" + std::to_string(verktyg) + ":" + std::to_string(frö))
                Visa(yta.Logg(), etiketter);
        }
        if (fel.empty()) continue;
        const auto värst =
            std::max_element(fel.begin(), fel.end(), [](const Fel& a, const Fel& b) { return a.mått < b.mått; });
        std::vector<Felslag> slag;
        for (const Fel& f : fel) slag.push_back(f.slag);
        felaktiga.push_back(
            {frö, fel.size(), värst->mått, värst->text, figur ? figur->inställning : std::string(), slag});
    }
    // The tool's exception, where it holds, lets its faulty figures pass.
    bool undantagna = false;
    for (const Verktygsundantag& v : Verktygsundantagen()) {
        if (v.verktyg != verktyg) continue;
        std::vector<std::vector<Felslag>> dess;
        for (const Felritning& f : felaktiga) dess.push_back(f.slag);
        const std::string avvikelse = Avviker({0, 0, 0, v.slag, v.antal, v.varför}, dess, frön);
        EXPECT_EQ(avvikelse, "") << "undantaget för " << RitverktygNamn(verktyg).toStdString() << " (" << v.varför
                                 << ")";
        undantagna = avvikelse.empty();
    }
    // Settings the tool takes come out of nearly every seed.
    EXPECT_GE(ritade, frön * 9 / 10) << RitverktygNamn(verktyg).toStdString() << ": " << ritade << " av " << frön;

    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep"));
    const QString nn = QStringLiteral("%1").arg(verktyg, 2, 10, QLatin1Char('0'));
    QFile fil(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep/ritverktyg-") + nn + QStringLiteral(".txt"));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream ut(&fil);
    ut << "# " << RitverktygNamn(verktyg) << " figurer " << ritade << " felaktiga " << felaktiga.size() << "\n";
    for (const Felritning& f : felaktiga) {
        ut << f.frö << " " << f.antal << " " << f.värst << " " << QString::fromStdString(f.första) << " | slag";
        for (const Felslag k : f.slag) ut << " " << static_cast<int>(k);
        ut << " | " << QString::fromStdString(f.inställning) << "\n";
    }

    // The worst, drawn again with the real fonts for the paper, each in its
    // square with a tenth of its side around it.
    std::vector<Felritning> värsta = felaktiga;
    std::stable_sort(värsta.begin(), värsta.end(),
                     [](const Felritning& a, const Felritning& b) { return std::tie(a.antal, a.värst) > std::tie(b.antal, b.värst); });
    if (värsta.size() > 20) värsta.resize(20);
    if (!värsta.empty()) {
        constexpr int ruta = 660, textrad = 28, mellan = 24, kolumner = 5;
        const int rader = (static_cast<int>(värsta.size()) + kolumner - 1) / kolumner;
        QImage blad(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + 2 * textrad + mellan),
                    QImage::Format_RGB32);
        blad.fill(Qt::white);
        QPainter målare(&blad);
        QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
        liten.setPixelSize(15);
        målare.setFont(liten);
        for (std::size_t i = 0; i < värsta.size(); ++i) {
            const Felritning& f = värsta[i];
            const int x = mellan + static_cast<int>(i % kolumner) * (ruta + mellan);
            const int y = mellan + static_cast<int>(i / kolumner) * (ruta + 2 * textrad + mellan);
            // The square as the seed gives it, then the figure on a picture
            // as large as the paper around it.
            std::optional<Ritverktygsfigur> figur;
            {
                InspelningsYta prov;
                MedUt provUt(prov);
                try {
                    figur = RitaRitverktyg(verktyg, f.frö, 3);
                } catch (const std::exception&) {
                }
            }
            if (!figur) continue;
            const double b = figur->ruta.sida, m = b / 10;
            const double skala = ruta * 1440.0 / (b + 2 * m);
            BildYta bild(figur->ruta.x + b + m, figur->ruta.y + b + m, skala);
            {
                MedUt bildUt(bild);
                try {
                    RitaRitverktyg(verktyg, f.frö, 3);
                } catch (const std::exception&) {
                }
            }
            const double px = skala / 1440.0;
            const QRect källa(static_cast<int>((figur->ruta.x - m) * px), static_cast<int>((figur->ruta.y - m) * px), ruta,
                              ruta);
            målare.drawImage(QRect(x, y, ruta, ruta), bild.BildRef(), källa);
            målare.setPen(QColor(200, 200, 200));
            målare.drawRect(x, y, ruta, ruta);
            målare.drawRect(x + ruta / 12, y + ruta / 12, ruta * 10 / 12, ruta * 10 / 12);
            målare.setPen(Qt::black);
            målare.drawText(x, y + ruta + textrad - 8,
                            RitverktygNamn(verktyg) + QStringLiteral(" frö %1").arg(f.frö));
            målare.drawText(x, y + ruta + 2 * textrad - 8,
                            målare.fontMetrics().elidedText(QString::fromStdString(f.första), Qt::ElideRight, ruta));
        }
        målare.end();
        EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep-ritverktyg-") + nn +
                              QStringLiteral(".png")));
    }
    std::ostringstream s;
    for (std::size_t i = 0; i < felaktiga.size() && i < 5; ++i)
        s << "\n  frö " << felaktiga[i].frö << ": " << felaktiga[i].första << "\n    " << felaktiga[i].inställning;
    EXPECT_TRUE(felaktiga.empty() || undantagna) << RitverktygNamn(verktyg).toStdString() << ": " << felaktiga.size() << " av "
                                   << ritade << " figurer felaktiga" << s.str();
}

// The preview of a tool drawn for the paper: its texts are the paper's
// through the rule, and a paper that holds a text the preview did not draw
// through it (a tool whose preview writes it past the rule) fails.
TEST_F(RitverktygensEtikettsvep, FörhandsvisningenPrövas) {
    const std::optional<Ritverktygsfigur> figur = RitaRitverktyg(3, 1, 3);
    ASSERT_TRUE(figur);
    ASSERT_FALSE(Textplatser().empty());
    const std::vector<Textplats> papper = Textplatser();
    const std::vector<Fel> sunt = Förhandsfel(3, *figur->fönster);
    EXPECT_TRUE(sunt.empty()) << (sunt.empty() ? "" : sunt.front().text);
    Textplatser() = papper;
    Textplatser().push_back({QStringLiteral("Antal elever"), 0, 0, 10, 0, 0, 10});
    const std::vector<Fel> fel = Förhandsfel(3, *figur->fönster);
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_EQ(fel[0].slag, Felslag::UtanRegel) << fel[0].text;
}

INSTANTIATE_TEST_SUITE_P(Ritverktyg, RitverktygensEtikettsvep, testing::Range(1, kRitVerktygAntal + 1),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

#include "etikettsvep_streck_prov.h"
#include "etikettsvep_stapel_prov.h"

}  // namespace
}  // namespace zok::test
