#pragma once
// What the tests of the number-line and coordinate generator share: a
// recording surface as Ut(), generating with chosen draws or from a seed,
// drawing a slot's figures, exact values, and reading number lines and
// points back from what was recorded.

#include "topics/koordinatsystem/koordinatsystem.h"

#include "../figurmomentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zok::test {

using Logg = std::vector<Ritning>;

// An exact value in whole 1/60000ths: thousandths, quarters and the
// thirds to sixths of the fraction lines are all whole numbers of them.
using Exakt = long long;
inline constexpr Exakt kEtt = 60000;

// A number as the sheets write it ("2,013", "-0,3", "17") exactly; nullopt
// for any other text ("-0", "3,70000005", "2,").
std::optional<Exakt> LäsExakt(const QString& text);
// The sheets' text of a value that is a whole number of thousandths:
// decimal comma, no trailing zeros, "-" for negative values, "0" for zero.
QString Exakttext(Exakt v);
// The typeset label of a value of n-ths, unreduced: "ß2÷5¶", "2ß4÷5¶",
// "-ß3÷5¶", "-1ß1÷5¶".
QString Bråketikett(Exakt v, int n);

// A number line as the recording shows it.
struct Tallinjebild {
    struct Skaltal {
        int streck;    // the division tick under it (from 0)
        QString text;
        double x;      // the text's centre
    };
    struct Pil {
        double x;        // the shaft
        QString etikett; // the label rebuilt as markup (fractions "ß1÷5¶"); "" without one
    };
    std::vector<double> streck;   // every division tick, ascending
    std::vector<Skaltal> skaltal;
    std::vector<Pil> pilar;       // in drawing order
    // The scale as its numbers give it: the values of the first tick and of
    // one division, read from the first and the last scale number.
    Exakt L = 0, D = 0;

    Exakt H() const { return L + static_cast<Exakt>(streck.size() - 1) * D; }
    // Where value v belongs: mapped through the first and the last tick.
    double Twips(Exakt v) const;
};

// Reads the number line drawn at (x0, y0) in width b. Fails the test when
// the scale cannot be read.
Tallinjebild LäsTallinje(const Logg& logg, double x0, double y0, double b);

// The points of a coordinate system as the recording shows them.
struct Punktbild {
    struct Punkt {
        double x, y;      // value coordinates, read through the axes and the grid
        QString etikett;  // the label written beside it, "" without one
    };
    std::vector<Punkt> punkter;   // in drawing order
};
// Reads the coordinate system drawn at (x0, y0) in width b: the origin from
// the axes, one unit from the grid, each cross and the label nearest it.
Punktbild LäsPunkter(const Logg& logg, double x0, double y0, double b);

// Every line, point and text of the log inside the square (within half a
// twip); the y axis's name, which stands just above the top edge, aside.
void InomKvadraten(const Logg& logg, double x0, double y0, double b);

class Koordinat : public Figurmomentfixtur {
protected:
    static constexpr int kMoment = 40;

    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }

    // Draws the question ("f") or answer ("s") figure of slot 1 at (x0, y0)
    // and returns what was drawn.
    Logg Rita(int typ, const char* bild, double b = 9000, double x0 = 0, double y0 = 0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        const Uppgiftsplats& p = Plats(1);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), p.FigurParameter,
                   p.FigurParameterSvar, static_cast<float>(b));
        return yta.Logg();
    }
    Tallinjebild Linje(int typ, const char* bild, double b = 9000) { return LäsTallinje(Rita(typ, bild, b), 0, 0, b); }
    Punktbild Punkter(int typ, const char* bild, double b = 9000) { return LäsPunkter(Rita(typ, bild, b), 0, 0, b); }
};

// The numbers a marking question names, in order ("Markera talen 4,9 och 3,7 ...").
std::vector<Exakt> NämndaTal(const QString& fråga);

}  // namespace zok::test
