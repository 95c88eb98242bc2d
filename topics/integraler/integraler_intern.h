#pragma once
// What the exercise types of topic 37 share: the header record, the number
// texts, the parabola table, the figure pen and the fixed windows.

#include "core/figurdata.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "figures/figurpenna.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <QString>

namespace zok::integraler {

constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                const char* typer, const char* beskrivning, bool harFigur,
                                bool harSvarsfigur, Listform list = ListInramad) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = false,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur,
            .listform = list};
}

// v written with at most n decimals, decimal comma, no trailing zeros.
inline QString T(double v, int n) { return TalTillSträng(v, n, false); }
// A value held as a whole number of hundredths (thousandths): the shown
// decimals come from the integer, never from a chain of single floats.
inline QString Hundradelar(long h, int n = 2) { return T(double(h) / 100.0, n); }

// One row of the parabola table f(x) = a·x² + b·x with the zeros 0 and t,
// every coefficient in hundredths.
struct Parabel {
    int t;
    long a, b;     // a·100, b·100
    long a3, b2;   // (a/3)·100, (b/2)·100
};
// Row v (1..4); any other v gives no row.
const Parabel* Parabelrad(long v);

using Penna = Figurpenna;

// The font of the labels: Arial at Bredd / delare points, opaque.
void Etikettfont(float Bredd, double delare);

// Up to antal blanks in the opaque label font at (p, q), as many as fit
// before the square's right edge: they cover what lies under them there.
void Blanka(const Penna& penna, float Bredd, double p, double q, int antal);

// The scale labels "4" under the x axis and beside the y axis of the
// window -1..6, opaque, the text transparent again afterwards.
void Fyror(const Penna& penna, float Bredd);

// The parabola P (none when null) in the window -1..6 with 7 steps, the
// lines x = i/7 for i = från..till hatched under it, the labels "4", the
// position given back.
void Parabelruta(float Bredd, const Parabel* P, long från, long till);

// Vertical hatch lines x = i / perEnhet for i = från..till, from f(x) (0
// when negative) down to the x axis, in the window (steg, -1..max).
template <class F>
void Streckat(float Bredd, int steg, double max, int perEnhet, long från, long till, F f) {
    Ut().SetDrawWidth(1);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    for (long i = från; i <= till; ++i) {
        const double x = double(i) / perEnhet;
        double y = f(x);
        if (y < 0) y = 0;
        penna([&] { k.LinjeP1P2(Bredd, steg, -1, max, -1, max, x, y, x, 0); });
    }
}

}  // namespace zok::integraler
