// A man's height from his body-mass index and weight: x² = weight / BMI.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/namn.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedVersion;

// A word problem is built here whose answer is the root of a quotient. A height and a weight are
// drawn and give a whole BMI, after which the drawn height is dropped and the answer is computed
// anew from the two numbers the text prints. Nothing is drawn when Huvud returns false.
constexpr Uppgiftshuvud kNr40 =
    MedVersion(Huvudet("Beräkna längd utifrån BMI och vikt", 5, "PCT", true,
                       "BMI-definitionen presenteras. Uppgiften leder till en ekvationen typ längden² = BMI o.s.v. ",
                       "312styYSE"),
               200308);

void frmEkvationerAndraGraden::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const QString namn = Namn(SH(1, 21), false);
    const float L = static_cast<float>(SH(145, 190)) / 100.0f;
    const int W = SH(40, 130);
    // Whole numbers, halves to the even neighbour.
    const auto BMI = static_cast<int>(CLng(static_cast<float>(W) / (L * L)));
    // Dividing by the rounded BMI can move the answer off the drawn height: 1.80 m and 75 kg give
    // 75 / 3.24 = 23.1, so BMI 23, then 75 / 23 = 3.26 with root 1.806, answered as 181 cm. The
    // smallest quotient, 40 / 1.90², is about 11, so the divisor is not 0.
    const float t = static_cast<float>(W) / static_cast<float>(BMI);
    const float r = std::sqrt(t);
    const auto R = CLng(100.0f * r);
    const QString svar = Txt("ÓSvar:Ò ", namn, " är #ungefär Ó", R, " cm lång.Ò #", NyRad());
    SkrivUppgift(
        Nr,
        Txt("BMI (Body Mass Index) är ett tal som anger sambandet mellan en människas vikt och längd. Talet "
            "beräknas så här:",
            NyRad(), "#BMI = ßVikt i kg÷(Längd i meter)²¶# ", NyRad(), "Beräkna hur lång ", namn,
            " är om hans BMI är ", BMI, " och han #väger ", W, " kg.#  ", NyRad(), NyRad()),
        Txt("Sökta längden kallas x. ", NyRad(), "Formeln ger ekvationen: ", NyRad(), BMI, " = #ß",
            TalTillSträng(W, 1, false), "÷x²", "¶#", NyRad(), "(Multiplicera båda leden med x²) ", NyRad(), BMI,
            "x² = ", W, " ", NyRad(), "(Dividera båda leden med ", BMI, ") ", NyRad(), "#x² Ã ",
            TalTillSträng(t, 2, true), "# ", NyRad(), "#x Ã ", TalTillSträng(r, 2, true), "# ", NyRad(), svar),
        svar, 4, 18);
}

}  // namespace zok
