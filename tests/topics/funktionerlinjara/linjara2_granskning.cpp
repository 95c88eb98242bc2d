// The figures of types 33, 40 and 52 of topic 21 on the recording surface:
// the line of the slot's data is drawn (52: both lines, perpendicular),
// 40's crosses are grid crossings on the line, the ink stays inside the
// square, position and line width are given back, and damaged data draws
// nothing. And a review sheet, kept as artefakter/linjara-2.png.

#include "topics/funktionerlinjara/funktionerlinjara.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <set>

namespace zok::test {
namespace {

struct Figurslag {
    int typ;
    const char* bild;
};
constexpr Figurslag kSlag[] = {{33, "s"}, {40, "f"}, {40, "s"}, {52, "s"}};

void RitaFigur(int typ, const char* bild, const Uppgiftsplats& u, float b) {
    KörUppgift(21, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), u.FigurParameter,
               u.FigurParameterSvar, b);
}

// The slopes of the lines the data stands for; all but 52's pass through m.
std::vector<double> Lutningar(int typ, const QString& data, double& m) {
    const QStringList f = QString(data).replace(u',', u'.').split(QStringLiteral("£"));
    // value(1) gives an empty string when the field is absent, which reads as 0 instead of an
    // index out of range.
    m = typ == 52 ? 0 : f.value(1).toDouble();
    if (typ == 52) return {f.value(0).toDouble(), f.value(1).toDouble()};
    return {f.value(0).toDouble()};
}

class Linjarafigur2 : public Momentfixtur {};

TEST_F(Linjarafigur2, LinjernaOchKryssen) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& f : kSlag) {
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats u = GenereraMedFrö(21, f.typ, frö);
            const std::string vem = "typ " + std::to_string(f.typ) + f.bild + " frö " + std::to_string(frö);
            double m = 0;
            const auto k = Lutningar(f.typ, f.bild[0] == 'f' ? u.FigurParameter : u.FigurParameterSvar, m);
            // Slopes of perpendicular lines multiply to -1, as 2 and -0.5 do; the tolerance leaves
            // room for decimals.
            if (f.typ == 52) {
                EXPECT_NEAR(k[0] * k[1], -1, 1e-5) << vem;
            }
            // Two sizes, so that a length that does not scale with b shows up in at least one of
            // them.
            for (const float b : {1500.f, 9000.f}) {
                constexpr double X0 = 400, Y0 = 600;
                // The surface is shared by every pass; without emptying the log, strokes of the
                // previous figure would be counted again.
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                RitaFigur(f.typ, f.bild, u, b);
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem << " " << b;
                // From surface units to the grid, which spans -6 to 6 across the square. With b =
                // 1500, px 400 gives -6, 1150 gives 0 and 1900 gives 6. Y is turned round because
                // the surface grows downwards: py 600 gives 6.
                const auto X = [&](double px) { return (px - X0) / b * 12 - 6; };
                const auto Y = [&](double py) { return 6 - (py - Y0) / b * 12; };
                std::vector<int> bitar(k.size(), 0);
                std::set<std::pair<long, long>> kryss;
                for (const Ritning& d : yta.Logg()) {
                    if (d.slag != Ritslag::Linje) continue;
                    const double l = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
                    const double mx = X((d.x1 + d.x2) / 2), my = Y((d.y1 + d.y2) / 2);
                    // A cross arm is recognised by its length alone, the diagonal of a small
                    // square with side 0.03·b: about 63.6 units when b is 1500.
                    if (f.typ == 40 && std::fabs(l - 0.03 * std::sqrt(2.0) * b) < 1) {
                        EXPECT_NEAR(mx, std::round(mx), 1e-3) << vem;
                        EXPECT_NEAR(my, std::round(my), 1e-3) << vem;
                        EXPECT_NEAR(my, k[0] * mx + m, 1e-3) << vem;
                        // Both arms of a cross share a centre, so the set counts crosses and not
                        // strokes.
                        kryss.insert({std::lround(mx), std::lround(my)});
                        continue;
                    }
                    // Only short strokes can be pieces of the line, under 45 units when b is 1500.
                    // Upright ones are dropped before the slope below divides by their width.
                    if (l >= 0.03 * b || std::fabs(d.x2 - d.x1) < 1e-9) continue;
                    // The minus sign undoes the downward y of the surface, so that a rising line
                    // gets a positive slope.
                    const double s = -(d.y2 - d.y1) / (d.x2 - d.x1);
                    // The slope tolerance grows with steepness: 0.001 up to slope 1, 0.005 at
                    // slope 5. Short strokes that match no slope are passed over. For 52 each
                    // piece counts towards the line it matches, and with m = 0 both lines are held
                    // to the origin.
                    for (std::size_t i = 0; i < k.size(); ++i)
                        if (std::fabs(s - k[i]) < 1e-3 * std::max(1.0, std::fabs(k[i]))) {
                            ++bitar[i];
                            EXPECT_NEAR(my, k[i] * mx + m, 0.01) << vem;
                        }
                }
                // Each line must consist of more than 20 short pieces; a line drawn as one long
                // stroke would fail here.
                for (int n : bitar) EXPECT_GT(n, 20) << vem;
                // The answer figure of 40 has exactly two crosses, one of them on the y axis at m;
                // the other kinds have none.
                if (f.typ == 40 && f.bild[0] == 's') {
                    EXPECT_EQ(kryss.size(), 2u) << vem;
                    EXPECT_TRUE(kryss.count({0, std::lround(m)})) << vem;
                } else {
                    EXPECT_TRUE(kryss.empty()) << vem;
                }
            }
        }
    }
}

TEST_F(Linjarafigur2, AndraPunktenIFacitfiguren) {
    // k 4, m 2: m + k is 6, so the point one step to the left; k -0,25, m 3: four steps left.
    InspelningsYta yta;
    MedUt ut(yta);
    // Each row holds the data and the cross expected beside the one at (0, m). For "0,5£-4" two
    // steps right raise the line by 1, from -4 to -3, which gives (2, -3).
    for (const auto& [data, x, y] : std::vector<std::tuple<const char*, long, long>>{
             {"4£2", -1, -2}, {"-0,25£3", -4, 4}, {"1£4", 1, 5}, {"0,5£-4", 2, -3}}) {
        yta.TömLogg();
        Uppgiftsplats u;
        u.FigurParameterSvar = QString::fromUtf8(data);
        constexpr float b = 3000;
        // With the corner at 0 the conversion below needs no offset: a centre at (1250, 2000) with
        // b = 3000 becomes (-1, -2).
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        RitaFigur(40, "s", u, b);
        std::set<std::pair<long, long>> kryss;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Linje && std::fabs(std::hypot(d.x2 - d.x1, d.y2 - d.y1) - 0.03 * std::sqrt(2.0) * b) < 1)
                kryss.insert({std::lround((d.x1 + d.x2) / 2 / b * 12 - 6), std::lround(6 - (d.y1 + d.y2) / 2 / b * 12)});
        EXPECT_TRUE(kryss.count({x, y})) << data;
        EXPECT_EQ(kryss.size(), 2u) << data;
    }
}

TEST_F(Linjarafigur2, SkadadeDataRitarIngenting) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& f : kSlag)
        for (const char* data : {"", "£", " 2", "£3", "1£"}) {
            yta.TömLogg();
            Uppgiftsplats u;
            // Both fields get the damaged text, so neither the question figure nor the answer
            // figure can find usable data in the other one.
            u.FigurParameter = u.FigurParameterSvar = QString::fromUtf8(data);
            RitaFigur(f.typ, f.bild, u, 3000);
            EXPECT_TRUE(yta.Logg().empty()) << f.typ << f.bild << " «" << data << "»";
        }
}

TEST_F(Linjarafigur2, Granskningsblad) {
    constexpr double sida = 3000, mellan = 500, marg = 500;
    constexpr int perRad = 4, rader = 2;
    BildYta yta(2 * marg + perRad * (sida + mellan), 2 * marg + rader * (sida + 2 * mellan), 96);
    MedUt ut(yta);
    // Every kind appears twice, one below the other, with different seeds: cells 1 and 5 are both
    // kSlag[1], with seeds 4 and 8.
    for (int i = 0; i < perRad * rader; ++i) {
        const Figurslag& f = kSlag[i % perRad];
        const Uppgiftsplats u = GenereraMedFrö(21, f.typ, 3 + i);
        // Columns are 3500 apart and rows 4000, the extra leaving room for the label. Cell 5
        // starts at x = 4000, y = 4500.
        const double x = marg + (i % perRad) * (sida + mellan), y = marg + (i / perRad) * (sida + 2 * mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + sida + 60);
        yta.Print(Txt(f.typ, f.bild, ": ", f.bild[0] == 'f' ? u.FigurParameter : u.FigurParameterSvar));
        // Printing the label used the current position, which is also the figure's corner, so it
        // has to be set again.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        RitaFigur(f.typ, f.bild, u, static_cast<float>(sida));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // Saving an image does not create directories, so the path is made first.
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/linjara-2.png")));
}

}  // namespace
}  // namespace zok::test
