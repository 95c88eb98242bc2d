#pragma once
// A review sheet of figures: each figure drawn with the real fonts in its own
// square of a grid, its caption below, onto an image saved in the build
// directory (artefakter/<fil>). Checks that every figure gives the position
// back and puts ink in its own square.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zok::test::granskning {

struct Ruta {
    int typ;
    const char* bild;   // "f" or "s"
    QString data;
    QString rubrik;
    // Draws the figure at the given width in place of the dispatcher (a
    // figure method that no exercise number reaches).
    std::function<void(float)> rita{};
};

inline void RitaGranskningsblad(int moment, const std::vector<Ruta>& rutor, const QString& fil) {
    Kör().FigurTextDelare = 350;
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
        if (rutor[i].rita)
            rutor[i].rita(static_cast<float>(b));
        else
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(rutor[i].typ), 1, false,
                       QString::fromLatin1(rutor[i].bild), rutor[i].data, rutor[i].data, static_cast<float>(b));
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
    EXPECT_TRUE(bild.save(mapp + QLatin1Char('/') + fil));
}

// A figure of side b drawn by rita at the top left of its square, on an
// image of its own pixels wide: the square in grey with a margin m about
// it, where a label that leaves it shows.
inline QImage RitadIRuta(double b, double m, int pixlar, const std::function<void()>& rita) {
    BildYta yta(b + 2 * m, b + 2 * m, pixlar * 1440.0 / (b + 2 * m));
    MedUt ut(yta);
    yta.SetDrawWidth(1);
    yta.SetForeColor(RGB(200, 200, 200));
    yta.Line(m, m, m + b, m + b, std::nullopt, Linjeform::Ruta);
    yta.SetForeColor(RGB(0, 0, 0));
    yta.SetCurrentX(m);
    yta.SetCurrentY(m);
    rita();
    yta.EndDoc();
    return yta.BildRef();
}

}  // namespace zok::test::granskning
