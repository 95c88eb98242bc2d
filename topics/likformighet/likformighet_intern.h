#pragma once
// What the triangle exercises of the similarity topic share.

#include "core/taltext.h"

#include <QString>

namespace zok::likformighet {

// A length as the texts show it: one decimal at most, decimal comma. A
// single-precision product just below a tenth (7 · 1,3) is written with
// that tenth.
inline QString Längd(float v) { return TalTillSträng(static_cast<double>(v), 1, false); }

// A figure label with one blank on each side; an empty label stays empty.
inline QString Omgiven(const QString& s) { return s.isEmpty() ? s : QStringLiteral(" ") + s + QStringLiteral(" "); }

}  // namespace zok::likformighet
