#pragma once
// What the exercise families of topic 61 share.

#include "core/generator.h"

#include <QChar>

namespace zok::talallmant {

// The level strings of the search tags.
inline constexpr const char* kNivåerS23 = "s23ytYSTE";
inline constexpr const char* kNivåer312 = "312styYSE";

// A bare line feed, where a text breaks a row without the blank of NyRad.
inline QChar LF() { return QChar(u'\n'); }

}  // namespace zok::talallmant
