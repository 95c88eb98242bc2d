// Every angle's text stands nearer its own corner than any other corner of
// its figure, read back from the recording surface as a pupil reads the
// paper: the corners are the ends where two sides meet as drawn (or where a
// side ends on another); an angle's text is a small letter or a number of
// degrees printed right after the angle's mark and not on a side, and its
// own corner is the centre of that arc (the reflex side's two arcs share
// it) or the vertex of that right-angle hook. The texts' middles are those
// of their ink. The similar triangles of topic 34 (13f, 13s, 16s) and every
// figure of the topics that mark angles, over 50 seeds at the label sweep's
// three widths, with no label left without a place.

#include "figurmomentfixtur.h"
#include "granskningsblad.h"
#include "textblack.h"

#include "core/dispatcher.h"
#include "core/figurtexter.h"
#include "core/generator.h"
#include "core/korvarden.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "topics/moment.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zok::test {
namespace {

struct Punkt {
    double x, y;
};

double Avst(Punkt a, Punkt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The corners of the drawn figure: an end shared by two lines of different
// direction, or a line's end on another line's inside, each line at least
// minst long (the short strokes of a hook, a dash or a tick make none).
std::vector<Punkt> Hörnen(const std::vector<Ritning>& logg, double minst) {
    struct L {
        Punkt a, b;
    };
    std::vector<L> l;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje &&
            std::hypot(d.x2 - d.x1, d.y2 - d.y1) >= minst)
            l.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
    constexpr double nära = 3;
    const auto riktning = [](const L& s) { return std::atan2(s.b.y - s.a.y, s.b.x - s.a.x); };
    const auto olika = [&](const L& s, const L& t) {
        const double v = std::fabs(std::remainder(riktning(s) - riktning(t), std::numbers::pi));
        return v > 0.05;
    };
    const auto påInsidan = [&](Punkt p, const L& s) {
        const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, ll = dx * dx + dy * dy;
        const double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / ll;
        if (t <= 0 || t >= 1) return false;
        return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy) < nära;
    };
    std::vector<Punkt> hörn;
    const auto lägg = [&](Punkt p) {
        if (std::none_of(hörn.begin(), hörn.end(), [&](Punkt q) { return Avst(p, q) < nära; })) hörn.push_back(p);
    };
    for (std::size_t i = 0; i < l.size(); ++i)
        for (const Punkt p : {l[i].a, l[i].b})
            for (std::size_t j = 0; j < l.size(); ++j) {
                if (i == j || !olika(l[i], l[j])) continue;
                if (Avst(p, l[j].a) < nära || Avst(p, l[j].b) < nära || påInsidan(p, l[j])) {
                    lägg(p);
                    break;
                }
            }
    return hörn;
}

struct Vinkeltext {
    QString text;
    Punkt mitt;   // the middle of its ink
    Punkt hörn;   // its own corner, as the mark before it shows
};

// What a pupil reads as an angle's name or size: a small letter (a Greek
// one too, perhaps with a digit or a prime) or a number of degrees, "37°".
// A point's capital, a side's length or word and a caption are none.
bool ÄrVinkelnamn(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (t.endsWith(QChar(0xB0))) return true;
    return t.size() <= 2 && t[0].isLower() &&
           (t.size() == 1 || t[1].isDigit() || t[1] == QLatin1Char('\'') || t[1] == QChar(0x2032));
}

// Whether a line of the figure (one at least minst long) runs through the
// ink: a side's name written on its side, not an angle's.
bool PåEnLinje(const std::vector<Ritning>& logg, const QRectF& bläck, double minst) {
    const double mx = bläck.center().x(), my = bläck.center().y();
    return std::any_of(logg.begin(), logg.end(), [&](const Ritning& d) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje) return false;
        const double dx = d.x2 - d.x1, dy = d.y2 - d.y1, ll = dx * dx + dy * dy;
        if (std::sqrt(ll) < minst) return false;
        const double t = std::clamp(((mx - d.x1) * dx + (my - d.y1) * dy) / ll, 0.0, 1.0);
        return std::hypot(mx - d.x1 - t * dx, my - d.y1 - t * dy) < bläck.height() / 2;
    });
}

// The texts printed right after an angle's mark: after an arc (not a whole
// circle), its centre; after a right angle's hook (two lines of one length
// under a twentieth of the width, the second starting where the first
// ends), the vertex that completes the hook's parallelogram. A text a side
// runs through is that side's.
std::vector<Vinkeltext> Vinkeltexterna(const std::vector<Ritning>& logg, double W) {
    std::vector<Vinkeltext> r;
    std::optional<Punkt> hörn;
    const Ritning* förra = nullptr;
    const auto längd = [](const Ritning& d) { return std::hypot(d.x2 - d.x1, d.y2 - d.y1); };
    for (const Ritning& d : logg) {
        // An opaque text's ground, drawn before it, is no mark.
        if (d.slag == Ritslag::Linje && d.form != Linjeform::Linje) continue;
        if (d.slag == Ritslag::Cirkel && d.start && d.slut) {
            hörn = Punkt{d.x1, d.y1};
        } else if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && förra &&
                   förra->slag == Ritslag::Linje && förra->form == Linjeform::Linje &&
                   std::hypot(förra->x2 - d.x1, förra->y2 - d.y1) < 1 && längd(d) < 0.05 * W &&
                   std::fabs(längd(d) - längd(*förra)) < 0.03 * längd(d)) {
            // A-Q then Q-C: the vertex is A + C - Q.
            hörn = Punkt{förra->x1 + d.x2 - d.x1, förra->y1 + d.y2 - d.y1};
        } else if (d.slag == Ritslag::Text && hörn && ÄrVinkelnamn(d.text)) {
            const QRectF b = TextensBläck(d);
            if (!PåEnLinje(logg, b, 0.06 * W)) r.push_back({d.text.trimmed(), {b.center().x(), b.center().y()}, *hörn});
            hörn.reset();
        } else {
            hörn.reset();
        }
        förra = &d;
    }
    return r;
}

// The angle texts nearer another corner than their own, as lines of text.
std::vector<std::string> Felen(const std::vector<Ritning>& logg, double W) {
    const std::vector<Punkt> hörn = Hörnen(logg, 0.06 * W);
    std::vector<std::string> fel;
    for (const Vinkeltext& v : Vinkeltexterna(logg, W)) {
        const double egen = Avst(v.mitt, v.hörn);
        for (const Punkt& h : hörn) {
            if (Avst(h, v.hörn) < 3) continue;
            if (Avst(v.mitt, h) <= egen) {
                std::ostringstream s;
                s << "\"" << v.text.toStdString() << "\" vid (" << std::lround(v.mitt.x) << ", "
                  << std::lround(v.mitt.y) << ") står " << std::lround(Avst(v.mitt, h)) << " från hörnet ("
                  << std::lround(h.x) << ", " << std::lround(h.y) << ") men " << std::lround(egen)
                  << " från sitt eget (" << std::lround(v.hörn.x) << ", " << std::lround(v.hörn.y) << ")";
                fel.push_back(s.str());
                break;
            }
        }
    }
    return fel;
}

class Vinkelnamn : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
    }
    static double Bredd(int frö) {
        static constexpr double b[] = {2700, 4200, 8700};
        return b[frö % 3];
    }
    // The faults of figure bild of the type at seed frö, with the number of
    // angle texts read.
    std::vector<std::string> Prova(int moment, int typ, char bild, int frö, int& texter) {
        GenereraMedFrö(moment, typ, frö);
        const Uppgiftsplats& p = Plats(1);
        if (!(bild == 'f' ? p.HarFigur : p.HarSvarsfigur)) return {};
        const char b[2] = {bild, 0};
        const double W = Bredd(frö);
        OplaceradeEtiketter().clear();
        RitaFigur(moment, typ, b, bild == 's' ? p.FigurParameterSvar : p.FigurParameter, 600, 900, W);
        texter += static_cast<int>(Vinkeltexterna(yta.Logg(), W).size());
        std::vector<std::string> fel = Felen(yta.Logg(), W);
        for (const QString& o : OplaceradeEtiketter()) fel.push_back("utan plats: " + o.toStdString());
        return fel;
    }
};

constexpr int kFrön = 50;

// Each of the similar triangles' figures names its four (13f, 13s) or two
// (16s) angles at every seed, and every name stands at its own corner.
TEST_F(Vinkelnamn, LikformigaTrianglarnasVinklarVidSinaHörn) {
    struct Fall {
        int typ;
        char bild;
        int vinklar;
    };
    for (const Fall f : {Fall{13, 'f', 4}, Fall{13, 's', 4}, Fall{16, 's', 2}}) {
        int texter = 0, felaktiga = 0;
        std::string första;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const std::vector<std::string> fel = Prova(34, f.typ, f.bild, frö, texter);
            if (fel.empty()) continue;
            if (felaktiga++ == 0) första = "frö " + std::to_string(frö) + ": " + fel.front();
        }
        EXPECT_EQ(texter, f.vinklar * kFrön) << "34:" << f.typ << f.bild;
        EXPECT_EQ(felaktiga, 0) << "34:" << f.typ << f.bild << " " << felaktiga << " av " << kFrön << ", " << första;
    }
}

// The same over every figure of the topics that mark angles or name
// corners: the triangles, angles, quadrilaterals, circles and solids.
TEST_F(Vinkelnamn, VarjeVinkeltextVidSittHörn) {
    for (const int moment : {29, 30, 31, 33, 34, 40, 41, 42, 62}) {
        const Momentgenerator* g = Momentgeneratorn(moment);
        if (!g) continue;
        for (int typ = 1; typ <= Moment().AntalIMomentet[moment]; ++typ) {
            const Rutt* rutt = g->Rutter().Hitta(typ);
            if (!rutt) continue;
            for (const char bild : {'f', 's'}) {
                if (!(bild == 'f' ? rutt->fråga : rutt->svar)) continue;
                int texter = 0, felaktiga = 0;
                std::string första;
                for (int frö = 1; frö <= kFrön; ++frö) {
                    std::vector<std::string> fel;
                    try {
                        fel = Prova(moment, typ, bild, frö, texter);
                    } catch (const std::exception&) {
                        continue;   // the label sweep reports a figure that throws
                    }
                    if (fel.empty()) continue;
                    if (felaktiga++ == 0) första = "frö " + std::to_string(frö) + ": " + fel.front();
                }
                // 34:16f seed 18: the length "10,2" by side d fits there
                // only in type under 6 points, which no pupil reads; in a
                // readable size the rule finds it no free place (the label
                // sweep holds the same exception).
                const int tillåtna = moment == 34 && typ == 16 && bild == 'f' ? 1 : 0;
                EXPECT_EQ(felaktiga, tillåtna) << moment << ":" << typ << bild << " " << felaktiga << " av " << kFrön
                                        << " (" << texter << " vinkeltexter), " << första;
            }
        }
    }
}

// The check itself: a drawn triangle with its angle marked and named at
// its own corner passes; the name moved to the neighbouring corner fails,
// and so does one standing just past the middle line between the two
// corners, while one just short of it passes.
TEST_F(Vinkelnamn, KontrollenHittarPlanteratFel) {
    // The letter "a" in the surface's type with its ink's middle at (x, y).
    const auto skrivA = [&](double x, double y) {
        Ritning r;
        r.slag = Ritslag::Text;
        r.text = QStringLiteral("a");
        r.läge = yta.Läge();
        const QRectF b = TextensBläck(r);
        yta.SetCurrentX(x - b.center().x());
        yta.SetCurrentY(y - b.center().y());
        yta.Print(r.text);
    };
    const auto rita = [&](double tx, double ty) {
        yta.TömLogg();
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(12);
        yta.Line(1000, 3000, 4000, 3000);
        yta.LineTill(2500, 1000);
        yta.LineTill(1000, 3000);
        // The arc at (1000, 3000) between the base and the side up to the top.
        yta.Circle(1000, 3000, 300, std::nullopt, 0.0, std::atan2(2000.0, 1500.0));
        skrivA(tx, ty);
    };
    rita(1450, 2800);
    ASSERT_EQ(Vinkeltexterna(yta.Logg(), 3000).size(), 1u);
    EXPECT_EQ(Hörnen(yta.Logg(), 300).size(), 3u);
    EXPECT_TRUE(Felen(yta.Logg(), 3000).empty());
    // At the next corner (4000, 3000), as the arc's text moved there.
    rita(3550, 2800);
    EXPECT_EQ(Felen(yta.Logg(), 3000).size(), 1u);
    // The middle line between (1000, 3000) and (4000, 3000) is x = 2500.
    rita(2502, 2900);
    EXPECT_EQ(Felen(yta.Logg(), 3000).size(), 1u);
    rita(2498, 2900);
    EXPECT_TRUE(Felen(yta.Logg(), 3000).empty());
    // A right angle's hook at (1000, 3000) with its text: the vertex is
    // read from the hook.
    yta.TömLogg();
    yta.Line(1000, 3000, 4000, 3000);
    yta.LineTill(1000, 500);
    yta.LineTill(1000, 3000);
    yta.Line(1100, 3000, 1100, 2900);
    yta.LineTill(1000, 2900);
    yta.SetCurrentX(3400);
    yta.SetCurrentY(2500);
    yta.Print(QStringLiteral("v"));
    ASSERT_EQ(Vinkeltexterna(yta.Logg(), 3000).size(), 1u);
    EXPECT_NEAR(Vinkeltexterna(yta.Logg(), 3000)[0].hörn.x, 1000, 0.01);
    EXPECT_NEAR(Vinkeltexterna(yta.Logg(), 3000)[0].hörn.y, 3000, 0.01);
    EXPECT_EQ(Felen(yta.Logg(), 3000).size(), 1u);
    // A side's letter written on the side after the hook is no angle's.
    yta.TömLogg();
    yta.Line(1000, 3000, 4000, 3000);
    yta.Line(1100, 3000, 1100, 2900);
    yta.LineTill(1000, 2900);
    skrivA(2500, 3000);
    EXPECT_TRUE(Vinkeltexterna(yta.Logg(), 3000).empty());
}

// A review sheet of the similar triangles, 13f, 13s and 16s, at seeds 1 to
// 10 and the sweep's widths, each square drawn the same size on
// artefakter/vinkelnamn.png (-<ZOK_VINKELNAMN_BLAD>.png for a sheet kept
// beside it), with the faults found under it.
TEST_F(Vinkelnamn, Granskningsblad) {
    struct Fall {
        int typ;
        char bild;
    };
    constexpr int ruta = 600, textrad = 26, mellan = 20, frön = 10;
    const std::vector<Fall> fall = {{13, 'f'}, {13, 's'}, {16, 's'}};
    QImage blad(mellan + frön * (ruta + mellan), mellan + static_cast<int>(fall.size()) * (ruta + 2 * textrad + mellan),
                QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(14);
    målare.setFont(liten);
    for (std::size_t i = 0; i < fall.size(); ++i)
        for (int frö = 1; frö <= frön; ++frö) {
            int texter = 0;
            const std::vector<std::string> fel = Prova(34, fall[i].typ, fall[i].bild, frö, texter);
            const Uppgiftsplats& p = Plats(1);
            const double b = Bredd(frö), m = b / 20;
            const QImage bild = granskning::RitadIRuta(b, m, ruta, [&] {
                const char namn[2] = {fall[i].bild, 0};
                const QString data = fall[i].bild == 's' ? p.FigurParameterSvar : p.FigurParameter;
                KörUppgift(34, static_cast<Byte>(fall[i].typ), 1, false, QString::fromLatin1(namn), data, data,
                           static_cast<float>(b));
            });
            const int x = mellan + (frö - 1) * (ruta + mellan);
            const int y = mellan + static_cast<int>(i) * (ruta + 2 * textrad + mellan);
            målare.drawImage(QRect(x, y, ruta, ruta), bild);
            målare.setPen(Qt::black);
            målare.drawText(x, y + ruta + textrad - 8,
                            QStringLiteral("34:%1%2 frö %3 bredd %4").arg(fall[i].typ).arg(QChar::fromLatin1(fall[i].bild)).arg(frö).arg(b));
            målare.setPen(fel.empty() ? Qt::darkGreen : Qt::red);
            målare.drawText(x, y + ruta + 2 * textrad - 8,
                            målare.fontMetrics().elidedText(fel.empty() ? QStringLiteral("rätt hörn")
                                                                        : QString::fromStdString(fel.front()),
                                                            Qt::ElideRight, ruta));
        }
    målare.end();
    const QString namn = qEnvironmentVariableIsSet("ZOK_VINKELNAMN_BLAD")
                             ? QStringLiteral("-") + qEnvironmentVariable("ZOK_VINKELNAMN_BLAD")
                             : QString();
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/vinkelnamn") + namn + QStringLiteral(".png")));
}

}  // namespace
}  // namespace zok::test
