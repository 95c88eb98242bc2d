// A review sheet of the decimal topic's squared-paper figures, drawn with
// the real fonts onto an image kept in the build directory
// (artefakter/decimaltal.png) for a person to look at: the worked cases at
// 9000 twips above, every figure kind at 2700 twips (a figure in one of
// three columns) below. The test checks that each figure put ink in its own
// square and none in the gap to its right.

#include "topics/decimaltal/decimaltal.h"

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Decimaltalsgranskning : public Momentfixtur {};

TEST_F(Decimaltalsgranskning, GranskningsbladAvAllaFigurer) {
    struct Ruta {
        int typ;
        const char* bild;
        const char* data;   // nullptr: generated from a seed
        double b;
    };
    std::vector<Ruta> rutor = {
        {15, "s", "4,7£3,56", 9000},      {19, "s", "6,3£4,87", 9000},       {20, "s", "50,08£2,345", 9000},
        {16, "s", "7,8£45,67£3,456", 9000}, {32, "s", "267£3£89£1", 9000}, {36, "S", "93273£3£31091£3", 9000},
    };
    for (int typ : {15, 16, 19, 20, 33, 35, 37}) rutor.push_back({typ, "s", nullptr, 2700});
    for (int typ : {32, 34, 36}) {
        rutor.push_back({typ, "f", nullptr, 2700});
        rutor.push_back({typ, "s", nullptr, 2700});
    }
    constexpr double mellan = 500, marg = 600;
    // Three large figures a row above, eight small ones a row below.
    std::vector<std::pair<double, double>> hörn;
    double x = marg, y = marg, radhöjd = 0;
    double bredast = 0;
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const double b = rutor[i].b;
        const bool ny = i > 0 && (b != rutor[i - 1].b || x + b > marg + (b > 5000 ? 3 : 8) * (b + mellan));
        if (ny) {
            x = marg;
            y += radhöjd + mellan;
            radhöjd = 0;
        }
        hörn.emplace_back(x, y);
        x += b + mellan;
        bredast = std::max(bredast, x);
        radhöjd = std::max(radhöjd, b + 400);
    }
    BildYta yta(bredast + marg, y + radhöjd + marg, 96);
    MedUt ut(yta);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x0, y0] = hörn[i];
        const Ruta& r = rutor[i];
        QString data;
        if (r.data) {
            data = QString::fromUtf8(r.data);
        } else {
            GenereraMedFrö(55, r.typ, 11 + r.typ);
            data = r.bild[0] == 'f' ? Plats(1).FigurParameter : Plats(1).FigurParameterSvar;
        }
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetFontBold(false);
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0 + r.b + 100);
        yta.Print(Txt(r.typ, QString::fromLatin1(r.bild), "  ", data));
        yta.SetFontName(QStringLiteral("Times New Roman"));
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(55, static_cast<Byte>(r.typ), 1, false, QString::fromLatin1(r.bild), data, data,
                   static_cast<float>(r.b));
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
        const auto [x0, y0] = hörn[i];
        const double b = rutor[i].b;
        SCOPED_TRACE(testing::Message() << rutor[i].typ << rutor[i].bild);
        EXPECT_GT(mörka(x0, y0, x0 + b, y0 + b), 50);
        EXPECT_EQ(mörka(x0 + b + 60, y0, x0 + b + mellan - 60, y0 + b), 0);
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/decimaltal.png")));
}

}  // namespace
}  // namespace zok::test
