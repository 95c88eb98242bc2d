// Temperature changes: a rise or a fall from a start temperature, across
// zero or below it; the pupil writes the calculation and the new temperature.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using negativatal::kNivåer312;

namespace {

// Start temperature S, size of the change D and end temperature E.
struct Ändring {
    // D is a size without sign; the direction lies in the operator passed beside the struct. The
    // caller must make E equal S + D or S - D to match, since nothing here checks it.
    int S, D, E;
};

// The question, the calculation and the answer of one change; the short
// answer is the whole worked solution.
void SkrivÄndring(Byte Nr, const Ändring& t, const char* inledning, const char* operatorn) {
    // The operator string brings its own blanks, and its sign has to agree with the verb in the
    // opening words of the question. A negative S or E is written with its own minus sign.
    const QString lösning = Txt("#", t.S, operatorn, t.D, " = ", t.E, "#  ", NyRad(), "ÓSvar:Ò ",
                                "#Ny temperatur Ó", t.E, "°CÒ# ", NyRad());
    SkrivUppgift(Nr,
                 Txt(inledning, t.D, " grader. Beräkna nya temperaturen om den från början var #", t.S, "°C.Ò# ",
                     NyRad(), "Teckna den beräkning du gör. ", NyRad()),
                 lösning, lösning, 0, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr5{
    .version = 160705,
    .rubrik = "Tempminskning + till - Beräkna nya  ",
    .sökmärken = Sök(kNivåer312, 4, "C"),
    .beskrivning = "Minskningen innebär att temperaturen blir under noll. Eleverna uppmanas använda tallinjen "
                   "eller tänka på en termometer. ",
};

// The fall is built as a + b, which takes the temperature from a down to zero and then b further.
// With a = 5 and b = 3 the row is 5 - 8 = -3.
void frmNegativaTal::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const int a = SH(3, 7);
    // Excluding a keeps the end temperature from being the start temperature with its sign
    // changed.
    const int b = SH(2, 7, a);
    SkrivÄndring(Nr, {a, a + b, -b}, "Temperaturen sjunker med ", " - ");
}

constexpr Uppgiftshuvud kNr6{
    .version = 160705,
    .rubrik = "Tempökning - till + Beräkna nya  ",
    .sökmärken = Sök(kNivåer312, 4, "C"),
    .beskrivning = "Ökningen innebär att temperaturen blir positiv. Eleverna uppmanas använda tallinjen eller "
                   "tänka på en termometer. ",
};

// Type 5 run backwards: from -b up through zero to a, so a = 5 and b = 3 give -3 + 8 = 5.
void frmNegativaTal::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const int a = SH(3, 7);
    const int b = SH(2, 7, a);
    SkrivÄndring(Nr, {-b, a + b, a}, "Temperaturen ökar med ", " + ");
}

constexpr Uppgiftshuvud kNr7{
    .version = 160705,
    .rubrik = "Tempökning - till - Beräkna nya  ",
    .sökmärken = Sök(kNivåer312, 4, "C"),
    .beskrivning = "Trots ökningen stannar temperaturen fortfarande under noll. Eleverna uppmanas använda "
                   "tallinjen eller tänka på en termometer. ",
};

// The ranges do not overlap: a is at least 8 and b at most 6, so the rise never reaches zero. With
// a = 10 and b = 4 the row is -10 + 4 = -6, and the end temperature lies between -11 and -2.
void frmNegativaTal::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int a = SH(8, 13);
    const int b = SH(2, 6);
    SkrivÄndring(Nr, {-a, b, -(a - b)}, "Temperaturen ökar med ", " + ");
}

constexpr Uppgiftshuvud kNr8{
    .version = 160705,
    .rubrik = "Tempminskning - till - Beräkna nya  ",
    .sökmärken = Sök(kNivåer312, 4, "C"),
    .beskrivning = "Låga temperaturen blir ännu lägre. Eleverna uppmanas använda tallinjen eller tänka på en "
                   "termometer. ",
};

// Start and fall add up on the negative side, so a = 10 and b = 4 give -10 - 4 = -14. The end
// temperature lies between -19 and -10.
void frmNegativaTal::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const int a = SH(8, 13);
    const int b = SH(2, 6);
    SkrivÄndring(Nr, {-a, b, -(a + b)}, "Temperaturen minskar med ", " - ");
}

}  // namespace zok
