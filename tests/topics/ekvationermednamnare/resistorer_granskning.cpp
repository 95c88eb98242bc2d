// The circuit of topic 12's types 32 and 33 and topic 19's type 17: inside its square on the recording
// surface at widths from 1500 to 9000 twips, the surface's state given
// back, the figure requests routed; and a review sheet drawn with the real
// fonts, kept as artefakter/parallellkoppling.png.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

// Sets a run value the figure code depends on and gives it back afterwards. The value is reached
// through Kör() and outlives a single test, so without the reset it would leak into later ones.
class Kretsfigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
};

TEST_F(Kretsfigur, InomKvadratenOchYtanÅterlämnad) {
    InspelningsYta yta;
    // Makes the recording surface the current output for as long as this object lives; KörUppgift
    // takes no surface argument.
    MedUt ut(yta);
    // The same circuit serves topic 12's types 32 and 33 and topic 19's 17.
    for (const auto& [moment, typ] : {std::pair{12, 32}, std::pair{12, 33}, std::pair{19, 17}}) {
        const Uppgiftsplats& u = GenereraMedFrö(moment, typ, 3);
        for (const float b : {1500.f, 2700.f, 4500.f, 6000.f, 9000.f}) {
            constexpr double X0 = 350, Y0 = 700;
            // Emptied for each width, so that the bounds and counts below concern one drawing. The
            // state is then set to known values, which the figure must hand back whatever it used
            // itself.
            yta.TömLogg();
            yta.SetDrawWidth(3);
            yta.SetFontName(QStringLiteral("Arial"));
            yta.SetFontSize(9);
            yta.SetFontTransparent(true);
            yta.SetCurrentX(X0);
            yta.SetCurrentY(Y0);
            // The figure is asked for with the parameter stored when the question was generated,
            // and b is the side of the square it may fill.
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, QStringLiteral("F"),
                       u.FigurParameter, {}, b);
            const std::string vem = "moment " + std::to_string(moment) + " typ " + std::to_string(typ) + " bredd " +
                                    std::to_string(b);
            EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
            EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
            EXPECT_EQ(yta.DrawWidth(), 3) << vem;
            EXPECT_EQ(yta.FontName(), QStringLiteral("Arial")) << vem;
            EXPECT_FLOAT_EQ(yta.FontSize(), 9.f) << vem;
            EXPECT_TRUE(yta.FontTransparent()) << vem;
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem;
            int linjer = 0;
            QStringList etiketter;
            for (const Ritning& d : yta.Logg()) {
                if (d.slag == Ritslag::Linje) {
                    ++linjer;
                    // Every segment lies in 0,1-0,9 across and 0,2-0,8 down.
                    for (const auto& [x, y] : {std::pair{d.x1, d.y1}, std::pair{d.x2, d.y2}}) {
                        // With b = 1500 the lines must lie between 500 and 1700 across and between
                        // 1000 and 1900 down; one twip is allowed for rounding.
                        EXPECT_GE(x, X0 + 0.1 * b - 1) << vem;
                        EXPECT_LE(x, X0 + 0.9 * b + 1) << vem;
                        EXPECT_GE(y, Y0 + 0.2 * b - 1) << vem;
                        EXPECT_LE(y, Y0 + 0.8 * b + 1) << vem;
                    }
                }
                if (d.slag == Ritslag::Text && !d.text.isEmpty()) etiketter << d.text;
            }
            // The count is the same at each width, so a segment lost, doubled or skipped at a
            // small size is noticed even when the rest stays in bounds.
            EXPECT_EQ(linjer, 33) << vem;
            EXPECT_EQ(etiketter, (QStringList{"R1", "R2", "R3"})) << vem;
        }
        // An answer figure or any other letter draws nothing and keeps the slot.
        const QString fråga = u.Uppgiftstext;
        // The question was copied just before, because u refers to the slot and would change along
        // with it.
        yta.TömLogg();
        for (const char* bild : {"s", "S", "x"})
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), {}, {},
                       3000);
        EXPECT_TRUE(yta.Logg().empty()) << typ;
        EXPECT_EQ(Plats(1).Uppgiftstext, fråga);
    }
}

TEST_F(Kretsfigur, Granskningsblad) {
    constexpr double små = 1500, stora = 6000, mellan = 500, marg = 600;
    // The sheet is 9200 by 7200 twips: a small and a large circuit side by side with a gap between
    // them and a margin all round. The large one starts at 600 + 1500 + 500 = 2600.
    BildYta yta(2 * marg + små + mellan + stora, 2 * marg + stora, 96);
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(9);
    yta.SetFontTransparent(true);
    yta.SetCurrentX(marg);
    yta.SetCurrentY(marg);
    KörUppgift(12, 32, 1, false, QStringLiteral("F"), {}, {}, små);
    yta.SetFontSize(14);
    yta.SetCurrentX(marg + små + mellan);
    yta.SetCurrentY(marg);
    // The lower-case letter is used here, so the sheet exercises both spellings of the figure
    // request.
    KörUppgift(12, 33, 1, false, QStringLiteral("f"), {}, {}, stora);
    // The page is ended before the image is read and saved.
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    // Just the saving is tested; how the labels sit against the lines is left to the eye.
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/parallellkoppling.png")));
}

}  // namespace
}  // namespace zok::test
