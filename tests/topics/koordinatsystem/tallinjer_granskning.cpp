// A review sheet of every figure of topic 40, question and answer side by
// side, drawn with the real fonts onto an image and kept in the build
// directory (artefakter/number-lines.png) for a person to look at. The test
// checks that each figure put ink in its own square and none in the gap to
// its right or in the caption row below it.

#include "topics/koordinatsystem/koordinatsystem.h"

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Tallinjegranskning : public Momentfixtur {};

TEST_F(Tallinjegranskning, GranskningsbladAvAllaFigurer) {
    struct Ruta {
        int typ;
        const char* bild;
    };
    std::vector<Ruta> rutor;
    for (int typ = 1; typ <= 27; ++typ) {
        if (typ == 25) continue;
        rutor.push_back({typ, "f"});
        rutor.push_back({typ, "s"});
    }
    // Eight columns keep the whole sheet within the figures' 16-bit twips.
    constexpr double b = 3300, mellan = 500, marg = 600;
    constexpr int kolumner = 8;
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    BildYta yta(2 * marg + kolumner * b + (kolumner - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    const auto hörn = [&](std::size_t i) {
        return std::pair{marg + static_cast<double>(i % kolumner) * (b + mellan),
                         marg + static_cast<double>(i / kolumner) * (b + mellan)};
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        if (i % 2 == 0) GenereraMedFrö(40, rutor[i].typ, 7 + rutor[i].typ);
        const Uppgiftsplats& p = Plats(1);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetFontBold(false);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 150);
        yta.Print(Txt(rutor[i].typ, QString::fromLatin1(rutor[i].bild), "  ", p.Uppgiftsrubrik.left(40)));
        yta.SetFontName(QStringLiteral("Times New Roman"));
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        KörUppgift(40, static_cast<Byte>(rutor[i].typ), 1, false, QString::fromLatin1(rutor[i].bild),
                   p.FigurParameter, p.FigurParameterSvar, static_cast<float>(b));
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x)) << rutor[i].typ << rutor[i].bild;
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y)) << rutor[i].typ << rutor[i].bild;
    }
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const double tpp = yta.TwipsPerPunkt();
    const auto mörka = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int py = std::max(0, int(y0 / tpp)); py < std::min(bild.height(), int(y1 / tpp)); ++py)
            for (int px = std::max(0, int(x0 / tpp)); px < std::min(bild.width(), int(x1 / tpp)); ++px)
                n += qGray(bild.pixel(px, py)) < 160;
        return n;
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        SCOPED_TRACE(testing::Message() << rutor[i].typ << rutor[i].bild);
        EXPECT_GT(mörka(x, y, x + b, y + b), 50);
        EXPECT_EQ(mörka(x + b + 60, y, x + b + mellan - 60, y + b), 0);
        EXPECT_EQ(mörka(x, y + b + 30, x + b, y + b + 140), 0);
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/number-lines.png")));
}

}  // namespace
}  // namespace zok::test
