#pragma once
// What the exercise families of the inequality topic share.

#include "core/uppgiftsplatser.h"

#include <QString>

namespace zok::olikheter {

// The level string of every type's search tags.
inline constexpr const char* kNivåer = "s3ytSTYEN";

// The letter of the unknown: x, y or z, x with the usual letters.
QString Obekant();

}  // namespace zok::olikheter
