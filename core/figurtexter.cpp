#include "core/figurtexter.h"

#include "core/etikettplats.h"
#include "core/strackindex.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

namespace zok {

namespace {

// What a text covers on the paper: an opaque text its whole cell (its
// background hides what lies under it); a transparent one the part of its
// cell its ink mostly takes, the width without the blanks, the height
// without the room above the capitals and most of the room under the
// descenders.
Etikettruta Kärna(const Figurtexter::Text& t) {
    if (!t.läge.genomskinligText) return {t.x, t.y, t.bredd, t.höjd};
    return {t.x + t.före, t.y + 0.15 * t.höjd, t.inne, 0.75 * t.höjd};
}

Etikettruta Förena(const Etikettruta& a, const Etikettruta& b) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Höger(), b.Höger()) - x0, std::max(a.Nere(), b.Nere()) - y0};
}

bool CellerMöts(const Figurtexter::Text& a, const Figurtexter::Text& b) {
    return a.y < b.y + b.höjd && b.y < a.y + a.höjd && a.x < b.x + b.bredd && b.x < a.x + a.bredd;
}

double PunktTillSträcka(double px, double py, const Figurtexter::Streck& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// A label taken: its box, the width of a blank in its type, and the
// setting of column digits it belongs to (a written calculation sets its
// digits one to a column, as close as the columns stand, to be read as one
// number, and its carried tens over them; the figure says so where it
// prints them), 0 for none.
struct Tagen {
    Etikettruta ruta;
    double blank;
    int kolumner;
    bool ord;   // reads as a word (letters, "60°")
};

// Whether a place keeps room from the labels beside it, those whose rows it
// shares even in part: two labels side by side on a row read as one when
// they stand closer than a blank of the larger type ("19,0017,97", "CEnhet
// cm"), whatever they are, but for the digits of one setting of columns
// (a written calculation's). The room is gånger such blanks, a blank
// being at least the given one. Labels one over the other keep no room.
// A word beside a word that moved keeps gångerOrd blanks instead.
bool Isär(const Etikettruta& r, const std::vector<Tagen>& tagna, double blank, double gånger, int kolumner = 0,
          bool ord = false, double gångerOrd = 1) {
    return std::none_of(tagna.begin(), tagna.end(), [&](const Tagen& t) {
        if (kolumner != 0 && t.kolumner == kolumner) return false;
        const double rad = std::min(r.Nere(), t.ruta.Nere()) - std::max(r.y, t.ruta.y);
        const double mellan = std::max(r.x, t.ruta.x) - std::min(r.Höger(), t.ruta.Höger());
        return rad > 0 && mellan < (ord && t.ord ? gångerOrd : gånger) * std::max(blank, t.blank);
    });
}

// The room between two boxes (0 when they meet).
double Glipa(const Etikettruta& a, const Etikettruta& b) {
    const double gx = std::max(0.0, std::max(a.x, b.x) - std::min(a.Höger(), b.Höger()));
    const double gy = std::max(0.0, std::max(a.y, b.y) - std::min(a.Nere(), b.Nere()));
    return std::hypot(gx, gy);
}

bool Inom(const Etikettruta& r, double x, double y) {
    return x >= r.x && x <= r.Höger() && y >= r.y && y <= r.Nere();
}

// The pieces of one label: the texts of one typeset word, or texts printed
// one after the other, each where the one before ended, or stacked over
// strokes drawn between them inside their cells. Strokes drawn between the
// pieces (a fraction's bar, a root) are the label's own and keep it where it
// is.
struct Grupp {
    std::vector<std::size_t> delar;
    std::vector<std::size_t> egnaStreck;
    bool fast = false;
    Etikettruta ruta;
    double höjd = 0;
    QString text;
};

bool ÄrTecken(const QString& t) {
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool ÄrTal(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QChar(0x2212) ||
               c == QLatin1Char('%') || c.isSpace();
    });
}

// A label read as a word: letters, or digits with a sign that is not a
// number's ("60°", "(4,0)"), not a plain number.
bool ÄrOrd(const QString& t) {
    return !ÄrTal(t) && std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A curve's name, "f(x)", "g'(x)", "h''(x)": it names its curve, which is
// drawn in short pieces, and no line through it (an axis).
bool ÄrKurvnamn(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[a-zåäö] ?['\u2032]*\\(x\\)$"));
    return re.match(t).hasMatch();
}

}  // namespace

QStringList& OplaceradeEtiketter() {
    static QStringList lista;
    return lista;
}

bool& FörTextplatser() {
    static bool för = false;
    return för;
}

std::vector<Textplats>& Textplatser() {
    static std::vector<Textplats> lista;
    return lista;
}

bool Figurtexter::ÄrPunktnamn(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[A-ZÅÄÖ][0-9'\u2032]?$"));
    return re.match(text.trimmed()).hasMatch();
}

void Figurtexter::LäggStreck(double x1, double y1, double x2, double y2, double halv, int, bool streckad) {
    m_streck.push_back({x1, y1, x2, y2, halv, false, streckad});
}

namespace {

// The lines under the labels: a grid or a hatching, five or more level or
// upright lines alike in direction and stroke, each at least a tenth of the
// square long.
void MärkRutnätet(std::vector<Figurtexter::Streck>& streck, double W) {
    const auto kandidat = [&](const Figurtexter::Streck& s) {
        return (s.x1 == s.x2 || s.y1 == s.y2) && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.1 * W;
    };
    // How many there are of each direction and stroke (a stroke of no
    // number is alike to none).
    std::map<std::pair<bool, double>, int> lika;
    for (const Figurtexter::Streck& t : streck)
        if (kandidat(t) && !std::isnan(t.halv)) ++lika[{t.x1 == t.x2, t.halv}];
    for (Figurtexter::Streck& s : streck) {
        if (!kandidat(s)) continue;
        s.rutnät = !std::isnan(s.halv) && lika[{s.x1 == s.x2, s.halv}] >= 5;
    }
}

// What a label that moves must stay by, as a reader pairs a label with the
// corner or side it stands nearest. An angle's text (a short word or a
// number of degrees wished in an angle mark's opening, or nearest a
// corner that is an angle mark's vertex) stays nearer that vertex than any
// other corner (a point name wished by a corner does where it can: where a
// solid's corners crowd, nearer its own corner is often nowhere free, and
// its point's lines alone hold it); a length
// (a number, perhaps with its unit, or a side's letter) written on a side
// of a polygon (a side whose both ends are corners) stays nearer that side
// than any other side. A place nearer another corner or side, which would
// name that one, is not free. The corners are those of the strokes at
// least a sixteenth of the square long, the circles' centres and the
// vertices of the angle marks (arcs shorter than a full turn and of a
// radius under an eighth of the square).
class Ägarna {
public:
    Ägarna(const std::vector<Figurtexter::Streck>& streck, const std::vector<Figurtexter::Centrum>& centra, double W)
        : m_streck(streck) {
        std::vector<Linjestycke> l;
        for (std::size_t k = 0; k < streck.size(); ++k) {
            const Figurtexter::Streck& s = streck[k];
            const double längd = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            if (s.rutnät || längd < W / 25) continue;
            m_sidor.push_back(k);
            if (längd < W / 16) continue;
            l.push_back({s.x1, s.y1, s.x2, s.y2});
            m_långa.push_back(k);
        }
        m_hörn = Hörnpunkter(l, W / 16, 3);
        for (const Figurtexter::Centrum& c : centra) {
            if (c.sektor) m_sektorer.push_back(c);
            if (c.vinkel && c.radie < W / 8) m_vinklar.push_back({c.x, c.y, c.radie, c.a, c.b});
            if (!Bland(m_hörn, c.x, c.y)) m_hörn.push_back({c.x, c.y});
        }
    }

    // The condition on the places of a label wished at önskad, of height
    // h, that may move räckvidd; sida the stroke it is written on, if any.
    // Empty when the label has nothing to stay by.
    Etikettplatser::Villkor För(const Etikettruta& önskad, const QString& text, double h, double räckvidd,
                                std::optional<std::size_t> sida) const {
        const double mx = önskad.MittX(), my = önskad.MittY();
        // An angle's name or size is one word: a letter, "2v", a number of
        // degrees ("32,5°", "z=110°"); it may be wished across a leg of a
        // narrow angle.
        const QString t = text.trimmed();
        const bool vinkeltext = !ÄrTal(t) && !Figurtexter::ÄrPunktnamn(t) && !t.contains(QLatin1Char(' ')) &&
                                (t.size() <= 3 || t.endsWith(QChar(0xB0)));
        // Its vertex: the corner nearest the wished middle, within five rows
        // of it (an angle's text set smaller may stand that far from its
        // vertex), when that is an angle mark's vertex; else that of the
        // nearest angle mark whose opening holds the wished middle within
        // three rows past the arc (a thin solid's edges crowd its corners,
        // and another corner may stand nearer).
        std::optional<Hörnpunkt> eget;
        {
            double närmast = 5 * h;
            const Hörnpunkt* hörnet = nullptr;
            for (const Hörnpunkt& c : m_hörn)
                if (const double d = std::hypot(c.x - mx, c.y - my); d < närmast) {
                    närmast = d;
                    hörnet = &c;
                }
            if (hörnet && std::any_of(m_vinklar.begin(), m_vinklar.end(), [&](const Vinkelmärke& v) {
                    return std::hypot(v.x - hörnet->x, v.y - hörnet->y) < 3;
                }))
                eget = *hörnet;
        }
        if (!eget) {
            double närmast = 1e300;
            for (const Vinkelmärke& v : m_vinklar)
                if (const double d = std::hypot(v.x - mx, v.y - my);
                    d <= v.radie + 3 * h && d < närmast && IÖppningen(v, mx, my)) {
                    närmast = d;
                    eget = Hörnpunkt{v.x, v.y};
                }
        }
        if (eget && vinkeltext) {
            std::vector<Hörnpunkt> hörn = HörnenInom(m_hörn, *eget, mx, my, räckvidd);
            return [e = *eget, hörn = std::move(hörn)](const Etikettruta& r) { return NärmastHörnet(r, e, hörn, 3); };
        }
        // A length: a number with perhaps its unit, or a side's letter.
        static const QRegularExpression längd(QStringLiteral("^(-?[0-9]+(,[0-9]+)?( ?[a-zµ]{1,2})?|[a-z])$"));
        if (!sida || !längd.match(t).hasMatch()) return {};
        const Figurtexter::Streck& egen = m_streck[*sida];
        if (!Bland(m_hörn, egen.x1, egen.y1) || !Bland(m_hörn, egen.x2, egen.y2)) return {};
        const double d = PunktTillSträcka(mx, my, egen);
        // The other sides a place within reach may stand nearer, but not
        // the pieces of the same line.
        std::vector<std::size_t> andra;
        for (std::size_t k : m_långa)
            if (k != *sida && !Samma(egen, m_streck[k]) && PunktTillSträcka(mx, my, m_streck[k]) <= d + 2 * räckvidd)
                andra.push_back(k);
        if (andra.empty()) return {};
        return [this, andra = std::move(andra), &egen](const Etikettruta& r) {
            const double nx = r.MittX(), ny = r.MittY(), e = PunktTillSträcka(nx, ny, egen);
            return std::all_of(andra.begin(), andra.end(),
                               [&](std::size_t k) { return PunktTillSträcka(nx, ny, m_streck[k]) > e; });
        };
    }

    // A length (a number with its unit) wished beside a side, within a row
    // of it, names the side nearest its wished middle (when no other stands
    // within a fifth of a row as near): the condition that
    // keeps it nearer that side (or a piece of the same line) than any
    // other line a twenty-fifth of the square long or more. Empty for other
    // labels and for a length wished by no side.
    Etikettplatser::Villkor FörLängden(const Etikettruta& önskad, const QString& text, double h,
                                       double räckvidd) const {
        static const QRegularExpression längd(QStringLiteral("^-?[0-9]+(,[0-9]+)? ?(mm|cm|dm|m|km|mil)$"));
        if (!längd.match(text.trimmed()).hasMatch()) return {};
        const double mx = önskad.MittX(), my = önskad.MittY();
        const Figurtexter::Streck* egen = nullptr;
        double närmast = h;
        for (std::size_t k : m_sidor)
            if (const double d = PunktTillSträcka(mx, my, m_streck[k]); d <= närmast) {
                närmast = d;
                egen = &m_streck[k];
            }
        if (!egen) return {};
        std::vector<const Figurtexter::Streck*> samma, andra;
        for (std::size_t k : m_sidor) {
            const Figurtexter::Streck& s = m_streck[k];
            if (&s == egen || Samma(*egen, s)) {
                samma.push_back(&s);
                continue;
            }
            const double d = PunktTillSträcka(mx, my, s);
            // Wished where two sides meet, about as near both, it names
            // neither.
            if (d <= närmast + 0.2 * h) return {};
            if (d <= närmast + 2 * räckvidd) andra.push_back(&s);
        }
        if (andra.empty()) return {};
        // Nearer by a fifth of its height at least: the reader's middle is
        // the ink's, a little off the box's.
        return [samma = std::move(samma), andra = std::move(andra)](const Etikettruta& r) {
            const double nx = r.MittX(), ny = r.MittY();
            double e = 1e300;
            for (const Figurtexter::Streck* s : samma) e = std::min(e, PunktTillSträcka(nx, ny, *s));
            e += 0.2 * r.h;
            return std::all_of(andra.begin(), andra.end(),
                               [&](const Figurtexter::Streck* s) { return PunktTillSträcka(nx, ny, *s) > e; });
        };
    }

    // A label wished inside a pie's slice (an arc with both radii drawn)
    // names it: the condition that keeps its middle inside the smallest
    // such slice that holds its wished middle. Empty for a label wished in
    // no slice.
    Etikettplatser::Villkor FörSektorn(const Etikettruta& önskad) const {
        const double mx = önskad.MittX(), my = önskad.MittY();
        const Figurtexter::Centrum* egen = nullptr;
        const auto yta = [](const Figurtexter::Centrum& c) { return (c.b - c.a) * c.radie * c.radie * c.aspekt; };
        for (const Figurtexter::Centrum& c : m_sektorer)
            if (ISektorn(c, mx, my) && (!egen || yta(c) < yta(*egen))) egen = &c;
        if (!egen) return {};
        return [s = *egen](const Etikettruta& r) { return ISektorn(s, r.MittX(), r.MittY()); };
    }

    // A point's name wished within a row and a half of a corner names that
    // corner: the condition that keeps it nearer that corner than any
    // other. Empty for other labels and for a name wished by no corner.
    Etikettplatser::Villkor FörPunkten(const Etikettruta& önskad, const QString& text, double h,
                                       double räckvidd) const {
        if (!Figurtexter::ÄrPunktnamn(text.trimmed())) return {};
        const double mx = önskad.MittX(), my = önskad.MittY();
        const Hörnpunkt* eget = nullptr;
        double närmast = 1.5 * h;
        for (const Hörnpunkt& c : m_hörn)
            if (const double d = std::hypot(c.x - mx, c.y - my); d < närmast) {
                närmast = d;
                eget = &c;
            }
        if (!eget) return {};
        std::vector<Hörnpunkt> hörn = HörnenInom(m_hörn, *eget, mx, my, räckvidd);
        return [e = *eget, hörn = std::move(hörn)](const Etikettruta& r) { return NärmastHörnet(r, e, hörn, 3); };
    }

private:
    static bool Bland(const std::vector<Hörnpunkt>& hörn, double x, double y) {
        return std::any_of(hörn.begin(), hörn.end(),
                           [&](const Hörnpunkt& h) { return std::hypot(h.x - x, h.y - y) < 3; });
    }
    // Two strokes on one line (a side drawn in pieces).
    static bool Samma(const Figurtexter::Streck& a, const Figurtexter::Streck& b) {
        const double v = std::remainder(std::atan2(a.y2 - a.y1, a.x2 - a.x1) - std::atan2(b.y2 - b.y1, b.x2 - b.x1),
                                        std::numbers::pi);
        const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, l = std::hypot(ax, ay);
        return std::fabs(v) < 0.05 && l > 0 && std::fabs(ax * (b.y1 - a.y1) - ay * (b.x1 - a.x1)) / l < 3;
    }

    static bool ISektorn(const Figurtexter::Centrum& c, double x, double y) {
        const double ry = c.radie * c.aspekt;
        if (c.radie <= 0 || ry <= 0) return false;
        const double ux = (x - c.x) / c.radie, uy = (c.y - y) / ry;
        if (ux * ux + uy * uy > 1) return false;
        return IÖppningen({c.x, c.y, c.radie, c.a, c.b}, x, y);
    }
    // An angle mark: its vertex, its arc's radius and the directions the
    // arc runs between.
    struct Vinkelmärke {
        double x, y, radie, a, b;
    };
    // Whether the direction from the mark's vertex to (x, y) lies within
    // its arc.
    static bool IÖppningen(const Vinkelmärke& v, double x, double y) {
        constexpr double kVarv = 2 * std::numbers::pi;
        double d = std::fmod(std::atan2(v.y - y, x - v.x) - v.a, kVarv);
        if (d < 0) d += kVarv;
        double svep = std::fmod(v.b - v.a, kVarv);
        if (svep <= 0) svep += kVarv;
        return d <= svep;
    }

    const std::vector<Figurtexter::Streck>& m_streck;
    std::vector<std::size_t> m_långa;
    std::vector<std::size_t> m_sidor;   // the strokes a twenty-fifth of the square long or more
    std::vector<Figurtexter::Centrum> m_sektorer;   // the pie's slices
    std::vector<Hörnpunkt> m_hörn;
    std::vector<Vinkelmärke> m_vinklar;
};

}  // namespace

void Figurtexter::LäggBåge(double cx, double cy, double r, double a, double b, double aspekt, double halv,
                           bool sektor) {
    if (r <= 0) return;
    constexpr double kVarv = 2 * std::numbers::pi;
    if (b <= a) b += kVarv;
    m_centra.push_back({cx, cy, r, b - a < kVarv - 1e-6, a, b, aspekt, sektor});
    const int n = std::max(2, static_cast<int>(std::ceil((b - a) / (kVarv / 72))));
    for (int i = 0; i < n; ++i) {
        const double t0 = a + (b - a) * i / n, t1 = a + (b - a) * (i + 1) / n;
        m_streck.push_back({cx + r * std::cos(t0), cy - r * aspekt * std::sin(t0), cx + r * std::cos(t1),
                            cy - r * aspekt * std::sin(t1), halv, false});
    }
}

namespace {

// The dashed and dotted lines among the strokes, each as one line from its
// first dash to its last: a stroke drawn in a dashed or dotted style, and a
// run of five or more equal dashes drawn one after the other along one
// line, each begun two of its lengths after the one before began (a height
// or a diagonal drawn dash by dash). ärStreck marks the strokes that draw
// them.
std::vector<Figurtexter::Streck> StreckadeLinjer(const std::vector<Figurtexter::Streck>& streck,
                                                 std::vector<bool>& ärStreck) {
    std::vector<Figurtexter::Streck> r;
    ärStreck.assign(streck.size(), false);
    for (std::size_t k = 0; k < streck.size(); ++k)
        if (streck[k].streckad && (streck[k].x1 != streck[k].x2 || streck[k].y1 != streck[k].y2)) {
            r.push_back(streck[k]);
            ärStreck[k] = true;
        }
    std::size_t i = 0;
    while (i < streck.size()) {
        const Figurtexter::Streck& a = streck[i];
        const double sx = a.x2 - a.x1, sy = a.y2 - a.y1;
        std::size_t j = i + 1;
        if (!a.streckad && (sx != 0 || sy != 0))
            while (j < streck.size()) {
                const Figurtexter::Streck& f = streck[j - 1];
                const Figurtexter::Streck& b = streck[j];
                if (b.streckad || std::abs(b.x2 - b.x1 - sx) > 2 || std::abs(b.y2 - b.y1 - sy) > 2 ||
                    std::abs(b.x1 - f.x1 - 2 * sx) > 2 || std::abs(b.y1 - f.y1 - 2 * sy) > 2)
                    break;
                ++j;
            }
        if (j - i >= 5) {
            r.push_back({a.x1, a.y1, streck[j - 1].x2, streck[j - 1].y2, a.halv, false, true});
            for (std::size_t k = i; k < j; ++k) ärStreck[k] = true;
            i = j;
        } else {
            ++i;
        }
    }
    return r;
}

// A table's cell inside its rules' ink.
struct Tabellcell {
    double x0, y0, x1, y1;
};

// The cells of the tables the strokes draw: a frame of two upright rules of
// one span closed by level rules at both ends, with three rules or more
// each way (upright ones of the same span, level ones from side to side),
// whose cells between neighbouring rules hold, half of them or more, the
// middle of a label (a squared grid's cells hold a few names or none).
std::vector<Tabellcell> Tabellceller(const std::vector<Figurtexter::Streck>& streck,
                                     const std::vector<Etikettruta>& etiketter) {
    struct Regel {
        double läge, från, till, halv;
    };
    std::vector<Regel> vågräta;
    std::map<std::pair<long, long>, std::vector<Regel>> lodräta;   // by their span
    for (const Figurtexter::Streck& s : streck) {
        if (s.streckad) continue;
        if (s.y1 == s.y2 && s.x1 != s.x2) vågräta.push_back({s.y1, std::min(s.x1, s.x2), std::max(s.x1, s.x2), s.halv});
        if (s.x1 == s.x2 && s.y1 != s.y2 && std::abs(s.y1) < 1e9 && std::abs(s.y2) < 1e9) {
            const double y0 = std::min(s.y1, s.y2), y1 = std::max(s.y1, s.y2);
            lodräta[{std::lround(y0), std::lround(y1)}].push_back({s.x1, y0, y1, s.halv});
        }
    }
    const auto ordna = [](std::vector<Regel>& v) {
        std::sort(v.begin(), v.end(), [](const Regel& a, const Regel& b) { return a.läge < b.läge; });
        std::vector<Regel> u;
        for (const Regel& g : v)
            if (u.empty() || g.läge - u.back().läge > 1)
                u.push_back(g);
            else
                u.back().halv = std::max(u.back().halv, g.halv);
        v = std::move(u);
    };
    std::vector<Tabellcell> celler;
    for (auto& spann : lodräta) {
        std::vector<Regel>& kol = spann.second;
        ordna(kol);
        if (kol.size() < 3) continue;
        const Regel vä = kol.front(), hö = kol.back();
        std::vector<Regel> rad;
        for (const Regel& g : vågräta)
            if (std::abs(g.från - vä.läge) <= 1 && std::abs(g.till - hö.läge) <= 1 && g.läge >= vä.från - 1 &&
                g.läge <= vä.till + 1)
                rad.push_back(g);
        ordna(rad);
        if (rad.size() < 3 || std::abs(rad.front().läge - vä.från) > 1 || std::abs(rad.back().läge - vä.till) > 1)
            continue;
        const auto cell = [&](std::size_t a, std::size_t b) {
            return Tabellcell{kol[a].läge + kol[a].halv, rad[b].läge + rad[b].halv, kol[a + 1].läge - kol[a + 1].halv,
                              rad[b + 1].läge - rad[b + 1].halv};
        };
        // The cells holding a label's middle: each label looked up between
        // the rules about it (a squared grid has many cells and few labels).
        const std::size_t antal = (kol.size() - 1) * (rad.size() - 1);
        std::vector<bool> fylld(antal, false);
        std::size_t fyllda = 0;
        const auto före = [](const std::vector<Regel>& v, double p) {
            return static_cast<std::size_t>(
                std::lower_bound(v.begin(), v.end(), p, [](const Regel& g, double q) { return g.läge < q; }) - v.begin());
        };
        for (const Etikettruta& e : etiketter) {
            const double ex = e.MittX(), ey = e.MittY();
            const std::size_t ka = före(kol, ex), rb = före(rad, ey);
            if (ka == 0 || rb == 0 || ka >= kol.size() || rb >= rad.size()) continue;
            const std::size_t a = ka - 1, b = rb - 1;
            const Tabellcell c = cell(a, b);
            if (!(ex > c.x0 && ex < c.x1 && ey > c.y0 && ey < c.y1) || fylld.at(a * (rad.size() - 1) + b)) continue;
            fylld.at(a * (rad.size() - 1) + b) = true;
            ++fyllda;
        }
        if (2 * fyllda < antal) continue;
        for (std::size_t a = 0; a + 1 < kol.size(); ++a)
            for (std::size_t b = 0; b + 1 < rad.size(); ++b) celler.push_back(cell(a, b));
    }
    return celler;
}

}  // namespace

std::vector<Figurtexter::Text> Figurtexter::Placera(const Mätare& mät) const {
    std::vector<Text> ut = m_texter;
    if (ut.empty()) return ut;

    // The labels.
    std::vector<Grupp> grupper;
    for (std::size_t i = 0; i < ut.size(); ++i) {
        const Text& t = ut[i];
        if (!grupper.empty()) {
            Grupp& g = grupper.back();
            const Text& förra = ut[g.delar.back()];
            const bool ihop = std::abs(t.x - (förra.x + förra.bredd)) < 2 && t.y < förra.y + förra.höjd &&
                              förra.y < t.y + t.höjd;
            // Strokes drawn between the two inside their cells grown by half
            // a row.
            Etikettruta båda = Förena({förra.x, förra.y, förra.bredd, förra.höjd}, {t.x, t.y, t.bredd, t.höjd});
            båda = {båda.x - t.höjd / 2, båda.y - t.höjd / 2, båda.b + t.höjd, båda.h + t.höjd};
            std::vector<std::size_t> mellan;
            bool allaInne = true;
            for (std::size_t k = förra.streckFöre; k < t.streckFöre && k < m_streck.size(); ++k) {
                mellan.push_back(k);
                const Streck& s = m_streck[k];
                allaInne = allaInne && Inom(båda, s.x1, s.y1) && Inom(båda, s.x2, s.y2);
            }
            // Stacked pieces (a numerator, its bar, the denominator) stand
            // one over the other with the strokes between them between their
            // middles; two labels whose cells cover each other (two angle
            // texts at corners close together, each after its own mark) are
            // two labels.
            const double överlapp = std::min(förra.y + förra.höjd, t.y + t.höjd) - std::max(förra.y, t.y);
            const double övre = std::min(förra.y + förra.höjd / 2, t.y + t.höjd / 2);
            const double undre = std::max(förra.y + förra.höjd / 2, t.y + t.höjd / 2);
            const bool emellan = std::all_of(mellan.begin(), mellan.end(), [&](std::size_t k) {
                const Streck& s = m_streck[k];
                return std::min(s.y1, s.y2) >= övre && std::max(s.y1, s.y2) <= undre;
            });
            const bool staplade = !mellan.empty() && allaInne && CellerMöts(förra, t) &&
                                  överlapp < 0.5 * std::min(förra.höjd, t.höjd) && emellan;
            const bool sammaOrd = t.ord != 0 && t.ord == förra.ord;
            if (sammaOrd || (t.ord == 0 && ((ihop && allaInne) || staplade))) {
                g.delar.push_back(i);
                g.egnaStreck.insert(g.egnaStreck.end(), mellan.begin(), mellan.end());
                g.fast = g.fast || !mellan.empty();
                g.ruta = Förena(g.ruta, Kärna(t));
                g.höjd = std::max(g.höjd, t.höjd);
                g.text += t.text.trimmed();
                continue;
            }
        }
        grupper.push_back({{i}, {}, false, Kärna(t), t.höjd, t.text.trimmed()});
    }

    // The same text printed again at one place (its middle within half a
    // row of the first's, in whatever size: a scale number printed over
    // again on a white ground) is one label with it: placed as one, where
    // both fit.
    for (std::size_t j = 1; j < grupper.size(); ++j) {
        Grupp& b = grupper[j];
        if (b.delar.empty() || ut[b.delar.front()].ord != 0) continue;
        for (std::size_t i = 0; i < j; ++i) {
            Grupp& a = grupper[i];
            if (a.delar.empty() || a.text != b.text || ut[a.delar.front()].ord != 0) continue;
            const double halv = 0.5 * std::min(a.ruta.h, b.ruta.h);
            if (std::abs(a.ruta.MittX() - b.ruta.MittX()) >= halv || std::abs(a.ruta.MittY() - b.ruta.MittY()) >= halv)
                continue;
            a.delar.insert(a.delar.end(), b.delar.begin(), b.delar.end());
            a.egnaStreck.insert(a.egnaStreck.end(), b.egnaStreck.begin(), b.egnaStreck.end());
            a.fast = a.fast || b.fast;
            a.ruta = Förena(a.ruta, b.ruta);
            a.höjd = std::max(a.höjd, b.höjd);
            b.delar.clear();
            break;
        }
    }
    std::erase_if(grupper, [](const Grupp& g) { return g.delar.empty(); });

    // A typeset word's strokes are its own, and keep it where it is.
    for (Grupp& g : grupper) {
        const int ord = ut[g.delar.front()].ord;
        if (ord == 0) continue;
        for (const Ordets& o : m_ordstreck)
            if (o.ord == ord)
                for (std::size_t k = o.från; k < o.till && k < m_streck.size(); ++k) {
                    g.egnaStreck.push_back(k);
                    g.fast = true;
                }
    }

    // The strokes as the placer's lines, the grid left out.
    std::vector<Streck> streckMedRutnät = m_streck;
    MärkRutnätet(streckMedRutnät, m_W);
    Etikettplatser platser(m_x0, m_y0, m_W);
    // Numbers (scale numbers, lengths on their sides, the digits of a
    // written calculation, which a borrowing strikes through) keep their
    // place when it is clear of the other labels and inside the square; a
    // number that has to move keeps clear of the strokes too.
    Etikettplatser utanStreck(m_x0, m_y0, m_W);
    std::vector<Tagen> tagna;
    // The lengths taken, each with its own line, and the own line of the
    // length being placed (-1 when it is none).
    std::vector<std::pair<Etikettruta, int>> längdrutor;
    int gruppensLängdlinje = -1;
    const auto ta = [&](const Etikettruta& r, double blank, const QString& text, int kolumner) {
        platser.Ta(r);
        utanStreck.Ta(r);
        tagna.push_back({r, blank, kolumner, ÄrOrd(text)});
        if (gruppensLängdlinje >= 0) längdrutor.push_back({r, gruppensLängdlinje});
    };
    // A label's own strokes (a fraction's bar, a root) belong to it: the
    // bar of a mixed number's fraction ends close to its whole.
    std::vector<bool> egen(m_streck.size(), false);
    for (const Grupp& g : grupper)
        for (std::size_t k : g.egnaStreck)
            if (k < egen.size()) egen[k] = true;
    // The strokes but the grid as the placer's lines, each with half its
    // stroke and a little as room; the placer's index of them finds the
    // strokes near a place (a label's neighbourhood reads the strokes near
    // it, not all of them).
    std::vector<int> nummer(m_streck.size(), -1);
    std::vector<std::size_t> streckNr;   // the lines' numbers to the strokes'
    for (std::size_t k = 0; k < m_streck.size(); ++k) {
        const Streck& s = streckMedRutnät[k];
        if (s.rutnät) continue;
        platser.SättLuft(s.halv + 3);
        nummer[k] = platser.Linje(s.x1, s.y1, s.x2, s.y2);
        streckNr.push_back(k);
    }
    const Sträckindex& streckindex = platser.Linjerna();
    // The strokes whose ends count: not the grid, not a label's own,
    // not a dot.
    const auto medÄndar = [&](std::size_t k) {
        const Streck& s = streckMedRutnät[k];
        return !s.rutnät && !egen[k] && (s.x1 != s.x2 || s.y1 != s.y2);
    };
    struct Ände {
        double x, y, halv;
        double ax, ay;   // the stroke's other end
    };
    const auto ände = [&](std::size_t k, int vilken) {
        const Streck& s = streckMedRutnät[k];
        return vilken == 0 ? Ände{s.x1, s.y1, s.halv, s.x2, s.y2} : Ände{s.x2, s.y2, s.halv, s.x1, s.y1};
    };
    double störstHalv = 0;
    for (const std::size_t k : streckNr) störstHalv = std::max(störstHalv, streckMedRutnät[k].halv);
    // The strokes' free ends, those no other stroke's end meets (a dash's,
    // a tick's; not the joints of a curve or an arc drawn in short strokes),
    // the grid left out: one beside a number on its row reads as a sign of
    // it (a dash before "19" reads "-19"). Two strokes meet where their ink
    // touches: an end within the two half widths of the other's end (a
    // curve's joints) or of any point of it (a tick ending on the curve that
    // passes over it). Whether an end is free is found when a number asks,
    // from the strokes near it.
    std::vector<signed char> friaÄndar(2 * m_streck.size(), -1);
    const auto änderMöts = [&](const Ände& e, const Ände& f) {
        return std::hypot(e.x - f.x, e.y - f.y) < e.halv + f.halv;
    };
    // Calls träff(k) for each stroke k with an end that meets the end
    // vilken of stroke egenK, while it returns false.
    const auto möten = [&](std::size_t egenK, int vilken, const auto& träff) {
        const Ände e = ände(egenK, vilken);
        const double r = e.halv + störstHalv;
        return streckindex.Någon(e.x - r, e.y - r, e.x + r, e.y + r, [&](std::size_t nr) {
            const std::size_t k = streckNr[nr];
            if (!medÄndar(k)) return false;
            for (const int w : {0, 1})
                if ((k != egenK || w != vilken) && änderMöts(e, ände(k, w))) return träff(k);
            return false;
        });
    };
    const auto fri = [&](std::size_t k, int vilken) {
        signed char& f = friaÄndar[2 * k + static_cast<std::size_t>(vilken)];
        if (f < 0) {
            const Ände e = ände(k, vilken);
            const bool möter =
                möten(k, vilken, [](std::size_t) { return true; }) ||
                streckindex.Någon(e.x - e.halv, e.y - e.halv, e.x + e.halv, e.y + e.halv, [&](std::size_t nr) {
                    const std::size_t k2 = streckNr[nr];
                    const Streck& s = streckMedRutnät[k2];
                    return k2 != k && !egen[k2] && PunktTillSträcka(e.x, e.y, s) < e.halv + s.halv;
                });
            f = möter ? 0 : 1;
        }
        return f == 1;
    };
    // The length of the strokes joined end to end with a stroke (a curve
    // drawn in short strokes, a dash of an arc in chords), found when a
    // number asks: the numbers compare it with 2.7 of their heights, so a
    // group is followed only until it is surely longer than the largest of
    // them (then it counts as endless), else to its end and summed stroke
    // by stroke in their order.
    double högst = 0;
    for (const Grupp& g : grupper)
        if (!ÄrTecken(g.text) && ÄrTal(g.text)) högst = std::max(högst, g.ruta.h);
    // (Strokes of no usual place make every group's sum to be taken whole.)
    const bool vanliga = std::all_of(streckNr.begin(), streckNr.end(), [&](std::size_t k) {
        const Streck& s = streckMedRutnät[k];
        return std::abs(s.x1) <= 1e150 && std::abs(s.y1) <= 1e150 && std::abs(s.x2) <= 1e150 && std::abs(s.y2) <= 1e150;
    });
    constexpr double kOändlig = std::numeric_limits<double>::infinity();
    const double längst = vanliga ? 2.7 * högst * (1 + 1e-6) : kOändlig;
    std::vector<double> kedjaAv(m_streck.size(), 0);
    std::vector<char> känd(m_streck.size(), 0), sedd(m_streck.size(), 0);
    const auto kedja = [&](std::size_t start) {
        if (känd[start]) return kedjaAv[start];
        std::vector<std::size_t> grupp{start}, kö{start};
        sedd[start] = 1;
        double summa = 0;
        bool lång = false;
        while (!kö.empty() && !lång) {
            const std::size_t k = kö.back();
            kö.pop_back();
            const Streck& s = streckMedRutnät[k];
            summa += std::hypot(s.x1 - s.x2, s.y1 - s.y2);
            if (summa >= längst) lång = true;
            for (const int w : {0, 1}) {
                if (lång) break;
                möten(k, w, [&](std::size_t k2) {
                    if (känd[k2] && kedjaAv[k2] == kOändlig) lång = true;
                    if (!sedd[k2]) {
                        sedd[k2] = 1;
                        grupp.push_back(k2);
                        kö.push_back(k2);
                    }
                    return lång;
                });
            }
        }
        double längd = kOändlig;
        if (!lång) {
            std::sort(grupp.begin(), grupp.end());
            längd = 0;
            for (const std::size_t k : grupp) {
                const Streck& s = streckMedRutnät[k];
                längd += std::hypot(s.x1 - s.x2, s.y1 - s.y2);
            }
        }
        for (const std::size_t k : grupp) {
            kedjaAv[k] = längd;
            känd[k] = 1;
            sedd[k] = 0;
        }
        return längd;
    };
    // A stroke that passes over the number (a carry struck out, a clock's
    // hand) covers it as any stroke does, wherever it ends; so does a long
    // one (a curve, a side: a dash or a tick is short); one that ends
    // beside it on its row (the middle of the row, where a sign stands),
    // near its edge inside or out, stands beside its ink. The ink lies a
    // little inside the box.
    // An opaque label's ground hides the strokes drawn before it (under.streck
    // of them; none for a transparent label): a short one that runs in under
    // it is seen to end at the ground's edge, wherever its end lies under the
    // ground (across the box of the ink, as a stroke over the number; among
    // the chords of an arc, no free end). The blanks before or after the ink
    // from it, it reads as a sign of the number: before it, as a minus, with
    // its ink level with the digits anywhere, at their top or foot too (the
    // rows a transparent text's box takes: a hidden arc's dash that runs in
    // under "19" prints "-19"); after it, in the middle of the row (a scale
    // number's own tick that runs out under its foot to the axis is none).
    struct Under {
        std::size_t streck = 0;
        double före = 0, efter = 0;   // the blanks' widths at full size
    };
    std::vector<std::size_t> vid;   // the strokes near a place
    const auto streckslutIntill = [&](const Etikettruta& r, double blank, const Under& under = {}, double skala = 1) {
        const double inre = 0.15 * r.h;
        const Etikettruta bläck{r.x + inre, r.y, std::max(0.0, r.b - 2 * inre), r.h};
        // The free ends on its rows, within a blank of its sides.
        const double utom = std::max(0.0, blank + 1);
        streckindex.Nära(std::min(r.x, r.Höger()) - utom, r.y, std::max(r.x, r.Höger()) + utom, r.Nere(), vid);
        for (const std::size_t nr : vid) {
            const std::size_t k = streckNr[nr];
            if (!medÄndar(k)) continue;
            for (const int w : {0, 1}) {
                const Ände e = ände(k, w);
                if (e.y < r.y + 0.2 * r.h || e.y > r.Nere() - 0.2 * r.h || Korsar(bläck, e.x, e.y, e.ax, e.ay) ||
                    !((e.x < r.MittX() ? r.x - e.x : e.x - r.Höger()) - e.halv < blank + 1))
                    continue;
                if (fri(k, w) && !(kedja(k) >= 2.7 * r.h)) return true;
            }
        }
        if (under.streck == 0) return false;
        // The strokes across either edge of the ground on the rows it reads
        // them at.
        for (const bool före : {true, false}) {
            const double kant = före ? r.x : r.Höger(), glipa = före ? under.före : under.efter;
            if (!(skala * glipa < blank)) continue;
            const double övre = före ? r.y + 0.15 * r.h : r.y + 0.2 * r.h;
            const double undre = före ? r.y + 0.9 * r.h : r.Nere() - 0.2 * r.h;
            streckindex.Nära(kant, övre, kant, undre, vid);
            for (const std::size_t nr : vid) {
                const std::size_t k = streckNr[nr];
                if (k >= under.streck || !medÄndar(k)) continue;
                const Streck& s = m_streck[k];
                if ((s.x1 - kant) * (s.x2 - kant) >= 0) continue;
                const double y = s.y1 + (s.y2 - s.y1) * (kant - s.x1) / (s.x2 - s.x1);
                if ((före ? y + s.halv > övre && y - s.halv < undre : y >= övre && y <= undre) &&
                    !(kedja(k) >= 2.7 * r.h))
                    return true;
            }
        }
        return false;
    };
    const Ägarna ägarna(streckMedRutnät, m_centra, m_W);

    // A dashed line's text and a length each stay by their own line: the
    // line nearest the wished middle, within a row and a half for a dashed
    // line's text and two rows for a length; a place they move to stands
    // nearer it, by a fifth of a row, than any other line (a dashed line's
    // text) or than another length's line (a length). The lines read so are
    // the dashed lines and the solid strokes but a grid's and the labels'
    // own.
    std::vector<bool> ärStreck;
    std::vector<Streck> läslinjer = StreckadeLinjer(m_streck, ärStreck);
    for (std::size_t k = 0; k < m_streck.size(); ++k)
        if (!streckMedRutnät[k].rutnät && !ärStreck[k] && !egen[k] && !m_streck[k].streckad)
            läslinjer.push_back(m_streck[k]);
    // Their lengths, and a grid of them: a question about one label reads
    // the lines near it.
    std::vector<double> läslängd;
    Sträckindex läsindex(m_x0, m_y0, m_W);
    for (const Streck& s : läslinjer) {
        läslängd.push_back(std::hypot(s.x2 - s.x1, s.y2 - s.y1));
        läsindex.Lägg(s.x1, s.y1, s.x2, s.y2, 0);
    }
    std::vector<std::size_t> läsnära;
    static const QRegularExpression längdtext(QStringLiteral("^-?[0-9]+(,[0-9]+)? ?(mm|cm|dm|m|km|mil)$"));
    // The line nearest a label's middle within two of its heights (no
    // line, -1, farther: beyond that reach it owns none).
    const auto egenLinje = [&](const Grupp& g) {
        int bäst = -1;
        double d = 1e300;
        const double mx = g.ruta.MittX(), my = g.ruta.MittY(), r = 2 * g.höjd;
        läsindex.Nära(mx - r, my - r, mx + r, my + r, läsnära);
        for (const std::size_t i : läsnära)
            if (läslängd[i] >= g.höjd)
                if (const double a = PunktTillSträcka(mx, my, läslinjer[i]); a < d) {
                    d = a;
                    bäst = static_cast<int>(i);
                }
        return std::pair{bäst, d};
    };
    std::vector<int> längdensLinje;   // each length's own line
    for (const Grupp& g : grupper)
        if (längdtext.match(g.text).hasMatch()) {
            const std::pair<int, double> e = egenLinje(g);
            if (e.first >= 0 && e.second <= 2 * g.höjd) längdensLinje.push_back(e.first);
        }
    std::vector<Etikettruta> önskade;
    for (const Grupp& g : grupper) önskade.push_back(g.ruta);
    const std::vector<Tabellcell> celler = Tabellceller(m_streck, önskade);

    std::vector<std::size_t> nära;   // the strokes near a label
    for (Grupp& g : grupper) {
        const Text första = ut[g.delar.front()];
        gruppensLängdlinje = -1;
        // Signs alone (the comma of a written decimal, "=") belong to the
        // numbers about them.
        if (ÄrTecken(g.text)) continue;
        const Etikettplatser& här = ÄrTal(g.text) ? utanStreck : platser;
        const double h = g.höjd;
        const double mx = g.ruta.MittX(), my = g.ruta.MittY();
        std::vector<int> egna;
        for (std::size_t k : g.egnaStreck)
            if (nummer[k] >= 0) egna.push_back(nummer[k]);
        std::vector<std::size_t> vidÄnden;   // the strokes named for ending near the label
        std::vector<std::size_t> gränsar;
        int genomMitten = -1;
        std::size_t genomK = 0;
        double närmast = 0.3 * h, närmastKort = närmast;
        // What follows reads only the strokes that reach within 1.6
        // heights of the middle.
        streckindex.Nära(mx - 1.6 * h, my - 1.6 * h, mx + 1.6 * h, my + 1.6 * h, nära);
        for (const std::size_t nr : nära) {
            const std::size_t k = streckNr[nr];
            if (nummer[k] < 0) continue;
            const Streck& s = m_streck[k];
            // A short piece (of an arc, of a curve drawn in pieces) ends
            // anywhere; a side ends at its corner.
            const bool kort = std::hypot(s.x2 - s.x1, s.y2 - s.y1) < h;
            // A tenth of a height short of the reader's reach: the ink's
            // middle, which a reader of the paper takes, lies a little off
            // the middle of the box taken here.
            const double nära = 1.4 * h;
            if (!kort && (std::hypot(s.x1 - mx, s.y1 - my) < nära || std::hypot(s.x2 - mx, s.y2 - my) < nära)) {
                egna.push_back(nummer[k]);
                vidÄnden.push_back(k);
            }
            // The lines bounding what it names, reached a little farther.
            if (!kort && (std::hypot(s.x1 - mx, s.y1 - my) < 1.6 * h || std::hypot(s.x2 - mx, s.y2 - my) < 1.6 * h))
                gränsar.push_back(k);
            // The stroke a length is written on is a side; a curve drawn
            // in short pieces runs under no label (a name goes beside it).
            const double d = PunktTillSträcka(mx, my, s);
            if (!kort && d < närmast) {
                närmast = d;
                genomMitten = nummer[k];
                genomK = k;
            }
            if (kort) närmastKort = std::min(närmastKort, d);
        }
        // Nearer a short piece than any side (a dashed height drawn close
        // along a side), the label is written on the dashed line, not on
        // the side beside it.
        if (närmastKort < närmast) genomMitten = -1;
        const bool påSidan = genomMitten >= 0 && !ÄrPunktnamn(g.text) && !ÄrKurvnamn(g.text);
        if (påSidan) egna.push_back(genomMitten);
        // The corner or side it stays by, as far as the searches below reach.
        const double räckvidd = std::hypot(g.ruta.b + 2 * h, g.ruta.h + 2 * h);
        // Its own line, when it is a dashed line's text or a length, and
        // the lines it stays nearer that one than.
        Etikettplatser::Villkor vidLinjen;
        if (!ÄrPunktnamn(g.text) && !ÄrKurvnamn(g.text)) {
            const std::pair<int, double> egenL = egenLinje(g);
            const bool längd = längdtext.match(g.text).hasMatch() && egenL.first >= 0 && egenL.second <= 2 * h;
            const bool streckets = egenL.first >= 0 && läslinjer[static_cast<std::size_t>(egenL.first)].streckad &&
                                   egenL.second <= 1.5 * h;
            if (längd) gruppensLängdlinje = egenL.first;
            std::vector<std::size_t> andra;
            if (streckets || längd) {
                const double r = egenL.second + 2 * räckvidd;
                for (std::size_t i = 0; i < läslinjer.size(); ++i) {
                    if (static_cast<int>(i) == egenL.first || läslängd[i] < h || PunktTillSträcka(mx, my, läslinjer[i]) > r)
                        continue;
                    const bool enLängds = std::find(längdensLinje.begin(), längdensLinje.end(), static_cast<int>(i)) !=
                                          längdensLinje.end();
                    if (streckets || enLängds) andra.push_back(i);
                }
            }
            if (!andra.empty()) {
                const Streck egenS = läslinjer[static_cast<std::size_t>(egenL.first)];
                vidLinjen = [&läslinjer, egenS, andra = std::move(andra)](const Etikettruta& r) {
                    const double nx = r.MittX(), ny = r.MittY(), e = PunktTillSträcka(nx, ny, egenS) + 0.2 * r.h;
                    return std::all_of(andra.begin(), andra.end(),
                                       [&](std::size_t i) { return PunktTillSträcka(nx, ny, läslinjer[i]) > e; });
                };
            }
        }
        // A text wished in a table's cell, the most of it inside, stays in
        // the cell (in smaller type where it is too wide for it).
        std::optional<Tabellcell> cellen;
        for (const Tabellcell& c : celler) {
            if (!(mx > c.x0 && mx < c.x1 && my > c.y0 && my < c.y1)) continue;
            const double inne = std::max(0.0, std::min(g.ruta.Höger(), c.x1) - std::max(g.ruta.x, c.x0)) *
                                std::max(0.0, std::min(g.ruta.Nere(), c.y1) - std::max(g.ruta.y, c.y0));
            if (inne >= 0.5 * g.ruta.b * g.ruta.h) cellen = c;
            break;
        }
        // In its cell a label reads apart from the labels of the cells
        // beside it, whose rules stand between them: it keeps room from
        // those inside its own cell only.
        std::vector<Tagen> iCellen;
        if (cellen)
            for (const Tagen& t : tagna)
                if (t.ruta.MittX() > cellen->x0 && t.ruta.MittX() < cellen->x1 && t.ruta.MittY() > cellen->y0 &&
                    t.ruta.MittY() < cellen->y1)
                    iCellen.push_back(t);
        Etikettplatser::Villkor vidSitt =
            ägarna.För(g.ruta, g.text, h, räckvidd, påSidan ? std::optional<std::size_t>(genomK) : std::nullopt);
        // A point's name stays nearer its corner, a length beside its side
        // nearer that side, where it can; where a solid's corners or a
        // figure's lines crowd, such a place may be nowhere free, and then
        // the label takes the nearest free place.
        bool helst = false;
        if (!vidSitt) {
            vidSitt = ägarna.FörPunkten(g.ruta, g.text, h, räckvidd);
            if (!vidSitt) vidSitt = ägarna.FörLängden(g.ruta, g.text, h, räckvidd);
            if (!vidSitt) vidSitt = ägarna.FörSektorn(g.ruta);
            helst = static_cast<bool>(vidSitt);
        }

        // A place the label moves to may cross a stroke it names for ending
        // near it only where that end is still near: a point name moved
        // away from its point is not left on the point's lines. The stroke
        // it is written on it may cross only through its middle: a length
        // moves along its side or off it, not half off it.
        // In smaller type the room and the nearness of the ends shrink with
        // the row.
        double skala = 1;
        // Two labels side by side with less than a blank between them read
        // as one ("4,6 m8,8 m", "19,0017,97"): such a place is not free. A
        // label that moves keeps a blank and a half from every label beside
        // it. A number beside a stroke's free end on its row, closer than a
        // blank, is covered by it.
        const bool tal = ÄrTal(g.text);
        const int kolumner = första.läge.kolumner;
        const bool ordlik = ÄrOrd(g.text);
        // A blank of the label's largest type.
        double blank = 0;
        for (std::size_t i : g.delar) blank = std::max(blank, mät(QStringLiteral(" "), ut[i].läge).first);
        // The strokes its ground hides, and the blanks about its ink.
        Under under;
        if (!första.läge.genomskinligText) {
            double vänster = g.ruta.Höger(), höger = g.ruta.x;
            for (std::size_t i : g.delar) {
                vänster = std::min(vänster, ut[i].x + ut[i].före);
                höger = std::max(höger, ut[i].x + ut[i].före + ut[i].inne);
            }
            under = {första.streckFöre, std::max(0.0, vänster - g.ruta.x), std::max(0.0, g.ruta.Höger() - höger)};
        }
        // The lines that bound what the label names (the sides at its
        // corner, an angle's legs): a place it moves to keeps its middle on
        // the side of each where it was wished, when it was wished off it.
        const auto sidan = [&](std::size_t k, double px, double py) {
            const Streck& s = m_streck[k];
            const double lx = s.x2 - s.x1, ly = s.y2 - s.y1, ll = std::hypot(lx, ly);
            return ll > 0 ? (lx * (py - s.y1) - ly * (px - s.x1)) / ll : 0.0;
        };
        // Two lengths of two lines, one over the other with less than a
        // quarter of a row between them, read as one block of two rows (a
        // staggered one too): a length keeps that room from another line's
        // length whose columns it shares even in part, where it can.
        bool stapelvakt = gruppensLängdlinje >= 0 && std::any_of(längdrutor.begin(), längdrutor.end(), [&](const auto& t) {
            return t.second != gruppensLängdlinje;
        });
        const auto staplad = [&](const Etikettruta& r) {
            return std::any_of(längdrutor.begin(), längdrutor.end(), [&](const std::pair<Etikettruta, int>& t) {
                if (t.second == gruppensLängdlinje) return false;
                if (std::min(r.Höger(), t.first.Höger()) <= std::max(r.x, t.first.x)) return false;
                return std::max(r.y, t.first.y) - std::min(r.Nere(), t.first.Nere()) < 0.25 * std::min(r.h, t.first.h);
            });
        };
        const Etikettplatser::Villkor nogaÄnden = [&](const Etikettruta& r) {
            const double hs = skala * h;
            const double nx = r.MittX(), ny = r.MittY(), nära = 1.4 * hs;
            if (stapelvakt && staplad(r)) return false;
            if (vidSitt && !vidSitt(r)) return false;
            if (vidLinjen && !vidLinjen(r)) return false;
            if (cellen && !(r.x > cellen->x0 + 1 && r.Höger() < cellen->x1 - 1 && r.y > cellen->y0 + 1 &&
                            r.Nere() < cellen->y1 - 1))
                return false;
            if (!Isär(r, cellen ? iCellen : tagna, blank * skala, 1, kolumner, ordlik, 1.5)) return false;
            if (tal && streckslutIntill(r, blank * skala, under, skala)) return false;
            for (std::size_t k : gränsar) {
                const double önskad = sidan(k, mx, my);
                if (std::abs(önskad) >= 0.02 * h && sidan(k, nx, ny) * (önskad > 0 ? 1 : -1) < 0.2 * hs) return false;
            }
            if (påSidan) {
                const Streck& s = m_streck[genomK];
                const Etikettruta större{r.x - s.halv, r.y - s.halv, r.b + 2 * s.halv, r.h + 2 * s.halv};
                // Only through its middle, and only a side it was clearly
                // written on: the reader's middle is the ink's.
                if (Korsar(större, s.x1, s.y1, s.x2, s.y2) &&
                    (närmast >= 0.15 * h || PunktTillSträcka(nx, ny, s) >= 0.15 * hs))
                    return false;
            }
            return std::all_of(vidÄnden.begin(), vidÄnden.end(), [&](std::size_t k) {
                const Streck& s = m_streck[k];
                const Etikettruta större{r.x - s.halv, r.y - s.halv, r.b + 2 * s.halv, r.h + 2 * s.halv};
                return !Korsar(större, s.x1, s.y1, s.x2, s.y2) || std::hypot(s.x1 - nx, s.y1 - ny) < nära ||
                       std::hypot(s.x2 - nx, s.y2 - ny) < nära;
            });
        };
        double dx = 0, dy = 0;
        bool klar = här.Fri(g.ruta, egna) && Isär(g.ruta, tagna, blank, 1, kolumner) &&
                    (!tal || !streckslutIntill(g.ruta, blank, under)) && !(stapelvakt && staplad(g.ruta));

        // The reach: first a place within two label heights of the wished
        // one, in full size and then in smaller type; failing that, a place
        // whose box comes within two label heights of the wished box, so
        // that a wide label may go to the other side of what it was wished
        // beside.
        const auto sök = [&](const Etikettruta& önskad, bool glipa) {
            if (!glipa) return platser.Sök(önskad, 2 * h, egna, nogaÄnden);
            return platser.Sök(önskad, std::hypot(önskad.b + 2 * h, önskad.h + 2 * h), egna,
                               [&](const Etikettruta& r) { return Glipa(r, önskad) <= 2 * h && nogaÄnden(r); });
        };
        Etikettruta slut = g.ruta;
        bool mindreTyp = false;
        // A dashed line's text or a length that finds no place by its own
        // line takes, as before, the nearest free place.
        // A length kept off another's row looks first with that room, then
        // as any label.
        const bool mjuk = static_cast<bool>(vidLinjen);
        const int förvarv = stapelvakt ? 1 : 0;
        for (int varv = 0; varv < (helst || mjuk ? 2 : 1) + förvarv && !klar && !g.fast; ++varv) {
            if (varv == förvarv) stapelvakt = false;
            if (varv == förvarv + 1 && helst) vidSitt = {};
            if (varv == förvarv + 1) vidLinjen = {};
            for (const bool glipa : {false, true}) {
                if (klar || g.fast) break;
                skala = 1;
                if (auto r = sök(g.ruta, glipa)) {
                    slut = *r;
                    dx = r->x - g.ruta.x;
                    dy = r->y - g.ruta.y;
                    klar = true;
                    break;
                }
                // Smaller type about the same middle, never below the
                // least a pupil reads: the steps down to it, and the least
                // itself where it lies between two steps.
                double minsta = 1e300;
                for (std::size_t i : g.delar) minsta = std::min(minsta, static_cast<double>(ut[i].läge.storlek));
                const double golv = kMinstaMindreTyp / minsta;
                std::vector<double> steg;
                for (const double s : {0.9, 0.8, 0.7})
                    if (s >= golv) steg.push_back(s);
                if (golv > 0.7 && golv < 1 && (steg.empty() || golv < steg.back())) steg.push_back(golv);
                for (const double s : steg) {
                    skala = s;
                    const Etikettruta mindre{mx - s * g.ruta.b / 2, my - s * g.ruta.h / 2, s * g.ruta.b, s * g.ruta.h};
                    const auto r = sök(mindre, glipa);
                    if (!r) continue;
                    slut = *r;
                    const double nx = r->MittX(), ny = r->MittY();
                    for (std::size_t i : g.delar) {
                        Text& t = ut[i];
                        Ritläge l = t.läge;
                        l.storlek = std::max(static_cast<float>(static_cast<double>(t.läge.storlek) * s),
                                             static_cast<float>(kMinstaMindreTyp));
                        l.mindre = true;
                        const auto [b, hh] = mät(t.text, l);
                        const double kvot = t.bredd > 0 ? b / t.bredd : s;
                        // The piece's middle moved as the label's middle, its
                        // distance from it shrunk.
                        const double pcx = t.x + t.bredd / 2, pcy = t.y + t.höjd / 2;
                        const double ncx = nx + (pcx - mx) * s, ncy = ny + (pcy - my) * s;
                        t.läge = l;
                        t.bredd = b;
                        t.höjd = hh;
                        t.före *= kvot;
                        t.inne *= kvot;
                        t.x = ncx - b / 2;
                        t.y = ncy - hh / 2;
                    }
                    klar = mindreTyp = true;
                    break;
                }
            }
        }
        if (mindreTyp) {
            ta(slut, blank * skala, g.text, kolumner);
            continue;
        }
        // The list is for the tests and the review; it keeps the latest
        // hundred.
        if (!klar && OplaceradeEtiketter().size() >= 100) OplaceradeEtiketter().removeFirst();
        if (!klar)
            OplaceradeEtiketter().append(g.text + QStringLiteral(" (") + QString::number(std::lround(g.ruta.x)) +
                                         QStringLiteral(", ") + QString::number(std::lround(g.ruta.y)) +
                                         QStringLiteral(")"));
        for (std::size_t i : g.delar) {
            ut[i].x += dx;
            ut[i].y += dy;
        }
        ta(slut, blank, g.text, kolumner);
    }
    return ut;
}

}  // namespace zok
