#pragma once
// What the exercise families of the negative-numbers topic share.

#include "core/generator.h"
#include "core/uppgiftsplatser.h"

#include <QString>

namespace zok::negativatal {

// Huvud for a type whose contents line shows a title of its own
// (listform.egenText): in the listing modes the slot keeps that title.
inline bool HuvudMedListrubrik(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    if (Huvud(Nr, Kort, h)) return true;
    const Körflaggor& f = Flaggor();
    if (!Kort && h.listform.egenText && (f.KortBeskrivning || f.DetaljeradBeskrivning))
        Plats(Nr).Uppgiftsrubrik = QString::fromUtf8(h.listform.egenText);
    return false;
}

// The level strings of the search tags.
inline constexpr const char* kNivåerS23 = "s23ytYSTE";
inline constexpr const char* kNivåerSE3 = "sE3ytYSTN";
inline constexpr const char* kNivåer312 = "312sytYST";

// The size of a whole number.
inline int Belopp(int x) { return x < 0 ? -x : x; }

}  // namespace zok::negativatal
