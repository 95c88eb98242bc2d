// Bounds: what a double inequality for an angle says, and the possible
// heights of a rectangle of known perimeter as a double inequality.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using olikheter::kNivåer;

constexpr Uppgiftshuvud kNr6{
    .version = 171211,
    .rubrik = "Tolka 30° < v <= 70° ",
    .sökmärken = Sök(kNivåer, 3, "TB"),
    .beskrivning = "Förklara vad ett uttryck med en variabel mellan två olikhetstecken innebär.  ",
};

void frmOlikheter::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    // The two ranges don't meet, so the lower bound is at least 10 degrees below the upper one,
    // and both stay below 90.
    const int lo = SH(20, 40);
    const int hi = SH(50, 80);
    // Exactly one of the two signs gets the form written with æ, the one that the explanation
    // describes as having a stroke under it.
    const bool likaNedtill = SH(1, 2) == 1;
    const QString D = likaNedtill ? Txt("#", lo, "° ", "æ", " v  < ", hi, "°# ")
                                  : Txt("#", lo, "° <  v  ", "æ", " ", hi, "°# ");
    // The last sentence must name the bound next to that sign. For 30 and 70 with likaNedtill
    // false it names 70. X is used in both the solution and the answer; only the solution adds the
    // remark about writing order.
    const QString X = Txt("Storleken har gränser både neråt och uppåt. ", "I detta fall är vinkeln större än ", lo,
                          "° ", "men den är mindre än ", hi, "°. ", NyRad(),
                          "Strecket under ena olikhetstecknet visar att den eventuellt kan vara lika med ",
                          likaNedtill ? lo : hi, "°. ");
    SkrivUppgift(Nr, Txt("Vad gäller för vinkeln v om man beskriver dess storlek på följande sätt? ", NyRad(), D),
                 Txt(X, "(När man beskriver storlek med gränser åt båda håll, skriver man alltid den lägre gränsen först.) ",
                     NyRad()),
                 Txt(X, NyRad()), 3, 18);
}

constexpr Uppgiftshuvud kNr7{
    .version = 171211,
    .rubrik = "Gränser för höjd i rekt? Känd Omkrets. ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Ange med olikhetstecken möjliga värden för höjden i en rektangel med känd omkrets. ",
};

void frmOlikheter::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int d = SH(5, 15);
    // Height and width add up to P / 2 and both must be positive, so h lies strictly between 0 and
    // P / 2. With d = 7 the perimeter is 28 and the answer 0 < h < 14.
    const int P = 4 * d;
    // The height is below half the perimeter, a whole number since P = 4d.
    const QString A = Txt("ÓSvar: #0 < h < ", P / 2, "Ò   (cm)# ", NyRad());
    // The solution ends with the same A that forms the short answer.
    SkrivUppgift(Nr,
                 Txt("Ange i ett uttryck med olikhetstecken möjliga värden för höjden (h) i en rektangel med omkretsen #",
                     P, " cm.# "),
                 Txt("Möjliga värden för höjden (h) är ", NyRad(), A), A, 3, 18);
}

}  // namespace zok
