/*
 * Rules a square grid from one pitch, first the vertical lines and then the horizontal, and puts
 * the saved position back.
 */
#include "typeset/rutnat.h"

#include "core/omvandla.h"
#include "core/utyta.h"
#include "core/yta.h"

namespace zok {

void Rutnät(double BreddIn, std::optional<double> AntalRutorIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX();
    const float y0 = ut.CurrentY();
    const Heltal s = CInt(BreddIn);
    const Byte n = AntalRutorIn ? CByte(*AntalRutorIn) : Byte{12};
    // Float division by zero would not throw, so zero is caught here, before anything is drawn.
    if (n == 0) throw DivisionMedNoll();
    const float steg = static_cast<float>(s) / static_cast<float>(n);
    const double vänster = x0, topp = y0;

    ut.SetDrawWidth(1);
    // Side 1200 with n = 12 gives pitch 100 and 13 lines, at offsets 0 to 1200.
    for (int i = 0; i <= n; ++i) {
        const double x = static_cast<double>(x0 + static_cast<float>(i) * steg);
        ut.Line(x, topp, x, topp + s);
    }
    for (int i = 0; i <= n; ++i) {
        const double y = static_cast<double>(y0 + static_cast<float>(i) * steg);
        ut.Line(vänster, y, vänster + s, y);
    }
    ut.SetCurrentX(vänster);
    ut.SetCurrentY(topp);
    ut.SetFontTransparent(true);
}

}  // namespace zok
