/*
 * Checks a drawing surface that records each operation in a log instead of painting, while keeping
 * a current position, fonts and colours as a real surface would. The tests set state, draw, and
 * then read both the position left behind and the logged entries. Drawing calls depend on one
 * another through that position: text, lines from the current point and line feeds start where the
 * previous call ended. Text extents come from a replaceable measuring function, with fixed metrics
 * as the default, so the expected coordinates can be worked out by hand.
 */
#include "platform/inspelningsyta.h"

#include "core/fel.h"

#include <gtest/gtest.h>

namespace zok {
namespace {

// With the fixed metrics a 12-point character is 120 twips wide and a line
// 276 twips high.
class InspelningsYtaTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the log and drawing state never carry over
    // from one test to the next.
    InspelningsYta yta;
};

TEST_F(InspelningsYtaTest, PrintStannarPåRadenEllerByterRad) {
    yta.SetCurrentX(100);
    yta.SetCurrentY(200);
    yta.Print(QStringLiteral("Hej"), true);
    // Three characters of 120 twips from x 100 end at 460; the true argument keeps the row, so y
    // stays.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 460);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 200);

    yta.Print(QStringLiteral("du"));
    // Without that argument the row ends after the text: x returns to 0 and y grows by one line,
    // 200 + 276 = 476.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 476);

    yta.PrintNyRad();
    EXPECT_FLOAT_EQ(yta.CurrentY(), 752);

    ASSERT_EQ(yta.Logg().size(), 2u);  // an empty line draws nothing
    const Ritning& hej = yta.Logg()[0];
    EXPECT_EQ(hej.slag, Ritslag::Text);
    EXPECT_EQ(hej.text, QStringLiteral("Hej"));
    EXPECT_DOUBLE_EQ(hej.x1, 100);
    EXPECT_DOUBLE_EQ(hej.y1, 200);
    // The second text starts where the first one ended, not at the left edge.
    EXPECT_DOUBLE_EQ(yta.Logg()[1].x1, 460);
    EXPECT_EQ(yta.Texter(), QStringList({QStringLiteral("Hej"), QStringLiteral("du")}));
}

TEST_F(InspelningsYtaTest, OgenomskinligTextFyllerCellenIBakfärgFörst) {
    yta.SetFontTransparent(false);
    yta.SetBackColor(RGB(255, 255, 0));
    yta.SetForeColor(RGB(0, 0, 255));
    yta.SetCurrentX(10);
    yta.SetCurrentY(20);
    yta.Print(QStringLiteral("ab"), true);

    // One Print gives two entries when the font is opaque. The filled box must come first, or it
    // would cover the text.
    ASSERT_EQ(yta.Logg().size(), 2u);
    const Ritning& ruta = yta.Logg()[0];
    EXPECT_EQ(ruta.slag, Ritslag::Linje);
    EXPECT_EQ(ruta.form, Linjeform::FylldRuta);
    EXPECT_EQ(ruta.färg, RGB(255, 255, 0));
    EXPECT_DOUBLE_EQ(ruta.x1, 10);
    EXPECT_DOUBLE_EQ(ruta.y1, 20);
    // The cell is exactly the text's extent: 10 + 2 × 120 = 250 across and 20 + 276 = 296 down.
    EXPECT_DOUBLE_EQ(ruta.x2, 250);
    EXPECT_DOUBLE_EQ(ruta.y2, 296);
    EXPECT_EQ(yta.Logg()[1].färg, RGB(0, 0, 255));
}

// Each entry holds its own copy of the font state. If it referred to the surface's live state, the
// later change to size 20 without bold would rewrite what was already logged.
TEST_F(InspelningsYtaTest, PostenBehållerLägetDenRitadesI) {
    yta.SetFontSize(12);
    yta.SetFontBold(true);
    yta.Print(QStringLiteral("x"));
    yta.SetFontSize(20);
    yta.SetFontBold(false);
    EXPECT_FLOAT_EQ(yta.Logg()[0].läge.storlek, 12.0f);
    EXPECT_TRUE(yta.Logg()[0].läge.fet);
}

TEST_F(InspelningsYtaTest, LinjerOchRutorLämnarPositionenISlutpunkten) {
    yta.SetForeColor(RGB(1, 2, 3));
    yta.Line(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 30);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 40);

    yta.LineTill(50, 60, RGB(9, 9, 9));
    yta.Line(0, 0, 100, 50, std::nullopt, Linjeform::Ruta);
    yta.Line(5, 5, 7, 8, std::nullopt, Linjeform::FylldRuta);
    // A box also leaves the position at its second corner, here (7, 8), just as a line does at its
    // end.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 7);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 8);

    const auto& l = yta.Logg();
    ASSERT_EQ(l.size(), 4u);
    // With no colour given, the entry takes the foreground colour in force at the call.
    EXPECT_EQ(l[0].färg, RGB(1, 2, 3));
    EXPECT_EQ(l[0].form, Linjeform::Linje);
    // From the current position, with its own colour.
    EXPECT_DOUBLE_EQ(l[1].x1, 30);
    EXPECT_DOUBLE_EQ(l[1].y1, 40);
    EXPECT_DOUBLE_EQ(l[1].x2, 50);
    EXPECT_DOUBLE_EQ(l[1].y2, 60);
    EXPECT_EQ(l[1].färg, RGB(9, 9, 9));
    EXPECT_EQ(l[2].form, Linjeform::Ruta);
    EXPECT_EQ(l[3].form, Linjeform::FylldRuta);
}

TEST_F(InspelningsYtaTest, CirkelLämnarPositionenIMittenOchFörVidareVinklarna) {
    yta.Circle(500, 600, 100);
    yta.Circle(700, 800, 50, RGB(255, 0, 0), -0.5, 3.0, 2.0);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 700);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 800);

    const Ritning& hel = yta.Logg()[0];
    EXPECT_EQ(hel.slag, Ritslag::Cirkel);
    // Omitted angles are logged as empty rather than as 0, so a whole circle can be told from an
    // arc that starts at 0.
    EXPECT_FALSE(hel.start.has_value());
    EXPECT_FALSE(hel.slut.has_value());
    EXPECT_DOUBLE_EQ(hel.aspekt, 1.0);

    const Ritning& båge = yta.Logg()[1];
    EXPECT_DOUBLE_EQ(båge.radie, 50);
    // The negative sign must survive into the log; the angle is neither normalised nor made
    // positive.
    EXPECT_EQ(båge.start, -0.5);
    EXPECT_EQ(båge.slut, 3.0);
    EXPECT_DOUBLE_EQ(båge.aspekt, 2.0);
    EXPECT_EQ(båge.färg, RGB(255, 0, 0));
}

TEST_F(InspelningsYtaTest, PunktRensaOchSidorLoggas) {
    yta.PSet(3, 4);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 3);
    yta.Cls();
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 0);
    yta.NewPage();
    yta.EndDoc();
    std::vector<Ritslag> slag;
    for (const Ritning& r : yta.Logg()) slag.push_back(r.slag);
    // Clearing and page changes are logged in call order along with the drawing, and Cls does not
    // empty the log; only TömLogg does that.
    EXPECT_EQ(slag, (std::vector<Ritslag>{Ritslag::Punkt, Ritslag::Rensa, Ritslag::NySida, Ritslag::Avsluta}));
    yta.TömLogg();
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(InspelningsYtaTest, LinjebreddAvrundasHalvaTillJämnOchMinstEtt) {
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Results below 1 are raised
    // to 1, which covers 0.4, 0 and negative widths.
    const std::pair<double, int> fall[] = {{2.5, 2}, {3.5, 4}, {1.5, 2}, {2.4, 2}, {0.4, 1}, {0, 1}, {-3, 1}};
    for (const auto& [in, ut] : fall) {
        yta.SetDrawWidth(in);
        EXPECT_EQ(yta.DrawWidth(), ut) << "DrawWidth = " << in;
    }
    // Too large a width throws instead of being clamped as the small ones are.
    EXPECT_THROW(yta.SetDrawWidth(40000), Överflöde);
}

TEST_F(InspelningsYtaTest, TypsnittetLäsesTillbakaSomDetSattes) {
    yta.SetFontBold(true);
    yta.SetFontName(QStringLiteral("aRiAl"));
    // The name comes back in the letter case it was set in, and changing it leaves bold on.
    EXPECT_EQ(yta.FontName(), QStringLiteral("aRiAl"));
    EXPECT_TRUE(yta.FontBold());
    yta.SetFontSize(10.5);
    EXPECT_FLOAT_EQ(yta.FontSize(), 10.5f);
    EXPECT_THROW(yta.SetFontSize(0), OgiltigtArgument);
}

TEST_F(InspelningsYtaTest, InjiceradeMåttAnvänds) {
    // The measuring function receives the current font state, so bold doubles the width: 3
    // characters × 2.0 = 6.
    yta.SättMätare([](const QString& text, const Ritläge& läge) {
        return Textmått{static_cast<double>(text.size()) * (läge.fet ? 2.0 : 1.0), 7.0};
    });
    yta.SetFontBold(true);
    EXPECT_DOUBLE_EQ(yta.TextWidth(QStringLiteral("abc")), 6.0);
    EXPECT_DOUBLE_EQ(yta.TextHeight(), 7.0);
    // An empty function brings the fixed metrics back. Bold is still on, yet the width is 3 × 120
    // = 360, so those metrics ignore weight.
    yta.SättMätare({});
    EXPECT_DOUBLE_EQ(yta.TextWidth(QStringLiteral("abc")), 360.0);
    EXPECT_DOUBLE_EQ(yta.ScaleWidth(), 11906);
    EXPECT_DOUBLE_EQ(yta.TwipsPerPunkt(), 15);
}

}  // namespace
}  // namespace zok
