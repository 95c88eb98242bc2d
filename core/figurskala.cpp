/*
 * Converts a figure's design sizes to drawn ones and places values on an axis, narrowing the
 * arguments before the single-precision arithmetic, so fractions can be lost early.
 */
#include "core/figurskala.h"

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"

#include <algorithm>

namespace zok {

namespace {
// Bredd / 2250 in single precision.
float Skala(double Bredd) { return static_cast<float>(CInt(Bredd)) / 2250.0f; }
}  // namespace

Byte Textstorlek(double Bredd, double Storlek) {
    const Byte s = CByte(Storlek);
    const float q = Skala(Bredd);
    // Width 4500 gives the factor 2, so design size 5 becomes 10.
    Byte v = CByte(static_cast<double>(static_cast<float>(s) * q));
    if (v < 4) v = 4;
    return v;
}

bool LinjerPåPapper() {
    // HarUt() comes first, so Ut() is reached only when it answers true.
    return Utdata().UtPåSkrivare || (HarUt() && Ut().TwipsPerPunkt() == kPapperTwipsPerPunkt);
}

Byte Linjebredd(double Bredd, double Tjocklek) {
    const Byte t = CByte(Tjocklek);
    Byte w = t;
    if (LinjerPåPapper()) w = CByte(static_cast<double>(Skala(Bredd) * static_cast<float>(t)));
    // Raised before the line factor multiplies it, since a zero would stay zero.
    if (w == 0) w = 1;
    // A large line factor (up to 255 from the print question) draws the
    // widest line a width holds rather than failing the figure.
    return static_cast<Byte>(std::min(static_cast<int>(Layout().Linjefaktor) * w, 255));
}

Enkel Fontstorlek(double Storlek) {
    const float s = CSng(Storlek);
    // Both branches give 6 at 16, so sizes don't jump there; 20 gives 9.
    if (s <= 16.0f) return s * 0.25f + 2.0f;
    return (s - 16.0f) * 0.75f + 6.0f;
}

Byte SkalaByte(double Värde, double Faktor) {
    const Byte v = CByte(Värde);
    return CByte(static_cast<double>(static_cast<float>(v) * CSng(Faktor)));
}

Heltal Interpolera(double Från, double Till, double Värde, double PosFrån, double PosTill) {
    const float från = CSng(Från), till = CSng(Till), värde = CSng(Värde);
    // Compared after narrowing, so ends that differ only beyond single precision throw too.
    if (till == från) throw DivisionMedNoll();
    const float t = (värde - från) / (till - från);
    const Heltal p0 = CInt(PosFrån), p1 = CInt(PosTill);
    // Values outside the axis aren't clamped. From 0 to 10 drawn at 1000 to 200, 2.5 steps -200,
    // to 800.
    const Heltal steg = CInt(static_cast<double>(static_cast<float>(Minus16(p1, p0)) * t));
    return Plus16(p0, steg);
}

}  // namespace zok
