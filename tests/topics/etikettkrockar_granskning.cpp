// Labels on figures read back from the recording surface with the real
// metrics: over many seeds no label overlaps another label, and no label is
// crossed by a line of the figure it does not name (a length may
// lie on the one line it is written on). The figures: topic 62 exercise 3,
// topic 29 exercises 7 and 36 (question and answer), topic 51 exercise 18,
// topic 8 exercise 23's answer, topic 22 exercises 17 and 18. Review sheets
// of them go to artefakter/etiketter-<topic>.png.

#include "figurmomentfixtur.h"
#include "granskningsblad.h"
#include "textblack.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test {
namespace {

struct Ruta {
    double x0, y0, x1, y1;
    QString text;
};

struct Sträcka {
    double x1, y1, x2, y2;
    double halv = 0;   // half the stroke, in twips
};

// Whether the stroke runs into the box: the segment through the box grown by
// half the stroke and shrunk by a twip (a stroke that only touches a
// label's edge does not cross it).
bool GårIgenom(const Ruta& r, const Sträcka& s) {
    const double x0 = r.x0 - s.halv + 1, y0 = r.y0 - s.halv + 1, x1 = r.x1 + s.halv - 1, y1 = r.y1 + s.halv - 1;
    if (x1 <= x0 || y1 <= y0) return false;
    // Sample the segment finely: boxes are tens of twips, segments at most a
    // few thousand.
    const double l = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int n = std::max(2, static_cast<int>(l / 2));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
        if (x > x0 && x < x1 && y > y0 && y < y1) return true;
    }
    return false;
}

// The distance from a point to the whole line through the segment.
double AvståndTillLinjen(double px, double py, const Sträcka& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::hypot(dx, dy);
    if (l == 0) return std::hypot(px - s.x1, py - s.y1);
    return std::abs((px - s.x1) * dy - (py - s.y1) * dx) / l;
}

double Avstånd(double px, double py, const Sträcka& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

class Etikettkrockar : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        yta.SättMätare([](const QString& text, const Ritläge& l) {
            const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
            return Textmått{m.bredd, m.höjd()};
        });
    }

    // Every printed text with ink, as what it covers on the paper: an opaque
    // text its whole box (its background hides what lies under it), a
    // transparent one the box of its ink, both without the blanks before
    // and after its characters.
    std::vector<Ruta> Etiketter() const {
        std::vector<Ruta> r;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Text) continue;
            const QString t = d.text.trimmed();
            if (t.isEmpty()) continue;
            const qsizetype före = d.text.indexOf(t);
            const auto mått = [&](const QString& s) {
                return MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, s);
            };
            const double x = d.x1 + (före > 0 ? mått(d.text.left(före)).bredd : 0.0);
            const Typsnittsmått m = mått(t);
            if (!d.läge.genomskinligText) {
                r.push_back({x, d.y1, x + m.bredd, d.y1 + m.höjd(), t});
                continue;
            }
            const QRectF bläck = TextensBläck(d);
            r.push_back({bläck.left(), bläck.top(), bläck.right(), bläck.bottom(), t});
        }
        return r;
    }
    // The lines drawn (outlined boxes as their four sides, a text's opaque
    // background not at all) and the circles and
    // arcs as chords of five degrees.
    std::vector<Sträcka> Linjer() const {
        std::vector<Sträcka> r;
        for (const Ritning& d : yta.Logg()) {
            const double h = 0.5 * d.läge.linjebredd * yta.TwipsPerPunkt();
            if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) {
                r.push_back({d.x1, d.y1, d.x2, d.y2, h});
            } else if (d.slag == Ritslag::Linje && d.form == Linjeform::Ruta) {
                r.push_back({d.x1, d.y1, d.x2, d.y1, h});
                r.push_back({d.x2, d.y1, d.x2, d.y2, h});
                r.push_back({d.x2, d.y2, d.x1, d.y2, h});
                r.push_back({d.x1, d.y2, d.x1, d.y1, h});
            } else if (d.slag == Ritslag::Cirkel) {
                constexpr double kVarv = 2 * std::numbers::pi;
                double a = d.start ? std::abs(*d.start) : 0, b = d.slut ? std::abs(*d.slut) : kVarv;
                if (b <= a) b += kVarv;
                const int n = std::max(2, static_cast<int>(std::ceil((b - a) / (kVarv / 72))));
                for (int i = 0; i < n; ++i) {
                    const double t0 = a + (b - a) * i / n, t1 = a + (b - a) * (i + 1) / n;
                    r.push_back({d.x1 + d.radie * std::cos(t0), d.y1 - d.radie * std::sin(t0),
                                 d.x1 + d.radie * std::cos(t1), d.y1 - d.radie * std::sin(t1), h});
                }
            }
        }
        return r;
    }

    // The faults of one drawing: overlapping labels, and labels crossed by
    // lines. namnger(label) tells whether a label may lie on the one line
    // nearest its middle (a length on its side).
    template <class Namnger>
    static std::vector<std::string> Fel(const std::vector<Ruta>& etiketter, const std::vector<Sträcka>& linjer,
                                        Namnger namnger) {
        std::vector<std::string> fel;
        for (std::size_t i = 0; i < etiketter.size(); ++i)
            for (std::size_t j = i + 1; j < etiketter.size(); ++j) {
                const Ruta &a = etiketter[i], &b = etiketter[j];
                const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                if (dx > 1 && dy > 1)
                    fel.push_back("\"" + a.text.toStdString() + "\" över \"" + b.text.toStdString() + "\"");
            }
        for (const Ruta& e : etiketter) {
            const double mx = (e.x0 + e.x1) / 2, my = (e.y0 + e.y1) / 2;
            std::size_t egen = linjer.size();
            if (namnger(e)) {
                double bäst = 1e300;
                for (std::size_t k = 0; k < linjer.size(); ++k)
                    if (GårIgenom(e, linjer[k]) && Avstånd(mx, my, linjer[k]) < bäst) {
                        bäst = Avstånd(mx, my, linjer[k]);
                        egen = k;
                    }
            }
            for (std::size_t k = 0; k < linjer.size(); ++k) {
                if (k == egen) continue;
                // A line drawn in short pieces (a dashed or sampled line)
                // counts once: pieces along the own line are the own line.
                if (egen < linjer.size() && AvståndTillLinjen(linjer[k].x1, linjer[k].y1, linjer[egen]) < 1 &&
                    AvståndTillLinjen(linjer[k].x2, linjer[k].y2, linjer[egen]) < 1)
                    continue;
                if (GårIgenom(e, linjer[k])) {
                    std::ostringstream s;
                    s << "\"" << e.text.toStdString() << "\" korsas av " << linjer[k].x1 << "," << linjer[k].y1
                      << " - " << linjer[k].x2 << "," << linjer[k].y2;
                    fel.push_back(s.str());
                    break;
                }
            }
        }
        return fel;
    }

    struct Fall {
        int moment, typ;
        const char* bild;
    };
    // Draws the figure of each seed at each width and hands labels and
    // lines to prov, which gives the faults; the first few are reported.
    template <class Prov>
    void Svep(const Fall& f, int frön, Prov prov) {
        int felaktiga = 0;
        std::string första;
        for (double W : {2700.0, 4200.0, 8700.0})
            for (int frö = 1; frö <= frön; ++frö) {
                GenereraMedFrö(f.moment, f.typ, frö);
                const Uppgiftsplats& p = Plats(1);
                const QString data = QString::fromLatin1(f.bild) == QStringLiteral("s") ? p.FigurParameterSvar
                                                                                        : p.FigurParameter;
                RitaFigur(f.moment, f.typ, f.bild, data, 600, 900, W);
                const std::vector<std::string> fel = prov(Etiketter(), Linjer(), W);
                if (fel.empty()) continue;
                if (++felaktiga <= 3) första += "\n  bredd " + std::to_string(W) + " frö " + std::to_string(frö) +
                                               ": " + fel.front() + " (" + std::to_string(fel.size()) + " fel)";
            }
        EXPECT_EQ(felaktiga, 0) << "moment " << f.moment << " uppgift " << f.typ << f.bild << första;
    }
};

bool ÄrTal(const Ruta& e) {
    return !e.text.isEmpty() && std::all_of(e.text.begin(), e.text.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-');
    });
}

bool ÄrLängd(const Ruta& e) {
    return std::any_of(e.text.begin(), e.text.end(), [](QChar c) { return c.isDigit(); }) &&
           !e.text.contains(QChar(0x00B0));
}

TEST_F(Etikettkrockar, GeometriFigurerna) {
    // Lengths (numbers without a degree sign) lie on their side or their
    // dimension line; corner letters, angle texts, "Enhet dm" on nothing.
    const auto prov = [](const std::vector<Ruta>& e, const std::vector<Sträcka>& l, double) {
        return Fel(e, l, ÄrLängd);
    };
    for (const Fall f : {Fall{62, 3, "f"}, Fall{62, 1, "f"}, Fall{62, 5, "f"}, Fall{29, 7, "f"}, Fall{29, 36, "f"},
                         Fall{29, 36, "s"}}) {
        SCOPED_TRACE(testing::Message() << f.moment << "/" << f.typ << f.bild);
        Svep(f, 60, prov);
    }
}

TEST_F(Etikettkrockar, HistogrammetsAxeltexter) {
    // Every text (heading, axis texts, scale numbers) clear of the others
    // and of every line and bar; a scale number may touch its own tick.
    const auto prov = [](const std::vector<Ruta>& e, const std::vector<Sträcka>& l, double) {
        return Fel(e, l, ÄrTal);
    };
    Svep({51, 18, "f"}, 60, prov);
}

TEST_F(Etikettkrockar, NormalkurvansProcenttal) {
    // The percentages between the standard deviations' lines: clear of each
    // other, of the vertical lines and of the axis.
    const auto prov = [](const std::vector<Ruta>& e, const std::vector<Sträcka>& l, double W) {
        std::vector<Ruta> procent;
        for (const Ruta& r : e)
            if (r.text.contains(QLatin1Char('%'))) procent.push_back(r);
        std::vector<Sträcka> lodräta;
        for (const Sträcka& s : l)
            if (s.x1 == s.x2 || std::abs(s.x2 - s.x1) > 0.9 * W) lodräta.push_back(s);
        std::vector<std::string> fel = Fel(procent, lodräta, [](const Ruta&) { return false; });
        if (procent.size() != 8) fel.push_back("procenttal: " + std::to_string(procent.size()));
        return fel;
    };
    Svep({8, 23, "s"}, 10, prov);
}

TEST_F(Etikettkrockar, KoordinatsystemetsSkaltal) {
    // Scale numbers and axis letters clear of each other and of the axes
    // (the heavy lines across the square), an axis letter but at its own
    // axis; the grid lies under the numbers.
    for (const Fall f : {Fall{22, 17, "f"}, Fall{22, 18, "f"}, Fall{22, 19, "f"}}) {
        SCOPED_TRACE(testing::Message() << f.moment << "/" << f.typ);
        Svep(f, 60, [this](const std::vector<Ruta>& e, const std::vector<Sträcka>&, double W) {
            std::vector<Sträcka> axlar;
            for (const Ritning& d : yta.Logg())
                if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.läge.linjebredd >= 2 &&
                    std::hypot(d.x2 - d.x1, d.y2 - d.y1) > 0.5 * W)
                    axlar.push_back({d.x1, d.y1, d.x2, d.y2, 0.5 * d.läge.linjebredd * yta.TwipsPerPunkt()});
            // The axis letters stand at their axes.
            std::vector<std::string> fel = Fel(e, axlar, [](const Ruta& r) {
                return r.text == QStringLiteral("x") || r.text == QStringLiteral("y");
            });
            if (axlar.size() != 2) fel.push_back("axlar: " + std::to_string(axlar.size()));
            return fel;
        });
    }
}

// Review sheets: a few seeds of each figure with the real fonts.
TEST_F(Etikettkrockar, Granskningsblad) {
    const auto blad = [&](int moment, std::initializer_list<std::pair<int, const char*>> typer, int frön) {
        std::vector<granskning::Ruta> rutor;
        for (const auto& [typ, bild] : typer)
            for (int frö = 1; frö <= frön; ++frö) {
                GenereraMedFrö(moment, typ, frö);
                const Uppgiftsplats& p = Plats(1);
                const bool svar = QString::fromLatin1(bild) == QStringLiteral("s");
                const QString data = svar ? p.FigurParameterSvar : p.FigurParameter;
                rutor.push_back({typ, bild, data, Txt(typ, bild, " frö ", frö)});
            }
        granskning::RitaGranskningsblad(moment, rutor, Txt("etiketter-", moment, ".png"));
    };
    blad(62, {{3, "f"}, {1, "f"}, {5, "f"}}, 4);
    blad(29, {{7, "f"}, {36, "f"}, {36, "s"}}, 6);
    blad(51, {{18, "f"}}, 6);
    blad(8, {{23, "s"}}, 3);
    blad(22, {{17, "f"}, {18, "f"}}, 6);
}

}  // namespace
}  // namespace zok::test
