// A review sheet of the polygon figures of the mixed-units topic: the eight
// forms of the corner-cut rectangle on the question and the answer sheet,
// and the three grid-count levels in each of the four mirrorings, question
// and answer. Drawn with the real fonts and kept as
// artefakter/enheter-polygoner.png. Each figure must put ink in its own
// square only and give the surface back as it found it.

#include "topics/enheterblandade/enheterblandade.h"

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

// Gathers figure methods and their data strings in one list, draws them all in a grid on a single
// page, and judges each figure twice. The drawing state is compared straight after each call,
// while position, font and stroke are still as the figure left them. Ink is counted only once the
// whole page is drawn and closed, so a figure that strays into a neighbour's gap shows up too.
// Both passes find a square from its index in the list, so the list must keep its order between
// them.
class Polygongranskning : public Momentfixtur {};

TEST_F(Polygongranskning, GranskningsbladAvAllaFormer) {
    using E = frmEnheterBlandade;
    struct Ruta {
        void (E::*figur)(Byte, const QString&, float);
        QString data;
        QString namn;
    };
    std::vector<Ruta> rutor;
    for (int läge = 1; läge <= 2; ++läge)
        for (int sp = 1; sp <= 4; ++sp) {
            const QString d = Txt("a£b£", läge, "£", sp);
            rutor.push_back({&E::Nr98F, d, Txt("98F ", d)});
            rutor.push_back({&E::Nr98s, d, Txt("98s ", d)});
        }
    for (int sp = 1; sp <= 4; ++sp) {
        rutor.push_back({&E::Nr94F, Txt("6£cm£", sp), Txt("94F ", sp)});
        rutor.push_back({&E::Nr95F, Txt("7£dm£", sp), Txt("95F ", sp)});
        rutor.push_back({&E::Nr95s, Txt("7£dm£", sp), Txt("95s ", sp)});
        rutor.push_back({&E::Nr96F, Txt("9£m£", sp), Txt("96F ", sp)});
        rutor.push_back({&E::Nr96s, Txt("9£m£", sp), Txt("96s ", sp)});
    }
    // An orientation without corners draws nothing.
    rutor.push_back({&E::Nr98F, QStringLiteral("a£b£3£1"), QStringLiteral("98F tom")});

    constexpr double b = 2430, mellan = 500, marg = 600;
    constexpr int kolumner = 8;
    // Rounds up: 37 entries in 8 columns give (37 + 7) / 8 = 5 rows, the last one partly filled.
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    BildYta yta(2 * marg + kolumner * b + (kolumner - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    E& g = Generator<E>();
    const auto hörn = [&](std::size_t i) {
        // Entry 9 lands in column 1 of row 1, at 600 + 2930 = 3530 twips both ways. The row must
        // be divided as integers, before the cast, or the squares would slide down step by step.
        return std::pair{marg + static_cast<double>(i % kolumner) * (b + mellan),
                         marg + static_cast<double>(i / kolumner) * (b + mellan)};
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 150);
        yta.Print(rutor[i].namn);
        // The caption used size 8, so the whole state is set anew for the figure. The expectations
        // below compare with these values, and nothing one figure leaves behind reaches the checks
        // of the next.
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(9);
        yta.SetFontTransparent(true);
        yta.SetDrawWidth(1);
        yta.SetForeColor(QBColor(0));
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        (g.*rutor[i].figur)(1, rutor[i].data, static_cast<float>(b));
        SCOPED_TRACE(rutor[i].namn.toStdString());
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y));
        EXPECT_EQ(yta.DrawWidth(), 1);
        EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
        EXPECT_FLOAT_EQ(yta.FontSize(), 9.0f);
        EXPECT_TRUE(yta.FontTransparent());
    }
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const double tpp = yta.TwipsPerPunkt();
    const auto mörka = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        // Twips become pixels by truncation, clipped to the image, and the end row and column are
        // left out.
        for (int py = std::max(0, int(y0 / tpp)); py < std::min(bild.height(), int(y1 / tpp)); ++py)
            for (int px = std::max(0, int(x0 / tpp)); px < std::min(bild.width(), int(x1 / tpp)); ++px)
                n += qGray(bild.pixel(px, py)) < 160;
        return n;
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        SCOPED_TRACE(rutor[i].namn.toStdString());
        // Relies on the form without corners being the last one pushed.
        if (i + 1 == rutor.size()) {
            EXPECT_EQ(mörka(x, y, x + b, y + b), 0);
        } else
            EXPECT_GT(mörka(x, y, x + b, y + b), 50);
        // The gap to the right, less 60 twips at either side so that a stroke along an edge does
        // not count. In the last column this strip lies in the page margin.
        EXPECT_EQ(mörka(x + b + 60, y, x + b + mellan - 60, y + b), 0);
        // Stops short of the caption, which starts 150 twips below the square.
        EXPECT_EQ(mörka(x, y + b + 30, x + b, y + b + 140), 0);
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // Saving does not create missing directories, so the path is made first.
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/enheter-polygoner.png")));
}

}  // namespace
}  // namespace zok::test
