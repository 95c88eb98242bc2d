#pragma once
// Type sizes and line widths of figures. A figure is designed for the width
// 9000 twips and drawn into the width Bredd: a design type size s prints at
// s * Bredd / 2250 points (at least 4), a design line thickness t at
// t * Bredd / 2250 dots on the printer and t dots on screen (at least 1),
// times the line factor of the layout.

#include "core/omvandla.h"

namespace zok {

// Type size in points of the design size Storlek in a figure of width Bredd.
Byte Textstorlek(double Bredd, double Storlek);
// Whether the current surface draws lines as paper does: the printer, and
// any surface whose DrawWidth dots are paper dots (a PDF file, the page
// window's preview of the paper). The figures' line widths are scaled to
// the figure's width on it.
bool LinjerPåPapper();
// Line width of the design thickness Tjocklek in a figure of width Bredd on
// the current surface (scaled on paper only), times Linjefaktor, at most
// 255.
Byte Linjebredd(double Bredd, double Tjocklek);
// The font size of a window control for a design size, before the window's
// font factor: Storlek / 4 + 2 up to 16, then 0.75 per step above 16.
Enkel Fontstorlek(double Storlek);
// A byte value times a factor, rounded to a byte.
Byte SkalaByte(double Värde, double Faktor);
// The drawing position of Värde on an axis from Från (at PosFrån) to Till
// (at PosTill).
Heltal Interpolera(double Från, double Till, double Värde, double PosFrån, double PosTill);

}  // namespace zok
