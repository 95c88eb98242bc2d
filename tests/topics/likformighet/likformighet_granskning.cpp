// A review sheet of every figure method of topic 34, question and answer
// side by side, drawn with the real fonts onto an image kept in the build
// directory (artefakter/similarity.png): 12 to 17 from generated exercises,
// then 13's question figure at the rotations -180, -30, 30 and 180 with
// the mirror. The test checks that each figure put ink in its own square.

#include "topics/likformighet/likformighet.h"

#include "../momentfixtur.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Likformighetsgranskning : public Momentfixtur {};

TEST_F(Likformighetsgranskning, GranskningsbladAvAllaFigurer) {
    Kör().FigurTextDelare = 350;
    struct Ruta {
        int typ;
        const char* bild;
        QString data;
        QString rubrik;
    };
    std::vector<Ruta> rutor;
    for (int typ = 12; typ <= 17; ++typ)
        for (int frö : {3, 8}) {
            GenereraMedFrö(34, typ, frö + typ);
            const Uppgiftsplats& p = Plats(1);
            rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.Uppgiftstext.left(28))});
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.Svarstext.left(28))});
        }
    for (int rot : {-180, -30, 30, 180})
        rutor.push_back({13, "f", Txt("6£8£4£1,4£6££4£30£40££ cm£", rot), Txt("13f vridning ", rot)});
    rutor.push_back({13, "s", QString::fromUtf8("6£8£4£1,4£6££4£30£40££ cm£180"), QStringLiteral("13s (180 läses ej)")});
    constexpr double b = 3300, mellan = 500, marg = 600;
    constexpr int kolumner = 6;
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    BildYta yta(2 * marg + kolumner * b + (kolumner - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    const auto hörn = [&](std::size_t i) {
        return std::pair{marg + static_cast<double>(i % kolumner) * (b + mellan),
                         marg + static_cast<double>(i / kolumner) * (b + mellan)};
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(7);
        yta.SetFontBold(false);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 120);
        yta.Print(rutor[i].rubrik);
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        KörUppgift(34, static_cast<Byte>(rutor[i].typ), 1, false, QString::fromLatin1(rutor[i].bild), rutor[i].data,
                   rutor[i].data, static_cast<float>(b));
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
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/similarity.png")));
}

}  // namespace
}  // namespace zok::test
