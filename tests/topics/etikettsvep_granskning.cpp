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
//   - two labels with letters side by side so close that they read as one
//     word.
// Each topic is a test of its own. The faulty figures of a topic go to
// artefakter/etikettsvep/moment-NN.txt (those of the types let pass too);
// Granskningsblad draws the worst 40 of them, each at the width it failed
// at, onto artefakter/etikettsvep-varsta.png (or -<ZOK_ETIKETTSVEP_BLAD>.png).
// With ZOK_ETIKETTSVEP_VISA=<nr><f|s> the sweep lists the primitives of
// that type's figures on stderr.

#include "figurmomentfixtur.h"
#include "konformitetsfixtur.h"
#include "ritverktygsfigurer.h"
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
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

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
std::vector<Ruta> Etiketter(const std::vector<Ritning>& logg) {
    std::vector<Ruta> r;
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
        Ruta ny;
        if (!d.läge.genomskinligText) {
            ny = {d.x1, d.y1, d.x1 + hela, d.y1 + m.höjd(), t, m.höjd()};
        } else {
            const QRectF b = TextensBläck(d);
            ny = {b.left(), b.top(), b.right(), b.bottom(), t, m.höjd()};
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
    return r;
}

// The strokes drawn: lines, the sides of outlined boxes, circles and arcs as
// chords of five degrees, points as strokes of no length.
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
        } else if (d.slag == Ritslag::Punkt) {
            r.push_back({d.x1, d.y1, d.x1, d.y1, h, false});
        }
    }
    return r;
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

// Two letters in a row: a word, which beside a point name reads as one
// with it ("CEnhet cm"), where a single letter beside it is an angle's name.
bool Flerbokstavsord(const QString& t) {
    static const QRegularExpression re(QStringLiteral("\\p{L}\\p{L}"));
    return re.match(t).hasMatch();
}

// A number as the rule lets it stand on strokes: digits, commas, minus
// signs, per cent signs and blanks.
bool RegelnsTal(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        return c.isDigit() || c == u',' || c == u'-' || c == QChar(0x2212) || c == u'%' || c.isSpace();
    });
}

struct Fel {
    std::string text;
    double mått;   // how bad: the overlap or the distance too far, in twips
};

// The faults of one figure drawn in the square of side W at (x0, y0).
std::vector<Fel> Figurfel(const std::vector<Ruta>& e, std::vector<Streck> l, double x0, double y0, double W) {
    MärkRutnät(l, W);
    std::vector<Fel> fel;
    const auto citat = [](const QString& t) { return "\"" + t.toStdString() + "\""; };
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            const Ruta &a = e[i], &b = e[j];
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            // The same text printed twice in one place reads as one.
            const bool samma = (a.text == b.text && std::abs(a.x0 - b.x0) < 0.5 && std::abs(a.y0 - b.y0) < 0.5) ||
                               a.etikett == b.etikett;
            if (dx > 1 && dy > 1 && !samma) fel.push_back({citat(a.text) + " över " + citat(b.text), std::min(dx, dy)});
        }
    // Two labels with letters side by side on one row (their middles within
    // half the lower one's height) read as one word: two texts less than a
    // blank apart (a point name beside a single letter is left to the
    // figure), or two texts printed with blanks about them, the second where
    // the first ended (" 4,6 m " " 8,8 m "), which the reading above takes as
    // pieces of one label. Texts one over the other (a numerator over its
    // denominator, the rows of a caption) do not share a row; numbers (the
    // digits of a written calculation, a table's figures) stand as close as
    // their figure sets them.
    const auto ordlik = [](const QString& t) {
        return !RegelnsTal(t) && std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    };
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            const Ruta &a = e[i], &b = e[j];
            const bool lika = a.text == b.text && std::abs(a.x0 - b.x0) < 0.5 && std::abs(a.y0 - b.y0) < 0.5;
            if (lika) continue;
            if (a.etikett == b.etikett && (j != i + 1 || !a.blankEfter || !b.blankFöre)) continue;
            if (!ordlik(a.text) || !ordlik(b.text)) continue;
            if (a.etikett != b.etikett && ((ÄrPunktnamn(a.text) && !Flerbokstavsord(b.text)) ||
                                           (ÄrPunktnamn(b.text) && !Flerbokstavsord(a.text))))
                continue;
            const double lägst = std::min(a.y1 - a.y0, b.y1 - b.y0);
            if (std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) / 2 > 0.5 * lägst) continue;
            const double mellan = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
            const double blank = std::max(a.blank, b.blank);
            const bool för = a.etikett == b.etikett || (mellan > -1 && mellan < blank);
            if (!för) continue;
            std::ostringstream s;
            s << citat(a.text) << " och " << citat(b.text) << " läses som en etikett (" << mellan / 20 << " pt isär i " << a.x0 << ","
              << a.y0 << " och " << b.x0 << "," << b.y0 << ")";
            fel.push_back({s.str(), a.radhöjd / 2});
        }
    constexpr double tol = 1;
    for (const Ruta& r : e) {
        const double ut = std::max({x0 - r.x0, y0 - r.y0, r.x1 - (x0 + W), r.y1 - (y0 + W)});
        if (ut > tol) {
            std::ostringstream s;
            s << citat(r.text) << " " << ut / 20 << " pt utanför rutan";
            fel.push_back({s.str(), ut});
        }
    }
    // A label struck by a stroke it does not name. It names the strokes at
    // least its row high that end within one and a half rows of its middle
    // (the sides at the corner it names) and, unless it is a point name,
    // the one stroke nearest its middle when that runs within three tenths
    // of a row of it (the side a length is written on, the curve a name is
    // written on). A number is let stand on strokes (a scale number on its
    // tick, on the curves under it), a sign alone belongs to the numbers
    // about it; the lines of a grid or a hatching lie under every label.
    std::map<int, Ruta> ord;
    for (const Ruta& r : e) {
        auto [it, ny] = ord.try_emplace(r.etikett, r);
        if (ny) continue;
        Ruta& o = it->second;
        o = {std::min(o.x0, r.x0), std::min(o.y0, r.y0), std::max(o.x1, r.x1), std::max(o.y1, r.y1),
             o.text + r.text, std::max(o.radhöjd, r.radhöjd), o.etikett};
    }
    std::map<int, bool> anmäld;
    for (const Ruta& r : e) {
        const Ruta& helt = ord.at(r.etikett);
        const QString& t = helt.text;
        if (RegelnsTal(t) || std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
        if (anmäld[r.etikett]) continue;
        const double mx = (helt.x0 + helt.x1) / 2, my = (helt.y0 + helt.y1) / 2, rad = helt.radhöjd;
        const Streck* mitten = nullptr;
        if (!ÄrPunktnamn(t)) {
            double närmast = 0.3 * rad;
            for (const Streck& s : l) {
                if (s.rutnät || (s.x1 == s.x2 && s.y1 == s.y2)) continue;
                const double d = PunktTillStreck(mx, my, s);
                if (d < närmast) {
                    närmast = d;
                    mitten = &s;
                }
            }
        }
        for (const Streck& s : l) {
            if ((s.x1 == s.x2 && s.y1 == s.y2) || s.rutnät || &s == mitten) continue;
            if (!GårIgenom(r, s)) continue;
            // A side ends at its corner; a piece of an arc or of a curve
            // drawn in pieces shorter than the name ends nowhere.
            const double nära = 1.5 * rad;
            const bool kort = std::hypot(s.x2 - s.x1, s.y2 - s.y1) < rad;
            if (!kort && (std::hypot(s.x1 - mx, s.y1 - my) < nära || std::hypot(s.x2 - mx, s.y2 - my) < nära))
                continue;
            std::ostringstream u;
            u << citat(t) << " korsas av " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2 << " i " << r.x0 << ","
              << r.y0 << " - " << r.x1 << "," << r.y1;
            fel.push_back({u.str(), rad / 2});
            anmäld[r.etikett] = true;
            break;
        }
    }
    for (const Ruta& r : e) {
        if (!ÄrPunktnamn(r.text) && !ÄrTal(r.text)) continue;
        double d = 1e300;
        for (const Streck& s : l) d = std::min(d, RutaTillStreck(r, s));
        if (!l.empty() && d > 2 * r.radhöjd) {
            std::ostringstream t;
            t << citat(r.text) << " " << d / 20 << " pt från figuren";
            fel.push_back({t.str(), d - 2 * r.radhöjd});
        }
    }
    return fel;
}

// The figures whose faults a type keeps on purpose, with the reason.
struct Undantag {
    int moment, nr;
    const char* bild;
    const char* varför;
};
bool Undantas(int moment, int nr, char bild) {
    static const std::vector<Undantag> lista = {
        // The tree diagram test, reached by no exercise number: a crowded
        // level is set smaller down to 3 points; four levels of three
        // branches, 81 leaves, in the narrow squares leave 30 and 50 twips a
        // leaf, narrower than "fl" or a fraction in 3 points.
        {50, 99, "f", "figurprov: 81 löv, varje gren namngiven, i 2700 och 4200 twips: 30 och 50 twips mellan grannlöven, mindre än \"fl\" eller bråket ½ i 3 punkter med ett blanksteg emellan (9 av 400 frön)"},
    };
    return std::any_of(lista.begin(), lista.end(), [&](const Undantag& u) {
        return u.moment == moment && u.nr == nr && u.bild[0] == bild;
    });
}

struct Felfigur {
    int moment, nr;
    char bild;
    int frö;
    double bredd;
    std::size_t antal;
    double värst;
    std::string första;
};

QString Felfil(int moment) {
    return QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep/moment-") +
           QStringLiteral("%1").arg(moment, 2, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

double Bredd(int frö) {
    static constexpr double b[] = {2700, 4200, 8700};
    return b[frö % 3];
}

class Etikettsvep : public Figurmomentfixtur, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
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
            return {{std::string("kastade ") + ex.what(), 0}};
        }
        std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), x0, y0, W);
        if (const char* v = std::getenv("ZOK_ETIKETTSVEP_VISA"); v && std::string(v) == std::to_string(nr) + bild)
            for (const Ritning& d : yta.Logg())
                std::cerr << static_cast<int>(d.slag) << " " << d.x1 << "," << d.y1 << " " << d.x2 << "," << d.y2
                          << " w" << d.läge.linjebredd << " s" << d.läge.storlek << " f" << static_cast<int>(d.form) << " o"
                          << !d.läge.genomskinligText << " '" << d.text.toStdString() << "'\n";
        // A label the rule found no place for is a fault even where the
        // reading above lets it pass.
        for (const QString& t : OplaceradeEtiketter()) fel.push_back({"ingen fri plats för " + t.toStdString(), 1});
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
        (Undantas(moment, nr, bild) ? tillåtna : felaktiga)
            .push_back({moment, nr, bild, frö, W, fel.size(), värst->mått, värst->text});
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
    for (const auto& [typ, n] : pertyp) {
        const auto första = std::find_if(felaktiga.begin(), felaktiga.end(),
                                         [&](const Felfigur& f) { return f.nr == typ.first && f.bild == typ.second; });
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
class EtikettsvepetsKontroll : public Etikettsvep {};

TEST_F(EtikettsvepetsKontroll, HittarPlanteradeFel) {
    const auto rita = [&](auto&& figur) {
        yta.TömLogg();
        yta.SetFontName(QStringLiteral("Times New Roman"));
        yta.SetFontSize(10);
        figur();
        return Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
    };
    const auto skriv = [&](double x, double y, const char* t) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(QString::fromUtf8(t));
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
    // A vertex's name half a blank before a caption reads as one word with
    // it ("CEnhet cm"); an angle's letter as close beside a point name
    // passes.
    fel = rita([&] {
        skriv(600, 1000, "C");
        skriv(600 + yta.TextWidth(QStringLiteral("C")) + blanksteg / 2, 1000, "Enhet cm");
        skriv(600, 2000, "p");
        skriv(600 + yta.TextWidth(QStringLiteral("p")) + blanksteg / 2, 2000, "M");
    });
    ASSERT_EQ(fel.size(), 1u) << alla(fel);
    EXPECT_EQ(fel[0].text.rfind("\"C\" och \"Enhet cm\" läses som en etikett", 0), 0u) << fel[0].text;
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

// The rule on the surface: a corner name wished inside a caption, a name on
// a diagonal's crossing and a name half out of the square are moved to free
// places within two label heights; a label wider than the square stays and
// is reported.
TEST_F(EtikettsvepetsKontroll, RegelnFlyttarOchRapporterar) {
    const auto skriv = [&](double x, double y, const QString& t) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(t);
    };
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
    const std::vector<Ruta> e = Etiketter(yta.Logg());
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
    const auto skriv = [&](double x, double y, const QString& t) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(t);
    };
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
    const std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 600, 900, 8700);
    for (const Fel& f : fel) ADD_FAILURE() << f.text;
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    OplaceradeEtiketter().clear();
}

// A curve's name wished across the y axis on its curve, with a side's
// length on its side that a line passing by would meet if it moved half
// off: the name leaves both the axis and its curve, the length stays on
// its side, each within two of its row heights of where it was wished.
TEST_F(EtikettsvepetsKontroll, KurvnamnLämnarAxelnOchLängdenSinSida) {
    const auto skriv = [&](double x, double y, const QString& t) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(t);
    };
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
    const std::vector<Fel> fel = Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), 0, 0, 3000);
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
        // The square in grey with a tenth of its width around it, where a
        // label that leaves it shows.
        const double b = f.bredd, m = b / 10;
        BildYta yta(b + 2 * m, b + 2 * m, ruta * 1440.0 / (b + 2 * m));
        {
            MedUt ut(yta);
            yta.SetDrawWidth(1);
            yta.SetForeColor(RGB(200, 200, 200));
            yta.Line(m, m, m + b, m + b, std::nullopt, Linjeform::Ruta);
            yta.SetForeColor(RGB(0, 0, 0));
            yta.SetCurrentX(m);
            yta.SetCurrentY(m);
            const char bild[2] = {f.bild, 0};
            const QString data = f.bild == 's' ? p.FigurParameterSvar : p.FigurParameter;
            try {
                if (!RitaFigurUtanNummer(static_cast<Byte>(f.moment), f.nr, f.bild, 1, data, static_cast<float>(b)))
                    KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.nr), 1, false, QString::fromLatin1(bild),
                               data, data, static_cast<float>(b));
            } catch (const std::exception&) {
            }
            yta.EndDoc();
        }
        målare.drawImage(QRect(x, y, ruta, ruta), yta.BildRef());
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
class RitverktygensEtikettsvep : public Figurmomentfixtur, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        MätSomPapper(yta);
    }
    void TearDown() override {
        TömRitverktygsläget();
        LaddaUrAllaFönster();
        Figurmomentfixtur::TearDown();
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
    };
    std::vector<Felritning> felaktiga;
    int ritade = 0;
    for (int frö = 1; frö <= frön; ++frö) {
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        std::optional<Ritverktygsfigur> figur;
        std::vector<Fel> fel;
        try {
            figur = RitaRitverktyg(verktyg, frö, 3);
        } catch (const std::exception& ex) {
            fel.push_back({std::string("kastade ") + ex.what(), 0});
        }
        if (figur) {
            ++ritade;
            fel = Figurfel(Etiketter(yta.Logg()), Strecken(yta.Logg(), yta.TwipsPerPunkt()), figur->ruta.x,
                           figur->ruta.y, figur->ruta.sida);
            for (const QString& t : OplaceradeEtiketter()) fel.push_back({"ingen fri plats för " + t.toStdString(), 1});
        }
        if (fel.empty()) continue;
        const auto värst =
            std::max_element(fel.begin(), fel.end(), [](const Fel& a, const Fel& b) { return a.mått < b.mått; });
        felaktiga.push_back({frö, fel.size(), värst->mått, värst->text, figur ? figur->inställning : std::string()});
    }
    // Settings the tool takes come out of nearly every seed.
    EXPECT_GE(ritade, frön * 9 / 10) << RitverktygNamn(verktyg).toStdString() << ": " << ritade << " av " << frön;

    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep"));
    const QString nn = QStringLiteral("%1").arg(verktyg, 2, 10, QLatin1Char('0'));
    QFile fil(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/etikettsvep/ritverktyg-") + nn + QStringLiteral(".txt"));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream ut(&fil);
    ut << "# " << RitverktygNamn(verktyg) << " figurer " << ritade << " felaktiga " << felaktiga.size() << "\n";
    for (const Felritning& f : felaktiga)
        ut << f.frö << " " << f.antal << " " << f.värst << " " << QString::fromStdString(f.första) << " | "
           << QString::fromStdString(f.inställning) << "\n";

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
    EXPECT_TRUE(felaktiga.empty()) << RitverktygNamn(verktyg).toStdString() << ": " << felaktiga.size() << " av "
                                   << ritade << " figurer felaktiga" << s.str();
}

INSTANTIATE_TEST_SUITE_P(Ritverktyg, RitverktygensEtikettsvep, testing::Range(1, kRitVerktygAntal + 1),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
}  // namespace zok::test
