// Fixed texts showing what the formula markup typesets: brace systems, the
// Schrödinger equation, integrals and sums with their limits, triangle and
// angle signs, a fraction of fractions, a chemical equation, power laws and
// roots. No exercise number reaches them; three fill the typesetter's limit
// tables before writing.

#include "topics/formler/formler.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "typeset/grans.h"

#include <functional>
#include <initializer_list>

namespace zok {

namespace {

constexpr Uppgiftshuvud kDemonstration{.version = 70, .rubrik = "", .sökmärken = {}, .miniräknare = false,
                                       .beskrivning = ""};

// One entry of the typesetter's limit tables.
struct Gräns {
    Fält<QString, 0, 3> Gränstabeller::*tabell;
    int plats;
    const char* värde;
};
using G = Gränstabeller;

// The slot gets the text as question and worked solution; the short
// answer, rows, size and figure data keep what the slot held. The limits
// are set first, outside the listing modes only.
void Demonstration(Byte Nr, bool Kort, std::initializer_list<Gräns> gränser,
                   const std::function<QString()>& text) {
    if (!Huvud(Nr, Kort, kDemonstration)) return;
    for (const Gräns& g : gränser) (Gränser().*g.tabell)[g.plats] = QString::fromUtf8(g.värde);
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = text();
    p.Lösningstext = p.Uppgiftstext;
}

}  // namespace

void frmFormler::Nr98(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt(" #Çx + y + z = 14#", NyRad(), "#©2x - 2y - z = 14#", NyRad(), "#¢x - y - 4z = 14# ");
    });
}

void frmFormler::Nr97(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("#ƒy = -2x² - 4x + 3#", NyRad(), "#ðy = -2x - 1#", NyRad(), "# # ");
    });
}

void frmFormler::Nr96(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("#ßih÷2þ¶ = - ßh^2»÷8þ^2»m¶¯ßçõ÷çx^2»¶ + ßçõ÷çy^2»¶ + ßçõ÷çz^2»¶ã + Võ# ", NyRad(), "(Shrödinger)  ", NyRad());
    });
}

void frmFormler::Nr95(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort,
                  {{&G::IntegralÖvre, 1, "7"},
                   {&G::IntegralUndre, 1, "2"},
                   {&G::KlammerÖvre, 1, "7"},
                   {&G::KlammerUndre, 1, "2"}},
                  [] {
        return Txt("#È(6+x-x^3»)dx = [6x+ßx^2»÷2¶ - ßx^4»÷4¶ ]=(18+4,5-20,25) -# ", NyRad(), "# #", NyRad(), "#(-12+2-4) = 2,25 - (-14) = 16,25 # ");
    });
}

void frmFormler::Nr94(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort,
                  {{&G::SummaÖvre, 1, "4"},
                   {&G::SummaUndre, 1, "2"},
                   {&G::SummaÖvre, 2, "7"},
                   {&G::SummaUndre, 2, "5"},
                   {&G::SummaÖvre, 3, "7"},
                   {&G::SummaUndre, 3, "2"}},
                  [] {
        return Txt("# #", NyRad(), "#É(7 + (k - 1)·3) + É(7 + 3k - 3) = É(4 + 3k) # ");
    });
}

void frmFormler::Nr93(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort,
                  {{&G::IntegralÖvre, 1, "7"},
                   {&G::IntegralUndre, 1, "x=2"},
                   {&G::SummaÖvre, 1, "7"},
                   {&G::SummaUndre, 1, "x=2"}},
                  [] {
        return Txt("# #", NyRad(), "#A(x) = Ì É f(x)·Ðx = È f(x)Ðx #");
    });
}

void frmFormler::Nr92(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("# #", NyRad(), "#ÐABC ü ÐDEF i vilken Âx är 23° # ");
    });
}

void frmFormler::Nr91(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("# #", NyRad(), "#ßß a² - 2ab + b² ÷ a² - b² ¶ ÷  ß a + b ÷ a² + 2ab + b² ¶ ¶ = ß a² - 2ab + b² ÷ a² - b² ¶  · ßa² + 2ab + b² ÷ a + b ¶ = #", "#ß(a - b) ·(a - b)·(a + b)·(a + b)÷(a + b)·(a - b)·(a + b)¶ = a - b    (a ¥ b) # ");
    });
}

void frmFormler::Nr90(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("#Hg + 2NO¿3«^-» + H^+» Û Hg^2+» + 2NO¿2« + 2H¿2«O # ");
    });
}

void frmFormler::Nr89(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("#a^3»·a^-27» · ((a^2»)^3»)^4» = a^3-27»· a^2·3·4» = a^-24+24» = a^0» = 1# ", NyRad(), "a ¥ 0 ", NyRad());
    });
}

void frmFormler::Nr88(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("#®4ß6÷3¶ · ® 64¤¤ = ®42 · 8¤ = ®416¤ = 2ß÷¶ # ");
    });
}

void frmFormler::Nr87(Byte& Nr, bool Kort) {
    Demonstration(Nr, Kort, {}, [] {
        return Txt("# #", NyRad(), "#®5x^3»¤ + ®3ßß é÷â¶÷® ß8÷z¶¶¤ - ® text fungerar också¤¤ - x¿3«^2»# ");
    });
}

}  // namespace zok
