// The figures of topic 21 on the recording surface: every cross stands on a
// grid crossing of the drawn line, the line has the slope the slot's data
// gives, the ink stays inside the square, and the position and line width
// are given back; damaged data draws nothing. And a review sheet of every
// figure kind, drawn with the real fonts, kept as artefakter/linjara-1.png.

#include "topics/funktionerlinjara/funktionerlinjara.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/dialoger.h"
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
    const char* bild;   // "f" question figure, "s" answer figure
};
constexpr Figurslag kSlag[] = {{9, "s"},  {10, "s"}, {11, "s"}, {17, "f"}, {17, "s"}, {18, "f"}, {18, "s"},
                               {19, "s"}, {20, "s"}, {21, "s"}, {22, "s"}, {26, "s"}};

void RitaFigur(int typ, const char* bild, const Uppgiftsplats& u, float b) {
    KörUppgift(21, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), u.FigurParameter,
               u.FigurParameterSvar, b);
}

// The slope and intercept the figure data stands for.
std::pair<double, double> Linjen(int typ, const Figurdata& d) {
    // Figurdata counts its fields from 1, and the meaning of the fields depends on the type.
    switch (typ) {
    case 9: case 10: case 11: return {d.Tal(1), d.Tal(2)};
    case 21: return {d.Tal(1), 0};
    // The data of 22 holds only the slope, so the intercept is derived from it: slope 2 gives -3,
    // slope -2 gives 3, and slopes from -1 to 1 give 0.
    case 22: return {d.Tal(1), d.Tal(1) > 1 ? -3 : d.Tal(1) < -1 ? 3 : 0};
    default: {
        // Two points x1, y1, x2, y2, which must differ in x. The points (1, 2) and (3, 6) give
        // slope 2 and intercept 2 - 1·2 = 0.
        const double k = (d.Tal(4) - d.Tal(2)) / (d.Tal(3) - d.Tal(1));
        return {k, d.Tal(2) - d.Tal(1) * k};
    }
    }
}

class Linjarafigur : public Momentfixtur {};

TEST_F(Linjarafigur, KryssenPåLinjensRutnätspunkter) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& f : kSlag) {
        for (int frö = 1; frö <= 25; ++frö) {
            const Uppgiftsplats u = GenereraMedFrö(21, f.typ, frö);
            const std::string vem = "typ " + std::to_string(f.typ) + f.bild + " frö " + std::to_string(frö);
            // When the answer data is empty the line is taken from the question data, so question
            // and answer figures are measured by the same rule.
            const auto [k, m] = Linjen(f.typ, Figurdata(u.FigurParameterSvar.isEmpty() ? u.FigurParameter
                                                                                         : u.FigurParameterSvar));
            for (const float b : {1500.f, 9000.f}) {
                constexpr double X0 = 400, Y0 = 600;
                yta.TömLogg();
                // Known width and position are set before drawing, so that the three checks after
                // it can tell whether the figure put them back.
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                RitaFigur(f.typ, f.bild, u, b);
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem << " " << b;
                // The square is 12 grid units wide. With b = 9000 one unit is 750, so px 4900 lies
                // at x = 0.
                const auto X = [&](double px) { return (px - X0) / b * 12 - 6; };
                const auto Y = [&](double py) { return 6 - (py - Y0) / b * 12; };
                int linjebitar = 0;
                std::set<std::pair<long, long>> kryss;
                for (const Ritning& d : yta.Logg()) {
                    if (d.slag != Ritslag::Linje) continue;
                    const double l = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
                    const double mx = X((d.x1 + d.x2) / 2), my = Y((d.y1 + d.y2) / 2);
                    if (std::fabs(l - 0.03 * std::sqrt(2.0) * b) < 1) {
                        // A cross arm: its centre is a grid crossing on the line.
                        EXPECT_NEAR(mx, std::round(mx), 1e-3) << vem;
                        // Type 10's half slopes put every other point half a square up.
                        const double steg = f.typ == 10 ? 2 : 1;
                        // Doubling y before the rounding lets 2.5 pass for type 10, while the
                        // other types must hit whole numbers.
                        EXPECT_NEAR(my * steg, std::round(my * steg), 1e-3) << vem;
                        EXPECT_NEAR(my, k * mx + m, 1e-3) << vem;
                        // y is stored doubled so that half values keep their own whole key: 2.5 is
                        // kept as 5. The expected set further down uses the same doubling.
                        kryss.insert({std::lround(mx), std::lround(2 * my)});
                    } else if (l < 0.03 * b && std::fabs(d.x2 - d.x1) > 1e-9 &&
                               std::fabs(-(d.y2 - d.y1) / (d.x2 - d.x1) - k) < 1e-3 * std::max(1.0, std::fabs(k))) {
                        // A piece of the line (ticks and arrow heads have other slopes).
                        ++linjebitar;
                        EXPECT_NEAR(my, k * mx + m, 0.01) << vem;
                    }
                }
                EXPECT_GT(linjebitar, 20) << vem;
                // For 9 to 11 the crosses are worked out from the line itself, one for each whole
                // x strictly inside the square. Slope 2 and intercept 1 give x from -3 to 2, thus
                // six crosses.
                if (f.typ <= 11) {
                    std::set<std::pair<long, long>> väntade;
                    for (long x = -6; x <= 6; ++x)
                        // A cross on the edge of the square is clipped: only whole ones are counted.
                        if (std::fabs(k * x + m) < 6 && std::abs(x) < 6) väntade.insert({x, std::lround(2 * (k * x + m))});
                    // Comparing whole sets catches both a missing cross and one too many.
                    EXPECT_EQ(kryss, väntade) << vem;
                } else if (f.bild[0] == 's' && f.typ != 21 && f.typ != 22) {
                    // The remaining answer figures, 17 to 20 and 26, mark the two points of the
                    // data.
                    const Figurdata d(u.FigurParameterSvar.isEmpty() ? u.FigurParameter : u.FigurParameterSvar);
                    std::size_t inne = 0;
                    // i is the field of a point's x and i + 1 that of its y. A point on the edge,
                    // such as (6, 1), adds nothing to the count.
                    for (int i : {1, 3}) inne += std::fabs(d.Tal(i)) < 6 && std::fabs(d.Tal(i + 1)) < 6;
                    EXPECT_EQ(kryss.size(), inne) << vem;
                } else {
                    EXPECT_TRUE(kryss.empty()) << vem;
                }
            }
        }
    }
}

TEST_F(Linjarafigur, SkadadeDataRitarIngenting) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& f : kSlag)
        for (const char* data : {"", "£", " 1£ 1£ 1£ 5", " 2"}) {
            // The line figures read "k£m", 21 and 22 "k" alone, the others two points.
            const QString t = QString::fromUtf8(data);
            // Some texts are damaged for one kind and usable for another. " 1£ 1£ 1£ 5" starts
            // with a good k and m for 9 to 11, but as two points it is (1, 1) and (1, 5), which
            // have no slope. For 21 and 22 only the empty text and the lone "£" remain.
            if ((f.typ <= 11 && t.count(u'£') == 3) || ((f.typ == 21 || f.typ == 22) && t.size() > 1)) continue;
            yta.TömLogg();
            Uppgiftsplats u;
            u.FigurParameter = u.FigurParameterSvar = QString::fromUtf8(data);
            RitaFigur(f.typ, f.bild, u, 3000);
            EXPECT_TRUE(yta.Logg().empty()) << f.typ << f.bild << " «" << data << "»";
        }
}

// Counts the beeps.
class Pipräknare : public Dialoger {
public:
    Svar Meddelande(const QString&, Knappar, const QString&) override { return Svar::OK; }
    std::optional<QString> Inmatning(const QString&, const QString&, const QString&) override { return {}; }
    void Pip() override { ++pip; }
    int pip = 0;
};

TEST_F(Linjarafigur, Typ17PiparVidTommaData) {
    InspelningsYta yta;
    MedUt ut(yta);
    Pipräknare p;
    // The earlier dialogs are kept and put back before the checks, because p lives on the stack
    // and must not stay installed after the test.
    Dialoger* förra = SättDialoger(&p);
    Uppgiftsplats tom;
    for (const char* bild : {"f", "s"}) {
        RitaFigur(17, bild, tom, 3000);
        RitaFigur(18, bild, tom, 3000);
    }
    SättDialoger(förra);
    // The total over all four calls, the question and answer figures of both 17 and 18.
    EXPECT_EQ(p.pip, 2);
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Linjarafigur, Svarsfigur10SkriverInteIPlatsen) {
    InspelningsYta yta;
    MedUt ut(yta);
    // före is a copy, so the answer text it holds stays as it was even if drawing changes the
    // slot.
    const Uppgiftsplats före = GenereraMedFrö(21, 10, 3);
    RitaFigur(10, "s", före, 3000);
    EXPECT_EQ(Plats(1).Svarstext, före.Svarstext);
    // These two are held against fixed values and not against före.
    EXPECT_EQ(Plats(1).Skrivrader, 0);
    EXPECT_EQ(Plats(1).SkärmFaktor, 11);
}

TEST_F(Linjarafigur, Granskningsblad) {
    constexpr double sida = 3000, mellan = 500, marg = 500;
    constexpr int perRad = 4;
    constexpr int antal = static_cast<int>(std::size(kSlag));
    // Rounds up so that a partly filled row still gets space: 12 kinds make 3 rows, 13 would make
    // 4.
    constexpr int rader = (antal + perRad - 1) / perRad;
    // Margins on both sides plus one step per cell: 15000 wide and, with 3 rows, 13000 high.
    BildYta yta(2 * marg + perRad * (sida + mellan), 2 * marg + rader * (sida + 2 * mellan), 96);
    MedUt ut(yta);
    for (int i = 0; i < antal; ++i) {
        // Each kind is drawn once, with a seed that follows its place in kSlag, so adding a kind
        // in the middle changes the figures after it.
        const Figurslag& f = kSlag[i];
        const Uppgiftsplats u = GenereraMedFrö(21, f.typ, 7 + i);
        const double x = marg + (i % perRad) * (sida + mellan), y = marg + (i / perRad) * (sida + 2 * mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + sida + 60);
        yta.Print(Txt(f.typ, f.bild, ": ", f.bild[0] == 'f' ? u.FigurParameter : u.FigurParameterSvar));
        // Back to the corner of the square, since the label was printed below it and the figure
        // starts at the current position.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        RitaFigur(f.typ, f.bild, u, static_cast<float>(sida));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/linjara-1.png")));
}

}  // namespace
}  // namespace zok::test
