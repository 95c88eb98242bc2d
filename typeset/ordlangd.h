#pragma once
// The printed width of one marked-up word or unit on the current output
// surface Ut(), in twips: one pass over the characters with the size steps
// of the markup. Numerator and denominator both start where their fraction
// starts and the text after a fraction goes on from the end of the wider
// part. It is an estimate: signs that the typesetter draws in another font
// count with the width of their own character in Ut()'s font.

#include "core/omvandla.h"

#include <QString>

namespace zok {

// Ut()'s font size is changed while measuring and set back before
// returning; its font name, weight and position are not touched.
Långt Ordlängd(const QString& Text);

}  // namespace zok
