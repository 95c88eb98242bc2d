// A review sheet of every figure method of topic 30, question and answer
// side by side, drawn with the real fonts onto an image kept in the build
// directory (artefakter/cirkeln.png). The test checks that each figure put
// ink in its own square.

#include "topics/cirkeln/cirkeln.h"

#include "../momentfixtur.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test::cirkeln {
namespace {

class Cirkelgranskning : public Momentfixtur {};

TEST_F(Cirkelgranskning, GranskningsbladAvAllaFigurer) {
    Kör().FigurTextDelare = 350;
    struct Ruta {
        int typ;
        const char* bild;
        QString data;
        QString rubrik;
    };
    std::vector<Ruta> rutor;
    const int medFigur[] = {1, 2, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    const int utanSvarsfigur[] = {12, 13, 14, 15, 27};
    for (int typ : medFigur) {
        GenereraMedFrö(30, typ, 5 + typ);
        const Uppgiftsplats& p = Plats(1);
        rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.Uppgiftstext.left(30))});
        if (std::find(std::begin(utanSvarsfigur), std::end(utanSvarsfigur), typ) == std::end(utanSvarsfigur))
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.Svarstext.left(30))});
    }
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
        KörUppgift(30, static_cast<Byte>(rutor[i].typ), 1, false, QString::fromLatin1(rutor[i].bild), rutor[i].data,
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
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/cirkeln.png")));
}

}  // namespace
}  // namespace zok::test::cirkeln
