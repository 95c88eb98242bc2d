// The methods of the window that no exercise number reaches: the two runner
// word problems of the mixed-units topic under headers of this window (34,
// 35), and a header with a description and nothing more (36).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"

#include "topics/enheterblandade/lopare.h"

namespace zok {

namespace {

constexpr Uppgiftshuvud Löpare(const char* rubrik, const char* beskrivning) {
    return {.version = 181122,
            .rubrik = rubrik,
            .sökmärken = Sök("312styYSE", 5, "RK"),
            .miniräknare = true,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr34 =
    Löpare("Var möts löparna ?  ", "Två löpare med olika hastigheter springer åt varsitt håll runt en 400-meters "
                                   "slinga. Var och efter hur lång tid möts de? ");
constexpr Uppgiftshuvud kNr35 =
    Löpare("Var blir John varvad i loppet? ",
           "Två olika snabba löpare startar samtidigt och springer 25 varv på en 400-meters bana. Deras sluttider "
           "anges. Jämn fart hela loppet får antas. På vilket varv och var på det varvet blev den långsammare "
           "varvad ?");
constexpr Uppgiftshuvud kNr36{
    .version = 1704253,
    .rubrik = "  ",
    .sökmärken = Sök("s123yEtSYTN", 1, "C"),
    .miniräknare = false,
    .beskrivning = "Okänt värde minskas med ett visst antal procent. Beräkna hur många procent av nya lägre värdet "
                   "som skall adderas för att nå det ursprungliga. "};

}  // namespace

void frmEkvationerFörstaGraden::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    enheterblandade::LöparnaMöts(Nr);
}

void frmEkvationerFörstaGraden::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    enheterblandade::Varvning(Nr);
}

void frmEkvationerFörstaGraden::Nr36(Byte& Nr, bool Kort) {
    // The slot keeps its question, answers and sizes.
    Huvud(Nr, Kort, kNr36);
}

}  // namespace zok
