#pragma once
// What the exercise families of the rounding topic share: the place names,
// the question and answer lines of a rounding and the header of a type
// whose search tags are two level groups joined.

#include "core/generator.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QString>

#include <array>

namespace zok::avrundning {

// The levels of the search tags of the rounding families.
inline constexpr const char* kNivåer = "s3ytESYTN";

// The name of a whole-number place: 0 ental, 1 tiotal, ... 5 hundratusental.
inline QString Platsnamn(int tiopotens) {
    static constexpr std::array<const char*, 6> namn{"ental",    "tiotal",      "hundratal",
                                                     "tusental", "tiotusental", "hundratusental"};
    return QString::fromUtf8(namn.at(static_cast<std::size_t>(tiopotens)));
}

// The name of a decimal place: 1 tiondel, 2 hundradel, 3 tusendel, 4 tiotusendel.
inline QString Decimalplatsnamn(int decimal) {
    static constexpr std::array<const char*, 4> namn{"tiondel", "hundradel", "tusendel", "tiotusendel"};
    return QString::fromUtf8(namn.at(static_cast<std::size_t>(decimal - 1)));
}

// A place name with a capital first letter ("Tiotal").
inline QString Versal(const QString& namn) { return VersalFörst(namn); }

// The rounding of the number q to a: the question "Avrunda talet " q and its
// tail, the answer line in bold followed by the explanation, and the short
// answer with the bold closed inside the unit ("Ò#" without its blank when
// utanBlank).
inline void SkrivAvrundning(Byte Nr, const QString& q, const QString& a, const QString& svans,
                            const QString& förklaring, Byte skärmFaktor, bool utanBlank = false) {
    SkrivUppgift(Nr, Txt("Avrunda talet ", q, svans), Txt("ÓSvar:Ò Ó", q, " Ã ", a, "Ò", NyRad(), förklaring),
                 Txt("ÓSvar: #", q, " Ã ", a, utanBlank ? "Ò#" : "Ò# ", NyRad()), 0, skärmFaktor);
}

// Huvud for a type whose search tags are two groups joined: the second group
// follows the first in every pass.
inline bool HuvudMedTvåMärken(Byte Nr, bool Kort, const Uppgiftshuvud& h, const Sökmärkesregel& andra) {
    const bool generera = Huvud(Nr, Kort, h);
    Plats(Nr).Sökmärken += andra.Bygg();
    return generera;
}

}  // namespace zok::avrundning
