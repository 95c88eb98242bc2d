// The figures of topic 37 on the recording surface: ink inside the square,
// the position and pen given back, hatch lines inside [a, b] ending on the
// curve; and two review sheets drawn with the real fonts: every figure
// (artefakter/integraler.png) and every type's question and worked solution
// typeset with its limits (artefakter/integraler-text.png).

#include "topics/integraler/integraler.h"

#include "../momentfixtur.h"
#include "../rutblad.h"

#include "../../figures/geometrigranskning.h"

#include "core/figurdata.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace zok::test {
namespace {

// A type number with the letter of one of its figures: f is the question's figure, drawn from
// FigurParameter, and s the answer's, drawn from FigurParameterSvar.
struct Figurslag {
    int typ;
    char bild;
};
// Types 17, 18 and 27 stand here twice, since they have both a question figure and an answer
// figure.
constexpr Figurslag kSlag[] = {{3, 'f'},  {9, 'f'},  {10, 'f'}, {11, 'f'}, {12, 'f'}, {13, 'f'},
                               {14, 'f'}, {15, 'f'}, {16, 'f'}, {17, 'f'}, {17, 's'}, {18, 'f'},
                               {18, 's'}, {20, 'f'}, {21, 'f'}, {23, 'f'}, {25, 'f'}, {27, 'f'},
                               {27, 's'}, {31, 'f'}};

class Integralfigur : public Momentfixtur {
protected:
    // Draws on the surface that is current, from its current position and b wide. Both parameter
    // strings are passed each time, and the letter decides which figure is drawn.
    static void Rita(const Figurslag& s, const Uppgiftsplats& u, float b) {
        KörUppgift(37, Byte(s.typ), 1, false, QString(QChar(s.bild)), u.FigurParameter, u.FigurParameterSvar, b);
    }
};

TEST_F(Integralfigur, BläcketInomRutanOchLägetÅter) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& s : kSlag) {
        for (int frö = 1; frö <= 8; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(37, s.typ, frö);
            for (const float b : {2700.f, 9000.f}) {
                constexpr double X0 = 400, Y0 = 600;
                // The log collects everything drawn, so it is emptied for each figure. Pen and
                // position are set to known values first, because the figure must hand the same
                // ones back. X0 and Y0 differ and are not zero, so a figure drawn from the origin
                // or with its axes swapped would show.
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Rita(s, u, b);
                const std::string vem = "typ " + std::to_string(s.typ) + s.bild + " frö " + std::to_string(frö);
                // An empty log would pass the check of the square below, so a figure must first
                // have drawn something.
                EXPECT_GT(yta.Logg().size(), 10u) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                // An empty string means that no ink was found outside. The tolerance follows the
                // size: 54 units at width 2700 and 180 at 9000.
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, 0.02 * b), "") << vem << " " << b;
            }
        }
    }
}

TEST_F(Integralfigur, StreckenStårIIntervalletOchNårKurvan) {
    // Types 17 (answer), 20 and 21 in the window -1..6 with 7 steps: every
    // line standing on the x axis lies inside [a, b] and ends on the parabola
    // (within the rounding of both ends to whole twips).
    InspelningsYta yta;
    MedUt ut(yta);
    constexpr double B = 7000, X0 = 0, Y0 = 0;
    // Seven steps over 7000 make one step 1000 wide. The x axis lies six steps below the upper
    // edge, at 6000, as y grows downwards.
    const double enhet = B / 7, axel = Y0 + 6 * enhet;
    for (const Figurslag s : {Figurslag{17, 's'}, Figurslag{20, 'f'}, Figurslag{21, 'f'}}) {
        for (int frö = 1; frö <= 12; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(37, s.typ, frö);
            const Figurdata fd(s.typ == 17 ? u.FigurParameterSvar : u.FigurParameter);
            // Coefficients of A·x² + Bk·x for the four variants, picked by field 2 counted from 1.
            // The curve is zero at 0 and again at 4, 5, 4 and 5.
            static const double A[] = {-0.75, -0.48, -1.5, -0.96}, Bk[] = {3, 2.4, 6, 4.8};
            const int v = fd.TalSomHeltal(2);
            // Type 20 is hatched from 0 to the second zero in field 1; types 17 and 21 carry their
            // own limits in fields 3 and 4.
            double a = 0, b = fd.Tal(1);
            if (s.typ != 20) {
                a = fd.Tal(3);
                b = fd.Tal(4);
            }
            yta.TömLogg();
            yta.SetCurrentX(X0);
            yta.SetCurrentY(Y0);
            Rita(s, u, float(B));
            int streck = 0;
            for (const Ritning& d : yta.Logg()) {
                if (d.slag != Ritslag::Linje || std::fabs(d.x1 - d.x2) > 0.5) continue;
                const bool nedre1 = std::fabs(d.y1 - axel) < 1, nedre2 = std::fabs(d.y2 - axel) < 1;
                // A hatch line has exactly one end on the axis. Lines with both ends or neither
                // there belong to other parts of the figure.
                if (nedre1 == nedre2) continue;
                // Back from the surface to graph coordinates. A line at 3000 with its top at 3000
                // gives x = 2 and y = 3, which fits variant 1: -0,75·4 + 3·2 = 3.
                const double x = (d.x1 - X0) / enhet - 1, topp = nedre1 ? d.y2 : d.y1;
                if (topp > axel - 0.5) continue;   // a tick under the axis
                const double y = 6 - (topp - Y0) / enhet;
                EXPECT_GE(x, a - 1e-3) << s.typ << " frö " << frö;
                EXPECT_LE(x, b + 1e-3) << s.typ << " frö " << frö;
                // The tolerance is six units on the surface. The steepest slope between the zeros
                // is 6, in variant 3, so one unit sideways moves the curve by at most that much.
                EXPECT_NEAR(y, A[v - 1] * x * x + Bk[v - 1] * x, 6.0 / enhet) << s.typ << " x " << x;
                ++streck;
            }
            // At least seven lines per step, less one: limits 1 and 4 need 20. Without it a figure
            // with no hatching would pass.
            EXPECT_GE(streck, 7 * int(b - a) - 1) << s.typ << " frö " << frö;
        }
    }
}

TEST_F(Integralfigur, Granskningsblad) {
    constexpr double stor = 6000, liten = 2700, mellan = 300, marg = 300;
    std::vector<QImage> rutor;
    for (int i = 0; i < int(std::size(kSlag)); ++i) {
        const Figurslag& s = kSlag[i];
        const Uppgiftsplats& u = GenereraMedFrö(37, s.typ, 3 + i);
        // The caption holds the type, the letter and the parameter string, so a picture on the
        // sheet can be traced to its figure. The callback draws at the width it is given.
        rutor.push_back(Figurruta(stor, liten, mellan, marg,
                                  Txt(s.typ, QChar(s.bild), ": ", s.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar),
                                  [&](float bredd) { Rita(s, u, bredd); }));
    }
    EXPECT_TRUE(SparaRutblad(rutor, 3, QStringLiteral("integraler.png")));
}

// Typesets a text into rows of the given width from (x, y); returns the y
// under the last row.
double Sätt(const QString& text, double x, double y, Långt bredd) {
    // DelaText leaves its result in the table that Radbrytning returns, so the rows must be
    // written out before the next text is split. Rows and words are counted from 1.
    DelaText(text, bredd);
    const Radtabell& t = Radbrytning();
    for (int r = 1; r <= t.AntalRader(); ++r) {
        double xi = x;
        for (int k = 1; k <= t.AntalOrd(r); ++k) {
            SkrivOrd(xi, y, t.Rader(r, k));
            // SkrivOrd leaves the current x where the word ended, and the next word starts there.
            xi = Ut().CurrentX();
        }
        y += 520;
    }
    return y;
}

TEST_F(Integralfigur, Textgranskning) {
    const int typer[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26,
                         27, 28, 30, 31};
    constexpr double Bt = 8000, Ht = 16000;
    std::vector<QImage> rutor;
    for (int typ : typer) {
        const Uppgiftsplats& u = GenereraMedFrö(37, typ, 2);
        BildYta yta(Bt, Ht, 72);
        MedUt ut(yta);
        // Splitting rows needs a surface to measure words on. It is the same one that is drawn on,
        // so the row widths agree with the ink.
        SättMätyta(&yta);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(10);
        yta.SetFontTransparent(true);
        double y = 200;
        y = Sätt(Txt("ÓTyp ", typ, ": ", u.Uppgiftsrubrik, "Ò"), 200, y, Långt(Bt - 400));
        y = Sätt(u.Uppgiftstext, 200, y + 100, Långt(Bt - 400));
        y = Sätt(QStringLiteral("ÓLösning:Ò"), 200, y + 200, Långt(Bt - 400));
        y = Sätt(u.Lösningstext, 200, y, Långt(Bt - 400));
        y = Sätt(QStringLiteral("ÓSvar:Ò"), 200, y + 200, Långt(Bt - 400));
        Sätt(u.Svarstext, 200, y, Långt(Bt - 400));
        yta.EndDoc();
        // The surface lives only for one round of the loop, so the pointer to it is cleared before
        // it goes.
        SättMätyta(nullptr);
        rutor.push_back(yta.Bild());
    }
    EXPECT_TRUE(SparaRutblad(rutor, 5, QStringLiteral("integraler-text.png"), true));
}

}  // namespace
}  // namespace zok::test
