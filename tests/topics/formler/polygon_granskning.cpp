// The polygon figures of topic 19's types 5 and 6: the corners and labels
// of a worked case, ink inside the square at widths 1500-9000 in every
// orientation and mirroring, the surface given back; and a review sheet of
// the 2 orientations × 4 mirrorings, question and answer, drawn with the
// real fonts and kept as artefakter/formler-polygon.png.

#include "topics/formler/formler.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Formelpolygonfigur : public Momentfixtur {};

TEST_F(Formelpolygonfigur, HörnOchEtiketterIEttRäknatFall) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetCurrentX(1350);
    yta.SetCurrentY(5000);
    KörUppgift(19, 6, 1, false, QStringLiteral("F"), QStringLiteral("a£b£1£2"), {}, 2700);
    std::vector<std::array<double, 4>> linjer;
    std::vector<std::pair<QString, std::pair<double, double>>> texter;
    for (const Ritning& d : yta.Logg()) {
        // The outline first; the labels' own records follow.
        if (d.slag == Ritslag::Linje && linjer.size() < 6) linjer.push_back({d.x1, d.y1, d.x2, d.y2});
        if (d.slag == Ritslag::Text) texter.push_back({d.text, {d.x1, d.y1}});
    }
    const std::vector<std::array<double, 4>> väntat{{3568, 5135, 2874, 5135}, {2874, 5135, 2874, 5829},
                                                    {2874, 5829, 2180, 5829}, {2180, 5829, 2180, 7565},
                                                    {2180, 7565, 3568, 7565}, {3568, 7565, 3568, 5135}};
    EXPECT_EQ(linjer, väntat);
    ASSERT_EQ(texter.size(), 2u);
    // "a" beside the middle (2180, 6697) of the long left side, outside the
    // outline; "b" beside the middle (2874, 5482) of the cut corner's upright
    // side, in the cut-away square: both left of their sides, clear of them,
    // level with their middles.
    yta.SetFontName(QStringLiteral("Times New Roman"));
    yta.SetFontSize(10);   // the width's 270th part
    const double w = yta.TextWidth(QStringLiteral("a")), h = yta.TextHeight(QStringLiteral("a"));
    EXPECT_EQ(texter[0].first, QStringLiteral("a"));
    EXPECT_LT(texter[0].second.first + w, 2180.0);
    EXPECT_GT(texter[0].second.first + w, 2180.0 - h);
    EXPECT_NEAR(texter[0].second.second + h / 2, 6697.0, 1.0);
    EXPECT_EQ(texter[1].first, QStringLiteral("b"));
    EXPECT_LT(texter[1].second.first + w, 2874.0);
    EXPECT_GT(texter[1].second.first, 2180.0);
    EXPECT_NEAR(texter[1].second.second + h / 2, 5482.0, 1.0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 5000.f);
}

TEST_F(Formelpolygonfigur, InomKvadratenOchYtanÅterlämnad) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (int typ : {5, 6})
        for (int läge = 1; läge <= 3; ++läge)
            for (int sp = 1; sp <= 4; ++sp)
                for (const char* bild : {"f", "S"})
                    for (const float b : {1500.f, 2700.f, 9000.f}) {
                        constexpr double X0 = 500, Y0 = 800;
                        yta.TömLogg();
                        yta.SetDrawWidth(3);
                        yta.SetFontName(QStringLiteral("Arial"));
                        yta.SetFontSize(9);
                        yta.SetFontTransparent(true);
                        yta.SetCurrentX(X0);
                        yta.SetCurrentY(Y0);
                        const QString d = Txt("m£n£", läge, "£", sp);
                        KörUppgift(19, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), d, d, b);
                        const std::string vem = Txt(typ, bild, " ", d, " ", static_cast<int>(b)).toStdString();
                        // The outline inside the square; a label hangs right
                        // of its side's midpoint and may reach past the
                        // square's edge by a letter or two.
                        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, 0.02 * b), "") << vem;
                        EXPECT_EQ(yta.Logg().empty(), läge == 3) << vem;
                        EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                        EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                        EXPECT_EQ(yta.DrawWidth(), 3) << vem;
                        EXPECT_EQ(yta.FontName(), QStringLiteral("Arial")) << vem;
                        EXPECT_FLOAT_EQ(yta.FontSize(), 9.f) << vem;
                        EXPECT_TRUE(yta.FontTransparent()) << vem;
                    }
}

TEST_F(Formelpolygonfigur, Granskningsblad) {
    constexpr double b = 2430, mellan = 500, marg = 600;
    BildYta yta(2 * marg + 8 * b + 7 * mellan, 2 * marg + 2 * (b + mellan), 144);
    MedUt ut(yta);
    int i = 0;
    for (int läge = 1; läge <= 2; ++läge)
        for (int sp = 1; sp <= 4; ++sp)
            for (const char* bild : {"f", "s"}) {
                const double x = marg + (i % 8) * (b + mellan), y = marg + (i / 8) * (b + mellan);
                ++i;
                const QString d = Txt("a£b£", läge, "£", sp);
                yta.SetFontName(QStringLiteral("Arial"));
                yta.SetFontSize(7);
                yta.SetCurrentX(x);
                yta.SetCurrentY(y + b + 40);
                yta.Print(Txt(bild, " ", d));
                yta.SetCurrentX(x);
                yta.SetCurrentY(y);
                KörUppgift(19, 6, 1, false, QString::fromUtf8(bild), d, d, b);
            }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/formler-polygon.png")));
}

}  // namespace
}  // namespace zok::test
