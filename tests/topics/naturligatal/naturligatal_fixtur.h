#pragma once
// What the tests of the natural-numbers generator share: a recording
// surface as Ut(), generating with chosen draws or a seed, drawing a figure
// through the dispatcher, and reading the recorded texts and lines back as
// positions on the figure's grid (columns and rows from its top left
// corner).

#include "topics/naturligatal/naturligatal.h"

#include "../figurmomentfixtur.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zok::test {

// A whole number of twips, halves to the even neighbour.
inline double Jämn(double v) { return std::nearbyint(v); }

// A text on the grid: position in columns and rows (to 0.01), the text
// without the blanks of a printed number, the text as printed and its size.
struct Cell {
    double x, y;
    QString text;
    QString tryckt;
    float storlek;
};

// A line on the grid.
struct Streck {
    double x1, y1, x2, y2;
    int bredd;
};

inline double Hundradel(double v) { return std::round(v * 100) / 100; }

class NaturligaTalTest : public Figurmomentfixtur {
protected:

    static constexpr int kMoment = 52;

    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }

    // Draws a figure of exercise typ with the letter bild at (x0, y0).
    void Rita(int typ, const char* bild, const QString& data, float bredd = 9000, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }

    // Every line, point and text recorded (fixed metrics: characters x size
    // x 10 wide, size x 23 high, up to the last character that is not a
    // blank) lies in the square of side w at (x0, y0).
    void BläckInom(double x0, double y0, double w) const {
        const double tol = 0.5;
        const auto inne = [&](double x, double y) {
            return x >= x0 - tol && x <= x0 + w + tol && y >= y0 - tol && y <= y0 + w + tol;
        };
        for (const Ritning& d : yta.Logg()) {
            if (d.slag == Ritslag::Linje) {
                EXPECT_TRUE(inne(d.x1, d.y1) && inne(d.x2, d.y2)) << "linje " << d.x1 << "," << d.y1;
            } else if (d.slag == Ritslag::Punkt) {
                EXPECT_TRUE(inne(d.x1, d.y1));
            } else if (d.slag == Ritslag::Text) {
                // The blank a number is printed with after its digits is no ink.
                QString synlig = d.text;
                while (synlig.endsWith(u' ')) synlig.chop(1);
                const double b = synlig.size() * d.läge.storlek * 10, h = d.läge.storlek * 23;
                EXPECT_TRUE(inne(d.x1, d.y1) && inne(d.x1 + b, d.y1 + h))
                    << "«" << d.text.toStdString() << "» vid " << d.x1 - x0 << "," << d.y1 - y0 << " bredd " << w;
            }
        }
    }

    // The texts recorded, on the grid of nV columns and nL rows of a figure
    // of width W at (x0, y0).
    std::vector<Cell> Celler(double W, int nV, int nL, double x0 = 0, double y0 = 0) const {
        const double m = Jämn(Jämn(W) / nV), v = Jämn(Jämn(W) / nL);
        std::vector<Cell> c;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text)
                c.push_back({Hundradel((r.x1 - x0) / m), Hundradel((r.y1 - y0) / v), r.text.trimmed(), r.text,
                             r.läge.storlek});
        return c;
    }
    // The lines recorded that are not the squared paper's (width 1 lines of the paper come first).
    std::vector<Streck> Linjer(double W, int nV, int nL, double x0 = 0, double y0 = 0) const {
        const double m = Jämn(Jämn(W) / nV), v = Jämn(Jämn(W) / nL);
        std::vector<Streck> s;
        std::size_t i = 0;
        const auto& logg = yta.Logg();
        std::size_t papper = 0;
        for (; i < logg.size() && papper < static_cast<std::size_t>(nV + nL + 2); ++i)
            if (logg[i].slag == Ritslag::Linje) ++papper;
        for (; i < logg.size(); ++i)
            if (logg[i].slag == Ritslag::Linje)
                s.push_back({Hundradel((logg[i].x1 - x0) / m), Hundradel((logg[i].y1 - y0) / v),
                             Hundradel((logg[i].x2 - x0) / m), Hundradel((logg[i].y2 - y0) / v),
                             logg[i].läge.linjebredd});
        return s;
    }
};

// The texts as a sorted list of (x, y, text) for comparing whole figures.
using Plats3 = std::tuple<double, double, std::string>;
// The texts as printed: a number with its blanks (" 7 "), a text as it stands.
inline std::vector<Plats3> Som(const std::vector<Cell>& c) {
    std::vector<Plats3> v;
    for (const Cell& x : c) v.emplace_back(x.x, x.y, x.tryckt.toStdString());
    std::sort(v.begin(), v.end());
    return v;
}
inline std::vector<Plats3> Sorterad(std::vector<Plats3> v) {
    for (auto& [x, y, t] : v) {
        x = Hundradel(x);
        y = Hundradel(y);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The fields of figure data.
inline QStringList Fält(const QString& data) { return data.split(QChar(0xA3)); }

}  // namespace zok::test
